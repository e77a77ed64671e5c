// The head editor in edit mode over the real managers: entries on the keypad and the keyboard
// with their limits and refusals, the Save button, the save questions and their messages, the
// range question, and saves that fail.
#include "tests/application/support/head-editor-fixture.h"

#include "instrument/utility/path-root.h"
#include "simulator/sim-instrument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// The whole message texts, compared exactly with the prompt that follows the answered save
// question.
const QString SAVED = "Head data saved successfully";
const QString SAVE_FAILED = "Error saving head data";
} // namespace

// Follows one edit through its three places: the EDIT slot that the buttons show, the live head in
// slot 1, and the head's file. Until Save is confirmed only the first may change.
TEST_F(HeadEditorTest, AnAcceptedEntryShowsSaveAndSaveWritesTheHeadFile)
{
    EXPECT_FALSE(SaveShown()) << "no change yet";
    EXPECT_EQ(Right("buttonSN"), "SIM1");
    EXPECT_EQ(Right("buttonActiveHead").toStdString(), Heads().GetShortHeadString(cHeadMgr::eHead(1)));

    Enter("buttonPCSN", "4711");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU) << "the keypad closed";
    EXPECT_EQ(Right("buttonPCSN"), "4711");
    ASSERT_TRUE(SaveShown());
    EXPECT_EQ(Tag("buttonSave"), "ButtonApp");
    EXPECT_EQ(Heads().GetPistonCylinderSerialNumberString(cHeadMgr::eHead(1)), "") << "the live head waits for Save";

    // Cancel keeps the edit and the button.
    QTest::mouseClick(Push("buttonSave"), Qt::LeftButton);
    EXPECT_EQ(bench.Prompt(), "Save head data?");
    ASSERT_TRUE(bench.Answer("Cancel"));
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_TRUE(SaveShown());
    EXPECT_EQ(Right("buttonPCSN"), "4711");

    // After Cancel the same edit can be saved without being entered again. SaveAnswered returns
    // the prompt that comes up after the answer, here the result message.
    EXPECT_EQ(SaveAnswered("OK"), SAVED);
    EXPECT_EQ(bench.PromptButtons(), std::vector<QString>{"OK"});
    bench.Answer("OK");
    EXPECT_FALSE(SaveShown());
    EXPECT_EQ(Right("buttonPCSN"), "4711");
    EXPECT_NE(cDialogInstrument::HeadFile("SIM1").find("4711"), std::string::npos);

    // As after a restart: the file read again.
    Heads().loadHeadData();
    // The reload drops what was in memory, so finding 4711 again proves that it came from the
    // file.
    EXPECT_EQ(Heads().GetPistonCylinderSerialNumberString(cHeadMgr::eHead(1)), "4711");
}

