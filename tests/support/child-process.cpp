/*
 * Starts a program with posix_spawn, feeds its standard input through a pipe if asked, and ends or
 * awaits it. The spawn vectors lay the arguments and the merged environment out as C arrays that
 * live until the spawn call has returned. After that the process id and the write end of the pipe
 * are the shared state: the other methods do nothing useful without them, and the destructor
 * closes the pipe, then kills and reaps a child that was not waited for.
 */
#include "tests/support/child-process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}
} // namespace

cSpawnVectors::cSpawnVectors(const std::string& program, const std::vector<std::string>& args,
                             const std::map<std::string, std::string>& env)
{
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry(*e);
        // An inherited variable that the caller also gives is left out, so that each such name
        // appears once, with the caller's value.
        if (env.count(entry.substr(0, entry.find('='))) == 0)
            envStrings.push_back(entry);
    }
    for (const auto& [name, value] : env)
        envStrings.push_back(name + "=" + value);
    // Pointers are taken only once all strings are in place, because a growing vector moves its
    // strings and would leave earlier pointers dangling.
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    argStrings.push_back(program);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
}

cChildProcess::~cChildProcess()
{
    if (input >= 0)
        ::close(input);
    if (pid > 0)
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

bool cChildProcess::Start(const std::string& program, const std::vector<std::string>& args, const std::string& root,
                          const std::string& outputPath, bool controlPipe, bool closedInput)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeFds[2] = {-1, -1};
    if (controlPipe)
    {
        // Close-on-exec keeps the child from inheriting the write end, which would stop it from
        // ever seeing the end of its input. The copy made on standard input stays open.
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    }
    else if (closedInput)
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // This has to follow the opening of standard output, as it copies that descriptor.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    const cSpawnVectors vectors(program, args, {{"HVX7300_ROOT", root}});
    const int result = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, vectors.Argv(), vectors.Envp());
    posix_spawn_file_actions_destroy(&actions);
    if (controlPipe)
    {
        ::close(pipeFds[0]);
        input = pipeFds[1];
    }
    if (result != 0)
    {
        // A failed spawn leaves the id undefined, and a stray positive value would later be
        // killed.
        pid = -1;
        return false;
    }
    return true;
}

bool cChildProcess::Write(const std::string& bytes)
{
    // A partial write counts as a failure, as does a child without a control pipe.
    return input >= 0 && ::write(input, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

void cChildProcess::Signal(int signal)
{
    if (pid > 0)
        ::kill(pid, signal);
}

int cChildProcess::Wait(int64_t timeoutMs)
{
    const Clock::time_point start = Clock::now();
    while (pid > 0)
    {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid)
        {
            // The child is reaped and its id may be reused, so Signal and the destructor must not
            // touch it.
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // On a time-out the child keeps running and can be waited for again.
        if (MsSince(start) > timeoutMs)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

bool cChildProcess::Running()
{
    return pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0;
}
