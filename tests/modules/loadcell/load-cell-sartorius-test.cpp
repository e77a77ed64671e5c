// The Sartorius load cell against the simulated balance on a pseudo-terminal at the load cell's
// port, under a paced clock: the 50 ms ticks and the long time-outs pass on the clock while the
// balance answers on its own thread. The balance's power is switched through a recording stand-in
// for the sensor board, and once through the real board with its simulated module.
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/option.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-serial-device.h"
#include "tests/modules/sensorboard/board-fixture.h"
#include "tests/support/counting-port.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The nominal tick in microseconds. LOOP_TICK_US is derived from it, the board test steps by it
// directly, and it is the tolerance on the time a load cell is shown as not found.
constexpr int64_t TICK_US = 50000;
// A tick of the event loop takes its 50 ms and a little more: never exactly the module's
// reading period, where the phase of an answer (taken in the step that asked, or in the next)
// would decide whether a request leaves.
constexpr int64_t LOOP_TICK_US = TICK_US + 1000;

// The sensor board as the load cell reaches it: records each switch and powers the balance.
class cRecordingPower : public cLoadCellPower
{
public:
    explicit cRecordingPower(std::shared_ptr<cSimSartorius> b, cPacedClock& c) : balance(std::move(b)), clock(c) {}
    // Notes the switch and its time before acting on the balance, so entry i of one vector belongs
    // to entry i of the other. The fixed result of 1 reports success to the load cell, so these
    // tests do not exercise a board that refuses to switch.
    int setLoadCellOn(bool on) override
    {
        switched.push_back(on);
        switchedAtUs.push_back(clock.NowMicroseconds());
        balance->SetPowered(on);
        return 1;
    }

    // Public so that the tests compare the whole sequence. SetUp clears both vectors together,
    // which keeps their indexes matched from one table case to the next.
    std::vector<bool> switched;
    std::vector<int64_t> switchedAtUs;

private:
    // Shared with the fixture and the simulated device, so the balance outlives whichever of them
    // goes first.
    std::shared_ptr<cSimSartorius> balance;
    cPacedClock& clock;
};

// Builds a parameter block of exactly one byte. Byte(0) is a string of length one holding a zero,
// which differs from the empty string of a call without input; a conversion from a C string would
// lose that difference.
std::string Byte(unsigned v)
{
    return std::string(1, static_cast<char>(v));
}

class Sartorius : public ::testing::Test
{
public: // the case tables reach the fixture through a reference

    // Runs once for the suite. The temporary root has to exist before cOption is constructed,
    // because the options are read from the store beneath it.
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        cOption option; // the flags, once, from the fresh store
    }
    static void TearDownTestSuite()
    {
        delete root;
        root = nullptr;
    }

    Sartorius() : clockScope(clock) {}

    // Also called by hand between table cases, after TearDown, so it must bring back whatever a
    // case may have changed. The clock is the exception: it runs on from case to case, which is
    // why tests measure times from a start they take themselves.
    void SetUp() override
    {
        cError::Clear();
        // The flag is static and outlives a fixture. Initialisation writes it to the module as
        // parameter 6, so a value left over from another test would change what the balance hears.
        cOption::bOptions[eOption::LOADCELL_AUTOZERO] = false;
        balance->Reset();
        power.switched.clear();
        power.switchedAtUs.clear();
        sar.Reset();
        // Initialisation shortens or lengthens this wait while it restarts the balance. A case
        // that ended halfway could leave the other value behind, so it is set back explicitly.
        sar.readyTimeout = cLoadCellSartorius::READY_TIMEOUT_US;
        balance->SetTimeSource([this] { return clock.NowMicroseconds(); });
        // The balance begins without power, so it can answer only after the load cell has switched
        // it on through the installed power object.
        balance->SetPowered(false);
        device.Attach(balance);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        // Installed before the load cell is created, so the power object is in place from the
        // cell's first Update.
        cLoadCellPower::Install(&power);
        // A new object for each SetUp, which puts the state machine back at INIT_START with no
        // attempts counted.
        cell = std::make_unique<cLoadCellSartorius>(sar);
    }
    // Safe to pair with SetUp inside a loop: the framework still calls it once more at the end of
    // the test. The cell is destroyed before the device closes, so the protocol never has a live
    // cell on a closed port here.
    void TearDown() override
    {
        cLoadCellPower::Install(nullptr);
        cell.reset();
        device.Close();
    }

    // One 50 ms tick of the instrument manager (or a longer one).
    int Tick(int64_t us = LOOP_TICK_US)
    {
        // On the instrument a tick is 50 ms of real time, in which the module answers what it
        // was asked; here the tick waits, in real time, until the balance has heard the request
        // and its answer (unless the balance delays it) has arrived, however long that takes on
        // a busy machine. The 50 ms pass on the clock.
        const int r = cell->Update();
        // The order matters. Update sends the request, Settle waits for the balance's thread,
        // port.Update takes in the bytes, and the clock moves last. The answer is therefore
        // waiting at the port when the next tick's Update runs, and a slow machine changes nothing
        // in simulated time.
        EXPECT_TRUE(port.Settle()) << "the balance's thread did not keep up";
        port.Update();
        clock.SleepMicroseconds(us);
        return r;
    }
    // Ticks until done, at most `limit` ticks.
    bool TickUntil(const std::function<bool()>& done, int limit = 2000, int64_t us = LOOP_TICK_US)
    {
        // The condition is asked before each tick and once more after the last, so a state that
        // already holds costs no tick. Conditions may have effects of their own, since several of
        // them poll state getters. The default limit of 2000 ticks is 102 s on the clock.
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            Tick(us);
        }
        return done();
    }
    // From power-on to reading.
    void Online()
    {
        // A failed ASSERT in a helper leaves the helper, not the test that called it, so a test
        // goes on after a failed Online and its own checks fail as well.
        ASSERT_TRUE(TickUntil([&] { return cell->getState() != cLoadCell::LOADCELL_INITIALIZE; }));
        ASSERT_EQ(cell->getState(), cLoadCell::LOADCELL_UPDATE);
        // A few readings, so that mass, status and temperature are current.
        for (int i = 0; i < 4; ++i)
            Tick();
    }
    // Starts from default faults instead of the present ones, so a call replaces all earlier
    // faults. Two faults that must act together have to be set in one call, and a change that does
    // nothing clears them.
    void SetFaults(const std::function<void(sSimSartoriusFaults&)>& change)
    {
        sSimSartoriusFaults f;
        change(f);
        balance->SetFaults(f);
    }
    // Unlike SetFaults this edits a copy of the present state, so fields that the change does not
    // name keep their values from earlier calls. The copy is put back in one step, and the balance
    // sees related fields change together.
    void ChangeState(const std::function<void(sSimSartoriusState&)>& change)
    {
        sSimSartoriusState s = balance->GetState();
        change(s);
        balance->SetState(s);
    }
    // The codes the balance heard that satisfy the filter.
    std::vector<int> Heard(int code) const
    {
        std::vector<int> out;
        for (const sSimSartoriusCall& c : balance->GetCalls())
            if (c.code == code)
                out.push_back(c.code);
        return out;
    }
    size_t CountHeard(int code) const { return Heard(code).size(); }
    // The texts of the queued errors of this code; the queue is emptied.
    std::vector<std::string> Pushed(eErrorCode code)
    {
        // Empties the whole queue, including errors of other codes, which are dropped. A second
        // call for another code would find nothing, so a test that must look for several codes
        // uses cError::HasErrorCode instead.
        std::vector<std::string> texts;
        cError reader;
        while (cError::size() > 0)
            if (reader.Pop() == code)
                texts.push_back(reader.GetText());
        return texts;
    }
    size_t CountPushed(eErrorCode code) { return Pushed(code).size(); }

    // Shared by the tests of the suite: created and deleted by the suite's set-up and tear-down,
    // not by a fixture.
    static inline cTempRoot* root = nullptr;
    // The members below are in order of dependence: the scope needs the clock, the power object
    // needs balance and clock, the port needs the device, and the protocol needs the port.
    // Construction follows this order and destruction reverses it, so moving a member can leave a
    // reference to something not yet built.
    cPacedClock clock;
    cScopedClock clockScope;
    std::shared_ptr<cSimSartorius> balance = std::make_shared<cSimSartorius>();
    cRecordingPower power{balance, clock};
    cSimSerialDevice device;
    cCountingUsb port{COMM_USB_0, device};
    cProtocolSartorius sar{port};
    // Held by pointer so that a table case can have a new cell while port and protocol stay.
    std::unique_ptr<cLoadCellSartorius> cell;
};
} // namespace

// A cell built from a port number must use the protocol object that the communications manager
// holds for that port. The addresses are compared, so an equal copy would not pass. Until an
// identity has been read, the serial number is the plain word "Sartorius".
TEST_F(Sartorius, ConstructionOnThePortProtocol)
{
    cLoadCellSartorius onPort(COMM_USB_0);
    EXPECT_EQ(&onPort.getProtocol(), cCommunicationsMgr::GetSartoriusProtocol(COMM_USB_0));
    EXPECT_EQ(onPort.getSerialNumber(), "Sartorius");
    EXPECT_EQ(onPort.getState(), cLoadCell::LOADCELL_INITIALIZE);
    EXPECT_EQ(onPort.getInitializeState(), cLoadCell::INIT_START);
    EXPECT_FALSE(onPort.isFound());
    EXPECT_TRUE(onPort.isBusy());
}

