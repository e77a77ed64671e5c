#pragma once
// What every simulated device on a pseudo-terminal shares: the terminal linked at its device
// path, and a thread of its own that waits on it, so that the instrument's blocking waits are
// really answered while they wait. The device says what to do with the bytes that come and when
// its answers are due; the owner puts due bytes on the line in order.
#include "simulator/sim-terminal.h"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

class cSimTerminalOwner
{
public:
    cSimTerminalOwner(const cSimTerminalOwner&) = delete;
    cSimTerminalOwner& operator=(const cSimTerminalOwner&) = delete;

    // Opens the pseudo-terminal (raw, no echo), links its slave at the instrument path under
    // the path root (creating the folders, replacing an old link) and starts the thread.
    bool Open(const std::string& devicePath);
    // Stops the thread, closes the terminal and removes the link.
    void Close();
    bool IsOpen() const;
    // Where the slave is linked (the resolved path).
    std::string GetLinkPath() const;

    // The device vanishes: the terminal is closed (the instrument's descriptor sees a hang-up)
    // and the link removed. Open brings a new one back.
    void Vanish();

protected:
    using Clock = std::chrono::steady_clock;

    cSimTerminalOwner() = default;
    // A device calls Close in its own destructor: the thread calls its hooks until then.
    virtual ~cSimTerminalOwner();

    // The hooks, each called with the mutex held. Open starts afresh: nothing queued is left
    // from the terminal before.
    virtual void Restart() = 0;
    // How long the thread may wait for bytes (-1: until some come).
    virtual int PollTimeoutMs() const = 0;
    // Bytes the instrument wrote. The lock may be let go meanwhile (to call a peer).
    virtual void Take(const char* data, size_t size, std::unique_lock<std::mutex>& lock) = 0;
    // Moves the answers that are due to `out`.
    virtual void MoveDue() = 0;

    // Milliseconds until the time, rounded up (0 when it has passed).
    static int MillisecondsUntil(Clock::time_point due);
    // Wakes the thread after `out` or the queue changed; called without the mutex.
    void Wake();
    // The master side, with the mutex held (-1 while closed).
    int Master() const { return terminal.master; }

    mutable std::mutex mutex;
    std::string out;      // due bytes the terminal has not taken yet
    size_t sentTotal = 0; // bytes put on the line since construction

private:
    void Run();
    void Flush();

    std::thread thread;
    bool stop = false;
    // The slave is kept open so that the terminal lives while the instrument reconnects.
    sSimTerminal terminal;
};
