// The mass calibration screen over the real managers, the real Sartorius driver and the simulated
// balance on its pseudo-terminal, the waits walked on a test clock: the whole sequence from Start
// to "Mass calibration complete" with its texts, countdowns and the stored table; the acceptance
// window of a point; the order of the points and GoBack; a failed segment check; the access
// rights and the load cell brought back online when the screen is left mid-way.
#include "tests/application/support/mass-cal-fixture.h"

#include "tests/application/support/pixel-rules.h"
#include "tests/support/fault-vfs.h"
#include "tests/application/support/style-sheet.h"

#include "instrument/utility/power-on.h"

#include <QSignalSpy>

namespace
{
// Each point is read 1 g high, so the stored table has a real error to correct. A table left at
// its defaults would fail the check after the read back.
TEST_F(MassCalScreen, UpscaleFromStartToCompleteStoresTheTableTheLoadCellReadsBack)
{
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonStart"});
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    EXPECT_EQ(shown, "");
    Tick();
    EXPECT_EQ(shown, "Remove head and install pedestal.  Then press Initialize.");
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonInitialize"});

    Click("buttonInitialize");
    Tick();
    Tick();
    // The power-off wait: heading, step 2 of 24 and the dots, changing every tick.
    EXPECT_EQ(cell->getState(), cLoadCell::LOADCELL_OFFLINE);
    EXPECT_EQ(shown, "Initializing load cell:\nPowered off load cell\nStep 2 of 24..");
    Tick();
    // The step number holds at 2 while the dots go from two to three, so one step of the 24 lasts
    // longer than a tick.
    EXPECT_EQ(shown, "Initializing load cell:\nPowered off load cell\nStep 2 of 24...");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_LOAD_CYCLE, 6000));
    EXPECT_EQ(shown, "Initialization complete.");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EXERCISE_LOADING, 2000));
    EXPECT_EQ(shown, "Loading Internal Weight On Platform");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EXERCISE_DWELL, 4000));
    ASSERT_TRUE(RunUntil([&] { return !secondary.empty(); }, 100));
    EXPECT_EQ(shown, "Internal Weight On Platform");
    // rfind with position 0 looks only at the start of the text, so 0 means the prefix matches.
    // The seconds after it are left open, since they depend on the tick at which the dwell was
    // first seen.
    EXPECT_EQ(secondary.back().rfind("Time Remaining : ", 0), 0u) << secondary.back();
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EXERCISE_REMOVING, 6000, 100000));
    EXPECT_EQ(shown, "Removing Internal Weight from Platform");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_WAIT, 4000));
    EXPECT_EQ(shown, "Loadcell exercise complete.\n\nWaiting to Span.");

    // 61 s before the span: "Time Remaining : 0" is shown a whole second.
    secondary.clear();
    // The dwell's countdown texts have just been cleared, so the texts counted after the wait
    // belong to the wait alone.
    const int64_t waitStart = clock.Peek();
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_SPAN, 4000, 50000));
    // The clock counts microseconds, so dividing by 1e6 gives seconds.
    const double waited = (clock.Peek() - waitStart) / 1e6;
    EXPECT_GT(waited, 61.0);
    EXPECT_LT(waited, 61.2);
    // Each whole second once, from 59 (the first tick is already past 60) to 0.
    ASSERT_EQ(secondary.size(), 60u);
    EXPECT_EQ(secondary.front(), "Time Remaining : 59");
    EXPECT_EQ(secondary.back(), "Time Remaining : 0");

    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_WAIT, 6000));
    EXPECT_EQ(shown, "Span complete.\n\nWaiting to Zero.");
    // Taken once the waiting text is up, so the time of the span itself is not part of the
    // measured wait.
    const int64_t zeroWait = clock.Peek();
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_ZERO, 4000, 50000));
    EXPECT_GT((clock.Peek() - zeroWait) / 1e6, 31.0);
    EXPECT_LT((clock.Peek() - zeroWait) / 1e6, 31.2);
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EDIT_REFERENCES, 4000));
    EXPECT_EQ(shown, "Zero complete.\n\nUpdate reference values as necessary.  Press next when done");
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonNext"});
    EXPECT_EQ(screen->findChild<QLabel*>("labelUpscale")->text().toStdString(), "Reading");
    EXPECT_FALSE(screen->findChild<QLabel*>("labelDownscale")->isVisible());

    Click("buttonNext");
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonGoBack"});
    // The readings run from 0.001 to 10.001 kg, each 1 g off its reference and so well inside the
    // 0.05 kg window. After point 10 there is no further mass to add, so the prompt is checked for
    // points 0 to 9 only.
    for (int i = 0; i <= 10; ++i)
    {
        TakePoint("buttonUpscale", i, i * 1.0 + 0.001);
        if (i < 10)
        {
            EXPECT_EQ(shown, "Add a 1kg mass to the stack.  Press button when stable") << i;
        }
    }
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_DATA_COMPLETE);
    EXPECT_EQ(shown, "Data entry complete.\nPress Save");
    // Taking the points marks the head as unsaved. The successful save below must clear this mark
    // again.
    EXPECT_TRUE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    Tick();
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonSave"});
    // The live check: the row nearest the mass on the platform shows it.
    EXPECT_EQ(Point("buttonDownscale", 10)->getRightText().toStdString(), "10.00100");
    EXPECT_EQ(Point("buttonDownscale", 9)->getRightText().toStdString(), "");

    Click("buttonSave");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_SAVED_READY_TO_INITIALIZE);
    Tick();
    EXPECT_EQ(shown, "Linearity save successful.\n\nRemove weights and pedestal, then press Initialize");
    EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    // Read back from the store as after a restart: the readings 1 g above each reference.
    cell->getLinearity().setDefaultAll();
    // The table in memory was set to its defaults first, so only the store can supply the
    // correction. With slope 1 and intercept -0.001 kg, a reading of 5.001 becomes 5.000; the
    // default table would leave 5.001 and miss the 1e-6 tolerance.
    ASSERT_TRUE(cell->loadLinearity());
    EXPECT_NEAR(cell->getLinearity().adjust(5.001), 5.0, 1e-6);

    // The 10.001 kg of the last point comes off before the load cell starts again, as the text has
    // just told the operator.
    Mass(0.0);
    Click("buttonInitialize");
    // This second initialisation, after the save, ends the sequence, where the first one led on to
    // the load cycle.
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_DONE, 6000));
    Tick();
    EXPECT_EQ(shown, "Mass calibration complete");
    EXPECT_EQ(Wizard(), std::vector<std::string>{"buttonStart"});
}