TEST_F(Sartorius, FromPowerOnTheBalanceIsSwitchedThenIdentifiedAndRead)
{
    // Five seconds of warm-up make the first readings invalid, so that initialisation has to ask
    // more than once; the count of waits further down depends on it.
    ChangeState([](sSimSartoriusState& s) { s.warmUpUs = 5000000; });
    Online();
    EXPECT_TRUE(cell->isFound());
    EXPECT_EQ(power.switched, (std::vector<bool>{false, true}));
    // The pause between off and on must be longer than one second, measured on the paced clock
    // when the power object was called.
    EXPECT_GT(power.switchedAtUs[1] - power.switchedAtUs[0], 1000000);
    EXPECT_EQ(cell->getXbpiAttempts(), 1u);
    EXPECT_EQ(cell->getSerialNumber(), "0a1b2c3d4e");
    EXPECT_EQ(sar.readyTimeout, cLoadCellSartorius::READY_TIMEOUT_US);

    // The switch and restart at 9600 8O1, then the rest at 57600 8O1, in order. While warming
    // up the balance gives readings of an invalid type, which initialisation waits out.
    struct sExpected
    {
        int code;
        std::string input;
        unsigned baud;
    };
    // The first twelve calls of a normal start. The rate changes after the 92 with input 4: the
    // command itself is still heard at 9600, and the identity reads that follow it at 57600. Input
    // is compared too, so an empty block and a block holding a zero byte are told apart.
    const std::vector<sExpected> expected = {
        {90, "", 9600},         {88, Byte(1), 9600},    {90, "", 9600},      {92, Byte(4), 9600},
        {2, "", 57600},         {3, "", 57600},         {7, "", 57600},      {1, "", 57600},
        {86, Byte(7), 57600},   {86, Byte(6), 57600},   {85, Byte(6), 57600}, {31, Byte(0), 57600},
    };
    const std::vector<sSimSartoriusCall> calls = balance->GetCalls();
    // Fatal because the loop below indexes calls by the length of the expected list. It must be
    // strictly longer, as readings follow the initialisation.
    ASSERT_GT(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(calls[i].code, expected[i].code) << i;
        EXPECT_EQ(calls[i].input, expected[i].input) << i;
        EXPECT_EQ(calls[i].baud, expected[i].baud) << i;
        EXPECT_TRUE(calls[i].oddParity) << i;
    }
    EXPECT_EQ(balance->GetParameter(7), 3u);
    EXPECT_EQ(balance->GetParameter(6), 2u); // autozero off, as the option says
    EXPECT_FALSE(cell->getIsInternalCalSpan());
    // Step 18 asked until the reading was valid; the reading set asks with input 1.
    size_t waits = 0;
    bool readingSet = false;
    for (const sSimSartoriusCall& c : calls)
    {
        // Code 31 serves two purposes, told apart by its input: with 0 it is the wait for a valid
        // reading during initialisation, with 1 it belongs to the running set of readings.
        waits += c.code == 31 && c.input == Byte(0);
        readingSet = readingSet || (c.code == 31 && c.input == Byte(1));
    }
    EXPECT_GT(waits, 1u);
    EXPECT_TRUE(readingSet);
    EXPECT_EQ(cError::size(), 0u);
}

// Each row upsets one step of the initialisation and states how it ends. An attempt is one try at
// restarting the balance: a balance that stays silent is given up at the eleventh, while a failure
// after the switch of speed ends with the first attempt already counted.
TEST_F(Sartorius, InitialisationFailures)
{
    struct
    {
        const char* name;
        // Runs after SetUp and before the first tick, so the fault is in place before the balance
        // gets power.
        std::function<void(Sartorius&)> setup;
        cLoadCell::eLoadCellState end;
        unsigned attempts;
        size_t initErrors; // error 34 pushed
        bool notFoundShown;
        // Zero leaves the rate unchecked, for the rows in which the balance is not reached.
        unsigned baud; // of the identity reads
    } const cases[] = {
        {"silent balance", [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { f.silent = true; }); },
         cLoadCell::LOADCELL_OFFLINE, 11, 1, true, 0},
        {"locked port",
         [](Sartorius& t) { ASSERT_TRUE(t.port.Lock(&t)); },
         cLoadCell::LOADCELL_OFFLINE, 11, 1, true, 0},
        {"restart refused twice",
         [](Sartorius& t) {
             // Two refusals of the restart and then an acceptance give three attempts, and the
             // cell still comes online at full speed.
             t.SetFaults([](sSimSartoriusFaults& f) {
                 f.statusFunction = 88;
                 f.statusCode = 1;
                 f.statusTimes = 2;
             });
         },
         cLoadCell::LOADCELL_UPDATE, 3, 0, false, 57600},
        {"baud switch refused",
         [](Sartorius& t) {
             // With 92 refused the balance stays at 9600. That is no failure: the identity is read
             // at the old rate and the cell goes on to deliver readings.
             t.SetFaults([](sSimSartoriusFaults& f) {
                 f.statusFunction = 92;
                 f.statusCode = 1;
             });
         },
         cLoadCell::LOADCELL_UPDATE, 1, 0, false, 9600},
        // The serial number arrives only after the wait: no number, not found, and said so.
        {"silent after the switch",
         [](Sartorius& t) {
             t.SetFaults([](sSimSartoriusFaults& f) {
                 f.lateFunction = 1;
                 f.lateUs = 1500000;
             });
         },
         cLoadCell::LOADCELL_OFFLINE, 1, 1, false, 57600},
        {"parameter 7 refused",
         [](Sartorius& t) {
             // The fault names function 86, whose first use in the start sequence carries input 7,
             // so initialisation stops there and the later write of parameter 6 is not reached.
             t.SetFaults([](sSimSartoriusFaults& f) {
                 f.statusFunction = 86;
                 f.statusCode = 1;
             });
         },
         cLoadCell::LOADCELL_OFFLINE, 1, 1, false, 57600},
        // Still restarting when the switch is asked again: asked again a second later, each
        // time an attempt, and found at full speed once it answers.
        {"restart longer than the settling",
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.restartSilenceUs = 2000000; }); },
         cLoadCell::LOADCELL_UPDATE, 3, 0, false, 57600},
        {"restarts twice",
         [](Sartorius& t) {
             // Silence of 1.2 s is longer than the one-second spacing of the attempts, and here it
             // comes twice, so the balance answers at the third attempt.
             t.ChangeState([](sSimSartoriusState& s) { s.restartSilenceUs = 1200000; });
             t.SetFaults([](sSimSartoriusFaults& f) { f.restartRepeats = 1; });
         },
         cLoadCell::LOADCELL_UPDATE, 3, 0, false, 57600},
        // A restart that never ends uses up the attempts: not found, and said once.
        {"restart never over",
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.restartSilenceUs = 600000000; }); },
         cLoadCell::LOADCELL_OFFLINE, 11, 1, true, 0},
        // Never a valid reading: found all the same, reading after about 30 s.
        {"no valid reading", [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.readingType = 3; }); },
         cLoadCell::LOADCELL_UPDATE, 1, 0, false, 57600},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the test, so the pair discards that cell, or the
        // one from the previous case, and starts the next case from an unpowered balance.
        TearDown();
        SetUp();
        c.setup(*this);
        bool notFoundShown = false;
        int64_t notFoundSinceUs = 0;
        int64_t notFoundForUs = 0;
        std::string notFoundText;
        const int64_t start = clock.NowMicroseconds();
        // The not-found state is passed through on the way to offline, so it can be observed only
        // from inside the condition, which runs between ticks. The text is taken there too, before
        // the state moves on.
        ASSERT_TRUE(TickUntil([&] {
            if (cell->getInitializeState() == cLoadCell::INIT_NOT_FOUND)
            {
                // The start is taken at the first sight only, so this test must come before
                // notFoundShown is set. The duration is the last sight less the first, and stays 0
                // if the state is seen once.
                if (!notFoundShown)
                    notFoundSinceUs = clock.NowMicroseconds();
                notFoundText = cell->getInitializeStateString();
                notFoundShown = true;
                notFoundForUs = clock.NowMicroseconds() - notFoundSinceUs;
            }
            return cell->getState() != cLoadCell::LOADCELL_INITIALIZE;
        }));
        EXPECT_EQ(cell->getState(), c.end);
        EXPECT_EQ(cell->isFound(), c.end == cLoadCell::LOADCELL_UPDATE);
        EXPECT_EQ(cell->getXbpiAttempts(), c.attempts);
        EXPECT_EQ(notFoundShown, c.notFoundShown);
        if (c.notFoundShown)
        {
            // In ticks of 51 ms the lower bound of 2,950,000 us needs 58 intervals between first
            // and last sight, which is 2,958,000 us; 57 would give 2,907,000 us and fail.
            EXPECT_GE(notFoundForUs, 3000000 - TICK_US); // seen from the tick after it began
            EXPECT_EQ(notFoundText, "Load cell not found");
        }
        // The count empties the error queue, so errors of this case cannot be counted in the next
        // one.
        EXPECT_EQ(CountPushed(ERR_LC_INIT), c.initErrors);
        // Checked for success and failure alike: the wait used during the restart must not stay in
        // force on a protocol object that outlives the initialisation.
        EXPECT_EQ(sar.readyTimeout, cLoadCellSartorius::READY_TIMEOUT_US);
        // About one attempt a second; nothing waits longer.
        EXPECT_LT(clock.NowMicroseconds() - start, 45000000);
        // Code 1 reads the serial number, so its rate shows whether the identity was asked at the
        // old or the new speed. Calls with other codes pass unchecked.
        for (const sSimSartoriusCall& call : balance->GetCalls())
            EXPECT_TRUE(call.code != 1 || c.baud == 0 || call.baud == c.baud) << call.baud;
        // After eleven fruitless attempts no identity was read, so the name from construction must
        // still be there.
        if (c.end == cLoadCell::LOADCELL_OFFLINE && c.attempts == 11)
        {
            EXPECT_EQ(cell->getSerialNumber(), "Sartorius");
        }
        // Lock was given the fixture's address as owner in the locked-port case, so the same
        // address releases it. The call is made for the other cases as well, where nothing was
        // locked.
        port.Unlock(this);
    }
}

