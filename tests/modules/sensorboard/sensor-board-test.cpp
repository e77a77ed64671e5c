// The sensor board on its port against the simulated board: identity, the environmental poll
// with its vacuum reading, the status byte and the pressure type.
#include "board-fixture.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/main/headmgr-links.h"

#include <cmath>

namespace
{
using Frames = std::vector<std::string>;

// The frames on the wire, in order, as "<address><command>".
Frames FramesOf(const std::string& bytes)
{
    // Each frame is kept with its address and without '#' and carriage return, so "#1ENV?\r"
    // becomes "1ENV?". Polls are kept as well, since the tests here count them and check their
    // order.
    Frames frames;
    size_t start = 0;
    while ((start = bytes.find('#', start)) != std::string::npos)
    {
        const size_t end = bytes.find('\r', start);
        // An unfinished frame at the end of the bytes is left out, so a count covers complete
        // frames.
        if (end == std::string::npos)
            break;
        frames.push_back(bytes.substr(start + 1, end - start - 1));
        start = end;
    }
    return frames;
}

bool Sent(const Frames& frames, const std::string& command)
{
    // The whole command must match, so "HW?" is not found in "HW 247". The frames from Wire are
    // compared here without an address, unlike those from FramesOf.
    return std::find(frames.begin(), frames.end(), command) != frames.end();
}

using SensorBoard = BoardTest;

// The answer is split at its commas: the second field chooses the weighing module, the third is
// the serial number and the fourth the version. A Sartorius board has hardware version 2, and a
// Mettler board with firmware 2.00 or 2.01 has version 1. The other rows give 0.
TEST_F(SensorBoard, IdentityChoosesTheLoadCellTheVersionAndTheHardwareVersion)
{
    struct
    {
        const char* id;
        cLoadCell* expected;
        eLoadCellType type;
        // The text and the number are taken separately. "V1.05" loses its V and gives 1.05, and
        // "2.05" works without one, while "V1" has no point and keeps its V as text but still
        // gives 1.0. A missing field gives an empty text and 0.
        const char* version;
        double number;
        int hardware;
    } const cases[] = {
        {"TOVRAK,SARTORIUS BOARD,1,V1.05", &loadCells.sartorius, LOADCELL_SARTORIUS, "1.05", 1.05, 2},
        {"TOVRAK,SARTORIUS,1,V2.02", &loadCells.sartorius, LOADCELL_SARTORIUS, "2.02", 2.02, 2},
        {"TOVRAK,SENSOR BOARD,1,V2.01", &loadCells.mettler, LOADCELL_METTLER, "2.01", 2.01, 1},
        {"TOVRAK,SENSOR BOARD,1,V2.00", &loadCells.mettler, LOADCELL_METTLER, "2.00", 2.0, 1},
        {"TOVRAK,SENSOR BOARD,1,V2.02", &loadCells.mettler, LOADCELL_METTLER, "2.02", 2.02, 0},
        {"TOVRAK,SENSOR BOARD,1,2.05", &loadCells.mettler, LOADCELL_METTLER, "2.05", 2.05, 0},
        {"TOVRAK,SENSOR BOARD,1,V1", &loadCells.mettler, LOADCELL_METTLER, "V1", 1.0, 0},
        {"TOVRAK,SENSOR BOARD,1", &loadCells.mettler, LOADCELL_METTLER, "", 0.0, 0},
    };
    for (const auto& c : cases)
    {
        sim->SetIdentity(c.id);
        cObjects::loadCell = nullptr;
        // Both modules are set back in each pass, so that the type found afterwards was set by
        // this Build and not by the case before.
        loadCells.mettler.setLoadCellType(LOADCELL_NONE);
        loadCells.sartorius.setLoadCellType(LOADCELL_NONE);
        Build();
        EXPECT_EQ(cObjects::loadCell, c.expected) << c.id;
        EXPECT_EQ(c.expected->getLoadCellType(), c.type) << c.id;
        EXPECT_EQ(board->getID(), c.id);
        EXPECT_EQ(board->getManufacturer(), "TOVRAK");
        EXPECT_EQ(board->getSerialNumber(), "1") << c.id;
        EXPECT_EQ(board->getVersion(), c.version) << c.id;
        EXPECT_DOUBLE_EQ(board->getVersionDouble(), c.number) << c.id;
        EXPECT_EQ(board->getHardwareVersion(), c.hardware) << c.id;
        EXPECT_FALSE(board->isInitialized()) << "not before the monitor is";
    }
}

TEST_F(SensorBoard, Firmware202TakesHardwareVersion1FromTheStatusFlag)
{
    // For this firmware the version alone does not decide. The flag is set after the start, so
    // that one test sees 0 without it and 1 with it.
    sim->SetIdentity("TOVRAK,SENSOR BOARD,1,V2.02");
    Start();
    ASSERT_EQ(board->getHardwareVersion(), 0);
    sSimBoardState flagged;
    flagged.hardwareFlag = true;
    sim->SetState(flagged);
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_TRUE(board->initialize()) << "initialised since the monitor is";
    EXPECT_EQ(board->getHardwareVersion(), 1);
}

// Firmware before 2.0 is asked for its setting first and gets 247 written and saved if it has
// another one. Reading before writing is what keeps the second initialisation from saving again.
TEST_F(SensorBoard, OldFirmwareGetsHardwareSetting247WrittenAndSavedOnce)
{
    sim->SetIdentity("TOVRAK,SENSOR BOARD,1,V1.08");
    // Any value but 247 would do here. It is put back to 12 for firmware 2.00, so that the missing
    // question is not explained by a setting that is right already.
    sim->SetHardwareSetting(12);
    const Frames first = Wire([&] { Build(); });
    EXPECT_TRUE(Sent(first, "HW?"));
    EXPECT_TRUE(Sent(first, "HW 247"));
    EXPECT_TRUE(Sent(first, "SAVE"));
    EXPECT_EQ(sim->GetSavedHardwareSetting(), 247u);
    EXPECT_EQ(sim->CountSaves(), 1u);

    // The setting now reads 247, so the question goes out but neither the write nor a save
    // follows, and the count of saves stays at 1.
    const Frames second = Wire([&] { board->initialize(); });
    EXPECT_TRUE(Sent(second, "HW?"));
    EXPECT_FALSE(Sent(second, "HW 247"));
    EXPECT_EQ(sim->CountSaves(), 1u);

    // From firmware 2.0 the setting is not asked for.
    sim->SetIdentity("TOVRAK,SENSOR BOARD,1,V2.00");
    sim->SetHardwareSetting(12);
    EXPECT_FALSE(Sent(Wire([&] { board->initialize(); }), "HW?"));
}

// A board that gives no answer must not leave the program without a weighing module, so Mettler is
// chosen as the fallback. The identity stays empty and the hardware version 0.
TEST_F(SensorBoard, ASilentBoardChoosesMettlerAndAnswersFalseWithoutHanging)
{
    loadCells.mettler.setLoadCellType(LOADCELL_NONE);
    sSimFaults silent;
    silent.noReply = true;
    sim->SetFaults(silent);
    // The time covers Build and the initialisation that follows it. It is simulated, so the limit
    // of 1.5 s bounds the sum of the time-outs.
    const int64_t before = clock.NowMicroseconds();
    Build();
    EXPECT_EQ(cObjects::loadCell, &loadCells.mettler);
    EXPECT_EQ(loadCells.mettler.getLoadCellType(), LOADCELL_METTLER);
    EXPECT_FALSE(board->initialize());
    EXPECT_FALSE(board->isInitialized());
    EXPECT_EQ(board->getID(), "");
    EXPECT_EQ(board->getHardwareVersion(), 0);
    // Two identity queries and the vacuum sensor's, each ending at its time-out.
    EXPECT_LT(clock.NowMicroseconds() - before, 1500000);
    EXPECT_FALSE(board->InitializeEMM());
    EXPECT_TRUE(cError::HasErrorCode(ERR_EMM_NOT_FOUND));
    EXPECT_FALSE(board->Update()) << "the cycle waits for the monitor";
    sim->SetFaults(sSimFaults());
}

TEST_F(SensorBoard, TheExampleAnswerIsDistributedAndTheCountsTakenFromFirmware109)
{
    sSimEnvReadings r;
    r.humidity = 45.2;
    r.ambientTemp = 22.1;
    r.ambientPressure = 1.0132;
    r.headTemp = 21.9;
    env()->SetReadings(r);
    sSimBoardState s;
    // The same 150 counts are offered to both firmware versions. Version 1.09 takes them over, and
    // with 1.08 the board object must show 0 although the simulated board has them.
    s.baselineCounts = 150;
    sim->SetState(s);
    struct
    {
        const char* id;
        const char* counts;
    } const cases[] = {{"TOVRAK,SENSOR BOARD,1,V1.09", "150"}, {"TOVRAK,SENSOR BOARD,1,V1.08", "0"}};
    for (const auto& c : cases)
    {
        sim->SetIdentity(c.id);
        Start();
        // The board shows the motor on and no smart head: status 80.
        sim->Receive("MOT 1");
        clock.Advance(2000000);
        ASSERT_TRUE(NextEnvAnswer()) << c.id;
        cEnvironmentalMonitor* emm = board->getEMM();
        // Before the sensors' own filters.
        EXPECT_NEAR(emm->getEMMRH()->GetUnfilteredReading(), 45.2, 1e-9) << c.id;
        EXPECT_NEAR(emm->getEMMTemp()->GetUnfilteredReading(), 22.1, 1e-9);
        EXPECT_NEAR(emm->getEMMBaro()->GetUnfilteredReading(), 1.0132, 1e-9);
        EXPECT_NEAR(emm->getHeadTempProbe()->GetUnfilteredReading(), 21.9, 1e-9);
        EXPECT_EQ(board->getMotorOn(), 1);
        EXPECT_FALSE(board->getSmartHeadConnected());
        EXPECT_EQ(board->getCurrentCounts(), c.counts) << c.id;
        // The simulated board keeps the command for the next pass, so the motor is stopped here.
        sim->Receive("MOT 0");
    }
}

// In one second at most ten polls fit at intervals of 100 ms. The lower limit of 7 leaves room for
// the answers and the size of the steps, which push a poll past the moment it is due.
TEST_F(SensorBoard, PollsAtMostEvery100Milliseconds)
{
    Start();
    env()->ClearReceived();
    bus->ClearReceivedBytes();
    const int64_t start = clock.NowMicroseconds();
    StepUntil([&] { return clock.NowMicroseconds() - start >= 1000000; });
    const Frames frames = FramesOf(bus->GetReceivedBytes());
    const auto polls = std::count(frames.begin(), frames.end(), "1ENV?");
    EXPECT_GE(polls, 7);
    EXPECT_LE(polls, 10);
    // The polls must make up all the frames: without an absolute base no vacuum query may go out
    // in between.
    EXPECT_EQ(polls, static_cast<long>(frames.size())) << "nothing else goes out";
    EXPECT_EQ(board->sensorBoardState, cSensorBoard::SENSOR_BOARD_ENV);
}

// With an absolute base the cycle switches between two states, the poll and the vacuum reading.
// The base is set before Start, since the board object finds it while it comes up and tells the
// head once.
TEST_F(SensorBoard, WithAnAbsoluteBaseEachAnswerIsFollowedByOneVacuumReading)
{
    vacuum->SetAbsoluteBase(true);
    vacuum->SetReading("500.0000");
    Start();
    EXPECT_TRUE(board->hasAbsoluteBase());
    EXPECT_EQ(head.absoluteBase, std::vector<bool>{true});
    bus->ClearReceivedBytes();
    int vacuumSteps = 0;
    // A vacuum step counts when it is done and was begun in the vacuum state. The state after the
    // step would not do, because the cycle has by then moved back to the poll.
    StepUntil([&](int done, cSensorBoard::eSensorBoardState before) {
        if (done && before == cSensorBoard::SENSOR_BOARD_VACUUM)
            ++vacuumSteps;
        return vacuumSteps == 3;
    });
    Frames frames = FramesOf(bus->GetReceivedBytes());
    // The size is checked before resize, which would fill a list that is too short with empty
    // frames. Cutting to six drops a poll that may already have gone out after the third reading.
    ASSERT_GE(frames.size(), 6u);
    frames.resize(6);
    EXPECT_EQ(frames, (Frames{"1ENV?", "*?", "1ENV?", "*?", "1ENV?", "*?"}));
    EXPECT_NEAR(board->getVacuumSensor()->getPressure().get_double(MTORR), 500.0, 1e-6);
}

TEST_F(SensorBoard, ARefusedAnswerChangesNoReadingAndStillAdvances)
{
    // The absolute base makes progress visible: after an answer the state moves on to the vacuum
    // step, even when the answer was refused. Firmware 1.09 is needed for the last case, because
    // older versions do not have their counts read.
    vacuum->SetAbsoluteBase(true);
    sim->SetIdentity("TOVRAK,SENSOR BOARD,1,V1.09");
    Start();
    ASSERT_TRUE(NextEnvAnswer());
    const double humidity = board->getEMM()->getEMMRH()->GetUnfilteredReading();
    sSimEnvReadings changed;
    // The new humidity is set while the answers are spoilt. If one were taken, 12.5 would show up
    // in place of the value remembered above, and the last check proves that it does arrive once
    // the faults are gone.
    changed.humidity = 12.5;
    env()->SetReadings(changed);
    struct
    {
        const char* what;
        sSimBoardFaults board;
        sSimSensorFaults env;
        // An answer without the keyword is not counted as refused, though it changes no reading
        // either. The other three have the keyword and fail on their content.
        unsigned refused;
    } cases[] = {
        {"no keyword", {}, {}, 0},
        {"text in a field", {}, {}, 1},
        {"no readings", {}, {}, 1},
        {"text in the counts", {}, {}, 1},
    };
    // The faults are filled in by index, so these lines have to follow the order of the rows.
    // Field 0 is the first reading and field 5 the motor counts.
    cases[0].board.noEnv = true;
    cases[1].board.nonNumericField = 0;
    cases[2].env.nonMatchingReading = true;
    cases[3].board.nonNumericField = 5;
    for (const auto& c : cases)
    {
        sim->SetBoardFaults(c.board);
        env()->SetSensorFaults(c.env);
        // The counter runs on across the cases, so the difference is compared and not the count
        // itself.
        const unsigned refusedBefore = board->getRefusedEnvAnswers();
        // Through the vacuum step back to the poll, then one answer more.
        ASSERT_TRUE(StepUntil([&] { return board->sensorBoardState == cSensorBoard::SENSOR_BOARD_ENV; }));
        ASSERT_TRUE(StepUntil([&] { return board->sensorBoardState == cSensorBoard::SENSOR_BOARD_VACUUM; }))
            << c.what << ": the board did not move on";
        EXPECT_EQ(board->getRefusedEnvAnswers() - refusedBefore, c.refused) << c.what;
        EXPECT_EQ(board->getEMM()->getEMMRH()->GetUnfilteredReading(), humidity) << c.what << ": taken as a reading";
    }
    sim->SetBoardFaults(sSimBoardFaults());
    env()->SetSensorFaults(sSimSensorFaults());
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_NEAR(board->getEMM()->getEMMRH()->GetUnfilteredReading(), 12.5, 1e-9);
}

TEST_F(SensorBoard, InjectionForcesOneStatusBit)
{
    sSimBoardState withHead;
    // With a head connected bit 6 of the status is clear, so the byte 0x00 reads as a head that is
    // present. The injection must be able to turn that round.
    withHead.smartHead = true;
    sim->SetState(withHead);
    Build();
    ASSERT_EQ(board->getHardwareVersion(), 1);
    board->parseStatusByte(0x00);
    EXPECT_TRUE(board->getSmartHeadConnected());
    EXPECT_TRUE(board->getSmartHeadConnectedChanged());
    EXPECT_FALSE(board->getSmartHeadConnectedChanged()) << "asking clears it";

    struct
    {
        bool enabled;
        unsigned bit;
        bool value;
        bool accepted;
        unsigned raw;
        // With bit 6 forced on, 0x00 becomes 0x40; forced off, 0x50 becomes 0x10. The rows build
        // on each other: bit 8 is refused, so bit 0 from the row before stays forced and 0x10
        // still gives 0x11. Switched off, the injection passes 0x10 unchanged.
        unsigned injected;
    } const cases[] = {
        {true, 6, true, true, 0x00, 0x40},
        {true, 6, false, true, 0x50, 0x10},
        {true, 0, true, true, 0x10, 0x11},
        {true, 8, false, false, 0x10, 0x11}, // the previous bit and value stay
        {false, 4, false, true, 0x10, 0x10},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(board->setInjectionState(c.enabled, c.bit, c.value), c.accepted) << c.bit;
        EXPECT_EQ(board->injectStatus(c.raw), c.injected) << c.bit;
    }

    // A connected smart head reads as absent through the injection.
    board->setInjectionState(true, 6, true);
    board->parseStatusByte(0x00);
    EXPECT_FALSE(board->getSmartHeadConnected());
    EXPECT_EQ(board->getMotorOn(), 0);
    board->setInjectionState(true, 4, true);
    board->parseStatusByte(0x00);
    EXPECT_EQ(board->getMotorOn(), 1) << "what the board reports goes through the injection";
}

// The byte 0x00 means a connected head for hardware version 1, as the test before shows. Version 0
// must not read it that way, nor report a change.
TEST_F(SensorBoard, HardwareVersion0NeverChangesTheSmartHeadFlags)
{
    sim->SetIdentity("TOVRAK,SENSOR BOARD,1,V2.02");
    Build();
    ASSERT_EQ(board->getHardwareVersion(), 0);
    board->parseStatusByte(0x00);
    EXPECT_FALSE(board->getSmartHeadConnected());
    EXPECT_FALSE(board->getSmartHeadConnectedChanged());
}

// On an absolute base a calibration made in gauge does not hold for absolute, while one made in
// absolute or bidirectional does. Each case records a calibration under one type, goes to gauge
// and then checks the change to absolute.
TEST_F(SensorBoard, PressureTypeChangesOnAnAbsoluteBaseDecideWhetherToCalibrateAgain)
{
    vacuum->SetAbsoluteBase(true);
    Start();
    ASSERT_TRUE(NextEnvAnswer());
    cEnvironmentalMonitor* emm = board->getEMM();
    struct
    {
        const char* what;
        int recorded; // the pressure type of the last zero and span; 3 for none since required
        bool required;
    } const cases[] = {
        {"recorded in gauge", GAUGE, true},
        {"recorded in absolute", ABSOLUTE, false},
        {"recorded bidirectional", BI_DIRECTIONAL, false},
        {"none since required", cEnvironmentalMonitor::NO_CALIBRATION_PTYPE, true},
    };
    for (const auto& c : cases)
    {
        // The type is set before the calibration, because the calibration is recorded under the
        // type in force at that moment. The last case has no type of its own and records gauge,
        // which setCalRequired then discards.
        board->setPressureType(c.recorded == cEnvironmentalMonitor::NO_CALIBRATION_PTYPE ? GAUGE : static_cast<PType>(c.recorded));
        emm->setCalibrationValues(LOADCELL_CAL_ZERO);
        emm->setCalibrationValues(LOADCELL_CAL_SPAN);
        if (c.recorded == cEnvironmentalMonitor::NO_CALIBRATION_PTYPE)
            emm->setCalRequired();
        // Going to gauge first makes the later call a real change. Without it the case recorded in
        // absolute would set a type that is stored already, and that touches no flag.
        board->setPressureType(GAUGE);
        // What gauge left behind is turned round first, so that the change to absolute shows.
        if (c.required)
        {
            // The flags start out opposite to what is expected. Where a calibration is required
            // they begin cleared and must become set, and where none is they begin set and must be
            // cleared; otherwise a call that does nothing would pass.
            emm->clearZeroCalRequired();
            emm->clearSpanCalRequired();
        }
        else
        {
            emm->setZeroCalRequired();
            emm->setSpanCalRequired();
        }
        ASSERT_TRUE(emm->update());
        board->setPressureType(ABSOLUTE);
        EXPECT_EQ(emm->isZeroCalibrationNecessary(), c.required) << c.what;
        EXPECT_EQ(emm->isSpanCalibrationNecessary(), c.required) << c.what;
        EXPECT_EQ(board->getPressureType(), ABSOLUTE);

        // The type that is stored already changes no flag, nor does a type above 2.
        c.required ? emm->clearZeroCalRequired() : emm->setZeroCalRequired();
        board->setPressureType(ABSOLUTE);
        board->setPressureType(RATE);
        EXPECT_EQ(emm->isZeroCalibrationNecessary(), !c.required) << c.what;
        EXPECT_EQ(board->getPressureType(), RATE);
    }
}

// The calibration is recorded under the type in force at the start, and the flag must be clear
// before the change. On an absolute base the change to absolute could set it; here it must stay
// clear.
TEST_F(SensorBoard, WithoutAnAbsoluteBaseThePressureTypeIsOnlyStored)
{
    Start();
    ASSERT_TRUE(NextEnvAnswer());
    cEnvironmentalMonitor* emm = board->getEMM();
    emm->setCalibrationValues(LOADCELL_CAL_ZERO);
    emm->setCalibrationValues(LOADCELL_CAL_SPAN);
    ASSERT_TRUE(emm->update());
    ASSERT_FALSE(emm->isZeroCalibrationNecessary());
    board->setPressureType(ABSOLUTE);
    EXPECT_FALSE(emm->isZeroCalibrationNecessary());
    EXPECT_EQ(board->getPressureType(), ABSOLUTE);
}

TEST_F(SensorBoard, WhileThePortIsLockedTheCycleDoesNothingAndNothingIsTakenForAbsent)
{
    Start();
    ASSERT_TRUE(NextEnvAnswer());
    // The address of this variable is the key to the lock and its value plays no part. The same
    // address has to be given to Unlock.
    const int holder = 0;
    cComm& port = protocol()->GetDevice();
    ASSERT_TRUE(port.Lock(&holder));
    bus->ClearReceivedBytes();
    const cLoadCell* chosen = cObjects::loadCell;
    const cSensorBoard::eSensorBoardState state = board->sensorBoardState;
    cError::Clear();
    // Twenty rounds of 15 ms make 300 ms, well over the 100 ms between polls. A poll is therefore
    // due more than once, and it is the lock that keeps it back.
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_FALSE(board->Update());
        clock.SleepMicroseconds(15000);
    }
    EXPECT_FALSE(board->initialize());
    // A locked port must give a failure without consequences. The calls return false, but the
    // module, the identity and the state stay as they were and no error is queued, unlike with a
    // board that is silent.
    EXPECT_FALSE(board->getEMM()->initialize());
    EXPECT_EQ(board->sensorBoardState, state);
    EXPECT_EQ(cObjects::loadCell, chosen);
    EXPECT_EQ(board->getID(), "TOVRAK,SENSOR BOARD,2000456,V2.01");
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();
    EXPECT_EQ(board->getMotorState(), Ui::MOTOR_OFF);
    ASSERT_TRUE(port.Unlock(&holder));
    // The bytes are checked after the unlock and before the next step, so that they cover the
    // locked time and not the poll that follows.
    EXPECT_EQ(bus->GetReceivedBytes(), "");
    EXPECT_TRUE(NextEnvAnswer()) << "the cycle goes on once the port is free";
}

