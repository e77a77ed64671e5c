// The prompt panel as a user meets it: the buttons each type shows and what each answers, which
// of two prompts wins, callbacks (also one that raises the next prompt), the return to the menu,
// outside text shown literally, and the progress area.
#include "application/panels/input-nag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Stands in for an asking screen: records every answer it gets.
struct cAsker
{
    std::vector<int> answers;
    void Answer(NagButtonResponse response) { answers.push_back(response); }
};

// What a user sees of a panel and what it asks of the window.
class cNagView
{
public:
    explicit cNagView(InputNag& nag) : nag(nag)
    {
        QObject::connect(&nag, &InputNag::change_input, [this](Ui::eInput input) { inputs.push_back(input); });
        nag.show();
    }

    // The captions of the buttons on the screen, top to bottom, then left to right.
    std::vector<std::string> Buttons() const
    {
        std::vector<std::pair<QPoint, std::string>> shown;
        for (QAbstractButton* button : VisibleButtons())
        {
            const QPoint at = button->mapTo(&nag, QPoint(0, 0));
            shown.emplace_back(QPoint(at.x(), at.y()), button->text().toStdString());
        }
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
        });
        std::vector<std::string> captions;
        for (const auto& button : shown)
            captions.push_back(button.second);
        return captions;
    }

    QAbstractButton* Button(const std::string& caption) const
    {
        for (QAbstractButton* button : VisibleButtons())
            if (button->text().toStdString() == caption)
                return button;
        return nullptr;
    }

    // Clicks the button on the screen with this caption; false when there is none.
    bool Click(const std::string& caption) const
    {
        QAbstractButton* button = Button(caption);
        if (button == nullptr || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // The label that shows text (the title is always empty), or null.
    QLabel* MessageLabel() const
    {
        for (QLabel* label : nag.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                return label;
        return nullptr;
    }

    std::string Message() const
    {
        QLabel* label = MessageLabel();
        return label != nullptr ? label->text().toStdString() : std::string();
    }

    // The progress bar's text as shown, "" while no bar is on the screen.
    std::string Progress() const
    {
        for (QProgressBar* bar : nag.findChildren<QProgressBar*>())
            if (bar->isVisible())
                return bar->text().toStdString();
        return "";
    }

    std::vector<int> inputs;

private:
    std::vector<QAbstractButton*> VisibleButtons() const
    {
        // Shown and hidden buttons move the row's layout only once its request is handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<QAbstractButton*> visible;
        for (QAbstractButton* button : nag.findChildren<QAbstractButton*>())
            if (button->isVisible())
                visible.push_back(button);
        return visible;
    }

    InputNag& nag;
};

class InputNagTest : public ::testing::Test
{
protected:
    InputNag nag;
    cNagView view{nag};
    cAsker asker;
};

constexpr int MENU = -1; // raised without a callback: the button returns to the menu

struct sTypeCase
{
    int type;
    std::vector<std::string> buttons;
    bool progress;
    std::vector<std::pair<std::string, int>> answers; // caption, answer (MENU: no callback given)
};

void PrintTo(const sTypeCase& c, std::ostream* os)
{
    *os << "type " << c.type;
}

class InputNagTypeTest : public InputNagTest, public ::testing::WithParamInterface<sTypeCase>
{
};

const std::string DONT_SHOW = "Do not show this again";

const sTypeCase TYPE_CASES[] = {
    {0, {"Yes", "No"}, false, {{"Yes", 0}, {"No", 1}}},
    {1, {"OK", "Cancel"}, false, {{"OK", 2}, {"Cancel", 3}}},
    {2, {"OK"}, false, {{"OK", 2}}},
    {3, {DONT_SHOW, "OK", "Cancel"}, false, {{"OK", 4}, {"Cancel", 6}}},
    {4, {}, true, {}},
    {5, {"OK"}, true, {{"OK", MENU}}},
    {6, {"LEFT", "RIGHT"}, false, {{"LEFT", 0}, {"RIGHT", 1}}},
    {7, {"ABORT"}, false, {{"ABORT", 2}}},
    // Outside 0 to 7: as type 2.
    {8, {"OK"}, false, {{"OK", 2}}},
    {-1, {"OK"}, false, {{"OK", 2}}},
    {INT_MIN, {"OK"}, false, {{"OK", 2}}},
    {INT_MAX, {"OK"}, false, {{"OK", 2}}},
};

INSTANTIATE_TEST_SUITE_P(Types, InputNagTypeTest, ::testing::ValuesIn(TYPE_CASES));

TEST_P(InputNagTypeTest, ShowsItsButtonsAndEachAnswersItsValue)
{
    const sTypeCase& c = GetParam();
    const auto type = static_cast<NagButtonType>(c.type);

    ShowNag("Question", type, &asker, &cAsker::Answer);
    EXPECT_EQ(view.Buttons(), c.buttons);
    EXPECT_EQ(view.Message(), "Question");
    EXPECT_EQ(!view.Progress().empty(), c.progress);
    ASSERT_EQ(view.inputs, std::vector<int>{Ui::INPUT_NAG});

    for (const auto& [caption, answer] : c.answers)
    {
        SCOPED_TRACE(caption);
        view.inputs.clear();
        asker.answers.clear();
        if (answer == MENU)
        {
            ShowNag("Question", type);
            ASSERT_TRUE(view.Click(caption));
            EXPECT_EQ(view.inputs, (std::vector<int>{Ui::INPUT_NAG, Ui::INPUT_MENU}));
            continue;
        }
        ShowNag("Question", type, &asker, &cAsker::Answer);
        ASSERT_TRUE(view.Click(caption));
        EXPECT_EQ(asker.answers, std::vector<int>{answer});
        // The callback decides what comes next: the panel asks for nothing itself.
        EXPECT_EQ(view.inputs, std::vector<int>{Ui::INPUT_NAG});

        // The same button without a callback goes back to the menu and answers nobody.
        view.inputs.clear();
        asker.answers.clear();
        ShowNag("Question", type);
        ASSERT_TRUE(view.Click(caption));
        EXPECT_EQ(view.inputs, (std::vector<int>{Ui::INPUT_NAG, Ui::INPUT_MENU}));
        EXPECT_TRUE(asker.answers.empty());
    }
}

TEST_F(InputNagTest, APromptLeftOnTheScreenAnswersAgain)
{
    ShowNag("Question", NAG_YES_NO, &asker, &cAsker::Answer);
    ASSERT_TRUE(view.Click("No"));
    ASSERT_TRUE(view.Click("No"));
    ASSERT_TRUE(view.Click("Yes"));
    EXPECT_EQ(asker.answers, (std::vector<int>{1, 1, 0}));
}

struct sTickCase
{
    int ticks; // clicks on "Do not show this again" before the answer
    std::string button;
    int answer;
};

void PrintTo(const sTickCase& c, std::ostream* os)
{
    *os << c.ticks << " ticks, " << c.button;
}

class InputNagTickTest : public InputNagTest, public ::testing::WithParamInterface<sTickCase>
{
};

INSTANTIATE_TEST_SUITE_P(Ticks, InputNagTickTest,
                         ::testing::Values(sTickCase{0, "OK", 4}, sTickCase{1, "OK", 5}, sTickCase{2, "OK", 4},
                                           sTickCase{3, "OK", 5}, sTickCase{0, "Cancel", 6}, sTickCase{1, "Cancel", 7},
                                           sTickCase{2, "Cancel", 6}));

TEST_P(InputNagTickTest, OkAndCancelAnswerByTheTick)
{
    ShowNag("Local gravity", NAG_OK_CANCEL_DONT_SHOW, &asker, &cAsker::Answer);
    for (int i = 0; i < GetParam().ticks; ++i)
        ASSERT_TRUE(view.Click(DONT_SHOW));
    ASSERT_TRUE(view.Click(GetParam().button));
    EXPECT_EQ(asker.answers, std::vector<int>{GetParam().answer});
}

TEST_F(InputNagTest, ATickDoesNotCarryOverToTheNextPrompt)
{
    ShowNag("First", NAG_OK_CANCEL_DONT_SHOW, &asker, &cAsker::Answer);
    ASSERT_TRUE(view.Click(DONT_SHOW));
    ShowNag("Second", NAG_OK_CANCEL_DONT_SHOW, &asker, &cAsker::Answer);
    ASSERT_TRUE(view.Click("OK"));
    ShowNag("Third", NAG_OK_CANCEL, &asker, &cAsker::Answer);
    ASSERT_TRUE(view.Click("OK"));
    EXPECT_EQ(asker.answers, (std::vector<int>{4, 2}));
}

struct sPriorityCase
{
    int shown;
    int raised;
    bool replaces;
};

void PrintTo(const sPriorityCase& c, std::ostream* os)
{
    *os << "priority " << c.raised << " over " << c.shown;
}

class InputNagPriorityTest : public InputNagTest, public ::testing::WithParamInterface<sPriorityCase>
{
};

INSTANTIATE_TEST_SUITE_P(Priorities, InputNagPriorityTest,
                         ::testing::Values(sPriorityCase{1, 0, false}, sPriorityCase{0, 1, true},
                                           sPriorityCase{0, 0, true}, sPriorityCase{1, 1, true}));

TEST_P(InputNagPriorityTest, ANewPromptReplacesUnlessItsPriorityIsLower)
{
    cAsker first;
    cAsker second;
    ShowPriorityNag("First", NAG_OK, static_cast<NagPriority>(GetParam().shown), &first, &cAsker::Answer);
    ShowPriorityNag("Second", NAG_YES_NO, static_cast<NagPriority>(GetParam().raised), &second, &cAsker::Answer);

    if (GetParam().replaces)
    {
        EXPECT_EQ(view.Message(), "Second");
        EXPECT_EQ(view.inputs, (std::vector<int>{Ui::INPUT_NAG, Ui::INPUT_NAG}));
        ASSERT_TRUE(view.Click("No"));
        EXPECT_EQ(second.answers, std::vector<int>{1});
        // A replaced prompt is never answered.
        EXPECT_TRUE(first.answers.empty());
    }
    else
    {
        EXPECT_EQ(view.Message(), "First");
        EXPECT_EQ(view.inputs, std::vector<int>{Ui::INPUT_NAG});
        ASSERT_TRUE(view.Click("OK"));
        EXPECT_EQ(first.answers, std::vector<int>{2});
        EXPECT_TRUE(second.answers.empty());
    }
}

TEST_F(InputNagTest, AnAnswerOrLeavingThePanelLetsALowPromptThrough)
{
    cAsker low;
    ShowNag("Normal", NAG_OK, &asker, &cAsker::Answer);
    ShowPriorityNag("Low", NAG_OK, NAG_PRIORITY_LOW, &low, &cAsker::Answer);
    EXPECT_EQ(view.Message(), "Normal");
    ASSERT_TRUE(view.Click("OK"));
    ShowPriorityNag("Low", NAG_OK, NAG_PRIORITY_LOW, &low, &cAsker::Answer);
    EXPECT_EQ(view.Message(), "Low");

    // The window reports the panels it selects: this one keeps its priority, any other drops it.
    ShowNag("Normal", NAG_OK, &asker, &cAsker::Answer);
    nag.input_changed(Ui::INPUT_NAG);
    ShowPriorityNag("Low", NAG_OK, NAG_PRIORITY_LOW, &low, &cAsker::Answer);
    EXPECT_EQ(view.Message(), "Normal");
    nag.input_changed(Ui::INPUT_KEYBOARD);
    ShowPriorityNag("Low", NAG_OK, NAG_PRIORITY_LOW, &low, &cAsker::Answer);
    EXPECT_EQ(view.Message(), "Low");
}

TEST_F(InputNagTest, APromptLeftForAnotherPanelStillAnswersItsCaller)
{
    ShowNag("Question", NAG_YES_NO, &asker, &cAsker::Answer);
    nag.input_changed(Ui::INPUT_KEYBOARD);
    nag.input_changed(Ui::INPUT_NAG);
    EXPECT_EQ(view.Message(), "Question");
    ASSERT_TRUE(view.Click("Yes"));
    EXPECT_EQ(asker.answers, std::vector<int>{0});
}

// A screen whose answer raises the next prompt, as the head screens' two-step questions do.
struct cChainAsker
{
    cAsker& next;
    std::vector<int> answers;
    void Answer(NagButtonResponse response)
    {
        ShowNag("Second", NAG_YES_NO, &next, &cAsker::Answer);
        // Still running after the panel took the new prompt: its own state is intact.
        answers.push_back(response);
    }
};

TEST_F(InputNagTest, ACallbackThatRaisesTheNextPromptIsNotDisturbed)
{
    cChainAsker first{asker, {}};
    ShowNag("First", NAG_OK_CANCEL, &first, &cChainAsker::Answer);
    ASSERT_TRUE(view.Click("Cancel"));
    EXPECT_EQ(first.answers, std::vector<int>{3});
    EXPECT_EQ(view.Message(), "Second");
    EXPECT_EQ(view.Buttons(), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(view.inputs, (std::vector<int>{Ui::INPUT_NAG, Ui::INPUT_NAG}));

    ASSERT_TRUE(view.Click("Yes"));
    EXPECT_EQ(asker.answers, std::vector<int>{0});
    EXPECT_EQ(first.answers, std::vector<int>{3});
}

// Ink of a widget's picture: the columns that differ from its top-left pixel.
int InkWidth(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

class InputNagTextTest : public InputNagTest, public ::testing::WithParamInterface<const char*>
{
};

// Texts that a rich-text label would draw much narrower than their characters.
INSTANTIATE_TEST_SUITE_P(OutsideTexts, InputNagTextTest,
                         ::testing::Values("<b>x</b>", "<i>SIM1</i>", "a &amp; b", "<br>", "<img src=\"x\">"));

TEST_P(InputNagTextTest, ShowsTheTextAsWritten)
{
    const QString text = GetParam();
    ShowNag(text, NAG_OK);
    ASSERT_EQ(view.Message(), text.toStdString());
    QLabel* label = view.MessageLabel();
    const int written = QFontMetrics(label->font()).horizontalAdvance(text);
    const int ink = InkWidth(label);
    EXPECT_GT(ink, written * 8 / 10);
    EXPECT_LE(ink, written + 4);
}

struct sProgressCase
{
    int percent;
    std::string shown; // "" hidden
};

void PrintTo(const sProgressCase& c, std::ostream* os)
{
    *os << c.percent << " %";
}

class InputNagProgressTest : public InputNagTest, public ::testing::WithParamInterface<sProgressCase>
{
};

INSTANTIATE_TEST_SUITE_P(Percents, InputNagProgressTest,
                         ::testing::Values(sProgressCase{0, "0%"}, sProgressCase{42, "42%"}, sProgressCase{100, "100%"},
                                           sProgressCase{101, "100%"}, sProgressCase{150, "100%"},
                                           sProgressCase{INT_MAX, "100%"}, sProgressCase{-1, ""},
                                           sProgressCase{INT_MIN, ""}));

TEST_P(InputNagProgressTest, ShowsTheTransferProgressWithinZeroToHundred)
{
    ShowNag("Reading Smart Head", NAG_BUSY);
    nag.set_progress_bar(37);
    nag.set_progress_bar(GetParam().percent);
    EXPECT_EQ(view.Progress(), GetParam().shown);
    // A hidden bar comes back at the next percentage.
    nag.set_progress_bar(12);
    EXPECT_EQ(view.Progress(), "12%");
}

TEST_F(InputNagTest, TheProgressStaysUnderResultsUntilHidden)
{
    ShowNag("Reading Smart Head", NAG_BUSY);
    nag.set_progress_bar(37);
    EXPECT_TRUE(view.Buttons().empty());

    ShowNag("Timeout while reading from Smart Head", NAG_PROGRESS_OK);
    EXPECT_EQ(view.Progress(), "37%");
    ShowNag("Done", NAG_OK);
    EXPECT_EQ(view.Progress(), "37%");
    EXPECT_EQ(view.Buttons(), std::vector<std::string>{"OK"});
    nag.set_progress_bar(-1);
    EXPECT_EQ(view.Progress(), "");

    nag.set_progress_bar(50);
    ShowNag("Question", NAG_YES_NO);
    EXPECT_EQ(view.Progress(), "");
}

TEST_F(InputNagTest, AfterAnAbortPromptTheButtonsStayCentred)
{
    auto centre = [this](const std::string& caption) {
        QAbstractButton* button = view.Button(caption);
        return button == nullptr ? QPoint() : button->mapTo(&nag, button->rect().center());
    };
    ShowNag("Step 1", NAG_ABORT);
    const QPoint abort = centre("ABORT");
    ShowNag("Result", NAG_OK);
    const QPoint ok = centre("OK");
    // The row spans x 40 to 220 and y 390 to 440.
    EXPECT_NEAR(abort.x(), 130, 1);
    EXPECT_NEAR(abort.y(), 415, 1);
    EXPECT_EQ(ok, abort);
    ShowNag("Question", NAG_OK_CANCEL);
    EXPECT_NEAR((centre("OK").x() + centre("Cancel").x()) / 2, 130, 1);
}

TEST_F(InputNagTest, ALanguageChangeBlanksTheShownPromptButKeepsItsAnswers)
{
    ShowNag("Restart the load cell?", NAG_YES_NO, &asker, &cAsker::Answer);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&nag, &change);
    EXPECT_EQ(view.Message(), "");
    EXPECT_EQ(view.Buttons(), (std::vector<std::string>{"OK", "Cancel"}));
    ASSERT_TRUE(view.Click("OK"));
    EXPECT_EQ(asker.answers, std::vector<int>{0});
}

TEST(InputNagLifetimeTest, APromptWithoutAPanelIsNeitherShownNorAnswered)
{
    cAsker asker;
    ASSERT_EQ(InputNag::GetLastInstance(), nullptr);
    ShowNag("Lost", NAG_OK, &asker, &cAsker::Answer);
    ShowNag("Lost", NAG_OK);

    {
        InputNag nag;
        cNagView view(nag);
        EXPECT_EQ(view.Message(), "");
        // Shown without a prompt loaded: the button answers nobody and asks for nothing.
        ASSERT_TRUE(view.Click("OK"));
        EXPECT_TRUE(view.inputs.empty());
        EXPECT_TRUE(asker.answers.empty());
    }

    // Gone again: prompts only log.
    EXPECT_EQ(InputNag::GetLastInstance(), nullptr);
    ShowNag("Lost", NAG_OK, &asker, &cAsker::Answer);
    EXPECT_TRUE(asker.answers.empty());
}

TEST(InputNagLifetimeTest, PromptsGoToTheNewestPanel)
{
    InputNag older;
    cNagView olderView(older);
    InputNag newer;
    cNagView newerView(newer);
    ShowNag("Question", NAG_OK);
    EXPECT_EQ(newerView.Message(), "Question");
    EXPECT_EQ(olderView.Message(), "");
}

} // namespace
