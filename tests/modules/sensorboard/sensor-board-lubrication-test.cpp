// The lubrication valves of the sensor board against the simulated board: the automatic route
// by applied pressure and vacuum reference, the hand operations, the two acknowledgements of a
// valve command, and valves that do not follow.
#include "board-fixture.h"

namespace
{
using Commands = std::vector<std::string>;
using State = cSensorBoard::eLubricationState;

// The head above the board, with the pressure types the routing asks for.
class cTypedHead : public cRecordingHead
{
public:
    PType GetNativePressureType() override { return native; }
    PType GetCurrentPressureType() override { return current; }

    // By default an absolute head in absolute mode, the one combination in which pressure decides
    // the route. Tests change a field to leave it.
    PType native = ABSOLUTE;
    PType current = ABSOLUTE;
};

Pressure Bar(double value)
{
    return Pressure(value, BAR, ABSOLUTE);
}

class Lubrication : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // The valves move on simulated time and acknowledge when they are there: the clock
        // must not wait in real time for that acknowledgement.
        clock.Watch(nullptr);
        cBoardHeadLink::Install(&typedHead);
    }

    // The board with an absolute base whose reference chamber reads the given vacuum (mTorr),
    // its valves on the given route.
    void StartAbsolute(const char* vacuumMtorr, bool left, bool right)
    {
        // Base, reading and valves are set before the start, so the board finds them when it first
        // asks.
        vacuum->SetAbsoluteBase(true);
        vacuum->SetReading(vacuumMtorr);
        SetValves(left, right);
        Start();
        ASSERT_TRUE(board->hasAbsoluteBase());
        // Waits for a step that began in the vacuum state and has finished. Before that the board
        // has no reference reading to route by.
        ASSERT_TRUE(StepUntil([](int done, cSensorBoard::eSensorBoardState before) {
            return done && before == cSensorBoard::SENSOR_BOARD_VACUUM;
        }));
    }

    void SetValves(bool left, bool right)
    {
        // Changes the simulated valves directly, without a command. The whole state is read and
        // written back so that its other fields stay as they are, and the board knows of the
        // change only after its next status answer.
        sSimBoardState s = sim->GetState();
        s.leftValve = left;
        s.rightValve = right;
        sim->SetState(s);
    }

    // The valve commands an action sent.
    Commands ValveCommands(const std::function<void()>& action)
    {
        // The simulated board's list of commands keeps growing, so the ones sent by the action are
        // those behind the earlier count.
        const size_t before = sim->GetValveCommands().size();
        action();
        const Commands all = sim->GetValveCommands();
        return Commands(all.begin() + static_cast<long>(before), all.end());
    }

    cTypedHead typedHead;
};

TEST_F(Lubrication, TheRouteFollowsAppliedPressureAndVacuumReference)
{
    struct Step
    {
        const char* what;
        PType current;
        double bar;
        Commands sent;
        State route;
    };
    // An absolute head in absolute mode over an evacuated reference (150 mTorr, 20 Pa): the
    // band from 0.83025 to 0.93025 bar keeps whatever route is set.
    StartAbsolute("150.0000", true, false);
    ASSERT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_HEAD);
    // The order of the rows matters, as each starts from the route the row before left. At 0.9
    // bar, inside the band, the route stays atmosphere after 0.8 bar but head after 0.95 bar. The
    // last row has the pressure that led to atmosphere, yet gauge mode sends it to the head.
    const Step steps[] = {
        {"0.8 bar", ABSOLUTE, 0.8, {"LV 2"}, cSensorBoard::LUBRICATION_ATMOSPHERE},
        {"0.9 bar, in the band", ABSOLUTE, 0.9, {}, cSensorBoard::LUBRICATION_ATMOSPHERE},
        {"0.95 bar", ABSOLUTE, 0.95, {"LV 1"}, cSensorBoard::LUBRICATION_HEAD},
        {"0.9 bar again", ABSOLUTE, 0.9, {}, cSensorBoard::LUBRICATION_HEAD},
        {"0.8 bar, same route asked twice", ABSOLUTE, 0.8, {"LV 2"}, cSensorBoard::LUBRICATION_ATMOSPHERE},
        {"0.8 bar in gauge mode", GAUGE, 0.8, {"LV 1"}, cSensorBoard::LUBRICATION_HEAD},
    };
    for (const Step& s : steps)
    {
        typedHead.current = s.current;
        int result = 0;
        EXPECT_EQ(ValveCommands([&] { result = board->UpdateLubrication(Bar(s.bar)); }), s.sent) << s.what;
        // The result is true also when no command was needed.
        EXPECT_TRUE(result) << s.what;
        EXPECT_EQ(board->getLubricationState(), s.route) << s.what;
    }
    // Bit 0x04 is the left valve and 0x08 the right one, so 0x04 alone is the head route.
    EXPECT_EQ(sim->GetStatus() & 0x0c, 0x04u) << "the board's valves are on the head route";
}

