// The head manager: start-up and the choice of the first head, selection with its refusals and
// what it prepares, pressure types, zero and span permission, display and filter settings and
// their stored misfits, the update cycle, the load-cell restart and the file names.
#include "instrument/utility/power-on-keys.h"
#include "tests/main/headmgr-fixture.h"

#include <limits>

namespace
{
using H = cHeadMgr;

// A plain cast without a range check, so a test can name empty slots as well.
H::eHead Slot(unsigned n)
{
    return static_cast<H::eHead>(n);
}

class HeadMgr : public ManagerFixture
{
protected:
    // Gauge heads A1 (slot 1) and B2 (slot 2), absolute-native C3 (slot 3).
    void ThreeHeads()
    {
        // Records fill the slots in list order from 1, which is why the tests can name the slots
        // by number.
        files.records = {MakeHead("A1"), MakeHead("B2"), MakeHead("C3", Ui::MODEL_KLT2600A)};
    }
    // Works on the same keys as the manager. Tests store settings here before the start and read
    // back here what the manager wrote.
    cPowerOn store;
};

TEST_F(HeadMgr, StartSelectsTheStoredHeadOrTheNextOneOrNone)
{
    ThreeHeads();
    // The current head is remembered by file name, not by slot number, since the slot can change
    // from one start to the next.
    store.Store(ePowerOn::CURRENT_HEAD, std::string("headB2.hdf"));
    H& mgr = StartHeads();
    EXPECT_EQ(cObjects::currentHead, 2u);
    EXPECT_TRUE(TakeErrorCodes().empty());

    store.Store(ePowerOn::CURRENT_HEAD, std::string("headZZ9.hdf"));
    // Runs the choice again without a new start. No slot has headZZ9.hdf, so slot 1 is taken and
    // its name replaces the stored one; otherwise the same error would come back at each start.
    mgr.LoadNvMem(true);
    EXPECT_EQ(cObjects::currentHead, 1u);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_HDF_SAVED_NOT_FOUND});
    EXPECT_EQ(StoredText(ePowerOn::CURRENT_HEAD), "headA1.hdf");

    files.records.clear();
    StartHeads();
    // Slots 1 to 27 hold heads, so 28 is the slot after the last of them, the edit slot named
    // below.
    EXPECT_EQ(cObjects::currentHead, 28u);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_HDF_NONE_FOUND});
    // The edit slot counts as found, so the cycle still computes with it.
    EXPECT_TRUE(heads->isValidHead(H::EDIT_HEAD));
}

TEST_F(HeadMgr, StartGivesEachSlotTheStoredTypeWhereItFits)
{
    // With both an absolute base and a barometer no type is ruled out by the hardware, so the
    // result depends on the stored value and the head's native type alone.
    board.absoluteBase = true;
    sensors.baroPresent = true;
    ThreeHeads();
    struct sCase
    {
        const char* stored;
        PType gaugeHead;
        PType absoluteHead;
    };
    // BI DIRECTIONAL only for an absolute-native head; no number (the key's default) keeps
    // the native type.
    const sCase cases[] = {{"1", ABSOLUTE, ABSOLUTE}, {"2", GAUGE, BI_DIRECTIONAL}, {"0", GAUGE, GAUGE},
                           {"UNDEFINED", GAUGE, ABSOLUTE}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Stored anew for each case, because the types are handed out during the start and the key
        // may have been written since.
        store.Store(ePowerOn::MEASURE_TYPE, std::string(c.stored));
        // The records take the stored type only with an absolute base or a barometer flag.
        for (cHead& h : files.records)
            h.setAbsoluteBase(true);
        cObjects::currentApp = 4; // the head screen: no selection is refused for its type
        H& mgr = StartHeads();
        // Slots 2 and 3 are both read, so the test covers heads that need not be current.
        EXPECT_EQ(mgr.GetCurrentPressureType(Slot(2)), c.gaugeHead);
        EXPECT_EQ(mgr.GetCurrentPressureType(Slot(3)), c.absoluteHead);
    }
}

