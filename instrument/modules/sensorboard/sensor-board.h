#pragma once
// The sensor board in the instrument's base: a module on the module protocol (address '1') on
// USB serial port 18, which it shares with the environmental monitoring module (also '1') and
// the vacuum sensor of an absolute base ('*'); the board owns both, and all three use the one
// protocol object of the port. Every board exchange goes through getProtocol(), which first lets
// a vacuum reading in progress finish and aims the object at the board.
//
// The board identifies itself, chooses the weighing module type from its identity, polls the
// environment ("ENV?", asynchronously, at most every 100 ms) and hands the readings to the
// monitor's sensors, decodes the status byte, takes one vacuum reading between two polls when
// the base is absolute, runs the piston motor and switches the weighing module's power.
//
// Everything runs on the event-loop thread; Update() is stepped every 15 ms and returns at once
// but for the exchanges it cannot avoid. While the port is locked (a firmware upgrade of the
// board, a tunnel) nothing goes through it: the cycle does nothing and no module is taken for
// absent.
#include "instrument/communications/comm.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/env-answer.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/motor-types.h"
#include "instrument/utility/error.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/silence-watch.h"
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/unit-enums.h"

#include <deque>
#include <string>

class cProtocolTovrak;

class cSensorBoard
{
public:
    // The board's commands.
    static constexpr const char QRY_BOARD_ID[] = "ID?";
    static constexpr const char QRY_HW[] = "HW?";
    static constexpr const char CMD_HW[] = "HW"; // sent with " 247"
    static constexpr const char CMD_SAVE[] = "SAVE";
    static constexpr const char QRY_ENV_STRING[] = "ENV?";
    static constexpr const char QRY_STATE[] = "STAT?";
    static constexpr const char CMD_MOTOR_CW[] = "MOT 1";
    static constexpr const char CMD_MOTOR_CCW[] = "MOT 2";
    static constexpr const char CMD_MOTOR_OFF[] = "MOT 0";
    static constexpr const char CMD_MOTOR_LIM[] = "DAC";
    static constexpr const char CMD_MOTOR_SPEED[] = "MSP";
    static constexpr const char CMD_MET_PWR_ON[] = "MET 1";
    static constexpr const char CMD_MET_PWR_OFF[] = "MET 0";
    static constexpr const char CMD_SART_PWR_ON[] = "SV1 01";
    static constexpr const char CMD_SART_PWR_OFF[] = "SV1 00";
    static constexpr const char CMD_LV_HEAD[] = "LV 1";
    static constexpr const char CMD_LV_ATM[] = "LV 2";
    static constexpr const char CMD_SV3_DEFAULT[] = "SV3 1";
    static constexpr const char CMD_SV3_ALTERN[] = "SV3 2";
    static constexpr const char CMD_SV4_DEFAULT[] = "SV4 1";
    static constexpr const char CMD_SV4_ALTERN[] = "SV4 2";
    static constexpr const char QRY_LIVE_HDF[] = "HD1?";
    static constexpr const char QRY_BACKUP_HDF[] = "HD2?";
    static constexpr const char CMD_LIVE_HDF[] = "#$HD1 ";
    static constexpr const char CMD_BACKUP_HDF[] = "#$HD2 ";

    // What the update cycle does. The main window reads it, so the numbers are fixed.
    enum eSensorBoardState : int
    {
        SENSOR_BOARD_START = 0,
        SENSOR_BOARD_ENV = 1,
        SENSOR_BOARD_VACUUM = 2,
        SENSOR_BOARD_READ_SH = 3,
        SENSOR_BOARD_WRITE_SH = 4
    };

    // Status byte bits.
    static constexpr unsigned STATUS_LEFT_VALVE = 0x04;
    static constexpr unsigned STATUS_RIGHT_VALVE = 0x08;
    static constexpr unsigned STATUS_MOTOR_ON = 0x10;
    static constexpr unsigned STATUS_MOTOR_FAULT = 0x20;
    static constexpr unsigned STATUS_NO_SMART_HEAD = 0x40;
    static constexpr unsigned STATUS_HARDWARE_FLAG = 0x80;

