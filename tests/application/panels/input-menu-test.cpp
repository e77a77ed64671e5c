// The main menu over the real managers and the simulated instrument: its pages and dots, the
// screen it follows, the leave-screen prompts and their answers, the load-cell step, the touch
// calibration question, the third page's locks and the barometer readout with its hand-over to
// the head's uncertainty. What it asks of the window is recorded from its signals.
#include "application/panels/input-menu.h"
#include "application/panels/input-nag.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/nag-answer.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensorboard/sensor-board.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The row is the page counted from 0, the column the place on it. ShownPage, Ticked and Press use
// the buttons without a null check, so each name here must exist in the menu.
const char* const PAGE_BUTTONS[3][6] = {
    {"buttonMenu_1_1_Home", "buttonMenu_1_2_Settings", "buttonMenu_1_3_EMM_Settings", "buttonMenu_1_4_Display",
     "buttonMenu_1_5_Head_Selection", "buttonMenu_1_6_Info"},
    {"buttonMenu_2_1_Remote", "buttonMenu_2_2_Troubleshooting", "buttonMenu_2_3", "buttonMenu_2_4", "buttonMenu_2_5",
     "buttonMenu_2_6"},
    {"buttonMenu_3_1_Service", "buttonMenu_3_2_Head_Data", "buttonMenu_3_3_Calibrate", "buttonMenu_3_4_Mass_Cal",
     "buttonMenu_3_5_Reference_Level", "buttonMenu_3_6_Cal_Data"},
};

// A null pixmap is refused first: a label without a picture would otherwise equal a resource that
// failed to load, since two null images compare equal.
bool SameImage(const QPixmap& shown, const char* resource)
{
    return !shown.isNull() && shown.toImage() == QPixmap(QString::fromLatin1(resource)).toImage();
}

