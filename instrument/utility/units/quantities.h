#pragma once
// The value types with units other than Pressure. Each converts through its reference unit:
// kelvin, seconds, kilograms, metres, kg/m³, m/s².

#include "instrument/utility/units/unit-enums.h"
#include "instrument/utility/units/unit-value.h"

class Temperature : public UnitValue<Temperature, TemperatureUnits>
{
public:
    using UnitValue::UnitValue;
    // A temperature difference: the scale only, no offset of the zero.
    double get_rel_double(TemperatureUnits to) const;

    static constexpr TemperatureUnits default_unit = DEG_C;
    static const sUnitRow<TemperatureUnits> unit_table[5];
};

class Time : public UnitValue<Time, TimeUnits>
{
public:
    using UnitValue::UnitValue;
    static constexpr TimeUnits default_unit = SECONDS;
    static const sUnitRow<TimeUnits> unit_table[7];
};

// Load-cell counts are 100000 per kilogram. A count is a whole number: converting counts to
// kilograms divides by 100000 exactly, and a value into counts that lies within rounding of a
// whole count is that count, so a count goes to any unit and back unchanged.
class Mass : public UnitValue<Mass, MassUnits>
{
public:
    using UnitValue::UnitValue;
    double get_double(MassUnits to) const;

    static constexpr MassUnits default_unit = KILOGRAMS;
    static const sUnitRow<MassUnits> unit_table[6];
};

class Length : public UnitValue<Length, LengthUnits>
{
public:
    using UnitValue::UnitValue;
    static constexpr LengthUnits default_unit = METERS;
    static const sUnitRow<LengthUnits> unit_table[5];
};

class Density : public UnitValue<Density, DensityUnits>
{
public:
    using UnitValue::UnitValue;
    static constexpr DensityUnits default_unit = KG_PER_M3;
    static const sUnitRow<DensityUnits> unit_table[6];
};

class Acceleration : public UnitValue<Acceleration, AccelerationUnits>
{
public:
    using UnitValue::UnitValue;
    static const char* get_local_units_string(AccelerationUnits unit) { return GetUnitsString(unit); }

    static constexpr AccelerationUnits default_unit = M_PER_S2;
    static const sUnitRow<AccelerationUnits> unit_table[4];
};
