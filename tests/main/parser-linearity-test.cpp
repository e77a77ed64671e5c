// The linearity commands on the sensors, through the real parser over the sensor manager: which
// devices take them, the order in which a command's tests refuse it, the tables they change, and
// the calibration lock and the factory right on every change.
#include "instrument/main/parser.h"
#include "tests/support/error-texts.h"
#include "tests/support/remote-cases.h"
#include "tests/main/sensor-mgr-fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The text a locked change must queue. It is compared as a list with this single entry, so a
// second error from the same command fails the test as well.
const std::string LOCKED = "Failed Command Error: See: CALDISABLE";

// Everything a command could change in a table, as one text.
std::string Snapshot(const cLinearity& t)
{
    // The text opens with the point count and one letter each for references and readings, B for
    // both directions and S for a single one. A table with 11 points in single direction starts
    // "11SS".
    std::string s = std::to_string(t.getNumPoints()) + (t.getReferenceBothDirection() ? "B" : "S") +
                    (t.getReadingBothDirection() ? "B" : "S");
    // Eight numbers of at most 16 characters under %.9g, each with one separator, come to 136
    // characters, so a row fits the buffer. Recheck the size when adding fields.
    char n[256];
    // Every slot up to MAX_POINTS goes in, not just the points in use, so a stray write beyond the
    // current count shows too.
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
    {
        // Nine significant digits are kept, so a change smaller than that goes unnoticed. The last
        // field turns the entered flag into 1 or 0 to share the number format.
        std::snprintf(n, sizeof n, " %.9g/%.9g/%.9g/%.9g/%.9g/%.9g/%.9g/%.9g", t.getTrueValue(i), t.getSlope(i),
                      t.getIntercept(i), t.getNewTrueValue(i), t.getNewTrueValueUpscale(i),
                      t.getNewIndicatedValue(i), t.getNewIndicatedValueDownscale(i),
                      t.isNewPointEntered(i) ? 1.0 : 0.0);
        s += n;
    }
    return s;
}

// A head whose calculation answers what the test says.
class cCalculatingHead : public cRecordingHead
{
public:
    // Reached by CALCULATE_AS_FOUND_LINEARITY when the active remote device is the head. The test
    // sets code beforehand and checks which error the parser makes of it.
    int LinearityCalculate() override { return code; }
    int code = 0;
};

// Runs the real parser over the sensor manager, with the head temperature probe as active device
// and both its tables at defaults over 0 to 50. Calibration starts unlocked with the factory right
// held, so a test about refusals has to take these away itself.
class ParserLinearity : public SensorMgrTest
{
protected:
    void SetUp() override
    {
        SensorMgrTest::SetUp();
        // Installed after the base fixture's set-up, so that this is the head in place when the
        // tests run.
        cHeadMgrLink::Install(&calculating);
        AllUp();
        // Probe and barometer get the linearity feature by hand. Without it the device would be
        // refused before any of the parameter tests could be reached.
        for (cSensor* s : std::initializer_list<cSensor*>{&board.probe, &baro})
        {
            s->SetFeature(FEATURE_LINEARITY, true);
            for (cLinearity* t : {&s->getLinearity(), &s->getFactoryLinearity()})
            {
                // The range is set before the defaults because the default points are spread over
                // it: 11 points on 0 to 50 lie 5 apart, so point 1 is 5, point 3 is 15 and point
                // 10 is 50. Several expected values below rest on this.
                t->setRangeMin(0.0);
                t->setRangeMax(50.0);
                t->setDefaultAll();
            }
        }
        instrument.calDisable = false;
        instrument.factory = true;
        cObjects::senMgr = &mgr;
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD_TEMP;
        // Drops whatever the set-up queued, since the cases compare the complete error queue.
        cError::Clear();
    }
    void TearDown() override
    {
        // The active device is static and outlives the fixture, so it is put back to the head for
        // the next test.
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        // The global pointer refers to the fixture's own manager and must be cleared before that
        // goes away.
        cObjects::senMgr = nullptr;
        cError::Clear();
        SensorMgrTest::TearDown();
    }

