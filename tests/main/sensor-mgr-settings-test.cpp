// The sensor manager's filters, resolution, user and QX units, and its stored settings across a
// restart, the factory defaults and the start-up sequence.
#include "tests/main/sensor-mgr-fixture.h"

#include "instrument/main/parser.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/support/bare-load-cell.h"

using Ui::DEVICE_AMB_PRESS;
using Ui::DEVICE_AMB_TEMP;
using Ui::DEVICE_BARO;
using Ui::DEVICE_HEAD;
using Ui::DEVICE_HEAD_TEMP;
using Ui::DEVICE_HUMIDITY;
using Ui::DEVICE_VACUUM;

// Checks filter words against the type and the level setter. Words are matched by case: BOXCAR is
// taken, boxcar is refused, and a refused word leaves the setting as it was.
TEST_F(SensorMgrTest, FilterWords)
{
    AllUp();
    struct
    {
        const char* word;
        bool accepted;
        eFilterType type;
    } const types[] = {
        {"BOXCAR", true, FILTER_BOXCAR},   {"MOVING AVERAGE", true, FILTER_BOXCAR}, {"EXPONENTIAL", true, FILTER_EXPONENTIAL},
        {"BUTTERWORTH", true, FILTER_BUTTERWORTH}, {"exp", false, FILTER_EXPONENTIAL}, {"boxcar", false, FILTER_EXPONENTIAL},
        {"", false, FILTER_EXPONENTIAL},
    };
    for (const auto& t : types)
    {
        // Each word starts from EXPONENTIAL, so a refused one must read back as EXPONENTIAL
        // whatever the row before it set.
        ASSERT_TRUE(mgr.SetFilterType(DEVICE_BARO, FILTER_EXPONENTIAL));
        EXPECT_EQ(mgr.SetFilterType(DEVICE_BARO, t.word), t.accepted) << t.word;
        EXPECT_EQ(mgr.GetFilterType(DEVICE_BARO), t.type) << t.word;
    }
    struct
    {
        const char* word;
        bool accepted;
        eFilterLevel level;
    } const levels[] = {
        {"NORMAL", true, FILTER_NORMAL}, {"OFF", true, FILTER_OFF},   {"10", true, FILTER_OFF},
        {"LOW", true, FILTER_LOW},       {"3", true, FILTER_HIGH},    {"HIGHEST", true, FILTER_HIGH},
        {"2", true, FILTER_NORMAL},      {"MEDIUM", false, FILTER_NORMAL}, {"9", false, FILTER_NORMAL},
    };
    // Nothing is reset between these rows: the refused MEDIUM and 9 expect the NORMAL left by the
    // word 2, so the order of the rows matters.
    for (const auto& l : levels)
    {
        EXPECT_EQ(mgr.SetFilterLevel(DEVICE_AMB_PRESS, l.word), l.accepted) << l.word;
        EXPECT_EQ(mgr.GetFilterLevel(DEVICE_AMB_PRESS), l.level) << l.word;
    }
    EXPECT_EQ(mgr.GetFilterString(DEVICE_AMB_PRESS), "NORMAL");
    EXPECT_EQ(Stored(ePowerOn::FILTER_LEVEL, DEVICE_AMB_PRESS), static_cast<unsigned>(FILTER_NORMAL));
    EXPECT_EQ(Stored(ePowerOn::FILTER_TYPE, DEVICE_BARO), static_cast<unsigned>(FILTER_EXPONENTIAL));
}

