#pragma once
// AppCalibrate: the calibration wizard, screen 10. One device (the current head or one of the six
// sensors) is calibrated with one function: one point, two points or a multi-point linearity.
// The screen computes nothing itself; references, readings, limits, calibrations and linearity
// tables all belong to the sensor manager, by device number, and the head's pressure types to
// the head manager.
//
// Pages: device choice, function choice (sensors), linearity setup, point table, results,
// coefficients, one point, two points. The pages change only through the page buttons, the
// device and function buttons and a restart, so Forward's checks and the pending copy of the
// linearity always run. A device change from outside stores the device and restarts the wizard
// when it is past the device page.
//
// Every slot does nothing unless the wizard is the shown screen where the window relies on it.
// GUI thread only.
#include "application/panels/input-nag.h"
#include "application/panels/keyboard-types.h"
#include "instrument/main/sensor-mgr-types.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/device.h"
#include "instrument/utility/linearity.h"
#include "instrument/utility/string-cvt.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QButtonGroup;
class QEvent;
class QLabel;
class QPushButton;
class QTouchEventFilter;
class MDualTextPushButton;
class Ui_AppCalibrate;

namespace Ui
{
// The wizard's functions.
enum eCalFunction
{
    CAL_FUNCTION_ONE_POINT = 0,
    CAL_FUNCTION_TWO_POINT = 1,
    CAL_FUNCTION_LINEARIZATION = 2
};
} // namespace Ui

class AppCalibrate : public QWidget
{
    Q_OBJECT

public:
    // The wizard phases; 2 is not used. The linearity phase covers its four pages.
    enum eWizardPhase
    {
        PHASE_DEVICE = 0,
        PHASE_FUNCTION = 1,
        PHASE_LINEARITY = 3,
        PHASE_ONE_POINT = 4,
        PHASE_TWO_POINT = 5
    };

    explicit AppCalibrate(QWidget* parent = nullptr);
    ~AppCalibrate() override;

    // Entry from another screen: the device page, both sensor pages and the new linearity data
    // of all seven devices reset. The device and the function are kept.
    void ResetToStartCalibration();
    // The local-gravity reminder: looked at on the first entry of a program run only.
    void CheckLocalGravityWarning();
    void HandleLocalGravityNag(NagButtonResponse answer);
    // The window leaves the wizard for another screen: a linearity adjusted or entered here and
    // not saved is dropped, the device's table back to the copy taken when the table was entered.
    void LeaveScreen();
    // Unchecks every button of the seven groups but keep (none with null).
    void PullAllExcept(QPushButton* keep);
    void PullAllExcept(QButtonGroup* group, QPushButton* keep);

    // Page frame, used by every page.
    void SetPage(QWidget* page);
    bool isCurrentPage(QWidget* page) const;
    void SetupPageScroller();
    void SetButtonStyle(QWidget* widget, const QStringList& tags);
    void SetButtonStyle(QWidget* widget, const QStringList& tags, bool enabled);
    void SetWidgetEnableAndVisible(QWidget* widget, bool on);
    // A usable button: "ButtonApp", touches pass. A greyed one stays enabled but deaf.
    void SetButtonUsable(QWidget* widget);
    void SetButtonGreyed(QWidget* widget);
    // Both directions of the sensor manager's calibration device.
    bool GetReferenceUpDown() const;
    bool GetReadingUpDown() const;
    // The number format of the linearity pages for the device: digits, range, resolution.
    void getDisplayFormatParameters(int& digits, double& range, int& resolution) const;
    void UpdateLiveReadings();
    void SetUnitLabels();
    void UpdateWizardLabel();
    const std::string& GetDeviceString();
    const std::string& GetDeviceFunctionString();

    // One and two points.
    void restoreFactoryZero(NagButtonResponse answer);
    void restoreFactoryZeroSpan(NagButtonResponse answer);
    static std::string GetTwoPointFailureString(int code);

