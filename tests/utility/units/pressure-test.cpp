/*
 * Pins down how Pressure converts between units and pressure types, how it calculates and
 * compares, and how names of units and types are written and parsed. Conversions draw on
 * program-wide state: the ambient pressure for gauge and absolute, span and offset for percent of
 * full scale, and a base and multiplier for each of the two user units. The fixture resets that
 * state before each test, so a test may change it without restoring it. Fixed factors are checked
 * against a separate reference table, and a conversion that has no answer must give NaN.
 */
#include "instrument/utility/units/pressure.h"

#include "tests/utility/units/plain-ascii.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// Read during static construction, before main: the ambient pressure and the unit table must
// already hold their values then.
const double ambientBeforeMain = Pressure::get_ambient().get_double(PSI);

// One standard atmosphere, the reference from which the shifted values in the tests below are
// worked out.
const Pressure STANDARD_AMBIENT(1.01325, BAR, BAROMETER);

// Resets what the tests change in the static members of Pressure; without it a result would depend
// on which test ran before.
class PressureTest : public ::testing::Test
{
protected:
    // The program-wide state each test starts from.
    void SetUp() override
    {
        Pressure::ambient_pressure = STANDARD_AMBIENT;
        Pressure::set_pfs_span(100.0);
        Pressure::set_pfs_offset(0.0);
        // The bases are set before the multipliers because a change of base converts the
        // multiplier already held. In the other order, a base left over from an earlier test would
        // turn the 1.0 into something else.
        ASSERT_TRUE(Pressure::set_user_base1(PSI, DIFFERENTIAL));
        ASSERT_TRUE(Pressure::set_user_base2(PSI, DIFFERENTIAL));
        ASSERT_TRUE(Pressure::set_user_multiplier1(1.0));
        ASSERT_TRUE(Pressure::set_user_multiplier2(1.0));
    }
};

// Size of each unit in Pa from published values, independent of the factors in the code.
// The tolerance is relative and matches the digits the source gives.
struct sReference
{
    PressureUnits unit;
    double pascals;
    // Relative to the value in pascals; 0.0 demands an exact match.
    double tolerance;
    const char* source;
};

// The tolerance covers the rounding of the published figure. For INHG60F, 3376.85 x 2e-6 is about
// 0.007, just more than half of the last printed digit; units defined exactly are held to 1e-15 or
// to equality.
const sReference REFERENCES[] = {
    {PSI, 6894.757293168361, 1e-15, "lbf/in², exact"},
    {INHG0C, 3386.389, 2e-7, "NIST SP 811: inHg conventional 3.386389E+03"},
    {INHG60F, 3376.85, 2e-6, "NIST SP 811: inHg (60 F) 3.37685E+03"},
    {INH2O4C, 249.0889, 2e-7, "NIST SP 811: inH2O conventional 2.490889E+02"},
    {INH2O20C, 248.6423, 1e-6, "water 998.207 kg/m3 at 20 C (CRC) x gn x 1 in"},
    {INH2O60F, 248.84, 2.1e-5, "NIST SP 811: inH2O (60 F) 2.4884E+02"},
    {FTH2O4C, 2989.067, 2e-7, "NIST SP 811: ftH2O conventional 2.989067E+03"},
    {FTH2O20C, 2983.708, 1e-6, "12 x inH2O at 20 C"},
    {FTH2O60F, 2986.08, 2.1e-5, "12 x NIST SP 811 inH2O (60 F)"},
    {MTORR, 0.13332236842105263, 1e-15, "101325/760000, exact"},
    {INSW, 255.31613275, 1e-12, "stated sea water 1025 kg/m3 x gn x 1 in"},
    {FTSW, 3063.793593, 1e-12, "stated sea water 1025 kg/m3 x gn x 1 ft"},
    {ATM, 101325.0, 0.0, "exact"},
    {BAR, 1.0e5, 0.0, "exact"},
    {MBAR, 100.0, 0.0, "exact"},
    {MMH2O4C, 9.80665, 1e-15, "NIST SP 811: mmH2O conventional 9.80665, exact"},
    {CMH2O4C, 98.0665, 1e-15, "NIST SP 811: cmH2O conventional 9.80665E+01"},
    {MH2O4C, 9806.65, 1e-15, "1000 x mmH2O conventional"},
    {MMHG0C, 133.3224, 4e-7, "NIST SP 811: mmHg conventional 1.333224E+02"},
    {CMHG0C, 1333.224, 4e-7, "NIST SP 811: cmHg conventional 1.333224E+03"},
    {MHG0C, 133322.4, 4e-7, "1000 x NIST SP 811 mmHg conventional"},
    {TORR, 133.32236842105263, 1e-15, "101325/760, exact"},
    {KPA, 1.0e3, 0.0, "SI"},
    {PA, 1.0, 0.0, "SI"},
    {DYNCM2, 0.1, 1e-15, "NIST SP 811: dyn/cm2 1.0E-01"},
    {GCM2, 98.0665, 1e-15, "NIST SP 811: gf/cm2 9.80665E+01"},
    {KGCM2, 98066.5, 1e-15, "NIST SP 811: kgf/cm2 9.80665E+04"},
    {KGM2, 9.80665, 1e-15, "NIST SP 811: kgf/m2 9.80665"},
    {MSW, 10051.81625, 1e-12, "stated sea water 1025 kg/m3 x gn x 1 m"},
    {OSI, 430.9223, 2e-7, "NIST SP 811 psi 6.894757E+03 / 16"},
    {PSF, 47.88026, 2e-7, "NIST SP 811: lbf/ft2 4.788026E+01"},
    {TSF, 95760.52, 1e-7, "NIST SP 811: ton-force (2000 lbf) 8.896443E+03 N per ft2"},
    {UHG0C, 0.1333224, 4e-7, "NIST SP 811 mmHg conventional / 1000"},
    {TSI, 13789514.0, 1e-7, "NIST SP 811: ton-force (2000 lbf) 8.896443E+03 N per in2"},
    {HPA, 100.0, 0.0, "SI"},
    {MPA, 1.0e6, 0.0, "SI"},
    {MMH2O20C, 9.789060, 1e-6, "water 998.207 kg/m3 at 20 C (CRC) x gn x 1 mm"},
    {CMH2O20C, 97.89060, 1e-6, "water 998.207 kg/m3 at 20 C (CRC) x gn x 1 cm"},
    {MH2O20C, 9789.060, 1e-6, "water 998.207 kg/m3 at 20 C (CRC) x gn x 1 m"},
};
} // namespace

