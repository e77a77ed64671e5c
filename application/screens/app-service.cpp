#include "application/screens/app-service.h"

#include "application/panels/input-keyboard.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/log.h"
#include "instrument/utility/system-call.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace
{
const char* const LOCKED_ICON = ":/icons/locked.png";
const char* const UNLOCKED_ICON = ":/icons/unlocked.png";

// Overwrites the text's characters before it is emptied, so no copy of a password lingers in the
// buffer the keypad hands on.
void Wipe(std::string& text)
{
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

cInstrumentMgr* Instrument()
{
    return cObjects::instrumentMgr;
}

QPushButton* FormButton(QWidget* parent, const char* name, int y)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(6, y, 516, 41);
    button->setCheckable(true);
    button->setProperty("Tag", QStringList{QString(), QStringLiteral("ButtonApp")});
    return button;
}
} // namespace

AppService::AppService(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    pushButtonCalPassword->hide();
    pushButtonServicePassword->hide();
}

AppService::~AppService() = default;

void AppService::BuildForm()
{
    setObjectName("AppService");
    resize(528, 480);

    frameAppServiceTitle = new QGroupBox(this);
    frameAppServiceTitle->setObjectName("frameAppServiceTitle");
    frameAppServiceTitle->setGeometry(0, 0, 528, 48);
    frameAppServiceTitle->setProperty("Tag", "FieldTitle");
    textApp = new QLabel(frameAppServiceTitle);
    textApp->setObjectName("textApp");
    textApp->setGeometry(50, 15, 226, 24);
    QFont titleFont(QStringLiteral("DejaVu Sans"), 16);
    titleFont.setBold(false);
    textApp->setFont(titleFont);
    iconApp = new QLabel(frameAppServiceTitle);
    iconApp->setObjectName("iconApp");
    iconApp->setGeometry(10, 10, 28, 26);
    iconApp->setPixmap(QPixmap(QStringLiteral(":/icons/service.png")));
    iconApp->setScaledContents(true);
    iconApp->setAlignment(Qt::AlignCenter);

    frameAppServiceField = new QGroupBox(this);
    frameAppServiceField->setObjectName("frameAppServiceField");
    frameAppServiceField->setGeometry(0, 48, 528, 432);
    frameAppServiceField->setProperty("Tag", "FieldApp");
    iconLock = new QLabel(frameAppServiceField);
    iconLock->setObjectName("iconLock");
    iconLock->setGeometry((528 - 51) / 2, 20, 51, 51);
    iconLock->setScaledContents(true);
    iconLock->setAlignment(Qt::AlignCenter);
    iconLock->setPixmap(QPixmap(QString::fromLatin1(LOCKED_ICON)));
    pushButtonPassword = FormButton(frameAppServiceField, "pushButtonPassword", 90);
    pushButtonCalPassword = FormButton(frameAppServiceField, "pushButtonCalPassword", 141);
    pushButtonServicePassword = FormButton(frameAppServiceField, "pushButtonServicePassword", 192);

    settingsGroup = new QButtonGroup(this);
    settingsGroup->setObjectName("settingsGroup");
    settingsGroup->setExclusive(false);
    settingsGroup->addButton(pushButtonPassword);
    settingsGroup->addButton(pushButtonCalPassword);
    settingsGroup->addButton(pushButtonServicePassword);

    RetranslateForm();
    QMetaObject::connectSlotsByName(this);
}

void AppService::RetranslateForm()
{
    frameAppServiceTitle->setTitle(QString());
    textApp->setText(tr("Service"));
    // The lock button keeps telling the state it is in.
    pushButtonPassword->setText(locked ? tr("Locked, Press to Enter Password") : tr("Unlocked, Press to Lock"));
    iconLock->setText(QString());
    pushButtonCalPassword->setText(tr("Change Calibration Password"));
    pushButtonServicePassword->setText(tr("Change Service Password"));
}

void AppService::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

bool AppService::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(settingsGroup, keep);
    // Whatever was half entered as a new password is dropped with the button.
    pendingHash.clear();
    return true;
}

