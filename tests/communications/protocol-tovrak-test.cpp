// The module protocol over a real serial port on a pseudo-terminal, answered by the simulated
// modules on their own thread.
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/protocol-constants.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-module.h"
#include "simulator/sim-smart-head.h"
#include "tests/support/comma-locale.h"
#include "tests/support/error-texts.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <locale>
#include <stdexcept>
#include <functional>
#include <memory>
#include <thread>

namespace
{
// Drives the protocol from its public calls down to the bytes on the wire and back. The fixture
// joins a simulated bus, a port and the protocol; a test sets a fault on a module, runs an
// exchange, and checks the result, the time it took, the frames the bus counted and the error
// flags. Tests of time-outs install a test clock and measure on it, while waits for the bus thread
// use real sleeps. The error list and the class-wide flags are shared by the whole program, so
// they are emptied before each test.
const std::string READY(1, MODULE_READY_CHARACTER);

// The order of the members matters: the protocol is built on the port, so the port must be
// declared first. Destruction runs the other way, and the protocol and the port are gone before
// the bus and the board.
class ModuleProtocol : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cError::Clear();
        // Reading a class-wide flag also clears it, so these two calls drop what an earlier test
        // left behind.
        cProtocol::AnyTimeoutsOccurred();
        cProtocol::AnyErrorsOccurred();
        board->SetReply("ID?", "TOVRAK,SENSOR BOARD,0000123,V2.01");
        board->SetReply("?", "1013.2500");
        board->SetReply("STAT?", "80");
        bus.Add(board);
        // The bus has to open the device name before the port can connect to it.
        ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));
        sCommParam p;
        p.baud = BAUD_57600;
        p.data = DATA_8;
        ASSERT_TRUE(port.Connect(p));
        // This is the address the board was made with; another address would leave its queries
        // unanswered.
        protocol.SetAddress('1');
        // Both limits are in microseconds: 200 ms for a reply and 2 s for a ready. The time-out
        // tests below calculate with these values.
        protocol.responseTimeout = 200000;
        protocol.readyTimeout = 2000000;
    }

    // The bytes the module side received while the action ran (`frames` frames of them).
    std::string Wire(size_t frames, const std::function<void()>& action)
    {
        bus.ClearReceivedBytes();
        // Clearing the bytes is not relied on to restart the frame count, so the wait below aims
        // at the old count plus the new frames. The wait is needed because the module side reads
        // on its own thread and may still be behind when the action returns.
        const size_t before = bus.CountFrames();
        action();
        EXPECT_TRUE(bus.WaitForFrames(before + frames, 2000000));
        return bus.GetReceivedBytes();
    }

    // Runs Update until a reply is held (real time, bounded).
    bool AwaitReply()
    {
        // At most 2000 rounds of 500 us, about one second of sleeping, so a lost reply fails the
        // test and does not hang it.
        for (int i = 0; i < 2000 && !protocol.Update(); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        return protocol.ResponseAvailable();
    }

    void SetFault(const std::function<void(sSimFaults&)>& change)
    {
        // Starts from default faults, so a new fault replaces the earlier ones and is not added to
        // them.
        sSimFaults f;
        change(f);
        board->SetFaults(f);
    }

    cTempRoot root;
    // Shared with the bus, so a test can change replies and faults while the bus is using the
    // module.
    std::shared_ptr<cSimTableModule> board = std::make_shared<cSimTableModule>('1');
    cSimBus bus;
    cCommUsb port{COMM_USB_1};
    cProtocolTovrak protocol{port};
};
} // namespace

TEST_F(ModuleProtocol, EveryCommandFormPutsItsBytesOnTheWire)
{
    // The last row shows a global command: its frame carries '*' although the protocol's own
    // address is '1'.
    struct
    {
        const char* name;
        std::function<bool(cProtocolTovrak&)> send;
        const char* wire;
    } const cases[] = {
        {"plain", [](cProtocolTovrak& p) { return p.SendCommand("SAVE"); }, "#1SAVE\r"},
        {"double", [](cProtocolTovrak& p) { return p.SendCommand("ZC", 1.5); }, "#1ZC 1.5000000e+00\r"},
        {"double zero", [](cProtocolTovrak& p) { return p.SendCommand("ZC", 0.0); }, "#1ZC 0.0000000e+00\r"},
        {"index and double", [](cProtocolTovrak& p) { return p.SendCommand("C", 3, -0.25); }, "#1C 3 -2.5000000e-01\r"},
        {"unsigned", [](cProtocolTovrak& p) { return p.SendCommand("LMXC", 11u); }, "#1LMXC 11\r"},
        {"int", [](cProtocolTovrak& p) { return p.SendCommand("OFS", -3); }, "#1OFS -3\r"},
        {"unsigned long", [](cProtocolTovrak& p) { return p.SendCommand("OP", 4000000000ul); }, "#1OP 4000000000\r"},
        {"char", [](cProtocolTovrak& p) { return p.SendCommand("T", 'A'); }, "#1T A\r"},
        {"text", [](cProtocolTovrak& p) { return p.SendCommand("DKD", std::string("CERT*12")); }, "#1DKD CERT*12\r"},
        {"global", [](cProtocolTovrak& p) { return p.SendCommandAndWaitReady("MET 1"); }, "#*MET 1\r"},
    };
    for (const auto& c : cases)
    {
        bool ok = false;
        // The received bytes are cleared for each row, so the comparison also catches a second
        // frame or a stray byte.
        EXPECT_EQ(Wire(1, [&] { ok = c.send(protocol); }), c.wire) << c.name;
        EXPECT_TRUE(ok) << c.name;
    }
    // Each send has also waited for its ready, so no time-out here means that the simulated side
    // acknowledged every form, the global one included.
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());
}

