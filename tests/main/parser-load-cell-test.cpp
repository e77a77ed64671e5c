// The busy rule of the HVX7000 set against the Mettler load cell as the program has it: the
// active load cell (cObjects::loadCell) on the load cell's port, a pseudo-terminal with the
// simulated balance answering on its own thread. While the cell initialises, zeroes or spans,
// every keyword but the command-set ones is answered "STS = 1"; in the reading loop the
// handlers run.
#include "instrument/main/parser.h"

#include "instrument/communications/comm-serial.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/modules/loadcell/load-cell-mettler.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "instrument/utility/error.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "simulator/sim-mettler.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-serial-device.h"
#include "tests/main/busy-parser.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/support/counting-port.h"
#include "tests/support/fault-vfs.h"
#include "tests/support/jump-clock.h"
#include "tests/support/paced-clock.h"
#include "tests/support/remote-cases.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using LC = cLoadCell;

// The board's load-cell output, switching the simulated balance.
class cBalancePower : public cLoadCellPower
{
public:
    explicit cBalancePower(std::shared_ptr<cSimMettler>* b) : balance(b) {}
    int setLoadCellOn(bool on) override
    {
        (*balance)->Power(on);
        return 1;
    }

private:
    std::shared_ptr<cSimMettler>* balance;
};

class BusyMettler : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        device = new cSimSerialDevice;
        ASSERT_TRUE(device->Open("/dev/ttyUSB0"));
    }
    static void TearDownTestSuite()
    {
        delete device;
        delete root;
    }

    void SetUp() override
    {
        cPowerOn::CloseDatabase();
        cError::Clear();
        sSimMettlerState s;
        s.startupDelayUs = 300000;
        s.load = 0.05;
        s.spanTimeUs = 1000000; // the span runs for a while
        balance = std::make_shared<cSimMettler>();
        balance->SetTimeSource([this] { return clock.NowMicroseconds(); });
        balance->SetState(s);
        balance->SetDevice(device);
        device->Attach(balance);
        lc = std::make_unique<cLoadCellMettler>();
        cLoadCellPower::Install(&power);
        cObjects::loadCell = lc.get();
    }
    void TearDown() override
    {
        cObjects::loadCell = nullptr;
        lc.reset();
        cLoadCellPower::Install(nullptr);
        balance->SetDevice(nullptr);
        device->Attach(nullptr);
        cPowerOn::CloseDatabase();
        cError::Clear();
    }

    // One 50 ms tick of the load-cell update, the screens reading the activity's progress (a
    // finished activity ends when its result has been read), and time for the balance.
    void Tick()
    {
        lc->Update();
        lc->getZeroState();
        lc->getSpanState();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        clock.Jump(50000);
    }

    // The replies to a keyword without "CMD" and to "CMD", with the cell's state then, once
    // per tick until done() holds (at most the simulated seconds).
    struct sSeen
    {
        LC::eLoadCellState state;
        std::string plain;
        std::string commandSet;
    };
    std::vector<sSeen> TickUntil(const std::function<bool()>& done, double seconds)
    {
        std::vector<sSeen> seen;
        const int64_t end = clock.NowMicroseconds() + static_cast<int64_t>(seconds * 1e6);
        while (!done() && clock.NowMicroseconds() < end)
        {
            Tick();
            seen.push_back({lc->getState(), Reply("PUN 1"), Reply("CMD")});
        }
        return seen;
    }

    std::string Reply(const std::string& line)
    {
        EXPECT_TRUE(parser.Update(line)) << line;
        return parser.ResponseAvailable() ? parser.GetResponse() : std::string();
    }

    static size_t Count(const std::vector<sSeen>& seen, LC::eLoadCellState state, const char* plain)
    {
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [&](const sSeen& s) {
            return s.state == state && s.plain == plain && s.commandSet == "HVX7000";
        }));
    }

    static inline cTempRoot* root = nullptr;
    static inline cSimSerialDevice* device = nullptr;
    cJumpClock clock;
    cScopedClock scoped{clock};
    std::shared_ptr<cSimMettler> balance;
    cBalancePower power{&balance};
    std::unique_ptr<cLoadCellMettler> lc;
    cBusyParser parser;
};
} // namespace

TEST_F(BusyMettler, BusyWhileInitialisingAndInAZeroOrASpanNotInTheReadingLoop)
{
    ASSERT_EQ(lc->getState(), LC::LOADCELL_INITIALIZE);
    EXPECT_EQ(Reply("PUN 1"), "STS = 1");
    const std::vector<sSeen> init = TickUntil([&] { return lc->getState() != LC::LOADCELL_INITIALIZE; }, 20.0);
    ASSERT_EQ(lc->getState(), LC::LOADCELL_UPDATE) << cError::GetString();
    EXPECT_GT(Count(init, LC::LOADCELL_INITIALIZE, "STS = 1"), 10u);

    struct
    {
        const char* name;
        std::function<bool()> start;
        LC::eLoadCellState state;
        const char* command; // what the balance hears
        std::function<bool()> succeeded;
    } const activities[] = {
        {"zero", [&] { return lc->zero(); }, LC::LOADCELL_ZERO, "Z",
         [&] { return lc->getRemoteZeroState() == LC::ZERO_SUCCESS; }},
        {"span", [&] { return lc->span(); }, LC::LOADCELL_SPAN, "C3",
         [&] { return lc->getRemoteSpanState() == LC::SPAN_SUCCESS; }},
    };
    for (const auto& a : activities)
    {
        // The reading loop: the handler runs.
        const std::vector<sSeen> reading = TickUntil([] { return false; }, 0.5);
        EXPECT_EQ(Count(reading, LC::LOADCELL_UPDATE, "ECHO 1"), reading.size()) << a.name;

        balance->ClearReceived();
        ASSERT_TRUE(a.start()) << a.name;
        EXPECT_EQ(Reply("PUN 1"), "STS = 1") << a.name;
        EXPECT_EQ(Reply("CMD"), "HVX7000") << a.name;
        const std::vector<sSeen> busy = TickUntil([&] { return lc->getState() == LC::LOADCELL_UPDATE; }, 10.0);
        ASSERT_EQ(lc->getState(), LC::LOADCELL_UPDATE) << a.name;
        const auto heard = balance->GetReceived();
        EXPECT_NE(std::find(heard.begin(), heard.end(), a.command), heard.end()) << a.name;
        EXPECT_TRUE(a.succeeded()) << a.name << ": " << cError::GetString();
        // Every tick of the activity refused the plain keyword and served "CMD"; the tick that
        // ended it ran the handler again.
        ASSERT_FALSE(busy.empty()) << a.name;
        EXPECT_EQ(Count(busy, a.state, "STS = 1"), busy.size() - 1) << a.name;
        EXPECT_GT(busy.size(), 10u) << a.name;
        EXPECT_EQ(Count({busy.back()}, LC::LOADCELL_UPDATE, "ECHO 1"), 1u) << a.name;
    }
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();
}

