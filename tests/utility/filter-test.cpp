/*
 * Checks cFilter, which smooths readings exponentially, with a Butterworth low-pass or with a
 * boxcar average, against results computed here by other means. Each pair of type and level has a
 * stored value, which SetType and SetLevel bring into force in either order. The helpers at the
 * top give the expected step responses, and Feed runs a list of readings through a filter. Where a
 * setting is refused, a copy taken beforehand serves as the reference, first for the settings and
 * then for the outputs that follow.
 */
#include "instrument/utility/filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A step other than 1 also shows that the output scales with the input.
constexpr double STEP = 2.5;
constexpr int SAMPLES = 80;
constexpr eFilterLevel LEVELS[] = {FILTER_OFF, FILTER_LOW, FILTER_NORMAL, FILTER_HIGH};

// Output n (0 = the first reading of the step) of a unit step from rest, per type.
double ExponentialStep(double percent, int n)
{
    // Each reading leaves the given percentage of the remaining distance. At 90 percent the
    // outputs are 0.1, 0.19 and 0.271.
    return 1.0 - std::pow(percent / 100.0, n + 1);
}

double BoxcarStep(double length, int n)
{
    // After reading n the average holds n + 1 readings of the step and otherwise zeros, until the
    // step fills it. A length of 4 gives 0.25, 0.5, 0.75 and then 1.
    return std::min(n + 1.0, length) / length;
}

// From the analog prototype: poles s = wa * exp(+-j 3pi/4), wa prewarped, mapped by the
// bilinear transform; double zero at z = -1; unit gain at rest. Partial fractions give
// y[n] = 1 + 2 Re(B p^n).
double ButterworthStep(double hz, double dt, int n)
{
    const double pi = std::acos(-1.0);
    // The bilinear transform bends the frequency axis. The tangent bends it the other way
    // beforehand, so the cut-off lands exactly on hz.
    const double wa = 2.0 / dt * std::tan(pi * hz * dt);
    const std::complex<double> s = wa * std::polar(1.0, 3.0 * pi / 4.0);
    // A pole with a negative real part lands inside the unit circle, so its powers in the last
    // line die away.
    const std::complex<double> p = (1.0 + s * dt / 2.0) / (1.0 - s * dt / 2.0);
    // std::norm is the squared magnitude, here the product of 1 - p and its conjugate, which is
    // the denominator at z = 1. The double zero gives 4 there, so this factor makes the gain at
    // rest 1.
    const double gain = std::norm(1.0 - p) / 4.0;
    // The share of the pole p in the step response. The other pole is its conjugate and adds the
    // conjugate term, hence twice the real part below.
    const std::complex<double> b = gain * (p + 1.0) * (p + 1.0) / ((p - std::conj(p)) * (p - 1.0));
    return 1.0 + 2.0 * std::real(b * std::pow(p, n));
}

// The filter is taken by reference and moves on with each reading, so two calls with the same
// readings need not give the same outputs.
std::vector<double> Feed(cFilter& filter, const std::vector<double>& readings)
{
    std::vector<double> out;
    for (double r : readings)
        out.push_back(filter.Update(r));
    return out;
}
} // namespace

TEST(Filter, StepResponsesMatchTheirClosedForms)
{
    const double dt = 0.05;
    for (eFilterType type : {FILTER_EXPONENTIAL, FILTER_BUTTERWORTH, FILTER_BOXCAR})
        for (eFilterLevel level : LEVELS)
        {
            cFilter filter;
            // Set before type and level, since a Butterworth cut-off is accepted or refused
            // against this interval.
            ASSERT_TRUE(filter.SetButterworthTimeInterval(dt));
            ASSERT_TRUE(filter.SetType(type));
            ASSERT_TRUE(filter.SetLevel(level)) << type << " " << level;
            // Puts the filter at rest at zero once the settings stand. Without it the first
            // reading would fill the history and there would be no step to follow.
            filter.Reset(0.0);
            const double value = filter.GetLevelValue(type, level);
            for (int n = 0; n < SAMPLES; ++n)
            {
                double expected = 1.0; // level OFF passes readings through
                if (level != FILTER_OFF)
                    expected = type == FILTER_EXPONENTIAL   ? ExponentialStep(value, n)
                               : type == FILTER_BUTTERWORTH ? ButterworthStep(value, dt, n)
                                                            : BoxcarStep(value, n);
                ASSERT_NEAR(filter.Update(STEP), STEP * expected, 1e-9)
                    << "type " << type << " level " << level << " sample " << n;
            }
        }
}

