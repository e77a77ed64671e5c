// The Mettler load cell as the instrument drives it: on the load cell's port, a pseudo-terminal
// with the simulated Mettler (or Ohaus) module answering on its own thread, its supply switched
// through the driver's power switch. Long waits are jumped over: the clock follows real time
// (so the module's answers and the 10 ms waits are real) and the test moves it on between steps.
// The reply readers are checked from tables apart from any port.
#include "instrument/modules/loadcell/load-cell-mettler.h"

#include "instrument/communications/comm-serial.h"
#include "instrument/communications/comm.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-mettler.h"
#include "simulator/sim-sensor-board.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/comma-locale.h"
#include "tests/support/jump-clock.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <functional>
#include <memory>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
using LC = cLoadCell;

// Opens the driver's protected state to the tests. The reply tables can then choose which kind of
// reply is expected and plant a known stability code, with no port and no run of the state
// machine.
class cTestMettler : public cLoadCellMettler
{
public:
    using cLoadCellMettler::cLoadCellMettler;
    // True from the sending of a query until its reply is taken or given up. Tests use it to start
    // an activity with a query still open, or to catch the moment just after an answer.
    bool Awaiting() const { return waitingForReply; }
    void SetUpdateState(eLoadCellUpdateState s) { updateState = s; }
    void SetStable(int code) { stable = code; }
    Temperature Temperature2() const { return temperature2; }
};

// The reply readers, apart from any port.
class MettlerReplies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database and the error queue are reached through static calls and outlive a fixture,
        // so both are reset before the driver is built. Otherwise a leftover of an earlier test
        // could show up in this one.
        cPowerOn::CloseDatabase();
        cError::Clear();
        lc = std::make_unique<cTestMettler>();
    }
    void TearDown() override
    {
        lc.reset();
        cPowerOn::CloseDatabase();
    }
    cTempRoot root;
    cTestClock clock;
    // Must stay below the clock it refers to. Members are built in order and destroyed in reverse,
    // so the driver goes first, then the installed clock, then the clock itself.
    cScopedClock scoped{clock};
    std::unique_ptr<cTestMettler> lc;
};
} // namespace

TEST_F(MettlerReplies, WeightRepliesGiveStabilityAndMass)
{
    constexpr int KEPT = 7; // a stability code no reply gives
    constexpr double BEFORE = 4.0;
    // Rows that are not valid expect KEPT and BEFORE because the loop then skips the setters.
    // Valid rows that still expect one of them show that the setter itself leaves the old value:
    // "S +" changes the stability only, "S I" changes nothing. The expected mass is in kilograms
    // even for the Ohaus, so 1234.50 g gives 1.2345.
    struct
    {
        const char* name;
        bool ohaus;
        std::string reply;
        bool valid;
        int stable;
        double massKg;
    } const cases[] = {
        {"stable", false, "S S    12.34567 kg\r\n", true, LC::STABILITY_STABLE, 12.34567},
        {"dynamic", false, "S D     0.50000 kg\r\n", true, LC::STABILITY_DYNAMIC, 0.5},
        {"negative", false, "S S    -0.00120 kg\r\n", true, LC::STABILITY_STABLE, -0.0012},
        {"overload", false, "S +\r\n", true, LC::STABILITY_OVERLOAD, BEFORE},
        {"underload", false, "S -\r\n", true, LC::STABILITY_UNDERLOAD, BEFORE},
        {"refused", false, "S I\r\n", true, KEPT, BEFORE},
        {"no value keeps the mass", false, "S S\r\n", true, LC::STABILITY_STABLE, BEFORE},
        {"Ohaus in grams", true, "S S    1234.50 g\r\n", true, LC::STABILITY_STABLE, 1.2345},
        {"grams on a kilogram module", false, "S S    1234.50 g\r\n", false, KEPT, BEFORE},
        {"kilograms on the Ohaus", true, "S S       1.23450 kg\r\n", false, KEPT, BEFORE},
        // Characters inside the range from "+" to "S" are no status.
        {"bad status character", false, "S 5     1.00000 kg\r\n", false, KEPT, BEFORE},
        {"comma status", false, "S ,     1.00000 kg\r\n", false, KEPT, BEFORE},
        {"wrong echo", false, "X S     1.00000 kg\r\n", false, KEPT, BEFORE},
        {"no line end", false, "S S     1.00000 kg", false, KEPT, BEFORE},
        {"no decimals", false, "S S     1 kg\r\n", false, KEPT, BEFORE},
        {"two replies", false, "S S     1.00000 kg\r\nS S     2.00000 kg\r\n", false, KEPT, BEFORE},
        {"over the bound", false, "S S " + std::string(100, ' ') + "1.00000 kg\r\n", false, KEPT, BEFORE},
    };
    for (const auto& c : cases)
    {
        lc = std::make_unique<cTestMettler>();
        if (c.ohaus)
            lc->SetOhausSettings();
        lc->SetStable(KEPT);
        // The plain number is taken in the module's own reading unit, so the Ohaus needs 4000 to
        // stand at the same 4 kg as the others. This must come after SetOhausSettings, which
        // changes that unit.
        lc->SetLoadCellMass(BEFORE * (c.ohaus ? 1000.0 : 1.0));
        const bool valid = lc->isValidUpdateResponse(c.reply);
        EXPECT_EQ(valid, c.valid) << c.name;
        if (valid)
        {
            lc->CheckLoadCellStable(c.reply);
            lc->SetLoadCellMass(c.reply);
        }
        EXPECT_EQ(lc->getStable(), c.stable) << c.name;
        EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), c.massKg, 1e-9) << c.name;
    }
    // The same text once the module turns out to weigh in grams is no longer a reading.
    lc = std::make_unique<cTestMettler>();
    // The same driver object is asked before and after the change of unit, so an answer fixed at
    // the first call would be caught here.
    ASSERT_TRUE(lc->isValidUpdateResponse("S S     1.00000 kg\r\n"));
    lc->SetOhausSettings();
    EXPECT_FALSE(lc->isValidUpdateResponse("S S     1.00000 kg\r\n"));
}

TEST_F(MettlerReplies, TemperatureRepliesNeedBothLines)
{
    // The flag serves two checks: whether the reply is accepted, and whether the temperature is a
    // number afterwards. Order, letters and sign all count, so even a complete pair is refused
    // when its lines are swapped.
    struct
    {
        const char* name;
        const char* reply;
        bool valid;
    } const cases[] = {
        {"both lines", "M28 B 1 22.50\r\nM28 A 2 23.25\r\n", true},
        {"first alone", "M28 B 1 22.50\r\n", false},
        {"A and 1", "M28 A 1 22.50\r\n", false},
        {"lines swapped", "M28 A 2 23.25\r\nM28 B 1 22.50\r\n", false},
        {"negative", "M28 B 1 -2.50\r\nM28 A 2 23.25\r\n", false},
    };
    for (const auto& c : cases)
    {
        lc = std::make_unique<cTestMettler>();
        // The update state selects which kind of reply isValidUpdateResponse accepts, so it is set
        // before the call. A fresh driver for each row starts with an unknown temperature, which
        // makes a wrongly taken value visible.
        lc->SetUpdateState(LC::UPDATE_TEMPERATURE);
        EXPECT_EQ(lc->isValidUpdateResponse(c.reply), c.valid) << c.name;
        // Called for the refused replies too: the setter has to check the text itself and leave
        // the temperature not a number, without relying on the validity check before it.
        lc->SetLoadCellTemp(c.reply);
        EXPECT_EQ(std::isnan(lc->getLoadCellTemperature().get_double(DEG_C)), !c.valid) << c.name;
        // A temperature reply is no weight, and a weight reply no temperature.
        lc->SetUpdateState(LC::UPDATE_READING);
        EXPECT_FALSE(lc->isValidUpdateResponse(c.reply)) << c.name;
    }
    // The driver is still in the weight reading state here, left so by the last row, and the
    // temperatures are taken all the same. The "B 1" line fills the first one and the "A 2" line
    // the second.
    lc->SetLoadCellTemp("M28 B 1 22.50\r\nM28 A 2 23.25\r\n");
    EXPECT_DOUBLE_EQ(lc->getLoadCellTemperature().get_double(DEG_C), 22.5);
    EXPECT_DOUBLE_EQ(lc->Temperature2().get_double(DEG_C), 23.25);
}

