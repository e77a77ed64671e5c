/*
 * Simulates a weighing module that answers binary request frames. Receive gathers bytes into a
 * frame and hands it to Answer, which lets Cut split it into function calls, collects a block per
 * call from Block and wraps them with Frame into chunks with delays. Functions in the ACKNOWLEDGED
 * table take effect through Act before their acknowledge is built. One mutex guards the state;
 * helpers such as Now, Status and Act expect it held. Nothing runs in the background: warm-up,
 * settling, weight travel and restarts are stored times compared with Now when asked.
 */
#include "simulator/sim-sartorius.h"

#include <algorithm>
#include <cstring>

namespace
{
// Functions answered by an acknowledge.
const int ACKNOWLEDGED[] = {4,  19, 20, 21, 22, 23, 24, 25, 26, 27, 39,  40,  41,  44,  45,  64,  65,
                            71, 73, 82, 83, 86, 88, 89, 90, 92, 107, 114, 119, 121, 125, 4125};
// Functions answered by an 8-byte measured-value block.
const int MEASURED[] = {28, 29, 30, 31, 32, 33, 34, 35, 46, 72, 81};
// Functions answered by one unsigned byte (0).
const int UNSIGNED_BYTE[] = {37, 38, 49, 50, 51, 53, 80, 84, 87, 113, 120, 124};

constexpr int SET_XBPI = 90;
constexpr int RESTART = 88;
constexpr int SET_BAUD = 92;
constexpr unsigned BAUD_AFTER_POWER_ON = 9600;
constexpr unsigned BAUD_FAST = 57600;
constexpr int NOT_WARM_READING = 3;

template <size_t N>
bool In(const int (&table)[N], int code)
{
    return std::find(std::begin(table), std::end(table), code) != std::end(table);
}

std::string Float32(float value)
{
    // Most significant byte first on any host: 1200.0f is 0x44960000 and gives hex 44 96 00 00.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
    return out;
}

std::string TextBlock(const std::string& text)
{
    // The length sits in the low six bits of the head, hence the cut at 63; "ABC" gives hex 43 41
    // 42 43.
    const std::string t = text.substr(0, 63);
    return static_cast<char>(0x40 + t.size()) + t;
}

std::string UnsignedBlock(unsigned value)
{
    return std::string(1, '\x21') + static_cast<char>(value & 0xFF);
}

std::string StatusBlock(int code)
{
    return std::string(1, '\x01') + static_cast<char>(code);
}

// The value of a one-byte unsigned input (its data), or of a text of digits.
unsigned InputValue(const std::vector<std::string>& inputs, size_t i)
{
    if (i >= inputs.size() || inputs[i].empty())
        return 0;
    return static_cast<uint8_t>(inputs[i][0]);
}

int64_t SteadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A gathered request stays unfinished at most this long.
constexpr int64_t STALE_US = 100000;
} // namespace

cSimSartorius::cSimSartorius()
{
    Reset();
}

void cSimSartorius::Reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    state = sSimSartoriusState();
    faults = sSimSartoriusFaults();
    timeSource = nullptr;
    requiredBaud = 0;
    requiredOdd = false;
    gathering.clear();
    codes.clear();
    calls.clear();
    requests = 0;
    powered = true;
    powerOns = 0;
    mode = MODE_XBPI;
    // Placed one warm-up in the past, so the module starts out warm. timeSource was cleared above,
    // so the steady clock is read here.
    poweredAtUs = Now() - state.warmUpUs;
    silentUntilUs = 0;
    switchToBaud = 0;
    loadChangedUs = 0;
    zeroOffset = 0.0f;
    tare = 0.0f;
    adjusting = false;
    weightOn = false;
    weightMovedUs = 0;
    parameters.fill(1);
    saves = 0;
    errorResets = 0;
    statusAnswers = 0;
}

// A time source is called with the mutex held, so it must not call back into this object's locking
// methods.
int64_t cSimSartorius::Now() const
{
    return timeSource ? timeSource() : SteadyMicroseconds();
}

void cSimSartorius::SetState(const sSimSartoriusState& s)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Compared before the old state is overwritten: a new load starts the settling time, during
    // which a stable reading is reported as dynamic.
    if (s.load != state.load)
        loadChangedUs = Now();
    state = s;
}

sSimSartoriusState cSimSartorius::GetState() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return state;
}

void cSimSartorius::SetFaults(const sSimSartoriusFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults = f;
    statusAnswers = 0;
}

void cSimSartorius::SetTimeSource(std::function<int64_t()> microseconds)
{
    std::lock_guard<std::mutex> lock(mutex);
    timeSource = std::move(microseconds);
    // The old stamp may belong to another clock; this one makes the module warm on the new source.
    poweredAtUs = Now() - state.warmUpUs;
}

