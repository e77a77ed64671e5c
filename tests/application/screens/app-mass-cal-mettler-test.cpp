// The mass calibration screen with the Mettler weighing module: no exercise (it has no internal
// weight to move), the span 1 s after the initialisation, then the span with its weight request.
#include "tests/application/support/mass-cal-fixture.h"

namespace
{
const bool configured = cDialogInstrument::Configure([] {
    sDialogInstrumentOptions options;
    options.mettler = true;
    return options;
}());

TEST_F(MassCalScreen, AMettlerModuleGoesFromItsInitialisationToTheSpanWithoutExercise)
{
    ASSERT_TRUE(configured);
    ASSERT_EQ(cell->getLoadCellType(), LOADCELL_METTLER);
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    Tick();
    Click("buttonInitialize");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_LOAD_CYCLE, 6000));
    EXPECT_EQ(shown, "Initialization complete.");
    const int64_t initialised = clock.Peek();
    std::vector<eState> passed;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (passed.empty() || passed.back() != screen->getState())
                passed.push_back(screen->getState());
            return screen->getState() >= AppMassCal::MASS_CAL_SPAN;
        },
        2000));
    const double waited = (clock.Peek() - initialised) / 1e6;
    EXPECT_GT(waited, 1.0);
    EXPECT_LT(waited, 1.1);
    EXPECT_EQ(passed, (std::vector<eState>{AppMassCal::MASS_CAL_LOAD_CYCLE, AppMassCal::MASS_CAL_SPAN}));
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_SPAN_RUNNING, 200));
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION);
}
} // namespace