// ---- The load-cell commands of the maker's set -------------------------------------------------
// First over a load cell without a module (its states set by the test) with the real head and
// instrument managers, then against the simulated balances on the load cell's line.

namespace
{
// Each queued error as "code text", oldest first; the queue is left empty.
std::vector<std::string> TakeErrors()
{
    std::vector<std::string> texts;
    cError reader;
    while (cError::size() > 0)
    {
        const eErrorCode code = reader.Pop();
        texts.push_back(std::to_string(code) + " " + reader.GetText());
    }
    return texts;
}

using Errs = std::vector<std::string>;
const Errs NONE;
const Errs OFFLINE{"32 Load cell offline"};
const Errs LOCKED{"11 Failed Command Error: See: CALDISABLE"};

// A load cell whose remote results the test sets.
class cResultCell : public cStepLoadCell
{
public:
    void SetRemote(eLoadCellZeroState s) { remoteZeroState = s; }
    void SetRemote(eLoadCellSpanState s) { remoteSpanState = s; }
    void SetRemote(eLoadCellExerciseState s) { remoteExerciseState = s; }
    void SetSerial(const std::string& text) { SetSerialNumberText(text); }
};

class LoadCellCommands : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        StartWithOneHead();
        instrument->setCalDisable(false);
        instrument->enableFactoryCal(true);
        Rest();
    }
    void TearDown() override
    {
        cSensorMgrBoard::Get().setTemperatureUnits(DEG_C);
        ManagerFixture::TearDown();
    }

    // The load cell reading at rest, the head's permissions taken from it, nothing queued.
    void Rest()
    {
        cell.Reading();
        heads->Update();
        instrument->getUpdateDisplay();
        cError::Clear();
    }
    std::string Reply(const std::string& line) { return ParserReply(parser, line); }
    // Errors read as "code text".
    void Run(const std::vector<sRemoteCase>& steps, const std::string& trace = "")
    {
        const auto reply = [this](const std::string& line) { return Reply(line); };
        RunRemoteCases(steps, reply, &TakeErrors, trace);
    }

    // Both tables and every stored value of them.
    struct sTables
    {
        cLinearity user;
        cLinearity factory;
        std::vector<std::string> stored;
        bool operator==(const sTables& o) const
        {
            return user == o.user && factory == o.factory && stored == o.stored;
        }
    };
    sTables Tables(cLoadCell& lc)
    {
        sTables t{lc.getLinearity(), lc.getFactoryLinearity(), {}};
        const unsigned keys = static_cast<unsigned>(ePowerOn::LOAD_CELL_REF_0) + 11 -
                              static_cast<unsigned>(ePowerOn::LOAD_CELL_LIN_SEG_1);
        for (unsigned i = 0; i < keys; ++i)
            t.stored.push_back(StoredText(ePowerOn::LOAD_CELL_LIN_SEG_1 + i));
        return t;
    }

    // Both tables stored at their defaults, then changed in memory apart from each other, so
    // that every change of a table or of the store shows.
    void Differing()
    {
        cell.getLinearity().setDefaultAll();
        cell.getFactoryLinearity().setDefaultAll();
        ASSERT_TRUE(cell.SaveLinearity(Ui::LINEARITY_CUSTOMER) && cell.SaveLinearity(Ui::LINEARITY_FACTORY));
        cell.getLinearity().setSlope(3, 1.002);
        cell.getFactoryLinearity().setIntercept(4, 0.003);
    }

    // The program started again over the same store: a new load cell reads its tables.
    cResultCell& Restart()
    {
        CloseStore();
        restarted = std::make_unique<cResultCell>();
        restarted->Reading();
        cObjects::loadCell = restarted.get();
        return *restarted;
    }

    cParser parser;
    std::unique_ptr<cResultCell> restarted;
};
} // namespace

TEST_F(LoadCellCommands, WithoutALoadCellEveryCommandQueuesOfflineAndTheTypeIsNotPresent)
{
    const sTables before = Tables(cell);
    cObjects::loadCell = nullptr;
    const char* const lines[] = {
        "LOADZERO", "LOADZERO_STATE?", "LOADSPAN", "LOADSPAN_STATE?", "LOADEXERCISE", "LOADEXERCISE STOP",
        "LOADEXERCISE_STATE?", "LOADEXERCISE_DWELL 30", "LOADEXERCISE_DWELL?", "LOADTEMP?", "LOADCELL_SN?",
        "AUTOZERO ON", "AUTOZERO", "AUTOZERO?", "TOVRAK_RESET_OVERRANGES", "LOADCELL_LINEARITY_SEG 1,1.5",
        "LOADCELL_LINEARITY_SEG? 1", "LOADCELL_LINEARITY_SLP 1,1", "LOADCELL_LINEARITY_SLP? 1",
        "LOADCELL_LINEARITY_INT 1,0", "LOADCELL_LINEARITY_INT? 1", "LOADCELL_FACTORY_LINEARITY_SEG 1,1.5",
        "LOADCELL_FACTORY_LINEARITY_SEG? 1", "LOADCELL_FACTORY_LINEARITY_SLP 1,1", "LOADCELL_FACTORY_LINEARITY_SLP? 1",
        "LOADCELL_FACTORY_LINEARITY_INT 1,0", "LOADCELL_FACTORY_LINEARITY_INT? 1", "LOADCELL_LINEARITY_SET_DEFAULT",
        "LOADCELL_SAVE_LINEARITY", "LOADCELL_SAVE_FACTORY_LINEARITY", "TRANSFER_LOADCELL_FACTORY_TO_LINEARITY",
        "TRANSFER_LOADCELL_LINEARITY_TO_FACTORY",
    };
    for (const char* line : lines)
    {
        EXPECT_EQ(Reply(line), "") << line;
        EXPECT_EQ(TakeErrors(), OFFLINE) << line;
    }
    Run({{"LOADCELL_TYPE?", "NOT PRESENT", NONE}});
    EXPECT_FALSE(instrument->getUpdateDisplay());
    EXPECT_TRUE(Tables(cell) == before);
}

