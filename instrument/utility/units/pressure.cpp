/*
 * Converts pressures between units and between gauge and absolute, and does arithmetic and
 * comparisons on mixed operands. The public conversions, and through them the operators, end in
 * Convert, which goes to pascals with ToPascals, shifts by the ambient pressure where needed, and
 * comes back with FromPascals. The ambient pressure, the full-scale span and offset and the two
 * user units are static, so changing one alters how existing objects convert from then on.
 * Failures travel as NaN rather than as errors, and callers have to test for it.
 */
#include "instrument/utility/units/pressure.h"

#include "instrument/utility/units/unit-text.h"

namespace
{
// Used as a factor it makes every product or quotient NaN, so units without a fixed size need no
// separate check in the table path.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* BAD = cUnitText::BAD_UNIT;

// Exact by definition (NIST SP 811 B.8, SI brochure).
constexpr double G_N = 9.80665;                           // standard gravity, m/s²
constexpr double INCH = 0.0254;                           // m
constexpr double FOOT = 0.3048;                           // m
constexpr double LBF = 0.45359237 * G_N;                  // N
constexpr double PSI_PA = LBF / (INCH * INCH);            // 6894.757293168361 Pa
constexpr double ATM_PA = 101325.0;
constexpr double TORR_PA = ATM_PA / 760.0;
constexpr double MMHG_PA = 133.322387415;                 // conventional: 13595.1 kg/m³ × gn × 1 mm
constexpr double SHORT_TON_LBF = 2000.0;                  // tsi and tsf use the short ton-force

// Column densities, kg/m³. 4 °C is the conventional water column (1 mmH2O = gn Pa); 20 °C and
// 60 °F (15.5556 °C) from the formula of Tanaka et al., Metrologia 38 (2001) 301, rounded to
// 0.1 g/m³; sea water at one stated density.
constexpr double WATER_4C = 1000.0;
constexpr double WATER_20C = 998.2067;
constexpr double WATER_60F = 999.0170;
constexpr double SEA_WATER = 1025.0;

// Pressure under a liquid column, height times density times gravity: 0.0254 m of water at 1000
// kg/m³ gives 249.0889 Pa. Being constexpr, it lets the table factors be computed at compile time.
constexpr double Column(double metres, double density)
{
    return metres * density * G_N;
}
} // namespace

