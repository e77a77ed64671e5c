// The software options screen over the real instrument manager: both pages with the two inverted
// options, hidden empty slots that ignore touches, the On/Off dialog opened for the touched option,
// Default with and without a branding flag, the page kept on re-entry, and the service unlock
// checked again for the dialog and for Default.
#include "application/panels/input-nag.h"
#include "application/screens/app-options.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/nag-answer.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/option.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace
{
using M = cInstrumentMgr;

// One visible button as the user reads it: its left text and its right text, copied to plain
// strings so that whole pages compare with a single EXPECT_EQ.
struct sShown
{
    std::string name;
    std::string state;
    bool operator==(const sShown& other) const { return name == other.name && state == other.state; }
};
// GoogleTest finds this by argument-dependent lookup, so a failed page comparison prints lines
// such as "Metric" Off instead of raw bytes.
void PrintTo(const sShown& s, std::ostream* os)
{
    *os << '"' << s.name << "\" " << s.state;
}

// The lambdas in SetUp do the window's part: each input change that the screen or the nag asks for
// is written to cObjects::currentInput. The option flags are static in cOption and outlive a test,
// so every test starts from cleared flags and TearDown puts the earlier ones back.
class OptionsScreen : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The flags have to be copied before ClearAll, or TearDown would restore the cleared
        // state.
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            kept[i] = cOption::bOptions[i];
        ClearAll();
        // Option touches and Default are refused without the service unlock, so it is granted here
        // and a test about refusal lowers it itself.
        cObjects::instrumentMgr->setMenuUnlock(M::MENU_SERVICE);
        // Recording and applying are both needed: the tests check the sequence in inputs, and also
        // cObjects::currentInput.
        QObject::connect(&screen, &AppOptions::change_input, [this](Ui::eInput input) {
            inputs.push_back(input);
            cObjects::currentInput = input;
        });
        QObject::connect(&screen, &AppOptions::option_chosen, [this](eOption o) { chosen.push_back(o); });
        QObject::connect(&nag, &InputNag::change_input, [](Ui::eInput input) { cObjects::currentInput = input; });
        // isVisible() is true only when the parents are shown too, so without this Shown() would
        // return an empty list.
        screen.show();
        nag.show();
        Enter();
    }
    void TearDown() override
    {
        // Restoring goes through Add and Remove rather than the array, because these also bring
        // the stored value back in line with the flag.
        cOption store;
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            kept[i] ? store.Add(static_cast<eOption>(i)) : store.Remove(static_cast<eOption>(i));
        cObjects::instrumentMgr->setMenuUnlock(M::MENU_LOCKED);
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    // Clears every flag below OPTION_COUNT, listed on the screen or not, so that a flag such as a
    // branding one cannot leak into the expected states.
    static void ClearAll()
    {
        cOption store;
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            store.Remove(static_cast<eOption>(i));
    }
    // Changes an option behind the screen's back. The buttons keep their old text until
    // update_text is called.
    static void Set(eOption option, bool on)
    {
        cOption store;
        on ? store.Add(option) : store.Remove(option);
    }

    // As the window selects the screen.
    void Enter()
    {
        // The current app is set before update_text, so the refresh runs with this screen as the
        // selected one. PullAllExcept(nullptr) then leaves no button checked, which is how the
        // button of a finished dialog goes dark.
        cObjects::currentApp = Ui::APP_OPTIONS;
        screen.update_text();
        screen.PullAllExcept(nullptr);
    }

    // The number is padded to two digits, so 1 gives option_01 and 16 gives option_16. Buttons 1
    // to 8 belong to the first page and 9 to 16 to the second.
    MDualTextPushButton* Button(int n) { return screen.findChild<MDualTextPushButton*>(QString::asprintf("option_%02d", n)); }

    // The option buttons a user sees, in order.
    std::vector<sShown> Shown()
    {
        // All sixteen buttons are walked whatever the page. Those of the other page and the empty
        // slots are not visible and drop out, so the size of the result is the number of options
        // on the page.
        std::vector<sShown> shown;
        for (int n = 1; n <= 16; ++n)
            if (Button(n)->isVisible())
                shown.push_back({Button(n)->text().toStdString(), Button(n)->getRightText().toStdString()});
        return shown;
    }

    void Click(const char* name) { QTest::mouseClick(screen.findChild<QPushButton*>(name), Qt::LeftButton); }

    // The flags as they stood before the test, indexed by eOption value.
    bool kept[OPTION_COUNT] = {};
    InputNag nag;
    AppOptions screen;
    std::vector<Ui::eInput> inputs;
    std::vector<eOption> chosen;
};