    std::string Reply(const std::string& line) { return ParserReply(parser, line); }
    static std::vector<std::string> Errors() { return TakeErrorTexts(); }
    // Empties the queue like Errors() but returns the codes, oldest first, for tests where the
    // code matters and not its wording.
    static std::vector<eErrorCode> TakeCodes()
    {
        std::vector<eErrorCode> codes;
        cError reader;
        while (cError::size() > 0)
            codes.push_back(reader.Pop());
        return codes;
    }
    using sCase = sRemoteCase;
    void RunCases(const std::vector<sCase>& cases)
    {
        // Each step goes through this fixture's parser in order and on the same tables, so a later
        // query in a list can read what an earlier setter stored.
        RunRemoteCases(cases, [this](const std::string& line) { return Reply(line); });
    }

    cLinearity& Probe() { return board.probe.getLinearity(); }
    cLinearity& ProbeFactory() { return board.probe.getFactoryLinearity(); }

    cCalculatingHead calculating;
    cParser parser;
};

// Every command of the family with a parameter it would take.
const char* const EVERY_COMMAND[] = {
    "LINEARITY_REF 1,20",     "LINEARITY_REF_UP 1,20",    "LINEARITY_REF_DOWN 1,20",
    "LINEARITY_RDG 1,20",     "LINEARITY_RDG_UP 1,20",    "LINEARITY_RDG_DOWN 1,20",
    "LINEARITY_REF? 1",       "LINEARITY_REF_UP? 1",      "LINEARITY_REF_DOWN? 1",
    "LINEARITY_RDG? 1",       "LINEARITY_RDG_UP? 1",      "LINEARITY_RDG_DOWN? 1",
    "LINEARITY_SEG 1,5",      "LINEARITY_SLP 1,1",        "LINEARITY_INT 1,0",
    "FACTORY_LINEARITY_SEG 1,5", "FACTORY_LINEARITY_SLP 1,1", "FACTORY_LINEARITY_INT 1,0",
    "LINEARITY_SEG? 1",       "LINEARITY_SLP? 1",         "LINEARITY_INT? 1",
    "FACTORY_LINEARITY_SEG? 1", "FACTORY_LINEARITY_SLP? 1", "FACTORY_LINEARITY_INT? 1",
    "LINEARITY_PTS 5",        "LINEARITY_PTS?",           "FACTORY_LINEARITY_PTS 5",
    "FACTORY_LINEARITY_PTS?", "LINEARITY_REF_DIRECTION YES", "LINEARITY_RDG_DIRECTION YES",
    "LINEARITY_REF_DIRECTION?", "LINEARITY_RDG_DIRECTION?", "CALCULATE_AS_FOUND_LINEARITY",
    "LINEARITY_SET_DEFAULT",  "SAVE_LINEARITY",           "SAVE_FACTORY_LINEARITY",
    "TRANSFER_FACTORY_TO_LINEARITY", "TRANSFER_LINEARITY_TO_FACTORY",
};
} // namespace

TEST_F(ParserLinearity, DevicesWithoutLinearityRefuseEveryCommandByName)
{
    // Device 5 as the external barometer, which has no linearity.
    ext.Up(0.5, 1.2, 1.0);
    // SetUp ran before the external barometer was brought up, so the search is repeated to have
    // device 5 found as that barometer.
    mgr.FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
    const struct
    {
        Ui::eDevice device;
        const char* keyword;
    } devices[] = {{Ui::DEVICE_AMB_PRESS, "AMBPRESS"}, {Ui::DEVICE_AMB_TEMP, "AMBTEMP"}, {Ui::DEVICE_HUMIDITY, "AMBRH"},
                   {Ui::DEVICE_BARO, "EXTERNALBARO"}, {Ui::DEVICE_VACUUM, "VACUUM"}};
    for (const auto& d : devices)
    {
        cParser::activeRemoteDevice = d.device;
        // Setters, queries, saves and transfers alike must give no reply and queue exactly one
        // error, the one that names the device.
        for (const char* line : EVERY_COMMAND)
        {
            EXPECT_EQ(Reply(line), "") << d.keyword << " " << line;
            EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Command not supported for device: ") + d.keyword})
                << line;
        }
    }
    // A segment setter without a comma is refused for its parameter before the device.
    RunCases({{"LINEARITY_SEG 3", "", {"Parameter Error: 3"}}, {"FACTORY_LINEARITY_INT 3", "", {"Parameter Error: 3"}}});
    EXPECT_EQ(board.vacuum.saves, std::vector<std::string>{});
}

