#pragma once
// A program started as a child process under a path root (HVX7300_ROOT), its output in a file,
// its standard input a pipe the caller writes, /dev/null, or closed. No GoogleTest, so the
// benchmarks use it too.
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include <sys/types.h>

// The argument and environment vectors posix_spawn takes, alive as long as this object: the
// program and its arguments, and the caller's environment with env added (or overriding).
class cSpawnVectors
{
public:
    cSpawnVectors(const std::string& program, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env);
    cSpawnVectors(const cSpawnVectors&) = delete;
    cSpawnVectors& operator=(const cSpawnVectors&) = delete;
    char* const* Argv() const { return argv.data(); }
    char* const* Envp() const { return envp.data(); }

private:
    std::vector<std::string> argStrings;
    std::vector<std::string> envStrings;
    std::vector<char*> argv;
    std::vector<char*> envp;
};

class cChildProcess
{
public:
    cChildProcess() = default;
    ~cChildProcess();
    cChildProcess(const cChildProcess&) = delete;
    cChildProcess& operator=(const cChildProcess&) = delete;

    // Starts program with args under root (HVX7300_ROOT); its output goes to outputPath. With
    // a control pipe its standard input is a pipe the test writes; without, /dev/null, or
    // nothing at all (closed) when closedInput is set.
    bool Start(const std::string& program, const std::vector<std::string>& args, const std::string& root,
               const std::string& outputPath, bool controlPipe, bool closedInput = false);
    bool Write(const std::string& bytes);
    void Signal(int signal);
    // The exit code once it ended on its own within the time (-1 for a time-out or a signal).
    int Wait(int64_t timeoutMs);
    bool Running();
    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
    int input = -1;
};
