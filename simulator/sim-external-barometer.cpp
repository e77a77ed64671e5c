/*
 * Plays the instrument's serial peer: it gathers received bytes into command lines, logs each
 * completed line and builds the reply in the dialect chosen in the state. Receive does this work
 * and calls Answer, which uses Reading and Number for the measured value. One mutex guards the
 * state, the faults, the partial command and both logs, so another thread can change or read them
 * while traffic runs. The private helpers run with that mutex already held and must not lock it
 * again.
 */
#include "simulator/sim-external-barometer.h"

#include <cctype>
#include <cstdio>

namespace
{
constexpr unsigned LINE_BAUD = 57600;
constexpr const char* QUARTZ_PREFIX = "*0100";
constexpr const char* QUARTZ_ANSWER = "*0001";
// A command longer than this is noise.
constexpr size_t LONGEST_COMMAND = 64;

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

void cSimExternalBarometer::SetState(const sSimBaroState& s)
{
    std::lock_guard<std::mutex> lock(mutex);
    state = s;
}

sSimBaroState cSimExternalBarometer::GetState() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return state;
}

void cSimExternalBarometer::SetFaults(const sSimBaroFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults = f;
}

void cSimExternalBarometer::SetValue(double value)
{
    std::lock_guard<std::mutex> lock(mutex);
    state.value = value;
}

std::vector<std::string> cSimExternalBarometer::GetCommands() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return commands;
}

// Both logs go together; a partly received command stays in gathering and is logged once its CR
// arrives.
void cSimExternalBarometer::ClearCommands()
{
    std::lock_guard<std::mutex> lock(mutex);
    commands.clear();
    readingTimes.clear();
}

std::vector<std::chrono::steady_clock::time_point> cSimExternalBarometer::GetReadingTimes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return readingTimes;
}

std::vector<sSimChunk> cSimExternalBarometer::Receive(const std::string& bytes, const sSimLine& line)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<sSimChunk> out;
    // At another speed the barometer hears only noise.
    if (line.baud != LINE_BAUD)
    {
        // The partial command is dropped too, so bytes from before and after a speed change never
        // join into one command.
        gathering.clear();
        return out;
    }
    for (char c : bytes)
    {
        if (c == '\n')
            continue;
        if (c != '\r')
        {
            // Further characters are dropped, not the command: 70 characters before the CR are
            // logged and answered as the first 64.
            if (gathering.size() < LONGEST_COMMAND)
                gathering += c;
            continue;
        }
        const std::string command = gathering;
        gathering.clear();
        // Logged before the answer is built, so unknown, empty and unanswered commands show up as
        // well.
        commands.push_back(command);
        std::string answer = Answer(command);
        if (answer.empty() || faults.silent)
            continue;
        answer += faults.noLineFeed ? "\r" : "\r\n";
        // Only the first chunk of this call carries the delay; later ones get 0.
        out.push_back({answer, out.empty() ? faults.replyDelayUs : 0});
    }
    return out;
}

std::string cSimExternalBarometer::Number(double v) const
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

std::string cSimExternalBarometer::Reading() const
{
    return faults.nonNumeric ? std::string("ERROR") : Number(state.value);
}

std::string cSimExternalBarometer::Answer(const std::string& command)
{
    if (state.dialect == eSimBaroDialect::QUARTZ)
    {
        const std::string prefix = QUARTZ_PREFIX;
        // Lines not addressed with the prefix are for another transducer.
        if (command.compare(0, prefix.size(), prefix) != 0)
            return "";
        const std::string c = command.substr(prefix.size());
        // With the default serial number, "*0100SN" is answered "*0001SN=120345".
        const std::string echo = std::string(QUARTZ_ANSWER) + c + "=";
        if (c == "P3")
        {
            // The time is noted even when faults.silent suppresses the reply afterwards. The
            // reading follows the answer prefix without the echo: "*0001" and then "1013.2500".
            readingTimes.push_back(std::chrono::steady_clock::now());
            return QUARTZ_ANSWER + Reading();
        }
        if (c == "SN")
            return echo + state.serialNumber;
        if (c == "UN")
            return echo + std::to_string(state.unitCode);
        if (c == "MN")
            return echo + state.model;
        if (c == "VR")
            return echo + state.version;
        if (c == "PF")
            return echo + state.fullScale;
        return "";
    }
    const bool scpi = state.dialect == eSimBaroDialect::SCPI;
    if (command == "*IDN?")
    {
        const std::string maker = faults.lowerCaseName ? Lower("TOVRAK") : std::string("TOVRAK");
        return maker + "," + state.model + "," + state.serialNumber + "," + state.version;
    }
    if (command == "CMDSET?")
        return scpi ? "SCPI" : "TOVRAK";
    if (!scpi && command == "UNITS?")
        return "=" + state.unitName;
    if (!scpi && command == "?")
    {
        readingTimes.push_back(std::chrono::steady_clock::now());
        return "=" + Reading();
    }
    if (scpi && command == "UNIT?")
        return "\"" + state.unitName + "\"";
    if (scpi && command == "MEAS:PRES?")
    {
        readingTimes.push_back(std::chrono::steady_clock::now());
        return Reading();
    }
    return "";
}