    // Linearity setup and point table.
    void HandleNag_ClearExistingLinearity(NagButtonResponse answer);
    void HandleNag_RestoreFactoryLinearity(NagButtonResponse answer);
    void HandleUndoPointNag(NagButtonResponse answer);
    void exitLinearity(NagButtonResponse answer);
    // The wizard's own questions. A restart never drops an open prompt, so an answer acts on the
    // device it was asked about, and leaves the pages alone when the wizard restarted meanwhile.
    void Ask(const QString& text, NagButtonType type, void (AppCalibrate::*handler)(NagButtonResponse));
    bool RestartedSinceAsked() const { return askedAtRestart != restarts; }
    void SetupLinearityKeyboard(MDualTextPushButton* button, Ui::eKeyboardFocus focus, Ui::eLinearityPoint point);
    void ProcessCol2Click(MDualTextPushButton* button, Ui::eLinearityPoint point);
    void ProcessCol3Click(MDualTextPushButton* button, Ui::eLinearityPoint point);
    void ProcessKeyEntry(MDualTextPushButton* button, Ui::eLinearityPoint point, bool upscale);
    // The keypad's entries 42 to 46, the text already with a point as radix.
    void LinearityKeyboardExecute(Ui::eKeyboardFocus focus, const std::string& entry);
    bool SetLinearityNewTrueValue(unsigned point, double value);
    bool SetLinearityNewTrueValueUpscale(unsigned point, double value);
    bool SetLinearityNewTrueValueDownscale(unsigned point, double value);
    bool SetLinearityNewIndicatedValue(unsigned point, double value);
    bool SetLinearityNewIndicatedValueUpscale(unsigned point, double value);
    bool SetLinearityNewIndicatedValueDownscale(unsigned point, double value);
    // The keypad's limit line for a focus (36 to 46) and a table point.
    std::string GetLimitString(Ui::eKeyboardFocus focus, Ui::eLinearityPoint point);
    unsigned FindNearestTrueValueIndex(double x);
    void ResetLinearity();
    bool BuildLinearityCalValues();
    void DefaultLinearityCalValues();
    void BuildLinearityTableText(bool rebuild);
    void PopulatePushButtonLists();
    void SetupLinearityTable();
    // The periodic refresh of the point table's reading buttons: Live around the point nearest
    // to the live value, As Found for the points and directions in use.
    void UpdateLiveLinearityButtons(double live);
    void UpdateAsFoundLinearityButtons();