TEST_F(HeadMgr, SelectionRefusesWhatCannotBeCurrent)
{
    ThreeHeads();
    H& mgr = StartHeads();
    ASSERT_EQ(cObjects::currentHead, 1u);
    EXPECT_FALSE(mgr.setCurrentHead(H::EDIT_HEAD, true, false));
    EXPECT_FALSE(mgr.setCurrentHead(H::NO_HEAD, true, false));
    // ThreeHeads fills slots 1 to 3, so slot 7 is a valid number without a head.
    EXPECT_FALSE(mgr.setCurrentHead(Slot(7), true, false)); // not found
    // Absolute-native, no absolute base, board hardware 0: only on the head screen.
    EXPECT_FALSE(mgr.setCurrentHead(Slot(3), true, false));
    EXPECT_EQ(cObjects::currentHead, 1u);
    cObjects::currentApp = 4;
    EXPECT_TRUE(mgr.setCurrentHead(Slot(3), true, false));
    EXPECT_EQ(cObjects::currentHead, 3u);
    // Slot 3 is current now, but this setup does not support its type, so slot 1 stays on record
    // as the one to go back to.
    EXPECT_EQ(mgr.getLastValidPTypeHead(), 1u);
    cObjects::currentApp = 0;
    // Called after leaving the head screen, where slot 3 would be refused. It puts back a head
    // that may be current on other screens.
    EXPECT_TRUE(mgr.RestoreLastValidPTypeHead());
    EXPECT_EQ(cObjects::currentHead, 1u);
}

TEST_F(HeadMgr, ReselectingWithoutForceDoesNothing)
{
    ThreeHeads();
    H& mgr = StartHeads();
    // A marker that a real selection would overwrite with headA1.hdf. If it survives, nothing was
    // stored.
    store.Store(ePowerOn::CURRENT_HEAD, std::string("elsewhere"));
    const int64_t before = clock.Peek();
    EXPECT_TRUE(mgr.setCurrentHead(Slot(1), false, false));
    EXPECT_EQ(clock.Peek(), before);
    EXPECT_EQ(StoredText(ePowerOn::CURRENT_HEAD), "elsewhere");
    // With force the whole preparation runs again, 2.5 s of update cycles included.
    EXPECT_TRUE(mgr.setCurrentHead(Slot(1), true, false));
    // The simulated clock shows the settling time. The unforced call above left it untouched, so
    // no update cycle ran there.
    EXPECT_GE(clock.Peek() - before, H::SELECT_SETTLE_US);
    EXPECT_EQ(StoredText(ePowerOn::CURRENT_HEAD), "headA1.hdf");
}

TEST_F(HeadMgr, OnlyANewSerialNumberPromptsForALoadCellRestart)
{
    files.records = {MakeHead("A1"), MakeHead("B2"), MakeHead("A1X")};
    H& mgr = StartHeads();
    // The start itself selects A1, the first serial number seen, so a prompt is already waiting.
    // It has to be taken here, or it would be mistaken for one from the selections below.
    EXPECT_TRUE(mgr.getPromptForLoadCellReinit());
    EXPECT_FALSE(mgr.getPromptForLoadCellReinit()); // one-shot
    // The start has already counted, so the checks compare with this value and not with zero.
    const int required = board.calRequired;
    // Force repeats the whole preparation, but the serial number is the same, so neither the
    // prompt nor the counter may move.
    EXPECT_TRUE(mgr.setCurrentHead(Slot(1), true, false));
    EXPECT_FALSE(mgr.getPromptForLoadCellReinit());
    EXPECT_EQ(board.calRequired, required);
    EXPECT_TRUE(mgr.setCurrentHead(Slot(2), false, false));
    EXPECT_TRUE(mgr.getPromptForLoadCellReinit());
    EXPECT_EQ(board.calRequired, required + 1);
    EXPECT_FALSE(board.firstCalibration);
}