TEST(Filter, ButterworthSettlesAndPassesHalfPowerAtTheCutoff)
{
    cFilter filter;
    ASSERT_TRUE(filter.SetButterworthTimeInterval(0.01));
    ASSERT_TRUE(filter.SetButterworthFrequency(5.0));
    EXPECT_EQ(filter.GetType(), FILTER_BUTTERWORTH);
    filter.Reset(0.0);

    // A sine at the cut-off, after the start has died away, has 1/sqrt(2) of its amplitude.
    const double pi = std::acos(-1.0);
    double peak = 0.0;
    for (int n = 0; n < 4000; ++n)
    {
        // At 100 readings a second a 5 Hz cycle has 20 samples, 0.314 rad apart. The filter lags
        // by 90 degrees at its cut-off, so with a phase of 0.3 a sample falls within about 0.014
        // rad of the crest and misses the true peak by roughly 0.0001, well inside the tolerance.
        const double y = filter.Update(std::sin(2.0 * pi * 5.0 * n * 0.01 + 0.3));
        if (n > 2000)
            peak = std::max(peak, std::fabs(y));
    }
    EXPECT_NEAR(peak, 1.0 / std::sqrt(2.0), 2e-3);
}

TEST(Filter, ExponentialWindowResetsOnARealChange)
{
    cFilter filter;
    ASSERT_TRUE(filter.SetPercent(90));
    ASSERT_TRUE(filter.SetWindow(0.5));
    filter.Reset(10.0);
    // 0.9 * 10.0 + 0.1 * 10.4 = 10.04. The 12.0 that follows is at least 1.6 away from both this
    // output and the last reading, well over the window of 0.5. From there 0.9 * 12.0 + 0.1 * 12.1
    // = 12.01.
    EXPECT_NEAR(filter.Update(10.4), 10.04, 1e-12) << "within the window: smoothed";
    EXPECT_DOUBLE_EQ(filter.Update(12.0), 12.0) << "beyond it: taken at once";
    EXPECT_NEAR(filter.Update(12.1), 12.01, 1e-12) << "and smoothed from there";
}

