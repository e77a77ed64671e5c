// The external barometer as the instrument uses it: on its own USB serial port (a
// pseudo-terminal) with the simulated barometer answering in one of its three dialects.
#include "instrument/modules/sensor/external-barometer.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/utility/clock.h"
#include "simulator/sim-external-barometer.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/counting-port.h"
#include "tests/support/paced-clock.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

// Runs cExternalBarometer against a simulated barometer that stays on one port for the whole
// suite. A test first sets the simulator's state and faults and then constructs the barometer,
// because the constructor already does the connecting; after that update both sends the queries
// and takes the answers. Simulator, port and Pressure::ambient_pressure outlive a single test, so
// SetUp puts them back, and a test that makes barometers in a loop drains the line itself before
// the next one.
class ExternalBarometer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The root is made before the device and deleted after it, so it is there for the device's
        // whole life.
        root = new cTempRoot;
        device = new cSimSerialDevice;
        sim = std::make_shared<cSimExternalBarometer>();
        device->Attach(sim);
        ASSERT_TRUE(device->Open("/dev/ttyUSB2"));
    }
    static void TearDownTestSuite()
    {
        delete device;
        delete root;
        sim.reset();
    }

    void SetUp() override
    {
        // State and faults go back to their defaults before the drain, so that nothing a leftover
        // fault does can follow it. The ambient pressure is a static that readings overwrite; a
        // test that expects it untouched relies on the 1.01325 bar set here.
        sim->SetState(sSimBaroState());
        sim->SetFaults(sSimBaroFaults());
        Pressure::ambient_pressure = Pressure(1.01325, BAR, BAROMETER);
        Drain();
    }

    // Leaves nothing of an earlier test on the line.
    static void Drain()
    {
        // The order matters: the pause lets an answer still under way arrive, Update brings it
        // into the port's buffer, and only then can FlushInput throw it away. The heard commands
        // go last, so that one sent just before the drain is forgotten too.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        cComm* port = cCommunicationsMgr::GetComm(COMM_USB_2);
        port->Update();
        port->FlushInput();
        sim->ClearCommands();
    }

    std::unique_ptr<cExternalBarometer> Make(eSimBaroDialect dialect)
    {
        // Changes the dialect alone and keeps the unit, value and serial number the test has set
        // before. The state must be complete by the time the barometer is constructed, since its
        // connection queries are answered from it.
        sSimBaroState s = sim->GetState();
        s.dialect = dialect;
        sim->SetState(s);
        return std::make_unique<cExternalBarometer>(COMM_USB_2);
    }

    // The main window's 50 ms tick for a while; the number of calls that took a line.
    static int Tick(cExternalBarometer& baro, int milliseconds)
    {
        // Calls update first and sleeps afterwards, so even a short time gives at least one call:
        // 150 ms makes about three, at 0, 50 and 100 ms. The time is real time, so a busy machine
        // gets fewer calls and callers should not count on an exact number.
        int lines = 0;
        const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
        while (Clock::now() < end)
        {
            if (baro.update())
                ++lines;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return lines;
    }

    // The commands the simulated barometer heard, once it has heard at least this many (real
    // time, bounded: its thread may lag on a busy machine).
    static Lines HeardCommands(size_t atLeast)
    {
        // On a timeout it returns what there is instead of failing, so the caller's comparison
        // shows which commands are absent. It may also return more than asked for, which is how a
        // test notices a command too many.
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (sim->GetCommands().size() < atLeast && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return sim->GetCommands();
    }

    // Waits until the port holds a whole line (real time, bounded).
    static void WaitForLine()
    {
        // The loop ends with the first bytes in the buffer, which need not be the whole line; the
        // 20 ms afterwards give the rest time to arrive. After two seconds without input it
        // returns without a failure, and the caller's own check has to notice.
        cComm* port = cCommunicationsMgr::GetComm(COMM_USB_2);
        const auto end = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < end && port->InputSize() == 0)
        {
            port->WaitForInput(10000);
            port->Update();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // A quartz barometer that has read the value in the unit, then falls silent so that the
    // test hands it its answers.
    std::unique_ptr<cExternalBarometer> QuietQuartz(unsigned unitCode, double value, double bar)
    {
        // The value is in the unit of the code while the expected result is in bar: code 5 (MPa)
        // with 0.1 must read 1.0 bar.
        sSimBaroState s;
        s.unitCode = unitCode;
        s.value = value;
        sim->SetState(s);
        auto baro = Make(eSimBaroDialect::QUARTZ);
        EXPECT_TRUE(baro->isInitialized());
        // Without the filter a reading comes through unchanged, so the exact comparisons here and
        // in the calling tests hold from the first answer on.
        baro->SetFilterLevel(FILTER_OFF);
        Tick(*baro, 300);
        EXPECT_DOUBLE_EQ(baro->getPressure().get_double(BAR), bar);
        sSimBaroFaults f;
        f.silent = true;
        sim->SetFaults(f);
        // These ticks take an answer that was already on its way when the simulator fell silent;
        // the drain then clears the rest. From here on the lines a test sends are the only input.
        Tick(*baro, 200);
        Drain();
        return baro;
    }
    // The next query goes out and the line comes as its answer; whether update took a line.
    static bool Answer(cExternalBarometer& baro, const char* line)
    {
        // 110 ms is just over the 100 ms query period, so a query is due if none is pending. The
        // update must return false: the line was emptied and the simulator is silent, so there is
        // nothing to take yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(110));
        EXPECT_FALSE(baro.update());
        device->Send({{line, 0}});
        WaitForLine();
        return baro.update();
    }

    static cTempRoot* root;
    static cSimSerialDevice* device;
    // Shared with the device it is attached to, while the tests keep this handle to change its
    // behaviour and read what it heard.
    static std::shared_ptr<cSimExternalBarometer> sim;
};

cTempRoot* ExternalBarometer::root = nullptr;
cSimSerialDevice* ExternalBarometer::device = nullptr;
std::shared_ptr<cSimExternalBarometer> ExternalBarometer::sim;
} // namespace

TEST_F(ExternalBarometer, EachDialectIsFoundAndReadEveryPeriod)
{
    // The three rows give different pressures in bar, so a value left over from the row before
    // cannot pass: 14.6959 psi x 0.0689475729 is about 1.013247, 1013.25 mbar is 1.01325 and 101.2
    // kPa is 1.012. The connect lines show the order of the search: the quartz serial number is
    // asked first, and without a usable answer "*IDN?" follows.
    struct
    {
        eSimBaroDialect dialect;
        double value;
        unsigned unitCode;
        const char* unitName;
        bool quartz;
        bool scpi;
        PressureUnits calUnits;
        double bar;
        Lines connectLines;
        const char* query;
        const char* manufacturer;
        const char* id;
    } const cases[] = {
        {eSimBaroDialect::QUARTZ, 14.6959, 1, "", true, false, PSI, 14.6959 * 0.0689475729316836,
         {"*0100SN", "UN=3", "*0100UN", "*0100SN", "*0100MN", "*0100VR", "*0100PF"}, "*0100P3", "PAROS",
         "PAROS, XB-2000, 120345, 1.04"},
        {eSimBaroDialect::TOVRAK, 1013.25, 0, "MBAR", false, false, MBAR, 1.01325,
         {"*0100SN", "*IDN?", "CMDSET?", "UNITS?"}, "?", "TOVRAK", "TOVRAK,XB-2000,120345,1.04"},
        {eSimBaroDialect::SCPI, 101.2, 0, "KPA", false, true, KPA, 1.012,
         {"*0100SN", "*IDN?", "CMDSET?", "UNIT?"}, "MEAS:PRES?", "TOVRAK", "TOVRAK,XB-2000,120345,1.04"},
    };
    // The period is the barometer's own, on the clock it reads: the ticks pass on a simulated
    // clock, each waiting in real time for the simulated barometer to have answered.
    cPacedClock clock;
    cScopedClock scoped(clock);
    // Stands between the barometer and the device and counts the bytes written, which is how the
    // loop below sees that a tick sent a query.
    cCountingUsb port(COMM_USB_2, *device);
    clock.WatchPort(&port);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.query);
        Drain();
        port.Connect();
        port.FlushInput();
        sSimBaroState s;
        s.value = c.value;
        s.unitCode = c.unitCode;
        s.unitName = c.unitName;
        s.dialect = c.dialect;
        sim->SetState(s);
        // Constructed directly and not through Make, since the barometer has to use the counting
        // port.
        auto baro = std::make_unique<cExternalBarometer>(COMM_USB_2, port);
        ASSERT_TRUE(baro->isInitialized());
        EXPECT_EQ(baro->isDquartz(), c.quartz);
        EXPECT_EQ(baro->isScpi(), c.scpi);
        EXPECT_EQ(baro->getCalUnits(), c.calUnits);
        EXPECT_EQ(baro->getManufacturer(), c.manufacturer);
        EXPECT_EQ(baro->getModel(), "XB-2000");
        EXPECT_EQ(baro->GetSerialNumber(), "120345");
        EXPECT_EQ(baro->getVersion(), "1.04");
        EXPECT_EQ(baro->getID(), c.id);
        EXPECT_EQ(sim->GetCommands(), c.connectLines);
        // Until the first reading the barometer reads 1 bar.
        EXPECT_DOUBLE_EQ(baro->getPressure().get_double(BAR), 1.0);

        // A second of the main window's 50 ms ticks.
        ASSERT_TRUE(port.Settle());
        sim->ClearCommands();
        int lines = 0;
        std::vector<int64_t> queries;
        // Twenty ticks of 50 ms make one simulated second. The time of a query is noted before the
        // clock advances, so it is the time of the tick that sent it, and Settle lets the answer
        // arrive before the next tick looks for it.
        for (int tick = 0; tick < 20; ++tick)
        {
            const size_t written = port.CountWritten();
            lines += baro->update() ? 1 : 0;
            if (port.CountWritten() != written)
                queries.push_back(clock.NowMicroseconds());
            ASSERT_TRUE(port.Settle()) << "the barometer's thread did not keep up";
            clock.Advance(50000);
        }
        EXPECT_GE(lines, 5);
        // Every query but the last is answered by the next one.
        EXPECT_GE(lines + 1, static_cast<int>(queries.size()));
        // The filter keeps its default level here, so the 1 bar start value must not linger in the
        // filtered result: 1e-9 leaves no room for a blend of the two.
        EXPECT_NEAR(baro->getPressure().get_double(BAR), c.bar, 1e-9);
        EXPECT_EQ(baro->getPressure().get_type(), BAROMETER);
        EXPECT_NEAR(Pressure::ambient_pressure.get_double(BAR), c.bar, 1e-9);
        const Lines heard = sim->GetCommands();
        // As many commands as ticks that wrote something: a tick sends one query at most and
        // nothing besides.
        EXPECT_EQ(heard.size(), queries.size());
        for (const std::string& line : heard)
            EXPECT_EQ(line, c.query);
        // At most one query per 100 ms period, though the tick comes every 50 ms.
        EXPECT_LE(queries.size(), 11u);
        for (size_t i = 1; i < queries.size(); ++i)
            EXPECT_GE(queries[i] - queries[i - 1], static_cast<int64_t>(cExternalBarometer::DEFAULT_UPDATE_US)) << i;
        baro.reset();
    }
    port.Disconnect();
}