// With every flag clear, the second and third entries still read On: their flags mean "do not", so
// the screen shows the opposite of the flag. Texts are compared letter for letter, so a wording
// change on the screen has to be made here too.
const std::vector<sShown> FIRST_PAGE_ALL_CLEAR = {
    {"Metric", "Off"},
    {"Autodetect pressure type upon boot up", "On"},
    {"Warn motor not running for Cal", "On"},
    {"Disable motor unplugged detection", "Off"},
    {"Disable Head Linearity", "Off"},
    {"Auxiliary display: Head Linearity", "Off"},
    {"Error for EMM out of tolerance", "Off"},
    {"Enable loadcell autozero", "Off"},
};
const std::vector<sShown> SECOND_PAGE_ALL_CLEAR = {
    {"Remotely intrepret gauge/bidirectional", "Off"},
    {"QX remote compatibility : Variant 1", "Off"},
};

// Walks forward, forward, back, back, so both pages are seen and both ends wrap, then checks how
// flags map to On and Off.
TEST_F(OptionsScreen, BothPagesWithTheTwoInvertedOptionsAndTheDotFollowing)
{
    EXPECT_EQ(Shown(), FIRST_PAGE_ALL_CLEAR);
    // QPixmap has no equality operator, so the icons are compared as images.
    const QImage dot = QPixmap(":/icons/circle.png").toImage();
    const QImage lit = QPixmap(":/icons/circle_active.png").toImage();
    auto* first = screen.findChild<QLabel*>("iconOptionsMenuPage1");
    auto* second = screen.findChild<QLabel*>("iconOptionsMenuPage2");
    Click("buttonOptionsPageForward");
    EXPECT_EQ(Shown(), SECOND_PAGE_ALL_CLEAR);
    EXPECT_EQ(first->pixmap(Qt::ReturnByValue).toImage(), dot);
    EXPECT_EQ(second->pixmap(Qt::ReturnByValue).toImage(), lit);
    Click("buttonOptionsPageForward");
    EXPECT_EQ(Shown(), FIRST_PAGE_ALL_CLEAR) << "forward on the last page wraps";
    EXPECT_EQ(first->pixmap(Qt::ReturnByValue).toImage(), lit);
    Click("buttonOptionsPageBack");
    EXPECT_EQ(Shown(), SECOND_PAGE_ALL_CLEAR) << "back on the first page wraps";
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.back(), Ui::INPUT_MENU) << "a page change closes an open dialog";

    // The flags set: the two inverted ones read Off.
    Click("buttonOptionsPageBack");
    // One flag of each kind is enough: the two inverted entries at index 1 and 2 turn from On to
    // Off, while the plain one at index 7 turns from Off to On.
    Set(eOption::BOOT_LAST_PRESSURE_TYPE, true);
    Set(eOption::DISABLE_MOTOR_RUNNING_FOR_CAL, true);
    Set(eOption::LOADCELL_AUTOZERO, true);
    screen.update_text();
    std::vector<sShown> expected = FIRST_PAGE_ALL_CLEAR;
    expected[1].state = "Off";
    expected[2].state = "Off";
    expected[7].state = "On";
    EXPECT_EQ(Shown(), expected);
}

TEST_F(OptionsScreen, ThePageIsKeptWhenTheScreenIsLeftAndEnteredAgain)
{
    Click("buttonOptionsPageForward");
    // The refresh while another app is current must not reset the page, and neither must the one
    // in Enter.
    cObjects::currentApp = Ui::APP_HOME;
    screen.update_text();
    Enter();
    EXPECT_EQ(Shown(), SECOND_PAGE_ALL_CLEAR);
}

