// The measurement commands of the maker's set through the real parser, over the sensor manager
// with sensors of the test's making, a recording head manager and a load cell without a module.
#include "instrument/main/parser.h"
#include "tests/support/error-texts.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "tests/main/sensor-mgr-fixture.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/recording-window.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/clock.h"
#include "instrument/modules/head/head.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Writes the inherited mass and units directly, so mass queries can be answered without a module
// delivering a reading. The mass carries its own unit, which lets a change of the reporting unit
// convert it.
class cWeighedLoadCell : public cBareLoadCell
{
public:
    void Weigh(const Mass& m) { mass = m; }
    void Unit(MassUnits u) { units = u; }
};

using Errs = std::vector<std::string>;

// On device D, a line, the reply sent ("" none) and the errors it queued.
struct sCase
{
    Ui::eDevice device;
    const char* line;
    const char* reply;
    Errs errors;
};

// Connects the parser to the test's sensor manager through the global object pointers and resets
// the static parser and option state, which would otherwise carry over between tests. The load
// cell stays unconnected until a test asks for it.
class ParserMeasurement : public SensorMgrTest
{
protected:
    void SetUp() override
    {
        SensorMgrTest::SetUp();
        // The managers are reached through globals, so this has to be set before the first line is
        // parsed.
        cObjects::senMgr = &mgr;
        cObjects::loadCell = nullptr;
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        cOption::bOptions[eOption::REMOTE_INTERPRET_GAU_BIDI] = false;
        AllUp();
        // Comes after the sensors are brought up, so that the queue is empty when the first case
        // runs.
        cError::Clear();
    }
    void TearDown() override
    {
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        // The globals point at objects owned by the fixture, so they are cleared before those
        // objects are destroyed. A pointer left behind would dangle in the next test.
        cObjects::senMgr = nullptr;
        cObjects::loadCell = nullptr;
        SensorMgrTest::TearDown();
    }

    // The reply text of one line, "" when none is sent.
    std::string Reply(const std::string& line)
    {
        // The response is fetched only when the parser says there is one. Errors are not part of
        // it: a refused line gives "" here and its reason is found in the queue.
        parser.Update(line);
        return parser.ResponseAvailable() ? parser.GetResponse() : "";
    }
    static std::vector<std::string> Errors() { return TakeErrorTexts(); }

    void RunCases(const std::vector<sCase>& cases)
    {
        for (const sCase& c : cases)
        {
            // Set anew for each row, because UNITS, FILTER and the range commands act on this
            // device. The last row's device stays active after the loop.
            cParser::activeRemoteDevice = c.device;
            EXPECT_EQ(Reply(c.line), c.reply) << c.line << " on device " << c.device;
            // Taking the errors empties the queue, so each error counts against the line that
            // caused it and {} means that this line queued none.
            EXPECT_EQ(Errors(), c.errors) << c.line << " on device " << c.device;
        }
    }

    cParser parser;
    cWeighedLoadCell loadCell;
    cRecordingWindow window;
    std::vector<int>& screens = window.shownScreens;
};

} // namespace

TEST_F(ParserMeasurement, ReadingQueriesAnswerInFormatNine)
{
    board.ambientPress.Read(0.98);
    board.humidity.Read(41.5);
    board.ambientTemp.Read(-2.25);
    mgr.SetBaroPressure(Pressure(1.01325, BAR, ABSOLUTE));
    // The vacuum sensor before its first reading holds one atmosphere.
    board.vacuum.setUnits(BAR);
    // Numbers are sent with a sign, one digit, seven decimals and an exponent, so 41.5 becomes
    // +4.1500000E+01. The last rows switch device to show that the same range query then answers
    // differently, for example 50 for ambient temperature and 100 for humidity.
    const std::vector<sCase> cases = {
        {Ui::DEVICE_HEAD, "AMBPRESS?", "+9.8000000E-01", {}},
        {Ui::DEVICE_HEAD, "AMBTEMP?", "-2.2500000E+00", {}},
        {Ui::DEVICE_HEAD, "AMBRH?", "+4.1500000E+01", {}},
        {Ui::DEVICE_HEAD, "BARO?", "+1.0132500E+00", {}},
        {Ui::DEVICE_HEAD, "VACUUM?", "+1.0132500E+00", {}},
        // The range commands follow the device chosen with SENSOR.
        {Ui::DEVICE_AMB_TEMP, "RANGEMAX?", "+5.0000000E+01", {}},
        {Ui::DEVICE_AMB_TEMP, "RANGEMIN?", "+0.0000000E+00", {}},
        {Ui::DEVICE_HUMIDITY, "RANGEMAX?", "+1.0000000E+02", {}},
        {Ui::DEVICE_HEAD_TEMP, "RANGEMIN?", "-1.0000000E+01", {}},
    };
    RunCases(cases);
}

