// The service screen over the real instrument manager and the real keypad: which entry opens
// what, in the order service before calibration, the scripts' codes, the factory right only by
// its code, relocking, new passwords entered twice, and nothing entered left in the log or the
// settings file. The menu is a stand-in that does what the menu's unlock slots do.
#include "application/panels/input-keyboard.h"
#include "application/screens/app-service.h"
#include "tests/main/headmgr-fixture.h"

#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/program-runner.h"
#include "instrument/utility/string-cvt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace
{
using M = cInstrumentMgr;

// Provisioned for every case.
const std::string SCREENSHOTS = "7130592";
// Ten digits, the longest entry used here to open something, so it stays below the fourteen digits
// the keypad takes.
const std::string REMOTE_VIEW = "8046213579";
const std::string SERVICE_CODE = "4711";
// Codes are text, not numbers: the leading zero counts, and 815 would be a different entry.
const std::string CAL_CODE = "0815";
const std::string FACTORY_CODE = "55021";

// Each test starts locked, with all five codes stored and both passwords still on their default
// "000000". Entries go through real key clicks, so a test covers the whole path from the keypad's
// signal through the screen to the instrument manager and back to the menu level.
class ServiceScreen : public ManagerFixture
{
protected:
    // The base set-up has to come first because storing the codes needs the running managers.
    // Build() comes last, so the screen is created with the codes and the current app already in
    // place.
    void SetUp() override
    {
        ManagerFixture::SetUp();
        StartWithOneHead();
        cStringCvt::SetRadix(".");
        ASSERT_TRUE(M::StoreAccessCode(M::ACCESS_SCREENSHOTS, SCREENSHOTS));
        ASSERT_TRUE(M::StoreAccessCode(M::ACCESS_REMOTE_VIEW, REMOTE_VIEW));
        ASSERT_TRUE(M::StoreAccessCode(M::ACCESS_SERVICE, SERVICE_CODE));
        ASSERT_TRUE(M::StoreAccessCode(M::ACCESS_CALIBRATION, CAL_CODE));
        ASSERT_TRUE(M::StoreAccessCode(M::ACCESS_FACTORY_CALIBRATION, FACTORY_CODE));
        // The screen drops entries while another app is current, so without this line every
        // password typed in the tests would be ignored without an error.
        cObjects::currentApp = Ui::APP_SERVICE;
        cObjects::currentInput = Ui::INPUT_MENU;
        Build();
    }
    // The widgets go before the managers they work on. The cObjects values are static and outlive
    // the fixture, so input and focus are put back for the next test.
    void TearDown() override
    {
        screen.reset();
        keypad.reset();
        cObjects::currentInput = Ui::INPUT_MENU;
        cObjects::keyboardFocus = 0;
        ManagerFixture::TearDown();
    }

    // The screen and the keypad, wired as the window wires them; the menu's unlock slots as the
    // menu will have them: the one caller of setMenuUnlock.
    void Build()
    {
        // Build() may run several times in one test. Destroying the old pair also ends its
        // connections, so a leftover screen can't answer an entry meant for the new one.
        screen.reset();
        keypad.reset();
        screen = std::make_unique<AppService>();
        keypad = std::make_unique<InputKeyboard>();
        // This direct connection carries the entry to the screen, and parameter_error carries a
        // refusal back. Both run inside the click on OK, so a test can check the result as soon as
        // Type() returns.
        QObject::connect(keypad.get(), &InputKeyboard::new_keyboard_value, screen.get(), &AppService::keyboard_execute);
        QObject::connect(screen.get(), &AppService::parameter_error, keypad.get(), &InputKeyboard::parameter_error);
        // Either signal with false locks the whole menu, not just its own level. When unlocking, a
        // false from one signal must therefore not follow a true from the other, or the level just
        // opened would be lost.
        QObject::connect(screen.get(), &AppService::unlock_service,
                         [this](bool on) { instrument->setMenuUnlock(on ? M::MENU_SERVICE : M::MENU_LOCKED); });
        QObject::connect(screen.get(), &AppService::unlock_cal,
                         [this](bool on) { instrument->setMenuUnlock(on ? M::MENU_CALIBRATION : M::MENU_LOCKED); });
        // Does the window's part of an input change: notes it, makes it current, then refreshes
        // the keypad or resets the screen's buttons. currentInput is set before update_text(), so
        // the keypad refreshes as the current input.
        QObject::connect(screen.get(), &AppService::change_input, [this](Ui::eInput input) {
            inputs.push_back(input);
            cObjects::currentInput = input;
            if (input == Ui::INPUT_KEYBOARD)
                keypad->update_text();
            else if (input == Ui::INPUT_MENU)
                screen->PullAllExcept(nullptr); // the window selects the screen again
        });
        // A new spy per screen, so the error count starts at zero after every Build().
        errors = std::make_unique<QSignalSpy>(screen.get(), &AppService::parameter_error);
        // Both widgets must be shown, since Qt reports a child as not visible while its parent is
        // hidden and the isVisible() checks would then fail for every button.
        screen->show();
        keypad->show();
        inputs.clear();
    }

    // Looks the button up by object name on every call, so the result belongs to the present
    // screen even after Build() has replaced it.
    QPushButton* Button(const char* name) { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QPushButton* LockButton() { return Button("pushButtonPassword"); }
    QPushButton* CalButton() { return Button("pushButtonCalPassword"); }
    QPushButton* ServiceButton() { return Button("pushButtonServicePassword"); }
    // Returns the line as displayed. For a password that is one star per digit, so it tells the
    // length of the entry but not its content.
    QString KeypadLine() { return keypad->findChild<QLabel*>("labelKeyboardEdit")->text(); }

    // Types the digits on the keypad's own keys and presses OK.
    void Type(const std::string& digits, bool ok = true)
    {
        // One click per character on the key named after it: '4' clicks pushButton_4. The string
        // may therefore hold digits only.
        for (char c : digits)
            QTest::mouseClick(keypad->findChild<QPushButton*>(QString("pushButton_%1").arg(c)), Qt::LeftButton);
        // With ok false the entry stays unconfirmed in the keypad, which lets a test look at the
        // line while typing.
        if (ok)
            QTest::mouseClick(keypad->findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
    }
    // The lock button pressed and the entry confirmed on the keypad.
    void EnterPassword(const std::string& entry)
    {
        // The press toggles the lock button: it opens the keypad only when the screen is locked
        // and the button is not already down. When unlocked, the same press relocks.
        QTest::mouseClick(LockButton(), Qt::LeftButton);
        // A failing ASSERT leaves this helper only, not the test that called it. Nothing is typed
        // then, and the caller's own checks still run.
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD) << "the keypad opened";
        ASSERT_EQ(cObjects::keyboardFocus, Ui::FOCUS_PASSWORD);
        Type(entry);
    }
    // A new password through its button, entered twice.
    void ChangePassword(QPushButton* button, const std::string& first, const std::string& second)
    {
        // Nothing clears the keypad between the two entries. They can match only because an
        // accepted first entry leaves the keypad empty and open for the second.
        QTest::mouseClick(button, Qt::LeftButton);
        Type(first);
        Type(second);
    }

    // Records the scripts the screen would start, so none is really run. It is declared before
    // scopedRunner, which holds a reference to it and is destroyed first.
    cRecordingProgramRunner runner;
    cScopedProgramRunner scopedRunner{runner};
    std::unique_ptr<AppService> screen;
    std::unique_ptr<InputKeyboard> keypad;
    std::unique_ptr<QSignalSpy> errors;
    // Input changes in the order the screen asked for them, counted from the end of the last
    // Build() unless a test clears the list.
    std::vector<Ui::eInput> inputs;
};

// What one entry leads to. SERVICE, CALIBRATION and FACTORY unlock the screen; the two script
// outcomes run a program and leave it locked.
enum class eOutcome
{
    NONE,
    SERVICE,
    CALIBRATION,
    // Opens the same menu level as CALIBRATION and differs from it only by the factory right.
    FACTORY,
    SCREENSHOTS,
    REMOTE_VIEW
};

// The cases fix the order of the checks where one entry fits two of them: the scripts' codes, then
// service, then the factory code before the calibration password. With 0815 as both service
// password and calibration code, for example, service opens.
TEST_F(ServiceScreen, EntriesOpenWhatTheirCodeOrPasswordOpensInTheFixedOrder)
{
    struct
    {
        const char* what;
        // Passwords set in one case stay for the next. The case on the defaults works only as the
        // first one, and every later case sets both passwords itself.
        std::string servicePassword; // "" keeps it on its default
        std::string calPassword;
        std::string entry;
        eOutcome outcome;
    } const cases[] = {
        {"both passwords on their default", "", "", "000000", eOutcome::SERVICE},
        {"service code", "246813", "97531", SERVICE_CODE, eOutcome::SERVICE},
        {"service password", "246813", "97531", "246813", eOutcome::SERVICE},
        {"calibration code", "246813", "97531", CAL_CODE, eOutcome::CALIBRATION},
        {"factory code", "246813", "97531", FACTORY_CODE, eOutcome::FACTORY},
        {"calibration password", "246813", "97531", "97531", eOutcome::CALIBRATION},
        {"screenshot code", "246813", "97531", SCREENSHOTS, eOutcome::SCREENSHOTS},
        {"remote-view code", "246813", "97531", REMOTE_VIEW, eOutcome::REMOTE_VIEW},
        // Service comes first: a service password that is also a calibration code or password.
        {"service password = calibration code", CAL_CODE, "97531", CAL_CODE, eOutcome::SERVICE},
        {"service password = calibration password", "97531", "97531", "97531", eOutcome::SERVICE},
        // The factory code before the calibration password.
        {"calibration password = factory code", "246813", FACTORY_CODE, FACTORY_CODE, eOutcome::FACTORY},
        // The scripts' codes before any password.
        {"service password = screenshot code", SCREENSHOTS, "97531", SCREENSHOTS, eOutcome::SCREENSHOTS},
        {"nothing", "246813", "97531", "1234", eOutcome::NONE},
        {"a code one digit short", "246813", "97531", "471", eOutcome::NONE},
        {"a code with a digit more", "246813", "97531", "47110", eOutcome::NONE},
        {"the old default after a change", "246813", "97531", "000000", eOutcome::NONE},
        {"empty", "246813", "97531", "", eOutcome::NONE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // As after a start.
        instrument->setMenuUnlock(M::MENU_LOCKED);
        // The factory right is kept apart from the menu level, so locking the menu does not clear
        // it. Without this line the right from the factory case would show up in the cases after
        // it.
        instrument->enableFactoryCal(false);
        if (!c.servicePassword.empty())
        {
            ASSERT_TRUE(instrument->setServicePassword(c.servicePassword));
        }
        if (!c.calPassword.empty())
        {
            ASSERT_TRUE(instrument->setCalPassword(c.calPassword));
        }
        // A new screen is needed for each case: one that has been relocked reads "Locked, Press to
        // Unlock" instead of the text expected below, and its spy would still hold earlier errors.
        Build();
        runner.calls.clear();

        // The counter runs on through all cases, so only the difference counts. It is read after
        // the passwords are set, which keeps any work done for them out of the figure.
        const unsigned long derivations = M::PasswordDerivations();
        EnterPassword(c.entry);
        // The limit also holds for refused entries, which match nothing and so can't end the
        // checks early.
        EXPECT_LE(M::PasswordDerivations() - derivations, 4u) << "hash derivations for one entry";

        const bool unlocked =
            c.outcome == eOutcome::SERVICE || c.outcome == eOutcome::CALIBRATION || c.outcome == eOutcome::FACTORY;
        // A factory entry gives MENU_CALIBRATION here, because it is unlocked but not SERVICE. Its
        // extra right is checked separately below.
        const M::eMenuUnlock menu = c.outcome == eOutcome::SERVICE ? M::MENU_SERVICE
                                    : unlocked                     ? M::MENU_CALIBRATION
                                                                   : M::MENU_LOCKED;
        EXPECT_EQ(instrument->getMenuUnlock(), menu);
        EXPECT_EQ(instrument->getFactoryCalEnabled(), c.outcome == eOutcome::FACTORY);
        EXPECT_EQ(LockButton()->text(), unlocked ? "Unlocked, Press to Lock" : "Locked, Press to Enter Password");
        EXPECT_EQ(CalButton()->isVisible(), unlocked);
        // Unlocking for calibration or factory shows the calibration button alone; changing the
        // service password takes the service level.
        EXPECT_EQ(ServiceButton()->isVisible(), c.outcome == eOutcome::SERVICE);
        EXPECT_EQ(errors->count(), c.outcome == eOutcome::NONE ? 1 : 0);
        // A refused entry keeps the keypad open with the entry; anything else shows the menu.
        EXPECT_EQ(cObjects::currentInput, c.outcome == eOutcome::NONE ? Ui::INPUT_KEYBOARD : Ui::INPUT_MENU);

        // Gathers the program names for one comparison. The arguments must be empty, so the
        // entered code is not handed on to the script.
        std::vector<std::string> ran;
        for (const auto& call : runner.calls)
        {
            ran.push_back(call.program);
            EXPECT_TRUE(call.args.empty()) << call.program;
        }
        // Outcomes without a script expect an empty list, so a password that starts a program by
        // mistake fails the case.
        const std::vector<std::string> script =
            c.outcome == eOutcome::SCREENSHOTS   ? std::vector<std::string>{"./enable_screenshots"}
            : c.outcome == eOutcome::REMOTE_VIEW ? std::vector<std::string>{"./enable_remote_view"}
                                                 : std::vector<std::string>{};
        EXPECT_EQ(ran, script);
    }
}

TEST_F(ServiceScreen, RelockTakesEverythingBackAndTheFactoryRightStaysOff)
{
    EnterPassword(FACTORY_CODE);
    ASSERT_TRUE(instrument->getFactoryCalEnabled());
    ASSERT_EQ(instrument->getMenuUnlock(), M::MENU_CALIBRATION);

    // These spies are created after the unlock, so they count the relock's signals alone: one from
    // each, both of which lock the menu here.
    QSignalSpy service(screen.get(), &AppService::unlock_service);
    QSignalSpy cal(screen.get(), &AppService::unlock_cal);
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    EXPECT_EQ(service.count(), 1);
    EXPECT_EQ(cal.count(), 1);
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_LOCKED);
    // The slots wired in Build() don't touch the factory right, so it is the screen itself that
    // has to take it back.
    EXPECT_FALSE(instrument->getFactoryCalEnabled());
    EXPECT_EQ(LockButton()->text(), "Locked, Press to Unlock");
    EXPECT_FALSE(CalButton()->isVisible());
    EXPECT_FALSE(ServiceButton()->isVisible());
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU) << "relocking opens no keypad";

    // A later calibration unlock by its password leaves the factory right off.
    EnterPassword("000000");
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_SERVICE) << "the default service password first";
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    // Until now "000000" fitted both passwords and service won. With the service password changed,
    // the same entry falls through to calibration.
    ASSERT_TRUE(instrument->setServicePassword("246813"));
    EnterPassword("000000");
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_CALIBRATION);
    EXPECT_FALSE(instrument->getFactoryCalEnabled());
}