TEST(Filter, BoxcarAveragesTheLastNReadings)
{
    cFilter filter;
    ASSERT_TRUE(filter.SetBoxcarLength(7));
    EXPECT_EQ(filter.GetType(), FILTER_BOXCAR);
    std::vector<double> readings;
    for (int i = 0; i < 40; ++i)
        readings.push_back(std::sin(i * 1.3) * 100 + i);
    const std::vector<double> out = Feed(filter, readings);
    // Index 6 is the first whose average covers seven readings of the list. Before that, part of
    // the history is still the first reading repeated.
    for (std::size_t i = 6; i < readings.size(); ++i)
    {
        double sum = 0;
        for (std::size_t k = i - 6; k <= i; ++k)
            sum += readings[k];
        EXPECT_NEAR(out[i], sum / 7, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(out[0], readings[0]) << "the first reading fills the history";
}

TEST(Filter, RefusedSettingsKeepThePreviousOnes)
{
    // NaN compares false with every number, so a range check that merely looks for values outside
    // the limits would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limits depend on the interval of 0.1 s set in the loop: half the sample rate is 5 Hz,
    // and a cut-off of exactly 5 is already refused. An interval of 0.5 s would lower that half to
    // 1 Hz, and one of 1e-6 s would push the current cut-off below the smallest ratio of cut-off
    // to sample rate.
    struct
    {
        const char* what;
        std::function<bool(cFilter&)> set;
    } const cases[] = {
        {"boxcar 0", [](cFilter& f) { return f.SetBoxcarLength(0); }},
        {"boxcar 1024", [](cFilter& f) { return f.SetBoxcarLength(1024); }},
        {"percent 100", [](cFilter& f) { return f.SetPercent(100); }},
        {"percent -1", [](cFilter& f) { return f.SetPercent(-1); }},
        {"percent NaN", [nan](cFilter& f) { return f.SetPercent(nan); }},
        {"cut-off 0", [](cFilter& f) { return f.SetButterworthFrequency(0); }},
        {"cut-off at half the sample rate", [](cFilter& f) { return f.SetButterworthFrequency(5); }},
        {"interval 0", [](cFilter& f) { return f.SetButterworthTimeInterval(0); }},
        {"interval 5 s", [](cFilter& f) { return f.SetButterworthTimeInterval(5); }},
        {"interval too long for the cut-off", [](cFilter& f) { return f.SetButterworthTimeInterval(0.5); }},
        {"level 4", [](cFilter& f) { return f.SetLevel(static_cast<eFilterLevel>(4)); }},
        {"type 3", [](cFilter& f) { return f.SetType(static_cast<eFilterType>(3)); }},
        {"level value percent 100", [](cFilter& f) { return f.SetLevelValue(FILTER_EXPONENTIAL, FILTER_LOW, 100); }},
        {"level value boxcar 2.5", [](cFilter& f) { return f.SetLevelValue(FILTER_BOXCAR, FILTER_LOW, 2.5); }},
        {"level value cut-off -1", [](cFilter& f) { return f.SetLevelValue(FILTER_BUTTERWORTH, FILTER_HIGH, -1); }},
        {"window NaN", [nan](cFilter& f) { return f.SetWindow(nan); }},
        {"window infinite", [](cFilter& f) { return f.SetWindow(std::numeric_limits<double>::infinity()); }},
        {"cut-off below a ten-thousandth of the sample rate",
         [](cFilter& f) { return f.SetButterworthFrequency(0.99 * cFilter::MIN_CUTOFF_RATIO / 0.1); }},
        {"cut-off 1e-300 Hz", [](cFilter& f) { return f.SetButterworthFrequency(1e-300); }},
        {"interval too short for the cut-off", [](cFilter& f) { return f.SetButterworthTimeInterval(1e-6); }},
        {"last value NaN", [nan](cFilter& f) { return f.SetLastValue(nan); }},
    };
    const std::vector<double> readings = {1, 1.2, 0.7, 3, 2.2, 2.1, 2.4};
    for (const auto& c : cases)
        for (bool enabled : {true, false})
    {
        cFilter filter;
        ASSERT_TRUE(filter.SetWindow(5));
        ASSERT_TRUE(filter.SetButterworthTimeInterval(0.1));
        ASSERT_TRUE(filter.SetPercent(80));
        // Two readings give the filter a history, so a refused setter that restarts it would show
        // in the outputs as well.
        filter.Update(0.5);
        filter.Update(0.7);
        ASSERT_TRUE(filter.SetFilterEnable(enabled));
        // A twin with the same settings and history, taken before the refused call. It has to be a
        // copy and not a reference, or both sides would change together.
        cFilter copy = filter;
        EXPECT_FALSE(c.set(filter)) << c.what;
        EXPECT_EQ(filter.GetWindow(), 5.0) << c.what;
        EXPECT_EQ(filter.GetLastValue(), copy.GetLastValue()) << c.what;
        EXPECT_EQ(filter.GetFilterEnable(), enabled) << c.what;
        EXPECT_EQ(filter.GetType(), copy.GetType()) << c.what;
        EXPECT_EQ(filter.GetLevel(), copy.GetLevel()) << c.what;
        EXPECT_EQ(filter.GetBoxcarLength(), copy.GetBoxcarLength()) << c.what;
        EXPECT_EQ(filter.GetPercent(), copy.GetPercent()) << c.what;
        EXPECT_EQ(filter.GetButterworthFrequency(), copy.GetButterworthFrequency()) << c.what;
        EXPECT_EQ(filter.GetButterworthTimeInterval(), copy.GetButterworthTimeInterval()) << c.what;
        EXPECT_EQ(filter.GetLevelValue(FILTER_BOXCAR, FILTER_LOW), 10) << c.what;
        // Comes last because it moves both filters on. Equal states run through the same
        // arithmetic, so the outputs are compared without a tolerance.
        EXPECT_EQ(Feed(filter, readings), Feed(copy, readings)) << c.what;
    }

    cFilter filter;
    // A negative window is refused but still alters the setting, from 2 to 0. It therefore stands
    // apart from the table, whose cases keep the window of 5.
    ASSERT_TRUE(filter.SetWindow(2));
    EXPECT_FALSE(filter.SetWindow(-1));
    EXPECT_EQ(filter.GetWindow(), 0.0) << "a negative window leaves the window at 0";
}

TEST(Filter, LevelAndTypeInEitherOrderEndInOneState)
{
    // A head sets the type and then the level, a sensor the other way round, a restore from
    // the store in the order of its keys: all end with the type running at the level's value.
    const std::vector<double> readings = {1, 1.2, 0.7, 3, 2.2, 2.1, 2.4, 2.3, 2.35};
    for (eFilterType from : {FILTER_EXPONENTIAL, FILTER_BUTTERWORTH, FILTER_BOXCAR})
        for (eFilterType type : {FILTER_EXPONENTIAL, FILTER_BUTTERWORTH, FILTER_BOXCAR})
            for (eFilterLevel level : LEVELS)
            {
                // Builds the same starting state anew for each order, with a type, a level and one
                // reading already taken. EXPECT is used inside because the ASSERT macros need a
                // function that returns nothing.
                const auto start = [&] {
                    cFilter f;
                    EXPECT_TRUE(f.SetButterworthTimeInterval(0.05));
                    EXPECT_TRUE(f.SetType(from));
                    EXPECT_TRUE(f.SetLevel(FILTER_LOW));
                    f.Update(0.9);
                    return f;
                };
                cFilter typeFirst = start();
                ASSERT_TRUE(typeFirst.SetType(type));
                ASSERT_TRUE(typeFirst.SetLevel(level));
                cFilter levelFirst = start();
                ASSERT_TRUE(levelFirst.SetLevel(level));
                ASSERT_TRUE(levelFirst.SetType(type));
                const std::string what = std::to_string(from) + " to " + std::to_string(type) + " at " +
                                         std::to_string(level);
                EXPECT_EQ(typeFirst.GetType(), type) << what;
                EXPECT_EQ(levelFirst.GetLevel(), level) << what;
                EXPECT_EQ(levelFirst.GetPercent(), typeFirst.GetPercent()) << what;
                EXPECT_EQ(levelFirst.GetButterworthFrequency(), typeFirst.GetButterworthFrequency()) << what;
                EXPECT_EQ(levelFirst.GetBoxcarLength(), typeFirst.GetBoxcarLength()) << what;
                EXPECT_EQ(Feed(levelFirst, readings), Feed(typeFirst, readings)) << what;
                // Level OFF passes readings through and has no value of its own to run at.
                if (level != FILTER_OFF)
                {
                    // The active type runs at its own value of the level.
                    const double value = typeFirst.GetLevelValue(type, level);
                    const double active = type == FILTER_EXPONENTIAL   ? typeFirst.GetPercent()
                                          : type == FILTER_BUTTERWORTH ? typeFirst.GetButterworthFrequency()
                                                                       : typeFirst.GetBoxcarLength();
                    EXPECT_EQ(active, value) << what;
                }
            }

    // A level value the type cannot take at this interval refuses the type, as it refuses
    // the level.
    cFilter filter;
    ASSERT_TRUE(filter.SetButterworthTimeInterval(0.1));
    // Accepted although 8 Hz is too high for a 0.1 s interval: the exponential type is active, so
    // the value is only stored. It is held against the interval when the type or the level would
    // bring it into force.
    ASSERT_TRUE(filter.SetLevelValue(FILTER_BUTTERWORTH, FILTER_LOW, 8));
    ASSERT_TRUE(filter.SetLevel(FILTER_LOW));
    EXPECT_FALSE(filter.SetType(FILTER_BUTTERWORTH)) << "8 Hz is beyond half the sample rate of 10 Hz";
    EXPECT_EQ(filter.GetType(), FILTER_EXPONENTIAL);
    EXPECT_TRUE(filter.SetButterworthFrequency(2)) << "a cut-off of its own makes the type Butterworth";
    EXPECT_EQ(filter.GetType(), FILTER_BUTTERWORTH);
}

TEST(Filter, TheLowestAcceptedCutoffStillMovesTheOutput)
{
    cFilter filter;
    ASSERT_TRUE(filter.SetButterworthTimeInterval(0.1));
    // The ratio is cut-off times interval, so dividing by the interval gives the lowest cut-off in
    // Hz.
    ASSERT_TRUE(filter.SetButterworthFrequency(cFilter::MIN_CUTOFF_RATIO / 0.1));
    filter.Reset(0.0);
    double previous = 0.0;
    for (int i = 0; i < 100; ++i)
    {
        const double out = filter.Update(1.0);
        // Strictly greater, since at a very low cut-off the gain is so small that a step could
        // vanish in rounding and the output would stand still.
        ASSERT_GT(out, previous) << "reading " << i;
        previous = out;
    }
}

TEST(Filter, LevelsEnableAndBadReadings)
{
    cFilter filter;
    ASSERT_TRUE(filter.SetLevelValue(FILTER_BOXCAR, FILTER_HIGH, 4));
    ASSERT_TRUE(filter.SetType(FILTER_BOXCAR));
    ASSERT_TRUE(filter.SetLevel(FILTER_HIGH));
    EXPECT_EQ(filter.GetBoxcarLength(), 4u);
    ASSERT_TRUE(filter.SetLevelValue(FILTER_BOXCAR, FILTER_HIGH, 2));
    EXPECT_EQ(filter.GetBoxcarLength(), 2u) << "the active level's value applies at once";
    // A type outside the enumeration gives 0 instead of reading past the stored values.
    EXPECT_EQ(filter.GetLevelValue(static_cast<eFilterType>(7), FILTER_LOW), 0.0);

    ASSERT_TRUE(filter.SetButterworthTimeInterval(0.1));
    ASSERT_TRUE(filter.SetType(FILTER_BUTTERWORTH));
    // FILTER_HIGH is the active level, so this value for FILTER_LOW is only stored, and the
    // refusal comes when that level is chosen.
    ASSERT_TRUE(filter.SetLevelValue(FILTER_BUTTERWORTH, FILTER_LOW, 8));
    EXPECT_FALSE(filter.SetLevel(FILTER_LOW)) << "8 Hz is beyond half the sample rate of 10 Hz";
    EXPECT_EQ(filter.GetLevel(), FILTER_HIGH);

    filter.Reset(1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The bad reading goes back to the caller but not into the history. A single NaN there would
    // turn all later outputs into NaN, as arithmetic with NaN gives NaN.
    EXPECT_TRUE(std::isnan(filter.Update(nan)));
    EXPECT_DOUBLE_EQ(filter.GetLastValue(), 1.0) << "a bad reading leaves the history alone";
    EXPECT_DOUBLE_EQ(filter.Update(1.0), 1.0);

    ASSERT_TRUE(filter.SetFilterEnable(false));
    EXPECT_DOUBLE_EQ(filter.Update(7.0), 7.0);
    ASSERT_TRUE(filter.SetFilterEnable(true));
    EXPECT_DOUBLE_EQ(filter.Update(9.0), 9.0) << "after a pass-through the filter starts afresh";
    // Staying below 10 shows that smoothing is at work again, now starting from the 9 before it.
    EXPECT_LT(filter.Update(10.0), 10.0);

    // Setting a percentage selects the exponential type by itself, just as a cut-off or a boxcar
    // length selects its own type.
    ASSERT_TRUE(filter.SetPercent(50));
    EXPECT_EQ(filter.GetType(), FILTER_EXPONENTIAL);
    EXPECT_TRUE(filter.GetFilterEnable());
}