TEST_F(MettlerReplies, NumbersDoNotFollowTheProgramsLocale)
{
    // Qt sets the C locale from the environment; the module writes a point in any case.
    const char* chosen = UseDecimalCommaLocale(root);
    // Without such a locale the checks below would pass without proving anything, so the test
    // reports itself as skipped.
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma available";
    lc->SetLoadCellMass(std::string("S S    12.34567 kg\r\n"));
    lc->SetUpdateState(LC::UPDATE_TEMPERATURE);
    lc->SetLoadCellTemp("M28 B 1 22.50\r\nM28 A 2 23.25\r\n");
    double tare = 0.0;
    const bool tareRead = mettler::MassValue("T S      1.25000 kg\r\n", KILOGRAMS, tare);
    // The locale belongs to the whole process, so it is put back before the first check. Until
    // here the results are only collected. Under a decimal comma a reader built on strtod would
    // stop at the point and give 12 for 12.34567.
    std::setlocale(LC_ALL, "C");
    EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), 12.34567, 1e-9) << chosen;
    EXPECT_DOUBLE_EQ(lc->getLoadCellTemperature().get_double(DEG_C), 22.5) << chosen;
    EXPECT_DOUBLE_EQ(lc->Temperature2().get_double(DEG_C), 23.25) << chosen;
    EXPECT_TRUE(tareRead);
    EXPECT_DOUBLE_EQ(tare, 1.25) << chosen;
}

TEST_F(MettlerReplies, RefusedOperationsAndTheDriftCheckBeforeAnyReading)
{
    // These three are refused in any state the test can reach without a port, and the state after
    // them is still the initial one.
    EXPECT_FALSE(lc->exercise());
    EXPECT_FALSE(lc->abortExercise());
    EXPECT_FALSE(lc->saveSettings());
    EXPECT_EQ(lc->getState(), LC::LOADCELL_INITIALIZE);
    EXPECT_TRUE(lc->getIsInternalCalSpan());
    EXPECT_EQ(lc->GetPollInterval(), 90000u);
    // Not in the reading loop: nothing starts.
    EXPECT_FALSE(lc->zero());
    EXPECT_FALSE(lc->tare(true));
    EXPECT_FALSE(lc->cal_test());
    EXPECT_FALSE(lc->isWithinTolerance(LOADCELL_CAL_ZERO));
    // No temperature has been read yet, so there is no known value to record as the reference. The
    // check must therefore still answer false after the calibration mark.
    lc->setCalibrated(LOADCELL_CAL_ZERO);
    EXPECT_FALSE(lc->isWithinTolerance(LOADCELL_CAL_ZERO));

    // One call changes the identity, the reading unit and the poll interval together. The interval
    // is in microseconds: 90000 is 90 ms for the Mettler, 900000 is 900 ms for the Ohaus.
    lc->SetOhausSettings();
    EXPECT_TRUE(lc->IsOhaus());
    EXPECT_EQ(lc->GetReadingUnit(), GRAMS);
    EXPECT_EQ(lc->GetPollInterval(), 900000u);
}

namespace
{
// The load cell's line, counting what the driver writes so that the test can let the module
// hear all of it before time moves on.
// The board's load-cell output as the driver sees it; the test decides what switching does.
class cPowerOutput : public cLoadCellPower
{
public:
    // While this is empty, switching returns 0 and does nothing. Fresh fills it with a function
    // that records the switching, passes it to the simulated module and returns 1.
    std::function<int(bool)> onSwitch;
    int setLoadCellOn(bool on) override { return onSwitch ? onSwitch(on) : 0; }
};

// Tick compares this port's count with what the simulated device has received. It needs that
// because the module listens on its own thread and may still be behind when Update returns.
class cCountingPort : public cCommUsb
{
public:
    cCountingPort() : cCommUsb(COMM_USB_0) {}
    bool Write(const std::string& text) override
    {
        const bool queued = cCommUsb::Write(text);
        // Only text that was really queued is counted. Counting a refused write would make Tick
        // wait for bytes that can never reach the module.
        written += queued ? text.size() : 0;
        return queued;
    }
    // Runs on over the whole suite, as the port does, and is never set back between tests.
    size_t written = 0;
};

// The module on the load cell's line for the whole suite; a fresh module and driver per test.
class Mettler : public ::testing::Test
{
protected:
    // The order matters: the device has to open the line before the port can connect to it.
    // TearDownTestSuite takes them down the other way round, with the temporary root last.
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        device = new cSimSerialDevice;
        ASSERT_TRUE(device->Open("/dev/ttyUSB0"));
        port = new cCountingPort;
        ASSERT_TRUE(port->Connect());
    }
    static void TearDownTestSuite()
    {
        delete port;
        delete device;
        delete root;
    }

    void SetUp() override { Fresh(); }
    void TearDown() override
    {
        // The port, the device and the installed power switch outlast the fixture, so they must
        // let go of its members here. The power output is such a member, and the module's time
        // source reads the fixture's clock. The driver goes first, while everything it talks to
        // still exists.
        lc.reset();
        cLoadCellPower::Install(nullptr);
        balance->SetDevice(nullptr);
        device->Attach(nullptr);
        cPowerOn::CloseDatabase();
    }

    // A new module and a new driver, the error queues empty.
    void Fresh(const sSimMettlerState& s = Quick(), const sSimMettlerFaults& f = sSimMettlerFaults())
    {
        // The old driver goes before the module it was talking to is replaced. On the first call
        // there is neither a driver nor a module, hence the test of the pointer below.
        lc.reset();
        if (balance)
            balance->SetDevice(nullptr);
        balance = std::make_shared<cSimMettler>();
        // The module takes its time from the test's clock, so its start-up, settling and
        // calibration times pass with the jumps and not only with real time.
        balance->SetTimeSource([this] { return clock.NowMicroseconds(); });
        balance->SetState(s);
        balance->SetFaults(f);
        balance->SetDevice(device);
        device->Attach(balance);
        cPowerOn::CloseDatabase();
        cError::Clear();
        switches.clear();
        lc = std::make_unique<cTestMettler>(port);
        // Records the order of switching for the tests and cuts or gives the module's supply. A
        // module that is never switched on sends no start-up line.
        power.onSwitch = [this](bool on) {
            switches.push_back(on);
            balance->Power(on);
            return 1;
        };
        cLoadCellPower::Install(&power);
    }

    // Shortens the module's own times: 0.3 s to the start-up line and 20 ms for a span or a
    // calibration test. These then end within a tick or so, which is why the activity table can
    // expect most results "at once".
    static sSimMettlerState Quick()
    {
        sSimMettlerState s;
        s.startupDelayUs = 300000;
        s.spanTimeUs = 20000;
        s.calTestTimeUs = 20000;
        return s;
    }

    bool PortReadable(int ms)
    {
        // Only looks whether something can be read and takes nothing, so the bytes stay for the
        // driver's next step. The wait is in real milliseconds. A port that is not open counts as
        // not readable.
        struct pollfd p = {port->GetFileDescriptor(), POLLIN, 0};
        return p.fd >= 0 && ::poll(&p, 1, ms) > 0;
    }