TEST_F(ModuleProtocol, GetStringValueStripsAddressAndEcho)
{
    struct
    {
        const char* query;
        std::string reply; // as the module sends it
        const char* value;
    } const cases[] = {
        {"ID?", "1 ID TOVRAK,SENSOR BOARD,0000123,V2.01\r\n", "TOVRAK,SENSOR BOARD,0000123,V2.01"},
        {"?", "1 1013.2500\r\n", "1013.2500"},
        {"CI?", "1 CI   365\r\n", "365"},
        {"ACC?", "1 ACC 0.02%\r\n", "0.02%"},
        // Coefficient and linearity blocks come whole from their first field, without address.
        {"C?", "0000803F,FFFFFFFF,\r\n", "0000803F,FFFFFFFF,"},
        {"LCC?", "LCC 0 0.0,LCC 1 1.0025\r\n", "LCC 0 0.0,LCC 1 1.0025"},
        {"LCM?", "1 LCM 0 0.0\r\n", "1 LCM 0 0.0"},
        {"DC?", "1 DC\r\n", ""},
    };
    for (const auto& c : cases)
    {
        // A raw reply is sent as it stands, with address, echo and line end written out in the
        // table. SetReply, used in the fixture, takes the value alone.
        board->SetRawReply(c.query, c.reply);
        EXPECT_EQ(protocol.GetStringValue(c.query), c.value) << c.query;
    }
    // STAT? still has its reply from SetUp, while CI? and ACC? answer with the raw replies left by
    // the loop. The character value is the first one of the text, '0' from "0.02%".
    EXPECT_EQ(protocol.GetUnsignedValue("STAT?"), 80u);
    EXPECT_EQ(protocol.GetUnsignedLongValue("CI?"), 365ul);
    EXPECT_EQ(protocol.GetCharValue("ACC?"), '0');
    EXPECT_FALSE(cProtocol::AnyErrorsOccurred());
    EXPECT_EQ(cError::size(), 0u);
}

TEST_F(ModuleProtocol, NumbersComeWithTheirDecimalCharacter)
{
    board->SetReply("ZDC?", "1,0132");
    EXPECT_DOUBLE_EQ(protocol.GetDoubleValue("ZDC?", ','), 1.0132);
    EXPECT_DOUBLE_EQ(protocol.GetDoubleValue("?"), 1013.25);
    board->SetReply("SDC?", "");
    EXPECT_DOUBLE_EQ(protocol.GetDoubleValue("SDC?", ','), 1.0); // an empty answer gives 1
    // The fallback of 1 belongs to the double form; the unsigned and character forms give zero for
    // the same empty answer.
    EXPECT_EQ(protocol.GetUnsignedValue("SDC?"), 0u);
    EXPECT_EQ(protocol.GetCharValue("SDC?"), '\0');
}

TEST_F(ModuleProtocol, NumbersOnTheWireIgnoreTheProgramLocale)
{
    // The display language may switch the program to a decimal comma; what goes to and comes
    // from a module is the same, through every layer from the command to the parsed answer.
    const char* chosen = UseDecimalCommaLocale(root);
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma available";
    try
    {
        // Number formatting in C++ streams follows this global locale, while the C functions
        // follow setlocale, so both are switched. The constructor throws when the C++ library
        // doesn't know the name.
        std::locale::global(std::locale(chosen));
    }
    catch (const std::runtime_error&)
    {
        // Built for the C library only: the C library's locale is the one that counts here.
    }
    // Results are collected first and checked after both locales are back, so neither the checks
    // nor later tests run with a decimal comma.
    bool sent = false;
    const std::string wire = Wire(1, [&] { sent = protocol.SendCommand("C", 3, -0.25); });
    board->SetReply("ZDC?", "1,0132");
    const double withComma = protocol.GetDoubleValue("ZDC?", ',');
    const double withPoint = protocol.GetDoubleValue("?");
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    EXPECT_TRUE(sent) << chosen;
    EXPECT_EQ(wire, "#1C 3 -2.5000000e-01\r") << chosen;
    EXPECT_DOUBLE_EQ(withComma, 1.0132) << chosen;
    EXPECT_DOUBLE_EQ(withPoint, 1013.25) << chosen;
}