TEST_F(HeadMgr, SelectionPreparesTheBoardAndRestoresTheDisplaySettings)
{
    ThreeHeads();
    // Index 1 is B2, which becomes slot 2. Slot 1 stays as it is, so the board has to be set up
    // anew when slot 2 is chosen.
    files.records[1].setMotorType(Ui::MOTOR_BRUSHED);
    store.Store(ePowerOn::STABLE_LIMIT, 0.02);
    store.Store(ePowerOn::STABLE_DELAY, 5.0);
    // No named set: the start re-applies the stored window and delay instead of a set's.
    store.Store(ePowerOn::DEFAULT_LIMITS, 3u);
    store.Store(ePowerOn::DISPLAYED_RESOLUTION, 6u);
    // Stored misfits fall back to the defaults.
    store.Store(ePowerOn::FILTER_TYPE, 3u);
    store.Store(ePowerOn::FILTER_LEVEL, 4u);
    H& mgr = StartHeads();
    ASSERT_TRUE(mgr.setCurrentHead(Slot(2), false, false));
    EXPECT_EQ(board.motorType, Ui::MOTOR_BRUSHED);
    // 70 and 65 go with the brushed motor; a brushless one gets 325 and 95 by default. Brushless
    // values left on the board would belong to the wrong motor.
    EXPECT_EQ(board.motorLimit, 70u);
    EXPECT_EQ(board.motorSpeed, 65u);
    EXPECT_EQ(board.pressureType, GAUGE);
    cHead& head = mgr.getCurrentHead();
    EXPECT_NEAR(head.getPressureStableLimit().get_double_wo_offset(PFS, DIFFERENTIAL), 0.02, 1e-12);
    EXPECT_DOUBLE_EQ(head.getPressureStableDelay(), 5.0);
    EXPECT_EQ(head.getResolution(), 6u);
    EXPECT_EQ(head.getFilterType(), FILTER_EXPONENTIAL);
    EXPECT_EQ(head.getFilterLevel(), FILTER_NORMAL);
    // The replacements are also written back, 0 for 3 and 2 for 4, so the misfits are gone from
    // the store at the next start.
    EXPECT_EQ(StoredText(ePowerOn::FILTER_TYPE), "0");
    EXPECT_EQ(StoredText(ePowerOn::FILTER_LEVEL), "2");
}

TEST_F(HeadMgr, UnitsOfOneSlotReachEveryHeadSlotButTheEditSlot)
{
    ThreeHeads();
    H& mgr = StartHeads();
    EXPECT_TRUE(mgr.SetUnits(Slot(3), PSI));
    // Runs from slot 0 through the last head slot, so empty slots take the unit as well.
    for (unsigned slot = 0; slot <= H::LAST_HEAD; ++slot)
        EXPECT_EQ(mgr.getHead(Slot(slot)).getUnits(), PSI) << slot;
    EXPECT_EQ(mgr.getHead(H::EDIT_HEAD).getUnits(), BAR);
    // The link works in one direction: a unit set in the edit slot reaches the head slots, as slot
    // 5 shows, but one set in a head slot leaves the edit slot alone.
    EXPECT_TRUE(mgr.SetUnits(H::EDIT_HEAD, KPA));
    EXPECT_EQ(mgr.getHead(H::EDIT_HEAD).getUnits(), KPA);
    EXPECT_EQ(mgr.getHead(Slot(5)).getUnits(), KPA);
    EXPECT_FALSE(mgr.SetUnits(Slot(3), INVALID));
    // INVALID changes nothing, so the slots still have KPA from the call on the edit slot.
    EXPECT_EQ(mgr.getHead(Slot(3)).getUnits(), KPA);
    EXPECT_TRUE(mgr.SetSecondaryUnits(Slot(3), Ui::AUX_FIELD_2, MBAR));
    EXPECT_EQ(mgr.getHead(Slot(9)).getSecondaryUnits(Ui::AUX_FIELD_2), MBAR);
    // Secondary units follow the same rule: shared among the head slots, kept out of the edit
    // slot.
    EXPECT_NE(mgr.getHead(H::EDIT_HEAD).getSecondaryUnits(Ui::AUX_FIELD_2), MBAR);
}

