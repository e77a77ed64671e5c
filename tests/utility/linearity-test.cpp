/*
 * Checks a linearity table that corrects readings through straight segments, each with a slope and
 * an intercept. Two sets of data live side by side: the active table that adjust uses, and the
 * newly entered points, which take effect when calculateSegments returns 0. The calibration tests
 * follow one path: range, number of points, true value and reading of each point, calculation,
 * then adjust. The order counts, because a new number of points or a change of direction mode
 * resets the points entered so far.
 */
#include "instrument/utility/error.h"
#include "instrument/utility/linearity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A table over range..range+span with the points of a calibration entered: true value t[i],
// reading x[i].
cLinearity Entered(double min, double max, const std::vector<double>& t, const std::vector<double>& x,
                   bool factory = false, bool temperature = false)
{
    // The range comes first because the defaults and the entry limits are computed from it. The
    // two flags come before the entries because they set how far a reading may lie from its true
    // value: 0.5 % of the span with neither, 5 % with both.
    cLinearity lin;
    lin.setRangeMin(min);
    lin.setRangeMax(max);
    lin.setFactoryCal(factory);
    lin.setTemperatureDevice(temperature);
    lin.setDefaultAll();
    // This has to precede the entries, since setting the number of points discards new data. A
    // span of 100 with three points starts again at 0, 50 and 100.
    EXPECT_TRUE(lin.setNumPoints(static_cast<unsigned>(t.size())));
    for (unsigned i = 0; i < t.size(); ++i)
    {
        // The true value goes in before the reading of the same point, because the limits of the
        // reading are centred on it.
        EXPECT_TRUE(lin.setNewTrueValue(i, t[i])) << "true value of point " << i;
        // A list x shorter than t leaves the last points with a true value but no reading, which
        // is how the tests build an incomplete calibration.
        if (i < x.size())
        {
            EXPECT_TRUE(lin.setNewIndicatedValue(i, x[i])) << "reading of point " << i;
        }
    }
    return lin;
}
} // namespace

TEST(Linearity, DefaultTableIsTheIdentity)
{
    cLinearity lin;
    lin.setRangeMin(-5);
    lin.setRangeMax(15);
    EXPECT_TRUE(lin.setDefaultAll());
    // The list goes well outside the range of -5 to 15 on purpose: readings beyond the ends are
    // neither clamped nor refused.
    for (double x : {-100.0, -5.0, 0.0, 0.3, 7.77, 15.0, 1e6})
        EXPECT_DOUBLE_EQ(lin.adjust(x), x) << x;
    EXPECT_TRUE(lin.checkExistingData());
    EXPECT_TRUE(lin.isActiveSlopeIntReasonable());
    // The active table has eleven points by default, so point 3 lies at -5 + 3 * 20 / 10 = 1.
    EXPECT_DOUBLE_EQ(lin.getTrueValue(3), 1.0) << "active points a tenth of the span apart";
}

