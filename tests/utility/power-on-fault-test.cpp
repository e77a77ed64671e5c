// The settings store on a medium that fails: every SQLite file operation of the store goes
// through a fault-injecting VFS.
#include "instrument/utility/error.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "tests/support/fault-vfs.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace
{
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Works on a store that already holds three known values, so a test can prove after a fault that
// nothing was lost. The database handle is reached through static calls and outlives a test, which
// is why both SetUp and TearDown close it.
class PowerOnFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cPowerOn::CloseDatabase();
        cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
        ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000123"));
        ASSERT_TRUE(store.Store(ePowerOn::TOTAL_TIME, 98765u));
        ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_LIN_SLP_1 + 3, 1.0625));
        // Tests count the errors raised, so whatever the preparation raised must not be in the
        // list.
        cError::Clear();
    }
    void TearDown() override
    {
        cPowerOn::CloseDatabase();
        vfs.Clear();
    }

    // The values set up above, read through the store; "" when one does not read.
    std::string Values()
    {
        std::string serial;
        unsigned total = 0;
        double slope = 0;
        // One failed read gives the empty string, which can never equal `expected`, so a default
        // returned with false is not mistaken for a kept value.
        if (!store.Restore(ePowerOn::SERIAL_NUMBER, &serial) || !store.Restore(ePowerOn::TOTAL_TIME, &total) ||
            !store.Restore(ePowerOn::LOAD_CELL_LIN_SLP_1 + 3, &slope))
            return "";
        // std::to_string prints a double with six decimals, so the stored 1.0625 appears as
        // 1.062500, the form used in `expected`.
        return serial + " " + std::to_string(total) + " " + std::to_string(slope);
    }
    std::string File() { return root.ReadFile("/media/sdcard1/nvmem/poweron.db"); }

    const std::string expected = "41000123 98765 1.062500";
    // Members are destroyed in reverse order: the store object goes first, then the VFS, and the
    // root folder last.
    cTempRoot root;
    cFaultVfs vfs;
    cPowerOn store;
};
} // namespace

// An open that fails for an outside reason must not be treated as damage: the file keeps its
// bytes, is not renamed, and opens normally once the fault is gone.
TEST_F(PowerOnFaults, OpenFailuresLeaveTheFileAndTheNextUseReadsIt)
{
    using F = cFaultVfs::sFault;
    using O = cFaultVfs::eOperation;
    struct
    {
        const char* what;
        F fault;
        const char* cause; // the error names it
    } const cases[] = {
        {"I/O error at open", F{O::OPEN, "poweron.db", SQLITE_CANTOPEN, EIO}, "Input/output error"},
        {"permission denied", F{O::OPEN, "poweron.db", SQLITE_CANTOPEN, EACCES}, "Permission denied"},
        {"read-only medium refusing even reading", F{O::OPEN, "poweron.db", SQLITE_CANTOPEN, EROFS},
         "Read-only file system"},
        {"no free descriptor", F{O::OPEN, "poweron.db", SQLITE_CANTOPEN, EMFILE}, "Too many open files"},
        {"I/O error on the first read", F{O::READ, "poweron.db", SQLITE_IOERR_READ, EIO}, "Input/output error"},
        {"I/O error during the check", F{O::READ, "poweron.db", SQLITE_IOERR_READ, EIO, 2}, "Input/output error"},
        {"I/O error reading the log", F{O::READ, "poweron.db-wal", SQLITE_IOERR_READ, EIO}, "Input/output error"},
        {"busy", F{O::LOCK, "poweron.db", SQLITE_BUSY}, "locked"},
        {"locked", F{O::LOCK, "poweron.db", SQLITE_LOCKED}, "locked"},
    };
    for (const auto& c : cases)
    {
        cPowerOn::CloseDatabase();
        // A log left by an unclean end makes the log's own reads part of the open.
        ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, c.what)) << c.what;
        // Both files are read while the store is open. Closing the last connection folds the log
        // into the main file and deletes it, so the log could not be captured later.
        const std::string file = File();
        const std::string log = root.ReadFile("/media/sdcard1/nvmem/poweron.db-wal");
        cError::Clear();
        cPowerOn::CloseDatabase();
        // Putting the older main file back together with its log imitates a program that ended
        // without closing. Both must come from the same moment, or the log would not fit the file.
        if (std::string(c.fault.fileEnding) == "poweron.db-wal")
        {
            ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db", file));
            ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db-wal", log));
        }
        // Taken after the files may have been rewritten, as this is the state the failing open has
        // to leave alone.
        const std::string before = File();
        vfs.Add(c.fault);

        // Restore overwrites the variable even when it answers false, so callers get the default
        // 41000000 and must look at the result to know it was not read.
        std::string serial = "untouched";
        EXPECT_FALSE(store.Restore(ePowerOn::SERIAL_NUMBER, &serial)) << c.what;
        EXPECT_EQ(serial, "41000000") << c.what; // the default, with false
        EXPECT_FALSE(store.Store(ePowerOn::TOTAL_TIME, 1u)) << c.what;
        EXPECT_FALSE(cPowerOn::IsOpen()) << c.what;
        // Two calls have failed by now, yet only one error is raised for the same cause.
        EXPECT_EQ(cError::size(), 1u) << c.what;
        EXPECT_FALSE(cError::HasErrorCode(ERR_NO_SD_CARD)) << c.what;
        // The message has to carry the system's own text, such as "Permission denied" for EACCES.
        // The two lock cases set no errno and are recognised by "locked".
        EXPECT_NE(cError::GetString().find(c.cause), std::string::npos) << c.what << ": " << cError::GetString();
        EXPECT_EQ(File(), before) << c.what;
        EXPECT_FALSE(Exists(cPowerOn::GetDbFilePath() + ".damaged-1")) << c.what;

        vfs.Clear();
        EXPECT_EQ(Values(), expected) << c.what;
        std::string tag;
        // The tag was written just before the files were captured, so in the log case this shows
        // that the log was replayed and not dropped.
        EXPECT_TRUE(store.Restore(ePowerOn::ASSET_TAG, &tag)) << c.what;
        EXPECT_EQ(tag, c.what);
    }
}