TEST_F(LoadCellCommands, TableSettersAndQueriesFollowTheirOrderOfTests)
{
    // The same rules for both tables; only the customer table asks for a refresh.
    for (const std::string table : {"LOADCELL_", "LOADCELL_FACTORY_"})
    {
        SCOPED_TRACE(table);
        const bool factory = table == "LOADCELL_FACTORY_";
        cLinearity& lin = factory ? cell.getFactoryLinearity() : cell.getLinearity();
        const struct
        {
            std::string parameterTail; // after the keyword's LINEARITY_
            const char* reply;
            Errs errors;
            bool taken;
        } cases[] = {
            // Field count first, then the index, then the value.
            {"SEG 5", "", {"8 Parameter Error: 5"}, false},
            {"SEG 1,2,3", "", {"8 Parameter Error: 1,2,3"}, false},
            {"SEG 11,2,3", "", {"8 Parameter Error: 11,2,3"}, false},
            {"SEG 11,1", "", {"9 Index Range Error: 11,1"}, false},
            {"SEG -1,1", "", {"9 Index Range Error: -1,1"}, false},
            {"SLP 10,1", "", {"9 Index Range Error: 10,1"}, false},
            {"INT 10,0", "", {"9 Index Range Error: 10,0"}, false},
            // True values within the range 0..10 widened by 5 % of the span.
            {"SEG 10,10.5", "", NONE, true},
            {"SEG 10,10.51", "", {"8 Parameter Error: 10,10.51"}, false},
            {"SEG 0,-0.5", "", NONE, true},
            {"SEG 0,-0.51", "", {"8 Parameter Error: 0,-0.51"}, false},
            {"SLP 9,1.0001", "", NONE, true},
            {"INT 0,-0.002", "", NONE, true},
            // A value field must hold a number.
            {"SLP 2,", "", {"8 Parameter Error: 2,"}, false},
            {"INT 2,ABC", "", {"8 Parameter Error: 2,ABC"}, false},
            {"SEG 10,X9", "", {"8 Parameter Error: 10,X9"}, false},
            {"SLP 2, .5", "", NONE, true},
            // Slopes and intercepts take any value.
            {"SLP 2,-40", "", NONE, true},
            {"SLP 2,1", "", NONE, true},
            {"SEG? 10", "+1.0500000E+01", NONE, false},
            {"SEG? 0", "-5.0000000E-01", NONE, false},
            {"SEG? X", "-5.0000000E-01", NONE, false}, // a non-numeric index reads 0
            {"SLP? 9", "+1.0001000E+00", NONE, false},
            {"INT? 0", "-2.0000000E-03", NONE, false},
            {"SEG? 11", "", {"9 Index Range Error: 11"}, false},
            {"SLP? 10", "", {"9 Index Range Error: 10"}, false},
            {"INT? -1", "", {"9 Index Range Error: -1"}, false},
        };
        for (const auto& c : cases)
        {
            const std::string line = table + "LINEARITY_" + c.parameterTail;
            const cLinearity before = lin;
            EXPECT_EQ(Reply(line), c.reply) << line;
            EXPECT_EQ(TakeErrors(), c.errors) << line;
            EXPECT_EQ(lin != before, c.taken) << line;
            EXPECT_EQ(instrument->getUpdateDisplay(), c.taken && !factory) << line;
        }
    }
}

TEST_F(LoadCellCommands, GuardedCommandsNeedTheUnlockAndTheFactoryRightAndChangeNothingWithout)
{
    const struct
    {
        const char* line;
        bool factory;
    } commands[] = {
        {"LOADCELL_LINEARITY_SEG 10,9.9", false},
        {"LOADCELL_LINEARITY_SLP 0,1.001", false},
        {"LOADCELL_LINEARITY_INT 0,0.001", false},
        {"LOADCELL_LINEARITY_SET_DEFAULT", false},
        {"LOADCELL_SAVE_LINEARITY", false},
        {"TRANSFER_LOADCELL_FACTORY_TO_LINEARITY", false},
        {"LOADCELL_FACTORY_LINEARITY_SEG 10,9.9", true},
        {"LOADCELL_FACTORY_LINEARITY_SLP 0,1.001", true},
        {"LOADCELL_FACTORY_LINEARITY_INT 0,0.001", true},
        {"LOADCELL_SAVE_FACTORY_LINEARITY", true},
        {"TRANSFER_LOADCELL_LINEARITY_TO_FACTORY", true},
    };
    const struct
    {
        const char* name;
        bool locked;
        bool factoryRight;
    } rights[] = {
        {"locked", true, false},
        {"locked, factory right held", true, true},
        {"unlocked without the factory right", false, false},
        {"unlocked with the factory right", false, true},
    };
    for (const auto& r : rights)
        for (const auto& c : commands)
        {
            SCOPED_TRACE(std::string(r.name) + ": " + c.line);
            Differing();
            instrument->setCalDisable(r.locked);
            instrument->enableFactoryCal(r.factoryRight);
            const sTables before = Tables(cell);
            const bool allowed = !r.locked && (!c.factory || r.factoryRight);
            EXPECT_EQ(Reply(c.line), "");
            // The lock is named first; without it, the missing factory right.
            const Errs refusal = r.locked ? LOCKED : Errs{"11 Failed Command Error: Factory calibration not enabled"};
            EXPECT_EQ(TakeErrors(), allowed ? NONE : refusal);
            EXPECT_EQ(Tables(cell) == before, !allowed);
        }
    // Queries stay open under the lock.
    Differing();
    instrument->setCalDisable(true);
    instrument->enableFactoryCal(false);
    Run({{"LOADCELL_FACTORY_LINEARITY_INT? 4", "+3.0000000E-03", NONE},
         {"LOADCELL_LINEARITY_SLP? 3", "+1.0020000E+00", NONE}});
}

TEST_F(LoadCellCommands, TablesPersistThroughTheirSettersAndSavesNotThroughTransfers)
{
    Run({
        {"LOADCELL_LINEARITY_INT 2,0.005", "", NONE},
        {"LOADCELL_FACTORY_LINEARITY_SLP 0,1.004", "", NONE},
        {"TRANSFER_LOADCELL_FACTORY_TO_LINEARITY", "", NONE},
        {"LOADCELL_LINEARITY_SLP? 0", "+1.0040000E+00", NONE},
        {"LOADCELL_LINEARITY_INT? 2", "+0.0000000E+00", NONE},
    });
    EXPECT_TRUE(instrument->getUpdateDisplay());
    Restart();
    // Each setter stored its table; the transfer was lost with the restart.
    Run({
        {"LOADCELL_LINEARITY_SLP? 0", "+1.0000000E+00", NONE},
        {"LOADCELL_LINEARITY_INT? 2", "+5.0000000E-03", NONE},
        {"LOADCELL_FACTORY_LINEARITY_SLP? 0", "+1.0040000E+00", NONE},
        {"TRANSFER_LOADCELL_FACTORY_TO_LINEARITY", "", NONE},
        {"LOADCELL_SAVE_LINEARITY", "", NONE},
        {"LOADCELL_LINEARITY_SLP 1,0.998", "", NONE},
        {"TRANSFER_LOADCELL_LINEARITY_TO_FACTORY", "", NONE},
    });
    Restart();
    Run({
        {"LOADCELL_LINEARITY_SLP? 0", "+1.0040000E+00", NONE},
        {"LOADCELL_LINEARITY_SLP? 1", "+9.9800000E-01", NONE},
        {"LOADCELL_FACTORY_LINEARITY_SLP? 1", "+1.0000000E+00", NONE},
        {"TRANSFER_LOADCELL_LINEARITY_TO_FACTORY", "", NONE},
        {"LOADCELL_SAVE_FACTORY_LINEARITY", "", NONE},
    });
    Restart();
    Run({
        {"LOADCELL_FACTORY_LINEARITY_SLP? 1", "+9.9800000E-01", NONE},
        {"LOADCELL_LINEARITY_SET_DEFAULT", "", NONE},
    });
    EXPECT_TRUE(instrument->getUpdateDisplay());
    Restart();
    Run({
        {"LOADCELL_LINEARITY_SLP? 0", "+1.0000000E+00", NONE},
        {"LOADCELL_LINEARITY_SLP? 1", "+1.0000000E+00", NONE},
        {"LOADCELL_LINEARITY_SEG? 5", "+5.0000000E+00", NONE},
        {"LOADCELL_FACTORY_LINEARITY_SLP? 1", "+9.9800000E-01", NONE},
    });
}