TEST_F(ExternalBarometer, QuartzUnitCodes)
{
    // The index is the unit code the transducer reports. Code 9 is one past the end of the table,
    // so the loop must not look it up.
    const PressureUnits units[] = {USER1, PSI, MBAR, BAR, KPA, MPA, INHG0C, MMHG0C, MH2O4C};
    for (unsigned code = 0; code <= 9; ++code)
    {
        Drain();
        sSimBaroState s;
        s.unitCode = code;
        sim->SetState(s);
        auto baro = Make(eSimBaroDialect::QUARTZ);
        if (code < 9)
        {
            EXPECT_TRUE(baro->isInitialized()) << code;
            EXPECT_EQ(baro->getCalUnits(), units[code]) << code;
        }
        else
        {
            // A unit the instrument does not know: readings would convert to nothing.
            EXPECT_EQ(baro->getCalUnits(), INVALID);
            EXPECT_FALSE(baro->isInitialized());
            // A barometer that failed to connect stays harmless to tick: update simply takes no
            // line.
            EXPECT_FALSE(baro->update());
        }
    }
}

TEST_F(ExternalBarometer, QuartzRangeAndSerialNumberFromItsAnswers)
{
    sSimBaroState s;
    s.unitCode = 1;
    // The full scale is in the transducer's own unit, here code 1, psi. getRangeMax gives it as a
    // Pressure, while GetRangeMax, different only in its first letter, gives the plain number in
    // bar: 30 x 0.0689475729 is about 2.0684.
    s.fullScale = "30.000";
    sim->SetState(s);
    auto baro = Make(eSimBaroDialect::QUARTZ);
    ASSERT_TRUE(baro->isInitialized());
    EXPECT_DOUBLE_EQ(baro->getRangeMax().get_double(PSI), 30.0);
    EXPECT_EQ(baro->getRangeMax().get_type(), ABSOLUTE);
    EXPECT_DOUBLE_EQ(baro->getRangeMin().get_double(PSI), 0.0);
    EXPECT_NEAR(baro->GetRangeMax(), 30.0 * 0.0689475729316836, 1e-12);
    EXPECT_EQ(baro->GetRangeMin(), 0.0);
    EXPECT_EQ(baro->getSerialNumberValue(), 120345);
}

