#pragma once
// A pressure: a value with its unit and pressure type. Every conversion goes through pascals
// with the exact factors of the unit table; gauge and absolute differ by the program-wide
// ambient pressure.

#include "instrument/utility/units/unit-enums.h"

#include <limits>
#include <string>

// One row of the unit table. `pascals` is NaN for the units that have no fixed factor
// (invalid, N/A, percent of full scale, the user units).
struct sPressureUnit
{
    PressureUnits unit;
    const char* local;  // display name, UTF-8
    const char* remote; // name in the maker's command set, ASCII
    const char* qx;     // name in the compatible command set, ASCII
    double pascals;     // size of one unit in Pa
    const char* source; // where the factor comes from
};

class Pressure
{
public:
    constexpr Pressure() : value(std::numeric_limits<double>::quiet_NaN()), units(PSI), type(ABSOLUTE) {}
    constexpr Pressure(double value, PressureUnits units, PType type) : value(value), units(units), type(type) {}

    PressureUnits get_units() const { return units; }
    PType get_type() const { return type; }

    // The value in a unit, same pressure type.
    double get_double(PressureUnits to) const;
    // The value in a unit as another pressure type: gauge (and bi-directional) and absolute
    // differ by the ambient pressure; with DIFFERENTIAL on either side, or BAROMETER or RATE,
    // only the unit changes. NaN for an invalid unit on either side.
    double get_double(PressureUnits to, PType toType) const;
    // As get_double, without the offset of percent of full scale.
    double get_double_wo_offset(PressureUnits to, PType toType) const;

    // The right operand is converted into the left operand's unit and type first; results keep
    // the left operand's unit and type. Comparisons are plain double comparisons after that,
    // and every one of them, != included, is false when either side is not a number.
    Pressure operator+(const Pressure& right) const;
    Pressure operator-(const Pressure& right) const;
    Pressure& operator+=(const Pressure& right);
    Pressure operator*(double factor) const;
    bool operator<(const Pressure& right) const;
    bool operator>(const Pressure& right) const;
    bool operator<=(const Pressure& right) const;
    bool operator>=(const Pressure& right) const;
    bool operator==(const Pressure& right) const;
    bool operator!=(const Pressure& right) const;

    // Units 1 to 43 except N/A (36).
    static bool isValidUnit(PressureUnits unit);
    // Blanks and line ends removed, case ignored: a remote or display name, or a leading unit
    // number; INVALID (0) for anything that is not a valid unit.
    static PressureUnits get_units(const std::string& text);
    static const char* get_local_units_string(PressureUnits unit);  // "bad unit, no string" when invalid
    static const char* get_remote_units_string(PressureUnits unit); // "bad unit, no string" when invalid
    static const char* get_qx_units_string(PressureUnits unit);     // "bad unit, no string" when not in that set
    static const char* get_pressure_type_string(PType type);        // "" for an unknown type
    static const char* get_pressure_type_display_string(PType type);
    static PType charToPType(char c);

    // Percent of full scale: span and offset in psi. Without a positive span a conversion into
    // or out of the unit is NaN.
    static void set_pfs_span(double psi);
    static void set_pfs_offset(double psi);

    // A user unit reads its base unit times its multiplier. Changing the base keeps the user
    // unit's size (the multiplier is converted); a base must be a valid unit with a fixed
    // factor. A multiplier must be positive and at most the maximum.
    static PressureUnits get_user_base1() { return user[0].base; }
    static PressureUnits get_user_base2() { return user[1].base; }
    static bool set_user_base1(PressureUnits base, PType type) { return SetUserBase(0, base, type); }
    static bool set_user_base2(PressureUnits base, PType type) { return SetUserBase(1, base, type); }
    static double get_user_multiplier1() { return user[0].multiplier; }
    static double get_user_multiplier2() { return user[1].multiplier; }
    static bool set_user_multiplier1(double m) { return SetUserMultiplier(0, m); }
    static bool set_user_multiplier2(double m) { return SetUserMultiplier(1, m); }
    // 500 bar read as 99999999 user units (a little margin for rounding).
    static double get_max_user_multiplier1() { return MaxUserMultiplier(0); }
    static double get_max_user_multiplier2() { return MaxUserMultiplier(1); }

    static Pressure get_ambient();

    // Assigned by the barometers; a constant initialiser, so it is usable before main.
    static Pressure ambient_pressure;
    // Indexed by unit number, 0 to 43.
    static const sPressureUnit pressure_units[LASTPUNIT];

private:
    struct sUserUnit
    {
        PressureUnits base;
        double multiplier;
    };

    double Convert(PressureUnits to, PType toType, bool pfsOffset) const;
    static double ToPascals(double v, PressureUnits from, bool pfsOffset);
    static double FromPascals(double pa, PressureUnits to, bool pfsOffset);
    static bool SetUserBase(int i, PressureUnits base, PType type);
    static bool SetUserMultiplier(int i, double m);
    static double MaxUserMultiplier(int i);

    double value;
    PressureUnits units;
    PType type;

    inline static double pfs_span = 0.0;
    inline static double pfs_offset = 0.0;
    inline static sUserUnit user[2] = {{PSI, 1.0}, {PSI, 1.0}};
};

inline Pressure Pressure::ambient_pressure{1.01325, BAR, BAROMETER};