// Plays the window around a real menu and a real nag. A change of screen is written to cObjects
// and handed back to the menu, a change of input is handed to the nag, and moves keeps what the
// menu asked for, in order. The tests press buttons, answer prompts and then compare moves.
class Menu : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The current screen and input are shared statics, so they are put to a known start before
        // the menu is shown and again in TearDown.
        cObjects::currentApp = Ui::APP_HOME;
        cObjects::currentInput = Ui::INPUT_MENU;
        QObject::connect(&menu, &InputMenu::change_app, [this](Ui::eApp app) {
            // Written down before set_page runs, so anything the menu emits while following the
            // screen comes after this entry.
            moves.push_back("app " + std::to_string(app));
            // As the window does: the screen changes and the menu follows it.
            cObjects::currentApp = app;
            menu.set_page(app);
        });
        QObject::connect(&menu, &InputMenu::change_input, [this](Ui::eInput input) {
            moves.push_back("input " + std::to_string(input));
            cObjects::currentInput = input;
            nag.input_changed(input);
        });
        // The nag's own requests are carried out but not recorded, which keeps moves to what the
        // menu itself asked for.
        QObject::connect(&nag, &InputNag::change_input, [this](Ui::eInput input) {
            cObjects::currentInput = input;
            nag.input_changed(input);
        });
        using tSignal = void (InputMenu::*)(bool);
        // The three signals have the same signature and write the same text, so a test can count
        // them but not tell which one came: leaving the head screen gives "pending off" three
        // times.
        for (tSignal signal : {&InputMenu::update_model_pending_mode, &InputMenu::update_kn_units_pending_mode,
                               &InputMenu::update_motor_type_pending_mode})
            QObject::connect(&menu, signal, [this](bool on) { moves.push_back(on ? "pending on" : "pending off"); });
        menu.show();
        nag.show();
        menu.set_page(Ui::APP_HOME);
    }
    void TearDown() override
    {
        // The flag lives in the shared instrument manager. A test may end with it set, as after a
        // leave prompt that was replaced, and the next test would then be asked about changes it
        // never made.
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        cObjects::currentApp = Ui::APP_HOME;
        cObjects::currentInput = Ui::INPUT_MENU;
        DialogTest::TearDown();
    }

    QPushButton* Button(const char* name) { return menu.findChild<QPushButton*>(name); }
    // The page a user sees: the one whose buttons are visible.
    int ShownPage()
    {
        // The first button stands for its whole page, because a page's buttons are shown together.
        // The result is -1 when no page shows.
        for (int page = 0; page < 3; ++page)
            if (Button(PAGE_BUTTONS[page][0])->isVisible())
                return page;
        return -1;
    }
    int ActiveDot()
    {
        int active = -1;
        for (int i = 0; i < 3; ++i)
        {
            const QLabel* dot = menu.findChild<QLabel*>("iconMenuPage" + QString::number(i + 1));
            // The first lit dot gives its index and any further one turns the result into -2,
            // which matches no page. Dots are named from 1 and counted from 0, so page 2 belongs
            // to iconMenuPage3. A dot that is not lit must show the plain circle, or a failure is
            // recorded here.
            if (SameImage(dot->pixmap(Qt::ReturnByValue), ":/icons/circle_active.png"))
                active = active == -1 ? i : -2;
            else
                EXPECT_TRUE(SameImage(dot->pixmap(Qt::ReturnByValue), ":/icons/circle.png")) << i;
        }
        return active;
    }
    // Covers all three pages, hidden ones included, in the order of the table, so a tick left
    // behind on another page shows up as an extra name.
    std::vector<std::string> Ticked()
    {
        std::vector<std::string> ticked;
        for (const auto& page : PAGE_BUTTONS)
            for (const char* name : page)
                if (Button(name)->isChecked())
                    ticked.push_back(name);
        return ticked;
    }
    // Turns the pages as a user would until the button shows, then presses it.
    void Press(const char* name)
    {
        QPushButton* button = Button(name);
        // The pages wrap, so two turns reach any page and a third is back at the start; after that
        // the button cannot be found by turning. Turning asks for no screen and leaves nothing in
        // moves. A locked button stays visible and still gets the click.
        for (int turns = 0; turns < 3 && !button->isVisible(); ++turns)
            QTest::mouseClick(Button("buttonPageForward"), Qt::LeftButton);
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    std::vector<std::string> TakeMoves()
    {
        std::vector<std::string> taken;
        // The swap empties moves, so each call returns what was asked since the one before. Tests
        // also call it just to drop what their preparation caused.
        taken.swap(moves);
        return taken;
    }
    bool SetLoadCellOnline(bool online)
    {
        cLoadCell* cell = cObjects::loadCell;
        // This only requests the change; the state follows as Update is called. The loop allows
        // 4000 rounds of at least 5 ms, so some 20 seconds, and the result is false if the state
        // was still not reached.
        cell->setOnline(online);
        const cLoadCell::eLoadCellState wanted = online ? cLoadCell::LOADCELL_UPDATE : cLoadCell::LOADCELL_OFFLINE;
        for (int i = 0; i < 4000 && cell->getState() != wanted; ++i)
        {
            cell->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return cell->getState() == wanted;
    }

    InputNag nag;
    InputMenu menu;
    std::vector<std::string> moves;
};

TEST_F(Menu, PagesTurnRoundInBothDirectionsWithTheirDot)
{
    struct
    {
        std::vector<const char*> presses;
        int page;
    } const cases[] = {
        {{}, 0},
        {{"buttonPageForward"}, 1},
        {{"buttonPageForward", "buttonPageForward"}, 2},
        {{"buttonPageForward", "buttonPageForward", "buttonPageForward"}, 0},
        {{"buttonPageBack"}, 2},
        {{"buttonPageBack", "buttonPageBack"}, 1},
        {{"buttonPageBack", "buttonPageForward"}, 0},
    };
    for (const auto& c : cases)
    {
        menu.set_page(Ui::APP_HOME);
        for (const char* press : c.presses)
            QTest::mouseClick(Button(press), Qt::LeftButton);
        EXPECT_EQ(ShownPage(), c.page) << c.presses.size();
        EXPECT_EQ(ActiveDot(), c.page) << c.presses.size();
    }
    // Nothing took the moves inside the loop, so this one check covers the presses of all cases.
    EXPECT_TRUE(TakeMoves().empty()) << "turning a page asks for no screen";
}

TEST_F(Menu, FollowsTheScreenShownWithItsButtonAndPage)
{
    struct
    {
        int app;
        int page;
        std::vector<std::string> ticked;
    } const cases[] = {
        {0, 0, {"buttonMenu_1_1_Home"}},
        {3, 0, {"buttonMenu_1_4_Display"}},
        {9, 0, {"buttonMenu_1_5_Head_Selection"}},
        {5, 0, {"buttonMenu_1_6_Info"}},
        {7, 1, {"buttonMenu_2_2_Troubleshooting"}},
        {8, 2, {"buttonMenu_3_1_Service"}},
        // Locked, the page is shown all the same.
        {4, 2, {"buttonMenu_3_2_Head_Data"}},
        {14, 2, {"buttonMenu_3_2_Head_Data"}},
        {17, 2, {"buttonMenu_3_3_Calibrate"}},
        {11, 2, {"buttonMenu_3_4_Mass_Cal"}},
        {12, 2, {"buttonMenu_3_5_Reference_Level"}},
        {16, 2, {"buttonMenu_3_6_Cal_Data"}},
        // No button of their own: none ticked, the page stays (the settings' page 1).
        {18, 0, {}},
        {19, 0, {}},
        {20, 0, {}},
        // No screen: the button shown stays ticked.
        {21, 0, {"buttonMenu_1_2_Settings"}},
    };
    for (const auto& c : cases)
    {
        // Starting from the settings makes "stays" visible: page 0 with the settings ticked.
        // Screen 18 then clears that tick, 21 leaves it, and the others move it.
        menu.set_page(Ui::APP_SETTINGS);
        menu.set_page(static_cast<Ui::eApp>(c.app));
        EXPECT_EQ(ShownPage(), c.page) << c.app;
        EXPECT_EQ(ActiveDot(), c.page) << c.app;
        EXPECT_EQ(Ticked(), c.ticked) << c.app;
    }
}

TEST_F(Menu, TheButtonOfTheScreenShownDoesNothing)
{
    Press("buttonMenu_1_1_Home");
    EXPECT_TRUE(TakeMoves().empty());
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU) << "no prompt";
    // A click on a button that is already ticked could untick it, so the tick is checked as well
    // as the silence.
    EXPECT_EQ(Ticked(), std::vector<std::string>{"buttonMenu_1_1_Home"});
}

