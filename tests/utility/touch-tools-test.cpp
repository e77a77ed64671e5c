// The touch calibration run with the real child-program runner against stand-in touch tools
// (programs of their own, found on PATH as on the instrument, createmd5 under the root): the
// calibration file the run leaves maps every raw point back onto its target within one pixel,
// and a run whose points or tools fail leaves no reload request.
#include "instrument/utility/file-system.h"
#include "instrument/utility/touch-calibration.h"
#include "tests/support/temp-root.h"
#include "tests/support/touch-queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const char* const CALIBRATION_FILE = "/etc/pointercal";

struct sMap
{
    const char* what;
    // The raw point a touch at the screen point gives.
    std::function<void(int sx, int sy, int& rx, int& ry)> raw;
    bool calibrated;
};

// Target k's centre on the 800 x 480 screen and the raw point a touch there gives.
struct sTarget
{
    int sx = 0;
    int sy = 0;
    int rx = 0;
    int ry = 0;
};
sTarget Target(const sMap& map, int k)
{
    sTarget t;
    cTouchCalibration::TargetCentre(k, 800, 480, t.sx, t.sy);
    map.raw(t.sx, t.sy, t.rx, t.ry);
    return t;
}

// The first `touched` targets touched once each.
std::string Queue(const sMap& map, int touched = cTouchCalibration::TARGETS)
{
    std::string queue;
    for (int k = 0; k < touched; ++k)
    {
        const sTarget t = Target(map, k);
        queue += TouchBlock(t.rx, t.ry);
    }
    return queue;
}

class TouchTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        setenv("PATH", (std::string(HVX_TOUCH_TOOLS) + ":" + path).c_str(), 1);
        setenv("HVX7300_ROOT", root.Path().c_str(), 1);
        setenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE, CALIBRATION_FILE, 1);
        unsetenv(cTouchCalibration::RELOAD_VARIABLE);
        ASSERT_TRUE(root.WriteFile("/etc/.keep", ""));
        InstallChecksumTool();
    }
    void TearDown() override
    {
        setenv("PATH", path.c_str(), 1);
        unsetenv("HVX7300_ROOT");
        unsetenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE);
        unsetenv(cTouchCalibration::RELOAD_VARIABLE);
    }
    void InstallChecksumTool()
    {
        ASSERT_TRUE(root.WriteFile("/tovrak/.keep", ""));
        const std::string target = root.Path() + cTouchCalibration::CHECKSUM;
        ASSERT_EQ(::symlink((std::string(HVX_TOUCH_TOOLS) + "/createmd5").c_str(), target.c_str()), 0);
    }
    bool Run(const std::string& queue)
    {
        EXPECT_TRUE(root.WriteFile(TOUCH_QUEUE, queue));
        return cTouchCalibration::Run(800, 480, [](int, int) {}, pointList);
    }
    // The touch library's reading of the calibration file: screen = (c + a*raw x + b*raw y) / s.
    bool Map(int rx, int ry, double& sx, double& sy) const
    {
        std::istringstream in(root.ReadFile(CALIBRATION_FILE));
        long a[7];
        long width = 0;
        long height = 0;
        for (long& v : a)
            in >> v;
        in >> width >> height;
        if (!in || a[6] == 0 || width != 800 || height != 480)
            return false;
        sx = (a[2] + static_cast<double>(a[0]) * rx + static_cast<double>(a[1]) * ry) / a[6];
        sy = (a[5] + static_cast<double>(a[3]) * rx + static_cast<double>(a[4]) * ry) / a[6];
        return true;
    }
    static std::string Reload()
    {
        const char* value = std::getenv(cTouchCalibration::RELOAD_VARIABLE);
        return value != nullptr ? value : "<unset>";
    }

    cTempRoot root;
    std::string path;
    std::string pointList;
};

TEST_F(TouchTools, TheCalibrationMapsEveryRawPointOntoItsTargetWithinOnePixel)
{
    const sMap maps[] = {
        {"four times plus 100", [](int sx, int sy, int& rx, int& ry) { rx = 4 * sx + 100, ry = 4 * sy + 100; }, true},
        // A screen mounted turned: raw X follows the screen's Y and raw Y falls with its X.
        {"turned", [](int sx, int sy, int& rx, int& ry) { rx = 7 * sy + 300, ry = 4000 - 5 * sx; }, true},
        {"sheared", [](int sx, int sy, int& rx, int& ry) { rx = 3 * sx + sy + 40, ry = 2 * sy - sx / 4 + 900; }, true},
    };
    for (const auto& m : maps)
    {
        unsetenv(cTouchCalibration::RELOAD_VARIABLE);
        ASSERT_TRUE(Run(Queue(m))) << m.what;
        if (&m == &maps[0])
        {
            EXPECT_EQ(pointList, "800 480 400 3000 3000 400 1700 75 725 725 75 400 400 400 1720 1720 1060 75 75 405 405 240 ");
        }
        for (int k = 0; k < cTouchCalibration::TARGETS; ++k)
        {
            const sTarget t = Target(m, k);
            double mx = 0;
            double my = 0;
            ASSERT_TRUE(Map(t.rx, t.ry, mx, my)) << m.what << ": " << root.ReadFile(CALIBRATION_FILE);
            EXPECT_LE(std::fabs(mx - t.sx), 1.0) << m.what << ", target " << k;
            EXPECT_LE(std::fabs(my - t.sy), 1.0) << m.what << ", target " << k;
        }
        const std::string file = root.ReadFile(CALIBRATION_FILE);
        EXPECT_EQ(root.ReadFile(std::string(CALIBRATION_FILE) + ".md5"), cFileSystem::md5Hex(file) + "  pointercal\n")
            << m.what;
        EXPECT_EQ(Reload(), "1") << m.what;
    }
}

TEST_F(TouchTools, ARunThatCannotBeTrustedLeavesNoReloadRequest)
{
    const auto four = [](int sx, int sy, int& rx, int& ry) { rx = 4 * sx + 100, ry = 4 * sy + 100; };
    // The centre target, the last, is answered with nothing three times.
    const std::string silentCentre = Queue({"", four, true}, cTouchCalibration::TARGETS - 1) + "--\n--\n--\n";
    struct
    {
        const char* what;
        std::string queue;
        bool withChecksumTool;
        bool calibrationWritten;
    } const cases[] = {
        // Every target touched at one raw point: no map follows from them.
        {"one raw point", Queue({"", [](int, int, int& rx, int& ry) { rx = 2000, ry = 1500; }, false}), true, false},
        // All on one line: the raw Y is the raw X.
        {"raw points on a line", Queue({"", [](int sx, int, int& rx, int& ry) { rx = ry = 4 * sx + 9; }, false}), true,
         false},
        {"centre never touched", silentCentre, true, false},
        {"no checksum tool", Queue({"", four, true}), false, true},
    };
    for (const auto& c : cases)
    {
        ::unlink((root.Path() + CALIBRATION_FILE).c_str());
        ::unlink((root.Path() + cTouchCalibration::CHECKSUM).c_str());
        if (c.withChecksumTool)
            InstallChecksumTool();
        EXPECT_FALSE(Run(c.queue)) << c.what;
        EXPECT_EQ(!root.ReadFile(CALIBRATION_FILE).empty(), c.calibrationWritten) << c.what;
        EXPECT_EQ(root.ReadFile(std::string(CALIBRATION_FILE) + ".md5"), "") << c.what;
        EXPECT_EQ(Reload(), "<unset>") << c.what;
    }
}
} // namespace