TEST_F(ServiceScreen, TheScriptCodesKeepTheLockWhateverTheScriptAnswers)
{
    // A script that was started but ended with exit code 3. The screen must go back to the menu
    // just as after a success, and stay locked.
    sProgramResult failed;
    failed.started = true;
    failed.exitCode = 3;
    runner.Script("./enable_remote_view", failed);
    EnterPassword(REMOTE_VIEW);
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_LOCKED);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_EQ(LockButton()->text(), "Locked, Press to Enter Password");
    EXPECT_FALSE(CalButton()->isVisible());
    // And the lock button still offers the password.
    EnterPassword(SERVICE_CODE);
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_SERVICE);
}

TEST_F(ServiceScreen, TheKeypadIsHiddenAndTakesFourteenDigits)
{
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    // Sixteen digits are typed without OK, and the line stops at fourteen stars.
    Type("1234567890123456", false);
    EXPECT_EQ(KeypadLine(), QString(14, '*'));
    // A fresh keypad each time: an earlier entry is not in it.
    QTest::mouseClick(keypad->findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
    // The fourteen digits match no code or password, so OK gives one refusal and the lock button
    // stays down.
    EXPECT_EQ(errors->count(), 1);
    QTest::mouseClick(LockButton(), Qt::LeftButton); // un-checks: the menu
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    EXPECT_EQ(KeypadLine(), "");
    Type(SERVICE_CODE, false);
    EXPECT_EQ(KeypadLine(), "****");
}

TEST_F(ServiceScreen, APressedButtonPressedAgainShowsTheMenuAndNothingElse)
{
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    ASSERT_TRUE(LockButton()->isChecked());
    // Drops the keypad request from the first press, so the comparison below sees the second press
    // alone.
    inputs.clear();
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    EXPECT_EQ(inputs, std::vector<Ui::eInput>{Ui::INPUT_MENU});
    EXPECT_FALSE(LockButton()->isChecked());
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_LOCKED);
}