TEST_F(Menu, EachButtonAsksForItsScreenInEveryUnlockState)
{
    struct
    {
        const char* button;
        int locked, calibration, service; // -1: the button is locked
    } const cases[] = {
        {"buttonMenu_1_2_Settings", 1, 1, 1},
        {"buttonMenu_1_3_EMM_Settings", 2, 2, 2},
        {"buttonMenu_1_4_Display", 3, 3, 3},
        {"buttonMenu_1_5_Head_Selection", 9, 9, 9},
        {"buttonMenu_1_6_Info", 5, 5, 5},
        {"buttonMenu_2_1_Remote", 6, 6, 6},
        {"buttonMenu_2_2_Troubleshooting", 7, 7, 7},
        {"buttonMenu_3_1_Service", 8, 8, 8},
        {"buttonMenu_3_2_Head_Data", -1, 4, 14},
        {"buttonMenu_3_3_Calibrate", -1, 10, 17},
        {"buttonMenu_3_4_Mass_Cal", -1, 11, 15},
        {"buttonMenu_3_6_Cal_Data", -1, 13, 16},
    };
    // The state numbers are those getMenuUnlock returns: 0 locked, 1 calibration, 2 service.
    for (int state : {0, 1, 2})
    {
        menu.unlock_service(state == 2);
        menu.unlock_cal(state == 1);
        // unlock_cal(false) locks the menu even when the service unlock was on, so for state 2 the
        // call just above has undone the first one and the service unlock must be given again.
        if (state == 2)
            menu.unlock_service(true);
        EXPECT_EQ(cObjects::instrumentMgr->getMenuUnlock(), state) << "the menu sets the instrument's unlock";
        for (const auto& c : cases)
        {
            // For the head data button this gives -1, 4 and 14 in the three states.
            const int expected = state == 0 ? c.locked : state == 1 ? c.calibration : c.service;
            // The press before moved the shown screen to the one it asked for, so home is restored
            // to make every press leave from the same screen.
            cObjects::currentApp = Ui::APP_HOME;
            menu.set_page(Ui::APP_HOME);
            Press(c.button);
            EXPECT_EQ(Button(c.button)->isEnabled(), expected >= 0) << c.button << " state " << state;
            const std::vector<std::string> asked = expected >= 0
                                                       ? std::vector<std::string>{"app " + std::to_string(expected)}
                                                       : std::vector<std::string>{};
            // The list must match whole: one screen and no change of input when the button is
            // open, nothing at all when it is locked.
            EXPECT_EQ(TakeMoves(), asked) << c.button << " state " << state;
            if (expected >= 0)
            {
                EXPECT_EQ(Ticked(), std::vector<std::string>{c.button}) << c.button << " state " << state;
            }
        }
    }
    // The loop ended under the service unlock, and this call alone brings the menu back to locked.
    menu.unlock_cal(false);
    EXPECT_EQ(cObjects::instrumentMgr->getMenuUnlock(), Ui::MENU_LOCKED);
}

