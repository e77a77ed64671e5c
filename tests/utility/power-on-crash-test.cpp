// A writer killed with SIGKILL at random moments must leave a sound store in which every key
// holds the value it had before the interrupted write or the one after it, and every write
// the writer saw succeed; one killed while it sanitizes must leave the identity and lifetime
// counters. The writer is this test program itself, started again with a filter that runs
// only the writer loop.
#include "instrument/utility/error.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
const char* const ROOT_VARIABLE = "HVX_CRASH_WRITER_ROOT";
const char* const PIPE_VARIABLE = "HVX_CRASH_WRITER_PIPE";

// Keys of every table and value type, written in this order, each write its own transaction.
struct sWritten
{
    ePowerOn key;
    Ui::eDevice device;
};
const sWritten WRITTEN[] = {
    {ePowerOn::TOTAL_TIME, Ui::DEVICE_HEAD},          {ePowerOn::ASSET_TAG, Ui::DEVICE_HEAD},
    {ePowerOn::FILTER_LEN, Ui::DEVICE_BARO},          {ePowerOn::OPT_ZUNO, Ui::DEVICE_HEAD},
    {ePowerOn::LOAD_CELL_LIN_SLP_1, Ui::DEVICE_HEAD}, {ePowerOn::CURRENT_HEAD, Ui::DEVICE_HEAD},
};
constexpr size_t WRITTEN_COUNT = sizeof WRITTEN / sizeof WRITTEN[0];

// The text written for round n: long enough for the texts to cross page boundaries.
std::string ValueText(unsigned round, ePowerOn key)
{
    std::string text = std::to_string(round);
    if (key == ePowerOn::ASSET_TAG || key == ePowerOn::CURRENT_HEAD)
        text += ":" + std::string(1500, static_cast<char>('a' + round % 26));
    return text;
}

// The round a stored text belongs to; false for a text no round wrote (a torn value).
bool ParseRound(const sWritten& w, unsigned* round)
{
    std::string text;
    if (!cPowerOn::RestoreStoredText(w.key, &text, w.device))
        return false;
    const std::string number = text.substr(0, text.find(':'));
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *round = static_cast<unsigned>(std::stoul(number));
    return text == ValueText(*round, w.key);
}

// Where the sequence of writes stands: keys before next hold round, the others round - 1.
// False when the stored rounds are no such sequence.
bool Position(unsigned* round, size_t* next)
{
    unsigned rounds[WRITTEN_COUNT];
    for (size_t i = 0; i < WRITTEN_COUNT; ++i)
        if (!ParseRound(WRITTEN[i], &rounds[i]))
            return false;
    *round = rounds[0];
    *next = 1;
    while (*next < WRITTEN_COUNT && rounds[*next] == *round)
        ++*next;
    for (size_t i = *next; i < WRITTEN_COUNT; ++i)
        if (rounds[i] + 1 != *round)
            return false;
    return true;
}

std::string SelfPath()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

struct sChild
{
    pid_t pid = -1;
    int progress = -1; // read end: one 4-byte count per completed write
};

sChild StartWriter(const std::string& self, const std::string& root,
                   const std::string& test = "PowerOnCrashWriter.WritesUntilKilled")
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    // Everything the child needs is built before fork: between fork and exec only
    // async-signal-safe calls.
    const std::string filter = "--gtest_filter=" + test;
    const std::string rootVariable = std::string(ROOT_VARIABLE) + "=" + root;
    const std::string pipeVariable = std::string(PIPE_VARIABLE) + "=" + std::to_string(fds[1]);
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> envp = {const_cast<char*>(rootVariable.c_str()), const_cast<char*>(pipeVariable.c_str()),
                               nullptr};
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::fcntl(fds[1], F_SETFD, 0); // the write end survives exec
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Reads the counts the writer sent so far (blocking for the first one).
bool ReadProgress(int fd, uint32_t* last, bool wait)
{
    bool any = false;
    for (;;)
    {
        pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, wait && !any ? 5000 : 0) <= 0)
            return any;
        uint32_t count;
        const ssize_t n = ::read(fd, &count, sizeof count);
        if (n != sizeof count)
            return any;
        *last = count;
        any = true;
    }
}

