// The head chooser over the real head manager: the offered heads on their pages, greying under
// vacuum, choosing a head, and Create and Delete in the head editor's context.
#include "application/panels/input-head.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/head-files.h"
#include "tests/application/support/prompt-watch.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Puts a chosen number of head files in place, refreshes the chooser with update_text() and clicks
// its buttons by object name, then reads back which buttons are visible, checked or greyed, which
// signals left the panel and which prompt is up. Most tests start with Show(), which also sets the
// current head. The panel takes its context from cObjects::currentApp at a refresh, so a test
// changes that first and calls update_text() afterwards. The head manager and cObjects outlive a
// test, so TearDown() puts their state back. SmartHeadChooser adds a simulated smart head and
// waits for the managers to take it.
class HeadChooser : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::currentApp = Ui::APP_HEAD_DATA;
        cObjects::currentInput = Ui::INPUT_HEAD;
        panel.resize(272, 480);
        // Without show() the helpers would find nothing, since isVisible() is false for the
        // children of a hidden panel.
        panel.show();
        // The request is only recorded, in order, so a test can tell "no request" (empty) from a
        // request for a particular input.
        QObject::connect(&panel, &InputHead::change_input, [this](int input) { inputs.push_back(input); });
    }
    void TearDown() override
    {
        // New-head mode and the pressure live in the shared head manager. 760000 mTorr is one
        // atmosphere, so a vacuum set by one test does not grey the gauge heads of the next.
        cObjects::headMgr->setNewHeadEditMode(false);
        cObjects::headMgr->SetResidualPressure(Pressure(760000.0, MTORR, ABSOLUTE));
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    // The heads in the order they are offered (slot order); position 1 is the first.
    static cHeadMgr::eHead Offered(unsigned position) { return cObjects::headMgr->getValidHeads().at(position - 1); }

    // current: the position of the current head among the offered ones.
    void Show(unsigned heads, unsigned current = 1)
    {
        ASSERT_TRUE(cHeadFiles::Replace(cHeadFiles::Gauge(heads)));
        // With no heads there is no position 1 to look up, so the current head is left as it was.
        if (heads > 0)
            cObjects::currentHead = Offered(current);
        panel.update_text();
        // Delivers just the pending layout requests, so the buttons have their final places before
        // a simulated click aims at them, without running the whole event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    MDualTextPushButton* Head(unsigned number)
    {
        // Button numbers run on across the pages, 1 to 28 for four pages of seven, with two digits
        // in the object name: 8 is buttonHead08, the first button of page two.
        return panel.findChild<MDualTextPushButton*>(QString("buttonHead%1").arg(number, 2, 10, QChar('0')));
    }
    QWidget* Widget(const char* name) { return panel.findChild<QWidget*>(name); }

    // The head buttons the user sees now, by number.
    std::vector<unsigned> Shown()
    {
        std::vector<unsigned> shown;
        for (unsigned n = 1; n <= 28; ++n)
            if (Head(n)->isVisible())
                shown.push_back(n);
        return shown;
    }

    // The shown page's dot: the one with the active picture; 0 for none.
    int ActiveDot()
    {
        // Both pictures are converted to QImage because its == compares the pixels, which QPixmap
        // does not offer.
        const QImage active = QPixmap(":/icons/circle_active.png").toImage();
        for (int i = 1; i <= 4; ++i)
        {
            auto* dot = panel.findChild<QLabel*>(QString("iconPage%1").arg(i));
            // Hidden dots are passed over first, so a picture left on a dot that is not in use
            // cannot be taken for the shown page.
            if (dot->isVisible() && dot->pixmap(Qt::ReturnByValue).toImage() == active)
                return i;
        }
        return 0;
    }

    // Greying is held in the "Tag" property and not in isEnabled(), so a greyed button still
    // receives clicks and can answer them.
    static bool Greyed(QWidget* w) { return w->property("Tag").toStringList().contains("ButtonInputGreyed"); }

    cPromptWatch prompts;
    InputHead panel;
    std::vector<int> inputs;
};
} // namespace

