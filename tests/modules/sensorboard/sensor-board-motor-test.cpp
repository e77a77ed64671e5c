// The piston motor and the weighing module's power against the simulated board, on a simulated
// clock: spin-up and spin-down, the faults and their errors, limit and speed on the wire.
#include "board-fixture.h"

#include "simulator/sim-sartorius.h"

namespace
{
using Frames = std::vector<std::string>;

// The tests look at the motor from two sides: the state and errors the board object reports, and
// the frames and motor command that reach the simulated board. The helpers measure time on the
// simulated clock in microseconds, so a wait of several seconds depends on the steps taken and not
// on the speed of the machine.
class SensorBoardMotor : public BoardTest
{
protected:
    // The board with firmware that reports the motor current.
    cSensorBoard& StartCounting()
    {
        // The identity has to be in place before Start, because the board object asks for it while
        // it comes up and takes the firmware version from the answer. Set afterwards, it would
        // leave the version of the earlier identity in use.
        sim->SetIdentity("TOVRAK,SENSOR BOARD,1,V1.09");
        return Start();
    }

    // Steps with the motor off until the board has learnt the current of a stopped motor.
    void LearnBaseline()
    {
        // The wait ends once more than 7 s of simulated time have passed. The motor must be off
        // for all of it, since the average taken here is what a later switch-on compares its
        // current with.
        const int64_t start = clock.NowMicroseconds();
        StepUntil([&] { return clock.NowMicroseconds() - start > 7000000; }, 30000);
    }

    bool StepUntilState(Ui::eMotorState state)
    {
        // The state is read after stepping, so a state that lasts less than one step can be
        // missed. Tests that must not miss one look at it inside their own condition.
        return StepUntil([&] { return board->getMotorState() == state; });
    }

    // Steps until the code is queued; the time it took.
    int64_t StepUntilError(eErrorCode code)
    {
        // A code that is already queued ends the wait at once with a time near zero, so a test
        // that provokes the same error again clears cError first. The check is an EXPECT because
        // an ASSERT can only stand in a function that returns void.
        const int64_t start = clock.NowMicroseconds();
        EXPECT_TRUE(StepUntil([&] { return cError::HasErrorCode(code); })) << code;
        return clock.NowMicroseconds() - start;
    }

    Frames Sent(const std::function<void()>& action)
    {
        // Whatever went out before the action is dropped here, so that the frames returned come
        // from the action alone.
        bus->ClearReceivedBytes();
        action();
        Frames frames;
        const std::string bytes = bus->GetReceivedBytes();
        size_t start = 0;
        // A frame runs from '#' to the carriage return and is kept without both: "#1MOT 1\r"
        // becomes "1MOT 1". The address stays in front, which tells a frame for '*' from one for
        // address 1.
        while ((start = bytes.find('#', start)) != std::string::npos)
        {
            const size_t end = bytes.find('\r', start);
            // A frame whose end has not arrived is left out, so a comparison never sees half a
            // command.
            if (end == std::string::npos)
                break;
            const std::string frame = bytes.substr(start + 1, end - start - 1);
            // The environmental poll belongs to the cycle and not to the action. Kept in, it would
            // make the expected frames depend on when the last poll was due.
            if (frame != "1ENV?")
                frames.push_back(frame);
            // The search goes on at the carriage return, which lies behind the '#' just used, so
            // the same frame is not found twice.
            start = end;
        }
        return frames;
    }
};

// The steps build on each other: each switch is tried in the state the one before left behind. The
// counter-clockwise part has to wait for MOTOR_OFF, because a switch-on during the spin-down is
// answered with true but sends nothing.
TEST_F(SensorBoardMotor, SpinsUpToOnAndDownToOff)
{
    StartCounting();
    LearnBaseline();
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorOn(true)); }), Frames{"1MOT 1"});
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_SPIN_UP);
    EXPECT_TRUE(board->getMotorStateChange());
    const int64_t start = clock.NowMicroseconds();
    ASSERT_TRUE(StepUntilState(Ui::MOTOR_ON));
    // The spin-up lasts at least 3 s even though the simulated board runs the motor as soon as it
    // has the command. MOTOR_ON therefore stands for a finished spin-up and not for an
    // acknowledged command.
    EXPECT_GE(clock.NowMicroseconds() - start, 3000000);
    EXPECT_EQ(board->getMotorOn(), 1);

    // Asked again while it runs: nothing is sent.
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorOn(true)); }), Frames{});
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorOn(false)); }), Frames{"1MOT 0"});
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_SPIN_DOWN);
    // Switched on while it stops: nothing happens, and after the spin time the state follows the board.
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorOn(true)); }), Frames{});
    ASSERT_TRUE(StepUntilState(Ui::MOTOR_OFF));
    EXPECT_EQ(board->getMotorOn(), 0);
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();

    // The other direction.
    board->setMotorDirection(false);
    EXPECT_STREQ(board->getMotorDirectionString(), "CCW");
    // The direction is part of the switch-on command: clockwise sends 1, as at the start of this
    // test, counter-clockwise sends 2, and 0 stops either.
    EXPECT_EQ(Sent([&] { board->setMotorOn(true); }), Frames{"1MOT 2"});
    EXPECT_EQ(sim->GetMotorCommand(), 2);
    // Turning round while it runs stops it and does not start it again.
    EXPECT_EQ(Sent([&] { board->setMotorDirection(true); }), Frames{"1MOT 0"});
    EXPECT_STREQ(board->getMotorDirectionString(), "CW");
    EXPECT_EQ(sim->GetMotorCommand(), 0);
}