TEST_F(LoadCellCommands, ATableThatCannotBeStoredIsReportedNotTakenAsSaved)
{
    CloseStore();
    cFaultVfs vfs;
    vfs.SetReadOnlyMedium(true);
    // The store's own report, then the command's.
    const Errs unsaved{"91 SD card is read-only. Changes will not be saved.", "136 Cal Error: Unable to save linearity"};
    Run({
        {"LOADCELL_LINEARITY_SLP 0,1.001", "", unsaved},
        {"LOADCELL_FACTORY_LINEARITY_INT 0,0.001", "", unsaved},
        {"LOADCELL_LINEARITY_SET_DEFAULT", "", unsaved},
        {"LOADCELL_SAVE_LINEARITY", "", unsaved},
        {"LOADCELL_SAVE_FACTORY_LINEARITY", "", unsaved},
    });
    CloseStore();
}

TEST_F(LoadCellCommands, RefusedStartsQueueTheirCodesAndStartNothing)
{
    const Errs unableToZero{"59 Unable to zero."};
    const Errs unableToExercise{"70 Unable to exercise."};
    const struct
    {
        const char* name;
        std::function<void()> set; // after the load cell came to rest
        Errs zero, span, exercise;
    } cases[] = {
        {"at rest", nullptr, NONE, NONE, NONE},
        // The head's warnings are the client's to weigh: taken.
        {"motor off, load present",
         [this] {
             board.motor = Ui::MOTOR_OFF;
             cell.SetMassKg(0.5);
             heads->Update();
         },
         NONE, NONE, NONE},
        {"unstable",
         [this] {
             cell.SetStable(cLoadCell::STABILITY_DYNAMIC);
             heads->Update();
         },
         unableToZero, {"66 Load cell: Span calibration process not started"}, unableToExercise},
        // The head last saw the load cell at rest; the load cell itself refuses.
        {"offline", [this] { cell.SetLoadCellState(cLoadCell::LOADCELL_OFFLINE); }, OFFLINE,
         OFFLINE, unableToExercise},
        {"busy", [this] { cell.tare(true); }, {"33 Load cell busy"}, {"33 Load cell busy"},
         unableToExercise},
    };
    const struct
    {
        const char* line;
        cLoadCell::eLoadCellState started;
        Errs (*errors)(const decltype(cases[0])&);
    } commands[] = {
        {"LOADZERO", cLoadCell::LOADCELL_ZERO, [](const decltype(cases[0])& c) { return c.zero; }},
        {"LOADSPAN", cLoadCell::LOADCELL_SPAN, [](const decltype(cases[0])& c) { return c.span; }},
        {"LOADEXERCISE", cLoadCell::LOADCELL_EXERCISE, [](const decltype(cases[0])& c) { return c.exercise; }},
    };
    for (const auto& c : cases)
        for (const auto& command : commands)
        {
            SCOPED_TRACE(std::string(c.name) + ": " + command.line);
            board.motor = Ui::MOTOR_ON;
            cell.SetMassKg(0.0);
            Rest();
            if (c.set)
                c.set();
            const cLoadCell::eLoadCellState state = cell.getState();
            EXPECT_EQ(Reply(command.line), "");
            const Errs expected = command.errors(c);
            EXPECT_EQ(TakeErrors(), expected);
            EXPECT_EQ(cell.getState(), expected.empty() ? command.started : state);
        }
}

TEST_F(LoadCellCommands, EachResultIsReportedOnceAndTheRunningActivityFromTheLoadCellState)
{
    cResultCell lc;
    lc.Reading();
    cObjects::loadCell = &lc;
    const auto zero = [&](int s) { lc.SetRemote(static_cast<cLoadCell::eLoadCellZeroState>(s)); };
    const auto span = [&](int s) { lc.SetRemote(static_cast<cLoadCell::eLoadCellSpanState>(s)); };
    const auto exercise = [&](int s) { lc.SetRemote(static_cast<cLoadCell::eLoadCellExerciseState>(s)); };
    const struct
    {
        const char* query;
        std::function<void(int)> setRemote;
        cLoadCell::eLoadCellState activity;
        int remote;
        bool running;
        const char* first;
        const char* second;
    } cases[] = {
        {"LOADZERO_STATE?", zero, cLoadCell::LOADCELL_ZERO, 3, false, "SUCCESS", "IDLE"},
        {"LOADZERO_STATE?", zero, cLoadCell::LOADCELL_ZERO, 4, false, "FAIL", "IDLE"},
        {"LOADZERO_STATE?", zero, cLoadCell::LOADCELL_ZERO, 3, true, "SUCCESS", "RUNNING"},
        {"LOADZERO_STATE?", zero, cLoadCell::LOADCELL_ZERO, 5, false, "IDLE", "IDLE"},
        {"LOADZERO_STATE?", zero, cLoadCell::LOADCELL_ZERO, 5, true, "RUNNING", "RUNNING"},
        {"LOADZERO_STATE?", zero, cLoadCell::LOADCELL_ZERO, 1, true, "RUNNING", "RUNNING"},
        {"LOADSPAN_STATE?", span, cLoadCell::LOADCELL_SPAN, 6, false, "SUCCESS", "IDLE"},
        {"LOADSPAN_STATE?", span, cLoadCell::LOADCELL_SPAN, 7, false, "FAIL", "IDLE"},
        {"LOADSPAN_STATE?", span, cLoadCell::LOADCELL_SPAN, 8, false, "IDLE", "IDLE"},
        {"LOADSPAN_STATE?", span, cLoadCell::LOADCELL_SPAN, 4, true, "RUNNING", "RUNNING"},
        {"LOADEXERCISE_STATE?", exercise, cLoadCell::LOADCELL_EXERCISE, 7, false, "SUCCESS", "IDLE"},
        {"LOADEXERCISE_STATE?", exercise, cLoadCell::LOADCELL_EXERCISE, 8, false, "FAIL", "IDLE"},
        {"LOADEXERCISE_STATE?", exercise, cLoadCell::LOADCELL_EXERCISE, 9, false, "IDLE", "IDLE"},
        {"LOADEXERCISE_STATE?", exercise, cLoadCell::LOADCELL_EXERCISE, 3, true, "RUNNING", "RUNNING"},
        // What an aborted exercise leaves is no result and nothing running.
        {"LOADEXERCISE_STATE?", exercise, cLoadCell::LOADCELL_EXERCISE, 6, false, "IDLE", "IDLE"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.query) + " " + std::to_string(c.remote) + (c.running ? " running" : ""));
        lc.SetLoadCellState(c.running ? c.activity : cLoadCell::LOADCELL_UPDATE);
        c.setRemote(c.remote);
        Run({{c.query, c.first, NONE}, {c.query, c.second, NONE}});
    }

    // A start drops the result of an earlier activity nobody asked for.
    const struct
    {
        const char* start;
        const char* query;
        std::function<void()> leaveResult;
    } starts[] = {
        {"LOADZERO", "LOADZERO_STATE?", [&] { zero(3); }},
        {"LOADSPAN", "LOADSPAN_STATE?", [&] { span(7); }},
        {"LOADEXERCISE", "LOADEXERCISE_STATE?", [&] { exercise(7); }},
    };
    for (const auto& s : starts)
    {
        lc.Reading();
        heads->Update();
        s.leaveResult();
        Run({{s.start, "", NONE}, {s.query, "RUNNING", NONE}}, s.start);
    }
}