TEST_F(SensorMgrTest, FactoryFilterValues)
{
    AllUp();
    for (unsigned d = 1; d < Ui::DEVICE_COUNT; ++d)
        mgr.InitializeFilterLevels(static_cast<Ui::eDevice>(d));
    EXPECT_EQ(board.ambientPress.GetFilterLevelValue(FILTER_EXPONENTIAL, FILTER_HIGH), 99.0);
    EXPECT_EQ(board.ambientPress.GetFilterLevelValue(FILTER_BUTTERWORTH, FILTER_HIGH), 0.5);
    EXPECT_EQ(board.ambientPress.GetFilterLevelValue(FILTER_BOXCAR, FILTER_HIGH), 50.0);
    EXPECT_EQ(board.probe.GetFilterLevelValue(FILTER_EXPONENTIAL, FILTER_LOW), 80.0);
    EXPECT_EQ(baro.GetFilterLevelValue(FILTER_EXPONENTIAL, FILTER_NORMAL), 95.0);
    EXPECT_EQ(board.vacuum.GetFilterLevelValue(FILTER_EXPONENTIAL, FILTER_NORMAL), 90.0);
    // The factory window is a share of the sensor's span: 0.001 * (60 - (-10)) = 0.07 for the
    // probe, 0.00025 * 1.2 = 0.0003 for the barometer.
    EXPECT_DOUBLE_EQ(board.probe.GetFilterWindow(), 0.001 * 70.0);
    EXPECT_DOUBLE_EQ(baro.GetFilterWindow(), 0.00025 * 1.2);
    EXPECT_EQ(board.humidity.GetFilterLevel(), FILTER_NORMAL);
    // Nothing of it is stored: a restart brings the stored values back over it.
    cPowerOn store;
    double v = -1.0;
    EXPECT_FALSE(store.Restore(ePowerOn::FILTER_WINDOW, &v, DEVICE_HEAD_TEMP));
}

TEST_F(SensorMgrTest, ResolutionReachesEveryPressureDevice)
{
    AllUp();
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("15")));
    // The ambient sensor is asked for one digit less than the rest, but at most 6: 8 gives 7, cut
    // to 6, while 5 gives 4.
    struct
    {
        unsigned digits;
        unsigned ambient;
    } const cases[] = {{8, 6}, {7, 6}, {6, 5}, {5, 4}};
    for (const auto& c : cases)
    {
        EXPECT_TRUE(mgr.Resolution(c.digits));
        EXPECT_EQ(head.resolution, c.digits);
        EXPECT_EQ(baro.GetResolution(), c.digits);
        // The external barometer takes the digits although AllUp() leaves it down.
        EXPECT_EQ(ext.getResolution(), c.digits);
        EXPECT_EQ(board.ambientPress.askedResolution, c.ambient);
        EXPECT_EQ(Stored(ePowerOn::DISPLAYED_RESOLUTION), c.digits);
        for (unsigned f = 0; f < 3; ++f)
        {
            // Asking clears the flag, and each auxiliary field has its own: the first call after a
            // change answers true, the next false.
            EXPECT_TRUE(mgr.getResolutionChanged(static_cast<Ui::eAuxiliaryField>(f)));
            EXPECT_FALSE(mgr.getResolutionChanged(static_cast<Ui::eAuxiliaryField>(f)));
        }
    }
    // Refused: nothing stored, no flag, but the decimals follow the sensor's own resolution.
    baro.SetResolutionDirect(8);
    // 9 and 4 lie just outside the accepted 5 to 8. The store then still holds the 5 of the last
    // accepted row.
    EXPECT_FALSE(mgr.Resolution(9));
    EXPECT_FALSE(mgr.Resolution(4));
    EXPECT_EQ(Stored(ePowerOn::DISPLAYED_RESOLUTION), 5u);
    EXPECT_FALSE(mgr.getResolutionChanged(Ui::AUX_FIELD_1));
    // Follows the 8 written into the sensor, not the stored 5. Full scale of 1.2 bar is 1200 mbar,
    // and 8 digits less the 4 ahead of the point leave 4 decimals.
    EXPECT_EQ(mgr.GetDecimalPoint(DEVICE_BARO), 4u);
    // The probe keeps its own.
    EXPECT_EQ(board.probe.askedResolution, 0u);
}

