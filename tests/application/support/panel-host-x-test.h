#pragma once
// The fixture of the X tests that run the panel host: a private Xvfb started for each test (the
// test skips without Xvfb or xdotool) and the host on it, showing one panel.
#include "tests/application/support/x-server.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The lines a program printed, one per line and indented, for a failure message.
std::string Lines(const std::vector<std::string>& lines);

class cPanelHostXTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // Starts the host with the panel's name and arguments, its standard error in
    // screenshots/<logName>.log, and waits for its "ready" (a test failure otherwise).
    void StartHost(const std::vector<std::string>& args, const std::string& logName);

    cXServer server;
    cXProgram host;
};