TEST_F(ServiceScreen, AnEntryWhileAnotherScreenIsShownIsIgnored)
{
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    // The keypad stays open with the password focus; only the current app differs, and that alone
    // must stop a valid code.
    cObjects::currentApp = Ui::APP_SETTINGS;
    Type(SERVICE_CODE);
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_LOCKED);
    // Ignored is not refused: the entry belongs to no one here, so the keypad gets no error
    // either.
    EXPECT_EQ(errors->count(), 0);
    cObjects::currentApp = Ui::APP_SERVICE;
}

TEST_F(ServiceScreen, NewPasswordsAreEnteredTwiceAndNeverEmpty)
{
    EnterPassword(SERVICE_CODE);
    ASSERT_TRUE(ServiceButton()->isVisible());

    // Twice the same: stored.
    ChangePassword(CalButton(), "73019284", "73019284");
    // The first of the two entries must not count as an error, although nothing is stored yet at
    // that point.
    EXPECT_EQ(errors->count(), 0);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_TRUE(instrument->checkCalPassword("73019284"));
    // Two different entries: refused, the old password stays.
    ChangePassword(ServiceButton(), "5550001", "5550002");
    // One error for the pair: the first entry is accepted and the mismatch shows only at the
    // second.
    EXPECT_EQ(errors->count(), 1);
    EXPECT_TRUE(instrument->checkServicePassword("000000"));
    // An empty one is refused at once.
    QTest::mouseClick(keypad->findChild<QPushButton*>("pushButton_cancel"), Qt::LeftButton);
    // Cancel has emptied the keypad, so OK alone sends an empty entry instead of the refused
    // 5550002.
    Type("");
    EXPECT_EQ(errors->count(), 2);
    // Two empty entries are equal, yet they must not pass as a new password entered twice.
    Type("");
    EXPECT_EQ(errors->count(), 3);
    EXPECT_TRUE(instrument->checkServicePassword("000000"));
    // Leaving between the two entries forgets the first.
    ChangePassword(ServiceButton(), "6660001", "6660001");
    EXPECT_TRUE(instrument->checkServicePassword("6660001"));
    QTest::mouseClick(ServiceButton(), Qt::LeftButton);
    Type("7770001");
    screen->PullAllExcept(nullptr); // the window shows the screen again
    QTest::mouseClick(ServiceButton(), Qt::LeftButton);
    // The first 7770001 was forgotten when the buttons were reset, so this one counts as a first
    // entry again and still waits for its second.
    Type("7770001");
    EXPECT_TRUE(instrument->checkServicePassword("6660001")) << "one entry after leaving stores nothing";

    // The new calibration password unlocks calibration after a relock; the old default does not.
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    EnterPassword("73019284");
    EXPECT_EQ(instrument->getMenuUnlock(), M::MENU_CALIBRATION);
}

