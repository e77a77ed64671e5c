/*
 * Runs the X server, its tools and the programs under test as child processes: Spawn starts each
 * one, and End or a SIGKILL after a bounded wait finishes it. cXServer::Start reads the display
 * number from Xvfb through a pipe; Environment passes it on to the children, and XdoTool and Grab
 * fail at once while it is empty. cXProgram reads its child's output without blocking and cuts it
 * into lines. In both classes a pid above 0 means a child still to be ended, which the destructors
 * do.
 */
#include "tests/application/support/x-server.h"

#include "tests/support/child-process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline)
{
    // Clamped at 0, because poll takes a negative time-out as waiting for ever.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Starts program with its standard input on /dev/null, its output and errors on the given
// descriptors (/dev/null for -1); keepFd stays open in the child. The child is sent SIGTERM when
// the test dies, so a crashed test leaves no X server or program behind. -1 when it did not start.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::map<std::string, std::string>& env, int outFd, int errFd, int keepFd = -1)
{
    // Built before the fork: allocating memory in the child is not async-signal-safe.
    const cSpawnVectors vectors(program, args, env);
    // The child reports a failed exec through this pipe; a successful one closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return -1;
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // Only async-signal-safe calls until the exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A parent that died before the prctl call would send no signal; the changed parent pid
        // gives it away.
        if (::getppid() != parent)
            ::_exit(127);
        // Both are close-on-exec, but the copies dup2 makes are not, so only descriptors 0 to 2
        // reach the program.
        const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(input, STDIN_FILENO);
        ::dup2(outFd >= 0 ? outFd : null, STDOUT_FILENO);
        ::dup2(errFd >= 0 ? errFd : null, STDERR_FILENO);
        // The flag is cleared in the child alone; the parent's descriptor stays close-on-exec.
        if (keepFd >= 0)
            ::fcntl(keepFd, F_SETFD, 0);
        ::execve(program.c_str(), vectors.Argv(), vectors.Envp());
        // Reached only when execve failed. errno is saved before write can change it.
        const int error = errno;
        ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    // The parent's writing end must be closed before this read, or it would not end. The read
    // gives 0 bytes once the exec closes the child's end, and the error number when the exec
    // failed.
    int error = 0;
    ssize_t got = -1;
    do
        got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // A child whose exec failed is reaped here, so no zombie stays behind.
    if (pid > 0 && got > 0)
    {
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    // After a failed fork the read also gives 0 bytes, and this returns fork's own -1.
    return pid;
}

// The exit code once pid ended within timeoutMs (reaped), -1 for a signal; nothing on a time-out.
std::optional<int> WaitFor(pid_t pid, int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        // ECHILD means there is no such child left to wait for; with no status to read, the result
        // is -1.
        if (got == pid || (got < 0 && errno == ECHILD))
            return got == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Checked after waitpid, so even a time-out of 0 looks at the child once.
        if (MsLeft(deadline) == 0)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// SIGTERM, a bounded wait, then SIGKILL: the exit code, -1 if it had to be killed.
int End(pid_t pid)
{
    ::kill(pid, SIGTERM);
    // The optional is tested, not the code in it, so an exit code of 0 counts as ended.
    if (const std::optional<int> code = WaitFor(pid, 5000))
        return *code;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

std::string FindProgram(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
    {
        // An empty PATH entry stands for the current directory: with "/usr/bin::/bin" the second
        // candidate is "./" and the program.
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

std::string PanelHostProgram()
{
    return HVX_PANEL_HOST;
}

std::string ScreenGrabProgram()
{
    return HVX_SCREEN_GRAB;
}

int RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env, int timeoutMs)
{
    const pid_t pid = Spawn(program, args, env, -1, -1);
    if (pid < 0)
        return -1;
    if (const std::optional<int> code = WaitFor(pid, timeoutMs))
        return *code;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

cXServer::~cXServer()
{
    if (pid > 0)
        End(pid);
}

bool cXServer::Available()
{
    return !FindProgram("Xvfb").empty() && !FindProgram("xdotool").empty();
}

bool cXServer::Start(std::string& error, int timeoutMs)
{
    const std::string xvfb = FindProgram("Xvfb");
    xdotool = FindProgram("xdotool");
    if (xvfb.empty() || xdotool.empty())
    {
        error = "Xvfb or xdotool is not installed";
        return false;
    }
    int displayPipe[2];
    if (::pipe2(displayPipe, O_CLOEXEC) != 0)
    {
        error = "no pipe";
        return false;
    }
    // A writable array, because mkstemp puts the chosen name in place of the Xs.
    char logPath[] = "/tmp/hvx-xvfb-XXXXXX";
    const int logFd = ::mkstemp(logPath);
    // The child inherits the pipe under the same descriptor number, so the number in the arguments
    // is valid there; keepFd keeps it open across the exec. The parent then closes its own copy,
    // so that the end of Xvfb shows as end of file.
    pid = Spawn(xvfb, {"-displayfd", std::to_string(displayPipe[1]), "-screen", "0", "800x480x24", "-nolisten", "tcp"},
                {}, -1, logFd, displayPipe[1]);
    ::close(displayPipe[1]);
    if (logFd >= 0)
        ::close(logFd);

    // Xvfb writes the display number and a line end once it accepts clients.
    std::string number;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool ended = false;
    // The number may arrive in pieces, so reading goes on to the line end: "9" followed by "9\n"
    // is display :99, not :9.
    while (pid > 0 && number.find('\n') == std::string::npos && !ended)
    {
        pollfd ready{displayPipe[0], POLLIN, 0};
        const int left = MsLeft(deadline);
        if (left == 0 || ::poll(&ready, 1, left) <= 0)
            break;
        char chunk[32];
        const ssize_t got = ::read(displayPipe[0], chunk, sizeof chunk);
        // End of file without a line end: Xvfb gave up, and there is no point in waiting for the
        // deadline.
        if (got <= 0)
            ended = true;
        else
            number.append(chunk, static_cast<size_t>(got));
    }
    ::close(displayPipe[0]);
    if (pid > 0 && number.find('\n') != std::string::npos)
        display = ":" + number.substr(0, number.find('\n'));
    else
    {
        // The log is read before it is unlinked below, and carries Xvfb's own reason into the
        // message.
        error = "Xvfb named no display within " + std::to_string(timeoutMs) + " ms: " + ReadWhole(logPath);
        if (pid > 0)
            End(pid);
        pid = -1;
    }
    ::unlink(logPath);
    return !display.empty();
}

std::map<std::string, std::string> cXServer::Environment() const
{
    // No session bus, as on the instrument: without one named, libdbus tries to start one through
    // the X display, fails, and leaks the reply it read (LeakSanitizer then fails the program).
    std::map<std::string, std::string> env{
        {"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
    // libxkbcommon-x11 copies X atom names, which carry no NUL, with strndup and their length:
    // correct, but AddressSanitizer's strict string check reads on for a NUL and reports an
    // overflow. The X children keep every other check.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string options = asan != nullptr ? asan : "";
    const std::string strict = "strict_string_checks=1";
    // Only this one option is rewritten, and the others in the string stay. Without it the map has
    // no ASAN_OPTIONS entry.
    if (const size_t at = options.find(strict); at != std::string::npos)
        env["ASAN_OPTIONS"] = options.replace(at, strict.size(), "strict_string_checks=0");
    return env;
}

bool cXServer::XdoTool(const std::vector<std::string>& args, int timeoutMs) const
{
    return !display.empty() && RunProgram(xdotool, args, Environment(), timeoutMs) == 0;
}

bool cXServer::Click(int x, int y) const
{
    // Move and click go in one xdotool call, which runs them in that order.
    return XdoTool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

bool cXServer::Key(const std::string& keys) const
{
    return XdoTool({"key", keys});
}

bool cXServer::Type(const std::string& text) const
{
    return XdoTool({"type", text});
}

QImage cXServer::Grab() const
{
    if (display.empty())
        return {};
    char path[] = "/tmp/hvx-grab-XXXXXX.png";
    // The 4 is the length of ".png", the ending mkstemps leaves alone. The file is only reserved
    // here; the grab program writes it.
    const int fd = ::mkstemps(path, 4);
    if (fd < 0)
        return {};
    ::close(fd);
    QImage screen;
    if (RunProgram(ScreenGrabProgram(), {path}, Environment(), 10000) == 0)
        screen.load(QString::fromLocal8Bit(path), "PNG");
    ::unlink(path);
    return screen;
}

QImage cXServer::GrabUntil(const std::function<bool(const QImage&)>& done, int timeoutMs) const
{
    // Each grab starts a program, which paces the loop.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // There is at least one grab, whatever the time-out. A grab under way is not cut short at the
    // deadline and may itself take up to 10 seconds. The returned screen may be null or fail done,
    // so callers test it.
    QImage screen = Grab();
    while (!(!screen.isNull() && done(screen)) && MsLeft(deadline) > 0)
        screen = Grab();
    return screen;
}

cXProgram::~cXProgram()
{
    Stop();
}

bool cXProgram::Start(const std::string& program, const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& env, const std::string& errorLog)
{
    int outPipe[2];
    // A second start is refused until Stop has ended the first program.
    if (pid > 0 || ::pipe2(outPipe, O_CLOEXEC) != 0)
        return false;
    const int errFd = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid = Spawn(program, args, env, outPipe[1], errFd);
    ::close(outPipe[1]);
    if (errFd >= 0)
        ::close(errFd);
    // Non-blocking, so a read that finds nothing after poll returns EAGAIN instead of hanging past
    // the deadline.
    output = outPipe[0];
    ::fcntl(output, F_SETFL, O_NONBLOCK);
    pending.clear();
    seen.clear();
    return pid > 0;
}

std::optional<std::string> cXProgram::NextLine(int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // A line already in pending is returned without polling, even after the program closed its
    // output.
    while (pending.find('\n') == std::string::npos && output >= 0)
    {
        pollfd ready{output, POLLIN, 0};
        const int left = MsLeft(deadline);
        if (left == 0 || ::poll(&ready, 1, left) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t got = ::read(output, chunk, sizeof chunk);
        // End of output or a real error closes the pipe and so ends the loop; EAGAIN and EINTR go
        // round again within the same deadline.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
        {
            ::close(output);
            output = -1;
        }
        else if (got > 0)
            pending.append(chunk, static_cast<size_t>(got));
    }
    const size_t end = pending.find('\n');
    // Text without a line end stays in pending and is not reported as a line.
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = pending.substr(0, end);
    // With "ready\nsho" pending, this call returns "ready" and leaves "sho" for the next read to
    // complete.
    pending.erase(0, end + 1);
    seen.push_back(line);
    return line;
}

bool cXProgram::WaitForLine(const std::string& line, int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // All the lines share one deadline, so a program that keeps printing cannot stretch the wait.
    // With a time-out of 0 nothing is read, not even a buffered line.
    while (MsLeft(deadline) > 0)
    {
        const std::optional<std::string> next = NextLine(MsLeft(deadline));
        if (!next)
            return false;
        if (*next == line)
            return true;
    }
    return false;
}

int cXProgram::Stop()
{
    int code = -1;
    // The program is ended while its pipe is still open, so its last output does not meet a closed
    // pipe and raise SIGPIPE.
    if (pid > 0)
        code = End(pid);
    // Resetting pid and output makes a further Stop, such as the destructor's, do nothing.
    pid = -1;
    if (output >= 0)
        ::close(output);
    output = -1;
    return code;
}