TEST_F(HeadMgr, AllowedPressureTypes)
{
    // The rows build on each other. Absolute needs an absolute base or a barometer, so a gauge
    // head with neither is refused and one with a barometer is allowed. Bidirectional needs an
    // absolute-native head and both of them.
    struct sCase
    {
        Ui::eModelType model; // 4 gauge-native, 5 absolute-native
        bool absoluteBase;
        bool baro;
        int app;
        PType type;
        bool allowed;
    };
    const sCase cases[] = {
        {Ui::MODEL_KLT2600G, false, false, 0, GAUGE, true},
        {Ui::MODEL_KLT2600G, false, false, 0, ABSOLUTE, false},
        {Ui::MODEL_KLT2600G, false, true, 0, ABSOLUTE, true},
        {Ui::MODEL_KLT2600G, true, true, 0, BI_DIRECTIONAL, false},
        {Ui::MODEL_KLT2600A, true, false, 0, BI_DIRECTIONAL, false},
        {Ui::MODEL_KLT2600A, true, true, 0, BI_DIRECTIONAL, true},
        {Ui::MODEL_KLT2600A, true, false, 0, ABSOLUTE, true},
        // The calibration screen: the barometer does not count; the appropriate type, or gauge
        // and absolute for an absolute-native head on an absolute base.
        {Ui::MODEL_KLT2600G, false, true, 10, ABSOLUTE, false},
        {Ui::MODEL_KLT2600A, true, false, 10, ABSOLUTE, true},
        {Ui::MODEL_KLT2600A, true, true, 10, BI_DIRECTIONAL, false},
        {Ui::MODEL_KLT2600G, false, false, 10, GAUGE, true},
        {Ui::MODEL_KLT2600G, false, false, 0, DIFFERENTIAL, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "model " << c.model << " base " << c.absoluteBase << " baro " << c.baro
                                          << " app " << c.app << " type " << c.type);
        files.records = {MakeHead("A1", c.model)};
        board.absoluteBase = c.absoluteBase;
        // With hardware 0 an absolute-native head without an absolute base could not become
        // current, and the ASSERT below would fail for some rows.
        board.hardwareVersion = 1;
        sensors.baroPresent = c.baro;
        // The start runs on screen 0 for every row. The row's own screen is set afterwards, so it
        // affects only the type request and not the choice of the head.
        cObjects::currentApp = 0;
        H& mgr = StartHeads();
        ASSERT_EQ(cObjects::currentHead, 1u);
        mgr.SetBaroPresent(c.baro);
        cObjects::currentApp = c.app;
        EXPECT_EQ(mgr.SetCurrentPressureType(c.type), c.allowed);
        if (c.allowed)
        {
            EXPECT_EQ(mgr.GetCurrentPressureType(), c.type);
        }
    }
}

TEST_F(HeadMgr, AppropriateTypeNeedsAUsableVacuum)
{
    files.records = {MakeHead("A1", Ui::MODEL_KLT2600A)};
    board.absoluteBase = true;
    board.hardwareVersion = 1;
    H& mgr = StartHeads();
    const struct
    {
        double mtorr;
        PType type;
    } cases[] = {{999.0, ABSOLUTE}, {1000.0, GAUGE}, {5000.0, GAUGE}, {std::nan(""), GAUGE}};
    // The limit is strict: 999 mTorr still gives absolute, exactly 1000 does not. NaN gives gauge
    // too, so a sensor without a reading counts as no vacuum.
    for (const auto& c : cases)
    {
        board.vacuum = Pressure(c.mtorr, MTORR, ABSOLUTE);
        EXPECT_EQ(mgr.GetAppropriatePressureType(), c.type) << c.mtorr;
    }
    // Even at 1 mTorr a good vacuum is not enough without an absolute base.
    mgr.SetAbsoluteBase(false);
    board.vacuum = Pressure(1.0, MTORR, ABSOLUTE);
    EXPECT_EQ(mgr.GetAppropriatePressureType(), GAUGE);
}

// The board routes its lubrication by the current head's native and current types, which it
// reaches through the link the manager installs.
TEST_F(HeadMgr, TheBoardSeesTheCurrentHeadsPressureTypes)
{
    ThreeHeads();
    board.absoluteBase = true;
    board.hardwareVersion = 1;
    // 10 mTorr is far below the 1000 at which the vacuum stops being usable, so absolute is
    // available to slot 3.
    board.vacuum = Pressure(10.0, MTORR, ABSOLUTE);
    H& mgr = StartHeads();
    cBoardHeadLink* link = cBoardHeadLink::Get();
    ASSERT_EQ(link, &mgr);
    ASSERT_EQ(cObjects::currentHead, 1u);
    EXPECT_EQ(link->GetNativePressureType(), GAUGE);

    cObjects::currentApp = 4;
    ASSERT_TRUE(mgr.setCurrentHead(Slot(3), true, false));
    EXPECT_EQ(link->GetNativePressureType(), ABSOLUTE);
    // Changes the current type only. The native type belongs to the head model, which is why the
    // link offers the two separately.
    ASSERT_TRUE(mgr.SetCurrentPressureType(GAUGE));
    EXPECT_EQ(link->GetCurrentPressureType(), GAUGE);
    ASSERT_TRUE(mgr.SetCurrentPressureType(ABSOLUTE));
    EXPECT_EQ(link->GetCurrentPressureType(), ABSOLUTE);
}

