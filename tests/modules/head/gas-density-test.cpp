// The gas densities of the buoyancy and fluid-head corrections against published values.
#include "instrument/modules/head/gas-density.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct sAirCase
{
    double humidity; // %
    double saturation;
    double density;
};

TEST(GasDensity, MoistAirAt20CelsiusAndOneAtmosphere)
{
    for (const sAirCase& c : {sAirCase{50.0, 2338.6, 1.1993}, sAirCase{0.0, 2338.6, 1.2045}})
    {
        SCOPED_TRACE(c.humidity);
        const sMoistAir air = MoistAirDensity(101325.0, 20.0, c.humidity);
        EXPECT_NEAR(air.saturationVapourPressure, c.saturation, 0.05);
        EXPECT_NEAR(air.density, c.density, 0.00005);
    }
}

TEST(GasDensity, MoistAirWithoutPressureDoesNotDivideByZero)
{
    const sMoistAir air = MoistAirDensity(0.0, 20.0, 50.0);
    EXPECT_TRUE(std::isfinite(air.density));
    EXPECT_TRUE(std::isnan(MoistAirDensity(NAN, 20.0, 50.0).density));
}

// Nitrogen against published densities, and against the reference equation itself where no
// table row of this temperature and pressure is published.
struct sNitrogenRow
{
    double kilopascals;
    double celsius;
    double density; // kg/m³
    double tolerance; // relative
    const char* source;
};

constexpr double KELVIN = 273.15;
const sNitrogenRow NITROGEN_ROWS[] = {
    // Span, Lemmon, Jacobsen, Wagner, Yokozeki, J. Phys. Chem. Ref. Data 29 (2000) 1361,
    // table of the single-phase region: 350 K, 20 MPa, 6.3552 mol/dm³ (x 28.01348 g/mol).
    {20000.0, 350.0 - KELVIN, 6.3552 * 28.01348, 1e-4, "Span et al. 2000, table, 350 K 20 MPa"},
    // Younglove, J. Phys. Chem. Ref. Data 11 Suppl. 1 (1982), appendix tables, kg/m³ to the
    // digits printed.
    {101.325, 300.0 - KELVIN, 1.138, 5e-4, "Younglove 1982, 300 K 0.101325 MPa"},
    {800.0, 350.0 - KELVIN, 7.693, 2e-4, "Younglove 1982, 350 K 0.8 MPa"},
    {40000.0, 370.0 - KELVIN, 293.2, 1e-3, "Younglove 1982, 370 K 40 MPa (older equation, 0.03 % from Span 2000)"},
    // The Span et al. 2000 equation evaluated at the points the instrument works at; the same
    // evaluation gives the table row above to 1e-7.
    {101.325, 20.0, 1.16483, 1e-4, "Span et al. 2000 equation"},
    {101.325, 0.0, 1.25039, 1e-4, "Span et al. 2000 equation"},
    {1000.0, 20.0, 11.51836, 2e-4, "Span et al. 2000 equation"},
    {5000.0, 50.0, 51.93203, 2e-4, "Span et al. 2000 equation"},
    {10000.0, 0.0, 125.24775, 2e-4, "Span et al. 2000 equation"},
    {10000.0, 20.0, 114.84168, 2e-4, "Span et al. 2000 equation"},
    {10000.0, 100.0, 87.42786, 2e-4, "Span et al. 2000 equation"},
    {20000.0, 20.0, 218.54435, 2e-4, "Span et al. 2000 equation"},
    {50100.0, 0.0, 447.51505, 2e-4, "Span et al. 2000 equation"},
    {50100.0, 20.0, 420.67634, 2e-4, "Span et al. 2000 equation"},
    {50100.0, 100.0, 339.49130, 2e-4, "Span et al. 2000 equation"},
};

