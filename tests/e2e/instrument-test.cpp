// The instrument program against the simulated instrument, both started as a user starts them,
// spoken to over TCP as a test system speaks to it.
#include "tests/e2e/instrument-process.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <string>
#include <unistd.h>

namespace
{
constexpr int64_t START_MS = 60000;
constexpr int64_t END_MS = 15000;

bool Answered(const std::string& reply)
{
    return reply.size() > 2;
}

// The settings store as a reader outside the program finds it.
std::string StoreCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string result = "no answer";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

class Instrument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.StartSimulator());
        ASSERT_TRUE(run.StartInstrument());
        ASSERT_TRUE(run.WaitForGate(START_MS));
        // The gate opens as the load cell completes its start; it reads a moment later.
        ASSERT_TRUE(run.Tell("CMDSET HVX7000"));
        ASSERT_EQ(run.AskUntil("STS", [](const std::string& r) { return r == "STS = 0\r\n"; }, START_MS),
                  "STS = 0\r\n");
        ASSERT_TRUE(run.Tell("CMDSET TOVRAK"));
        run.DrainErrors();
    }

    cInstrumentRun run;
};

struct sExchange
{
    const char* line;
    const char* reply; // exact, terminator included; "": no reply at all; nullptr: a number
};

TEST_F(Instrument, BothCommandSetsAnswerOverTcp)
{
    const sExchange exchanges[] = {
        {"CMDSET?", " TOVRAK\r\n"},
        {"UNITS?", " BAR\r\n"},
        {"RANGEMAX?", nullptr},
        {"MASS?", nullptr},
        {"?", nullptr},
        {"UNITS PSI", ""},
        {"UNITS?", " PSI\r\n"},
        {"UNITS BAR", ""},
        {"CMDSET HVX7000", ""},
        {"CMDSET?", "HVX7000\r\n"},
        {"IDN", "WEQ71 - Ver 1.8 - 41000000\r\n"},
        {"*IDN?", "WEQ71 - Ver 1.8 - 41000000\r\n"},
        {"PUN", "PUN = 3\r\n"},
        {"UNITS?", "UNITS? ?\r\n"},
        {"ERR", "ERR = 1\r\n"},
        {"CMDSET TOVRAK", ""},
        {"CMDSET?", " TOVRAK\r\n"},
    };
    for (const sExchange& e : exchanges)
    {
        if (e.reply != nullptr && *e.reply == '\0')
        {
            // A command answers nothing: the query behind it shows it was taken.
            EXPECT_TRUE(run.Tell(e.line)) << e.line;
            continue;
        }
        const std::string reply = run.Ask(e.line);
        if (e.reply != nullptr)
            EXPECT_EQ(reply, e.reply) << e.line;
        else
            EXPECT_FALSE(std::isnan(ReplyNumber(reply))) << e.line << " got " << reply;
    }
    EXPECT_DOUBLE_EQ(ReplyNumber(run.Ask("RANGEMAX?")), 100.0);
}

TEST_F(Instrument, TheMassOnThePistonIsThePressureRead)
{
    ASSERT_TRUE(run.Control("mass 2.5"));
    const std::string mass = run.AskUntil("MASS?", [](const std::string& r) {
        return std::fabs(ReplyNumber(r) - 2.5) < 1e-6;
    }, 10000);
    EXPECT_NEAR(ReplyNumber(mass), 2.5, 1e-6) << mass;
    // Kn 10 bar/kg, less the corrections.
    const double high = ReplyNumber(run.AskUntil("?", [](const std::string& r) { return ReplyNumber(r) > 20.0; }, 10000));
    EXPECT_NEAR(high, 25.0, 0.5);

    ASSERT_TRUE(run.Control("mass 1"));
    const double low = ReplyNumber(run.AskUntil("?", [](const std::string& r) { return ReplyNumber(r) < 11.0; }, 10000));
    EXPECT_NEAR(low, 10.0, 0.2);

    // A pressure set on the simulator is the mass of the head's Kn.
    ASSERT_TRUE(run.Control("pressure 15"));
    const double set = ReplyNumber(run.AskUntil("?", [](const std::string& r) { return ReplyNumber(r) > 14.0; }, 10000));
    EXPECT_NEAR(set, 15.0, 0.3);
}

