// The simulated pressure modules' answers as bytes, checked without the instrument's parsers.
#include "instrument/communications/protocol-constants.h"
#include "simulator/sim-pressure-module.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const std::string READY(1, MODULE_READY_CHARACTER);
} // namespace

TEST(SimPressureModule, AnswersInTheModuleFormats)
{
    cSimBarometer baro;
    baro.SetCoefficient(0, 1.0f);
    baro.SetCoefficient(1, -2.0f);
    // One barometer takes the rows in order, so the ZC? row reads back what the ZC row before it
    // wrote.
    const struct
    {
        const char* command;
        std::string answer;
    } cases[] = {
        {"?", "* 1013.2500\r\n"},
        {"ID?", "* ID TOVRAK,BAROMETER,BARO-0042,V1.07\r\n"},
        {"DC?", "* DC 030917\r\n"},
        {"R+?", "* R+ 1200\r\n"},
        {":{", READY + READY},
        {"ZC 1.0000000e+00", READY},
        {"ZC?", "* ZC 1.0000000e+00\r\n"},
        {"NOSUCH?", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(baro.Receive(c.command).bytes, c.answer) << c.command;

    // 24 coefficients of eight hex digits and a comma make 216 bytes, then the line end. Each
    // float goes out lowest byte first: 1.0 is 0x3F800000 and reads 0000803F.
    const std::string block = baro.Receive("C?").bytes;
    ASSERT_EQ(block.size(), 24u * 9u + 2u);
    EXPECT_EQ(block.substr(0, 18), "0000803F,000000C0,");
    EXPECT_EQ(block.substr(216), "\r\n");

    // Index 3 comes back as 25, not in the exponent form it was written in.
    baro.Receive("LCC 3 2.5000000e+01");
    const std::string table = baro.Receive("LCC?").bytes;
    EXPECT_EQ(table.rfind("LCC 0 0,LCC 1 0.1,LCC 2 0.2,LCC 3 25,", 0), 0u) << table;
    EXPECT_NE(table.find(",LCC 30 0\r\n"), std::string::npos) << table;
}

TEST(SimPressureModule, WritesAreCommittedApartAndSwitchesAct)
{
    cSimBarometer baro;
    baro.Receive("SC 1.0002000e+00");
    EXPECT_EQ(baro.GetValue("SC"), "1.0002000e+00");
    // A write changes the working value alone; the committed one stays at 1 until SAVE.
    EXPECT_EQ(baro.GetCommitted("SC"), "1");
    EXPECT_EQ(baro.Receive("SAVE").bytes, READY);
    EXPECT_EQ(baro.GetCommitted("SC"), "1.0002000e+00");
    EXPECT_EQ(baro.CountSaves(), 1u);

    sSimSensorFaults f;
    f.nonMatchingReading = true;
    f.noSecondReady = true;
    f.unansweredQuery = "SPD?";
    f.unacknowledgedCommand = "ZC";
    // The four switches act on different requests, so they can be set together and checked one by
    // one.
    baro.SetSensorFaults(f);
    EXPECT_EQ(baro.Receive("?").bytes, "* 1013\r\n");
    EXPECT_EQ(baro.Receive(":{").bytes, READY);
    EXPECT_EQ(baro.Receive("SPD?").bytes, "");
    EXPECT_EQ(baro.Receive("ZC 5.0000000e+00").bytes, "");
    EXPECT_EQ(baro.GetValue("ZC"), "0"); // not carried out

    // Reset drops the faults and the committed values alike: SPD? is answered again and SC is back
    // at 1 despite the SAVE above.
    baro.Reset();
    EXPECT_EQ(baro.Receive("SPD?").bytes, "* SPD 12\r\n");
    EXPECT_EQ(baro.GetCommitted("SC"), "1");

    cSimVacuumSensor vacuum;
    EXPECT_EQ(vacuum.Receive("U?").bytes, "* U MTORR\r\n");
    vacuum.SetAbsoluteBase(false);
    EXPECT_EQ(vacuum.Receive("ID?").bytes, "");
}
