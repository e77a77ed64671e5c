// The simulated Mettler and Ohaus modules, spoken to with command lines written out by hand over
// a pseudo-terminal and their answers checked as text.
#include "instrument/communications/comm-serial.h"
#include "simulator/sim-mettler.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace
{
class SimMettler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device.Attach(balance);
        balance->SetDevice(&device);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        ASSERT_TRUE(port.Connect(Line(BAUD_19200)));
    }
    void TearDown() override
    {
        balance->SetDevice(nullptr);
        device.Close();
    }

    static sCommParam Line(eBaud baud)
    {
        sCommParam p;
        p.baud = baud;
        p.data = DATA_8;
        return p;
    }

    // What arrives within waitMs, or as soon as `lines` line ends have come.
    std::string Collect(int lines, int waitMs = 1000)
    {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < end)
        {
            port.WaitForInput(2000);
            port.Update();
            got += port.Read();
            int ends = 0;
            for (size_t i = got.find("\r\n"); i != std::string::npos; i = got.find("\r\n", i + 2))
                ++ends;
            if (lines > 0 && ends >= lines)
                break;
        }
        return got;
    }

    std::string Ask(const std::string& command, int lines = 1, int waitMs = 1000)
    {
        port.Update();
        port.Read();
        EXPECT_TRUE(port.Write(command));
        return Collect(lines, waitMs);
    }

    // Powered, with the start-up line read away.
    void PowerOn(const sSimMettlerState& s = sSimMettlerState())
    {
        balance->SetState(s);
        balance->Power(true);
        Collect(s.startupDelayUs >= 0 ? 1 : 0, s.startupDelayUs >= 0 ? 1000 : 0);
    }

    void SetFaults(const std::function<void(sSimMettlerFaults&)>& change)
    {
        sSimMettlerFaults f;
        change(f);
        balance->SetFaults(f);
    }

    cTempRoot root;
    std::shared_ptr<cSimMettler> balance = std::make_shared<cSimMettler>();
    cSimSerialDevice device;
    cCommUsb port{COMM_USB_0};
};
} // namespace

TEST_F(SimMettler, UnpoweredItIsSilentAndAfterPowerOnItAnnouncesItsSerial)
{
    EXPECT_EQ(Ask("I2\r\n", 1, 150), "");
    sSimMettlerState s;
    s.serial = "Q5551234";
    balance->SetState(s);
    balance->Power(true);
    EXPECT_TRUE(balance->IsPowered());
    EXPECT_EQ(Collect(1), "I4 A \"Q5551234\"\r\n");
    EXPECT_EQ(Ask("I2\r\n"), "I2 A \"WKC10 10.00000 kg\"\r\n");

    // Switched off and on with the line at another speed: the start-up line is noise.
    balance->Power(false);
    EXPECT_EQ(Ask("I2\r\n", 1, 150), "");
    ASSERT_TRUE(port.SetParameters(Line(BAUD_57600)));
    balance->Power(true);
    const std::string noise = Collect(0, 200);
    ASSERT_FALSE(noise.empty());
    EXPECT_EQ(noise.find_first_of("\r\n\""), std::string::npos);
    for (unsigned char c : noise)
        EXPECT_GE(c, 0x80u);
}

