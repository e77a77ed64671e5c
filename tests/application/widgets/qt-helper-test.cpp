// The shared widget helpers: button groups, style classes re-polished only when they change,
// texts fitted into labels and buttons by shrinking the font.
#include "application/widgets/qt-helper.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

#include <array>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// ---- Button groups -------------------------------------------------------------------------------

// Four checkable buttons in a group; the checked states as a string such as "1010".
class ButtonRow
{
public:
    explicit ButtonRow(bool exclusive)
    {
        group.setExclusive(exclusive);
        for (auto& button : buttons)
        {
            button = std::make_unique<QPushButton>(&parent);
            button->setCheckable(true);
            group.addButton(button.get());
        }
    }
    // Needs one character per button. Meant for non-exclusive rows: in an exclusive group Qt
    // ignores setChecked(false) on the checked button, and checking a second one unchecks the
    // first.
    void Check(const std::string& states)
    {
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setChecked(states[i] == '1');
    }
    std::string States() const
    {
        std::string states;
        for (const auto& button : buttons)
            states += button->isChecked() ? '1' : '0';
        return states;
    }

    // The order of these members matters. They are destroyed in reverse, so the buttons go first
    // and take themselves out of the parent and the group; a parent destroyed before them would
    // delete buttons the unique_ptrs still own.
    QWidget parent;
    QButtonGroup group;
    std::array<std::unique_ptr<QPushButton>, 4> buttons;
};

struct sPullCase
{
    friend void PrintTo(const sPullCase& pull, std::ostream* out) { *out << pull.checked << " keep " << pull.keep; }

    const char* checked;
    int keep; // index of the button to keep, -1 none, 4 a button of another group
    const char* after;
};

class PullAllButtonsExceptCases : public ::testing::TestWithParam<sPullCase>
{
};

TEST_P(PullAllButtonsExceptCases, LeavesAtMostTheKeptButtonChecked)
{
    // Non-exclusive, so that several buttons can be checked at once as the cases ask.
    ButtonRow row(false);
    QPushButton stranger;
    stranger.setCheckable(true);
    row.Check(GetParam().checked);
    // The stranger is in no group, so as the kept button it matches none in the row and the whole
    // row is expected to end unchecked.
    QAbstractButton* keep = GetParam().keep < 0   ? nullptr
                            : GetParam().keep > 3 ? &stranger
                                                  : row.buttons[GetParam().keep].get();
    PullAllButtonsExcept(&row.group, keep);
    EXPECT_EQ(row.States(), GetParam().after);
}

// Keeping a button does not check it: "0101" with button 0 kept ends as "0000", because button 0
// was unchecked before. "1111" with button 2 kept ends as "0010".
INSTANTIATE_TEST_SUITE_P(WidgetHelpers, PullAllButtonsExceptCases,
                         ::testing::Values(sPullCase{"1111", 2, "0010"}, sPullCase{"1010", 0, "1000"},
                                           sPullCase{"0101", 0, "0000"}, sPullCase{"1111", -1, "0000"},
                                           sPullCase{"0110", 4, "0000"}, sPullCase{"0000", 1, "0000"}));

TEST(WidgetHelpers, ANullGroupChangesNoButton)
{
    ButtonRow row(false);
    row.Check("1101");
    // The kept button is a real one here, so only the null group can be the reason that nothing
    // changes.
    PullAllButtonsExcept(nullptr, row.buttons[0].get());
    UncheckAllButtonsInButtonGroup(nullptr);
    EXPECT_EQ(row.States(), "1101");
}

