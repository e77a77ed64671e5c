// The touch calibration overlay with scripted touch tools: each target painted centred on its
// position before the tool waits for the touch, no event handled while the tools run, and the
// result on the overlay with OK back to the service screen.
#include "application/screens/app-touchscreen-calibration.h"
#include "tests/application/support/pixel-rules.h"

#include "instrument/utility/program-runner.h"
#include "instrument/utility/touch-calibration.h"
#include "tests/support/temp-root.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Answers ts_print_raw with a touch 4 x screen + 100 of the target shown, looking at the overlay
// as the user would at that moment; touched is false for a dead screen.
class cTouchUser : public cRecordingProgramRunner
{
public:
    sProgramResult Run(const std::string& program, const std::vector<std::string>& args, int64_t timeoutMs,
                       size_t maxOutputBytes) override
    {
        sProgramResult result = cRecordingProgramRunner::Run(program, args, timeoutMs, maxOutputBytes);
        if (program != cTouchCalibration::PRINT_RAW)
            return result;
        if (onRead)
            onRead();
        if (!touched)
        {
            result.timedOut = result.signalled = true;
            result.exitCode = -1;
            return result;
        }
        const QImage seen = overlay->grab().toImage();
        const QPointF centre = WhiteCentre(seen);
        centres.push_back(centre);
        const int x = static_cast<int>(centre.x() + 0.5);
        const int y = static_cast<int>(centre.y() + 0.5);
        return MakeSuccess("t: " + std::to_string(4 * x + 100) + " " + std::to_string(4 * y + 100) + "\n");
    }

    QWidget* overlay = nullptr;
    bool touched = true;
    std::function<void()> onRead;
    std::vector<QPointF> centres;
};

class TouchOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE, "/etc/pointercal", 1);
        unsetenv(cTouchCalibration::RELOAD_VARIABLE);
        user.overlay = &overlay;
        overlay.setGeometry(0, 0, 800, 480);
        overlay.show();
    }
    void TearDown() override
    {
        unsetenv(cTouchCalibration::CALIBRATION_FILE_VARIABLE);
        unsetenv(cTouchCalibration::RELOAD_VARIABLE);
    }

    std::string Text() { return overlay.findChild<QLabel*>("label_text")->text().toStdString(); }
    QPushButton* Final() { return overlay.findChild<QPushButton*>("ButtonFinal"); }

    cTempRoot root;
    cTouchUser user;
    cScopedProgramRunner scoped{user};
    AppTouchscreenCalibration overlay;
};

TEST_F(TouchOverlay, EachTargetIsPaintedCentredBeforeTheToolWaits)
{
    ASSERT_TRUE(overlay.Show());
    const std::vector<QPointF> expected = {{75, 75}, {725, 75}, {725, 405}, {75, 405}, {400, 240}};
    ASSERT_EQ(user.centres.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
    {
        EXPECT_NEAR(user.centres[k].x(), expected[k].x(), 1.0) << "target " << k;
        EXPECT_NEAR(user.centres[k].y(), expected[k].y(), 1.0) << "target " << k;
    }
    EXPECT_EQ(Text(), "Touchscreen calibration successful");
    EXPECT_TRUE(Final()->isVisible());
    EXPECT_FALSE(overlay.findChild<QLabel*>("label_target")->isVisible());
    EXPECT_STREQ(std::getenv(cTouchCalibration::RELOAD_VARIABLE), "1");

    std::vector<int> apps;
    std::vector<int> inputs;
    QObject::connect(&overlay, &AppTouchscreenCalibration::change_app, [&](Ui::eApp app) { apps.push_back(app); });
    QObject::connect(&overlay, &AppTouchscreenCalibration::change_input, [&](Ui::eInput input) { inputs.push_back(input); });
    QTest::mouseClick(Final(), Qt::LeftButton);
    EXPECT_EQ(apps, std::vector<int>{Ui::APP_SERVICE});
    EXPECT_EQ(inputs, std::vector<int>{Ui::INPUT_MENU});
}

TEST_F(TouchOverlay, NoEventIsHandledWhileTheToolsRun)
{
    // A queued call (as the window's remote hook or a timer would be) waits until the run is over.
    bool handled = false;
    QTimer::singleShot(0, &overlay, [&handled] { handled = true; });
    std::vector<bool> handledAtRead;
    user.onRead = [&] { handledAtRead.push_back(handled); };
    overlay.Show();
    EXPECT_EQ(handledAtRead, std::vector<bool>(cTouchCalibration::TARGETS, false));
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

TEST_F(TouchOverlay, ADeadTouchScreenEndsWithTheFailureTextAndKeepsOk)
{
    user.touched = false;
    EXPECT_FALSE(overlay.Show());
    EXPECT_EQ(Text(), "Touchscreen calibration failed");
    EXPECT_TRUE(Final()->isVisible());
    EXPECT_EQ(std::getenv(cTouchCalibration::RELOAD_VARIABLE), nullptr);
}
} // namespace
