#include "application/panels/input-nag.h"

#include "instrument/utility/log.h"
#include "ui_input-nag.h"

#include <QEvent>
#include <QIcon>
#include <QStyle>

InputNag* InputNag::lastinstance = nullptr;
NagPriority InputNag::currPriority = NAG_PRIORITY_LOW;

namespace
{

const QStringList DONT_SHOW_CLASSES = {"ButtonAppFlatBlackBackground", "JustifyLeft"};
const QStringList ANSWER_CLASSES = {"ButtonInput"};

constexpr int PAGE_DONT_SHOW = 0;
constexpr int PAGE_PROGRESS = 1;

// What a button type does to the area under the message.
enum class eSecondary
{
    HIDE,
    KEEP, // a progress bar of an earlier prompt stays with its last value
    TICK,
    PROGRESS,
};

constexpr int UNCHANGED = -1;

// Per button type: the captions (null: the button is hidden), the area under the message and
// the answers of the left and right buttons (UNCHANGED: as the previous type left them; the
// progress types are raised without a callback).
struct sNagLayout
{
    const char* left;
    const char* right;
    eSecondary secondary;
    int leftResponse;
    int rightResponse;
};

const sNagLayout NAG_LAYOUTS[] = {
    {QT_TRANSLATE_NOOP("InputNag", "Yes"), QT_TRANSLATE_NOOP("InputNag", "No"), eSecondary::HIDE, NAG_RESPONSE_YES,
     NAG_RESPONSE_NO},
    {QT_TRANSLATE_NOOP("InputNag", "OK"), QT_TRANSLATE_NOOP("InputNag", "Cancel"), eSecondary::HIDE, NAG_RESPONSE_OK,
     NAG_RESPONSE_CANCEL},
    {QT_TRANSLATE_NOOP("InputNag", "OK"), nullptr, eSecondary::KEEP, NAG_RESPONSE_OK, NAG_RESPONSE_CANCEL},
    {QT_TRANSLATE_NOOP("InputNag", "OK"), QT_TRANSLATE_NOOP("InputNag", "Cancel"), eSecondary::TICK,
     NAG_RESPONSE_OK_SHOW, NAG_RESPONSE_CANCEL_SHOW},
    {nullptr, nullptr, eSecondary::PROGRESS, UNCHANGED, UNCHANGED},
    {QT_TRANSLATE_NOOP("InputNag", "OK"), nullptr, eSecondary::PROGRESS, UNCHANGED, UNCHANGED},
    {QT_TRANSLATE_NOOP("InputNag", "LEFT"), QT_TRANSLATE_NOOP("InputNag", "RIGHT"), eSecondary::HIDE, NAG_RESPONSE_YES,
     NAG_RESPONSE_NO},
    {nullptr, QT_TRANSLATE_NOOP("InputNag", "ABORT"), eSecondary::KEEP, UNCHANGED, NAG_RESPONSE_OK},
};
static_assert(sizeof NAG_LAYOUTS / sizeof NAG_LAYOUTS[0] == NAG_ABORT + 1, "one layout per button type");

} // namespace

InputNag::InputNag(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::InputNag>())
{
    // Queued connections and signal spies name the panel number by this type.
    qRegisterMetaType<Ui::eInput>("Ui::eInput");
    ui->setupUi(this);
    lastinstance = this;
    update_nag_type(NAG_OK);
    setCurrPriority(NAG_PRIORITY_LOW);
}

InputNag::~InputNag()
{
    // A prompt raised after the panel is gone only logs, as one raised before it existed.
    if (lastinstance == this)
    {
        lastinstance = nullptr;
        currPriority = NAG_PRIORITY_LOW;
    }
}

InputNag* InputNag::GetLastInstance()
{
    return lastinstance;
}

NagPriority InputNag::getCurrPriority()
{
    return currPriority;
}

void InputNag::setCurrPriority(NagPriority priority)
{
    currPriority = priority;
}

void InputNag::Raise(const QString& text, NagButtonType type, NagPriority priority,
                     std::shared_ptr<NagFunctor> callback)
{
    InputNag* nag = GetLastInstance();
    if (nag == nullptr)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                    "InputNag::GetLastInstance() returned zero. InputNag never constructed?\n");
        return;
    }
    if (static_cast<int>(currPriority) > static_cast<int>(priority))
        return;
    nag->Load_internal(text, type, priority, std::move(callback));
}

void InputNag::Load_internal(const QString& text, NagButtonType type, NagPriority priority,
                             std::shared_ptr<NagFunctor> newCallback)
{
    set_text(text.toStdString());
    update_nag_type(type);
    callback = std::move(newCallback);
    setCurrPriority(priority);
    emit change_input(Ui::INPUT_NAG);
    loaded = true;
}

void ShowNag(const QString& text, NagButtonType type)
{
    ShowPriorityNag(text, type, NAG_PRIORITY_NORMAL);
}

void ShowPriorityNag(const QString& text, NagButtonType type, NagPriority priority)
{
    InputNag::Raise(text, type, priority, nullptr);
}

