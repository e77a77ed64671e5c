/*
 * Shows and edits the reference height, gas temperature, local gravity, gas type and unit system,
 * which the head manager holds; the screen keeps no copy and reads them back after a change.
 * Touching a value button runs OpenKeypad, which records the value being edited in
 * cObjects::keyboardFocus and prepares the keypad. The finished entry arrives in keyboard_execute,
 * which uses that same focus to choose the setter. The gas and unit buttons write to the store
 * directly. update_text brings the buttons, and the limits of an open keypad, back in line with
 * the store.
 */
#include "application/screens/app-reference-level.h"

#include "application/dialogs/selector-form.h"
#include "application/panels/input-keyboard.h"
#include "application/panels/keyboard-types.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/head/head-press.h"
#include "instrument/utility/units/quantities.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cctype>

namespace
{
constexpr unsigned EDIT_LENGTH = 9;

// A decimal number as the keypad hands it over: an optional '-', digits with at most one '.'.
bool IsDecimalNumber(const std::string& text)
{
    // A sign counts only in first place, so "-12.5", ".5" and "5." pass, while "1-2", "+5",
    // "1.2.3" and "1e3" fail.
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i)
    {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // may have for bytes outside ASCII.
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    // At least one digit must have been seen, which rejects "", "-", "." and "-." although the
    // loop found nothing wrong in them.
    return digits;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* tag)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    SetFormTag(button, tag);
    return button;
}

// Makes a button with a label on the left and room for the value on the right, and puts it in the
// given group. From then on the group's exclusive setting governs it, not the auto-exclusive one.
MDualTextPushButton* ValueButton(QWidget* parent, const char* name, QButtonGroup* group)
{
    auto* button = new MDualTextPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(512, 40);
    button->setFont(QFont(button->font().family(), 16));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    SetFormTag(button, "ButtonApp");
    group->addButton(button);
    return button;
}
} // namespace

// Holds pointers to the form's widgets but does not own them: each has a Qt parent below the
// screen, which deletes it. Freeing this object therefore leaves the widgets alone.
class Ui_AppreferenceLevel
{
public:
    // Must run before any other use of the pointers, which are null until then. Texts are set once
    // all the labelled widgets exist.
    void setupUi(QWidget* screen)
    {
        screen->setObjectName("AppreferenceLevel");
        screen->resize(528, 480);
        frameTitle = new QGroupBox(screen);
        frameTitle->setObjectName("frameTitle");
        frameTitle->setGeometry(0, 0, 528, 48);
        SetFormTag(frameTitle, "FieldTitle");
        iconApp_2 = new QLabel(frameTitle);
        iconApp_2->setObjectName("iconApp_2");
        iconApp_2->setGeometry(10, 10, 28, 28);
        iconApp_2->setPixmap(QPixmap(":/icons/head_height.png"));
        iconApp_2->setAlignment(Qt::AlignCenter);
        textApp_2 = new QLabel(frameTitle);
        textApp_2->setObjectName("textApp_2");
        textApp_2->setGeometry(50, 15, 470, 24);
        textApp_2->setFont(QFont("DejaVu Sans", 16, QFont::Normal));

        frameApp = new QWidget(screen);
        frameApp->setObjectName("frameApp");
        frameApp->setGeometry(0, 48, 528, 432);
        SetFormTag(frameApp, "FieldApp");
        appSettingsField = new QWidget(frameApp);
        appSettingsField->setObjectName("appSettingsField");
        appSettingsField->setGeometry(8, 7, 514, 414);
        verticalLayout = new QVBoxLayout(appSettingsField);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        settingsGroup = new QButtonGroup(screen);
        settingsGroup->setObjectName("settingsGroup");
        // Non-exclusive, so that a second touch can uncheck a value button; OpenKeypad takes that
        // as a wish to close the keypad. PullAllExcept sees to it that no two stay checked.
        settingsGroup->setExclusive(false);
        buttonHeight = ValueButton(appSettingsField, "buttonHeight", settingsGroup);
        buttonGasTemperature = ValueButton(appSettingsField, "buttonGasTemperature", settingsGroup);
        buttonLocalGravity = ValueButton(appSettingsField, "buttonLocalGravity", settingsGroup);
        buttonGasDensity = ValueButton(appSettingsField, "buttonGasDensity", settingsGroup);
        for (QPushButton* b : {buttonHeight, buttonGasTemperature, buttonLocalGravity, buttonGasDensity})
            verticalLayout->addWidget(b);

        bgDensity = new QButtonGroup(screen);
        bgDensity->setObjectName("bgDensity");
        // Exclusive, unlike the value buttons: touching the checked gas again leaves it checked,
        // so the choice cannot be emptied by a touch.
        bgDensity->setExclusive(true);
        horizontalLayoutGasDensity = new QHBoxLayout();
        horizontalLayoutGasDensity->setObjectName("horizontalLayoutGasDensity");
        buttonNitrogen = NewButton(appSettingsField, "buttonNitrogen", "ButtonApp");
        buttonDryAir = NewButton(appSettingsField, "buttonDryAir", "ButtonApp");
        buttonCustomDensity = NewButton(appSettingsField, "buttonCustomDensity", "ButtonApp");
        for (QPushButton* b : {buttonNitrogen, buttonDryAir, buttonCustomDensity})
        {
            b->setCheckable(true);
            b->setAutoExclusive(true);
            bgDensity->addButton(b);
            horizontalLayoutGasDensity->addWidget(b);
        }
        verticalLayout->addLayout(horizontalLayoutGasDensity);

        // Disabled rows that take up space between the gas and unit buttons. No pointer to them is
        // kept; their parent widget owns them.
        const struct
        {
            const char* name;
            const char* tag;
            bool grouped;
        } spares[] = {{"buttonSpare1", "ButtonApp", true}, {"buttonSpare2_2", "Disabled", false}, {"buttonSpare2", "Disabled", true}};
        for (const auto& spare : spares)
        {
            QPushButton* b = NewButton(appSettingsField, spare.name, spare.tag);
            // Replaces the minimum of NewButton, which sets a height only, with the full size of a
            // value button.
            b->setMinimumSize(512, 40);
            b->setEnabled(false);
            if (spare.grouped)
                settingsGroup->addButton(b);
            verticalLayout->addWidget(b);
        }

        horizontalLayoutUnits = new QHBoxLayout();
        horizontalLayoutUnits->setObjectName("horizontalLayoutUnits");
        buttonImperial = NewButton(appSettingsField, "buttonImperial", "ButtonApp");
        buttonMetric = NewButton(appSettingsField, "buttonMetric", "ButtonApp");
        for (QPushButton* b : {buttonImperial, buttonMetric})
        {
            b->setCheckable(true);
            // These two are in no button group, so here the auto-exclusive setting does work: Qt
            // applies it among the ungrouped auto-exclusive buttons of one parent. The others
            // under this parent that have it belong to groups and are not affected.
            b->setAutoExclusive(true);
            horizontalLayoutUnits->addWidget(b);
        }
        verticalLayout->addLayout(horizontalLayoutUnits);

        retranslateUi();
        // Connects the on_..._clicked slots by object name, so it has to follow the creation of
        // the buttons, and renaming one breaks its link without a compile error.
        QMetaObject::connectSlotsByName(screen);
    }

