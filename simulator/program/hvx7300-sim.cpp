// The simulated instrument as a program of its own: every module of the instrument on its device
// path under the path root (HVX7300_ROOT), changed while it runs by control lines on its
// standard input or on a named pipe (--control PATH). Each line gets one answer line on the
// standard output. SIGTERM, SIGINT and SIGHUP end it cleanly, taking the devices away.
// --remote-rs232 PATH joins the instrument's RS-232 remote port to a terminal at PATH (under
// the path root) that a serial client opens, as a null-modem cable would.
//
//   hvx7300-sim [--mettler] [--external-barometer] [--absolute-base] [--control PATH]
//               [--remote-rs232 PATH]
#include "instrument/utility/path-root.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-null-modem.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A control line longer than this is dropped whole.
constexpr size_t LINE_MAX = 4096;

void Say(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Bytes of one input, cut into lines.
struct cLineReader
{
    int fd = -1;
    std::string line;
    bool dropping = false;

    // Reads what waits; false at the end of the input.
    bool Take(cSimInstrument& sim)
    {
        char buffer[1024];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
            return errno == EAGAIN || errno == EINTR;
        if (got == 0)
            return false;
        for (ssize_t i = 0; i < got; ++i)
        {
            const char c = buffer[i];
            if (c == '\n')
            {
                if (!dropping && !line.empty())
                    Say(sim.Control(line));
                else if (dropping)
                    Say("error: line too long");
                line.clear();
                dropping = false;
            }
            else if (line.size() >= LINE_MAX)
                dropping = true;
            else if (!dropping)
                line += c;
        }
        return true;
    }
};

int Usage()
{
    std::fprintf(stderr, "usage: hvx7300-sim [--mettler] [--external-barometer] [--absolute-base] [--control PATH] "
                         "[--remote-rs232 PATH] [--gpib-interface] [--board-bootloader]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    sSimInstrumentOptions options;
    std::string controlPath;
    std::string remotePath;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--mettler")
            options.mettler = true;
        else if (arg == "--external-barometer")
            options.externalBarometer = true;
        else if (arg == "--absolute-base")
            options.absoluteBase = true;
        else if (arg == "--gpib-interface")
            options.gpibInterface = true;
        else if (arg == "--board-bootloader")
            options.boardBootloader = true;
        else if (arg == "--control" && i + 1 < argc)
            controlPath = argv[++i];
        else if (arg == "--remote-rs232" && i + 1 < argc && argv[i + 1][0] == '/')
            remotePath = argv[++i];
        else
            return Usage();
    }

    // The signals are taken in the loop below, never by a handler; blocked before any thread
    // starts, so no simulator thread takes them either.
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    const int signals = ::signalfd(-1, &ending, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signals < 0)
    {
        std::fprintf(stderr, "hvx7300-sim: signalfd: %s\n", std::strerror(errno));
        return 1;
    }

    cLineReader console;
    console.fd = STDIN_FILENO;
    cLineReader pipe;
    if (!controlPath.empty())
    {
        if (::mkfifo(controlPath.c_str(), 0600) != 0 && errno != EEXIST)
        {
            std::fprintf(stderr, "hvx7300-sim: cannot make %s: %s\n", controlPath.c_str(), std::strerror(errno));
            return 1;
        }
        // Opened for writing too, so the pipe never reads as ended between two writers.
        pipe.fd = ::open(controlPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (pipe.fd < 0)
        {
            std::fprintf(stderr, "hvx7300-sim: cannot open %s: %s\n", controlPath.c_str(), std::strerror(errno));
            return 1;
        }
    }

    int code = 0;
    {
        cSimInstrument sim(options);
        std::string failed;
        if (!sim.Open(failed))
        {
            std::fprintf(stderr, "hvx7300-sim: cannot open %s under %s\n", failed.c_str(),
                         cPathRoot::Root().empty() ? "/" : cPathRoot::Root().c_str());
            return 1;
        }
        cSimNullModem remote;
        if (!remotePath.empty() && !remote.Open(remotePath))
        {
            std::fprintf(stderr, "hvx7300-sim: cannot open the remote port's terminal %s\n", remotePath.c_str());
            return 1;
        }
        Say("ready: the simulated instrument is under " + (cPathRoot::Root().empty() ? std::string("/") : cPathRoot::Root()));

        bool consoleOpen = true;
        for (;;)
        {
            struct pollfd fds[3 + cSimNullModem::POLL_ENTRIES] = {
                {signals, POLLIN, 0}, {consoleOpen ? console.fd : -1, POLLIN, 0}, {pipe.fd, POLLIN, 0}};
            remote.Prepare(fds + 3);
            if (::poll(fds, 3 + cSimNullModem::POLL_ENTRIES, -1) < 0 && errno != EINTR)
            {
                code = 1;
                break;
            }
            if (fds[0].revents & POLLIN)
                break;
            if (fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))
                consoleOpen = (fds[1].revents & POLLNVAL) == 0 && console.Take(sim);
            if (fds[2].revents & POLLIN)
                pipe.Take(sim);
            remote.Serve(fds + 3);
        }
        remote.Close();
        sim.Close();
    }
    if (pipe.fd >= 0)
    {
        ::close(pipe.fd);
        ::unlink(controlPath.c_str());
    }
    Say("stopped");
    return code;
}
