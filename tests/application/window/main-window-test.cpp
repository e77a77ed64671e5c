// The main window over the real managers and the simulated instrument: switching between
// screens and panels, the timed return of the information panel, the status box's icons, a
// remote command's screen switch and the live view's click.
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/error.h"
#include "instrument/utility/window-seam.h"
#include "tests/application/support/program-window.h"
#include "tests/support/tcp-client.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Fixture that drives one running window for the whole suite. The tests share it, so whatever one
// changes beyond the current panel and screen (key lock, language, menu unlock, mount table) it
// has to put back itself before it ends.
class Window : public ::testing::Test
{
protected:
    // The port must be chosen before Options() runs, because Options() writes it into the
    // interface configuration that the window starts with. OpenGate() later connects to the same
    // number.
    static void SetUpTestSuite()
    {
        port = FreeTcpPort();
        run = std::make_unique<cProgramWindow>(Options());
        ASSERT_TRUE(run->AwaitStart());
    }
    // Destroys the window when the last test is done instead of leaving it to static destruction
    // at program exit.
    static void TearDownTestSuite() { run.reset(); }
    static cProgramWindow::sOptions Options()
    {
        cProgramWindow::sOptions options;
        options.ifconfig = "port=" + std::to_string(port) + "\n";
        return options;
    }
    // Closes any panel and returns to the home screen, so each test starts from the same pair
    // whatever the one before it left showing. Nothing else is reset here.
    void SetUp() override
    {
        Win().select_input(Ui::INPUT_MENU);
        Win().select_app(Ui::APP_HOME);
    }
    static MainWindow& Win() { return run->Window(); }
    static const Ui_MainWindow& Form() { return run->Form(); }
    // Waits until the condition holds or the time is up, and returns false on time-out. Tests also
    // pass a condition that is never true, which turns the call into a fixed pause during which
    // the window's timers can act.
    static bool WaitFor(const std::function<bool()>& done, int ms = 10000) { return cProgramWindow::WaitFor(done, ms); }

    // One remote line; its reply (queries) once served by the window's own timers.
    static std::string Ask(cTcpClient& client, const std::string& line)
    {
        client.Send(line + "\r\n");
        std::string reply;
        // The reply may arrive in pieces, so they are collected until a line end turns up. A line
        // that gets no answer uses up the default 10000 ms and leaves the reply as it stands,
        // possibly empty.
        WaitFor([&] {
            reply += client.Receive(0);
            return reply.find('\n') != std::string::npos;
        });
        return reply;
    }
    // Gives a test a connected client whose remote side answers and whose error queue has been
    // read out, so that a later ERROR? reports only what the test itself caused. It returns void
    // because the ASSERT macros leave the function with a plain return.
    static void OpenGate(cTcpClient& client)
    {
        ASSERT_TRUE(client.Connect(port));
        // The query is repeated until a whole line comes back, since a connection alone does not
        // show that commands are being served yet. The outer limit is 60 s because a single Ask()
        // may already wait for 10 s.
        ASSERT_TRUE(WaitFor([&] { return Ask(client, "?").find('\n') != std::string::npos; }, 60000));
        // rfind with position 0 is a starts-with test: the loop reads one entry after another
        // while the reply begins with E and stops at the first that does not. An empty reply stops
        // it too.
        while (Ask(client, "ERROR?").rfind("E", 0) == 0)
        {
        }
        Ask(client, "CERR");
    }

    static unsigned port;
    static std::unique_ptr<cProgramWindow> run;
};
unsigned Window::port = 0;
std::unique_ptr<cProgramWindow> Window::run;
} // namespace

