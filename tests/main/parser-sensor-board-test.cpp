// The error commands of the maker's set and the sensor board's motor error hold: the board on
// its port with the simulated board answering, the parser reaching it as the program does
// (cObjects::sensorBoard). The hold is the board's own state: releasing it sends nothing.
#include "instrument/main/parser.h"

#include "tests/modules/sensorboard/board-fixture.h"

namespace
{
class ParserBoard : public BoardTest
{
protected:
    void TearDown() override
    {
        cObjects::sensorBoard = nullptr;
        BoardTest::TearDown();
    }

    // The board with firmware that reports the motor current, known to the parser, with the
    // current of a stopped motor learnt.
    void StartBoard(bool motorPlugged)
    {
        sSimBoardState s;
        s.motorPlugged = motorPlugged;
        sim->SetState(s);
        sim->SetIdentity("TOVRAK,SENSOR BOARD,1,V1.09");
        Start();
        cObjects::sensorBoard = board.get();
        const int64_t start = clock.NowMicroseconds();
        StepUntil([&] { return clock.NowMicroseconds() - start > 7000000; }, 30000);
    }

    // An unplugged motor switched on: switched off again as not connected, error 31, then the
    // hold.
    void HoldTheMotor()
    {
        ASSERT_TRUE(board->setMotorOn(true));
        ASSERT_TRUE(StepUntil([&] { return board->getMotorState() == Ui::MOTOR_ERR_IDLE; }));
        ASSERT_TRUE(cError::HasErrorCode(ERR_MOTOR_NOT_CONNECTED));
        ASSERT_EQ(sim->GetMotorCommand(), 0);
    }

    // The reply to one line and what the board heard meanwhile.
    std::string Reply(const std::string& line, std::vector<std::string>& wire)
    {
        std::string reply;
        wire = Wire([&] {
            parser.Update(line);
            reply = parser.ResponseAvailable() ? parser.GetResponse() : std::string();
        });
        return reply;
    }

    // A few board cycles: the state the board reports then.
    Ui::eMotorState AfterSomeCycles()
    {
        const int64_t start = clock.NowMicroseconds();
        StepUntil([&] { return clock.NowMicroseconds() - start > 1000000; });
        return board->getMotorState();
    }

    cParser parser;
    std::vector<std::string> wire;
};
} // namespace

TEST_F(ParserBoard, ErrorQueryReleasesTheHoldWhenItTakesTheLastError)
{
    StartBoard(false);
    HoldTheMotor();
    parser.parameterError(ERR_PARAMETER, "LATER");
    ASSERT_EQ(cError::size(), 2u);

    EXPECT_NE(Reply("ERROR?", wire).find("Check motor cable"), std::string::npos);
    EXPECT_EQ(wire, std::vector<std::string>{});
    EXPECT_EQ(AfterSomeCycles(), Ui::MOTOR_ERR_IDLE) << "an error is still queued";

    EXPECT_EQ(Reply("ERROR?", wire), "Parameter Error: LATER");
    EXPECT_EQ(wire, std::vector<std::string>{});
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF);
    EXPECT_EQ(AfterSomeCycles(), Ui::MOTOR_OFF) << "the board agrees: the motor is off";
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();

    // Held again; an empty queue asked once more releases it too.
    HoldTheMotor();
    cError::Clear();
    EXPECT_EQ(Reply("ERROR?", wire), "No error");
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF);
}

TEST_F(ParserBoard, CerrEmptiesTheQueueAndReleasesTheHold)
{
    StartBoard(false);
    HoldTheMotor();
    parser.parameterError(ERR_PARAMETER, "A");
    EXPECT_EQ(Reply("CERR", wire), "");
    EXPECT_EQ(wire, std::vector<std::string>{});
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF);
    EXPECT_EQ(AfterSomeCycles(), Ui::MOTOR_OFF);
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();
}

TEST_F(ParserBoard, AMotorThatIsNotHeldIsLeftAsItIs)
{
    StartBoard(true);
    EXPECT_EQ(Reply("CERR", wire), "");
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF);

    ASSERT_TRUE(board->setMotorOn(true));
    ASSERT_TRUE(StepUntil([&] { return board->getMotorState() == Ui::MOTOR_ON; }));
    for (const char* line : {"ERROR?", "CERR"})
    {
        Reply(line, wire);
        EXPECT_EQ(wire, std::vector<std::string>{}) << line;
        EXPECT_EQ(AfterSomeCycles(), Ui::MOTOR_ON) << line;
        EXPECT_EQ(sim->GetMotorCommand(), 1) << line;
    }
}