TEST_F(PowerOnFaults, EveryStoreIsOnTheMediumWhenItReturns)
{
    // One write for each value type, one to a device row, one long text and one copy between
    // configurations, so that no path can skip the sync.
    const std::function<bool(cPowerOn&)> writes[] = {
        [](cPowerOn& p) { return p.Store(ePowerOn::DISPLAY_TARE, true); },
        [](cPowerOn& p) { return p.Store(ePowerOn::TOTAL_TIME, 98766u); },
        [](cPowerOn& p) { return p.Store(ePowerOn::AUX_DISPLAY2, -7); },
        [](cPowerOn& p) { return p.Store(ePowerOn::LOAD_CELL_LIN_INT_1, 0.25); },
        [](cPowerOn& p) { return p.Store(ePowerOn::FILTER_LEN, 12u, Ui::DEVICE_BARO); },
        [](cPowerOn& p) { return p.Store(ePowerOn::ASSET_TAG, std::string(3000, 'a')); },
        [](cPowerOn&) { return cPowerOn::CopyConfig(CONFIGURATION_WORKING, CONFIGURATION_2); },
    };
    for (size_t i = 0; i < sizeof writes / sizeof writes[0]; ++i)
    {
        // Counting starts again for each write; otherwise the sync of an earlier one would satisfy
        // the check below.
        vfs.ResetCounts();
        ASSERT_TRUE(writes[i](store)) << i;
        EXPECT_GE(vfs.Syncs("poweron.db-wal"), 1u) << i;
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(vfs.Unsynced().empty()) << i << ": " << vfs.Unsynced().front();
    }
}

TEST_F(PowerOnFaults, AWriteThatDidNotReachTheMediumAnswersFalse)
{
    using O = cFaultVfs::eOperation;
    const cFaultVfs::sFault faults[] = {
        {O::SYNC, "poweron.db-wal", SQLITE_IOERR_FSYNC, EIO, 0, 1},
        {O::WRITE, "poweron.db-wal", SQLITE_IOERR_WRITE, EIO, 0, 1},
        {O::WRITE, "poweron.db-wal", SQLITE_FULL, ENOSPC, 0, 1},
    };
    for (const auto& fault : faults)
    {
        // The fault is added while the store is open, so it hits the commit and not the opening.
        vfs.Add(fault);
        EXPECT_FALSE(store.Store(ePowerOn::TOTAL_TIME, 1u)) << fault.result;
        // Proves that false came from the injected fault and not from some other refusal.
        EXPECT_EQ(vfs.Failures(), 1u);
        vfs.Clear();
        // Each round expects exactly one failure, so the counts have to start again.
        vfs.ResetCounts();
        // Read twice: here through the connection that saw the failure, and below after reopening,
        // which shows that no part of the write became visible in the files.
        EXPECT_EQ(Values(), expected) << fault.result;
        cPowerOn::CloseDatabase();
        EXPECT_EQ(Values(), expected) << fault.result;
        // The store goes on.
        ASSERT_TRUE(store.Store(ePowerOn::LOCALE, 2u));
    }
}