TEST_F(OptionsScreen, TheEmptySlotsAreHiddenAndDeafToTouches)
{
    Click("buttonOptionsPageForward");
    // The page change has itself emitted an input, so the list is emptied to count only what the
    // touches cause.
    inputs.clear();
    // Ten options fill slots 1 to 10, which leaves 11 to 16 empty on the second page.
    for (int n = 11; n <= 16; ++n)
    {
        EXPECT_FALSE(Button(n)->isVisible()) << n;
        EXPECT_TRUE(Button(n)->text().isEmpty()) << n;
        // A touch where the hidden button lies, delivered to it as the touch filter would see it.
        QTest::mouseClick(Button(n), Qt::LeftButton);
        EXPECT_FALSE(Button(n)->isChecked()) << n;
    }
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(inputs.empty());
}

// A button number and the option its touch must announce through option_chosen.
struct sOptionTouch
{
    int button;
    eOption option;
};

class OptionTouch : public OptionsScreen, public ::testing::WithParamInterface<sOptionTouch>
{
};

TEST_P(OptionTouch, OpensTheOnOffDialogForThatOption)
{
    // Buttons from 9 on lie on the second page, and that page change emits an input which the
    // clear below discards.
    if (GetParam().button > 8)
        Click("buttonOptionsPageForward");
    inputs.clear();
    QTest::mouseClick(Button(GetParam().button), Qt::LeftButton);
    // The whole lists are compared, so a touch that announced its option twice or opened a second
    // panel would fail as well.
    ASSERT_EQ(chosen, std::vector<eOption>{GetParam().option});
    ASSERT_EQ(inputs, std::vector<Ui::eInput>{Ui::INPUT_OPTION});
    EXPECT_TRUE(Button(GetParam().button)->isChecked()) << "stays lit while the dialog is open";
    // The dialog's answer returns to the menu and the window selects the screen again.
    Enter();
    EXPECT_FALSE(Button(GetParam().button)->isChecked());
    // Entering again keeps the page: button 9 or 10 leaves the two options of the second page, any
    // lower button the eight of the first.
    EXPECT_EQ(Shown().size(), GetParam().button > 8 ? 2u : 8u);
}

// The cases take both inverted options and the edges of each page: 1 and 8 on the first, 9 and 10
// on the second, where an offset error in the page arithmetic would show.
INSTANTIATE_TEST_SUITE_P(Buttons, OptionTouch,
                         ::testing::Values(sOptionTouch{1, eOption::METRIC}, sOptionTouch{2, eOption::BOOT_LAST_PRESSURE_TYPE},
                                           sOptionTouch{3, eOption::DISABLE_MOTOR_RUNNING_FOR_CAL},
                                           sOptionTouch{8, eOption::LOADCELL_AUTOZERO},
                                           sOptionTouch{9, eOption::REMOTE_INTERPRET_GAU_BIDI},
                                           sOptionTouch{10, eOption::QX_COMPATIBILITY1}));

TEST_F(OptionsScreen, WithoutTheServiceUnlockNoDialogOpensAndDefaultChangesNothing)
{
    // The calibration unlock is a different level from the service one and is not enough for this
    // screen.
    cObjects::instrumentMgr->setMenuUnlock(M::MENU_CALIBRATION);
    QTest::mouseClick(Button(1), Qt::LeftButton);
    EXPECT_TRUE(chosen.empty());
    // A refused touch asks for the menu instead of the dialog, and the button does not stay
    // checked.
    EXPECT_EQ(inputs, std::vector<Ui::eInput>{Ui::INPUT_MENU});
    EXPECT_FALSE(Button(1)->isChecked());

    // A flag that Default would clear is set first, so a Default that ran in spite of the lock
    // would be noticed.
    Set(eOption::DISABLE_HEAD_LINEARITY, true);
    Click("buttonDefault");
    EXPECT_NE(cObjects::currentInput, Ui::INPUT_NAG);
    EXPECT_TRUE(cOption::bOptions[eOption::DISABLE_HEAD_LINEARITY]);

    // The unlock dropped while the prompt is shown: the OK does nothing either.
    cObjects::instrumentMgr->setMenuUnlock(M::MENU_SERVICE);
    // With the unlock back the prompt does open, so the lock that follows can only be caught when
    // the answer arrives.
    Click("buttonDefault");
    ASSERT_EQ(NagMessage(nag), "Default all software options?");
    cObjects::instrumentMgr->setMenuUnlock(M::MENU_LOCKED);
    ASSERT_TRUE(AnswerNag(nag, "OK"));
    EXPECT_TRUE(cOption::bOptions[eOption::DISABLE_HEAD_LINEARITY]);
    // Both copies are checked, the live flag above and the stored text here, since either could
    // change alone.
    EXPECT_EQ(cDialogInstrument::Stored(cOption::Key(eOption::DISABLE_HEAD_LINEARITY)), "1");
}