    // One 50 ms tick: the driver's step; then what the module has to say by now leaves before
    // time moves on.
    void Tick(int64_t jumpUs = 50000)
    {
        // Measured on the steady clock and not on the test's own, since the jumps would hide how
        // long Update really blocks.
        const auto before = std::chrono::steady_clock::now();
        lc->Update();
        longestStep = std::max(longestStep, std::chrono::steady_clock::now() - before);
        const size_t written = port->written;
        bool spoke = written != lastWritten;
        lastWritten = written;
        device->WaitForBytes(written, 500000);
        // Gives the module's thread up to 400 times 200 µs, 80 ms of real time, to send what is
        // already due and have it leave the device. A reply due later than now is not waited for;
        // the jump at the end brings it nearer.
        for (int i = 0; i < 400 && (balance->CountDue() > 0 || device->CountQueued() > 0); ++i)
        {
            spoke = true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // What the module has just said is taken before time moves on.
        if (spoke && PortReadable(2))
            return;
        // Reached only when no reply is ready to be read. Otherwise Tick has returned above and
        // the next one takes the reply at nearly the same clock time. Not every tick therefore
        // moves the clock, and tests should count in clock seconds, not in ticks.
        clock.Jump(jumpUs);
    }

    double Now() { return static_cast<double>(clock.NowMicroseconds()) / 1e6; }

    // Ticks until the condition holds or the clock has moved on by the given seconds.
    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        // The condition is asked before the time is compared, so a result that comes with the very
        // last tick still counts. It is asked once before any tick too: a condition that already
        // holds returns at once. The limit is in seconds of the test's clock.
        const double end = Now() + seconds;
        while (!done())
        {
            if (Now() > end)
                return false;
            Tick();
        }
        return true;
    }
    void RunFor(double seconds)
    {
        // The condition never holds, so the false returned by RunUntil is the normal end here. The
        // clock ends just past the given time, by a tick at most plus any real time spent.
        RunUntil([] { return false; }, seconds);
    }

    bool Initialise(double seconds = 20.0)
    {
        // Leaving the initial state for OFFLINE ends the wait at once and gives false, so a failed
        // initialisation does not use up the whole limit.
        return RunUntil([&] { return lc->getState() != LC::LOADCELL_INITIALIZE; }, seconds) &&
               lc->getState() == LC::LOADCELL_UPDATE;
    }

    void SetFaults(const std::function<void(sSimMettlerFaults&)>& change)
    {
        // Starts from no faults at all, so each call replaces the faults set before. A change that
        // does nothing therefore heals the module.
        sSimMettlerFaults f;
        change(f);
        balance->SetFaults(f);
    }

    size_t CountReceived(const std::string& command)
    {
        size_t n = 0;
        // Compares the whole line, arguments included: "M03 0" and "M03 1" are counted apart, and
        // "C0" alone would not match "C0 0 0". The count runs from the last Fresh or
        // ClearReceived.
        for (const std::string& c : balance->GetReceived())
            n += c == command ? 1 : 0;
        return n;
    }

    static cTempRoot* root;
    static cSimSerialDevice* device;
    // Follows real time and can be moved on besides. Tests that count polls or compare times hold
    // the real part still with HoldRealTime, so that only the jumps of Tick move it.
    cJumpClock clock;
    cScopedClock scoped{clock};
    std::shared_ptr<cSimMettler> balance;
    std::unique_ptr<cTestMettler> lc;
    std::vector<bool> switches;
    cPowerOutput power;
    size_t lastWritten = 0;
    // The longest Update() in real time: no step waits longer than its 10 ms and some slack.
    std::chrono::steady_clock::duration longestStep{};
    static constexpr std::chrono::milliseconds STEP_LIMIT{250};
    static cCountingPort* port;
};

cTempRoot* Mettler::root = nullptr;
cSimSerialDevice* Mettler::device = nullptr;
cCountingPort* Mettler::port = nullptr;
} // namespace

TEST_F(Mettler, InitialisationPowerCyclesSetsTheLineAndReadsWeights)
{
    sSimMettlerState s = Quick();
    s.serial = "b7654321";
    s.load = 2.34567;
    Fresh(s);
    const double start = Now();
    ASSERT_TRUE(Initialise());
    EXPECT_GT(Now() - start, 2.0); // a second without supply, a second to settle
    // Off comes first: the driver always starts from a cut supply, so that the module sends its
    // start-up line anew.
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
    EXPECT_TRUE(lc->isFound());
    // The module gives its serial number with a small letter and the driver reports it in
    // capitals.
    EXPECT_EQ(lc->getSerialNumber(), "B7654321");
    EXPECT_EQ(lc->getInitializeState(), LC::INIT_DONE);
    const sCommParam p = port->GetParameters();
    EXPECT_EQ(p.baud, BAUD_19200);
    EXPECT_EQ(p.data, DATA_8);
    EXPECT_EQ(p.stop, STOP_1);
    EXPECT_EQ(p.parity, PARITY_NONE);
    // The whole list is compared, which works only here, straight after Initialise: the first
    // weight query would already lengthen it. The identity comes first and each setting is sent
    // once.
    EXPECT_EQ(balance->GetReceived(), (std::vector<std::string>{"I2", "M01 0", "M03 0", "M21 0 1", "C0 0 0"}));
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();

    ASSERT_TRUE(RunUntil([&] { return lc->isStable(); }, 2.0));
    EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), 2.34567, 1e-9);
    // The load changes and settles: dynamic first, then stable at the new value.
    s.settleUs = 500000;
    s.load = 3.5;
    balance->SetState(s);
    // The module needs 0.5 s to settle, so the dynamic reading has to be seen within 0.4 s. It
    // already carries the new 3.5 kg; only the stability differs from the later reading.
    ASSERT_TRUE(RunUntil([&] { return lc->getStable() == LC::STABILITY_DYNAMIC; }, 0.4));
    EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), 3.5, 1e-9);
    ASSERT_TRUE(RunUntil([&] { return lc->isStable(); }, 2.0));

    // Over and under the range, then back.
    s.settleUs = 0;
    // Replies for over- and underload carry no number, so the loop checks the stability alone. The
    // mass is checked after it, once the load is back in range at 1 kg.
    for (const auto& c : {std::make_pair(11.0, int(LC::STABILITY_OVERLOAD)),
                          std::make_pair(-1.0, int(LC::STABILITY_UNDERLOAD)),
                          std::make_pair(1.0, int(LC::STABILITY_STABLE))})
    {
        s.load = c.first;
        balance->SetState(s);
        EXPECT_TRUE(RunUntil([&] { return lc->getStable() == c.second; }, 2.0)) << c.first;
    }
    EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), 1.0, 1e-9);
}

TEST_F(Mettler, ASilentModuleGivesErrorThirtyFourAfterItsWaitsThenGoesOffline)
{
    sSimMettlerState s = Quick();
    // A negative delay means that the module never sends its start-up line by itself.
    s.startupDelayUs = -1;
    sSimMettlerFaults f;
    f.silent = true;
    Fresh(s, f);
    const double start = Now();
    // Both waits for the start-up line, at 19200 and then at 9600 baud, must run out before this
    // error comes. The identity is asked for all the same afterwards, since a module may have
    // missed only its start-up line.
    ASSERT_TRUE(RunUntil([] { return cError::HasErrorCode(ERR_LC_INIT); }, 60.0));
    EXPECT_NEAR(Now() - start, 39.5, 0.3);
    EXPECT_EQ(lc->getInitializeState(), LC::INIT_SEND_ID);
    EXPECT_EQ(port->GetBaud(), BAUD_19200); // the 9600 try is over

    ASSERT_TRUE(RunUntil([&] { return lc->getState() != LC::LOADCELL_INITIALIZE; }, 30.0));
    // 39.5 s plus three queries of 6 s each makes 57.5 s from the start to OFFLINE.
    EXPECT_NEAR(Now() - start, 39.5 + 3 * 6.0, 0.5); // three identity queries, 5 s and a pause each
    EXPECT_EQ(lc->getState(), LC::LOADCELL_OFFLINE);
    EXPECT_FALSE(lc->isFound());
    EXPECT_EQ(CountReceived("I2"), 3u);
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_INIT_BAD_ID));
    // Offline, the driver's step does nothing and no activity can be started; the way back is
    // setOnline, as the locked port test shows.
    EXPECT_EQ(lc->Update(), 0);
    EXPECT_FALSE(lc->tare(true));
    EXPECT_FALSE(lc->cal_test());
}