    // Sets the fixed labels only. The values on the right of the buttons come from update_text, so
    // this can run again on a language change without losing them.
    void retranslateUi()
    {
        textApp_2->setText(QCoreApplication::translate("AppreferenceLevel", "Reference Level"));
        buttonHeight->setText(QCoreApplication::translate("AppreferenceLevel", "Height"));
        buttonGasTemperature->setText(QCoreApplication::translate("AppreferenceLevel", "Gas Temperature"));
        buttonLocalGravity->setText(QCoreApplication::translate("AppreferenceLevel", "Local Gravity"));
        buttonGasDensity->setText(QCoreApplication::translate("AppreferenceLevel", "Gas Density"));
        buttonNitrogen->setText(QCoreApplication::translate("AppreferenceLevel", "Nitrogen"));
        buttonDryAir->setText(QCoreApplication::translate("AppreferenceLevel", "Dry Air"));
        buttonCustomDensity->setText(QCoreApplication::translate("AppreferenceLevel", "Custom"));
        buttonImperial->setText(QCoreApplication::translate("AppreferenceLevel", "Imperial"));
        buttonMetric->setText(QCoreApplication::translate("AppreferenceLevel", "Metric"));
    }

    QGroupBox* frameTitle = nullptr;
    QLabel* iconApp_2 = nullptr;
    QLabel* textApp_2 = nullptr;
    QWidget* frameApp = nullptr;
    QWidget* appSettingsField = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QButtonGroup* settingsGroup = nullptr;
    MDualTextPushButton* buttonHeight = nullptr;
    MDualTextPushButton* buttonGasTemperature = nullptr;
    MDualTextPushButton* buttonLocalGravity = nullptr;
    MDualTextPushButton* buttonGasDensity = nullptr;
    QButtonGroup* bgDensity = nullptr;
    QHBoxLayout* horizontalLayoutGasDensity = nullptr;
    QPushButton* buttonNitrogen = nullptr;
    QPushButton* buttonDryAir = nullptr;
    QPushButton* buttonCustomDensity = nullptr;
    QHBoxLayout* horizontalLayoutUnits = nullptr;
    QPushButton* buttonImperial = nullptr;
    QPushButton* buttonMetric = nullptr;
};

