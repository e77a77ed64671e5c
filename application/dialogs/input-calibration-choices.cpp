/*
 * Five panels each offer one calibration setting. Their update_text reads the setting from its
 * manager or the sensor board and marks the matching button, but only while the panel's own input
 * is current. A click goes to Choose, which writes the setting first and then emits change_input
 * to leave the panel. InputDevice builds its own column, because buttons of absent sensors must
 * vanish from it; the other four take their buttons from constant shapes.
 */
#include "application/dialogs/input-calibration-choices.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/sensor-board.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
// One row of the device column. The rows' order counts, since a button is later found by its
// device number alone.
struct sDeviceButton
{
    // The object name, and so the middle part of the slot's name: buttonHead belongs to
    // on_buttonHead_clicked.
    const char* name;
    // The untranslated text, kept as the key that Retranslate looks up again after a language
    // change.
    const char* text;
};

// By Ui::eDevice.
const sDeviceButton DEVICE_BUTTONS[] = {
    {"buttonHead", QT_TRANSLATE_NOOP("InputDevice", "Head")},
    {"buttonPt100", QT_TRANSLATE_NOOP("InputDevice", "Head Temp Probe")},
    {"buttonAmbPress", QT_TRANSLATE_NOOP("InputDevice", "Ambient Pressure")},
    {"buttonAmbTemp", QT_TRANSLATE_NOOP("InputDevice", "Ambient Temperature")},
    {"buttonHumidity", QT_TRANSLATE_NOOP("InputDevice", "Relative Humidity")},
    {"buttonBarometer", QT_TRANSLATE_NOOP("InputDevice", "Barometer")},
    {"buttonVacuumSensor", QT_TRANSLATE_NOOP("InputDevice", "Vacuum Sensor")},
};

// Has to stand above PRESSURE_SHAPE: objects at this level are initialised in the order of their
// definitions, and the shape reads this list while it is built.
const std::vector<const char*> PRESSURE_SPARES{"buttonSpare2", "buttonSpare3", "buttonSpare4", "buttonSpare5",
                                               "buttonSpare6"};

const sSelectorShape PRESSURE_SHAPE{
    "InputPressureType", QT_TRANSLATE_NOOP("InputPressureType", "Select Pressure Type"),
    ChoicesThenSpares({{"buttonAbsolute", QT_TRANSLATE_NOOP("InputPressureType", "Absolute"), -1, nullptr},
                       {"buttonGauge", QT_TRANSLATE_NOOP("InputPressureType", "Gauge"), -1, nullptr},
                       {"buttonBiDirectional", QT_TRANSLATE_NOOP("InputPressureType", "Bi Directional"), -1, nullptr},
                       {"buttonSpare1", nullptr, -1, "ButtonInput"}},
                      PRESSURE_SPARES)};

const sSelectorShape AS_FOUND_SHAPE{
    "InputAsFoundLive", QT_TRANSLATE_NOOP("InputAsFoundLive", "Select As Found/Live"),
    ChoicesThenSpares({{"buttonAsFound", QT_TRANSLATE_NOOP("InputAsFoundLive", "As Found"), -1, nullptr},
                       {"buttonLive", QT_TRANSLATE_NOOP("InputAsFoundLive", "Live"), -1, nullptr}},
                      SparesUnderTwo())};

const sSelectorShape DIRECTION_SHAPE{
    "InputDirection", QT_TRANSLATE_NOOP("InputDirection", "Select Cal Direction"),
    ChoicesThenSpares({{"buttonUpscale", QT_TRANSLATE_NOOP("InputDirection", "Upscale"), -1, nullptr},
                       {"buttonUpDown", QT_TRANSLATE_NOOP("InputDirection", "Upscale/Downscale"), -1, nullptr},
                       {"buttonSpare3", nullptr, -1, "ButtonInput"},
                       {"buttonSpare1", nullptr, -1, "ButtonInput"}},
                      {"buttonSpare2", "buttonSpare4", "buttonSpare5", "buttonSpare6", "buttonSpare7"})};

