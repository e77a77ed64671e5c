// The program-wide objects, built before main in this order and destroyed after it in the
// reverse order. Each one's cObjects pointer is set as soon as it exists, so the ones after it
// can reach it while they are built, and cleared before it goes.
#include "application/end-signals.h"
#include "instrument/main/program-objects.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace
{
// Before anything else. A standard descriptor the program was started without would be taken
// by the first file or port opened, and the console key would then read a module's bytes: each
// missing one is /dev/null from the start. The ending signals wait until main has its handler
// in place, so a signal during the start-up ends the program as one after it does.
struct cEarlyStart
{
    cEarlyStart()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : END_SIGNALS)
            sigaddset(&ending, signal);
        sigprocmask(SIG_BLOCK, &ending, nullptr);
        for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
            if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            {
                const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
                if (opened >= 0 && opened != fd)
                    ::close(opened);
            }
    }
} earlyStart;

sProgramObjects objects;
} // namespace

