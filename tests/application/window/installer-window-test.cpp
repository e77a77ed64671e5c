// The whole program in this process, the program stop of the installer recorded instead of
// ending the loop: an install over TCP from the scripted service computer shows the overlay over
// the window, and the next screen asked for takes it away.
#include "instrument/install/installer.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "tests/application/support/program-window.h"
#include "tests/support/service-computer.h"
#include "tests/support/signing-key.h"
#include "tests/support/tcp-client.h"

#include <gtest/gtest.h>

#include <QStackedWidget>

#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Bytes that pass for a program of this machine (64 bits, little-endian, x86-64).
std::string Program(size_t size)
{
    std::string image(size, 'p');
    image.replace(0, 6, "\x7f" "ELF\x02\x01");
    image[18] = 62;
    image[19] = 0;
    return image;
}

TEST(InstallerWindow, TheOverlayStaysAfterTheInstallUntilTheNextScreenIsAsked)
{
    const unsigned port = FreeTcpPort();
    cTestSigningKey maker;
    cProgramWindow::sOptions options;
    options.ifconfig = "port=" + std::to_string(port) + "\n";
    options.prepare = [&](cTempRoot& root) {
        ASSERT_TRUE(maker.Trust(root));
        ASSERT_TRUE(root.WriteFile(cInstaller::RUNNING_PROGRAM, Program(300)));
    };
    cProgramWindow run(options);
    std::vector<int> stops;
    cInstaller::SetProgramStop([&](int code) { stops.push_back(code); });
    const Ui_MainWindow& f = run.Form();

    cTcpClient client;
    ASSERT_TRUE(cProgramWindow::WaitFor([&] { return client.Connect(port); }, 20000));
    std::string reply;
    ASSERT_TRUE(cProgramWindow::WaitFor(
        [&] {
            client.Send("?\r\n");
            reply += client.Receive(50);
            return reply.find('\n') != std::string::npos;
        },
        60000));
    client.Close();

    // The installer blocks the loop on real time for the service computer's frames, which come
    // from a thread of their own.
    const std::string image = Program(2048);
    cTcpClient computer;
    cServiceComputer host([&](const std::string& bytes) { computer.Send(bytes); });
    host.SendFile("hvx7300.sig", maker.Sign(cInstaller::PROGRAM_PURPOSE, image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);
    host.Command('B');
    bool connected = false;
    std::thread serviceComputer([&] {
        if (!(connected = computer.Connect(port)) || !computer.Send("INSTALL\r\n"))
            return;
        ::usleep(100000);
        host.Start();
        for (int waits = 0; waits < 1500 && !(host.Finished() && host.Of('A').size() == 6); ++waits)
            host.Received(computer.Receive(20));
        computer.ClosedByPeer(2000);
        computer.Close();
    });
    const bool stopped = cProgramWindow::WaitFor([&] { return !stops.empty(); }, 30000);
    serviceComputer.join();
    cInstaller::SetProgramStop(nullptr);
    ASSERT_TRUE(connected);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stops, std::vector<int>{1});
    EXPECT_EQ(run.root.ReadFile(cInstaller::PROGRAM_FILE), image);
    EXPECT_EQ(cObjects::currentApp, Ui::APP_INSTALLER_PROGRESS);
    EXPECT_TRUE(f.frameAppInstallerProgress->isVisible()) << "the overlay stays while nothing else is asked";

    // The installer closed the network port with its session; the home screen asked for as the
    // remote ACTIVESCREEN asks for it: the overlay goes.
    cObjects::instrumentMgr->setChangeScreen(Ui::APP_HOME);
    EXPECT_TRUE(cProgramWindow::WaitFor([&] { return !f.frameAppInstallerProgress->isVisible(); }));
    EXPECT_EQ(cObjects::currentApp, Ui::APP_HOME);
    EXPECT_EQ(f.frameApp->currentWidget(), f.AppPage(Ui::APP_HOME));
}
} // namespace