    // The poll period of "ENV?".
    static constexpr double ENV_PERIOD_US = 100000;
    // How long an exchange of the board waits at most for a vacuum reading in progress.
    static constexpr double VACUUM_WAIT_LIMIT_US = 500000;
    // The firmware from which "ENV?" carries the motor current.
    static constexpr double MOTOR_COUNTS_FIRMWARE = 1.09;

    // Builds the monitor and the vacuum sensor on the port, aims the protocol at the board and
    // identifies it (see initialize).
    explicit cSensorBoard(eCommPort port = COMM_USB_1);
    // Switches the motor and the weighing module's power off.
    ~cSensorBoard();
    cSensorBoard(const cSensorBoard&) = delete;
    cSensorBoard& operator=(const cSensorBoard&) = delete;

    // ---- Start-up and identity --------------------------------------------------------------
    // Identifies the board, chooses the load cell, looks for the vacuum sensor and fixes the
    // hardware setting of old firmware. True once the monitor has been initialised too; false
    // when the identity query went unanswered.
    int initialize();
    // Initialises the environmental monitor; on success the board counts as initialised.
    int InitializeEMM();
    bool isInitialized() const { return initialized; }
    // Its environmental poll unanswered for three polls: its readings are not the environment's.
    bool IsSilent() const { return envSilence.IsSilent(); }
    char getAddress() const { return address; }
    std::string getID() const { return id; }
    std::string getManufacturer() const { return manufacturer; }
    std::string getModel() const { return model; }
    std::string getSerialNumber() const { return serialNumber; }
    std::string getVersion() const { return version; }
    // The firmware version as a number; 0 when there is none.
    double getVersionDouble() const;
    // 0 until identified, then 1 or 2.
    int getHardwareVersion() const { return hardwareVersion; }
    cEnvironmentalMonitor* getEMM() { return &emm; }
    cVacuumSensor* getVacuumSensor() { return &vacuumSensor; }
    bool hasAbsoluteBase() const { return vacuumSensor.isInitialized(); }

    // ---- Update cycle ------------------------------------------------------------------------
    // One step of the board, then one of the motor. True when a good environmental answer was
    // taken or a vacuum reading finished.
    int Update();
    // Update() again and again until the time has passed, sleeping between the steps.
    int Update(unsigned long microseconds);
    void SetSensorBoardState(eSensorBoardState state);
    // Whether the board state changed since last asked; asking clears it.
    bool getStateChanged();
    // True (and logged) while a head-memory transfer runs.
    int isSmartHeadBusy();
    // The environmental step; advance moves the board state on after an answer was taken.
    int UpdateEnvironmentalReadings(bool advance);
    int UpdateVacuumSensor();
    // Sleeps the given time.
    void DelayInMicroSeconds(unsigned long microseconds);
    int UpdateStability() { return true; }
    // Environmental answers refused because a field was not a number.
    unsigned getRefusedEnvAnswers() const { return refusedEnvAnswers; }

    // ---- Protocol -----------------------------------------------------------------------------
    cProtocolTovrak* getProtocol();
    void SendQuery(const char* query);
    std::string ReadResponse();
    void ClearExistingResponse();
    // "STAT?" as a number; the kept status is not changed.
    unsigned getStatus();

    // ---- Status -------------------------------------------------------------------------------
    void parseStatusByte(unsigned raw);
    unsigned injectStatus(unsigned raw) const;
    // Forces one status bit (0..7) to a value; a bit above 7 is refused and the old bit and
    // value kept (the switch is taken all the same).
    bool setInjectionState(bool enabled, unsigned bit, bool value);
    bool getSmartHeadConnected() const { return smartHeadConnected; }
    bool getSmartHeadConnectedChanged();

    // ---- Pressure type and calibration ----------------------------------------------------------
    // On an absolute base a change between gauge and absolute-like types decides from the
    // pressure types of the last zero and span whether they must be redone.
    void setPressureType(PType type);
    PType getPressureType() const { return pressureType; }
    int saveCalData();

