/*
 * Cuts the bytes an instrument writes into frames, passes each to one module and schedules the
 * answer. Take collects a frame and calls Dispatch at its CR; Dispatch asks Route for the module
 * and puts the answer into out (to send now), later (timed) or held (until ReleaseHeld). MoveDue
 * shifts entries from later to out, and PollTimeoutMs tells how long the wait for the next one may
 * last.
 */
#include "simulator/sim-bus.h"

#include "simulator/sim-module.h"

cSimBus::cSimBus() = default;

// Closes here, while this class's members and overrides still exist; the base destructor runs only
// after they are gone.
cSimBus::~cSimBus()
{
    Close();
}

// Drops a half-read frame and the answers in later and held, but keeps the modules, the received
// bytes and the frame count.
void cSimBus::Restart()
{
    inFrame = skipping = false;
    frame.clear();
    later.clear();
    held.clear();
}

void cSimBus::Add(const std::shared_ptr<cSimModule>& module)
{
    std::lock_guard<std::mutex> lock(mutex);
    modules.push_back(module);
    if (!global)
        global = module;
}

void cSimBus::SetGlobalModule(const std::shared_ptr<cSimModule>& module)
{
    std::lock_guard<std::mutex> lock(mutex);
    global = module;
}

std::string cSimBus::GetReceivedBytes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

void cSimBus::ClearReceivedBytes()
{
    std::lock_guard<std::mutex> lock(mutex);
    received.clear();
}

size_t cSimBus::CountFrames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return frames;
}

bool cSimBus::WaitForFrames(size_t count, int64_t timeoutUs) const
{
    std::unique_lock<std::mutex> lock(mutex);
    return framesChanged.wait_for(lock, std::chrono::microseconds(timeoutUs), [&] { return frames >= count; });
}

void cSimBus::Inject(const std::string& bytes)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        out += bytes;
    }
    Wake();
}

void cSimBus::ReleaseHeld()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const std::string& bytes : held)
            out += bytes;
        held.clear();
    }
    Wake();
}

size_t cSimBus::CountHeld() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return held.size();
}

int cSimBus::PollTimeoutMs() const
{
    if (later.empty())
        return -1;
    // An answer waiting on the module's own time is asked again every millisecond.
    const int timeoutMs = MillisecondsUntil(later.front().due);
    // Without the floor of 1 ms, an overdue entry whose when() is still false would give a zero
    // timeout over and over and keep the thread spinning.
    return later.front().when && timeoutMs < 1 ? 1 : timeoutMs;
}

void cSimBus::Take(const char* data, size_t size, std::unique_lock<std::mutex>&)
{
    if (received.size() < (16u << 20))
        received.append(data, size);
    for (size_t i = 0; i < size; ++i)
    {
        const char c = data[i];
        if (!inFrame)
        {
            if (c == '#')
            {
                inFrame = true;
                skipping = false;
                frame.clear();
            }
            continue;
        }
        if (c == '\r')
        {
            inFrame = false;
            if (!skipping)
                Dispatch(frame);
            continue;
        }
        // An overlong frame is neither dispatched nor counted; skipping lasts until the next '#'
        // outside a frame.
        if (frame.size() >= MAX_FRAME)
            skipping = true;
        else
            frame += c;
    }
}

void cSimBus::Dispatch(const std::string& text)
{
    ++frames;
    framesChanged.notify_all();
    if (text.empty())
        return;
    const std::string command = text.substr(1);
    std::shared_ptr<cSimModule> module = Route(text[0], command);
    if (!module)
        return;
    const sSimAnswer answer = text[0] == '*' ? module->ReceiveGlobal(command) : module->Receive(command);
    if (answer.bytes.empty())
        return;
    if (answer.hold)
        held.push_back(answer.bytes);
    else
        Queue(answer.bytes, answer.delayUs);
    // With delayUs 2000 and followUpDelayUs 3000 the follow-up is due 5000 µs from now, even when
    // the first answer is held.
    if (!answer.followUp.empty())
        Queue(answer.followUp, answer.delayUs + answer.followUpDelayUs, answer.followUpWhen, module);
}

std::shared_ptr<cSimModule> cSimBus::Route(char address, const std::string& command) const
{
    if (address != '*')
    {
        for (const auto& m : modules)
            if (m->GetAddress() == address)
                return m;
        return nullptr;
    }
    for (const auto& m : modules)
        if (m->ClaimsGlobal(command))
            return m;
    for (const auto& m : modules)
        if (m->GetAddress() == '*')
            return m;
    return global;
}

void cSimBus::Queue(const std::string& bytes, int64_t delayUs, std::function<bool()> when,
                    std::shared_ptr<cSimModule> module)
{
    if (delayUs <= 0 && later.empty() && !when)
    {
        out += bytes;
        return;
    }
    // Answers leave in order: a later one never overtakes an earlier delayed one.
    Clock::time_point due = Clock::now() + std::chrono::microseconds(delayUs);
    // If one answer is due in 500 ms, an undelayed one queued behind it takes over that same due
    // time.
    if (!later.empty() && due < later.back().due)
        due = later.back().due;
    later.push_back({due, bytes, std::move(when), std::move(module)});
}

void cSimBus::MoveDue()
{
    const auto now = Clock::now();
    // Only the front is examined, so an entry whose when() is false keeps back everything behind
    // it. The order of the tests matters: when() is not asked before the due time.
    while (!later.empty() && later.front().due <= now && (!later.front().when || later.front().when()))
    {
        out += later.front().bytes;
        later.pop_front();
    }
}
