/*
 * Checks unit conversion, comparison and unit-name parsing for the quantity classes, from
 * temperature to acceleration. The templated helpers walk tables of cases: one converts a value
 * and compares within a small tolerance, one demands NaN for unit numbers that name no unit, and
 * one parses text into a unit. The tests share no state and can run in any order. Running through
 * them is one rule: a bad unit or a default-constructed quantity yields NaN, which makes
 * comparisons false instead of raising an error.
 */
#include "instrument/utility/units/quantities.h"

#include "tests/utility/units/plain-ascii.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// One row of a conversion table: the value read in one unit, and the number it must become in the
// other.
template <typename Unit>
struct sConversion
{
    double value;
    Unit from;
    Unit to;
    double expected;
};

// The tolerance has a relative part for large results and an absolute part of 1e-12, without which
// an expected 0 would allow no error at all. Callers name both template arguments, because Unit
// can't be deduced from nested braces.
template <typename Quantity, typename Unit>
void ExpectConversions(std::initializer_list<sConversion<Unit>> cases)
{
    for (const auto& c : cases)
        EXPECT_NEAR(Quantity(c.value, c.from).get_double(c.to), c.expected, std::fabs(c.expected) * 1e-12 + 1e-12)
            << c.value << " " << Quantity::GetUnitsString(c.from) << " in " << Quantity::GetUnitsString(c.to);
}

// Unit numbers that name no unit: every conversion from or into them is NaN. The lists end with
// numbers a settings row or a remote client may hand over beyond every enumerator (8, 64, 255,
// -1): with the fixed underlying type they are values, which the sanitizer build checks.
template <typename Quantity, typename Unit>
void ExpectInvalid(std::initializer_list<int> numbers, Unit valid)
{
    // The quantities built here hold a finite 1.0, so a NaN can come only from the unit. The bad
    // number is tried as source, as target and as both; the last case shows that equal units are
    // no shortcut past the validity check.
    for (int n : numbers)
    {
        const Unit unit = static_cast<Unit>(n);
        EXPECT_FALSE(Quantity::isValidUnit(unit)) << n;
        EXPECT_TRUE(std::isnan(Quantity(1.0, unit).get_double(valid))) << n;
        EXPECT_TRUE(std::isnan(Quantity(1.0, unit).get_double(unit))) << n;
        EXPECT_TRUE(std::isnan(Quantity(1.0, valid).get_double(unit))) << n;
        EXPECT_STREQ(Quantity::GetUnitsString(unit), "bad unit, no string") << n;
    }
}

template <typename Unit>
struct sParse
{
    const char* text;
    Unit unit;
};

// Text that matches no unit is expected to give the quantity's invalid enumerator, so rejected
// inputs sit in the same table as accepted ones.
template <typename Quantity, typename Unit>
void ExpectParsed(std::initializer_list<sParse<Unit>> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(Quantity::get_units(std::string(c.text)), c.unit) << '"' << c.text << '"';
}
} // namespace

TEST(Temperature, ConvertsWithScaleAndOffset)
{
    // Rows with an offset on both sides catch a wrong order of steps: 68 °F is (68 - 32) / 1.8 +
    // 273.15 = 293.15 K.
    ExpectConversions<Temperature, TemperatureUnits>({
        {0.0, DEG_C, DEG_F, 32.0},
        {100.0, DEG_C, DEG_F, 212.0},
        {-40.0, DEG_F, DEG_C, -40.0},
        {0.0, DEG_C, KELVIN, 273.15},
        {0.0, DEG_C, DEG_R, 491.67},
        {0.0, KELVIN, DEG_F, -459.67},
        {68.0, DEG_F, KELVIN, 293.15},
        {536.67, DEG_R, DEG_C, 25.0},
        {21.5, DEG_C, DEG_C, 21.5},
    });
    // A difference converts with the scale only.
    EXPECT_NEAR(Temperature(10.0, DEG_C).get_rel_double(DEG_F), 18.0, 1e-12);
    EXPECT_NEAR(Temperature(18.0, DEG_R).get_rel_double(KELVIN), 10.0, 1e-12);
    // Converted as a reading, 5 K would be -268.15 °C; as a difference it stays 5, since both
    // scales have degrees of the same size.
    EXPECT_NEAR(Temperature(5.0, KELVIN).get_rel_double(DEG_C), 5.0, 1e-12);
    EXPECT_TRUE(std::isnan(Temperature(5.0, TEMPERATURE_INVALID).get_rel_double(DEG_C)));
    EXPECT_TRUE(std::isnan(Temperature(5.0, DEG_C).get_rel_double(static_cast<TemperatureUnits>(5))));
    ExpectInvalid<Temperature>({0, 5, 7, 8, 64, 255, -1}, DEG_C);
    EXPECT_TRUE(std::isnan(Temperature().get_double(DEG_C)));
}

