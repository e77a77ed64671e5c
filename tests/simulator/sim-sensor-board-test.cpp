// The simulated sensor board asked directly, frame by frame, on a clock of the test's own, so
// that the board tests can trust what it answers.
#include "instrument/communications/protocol-constants.h"
#include "simulator/sim-sensor-board.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const std::string READY(1, MODULE_READY_CHARACTER);

// The board reads its time from `now`, which moves only when a test adds to it, so delays are
// checked exactly and without waiting. The unit is the microsecond, as in the board's spin time.
class SimSensorBoard : public ::testing::Test
{
protected:
    SimSensorBoard()
    {
        board->SetTimeSource([this] { return now; });
        sSimEnvReadings r;
        r.humidity = 45.2;
        r.ambientTemp = 22.1;
        r.ambientPressure = 1.0132;
        r.headTemp = 21.9;
        board->GetEnvironmental()->SetReadings(r);
    }

    // Only the immediate answer is returned; a follow-up the board may announce is not seen
    // through this.
    std::string Ask(const std::string& command) { return board->Receive(command).bytes; }

    // The fields of the "ENV?" answer.
    std::vector<std::string> Env()
    {
        const std::string line = Ask("ENV?");
        EXPECT_EQ(line.rfind("1 ENV ", 0), 0u) << line;
        std::vector<std::string> fields;
        // The prefix "1 ENV " is six characters long; the text taken runs from there to the
        // carriage return.
        std::string text = line.substr(6, line.find('\r') - 6);
        size_t begin = 0;
        // Each comma closes a field, and the rest after the last comma is added behind the loop.
        // With five readings there are four commas, so four fields come from the loop and one from
        // after it.
        for (size_t comma; (comma = text.find(',', begin)) != std::string::npos; begin = comma + 1)
            fields.push_back(text.substr(begin, comma - begin));
        fields.push_back(text.substr(begin));
        return fields;
    }

    int64_t now = 5000000;
    std::shared_ptr<cSimSensorBoard> board = std::make_shared<cSimSensorBoard>();
};

TEST_F(SimSensorBoard, IdentityHardwareSettingAndItsSave)
{
    EXPECT_EQ(Ask("ID?"), "1 ID TOVRAK,SENSOR BOARD,2000456,V2.01\r\n");
    // The new text replaces everything after the keyword; the address and the line end are still
    // added by the board.
    board->SetIdentity("TOVRAK,SARTORIUS,1,V1.08");
    EXPECT_EQ(Ask("ID?"), "1 ID TOVRAK,SARTORIUS,1,V1.08\r\n");

    board->SetHardwareSetting(12);
    EXPECT_EQ(Ask("HW?"), "1 HW 12\r\n");
    // Writing changes the setting the board answers with, but the saved one stays at 12 until
    // SAVE.
    EXPECT_EQ(Ask("HW 247"), READY);
    EXPECT_EQ(Ask("HW?"), "1 HW 247\r\n");
    EXPECT_EQ(board->GetSavedHardwareSetting(), 12u) << "written, not yet saved";
    EXPECT_EQ(Ask("SAVE"), READY);
    EXPECT_EQ(board->GetSavedHardwareSetting(), 247u);
    EXPECT_EQ(board->CountSaves(), 1u);
}

TEST_F(SimSensorBoard, EnvCarriesTheModuleReadingsTheStatusAndFromFirmware109TheCounts)
{
    // The version at the end of the identity decides the shape of the ENV? answer: five fields
    // with V1.08, a sixth with the motor counts from V1.09.
    board->SetIdentity("TOVRAK,SENSOR BOARD,1,V1.08");
    auto fields = Env();
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_DOUBLE_EQ(std::stod(fields[0]), 45.2);
    EXPECT_DOUBLE_EQ(std::stod(fields[1]), 22.1);
    EXPECT_DOUBLE_EQ(std::stod(fields[2]), 1.0132);
    EXPECT_DOUBLE_EQ(std::stod(fields[3]), 21.9);
    // 64 is 0x40, the status bit that is set while no smart head is there.
    EXPECT_EQ(fields[4], "64") << "no smart head";

    board->SetIdentity("TOVRAK,SENSOR BOARD,1,V1.09");
    fields = Env();
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[5], "3") << "the baseline of a stopped motor";
    EXPECT_EQ(Ask("STAT?"), "1 STAT 64\r\n");
}

