// The balance protocol's cost per reading cycle: building the reading-set request and taking
// its 27-byte reply through the receiver, the decoder and the response bank, on an in-memory
// port (the line itself is not measured). Target: under 2 us.
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-sartorius.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
const unsigned char READING_SET_REPLY[] = {0x1A, 0x41, 0x48, 0x3F, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x03, 0x05,
                                           0x35, 0x41, 0xB4, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x08,
                                           0x00, 0x00, 0x00, 0x00, 0x24};

void BM_ReadingSetRequestAndReply(benchmark::State& state)
{
    cCommMemory port(COMM_USB_0);
    port.Connect();
    cProtocolSartorius sar(port);
    cProtocolSartorius::cXBPIFunction net = sar.readNetValueHighRes;
    net.input1 = "1";
    const std::vector<cProtocolSartorius::cXBPIFunction> readingSet = {net, sar.readTemperature,
                                                                       sar.readPlatformStatusBlock};
    const std::string reply(reinterpret_cast<const char*>(READING_SET_REPLY), sizeof READING_SET_REPLY);
    for (auto _ : state)
    {
        sar.SendCommand(readingSet);
        port.TakeWritten();
        port.Inject(reply);
        if (!sar.Update() || !sar.HasNewResponse(net))
            throw std::runtime_error("reading set not answered");
        benchmark::DoNotOptimize(sar.GetResponse(net).value);
    }
}
BENCHMARK(BM_ReadingSetRequestAndReply);
} // namespace
