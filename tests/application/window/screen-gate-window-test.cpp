// The whole program in this process: the third page's screens open only with the unlock the
// service screen gave the menu, whoever asks (a screen, the menu, a remote client over TCP);
// leaving the load-cell service screen by any path gives the head its motor back (the valves
// follow the pressure again at once); the options screen names its option to the on/off panel.
#include "application/dialogs/input-option.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/option.h"
#include "tests/application/support/program-window.h"
#include "tests/support/tcp-client.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Runs one program and one TCP client for the whole suite, since both are static: what a test
// leaves behind in options, heads or menu state reaches the next one. SetUp therefore locks the
// menu and goes home before each test, and TearDown locks it again. Tests act on the window
// directly, through the service screen's signals or through the client. Client and program share
// this process, so a reply can only arrive while WaitFor lets the window's timers run. Shown then
// tells whether a screen change really took place.
class ScreenGateWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Start(); }
    static void TearDownTestSuite()
    {
        // The client closes while the program it talks to still exists. Without these resets both
        // statics would live until the process's static destruction.
        client.reset();
        run.reset();
    }
    static void Start()
    {
        // The port is picked before the program is built and handed over in its stored network
        // settings, so the client knows where to connect.
        port = FreeTcpPort();
        cProgramWindow::sOptions options;
        options.ifconfig = "port=" + std::to_string(port) + "\n";
        run = std::make_unique<cProgramWindow>(options);
        client = std::make_unique<cTcpClient>();
        ASSERT_TRUE(WaitFor([] { return client->Connect(port); }, 20000));
        // Commands are answered once the load cell has started.
        ASSERT_TRUE(WaitFor([] { return !Ask("?").empty(); }, 60000));
        Send("CERR");
    }
    void SetUp() override
    {
        Lock();
        Win().select_input(Ui::INPUT_MENU);
        Win().select_app(Ui::APP_HOME);
    }
    void TearDown() override { Lock(); }

    static MainWindow& Win() { return run->Window(); }
    static const Ui_MainWindow& Form() { return run->Form(); }
    static bool WaitFor(const std::function<bool()>& done, int ms = 10000) { return cProgramWindow::WaitFor(done, ms); }
    // A command: no reply.
    static void Send(const std::string& line) { client->Send(line + "\r\n"); }
    // One line; the reply line of a query once the window's own timers served it.
    static std::string Ask(const std::string& line)
    {
        // The reply may come in pieces, so they are joined until a line feed is seen, then cut at
        // the first line end: " NO ERROR\r\n" gives " NO ERROR", its leading space kept. Anything
        // behind that line is dropped, so ask one query at a time. On a time-out the result is
        // whatever came, possibly an empty string, which is what Start retries on.
        client->Send(line + "\r\n");
        std::string reply;
        WaitFor([&] {
            reply += client->Receive(0);
            return reply.find('\n') != std::string::npos;
        });
        return reply.substr(0, reply.find_first_of("\r\n"));
    }
    // The service screen's signals, as its passwords and its relock send them.
    static void Unlock(Ui::eMenuUnlock state)
    {
        if (state == Ui::MENU_CALIBRATION)
            emit Form().frameAppService->unlock_cal(true);
        else if (state == Ui::MENU_SERVICE)
            emit Form().frameAppService->unlock_service(true);
        else
            Lock();
    }
    // Withdraws both unlocks, so it works whichever of them was given.
    static void Lock()
    {
        emit Form().frameAppService->unlock_service(false);
        emit Form().frameAppService->unlock_cal(false);
    }
    static bool Shown(int app)
    {
        // The id alone is not enough: the page in front must match it too. The touchscreen
        // calibration is a frame checked by its own visibility instead of as the current page of
        // frameApp.
        if (cObjects::currentApp != app)
            return false;
        if (app == Ui::APP_TOUCHSCREEN_CALIBRATION)
            return Form().frameAppTouchscreenCalibration->isVisible();
        return Form().frameApp->currentWidget() == Form().AppPage(static_cast<Ui::eApp>(app));
    }

    static unsigned port;
    static std::unique_ptr<cProgramWindow> run;
    static std::unique_ptr<cTcpClient> client;
};
unsigned ScreenGateWindow::port = 0;
std::unique_ptr<cProgramWindow> ScreenGateWindow::run;
std::unique_ptr<cTcpClient> ScreenGateWindow::client;

// Written out, not taken from the table under test.
struct sNeeds
{
    // The number as ACTIVESCREEN takes it and as it is cast to Ui::eApp.
    int screen;
    // MENU_LOCKED means that the screen opens without any unlock.
    Ui::eMenuUnlock needs;
};
const sNeeds THIRD_PAGE[] = {
    {4, Ui::MENU_CALIBRATION},  {8, Ui::MENU_LOCKED},       {10, Ui::MENU_CALIBRATION}, {11, Ui::MENU_CALIBRATION},
    {12, Ui::MENU_CALIBRATION}, {13, Ui::MENU_CALIBRATION}, {14, Ui::MENU_SERVICE},     {15, Ui::MENU_SERVICE},
    {16, Ui::MENU_SERVICE},     {17, Ui::MENU_SERVICE},     {19, Ui::MENU_LOCKED},
};
} // namespace