// clang-format off
const sPressureUnit Pressure::pressure_units[LASTPUNIT] = {
    {INVALID,  BAD,              BAD,       BAD,     NaN,                        "no unit"},
    {PSI,      "psi",            "PSI",     "psi",   PSI_PA,                     "lbf/in²: 0.45359237 kg × gn / 0.0254² m², exact (NIST SP 811 B.8)"},
    {INHG0C,   "inHg @ 0C",      "INHG0C",  BAD,     3386.38864,                 "inch of mercury, conventional, 13595.1 kg/m³ × gn (NIST SP 811 B.8)"},
    {INHG60F,  "inHg @ 60F",     "INHG60F", "inHg",  3376.85,                    "inch of mercury at 60 °F (NIST SP 811 B.8)"},
    {INH2O4C,  "inH₂O @ 4C",     "INH2O4C", "inH20", Column(INCH, WATER_4C),     "inch of water, conventional, 1000 kg/m³ × gn: 249.0889 Pa (NIST SP 811 B.8)"},
    {INH2O20C, "inH₂O @ 20C",    "INH2O20C", BAD,    Column(INCH, WATER_20C),    "water 998.2067 kg/m³ at 20 °C (Tanaka 2001) × gn"},
    {INH2O60F, "inH₂O @ 60F",    "INH2O60F", BAD,    Column(INCH, WATER_60F),    "water 999.0170 kg/m³ at 60 °F (Tanaka 2001) × gn; 248.84 Pa (NIST SP 811 B.8)"},
    {FTH2O4C,  "ftH₂O @ 4C",     "FTH2O4C", BAD,     Column(FOOT, WATER_4C),     "foot of water, conventional, 1000 kg/m³ × gn (NIST SP 811 B.8)"},
    {FTH2O20C, "ftH₂O @ 20C",    "FTH2O20C", BAD,    Column(FOOT, WATER_20C),    "water 998.2067 kg/m³ at 20 °C (Tanaka 2001) × gn"},
    {FTH2O60F, "ftH₂O @ 60F",    "FTH2O60F", BAD,    Column(FOOT, WATER_60F),    "water 999.0170 kg/m³ at 60 °F (Tanaka 2001) × gn"},
    {MTORR,    "mtorr",          "MTORR",   BAD,     TORR_PA / 1000.0,           "torr / 1000; torr = 101325/760 Pa, exact (NIST SP 811 B.8)"},
    {INSW,     "in Sea Water",   "INSW",    BAD,     Column(INCH, SEA_WATER),    "sea water 1025 kg/m³ × gn (stated density)"},
    {FTSW,     "ft Sea Water",   "FTSW",    BAD,     Column(FOOT, SEA_WATER),    "sea water 1025 kg/m³ × gn (stated density)"},
    {ATM,      "atm",            "ATM",     BAD,     ATM_PA,                     "standard atmosphere, 101325 Pa exact (NIST SP 811 B.8)"},
    {BAR,      "bar",            "BAR",     "bar",   1.0e5,                      "100 kPa exact (SI brochure)"},
    {MBAR,     "mbar",           "MBAR",    "mbar",  100.0,                      "100 Pa exact (SI brochure)"},
    {MMH2O4C,  "mm H₂O @ 4C",    "MMH2O4C", BAD,     Column(0.001, WATER_4C),    "millimetre of water, conventional, gn Pa exact (NIST SP 811 B.8)"},
    {CMH2O4C,  "cm H₂O @ 4C",    "CMH2O4C", BAD,     Column(0.01, WATER_4C),     "centimetre of water, conventional, 98.0665 Pa exact (NIST SP 811 B.8)"},
    {MH2O4C,   "m H₂O @ 4C",     "MH2O4C",  BAD,     Column(1.0, WATER_4C),      "metre of water, conventional, 1000 kg/m³ × gn"},
    {MMHG0C,   "mm Hg @ 0C",     "MMHG0C",  "mmHg",  MMHG_PA,                    "millimetre of mercury, conventional, 133.322387415 Pa (NIST SP 811 B.8)"},
    {CMHG0C,   "cm Hg @ 0C",     "CMHG0C",  BAD,     MMHG_PA * 10.0,             "centimetre of mercury, conventional (NIST SP 811 B.8)"},
    {MHG0C,    "m Hg @ 0C",      "MHG0C",   BAD,     MMHG_PA * 1000.0,           "metre of mercury, conventional, 13595.1 kg/m³ × gn"},
    {TORR,     "torr",           "TORR",    BAD,     TORR_PA,                    "101325/760 Pa exact (NIST SP 811 B.8)"},
    {KPA,      "kPa",            "KPA",     "kPa",   1.0e3,                      "SI"},
    {PA,       "Pa",             "PA",      "Pa",    1.0,                        "SI"},
    {DYNCM2,   "dynes/cm²",      "DYNCM2",  BAD,     0.1,                        "dyn/cm², 0.1 Pa exact (NIST SP 811 B.8)"},
    {GCM2,     "grams/cm²",      "GCM2",    BAD,     98.0665,                    "gram-force per cm², 1e-3 kg × gn / 1e-4 m² exact"},
    {KGCM2,    "kg/cm²",         "KGCM2",   "kgcm2", 98066.5,                    "kilogram-force per cm², exact (NIST SP 811 B.8)"},
    {KGM2,     "kg/m²",          "KGM2",    BAD,     G_N,                        "kilogram-force per m², gn Pa exact (NIST SP 811 B.8)"},
    {MSW,      "m Sea Water",    "MSW",     BAD,     Column(1.0, SEA_WATER),     "sea water 1025 kg/m³ × gn (stated density)"},
    {OSI,      "osi",            "OSI",     BAD,     PSI_PA / 16.0,              "ounce-force per in², lbf/16, exact"},
    {PSF,      "psf",            "PSF",     BAD,     PSI_PA / 144.0,             "lbf/ft², exact (NIST SP 811 B.8)"},
    {TSF,      "tsf",            "TSF",     BAD,     SHORT_TON_LBF * PSI_PA / 144.0, "short ton-force (2000 lbf) per ft², exact"},
    {PFS,      "% Full Scale",   "PFS",     BAD,     NaN,                        "program-wide span and offset in psi"},
    {UHG0C,    "μHg @0C",        "UHG0C",   BAD,     MMHG_PA / 1000.0,           "micrometre of mercury, conventional mmHg / 1000"},
    {TSI,      "tsi",            "TSI",     BAD,     SHORT_TON_LBF * PSI_PA,     "short ton-force (2000 lbf) per in², exact"},
    {NA,       "N/A",            "N/A",     BAD,     NaN,                        "not a unit"},
    {HPA,      "hPa",            "HPA",     BAD,     100.0,                      "SI"},
    {MPA,      "MPa",            "MPA",     "Mpa",   1.0e6,                      "SI"},
    {MMH2O20C, "mm H₂O @ 20C",   "MMH2O20C", BAD,    Column(0.001, WATER_20C),   "water 998.2067 kg/m³ at 20 °C (Tanaka 2001) × gn"},
    {CMH2O20C, "cm H₂O @ 20C",   "CMH2O20C", BAD,    Column(0.01, WATER_20C),    "water 998.2067 kg/m³ at 20 °C (Tanaka 2001) × gn"},
    {MH2O20C,  "m H₂O @ 20C",    "MH2O20C", "mH2O",  Column(1.0, WATER_20C),     "water 998.2067 kg/m³ at 20 °C (Tanaka 2001) × gn"},
    {USER1,    "User 1",         "USER 1",  "USER",  NaN,                        "base unit times multiplier"},
    {USER2,    "User 2",         "USER 2",  BAD,     NaN,                        "base unit times multiplier"},
};
// clang-format on