const sSelectorShape MOTOR_DIRECTION_SHAPE{
    "InputMotorDirection", QT_TRANSLATE_NOOP("InputMotorDirection", "Select Motor Direction"),
    ChoicesThenSpares(
        {{"buttonClockwise", QT_TRANSLATE_NOOP("InputMotorDirection", "Clockwise"), -1, nullptr},
         {"buttonCounterclockwise", QT_TRANSLATE_NOOP("InputMotorDirection", "Counterclockwise"), -1, nullptr}},
        SparesUnderTwo())};
} // namespace

// ---- Device -------------------------------------------------------------------------------------

InputDevice::InputDevice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InputDevice"));
    resize(272, 480);
    setWindowTitle(QString());
    // The units forms' title box, under this form's names.
    BuildMenuTitle(this, 0, groupBoxTitle, labelCalDevice);
    groupBoxTitle->setObjectName(QStringLiteral("groupBoxTitle"));
    labelCalDevice->setObjectName(QStringLiteral("labelCalDevice"));

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(0, 48, 272, 432);
    SetFormTag(groupBox, "FieldInput");
    auto* field = new QWidget(groupBox);
    field->setObjectName(QStringLiteral("appSettingsField"));
    field->setGeometry(4, 4, 265, 318);
    verticalLayout_1 = new QVBoxLayout(field);
    verticalLayout_1->setObjectName(QStringLiteral("verticalLayout_1"));
    // The list keeps the size of its visible buttons: a hidden one leaves no gap.
    verticalLayout_1->setSizeConstraint(QLayout::SetFixedSize);
    verticalLayout_1->setContentsMargins(0, 0, 0, 0);
    for (const sDeviceButton& row : DEVICE_BUTTONS)
    {
        QPushButton* button = BuildUnitButton(field, row.name, QSize(256, 40));
        button->setCheckable(true);
        // Buttons with the same parent then exclude one another without a button group, so
        // checking one clears the one before.
        button->setAutoExclusive(true);
        SetFormTag(button, "ButtonInput");
        verticalLayout_1->addWidget(button);
        // The place in this vector is the device number, which Button and Retranslate both count
        // on.
        buttons.push_back(button);
    }
    // Needs the finished vector, as it sets the text of the buttons found there.
    Retranslate();
    QMetaObject::connectSlotsByName(this);
    // setChecked does not emit clicked, so Choose does not run and the sensor manager's device
    // stays as it is.
    Button(Ui::DEVICE_HEAD)->setChecked(true);
}

QPushButton* InputDevice::Button(Ui::eDevice device) const
{
    // A device number without a button makes at() throw instead of reading past the end.
    return buttons.at(static_cast<size_t>(device));
}

void InputDevice::Retranslate()
{
    groupBoxTitle->setTitle(QString());
    groupBox->setTitle(QString());
    labelCalDevice->setText(QCoreApplication::translate("InputDevice", "Select Device"));
    // buttons was filled from DEVICE_BUTTONS in the same order, so one index serves both.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(QCoreApplication::translate("InputDevice", DEVICE_BUTTONS[i].text));
}

void InputDevice::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void InputDevice::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_DEVICE))
        return;
    const cUpdatesOff off(this);
    // The null test comes first, so without a sensor board the vacuum sensor simply counts as not
    // available. The barometer below is handled the same way.
    const bool vacuum = cObjects::sensorBoard != nullptr && cObjects::sensorBoard->getVacuumSensor()->isInitialized();
    const bool barometer = cObjects::barometer != nullptr && cObjects::barometer->isInitialized();
    Button(Ui::DEVICE_VACUUM)->setVisible(vacuum);
    Button(Ui::DEVICE_BARO)->setVisible(barometer);
    verticalLayout_1->update();
    // A device that can no longer be chosen is not left under calibration; the calibration
    // screens follow the sensor manager's device.
    const Ui::eDevice device = cObjects::senMgr->GetCalDevice();
    // With the vacuum sensor as the device and vacuum false, the device becomes the head. A device
    // other than these two is left alone, because its button is not hidden here.
    if ((device == Ui::DEVICE_VACUUM && !vacuum) || (device == Ui::DEVICE_BARO && !barometer))
    {
        // Checking the head's button does not reach the manager, so the device has to be set here
        // as well. No signal is emitted and the panel stays open.
        cObjects::senMgr->SetCalDevice(Ui::DEVICE_HEAD);
        Button(Ui::DEVICE_HEAD)->setChecked(true);
    }
}