// The limit on attempts acts on silence, not on refusals. A balance that answers, even to refuse,
// is evidently present, so attempt 12 is still configuring the port; the first silence after that
// ends the matter at attempt 13.
TEST_F(Sartorius, RefusedRestartsCountAndASilenceAfterTheTenthEndsTheAttempts)
{
    SetFaults([](sSimSartoriusFaults& f) {
        f.statusFunction = 88;
        f.statusCode = 1;
    });
    ASSERT_TRUE(TickUntil([&] { return cell->getXbpiAttempts() == 12; }));
    // Seen in the middle of the restart phase, where the special wait must be in force; the last
    // line of the test checks that it has been put back.
    EXPECT_EQ(sar.readyTimeout, cLoadCellSartorius::RESTART_READY_TIMEOUT_US);
    EXPECT_EQ(cell->getInitializeState(), cLoadCell::INIT_CONFIGURE_PORT);
    EXPECT_EQ(CountPushed(ERR_LC_INIT), 0u);
    // Replaces the refusal with silence, since SetFaults begins from no faults. The error count
    // above has emptied the queue, so the one expected below belongs to the silence.
    SetFaults([](sSimSartoriusFaults& f) { f.silent = true; });
    ASSERT_TRUE(TickUntil([&] { return cell->getInitializeState() != cLoadCell::INIT_CONFIGURE_PORT; }));
    EXPECT_EQ(cell->getXbpiAttempts(), 13u);
    EXPECT_EQ(cell->getInitializeState(), cLoadCell::INIT_NOT_FOUND);
    EXPECT_EQ(CountPushed(ERR_LC_INIT), 1u);
    ASSERT_TRUE(TickUntil([&] { return cell->getState() == cLoadCell::LOADCELL_OFFLINE; }));
    EXPECT_EQ(sar.readyTimeout, cLoadCellSartorius::READY_TIMEOUT_US);
}

TEST_F(Sartorius, OnlineAndOffline)
{
    // Refused while initialising.
    EXPECT_FALSE(cell->setOnline(false));
    Online();
    EXPECT_TRUE(cell->setOnline(false));
    EXPECT_EQ(cell->getState(), cLoadCell::LOADCELL_OFFLINE);
    EXPECT_FALSE(cell->isBusy());
    // A request sent just before going offline may still be answered. Ten ticks let that pass, so
    // that the bytes counted afterwards would be new requests.
    for (int i = 0; i < 10; ++i)
        Tick(); // a reply already on its way
    device.ClearReceivedBytes();
    // Forty ticks are about two seconds, many reading periods, in which an offline cell must send
    // nothing and report no new mass.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(device.GetReceivedBytes(), "");

    cError::Clear();
    // Going online again is a complete new start, with its own power cycle and a new count of
    // attempts, which is why the attempts are 1 below and not 2.
    EXPECT_TRUE(cell->setOnline(true));
    EXPECT_EQ(cell->getInitializeState(), cLoadCell::INIT_START);
    Online();
    // Two off and on pairs, one for each start, and two power-ons counted by the balance itself.
    EXPECT_EQ(power.switched, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(balance->CountPowerOns(), 2u);
    EXPECT_EQ(cell->getXbpiAttempts(), 1u);
    // A restart on purpose is no silence of the balance.
    EXPECT_TRUE(cell->hasCurrentReading());
    EXPECT_EQ(CountPushed(ERR_LC_OFFLINE), 0u);
}

TEST_F(Sartorius, AutoZeroAndSavingTheModuleSettings)
{
    Online();
    EXPECT_TRUE(cell->enableAutoZero(true));
    // Read with no tick in between: the setting must have reached the module by the time the call
    // returns, unlike the readings, which are spread over ticks.
    EXPECT_EQ(balance->GetParameter(6), 1u);
    EXPECT_TRUE(cell->isEnAutoZero());
    EXPECT_TRUE(cOption::bOptions[eOption::LOADCELL_AUTOZERO]);
    EXPECT_TRUE(cell->saveSettings());
    EXPECT_EQ(balance->CountSaves(), 1u);

    // Refused by the module: the setting stays.
    SetFaults([](sSimSartoriusFaults& f) {
        f.statusFunction = 86;
        f.statusCode = 1;
    });
    EXPECT_FALSE(cell->enableAutoZero(false));
    EXPECT_TRUE(cell->isEnAutoZero());
    SetFaults([](sSimSartoriusFaults&) {});

    // Not while an activity runs: nothing is sent.
    ChangeState([](sSimSartoriusState& s) { s.weightTravelUs = 60000000; });
    ASSERT_TRUE(cell->exercise());
    // Parameter writes from the start and from the steps above are in the records, so they are
    // cleared before counting that none is sent now.
    balance->ClearRecords();
    EXPECT_FALSE(cell->enableAutoZero(false));
    EXPECT_EQ(CountHeard(86), 0u);
    cell->enableAutoZero(true);
    // Puts the static flag back, as it outlives this fixture.
    cOption::bOptions[eOption::LOADCELL_AUTOZERO] = false;
}

// The module sends value and unit, and the cell must convert: 1500 g becomes 1.5 kg, and 32 oz
// become 0.90718474 kg, twice the pound of 0.45359237 kg. Each case has a different mass from the
// one before it, so an old reading cannot pass for the new one.
TEST_F(Sartorius, MassInEachUnitArrivesWithinAHundredMilliseconds)
{
    Online();
    struct
    {
        const char* name;
        int unitCode;
        float load;
        double kilograms;
    } const cases[] = {
        {"g", 2, 1500.0f, 1.5},
        {"kg", 3, 2.25f, 2.25},
        {"lb", 5, 1.0f, 0.45359237},
        {"oz", 6, 32.0f, 0.90718474},
    };
    for (const auto& c : cases)
    {
        ChangeState([&](sSimSartoriusState& s) {
            s.unitCode = c.unitCode;
            s.load = c.load;
        });
        const int64_t start = clock.NowMicroseconds();
        bool current = false;
        // A request leaves in one tick and its answer is taken in the next, so two ticks of 51 ms,
        // 102 ms in all, should do. The loop allows four, but the time limit below of 110 ms
        // already rules out a third, which would make 153 ms.
        for (int i = 0; i < 4 && !current; ++i)
        {
            // The result of Update is 1 when the mass has changed for its users; it must come in
            // the same tick in which the new mass can first be read.
            const int took = Tick();
            current = std::fabs(cell->getMass().get_double(KILOGRAMS) - c.kilograms) < 1e-6;
            // The mass is current on the tick that took the reply.
            if (current)
            {
                EXPECT_EQ(took, 1) << c.name;
            }
        }
        EXPECT_TRUE(current) << c.name;
        EXPECT_LE(clock.NowMicroseconds() - start, 110000) << c.name;
    }
}

// A balance that stops answering, in each way a module or its line can: its mass stays for the
// second after its last answer and not beyond, one error says so however long it lasts, and
// the next answer brings the mass back.
TEST_F(Sartorius, AReadingUnansweredForASecondIsNoMass)
{
    struct
    {
        const char* name;
        std::function<void(Sartorius&)> fault;
        // Called after the error has been checked. Rows with nullptr rely on their restart silence
        // running out on the clock.
        std::function<void(Sartorius&)> mend; // nullptr: the balance comes back by itself
    } const cases[] = {
        {"silent", [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { f.silent = true; }); },
         [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults&) {}); }},
        {"bad checksums", [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { f.badChecksum = true; }); },
         [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults&) {}); }},
        {"restarting",
         [](Sartorius& t) {
             // The silence has to be longer than the one-second limit on the age of a reading, or
             // the mass would not go stale before the balance returns.
             t.ChangeState([](sSimSartoriusState& s) { s.restartSilenceUs = 2500000; });
             t.balance->Restart();
         },
         nullptr},
        {"restarting twice",
         [](Sartorius& t) {
             t.ChangeState([](sSimSartoriusState& s) { s.restartSilenceUs = 1500000; });
             // One repeat gives a second restart after the first, and still a single error is
             // expected for the whole episode.
             t.SetFaults([](sSimSartoriusFaults& f) { f.restartRepeats = 1; });
             t.balance->Restart();
         },
         nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Online();
        ChangeState([](sSimSartoriusState& s) { s.load = 1.25f; });
        // Makes sure that a known mass is current before the fault starts; without it the return
        // of 1.25 kg at the end would prove little.
        ASSERT_TRUE(TickUntil([&] { return std::fabs(cell->getMass().get_double(KILOGRAMS) - 1.25) < 1e-6; }, 10));
        EXPECT_DOUBLE_EQ(cell->getReadingAgeLimitUs(), 1000000.0); // three 50 ms periods are less
        cError::Clear();
        // Taken directly before the fault, so the measured time includes up to one tick of error
        // at either end.
        const int64_t faultAt = clock.NowMicroseconds();
        c.fault(*this);

        // hasCurrentReading turns false as the clock passes the limit, before the next Update has
        // noticed; the tick after it is therefore the one that reports a change.
        ASSERT_TRUE(TickUntil([&] { return !cell->hasCurrentReading(); }, 100));
        const int64_t staleAfter = clock.NowMicroseconds() - faultAt;
        // The last answer came in the tick before the fault.
        EXPECT_GT(staleAfter, 1000000 - LOOP_TICK_US);
        // The two bounds lie one tick either side of a second. In whole ticks of 51 ms they admit
        // 19 ticks (969 ms) or 20 (1020 ms), but not 18 or 21.
        EXPECT_LE(staleAfter, 1000000 + LOOP_TICK_US);
        // A stale mass is not a number, not zero, so a calculation that uses it cannot mistake a
        // dead load cell for an empty platform.
        EXPECT_TRUE(std::isnan(cell->getMass().get_double(KILOGRAMS)));
        EXPECT_TRUE(std::isnan(cell->getMassWithoutLinearity().get_double(KILOGRAMS)));
        // The tick that finds it stale has the pressure computed again; the next ones do not.
        EXPECT_EQ(Tick(), 1);
        EXPECT_EQ(Tick(), 0);
        // Gives a repeated error ten more chances to be queued before the queue is compared with a
        // list of exactly one text.
        for (int i = 0; i < 10; ++i)
            Tick();
        EXPECT_EQ(Pushed(ERR_LC_OFFLINE), std::vector<std::string>{"Load cell offline: no reading"});

        if (c.mend)
            c.mend(*this);
        // Up to 200 ticks, about 10 s, which covers the longer restart silences. The load was not
        // touched, so the same 1.25 kg must come back.
        ASSERT_TRUE(TickUntil([&] { return cell->hasCurrentReading(); }, 200));
        EXPECT_NEAR(cell->getMass().get_double(KILOGRAMS), 1.25, 1e-6);
        EXPECT_EQ(CountPushed(ERR_LC_OFFLINE), 0u);
    }
    // Each episode is said once: a second silence raises the error again.
    SetFaults([](sSimSartoriusFaults& f) { f.silent = true; });
    ASSERT_TRUE(TickUntil([&] { return !cell->hasCurrentReading(); }, 100));
    // The age runs out on the clock, but the error is raised in Update, so one more tick is needed
    // before counting.
    Tick();
    EXPECT_EQ(CountPushed(ERR_LC_OFFLINE), 1u);
}