TEST_F(MassCalScreen, AReadingIsTakenOnlyStrictlyInsideItsPointsWindow)
{
    // The button colours checked below are drawn from the style sheet, so the screen needs it
    // before any face is grabbed.
    screen->setStyleSheet(ReadStyleSheet());
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    Click("buttonNext");
    for (int i = 0; i < 3; ++i)
        TakePoint("buttonUpscale", i, i * 1.0);
    // Customer calibration of a 10 kg cell: 0.05 kg either side of 3 kg, both ends outside.
    struct sCase
    {
        double kg;
        eState state;
        const char* tags;
        QColor top; // of the button's face, as drawn
    };
    // The faces are compared with these colours at twice the usual tolerance, because the sampled
    // pixel lies a little way down the gradient.
    const QColor stable(96, 96, 160), greyed(160, 160, 160);
    // The cases cross each end of the window: 3.049 is taken and 3.05 is not, 2.95 is not and
    // 2.951 is. 4.0 kg, a whole mass too many, comes last and leaves the point outside for the
    // touch after the loop.
    const sCase cases[] = {
        {3.0, AppMassCal::MASS_CAL_POINT_STABLE, "ButtonAppStable", stable},
        {3.049, AppMassCal::MASS_CAL_POINT_STABLE, "ButtonAppStable", stable},
        {3.05, AppMassCal::MASS_CAL_POINT_OUTSIDE, "ButtonAppGreyed", greyed},
        {2.95, AppMassCal::MASS_CAL_POINT_OUTSIDE, "ButtonAppGreyed", greyed},
        {2.951, AppMassCal::MASS_CAL_POINT_STABLE, "ButtonAppStable", stable},
        {4.0, AppMassCal::MASS_CAL_POINT_OUTSIDE, "ButtonAppGreyed", greyed},
    };
    for (const sCase& c : cases)
    {
        Mass(c.kg);
        // The state alone may still hold from the case before, as between 3.0 and 3.049 kg, so the
        // wait also asks for a stable cell.
        ASSERT_TRUE(RunUntil([&] { return screen->getState() == c.state && cell->isStable(); }, 2000)) << c.kg;
        // The wait ends as soon as state and stability agree; one more tick lets the button take
        // up the look that goes with them.
        Tick();
        EXPECT_EQ(Tags(Point("buttonUpscale", 3)), c.tags) << c.kg;
        // Outside the window the button is disabled as well as greyed.
        EXPECT_EQ(Point("buttonUpscale", 3)->isEnabled(), c.state != AppMassCal::MASS_CAL_POINT_OUTSIDE) << c.kg;
        const QImage face = Point("buttonUpscale", 3)->grab().toImage();
        // 2 px down the gradient from its top stop.
        EXPECT_TRUE(ColourAt(face, QPoint(face.width() / 2, BORDER_INSET), c.top, 2 * COLOUR_TOLERANCE)) << c.kg;
        // The mass in whole grams names the picture, so 3.0 kg gives mass-cal-point-3000. The cast
        // cuts off a fraction rather than rounding it.
        SaveScreenshot(screen->grab().toImage(), "mass-cal-point-" + std::to_string(static_cast<int>(c.kg * 1000)));
    }
    // Outside, a touch takes nothing.
    QTest::mouseClick(Point("buttonUpscale", 3), Qt::LeftButton);
    // The prompt for the next mass is still up, so the touch neither took the reading nor moved on
    // to point 4.
    EXPECT_EQ(shown.find("Add a 1kg"), 0u);
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_POINT_OUTSIDE);
    EXPECT_TRUE(cObjects::instrumentMgr->getCurrentHeadSaveRequired()) << "state 16 keeps the unsaved points";
}

