// The information panel: a text with a time-out stays until the first 150 ms tick after the
// time (the window polls it through the display-refresh request), what cancels or restarts the
// time-out, outside text shown as plain text, and a language change.
#include "application/panels/input-information.h"
#include "application/window/language.h"
#include "tests/application/support/stored-instrument.h"

#include "instrument/utility/clock.h"
#include "instrument/utility/string-cvt.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Runs the information panel on a test clock and plays the window's part: Tick() moves the clock
// on by 150 ms and calls update_text() when a refresh request is waiting in the instrument
// manager. The panel's signals close the loop, request_update_display raising that request and
// timedout recording when it came and which input is next. With a clock moved by the test,
// expected times are exact multiples of the tick. The other tests look at the labels themselves,
// at what is drawn and at what a language change leaves.
constexpr int64_t TICK_MS = 150;

class InformationPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the main window connects it.
        QObject::connect(&panel, &InputInformation::request_update_display,
                         [this]() { instrument.Manager().setUpdateDisplay(true); });
        QObject::connect(&panel, &InputInformation::timedout, [this](Ui::eInput next) {
            // The clock counts microseconds; times are kept in milliseconds from startMs, the
            // start of the running case.
            timedOut.push_back({clock.Peek() / 1000 - startMs, next});
        });
        startMs = clock.Peek() / 1000;
    }

    // The window's 150 ms tick: a raised refresh request refreshes the shown panel.
    void Tick()
    {
        // Time moves before the poll, so the first poll of a case comes at 150 ms and not at 0.
        clock.Advance(TICK_MS * 1000);
        // Reading the request also takes it, so a poll happens again only if the panel asks again,
        // as it must while a time-out is running.
        if (instrument.Manager().getUpdateDisplay())
        {
            ++polls;
            panel.update_text();
        }
    }
    int64_t Now() const { return clock.Peek() / 1000 - startMs; }
    std::string Text(const char* label) const
    {
        const auto* shown = panel.findChild<QLabel*>(QString::fromLatin1(label));
        // A missing label yields a text that no case expects, so the comparison fails instead of
        // the test crashing.
        return shown != nullptr ? shown->text().toStdString() : "(no label)";
    }

    struct sTimeout
    {
        int64_t atMs;
        Ui::eInput next;
        bool operator==(const sTimeout& other) const { return atMs == other.atMs && next == other.next; }
    };

    // The order of these members matters: the test clock is in place before the instrument and the
    // panel are built, and they are destroyed before it is withdrawn.
    cTestClock clock;
    cScopedClock scopedClock{clock};
    cStoredInstrument instrument;
    InputInformation panel;
    int64_t startMs = 0;
    int polls = 0; // ticks that found a refresh request
    std::vector<sTimeout> timedOut;
};

