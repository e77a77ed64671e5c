/*
 * Answers the command set of a pressure sensor module from stored values. A frame reaches Answer
 * with the module's lock held and goes to AnswerQuery or AnswerCommand; commands change the
 * working values and tables, queries read them back, and SAVE copies both to the committed set.
 * The setters for values and table entries write working and committed together, so a difference
 * between the two comes from commands. The derived classes supply the delivered values through
 * Defaults and call Reset from their constructors to load them.
 */
#include "simulator/sim-pressure-module.h"

#include "simulator/sim-hex.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace
{
// Numbers as the module prints them, whatever the program's locale.
std::string Number(double value)
{
    char text[64];
    // Ten significant digits with trailing zeros dropped: 0.1 prints as 0.1 and 1.0 as 1.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 10);
    return std::string(text, result.ptr);
}

// Parses "<index> <value>" of a table command; false when either is missing.
bool IndexAndValue(const std::string& text, unsigned& index, double& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const unsigned long i = std::strtoul(begin, &end, 10);
    // The index must be followed directly by a blank: "3 0.25" gives 3 and 0.25, while "3" or
    // "3,0.25" is refused. The range of the index is left to the caller.
    if (end == begin || *end != ' ')
        return false;
    const char* v = end + 1;
    const auto result = std::from_chars(v, text.c_str() + text.size(), value);
    if (result.ec != std::errc() || result.ptr == v)
        return false;
    index = static_cast<unsigned>(i);
    return true;
}

int TableOf(const std::string& keyword)
{
    if (keyword == "LCC")
        return 0;
    if (keyword == "LCM")
        return 1;
    return -1;
}
} // namespace

// Defaults is pure virtual at this point, so the delivered values cannot be loaded here; a derived
// constructor has to call Reset.
cSimPressureModule::cSimPressureModule(char address) : cSimModule(address)
{
}

void cSimPressureModule::Reset()
{
    // Done before the lock is taken: the record is guarded by the same mutex, and locking a
    // std::mutex twice in one thread is undefined.
    ClearReceived();
    std::lock_guard<std::mutex> lock(mutex);
    faults = sSimFaults();
    sensorFaults = sSimSensorFaults();
    working.clear();
    Defaults(working, readingText);
    committed = working;
    saves = 0;
    coefficients.fill(0.0f);
    coefficientBlock.clear();
    for (int t = 0; t < 2; ++t)
    {
        // An identity table over 0 to 1: true values a tenth apart, slopes 1, intercepts 0.
        tables[t].fill(0.0);
        for (unsigned i = 0; i < 11; ++i)
            tables[t][i] = i / 10.0;
        for (unsigned i = 11; i < 21; ++i)
            tables[t][i] = 1.0;
        // Indexes 21 to 30, the ten intercepts, keep the 0.0 from the fill.
        committedTables[t] = tables[t];
        tableBlocks[t].clear();
    }
}

void cSimPressureModule::SetSensorFaults(const sSimSensorFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    sensorFaults = f;
}

void cSimPressureModule::SetReading(const std::string& text)
{
    std::lock_guard<std::mutex> lock(mutex);
    readingText = text;
}

void cSimPressureModule::SetValue(const std::string& keyword, const std::string& value)
{
    std::lock_guard<std::mutex> lock(mutex);
    working[keyword] = value;
    committed[keyword] = value;
}

// Gone from both sets, so a later SAVE cannot bring the value back; a command that writes the
// keyword creates it anew.
void cSimPressureModule::RemoveValue(const std::string& keyword)
{
    std::lock_guard<std::mutex> lock(mutex);
    working.erase(keyword);
    committed.erase(keyword);
}

std::string cSimPressureModule::GetValue(const std::string& keyword) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = working.find(keyword);
    return it == working.end() ? std::string() : it->second;
}

std::string cSimPressureModule::GetCommitted(const std::string& keyword) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = committed.find(keyword);
    return it == committed.end() ? std::string() : it->second;
}

unsigned cSimPressureModule::CountSaves() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return saves;
}

void cSimPressureModule::SetCoefficient(unsigned index, float value)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (index < COEFFICIENTS)
        coefficients[index] = value;
}

// An empty string takes the replacement off, and the block is built from the coefficients again.
void cSimPressureModule::SetCoefficientBlock(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    coefficientBlock = bytes;
}

void cSimPressureModule::SetTableEntry(int table, unsigned index, double value)
{
    std::lock_guard<std::mutex> lock(mutex);
    if ((table == 0 || table == 1) && index < TABLE_FIELDS)
        tables[table][index] = committedTables[table][index] = value;
}

double cSimPressureModule::GetTableEntry(int table, unsigned index) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return (table == 0 || table == 1) && index < TABLE_FIELDS ? tables[table][index] : 0.0;
}

double cSimPressureModule::GetCommittedTableEntry(int table, unsigned index) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return (table == 0 || table == 1) && index < TABLE_FIELDS ? committedTables[table][index] : 0.0;
}

void cSimPressureModule::SetTableBlock(int table, const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (table == 0 || table == 1)
        tableBlocks[table] = bytes;
}

std::string cSimPressureModule::CoefficientBlock() const
{
    if (!coefficientBlock.empty())
        return coefficientBlock;
    std::string block;
    for (float c : coefficients)
    {
        unsigned char bytes[4];
        // memcpy keeps the host's byte order, which matches the module's on a little-endian
        // machine: 1.0f is 0x3F800000 and leaves as 0000803F.
        std::memcpy(bytes, &c, sizeof bytes); // the module's memory order: least significant first
        block += SimHexText(bytes, sizeof bytes) + ',';
    }
    return block + "\r\n";
}

