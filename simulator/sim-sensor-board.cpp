/*
 * Plays the sensor board on the module bus, turning each command text into a reply and a change of
 * simulated state. Answer tries the fixed queries first, then Command, which ends in ValveCommand,
 * and hands what is left to the environmental module. No timer moves anything: the motor and the
 * valves keep a time stamp and the place they started from, and Counts and ValveBits work out the
 * present from the clock when asked. The public accessors take the mutex; Now, Counts, Status and
 * ValveBits do not, so they can be called with it held.
 */
#include "simulator/sim-sensor-board.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <vector>

namespace
{
constexpr unsigned LEFT_VALVE_BIT = 0x04;
constexpr unsigned RIGHT_VALVE_BIT = 0x08;
constexpr unsigned MOTOR_ON_BIT = 0x10;
constexpr unsigned MOTOR_FAULT_BIT = 0x20;
constexpr unsigned NO_SMART_HEAD_BIT = 0x40;
constexpr unsigned HARDWARE_FLAG_BIT = 0x80;
constexpr double COUNTS_FIRMWARE = 1.09;
// Counted from zero: the fifth field of the "ENV?" values, so the first four are the environmental
// module's own.
constexpr unsigned STATUS_FIELD = 4;
const char DEFAULT_IDENTITY[] = "TOVRAK,SENSOR BOARD,2000456,V2.01";
constexpr unsigned DEFAULT_HARDWARE_SETTING = 247;

// Cuts at the first '?' or space: "ENV?" gives "ENV", "MOT 1" gives "MOT", and a bare "SAVE" comes
// back whole.
std::string KeywordText(const std::string& command)
{
    return command.substr(0, command.find_first_of("? "));
}

// The whole text must be digits: a sign, a space, trailing characters or a number too large for
// unsigned make it false. Leading zeros pass, so "01" is 1, as "SV1 01" needs. Look at the result
// before the value, since "12x" fails but has already stored 12.
bool ParseUnsigned(const std::string& text, unsigned& value)
{
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// The comma-separated fields of a text.
std::vector<std::string> Fields(const std::string& text)
{
    // Empty fields are kept, so positions hold: "a,,b" gives three fields, and an empty text gives
    // one empty field.
    std::vector<std::string> fields;
    size_t begin = 0;
    for (;;)
    {
        const size_t comma = text.find(',', begin);
        fields.push_back(text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos)
            return fields;
        begin = comma + 1;
    }
}
} // namespace

// The Reset at the end also resets an environmental module passed in, so set that module up after
// the board is built, not before.
cSimSensorBoard::cSimSensorBoard(std::shared_ptr<cSimEnvironmental> env)
    : cSimModule('1'), environmental(env ? std::move(env) : std::make_shared<cSimEnvironmental>('1'))
{
    Reset();
}

void cSimSensorBoard::Reset()
{
    environmental->Reset();
    SetFaults(sSimFaults());
    ClearReceived();
    SetBehind(nullptr);
    // Taken only after the base class calls above: the mutex is not recursive, and a call that
    // locks it itself would hang under this guard.
    std::lock_guard<std::mutex> lock(mutex);
    smartHead.reset();
    valveCommands.clear();
    identity = DEFAULT_IDENTITY;
    state = sSimBoardState();
    boardFaults = sSimBoardFaults();
    timeSource = nullptr;
    hardwareSetting = savedHardwareSetting = DEFAULT_HARDWARE_SETTING;
    saves = 0;
    motorCommand = 0;
    stuckBit = false;
    // Needs the time source cleared above, so that the stamps are steady_clock readings. A travel
    // end of now also means the valves are at rest, which is why valveFrom needs no clearing.
    switchedAtUs = valveMovedAtUs = Now();
    countsAtSwitch = state.baselineCounts;
    limit = speed = 0;
    for (int i = 0; i < SIM_POWER_OUTPUTS; ++i)
    {
        // Set directly and not through Power, so an attached switch is dropped without being told
        // that its output went off.
        powered[i] = false;
        powerSwitch[i] = nullptr;
    }
}

void cSimSensorBoard::SetIdentity(const std::string& id)
{
    std::lock_guard<std::mutex> lock(mutex);
    identity = id;
}

std::string cSimSensorBoard::GetIdentity() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return identity;
}

