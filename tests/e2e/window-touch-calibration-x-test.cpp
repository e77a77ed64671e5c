// The touch-screen calibration of the running program on an X server of the test's own, started
// by a remote TOUCHCAL, against the stand-in touch tools (found on PATH as on the instrument,
// createmd5 under the root): the target drawn centred on its point while the tool waits, a dead
// touch screen ending with the failure text and the client answered again afterwards, and a
// completed run leaving a calibration file that maps every touch onto its target.
#include "instrument/utility/system-call.h"
#include "instrument/utility/touch-calibration.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"
#include "tests/e2e/window-x-fixture.h"
#include "tests/support/touch-queue.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QRect>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
const char* const CALIBRATION_FILE = "/etc/pointercal";
const QColor BLACK(0, 0, 0);
// The overlay's message above the targets' row, and its OK button.
const QRect MESSAGE(0, 50, 800, 200);
const QRect FINAL(325, 370, 150, 75);

// The five targets' centres, in the order the run asks for them.
const QPoint TARGETS[cTouchCalibration::TARGETS] = {{75, 75}, {725, 75}, {725, 405}, {75, 405}, {400, 240}};

class TouchCalibrationX : public cWindowX
{
protected:
    // The stand-in touch tools on PATH, the calibration file's place, the checksum tool under
    // the root.
    void Prepare() override
    {
        const char* path = std::getenv("PATH");
        oldPath = path != nullptr ? path : "";
        ::setenv("PATH", (std::string(HVX_TOUCH_TOOLS) + ":" + oldPath).c_str(), 1);
        ::setenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE, CALIBRATION_FILE, 1);
        ASSERT_TRUE(run.root.WriteFile("/etc/.keep", "") && run.root.WriteFile("/tovrak/.keep", ""));
        ASSERT_EQ(::symlink((std::string(HVX_TOUCH_TOOLS) + "/createmd5").c_str(),
                            (run.root.Path() + cTouchCalibration::CHECKSUM).c_str()),
                  0);
    }
    void TearDown() override
    {
        if (!oldPath.empty())
            ::setenv("PATH", oldPath.c_str(), 1);
        ::unsetenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE);
        cWindowX::TearDown();
    }

    // The white of the target near its point: its centre, (-1, -1) when none is drawn there.
    static QPointF TargetAt(const QImage& image, QPoint point)
    {
        return WhiteCentre(image, QRect(point - QPoint(50, 50), QSize(100, 100)));
    }
    static bool Covered(const QImage& image)
    {
        return !image.isNull() && ColourNear(image.pixelColor(4, 300), BLACK) &&
               ColourNear(image.pixelColor(100, 300), BLACK);
    }
    // The touch library's reading of the calibration file.
    bool Map(int rx, int ry, double& sx, double& sy) const
    {
        std::istringstream in(run.root.ReadFile(CALIBRATION_FILE));
        long a[7];
        for (long& v : a)
            in >> v;
        if (!in || a[6] == 0)
            return false;
        sx = (a[2] + static_cast<double>(a[0]) * rx + static_cast<double>(a[1]) * ry) / a[6];
        sy = (a[5] + static_cast<double>(a[3]) * rx + static_cast<double>(a[4]) * ry) / a[6];
        return true;
    }

    std::string oldPath;
};
} // namespace

// The touch screen answers the first two targets and then goes dead: the third target stays on
// the screen, centred on its point, while the tool waits out its limit; the run then fails
// with its text, no calibration is written, and the client that started it is answered again.
TEST_F(TouchCalibrationX, ADeadTouchScreenEndsWithTheFailureTextAndTheClientIsAnsweredAgain)
{
    ASSERT_TRUE(run.root.WriteFile(TOUCH_QUEUE, TouchBlock(400, 400) + TouchBlock(3000, 400) + HangBlock()));
    const std::string commandSet = run.Ask("CMDSET?");
    ASSERT_FALSE(commandSet.empty());
    ASSERT_TRUE(run.client.Send("TOUCHCAL\r\n"));

    const QPoint third = TARGETS[2];
    const QImage waiting =
        x.GrabUntil([third](const QImage& image) { return Covered(image) && TargetAt(image, third).x() >= 0; }, 15000);
    SaveScreenshot(waiting, "touch-calibration-third-target");
    const QPointF centre = TargetAt(waiting, third);
    EXPECT_NEAR(centre.x(), third.x(), 1.0) << "the target's rings centred on its point";
    EXPECT_NEAR(centre.y(), third.y(), 1.0);
    EXPECT_LT(TargetAt(waiting, TARGETS[0]).x(), 0) << "the first target is no longer drawn";

    // The tool's 30 s limit, then two more reads with nothing: the failure text and OK.
    const QImage failed =
        x.GrabUntil([](const QImage& image) { return Covered(image) && AreaNotOneColour(image, Inside(FINAL)); },
                    static_cast<int>(cSystemCall::TIME_LIMIT_MS) + 20000);
    SaveScreenshot(failed, "touch-calibration-failed");
    EXPECT_TRUE(AreaNotOneColour(failed, MESSAGE)) << "a message is shown";
    EXPECT_TRUE(AreaNotOneColour(failed, Inside(FINAL))) << "OK is shown";
    EXPECT_LT(TargetAt(failed, third).x(), 0) << "no target left on the screen";
    EXPECT_EQ(run.root.ReadFile(CALIBRATION_FILE), "");
    EXPECT_EQ(run.Ask("CMDSET?"), commandSet) << "the client is answered again";

    // OK leaves the overlay for the service screen.
    ASSERT_TRUE(x.Click(FINAL.center().x(), FINAL.center().y()));
    const QImage after = x.GrabUntil([](const QImage& image) { return !Covered(image); });
    SaveScreenshot(after, "touch-calibration-ok");
    EXPECT_FALSE(Covered(after));
}

// Every target touched (raw = 4 x screen + 100): the run succeeds and the calibration file it
// leaves maps each touch back onto its target within one pixel, its checksum beside it.
TEST_F(TouchCalibrationX, ACompletedRunMapsEveryTouchOntoItsTarget)
{
    std::string queue;
    for (const QPoint& t : TARGETS)
        queue += TouchBlock(4 * t.x() + 100, 4 * t.y() + 100);
    ASSERT_TRUE(run.root.WriteFile(TOUCH_QUEUE, queue));
    ASSERT_TRUE(run.client.Send("TOUCHCAL\r\n"));
    const QImage done = x.GrabUntil(
        [](const QImage& image) { return Covered(image) && AreaNotOneColour(image, Inside(FINAL)); }, 20000);
    SaveScreenshot(done, "touch-calibration-successful");
    ASSERT_TRUE(AreaNotOneColour(done, Inside(FINAL))) << "the run ended with OK shown";
    for (const QPoint& t : TARGETS)
    {
        double sx = 0;
        double sy = 0;
        ASSERT_TRUE(Map(4 * t.x() + 100, 4 * t.y() + 100, sx, sy)) << run.root.ReadFile(CALIBRATION_FILE);
        EXPECT_NEAR(sx, t.x(), 1.0);
        EXPECT_NEAR(sy, t.y(), 1.0);
    }
    EXPECT_FALSE(run.root.ReadFile(std::string(CALIBRATION_FILE) + ".md5").empty());
}
