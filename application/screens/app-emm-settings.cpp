/*
 * Builds the limits form and turns taps into edits of the head manager's stability limits. A tap
 * on a limit button prepares the keypad and asks for it through change_input; the entry comes back
 * to keyboard_execute, and Apply gives the bare number its unit and hands it to the head manager.
 * A tap on a preset has the head manager switch the whole set instead. The link between tap and
 * entry is cObjects::keyboardFocus, so it has to be set before the keypad opens. After either kind
 * of change update_text reads the values back, so the buttons show what is in force and not what
 * was typed.
 */
#include "application/screens/app-emm-settings.h"

#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "application/screens/screen-form.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/units/pressure.h"
#include "instrument/utility/units/quantities.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

namespace
{
constexpr unsigned LIMIT_EDIT_LENGTH = 10;
// Five characters are just enough for the longest delay written with its decimal, "120.0".
constexpr unsigned DELAY_EDIT_LENGTH = 5;
constexpr unsigned LIMIT_WIDTH = 7;
// Used for the head's stability window alone; the other devices take their decimals from the
// sensor manager.
constexpr unsigned WINDOW_DECIMALS = 4;
// The two delay bounds only fill the keypad's limit line. Whether an entry is accepted is decided
// by setPressureStableDelay.
constexpr double DELAY_MIN = 0.0;
constexpr double DELAY_MAX = 120.0;
const char* const LIMIT_JOIN = " ≤x≤ ";

// Needs a head manager: update_text and update_changes return early without one before they reach
// this through updateButtonStyles. With the Custom set or no set in force the answer is false.
bool Locked()
{
    const cHeadMgr::eDefaultLimits set = cObjects::headMgr->GetDefaultLimitsEnum();
    return set == cHeadMgr::DEFAULT_LIMITS_PRECISION || set == cHeadMgr::DEFAULT_LIMITS_INDUSTRIAL;
}

// Null when there is no sensor board or the board has no monitor, so callers test the result
// before they use it.
cEnvironmentalMonitor* Monitor()
{
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getEMM() : nullptr;
}
} // namespace

// BuildForm has to run first, since it creates the two buttons hidden here. A child hidden
// explicitly stays hidden when the screen itself is shown.
AppEmmSettings::AppEmmSettings(QWidget* parent)
    : QWidget(parent), blocker(new QTouchEventFilter(true, this)), title(new sScreenTitle)
{
    BuildForm();
    buttonVacuumStableLimit->hide();
    buttonSpare1->hide();
}

AppEmmSettings::~AppEmmSettings()
{
    // The title struct was allocated in the constructor without a Qt parent, so it has to be freed
    // by hand; the touch filter is a child of the screen and goes with it.
    delete title;
}

// Creates the widgets, names them, then sets their texts and last connects the slots. The preset
// buttons and the limit buttons go into separate layouts and groups, which updateButtonStyles and
// PullAllExcept depend on.
void AppEmmSettings::BuildForm()
{
    setObjectName("AppEmmSettings");
    resize(528, 480);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QString());
    *title = BuildScreenTitle(this, "frameAppEmmSettingsTitle", ":/icons/cloud.png");

    auto* defaults = new QGroupBox(this);
    defaults->setObjectName("groupBoxDefaults");
    defaults->setGeometry(0, 419, 528, 61);
    defaults->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    auto* row = new QWidget(defaults);
    row->setObjectName("horizontalLayoutWidget");
    row->setGeometry(5, 17, 511, 42);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName("horizontalLayout");
    rowLayout->setContentsMargins(0, 0, 0, 0);
    bgLoadPresets = new QButtonGroup(this);
    bgLoadPresets->setObjectName("bgLoadPresets");
    bgLoadPresets->setExclusive(true);
    auto preset = [&](const char* name) {
        auto* button = new QPushButton(row);
        button->setObjectName(name);
        button->setMinimumHeight(40);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setProperty("Tag", QStringList{QStringLiteral("ButtonApp")});
        rowLayout->addWidget(button);
        bgLoadPresets->addButton(button);
        return button;
    };
    buttonPrecision = preset("buttonPrecision");
    buttonIndustrial = preset("buttonIndustrial");
    buttonCustom = preset("buttonCustom");

    auto* frame = new QWidget(this);
    frame->setObjectName("frameAppSettings");
    frame->setGeometry(0, 48, 528, 385);
    frame->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    auto* field = new QWidget(frame);
    field->setObjectName("verticalLayoutWidget");
    field->setGeometry(8, 10, 514, 364);
    verticalLayout = new QVBoxLayout(field);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    emmSettingsButtonGroup = new QButtonGroup(this);
    emmSettingsButtonGroup->setObjectName("emmSettingsButtonGroup");
    // Not exclusive, so that a second tap can uncheck a button and close the keypad. Keeping a
    // single button down is left to PullAllExcept.
    emmSettingsButtonGroup->setExclusive(false);
    // The order of these calls is the order on screen. A button added to this layout also comes
    // under the preset lock, because updateButtonStyles walks the layout and not a list of names.
    buttonAmbientPressure = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonAmbientPressure");
    buttonAmbientTemperature = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonAmbientTemperature");
    buttonRelativeHumidity = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonRelativeHumidity");
    buttonHeadTemperature = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonHeadTemperature");
    buttonStableLimit = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonStableLimit");
    buttonStableDelay = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonStableDelay");
    buttonVacuumStableLimit = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonVacuumStableLimit");
    buttonSpare1 = AddColumnButton(verticalLayout, emmSettingsButtonGroup, "buttonSpare1");
    buttonSpare1->setEnabled(false);
    buttonSpare1->setProperty("Tag", QStringList{QStringLiteral("Disabled")});
    for (QAbstractButton* button : emmSettingsButtonGroup->buttons())
        button->setMaximumSize(512, 40);

    RetranslateForm();
    // Matches object names to slots named on_<object name>_clicked, so it must follow the creation
    // of the buttons. Renaming a button or its slot alone still compiles but leaves the tap
    // without effect.
    QMetaObject::connectSlotsByName(this);
}