// An activity that asks for no reading meanwhile (a zero) is no silence: the reading after it
// is current, and nothing is raised.
TEST_F(Sartorius, APauseInTheReadingIsNoSilence)
{
    Online();
    cError::Clear();
    ASSERT_TRUE(cell->zero());
    // Stops at the point where the zero command is out and no reading is being asked for, so that
    // the jump in time falls into the pause.
    ASSERT_TRUE(TickUntil([&] { return cell->getZeroState() == cLoadCell::ZERO_WAIT_REPLY; }));
    // Three seconds is three times the age limit. If the time without requests counted as silence,
    // this would raise the offline error.
    clock.Advance(3000000);
    ASSERT_TRUE(TickUntil([&] { return cell->getZeroState() == cLoadCell::ZERO_DONE; }));
    ASSERT_EQ(cell->getState(), cLoadCell::LOADCELL_UPDATE);
    // Checked tick by tick from the first one on, because a short lapse right after the activity
    // would be gone by the end of the loop.
    for (int i = 0; i < 4; ++i)
    {
        Tick();
        EXPECT_TRUE(cell->hasCurrentReading());
    }
    EXPECT_EQ(CountPushed(ERR_LC_OFFLINE), 0u);
}

TEST_F(Sartorius, ReadingTypeStabilityAndTemperature)
{
    Online();
    ChangeState([](sSimSartoriusState& s) {
        s.load = 1.0f;
        s.temperature = 23.5f;
    });
    // The result is not checked here; the later comparison with 1.0 kg shows whether this mass was
    // taken.
    TickUntil([&] { return std::fabs(cell->getMass().get_double(KILOGRAMS) - 1.0) < 1e-6; }, 10);
    EXPECT_DOUBLE_EQ(cell->getLoadCellTemperature().get_double(DEG_C), 23.5);

    // A reading of type 3 keeps the mass; stability still follows the status.
    ChangeState([](sSimSartoriusState& s) {
        // Load and type change together, so a cell that took the mass from a type 3 reading would
        // show 2.0 kg instead of the 1.0 kg it had.
        s.readingType = 3;
        s.load = 2.0f;
        s.stability = sSimSartoriusState::DYNAMIC;
    });
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_DOUBLE_EQ(cell->getMass().get_double(KILOGRAMS), 1.0);
    EXPECT_EQ(cell->getStable(), cLoadCell::STABILITY_DYNAMIC);

    struct
    {
        const char* name;
        std::function<void(sSimSartoriusState&)> change;
        int stable;
    } const cases[] = {
        {"stable", [](sSimSartoriusState& s) { s.stability = sSimSartoriusState::STABLE; }, cLoadCell::STABILITY_STABLE},
        {"overload", [](sSimSartoriusState& s) { s.capacity = 1.5f; }, cLoadCell::STABILITY_OVERLOAD},
        {"underload",
         [](sSimSartoriusState& s) {
             s.load = -0.5f;
             s.underload = 0.1f;
         },
         cLoadCell::STABILITY_UNDERLOAD},
        {"settling after a change of load",
         [](sSimSartoriusState& s) {
             // The stability field says stable, but the changed load has ten seconds to settle,
             // and the module reports it as moving until then.
             s.load = 1.2f;
             s.settleUs = 10000000;
         },
         cLoadCell::STABILITY_DYNAMIC},
    };
    // Taken after the earlier steps, so that the final comparison counts just the one overload and
    // the one underload of the table.
    const unsigned overranges = cell->getLoadCellOverranges();
    const unsigned underranges = cell->getLoadCellUnderranges();
    for (const auto& c : cases)
    {
        clock.Advance(3100000); // past the hold-off of the overrange count
        // Builds the state in a local copy: common base first, then the change of the case, then
        // one SetState. Applying them separately would let the balance see a change of load before
        // its settling time.
        sSimSartoriusState s = balance->GetState();
        s.readingType = 5;
        s.stability = sSimSartoriusState::STABLE;
        s.capacity = 0.0f;
        s.underload = 0.0f;
        s.settleUs = 0;
        c.change(s);
        balance->SetState(s);
        for (int i = 0; i < 4; ++i)
            Tick();
        EXPECT_EQ(cell->getStable(), c.stable) << c.name;
        EXPECT_EQ(cell->isStable(), c.stable == cLoadCell::STABILITY_STABLE) << c.name;
    }
    // The settling load becomes stable once its time has passed.
    clock.Advance(10000000);
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_EQ(cell->getStable(), cLoadCell::STABILITY_STABLE);
    // Four ticks of overload must add one to the count, not one for each reading that shows it.
    EXPECT_EQ(cell->getLoadCellOverranges(), overranges + 1);
    EXPECT_EQ(cell->getLoadCellUnderranges(), underranges + 1);
}