TEST_F(HeadEditorTest, NumberEntriesTakeTheirLimitsAndRefuseEverythingElse)
{
    struct sCase
    {
        const char* button;
        const char* keys;
        bool taken;
        std::function<double()> value; // what the edit slot holds afterwards
        double expected;
    };
    // These read the edit slot each time they are called, so one table can hold the check for
    // every entry and still see the value as it is after that entry.
    const auto lambda = [this] { return Heads().GetLambda(EDIT); };
    const auto tc = [this] { return Heads().GetPistonTC(EDIT); };
    const auto density = [this] { return Heads().GetPistonMassDensity(EDIT); };
    const auto limit = [this] { return double(Heads().GetMotorLimit(EDIT)); };
    const auto speed = [this] { return double(Heads().GetMotorSpeed(EDIT)); };
    const auto kn = [this] { return Heads().GetKn(EDIT, ABSOLUTE); };
    const auto range = [this] { return Heads().GetRange(EDIT).get_double(BAR); };
    // Taken before the first entry, because the refused Kn rows must leave whatever value the head
    // started with.
    const double kn0 = kn();
    // The rows run in order on one head, so a refused row expects what the row before it left.
    // Piston TC takes 1, then 0, and the refused 1.0000001 must still find 0. Motor limit and
    // speed start from the head's own 200 and 80. Most limits are tried exactly on the edge and
    // just beyond it.
    const sCase cases[] = {
        {"buttonMassDensity", "100000", true, density, 100000.0},
        {"buttonMassDensity", "100000.01", false, density, 100000.0},
        {"buttonMassDensity", "", false, density, 100000.0}, // an empty entry is no 0
        {"buttonDistortionCoeff", "0", true, lambda, 0.0},
        {"buttonDistortionCoeff", "1", true, lambda, 1.0},
        {"buttonDistortionCoeff", "1.0000001", false, lambda, 1.0},
        {"buttonDistortionCoeff", "", false, lambda, 1.0},
        {"buttonPistonTC", "1", true, tc, 1.0},
        {"buttonPistonTC", "0", true, tc, 0.0},
        {"buttonPistonTC", "1.0000001", false, tc, 0.0},
        {"buttonPistonTC", "", false, tc, 0.0},
        {"buttonMotorLimit", "9", false, limit, 200.0},
        {"buttonMotorLimit", "501", false, limit, 200.0},
        {"buttonMotorLimit", "10", true, limit, 10.0},
        {"buttonMotorLimit", "500", true, limit, 500.0},
        {"buttonMotorLimit", "", false, limit, 500.0},
        {"buttonMotorSpeed", "101", false, speed, 80.0},
        {"buttonMotorSpeed", "", false, speed, 80.0},
        {"buttonMotorSpeed", "100", true, speed, 100.0},
        {"buttonKnAbsolute", "", false, kn, kn0}, // one stray OK set Kn to 0
        {"buttonKnAbsolute", "21", false, kn, kn0},
        {"buttonKnAbsolute", "12.5", true, kn, 12.5},
        {"buttonKnAbsolute", "0", false, kn, 12.5}, // within the limits, but the record takes no Kn of 0
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + " \"" + c.keys + "\"");
        // A new spy for each row starts counting at zero, so a refusal in an earlier row cannot
        // hide a missing one.
        QSignalSpy refused(head.get(), &AppHead::parameter_error);
        Enter(c.button, c.keys);
        EXPECT_EQ(refused.count(), c.taken ? 0 : 1);
        EXPECT_EQ(cObjects::currentInput, c.taken ? Ui::INPUT_MENU : Ui::INPUT_KEYBOARD);
        EXPECT_EQ(bench.KeypadShowsError(), !c.taken);
        EXPECT_DOUBLE_EQ(c.value(), c.expected);
        // A refused entry leaves the keypad open for another try. It is closed by hand so that the
        // next row starts from the menu.
        if (!c.taken)
            bench.select_input(Ui::INPUT_MENU);
    }

    // The range is asked about first; an empty entry is refused there too.
    QSignalSpy refused(head.get(), &AppHead::parameter_error);
    const double range0 = range();
    // The range is not in the table because a question stands between the button and the keypad,
    // and Enter does not answer it.
    Click("buttonRange");
    bench.Answer("Yes");
    ASSERT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
    bench.TypeOnKeypad("");
    EXPECT_EQ(refused.count(), 1);
    EXPECT_DOUBLE_EQ(range(), range0);
}

TEST_F(HeadEditorTest, TheRangeIsAskedAboutAndKeepsFittingKnValues)
{
    const double knGauge = Heads().GetKn(EDIT, GAUGE);
    Click("buttonRange");
    EXPECT_EQ(bench.Prompt(), "Changing the range will reset the linearity for this head.  Proceed?");
    ASSERT_TRUE(bench.Answer("No"));
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_DOUBLE_EQ(Heads().GetRange(EDIT).get_double(BAR), 100.0);
    // Declining must leave no trace: neither the range nor the Save button may change.
    EXPECT_FALSE(SaveShown());

    // 150 bar keeps Kn 10 (within twice the new nominal); 10 bar does not, both become nominal.
    Click("buttonRange");
    ASSERT_TRUE(bench.Answer("Yes"));
    // keyboardFocus tells the editor which parameter the next value belongs to, so it has to name
    // the range before anything is typed.
    EXPECT_EQ(cObjects::keyboardFocus, Ui::FOCUS_RANGE);
    bench.TypeOnKeypad("150");
    EXPECT_DOUBLE_EQ(Heads().GetRange(EDIT).get_double(BAR), 150.0);
    EXPECT_DOUBLE_EQ(Heads().GetKn(EDIT, GAUGE), knGauge);
    Click("buttonRange");
    bench.Answer("Yes");
    bench.TypeOnKeypad("10");
    // The nominal Kn is read after the entry and so belongs to the new range of 10 bar, not to the
    // 150 bar before it.
    EXPECT_DOUBLE_EQ(Heads().GetKn(EDIT, GAUGE), Heads().GetNominalKn(EDIT));
    EXPECT_DOUBLE_EQ(Heads().GetKn(EDIT, ABSOLUTE), Heads().GetNominalKn(EDIT));
    EXPECT_TRUE(SaveShown());
}

