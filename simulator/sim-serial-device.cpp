#include "simulator/sim-serial-device.h"

#include "simulator/sim-terminal.h"

#include "instrument/utility/path-root.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{
unsigned BitsPerSecond(speed_t s)
{
    switch (s)
    {
    case B300:
        return 300;
    case B600:
        return 600;
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

// Bytes kept of what the instrument wrote.
constexpr size_t RECEIVED_LIMIT = 16u << 20;
} // namespace

cSimSerialDevice::cSimSerialDevice() = default;

cSimSerialDevice::~cSimSerialDevice()
{
    Close();
}

bool cSimSerialDevice::Open(const std::string& devicePath)
{
    Close();
    sSimTerminal terminal;
    if (!OpenSimTerminal(devicePath, terminal))
        return false;
    std::lock_guard<std::mutex> lock(mutex);
    master = terminal.master;
    slave = terminal.slave;
    wakeRead = terminal.wakeRead;
    wakeWrite = terminal.wakeWrite;
    linkPath = terminal.linkPath;
    stop = false;
    later.clear();
    out.clear();
    thread = std::thread(&cSimSerialDevice::Run, this);
    return true;
}

void cSimSerialDevice::Close()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable())
            return;
        stop = true;
    }
    Wake();
    thread.join();
    std::lock_guard<std::mutex> lock(mutex);
    CloseFds();
    if (!linkPath.empty())
        ::unlink(linkPath.c_str());
}

void cSimSerialDevice::Vanish()
{
    Close();
}

void cSimSerialDevice::CloseFds()
{
    for (int* fd : {&master, &slave, &wakeRead, &wakeWrite})
    {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool cSimSerialDevice::IsOpen() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return master >= 0;
}

std::string cSimSerialDevice::GetLinkPath() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return linkPath;
}

void cSimSerialDevice::Attach(const std::shared_ptr<cSimSerialPeer>& p)
{
    std::lock_guard<std::mutex> lock(mutex);
    peer = p;
}

sSimLine cSimSerialDevice::ReadLine() const
{
    sSimLine line;
    struct termios t;
    if (master >= 0 && ::tcgetattr(master, &t) == 0)
    {
        line.baud = BitsPerSecond(::cfgetospeed(&t));
        line.oddParity = (t.c_cflag & PARODD) != 0;
    }
    return line;
}

sSimLine cSimSerialDevice::GetLine() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return ReadLine();
}

std::string cSimSerialDevice::GetReceivedBytes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

void cSimSerialDevice::ClearReceivedBytes()
{
    std::lock_guard<std::mutex> lock(mutex);
    received.clear();
}

bool cSimSerialDevice::WaitForBytes(size_t count, int64_t timeoutUs) const
{
    std::unique_lock<std::mutex> lock(mutex);
    return bytesChanged.wait_for(lock, std::chrono::microseconds(timeoutUs), [&] { return receivedTotal >= count; });
}

size_t cSimSerialDevice::CountReceivedTotal() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return receivedTotal;
}

size_t cSimSerialDevice::CountSentTotal() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return sentTotal;
}

void cSimSerialDevice::Send(const std::vector<sSimChunk>& chunks)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        Queue(chunks);
    }
    Wake();
}

size_t cSimSerialDevice::CountQueued() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return later.size();
}

void cSimSerialDevice::Wake()
{
    int fd;
    {
        std::lock_guard<std::mutex> lock(mutex);
        fd = wakeWrite;
    }
    if (fd >= 0)
    {
        const char c = 1;
        (void)!::write(fd, &c, 1);
    }
}

void cSimSerialDevice::Queue(const std::vector<sSimChunk>& chunks)
{
    // Chunks leave in order: none overtakes one queued before it.
    Clock::time_point at = Clock::now();
    if (!later.empty() && later.back().due > at)
        at = later.back().due;
    for (const sSimChunk& c : chunks)
    {
        at += std::chrono::microseconds(c.delayUs);
        later.push_back({at, c.bytes});
    }
}

void cSimSerialDevice::Run()
{
    char buffer[4096];
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop)
    {
        int timeoutMs = -1;
        if (!later.empty())
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(later.front().due - Clock::now()).count();
            timeoutMs = left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
        }
        struct pollfd fds[2] = {{master, static_cast<short>(POLLIN | (out.empty() ? 0 : POLLOUT)), 0},
                                {wakeRead, POLLIN, 0}};
        lock.unlock();
        const int n = ::poll(fds, 2, timeoutMs);
        lock.lock();
        if (stop)
            break;
        if (n < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN)
            while (::read(wakeRead, buffer, sizeof buffer) > 0)
            {
            }
        if (fds[0].revents & POLLIN)
        {
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0)
            {
                const std::string bytes(buffer, static_cast<size_t>(got));
                if (peer)
                {
                    const std::shared_ptr<cSimSerialPeer> p = peer;
                    const sSimLine line = ReadLine();
                    lock.unlock();
                    const std::vector<sSimChunk> answer = p->Receive(bytes, line);
                    lock.lock();
                    Queue(answer);
                }
                // Counted once the peer has had them and its answer is queued, so that a
                // waiter for these bytes finds both.
                if (received.size() < RECEIVED_LIMIT)
                    received += bytes;
                receivedTotal += bytes.size();
                bytesChanged.notify_all();
            }
        }
        MoveDue();
        Flush();
    }
}

void cSimSerialDevice::MoveDue()
{
    const auto now = Clock::now();
    while (!later.empty() && later.front().due <= now)
    {
        out += later.front().bytes;
        later.pop_front();
    }
}

void cSimSerialDevice::Flush()
{
    while (!out.empty() && master >= 0)
    {
        const ssize_t put = ::write(master, out.data(), out.size());
        if (put <= 0)
            return;
        out.erase(0, static_cast<size_t>(put));
        sentTotal += static_cast<size_t>(put);
    }
}