// The half window grows from 0.5 % to 1 % of the 10 kg range. A reading of 3.099 kg is taken here,
// though in customer calibration the window already ends at 3.05 kg.
TEST_F(MassCalScreen, InFactoryCalibrationAPointsWindowIsTwiceAsWide)
{
    cObjects::instrumentMgr->enableFactoryCal(true);
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    Click("buttonNext");
    for (int i = 0; i < 3; ++i)
        TakePoint("buttonUpscale", i, i * 1.0);
    // 0.1 kg either side of 3 kg, both ends outside.
    const std::pair<double, eState> cases[] = {
        {3.099, AppMassCal::MASS_CAL_POINT_STABLE},
        {3.1, AppMassCal::MASS_CAL_POINT_OUTSIDE},
        {2.9, AppMassCal::MASS_CAL_POINT_OUTSIDE},
        {2.901, AppMassCal::MASS_CAL_POINT_STABLE},
    };
    // The order matters: the state turns from stable to outside at the upper end and back to
    // stable at the lower end, so both limits are seen to act.
    for (const auto& c : cases)
    {
        Mass(c.first);
        EXPECT_TRUE(RunUntil([&] { return screen->getState() == c.second && cell->isStable(); }, 2000)) << c.first;
    }
}

TEST_F(MassCalScreen, BothDirectionsRunUpToTenThenDownAndGoBackStepsOverTheTurn)
{
    // The answer "No" chooses both directions and so brings up the downscale column, which stays
    // hidden after "Yes".
    ASSERT_NO_FATAL_FAILURE(ToReferences("No"));
    EXPECT_EQ(screen->findChild<QLabel*>("labelUpscale")->text().toStdString(), "Upscale");
    EXPECT_TRUE(screen->findChild<QLabel*>("labelDownscale")->isVisible());
    Click("buttonNext");
    // GoBack at upscale 0: back to the references, editable.
    Click("buttonGoBack");
    // There is no earlier point to step back to from upscale 0, so GoBack leaves the point entry
    // altogether and the references open again.
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_EDIT_REFERENCES);
    EXPECT_TRUE(Point("buttonReference", 0)->isEnabled());
    Click("buttonNext");
    for (int i = 0; i <= 10; ++i)
        TakePoint("buttonUpscale", i, i * 1.0);
    // The upscale reading at 10 is the turning point: the prompt changes from adding to removing,
    // and the downscale points begin at 9.
    EXPECT_EQ(shown, "Remove a 1kg mass from the stack.  Press button when stable");
    TakePoint("buttonDownscale", 9, 9.0);
    // GoBack at downscale 8 (after 9 was taken) and again at 9: back to upscale 10, not taken.
    Click("buttonGoBack");
    Click("buttonGoBack");
    // Stepping back over a point gives up its reading. Upscale 10 has to be taken again, and so
    // does downscale 9, which is why the loop below starts at 9.
    TakePoint("buttonUpscale", 10, 10.0);
    for (int i = 9; i >= 0; --i)
        TakePoint("buttonDownscale", i, i * 1.0);
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_DATA_COMPLETE);
    Click("buttonSave");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_SAVED_READY_TO_INITIALIZE);
    Tick();
    // The run down ends with an empty platform, so only the pedestal is named. The upscale run
    // ends with the full stack on and asks for the weights to be removed too.
    EXPECT_EQ(shown, "Linearity save successful.\n\nRemove pedestal, then press Initialize");
}

