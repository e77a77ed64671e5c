/*
 * Runs a child program through cProgramRunner and reduces the outcome to an exit code or FAILED.
 * Both Execute forms build an argument vector and end in Run, which overwrites one process-wide
 * record of output and errors. GetResponse and GetLastError return references into that record, so
 * read or copy them before the next Execute.
 */
#include "instrument/utility/system-call.h"

#include "instrument/utility/log.h"
#include "instrument/utility/program-runner.h"

#include <vector>

namespace
{
struct sLastRun
{
    std::string response;
    std::string error;
};

sLastRun& LastRun()
{
    static sLastRun last;
    return last;
}

int Run(const char* program, const std::vector<std::string>& args, int64_t limitMs)
{
    sLastRun& last = LastRun();
    // Cleared before the program name is checked, so a refused call does not show the previous
    // run's output.
    last.response.clear();
    last.error.clear();
    if (program == nullptr || *program == '\0')
    {
        last.error = "no program given";
        return cSystemCall::FAILED;
    }
    const sProgramResult result = cProgramRunner::Get().Run(program, args, limitMs);
    last.response = result.output;
    last.error = result.errors;
    if (!result.started)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "cannot start %s: %s\n", program,
                    result.errors.c_str());
        return cSystemCall::FAILED;
    }
    if (result.timedOut)
    {
        // Appended, so the child's own error text stays in front of the reason.
        last.error += std::string(program) + ": no end within " + std::to_string(limitMs) + " ms, killed\n";
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s killed at its limit\n", program);
        return cSystemCall::FAILED;
    }
    if (result.signalled)
    {
        last.error += std::string(program) + ": ended by a signal\n";
        return cSystemCall::FAILED;
    }
    return result.exitCode;
}
} // namespace

int cSystemCall::Execute(const char* program, const QStringList& args, int64_t limitMs)
{
    std::vector<std::string> list;
    list.reserve(static_cast<size_t>(args.size()));
    for (const QString& arg : args)
        list.push_back(arg.toStdString());
    return Run(program, list, limitMs);
}

int cSystemCall::Execute(const char* program, const char* args, int64_t limitMs)
{
    std::vector<std::string> list;
    if (args != nullptr)
    {
        std::string part;
        // The terminating null is handled like a blank, which stores the last word before the loop
        // ends. Quotes have no special meaning, so an argument containing a blank needs the list
        // form.
        for (const char* p = args;; ++p)
        {
            if (*p == ' ' || *p == '\t' || *p == '\0')
            {
                if (!part.empty())
                    list.push_back(part);
                part.clear();
                if (*p == '\0')
                    break;
            }
            else
                part += *p;
        }
    }
    return Run(program, list, limitMs);
}

const std::string& cSystemCall::GetResponse()
{
    return LastRun().response;
}

const std::string& cSystemCall::GetLastError()
{
    return LastRun().error;
}
