/*
 * Answers the text commands of a simulated sensor module from a calibration memory held in two
 * copies. Answer filters out what the fault switches suppress, then sends queries to Query and the
 * rest to Command, which changes only the written copy; MSSAVE copies that to the committed one.
 * Queries and the ENV readings use the written copy, so a new zero or span takes effect before it
 * is committed. Tests set and inspect the same state through the public methods, which lock the
 * mutex that is already held when Answer runs.
 */
#include "simulator/sim-environmental.h"

#include "simulator/sim-hex.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace
{
// Indexed by eSimEnvSensor, so the order must match the enum: SplitSensorKeyword returns the
// index, and it selects the entry in sSimEnvMemory::sensor.
const char* const PREFIX[SIM_ENV_SENSOR_COUNT] = {"RTD", "BA", "TA", "RH"};
const char* const SENSOR_ITEMS[] = {"ZI", "SI", "ZC", "SC", "SN", "DC", "DKD"};
// Used by Knows alone. A keyword added to Query or Command must be added here too, or Knows will
// deny it.
const char* const MODULE_ITEMS[] = {"MSID", "ID", "ENV", "C", "LCC", "LCM", "LMXC", "LMX", ":{", "TR-", "TR+",
                                    "ACC", "DC", "CI", "OC", "DKD", "SPD", "SN", "MSSAVE"};

// The keyword of a command or query: its text up to the first '?' or blank.
std::string KeywordText(const std::string& command)
{
    // With neither character present, find_first_of gives npos and the whole command is the
    // keyword. "LCC 12 1.25" gives "LCC", "RTDZI?" gives "RTDZI".
    return command.substr(0, command.find_first_of("? "));
}

// The sensor a keyword belongs to, and the item after its prefix ("BAZC" -> pressure, "ZC").
bool SplitSensorKeyword(const std::string& keyword, int& sensor, std::string& item)
{
    // The rest after the prefix must equal a known item exactly, so "BA" alone or "BAX" fails. On
    // failure sensor and item stay untouched; callers leave sensor uninitialised and may read it
    // only after true.
    for (int s = 0; s < SIM_ENV_SENSOR_COUNT; ++s)
    {
        const size_t n = std::strlen(PREFIX[s]);
        if (keyword.size() <= n || keyword.compare(0, n, PREFIX[s]) != 0)
            continue;
        const std::string rest = keyword.substr(n);
        for (const char* known : SENSOR_ITEMS)
            if (rest == known)
            {
                sensor = s;
                item = rest;
                return true;
            }
    }
    return false;
}

// The whole text as one number.
template <typename T>
bool ParseWhole(const std::string& text, T& value)
{
    if (text.empty())
        return false;
    // from_chars ignores the locale and skips no blanks, so "1,5" stops at the comma and is
    // refused, as is " 1.5". Text such as "12x" may already have changed value when false is
    // returned, so callers use value only after true.
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end;
}

bool IsShortDate(const std::string& text)
{
    // Only the length and the digits are checked, not the ranges of month and day.
    if (text.size() != 6)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string Fixed(double value, int decimals)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // A number too long for the 64 characters, such as 1e60 with its 61 digits before the point,
    // comes out as "0".
    if (r.ec != std::errc())
        return "0";
    return std::string(buffer, r.ptr);
}

// The module applies its zero and span itself: factory first, then the user's.
double Corrected(const sSimEnvCalibration& c, double raw)
{
    // With factory span 2 and zero 1, user span 3 and zero 0.5, a raw 10 becomes 2 * 10 + 1 = 21,
    // then 3 * 21 + 0.5 = 63.5. Swapping the two stages would change the result.
    return c.userSpan * (c.factorySpan * raw + c.factoryZero) + c.userZero;
}
} // namespace

sSimEnvMemory::sSimEnvMemory()
{
    // The true values run 0, 5, ... 50, which is the default range of the head probe. With slopes
    // of 1 and the intercepts 21..30 left at 0 by the member initialiser, the default tables
    // correct nothing.
    for (int i = 0; i <= 10; ++i)
    {
        userTable[i] = factoryTable[i] = 5.0 * i;
    }
    for (int i = 11; i <= 20; ++i)
        userTable[i] = factoryTable[i] = 1.0;
    coefficients.fill("00000000");
}

