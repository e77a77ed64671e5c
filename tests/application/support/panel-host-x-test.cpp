/*
 * Gives each test its own X server and, on request, a panel host running on it. SetUp() must have
 * started the server before StartHost() takes its environment.
 */
#include "tests/application/support/panel-host-x-test.h"

#include "tests/application/support/pixel-rules.h"

#include <sstream>

std::string Lines(const std::vector<std::string>& lines)
{
    std::stringstream text;
    for (const std::string& line : lines)
        text << "\n  " << line;
    return text.str();
}

void cPanelHostXTest::SetUp()
{
    if (!cXServer::Available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/packages)";
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
}

void cPanelHostXTest::StartHost(const std::vector<std::string>& args, const std::string& logName)
{
    // A failed ASSERT_ leaves only this function, so a caller that must stop too wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(host.Start(PanelHostProgram(), args, server.Environment(), ScreenshotPath(logName + ".log")));
    ASSERT_TRUE(host.WaitForLine("ready")) << "the host printed:" << Lines(host.Seen());
}
