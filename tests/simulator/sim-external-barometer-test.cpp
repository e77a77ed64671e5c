// The simulated external barometer, spoken to with command lines written out by hand and its
// answers checked as they come off the line.
#include "instrument/communications/comm-serial.h"
#include "simulator/sim-external-barometer.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

class SimExternalBarometer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device.Attach(baro);
        ASSERT_TRUE(device.Open("/dev/ttyUSB2"));
        sCommParam p;
        p.baud = BAUD_57600;
        p.data = DATA_8;
        ASSERT_TRUE(port.Connect(p));
    }

    // Writes the bytes and collects what comes back within the time.
    std::string Ask(const std::string& bytes, int waitMs = 150)
    {
        port.Update();
        port.Read();
        EXPECT_TRUE(port.Write(bytes));
        std::string got;
        const auto end = Clock::now() + std::chrono::milliseconds(waitMs);
        while (Clock::now() < end)
        {
            port.WaitForInput(5000);
            port.Update();
            got += port.Read();
        }
        return got;
    }

    cTempRoot root;
    std::shared_ptr<cSimExternalBarometer> baro = std::make_shared<cSimExternalBarometer>();
    cSimSerialDevice device;
    cCommUsb port{COMM_USB_2};
};
} // namespace

TEST_F(SimExternalBarometer, AnswersEachDialectsCommands)
{
    struct
    {
        eSimBaroDialect dialect;
        const char* command;
        const char* answer;
    } const cases[] = {
        {eSimBaroDialect::QUARTZ, "*0100SN\r\n", "*0001SN=120345\r\n"},
        {eSimBaroDialect::QUARTZ, "*0100UN\r\n", "*0001UN=2\r\n"},
        {eSimBaroDialect::QUARTZ, "*0100MN\r\n", "*0001MN=XB-2000\r\n"},
        {eSimBaroDialect::QUARTZ, "*0100VR\r\n", "*0001VR=1.04\r\n"},
        {eSimBaroDialect::QUARTZ, "*0100PF\r\n", "*0001PF=1300.000\r\n"},
        {eSimBaroDialect::QUARTZ, "*0100P3\r\n", "*00011013.2500\r\n"},
        // Without the prefix the line is for another transducer.
        {eSimBaroDialect::QUARTZ, "UN=3\r\n", ""},
        {eSimBaroDialect::QUARTZ, "*IDN?\r\n", ""},
        {eSimBaroDialect::TOVRAK, "*IDN?\r\n", "TOVRAK,XB-2000,120345,1.04\r\n"},
        {eSimBaroDialect::TOVRAK, "CMDSET?\r\n", "TOVRAK\r\n"},
        {eSimBaroDialect::TOVRAK, "UNITS?\r\n", "=MBAR\r\n"},
        {eSimBaroDialect::TOVRAK, "?\r", "=1013.2500\r\n"},
        {eSimBaroDialect::TOVRAK, "*0100SN\r\n", ""},
        {eSimBaroDialect::TOVRAK, "MEAS:PRES?\r", ""},
        {eSimBaroDialect::SCPI, "CMDSET?\r\n", "SCPI\r\n"},
        {eSimBaroDialect::SCPI, "UNIT?\r\n", "\"MBAR\"\r\n"},
        {eSimBaroDialect::SCPI, "MEAS:PRES?\r", "1013.2500\r\n"},
        {eSimBaroDialect::SCPI, "?\r", ""},
    };
    for (const auto& c : cases)
    {
        sSimBaroState s;
        s.dialect = c.dialect;
        baro->SetState(s);
        EXPECT_EQ(Ask(c.command), c.answer) << c.command;
    }
}

TEST_F(SimExternalBarometer, FaultSwitches)
{
    sSimBaroState s;
    s.dialect = eSimBaroDialect::TOVRAK;
    baro->SetState(s);
    struct
    {
        const char* name;
        sSimBaroFaults faults;
        const char* command;
        const char* answer;
    } cases[] = {
        {"silent", {}, "?\r", ""},
        {"non-numeric", {}, "?\r", "=ERROR\r\n"},
        {"no LF", {}, "?\r", "=1013.2500\r"},
        {"lower case", {}, "*IDN?\r\n", "tovrak,XB-2000,120345,1.04\r\n"},
        {"late", {}, "?\r", ""},
    };
    cases[0].faults.silent = true;
    cases[1].faults.nonNumeric = true;
    cases[2].faults.noLineFeed = true;
    cases[3].faults.lowerCaseName = true;
    cases[4].faults.replyDelayUs = 400000;
    for (const auto& c : cases)
    {
        baro->SetFaults(c.faults);
        EXPECT_EQ(Ask(c.command), c.answer) << c.name;
    }
    // The late answer comes after all.
    EXPECT_EQ(Ask("", 500), "=1013.2500\r\n");
}

TEST_F(SimExternalBarometer, HearsOnlyItsOwnSpeedAndKeepsWhatItHeard)
{
    sCommParam p;
    p.baud = BAUD_9600;
    p.data = DATA_8;
    ASSERT_TRUE(port.SetParameters(p));
    EXPECT_EQ(Ask("*IDN?\r\n"), "");
    p.baud = BAUD_57600;
    ASSERT_TRUE(port.SetParameters(p));
    baro->ClearCommands();
    EXPECT_NE(Ask("*IDN?\r\n"), "");
    Ask("?\r");
    EXPECT_EQ(baro->GetCommands(), (std::vector<std::string>{"*IDN?", "?"}));
    EXPECT_EQ(baro->GetReadingTimes().size(), 1u);
    // A line without end grows no further than a command can be.
    Ask(std::string(1000, 'x'));
    Ask("\r");
    ASSERT_EQ(baro->GetCommands().size(), 3u);
    EXPECT_LE(baro->GetCommands().back().size(), 64u);
}
