/*
 * Builds a two-page form of sixteen checkable buttons and puts the service options on the first
 * ten of them. update_text copies the flags from cOption::bOptions into optionSlots and paints the
 * page that currentPage selects, so a page turn or a change of flags must be followed by it. A
 * touch goes through the generated click slots to SetupInputOption, which names the option and
 * then asks for the dialog that edits it. Default goes through a prompt to HandleNag_Default,
 * which changes the flags through the instrument manager and repaints. Both routes need the
 * service unlock and otherwise fall back to the menu input.
 */
#include "application/screens/app-options.h"

#include "application/screens/screen-title.h"
#include "application/screens/untranslated.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

// The position here is the slot on the screen: entry n lies on page n / 8, row n % 8, so
// LOADCELL_AUTOZERO (7) ends the first page and REMOTE_INTERPRET_GAU_BIDI (8) opens the second.
// The click slots index this array with the same number, and Default resets just these entries.
const std::array<eOption, 10> AppOptions::SERVICE_OPTION_DATA = {
    eOption::METRIC,
    eOption::BOOT_LAST_PRESSURE_TYPE,
    eOption::DISABLE_MOTOR_RUNNING_FOR_CAL,
    eOption::DISABLE_MOTOR_UNPLUGGED_DETECTION,
    eOption::DISABLE_HEAD_LINEARITY,
    eOption::LINEARITY_DEBUG,
    eOption::EMM_TOLERANCE_ERROR,
    eOption::LOADCELL_AUTOZERO,
    eOption::REMOTE_INTERPRET_GAU_BIDI,
    eOption::QX_COMPATIBILITY1,
};

namespace
{
const char* const CONTEXT = "AppOptions";
const char* const DOT = ":/icons/circle.png";
const char* const DOT_ACTIVE = ":/icons/circle_active.png";

QString Text(const char* text)
{
    return UntranslatedText(CONTEXT, text);
}

// The two whose names say the opposite of their flag.
bool ShownInverted(eOption option)
{
    // These two must stay in step with getOptionString, whose labels for them state the opposite
    // of the flag: with BOOT_LAST_PRESSURE_TYPE set, "Autodetect pressure type upon boot up" reads
    // Off.
    return option == eOption::DISABLE_MOTOR_RUNNING_FOR_CAL || option == eOption::BOOT_LAST_PRESSURE_TYPE;
}

QLabel* PageDot(QWidget* parent, const char* name, const char* icon)
{
    auto* dot = new QLabel(parent);
    dot->setObjectName(name);
    dot->setFixedSize(16, 16);
    dot->setPixmap(QPixmap(QString::fromLatin1(icon)));
    // The icon is scaled to the fixed 16 by 16 label, so update_icons can swap pixmaps later
    // without touching the layout.
    dot->setScaledContents(true);
    dot->setAlignment(Qt::AlignCenter);
    return dot;
}

QPushButton* PageButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(60, 40);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setProperty("Tag", QStringList{QStringLiteral("ButtonApp"), QStringLiteral("ScrollButton")});
    return button;
}
} // namespace

// Members are initialised before the body runs, so the flags are loaded and the touch filter
// exists by the time the form is built.
AppOptions::AppOptions(QWidget* parent) : QWidget(parent), touchFilter(std::make_unique<QTouchEventFilter>(true))
{
    BuildForm();
}

// Members are destroyed before the QWidget base deletes its child buttons, so the buttons outlive
// the filter. Qt ignores the removal of a filter that is not installed, so the loop need not know
// which slots were empty.
AppOptions::~AppOptions()
{
    // The filter goes before the buttons it may still be installed on: remove it from them first.
    for (MDualTextPushButton* button : optionButtons)
        button->removeEventFilter(touchFilter.get());
}