TEST_F(ExternalBarometer, MakersUnitAnswers)
{
    // Unit names are also known in lower or mixed case, unlike the maker's name, whose letters
    // must match exactly.
    struct
    {
        eSimBaroDialect dialect;
        const char* name;
        PressureUnits unit;
    } const cases[] = {
        {eSimBaroDialect::TOVRAK, "hPa", HPA},
        {eSimBaroDialect::SCPI, "psi", PSI},
        // A unit not in the table: no usable reading, so no connection.
        {eSimBaroDialect::TOVRAK, "FURLONG", INVALID},
    };
    for (const auto& c : cases)
    {
        Drain();
        sSimBaroState s;
        s.unitName = c.name;
        sim->SetState(s);
        auto baro = Make(c.dialect);
        EXPECT_EQ(baro->isInitialized(), c.unit != INVALID) << c.name;
        if (c.unit != INVALID)
        {
            EXPECT_EQ(baro->getCalUnits(), c.unit) << c.name;
        }
    }
}

TEST_F(ExternalBarometer, SilenceCostsTwoWaitsOfTwoSeconds)
{
    sSimBaroFaults f;
    f.silent = true;
    sim->SetFaults(f);
    cTestClock clock(100);
    cScopedClock scoped(clock);
    const int64_t before = clock.Peek();
    const auto wallBefore = Clock::now();
    cExternalBarometer baro(COMM_USB_2);
    // Taken right after the constructor, so it holds the connection attempt alone: two seconds for
    // the quartz query and two for the maker's, with up to 0.1 s on top for the clock's own
    // progress.
    const int64_t waited = clock.Peek() - before;
    EXPECT_FALSE(baro.isInitialized());
    EXPECT_FALSE(baro.isConnected());
    EXPECT_GE(waited, 4000000);
    EXPECT_LT(waited, 4100000);
    // Under the test clock nothing waited in real time.
    EXPECT_LT(Clock::now() - wallBefore, std::chrono::seconds(1));
    EXPECT_FALSE(baro.update());
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // room for a third, which must not come
    // The silent simulator still records what it hears. Exactly these two commands also prove that
    // neither was repeated after its wait.
    EXPECT_EQ(HeardCommands(2), (Lines{"*0100SN", "*IDN?"}));
}