TEST_F(SensorBoard, ABoardExchangeWaitsForAVacuumReadingOnlySoLong)
{
    vacuum->SetAbsoluteBase(true);
    Start();
    ASSERT_TRUE(StepUntil([&] { return board->sensorBoardState == cSensorBoard::SENSOR_BOARD_VACUUM; }));
    // A long exchange left the time-out raised, and the vacuum sensor's answer does not come.
    protocol()->responseTimeout = 30000000;
    sSimFaults held;
    held.holdReplies = true;
    vacuum->SetFaults(held);
    StepUntil([&] { return board->getVacuumSensor()->IsReading(); });
    ASSERT_TRUE(board->getVacuumSensor()->IsReading());
    const int64_t before = clock.NowMicroseconds();
    protocol()->responseTimeout = 200000;
    sSimBoardState flagged;
    flagged.hardwareFlag = true;
    sim->SetState(flagged);
    // 0xC0 is 0x40 for no smart head and 0x80 for the hardware flag. The flag was set just before,
    // so the answer is a fresh one and not a status kept from the last poll.
    EXPECT_EQ(board->getStatus(), 0xC0u);
    EXPECT_LT(clock.NowMicroseconds() - before, 1000000);
    vacuum->SetFaults(sSimFaults());
    // The late answer now arrives although nobody waits for it. The cycle has to get past it and
    // finish two more vacuum steps.
    bus->ReleaseHeld();
    // The next vacuum step asks again and the cycle goes on.
    int vacuumSteps = 0;
    EXPECT_TRUE(StepUntil([&](int done, cSensorBoard::eSensorBoardState stateBefore) {
        vacuumSteps += done && stateBefore == cSensorBoard::SENSOR_BOARD_VACUUM;
        return vacuumSteps == 2;
    }));
}

