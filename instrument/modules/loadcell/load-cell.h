#pragma once
// The weighing module that weighs the piston-cylinder head, as every part of the program sees
// it. The drivers derive from it and run the module's own exchanges; this class holds what they
// share: the activity state machine with its sub-states, a short queue of pending activities,
// the last mass with and without linearity, the user and factory linearity tables and their
// storage, the overrange and underrange counts, the error code with its texts, the exercise
// duration, the temperature limit of the calibration drift check and the display unit.
//
// Everything runs on the event-loop thread. The numbers of the enumerations are fixed: other
// parts compare against them and the remote interface maps them to words.
#include "instrument/modules/loadcell/load-cell-cal-type.h"
#include "instrument/utility/error.h"
#include "instrument/utility/linearity-target.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/seam.h"
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/quantities.h"

#include <deque>
#include <string>

enum eLoadCellType : int
{
    LOADCELL_METTLER = 0,
    LOADCELL_SARTORIUS = 1,
    LOADCELL_NONE = 2 // not decided yet
};

// The weighing module's power output on the sensor board (cSensorBoard::setLoadCellOn), through
// which every driver power-cycles its module. The program's start-up installs it once; until then
// a power cycle switches nothing.
class cLoadCellPower : public cSeam<cLoadCellPower>
{
public:
    virtual ~cLoadCellPower() = default;
    virtual int setLoadCellOn(bool on) = 0;
};

class cSensorBoard;

// The sensor board's output, as the start-up installs it.
class cSensorBoardLoadCellPower : public cLoadCellPower
{
public:
    explicit cSensorBoardLoadCellPower(cSensorBoard& board) : board(board) {}
    int setLoadCellOn(bool on) override;

private:
    cSensorBoard& board;
};

class cLoadCell;

// Which of the two drivers is the active load cell, for the modules that use it (the sensor board
// chooses it from its identity; the environmental monitor and the heads read it). The program's
// objects install it; until then there is none and nothing can be chosen.
class cActiveLoadCell : public cSeam<cActiveLoadCell>
{
public:
    virtual ~cActiveLoadCell() = default;
    virtual cLoadCell* GetLoadCell() = 0;
    virtual void SetLoadCell(cLoadCell* cell) = 0;

    // The active load cell; nullptr while none is installed or chosen.
    static cLoadCell* Current();
};

class cLoadCell
{
public:
    // The activity.
    enum eLoadCellState : int
    {
        LOADCELL_INITIALIZE = 0,
        LOADCELL_UPDATE = 1, // the reading loop; the rest state between activities
        LOADCELL_ZERO = 2,
        LOADCELL_SPAN = 3,
        LOADCELL_EXERCISE = 4,
        LOADCELL_TARE = 5,
        LOADCELL_CAL_TEST = 6,
        LOADCELL_OFFLINE = 7 // Update() does nothing
    };

    // The driver's initialisation step.
    enum eInitializeState : int
    {
        INIT_START = 0,
        INIT_POWER_OFF = 1,
        INIT_POWER_ON = 2,
        INIT_CONFIGURE_PORT = 3,
        INIT_SETTLE = 4,
        INIT_WAIT_RESPONSE = 5,
        INIT_WAIT_RESPONSE_RETRY = 6,
        INIT_SEND_ID = 7,
        INIT_WAIT_ID = 8,
        INIT_NOT_FOUND = 9,
        INIT_SET_MODE = 10,
        INIT_READ_MODE = 11,
        INIT_SET_ZERO = 12,
        INIT_WAIT_ZERO = 13,
        INIT_WRITE_PARAMETERS = 14,
        INIT_SET_UNITS = 15,
        INIT_READ_UNITS = 16,
        INIT_CONFIGURE_CAL = 17,
        INIT_WAIT_CAL = 18,
        INIT_WAIT_CAL_RESPONSE = 19,
        INIT_COMPLETE = 20,
        INIT_DONE = 21
    };