// Expects table 0 or 1 and does not check it. After Reset the user block starts "LCC 0 0,LCC 1
// 0.1"; no comma follows the last field.
std::string cSimPressureModule::TableBlock(int table) const
{
    if (!tableBlocks[table].empty())
        return tableBlocks[table];
    const std::string keyword = table == 0 ? "LCC" : "LCM";
    std::string block;
    for (unsigned i = 0; i < TABLE_FIELDS; ++i)
    {
        if (i > 0)
            block += ',';
        block += keyword + " " + std::to_string(i) + " " + Number(tables[table][i]);
    }
    return block + "\r\n";
}

// The lock is already held, so nothing called from here may use the public getters and setters,
// which take it again.
std::string cSimPressureModule::Answer(const std::string& command)
{
    return IsQuery(command) ? AnswerQuery(command) : AnswerCommand(command);
}

std::string cSimPressureModule::AnswerQuery(const std::string& command)
{
    // An empty switch means off. The whole query text is compared here, while for commands the
    // keyword alone counts.
    if (!sensorFaults.unansweredQuery.empty() && command == sensorFaults.unansweredQuery)
        return std::string();
    if (command == "?")
        return ReplyLine(std::string(), sensorFaults.nonMatchingReading ? "1013" : readingText);
    if (command == "C?")
        return CoefficientBlock();
    if (command == "LCC?")
        return TableBlock(0);
    if (command == "LCM?")
        return TableBlock(1);
    const std::string keyword = KeywordOf(command);
    const auto it = working.find(keyword);
    if (it == working.end())
        return std::string();
    return ReplyLine(keyword, it->second);
}

std::string cSimPressureModule::AnswerCommand(const std::string& command)
{
    // "ZC 1.0000000e-03" splits into ZC and 1.0000000e-03. Without a blank, substr takes the whole
    // command as keyword and the value is empty.
    const size_t blank = command.find(' ');
    const std::string keyword = command.substr(0, blank);
    const std::string value = blank == std::string::npos ? std::string() : command.substr(blank + 1);
    // Tested ahead of the state changes below, so an unacknowledged SAVE or write leaves the state
    // as it was.
    if (!sensorFaults.unacknowledgedCommand.empty() && keyword == sensorFaults.unacknowledgedCommand)
        return std::string();
    if (command == ":{")
        return sensorFaults.noSecondReady ? Ready() : Ready() + Ready();
    if (command == "SAVE")
    {
        // Values and both tables are committed as one; the coefficients have no committed copy,
        // since no command writes them.
        committed = working;
        committedTables[0] = tables[0];
        committedTables[1] = tables[1];
        ++saves;
        return Ready();
    }
    const int table = TableOf(keyword);
    if (table >= 0)
    {
        unsigned index = 0;
        double v = 0.0;
        // A malformed entry or an index from 31 up changes nothing, yet the ready character is
        // still due.
        if (IndexAndValue(value, index, v) && index < TABLE_FIELDS)
            tables[table][index] = v;
        return Ready();
    }
    if (blank != std::string::npos)
        working[keyword] = value;
    return Ready();
}

cSimBarometer::cSimBarometer() : cSimPressureModule('*')
{
    Reset();
}

void cSimBarometer::Defaults(std::map<std::string, std::string>& values, std::string& reading) const
{
    reading = "1013.2500";
    values = {
        {"ID", "TOVRAK,BAROMETER,BARO-0042,V1.07"},
        {"U", "MBAR"},
        {"T", "B"},
        {"R-", "800"},
        {"R+", "1200"},
        {"ZC", "0"},
        {"SC", "1"},
        {"ZI", "0"},
        {"SI", "1"},
        {"ACC", "0.020%"},
        {"DC", "030917"},
        {"DKD", "CERT*0815"},
        {"CI", "365"},
        {"SPD", "12"},
        {"OC", "3"},
        {"ZDC", "1,5"},
        {"SDC", "2,5"},
        {"BDC", "010118"},
        {"EDD", "7"},
        {"GP", "1"},
        {"GT", "2"},
        {"DP", "3"},
        {"DT", "4"},
        {"OP", "5"},
        {"LMXC", "9"},
        {"LMX", "9"},
        {"SN", "BARO-0042"},
    };
}

cSimVacuumSensor::cSimVacuumSensor() : cSimPressureModule('*')
{
    Reset();
}

void cSimVacuumSensor::Defaults(std::map<std::string, std::string>& values, std::string& reading) const
{
    reading = "0.5000";
    values = {
        {"ID", "TOVRAK,VACUUM,VAC-0007,V1.02"},
        {"U", "MTORR"},
        {"T", "A"},
        {"R-", "0"},
        {"R+", "2000"},
        {"ZC", "0"},
        {"SC", "1"},
        {"ZI", "0"},
        {"SI", "1"},
        {"ACC", "0.050%"},
        {"DC", "030917"},
        {"DKD", "VAC*CERT"},
        {"CI", "180"},
        {"OC", "0"},
        {"GP", "11"},
        {"GT", "12"},
        {"DP", "13"},
        {"DT", "14"},
        {"OP", "15"},
        {"SN", "VAC-0007"},
    };
}

// Reset does not touch this switch, so it stays as set across a reset.
void cSimVacuumSensor::SetAbsoluteBase(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    absoluteBase = on;
}

std::string cSimVacuumSensor::Answer(const std::string& command)
{
    // With the base off the command is not passed on, so a write or SAVE sent meanwhile changes
    // none of the values.
    return absoluteBase ? cSimPressureModule::Answer(command) : std::string();
}