TEST_F(Mettler, ANineHundredBaudModuleIsFoundInTheSecondWait)
{
    sSimMettlerState s = Quick();
    s.baud = 9600;
    // The start-up line is switched off so that the test can send it by hand with Announce, once
    // in each wait.
    s.startupDelayUs = -1;
    Fresh(s);
    ASSERT_TRUE(RunUntil([&] { return lc->getInitializeState() == LC::INIT_WAIT_RESPONSE; }, 5.0));
    // Heard at 19200 the start-up line is noise: nothing is taken.
    balance->Announce();
    RunFor(1.0);
    EXPECT_EQ(lc->getInitializeState(), LC::INIT_WAIT_RESPONSE);
    ASSERT_TRUE(RunUntil([&] { return lc->getInitializeState() == LC::INIT_WAIT_RESPONSE_RETRY; }, 8.0));
    EXPECT_EQ(port->GetBaud(), BAUD_9600);
    balance->Announce();
    ASSERT_TRUE(Initialise());
    // The module is found and works, yet the error is still raised to report the slower rate.
    // Unlike with the silent module, the line then stays at 9600 baud, and the weight polls below
    // run at that rate.
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_INIT_BAUD_9600));
    EXPECT_EQ(port->GetBaud(), BAUD_9600);
    EXPECT_EQ(lc->getSerialNumber(), "B123456789");
    EXPECT_TRUE(RunUntil([&] { return CountReceived("SI") > 2; }, 2.0));
}

TEST_F(Mettler, EachRefusalAndTimeOutOfTheSettingsRaisesItsError)
{
    // Each of the five initialisation commands is tried with both refusals and with silence. Only
    // the identity query is repeated, three times in all; a setting that fails ends the
    // initialisation at its first try.
    struct
    {
        const char* command;
        char status; // 0: no reply
        eErrorCode raised;
        size_t identityQueries;
    } const cases[] = {
        {"I2", 'I', ERR_LC_INIT_ID, 3},
        {"I2", 'L', ERR_LC_INIT_BAD_ID, 3},
        {"I2", 0, ERR_LC_INIT_BAD_ID, 3},
        {"M01", 'I', ERR_LC_INIT_MODE, 1},
        {"M01", 'L', ERR_LC_INIT_BAD_MODE, 1},
        {"M01", 0, ERR_LC_INIT_MODE_TIMEOUT, 1},
        {"M03", 'I', ERR_LC_INIT_AUTOZERO, 1},
        {"M03", 'L', ERR_LC_INIT_BAD_AUTOZERO, 1},
        {"M03", 0, ERR_LC_INIT_AUTOZERO_TIMEOUT, 1},
        {"M21", 'I', ERR_LC_INIT_UNITS, 1},
        {"M21", 'L', ERR_LC_INIT_BAD_UNITS, 1},
        {"M21", 0, ERR_LC_INIT_UNITS_TIMEOUT, 1},
        {"C0", 'I', ERR_LC_INIT_CAL, 1},
        {"C0", 'L', ERR_LC_INIT_BAD_CAL, 1},
        {"C0", 0, ERR_LC_INIT_CAL_TIMEOUT, 1},
    };
    for (const auto& c : cases)
    {
        const std::string name = std::string(c.command) + " " + (c.status ? std::string(1, c.status) : "silent");
        sSimMettlerFaults f;
        // A refusal and a silence are different faults of the simulated module. Both name the
        // command without its arguments.
        if (c.status != 0)
        {
            f.refuse = c.command;
            f.refuseStatus = c.status;
        }
        else
            f.silentTo = c.command;
        Fresh(Quick(), f);
        const double start = Now();
        ASSERT_TRUE(RunUntil([&] { return lc->getState() != LC::LOADCELL_INITIALIZE; }, 40.0)) << name;
        EXPECT_EQ(lc->getState(), LC::LOADCELL_OFFLINE) << name;
        EXPECT_FALSE(lc->isFound()) << name;
        EXPECT_TRUE(cError::HasErrorCode(c.raised)) << name << ": " << cError::GetString();
        EXPECT_EQ(CountReceived("I2"), c.identityQueries) << name;
        // Only a silent setting has a simple sum: 7.3 s, as the steps before it are answered at
        // once. The silent identity query is left out because it is asked three times.
        if (c.status == 0 && c.identityQueries == 1)
        {
            // Power off, settling and the start-up line, then the 5 s of the step.
            EXPECT_NEAR(Now() - start, 2.0 + 0.3 + 5.0, 0.3) << name;
        }
    }
}

TEST_F(Mettler, AFailedReinitialisationKeepsWhatTheEarlierOneFound)
{
    ASSERT_TRUE(Initialise());
    SetFaults([](sSimMettlerFaults& f) {
        f.refuse = "M21";
    });
    ASSERT_TRUE(lc->setOnline(true));
    // The condition is asked before the first tick, so this also relies on setOnline having taken
    // the initialisation state back from INIT_DONE already.
    ASSERT_TRUE(RunUntil([&] { return lc->getInitializeState() == LC::INIT_DONE; }, 20.0));
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_INIT_UNITS));
    // In the test before, the same refusal led to OFFLINE. The difference is that this module had
    // been found once, so the driver goes back to reading it.
    EXPECT_EQ(lc->getState(), LC::LOADCELL_UPDATE);
    EXPECT_EQ(switches, (std::vector<bool>{false, true, false, true}));
}

TEST_F(Mettler, TheOhausPollsEvery900MsAndWeighsInGrams)
{
    sSimMettlerState s = Quick();
    s.ohaus = true;
    // Load and capacity of the simulated Ohaus are in grams, so this is 1.2345 kg.
    s.load = 1234.5;
    s.capacity = 10200.0;
    Fresh(s);
    ASSERT_TRUE(Initialise());
    EXPECT_TRUE(lc->IsOhaus());
    ASSERT_TRUE(RunUntil([&] { return lc->isStable(); }, 2.0));
    EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), 1.2345, 1e-9);
    // The module answers at once: what is counted below is the test's ticks, not how long a
    // busy machine takes over them.
    clock.HoldRealTime(true);
    // Counting starts just after an answered poll. At 50 ms ticks "more than 900 ms" comes to 950
    // ms, so the ninth query falls at 8.55 s, inside the 9.05 s, and the tenth would come at 9.5
    // s.
    balance->ClearReceived();
    RunFor(9.05);
    // Every poll waits more than 900 ms after the one before: 9 in 9 s at the 50 ms tick. The
    // temperature query, when it falls due, takes a weight query's place.
    EXPECT_EQ(CountReceived("SI") + CountReceived("M28"), 9u);

    // Its reading lasts three of its polls: still there 2.6 s after its last answer, gone at 2.8 s.
    EXPECT_DOUBLE_EQ(lc->getReadingAgeLimitUs(), 2700000.0);
    // Just after an answer (taken in the step that asked, when the module is that quick).
    const size_t asked = CountReceived("SI");
    // Waits for a query sent after this point and for its answer, so that the age of the reading
    // starts near zero. Only then do 2.6 s and 2.8 s lie on either side of the 2.7 s limit.
    ASSERT_TRUE(RunUntil([&] { return CountReceived("SI") > asked && !lc->Awaiting(); }, 2.0));
    SetFaults([](sSimMettlerFaults& f) { f.silent = true; });
    cError::Clear();
    RunFor(2.6);
    EXPECT_TRUE(lc->hasCurrentReading());
    RunFor(0.2);
    EXPECT_FALSE(lc->hasCurrentReading());
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_OFFLINE));
    SetFaults([](sSimMettlerFaults&) {});

    // The Mettler in the same time: a poll every other tick.
    clock.HoldRealTime(false);
    Fresh();
    ASSERT_TRUE(Initialise());
    clock.HoldRealTime(true);
    balance->ClearReceived();
    RunFor(1.0);
    // An interval of 90 ms at 50 ms ticks means a query every 100 ms, about ten in the second. One
    // less is allowed for the edges and for a temperature query.
    EXPECT_GE(CountReceived("SI"), 9u);
}