TEST_F(SimSensorBoard, StatusBitsFollowTheState)
{
    // Each row up to the last raises at most one bit, and the last raises all four: 0x10 + 0x20 +
    // 0x40 + 0x80 = 0xF0. The smart head bit is inverted, set when the head is absent. The board
    // answers in decimal, so 0xF0 is expected as 240.
    struct
    {
        const char* what;
        bool smartHead, hardwareFlag, motorFault, motorOn;
        unsigned status;
    } const cases[] = {
        {"nothing", true, false, false, false, 0x00},
        {"no smart head", false, false, false, false, 0x40},
        {"hardware flag", true, true, false, false, 0x80},
        {"motor fault", true, false, true, false, 0x20},
        {"motor on", true, false, false, true, 0x10},
        {"all", false, true, true, true, 0xF0},
    };
    for (const auto& c : cases)
    {
        sSimBoardState s;
        s.smartHead = c.smartHead;
        s.hardwareFlag = c.hardwareFlag;
        board->SetState(s);
        sSimBoardFaults f;
        f.motorFault = c.motorFault;
        board->SetBoardFaults(f);
        // The motor is commanded in every row, also to stop, because its state would otherwise
        // carry over from the row before.
        EXPECT_EQ(Ask(c.motorOn ? "MOT 1" : "MOT 0"), READY);
        EXPECT_EQ(Ask("STAT?"), "1 STAT " + std::to_string(c.status) + "\r\n") << c.what;
        // The fifth ENV? field has to carry the same number as STAT?, as both report one status.
        EXPECT_EQ(Env()[4], std::to_string(c.status)) << c.what;
    }
}

TEST_F(SimSensorBoard, MotorCurrentRisesAndFallsOverTheSpinTime)
{
    // The counts move in a straight line between 4 and 104 over one second, so each tenth of a
    // second is worth 10 counts. Half a second up gives 4 + 50 = 54, and a quarter second down
    // gives 104 - 25 = 79.
    sSimBoardState s;
    s.baselineCounts = 4;
    s.runningCounts = 104;
    s.spinTimeUs = 1000000;
    board->SetState(s);
    now += 2000000; // settled at the new baseline
    EXPECT_EQ(Ask("MOT 2"), READY);
    EXPECT_EQ(board->GetMotorCommand(), 2);
    EXPECT_EQ(board->GetCounts(), 4u);
    now += 500000;
    EXPECT_EQ(board->GetCounts(), 54u) << "half way";
    // 1.1 seconds after the start the ramp is over; the counts stop at the running value and do
    // not overshoot.
    now += 600000;
    EXPECT_EQ(board->GetCounts(), 104u);
    EXPECT_EQ(Ask("MOT 0"), READY);
    now += 250000;
    EXPECT_EQ(board->GetCounts(), 79u) << "a quarter down";
    now += 1000000;
    EXPECT_EQ(board->GetCounts(), 4u);

    // Unplugged: the baseline whatever the motor does; without current: nothing at all.
    s.motorPlugged = false;
    board->SetState(s);
    Ask("MOT 1");
    // Twice the spin time passes, so a motor that was plugged in would have reached 104 by now.
    now += 2000000;
    EXPECT_EQ(board->GetCounts(), 4u);
    sSimBoardFaults noCurrent;
    noCurrent.noCurrent = true;
    board->SetBoardFaults(noCurrent);
    EXPECT_EQ(board->GetCounts(), 0u);
}

TEST_F(SimSensorBoard, LimitSpeedAndValvesAreAcknowledged)
{
    EXPECT_EQ(Ask("DAC 162"), READY);
    EXPECT_EQ(Ask("MSP 242"), READY);
    EXPECT_EQ(board->GetLimit(), 162u);
    EXPECT_EQ(board->GetSpeed(), 242u);
    EXPECT_EQ(Ask("DAC x"), READY) << "acknowledged, nothing changed";
    EXPECT_EQ(board->GetLimit(), 162u);
    for (const char* valve : {"LV 1", "LV 2", "SV3 1", "SV3 2", "SV4 1", "SV4 2"})
        EXPECT_EQ(Ask(valve), READY) << valve;
}

