/*
 * Runs the device thread, which sleeps in poll on the terminal and a wake pipe, gives incoming
 * bytes to Take, then lets MoveDue fill `out` and Flush write it. The mutex is held except during
 * poll and where Take releases it. Other threads change state under the mutex and then call Wake,
 * so that the sleeping thread notices.
 */
#include "simulator/sim-terminal-owner.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

cSimTerminalOwner::~cSimTerminalOwner()
{
    Close();
}

bool cSimTerminalOwner::Open(const std::string& devicePath)
{
    // An earlier thread must be joined first: assigning over a joinable std::thread ends the
    // program.
    Close();
    sSimTerminal opened;
    if (!OpenSimTerminal(devicePath, opened))
        return false;
    std::lock_guard<std::mutex> lock(mutex);
    terminal = opened;
    stop = false;
    out.clear();
    Restart();
    // Run starts by locking the mutex, so it waits until Open has returned.
    thread = std::thread(&cSimTerminalOwner::Run, this);
    return true;
}

void cSimTerminalOwner::Close()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable())
            return;
        stop = true;
    }
    Wake();
    // Joined without the mutex, since Run needs it to see `stop`.
    thread.join();
    std::lock_guard<std::mutex> lock(mutex);
    // GetLinkPath still says where the device was.
    const std::string linkPath = terminal.linkPath;
    CloseSimTerminal(terminal);
    terminal.linkPath = linkPath;
}

void cSimTerminalOwner::Vanish()
{
    Close();
}

bool cSimTerminalOwner::IsOpen() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return terminal.master >= 0;
}

std::string cSimTerminalOwner::GetLinkPath() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return terminal.linkPath;
}

int cSimTerminalOwner::MillisecondsUntil(Clock::time_point due)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(due - Clock::now()).count();
    // 1500 microseconds give 2 ms. Rounding down would end the poll before the chunk is due and
    // make the loop spin.
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

void cSimTerminalOwner::Wake()
{
    int fd;
    {
        std::lock_guard<std::mutex> lock(mutex);
        fd = terminal.wakeWrite;
    }
    if (fd >= 0)
    {
        const char c = 1;
        (void)!::write(fd, &c, 1);
    }
}

void cSimTerminalOwner::Run()
{
    char buffer[4096];
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop)
    {
        const int timeoutMs = PollTimeoutMs();
        // POLLOUT is asked for only with bytes pending; an idle writable terminal would otherwise
        // end each poll at once.
        struct pollfd fds[2] = {{terminal.master, static_cast<short>(POLLIN | (out.empty() ? 0 : POLLOUT)), 0},
                                {terminal.wakeRead, POLLIN, 0}};
        lock.unlock();
        const int n = ::poll(fds, 2, timeoutMs);
        lock.lock();
        if (stop)
            break;
        if (n < 0 && errno != EINTR)
            break;
        // Emptying the pipe merges several wakes into one pass.
        if (fds[1].revents & POLLIN)
            while (::read(terminal.wakeRead, buffer, sizeof buffer) > 0)
            {
            }
        if (fds[0].revents & POLLIN)
        {
            const ssize_t got = ::read(terminal.master, buffer, sizeof buffer);
            if (got > 0)
                Take(buffer, static_cast<size_t>(got), lock);
        }
        MoveDue();
        Flush();
    }
}

void cSimTerminalOwner::Flush()
{
    while (!out.empty() && terminal.master >= 0)
    {
        const ssize_t put = ::write(terminal.master, out.data(), out.size());
        // A full terminal refuses more; the rest stays in `out` until POLLOUT reports room.
        if (put <= 0)
            return;
        out.erase(0, static_cast<size_t>(put));
        sentTotal += static_cast<size_t>(put);
    }
}