    // ---- Motor (sensor-board-motor.cpp) -------------------------------------------------------
    int setMotorOn(bool on);
    // The motor-on bit of the last status byte: what the board reports, not the command.
    int getMotorOn() const { return (status & STATUS_MOTOR_ON) != 0; }
    // A negative delay changes the state at once, else after that many milliseconds.
    void setMotorState(Ui::eMotorState state, double delayMs);
    // The state before a delay while the delay runs.
    Ui::eMotorState getMotorState() const;
    static const char* getMotorStateString(Ui::eMotorState state);
    bool getMotorStateChange();
    int getMotorFault();
    void ClearMotorFault() { motorFault = false; }
    void ResetMotorState();
    int UpdateMotorSync();
    void setMotorDirection(bool clockwise);
    bool getMotorDirection() const { return motorDirection; }
    const char* getMotorDirectionString() const { return motorDirection ? "CW" : "CCW"; }
    // mA, at most 500.
    int setMotorLimit(unsigned limit);
    unsigned getMotorLimit() const { return static_cast<unsigned>(motorLimit); }
    // Percent, at most 100.
    int setMotorSpeed(unsigned speed);
    int getMotorSpeed() const { return motorSpeed; }
    int setMotorType(Ui::eMotorType type);
    // The current head's motor type.
    Ui::eMotorType getMotorType() const;
    // The limit and speed of the current head's motor type.
    int LoadDefault();
    void setCurrentAmps(const unsigned& counts);
    std::string getCurrentCounts();
    std::string getCurrentAmps();
    std::string getCurrentAmpsPeak();
    void motorCurrentPeakReset() { currentAmpsPeak = currentAmps; }
    void calculateMotorAveCurrent();
    bool isMotorPluggedIn() const;
    // The weighing module's power, by the active load cell's type.
    int setLoadCellOn(bool on);

    // Public: read by the main window and the head manager.
    eSensorBoardState sensorBoardState = SENSOR_BOARD_START;

private:
    // The motor state machine, stepped after the board step.
    void UpdateMotor();
    // Spin-up and spin-down end after their time by what the board reports.
    void EndSpin();
    void ChangeState(eSensorBoardState state);
    void TakeEnvAnswer(const sEnvAnswer& answer);
    bool PortLocked() const;
    // Sleeps up to the time, waking early when the port has input.
    void Pause(int64_t microseconds);

    unsigned injectionBit = 0;
    bool injectionValue = false;
    bool injectionEnabled = false;
    cProtocolTovrak* protocol;
    cEnvironmentalMonitor emm;
    cVacuumSensor vacuumSensor;
    std::string id;
    std::string model;
    std::string manufacturer;
    std::string serialNumber;
    std::string version;
    bool emmInitialized = false;
    bool smartHeadConnected = false;
    bool smartHeadConnectedChanged = false;
    bool stateChanged = false;
    unsigned status = 0;
    double currentAmps = 0.0;
    double currentAmpsPeak = 0.0;
    unsigned currentCounts = 0;
    bool motorOn = false;
    bool motorFault = false;
    bool motorDirection = true;
    bool initialized = false;
    Ui::eMotorState motorState = Ui::MOTOR_OFF;
    Ui::eMotorState nextMotorState = Ui::MOTOR_OFF;
    Ui::eMotorState previousMotorState = Ui::MOTOR_OFF;
    bool motorStateChange = false;
    char address = '1';
    int motorSpeed = 0;
    double motorLimit = 0.0;
    double motorOffCounts = 0.0;
    bool motorOffMeasured = false; // motorOffCounts holds a measured current, not its start value
    double motorOnBaseline = 0.0;
    double motorDelay = 0.0;
    bool motorFaultArmed = false;
    PType pressureType = GAUGE;
    cMicroSecondTimer motorTimer;
    cMicroSecondTimer delayTimer;
    cMicroSecondTimer motorDelayTimer;
    // The board's one poll timer (there is one board).
    cMicroSecondTimer envUpdateTimer;
    bool envTimerStarted = false;
    cSilenceWatch envSilence;
    cStringCvt cvt;
    int hardwareVersion = 0;
    cError error;
    unsigned refusedEnvAnswers = 0;
    // A vacuum reading the board stopped waiting for: its answer will not come.
    bool vacuumAbandoned = false;