TEST_F(ModuleProtocol, ImproperRepliesRaiseErrorFourAndGiveNothing)
{
    // The wrong address is tried with a bare "?", which has no echo to compare, so the address
    // check alone must refuse that reply.
    struct
    {
        const char* name;
        std::function<void(sSimFaults&)> fault;
        const char* query;
    } const cases[] = {
        {"wrong echo", [](sSimFaults& f) { f.wrongEcho = true; }, "ID?"},
        {"wrong address", [](sSimFaults& f) { f.wrongAddress = true; }, "?"},
        {"garbage in front", [](sSimFaults& f) { f.garbage = "\xfe\x7fzz"; }, "STAT?"},
    };
    for (const auto& c : cases)
    {
        // A proper reply first: each case is an episode of its own.
        board->SetFaults({});
        EXPECT_EQ(protocol.GetStringValue("STAT?"), "80") << c.name;
        // Empties the list after the proper reply, so the error found below comes from this row's
        // fault.
        cError::Clear();
        SetFault(c.fault);
        EXPECT_EQ(protocol.GetStringValue(c.query), "") << c.name;
        EXPECT_TRUE(cError::HasErrorCode(ERR_COMMUNICATION)) << c.name;
        EXPECT_NE(cError::GetString().find("Improper response:18"), std::string::npos) << cError::GetString();
        EXPECT_TRUE(cProtocol::AnyErrorsOccurred()) << c.name;
        // A reply did arrive, though a bad one, so the time-out flag must stay down; callers can
        // tell a confused module from a silent one.
        EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred()) << c.name;
    }
    board->SetFaults({});
    EXPECT_EQ(protocol.GetStringValue("ID?"), "TOVRAK,SENSOR BOARD,0000123,V2.01");
}