TEST_F(Mettler, TemperaturesComeEveryTenSecondsAndBothLinesAreNeeded)
{
    sSimMettlerState s = Quick();
    s.temperature1 = 21.5;
    s.temperature2 = 22.25;
    Fresh(s);
    ASSERT_TRUE(Initialise());
    // Weights are read before the first temperature query, so the temperature stays unknown until
    // that has been answered.
    EXPECT_TRUE(std::isnan(lc->getLoadCellTemperature().get_double(DEG_C)));
    ASSERT_TRUE(RunUntil([&] { return CountReceived("M28") == 1; }, 11.0));
    RunFor(0.3);
    EXPECT_DOUBLE_EQ(lc->getLoadCellTemperature().get_double(DEG_C), 21.5);
    EXPECT_DOUBLE_EQ(lc->Temperature2().get_double(DEG_C), 22.25);
    EXPECT_EQ(lc->getUpdateState(), LC::UPDATE_READING);

    struct
    {
        const char* name;
        int64_t secondLineUs;
        bool joined;
    } const cases[] = {
        // Right behind the first: a gap of even 1 ms real time can outgrow the 10 ms wait on
        // a loaded machine under the sanitizers, so the joined case takes none.
        {"second line right behind the first", 0, true},
        {"second line after 10 ms", 80000, false},
    };
    for (const auto& c : cases)
    {
        // Each row raises the first temperature by one degree. When the second line comes too late
        // the driver still holds the value of the row before, so the comparison below tells the
        // two outcomes apart.
        s.temperature1 += 1.0;
        balance->SetState(s);
        SetFaults([&](sSimMettlerFaults& f) { f.secondTemperatureDelayUs = c.secondLineUs; });
        const size_t queries = CountReceived("M28");
        ASSERT_TRUE(RunUntil([&] { return CountReceived("M28") == queries + 1; }, 11.0)) << c.name;
        const size_t polls = CountReceived("SI");
        // The weight polls go on either way; a late line spoils no weight reply.
        s.load += 0.5;
        balance->SetState(s);
        ASSERT_TRUE(RunUntil([&] { return CountReceived("SI") > polls + 2; }, 2.0)) << c.name;
        EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), s.load, 1e-9) << c.name;
        EXPECT_EQ(lc->getLoadCellTemperature().get_double(DEG_C) == s.temperature1, c.joined) << c.name;
        EXPECT_EQ(lc->getUpdateState(), LC::UPDATE_READING) << c.name;
    }
    EXPECT_LT(longestStep, STEP_LIMIT);
}

TEST_F(Mettler, TheDriftCheckHoldsOnlyBelowTheLimit)
{
    sSimMettlerState s = Quick();
    s.temperature1 = 22.0;
    s.temperature2 = 23.0;
    Fresh(s);
    ASSERT_TRUE(Initialise());
    ASSERT_TRUE(RunUntil([&] { return !std::isnan(lc->getLoadCellTemperature().get_double(DEG_C)); }, 11.0));
    // Takes the present 22.0 and 23.0 degrees as the reference for the zero. The span has a
    // reference of its own, which is still missing, so its check answers false.
    lc->setCalibrated(LOADCELL_CAL_ZERO);
    EXPECT_TRUE(lc->isWithinTolerance(LOADCELL_CAL_ZERO));
    EXPECT_FALSE(lc->isWithinTolerance(LOADCELL_CAL_SPAN)); // never calibrated
    // Both temperatures have to stay near the reference, in either direction. A change of 1.9
    // degrees holds (23.9 against 22.0, 21.1 against 23.0), and a change of exactly 2.0 does not
    // (24.0 or 20.0 against 22.0). One temperature out of range is enough to fail.
    struct
    {
        double t1, t2;
        bool within;
    } const cases[] = {
        {23.9, 23.0, true}, {22.0, 21.1, true}, {24.0, 23.0, false}, {22.0, 25.5, false}, {20.0, 23.0, false},
    };
    for (const auto& c : cases)
    {
        s.temperature1 = c.t1;
        s.temperature2 = c.t2;
        balance->SetState(s);
        // Waits for both values of the row, so that the check is never made on a mixture of this
        // row and the one before.
        ASSERT_TRUE(RunUntil([&] { return lc->getLoadCellTemperature().get_double(DEG_C) == c.t1 &&
                                          lc->Temperature2().get_double(DEG_C) == c.t2; },
                             11.0))
            << c.t1 << " " << c.t2;
        EXPECT_EQ(lc->isWithinTolerance(LOADCELL_CAL_ZERO), c.within) << c.t1 << " " << c.t2;
    }
}

namespace
{
// One row of the activity table: how to prepare the module, how to start the activity, which
// getter shows its progress, and the two sub-states that end it. The error raised and the driver's
// own code are kept apart because a failed calibration test has neither.
struct sActivity
{
    const char* name;
    std::function<void(sSimMettlerState&, sSimMettlerFaults&)> set;
    std::function<bool(cTestMettler&)> start;
    std::function<int(cTestMettler&)> subState;
    int success, fail;
    bool succeeds;
    eErrorCode raised; // ERR_NONE: none
    int code;
    double afterS; // when the result comes, from the start (0: at once)
};

const auto ZERO = [](cTestMettler& l) { return l.zero(); };
const auto SPAN = [](cTestMettler& l) { return l.span(); };
// The span is started only if the switch to an external weight was accepted. It needs no undoing,
// since each row gets a new driver.
const auto EXTERNAL_SPAN = [](cTestMettler& l) { return l.setIsInternalCalSpan(false) && l.span(); };
const auto TARE = [](cTestMettler& l) { return l.tare(true); };
const auto TARE_CLEAR = [](cTestMettler& l) { return l.tare(false); };
const auto CAL_TEST = [](cTestMettler& l) { return l.cal_test(); };
const auto ZERO_STATE = [](cTestMettler& l) { return static_cast<int>(l.getZeroState()); };
const auto SPAN_STATE = [](cTestMettler& l) { return static_cast<int>(l.getSpanState()); };
const auto TARE_STATE = [](cTestMettler& l) { return static_cast<int>(l.getTareState()); };
const auto CAL_TEST_STATE = [](cTestMettler& l) { return static_cast<int>(l.getCalTestState()); };
const auto NOTHING = [](sSimMettlerState&, sSimMettlerFaults&) {};
auto Refuse(const char* command, char status)
{
    // Copies the pointer and not the text, so the command has to be a string literal or otherwise
    // outlive the table. The same holds for Silent.
    return [=](sSimMettlerState&, sSimMettlerFaults& f) {
        f.refuse = command;
        f.refuseStatus = status;
    };
}
auto Silent(const char* command)
{
    return [=](sSimMettlerState&, sSimMettlerFaults& f) { f.silentTo = command; };
}
auto Load(double kg)
{
    return [=](sSimMettlerState& s, sSimMettlerFaults&) { s.load = kg; };
}
} // namespace