TEST_F(Instrument, AnErrorIsQueuedAndReadBack)
{
    ASSERT_TRUE(run.Tell("UNITS NOSUCHUNIT"));
    // Every reply carries the mark while an error waits.
    EXPECT_EQ(run.Ask("UNITS?"), "EBAR\r\n");
    const std::string error = run.Ask("ERROR?");
    EXPECT_NE(error.find("NOSUCHUNIT"), std::string::npos) << error;
    EXPECT_EQ(run.Ask("UNITS?"), " BAR\r\n");
}

TEST_F(Instrument, TheClockOfTheHvx7000SetRunsOnTheSecondTick)
{
    ASSERT_TRUE(run.Tell("CMDSET HVX7000"));
    ASSERT_EQ(run.Ask("TIM=10-20-30"), "10 20 30\r\n");
    const std::string later = run.AskUntil("TIM", [](const std::string& r) { return r == "TIM = 10 20 32\r\n"; }, 10000);
    EXPECT_EQ(later, "TIM = 10 20 32\r\n");
}

TEST_F(Instrument, ASignalEndsWithZeroAndLeavesTheStoreWhole)
{
    for (int signal : {SIGTERM})
    {
        run.instrument.Signal(signal);
        EXPECT_EQ(run.instrument.Wait(END_MS), 0);
    }
    EXPECT_EQ(StoreCheck(run.root.Path() + "/media/sdcard1/nvmem/poweron.db"), "ok");
}

TEST_F(Instrument, ASettingSurvivesARestart)
{
    ASSERT_TRUE(run.Tell("UNITS PSI"));
    ASSERT_EQ(run.Ask("UNITS?"), " PSI\r\n");
    run.client.Close();
    run.instrument.Signal(SIGINT);
    ASSERT_EQ(run.instrument.Wait(END_MS), 0);

    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate(START_MS));
    run.DrainErrors();
    EXPECT_EQ(run.Ask("UNITS?"), " PSI\r\n");
}

TEST_F(Instrument, HeadEditsAreWhatTheFileHoldsAfterARestartWithTheSameHeadChosen)
{
    ASSERT_TRUE(run.Tell("CALDISABLE OFF"));
    ASSERT_EQ(run.Ask("CALDISABLE?"), " NO\r\n");
    // A cut-off the file would keep as 0.00 is refused, another one is held as it keeps it.
    ASSERT_TRUE(run.Tell("UNCERTAINTY_CUTOFF 0.004"));
    EXPECT_NE(run.Ask("ERROR?").find("0.004"), std::string::npos);
    ASSERT_TRUE(run.Tell("UNCERTAINTY_CUTOFF 0.126"));
    EXPECT_EQ(run.Ask("UNCERTAINTY_CUTOFF?"), " +1.3000000E-01\r\n");
    ASSERT_TRUE(run.Tell("CMDSET HVX7000"));
    EXPECT_EQ(run.Ask("NPC=PC12   "), "PC12   \r\n");
    EXPECT_EQ(run.Ask("NBC=SIM2"), "SIM2\r\n");
    EXPECT_EQ(run.Ask("SPC=ABC"), "?\r\n");
    EXPECT_EQ(run.Ask("SPC"), "SPC = 10.00000\r\n");
    ASSERT_TRUE(run.Tell("CMDSET TOVRAK"));
    run.DrainErrors();
    run.client.Close();
    run.instrument.Signal(SIGINT);
    ASSERT_EQ(run.instrument.Wait(END_MS), 0);

    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate(START_MS));
    // The renamed head is the chosen one: no search for another.
    for (int i = 0; i < 32; ++i)
    {
        const std::string error = run.Ask("ERROR?");
        EXPECT_EQ(error.find("HDF"), std::string::npos) << error;
        if (error.rfind("E", 0) != 0)
            break;
    }
    EXPECT_EQ(run.Ask("UNCERTAINTY_CUTOFF?"), " +1.3000000E-01\r\n");
    ASSERT_TRUE(run.Tell("CMDSET HVX7000"));
    ASSERT_EQ(run.AskUntil("STS", [](const std::string& r) { return r == "STS = 0\r\n"; }, START_MS), "STS = 0\r\n");
    EXPECT_EQ(run.Ask("NBC"), "NBC = SIM2\r\n");
    EXPECT_EQ(run.Ask("NPC"), "NPC = PC12\r\n");
    EXPECT_EQ(run.Ask("SPC"), "SPC = 10.00000\r\n");
    ASSERT_TRUE(run.Tell("CMDSET TOVRAK"));
}