// The same error must come from a missing motor, from a plugged motor that draws nothing, and from
// a switch-on before any average could be learnt. The third case shows that the detection does not
// depend on a full learning time.
TEST_F(SensorBoardMotor, AMotorWithoutCurrentIsSwitchedOffAsNotConnectedThenIdles)
{
    struct
    {
        const char* what;
        bool plugged;
        bool noCurrent;
        bool learn; // off long enough for the average, or switched on at the first current read
    } const cases[] = {{"unplugged", false, false, true},
                       {"no current", true, true, true},
                       {"unplugged, switched on at the first current read", false, false, false}};
    for (const auto& c : cases)
    {
        // State and faults are set before the board comes up, so that the readings learnt as the
        // baseline already belong to the case. Both are set anew in each pass, since the simulated
        // board outlives the board object.
        sSimBoardState s;
        s.motorPlugged = c.plugged;
        sim->SetState(s);
        sSimBoardFaults f;
        f.noCurrent = c.noCurrent;
        sim->SetBoardFaults(f);
        // The error of the case before would otherwise satisfy StepUntilError at once, and the
        // time to the error would come out near zero.
        cError::Clear();
        StartCounting();
        if (c.learn)
            LearnBaseline();
        else
            ASSERT_TRUE(NextEnvAnswer()) << c.what;
        board->setMotorOn(true);
        const int64_t toError = StepUntilError(ERR_MOTOR_NOT_CONNECTED);
        // The check waits for the whole 3 s spin-up, so that the current has time to rise, and the
        // error then follows within 0.3 s. An error before 3 s would mean that a motor still
        // starting is judged.
        EXPECT_GE(toError, 3000000) << c.what;
        EXPECT_LT(toError, 3300000) << c.what;
        EXPECT_EQ(sim->GetMotorCommand(), 0) << c.what << ": the motor was left on";
        const int64_t start = clock.NowMicroseconds();
        ASSERT_TRUE(StepUntilState(Ui::MOTOR_ERR_IDLE)) << c.what;
        // After the error the state stays on its way to idle for 0.5 s, with less than 0.1 s
        // allowed on top for the steps.
        EXPECT_GE(clock.NowMicroseconds() - start, 500000) << c.what;
        EXPECT_LT(clock.NowMicroseconds() - start, 600000) << c.what;
        // One cause must give one error: the missing current must not also show up as a status
        // that disagrees or as a current above the limit.
        EXPECT_FALSE(cError::HasErrorCode(ERR_MOTOR_STATUS)) << c.what;
        EXPECT_FALSE(cError::HasErrorCode(ERR_MOTOR_CURRENT_LIMIT)) << c.what;

        // The idle error is reset to off.
        board->ResetMotorState();
        EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF);
    }
}

