#include "instrument/modules/head/gas-density.h"

#include <cmath>

namespace
{
constexpr double CELSIUS_ZERO = 273.15;
constexpr double GAS_CONSTANT = 8.314462618;     // J/(mol K), CODATA 2018
constexpr double NITROGEN_MOLAR_MASS = 28.0134e-3; // kg/mol
constexpr int MAX_DENSITY_ITERATIONS = 30;

// The virial series of nitrogen, Z = 1 + B rho + C rho² + rho³ (D + E rho + F rho²), rho in
// mol/dm³, x = 300 K / T. B and C are the second and third virial coefficients of the reference
// equation of state of Span, Lemmon, Jacobsen, Wagner and Yokozeki (J. Phys. Chem. Ref. Data 29,
// 1361, 2000), as cubic and quadratic polynomials in x over 263 to 383 K (B(273.15 K) =
// -10.30 cm³/mol, B(373.15 K) = 6.28 cm³/mol, C about 1400 cm⁶/mol², as in the standard
// compilations). D, E and F are fitted to the same equation up to 52 MPa, where a series ending
// at C is 0.12 % off at 10 MPa and 9 % at 50 MPa.
constexpr double B_COEFF[4] = {40.074218122486975e-3, -29.592806042941433e-3, -17.294407509406074e-3,
                               2.2594076531502107e-3}; // dm³/mol
constexpr double C_COEFF[3] = {1371.868998806231e-6, -593.1142414925542e-6, 631.7934381528389e-6};
constexpr double HIGHER_COEFF[3][3] = {
    {8.140799211167566e-06, 7.173515853536991e-06, -6.359918094853736e-06},
    {1.499759826563525e-06, 4.489608185610372e-06, -4.301076343498003e-06},
    {-6.257181379336173e-08, -3.640340015435637e-08, 1.264639926317048e-07},
};

struct sVirial
{
    double b, c, d, e, f; // per the powers of mol/dm³
};

sVirial Coefficients(double kelvin)
{
    const double x = 300.0 / kelvin;
    const double x2 = x * x;
    sVirial v;
    v.b = B_COEFF[0] + B_COEFF[1] * x + B_COEFF[2] * x2 + B_COEFF[3] * x2 * x;
    v.c = C_COEFF[0] + C_COEFF[1] * x + C_COEFF[2] * x2;
    v.d = HIGHER_COEFF[0][0] + HIGHER_COEFF[0][1] * x + HIGHER_COEFF[0][2] * x2;
    v.e = HIGHER_COEFF[1][0] + HIGHER_COEFF[1][1] * x + HIGHER_COEFF[1][2] * x2;
    v.f = HIGHER_COEFF[2][0] + HIGHER_COEFF[2][1] * x + HIGHER_COEFF[2][2] * x2;
    return v;
}

double Z(const sVirial& v, double r) // r in mol/dm³
{
    const double r3 = r * r * r;
    return 1.0 + v.b * r + v.c * r * r + r3 * (v.d + v.e * r + v.f * r * r);
}

// d(r Z)/dr
double DerivativeOfRZ(const sVirial& v, double r)
{
    const double r3 = r * r * r;
    return 1.0 + 2.0 * v.b * r + 3.0 * v.c * r * r + r3 * (4.0 * v.d + 5.0 * v.e * r + 6.0 * v.f * r * r);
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

double DryAirFitDensity(double p, double t)
{
    return 0.01943263 + 0.01270828 * p - 0.0006669841 * t - 3.939412e-5 * p * t;
}

double NitrogenCompressibility(double molesPerCubicMetre, double kelvin)
{
    return Z(Coefficients(kelvin), molesPerCubicMetre / 1000.0);
}

double NitrogenDensity(double kilopascals, double celsius)
{
    const double T = celsius + CELSIUS_ZERO;
    if (std::isnan(kilopascals) || std::isnan(T))
        return std::nan("");
    if (kilopascals <= 0.0)
        return 0.0;
    const sVirial v = Coefficients(T);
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
    return r * NITROGEN_MOLAR_MASS * 1000.0;
}
