// The calibration wizard in the whole program: a linearity adjusted on the point table and not
// saved is not left in force when another screen is chosen (here by a remote command).
#include "application/screens/app-calibrate-form.h"
#include "application/screens/app-calibrate.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/application/support/program-window.h"
#include "tests/support/tcp-client.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace
{
double FirstSlope()
{
    cStringCvt index;
    index.SetIndex(0);
    return cObjects::senMgr->GetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, index)
        .GetDouble();
}
} // namespace

TEST(CalibrateWindow, LeavingTheWizardDropsALinearityThatWasNotSaved)
{
    const unsigned port = FreeTcpPort();
    cProgramWindow::sOptions options;
    options.ifconfig = "port=" + std::to_string(port) + "\n";
    cProgramWindow run(options);
    cTcpClient client;
    ASSERT_TRUE(client.Connect(port));
    const auto ask = [&client](const std::string& line) {
        client.Send(line + "\r\n");
        std::string reply;
        cProgramWindow::WaitFor([&] {
            reply += client.Receive(0);
            return reply.find('\n') != std::string::npos;
        });
        return reply;
    };
    ASSERT_TRUE(cProgramWindow::WaitFor([&] { return ask("?").find('\n') != std::string::npos; }, 60000));

    struct
    {
        const char* what;
        bool saved;
    } const cases[] = {{"not saved", false}, {"saved", true}};
    for (const auto& c : cases)
    {
        MainWindow& window = run.Window();
        // The wizard is a screen of the calibration opening.
        cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
        window.select_app(Ui::APP_CALIBRATE);
        ASSERT_EQ(cObjects::currentApp, Ui::APP_CALIBRATE) << c.what;
        AppCalibrate& screen = *run.Form().frameAppCalibrate;
        const double before = FirstSlope();
        QTest::mouseClick(screen.ui->buttonHead, Qt::LeftButton);
        QTest::mouseClick(screen.ui->buttonPageForward, Qt::LeftButton);
        ASSERT_EQ(screen.ui->frameCalibration->currentWidget(), screen.ui->frameLinearization) << c.what;

        // What Adjust leaves behind: a new working table, and the entries still to be saved.
        cStringCvt slope;
        slope = "1.001";
        slope.SetIndex(0);
        ASSERT_TRUE(cObjects::senMgr->SetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER,
                                                        cLinearity::ENTRY_SLOPE, slope));
        cObjects::instrumentMgr->setCurrentHeadSaveRequired(true);
        if (c.saved)
            cObjects::instrumentMgr->clearCurrentHeadSaveRequired();

        client.Send("ACTIVESCREEN 0\r\n");
        ASSERT_TRUE(cProgramWindow::WaitFor([] { return cObjects::currentApp == Ui::APP_HOME; })) << c.what;
        EXPECT_DOUBLE_EQ(FirstSlope(), c.saved ? 1.001 : before) << c.what;
        EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired()) << c.what;
    }
}
