// The head temperature probe against the simulated environmental module.
#include "instrument/modules/sensor/temperature-probe.h"
#include "tests/modules/sensor/emm-fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// Checks a temperature probe from both ends, what its calls return and hold, and which commands
// reach a simulated module. A test sets the module's memory and faults first, because the probe
// reads its data during initialize() and keeps its own copy afterwards. Actions run inside Wire(),
// whose result is compared with the expected commands in order, so an empty list means that
// nothing may be sent. The simulated module is shared across the cases of a test, so loops put its
// memory or faults back before building the next probe. Tests of limits, tolerance and display use
// a probe that is never connected.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Initialised() leaves a test with a probe whose copy matches the module's memory at that moment.
// Later changes to that memory reach the probe only through another transfer.
class TemperatureProbe : public EnvironmentalModule
{
protected:
    // A probe that found its module and read its data, reading 20 °C unfiltered.
    std::unique_ptr<cTemperatureProbe> Initialised()
    {
        auto probe = std::make_unique<cTemperatureProbe>(COMM_USB_1, '1');
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns the probe.
        EXPECT_TRUE(probe->connect());
        EXPECT_TRUE(probe->initialize());
        // With the filter on, the reading set next would be approached gradually instead of being
        // taken whole, and the results computed from it would not be exact.
        probe->SetFilterLevel(FILTER_OFF);
        // The calibrations from the reading build on this value: SetZero(21.0) must give 21 - 20 =
        // 1, SetSpan(20.5) must give 20.5 / 20 = 1.025.
        probe->setReading(Temperature(20.0, DEG_C));
        return probe;
    }
};

// Builds the expected transfer of a whole table: one header line, then 31 numbered entries, 32
// lines in all. Entry i therefore stands at index i + 1, and the caller appends the commit itself.
tWire LinearityWire(const char* size, const char* entry, const std::array<double, 31>& table)
{
    tWire wire = {std::string(size) + " 9"};
    char text[64];
    for (int i = 0; i < 31; ++i)
    {
        // Seven decimals in exponent form, as the module's other numbers are sent: entry 3 holding
        // 25.0 becomes "LCC 3 2.5000000e+01".
        std::snprintf(text, sizeof text, "%s %d %.7e", entry, i, table[i]);
        wire.push_back(text);
    }
    return wire;
}
} // namespace