// Converts 1 of each unit to pascals, so the result is the factor itself. Gauge is used on both
// sides, which keeps the ambient pressure out of it.
TEST_F(PressureTest, EveryFixedFactorMatchesItsPublishedValue)
{
    int checked = 0;
    for (const sReference& r : REFERENCES)
    {
        const double pa = Pressure(1.0, r.unit, GAUGE).get_double(PA);
        EXPECT_NEAR(pa, r.pascals, r.pascals * r.tolerance) << Pressure::get_local_units_string(r.unit) << ": " << r.source;
        // The class's own table must also name where each factor comes from.
        EXPECT_FALSE(std::string(Pressure::pressure_units[r.unit].source).empty());
        ++checked;
    }
    // Every valid unit but percent of full scale and the two user units has a fixed factor.
    EXPECT_EQ(checked, 39);
}

// Goes through pascals and back for each valid unit, including percent of full scale and the user
// units, which are given a base, multiplier and span other than those of SetUp so that a factor of
// 1 cannot hide a mistake.
TEST_F(PressureTest, EveryUnitGoesToPascalsAndBack)
{
    ASSERT_TRUE(Pressure::set_user_base1(BAR, DIFFERENTIAL));
    ASSERT_TRUE(Pressure::set_user_multiplier1(7.5));
    ASSERT_TRUE(Pressure::set_user_base2(INHG60F, DIFFERENTIAL));
    ASSERT_TRUE(Pressure::set_user_multiplier2(0.003));
    // With an offset, percent of full scale near 0 loses digits against the offset; that is
    // the nature of the offset, not of the factors, so it is left out here.
    Pressure::set_pfs_span(1450.0);
    for (int u = 1; u < LASTPUNIT; ++u)
    {
        const PressureUnits unit = static_cast<PressureUnits>(u);
        if (!Pressure::isValidUnit(unit))
            continue;
        // A negative, a very small and a large value. The tolerance scales with them: for 6.02e5
        // it is about 6e-7.
        for (double v : {1.0, -37.25, 1.0e-7, 6.02e5})
        {
            for (PType type : {GAUGE, ABSOLUTE})
            {
                // Type and ambient stay the same in both directions, so the result depends on the
                // unit factors alone.
                const double pa = Pressure(v, unit, type).get_double(PA);
                const double back = Pressure(pa, PA, type).get_double(unit);
                EXPECT_NEAR(back, v, std::fabs(v) * 1e-12) << Pressure::get_local_units_string(unit) << " " << v;
            }
        }
    }
}