TEST_F(ParserLinearity, FactoryPointCountIsNeverTaken)
{
    // The probe is among the devices although it has linearity, which shows that the refusal
    // belongs to the command and not to a missing feature.
    for (const Ui::eDevice d : {Ui::DEVICE_HEAD, Ui::DEVICE_HEAD_TEMP, Ui::DEVICE_BARO})
    {
        cParser::activeRemoteDevice = d;
        const std::string refusal = "Command not supported for device: " + cParser::DeviceKeyword(d);
        RunCases({{"FACTORY_LINEARITY_PTS 5", "", {refusal}}, {"FACTORY_LINEARITY_PTS?", "", {refusal}}});
    }
    // Still the default count, although 5 was asked for.
    EXPECT_EQ(ProbeFactory().getNumPoints(), 11u);
}

// A point entry is tested for its two fields first, then the index, then the direction.
// "LINEARITY_REF_UP 11,20" in single direction breaks both of the last two rules and is reported
// for its index alone.
TEST_F(ParserLinearity, PointEntryTestsInTheirOrder)
{
    // With Celsius as display unit the numbers sent equal the numbers in the table, so the limits
    // can be read directly off the 0 to 50 range.
    ASSERT_TRUE(mgr.Units(Ui::DEVICE_HEAD_TEMP, Text("1"))); // degrees Celsius
    // The steps build on each other. The reading 26 is within 0 to 50 and still refused, so the
    // range is not the only test on a reading, and the query that follows shows the earlier 25.1
    // kept.
    RunCases({
        {"LINEARITY_REF 1", "", {"Parameter Error: 1"}},
        {"LINEARITY_RDG 1,20,3", "", {"Parameter Error: 1,20,3"}},
        // The index is read as unsigned and is not compared with the number of points in use.
        {"LINEARITY_REF 11,20", "", {"Linearity index: See LINEARITY_PTS"}},
        {"LINEARITY_RDG -1,20", "", {"Linearity index: See LINEARITY_PTS"}},
        // Single direction: the upscale and downscale forms are the wrong ones.
        {"LINEARITY_REF_UP 11,20", "", {"Linearity index: See LINEARITY_PTS"}},
        {"LINEARITY_REF_UP 1,20", "", {"Direction mismatch: See LINEARITY_REF_DIRECTION"}},
        {"LINEARITY_RDG_DOWN 1,20", "", {"Direction mismatch: See LINEARITY_RDG_DIRECTION"}},
        {"LINEARITY_REF_DOWN? 1", "", {"Direction mismatch: See LINEARITY_REF_DIRECTION"}},
        {"LINEARITY_REF? 11", "", {"Linearity index: See LINEARITY_PTS"}},
        // Values the table refuses, and one that is no number.
        {"LINEARITY_REF 5,60", "", {"Parameter Error: 5,60"}},
        {"LINEARITY_REF 5,WARM", "", {"Parameter Error: 5,WARM"}},
        {"LINEARITY_REF 5,25", "", {}},
        {"LINEARITY_RDG 5,25.1", "", {}},
        {"LINEARITY_RDG 5,26", "", {"Parameter Error: 5,26"}},
        {"LINEARITY_REF? 5", "+2.5000000E+01", {}},
        {"LINEARITY_RDG? 5", "+2.5100000E+01", {}},
        // A word for an index is point 0.
        {"LINEARITY_REF ZERO,0.5", "", {}},
        {"LINEARITY_REF? 0", "+5.0000000E-01", {}},
    });
    EXPECT_DOUBLE_EQ(Probe().getNewTrueValue(5), 25.0);
    EXPECT_DOUBLE_EQ(Probe().getNewIndicatedValue(5), 25.1);

    // Both directions for the references turn both on for the readings too; the plain forms
    // are then the wrong ones.
    RunCases({
        {"LINEARITY_REF_DIRECTION BANANA", "", {"Parameter Error: BANANA"}},
        {"LINEARITY_REF_DIRECTION YES", "", {}},
        {"LINEARITY_REF_DIRECTION?", "YES", {}},
        {"LINEARITY_RDG_DIRECTION?", "YES", {}},
        {"LINEARITY_REF 5,25", "", {"Direction mismatch: See LINEARITY_REF_DIRECTION"}},
        {"LINEARITY_REF? 5", "", {"Direction mismatch: See LINEARITY_REF_DIRECTION"}},
        {"LINEARITY_RDG 5,25", "", {"Direction mismatch: See LINEARITY_RDG_DIRECTION"}},
        {"LINEARITY_REF_UP 5,24.9", "", {}},
        {"LINEARITY_REF_DOWN 5,25.1", "", {}},
        {"LINEARITY_RDG_UP 5,25.0", "", {}},
        {"LINEARITY_RDG_DOWN 5,25.2", "", {}},
        {"LINEARITY_REF_UP? 5", "+2.4900000E+01", {}},
        {"LINEARITY_RDG_DOWN? 5", "+2.5200000E+01", {}},
    });
    // The plain value is derived from the two directional ones: (24.9 + 25.1) / 2 = 25.0 for the
    // reference and (25.0 + 25.2) / 2 = 25.1 for the reading.
    EXPECT_DOUBLE_EQ(Probe().getNewTrueValue(5), 25.0) << "the mean of both directions";
    EXPECT_DOUBLE_EQ(Probe().getNewIndicatedValue(5), 25.1);

    // Readings back to one direction take the references along.
    RunCases({
        {"LINEARITY_RDG_DIRECTION OFF", "", {}},
        {"LINEARITY_REF_DIRECTION?", "NO", {}},
        {"LINEARITY_RDG_DIRECTION?", "NO", {}},
    });
    // Turning one direction setting also moves the other, so the table never mixes the two here,
    // whichever command was used.
    EXPECT_FALSE(Probe().getReferenceBothDirection());
}

