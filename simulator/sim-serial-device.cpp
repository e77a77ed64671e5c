/*
 * Turns bytes written by the instrument into calls on the attached peer, and the peer's chunks
 * into timed output. On the device thread, Take hands over the bytes and Queue stamps the answer
 * with due times in `later`. MoveDue then shifts what has come due into `out`, which the base
 * class writes. Send feeds the same queue from other threads, so the queue, the counters and the
 * peer pointer are shared under the inherited mutex.
 */
#include "simulator/sim-serial-device.h"

#include <termios.h>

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

void cSimSerialDevice::Restart()
{
    // Only the queue is dropped: the received text and both totals carry on across a reopen.
    later.clear();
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
    if (Master() >= 0 && ::tcgetattr(Master(), &t) == 0)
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
    // A count already reached returns at once, and a timeout gives false. ClearReceivedBytes does
    // not lower the total compared here.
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
    // Wake locks the mutex itself, so the block above must have released it. The thread then works
    // out its poll timeout again from the new queue.
    Wake();
}

size_t cSimSerialDevice::CountQueued() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return later.size();
}

void cSimSerialDevice::Queue(const std::vector<sSimChunk>& chunks)
{
    // Chunks leave in order: none overtakes one queued before it.
    Clock::time_point at = Clock::now();
    // With the last queued chunk due in 50 ms, a new one delayed by 10 ms leaves in 60 ms; with an
    // empty queue it leaves in 10 ms.
    if (!later.empty() && later.back().due > at)
        at = later.back().due;
    for (const sSimChunk& c : chunks)
    {
        at += std::chrono::microseconds(c.delayUs);
        later.push_back({at, c.bytes});
    }
}

int cSimSerialDevice::PollTimeoutMs() const
{
    return later.empty() ? -1 : MillisecondsUntil(later.front().due);
}

void cSimSerialDevice::Take(const char* data, size_t size, std::unique_lock<std::mutex>& lock)
{
    const std::string bytes(data, size);
    if (peer)
    {
        // This copy keeps the peer alive during the call, even if Attach replaces it while the
        // mutex is free.
        const std::shared_ptr<cSimSerialPeer> p = peer;
        const sSimLine line = ReadLine();
        lock.unlock();
        const std::vector<sSimChunk> answer = p->Receive(bytes, line);
        lock.lock();
        Queue(answer);
    }
    // Counted once the peer has had them and its answer is queued, so that a waiter for these
    // bytes finds both.
    if (received.size() < RECEIVED_LIMIT)
        received += bytes;
    // The total goes on growing after the kept text has reached its limit, so waiters still see
    // new bytes.
    receivedTotal += bytes.size();
    bytesChanged.notify_all();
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