TEST_F(ParserMeasurement, HeadTemperatureInTheMonitorsUnit)
{
    // The probe keeps its reading in degrees Celsius.
    const double celsius = board.probe.getReading().get_double(DEG_C);
    // Without this stop a NaN could print the same text on both sides and the comparison would
    // prove nothing.
    ASSERT_FALSE(std::isnan(celsius));
    // Rebuilds the reply format independently of the parser. A value such as +2.0000000E+01 fills
    // the width of 14 exactly, so no padding appears for two-digit exponents.
    auto sci = [](double v) {
        char text[32];
        std::snprintf(text, sizeof(text), "%+14.7E", v);
        return std::string(text);
    };
    EXPECT_EQ(Reply("HEADTEMP?"), sci(celsius));
    ASSERT_TRUE(board.setTemperatureUnits(DEG_F));
    // The expected value is worked out from the Celsius reading taken before the change, so 20
    // would have to come back as 68.
    EXPECT_EQ(Reply("HEADTEMP?"), sci(celsius * 9.0 / 5.0 + 32.0));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ParserMeasurement, SilentBarometersAndVacuumSensorAnswerAsMissingOnes)
{
    // The external barometer is brought up first so that both can fall silent. BARO? can be
    // answered from either one, so silencing a single barometer would not be enough to test this.
    ext.Up(0.0, 1.2, 1.0);
    baro.FallSilent();
    ext.FallSilent();
    board.vacuum.FallSilent();
    const std::vector<sCase> cases = {
        {Ui::DEVICE_HEAD, "BARO?", "NO BAROMETER", {}},
        {Ui::DEVICE_HEAD, "VACUUM?", "NO VACUUM", {}},
    };
    RunCases(cases);
}

TEST_F(ParserMeasurement, MissingBarometerAndVacuumSensorAnswerTheirTextNotAnError)
{
    baro.Down();
    ext.Down();
    board.vacuum.Down();
    // The two queries send a text and queue nothing, while setting the unit sends nothing and
    // queues an error. PSI is a valid pressure unit, so its refusal comes from the absent
    // barometer.
    const std::vector<sCase> cases = {
        {Ui::DEVICE_HEAD, "BARO?", "NO BAROMETER", {}},
        {Ui::DEVICE_HEAD, "VACUUM?", "NO VACUUM", {}},
        // Refused while no barometer is there, whatever the unit.
        {Ui::DEVICE_HEAD, "BAROUNITS PSI", "", {"Parameter Error: PSI"}},
    };
    RunCases(cases);
}