TEST_F(Window, AReturnGoesBackToTheRememberedMenuInformationOrPrompt)
{
    // Panel numbers are selected in order, starting from the menu, and the last state is checked.
    // In {26, 1, 5, 35} the information panel 26 is remembered, the keypad 1 does not replace it,
    // chooser 5 opens, and 35 leads back to 26. The title is checked as well as the number,
    // because the two are kept separately.
    struct
    {
        const char* name;
        std::vector<int> inputs;
        int shown;
        const char* title;
    } const cases[] = {
        {"a chooser from the menu, then 35", {5, 35}, 0, "InputMenu"},
        {"a chooser from the information panel, then 35", {26, 5, 35}, 26, "InputInformation"},
        {"the keypad is not remembered", {26, 1, 5, 35}, 26, "InputInformation"},
        {"from the keypad opened on the menu", {1, 12, 35}, 0, "InputMenu"},
        {"a chooser from the prompt", {31, 12, 35}, 31, "InputNag"},
        {"35 twice", {26, 5, 35, 35}, 26, "InputInformation"},
        {"numbers past the last are ignored, not stored", {5, 36, -1, 1000}, 5, "InputUnits"},
        {"the keyboard overlay shows over the menu page", {30}, 30, "InputAlpha"},
        {"any panel hides the keyboard overlay", {30, 7}, 7, "InputTempUnits"},
        {"the on/off panel serves three numbers", {24}, 24, "InputBoolean"},
    };
    for (const auto& c : cases)
    {
        // Going through the menu first also replaces the panel remembered by the previous case.
        // Without it, {1, 12, 35} could return to the 26 left over from the row before it and not
        // to 0.
        Win().select_input(Ui::INPUT_MENU);
        // The cast lets numbers through that no enumerator has, such as 36, -1 and 1000, which is
        // how the range check in select_input() is reached.
        for (int input : c.inputs)
            Win().select_input(static_cast<Ui::eInput>(input));
        EXPECT_EQ(cObjects::currentInput, c.shown) << c.name;
        EXPECT_EQ(run->ShownInput(), c.title) << c.name;
        EXPECT_EQ(Form().frameInputAlpha->isVisible(), c.shown == Ui::INPUT_ALPHA) << c.name;
        // The menu button brings the menu back from any other panel; on the menu its label shows.
        EXPECT_EQ(Form().buttonMenu->isVisible(), c.shown != Ui::INPUT_MENU) << c.name;
        EXPECT_EQ(Form().iconMenu->isVisible(), c.shown == Ui::INPUT_MENU) << c.name;
    }
    // The menu button is hidden on the menu itself, so another panel has to be shown before it can
    // be clicked.
    Win().select_input(Ui::INPUT_UNITS);
    QTest::mouseClick(Form().buttonMenu, Qt::LeftButton);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
}

TEST_F(Window, ScreensAndOverlaysAreShownAndNumbersPastTheLastIgnored)
{
    // Screen numbers are selected in order from home. 19 and 20 are overlays that cover the
    // current page, and 21 is the first number past the last. In {12, 20, 3} the ordinary screen 3
    // has to take the overlay away as well as change the page.
    struct
    {
        const char* name;
        std::vector<int> apps;
        int shown;
        const char* title;
    } const cases[] = {
        {"a screen", {1}, 1, "AppSettings"},
        {"the overlay keeps the page under it", {12, 19}, 19, "AppTouchscreenCalibration"},
        {"the next screen hides the overlay", {12, 20, 3}, 3, "AppDisplay"},
        {"past the last", {9, 21}, 9, "AppHeadData"},
        {"negative", {9, -1}, 9, "AppHeadData"},
    };
    for (const auto& c : cases)
    {
        Win().select_app(Ui::APP_HOME);
        for (int app : c.apps)
            Win().select_app(static_cast<Ui::eApp>(app));
        EXPECT_EQ(cObjects::currentApp, c.shown) << c.name;
        EXPECT_EQ(run->ShownApp(), c.title) << c.name;
    }
    // An overlay changes the current screen number but not the stack's current page, so both are
    // looked at. Selecting home afterwards must hide the overlay even though the home page never
    // left the stack.
    Win().select_app(Ui::APP_HOME);
    Win().select_app(Ui::APP_TOUCHSCREEN_CALIBRATION);
    EXPECT_EQ(Form().frameApp->currentWidget(), Form().frameAppHome) << "the page under the overlay stays";
    Win().select_app(Ui::APP_HOME);
    EXPECT_FALSE(Form().frameAppTouchscreenCalibration->isVisible());
}