TEST_F(MassCalScreen, TheReferenceKeypadShowsThePointsLimitsAndRefusesAMassOutsideThem)
{
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    struct sCase
    {
        int point;
        const char* limit;
        const char* entry;
        bool taken;
    };
    // The limits lie 0.5 kg either side of the point, so 0.6 is refused at point 0 and 10.6 at
    // point 10. An empty entry is refused like one out of range. The cases share one screen, so a
    // value taken in one stays for those after it.
    const sCase cases[] = {
        {0, "-0.50000 ≤x≤ 0.50000", "0.6", false},    {0, "-0.50000 ≤x≤ 0.50000", "0.2", true},
        {10, " 9.50000 ≤x≤ 10.50000", "10.6", false}, {10, " 9.50000 ≤x≤ 10.50000", "", false},
        {10, " 9.50000 ≤x≤ 10.50000", "10.25", true},
    };
    for (const sCase& c : cases)
    {
        const std::string before = Point("buttonReference", c.point)->getRightText().toStdString();
        // A new spy for each case, so the count covers this one entry.
        QSignalSpy refused(screen.get(), &AppMassCal::parameter_error);
        QTest::mouseClick(Point("buttonReference", c.point), Qt::LeftButton);
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD) << c.point;
        // The keypad is brought up to date by hand before its limit label is read, so that the
        // label belongs to the point just touched.
        keypad.update_text();
        EXPECT_EQ(keypad.findChild<QLabel*>("labelKeyboardLimit")->text().toStdString(), c.limit);
        std::string entry = c.entry;
        screen->keyboard_execute(entry);
        EXPECT_EQ(refused.count(), c.taken ? 0 : 1) << c.entry;
        const std::string after = Point("buttonReference", c.point)->getRightText().toStdString();
        if (c.taken)
        {
            // An accepted entry closes the keypad and gives the input back to the screen.
            EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION) << c.entry;
        }
        else
        {
            EXPECT_EQ(after, before) << c.entry;
        }
    }
    // The refused entries have left no trace. Values are padded to eight characters, hence the
    // blank before 0.20000 and none before 10.25000.
    EXPECT_EQ(Point("buttonReference", 0)->getRightText().toStdString(), " 0.20000");
    EXPECT_EQ(Point("buttonReference", 10)->getRightText().toStdString(), "10.25000");
}

