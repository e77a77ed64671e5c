/*
 * Creates a unique temporary folder, makes it the process's path root and removes it at the end.
 * WriteFile and ReadFile put the folder's path in front of an instrument path, so tests name files
 * as the instrument does. The root is shared through cPathRoot, so a second cTempRoot alive at the
 * same time would replace the first one's setting.
 */
#include "tests/support/temp-root.h"

#include "instrument/utility/path-root.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace
{
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}
} // namespace

cTempRoot::cTempRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp writes the unique name over the X characters, so
    // the pattern must be writable.
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/hvx7300-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path = pattern;
    cPathRoot::Set(path);
    // The SD card is mounted, as on a working instrument; a test of a missing card rewrites it.
    if (!WriteFile("/proc/mounts", "/dev/mmcblk0p1 /media/sdcard1 vfat rw,relatime 0 0\n"))
        throw std::runtime_error("cannot write the mount table");
}

cTempRoot::~cTempRoot()
{
    // The walk below visits contents before their folder, since remove needs an empty one, and
    // does not follow symbolic links, so what they point to stays.
    cPathRoot::Set("");
    ::nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

bool cTempRoot::WriteFile(const std::string& instrumentPath, const std::string& content) const
{
    // Joined without a separator, so instrumentPath starts with "/".
    const std::string full = path + instrumentPath;
    const size_t slash = full.rfind('/');
    if (slash != std::string::npos && !cPathRoot::MakeDirectories(full.substr(0, slash)))
        return false;
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

std::string cTempRoot::ReadFile(const std::string& instrumentPath) const
{
    std::ifstream in(path + instrumentPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int CountOpenDescriptors()
{
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr)
        return -1;
    // The "." and ".." entries are no descriptors and are skipped.
    while (struct dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.')
            ++count;
    ::closedir(dir);
    return count - 1; // the directory stream itself
}