TEST_F(Menu, TheThirdPageShowsTheIconsOfItsUnlockAndBlanksWhenLockedAgain)
{
    // The service button, also on the third page, is not in this list: it stays enabled when these
    // five are locked, as checked at the end of each case.
    const char* const lockable[5] = {"buttonMenu_3_2_Head_Data", "buttonMenu_3_3_Calibrate", "buttonMenu_3_4_Mass_Cal",
                                     "buttonMenu_3_5_Reference_Level", "buttonMenu_3_6_Cal_Data"};
    struct
    {
        const char* name;
        void (InputMenu::*unlock)(bool);
        const char* icons[5];
    } const cases[] = {
        {"calibration",
         &InputMenu::unlock_cal,
         {":/icons/head.png", ":/icons/linearity.png", ":/icons/calibrate.png", ":/icons/head_height.png",
          ":/icons/caldata.png"}},
        {"service",
         &InputMenu::unlock_service,
         {":/icons/caldata.png", ":/icons/load-cell-service.png", ":/icons/timer.png", ":/icons/target_white.png",
          ":/icons/options.png"}},
    };
    const auto icon = [](QPushButton* button, const char* resource) {
        // QIcon has no comparison of its own, so both icons are drawn at the same size and their
        // pixels compared.
        return button->icon().pixmap(64, 64).toImage() == QIcon(QString::fromLatin1(resource)).pixmap(64, 64).toImage();
    };
    for (const auto& c : cases)
    {
        (menu.*c.unlock)(true);
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_TRUE(Button(lockable[i])->isEnabled()) << c.name << " " << lockable[i];
            EXPECT_TRUE(icon(Button(lockable[i]), c.icons[i])) << c.name << " " << lockable[i];
        }
        // The service screen locks both.
        menu.unlock_service(false);
        // Whichever unlock the case used, the menu is locked after both calls, so the second case
        // also starts from locked buttons.
        menu.unlock_cal(false);
        for (const char* name : lockable)
        {
            EXPECT_FALSE(Button(name)->isEnabled()) << c.name << " " << name;
            EXPECT_TRUE(icon(Button(name), ":/icons/blank.png")) << c.name << " " << name;
        }
        EXPECT_TRUE(Button("buttonMenu_3_1_Service")->isEnabled());
        EXPECT_EQ(cObjects::instrumentMgr->getMenuUnlock(), Ui::MENU_LOCKED) << c.name;
    }
}