TEST_F(HeadChooser, HeadsFillPagesOfSeven)
{
    struct sCase
    {
        unsigned heads;
        bool paging;
        int dots; // shown dots
        // -1 where a single page is enough: neither the margin nor the active dot is checked then.
        int margin;
    };
    // The counts lie on either side of the page limits: 7 heads still fit on one page, 8 need a
    // second, 15 (2 * 7 + 1) a third and 22 (3 * 7 + 1) a fourth. The left margin shrinks as dots
    // are added, from 40 for two to 20 for four.
    const sCase cases[] = {{0, false, 0, -1}, {1, false, 0, -1}, {7, false, 0, -1}, {8, true, 2, 40},
                           {15, true, 3, 28}, {22, true, 4, 20}, {27, true, 4, 20}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.heads) + " heads");
        Show(c.heads);
        const std::vector<unsigned> shown = Shown();
        // Only the first page is visible: 15 heads show min(15, 7) = 7 buttons, and no heads show
        // none.
        EXPECT_EQ(shown.size(), std::min(c.heads, 7u));
        EXPECT_EQ(Widget("buttonPageForward")->isVisible(), c.paging);
        EXPECT_EQ(Widget("buttonPageBack")->isVisible(), c.paging);
        int dots = 0;
        for (int i = 1; i <= 4; ++i)
            dots += panel.findChild<QLabel*>(QString("iconPage%1").arg(i))->isVisible() ? 1 : 0;
        EXPECT_EQ(dots, c.dots);
        if (c.margin >= 0)
        {
            EXPECT_EQ(panel.findChild<QHBoxLayout*>("horizontalLayout_PageIndicator")->contentsMargins().left(),
                      c.margin);
            EXPECT_EQ(ActiveDot(), 1);
        }
        if (c.heads > 0)
        {
            // Show() made the first offered head current, and buttons are numbered in the offered
            // order, so button 1 is the checked one and carries that head's short name.
            EXPECT_TRUE(Head(1)->isChecked());
            EXPECT_EQ(Head(1)->text().toStdString(), cObjects::headMgr->GetShortHeadString(Offered(1)));
        }
    }
}