TEST_F(Sartorius, AnUnknownUnitTakesNoMass)
{
    // Set before the start, so that no good reading has ever been taken: the mass stays at its
    // initial 0.0 instead of showing 1.5 in some assumed unit.
    ChangeState([](sSimSartoriusState& s) {
        s.unitCode = 9;
        s.load = 1.5f;
    });
    Online();
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_DOUBLE_EQ(cell->getMass().get_double(KILOGRAMS), 0.0);

    // After a reading in kilograms, neither an unknown unit nor a value that is no number is
    // taken: the last mass stays.
    ChangeState([](sSimSartoriusState& s) {
        s.unitCode = 3;
        s.load = 1.25f;
    });
    TickUntil([&] { return std::fabs(cell->getMass().get_double(KILOGRAMS) - 1.25) < 1e-6; }, 10);
    struct
    {
        const char* name;
        int unitCode;
        // Values that are no finite number come with the valid unit 3, so that they, and not the
        // unit, are what the cell has to reject.
        float load;
    } const cases[] = {
        {"unknown unit", 9, 1.5f},
        {"not a number", 3, std::numeric_limits<float>::quiet_NaN()},
        {"infinite", 3, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases)
    {
        ChangeState([&](sSimSartoriusState& s) {
            s.unitCode = c.unitCode;
            s.load = c.load;
        });
        for (int i = 0; i < 5; ++i)
            Tick();
        EXPECT_DOUBLE_EQ(cell->getMass().get_double(KILOGRAMS), 1.25) << c.name;
    }
}

TEST_F(Sartorius, PlatformErrorsArePushedOncePerWindowAndTemporaryOnesReset)
{
    Online();
    struct
    {
        const char* name;
        // Used as bits: 0x01 fatal, 0x02 static, 0x04 temporary. The last row sets two of them,
        // 0x06, and expects one text and a reset.
        uint8_t errorClass;
        uint8_t number;
        const char* text; // nullptr: nothing pushed
        // Resets go with the temporary bit, whether or not the number has a text: the unknown
        // temporary error pushes nothing and is still reset.
        bool reset;       // 65 sent
    } const cases[] = {
        {"fatal", 0x01, 0, "Fatal loadcell error. Please contact manufacturer.", false},
        {"static, known", 0x02, 53, "Temperature sensor not operative", false},
        {"static, unknown", 0x02, 99, nullptr, false},
        {"temporary, known", 0x04, 12, "Application tare value too high", true},
        {"temporary, unknown", 0x04, 99, nullptr, true},
        {"static and temporary", 0x06, 55,
         "Signal too great for the weighed value converter (significantly overloaded)", true},
    };
    for (const auto& c : cases)
    {
        cError::Clear();
        balance->ClearRecords();
        // The module keeps reporting the error, reset or not.
        ChangeState([&](sSimSartoriusState& s) {
            s.errorsPersist = true;
            s.status[0] = c.number;
            s.status[1] = c.errorClass;
        });
        // Twenty ticks are 1.02 s in which the module repeats the same report; the exact
        // comparison below allows one text for all of them.
        for (int i = 0; i < 20; ++i)
            Tick();
        ChangeState([](sSimSartoriusState& s) {
            s.status[0] = 0;
            s.status[1] = 0;
        });
        // Lets the cell see a status without error before the next case sets its own.
        for (int i = 0; i < 5; ++i)
            Tick();
        // Compares two booleans: with a reset expected there must be more than ten in the twenty
        // ticks, one for nearly every second tick, since the module keeps the error. Otherwise the
        // count must stay at ten or below.
        EXPECT_EQ(CountHeard(65) > 10, c.reset) << c.name;
        const std::vector<std::string> texts = Pushed(ERR_LC_INTERNAL);
        if (c.text == nullptr)
            EXPECT_TRUE(texts.empty()) << c.name;
        else
            EXPECT_EQ(texts, std::vector<std::string>{c.text}) << c.name;
    }
    // From here a reset really clears the error, so that the two rounds below are two separate
    // occurrences.
    ChangeState([](sSimSartoriusState& s) { s.errorsPersist = false; });

    // Seen again after its window: pushed again; the zeroing error's window is 5 s.
    struct
    {
        uint8_t number;
        int64_t pauseUs;
        size_t pushed;
    } const windows[] = {{12, 200000, 1}, {12, 700000, 2}, {8, 4000000, 1}, {8, 5500000, 2}};
    // The rows come in pairs either side of a window. Error 12 is pushed once for a pause of 0.2 s
    // and twice for 0.7 s; error 8 needs longer, once for 4 s and twice for 5.5 s.
    for (const auto& w : windows)
    {
        cError::Clear();
        for (int round = 0; round < 2; ++round)
        {
            ChangeState([&](sSimSartoriusState& s) {
                s.status[0] = w.number;
                s.status[1] = 0x04; // reset by the module at the first 65
            });
            for (int i = 0; i < 3; ++i)
                Tick();
            // The clock jumps instead of ticking, so the cell sees nothing of the pause except its
            // length.
            clock.Advance(w.pauseUs);
        }
        EXPECT_EQ(CountPushed(ERR_LC_INTERNAL), w.pushed) << int(w.number) << " " << w.pauseUs;
    }
}

namespace
{
// One activity as the screens drive it: its starter and its sub-state getter (which ends it),
// and the result the remote state query reads (none for the cal test).
struct sActivity
{
    const char* name;
    std::function<bool(cLoadCellSartorius&)> start;
    std::function<int(cLoadCellSartorius&)> subState;
    // Plain integers, because each activity has an enumeration of its own and the table test
    // compares them through one type.
    int success;
    int failure;
    // Empty for the cal test, so a caller must check it before the call.
    std::function<int(cLoadCellSartorius&)> remote;
};

const sActivity ZERO{"zero", [](cLoadCellSartorius& c) { return c.zero(); },
                     [](cLoadCellSartorius& c) { return static_cast<int>(c.getZeroState()); }, cLoadCell::ZERO_SUCCESS,
                     cLoadCell::ZERO_FAIL,
                     [](cLoadCellSartorius& c) { return static_cast<int>(c.getRemoteZeroState()); }};
const sActivity SPAN{"span", [](cLoadCellSartorius& c) { return c.span(); },
                     [](cLoadCellSartorius& c) { return static_cast<int>(c.getSpanState()); }, cLoadCell::SPAN_SUCCESS,
                     cLoadCell::SPAN_FAIL,
                     [](cLoadCellSartorius& c) { return static_cast<int>(c.getRemoteSpanState()); }};
const sActivity CAL_TEST{"cal test", [](cLoadCellSartorius& c) { return c.cal_test(); },
                         [](cLoadCellSartorius& c) { return static_cast<int>(c.getCalTestState()); },
                         cLoadCell::CALTEST_PASS, cLoadCell::CALTEST_FAIL, nullptr};
const sActivity EXERCISE{"exercise", [](cLoadCellSartorius& c) { return c.exercise(); },
                         [](cLoadCellSartorius& c) { return static_cast<int>(c.getExerciseState()); },
                         cLoadCell::EXERCISE_SUCCESS, cLoadCell::EXERCISE_FAIL,
                         [](cLoadCellSartorius& c) { return static_cast<int>(c.getRemoteExerciseState()); }};
// Shares its getters and results with TARE_CLEAR; the argument of tare() is the whole difference
// between the two.
const sActivity TARE_SET{"tare set", [](cLoadCellSartorius& c) { return c.tare(true); },
                         [](cLoadCellSartorius& c) { return static_cast<int>(c.getTareState()); },
                         cLoadCell::TARE_SUCCESS, cLoadCell::TARE_FAIL,
                         [](cLoadCellSartorius& c) { return static_cast<int>(c.getRemoteTareState()); }};
const sActivity TARE_CLEAR{"tare clear", [](cLoadCellSartorius& c) { return c.tare(false); },
                           [](cLoadCellSartorius& c) { return static_cast<int>(c.getTareState()); },
                           cLoadCell::TARE_SUCCESS, cLoadCell::TARE_FAIL,
                           [](cLoadCellSartorius& c) { return static_cast<int>(c.getRemoteTareState()); }};

// Makes the balance answer a function with status 1 instead of doing it. With times at 0 the
// refusals do not run out, as the exercise row that expects eleven of them needs; a number limits
// them, as in the tare row that refuses a single deletion.
void Refuse(sSimSartoriusFaults& f, int code, unsigned times = 0)
{
    f.statusFunction = code;
    f.statusCode = 1;
    f.statusTimes = times;
}
} // namespace

// Drives each activity through one table. A row may disturb the balance before the start, or once
// a given sub-state is reached, and states the result, the cell's error number and the error
// queued. In every row the cell must return to reading, whatever the outcome.
TEST_F(Sartorius, EachActivityToSuccessTimeOutOrFailure)
{
    // The module stops answering once the status check begins: no reply says it succeeded.
    const auto statusUnanswered = [](Sartorius& t) {
        t.SetFaults([](sSimSartoriusFaults& f) { f.silent = true; });
    };
    // The module stops delivering readings before the start (silent, or every answer spoilt on
    // the line), and the answers already on their way are taken: no reading ever arrives for an
    // activity that begins on one.
    const auto noReading = [](const std::function<void(sSimSartoriusFaults&)>& fault) {
        // Returns the setup as a function. The fault is captured by value, because the parameter
        // is a reference that ends with this call while the returned function runs later from the
        // table.
        return [fault](Sartorius& t) {
            t.SetFaults(fault);
            // Three ticks take in the answers that were already under way; one of them could
            // otherwise serve as the reading on which the activity begins.
            for (int i = 0; i < 3; ++i)
                t.Tick();
        };
    };
    const auto silent = [](sSimSartoriusFaults& f) { f.silent = true; };
    const auto spoilt = [](sSimSartoriusFaults& f) { f.badChecksum = true; };
    // A temporary error that the module keeps during the status check.
    const auto temporaryError = [](Sartorius& t) {
        // The error must persist, or the reset that the cell sends for a temporary error would
        // clear it before the status check could fail on it.
        t.ChangeState([](sSimSartoriusState& s) {
            s.errorsPersist = true;
            s.status[0] = 9;
            s.status[1] = 0x04;
        });
    };
    struct
    {
        const char* name;
        // A reference to one of the constants above, which live as long as the program, so the
        // table holds no copies of their functions.
        const sActivity& activity;
        std::function<void(Sartorius&)> setup;     // before the start
        // The sub-state as the activity's own getter returns it, so the number has a meaning only
        // together with the activity of the row.
        int midwayState;                           // -1: none
        std::function<void(Sartorius&)> midway;    // once the sub-state is reached
        bool succeeds;
        // Zero does not mean success: the cal test with too large a deviation, the exercise whose
        // weight is refused and the tare whose deletion is refused all fail with 0.
        int error;
        eErrorCode pushed; // ERR_NONE: none
        // Rows that wait for a long time-out use 500 ms, so 60 s take 120 ticks instead of about
        // 1177. Rows that need the sub-states followed closely keep the normal tick.
        int64_t tickUs;
    } const cases[] = {
        {"zero", ZERO, nullptr, -1, nullptr, true, 0, ERR_NONE, LOOP_TICK_US},
        {"zero: no reply to 24 within 45 s", ZERO,
         [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { f.silent = true; }); }, -1, nullptr, false, 4,
         ERR_LC_ZERO_CAL_TIMEOUT, 500000},
        {"zero: temporary error", ZERO, nullptr, cLoadCell::ZERO_CHECK_STATUS, temporaryError, false, 5, ERR_NONE,
         LOOP_TICK_US},
        {"zero: status unanswered", ZERO, nullptr, cLoadCell::ZERO_CHECK_STATUS, statusUnanswered, false, 4,
         ERR_LC_ZERO_CAL_TIMEOUT, LOOP_TICK_US},
        {"span", SPAN, nullptr, -1, nullptr, true, 0, ERR_NONE, LOOP_TICK_US},
        {"span: not running within 60 s", SPAN,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.adjustmentUs = 0; }); }, -1, nullptr, false,
         9, ERR_LC_SPAN_FIRST_TIMEOUT, 500000},
        {"span: not finished within 60 s", SPAN,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.adjustmentUs = 600000000; }); }, -1, nullptr,
         false, 9, ERR_LC_SPAN_SECOND_TIMEOUT, 500000},
        {"span: no reading to begin on within 60 s", SPAN, noReading(silent), -1, nullptr, false, 9,
         ERR_LC_SPAN_FIRST_TIMEOUT, 500000},
        {"span: temporary error", SPAN, nullptr, cLoadCell::SPAN_CHECK_STATUS, temporaryError, false, 10, ERR_NONE,
         LOOP_TICK_US},
        {"span: status unanswered", SPAN, nullptr, cLoadCell::SPAN_CHECK_STATUS, statusUnanswered, false, 9,
         ERR_LC_SPAN_SECOND_TIMEOUT, LOOP_TICK_US},
        {"cal test", CAL_TEST,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.adjustmentDeviation = -0.02f; }); }, -1,
         nullptr, true, 0, ERR_NONE, LOOP_TICK_US},
        {"cal test: deviation above 0.02 kg", CAL_TEST,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.adjustmentDeviation = 0.021f; }); }, -1,
         nullptr, false, 0, ERR_NONE, LOOP_TICK_US},
        {"cal test: not running within 120 s", CAL_TEST,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.adjustmentUs = 0; }); }, -1, nullptr, false,
         19, ERR_LC_CAL_TEST_TIMEOUT, 500000},
        {"cal test: not finished within 120 s", CAL_TEST,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.adjustmentUs = 600000000; }); }, -1, nullptr,
         false, 19, ERR_LC_CAL_TEST_TIMEOUT, 500000},
        {"cal test: temporary error", CAL_TEST, nullptr, cLoadCell::CALTEST_CHECK_STATUS, temporaryError, false, 20,
         ERR_NONE, LOOP_TICK_US},
        {"cal test: status unanswered", CAL_TEST, nullptr, cLoadCell::CALTEST_CHECK_STATUS, statusUnanswered, false,
         19, ERR_LC_CAL_TEST_TIMEOUT, LOOP_TICK_US},
        {"exercise", EXERCISE, [](Sartorius& t) { t.cell->setExerciseSeconds(5); }, -1, nullptr, true, 0, ERR_NONE,
         LOOP_TICK_US},
        {"exercise: internal weight refused 11 times", EXERCISE,
         [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { Refuse(f, 107); }); }, -1, nullptr, false, 0,
         ERR_LC_EXERCISE_CAL_NOT_STARTED, LOOP_TICK_US},
        {"exercise: weight not on within 60 s", EXERCISE,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.weightTravelUs = 600000000; }); }, -1,
         nullptr, false, 24, ERR_LC_EXERCISE_FIRST_TIMEOUT, 500000},
        {"exercise: weight not off within 60 s", EXERCISE, [](Sartorius& t) { t.cell->setExerciseSeconds(5); },
         cLoadCell::EXERCISE_DWELL,
         [](Sartorius& t) { t.ChangeState([](sSimSartoriusState& s) { s.weightTravelUs = 600000000; }); }, false, 24,
         ERR_LC_EXERCISE_SECOND_TIMEOUT, 500000},
        {"exercise: removal refused beyond the dwell and 60 s", EXERCISE,
         [](Sartorius& t) { t.cell->setExerciseSeconds(5); }, cLoadCell::EXERCISE_DWELL,
         [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { Refuse(f, 107); }); }, false, 24,
         ERR_LC_EXERCISE_SECOND_TIMEOUT, 500000},
        {"exercise: no reading to begin on within 60 s", EXERCISE, noReading(spoilt), -1, nullptr, false, 24,
         ERR_LC_EXERCISE_FIRST_TIMEOUT, 500000},
        {"exercise: temporary error", EXERCISE, [](Sartorius& t) { t.cell->setExerciseSeconds(5); },
         cLoadCell::EXERCISE_CHECK_STATUS, temporaryError, false, 26, ERR_NONE, LOOP_TICK_US},
        {"exercise: status unanswered", EXERCISE, [](Sartorius& t) { t.cell->setExerciseSeconds(5); },
         cLoadCell::EXERCISE_CHECK_STATUS, statusUnanswered, false, 24, ERR_LC_EXERCISE_SECOND_TIMEOUT, LOOP_TICK_US},
        {"tare set", TARE_SET, nullptr, -1, nullptr, true, 0, ERR_NONE, LOOP_TICK_US},
        {"tare set: 22 refused", TARE_SET,
         [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { Refuse(f, 22); }); }, -1, nullptr, false, 11,
         ERR_NONE, LOOP_TICK_US},
        {"tare set: no reply to 22 within 60 s", TARE_SET,
         [](Sartorius& t) {
             t.SetFaults([](sSimSartoriusFaults& f) {
                 f.lateFunction = 22;
                 f.lateUs = 400000; // after its wait, and every answer after it later still
             });
         },
         -1, nullptr, false, 14, ERR_LC_TARE_TIMEOUT, 500000},
        {"tare set: no reading to begin on within 60 s", TARE_SET, noReading(silent), -1, nullptr, false, 14,
         ERR_LC_TARE_TIMEOUT, 500000},
        {"tare set: temporary error", TARE_SET, nullptr, cLoadCell::TARE_CHECK_STATUS, temporaryError, false, 15,
         ERR_NONE, LOOP_TICK_US},
        {"tare set: status unanswered", TARE_SET, nullptr, cLoadCell::TARE_CHECK_STATUS, statusUnanswered, false, 14,
         ERR_LC_TARE_TIMEOUT, LOOP_TICK_US},
        {"tare clear", TARE_CLEAR, nullptr, -1, nullptr, true, 0, ERR_NONE, LOOP_TICK_US},
        {"tare clear: a deletion refused", TARE_CLEAR,
         [](Sartorius& t) { t.SetFaults([](sSimSartoriusFaults& f) { Refuse(f, 19, 1); }); }, -1, nullptr, false, 0,
         ERR_NONE, LOOP_TICK_US},
        {"tare clear: no reading to begin on within 60 s", TARE_CLEAR, noReading(spoilt), -1, nullptr, false, 14,
         ERR_LC_TARE_TIMEOUT, 500000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Online();
        // Durations that end well within the time-outs. They are set before the row's own setup,
        // which may replace them, for example with 600 s to force a time-out or with 0 so that the
        // adjustment is never seen running.
        ChangeState([](sSimSartoriusState& s) {
            s.adjustmentUs = 2000000;
            s.weightTravelUs = 1000000;
        });
        // Errors queued by the start must not count for the activity.
        cError::Clear();
        if (c.setup)
            c.setup(*this);
        ASSERT_TRUE(c.activity.start(*cell));
        EXPECT_TRUE(cell->isBusy());
        EXPECT_FALSE(c.activity.start(*cell)); // not while it runs
        // The result shows only for a while before the activity ends, so it is caught inside the
        // polling. It stays at -1, which matches neither result, if it was never seen.
        int result = -1;
        bool midwayDone = false;
        const bool ended = TickUntil(
            [&] {
                const int sub = c.activity.subState(*cell);
                if (sub == c.activity.success || sub == c.activity.failure)
                    result = sub;
                // Acts once, though the sub-state may last many ticks: a second call would set the
                // balance's faults or state again. The condition runs before the tick, so the
                // change is in place for the cell's next step.
                if (!midwayDone && sub == c.midwayState)
                {
                    c.midway(*this);
                    midwayDone = true;
                }
                return cell->getState() == cLoadCell::LOADCELL_UPDATE;
            },
            4000, c.tickUs);
        // Ends the test if the activity hangs, since the cases after it would say little; at 500
        // ms the 4000 ticks allow 2000 s, at the normal tick 204 s.
        ASSERT_TRUE(ended);
        // A sub-state that was never reached would leave the disturbance out, and the row would
        // then be testing something else.
        EXPECT_EQ(midwayDone, c.midwayState >= 0);
        EXPECT_EQ(result, c.succeeds ? c.activity.success : c.activity.failure);
        if (c.activity.remote)
        {
            EXPECT_EQ(c.activity.remote(*cell), c.succeeds ? c.activity.success : c.activity.failure);
        }
        EXPECT_EQ(cell->getError(), c.error);
        if (c.pushed != ERR_NONE)
        {
            EXPECT_EQ(CountPushed(c.pushed), 1u);
        }
        else
        {
            // Looks for the errors of the activities by code and leaves the queue alone. An empty
            // queue is not demanded, because a temporary module error can queue an error of
            // another kind.
            for (eErrorCode timeOut : {ERR_LC_ZERO_CAL_TIMEOUT, ERR_LC_SPAN_FIRST_TIMEOUT, ERR_LC_SPAN_SECOND_TIMEOUT,
                                       ERR_LC_CAL_TEST_TIMEOUT, ERR_LC_EXERCISE_CAL_NOT_STARTED,
                                       ERR_LC_EXERCISE_FIRST_TIMEOUT, ERR_LC_EXERCISE_SECOND_TIMEOUT, ERR_LC_TARE_TIMEOUT})
                EXPECT_FALSE(cError::HasErrorCode(timeOut)) << timeOut;
        }
        // The reading goes on afterwards.
        SetFaults([](sSimSartoriusFaults&) {});
        // Clears what the row may have left behind and sets a load that was not used before, so
        // that a match proves a reading taken after the activity.
        ChangeState([](sSimSartoriusState& s) {
            s.errorsPersist = false;
            s.status[1] = 0;
            s.load = 0.75f;
        });
        // After a tare the module delivers the net value, so the load of 0.75 kg is expected less
        // the tare mass that the cell read back. Without a tare that term is zero and the same
        // line serves.
        EXPECT_TRUE(TickUntil([&] { return std::fabs(cell->getMassWithoutLinearity().get_double(KILOGRAMS) -
                                                     (0.75 - cell->getTareMass().get_double(KILOGRAMS))) < 1e-4; },
                              400));
    }
}

