// Stability, validity, peaks, rate and the reading filter settings, on the test clock.
#include "tests/modules/head/head-fixture.h"

#include <cmath>

namespace
{
constexpr double PSI_PER_BAR = 14.503773773;

class HeadStability : public HeadFixture
{
protected:
    void SetUp() override
    {
        HeadFixture::SetUp();
        // Percent of full scale on a 1 bar range with the offset of one atmosphere in force:
        // the window must be read as a difference.
        Pressure::set_pfs_span(PSI_PER_BAR);
        Pressure::set_pfs_offset(14.6959488);
        head->setModelType(Ui::MODEL_KLT2600G);
        head->setCurrentPressureType(GAUGE);
        cOption::bOptions[eOption::DISABLE_DENSITY_CORRECTION] = true;
    }
};

TEST_F(HeadStability, StableAfterMoreThanTheDelayWithinTheWindow)
{
    ASSERT_EQ(head->setPressureStableLimit(Pressure(0.005, PFS, DIFFERENTIAL)), 1); // 50 µbar
    // Readings every 50 ms: the oldest is more than 4000 ms old at the 82nd.
    for (int i = 1; i <= 81; ++i)
    {
        Tick();
        ASSERT_FALSE(head->isPressureStable()) << i;
    }
    Tick();
    EXPECT_TRUE(head->isPressureStable());

    // Noise within the window keeps it.
    cell.SetKilograms(10.0 + 0.0004);
    Tick();
    EXPECT_TRUE(head->isPressureStable());

    // One excursion of twice the window empties the history.
    cell.SetKilograms(10.0 + 0.001);
    Tick();
    EXPECT_FALSE(head->isPressureStable());
    EXPECT_EQ(head->getReadings().getCount(), 0u);
    for (int i = 1; i <= 81; ++i)
    {
        Tick();
        ASSERT_FALSE(head->isPressureStable()) << i;
    }
    Tick();
    EXPECT_TRUE(head->isPressureStable());
}

// The largest delay is reachable at the 50 ms cadence: the history keeps a reading older than it.
TEST_F(HeadStability, StableAtTheLargestDelay)
{
    ASSERT_EQ(head->setPressureStableDelay(120.0), 1);
    for (int i = 1; i <= 2401; ++i)
        Tick();
    EXPECT_FALSE(head->isPressureStable());
    Tick();
    EXPECT_TRUE(head->isPressureStable());
    Tick();
    EXPECT_TRUE(head->isPressureStable());
}

TEST_F(HeadStability, TypeChangeEmptiesTheHistory)
{
    for (int i = 0; i < 5; ++i)
        Tick();
    head->setCurrentPressureType(GAUGE);
    EXPECT_EQ(head->getReadings().getCount(), 0u);
}

TEST_F(HeadStability, DelayAndLimitRefusals)
{
    EXPECT_EQ(head->setPressureStableDelay(120.0), 1);
    EXPECT_EQ(head->getReadings().getStableDelay(), 120000);
    EXPECT_EQ(head->setPressureStableDelay(120.5), 0);
    EXPECT_EQ(head->setPressureStableDelay(-0.1), 0);
    EXPECT_EQ(head->setPressureStableDelay(NAN), 0);
    EXPECT_EQ(head->getPressureStableDelay(), 120.0);
    EXPECT_EQ(head->setPressureStableDelay(2.0009), 1);
    EXPECT_EQ(head->getReadings().getStableDelay(), 2000);

    EXPECT_EQ(head->setPressureStableLimit(Pressure(0.001, PFS, DIFFERENTIAL)), 1);
    EXPECT_EQ(head->setPressureStableLimit(Pressure(0.0005, PFS, DIFFERENTIAL)), 0);
    EXPECT_EQ(head->setPressureStableLimit(Pressure(0.1, PFS, DIFFERENTIAL)), 1);
    EXPECT_EQ(head->setPressureStableLimit(Pressure(0.11, PFS, DIFFERENTIAL)), 0);
    EXPECT_EQ(head->setPressureStableLimit(Pressure(NAN, PFS, DIFFERENTIAL)), 0);
    // In bar: compared in bar; 1e-5 bar is 0.001 % of 1 bar.
    EXPECT_EQ(head->setPressureStableLimit(Pressure(0.000005, BAR, DIFFERENTIAL)), 0);
    EXPECT_EQ(head->setPressureStableLimit(Pressure(0.00002, BAR, DIFFERENTIAL)), 1);
    EXPECT_EQ(head->getPressureStableLimitString(), "    0.0020");
    EXPECT_EQ(head->getPressureStableDelayString(), "    2.0");
}

// The history without the head: its answers against the walk from the newest reading.
TEST(StabilityReadings, RunningExtremesGiveTheWalksAnswers)
{
    cTestClock clock;
    cScopedClock scoped(clock);
    Pressure::set_pfs_span(0.0);
    cStabilityReadings readings;
    readings.setStableDelay(1000);
    readings.setStableLimit(Pressure(0.01, BAR, DIFFERENTIAL));
    // An old reading far off is never looked at once a newer one is older than the delay.
    readings.Add(Pressure(5.0, BAR, GAUGE));
    clock.Advance(100000);
    readings.Add(Pressure(1.0, BAR, GAUGE));
    clock.Advance(1001000);
    readings.Add(Pressure(1.005, BAR, GAUGE));
    EXPECT_TRUE(readings.IsStable());
    EXPECT_EQ(readings.getCount(), 3u);
    // A longer delay brings the old reading back: beyond the limit, emptied.
    readings.setStableDelay(2000);
    EXPECT_FALSE(readings.IsStable());
    EXPECT_EQ(readings.getCount(), 0u);

    // Not a number: never widens, never empties, never stable while in the span.
    readings.setStableDelay(1000);
    readings.Add(Pressure(1.0, BAR, GAUGE));
    clock.Advance(500000);
    readings.Add(Pressure());
    clock.Advance(600000);
    readings.Add(Pressure(1.0, BAR, GAUGE));
    EXPECT_FALSE(readings.IsStable());
    EXPECT_EQ(readings.getCount(), 3u);
    clock.Advance(1100000);
    readings.Add(Pressure(1.0, BAR, GAUGE));
    EXPECT_TRUE(readings.IsStable()); // the unknown one is out of the span now

    // The history keeps at most 2400 (+1) readings.
    for (int i = 0; i < 3000; ++i)
        readings.Add(Pressure(1.0, BAR, GAUGE));
    EXPECT_EQ(readings.getCount(), cStabilityReadings::MAX_SIZE + 2);
    readings.setMaxSize(0);
    readings.Add(Pressure(1.0, BAR, GAUGE));
    EXPECT_TRUE(readings.IsStable());
}

TEST_F(HeadStability, ValidityOfAnAbsoluteZero)
{
    head->setModelType(Ui::MODEL_KLT2600A);
    head->setAbsoluteBase(true);
    head->setCurrentPressureType(ABSOLUTE);
    head->setResidualPressure(Pressure(25.0, PA, ABSOLUTE));
    cell.SetLoadCellState(cLoadCell::LOADCELL_ZERO);
    Tick();
    EXPECT_EQ(head->okToZero(), Ui::ZERO_RESIDUAL_PRESSURE_TOO_HIGH);
    EXPECT_EQ(head->okToSpan(), Ui::SPAN_LOAD_CELL_BUSY);
    head->setResidualPressure(Pressure(15.0, PA, ABSOLUTE));
    cell.SetLoadCellState(cLoadCell::LOADCELL_UPDATE);
    Tick(); // about 1 bar on a 1 bar head: above 1 % of the range
    EXPECT_EQ(head->okToZero(), Ui::ZERO_PRESSURE_TOO_HIGH);
    EXPECT_EQ(head->okToExercise(), Ui::SPAN_OK);
    cell.SetKilograms(0.0);
    cell.SetStability(cLoadCell::STABILITY_DYNAMIC);
    Tick();
    EXPECT_EQ(head->okToZero(), Ui::ZERO_LOAD_CELL_UNSTABLE);
    // An unknown residual is no vacuum: refused as too high, whatever the load cell says.
    head->setResidualPressure(Pressure());
    cell.SetStability(cLoadCell::STABILITY_STABLE);
    Tick();
    EXPECT_EQ(head->okToZero(), Ui::ZERO_RESIDUAL_PRESSURE_TOO_HIGH);
    EXPECT_EQ(head->okToSpan(), Ui::SPAN_OK);
    head->setResidualPressure(Pressure(15.0, PA, ABSOLUTE));
    cell.SetKilograms(0.0);
    Tick();
    EXPECT_EQ(head->okToZero(), Ui::ZERO_OK);
}

TEST_F(HeadStability, PeaksWithTheTare)
{
    head->setUnits(BAR);
    Tick();
    head->peakReset();
    cell.SetKilograms(8.0);
    Tick();
    cell.SetKilograms(9.0);
    Tick();
    EXPECT_NEAR(std::stod(head->getPeakMax()), 0.999973, 1e-9);
    EXPECT_NEAR(std::stod(head->getPeakMin()), 0.7999784, 1e-9);
    head->setTare(true); // at 9 kg
    EXPECT_NEAR(std::stod(head->getPeakMax()), 0.0999973, 1e-9);
    EXPECT_EQ(head->getPeakString(), "-0.0999973 \u2264x\u2264 0.0999973");
}

// A reset on an unknown pressure must not leave peaks that no number can pass.
TEST_F(HeadStability, PeakResetOnAnUnknownPressure)
{
    head->setUnits(BAR);
    cell.SetKilograms(NAN);
    Tick();
    head->peakReset();
    cell.SetKilograms(9.0);
    Tick();
    EXPECT_NEAR(std::stod(head->getPeakMax()), 0.8999757, 1e-9);
    EXPECT_NEAR(std::stod(head->getPeakMin()), 0.8999757, 1e-9);
}

TEST_F(HeadStability, RateFollowsTheUnfilteredPressure)
{
    head->setFilterLevel(FILTER_HIGH);
    head->setFilterWindow(0.0);
    cFilter expected;
    expected.SetButterworthTimeInterval(0.1);
    expected.SetButterworthFrequency(0.25);
    Tick();
    // The first rate primes the filter; from then on each rate is the filtered difference of
    // the unfiltered readings over the time between them.
    double last = head->getUnfilteredPressure(BAR);
    expected.Update(head->getPressureRate(BAR));
    for (int i = 0; i < 40; ++i)
    {
        cell.SetKilograms(10.0 + 0.01 * i);
        const int64_t before = clock.Peek();
        Tick();
        const double dt = static_cast<double>(clock.Peek() - before) / 1e6;
        const double now = head->getUnfilteredPressure(BAR);
        const double rate = expected.Update((now - last) / dt);
        last = now;
        ASSERT_NEAR(head->getPressureRate(BAR), rate, 1e-9) << i;
    }
    EXPECT_NE(head->getPressure(BAR), head->getUnfilteredPressure(BAR)); // the filter lags
    const double perSecond = head->getPressureRate(BAR);
    EXPECT_EQ(head->setRateUnits(MINUTES), 1);
    EXPECT_NEAR(head->getPressureRate(BAR), perSecond * 60.0, 1e-9);
    EXPECT_EQ(head->setRateUnits(static_cast<TimeUnits>(1)), 0);
}

TEST_F(HeadStability, FilterSettings)
{
    // Exponential at HIGH, then a boxcar: the boxcar's HIGH.
    EXPECT_EQ(head->setFilterLevel(FILTER_HIGH), 1);
    EXPECT_EQ(head->getFilterPercent(), 90.0);
    EXPECT_NEAR(head->getFilterWindow(), 0.00025, 1e-15);
    EXPECT_EQ(head->setFilterType(FILTER_BOXCAR), 1);
    EXPECT_EQ(head->getFilterLength(), 70u);
    EXPECT_EQ(head->getFilterString(), "High");
    EXPECT_EQ(head->setFilterLength(50), 1);
    EXPECT_EQ(head->getFilterString(), "50");
    EXPECT_EQ(head->getFilterLevel(), FILTER_HIGH);
    EXPECT_EQ(head->setFilterLength(0), 0);
    EXPECT_EQ(head->setFilterType(FILTER_BOXCAR), 0);
    EXPECT_EQ(head->setFilterType(FILTER_BUTTERWORTH), 0);
    EXPECT_EQ(head->setFilterLevel(static_cast<eFilterLevel>(4)), 0);

    EXPECT_EQ(head->setFilterType(FILTER_EXPONENTIAL), 1);
    EXPECT_EQ(head->setFilterLevel(FILTER_NORMAL), 1);
    EXPECT_EQ(head->getFilterPercent(), 80.0);
    EXPECT_EQ(head->setFilterType(FILTER_BOXCAR), 1);
    EXPECT_EQ(head->getFilterLength(), 35u);
    EXPECT_EQ(head->getFilterString(), "Normal");

    // The percent: 100 % and more are refused, as the filter refuses them.
    EXPECT_EQ(head->setFilterPercent(100.0), 0);
    EXPECT_EQ(head->getFilterType(), FILTER_BOXCAR);
    EXPECT_EQ(head->setFilterPercent(77.0), 1);
    EXPECT_EQ(head->getFilterLevel(), FILTER_NORMAL);
    EXPECT_EQ(head->setFilterPercent(0.0), 1);
    EXPECT_EQ(head->getFilterLevel(), FILTER_OFF);
    // A boxcar after an exponential switched off filters again.
    EXPECT_EQ(head->setFilterLength(10), 1);
    EXPECT_TRUE(head->getFilter().GetFilterEnable());
}
} // namespace