TEST(WidgetHelpers, AnExclusiveGroupIsUncheckedAndStaysExclusive)
{
    ButtonRow row(true);
    row.buttons[1]->setChecked(true);
    // Qt refuses to uncheck the checked button of an exclusive group, so "0000" cannot be reached
    // by a plain setChecked(false) while the group stays exclusive.
    UncheckAllButtonsInButtonGroup(&row.group);
    EXPECT_EQ(row.States(), "0000");
    EXPECT_TRUE(row.group.exclusive());
    // The flag alone could be right while the behaviour is not: after two clicks only the later
    // button, index 3, may be checked.
    row.buttons[2]->click();
    row.buttons[3]->click();
    EXPECT_EQ(row.States(), "0001");
}

TEST(WidgetHelpers, ANonExclusiveGroupIsNotUnchecked)
{
    ButtonRow row(false);
    row.Check("1100");
    UncheckAllButtonsInButtonGroup(&row.group);
    EXPECT_EQ(row.States(), "1100");
}

TEST(WidgetHelpers, OnlyAutoExclusiveButtonsAreUncheckedAndTheyStayExclusive)
{
    QWidget panel;
    // Radio buttons with the same parent exclude each other by default, without a button group; a
    // check box does not. The label is there because children() also returns objects that are no
    // buttons, which the helper has to pass over.
    auto* first = new QRadioButton("first", &panel);
    auto* second = new QRadioButton("second", &panel);
    auto* box = new QCheckBox("box", &panel);
    new QLabel("label", &panel);
    second->setChecked(true);
    box->setChecked(true);
    UncheckAllExclusiveButtons(panel.children());
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(box->isChecked());
    // Clicking both in turn shows that the exclusion works again: the second click must uncheck
    // the first button.
    first->click();
    second->click();
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
}

// ---- Style classes ---------------------------------------------------------------------------------

// Records the polish and unpolish calls the watched widget gets from its style.
class cPolishRecorder : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style. A fixed base style keeps the tests
    // independent of the platform's default.
    cPolishRecorder() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void polish(QWidget* widget) override
    {
        // One letter per call keeps the order as well as the number: a re-polish reads "up",
        // unpolish before polish.
        if (widget == watched)
            calls += 'p';
        QProxyStyle::polish(widget);
    }
    void unpolish(QWidget* widget) override
    {
        if (widget == watched)
            calls += 'u';
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // Not owned. While it is null, no widget's calls are recorded.
    QWidget* watched = nullptr;
    std::string calls;
};

struct sStyleCase
{
    std::vector<std::string> classes;
    const char* calls; // what the style saw
    const char* tag;   // the Tag property after the calls
};

void PrintTo(const sStyleCase& style, std::ostream* out)
{
    for (const std::string& word : style.classes)
        *out << '"' << word << "\" ";
}

class StyleClassCases : public ::testing::TestWithParam<sStyleCase>
{
};

TEST_P(StyleClassCases, RepolishOnlyWhenTheClassDiffers)
{
    // setStyle does not take ownership, so the recorder is declared before the button in order to
    // outlive it.
    cPolishRecorder recorder;
    QPushButton button;
    button.setStyle(&recorder);
    // Watching starts only after setStyle, which may polish the button itself; the string then
    // holds just what the helper causes.
    recorder.watched = &button;
    recorder.calls.clear();
    for (const std::string& style : GetParam().classes)
        SetButtonStyleIfNotAlreadySet(&button, style);
    EXPECT_EQ(recorder.calls, GetParam().calls);
    EXPECT_EQ(button.property("Tag").toString(), GetParam().tag);
    recorder.watched = nullptr;
}

// One "up" is expected for each change of class: ButtonApp, ButtonAppGreyed, ButtonApp makes
// three, "upupup", while four times the same class makes one. ButtonAppX after ButtonApp counts as
// a change, so a comparison by prefix would not do.
INSTANTIATE_TEST_SUITE_P(
    WidgetHelpers, StyleClassCases,
    ::testing::Values(sStyleCase{{"ButtonApp", "ButtonApp"}, "up", "ButtonApp"},
                      sStyleCase{{"ButtonApp", "ButtonApp", "ButtonApp", "ButtonApp"}, "up", "ButtonApp"},
                      sStyleCase{{"ButtonApp", "ButtonAppGreyed", "ButtonApp"}, "upupup", "ButtonApp"},
                      sStyleCase{{"ButtonApp", "ButtonAppX"}, "upup", "ButtonAppX"}, sStyleCase{{""}, "", ""},
                      sStyleCase{{"ButtonApp", ""}, "upup", ""}));