void InputDevice::Choose(Ui::eDevice device)
{
    cObjects::senMgr->SetCalDevice(device);
    emit change_input(Ui::INPUT_MENU);
}

// ---- Pressure type ------------------------------------------------------------------------------

bool InputPressureType::allowGauge = true;
// Both permissions are static: they hold for all instances and can be set before a panel exists.
// Until a setter is called, gauge is allowed and bidirectional is not.
bool InputPressureType::allowBidirectional = false;

class Ui_InputPressureType : public cSelectorForm
{
public:
    Ui_InputPressureType() : cSelectorForm(PRESSURE_SHAPE) {}
};

InputPressureType::InputPressureType(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputPressureType)
{
    Adopt(ui);
    // A press on a button that is not checkable does not mark it, so a type the manager refuses
    // does not look chosen. update_text makes just the button of the current type checkable.
    for (const char* name : {"buttonAbsolute", "buttonGauge", "buttonBiDirectional"})
    {
        ui->Button(name)->setCheckable(false);
        ui->Button(name)->setAutoExclusive(false);
    }
}

void InputPressureType::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_PRESSURE_TYPE))
        return;
    const cUpdatesOff off(this);
    // Both conditions are needed: the permission and the head manager's word that the type is
    // valid.
    ui->Button("buttonBiDirectional")
        ->setVisible(allowBidirectional && cObjects::headMgr->isValidPressureType(BI_DIRECTIONAL, true));
    const char* names[] = {"buttonGauge", "buttonAbsolute", "buttonBiDirectional"}; // by PType
    for (const char* name : names)
    {
        // Marks are cleared on all three, because with auto-exclusion off a newly marked button
        // would not clear the old one.
        ui->Button(name)->setChecked(false);
        ui->Button(name)->setCheckable(false);
    }
    const PType type = cObjects::headMgr->GetCurrentPressureType();
    // Guards the index into names. A type outside the range leaves all three buttons unmarked.
    if (type >= GAUGE && type <= BI_DIRECTIONAL)
    {
        QPushButton* current = ui->Button(names[type]);
        // Comes before setChecked, which has no effect on a button that is not checkable.
        current->setCheckable(true);
        current->setChecked(true);
    }
    QPushButton* gauge = ui->Button("buttonGauge");
    SetFormTag(gauge, allowGauge ? "ButtonInput" : "ButtonInputGreyed");
    // Qt does not match a style sheet again just because a property has changed. Unpolish and
    // polish make the new tag visible.
    gauge->style()->unpolish(gauge);
    gauge->style()->polish(gauge);
}

void InputPressureType::Choose(PType type)
{
    // A type the manager refuses stays as it was; the screens show it at their refresh.
    cObjects::senMgr->MeasureType(type);
    emit update_display(true);
    // Leaves with INPUT_BACK, where the other four panels ask for INPUT_MENU.
    emit change_input(Ui::INPUT_BACK);
}

void InputPressureType::on_buttonAbsolute_clicked()
{
    Choose(ABSOLUTE);
}

void InputPressureType::on_buttonGauge_clicked()
{
    // The grey look is only a tag and the button still receives clicks, so this test is what makes
    // it do nothing. The panel then stays open.
    if (allowGauge)
        Choose(GAUGE);
}

void InputPressureType::on_buttonBiDirectional_clicked()
{
    // The same two conditions as for showing the button, asked again because the answers may have
    // changed since the last update_text.
    if (allowBidirectional && cObjects::headMgr->isValidPressureType(BI_DIRECTIONAL, true))
        Choose(BI_DIRECTIONAL);
}

