#include "instrument/utility/program-runner.h"

#include "instrument/utility/clock.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
std::atomic<cProgramRunner*>& Installed()
{
    static std::atomic<cProgramRunner*> installed{nullptr};
    return installed;
}

cPosixProgramRunner& Real()
{
    static cPosixProgramRunner runner;
    return runner;
}

struct sPipe
{
    int fd[2] = {-1, -1};
    bool Open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void Close(int end)
    {
        if (fd[end] >= 0)
            ::close(fd[end]);
        fd[end] = -1;
    }
    ~sPipe()
    {
        Close(0);
        Close(1);
    }
};

// Real time even under a test clock: the child is a real process.
int64_t MonotonicMs()
{
    return cMonotonicClock().NowMicroseconds() / 1000;
}
} // namespace

cProgramRunner& cProgramRunner::Get()
{
    cProgramRunner* runner = Installed().load(std::memory_order_acquire);
    return runner != nullptr ? *runner : Real();
}

void cProgramRunner::Install(cProgramRunner* runner)
{
    Installed().store(runner, std::memory_order_release);
}

sProgramResult cPosixProgramRunner::Run(const std::string& program, const std::vector<std::string>& args,
                                        int64_t timeoutMs, size_t maxOutputBytes)
{
    sProgramResult result;
    if (program.empty())
    {
        result.errors = "no program given";
        return result;
    }
    sPipe out, err;
    if (!out.Open() || !err.Open())
    {
        result.errors = std::string("pipe: ") + std::strerror(errno);
        return result;
    }

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A group of its own, so that a time-out also ends whatever the child started.
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGQUIT);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    out.Close(1);
    err.Close(1);
    if (rc != 0)
    {
        result.errors = program + ": " + std::strerror(rc);
        return result;
    }
    result.started = true;

    const int64_t deadline = MonotonicMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    std::string* sinks[2] = {&result.output, &result.errors};
    int fds[2] = {out.fd[0], err.fd[0]};
    bool open[2] = {true, true};
    char buffer[4096];
    // One read from each pipe that has something; waits at most waitMs for the first.
    auto readSome = [&](int waitMs) {
        struct pollfd pfd[2];
        nfds_t count = 0;
        int which[2];
        for (int i = 0; i < 2; ++i)
            if (open[i])
            {
                pfd[count].fd = fds[i];
                pfd[count].events = POLLIN;
                pfd[count].revents = 0;
                which[count++] = i;
            }
        const int ready = ::poll(pfd, count, waitMs);
        if (ready < 0 && errno != EINTR)
        {
            open[0] = open[1] = false;
            return false;
        }
        bool any = false;
        for (nfds_t k = 0; k < count && ready > 0; ++k)
        {
            if (pfd[k].revents == 0)
                continue;
            any = true;
            const int i = which[k];
            const ssize_t n = ::read(fds[i], buffer, sizeof buffer);
            if (n > 0)
            {
                const size_t room = maxOutputBytes > sinks[i]->size() ? maxOutputBytes - sinks[i]->size() : 0;
                sinks[i]->append(buffer, static_cast<size_t>(n) < room ? static_cast<size_t>(n) : room);
            }
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                open[i] = false;
        }
        return any;
    };

    // The child's own end is what counts: something it leaves running in the background may
    // hold the pipes open for long after, and must neither hold up the caller nor be killed.
    int status = 0;
    bool ended = false;
    while (!ended)
    {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
        {
            ended = true;
            // What it wrote before it ended is still in the pipes.
            while ((open[0] || open[1]) && MonotonicMs() < deadline && readSome(0))
            {
            }
            break;
        }
        const int64_t left = deadline - MonotonicMs();
        if (left <= 0)
        {
            result.timedOut = true;
            break;
        }
        // Short waits, so that the end is seen soon after it comes.
        if (open[0] || open[1])
            readSome(static_cast<int>(left < 20 ? left : 20));
        else
            ::usleep(1000);
    }
    if (result.timedOut)
    {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        result.signalled = true;
        return result;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signalled = true;
    return result;
}

sProgramResult cRecordingProgramRunner::Run(const std::string& program, const std::vector<std::string>& args,
                                            int64_t timeoutMs, size_t)
{
    calls.push_back({program, args, timeoutMs});
    for (const auto& entry : scripted)
        if (entry.first == program)
            return entry.second;
    return defaultResult;
}

void cRecordingProgramRunner::Script(const std::string& program, const sProgramResult& result)
{
    for (auto& entry : scripted)
        if (entry.first == program)
        {
            entry.second = result;
            return;
        }
    scripted.emplace_back(program, result);
}

sProgramResult cRecordingProgramRunner::MakeSuccess(const std::string& output)
{
    sProgramResult result;
    result.started = true;
    result.exitCode = 0;
    result.output = output;
    return result;
}