TEST_F(Mettler, ActivitiesReachTheirResultsAndErrors)
{
    const int Z3 = LC::ZERO_SUCCESS, Z4 = LC::ZERO_FAIL, S6 = LC::SPAN_SUCCESS, S7 = LC::SPAN_FAIL;
    const int T5 = LC::TARE_SUCCESS, T6 = LC::TARE_FAIL, C4 = LC::CALTEST_PASS, C5 = LC::CALTEST_FAIL;
    // A time in the last column means that only a time-out can end the row: 30 s for the zero, 60
    // s for the tare and 120 s for the calibration test. The span has two: 60 s without any reply,
    // but 120 s once the module has reported the start. A deviation of 0.02 still passes and 0.021
    // fails; that is a result and not a fault, so no error is raised and the code stays 0.
    const sActivity cases[] = {
        {"zero", Load(0.1), ZERO, ZERO_STATE, Z3, Z4, true, ERR_NONE, 0, 0},
        {"zero above", Load(0.5), ZERO, ZERO_STATE, Z3, Z4, false, ERR_LC_ZERO_UPPER_LIMIT,
         LC::ERR_LC_ZERO_UPPER_EXCEEDED, 0},
        {"zero below", Load(-0.3), ZERO, ZERO_STATE, Z3, Z4, false, ERR_LC_ZERO_LOWER_LIMIT,
         LC::ERR_LC_ZERO_LOWER_EXCEEDED, 0},
        {"zero refused", Refuse("Z", 'I'), ZERO, ZERO_STATE, Z3, Z4, false, ERR_LC_ZERO_CAL_NOT_PERFORMED,
         LC::ERR_LC_ZERO_NOT_PERFORMED, 0},
        {"zero silent", Silent("Z"), ZERO, ZERO_STATE, Z3, Z4, false, ERR_LC_ZERO_CAL_TIMEOUT,
         LC::ERR_LC_ZERO_PROCESS_TIMEOUT, 30},
        {"span", NOTHING, SPAN, SPAN_STATE, S6, S7, true, ERR_NONE, 0, 0},
        {"span not started", Refuse("C3", 'I'), SPAN, SPAN_STATE, S6, S7, false, ERR_LC_SPAN_CAL_NOT_STARTED,
         LC::ERR_LC_SPAN_NOT_STARTED, 0},
        {"span error", Refuse("C3", 'L'), SPAN, SPAN_STATE, S6, S7, false, ERR_LC_SPAN_CAL_PROCESS,
         LC::ERR_LC_SPAN_PROCESS_ERROR, 0},
        {"span aborted", [](sSimMettlerState& s, sSimMettlerFaults&) { s.spanEnd = 'I'; }, SPAN, SPAN_STATE, S6, S7,
         false, ERR_LC_SPAN_ABORTED, LC::ERR_LC_SPAN_PROCESS_ABORTED, 0},
        {"span silent", Silent("C3"), SPAN, SPAN_STATE, S6, S7, false, ERR_LC_SPAN_FIRST_TIMEOUT,
         LC::ERR_LC_SPAN_PROCESS_TIMEOUT, 60},
        {"span B, then nothing", [](sSimMettlerState& s, sSimMettlerFaults&) { s.spanTimeUs = -1; }, SPAN,
         SPAN_STATE, S6, S7, false, ERR_LC_SPAN_SECOND_TIMEOUT, LC::ERR_LC_SPAN_PROCESS_TIMEOUT, 120},
        {"external span", NOTHING, EXTERNAL_SPAN, SPAN_STATE, S6, S7, true, ERR_NONE, 0, 0},
        {"external span aborted", [](sSimMettlerState& s, sSimMettlerFaults&) { s.spanEnd = 'I'; }, EXTERNAL_SPAN,
         SPAN_STATE, S6, S7, false, ERR_LC_SPAN_ABORTED, LC::ERR_LC_SPAN_PROCESS_ABORTED, 0},
        {"tare", Load(2.5), TARE, TARE_STATE, T5, T6, true, ERR_NONE, 0, 0},
        {"tare above", Load(10.1), TARE, TARE_STATE, T5, T6, false, ERR_LC_TARE_UPPER_LIMIT,
         LC::ERR_LC_TARE_UPPER_EXCEEDED, 0},
        {"tare below", Load(-0.1), TARE, TARE_STATE, T5, T6, false, ERR_LC_TARE_LOWER_LIMIT,
         LC::ERR_LC_TARE_LOWER_EXCEEDED, 0},
        {"tare refused", Refuse("T", 'I'), TARE, TARE_STATE, T5, T6, false, ERR_LC_TARE_NOT_PERFORMED,
         LC::ERR_LC_TARE_NOT_EXECUTED, 0},
        {"tare silent", Silent("T"), TARE, TARE_STATE, T5, T6, false, ERR_LC_TARE_TIMEOUT,
         LC::ERR_LC_TARE_PROCESS_TIMEOUT, 60},
        {"tare clear", NOTHING, TARE_CLEAR, TARE_STATE, T5, T6, true, ERR_NONE, 0, 0},
        {"tare clear refused", Refuse("TAC", 'I'), TARE_CLEAR, TARE_STATE, T5, T6, false,
         ERR_LC_TARE_DISABLE_NOT_PERFORMED, LC::ERR_LC_TARE_NOT_EXECUTED, 0},
        {"tare clear silent", Silent("TAC"), TARE_CLEAR, TARE_STATE, T5, T6, false, ERR_LC_TARE_TIMEOUT,
         LC::ERR_LC_TARE_PROCESS_TIMEOUT, 60},
        {"cal test", NOTHING, CAL_TEST, CAL_TEST_STATE, C4, C5, true, ERR_NONE, 0, 0},
        {"cal test at the limit", [](sSimMettlerState& s, sSimMettlerFaults&) { s.calTestDeviation = 0.02; },
         CAL_TEST, CAL_TEST_STATE, C4, C5, true, ERR_NONE, 0, 0},
        {"cal test above the limit", [](sSimMettlerState& s, sSimMettlerFaults&) { s.calTestDeviation = 0.021; },
         CAL_TEST, CAL_TEST_STATE, C4, C5, false, ERR_NONE, 0, 0},
        {"cal test far below", [](sSimMettlerState& s, sSimMettlerFaults&) { s.calTestDeviation = -0.5; }, CAL_TEST,
         CAL_TEST_STATE, C4, C5, false, ERR_NONE, 0, 0},
        {"cal test not performed", Refuse("TST3", 'I'), CAL_TEST, CAL_TEST_STATE, C4, C5, false,
         ERR_LC_CAL_TEST_NOT_PERFORMED, LC::ERR_LC_CAL_TEST_NOT_EXECUTED, 0},
        {"cal test not possible", Refuse("TST3", 'L'), CAL_TEST, CAL_TEST_STATE, C4, C5, false,
         ERR_LC_CAL_TEST_NOT_POSSIBLE, LC::ERR_LC_CAL_TEST_IMPOSSIBLE, 0},
        {"cal test aborted", [](sSimMettlerState& s, sSimMettlerFaults&) { s.calTestEnd = 'I'; }, CAL_TEST,
         CAL_TEST_STATE, C4, C5, false, ERR_LC_CAL_TEST_ABORTED, LC::ERR_LC_CAL_TEST_CANCELLED, 0},
        {"cal test silent", Silent("TST3"), CAL_TEST, CAL_TEST_STATE, C4, C5, false, ERR_LC_CAL_TEST_TIMEOUT,
         LC::ERR_LC_CAL_TEST_PROCESS_TIMEOUT, 120},
        {"cal test never ends", [](sSimMettlerState& s, sSimMettlerFaults&) { s.calTestTimeUs = -1; }, CAL_TEST,
         CAL_TEST_STATE, C4, C5, false, ERR_LC_CAL_TEST_TIMEOUT, LC::ERR_LC_CAL_TEST_PROCESS_TIMEOUT, 120},
    };
    for (const auto& c : cases)
    {
        sSimMettlerState s = Quick();
        sSimMettlerFaults f;
        c.set(s, f);
        // The faults are left out on purpose: the module has to initialise undisturbed. They are
        // set only once the weight query is outstanding.
        Fresh(s);
        // The row before left real time held, and the initialisation needs it running for the
        // driver's real waits.
        clock.HoldRealTime(false);
        ASSERT_TRUE(Initialise()) << c.name;
        // From here the figures are the test's ticks, however busy the machine is.
        clock.HoldRealTime(true);
        // Started with a weight query outstanding, which the activity drops: no silence of the
        // balance, however long the activity waits. Left unanswered, so that it is outstanding
        // however quickly the module would answer.
        SetFaults([](sSimMettlerFaults& g) { g.silentTo = "SI"; });
        ASSERT_TRUE(RunUntil([&] { return lc->Awaiting(); }, 1.0)) << c.name;
        balance->SetFaults(f);
        // Cleared just before the start, so that the count of errors below belongs to the activity
        // alone.
        cError::Clear();
        const double start = Now();
        ASSERT_TRUE(c.start(*lc)) << c.name;
        EXPECT_FALSE(lc->setOnline(false)) << c.name; // busy
        // 130 s lies beyond the longest time-out of 120 s. A row that ends too early or too late
        // is then caught by the time check below and not by this limit.
        ASSERT_TRUE(RunUntil([&] {
            const int sub = c.subState(*lc);
            return sub == c.success || sub == c.fail;
        }, 130.0)) << c.name;
        EXPECT_EQ(c.subState(*lc), c.succeeds ? c.success : c.fail) << c.name;
        EXPECT_NEAR(Now() - start, c.afterS, 0.5) << c.name;
        EXPECT_EQ(lc->getError(), c.code) << c.name;
        if (c.raised == ERR_NONE)
            EXPECT_EQ(cError::size(), 0u) << c.name << ": " << cError::GetString();
        else
        {
            EXPECT_TRUE(cError::HasErrorCode(c.raised)) << c.name << ": " << cError::GetString();
            // Exactly one: the dropped weight query must not add an offline error of its own, even
            // after 120 s without a reading.
            EXPECT_EQ(cError::size(), 1u) << c.name;
        }
        // The result is held for the screens, then the reading loop goes on.
        const double result = Now();
        // The getter's value is thrown away, but the call has to stay: it is made at each tick as
        // a screen would make it, and the driver leaves the result only while it is being asked.
        ASSERT_TRUE(RunUntil([&] {
            c.subState(*lc);
            return lc->getState() == LC::LOADCELL_UPDATE;
        }, 3.0)) << c.name;
        EXPECT_NEAR(Now() - result, 1.5, 0.2) << c.name;
        const size_t polls = CountReceived("SI");
        EXPECT_TRUE(RunUntil([&] { return CountReceived("SI") > polls; }, 1.0)) << c.name;
    }
}

