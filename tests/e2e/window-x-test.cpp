// The program's window on a real X server of the test's own: it comes up 800x480 over the
// simulated instrument, and Escape on the window ends the program with 0; the status icons, the
// remote view's clicks and the remote commands that change what it shows, seen in screenshots.
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/window-panels-x.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

// The window's geometry: screens left of the panels, title strips across the top.
const QRect TITLE_STRIP(0, 0, 800, 48);
const QRect APP_BODY(0, 48, 528, 432);
const QRect APP_TITLE(0, 0, 295, 48);
const QRect INPUT_TITLE(584, 0, 216, 48);
const QColor SCREEN_BODY(16, 16, 80);
const QColor BLACK(0, 0, 0);

// A title strip is black 2 px inside its top and bottom border (the icons and titles lie
// between), and in its first columns before a screen's title.
::testing::AssertionResult TitleStripBlack(const QImage& image, const QRect& strip)
{
    const QRect inside = Inside(strip);
    for (const QRect& area : {QRect(inside.left(), inside.top(), inside.width(), 1),
                              QRect(inside.left(), inside.bottom(), inside.width(), 1),
                              QRect(inside.left(), inside.top(), 10, inside.height())})
        if (auto black = AreaOneColour(image, area, BLACK); !black)
            return black << " (title strip)";
    return ::testing::AssertionSuccess();
}

bool SameArea(const QImage& a, const QRect& area, const QImage& b)
{
    return !a.isNull() && !b.isNull() && a.copy(area) == b.copy(area);
}

using WindowX = cWindowX;

// The start without the head file the simulated instrument's root carries.
class WindowWithoutHeadX : public cWindowX
{
protected:
    void Prepare() override
    {
        ASSERT_EQ(::unlink((run.root.Path() + "/media/sdcard1/heads/headSIM1.hdf").c_str()), 0)
            << "no head file to remove: " << std::strerror(errno);
    }
};