TEST_F(ExternalBarometer, NotTakenWithoutItsWordsOrWithAnEmptySerialNumber)
{
    {
        // The maker's name in other letters is another maker.
        sSimBaroFaults f;
        f.lowerCaseName = true;
        sim->SetFaults(f);
        auto baro = Make(eSimBaroDialect::TOVRAK);
        EXPECT_FALSE(baro->isInitialized());
        // The search ends with the refused identity: neither the command set nor the unit is asked
        // for.
        EXPECT_EQ(sim->GetCommands(), (Lines{"*0100SN", "*IDN?"}));
    }
    {
        Drain();
        sim->SetFaults(sSimBaroFaults());
        sSimBaroState s;
        s.serialNumber = "";
        sim->SetState(s);
        // "*0001SN=" and nothing after it is no quartz transducer; the maker's test follows.
        auto baro = Make(eSimBaroDialect::QUARTZ);
        EXPECT_FALSE(baro->isInitialized());
        EXPECT_FALSE(baro->isDquartz());
        EXPECT_EQ(sim->GetCommands(), (Lines{"*0100SN", "*IDN?"}));
    }
}

TEST_F(ExternalBarometer, AnswersThatAreNoReadingTakeNone)
{
    auto baro = QuietQuartz(3, 1.0, 1.0); // bar
    // A failed EXPECT inside QuietQuartz does not stop the test. Without a first reading of 1.0
    // bar the cases below would prove nothing, so the test ends here.
    ASSERT_FALSE(HasFailure());

    // The number starts after the five characters "*0001", so "*00011.179" means 1.179 bar, about
    // 17.1 psi and over the limit of 17, and "*00010.875" means 0.875 bar. A blank before the
    // number and text after it do no harm, as the 1.0125 row shows.
    struct
    {
        const char* line;
        double bar; // NaN: no reading
    } const cases[] = {
        {"*0001\r\n", NAN},
        {"*01\r\n", NAN},
        {"*0001ERROR\r\n", NAN},
        {"*0001nan\r\n", NAN},
        {"*0001inf\r\n", NAN},
        {"*00011e999\r\n", NAN},
        {"*0001-\r\n", NAN},
        {"*0001 1.0125,x\r\n", 1.0125},
        // Outside what the instrument takes as a barometric pressure: 0, 3 bar, 17.1 psi,
        // negative.
        {"*00010\r\n", NAN},
        {"*00013\r\n", NAN},
        {"*00011.179\r\n", NAN},
        {"*0001-0.5\r\n", NAN},
        {"*00010.875\r\n", 0.875},
    };
    double expected = 1.0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        // True means that update took a line, not that the line held a reading; the pressure tells
        // the two apart.
        EXPECT_TRUE(Answer(*baro, c.line));
        if (!std::isnan(c.bar))
            expected = c.bar;
        // The expected value carries over from case to case: 1.0 through the first seven, 1.0125
        // from the eighth through the four refused pressures, then 0.875. A refused answer must
        // leave the last good reading, not reset it.
        EXPECT_DOUBLE_EQ(baro->getPressure().get_double(BAR), expected);
        EXPECT_TRUE(std::isfinite(Pressure::ambient_pressure.get_double(BAR)));
        EXPECT_GT(Pressure::ambient_pressure.get_double(BAR), 0.0);
        EXPECT_LE(Pressure::ambient_pressure.get_double(PSI), 17.0);
    }
}

