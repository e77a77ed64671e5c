// The program's window on a real X server of the test's own: it comes up 800x480 over the
// simulated instrument, and Escape on the window ends the program with 0.
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <csignal>
#include <cstdlib>
#include <set>

namespace
{
// More than a bare screen: the window drew its pages.
bool Drawn(const QImage& image)
{
    if (image.isNull() || image.width() != 800 || image.height() != 480)
        return false;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16)
            colours.insert(image.pixel(x, y));
    return colours.size() > 2;
}
} // namespace

TEST(WindowXTest, TheWindowComesUpAndEscapeEndsTheProgramWithZero)
{
    if (!cXServer::Available())
        GTEST_SKIP() << "no Xvfb or xdotool";
    cXServer x;
    std::string error;
    ASSERT_TRUE(x.Start(error)) << error;
    for (const auto& [name, value] : x.Environment())
        ::setenv(name.c_str(), value.c_str(), 1);
    cInstrumentRun run;
    ASSERT_TRUE(run.StartSimulator());
    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate());
    const QImage screen = x.GrabUntil(Drawn);
    SaveScreenshot(screen, "window-start");
    ASSERT_TRUE(Drawn(screen));
    // The home screen's title strip is black and its body the screens' dark blue; the menu's
    // body is black.
    const struct
    {
        int x, y;
        QColor colour;
    } rules[] = {{20, 24, QColor(0, 0, 0)}, {264, 300, QColor(16, 16, 80)}, {500, 400, QColor(16, 16, 80)},
                 {660, 300, QColor(0, 0, 0)}};
    for (const auto& rule : rules)
    {
        const QColor seen = screen.pixelColor(rule.x, rule.y);
        EXPECT_TRUE(ColourNear(seen, rule.colour))
            << rule.x << "," << rule.y << " is " << seen.name().toStdString();
    }
    ASSERT_TRUE(x.Key("Escape"));
    EXPECT_EQ(run.instrument.Wait(20000), 0);
}

namespace
{
// The status box's buttons on the screen.
const QRect WARNING_ICON(295 + 185, 4, 46, 40);
const QRect UPGRADE_ICON(295 + 0, 4, 46, 40);

int Count(const QImage& image, const QRect& area, bool (*match)(QColor))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += match(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}
bool Yellow(QColor c)
{
    return c.red() > 200 && c.green() > 140 && c.blue() < 90;
}
bool Bright(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}
// The drawn warning or upgrade icon covers well over this many pixels of its box.
constexpr int ICON_PIXELS = 40;
} // namespace

TEST(WindowXTest, TheWarningIconStaysLitAfterTheRemoteQueueIsReadAndTheUpgradeIconFollowsTheDrive)
{
    if (!cXServer::Available())
        GTEST_SKIP() << "no Xvfb or xdotool";
    cXServer x;
    std::string error;
    ASSERT_TRUE(x.Start(error)) << error;
    for (const auto& [name, value] : x.Environment())
        ::setenv(name.c_str(), value.c_str(), 1);
    cInstrumentRun run;
    ASSERT_TRUE(run.StartSimulator());
    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate());

    // A refused remote command queues an error for the client and for the display.
    run.Ask("ACTIVESCREEN 99");
    QImage screen = x.GrabUntil([](const QImage& image) { return Count(image, WARNING_ICON, Yellow) > ICON_PIXELS; });
    SaveScreenshot(screen, "window-warning-lit");
    ASSERT_GT(Count(screen, WARNING_ICON, Yellow), ICON_PIXELS) << "the warning icon is lit";
    run.DrainErrors();
    screen = x.GrabUntil([](const QImage&) { return false; }, 600);
    EXPECT_GT(Count(screen, WARNING_ICON, Yellow), ICON_PIXELS) << "still lit: the display's queue holds the errors";

    ASSERT_TRUE(x.Click(WARNING_ICON.center().x(), WARNING_ICON.center().y()));
    screen = x.GrabUntil([](const QImage& image) { return Count(image, WARNING_ICON, Yellow) == 0; });
    SaveScreenshot(screen, "window-error-list");
    EXPECT_EQ(Count(screen, WARNING_ICON, Yellow), 0) << "dark on the error list the click opened";

    EXPECT_EQ(Count(screen, UPGRADE_ICON, Bright), 0) << "no drive, no upgrade icon";
    const std::string mounts = run.root.ReadFile("/proc/mounts");
    ASSERT_TRUE(run.root.WriteFile("/proc/mounts", mounts + "/dev/sda1 /media/sda1 vfat rw 0 0\n"));
    screen = x.GrabUntil([](const QImage& image) { return Count(image, UPGRADE_ICON, Bright) > ICON_PIXELS / 2; });
    SaveScreenshot(screen, "window-upgrade-icon");
    EXPECT_GT(Count(screen, UPGRADE_ICON, Bright), ICON_PIXELS / 2) << "a mounted drive shows the upgrade icon";

    run.instrument.Signal(SIGTERM);
    EXPECT_EQ(run.instrument.Wait(20000), 0);
}