void cSimSensorBoard::SetState(const sSimBoardState& s)
{
    std::lock_guard<std::mutex> lock(mutex);
    // The current goes on from where it is, towards the new state's level.
    countsAtSwitch = Counts();
    // Ending the travel now makes the new state's valve positions show at once instead of after
    // the travel time.
    switchedAtUs = valveMovedAtUs = Now();
    state = s;
}

sSimBoardState cSimSensorBoard::GetState() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return state;
}

void cSimSensorBoard::SetBoardFaults(const sSimBoardFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    // The bit is frozen only when the fault goes from off to on; setting the faults again with it
    // still on keeps the value first frozen.
    if (f.motorBitStuck && !boardFaults.motorBitStuck)
        stuckBit = motorCommand != 0;
    boardFaults = f;
}

sSimBoardFaults cSimSensorBoard::GetBoardFaults() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return boardFaults;
}

void cSimSensorBoard::SetTimeSource(std::function<int64_t()> microseconds)
{
    std::lock_guard<std::mutex> lock(mutex);
    timeSource = std::move(microseconds);
    // The old stamp came from another clock, and a difference between two clocks means nothing, so
    // the spin is timed afresh from here.
    switchedAtUs = Now();
}

void cSimSensorBoard::SetHardwareSetting(unsigned setting)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Acts as a setting already committed: both copies change, but it does not count as a save.
    hardwareSetting = savedHardwareSetting = setting;
}

unsigned cSimSensorBoard::GetHardwareSetting() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return hardwareSetting;
}

unsigned cSimSensorBoard::GetSavedHardwareSetting() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return savedHardwareSetting;
}

unsigned cSimSensorBoard::CountSaves() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return saves;
}

int cSimSensorBoard::GetMotorCommand() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return motorCommand;
}

unsigned cSimSensorBoard::GetLimit() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return limit;
}

unsigned cSimSensorBoard::GetSpeed() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return speed;
}

unsigned cSimSensorBoard::GetStatus() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return Status();
}

unsigned cSimSensorBoard::GetCounts() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return Counts();
}

void cSimSensorBoard::SetPowerSwitch(eSimPowerOutput output, std::function<void(bool)> onSwitch)
{
    std::lock_guard<std::mutex> lock(mutex);
    // The new switch is not called with the output's present state; it first hears of it at the
    // next "MET" or "SV1" command.
    powerSwitch[output] = std::move(onSwitch);
}

bool cSimSensorBoard::IsPowered(eSimPowerOutput output) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return powered[output];
}

bool cSimSensorBoard::ClaimsGlobal(const std::string& command)
{
    const std::string keyword = KeywordText(command);
    return keyword == "MET" || keyword == "SV1" || cSimModule::ClaimsGlobal(command);
}