TEST_F(MassCalScreen, ASegmentCheckFailureIsToldAndLeavesTheLoadCellAndThePoints)
{
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    // Point 4 read 49 g high, its neighbours true: the corrections of the segments meeting there
    // differ by far more than the table allows.
    Click("buttonNext");
    // 0.049 kg is still inside the 0.05 kg window, so the point is taken and the fault shows only
    // at Save. Between readings 3 and 4.049 the slope is 1/1.049, about 0.953; from 4.049 to 5 it
    // is 1/0.951, about 1.052.
    for (int i = 0; i <= 10; ++i)
        TakePoint("buttonUpscale", i, i * 1.0 + (i == 4 ? 0.049 : 0.0));
    const cLinearity before = cell->getLinearity();
    Click("buttonSave");
    Tick();
    EXPECT_EQ(shown, "Cal Error: Segment discontinuity");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_IDLE);
    // The check fails before anything reaches the load cell, which keeps the table it had.
    EXPECT_TRUE(cell->getLinearity() == before);
    EXPECT_EQ(Point("buttonUpscale", 4)->getRightText().toStdString(), " 4.04900") << "the points stay";
    EXPECT_TRUE(cObjects::instrumentMgr->getCurrentHeadSaveRequired()) << "unsaved points are still warned of";
}

TEST_F(MassCalScreen, AReferenceEnteredPastItsNeighboursIsRefusedAtSaveOncePerPointItPasses)
{
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    // Only entered references bound a point's entry: 6.5 kg is taken at point 3 while points 4 to 6
    // keep the 4, 5 and 6 kg offered. At Save, in point order, those three lie below point 3.
    QTest::mouseClick(Point("buttonReference", 3), Qt::LeftButton);
    std::string entry = "6.5";
    screen->keyboard_execute(entry);
    ASSERT_EQ(Point("buttonReference", 3)->getRightText().toStdString(), " 6.50000");
    Click("buttonNext");
    // Point 3 is loaded with 6.5 kg because the acceptance window follows the entered reference,
    // not the one first offered.
    for (int i = 0; i <= 10; ++i)
        TakePoint("buttonUpscale", i, i == 3 ? 6.5 : i * 1.0);
    ASSERT_EQ(screen->getState(), AppMassCal::MASS_CAL_DATA_COMPLETE);
    const cLinearity customer = cell->getLinearity();
    // Emptied here so that the codes counted below come from the save alone.
    cError::Clear();
    Click("buttonSave");
    Tick();
    EXPECT_EQ(shown, "Linearity failed.");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_IDLE);
    EXPECT_TRUE(cell->getLinearity() == customer);
    std::vector<int> limits;
    cError queue;
    // Pop gives 0 once the queue is empty. Codes other than the three limits are passed over, so
    // an unrelated error does not upset the count.
    for (eErrorCode code = queue.Pop(); code != 0; code = queue.Pop())
        if (code == ERR_CAL_TRUE_VALUE_LIMIT || code == ERR_CAL_UPSCALE_LIMIT || code == ERR_CAL_DOWNSCALE_LIMIT)
            limits.push_back(code);
    // One code each for points 4, 5 and 6, which lie below 6.5 kg. Point 7 at 7 kg lies above it
    // and adds none, and no reading limit is reported.
    EXPECT_EQ(limits, std::vector<int>(3, ERR_CAL_TRUE_VALUE_LIMIT));
}