TEST_F(ServiceScreen, TheServicePasswordChangesOnlyWhileUnlockedForService)
{
    EnterPassword(CAL_CODE);
    ASSERT_FALSE(ServiceButton()->isVisible());
    // An entry for the service password reaching the screen anyway.
    cObjects::keyboardFocus = Ui::FOCUS_SERVICE_PASSWORD;
    // Two rounds, because a single entry would store nothing even if it were allowed. Only a
    // matching pair shows that the level is checked.
    for (int i = 0; i < 2; ++i)
    {
        // Built anew in each round, since keyboard_execute() takes the string by reference and
        // empties it.
        std::string entry = "1112223";
        screen->keyboard_execute(entry);
        EXPECT_TRUE(entry.empty()) << "the entry is not left in the keypad's buffer";
    }
    EXPECT_EQ(errors->count(), 2);
    EXPECT_TRUE(instrument->checkServicePassword("000000"));
    // And no password at all while locked.
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    // Sets the focus directly, as the button for it is hidden while locked, and sends the pair
    // straight to the screen.
    cObjects::keyboardFocus = Ui::FOCUS_CAL_PASSWORD;
    for (int i = 0; i < 2; ++i)
    {
        std::string entry = "1112223";
        screen->keyboard_execute(entry);
    }
    EXPECT_FALSE(instrument->checkCalPassword("1112223"));
}

