/*
 * Wraps the POSIX file calls so that reads are bounded and replacements are complete before they
 * become visible. To replace a file, a caller writes the new content under another name with
 * WriteNew, which flushes it, and then swaps it in with Rename, which flushes the folder. Failures
 * with a reason take their text from errno right after the failing call.
 */
#include "instrument/utility/safe-file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Reads errno, so call it before anything else that may change it.
std::string Why(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

std::string Folder(const std::string& path)
{
    // "a.bin" gives ".", "/a.bin" gives "/", and "/x/a.bin" gives "/x".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

bool cSafeFile::ReadRegular(const std::string& path, size_t maxBytes, std::string& out, std::string& reason,
                            bool singleLink)
{
    out.clear();
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the type check below then
    // refuses it. O_NOFOLLOW makes a link fail with ELOOP.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
    {
        reason = errno == ELOOP ? path + " is a link" : Why("cannot open", path);
        return false;
    }
    struct stat info;
    // Asking the open descriptor, not the path, ensures that the checks concern the very file that
    // is read.
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok)
        reason = Why("cannot read", path);
    else if (!S_ISREG(info.st_mode))
        ok = false, reason = path + " is not a regular file";
    else if (singleLink && info.st_nlink > 1)
        ok = false, reason = path + " has more than one link";
    else if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        ok = false, reason = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    // The size is tested again while reading, since the file may grow after fstat. With maxBytes
    // 100 and 90 bytes held, a read of 20 is refused; exactly 100 is accepted.
    while (ok)
    {
        char buffer[65536];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ok = false, reason = Why("cannot read", path);
        else if (got == 0)
            break;
        else if (out.size() + static_cast<size_t>(got) > maxBytes)
            ok = false, reason = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        else
            out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    if (!ok)
        out.clear();
    return ok;
}

bool cSafeFile::WriteAll(int fd, const char* data, size_t size)
{
    // Continues after short writes and interruptions; a size of 0 succeeds without a write.
    while (size > 0)
    {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

int cSafeFile::CreateForAppend(const std::string& path, mode_t mode, std::string& reason)
{
    // The mode applies only when the file is created, less the umask; an existing file keeps its
    // mode and content. The caller closes the descriptor.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        reason = errno == ELOOP ? path + " is a link" : Why("cannot create", path);
    return fd;
}

bool cSafeFile::WriteNew(const std::string& path, const std::string& data, mode_t mode, std::string& reason)
{
    if (!Remove(path))
        return reason = Why("cannot replace", path), false;
    // O_EXCL makes this fail if the name has appeared again since the removal.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return reason = Why("cannot create", path), false;
    // The umask may have cut the mode at creation (0666 under 022 becomes 0644), so fchmod sets it
    // exactly.
    bool ok = WriteAll(fd, data.data(), data.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (!ok)
        reason = Why("cannot write", path);
    // The close always runs, and an error it reports also counts as a failed write.
    if (::close(fd) != 0 && ok)
        ok = false, reason = Why("cannot write", path);
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

bool cSafeFile::Rename(const std::string& from, const std::string& to, std::string& reason)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return reason = Why("cannot rename " + from + " to", to), false;
    // The rename has already happened here, so the flush does not alter the answer.
    SyncFolderOf(to);
    return true;
}

bool cSafeFile::SyncFolderOf(const std::string& path)
{
    const int dir = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool ok = ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}

bool cSafeFile::IsLink(const std::string& path)
{
    struct stat info;
    // lstat examines the name itself; stat would describe the link's target.
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool cSafeFile::IsRegular(const std::string& path, off_t* size)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Written only on success; the caller's variable is otherwise untouched.
    if (size != nullptr)
        *size = info.st_size;
    return true;
}

bool cSafeFile::Remove(const std::string& path)
{
    // On failure errno is still that of unlink, which WriteNew uses for its reason.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}
