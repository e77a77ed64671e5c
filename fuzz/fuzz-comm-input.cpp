// Random bytes into a port's input handling, through the in-memory port: framing under every
// termination, overlong lines, partial reads, and the tunnel's stop-word watch. The queues must
// stay bounded and every message must be whole.
#include "fuzz/fuzz-check.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/utility/clock.h"

#include <cstdint>
#include <string>

namespace
{
bool EndsMessage(const std::string& m, eInputTermination term)
{
    if (m.empty())
        return false;
    const char last = m.back();
    switch (term)
    {
    case INPUT_TERM_CRLF:
        return m.size() >= 2 && last == '\n' && m[m.size() - 2] == '\r';
    case INPUT_TERM_CR:
        return last == '\r';
    case INPUT_TERM_LF:
        return last == '\n';
    default:
        return last == '\r' || last == '\n';
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    cTestClock clock;
    cScopedClock scoped(clock);
    cCommMemory port(COMM_USB_1);
    cCommMemory module(COMM_USB_2);
    port.Connect();
    module.Connect();
    const auto term = static_cast<eInputTermination>(data[0] % INPUT_TERM_COUNT);
    port.SetInputTermination(term);
    const bool tunnel = (data[0] & 0x80) != 0;
    if (tunnel)
    {
        port.SetTunnelPort(&module);
        clock.Advance(cComm::TUNNEL_SETTLE_US);
    }
    port.SetReadLimit(1 + data[1] % 64);

    // The rest: chunks, each led by a byte choosing its length and what the user does next.
    size_t i = 2;
    while (i < size)
    {
        const uint8_t op = data[i++];
        const size_t length = std::min<size_t>(size - i, (op >> 3) * 37u);
        port.Inject(std::string(reinterpret_cast<const char*>(data + i), length));
        i += length;
        if ((op & 7) == 7) // a flood far beyond the buffers
            port.Inject(std::string(cComm::INPUT_BUFFER_SIZE + (op >> 3), static_cast<char>(op)));
        for (int step = 0; step < 4; ++step)
        {
            port.Update();
            Check(port.InputSize() <= cComm::INPUT_QUEUE_CAPACITY);
            switch (op & 3)
            {
            case 0:
                while (port.MessageAvailable())
                {
                    const std::string m = port.GetString();
                    Check(m.size() <= cComm::INPUT_BUFFER_SIZE + 2);
                    Check(port.GetTunnelPort() != nullptr || EndsMessage(m, term));
                }
                break;
            case 1:
                port.GetChar();
                break;
            case 2:
                port.Read();
                break;
            default:
                if (op & 4)
                    port.FlushInput();
                break;
            }
        }
        module.TakeWritten();
        if (module.IsLocked())
            Check(port.GetTunnelPort() == &module);
    }
    Check(module.Written().size() < (size_t{1} << 20));
    return 0;
}