cSimEnvironmental::cSimEnvironmental(char address) : cSimModule(address)
{
}

void cSimEnvironmental::Reset()
{
    // A fresh object supplies the defaults, so they are kept in one place, the member
    // initialisers. The address is kept. A std::mutex cannot be locked twice by one thread, so
    // calls that may lock it belong above the lock_guard.
    const cSimEnvironmental delivered(GetAddress());
    SetFaults(sSimFaults());
    ClearReceived();
    std::lock_guard<std::mutex> lock(mutex);
    moduleIdentity = delivered.moduleIdentity;
    boardIdentity = delivered.boardIdentity;
    readings = delivered.readings;
    headProbePresent = true;
    written = committed = delivered.written;
    commits = 0;
    decimalComma = false;
    sensorFaults = sSimSensorFaults();
}

void cSimEnvironmental::SetModuleIdentity(const std::string& id)
{
    std::lock_guard<std::mutex> lock(mutex);
    moduleIdentity = id;
}

void cSimEnvironmental::SetBoardIdentity(const std::string& id)
{
    std::lock_guard<std::mutex> lock(mutex);
    boardIdentity = id;
}

void cSimEnvironmental::SetReadings(const sSimEnvReadings& r)
{
    std::lock_guard<std::mutex> lock(mutex);
    readings = r;
}

sSimEnvReadings cSimEnvironmental::GetReadings() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return readings;
}

void cSimEnvironmental::SetMemory(const sSimEnvMemory& m)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Sets both copies without counting a commit; CountCommits counts MSSAVE commands only.
    written = committed = m;
}

sSimEnvMemory cSimEnvironmental::Written() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return written;
}

sSimEnvMemory cSimEnvironmental::Committed() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return committed;
}

unsigned cSimEnvironmental::CountCommits() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return commits;
}

void cSimEnvironmental::SetDecimalComma(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    decimalComma = on;
}

void cSimEnvironmental::SetSensorFaults(const sSimSensorFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    sensorFaults = f;
}

bool cSimEnvironmental::Knows(const std::string& command)
{
    // Looks at the keyword alone, so a known keyword with a malformed value still counts as this
    // module's, even where Answer then stays silent.
    const std::string keyword = KeywordText(command);
    int sensor;
    std::string item;
    if (SplitSensorKeyword(keyword, sensor, item))
        return true;
    for (const char* known : MODULE_ITEMS)
        if (keyword == known)
            return true;
    return false;
}

std::string cSimEnvironmental::CoefficientGroup(float value)
{
    // The shifts below fix the byte order whatever the host's own is: 2.5 has the bits 0x40200000
    // and is sent as "00002040".
    uint32_t bits;
    static_assert(sizeof bits == sizeof value, "single precision is 32 bits");
    std::memcpy(&bits, &value, sizeof bits);
    // Least significant byte first.
    unsigned char bytes[4];
    for (int byte = 0; byte < 4; ++byte)
        bytes[byte] = static_cast<unsigned char>((bits >> (8 * byte)) & 0xFF);
    return SimHexText(bytes, sizeof bytes);
}

std::string cSimEnvironmental::Number(double value) const
{
    // The decimal comma applies only to values that pass through here. EnvText and TableText call
    // Fixed directly and keep the point, since commas separate their fields.
    std::string text = Fixed(value, 7);
    if (decimalComma)
    {
        const size_t point = text.find('.');
        if (point != std::string::npos)
            text[point] = ',';
    }
    return text;
}

std::string cSimEnvironmental::Line(const std::string& text) const
{
    return faults.noTerminator ? text : text + "\r\n";
}

std::string cSimEnvironmental::EnvText() const
{
    if (sensorFaults.nonMatchingReading)
        return "NO DATA";
    // The reply order differs from the enum order, hence the named indexes. The default readings
    // give "45.0000,22.5000,0.980000,21.9000,64,0". An absent head probe does not alter this line,
    // as Answer silences only commands starting with its prefix.
    const auto& s = written.sensor;
    return Fixed(Corrected(s[SIM_ENV_HUMIDITY], readings.humidity), 4) + "," +
           Fixed(Corrected(s[SIM_ENV_TEMP], readings.ambientTemp), 4) + "," +
           Fixed(Corrected(s[SIM_ENV_PRESSURE], readings.ambientPressure), 6) + "," +
           Fixed(Corrected(s[SIM_ENV_HEAD_TEMP], readings.headTemp), 4) + "," + std::to_string(readings.status) + "," +
           std::to_string(readings.motorCounts);
}