TEST(Linearity, ThreePointsWithASmallDeviationGiveTheHandComputedSegments)
{
    // The middle point reads 0.01 low. Segment 0 runs from reading 0 to 49.99 while the true value
    // rises by 50; segment 1 covers the remaining 50.01 of reading for the other 50. One slope is
    // therefore just above 1 and the other just below.
    cLinearity lin = Entered(0, 100, {0, 50, 100}, {0, 49.99, 100});
    ASSERT_EQ(lin.calculateSegments(), 0);

    const double s0 = 50 / 49.99, s1 = 50 / 50.01;
    EXPECT_NEAR(lin.getSlope(0), s0, 1e-12);
    EXPECT_NEAR(lin.getIntercept(0), 0.0, 1e-12);
    EXPECT_NEAR(lin.getSlope(1), s1, 1e-12);
    // The intercept follows from the end point: reading 100 must give 100, so it is 100 - 100 *
    // s1, about 0.019996.
    EXPECT_NEAR(lin.getIntercept(1), 100 - 100 * s1, 1e-12);

    EXPECT_NEAR(lin.adjust(49.99), 50.0, 1e-12);
    // The active segment is the one chosen by the latest adjust, so each of these checks belongs
    // directly after its call. A reading exactly on the joint uses the lower segment.
    EXPECT_EQ(lin.getActiveSegment(), 0u);
    EXPECT_NEAR(lin.adjust(100), 100.0, 1e-12);
    EXPECT_EQ(lin.getActiveSegment(), 1u);
    EXPECT_NEAR(lin.adjust(200), 100 - 100 * s1 + 200 * s1, 1e-9) << "the last segment runs on";
    // The text describes the adjust(200) just above: segment 1, its starting true value 50, slope,
    // intercept, and the raw reading 200 rather than the adjusted 199.98.
    EXPECT_EQ(lin.getActiveLinearityString(), "1,50,0.9998,0.019996,200");

    EXPECT_DOUBLE_EQ(lin.getTrueValue(10), 100) << "unused points repeat the last";
    EXPECT_DOUBLE_EQ(lin.getSlope(9), lin.getSlope(1));
    EXPECT_TRUE(lin.isActiveSlopeIntReasonable());
    EXPECT_TRUE(lin.checkExistingData());

    const std::vector<double> corrections = lin.getNewAdjustments();
    // Three points give two values here; the one at index 1 is true value minus reading at the
    // middle point, 50 - 49.99.
    ASSERT_EQ(corrections.size(), 2u);
    EXPECT_NEAR(corrections[1], 0.01, 1e-12);

    // Disabling bypasses the table without erasing it: 49.99, corrected to 50 a moment ago, now
    // comes back as it went in.
    lin.setAdjustDisabled(true);
    EXPECT_DOUBLE_EQ(lin.adjust(49.99), 49.99);
}

TEST(Linearity, RefusedCalculationsLeaveTheActiveTableUnchanged)
{
    struct
    {
        const char* what;
        cLinearity table;
        // Each case passes the entry limits point by point and fails in the calculation. Readings
        // 0.5 and -0.3 are each 0.5 from their true values 0 and 0.2, which is allowed, but they
        // fall. A middle reading of 49.6 gives slopes of about 1.008 and 0.992, too sharp a bend.
        // Readings divided by 1.06 give slope 1.06 with intercept -3, inside 5 % of the span. In
        // the last case slope 1.001 is small, but far from zero it needs intercept 10000 - 10010 =
        // -10, beyond 5.
        int result;
    } const cases[] = {
        {"two points entered", Entered(0, 100, {0, 50, 100}, {0, 50}), ERR_CAL_DATA_INCOMPLETE},
        {"readings not rising", Entered(0, 100, {0, 0.2, 100}, {0.5, -0.3, 100}), ERR_CAL_UNABLE_TO_ADJUST},
        {"kink at the middle point", Entered(0, 100, {0, 50, 100}, {0, 49.6, 100}), ERR_CAL_SEGMENT_DISCONTINUITY},
        {"slope 1.06", Entered(0, 100, {0, 50, 100}, {3 / 1.06, 53 / 1.06, 103 / 1.06}, true, true),
         ERR_HEAD_LINEARITY_TOLERANCE},
        {"intercept beyond 5 % of the span",
         Entered(10000, 10100, {10000, 10050, 10100}, {10010 / 1.001, 10060 / 1.001, 10110 / 1.001}),
         ERR_HEAD_LINEARITY_TOLERANCE},
    };
    for (const auto& c : cases)
    {
        // The cases are const, so the calculation works on a copy.
        cLinearity lin = c.table;
        const cLinearity before = lin;
        EXPECT_EQ(lin.calculateSegments(), c.result) << c.what;
        EXPECT_TRUE(lin == before) << c.what;
        // The active table is still the default one here, so a value inside the range must come
        // back unchanged, 10042 for the range that starts at 10000.
        EXPECT_DOUBLE_EQ(lin.adjust(c.table.getRangeMin() + 42), c.table.getRangeMin() + 42) << c.what;
    }
}