    // The reading loop's sub-state. CheckUpdateState() moves WAIT_STABLE to STABLE once the
    // reading is stable and STABLE back to READING; the drivers set READING and TEMPERATURE.
    enum eLoadCellUpdateState : int
    {
        UPDATE_READING = 0,
        UPDATE_WAIT_STABLE = 1,
        UPDATE_STABLE = 2,
        UPDATE_TEMPERATURE = 3 // a temperature query is outstanding
    };

    // The sub-states of the activities. The driver holds the success or failure value for a
    // short display time and then sets the done value, which is also the rest value.
    enum eLoadCellZeroState : int
    {
        ZERO_START = 0,
        ZERO_WAIT_REPLY = 1,
        ZERO_CHECK_STATUS = 2,
        ZERO_SUCCESS = 3,
        ZERO_FAIL = 4,
        ZERO_DONE = 5
    };
    enum eLoadCellSpanState : int
    {
        SPAN_START = 0,
        SPAN_SEND = 1,
        SPAN_WAIT_START = 2,
        SPAN_IN_PROGRESS = 3,
        SPAN_STACK_WEIGHT = 4, // the module asks for a weight to be stacked
        SPAN_CHECK_STATUS = 5,
        SPAN_SUCCESS = 6,
        SPAN_FAIL = 7,
        SPAN_DONE = 8
    };
    enum eLoadCellExerciseState : int
    {
        EXERCISE_START = 0,
        EXERCISE_LOAD_WEIGHT = 1,
        EXERCISE_WAIT_ON = 2,
        EXERCISE_DWELL = 3,
        EXERCISE_REMOVE_WEIGHT = 4,
        EXERCISE_CHECK_STATUS = 5,
        // 6 is not used
        EXERCISE_SUCCESS = 7,
        EXERCISE_FAIL = 8,
        EXERCISE_DONE = 9
    };
    // TARE_START_ON sets the tare, TARE_START_OFF clears it, whatever commands a module needs.
    enum eLoadCellTareState : int
    {
        TARE_START_ON = 0,
        TARE_START_OFF = 1,
        TARE_WAIT_SET = 2,
        TARE_WAIT_CLEAR = 3,
        TARE_CHECK_STATUS = 4,
        TARE_SUCCESS = 5,
        TARE_FAIL = 6,
        TARE_DONE = 7
    };
    enum eLoadCellCalTestState : int
    {
        CALTEST_START = 0,
        CALTEST_WAIT_FIRST = 1,
        CALTEST_WAIT_SECOND = 2,
        CALTEST_CHECK_STATUS = 3,
        CALTEST_PASS = 4,
        CALTEST_FAIL = 5,
        CALTEST_DONE = 6
    };

    // The stability code of the last weight reply (member stable).
    enum eStability : int
    {
        STABILITY_DYNAMIC = 0,
        STABILITY_STABLE = 1,
        STABILITY_UNDERLOAD = 2,
        STABILITY_OVERLOAD = 3
    };

    // The last load-cell error (getError). Several of the error register's codes for the same
    // failures have near-identical names, so outside this class always write cLoadCell::ERR_LC_...
    // 21 and 23 are not used.
    enum eLoadCellError : int
    {
        ERR_LC_NONE = 0,
        ERR_LC_ZERO_NOT_PERFORMED = 1,
        ERR_LC_ZERO_UPPER_EXCEEDED = 2,
        ERR_LC_ZERO_LOWER_EXCEEDED = 3,
        ERR_LC_ZERO_PROCESS_TIMEOUT = 4,
        ERR_LC_ZERO_FAILED = 5,
        ERR_LC_SPAN_NOT_STARTED = 6,
        ERR_LC_SPAN_PROCESS_ERROR = 7,
        ERR_LC_SPAN_PROCESS_ABORTED = 8,
        ERR_LC_SPAN_PROCESS_TIMEOUT = 9,
        ERR_LC_SPAN_FAILED = 10,
        ERR_LC_TARE_NOT_EXECUTED = 11,
        ERR_LC_TARE_UPPER_EXCEEDED = 12,
        ERR_LC_TARE_LOWER_EXCEEDED = 13,
        ERR_LC_TARE_PROCESS_TIMEOUT = 14,
        ERR_LC_TARE_FAILED = 15,
        ERR_LC_CAL_TEST_NOT_EXECUTED = 16,
        ERR_LC_CAL_TEST_IMPOSSIBLE = 17,
        ERR_LC_CAL_TEST_CANCELLED = 18,
        ERR_LC_CAL_TEST_PROCESS_TIMEOUT = 19,
        ERR_LC_CAL_TEST_FAILED = 20,
        ERR_LC_EXERCISE_NOT_STARTED = 22,
        ERR_LC_EXERCISE_PROCESS_TIMEOUT = 24,
        ERR_LC_EXERCISE_PROCESS_ERROR = 25,
        ERR_LC_EXERCISE_FAILED = 26
    };