std::string cSimEnvironmental::TableText(const char* keyword, const std::array<double, 31>& table) const
{
    std::string text;
    // Sends all 31 entries whatever the stored table size says, beginning "LCC 0 0.0000000,LCC 1
    // 5.0000000" by default.
    for (size_t i = 0; i < table.size(); ++i)
    {
        if (i != 0)
            text += ',';
        text += std::string(keyword) + " " + std::to_string(i) + " " + Fixed(table[i], 7);
    }
    return Line(text);
}

std::string cSimEnvironmental::CoefficientText() const
{
    std::string text;
    // The last group gets its comma too, so 24 groups of 8 digits make 216 characters before the
    // line end.
    for (const std::string& group : written.coefficients)
        text += group + ",";
    return Line(text);
}

std::string cSimEnvironmental::Query(const std::string& command)
{
    const std::string keyword = KeywordText(command);
    // The '?' must directly follow the keyword and end the text; "ENV? 1" gets no answer.
    if (command != keyword + "?")
        return std::string();
    sSimEnvMemory& m = written;
    if (keyword == "MSID")
        return ReplyLine(keyword, moduleIdentity);
    if (keyword == "ID")
        return ReplyLine(keyword, boardIdentity);
    if (keyword == "ENV")
        return ReplyLine(keyword, EnvText());
    if (keyword == "C")
        return CoefficientText();
    if (keyword == "LCC")
        return TableText("LCC", m.userTable);
    if (keyword == "LCM")
        return TableText("LCM", m.factoryTable);
    int sensor;
    std::string item;
    if (SplitSensorKeyword(keyword, sensor, item))
    {
        const sSimEnvCalibration& c = m.sensor[sensor];
        if (item == "ZI")
            return ReplyLine(keyword, Number(c.factoryZero));
        if (item == "SI")
            return ReplyLine(keyword, Number(c.factorySpan));
        if (item == "ZC")
            return ReplyLine(keyword, Number(c.userZero));
        if (item == "SC")
            return ReplyLine(keyword, Number(c.userSpan));
        if (item == "SN")
            return ReplyLine(keyword, c.serialNumber);
        if (item == "DC")
            return ReplyLine(keyword, c.dateOfCal);
        // Only "DKD" is left here, because SplitSensorKeyword accepts no item outside
        // SENSOR_ITEMS.
        return ReplyLine(keyword, c.certificate);
    }
    if (keyword == "TR-")
        return ReplyLine(keyword, Number(m.headTempRangeMin));
    if (keyword == "TR+")
        return ReplyLine(keyword, Number(m.headTempRangeMax));
    if (keyword == "LMXC")
        return ReplyLine(keyword, std::to_string(m.userTableSize));
    if (keyword == "LMX")
        return ReplyLine(keyword, std::to_string(m.factoryTableSize));
    if (keyword == "ACC")
        return ReplyLine(keyword, m.accuracy);
    if (keyword == "DC")
        return ReplyLine(keyword, m.dateOfCal);
    if (keyword == "CI")
        return ReplyLine(keyword, std::to_string(m.calibrationInterval));
    if (keyword == "OC")
        return ReplyLine(keyword, std::to_string(m.optionCode));
    if (keyword == "DKD")
        return ReplyLine(keyword, m.certificate);
    if (keyword == "SPD")
        return ReplyLine(keyword, std::to_string(m.speed));
    if (keyword == "SN")
        return ReplyLine(keyword, m.serialNumber);
    return std::string();
}

