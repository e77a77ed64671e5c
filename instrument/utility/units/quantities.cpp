/*
 * Holds the conversion factors of each quantity and the two conversions that differ from the
 * common affine one. The tables are indexed by unit number, so a row's position must equal its
 * enum value, and unassigned numbers keep a placeholder row whose NaN scale makes Row return null.
 * Temperature differences leave out the zero offset, and masses in counts go through kilograms
 * with a whole-number factor.
 */
#include "instrument/utility/units/quantities.h"

#include <cmath>

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* BAD = cUnitText::BAD_UNIT;
constexpr double POUND = 0.45359237; // kg, exact (NIST SP 811 B.8)
constexpr double INCH = 0.0254;      // m, exact
constexpr double FOOT = 0.3048;      // m, exact
// Must stay the reciprocal of the COUNTS row's scale: Mass::get_double converts counts with this
// constant and uses that row only to see that the unit is valid.
constexpr double COUNTS_PER_KG = 100000.0;
// Relative distance from a whole count within which a value is that count: far below what a
// load cell resolves, far above the rounding of a conversion.
constexpr double COUNT_SNAP = 1e-12;
} // namespace

// clang-format off
const sUnitRow<TemperatureUnits> Temperature::unit_table[5] = {
    {TEMPERATURE_INVALID, BAD,   nullptr, NaN,       0.0,                     "no unit"},
    {DEG_C,               "°C",  "C",     1.0,       273.15,                  "K = °C + 273.15 (SI brochure)"},
    {DEG_F,               "°F",  "F",     5.0 / 9.0, 273.15 - 32.0 * 5 / 9.0, "°C = (°F - 32) × 5/9 (NIST SP 811 B.9)"},
    {KELVIN,              "K",   "K",     1.0,       0.0,                     "SI"},
    {DEG_R,               "°R",  "R",     5.0 / 9.0, 0.0,                     "K = °R × 5/9 (NIST SP 811 B.9)"},
};

// The text "3 hours" normalises to 3HOURS and matches the last row by name. Find tries names
// before leading numbers; by number alone the 3 would mean SECONDS.
const sUnitRow<TimeUnits> Time::unit_table[7] = {
    {TIME_INVALID, BAD,       nullptr, NaN,     0.0, "no unit"},
    {TIME_INVALID, BAD,       nullptr, NaN,     0.0, "not assigned"},
    {TIME_INVALID, BAD,       nullptr, NaN,     0.0, "not assigned"},
    {SECONDS,      "seconds", nullptr, 1.0,     0.0, "SI"},
    {MINUTES,      "minutes", nullptr, 60.0,    0.0, "60 s"},
    {HOURS,        "hours",   nullptr, 3600.0,  0.0, "3600 s"},
    {THREE_HOURS,  "3 hours", nullptr, 10800.0, 0.0, "three hours"},
};

const sUnitRow<MassUnits> Mass::unit_table[6] = {
    {MASS_INVALID, BAD,         nullptr, NaN,          0.0, "no unit"},
    {KILOGRAMS,    "kilograms", nullptr, 1.0,          0.0, "SI"},
    {GRAMS,        "grams",     nullptr, 1.0e-3,       0.0, "SI"},
    {POUNDS,       "pounds",    nullptr, POUND,        0.0, "avoirdupois pound, exact (NIST SP 811 B.8)"},
    {OUNCES,       "ounces",    nullptr, POUND / 16.0, 0.0, "avoirdupois ounce, lb/16, exact"},
    {COUNTS,       "counts",    nullptr, 1.0e-5,       0.0, "load-cell counts, 100000 per kg"},
};

const sUnitRow<LengthUnits> Length::unit_table[5] = {
    {LENGTH_INVALID, BAD,  nullptr, NaN,  0.0, "no unit"},
    {METERS,         "m",  nullptr, 1.0,  0.0, "SI"},
    {CM,             "cm", nullptr, 0.01, 0.0, "SI"},
    {LENGTH_INVALID, BAD,  nullptr, NaN,  0.0, "not assigned"},
    {INCHES,         "in", nullptr, INCH, 0.0, "0.0254 m exact (NIST SP 811 B.8)"},
};

const sUnitRow<DensityUnits> Density::unit_table[6] = {
    {DENSITY_INVALID, BAD,      nullptr, NaN,                        0.0, "no unit"},
    {KG_PER_M3,       "kg/m³",  nullptr, 1.0,                        0.0, "SI"},
    {DENSITY_INVALID, BAD,      nullptr, NaN,                        0.0, "not assigned"},
    {DENSITY_INVALID, BAD,      nullptr, NaN,                        0.0, "not assigned"},
    {DENSITY_INVALID, BAD,      nullptr, NaN,                        0.0, "not assigned"},
    {LB_PER_FT3,      "lb/ft³", nullptr, POUND / (FOOT * FOOT * FOOT), 0.0, "lb/ft³, exact (NIST SP 811 B.8: 16.01846 kg/m³)"},
};

// These rows have remote names, so get_remote_units_string returns text for them; a row with a
// null remote name yields BAD_UNIT there.
const sUnitRow<AccelerationUnits> Acceleration::unit_table[4] = {
    {ACCELERATION_INVALID, BAD,     nullptr, NaN,  0.0, "no unit"},
    {M_PER_S2,             "m/s²",  "M/S2",  1.0,  0.0, "SI"},
    {CM_PER_S2,            "cm/s²", "CM/S2", 0.01, 0.0, "gal, exact (NIST SP 811 B.8)"},
    {FT_PER_S2,            "ft/s²", "FT/S2", FOOT, 0.0, "0.3048 m/s² exact (NIST SP 811 B.8)"},
};
// clang-format on

double Temperature::get_rel_double(TemperatureUnits to) const
{
    const sUnitRow<TemperatureUnits>* from = Row(units);
    const sUnitRow<TemperatureUnits>* into = Row(to);
    if (from == nullptr || into == nullptr)
        return NaN;
    // A difference of 9 °F gives 9 × 5/9 / 1 = 5 °C, while get_double would treat it as a reading
    // and give about -12.8 °C. The same unit returns the value untouched by rounding.
    return from == into ? value : value * from->scale / into->scale;
}

double Mass::get_double(MassUnits to) const
{
    // This hides the base get_double rather than overriding it. The operators of UnitValue take a
    // Derived operand, so they still reach this one.
    if (units != COUNTS && to != COUNTS)
        return UnitValue::get_double(to);
    if (units == to)
        return value;
    // Through kilograms with the exact factor 100000, not its inexact reciprocal.
    const double kg = units == COUNTS ? value / COUNTS_PER_KG : UnitValue::get_double(KILOGRAMS);
    // The second call has no counts on either side and ends in the base conversion: 250000 counts
    // become 2.5 kg, then 2500 g. An invalid target gives NaN there.
    if (to != COUNTS)
        return Mass(kg, KILOGRAMS).get_double(to);
    const double counts = kg * COUNTS_PER_KG;
    const double whole = std::round(counts);
    // The tolerance grows with the value: at 250000 counts it is 0.00000025 of a count. A real
    // fraction such as 0.4 stays as it is, and NaN fails the comparison and is returned as NaN.
    return std::fabs(counts - whole) <= std::fabs(counts) * COUNT_SNAP ? whole : counts;
}
