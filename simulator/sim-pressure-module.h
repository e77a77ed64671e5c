#pragma once
// A simulated pressure sensor module (the barometer and the vacuum sensor speak the same
// command set). It keeps a state that tests set and read:
// - the reading answered to "?" ("<address> <reading>" CR LF), the unit ("U?"), the pressure
//   type ("T?"), the identity ("ID?") and every other value its queries answer;
// - values written by a command ("ZC 1.0000000e-03") go to the working state, which the queries
//   answer; "SAVE" commits the working state, so tests see what was written and what was
//   committed apart;
// - the 24 coefficients answered to "C?" whole, without address: 24 groups of eight hexadecimal
//   digits (the bytes of a single-precision number, least significant first) each followed by
//   ",", then CR LF;
// - the user and factory linearity tables ("LCC <i> <v>", "LCM <i> <v>"; answered to "LCC?",
//   "LCM?" as 31 fields "LCC <i> <v>" joined by commas, whole, without address) and their
//   sizes ("LMXC", "LMX").
// ":{" is acknowledged with two ready characters. Besides sSimFaults it has switches of its own
// (sSimSensorFaults).
#include "simulator/sim-module.h"

#include <array>
#include <map>
#include <string>

struct sSimSensorFaults
{
    bool nonMatchingReading = false; // "?" answers a value without a decimal point
    bool noSecondReady = false;      // ":{" gets one ready only
    std::string unansweredQuery;     // this query (e.g. "SPD?") gets no answer
    std::string unacknowledgedCommand; // this command keyword (e.g. "SAVE") is neither carried out nor acknowledged
};

class cSimPressureModule : public cSimModule
{
public:
    static constexpr unsigned COEFFICIENTS = 24;
    static constexpr unsigned TABLE_FIELDS = 31;

    explicit cSimPressureModule(char address);

    // Back to the module's state as delivered, every switch off and the record cleared.
    void Reset();

    void SetSensorFaults(const sSimSensorFaults& f);

    // The reading text answered to "?" (in the module's unit, e.g. "1013.2500").
    void SetReading(const std::string& text);
    // A value, working and committed: "ID", "U", "T", "R+", "R-", "ZC", "SC", "ZI", "SI", "DC",
    // "CI", "DKD", "ACC", "SPD", "OC", "ZDC", "SDC", "BDC", "EDD", "GP", "GT", "DP", "DT", "OP",
    // "LMXC", "LMX", "SN", "MSID" ...; removing one leaves its query unanswered.
    void SetValue(const std::string& keyword, const std::string& value);
    void RemoveValue(const std::string& keyword);
    // The working value (after the commands) and the committed one (at the last "SAVE");
    // "" when there is none.
    std::string GetValue(const std::string& keyword) const;
    std::string GetCommitted(const std::string& keyword) const;
    unsigned CountSaves() const;

    void SetCoefficient(unsigned index, float value);
    // Replaces the answer to "C?" by these bytes (a cut or garbled block).
    void SetCoefficientBlock(const std::string& bytes);
    // A table entry, working and committed; table 0 user ("LCC"), 1 factory ("LCM").
    void SetTableEntry(int table, unsigned index, double value);
    double GetTableEntry(int table, unsigned index) const;
    double GetCommittedTableEntry(int table, unsigned index) const;
    // Replaces the answer to "LCC?" or "LCM?" by these bytes.
    void SetTableBlock(int table, const std::string& bytes);

protected:
    std::string Answer(const std::string& command) override;
    // The values of a module as delivered; called with the lock held.
    virtual void Defaults(std::map<std::string, std::string>& values, std::string& reading) const = 0;

private:
    using Table = std::array<double, TABLE_FIELDS>;

    std::string AnswerQuery(const std::string& command);
    std::string AnswerCommand(const std::string& command);
    std::string CoefficientBlock() const;
    std::string TableBlock(int table) const;

    sSimSensorFaults sensorFaults;
    std::string readingText = "0.0000";
    std::map<std::string, std::string> working;
    std::map<std::string, std::string> committed;
    unsigned saves = 0;
    std::array<float, COEFFICIENTS> coefficients{};
    std::string coefficientBlock; // replaces the block when set
    Table tables[2]{};
    Table committedTables[2]{};
    std::string tableBlocks[2];
};

// The internal barometer: at the global address on its own port, in mbar.
class cSimBarometer : public cSimPressureModule
{
public:
    cSimBarometer();

protected:
    void Defaults(std::map<std::string, std::string>& values, std::string& reading) const override;
};

// The vacuum sensor of the absolute base: at the global address on the sensor board's port,
// in mTorr. Without an absolute base there is no vacuum sensor: it then answers nothing.
class cSimVacuumSensor : public cSimPressureModule
{
public:
    cSimVacuumSensor();
    void SetAbsoluteBase(bool on);

protected:
    std::string Answer(const std::string& command) override;
    void Defaults(std::map<std::string, std::string>& values, std::string& reading) const override;

private:
    bool absoluteBase = true;
};