void AppOptions::BuildForm()
{
    setObjectName("AppOptions");
    resize(528, 480);

    const sScreenTitle title = BuildScreenTitle(this, "frameAppTitle", ":/icons/options.png");
    frameAppTitle = title.frame;
    textApp = title.text;

    frameAppOptionsField = new QStackedWidget(this);
    frameAppOptionsField->setObjectName("frameAppOptionsField");
    frameAppOptionsField->setGeometry(0, 48, 528, 388);
    frameAppOptionsField->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    frameAppOptionsField->setAutoFillBackground(false);
    optionButtonGroup = new QButtonGroup(this);
    optionButtonGroup->setObjectName("optionButtonGroup");
    for (int page = 0; page < PAGE_COUNT; ++page)
    {
        auto* pageWidget = new QWidget(frameAppOptionsField);
        pageWidget->setObjectName(page == 0 ? "frameAppFieldPage1" : "frameAppFieldPage2");
        auto* holder = new QWidget(pageWidget);
        holder->setObjectName(page == 0 ? "verticalLayoutWidget_3" : "verticalLayoutWidget_4");
        holder->setGeometry(8, 7, 514, 364);
        auto* column = new QVBoxLayout(holder);
        column->setObjectName(page == 0 ? "verticalLayout_3" : "verticalLayout_4");
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < PAGE_SLOTS; ++i)
        {
            // Slots are numbered through both pages: page 1, row 0 gives n = 8, which is named
            // option_09.
            const int n = page * PAGE_SLOTS + i;
            auto* button = new MDualTextPushButton(holder);
            // The name is functional: connectSlotsByName ties option_09 to on_option_09_clicked by
            // it, so the two-digit form must match the generated slots.
            button->setObjectName(QString::asprintf("option_%02d", n + 1));
            button->setMinimumSize(512, 40);
            QFont font = button->font();
            font.setPointSize(16);
            button->setFont(font);
            button->setCheckable(true);
            // Without effect once the button is in optionButtonGroup: Qt then goes by the group's
            // own exclusive setting, which PullAllExcept switches.
            button->setAutoExclusive(true);
            button->setProperty("Tag", QStringList{QStringLiteral("ButtonApp")});
            column->addWidget(button);
            optionButtonGroup->addButton(button);
            optionButtons[n] = button;
        }
        frameAppOptionsField->addWidget(pageWidget);
    }

    groupPageButtons = new QGroupBox(this);
    groupPageButtons->setObjectName("groupPageButtons");
    groupPageButtons->setGeometry(0, 419, 528, 61);
    groupPageButtons->setMinimumSize(510, 40);
    groupPageButtons->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    auto* bar = new QWidget(groupPageButtons);
    bar->setObjectName("horizontalLayoutWidget_2");
    bar->setGeometry(150, 17, 238, 42);
    auto* row = new QHBoxLayout(bar);
    row->setObjectName("horizontalLayout_3");
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(0, 0, 0, 0);
    buttonOptionsPageBack = PageButton(bar, "buttonOptionsPageBack", ":/icons/back.png");
    row->addWidget(buttonOptionsPageBack);
    auto* dots = new QHBoxLayout;
    dots->setObjectName("horizontalLayout_4");
    dots->setSpacing(12);
    int top = 0;
    int bottom = 0;
    // Reads the layout's own top and bottom margins so that the next call changes only the left
    // and right ones to 30.
    dots->getContentsMargins(nullptr, &top, nullptr, &bottom);
    dots->setContentsMargins(30, top, 30, bottom);
    iconOptionsMenuPage1 = PageDot(bar, "iconOptionsMenuPage1", DOT_ACTIVE);
    iconOptionsMenuPage2 = PageDot(bar, "iconOptionsMenuPage2", DOT);
    dots->addWidget(iconOptionsMenuPage1);
    dots->addWidget(iconOptionsMenuPage2);
    row->addLayout(dots);
    buttonOptionsPageForward = PageButton(bar, "buttonOptionsPageForward", ":/icons/forward.png");
    row->addWidget(buttonOptionsPageForward);

    // Made after the page bar, so that it lies above the bar's frame and takes its touches.
    buttonDefault = new QPushButton(this);
    buttonDefault->setObjectName("buttonDefault");
    buttonDefault->setGeometry(400, 435, 111, 41);
    buttonDefault->setProperty("Tag", QStringList{QStringLiteral("ButtonApp")});

    RetranslateForm();
    frameAppOptionsField->setCurrentIndex(0);
    // Must come last, since it looks up children by object name and connects only those that exist
    // by now.
    QMetaObject::connectSlotsByName(this);
}

void AppOptions::RetranslateForm()
{
    frameAppTitle->setTitle(QString());
    textApp->setText(Text("Software Options"));
    // These are placeholders, "Option 01" to "Option 16"; update_text writes the option names over
    // them for the page on show.
    for (std::size_t n = 0; n < optionButtons.size(); ++n)
        optionButtons[n]->setText(UntranslatedText(CONTEXT, QString::asprintf("Option %02zu", n + 1).toLatin1().constData()));
    buttonDefault->setText(Text("Default"));
    groupPageButtons->setTitle(QString());
}

void AppOptions::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