// A finite answer in a large unit can still overflow on its way to bar: it takes no reading.
TEST_F(ExternalBarometer, AnAnswerThatOverflowsInBarTakesNone)
{
    auto baro = QuietQuartz(5, 0.1, 1.0); // MPa
    ASSERT_FALSE(HasFailure());
    // 1e308 still fits a double, whose largest value is about 1.8e308, but one MPa is ten bar, and
    // 1e309 is infinite. The check must therefore look at the converted value too.
    EXPECT_TRUE(Answer(*baro, "*00011e308\r\n"));
    EXPECT_DOUBLE_EQ(baro->getPressure().get_double(BAR), 1.0);
}

TEST_F(ExternalBarometer, AnAnswerWithoutItsEndIsDroppedAfterTwoSeconds)
{
    struct
    {
        const char* name;
        sSimBaroFaults faults;
    } cases[] = {{"no LF", {}}, {"too late", {}}};
    cases[0].faults.noLineFeed = true;
    // 2.5 s is later than the two seconds an answer is waited for.
    cases[1].faults.replyDelayUs = 2500000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Drain();
        sim->SetFaults(sSimBaroFaults());
        sSimBaroState s;
        s.unitCode = 3;
        s.value = 1.1;
        sim->SetState(s);
        auto baro = Make(eSimBaroDialect::QUARTZ);
        ASSERT_TRUE(baro->isInitialized());
        // Switched on only after the connection, which needs complete answers itself.
        sim->SetFaults(c.faults);
        sim->ClearCommands();
        // 1.9 s stays just inside the two-second wait; the further 400 ms below pass its end, when
        // the pending query is given up and the second one goes out.
        EXPECT_EQ(Tick(*baro, 1900), 0);
        // One query only while its answer is pending.
        EXPECT_EQ(sim->GetCommands().size(), 1u);
        Tick(*baro, 400);
        EXPECT_EQ(HeardCommands(2).size(), 2u);
        // The simulator's value is 1.1 bar, so both the start value here and the ambient pressure
        // from SetUp would change if a broken answer were taken.
        EXPECT_DOUBLE_EQ(baro->getPressure().get_double(BAR), 1.0);
        EXPECT_DOUBLE_EQ(Pressure::ambient_pressure.get_double(BAR), 1.01325);
    }
}