int64_t cSimSensorBoard::Now() const
{
    if (timeSource)
        return timeSource();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

unsigned cSimSensorBoard::Counts() const
{
    if (boardFaults.noCurrent)
        return 0;
    const double target = motorCommand != 0 && state.motorPlugged ? state.runningCounts : state.baselineCounts;
    // Share of the spin time gone by; a spin time of zero or less means the target is reached at
    // once. From 3 towards 150 counts in 1000000 us, 250000 us gives 0.25, so 3 + 147 * 0.25 =
    // 39.75, reported as 40.
    const double spun = state.spinTimeUs > 0 ? static_cast<double>(Now() - switchedAtUs) / static_cast<double>(state.spinTimeUs) : 1.0;
    // Holds the current at the target once the spin time is over, and at the starting level if the
    // clock reads earlier than the stamp.
    const double share = std::clamp(spun, 0.0, 1.0);
    return static_cast<unsigned>(std::lround(countsAtSwitch + (target - countsAtSwitch) * share));
}

unsigned cSimSensorBoard::Status() const
{
    unsigned status = 0;
    if (boardFaults.motorBitStuck ? stuckBit : motorCommand != 0)
        status |= MOTOR_ON_BIT;
    if (boardFaults.motorFault)
        status |= MOTOR_FAULT_BIT;
    // The bit means absence, so it is set when the head is unplugged. A head object takes
    // precedence over the state's flag.
    if (smartHead ? !smartHead->IsPlugged() : !state.smartHead)
        status |= NO_SMART_HEAD_BIT;
    status |= ValveBits();
    if (state.hardwareFlag)
        status |= HARDWARE_FLAG_BIT;
    return status;
}

// Reads the version as a decimal number: "V2.01" gives 2.01. An identity with fewer than four
// fields, or a version that does not parse, gives 0.0, and "ENV?" then leaves out the current.
double cSimSensorBoard::Firmware() const
{
    const std::vector<std::string> fields = Fields(identity);
    if (fields.size() < 4)
        return 0.0;
    std::string v = fields[3];
    v.erase(std::remove_if(v.begin(), v.end(), [](char c) { return c == 'V' || c == 'v' || c == ' '; }), v.end());
    double number = 0.0;
    std::from_chars(v.data(), v.data() + v.size(), number);
    return number;
}

void cSimSensorBoard::SwitchMotor(int command)
{
    // Must come before the two assignments below, as Counts uses the old stamp and command. A
    // motor stopped halfway up thus falls from the level it had reached, and a change from 1 to 2
    // at full speed shows no dip.
    countsAtSwitch = Counts();
    switchedAtUs = Now();
    motorCommand = command;
}

void cSimSensorBoard::Power(eSimPowerOutput output, bool on)
{
    // Stored before the switch is called. The switch is called for each accepted command, even one
    // that repeats the present state.
    powered[output] = on;
    if (powerSwitch[output])
        powerSwitch[output](on);
}

std::string cSimSensorBoard::EnvAnswer()
{
    // The readings are the environmental module's; the board puts its own status and current in.
    const std::string line = environmental->Receive("ENV?").bytes;
    const size_t keyword = line.find("ENV ");
    if (keyword == std::string::npos)
        return line;
    std::string values = line.substr(keyword + 4);
    values = values.substr(0, values.find_first_of("\r\n"));
    std::vector<std::string> fields = Fields(values);
    // With no status field to replace, the values go out as they came.
    if (fields.size() <= STATUS_FIELD)
        return ReplyLine("ENV", values);
    // Drops the environmental module's own status and whatever follows it. With the default board
    // at rest, "a,b,c,d,0" becomes "a,b,c,d,64,3": 64 for no smart head, 3 for the baseline
    // current.
    fields.resize(STATUS_FIELD);
    fields.push_back(std::to_string(Status()));
    if (Firmware() >= COUNTS_FIRMWARE)
        fields.push_back(std::to_string(Counts()));
    // Applied after the board's fields are added, so index 4 spoils the status and 5 the current;
    // an index past the end does nothing.
    if (boardFaults.nonNumericField >= 0 && static_cast<size_t>(boardFaults.nonNumericField) < fields.size())
        fields[boardFaults.nonNumericField] = "X" + fields[boardFaults.nonNumericField];
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i)
        text += (i == 0 ? "" : ",") + fields[i];
    if (boardFaults.noEnv)
        return ReplyLine("", text);
    return ReplyLine("ENV", text);
}

// Carries out one of the board's commands; false when it is none of them.
bool cSimSensorBoard::Command(const std::string& keyword, const std::string& value)
{
    unsigned number = 0;
    if (keyword == "MOT")
    {
        // A bad value such as "MOT 3" leaves the motor alone but still returns true, so it is
        // acknowledged like a good one. The other numeric commands below do the same.
        if (ParseUnsigned(value, number) && number <= 2)
            SwitchMotor(static_cast<int>(number));
        return true;
    }
    if (keyword == "DAC" || keyword == "MSP" || keyword == "HW")
    {
        // The conditional picks the variable to assign to, which works because all three are
        // unsigned. No range is checked.
        if (ParseUnsigned(value, number))
            (keyword == "DAC" ? limit : keyword == "MSP" ? speed : hardwareSetting) = number;
        return true;
    }
    if (keyword == "SAVE")
    {
        savedHardwareSetting = hardwareSetting;
        ++saves;
        return true;
    }
    if (keyword == "MET" || keyword == "SV1")
    {
        if (ParseUnsigned(value, number) && number <= 1)
            Power(keyword == "MET" ? SIM_POWER_METTLER : SIM_POWER_SARTORIUS, number == 1);
        return true;
    }
    return ValveCommand(keyword, value);
}