TEST_F(ParserLinearity, PointEntryMakesTheDeviceTheCalibrationDevice)
{
    // Starts from a device other than the active one, so that a selection can be seen.
    mgr.SetCalDevice(Ui::DEVICE_VACUUM);
    RunCases({{"LINEARITY_RDG? 1", "+5.0000000E+00", {}}});
    EXPECT_EQ(mgr.GetCalDevice(), Ui::DEVICE_VACUUM) << "only the reference query selects";
    RunCases({{"LINEARITY_REF? 1", "+5.0000000E+00", {}}});
    EXPECT_EQ(mgr.GetCalDevice(), Ui::DEVICE_HEAD_TEMP);

    // A refusal by the table does not undo the selection.
    cParser::activeRemoteDevice = Ui::DEVICE_BARO;
    // The selection is made before the table judges the value, so a refused entry still leaves the
    // barometer as calibration device.
    RunCases({{"LINEARITY_REF 1,90", "", {"Parameter Error: 1,90"}}});
    EXPECT_EQ(mgr.GetCalDevice(), Ui::DEVICE_BARO);
}

// Eleven true values, index 0 to 10, bound ten segments, so slopes and intercepts end at index 9.
// That is why index 10 is good for SEG and out of range for SLP and INT.
TEST_F(ParserLinearity, SegmentTablesTheirIndexLimitsAndFields)
{
    // The customer setters insist on exactly two fields. A value beyond the range, such as 60, is
    // a parameter error, not an index error, and leaves the stored 50 for the query to read.
    RunCases({
        {"LINEARITY_SEG 11,1", "", {"Index Range Error: 11,1"}},
        {"LINEARITY_SLP 10,1", "", {"Index Range Error: 10,1"}},
        {"FACTORY_LINEARITY_INT 10,1", "", {"Index Range Error: 10,1"}},
        {"LINEARITY_INT -1,1", "", {"Index Range Error: -1,1"}},
        {"LINEARITY_SEG 10,50", "", {}},
        {"LINEARITY_SEG 10,60", "", {"Parameter Error: 10,60"}},
        {"LINEARITY_SEG 3,20,1", "", {"Parameter Error: 3,20,1"}},
        {"LINEARITY_SLP 3,STEEP", "", {"Parameter Error: 3,STEEP"}},
        {"LINEARITY_SLP 3,1.0005", "", {}},
        {"LINEARITY_INT 2,0.01", "", {}},
        // The factory forms take the first two fields of a longer parameter.
        {"FACTORY_LINEARITY_SEG 3,20,1", "", {}},
        {"FACTORY_LINEARITY_SLP 3,0.9995", "", {}},
        {"FACTORY_LINEARITY_INT 2,-0.02", "", {}},
        {"LINEARITY_SEG? 10", "+5.0000000E+01", {}},
        {"LINEARITY_SEG? 11", "", {"Index Range Error: 11"}},
        {"LINEARITY_SLP? 10", "", {"Index Range Error: 10"}},
        {"LINEARITY_SLP? 3", "+1.0005000E+00", {}},
        {"FACTORY_LINEARITY_SEG? 3", "+2.0000000E+01", {}},
        {"FACTORY_LINEARITY_INT? 2", "-2.0000000E-02", {}},
    });
    EXPECT_DOUBLE_EQ(Probe().getTrueValue(10), 50.0);
    EXPECT_DOUBLE_EQ(Probe().getSlope(3), 1.0005);
    EXPECT_DOUBLE_EQ(Probe().getIntercept(2), 0.01);
    EXPECT_DOUBLE_EQ(ProbeFactory().getTrueValue(3), 20.0);
    EXPECT_DOUBLE_EQ(ProbeFactory().getSlope(3), 0.9995);
    EXPECT_DOUBLE_EQ(ProbeFactory().getIntercept(2), -0.02);
    // Point 3 is still its default 3 x 5 = 15 after the factory table's point 3 became 20, so the
    // two tables share no storage.
    EXPECT_DOUBLE_EQ(Probe().getTrueValue(3), 15.0) << "the customer table keeps its own";
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{}) << "only the save commands write";
}