TEST_F(HeadMgr, PercentOfFullScaleOffsetOnlyForAnAbsoluteReadingWithoutAnAbsoluteBase)
{
    files.records = {MakeHead("A1", Ui::MODEL_KLT2600A)};
    sensors.baroPresent = true;
    board.hardwareVersion = 1;
    H& mgr = StartHeads();
    mgr.SetBaroPresent(true);
    ASSERT_TRUE(mgr.SetCurrentPressureType(ABSOLUTE));
    // 10 bar span; 1 atm offset: the absolute reading 1.01325 bar is 0 %FS.
    EXPECT_NEAR(Pressure(1.01325, BAR, DIFFERENTIAL).get_double(PFS, DIFFERENTIAL), 10.1325, 1e-9);
    // 1.01325 / 10 * 100 = 10.1325 percent, less an offset of 10.1325 for one atmosphere, gives 0.
    // The differential reading above has no offset taken off and keeps its 10.1325.
    EXPECT_NEAR(Pressure(1.01325, BAR, ABSOLUTE).get_double(PFS, ABSOLUTE), 0.0, 1e-9);
    // The offset follows the current head's type, so the same absolute value reads 10.1325 again.
    // Pressure objects know nothing of the head, so this setting is shared by all conversions.
    ASSERT_TRUE(mgr.SetCurrentPressureType(GAUGE));
    EXPECT_NEAR(Pressure(1.01325, BAR, ABSOLUTE).get_double(PFS, ABSOLUTE), 10.1325, 1e-9);
}

TEST_F(HeadMgr, TheTypeIsStoredOnlyForTheCurrentSlot)
{
    files.records = {MakeHead("A1"), MakeHead("B2")};
    sensors.baroPresent = true;
    // The flag is set on the records before the start so that absolute is allowed for both slots.
    for (cHead& h : files.records)
        h.setBaroPresent(true);
    H& mgr = StartHeads();
    ASSERT_TRUE(mgr.SetCurrentPressureType(GAUGE));
    // The change to slot 2 is accepted, yet the key keeps the 0 written for slot 1. It describes
    // the current head, and the next start would otherwise give it the wrong type.
    EXPECT_TRUE(mgr.SetCurrentPressureType(Slot(2), ABSOLUTE));
    EXPECT_EQ(mgr.GetCurrentPressureType(Slot(2)), ABSOLUTE);
    EXPECT_EQ(StoredText(ePowerOn::MEASURE_TYPE), "0");
    EXPECT_TRUE(mgr.SetCurrentPressureType(ABSOLUTE));
    EXPECT_EQ(StoredText(ePowerOn::MEASURE_TYPE), "1");
}

TEST_F(HeadMgr, ZeroAndSpanPermissionByMotorOptionAndLoad)
{
    files.records = {MakeHead("A1")};
    H& mgr = StartHeads();
    // The permission builds on the head's last validity check, so that has to run first. It runs
    // again further down after the load cell's state has changed.
    mgr.getCurrentHead().checkReadingValidity();
    struct sCase
    {
        Ui::eMotorState motor;
        bool optionOn;
        double grams;
        int zero;
        int span;
    };
    // The rows give zero and span codes. Light load: 6 and 4 with the motor off, 0 with it on.
    // Load over a gram: 5 and 3 with the motor off, 7 and 5 with it on. The option lifts the motor
    // condition, so 1.5 g with the motor off then gives 7 and 5. The row with -1.5 g shows that
    // the sign does not matter.
    const sCase cases[] = {
        {Ui::MOTOR_OFF, false, 0.5, 6, 4}, {Ui::MOTOR_OFF, false, 1.5, 5, 3}, {Ui::MOTOR_OFF, false, -1.5, 5, 3},
        {Ui::MOTOR_OFF, true, 1.5, 7, 5},  {Ui::MOTOR_ON, false, 1.5, 7, 5},  {Ui::MOTOR_ON, false, 0.5, 0, 0},
        {Ui::MOTOR_SPIN_UP, true, 0.0, 0, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "motor " << c.motor << " option " << c.optionOn << " g " << c.grams);
        board.motor = c.motor;
        // The options are one static table and not part of the manager, so each row has to set its
        // value explicitly.
        cOption::bOptions[eOption::DISABLE_MOTOR_RUNNING_FOR_CAL] = c.optionOn;
        cell.SetMassKg(c.grams / 1000.0);
        EXPECT_EQ(mgr.isOkToZero(), c.zero);
        EXPECT_EQ(mgr.isOkToSpan(), c.span);
    }
    // The head's own refusal stands whatever the load.
    cell.SetStable(cLoadCell::STABILITY_DYNAMIC);
    mgr.getCurrentHead().checkReadingValidity();
    EXPECT_EQ(mgr.isOkToZero(), Ui::ZERO_LOAD_CELL_UNSTABLE);
    EXPECT_EQ(mgr.isOkToSpan(), Ui::SPAN_LOAD_CELL_UNSTABLE);
}