TEST(Linearity, ARefusedCalculationKeepsTheCalibrationBeforeIt)
{
    // A calibration that is in use, then a second one entered wrongly: the first stays active.
    struct
    {
        const char* what;
        std::vector<double> trueValues, readings;
        int result;
    } const cases[] = {
        {"two points entered", {0, 50, 100}, {0, 50}, ERR_CAL_DATA_INCOMPLETE},
        {"readings not rising", {0, 0.2, 100}, {0.5, -0.3, 100}, ERR_CAL_UNABLE_TO_ADJUST},
        {"kink at the middle point", {0, 50, 100}, {0, 49.6, 100}, ERR_CAL_SEGMENT_DISCONTINUITY},
    };
    for (const auto& c : cases)
    {
        // The calibration from the three-point test above serves as the one in use, because its
        // effect is easy to tell from the identity: 49.99 becomes 50.
        cLinearity lin = Entered(0, 100, {0, 50, 100}, {0, 49.99, 100});
        ASSERT_EQ(lin.calculateSegments(), 0);
        const cLinearity calibrated = lin;
        // Clears the entered points and leaves the active table alone. Without it, the third
        // reading of the first calibration could still count and the case with two readings would
        // not be incomplete.
        lin.setDefaultNew();
        for (unsigned i = 0; i < c.trueValues.size(); ++i)
        {
            ASSERT_TRUE(lin.setNewTrueValue(i, c.trueValues[i])) << c.what;
            if (i < c.readings.size())
            {
                ASSERT_TRUE(lin.setNewIndicatedValue(i, c.readings[i])) << c.what;
            }
        }
        EXPECT_EQ(lin.calculateSegments(), c.result) << c.what;
        // All points and segments are compared exactly, not within a tolerance: a refused
        // calculation may not write even part of its result, nor recompute the old one.
        for (unsigned point = 0; point < cLinearity::MAX_POINTS; ++point)
            EXPECT_EQ(lin.getTrueValue(point), calibrated.getTrueValue(point)) << c.what << " point " << point;
        for (unsigned segment = 0; segment < cLinearity::MAX_SEGMENTS; ++segment)
        {
            EXPECT_EQ(lin.getSlope(segment), calibrated.getSlope(segment)) << c.what << " segment " << segment;
            EXPECT_EQ(lin.getIntercept(segment), calibrated.getIntercept(segment)) << c.what << " segment " << segment;
        }
        // The identity would give 49.99 here, so this tells a kept calibration from a table that
        // fell back to its defaults.
        EXPECT_NEAR(lin.adjust(49.99), 50.0, 1e-12) << c.what;
    }
}

TEST(Linearity, NamedPointsAndSegmentsIndexTheTable)
{
    cLinearity lin;
    EXPECT_TRUE(lin.setTrueValue(Ui::LINEARITY_POINT_10, 1.0));
    EXPECT_EQ(lin.getTrueValue(Ui::LINEARITY_POINT_10), 1.0);
    EXPECT_TRUE(lin.setSlope(Ui::LINEARITY_SEGMENT_9, 1.01));
    EXPECT_EQ(lin.getSlope(Ui::LINEARITY_SEGMENT_9), 1.01);
    // A number from a remote command beyond the last name is an index the table refuses.
    const auto point = static_cast<Ui::eLinearityPoint>(Ui::LINEARITY_POINT_COUNT);
    // The count is one past the last named segment. The cast lets it through the type system, so
    // the range check has to happen inside the table.
    const auto segment = static_cast<Ui::eLinearitySegment>(Ui::LINEARITY_SEGMENT_COUNT);
    EXPECT_FALSE(lin.setTrueValue(point, 0.5));
    EXPECT_FALSE(lin.setIntercept(segment, 0.0));
    EXPECT_EQ(lin.getSlope(segment), 1.0);
}

TEST(Linearity, IndicesBeyondTheTableGiveTheirFallbacks)
{
    cLinearity lin;
    // Points run from 0 to 10 and segments from 0 to 9, so 11 and 10 are the first indices
    // outside. The fallback slope 1 and intercept 0 together leave a reading unchanged.
    EXPECT_EQ(lin.getTrueValue(11), 0.0);
    EXPECT_EQ(lin.getSlope(10), 1.0);
    EXPECT_EQ(lin.getIntercept(10), 0.0);
    EXPECT_FALSE(lin.setTrueValue(11, 0.5));
    EXPECT_FALSE(lin.setSlope(10, 1.0));
    EXPECT_FALSE(lin.setIntercept(10, 0.0));
    // For a valid index the setter asks for a finite slope and applies no tolerance; the tolerance
    // belongs to calculateSegments.
    EXPECT_TRUE(lin.setSlope(9, 7.0)) << "any finite slope";

    lin.setNumPoints(4);
    // New data is bounded by the chosen number of points, not by the size of the table. With four
    // points index 4 is already outside, although the active table has a point there.
    EXPECT_FALSE(lin.setNewTrueValue(4, 1.0)) << "at the number of points";
    EXPECT_EQ(lin.getNewTrueValue(4), 0.0);
    EXPECT_EQ(lin.getTrueValueUpperLimit(4), 0.0);
    EXPECT_EQ(lin.getIndicatedValueLowerLimitDownscale(7), 0.0);
}