// The simulated board reports no current in both cases, which the test before shows to be an error
// after 3 s. Here either the old firmware or the option keeps the detection out, so the motor must
// reach MOTOR_ON with no error queued.
TEST_F(SensorBoardMotor, WithoutCurrentDetectionTheMotorStillComesOn)
{
    struct
    {
        const char* what;
        const char* id;
        bool optionOff;
    } const cases[] = {
        {"firmware before 1.09", "TOVRAK,SENSOR BOARD,1,V1.08", false},
        {"detection switched off", "TOVRAK,SENSOR BOARD,1,V1.09", true},
    };
    sSimBoardFaults noCurrent;
    noCurrent.noCurrent = true;
    for (const auto& c : cases)
    {
        sim->SetBoardFaults(noCurrent);
        sim->SetIdentity(c.id);
        // The option is written in each pass, false as well as true, so that the firmware case is
        // decided by the version alone.
        cOption::bOptions[eOption::DISABLE_MOTOR_UNPLUGGED_DETECTION] = c.optionOff;
        Start();
        board->setMotorOn(true);
        ASSERT_TRUE(StepUntilState(Ui::MOTOR_ON)) << c.what;
        // And it stays on.
        const int64_t start = clock.NowMicroseconds();
        // One more second of steps gives a late detection the chance to show; the state at the
        // moment of MOTOR_ON alone would not rule it out.
        StepUntil([&] { return clock.NowMicroseconds() - start > 1000000; });
        EXPECT_EQ(board->getMotorState(), Ui::MOTOR_ON) << c.what;
        EXPECT_EQ(cError::size(), 0u) << c.what << ": " << cError::GetString();
        board->setMotorOn(false);
    }
}

// Receive hands the command straight to the simulated board, so the board object has asked for
// nothing and sees a status bit that contradicts its own command.
TEST_F(SensorBoardMotor, AStatusThatDisagreesWithTheCommandIsASyncError)
{
    Start();
    ASSERT_TRUE(NextEnvAnswer());
    // The board reports the motor running that nobody switched on.
    sim->Receive("MOT 1");
    sSimBoardFaults stuck;
    stuck.motorBitStuck = true;
    sim->SetBoardFaults(stuck);
    // The time is taken from the moment the board object has seen the bit, not from the command,
    // because the wait for the next poll lies between them.
    ASSERT_TRUE(StepUntil([&] { return board->getMotorOn() == 1; }));
    const int64_t seen = clock.NowMicroseconds();
    StepUntilError(ERR_MOTOR_STATUS);
    // The disagreement has to last 0.5 s before it counts as an error. A command that is on its
    // way while an older status arrives disagrees for a short time too, and must not be reported.
    EXPECT_GE(clock.NowMicroseconds() - seen, 500000);
    EXPECT_LT(clock.NowMicroseconds() - seen, 650000);
    ASSERT_TRUE(StepUntilState(Ui::MOTOR_ERR_IDLE));
    // Idle with the motor reported on and commanded on (the command followed the board): it is
    // switched off.
    EXPECT_TRUE(StepUntil([&] { return sim->GetMotorCommand() == 0; }));
    EXPECT_FALSE(cError::HasErrorCode(ERR_MOTOR_CURRENT_LIMIT));
}

// A command can take effect although its acknowledgement is lost. The board object must then
// return false and stay out of the spin-up, and leave the running motor to the comparison of
// status and command.
TEST_F(SensorBoardMotor, AStartTheBoardDidNotAcknowledgeNeverReportsTheMotorOn)
{
    Start();
    ASSERT_TRUE(NextEnvAnswer());
    // The board runs the motor but its ready never comes.
    protocol()->readyTimeout = 300000;
    sSimFaults noReady;
    noReady.missingReady = true;
    sim->SetFaults(noReady);
    EXPECT_FALSE(board->setMotorOn(true));
    sim->SetFaults(sSimFaults());
    protocol()->readyTimeout = 3000000;
    EXPECT_NE(board->getMotorState(), Ui::MOTOR_SPIN_UP);
    const int64_t start = clock.NowMicroseconds();
    bool everOn = false;
    StepUntil([&] {
        // The flag collects over all steps, because a short MOTOR_ON would be gone by the end of
        // the wait. The wait of 4 s is longer than the 3 s spin-up, so a spin-up started by
        // mistake would have time to finish.
        everOn = everOn || board->getMotorState() == Ui::MOTOR_ON;
        return clock.NowMicroseconds() - start > 4000000;
    });
    EXPECT_FALSE(everOn);
    // Running uncommanded is the board disagreeing with the command.
    EXPECT_TRUE(cError::HasErrorCode(ERR_MOTOR_STATUS));
    EXPECT_FALSE(cError::HasErrorCode(ERR_MOTOR_CURRENT_LIMIT));
}

