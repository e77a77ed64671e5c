#include "simulator/sim-bus.h"

#include "simulator/sim-terminal.h"

#include "instrument/utility/path-root.h"
#include "simulator/sim-module.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

cSimBus::cSimBus() = default;

cSimBus::~cSimBus()
{
    Close();
}

bool cSimBus::Open(const std::string& devicePath)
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
    inFrame = skipping = false;
    frame.clear();
    out.clear();
    later.clear();
    held.clear();
    thread = std::thread(&cSimBus::Run, this);
    return true;
}

void cSimBus::Close()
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

void cSimBus::Vanish()
{
    Close();
}

void cSimBus::CloseFds()
{
    for (int* fd : {&master, &slave, &wakeRead, &wakeWrite})
    {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool cSimBus::IsOpen() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return master >= 0;
}

std::string cSimBus::GetLinkPath() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return linkPath;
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

void cSimBus::Wake()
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

void cSimBus::Run()
{
    char buffer[4096];
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop)
    {
        int timeoutMs = -1;
        if (!later.empty())
        {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(later.front().due - Clock::now()).count();
            timeoutMs = left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
            // An answer waiting on the module's own time is asked again every millisecond.
            if (later.front().when && timeoutMs < 1)
                timeoutMs = 1;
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
                TakeBytes(buffer, static_cast<size_t>(got));
        }
        MoveDue();
        Flush();
    }
}

void cSimBus::TakeBytes(const char* data, size_t size)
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
    if (!later.empty() && due < later.back().due)
        due = later.back().due;
    later.push_back({due, bytes, std::move(when), std::move(module)});
}

void cSimBus::MoveDue()
{
    const auto now = Clock::now();
    while (!later.empty() && later.front().due <= now && (!later.front().when || later.front().when()))
    {
        out += later.front().bytes;
        later.pop_front();
    }
}

void cSimBus::Flush()
{
    while (!out.empty() && master >= 0)
    {
        const ssize_t put = ::write(master, out.data(), out.size());
        if (put <= 0)
            return;
        out.erase(0, static_cast<size_t>(put));
    }
}