TEST_F(Window, AnInformationTextReturnsAfterItsDelayUnlessAnotherPanelWasChosen)
{
    cInstrumentMgr& instrument = *cObjects::instrumentMgr;
    std::vector<std::string> texts;
    // The signal is overloaded, so the string version is picked explicitly. The connection is kept
    // because the lambda refers to a local vector: it has to be cut before that vector goes, as
    // the window outlives the test.
    const QMetaObject::Connection heard = QObject::connect(&Win(), qOverload<std::string>(&MainWindow::information),
                                                           [&](std::string text) { texts.push_back(text); });
    // The text is to stay for 300 ms and then give way to the menu. Units is selected straight
    // after the call, yet the information panel still appears and then leads to the menu: the
    // request is carried out later, and its own target decides the return, not the panel that was
    // open.
    instrument.setUpdateInformationText("Configuration 1 saved", 300, Ui::INPUT_MENU);
    Win().select_input(Ui::INPUT_UNITS);
    ASSERT_TRUE(WaitFor([] { return cObjects::currentInput == Ui::INPUT_INFORMATION; }));
    ASSERT_EQ(texts, std::vector<std::string>{"Configuration 1 saved"});
    QObject::disconnect(heard);
    ASSERT_TRUE(WaitFor([] { return cObjects::currentInput == Ui::INPUT_MENU; }, 5000)) << "back after the delay";

    // The same request again, but this time another panel is chosen while the text is showing.
    // Waiting for the information panel first matters, since a choice made before it appears does
    // not cancel the return, as the first half shows.
    instrument.setUpdateInformationText("Configuration 2 saved", 300, Ui::INPUT_MENU);
    ASSERT_TRUE(WaitFor([] { return cObjects::currentInput == Ui::INPUT_INFORMATION; }));
    Win().select_input(Ui::INPUT_UNITS);
    // Well past the delay: the choice in between cancelled the return.
    WaitFor([] { return false; }, 900);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_UNITS);
}

TEST_F(Window, TheWarningIconIsLitWhileTheDisplayQueueHoldsErrorsButNotOnTheErrorList)
{
    cError error;
    error.SetError(eErrorCode::ERR_LC_OVERRANGE);
    error.Push();
    // The icon is updated by the window on its own timer, so the test waits for the picture to
    // change and does not read it straight after the push.
    ASSERT_TRUE(WaitFor([] { return Form().iconWarning->property("iconName").toString() == ":/icons/warning.png"; }));
    EXPECT_TRUE(Form().iconWarning->isEnabled());
    // A client read the remote queue empty: the display's entries still stand.
    cError::Clear();
    // The pause gives the window several chances to switch the icon off. Checking at once would
    // pass even if the icon followed the remote queue.
    WaitFor([] { return false; }, 400);
    EXPECT_TRUE(Form().iconWarning->isEnabled());

    // The icon is also a button: one click opens the error list and puts the panel back to the
    // menu. The checks follow without a wait because the switch happens inside the click.
    QTest::mouseClick(Form().iconWarning, Qt::LeftButton);
    EXPECT_EQ(cObjects::currentApp, Ui::APP_TROUBLESHOOT);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_FALSE(Form().iconWarning->isEnabled()) << "dark on the error list itself";
    EXPECT_EQ(Form().iconWarning->property("iconName").toString(), ":/icons/blank.png");
    // Shown, the error list took the entry out of the display's queue: back home the icon stays
    // dark.
    EXPECT_EQ(cError::sizeLocal(), 0u);
    Win().select_app(Ui::APP_HOME);
    ASSERT_TRUE(WaitFor([] { return !Form().iconWarning->isEnabled(); }));
}

TEST_F(Window, TheUpgradeIconFollowsTheUsbDriveAndItsLossLeavesTheUpgradeScreen)
{
    // The original mount table is kept so that the drive can be taken away again by writing back
    // exactly this text. It belongs to the run's own root directory, not to the machine.
    const std::string mounts = run->root.ReadFile("/proc/mounts");
    ASSERT_TRUE(WaitFor([] { return !Form().iconUpgrade->isVisible(); }));
    ASSERT_TRUE(run->root.WriteFile("/proc/mounts", mounts + "/dev/sda1 /media/sda1 vfat rw 0 0\n"));
    ASSERT_TRUE(WaitFor([] { return Form().iconUpgrade->isVisible() && Form().iconUpgrade->isEnabled(); }));
    QTest::mouseClick(Form().iconUpgrade, Qt::LeftButton);
    EXPECT_EQ(cObjects::currentApp, Ui::APP_UPGRADE);
    // Another panel is opened on the upgrade screen so that the check for the menu at the end
    // means something; without this line the menu would already be showing when the drive
    // disappears.
    Win().select_input(Ui::INPUT_UNITS);
    ASSERT_TRUE(run->root.WriteFile("/proc/mounts", mounts));
    ASSERT_TRUE(WaitFor([] { return !Form().iconUpgrade->isVisible(); }));
    EXPECT_EQ(cObjects::currentApp, Ui::APP_HOME);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
}