TEST_F(Sartorius, ActivityResultsAndWhatTheyLeaveInTheModule)
{
    Online();
    // Zero: the module's zero takes the load; the result is reported once.
    ChangeState([](sSimSartoriusState& s) { s.load = 0.3f; });
    ASSERT_TRUE(cell->zero());
    ASSERT_TRUE(TickUntil([&] { return cell->getZeroState() == cLoadCell::ZERO_DONE; }));
    // The first query hands over the result and the second finds ZERO_DONE: a remote client that
    // asks twice does not see one zero as two.
    EXPECT_EQ(cell->getRemoteZeroState(), cLoadCell::ZERO_SUCCESS);
    EXPECT_EQ(cell->getRemoteZeroState(), cLoadCell::ZERO_DONE);
    TickUntil([&] { return std::fabs(cell->getMass().get_double(KILOGRAMS)) < 1e-6; }, 10);
    EXPECT_NEAR(cell->getMass().get_double(KILOGRAMS), 0.0, 1e-6);

    // Tare set: the load on the platform becomes the tare.
    ChangeState([](sSimSartoriusState& s) { s.load = 0.8f; });
    for (int i = 0; i < 3; ++i)
        Tick();
    ASSERT_TRUE(cell->tare(true));
    ASSERT_TRUE(TickUntil([&] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }));
    EXPECT_EQ(cell->getRemoteTareState(), cLoadCell::TARE_SUCCESS);
    // The zero was taken at 0.3 kg, so a load of 0.8 kg stands 0.5 kg above it, and that is the
    // tare.
    EXPECT_NEAR(cell->getTareMass().get_double(KILOGRAMS), 0.5, 1e-6);
    // Setting a tare sends three deletions (19), one tare command (22) and one query of the tare
    // mass (35).
    EXPECT_EQ(CountHeard(19), 3u);
    EXPECT_EQ(CountHeard(22), 1u);
    EXPECT_EQ(CountHeard(35), 1u);
    for (const sSimSartoriusCall& c : balance->GetCalls())
        EXPECT_TRUE(c.code != 22 || c.input.empty()) << "22 carries no data block";

    // Tare clear: deletions only; the tare mass stays as it was read.
    balance->ClearRecords();
    // The records were cleared just before, so the three deletions counted below belong to the
    // clearing alone.
    ASSERT_TRUE(cell->tare(false));
    ASSERT_TRUE(TickUntil([&] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }));
    EXPECT_EQ(cell->getRemoteTareState(), cLoadCell::TARE_SUCCESS);
    EXPECT_EQ(CountHeard(19), 3u);
    EXPECT_EQ(CountHeard(22), 0u);
    EXPECT_NEAR(cell->getTareMass().get_double(KILOGRAMS), 0.5, 1e-6);

    // Cal test keeps the deviation, the span does not.
    ChangeState([](sSimSartoriusState& s) {
        // A deviation of 0.01 kg must come back as 10 g from the cal test.
        s.adjustmentDeviation = 0.01f;
        s.adjustmentUs = 1000000;
    });
    ASSERT_TRUE(cell->cal_test());
    ASSERT_TRUE(TickUntil([&] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }));
    EXPECT_NEAR(cell->getCalTestMass().get_double(GRAMS), 10.0, 1e-3);
    // Another deviation for the span: were the span to store it, the mass would read 4 g below
    // instead of the 10 g of the cal test.
    ChangeState([](sSimSartoriusState& s) { s.adjustmentDeviation = 0.004f; });
    ASSERT_TRUE(cell->span());
    ASSERT_TRUE(TickUntil([&] { return cell->getSpanState() == cLoadCell::SPAN_DONE; }));
    EXPECT_EQ(cell->getRemoteSpanState(), cLoadCell::SPAN_SUCCESS);
    EXPECT_NEAR(cell->getCalTestMass().get_double(GRAMS), 10.0, 1e-3);
    // The records run since the tare was cleared, so two is the total over the cal test and the
    // span.
    EXPECT_EQ(CountHeard(40), 2u);
    EXPECT_EQ(CountHeard(46), 2u);
}