TEST_F(LoadCellCommands, DwellAutozeroIdentityTemperatureAndOverranges)
{
    const Errs busy{"4 Load cell busy. Unable to set param"};
    Run({
        {"LOADEXERCISE_DWELL?", "+1.2000000E+02", NONE},
        {"LOADEXERCISE_DWELL 30", "", NONE},
        {"LOADEXERCISE_DWELL -5", "", {"8 Parameter Error: -5"}},
        {"LOADEXERCISE_DWELL 30S", "", {"8 Parameter Error: 30S"}},
        {"LOADEXERCISE_DWELL", "", {"8 Parameter Error: "}},
        {"LOADEXERCISE_DWELL?", "+3.0000000E+01", NONE},
        {"LOADEXERCISE_DWELL 0", "", NONE},
        {"LOADEXERCISE_DWELL?", "+0.0000000E+00", NONE},
    });

    const ePowerOn optionKey = cOption::Key(eOption::LOADCELL_AUTOZERO);
    Run({{"AUTOZERO", "", {"8 Parameter Error: Empty data"}}, {"AUTOZERO?", "NO", NONE}});
    // Off already: only the stored option follows, without a refresh.
    cOption option;
    option.Add(eOption::LOADCELL_AUTOZERO);
    Run({{"AUTOZERO OFF", "", NONE}});
    EXPECT_EQ(StoredText(optionKey), "0");
    EXPECT_FALSE(instrument->getUpdateDisplay());
    Run({{"AUTOZERO ON", "", NONE}, {"AUTOZERO?", "YES", NONE}});
    EXPECT_EQ(StoredText(optionKey), "1");
    EXPECT_TRUE(instrument->getUpdateDisplay());
    // Only the reading loop takes it.
    for (const cLoadCell::eLoadCellState s : {cLoadCell::LOADCELL_ZERO, cLoadCell::LOADCELL_OFFLINE})
    {
        cell.SetLoadCellState(s);
        Run({{"AUTOZERO OFF", "", busy}, {"AUTOZERO?", "YES", NONE}}, std::to_string(s) + ": ");
        EXPECT_EQ(StoredText(optionKey), "1");
    }
    Rest();
    Run({{"AUTOZERO 0", "", NONE}, {"AUTOZERO?", "NO", NONE}});
    EXPECT_FALSE(cOption::bOptions[eOption::LOADCELL_AUTOZERO]);

    // Identity and temperature.
    cResultCell lc;
    lc.Reading();
    lc.SetFound(false);
    cObjects::loadCell = &lc;
    Run({{"LOADCELL_TYPE?", "NOT PRESENT", NONE}, {"LOADCELL_SN?", "", NONE}});
    lc.SetFound(true);
    lc.setLoadCellType(LOADCELL_SARTORIUS);
    lc.SetSerial("0A1B2C3D4E");
    cSensorMgrBoard::Get().setTemperatureUnits(DEG_F);
    Run({{"LOADCELL_TYPE?", "SARTORIUS", NONE},
         {"LOADCELL_SN?", "0A1B2C3D4E", NONE},
         {"LOADTEMP?", "+7.7000000E+01", NONE}});
    lc.setLoadCellType(LOADCELL_METTLER);
    cSensorMgrBoard::Get().setTemperatureUnits(DEG_C);
    Run({{"LOADCELL_TYPE?", "METTLER", NONE}, {"LOADTEMP?", "+2.5000000E+01", NONE}});

    // The counters from the store back to zero, stored.
    cPowerOn store;
    ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_OVERRANGE, 7u) && store.Store(ePowerOn::LOAD_CELL_UNDERRANGE, 2u));
    cResultCell& counted = Restart();
    ASSERT_EQ(counted.getLoadCellOverranges(), 7u);
    instrument->getUpdateDisplay();
    Run({{"TOVRAK_RESET_OVERRANGES", "", NONE}});
    EXPECT_TRUE(instrument->getUpdateDisplay());
    Restart();
    EXPECT_EQ(restarted->getLoadCellOverranges(), 0u);
    EXPECT_EQ(restarted->getLoadCellUnderranges(), 0u);
}

// ---- Against the simulated Sartorius balance ---------------------------------------------------

namespace
{
constexpr int64_t TICK_US = 50000;

class cSartoriusPower : public cLoadCellPower
{
public:
    explicit cSartoriusPower(std::shared_ptr<cSimSartorius> b) : balance(std::move(b)) {}
    int setLoadCellOn(bool on) override
    {
        balance->SetPowered(on);
        return 1;
    }

private:
    std::shared_ptr<cSimSartorius> balance;
};

// The program's managers, the Sartorius driver on the load cell's line with the balance
// answering there, and the 50 ms step of the instrument manager on a paced clock.
class SartoriusCommands : public LoadCellCommands
{
protected:
    void SetUp() override
    {
        LoadCellCommands::SetUp();
        cOption::bOptions[eOption::LOADCELL_AUTOZERO] = false;
        balance->SetTimeSource([this] { return paced.NowMicroseconds(); });
        balance->SetPowered(false);
        device.Attach(balance);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        cLoadCellPower::Install(&power);
        lc = std::make_unique<cLoadCellSartorius>(sar);
        lc->setLoadCellType(LOADCELL_SARTORIUS); // as the sensor board names the module it found
        cObjects::loadCell = lc.get();
        ASSERT_TRUE(TickUntil([&] { return lc->getState() != cLoadCell::LOADCELL_INITIALIZE; }));
        ASSERT_EQ(lc->getState(), cLoadCell::LOADCELL_UPDATE);
        for (int i = 0; i < 4; ++i)
            Tick();
        cError::Clear();
        balance->ClearRecords();
    }
    void TearDown() override
    {
        cObjects::loadCell = nullptr;
        cLoadCellPower::Install(nullptr);
        lc.reset();
        device.Close();
        LoadCellCommands::TearDown();
    }

