// The pressure type panel in the whole program over an absolute base: the window hands the
// vacuum watch's gauge allowance to the panel on its own ticks, so under vacuum Gauge is drawn
// greyed and takes no touch, and on the calibration wizard it is plain and chosen again.
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/program-window.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
cProgramWindow::sOptions AbsoluteBase()
{
    cProgramWindow::sOptions options;
    options.simulatorOptions = {"--absolute-base"};
    return options;
}

// The "ButtonInputGreyed" look 3 px inside the button's top and bottom edge, left of its text:
// grey from 160 down to 96.
bool Greyed(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    const QColor top = image.pixelColor(20, 3);
    const QColor bottom = image.pixelColor(20, image.height() - 4);
    return ColourNear(top, QColor(157, 157, 157), 8) && ColourNear(bottom, QColor(99, 99, 99), 8);
}
} // namespace

TEST(PressureTypeWindow, UnderVacuumGaugeIsGreyedAndInertAndOnTheWizardPlainAgain)
{
    qApp->setStyleSheet(ReadStyleSheet()); // as the program's start-up sets it
    cProgramWindow run(AbsoluteBase());
    MainWindow& window = run.Window();
    ASSERT_TRUE(run.AwaitStart());
    ASSERT_TRUE(cProgramWindow::WaitFor(
        [] { return cObjects::sensorBoard->getVacuumSensor()->isInitialized() && cObjects::headMgr->HasAbsoluteBase(); },
        20000))
        << "the absolute base's vacuum sensor";
    ASSERT_TRUE(run.Control("vacuum 100"));
    // As the home screen's pressure type button opens it.
    window.select_input(Ui::INPUT_PRESSURE_TYPE);
    auto* gauge = run.Form().frameInput->currentWidget()->findChild<QPushButton*>("buttonGauge");
    ASSERT_NE(gauge, nullptr);
    ASSERT_TRUE(cProgramWindow::WaitFor([&] { return Greyed(gauge); })) << "greyed under vacuum";
    SaveScreenshot(window.grab().toImage(), "pressure-type-under-vacuum");
    EXPECT_EQ(cObjects::headMgr->GetCurrentPressureType(), ABSOLUTE) << "switched from gauge under vacuum";
    QTest::mouseClick(gauge, Qt::LeftButton);
    EXPECT_EQ(cObjects::headMgr->GetCurrentPressureType(), ABSOLUTE) << "the touch did nothing";
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_PRESSURE_TYPE);

    // The wizard allows gauge whatever the vacuum: plain again on the next ticks, and taken.
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
    window.select_app(Ui::APP_CALIBRATE);
    ASSERT_EQ(cObjects::currentApp, Ui::APP_CALIBRATE);
    window.select_input(Ui::INPUT_PRESSURE_TYPE);
    ASSERT_TRUE(cProgramWindow::WaitFor([&] { return !Greyed(gauge); })) << "plain on the wizard";
    SaveScreenshot(window.grab().toImage(), "pressure-type-on-the-wizard");
    QTest::mouseClick(gauge, Qt::LeftButton);
    EXPECT_EQ(cObjects::headMgr->GetCurrentPressureType(), GAUGE);
    window.select_app(Ui::APP_HOME);
}
