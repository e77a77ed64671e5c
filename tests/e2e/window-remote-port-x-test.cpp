// The remote interface screen of the running program on an X server of the test's own, as a user
// taps it: the second page, the port's keypad, a port the instrument cannot take refused in the
// keypad's error style, and a free one taken, after which a TCP client reaches the instrument on
// it. The screen is reached the way a test system reaches it (ACTIVESCREEN over TCP); once the
// main menu is in, the same path starts from the menu's Remote button.
#include "application/screens/app-remote.h"
#include "tests/application/support/keypad-geometry.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/styled-window.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QStackedWidget>
#include <QTest>

#include <string>

namespace
{
const QRect APP_TITLE(0, 0, 295, 48);
const QRect INPUT_TITLE(584, 0, 216, 48);

// Where the remote screen's page arrow and its Port button lie in the window (the screen sits
// at its top left), laid out here offscreen with the application's style sheet.
struct sRemoteGeometry
{
    QPoint pageForward;
    QPoint port;
};
const sRemoteGeometry& RemoteGeometry()
{
    static const sRemoteGeometry geometry = [] {
        sRemoteGeometry g;
        AppRemote* screen = nullptr;
        InStyledWindow(
            [&](QWidget& window) {
                screen = new AppRemote(&window);
                screen->findChild<QStackedWidget*>("frameAppRemoteField")->setCurrentIndex(1);
            },
            [&](QWidget& window) {
                const auto centre = [&](const char* name) {
                    const QWidget* button = screen->findChild<QPushButton*>(name);
                    return button->mapTo(&window, button->rect().center());
                };
                g.pageForward = centre("buttonRemotePageForward");
                g.port = centre("buttonPort");
            });
        return g;
    }();
    return geometry;
}

class RemotePortX : public cWindowX
{
protected:
    void Measure() override
    {
        RemoteGeometry();
        KeypadGeometry();
    }
    bool Click(QPoint at) const { return x.Click(at.x(), at.y()); }
};
} // namespace

TEST_F(RemotePortX, ARefusedPortKeepsTheKeypadInItsErrorStyleAndATakenOneIsReached)
{
    const QImage home = x.Grab();
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 6"));
    const QImage remote = x.GrabUntil([&home](const QImage& image) { return !SameArea(image, APP_TITLE, home); });
    SaveScreenshot(remote, "remote-port-page-1");
    ASSERT_TRUE(Click(RemoteGeometry().pageForward));
    const QImage page2 =
        x.GrabUntil([&remote](const QImage& image) { return !SameArea(image, QRect(0, 48, 528, 388), remote); });
    SaveScreenshot(page2, "remote-port-page-2");

    ASSERT_TRUE(Click(RemoteGeometry().port));
    const QImage keypad = x.GrabUntil([&page2](const QImage& image) { return !SameArea(image, INPUT_TITLE, page2); });
    SaveScreenshot(keypad, "remote-port-keypad");
    ASSERT_TRUE(AreaOneColour(keypad, Inside(KeypadGeometry().edit), KeypadLook::EDIT_BLUE))
        << "the keypad is open, its edit line empty";

    // 1023 is below the ports a server may take: refused, the keypad stays open in red.
    ASSERT_TRUE(Tap("1023"));
    const QImage refused = x.GrabUntil(Refused);
    SaveScreenshot(refused, "remote-port-1023-refused");
    ASSERT_TRUE(Refused(refused)) << "the entry in the keypad's error style";
    EXPECT_TRUE(SameArea(refused, INPUT_TITLE, keypad)) << "the keypad is still the panel shown";

    // A free port is taken: the keypad closes and a client reaches the instrument there.
    const unsigned port = FreeTcpPort();
    ASSERT_GT(port, 1023u);
    ASSERT_TRUE(Tap(std::to_string(port)));
    const QImage taken = x.GrabUntil([&keypad](const QImage& image) { return !SameArea(image, INPUT_TITLE, keypad); });
    SaveScreenshot(taken, "remote-port-taken");
    EXPECT_FALSE(SameArea(taken, INPUT_TITLE, keypad)) << "the keypad closed";
    cTcpClient client;
    bool answered = false;
    for (int attempt = 0; attempt < 50 && !answered; ++attempt)
    {
        if (client.Connect(port) && client.Send("CMDSET?\r\n"))
            answered = !client.Receive(2000).empty();
        if (!answered)
        {
            client.Close();
            QTest::qWait(100);
        }
    }
    EXPECT_TRUE(answered) << "a client on port " << port;
}