    // One step as the program makes it: the instrument manager's load-cell update (which has
    // the head compute each new reading), the window reading the exercise's progress (which
    // ends a finished exercise), and the real time the balance needs to answer.
    void Tick(int64_t us = TICK_US)
    {
        instrument->UpdateLoadCell();
        lc->getExerciseState();
        for (int i = 0; i < 20 && sar.CountPending() > 0 && !port.DataAvailable(); ++i)
        {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            port.Update();
        }
        if (port.DataAvailable())
        {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            port.Update();
        }
        paced.SleepMicroseconds(us);
    }
    bool TickUntil(const std::function<bool()>& done, int limit = 3000, int64_t us = TICK_US)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            Tick(us);
        }
        return done();
    }
    // Polls the query as a client does, once per step, while it answers "RUNNING"; then the
    // answer that ended the wait and the one after it.
    std::vector<std::string> PollUntilDone(const std::string& query, int64_t us = TICK_US)
    {
        std::string reply;
        TickUntil([&] { return (reply = Reply(query)) != "RUNNING"; }, 4000, us);
        return {reply, Reply(query)};
    }
    void ChangeState(const std::function<void(sSimSartoriusState&)>& change)
    {
        sSimSartoriusState s = balance->GetState();
        change(s);
        balance->SetState(s);
    }
    void SetFaults(const std::function<void(sSimSartoriusFaults&)>& change)
    {
        sSimSartoriusFaults f;
        change(f);
        balance->SetFaults(f);
    }
    // The inputs of every call of a function the balance heard.
    std::vector<std::string> Heard(int code) const
    {
        std::vector<std::string> inputs;
        for (const sSimSartoriusCall& c : balance->GetCalls())
            if (c.code == code)
                inputs.push_back(c.input);
        return inputs;
    }

    cPacedClock paced;
    cScopedClock pacedScope{paced};
    std::shared_ptr<cSimSartorius> balance = std::make_shared<cSimSartorius>();
    cSartoriusPower power{balance};
    cSimSerialDevice device;
    cCommUsb port{COMM_USB_0};
    cProtocolSartorius sar{port};
    std::unique_ptr<cLoadCellSartorius> lc;
};

// A number as the balance's data blocks carry it, in one byte.
std::string Byte(unsigned value)
{
    return std::string(1, static_cast<char>(value));
}

// The balance's functions: zero, adjustment, the internal weight, a parameter.
constexpr int ZERO_FUNCTION = 24;
constexpr int ADJUST_FUNCTION = 40;
constexpr int WEIGHT_FUNCTION = 107;
constexpr int PARAMETER_FUNCTION = 86;
} // namespace

TEST_F(SartoriusCommands, ZeroSpanAndExerciseRunToTheirResultReportedOnce)
{
    ChangeState([](sSimSartoriusState& s) {
        s.load = 0.0004f;
        s.adjustmentUs = 2000000;
        s.weightTravelUs = 1000000;
    });
    Run({{"LOADEXERCISE_DWELL 3", "", NONE}});
    const struct
    {
        const char* start;
        const char* query;
        int function;
        std::vector<std::string> heard; // its inputs, in order: the adjustment 120, the weight on and off
        std::function<void()> setup;
        int64_t tickUs;
        const char* result;
    } cases[] = {
        {"LOADZERO", "LOADZERO_STATE?", ZERO_FUNCTION, {""}, nullptr, TICK_US, "SUCCESS"},
        {"LOADSPAN", "LOADSPAN_STATE?", ADJUST_FUNCTION, {Byte(120)}, nullptr, TICK_US, "SUCCESS"},
        {"LOADEXERCISE", "LOADEXERCISE_STATE?", WEIGHT_FUNCTION, {Byte(1), Byte(0)}, nullptr, TICK_US, "SUCCESS"},
        // Silent: no answer to the zero within its 45 s.
        {"LOADZERO", "LOADZERO_STATE?", ZERO_FUNCTION, {""},
         [this] { SetFaults([](sSimSartoriusFaults& f) { f.silent = true; }); }, 500000, "FAIL"},
        // The adjustment never starts running.
        {"LOADSPAN", "LOADSPAN_STATE?", ADJUST_FUNCTION, {Byte(120)},
         [this] { ChangeState([](sSimSartoriusState& s) { s.adjustmentUs = 0; }); }, 500000, "FAIL"},
        // The internal weight never gets there.
        {"LOADEXERCISE", "LOADEXERCISE_STATE?", WEIGHT_FUNCTION, {Byte(1), Byte(0)},
         [this] { ChangeState([](sSimSartoriusState& s) { s.weightTravelUs = 600000000; }); }, 500000, "FAIL"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.start) + " to " + c.result);
        SetFaults([](sSimSartoriusFaults&) {});
        ChangeState([](sSimSartoriusState& s) {
            s.adjustmentUs = 2000000;
            s.weightTravelUs = 1000000;
        });
        ASSERT_TRUE(TickUntil([&] { return lc->getState() == cLoadCell::LOADCELL_UPDATE && lc->isStable(); }));
        Tick();
        balance->ClearRecords();
        cError::Clear();
        if (c.setup)
            c.setup();
        Run({{c.start, "", NONE}, {c.query, "RUNNING", NONE}});
        EXPECT_EQ(PollUntilDone(c.query, c.tickUs), (std::vector<std::string>{c.result, "IDLE"}));
        EXPECT_EQ(Heard(c.function), c.heard);
    }
}

TEST_F(SartoriusCommands, StopTakesTheWeightOffAndTheExerciseEndsWithoutAResult)
{
    Run({{"LOADEXERCISE_DWELL 100", "", NONE}, {"LOADEXERCISE", "", NONE}});
    ASSERT_TRUE(TickUntil([&] { return lc->getExerciseState() == cLoadCell::EXERCISE_DWELL; }));
    balance->ClearRecords();
    Run({{"LOADEXERCISE STOP", "", NONE}});
    EXPECT_EQ(Heard(WEIGHT_FUNCTION), std::vector<std::string>{Byte(0)});
    EXPECT_EQ(PollUntilDone("LOADEXERCISE_STATE?"), (std::vector<std::string>{"IDLE", "IDLE"}));
    EXPECT_EQ(lc->getState(), cLoadCell::LOADCELL_UPDATE);
    EXPECT_TRUE(TickUntil([&] { return (balance->GetStatusBlock()[5] & 0x10) != 0; }, 100)) << "weight resting";
    // Nothing runs: a stop does nothing.
    balance->ClearRecords();
    Run({{"LOADEXERCISE STOP", "", NONE}});
    Tick();
    EXPECT_TRUE(Heard(WEIGHT_FUNCTION).empty());
}