// A head temperature of exactly 0 counts as no probe, while -3 is a valid one, so the test is for
// zero and not for a positive value.
TEST_F(TemperatureProbe, ConnectsWhenTheModuleReportsAHeadTemperature)
{
    struct
    {
        const char* name;
        double headTemp;
        std::function<void(sSimSensorFaults&)> fault;
        bool connects;
    } const cases[] = {
        {"21.9", 21.9, [](sSimSensorFaults&) {}, true},
        {"-3", -3.0, [](sSimSensorFaults&) {}, true},
        {"0", 0.0, [](sSimSensorFaults&) {}, false},
        {"no answer", 21.9, [](sSimSensorFaults& f) { f.unansweredQuery = "ENV?"; }, false},
        {"no readings in it", 21.9, [](sSimSensorFaults& f) { f.nonMatchingReading = true; }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        sSimEnvReadings r;
        r.headTemp = c.headTemp;
        module->SetReadings(r);
        SetSensorFault(c.fault);
        cTemperatureProbe probe(COMM_USB_1, '1');
        EXPECT_EQ(probe.connect(), c.connects);
        EXPECT_EQ(probe.isConnected(), c.connects);
        // Holds in the refused cases too: the identity is known even when the temperature answer
        // is missing or unusable.
        EXPECT_EQ(probe.getID(), "TOVRAK,EMM,1000123,V1.08");
        if (c.connects)
        {
            // Connected once, it asks nothing again.
            EXPECT_EQ(Wire([&] { EXPECT_TRUE(probe.connect()); }), tWire());
        }
    }
}

// After a failed connect() both calls must give up before the first query, so a caller gets false
// at once instead of waiting for answers.
TEST_F(TemperatureProbe, InitialiseWithoutModuleSendsNothing)
{
    SetSensorFault([](sSimSensorFaults& f) { f.unansweredQuery = "ENV?"; });
    cTemperatureProbe probe(COMM_USB_1, '1');
    ASSERT_FALSE(probe.connect());
    EXPECT_EQ(Wire([&] {
                  EXPECT_FALSE(probe.initialize());
                  EXPECT_FALSE(probe.LoadAll());
              }),
              tWire());
    EXPECT_FALSE(probe.isInitialized());
    // Of all features only the protocol one may be set, since the others are settled during an
    // initialisation that did not take place here.
    for (unsigned f = 0; f < SENSOR_FEATURE_COUNT; ++f)
        EXPECT_EQ(probe.HasFeature(f), f == FEATURE_MODULE_PROTOCOL) << f;
}

TEST_F(TemperatureProbe, InitialiseReadsTheModulesDataInOrder)
{
    sSimEnvMemory m;
    m.headTempRangeMin = -10.0;
    m.headTempRangeMax = 60.0;
    auto& rtd = m.sensor[SIM_ENV_HEAD_TEMP];
    // In order: factory zero, factory span, user zero, user span, serial number, calibration date,
    // certificate. All differ, so two swapped fields would show in the checks below.
    rtd = {0.125, 1.001, -0.25, 0.999, "RTD-4711", "122526", "CERT*0815"};
    m.sensor[SIM_ENV_TEMP].userZero = 7.0; // another sensor's data stay out of the probe
    m.accuracy = "0.020%";
    m.calibrationInterval = 180;
    m.optionCode = 3;
    m.coefficients[0] = cSimEnvironmental::CoefficientGroup(1.0f);
    // This group must come back as coefficient 0.0, and the set as a whole must still count as
    // valid.
    m.coefficients[1] = "FFFFFFFF";
    m.coefficients[2] = cSimEnvironmental::CoefficientGroup(-0.5f);
    m.userTable[3] = 16.25;
    // The flat table holds more than one kind of entry: entry 12 is expected back as slope 1,
    // while entry 3 of the user table is true value 3.
    m.factoryTable[12] = 1.002;
    module->SetMemory(m);

    cTemperatureProbe probe(COMM_USB_1, '1');
    ASSERT_TRUE(probe.connect());
    // connect() ran outside Wire(), so its own queries are not part of the list compared next.
    const tWire wire = Wire([&] { EXPECT_TRUE(probe.initialize()); });
    EXPECT_EQ(wire, (tWire{":{", "ACC?", "DC?", "CI?", "OC?", "TR-?", "TR+?", "RTDZI?", "RTDSI?", "RTDZC?", "RTDSC?",
                           "RTDSN?", "RTDDC?", "RTDDKD?", "C?", "LMXC?", "LMX?", "LCC?", "LCM?"}));
    EXPECT_TRUE(probe.isInitialized());
    // No speed query stands in the list above, and setting the speed feature further down brings
    // it in: the features decide which queries are made.
    for (unsigned f = 0; f < SENSOR_FEATURE_COUNT; ++f)
        EXPECT_EQ(probe.HasFeature(f), f <= 3 || f == 5 || f == 6 || f == 8) << f;

    EXPECT_EQ(probe.GetRangeMin(), -10.0);
    EXPECT_EQ(probe.GetRangeMax(), 60.0);
    // A span is a difference, so it converts without the offset of 32: 70 °C * 1.8 = 126 °F.
    EXPECT_DOUBLE_EQ(probe.GetRangeSpanTemperature().get_rel_double(DEG_F), 126.0);
    EXPECT_EQ(probe.GetFactoryZero(), 0.125);
    EXPECT_EQ(probe.GetFactorySpan(), 1.001);
    EXPECT_EQ(probe.GetZero(), -0.25);
    EXPECT_EQ(probe.GetSpan(), 0.999);
    EXPECT_EQ(probe.GetSerialNumber(), "RTD-4711");
    EXPECT_EQ(probe.getDateOfCal(), "122526");
    // Blanks travel as '*' and are turned back on reading; the saves do the reverse.
    EXPECT_EQ(probe.GetCertificate(), "CERT 0815");
    EXPECT_EQ(probe.GetAccuracy(), "0.020%");
    EXPECT_EQ(probe.getCalibrationInterval(), 180u);
    EXPECT_EQ(probe.getOptionCode(), 3u);
    EXPECT_EQ(probe.GetCoefficient(0), 1.0);
    EXPECT_EQ(probe.GetCoefficient(1), 0.0);
    EXPECT_EQ(probe.GetCoefficient(2), -0.5);
    EXPECT_EQ(probe.getLinearity().getTrueValue(3), 16.25);
    EXPECT_EQ(probe.getFactoryLinearity().getSlope(1), 1.002);
    EXPECT_TRUE(probe.getLinearity().getReferenceBothDirection());
    EXPECT_TRUE(probe.hasValidLinearityCoeffs());
    EXPECT_EQ(probe.getCalUnits(), DEG_C);

    // A second initialisation keeps the features and does not ask for the identity.
    probe.SetFeature(FEATURE_SPEED, true);
    const tWire again = Wire([&] { EXPECT_TRUE(probe.initialize()); });
    EXPECT_TRUE(probe.HasFeature(FEATURE_SPEED));
    EXPECT_EQ(std::count(again.begin(), again.end(), "MSID?"), 0);
    EXPECT_EQ(std::count(again.begin(), again.end(), "SPD?"), 1);
}

// Both values have a fraction on purpose: a parser that stopped at the comma would read 1 and 45
// instead of 1.0125 and 45.5.
TEST_F(TemperatureProbe, NumbersWithADecimalCommaReadRight)
{
    sSimEnvMemory m;
    m.sensor[SIM_ENV_HEAD_TEMP].userSpan = 1.0125;
    m.headTempRangeMax = 45.5;
    module->SetMemory(m);
    // Must precede Initialised(), which is where the numbers are read.
    module->SetDecimalComma(true);
    auto probe = Initialised();
    EXPECT_EQ(probe->GetSpan(), 1.0125);
    EXPECT_EQ(probe->GetRangeMax(), 45.5);
}

// With "RTDZC?" silent, for example, the probe must keep its zero of 0.0 although the module now
// holds 0.25. One silent query makes the whole transfer return false, yet does not stop the rest
// from being read.
TEST_F(TemperatureProbe, AnUnansweredQueryKeepsItsValueAndFailsTheTransfer)
{
    struct
    {
        const char* query;
        std::function<double(cTemperatureProbe&)> value;
        double before;
    } const cases[] = {
        {"TR-?", [](cTemperatureProbe& p) { return p.GetRangeMin(); }, 0.0},
        {"TR+?", [](cTemperatureProbe& p) { return p.GetRangeMax(); }, 50.0},
        {"RTDZI?", [](cTemperatureProbe& p) { return p.GetFactoryZero(); }, 0.0},
        {"RTDSI?", [](cTemperatureProbe& p) { return p.GetFactorySpan(); }, 1.0},
        {"RTDZC?", [](cTemperatureProbe& p) { return p.GetZero(); }, 0.0},
        {"RTDSC?", [](cTemperatureProbe& p) { return p.GetSpan(); }, 1.0},
    };
    // Differs from the default memory in all six values under test, so a kept value cannot be
    // mistaken for one read anew.
    sSimEnvMemory changed;
    changed.headTempRangeMin = -5.0;
    changed.headTempRangeMax = 55.0;
    changed.sensor[SIM_ENV_HEAD_TEMP] = {0.5, 1.01, 0.25, 0.99, "RTD-2", "010126", "NEW"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.query);
        module->SetMemory(sSimEnvMemory());
        // Clears the fault of the case before; otherwise Initialised() would itself meet an
        // unanswered query and fail.
        module->SetSensorFaults(sSimSensorFaults());
        auto probe = Initialised();
        // Changed only now, after the probe has taken its copy of the old data.
        module->SetMemory(changed);
        SetSensorFault([&](sSimSensorFaults& f) { f.unansweredQuery = c.query; });
        EXPECT_FALSE(probe->transferDataFromSensor(true));
        EXPECT_EQ(c.value(*probe), c.before);
        // The answered ones are read.
        EXPECT_EQ(probe->GetSerialNumber(), "RTD-2");
        EXPECT_EQ(probe->GetCertificate(), "NEW");
    }
    // Nor is a text lost to a silent module.
    module->SetMemory(sSimEnvMemory());
    module->SetSensorFaults(sSimSensorFaults());
    auto probe = Initialised();
    module->SetMemory(changed);
    SetSensorFault([](sSimSensorFaults& f) { f.unansweredQuery = "RTDSN?"; });
    EXPECT_FALSE(probe->transferDataFromSensor(true));
    EXPECT_EQ(probe->GetSerialNumber(), "0000000");
    EXPECT_EQ(probe->GetZero(), 0.25);
}