// Runs once from BuildForm and again on a language change. It sets the names only; the values
// beside them are written by update_text.
void AppEmmSettings::RetranslateForm()
{
    title->frame->setTitle(QString());
    title->text->setText(tr("Limits"));
    title->icon->setText(QString());
    buttonPrecision->setText(tr("Precision"));
    buttonIndustrial->setText(tr("Industrial"));
    buttonCustom->setText(tr("Custom"));
    buttonAmbientPressure->setText(tr("Ambient Pressure"));
    buttonAmbientTemperature->setText(tr("Ambient Temperature"));
    buttonRelativeHumidity->setText(tr("Relative Humidity"));
    buttonHeadTemperature->setText(tr("Head Temperature"));
    buttonStableLimit->setText(tr("Pressure Stable"));
    buttonStableDelay->setText(tr("Pressure Stable Delay"));
    buttonVacuumStableLimit->setText(tr("Stable Vacuum"));
    buttonSpare1->setText(QString());
}

void AppEmmSettings::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

void AppEmmSettings::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(emmSettingsButtonGroup, keep);
}

// Formats both bounds with the same width and decimals and joins them with the ≤x≤ sign. Without a
// sensor manager the line is empty.
std::string AppEmmSettings::BuildLimitString(Ui::eDevice device)
{
    if (cObjects::senMgr == nullptr)
        return "";
    const unsigned decimals = device == Ui::DEVICE_HEAD ? WINDOW_DECIMALS : cObjects::senMgr->GetDecimalPoint(device);
    cvt = cObjects::senMgr->GetStableLimitMin(device).GetDouble();
    // The text is copied into line before cvt takes the maximum, because both bounds go through
    // the same member.
    std::string line = cvt.GetFixedPointString(LIMIT_WIDTH, decimals, SOURCE_LOCAL) + LIMIT_JOIN;
    cvt = cObjects::senMgr->GetStableLimitMax(device).GetDouble();
    return line + cvt.GetFixedPointString(LIMIT_WIDTH, decimals, SOURCE_LOCAL);
}