TEST(WidgetHelpers, ANullWidgetGetsNoStyle)
{
    // There is nothing to compare afterwards; the test passes if the call returns.
    SetButtonStyleIfNotAlreadySet(nullptr, "ButtonApp");
}

// Alpha is masked off, so results compare with plain 0xRRGGBB values. The centre pixel stays clear
// of the edges.
QRgb CentreOf(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}

TEST(WidgetHelpers, TheSheetsRuleForTheNewClassShowsAtOnce)
{
    QWidget window;
    // The attribute selectors are more specific than the plain QPushButton rule, so a matching Tag
    // overrides the black background.
    window.setStyleSheet("QPushButton { border: none; background: rgb(0, 0, 0); }"
                         "QPushButton[Tag~=\"Red\"] { background: rgb(255, 0, 0); }"
                         "QPushButton[Tag~=\"Blue\"] { background: rgb(0, 0, 255); }");
    QPushButton button(&window);
    button.setGeometry(0, 0, 60, 40);
    // Showing the window polishes the button under the black rule. Qt does not re-evaluate
    // attribute selectors when a property changes, so red and blue appear only if the helper
    // re-polishes.
    window.show();
    EXPECT_EQ(CentreOf(button), 0x000000u);
    SetButtonStyleIfNotAlreadySet(&button, "Red");
    EXPECT_EQ(CentreOf(button), 0xFF0000u);
    SetButtonStyleIfNotAlreadySet(&button, "Blue");
    EXPECT_EQ(CentreOf(button), 0x0000FFu);
}

// A widget built where a destroyed one lived is a new widget: it gets its class and its fit.
TEST(WidgetHelpers, AWidgetAtTheAddressOfADestroyedOneStartsAfresh)
{
    // Placement new into the same storage guarantees that both labels have the same address, which
    // the heap would not. Each label then needs an explicit destructor call.
    std::aligned_storage_t<sizeof(QLabel), alignof(QLabel)> place;
    auto* label = new (&place) QLabel;
    SetButtonStyleIfNotAlreadySet(label, "LabelApp");
    label->setFixedSize(400, 60);
    label->setFont(QFont("DejaVu Sans", 24));
    SetLabelTextAutoShrink(label, "A text that needs a smaller font");
    label->~QLabel();

    // The class, the text and the address are those of the destroyed label. Anything remembered by
    // address alone would take the new label for the old one and skip both the polish and the
    // fitting.
    cPolishRecorder recorder;
    auto* again = new (&place) QLabel;
    again->setStyle(&recorder);
    recorder.watched = again;
    recorder.calls.clear();
    SetButtonStyleIfNotAlreadySet(again, "LabelApp");
    EXPECT_EQ(recorder.calls, "up");
    // The starting size is 30 this time, not 24, so a skipped fitting leaves 30 and fails the
    // check below.
    again->setFixedSize(400, 60);
    again->setFont(QFont("DejaVu Sans", 30));
    SetLabelTextAutoShrink(again, "A text that needs a smaller font");
    EXPECT_LT(again->font().pointSize(), 30);
    recorder.watched = nullptr;
    // The label must be destroyed before the recorder, which is still its style, goes out of
    // scope.
    again->~QLabel();
}

// ---- Texts fitted by shrinking the font -------------------------------------------------------

const QString SHORT_TEXT = "12.5";
const QString LONG_TEXT = "1234.56789 bar gauge";