    // ==== Lubrication valves (sensor-board-lubrication.cpp) ======================================
public:
    // The route, decoded from status bits 2 (left valve) and 3 (right valve).
    enum eLubricationState : int
    {
        LUBRICATION_ATMOSPHERE = 0, // right only ("LV 2")
        LUBRICATION_HEAD = 1,       // left only ("LV 1")
        LUBRICATION_BOTH = 2,
        LUBRICATION_NONE = 3
    };
    // The automatic routing tries a route that the valves do not reach this often at most,
    // at least this far apart and within this time of the first failed try; then it reports a
    // valve fault once and waits for the status to change.
    static constexpr unsigned LUBRICATION_MAX_TRIES = 3;
    static constexpr double LUBRICATION_RETRY_SPACING_US = 2000000;
    static constexpr double LUBRICATION_RETRY_WINDOW_US = 30000000;

    // Routes by the applied pressure and the vacuum reference; false (route to the head) when
    // the instrument is not set up for absolute pressure.
    int UpdateLubrication(Pressure applied);
    void lubricationAtmosphere();
    void lubricationHead();
    // From the head route to atmosphere, from any other to the head.
    void toggleLubrication();
    // 0 and 1 route, 2 and 3 do nothing; false for any other value.
    int setLubricationState(eLubricationState state);
    eLubricationState getLubricationState() const { return lubricationState; }
    // Remembers the present route (the head route for 2 and 3).
    void setSavedLubricationState();
    eLubricationState getSavedLubricationState();
    // Toggle one valve by hand.
    void lubricationLeftValve();
    void lubricationRightValve();
    void UpdateLubricationStatus(unsigned statusByte);
    // The automatic routing gave up on a route the valves do not reach.
    bool getLubricationFault() const { return lubricationFault; }

private:
    // Sends a route command and takes the valves' status after their second acknowledgement;
    // false when nothing was sent.
    bool SendLubrication(eLubricationState target);
    bool SendValveCommand(const char* command);
    // The route of the automatic routing, with its limit on tries.
    void RouteLubrication(eLubricationState target);

    eLubricationState lubricationState = LUBRICATION_HEAD;
    eLubricationState savedLubricationState = LUBRICATION_HEAD;
    std::string lastLubricationStatus = "NONE";
    std::string lastLubricationUpdate = "NONE";
    unsigned lubricationTries = 0;
    cMicroSecondTimer lubricationFirstFailure;
    cMicroSecondTimer lubricationLastTry;
    bool lubricationFault = false;
    eLubricationState lubricationFaultState = LUBRICATION_HEAD;

    // ==== Head memory (sensor-board-head-memory.cpp) =============================================
public:
    // One head data file held by the board.
    struct HeadDataFile
    {
        std::string text;               // as last read, or as handed to a resumed write
        std::deque<std::string> lines;  // to be written, the first with the area prefix
        bool valid = false;             // passed the MD5 check, or handed to a resumed write
        bool waiting = false;           // read and valid, not yet taken
    };
    enum eHeadDataFile : int
    {
        HDF_LIVE = 0,       // area HD1
        HDF_BACKUP = 1,     // area HD2
        HDF_READ_BUFFER = 2 // a read-back for verification
    };
    // The steps of the two transfers. The main window reads them, so the numbers are fixed.
    enum eReadSmartHeadState : int
    {
        READ_SH_INIT = 0,
        READ_SH_STOP_MOTOR = 1,     // not entered
        READ_SH_WAIT_SPIN_DOWN = 2, // not entered
        READ_SH_WAIT_MOTOR_OFF = 3, // not entered
        READ_SH_BEGIN = 4,
        READ_SH_QUERY_LIVE = 5,
        READ_SH_QUERY_BACKUP = 6,
        READ_SH_QUERY_VERIFY = 7,
        READ_SH_RECEIVE = 8,
        READ_SH_PARSE = 9,
        READ_SH_CATCH_UP = 10,
        READ_SH_TIMEOUT = 11,
        READ_SH_CLEANUP = 12,
        READ_SH_CHECK_MD5 = 13,
        READ_SH_COMPLETE = 14,
        READ_SH_IDLE = 15
    };
    enum eWriteSmartHeadState : int
    {
        WRITE_SH_INIT = 0,
        WRITE_SH_WAIT_READY = 1,
        WRITE_SH_SEND_LINES = 2,
        WRITE_SH_TERMINATE = 3,
        WRITE_SH_ERROR = 4,
        WRITE_SH_CLEANUP = 5,
        WRITE_SH_COMPLETE = 6,
        WRITE_SH_IDLE = 7
    };
    // A file is written only when it has more lines than this.
    static constexpr size_t MIN_HEAD_FILE_LINES = 200;
    // The read's answer must be complete within this; the progress fills over the shorter one.
    static constexpr double READ_SH_LIMIT_US = 45000000;
    static constexpr double READ_SH_PROGRESS_US = 30000000;
    // How long the read waits for the port to be free for its query.
    static constexpr double READ_SH_QUERY_WAIT_US = 5000000;
    static constexpr double READ_SH_CATCH_UP_STEP_US = 25000;
    // The ready wait of each line of a write, and the pause before the first line.
    static constexpr long WRITE_SH_LINE_READY_US = 200000;
    static constexpr unsigned long WRITE_SH_START_PAUSE_US = 1000000;