TEST_F(ModuleProtocol, AModuleSpewingGarbageRaisesErrorFourOncePerEpisodeWithAShortText)
{
    // Bytes of every kind, line ends and frame starts among them, in floods far longer than a
    // reply may be.
    std::string flood;
    // As 37 is odd, any 256 successive steps give each byte value once. The 9000 bytes hold 35
    // such rounds and 40 bytes more, starting with 11, 48 and 85.
    for (int i = 0; i < 9000; ++i)
        flood += static_cast<char>((i * 37 + 11) % 256);
    struct
    {
        const char* name;
        std::function<void(sSimFaults&)> fault;
        bool unasked; // the flood also comes between the queries
    } const episodes[] = {
        {"flood in front of every answer", [&](sSimFaults& f) { f.garbage = flood; }, false},
        {"flood between the queries", [](sSimFaults&) {}, true},
        {"wrong address", [](sSimFaults& f) { f.wrongAddress = true; }, false},
        {"wrong echo", [](sSimFaults& f) { f.wrongEcho = true; }, false},
    };
    for (const auto& e : episodes)
    {
        SetFault(e.fault);
        // Twelve bad answers in a row form one episode and may leave a single error text, which
        // the count at the end checks.
        for (int round = 0; round < 12; ++round)
        {
            if (e.unasked)
                bus.Inject(flood);
            EXPECT_NE(protocol.GetStringValue("STAT?"), "80") << e.name;
        }
        // The episode ends with the next proper reply.
        board->SetFaults({});
        std::string proper;
        // Rest of a flood may still be arriving and spoil the first queries after the fault is
        // gone, so several tries are allowed.
        for (int i = 0; i < 20 && proper != "80"; ++i)
            proper = protocol.GetStringValue("STAT?");
        EXPECT_EQ(proper, "80") << e.name;
        const std::vector<std::string> texts = TakeErrorTexts();
        size_t improper = 0;
        for (const std::string& text : texts)
        {
            EXPECT_LE(text.size(), cError::QUOTING_TEXT_LIMIT) << e.name << ": " << text;
            // Searching backwards from position 0 can match at the start alone, so this counts the
            // texts that begin with the message.
            improper += text.rfind("Communication Error: Improper response:18", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(improper, 1u) << e.name << ": " << ::testing::PrintToString(texts);
    }
}

TEST_F(ModuleProtocol, ATimeOutSetsTheFlagsOnceAndWaitsNoLonger)
{
    cTestClock clock(10);
    // From here the protocol's time comes from the test clock, so the durations below are measured
    // on the same clock the waits use.
    cScopedClock scoped(clock);
    // The first two rows run into the reply limit of 200 ms; a reply without its end counts as no
    // reply. The command waits for a ready and so gets the 2 s limit.
    struct
    {
        const char* name;
        std::function<void(sSimFaults&)> fault;
        std::function<bool(cProtocolTovrak&)> exchange; // false when it failed
        long limitUs;
    } const cases[] = {
        {"no reply", [](sSimFaults& f) { f.noReply = true; },
         [](cProtocolTovrak& p) { return !p.GetStringValue("ID?").empty(); }, 200000},
        {"reply never ends", [](sSimFaults& f) { f.noTerminator = true; },
         [](cProtocolTovrak& p) { return !p.GetStringValue("ID?").empty(); }, 200000},
        {"missing ready", [](sSimFaults& f) { f.missingReady = true; },
         [](cProtocolTovrak& p) { return p.SendCommand("SAVE"); }, 2000000},
    };
    for (const auto& c : cases)
    {
        SetFault(c.fault);
        const int64_t start = clock.Peek();
        EXPECT_FALSE(c.exchange(protocol)) << c.name;
        const int64_t took = clock.Peek() - start;
        EXPECT_GE(took, c.limitUs) << c.name;
        // The wait may overrun its limit by 5 ms at most, which rules out a second wait or a retry
        // after the first time-out.
        EXPECT_LE(took, c.limitUs + 5000) << c.name;
        // The second read must be false, because reading the flag clears it. The same holds for
        // the class-wide flag below, which is separate and has to be read by itself.
        EXPECT_TRUE(protocol.TimedOut()) << c.name;
        EXPECT_FALSE(protocol.TimedOut()) << c.name;
        EXPECT_TRUE(cProtocol::AnyTimeoutsOccurred()) << c.name;
        EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred()) << c.name;
        EXPECT_TRUE(protocol.isReadyForAsyncQuery()) << c.name;
    }
    EXPECT_EQ(cError::size(), 0u); // a time-out is the caller's to report
}

TEST_F(ModuleProtocol, AWaitBehindQueuedFramesEndsAtItsOwnTimeOut)
{
    cTestClock clock(10);
    cScopedClock scoped(clock);
    SetFault([](sSimFaults& f) { f.noReply = true; });
    // For the command, three queries at 200 ms use up 600 ms and leave 1.4 s of its 2 s for SAVE,
    // so four frames go out. The 1 ms wait ends during the first query, so one frame is all that
    // leaves.
    struct
    {
        const char* name;
        std::function<bool(cProtocolTovrak&)> wait;
        long limitUs;
        size_t framesSent; // the asynchronous queries ahead, then the waiting caller's own
    } const cases[] = {
        // The queries ahead keep their 200 ms each; the command gets what is left of its 2 s.
        {"command", [](cProtocolTovrak& p) { return p.SendCommand("SAVE"); }, 2000000, 4},
        // The query on the wire is cut short and the rest never leaves.
        {"short wait", [](cProtocolTovrak& p) { return p.WaitForReady(1000); }, 1000, 1},
    };
    for (const auto& c : cases)
    {
        const size_t framesBefore = bus.CountFrames();
        // Write does not wait for the answer: the first query goes on the wire and the next two
        // stay in the queue.
        ASSERT_TRUE(protocol.Write("?"));
        ASSERT_TRUE(protocol.Write("STAT?"));
        ASSERT_TRUE(protocol.Write("ID?"));
        const int64_t start = clock.Peek();
        EXPECT_FALSE(c.wait(protocol)) << c.name;
        const int64_t took = clock.Peek() - start;
        EXPECT_GE(took, c.limitUs) << c.name;
        EXPECT_LE(took, c.limitUs + 5000) << c.name;
        EXPECT_EQ(protocol.QueuedCommands(), 0u) << c.name;
        EXPECT_TRUE(protocol.isReadyForAsyncQuery()) << c.name;
        EXPECT_TRUE(protocol.TimedOut()) << c.name;
        EXPECT_TRUE(bus.WaitForFrames(framesBefore + c.framesSent, 2000000)) << c.name;
        // Reaching the expected count is not enough; the pause gives a frame that should have been
        // dropped time to show up.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(bus.CountFrames(), framesBefore + c.framesSent) << c.name;
    }
}

TEST_F(ModuleProtocol, EveryCallBehindAFullQueueEndsAtItsOneDeadline)
{
    // 64 commands written to a silent module: one on the wire, 63 queued, each owing a 2 s
    // ready. A call behind them ends at its own deadline, not 128 s later, and drops the rest.
    cTestClock clock(10);
    cScopedClock scoped(clock);
    SetFault([](sSimFaults& f) { f.noReply = true; });
    struct
    {
        const char* name;
        std::function<bool(cProtocolTovrak&)> call;
        int64_t deadlineUs;
    } const cases[] = {
        {"GetStringValue", [](cProtocolTovrak& p) { return !p.GetStringValue("ID?").empty(); }, 200000},
        {"SynchronizeCommunication", [](cProtocolTovrak& p) { return p.SynchronizeCommunication(); }, 2000000},
        {"WriteLiteral", [](cProtocolTovrak& p) { return p.WriteLiteral(":00000001FF\r") && p.TimedOut(); }, 2000000},
    };
    for (const auto& c : cases)
    {
        for (int i = 0; i < 64; ++i)
            ASSERT_TRUE(protocol.Write("SET " + std::to_string(i))) << c.name;
        ASSERT_EQ(protocol.QueuedCommands(), 63u);
        // Drops an older time-out, so the flag read after the call belongs to that call.
        protocol.TimedOut();
        const int64_t start = clock.Peek();
        const bool answered = c.call(protocol);
        const int64_t took = clock.Peek() - start;
        EXPECT_LE(took, c.deadlineUs + 5000) << c.name;
        // The lower bound matters as well: a call that gave up as soon as it saw the full queue
        // would pass the upper one.
        EXPECT_GE(took, c.deadlineUs - 5000) << c.name;
        EXPECT_EQ(protocol.QueuedCommands(), 0u) << c.name;
        EXPECT_TRUE(protocol.isReadyForAsyncQuery()) << c.name;
        // WriteLiteral reports success although the wait before it timed out. Its row has already
        // read the time-out flag, which cleared it, so the flag is not asked for again here.
        if (std::string(c.name) == "WriteLiteral")
            EXPECT_TRUE(answered) << "the bytes go out after the wait, which timed out";
        else
        {
            EXPECT_FALSE(answered) << c.name;
            EXPECT_TRUE(protocol.TimedOut()) << c.name;
        }
    }
}

TEST_F(ModuleProtocol, AWaitOnADeviceThatVanishesEndsAtOnce)
{
    cTestClock clock(10);
    cScopedClock scoped(clock);
    SetFault([](sSimFaults& f) { f.noReply = true; });
    // Each row leaves an exchange open with start and then enters the matching wait. The head
    // memory row switches the mode on in start and off again in wait, so the mode doesn't outlive
    // the row.
    struct
    {
        const char* name;
        std::function<bool(cProtocolTovrak&)> start, wait;
    } const cases[] = {
        {"ready", [](cProtocolTovrak& p) { return p.Write("SAVE"); }, [](cProtocolTovrak& p) { return p.WaitForReady(); }},
        {"response", [](cProtocolTovrak& p) { return p.Write("ID?"); },
         [](cProtocolTovrak& p) { return p.WaitForResponse(true) && p.ResponseAvailable(); }},
        {"head memory",
         [](cProtocolTovrak& p) {
             p.SetUsingSmartHead(true);
             return p.WriteGlobal("LINE 1");
         },
         [](cProtocolTovrak& p) {
             const bool ready = p.WaitForReady();
             p.SetUsingSmartHead(false);
             return ready;
         }},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(c.start(protocol)) << c.name;
        ASSERT_TRUE(protocol.Write("STAT?")) << c.name; // queued behind it, never sent
        ASSERT_TRUE(bus.WaitForFrames(1, 2000000)) << c.name;
        bus.Vanish();
        protocol.TimedOut();
        const int64_t start = clock.Peek();
        EXPECT_FALSE(c.wait(protocol)) << c.name;
        // The bound is 10 ms on the test clock against a ready limit of 2 s, so the wait must
        // notice the lost device and not run down its time.
        EXPECT_LT(clock.Peek() - start, 10000) << c.name << ": not the " << protocol.readyTimeout << " us time-out";
        EXPECT_TRUE(protocol.TimedOut()) << c.name;
        EXPECT_TRUE(protocol.isReadyForAsyncQuery()) << c.name;
        // Brings the device back for the next row, the bus side first, since the port needs
        // something to connect to.
        ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));
        ASSERT_TRUE(port.Connect());
    }
}

