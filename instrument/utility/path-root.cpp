/*
 * Maps absolute paths under a configurable root and offers helpers for file names and directories.
 * Resolve asks Root on each call, so a changed override affects later calls but not paths already
 * resolved.
 */
#include "instrument/utility/path-root.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>

namespace
{
struct sRootState
{
    std::mutex lock;
    std::string overridden;
};

sRootState& State()
{
    // Built on first use, so static constructors elsewhere can already call in.
    static sRootState state;
    return state;
}

std::string TrimTrailingSlashes(std::string text)
{
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text;
}
} // namespace

std::string cPathRoot::Root()
{
    sRootState& state = State();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (!state.overridden.empty())
            return state.overridden;
    }
    const char* env = std::getenv("HVX7300_ROOT");
    if (env == nullptr)
        return std::string();
    // A root of "/" trims to "", the same result as an unset variable.
    return TrimTrailingSlashes(env);
}

void cPathRoot::Set(const std::string& root)
{
    sRootState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.overridden = TrimTrailingSlashes(root);
}

std::string cPathRoot::Resolve(const std::string& absolutePath)
{
    if (absolutePath.empty() || absolutePath[0] != '/')
        return absolutePath;
    return Root() + absolutePath;
}

bool cPathRoot::IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // Unsigned, so UTF-8 bytes from 0x80 up are not negative and taken for control bytes.
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool cPathRoot::Join(const std::string& dir, const std::string& name, std::string& out)
{
    if (!IsPlainFileName(name))
        return false;
    if (dir.empty())
        out = name;
    else if (dir.back() == '/')
        out = dir + name;
    else
        out = dir + "/" + name;
    return true;
}

std::string cPathRoot::SettingsDirectory()
{
    return Resolve("/media/sdcard1/nvmem");
}

bool cPathRoot::MakeDirectories(const std::string& path)
{
    if (path.empty())
        return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos)
    {
        // Searching from pos + 1 skips a leading slash: "/a/b" creates "/a", then "/a/b" when find
        // returns npos.
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info;
    // EEXIST is also reported for a regular file, so the final check insists on a directory.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
