// The program's window on a real X server of the test's own: it comes up 800x480 over the
// simulated instrument, and Escape on the window ends the program with 0.
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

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

TEST(WindowOnX, TheWindowComesUpAndEscapeEndsTheProgramWithZero)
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