TEST_F(ServiceScreen, NoDigitEnteredReachesTheLogOrTheSettingsFile)
{
    // Capturing starts before the first digit and covers both streams, so refusals, password
    // changes and the unlock with a new password all fall inside it.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EnterPassword("90817263"); // refused: the keypad stays open with it
    QTest::mouseClick(keypad->findChild<QPushButton*>("pushButton_cancel"), Qt::LeftButton);
    Type(SERVICE_CODE);
    ChangePassword(CalButton(), "31415926", "31415926");
    ChangePassword(ServiceButton(), "27182818", "27182818");
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    EnterPassword("27182818");
    // Both captures end before the next assertion, so a failure there can't leave the output
    // redirected.
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_EQ(instrument->getMenuUnlock(), M::MENU_SERVICE);
    for (const char* digits : {"90817263", "31415926", "27182818"})
        EXPECT_EQ(log.find(digits), std::string::npos) << digits << " in " << log;
    // The store is closed before its files are read, so that what it wrote is on disk. SQLite may
    // keep recent changes in the -wal file, so both files are searched.
    CloseStore();
    const std::string bytes =
        root.ReadFile("/media/sdcard1/nvmem/poweron.db") + root.ReadFile("/media/sdcard1/nvmem/poweron.db-wal");
    // Without this check, a wrong path would give an empty string and the search below would pass
    // without having looked at anything.
    ASSERT_FALSE(bytes.empty());
    for (const char* digits : {"31415926", "27182818"})
        EXPECT_EQ(bytes.find(digits), std::string::npos) << digits;
}