TEST_F(PowerOnFaults, ReadOnlyMediumReadsEverySettingAndRefusesEveryWrite)
{
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEN, 12u, Ui::DEVICE_BARO));
    // The backup is made while writing still works, so the refused restore further down has a
    // backup to work from.
    ASSERT_TRUE(cFileSystem::backupNonVolatile());
    // Closing moves the log into the main file, so `before` is complete.
    cPowerOn::CloseDatabase();
    const std::string before = File();
    vfs.SetReadOnlyMedium(true);
    cError::Clear();

    EXPECT_EQ(Values(), expected);
    unsigned length = 0;
    EXPECT_TRUE(store.Restore(ePowerOn::FILTER_LEN, &length, Ui::DEVICE_BARO));
    EXPECT_EQ(length, 12u);
    unsigned baud = 0;
    // A default read from an open store answers true, unlike the default handed out when the store
    // could not be opened.
    EXPECT_TRUE(store.Restore(ePowerOn::SERIAL_BAUD, &baud)); // never stored: its default
    EXPECT_EQ(baud, 3u);
    EXPECT_TRUE(cPowerOn::IsOpen());

    EXPECT_FALSE(store.Store(ePowerOn::TOTAL_TIME, 1u));
    EXPECT_FALSE(store.Store(ePowerOn::LOCALE, 1u));
    EXPECT_FALSE(cPowerOn::CopyConfig(CONFIGURATION_WORKING, CONFIGURATION_1));
    EXPECT_FALSE(cFileSystem::sanitizeNonVolatile());
    EXPECT_FALSE(cFileSystem::restoreNonVolatileBackup());
    EXPECT_TRUE(cError::HasErrorCode(ERR_NO_SD_CARD));
    EXPECT_NE(cError::GetString().find("read-only. Changes will not be saved"), std::string::npos)
        << cError::GetString();
    EXPECT_EQ(cError::size(), 1u); // not one per refused write
    EXPECT_EQ(Values(), expected);
    // The comparison follows the close, because closing is the moment when a log would be written
    // into the main file.
    cPowerOn::CloseDatabase();
    EXPECT_EQ(File(), before);
    EXPECT_FALSE(Exists(cPowerOn::GetDbFilePath() + ".damaged-1"));

    vfs.SetReadOnlyMedium(false);
    // The same store object must become writable again without any call to reset it.
    EXPECT_TRUE(store.Store(ePowerOn::TOTAL_TIME, 98767u));
}

TEST_F(PowerOnFaults, SanitizeThatCannotReadAKeptKeyChangesNothing)
{
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "kept as well"));
    // Every transaction of the store fails from now on; the store stays open.
    vfs.Add({cFaultVfs::eOperation::SHM_LOCK, "poweron.db", SQLITE_IOERR_SHMLOCK, EIO});
    EXPECT_FALSE(cPowerOn::Sanitize());
    EXPECT_FALSE(cFileSystem::sanitizeNonVolatile());
    // Without a counted failure, the refusals above would say nothing about the injected fault.
    EXPECT_GE(vfs.Failures(), 1u);
    vfs.Clear();
    EXPECT_EQ(Values(), expected);
    std::string tag;
    EXPECT_TRUE(store.Restore(ePowerOn::ASSET_TAG, &tag));
    EXPECT_EQ(tag, "kept as well");
}

TEST_F(PowerOnFaults, RestoreThatFailsHalfWayLeavesTheStoreAsItWas)
{
    ASSERT_TRUE(cFileSystem::backupNonVolatile());
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000999"));
    // 20000 bytes do not fit into one database page, so the restore has to write more than one and
    // can be interrupted between them.
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, std::string(20000, 'z'))); // several pages to copy
    vfs.Add({cFaultVfs::eOperation::WRITE, "poweron.db-wal", SQLITE_IOERR_WRITE, EIO, 3});
    EXPECT_FALSE(cFileSystem::restoreNonVolatileBackup());
    EXPECT_GE(vfs.Failures(), 1u);
    vfs.Clear();
    std::string serial;
    EXPECT_TRUE(store.Restore(ePowerOn::SERIAL_NUMBER, &serial));
    EXPECT_EQ(serial, "41000999");
    // Reopening discards what the connection held in memory, so the second read shows what the
    // files contain.
    cPowerOn::CloseDatabase();
    EXPECT_TRUE(store.Restore(ePowerOn::SERIAL_NUMBER, &serial));
    EXPECT_EQ(serial, "41000999");
    // Once the medium is sound again the same backup restores.
    ASSERT_TRUE(cFileSystem::restoreNonVolatileBackup());
    EXPECT_EQ(Values(), expected);
}
