#include "application/screens/app-calibrate.h"

#include "application/screens/app-calibrate-form.h"
#include "application/widgets/touch-event-filter.h"

#include <QEvent>

AppCalibrate::AppCalibrate(QWidget* parent) : QWidget(parent), ui(new Ui_AppCalibrate)
{
    ui->setupUi(this);
    touchFilter = new QTouchEventFilter(true);
}

AppCalibrate::~AppCalibrate()
{
    delete touchFilter;
    delete ui;
}

void AppCalibrate::ResetToStartCalibration() {}
void AppCalibrate::CheckLocalGravityWarning() {}
void AppCalibrate::HandleLocalGravityNag(NagButtonResponse) {}
void AppCalibrate::PullAllExcept(QPushButton*) {}
void AppCalibrate::PullAllExcept(QButtonGroup*, QPushButton*) {}
void AppCalibrate::SetPage(QWidget*) {}
bool AppCalibrate::isCurrentPage(QWidget*) const { return false; }
void AppCalibrate::SetupPageScroller() {}
void AppCalibrate::SetButtonStyle(QWidget*, const QStringList&) {}
void AppCalibrate::SetButtonStyle(QWidget*, const QStringList&, bool) {}
void AppCalibrate::SetWidgetEnableAndVisible(QWidget*, bool) {}
void AppCalibrate::SetButtonUsable(QWidget*) {}
void AppCalibrate::SetButtonGreyed(QWidget*) {}
bool AppCalibrate::GetReferenceUpDown() const { return false; }
bool AppCalibrate::GetReadingUpDown() const { return false; }
void AppCalibrate::getDisplayFormatParameters(int& digits, double& range, int& resolution) const
{
    digits = 7;
    range = 1.0;
    resolution = 1;
}
void AppCalibrate::UpdateLiveReadings() {}
void AppCalibrate::SetUnitLabels() {}
void AppCalibrate::UpdateWizardLabel() {}
const std::string& AppCalibrate::GetDeviceString()
{
    static std::string str;
    return str;
}
const std::string& AppCalibrate::GetDeviceFunctionString()
{
    static std::string str;
    return str;
}
void AppCalibrate::restoreFactoryZero(NagButtonResponse) {}
void AppCalibrate::restoreFactoryZeroSpan(NagButtonResponse) {}
std::string AppCalibrate::GetTwoPointFailureString(int) { return {}; }
void AppCalibrate::exitLinearity(NagButtonResponse) {}

void AppCalibrate::update_text(bool) {}
void AppCalibrate::update_text() { update_text(true); }
void AppCalibrate::update_smarthead(bool) {}
void AppCalibrate::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
void AppCalibrate::keyboard_execute(std::string&) {}
void AppCalibrate::select_cal_device(Ui::eDevice device) { calDevice = device; }
void AppCalibrate::select_cal_function(Ui::eCalFunction function) { calFunction = function; }
void AppCalibrate::update_changes() {}

void AppCalibrate::on_buttonHead_clicked() {}
void AppCalibrate::on_buttonHeadTempProbe_clicked() {}
void AppCalibrate::on_buttonAmbientPressure_clicked() {}
void AppCalibrate::on_buttonAmbientTemperature_clicked() {}
void AppCalibrate::on_buttonRelativeHumidity_clicked() {}
void AppCalibrate::on_buttonBarometer_clicked() {}
void AppCalibrate::on_buttonVacuumSensor_clicked() {}
void AppCalibrate::on_buttonLinearization_clicked() {}
void AppCalibrate::on_buttonOnePoint_clicked() {}
void AppCalibrate::on_buttonTwoPoint_clicked() {}
void AppCalibrate::on_buttonPageForward_clicked() {}
void AppCalibrate::on_buttonPageBack_clicked() {}
void AppCalibrate::on_buttonOnePointReference_clicked() {}
void AppCalibrate::on_buttonOnePointReading_clicked() {}
void AppCalibrate::on_buttonOnePointUnits_clicked() {}
void AppCalibrate::on_buttonOnePointSave_clicked() {}
void AppCalibrate::on_buttonOnePointReset_clicked() {}
void AppCalibrate::on_buttonOnePointRestoreFactory_clicked() {}
void AppCalibrate::on_buttonOnePointLive_clicked() {}
void AppCalibrate::on_buttonLowPointReference_clicked() {}
void AppCalibrate::on_buttonHighPointReference_clicked() {}
void AppCalibrate::on_buttonLowPointReading_clicked() {}
void AppCalibrate::on_buttonHighPointReading_clicked() {}
void AppCalibrate::on_buttonTwoPointUnits_clicked() {}
void AppCalibrate::on_buttonTwoPointSave_clicked() {}
void AppCalibrate::on_buttonTwoPointReset_clicked() {}
void AppCalibrate::on_buttonTwoPointRestoreFactory_clicked() {}
void AppCalibrate::on_buttonTwoPointLive_clicked() {}

void AppCalibrate::ChooseDevice(Ui::eDevice) {}
bool AppCalibrate::isEntered(const QPushButton*) const { return false; }
void AppCalibrate::MarkEntered(MDualTextPushButton*, const std::string&) {}
void AppCalibrate::OpenPointKeypad(QPushButton*, QButtonGroup*, Ui::eKeyboardFocus) {}
void AppCalibrate::TakeLiveReading(MDualTextPushButton*, QButtonGroup*, Ui::eKeyboardFocus) {}
void AppCalibrate::OnePointKeyboardExecute(Ui::eKeyboardFocus, const std::string&) {}
void AppCalibrate::ShowPointValues() {}
void AppCalibrate::UpdatePointUnitsButton() {}
void AppCalibrate::UpdateLivePointCapture() {}
void AppCalibrate::OpenUnits(QPushButton*, QButtonGroup*) {}
std::string AppCalibrate::FormatDeviceValue(double) const { return {}; }
