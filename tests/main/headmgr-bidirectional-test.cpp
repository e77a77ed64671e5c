// The bidirectional process on the test clock, stepped by the update cycle: the short road when
// nothing needs calibrating, the waiting steps, a time-out, an abort by another pressure type,
// the start and abort refusals, and the range setters.
#include "tests/main/headmgr-fixture.h"

namespace
{
using H = cHeadMgr;

class BiDirectional : public ManagerFixture
{
protected:
    // An absolute-native head on an absolute base with a barometer, in the bidirectional type.
    H& StartRun()
    {
        files.records = {MakeHead("C3", Ui::MODEL_KLT2600A)};
        board.absoluteBase = true;
        board.hardwareVersion = 1;
        sensors.baroPresent = true;
        H& mgr = StartHeads();
        mgr.SetResidualPressure(Pressure(10.0, PA, ABSOLUTE));
        EXPECT_TRUE(mgr.SetCurrentPressureType(BI_DIRECTIONAL));
        EXPECT_EQ(mgr.getBiDiState(), H::BIDI_START);
        return mgr;
    }
    // The states the update cycle passes through while the clock moves on by the step.
    std::vector<unsigned> Run(H& mgr, int64_t stepUs, int cycles)
    {
        std::vector<unsigned> states;
        for (int i = 0; i < cycles; ++i)
        {
            clock.Advance(stepUs);
            mgr.Update();
            if (states.empty() || states.back() != mgr.getBiDiState())
                states.push_back(mgr.getBiDiState());
        }
        return states;
    }
};

using States = std::vector<unsigned>;

TEST_F(BiDirectional, NothingToCalibrateGoesStraightToVenting)
{
    H& mgr = StartRun();
    // The pressure side vented: the piston carries about one atmosphere.
    cell.SetMassKg(Pressure::get_ambient().get_double(BAR, ABSOLUTE) / mgr.GetKn(BI_DIRECTIONAL));
    EXPECT_EQ(Run(mgr, 300000, 4), (States{0, 1, 7, 8}));
    EXPECT_LT(std::fabs(mgr.GetPressure(BAR)), 0.25);
    // The user sets the emulated zero: the displayed reading moves a little.
    ASSERT_TRUE(mgr.SetEmulatedZero(mgr.GetPressureDisplayed(BAR) + 0.1, BAR));
    EXPECT_EQ(Run(mgr, 100000, 5), (States{9, 12}));
    EXPECT_EQ(mgr.GetCurrentPressureType(), BI_DIRECTIONAL);
}

TEST_F(BiDirectional, WaitingStepsFollowTheCalibrationsAndTheResidualPressure)
{
    board.zeroNecessary = true;
    board.spanNecessary = true;
    H& mgr = StartRun();
    mgr.SetResidualPressure(Pressure(30.0, PA, ABSOLUTE));
    EXPECT_EQ(Run(mgr, 300000, 4), (States{0, 1, 2}));
    mgr.SetResidualPressure(Pressure(5.0, PA, ABSOLUTE));
    EXPECT_EQ(Run(mgr, 100000, 2), (States{3}));
    cell.SetLoadCellState(cLoadCell::LOADCELL_SPAN);
    EXPECT_EQ(Run(mgr, 100000, 2), (States{4}));
    // Span done: the zero is waited for.
    board.spanNecessary = false;
    cell.SetLoadCellState(cLoadCell::LOADCELL_UPDATE);
    EXPECT_EQ(Run(mgr, 100000, 2), (States{5}));
    // A zero no longer needed passes both zero steps at once.
    board.zeroNecessary = false;
    EXPECT_EQ(Run(mgr, 100000, 1), (States{7}));
}

TEST_F(BiDirectional, ATimeOutFailsAndGoesBackToAbsolute)
{
    board.zeroNecessary = true;
    H& mgr = StartRun();
    mgr.SetResidualPressure(Pressure(30.0, PA, ABSOLUTE));
    EXPECT_EQ(Run(mgr, 600000, 2), (States{1, 2}));
    clock.Advance(300100000);
    mgr.Update();
    EXPECT_EQ(mgr.getBiDiState(), H::BIDI_FAILED);
    EXPECT_EQ(Run(mgr, 100000, 1), (States{11}));
    EXPECT_EQ(mgr.GetCurrentPressureType(), ABSOLUTE);
    EXPECT_EQ(Run(mgr, 100000, 4), (States{11}));
    EXPECT_EQ(Run(mgr, 100000, 2), (States{11, 12}));
    EXPECT_EQ(mgr.GetCurrentPressureType(), ABSOLUTE);
}

TEST_F(BiDirectional, GaugeChosenDuringARunStaysGauge)
{
    board.zeroNecessary = true;
    H& mgr = StartRun();
    Run(mgr, 600000, 2);
    ASSERT_TRUE(mgr.SetCurrentPressureType(GAUGE));
    EXPECT_EQ(mgr.getBiDiState(), H::BIDI_ABORTED);
    EXPECT_EQ(Run(mgr, 200000, 5), (States{11, 12}));
    EXPECT_EQ(mgr.GetCurrentPressureType(), GAUGE);
}

TEST_F(BiDirectional, StartWhileRunningAndAbortWhileIdleAreRefused)
{
    H& mgr = StartRun();
    EXPECT_FALSE(mgr.StartBiDiProcess());
    EXPECT_EQ(mgr.getBiDiState(), H::BIDI_START);
    EXPECT_TRUE(mgr.AbortBiDiProcess());
    Run(mgr, 600000, 2);
    ASSERT_EQ(mgr.getBiDiState(), H::BIDI_IDLE);
    EXPECT_FALSE(mgr.AbortBiDiProcess());
    EXPECT_FALSE(mgr.FinalizeBiDiProcess());
    EXPECT_EQ(mgr.getBiDiState(), H::BIDI_IDLE);
    EXPECT_STREQ(H::GetBiDiStateString(H::BIDI_WAIT_NEAR_ZERO), "Vent Pressure side to atmosphere");
    EXPECT_STREQ(H::GetBiDiStateString(H::BIDI_IDLE), "");
}

TEST_F(BiDirectional, SelectingAnotherHeadAbortsARun)
{
    files.records = {MakeHead("C3", Ui::MODEL_KLT2600A), MakeHead("D4", Ui::MODEL_KLT2600A)};
    board.absoluteBase = true;
    board.hardwareVersion = 1;
    sensors.baroPresent = true;
    H& mgr = StartHeads();
    ASSERT_TRUE(mgr.SetCurrentPressureType(BI_DIRECTIONAL));
    ASSERT_TRUE(mgr.setCurrentHead(static_cast<H::eHead>(2), false, false));
    // The selection's own cycles end the aborted run, and the type the selection gave the new
    // head (the appropriate one: no usable vacuum reading) is not overridden.
    EXPECT_EQ(mgr.getBiDiState(), H::BIDI_IDLE);
    EXPECT_EQ(mgr.GetCurrentPressureType(), GAUGE);
}

TEST_F(BiDirectional, RangeSettersKeepThePercentOfFullScaleSpan)
{
    files.records = {MakeHead("A1")};
    H& mgr = StartHeads();
    ASSERT_TRUE(mgr.SetRange(100.0, PSI));
    EXPECT_NEAR(Pressure(1.0, PFS, DIFFERENTIAL).get_double(PSI, DIFFERENTIAL), 1.0, 1e-9);
    // A number in kPa is read as bar.
    ASSERT_TRUE(mgr.SetRange(20.0, KPA));
    EXPECT_NEAR(mgr.GetRange().get_double(BAR, DIFFERENTIAL), 20.0, 1e-9);
    // A pressure is checked as the pressure it is.
    EXPECT_TRUE(mgr.SetRange(Pressure(600.0, KPA, DIFFERENTIAL)));
    EXPECT_NEAR(mgr.GetRange().get_double(BAR, DIFFERENTIAL), 6.0, 1e-9);
    EXPECT_FALSE(mgr.SetRange(Pressure(50001.0, KPA, DIFFERENTIAL)));
    EXPECT_FALSE(mgr.SetRange(static_cast<H::eHead>(9), 1.0, BAR));
}
} // namespace