TEST_F(Window, RemoteScreenCommandsSwitchFromTheEventLoopNotInsideTheirHandler)
{
    cTcpClient client;
    OpenGate(client);
    client.Send("ACTIVESCREEN 1\r\n");
    ASSERT_TRUE(WaitFor([] { return cObjects::currentApp == Ui::APP_SETTINGS; }));
    EXPECT_EQ(run->ShownApp(), "AppSettings");

    // Back to home, so that a screen change made by the refused command would be noticed.
    Win().select_app(Ui::APP_HOME);
    client.Send("ACTIVESCREEN 4\r\n");
    // Finding the refusal in this reply also proves that the command has been handled, so the
    // screen check below does not simply run too early.
    const std::string refused = Ask(client, "ERROR?");
    EXPECT_NE(refused.find("CALIBRATION SCREEN LOCKED"), std::string::npos) << refused;
    EXPECT_EQ(cObjects::currentApp, Ui::APP_HOME) << "the head editor stays locked";

    // The touch-screen calibration is asked from inside the remote step: the hook only queues.
    int shownInsideHandler = -1;
    {
        // The window's own hook is wrapped: the wrapper calls it first and then notes which screen
        // is current at that moment, still inside the command's handler. The -1 means not called
        // yet, as no screen has that number.
        sWindowHooks hooks = cWindowSeam::Get();
        const std::function<void(int)> queued = hooks.showScreen;
        hooks.showScreen = [&](int app) {
            queued(app);
            shownInsideHandler = cObjects::currentApp;
        };
        // The wrapper refers to locals of this test. The scoped object is declared after them and
        // is therefore destroyed before them at the end of the block.
        cWindowSeam::cScoped scoped(hooks);
        client.Send("TOUCHCAL\r\n");
        ASSERT_TRUE(WaitFor([&] { return shownInsideHandler >= 0; }));
        EXPECT_EQ(shownInsideHandler, Ui::APP_HOME) << "nothing shown inside the handler";
        ASSERT_TRUE(WaitFor([] { return cObjects::currentApp == Ui::APP_TOUCHSCREEN_CALIBRATION; }));
    }
    EXPECT_EQ(run->ShownApp(), "AppTouchscreenCalibration");
    EXPECT_TRUE(Form().frameAppTouchscreenCalibration->isVisible());
}

TEST_F(Window, ARecordOnTheLiveViewClicksTheWidgetUnderIt)
{
    const std::string device = run->root.Path() + "/dev/http_xy";
    // The live view's device is played by a named pipe at the path where the window looks for it,
    // inside the run's root.
    ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    ::chmod(device.c_str(), 0600);
    QSignalSpy motorClicks(Form().iconMotor, &QPushButton::clicked);
    QSignalSpy menuClicks(Form().buttonMenu, &QPushButton::clicked);
    WaitFor([] { return false; }, 400); // the window opens the device on a tick
    // Opening a pipe for writing with O_NONBLOCK fails when nobody has it open for reading. A
    // valid descriptor therefore shows that the window is already listening.
    const int writer = ::open(device.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0) << "the window holds the device open";
    // Records that must not click: x beyond the 800 pixel width, a negative x, a missing y and
    // text that is no number. A pipe carries bytes without record borders, so the pause after each
    // write keeps two records from being read as one.
    for (const char* bad : {"900,20", "-1,5", "12", "a,b"})
    {
        ASSERT_GT(::write(writer, bad, std::strlen(bad)), 0);
        WaitFor([] { return false; }, 300);
    }
    EXPECT_EQ(motorClicks.count() + menuClicks.count(), 0);
    // A good record after the bad ones shows that they did not stop the reading. It is six bytes
    // with no line end, and y 24 lies in the top 48 pixels, the strip the keyboard overlay leaves
    // free.
    ASSERT_GT(::write(writer, "398,24", 6), 0);
    EXPECT_TRUE(WaitFor([&] { return motorClicks.count() == 1; }));
    ::close(writer);
    ::unlink(device.c_str());
}

