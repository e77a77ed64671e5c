// The simulated instrument's control lines: what it takes and what it refuses.
#include "simulator/sim-bootloader.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-gpib.h"
#include "simulator/sim-sensor-board.h"
#include "simulator/sim-sartorius.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

namespace
{
TEST(SimInstrument, ControlLinesAreTakenOrRefusedWithAReason)
{
    cTempRoot root;
    cSimInstrument sim(sSimInstrumentOptions{});
    const struct
    {
        const char* line;
        const char* answer; // the start of it
    } cases[] = {
        {"mass 2.5", "ok"},
        {"  mass\t2.5  ", "ok"},
        {"pressure 25", "ok"},
        {"kn 0", "error"},
        {"kn 5", "ok"},
        {"ambient 1.01", "ok"},
        {"temperature 21", "ok"},
        {"humidity 40", "ok"},
        {"headtemp 20.5", "ok"},
        {"barometer 1013.25", "ok"},
        {"barometer 0", "error"},
        {"vacuum 120", "ok"},
        {"vacuum -1", "error"},
        {"mass", "error"},
        {"mass 1 2", "error"},
        {"mass 2,5", "error"},
        {"mass nan", "error"},
        {"mass 1e999", "error"},
        {"silent balance on", "ok"},
        {"silent balance off", "ok"},
        {"silent balance maybe", "error"},
        {"silent external on", "error"}, // none fitted
        {"silent vacuum on", "ok"},
        {"silent vacuum off", "ok"},
        {"vanish vacuum", "error"}, // behind the board: only silent
        {"vanish nothing", "error"},
        {"motor unplugged", "ok"},
        {"motor plugged", "ok"},
        {"motor fault on", "ok"},
        {"motor fault off", "ok"},
        {"motor fault", "error"},
        {"motor", "error"},
        {"headprobe absent", "ok"},
        {"headprobe present", "ok"},
        {"headprobe gone", "error"},
        {"busyzero 3", "ok"},
        {"busyzero 0", "ok"},
        {"busyzero -1", "error"},
        {"warmup 4", "ok"},
        {"warmup 0", "ok"},
        {"warmup -2", "error"},
        {"outcome success", "ok"},
        {"outcome unanswered", "ok"},
        {"outcome failure", "ok"},
        {"outcome failure 7", "ok"},
        {"outcome failure 0", "error"},
        {"outcome failure 256", "error"},
        {"outcome failure 2.5", "error"},
        {"outcome success 7", "error"},
        {"outcome maybe", "error"},
        {"outcome", "error"},
        {"fly", "error"},
        {"", "error"},
        {"help", "mass"},
        {"firmware board 1.08", "error"}, // no bootloader in front of it
        {"firmware gpib 2.14", "error"},  // no GPIB interface module
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim.Control(c.line).rfind(c.answer, 0), 0u) << c.line << " -> " << sim.Control(c.line);
}

// The GPIB interface module and the board behind their bootloaders: the version a completed
// upgrade brings is the one asked for, only that module's, the rest of the identity kept.
TEST(SimInstrument, AnUpgradedModuleNamesTheVersionAskedFor)
{
    cTempRoot root;
    sSimInstrumentOptions options;
    options.gpibInterface = true;
    options.boardBootloader = true;
    cSimInstrument sim(options);
    for (const char* line : {"firmware", "firmware board", "firmware motor 1.0", "firmware gpib 2,14"})
        EXPECT_EQ(sim.Control(line).rfind("error", 0), 0u) << line;
    ASSERT_EQ(sim.Control("firmware gpib 2.14"), "ok");
    ASSERT_EQ(sim.Control("firmware board 1.08"), "ok");
    const std::string board = sim.Board()->GetIdentity();
    cSimBootloader& boot = *sim.GpibBootloader();
    sSimBootFaults quick;
    quick.restartFrames = 0;
    boot.SetBootFaults(quick);
    for (const char* frame : {"BOOT", ":0408000001020304EA", ":00000001FF"})
        ASSERT_FALSE(boot.Receive(frame).bytes.empty()) << frame;
    EXPECT_EQ(boot.Receive("ID?").bytes, "1 ID TOVRAK,GPIB488,0000001,2.14\r\n");
    EXPECT_EQ(sim.Board()->GetIdentity(), board);
}
} // namespace