// The fault leaves connect() working and shows only in the result of initialize(), which reports
// failure but does not break off.
TEST_F(TemperatureProbe, AMissingSecondReadyFailsTheTransfer)
{
    SetSensorFault([](sSimSensorFaults& f) { f.noSecondReady = true; });
    cTemperatureProbe probe(COMM_USB_1, '1');
    ASSERT_TRUE(probe.connect());
    EXPECT_FALSE(probe.initialize());
    // The queries after it were still answered.
    EXPECT_EQ(probe.GetRangeMax(), 50.0);
}

// Range 0 to 50 °C gives the environmental limit of 5 %: zeros up to ±2.5 °C, spans 0.95 to 1.05.
TEST_F(TemperatureProbe, ZeroSpanAndTwoPointCalibrationsSendTheirValue)
{
    // With the reading at 20 °C, SetZero(22.6) asks for 2.6 and SetSpan(21.2) for 1.06, both just
    // outside the limits. The factory values are not held to that band: 30 / 20 = 1.5 is sent,
    // while NaN and infinity are refused.
    struct
    {
        const char* name;
        std::function<bool(cTemperatureProbe&)> action;
        bool result;
        // Empty for a refused change: the value is judged before anything is sent. A zero taken
        // from the reading is sent twice, an absolute one once.
        tWire wire;
    } const cases[] = {
        {"span absolute", [](cTemperatureProbe& p) { return p.SetSpanAbsolute(1.0002); }, true, {"RTDSC 1.0002000e+00"}},
        {"span absolute too large", [](cTemperatureProbe& p) { return p.SetSpanAbsolute(1.06); }, false, {}},
        {"clear zero", [](cTemperatureProbe& p) { return p.ClearZero(); }, true, {"RTDZC 0.0000000e+00"}},
        {"zero from the reading", [](cTemperatureProbe& p) { return p.SetZero(21.0); }, true,
         {"RTDZC 1.0000000e+00", "RTDZC 1.0000000e+00"}},
        {"zero beyond the limit", [](cTemperatureProbe& p) { return p.SetZero(22.6); }, false, {}},
        {"zero absolute at the limit", [](cTemperatureProbe& p) { return p.SetZeroAbsolute(-2.5); }, true,
         {"RTDZC -2.5000000e+00"}},
        {"zero absolute beyond", [](cTemperatureProbe& p) { return p.SetZeroAbsolute(2.6); }, false, {}},
        {"zero not a number", [](cTemperatureProbe& p) { return p.SetZeroAbsolute(NaN); }, false, {}},
        {"span from the reading", [](cTemperatureProbe& p) { return p.SetSpan(20.5); }, true, {"RTDSC 1.0250000e+00"}},
        {"span beyond", [](cTemperatureProbe& p) { return p.SetSpan(21.2); }, false, {}},
        {"clear span", [](cTemperatureProbe& p) { return p.ClearSpan(); }, true, {"RTDSC 1.0000000e+00"}},
        {"factory zero", [](cTemperatureProbe& p) { return p.SetFactoryZero(21.0); }, true, {"RTDZI 1.0000000e+00"}},
        {"factory zero absolute", [](cTemperatureProbe& p) { return p.SetFactoryZeroAbsolute(-0.5); }, true,
         {"RTDZI -5.0000000e-01"}},
        {"factory zero not a number", [](cTemperatureProbe& p) { return p.SetFactoryZeroAbsolute(NaN); }, false, {}},
        {"clear factory zero", [](cTemperatureProbe& p) { return p.ClearFactoryZero(); }, true, {"RTDZI 0.0000000e+00"}},
        {"factory span", [](cTemperatureProbe& p) { return p.SetFactorySpan(30.0); }, true, {"RTDSI 1.5000000e+00"}},
        {"factory span infinite", [](cTemperatureProbe& p) { return p.SetFactorySpanAbsolute(HUGE_VAL); }, false, {}},
        {"clear factory span", [](cTemperatureProbe& p) { return p.ClearFactorySpan(); }, true, {"RTDSI 1.0000000e+00"}},
        // 50 °F and 104.72 °F against readings of 50 °F and 104 °F: 10 and 40.4 °C against 10
        // and 40 °C, span 30.4 / 30, zero 10 - 10 * 30.4 / 30.
        {"two points in °F",
         [](cTemperatureProbe& p) {
             // The points are given in the display unit. The span ratio 54.72 / 54 is the same in
             // °C and °F, so the zero tells them apart: taken as °C, these figures would give 50 -
             // 50 * 1.0133333 = -0.667 instead of -0.133.
             p.setUnits(DEG_F);
             return p.TwoPointCal(50.0, 50.0, 104.72, 104.0);
         },
         true, {"RTDZC -1.3333333e-01", "RTDSC 1.0133333e+00"}},
        {"two readings too close", [](cTemperatureProbe& p) { return p.TwoPointCal(1.0, 1.0, 2.0, 1.00005); }, false, {}},
        {"two-point span beyond", [](cTemperatureProbe& p) { return p.TwoPointCal(0.0, 0.0, 40.0, 45.0); }, false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Zero 0 and span 1 again, since accepted cases write to the module.
        module->SetMemory(sSimEnvMemory());
        auto probe = Initialised();
        // Starts as the wrong answer, so an action that never assigned it could not pass.
        bool result = !c.result;
        EXPECT_EQ(Wire([&] { result = c.action(*probe); }), c.wire);
        EXPECT_EQ(result, c.result);
    }
}

// Code 1 is for readings too close together (0.00005 apart), 2 for a span out of range (40 / 45 =
// 0.889), 3 for a zero out of range (span 1, zero 3 against a limit of 2.5). A success sets the
// code back to 0.
TEST_F(TemperatureProbe, TwoPointFailureCodes)
{
    auto probe = Initialised();
    EXPECT_FALSE(probe->TwoPointCal(1.0, 1.0, 2.0, 1.00005));
    EXPECT_EQ(probe->GetLastTwoPointFailure(), 1u);
    EXPECT_FALSE(probe->TwoPointCal(0.0, 0.0, 40.0, 45.0));
    EXPECT_EQ(probe->GetLastTwoPointFailure(), 2u);
    EXPECT_FALSE(probe->TwoPointCal(3.0, 0.0, 43.0, 40.0));
    EXPECT_EQ(probe->GetLastTwoPointFailure(), 3u);
    EXPECT_TRUE(probe->TwoPointCal(1.0, 0.0, 41.0, 40.0));
    EXPECT_EQ(probe->GetLastTwoPointFailure(), 0u);
    EXPECT_EQ(module->Written().sensor[SIM_ENV_HEAD_TEMP].userZero, 1.0);
}

// A false result does not mean the old value is still in force: the probe's copy has already
// changed, whether or not the module took the command.
TEST_F(TemperatureProbe, AnUnacknowledgedSettingFailsButStaysSet)
{
    auto probe = Initialised();
    SetSensorFault([](sSimSensorFaults& f) { f.unacknowledgedCommand = "RTDZC"; });
    // The first of the two sends goes unacknowledged: the second is not made.
    EXPECT_EQ(Wire([&] { EXPECT_FALSE(probe->SetZero(21.0)); }), tWire{"RTDZC 1.0000000e+00"});
    EXPECT_EQ(probe->GetZero(), 1.0);
    SetSensorFault([](sSimSensorFaults& f) { f.unacknowledgedCommand = "RTDSI"; });
    EXPECT_FALSE(probe->SetFactorySpanAbsolute(1.25));
    EXPECT_EQ(probe->GetFactorySpan(), 1.25);
}

TEST_F(TemperatureProbe, SavesSendTheirValuesAndCommit)
{
    sSimEnvMemory m;
    // Entries unlike the defaults, so that the table transfers below carry real values; entry 30
    // covers the last index and a negative number.
    m.userTable[3] = 25.0;
    m.factoryTable[3] = 17.5;
    m.factoryTable[30] = -0.125;
    struct
    {
        const char* name;
        std::function<bool(cTemperatureProbe&)> action;
        tWire wire;
    } const cases[] = {
        {"zero", [](cTemperatureProbe& p) { return p.SaveZero(); }, {"RTDZC 0.0000000e+00", "MSSAVE"}},
        {"span", [](cTemperatureProbe& p) { return p.SaveSpan(); }, {"RTDSC 1.0000000e+00", "MSSAVE"}},
        {"factory zero", [](cTemperatureProbe& p) { return p.SaveFactoryZero(); }, {"RTDZI 0.0000000e+00", "MSSAVE"}},
        {"factory span", [](cTemperatureProbe& p) { return p.SaveFactorySpan(); }, {"RTDSI 1.0000000e+00", "MSSAVE"}},
        {"date", [](cTemperatureProbe& p) { return p.SaveDOC(); }, {"RTDDC 030917", "MSSAVE"}},
        {"calibration",
         [](cTemperatureProbe& p) {
             // The blanks must go out as '*', giving "DKD*4711*A".
             p.setCertificate("DKD 4711 A");
             return p.SaveCal();
         },
         {"RTDZC 0.0000000e+00", "RTDSC 1.0000000e+00", "RTDDC 030917", "RTDDKD DKD*4711*A", "MSSAVE"}},
        {"factory",
         [](cTemperatureProbe& p) { return p.SaveFactory(); },
         {"RTDZI 0.0000000e+00", "RTDSI 1.0000000e+00", "RTDDC 030917", "RTDDKD no*cert", "MSSAVE"}},
        {"all",
         [](cTemperatureProbe& p) { return p.SaveAll(); },
         {"DC 030917", "CI 365", "DKD no*cert", "ACC 0.050%", "SN 0000000", "SPD 0", "MSSAVE", "TR+ 5.0000000e+01",
          "TR- 0.0000000e+00", "RTDZC 0.0000000e+00", "RTDZI 0.0000000e+00", "RTDSC 1.0000000e+00",
          "RTDSI 1.0000000e+00", "RTDDC 030917", "RTDDKD no*cert", "MSSAVE"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        module->SetMemory(m);
        auto probe = Initialised();
        // The simulated module keeps counting from case to case, so only the increase can be
        // checked.
        const unsigned commits = module->CountCommits();
        bool result = false;
        EXPECT_EQ(Wire([&] { result = c.action(*probe); }), c.wire);
        EXPECT_TRUE(result);
        // One commit for most saves, two for "all", which commits the base data before sending the
        // probe's own.
        EXPECT_EQ(module->CountCommits(), commits + std::count(c.wire.begin(), c.wire.end(), "MSSAVE"));
    }

    module->SetMemory(m);
    auto probe = Initialised();
    tWire table = LinearityWire("LMXC", "LCC", m.userTable);
    table.push_back("MSSAVE");
    EXPECT_EQ(Wire([&] { EXPECT_TRUE(probe->SaveLinearity(Ui::LINEARITY_CUSTOMER)); }), table);
    // Pins one line as literal text, so the check does not rest on the helper alone. Index 4 is
    // entry 3, after the header.
    EXPECT_EQ(table[4], "LCC 3 2.5000000e+01");
    table = LinearityWire("LMX", "LCM", m.factoryTable);
    table.push_back("MSSAVE");
    EXPECT_EQ(Wire([&] { EXPECT_TRUE(probe->SaveLinearity(Ui::LINEARITY_FACTORY)); }), table);
}

// The factory table goes out under the customer commands LMXC and LCC, so the module's user table
// is overwritten: entry 3 changes from 99 to 17.5. The factory table itself is not sent under its
// own commands.
TEST_F(TemperatureProbe, RestoringTheFactoryCalibrationSendsTheFactoryTable)
{
    sSimEnvMemory m;
    m.sensor[SIM_ENV_HEAD_TEMP].userZero = 1.5;
    m.sensor[SIM_ENV_HEAD_TEMP].userSpan = 1.02;
    m.factoryTable[3] = 17.5;
    m.userTable[3] = 99.0;
    module->SetMemory(m);
    auto probe = Initialised();
    // Zero and span are reset twice before the table follows; the order and the repetition are
    // both part of the expected traffic.
    tWire expected = {"RTDZC 0.0000000e+00", "RTDSC 1.0000000e+00", "RTDZC 0.0000000e+00", "RTDSC 1.0000000e+00"};
    for (const std::string& line : LinearityWire("LMXC", "LCC", m.factoryTable))
        expected.push_back(line);
    expected.push_back("MSSAVE");
    EXPECT_EQ(Wire([&] { EXPECT_TRUE(probe->RestoreFactoryCal()); }), expected);
    // Looks at the committed memory, so values that were merely written without the final MSSAVE
    // would not satisfy the checks.
    const sSimEnvMemory committed = module->Committed();
    EXPECT_EQ(committed.userTable, m.factoryTable);
    EXPECT_EQ(committed.sensor[SIM_ENV_HEAD_TEMP].userZero, 0.0);
    EXPECT_EQ(committed.sensor[SIM_ENV_HEAD_TEMP].userSpan, 1.0);
}

// Because MSSAVE comes last, stopping early leaves the committed data as they were, even though
// commands before the failed one have already been received.
TEST_F(TemperatureProbe, ASaveStopsAtAnUnacknowledgedCommandAndCommitsNothing)
{
    auto probe = Initialised();
    SetSensorFault([](sSimSensorFaults& f) { f.unacknowledgedCommand = "RTDSC"; });
    EXPECT_EQ(Wire([&] { EXPECT_FALSE(probe->SaveCal()); }), (tWire{"RTDZC 0.0000000e+00", "RTDSC 1.0000000e+00"}));
    SetSensorFault([](sSimSensorFaults& f) { f.unacknowledgedCommand = "LCC"; });
    EXPECT_EQ(Wire([&] { EXPECT_FALSE(probe->SaveLinearity(Ui::LINEARITY_CUSTOMER)); }), (tWire{"LMXC 9", "LCC 0 0.0000000e+00"}));
    // In SaveAll this command comes after the first MSSAVE, so one commit has already happened
    // when the save stops.
    SetSensorFault([](sSimSensorFaults& f) { f.unacknowledgedCommand = "RTDZI"; });
    const unsigned commits = module->CountCommits();
    EXPECT_FALSE(probe->SaveAll());
    EXPECT_EQ(module->CountCommits(), commits + 1); // only the one of the base data, before the probe's own
    // A commit the module never acknowledged is no save.
    SetSensorFault([](sSimSensorFaults& f) { f.unacknowledgedCommand = "MSSAVE"; });
    EXPECT_FALSE(probe->SaveZero());
}

// These saves normally send zero and span values before the certificate. An empty wire therefore
// shows that the text is checked before the first command, not when its turn comes.
TEST_F(TemperatureProbe, ACertificateThatCouldOpenAFrameIsNeverSent)
{
    for (const char* cert : {"A#1RTDZC 9", "A\rB", "A\nB"})
    {
        SCOPED_TRACE(cert);
        auto probe = Initialised();
        probe->setCertificate(cert);
        EXPECT_EQ(Wire([&] {
                      EXPECT_FALSE(probe->SaveCal());
                      EXPECT_FALSE(probe->SaveFactory());
                      EXPECT_FALSE(probe->SaveAll());
                  }),
                  tWire());
    }
}

// Accepts differences from 1 to 25 °C, both ends included. 2 °F is 1.11 °C and passes, 50 °F is
// 27.8 °C and does not; converted as temperatures they would be -16.7 °C and 10 °C, and the
// verdicts would be reversed.
TEST_F(TemperatureProbe, CalibratedLimitIsJudgedAsATemperatureDifference)
{
    struct
    {
        double value;
        TemperatureUnits unit;
        bool taken;
    } const cases[] = {
        {2.0, DEG_F, true}, {40.0, DEG_F, true}, {1.5, DEG_F, false}, {50.0, DEG_F, false}, {1.0, DEG_C, true},
        {25.0, DEG_C, true}, {25.01, DEG_C, false}, {0.99, KELVIN, false}, {NaN, DEG_C, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        cTemperatureProbe probe(COMM_USB_1, '1');
        EXPECT_EQ(probe.setCalibratedLimit(Temperature(c.value, c.unit)), c.taken);
        const Temperature kept = probe.getCalibratedLimit();
        // A refused limit leaves the default of 1 °C with its unit; an accepted one keeps the unit
        // it was given in.
        EXPECT_EQ(kept.get_units(), c.taken ? c.unit : DEG_C);
        EXPECT_EQ(kept.get_double(kept.get_units()), c.taken ? c.value : 1.0);
    }
}

// An unconnected probe starts with 25 °C as reference for both calibrations and a limit of 1 °C,
// ends included. The display unit must not matter: 26 °C is within and 26.1 °C is not, also when
// shown in °F.
TEST_F(TemperatureProbe, ToleranceAgainstTheReferenceOfEachCalibration)
{
    struct
    {
        double reading;
        TemperatureUnits display;
        bool within;
    } const cases[] = {
        {25.0, DEG_C, true}, {26.0, DEG_C, true}, {26.1, DEG_C, false}, {23.9, DEG_C, false},
        {26.0, DEG_F, true}, {26.1, DEG_F, false}, {NaN, DEG_C, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reading);
        cTemperatureProbe probe(COMM_USB_1, '1');
        probe.SetFilterLevel(FILTER_OFF);
        ASSERT_TRUE(probe.setUnits(c.display));
        probe.setReading(Temperature(c.reading, DEG_C));
        EXPECT_EQ(probe.isWithinTolerance(LOADCELL_CAL_ZERO), c.within);
        EXPECT_EQ(probe.isWithinTolerance(LOADCELL_CAL_SPAN), c.within);
    }
    // Each calibration has its own reference; a limit in °F widens the band as a difference.
    cTemperatureProbe probe(COMM_USB_1, '1');
    probe.SetFilterLevel(FILTER_OFF);
    probe.setReading(Temperature(30.0, DEG_C));
    // Without a temperature argument the current reading, 30 °C, becomes the reference, so the
    // span is within tolerance at once. The zero's reference of 27 °C is 3 °C away, more than the
    // limit of 1.
    probe.setCalibrated(LOADCELL_CAL_SPAN);
    probe.setCalibrated(LOADCELL_CAL_ZERO, Temperature(80.6, DEG_F)); // 27 °C
    EXPECT_TRUE(probe.isWithinTolerance(LOADCELL_CAL_SPAN));
    EXPECT_FALSE(probe.isWithinTolerance(LOADCELL_CAL_ZERO));
    // 5.5 / 1.8 = 3.06 °C just covers the distance of 3 °C.
    ASSERT_TRUE(probe.setCalibratedLimit(Temperature(5.5, DEG_F))); // 3.06 °C
    EXPECT_TRUE(probe.isWithinTolerance(LOADCELL_CAL_ZERO));
}

// Refused settings must leave the earlier ones in place: resolution 4 and °C.
TEST_F(TemperatureProbe, DisplayUnitAndResolution)
{
    cTemperatureProbe probe(COMM_USB_1, '1');
    EXPECT_FALSE(probe.SetResolution(6));
    EXPECT_EQ(probe.GetResolution(), 4u);
    EXPECT_FALSE(probe.setUnits(TEMPERATURE_INVALID));
    // A value outside the enumeration has to be refused as well, not just the named invalid one.
    EXPECT_FALSE(probe.setUnits(static_cast<TemperatureUnits>(5)));
    EXPECT_EQ(probe.getUnits(), DEG_C);
    ASSERT_TRUE(probe.setUnits(DEG_F));
    probe.SetDecimalPoint(2);
    // The starting reading of 25 °C in °F: 25 * 1.8 + 32 = 77, padded to eight characters.
    EXPECT_EQ(probe.getTemperatureString(), "   77.00");
    // The reading stays in °C and passes the filter.
    probe.setReading(Temperature(86.0, DEG_F));
    EXPECT_EQ(probe.getTemperature().get_units(), DEG_C);
    // 86 °F is 30 °C. The filtered value has moved from 25 but not arrived, while the unfiltered
    // one below is there at once.
    EXPECT_GT(probe.getTemperature().get_double(DEG_C), 25.0);
    EXPECT_LT(probe.getTemperature().get_double(DEG_C), 30.0);
    EXPECT_NEAR(probe.GetUnfilteredReading(), 30.0, 1e-9);
}

TEST_F(TemperatureProbe, AnotherProtocolsTimeOutIsNotTheProbes)
{
    auto probe = Initialised();
    // A module on another port stays silent: the class-wide flags are raised.
    cProtocolTovrak* other = cCommunicationsMgr::GetTovrakProtocol(COMM_NONE);
    // Shortens the wait, as the silence is provoked several times.
    other->responseTimeout = 1000;
    auto silence = [&] { EXPECT_EQ(other->GetStringValue("ID?"), ""); };
    silence();
    // Makes sure that the flag really is up; without it the steps below would prove nothing.
    ASSERT_TRUE(cProtocol::AnyTimeoutsOccurred());
    // Repeated before each operation, so that each starts just after a foreign time-out, whatever
    // the previous step did to the flags.
    silence();
    EXPECT_TRUE(probe->SetZeroAbsolute(1.0));
    silence();
    EXPECT_TRUE(probe->SaveCal());
    silence();
    EXPECT_TRUE(probe->LoadAll());
    // LoadAll() has just read the data again, so this value has made the round trip through the
    // module.
    EXPECT_EQ(probe->GetZero(), 1.0);
}