TEST_F(ModuleProtocol, PollingFasterThanASilentModuleBuildsNoBacklog)
{
    cTestClock clock(10);
    cScopedClock scoped(clock);
    SetFault([](sSimFaults& f) { f.noReply = true; });
    // A reading query every 90 ms for 12 s, each answer collected by Update meanwhile.
    size_t longest = 0;
    // 134 polls of 90 ms make about 12 s. A silent module takes 200 ms per query, so about 60
    // could time out in that span and more than 70 would pile up if every poll were queued.
    for (int poll = 0; poll < 134; ++poll)
    {
        ASSERT_TRUE(protocol.Write("?"));
        longest = std::max(longest, protocol.QueuedCommands());
        const int64_t next = clock.Peek() + 90000;
        while (clock.Peek() < next)
        {
            protocol.Update();
            clock.Advance(1000);
        }
    }
    EXPECT_LE(longest, 1u);
    // A query in between waits for one reading ahead at most, not for a backlog.
    const int64_t start = clock.Peek();
    EXPECT_EQ(protocol.GetStringValue("ID?"), "");
    // The bound equals three reply limits of 200 ms, far less than a backlog would cost.
    EXPECT_LE(clock.Peek() - start, 600000);
}

TEST_F(ModuleProtocol, AnAsynchronousQueryIsCollectedByUpdate)
{
    EXPECT_TRUE(protocol.isReadyForAsyncQuery());
    // Without a held reply Read gives this fixed text and not an empty string, so a caller must
    // check for a reply first or compare with it.
    EXPECT_EQ(protocol.Read(), "NO RESPONSE");
    ASSERT_TRUE(protocol.Write("?"));
    EXPECT_FALSE(protocol.isReadyForAsyncQuery());
    ASSERT_TRUE(AwaitReply());
    // A reply that has arrived but not been read still blocks the next asynchronous query. Read
    // hands it out once, raw, with address and line end, and frees the protocol.
    EXPECT_FALSE(protocol.isReadyForAsyncQuery());
    EXPECT_EQ(protocol.Read(), "1 1013.2500\r\n");
    EXPECT_EQ(protocol.Read(), "NO RESPONSE");
    EXPECT_TRUE(protocol.isReadyForAsyncQuery());
}