std::string IntegrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return answer;
}
} // namespace

// The writer: runs only when started by the test below.
TEST(PowerOnCrashWriter, WritesUntilKilled)
{
    const char* root = std::getenv(ROOT_VARIABLE);
    const char* pipe = std::getenv(PIPE_VARIABLE);
    if (root == nullptr || pipe == nullptr)
        GTEST_SKIP() << "started only by the crash test";
    cPathRoot::Set(root);
    const int fd = std::atoi(pipe);
    cPowerOn store;
    unsigned round = 0;
    size_t next = 0;
    ASSERT_TRUE(Position(&round, &next));
    uint32_t completed = 0;
    for (;;)
    {
        if (next == WRITTEN_COUNT)
        {
            ++round;
            next = 0;
        }
        const sWritten& w = WRITTEN[next++];
        if (!store.Store(w.key, ValueText(round, w.key), w.device))
            ::_exit(3);
        ++completed;
        if (::write(fd, &completed, sizeof completed) != sizeof completed)
            ::_exit(4);
    }
}

TEST(PowerOnCrash, EveryKeyHoldsItsOldOrNewValueAfterSigkill)
{
    cTempRoot root;
    const std::string self = SelfPath();
    ASSERT_FALSE(self.empty());
    cPowerOn store;
    for (const sWritten& w : WRITTEN)
        ASSERT_TRUE(store.Store(w.key, ValueText(1, w.key), w.device));
    cPowerOn::CloseDatabase();

    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Writes in the store after the previous kill (round 1 complete to begin with).
    uint64_t writesSeen = WRITTEN_COUNT;
    for (int kill = 0; kill < 50; ++kill)
    {
        sChild child = StartWriter(self, root.Path());
        ASSERT_GT(child.pid, 0);
        uint32_t acknowledged = 0;
        ASSERT_TRUE(ReadProgress(child.progress, &acknowledged, true)) << "writer did not start";
        ::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
        ReadProgress(child.progress, &acknowledged, false);
        ::close(child.progress);

        ASSERT_EQ(IntegrityCheck(cPowerOn::GetDbFilePath()), "ok") << "after kill " << kill;

        // Each key holds its old or its new value: the writes form one unbroken sequence.
        unsigned round = 0;
        size_t next = 0;
        ASSERT_TRUE(Position(&round, &next)) << "torn or out-of-order values after kill " << kill;
        cPowerOn::CloseDatabase();

        // Every write the writer saw succeed is there (durable when Store returned); at most
        // the one it was in the middle of is there besides.
        const uint64_t inStore = static_cast<uint64_t>(round - 1) * WRITTEN_COUNT + next;
        EXPECT_GE(inStore, writesSeen + acknowledged) << "after kill " << kill;
        EXPECT_LE(inStore, writesSeen + acknowledged + 1) << "after kill " << kill;
        writesSeen = inStore;
    }
}

namespace
{
// What the sanitizing writer must never lose.
const std::pair<ePowerOn, const char*> IDENTITY[] = {
    {ePowerOn::MODEL, "HVX7300-X"},       {ePowerOn::SERIAL_NUMBER, "41000123"},
    {ePowerOn::DOM_YEAR, "2026"},         {ePowerOn::TOTAL_TIME, "987654"},
    {ePowerOn::TOTAL_MOTOR_TIME, "4321"}, {ePowerOn::LOAD_CELL_OVERRANGE, "17"},
    {ePowerOn::DEVIATION, "A-12"},
};
} // namespace

