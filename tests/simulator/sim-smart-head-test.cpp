// The simulated board's lubrication valves and the simulated smart head behind it, asked
// directly frame by frame on a clock of the test's own, so that the board tests can trust them.
#include "instrument/communications/protocol-constants.h"
#include "simulator/sim-sensor-board.h"
#include "simulator/sim-smart-head.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const std::string READY(1, MODULE_READY_CHARACTER);
// 0x04 is the left valve and 0x08 the right one.
constexpr unsigned VALVE_BITS = 0x0c;

// Board and head are joined here and share the test's clock, so valve travel passes only when a
// test moves `now`.
class SimValvesAndHead : public ::testing::Test
{
protected:
    SimValvesAndHead()
    {
        board->SetTimeSource([this] { return now; });
        board->SetSmartHead(head);
    }

    unsigned Valves() const { return board->GetStatus() & VALVE_BITS; }

    int64_t now = 5000000;
    std::shared_ptr<cSimSensorBoard> board = std::make_shared<cSimSensorBoard>();
    std::shared_ptr<cSimSmartHead> head = std::make_shared<cSimSmartHead>();
};

TEST_F(SimValvesAndHead, ValveCommandsAreAcknowledgedTwiceAndTheBitsFollowAfterTheTravel)
{
    // LV sets both valves, SV3 only the left and SV4 only the right. The start positions are
    // chosen so that a wrongly moved neighbour would show: SV3 2 from 0x0c clears 0x04 and has to
    // leave 0x08. LV 7 names no position, so nothing moves, yet it is acknowledged twice like the
    // rest.
    struct
    {
        const char* command;
        unsigned from, to;
    } const cases[] = {
        {"LV 1", 0x08, 0x04}, {"LV 2", 0x04, 0x08}, {"SV3 1", 0x00, 0x04}, {"SV3 2", 0x0c, 0x08},
        {"SV4 2", 0x00, 0x08}, {"SV4 1", 0x0c, 0x04}, {"LV 7", 0x04, 0x04},
    };
    for (const auto& c : cases)
    {
        // Each row puts the valves in its own start position, so it does not depend on where the
        // last command left them.
        sSimBoardState s;
        s.leftValve = (c.from & 0x04) != 0;
        s.rightValve = (c.from & 0x08) != 0;
        s.valveTravelUs = 250000;
        board->SetState(s);
        const sSimAnswer answer = board->Receive(c.command);
        EXPECT_EQ(answer.bytes, READY) << c.command;
        EXPECT_EQ(answer.followUp, READY) << c.command;
        // A fatal check, because calling an empty function object on the next line would throw.
        ASSERT_TRUE(answer.followUpWhen) << c.command;
        EXPECT_FALSE(answer.followUpWhen()) << c.command << ": not before the valves have moved";
        EXPECT_EQ(Valves(), c.from) << c.command << ": still moving";
        // Up to one microsecond before the 250000 the valves report their old position; at exactly
        // 250000 they have arrived.
        now += 249999;
        EXPECT_FALSE(answer.followUpWhen()) << c.command;
        now += 1;
        EXPECT_TRUE(answer.followUpWhen()) << c.command;
        EXPECT_EQ(Valves(), c.to) << c.command;
    }
    // All seven commands are recorded, LV 7 included.
    EXPECT_EQ(board->GetValveCommands().size(), 7u);
}

TEST_F(SimValvesAndHead, StuckAndMissingValves)
{
    sSimBoardState s;
    s.leftValve = true;
    board->SetState(s);
    sSimBoardFaults stuck;
    stuck.rightValveStuck = true;
    board->SetBoardFaults(stuck);
    // From the left valve alone (0x04), LV 2 should end at 0x08. The left bit clears, but the
    // stuck right valve stays off, which leaves 0x00.
    EXPECT_EQ(board->Receive("LV 2").followUp, READY) << "a stuck valve is acknowledged as moved";
    now += 1000000;
    EXPECT_EQ(Valves(), 0x00u) << "the left one moved, the right one did not";

    sSimBoardFaults none;
    none.noValves = true;
    board->SetBoardFaults(none);
    const sSimAnswer answer = board->Receive("LV 1");
    // The command itself is still acknowledged; only the second ready character is left out.
    EXPECT_EQ(answer.bytes, READY);
    EXPECT_TRUE(answer.followUp.empty()) << "nothing moves, nothing reports it";
    now += 1000000;
    EXPECT_EQ(Valves(), 0x00u);
}