namespace
{
// The table is indexed by unit number, so its rows must stay in the order of the enumerators; a
// row out of place would silently give the wrong factor and names.
const sPressureUnit* Row(PressureUnits unit)
{
    // The cast turns a negative number into a large one, so a single comparison covers both ends.
    // INVALID and NA do have rows, with NaN as their factor.
    return static_cast<unsigned>(unit) < LASTPUNIT ? &Pressure::pressure_units[unit] : nullptr;
}

bool GaugeLike(PType type)
{
    return type == GAUGE || type == BI_DIRECTIONAL;
}
} // namespace

bool Pressure::isValidUnit(PressureUnits unit)
{
    return unit > INVALID && unit < LASTPUNIT && unit != NA;
}

// For percent of full scale with span 200 psi and offset 10 psi, 50 % becomes 100 + 10 = 110 psi,
// or 100 psi without the offset, before the change to pascals.
double Pressure::ToPascals(double v, PressureUnits from, bool pfsOffset)
{
    switch (from)
    {
    case PFS:
        // The test is false for a zero, negative or NaN span, so each of these gives NaN.
        return pfs_span > 0.0 ? (v / 100.0 * pfs_span + (pfsOffset ? pfs_offset : 0.0)) * PSI_PA : NaN;
    case USER1:
    case USER2:
    {
        // The index works only while USER2 directly follows USER1 in the enumeration.
        const sUserUnit& u = user[from - USER1];
        // The multiplier counts user units per base unit: with base PSI and multiplier 4, a value
        // of 8 is 2 psi. SetUserBase admits only bases with a fixed factor, so the table entry is
        // a real number here.
        return v / u.multiplier * pressure_units[u.base].pascals;
    }
    default:
    {
        const sPressureUnit* row = Row(from);
        return row != nullptr ? v * row->pascals : NaN;
    }
    }
}

// The inverse of ToPascals, and the two must change together. With span 200 psi and offset 10 psi,
// 110 psi gives (110 - 10) / 200 * 100 = 50 %.
double Pressure::FromPascals(double pa, PressureUnits to, bool pfsOffset)
{
    switch (to)
    {
    case PFS:
        return pfs_span > 0.0 ? (pa / PSI_PA - (pfsOffset ? pfs_offset : 0.0)) / pfs_span * 100.0 : NaN;
    case USER1:
    case USER2:
    {
        const sUserUnit& u = user[to - USER1];
        return pa / pressure_units[u.base].pascals * u.multiplier;
    }
    default:
    {
        const sPressureUnit* row = Row(to);
        return row != nullptr ? pa / row->pascals : NaN;
    }
    }
}