// The cable fault is provoked first because its detection handles the motor current. What it
// leaves behind must not turn a later run without a command into a current fault.
TEST_F(SensorBoardMotor, AfterACableFaultAnUncommandedRunIsAStatusErrorNotACurrentFault)
{
    sSimBoardState unplugged;
    unplugged.motorPlugged = false;
    sim->SetState(unplugged);
    StartCounting();
    LearnBaseline();
    board->setMotorOn(true);
    StepUntilError(ERR_MOTOR_NOT_CONNECTED);
    ASSERT_TRUE(StepUntilState(Ui::MOTOR_ERR_IDLE));
    // The stopped motor has to be seen in the status before the next command goes in. Only then is
    // the bit that comes up afterwards the new, uncommanded run.
    ASSERT_TRUE(StepUntil([&] { return board->getMotorOn() == 0; }));
    cError::Clear();
    // The board reports the motor running that nobody switched on.
    sim->Receive("MOT 1");
    sSimBoardFaults stuck;
    stuck.motorBitStuck = true;
    sim->SetBoardFaults(stuck);
    StepUntilError(ERR_MOTOR_STATUS);
    EXPECT_FALSE(cError::HasErrorCode(ERR_MOTOR_CURRENT_LIMIT));
}

// The fault bit takes the state to MOTOR_ERR_SPIN_DOWN first, and idle follows at least 0.5 s
// later. The time is therefore taken from the error spin-down and not from the moment the fault is
// set.
TEST_F(SensorBoardMotor, TheFaultBitStopsARunningMotorWithError29)
{
    Start();
    board->setMotorOn(true);
    ASSERT_TRUE(StepUntilState(Ui::MOTOR_ON));
    sSimBoardFaults fault;
    fault.motorFault = true;
    sim->SetBoardFaults(fault);
    ASSERT_TRUE(StepUntil([&] { return board->getMotorState() == Ui::MOTOR_ERR_SPIN_DOWN; }));
    const int64_t start = clock.NowMicroseconds();
    StepUntilError(ERR_MOTOR_CURRENT_LIMIT);
    ASSERT_TRUE(StepUntilState(Ui::MOTOR_ERR_IDLE));
    EXPECT_GE(clock.NowMicroseconds() - start, 500000);
    EXPECT_STREQ(cError::GetErrorString(ERR_MOTOR_CURRENT_LIMIT),
                 "Motor Fault: Motor exceeded current limit.  Please clean piston/cylinder or increase current limit");
    // The motor, still reported running while idle, is switched off.
    EXPECT_TRUE(StepUntil([&] { return sim->GetMotorCommand() == 0; }));
}