TEST_F(Lubrication, AReferenceNotEvacuatedRoutesToAtmosphereWhateverThePressure)
{
    StartAbsolute("450000.0000", true, false); // 60000 Pa
    // With an evacuated reference 1.5 bar lies above the band and would give the head route. The
    // reference of 60000 Pa overrules it.
    EXPECT_EQ(ValveCommands([&] { EXPECT_TRUE(board->UpdateLubrication(Bar(1.5))); }), Commands{"LV 2"});
    EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_ATMOSPHERE);
}

// At 0.5 bar an absolute set-up would choose atmosphere. Here the result is false because pressure
// does not decide, but the command to the head is still sent. The valves start on atmosphere so
// that this command can be seen.
TEST_F(Lubrication, WithoutAbsoluteSetUpTheRouteIsTheHead)
{
    struct
    {
        const char* what;
        bool absoluteBase;
        PType native;
    } const cases[] = {{"no vacuum sensor", false, ABSOLUTE}, {"gauge head on an absolute base", true, GAUGE}};
    for (const auto& c : cases)
    {
        typedHead.native = c.native;
        vacuum->SetAbsoluteBase(c.absoluteBase);
        vacuum->SetReading("150.0000");
        SetValves(false, true);
        Start();
        ASSERT_TRUE(NextEnvAnswer());
        ASSERT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_ATMOSPHERE) << c.what;
        EXPECT_EQ(ValveCommands([&] { EXPECT_FALSE(board->UpdateLubrication(Bar(0.5))) << c.what; }), Commands{"LV 1"});
        EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_HEAD) << c.what;
    }
}

// BOTH and NONE can be read from the status but not commanded: asking for them succeeds without
// sending anything, and a value outside the four states is refused. Saving or toggling from either
// leads to the head, so a saved state is always a route that can be set again.
TEST_F(Lubrication, BothAndNoneAreDecodedAndOnlyRoutesAreCommanded)
{
    Start();
    SetValves(true, true);
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_BOTH);
    EXPECT_TRUE(ValveCommands([&] {
                    EXPECT_TRUE(board->setLubricationState(cSensorBoard::LUBRICATION_BOTH));
                    EXPECT_TRUE(board->setLubricationState(cSensorBoard::LUBRICATION_NONE));
                    EXPECT_FALSE(board->setLubricationState(static_cast<State>(4)));
                }).empty());
    board->setSavedLubricationState();
    EXPECT_EQ(board->getSavedLubricationState(), cSensorBoard::LUBRICATION_HEAD) << "BOTH is saved as the head";
    EXPECT_EQ(ValveCommands([&] { board->toggleLubrication(); }), Commands{"LV 1"});
    EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_HEAD);
    EXPECT_EQ(ValveCommands([&] { board->toggleLubrication(); }), Commands{"LV 2"});
    EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_ATMOSPHERE);
    board->setSavedLubricationState();
    EXPECT_EQ(board->getSavedLubricationState(), cSensorBoard::LUBRICATION_ATMOSPHERE);

    SetValves(false, false);
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_NONE);
    board->setSavedLubricationState();
    EXPECT_EQ(board->getSavedLubricationState(), cSensorBoard::LUBRICATION_HEAD);
    EXPECT_EQ(ValveCommands([&] { board->toggleLubrication(); }), Commands{"LV 1"}) << "from NONE to the head";
}

// The numbers run opposite ways for the two valves: "SV3 1" opens the left one, while "SV4 1"
// closes the right one. The last row closes the left valve with both open, so 0x08 must remain.
TEST_F(Lubrication, HandTogglesChooseTheirCommandByTheStatusBits)
{
    struct
    {
        bool left, right;
        bool leftSide; // toggle the left valve, else the right one
        const char* command;
        unsigned bitsAfter;
    } const cases[] = {
        {true, false, true, "SV3 2", 0x00}, {false, false, true, "SV3 1", 0x04},
        {false, true, false, "SV4 1", 0x00}, {false, false, false, "SV4 2", 0x08},
        {true, true, true, "SV3 2", 0x08},
    };
    Start();
    for (const auto& c : cases)
    {
        // No environmental answer is awaited after this, so the toggle must ask for the status
        // itself to choose its command.
        SetValves(c.left, c.right);
        const Commands sent = ValveCommands([&] {
            if (c.leftSide)
                board->lubricationLeftValve();
            else
                board->lubricationRightValve();
        });
        EXPECT_EQ(sent, Commands{c.command});
        EXPECT_EQ(sim->GetStatus() & 0x0c, c.bitsAfter) << c.command;
        // The state is taken from the status after the valves have moved.
        const State expected = c.bitsAfter == 0x04   ? cSensorBoard::LUBRICATION_HEAD
                               : c.bitsAfter == 0x08 ? cSensorBoard::LUBRICATION_ATMOSPHERE
                                                     : cSensorBoard::LUBRICATION_NONE;
        EXPECT_EQ(board->getLubricationState(), expected) << c.command;
    }
}