// Relations that hold by definition, such as 144 square inches to the square foot or 2000 pounds
// to the ton, and so check pairs of factors against each other.
TEST_F(PressureTest, KnownEquivalences)
{
    EXPECT_NEAR(Pressure(1.0, BAR, GAUGE).get_double(PSI), 14.503773773, 1e-9);
    EXPECT_DOUBLE_EQ(Pressure(760.0, TORR, ABSOLUTE).get_double(ATM), 1.0);
    EXPECT_DOUBLE_EQ(Pressure(1.0, TORR, ABSOLUTE).get_double(MTORR), 1000.0);
    EXPECT_DOUBLE_EQ(Pressure(1.0, ATM, ABSOLUTE).get_double(MBAR), 1013.25);
    EXPECT_DOUBLE_EQ(Pressure(1.0, PSI, GAUGE).get_double(PSF), 144.0);
    EXPECT_DOUBLE_EQ(Pressure(1.0, TSI, GAUGE).get_double(PSI), 2000.0);
    EXPECT_DOUBLE_EQ(Pressure(1.0, FTH2O4C, GAUGE).get_double(INH2O4C), 12.0);
    // The same unit comes back exactly, without a trip through pascals.
    EXPECT_EQ(Pressure(0.1, INH2O60F, GAUGE).get_double(INH2O60F), 0.1);
}

// The ambient pressure is added from gauge or bi-directional to absolute and subtracted the other
// way. Differential, barometer and rate values pass to and from the other types unshifted, as the
// table shows with 1.0.
TEST_F(PressureTest, PressureTypesShiftByTheAmbientPressure)
{
    struct
    {
        PType from;
        PType to;
        // For gauge to absolute this is 1 + 1.01325 = 2.01325.
        double expected; // bar, from 1 bar
    } const cases[] = {
        {GAUGE, ABSOLUTE, 2.01325},
        {BI_DIRECTIONAL, ABSOLUTE, 2.01325},
        {ABSOLUTE, GAUGE, 1.0 - 1.01325},
        {ABSOLUTE, BI_DIRECTIONAL, 1.0 - 1.01325},
        {GAUGE, BI_DIRECTIONAL, 1.0},
        {GAUGE, GAUGE, 1.0},
        {DIFFERENTIAL, ABSOLUTE, 1.0},
        {DIFFERENTIAL, GAUGE, 1.0},
        {GAUGE, DIFFERENTIAL, 1.0},
        {ABSOLUTE, DIFFERENTIAL, 1.0},
        {BAROMETER, GAUGE, 1.0},
        {GAUGE, BAROMETER, 1.0},
        {ABSOLUTE, BAROMETER, 1.0},
        {RATE, ABSOLUTE, 1.0},
        {ABSOLUTE, RATE, 1.0},
    };
    for (const auto& c : cases)
    {
        const Pressure p(1.0, BAR, c.from);
        EXPECT_NEAR(p.get_double(BAR, c.to), c.expected, 1e-12)
            << Pressure::get_pressure_type_string(c.from) << " to " << Pressure::get_pressure_type_string(c.to);
        // The same shift in another unit, with the ambient pressure held in a third one.
        Pressure::ambient_pressure = Pressure(STANDARD_AMBIENT.get_double(INHG0C), INHG0C, BAROMETER);
        // 14.5038 psi is 1 bar, so the result in kPa is 100 times the expected bar value, 201.325
        // for gauge to absolute. The ambient is held in inHg here, so it has to be converted
        // before it is added.
        EXPECT_NEAR(Pressure(14.503773773020923, PSI, c.from).get_double(KPA, c.to), c.expected * 100.0, 1e-9);
        // Put back at once, because the next case begins with the ambient pressure held in bar.
        Pressure::ambient_pressure = STANDARD_AMBIENT;
    }
    // The same type on both sides is a plain unit conversion.
    EXPECT_EQ(Pressure(1.0, BAR, GAUGE).get_double(BAR), 1.0);
    EXPECT_EQ(Pressure(1.0, BAR, ABSOLUTE).get_double(BAR), 1.0);
}