TEST_F(SensorBoardMotor, LimitAndSpeedOnTheWire)
{
    Build();
    struct
    {
        // The limits go out as slightly less than half their value, cut to a whole number: 70
        // gives 34, 325 gives 162 and 500 gives 249, not 250. The last row matters further down,
        // since 0 is the value that refused calls must leave in place.
        unsigned limit;
        const char* frame;
    } const limits[] = {{70, "1DAC 34"}, {100, "1DAC 49"}, {325, "1DAC 162"}, {500, "1DAC 249"}, {0, "1DAC 0"}};
    for (const auto& c : limits)
    {
        EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorLimit(c.limit)); }), Frames{c.frame});
        EXPECT_EQ(board->getMotorLimit(), c.limit);
    }
    struct
    {
        // The speed is a percentage of 255, cut to a whole number: 65 gives 165.75 and sends 165,
        // 95 gives 242.25 and sends 242, and 50 gives 127.5 and sends 127. The last row leaves 50
        // stored for the checks below.
        unsigned speed;
        const char* frame;
    } const speeds[] = {{65, "1MSP 165"}, {95, "1MSP 242"}, {100, "1MSP 255"}, {50, "1MSP 127"}};
    for (const auto& c : speeds)
    {
        EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorSpeed(c.speed)); }), Frames{c.frame});
        EXPECT_EQ(board->getMotorSpeed(), static_cast<int>(c.speed));
    }
    // The first values above the range, 501 and 101, are refused before anything is sent, and the
    // stored limit and speed stay at those of the last rows.
    EXPECT_EQ(Sent([&] { EXPECT_FALSE(board->setMotorLimit(501)); }), Frames{});
    EXPECT_EQ(Sent([&] { EXPECT_FALSE(board->setMotorSpeed(101)); }), Frames{});
    EXPECT_EQ(board->getMotorLimit(), 0u);
    EXPECT_EQ(board->getMotorSpeed(), 50);

    // Not acknowledged: false, and the stored value stays.
    protocol()->readyTimeout = 300000;
    sSimFaults noReady;
    noReady.missingReady = true;
    sim->SetFaults(noReady);
    EXPECT_FALSE(board->setMotorLimit(100));
    EXPECT_FALSE(board->setMotorSpeed(95));
    EXPECT_EQ(board->getMotorLimit(), 0u);
    EXPECT_EQ(board->getMotorSpeed(), 50);
    sim->SetFaults(sSimFaults());
}

TEST_F(SensorBoardMotor, ASpeedChangeStopsAMotorTheBoardReportsRunning)
{
    Start();
    board->setMotorOn(true);
    // The wait is for the running bit in the status and not for MOTOR_ON, so the speed changes
    // while the spin-up may still be going on. The stop has to go out ahead of the new speed.
    ASSERT_TRUE(StepUntil([&] { return board->getMotorOn() == 1; }));
    // The parentheses around the list keep the preprocessor from taking its comma as the start of
    // another macro argument.
    EXPECT_EQ(Sent([&] { board->setMotorSpeed(65); }), (Frames{"1MOT 0", "1MSP 165"}));
}

TEST_F(SensorBoardMotor, MotorTypeAndDefaultsFollowTheHead)
{
    Build();
    head.type = Ui::MOTOR_BRUSHED;
    // Setting the type also sends that type's speed and limit, speed first: 95 % gives 242 and a
    // limit of 325 gives 162. LoadDefault below sends the same values with the limit first, so the
    // two orders are checked separately.
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorType(Ui::MOTOR_BRUSHLESS)); }), (Frames{"1MSP 242", "1DAC 162"}));
    EXPECT_EQ(head.setTypes, (std::vector<std::pair<Ui::eMotorType, bool>>{{Ui::MOTOR_BRUSHLESS, true}}));
    EXPECT_EQ(board->getMotorType(), Ui::MOTOR_BRUSHLESS);
    // The type the head has already is not set again.
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setMotorType(Ui::MOTOR_BRUSHLESS)); }), (Frames{"1MSP 242", "1DAC 162"}));
    EXPECT_EQ(head.setTypes.size(), 1u);
    // The head's type is changed directly, without setMotorType, to show that LoadDefault asks the
    // head and does not use a type remembered by the board: brushed gives limit 70 as 34 and speed
    // 65 as 165.
    head.type = Ui::MOTOR_BRUSHED;
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->LoadDefault()); }), (Frames{"1DAC 34", "1MSP 165"}));
    head.type = Ui::MOTOR_BRUSHLESS;
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->LoadDefault()); }), (Frames{"1DAC 162", "1MSP 242"}));

    head.validHead = false;
    EXPECT_EQ(Sent([&] { EXPECT_FALSE(board->setMotorType(Ui::MOTOR_BRUSHED)); }), Frames{});
    cBoardHeadLink::Install(nullptr);
    EXPECT_FALSE(board->setMotorType(Ui::MOTOR_BRUSHED)) << "no head";
}