TEST_F(ModuleProtocol, AnAsynchronousQueryTimesOutInUpdate)
{
    cTestClock clock(1000);
    cScopedClock scoped(clock);
    SetFault([](sSimFaults& f) { f.noReply = true; });
    // Also when the port is locked meanwhile (a tunnel): the user stepping Update until an
    // answer or a time-out must see the end of its exchange.
    for (const bool locked : {false, true})
    {
        ASSERT_TRUE(protocol.Write("?"));
        // The address of this variable serves as the lock's key; the same address has to be given
        // to unlock.
        const int holder = 0;
        if (locked)
        {
            ASSERT_TRUE(port.Lock(&holder));
        }
        int updates = 0;
        // Update must end the exchange by itself. The bound on the rounds turns an exchange that
        // never ends into a failed test.
        while (!protocol.isReadyForAsyncQuery() && updates < 1000)
        {
            protocol.Update();
            ++updates;
        }
        EXPECT_LT(updates, 1000) << locked;
        EXPECT_TRUE(cProtocol::AnyTimeoutsOccurred()) << locked;
        EXPECT_FALSE(protocol.ResponseAvailable()) << locked;
        if (locked)
        {
            ASSERT_TRUE(port.Unlock(&holder));
        }
    }
}

TEST_F(ModuleProtocol, FramesWrittenWhileTheModuleIsBusyWaitInTheQueue)
{
    // The delay of 20 ms keeps the module busy with SAVE while the next two frames are handed
    // over.
    SetFault([](sSimFaults& f) { f.replyDelayUs = 20000; });
    const std::string wire = Wire(3, [&] {
        ASSERT_TRUE(protocol.Write("SAVE"));
        ASSERT_TRUE(protocol.Write("ZC 1.0000000e+00"));
        EXPECT_EQ(protocol.QueuedCommands(), 1u);
        // This call waits for its own ready, and its frame stands behind the other two, so the
        // queue is empty when it returns.
        EXPECT_TRUE(protocol.SendCommandAndWaitReady("MET 0"));
    });
    EXPECT_EQ(wire, "#1SAVE\r#1ZC 1.0000000e+00\r#*MET 0\r");
    EXPECT_EQ(protocol.QueuedCommands(), 0u);
    EXPECT_TRUE(protocol.isReadyForAsyncQuery());
    // Each frame left only after the module had answered the one before.
    EXPECT_EQ(board->GetReceived(), (std::vector<std::string>{"SAVE", "ZC 1.0000000e+00", "MET 0"}));
}

TEST_F(ModuleProtocol, AReadyOwedIsCollectedBeforeTheNextQuery)
{
    // The delay keeps the ready from being there already, so the query really has to wait for it
    // before it may go out.
    SetFault([](sSimFaults& f) { f.replyDelayUs = 10000; });
    ASSERT_TRUE(protocol.Write("MSSAVE"));
    protocol.SetExpectReady();
    EXPECT_EQ(protocol.GetStringValue("ID?"), "TOVRAK,SENSOR BOARD,0000123,V2.01");
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());
    // With nothing outstanding a wait succeeds at once; it does not run into the time-out.
    EXPECT_TRUE(protocol.WaitForReady()); // nothing owed any more
}

