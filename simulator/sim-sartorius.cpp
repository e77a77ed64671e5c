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

template <size_t N>
bool In(const int (&table)[N], int code)
{
    return std::find(std::begin(table), std::end(table), code) != std::end(table);
}

std::string Float32(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
    return out;
}

std::string TextBlock(const std::string& text)
{
    const std::string t = text.substr(0, 63);
    return static_cast<char>(0x40 + t.size()) + t;
}

std::string StatusBlock(int code)
{
    return std::string(1, '\x01') + static_cast<char>(code);
}

// A gathered request stays unfinished at most this long.
constexpr auto STALE = std::chrono::milliseconds(100);
} // namespace

void cSimSartorius::SetState(const sSimSartoriusState& s)
{
    std::lock_guard<std::mutex> lock(mutex);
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
}

void cSimSartorius::RequireLine(unsigned baud, bool oddParity)
{
    std::lock_guard<std::mutex> lock(mutex);
    requiredBaud = baud;
    requiredOdd = oddParity;
}

std::vector<int> cSimSartorius::GetReceivedCodes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return codes;
}

size_t cSimSartorius::CountRequests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
}

std::vector<sSimChunk> cSimSartorius::Receive(const std::string& bytes, const sSimLine& line)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<sSimChunk> out;
    // On a line of other settings the module hears only noise.
    if (requiredBaud != 0 && (line.baud != requiredBaud || line.oddParity != requiredOdd))
        return out;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastBytes > STALE)
        gathering.clear();
    lastBytes = now;
    for (char c : bytes)
    {
        const auto b = static_cast<uint8_t>(c);
        if (gathering.empty() && b < 3)
            continue;
        gathering.push_back(b);
        if (gathering.size() == static_cast<size_t>(gathering[0]) + 1)
        {
            const std::vector<uint8_t> request = gathering;
            gathering.clear();
            Answer(request, out);
        }
    }
    return out;
}

bool cSimSartorius::Cut(const std::vector<uint8_t>& r, std::vector<sCall>& calls) const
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
            n = h - 0x08u;
            if (i + 1 + n > end)
                return false;
            sCall call;
            for (size_t k = 0; k < n; ++k)
                call.code = (call.code << 8) | r[i + 1 + k];
            calls.push_back(call);
        }
        else
        {
            if (calls.empty())
                return false;
            if (h >= 0x10 && h < 0x40)
                n = h & 0x0Fu;
            else if (h >= 0x40 && h < 0x80)
                n = h - 0x40u;
            else
                return false;
            if (i + 1 + n > end)
                return false;
            calls.back().inputs.emplace_back(reinterpret_cast<const char*>(&r[i + 1]), n);
        }
        i += 1 + n;
    }
    return !calls.empty();
}

std::string cSimSartorius::Block(const sCall& call) const
{
    if (call.code == faults.statusFunction)
        return StatusBlock(faults.statusCode);
    if (In(ACKNOWLEDGED, call.code))
        return std::string(1, '\0');
    if (In(MEASURED, call.code))
    {
        const uint8_t reading = static_cast<uint8_t>(state.readingType & 0x0F);
        return std::string(1, '\x48') + Float32(state.load) + '\0' + '\0' + static_cast<char>(state.unitCode & 0x1F) +
               static_cast<char>(reading);
    }
    if (In(UNSIGNED_BYTE, call.code))
        return std::string("\x21\x00", 2);
    switch (call.code)
    {
    case 0:
        return TextBlock(state.softwareVersion);
    case 1:
        return TextBlock(std::string(state.serialNumber.begin(), state.serialNumber.end()));
    case 2:
        return TextBlock(state.model);
    case 3:
    case 7:
    case 10:
        return TextBlock("");
    case 12:
        return std::string(1, '\x35') + Float32(1200.0f) + '\0';
    case 47:
        return std::string("\x14\x00\x00\x00\x00", 5);
    case 48:
    {
        std::array<uint8_t, 8> s = state.status;
        s[3] = static_cast<uint8_t>(s[3] & ~0x0E);
        static const uint8_t bits[] = {0x00, 0x08, 0x02, 0x04};
        s[3] = static_cast<uint8_t>(s[3] | bits[state.stability]);
        return TextBlock(std::string(s.begin(), s.end()));
    }
    case 85: // the parameter and its value
        return std::string("\x21", 1) + (call.inputs.empty() || call.inputs[0].empty() ? '\0' : call.inputs[0][0]) +
               std::string("\x21\x00", 2);
    case 118:
        return std::string(1, '\x35') + Float32(state.temperature) + '\0';
    default:
        return StatusBlock(4); // function number invalid
    }
}

std::string cSimSartorius::Frame(const std::string& blocks) const
{
    std::string f;
    f += static_cast<char>(blocks.size() + 2);
    f += faults.wrongHeader ? '\x42' : '\x41';
    f += blocks;
    unsigned sum = 0;
    for (unsigned char c : f)
        sum += c;
    f += static_cast<char>((sum + (faults.badChecksum ? 1 : 0)) & 0xFF);
    return f;
}

void cSimSartorius::Answer(const std::vector<uint8_t>& request, std::vector<sSimChunk>& out)
{
    ++requests;
    std::vector<sCall> calls;
    if (!Cut(request, calls))
        return; // a module does not answer a frame it cannot read
    std::string blocks;
    for (const sCall& c : calls)
    {
        codes.push_back(c.code);
        blocks += Block(c);
    }
    if (faults.silent)
        return;
    std::string frame = Frame(blocks);
    frame.resize(frame.size() - std::min(faults.cutShort, frame.size()));
    int64_t delay = faults.replyDelayUs;
    if (!faults.garbage.empty())
    {
        out.push_back({faults.garbage, delay});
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