// Values are converted on the way in and out while the table stays in Celsius: 77 degrees
// Fahrenheit is (77 - 32) x 5 / 9 = 25. Taken unconverted, 77 would lie outside the 0 to 50 range.
TEST_F(ParserLinearity, ValuesTravelInTheDisplayUnit)
{
    ASSERT_TRUE(mgr.Units(Ui::DEVICE_HEAD_TEMP, Text("2"))); // degrees Fahrenheit
    RunCases({{"LINEARITY_SEG 4,77", "", {}}, {"LINEARITY_SEG? 4", "+7.7000000E+01", {}}});
    EXPECT_NEAR(Probe().getTrueValue(4), 25.0, 1e-9);
}

// Follows one calibration through its life: choosing the count, entering points, calculating,
// saving, copying to the factory table, resetting, and copying back. The order matters, as each
// block uses the tables the previous one left.
TEST_F(ParserLinearity, PointsCalculationDefaultsSavesAndTransfers)
{
    // Counts of 3 to 11 are taken, and a refused one leaves the old count. Setting 3 drops the
    // point entered just before it, so the calculation finds its data incomplete.
    RunCases({
        {"LINEARITY_PTS 2", "", {"Parameter Error: 2"}},
        {"LINEARITY_PTS 12", "", {"Parameter Error: 12"}},
        {"LINEARITY_PTS?", "11", {}},
        {"LINEARITY_REF 1,5", "", {}},
        {"LINEARITY_PTS 3", "", {}},
        {"LINEARITY_PTS?", "3", {}},
        {"CALCULATE_AS_FOUND_LINEARITY", "", {"Cal Error: Data entry incomplete"}},
    });
    EXPECT_FALSE(Probe().isNewPointEntered(1)) << "a new count discards the points entered";
    // Three points on 0 to 50 degrees, each reading 0.1 degree high.
    RunCases({
        {"LINEARITY_REF 0,0", "", {}},     {"LINEARITY_RDG 0,0.1", "", {}},
        {"LINEARITY_REF 1,25", "", {}},    {"LINEARITY_RDG 1,25.1", "", {}},
        {"LINEARITY_REF 2,50", "", {}},    {"LINEARITY_RDG 2,50.1", "", {}},
        {"CALCULATE_AS_FOUND_LINEARITY", "", {}},
    });
    // All three readings are 0.1 high, so the calculated correction takes 0.1 off, also at the
    // middle point: 25.1 becomes 25.0.
    EXPECT_NEAR(Probe().adjust(25.1), 25.0, 1e-9);
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{}) << "the calculation saves nothing";

    RunCases({{"SAVE_LINEARITY", "", {}}, {"SAVE_FACTORY_LINEARITY", "", {}}});
    EXPECT_EQ(board.probe.saves, (std::vector<std::string>{"linearity", "factory linearity"}));

    const std::string calculated = Snapshot(Probe());
    // The factory table now holds the calculated correction. Only the customer table is reset by
    // the next command, which is what lets the transfer back restore it.
    RunCases({{"TRANSFER_LINEARITY_TO_FACTORY", "", {}}});
    EXPECT_NEAR(ProbeFactory().adjust(25.1), 25.0, 1e-9);
    RunCases({{"LINEARITY_SET_DEFAULT", "", {}}});
    EXPECT_DOUBLE_EQ(Probe().adjust(25.1), 25.1);
    EXPECT_EQ(board.probe.saves.back(), "linearity") << "the defaults are saved";
    RunCases({{"TRANSFER_FACTORY_TO_LINEARITY", "", {}}});
    EXPECT_NEAR(Probe().adjust(25.1), 25.0, 1e-9);
    // The three entries are the two explicit saves and the one made by LINEARITY_SET_DEFAULT.
    EXPECT_EQ(board.probe.saves.size(), 3u) << "transfers save nothing";
}