TEST_F(ServiceScreen, PicturesAndTextsFollowTheLock)
{
    EXPECT_EQ(screen->size(), QSize(528, 480));
    EXPECT_EQ(screen->findChild<QLabel*>("textApp")->text(), "Service");
    EXPECT_EQ(LockButton()->text(), "Locked, Press to Enter Password");
    EXPECT_EQ(CalButton()->text(), "Change Calibration Password");
    EXPECT_EQ(ServiceButton()->text(), "Change Service Password");
    EXPECT_FALSE(CalButton()->isVisible());
    QLabel* lock = screen->findChild<QLabel*>("iconLock");
    // Turns the label's picture into an image, so the comparisons go by pixels and not by pixmap
    // object.
    const auto picture = [lock] { return lock->pixmap(Qt::ReturnByValue).toImage(); };
    const QImage locked = picture();
    EnterPassword(SERVICE_CODE);
    const QImage unlocked = picture();
    // A language change while unlocked keeps the button telling the truth.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the new text can be checked on the next line without
    // running the event loop.
    QCoreApplication::sendEvent(screen.get(), &change);
    EXPECT_EQ(LockButton()->text(), "Unlocked, Press to Lock");
    QTest::mouseClick(LockButton(), Qt::LeftButton);
    EXPECT_EQ(picture(), locked);
    // The checks above hold with or without the picture files; those below need both, so the test
    // is skipped from here if one is missing.
    if (!QFile::exists(":/icons/locked.png") || !QFile::exists(":/icons/unlocked.png"))
        GTEST_SKIP() << "the lock pictures are not in the resources yet";
    EXPECT_EQ(locked, QPixmap(":/icons/locked.png").toImage());
    EXPECT_EQ(unlocked, QPixmap(":/icons/unlocked.png").toImage());
    EXPECT_NE(locked, unlocked);
}
} // namespace