TEST_F(ParserMeasurement, UnitsByDeviceAndRefusedNames)
{
    // Only the difference is checked, because bringing up the fixture may already have asked for
    // refreshes.
    const int refreshesBefore = instrument.refreshes;
    // Each refused name is followed by a query that shows the earlier unit still in force. BAR is
    // refused for ambient temperature although it is a pressure unit the head can use.
    const std::vector<sCase> cases = {
        {Ui::DEVICE_HUMIDITY, "UNITS?", "%RH", {}},
        {Ui::DEVICE_HEAD, "UNITS?", "BAR", {}},
        {Ui::DEVICE_HEAD, "UNITS PSI", "", {}},
        {Ui::DEVICE_HEAD, "UNITS?", "PSI", {}},
        {Ui::DEVICE_HEAD, "UNITS FURLONG", "", {"Parameter Error: FURLONG"}},
        {Ui::DEVICE_HEAD, "UNITS?", "PSI", {}},
        // A temperature device parses a temperature unit, not a pressure unit.
        {Ui::DEVICE_AMB_TEMP, "UNITS K", "", {}},
        {Ui::DEVICE_AMB_TEMP, "UNITS?", "K", {}},
        {Ui::DEVICE_AMB_TEMP, "UNITS BAR", "", {"Parameter Error: BAR"}},
        {Ui::DEVICE_AMB_TEMP, "UNITS?", "K", {}},
        {Ui::DEVICE_HEAD, "BAROUNITS MBAR", "", {}},
        {Ui::DEVICE_HEAD, "BAROUNITS?", "MBAR", {}},
        {Ui::DEVICE_HEAD, "BAROUNITS NOUNIT", "", {"Parameter Error: NOUNIT"}},
        {Ui::DEVICE_HEAD, "BAROUNITS?", "MBAR", {}},
    };
    RunCases(cases);
    // The head keeps PSI through the later rows, so setting the temperature and barometer units
    // did not reach it.
    EXPECT_EQ(head.units, PSI);
    // The three accepted changes are PSI, K and MBAR; extra refreshes are allowed.
    EXPECT_GE(instrument.refreshes - refreshesBefore, 3) << "each accepted unit asks for a refresh";
}

TEST_F(ParserMeasurement, BarometerReadingFollowsItsUnit)
{
    mgr.SetBaroPressure(Pressure(1.01325, BAR, ABSOLUTE));
    // The unit is changed after the pressure was stored, so the reading must be converted and not
    // just relabelled: 1.01325 bar is 1013.25 mbar.
    EXPECT_EQ(Reply("BAROUNITS MBAR"), "");
    EXPECT_EQ(Reply("BARO?"), "+1.0132500E+03");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ParserMeasurement, MassCommandsNeedALoadCell)
{
    // No load cell: nothing is sent and the client learns why from the queue.
    const std::vector<sCase> offline = {
        {Ui::DEVICE_HEAD, "MASS?", "", {"Load cell offline"}},
        {Ui::DEVICE_HEAD, "MASSUNITS?", "", {"Load cell offline"}},
        {Ui::DEVICE_HEAD, "MASSUNITS GRAMS", "", {"Load cell offline"}},
    };
    // Runs while the global load cell pointer is still null from SetUp.
    RunCases(offline);

    loadCell.Weigh(Mass(1.5, KILOGRAMS));
    loadCell.Unit(KILOGRAMS);
    // The parser looks the load cell up again for later commands, so the same parser now answers
    // what it refused above.
    cObjects::loadCell = &loadCell;
    // Choosing GRAMS turns the 1.5 kg reply into 1500, or +1.5000000E+03. The unknown unit then
    // leaves GRAMS selected.
    const std::vector<sCase> online = {
        {Ui::DEVICE_HEAD, "MASS?", "+1.5000000E+00", {}},
        {Ui::DEVICE_HEAD, "MASSUNITS?", "KILOGRAMS", {}},
        {Ui::DEVICE_HEAD, "MASSUNITS GRAMS", "", {}},
        {Ui::DEVICE_HEAD, "MASS?", "+1.5000000E+03", {}},
        {Ui::DEVICE_HEAD, "MASSUNITS?", "GRAMS", {}},
        {Ui::DEVICE_HEAD, "MASSUNITS STONE", "", {"Parameter Error: STONE"}},
        {Ui::DEVICE_HEAD, "MASSUNITS?", "GRAMS", {}},
    };
    RunCases(online);
}