TEST_F(Instrument, TheSimulatedInstrumentGoingAwayAndComingBackIsFollowed)
{
    ASSERT_TRUE(run.Control("vanish balance"));
    ASSERT_TRUE(run.Control("vanish board"));
    // The program keeps serving its remote port and reports what it lost.
    const std::string lost = run.AskUntil("ERROR?", [](const std::string& r) {
        return Answered(r) && r.find("NO ERROR") == std::string::npos;
    }, 10000);
    EXPECT_EQ(lost.find("NO ERROR"), std::string::npos) << lost;
    EXPECT_TRUE(Answered(lost));
    EXPECT_TRUE(Answered(run.Ask("UNITS?")));
    run.DrainErrors();

    ASSERT_TRUE(run.Control("return balance"));
    ASSERT_TRUE(run.Control("return board"));
    ASSERT_TRUE(run.Control("mass 3"));
    const std::string mass = run.AskUntil("MASS?", [](const std::string& r) {
        return std::fabs(ReplyNumber(r) - 3.0) < 1e-6;
    }, 30000);
    EXPECT_NEAR(ReplyNumber(mass), 3.0, 1e-6) << mass;
}

// The reply to a query, "" when it answered nothing: the query sent behind it shows that it
// was taken.
std::string ReplyOrNone(cInstrumentRun& run, const std::string& line)
{
    if (!run.client.Send(line + "\r\nCMDSET?\r\n"))
        return "<not sent>";
    std::string text;
    size_t at = std::string::npos;
    for (int i = 0; i < 100 && at == std::string::npos; ++i)
    {
        text += run.client.Receive(100);
        at = text.find("TOVRAK\r\n");
    }
    // The reply behind it is " TOVRAK", or "ETOVRAK" while an error waits.
    return at == std::string::npos ? "<no answer>" : text.substr(0, at == 0 ? 0 : at - 1);
}

