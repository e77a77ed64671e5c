#pragma once
// The common form of the value types other than Pressure: a value with its unit, converted
// through one reference unit by an affine map (reference = value × scale + zero; zero is 0 for
// every unit but the temperature scales). The right operand of arithmetic and comparisons is
// converted into the left operand's unit first. An invalid unit yields NaN.

#include "instrument/utility/units/unit-text.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

// One row of a unit table; a row whose scale is NaN is an unassigned unit number.
template <typename Unit>
struct sUnitRow
{
    Unit unit;
    const char* local;  // display name, UTF-8
    const char* remote; // name on the remote interface, ASCII
    double scale;       // reference units per unit
    double zero;        // the unit's zero in reference units
    const char* source; // where the factor comes from
};

// Derived provides `static const sUnitRow<Unit> unit_table[N]`, indexed by unit number, and
// `static constexpr Unit default_unit`, the unit of a value built without one (which is NaN).
template <typename Derived, typename Unit>
class UnitValue
{
public:
    constexpr UnitValue() : value(std::numeric_limits<double>::quiet_NaN()), units(Derived::default_unit) {}
    constexpr UnitValue(double value, Unit units) : value(value), units(units) {}

    Unit get_units() const { return units; }
    double get_double(Unit to) const
    {
        const sUnitRow<Unit>* from = Row(units);
        const sUnitRow<Unit>* into = Row(to);
        if (from == nullptr || into == nullptr)
            return std::numeric_limits<double>::quiet_NaN();
        if (from == into)
            return value;
        return (value * from->scale + from->zero - into->zero) / into->scale;
    }

    Derived operator+(const Derived& right) const { return Derived(value + right.get_double(units), units); }
    Derived operator-(const Derived& right) const { return Derived(value - right.get_double(units), units); }
    bool operator<(const Derived& right) const { return value < right.get_double(units); }
    bool operator>(const Derived& right) const { return value > right.get_double(units); }
    bool operator<=(const Derived& right) const { return value <= right.get_double(units); }
    bool operator>=(const Derived& right) const { return value >= right.get_double(units); }
    bool operator==(const Derived& right) const { return value == right.get_double(units); }
    // False as well when either side is not a number, as for Pressure: no comparison with one
    // holds.
    bool operator!=(const Derived& right) const
    {
        const double other = right.get_double(units);
        return value < other || value > other;
    }

    static bool isValidUnit(Unit unit) { return Row(unit) != nullptr; }
    // Blanks and line ends removed, case ignored: a remote or display name, or a leading unit
    // number; 0 when the text names no valid unit.
    static Unit get_units(const std::string& text)
    {
        return static_cast<Unit>(
            cUnitText::Find(text, Derived::unit_table, [](int u) { return isValidUnit(static_cast<Unit>(u)); }));
    }
    static const char* GetUnitsString(Unit unit)
    {
        const sUnitRow<Unit>* row = Row(unit);
        return row != nullptr ? row->local : cUnitText::BAD_UNIT;
    }
    static const char* get_remote_units_string(Unit unit)
    {
        const sUnitRow<Unit>* row = Row(unit);
        return row != nullptr && row->remote != nullptr ? row->remote : cUnitText::BAD_UNIT;
    }

protected:
    static const sUnitRow<Unit>* Row(Unit unit)
    {
        constexpr std::size_t count = sizeof(Derived::unit_table) / sizeof(Derived::unit_table[0]);
        const auto i = static_cast<std::size_t>(unit);
        if (i == 0 || i >= count)
            return nullptr;
        const sUnitRow<Unit>& row = Derived::unit_table[i];
        return std::isnan(row.scale) ? nullptr : &row;
    }

    double value;
    Unit units;
};
