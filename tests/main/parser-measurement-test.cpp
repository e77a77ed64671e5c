// The measurement commands of the maker's set through the real parser, over the sensor manager
// with sensors of the test's making, a recording head manager and a load cell without a module.
#include "instrument/main/parser.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "tests/main/sensor-mgr-fixture.h"
#include "tests/support/bare-load-cell.h"
#include "instrument/modules/head/head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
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

class ParserMeasurement : public SensorMgrTest
{
protected:
    void SetUp() override
    {
        SensorMgrTest::SetUp();
        cObjects::senMgr = &mgr;
        cObjects::loadCell = nullptr;
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        cOption::bOptions[eOption::REMOTE_INTERPRET_GAU_BIDI] = false;
        cParser::SetShowScreenHook([this](int app) { screens.push_back(app); });
        AllUp();
        cError::Clear();
    }
    void TearDown() override
    {
        cParser::SetShowScreenHook(nullptr);
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        cObjects::senMgr = nullptr;
        cObjects::loadCell = nullptr;
        SensorMgrTest::TearDown();
    }

    // The reply text of one line, "" when none is sent.
    std::string Reply(const std::string& line)
    {
        parser.Update(line);
        return parser.ResponseAvailable() ? parser.GetResponse() : "";
    }
    // Every queued error text, oldest first; the queue is left empty.
    static std::vector<std::string> Errors()
    {
        std::vector<std::string> texts;
        cError reader;
        while (cError::size() > 0)
        {
            texts.push_back(cError::GetString());
            reader.Pop();
        }
        return texts;
    }

    void RunCases(const std::vector<sCase>& cases)
    {
        for (const sCase& c : cases)
        {
            cParser::activeRemoteDevice = c.device;
            EXPECT_EQ(Reply(c.line), c.reply) << c.line << " on device " << c.device;
            EXPECT_EQ(Errors(), c.errors) << c.line << " on device " << c.device;
        }
    }

    cParser parser;
    cWeighedLoadCell loadCell;
    std::vector<int> screens;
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

TEST_F(ParserMeasurement, MissingBarometerAndVacuumSensorAnswerTheirTextNotAnError)
{
    baro.Down();
    ext.Down();
    board.vacuum.Down();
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
    const int refreshesBefore = instrument.refreshes;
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
    EXPECT_EQ(head.units, PSI);
    EXPECT_GE(instrument.refreshes - refreshesBefore, 3) << "each accepted unit asks for a refresh";
}

TEST_F(ParserMeasurement, BarometerReadingFollowsItsUnit)
{
    mgr.SetBaroPressure(Pressure(1.01325, BAR, ABSOLUTE));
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
    RunCases(offline);

    loadCell.Weigh(Mass(1.5, KILOGRAMS));
    loadCell.Unit(KILOGRAMS);
    cObjects::loadCell = &loadCell;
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
    EXPECT_EQ(Reply("DOC 13/40/2024"), "");
    EXPECT_EQ(Errors(), Errs{"Parameter Error: 13/40/2024"});
    EXPECT_EQ(head.dateOfCal, "3/7/2024");

    instrument.calDisable = true;
    EXPECT_EQ(Reply("DOC 4/8/2025"), "");
    const Errs errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << "the lock's refusal alone";
    EXPECT_NE(errors[0].find("See: CALDISABLE"), std::string::npos) << errors[0];
    EXPECT_EQ(head.dateOfCal, "3/7/2024");

    instrument.calDisable = false;
    EXPECT_EQ(Reply("DOC 4/8/2025"), "");
    EXPECT_EQ(head.dateOfCal, "4/8/2025");
}

TEST_F(ParserMeasurement, PressureTypeByFirstLetter)
{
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
        if (c.evacuated && !(board.vacuum.getPressure() < USABLE_VACUUM_PASCALS))
        {
            ASSERT_TRUE(board.vacuum.updateVirtualVacuum());
        }
        screens.clear();
        EXPECT_EQ(Reply(c.line), "") << c.line;
        EXPECT_EQ(head.current, c.after) << c.line << " option " << c.option;
        EXPECT_EQ(screens, c.homeScreen ? std::vector<int>{0} : std::vector<int>{}) << c.line;
        EXPECT_EQ(Errors(), c.errors) << c.line;
    }
}

TEST_F(ParserMeasurement, PressureTypeQueryNamesTheType)
{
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