// The remote view's device under the root: a FIFO of mode 0600, its writer's end once the
// window has opened it for reading (it tries on every tick); -1 when it did not within 10 s.
int OpenLiveView(const cTempRoot& root)
{
    const std::string device = root.Path() + "/dev/http_xy";
    if (!root.WriteFile("/dev/.made", "") || ::mkfifo(device.c_str(), 0600) != 0 || ::chmod(device.c_str(), 0600) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    {
        const int writer = ::open(device.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            return writer;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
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
    // The start ends on the home screen with the local-gravity question of a fresh store.
    const QImage screen = x.GrabUntil(TwoAnswers);
    SaveScreenshot(screen, "window-start");
    ASSERT_TRUE(Drawn(screen));
    // The home screen's title starts with its icon; the status box's and panel's strip are black.
    EXPECT_TRUE(TitleStripBlack(screen, QRect(APP_TITLE.right() + 1, 0, 800 - APP_TITLE.width(), 48)));
    EXPECT_TRUE(PromptShown(screen));
    ASSERT_TRUE(Answer(x, screen, true));
    const QImage menu = x.GrabUntil(MenuShown);
    SaveScreenshot(menu, "window-start-answered");
    // The menu: its buttons on its black body, which shows between their two columns; the home
    // screen is drawn beside it.
    EXPECT_TRUE(AreaNotOneColour(menu, MENU_FIRST_BUTTON)) << "the menu's first button";
    EXPECT_TRUE(AreaOneColour(menu, MENU_GAP, BLACK)) << "the menu's body";
    EXPECT_TRUE(AreaNotOneColour(menu, Inside(APP_BODY))) << "the home screen's reading and buttons";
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

TEST_F(WindowX, TheWarningIconStaysLitAfterTheRemoteQueueIsReadAndTheUpgradeIconFollowsTheDrive)
{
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
}

TEST_F(WindowWithoutHeadX, TheMotorButtonOnTheLiveViewWithoutAHeadPromptsInTheLanguageTheRemoteChose)
{
    const QImage start = shown;
    const int writer = OpenLiveView(run.root);
    ASSERT_GE(writer, 0) << "the window opened the live view";

    // The motor button, clicked through the live view.
    ASSERT_EQ(::write(writer, "398,24", 6), 6);
    const QImage english = x.GrabUntil(PromptShown);
    SaveScreenshot(english, "window-motor-without-head");
    ASSERT_TRUE(PromptShown(english)) << "the prompt's message is shown";
    EXPECT_TRUE(SameArea(english, APP_TITLE, start)) << "the screen stays";
    const QRect ok = NotBlackBox(english, PROMPT_BUTTONS);
    ASSERT_FALSE(ok.isEmpty()) << "the prompt shows its button";
    EXPECT_LT(ok.width(), 100) << "one button, OK";

    ASSERT_TRUE(x.Click(ok.center().x(), ok.center().y()));
    const QImage back = x.GrabUntil([&](const QImage& image) { return SameArea(image, INPUT_TITLE, start); });
    SaveScreenshot(back, "window-motor-prompt-ok");
    EXPECT_TRUE(SameArea(back, INPUT_TITLE, start)) << "the menu is back";
    EXPECT_TRUE(SameArea(back, PROMPT_TEXT, start)) << "and the prompt gone";

    // German chosen by a remote client: the same prompt in German.
    ASSERT_TRUE(run.Tell("LANGUAGE GERMAN"));
    ASSERT_EQ(run.Ask("LANGUAGE?").substr(1), "GERMAN\r\n");
    ASSERT_EQ(::write(writer, "398,24", 6), 6);
    const QImage german = x.GrabUntil(PromptShown);
    SaveScreenshot(german, "window-motor-without-head-german");
    ASSERT_TRUE(PromptShown(german));
    EXPECT_FALSE(SameArea(german, PROMPT_TEXT, english)) << "the message is no longer the English one";
    ::close(writer);
}

TEST_F(WindowX, RemoteScreenCommandsShowTheirScreensAndALockedOneIsRefusedWithError11)
{
    const QImage home = x.GrabUntil(Drawn);
    ASSERT_TRUE(Drawn(home));

    ASSERT_TRUE(run.Tell("ACTIVESCREEN 1"));
    const QImage settings = x.GrabUntil([&](const QImage& image) { return !SameArea(image, APP_TITLE, home); });
    SaveScreenshot(settings, "window-remote-settings");
    EXPECT_FALSE(SameArea(settings, APP_TITLE, home)) << "another screen's title";
    // The settings screen: its title strip black above and below its icon and title, its body
    // showing on both sides of its column of buttons.
    const QRect strip = Inside(TITLE_STRIP);
    EXPECT_TRUE(AreaOneColour(settings, QRect(strip.left(), strip.top(), strip.width(), 1), BLACK));
    EXPECT_TRUE(AreaOneColour(settings, QRect(strip.left(), strip.bottom(), strip.width(), 1), BLACK));
    EXPECT_TRUE(AreaOneColour(settings, QRect(2, 60, 3, 400), SCREEN_BODY)) << "left of the buttons";
    EXPECT_TRUE(AreaOneColour(settings, QRect(520, 60, 4, 400), SCREEN_BODY)) << "right of the buttons";

    // The head screen needs the calibration password, which no one gave: error 11, read back as
    // its text (the remote set replies in capitals).
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 4"));
    const std::string error = run.Ask("ERROR?");
    EXPECT_NE(error.find("FAILED COMMAND ERROR: CALIBRATION SCREEN LOCKED"), std::string::npos) << error;
    const QImage still = x.Grab();
    EXPECT_TRUE(SameArea(still, APP_TITLE, settings)) << "the settings screen stays";

    // The calibration overlay is queued by the command's handler: the client's next command is
    // answered, then the overlay covers the display.
    const std::string commandSet = run.Ask("CMDSET?");
    ASSERT_FALSE(commandSet.empty());
    ASSERT_TRUE(run.client.Send("TOUCHCAL\r\n"));
    EXPECT_EQ(run.Ask("CMDSET?"), commandSet) << "the next command is answered, TOUCHCAL itself answers nothing";
    // The overlay is black over the whole display: the screen's blue body and the status icons
    // are gone.
    const QImage touch = x.GrabUntil([](const QImage& image) {
        return ColourNear(image.pixelColor(100, 300), BLACK) && ColourNear(image.pixelColor(4, 300), BLACK);
    });
    SaveScreenshot(touch, "window-remote-touch-calibration");
    EXPECT_TRUE(AreaOneColour(touch, QRect(360, 2, 220, 44), BLACK)) << "the status box is covered";
    EXPECT_TRUE(AreaOneColour(touch, QRect(2, 200, 200, 150), BLACK)) << "the screen's body is covered";
}

namespace
{
const QRect KEY_LOCK_ICON(295 + 50, 12, 25, 25);
const QPoint DONT_SHOW_BOX(567, 373);
const QRect MAIN_READING(4, 48 + 88, 524, 104);

bool Red(QColor c)
{
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}
} // namespace

// The start under the key lock (the panel's taps ignored), then the local-gravity question;
// its "Do not show this again" ticked, the next start asks no more.
TEST(WindowXTest, TheStartRunsUnderTheKeyLockAndATickedGravityQuestionIsNotAskedAgain)
{
    if (!cXServer::Available())
        GTEST_SKIP() << "no Xvfb or xdotool";
    cXServer x;
    cInstrumentRun run;
    std::string error;
    ASSERT_TRUE(x.Start(error)) << error;
    for (const auto& [name, value] : x.Environment())
        ::setenv(name.c_str(), value.c_str(), 1);
    ASSERT_TRUE(run.StartSimulator());
    ASSERT_TRUE(run.StartInstrument());
    const QImage starting =
        x.GrabUntil([](const QImage& i) { return AreaNotOneColour(i, KEY_LOCK_ICON) && PromptShown(i); }, 30000);
    SaveScreenshot(starting, "window-start-key-lock");
    ASSERT_TRUE(AreaNotOneColour(starting, KEY_LOCK_ICON)) << "the key-lock icon";
    ASSERT_TRUE(PromptShown(starting)) << "the start's step on the information panel";
    // The menu button, tapped under the key lock, changes nothing.
    ASSERT_TRUE(x.Click(554, 24));
    const QImage tapped = x.GrabUntil(Drawn);
    if (AreaNotOneColour(tapped, KEY_LOCK_ICON))
    {
        EXPECT_TRUE(SameArea(tapped, INPUT_TITLE, starting)) << "the information panel stays";
    }

    const QImage question = x.GrabUntil(TwoAnswers, 60000);
    ASSERT_TRUE(TwoAnswers(question));
    EXPECT_FALSE(AreaNotOneColour(x.GrabUntil([](const QImage& i) { return !AreaNotOneColour(i, KEY_LOCK_ICON); }),
                                  KEY_LOCK_ICON))
        << "the key lock ended";
    ASSERT_TRUE(x.Click(DONT_SHOW_BOX.x(), DONT_SHOW_BOX.y()));
    const QImage ticked =
        x.GrabUntil([&](const QImage& i) { return !SameArea(i, PROMPT_BUTTONS.adjusted(-40, -40, 0, 0), question); });
    SaveScreenshot(ticked, "window-gravity-do-not-show");
    ASSERT_TRUE(Answer(x, ticked, true));
    ASSERT_TRUE(MenuShown(x.GrabUntil(MenuShown)));
    ASSERT_TRUE(run.WaitForGate());
    EXPECT_NE(run.Ask("LOCAL_GRAVITY_WARNING?").find("NO"), std::string::npos);
    ASSERT_TRUE(x.Key("Escape"));
    ASSERT_EQ(run.instrument.Wait(20000), 0);

    ASSERT_TRUE(run.StartInstrument());
    ASSERT_TRUE(run.WaitForGate());
    const QImage again = x.GrabUntil(TwoAnswers, 8000);
    SaveScreenshot(again, "window-restart-no-question");
    EXPECT_FALSE(TwoAnswers(again)) << "not asked again";
    ASSERT_TRUE(x.Key("Escape"));
    EXPECT_EQ(run.instrument.Wait(20000), 0);
}

// On the home screen: a zero with the motor off asks, Yes starts it and its result follows; a
// mass above the balance's range held turns the reading red and lights the warning icon.
TEST_F(WindowX, AZeroWithTheMotorOffAndAnOverloadOnTheHomeScreen)
{
    // Until the balance has settled a zero is refused with one OK ("Load cell unstable"): asked
    // again, a few times at most, until the motor's warning comes.
    QImage warning;
    for (int attempt = 0; attempt < 20 && !TwoAnswers(warning); ++attempt)
    {
        ASSERT_TRUE(x.Click(45, 108));
        warning = x.GrabUntil([](const QImage& i) { return TwoAnswers(i) || OneAnswer(i); });
        if (OneAnswer(warning))
        {
            const QPoint ok = NotBlackBox(warning, PROMPT_BUTTONS).center();
            ASSERT_TRUE(x.Click(ok.x(), ok.y()));
            x.GrabUntil(::MenuShown);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }
    SaveScreenshot(warning, "home-zero-motor-off");
    ASSERT_TRUE(TwoAnswers(warning)) << "Warning! Motor not running. Continue?";
    ASSERT_TRUE(Answer(x, warning, false));
    const QImage result = x.GrabUntil(OneAnswer, 20000);
    SaveScreenshot(result, "home-zero-successful");
    ASSERT_TRUE(OneAnswer(result)) << "Zero process successful.";
    const QPoint ok = NotBlackBox(result, PROMPT_BUTTONS).center();
    ASSERT_TRUE(x.Click(ok.x(), ok.y()));

    ASSERT_TRUE(run.Control("mass 12"));
    const QImage over = x.GrabUntil(
        [](const QImage& i) {
            return Count(i, MAIN_READING, Red) > ICON_PIXELS && Count(i, WARNING_ICON, Yellow) > ICON_PIXELS;
        },
        15000);
    SaveScreenshot(over, "home-overrange");
    EXPECT_GT(Count(over, MAIN_READING, Red), ICON_PIXELS) << "the reading in red";
    EXPECT_GT(Count(over, WARNING_ICON, Yellow), ICON_PIXELS) << "the warning icon lit";
    ASSERT_TRUE(x.Key("Escape"));
    EXPECT_EQ(run.instrument.Wait(20000), 0);
}
