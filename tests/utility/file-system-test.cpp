/*
 * Exercises cFileSystem on a temporary root folder, into which paths such as /media/sdcard1 are
 * resolved, so the tests work without real media. They cover the checksum line at the end of a
 * text, copying, filtering of names, the search of the mount table and the eject. The eject goes
 * through an unmounter that a scope can replace by a recording one. The last test moves the path
 * root itself and has to put it back.
 */
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/unmount.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace
{
// The checksum line is 32 hexadecimal digits and a line feed. The digest covers the text before
// it, including that text's own line feed.
const std::string ABC = "abc\n0bee89b07a248e27c83fc3d5951213c1\n";
const std::string HEAD_FILE = "[HEAD]\nSERIAL=1234\nKP=1.0000000000000000e+00\n";
} // namespace

TEST(FileSystemMd5, ChecksumLineIsTheDigestOfTheTextBefore)
{
    EXPECT_EQ(cFileSystem::getMD5ChecksumString("abc\n"), ABC);
    // The digest of no bytes at all, which checks the algorithm apart from the handling of lines.
    EXPECT_EQ(cFileSystem::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(FileSystemMd5, ValidityTableAcceptsTheLineAndRefusesAnyChange)
{
    const std::string good = cFileSystem::getMD5ChecksumString(HEAD_FILE);
    std::string upper = good;
    // The last 33 characters are the 32 digits and the line feed, which toupper leaves as it is.
    std::transform(upper.end() - 33, upper.end(), upper.end() - 33, ::toupper);
    std::string changedByte = good;
    // Index 8 is the first E of SERIAL. Flipping its lowest bit makes it a D and keeps the length.
    changedByte[8] ^= 1;
    std::string changedDigit = good;
    // The last digit stands just before the line feed. It becomes 1 if it was 0 and 0 otherwise,
    // so it changes whatever the digest is.
    changedDigit[good.size() - 2] = changedDigit[good.size() - 2] == '0' ? '1' : '0';
    std::string crlf = good;
    crlf.insert(crlf.size() - 1, "\r");

    // One stray character after the last line feed is tolerated and two are not. The case of 33
    // characters is a bare checksum line with no text before it, which is refused.
    struct
    {
        const char* what;
        std::string text;
        bool valid;
    } const cases[] = {
        {"as written", good, true},
        {"digits upper-cased", upper, true},
        {"line ended by CR LF", crlf, true},
        {"one character after the last LF", good + "x", true},
        {"abc", ABC, true},
        {"one byte of the text changed", changedByte, false},
        {"one digit changed", changedDigit, false},
        {"two characters after the last LF", good + "xy", false},
        {"no checksum line", HEAD_FILE + HEAD_FILE, false},
        {"33 characters", std::string(ABC.end() - 33, ABC.end()), false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cFileSystem::isMD5ChecksumValid(c.text), c.valid) << c.what;
}

TEST(FileSystemMd5, AppendWritesTheLineOrFails)
{
    cTempRoot root;
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/head1.hdf", HEAD_FILE));
    EXPECT_EQ(cFileSystem::appendMD5Checksum("/media/sdcard1/head1.hdf"), 1);
    const std::string written = root.ReadFile("/media/sdcard1/head1.hdf");
    EXPECT_EQ(written, cFileSystem::getMD5ChecksumString(HEAD_FILE));
    EXPECT_TRUE(cFileSystem::isMD5ChecksumValid(written));

    EXPECT_EQ(cFileSystem::appendMD5Checksum("/media/sdcard1/missing.hdf"), 0);
    EXPECT_EQ(cFileSystem::appendMD5Checksum("/media/sdcard1"), 0); // a folder
    // A failed append must not create the file and leave a checksum line in it.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/missing.hdf"), "");
}

TEST(FileSystemCopy, CopiesEveryByteAndFailsWithoutTouchingTheTarget)
{
    cTempRoot root;
    std::string binary;
    // The factor 7 is odd, so the low byte runs through all 256 values, zero included. The size of
    // 70000 is no multiple of 4096 and leaves a partial block at the end.
    for (int i = 0; i < 70000; ++i)
        binary += static_cast<char>(i * 7);
    ASSERT_TRUE(root.WriteFile("/media/sda1/app.bin", binary));
    ASSERT_TRUE(root.WriteFile("/media/sda1/empty", ""));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/old", "old contents"));

    EXPECT_TRUE(cFileSystem::copy("/media/sda1/app.bin", "/media/sdcard1/app.bin", false));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/app.bin"), binary);
    EXPECT_TRUE(cFileSystem::copy("/media/sda1/empty", "/media/sdcard1/old", false));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/old"), "");

    // The copy of the empty file has just emptied this target, so it is refilled. The failures
    // below must leave it whole, which means that the source has to prove readable before the
    // target is truncated.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/old", "old contents"));
    EXPECT_FALSE(cFileSystem::copy("/media/sda1/missing", "/media/sdcard1/old", false));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/old"), "old contents");
    // A folder opens but cannot be read (the file list offers folders too).
    EXPECT_FALSE(cFileSystem::copy("/media/sda1", "/media/sdcard1/old", false));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/old"), "old contents");
    // 131072 bytes fill whole blocks of any usual size, so the end shows as a read of zero bytes
    // after a full one, which must not count as a failure.
    std::string exactBlocks(1 << 17, 'b');
    ASSERT_TRUE(root.WriteFile("/media/sda1/blocks", exactBlocks));
    EXPECT_TRUE(cFileSystem::copy("/media/sda1/blocks", "/media/sdcard1/blocks", false));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/blocks"), exactBlocks);
    EXPECT_FALSE(cFileSystem::copy("/media/sda1/app.bin", "/media/nowhere/app.bin", true));
    // Source and target are one file under two spellings, so comparing the paths as text would
    // miss it. Opening the target for writing would empty the source.
    EXPECT_FALSE(cFileSystem::copy("/media/sda1/app.bin", "/media/sda1/../sda1/app.bin", false));
    EXPECT_EQ(root.ReadFile("/media/sda1/app.bin"), binary);

    EXPECT_EQ(cFileSystem::getFileContents("/media/sda1/app.bin"), binary);
    EXPECT_EQ(cFileSystem::getFileContents("/media/sda1/missing"), "");
}

TEST(FileSystemNames, KeepsNamesWithThePartAndTheEnding)
{
    cTempRoot root;
    for (const char* name : {"head1.hdf", "head2.HDF", "xhead.hdf.bak", "myhead.hdf", "notes.txt", "hdf"})
        ASSERT_TRUE(root.WriteFile(std::string("/media/sdcard1/") + name, "x"));
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve("/media/sdcard1/heads.hdf")));

    // The order in which a folder lists its entries is unspecified, so both sides are compared
    // sorted.
    auto sorted = [](std::deque<std::string> names) {
        std::sort(names.begin(), names.end());
        return std::vector<std::string>(names.begin(), names.end());
    };
    // The part may stand anywhere in the name, the ending is compared with its case, and folders
    // are listed like files. "long.extension" has 14 characters, one more than the longest file
    // name, so the comparison must not start before the beginning of a name.
    struct
    {
        const char* part;
        const char* extension;
        std::vector<std::string> names;
    } const cases[] = {
        {"head", ".hdf", {"head1.hdf", "heads.hdf", "myhead.hdf"}},
        {"", ".txt", {"notes.txt"}},
        {"head", "", {"head1.hdf", "head2.HDF", "heads.hdf", "myhead.hdf", "xhead.hdf.bak"}},
        {"", "", {".", "..", "hdf", "head1.hdf", "head2.HDF", "heads.hdf", "myhead.hdf", "notes.txt", "xhead.hdf.bak"}},
        {"", "long.extension", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sorted(cFileSystem::getFileNames("/media/sdcard1", c.part, c.extension)), c.names)
            << c.part << " " << c.extension;
    EXPECT_TRUE(cFileSystem::getFileNames("/media/missing", "", "").empty());
}

TEST(FileSystemMedia, UsbDriveIsMountedWhenTheMountTableNamesItsPath)
{
    cTempRoot root;
    EXPECT_EQ(cFileSystem::getSdPath(), "/media/sdcard1");
    EXPECT_EQ(cFileSystem::getUsbPath(), "/media/sda1");
    EXPECT_FALSE(cFileSystem::usbDriveMounted()); // no mount table at all

    // The whole second field has to equal the path, so /media/sda10 and /media/sda1/x do not
    // match, nor does the path as the first field. Octal 141 is the letter a and 061 the digit 1,
    // which turns the escaped entry into /media/sda1. The last line may lack its line feed.
    struct
    {
        const char* table;
        bool mounted;
    } const cases[] = {
        {"/dev/mmcblk0p1 /media/sdcard1 vfat rw 0 0\n", false},
        {"/dev/mmcblk0p1 /media/sdcard1 vfat rw 0 0\n/dev/sda1 /media/sda1 vfat rw,relatime 0 0\n", true},
        {"/dev/sda1 /media/sda1 vfat rw 0 0", true},
        {"/dev/sda1 /media/sda10 vfat rw 0 0\n", false},
        {"/dev/sda1 /media/sda1/x vfat rw 0 0\n", false},
        {"/dev/sda1 /media/sd\\141\\061 vfat rw 0 0\n", true}, // octal escapes decoded
        {"/media/sda1\n", false},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(root.WriteFile("/proc/mounts", c.table));
        EXPECT_EQ(cFileSystem::usbDriveMounted(), c.mounted) << c.table;
    }
}

TEST(FileSystemMedia, EjectDetachesThroughTheUnmounter)
{
    cTempRoot root;
    cRecordingUnmounter unmounter;
    cScopedUnmounter scoped(unmounter);
    EXPECT_TRUE(cFileSystem::eject(cFileSystem::getUsbPath()));
    ASSERT_EQ(unmounter.calls.size(), 1u);
    // The unmounter receives the path with the root already put in front.
    EXPECT_EQ(unmounter.calls[0], root.Path() + "/media/sda1");
    // Detach answers with an errno value, and eject has to turn this one into false.
    unmounter.result = EBUSY;
    EXPECT_FALSE(cFileSystem::eject(cFileSystem::getUsbPath()));
}

TEST(FileSystemMedia, RealUnmountOfAPlainFolderFails)
{
    cTempRoot root;
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve("/media/sda1")));
    EXPECT_FALSE(cFileSystem::eject("/media/sda1")); // nothing is mounted there
}

TEST(FileSystemMedia, ADesktopRootNeitherUnmountsNorFlushesTheMachine)
{
    cTempRoot root;
    // A missing path: the system itself would answer ENOENT; the desktop form never asks it.
    cLinuxUnmounter real;
    EXPECT_EQ(real.Detach(root.Path() + "/media/missing"), EPERM);
    EXPECT_FALSE(cFileSystem::eject("/media/missing"));
    // On the instrument the system is asked (and finds nothing there).
    cPathRoot::Set("");
    // An empty root means the instrument only while this environment variable is unset, so the
    // check is left out otherwise.
    if (std::getenv("HVX7300_ROOT") == nullptr)
    {
        EXPECT_EQ(real.Detach(root.Path() + "/media/missing"), ENOENT);
    }
    cPathRoot::Set(root.Path());

    // The flush reaches the root's own file system, so it fails when the root is gone.
    EXPECT_TRUE(cFileSystem::synchronize());
    cPathRoot::Set(root.Path() + "/gone");
    EXPECT_FALSE(cFileSystem::synchronize());
    // The root is global to the process, so it must not stay on the missing folder.
    cPathRoot::Set(root.Path());
}
