// The instrument program against the simulated instrument, both started as a user starts them,
// spoken to over TCP as a test system speaks to it.
#include "tests/e2e/instrument-process.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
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

TEST_F(Instrument, ScriptedClientsThatSendALineAndCloseAreEachServed)
{
    // Two scripted clients in a row, each sending one command and closing at once, the second
    // 0 to 5 ms after the first; then a third asks for both settings.
    run.client.Close();
    const int gapsUs[] = {0, 1000, 2000, 5000};
    for (int pair = 0; pair < 20; ++pair)
    {
        const std::string tag = "P" + std::to_string(pair);
        const std::string deviation = "D" + std::to_string(pair);
        for (const std::string& line : {"ASSET_TAG " + tag + "\r\n", "DEVIATION " + deviation + "\r\n"})
        {
            cTcpClient client;
            ASSERT_TRUE(client.Connect(run.port));
            ASSERT_TRUE(client.Send(line));
            client.Close();
            if (line[0] == 'A')
                usleep(gapsUs[pair % 4]);
        }
        cTcpClient asking;
        std::string replies;
        for (int i = 0; i < 100 && replies.find(deviation) == std::string::npos; ++i)
        {
            // The port is taken until both are through: a refused client asks again.
            if (!asking.Connect(run.port) || !asking.Send("ASSET_TAG?\r\nDEVIATION?\r\n"))
                continue;
            replies.clear();
            for (int part = 0; part < 4 && replies.find(deviation) == std::string::npos; ++part)
                replies += asking.Receive(500);
            asking.Close();
        }
        EXPECT_NE(replies.find(tag + "\r\n"), std::string::npos) << replies;
        EXPECT_NE(replies.find(deviation + "\r\n"), std::string::npos) << replies;
    }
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

TEST_F(Instrument, SettingsSurviveARestart)
{
    const sExchange settings[] = {
        {"UNITS PSI", " PSI\r\n"},
        {"LANGUAGE GERMAN", " GERMAN\r\n"},
    };
    for (const sExchange& setting : settings)
        ASSERT_TRUE(run.Tell(setting.line)) << setting.line;
    run.client.Close();
    run.instrument.Signal(SIGINT);
    ASSERT_EQ(run.instrument.Wait(END_MS), 0);
    // The log tells the start and the end of the run.
    const std::string log = run.root.ReadFile("/instrument.out");
    EXPECT_NE(log.find("**Version : 1.8.0(11)**"), std::string::npos) << log;
    EXPECT_NE(log.find("Exiting HVX7300 from signal (2)."), std::string::npos) << log;
    EXPECT_NE(log.find("Exiting **Version : 1.8.0(11)**"), std::string::npos) << log;

    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate(START_MS));
    run.DrainErrors();
    for (const sExchange& setting : settings)
    {
        const std::string query = std::string(setting.line).substr(0, std::string(setting.line).find(' ')) + "?";
        EXPECT_EQ(run.Ask(query), setting.reply) << query;
    }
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

// A serial client on a terminal of its own: a line out, the reply line back.
std::string AskOnTerminal(const std::string& path, const std::string& line, int waitMs)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return "cannot open " + path;
    struct termios t;
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::cfsetspeed(&t, B57600);
    ::tcsetattr(fd, TCSANOW, &t);
    std::string reply;
    if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()))
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (reply.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end)
        {
            struct pollfd p = {fd, POLLIN, 0};
            char buffer[256];
            if (::poll(&p, 1, 100) == 1)
            {
                const ssize_t got = ::read(fd, buffer, sizeof buffer);
                if (got > 0)
                    reply.append(buffer, static_cast<size_t>(got));
            }
        }
    }
    ::close(fd);
    return reply;
}

TEST(InstrumentSerial, ASerialClientOnTheRemotePortsTerminalIsAnswered)
{
    cInstrumentRun run;
    ASSERT_TRUE(run.StartSimulator({"--remote-rs232", "/remote-rs232"}));
    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate(START_MS));
    const std::string path = run.root.Path() + "/remote-rs232";
    EXPECT_EQ(AskOnTerminal(path, "*IDN?\r\n", 5000).substr(1), "TOVRAK,HVX7300,41000000,1.8.0\r\n");
    // The TCP port is served beside it.
    EXPECT_TRUE(Answered(run.Ask("UNITS?")));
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

// One byte a tick: another key is passed over, "q" then ends the program with 0.
TEST(InstrumentStart, QOnTheConsoleEndsItWithZero)
{
    cInstrumentRun run;
    ASSERT_TRUE(run.StartSimulator());
    ASSERT_TRUE(run.StartInstrumentWithConsole());
    ASSERT_TRUE(run.instrument.Write("xq"));
    EXPECT_EQ(run.instrument.Wait(START_MS), 0);
    EXPECT_NE(run.root.ReadFile("/instrument.out").find("Exiting **Version"), std::string::npos);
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