TEST_F(Sartorius, ASpanThatTimesOutStopsTheModulesAdjustment)
{
    Online();
    ChangeState([](sSimSartoriusState& s) { s.adjustmentUs = 600000000; });
    ASSERT_TRUE(cell->span());
    ASSERT_TRUE(TickUntil([&] { return cell->getSpanState() == cLoadCell::SPAN_IN_PROGRESS; }));
    // Jumps over the whole 60 s limit once the adjustment has been seen running, so the failure
    // must follow within three ticks.
    clock.Advance(60000000);
    ASSERT_TRUE(TickUntil([&] { return cell->getSpanState() == cLoadCell::SPAN_FAIL; }, 3));
    EXPECT_EQ(cell->getError(), cLoadCell::ERR_LC_SPAN_PROCESS_TIMEOUT);
    // Readings during the result's hold see the module still adjusting.
    ASSERT_TRUE(TickUntil([&] { return cell->getSpanState() == cLoadCell::SPAN_DONE; }));
    EXPECT_EQ(cell->getRemoteSpanState(), cLoadCell::SPAN_FAIL);
    // The module is told to stop once, although the cell passes through further ticks while the
    // failure is held for display.
    EXPECT_EQ(CountHeard(41), 1u);
    // The low four bits of this status byte are zero when no adjustment is running, which shows
    // that the module did stop, though 600 s had been set for it.
    EXPECT_EQ(balance->GetStatusBlock()[6] & 0x0F, 0);
}

// Measures the dwell between the sub-states. Were it counted from the start of the exercise, the 5
// s of travel would be missing and the difference would be near 115 s, below the lower bound.
TEST_F(Sartorius, TheDwellCountsFromWeightOn)
{
    Online();
    ChangeState([](sSimSartoriusState& s) { s.weightTravelUs = 5000000; });
    cell->setExerciseSeconds(120);
    ASSERT_TRUE(cell->exercise());
    int64_t onUs = 0;
    int64_t offUs = 0;
    bool changed = false;
    ASSERT_TRUE(TickUntil(
        [&] {
            const cLoadCell::eLoadCellExerciseState s = cell->getExerciseState();
            if (s == cLoadCell::EXERCISE_DWELL && onUs == 0)
                onUs = clock.NowMicroseconds();
            // Asked only during the dwell and remembered, so that one report of a change at some
            // moment of it is enough. Once one has been seen the getter is not called again.
            if (s == cLoadCell::EXERCISE_DWELL)
                changed = changed || cell->getStateChange();
            if (s == cLoadCell::EXERCISE_REMOVE_WEIGHT && offUs == 0)
                offUs = clock.NowMicroseconds();
            return cell->getState() == cLoadCell::LOADCELL_UPDATE;
        },
        6000, 100000));
    EXPECT_EQ(cell->getRemoteExerciseState(), cLoadCell::EXERCISE_SUCCESS);
    EXPECT_TRUE(changed);
    // The weight took 5 s to arrive; the dwell is 120 s from there.
    EXPECT_GE(offUs - onUs, 120000000);
    // Half a second of slack is five of the 100 ms ticks used here, for the steps between the end
    // of the dwell and the removal.
    EXPECT_LE(offUs - onUs, 120500000);
}