TEST(Linearity, ValuesThatAreNotFiniteNeverReachTheTable)
{
    for (double bad : {NaN, Inf, -Inf})
    {
        cLinearity lin;
        // The copy is compared after all the refused calls, so a setter that returns false but has
        // already stored its argument is caught as well.
        const cLinearity before = lin;
        EXPECT_FALSE(lin.setRangeMin(bad));
        EXPECT_FALSE(lin.setRangeMax(bad));
        EXPECT_FALSE(lin.setTrueValue(1, bad));
        EXPECT_FALSE(lin.setSlope(1, bad));
        EXPECT_FALSE(lin.setIntercept(1, bad));
        EXPECT_FALSE(lin.setNewTrueNominalValue(1, bad));
        EXPECT_FALSE(lin.setNewTrueValue(1, bad));
        EXPECT_FALSE(lin.setNewTrueValueUpscale(1, bad));
        EXPECT_FALSE(lin.setNewTrueValueDownscale(1, bad));
        EXPECT_FALSE(lin.setNewIndicatedValue(1, bad));
        EXPECT_FALSE(lin.setNewIndicatedValueUpscale(1, bad));
        EXPECT_FALSE(lin.setNewIndicatedValueDownscale(1, bad));
        EXPECT_FALSE(lin.checkNewIndicatedValueLimits(1, bad));
        EXPECT_TRUE(lin == before);
    }
    cLinearity lin;
    EXPECT_TRUE(std::isnan(lin.adjust(NaN))) << "a bad reading passes through, the table stays";
}

TEST(Linearity, PointsDirectionsAndDefaults)
{
    cLinearity lin;
    lin.setRangeMin(0);
    lin.setRangeMax(10);
    lin.setDefaultAll();
    // The number of points may be 3 to 11. A refused number keeps the old one, as the count of 11
    // shows.
    EXPECT_FALSE(lin.setNumPoints(2));
    EXPECT_FALSE(lin.setNumPoints(12));
    EXPECT_EQ(lin.getNumPoints(), 11u);

    // This entry exists to be discarded: the change to three points must replace 1.2 by the
    // default 10 * 1 / 2 = 5. The active table keeps its own spacing of 10 / 10 = 1.
    ASSERT_TRUE(lin.setNewTrueValue(1, 1.2));
    ASSERT_TRUE(lin.setNumPoints(3));
    EXPECT_FALSE(lin.isNewPointEntered(1)) << "new data reset";
    EXPECT_DOUBLE_EQ(lin.getNewTrueValue(1), 5.0) << "new data at span * i / (points - 1)";
    EXPECT_DOUBLE_EQ(lin.getTrueValue(1), 1.0) << "active table at tenths";

    ASSERT_TRUE(lin.setNewTrueValue(1, 5.2));
    EXPECT_TRUE(lin.setReferenceBothDirection(true));
    // The two modes are coupled: references in both directions bring readings in both directions
    // with them, and switching the readings back to one direction below switches the references
    // back too.
    EXPECT_TRUE(lin.getReadingBothDirection());
    EXPECT_DOUBLE_EQ(lin.getNewTrueValue(1), 5.0) << "a change of direction resets the new data";
    ASSERT_TRUE(lin.setNewTrueValue(1, 5.2));
    EXPECT_TRUE(lin.setReadingBothDirection(false));
    EXPECT_FALSE(lin.getReferenceBothDirection());
    EXPECT_DOUBLE_EQ(lin.getNewTrueValue(1), 5.0) << "reset again";

    // The maximum now lies below the minimum of 0, so no spacing can be computed. The call reports
    // that, yet the table still ends up as the identity.
    lin.setRangeMax(-1);
    EXPECT_FALSE(lin.setDefaultAll()) << "minimum not below maximum";
    EXPECT_DOUBLE_EQ(lin.adjust(3.0), 3.0) << "reset all the same";

    cLinearity nominal;
    nominal.setRangeMax(10);
    // The nominal value outlasts the reset caused by setNumPoints. It becomes the default of point
    // 1 once resetting on new true values is off and the defaults are built again.
    nominal.setNewTrueNominalValue(1, 4.0);
    nominal.setNumPoints(3);
    EXPECT_DOUBLE_EQ(nominal.getNewTrueValue(1), 5.0) << "computed defaults while resetting on new true values";
    nominal.setResetOnNewTrueValues(false);
    nominal.setDefaultNew();
    EXPECT_DOUBLE_EQ(nominal.getNewTrueValue(1), 4.0) << "then the nominal value";
}

