// The installer's overlay as the installer drives it from inside its blocking loop: the bar as
// painted at each report, painted before the report returns, and no event handled meanwhile (a
// timer slot or the remote manager's update would run again inside the installer).
#include "application/screens/app-installer-progress.h"
#include "application/screens/installer-display.h"
#include "tests/application/support/overlay-probes.h"
#include "tests/application/support/paint-counter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{
QWidget* Bar(QWidget& overlay)
{
    return overlay.findChild<QWidget*>("progress");
}

TEST(InstallerProgress, AReportBeforeAnyOverlayChangesNothing)
{
    AppInstallerProgress::update_progress(700);
    AppInstallerProgress overlay;
    EXPECT_EQ(InstallerBarFilledColumns(overlay), 0);
}

TEST(InstallerProgress, TheBarFillsItsShareOf600Columns)
{
    AppInstallerProgress overlay;
    EXPECT_EQ(overlay.size(), QSize(800, 480));
    const struct
    {
        int report;
        int filled;
    } cases[] = {{0, 0}, {500, 300}, {1000, 600}, {250, 150}, {1001, 600}, {5000, 600}, {-1, 0}, {999, 599}};
    for (const auto& c : cases)
    {
        AppInstallerProgress::update_progress(c.report);
        EXPECT_EQ(InstallerBarFilledColumns(overlay), c.filled) << c.report;
    }
}

TEST(InstallerProgress, ReportsAndShowPaintAtOnceAndHandleNoEvent)
{
    AppInstallerProgress overlay;
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    QCoreApplication::processEvents();

    cPaintCounter barPaints;
    cPaintCounter overlayPaints;
    Bar(overlay)->installEventFilter(&barPaints);
    overlay.installEventFilter(&overlayPaints);
    const cEventLoopProbe probe;

    for (int report = 0; report <= 1000; report += 100)
    {
        const int before = barPaints.paints;
        AppInstallerProgress::update_progress(report);
        EXPECT_GT(barPaints.paints, before) << "painted before " << report << " returned";
    }
    const int before = overlayPaints.paints;
    overlay.Show();
    EXPECT_GT(overlayPaints.paints, before);
    EXPECT_EQ(probe.timerTicks(), 0) << "a timer ran inside a report";
    EXPECT_EQ(probe.queuedCalls(), 0) << "a queued call ran inside a report";
    EXPECT_EQ(InstallerBarFilledColumns(overlay), 600);

    // Back in the event loop both run, as after the installer's loop.
    QTRY_VERIFY_WITH_TIMEOUT(probe.timerTicks() > 0 && probe.queuedCalls() == 1, 5000);
}

TEST(InstallerProgress, TheInstallerHooksSwitchToScreen20AndMoveTheBar)
{
    std::vector<int> switched;
    const cInstallerDisplay display([&](int app) { switched.push_back(app); });
    sWindowHooks hooks;
    hooks.showScreen = [](int) {};
    display.Fill(hooks);
    EXPECT_TRUE(hooks.showScreen) << "the other hooks stay";
    const cWindowSeam::cScoped installed(hooks);

    AppInstallerProgress overlay;
    cWindowSeam::Call(&sWindowHooks::showInstaller);
    EXPECT_EQ(switched, std::vector<int>{20});
    cWindowSeam::Call(&sWindowHooks::installerProgress, 500);
    EXPECT_EQ(InstallerBarFilledColumns(overlay), 300);
}

TEST(InstallerProgress, ADestroyedOverlayIsNotPaintedInto)
{
    auto first = std::make_unique<AppInstallerProgress>();
    AppInstallerProgress::update_progress(300);
    first.reset();
    AppInstallerProgress::update_progress(900); // no overlay: nothing, and nothing freed is touched
    AppInstallerProgress second;
    EXPECT_EQ(InstallerBarFilledColumns(second), 0);
    AppInstallerProgress::update_progress(1000);
    EXPECT_EQ(InstallerBarFilledColumns(second), 600);
}
} // namespace