// ---- As found / live ----------------------------------------------------------------------------

class Ui_InputAsFoundLive : public cSelectorForm
{
public:
    Ui_InputAsFoundLive() : cSelectorForm(AS_FOUND_SHAPE) {}
};

InputAsFoundLive::InputAsFoundLive(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputAsFoundLive)
{
    Adopt(ui);
}

void InputAsFoundLive::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_AS_FOUND_LIVE))
        return;
    const cUpdatesOff off(this);
    const Ui::eCalType type = cObjects::senMgr->GetCalType();
    // A type that is neither of the two leaves the marks as they are.
    if (type == Ui::CAL_TYPE_AS_FOUND || type == Ui::CAL_TYPE_LIVE)
        ui->Button(type == Ui::CAL_TYPE_AS_FOUND ? "buttonAsFound" : "buttonLive")->setChecked(true);
}

void InputAsFoundLive::Choose(Ui::eCalType type)
{
    cObjects::senMgr->SetCalType(type);
    emit update_display(false);
    emit change_input(Ui::INPUT_MENU);
}

// ---- Calibration direction ----------------------------------------------------------------------

class Ui_InputDirection : public cSelectorForm
{
public:
    Ui_InputDirection() : cSelectorForm(DIRECTION_SHAPE) {}
};

InputDirection::InputDirection(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputDirection)
{
    Adopt(ui);
}

void InputDirection::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_DIRECTION))
        return;
    const cUpdatesOff off(this);
    // Stands when the direction type is neither reference nor reading: the panel then marks
    // Upscale.
    int direction = Ui::CAL_DIRECTION_UPSCALE;
    // The manager keeps one direction for the reference and one for the reading. Choose switches
    // on the same type, so the direction marked and the direction written belong to the same
    // column.
    switch (cObjects::senMgr->GetCalDirectionType())
    {
    case Ui::CAL_DIRECTION_REFERENCE:
        direction = cObjects::senMgr->GetReferenceCalDirection();
        break;
    case Ui::CAL_DIRECTION_READING:
        direction = cObjects::senMgr->GetReadingCalDirection();
        break;
    default:
        break;
    }
    // The test keeps any other direction value from being marked as Upscale/Downscale by the
    // choice in the next line.
    if (direction == Ui::CAL_DIRECTION_UPSCALE || direction == Ui::CAL_DIRECTION_UP_DOWN)
        ui->Button(direction == Ui::CAL_DIRECTION_UPSCALE ? "buttonUpscale" : "buttonUpDown")->setChecked(true);
}

void InputDirection::Choose(Ui::eCalDirection direction)
{
    // A device without linearity correction refuses; the next refresh shows the direction kept.
    switch (cObjects::senMgr->GetCalDirectionType())
    {
    case Ui::CAL_DIRECTION_REFERENCE:
        cObjects::senMgr->SetReferenceCalDirection(direction);
        break;
    case Ui::CAL_DIRECTION_READING:
        cObjects::senMgr->SetReadingCalDirection(direction);
        break;
    // With neither column selected nothing is written, but both signals below still go out.
    default:
        break;
    }
    emit update_display(true);
    emit change_input(Ui::INPUT_MENU);
}

// ---- Motor direction ----------------------------------------------------------------------------

class Ui_InputMotorDirection : public cSelectorForm
{
public:
    Ui_InputMotorDirection() : cSelectorForm(MOTOR_DIRECTION_SHAPE) {}
};

InputMotorDirection::InputMotorDirection(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputMotorDirection)
{
    Adopt(ui);
}

void InputMotorDirection::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_MOTOR_DIRECTION))
        return;
    const cUpdatesOff off(this);
    // True means clockwise, the same sense in which Choose hands the flag to the board.
    ui->Button(cObjects::sensorBoard->getMotorDirection() ? "buttonClockwise" : "buttonCounterclockwise")
        ->setChecked(true);
}

void InputMotorDirection::Choose(bool clockwise)
{
    cObjects::sensorBoard->setMotorDirection(clockwise);
    emit change_input(Ui::INPUT_MENU);
}
