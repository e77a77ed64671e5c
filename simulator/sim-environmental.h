#pragma once
// The simulated environmental monitoring module: the part of the sensor board (address '1')
// that measures humidity, ambient temperature, ambient pressure and the head temperature, and
// keeps the calibration data of those four sensors.
//
// Its commands (module protocol; <S> is a sensor's prefix: "RTD" head temperature probe, "BA"
// ambient pressure, "TA" ambient temperature, "RH" humidity):
//   "MSID?", "ID?"        -> the module's and the board's identity, "maker,model,serial,version"
//   "ENV?"                -> "<humidity>,<ambient temperature>,<ambient pressure>,<head
//                            temperature>,<status>,<motor counts>" (pressure in bar, temperatures
//                            in °C), each after the module's zero and span
//   "<S>ZI", "<S>SI", "<S>ZC", "<S>SC" <value>, and the same with "?": factory zero and span,
//                            user zero and span
//   "<S>SN", "<S>DC", "<S>DKD" <text>, and with "?": serial number, date of calibration
//                            (six digits "MMDDYY"), certificate
//   "TR-", "TR+" <value>, and with "?": the range of the head temperature probe
//   "ACC", "DC", "CI", "DKD", "SN", "SPD" <value>, and with "?"; "OC?": the module's own data
//   "C?"                  -> the 24 coefficients, each 8 hexadecimal digits of a little-endian
//                            single-precision number and ',', then CR LF, without address
//   "LMXC", "LMX" <n>, and with "?": the size of the user and the factory linearity table
//   "LCC", "LCM" <i> <value>: one entry (0..30) of the user and the factory table; "LCC?" and
//                            "LCM?" answer "LCC <i> <value>,..." (31 fields, CR LF, no address)
//   ":{"                  -> two ready characters (the module enters its data mode)
//   "MSSAVE"              -> commits what was written to the module's memory
// Commands are acknowledged with the ready character; values that do not parse change nothing.
// Its own fault switches are those of the pressure modules (sSimSensorFaults): "ENV?" answered
// with a text that holds no readings, ":{" acknowledged once, a query unanswered, a command
// neither carried out nor acknowledged.
// Written values are answered at once; only "MSSAVE" makes them the committed ones.
#include "simulator/sim-module.h"
#include "simulator/sim-pressure-module.h"

#include <array>
#include <string>

// The four sensors of the module, in the order of their prefixes.
enum eSimEnvSensor
{
    SIM_ENV_HEAD_TEMP = 0, // "RTD"
    SIM_ENV_PRESSURE = 1,  // "BA"
    SIM_ENV_TEMP = 2,      // "TA"
    SIM_ENV_HUMIDITY = 3,  // "RH"
    SIM_ENV_SENSOR_COUNT = 4
};

// The calibration data of one sensor.
struct sSimEnvCalibration
{
    double factoryZero = 0.0;
    double factorySpan = 1.0;
    double userZero = 0.0;
    double userSpan = 1.0;
    std::string serialNumber = "0000000";
    std::string dateOfCal = "030917";
    std::string certificate = "no*cert";
};

// What the module keeps in its memory (written values, and the committed copy).
struct sSimEnvMemory
{
    std::array<sSimEnvCalibration, SIM_ENV_SENSOR_COUNT> sensor;
    double headTempRangeMin = 0.0;   // °C
    double headTempRangeMax = 50.0;  // °C
    std::string accuracy = "0.050%";
    std::string dateOfCal = "030917";
    unsigned calibrationInterval = 365;
    std::string certificate = "no*cert";
    std::string serialNumber = "0000000";
    unsigned speed = 0;
    unsigned optionCode = 0;
    unsigned userTableSize = 9;
    unsigned factoryTableSize = 9;
    // Linearity tables: 0..10 true values, 11..20 slopes, 21..30 intercepts.
    std::array<double, 31> userTable{};
    std::array<double, 31> factoryTable{};
    // The coefficient groups as sent (8 hexadecimal digits each).
    std::array<std::string, 24> coefficients;

    sSimEnvMemory();
};

// The raw values the sensors measure, before the module's zero and span.
struct sSimEnvReadings
{
    double humidity = 45.0;       // percent
    double ambientTemp = 22.5;    // °C
    double ambientPressure = 0.98; // bar
    double headTemp = 21.9;       // °C
    unsigned status = 64;
    unsigned motorCounts = 0;
};

class cSimEnvironmental : public cSimModule
{
public:
    explicit cSimEnvironmental(char address = '1');

    // Back to the module as delivered: memory, readings, identities, every switch off, the
    // record cleared.
    void Reset();

    // The "MSID?" and "ID?" answers.
    void SetModuleIdentity(const std::string& id);
    void SetBoardIdentity(const std::string& id);

    void SetReadings(const sSimEnvReadings& r);
    sSimEnvReadings GetReadings() const;

    // Sets both the written and the committed memory.
    void SetMemory(const sSimEnvMemory& m);
    sSimEnvMemory Written() const;
    sSimEnvMemory Committed() const;
    unsigned CountCommits() const;

    // Numbers answered with a decimal comma ("1,0002000") instead of a point.
    void SetDecimalComma(bool on);

    void SetSensorFaults(const sSimSensorFaults& f);
    // No head temperature probe plugged in: its commands and queries ("RTD...") go unanswered.
    void SetHeadProbePresent(bool present);

    // Whether a command is one of this module's (a board that holds it answers the rest).
    static bool Knows(const std::string& command);

    // The coefficient group of a number: 8 hexadecimal digits, least significant byte first.
    static std::string CoefficientGroup(float value);

protected:
    std::string Answer(const std::string& command) override;

private:
    std::string Query(const std::string& command);
    bool Command(const std::string& keyword, const std::string& value);
    std::string Number(double value) const;
    std::string EnvText() const;
    std::string TableText(const char* keyword, const std::array<double, 31>& table) const;
    std::string CoefficientText() const;
    std::string Line(const std::string& text) const;

    std::string moduleIdentity = "TOVRAK,EMM,1000123,V1.08";
    std::string boardIdentity = "TOVRAK,SENSOR BOARD,2000456,V2.01";
    sSimEnvReadings readings;
    bool headProbePresent = true;
    sSimEnvMemory written;
    sSimEnvMemory committed;
    unsigned commits = 0;
    bool decimalComma = false;
    sSimSensorFaults sensorFaults;
};