// Carries out a command; false when it is none of the module's.
bool cSimEnvironmental::Command(const std::string& keyword, const std::string& value)
{
    // True means the keyword was recognised, not that anything changed: a value that does not
    // parse is still acknowledged by Answer.
    sSimEnvMemory& m = written;
    double number = 0.0;
    unsigned count = 0;
    int sensor;
    std::string item;
    if (SplitSensorKeyword(keyword, sensor, item))
    {
        sSimEnvCalibration& c = m.sensor[sensor];
        if (item == "SN")
            c.serialNumber = value;
        else if (item == "DC")
        {
            if (IsShortDate(value))
                c.dateOfCal = value;
        }
        else if (item == "DKD")
            c.certificate = value;
        else if (ParseWhole(value, number))
        {
            // SplitSensorKeyword leaves four possible items at this point, so the final case is
            // "SC".
            double* field = item == "ZI" ? &c.factoryZero : item == "SI" ? &c.factorySpan : item == "ZC" ? &c.userZero : &c.userSpan;
            *field = number;
        }
        return true;
    }
    if (keyword == "TR-" || keyword == "TR+")
    {
        if (ParseWhole(value, number))
            (keyword == "TR-" ? m.headTempRangeMin : m.headTempRangeMax) = number;
        return true;
    }
    if (keyword == "LMXC" || keyword == "LMX")
    {
        if (ParseWhole(value, count))
            (keyword == "LMXC" ? m.userTableSize : m.factoryTableSize) = count;
        return true;
    }
    if (keyword == "LCC" || keyword == "LCM")
    {
        // "LCC 12 1.25" arrives as value "12 1.25" and sets userTable[12], a slope. The bound of
        // 30 keeps the index inside the 31 entries and must be tested after count is parsed. A
        // second blank before the number makes it unparsable, so nothing changes.
        const size_t blank = value.find(' ');
        if (blank != std::string::npos && ParseWhole(value.substr(0, blank), count) && count <= 30 &&
            ParseWhole(value.substr(blank + 1), number))
            (keyword == "LCC" ? m.userTable : m.factoryTable)[count] = number;
        return true;
    }
    if (keyword == "MSSAVE")
    {
        // Copies the whole memory at once; later writes leave the committed copy alone until the
        // next MSSAVE.
        committed = written;
        ++commits;
        return true;
    }
    if (keyword == "DC")
    {
        if (IsShortDate(value))
            m.dateOfCal = value;
        return true;
    }
    if (keyword == "CI" || keyword == "SPD")
    {
        if (ParseWhole(value, count))
            (keyword == "CI" ? m.calibrationInterval : m.speed) = count;
        return true;
    }
    // These texts are stored as they come, an empty one included. Keywords that can only be
    // queried, such as "OC" or "ENV", end in the last branch and go unanswered.
    if (keyword == "ACC")
        m.accuracy = value;
    else if (keyword == "DKD")
        m.certificate = value;
    else if (keyword == "SN")
        m.serialNumber = value;
    else
        return false;
    return true;
}

void cSimEnvironmental::SetHeadProbePresent(bool present)
{
    std::lock_guard<std::mutex> lock(mutex);
    headProbePresent = present;
}

std::string cSimEnvironmental::Answer(const std::string& command)
{
    // Called under the module's lock.
    if (!headProbePresent && command.compare(0, std::strlen(PREFIX[SIM_ENV_HEAD_TEMP]), PREFIX[SIM_ENV_HEAD_TEMP]) == 0)
        return std::string();
    // unansweredQuery is compared with the whole command, including its '?', whereas
    // unacknowledgedCommand below is compared with the keyword alone and so matches whatever the
    // value.
    if (IsQuery(command))
        return command == sensorFaults.unansweredQuery ? std::string() : Query(command);
    const std::string keyword = KeywordText(command);
    if (keyword == sensorFaults.unacknowledgedCommand)
        return std::string(); // lost: neither carried out nor acknowledged
    if (command == ":{")
        return sensorFaults.noSecondReady ? Ready() : Ready() + Ready();
    // Exactly one separator is removed: "SN A B" gives the value "A B". A bare keyword, or one
    // followed by a single blank, gives an empty value.
    const std::string value = command.size() > keyword.size() + 1 ? command.substr(keyword.size() + 1) : std::string();
    if (command.size() > keyword.size() && command[keyword.size()] != ' ')
        return std::string();
    // An unrecognised keyword gets silence, not an error text.
    return Command(keyword, value) ? Ready() : std::string();
}