// One run of Default. metricAfter counts only when changes is true; after Cancel every listed flag
// is expected to stay set.
struct sDefaultCase
{
    const char* what;
    eOption branding; // METRIC for none
    const char* answer;
    bool metricAfter;
    bool changes;
};
void PrintTo(const sDefaultCase& c, std::ostream* os)
{
    *os << c.what;
}

class OptionsDefault : public OptionsScreen, public ::testing::WithParamInterface<sDefaultCase>
{
};

TEST_P(OptionsDefault, SetsTheTenListedOptionsAndStoresThem)
{
    const sDefaultCase& c = GetParam();
    // METRIC can stand for "no branding" because it is a listed option, which the loop below sets
    // in any case.
    if (c.branding != eOption::METRIC)
        Set(c.branding, true);
    // Every listed flag set, and one unlisted one, which Default leaves alone.
    for (eOption option : AppOptions::SERVICE_OPTION_DATA)
        Set(option, true);
    Set(eOption::ZERO_TIMER, true);
    screen.update_text();

    Click("buttonDefault");
    ASSERT_EQ(NagMessage(nag), "Default all software options?");
    ASSERT_TRUE(AnswerNag(nag, c.answer));
    EXPECT_EQ(inputs.back(), Ui::INPUT_MENU);
    for (eOption option : AppOptions::SERVICE_OPTION_DATA)
    {
        // Cancel expects true throughout. After OK, METRIC follows the branding, true for ZUNO and
        // PYX and false for none, and the other listed options are false.
        const bool expected = !c.changes ? true : option == eOption::METRIC ? c.metricAfter : false;
        EXPECT_EQ(cOption::bOptions[option], expected) << static_cast<unsigned>(option);
        // What a restart reads back.
        EXPECT_EQ(cDialogInstrument::Stored(cOption::Key(option)), expected ? "1" : "0") << static_cast<unsigned>(option);
    }
    EXPECT_TRUE(cOption::bOptions[eOption::ZERO_TIMER]);
    if (c.branding != eOption::METRIC)
    {
        EXPECT_TRUE(cOption::bOptions[c.branding]) << "the branding flag stays";
    }
    if (c.changes)
    {
        // No page was turned, so the first page is still shown. Default clears the flags, so the
        // all-clear list fits again with only Metric depending on the branding, and the inverted
        // entries read On.
        std::vector<sShown> expected = FIRST_PAGE_ALL_CLEAR;
        expected[0].state = c.metricAfter ? "On" : "Off";
        EXPECT_EQ(Shown(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Brandings, OptionsDefault,
                         ::testing::Values(sDefaultCase{"none", eOption::METRIC, "OK", false, true},
                                           sDefaultCase{"ZUNO", eOption::ZUNO, "OK", true, true},
                                           sDefaultCase{"PYX", eOption::PYX, "OK", true, true},
                                           sDefaultCase{"cancel", eOption::METRIC, "Cancel", false, false}));

TEST_F(OptionsScreen, ALanguageChangePutsThePlaceholdersBackUntilTheNextRefresh)
{
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the texts can be checked on the next line without running the
    // event loop.
    QCoreApplication::sendEvent(&screen, &change);
    EXPECT_EQ(Button(1)->text().toStdString(), "Option 01");
    EXPECT_EQ(Button(1)->getRightText().toStdString(), "Off");
    EXPECT_EQ(Button(16)->text().toStdString(), "Option 16");
    screen.update_text();
    EXPECT_EQ(Button(1)->text().toStdString(), "Metric");
}
} // namespace