// The custom gas choice is hidden and the density button disabled, which leaves density as a
// display: it is read from the head manager and has no keypad of its own.
AppreferenceLevel::AppreferenceLevel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_AppreferenceLevel>())
{
    ui->setupUi(this);
    ui->buttonCustomDensity->hide();
    ui->buttonGasDensity->setEnabled(false);
}

// Defined after Ui_AppreferenceLevel because the unique_ptr needs the complete type in order to
// delete it.
AppreferenceLevel::~AppreferenceLevel() = default;

bool AppreferenceLevel::PullAllExcept(QPushButton* keep)
{
    // The group was made non-exclusive in setupUi, so Qt lets its buttons be unchecked without
    // switching the group first.
    PullAllButtonsExcept(ui->settingsGroup, keep);
    return true;
}

// Gives the permitted range as text for the keypad, in the units now selected, so it has to be
// built again when the units change. A focus that is not one of the three values gives an empty
// text.
std::string AppreferenceLevel::LimitText(int focus)
{
    cHeadMgr& heads = *cObjects::headMgr;
    double lower = 0.0;
    double upper = 0.0;
    unsigned width = 7;
    unsigned decimals = 2;
    switch (focus)
    {
    case Ui::FOCUS_REFERENCE_HEIGHT:
        // The height limits come as plain numbers in metres, so they are wrapped in a Length and
        // converted to the display unit; the temperature limits below get the same treatment from
        // degrees Celsius.
        lower = Length(cHeadPress::GetLowerLimit(HEAD_PRESSURE_HEIGHT), METERS).get_double(heads.GetReferenceLevelHeightUnits());
        upper = Length(cHeadPress::GetUpperLimit(HEAD_PRESSURE_HEIGHT), METERS).get_double(heads.GetReferenceLevelHeightUnits());
        break;
    case Ui::FOCUS_GAS_TEMPERATURE:
        lower = Temperature(cHeadPress::GetLowerLimit(HEAD_PRESSURE_TEMPERATURE), DEG_C)
                    .get_double(heads.GetReferenceLevelGasTemperatureUnits());
        upper = Temperature(cHeadPress::GetUpperLimit(HEAD_PRESSURE_TEMPERATURE), DEG_C)
                    .get_double(heads.GetReferenceLevelGasTemperatureUnits());
        break;
    case Ui::FOCUS_LOCAL_GRAVITY:
        // These limits are already quantities with a unit, so they need only the conversion.
        lower = cHeadMgr::GetLocalGravityLowerLimit().get_double(heads.GetLocalGravityUnits());
        upper = cHeadMgr::GetLocalGravityUpperLimit().get_double(heads.GetLocalGravityUnits());
        // Gravity is shown with six decimals where the other two values get two, and needs the
        // wider field for them.
        width = 8;
        decimals = 6;
        break;
    default:
        return "";
    }
    // One converter serves both bounds, so the lower text must be taken before the upper value is
    // assigned.
    cvt = lower;
    std::string text = cvt.GetFixedPointString(width, decimals, SOURCE_LOCAL) + " ≤x≤ ";
    cvt = upper;
    return text + cvt.GetFixedPointString(width, decimals, SOURCE_LOCAL);
}