TEST(Temperature, DifferenceAndComparisonConvertTheRightOperand)
{
    const Temperature warm(25.0, DEG_C);
    const Temperature cool(68.0, DEG_F); // 20 °C
    // The result takes the left operand's unit, and 25 - 20 gives 5. It is a plain Temperature, so
    // get_double into another scale would still add the offset (41 °F); get_rel_double gives the
    // difference, 9.
    const Temperature difference = warm - cool;
    EXPECT_EQ(difference.get_units(), DEG_C);
    EXPECT_NEAR(difference.get_double(DEG_C), 5.0, 1e-12);
    EXPECT_TRUE(warm >= cool);
    EXPECT_FALSE(warm <= cool);
    EXPECT_TRUE(cool <= warm);
    EXPECT_TRUE(Temperature(294.0, KELVIN) >= cool);
    // A default Temperature is NaN, so both orderings are false: a failed >= does not imply <=.
    EXPECT_FALSE(Temperature() >= cool);
    EXPECT_FALSE(Temperature() <= cool);
}

TEST(Temperature, Names)
{
    // Listed in enumerator order from DEG_C = 1, hence the index u - 1 below.
    const char* const remote[] = {"C", "F", "K", "R"};
    for (int u = DEG_C; u <= DEG_R; ++u)
        EXPECT_STREQ(Temperature::get_remote_units_string(static_cast<TemperatureUnits>(u)), remote[u - 1]);
    EXPECT_STREQ(Temperature::GetUnitsString(DEG_C), "\u00b0C");
    EXPECT_STREQ(Temperature::GetUnitsString(DEG_F), "\u00b0F");
    // Five and above give the name of unit 0.
    EXPECT_STREQ(Temperature::GetUnitsString(static_cast<TemperatureUnits>(5)), Temperature::GetUnitsString(TEMPERATURE_INVALID));
    // Parsing ignores case and surrounding whitespace, including a line ending, and takes a remote
    // name, a display name or the unit's number. Longer words such as CELSIUS are not matched by
    // their first letter.
    ExpectParsed<Temperature, TemperatureUnits>({
        {"C", DEG_C},         {"c\r\n", DEG_C}, {"\u00b0F", DEG_F}, {" k ", KELVIN}, {"R", DEG_R},
        {"1", DEG_C},         {"4", DEG_R},     {"0", TEMPERATURE_INVALID},         {"5", TEMPERATURE_INVALID},
        {"", TEMPERATURE_INVALID}, {"CELSIUS", TEMPERATURE_INVALID},
    });
}

TEST(Mass, ConvertsWithCountsAtOneHundredThousandPerKilogram)
{
    // A count is 0.01 g, so 12345 counts are 123.45 g.
    ExpectConversions<Mass, MassUnits>({
        {1.0, KILOGRAMS, COUNTS, 100000.0},
        {500.0, GRAMS, COUNTS, 50000.0},
        {12345.0, COUNTS, GRAMS, 123.45},
        {1.0, POUNDS, KILOGRAMS, 0.45359237},
        {1.0, POUNDS, OUNCES, 16.0},
        {1.0, KILOGRAMS, POUNDS, 2.2046226218487757},
        {2.5, KILOGRAMS, KILOGRAMS, 2.5},
    });
    ExpectInvalid<Mass>({0, 6, 7, 8, 64, 255, -1}, KILOGRAMS);
    EXPECT_TRUE(std::isnan(Mass().get_double(KILOGRAMS)));
    // Both sides must be brought to one unit first: compared as bare numbers, 1 would be less than
    // 999.
    EXPECT_TRUE(Mass(1.0, KILOGRAMS) > Mass(999.0, GRAMS));
    EXPECT_TRUE(Mass(1.0, POUNDS) < Mass(454.0, GRAMS));
    EXPECT_STREQ(Mass::GetUnitsString(GRAMS), "grams");
    ExpectParsed<Mass, MassUnits>({
        {"GRAMS", GRAMS}, {"kilograms", KILOGRAMS}, {"Counts\n", COUNTS}, {"5", COUNTS},
        {"6", MASS_INVALID}, {"tons", MASS_INVALID}, {"", MASS_INVALID},
    });
}