TEST_F(SensorBoard, AQueryWrittenAheadIsReadLaterOrCleared)
{
    Build();
    const auto settle = [&] {
        // The loop gives the exchange up to 200 rounds of 1 ms. It ends early when an answer is
        // there, or when the protocol could take another query and so has nothing outstanding.
        for (int i = 0; i < 200 && !protocol()->isReadyForAsyncQuery() && !protocol()->ResponseAvailable(); ++i)
        {
            clock.SleepMicroseconds(1000);
            protocol()->Update();
        }
    };
    board->SendQuery("STAT?");
    settle();
    // The answer comes back as it was on the wire, with address, keyword and line end. The 64 is
    // the 0x40 of a board without a smart head.
    EXPECT_EQ(board->ReadResponse(), "1 STAT 64\r\n");
    board->SendQuery("HW?");
    settle();
    // Clearing throws away the answer that has arrived and frees the protocol for the next query.
    // A read afterwards must not find the old HW answer.
    board->ClearExistingResponse();
    EXPECT_TRUE(protocol()->isReadyForAsyncQuery());
    EXPECT_EQ(board->ReadResponse(), "NO RESPONSE");
}

// A module on another port that does not answer: its protocol object times out.
void AnotherModuleTimesOut()
{
    // This port is a local object with nothing on it to answer, so the query below is bound to
    // fail. The time-out of 1000 microseconds keeps that short, and the result is dropped because
    // the failure is all that is wanted.
    cCommMemory silentPort;
    silentPort.Connect();
    cProtocolTovrak other(silentPort);
    other.responseTimeout = 1000;
    other.GetStringValue("?");
}