TEST_F(Menu, UnsavedChangesAskBeforeLeavingTheScreensThatLoseThem)
{
    const std::string changes = "Warning! Changes will be lost.\n\nContinue?";
    const std::string linearity = "Warning! Linearity changes will be lost.\n\nContinue?";
    struct
    {
        int screen;
        const char* button; // the screen's own
        std::string prompt; // "" none: the change goes ahead
    } const cases[] = {
        {Ui::APP_HEAD, "buttonMenu_3_2_Head_Data", changes},
        {Ui::APP_CAL_DATA, "buttonMenu_3_6_Cal_Data", changes},
        {Ui::APP_CALIBRATE, "buttonMenu_3_3_Calibrate", linearity},
        {Ui::APP_MASS_CAL, "buttonMenu_3_4_Mass_Cal", linearity},
        {Ui::APP_DISPLAY, "buttonMenu_1_4_Display", ""},
        {Ui::APP_REFERENCE_LEVEL, "buttonMenu_3_5_Reference_Level", ""},
    };
    menu.unlock_cal(true);
    for (const auto& c : cases)
    {
        for (const char* answer : {"OK", "Cancel"})
        {
            const std::string what = std::to_string(c.screen) + " " + answer;
            cObjects::currentApp = c.screen;
            menu.set_page(static_cast<Ui::eApp>(c.screen));
            // Set anew in each round, because an answer of OK has cleared it. It comes after the
            // screen change, and the moves of the preparation are dropped before the press.
            cObjects::instrumentMgr->setCurrentHeadSaveRequired(true);
            TakeMoves();
            Press("buttonMenu_1_2_Settings");
            // The head editor's pending choices are reset at once, whatever the answer.
            const std::vector<std::string> pendingReset =
                c.screen == Ui::APP_HEAD ? std::vector<std::string>{"pending off", "pending off", "pending off"}
                                         : std::vector<std::string>{};
            if (c.prompt.empty())
            {
                std::vector<std::string> expected = pendingReset;
                expected.push_back("app 1");
                EXPECT_EQ(TakeMoves(), expected) << what;
                // Without a prompt there is nothing to answer, so the second answer would only
                // repeat the same round.
                break;
            }
            // The change of screen is held back: apart from the head editor's resets nothing may
            // be asked for until the prompt is answered.
            EXPECT_EQ(TakeMoves(), pendingReset) << what;
            EXPECT_EQ(cObjects::currentInput, Ui::INPUT_NAG) << what;
            EXPECT_EQ(NagMessage(nag), c.prompt) << what;
            EXPECT_EQ(Ticked(), std::vector<std::string>{c.button}) << what << ": the shown screen's, until answered";
            ASSERT_TRUE(AnswerNag(nag, answer)) << what;
            const bool ok = std::string(answer) == "OK";
            // OK first lets the screen change go through and then returns to the menu. Cancel only
            // returns to the menu.
            const std::vector<std::string> after =
                ok ? std::vector<std::string>{"app 1", "input 0"} : std::vector<std::string>{"input 0"};
            EXPECT_EQ(TakeMoves(), after) << what;
            // OK gives the changes up and clears the flag. Cancel keeps it, so the next attempt to
            // leave would ask again.
            EXPECT_EQ(cObjects::instrumentMgr->getCurrentHeadSaveRequired(), !ok) << what;
        }
    }
    menu.unlock_cal(false);
}

TEST_F(Menu, ALeavePromptThatAnotherReplacedNeverCallsBack)
{
    menu.unlock_cal(true);
    cObjects::currentApp = Ui::APP_CAL_DATA;
    menu.set_page(Ui::APP_CAL_DATA);
    cObjects::instrumentMgr->setCurrentHeadSaveRequired(true);
    Press("buttonMenu_1_4_Display");
    // Makes sure the menu's own prompt was up, since otherwise the next line would replace
    // nothing.
    ASSERT_EQ(NagMessage(nag), "Warning! Changes will be lost.\n\nContinue?");
    // Takes the place of the leave prompt before it was answered. The OK below belongs to this
    // question; had it reached the menu's prompt, "app 3" would be in moves and the flag would be
    // cleared.
    ShowNag(QStringLiteral("Another question"), NAG_OK);
    ASSERT_TRUE(AnswerNag(nag, "OK"));
    EXPECT_TRUE(TakeMoves().empty()) << "the menu stays where it is";
    EXPECT_TRUE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    EXPECT_EQ(Ticked(), std::vector<std::string>{"buttonMenu_3_6_Cal_Data"});
    menu.unlock_cal(false);
}