TEST(Linearity, LimitsOfNewValues)
{
    cLinearity lin;
    lin.setRangeMin(0);
    lin.setRangeMax(100);
    lin.setDefaultAll();
    lin.setNumPoints(5); // defaults 0, 25, 50, 75, 100

    // With nothing entered, an end point may move 5 % of the span either way from its end of the
    // range, and an inner point may lie anywhere within the range.
    struct
    {
        unsigned point;
        double lower, upper;
    } const none[] = {{0, -5, 5}, {1, 0, 100}, {2, 0, 100}, {4, 95, 105}};
    for (const auto& c : none)
    {
        EXPECT_DOUBLE_EQ(lin.getTrueValueLowerLimit(c.point), c.lower) << c.point;
        EXPECT_DOUBLE_EQ(lin.getTrueValueUpperLimit(c.point), c.upper) << c.point;
    }

    // Entered neighbours tighten the limits. Point 0 could go up to 5 but must stay at or below 3;
    // point 4 could go down to 95 but must stay at or above 98. Point 2 lies between them.
    ASSERT_TRUE(lin.setNewTrueValue(1, 3.0));
    ASSERT_TRUE(lin.setNewTrueValue(3, 98.0));
    EXPECT_DOUBLE_EQ(lin.getTrueValueUpperLimit(0), 3.0) << "the entered point above, below 5 %";
    EXPECT_DOUBLE_EQ(lin.getTrueValueLowerLimit(2), 3.0);
    EXPECT_DOUBLE_EQ(lin.getTrueValueUpperLimit(2), 98.0);
    EXPECT_DOUBLE_EQ(lin.getTrueValueLowerLimit(4), 98.0) << "the entered point below, above 95 %";
    EXPECT_FALSE(lin.setNewTrueValue(2, 98.1));
    // The excess of 0.0000009 is below the margin of 1e-6, so rounding in a value at its limit
    // does not get it refused. The excess of 0.1 above is.
    EXPECT_TRUE(lin.setNewTrueValue(2, 98.0000009)) << "widened by the margin";

    // The limits are the entered true value 3 plus and minus 0.005 of the span of 100, so 2.5 to
    // 3.5, with the limit itself allowed.
    EXPECT_DOUBLE_EQ(lin.getIndicatedValueLowerLimit(1), 2.5);
    EXPECT_DOUBLE_EQ(lin.getIndicatedValueUpperLimitUpscale(1), 3.5);
    EXPECT_TRUE(lin.checkNewIndicatedValueLimits(1, 3.5));
    EXPECT_FALSE(lin.checkNewIndicatedValueLimits(1, 3.51));

    struct
    {
        bool factory, temperature;
        // The correction is a fraction of the span and depends on both flags; with both set it is
        // 0.05, more than either alone would suggest. The margin follows the temperature flag
        // alone.
        double correction, margin;
    } const corrections[] = {
        {false, false, 0.005, 1e-6}, {true, false, 0.01, 1e-6}, {false, true, 0.01, 1e-4}, {true, true, 0.05, 1e-4}};
    for (const auto& c : corrections)
    {
        lin.setFactoryCal(c.factory);
        lin.setTemperatureDevice(c.temperature);
        EXPECT_DOUBLE_EQ(lin.getLinearityMaxCorrection(), c.correction);
        EXPECT_DOUBLE_EQ(lin.getOverUnderMargin(), c.margin);
    }
}