// Gauge 2 bar asked for as absolute, at an ambient pressure of 1.01325 bar, gives 3.01325 bar; the
// opposite direction subtracts the ambient pressure. Bi-directional counts as gauge, and pairs
// that involve BAROMETER or RATE are not shifted.
double Pressure::Convert(PressureUnits to, PType toType, bool pfsOffset) const
{
    // This comes before the shortcut below, so an invalid unit gives NaN even when both units are
    // the same.
    if (!isValidUnit(units) || !isValidUnit(to))
        return NaN;
    // A difference carries neither the ambient pressure nor the full-scale offset.
    const bool difference = type == DIFFERENTIAL || toType == DIFFERENTIAL;
    int shift = 0;
    if (!difference && GaugeLike(type) && toType == ABSOLUTE)
        shift = 1;
    else if (!difference && type == ABSOLUTE && GaugeLike(toType))
        shift = -1;
    // Returns the stored value untouched, which avoids rounding from a trip through pascals and
    // lets percent of full scale be read in its own unit even without a span.
    if (shift == 0 && to == units)
        return value;
    // One flag serves both directions, so the offset is either applied on the way in and on the
    // way out or not at all.
    const bool offset = pfsOffset && !difference;
    double pa = ToPascals(value, units, offset);
    // The ambient pressure is converted from its own unit, while its type plays no part. If its
    // value is NaN, every conversion that needs a shift gives NaN.
    if (shift != 0)
        pa += shift * ToPascals(ambient_pressure.value, ambient_pressure.units, true);
    return FromPascals(pa, to, offset);
}

double Pressure::get_double(PressureUnits to) const
{
    return Convert(to, type, true);
}

double Pressure::get_double(PressureUnits to, PType toType) const
{
    return Convert(to, toType, true);
}

double Pressure::get_double_wo_offset(PressureUnits to, PType toType) const
{
    return Convert(to, toType, false);
}

// The type of the right operand matters: 1 bar gauge plus 2 bar absolute, at ambient 1.01325 bar,
// adds 0.98675 and gives 1.98675 bar gauge. A DIFFERENTIAL right operand is added without any
// shift.
Pressure Pressure::operator+(const Pressure& right) const
{
    return Pressure(value + right.get_double(units, type), units, type);
}

Pressure Pressure::operator-(const Pressure& right) const
{
    // The result keeps the left type and does not become DIFFERENTIAL: 5 bar absolute minus 2 bar
    // absolute is 3 bar absolute, and asking for that as gauge subtracts the ambient pressure.
    return Pressure(value - right.get_double(units, type), units, type);
}

Pressure& Pressure::operator+=(const Pressure& right)
{
    value += right.get_double(units, type);
    return *this;
}

Pressure Pressure::operator*(double factor) const
{
    // Scales the stored number only, so doubling a gauge pressure does not double the absolute
    // pressure behind it.
    return Pressure(value * factor, units, type);
}

// Only the right side is converted: at ambient 1.01325 bar, 1 bar gauge is not below 1.5 bar
// absolute, which is 0.48675 bar gauge.
bool Pressure::operator<(const Pressure& right) const
{
    return value < right.get_double(units, type);
}

bool Pressure::operator>(const Pressure& right) const
{
    return value > right.get_double(units, type);
}

bool Pressure::operator<=(const Pressure& right) const
{
    return value <= right.get_double(units, type);
}

bool Pressure::operator>=(const Pressure& right) const
{
    return value >= right.get_double(units, type);
}

bool Pressure::operator==(const Pressure& right) const
{
    // There is no tolerance, so rounding in a conversion can make pressures of equal size in
    // different units compare as unequal.
    return value == right.get_double(units, type);
}

