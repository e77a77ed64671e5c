#include "application/screens/app-settings.h"

#include "application/panels/input-keyboard.h"
#include "application/panels/input-language.h"
#include "application/screens/screen-form.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/units/pressure.h"
#include "instrument/utility/units/quantities.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// The keypad's limit line and the buttons show eight significant digits.
constexpr unsigned SIGNIFICANT_DIGITS = 8;
constexpr unsigned MULTIPLIER_WIDTH = 10;
constexpr unsigned MULTIPLIER_EDIT_LENGTH = 14;
} // namespace

AppSettings::AppSettings(QWidget* parent) : QWidget(parent), title(new sScreenTitle)
{
    BuildForm();
}

AppSettings::~AppSettings()
{
    delete title;
}

void AppSettings::BuildForm()
{
    setObjectName("AppSettings");
    resize(528, 480);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QString());
    *title = BuildScreenTitle(this, "frameAppSettingsTitle", ":/icons/settings.png");
    // The column reaches to 12 pixels above the frame's bottom.
    QVBoxLayout* column = BuildScreenColumn(this, "frameAppSettings", "appSettingsField", 432 - 10 - 12);
    settingsButtonGroup = new QButtonGroup(this);
    settingsButtonGroup->setObjectName("settingsButtonGroup");
    settingsButtonGroup->setExclusive(false);
    buttonLanguage = AddColumnButton(column, settingsButtonGroup, "buttonLanguage");
    buttonBrightness = AddColumnButton(column, settingsButtonGroup, "buttonBrightness");
    buttonUser1base = AddColumnButton(column, settingsButtonGroup, "buttonUser1base");
    buttonUser1multiplier = AddColumnButton(column, settingsButtonGroup, "buttonUser1multiplier");
    buttonUser2base = AddColumnButton(column, settingsButtonGroup, "buttonUser2base");
    buttonUser2multiplier = AddColumnButton(column, settingsButtonGroup, "buttonUser2multiplier");
    buttonBarometerUnits = AddColumnButton(column, settingsButtonGroup, "buttonBarometerUnits");
    buttonTemperatureUnits = AddColumnButton(column, settingsButtonGroup, "buttonTemperatureUnits");
    buttonConfiguration = AddColumnButton(column, settingsButtonGroup, "buttonConfiguration");
    RetranslateForm();
    QMetaObject::connectSlotsByName(this);
}

void AppSettings::RetranslateForm()
{
    title->frame->setTitle(QString());
    title->text->setText(tr("Settings"));
    title->icon->setText(QString());
    buttonLanguage->setText(tr("Language"));
    buttonBrightness->setText(tr("Brightness"));
    buttonUser1base->setText(tr("User 1 base units"));
    buttonUser1multiplier->setText(tr("User 1 multiplier"));
    buttonUser2base->setText(tr("User 2 base units"));
    buttonUser2multiplier->setText(tr("User 2 multiplier"));
    buttonBarometerUnits->setText(tr("Barometric Pressure Units"));
    buttonTemperatureUnits->setText(tr("Temperature Units"));
    buttonConfiguration->setText(tr("Configuration"));
}

void AppSettings::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

void AppSettings::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(settingsButtonGroup, keep);
}

bool AppSettings::Pressed(QPushButton* button)
{
    PullAllExcept(button);
    if (button->isChecked())
        return true;
    emit change_input(Ui::INPUT_MENU);
    return false;
}

void AppSettings::OpenPanel(QPushButton* button, Ui::eInput input)
{
    if (Pressed(button))
        emit change_input(input);
}

void AppSettings::OpenUnits(QPushButton* button, Ui::eUnitsTarget target)
{
    if (!Pressed(button))
        return;
    emit change_units_target(target);
    emit change_input(Ui::INPUT_UNITS);
}

std::string AppSettings::Significant(double value, unsigned width)
{
    cvt = value;
    return cvt.GetFixedPointRangeString(width, value, SIGNIFICANT_DIGITS, SOURCE_LOCAL);
}