TEST(Mass, EveryWholeCountGoesToKilogramsAndBackUnchanged)
{
    // Up to twice the largest load cell's 10 kg.
    constexpr long LARGEST = 2000000;
    // Failures are tallied and reported once, with the first bad count, instead of printing a
    // message for each of two million steps.
    long wrong = 0, first = -1;
    for (long n = 0; n <= LARGEST; ++n)
    {
        const double kg = Mass(static_cast<double>(n), COUNTS).get_double(KILOGRAMS);
        // The comparison is exact on purpose, and the negated mass must mirror the positive one.
        // At n = 0 this compares negative zero, which equals zero.
        if (Mass(kg, KILOGRAMS).get_double(COUNTS) != static_cast<double>(n) ||
            Mass(-kg, KILOGRAMS).get_double(COUNTS) != -static_cast<double>(n))
        {
            ++wrong;
            if (first < 0)
                first = n;
        }
    }
    EXPECT_EQ(wrong, 0) << "first at " << first << " counts";
    // Cases where simple scaling can miss the last bit: in doubles 0.29 * 100000 gives
    // 28999.999999999996, not 29000. The half count in the last row must survive unrounded.
    struct
    {
        double value;
        MassUnits from, to;
        double expected;
    } const exact[] = {
        {0.29, KILOGRAMS, COUNTS, 29000.0},
        {29000.0, COUNTS, KILOGRAMS, 0.29},
        {290.0, GRAMS, COUNTS, 29000.0},
        {1.0, COUNTS, GRAMS, 0.01},
        {12345.5, COUNTS, COUNTS, 12345.5},
    };
    for (const auto& c : exact)
        EXPECT_EQ(Mass(c.value, c.from).get_double(c.to), c.expected) << c.value << " " << c.from << " to " << c.to;
    EXPECT_NEAR(Mass(0.123456789, KILOGRAMS).get_double(COUNTS), 12345.6789, 1e-9) << "a fraction of a count stays";
    // Equality across units has no tolerance here, so it depends on the exact conversion checked
    // above.
    EXPECT_TRUE(Mass(0.29, KILOGRAMS) == Mass(29000.0, COUNTS));
    EXPECT_TRUE(std::isnan(Mass(1.0, static_cast<MassUnits>(64)).get_double(COUNTS)));
    EXPECT_TRUE(std::isnan(Mass(1.0, COUNTS).get_double(static_cast<MassUnits>(-1))));
}

// This differs from plain doubles, where NaN != NaN is true. Code can't use != to notice a missing
// value.
TEST(UnitValue, InequalityWithNaNIsFalseLikeEveryComparison)
{
    // As for Pressure: "a != b" holds only for two numbers that differ.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Temperature() != Temperature(20.0, DEG_C));
    EXPECT_FALSE(Temperature(20.0, DEG_C) != Temperature());
    EXPECT_FALSE(Mass(nan, KILOGRAMS) != Mass(nan, KILOGRAMS));
    // Both values are 1.0; the bad unit alone makes the comparison false.
    EXPECT_FALSE(Mass(1.0, static_cast<MassUnits>(64)) != Mass(1.0, KILOGRAMS));
    EXPECT_TRUE(Temperature(20.0, DEG_C) != Temperature(20.0, DEG_F));
    EXPECT_FALSE(Temperature(0.0, DEG_C) != Temperature(273.15, KELVIN));
}

TEST(Time, ConvertsDurations)
{
    ExpectConversions<Time, TimeUnits>({
        {1.0, HOURS, SECONDS, 3600.0},
        {90.0, SECONDS, MINUTES, 1.5},
        {1.0, THREE_HOURS, MINUTES, 180.0},
        {6.0, HOURS, THREE_HOURS, 2.0},
    });
    // The units start at SECONDS = 3, so 0, 1 and 2 are invalid here although low numbers are
    // valid for other quantities.
    ExpectInvalid<Time>({0, 1, 2, 7, 8, 64, 255, -1}, SECONDS);
    for (int u = SECONDS; u <= THREE_HOURS; ++u)
        EXPECT_TRUE(Time::isValidUnit(static_cast<TimeUnits>(u))) << u;
    EXPECT_STREQ(Time::GetUnitsString(SECONDS), "seconds");
    // A name that starts with a digit is still a name.
    ExpectParsed<Time, TimeUnits>({
        {"SECONDS", SECONDS}, {"minutes", MINUTES}, {"3 HOURS", THREE_HOURS}, {"3hours", THREE_HOURS},
        {"3", SECONDS},       {"1", TIME_INVALID},  {"2", TIME_INVALID},      {"s", TIME_INVALID},
    });
}