// Whether an exchange timed out has to be judged by the board's own protocol object. If that were
// shared between objects, the silence of the other module would make a board that answers look
// absent.
TEST_F(SensorBoard, AnotherModulesSilenceIsNotTakenForTheBoards)
{
    Start();
    AnotherModuleTimesOut();
    EXPECT_TRUE(board->initialize());
    EXPECT_EQ(board->getHardwareVersion(), 1) << "the identity was taken";
    // The time-out is provoked a second time, since the exchanges of initialize may have covered
    // up the first one before the monitor is asked.
    AnotherModuleTimesOut();
    cError::Clear();
    EXPECT_TRUE(board->getEMM()->initialize());
    EXPECT_FALSE(cError::HasErrorCode(ERR_EMM_NOT_FOUND));
}

TEST_F(SensorBoard, ASilentBoardServesAsAnAbsentOneUntilItAnswers)
{
    Start();
    // The head manager reaches the board through this pointer, so it has to be set before the
    // environment is asked about. It is taken back at the end because the board belongs to the
    // fixture.
    cObjects::sensorBoard = board.get();
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_FALSE(board->IsSilent());
    // The value is remembered and not assumed, so that the end of the test checks for a return to
    // what held before the silence.
    const bool usable = cHeadMgrBoard::Get().isEnvironmentUsable();
    sSimFaults silent;
    silent.noReply = true;
    sim->SetFaults(silent);
    env()->SetFaults(silent);
    const int64_t start = clock.NowMicroseconds();
    ASSERT_TRUE(StepUntil([&] { return board->IsSilent(); }));
    // Three polls, each up to its 200 ms time-out.
    EXPECT_GT(clock.NowMicroseconds() - start, 600000);
    EXPECT_FALSE(cHeadMgrBoard::Get().isEnvironmentUsable());
    sim->SetFaults(sSimFaults());
    env()->SetFaults(sSimFaults());
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_FALSE(board->IsSilent());
    EXPECT_EQ(cHeadMgrBoard::Get().isEnvironmentUsable(), usable);
    cObjects::sensorBoard = nullptr;
}