// A baud of 0 accepts any line settings.
void cSimSartorius::RequireLine(unsigned baud, bool oddParity)
{
    std::lock_guard<std::mutex> lock(mutex);
    requiredBaud = baud;
    requiredOdd = oddParity;
}

void cSimSartorius::SetPowered(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Only the step from off to on is a power-on; switching on twice just drops a half-gathered
    // request. Zero, tare, adjustment and weight position are lost, while parameters, faults and
    // the load stay.
    if (on && !powered)
    {
        ++powerOns;
        poweredAtUs = Now();
        mode = MODE_SBI;
        requiredBaud = BAUD_AFTER_POWER_ON;
        requiredOdd = true;
        silentUntilUs = 0;
        switchToBaud = 0;
        zeroOffset = 0.0f;
        tare = 0.0f;
        adjusting = false;
        weightOn = false;
        weightMovedUs = 0;
    }
    powered = on;
    gathering.clear();
}

void cSimSartorius::Restart()
{
    std::lock_guard<std::mutex> lock(mutex);
    BeginRestart(Now());
    gathering.clear();
}

void cSimSartorius::BeginRestart(int64_t now)
{
    // The silence is stretched by the repeats: 2 s with two repeats lasts 6 s. Mode, line speed,
    // zero and tare are kept, unlike after a power cycle.
    silentUntilUs = now + state.restartSilenceUs * (1 + static_cast<int64_t>(faults.restartRepeats));
}

bool cSimSartorius::IsPowered() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return powered;
}

unsigned cSimSartorius::CountPowerOns() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return powerOns;
}

std::vector<int> cSimSartorius::GetReceivedCodes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return codes;
}

std::vector<sSimSartoriusCall> cSimSartorius::GetCalls() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
}

size_t cSimSartorius::CountRequests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
}

void cSimSartorius::ClearRecords()
{
    std::lock_guard<std::mutex> lock(mutex);
    codes.clear();
    calls.clear();
    requests = 0;
}

unsigned cSimSartorius::GetParameter(unsigned number) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return number < parameters.size() ? parameters[number] : 0;
}

unsigned cSimSartorius::CountSaves() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return saves;
}

unsigned cSimSartorius::CountErrorResets() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return errorResets;
}

std::array<uint8_t, 8> cSimSartorius::GetStatusBlock() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return Status();
}

std::vector<sSimChunk> cSimSartorius::Receive(const std::string& bytes, const sSimLine& line)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<sSimChunk> out;
    if (!powered)
        return out;
    // The baud switch takes effect once its acknowledge has left.
    if (switchToBaud != 0)
    {
        // Done when the next bytes arrive and ahead of the line check, which would otherwise
        // refuse the first request sent at the new speed.
        requiredBaud = switchToBaud;
        requiredOdd = true; // the xBPI line is 8O1 at every speed
        switchToBaud = 0;
    }
    // On a line of other settings the module hears only noise.
    if (requiredBaud != 0 && (line.baud != requiredBaud || line.oddParity != requiredOdd))
        return out;
    const int64_t now = Now();
    if (now < silentUntilUs)
        return out;
    // The gap counts from the last bytes heard: a request may take longer than 100 ms as a whole
    // if no pause inside it does.
    if (now - lastBytesUs > STALE_US)
        gathering.clear();
    lastBytesUs = now;
    for (char c : bytes)
    {
        const auto b = static_cast<uint8_t>(c);
        // At least a header, a function head and the checksum follow the length byte, so 0, 1 and
        // 2 cannot start a request and are skipped.
        if (gathering.empty() && b < 3)
            continue;
        gathering.push_back(b);
        // The length byte does not count itself: hex 04 01 09 1E 2C is complete at five bytes and
        // calls function 30.
        if (gathering.size() == static_cast<size_t>(gathering[0]) + 1)
        {
            const std::vector<uint8_t> request = gathering;
            gathering.clear();
            Answer(request, line, out);
        }
    }
    return out;
}

// Returns false for a wrong checksum, header or block length; cut may then hold some calls
// already, so the caller must drop it.
bool cSimSartorius::Cut(const std::vector<uint8_t>& r, std::vector<sCall>& cut) const
{
    unsigned sum = 0;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        sum += r[i];
    if ((sum & 0xFF) != r.back() || r.size() < 3 || r[1] != 0x01)
        return false;
    const size_t end = r.size() - 1;
    size_t i = 2;
    while (i < end)
    {
        const uint8_t h = r[i];
        size_t n;
        if (h >= 0x08 && h <= 0x0F)
        {
            // The low three bits give the number of code bytes, most significant first: hex 0A 10
            // 1D is function 4125.
            n = h - 0x08u;
            if (i + 1 + n > end)
                return false;
            sCall call;
            for (size_t k = 0; k < n; ++k)
                call.code = (call.code << 8) | r[i + 1 + k];
            cut.push_back(call);
        }
        else
        {
            if (cut.empty())
                return false;
            // The low four bits are the data length: hex 21 carries one byte, 35 five. Heads from
            // 40 to 7F carry up to 63.
            if (h >= 0x10 && h < 0x40)
                n = h & 0x0Fu;
            else if (h >= 0x40 && h < 0x80)
                n = h - 0x40u;
            else
                return false;
            if (i + 1 + n > end)
                return false;
            cut.back().inputs.emplace_back(reinterpret_cast<const char*>(&r[i + 1]), n);
        }
        i += 1 + n;
    }
    return !cut.empty();
}

