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
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/unit-enums.h"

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
    cStringCvt cvt;
    int hardwareVersion = 0;
    cError error;
    unsigned refusedEnvAnswers = 0;
    // A vacuum reading the board stopped waiting for: its answer will not come.
    bool vacuumAbandoned = false;
};
