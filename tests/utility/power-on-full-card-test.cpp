// The settings store on a card with no space left at start. Run as root, the card is a real full
// file system (a small tmpfs in a mount namespace of this test's own); elsewhere every write of
// the store answers "no space" through a test VFS.
#include "instrument/utility/error.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/support/error-texts.h"
#include "tests/support/fault-vfs.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <set>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char* const CARD = "/media/sdcard1";
const char* const FOLDER = "/media/sdcard1/nvmem";

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

class FullCard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cPowerOn::CloseDatabase();
        cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
        cError::Clear();
        card = cPathRoot::Resolve(CARD);
        folder = cPathRoot::Resolve(FOLDER);
        ASSERT_TRUE(cPathRoot::MakeDirectories(card));
        std::string why;
        mounted = MountSmallCard(&why);
        if (!mounted)
        {
            // Without mount rights the same card through the store's file writes.
            vfs = std::make_unique<cFaultVfs>();
            std::cerr << "no tmpfs (" << why << "): the full card is played by a test VFS\n";
        }
        ASSERT_TRUE(cPathRoot::MakeDirectories(folder));
    }
    void TearDown() override
    {
        cPowerOn::CloseDatabase();
        vfs.reset();
        if (mounted)
            ::umount2(card.c_str(), MNT_DETACH);
    }

    // A tmpfs of 1 MiB over the card's folder, in a mount namespace of this process only.
    bool MountSmallCard(std::string* why)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("hvx-card", card.c_str(), "tmpfs", 0, "size=1m") != 0)
        {
            *why = std::strerror(errno);
            return false;
        }
        return true;
    }

    // No byte left: a real file fills the file system, the test VFS fails every write.
    void FillCard()
    {
        if (!mounted)
        {
            for (const char* ending : {"poweron.db", "poweron.db-wal", "poweron.db-shm", "poweron.db-journal"})
                vfs->Add({cFaultVfs::eOperation::WRITE, ending, SQLITE_FULL, ENOSPC});
            return;
        }
        const int fd = ::open((card + "/filler").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        bool full = false;
        for (int i = 0; i < 1000 && !full; ++i) // 1 MiB: fewer blocks than this
            full = ::write(fd, block.data(), block.size()) < 0 && errno == ENOSPC;
        ::close(fd);
        ASSERT_TRUE(full);
    }
    void FreeCard()
    {
        if (mounted)
            ASSERT_EQ(::unlink((card + "/filler").c_str()), 0);
        else
            vfs->Clear();
    }

    // What 15 s of a running instrument asks of the store: reads and writes, each opening it.
    void UseTheStore(int times)
    {
        cPowerOn store;
        for (int i = 0; i < times; ++i)
        {
            EXPECT_FALSE(store.Store(ePowerOn::STABLE_DELAY, 10.0 + i));
            double delay = -1.0;
            EXPECT_FALSE(store.Restore(ePowerOn::STABLE_DELAY, &delay));
            EXPECT_EQ(delay, 2.0); // the default: nothing read from the card
        }
    }

    cTempRoot root;
    std::string card;
    std::string folder;
    bool mounted = false;
    std::unique_ptr<cFaultVfs> vfs;
};

// The store's errors as the client reads them, with a count per text.
std::vector<std::string> StoreErrors()
{
    std::vector<std::string> texts;
    for (const std::string& text : TakeErrorTexts())
        if (text.find(cError::GetErrorString(ERR_NVMEM_RESTORE)) == 0)
            texts.push_back(text);
    return texts;
}
} // namespace

TEST_F(FullCard, NoStoreYetLeavesNoFileBehindAndRaisesOneError)
{
    FillCard();
    UseTheStore(200);
    EXPECT_EQ(Names(folder), std::vector<std::string>{});
    const std::vector<std::string> errors = StoreErrors();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("not opened"), std::string::npos) << errors[0];

    // Space again: the next use builds the store, and it keeps what is set.
    FreeCard();
    cPowerOn store;
    EXPECT_TRUE(store.Store(ePowerOn::STABLE_DELAY, 33.0));
    double delay = 0;
    EXPECT_TRUE(store.Restore(ePowerOn::STABLE_DELAY, &delay));
    EXPECT_EQ(delay, 33.0);
    const std::vector<std::string> names = Names(folder);
    EXPECT_EQ(std::count(names.begin(), names.end(), "poweron.db"), 1) << ::testing::PrintToString(names);
}

TEST_F(FullCard, ADamagedStoreIsMovedAsideOnceAndKeepsItsBytes)
{
    const std::string damaged = "this is no settings store, but service wants it back\n";
    ASSERT_TRUE(root.WriteFile(std::string(FOLDER) + "/poweron.db", damaged));
    FillCard();
    UseTheStore(200);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"poweron.db.damaged-1"});
    EXPECT_EQ(root.ReadFile(std::string(FOLDER) + "/poweron.db.damaged-1"), damaged);
    // What happened, each told once: moved aside, and no store could be built.
    const std::vector<std::string> errors = StoreErrors();
    EXPECT_EQ(std::set<std::string>(errors.begin(), errors.end()).size(), errors.size())
        << ::testing::PrintToString(errors);
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("moved to"), std::string::npos) << errors[0];
}