void AppreferenceLevel::OpenKeypad(QPushButton* button, int focus)
{
    PullAllExcept(button);
    // Qt has toggled the button before its click arrives. Unchecked here thus means it was touched
    // a second time, and the keypad gives way to the menu.
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // keyboard_execute later reads this to decide which value the entry belongs to, so it has to
    // be set before the keypad opens.
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    // Only the height may be negative; the other two get a keypad type without a sign.
    InputKeyboard::set_type(focus == Ui::FOCUS_REFERENCE_HEIGHT ? Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT
                                                                : Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(EDIT_LENGTH);
    InputKeyboard::set_limit(LimitText(focus));
    // Sent last, when type, length and limits are in place for the keypad to show.
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppreferenceLevel::on_buttonHeight_clicked()
{
    OpenKeypad(ui->buttonHeight, Ui::FOCUS_REFERENCE_HEIGHT);
}

void AppreferenceLevel::on_buttonGasTemperature_clicked()
{
    OpenKeypad(ui->buttonGasTemperature, Ui::FOCUS_GAS_TEMPERATURE);
}

void AppreferenceLevel::on_buttonLocalGravity_clicked()
{
    OpenKeypad(ui->buttonLocalGravity, Ui::FOCUS_LOCAL_GRAVITY);
}

void AppreferenceLevel::keyboard_execute(std::string& text)
{
    // The entry is ignored while another screen is current, since the focus value may then belong
    // to that screen.
    if (cObjects::currentApp != Ui::APP_REFERENCE_LEVEL)
        return;
    cHeadMgr& heads = *cObjects::headMgr;
    // An empty entry or one that is no number would read as 0, a valid height and temperature.
    bool accepted = false;
    if (IsDecimalNumber(text))
    {
        cStringCvt entry;
        entry = text;
        const double value = entry.GetDouble(0);
        switch (cObjects::keyboardFocus)
        {
        case Ui::FOCUS_LOCAL_GRAVITY:
            // The typed number is taken in the unit on display. The setter's result decides
            // between success and error, and the button text is read back from the store, so it
            // shows what is held and not what was typed.
            accepted = heads.SetLocalGravity(Acceleration(value, heads.GetLocalGravityUnits()));
            // Only an accepted gravity clears the warning; a refused one leaves it standing.
            if (accepted)
                cObjects::instrumentMgr->SetLocalGravityWarning(false);
            ui->buttonLocalGravity->setRightText(QString::fromStdString(heads.GetLocalGravityString()));
            break;
        case Ui::FOCUS_GAS_TEMPERATURE:
            accepted = heads.SetReferenceLevelGasTemperature(Temperature(value, heads.GetReferenceLevelGasTemperatureUnits()));
            ui->buttonGasTemperature->setRightText(QString::fromStdString(heads.GetReferenceLevelGasTemperatureString()));
            break;
        case Ui::FOCUS_REFERENCE_HEIGHT:
            accepted = heads.SetReferenceLevelHeight(Length(value, heads.GetReferenceLevelHeightUnits()));
            ui->buttonHeight->setRightText(QString::fromStdString(heads.GetReferenceLevelHeightString()));
            break;
        // With an unknown focus nothing is stored, accepted stays false and the entry ends as a
        // parameter error.
        default:
            break;
        }
    }
    // Must come before the signals below: while the keypad is the current input, update_text asks
    // for it again, and INPUT_MENU has to have the last word for it to close.
    update_text();
    if (accepted)
        emit change_input(Ui::INPUT_MENU);
    else
        emit parameter_error();
}

void AppreferenceLevel::update_text()
{
    if (cObjects::currentApp != Ui::APP_REFERENCE_LEVEL)
        return;
    // A named object, so that it lives until the function returns and covers all the changes
    // below.
    const cUpdatesOff off(this);
    // Any gas type other than dry air checks Nitrogen. Checking a button from code does not emit
    // clicked, so these calls do not run the slots that write to the store.
    cHeadMgr& heads = *cObjects::headMgr;
    (heads.GetReferenceLevelGasType() == Ui::GAS_DRY_AIR ? ui->buttonDryAir : ui->buttonNitrogen)->setChecked(true);
    (heads.GetReferenceLevelUnits() ? ui->buttonMetric : ui->buttonImperial)->setChecked(true);
    ui->buttonHeight->setRightText(QString::fromStdString(heads.GetReferenceLevelHeightString()));
    ui->buttonGasDensity->setRightText(QString::fromStdString(heads.GetReferenceLevelGasDensityString()));
    ui->buttonGasTemperature->setRightText(QString::fromStdString(heads.GetReferenceLevelGasTemperatureString()));
    ui->buttonLocalGravity->setRightText(QString::fromStdString(heads.GetLocalGravityString()));
    // With the keypad open, a change of units would leave its limits in the old unit, so they are
    // worked out again and the keypad is requested once more.
    if (cObjects::currentInput == Ui::INPUT_KEYBOARD)
    {
        InputKeyboard::set_limit(LimitText(cObjects::keyboardFocus));
        emit change_input(Ui::INPUT_KEYBOARD);
    }
}

void AppreferenceLevel::ChooseGas(int gas)
{
    // A gas the store refused leaves the stored one checked.
    if (!cObjects::headMgr->SetReferenceLevelGasType(static_cast<Ui::eReferenceLevelGasType>(gas)))
        update_text();
    // The density depends on the gas, so its text is read again after the choice, whether the
    // store took it or not.
    ui->buttonGasDensity->setRightText(QString::fromStdString(cObjects::headMgr->GetReferenceLevelGasDensityString()));
}

void AppreferenceLevel::on_buttonNitrogen_clicked()
{
    ChooseGas(Ui::GAS_NITROGEN);
}

void AppreferenceLevel::on_buttonDryAir_clicked()
{
    ChooseGas(Ui::GAS_DRY_AIR);
}

void AppreferenceLevel::on_buttonImperial_clicked()
{
    // False stands for imperial and true for metric, matching the test in update_text. That call
    // then shows the values, and the limits of an open keypad, in the new units.
    cObjects::headMgr->SetReferenceLevelUnits(false);
    update_text();
}

void AppreferenceLevel::on_buttonMetric_clicked()
{
    cObjects::headMgr->SetReferenceLevelUnits(true);
    update_text();
}

void AppreferenceLevel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi();
    // The base class still gets the event, since QWidget has its own handling for changes such as
    // font, style and enabled state.
    QWidget::changeEvent(event);
}
