/*
 * Builds the terminal in stages, each failure closing what the earlier stages opened. The caller's
 * structure is filled only after the link exists, so a failed open leaves it untouched. Closing
 * resets the descriptors and the path, which makes a second close harmless.
 */
#include "simulator/sim-terminal.h"

#include "instrument/utility/path-root.h"

#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

bool OpenSimTerminal(const std::string& devicePath, sSimTerminal& terminal)
{
    int m = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m < 0)
        return false;
    char name[128];
    // The slave can be opened only once it has been granted and unlocked.
    if (::grantpt(m) != 0 || ::unlockpt(m) != 0 || ::ptsname_r(m, name, sizeof name) != 0)
    {
        ::close(m);
        return false;
    }
    int s = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (s < 0)
    {
        ::close(m);
        return false;
    }
    struct termios tio;
    // Raw mode stops echo and line-ending translation, so bytes pass as written.
    if (::tcgetattr(s, &tio) == 0)
    {
        ::cfmakeraw(&tio);
        ::tcsetattr(s, TCSANOW, &tio);
    }
    ::fcntl(m, F_SETFL, ::fcntl(m, F_GETFL) | O_NONBLOCK);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0)
    {
        ::close(s);
        ::close(m);
        return false;
    }
    const std::string path = cPathRoot::Resolve(devicePath);
    const size_t slash = path.rfind('/');
    // For "/a/b/dev" this creates "/a/b"; a path directly under "/" needs no folder.
    if (slash != std::string::npos && slash > 0)
        cPathRoot::MakeDirectories(path.substr(0, slash));
    ::unlink(path.c_str());
    // symlink fails on an existing name, hence the unlink before it.
    if (::symlink(name, path.c_str()) != 0)
    {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::close(s);
        ::close(m);
        return false;
    }
    terminal.master = m;
    terminal.slave = s;
    terminal.wakeRead = pipeFds[0];
    terminal.wakeWrite = pipeFds[1];
    terminal.linkPath = path;
    return true;
}

void CloseSimTerminal(sSimTerminal& terminal)
{
    if (!terminal.linkPath.empty())
        ::unlink(terminal.linkPath.c_str());
    for (int* fd : {&terminal.master, &terminal.slave, &terminal.wakeRead, &terminal.wakeWrite})
    {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    terminal.linkPath.clear();
}