TEST_F(SartoriusCommands, BusyOrOfflineStartsQueueTheirCodeAndSendNothing)
{
    const Errs busy{"33 Load cell busy"};
    const Errs unableToExercise{"70 Unable to exercise."};
    const Errs cannotSet{"4 Load cell busy. Unable to set param"};
    ChangeState([](sSimSartoriusState& s) { s.adjustmentUs = 2000000; });
    // A second start while the first runs, before the head has seen the load cell busy.
    Run({
        {"LOADSPAN", "", NONE},
        {"LOADSPAN", "", busy},
        {"LOADZERO", "", busy},
        {"LOADEXERCISE", "", unableToExercise},
        {"AUTOZERO ON", "", cannotSet},
    });
    ASSERT_TRUE(TickUntil([&] { return lc->getState() == cLoadCell::LOADCELL_UPDATE; }));
    EXPECT_EQ(Heard(ADJUST_FUNCTION).size(), 1u);
    EXPECT_TRUE(Heard(ZERO_FUNCTION).empty());
    EXPECT_TRUE(Heard(WEIGHT_FUNCTION).empty());
    EXPECT_TRUE(Heard(PARAMETER_FUNCTION).empty());
    EXPECT_EQ(Reply("LOADSPAN_STATE?"), "SUCCESS");

    ASSERT_TRUE(TickUntil([&] { return lc->isStable(); }));
    Tick();
    ASSERT_TRUE(lc->setOnline(false));
    for (int i = 0; i < 5; ++i)
        Tick(); // a reply already on its way
    cError::Clear();
    device.ClearReceivedBytes();
    Run({
        {"LOADZERO", "", OFFLINE},
        {"LOADSPAN", "", OFFLINE},
        {"LOADEXERCISE", "", unableToExercise},
        {"AUTOZERO ON", "", cannotSet},
        {"LOADZERO_STATE?", "IDLE", NONE},
    });
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(device.GetReceivedBytes(), "");
}

TEST_F(SartoriusCommands, IdentityTemperatureAndAutozeroAsTheBalanceHasThem)
{
    cSensorMgrBoard::Get().setTemperatureUnits(DEG_F);
    Run({{"LOADCELL_TYPE?", "SARTORIUS", NONE},
         {"LOADCELL_SN?", "0a1b2c3d4e", NONE},
         {"LOADTEMP?", "+6.8000000E+01", NONE}});

    const ePowerOn optionKey = cOption::Key(eOption::LOADCELL_AUTOZERO);
    Run({{"AUTOZERO ON", "", NONE}, {"AUTOZERO?", "YES", NONE}});
    EXPECT_EQ(balance->GetParameter(6), 1u);
    EXPECT_EQ(StoredText(optionKey), "1");
    Run({{"AUTOZERO OFF", "", NONE}, {"AUTOZERO?", "NO", NONE}});
    EXPECT_EQ(balance->GetParameter(6), 2u);
    EXPECT_EQ(StoredText(optionKey), "0");
    // Already off: nothing goes to the balance.
    balance->ClearRecords();
    Run({{"AUTOZERO OFF", "", NONE}});
    EXPECT_TRUE(Heard(PARAMETER_FUNCTION).empty());
    // The balance refuses the parameter: the setting stays and the client hears of it.
    SetFaults([](sSimSartoriusFaults& f) {
        f.statusFunction = PARAMETER_FUNCTION;
        f.statusCode = 1;
    });
    Run({{"AUTOZERO ON", "", {"4 Communication Error: Function not ready", "4 Load cell busy. Unable to set param"}},
         {"AUTOZERO?", "NO", NONE}});
    EXPECT_EQ(StoredText(optionKey), "0");
}

// ---- Against the simulated Mettler balance -----------------------------------------------------

namespace
{
class MettlerCommands : public LoadCellCommands
{
protected:
    void SetUp() override
    {
        LoadCellCommands::SetUp();
        cOption::bOptions[eOption::LOADCELL_AUTOZERO] = false;
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        ASSERT_TRUE(port.Connect());
        sSimMettlerState s;
        s.startupDelayUs = 300000;
        s.spanTimeUs = 500000;
        balance = std::make_shared<cSimMettler>();
        balance->SetTimeSource([this] { return jump.NowMicroseconds(); });
        balance->SetState(s);
        balance->SetDevice(&device);
        device.Attach(balance);
        cLoadCellPower::Install(&power);
        lc = std::make_unique<cLoadCellMettler>(&port);
        lc->setLoadCellType(LOADCELL_METTLER);
        cObjects::loadCell = lc.get();
        ASSERT_TRUE(TickUntil([&] { return lc->getState() != cLoadCell::LOADCELL_INITIALIZE; }, 20.0));
        ASSERT_EQ(lc->getState(), cLoadCell::LOADCELL_UPDATE);
        ASSERT_TRUE(TickUntil([&] { return lc->isStable(); }, 2.0));
        Tick();
        cError::Clear();
        balance->ClearReceived();
    }
    void TearDown() override
    {
        cObjects::loadCell = nullptr;
        lc.reset();
        cLoadCellPower::Install(nullptr);
        balance->SetDevice(nullptr);
        device.Attach(nullptr);
        device.Close();
        LoadCellCommands::TearDown();
    }