    // Linearity results and coefficients.
    void BuildGraphData();
    void BuildCoefficientData();
    void PopulateCoefficientLabelLists();
    void EnableLinearityCoefficientTableDraws(bool enable);

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void information(std::string text);
    void parameter_error();
    void change_units_target(Ui::eUnitsTarget target);

public slots:
    void update_text(bool bRecalc);
    void update_text();
    void update_smarthead(bool connected);
    void changeEvent(QEvent* event) override;
    void keyboard_execute(std::string& text);
    void select_cal_device(Ui::eDevice device);
    void select_cal_function(Ui::eCalFunction function);
    void update_changes();

private slots:
    void on_buttonHead_clicked();
    void on_buttonHeadTempProbe_clicked();
    void on_buttonAmbientPressure_clicked();
    void on_buttonAmbientTemperature_clicked();
    void on_buttonRelativeHumidity_clicked();
    void on_buttonBarometer_clicked();
    void on_buttonVacuumSensor_clicked();
    void on_buttonLinearization_clicked();
    void on_buttonOnePoint_clicked();
    void on_buttonTwoPoint_clicked();
    void on_buttonLinearityAsFoundLive_clicked();
    void on_buttonNumPoints_clicked();
    void on_buttonUpDownRef_clicked();
    void on_buttonUpDownRdg_clicked();
    void on_buttonLinearityUnits_clicked();
    void on_buttonLinearityClearExisting_clicked();
    void on_buttonLinearityRestoreFactory_clicked();
    void on_buttonPageForward_clicked();
    void on_buttonPageBack_clicked();
    void on_buttonCol1_00_clicked();
    void on_buttonCol1_01_clicked();
    void on_buttonCol1_02_clicked();
    void on_buttonCol1_03_clicked();
    void on_buttonCol1_04_clicked();
    void on_buttonCol1_05_clicked();
    void on_buttonCol1_06_clicked();
    void on_buttonCol1_07_clicked();
    void on_buttonCol1_08_clicked();
    void on_buttonCol1_09_clicked();
    void on_buttonCol1_10_clicked();
    void on_buttonCol2_00_clicked();
    void on_buttonCol2_01_clicked();
    void on_buttonCol2_02_clicked();
    void on_buttonCol2_03_clicked();
    void on_buttonCol2_04_clicked();
    void on_buttonCol2_05_clicked();
    void on_buttonCol2_06_clicked();
    void on_buttonCol2_07_clicked();
    void on_buttonCol2_08_clicked();
    void on_buttonCol2_09_clicked();
    void on_buttonCol2_10_clicked();
    void on_buttonCol3_00_clicked();
    void on_buttonCol3_01_clicked();
    void on_buttonCol3_02_clicked();
    void on_buttonCol3_03_clicked();
    void on_buttonCol3_04_clicked();
    void on_buttonCol3_05_clicked();
    void on_buttonCol3_06_clicked();
    void on_buttonCol3_07_clicked();
    void on_buttonCol3_08_clicked();
    void on_buttonCol3_09_clicked();
    void on_buttonCol3_10_clicked();
    void on_buttonCol4_00_clicked();
    void on_buttonCol4_01_clicked();
    void on_buttonCol4_02_clicked();
    void on_buttonCol4_03_clicked();
    void on_buttonCol4_04_clicked();
    void on_buttonCol4_05_clicked();
    void on_buttonCol4_06_clicked();
    void on_buttonCol4_07_clicked();
    void on_buttonCol4_08_clicked();
    void on_buttonCol4_09_clicked();
    void on_buttonCol4_10_clicked();
    void on_buttonAdjustLinearity_clicked();
    void on_buttonOnePointReference_clicked();
    void on_buttonOnePointReading_clicked();
    void on_buttonOnePointUnits_clicked();
    void on_buttonOnePointSave_clicked();
    void on_buttonOnePointReset_clicked();
    void on_buttonOnePointRestoreFactory_clicked();
    void on_buttonOnePointLive_clicked();
    void on_buttonLowPointReference_clicked();
    void on_buttonHighPointReference_clicked();
    void on_buttonLowPointReading_clicked();
    void on_buttonHighPointReading_clicked();
    void on_buttonTwoPointUnits_clicked();
    void on_buttonTwoPointSave_clicked();
    void on_buttonTwoPointReset_clicked();
    void on_buttonTwoPointRestoreFactory_clicked();
    void on_buttonTwoPointLive_clicked();
    void on_buttonPressureType_clicked();
    void on_buttonSaveLinearity_clicked();

private:
    // The device's table back to its pending copy, its new data reset, nothing left to save.
    void DropUnsavedLinearity(Ui::eDevice device);
    // A restart while the wizard is shown (a device changed from outside, a smart head removed):
    // a table adjusted past the point table and not saved is dropped first, as on leaving.
    void RestartWhileShown();
    // Any input panel but an open prompt gives way to the menu.
    void CloseInputUnlessAsking();
    // The device button's choice: the device, then the setup page (head) or the function page.
    void ChooseDevice(Ui::eDevice device);
    // One- and two-point helpers.
    bool isEntered(const QPushButton* button) const;
    void MarkEntered(MDualTextPushButton* button, const std::string& shown);
    void ClearEntry(MDualTextPushButton* button, bool usable);
    void ShowSaveWhenComplete();
    void RestoreFactory(bool span, NagButtonResponse answer);
    void SwitchCalType(QPushButton* toggle);
    void OpenPointKeypad(QPushButton* button, QButtonGroup* group, Ui::eKeyboardFocus focus);
    void TakeLiveReading(MDualTextPushButton* button, QButtonGroup* group, Ui::eKeyboardFocus focus);
    void OnePointKeyboardExecute(Ui::eKeyboardFocus focus, const std::string& entry);
    void ShowPointValues();
    void UpdatePointUnitsButton();
    void UpdateLivePointCapture();
    void OpenUnits(QPushButton* button, QButtonGroup* group);
    std::string FormatDeviceValue(double value) const;

public:
    // The form and the wizard's state.
    Ui_AppCalibrate* ui = nullptr;
    int wizardPhase = PHASE_DEVICE;
    Ui::eCalFunction calFunction = Ui::CAL_FUNCTION_LINEARIZATION;
    Ui::eDevice calDevice = Ui::DEVICE_HEAD;
    cStringCvt valueText;
    QTouchEventFilter* touchFilter = nullptr;
    bool linearityAdjusted = false;
    // The device this screen last gave the sensor manager, until the window reports it back.
    int ownCalDevice = -1;
    // The device whose table the point table edits (its pending copy taken on Forward).
    Ui::eDevice linearityDevice = Ui::DEVICE_HEAD;
    // The device of the last question and the restart it was asked in.
    Ui::eDevice askedDevice = Ui::DEVICE_HEAD;
    unsigned restarts = 0;
    unsigned askedAtRestart = 0;

    // The screen's copies of the entered linearity points, one entry per point.
    std::vector<double> trueValues;
    std::vector<double> trueValuesUp;
    std::vector<double> trueValuesDown;
    std::vector<double> indicatedValues;
    std::vector<double> indicatedValuesUp;
    std::vector<double> indicatedValuesDown;
    // Live: the reading of that point and direction was taken.
    std::vector<bool> readingUpCaptured;
    std::vector<bool> readingDownCaptured;
    // The table buttons by role, rows 0 to 10, and the row labels.
    QList<MDualTextPushButton*> referenceButtons;
    QList<MDualTextPushButton*> referenceDownButtons;
    QList<MDualTextPushButton*> readingButtons;
    QList<MDualTextPushButton*> readingDownButtons;
    QList<QLabel*> indexLabels;
    // The reading button whose clearing question is open.
    MDualTextPushButton* pendingClearButton = nullptr;
    // The coefficient page's value labels, in order: 11 bounds, 10 slopes, 10 intercepts.
    QList<QLabel*> segmentLabels;
    QList<QLabel*> slopeLabels;
    QList<QLabel*> interceptLabels;
};
