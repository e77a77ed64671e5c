#pragma once
// Child programs are started by path and argument list, never through a shell, so no text
// from outside can change what runs. Every wait is bounded: a child that outlives its limit
// is killed together with its process group, and that is a failure.
#include "instrument/utility/seam.h"

#include <cstdint>
#include <string>
#include <vector>

struct sProgramResult
{
    bool started = false;   // the program could be found and started
    bool timedOut = false;  // killed at the limit
    bool signalled = false; // ended by a signal (also after a time-out)
    int exitCode = -1;      // valid when it ended normally
    std::string output;     // standard output
    std::string errors;     // standard error, or why it could not start

    // Success means: started, ended on its own, exit code 0.
    bool Succeeded() const { return started && !timedOut && !signalled && exitCode == 0; }
};

class cProgramRunner : public cSeam<cProgramRunner, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cProgramRunner() = default;

    // Runs program (an absolute path, or a name looked up in PATH) with args (argv[1..]).
    // Waits at most timeoutMs for the program to end (what it leaves running in the background
    // is not waited for); output beyond maxOutputBytes is dropped.
    virtual sProgramResult Run(const std::string& program, const std::vector<std::string>& args,
                               int64_t timeoutMs, size_t maxOutputBytes = 1 << 20) = 0;

    // Runs the executable whose bytes are image (checked by the caller) as it is, never a file
    // that could change after the check: the bytes are sealed in memory and started from there.
    // name is argv[0]; waits and output as for Run.
    virtual sProgramResult RunImage(const std::string& image, const std::string& name,
                                    const std::vector<std::string>& args, int64_t timeoutMs,
                                    size_t maxOutputBytes = 1 << 20) = 0;

private:
    friend class cSeam<cProgramRunner, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the real runner.
    static cProgramRunner& Default();
};

// The real thing: posix_spawn with pipes, poll() for the output, SIGKILL at the limit. An image
// runs from a sealed memory file (memfd) through fexecve. On a desktop root the programs that
// act on the machine as a whole (killall, mount, umount, sync, reboot, ...) are not started.

class cPosixProgramRunner : public cProgramRunner
{
public:
    sProgramResult Run(const std::string& program, const std::vector<std::string>& args,
                       int64_t timeoutMs, size_t maxOutputBytes = 1 << 20) override;
    sProgramResult RunImage(const std::string& image, const std::string& name, const std::vector<std::string>& args,
                            int64_t timeoutMs, size_t maxOutputBytes = 1 << 20) override;

    // True for a program (by path or name) that must not run on a desktop root.
    static bool ActsOnTheMachine(const std::string& program);
};

// Records every call and answers from a script (tests, and the desktop run where a program
// of the instrument, e.g. the DHCP client, must not really run).
class cRecordingProgramRunner : public cProgramRunner
{
public:
    struct sCall
    {
        std::string program; // the name, for an image
        std::vector<std::string> args;
        int64_t timeoutMs;
        std::string image; // the bytes run by RunImage; empty for Run
    };

    sProgramResult Run(const std::string& program, const std::vector<std::string>& args,
                       int64_t timeoutMs, size_t maxOutputBytes = 1 << 20) override;
    // Recorded and answered like Run under the name.
    sProgramResult RunImage(const std::string& image, const std::string& name, const std::vector<std::string>& args,
                            int64_t timeoutMs, size_t maxOutputBytes = 1 << 20) override;

    // The answer for a program (matched by the exact program text); others get defaultResult.
    void Script(const std::string& program, const sProgramResult& result);

    std::vector<sCall> calls;
    sProgramResult defaultResult = MakeSuccess("");

    static sProgramResult MakeSuccess(const std::string& output);

private:
    sProgramResult Answer(const std::string& program) const;

    std::vector<std::pair<std::string, sProgramResult>> scripted;
};

using cScopedProgramRunner = cScopedSeam<cProgramRunner>;