void AppService::OpenKeypad(Ui::eKeyboardFocus focus)
{
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    // Every entry of this screen is hidden: new passwords are as secret as the ones they replace.
    InputKeyboard::set_type(Ui::KEYBOARD_HIDDEN);
    InputKeyboard::set_edit_length(PASSWORD_LENGTH);
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppService::on_pushButtonPassword_clicked()
{
    PullAllExcept(pushButtonPassword);
    if (!pushButtonPassword->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    if (!locked)
    {
        Relock();
        return;
    }
    OpenKeypad(Ui::FOCUS_PASSWORD);
}

void AppService::ChangePasswordClicked(QPushButton* button, Ui::eKeyboardFocus focus)
{
    PullAllExcept(button);
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    OpenKeypad(focus);
}

void AppService::on_pushButtonCalPassword_clicked()
{
    ChangePasswordClicked(pushButtonCalPassword, Ui::FOCUS_CAL_PASSWORD);
}

void AppService::on_pushButtonServicePassword_clicked()
{
    ChangePasswordClicked(pushButtonServicePassword, Ui::FOCUS_SERVICE_PASSWORD);
}

void AppService::keyboard_execute(std::string& value)
{
    if (cObjects::currentApp != Ui::APP_SERVICE)
        return;
    // Taken over whole, so the text the keypad handed on keeps no copy; wiped once compared.
    std::string entry;
    entry.swap(value);
    switch (cObjects::keyboardFocus)
    {
    case Ui::FOCUS_PASSWORD:
        // The lock button offers the password field only while locked.
        if (locked)
            ComparePassword(entry);
        else
            emit change_input(Ui::INPUT_MENU);
        break;
    case Ui::FOCUS_CAL_PASSWORD:
    case Ui::FOCUS_SERVICE_PASSWORD:
        ChangePassword(static_cast<Ui::eKeyboardFocus>(cObjects::keyboardFocus), entry);
        break;
    default:
        emit change_input(Ui::INPUT_MENU);
        break;
    }
    Wipe(entry);
}

void AppService::ComparePassword(const std::string& entry)
{
    cInstrumentMgr* instrument = Instrument();
    using M = cInstrumentMgr;
    // First match wins; service before calibration, so an entry that opens both opens service.
    // A code of another length than the entry is not derived (CheckAccessCode).
    if (M::CheckAccessCode(M::ACCESS_SCREENSHOTS, entry))
        RunScript(SCREENSHOTS_SCRIPT);
    else if (M::CheckAccessCode(M::ACCESS_REMOTE_VIEW, entry))
        RunScript(REMOTE_VIEW_SCRIPT);
    else if (M::CheckAccessCode(M::ACCESS_SERVICE, entry) ||
             (instrument != nullptr && instrument->checkServicePassword(entry)))
        Unlock(eUnlock::SERVICE);
    else if (M::CheckAccessCode(M::ACCESS_CALIBRATION, entry))
        Unlock(eUnlock::CALIBRATION);
    else if (M::CheckAccessCode(M::ACCESS_FACTORY_CALIBRATION, entry))
        Unlock(eUnlock::FACTORY_CALIBRATION);
    else if (instrument != nullptr && instrument->checkCalPassword(entry))
        Unlock(eUnlock::CALIBRATION);
    else
        emit parameter_error();
}

void AppService::RunScript(const char* script)
{
    // Its outcome is not shown; the lock stays as it is.
    const int code = cSystemCall::Execute(script, "");
    if (code != 0)
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "%s ended with %d", script, code);
    InputKeyboard::clear();
    emit change_input(Ui::INPUT_MENU);
}

void AppService::Unlock(eUnlock how)
{
    if (how == eUnlock::SERVICE)
        emit unlock_service(true);
    else
        emit unlock_cal(true);
    // The factory right only with its own code; every other unlock leaves it off.
    if (Instrument() != nullptr)
        Instrument()->enableFactoryCal(how == eUnlock::FACTORY_CALIBRATION);
    locked = false;
    unlockedAs = how;
    ShowLock(false);
    pushButtonCalPassword->show();
    pushButtonServicePassword->setVisible(how == eUnlock::SERVICE);
    InputKeyboard::clear();
    emit change_input(Ui::INPUT_MENU);
}

void AppService::Relock()
{
    emit unlock_service(false);
    emit unlock_cal(false);
    locked = true;
    ShowLock(true);
    pushButtonPassword->setText(tr("Locked, Press to Unlock"));
    pushButtonCalPassword->hide();
    pushButtonServicePassword->hide();
    pendingHash.clear();
    if (Instrument() != nullptr)
        Instrument()->enableFactoryCal(false);
    emit change_input(Ui::INPUT_MENU);
}

void AppService::ShowLock(bool nowLocked)
{
    iconLock->setPixmap(QPixmap(QString::fromLatin1(nowLocked ? LOCKED_ICON : UNLOCKED_ICON)));
    if (!nowLocked)
        pushButtonPassword->setText(tr("Unlocked, Press to Lock"));
}

void AppService::ChangePassword(Ui::eKeyboardFocus focus, const std::string& entry)
{
    // An empty password would leave the right unchecked: refused. The service password only
    // while unlocked for service, whichever way the entry came.
    const bool allowed = !locked && (focus == Ui::FOCUS_CAL_PASSWORD || unlockedAs == eUnlock::SERVICE);
    if (entry.empty() || Instrument() == nullptr || !allowed)
    {
        pendingHash.clear();
        emit parameter_error();
        return;
    }
    if (pendingHash.empty())
    {
        // The first entry: kept only as its hash until it is entered again.
        pendingHash = cInstrumentMgr::HashPassword(entry);
        if (pendingHash.empty())
        {
            emit parameter_error();
            return;
        }
        InputKeyboard::clear();
        emit change_input(Ui::INPUT_KEYBOARD); // the emptied keypad again, for the repeat
        return;
    }
    const bool same = cInstrumentMgr::CheckPassword(pendingHash, entry);
    pendingHash.clear();
    // A mismatch starts again from the first entry; a store that fails is no success either.
    const bool stored = same && (focus == Ui::FOCUS_CAL_PASSWORD ? Instrument()->setCalPassword(entry)
                                                                 : Instrument()->setServicePassword(entry));
    if (!stored)
    {
        emit parameter_error();
        return;
    }
    InputKeyboard::clear();
    emit change_input(Ui::INPUT_MENU);
}