TEST_F(MassCalScreen, ASaveTheStoreRefusesIsToldAndKeepsThePointsForAnotherTry)
{
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    Click("buttonNext");
    for (int i = 0; i <= 10; ++i)
        TakePoint("buttonUpscale", i, i * 1.0 + 0.001);
    const cLinearity before = cell->getLinearity();
    // Closed first, so that the save has to open the store again while the read-only medium is in
    // force.
    cPowerOn::CloseDatabase();
    {
        cFaultVfs vfs;
        vfs.SetReadOnlyMedium(true);
        Click("buttonSave");
        EXPECT_EQ(shown, "Linearity save failed.");
        // Unlike a failed segment check, which goes back to idle, a refused write stays at the
        // completed data, so Save can be pressed again.
        EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_DATA_COMPLETE);
        EXPECT_TRUE(cell->getLinearity() == before) << "a table the store did not take is not put to use";
        EXPECT_EQ(Point("buttonUpscale", 10)->getRightText().toStdString(), "10.00100");
        // The store is closed again before vfs goes out of scope, so that no connection opened
        // through it outlives it.
        cPowerOn::CloseDatabase();
    }
    Tick();
    Click("buttonSave");
    // The same points are saved at the second press; none had to be taken again.
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_SAVED_READY_TO_INITIALIZE);
}

TEST_F(MassCalScreen, SaveInFactoryModeAsksTheRightAgainAndWritesNothingWhenItWasWithdrawn)
{
    cObjects::instrumentMgr->enableFactoryCal(true);
    // The mode was switched on after the screen was built, so the screen is reset and redrawn
    // before its factory label is checked.
    screen->reset();
    screen->update_text();
    EXPECT_TRUE(screen->findChild<QLabel*>("labelFactoryCal")->isVisible());
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    Click("buttonNext");
    for (int i = 0; i <= 10; ++i)
        TakePoint("buttonUpscale", i, i * 1.0 + 0.002);
    const cLinearity customer = cell->getLinearity();
    const cLinearity factory = cell->getFactoryLinearity();
    // The right goes only after the last point is in, so it is the save itself that has to notice.
    cObjects::instrumentMgr->enableFactoryCal(false);
    Click("buttonSave");
    EXPECT_EQ(shown, "Factory calibration not enabled");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_DATA_COMPLETE);
    EXPECT_TRUE(cell->getLinearity() == customer);
    EXPECT_TRUE(cell->getFactoryLinearity() == factory);

    cObjects::instrumentMgr->enableFactoryCal(true);
    Click("buttonSave");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_SAVED_READY_TO_INITIALIZE);
    // Both tables are wiped in memory, so the two checks below can pass only on what was stored. A
    // factory save writes the customer table as well: 5.002 becomes 5.0 in each.
    cell->getFactoryLinearity().setDefaultAll();
    cell->getLinearity().setDefaultAll();
    ASSERT_TRUE(cell->loadLinearity());
    EXPECT_NEAR(cell->getFactoryLinearity().adjust(5.002), 5.0, 1e-6);
    EXPECT_NEAR(cell->getLinearity().adjust(5.002), 5.0, 1e-6);
}

TEST_F(MassCalScreen, WithoutTheCalibrationUnlockStartAsksNothing)
{
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_SERVICE);
    Tick();
    Click("buttonStart");
    // An empty message means that no prompt was opened, so there is nothing to confirm and the
    // state cannot move on.
    EXPECT_EQ(NagMessage(nag), "");
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_IDLE);
}

TEST_F(MassCalScreen, LeavingDuringThePowerOffBringsTheLoadCellBackOnline)
{
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    Tick();
    Click("buttonInitialize");
    Tick();
    // Without this the last check would prove nothing, since a cell that never went offline would
    // pass it too.
    ASSERT_EQ(cell->getState(), cLoadCell::LOADCELL_OFFLINE);
    cObjects::currentApp = Ui::APP_HOME;
    Tick();
    // One tick after leaving, the cell need only be on its way back; the test does not wait for it
    // to deliver readings.
    EXPECT_NE(cell->getState(), cLoadCell::LOADCELL_OFFLINE);
}