// The first check uses the value captured during static construction: 1.01325 bar is 14.6959 psi.
// A later change of the ambient must show in the next conversion: 1 bar gauge becomes 1.8 bar
// absolute at 0.8 bar.
TEST_F(PressureTest, AmbientPressureIsSetBeforeMainAndAssignable)
{
    EXPECT_NEAR(ambientBeforeMain, 14.695948775513449, 1e-12);
    Pressure::ambient_pressure = Pressure(0.8, BAR, BAROMETER);
    EXPECT_DOUBLE_EQ(Pressure::get_ambient().get_double(BAR), 0.8);
    EXPECT_DOUBLE_EQ(Pressure(1.0, BAR, GAUGE).get_double(BAR, ABSOLUTE), 1.8);
    // Without a barometer reading the ambient is unknown: gauge and absolute cannot convert.
    Pressure::ambient_pressure = Pressure();
    // A default-constructed pressure is NaN, and adding it makes the result NaN instead of a
    // plausible wrong number.
    EXPECT_TRUE(std::isnan(Pressure(1.0, BAR, GAUGE).get_double(BAR, ABSOLUTE)));
    // A differential value needs no ambient and still converts while the ambient is unknown.
    EXPECT_EQ(Pressure(1.0, BAR, DIFFERENTIAL).get_double(PSI, ABSOLUTE), Pressure(1.0, BAR, GAUGE).get_double(PSI));
}

// The result keeps the unit and type of the left operand, so swapping the operands of a sum can
// change both.
TEST_F(PressureTest, ArithmeticConvertsTheRightOperandIntoTheLeftUnitAndType)
{
    const Pressure absolute(3.0, BAR, ABSOLUTE);
    const Pressure gauge(14.503773773020923, PSI, GAUGE); // 1 bar gauge = 2.01325 bar absolute

    // The gauge value is shifted before the subtraction: 3.0 - 2.01325 = 0.98675 bar. Subtracting
    // the bare numbers would give 2.0.
    const Pressure difference = absolute - gauge;
    EXPECT_EQ(difference.get_units(), BAR);
    EXPECT_EQ(difference.get_type(), ABSOLUTE);
    EXPECT_NEAR(difference.get_double(BAR), 3.0 - 2.01325, 1e-12);

    // The differential operand is converted to psi but not shifted, so 1 bar gauge plus 1 bar is 2
    // bar gauge.
    const Pressure sum = gauge + Pressure(1.0, BAR, DIFFERENTIAL);
    EXPECT_EQ(sum.get_units(), PSI);
    EXPECT_EQ(sum.get_type(), GAUGE);
    EXPECT_NEAR(sum.get_double(BAR), 2.0, 1e-12);

    Pressure total(1.0, MBAR, GAUGE);
    // 1 Pa is 0.01 mbar, hence 1.01.
    total += Pressure(1.0, PA, GAUGE);
    EXPECT_NEAR(total.get_double(MBAR), 1.01, 1e-12);

    // Scales the stored gauge number itself; the ambient pressure is not part of what is doubled.
    const Pressure scaled = gauge * 2.0;
    EXPECT_EQ(scaled.get_units(), PSI);
    EXPECT_EQ(scaled.get_type(), GAUGE);
    EXPECT_NEAR(scaled.get_double(BAR), 2.0, 1e-12);
}

// Conversion goes towards the left operand, so the same pair may be compared in another unit and
// type when the sides are swapped.
TEST_F(PressureTest, ComparisonsConvertTheRightOperandIntoTheLeftUnitAndType)
{
    const Pressure absolute(2.0, BAR, ABSOLUTE);
    const Pressure gauge(0.9, BAR, GAUGE);   // 1.91325 bar absolute
    const Pressure diff(1.95, BAR, DIFFERENTIAL); // never shifted
    EXPECT_TRUE(absolute > gauge);
    EXPECT_FALSE(absolute < gauge);
    // Compared as 1.95 against 2.0. If the differential value were shifted by the ambient it would
    // be 2.96325 and the result would turn over.
    EXPECT_TRUE(absolute > diff);
    EXPECT_TRUE(gauge < absolute); // 2 bar absolute is 0.98675 bar gauge
    EXPECT_TRUE(Pressure(1.0, BAR, GAUGE) == Pressure(100.0, KPA, GAUGE));
    EXPECT_TRUE(Pressure(1.0, BAR, GAUGE) <= Pressure(100.0, KPA, GAUGE));
    EXPECT_TRUE(Pressure(1.0, BAR, GAUGE) >= Pressure(100.0, KPA, GAUGE));
    // 100 kPa absolute is -0.01325 bar gauge, so equal numbers of different types do not make
    // equal pressures.
    EXPECT_TRUE(Pressure(1.0, BAR, GAUGE) != Pressure(100.0, KPA, ABSOLUTE));

    // Every comparison with a pressure that is not a number is false, inequality included.
    const Pressure nan;
    // The default unit and type are fixed even though the value is NaN.
    EXPECT_EQ(nan.get_units(), PSI);
    EXPECT_EQ(nan.get_type(), ABSOLUTE);
    // Covers NaN on either side and on both. Since != is false as well, it is not the negation of
    // ==, and code must not use it to find out whether a pressure has a value.
    for (const Pressure& other : {absolute, nan})
    {
        EXPECT_FALSE(nan < other);
        EXPECT_FALSE(nan > other);
        EXPECT_FALSE(nan <= other);
        EXPECT_FALSE(nan >= other);
        EXPECT_FALSE(nan == other);
        EXPECT_FALSE(nan != other);
        EXPECT_FALSE(other != nan);
        EXPECT_FALSE(other < nan);
        EXPECT_FALSE(other >= nan);
    }
}

