#pragma once
// AppMassCal: screen 11, the mass calibration of the weighing module against stacked reference
// masses. With the head removed and a pedestal installed the screen power-cycles the load cell,
// lets a Sartorius module exercise with its internal weight (a Mettler one skips it), spans and
// zeroes it, takes eleven points upscale (and, asked for, ten more downscale) while 1 kg masses
// are added and removed, and stores the new linearity in the load cell: the customer table, and
// in factory calibration the factory table too. A timed state machine on the window's 150 ms
// tick drives it (app-mass-cal.cpp); the points, the save and the coefficient page are
// app-mass-cal-points.cpp.
//
// The load cell's tables change only on a successful save or through the restore and reset
// prompts; the screen works on a copy. Nothing runs while another screen is current.
#include "application/panels/input-nag.h"
#include "application/screens/app-mass-cal-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/error.h"
#include "instrument/utility/linearity.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/string-cvt.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>

class QEvent;
class QTouchEventFilter;
class cLoadCell;

class AppMassCal : public QWidget
{
    Q_OBJECT

public:
    enum eState : unsigned
    {
        MASS_CAL_IDLE = 0,
        MASS_CAL_ASK_DIRECTION = 1,
        MASS_CAL_READY_TO_INITIALIZE = 2,
        MASS_CAL_INITIALIZE = 3,
        MASS_CAL_LOAD_CYCLE = 4,
        MASS_CAL_EXERCISE_LOADING = 5,
        MASS_CAL_EXERCISE_DWELL = 6,
        MASS_CAL_EXERCISE_REMOVING = 7,
        MASS_CAL_EXERCISE_FAILED = 8,
        MASS_CAL_SPAN = 9,
        MASS_CAL_SPAN_RUNNING = 10,
        MASS_CAL_ZERO = 11,
        MASS_CAL_ZERO_RUNNING = 12,
        MASS_CAL_EDIT_REFERENCES = 13,
        MASS_CAL_POINT_UNSTABLE = 14,
        MASS_CAL_POINT_STABLE = 15,
        MASS_CAL_POINT_OUTSIDE = 16,
        MASS_CAL_DATA_COMPLETE = 17,
        MASS_CAL_SAVED_READY_TO_INITIALIZE = 18,
        MASS_CAL_REINITIALIZE = 19,
        MASS_CAL_WAIT = 20,
        MASS_CAL_COMPLETE = 21,
        MASS_CAL_DONE = 22,
    };
    enum ePointButtonsState
    {
        POINT_BUTTONS_LOCKED = 0,
        POINT_BUTTONS_EDITABLE = 1,
        POINT_BUTTONS_ACCEPTED = 2,
    };

    // The waits of the sequence, in seconds.
    static constexpr double LOAD_CYCLE_DELAY_S = 1.0;
    static constexpr double POWER_OFF_S = 2.5;
    static constexpr double INITIALIZE_TIMEOUT_S = 90.0;
    static constexpr double ONLINE_RETRY_TIMEOUT_S = 30.0;
    static constexpr double EXERCISE_WATCHDOG_S = 45.0;
    static constexpr double WAIT_BEFORE_SPAN_S = 60.0;
    static constexpr double WAIT_BEFORE_ZERO_S = 30.0;
    static constexpr double ZERO_TIMEOUT_S = 30.0;

    explicit AppMassCal(QWidget* parent = nullptr);
    ~AppMassCal() override;