TEST_F(Mettler, ActivityResultsCarryTheirValues)
{
    sSimMettlerState s = Quick();
    s.load = 2.5;
    s.calTestDeviation = -0.5;
    s.externalMass = 5.0;
    Fresh(s);
    ASSERT_TRUE(Initialise());

    ASSERT_TRUE(lc->tare(true));
    // The comma calls the state getter for its effect and uses only the second condition, as in
    // the activity loop above.
    ASSERT_TRUE(RunUntil([&] { return (lc->getTareState(), lc->getState() == LC::LOADCELL_UPDATE); }, 5.0));
    EXPECT_DOUBLE_EQ(lc->getTareMass().get_double(KILOGRAMS), 2.5);
    // With the tare in force the unchanged load of 2.5 kg reads as zero.
    ASSERT_TRUE(RunUntil([&] { return lc->isStable() && lc->getMass().get_double(KILOGRAMS) == 0.0; }, 2.0));
    ASSERT_TRUE(lc->tare(false));
    ASSERT_TRUE(RunUntil([&] { return lc->getTareState() == LC::TARE_DONE && lc->getState() == LC::LOADCELL_UPDATE; },
                         5.0));
    EXPECT_DOUBLE_EQ(lc->getTareMass().get_double(KILOGRAMS), 0.0);
    EXPECT_DOUBLE_EQ(balance->GetTare(), 0.0);

    ASSERT_TRUE(lc->cal_test());
    // The deviation of -0.5 is far outside the limit, so the test fails, but its value is still
    // kept with its sign for display.
    ASSERT_TRUE(RunUntil([&] { return lc->getCalTestState() == LC::CALTEST_FAIL; }, 5.0));
    EXPECT_DOUBLE_EQ(lc->getCalTestMass().get_double(KILOGRAMS), -0.5);
    ASSERT_TRUE(RunUntil([&] { return lc->getCalTestState() == LC::CALTEST_DONE; }, 5.0));

    // The external span asks for its weight and then succeeds.
    ASSERT_TRUE(lc->setIsInternalCalSpan(false));
    ASSERT_TRUE(lc->span());
    bool asked = false;
    ASSERT_TRUE(RunUntil([&] {
        // The request for the weight is a passing state, so it has to be noted while the loop
        // runs; by the time of the success it is gone.
        asked = asked || lc->getSpanState() == LC::SPAN_STACK_WEIGHT;
        return lc->getSpanState() == LC::SPAN_SUCCESS;
    }, 5.0));
    EXPECT_TRUE(asked);
    EXPECT_EQ(lc->getRequestedMass(), "5.00000 kg");
    EXPECT_EQ(CountReceived("C2"), 1u);
    ASSERT_TRUE(RunUntil([&] { return (lc->getSpanState(), lc->getState() == LC::LOADCELL_UPDATE); }, 5.0));
    // The remote side has a state of its own. The local getter has already moved past the success,
    // yet the first remote call still reports it, and only the second finds the span done.
    EXPECT_EQ(lc->getRemoteSpanState(), LC::SPAN_SUCCESS);
    EXPECT_EQ(lc->getRemoteSpanState(), LC::SPAN_DONE);
}

TEST_F(Mettler, OnlyTheReplyWithTheEchoOfTheCommandSentIsTaken)
{
    // The first four faults put a foreign line in front of the right reply, and the zero must
    // still succeed. In the last one the right reply never comes.
    struct
    {
        const char* name;
        std::function<void(sSimMettlerFaults&)> fault;
        bool zeroSucceeds;
    } const cases[] = {
        // The weight poll's reply comes after the zero has been sent, in front of its reply.
        {"late weight reply", [](sSimMettlerFaults& f) { f.late = "SI"; }, true},
        {"unsolicited line", [](sSimMettlerFaults& f) { f.unsolicited = "S S     9.00000 kg\r\n"; }, true},
        {"garbage line", [](sSimMettlerFaults& f) { f.unsolicited = "\x01\xfe??\r\n"; }, true},
        {"overlong line", [](sSimMettlerFaults& f) { f.unsolicited = std::string(500, 'Z') + "\r\n"; }, true},
        {"wrong echo", [](sSimMettlerFaults& f) { f.wrongEcho = true; }, false},
    };
    for (const auto& c : cases)
    {
        sSimMettlerState s = Quick();
        s.load = 0.05;
        Fresh(s);
        ASSERT_TRUE(Initialise()) << c.name;
        SetFaults(c.fault);
        // Lets the weight polls run under the fault first, so that a foreign line is already on
        // its way when the zero is sent.
        RunFor(0.3);
        ASSERT_TRUE(lc->zero()) << c.name;
        ASSERT_TRUE(RunUntil([&] {
            const int z = lc->getZeroState();
            return z == LC::ZERO_SUCCESS || z == LC::ZERO_FAIL;
        }, 35.0)) << c.name;
        EXPECT_EQ(lc->getZeroState(), c.zeroSucceeds ? LC::ZERO_SUCCESS : LC::ZERO_FAIL) << c.name;
        // A wrong echo ends as a time-out and not as a refusal: the driver ignores the line and
        // goes on waiting. The 35 s limit above leaves room for the 30 s this takes.
        EXPECT_EQ(lc->getError(), c.zeroSucceeds ? LC::ERR_LC_NONE : LC::ERR_LC_ZERO_PROCESS_TIMEOUT) << c.name;
    }
}