TEST_F(ModuleProtocol, ALateReplyIsReadAwayBeforeTheNextQuery)
{
    protocol.responseTimeout = 20000;
    // The module keeps its answer back past the 20 ms limit, and the release below sends it when
    // nobody waits for it any more.
    SetFault([](sSimFaults& f) { f.holdReplies = true; });
    EXPECT_EQ(protocol.GetStringValue("ID?"), "");
    EXPECT_TRUE(protocol.TimedOut());
    board->SetFaults({});
    bus.ReleaseHeld();
    // The late bytes must have reached the port before the next query starts, or the test would
    // not meet the case it is about.
    for (int i = 0; i < 1000 && !protocol.DataReceived(); ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    EXPECT_EQ(protocol.GetStringValue("?"), "1013.2500");
    // The stale reply is dropped quietly: read as the answer to "?", it would have raised an
    // improper response.
    EXPECT_EQ(cError::size(), 0u);
}

TEST_F(ModuleProtocol, TwoUsersWithTheirOwnAddressesShareOneProtocol)
{
    auto vacuum = std::make_shared<cSimTableModule>('2');
    vacuum->SetReply("?", "0.0000120");
    vacuum->SetReply("ID?", "TOVRAK,VACUUM,0000456,1.00");
    bus.Add(vacuum);

    // Interleaved exchanges each get their own module's answer.
    for (int round = 0; round < 5; ++round)
    {
        protocol.SetAddress('1');
        EXPECT_EQ(protocol.GetStringValue("?"), "1013.2500");
        protocol.SetAddress('2');
        EXPECT_EQ(protocol.GetStringValue("?"), "0.0000120");
    }

    // One user's pending reading is read away, never handed to the other user.
    protocol.SetAddress('2');
    ASSERT_TRUE(protocol.Write("?"));
    protocol.SetAddress('1');
    EXPECT_EQ(protocol.GetStringValue("ID?"), "TOVRAK,SENSOR BOARD,0000123,V2.01");
    // The reading from module 2 must not remain available after the switch, as the user at address
    // 1 would take it for its own.
    EXPECT_FALSE(protocol.ResponseAvailable());

    // A reading that comes too late for its user is refused by the address check, not given
    // to the user whose query is on the wire.
    protocol.responseTimeout = 20000;
    sSimFaults hold;
    hold.holdReplies = true;
    vacuum->SetFaults(hold);
    // The board's answer is held too, so that it can't arrive before the late one from module 2.
    board->SetFaults(hold);
    protocol.SetAddress('2');
    EXPECT_EQ(protocol.GetStringValue("?"), "");
    protocol.SetAddress('1');
    // With 2 s to spare the exchange ends through the refused reply and not through a time-out.
    protocol.responseTimeout = 2000000;
    ASSERT_TRUE(protocol.Write("?"));
    for (int i = 0; i < 2000 && bus.CountHeld() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    // Both answers are now waiting: the one module 2 was too late with, and the board's answer to
    // the query still open. Releasing them puts the late one in front of a protocol that expects
    // address '1'.
    ASSERT_EQ(bus.CountHeld(), 2u);
    bus.ReleaseHeld();
    for (int i = 0; i < 2000 && !protocol.isReadyForAsyncQuery(); ++i)
    {
        protocol.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_FALSE(protocol.ResponseAvailable());
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMUNICATION));
}

TEST_F(ModuleProtocol, HeadMemoryModeAcknowledgesLinesAndEndsRepliesWithAt)
{
    auto head = std::make_shared<cSimSmartHead>();
    board->SetBehind(head);
    protocol.SetUsingSmartHead(true);
    // This limit applies to the acknowledgement of each line, not to the whole file.
    protocol.readyTimeout = 200000;
    std::string file;
    for (int i = 0; i < 300; ++i)
        file += "KEY" + std::to_string(i) + ":" + std::to_string(i * 7) + "\n";
    // 300 lines and the closing "@" make 301 frames.
    const std::string wire = Wire(301, [&] {
        bool first = true;
        size_t start = 0;
        for (size_t end = file.find('\n'); end != std::string::npos; start = end + 1, end = file.find('\n', start))
        {
            // The first line names the memory area to write; the lines after it are bare. Their
            // newline is cut off here, since the frame brings its own line end.
            const std::string line = (first ? "#$HD1 " : "") + file.substr(start, end - start);
            first = false;
            EXPECT_TRUE(protocol.SendSmartHeadLine(line)) << line;
        }
        EXPECT_TRUE(protocol.SendSmartHeadLine("@\r"));
    });
    // The first 18 characters cover the whole first frame and the start of the second, which shows
    // the '*' address on both and nothing in between.
    EXPECT_EQ(wire.substr(0, 18), "#*#$HD1 KEY0:0\r#*K");
    // The "@" was passed with a carriage return of its own, and the wire must still show a single
    // one.
    EXPECT_EQ(wire.substr(wire.size() - 4), "#*@\r");
    EXPECT_EQ(head->GetArea(1), file);
    EXPECT_FALSE(cProtocol::AnyErrorsOccurred());
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());

    protocol.responseTimeout = 45000000;
    ASSERT_TRUE(protocol.Write("HD1?"));
    ASSERT_TRUE(AwaitReply());
    std::string expected = file;
    // The head sends its lines with carriage returns, and Read passes them on unchanged, so the
    // expected text is converted.
    for (char& c : expected)
        if (c == '\n')
            c = '\r';
    EXPECT_EQ(protocol.Read(), expected);

    sSimHeadFaults failing;
    // The first line to area 2 is accepted and the second refused. The refusal is an answer, so it
    // sets the error flag and not the time-out flag.
    failing.errorAtLine = 2;
    head->SetHeadFaults(failing);
    EXPECT_TRUE(protocol.SendSmartHeadLine("#$HD2 A:1"));
    EXPECT_FALSE(protocol.SendSmartHeadLine("B:2"));
    EXPECT_TRUE(cProtocol::AnyErrorsOccurred());
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());

    // Back in normal mode replies end at the line end again; the query below would not be
    // understood if head mode were still on.
    protocol.SetUsingSmartHead(false);
    board->SetBehind(nullptr);
    EXPECT_EQ(protocol.GetStringValue("STAT?"), "80");
}

