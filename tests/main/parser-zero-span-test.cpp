// The zero and span commands and the calibration saves through the real parser, over the
// sensors and their simulated modules: what each command writes into the module, and that a
// refused one (head chosen, lock on, no factory right, a value the sensor refuses) writes
// nothing.
#include "tests/main/device-modules-fixture.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace
{
using Errs = std::vector<std::string>;
using Wire = std::vector<std::string>;

const char* const LOCKED = "Failed Command Error: See: CALDISABLE";
const char* const NO_FACTORY_RIGHT = "Failed Command Error: Factory calibration not enabled";

class ParserZeroSpan : public DeviceModules
{
protected:
    // The barometer chosen and shown in mbar, reading its module's value, the factory right held.
    void StartOnTheBarometer(const std::string& reading = "1013.2500")
    {
        Start(sModules(), [&] { baro->SetReading(reading); });
        lock.factory = true;
        ASSERT_EQ(Reply("SENSOR BARO"), "");
        // Values in the module's own unit.
        ASSERT_EQ(Reply("BAROUNITS MBAR"), "");
        ASSERT_TRUE(AwaitReading(std::stod(reading) / 1000.0));
        ClearWire();
        cError::Clear();
    }
    // Polls the barometer as the 50 ms tick does until it holds the reading (bar).
    bool AwaitReading(double bar)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end)
        {
            internal->update();
            if (std::fabs(internal->GetReading() - bar) < 1e-9)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // The module's committed value, once the unawaited save is in.
    static double Committed(const char* keyword)
    {
        Heard(*baro);
        return std::stod(baro->GetCommitted(keyword));
    }
    // A few reading cycles, so that the reading follows a new calibration.
    void Settle()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        while (std::chrono::steady_clock::now() < end)
        {
            internal->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ClearWire();
    }
    // The present reading in the display unit, mbar.
    double Reading() const { return internal->GetReading() * 1000.0; }
};
} // namespace

TEST_F(ParserZeroSpan, TheHeadTakesNoneOfTheFourteen)
{
    Start();
    lock.factory = true;
    for (const char* line : {"ZERO 1", "SPAN 1", "SETZERO 0", "SETSPAN 1", "CALZERO 1", "CALSPAN 1", "SETCALZERO 0",
                             "SETCALSPAN 1", "ZERO?", "SPAN?", "CALZERO?", "CALSPAN?", "SAVE_CAL", "SAVE_FACTORY"})
    {
        EXPECT_EQ(Reply(line), "") << line;
        EXPECT_EQ(Errors(), Errs{"Command not supported for device: HEAD"}) << line;
        EXPECT_EQ(AllHeard(), Wire{}) << line;
    }
    EXPECT_EQ(head.saves, 0);
}