TEST_F(Window, TheKeyLockMakesTheStatusButtonsDeafToTouches)
{
    cInstrumentMgr& instrument = *cObjects::instrumentMgr;
    instrument.setKeyLockEnabled(true);
    ASSERT_TRUE(WaitFor([] { return Form().iconKeyLock->isVisible(); })) << "the lock is shown";
    // On the menu the button would be hidden and a click could change nothing. With Units open, a
    // panel that stays open shows that the touch was ignored.
    Win().select_input(Ui::INPUT_UNITS);
    QTest::mouseClick(Form().buttonMenu, Qt::LeftButton);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_UNITS);
    // Unlocking shows that the same click works again, and it is also needed because the lock
    // lives in the shared manager and would make the following tests' clicks fail.
    instrument.setKeyLockEnabled(false);
    ASSERT_TRUE(WaitFor([] { return !Form().iconKeyLock->isVisible(); }));
    QTest::mouseClick(Form().buttonMenu, Qt::LeftButton);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
}

TEST_F(Window, QOrEscapeEndsTheEventLoopWithZeroAndTheFileListsRebootWithOne)
{
    // Each row gives an action and the code with which the event loop must end. The keypad and
    // prompt rows check that Escape reaches the window even when a panel that could take keys is
    // open.
    struct
    {
        const char* name;
        std::function<void()> act;
        int exitCode; // 7: the loop ran on until the time-out
    } const cases[] = {
        {"Q", [] { QTest::keyClick(&Win(), Qt::Key_Q); }, 0},
        {"Escape", [] { QTest::keyClick(&Win(), Qt::Key_Escape); }, 0},
        {"Escape with the keypad shown",
         [] {
             Win().select_input(Ui::INPUT_KEYBOARD);
             QTest::keyClick(&Win(), Qt::Key_Escape);
         },
         0},
        {"Escape with a prompt open",
         [] {
             ShowNag("Would you like to delete it?", NAG_YES_NO);
             QTest::keyClick(&Win(), Qt::Key_Escape);
         },
         0},
        {"another key", [] { QTest::keyClick(&Win(), Qt::Key_A); }, 7},
        {"the file list's reboot", [] { emit Form().frameInputFiles->reboot(); }, 1},
    };
    for (const auto& c : cases)
    {
        // Ends the loop after 1500 ms with 7, a code no tested action uses, so an action that does
        // not quit shows up as 7 and does not hang the test.
        QTimer timeOut;
        timeOut.setSingleShot(true);
        QObject::connect(&timeOut, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        timeOut.start(1500);
        // The action is queued and not called here, because QCoreApplication::exit() has no effect
        // before exec() is running. With a zero delay it runs as soon as the loop starts.
        QTimer::singleShot(0, c.act);
        EXPECT_EQ(QCoreApplication::exec(), c.exitCode) << c.name;
        timeOut.stop();
        Win().select_input(Ui::INPUT_MENU);
    }
}

TEST_F(Window, LeavingTheMassCalibrationLetsTheLinearityTablesAdjustAgain)
{
    // The load cell may not be there yet when the window is up, so the pointer is waited for
    // before it is used.
    ASSERT_TRUE(WaitFor([] { return cObjects::loadCell != nullptr; }));
    cLoadCell& cell = *cObjects::loadCell;
    // The mass calibration opens with the calibration password only.
    emit Form().frameAppService->unlock_cal(true);
    Win().select_app(Ui::APP_MASS_CAL);
    ASSERT_EQ(cObjects::currentApp, Ui::APP_MASS_CAL);
    // Puts both tables into the state that leaving the screen must undo. This has to come after
    // the screen is opened, and both are set because each keeps its own flag.
    cell.getLinearity().setAdjustDisabled(true);
    cell.getFactoryLinearity().setAdjustDisabled(true);
    // Selecting the screen that is already shown does not count as leaving it, so the flags have
    // to survive this call. Only the change to home clears them.
    Win().select_app(Ui::APP_MASS_CAL);
    EXPECT_TRUE(cell.getLinearity().getAdjustDisabled()) << "shown again, the screen keeps them";
    Win().select_app(Ui::APP_HOME);
    EXPECT_FALSE(cell.getLinearity().getAdjustDisabled());
    EXPECT_FALSE(cell.getFactoryLinearity().getAdjustDisabled());
    // Takes the calibration unlock back, since the service screen is shared with the other tests.
    emit Form().frameAppService->unlock_cal(false);
}

TEST_F(Window, TheKeyboardOverlayHandsItsEntryToTheScreensAndGoesWithTheNextPanel)
{
    // The entry is static and may still hold text typed in another test. Without clearing it,
    // Enter could hand over more than the single letter expected below.
    InputAlpha::clear();
    Win().select_input(Ui::INPUT_ALPHA);
    InputAlpha* alpha = Form().frameInputAlpha;
    ASSERT_TRUE(alpha->isVisible());
    // The overlay begins 48 pixels down and ends at 48 + 432 = 480, so it covers the panels and
    // screens but leaves the status box visible.
    EXPECT_EQ(alpha->geometry(), QRect(0, 48, 800, 432));
    std::vector<std::string> entries;
    const QMetaObject::Connection heard =
        QObject::connect(alpha, &InputAlpha::new_keyboard_value, [&](std::string& text) { entries.push_back(text); });
    QPushButton* key = nullptr;
    // The key is found by its label in either case, because the labels may be in capitals or small
    // letters. The entry is lowered before it is compared for the same reason.
    for (QPushButton* button : alpha->findChildren<QPushButton*>())
        if (button->text().compare("w", Qt::CaseInsensitive) == 0)
            key = button;
    ASSERT_NE(key, nullptr);
    QTest::mouseClick(key, Qt::LeftButton);
    QTest::mouseClick(alpha->findChild<QPushButton*>("buttonEnter"), Qt::LeftButton);
    QObject::disconnect(heard);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(QString::fromStdString(entries[0]).toLower(), "w");
    Win().select_input(Ui::INPUT_UNITS);
    EXPECT_FALSE(alpha->isVisible());
}

TEST_F(Window, PhysicalKeysTypeOnTheKeypadOnlyWhileItIsShown)
{
    // Keys are sent as a physical keyboard would send them and Enter hands over the result. For
    // example 4, 7, Backspace gives "4", and 3, comma, 2 gives "3.2", because the comma is taken
    // as the radix and the entry uses the point.
    struct
    {
        const char* name;
        Ui::eKeyboardType kind;
        bool shown;
        std::vector<int> keys;
        const char* entry; // what Enter hands over; nullptr: Enter reaches no keypad
    } const cases[] = {
        {"digits and the radix",
         Ui::KEYBOARD_SIGNED_DECIMAL,
         true,
         {Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5},
         "12.5"},
        {"a comma is the radix too", Ui::KEYBOARD_SIGNED_DECIMAL, true, {Qt::Key_3, Qt::Key_Comma, Qt::Key_2}, "3.2"},
        {"minus is the sign", Ui::KEYBOARD_SIGNED_DECIMAL, true, {Qt::Key_Minus, Qt::Key_4}, "-4"},
        {"backspace", Ui::KEYBOARD_SIGNED_DECIMAL, true, {Qt::Key_4, Qt::Key_7, Qt::Key_Backspace}, "4"},
        {"the hidden kind hands over its digits", Ui::KEYBOARD_HIDDEN, true, {Qt::Key_9, Qt::Key_8}, "98"},
        {"another panel shown", Ui::KEYBOARD_SIGNED_DECIMAL, false, {Qt::Key_1, Qt::Key_2}, nullptr},
    };
    for (const auto& c : cases)
    {
        // The kind is static and is set before the keypad is shown, so that the panel opens with
        // it.
        InputKeyboard::set_type(c.kind);
        Win().select_input(c.shown ? Ui::INPUT_KEYBOARD : Ui::INPUT_UNITS);
        std::vector<std::string> entries;
        const QMetaObject::Connection heard =
            QObject::connect(Form().frameInputKeyboard, &InputKeyboard::new_keyboard_value,
                             [&](std::string& text) { entries.push_back(text); });
        for (int key : c.keys)
        {
            // For digits and punctuation Qt's key codes equal the character codes, so the code
            // gives the text as well: Qt::Key_5 becomes "5". Backspace lies outside that range and
            // stands for no character, so its text is left empty.
            const QString text = key == Qt::Key_Backspace ? QString() : QString(QChar(key));
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            // sendEvent() delivers before it returns, and it goes to the main window whichever
            // widget has the focus. Passing the key on to the keypad is therefore the window's
            // work, and that is what is tested.
            QApplication::sendEvent(&Win(), &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(&Win(), &enter);
        QObject::disconnect(heard);
        // With another panel shown, no entry at all may arrive, not even an empty one, hence the
        // separate check for null.
        if (c.entry == nullptr)
            EXPECT_TRUE(entries.empty()) << c.name;
        else
            EXPECT_EQ(entries, std::vector<std::string>{c.entry}) << c.name;
    }
    Win().select_input(Ui::INPUT_MENU);
}

TEST_F(Window, AChoicePanelsAnswerSwitchesThroughTheWindow)
{
    // Every row starts on the home screen. The tare's answer leaves it there, while the filter and
    // the resolution go on to the display screen, so the screen afterwards depends on the panel
    // answered and not on where it was opened.
    struct
    {
        const char* name;
        Ui::eInput panel;
        const char* button;
        int app; // the screen shown afterwards
    } const cases[] = {
        {"the tare's on/off panel", Ui::INPUT_TARE, "buttonOn", Ui::APP_HOME},
        {"the filter", Ui::INPUT_FILTER, "buttonNormal", Ui::APP_DISPLAY},
        {"the resolution", Ui::INPUT_RESOLUTION, "button6", Ui::APP_DISPLAY},
    };
    for (const auto& c : cases)
    {
        Win().select_app(Ui::APP_HOME);
        Win().select_input(c.panel);
        // The search is limited to the page now shown, so a button of the same name on another
        // panel cannot be picked by mistake.
        auto* button = Form().frameInput->currentWidget()->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr) << c.name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU) << c.name;
        EXPECT_EQ(cObjects::currentApp, c.app) << c.name;
    }
}

TEST_F(Window, AScreensButtonOpensItsPanelAgainOnceThePanelClosed)
{
    // The buttons come from four different screens, and each must open its panel twice. The second
    // row needs a touch on another button first, because its target ignores touches until then.
    struct
    {
        Ui::eApp app;
        const char* first; // touched before, when not null
        const char* button;
        Ui::eInput panel;
    } const cases[] = {
        {Ui::APP_SETTINGS, nullptr, "buttonConfiguration", Ui::INPUT_CONFIGURATION},
        // The limits take touches only in their custom set.
        {Ui::APP_EMM_SETTINGS, "buttonCustom", "buttonStableDelay", Ui::INPUT_KEYBOARD},
        {Ui::APP_DISPLAY, nullptr, "buttonUptimeClock", Ui::INPUT_UPTIME_CLOCK},
        {Ui::APP_REMOTE, nullptr, "buttonBaud", Ui::INPUT_BAUD},
    };
    auto* menu = Win().findChild<QPushButton*>("buttonMenu");
    ASSERT_NE(menu, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        Win().select_app(c.app);
        QWidget* screen = Form().frameApp->currentWidget();
        if (c.first != nullptr)
            QTest::mouseClick(screen->findChild<QPushButton*>(c.first), Qt::LeftButton);
        auto* button = screen->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        // The second round is the real test: a button that still counted itself as pressed or its
        // panel as open would work in the first round and stay silent in the second.
        for (int round = 0; round < 2; ++round)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(cObjects::currentInput, c.panel) << "round " << round;
            // Closed as a choice closes it: the menu, and the screen selected again.
            QTest::mouseClick(menu, Qt::LeftButton);
            ASSERT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
            EXPECT_EQ(cObjects::currentApp, c.app);
        }
    }
}

