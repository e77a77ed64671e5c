// The Sartorius load cell fed random reply frames over an in-memory port, in each of its states:
// no fault, and no tick that waits longer than its longest exchange.
//
// The first input byte chooses the state: 0 initialisation from power-on, 1 reading, 2 zero,
// 3 span, 4 exercise, 5 tare set, 6 tare clear, 7 cal test. To reach it, a module that
// acknowledges everything takes the load cell through initialisation first. Then each write of
// the load cell is answered by the next chunk of the input: a length byte and that many bytes.
#include "fuzz/fuzz-check.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"

#include <cstdint>
#include <string>

namespace
{
// Every busy wait ends: each reading of the clock moves it on.
cTestClock& Clock()
{
    static cTestClock clock(100);
    static const bool installed = (cClock::Install(&clock), true);
    (void)installed;
    return clock;
}

const std::string ACK("\x03\x41\x00\x44", 4);
constexpr int64_t TICK_US = 50000;
// The longest a tick may block: an exercise retry (500 ms) after a refused exchange, or the
// restart's 750 ms wait after the switch, with the exchanges around them.
constexpr int64_t LONGEST_TICK_US = 2500000;
constexpr int TICKS = 120;

struct sRig
{
    cCommMemory port{COMM_USB_0, "balance"};
    cProtocolSartorius sar{port};
    cLoadCellSartorius cell{sar};
};

int Tick(sRig& rig, int64_t us = TICK_US)
{
    cTestClock& clock = Clock();
    const int64_t before = clock.Peek();
    const int result = rig.cell.Update();
    Check(clock.Peek() - before <= LONGEST_TICK_US);
    clock.Advance(us);
    return result;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Clock();
    cError::Clear();
    sRig rig;
    const unsigned target = data[0] & 7;
    rig.port.onWrite = [&rig](const std::string&) { rig.port.Inject(ACK); };
    if (target != 0)
    {
        // Acknowledged throughout: found, then the wait for a valid reading ends by its time.
        for (int i = 0; i < 100 && rig.cell.getState() == cLoadCell::LOADCELL_INITIALIZE; ++i)
            Tick(rig, 1000000);
        Check(rig.cell.getState() == cLoadCell::LOADCELL_UPDATE);
        switch (target)
        {
        case 2:
            Check(rig.cell.zero());
            break;
        case 3:
            Check(rig.cell.span());
            break;
        case 4:
            rig.cell.setExerciseSeconds(1);
            Check(rig.cell.exercise());
            break;
        case 5:
            Check(rig.cell.tare(true));
            break;
        case 6:
            Check(rig.cell.tare(false));
            break;
        case 7:
            Check(rig.cell.cal_test());
            break;
        default:
            break;
        }
    }

    size_t at = 1;
    rig.port.onWrite = [&](const std::string&) {
        if (at >= size)
            return;
        const size_t n = data[at++];
        const size_t take = n < size - at ? n : size - at;
        rig.port.Inject(std::string(reinterpret_cast<const char*>(data + at), take));
        at += take;
    };
    for (int i = 0; i < TICKS; ++i)
    {
        Tick(rig);
        // The screens read the sub-states, which ends a finished activity.
        rig.cell.getZeroState();
        rig.cell.getSpanState();
        rig.cell.getExerciseState();
        Check(rig.cell.getMassDecpt() <= 5);
    }
    // Whatever came, the load cell can still be taken offline once it is idle.
    if (!rig.cell.isBusy())
        Check(rig.cell.setOnline(false) && Tick(rig) == 0);
    rig.port.onWrite = nullptr;
    return 0;
}