TEST_F(InformationPanel, TimeOutsArePolledOnTheTicksAndCancelledByNewTexts)
{
    using tAction = std::function<void(InputInformation&)>;
    struct sStep
    {
        // Steps are taken in list order, so their times must not decrease. One at 3000 ms acts
        // after the 20th tick and before the 21st.
        int64_t atMs; // before the tick at that time
        tAction action;
    };
    struct sCase
    {
        const char* what;
        std::vector<sStep> steps;
        std::vector<int64_t> timedOutAtMs; // each with the next input given
        Ui::eInput next;
        const char* text;
        const char* secondary;
        int polls; // -1: not counted
    };
    const tAction timed = [](InputInformation& p) { p.set_text("Copying", 5000, Ui::INPUT_MENU); };
    // An expected time is the first tick past the step's time plus the time-out: 1500 + 2000 =
    // 3500 gives 3600, and 3000 + 5000 = 8000 gives 8100.
    const sCase cases[] = {
        // The 34th tick (5100 ms) is the first after 5000 ms; its request brings one more poll.
        {"5000 ms to the menu", {{0, timed}}, {5100}, Ui::INPUT_MENU, "Copying", "", 34 + 1},
        {"a new text cancels",
         {{0, timed}, {3000, [](InputInformation& p) { p.set_text("Done"); }}},
         {},
         Ui::INPUT_MENU,
         "Done",
         "",
         -1},
        {"a second line cancels, the text stays",
         {{0, timed}, {3000, [](InputInformation& p) { p.set_secondary_text("2 s left"); }}},
         {},
         Ui::INPUT_MENU,
         "Copying",
         "2 s left",
         -1},
        // Long after the text's own refresh request was served: the time-out asks for polling.
        {"a time-out alone keeps both texts",
         {{0, [](InputInformation& p) { p.set_text("Zeroing"); }},
          {0, [](InputInformation& p) { p.set_secondary_text("10"); }},
          {1500, [](InputInformation& p) { p.set_timeout(2000, Ui::INPUT_HEAD); }}},
         {3600},
         Ui::INPUT_HEAD,
         "Zeroing",
         "10",
         -1},
        {"a time-out again starts the count anew",
         {{0, timed}, {3000, [](InputInformation& p) { p.set_timeout(5000, Ui::INPUT_MENU); }}},
         {8100},
         Ui::INPUT_MENU,
         "Copying",
         "",
         -1},
        {"a panel chosen from the menu cancels",
         {{0, timed}, {3000, [](InputInformation& p) { p.select_input(Ui::INPUT_UNITS); }}},
         {},
         Ui::INPUT_MENU,
         "Copying",
         "",
         -1},
        {"no time-out: nothing after the text's own request",
         {{0, [](InputInformation& p) { p.set_text("Ready"); }}},
         {},
         Ui::INPUT_MENU,
         "Ready",
         "",
         1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // All cases share one panel, so a time-out that an earlier case left running has to be
        // cancelled before the next starts.
        panel.set_text("");
        panel.select_input(Ui::INPUT_MENU);
        // Takes away the request raised by this reset, so that the polls counted belong to the
        // case's own steps.
        instrument.Manager().getUpdateDisplay();
        startMs = clock.Peek() / 1000;
        polls = 0;
        timedOut.clear();

        size_t next = 0;
        // Runs on well past the latest expected time-out at 8100 ms, so one that was not
        // cancelled, or came twice, would be recorded.
        while (Now() <= 12000)
        {
            // Steps that share a time, like the two texts at 0, are all carried out before the
            // same tick.
            while (next < c.steps.size() && c.steps[next].atMs <= Now())
                c.steps[next++].action(panel);
            Tick();
        }
        std::vector<sTimeout> expected;
        for (int64_t at : c.timedOutAtMs)
            expected.push_back({at, c.next});
        EXPECT_TRUE(timedOut == expected) << timedOut.size() << " time-outs, the first at "
                                          << (timedOut.empty() ? -1 : timedOut.front().atMs) << " ms";
        EXPECT_EQ(Text("labelText"), c.text);
        EXPECT_EQ(Text("labelSecondaryStatus"), c.secondary);
        if (c.polls >= 0)
        {
            EXPECT_EQ(polls, c.polls);
        }
    }
}

// Columns of the label's picture where the text left ink.
int InkedColumns(QLabel& label)
{
    const QImage picture = label.grab().toImage();
    // The corner pixel serves as the background colour, so the text must not reach the top left
    // corner.
    const QRgb background = picture.pixel(0, 0);
    int inked = 0;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) != background)
            {
                ++inked;
                // One differing pixel is enough for a column, so the result measures the width of
                // the text and not how heavy its strokes are.
                break;
            }
    return inked;
}

TEST_F(InformationPanel, OutsideTextIsShownAsItIsNeverAsMarkup)
{
    struct sCase
    {
        const char* label;
        void (InputInformation::*set)(const std::string&);
    };
    const sCase cases[] = {
        {"labelText", &InputInformation::set_text},
        {"labelSecondaryStatus", &InputInformation::set_secondary_text},
    };
    panel.show();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto* label = panel.findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        (panel.*c.set)("x");
        // The width of a single plain x is the yardstick, which keeps the check independent of the
        // font in use.
        const int plainX = InkedColumns(*label);
        (panel.*c.set)("<b>x</b>");
        // text() returns the string as it was set even when a label renders it as markup, so this
        // shows only that the setter left it unchanged; the drawn width has to show the rest.
        EXPECT_EQ(Text(c.label), "<b>x</b>");
        // As markup it would draw one bold x; as text it draws all eight characters.
        EXPECT_GT(InkedColumns(*label), 4 * plainX) << plainX;
        (panel.*c.set)("<img src=\"/etc/passwd\">&amp;");
        // Neither the tag nor the entity may be stripped or escaped on the way to the label.
        EXPECT_EQ(Text(c.label), "<img src=\"/etc/passwd\">&amp;");
    }
}

TEST_F(InformationPanel, ALanguageChangeTranslatesTheTitleAndEmptiesBothTexts)
{
    QTranslator translator;
    cApplicationLanguage language;
    language.SetTranslator(qApp, &translator);
    // Both texts are filled and a time-out is running when the language changes, so the empty
    // labels below are a result of the change.
    panel.set_text("Saving", 5000, Ui::INPUT_MENU);
    panel.set_timeout(5000, Ui::INPUT_MENU);
    panel.set_secondary_text("3");

    ASSERT_TRUE(language.Select(Ui::LANGUAGE_FRENCH));
    EXPECT_EQ(Text("labelSelectorText"), "Informations");
    EXPECT_EQ(Text("labelText"), "");
    EXPECT_EQ(Text("labelSecondaryStatus"), "");
    ASSERT_TRUE(language.Select(Ui::LANGUAGE_ENGLISH));
    // Going back to English shows that the title follows each change and not just the first.
    EXPECT_EQ(Text("labelSelectorText"), "Information");

    QCoreApplication::removeTranslator(&translator);
    // The radix is static and outlasts the test, so it is set back to a point for the tests that
    // follow.
    cStringCvt::SetRadix(".");
}
} // namespace
