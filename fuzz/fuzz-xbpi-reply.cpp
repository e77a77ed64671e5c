// Random module bytes into the balance protocol: the receiver, the reply decoder and a whole
// protocol object on an in-memory port. No fault, nothing kept beyond its bound, every
// exchange ended by a frame or a time-out, and a good frame after a pause always taken.
//
// The first input byte chooses how the rest arrives: its low two bits the request that is
// pending, the next three the chunk size, the top three the pause between chunks.
#include "fuzz/fuzz-check.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-sartorius-frame.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/utility/clock.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace
{
cTestClock& Clock()
{
    static cTestClock clock;
    static const bool installed = (cClock::Install(&clock), true);
    (void)installed;
    return clock;
}

std::vector<xbpi::cXBPIFunction> Request(cProtocolSartorius& s, uint8_t mode)
{
    xbpi::cXBPIFunction net = s.readNetValueHighRes;
    net.input1 = "1";
    switch (mode & 3)
    {
    case 0:
        return {net, s.readTemperature, s.readPlatformStatusBlock};
    case 1:
        return {s.readParameter, s.readSerialNumber};
    case 2:
        return {s.setXbpi, s.readMemoryBank};
    default:
        return {s.readGrossBarGraph, s.initiateTare, s.readModelId};
    }
}

void Decode(const std::string& bytes)
{
    const xbpi::cXBPIFunction f("f", 1, xbpi::cXBPIFunction::DT_NONE, xbpi::cXBPIFunction::DT_NONE,
                                xbpi::cXBPIFunction::DT_NONE, xbpi::cXBPIFunction::DT_STRING, true, true);
    size_t blocks = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    xbpi::ParseReply(
        data, bytes.size(), MASS_INVALID, [&]() { return &f; },
        [&](const xbpi::sBlock& b) {
            ++blocks;
            Check(b.text.size() <= bytes.size() * 2);
        });
    // Every block takes at least its header byte.
    Check(blocks <= bytes.size());
}

void Receive(const std::string& bytes)
{
    xbpi::cReceiver r;
    int64_t now = 0;
    for (char c : bytes)
    {
        if (r.Take(static_cast<uint8_t>(c), now++) == xbpi::cReceiver::EVENT_FRAME)
        {
            const std::vector<uint8_t>& f = r.Frame();
            Check(f.size() > 3 && f.size() == static_cast<size_t>(f[0]) + 1);
            Check(xbpi::Checksum(f.data(), f.size() - 1) == f.back());
        }
        Check(r.Gathered() < xbpi::MAX_FRAME);
    }
}

void Engine(uint8_t mode, const std::string& bytes)
{
    cTestClock& clock = Clock();
    cCommMemory port(COMM_USB_0);
    port.Connect();
    cProtocolSartorius sar(port);
    const size_t chunk = 1u << ((mode >> 2) & 7);
    const int64_t pauseUs = static_cast<int64_t>(mode >> 5) * 10000;
    Check(sar.SendCommand(Request(sar, mode)));
    for (size_t at = 0; at < bytes.size(); at += chunk)
    {
        port.Inject(bytes.substr(at, chunk));
        sar.Update();
        Check(sar.getResponseLength() <= xbpi::MAX_PENDING);
        if (sar.ResponseAvailable())
        {
            sar.GetResponse(sar.readTemperature).GetString(0);
            sar.ReadByte();
            (void)sar.getStatus();
        }
        if (sar.isReadyForAsyncQuery())
            Check(sar.SendCommand(Request(sar, mode)));
        clock.Advance(pauseUs);
    }
    // Whatever came, a wait ends and the next good frame after a pause is taken.
    sar.WaitForResponse(sar.readyTimeout, true);
    Check(sar.isReadyForAsyncQuery() || sar.ResponseAvailable());
    sar.Read();
    clock.Advance(xbpi::PAUSE_US + 1);
    sar.Update();
    Check(sar.SendCommand({sar.setXbpi}));
    port.Inject(std::string("\x03\x41\x00\x44", 4));
    Check(sar.Update());
    Check(sar.GetResponse(sar.setXbpi).hasData);

    // The decoder straight on the bytes, as a caller of ProcessResponse hands them over.
    sar.SendCommand(Request(sar, mode));
    sar.ProcessResponse(std::list<unsigned char>(bytes.begin(), bytes.end()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Decode(bytes);
    Receive(bytes);
    Engine(data[0], bytes);
    return 0;
}