// Tries 3 unlock states by 3 ways of asking by 11 screens, 99 cases, each starting from the home
// screen so that a refusal shows as home staying in front.
TEST_F(ScreenGateWindow, AThirdPageScreenOpensOnlyWithItsUnlockWhoeverAsks)
{
    struct sPath
    {
        const char* name;
        // True where the refusal can be read back with ERROR? and the screen may change after the
        // request returns; the signal paths are checked straight after the emit.
        bool remote;
        std::function<void(int)> ask;
    };
    const sPath paths[] = {
        {"a screen's change_app", false,
         [](int app) { emit Form().frameAppHead->change_app(static_cast<Ui::eApp>(app)); }},
        {"the menu's change_app", false,
         [](int app) { emit Form().frameInputMenu->change_app(static_cast<Ui::eApp>(app)); }},
        {"ACTIVESCREEN over TCP", true, [](int app) { Send("ACTIVESCREEN " + std::to_string(app)); }},
    };
    for (Ui::eMenuUnlock state : {Ui::MENU_LOCKED, Ui::MENU_CALIBRATION, Ui::MENU_SERVICE})
    {
        for (const sPath& path : paths)
        {
            for (const sNeeds& s : THIRD_PAGE)
            {
                const std::string what =
                    std::string(path.name) + " " + std::to_string(s.screen) + " in state " + std::to_string(state);
                // The state is given anew for each case, so none depends on what the previous
                // screen did to it.
                Win().select_app(Ui::APP_SERVICE);
                Unlock(state);
                Win().select_app(Ui::APP_HOME);
                // The unlocks are not ranked: in MENU_SERVICE screen 14 opens, but screen 10,
                // which needs MENU_CALIBRATION, stays shut. Screen 8 needs nothing and opens in
                // all three states.
                const bool open = s.needs == Ui::MENU_LOCKED || s.needs == state;
                path.ask(s.screen);
                if (path.remote)
                {
                    // The reply to the query comes after the command was handled.
                    const std::string error = Ask("ERROR?");
                    // The text follows what the screen needs, not the present state: screen 14 is
                    // refused as a service screen even while calibration is unlocked.
                    const std::string refusal = s.needs == Ui::MENU_SERVICE
                                                    ? " FAILED COMMAND ERROR: SERVICE SCREEN LOCKED"
                                                    : " FAILED COMMAND ERROR: CALIBRATION SCREEN LOCKED";
                    // Screen 8 is asked for right after the refused screen 4 and must give " NO
                    // ERROR", so this relies on an error being gone once it was read.
                    EXPECT_EQ(error, open ? " NO ERROR" : refusal) << what;
                    if (open)
                    {
                        EXPECT_TRUE(WaitFor([&] { return Shown(s.screen); })) << what;
                    }
                }
                EXPECT_EQ(Shown(s.screen), open) << what;
                if (!open)
                {
                    EXPECT_TRUE(Shown(Ui::APP_HOME)) << what;
                    EXPECT_TRUE(Form().frameInputMenu->findChild<QPushButton*>("buttonMenu_1_1_Home")->isChecked())
                        << what << ": the menu shows the screen that stayed";
                }
                Win().select_app(Ui::APP_HOME);
            }
        }
    }
}

TEST_F(ScreenGateWindow, OptionAddOverTcpIsRefusedUntilTheServiceUnlock)
{
    // bOptions is static, so this local object and the running program work on the same flags.
    cOption options;
    options.Remove(eOption::ZERO_TIMER);
    for (Ui::eMenuUnlock state : {Ui::MENU_LOCKED, Ui::MENU_CALIBRATION})
    {
        Unlock(state);
        Send("OPTION_ADD ZERO_TIMER");
        EXPECT_EQ(Ask("ERROR?"), " FAILED COMMAND ERROR: SERVICE SCREEN LOCKED") << state;
        EXPECT_FALSE(cOption::bOptions[static_cast<unsigned>(eOption::ZERO_TIMER)]) << state;
    }
    Unlock(Ui::MENU_SERVICE);
    Send("OPTION_ADD ZERO_TIMER");
    EXPECT_EQ(Ask("ERROR?"), " NO ERROR");
    EXPECT_TRUE(cOption::bOptions[static_cast<unsigned>(eOption::ZERO_TIMER)]);
    // The relock closes it again.
    Lock();
    // The option is still set here, so a removal that slipped through would show in the flag as
    // well as in the reply.
    Send("OPTION_REMOVE ZERO_TIMER");
    EXPECT_EQ(Ask("ERROR?"), " FAILED COMMAND ERROR: SERVICE SCREEN LOCKED");
    EXPECT_TRUE(cOption::bOptions[static_cast<unsigned>(eOption::ZERO_TIMER)]);
    // Removed directly, as the menu is locked again and the command would be refused; the flag
    // would otherwise stay set for later tests.
    options.Remove(eOption::ZERO_TIMER);
}

