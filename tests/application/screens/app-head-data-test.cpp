// The head information screen over the real head manager and the simulated sensor board: what
// the rows read for gauge and absolute heads, matched or not, and the motor limit typed on the
// keypad, taken by the board and written into the head's file.
#include "application/panels/input-keyboard.h"
#include "application/screens/app-head-data.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/head-files.h"
#include "tests/application/support/keypad-driver.h"
#include "tests/application/support/prompt-watch.h"
#include "tests/application/support/style-sheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Set on the instrument manager in SetUp only when the number there differs, so the tests run
// under a known instrument serial number.
constexpr const char* INSTRUMENT_SERIAL = "HVX0042";

// Joins the screen to a real keypad the way a window would. Clicks on the screen ask for an input
// through change_input, the keypad opens, and its value goes back to the screen, which either
// takes it or reports parameter_error.
class HeadInformation : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        if (cObjects::instrumentMgr->getSerialNumber() != INSTRUMENT_SERIAL)
            cObjects::instrumentMgr->setSerialNumber(INSTRUMENT_SERIAL);
        cObjects::currentApp = Ui::APP_HEAD_DATA;
        screen.resize(528, 480);
        screen.show();
        // These connections close the loop between screen and keypad: the typed value goes in, a
        // refusal comes back. The lambda plays the window's part. It records the request, sets the
        // global currentInput, and then shows or hides the keypad before letting it update.
        QObject::connect(&keypad, &InputKeyboard::new_keyboard_value, &screen, &AppHeadData::keyboard_execute);
        QObject::connect(&screen, &AppHeadData::parameter_error, &keypad, &InputKeyboard::parameter_error);
        QObject::connect(&screen, &AppHeadData::change_input, [this](int input) {
            inputs.push_back(input);
            cObjects::currentInput = input;
            keypad.setVisible(input == Ui::INPUT_KEYBOARD);
            keypad.update_text();
        });
    }
    // currentApp is global and would outlive this fixture, so it goes back to the home screen
    // before the base class tears down.
    void TearDown() override
    {
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    void Refresh()
    {
        // New texts and visibility post layout requests. Delivering them at once gives the labels
        // their final positions without running an event loop.
        screen.update_text();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // The information lines top to bottom as the user reads them: "name|value".
    std::vector<std::string> Lines()
    {
        // The sort below goes by label positions, so pending layout work has to be done first.
        // Tests also call this straight after a keypad entry, without Refresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<QLabel*> shown;
        // findChildren searches the whole tree, so labels elsewhere on the screen are sorted out
        // by visibility and by the name of their parent widget.
        for (QLabel* label : screen.findChildren<QLabel*>())
            if (label->isVisible() && label->parentWidget() != nullptr &&
                label->parentWidget()->objectName() == "verticalLayoutWidget")
                shown.push_back(label);
        // Rows first, then left to right. A name and its value pair up only if both labels have
        // exactly the same y.
        std::sort(shown.begin(), shown.end(), [](QLabel* a, QLabel* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        std::vector<std::string> lines;
        // Takes the labels two at a time: 30 labels give 15 lines. Written as i + 1 < size, the
        // test drops an odd last label and copes with an empty list, where size - 1 would wrap
        // around.
        for (size_t i = 0; i + 1 < shown.size(); i += 2)
            lines.push_back(shown[i]->text().toStdString() + "|" + shown[i + 1]->text().toStdString());
        return lines;
    }

    std::string Line(const std::string& name)
    {
        for (const std::string& line : Lines())
            if (line.compare(0, name.size() + 1, name + "|") == 0)
                return line.substr(name.size() + 1);
        return "<none>";
    }

    // Gives null for a name the screen does not have. Most callers use the result unchecked, so
    // the names must match the screen's object names.
    QAbstractButton* Button(const char* name) { return screen.findChild<QAbstractButton*>(name); }

    std::string RightText(const char* name)
    {
        auto* button = qobject_cast<MDualTextPushButton*>(Button(name));
        return button != nullptr ? button->getRightText().toStdString() : "<none>";
    }

    // Both conditions count: a warning button that is visible but disabled is taken as not shown.
    bool WarningShown()
    {
        QAbstractButton* warning = Button("buttonWarning");
        return warning->isVisible() && warning->isEnabled();
    }

    // Touches Motor Limit, types the keys on the keypad and touches OK.
    void EnterMotorLimit(const std::string& keys)
    {
        // The click is handled before mouseClick returns, so the change_input lambda has already
        // opened the keypad when the typing starts.
        QTest::mouseClick(Button("buttonMotorLimit"), Qt::LeftButton);
        typing.Type(keys);
    }

    bool KeypadShowsError() { return typing.ShowsError(); }

    cPromptWatch prompts;
    AppHeadData screen;
    cKeypadDriver typing;
    // A reference into typing, which therefore has to be declared before it.
    InputKeyboard& keypad = typing.keypad;
    // The inputs the screen asked for, oldest first. Tests that read back() rely on at least one
    // request having been made.
    std::vector<int> inputs;
};

struct sRowsCase
{
    const char* name;
    sHeadFileSpec head;
    std::vector<std::pair<std::string, std::string>> kn; // the two Kn lines, name and whether a value
    const char* uncertainty;
    bool warning;
};
} // namespace

TEST_F(HeadInformation, RowsFollowTheHeadsTypeAndMatchedPair)
{
    // The warning depends on more than the missing match. An unmatched 25 head reads 50.0 ppm and
    // warns, an unmatched 50 head reads the same 50.0 ppm without a warning, and a matched 25 head
    // keeps its 25.0 ppm.
    const sRowsCase cases[] = {
        {"gauge unmatched 25", {"GU25", false, 25, false}, {{"Kn:", "value"}, {"", ""}}, "50.0 ppm", true},
        {"gauge unmatched 50", {"GU50", false, 50, false}, {{"Kn:", "value"}, {"", ""}}, "50.0 ppm", false},
        {"absolute matched 25", {"AM25", true, 25, true}, {{"Kn Absolute:", "value"}, {"Kn Gauge:", "value"}}, "25.0 ppm", false},
        {"absolute unmatched 25", {"AU25", true, 25, false}, {{"Kn Absolute:", "value"}, {"Kn Gauge:", "value"}}, "50.0 ppm", true},
    };
    for (const sRowsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(cHeadFiles::Replace({c.head}));
        Refresh();
        const std::vector<std::string> lines = Lines();
        // Fatal on purpose: the checks below index up to lines[14] and would read past the end of
        // a shorter list.
        ASSERT_EQ(lines.size(), 15u);
        EXPECT_EQ(lines[0], "Head:|KLT2600");
        EXPECT_EQ(lines[2], std::string("S/N:|") + c.head.serial);
        // The range without its padding, the pressure type right after it.
        const std::string range = cObjects::headMgr->GetNativeRangeString(SOURCE_LOCAL);
        EXPECT_EQ(lines[4], "Range:|" + range.substr(range.find_first_not_of(' ')));
        // "Range:|" is seven characters long, so position 7 is the first character of the value,
        // which must not be a blank.
        EXPECT_EQ(lines[4].substr(7, 1).find(' '), std::string::npos);
        EXPECT_EQ(lines[5], std::string("Pressure Type:|") + (c.head.absolute ? "Absolute" : "Gauge"));
        for (size_t i = 0; i < 2; ++i)
        {
            const std::string& line = lines[7 + i];
            EXPECT_EQ(line.substr(0, line.find('|')), c.kn[i].first);
            // Text after the bar means a value. For "Kn:|" the size is 4 and the bar is at 3, so 4
            // > 4 is false and the value counts as empty.
            EXPECT_EQ(line.size() > line.find('|') + 1, !c.kn[i].second.empty()) << line;
        }
        EXPECT_EQ(lines[14], std::string("Accuracy:|") + c.uncertainty);
        EXPECT_EQ(WarningShown(), c.warning);
        EXPECT_EQ(RightText("buttonMotorLimit"), "200 mA");
        EXPECT_EQ(RightText("buttonHeadSelect").find(c.head.serial) != std::string::npos, true);
    }
}

TEST_F(HeadInformation, WarningShowsTheMatchedPairNote)
{
    ASSERT_TRUE(cHeadFiles::Replace({{"GU25", false, 25, false}}));
    Refresh();
    ASSERT_TRUE(WarningShown());
    QTest::mouseClick(Button("buttonWarning"), Qt::LeftButton);
    // rfind with position 0 can match only at the start, which makes this a prefix check and
    // leaves the rest of the note open.
    EXPECT_EQ(prompts.Message().rfind("Please Note:\n\nHead and base must be calibrated as a matched pair", 0), 0u)
        << prompts.Message();
}

TEST_F(HeadInformation, NoValidHeadShowsNothingAndMotorLimitIsDeaf)
{
    ASSERT_TRUE(cHeadFiles::Replace({}));
    Refresh();
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(WarningShown());
    // Without a head the touch must neither ask for an input nor leave the button checked. Head
    // select still works, as it is the way to get a head.
    QTest::mouseClick(Button("buttonMotorLimit"), Qt::LeftButton);
    EXPECT_TRUE(inputs.empty());
    EXPECT_FALSE(Button("buttonMotorLimit")->isChecked());
    QTest::mouseClick(Button("buttonHeadSelect"), Qt::LeftButton);
    EXPECT_EQ(inputs, std::vector<int>{Ui::INPUT_HEAD});
}

TEST_F(HeadInformation, HeadAndMotorLimitReleaseEachOther)
{
    ASSERT_TRUE(cHeadFiles::Replace({{"G01"}}));
    Refresh();
    QTest::mouseClick(Button("buttonHeadSelect"), Qt::LeftButton);
    QTest::mouseClick(Button("buttonHeadSelect"), Qt::LeftButton);
    QTest::mouseClick(Button("buttonHeadSelect"), Qt::LeftButton);
    QTest::mouseClick(Button("buttonMotorLimit"), Qt::LeftButton);
    // The second touch on Head closes the chooser again, hence the menu in between. Motor Limit,
    // touched while Head is still checked, goes straight to the keypad with no menu request first.
    EXPECT_EQ(inputs, (std::vector<int>{Ui::INPUT_HEAD, Ui::INPUT_MENU, Ui::INPUT_HEAD, Ui::INPUT_KEYBOARD}));
    EXPECT_FALSE(Button("buttonHeadSelect")->isChecked());
    EXPECT_TRUE(Button("buttonMotorLimit")->isChecked());
}

TEST_F(HeadInformation, MotorLimitEntries)
{
    struct sCase
    {
        const char* keys;
        bool taken;
        unsigned limit; // afterwards, in the head and in its file after a reload
    };
    // The cases share one head and build on each other: a refused entry must leave the limit of
    // the last accepted one, so "0" still finds 500. "5001" ends as an accepted 500, its fourth
    // digit having no effect.
    const sCase cases[] = {
        {"9", false, 200}, {"501", false, 200}, {"", false, 200}, {"5001", true, 500}, {"10", true, 10},
        {"500", true, 500}, {"0", false, 500},
    };
    ASSERT_TRUE(cHeadFiles::Replace({{"G01"}}));
    Refresh();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
        inputs.clear();
        screen.PullAllExcept(nullptr); // as the window does when it shows the screen again
        EnterMotorLimit(c.keys);
        EXPECT_EQ(KeypadShowsError(), !c.taken);
        // Opening the keypad records INPUT_KEYBOARD. Only an accepted value adds INPUT_MENU after
        // it, so the last record tells the two outcomes apart.
        EXPECT_EQ(inputs.back(), c.taken ? Ui::INPUT_MENU : Ui::INPUT_KEYBOARD);
        EXPECT_EQ(Line("Motor Limit:"), std::to_string(c.limit) + " mA");
        EXPECT_EQ(RightText("buttonMotorLimit"), std::to_string(c.limit) + " mA");
    }
    // What the file holds is what a restart loads.
    cObjects::headMgr->loadHeadData();
    EXPECT_EQ(cObjects::headMgr->GetMotorLimit(cHeadFiles::Slot("G01")), 500u);
}

TEST_F(HeadInformation, AnEntryThatIsNoNumberIsRefused)
{
    // Read as a number, "12a" would be 12 mA and "" 0.
    ASSERT_TRUE(cHeadFiles::Replace({{"G01"}}));
    Refresh();
    QSignalSpy errors(&screen, &AppHeadData::parameter_error);
    // The entries go directly to the slot, past the keypad, so strings the keypad might not
    // produce are covered too. The focus has to be set by hand, since no button was touched.
    cObjects::keyboardFocus = Ui::FOCUS_MOTOR_LIMIT;
    for (std::string entry : {"12a", "", " 20", "20 ", "2e2", "-20"})
    {
        SCOPED_TRACE("\"" + entry + "\"");
        errors.clear();
        screen.keyboard_execute(entry);
        // The count matters most for "2e2": read as a number it would be 200, the limit already
        // set, and the check on the limit alone would not notice it.
        EXPECT_EQ(errors.count(), 1);
        EXPECT_EQ(cObjects::headMgr->GetMotorLimit(), 200u);
    }
}

TEST_F(HeadInformation, ALimitTheBoardDoesNotAcknowledgeIsRefused)
{
    ASSERT_TRUE(cHeadFiles::Replace({{"G01"}}));
    Refresh();
    ASSERT_EQ(cDialogInstrument::Control("motorack limit off"), "ok");
    EnterMotorLimit("300");
    // Acknowledging is switched back on before the checks, so the simulated board is back to
    // normal whatever they find.
    ASSERT_EQ(cDialogInstrument::Control("motorack limit on"), "ok");
    EXPECT_TRUE(KeypadShowsError());
    EXPECT_EQ(inputs.back(), Ui::INPUT_KEYBOARD);
    EXPECT_EQ(Line("Motor Limit:"), "200 mA");
    EXPECT_EQ(cHeadFiles::Text("G01").find("300"), std::string::npos);
}

TEST_F(HeadInformation, ALimitWhoseFileIsNotWrittenSaysSo)
{
    ASSERT_TRUE(cHeadFiles::Replace({{"G01"}}));
    Refresh();
    {
        const cUnwritableHeadFolder unwritable;
        EnterMotorLimit("300");
    }
    EXPECT_EQ(prompts.Message(), "Error saving head data");
    // Live on the board and in the head, and shown; the file keeps the old limit.
    EXPECT_EQ(Line("Motor Limit:"), "300 mA");
    EXPECT_EQ(RightText("buttonMotorLimit"), "300 mA");
    EXPECT_EQ(cObjects::headMgr->GetMotorLimit(), 300u);
    // The reload replaces the live 300 with what the file holds, which is how the test sees that
    // the old 200 is still stored.
    cObjects::headMgr->loadHeadData();
    EXPECT_EQ(cObjects::headMgr->GetMotorLimit(cHeadFiles::Slot("G01")), 200u);
    EXPECT_TRUE(prompts.Click("OK"));
    EXPECT_EQ(prompts.Message(), "");
}