// Measures as the tests expect the helper to: with flags 0 line breaks count, so several lines add
// to the height. Width and height must both fit, and equality is enough. The font passed in stays
// unchanged because a copy is resized.
bool Fits(const QFont& font, int size, const QString& text, const QSize& room)
{
    QFont sized(font);
    sized.setPointSize(size);
    const QSize measured = QFontMetrics(sized).size(0, text);
    return measured.width() <= room.width() && measured.height() <= room.height();
}

class AutoShrink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        label.setFixedSize(200, 50);
        label.setFont(QFont("DejaVu Sans", 24));
        // The tests rest on these two facts about the installed font: at 24 points the short text
        // fits and the long one does not. If either fails, the test body is not run.
        ASSERT_TRUE(Fits(label.font(), 24, SHORT_TEXT, room()));
        ASSERT_FALSE(Fits(label.font(), 24, LONG_TEXT, room()));
    }
    QSize room() const { return label.contentsRect().size(); }
    // Moves the font away from any size the fitting would choose: unchanged afterwards means the
    // text was not measured again.
    void Disturb() { label.setFont(QFont("DejaVu Sans", 31)); }

    QLabel label;
};

TEST_F(AutoShrink, AShortTextKeepsTheSizeALongOneShrinksAndTheNextShortOneGrowsBack)
{
    SetLabelTextAutoShrink(&label, SHORT_TEXT);
    EXPECT_EQ(label.font().pointSize(), 24);
    EXPECT_EQ(label.text(), SHORT_TEXT);

    SetLabelTextAutoShrink(&label, LONG_TEXT);
    const int shrunk = label.font().pointSize();
    EXPECT_LT(shrunk, 24);
    // Fitting at this size and not at one point more shows that the search stops neither too late
    // nor too early.
    EXPECT_TRUE(Fits(label.font(), shrunk, LONG_TEXT, room()));
    EXPECT_FALSE(Fits(label.font(), shrunk + 1, LONG_TEXT, room())) << "the largest size that fits";

    // The label's font is the shrunk one at this moment. Getting back to 24 means that the fitting
    // starts from the size before shrinking, not from the current one.
    SetLabelTextAutoShrink(&label, SHORT_TEXT);
    EXPECT_EQ(label.font().pointSize(), 24);
}

TEST_F(AutoShrink, SeveralLinesMustFitTheHeight)
{
    // Each line is narrow, so here the height of 50 forces the smaller font, not the width of 200.
    const QString lines = "1\n2\n3";
    ASSERT_FALSE(Fits(label.font(), 24, lines, room()));
    SetLabelTextAutoShrink(&label, lines);
    EXPECT_LT(label.font().pointSize(), 24);
    EXPECT_TRUE(Fits(label.font(), label.font().pointSize(), lines, room()));
}

// Each step: the text set and whether it is measured again. Before every step after the first
// non-empty text the test moves the font away; a text not measured leaves it there.
struct sRepeatStep
{
    const char* text;
    bool measured;
};

void PrintTo(const sRepeatStep& step, std::ostream* out)
{
    *out << '"' << step.text << '"' << (step.measured ? " measured" : " kept");
}

class RepeatedTexts : public AutoShrink, public ::testing::WithParamInterface<std::vector<sRepeatStep>>
{
};

TEST_P(RepeatedTexts, AreMeasuredOnlyWhenTheyDifferFromTheLastFitted)
{
    // True once a non-empty text has been set. Until then the font is not disturbed and 24 is
    // expected, whether the step measures or not.
    bool fitted = false;
    for (const sRepeatStep& step : GetParam())
    {
        if (fitted)
            Disturb();
        SetLabelTextAutoShrink(&label, step.text);
        EXPECT_EQ(label.text(), step.text);
        // 24 after a disturbance to 31 means measured again, and from the remembered starting
        // size, since 31 itself is not taken as the new start. 31 means that the text was set
        // without touching the font.
        EXPECT_EQ(label.font().pointSize(), step.measured || !fitted ? 24 : 31) << step.text;
        fitted = fitted || *step.text != '\0';
    }
}