TEST_F(HeadMgr, ResidualPressureOkOnlyStrictlyBetweenTwoAndTwentyPascal)
{
    files.records = {MakeHead("A1", Ui::MODEL_KLT2600A)};
    board.absoluteBase = true;
    board.hardwareVersion = 1;
    // 5 Pa is about 37.5 mTorr, well below 1000, so the start chooses absolute. The residual
    // pressure matters only for that type.
    board.vacuum = Pressure(5.0, PA, ABSOLUTE);
    H& mgr = StartHeads();
    ASSERT_EQ(mgr.GetCurrentPressureType(), ABSOLUTE);
    for (const auto& c : {std::make_pair(2.0, false), std::make_pair(2.1, true), std::make_pair(19.9, true),
                          std::make_pair(20.0, false),
                          // A silent vacuum sensor: unknown.
                          std::make_pair(std::numeric_limits<double>::quiet_NaN(), false)})
    {
        // Both ends are excluded: 2.0 and 20.0 fail while 2.1 and 19.9 pass. NaN fails as well, so
        // an unknown residual pressure is not taken for a good one.
        mgr.SetResidualPressure(Pressure(c.first, PA, ABSOLUTE));
        EXPECT_EQ(mgr.isResidualPressureOk(), c.second) << c.first;
    }
    ASSERT_TRUE(mgr.SetCurrentPressureType(GAUGE));
    // The last value set was NaN, and still the answer is true: in gauge mode the residual
    // pressure does not count.
    EXPECT_TRUE(mgr.isResidualPressureOk());
}

TEST_F(HeadMgr, StoredRateUnitThatIsNoTimeUnitGivesSeconds)
{
    files.records = {MakeHead("A1")};
    store.Store(ePowerOn::RATE_UNITS, 4u);
    EXPECT_EQ(StartHeads().getCurrentHead().getRateUnits(), MINUTES);
    // 4 is a time unit and comes back as minutes. 9 is none, so seconds is used and written back
    // as 3.
    store.Store(ePowerOn::RATE_UNITS, 9u);
    EXPECT_EQ(StartHeads().getCurrentHead().getRateUnits(), SECONDS);
    EXPECT_EQ(StoredText(ePowerOn::RATE_UNITS), "3");
    EXPECT_FALSE(heads->SetRateUnits(TIME_INVALID));
}

TEST_F(HeadMgr, DefaultsFromTheKeyTableFallBackWhenTheyDoNotFit)
{
    // One number is tried as all three settings. 5 fits as a resolution but not as a filter type
    // or level, 2 fits as type and level but not as a resolution, 3 only as a level. The last row
    // has found set to false, so its 6 is ignored although it would do as a resolution.
    const struct
    {
        bool found;
        unsigned value;
        unsigned resolution;
        eFilterType type;
        eFilterLevel level;
    } cases[] = {
        {true, 5, 5, FILTER_EXPONENTIAL, FILTER_NORMAL}, {true, 2, 7, FILTER_BOXCAR, FILTER_NORMAL},
        {true, 4, 7, FILTER_EXPONENTIAL, FILTER_NORMAL}, {true, 9, 7, FILTER_EXPONENTIAL, FILTER_NORMAL},
        {true, 3, 7, FILTER_EXPONENTIAL, FILTER_HIGH},   {false, 6, 7, FILTER_EXPONENTIAL, FILTER_NORMAL},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(H::DefaultResolution(c.found, c.value), c.resolution);
        EXPECT_EQ(H::DefaultFilterType(c.found, c.value), c.type);
        EXPECT_EQ(H::DefaultFilterLevel(c.found, c.value), c.level);
    }
}