TEST_F(ExternalBarometer, AFloodWithoutLineEndsIsTakenInBoundedBites)
{
    sSimBaroState s;
    s.unitCode = 3;
    sim->SetState(s);
    auto baro = Make(eSimBaroDialect::QUARTZ);
    ASSERT_TRUE(baro->isInitialized());
    sSimBaroFaults f;
    f.silent = true;
    // Silent before the first tick, so the barometer never gets a reading and must still show its
    // 1 bar start value at the end.
    sim->SetFaults(f);
    Tick(*baro, 150);
    Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    baro->update();
    device->Send({{std::string(3000, '7'), 0}});
    WaitForLine();
    cComm* port = cCommunicationsMgr::GetComm(COMM_USB_2);
    // Several calls, in case one does not bring in all 3000 characters.
    for (int i = 0; i < 10; ++i)
        port->Update();
    size_t before = port->InputSize();
    ASSERT_GT(before, 1000u);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FALSE(baro->update());
        const size_t after = port->InputSize();
        // Signed on purpose: if more input arrives between the two sizes, the difference is
        // negative, and an unsigned one would wrap to a huge number. One update may take MAX_LINE
        // characters and one more, so a flood cannot hold up the caller's tick.
        EXPECT_LE(static_cast<long>(before) - static_cast<long>(after), static_cast<long>(cExternalBarometer::MAX_LINE) + 1);
        before = after;
    }
    EXPECT_DOUBLE_EQ(baro->getPressure().get_double(BAR), 1.0);
}

