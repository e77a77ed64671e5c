#pragma once
// A program started as a child process under a path root (HVX7300_ROOT), its output in a file,
// its standard input a pipe the caller writes, /dev/null, or closed. No GoogleTest, so the
// benchmarks use it too.
#include <cstdint>
#include <string>
#include <vector>
#include <sys/types.h>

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