// Static, so a caller needs no screen to get a label. The wording has to fit the state as shown,
// not the raw flag, which matters for the two options in ShownInverted.
QString AppOptions::getOptionString(eOption option)
{
    switch (option)
    {
    case eOption::METRIC:
        return Text("Metric");
    case eOption::BOOT_LAST_PRESSURE_TYPE:
        return Text("Autodetect pressure type upon boot up");
    case eOption::DISABLE_MOTOR_RUNNING_FOR_CAL:
        return Text("Warn motor not running for Cal");
    case eOption::DISABLE_MOTOR_UNPLUGGED_DETECTION:
        return Text("Disable motor unplugged detection");
    case eOption::DISABLE_HEAD_LINEARITY:
        return Text("Disable Head Linearity");
    case eOption::LINEARITY_DEBUG:
        return Text("Auxiliary display: Head Linearity");
    case eOption::EMM_TOLERANCE_ERROR:
        return Text("Error for EMM out of tolerance");
    case eOption::DISABLE_DENSITY_CORRECTION:
        return Text("Disable density correction");
    case eOption::LOADCELL_AUTOZERO:
        return Text("Enable loadcell autozero");
    case eOption::REMOTE_INTERPRET_GAU_BIDI:
        return Text("Remotely intrepret gauge/bidirectional");
    case eOption::QX_COMPATIBILITY1:
        return Text("QX remote compatibility : Variant 1");
    default:
        return QString();
    }
}

QString AppOptions::getOnOffString(bool on)
{
    return on ? Text("On") : Text("Off");
}

bool AppOptions::LoadOptions()
{
    // Every slot goes back to its default first, so the six beyond the ten listed options stay
    // invalid and update_text hides them.
    for (auto& page : optionSlots)
        for (sOptionSlot& slot : page)
            slot = sOptionSlot{};
    std::size_t next = 0;
    for (eOption option : SERVICE_OPTION_DATA)
    {
        // Keeps a longer option list from writing past the sixteen slots; entries beyond them
        // would simply not be shown.
        if (next >= static_cast<std::size_t>(PAGE_COUNT * PAGE_SLOTS))
            break;
        // Entry 9, for example, goes to page 9 / 8 = 1, row 9 % 8 = 1.
        sOptionSlot& slot = optionSlots[next / PAGE_SLOTS][next % PAGE_SLOTS];
        slot.option = option;
        slot.valid = true;
        // On two truth values, != flips the flag just when the option is inverted: set and
        // inverted gives Off, clear and inverted gives On, and the others show the flag as it is.
        slot.on = cOption::bOptions[option] != ShownInverted(option);
        ++next;
    }
    return true;
}

// Rebuilds the list in the order of optionButtons, so that index n is slot n. The click slots and
// update_text call it before they index the list.
void AppOptions::PopulatePushButtonLists()
{
    buttons.clear();
    for (MDualTextPushButton* button : optionButtons)
        buttons.append(button);
}

void AppOptions::update_text()
{
    // Whoever shows the screen must set currentApp first, or this call leaves the old texts in
    // place.
    if (cObjects::currentApp != Ui::APP_OPTIONS)
        return;
    setUpdatesEnabled(false);
    PopulatePushButtonLists();
    LoadOptions();
    // Only the current page is painted, though LoadOptions fills both; the other page gets its
    // turn when ShowPage selects it.
    for (int i = 0; i < PAGE_SLOTS; ++i)
    {
        const sOptionSlot& slot = optionSlots[currentPage][i];
        MDualTextPushButton* button = buttons[currentPage * PAGE_SLOTS + i];
        if (slot.valid)
        {
            // Filter calls may repeat on each refresh: Qt ignores removing one that is absent, and
            // installing one again does not make it run twice.
            button->removeEventFilter(touchFilter.get());
            button->show();
            button->setText(getOptionString(slot.option));
            button->setRightText(getOnOffString(slot.on));
        }
        else
        {
            // Hidden and deaf: an empty slot never opens the dialog.
            button->installEventFilter(touchFilter.get());
            button->hide();
            button->setText(QString());
            button->setRightText(QString());
        }
    }
    setUpdatesEnabled(true);
}

bool AppOptions::PullAllExcept(QPushButton* keep)
{
    // This has to come before the unchecking, because Qt refuses to uncheck the checked button of
    // an exclusive group. With no button to keep, the group is opened first and then all of them
    // can be released.
    optionButtonGroup->setExclusive(keep != nullptr);
    PullAllButtonsExcept(optionButtonGroup, keep);
    return true;
}

bool AppOptions::ServiceUnlocked()
{
    // The null test comes first, so a missing instrument manager counts as locked. Only the
    // service level passes; another unlocked menu level does not.
    return cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->getMenuUnlock() == cInstrumentMgr::MENU_SERVICE;
}