TEST_F(SimMettler, AnswersEveryCommandWithEchoStatusAndData)
{
    sSimMettlerState s;
    s.load = 1.23456;
    s.temperature1 = 21.25;
    s.temperature2 = 22.5;
    PowerOn(s);
    struct
    {
        const char* command;
        const char* reply;
        int lines;
    } const cases[] = {
        {"I2\r\n", "I2 A \"WKC10 10.00000 kg\"\r\n", 1},
        {"M01 0\r\n", "M01 A\r\n", 1},
        {"M03 1\r\n", "M03 A\r\n", 1},
        {"M03 0\r\n", "M03 A\r\n", 1},
        {"M21 0 1\r\n", "M21 A\r\n", 1},
        {"C0 0 0\r\n", "C0 A\r\n", 1},
        {"SI\r\n", "S S    1.23456 kg\r\n", 1},
        {"M28\r\n", "M28 B 1 21.25\r\nM28 A 2 22.50\r\n", 2},
        {"TAC\r\n", "TAC A\r\n", 1},
        {"Q\r\n", "ES\r\n", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ask(c.command, c.lines), c.reply) << c.command;
    // A command split over two writes is one command.
    port.Read();
    ASSERT_TRUE(port.Write("S"));
    ASSERT_TRUE(port.Write("I\r\n"));
    EXPECT_EQ(Collect(1), "S S    1.23456 kg\r\n");
    EXPECT_EQ(balance->GetReceived().back(), "SI");
}

TEST_F(SimMettler, HearsOnlyALineAtItsOwnSpeed)
{
    struct
    {
        unsigned moduleBaud;
        eBaud line;
        bool answers;
    } const cases[] = {
        {19200, BAUD_19200, true},
        {19200, BAUD_9600, false},
        {9600, BAUD_9600, true},
        {9600, BAUD_19200, false},
    };
    for (const auto& c : cases)
    {
        balance->Power(false);
        ASSERT_TRUE(port.SetParameters(Line(c.line)));
        sSimMettlerState s;
        s.baud = c.moduleBaud;
        s.startupDelayUs = -1;
        PowerOn(s);
        EXPECT_EQ(!Ask("M01 0\r\n", 1, c.answers ? 1000 : 150).empty(), c.answers) << c.moduleBaud;
    }
}

TEST_F(SimMettler, WeighsWithSettlingLimitsTareAndZero)
{
    sSimMettlerState s;
    s.settleUs = 150000;
    PowerOn(s);
    balance->SetLoad(2.5);
    EXPECT_EQ(Ask("SI\r\n"), "S D    2.50000 kg\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Ask("SI\r\n"), "S S    2.50000 kg\r\n");

    // Tare takes the gross load; the reading is then net.
    EXPECT_EQ(Ask("T\r\n"), "T S    2.50000 kg\r\n");
    EXPECT_DOUBLE_EQ(balance->GetTare(), 2.5);
    EXPECT_EQ(Ask("SI\r\n"), "S S    0.00000 kg\r\n");
    EXPECT_EQ(Ask("TAC\r\n"), "TAC A\r\n");
    EXPECT_DOUBLE_EQ(balance->GetTare(), 0.0);

    struct
    {
        double load;
        const char* command;
        const char* reply;
    } const cases[] = {
        {10.5, "SI\r\n", "S +\r\n"},
        {-0.75, "SI\r\n", "S -\r\n"},
        {0.5, "Z\r\n", "Z +\r\n"},
        {-0.5, "Z\r\n", "Z -\r\n"},
        {10.1, "T\r\n", "T +\r\n"},
        {-0.1, "T\r\n", "T -\r\n"},
        {0.1, "Z\r\n", "Z A\r\n"},
    };
    for (const auto& c : cases)
    {
        s.load = c.load;
        s.settleUs = 0;
        balance->SetState(s);
        EXPECT_EQ(Ask(c.command), c.reply) << c.load << " " << c.command;
    }
    // The zero taken at 0.1 kg is held: the same load reads 0.
    EXPECT_DOUBLE_EQ(balance->GetZero(), 0.1);
    EXPECT_EQ(Ask("SI\r\n"), "S S    0.00000 kg\r\n");
}

TEST_F(SimMettler, TheOhausNamesItselfEXAndWeighsInGrams)
{
    sSimMettlerState s;
    s.ohaus = true;
    s.load = 1234.5;
    s.capacity = 10200.0;
    s.tareUpper = 10000.0;
    PowerOn(s);
    EXPECT_NE(Ask("I2\r\n").find("EX"), std::string::npos);
    EXPECT_EQ(Ask("SI\r\n"), "S S    1234.50 g\r\n");
    EXPECT_EQ(Ask("T\r\n"), "T S    1234.50 g\r\n");
}

TEST_F(SimMettler, SpanAndCalTestAnswerBThenTheirEnd)
{
    sSimMettlerState s;
    s.spanTimeUs = 60000;
    s.calTestTimeUs = 30000;
    s.calTestDeviation = -0.5;
    PowerOn(s);
    struct
    {
        const char* name;
        std::function<void(sSimMettlerState&)> change;
        const char* command;
        const char* replies;
        int lines;
    } const cases[] = {
        {"internal", [](sSimMettlerState&) {}, "C3\r\n", "C3 B\r\nC3 A\r\n", 2},
        {"internal, aborted", [](sSimMettlerState& x) { x.spanEnd = 'I'; }, "C3\r\n", "C3 B\r\nC3 I\r\n", 2},
        {"external", [](sSimMettlerState&) {}, "C2\r\n", "C2 B\r\nC2 B \"10.00000 kg\"\r\nC2 A\r\n", 3},
        {"cal test", [](sSimMettlerState&) {}, "TST3\r\n", "TST3 B\r\nTST3 A   -0.50000 kg\r\n", 2},
        {"cal test, aborted", [](sSimMettlerState& x) { x.calTestEnd = 'I'; }, "TST3\r\n", "TST3 B\r\nTST3 I\r\n",
         2},
    };
    for (const auto& c : cases)
    {
        sSimMettlerState x = s;
        c.change(x);
        balance->SetState(x);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Ask(c.command, c.lines), c.replies) << c.name;
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25)) << c.name;
    }
    // A span that never ends says only B; a power cut drops the end still to come.
    s.spanTimeUs = -1;
    balance->SetState(s);
    EXPECT_EQ(Ask("C3\r\n", 2, 200), "C3 B\r\n");
    s.spanTimeUs = 50000;
    balance->SetState(s);
    EXPECT_EQ(Ask("C3\r\n", 1), "C3 B\r\n");
    balance->Power(false);
    EXPECT_EQ(Collect(1, 200), "");
}