float cSimSartorius::Gross() const
{
    return state.load - zeroOffset;
}

int cSimSartorius::ReadingType() const
{
    if (Now() - poweredAtUs < state.warmUpUs)
        return NOT_WARM_READING;
    return state.readingType;
}

std::array<uint8_t, 8> cSimSartorius::Status() const
{
    const int64_t now = Now();
    std::array<uint8_t, 8> s = state.status;
    sSimSartoriusState::eStability stability = state.stability;
    const float gross = Gross();
    // Load limits outrank settling, and a limit of 0 is switched off. Settling replaces a stable
    // state only, so another stability set in state stays.
    if (state.capacity > 0.0f && gross > state.capacity)
        stability = sSimSartoriusState::OVERLOAD;
    else if (state.underload > 0.0f && gross < -state.underload)
        stability = sSimSartoriusState::UNDERLOAD;
    else if (now - loadChangedUs < state.settleUs && stability == sSimSartoriusState::STABLE)
        stability = sSimSartoriusState::DYNAMIC;
    static const uint8_t bits[] = {0x00, 0x08, 0x02, 0x04};
    // bits is indexed by the stability value, so its order has to follow the enum. The other bits
    // of the byte pass through from state.status.
    s[3] = static_cast<uint8_t>((s[3] & ~0x0E) | bits[stability]);
    uint8_t position = weightOn ? 0x40 : 0x10;
    if (now < weightMovedUs)
        position = 0x20;
    s[5] = static_cast<uint8_t>((s[5] & ~0x70) | position);
    const uint8_t running = adjusting && now < adjustmentEndUs ? 1 : 0;
    s[6] = static_cast<uint8_t>((s[6] & 0xF0) | running);
    return s;
}

std::string cSimSartorius::Measured(float value) const
{
    const uint8_t reading = static_cast<uint8_t>(ReadingType() & 0x0F);
    // Head 48 (hex) announces eight data bytes: four of the value, two zeros, the unit and the
    // reading type.
    return std::string(1, '\x48') + Float32(value) + '\0' + '\0' + static_cast<char>(state.unitCode & 0x1F) +
           static_cast<char>(reading);
}

// What a function does to the module, once it is acknowledged.
void cSimSartorius::Act(const sCall& call)
{
    const int64_t now = Now();
    switch (call.code)
    {
    case 19: // tares deleted
        tare = 0.0f;
        break;
    case 22:
        // With load 12 and zero 2 the tare becomes 10, and the value answered by functions 30 and
        // 31 drops to 0.
        tare = Gross();
        break;
    case 24:
        zeroOffset = state.load;
        tare = 0.0f;
        break;
    case 40:
        adjusting = true;
        adjustmentEndUs = now + state.adjustmentUs;
        break;
    case 41:
        adjusting = false;
        break;
    case 65:
        ++errorResets;
        // status[0] is cleared once the low three bits of status[1] are gone: 04 becomes 00 and
        // clears it, 05 becomes 01 and leaves it.
        if ((state.status[1] & 0x04) != 0 && !state.errorsPersist)
        {
            state.status[1] = static_cast<uint8_t>(state.status[1] & ~0x04);
            if ((state.status[1] & 0x07) == 0)
                state.status[0] = 0;
        }
        break;
    case 71:
        ++saves;
        break;
    case 86:
    {
        const unsigned n = InputValue(call.inputs, 0);
        if (n < parameters.size())
            parameters[n] = InputValue(call.inputs, 1);
        break;
    }
    case RESTART:
        // The acknowledge still leaves, since Receive tests for silence before it reads the bytes.
        BeginRestart(now);
        break;
    case SET_XBPI:
        mode = MODE_XBPI;
        break;
    case SET_BAUD:
        // The new speed is merely noted here, so this acknowledge still belongs to the old one;
        // other inputs are acknowledged without effect.
        if (InputValue(call.inputs, 0) == 4)
            switchToBaud = BAUD_FAST;
        break;
    case 107:
    {
        const bool on = InputValue(call.inputs, 0) != 0;
        if (on != weightOn)
        {
            // A weight still on its way turns round from where it is.
            weightOn = on;
            weightMovedUs = now + state.weightTravelUs;
        }
        break;
    }
    default:
        break;
    }
}