    static constexpr unsigned MAX_QUEUED_STATES = 5;
    // Texts from a module (serial number, requested mass) longer than this are refused whole.
    static constexpr std::size_t MAX_TEXT_BYTES = 63;
    // A change of stability into overload or underload is counted once; changes during this
    // time after a count are not looked at.
    static constexpr double OVERRANGE_HOLD_OFF_S = 3.0;
    // The mass above which the remote calibration is refused.
    static constexpr double CAL_ZERO_LIMIT_KG = 0.0001;
    static constexpr unsigned DEFAULT_EXERCISE_SECONDS = 120;
    static constexpr double RANGE_MAX_KG = 10.0;
    // A reading older than this many poll periods (and MIN_READING_AGE_US) is no reading.
    static constexpr double READING_AGE_PERIODS = 3.0;
    static constexpr double MIN_READING_AGE_US = 1000000.0;

    // The activities, in their fixed order. The objects live until the process ends; they are
    // never deleted through this class.

    // One step of the current activity; nonzero when it took a module reply or completed a step
    // (the pressure is then computed again).
    virtual int Update() = 0;
    // Refused (false) while busy; else empties the queue and goes to initialisation (true) or
    // offline (false) from step 0.
    virtual bool setOnline(bool online) = 0;
    // The stability code is STABILITY_STABLE.
    virtual bool isStable();
    // Each starts its activity from the reading loop only; false while busy or in any other state.
    virtual bool zero() = 0;
    virtual bool span() = 0;
    // true sets the tare, false clears it.
    virtual bool tare(bool set) = 0;
    virtual bool cal_test() = 0;
    virtual bool exercise() = 0;
    virtual bool abortExercise() = 0;
    // The state is neither the reading loop nor offline.
    virtual bool isBusy();
    // Records the setting and stores it as the autozero option; drivers also command the module.
    virtual bool enableAutoZero(bool enable);
    virtual bool isEnAutoZero();
    // Stores the module's own settings in the module.
    virtual bool saveSettings() = 0;
    virtual Temperature getLoadCellTemperature() = 0;
    // The user table becomes a stored copy of the factory table.
    virtual bool RestoreFactoryLinearity();
    // The module temperature has moved by less than the calibrated limit since that calibration.
    virtual bool isWithinTolerance(eLoadCellCalType type) = 0;
    // Records the module temperature as that of the calibration just made.
    virtual void setCalibrated(eLoadCellCalType type) = 0;

    // Identity.
    void setLoadCellType(eLoadCellType type) { loadCellType = type; }
    eLoadCellType getLoadCellType() const { return loadCellType; }
    // "NOT PRESENT" unless found; then "METTLER", "SARTORIUS" or "NOT PRESENT" by type.
    const char* getTypeString() const;
    bool isFound() const { return found; }
    const std::string& getSerialNumber() const { return serialNumber; }

    // State.
    eLoadCellState getState() const { return state; }
    eInitializeState getInitializeState() const { return initializeState; }
    const char* getInitializeStateString() const;
    eLoadCellUpdateState getUpdateState() const { return updateState; }
    bool isCurrentUpdateState(eLoadCellUpdateState s) const { return updateState == s; }
    void CheckUpdateState();
    // Whether any state or sub-state changed since the last call; clears the mark.
    bool getStateChange();
    void SetLoadCellState(eLoadCellState s);
    void SetLoadCellState(eInitializeState s);
    void SetLoadCellState(eLoadCellUpdateState s);
    void SetLoadCellState(eLoadCellZeroState s);
    void SetLoadCellState(eLoadCellSpanState s);
    void SetLoadCellState(eLoadCellExerciseState s);
    void SetLoadCellState(eLoadCellTareState s);
    void SetLoadCellState(eLoadCellCalTestState s);

