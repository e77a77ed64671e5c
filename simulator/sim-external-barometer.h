#pragma once
// A simulated external barometer, a peer on a cSimSerialDevice at 57600 baud, in one of its
// three dialects: the quartz transducer (commands behind "*0100", answers behind "*0001" and
// the command's echo), the maker's barometer ("*IDN?", "CMDSET?", "UNITS?", "?") and the same
// barometer with its SCPI command set ("CMDSET?" answers "SCPI"; "UNIT?", "MEAS:PRES?"). A
// command ends with CR (an LF after it is ignored); every answer ends with CR LF. It parses and
// prints with code of its own.
#include "simulator/sim-serial-device.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

enum class eSimBaroDialect
{
    QUARTZ,
    TOVRAK,
    SCPI
};

struct sSimBaroState
{
    eSimBaroDialect dialect = eSimBaroDialect::TOVRAK;
    // The reading as the barometer prints it, in its own unit.
    double value = 1013.25;
    // The unit name of the maker's dialects ("MBAR", "BAR", "PSI"...), or any text.
    std::string unitName = "MBAR";
    // The quartz transducer's unit code (0 user, 1 psi, 2 mbar, 3 bar, ...).
    unsigned unitCode = 2;
    std::string serialNumber = "120345";
    std::string model = "XB-2000";
    std::string version = "1.04";
    std::string fullScale = "1300.000";
};

// Every switch acts on all answers until reset.
struct sSimBaroFaults
{
    bool silent = false;         // no answer at all
    bool nonNumeric = false;     // the reading answer holds a word in place of the number
    bool noLineFeed = false;     // answers end with CR alone
    int64_t replyDelayUs = 0;    // answers leave this much later (over 2 s: too late)
    bool lowerCaseName = false;  // "*IDN?" answered with the maker's name in lower case
};

class cSimExternalBarometer : public cSimSerialPeer
{
public:
    void SetState(const sSimBaroState& s);
    sSimBaroState GetState() const;
    void SetFaults(const sSimBaroFaults& f);
    void SetValue(double value);

    // The command lines heard (CR and LF left off), oldest first.
    std::vector<std::string> GetCommands() const;
    void ClearCommands();
    // When the reading queries arrived.
    std::vector<std::chrono::steady_clock::time_point> GetReadingTimes() const;

    std::vector<sSimChunk> Receive(const std::string& bytes, const sSimLine& line) override;

private:
    // The answer to one command line; "" for none.
    std::string Answer(const std::string& command);
    std::string Reading() const;
    std::string Number(double v) const;

    mutable std::mutex mutex;
    sSimBaroState state;
    sSimBaroFaults faults;
    std::string gathering;
    std::vector<std::string> commands;
    std::vector<std::chrono::steady_clock::time_point> readingTimes;
};