TEST_F(PressureTest, InvalidUnitsGiveNaN)
{
    // 64, 255 and -1 lie beyond every enumerator: numbers from a settings row or a remote client.
    const PressureUnits invalid[] = {INVALID,
                                     NA,
                                     LASTPUNIT,
                                     static_cast<PressureUnits>(63),
                                     static_cast<PressureUnits>(64),
                                     static_cast<PressureUnits>(255),
                                     static_cast<PressureUnits>(-1)};
    // Each number is tried as source unit, as target unit and as both. The last matters because
    // equal units otherwise return the value unconverted; an invalid unit must not slip through
    // that way.
    for (PressureUnits u : invalid)
    {
        EXPECT_FALSE(Pressure::isValidUnit(u)) << u;
        EXPECT_TRUE(std::isnan(Pressure(1.0, u, GAUGE).get_double(BAR))) << u;
        EXPECT_TRUE(std::isnan(Pressure(1.0, u, GAUGE).get_double(u))) << u;
        EXPECT_TRUE(std::isnan(Pressure(1.0, BAR, GAUGE).get_double(u, ABSOLUTE))) << u;
        // The NaN carries on into comparisons: 1 is not less than 2 when the unit of the 1 is
        // invalid.
        EXPECT_FALSE(Pressure(1.0, u, GAUGE) < Pressure(2.0, BAR, GAUGE)) << u;
        // NA has a display text of its own although it is not a valid unit; the other invalid
        // numbers share the fallback text.
        EXPECT_STREQ(Pressure::get_local_units_string(u), u == NA ? "N/A" : "bad unit, no string");
        EXPECT_STREQ(Pressure::get_qx_units_string(u), "bad unit, no string");
    }
    // Between 1 and LASTPUNIT, NA is the single gap in the valid units.
    for (int u = 1; u < LASTPUNIT; ++u)
        EXPECT_EQ(Pressure::isValidUnit(static_cast<PressureUnits>(u)), u != NA) << u;
}