// The head information screen's Head button opens the chooser through the window, which fills it
// with the heads there are: the run's one head is offered by its description.
TEST_F(Window, TheHeadChooserOpenedThroughTheWindowOffersTheHeads)
{
    Win().select_app(Ui::APP_HEAD_DATA);
    QTest::mouseClick(Form().frameAppHeadData->findChild<QPushButton*>("buttonHeadSelect"), Qt::LeftButton);
    ASSERT_EQ(cObjects::currentInput, Ui::INPUT_HEAD);
    auto* first = Form().frameInputHead->findChild<QPushButton*>("buttonHead01");
    auto* second = Form().frameInputHead->findChild<QPushButton*>("buttonHead02");
    // Only part of the text is compared, so the label may carry more than the head's description.
    EXPECT_NE(first->text().toStdString().find("SIM1"), std::string::npos) << first->text().toStdString();
    EXPECT_FALSE(second->isVisible()) << "no second head to offer";
    Win().select_input(Ui::INPUT_MENU);
}

TEST_F(Window, ALanguageTheRemoteChoseIsAppliedOnTheNextTicks)
{
    cInstrumentMgr& instrument = *cObjects::instrumentMgr;
    // The tare uses the shared on/off panel, whose On button gives a short text that differs
    // between the two languages.
    Win().select_input(Ui::INPUT_TARE);
    QPushButton* on = Form().frameInputBoolean->findChild<QPushButton*>("buttonOn");
    ASSERT_NE(on, nullptr);
    ASSERT_EQ(on->text(), "On");
    // What a remote LANGUAGE command does: the manager keeps it, the window follows.
    ASSERT_TRUE(instrument.setLanguage(Ui::LANGUAGE_GERMAN));
    // The new text arrives through the window's timers, so it is waited for. The radix is read
    // afterwards, as it changes with the language: a comma in German, a point in English.
    EXPECT_TRUE(WaitFor([&] { return on->text() == "Ein"; }, 2000)) << on->text().toStdString();
    EXPECT_EQ(cStringCvt::GetRadix(), ",");
    // English is restored both to test the way back and because other tests compare English labels
    // and entries with a decimal point.
    ASSERT_TRUE(instrument.setLanguage(Ui::LANGUAGE_ENGLISH));
    EXPECT_TRUE(WaitFor([&] { return on->text() == "On"; }, 2000));
    EXPECT_EQ(cStringCvt::GetRadix(), ".");
    Win().select_input(Ui::INPUT_MENU);
}