TEST(GasDensity, NitrogenMatchesReferenceDensities)
{
    for (const sNitrogenRow& row : NITROGEN_ROWS)
    {
        SCOPED_TRACE(row.source);
        SCOPED_TRACE(row.kilopascals);
        SCOPED_TRACE(row.celsius);
        EXPECT_NEAR(NitrogenDensity(row.kilopascals, row.celsius) / row.density, 1.0, row.tolerance);
    }
}

TEST(GasDensity, NitrogenOutsideTheGasRange)
{
    EXPECT_EQ(NitrogenDensity(0.0, 20.0), 0.0);
    EXPECT_EQ(NitrogenDensity(-5.0, 20.0), 0.0);
    EXPECT_TRUE(std::isnan(NitrogenDensity(NAN, 20.0)));
    EXPECT_TRUE(std::isnan(NitrogenDensity(1000.0, NAN)));
    // Near zero pressure the gas is ideal.
    EXPECT_NEAR(NitrogenCompressibility(0.0, 293.15), 1.0, 1e-12);
}

// Dry air against the reference equation of Lemmon, Jacobsen, Penoncello and Friend (J. Phys.
// Chem. Ref. Data 29, 331, 2000), M = 28.9586 g/mol, evaluated outside the instrument by
// tools/dry-air-virial-fit over the range the column works in, its corners included.
struct sDryAirRow
{
    double kilopascals;
    double celsius;
    double density; // kg/m³
};

const sDryAirRow DRY_AIR_ROWS[] = {
    {100.0, 0.0, 1.27585},      {101.325, 0.0, 1.29276},    {101.325, 20.0, 1.20429},
    {101.325, 100.0, 0.94565},  {1000.0, 20.0, 11.92216},   {1000.0, 100.0, 9.32265},
    {5000.0, 50.0, 53.96823},   {10000.0, 0.0, 131.40227},  {10000.0, 20.0, 120.23501},
    {10000.0, 100.0, 91.13981}, {20000.0, 20.0, 231.59268}, {50100.0, 0.0, 481.14309},
    {50100.0, 20.0, 451.13504}, {50100.0, 100.0, 361.04310}, {52000.0, 0.0, 490.44097},
    {52000.0, 100.0, 370.02721},
};

TEST(GasDensity, DryAirMatchesItsReferenceEquation)
{
    for (const sDryAirRow& row : DRY_AIR_ROWS)
    {
        SCOPED_TRACE(row.kilopascals);
        SCOPED_TRACE(row.celsius);
        EXPECT_NEAR(DryAirDensity(row.kilopascals, row.celsius) / row.density, 1.0, 2e-4);
    }
}

TEST(GasDensity, DryAirOutsideTheGasRange)
{
    EXPECT_EQ(DryAirDensity(0.0, 20.0), 0.0);
    EXPECT_EQ(DryAirDensity(-5.0, 20.0), 0.0);
    EXPECT_TRUE(std::isnan(DryAirDensity(NAN, 20.0)));
    EXPECT_TRUE(std::isnan(DryAirDensity(1000.0, NAN)));
    // A near vacuum is an ideal gas: p M / (R T).
    EXPECT_NEAR(DryAirDensity(0.001, 20.0) / (1.0 * 28.9586e-3 / (8.314462618 * 293.15)), 1.0, 1e-8);
}

// The linear fit in pressure the fluid head used before gave 105.0544 Pa for a metre of dry air
// at 1000 kPa and 20 °C; the real gas gives 105.1064 Pa, 0.05 % more. Where the fit was worst
// (-6.4 % at 1 MPa and 100 °C, +32 % at 50 MPa) the density now holds too.
TEST(GasDensity, DryAirNoLongerTheLinearFit)
{
    EXPECT_NEAR((DryAirDensity(1000.0, 20.0) - DryAirDensity(101.325, 20.0)) * 9.80665, 105.1064, 0.01);
    EXPECT_NEAR(DryAirDensity(1000.0, 100.0), 9.32265, 0.002);
    EXPECT_NEAR(DryAirDensity(50000.0, 20.0), 450.630, 0.09);
}
} // namespace