void InputNag::set_text(const std::string& text)
{
    // Plain text by the form: prompts carry outside text (head file names, serials).
    ui->labelText->setText(QString::fromStdString(text));
}

void InputNag::ShowSecondaryPage(int page)
{
    ui->secondaryWidgets->setVisible(true);
    ui->secondaryWidgets->setCurrentIndex(page);
}

void InputNag::update_nag_type(NagButtonType type)
{
    if (type < NAG_YES_NO || type > NAG_ABORT)
        type = NAG_OK;
    const sNagLayout& layout = NAG_LAYOUTS[type];

    SetButtonStyle(type == NAG_OK_CANCEL_DONT_SHOW, ui->buttonDontShowAgain, DONT_SHOW_CLASSES);
    ui->buttonDontShowAgain->setVisible(type == NAG_OK_CANCEL_DONT_SHOW);
    const std::pair<QPushButton*, const char*> buttons[] = {{ui->pushButton_Left, layout.left},
                                                            {ui->pushButton_Right, layout.right}};
    for (const auto& [button, caption] : buttons)
    {
        if (caption != nullptr)
            button->setText(tr(caption));
        button->setVisible(caption != nullptr);
    }
    switch (layout.secondary)
    {
    case eSecondary::HIDE:
        ui->secondaryWidgets->setVisible(false);
        break;
    case eSecondary::KEEP:
        break;
    case eSecondary::TICK:
        ShowSecondaryPage(PAGE_DONT_SHOW);
        setDontShowChecked(false);
        break;
    case eSecondary::PROGRESS:
        ShowSecondaryPage(PAGE_PROGRESS);
        break;
    }
    if (layout.leftResponse != UNCHANGED)
        leftResponse = static_cast<NagButtonResponse>(layout.leftResponse);
    if (layout.rightResponse != UNCHANGED)
        rightResponse = static_cast<NagButtonResponse>(layout.rightResponse);
    if (type == NAG_ABORT) // never reset: every later prompt keeps its buttons centred
        ui->buttonsOkCancel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

bool InputNag::DontShowShown() const
{
    return ui->buttonDontShowAgain->isVisibleTo(this);
}

void InputNag::on_pushButton_Left_clicked()
{
    if (DontShowShown())
        leftResponse = dontShowTicked ? NAG_RESPONSE_OK_DONT_SHOW : NAG_RESPONSE_OK_SHOW;
    Send_Response(leftResponse);
}

void InputNag::on_pushButton_Right_clicked()
{
    if (DontShowShown())
        rightResponse = dontShowTicked ? NAG_RESPONSE_CANCEL_DONT_SHOW : NAG_RESPONSE_CANCEL_SHOW;
    Send_Response(rightResponse);
}

void InputNag::on_buttonDontShowAgain_clicked()
{
    setDontShowChecked(!dontShowTicked);
}

void InputNag::setDontShowChecked(bool state)
{
    if (!DontShowShown())
        return;
    dontShowTicked = state;
    ui->buttonDontShowAgain->setIcon(QIcon(state ? ":/icons/cboxy.png" : ":/icons/cboxn.png"));
}

void InputNag::Send_Response(NagButtonResponse response)
{
    if (!loaded)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                    "Somehow InputNag was shown without being loaded first! Use ShowNag\n");
        return;
    }
    if (callback)
    {
        // A callback that raises a new prompt refills the slot; this reference keeps the running
        // one alive until it returns.
        const std::shared_ptr<NagFunctor> running = callback;
        running->Call(response);
    }
    else
        emit change_input(Ui::INPUT_MENU);
    setCurrPriority(NAG_PRIORITY_LOW);
}

void InputNag::set_progress_bar(int percent)
{
    if (percent < 0)
    {
        ui->secondaryWidgets->setVisible(false);
        ui->progressBar->setVisible(false);
        ui->progressBar->setTextVisible(false);
        ui->progressBar->setValue(0);
        return;
    }
    ShowSecondaryPage(PAGE_PROGRESS);
    ui->progressBar->setVisible(true);
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setValue(percent > 100 ? 100 : percent);
}

void InputNag::input_changed(Ui::eInput input)
{
    // The prompt stays loaded; going back to it shows it again, at priority 0.
    if (input != Ui::INPUT_NAG)
        setCurrPriority(NAG_PRIORITY_LOW);
}

void InputNag::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        // The form's own texts: the message and the captions of the shown prompt are lost.
        ui->retranslateUi(this);
        ui->labelSelectorText->clear();
        ui->labelText->clear();
        SetButtonStyle(ui->pushButton_Left, ANSWER_CLASSES);
        SetButtonStyle(ui->pushButton_Right, ANSWER_CLASSES);
    }
    QWidget::changeEvent(event);
}

void InputNag::SetButtonStyle(QWidget* widget, const QStringList& classes)
{
    widget->setProperty("Tag", classes);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void InputNag::SetButtonStyle(bool enabled, QWidget* widget, const QStringList& classes)
{
    widget->setEnabled(enabled);
    SetButtonStyle(widget, classes);
}