std::string cSimSensorBoard::Answer(const std::string& command)
{
    if (command == "ID?")
        return ReplyLine("ID", identity);
    if (command == "HW?")
        return ReplyLine("HW", std::to_string(hardwareSetting));
    if (command == "STAT?")
        return ReplyLine("STAT", std::to_string(Status()));
    if (command == "ENV?")
        return EnvAnswer();
    const std::string keyword = KeywordText(command);
    if (!IsQuery(command) && (command.size() == keyword.size() || command[keyword.size()] == ' '))
    {
        // Only one space is skipped; a second one stays in the value and makes ParseUnsigned
        // refuse it.
        const std::string value = command.size() > keyword.size() ? command.substr(keyword.size() + 1) : std::string();
        if (Command(keyword, value))
        {
            // Checked after Command has run, so the new limit or speed is in force although no
            // acknowledgement goes out.
            if ((keyword == "DAC" && boardFaults.noLimitAck) || (keyword == "MSP" && boardFaults.noSpeedAck))
                return "";
            return Ready();
        }
    }
    return environmental->Receive(command).bytes;
}

// ---- Lubrication valves and the smart head ------------------------------------------------------

void cSimSensorBoard::SetSmartHead(std::shared_ptr<cSimSmartHead> head)
{
    // Comes before the move below, which empties the pointer.
    SetBehind(head);
    std::lock_guard<std::mutex> lock(mutex);
    smartHead = std::move(head);
}

std::vector<std::string> cSimSensorBoard::GetValveCommands() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return valveCommands;
}

unsigned cSimSensorBoard::ValveBits() const
{
    if (boardFaults.noValves)
        return 0;
    // Until the travel ends, the positions saved by ValveCommand are shown, not the ones already
    // stored in the state. From rest with both clear, "LV 1" reads 0 for the default 100000 us and
    // 0x04 after that.
    const bool moved = Now() >= valveMovedAtUs;
    const bool left = moved ? state.leftValve : valveFrom[0];
    const bool right = moved ? state.rightValve : valveFrom[1];
    return (left ? LEFT_VALVE_BIT : 0u) | (right ? RIGHT_VALVE_BIT : 0u);
}

// Carries out a valve command; false when the keyword is no valve's.
bool cSimSensorBoard::ValveCommand(const std::string& keyword, const std::string& value)
{
    if (keyword != "LV" && keyword != "SV3" && keyword != "SV4")
        return false;
    // Recorded before any check, so commands with an odd value or with no valves fitted are listed
    // too.
    valveCommands.push_back(keyword + " " + value);
    // Leaves before AnswerWhen, so the only acknowledgement is the one Answer returns.
    if (boardFaults.noValves)
        return true;
    const unsigned bits = ValveBits();
    valveFrom[0] = (bits & LEFT_VALVE_BIT) != 0;
    valveFrom[1] = (bits & RIGHT_VALVE_BIT) != 0;
    bool left = valveFrom[0];
    bool right = valveFrom[1];
    // A value other than 1 or 2 matches no branch, yet the travel time and the second
    // acknowledgement still follow.
    if (keyword == "LV" && (value == "1" || value == "2"))
    {
        left = value == "1";
        right = value == "2";
    }
    else if (keyword == "SV3" && (value == "1" || value == "2"))
        left = value == "1";
    else if (keyword == "SV4" && (value == "1" || value == "2"))
        right = value == "2";
    if (!boardFaults.leftValveStuck)
        state.leftValve = left;
    if (!boardFaults.rightValveStuck)
        state.rightValve = right;
    valveMovedAtUs = Now() + state.valveTravelUs;
    // Acknowledged again once the valves have moved on this board's time.
    const int64_t movedAt = valveMovedAtUs;
    AnswerWhen(Ready(), [this, movedAt] {
        std::lock_guard<std::mutex> lock(mutex);
        return Now() >= movedAt;
    });
    return true;
}