// Each setting reaches the module and is committed there; the queries read it back.
TEST_F(ParserZeroSpan, SettingsAreWrittenToTheModuleAndReadBack)
{
    StartOnTheBarometer();
    EXPECT_EQ(Reply("SPAN?"), "+1.0000000E+00") << "never spanned";
    const struct
    {
        const char* line;
        const char* keyword;
        double committed; // in the module's unit, mbar
        const char* query;
        const char* reply;
    } absolute[] = {
        {"SETZERO 0.5", "ZC", 0.5, "ZERO?", "+5.0000000E-01"},
        {"SETZERO ?", "ZC", 0.0, "ZERO?", "+0.0000000E+00"},
        {"SETSPAN 1.0002", "SC", 1.0002, "SPAN?", "+1.0002000E+00"},
        {"SETSPAN ?", "SC", 1.0, "SPAN?", "+1.0000000E+00"},
        {"SETCALZERO -0.25", "ZI", -0.25, "CALZERO?", "-2.5000000E-01"},
        {"SETCALZERO ?", "ZI", 0.0, "CALZERO?", "+0.0000000E+00"},
        {"SETCALSPAN 0.9999", "SI", 0.9999, "CALSPAN?", "+9.9990000E-01"},
        {"SETCALSPAN ?", "SI", 1.0, "CALSPAN?", "+1.0000000E+00"},
    };
    for (const auto& c : absolute)
    {
        SCOPED_TRACE(c.line);
        const unsigned savesBefore = baro->CountSaves();
        const int refreshes = lock.refreshes;
        EXPECT_EQ(Reply(c.line), "");
        EXPECT_EQ(Errors(), Errs{});
        // The customer calibration is on the screens; the factory one is not.
        EXPECT_EQ(lock.refreshes > refreshes, c.keyword[1] == 'C');
        EXPECT_NEAR(Committed(c.keyword), c.committed, 1e-7);
        EXPECT_GT(baro->CountSaves(), savesBefore);
        EXPECT_EQ(Reply(c.query), c.reply);
        Settle();
    }
    // The reference forms: the present reading shall read the value given, from a cleared zero
    // or span.
    const struct
    {
        const char* line;
        const char* keyword;
        double value;
        bool zero;
        const char* query;
    } reference[] = {
        {"ZERO ", "ZC", 1013.5, true, "ZERO?"},
        {"CALZERO ", "ZI", 1013.0, true, "CALZERO?"},
        {"SPAN ", "SC", 1013.35, false, "SPAN?"},
        {"CALSPAN ", "SI", 1013.15, false, "CALSPAN?"},
    };
    for (const auto& c : reference)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Reply(std::string(c.line) + "?"), "");
        Settle();
        const double expected = c.zero ? c.value - Reading() : c.value / Reading();
        EXPECT_EQ(Reply(c.line + std::to_string(c.value)), "");
        EXPECT_EQ(Errors(), Errs{});
        EXPECT_NEAR(Committed(c.keyword), expected, 1e-7);
        EXPECT_NEAR(std::stod(Reply(c.query)), expected, 1e-6);
        Settle();
    }
}

TEST_F(ParserZeroSpan, RefusedValuesWriteNothing)
{
    StartOnTheBarometer("900.0000");
    const struct
    {
        const char* line;
        Errs errors;
    } cases[] = {
        // Below half the range (800 to 1200 mbar): the span would be taken from a poor point.
        {"SPAN 900", {"Cal Error: Unable to set span below 50%", "Parameter Error: 900"}},
        {"SETSPAN 1.5", {"Parameter Error: 1.5"}},
        {"SETSPAN FAST", {"Parameter Error: FAST"}},
        {"SETZERO 1000", {"Parameter Error: 1000"}},
        {"ZERO", {"Parameter Error: "}},
        {"CALSPAN NONE", {"Parameter Error: NONE"}},
        // The factory values have no limits, but a number too large for a double is none.
        {"SETCALZERO 1E999", {"Parameter Error: 1E999"}},
        {"SETCALZERO -1E999", {"Parameter Error: -1E999"}},
        {"SETCALSPAN 1E999", {"Parameter Error: 1E999"}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Reply(c.line), "") << c.line;
        EXPECT_EQ(Errors(), c.errors) << c.line;
        EXPECT_EQ(Heard(*baro), Wire{}) << c.line;
    }
    EXPECT_EQ(Reply("SPAN?"), "+1.0000000E+00");
    EXPECT_EQ(Reply("ZERO?"), "+0.0000000E+00");
    EXPECT_EQ(Reply("CALSPAN?"), "+1.0000000E+00");
    EXPECT_EQ(Reply("CALZERO?"), "+0.0000000E+00");
}