// Replies cut, garbled or missing are no reading: a second after the last answer the mass is
// gone, with one error for the episode, and the next answer brings it back.
TEST_F(Mettler, CutAndGarbledRepliesAreDroppedAndThePollGoesOn)
{
    sSimMettlerState s = Quick();
    s.load = 1.5;
    Fresh(s);
    ASSERT_TRUE(Initialise());
    ASSERT_TRUE(RunUntil([&] { return lc->isStable(); }, 2.0));
    // The cuts take bytes from the end of a line. Cutting just one leaves the number complete, and
    // the reply must still be dropped.
    struct
    {
        const char* name;
        std::function<void(sSimMettlerFaults&)> fault;
    } const cases[] = {
        {"cut line", [](sSimMettlerFaults& f) { f.cutLine = 3; }},
        {"line end only cut", [](sSimMettlerFaults& f) { f.cutLine = 1; }},
        {"wrong echo", [](sSimMettlerFaults& f) { f.wrongEcho = true; }},
        {"silence", [](sSimMettlerFaults& f) { f.silent = true; }},
        {"noise without line end", [](sSimMettlerFaults& f) { f.unsolicited = std::string(3000, '\x7f'); }},
    };
    EXPECT_DOUBLE_EQ(lc->getReadingAgeLimitUs(), 1000000.0); // three 90 ms polls are less
    for (const auto& c : cases)
    {
        cError::Clear();
        SetFaults(c.fault);
        // The load moves with each fault, so a damaged reply that was taken by mistake would show
        // as the new mass. After 0.9 s the old mass must still stand, and after 1.1 s it must be
        // gone, the limit being 1 s.
        s.load += 1.0;
        balance->SetState(s);
        RunFor(0.9);
        EXPECT_NEAR(lc->getMass().get_double(KILOGRAMS), s.load - 1.0, 1e-9) << c.name;
        RunFor(0.2);
        EXPECT_FALSE(lc->hasCurrentReading()) << c.name;
        EXPECT_TRUE(std::isnan(lc->getMass().get_double(KILOGRAMS))) << c.name;
        RunFor(11.0); // past the 10 s wait of a poll that got no reply
        EXPECT_EQ(cError::size(), 1u) << c.name;
        EXPECT_TRUE(cError::HasErrorCode(ERR_LC_OFFLINE)) << c.name;
        SetFaults([](sSimMettlerFaults&) {});
        // A mass that is not a number fails this comparison, so the wait ends only with a real
        // reading. The 12 s cover a query sent during the fault whose 10 s wait has still to run
        // out.
        ASSERT_TRUE(RunUntil([&] { return std::fabs(lc->getMass().get_double(KILOGRAMS) - s.load) < 1e-9; }, 12.0))
            << c.name;
        EXPECT_EQ(cError::size(), 1u) << c.name;
    }
    EXPECT_LT(longestStep, STEP_LIMIT);
}

TEST_F(Mettler, AutozeroIsCommandedAndTheReadingGoesOn)
{
    ASSERT_TRUE(Initialise());
    for (bool on : {true, false})
    {
        EXPECT_TRUE(lc->enableAutoZero(on));
        EXPECT_EQ(lc->isEnAutoZero(), on);
        const char* command = on ? "M03 1" : "M03 0";
        // The initialisation has already sent "M03 0" once, so switching off needs a second one,
        // while "M03 1" has not been sent before.
        ASSERT_TRUE(RunUntil([&] { return CountReceived(command) > (on ? 0u : 1u); }, 1.0)) << command;
        const size_t polls = CountReceived("SI");
        EXPECT_TRUE(RunUntil([&] { return CountReceived("SI") > polls + 2; }, 1.0)) << command;
    }
}

TEST_F(Mettler, ALockedPortFailsLikeASilentModule)
{
    // Only the variable's address matters: it stands for the owner of the lock, and the same one
    // has to give the lock back.
    int holder = 0;
    ASSERT_TRUE(port->Lock(&holder));
    const sCommParam before = port->GetParameters();
    ASSERT_TRUE(RunUntil([&] { return lc->getState() != LC::LOADCELL_INITIALIZE; }, 70.0));
    ASSERT_TRUE(port->Unlock(&holder));
    // The driver tries both baud rates while it waits, and none of these changes may reach a port
    // that another owner holds. The 70 s above cover the 57.5 s that a silent module takes.
    EXPECT_EQ(port->GetParameters(), before);
    EXPECT_EQ(lc->getState(), LC::LOADCELL_OFFLINE);
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_INIT));
    EXPECT_TRUE(balance->GetReceived().empty());

    // Free again, it is found.
    ASSERT_TRUE(lc->setOnline(true));
    ASSERT_TRUE(Initialise());
}

namespace
{
// The board chooses between these; only the Mettler is fitted here.
class cMettlerOnly : public cLoadCellDrivers
{
public:
    // Holds the pointer without owning it; the driver belongs to the fixture and has to outlive
    // this object.
    explicit cMettlerOnly(cLoadCell* m) : mettler(m) {}
    cLoadCell* GetMettler() override { return mettler; }
    cLoadCell* GetSartorius() override { return nullptr; }

private:
    cLoadCell* mettler;
};

// Where the board puts its choice.
class cChosenLoadCell : public cActiveLoadCell
{
public:
    cLoadCell* GetLoadCell() override { return cell; }
    void SetLoadCell(cLoadCell* chosen) override { cell = chosen; }

private:
    cLoadCell* cell = nullptr;
};
} // namespace

TEST_F(Mettler, TheSensorBoardsMettlerOutputPowersTheModule)
{
    cSimBus bus;
    auto simBoard = std::make_shared<cSimSensorBoard>();
    bus.Add(simBoard);
    ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));
    std::vector<bool> output;
    // The board's simulated output now switches the module, in place of the fixture's own
    // recorder. The list is kept apart, so it shows only what went through the board.
    simBoard->SetPowerSwitch(SIM_POWER_METTLER, [&](bool on) {
        output.push_back(on);
        balance->Power(on);
    });
    cMettlerOnly drivers(lc.get());
    cLoadCellDrivers::Install(&drivers);
    cChosenLoadCell chosen;
    cActiveLoadCell::Install(&chosen);
    {
        // Building the board makes the choice of load cell, so the drivers and the place for the
        // choice have to be installed before. The inner scope lets the test see what the end of
        // the board does to the supply.
        cSensorBoard board(COMM_USB_1);
        EXPECT_EQ(chosen.GetLoadCell(), lc.get());
        EXPECT_EQ(lc->getLoadCellType(), LOADCELL_METTLER);
        cSensorBoardLoadCellPower boardOutput(board);
        cLoadCellPower::Install(&boardOutput);
        ASSERT_TRUE(Initialise());
        EXPECT_EQ(output, (std::vector<bool>{false, true}));
        EXPECT_TRUE(simBoard->IsPowered(SIM_POWER_METTLER));
        EXPECT_FALSE(simBoard->IsPowered(SIM_POWER_SARTORIUS));
        ASSERT_TRUE(RunUntil([&] { return CountReceived("SI") > 0; }, 1.0));
        // Puts the fixture's switch back before the board's output goes out of scope, so that no
        // pointer to a destroyed object stays installed.
        cLoadCellPower::Install(&power);
    }
    // The board going down takes the module's supply with it.
    EXPECT_FALSE(balance->IsPowered());
    // Both installed objects are locals of this test, so they are taken out before it ends.
    cLoadCellDrivers::Install(nullptr);
    cActiveLoadCell::Install(nullptr);
}

TEST_F(Mettler, TheDriverOfTheProgramIsOnTheLoadCellPort)
{
    device->ClearReceivedBytes();
    // The module stays unpowered: this driver only shows which line it speaks on.
    cLoadCellPower::Install(nullptr);
    // Built without a port, unlike the fixture's driver, so it finds its line by itself. The
    // fixture's driver is not stepped in this test and writes nothing.
    cTestMettler program;
    // Tick would step the fixture's driver, so the loop steps this one itself. A thousand jumps of
    // 50 ms are 50 s, enough for the 39.5 s without a start-up line before the identity is asked
    // for.
    for (int i = 0; i < 1000 && program.getInitializeState() != LC::INIT_WAIT_ID; ++i)
    {
        program.Update();
        clock.Jump(50000);
    }
    ASSERT_EQ(program.getInitializeState(), LC::INIT_WAIT_ID);
    EXPECT_EQ(cCommunicationsMgr::GetComm(COMM_USB_0)->GetBaud(), BAUD_19200);
    // The device receives on its own thread, so the test waits up to a second of real time for the
    // bytes. The comparison below is exact: nothing may have been sent before the identity query.
    for (int i = 0; i < 500 && device->GetReceivedBytes().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(device->GetReceivedBytes(), "I2\r\n");
}