TEST_F(SimMettler, FaultSwitchesSpoilTheAnswersAsTold)
{
    sSimMettlerState s;
    s.load = 1.0;
    s.zeroUpper = 2.0;
    PowerOn(s);
    struct
    {
        const char* name;
        std::function<void(sSimMettlerFaults&)> fault;
        const char* command;
        const char* replies;
        int lines;
    } const cases[] = {
        {"silent", [](sSimMettlerFaults& f) { f.silent = true; }, "SI\r\n", "", 1},
        {"silent to one command", [](sSimMettlerFaults& f) { f.silentTo = "M21"; }, "M21 0 1\r\n", "", 1},
        {"not silent to another", [](sSimMettlerFaults& f) { f.silentTo = "M21"; }, "M01 0\r\n", "M01 A\r\n", 1},
        {"refused", [](sSimMettlerFaults& f) { f.refuse = "Z"; }, "Z\r\n", "Z I\r\n", 1},
        {"bad setting",
         [](sSimMettlerFaults& f) {
             f.refuse = "C0";
             f.refuseStatus = 'L';
         },
         "C0 0 0\r\n", "C0 L\r\n", 1},
        {"wrong echo", [](sSimMettlerFaults& f) { f.wrongEcho = true; }, "SI\r\n", "X S    1.00000 kg\r\n", 1},
        {"cut line", [](sSimMettlerFaults& f) { f.cutLine = 5; }, "SI\r\n", "S S    1.00000", 0},
        // Last, as the zero it answers takes the load.
        {"unsolicited line", [](sSimMettlerFaults& f) { f.unsolicited = "S S    9.00000 kg\r\n"; }, "Z\r\n",
         "S S    9.00000 kg\r\nZ A\r\n", 2},
    };
    for (const auto& c : cases)
    {
        SetFaults(c.fault);
        EXPECT_EQ(Ask(c.command, c.lines, c.lines == 0 || *c.replies == 0 ? 150 : 1000), c.replies) << c.name;
    }

    // A late reply comes ahead of the next one.
    SetFaults([](sSimMettlerFaults& f) { f.late = "SI"; });
    EXPECT_EQ(Ask("SI\r\n", 1, 150), "");
    SetFaults([](sSimMettlerFaults&) {});
    EXPECT_EQ(Ask("Z\r\n", 2), "S S    0.00000 kg\r\nZ A\r\n");

    // The second temperature line after a pause.
    SetFaults([](sSimMettlerFaults& f) { f.secondTemperatureDelayUs = 80000; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask("M28\r\n", 1), "M28 B 1 22.50\r\n");
    EXPECT_EQ(Collect(1), "M28 A 2 23.00\r\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(70));
}