// The index counts through both pages and is used directly on SERVICE_OPTION_DATA, which works
// because LoadOptions fills the slots in list order. The button for slot 11 passes 10, which is
// outside the ten entries and ends at the menu.
void AppOptions::SetupInputOption(MDualTextPushButton* button, unsigned index)
{
    PullAllExcept(button);
    // A button of an empty slot, or the service unlock gone since the screen was shown: no dialog.
    if (!button->isChecked() || index >= SERVICE_OPTION_DATA.size() || !ServiceUnlocked())
    {
        PullAllExcept(nullptr);
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // The option goes out before the input change, so that the dialog knows what it edits when it
    // opens.
    emit option_chosen(SERVICE_OPTION_DATA[index]);
    emit change_input(Ui::INPUT_OPTION);
}

// The digit 1 is pasted before the slot number because 08 and 09 alone would be invalid octal
// constants: 08 becomes 108 - 101 = 7, and 16 becomes 116 - 101 = 15. The two digits also form the
// slot's name, which must match the button's object name.
#define HVX_OPTION_SLOT(n)                                                                                              \
    void AppOptions::on_option_##n##_clicked()                                                                          \
    {                                                                                                                   \
        PopulatePushButtonLists();                                                                                      \
        SetupInputOption(buttons[1##n - 101], 1##n - 101);                                                              \
    }
HVX_OPTION_SLOT(01)
HVX_OPTION_SLOT(02)
HVX_OPTION_SLOT(03)
HVX_OPTION_SLOT(04)
HVX_OPTION_SLOT(05)
HVX_OPTION_SLOT(06)
HVX_OPTION_SLOT(07)
HVX_OPTION_SLOT(08)
HVX_OPTION_SLOT(09)
HVX_OPTION_SLOT(10)
HVX_OPTION_SLOT(11)
HVX_OPTION_SLOT(12)
HVX_OPTION_SLOT(13)
HVX_OPTION_SLOT(14)
HVX_OPTION_SLOT(15)
HVX_OPTION_SLOT(16)
#undef HVX_OPTION_SLOT

void AppOptions::on_buttonDefault_clicked()
{
    PullAllExcept(nullptr);
    if (!ServiceUnlocked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // Nothing is changed here; the flags wait for the answer, which is passed to
    // HandleNag_Default.
    ShowNag(Text("Default all software options?"), NAG_OK_CANCEL, this, &AppOptions::HandleNag_Default);
}

void AppOptions::HandleNag_Default(NagButtonResponse response)
{
    PullAllExcept(nullptr);
    // Checked again at the answer: the unlock may have gone while the prompt was shown.
    if ((response == NAG_RESPONSE_YES || response == NAG_RESPONSE_OK) && ServiceUnlocked())
    {
        // Not null at this point, since ServiceUnlocked has just tested the same pointer.
        cInstrumentMgr* instrument = cObjects::instrumentMgr;
        for (eOption option : SERVICE_OPTION_DATA)
        {
            // A branded instrument defaults to metric units.
            const bool on = option == eOption::METRIC ? cOption::bOptions[eOption::ZUNO] || cOption::bOptions[eOption::PYX]
                                                      : cOption::GetDefaultValue(option);
            // These are raw flags, not shown states: an inverted option whose default is true is
            // added here and then reads Off on its button.
            if (on)
                instrument->OptionAddEnum(option);
            else
                instrument->OptionRemoveEnum(option);
        }
        update_text();
    }
    emit change_input(Ui::INPUT_MENU);
}

// Callers set currentPage first. The stack, the dots and the texts then follow it, and the last
// signal puts the input panel back to the menu.
void AppOptions::ShowPage()
{
    frameAppOptionsField->setCurrentIndex(currentPage);
    update_icons();
    update_text();
    emit change_input(Ui::INPUT_MENU);
}

void AppOptions::next_page()
{
    // Wraps round at the end: from page 1 the counter reaches 2, which equals the page count, and
    // returns to 0.
    if (++currentPage >= frameAppOptionsField->count())
        currentPage = 0;
    ShowPage();
}

void AppOptions::previous_page()
{
    // Wraps the other way: from page 0 the counter becomes -1 and is set to the last page, 1.
    if (--currentPage < 0)
        currentPage = frameAppOptionsField->count() - 1;
    ShowPage();
}

void AppOptions::on_buttonOptionsPageForward_clicked()
{
    next_page();
}

void AppOptions::on_buttonOptionsPageBack_clicked()
{
    previous_page();
}

void AppOptions::update_icons()
{
    // One line for each dot, comparing with a fixed page number, so a change of PAGE_COUNT needs a
    // matching change here and in BuildForm.
    iconOptionsMenuPage1->setPixmap(QPixmap(QString::fromLatin1(currentPage == 0 ? DOT_ACTIVE : DOT)));
    iconOptionsMenuPage2->setPixmap(QPixmap(QString::fromLatin1(currentPage == 1 ? DOT_ACTIVE : DOT)));
}