TEST_F(ParserMeasurement, FilterSettingsOnTheChosenDevice)
{
    // Levels are taken as words or numbers, so 1 reads back as LOW, and AVERAGE reads back under
    // the name BOXCAR. The length is sent as a plain integer but the percentage in exponent form.
    // The last row changes device to show that the settings are held per device.
    const std::vector<sCase> cases = {
        {Ui::DEVICE_AMB_PRESS, "FILTER HIGH", "", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTER?", "HIGH", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTER 1", "", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTER?", "LOW", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTER SHARP", "", {"Parameter Error: SHARP"}},
        {Ui::DEVICE_AMB_PRESS, "FILTER?", "LOW", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERTYPE AVERAGE", "", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERTYPE?", "BOXCAR", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERTYPE BUTTERWORTH", "", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERTYPE?", "BUTTERWORTH", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERTYPE KALMAN", "", {"Parameter Error: KALMAN"}},
        {Ui::DEVICE_AMB_PRESS, "FILTERLEN 12", "", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERLEN?", "12", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERPCT 2.5", "", {}},
        {Ui::DEVICE_AMB_PRESS, "FILTERPCT?", "+2.5000000E+00", {}},
        // The other device kept its own level.
        {Ui::DEVICE_HUMIDITY, "FILTER?", "NORMAL", {}},
    };
    RunCases(cases);
}

TEST_F(ParserMeasurement, ResolutionFiveToEight)
{
    // 4 and 9 lie just outside the accepted range. The valid 6 goes first, so the check after the
    // table also proves that none of the three refusals overwrote it.
    const std::vector<sCase> cases = {
        {Ui::DEVICE_HEAD, "RESOLUTION 6", "", {}},
        {Ui::DEVICE_HEAD, "RESOLUTION 9", "", {"Parameter Error: 9"}},
        {Ui::DEVICE_HEAD, "RESOLUTION 4", "", {"Parameter Error: 4"}},
        {Ui::DEVICE_HEAD, "RESOLUTION SIX", "", {"Parameter Error: SIX"}},
    };
    RunCases(cases);
    EXPECT_EQ(head.resolution, 6u);
}

TEST_F(ParserMeasurement, DateOfCalibrationIsHeldToTheCalibrationLock)
{
    EXPECT_EQ(Reply("DOC 3/7/2024"), "");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(head.dateOfCal, "3/7/2024");
    // An impossible date is refused and the stored one stays as it was.
    EXPECT_EQ(Reply("DOC 13/40/2024"), "");
    EXPECT_EQ(Errors(), Errs{"Parameter Error: 13/40/2024"});
    EXPECT_EQ(head.dateOfCal, "3/7/2024");

    // The date sent next is valid, so only the lock can be the reason for refusing it.
    instrument.calDisable = true;
    EXPECT_EQ(Reply("DOC 4/8/2025"), "");
    const Errs errors = Errors();
    // Stops the test before errors[0] is read from an empty list, and also shows that no parameter
    // error is added to the lock's message.
    ASSERT_EQ(errors.size(), 1u) << "the lock's refusal alone";
    EXPECT_NE(errors[0].find("See: CALDISABLE"), std::string::npos) << errors[0];
    EXPECT_EQ(head.dateOfCal, "3/7/2024");

    instrument.calDisable = false;
    // The same line is accepted once the lock is off, which confirms that the date itself was
    // never the problem.
    EXPECT_EQ(Reply("DOC 4/8/2025"), "");
    EXPECT_EQ(head.dateOfCal, "4/8/2025");
}

TEST_F(ParserMeasurement, PressureTypeByFirstLetter)
{
    // The row order matters for the evacuated column, since a vacuum once reached is kept for the
    // following rows. A home screen is expected only when the type changes to bi-directional;
    // asking again with G in that state is refused and shows none.
    struct
    {
        bool option;
        bool absoluteBase;
        bool evacuated;
        PType before;
        const char* line;
        PType after;
        bool homeScreen;
        Errs errors;
    } const cases[] = {
        {false, false, false, GAUGE, "PTYPE ABS", ABSOLUTE, false, {}},
        {false, false, false, GAUGE, "PTYPE BI", BI_DIRECTIONAL, true, {}},
        {false, false, false, ABSOLUTE, "PTYPE GAUGE", GAUGE, false, {}},
        {false, false, false, GAUGE, "PTYPE X", GAUGE, false, {"Parameter Error: X"}},
        {false, false, false, GAUGE, "PTYPE", GAUGE, false, {"Parameter Error: "}},
        // Option 15: gauge on an evacuated absolute base means bi-directional. The base is
        // evacuated from the first case that says so on (a reading of the module's 0 bar).
        {true, true, false, ABSOLUTE, "PTYPE G", GAUGE, false, {}},
        {true, true, true, ABSOLUTE, "PTYPE G", BI_DIRECTIONAL, true, {}},
        {true, true, true, BI_DIRECTIONAL, "PTYPE G", BI_DIRECTIONAL, false, {"Parameter Error: G"}},
        {true, false, true, ABSOLUTE, "PTYPE G", GAUGE, false, {}},
        {false, true, true, ABSOLUTE, "PTYPE G", GAUGE, false, {}},
    };
    for (const auto& c : cases)
    {
        cOption::bOptions[eOption::REMOTE_INTERPRET_GAU_BIDI] = c.option;
        head.absoluteBase = c.absoluteBase;
        head.current = c.before;
        // The virtual vacuum is updated only if the pressure is not yet below the usable limit.
        // Writing the test as a negated "less than" also lets a NaN pressure through to the
        // update.
        if (c.evacuated && !(board.vacuum.getPressure() < USABLE_VACUUM_PASCALS))
        {
            ASSERT_TRUE(board.vacuum.updateVirtualVacuum());
        }
        // The window keeps adding to this list, so it is emptied for each row. The comparison
        // below then demands exactly one call with screen 0, or no call.
        screens.clear();
        EXPECT_EQ(Reply(c.line), "") << c.line;
        EXPECT_EQ(head.current, c.after) << c.line << " option " << c.option;
        EXPECT_EQ(screens, c.homeScreen ? std::vector<int>{0} : std::vector<int>{}) << c.line;
        EXPECT_EQ(Errors(), c.errors) << c.line;
    }
}

TEST_F(ParserMeasurement, PressureTypeQueryNamesTheType)
{
    // DIFFERENTIAL has no word of its own in the reply and is reported as ABSOLUTE.
    const struct
    {
        PType type;
        const char* reply;
    } cases[] = {{GAUGE, "GAUGE"}, {ABSOLUTE, "ABSOLUTE"}, {BI_DIRECTIONAL, "BIDIRECTIONAL"}, {DIFFERENTIAL, "ABSOLUTE"}};
    for (const auto& c : cases)
    {
        head.current = c.type;
        EXPECT_EQ(Reply("PTYPE?"), c.reply);
    }
}

namespace
{
// The same commands as a client on RS-232 sees them, through the remote manager.
class RemoteMeasurement : public ParserMeasurement
{
protected:
    void SetUp() override
    {
        ParserMeasurement::SetUp();
        remote.SetSourcePort(SOURCE_RS232, &port);
        port.Connect();
        remote.setLoadCellReady(true);
        cObjects::remoteMgr = &remote;
        // An error left over from connecting would mark the first reply with E in place of the
        // leading space.
        cError::Clear();
    }
    void TearDown() override
    {
        // Cleared before the base class takes down the objects behind the manager, and before the
        // manager itself is destroyed.
        cObjects::remoteMgr = nullptr;
        ParserMeasurement::TearDown();
    }
    std::string Send(const std::string& line)
    {
        // The line ending completes the command, and one update then parses it and writes the
        // answer. The returned bytes include the status character in front and the closing CR LF,
        // which the parser's own reply lacks.
        port.Inject(line + "\r\n");
        remote.Update();
        return port.TakeWritten();
    }

    // Members are destroyed in reverse order, so the clock outlives the scope that installs it and
    // the port outlives the manager that uses it.
    cTestClock clock;
    cScopedClock scopedClock{clock};
    cCommMemory port{static_cast<eCommPort>(4), "rs232"};
    cRemoteMgr remote;
};
} // namespace

TEST_F(RemoteMeasurement, ReadingReplyInEveryOutputFormat)
{
    // The head shows 2.5 bar; head temperature 20, ambient 1 bar, 21 degrees, 40 %RH.
    mgr.SetBaroPressure(Pressure(1.01325, BAR, ABSOLUTE));
    const std::string p = "+2.5000000E+00";
    // Begins with a comma so that it can follow either the pressure or the vacuum field.
    const std::string envs = ",+2.0000000E+01,+1.0000000E+00,+2.1000000E+01,+4.0000000E+01";
    // A missing barometer is treated differently by format: 4 puts NO BAROMETER in its field,
    // while 6 leaves the field out. Format 6 therefore sends five fields with neither sensor and
    // six with the vacuum sensor alone.
    struct
    {
        unsigned format;
        bool barometer;
        bool vacuum;
        std::string reply;
    } const cases[] = {
        {1, true, true, " " + p + "\r\n"},
        {2, true, true, " " + p + ",BAR\r\n"},
        {4, false, true, " " + p + ",NO BAROMETER\r\n"},
        {5, true, true, " " + p + envs + "\r\n"},
        // Without barometer and vacuum sensor exactly five fields.
        {6, false, false, " " + p + envs + "\r\n"},
        {6, false, true, " " + p + ",+1.0000000E-05" + envs + "\r\n"},
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ(remote.SetOutform(c.format), 1);
        // Both sensors are set up or taken down for every row, so no row depends on the one
        // before.
        if (c.barometer)
            baro.Up(0.0, 1.2, 1.01325);
        else
            baro.Down();
        if (c.vacuum)
            board.vacuum.Up(0.0, 0.001, 0.00001);
        else
            board.vacuum.Down();
        EXPECT_EQ(Send("?"), c.reply) << "format " << c.format;
        // A missing sensor must not queue an error here, since that would mark the next row's
        // reply.
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(RemoteMeasurement, ReadingReplyWithBarometersInTheirOwnUnits)
{
    baro.Up(0.0, 1.2, 1.01325);
    board.vacuum.Up(0.0, 0.001, 0.00001);
    ASSERT_EQ(remote.SetOutform(4), 1);
    // The internal barometer before its first reading holds one atmosphere in bar.
    EXPECT_EQ(Send("?"), " +2.5000000E+00,+1.0132500E+00\r\n");
    // The external barometer, when up, is the one that counts.
    ext.Up(0.0, 1.2, 1.0);
    EXPECT_EQ(Send("?"), " +2.5000000E+00,+1.0000000E+00\r\n");
    // With both sensors up this format has seven fields: head pressure, barometer, vacuum and the
    // four ambient and head temperature values.
    ASSERT_EQ(remote.SetOutform(6), 1);
    EXPECT_EQ(Send("?"),
              " +2.5000000E+00,+1.0000000E+00,+1.0000000E-05,+2.0000000E+01,+1.0000000E+00,+2.1000000E+01,+4.0000000E+01\r\n");
}

TEST_F(RemoteMeasurement, PeakFormatFollowsTheChosenDevice)
{
    ASSERT_EQ(remote.SetOutform(3), 1);
    cParser::activeRemoteDevice = Ui::DEVICE_AMB_TEMP;
    board.ambientTemp.Read(21.0);
    // Resetting after the reading makes both peaks start from 21, so the two peak fields are
    // equal.
    mgr.PeakReset(Ui::DEVICE_AMB_TEMP);
    EXPECT_EQ(Send("?"), " +2.5000000E+00,+2.1000000E+01,+2.1000000E+01\r\n");
    // The head's peaks come from the head manager.
    cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
    // The first field stays the head's 2.5 bar whichever device is chosen; only the two peak
    // fields follow the device.
    EXPECT_EQ(Send("?"), " +2.5000000E+00,+0.0000000E+00,+0.0000000E+00\r\n");
}

TEST_F(RemoteMeasurement, ARefusalMarksTheNextReplyAndSendsNothingItself)
{
    EXPECT_EQ(Send("MASS?"), "") << "no load cell";
    // The mark does not remove the error: it is still in the queue afterwards. Once the errors
    // have been taken, the next reply starts with a space again.
    EXPECT_EQ(Send("UNITS?"), "EBAR\r\n");
    EXPECT_EQ(Errors(), Errs{"Load cell offline"});
    EXPECT_EQ(Send("UNITS?"), " BAR\r\n");
}