// The span is given in psi: with 200, 50 psi is 25 % and 25 % is 50 psi.
TEST_F(PressureTest, PercentOfFullScaleUsesSpanAndOffset)
{
    Pressure::set_pfs_span(200.0);
    EXPECT_DOUBLE_EQ(Pressure(50.0, PSI, GAUGE).get_double(PFS), 25.0);
    EXPECT_DOUBLE_EQ(Pressure(25.0, PFS, GAUGE).get_double(PSI), 50.0);

    // An absolute head without an absolute base reads from one standard atmosphere.
    const double atmPsi = Pressure(1.01325, BAR, ABSOLUTE).get_double(PSI);
    // The offset is in psi too and marks where 0 % lies. At 64.696 psi absolute, (64.696 - 14.696)
    // / 200 gives 25 %.
    Pressure::set_pfs_offset(atmPsi);
    EXPECT_NEAR(Pressure(atmPsi + 50.0, PSI, ABSOLUTE).get_double(PFS), 25.0, 1e-12);
    EXPECT_NEAR(Pressure(25.0, PFS, ABSOLUTE).get_double(PSI), atmPsi + 50.0, 1e-12);
    // Applies the span but leaves the offset out in both directions, so 25 % is 50 psi and not
    // 64.696.
    EXPECT_NEAR(Pressure(25.0, PFS, ABSOLUTE).get_double_wo_offset(PSI, ABSOLUTE), 50.0, 1e-12);
    EXPECT_NEAR(Pressure(50.0, PSI, ABSOLUTE).get_double_wo_offset(PFS, ABSOLUTE), 25.0, 1e-12);
    // A difference, such as a stability window, never carries the offset.
    EXPECT_NEAR(Pressure(0.01, PFS, DIFFERENTIAL).get_double(PSI), 0.02, 1e-15);
    EXPECT_NEAR(Pressure(0.02, PSI, DIFFERENTIAL).get_double(PFS), 0.01, 1e-15);
    // A differential target type is enough to leave the offset out, even when the source is
    // absolute: 0.02 / 200 is 0.01 %.
    EXPECT_NEAR(Pressure(0.02, PSI, ABSOLUTE).get_double(PFS, DIFFERENTIAL), 0.01, 1e-15);
    // The right operand is converted to percent: 0.2 psi is 0.1 % of 200, more than 0.05 %.
    EXPECT_TRUE(Pressure(0.05, PFS, DIFFERENTIAL) < Pressure(0.2, PSI, DIFFERENTIAL));

    // Without a span there is no full scale to convert to or from.
    for (double span : {0.0, -1.0, std::nan("")})
    {
        // A span of zero, below zero or NaN makes both directions NaN, which avoids a division by
        // zero and a full scale with the wrong sign.
        Pressure::set_pfs_span(span);
        EXPECT_TRUE(std::isnan(Pressure(1.0, PSI, GAUGE).get_double(PFS))) << span;
        EXPECT_TRUE(std::isnan(Pressure(1.0, PFS, GAUGE).get_double(PSI))) << span;
        // Percent to percent needs no span, so the value comes back unchanged.
        EXPECT_EQ(Pressure(0.01, PFS, DIFFERENTIAL).get_double(PFS), 0.01) << span;
    }
}

// The multiplier says how many user units make one base unit: with bar and 10, 1 bar reads 10, and
// 10 user units are 100 kPa.
TEST_F(PressureTest, UserUnitsAreTheirBaseTimesTheMultiplier)
{
    ASSERT_TRUE(Pressure::set_user_base1(BAR, DIFFERENTIAL));
    ASSERT_TRUE(Pressure::set_user_multiplier1(10.0));
    EXPECT_EQ(Pressure::get_user_base1(), BAR);
    EXPECT_DOUBLE_EQ(Pressure(1.0, BAR, GAUGE).get_double(USER1), 10.0);
    EXPECT_DOUBLE_EQ(Pressure(10.0, USER1, GAUGE).get_double(KPA), 100.0);
    // User unit 2 is independent.
    EXPECT_DOUBLE_EQ(Pressure(1.0, PSI, GAUGE).get_double(USER2), 1.0);

    // A new base keeps the user unit's size: the multiplier is converted.
    ASSERT_TRUE(Pressure::set_user_base1(PSI, DIFFERENTIAL));
    EXPECT_EQ(Pressure::get_user_base1(), PSI);
    // One bar is 14.5038 psi, so 10 per bar becomes about 0.689 per psi, and 1 bar still reads 10
    // below. A caller that wants a particular multiplier must therefore set it after the base.
    EXPECT_NEAR(Pressure::get_user_multiplier1(), 10.0 / 14.503773773020923, 1e-14);
    EXPECT_NEAR(Pressure(1.0, BAR, GAUGE).get_double(USER1), 10.0, 1e-12);

    // A base must be a unit with a fixed factor.
    for (PressureUnits bad : {INVALID, NA, PFS, USER1, USER2, LASTPUNIT})
    {
        // Percent of full scale depends on the span, and a user unit as base could refer to itself
        // or to the other one, so neither is accepted.
        EXPECT_FALSE(Pressure::set_user_base1(bad, DIFFERENTIAL)) << bad;
        EXPECT_FALSE(Pressure::set_user_base2(bad, DIFFERENTIAL)) << bad;
    }
    // A refused base leaves the one set before in place.
    EXPECT_EQ(Pressure::get_user_base1(), PSI);
    EXPECT_EQ(Pressure::get_user_base2(), PSI);
}