// Common path of the limit buttons whose range comes from the sensor manager. The tap has already
// toggled the button: found unchecked, it was open before and the menu comes back; found checked,
// the keypad is set up for it.
void AppEmmSettings::SetupStableLimitKeyboard(MDualTextPushButton* button, Ui::eKeyboardFocus focus,
                                              Ui::eDevice device)
{
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    PullAllExcept(button);
    // Tells Apply later which limit the entry is for. It and the keypad settings come before the
    // signal, since a directly connected slot runs inside the emit.
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(LIMIT_EDIT_LENGTH);
    InputKeyboard::set_limit(BuildLimitString(device));
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppEmmSettings::on_buttonAmbientPressure_clicked()
{
    SetupStableLimitKeyboard(buttonAmbientPressure, Ui::FOCUS_LIMIT_AMBIENT_PRESSURE, Ui::DEVICE_AMB_PRESS);
}

void AppEmmSettings::on_buttonAmbientTemperature_clicked()
{
    SetupStableLimitKeyboard(buttonAmbientTemperature, Ui::FOCUS_LIMIT_AMBIENT_TEMPERATURE, Ui::DEVICE_AMB_TEMP);
}

void AppEmmSettings::on_buttonRelativeHumidity_clicked()
{
    SetupStableLimitKeyboard(buttonRelativeHumidity, Ui::FOCUS_LIMIT_HUMIDITY, Ui::DEVICE_HUMIDITY);
}

void AppEmmSettings::on_buttonHeadTemperature_clicked()
{
    SetupStableLimitKeyboard(buttonHeadTemperature, Ui::FOCUS_LIMIT_HEAD_TEMPERATURE, Ui::DEVICE_HEAD_TEMP);
}

// DEVICE_HEAD makes BuildLimitString use four decimals, so a bound of 0.005 is written 0.0050.
void AppEmmSettings::on_buttonStableLimit_clicked()
{
    SetupStableLimitKeyboard(buttonStableLimit, Ui::FOCUS_LIMIT_STABLE_WINDOW, Ui::DEVICE_HEAD);
}

void AppEmmSettings::on_buttonVacuumStableLimit_clicked()
{
    SetupStableLimitKeyboard(buttonVacuumStableLimit, Ui::FOCUS_LIMIT_VACUUM, Ui::DEVICE_VACUUM);
}

// Has its own setup because the delay belongs to no device: its range comes from the constants
// above and not from the sensor manager. The toggle works as for the limits, with a second tap
// going back to the menu.
void AppEmmSettings::on_buttonStableDelay_clicked()
{
    PullAllExcept(buttonStableDelay);
    if (!buttonStableDelay->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    cObjects::keyboardFocus = Ui::FOCUS_STABLE_DELAY;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(DELAY_EDIT_LENGTH);
    cvt = DELAY_MIN;
    // With one decimal the bounds read 0.0 and 120.0. The first is kept in line before cvt is
    // given the second.
    std::string line = cvt.GetFixedPointString(LIMIT_WIDTH, 1, SOURCE_LOCAL) + LIMIT_JOIN;
    cvt = DELAY_MAX;
    InputKeyboard::set_limit(line + cvt.GetFixedPointString(LIMIT_WIDTH, 1, SOURCE_LOCAL));
    emit change_input(Ui::INPUT_KEYBOARD);
}

// Shared end of the three preset slots. The buttons are refreshed whether or not the whole set was
// applied, and the note comes after the request for the menu.
void AppEmmSettings::Preset(bool applied)
{
    update_text();
    emit change_input(Ui::INPUT_MENU);
    // A stored custom value outside today's ranges is kept out; the set is in force all the same.
    if (!applied)
        ShowNag(tr("Not every limit of this set\ncould be applied"), NAG_OK);
}

void AppEmmSettings::on_buttonPrecision_clicked()
{
    Preset(cObjects::headMgr->SetPrecisionDefault());
}

void AppEmmSettings::on_buttonIndustrial_clicked()
{
    Preset(cObjects::headMgr->SetIndustrialDefault());
}

void AppEmmSettings::on_buttonCustom_clicked()
{
    Preset(cObjects::headMgr->SetCustomDefault());
}

// Gives the typed number the unit its limit is kept in: the monitor's for ambient pressure and
// both temperatures, PFS for the stability window, the vacuum sensor's for vacuum. Humidity and
// delay go in as plain numbers. So 0.005 typed for the window becomes a differential pressure of
// 0.005 PFS. False means the limit was refused or the board or monitor that supplies the unit is
// absent.
bool AppEmmSettings::Apply(int focus, double value)
{
    cHeadMgr& heads = *cObjects::headMgr;
    cEnvironmentalMonitor* monitor = Monitor();
    switch (focus)
    {
    case Ui::FOCUS_LIMIT_AMBIENT_PRESSURE:
        return monitor != nullptr &&
               heads.setAmbientPressStableLimit(Pressure(value, monitor->getPressUnits(), DIFFERENTIAL));
    case Ui::FOCUS_LIMIT_AMBIENT_TEMPERATURE:
        return monitor != nullptr && heads.setAmbientTempStableLimit(Temperature(value, monitor->getTempUnits()));
    case Ui::FOCUS_LIMIT_HUMIDITY:
        return heads.setRelativeHumidityStableLimit(value);
    case Ui::FOCUS_LIMIT_HEAD_TEMPERATURE:
        return monitor != nullptr && heads.setHeadTemperatureStableLimit(Temperature(value, monitor->getTempUnits()));
    case Ui::FOCUS_LIMIT_STABLE_WINDOW:
        return heads.setPressureStableLimit(Pressure(value, PFS, DIFFERENTIAL));
    case Ui::FOCUS_STABLE_DELAY:
        return heads.setPressureStableDelay(value);
    case Ui::FOCUS_LIMIT_VACUUM:
        return cObjects::sensorBoard != nullptr &&
               heads.setVacuumStableLimit(
                   Pressure(value, cObjects::sensorBoard->getVacuumSensor()->getUnits(), DIFFERENTIAL));
    // A focus that belongs to no limit of this screen ends as a refused entry.
    default:
        return false;
    }
}

// Takes the entry for whichever limit keyboardFocus names. An accepted value goes back to the
// menu, a refused one raises parameter_error.
void AppEmmSettings::keyboard_execute(std::string& value)
{
    if (cObjects::currentApp != Ui::APP_EMM_SETTINGS || cObjects::headMgr == nullptr)
        return;
    cvt = value;
    // GetDouble is given a point as the decimal sign, so where the local radix is a comma "0,5"
    // becomes "0.5" first.
    cvt.Replace(cStringCvt::GetRadix(), ".");
    // An empty entry is no limit; it would read as 0.
    const bool taken = !cvt.GetStringTrimmed().empty() && Apply(cObjects::keyboardFocus, cvt.GetDouble());
    // Runs for a refused entry too, so that the button shows the limit still in force.
    update_text();
    if (taken)
        emit change_input(Ui::INPUT_MENU);
    else
        emit parameter_error();
}

void AppEmmSettings::update_text()
{
    if (cObjects::currentApp != Ui::APP_EMM_SETTINGS || cObjects::headMgr == nullptr)
        return;
    // Painting is held back until the whole form is written. A return added further down would
    // have to switch it on again, or the screen would stay frozen.
    setUpdatesEnabled(false);
    cHeadMgr& heads = *cObjects::headMgr;
    // Without a monitor these four buttons keep the text they had.
    if (cEnvironmentalMonitor* monitor = Monitor())
    {
        const QString temperature = QString::fromUtf8(Temperature::GetUnitsString(monitor->getTempUnits()));
        const QString barometer =
            cObjects::barometer != nullptr ? QString::fromUtf8(Pressure::get_local_units_string(cObjects::barometer->getUnits()))
                                           : QString();
        buttonAmbientPressure->setRightText(QString::fromStdString(monitor->getAmbientPressStableLimitString()) + " " +
                                            barometer);
        buttonAmbientTemperature->setRightText(QString::fromStdString(monitor->getAmbientTempStableLimitString()) +
                                               " " + temperature);
        buttonRelativeHumidity->setRightText(QString::fromStdString(monitor->getRelativeHumidityStableLimitString()) +
                                             " %");
        buttonHeadTemperature->setRightText(QString::fromStdString(monitor->getHeadTemperatureStableLimitString()) +
                                            " " + temperature);
    }
    // The window and the delay come from the head manager, so they are shown even when there is no
    // monitor.
    buttonStableLimit->setRightText(QString::fromStdString(heads.GetPressureStableLimitString()) + " " +
                                    QString::fromUtf8(Pressure::get_local_units_string(PFS)));
    buttonStableDelay->setRightText(QString::fromStdString(heads.GetPressureStableDelayString()) + " Sec");
    // The group is exclusive, so checking one preset releases the others. setChecked does not emit
    // clicked, so showing the set does not apply it again.
    switch (heads.GetDefaultLimitsEnum())
    {
    case cHeadMgr::DEFAULT_LIMITS_PRECISION:
        buttonPrecision->setChecked(true);
        break;
    case cHeadMgr::DEFAULT_LIMITS_INDUSTRIAL:
        buttonIndustrial->setChecked(true);
        break;
    case cHeadMgr::DEFAULT_LIMITS_CUSTOM:
        buttonCustom->setChecked(true);
        break;
    default:
        // An exclusive group keeps one checked: let go of it while clearing.
        bgLoadPresets->setExclusive(false);
        for (QPushButton* preset : {buttonPrecision, buttonIndustrial, buttonCustom})
        {
            preset->setAutoExclusive(false);
            preset->setChecked(false);
            preset->setAutoExclusive(true);
        }
        // Must be restored, or later taps could leave two presets checked.
        bgLoadPresets->setExclusive(true);
        break;
    }
    updateButtonStyles();
    setUpdatesEnabled(true);
}

// Makes look and touch agree with the lock. The preset buttons sit in another layout and stay
// live, which leaves a way out of a locked set.
void AppEmmSettings::updateButtonStyles()
{
    const bool locked = Locked();
    for (int i = 0; i < verticalLayout->count(); ++i)
    {
        QWidget* button = verticalLayout->itemAt(i)->widget();
        // A layout item that holds no widget, such as a spacer, gives null here.
        if (button == nullptr)
            continue;
        SetButtonStyleIfNotAlreadySet(button, locked ? "ButtonAppFlatBordered" : "ButtonApp");
        // Taken off in either case and put back only under the lock, so a button that was locked
        // before becomes touchable again.
        button->removeEventFilter(blocker);
        if (locked)
            button->installEventFilter(blocker);
    }
}

// Picks up a change of set made elsewhere. Values and preset buttons stay as update_text last left
// them.
void AppEmmSettings::update_changes()
{
    if (cObjects::currentApp != Ui::APP_EMM_SETTINGS || cObjects::headMgr == nullptr)
        return;
    setUpdatesEnabled(false);
    updateButtonStyles();
    setUpdatesEnabled(true);
}