    // Activity results. A sub-state getter that finds its done value while the state is still
    // that activity ends the activity (the state returns to the reading loop).
    eLoadCellZeroState getZeroState();
    eLoadCellSpanState getSpanState();
    eLoadCellExerciseState getExerciseState();
    eLoadCellTareState getTareState();
    eLoadCellCalTestState getCalTestState();
    // A finished success or failure is given once, then the done value.
    eLoadCellZeroState getRemoteZeroState();
    eLoadCellSpanState getRemoteSpanState();
    eLoadCellExerciseState getRemoteExerciseState();
    eLoadCellTareState getRemoteTareState() const { return remoteTareState; }
    // The span's progress text; valid until the next call on this object.
    const std::string& getSpanStateString();
    int getError() const { return error; }
    // The text of the error code; empty for none and for numbers without a text.
    const char* getErrorString() const;
    static const char* GetErrorText(int code);

    // Pending activities, at most MAX_QUEUED_STATES; each is started from the reading loop.
    bool insertQueuedState(eLoadCellState s);
    // Called at the start of every reading-loop step: starts the front activity. True when the
    // front entry was taken; false with an empty queue or when its activity was refused (it
    // stays at the front and is tried again on the next step).
    bool nextQueuedState();
    void clearQueuedStates() { queuedStates.clear(); }

    // Mass. A reading in the module's reading unit; the user linearity is applied to it in
    // kilograms.
    void SetLoadCellMass(double value);
    // Not a number while the reading has gone stale (hasCurrentReading).
    Mass getMass() const;
    Mass getMassWithoutLinearity() const;
    // False once the module, asked for a reading, has answered none for longer than the
    // reading age limit; the next reading it answers makes it true again.
    bool hasCurrentReading() const;
    // Three of the module's poll periods, at least MIN_READING_AGE_US.
    double getReadingAgeLimitUs() const;
    // Width 10 in the display unit with getMassDecpt() decimals, the display radix.
    std::string getMassString();
    std::string getMassWithoutLinearityString();
    std::string getTareMassString();
    // Width 8 in grams, no decimals.
    std::string getCalTestMassString();
    // The last tare and the last cal test's difference, as the module gave them.
    Mass getTareMass() const { return tareMass; }
    Mass getCalTestMass() const { return calTestMass; }
    unsigned getMassDecpt() const { return massDecpt; }
    // The decimals of the display unit: kg 5, g 2, lb 5, oz 3, counts 0.
    void updateMassDecpt();
    MassUnits getUnits() const { return units; }
    // Takes and stores a unit of 1..5; refuses any other (false, nothing changed).
    bool setUnits(MassUnits unit);
    const char* getUnitsString() const { return Mass::GetUnitsString(units); }
    Mass getRangeMax() const { return rangeMax; }
    void SetLoadCellMassAdder(double kilograms) { massAdder = Mass(kilograms, KILOGRAMS); }
    // The mass lies above CAL_ZERO_LIMIT_KG.
    bool isAboveCalZeroLimit() const;
    int getStable() const { return stable; }
    std::string getRequestedMass() const { return requestedMass; }

    // Linearity. The tables are edited in place by the calibration screen and the remote
    // commands; the transfers copy one over the other without storing.
    cLinearity& getLinearity() { return linearity; }
    cLinearity& getFactoryLinearity() { return factoryLinearity; }
    cLinearityTarget Linearity(Ui::eLinearityTable table)
    {
        return cLinearityTarget(table == Ui::LINEARITY_FACTORY ? factoryLinearity : linearity);
    }
    // The other table copied over the one named.
    void TransferLinearity(Ui::eLinearityTable to)
    {
        if (to == Ui::LINEARITY_FACTORY)
            factoryLinearity = linearity;
        else
            linearity = factoryLinearity;
    }
    // False when a value could not be stored.
    bool SaveLinearity(Ui::eLinearityTable table);
    // Reads both tables; a table missing from the store or not usable becomes the default and is
    // written back, unless the store could not be read (then false, nothing written).
    bool loadLinearity();
    // The factory table to its defaults, stored, and copied to the user table.
    bool ResetFactoryLinearity();