TEST_F(ModuleProtocol, AHeadReplyThatNeverEndsIsCutAtTheBufferLimit)
{
    std::string endless;
    while (endless.size() < tovrak::MAX_REPLY + 5000)
        endless += "LINE:0123456789\r";
    board->SetRawReply("HD2?", endless); // no "@"
    protocol.SetUsingSmartHead(true);
    // The long limit leaves the buffer size as the one thing that can end this reply.
    protocol.responseTimeout = 45000000;
    ASSERT_TRUE(protocol.Write("HD2?"));
    ASSERT_TRUE(AwaitReply());
    const std::string got = protocol.Read();
    EXPECT_EQ(got.size(), tovrak::MAX_REPLY);
    // Compared inside EXPECT_TRUE, so a failure does not print two very long strings.
    EXPECT_TRUE(got == endless.substr(0, tovrak::MAX_REPLY));
}

TEST_F(ModuleProtocol, AVanishedDeviceEndsEveryWaitAtItsTimeOut)
{
    protocol.responseTimeout = 30000;
    protocol.readyTimeout = 30000;
    bus.Vanish();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(protocol.GetStringValue("ID?"), "");
    EXPECT_FALSE(protocol.SendCommand("SAVE"));
    // Measured in real time: two waits of 30 ms come to 60 ms, and the bound leaves ample room for
    // a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(cProtocol::AnyTimeoutsOccurred());
}

TEST_F(ModuleProtocol, ALockedPortIsLeftAlone)
{
    const int holder = 0;
    ASSERT_TRUE(port.Lock(&holder));
    // Every exchange asked for ends at once as timed out, nothing goes out.
    const std::function<bool(cProtocolTovrak&)> refused[] = {
        [](cProtocolTovrak& p) { return p.SendCommand("SAVE"); },
        [](cProtocolTovrak& p) { return !p.GetStringValue("ID?").empty(); },
        [](cProtocolTovrak& p) { return p.Write("?"); },
        [](cProtocolTovrak& p) { return p.SendCommandAndWaitReady("MET 1"); },
    };
    for (const auto& exchange : refused)
    {
        EXPECT_FALSE(exchange(protocol));
        EXPECT_TRUE(protocol.TimedOut());
        EXPECT_TRUE(cProtocol::AnyTimeoutsOccurred());
        EXPECT_TRUE(protocol.isReadyForAsyncQuery());
    }
    ASSERT_TRUE(port.Unlock(&holder));
    // Counted after the unlock, so this also shows that no refused command was kept and sent
    // later.
    EXPECT_EQ(bus.CountFrames(), 0u);
    EXPECT_EQ(protocol.GetStringValue("STAT?"), "80");
}

TEST_F(ModuleProtocol, ResetForgetsWhatWasAwaited)
{
    // Held replies keep "?" open on the wire and SAVE behind it in the queue, so Reset has both
    // kinds to forget.
    SetFault([](sSimFaults& f) { f.holdReplies = true; });
    ASSERT_TRUE(protocol.Write("?"));
    ASSERT_TRUE(protocol.Write("SAVE"));
    protocol.Reset();
    EXPECT_TRUE(protocol.isReadyForAsyncQuery());
    EXPECT_EQ(protocol.QueuedCommands(), 0u);
    // A wait that finds nothing outstanding returns true, also just after a Reset.
    EXPECT_TRUE(protocol.WaitForReady());
    EXPECT_TRUE(protocol.WaitForResponse(true));
}

TEST_F(ModuleProtocol, AWaitOnAPortLockedMeanwhileEndsAtOnce)
{
    cTestClock clock(10);
    cScopedClock scoped(clock);
    // The module never answers "?", so SAVE is still in the queue when the port is locked.
    SetFault([](sSimFaults& f) { f.holdReplies = true; });
    ASSERT_TRUE(protocol.Write("?"));
    ASSERT_TRUE(protocol.Write("SAVE"));
    const int holder = 0;
    ASSERT_TRUE(port.Lock(&holder));
    const int64_t start = clock.Peek();
    EXPECT_FALSE(protocol.WaitForReady());
    EXPECT_LT(clock.Peek() - start, 1000);
    EXPECT_TRUE(protocol.TimedOut());
    EXPECT_TRUE(protocol.isReadyForAsyncQuery()); // the command behind it was dropped
    ASSERT_TRUE(port.Unlock(&holder));
    // Update would send a command still in the queue now that the port is free. The count below
    // must stay at one, the "?" sent before the lock.
    for (int i = 0; i < 10; ++i)
        protocol.Update();
    EXPECT_TRUE(bus.WaitForFrames(1, 2000000));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(bus.CountFrames(), 1u);
}
