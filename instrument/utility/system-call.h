#pragma once
// Runs a child program and keeps what it wrote. The program is started by path or name with an
// argument list, never through a shell, on the child-program seam (cProgramRunner). Every wait
// is bounded: the start, the first output and the end together get at most the time limit
// (30 s unless told), after which the child and its process group are killed.
#include <QStringList>

#include <cstdint>
#include <string>

class cSystemCall
{
public:
    static constexpr int64_t TIME_LIMIT_MS = 30000;
    // What Execute returns when there is no exit code: the program could not start, was killed
    // at the limit or died on a signal.
    static constexpr int FAILED = -1;

    // main keeps one for the whole run; the calls themselves are static and need none.
    cSystemCall() = default;
    ~cSystemCall() = default;

    // The exit code of the child (0 is success), or FAILED. An absolute instrument path among the
    // arguments is the caller's to put under the path root.
    static int Execute(const char* program, const QStringList& args, int64_t limitMs = TIME_LIMIT_MS);
    // The argument text is split at blanks; empty parts are dropped, so "" gives no arguments.
    static int Execute(const char* program, const char* args, int64_t limitMs = TIME_LIMIT_MS);

    // Standard output of the last run, and its standard error (or why it failed).
    static const std::string& GetResponse();
    static const std::string& GetLastError();
};
