/*
 * Opens a pseudo-terminal master, remembers the slave's path and moves bytes through the master
 * without blocking indefinitely. A master of -1 marks it closed, whether by failure or by Close,
 * and Read and Write then do nothing.
 */
#include "tests/support/pty.h"

#include "instrument/utility/path-root.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

cPty::cPty()
{
    // Non-blocking, so that Read can drain until nothing is left and Write can bound its waiting
    // with poll.
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0)
        return;
    char* name = nullptr;
    // The slave cannot be opened until it has been granted and unlocked.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || (name = ::ptsname(master)) == nullptr)
    {
        Close();
        return;
    }
    slave = name;
}

cPty::~cPty()
{
    Close();
}

void cPty::Close()
{
    if (master >= 0)
        ::close(master);
    master = -1;
}

// Creates missing parent folders and replaces whatever file or link had the path before, since
// symlink fails on an existing name.
bool cPty::LinkAt(const std::string& instrumentPath) const
{
    const std::string path = cPathRoot::Resolve(instrumentPath);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || !cPathRoot::MakeDirectories(path.substr(0, slash)))
        return false;
    ::unlink(path.c_str());
    return ::symlink(slave.c_str(), path.c_str()) == 0;
}

std::string cPty::Read(int waitMs)
{
    std::string out;
    if (master < 0)
        return out;
    if (waitMs > 0)
    {
        struct pollfd p = {master, POLLIN, 0};
        ::poll(&p, 1, waitMs);
    }
    char buffer[4096];
    for (;;)
    {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, static_cast<size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break; // nothing more now, or the slave is closed
    }
    return out;
}

// Carries on after partial writes. When the line is full it waits up to a second for room each
// time, then gives up, possibly with part of the bytes sent.
bool cPty::Write(const std::string& bytes)
{
    size_t done = 0;
    while (master >= 0 && done < bytes.size())
    {
        const ssize_t n = ::write(master, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        else if (n < 0 && errno == EAGAIN)
        {
            struct pollfd p = {master, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0)
                return false;
        }
    }
    return master >= 0;
}

bool cPty::SlaveSettings(struct termios& t) const
{
    // The settings belong to the terminal, not to a descriptor, so a second opening sees what the
    // port has set.
    const int fd = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::tcgetattr(fd, &t) == 0;
    ::close(fd);
    return ok;
}