TEST_F(SensorBoardMotor, StateTextsAndDelays)
{
    Build();
    // The texts stand in the order of the enum's values 0 to 9. A state added or moved in the enum
    // needs its text at the same place here; the values 10 and -1 check both ends of the range.
    const char* const texts[] = {"Motor On",       "Motor Spin Up",           "Motor Spin Down", "Motor Off",
                                 "Motor Err Spin Down", "Motor Err Sync", "Motor Err Not Connected",
                                 "Motor Err",      "Motor Err Idle",          "Motor Delay"};
    for (int s = 0; s < 10; ++s)
        EXPECT_STREQ(cSensorBoard::getMotorStateString(static_cast<Ui::eMotorState>(s)), texts[s]);
    EXPECT_STREQ(cSensorBoard::getMotorStateString(static_cast<Ui::eMotorState>(10)), "Motor State Unknown");
    EXPECT_STREQ(cSensorBoard::getMotorStateString(static_cast<Ui::eMotorState>(-1)), "Motor State Unknown");

    // Asking clears the change flag, so that the check below sees what the call with MOTOR_DELAY
    // does and nothing from before.
    board->getMotorStateChange();
    board->setMotorState(Ui::MOTOR_DELAY, 100);
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF);
    EXPECT_FALSE(board->getMotorStateChange()) << "going to the delay itself would never end";

    board->setMotorState(Ui::MOTOR_ERR, 200);
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF) << "the state before the delay while it runs";

    // A general motor error set from outside is reported; while the board shows a fault it
    // idles, and once none is left it returns to the spin it came from.
    Start();
    sSimBoardFaults fault;
    fault.motorFault = true;
    sim->SetBoardFaults(fault);
    // A delay of -1 takes the state at once, unlike the 200 above, which leaves the old state
    // showing while it runs.
    board->setMotorState(Ui::MOTOR_ERR, -1);
    StepUntilError(ERR_MOTOR_FAULT);
    EXPECT_TRUE(StepUntilState(Ui::MOTOR_ERR_IDLE));
    sim->SetBoardFaults(sSimBoardFaults());
    board->ResetMotorState();
    // ERR_MOTOR_FAULT is still queued from the first round and would end the next wait before the
    // second error has been raised.
    cError::Clear();
    board->setMotorState(Ui::MOTOR_ERR, -1);
    StepUntilError(ERR_MOTOR_FAULT);
    EXPECT_TRUE(StepUntilState(Ui::MOTOR_SPIN_DOWN));
    EXPECT_TRUE(StepUntilState(Ui::MOTOR_OFF));
}

TEST_F(SensorBoardMotor, CurrentsAndThePluggedInThreshold)
{
    Build();
    // The full count of 1023 stands for 2.048 A. The peak keeps that value when the next reading
    // is 0, and falls to 0 when it is reset at that reading.
    unsigned counts = 1023;
    board->setCurrentAmps(counts);
    EXPECT_EQ(board->getCurrentCounts(), "1023");
    EXPECT_EQ(board->getCurrentAmps(), "2.04800000e+00");
    counts = 0;
    board->setCurrentAmps(counts);
    EXPECT_EQ(board->getCurrentAmpsPeak(), "2.04800000e+00");
    board->motorCurrentPeakReset();
    EXPECT_EQ(board->getCurrentAmpsPeak(), "0.00000000e+00");

    // The baseline a switch-on takes is the average of a stopped motor; a jump restarts it.
    clock.Advance(3100000);
    struct
    {
        // The threshold rises with the baseline but not in step with it: at 3 it lies between 5
        // and 6 counts, at 12 between 16 and 17. At 60 it lies between 20 and 21, below the
        // baseline itself, so a high baseline cannot keep a connected motor from being found.
        unsigned baseline;
        unsigned notPlugged;
        unsigned plugged;
    } const cases[] = {{3, 5, 6}, {12, 16, 17}, {60, 20, 21}};
    for (const auto& c : cases)
    {
        // The first sample is 100 counts too high and the second is the baseline itself. The jump
        // must drop the first: for 3 the samples are 103 and 3, and a plain average of 53 would
        // move the threshold away from the one expected.
        for (unsigned n : {c.baseline + 100, c.baseline})
        {
            board->setCurrentAmps(n);
            board->calculateMotorAveCurrent();
        }
        board->setMotorOn(true);
        board->setCurrentAmps(c.notPlugged);
        EXPECT_FALSE(board->isMotorPluggedIn()) << c.baseline << " " << c.notPlugged;
        board->setCurrentAmps(c.plugged);
        EXPECT_TRUE(board->isMotorPluggedIn()) << c.baseline << " " << c.plugged;
        board->setMotorOn(false);
        // The spin-down would ignore the next switch-on, and no cycle runs here to end it, so off
        // is set directly before the clock moves on to the next case.
        board->setMotorState(Ui::MOTOR_OFF, -1);
        clock.Advance(3100000);
    }
}