bool Pressure::operator!=(const Pressure& right) const
{
    // False as well when either side is not a number: no comparison with one holds.
    const double other = right.get_double(units, type);
    // The built-in != would be true for NaN, hence the pair of comparisons.
    return value < other || value > other;
}

PressureUnits Pressure::get_units(const std::string& text)
{
    // The predicate limits matches to usable units, so the name of the N/A row is not accepted as
    // a unit.
    return static_cast<PressureUnits>(
        cUnitText::Find(text, pressure_units, [](int u) { return isValidUnit(static_cast<PressureUnits>(u)); }));
}

const char* Pressure::get_local_units_string(PressureUnits unit)
{
    const sPressureUnit* row = Row(unit);
    return row != nullptr ? row->local : BAD;
}

const char* Pressure::get_remote_units_string(PressureUnits unit)
{
    const sPressureUnit* row = Row(unit);
    return row != nullptr ? row->remote : BAD;
}

const char* Pressure::get_qx_units_string(PressureUnits unit)
{
    // Many rows carry the bad-unit text in this column, so a valid unit can still have no name
    // here.
    const sPressureUnit* row = Row(unit);
    return row != nullptr ? row->qx : BAD;
}

const char* Pressure::get_pressure_type_string(PType type)
{
    // The order must follow the PType enumerators, as must the display names in the next method;
    // the cast sends negative values to the empty string.
    static const char* const names[] = {"GAUGE", "ABSOLUTE", "BI DIRECTIONAL", "DIFFERENTIAL", "BAROMETER", "RATE"};
    return static_cast<unsigned>(type) <= RATE ? names[type] : "";
}

const char* Pressure::get_pressure_type_display_string(PType type)
{
    static const char* const names[] = {"Gauge", "Absolute", "Bi-Directional", "Differential", "Barometer", "Rate"};
    return static_cast<unsigned>(type) <= RATE ? names[type] : "";
}

// Only these capital letters are recognised. Anything else, a lower-case 'a' included, becomes
// RATE, and no letter gives BI_DIRECTIONAL.
PType Pressure::charToPType(char c)
{
    switch (c)
    {
    case 'A':
        return ABSOLUTE;
    case 'B':
        return BAROMETER;
    case 'D':
        return DIFFERENTIAL;
    case 'G':
        return GAUGE;
    default:
        return RATE;
    }
}

void Pressure::set_pfs_span(double psi)
{
    // Stored without a check; the conversions themselves test for a positive span.
    pfs_span = psi;
}

void Pressure::set_pfs_offset(double psi)
{
    pfs_offset = psi;
}

bool Pressure::SetUserBase(int i, PressureUnits base, PType type)
{
    // The user conversions read the base's factor straight from the table, where percent of full
    // scale and the user units hold NaN.
    if (!isValidUnit(base) || base == PFS || base == USER1 || base == USER2)
        return false;
    // One new base unit in the old base: the user unit keeps its size.
    user[i].multiplier *= Pressure(1.0, base, type).get_double(user[i].base, type);
    // Must follow the multiplier update, which still reads the old base. From PSI with multiplier
    // 2 to BAR, 1 bar is about 14.5038 psi, so the multiplier becomes about 29.0076. The maximum
    // scales by the same factor, so a permitted multiplier stays within it apart from rounding.
    user[i].base = base;
    return true;
}

bool Pressure::SetUserMultiplier(int i, double m)
{
    // The negated comparisons also refuse NaN, and the upper limit refuses infinity.
    if (!(m > 0.0) || !(m <= MaxUserMultiplier(i)))
        return false;
    user[i].multiplier = m;
    return true;
}

double Pressure::MaxUserMultiplier(int i)
{
    // For base BAR this is 99999999 / 500 = 199999.998, raised by the margin to about 200000.018,
    // so a multiplier of exactly 200000 is accepted. The limit depends on the current base, so set
    // the base before the multiplier.
    return 99999999.0 / Pressure(500.0, BAR, DIFFERENTIAL).get_double(user[i].base, DIFFERENTIAL) * 1.0000001;
}

Pressure Pressure::get_ambient()
{
    // Returns a copy, which does not follow later changes of the ambient pressure.
    return ambient_pressure;
}