TEST(Linearity, ReadingsInBothDirectionsCountOnceBothAreIn)
{
    cLinearity lin;
    lin.setRangeMax(100);
    // The mode is set before any value because changing it resets the new data.
    lin.setReadingBothDirection(true);
    lin.setNumPoints(3);
    for (unsigned i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(lin.setNewTrueValue(i, 50.0 * i));
        ASSERT_TRUE(lin.setNewIndicatedValueUpscale(i, 50.0 * i + 0.02));
    }
    EXPECT_EQ(lin.calculateSegments(), ERR_CAL_DATA_INCOMPLETE) << "downscale readings missing";
    // With one direction in, the plain reading is that one, 50.02. It can be shown but does not
    // yet complete the point, hence the refusal above.
    EXPECT_DOUBLE_EQ(lin.getNewIndicatedValue(1), 50.02);
    for (unsigned i = 0; i < 3; ++i)
        ASSERT_TRUE(lin.setNewIndicatedValueDownscale(i, 50.0 * i - 0.02));
    // The mean is (50.02 + 49.98) / 2 = 50, so the offsets cancel and the resulting table corrects
    // nothing.
    EXPECT_NEAR(lin.getNewIndicatedValue(1), 50.0, 1e-12) << "the mean of both";
    EXPECT_EQ(lin.calculateSegments(), 0);
    EXPECT_NEAR(lin.adjust(75.0), 75.0, 1e-12);
}

TEST(Linearity, AReadingTakenBackNoLongerCountsForTheCalculation)
{
    struct sCase
    {
        const char* name;
        bool both;
        cLinearity::eDirection cleared;
        double plainAfter; // the point's plain reading once taken back
    };
    // Taking back the plain reading shows the default 50 again. With both directions, the plain
    // reading becomes the one that is left: 49.98 without the upscale reading, 50.02 without the
    // downscale one.
    const sCase cases[] = {
        {"plain reading", false, cLinearity::PLAIN, 50.0},
        {"upscale of both", true, cLinearity::UP, 49.98},
        {"downscale of both", true, cLinearity::DOWN, 50.02},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        cLinearity lin = Entered(0, 100, {0, 50, 100}, {});
        lin.setReadingBothDirection(c.both);
        for (unsigned i = 0; i < 3; ++i)
        {
            // The true values are entered again because switching to both directions has reset
            // those from Entered.
            ASSERT_TRUE(lin.setNewTrueValue(i, 50.0 * i));
            if (c.both)
            {
                ASSERT_TRUE(lin.setNewIndicatedValueUpscale(i, 50.0 * i + 0.02));
                ASSERT_TRUE(lin.setNewIndicatedValueDownscale(i, 50.0 * i - 0.02));
            }
            else
                ASSERT_TRUE(lin.setNewIndicatedValue(i, 50.0 * i + 0.02));
        }
        ASSERT_TRUE(lin.isNewValueEntered(cLinearity::NEW_INDICATED, c.cleared, 1));
        ASSERT_TRUE(lin.clearNewValue(cLinearity::NEW_INDICATED, c.cleared, 1));
        EXPECT_FALSE(lin.isNewValueEntered(cLinearity::NEW_INDICATED, c.cleared, 1));
        EXPECT_TRUE(lin.isNewValueEntered(cLinearity::NEW_TRUE, cLinearity::PLAIN, 1)) << "the reference stays";
        EXPECT_FALSE(lin.isNewPointEntered(1));
        EXPECT_DOUBLE_EQ(lin.getNewIndicatedValue(1), c.plainAfter);
        EXPECT_EQ(lin.calculateSegments(), ERR_CAL_DATA_INCOMPLETE) << "two points are left";
        // The table has points 0 to 2, so 3 is refused; the next line does the same for a
        // direction number that is not a direction.
        EXPECT_FALSE(lin.clearNewValue(cLinearity::NEW_INDICATED, c.cleared, 3)) << "beyond the points";
        EXPECT_FALSE(lin.clearNewValue(cLinearity::NEW_INDICATED, cLinearity::DIRECTIONS, 1));
    }
}

TEST(Linearity, CheckExistingDataFindsUnusableStoredTables)
{
    cLinearity lin;
    EXPECT_TRUE(lin.checkExistingData());
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
        lin.setTrueValue(i, 0.0); // what a store without the keys reads
    // Eleven equal true values do not rise, so the table is reported as unusable. The slopes and
    // intercepts were not touched, which is why adjust still returns its input.
    EXPECT_FALSE(lin.checkExistingData());
    EXPECT_DOUBLE_EQ(lin.adjust(0.5), 0.5) << "one segment in use, still the identity";
}