void AppSettings::OpenMultiplier(QPushButton* button, Ui::eKeyboardFocus focus, double maximum)
{
    if (!Pressed(button))
        return;
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(MULTIPLIER_EDIT_LENGTH);
    InputKeyboard::set_limit(Significant(-maximum, 1) + " ≤x≤ " + Significant(maximum, 1));
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppSettings::on_buttonLanguage_clicked()
{
    OpenPanel(buttonLanguage, Ui::INPUT_LANGUAGE);
}

void AppSettings::on_buttonBrightness_clicked()
{
    OpenPanel(buttonBrightness, Ui::INPUT_BRIGHTNESS);
}

void AppSettings::on_buttonUser1base_clicked()
{
    OpenUnits(buttonUser1base, Ui::UNITS_TARGET_USER1_BASE);
}

void AppSettings::on_buttonUser1multiplier_clicked()
{
    OpenMultiplier(buttonUser1multiplier, Ui::FOCUS_USER1_MULTIPLIER, Pressure::get_max_user_multiplier1());
}

void AppSettings::on_buttonUser2base_clicked()
{
    OpenUnits(buttonUser2base, Ui::UNITS_TARGET_USER2_BASE);
}

void AppSettings::on_buttonUser2multiplier_clicked()
{
    OpenMultiplier(buttonUser2multiplier, Ui::FOCUS_USER2_MULTIPLIER, Pressure::get_max_user_multiplier2());
}

void AppSettings::on_buttonBarometerUnits_clicked()
{
    OpenUnits(buttonBarometerUnits, Ui::UNITS_TARGET_BARO);
}

void AppSettings::on_buttonTemperatureUnits_clicked()
{
    OpenPanel(buttonTemperatureUnits, Ui::INPUT_TEMP_UNITS);
}

void AppSettings::on_buttonConfiguration_clicked()
{
    OpenPanel(buttonConfiguration, Ui::INPUT_CONFIGURATION);
}

void AppSettings::keyboard_execute(std::string& value)
{
    if (cObjects::currentApp != Ui::APP_SETTINGS || cObjects::senMgr == nullptr)
        return;
    cvt = value;
    const double multiplier = cvt.GetDouble();
    bool accepted = false;
    if (cObjects::keyboardFocus == Ui::FOCUS_USER1_MULTIPLIER)
    {
        accepted = cObjects::senMgr->User1Scale(multiplier);
        buttonUser1multiplier->setRightText(
            QString::fromStdString(Significant(cSensorMgr::GetUser1Scale(), MULTIPLIER_WIDTH)));
    }
    else if (cObjects::keyboardFocus == Ui::FOCUS_USER2_MULTIPLIER)
    {
        accepted = cObjects::senMgr->User2Scale(multiplier);
        buttonUser2multiplier->setRightText(
            QString::fromStdString(Significant(cSensorMgr::GetUser2Scale(), MULTIPLIER_WIDTH)));
    }
    cObjects::senMgr->CalculateDecimalPoint();
    update_text();
    if (accepted)
        emit change_input(Ui::INPUT_MENU);
    else
        emit parameter_error();
}

void AppSettings::update_text()
{
    if (cObjects::currentApp == Ui::APP_SETTINGS)
    {
        setUpdatesEnabled(false);
        const QPixmap& flag = InputLanguage::get_flag();
        // A language without a flag shows none.
        buttonLanguage->setRightIcon(
            flag.isNull() ? QIcon() : QIcon(flag.scaled(32, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        buttonLanguage->setRightText(QString::fromStdString(InputLanguage::get_language_string()));
        if (cObjects::instrumentMgr != nullptr)
        {
            cvt = static_cast<double>(cObjects::instrumentMgr->getDisplayBrightness()) * 10.0;
            buttonBrightness->setRightText(QString::fromStdString(cvt.GetFixedPointString(4, 1, SOURCE_LOCAL)) +
                                           QStringLiteral("%"));
        }
        buttonUser1base->setRightText(QString::fromUtf8(Pressure::get_local_units_string(Pressure::get_user_base1())));
        buttonUser2base->setRightText(QString::fromUtf8(Pressure::get_local_units_string(Pressure::get_user_base2())));
        buttonUser1multiplier->setRightText(
            QString::fromStdString(Significant(Pressure::get_user_multiplier1(), MULTIPLIER_WIDTH)));
        buttonUser2multiplier->setRightText(
            QString::fromStdString(Significant(Pressure::get_user_multiplier2(), MULTIPLIER_WIDTH)));
        if (cObjects::barometer != nullptr)
            buttonBarometerUnits->setRightText(
                QString::fromUtf8(Pressure::get_local_units_string(cObjects::barometer->getUnits())));
        setUpdatesEnabled(true);
    }
    if (cObjects::sensorBoard != nullptr)
        buttonTemperatureUnits->setRightText(
            QString::fromUtf8(Temperature::GetUnitsString(cObjects::sensorBoard->getEMM()->getTempUnits())));
}
