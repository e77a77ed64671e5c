#pragma once
// A simulated port with its modules: a pseudo-terminal whose slave is linked at an instrument
// device path under the path root ("/dev/ttyUSB1" -> "<root>/dev/ttyUSB1"), served by a thread
// of its own, so that the instrument's blocking waits are really answered while they wait.
//
// The thread cuts the bytes the instrument writes into frames ("#", address, command, CR;
// bytes outside a frame are dropped), hands each frame to the module of its address and sends
// the module's answer back, at once, later or when released, as the module's fault switches
// say. A frame to the global address "*" goes to the module that claims it, else to the module
// at "*", else to the global module (the first one added unless set).
#include "simulator/sim-terminal-owner.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class cSimModule;

class cSimBus : public cSimTerminalOwner
{
public:
    // The longest frame taken; the bytes of a longer one are dropped up to its CR.
    static constexpr size_t MAX_FRAME = 65536;

    cSimBus();
    ~cSimBus() override;

    // The modules are shared with the caller, who keeps changing their tables and switches.
    void Add(const std::shared_ptr<cSimModule>& module);
    void SetGlobalModule(const std::shared_ptr<cSimModule>& module);

    // Every byte the instrument has written, as received.
    std::string GetReceivedBytes() const;
    void ClearReceivedBytes();
    // Complete frames received so far (all modules, also those no module took).
    size_t CountFrames() const;
    // Waits (real time) until at least this many frames have been received.
    bool WaitForFrames(size_t count, int64_t timeoutUs) const;

    // Sends bytes as they stand, as if a module had sent them unasked.
    void Inject(const std::string& bytes);
    // Sends the answers held back by holdReplies, oldest first.
    void ReleaseHeld();
    size_t CountHeld() const;

private:
    struct sPending
    {
        Clock::time_point due;
        std::string bytes;
        std::function<bool()> when;         // also needed before it leaves; empty: none
        std::shared_ptr<cSimModule> module; // keeps the module that asks when() alive
    };

    void Restart() override;
    int PollTimeoutMs() const override;
    void Take(const char* data, size_t size, std::unique_lock<std::mutex>& lock) override;
    void MoveDue() override;
    void Dispatch(const std::string& frame);
    std::shared_ptr<cSimModule> Route(char address, const std::string& command) const;
    void Queue(const std::string& bytes, int64_t delayUs, std::function<bool()> when = nullptr,
               std::shared_ptr<cSimModule> module = nullptr);

    mutable std::condition_variable framesChanged;

    std::vector<std::shared_ptr<cSimModule>> modules;
    std::shared_ptr<cSimModule> global;

    std::string received;
    size_t frames = 0;
    bool inFrame = false;
    bool skipping = false;
    std::string frame;

    std::deque<sPending> later;  // by due time
    std::deque<std::string> held;
};
