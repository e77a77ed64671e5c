#include "instrument/modules/head/gas-density.h"

#include <cmath>

namespace
{
constexpr double CELSIUS_ZERO = 273.15;
constexpr double GAS_CONSTANT = 8.314462618;     // J/(mol K), CODATA 2018
constexpr int MAX_DENSITY_ITERATIONS = 30;
constexpr int HIGHER_TERMS = 5;

// A gas as the virial series Z = 1 + B r + C r² + r³ (H0 + H1 r + ... + H4 r⁴), r in mol/dm³,
// each coefficient a polynomial in x = 300 K / T: B cubic, C and the H quadratic.
struct sVirialGas
{
    double molarMass; // kg/mol
    double b[4];      // dm³/mol
    double c[3];      // dm⁶/mol²
    double higher[HIGHER_TERMS][3];
};

// B and C are the second and third virial coefficients of the reference equation of state of
// Span, Lemmon, Jacobsen, Wagner and Yokozeki (J. Phys. Chem. Ref. Data 29, 1361, 2000), as
// cubic and quadratic polynomials in x over 263 to 383 K (B(273.15 K) = -10.30 cm³/mol,
// B(373.15 K) = 6.28 cm³/mol, C about 1400 cm⁶/mol², as in the standard compilations). H0 to
// H2 are fitted to the same equation up to 52 MPa, where a series ending at C is 0.12 % off at
// 10 MPa and 9 % at 50 MPa.
constexpr sVirialGas NITROGEN = {
    28.0134e-3,
    {40.074218122486975e-3, -29.592806042941433e-3, -17.294407509406074e-3, 2.2594076531502107e-3},
    {1371.868998806231e-6, -593.1142414925542e-6, 631.7934381528389e-6},
    {{8.140799211167566e-06, 7.173515853536991e-06, -6.359918094853736e-06},
     {1.499759826563525e-06, 4.489608185610372e-06, -4.301076343498003e-06},
     {-6.257181379336173e-08, -3.640340015435637e-08, 1.264639926317048e-07},
     {0.0, 0.0, 0.0},
     {0.0, 0.0, 0.0}},
};

// Dry air by the reference equation of state of Lemmon, Jacobsen, Penoncello and Friend
// (J. Phys. Chem. Ref. Data 29, 331, 2000), M = 28.9586 g/mol: B and C its virial coefficients
// over 263 to 383 K (B(273.15 K) = -13.56 cm³/mol, B(373.15 K) = 3.18 cm³/mol), H0 to H4 fitted
// to it over 0.1 to 52 MPa and 0 to 100 °C, within 0.006 % in density there (three H terms
// leave 0.11 % near 10 MPa). tools/dry-air-virial-fit evaluates the equation and makes the fit.
constexpr sVirialGas DRY_AIR = {
    28.9586e-3,
    {0.03736464382650614, -0.02992282237286034, -0.01753810659961396, 0.002334287152424409},
    {0.0012531751317931118, 0.000312314729244732, 0.0002461467483334376},
    {{4.265915998854155e-05, -0.0003057767344529967, 9.931781696786221e-05},
     {-4.346618571433011e-06, 5.122083111620912e-05, -1.759159019890858e-05},
     {4.3812273209143236e-07, -4.160747758605058e-06, 1.4006748210904759e-06},
     {-2.5111955568236677e-08, 1.9817777114855344e-07, -7.447644138879393e-08},
     {6.029974390884303e-10, -4.018130819798736e-09, 1.7789848260022826e-09}},
};

struct sVirial
{
    double b, c;
    double higher[HIGHER_TERMS]; // per the powers of mol/dm³ from the third
};

sVirial Coefficients(const sVirialGas& gas, double kelvin)
{
    const double x = 300.0 / kelvin;
    const double x2 = x * x;
    sVirial v;
    v.b = gas.b[0] + gas.b[1] * x + gas.b[2] * x2 + gas.b[3] * x2 * x;
    v.c = gas.c[0] + gas.c[1] * x + gas.c[2] * x2;
    for (int k = 0; k < HIGHER_TERMS; ++k)
        v.higher[k] = gas.higher[k][0] + gas.higher[k][1] * x + gas.higher[k][2] * x2;
    return v;
}

double Z(const sVirial& v, double r) // r in mol/dm³
{
    double rest = 0.0;
    for (int k = HIGHER_TERMS - 1; k >= 0; --k)
        rest = rest * r + v.higher[k];
    return 1.0 + r * (v.b + r * (v.c + r * rest));
}

// d(r Z)/dr
double DerivativeOfRZ(const sVirial& v, double r)
{
    double rest = 0.0;
    for (int k = HIGHER_TERMS - 1; k >= 0; --k)
        rest = rest * r + (k + 4) * v.higher[k];
    return 1.0 + r * (2.0 * v.b + r * (3.0 * v.c + r * rest));
}

double Density(const sVirialGas& gas, double kilopascals, double celsius)
{
    const double T = celsius + CELSIUS_ZERO;
    if (std::isnan(kilopascals) || std::isnan(T))
        return std::nan("");
    if (kilopascals <= 0.0)
        return 0.0;
    const sVirial v = Coefficients(gas, T);
    // p = r RT Z(r), solved for r by Newton's method from the ideal gas (r in mol/dm³, so
    // RT in kPa dm³/mol).
    const double rt = GAS_CONSTANT * T;
    double r = kilopascals / rt;
    for (int i = 0; i < MAX_DENSITY_ITERATIONS; ++i)
    {
        const double step = (r * Z(v, r) - kilopascals / rt) / DerivativeOfRZ(v, r);
        r -= step;
        if (!(std::fabs(step) > 1e-13 * r))
            break;
    }
    return r * gas.molarMass * 1000.0;
}
} // namespace

sMoistAir MoistAirDensity(double p, double t, double relativeHumidityPercent)
{
    const double h = relativeHumidityPercent / 100.0;
    const double T = t + CELSIUS_ZERO;
    sMoistAir air;
    air.saturationVapourPressure = std::exp(1.2811805e-5 * T * T - 1.9509874e-2 * T + 34.04926034 - 6353.6311 / T);
    const double f = 1.00062 + 3.14e-8 * p + 5.6e-7 * t * t;
    double xv = h * f * air.saturationVapourPressure;
    if (p > 1e-4)
        xv /= p;
    const double z = 1.0 -
                     (p / T) * (1.62419e-6 - 2.8969e-8 * t + 1.088e-10 * t * t + (5.757e-6 - 2.589e-8 * t) * xv +
                                (1.9297e-4 - 2.285e-6 * t) * xv * xv) +
                     (p * p / (T * T)) * (1.73e-11 - 1.034e-8 * xv * xv);
    air.density = 0.00348353 * p * (1.0 - 0.378 * xv) / (z * T);
    return air;
}

double NitrogenCompressibility(double molesPerCubicMetre, double kelvin)
{
    return Z(Coefficients(NITROGEN, kelvin), molesPerCubicMetre / 1000.0);
}

double NitrogenDensity(double kilopascals, double celsius)
{
    return Density(NITROGEN, kilopascals, celsius);
}

double DryAirDensity(double kilopascals, double celsius)
{
    return Density(DRY_AIR, kilopascals, celsius);
}