TEST_F(Menu, LeavingTheLoadCellServiceRestoresTheHeadsMotorAndAsksToRestartAnOfflineLoadCell)
{
    cSensorBoard* board = cObjects::sensorBoard;
    cHeadMgr* heads = cObjects::headMgr;
    struct
    {
        bool offline;
        const char* answer; // to "Restart load cell?"
        bool onlineAfter;
    } const cases[] = {
        {false, nullptr, true},
        {true, "Yes", true},
        {true, "No", false},
    };
    menu.unlock_service(true);
    for (const auto& c : cases)
    {
        // The case answered "No" leaves the load cell offline, so each case first brings it back.
        ASSERT_TRUE(SetLoadCellOnline(true));
        cObjects::currentApp = Ui::APP_LOAD_CELL_SERVICE;
        menu.set_page(Ui::APP_LOAD_CELL_SERVICE);
        // Read on the service screen before the test changes the lubrication, because this is the
        // state that leaving must bring back.
        const cSensorBoard::eLubricationState entry = board->getSavedLubricationState();
        // The technician's own values while the screen is shown.
        ASSERT_TRUE(board->setMotorLimit(123));
        ASSERT_TRUE(board->setMotorSpeed(45));
        // Picks a state that differs from the one on entry: atmosphere if it was head, head
        // otherwise. A restore that did nothing would then be seen.
        board->setLubricationState(entry == cSensorBoard::LUBRICATION_HEAD ? cSensorBoard::LUBRICATION_ATMOSPHERE
                                                                           : cSensorBoard::LUBRICATION_HEAD);
        if (c.offline)
        {
            ASSERT_TRUE(SetLoadCellOnline(false));
        }
        TakeMoves();
        Press("buttonMenu_1_1_Home");
        // Checked before any prompt is answered: the motor limit, the speed and the lubrication
        // are restored by the press itself. Limit and speed come from the head manager, the
        // lubrication from the state on entry.
        EXPECT_EQ(board->getMotorLimit(), heads->GetMotorLimit()) << c.offline;
        EXPECT_EQ(static_cast<unsigned>(board->getMotorSpeed()), heads->GetMotorSpeed()) << c.offline;
        EXPECT_EQ(board->getLubricationState(), entry) << c.offline;
        if (c.answer != nullptr)
        {
            EXPECT_TRUE(TakeMoves().empty()) << "the prompt completes the change";
            ASSERT_EQ(NagMessage(nag), "Restart load cell?");
            ASSERT_TRUE(AnswerNag(nag, c.answer));
        }
        // The prompt adds a return to the menu after the change of screen, so "input 0" follows
        // "app 0" only when a question was asked.
        const std::vector<std::string> asked =
            c.answer != nullptr ? std::vector<std::string>{"app 0", "input 0"} : std::vector<std::string>{"app 0"};
        EXPECT_EQ(TakeMoves(), asked) << c.offline;
        cLoadCell* cell = cObjects::loadCell;
        if (c.onlineAfter)
        {
            EXPECT_TRUE(SetLoadCellOnline(true)) << "restarted or never off";
        }
        else
        {
            EXPECT_EQ(cell->getState(), cLoadCell::LOADCELL_OFFLINE);
        }
    }
    // The load cell is a shared object and the last case left it offline; it goes back online for
    // the tests that follow.
    ASSERT_TRUE(SetLoadCellOnline(true));
    menu.unlock_service(false);
}