// The queued errors whose text holds the word; the queue is read empty.
int CountErrors(cInstrumentRun& run, const std::string& word)
{
    int count = 0;
    for (int i = 0; i < 64; ++i)
    {
        const std::string error = run.Ask("ERROR?");
        if (error.find("NO ERROR") != std::string::npos || error.empty())
            break;
        count += error.find(word) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST_F(Instrument, ABalanceThatStopsAnsweringLeavesNoReadingUntilItAnswersAgain)
{
    ASSERT_TRUE(run.Control("mass 2"));
    const auto two = [](const std::string& r) { return std::fabs(ReplyNumber(r) - 2.0) < 1e-6; };
    ASSERT_TRUE(two(run.AskUntil("MASS?", two, 10000)));
    const struct
    {
        const char* stop;
        const char* resume;
    } ways[] = {{"silent balance on", "silent balance off"}, {"vanish balance", "return balance"}};
    for (const auto& w : ways)
    {
        SCOPED_TRACE(w.stop);
        run.DrainErrors();
        ASSERT_TRUE(run.Control(w.stop));
        std::string mass = "?";
        const auto start = std::chrono::steady_clock::now();
        while (!mass.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
            mass = ReplyOrNone(run, "MASS?");
        ASSERT_EQ(mass, "") << "MASS? refused";
        EXPECT_EQ(ReplyOrNone(run, "?"), "") << "no pressure without a mass";
        EXPECT_EQ(run.Ask("VALID?"), "ENO\r\n");
        // However often it is asked, the silence itself is said once.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ReplyOrNone(run, "MASS?"), "");
        EXPECT_EQ(CountErrors(run, "NO READING"), 1);

        ASSERT_TRUE(run.Control(w.resume));
        const std::string back = run.AskUntil("MASS?", two, 30000);
        EXPECT_TRUE(two(back)) << back;
        EXPECT_FALSE(std::isnan(ReplyNumber(run.Ask("?"))));
    }
}

TEST(InstrumentMettler, TheMettlerModuleIsChosenByTheBoardAndWeighs)
{
    cInstrumentRun run;
    ASSERT_TRUE(run.StartSimulator({"--mettler"}));
    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate(START_MS));
    run.DrainErrors();
    ASSERT_TRUE(run.Control("mass 1.25"));
    const std::string mass = run.AskUntil("MASS?", [](const std::string& r) {
        return std::fabs(ReplyNumber(r) - 1.25) < 1e-6;
    }, 20000);
    EXPECT_NEAR(ReplyNumber(mass), 1.25, 1e-6) << mass;
}

// Start-ups that go wrong: the program still comes up ("/dev/boot_complete" appears), and goes
// down on a signal with 0.
bool BootCompletes(cInstrumentRun& run)
{
    for (int i = 0; i < 1200; ++i)
    {
        if (::access((run.root.Path() + "/dev/boot_complete").c_str(), F_OK) == 0)
            return true;
        if (!run.instrument.Running())
            return false;
        usleep(50000);
    }
    return false;
}

TEST(InstrumentStart, WithoutModulesItServesItsPortAndEndsOnASignal)
{
    cInstrumentRun run;
    ASSERT_TRUE(run.root.WriteFile("/dev/.made", ""));
    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(BootCompletes(run));
    EXPECT_TRUE(run.client.Connect(run.port));
    run.instrument.Signal(SIGTERM);
    EXPECT_EQ(run.instrument.Wait(END_MS), 0);
}

TEST(InstrumentStart, ASignalDuringTheStartUpEndsItWithZero)
{
    cInstrumentRun run;
    ASSERT_TRUE(run.StartSimulator());
    ASSERT_TRUE(run.StartInstrument());
    // The remote port listens before the sensor board is initialised and the timers start.
    for (int i = 0; i < 1200 && !run.client.Connect(run.port); ++i)
        usleep(10000);
    run.instrument.Signal(SIGTERM);
    EXPECT_EQ(run.instrument.Wait(START_MS), 0);
}

TEST(InstrumentStart, AClosedOrEmptyStandardInputIsNoKeyPress)
{
    for (bool closed : {false, true})
    {
        cInstrumentRun run;
        ASSERT_TRUE(run.StartSimulator());
        ASSERT_TRUE(run.StartInstrument(closed));
        ASSERT_TRUE(run.WaitForGate(START_MS)) << closed;
        EXPECT_TRUE(run.instrument.Running()) << closed;
        run.DrainErrors();
        EXPECT_EQ(run.Ask("UNITS?"), " BAR\r\n") << closed;
    }
}

TEST(InstrumentStart, WithoutTheSdCardItComesUpAndSaysSo)
{
    cInstrumentRun run;
    ASSERT_TRUE(run.root.WriteFile("/proc/mounts", "proc /proc proc rw 0 0\n"));
    ASSERT_TRUE(run.StartSimulator());
    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate(START_MS));
    std::string errors;
    for (int i = 0; i < 32 && errors.find("SD CARD") == std::string::npos; ++i)
        errors += run.Ask("ERROR?");
    EXPECT_NE(errors.find("SD CARD"), std::string::npos) << errors;
    run.instrument.Signal(SIGTERM);
    EXPECT_EQ(run.instrument.Wait(END_MS), 0);
}
} // namespace
