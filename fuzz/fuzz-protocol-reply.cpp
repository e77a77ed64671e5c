// Random module bytes into the module protocol's receiver and into a whole protocol object on
// an in-memory port: no fault, nothing kept beyond its bound, every wait ended by its time-out.
#include "fuzz/fuzz-check.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-tovrak-frame.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/clock.h"

#include <cstdint>
#include <string>

namespace
{
// Reads one reply as if it answered each of these queries in turn, so the same bytes meet matching
// and foreign echoes. A reply whose echo does not match must yield an empty value, and no value
// may hold a line end or outgrow its reply.
void CheckValue(const std::string& reply)
{
    static const char* const queries[] = {"?", "ID?", "C?", "LCC?", "ENV?", " HW?"};
    for (const char* q : queries)
    {
        const tovrak::sReplyValue v = tovrak::ParseReply(q, reply);
        Check(v.value.size() <= reply.size());
        Check(v.echoMatches || v.value.empty());
        Check(v.value.find_first_of("\r\n") == std::string::npos);
        (void)tovrak::ParseDouble(v.value, ',');
        (void)tovrak::ParseUnsigned(v.value);
        (void)tovrak::HexToChar(v.value);
    }
}

void FeedReceiver(uint8_t mode, const std::string& bytes)
{
    // The top bit of the mode selects the small limit, so that short inputs can overflow it too.
    const size_t limit = (mode & 0x80) ? 64 : tovrak::MAX_REPLY;
    tovrak::cReceiver r(limit);
    r.SetHeadMemoryMode(mode & 1);
    // The remainder keeps the cast within the first three await kinds. For mode 0x85 the limit is
    // 64, head memory mode is on, and 0x42 % 3 = 0 picks the first kind.
    const auto await = static_cast<tovrak::eAwait>((mode >> 1) % 3);
    r.Await(await);
    for (char c : bytes)
    {
        const tovrak::eEvent e = r.Take(c);
        Check(r.Gathered() <= limit);
        Check(r.Stray().size() <= tovrak::cReceiver::MAX_STRAY);
        // Each event that ends a wait arms the receiver again with the same kind, so the rest of
        // the stream is still exercised.
        if (e == tovrak::EVENT_REPLY || e == tovrak::EVENT_OVERFLOW)
        {
            Check(r.Reply().size() <= limit);
            CheckValue(r.Reply());
            r.Await(await);
        }
        else if (e == tovrak::EVENT_READY || e == tovrak::EVENT_WRITE_ERROR)
            r.Await(await);
    }
}

void FeedProtocol(uint8_t mode, const std::string& bytes)
{
    cCommMemory port(COMM_USB_1);
    port.Connect();
    cProtocolTovrak protocol(port);
    protocol.SetAddress('1');
    protocol.responseTimeout = 5000;
    protocol.readyTimeout = 5000;
    protocol.SetUsingSmartHead(mode & 1);
    // The module answers every frame with the next slice of the input.
    size_t at = 0;
    // The high four bits give 1 to 16 units of 16 bytes: mode 0x35 answers each write with 64
    // bytes. The last slice may be shorter, as substr stops at the end.
    const size_t slice = 1 + (mode >> 4);
    port.onWrite = [&](const std::string&) {
        if (at < bytes.size())
        {
            port.Inject(bytes.substr(at, slice * 16));
            at += slice * 16;
        }
    };
    // Stops early once the input is used up; an empty input goes straight to the synchronisation.
    for (int round = 0; round < 4 && at < bytes.size(); ++round)
    {
        Check(protocol.GetStringValue(round % 2 ? "ID?" : "?").size() <= tovrak::MAX_REPLY);
        protocol.SendCommand("SAVE");
        if (protocol.Write("ENV?"))
        {
            // Polling is capped at eight updates, and Read is checked whether or not an answer
            // came.
            for (int i = 0; i < 8 && !protocol.Update(); ++i)
            {
            }
            Check(protocol.Read().size() <= tovrak::MAX_REPLY);
        }
        protocol.SendSmartHeadLine("A:1");
    }
    protocol.SynchronizeCommunication();
    Check(protocol.QueuedCommands() == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Simulated time: each wait ends after a bounded number of readings, never sleeping.
    static cTestClock clock(100);
    static const bool installed = (cClock::Install(&clock), true);
    (void)installed;
    if (size < 1)
        return 0;
    // The first byte sets the mode for both feeds, and the bytes after it are what the module
    // sends.
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    FeedReceiver(data[0], bytes);
    FeedProtocol(data[0], bytes);
    return 0;
}
