#pragma once
// A null-modem cable between two pseudo-terminals: the instrument opens one at its device path
// (the RS-232 remote port, "/dev/ttyS3"), a serial client the other at a path of its own. Bytes
// pass both ways as they come, through a bounded buffer per direction: a side that does not
// read holds the other back and nothing is dropped. Served from the caller's poll loop.
#include "simulator/sim-terminal.h"

#include <poll.h>
#include <string>

class cSimNullModem
{
public:
    static constexpr const char* INSTRUMENT_DEVICE = "/dev/ttyS3";
    static constexpr size_t BUFFER_SIZE = 4096;
    // The poll entries Prepare fills.
    static constexpr int POLL_ENTRIES = 2;

    cSimNullModem() = default;
    ~cSimNullModem();
    cSimNullModem(const cSimNullModem&) = delete;
    cSimNullModem& operator=(const cSimNullModem&) = delete;

    // Both terminals, linked under the path root; false, with nothing left open, when one
    // cannot be opened.
    bool Open(const std::string& clientPath);
    void Close();
    bool IsOpen() const { return ends[0].master >= 0; }

    // The poll entries for both ends (fd -1 while closed), then the bytes moved after poll.
    void Prepare(struct pollfd* fds) const;
    void Serve(const struct pollfd* fds);

private:
    sSimTerminal ends[2];
    // pending[i]: read from end i, waiting to be written to the other end.
    std::string pending[2];
};