    int readFromLiveSmartHead();
    int readFromBackupSmartHead();
    int readLiveForVerification();
    int readBackupForVerification();
    int readFromSmartHead();
    // Reads the live file and waits for it: true when it was read and is valid.
    int blockingReadFromLiveSmartHead();
    int writeToLiveSmartHead(const std::string& text);
    int writeToBackupSmartHead(const std::string& text);
    int writeToSmartHead();
    int resumeUnfinishedWriteToSmartHead(const std::string& text);
    int transferBackupToLive();
    // A copy of the file's text; its waiting flag is cleared.
    std::string getSmartHeadFile(eHeadDataFile file);
    bool hasValidSmartHeadData(eHeadDataFile file) const;
    bool hasValidSmartHeadDataWaiting(eHeadDataFile file) const;
    // Of the file the running or last transfer uses.
    bool hasValidSmartHeadData() const;
    bool isVerifyingData() const { return verifyingData; }
    bool getFailedWriteToSH() const { return failedWriteToSH; }
    unsigned getTransferPercent() const { return transferPercent; }
    int parseHeadDataFile(const std::string& text);
    // Splits the text at LF into the file's lines, the first prefixed with the live or backup
    // area's mark; true when there are more than MIN_HEAD_FILE_LINES of them.
    static int parseHeadDataFileStructure(bool isLive, HeadDataFile& file, const std::string& text);
    void SetSmartHeadState(eReadSmartHeadState state);
    void SetSmartHeadState(eWriteSmartHeadState state);
    // One step of each transfer; true when it completes in this step.
    int UpdateReadSmartHead();
    int UpdateWriteSmartHead();

    // Public: read by the main window and the head manager.
    eReadSmartHeadState readSmartHeadState = READ_SH_INIT;
    eWriteSmartHeadState writeSmartHeadState = WRITE_SH_IDLE;

private:
    HeadDataFile* FileOf(eHeadDataFile file);
    const HeadDataFile* FileOf(eHeadDataFile file) const;
    // A transfer holds the port: the other modules' exchanges are refused at once meanwhile.
    bool HoldPort();
    void ReleasePort();
    // A read that is given up ends here, so that nothing of it is published later.
    void CancelSmartHeadRead();
    // Ends a running transfer at once and gives the port back (the board going away).
    void StopSmartHeadTransfer();
    // The head lost: its files are no longer valid nor waiting.
    void ForgetSmartHeadFiles();

    HeadDataFile liveHDF;
    HeadDataFile backupHDF;
    HeadDataFile readBufferHDF;
    HeadDataFile* activeHDF = nullptr;
    HeadDataFile* readHDF = nullptr;
    bool failedWriteToSH = false;
    bool verifyingData = false;
    std::string receiveBuffer;
    unsigned transferPercent = 0;
    cMicroSecondTimer transferTimer;
    cMicroSecondTimer catchupTimer;
    long prevRcvTimeout = 0;
    long prevRdyTimeout = 0;
    bool gotResponse = false;
    bool readPortPrepared = false;  // the read changed the response time-out
    bool writePortPrepared = false; // the write changed the ready time-out
    std::string line;               // the line being sent
    size_t lineCount = 0;
    bool linesSent = false;
};