// The sanitizing writer: settings written and wiped again, until it is killed.
TEST(PowerOnCrashWriter, SanitizesUntilKilled)
{
    const char* root = std::getenv(ROOT_VARIABLE);
    const char* pipe = std::getenv(PIPE_VARIABLE);
    if (root == nullptr || pipe == nullptr)
        GTEST_SKIP() << "started only by the crash test";
    cPathRoot::Set(root);
    const int fd = std::atoi(pipe);
    cPowerOn store;
    for (uint32_t round = 1;; ++round)
    {
        if (!store.Store(ePowerOn::ASSET_TAG, std::string(3000, 'a')) ||
            !store.Store(ePowerOn::LOAD_CELL_LIN_SLP_1, 1.5) || !cPowerOn::CopyConfig(CONFIGURATION_WORKING, CONFIGURATION_3) ||
            !cPowerOn::Sanitize())
            ::_exit(3);
        if (::write(fd, &round, sizeof round) != sizeof round)
            ::_exit(4);
    }
}

TEST(PowerOnCrash, IdentityAndCountersSurviveSigkillDuringSanitize)
{
    cTempRoot root;
    const std::string self = SelfPath();
    ASSERT_FALSE(self.empty());
    cPowerOn store;
    for (const auto& [key, text] : IDENTITY)
        ASSERT_TRUE(store.Store(key, std::string(text)));
    cPowerOn::CloseDatabase();

    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int kill = 0; kill < 100; ++kill)
    {
        sChild child = StartWriter(self, root.Path(), "PowerOnCrashWriter.SanitizesUntilKilled");
        ASSERT_GT(child.pid, 0);
        uint32_t rounds = 0;
        ASSERT_TRUE(ReadProgress(child.progress, &rounds, true)) << "writer did not start";
        ::usleep(std::uniform_int_distribution<unsigned>(0, 30000)(random));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
        ::close(child.progress);

        ASSERT_EQ(IntegrityCheck(cPowerOn::GetDbFilePath()), "ok") << "after kill " << kill;
        for (const auto& [key, text] : IDENTITY)
        {
            std::string stored;
            EXPECT_TRUE(cPowerOn::RestoreStoredText(key, &stored)) << cPowerOn::FindKey(key)->name << ", kill " << kill;
            EXPECT_EQ(stored, text) << cPowerOn::FindKey(key)->name << ", kill " << kill;
        }
        // Every table whole: the wipe was undone or done, never half.
        unsigned filterLevel = 0;
        EXPECT_TRUE(store.Restore(ePowerOn::FILTER_LEVEL, &filterLevel, Ui::DEVICE_AMB_TEMP)) << "kill " << kill;
        EXPECT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_3, CONFIGURATION_1)) << "kill " << kill;
        cPowerOn::CloseDatabase();
        if (HasFailure())
            break;
    }
}

TEST(PowerOnCrash, ASecondProgramIsRefusedWhileTheFirstHoldsTheStore)
{
    cTempRoot root;
    const std::string self = SelfPath();
    ASSERT_FALSE(self.empty());
    cPowerOn store;
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, std::string("41000123")));
    for (const sWritten& w : WRITTEN)
        ASSERT_TRUE(store.Store(w.key, ValueText(1, w.key), w.device));
    cPowerOn::CloseDatabase();

    sChild child = StartWriter(self, root.Path());
    ASSERT_GT(child.pid, 0);
    uint32_t acknowledged = 0;
    ASSERT_TRUE(ReadProgress(child.progress, &acknowledged, true)) << "writer did not start";
    cError::Clear();
    const bool stored = store.Store(ePowerOn::SERIAL_NUMBER, std::string("41000999"));
    const bool sanitized = cPowerOn::Sanitize();
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ::close(child.progress);
    EXPECT_FALSE(stored);
    EXPECT_FALSE(sanitized);
    EXPECT_NE(cError::GetString().find("in use by another program"), std::string::npos) << cError::GetString();
    // Once the writer is gone this program opens the store, with nothing of its own taken.
    std::string serial;
    EXPECT_TRUE(cPowerOn::RestoreStoredText(ePowerOn::SERIAL_NUMBER, &serial));
    EXPECT_EQ(serial, "41000123");
    unsigned round = 0;
    size_t next = 0;
    EXPECT_TRUE(Position(&round, &next));
    cPowerOn::CloseDatabase();
}