TEST(Length, ConvertsThroughMetres)
{
    // 30.48 m is 3048 cm, and 3048 / 2.54 = 1200 inches.
    ExpectConversions<Length, LengthUnits>({
        {1.0, INCHES, CM, 2.54},
        {1.0, METERS, CM, 100.0},
        {30.48, METERS, INCHES, 1200.0},
    });
    ExpectInvalid<Length>({0, 3, 5, 8, 64, 255, -1}, METERS);
    EXPECT_STREQ(Length::GetUnitsString(CM), "cm");
    EXPECT_STREQ(Length::GetUnitsString(INCHES), "in");
}

// The published factor has seven digits and differs from the full one by about 2.1e-7 in relative
// terms, hence the allowance of 4e-7. The reverse conversion is held to the full factor.
TEST(Density, ConvertsThroughKilogramsPerCubicMetre)
{
    // NIST SP 811: lb/ft³ = 1.601846E+01 kg/m³.
    EXPECT_NEAR(Density(1.0, LB_PER_FT3).get_double(KG_PER_M3), 16.01846, 16.01846 * 4e-7);
    EXPECT_NEAR(Density(1.2, KG_PER_M3).get_double(LB_PER_FT3), 1.2 / 16.018463373960138, 1e-15);
    ExpectInvalid<Density>({0, 2, 3, 4, 6, 8, 64, 255, -1}, KG_PER_M3);
    EXPECT_TRUE(std::isnan(Density().get_double(KG_PER_M3)));
    // A default Density has a valid unit, so its NaN comes from the value.
    EXPECT_EQ(Density().get_units(), KG_PER_M3);
    EXPECT_STREQ(Density::GetUnitsString(KG_PER_M3), "kg/m\u00b3");
}

TEST(Acceleration, ConvertsAndComparesInTheLeftUnit)
{
    ExpectConversions<Acceleration, AccelerationUnits>({
        {9.80665, M_PER_S2, FT_PER_S2, 32.17404855643045},
        {9.80665, M_PER_S2, CM_PER_S2, 980.665},
        {1.0, FT_PER_S2, CM_PER_S2, 30.48},
    });
    ExpectInvalid<Acceleration>({0, 8, 64, 255, -1}, M_PER_S2);
    // 32.17 ft/s² is about 9.8054 m/s², which lies between the 9.81 and 9.80 tried on the left.
    EXPECT_TRUE(Acceleration(9.81, M_PER_S2) >= Acceleration(32.17, FT_PER_S2));
    EXPECT_FALSE(Acceleration(9.80, M_PER_S2) >= Acceleration(32.17, FT_PER_S2));
    EXPECT_TRUE(Acceleration(980.0, CM_PER_S2) <= Acceleration(9.81, M_PER_S2));

    // Remote names must stay plain ASCII, while the local name carries a superscript two; the
    // parser accepts either form.
    const char* const remote[] = {"M/S2", "CM/S2", "FT/S2"};
    for (int u = M_PER_S2; u <= FT_PER_S2; ++u)
    {
        const AccelerationUnits unit = static_cast<AccelerationUnits>(u);
        EXPECT_STREQ(Acceleration::get_remote_units_string(unit), remote[u - 1]);
        EXPECT_TRUE(IsPlainAscii(Acceleration::get_remote_units_string(unit)));
    }
    EXPECT_STREQ(Acceleration::get_local_units_string(M_PER_S2), "m/s\u00b2");
    ExpectParsed<Acceleration, AccelerationUnits>({
        {"M/S2", M_PER_S2}, {"ft/s2", FT_PER_S2}, {"cm/s\u00b2", CM_PER_S2}, {"2", CM_PER_S2},
        {"G", ACCELERATION_INVALID}, {"", ACCELERATION_INVALID}, {"4", ACCELERATION_INVALID},
    });
}
