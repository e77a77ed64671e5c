// The reference-level (fluid-head) settings: instrument settings kept in the settings store and
// given alike to all 29 head records, with their display units and texts.
#include "instrument/main/headmgr.h"
#include "instrument/utility/power-on-keys.h"

#include <cmath>

namespace
{
// Fixed densities chosen by gas alone; setting the gas temperature does not alter
// referenceGasDensity.
constexpr double NITROGEN_KG_M3 = 1.2506;
constexpr double DRY_AIR_KG_M3 = 1.2922;

// A value is taken only once the store holds it; one it already holds needs no write, so the
// stored settings still reach the records from a card that has become read-only.
template <typename T>
bool Kept(cPowerOn& store, ePowerOn key, T value)
{
    // T must be the type the key is stored with, double for the measured values and unsigned for
    // the gas. The comparison is exact, so the slightest difference leads to a write, as does a
    // failed Restore.
    T stored{};
    if (store.Restore(key, &stored) && stored == value)
        return true;
    return store.Store(key, value);
}

std::string WithUnit(double value, unsigned decimals, const char* unit)
{
    cStringCvt cvt;
    cvt = value;
    return cvt.GetFixedPointString(10, decimals, SOURCE_LOCAL) + " " + unit;
}
} // namespace

bool cHeadMgr::SetLocalGravity(const Acceleration& gravity)
{
    // The setters for gravity, height, gas and gas temperature share this order: check, store,
    // then hand out. A refusal at either of the first two steps leaves all records as they were.
    if (!CheckLocalGravityLimits(gravity))
        return false;
    const double value = gravity.get_double(M_PER_S2);
    if (!Kept(powerOn, ePowerOn::REFERENCE_LEVEL_LOCAL_GRAVITY, value))
        return false;
    // Rebuilt from the stored number, so the records hold the value that a later start will
    // restore.
    for (cHead& head : heads)
        head.setLocalGravity(Acceleration(value, M_PER_S2));
    Refresh();
    return true;
}

bool cHeadMgr::SetReferenceLevelHeight(const Length& height)
{
    // The limits are checked in metres whatever unit the caller used, and the store holds metres
    // too, so a change of display unit never touches the stored height.
    const double metres = height.get_double(METERS);
    if (!cHeadPress::isWithinLimits(HEAD_PRESSURE_HEIGHT, metres))
        return false;
    if (!Kept(powerOn, ePowerOn::REFERENCE_LEVEL_HEIGHT, metres))
        return false;
    for (cHead& head : heads)
        head.setReferenceLevelHeight(Length(metres, METERS));
    // The threshold is compared with the number in the display unit, not in metres, so one height
    // can give different results in different units. The absolute value lets a negative height
    // enable the correction as well; a height of 0 turns it off.
    SetReferenceLevelEnable(std::fabs(height.get_double(GetReferenceLevelHeightUnits())) > cHeadPress::MIN_ENABLED_HEIGHT);
    referenceLevelChanged = true;
    Refresh();
    return true;
}

Length cHeadMgr::GetReferenceLevelHeight()
{
    // Stays 0 when nothing is stored, which means no height difference.
    double metres = 0.0;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_HEIGHT, &metres);
    return Length(metres, METERS);
}

bool cHeadMgr::SetReferenceLevelGasType(Ui::eReferenceLevelGasType gas)
{
    if (gas != Ui::GAS_NITROGEN && gas != Ui::GAS_DRY_AIR)
        return false;
    if (!Kept(powerOn, ePowerOn::REFERENCE_LEVEL_GAS_TYPE, static_cast<unsigned>(gas)))
        return false;
    // Kept in the manager for GetReferenceLevelGasDensityString; the records are given the gas
    // type and not this density.
    referenceGasDensity = Density(gas == Ui::GAS_NITROGEN ? NITROGEN_KG_M3 : DRY_AIR_KG_M3, KG_PER_M3);
    for (cHead& head : heads)
        head.setReferenceLevelGasType(gas);
    referenceLevelChanged = true;
    Refresh();
    return true;
}

Ui::eReferenceLevelGasType cHeadMgr::GetReferenceLevelGasType()
{
    unsigned stored = Ui::GAS_NITROGEN;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_GAS_TYPE, &stored);
    // Checked before the cast, so a stored number beyond the known gases never becomes an enum
    // value. The store itself is not corrected here, but in loadReferenceLevelData.
    return stored > Ui::GAS_DRY_AIR ? Ui::GAS_NITROGEN : static_cast<Ui::eReferenceLevelGasType>(stored);
}