    // The instrument manager's 50 ms step; the balance has heard what it was sent, and what it
    // has to say by now is on the line, before time moves on.
    void Tick()
    {
        instrument->UpdateLoadCell();
        port.Settle();
        for (int i = 0; i < 400 && (balance->CountDue() > 0 || device.CountQueued() > 0); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        port.Settle();
        jump.Jump(TICK_US);
    }
    bool TickUntil(const std::function<bool()>& done, double seconds)
    {
        const int64_t end = jump.NowMicroseconds() + static_cast<int64_t>(seconds * 1e6);
        while (!done())
        {
            if (jump.NowMicroseconds() > end)
                return false;
            Tick();
        }
        return true;
    }
    std::vector<std::string> PollUntilDone(const std::string& query)
    {
        std::string reply;
        TickUntil([&] { return (reply = Reply(query)) != "RUNNING"; }, 40.0);
        return {reply, Reply(query)};
    }
    size_t CountHeard(const std::string& command) const
    {
        const std::vector<std::string> heard = balance->GetReceived();
        return static_cast<size_t>(std::count(heard.begin(), heard.end(), command));
    }
    void Change(const std::function<void(sSimMettlerState&)>& change)
    {
        sSimMettlerState s = balance->GetState();
        change(s);
        balance->SetState(s);
    }

    cJumpClock jump;
    cScopedClock jumpScope{jump};
    cSimSerialDevice device;
    cCountingUsb port{COMM_USB_0, device};
    std::shared_ptr<cSimMettler> balance;
    cBalancePower power{&balance};
    std::unique_ptr<cLoadCellMettler> lc;
};
} // namespace

// This driver reports a result only when it is there: the commands show the activity running
// from the load cell's state meanwhile.
TEST_F(MettlerCommands, ZeroAndSpanRunToTheirResultReportedOnce)
{
    const struct
    {
        const char* start;
        const char* query;
        const char* command; // what the balance hears
        std::function<void()> setup;
        const char* result;
    } cases[] = {
        {"LOADZERO", "LOADZERO_STATE?", "Z", nullptr, "SUCCESS"},
        {"LOADZERO", "LOADZERO_STATE?", "Z",
         [this] {
             sSimMettlerFaults f;
             f.refuse = "Z";
             f.refuseStatus = 'I';
             balance->SetFaults(f);
         },
         "FAIL"},
        {"LOADSPAN", "LOADSPAN_STATE?", "C3", nullptr, "SUCCESS"},
        {"LOADSPAN", "LOADSPAN_STATE?", "C3", [this] { Change([](sSimMettlerState& s) { s.spanEnd = 'I'; }); },
         "FAIL"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.start) + " to " + c.result);
        balance->SetFaults(sSimMettlerFaults());
        Change([](sSimMettlerState& s) { s.spanEnd = 'A'; });
        ASSERT_TRUE(TickUntil([&] { return lc->getState() == cLoadCell::LOADCELL_UPDATE && lc->isStable(); }, 5.0));
        Tick();
        balance->ClearReceived();
        cError::Clear();
        if (c.setup)
            c.setup();
        Run({{c.start, "", NONE}});
        // Some steps on, the driver's copy still holds its old value (a refusal is in the queue
        // by now, the driver's own).
        for (int i = 0; i < 3; ++i)
            Tick();
        cError::Clear();
        Run({{c.query, "RUNNING", NONE}});
        EXPECT_EQ(PollUntilDone(c.query), (std::vector<std::string>{c.result, "IDLE"}));
        EXPECT_EQ(CountHeard(c.command), 1u);
        cError::Clear();
    }

    // A result nobody asked for is not the next zero's.
    Run({{"LOADZERO", "", NONE}});
    ASSERT_TRUE(TickUntil([&] { return lc->getState() == cLoadCell::LOADCELL_UPDATE; }, 5.0));
    ASSERT_TRUE(TickUntil([&] { return lc->isStable(); }, 2.0));
    Tick();
    Run({{"LOADZERO", "", NONE}, {"LOADZERO_STATE?", "RUNNING", NONE}});
    EXPECT_EQ(PollUntilDone("LOADZERO_STATE?"), (std::vector<std::string>{"SUCCESS", "IDLE"}));
}

TEST_F(MettlerCommands, IdentityNoExerciseAndAutozeroOnlyFromTheReadingLoop)
{
    Run({
        {"LOADCELL_TYPE?", "METTLER", NONE},
        {"LOADCELL_SN?", "B123456789", NONE},
        {"LOADEXERCISE", "", {"70 Unable to exercise."}},
        {"LOADEXERCISE STOP", "", NONE},
        {"LOADEXERCISE_STATE?", "IDLE", NONE},
        {"AUTOZERO ON", "", NONE},
        {"AUTOZERO?", "YES", NONE},
    });
    Tick();
    EXPECT_EQ(CountHeard("M03 1"), 1u);
    EXPECT_EQ(StoredText(cOption::Key(eOption::LOADCELL_AUTOZERO)), "1");

    // While the span runs the setting is refused and nothing is sent.
    Run({{"LOADSPAN", "", NONE}});
    Tick();
    ASSERT_EQ(lc->getState(), cLoadCell::LOADCELL_SPAN);
    Run({{"AUTOZERO OFF", "", {"4 Load cell busy. Unable to set param"}}, {"AUTOZERO?", "YES", NONE}});
    ASSERT_TRUE(TickUntil([&] { return lc->getState() == cLoadCell::LOADCELL_UPDATE; }, 5.0));
    EXPECT_EQ(CountHeard("M03 0"), 0u);
    Run({{"AUTOZERO OFF", "", NONE}, {"AUTOZERO?", "NO", NONE}});
    Tick();
    EXPECT_EQ(CountHeard("M03 0"), 1u);
}

// The balance stops answering: a second on, the mass and the pressure read from it are gone
// (one error says why), and come back with its next answer.
TEST_F(SartoriusCommands, ASilentBalanceLeavesNoMassAndNoPressureUntilItAnswers)
{
    const auto number = [](const std::string& reply) {
        return !reply.empty() && std::isfinite(std::strtod(reply.c_str(), nullptr));
    };
    ChangeState([](sSimSartoriusState& s) { s.load = 1.0f; });
    ASSERT_TRUE(TickUntil([&] { return std::fabs(lc->getMass().get_double(KILOGRAMS) - 1.0) < 1e-6; }));
    Tick();
    cError::Clear();
    Run({{"MASS?", "+1.0000000E+00", NONE}});
    const std::string before = Reply("?");
    EXPECT_TRUE(number(before)) << before;
    EXPECT_EQ(Reply("VALID?"), "YES");

    SetFaults([](sSimSartoriusFaults& f) { f.silent = true; });
    const int64_t silentAt = paced.NowMicroseconds();
    ASSERT_TRUE(TickUntil([&] { return !lc->hasCurrentReading(); }));
    EXPECT_LE(paced.NowMicroseconds() - silentAt, 1000000 + TICK_US);
    Tick();
    EXPECT_FALSE(instrument->getReadingIsValid());
    // Refused as without a load cell; the pressure, computed again without a mass, is none.
    Run({{"MASS?", "", {"32 Load cell offline: no reading", "32 Load cell offline"}},
         {"?", "", OFFLINE},
         {"VALID?", "NO", NONE},
         {"COUNTS?", "", OFFLINE}});
    EXPECT_TRUE(std::isnan(heads->GetPressureDisplayed()));
    for (int i = 0; i < 20; ++i)
        Tick();
    EXPECT_EQ(TakeErrors(), NONE) << "one error for the whole silence";

    SetFaults([](sSimSartoriusFaults&) {});
    ASSERT_TRUE(TickUntil([&] { return lc->hasCurrentReading(); }));
    Tick();
    Run({{"MASS?", "+1.0000000E+00", NONE}, {"VALID?", "YES", NONE}});
    EXPECT_EQ(Reply("?"), before);
}
