// Random bytes from a remote client through an in-memory port into the remote manager: line
// cleaning, the split and the dispatch in both command sets, repeat mode and reply formatting.
// Every reply must end with its terminator, and the history and the error queue stay bounded.
#include "instrument/communications/comm-memory.h"
#include "instrument/install/installer.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/program-runner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string scratch;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

void RemoveScratch()
{
    cPowerOn::CloseDatabase();
    ::nftw(scratch.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The settings handlers store what they set: the store goes to a scratch folder, in memory
// where there is one (every store is flushed to its medium).
bool ScratchRoot()
{
    std::string pattern = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                          "/hvx7300-fuzz-remote-XXXXXX";
    Check(::mkdtemp(pattern.data()) != nullptr);
    scratch = pattern;
    cPathRoot::Set(scratch);
    std::atexit(RemoveScratch);
    // No command runs a real program (the flash remounts of the permanent-storage copy).
    static cRecordingProgramRunner runner;
    cProgramRunner::Install(&runner);
    return true;
}

// INSTALL from the network hands the connection to the installer, whose frames are no replies.
bool installerRan = false;

const eSource POLLED[] = {SOURCE_RS232, SOURCE_USB, SOURCE_TCPIP, SOURCE_GPIB};

struct sWrite
{
    std::string bytes;
    std::string end;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool root = ScratchRoot();
    (void)root;
    if (size < 2)
        return 0;
    cTestClock clock;
    cScopedClock scoped(clock);
    cError::Clear();
    installerRan = false;
    cInstaller::SetProgramStop([](int) { installerRan = true; });

    cRemoteMgr mgr;
    cCommMemory ports[4] = {cCommMemory(static_cast<eCommPort>(4)), cCommMemory(static_cast<eCommPort>(1)),
                            cCommMemory(COMM_ETHERNET), cCommMemory(static_cast<eCommPort>(3))};
    for (int i = 0; i < 4; ++i)
    {
        mgr.SetSourcePort(POLLED[i], &ports[i]);
        ports[i].Connect();
    }
    const auto set = static_cast<cParser::eCommandSet>(data[0] & 1);
    for (int s = 0; s < 10; ++s)
        mgr.GetParser(static_cast<eSource>(s))->SetCommandSet(set);
    const auto term = static_cast<eOutputTermination>(((data[0] >> 1) & 3) % OUTPUT_TERM_COUNT);
    mgr.SetOutputTermination(term);
    mgr.setLoadCellReady(true);
    // What each port wrote, with the terminator in force when it was written.
    std::vector<sWrite> writes[4];
    for (int p = 0; p < 4; ++p)
        ports[p].onWrite = [&mgr, &writes, p](const std::string& out) {
            writes[p].push_back({out, sOutputTermination::text[mgr.GetOutputTermination()]});
        };
    cCommMemory& client = ports[(data[0] >> 3) & 3];
    const size_t chunk = data[1] % 64 + 1;

    for (size_t at = 2; at < size; at += chunk)
    {
        client.Inject(std::string(reinterpret_cast<const char*>(data + at), std::min(chunk, size - at)));
        mgr.Update();
        clock.Advance(5000 + (data[1] & 0x80 ? 50000 : 0));
        Check(mgr.GetRemoteHistorySize() <= cRemoteMgr::HISTORY_LINES);
        Check(cError::size() <= cError::QUEUE_DEPTH);
    }
    for (int i = 0; i < 3; ++i)
    {
        mgr.Update();
        clock.Advance(60000);
    }

    // Each reply leaves in one write and ends with the terminator in force then (TERMCHAR may
    // change it between replies); a switch of command set may change the terminator's
    // neighbours but never the terminator, and replies hold no line ends of their own.
    for (int p = 0; p < 4; ++p)
    {
        if (installerRan && p == 2)
            continue;
        for (const sWrite& w : writes[p])
        {
            Check(w.bytes.size() >= w.end.size() &&
                  w.bytes.compare(w.bytes.size() - w.end.size(), w.end.size(), w.end) == 0);
            for (size_t i = 0; i + w.end.size() < w.bytes.size(); ++i)
                Check(w.bytes[i] != '\r' && w.bytes[i] != '\n');
        }
    }
    Check(mgr.GetRemoteHistorySize() <= cRemoteMgr::HISTORY_LINES);
    Check(cError::size() <= cError::QUEUE_DEPTH);
    return 0;
}