// The limit keeps 500 bar within about 99999999 user units, with a small margin that lets the
// limit itself pass despite rounding.
TEST_F(PressureTest, UserMultiplierIsRefusedAboveItsMaximum)
{
    ASSERT_TRUE(Pressure::set_user_base2(BAR, DIFFERENTIAL));
    // In bar this is 99999999 / 500, about 200000. It follows the base: for user unit 1, still in
    // psi from SetUp, 500 bar is 7251.89 psi and the limit is about 13789.5.
    const double max = Pressure::get_max_user_multiplier2();
    EXPECT_DOUBLE_EQ(max, 99999999.0 / 500.0 * 1.0000001);
    EXPECT_DOUBLE_EQ(Pressure::get_max_user_multiplier1(), 99999999.0 / 7251.886886510461 * 1.0000001); // 500 bar in psi
    // The limit is inclusive.
    EXPECT_TRUE(Pressure::set_user_multiplier2(max));
    EXPECT_DOUBLE_EQ(Pressure::get_user_multiplier2(), max);
    // 500 bar then reads just above 99999999 user units.
    EXPECT_NEAR(Pressure(500.0, BAR, GAUGE).get_double(USER2), 99999999.0 * 1.0000001, 1e-6);

    // Just above the limit, zero, negative, NaN and infinity are all refused, and the multiplier
    // accepted before must survive each attempt.
    for (double refused : {max * 1.000001, 0.0, -1.0, std::nan(""), HUGE_VAL})
    {
        EXPECT_FALSE(Pressure::set_user_multiplier2(refused)) << refused;
        EXPECT_DOUBLE_EQ(Pressure::get_user_multiplier2(), max);
    }
}

// Display names may hold UTF-8 characters such as a subscript two, while the remote and Qx names
// go over the wire and must be plain ASCII.
TEST_F(PressureTest, UnitNames)
{
    EXPECT_STREQ(Pressure::get_local_units_string(PSI), "psi");
    EXPECT_STREQ(Pressure::get_local_units_string(BAR), "bar");
    EXPECT_STREQ(Pressure::get_local_units_string(PFS), "% Full Scale");
    EXPECT_STREQ(Pressure::get_local_units_string(INH2O4C), "inH\u2082O @ 4C");
    EXPECT_STREQ(Pressure::get_local_units_string(UHG0C), "\u03bcHg @0C");
    EXPECT_STREQ(Pressure::get_local_units_string(DYNCM2), "dynes/cm\u00b2");
    EXPECT_STREQ(Pressure::get_remote_units_string(BAR), "BAR");
    EXPECT_STREQ(Pressure::get_remote_units_string(USER1), "USER 1");

    // Starts at 0, so entries that are not valid units are checked as well.
    for (int u = 0; u < LASTPUNIT; ++u)
    {
        const PressureUnits unit = static_cast<PressureUnits>(u);
        // The table is indexed by the enumerator, so its rows must stand in enumerator order; a
        // row added out of place would give later units the wrong factor and name.
        EXPECT_EQ(Pressure::pressure_units[u].unit, unit);
        EXPECT_TRUE(IsPlainAscii(Pressure::get_remote_units_string(unit))) << u;
        EXPECT_TRUE(IsPlainAscii(Pressure::get_qx_units_string(unit))) << u;
        EXPECT_GT(std::strlen(Pressure::get_local_units_string(unit)), 0u) << u;
    }
    // Numbers outside the table must yield the fallback text and not read past its end.
    EXPECT_STREQ(Pressure::get_local_units_string(static_cast<PressureUnits>(44)), "bad unit, no string");
    EXPECT_STREQ(Pressure::get_remote_units_string(static_cast<PressureUnits>(63)), "bad unit, no string");
}

// Spellings are compared exactly, with their odd capitals and the digit zero in "inH20", because a
// remote program may match them letter by letter.
TEST_F(PressureTest, QxNamesAreThoseOfTheCompatibleSet)
{
    struct
    {
        PressureUnits unit;
        const char* name;
    } const qx[] = {
        {PA, "Pa"},      {KPA, "kPa"},      {MPA, "Mpa"},      {BAR, "bar"},       {MBAR, "mbar"},
        {PSI, "psi"},    {MMHG0C, "mmHg"},  {INHG60F, "inHg"}, {MH2O20C, "mH2O"}, {INH2O4C, "inH20"},
        {KGCM2, "kgcm2"}, {USER1, "USER"},
    };
    int named = 0;
    for (const auto& q : qx)
        EXPECT_STREQ(Pressure::get_qx_units_string(q.unit), q.name);
    // Counts the units whose Qx name is not the fallback. With the twelve names above already
    // checked, a total of 12 proves that no other unit in the table has one.
    for (int u = 0; u < LASTPUNIT; ++u)
        named += std::strcmp(Pressure::get_qx_units_string(static_cast<PressureUnits>(u)), "bad unit, no string") != 0;
    EXPECT_EQ(named, 12);
}

