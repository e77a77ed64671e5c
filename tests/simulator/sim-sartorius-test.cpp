// The simulated Sartorius module's xBPI side, spoken to with request bytes written out by hand
// and its answers checked byte for byte.
#include "instrument/communications/comm-serial.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/hex-bytes.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace
{
class SimSartorius : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device.Attach(balance);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        sCommParam p;
        p.baud = BAUD_57600;
        p.data = DATA_8;
        ASSERT_TRUE(port.Connect(p));
    }

    // Writes the request and collects what comes back within `waitMs`.
    std::string Ask(const char* request, int waitMs = 300)
    {
        // Bytes left over from an earlier request are read and dropped here, or they would be
        // counted in this answer.
        port.Update();
        port.Read();
        EXPECT_TRUE(port.Write(Bytes(request)));
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        // The loop runs for the whole time even after bytes came, so surplus bytes show up in the
        // result and an empty result means silence throughout.
        while (std::chrono::steady_clock::now() < end)
        {
            port.WaitForInput(5000);
            port.Update();
            got += port.Read();
        }
        return Hex(got);
    }

    cTempRoot root;
    std::shared_ptr<cSimSartorius> balance = std::make_shared<cSimSartorius>();
    cSimSerialDevice device;
    cCommUsb port{COMM_USB_0};
};
} // namespace

TEST_F(SimSartorius, AnswersEachFunctionWithItsBlock)
{
    sSimSartoriusState s;
    s.load = 1.5f;
    s.unitCode = 3;
    s.readingType = 5;
    s.temperature = 22.5f;
    s.stability = sSimSartoriusState::STABLE;
    s.restartSilenceUs = 0; // the restart is answered and the next requests heard at once
    balance->SetState(s);
    // In these frames the first byte counts the bytes after it and the last is the low byte of the
    // sum of all before it. For 04 01 09 01 0F, four bytes follow the 04, and 04 + 01 + 09 + 01 =
    // 0F. Floats go highest byte first: the load 1.5 is 3F C0 00 00 and the temperature 22.5 is 41
    // B4 00 00.
    struct
    {
        const char* name;
        const char* request;
        const char* reply;
    } const cases[] = {
        {"serial number", "04 01 09 01 0F", "08 41 45 0A 1B 2C 3D 4E 6A"},
        {"xBPI", "04 01 09 5A 68", "03 41 00 44"},
        {"restart 1", "06 01 09 58 21 01 8A", "03 41 00 44"},
        {"temperature", "06 01 09 76 21 00 A7", "08 41 35 41 B4 00 00 00 73"},
        // Byte 5 of the status block: the internal weight resting off the platform.
        {"reading set",
         "0C 01 09 1F 21 01 09 76 21 00 09 30 30",
         "1A 41 48 3F C0 00 00 00 00 03 05 35 41 B4 00 00 00 48 00 00 00 08 00 10 00 00 34"},
        {"unknown function", "04 01 09 FE 0C", "04 41 01 04 4A"},
        // A request with a wrong sum is not answered.
        {"bad sum", "04 01 09 01 10", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ask(c.request), c.reply) << c.name;
    // The reading set puts three functions in one request, 1F, 76 and 30, hence 31, 118, 48 in a
    // row. The unknown FE (254) is recorded although it is refused; the request with the bad sum
    // leaves no entry.
    EXPECT_EQ(balance->GetReceivedCodes(), (std::vector<int>{1, 90, 88, 118, 31, 118, 48, 254}));
}

TEST_F(SimSartorius, FaultSwitches)
{
    // Each reply is a variation of the plain 03 41 00 44. The bad checksum is one too high, while
    // the wrong header comes with a sum that fits it (03 + 42 + 00 = 45), so only the header is at
    // fault there. Function 90 is the 5A of the request, so a status set for function 1 leaves the
    // answer plain.
    struct
    {
        const char* name;
        std::function<void(sSimSartoriusFaults&)> fault;
        const char* reply;
    } const cases[] = {
        {"silent", [](sSimSartoriusFaults& f) { f.silent = true; }, ""},
        {"bad checksum", [](sSimSartoriusFaults& f) { f.badChecksum = true; }, "03 41 00 45"},
        {"wrong header", [](sSimSartoriusFaults& f) { f.wrongHeader = true; }, "03 42 00 45"},
        {"garbage", [](sSimSartoriusFaults& f) { f.garbage = "\x10\x20"; }, "10 20 03 41 00 44"},
        {"cut short", [](sSimSartoriusFaults& f) { f.cutShort = 1; }, "03 41 00"},
        {"status for the function",
         [](sSimSartoriusFaults& f) {
             f.statusFunction = 90;
             f.statusCode = 6;
         },
         "04 41 01 06 4C"},
        {"status for another function",
         [](sSimSartoriusFaults& f) {
             f.statusFunction = 1;
             f.statusCode = 6;
         },
         "03 41 00 44"},
    };
    for (const auto& c : cases)
    {
        // Fresh faults for each row, so that no switch carries over from the row before.
        sSimSartoriusFaults f;
        c.fault(f);
        balance->SetFaults(f);
        EXPECT_EQ(Ask("04 01 09 5A 68"), c.reply) << c.name;
    }
}

TEST_F(SimSartorius, LateAndSplitAnswersLeaveWhenDue)
{
    sSimSartoriusFaults late;
    late.replyDelayUs = 200000;
    balance->SetFaults(late);
    // The answer is due after 200 ms and this listens for 100 ms. The empty request then sends
    // nothing and goes on listening, which catches it; the second call has to start before the
    // answer is due, since it first drops what has already come.
    EXPECT_EQ(Ask("04 01 09 5A 68", 100), "");
    EXPECT_EQ(Ask("", 300), "03 41 00 44");

    sSimSartoriusFaults split;
    split.splitPauseUs = 200000;
    balance->SetFaults(split);
    // The first two bytes leave at once and the other two after the pause, so each call gets one
    // half.
    EXPECT_EQ(Ask("04 01 09 5A 68", 100), "03 41");
    EXPECT_EQ(Ask("", 300), "00 44");
}

TEST_F(SimSartorius, SilentOnALineOfOtherSettings)
{
    // The fixture connected at 57600, so the module now hears a line it does not accept and stays
    // silent. Changing the settings of the open port is enough to be answered.
    balance->RequireLine(9600, true);
    EXPECT_EQ(Ask("04 01 09 5A 68"), "");
    sCommParam p;
    p.baud = BAUD_9600;
    p.data = DATA_8;
    p.parity = PARITY_ODD;
    ASSERT_TRUE(port.SetParameters(p));
    EXPECT_EQ(Ask("04 01 09 5A 68"), "03 41 00 44");
}