    // Overrange and underrange counts, kept in the settings store.
    void CheckLoadCellOverrange();
    unsigned getLoadCellOverranges() const { return loadCellOverranges; }
    unsigned getLoadCellUnderranges() const { return loadCellUnderranges; }
    bool resetOverranges();

    // Exercise; the duration is not stored.
    unsigned getExerciseSeconds() const { return exerciseSeconds; }
    void setExerciseSeconds(const unsigned& seconds) { exerciseSeconds = seconds; }
    // Whole seconds since the exercise stopwatch started, at most the exercise duration.
    unsigned getExerciseDwellCount() const;
    unsigned getExerciseDwellRemaining() const;

    // Calibration settings.
    bool getIsInternalCalSpan() const { return isInternalCalSpan; }
    bool setIsInternalCalSpan(bool internal); // refused while busy
    Temperature getCalibratedLimit() const { return calibratedLimit; }
    void setCalibratedLimit(Temperature limit) { calibratedLimit = limit; }

    // A remote client waits for the next stable reading; refused while busy.
    bool wait_next_stable();
    bool getUpdateNextStable() const { return updateNextStable; }
    void resetUpdateNextStable() { updateNextStable = false; }

    // Blocks the thread for the time, sleeping on the program clock.
    void Delay(unsigned long milliseconds);

protected:
    cLoadCell();
    // Never deleted through this class; the drivers' objects live as long as the program.
    ~cLoadCell() = default;
    cLoadCell(const cLoadCell&) = delete;
    cLoadCell& operator=(const cLoadCell&) = delete;

    // The drivers' common forms of the contract above. Each Begin starts its activity from the
    // reading loop with the error cleared and the first sub-state (the tare's is TARE_START_ON
    // to set, TARE_START_OFF to clear); false, nothing changed, while busy or in another state.
    bool BeginZero() { return Begin(LOADCELL_ZERO); }
    bool BeginSpan() { return Begin(LOADCELL_SPAN); }
    bool BeginTare(bool set) { return Begin(LOADCELL_TARE, set); }
    bool BeginCalTest() { return Begin(LOADCELL_CAL_TEST); }
    bool BeginExercise() { return Begin(LOADCELL_EXERCISE); }
    // setOnline's contract: refused while busy, else the queue emptied and step 0 of
    // initialisation (online) or offline.
    bool SwitchOnline(bool online);
    // isBusy's contract.
    bool BusyState() const { return state != LOADCELL_UPDATE && state != LOADCELL_OFFLINE; }
    // Texts from the module; over MAX_TEXT_BYTES refused (false, the old text kept).
    bool SetSerialNumberText(const std::string& text);
    bool SetRequestedMassText(const std::string& text);

    // The reading's age, kept by the drivers: a reading request went out, a reading came
    // back, and the module's poll period.
    void ReadingRequested();
    void ReadingAnswered();
    // An activity dropped the request outstanding: it is no longer awaited.
    void ReadingRequestDropped();
    void SetReadingPeriodUs(double microseconds) { readingPeriodUs = microseconds; }
    // A module of another capacity than RANGE_MAX_KG: the range, and both tables over it at their
    // defaults with the default reference masses (nothing is stored; loadLinearity reads the
    // stored tables again).
    void SetRangeMax(const Mass& range);
    // Called on every step: raises ERR_LC_OFFLINE once when the reading goes stale. 1 on the
    // step it went stale (the pressure is computed again, now without a mass), else 0. Going
    // on- or offline drops the request outstanding and ends an episode.
    int WatchReadingAge();