// An empty text is set but does not replace the last fitted one: "12.5", empty, "12.5" keeps the
// font at the third step, while "12.6" in its place is measured. Only the last text counts, so
// going back from "12.6" to "12.5" measures again.
INSTANTIATE_TEST_SUITE_P(WidgetHelpers, RepeatedTexts,
                         ::testing::Values(std::vector<sRepeatStep>{{"12.5", true}, {"12.5", false}, {"12.5", false}},
                                           std::vector<sRepeatStep>{{"12.5", true}, {"", false}, {"12.5", false}},
                                           std::vector<sRepeatStep>{{"12.5", true}, {"", false}, {"12.6", true}},
                                           std::vector<sRepeatStep>{{"", false}, {"12.5", true}},
                                           std::vector<sRepeatStep>{{"12.5", true}, {"12.6", true}, {"12.5", true}}));

TEST_F(AutoShrink, ATextTooLongEvenAtOnePointIsSetInFullAndTheFontStays)
{
    // Shrinking first gives the font a size that is neither 24 nor 1, so the last check tells
    // "left alone" from both "reset" and "set to one point".
    SetLabelTextAutoShrink(&label, LONG_TEXT);
    const int shrunk = label.font().pointSize();
    const QString endless(400, QChar('W'));
    ASSERT_FALSE(Fits(label.font(), 1, endless, room()));
    SetLabelTextAutoShrink(&label, endless);
    EXPECT_EQ(label.text(), endless);
    EXPECT_EQ(label.font().pointSize(), shrunk);
}

TEST_F(AutoShrink, AFontInPixelsIsLeftAsItIs)
{
    QFont pixels("DejaVu Sans");
    // A font sized in pixels reports a point size of -1, so there is no point size to shrink from.
    pixels.setPixelSize(40);
    label.setFont(pixels);
    SetLabelTextAutoShrink(&label, LONG_TEXT);
    EXPECT_EQ(label.text(), LONG_TEXT);
    EXPECT_EQ(label.font().pixelSize(), 40);
}

TEST(WidgetHelpers, ANullLabelOrButtonGetsNoText)
{
    SetLabelTextAutoShrink(nullptr, "text");
    SetButtonTextAutoShrink(nullptr, "text");
}

// A button's text keeps 7 pixels of room on every side, a label's text none.
TEST(WidgetHelpers, AButtonKeepsAMarginOfSevenPixelsALabelNone)
{
    const QFont font("DejaVu Sans", 24);
    const QString text = "88.888";
    // The height has ample room, so the width decides. It exceeds the text by 7 pixels: enough for
    // the label, but the button gives up 2 * 7 = 14 and is left 7 short, so only its font must
    // shrink.
    const QSize size = QFontMetrics(font).size(0, text) + QSize(7, 40);
    QLabel label;
    QPushButton button;
    for (QWidget* widget : std::initializer_list<QWidget*>{&label, &button})
    {
        widget->setFixedSize(size);
        widget->setFont(font);
        // Without this equality a frame or contents margin could use up room and blur the
        // comparison.
        ASSERT_EQ(widget->contentsRect().size(), size);
    }
    SetLabelTextAutoShrink(&label, text);
    SetButtonTextAutoShrink(&button, text);
    EXPECT_EQ(label.font().pointSize(), 24);
    EXPECT_EQ(button.text(), text);
    const int shrunk = button.font().pointSize();
    EXPECT_LT(shrunk, 24);
    // The margin is taken off on both sides, hence 14 in each direction; the second check shows
    // that no more than that is kept.
    EXPECT_TRUE(Fits(font, shrunk, text, size - QSize(14, 14)));
    EXPECT_FALSE(Fits(font, shrunk + 1, text, size - QSize(14, 14)));
}
} // namespace