TEST_F(ParserZeroSpan, SavesWriteTheCustomerOrTheFactoryCalibration)
{
    StartOnTheBarometer();
    const unsigned saves = baro->CountSaves();
    EXPECT_EQ(Reply("SAVE_CAL"), "");
    EXPECT_EQ(Errors(), Errs{});
    const Wire customer = Heard(*baro);
    EXPECT_GT(baro->CountSaves(), saves);
    EXPECT_EQ(Reply("SAVE_FACTORY"), "");
    EXPECT_EQ(Errors(), Errs{});
    const Wire factory = Heard(*baro);
    auto sends = [](const Wire& wire, const std::string& keyword) {
        for (const std::string& c : wire)
            if (c.compare(0, keyword.size() + 1, keyword + " ") == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(sends(customer, "ZC") && sends(customer, "SC")) << customer.size();
    EXPECT_TRUE(sends(factory, "ZI") && sends(factory, "SI")) << factory.size();
    EXPECT_FALSE(sends(customer, "ZI"));
    EXPECT_FALSE(sends(factory, "ZC"));
}

// The lock refuses every change with one error 11 and nothing written; ZERO and SPAN give their
// own two errors. Without the factory right only the factory forms are refused, naming it. Once
// each right is held the same command is taken.
TEST_F(ParserZeroSpan, TheLockAndTheFactoryRightGuardEveryChange)
{
    StartOnTheBarometer();
    const struct
    {
        const char* line;
        bool factory;
        bool ownLockError;
    } commands[] = {
        {"ZERO 1013.3", false, true},   {"SPAN 1013.3", false, true},   {"SETZERO 0.1", false, false},
        {"SETSPAN 1.0001", false, false}, {"CALZERO 1013.3", true, false}, {"CALSPAN 1013.3", true, false},
        {"SETCALZERO 0.1", true, false}, {"SETCALSPAN 1.0001", true, false}, {"SAVE_CAL", false, false},
        {"SAVE_FACTORY", true, false},  {"SENSOR.DATA.SAVE", false, false}, {"SENSOR.CERT NEW CERT", false, false},
        {"SENSOR.DOC 02/03/2024", false, false},
    };
    for (const auto& c : commands)
    {
        SCOPED_TRACE(c.line);
        const std::string parameter = std::string(c.line).substr(std::string(c.line).find(' ') + 1);
        lock.calDisable = true;
        lock.factory = true;
        EXPECT_EQ(Reply(c.line), "");
        const Errs locked = c.ownLockError ? Errs{LOCKED, "Parameter Error: " + parameter} : Errs{LOCKED};
        EXPECT_EQ(Errors(), locked);
        EXPECT_EQ(Heard(*baro), Wire{});

        lock.calDisable = false;
        lock.factory = false;
        EXPECT_EQ(Reply(c.line), "");
        EXPECT_EQ(Errors(), c.factory ? Errs{NO_FACTORY_RIGHT} : Errs{});
        EXPECT_EQ(Heard(*baro).empty(), c.factory);

        lock.factory = true;
        EXPECT_EQ(Reply(c.line), "");
        EXPECT_EQ(Errors(), Errs{});
        EXPECT_FALSE(Heard(*baro).empty());
        Settle();
    }
    // Queries stay open under the lock.
    lock.calDisable = true;
    lock.factory = false;
    for (const char* query : {"ZERO?", "SPAN?", "CALZERO?", "CALSPAN?"})
    {
        EXPECT_NE(Reply(query), "") << query;
        EXPECT_EQ(Errors(), Errs{}) << query;
    }
}

// The temperature sensors take their zero as a difference in the display unit.
TEST_F(ParserZeroSpan, ATemperatureZeroIsADifference)
{
    Start();
    ASSERT_EQ(Reply("SENSOR HEADTEMP"), "");
    ASSERT_EQ(Reply("UNITS F"), "");
    ASSERT_EQ(Errors(), Errs{});
    ClearWire();
    EXPECT_EQ(Reply("SETZERO 0.9"), "");
    EXPECT_EQ(Errors(), Errs{});
    EXPECT_FALSE(Heard(*env).empty());
    EXPECT_NEAR(env->Committed().sensor[SIM_ENV_HEAD_TEMP].userZero, 0.5, 1e-7);
    EXPECT_EQ(Reply("ZERO?"), "+9.0000000E-01");
}
