/*
 * Starts an X server for each test, then the panel host on it when the test asks. StartHost()
 * returns its outcome, so the caller chooses between ASSERT_TRUE and EXPECT_TRUE.
 */
#include "tests/application/support/panel-host-x.h"

#include "tests/application/support/pixel-rules.h"

#include <sstream>

std::string SeenLines(const std::vector<std::string>& lines)
{
    std::stringstream text;
    for (const std::string& line : lines)
        text << "\n  " << line;
    return text.str();
}

void cPanelHostXTest::SetUp()
{
    // The skip returns from SetUp() before the server is started, and the test body does not run.
    if (!cXServer::Available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/packages)";
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
}

::testing::AssertionResult cPanelHostXTest::StartHost(const std::vector<std::string>& args, const std::string& logName)
{
    if (!host.Start(PanelHostProgram(), args, server.Environment(), ScreenshotPath(logName + ".log")))
        return ::testing::AssertionFailure() << "the panel host did not start";
    if (!host.WaitForLine("ready"))
        return ::testing::AssertionFailure() << "the host printed:" << SeenLines(host.Seen());
    return ::testing::AssertionSuccess();
}
