#pragma once
// The X tests of one panel: a private Xvfb and the panel host under it showing that panel.
#include "tests/application/support/x-server.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The lines a program printed, each on a line of its own, for a failure message.
std::string SeenLines(const std::vector<std::string>& lines);

class cPanelHostXTest : public ::testing::Test
{
protected:
    // Skips the test without Xvfb or xdotool, else starts the server.
    void SetUp() override;
    // Starts the host with these arguments (the panel's name first) and waits until it painted;
    // its standard error goes to <logName>.log beside the screenshots.
    ::testing::AssertionResult StartHost(const std::vector<std::string>& args, const std::string& logName);

    cXServer server;
    cXProgram host;
};