TEST_F(Sartorius, AbortExerciseFromEachPosition)
{
    // No exercise is running yet, so there is nothing to abort and the call must say so.
    EXPECT_FALSE(cell->abortExercise());
    struct
    {
        const char* name;
        int abortAt; // the exercise sub-state
        int64_t afterUs;
        bool weightRemoved;
    } const cases[] = {
        {"resting", cLoadCell::EXERCISE_START, 0, false},
        {"on its way", cLoadCell::EXERCISE_WAIT_ON, 0, true},
        {"on the platform", cLoadCell::EXERCISE_DWELL, 0, true},
        {"resting again", cLoadCell::EXERCISE_CHECK_STATUS, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Online();
        // Two seconds of travel keep the weight on its way for many ticks, so that the abort can
        // be placed there.
        ChangeState([](sSimSartoriusState& s) { s.weightTravelUs = 2000000; });
        cell->setExerciseSeconds(5);
        ASSERT_TRUE(cell->exercise());
        ASSERT_TRUE(TickUntil([&] { return cell->getExerciseState() == c.abortAt; }));
        // Cleared right before the abort. The codes are compared with no tick after it, so the
        // abort has to send them itself.
        balance->ClearRecords();
        EXPECT_TRUE(cell->abortExercise());
        // The abort sends 48 in any position; the 107 that takes the weight away follows it only
        // where the weight is on its way or on the platform. The comparison fixes the order as
        // well.
        std::vector<int> expected{48};
        if (c.weightRemoved)
            expected.push_back(107);
        EXPECT_EQ(balance->GetReceivedCodes(), expected);
        ASSERT_TRUE(TickUntil([&] {
            // The value is dropped; the call polls the exercise as a screen would while it comes
            // to its end.
            cell->getExerciseState();
            return cell->getState() == cLoadCell::LOADCELL_UPDATE;
        }));
        EXPECT_EQ(cell->getRemoteExerciseState(), 6);
        if (c.weightRemoved)
        {
            // The weight needs its 2 s to go back, so the cell may be reading again before the
            // status bit for the removed weight appears; 100 ticks give it about 5 s.
            EXPECT_TRUE(TickUntil([&] { return (balance->GetStatusBlock()[5] & 0x10) != 0; }, 100));
        }
    }
}

TEST_F(Sartorius, StartersRefusedUnlessReading)
{
    // Pointers, so that one list serves the three situations: initialising, busy and offline.
    const sActivity* const all[] = {&ZERO, &SPAN, &CAL_TEST, &EXERCISE, &TARE_SET, &TARE_CLEAR};
    // Initialising.
    for (const sActivity* a : all)
        EXPECT_FALSE(a->start(*cell)) << a->name;
    // A refused start must leave the state as it was, not merely return false.
    EXPECT_EQ(cell->getState(), cLoadCell::LOADCELL_INITIALIZE);
    Online();
    // Another activity running.
    ASSERT_TRUE(cell->span());
    // The list includes the span itself, so a second start of the running activity is refused like
    // the others.
    for (const sActivity* a : all)
        EXPECT_FALSE(a->start(*cell)) << a->name;
    EXPECT_EQ(cell->getState(), cLoadCell::LOADCELL_SPAN);
    ASSERT_TRUE(TickUntil([&] { return cell->getSpanState() == cLoadCell::SPAN_DONE; }));
    // Offline.
    ASSERT_TRUE(cell->setOnline(false));
    for (const sActivity* a : all)
        EXPECT_FALSE(a->start(*cell)) << a->name;
    EXPECT_EQ(cell->getState(), cLoadCell::LOADCELL_OFFLINE);
}

// Zero and span each remember the temperature at which they were last calibrated, here 20 and 25
// degrees, and are compared with the present temperature separately.
TEST_F(Sartorius, TemperatureDriftSinceTheLastCalibration)
{
    Online();
    cell->setCalibratedLimit(Temperature(2.0, DEG_C));
    ChangeState([](sSimSartoriusState& s) { s.temperature = 20.0f; });
    // The new temperature reaches the cell with the readings, so a few ticks must pass before it
    // can be stored as the temperature of the calibration.
    for (int i = 0; i < 3; ++i)
        Tick();
    cell->setCalibrated(LOADCELL_CAL_ZERO);
    ChangeState([](sSimSartoriusState& s) { s.temperature = 25.0f; });
    for (int i = 0; i < 3; ++i)
        Tick();
    cell->setCalibrated(LOADCELL_CAL_SPAN);
    struct
    {
        // The limit is exclusive: 21.9 is 1.9 from the zero's 20 and within, while 22.0 is exactly
        // 2.0 away and out. The same holds below the span's 25, where 23.1 is within and 23.0 is
        // out.
        float temperature;
        bool zeroWithin;
        bool spanWithin;
    } const cases[] = {
        {21.9f, true, false}, {22.0f, false, false}, {18.1f, true, false},
        {23.1f, false, true}, {23.0f, false, false}, {26.9f, false, true},
    };
    for (const auto& c : cases)
    {
        ChangeState([&](sSimSartoriusState& s) { s.temperature = c.temperature; });
        for (int i = 0; i < 3; ++i)
            Tick();
        EXPECT_EQ(cell->isWithinTolerance(LOADCELL_CAL_ZERO), c.zeroWithin)
            << c.temperature << " " << cell->getLoadCellTemperature().get_double(DEG_C);
        EXPECT_EQ(cell->isWithinTolerance(LOADCELL_CAL_SPAN), c.spanWithin) << c.temperature;
    }
}

// The balance powered through the real sensor board on its own port: the board's simulated
// module switches the balance with its "SV1" output.
class SartoriusOnTheBoard : public BoardTest
{
};

TEST_F(SartoriusOnTheBoard, ThePowerCycleGoesThroughTheBoard)
{
    auto balance = std::make_shared<cSimSartorius>();
    balance->SetTimeSource([this] { return clock.NowMicroseconds(); });
    balance->SetPowered(false);
    // The function holds its own share of the balance, so the simulated board can switch it for as
    // long as the function stays installed.
    sim->SetPowerSwitch(SIM_POWER_SARTORIUS, [balance](bool on) { balance->SetPowered(on); });
    cSimSerialDevice device;
    device.Attach(balance);
    ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
    cCountingUsb port{COMM_USB_0, device};
    cProtocolSartorius sar{port};
    cLoadCellSartorius cell(sar);
    sim->SetIdentity("TOVRAK,SARTORIUS,1,V2.01");
    cSensorBoard& b = Build();
    cell.setLoadCellType(LOADCELL_SARTORIUS);
    // The board consults the load cell through this global pointer. It refers to a local object
    // here, so it has to be cleared before the test returns.
    cObjects::loadCell = &cell;
    cSensorBoardLoadCellPower power(b);
    // Replaces the recording object of the other tests: the power now goes from the cell to the
    // board, from the board to its module over the line, and from there to the balance.
    cLoadCellPower::Install(&power);
    // Whatever the board sent while it was being built is dropped, so the list below begins with
    // the load cell's own power cycle.
    sim->ClearReceived();
    // At most 400 ticks, 20 s on the clock; if the cell is still initialising then, the check of
    // its state below fails.
    for (int i = 0; i < 400 && cell.getState() == cLoadCell::LOADCELL_INITIALIZE; ++i)
    {
        cell.Update();
        clock.SleepMicroseconds(TICK_US);
    }
    // The power object refers to the board, so it is taken out before the board is destroyed.
    cLoadCellPower::Install(nullptr);
    // The board switches the power off when it goes, while the load cell it asks still exists.
    board.reset();
    cObjects::loadCell = nullptr;
    sim->SetPowerSwitch(SIM_POWER_SARTORIUS, nullptr);
    EXPECT_EQ(cell.getState(), cLoadCell::LOADCELL_UPDATE);
    const std::vector<std::string> received = sim->GetReceived();
    std::vector<std::string> power_;
    // Keeps the commands that begin with "SV1": a search backwards from position 0 can match
    // nowhere but at the start.
    for (const std::string& r : received)
        if (r.rfind("SV1", 0) == 0)
            power_.push_back(r);
    // Off and on come from the load cell's power cycle; the last off is sent when the board is
    // destroyed, which is why the list is read after that.
    EXPECT_EQ(power_, (std::vector<std::string>{"SV1 00", "SV1 01", "SV1 00"}));
    EXPECT_EQ(balance->CountPowerOns(), 1u);
    EXPECT_FALSE(balance->IsPowered());
    ASSERT_FALSE(balance->GetCalls().empty());
    // The first command after power-on is the same 90 as with the recording power object, so the
    // way the power is switched does not change the start sequence.
    EXPECT_EQ(balance->GetCalls().front().code, 90);
}