TEST_F(SensorMgrTest, QxUnitCodes)
{
    // Code 11 stands for counts: it maps to BAR as a pressure unit but has its own name, and its
    // reading is taken from the load cell further down. Names are compared exactly, so case
    // matters.
    struct
    {
        unsigned code;
        PressureUnits unit;
        const char* name;
    } const cases[] = {
        {0, PA, "Pa"},          {1, KPA, "kPa"},    {2, MPA, "Mpa"},       {3, BAR, "bar"},   {4, MBAR, "mbar"},
        {5, PSI, "psi"},        {6, MMHG0C, "mmHg"}, {7, INHG60F, "inHg"}, {8, MH2O20C, "mH2O"}, {9, INH2O4C, "inH20"},
        {10, KGCM2, "kgcm2"},   {11, BAR, "Cnts"},  {12, USER1, "USER"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(cSensorMgr::GetPressureUnitFromQxUnit(c.code), c.unit);
        ASSERT_TRUE(mgr.setQxCurrentUnit(c.code));
        EXPECT_EQ(mgr.getQxCurrentUnit(), c.code);
        EXPECT_EQ(Stored(ePowerOn::REMOTE_QX_UNIT), c.code);
        EXPECT_EQ(mgr.GetQxUnitString(), c.name);
    }
    // One past the last code: the conversion falls back to BAR, while the setter refuses and keeps
    // 12 from the last row.
    EXPECT_EQ(cSensorMgr::GetPressureUnitFromQxUnit(13), BAR);
    EXPECT_FALSE(mgr.setQxCurrentUnit(13));
    EXPECT_EQ(mgr.getQxCurrentUnit(), 12u);

    // The head reading in the QX unit, with that unit's decimals and the waiting source's radix.
    ASSERT_TRUE(mgr.setQxCurrentUnit(5));
    cParser::qxDelayedSource = SOURCE_RS232;
    EXPECT_EQ(mgr.GetQxDecpt(), 3u);
    EXPECT_NEAR(mgr.GetQxHeadReadingInQxUnits(), 2.5 * 14.503773773020923, 1e-9);
    // The radix is static. With RS232 as the waiting source the text keeps its point in spite of
    // the comma, and the local source gets the comma: 36.2594 psi at 3 decimals reads 36.259 or
    // 36,259.
    cStringCvt::SetRadix(",");
    EXPECT_EQ(mgr.GetQxHeadReadingStringInQxUnits(), "36.259");
    cParser::qxDelayedSource = SOURCE_LOCAL;
    EXPECT_EQ(mgr.GetQxHeadReadingStringInQxUnits(), "36,259");
    cStringCvt::SetRadix(".");

    // Counts: the load cell's mass, no decimals.
    cBareLoadCell cell;
    // 1.23456 is expected back as 123456, so one count is 0.00001 of this mass.
    cell.SetLoadCellMass(1.23456);
    cObjects::loadCell = &cell;
    ASSERT_TRUE(mgr.setQxCurrentUnit(11));
    EXPECT_EQ(mgr.GetQxDecpt(), 0u);
    EXPECT_NEAR(mgr.GetQxHeadReadingInQxUnits(), cell.getMass().get_double(COUNTS), 1e-6);
    EXPECT_EQ(mgr.GetQxHeadReadingStringInQxUnits(), "123456");
    // cell is local and TearDown() does not clear this pointer, so it must be cleared before the
    // test ends.
    cObjects::loadCell = nullptr;
}

TEST_F(SensorMgrTest, UserUnits)
{
    EXPECT_TRUE(mgr.User1Scale(2.5));
    EXPECT_EQ(cSensorMgr::GetUser1Scale(), 2.5);
    cPowerOn store;
    double v = 0;
    ASSERT_TRUE(store.Restore(ePowerOn::USER_UNITS_SLOPE_1, &v));
    EXPECT_EQ(v, 2.5);
    // Too large and negative scales are both refused, and the 1.0 from SetUp() stays.
    EXPECT_FALSE(mgr.User2Scale(1e30));
    EXPECT_FALSE(mgr.User2Scale(-1.0));
    EXPECT_EQ(cSensorMgr::GetUser2Scale(), 1.0);
    EXPECT_TRUE(mgr.User2Base(KPA));
    EXPECT_EQ(Stored(ePowerOn::USER_UNITS_BASE_2), static_cast<unsigned>(KPA));
    EXPECT_FALSE(mgr.User1Base(PFS));
    EXPECT_TRUE(mgr.User1Name(Text("FURLONG")));
    EXPECT_EQ(mgr.GetUser1Name().GetString(), "");
}

TEST_F(SensorMgrTest, SettingsSurviveARestart)
{
    AllUp();
    // The texts are unit numbers. The checks after the restart show what they select: 15 mbar, 2
    // °F, 10 mTorr, 1 psi for the head and 23 kPa for the third auxiliary field.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("15")));
    ASSERT_TRUE(mgr.Units(DEVICE_AMB_TEMP, Text("2")));
    ASSERT_TRUE(mgr.Units(DEVICE_VACUUM, Text("10")));
    ASSERT_TRUE(mgr.Units(Ui::UNITS_TARGET_HEAD, Text("1")));
    ASSERT_TRUE(mgr.Units(Ui::UNITS_TARGET_AUX3, Text("23")));
    ASSERT_TRUE(mgr.Resolution(6));
    ASSERT_TRUE(mgr.SetFilterType(DEVICE_BARO, FILTER_BOXCAR));
    ASSERT_TRUE(mgr.SetFilterLevel(DEVICE_BARO, FILTER_HIGH));
    ASSERT_TRUE(mgr.SetFilterLength(DEVICE_BARO, 33));
    ASSERT_TRUE(mgr.SetFilterPercent(DEVICE_AMB_PRESS, 42.0));
    ASSERT_TRUE(mgr.SetFilterWindow(DEVICE_AMB_PRESS, 0.003));
    ASSERT_TRUE(mgr.setQxCurrentUnit(6));
    // Refused values store nothing.
    EXPECT_FALSE(mgr.SetFilterLength(DEVICE_BARO, 5000));
    EXPECT_FALSE(mgr.SetFilterWindow(DEVICE_AMB_PRESS, 5.0));

    // The instrument comes up again: everything back at its defaults, then restored.
    cPowerOn::CloseDatabase();
    // New board, head and barometer objects carry none of the settings made above, so a right
    // value in them must have come from the store.
    cTestBoard board2;
    board2.probe.Up(-10.0, 60.0, 20.0);
    board2.ambientPress.Up(0.5, 1.2, 1.0);
    board2.ambientTemp.Up(0.0, 50.0, 21.0);
    board2.humidity.Up(0.0, 100.0, 40.0);
    board2.vacuum.Up(0.0, 0.001, 0.00001);
    cSensorMgrBoard::Install(&board2);
    cRecordingHead head2;
    cHeadMgrLink::Install(&head2);
    cFake<cBarometer> baro2{COMM_NONE};
    baro2.Up(0.0, 1.2, 1.0);
    cObjects::barometer = &baro2;
    // The QX unit is static and would still be 6 without the store, so it is zeroed to make the
    // restore show.
    cSensorMgr::qxCurrentUnit() = 0;
    cSensorMgr restarted;
    restarted.ConstructData();

    EXPECT_EQ(baro2.getUnits(), MBAR);
    EXPECT_EQ(board2.getPressUnits(), MBAR);
    EXPECT_EQ(board2.probe.getUnits(), DEG_F);
    EXPECT_EQ(board2.vacuum.getUnits(), MTORR);
    EXPECT_EQ(head2.units, PSI);
    EXPECT_EQ(head2.secondary[2], KPA);
    EXPECT_EQ(head2.resolution, 6u);
    EXPECT_EQ(baro2.GetFilterType(), FILTER_BOXCAR);
    EXPECT_EQ(baro2.GetFilterLevel(), FILTER_HIGH);
    // The level, restored last, brings its own length and percent with it.
    EXPECT_EQ(baro2.GetFilterLength(), 50);
    EXPECT_EQ(board2.ambientPress.GetFilterPercent(), 95.0);
    // The window is not part of a level, so the stored 0.003 survives where the stored 42 percent
    // does not.
    EXPECT_EQ(board2.ambientPress.GetFilterWindow(), 0.003);
    EXPECT_EQ(restarted.getQxCurrentUnit(), 6u);
    // What was never stored keeps the factory value.
    EXPECT_DOUBLE_EQ(board2.probe.GetFilterWindow(), 0.001 * 70.0);
    // baro2 ends with this test, so the pointer returns to the fixture's barometer.
    cObjects::barometer = &baro;
}

TEST_F(SensorMgrTest, StartUpHandsOnLimitsAndTheFirstBarometricPressure)
{
    AllUp();
    // Board and EMM report not ready, so start-up has to try each of them once. The fakes count
    // the attempt and stay down.
    board.boardUp = false;
    board.emmUp = false;
    baro.Down();
    cPowerOn store;
    // Limits must be in the store before ConstructData() reads them. Two are set; the ambient
    // temperature and humidity limits expected below, 2 and 20, come without a value stored here.
    store.Store(ePowerOn::HEAD_TEMPERATURE_LIMIT, 3.0);
    store.Store(ePowerOn::AMBIENT_PRESS_LIMIT, 0.05);
    mgr.ConstructData();
    EXPECT_EQ(board.initializeCalls, 1);
    EXPECT_EQ(board.emmCalls, 1);
    EXPECT_DOUBLE_EQ(board.getHeadTemperatureStableLimit().get_double(DEG_C), 3.0);
    EXPECT_DOUBLE_EQ(board.getAmbientPressStableLimit().get_double(BAR), 0.05);
    EXPECT_DOUBLE_EQ(board.getAmbientTempStableLimit().get_double(DEG_C), 2.0);
    EXPECT_DOUBLE_EQ(board.getRelativeHumidityStableLimit(), 20.0);
    // The key's default "2.0" bar is no vacuum limit: the sensor keeps its own.
    EXPECT_DOUBLE_EQ(board.vacuum.getVacuumStableLimit().get_double(BAR), 1e-5);
    // No barometer: the standard atmosphere goes to the head.
    ASSERT_FALSE(head.baro.empty());
    EXPECT_DOUBLE_EQ(head.baro.back().get_double(BAR), 1.01325);
    EXPECT_FALSE(head.baroPresent);
    EXPECT_DOUBLE_EQ(mgr.GetBaroPressure().get_double(BAR), 1.01325);
    // The calibration points start at the range ends.
    EXPECT_NEAR(mgr.GetLowPointReference(DEVICE_HEAD_TEMP).GetDouble(0), -10.0, 1e-9);
    EXPECT_NEAR(mgr.GetHighPointReading(DEVICE_HEAD_TEMP).GetDouble(0), 60.0, 1e-9);
    EXPECT_EQ(mgr.GetCalDirectionType(), Ui::CAL_DIRECTION_REFERENCE);

    // With the metric option the first barometric pressure is 1 bar.
    cOption::bOptions[eOption::METRIC] = true;
    // A second manager runs the whole start-up again, now with the option set; head is the same,
    // so its newest entry is the one to check.
    cSensorMgr metric;
    metric.ConstructData();
    EXPECT_DOUBLE_EQ(head.baro.back().get_double(BAR), 1.0);
}

TEST_F(SensorMgrTest, RestoredUnitsAreClampedIntoTheirTables)
{
    AllUp();
    cPowerOn store;
    // Numbers outside a table, 0 for the head included, become BAR for pressure and vacuum and
    // DEG_C for temperature; 1 and 2 are kept as PSI and DEG_F. The restore answers true even when
    // it clamps.
    struct
    {
        ePowerOn key;
        Ui::eDevice device;
        unsigned stored;
        unsigned applied;
    } const cases[] = {
        {ePowerOn::UNITS, DEVICE_HEAD, 0, BAR},
        {ePowerOn::UNITS, DEVICE_HEAD, 44, BAR},
        {ePowerOn::UNITS, DEVICE_HEAD, 1, PSI},
        {ePowerOn::TEMPERATURE_UNITS, DEVICE_HEAD_TEMP, 5, DEG_C},
        {ePowerOn::TEMPERATURE_UNITS, DEVICE_AMB_TEMP, 2, DEG_F},
        {ePowerOn::VACUUM_UNITS, DEVICE_VACUUM, 99, BAR},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(store.Store(c.key, c.stored));
        EXPECT_TRUE(mgr.RestoreUnits(c.key, c.device)) << c.stored;
        EXPECT_EQ(mgr.GetUnits(c.device).GetUnsigned(0), c.applied) << c.stored;
    }
    // One temperature unit: the probe follows the ambient temperature.
    EXPECT_EQ(board.probe.getUnits(), DEG_F);
    ASSERT_TRUE(store.Store(ePowerOn::SECONDARY_UNITS_AUX1, 0u));
    mgr.RestoreSecondaryUnits(ePowerOn::SECONDARY_UNITS_AUX1, Ui::AUX_FIELD_1);
    EXPECT_EQ(head.secondary[0], BAR);
}

TEST_F(SensorMgrTest, LoadDefault)
{
    AllUp();
    // KPA differs from the fake's starting BAR, so a KPA found after the defaults must come from
    // the calibration unit.
    head.calUnits = KPA;
    // Moves the settings off their defaults first, or LoadDefault() could do nothing and still
    // pass.
    ASSERT_TRUE(mgr.Units(DEVICE_BARO, Text("1")));
    ASSERT_TRUE(mgr.SetFilterLevel(DEVICE_BARO, FILTER_OFF));
    ASSERT_TRUE(mgr.SetFilterWindow(DEVICE_BARO, 0.1));
    ASSERT_TRUE(mgr.Resolution(5));
    ASSERT_TRUE(mgr.Units(DEVICE_AMB_TEMP, Text("2")));
    EXPECT_TRUE(mgr.LoadDefault());
    // The barometric unit follows the head's calibration unit.
    EXPECT_EQ(head.units, KPA);
    EXPECT_EQ(baro.getUnits(), KPA);
    EXPECT_EQ(board.getPressUnits(), KPA);
    EXPECT_EQ(Stored(ePowerOn::BAROMETER_UNITS), static_cast<unsigned>(KPA));
    EXPECT_EQ(board.probe.getUnits(), DEG_C);
    EXPECT_EQ(head.secondary[1], KPA);
    EXPECT_EQ(baro.GetFilterLevel(), FILTER_NORMAL);
    EXPECT_EQ(baro.GetFilterType(), FILTER_EXPONENTIAL);
    EXPECT_DOUBLE_EQ(baro.GetFilterWindow(), 0.00025 * 1.2);
    cPowerOn store;
    double window = 0;
    // Unlike InitializeFilterLevels(), LoadDefault() also stores the window: 0.0003 replaces the
    // 0.1 set above.
    ASSERT_TRUE(store.Restore(ePowerOn::FILTER_WINDOW, &window, DEVICE_BARO));
    EXPECT_DOUBLE_EQ(window, 0.00025 * 1.2);
    // The level is set on the sensor, not stored: the stored OFF stays.
    EXPECT_EQ(Stored(ePowerOn::FILTER_LEVEL, DEVICE_BARO), static_cast<unsigned>(FILTER_OFF));
    // The default is 7 digits, given to the head and stored, in place of the 5 set above.
    EXPECT_EQ(head.resolution, 7u);
    EXPECT_EQ(Stored(ePowerOn::DISPLAYED_RESOLUTION), 7u);
}