TEST_F(SensorBoardMotor, LoadCellPowerGoesToTheOutputOfTheChosenModule)
{
    std::vector<bool> sartoriusPower;
    // The callback notes each switching of the Sartorius output, in both cases. One on and one off
    // in the end therefore also prove that the Mettler case left this output alone.
    sim->SetPowerSwitch(SIM_POWER_SARTORIUS, [&](bool on) { sartoriusPower.push_back(on); });
    struct
    {
        const char* id;
        const char* on;
        const char* off;
        eSimPowerOutput output;
    } const cases[] = {
        {"TOVRAK,SENSOR BOARD,1,V2.01", "*MET 1", "*MET 0", SIM_POWER_METTLER},
        {"TOVRAK,SARTORIUS,1,V2.01", "*SV1 01", "*SV1 00", SIM_POWER_SARTORIUS},
    };
    for (const auto& c : cases)
    {
        // The identity makes Build choose the weighing module, and that choice decides between the
        // MET and the SV1 command. Both go to address '*' and not to address 1.
        sim->SetIdentity(c.id);
        Build();
        EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setLoadCellOn(true)); }), Frames{c.on}) << c.id;
        EXPECT_TRUE(sim->IsPowered(c.output));
        EXPECT_EQ(Sent([&] { EXPECT_TRUE(board->setLoadCellOn(false)); }), Frames{c.off}) << c.id;
        EXPECT_FALSE(sim->IsPowered(c.output));
    }
    EXPECT_EQ(sartoriusPower, (std::vector<bool>{true, false}));

    cObjects::loadCell = nullptr;
    EXPECT_EQ(Sent([&] { EXPECT_FALSE(board->setLoadCellOn(true)); }), Frames{}) << "no module chosen";
}

// The simulated Sartorius module on the board's output: it answers only while powered.
TEST_F(SensorBoardMotor, TheSartoriusModuleAnswersOnlyWhileTheBoardPowersIt)
{
    auto balance = std::make_shared<cSimSartorius>();
    // Power is modelled as silence: without it the balance answers nothing. The callback holds its
    // own shared pointer, so the balance lives as long as the simulated board can still switch it.
    const auto powered = [balance](bool on) {
        sSimSartoriusFaults f;
        f.silent = !on;
        balance->SetFaults(f);
    };
    powered(false);
    sim->SetPowerSwitch(SIM_POWER_SARTORIUS, powered);
    const std::string serialNumberRequest("\x04\x01\x09\x01\x0F", 5);
    const auto answers = [&] { return !balance->Receive(serialNumberRequest, sSimLine{57600, true}).empty(); };
    sim->SetIdentity("TOVRAK,SARTORIUS,1,V2.01");
    Build();
    // The balance has to be silent before the power comes on, or the answer afterwards would prove
    // nothing.
    ASSERT_FALSE(answers());
    ASSERT_TRUE(board->setLoadCellOn(true));
    EXPECT_TRUE(answers());
    ASSERT_TRUE(board->setLoadCellOn(false));
    EXPECT_FALSE(answers());
}

TEST_F(SensorBoardMotor, DestroyingTheBoardStopsTheMotorAndThePower)
{
    Build();
    board->setMotorOn(true);
    // The power is switched on behind the board object's back. Its destructor must send the off
    // command all the same, after stopping the motor, without relying on having switched the power
    // on itself.
    sim->Receive("MET 1");
    EXPECT_EQ(Sent([&] { board.reset(); }), (Frames{"1MOT 0", "*MET 0"}));
    EXPECT_FALSE(sim->IsPowered(SIM_POWER_METTLER));
}
} // namespace
