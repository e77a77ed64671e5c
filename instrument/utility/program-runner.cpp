/*
 * Starts child programs, gathers their output and reports how they ended. Both ways of starting,
 * posix_spawnp for a program on disk and fork with fexecve for bytes held in memory, give the
 * child its own process group and two pipes, then hand over to Collect, which drains the pipes and
 * enforces the limit. A failure before that point returns early with started still false and the
 * cause in errors. The recording runner starts nothing: it notes each call and looks up a prepared
 * answer.
 */
#include "instrument/utility/program-runner.h"

#include "instrument/utility/clock.h"
#include "instrument/utility/path-root.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to both posix_spawnp and fexecve, so a child sees the same environment as this process.
extern char** environ;

namespace
{
cPosixProgramRunner& Real()
{
    static cPosixProgramRunner runner;
    return runner;
}

// Owns both ends of one pipe; -1 marks an end that is not open, so Close can be called twice and
// early returns leak nothing. Close-on-exec keeps the ends out of started programs; only the
// copies made by dup2 on 1 and 2 survive the exec.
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

// argv for exec: first, the arguments, the closing null; pointing into the texts given.
std::vector<char*> ArgumentVector(const std::string& first, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    // The vector holds bare pointers, so the strings must outlive it and stay unmodified until the
    // exec. For first "ip" and args {"link"} it holds "ip", "link", nullptr.
    argv.push_back(const_cast<char*>(first.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Reads the child's output and waits for its end, at most timeoutMs; kills its group at the limit.
void Collect(pid_t pid, int outFd, int errFd, int64_t timeoutMs, size_t maxOutputBytes, sProgramResult& result)
{
    // A negative limit counts as 0. The child is still looked at once before the limit is tested,
    // so one that has already ended is not reported as timed out.
    const int64_t deadline = MonotonicMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    // Index 0 is standard output and 1 standard error in sinks, fds and open alike.
    std::string* sinks[2] = {&result.output, &result.errors};
    int fds[2] = {outFd, errFd};
    bool open[2] = {true, true};
    char buffer[4096];
    // One read from each pipe that has something; waits at most waitMs for the first.
    auto readSome = [&](int waitMs) {
        struct pollfd pfd[2];
        nfds_t count = 0;
        // Maps the packed poll slots back to the pipe index: with output closed and errors open,
        // count is 1 and which[0] is 1.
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
        // A real poll failure gives up on both pipes, but the loop below goes on waiting for the
        // child. An interrupted poll leaves ready at -1, so nothing is read in this round.
        if (ready < 0 && errno != EINTR)
        {
            open[0] = open[1] = false;
            return false;
        }
        bool any = false;
        for (nfds_t k = 0; k < count && ready > 0; ++k)
        {
            // A hang-up also sets revents without POLLIN; the read then returns 0 and the pipe is
            // marked closed.
            if (pfd[k].revents == 0)
                continue;
            any = true;
            const int i = which[k];
            const ssize_t n = ::read(fds[i], buffer, sizeof buffer);
            if (n > 0)
            {
                // The limit holds for each stream separately. With a limit of 10, 8 bytes kept and
                // 5 read, room is 2 and the other 3 are dropped. Reading goes on when the sink is
                // full, because a child facing a full pipe would block and run into the time-out.
                const size_t room = maxOutputBytes > sinks[i]->size() ? maxOutputBytes - sinks[i]->size() : 0;
                sinks[i]->append(buffer, static_cast<size_t>(n) < room ? static_cast<size_t>(n) : room);
            }
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                open[i] = false;
        }
        // False means that nothing was waiting, which is what stops the final drain once the pipes
        // are empty.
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
    // The child has not been reaped yet, so its pid cannot have passed to another process. The
    // first kill reaches the whole group, the second the child itself. The blocking waitpid then
    // removes the zombie; output gathered so far stays in the result and exitCode stays -1.
    if (result.timedOut)
    {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        result.signalled = true;
        return;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signalled = true;
}
} // namespace

cProgramRunner& cProgramRunner::Default()
{
    return Real();
}

bool cPosixProgramRunner::ActsOnTheMachine(const std::string& program)
{
    static const char* const names[] = {"killall", "pkill",    "mount",    "umount", "sync",  "reboot", "poweroff",
                                        "halt",    "shutdown", "ifconfig", "route",  "ip",    "udhcpc"};
    // Only the last path component is compared, so "/sbin/reboot" and "reboot" both match, while
    // "reboot2" does not.
    const size_t slash = program.rfind('/');
    const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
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
    // Tested before any pipe or process exists; the caller sees a program that did not start.
    if (!cPathRoot::IsInstrument() && ActsOnTheMachine(program))
    {
        result.errors = program + ": not run on a desktop root";
        return result;
    }
    sPipe out, err;
    if (!out.Open() || !err.Open())
    {
        result.errors = std::string("pipe: ") + std::strerror(errno);
        return result;
    }

    std::vector<char*> argv = ArgumentVector(program, args);

    // These run in the child before the exec. Standard input is /dev/null, so a child that reads
    // it gets end of file at once instead of waiting for input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A group of its own, so that a time-out also ends whatever the child started.
    posix_spawnattr_setpgroup(&attr, 0);
    // Ignored signals and the signal mask are inherited across an exec. Without this reset, a
    // child of a process that ignores SIGPIPE would ignore it too.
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
    // The group, defaults and mask set above take effect only through these flags; an attribute
    // added later needs its flag here as well.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    // The error comes back as the return value, not in errno, hence strerror(rc) below.
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // The parent must give up its write ends, or the pipes would not report end of file after the
    // child has closed its own.
    out.Close(1);
    err.Close(1);
    if (rc != 0)
    {
        result.errors = program + ": " + std::strerror(rc);
        return result;
    }
    result.started = true;

    Collect(pid, out.fd[0], err.fd[0], timeoutMs, maxOutputBytes, result);
    return result;
}

sProgramResult cPosixProgramRunner::RunImage(const std::string& image, const std::string& name,
                                             const std::vector<std::string>& args, int64_t timeoutMs,
                                             size_t maxOutputBytes)
{
    sProgramResult result;
    // The bytes go into a memory file that is sealed before the child starts: nothing, not even
    // this process, can change them between the caller's check and the start.
    const int imageFd = ::memfd_create(name.empty() ? "image" : name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (imageFd < 0)
    {
        result.errors = std::string("memfd_create: ") + std::strerror(errno);
        return result;
    }
    // A write may take only part of the bytes, so the loop continues from where the last one
    // stopped.
    size_t written = 0;
    while (written < image.size())
    {
        const ssize_t put = ::write(imageFd, image.data() + written, image.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        written += static_cast<size_t>(put);
    }
    // Sealing comes after the last write, since F_SEAL_WRITE forbids further ones. F_SEAL_SEAL
    // fixes the set of seals itself. An incomplete image is not started.
    if (written != image.size() ||
        ::fcntl(imageFd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
    {
        result.errors = std::string("cannot seal the image: ") + std::strerror(errno);
        ::close(imageFd);
        return result;
    }
    // The third pipe carries only the child's errno when the exec fails.
    sPipe out, err, failure;
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (!out.Open() || !err.Open() || !failure.Open() || devNull < 0)
    {
        result.errors = std::string("pipe: ") + std::strerror(errno);
        if (devNull >= 0)
            ::close(devNull);
        ::close(imageFd);
        return result;
    }
    // Built before the fork, because allocating memory in the child of a multithreaded process
    // could hang on a lock held by another thread.
    std::vector<char*> argv = ArgumentVector(name, args);

    // Child and parent both call setpgid, so the group exists whichever of them runs first, and
    // Collect can kill it at the limit.
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // The child: only calls that are safe after fork, then the image or a report why not.
        ::dup2(devNull, 0);
        ::dup2(out.fd[1], 1);
        ::dup2(err.fd[1], 2);
        ::setpgid(0, 0);
        for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGQUIT, SIGHUP})
            ::signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::fexecve(imageFd, argv.data(), environ);
        // Saved first, since the write may change errno.
        const int why = errno;
        (void)!::write(failure.fd[1], &why, sizeof why);
        ::_exit(127);
    }
    // The close calls that follow could overwrite errno.
    const int forkErrno = errno;
    ::close(devNull);
    ::close(imageFd);
    out.Close(1);
    err.Close(1);
    // Needed before the read below: while the parent held this write end, a successful exec would
    // not give end of file and the read would block.
    failure.Close(1);
    if (pid < 0)
    {
        result.errors = std::string("fork: ") + std::strerror(forkErrno);
        return result;
    }
    ::setpgid(pid, pid);
    // The failure pipe closes at the exec; a number in it means the image did not start.
    int why = 0;
    ssize_t got;
    while ((got = ::read(failure.fd[0], &why, sizeof why)) < 0 && errno == EINTR)
    {
    }
    // Zero bytes means that the exec succeeded. A full int is the child's errno; that child is
    // exiting with 127 and is reaped here, because Collect will not run for it.
    if (got == static_cast<ssize_t>(sizeof why))
    {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        result.errors = name + ": " + std::strerror(why);
        return result;
    }
    result.started = true;
    Collect(pid, out.fd[0], err.fd[0], timeoutMs, maxOutputBytes, result);
    return result;
}

sProgramResult cRecordingProgramRunner::RunImage(const std::string& image, const std::string& name,
                                                 const std::vector<std::string>& args, int64_t timeoutMs, size_t)
{
    // The initialisers follow the field order of sCall. The output limit is ignored, so a scripted
    // answer comes back whole.
    calls.push_back({name, args, timeoutMs, image});
    return Answer(name);
}

sProgramResult cRecordingProgramRunner::Run(const std::string& program, const std::vector<std::string>& args,
                                            int64_t timeoutMs, size_t)
{
    calls.push_back({program, args, timeoutMs, std::string()});
    return Answer(program);
}

sProgramResult cRecordingProgramRunner::Answer(const std::string& program) const
{
    // The text must be equal: a script for "ip" does not answer a call of "/sbin/ip".
    for (const auto& entry : scripted)
        if (entry.first == program)
            return entry.second;
    return defaultResult;
}

void cRecordingProgramRunner::Script(const std::string& program, const sProgramResult& result)
{
    // A second script for the same program replaces the first, so there is one entry per name.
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
    // Both fields are needed for Succeeded(), as a fresh result has started false and exitCode -1.
    result.started = true;
    result.exitCode = 0;
    result.output = output;
    return result;
}