TEST_F(ParserLinearity, CalculationCodesAreQueuedWithTheirText)
{
    // For the head the command goes to the head manager's calculation, here the one that returns
    // the code set by the test.
    cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
    const struct
    {
        int code;
        std::vector<std::string> errors;
    } cases[] = {
        {0, {}},
        {129, {"Head linearity coefficients out of tolerance, please re-linearize."}},
        {132, {"Cal Error: Invalid head selected"}},
        {135, {"Cal Error: Segment discontinuity"}},
        // A code outside the table still reports that the calculation failed.
        {ERROR_CODE_COUNT, {"Failed Command Error"}},
        {-4, {"Failed Command Error"}},
    };
    for (const auto& c : cases)
    {
        calculating.code = c.code;
        RunCases({{"CALCULATE_AS_FOUND_LINEARITY", "", c.errors}});
    }
}

TEST_F(ParserLinearity, CalibrationLockRefusesEveryChangeOnceAndChangesNothing)
{
    // Makes the factory slope 3 differ from the customer's default of 1, since copying equal
    // tables would leave no trace.
    ASSERT_TRUE(ProbeFactory().setSlope(3, 1.002)); // a transfer would show
    mgr.SetCalDevice(Ui::DEVICE_VACUUM);
    instrument.calDisable = true;
    const std::string customer = Snapshot(Probe());
    const std::string factory = Snapshot(ProbeFactory());
    for (const char* line : EVERY_COMMAND)
    {
        const std::string l = line;
        // Queries are skipped because they stay open under the lock, and the factory point count
        // because it is refused for another reason.
        const bool query = l.find('?') != std::string::npos;
        const bool neverTaken = l.rfind("FACTORY_LINEARITY_PTS", 0) == 0;
        if (query || neverTaken)
            continue;
        // Each in the direction it needs, so that only the lock stands in its way.
        const bool both = l.find("_UP ") != std::string::npos || l.find("_DOWN ") != std::string::npos;
        // The directions are set on the table itself, as the parser's own direction commands are
        // locked at this point.
        ASSERT_TRUE(Probe().setReferenceBothDirection(both));
        ASSERT_TRUE(Probe().setReadingBothDirection(both));
        // Taken after the directions are set, since they are part of the text and would otherwise
        // count as a change.
        const std::string before = Snapshot(Probe());
        EXPECT_EQ(Reply(line), "") << line;
        EXPECT_EQ(Errors(), std::vector<std::string>{LOCKED}) << line;
        EXPECT_EQ(Snapshot(Probe()), before) << line;
    }
    EXPECT_EQ(Snapshot(ProbeFactory()), factory);
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{});
    // An accepted point entry would have made the probe the calibration device, so the lock has to
    // act before that selection.
    EXPECT_EQ(mgr.GetCalDevice(), Ui::DEVICE_VACUUM);
    EXPECT_EQ(instrument.refreshes, 0);

    // Queries stay open; bad input is still reported as such.
    ASSERT_TRUE(Probe().setReferenceBothDirection(false));
    // The field count and the index are tested before the lock, so malformed commands get their
    // own error and not the CALDISABLE one.
    RunCases({
        {"LINEARITY_SLP? 3", "+1.0000000E+00", {}},
        {"FACTORY_LINEARITY_SLP? 3", "+1.0020000E+00", {}},
        {"LINEARITY_PTS?", "11", {}},
        {"LINEARITY_REF 1", "", {"Parameter Error: 1"}},
        {"LINEARITY_SEG 12,1", "", {"Index Range Error: 12,1"}},
    });

    // Unlocked, the same commands are taken.
    instrument.calDisable = false;
    // The setter writes 1.001 and the transfer then overwrites it with the factory's 1.002, which
    // is the value expected below. Only the save command adds to the saves.
    RunCases({{"LINEARITY_SLP 3,1.001", "", {}}, {"TRANSFER_FACTORY_TO_LINEARITY", "", {}}, {"SAVE_LINEARITY", "", {}}});
    EXPECT_DOUBLE_EQ(Probe().getSlope(3), 1.002);
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{"linearity"});
}

