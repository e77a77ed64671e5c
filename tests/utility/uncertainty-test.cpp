/*
 * Exercises cUncertainty, which turns a reading, a range and a nominal value in ppm into an
 * absolute uncertainty. The setters report acceptance by their return value, and a refused value
 * must leave the object as it was. The calculation depends on what was set before it, so the tests
 * set the range first. The number of fractional digits is derived separately from range, unit and
 * resolution.
 */
#include "instrument/utility/uncertainty.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

// The cut-off is a fraction of the range: the default 0.1 of a range of 100 gives 10. Readings
// below that keep the uncertainty of 10, so it stops shrinking towards zero.
TEST(Uncertainty, PpmOfReadingDownToTheCutoff)
{
    cUncertainty u;
    ASSERT_TRUE(u.setRange(100.0));
    ASSERT_TRUE(u.setNominalUncertainty(20.0));
    u.setMatchedBaseAndHead(true);

    struct
    {
        double reading, expected;
    } const cases[] = {
        {50.0, 20e-6 * 50.0}, // above the cut-off: of reading
        {10.0, 20e-6 * 10.0}, // at it
        {2.0, 20e-6 * 10.0},  // below: that of the cut-off
        {-3.0, 20e-6 * 10.0}, // clamped to 0
        {250.0, 20e-6 * 100}, // clamped to the range
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(u.setReading(c.reading));
        EXPECT_NEAR(u.getCalculatedUncertainty(), c.expected, 1e-15) << c.reading;
    }

    // The reading is still the 250 of the last case, clamped to 100, so 50 ppm gives 0.005. The
    // value set earlier is kept: asking with false still returns 20.
    u.setMatchedBaseAndHead(false);
    EXPECT_DOUBLE_EQ(u.getNominalUncertainty(true), 50.0);
    EXPECT_DOUBLE_EQ(u.getNominalUncertainty(false), 20.0);
    EXPECT_NEAR(u.getCalculatedUncertainty(), 50e-6 * 100, 1e-15) << "an unmatched head counts 50 ppm";
}

TEST(Uncertainty, DefaultsAndRefusals)
{
    cUncertainty u;
    EXPECT_DOUBLE_EQ(u.getNominalUncertainty(false), 50.0);
    EXPECT_DOUBLE_EQ(u.getUncertaintyCutoff(), 0.1);
    EXPECT_EQ(u.getResolution(), 8u);
    // The barometer limit follows from this range: 2.0 plus 5 % is 2.1, so 2.11 is refused below
    // and 2.05 accepted.
    ASSERT_TRUE(u.setRange(2.0));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct
    {
        const char* what;
        std::function<bool(cUncertainty&)> set;
    } const cases[] = {
        {"cut-off 0", [](cUncertainty& x) { return x.setUncertaintyCutoff(0.0); }},
        {"cut-off above 1", [](cUncertainty& x) { return x.setUncertaintyCutoff(1.01); }},
        {"cut-off NaN", [nan](cUncertainty& x) { return x.setUncertaintyCutoff(nan); }},
        {"resolution 4", [](cUncertainty& x) { return x.setResolution(4); }},
        {"resolution 9", [](cUncertainty& x) { return x.setResolution(9); }},
        {"nominal NaN", [nan](cUncertainty& x) { return x.setNominalUncertainty(nan); }},
        {"nominal negative", [](cUncertainty& x) { return x.setNominalUncertainty(-0.5); }},
        {"range negative", [](cUncertainty& x) { return x.setRange(-1.0); }},
        {"reading NaN", [nan](cUncertainty& x) { return x.setReading(nan); }},
        {"baro above the range + 5 %", [](cUncertainty& x) { return x.setBaroReading(2.11); }},
        {"baro below 0", [](cUncertainty& x) { return x.setBaroReading(-0.01); }},
        {"pressure type 6", [](cUncertainty& x) { return x.setCurrentPressureType(static_cast<PType>(6)); }},
    };
    for (const auto& c : cases)
    {
        // Each case works on a fresh copy, so one wrongly accepted value cannot disturb the next
        // case, and the comparison with u shows a partial change too.
        cUncertainty x = u;
        EXPECT_FALSE(c.set(x)) << c.what;
        EXPECT_TRUE(x == u) << c.what;
    }

    cUncertainty x = u;
    EXPECT_TRUE(x.setUncertaintyCutoff(1.0));
    EXPECT_TRUE(x.setBaroReading(2.05));
    EXPECT_TRUE(x.setBaroDquartz(true));
    EXPECT_TRUE(x != u);
    x.setDefault();
    EXPECT_DOUBLE_EQ(x.getUncertaintyCutoff(), 0.1);
    EXPECT_DOUBLE_EQ(x.getBaroReading(), 2.05) << "setDefault leaves the rest";
}

// The resolution is the total number of digits, and those before the decimal point are taken off.
// Ten bar has two, leaving 6 of 8; as 10000 mbar it has five, leaving 3; as 1 MPa it has one,
// leaving 7. An invalid unit gives 0.
TEST(Uncertainty, FractionalDigitsFollowRangeUnitAndResolution)
{
    cUncertainty u;
    ASSERT_TRUE(u.setRange(10.0));
    struct
    {
        unsigned resolution;
        PressureUnits units;
        unsigned digits;
    } const cases[] = {
        {8, BAR, 6}, {5, BAR, 3}, {8, MBAR, 3}, {6, MBAR, 1}, {5, MBAR, 0}, {8, MPA, 7}, {8, INVALID, 0},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(u.setResolution(c.resolution));
        EXPECT_EQ(u.getFractionalDigits(c.units), c.digits) << c.resolution << " " << c.units;
    }
}