TEST_F(Window, TheCalibrationDataScreenFollowsTheChosenDeviceAndTakesTheKeyboardsEntry)
{
    // Unlocks the menu up to calibration before the calibration data is opened; the last line of
    // the test locks it again for the tests that follow.
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
    Win().select_app(Ui::APP_CAL_DATA);
    AppCalData* screen = Form().frameAppCalData;
    ASSERT_EQ(Form().frameApp->currentWidget(), screen);
    // Reads the right-hand text of a two-part button, where this screen shows the current value.
    // The button is looked up by name on each call, so the conditions below see the text as it is
    // at that moment.
    const auto right = [screen](const char* name) {
        return screen->findChild<MDualTextPushButton*>(name)->getRightText();
    };
    // The chooser sets the sensor manager's device; the window's 150 ms check hands it on.
    QTest::mouseClick(screen->findChild<QPushButton*>("buttonDeviceSelect"), Qt::LeftButton);
    ASSERT_EQ(cObjects::currentInput, Ui::INPUT_DEVICE);
    QTest::mouseClick(Form().frameInputDevice->findChild<QPushButton*>("buttonHumidity"), Qt::LeftButton);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_TRUE(WaitFor([&] { return right("buttonDeviceSelect") == "Relative Humidity"; }));

    // A second choice shows that the screen follows every change and not just the first. Waiting
    // for the head here also ensures that a late device change cannot disturb the certificate
    // typed next.
    QTest::mouseClick(screen->findChild<QPushButton*>("buttonDeviceSelect"), Qt::LeftButton);
    QTest::mouseClick(Form().frameInputDevice->findChild<QPushButton*>("buttonHead"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return screen->getDevice() == Ui::DEVICE_HEAD; }));
    // The certificate on the keyboard overlay, which closes on Enter and leaves Save usable.
    QTest::mouseClick(screen->findChild<QPushButton*>("buttonCertificate"), Qt::LeftButton);
    ASSERT_TRUE(Form().frameInputAlpha->isVisible());
    for (QPushButton* key : Form().frameInputAlpha->findChildren<QPushButton*>())
        if (key->text() == "Q")
            QTest::mouseClick(key, Qt::LeftButton);
    QTest::mouseClick(Form().frameInputAlpha->findChild<QPushButton*>("buttonEnter"), Qt::LeftButton);
    EXPECT_FALSE(Form().frameInputAlpha->isVisible());
    EXPECT_EQ(right("buttonCertificate"), "Q");
    // The tag is compared as a whole list, so any further entry beside "ButtonApp" would fail the
    // check.
    EXPECT_EQ(screen->findChild<QPushButton*>("buttonSave")->property("Tag").toStringList(),
              QStringList{"ButtonApp"});
    // Leaving for another screen drops the edit.
    Win().select_app(Ui::APP_HOME);
    Win().select_app(Ui::APP_CAL_DATA);
    EXPECT_EQ(right("buttonCertificate"), "");
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_LOCKED);
}