    eInitializeState initializeState = INIT_START;
    eLoadCellUpdateState updateState = UPDATE_READING;
    eLoadCellTareState remoteTareState = TARE_DONE;
    eLoadCellTareState tareState = TARE_DONE;
    int stable = STABILITY_DYNAMIC;
    eLoadCellZeroState remoteZeroState = ZERO_DONE;
    eLoadCellSpanState remoteSpanState = SPAN_DONE;
    eLoadCellExerciseState remoteExerciseState = EXERCISE_DONE;
    int error = ERR_LC_NONE;
    eLoadCellSpanState spanState = SPAN_DONE;
    eLoadCellExerciseState exerciseState = EXERCISE_DONE;
    eLoadCellZeroState zeroState = ZERO_DONE;
    eLoadCellCalTestState calTestState = CALTEST_DONE;
    eLoadCellState state = LOADCELL_INITIALIZE;
    eLoadCellType loadCellType = LOADCELL_NONE;
    bool found = false;
    bool waitingForReply = false;
    bool updateNextStable = false;
    bool enAutoZero = false;
    unsigned massDecpt = 0;
    std::string serialNumber;
    Mass rangeMax{RANGE_MAX_KG, KILOGRAMS};
    std::string requestedMass;
    bool stateChanged = false;
    bool isInternalCalSpan = false;
    Mass mass{0.0, KILOGRAMS};
    Mass massAdder{0.0, KILOGRAMS};
    Mass massWithoutLinearity{0.0, KILOGRAMS};
    Mass tareMass{0.0, KILOGRAMS};
    Mass calTestMass{0.0, KILOGRAMS};
    MassUnits units = MASS_INVALID;
    MassUnits readingUnit = KILOGRAMS;
    cLinearity linearity;
    cLinearity factoryLinearity;
    cStringCvt cvt;
    cError err;
    cPowerOn powerOn;
    cOption option;
    unsigned loadCellOverranges = 0;
    unsigned loadCellUnderranges = 0;
    unsigned exerciseSeconds = DEFAULT_EXERCISE_SECONDS;
    std::deque<eLoadCellState> queuedStates;
    Temperature calibratedLimit;
    cMicroSecondTimer stepTimer;
    cMicroSecondTimer operationTimer;
    cMicroSecondTimer initTimer;
    cMicroSecondTimer exerciseTimer;
    cMicroSecondTimer powerOnTimer;

private:
    template <typename T>
    void Change(T& member, T value)
    {
        member = value;
        stateChanged = true;
    }
    // A sub-state at its done value while its activity is still the state ends the activity.
    template <typename T>
    T EndWhenDone(T subState, T done, eLoadCellState activity)
    {
        if (subState == done && state == activity)
            SetLoadCellState(LOADCELL_UPDATE);
        return subState;
    }
    // A success or failure is reported once; the copy then reads the done value.
    template <typename T>
    static T ReportOnce(T& remote, T success, T failure, T done)
    {
        const T result = remote;
        if (result == success || result == failure)
            remote = done;
        return result;
    }

    bool Begin(eLoadCellState activity, bool tareSet = true);
    void ConfigureLinearity(cLinearity& table);
    // unreadable: a value was not read because the store did not open.
    bool LoadTable(cLinearity& table, ePowerOn trueKey, ePowerOn slopeKey, ePowerOn interceptKey, bool& unreadable);
    bool StoreTable(const cLinearity& table, ePowerOn trueKey, ePowerOn slopeKey, ePowerOn interceptKey);
    std::string MassText(const Mass& value, MassUnits unit, unsigned width, unsigned decimals);
    // False when the store could not be read; the count is then 0 and nothing is written.
    bool RestoreCount(ePowerOn key, unsigned& count);
    bool RestoreCounts();

    // The span text of the last call, kept for the sub-states that have none of their own.
    std::string spanText;

    // The overrange check's memory: armed again whenever initialisation or offline is seen.
    bool firstTimeCheckingStable = true;
    bool waitingOverrangeTimer = false;
    int previousStableState = STABILITY_DYNAMIC;
    cMicroSecondTimer overrangeTimer;
    // Both counts came from the store: only then is a new count written over the stored one.
    bool countsRead = false;

    // A reading request is not answered yet; the reading's age since the last answer (or the
    // first request after a pause in the polling).
    bool readingAwaited = false;
    cMicroSecondTimer readingAgeTimer;
    double readingPeriodUs = 50000.0;
    // The stale reading has been reported; until the next answered reading.
    bool staleReported = false;
};