TEST_F(Menu, TheTouchCalibrationIsAskedFirstAndNoReturnsToTheMenu)
{
    // The question belongs to the service unlock; the same button stands for the reference level
    // screen otherwise.
    menu.unlock_service(true);
    for (const char* answer : {"No", "Yes"})
    {
        // Each round starts from the service screen. "No" comes first, so its round shows that the
        // question leaves the screen alone.
        cObjects::currentApp = Ui::APP_SERVICE;
        menu.set_page(Ui::APP_SERVICE);
        TakeMoves();
        Press("buttonMenu_3_5_Reference_Level");
        ASSERT_EQ(NagMessage(nag), "Perform touchscreen calibration?") << answer;
        EXPECT_TRUE(TakeMoves().empty()) << answer;
        ASSERT_TRUE(AnswerNag(nag, answer));
        const bool yes = std::string(answer) == "Yes";
        // Each answer gives one request only: "Yes" goes to screen 19 with no return to the menu,
        // unlike the leave prompts, and "No" returns to the menu with no change of screen.
        EXPECT_EQ(TakeMoves(), std::vector<std::string>{yes ? "app 19" : "input 0"}) << answer;
    }
    menu.unlock_service(false);
}

TEST_F(Menu, TheReadoutShowsTheExternalBarometerElseTheInternalAndTellsTheUncertainty)
{
    // The shared pointers are kept here because the loop overwrites them, with null standing for a
    // barometer that is not there.
    cExternalBarometer* external = cObjects::externalBarometer;
    cBarometer* internal = cObjects::barometer;
    struct
    {
        const char* name;
        bool withExternal, withInternal;
    } const cases[] = {
        {"both", true, true},
        {"internal only", false, true},
        {"none", false, false},
    };
    // Held by reference, so each case reads what update_text has just handed to the head.
    const cUncertainty& uncertainty = cObjects::headMgr->getCurrentHead().getUncertainty(GAUGE);
    for (const auto& c : cases)
    {
        cObjects::externalBarometer = c.withExternal ? external : nullptr;
        cObjects::barometer = c.withInternal ? internal : nullptr;
        menu.update_text();
        const QString shown = menu.findChild<QLabel*>("labelBarometer")->text();
        // Stays empty when there is no barometer, so the label must be cleared and not keep the
        // reading of the case before.
        std::string expected;
        if (c.withExternal)
            expected = external->getPressureString() + " " + Pressure::get_local_units_string(external->getUnits());
        else if (c.withInternal)
            expected = internal->getPressureString() + " " + Pressure::get_local_units_string(internal->getUnits());
        EXPECT_EQ(shown.toStdString(), expected) << c.name;
        EXPECT_EQ(uncertainty.getUseBaro(), c.withExternal || c.withInternal) << c.name;
        if (c.withExternal)
        {
            EXPECT_EQ(uncertainty.getBaroDquartz(), external->isDquartz()) << c.name;
            // The head is given the pressure in bar, whatever units the label shows. The tolerance
            // allows for rounding in the conversion.
            EXPECT_NEAR(uncertainty.getBaroReading(), external->getPressure().get_double(BAR), 1e-9) << c.name;
        }
        else if (c.withInternal)
        {
            EXPECT_FALSE(uncertainty.getBaroDquartz()) << c.name;
            EXPECT_NEAR(uncertainty.getBaroReading(), internal->getPressure().get_double(BAR), 1e-9) << c.name;
        }
    }
    // The checks in the loop do not leave the test when they fail, so the real barometers are put
    // back in either case. Left null, they would be missing for the update below and for later
    // tests.
    cObjects::externalBarometer = external;
    cObjects::barometer = internal;

    // Covered by another panel, the readout waits.
    menu.findChild<QLabel*>("labelBarometer")->setText("kept");
    // The updates above ran with the menu as the current input. With the units panel in front,
    // update_text must leave the label's text alone. TearDown sets the input back.
    cObjects::currentInput = Ui::INPUT_UNITS;
    menu.update_text();
    EXPECT_EQ(menu.findChild<QLabel*>("labelBarometer")->text(), "kept");
}
} // namespace