TEST_F(MassCalScreen, TheInitialisationTimesOutAfterNinetySecondsWithItsText)
{
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    Tick();
    Click("buttonInitialize");
    // Powered on, the load cell then never finishes its initialisation.
    ASSERT_TRUE(RunUntil([&] { return cell->getState() == cLoadCell::LOADCELL_INITIALIZE; }, 2000));
    // The driver is no longer stepped while the clock and the screen go on, so the cell stays in
    // its initialisation state.
    driveLoadCell = false;
    const int64_t start = clock.Peek();
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_IDLE, 1200, 100000));
    EXPECT_GT((clock.Peek() - start) / 1e6, 90.0);
    EXPECT_LT((clock.Peek() - start) / 1e6, 90.3);
    EXPECT_EQ(shown, "Error: timed out during initialization");
    driveLoadCell = true;
}

TEST_F(MassCalScreen, AnExerciseThatFailsDuringItsDwellGivesError73FortyFiveSecondsLater)
{
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    Tick();
    Click("buttonInitialize");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EXERCISE_DWELL, 8000));
    // Cleared so that the time-out code found at the end was raised by this exercise.
    cError::Clear();
    // The balance falls silent with the weight on: the driver gives the exercise up.
    ASSERT_EQ(cDialogInstrument::Control("silent balance on"), "ok");
    // The last time the screen saw the dwell: a step of the silent driver takes its time.
    int64_t dwellEnd = clock.Peek();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The wait ends at the first look that no longer finds the dwell, so dwellEnd keeps
            // the time of the last look that did.
            if (cell->getExerciseState() != cLoadCell::EXERCISE_DWELL)
                return true;
            dwellEnd = clock.Peek();
            return false;
        },
        4000, 100000));
    std::vector<eState> passed;
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EXERCISE_FAILED, passed, 2000, 100000)) << testing::PrintToString(passed);
    const double waited = (clock.Peek() - dwellEnd) / 1e6;
    EXPECT_GT(waited, 45.0);
    EXPECT_LT(waited, 45.5);
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_EXERCISE_FIRST_TIMEOUT));
    // The screen stays in its dwell state for the whole 45 s and never shows the removing state,
    // although the driver has long given up.
    EXPECT_EQ(passed, (std::vector<eState>{AppMassCal::MASS_CAL_EXERCISE_DWELL, AppMassCal::MASS_CAL_EXERCISE_FAILED}));
    EXPECT_EQ(shown.find("Loadcell exercise complete"), std::string::npos) << shown;
}

TEST_F(MassCalScreen, AnExerciseWhoseLastCheckFailsIsToldAndTheSequenceStartsOver)
{
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    Tick();
    Click("buttonInitialize");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EXERCISE_DWELL, 8000));
    // The balance reports a platform error when asked for its status after the weight came off.
    ASSERT_EQ(cDialogInstrument::Control("outcome failure 5"), "ok");
    std::vector<eState> passed;
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_IDLE, passed, 4000, 100000)) << testing::PrintToString(passed);
    // The removing state is passed here, so this failure is found after the weight came off, not
    // during the dwell.
    EXPECT_EQ(passed, (std::vector<eState>{AppMassCal::MASS_CAL_EXERCISE_DWELL, AppMassCal::MASS_CAL_EXERCISE_REMOVING,
                                           AppMassCal::MASS_CAL_IDLE}));
    EXPECT_EQ(shown, "Exercise failed. Loadcell error.");
    // Nothing goes on to the span.
    for (int i = 0; i < 500; ++i)
        Tick(100000);
    EXPECT_EQ(screen->getState(), AppMassCal::MASS_CAL_IDLE);
    // The failure text must also survive the ticks above, so that the operator can still read it
    // later.
    EXPECT_EQ(shown, "Exercise failed. Loadcell error.");
}

TEST_F(MassCalScreen, AnExerciseStartedMinutesAfterTheScreenWasBuiltRaisesNoTimeout)
{
    // Five minutes pass before Start, so a time-out counted from the building of the screen would
    // already be far beyond its 45 s when the exercise begins.
    clock.Advance(5LL * 60 * 1000000);
    cError::Clear();
    ASSERT_NO_FATAL_FAILURE(ToReferences("Yes"));
    EXPECT_FALSE(cError::HasErrorCode(ERR_LC_EXERCISE_FIRST_TIMEOUT));
}
} // namespace