TEST_F(HeadEditorTest, SerialNumbersOnTheKeyboard)
{
    // Lower case, a blank, nine characters and an empty text are refused. Eight characters, as in
    // "ABCDEFGH", is the longest serial number taken here.
    struct sCase
    {
        const char* text;
        bool taken;
    } cases[] = {{"ab12", false}, {"AB 12", false}, {"ABCDEFGHI", false}, {"", false},
                 {"ABCDEFGH", true}, {"NEW2", true}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Click("buttonSN");
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_ALPHA);
        QSignalSpy refused(head.get(), &AppHead::parameter_error);
        std::string text = c.text;
        emit bench.alpha.new_keyboard_value(text); // as the keyboard hands it over, whatever it let through
        EXPECT_EQ(refused.count(), c.taken ? 0 : 1);
        // Checks both directions at once: an accepted text must be in the edit slot, and a refused
        // one must not have got there.
        EXPECT_EQ(Heads().GetSerialNumberString(EDIT) == c.text, c.taken);
        EXPECT_EQ(cObjects::currentInput, c.taken ? Ui::INPUT_MENU : Ui::INPUT_ALPHA);
        if (!c.taken)
            bench.select_input(Ui::INPUT_MENU);
    }
    // Typed as a user types it.
    Click("buttonSN");
    bench.TypeOnAlpha("SN5");
    EXPECT_EQ(Right("buttonSN"), "SN5");

    // A serial number in use, the edited head's own included, only asks.
    Click("buttonSN");
    QSignalSpy refused(head.get(), &AppHead::parameter_error);
    std::string own = "SIM1";
    emit bench.alpha.new_keyboard_value(own);
    // A serial number in use is no input error, so parameter_error stays silent and a message
    // appears instead. The edit keeps SN5.
    EXPECT_EQ(refused.count(), 0);
    EXPECT_EQ(bench.Prompt(), "A head with that serial number already exists");
    EXPECT_EQ(bench.PromptButtons(), std::vector<QString>{"OK"});
    EXPECT_EQ(Right("buttonSN"), "SN5");
}

// Two ways for an entry to miss the editor. A focus value it does not handle raises
// parameter_error, while an entry made with another screen current is ignored without any signal.
TEST_F(HeadEditorTest, FocusValuesOfOtherScreensAndHiddenScreensAreRefused)
{
    QSignalSpy refused(head.get(), &AppHead::parameter_error);
    for (int focus : {int(Ui::FOCUS_REFERENCE_HEIGHT), int(Ui::FOCUS_PASSWORD), int(Ui::FOCUS_EMULATED_ZERO), 30, -1})
    {
        cObjects::keyboardFocus = focus;
        std::string text = "1";
        head->keyboard_execute(text);
    }
    // One refusal for each of the five focus values. The count must still be 5 after the entry
    // below, which arrives with the home screen current.
    EXPECT_EQ(refused.count(), 5);
    EXPECT_FALSE(SaveShown());

    // Another screen shown: the entry is not the editor's.
    cObjects::keyboardFocus = Ui::FOCUS_PISTON_TC;
    cObjects::currentApp = Ui::APP_HOME;
    std::string text = "0.5";
    head->keyboard_execute(text);
    EXPECT_EQ(refused.count(), 5);
    // The edit slot still agrees with the live head it was copied from, so the 0.5 went nowhere.
    EXPECT_DOUBLE_EQ(Heads().GetPistonTC(EDIT), Heads().GetPistonTC(cHeadMgr::eHead(1)));
}