std::string cSimSartorius::Block(const sCall& call)
{
    // Comes before Act, so a function answered with the fault's status is not carried out. A
    // statusTimes of 0 means no end; with 2, two answers carry the status and the third is normal.
    if (call.code == faults.statusFunction && (faults.statusTimes == 0 || statusAnswers < faults.statusTimes))
    {
        ++statusAnswers;
        return StatusBlock(faults.statusCode);
    }
    if (In(ACKNOWLEDGED, call.code))
    {
        Act(call);
        return std::string(1, '\0');
    }
    // These codes are also in MEASURED and must be handled first, or they would report 0.
    switch (call.code)
    {
    case 30:
    case 31:
        return Measured(Gross() - tare);
    case 32:
    case 33:
        return Measured(Gross());
    case 34:
    case 35:
        return Measured(tare);
    case 46:
        return Measured(state.adjustmentDeviation) + UnsignedBlock(0);
    default:
        break;
    }
    if (In(MEASURED, call.code))
        return Measured(0.0f);
    if (In(UNSIGNED_BYTE, call.code))
        return UnsignedBlock(0);
    switch (call.code)
    {
    case 0:
        return TextBlock(state.softwareVersion);
    case 1:
        return TextBlock(std::string(state.serialNumber.begin(), state.serialNumber.end()));
    case 2:
        return TextBlock(state.model);
    case 3:
        return TextBlock(state.userId);
    case 7:
        return TextBlock(state.manufacturer);
    case 10:
        return TextBlock("");
    case 12:
        return std::string(1, '\x35') + Float32(1200.0f) + '\0';
    case 47:
        return std::string("\x14\x00\x00\x00\x00", 5);
    case 48:
    {
        const std::array<uint8_t, 8> s = Status();
        return TextBlock(std::string(s.begin(), s.end()));
    }
    case 85: // the parameter and its value
    {
        const unsigned n = InputValue(call.inputs, 0);
        return UnsignedBlock(n) + UnsignedBlock(n < parameters.size() ? parameters[n] : 0);
    }
    case 118:
        return std::string(1, '\x35') + Float32(state.temperature) + '\0';
    default:
        return StatusBlock(4); // function number invalid
    }
}

std::string cSimSartorius::Frame(const std::string& blocks) const
{
    std::string f;
    // The length counts the header and the checksum but not itself: one acknowledge makes hex 03
    // 41 00 44.
    f += static_cast<char>(blocks.size() + 2);
    f += faults.wrongHeader ? '\x42' : '\x41';
    f += blocks;
    unsigned sum = 0;
    for (unsigned char c : f)
        sum += c;
    f += static_cast<char>((sum + (faults.badChecksum ? 1 : 0)) & 0xFF);
    return f;
}

void cSimSartorius::Answer(const std::vector<uint8_t>& request, const sSimLine& line, std::vector<sSimChunk>& out)
{
    ++requests;
    std::vector<sCall> cut;
    if (!Cut(request, cut))
        return; // a module does not answer a frame it cannot read
    // Before the switch to xBPI the module speaks another protocol and takes only the switch.
    if (mode == MODE_SBI && !(cut.size() == 1 && cut[0].code == SET_XBPI))
    {
        for (const sCall& c : cut)
            calls.push_back({c.code, c.inputs.empty() ? "" : c.inputs[0], line.baud, line.oddParity, false});
        return;
    }
    std::string blocks;
    bool late = false;
    for (const sCall& c : cut)
    {
        codes.push_back(c.code);
        calls.push_back({c.code, c.inputs.empty() ? "" : c.inputs[0], line.baud, line.oddParity, !faults.silent});
        // Without Block there is no Act either: a silent module records the calls and carries none
        // of them out.
        if (!faults.silent)
            blocks += Block(c);
        late = late || c.code == faults.lateFunction;
    }
    if (faults.silent)
    {
        switchToBaud = 0;
        return;
    }
    std::string frame = Frame(blocks);
    frame.resize(frame.size() - std::min(faults.cutShort, frame.size()));
    int64_t delay = faults.replyDelayUs + (late ? faults.lateUs : 0);
    if (!faults.garbage.empty())
    {
        out.push_back({faults.garbage, delay});
        // The reply delay has been spent on the garbage; the frame carries just the pause after
        // it.
        delay = faults.garbagePauseUs;
    }
    if (faults.splitPauseUs > 0 && frame.size() > 1)
    {
        const size_t half = frame.size() / 2;
        out.push_back({frame.substr(0, half), delay});
        out.push_back({frame.substr(half), faults.splitPauseUs});
        return;
    }
    out.push_back({frame, delay});
}