    eState getState() const { return state; }
    // The error object the screen pushes its codes on.
    const cError& getError() const { return error; }

signals:
    // 0 closes the keypad or panel, 1 opens the keypad, 26 shows the information panel.
    void change_input(Ui::eInput input);
    void information(std::string text);
    // The information panel's second line (the countdowns).
    void status(std::string text);
    // To the keypad: the entry is refused, it stays open.
    void parameter_error();

public slots:
    // Back to state 0 with the table rebuilt from the load cell's current table.
    void reset();
    // The window's 150 ms tick; returns at once unless this screen is current.
    void update_changes();
    void update_text();
    // A confirmed keypad entry (a reference mass); ignored unless this screen is current.
    void keyboard_execute(std::string& value);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonStart_clicked();
    void on_buttonInitialize_clicked();
    void on_buttonZero_clicked();
    void on_buttonNext_clicked();
    void on_buttonGoBack_clicked();
    void on_buttonSave_clicked();
    void on_buttonPageForward_clicked();
    void on_buttonPageBack_clicked();
    void on_buttonRestoreFactoryCal_clicked();

private:
    // The tick's work per state (app-mass-cal.cpp).
    void ShowReading(cLoadCell& cell);
    void StepState(cLoadCell& cell);
    void StepInitialize(cLoadCell& cell);
    void CompleteInitialize();
    void StepCountdown();
    void StepExercise(cLoadCell& cell);
    void StepSpan(cLoadCell& cell);
    void StepZero(cLoadCell& cell);
    void AnimateDots();
    void AppendStep(const QString& heading, unsigned step);
    void HandleNag_CheckDownscale(NagButtonResponse response);
    void HandleNag_RestoreFactoryMassLinearity(NagButtonResponse response);
    void GreyWhileBusy(QPushButton* button, bool busy);
    // Brings the load cell back online when the sequence left it offline (initialisation
    // steps 0 to 2): leaving the screen must not strand it without readings.
    void ReleaseLoadCell();

    void SetState(eState next);
    void SetNextState(eState target, double seconds);
    void SetStatus(const QString& text, bool pending);
    void AppendStatus(const QString& text);
    void SendStatus();
    void SetWizardButtonVisible(QPushButton* button);
    void SetWidgetStyle(QWidget* widget, const QStringList& tags);
    void SetWidgetStyle(QWidget* widget, const QStringList& tags, bool enabled);
    void SetWidgetEventFilter(QWidget* widget, bool touchable);
    void EnableUpdateDrawing(bool on);
    void PutInputBackToNormal();

    // The points (app-mass-cal-points.cpp).
    void ResetTable();
    void StepAcquisition(cLoadCell& cell, double mass);
    void StepDataComplete(double mass);
    void loadData(unsigned point, const QString& text);
    void nextPoint();
    void SetAcceptedValue(bool upscale, unsigned point, bool accepted);
    void SetPointPushButtonsState(ePointButtonsState look);
    void SetAcceptedLook(QWidget* button);
    int getProxRefIndex(double mass) const;
    void SetupKeyboard(unsigned point);
    std::string GetLimitString(int focus, unsigned point) const;
    void BuildGraphData();
    void BuildCoefficientData();
    void update_icons();
    void next_page();
    void previous_page();
    void SetSaveRequired(bool required);
    void RefreshTable();
    bool SaveTables(cLoadCell& cell, bool factory);
    QString Number(double value, unsigned decimals) const;
    static double ButtonValue(const MDualTextPushButton* button);
    // Whether the calibration unlock still holds (the screen's every change needs it), and in
    // factory mode the factory right too.
    bool CalibrationAllowed() const;

    std::unique_ptr<Ui_AppMassCal> ui;
    QTouchEventFilter* touchFilter = nullptr;
    cError error;

    eState state = MASS_CAL_IDLE;
    eState lastState = MASS_CAL_IDLE;
    eState lastTextState = MASS_CAL_IDLE;
    unsigned initStep = 4;
    bool initPowerReset = false;
    // The sequence took the load cell offline and has not brought it online yet.
    bool heldOffline = false;
    cMicroSecondTimer stepTimer;
    cMicroSecondTimer loadCycleTimer;
    cMicroSecondTimer exerciseWatchdog;
    cMicroSecondTimer countdownTimer;
    double waitSeconds = 0.0;
    eState waitTarget = MASS_CAL_IDLE;
    long lastTimeRemaining = -1;
    QString statusText;
    bool statusPending = false;
    int page = 0;
    unsigned decimals = 5;
    bool factoryMode = false;

    bool oneGoodReading = false;
    bool firstUpdate = true;
    unsigned dotct = 1;
    int lastLoadCellInitState = -1;

    // The point table.
    cLinearity linearity;
    double referenceMass[Ui_AppMassCal::POINTS] = {};
    double upscaleReading[Ui_AppMassCal::POINTS] = {};
    bool upscaleAccepted[Ui_AppMassCal::POINTS] = {};
    double downscaleReading[Ui_AppMassCal::SEGMENTS] = {};
    bool downscaleAccepted[Ui_AppMassCal::SEGMENTS] = {};
    unsigned currentPoint = 0;
    bool upscaleDirection = true;
    bool bothDirections = false;
    bool stateChanged = false;
    bool forceRestyle = false;
    bool liveValueShown = false;
    bool graphRebuild = false;
};