TEST_F(HeadChooser, OpensOnThePageOfTheCurrentHeadAndPagesRound)
{
    // Head 10 of 22 is on the second page, (10 - 1) / 7 = 1 counted from 0, which holds buttons 8
    // to 14.
    Show(22, 10);
    EXPECT_EQ(Shown(), (std::vector<unsigned>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(Head(10)->isChecked());
    EXPECT_EQ(ActiveDot(), 2);
    const struct
    {
        const char* button;
        unsigned first; // first shown head button afterwards
        // Each step goes on from the page the previous one left. The fourth page holds button 22
        // alone; forward from there comes round to page one, and back from page one returns to
        // page four.
        int dot;
    } steps[] = {{"buttonPageForward", 15, 3},
                 {"buttonPageForward", 22, 4},
                 {"buttonPageForward", 1, 1},
                 {"buttonPageBack", 22, 4},
                 {"buttonPageBack", 15, 3}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(std::string(step.button) + " to " + std::to_string(step.first));
        QTest::mouseClick(panel.findChild<QAbstractButton*>(step.button), Qt::LeftButton);
        // front() on an empty vector is undefined, so the test has to stop here if no button is
        // shown.
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().front(), step.first);
        EXPECT_EQ(ActiveDot(), step.dot);
    }
}

TEST_F(HeadChooser, GaugeHeadsUnderVacuumAreGreyedAndAnswer)
{
    struct sCase
    {
        double mTorr;
        bool greyed;
    };
    // The limit is 1000 mTorr and belongs to the allowed side: 999 greys the gauge heads, 1000
    // does not.
    for (const sCase& c : {sCase{999.0, true}, sCase{1000.0, false}, sCase{760000.0, false}})
    {
        SCOPED_TRACE(std::to_string(c.mTorr) + " mTorr");
        Show(2);
        cObjects::headMgr->SetResidualPressure(Pressure(c.mTorr, MTORR, ABSOLUTE));
        // Show() refreshed the panel under the pressure of the previous case, so a second refresh
        // is needed for the new pressure to reach the buttons.
        panel.update_text();
        EXPECT_EQ(Greyed(Head(2)), c.greyed);
        EXPECT_TRUE(Head(2)->isEnabled()); // greyed, still touchable
        if (c.greyed)
        {
            inputs.clear();
            QTest::mouseClick(Head(2), Qt::LeftButton);
            // The touch is answered with the reason and nothing else: the first head stays current
            // and the panel asks for no other input.
            EXPECT_EQ(prompts.Message(), "Gauge head selection not allowed when base is under vacuum.");
            EXPECT_EQ(cObjects::currentHead, Offered(1));
            EXPECT_TRUE(inputs.empty());
            // Cleared so that a later case cannot be satisfied by this message.
            prompts.Clear();
        }
    }
}

TEST_F(HeadChooser, ChoosingAHeadOutsideTheEditorSelectsItAndGoesToTheMenu)
{
    Show(3);
    // Fetched before the click, so the expected slot does not depend on anything the click
    // changes.
    const cHeadMgr::eHead third = Offered(3);
    QSignalSpy heads(&panel, &InputHead::update_head);
    QSignalSpy editMode(&panel, &InputHead::update_edit_mode);
    QTest::mouseClick(Head(3), Qt::LeftButton);
    EXPECT_EQ(cObjects::currentHead, third);
    EXPECT_EQ(heads.count(), 1);
    ASSERT_EQ(editMode.count(), 1);
    // false means an existing head was chosen; Create sends the same signal with true.
    EXPECT_FALSE(editMode.at(0).at(0).toBool());
    EXPECT_EQ(inputs, std::vector<int>{Ui::INPUT_MENU});
}

TEST_F(HeadChooser, AnInvalidEntryIsRefused)
{
    Show(3);
    // With three heads the valid entries are 1 to 3. 0 lies below them, 4 is the first without a
    // head, 28 is the last button and 29 is past the buttons. The handler is called directly
    // because none of these has a visible button to click.
    for (unsigned index : {0u, 4u, 28u, 29u})
    {
        SCOPED_TRACE(index);
        panel.onHeadButtonPressed(index);
        EXPECT_EQ(prompts.Message(), "Warning! Invalid head selected. Unable to load.");
        EXPECT_EQ(cObjects::currentHead, Offered(1));
        prompts.Clear();
    }
    EXPECT_TRUE(inputs.empty());
}

TEST_F(HeadChooser, CreateAndDeleteOnlyInTheEditor)
{
    // SetUp() chose APP_HEAD_DATA, so this first look is from outside the editor.
    Show(3);
    EXPECT_FALSE(Widget("buttonCreate")->isVisible());
    EXPECT_FALSE(Widget("buttonDelete")->isVisible());

    cObjects::currentApp = Ui::APP_HEAD;
    panel.update_text();
    EXPECT_TRUE(Widget("buttonCreate")->isVisible());
    EXPECT_FALSE(Greyed(Widget("buttonCreate")));
    EXPECT_FALSE(Greyed(Widget("buttonDelete")));
    QSignalSpy editMode(&panel, &InputHead::update_edit_mode);
    QTest::mouseClick(panel.findChild<QAbstractButton*>("buttonCreate"), Qt::LeftButton);
    // Create only announces the new-head mode with true and asks for the menu. The head manager's
    // own flag is set by the test further down, as this signal has no other receiver here.
    ASSERT_EQ(editMode.count(), 1);
    EXPECT_TRUE(editMode.at(0).at(0).toBool());
    EXPECT_EQ(inputs, std::vector<int>{Ui::INPUT_MENU});

    // In new-head mode: nothing checked, the first page, Create and Delete greyed and deaf.
    cObjects::headMgr->setNewHeadEditMode(true);
    panel.update_text();
    for (unsigned n = 1; n <= 3; ++n)
        EXPECT_FALSE(Head(n)->isChecked());
    EXPECT_TRUE(Greyed(Widget("buttonCreate")));
    EXPECT_TRUE(Greyed(Widget("buttonDelete")));
    // Both records still hold the first Create, so they are emptied for the zero counts below to
    // speak of the greyed buttons alone.
    editMode.clear();
    inputs.clear();
    QTest::mouseClick(panel.findChild<QAbstractButton*>("buttonCreate"), Qt::LeftButton);
    QTest::mouseClick(panel.findChild<QAbstractButton*>("buttonDelete"), Qt::LeftButton);
    EXPECT_EQ(editMode.count(), 0);
    EXPECT_TRUE(inputs.empty());
    // Delete did not even put its question.
    EXPECT_EQ(prompts.Message(), "");
}

TEST_F(HeadChooser, DeleteAsksAndRemovesTheCurrentHeadsFile)
{
    // The second of three heads is current, so deleting the first head or the one on the checked
    // button would be noticed.
    Show(3, 2);
    // The serial number is read while the head still has its slot; afterwards it is the only way
    // to ask for the deleted file.
    const std::string current = cObjects::headMgr->GetSerialNumberString(Offered(2));
    cObjects::currentApp = Ui::APP_HEAD;
    panel.update_text();
    QSignalSpy resets(&panel, &InputHead::reset_app);

    QTest::mouseClick(panel.findChild<QAbstractButton*>("buttonDelete"), Qt::LeftButton);
    EXPECT_EQ(prompts.Message(), "Delete this head data file?");
    ASSERT_TRUE(prompts.Click("Cancel"));
    // Cancel leaves the file alone and asks for the chooser again.
    EXPECT_EQ(inputs, std::vector<int>{Ui::INPUT_HEAD});
    EXPECT_FALSE(cHeadFiles::Text(current).empty());

    // The current head's file, whichever button is pressed.
    Head(3)->setChecked(true);
    QTest::mouseClick(panel.findChild<QAbstractButton*>("buttonDelete"), Qt::LeftButton);
    ASSERT_TRUE(prompts.Click("OK"));
    EXPECT_EQ(prompts.Message(), "Head file deleted");
    EXPECT_EQ(resets.count(), 1);
    // The file and the slot are checked separately: the text must be gone from storage, and the
    // head manager must have dropped the head, leaving two of three.
    EXPECT_TRUE(cHeadFiles::Text(current).empty());
    EXPECT_EQ(cHeadFiles::Slot(current), cHeadMgr::NO_HEAD);
    EXPECT_EQ(cObjects::headMgr->getValidHeads().size(), 2u);
}

namespace
{
// A head gone between the list's build and the touch on its button: the base-mismatch question.
// Cancel opens the chooser again; OK leaves it to the head manager, which keeps the head it has.
TEST_F(HeadChooser, AHeadGoneSinceTheListWasBuiltAsksBeforeAnything)
{
    struct
    {
        const char* answer;
        std::vector<int> inputs;
        // Expected count for update_head and update_edit_mode alike: OK sends each once even
        // though the current head does not change.
        int headSignals;
    } const cases[] = {{"Cancel", {Ui::INPUT_HEAD}, 0}, {"OK", {Ui::INPUT_MENU}, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Show(3);
        // The files change without a refresh of the panel, so its third button still stands for a
        // head that no longer exists.
        ASSERT_TRUE(cHeadFiles::Replace(cHeadFiles::Gauge(2)));
        const unsigned current = cObjects::currentHead;
        QSignalSpy heads(&panel, &InputHead::update_head);
        QSignalSpy editMode(&panel, &InputHead::update_edit_mode);
        inputs.clear();
        prompts.Clear();
        QTest::mouseClick(Head(3), Qt::LeftButton);
        EXPECT_EQ(prompts.Message(), "Warning! Absolute head not compatible with gauge base.\n\nContinue?");
        // Nothing may leave the panel until the question is answered.
        EXPECT_TRUE(inputs.empty());
        ASSERT_TRUE(prompts.Click(c.answer));
        EXPECT_EQ(inputs, c.inputs);
        EXPECT_EQ(cObjects::currentHead, current);
        EXPECT_EQ(heads.count(), c.headSignals);
        EXPECT_EQ(editMode.count(), c.headSignals);
        // After Cancel the spy is empty and has no first signal to look at.
        if (!editMode.isEmpty())
        {
            EXPECT_FALSE(editMode.at(0).at(0).toBool());
        }
    }
}

// A smart head whose memory holds no head data: offered only in the head editor, where choosing
// it starts a new head from it with the chooser left open; pulled after the list was built, its
// button asks the mismatch question instead of selecting an empty slot.
class SmartHeadChooser : public HeadChooser
{
protected:
    void TearDown() override
    {
        // The heads are restored before the base class puts back the mode, pressure and
        // application.
        cDialogInstrument::RestoreHeads();
        HeadChooser::TearDown();
    }
    // Runs the board and the head manager until the smart head's state is taken and the board is
    // done reading it; at most 30 s.
    static bool Settle(bool connected)
    {
        cHeadMgr& heads = *cObjects::headMgr;
        // A smart head without head data is valid only while EnableCorruptSmartHead is on. The
        // flag is switched on for one query and off again, so the panel later meets it as it
        // normally is. The head must then be invalid with the flag off, so a smart head that does
        // hold data would never count as settled here.
        const auto taken = [&heads, connected] {
            heads.EnableCorruptSmartHead(true);
            const bool offered = heads.isValidHead(cHeadMgr::SMART_HEAD);
            heads.EnableCorruptSmartHead(false);
            return offered == connected && !heads.isValidHead(cHeadMgr::SMART_HEAD) &&
                   cObjects::sensorBoard->getSmartHeadConnected() == connected &&
                   !cObjects::sensorBoard->isSmartHeadBusy();
        };
        // 2000 rounds of 15 ms make the 30 s. qWait() keeps the event loop running between the
        // updates, which a plain sleep would not.
        for (int i = 0; i < 2000 && !taken(); ++i)
        {
            cObjects::sensorBoard->Update();
            heads.Update();
            QTest::qWait(15);
        }
        // The loop ends after its last round without another look, so the state is checked once
        // more for a change that came with the final update.
        return taken();
    }
};

TEST_F(SmartHeadChooser, AnEmptySmartHeadStartsANewHeadInTheEditorOnly)
{
    Show(3);
    // The memory is emptied before the head is plugged in, so the board has no head data to read
    // from it.
    ASSERT_EQ(cDialogInstrument::Control("smarthead empty"), "ok");
    ASSERT_EQ(cDialogInstrument::Control("smarthead plug"), "ok");
    ASSERT_TRUE(Settle(true));

    // Outside the editor the three file heads only.
    panel.update_text();
    EXPECT_EQ(Shown(), (std::vector<unsigned>{1, 2, 3}));

    cObjects::currentApp = Ui::APP_HEAD;
    panel.update_text();
    EXPECT_EQ(Shown(), (std::vector<unsigned>{1, 2, 3, 4}));
    QSignalSpy editMode(&panel, &InputHead::update_edit_mode);
    inputs.clear();
    // The smart head comes first in the offered order, so button 1 is now the smart head and the
    // three file heads have moved to buttons 2 to 4.
    QTest::mouseClick(Head(1), Qt::LeftButton);
    EXPECT_EQ(cObjects::currentHead, static_cast<unsigned>(cHeadMgr::SMART_HEAD));
    ASSERT_EQ(editMode.count(), 1);
    EXPECT_TRUE(editMode.at(0).at(0).toBool());
    EXPECT_TRUE(inputs.empty()) << "the chooser stays open in the editor";
    EXPECT_EQ(prompts.Message(), "");
}

TEST_F(SmartHeadChooser, ASmartHeadPulledAfterTheListWasBuiltAsks)
{
    Show(2);
    ASSERT_EQ(cDialogInstrument::Control("smarthead empty"), "ok");
    ASSERT_EQ(cDialogInstrument::Control("smarthead plug"), "ok");
    ASSERT_TRUE(Settle(true));
    cObjects::currentApp = Ui::APP_HEAD;
    panel.update_text();
    // Two file heads and the smart head; this list is what the panel goes on showing after the
    // pull.
    ASSERT_EQ(Shown(), (std::vector<unsigned>{1, 2, 3}));
    const unsigned current = cObjects::currentHead;

    ASSERT_EQ(cDialogInstrument::Control("smarthead pull"), "ok");
    // Waits until the managers know that the head is gone. The panel is deliberately not
    // refreshed, so button 1 still stands for it.
    ASSERT_TRUE(Settle(false));
    QSignalSpy editMode(&panel, &InputHead::update_edit_mode);
    inputs.clear();
    QTest::mouseClick(Head(1), Qt::LeftButton);
    EXPECT_EQ(prompts.Message(), "Warning! Absolute head not compatible with gauge base.\n\nContinue?");
    ASSERT_TRUE(prompts.Click("OK"));
    // OK does not move to the empty smart head slot; the file head chosen by Show() stays current.
    EXPECT_EQ(cObjects::currentHead, current);
    ASSERT_EQ(editMode.count(), 1);
    EXPECT_FALSE(editMode.at(0).at(0).toBool()) << "no new head from a pulled smart head";
}
} // namespace