TEST_F(ExternalBarometer, SettingsAndTexts)
{
    sSimBaroState s;
    s.unitCode = 2;
    s.value = 1013.25;
    sim->SetState(s);
    auto baro = Make(eSimBaroDialect::QUARTZ);
    ASSERT_TRUE(baro->isInitialized());
    baro->SetFilterLevel(FILTER_OFF);
    Tick(*baro, 250);

    // Refused settings change nothing: the unit stays bar and the resolution stays 0, its value
    // before the first accepted one. Accepted below are resolutions 5 to 8.
    EXPECT_FALSE(baro->setResolution(4));
    EXPECT_FALSE(baro->setResolution(9));
    EXPECT_FALSE(baro->setUnits(PFS));
    EXPECT_FALSE(baro->setUnits(INVALID));
    EXPECT_FALSE(baro->setUnits(NA));
    EXPECT_EQ(baro->getUnits(), BAR);
    EXPECT_EQ(baro->getResolution(), 0u);

    // The resolution is the number of digits in all, not of decimals: 1013.25 mbar with 8 gives
    // four decimals, with 5 just one. Texts shorter than eight characters are filled with blanks
    // on the left, as in "  1013.2".
    struct
    {
        PressureUnits unit;
        unsigned resolution;
        const char* text;
    } const texts[] = {
        {MBAR, 8, "1013.2500"},
        {MBAR, 7, "1013.250"},
        {MBAR, 5, "  1013.2"},
        {BAR, 8, "1.0132500"},
        {BAR, 6, " 1.01325"},
        {KPA, 8, "101.32500"},
    };
    for (const auto& t : texts)
    {
        ASSERT_TRUE(baro->setUnits(t.unit));
        ASSERT_TRUE(baro->setResolution(t.resolution));
        EXPECT_EQ(baro->getPressureString(), t.text) << t.unit << " " << t.resolution;
    }

    // The ambient path never runs unfiltered.
    EXPECT_EQ(baro->GetFilterLevel(), FILTER_OFF);
    EXPECT_EQ(baro->getAmbientFilter().GetLevel(), FILTER_NORMAL);
    // FILTER_LOW is still below the ambient filter's floor of FILTER_NORMAL; just the higher level
    // further down is passed on to it.
    baro->SetFilterLevel(FILTER_LOW);
    EXPECT_EQ(baro->GetFilterLevel(), FILTER_LOW);
    EXPECT_EQ(baro->getAmbientFilter().GetLevel(), FILTER_NORMAL);
    baro->SetFilterLevel(FILTER_HIGH);
    EXPECT_EQ(baro->GetFilterLevel(), FILTER_HIGH);
    EXPECT_EQ(baro->getAmbientFilter().GetLevel(), FILTER_HIGH);

    // This barometer takes no zero adjustment and has nothing to save: the calls are refused, and
    // the getters still return a proper zero pressure with unit and type.
    EXPECT_FALSE(baro->setTovrakZero(Pressure(1.0, BAR, BAROMETER)));
    EXPECT_FALSE(baro->setCustomerZero(Pressure(1.0, BAR, BAROMETER)));
    EXPECT_FALSE(baro->clearTovrakZero());
    EXPECT_FALSE(baro->clearCustomerZero());
    EXPECT_EQ(baro->getTovrakZero().get_double(MBAR), 0.0);
    EXPECT_EQ(baro->getTovrakZero().get_units(), MBAR);
    EXPECT_EQ(baro->getCustomerZero().get_type(), BAROMETER);
    EXPECT_FALSE(baro->saveData());
}

TEST_F(ExternalBarometer, InitializeConnectsAgainAndAConnectedOneAsksNothing)
{
    auto baro = Make(eSimBaroDialect::QUARTZ);
    ASSERT_TRUE(baro->isInitialized());
    sim->ClearCommands();
    // connect on a connected barometer succeeds without a word on the line, so it would not notice
    // a replaced device. initialize, used below on the same object, asks from the start.
    EXPECT_TRUE(baro->connect());
    EXPECT_TRUE(sim->GetCommands().empty());
    // A quartz transducer replaced by the maker's barometer: every dialect flag follows.
    Drain();
    sSimBaroState s;
    s.dialect = eSimBaroDialect::SCPI;
    s.unitName = "BAR";
    sim->SetState(s);
    EXPECT_TRUE(baro->initialize());
    EXPECT_FALSE(baro->isDquartz());
    EXPECT_TRUE(baro->isScpi());
    EXPECT_EQ(baro->getCalUnits(), BAR);
}
