#include "instrument/utility/console.h"

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>

bool kbhit(int fd)
{
    if (fd < 0)
        return false;
    struct pollfd pfd;
    pfd.fd = fd;
    pfd.events = POLLIN;
    pfd.revents = 0;
    int ready;
    do
        ready = ::poll(&pfd, 1, 0);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0 || (pfd.revents & POLLIN) == 0)
        return false;
    // Readable also means end of file; where the descriptor can tell, ask for a real byte.
    int waiting = 0;
    if (::ioctl(fd, FIONREAD, &waiting) == 0)
        return waiting > 0;
    return true;
}
