#pragma once
// A simulated device on a raw serial line: a pseudo-terminal whose slave is linked at an
// instrument device path under the path root, served by a thread of its own. Unlike cSimBus it
// cuts nothing: every chunk the instrument writes goes to the attached peer as it came, and the
// peer answers with raw chunks, each leaving a given time after the one before (so a reply can
// be late, or split by a pause).
//
// The line settings are the instrument's: a pseudo-terminal keeps the speed and the odd-parity
// bit it set (it drops the parity-enable bit, so even parity reads as none), and the peer
// sees them with every chunk, as a real device hears only a line set to its own settings.
#include "simulator/sim-terminal-owner.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The line as the instrument set it.
struct sSimLine
{
    unsigned baud = 0;       // bits per second; 0 when unknown
    bool oddParity = false;
};

// Bytes a peer puts on the line, `delayUs` after the chunk before (the first after now).
struct sSimChunk
{
    std::string bytes;
    int64_t delayUs = 0;
};

// What answers on the line. Called on the device thread.
class cSimSerialPeer
{
public:
    virtual ~cSimSerialPeer() = default;
    virtual std::vector<sSimChunk> Receive(const std::string& bytes, const sSimLine& line) = 0;
};

class cSimSerialDevice : public cSimTerminalOwner
{
public:
    cSimSerialDevice();
    ~cSimSerialDevice() override;

    // The peer is shared with the caller, who keeps changing its state and switches.
    void Attach(const std::shared_ptr<cSimSerialPeer>& peer);

    // The line settings the instrument applied last.
    sSimLine GetLine() const;

    // Every byte the instrument has written, as received.
    std::string GetReceivedBytes() const;
    void ClearReceivedBytes();
    // Waits (real time) until at least this many bytes have been received in all, each handed
    // to the peer with its answer queued.
    bool WaitForBytes(size_t count, int64_t timeoutUs) const;
    // Bytes received in all (as WaitForBytes counts them) and bytes put on the line in all,
    // since construction: a test compares them with what its port wrote and read.
    size_t CountReceivedTotal() const;
    size_t CountSentTotal() const;

    // Sends chunks as if the peer had answered them.
    void Send(const std::vector<sSimChunk>& chunks);
    // Chunks not yet on the line.
    size_t CountQueued() const;

private:
    struct sDue
    {
        Clock::time_point due;
        std::string bytes;
    };

    void Restart() override;
    int PollTimeoutMs() const override;
    void Take(const char* data, size_t size, std::unique_lock<std::mutex>& lock) override;
    void MoveDue() override;
    void Queue(const std::vector<sSimChunk>& chunks);
    sSimLine ReadLine() const;

    mutable std::condition_variable bytesChanged;
    std::shared_ptr<cSimSerialPeer> peer;
    std::string received;
    size_t receivedTotal = 0;
    std::deque<sDue> later; // by due time
};
