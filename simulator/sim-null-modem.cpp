/*
 * Carries bytes between two pseudo-terminals, with one pending buffer per direction. The caller
 * runs Prepare, then poll, then Serve on the same two entries, since Serve acts on the revents
 * poll left there. What it reads from one master it tries to write to the other in the same call.
 */
#include "simulator/sim-null-modem.h"

#include <cerrno>
#include <unistd.h>

namespace
{
// Descriptors return to -1 and the path to empty, so closing again releases nothing twice.
void CloseTerminal(sSimTerminal& terminal)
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
} // namespace

cSimNullModem::~cSimNullModem()
{
    Close();
}

bool cSimNullModem::Open(const std::string& clientPath)
{
    Close();
    if (!OpenSimTerminal(INSTRUMENT_DEVICE, ends[0]) || !OpenSimTerminal(clientPath, ends[1]))
    {
        Close();
        return false;
    }
    return true;
}

void cSimNullModem::Close()
{
    for (int i = 0; i < 2; ++i)
    {
        CloseTerminal(ends[i]);
        pending[i].clear();
    }
}

void cSimNullModem::Prepare(struct pollfd* fds) const
{
    for (int i = 0; i < 2; ++i)
    {
        // Read an end only while what it sent before has been taken by the other; wait for an
        // end to take bytes only while some are waiting for it.
        const short events = static_cast<short>((pending[i].empty() ? POLLIN : 0) | (pending[1 - i].empty() ? 0 : POLLOUT));
        // poll skips an fd of -1; with events 0 it would still report a hang-up and could wake the
        // loop over and over.
        fds[i] = {IsOpen() && events != 0 ? ends[i].master : -1, events, 0};
    }
}

void cSimNullModem::Serve(const struct pollfd* fds)
{
    if (!IsOpen())
        return;
    for (int i = 0; i < 2; ++i)
        if ((fds[i].revents & POLLIN) != 0 && pending[i].empty())
        {
            char buffer[BUFFER_SIZE];
            const ssize_t got = ::read(ends[i].master, buffer, sizeof buffer);
            if (got > 0)
                pending[i].assign(buffer, static_cast<size_t>(got));
        }
    for (int i = 0; i < 2; ++i)
        if (!pending[i].empty())
        {
            const ssize_t put = ::write(ends[1 - i].master, pending[i].data(), pending[i].size());
            // A partial write leaves the rest for the next round.
            if (put > 0)
                pending[i].erase(0, static_cast<size_t>(put));
        }
}