TEST_F(Lubrication, TheSecondAcknowledgementIsAwaitedAlsoWhenItComesRightBehindTheFirst)
{
    struct
    {
        // With 300 ms of travel the second acknowledgement comes clearly later; with 0 both may be
        // received together, and the second must not be thrown away with the first.
        int64_t travelUs;
    } const cases[] = {{300000}, {0}};
    for (const auto& c : cases)
    {
        Start();
        sSimBoardState s = sim->GetState();
        s.valveTravelUs = c.travelUs;
        s.leftValve = true;
        s.rightValve = false;
        sim->SetState(s);
        ASSERT_TRUE(NextEnvAnswer());
        const int64_t before = clock.NowMicroseconds();
        board->lubricationAtmosphere();
        // The status is asked only after the valves have moved, and no wait ran out.
        EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_ATMOSPHERE) << c.travelUs;
        // 3 s is the ready time-out of the normal cycle, so a lost acknowledgement would show here
        // as well as in TimedOut.
        EXPECT_LT(clock.NowMicroseconds() - before, 3000000) << c.travelUs;
        EXPECT_FALSE(protocol()->TimedOut()) << c.travelUs;
    }
}

// A missing answer is not a status with both bits clear. The state read before, HEAD, has to stay,
// and a toggle that cannot learn the valve's position sends nothing.
TEST_F(Lubrication, AnUnansweredStatusLeavesTheStateAsItWas)
{
    Start();
    SetValves(true, false);
    ASSERT_TRUE(NextEnvAnswer());
    sSimFaults silent;
    silent.noReply = true;
    sim->SetFaults(silent);
    board->lubricationAtmosphere();
    EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_HEAD) << "not NONE from a missing answer";
    // Nor does a hand toggle guess which way the valve would go.
    EXPECT_TRUE(ValveCommands([&] { board->lubricationLeftValve(); }).empty());
    sim->SetFaults(sSimFaults());
}

TEST_F(Lubrication, ValvesThatDoNotFollowAreRetriedALimitedNumberOfTimesAndReportedOnce)
{
    struct
    {
        const char* what;
        sSimBoardFaults faults;
    } cases[2];
    cases[0].what = "right valve stuck";
    cases[0].faults.rightValveStuck = true;
    cases[1].what = "no valves";
    cases[1].faults.noValves = true;
    for (auto& c : cases)
    {
        StartAbsolute("150.0000", true, false);
        sim->SetBoardFaults(c.faults);
        // Each pass starts with an empty list, so the single error counted below belongs to this
        // fault.
        cError::Clear();
        const int64_t start = clock.NowMicroseconds();
        Commands sent;
        // Twenty seconds of 50 ms ticks asking for atmosphere.
        while (clock.NowMicroseconds() - start < 20000000)
        {
            const Commands now = ValveCommands([&] { board->UpdateLubrication(Bar(0.5)); });
            sent.insert(sent.end(), now.begin(), now.end());
            clock.SleepMicroseconds(50000);
        }
        EXPECT_EQ(sent, Commands(cSensorBoard::LUBRICATION_MAX_TRIES, "LV 2")) << c.what;
        EXPECT_TRUE(board->getLubricationFault()) << c.what;
        EXPECT_EQ(cError::size(), 1u) << c.what;
        EXPECT_TRUE(cError::HasErrorCode(ERR_FAILED_COMMAND)) << c.what;

        // Mended: once the status changes the routing goes on.
        sim->SetBoardFaults(sSimBoardFaults());
        SetValves(true, false);
        // The fault is cleared by a status that differs from the last one, so the board has to see
        // the mended valves before the next call.
        ASSERT_TRUE(NextEnvAnswer());
        EXPECT_FALSE(board->getLubricationFault()) << c.what;
        EXPECT_EQ(ValveCommands([&] { board->UpdateLubrication(Bar(0.5)); }), Commands{"LV 2"}) << c.what;
        EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_ATMOSPHERE) << c.what;
        EXPECT_EQ(cError::size(), 1u) << c.what;
    }
}

// One failed try is followed by four that succeed. If reaching a route did not reset the count,
// these tries would add up and could end in a fault though the valves follow.
TEST_F(Lubrication, ARouteReachedAfterAFailedTryStartsTheCountAfresh)
{
    StartAbsolute("150.0000", true, false);
    sSimBoardFaults stuck;
    stuck.rightValveStuck = true;
    sim->SetBoardFaults(stuck);
    board->UpdateLubrication(Bar(0.5));
    // The left valve has closed and the right one did not open, which leaves neither route set.
    ASSERT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_NONE);
    sim->SetBoardFaults(sSimBoardFaults());
    for (int round = 0; round < 4; ++round)
    {
        // One microsecond more than the spacing, so that no command is held back as coming too
        // soon after the last.
        clock.SleepMicroseconds(static_cast<int64_t>(cSensorBoard::LUBRICATION_RETRY_SPACING_US) + 1);
        // Even rounds ask for atmosphere with 0.5 bar and odd ones for the head with 1.2 bar, so
        // each round needs a new command and round 3 ends on the head.
        board->UpdateLubrication(Bar(round % 2 == 0 ? 0.5 : 1.2));
        EXPECT_FALSE(board->getLubricationFault()) << round;
    }
    EXPECT_EQ(board->getLubricationState(), cSensorBoard::LUBRICATION_HEAD);
}
} // namespace