TEST_F(ParserLinearity, FactoryDataNeedTheFactoryRight)
{
    // Calibration stays unlocked from SetUp, so the missing factory right is the only ground for
    // refusal.
    instrument.factory = false;
    const std::string factory = Snapshot(ProbeFactory());
    // These commands write the factory table or store it. The transfer in the other direction only
    // reads it and is therefore taken further down.
    for (const char* line : {"FACTORY_LINEARITY_SEG 3,20", "FACTORY_LINEARITY_SLP 3,1.001", "FACTORY_LINEARITY_INT 3,0.1",
                             "SAVE_FACTORY_LINEARITY", "TRANSFER_LINEARITY_TO_FACTORY"})
    {
        EXPECT_EQ(Reply(line), "") << line;
        const std::vector<eErrorCode> codes = TakeCodes();
        EXPECT_EQ(codes, std::vector<eErrorCode>{ERR_FAILED_COMMAND}) << line;
    }
    EXPECT_EQ(Snapshot(ProbeFactory()), factory);
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{});

    // The customer data need only the unlocked calibration.
    RunCases({{"LINEARITY_SLP 3,1.001", "", {}}, {"SAVE_LINEARITY", "", {}}, {"TRANSFER_FACTORY_TO_LINEARITY", "", {}}});
    // One entry from the explicit save; the transfer after it changes the customer table in memory
    // alone.
    EXPECT_EQ(board.probe.saves, std::vector<std::string>{"linearity"});

    instrument.factory = true;
    RunCases({{"FACTORY_LINEARITY_SLP 3,1.001", "", {}}, {"SAVE_FACTORY_LINEARITY", "", {}}});
    EXPECT_DOUBLE_EQ(ProbeFactory().getSlope(3), 1.001);
    EXPECT_EQ(board.probe.saves.back(), "factory linearity");
}