TEST_F(SimValvesAndHead, TheHeadsPlugIsStatusBit6AndItTakesOnlyItsOwnFrames)
{
    EXPECT_EQ(board->GetStatus() & 0x40, 0u);
    head->SetPlugged(false);
    EXPECT_EQ(board->GetStatus() & 0x40, 0x40u);
    head->SetPlugged(true);

    // An area is held with line feeds but sent with carriage returns, and "@" marks the end of the
    // reading.
    head->SetArea(1, "A:1\nB:2\n");
    EXPECT_EQ(board->Receive("HD1?").bytes, "A:1\rB:2\r@");
    EXPECT_EQ(board->Receive("STAT?").bytes, "1 STAT 0\r\n") << "the board's own";
    // The first frame opens the write and already carries a line. From then on the head claims
    // bare lines such as Y:2 at the global address, until "@" closes the write.
    EXPECT_TRUE(board->ClaimsGlobal("#$HD2 X:1"));
    EXPECT_EQ(board->ReceiveGlobal("#$HD2 X:1").bytes, "r");
    EXPECT_TRUE(board->ClaimsGlobal("Y:2")) << "a write runs";
    EXPECT_EQ(board->Receive("STAT?").bytes, "1 STAT 0\r\n") << "the board's address stays the board's";
    EXPECT_EQ(board->ReceiveGlobal("Y:2").bytes, "r");
    EXPECT_EQ(board->ReceiveGlobal("@").bytes, "r");
    EXPECT_EQ(head->GetArea(2), "X:1\nY:2\n");
    EXPECT_FALSE(head->ClaimsGlobal("MET 1")) << "the write has ended";
    // The ready character instead of "r" shows that the board took this frame, not the head.
    EXPECT_EQ(board->ReceiveGlobal("MET 1").bytes, READY);
    EXPECT_EQ(head->GetWrittenLines(), (std::vector<std::string>{"#$HD2 X:1", "Y:2", "@"}));
}

TEST_F(SimValvesAndHead, ReadSwitches)
{
    struct
    {
        const char* what;
        sSimHeadFaults faults;
        std::string answer;
    } cases[5] = {
        {"plain", {}, "A:1\rB:2\rC:3\r@"},
        {"board commands", {}, "A:1\r#1LV 1\rB:2\r#1STAT?\rC:3\r@"},
        {"cut", {}, "A:1\rB:"},
        {"corrupted", {}, "X:1\rB:2\rC:3\r@"},
        {"pulled out", {}, ""},
    };
    // The switches are set on top of the plain rows, one per row. Positions count from 0: cutting
    // at 6 keeps the six bytes of "A:1", the carriage return and "B:", and corrupting byte 0 turns
    // the A into an X.
    cases[1].faults.boardCommands = true;
    cases[2].faults.cutReadAt = 6;
    cases[3].faults.corruptByteAt = 0;
    cases[4].faults.unplugOnRead = true;
    for (const auto& c : cases)
    {
        head->Reset();
        // The last line has no line feed here, yet it is sent with its carriage return like the
        // others.
        head->SetArea(1, "A:1\nB:2\nC:3");
        head->SetHeadFaults(c.faults);
        EXPECT_EQ(board->Receive("HD1?").bytes, c.answer) << c.what;
    }
    // The row that pulls the head out comes last, so its effect is still there after the loop.
    EXPECT_FALSE(head->IsPlugged());
    EXPECT_EQ(board->Receive("HD1?").bytes, "") << "unplugged, it answers nothing";
}

TEST_F(SimValvesAndHead, WriteSwitches)
{
    struct
    {
        const char* what;
        sSimHeadFaults faults;
        std::string acks;
        std::string area;
    } cases[4] = {
        {"plain", {}, "rrrr", "A:1\nB:2\nC:3\n"},
        {"'e' at line 2", {}, "re", "OLD\n"},
        {"no 'r' from line 3", {}, "rr", "A:1\nB:2\nC:3\n"},
        {"pulled out at line 2", {}, "r", "OLD\n"},
    };
    cases[1].faults.errorAtLine = 2;
    cases[2].faults.silentAtLine = 3;
    cases[3].faults.unplugAtLine = 2;
    for (const auto& c : cases)
    {
        head->Reset();
        head->SetArea(1, "OLD\n");
        head->SetHeadFaults(c.faults);
        std::string acks;
        // A line the head no longer claims is not delivered, so after an error or a pulled plug
        // the remaining lines add nothing.
        for (const char* line : {"#$HD1 A:1", "B:2", "C:3", "@"})
            if (board->ClaimsGlobal(line))
                acks += board->ReceiveGlobal(line).bytes;
        EXPECT_EQ(acks, c.acks) << c.what;
        // Lines kept without their 'r' still go in when "@" comes.
        EXPECT_EQ(head->GetArea(1), c.area) << c.what;
    }
    EXPECT_FALSE(head->IsPlugged());
}
} // namespace