// A unit is accepted by display name, by remote name or by its number, so the texts this class
// writes for a valid unit under the first two can be read back.
TEST_F(PressureTest, UnitTextParsing)
{
    // Every valid unit is found by its display name and by its remote name.
    for (int u = 1; u < LASTPUNIT; ++u)
    {
        const PressureUnits unit = static_cast<PressureUnits>(u);
        if (!Pressure::isValidUnit(unit))
            continue;
        EXPECT_EQ(Pressure::get_units(Pressure::get_local_units_string(unit)), unit) << u;
        EXPECT_EQ(Pressure::get_units(Pressure::get_remote_units_string(unit)), unit) << u;
        EXPECT_EQ(Pressure::get_units(std::to_string(u)), unit) << u;
    }
    // Case and white space are ignored, also inside a name. A leading number decides by itself, so
    // "14 psi" is unit 14, bar. Names must match in full: neither "ba" nor "barr" is bar. The
    // fallback text, the text of NA and the Qx spelling "inH20" are not names to parse, and a
    // number too large for an integer must be refused, not wrapped.
    struct
    {
        const char* text;
        PressureUnits unit;
    } const cases[] = {
        {" bar\r\n", BAR},   {"Bar", BAR},          {"b a r", BAR},       {"\tKPA", KPA},
        {"user 1", USER1},   {"USER1", USER1},      {"User2", USER2},     {"14", BAR},
        {"014", BAR},        {"14 psi", BAR},       {"1", PSI},           {"43", USER2},
        {"% full scale", PFS}, {"INH\u2082O@4C", INH2O4C}, {"mm hg @ 0c", MMHG0C},
        {"", INVALID},       {"  \r\n", INVALID},   {"furlong", INVALID}, {"barr", INVALID},
        {"ba", INVALID},     {"0", INVALID},        {"36", INVALID},      {"N/A", INVALID},
        {"44", INVALID},     {"99999999999999999999999", INVALID},        {"-14", INVALID},
        {"bad unit, no string", INVALID},           {"inH20", INVALID},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pressure::get_units(std::string(c.text)), c.unit) << '"' << c.text << '"';
    // The explicit length keeps the zero byte and the x in the string. Parsing must look at all
    // five characters; stopping at the zero byte would find "bar".
    EXPECT_EQ(Pressure::get_units(std::string("bar\0x", 5)), INVALID);
}

// Types outside the enumeration give an empty string in both forms, unlike units, which have a
// fallback text. The numbers include 255 and -1, so the lookup has to hold on both sides of its
// range.
TEST_F(PressureTest, PressureTypeNames)
{
    struct
    {
        PType type;
        const char* remote;
        const char* display;
    } const names[] = {
        {GAUGE, "GAUGE", "Gauge"},
        {ABSOLUTE, "ABSOLUTE", "Absolute"},
        {BI_DIRECTIONAL, "BI DIRECTIONAL", "Bi-Directional"},
        {DIFFERENTIAL, "DIFFERENTIAL", "Differential"},
        {BAROMETER, "BAROMETER", "Barometer"},
        {RATE, "RATE", "Rate"},
        {static_cast<PType>(6), "", ""},
        {static_cast<PType>(7), "", ""},
        {static_cast<PType>(8), "", ""},
        {static_cast<PType>(64), "", ""},
        {static_cast<PType>(255), "", ""},
        {static_cast<PType>(-1), "", ""},
    };
    for (const auto& n : names)
    {
        EXPECT_STREQ(Pressure::get_pressure_type_string(n.type), n.remote);
        EXPECT_STREQ(Pressure::get_pressure_type_display_string(n.type), n.display);
    }

    // The letters are case-sensitive and there is no error result: what is not A, B, D or G
    // becomes RATE, so 'a' does too. '\xff' is negative where char is signed, which matters if the
    // character is ever used as an index.
    struct
    {
        char c;
        PType type;
    } const chars[] = {
        {'A', ABSOLUTE}, {'B', BAROMETER}, {'D', DIFFERENTIAL}, {'G', GAUGE}, {'C', RATE},
        {'E', RATE},     {'F', RATE},      {'a', RATE},         {'\0', RATE}, {'\xff', RATE},
    };
    // Printed as a number because some of the characters, such as the zero byte, cannot be shown.
    for (const auto& c : chars)
        EXPECT_EQ(Pressure::charToPType(c.c), c.type) << int(c.c);
}
