#pragma once
// The instrument program and the simulated instrument as a test system meets them: both started
// as child processes under one temporary root, the instrument's remote TCP port on a port that
// was free, the simulator's control lines written to its standard input.
#include "tests/support/child-process.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <cstdint>
#include <string>
#include <vector>

class cInstrumentRun
{
public:
    // A fresh root with the SD card, the remote port and one gauge head (Kn 10 bar/kg).
    cInstrumentRun();
    ~cInstrumentRun();

    bool StartSimulator(const std::vector<std::string>& options = {});
    bool StartInstrument(bool closedInput = false);
    // With its standard input a pipe: instrument.Write types on its console.
    bool StartInstrumentWithConsole();
    // One control line to the simulator; true once it answered "ok".
    bool Control(const std::string& line, int64_t timeoutMs = 10000);
    // Waits until the instrument answers "?" on its TCP port (the gate open).
    bool WaitForGate(int64_t timeoutMs = 60000);
    // One line to the instrument and its reply (terminator included); "" when none came.
    std::string Ask(const std::string& line, int waitMs = 3000);
    // A command, which answers nothing; true once the query behind it was answered.
    bool Tell(const std::string& line);
    // Asks until the reply satisfies done or the time is up; the last reply.
    std::string AskUntil(const std::string& line, bool (*done)(const std::string&), int64_t timeoutMs);
    // Reads the error queue until it answers without the error mark.
    void DrainErrors();

    cTempRoot root;
    unsigned port = 0;
    cChildProcess simulator;
    cChildProcess instrument;
    cTcpClient client;
};

// The reading in a reply such as " +2.4963187E+01\r\n"; NaN for none.
double ReplyNumber(const std::string& reply);