TEST_F(SimSensorBoard, PowerOutputsAreClaimedFromTheGlobalAddressAndSwitchTheirBalance)
{
    // The callbacks hold a reference to this vector, so it must outlive every command that
    // switches an output.
    std::vector<std::pair<int, bool>> switched;
    board->SetPowerSwitch(SIM_POWER_METTLER, [&](bool on) { switched.push_back({SIM_POWER_METTLER, on}); });
    board->SetPowerSwitch(SIM_POWER_SARTORIUS, [&](bool on) { switched.push_back({SIM_POWER_SARTORIUS, on}); });
    for (const char* command : {"MET 1", "SV1 01", "SV1 00", "MET 0"})
    {
        EXPECT_TRUE(board->ClaimsGlobal(command)) << command;
        EXPECT_EQ(Ask(command), READY) << command;
    }
    EXPECT_FALSE(board->ClaimsGlobal("ID?"));
    EXPECT_FALSE(board->ClaimsGlobal("SAVE")) << "the vacuum sensor's, at the global address";
    // The order is checked as well as the values: each command switches just its own balance,
    // once.
    EXPECT_EQ(switched, (std::vector<std::pair<int, bool>>{{SIM_POWER_METTLER, true},
                                                            {SIM_POWER_SARTORIUS, true},
                                                            {SIM_POWER_SARTORIUS, false},
                                                            {SIM_POWER_METTLER, false}}));
    // The outputs are independent: Mettler stays off from the loop while Sartorius is switched on
    // again.
    Ask("SV1 01");
    EXPECT_TRUE(board->IsPowered(SIM_POWER_SARTORIUS));
    EXPECT_FALSE(board->IsPowered(SIM_POWER_METTLER));
}

TEST_F(SimSensorBoard, FaultSwitches)
{
    board->SetIdentity("TOVRAK,SENSOR BOARD,1,V1.09");
    sSimBoardFaults f;
    // The field number counts from 0, so 2 is the third field, the ambient pressure.
    f.nonNumericField = 2;
    board->SetBoardFaults(f);
    EXPECT_EQ(Env()[2].substr(0, 1), "X");

    f = sSimBoardFaults();
    f.noEnv = true;
    board->SetBoardFaults(f);
    // The keyword alone is missing; the address and the readings still follow each other. Env()
    // would fail on its prefix check, so the raw line is looked at.
    const std::string noKeyword = Ask("ENV?");
    EXPECT_EQ(noKeyword.find("ENV"), std::string::npos) << noKeyword;
    EXPECT_EQ(noKeyword.rfind("1 45.2", 0), 0u) << noKeyword;

    // The motor bit stays where it was when it stuck.
    f = sSimBoardFaults();
    // The motor has to run before the fault is set, because the bit freezes at the value it has
    // then.
    Ask("MOT 1");
    f.motorBitStuck = true;
    board->SetBoardFaults(f);
    Ask("MOT 0");
    EXPECT_EQ(board->GetStatus() & 0x10, 0x10u);
    // With the fault gone the bit shows the real state again: MOT 0 was carried out while the bit
    // was stuck.
    board->SetBoardFaults(sSimBoardFaults());
    EXPECT_EQ(board->GetStatus() & 0x10, 0u);

    // Missing replies are a separate set of faults, given through SetFaults and not through
    // SetBoardFaults.
    sSimFaults silent;
    silent.noReply = true;
    board->SetFaults(silent);
    EXPECT_EQ(Ask("ID?"), "");
}

TEST_F(SimSensorBoard, HandsTheEnvironmentalModulesCommandsOn)
{
    auto env = board->GetEnvironmental();
    env->SetModuleIdentity("TOVRAK,EMM,77,V1.08");
    EXPECT_EQ(Ask("MSID?"), "1 MSID TOVRAK,EMM,77,V1.08\r\n");
    EXPECT_EQ(Ask("BAZC 1.0000000e-02"), READY);
    // The board passes the command on, so the value lands in the module's own record.
    EXPECT_DOUBLE_EQ(env->Written().sensor[SIM_ENV_PRESSURE].userZero, 0.01);
    // A command that neither the board nor the module knows gets no answer at all.
    EXPECT_EQ(Ask("UNKNOWN?"), "");
}
} // namespace