TEST_F(HeadMgr, FirstHeadWithDefaultsGetsTheKeyTableSettings)
{
    files.records = {MakeHead("A1")};
    store.Store(ePowerOn::DISPLAYED_RESOLUTION, 5u);
    store.Store(ePowerOn::FILTER_TYPE, 2u);
    H& mgr = StartHeads();
    EXPECT_EQ(mgr.getCurrentHead().getResolution(), 5u);
    // The third argument asks for defaults: the stored 5 that the start had honoured gives way to
    // 7, and the filter type in the store is replaced too.
    EXPECT_TRUE(mgr.setCurrentHead(Slot(1), true, true));
    EXPECT_EQ(mgr.getCurrentHead().getResolution(), 7u);
    EXPECT_EQ(mgr.getCurrentHead().getFilterType(), FILTER_EXPONENTIAL);
    EXPECT_EQ(StoredText(ePowerOn::FILTER_TYPE), "0");
}

TEST_F(HeadMgr, StabilityWindowAndDelayAreStoredWhenTheHeadTakesThem)
{
    files.records = {MakeHead("A1")};
    H& mgr = StartHeads();
    EXPECT_TRUE(mgr.setPressureStableLimit(Pressure(0.05, PFS, DIFFERENTIAL)));
    double stored = 0.0;
    PowerOnParseDouble(StoredText(ePowerOn::STABLE_LIMIT), &stored);
    EXPECT_NEAR(stored, 0.05, 1e-12);
    // 0.5 is refused by the head, so the key must keep the 0.05 accepted before. Storing first
    // would leave a limit that no head has taken.
    EXPECT_FALSE(mgr.setPressureStableLimit(Pressure(0.5, PFS, DIFFERENTIAL)));
    PowerOnParseDouble(StoredText(ePowerOn::STABLE_LIMIT), &stored);
    EXPECT_NEAR(stored, 0.05, 1e-12);
    EXPECT_FALSE(mgr.setPressureStableDelay(121.0));
    EXPECT_TRUE(mgr.setPressureStableDelay(7.0));
    // The first change took the manager from the precision set to none. Custom keys are written
    // only while the custom set is active.
    EXPECT_EQ(StoredText(ePowerOn::CUSTOM_STABLE_DELAY), "<never stored>");
    PowerOnParseDouble(StoredText(ePowerOn::STABLE_DELAY), &stored);
    EXPECT_DOUBLE_EQ(stored, 7.0);
}

TEST_F(HeadMgr, UpdateComputesOnlyWithALoadCellThatIsNotBusy)
{
    files.records = {MakeHead("A1")};
    H& mgr = StartHeads();
    cell.SetMassKg(2.0);
    clock.Advance(3000000); // past the head's start delay
    mgr.Update();
    // Serves as the reference below: a cycle that does not compute must leave exactly this value
    // on display.
    const double withCell = mgr.GetPressureDisplayed(BAR);
    EXPECT_GT(withCell, 0.1);

    // Twice the mass would give a clearly different pressure, so an unchanged display proves that
    // the cycle skipped the computation.
    cell.SetMassKg(4.0);
    cell.SetLoadCellState(cLoadCell::LOADCELL_ZERO);
    // Update answers 1 even when it computes nothing, so its answer does not say whether the
    // reading is fresh.
    EXPECT_EQ(mgr.Update(), 1);
    EXPECT_DOUBLE_EQ(mgr.GetPressureDisplayed(BAR), withCell);

    cObjects::loadCell = nullptr;
    EXPECT_EQ(mgr.Update(), 1);
    EXPECT_DOUBLE_EQ(mgr.GetPressureDisplayed(BAR), withCell);
    mgr.RebootLoadCell(); // nothing to restart
}