TEST_F(HeadEditorTest, LocalGravityGoesToEveryHeadAtOnceWithoutSave)
{
    Enter("buttonLocalGravity", "9.5");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD) << "below 9.6 m/s²";
    bench.select_input(Ui::INPUT_MENU);
    Enter("buttonLocalGravity", "9.81234");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    // Compared with a small tolerance, since the value may pass through a unit conversion on its
    // way.
    EXPECT_NEAR(Heads().GetLocalGravity().get_double(M_PER_S2), 9.81234, 1e-9);
    EXPECT_FALSE(cObjects::instrumentMgr->GetLocalGravityWarning());
    EXPECT_FALSE(SaveShown()) << "kept: instrument-wide, stored when entered";
    // Gravity belongs to the instrument and not to one head, so standard gravity is entered again
    // instead of leaving 9.81234 for whatever runs next.
    Enter("buttonLocalGravity", "9.80665");
}

TEST_F(HeadEditorTest, AMotorValueTheBoardDoesNotAcknowledgeIsNotSet)
{
    for (const char* which : {"limit", "speed"})
    {
        SCOPED_TRACE(which);
        const bool limit = std::string(which) == "limit";
        ASSERT_EQ(cDialogInstrument::Sim().Control(std::string("motorack ") + which + " off"), "ok");
        QSignalSpy refused(head.get(), &AppHead::parameter_error);
        // 50 lies within the limits of both values, so the refusal can come only from the missing
        // acknowledgement.
        Enter(limit ? "buttonMotorLimit" : "buttonMotorSpeed", "50");
        EXPECT_EQ(refused.count(), 1);
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
        EXPECT_EQ(limit ? Heads().GetMotorLimit(EDIT) : Heads().GetMotorSpeed(EDIT), limit ? 200u : 80u);
        // The refused value must not mark the head as changed either, or Save would appear with
        // nothing to store.
        EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
        bench.select_input(Ui::INPUT_MENU);
        EXPECT_FALSE(SaveShown());
        // Switched on again before the next turn, so that just one of the two acknowledgements is
        // off at a time.
        cDialogInstrument::Sim().Control(std::string("motorack ") + which + " on");
    }
}

TEST_F(HeadEditorTest, ASaveThatCannotWriteSaysSoAndKeepsTheLiveHead)
{
    Enter("buttonPCSN", "99");
    // A folder where the store writes its temporary file.
    const std::string folder = cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY);
    // A directory cannot be opened as a file for writing, whatever rights the test runs with.
    // create_directory returns false if the name already exists, so a leftover from another run is
    // noticed too.
    ASSERT_TRUE(std::filesystem::create_directory(folder + ".headSIM1.hdf.new"));
    const std::string before = cDialogInstrument::HeadFile("SIM1");

    EXPECT_EQ(SaveAnswered("OK"), SAVE_FAILED);
    EXPECT_EQ(cDialogInstrument::HeadFile("SIM1"), before);
    EXPECT_EQ(Heads().GetPistonCylinderSerialNumberString(cHeadMgr::eHead(1)), "")
        << "the live head does not measure with what the file lacks";
    bench.Answer("OK");
    EXPECT_TRUE(SaveShown()) << "the edit stays for another try";
    EXPECT_EQ(Right("buttonPCSN"), "99");
}

TEST_F(HeadEditorTest, ASaveIntoASlotThatIsNoLongerValidWritesNothing)
{
    // The current slot lost its head while the editor held its copy; its old record is still there.
    cHead stale = Heads().getHead(cHeadMgr::eHead(1));
    stale.setSerialNumber("STALE1");
    Heads().getHead(cHeadMgr::eHead(27)) = stale;
    Enter("buttonPCSN", "5");
    // Changed only after the entry: the editor holds its copy of slot 1 by then, and the save is
    // aimed at slot 27.
    cObjects::currentHead = 27;

    EXPECT_EQ(SaveAnswered("OK"), SAVE_FAILED);
    EXPECT_EQ(cDialogInstrument::HeadFile("STALE1"), "");
    bench.Answer("OK");
    // currentHead is global, so it is set back to the slot the fixture's head is in.
    cObjects::currentHead = 1;
}