bool cHeadMgr::SetReferenceLevelGasTemperature(const Temperature& temperature)
{
    const double celsius = temperature.get_double(DEG_C);
    if (!cHeadPress::isWithinLimits(HEAD_PRESSURE_TEMPERATURE, celsius))
        return false;
    if (!Kept(powerOn, ePowerOn::REFERENCE_LEVEL_GAS_TEMPERATURE, celsius))
        return false;
    for (cHead& head : heads)
        head.setReferenceLevelGasTemperature(Temperature(celsius, DEG_C));
    referenceLevelChanged = true;
    Refresh();
    return true;
}

Temperature cHeadMgr::GetReferenceLevelGasTemperature()
{
    // The 20 degree default is repeated in loadReferenceLevelData; keep the two equal, or the text
    // and the records could start from different temperatures.
    double celsius = 20.0;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_GAS_TEMPERATURE, &celsius);
    return Temperature(celsius, DEG_C);
}

void cHeadMgr::SetReferenceLevelUnits(bool metric)
{
    // Changed before the loop, because the unit getters called there take no argument that would
    // tell them the new choice.
    referenceLevelUnits = metric;
    for (cHead& head : heads)
    {
        head.setReferenceLevelHeightUnits(GetReferenceLevelHeightUnits());
        head.setReferenceLevelDensityUnits(GetReferenceLevelGasDensityUnits());
        head.setReferenceLevelTemperatureUnits(GetReferenceLevelGasTemperatureUnits());
        head.setLocalGravityUnits(GetLocalGravityUnits());
    }
    // Written as 1 or 0 and read back as "not 0". The result is not checked: the units are in
    // force even if the write fails.
    powerOn.Store(ePowerOn::REFERENCE_LEVEL_UNITS, static_cast<unsigned>(metric ? 1 : 0));
}

bool cHeadMgr::SetLocalGravityUnits(AccelerationUnits units)
{
    // One switch serves all four quantities: FT_PER_S2 also turns height, density and temperature
    // to the non-metric units, and any other unit turns them to metric.
    SetReferenceLevelUnits(units != FT_PER_S2);
    return true;
}

std::string cHeadMgr::GetLocalGravityString()
{
    // Fetched once, so the number and its unit text cannot disagree.
    const AccelerationUnits units = GetLocalGravityUnits();
    return WithUnit(GetLocalGravity().get_double(units), 6, Acceleration::get_local_units_string(units));
}

std::string cHeadMgr::GetReferenceLevelHeightString()
{
    const LengthUnits units = GetReferenceLevelHeightUnits();
    return WithUnit(GetReferenceLevelHeight().get_double(units), 2, Length::GetUnitsString(units));
}

std::string cHeadMgr::GetReferenceLevelGasDensityString()
{
    const DensityUnits units = GetReferenceLevelGasDensityUnits();
    // Comes from the member set with the gas type, while the height and temperature texts are read
    // from the store.
    return WithUnit(referenceGasDensity.get_double(units), 3, Density::GetUnitsString(units));
}

std::string cHeadMgr::GetReferenceLevelGasTemperatureString()
{
    const TemperatureUnits units = GetReferenceLevelGasTemperatureUnits();
    return WithUnit(GetReferenceLevelGasTemperature().get_double(units), 2, Temperature::GetUnitsString(units));
}

bool cHeadMgr::SetReferenceLevelEnable(bool enable)
{
    referenceLevelEnable = enable;
    bool last = false;
    // Every record is set even if one refuses; the returned value is the answer of the last record
    // alone.
    for (cHead& head : heads)
        last = head.setReferenceLevelEnable(enable) != 0;
    return last;
}

bool cHeadMgr::loadReferenceLevelData()
{
    double height = 0.0;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_HEIGHT, &height);
    // Restored values go through the public setters, so they are checked against the limits again
    // and reach every record. Kept finds them already stored and skips the write; a default used
    // for a missing key is written.
    SetReferenceLevelHeight(Length(height, METERS));
    double celsius = 20.0;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_GAS_TEMPERATURE, &celsius);
    SetReferenceLevelGasTemperature(Temperature(celsius, DEG_C));
    unsigned metric = 1;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_UNITS, &metric);
    SetReferenceLevelUnits(metric != 0);
    // Passing the present gravity back through its setter looks redundant, but this is what hands
    // it to the records.
    SetLocalGravity(GetLocalGravity());
    unsigned gas = Ui::GAS_NITROGEN;
    powerOn.Restore(ePowerOn::REFERENCE_LEVEL_GAS_TYPE, &gas);
    // A stored number that names no gas falls back to nitrogen, which is then stored.
    if (gas > Ui::GAS_DRY_AIR || !SetReferenceLevelGasType(static_cast<Ui::eReferenceLevelGasType>(gas)))
        return SetReferenceLevelGasType(Ui::GAS_NITROGEN);
    // Reports on the gas type alone; the results of the height, temperature and gravity setters
    // above are not part of it.
    return true;
}