TEST_F(HeadMgr, RebootLoadCellSwitchesItOffForASecond)
{
    files.records = {MakeHead("A1")};
    H& mgr = StartHeads();
    cell.SetLoadCellState(cLoadCell::LOADCELL_SPAN);
    int64_t before = clock.Peek();
    mgr.RebootLoadCell();
    EXPECT_EQ(clock.Peek(), before); // refused while busy
    EXPECT_EQ(cell.getState(), cLoadCell::LOADCELL_SPAN);
    // Ends the busy state left by the span, so that the restart is no longer refused.
    cell.Reading();
    before = clock.Peek();
    mgr.RebootLoadCell();
    // The call itself waits while the cell is off, so a caller is held up for that long. The clock
    // of the test measures it.
    EXPECT_GE(clock.Peek() - before, H::LOAD_CELL_OFF_US);
    EXPECT_EQ(cell.getState(), cLoadCell::LOADCELL_INITIALIZE);
}

TEST_F(HeadMgr, SlotsAndTheNextFreeOne)
{
    std::vector<cHead> all;
    // Fills every slot up to LAST_HEAD, so that no free one is left to be found.
    for (unsigned i = 1; i <= H::LAST_HEAD; ++i)
        all.push_back(MakeHead("S" + std::to_string(i)));
    files.records = all;
    H& mgr = StartHeads();
    EXPECT_EQ(mgr.GetNumberHeadFiles(), 27u);
    // The first half of the pair decides. With no slot free it is false, and the slot 1 beside it
    // is occupied and must not be used.
    EXPECT_EQ(mgr.findNextAvailableHeadEnum(false), std::make_pair(false, Slot(1)));
    // With true the smart head's own slot is given, which is available even when the others are
    // full.
    EXPECT_EQ(mgr.findNextAvailableHeadEnum(true), std::make_pair(true, H::SMART_HEAD));
    EXPECT_FALSE(mgr.isFound(H::NO_HEAD));
    // Compares addresses: a number beyond the slots gives the same object as NO_HEAD, so getHead
    // returns a usable reference for any number.
    EXPECT_EQ(&mgr.getHead(H::NO_HEAD), &mgr.getHead(static_cast<H::eHead>(40)));
    EXPECT_FALSE(mgr.isValidHead(Slot(1), DIFFERENTIAL));
    // The type is only checked for being one a head can have in general. S1 is a gauge head, for
    // which SetCurrentPressureType would refuse bidirectional.
    EXPECT_TRUE(mgr.isValidHead(Slot(1), BI_DIRECTIONAL));
    EXPECT_TRUE(mgr.isValidHeadSelected());
}

TEST(HeadMgrFileNames, NamesAndSerialNumbers)
{
    // Drops the slash and the blank but keeps the hyphen and the dot. The result need not be a
    // name the reload accepts: a hyphen is refused below.
    EXPECT_EQ(H::getFilenameFromSN("AB-12.x/y z"), "headAB-12.xyz.hdf");
    const struct
    {
        const char* name;
        bool valid;
    } names[] = {{"headAB12.hdf", true},   {"headab12.hdf", false}, {"headAB12CD34E.hdf", false},
                 {"headAB-1.hdf", false},  {"head.hdf", false},     {"xheadA.hdf", false},
                 {"headA.hdf.bak", false}, {"head12345678.hdf", true}};
    // Accepted are one to eight capital letters or digits between head and .hdf, with nothing
    // before or after. The last row has exactly eight.
    for (const auto& n : names)
        EXPECT_EQ(H::isValidHeadDataFileName(n.name), n.valid) << n.name;
    // What follows the line break is ignored, so a serial number read together with its line end
    // still passes.
    EXPECT_TRUE(H::isValidSerialNumberString("AB12\r\nrest"));
    EXPECT_FALSE(H::isValidSerialNumberString(""));
    EXPECT_FALSE(H::isValidSerialNumberString("ab12"));
}

TEST_F(HeadMgr, SlotOfAFileName)
{
    ThreeHeads();
    H& mgr = StartHeads();
    // Blanks and line ends around the name are dropped and case is ignored, unlike in the check of
    // file names above. The slot found is that of B2.
    EXPECT_EQ(mgr.getHeadEnumFromFilename(" headb2.HDF\r\n"), 2u);
    EXPECT_EQ(mgr.getHeadEnumFromFilename("headQ.hdf"), H::NO_HEAD);
}
} // namespace