// A clock that counts how often it is read, so that a wait that spins shows.
class cCountingClock : public cClock
{
public:
    int64_t NowMicroseconds() override
    {
        ++reads;
        // Each read moves the time on by 1 microsecond, so a loop that waits on this clock does
        // end. For 250000 microseconds it would need about as many reads, which the counter shows,
        // while a sleep needs next to none.
        return ++now;
    }
    void SleepMicroseconds(int64_t us) override { now += us; }
    bool IsSimulated() const override { return true; }
    int64_t now = 1000000;
    int reads = 0;
};

TEST_F(SensorBoard, DelaysSleep)
{
    Build();
    cCountingClock counting;
    // The counting clock is installed for the delay alone. It is a local object, so the fixture's
    // clock has to be back before the test ends.
    cClock::Install(&counting);
    board->DelayInMicroSeconds(250000);
    cClock::Install(&clock);
    EXPECT_GE(counting.now - 1000000, 250000);
    EXPECT_LT(counting.reads, 10) << "the delay spins on the clock";
}

TEST_F(SensorBoard, HeadMemoryStatesMakeTheBoardBusyAndStatusAndSaveGoToTheBoard)
{
    Build();
    EXPECT_FALSE(board->isSmartHeadBusy());
    board->SetSensorBoardState(cSensorBoard::SENSOR_BOARD_READ_SH);
    EXPECT_TRUE(board->isSmartHeadBusy());
    // Asking for the change clears it, so the second call answers false although the state is
    // still the one for reading the head.
    EXPECT_TRUE(board->getStateChanged());
    EXPECT_FALSE(board->getStateChanged());
    board->SetSensorBoardState(cSensorBoard::SENSOR_BOARD_ENV);
    // 0x40 is the bit for no smart head with all others clear, which is what the simulated board
    // reports when no state has been set.
    EXPECT_EQ(board->getStatus(), 0x40u);
    EXPECT_TRUE(board->saveCalData());
    // The save is counted at the simulated board, so a true result from saveCalData alone would
    // not pass.
    EXPECT_EQ(sim->CountSaves(), 1u);
}
} // namespace