TEST_F(ScreenGateWindow, LeavingTheLoadCellServiceByAnyPathGivesTheHeadItsMotorBack)
{
    cSensorBoard* board = cObjects::sensorBoard;
    cHeadMgr* heads = cObjects::headMgr;
    ASSERT_NE(board, nullptr);
    struct
    {
        const char* name;
        std::function<void()> leave;
    } const paths[] = {
        {"the menu's Home",
         [] {
             QPushButton* forward = Form().frameInputMenu->findChild<QPushButton*>("buttonPageForward");
             QPushButton* home = Form().frameInputMenu->findChild<QPushButton*>("buttonMenu_1_1_Home");
             // Home may be on another page of the menu, and it has to be visible to be clicked;
             // the limit of three turns keeps a missing button from looping forever.
             for (int turns = 0; turns < 3 && !home->isVisible(); ++turns)
                 QTest::mouseClick(forward, Qt::LeftButton);
             QTest::mouseClick(home, Qt::LeftButton);
         }},
        {"ACTIVESCREEN 0 over TCP", [] { Send("ACTIVESCREEN 0"); }},
        {"the warning icon", [] { Form().iconWarning->click(); }},
        // The window goes home as the board starts reading the head's memory, which holds the
        // board's line: the head's values follow once the read is over.
        {"a smart head plugged", [] { ASSERT_TRUE(run->Control("smarthead plug")); }},
    };
    ASSERT_TRUE(run->Control("smarthead empty"));
    for (const auto& path : paths)
    {
        Win().select_app(Ui::APP_SERVICE);
        Unlock(Ui::MENU_SERVICE);
        Win().select_app(Ui::APP_LOAD_CELL_SERVICE);
        ASSERT_TRUE(Shown(Ui::APP_LOAD_CELL_SERVICE)) << path.name;
        // The technician's own values on the screen.
        ASSERT_TRUE(board->setMotorLimit(123)) << path.name;
        ASSERT_TRUE(board->setMotorSpeed(45)) << path.name;
        // A failed ASSERT inside leave ends only that lambda, so the wait below is what stops the
        // test if the screen was not left.
        path.leave();
        ASSERT_TRUE(WaitFor([] { return cObjects::currentApp != Ui::APP_LOAD_CELL_SERVICE; })) << path.name;
        // Only the limit is waited for; the speed is compared once, right after it, and so must be
        // back by the time the limit is.
        EXPECT_TRUE(WaitFor([&] { return board->getMotorLimit() == heads->GetMotorLimit(); }, 30000))
            << path.name << ": " << board->getMotorLimit();
        EXPECT_EQ(static_cast<unsigned>(board->getMotorSpeed()), heads->GetMotorSpeed()) << path.name;
    }
    // The plug path comes last in the table and leaves the smart head connected, so it is pulled
    // here for the tests that share this program.
    ASSERT_TRUE(run->Control("smarthead pull"));
    WaitFor([] { return !cObjects::sensorBoard->getSmartHeadConnected(); });
    Win().select_input(Ui::INPUT_MENU);
}

TEST_F(ScreenGateWindow, TheOptionTouchedOnTheOptionsScreenIsTheOneSwitched)
{
    struct
    {
        const char* button;
        eOption option;
    } const cases[] = {
        {"option_01", eOption::METRIC},
        {"option_04", eOption::DISABLE_MOTOR_UNPLUGGED_DETECTION},
    };
    cOption options;
    for (const auto& c : cases)
        options.Remove(c.option);
    Win().select_app(Ui::APP_SERVICE);
    Unlock(Ui::MENU_SERVICE);
    Win().select_app(Ui::APP_OPTIONS);
    for (const auto& c : cases)
    {
        QTest::mouseClick(Form().frameAppOptions->findChild<MDualTextPushButton*>(c.button), Qt::LeftButton);
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_OPTION) << c.button;
        QTest::mouseClick(Form().frameInputOption->findChild<QPushButton*>("buttonOn"), Qt::LeftButton);
        // Both flags are checked, so switching the wrong option fails as well: after option_04
        // only its own flag may be on, which needs METRIC removed at the end of the first round.
        for (const auto& other : cases)
            EXPECT_EQ(cOption::bOptions[static_cast<unsigned>(other.option)], &other == &c) << c.button;
        options.Remove(c.option);
        // With the panel closed, the next round's check of currentInput proves that its own click
        // opened it.
        Win().select_input(Ui::INPUT_MENU);
    }
}
