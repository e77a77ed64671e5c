/*
 * Runs the instrument program and its simulator as child processes under one temporary root and
 * talks to both for the tests. Construction lays down the port setting and a head file, so both
 * are there before a program starts. The simulator takes lines on its standard input and answers
 * in sim.out, which is polled; the instrument is queried over one TCP client. That client is
 * connected in WaitForGate, so Ask, Tell, AskUntil and DrainErrors come after it.
 */
#include "tests/e2e/instrument-process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}
} // namespace

cInstrumentRun::cInstrumentRun() : port(FreeTcpPort())
{
    // The program opens its window; without a display of the test's own it draws offscreen.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(port) + "\n");
    cChildProcess head;
    head.Start(HVX7300_HEAD_FILE_PROGRAM, {"SIM1", "10", "100"}, root.Path(), root.Path() + "/head-file.out", false);
    head.Wait(10000);
}

cInstrumentRun::~cInstrumentRun()
{
    // Both logs lie under the root, so they are printed while it still exists.
    if (::testing::Test::HasFailure())
        std::fprintf(stderr, "instrument:\n%s\nsimulator:\n%s\n", root.ReadFile("/instrument.out").c_str(),
                     root.ReadFile("/sim.out").c_str());
    client.Close();
    // The instrument ends first, so its simulated devices outlast it.
    instrument.Signal(SIGTERM);
    instrument.Wait(10000);
    simulator.Signal(SIGTERM);
    simulator.Wait(10000);
}

bool cInstrumentRun::StartSimulator(const std::vector<std::string>& options)
{
    // The last argument makes standard input a pipe, which Control writes to.
    if (!simulator.Start(HVX7300_SIM_PROGRAM, options, root.Path(), root.Path() + "/sim.out", true))
        return false;
    // The devices are there once the simulator has answered its first line.
    return Control("help");
}

bool cInstrumentRun::StartInstrument(bool closedInput)
{
    return instrument.Start(HVX7300_PROGRAM, {}, root.Path(), root.Path() + "/instrument.out", false, closedInput);
}

bool cInstrumentRun::StartInstrumentWithConsole()
{
    return instrument.Start(HVX7300_PROGRAM, {}, root.Path(), root.Path() + "/instrument.out", true);
}

bool cInstrumentRun::Control(const std::string& line, int64_t timeoutMs)
{
    // Taken before the write: whatever sim.out holds beyond this length counts as the answer.
    const std::string before = root.ReadFile("/sim.out");
    if (!simulator.Write(line + "\n"))
        return false;
    const Clock::time_point start = Clock::now();
    while (MsSince(start) < timeoutMs)
    {
        const std::string now = root.ReadFile("/sim.out");
        // The closing newline keeps a half-written line from being judged. New text "error ..."
        // gives false, any other text true.
        if (now.size() > before.size() && now.back() == '\n')
            return now.substr(before.size()).rfind("error", 0) != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool cInstrumentRun::WaitForGate(int64_t timeoutMs)
{
    const Clock::time_point start = Clock::now();
    bool connected = false;
    while (MsSince(start) < timeoutMs)
    {
        if (!connected)
            connected = client.Connect(port);
        if (!connected)
        {
            client.Close();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        // A failed send clears the flag, so the next pass connects anew.
        connected = client.Send("?\r\n");
        if (!client.Receive(200).empty())
        {
            // A reply to an earlier "?" may still be on its way.
            while (!client.Receive(100).empty())
            {
            }
            return true;
        }
    }
    return false;
}

std::string cInstrumentRun::Ask(const std::string& line, int waitMs)
{
    if (!client.Send(line + "\r\n"))
        return "";
    std::string reply;
    const Clock::time_point start = Clock::now();
    while (MsSince(start) < waitMs)
    {
        reply += client.Receive(waitMs);
        // A reply may arrive in pieces; CR LF ends it. When time runs out, the part received so
        // far is returned.
        if (reply.size() >= 2 && reply.compare(reply.size() - 2, 2, "\r\n") == 0)
            break;
    }
    return reply;
}

bool cInstrumentRun::Tell(const std::string& line)
{
    // True does not mean the command was accepted: a refused one leaves its error in the queue.
    return client.Send(line + "\r\n") && !Ask("CMDSET?").empty();
}

std::string cInstrumentRun::AskUntil(const std::string& line, bool (*done)(const std::string&), int64_t timeoutMs)
{
    const Clock::time_point start = Clock::now();
    std::string reply;
    // Asks at least once, even with no time left. The last reply comes back whether or not it
    // satisfied done, so callers check it again.
    do
    {
        reply = Ask(line);
        if (done(reply))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (MsSince(start) < timeoutMs);
    return reply;
}

void cInstrumentRun::DrainErrors()
{
    // The limit ends the loop even if errors keep coming; an empty reply ends it too.
    for (int i = 0; i < 32; ++i)
        if (Ask("ERROR?").rfind("E", 0) != 0)
            return;
}

double ReplyNumber(const std::string& reply)
{
    if (reply.size() < 2)
        return NAN;
    char* end = nullptr;
    // The first character is the error mark or a blank: "E+2.5" and " +2.5" both give 2.5, while "
    // BAR" gives NaN.
    const std::string text = reply.substr(1);
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? NAN : value;
}
