// The head manager's stability limit sets: the seven limits (four environmental, the vacuum
// limit, the current head's window and delay) applied together as the precision, industrial or
// custom set, each accepted value stored at once, and which set is in force.
#include "instrument/main/headmgr-limit-takers.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/power-on-keys.h"

#include <cmath>
#include <limits>

namespace
{
// In use until other takers are installed, and again after Install is given a null pointer.
cHeadMgrLimitTakers builtInTakers;
// Not owned: whoever installs the takers must keep them alive until they are replaced.
cHeadMgrLimitTakers* installedTakers = nullptr;

// Stands for a limit that could not be read. Comparisons with it are false, which
// isParametersMatchDefault relies on.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct sParameterKeys
{
    // Holds the value in force, whichever set it came from.
    ePowerOn active;
    // Written only while the custom set is in force, so the custom values are still there after a
    // switch to another set.
    ePowerOn custom;
    // How far a stored value may lie from a set's value and still match it.
    double tolerance;
};

// Indexed by eDefaultParameters, so the rows must keep that enumeration's order. Each tolerance is
// in the unit GetDefaultValue returns: for the ambient pressure that is Pa, although its keys hold
// bar.
constexpr sParameterKeys PARAMETER_KEYS[cHeadMgr::DEFAULT_PARAMETER_COUNT] = {
    {ePowerOn::AMBIENT_PRESS_LIMIT, ePowerOn::CUSTOM_AMBIENT_PRESS_LIMIT, 0.01},
    {ePowerOn::AMBIENT_TEMPERATURE_LIMIT, ePowerOn::CUSTOM_AMBIENT_TEMPERATURE_LIMIT, 0.01},
    {ePowerOn::RELATIVE_HUMIDITY_LIMIT, ePowerOn::CUSTOM_RELATIVE_HUMIDITY_LIMIT, 0.01},
    {ePowerOn::HEAD_TEMPERATURE_LIMIT, ePowerOn::CUSTOM_HEAD_TEMPERATURE_LIMIT, 0.01},
    {ePowerOn::STABLE_LIMIT, ePowerOn::CUSTOM_STABLE_LIMIT, 0.0001},
    {ePowerOn::STABLE_DELAY, ePowerOn::CUSTOM_STABLE_DELAY, 0.01},
    {ePowerOn::VACUUM_LIMIT, ePowerOn::CUSTOM_VACUUM_LIMIT, 0.0001},
};

// The ambient pressure limit is held in Pa by the sets and in bar by the keys.
double BarToPa(double bar)
{
    // A stored 0.01 bar becomes 1000 Pa, the ambient pressure figure of both fixed sets.
    return Pressure(bar, BAR, BAROMETER).get_double(PA);
}
} // namespace

cHeadMgrLimitTakers& cHeadMgrLimitTakers::Get()
{
    // Chosen anew on each call, so newly installed takers serve the very next setter or getter.
    return installedTakers != nullptr ? *installedTakers : builtInTakers;
}

void cHeadMgrLimitTakers::Install(cHeadMgrLimitTakers* takers)
{
    installedTakers = takers;
}

cEnvironmentalMonitor* cHeadMgrLimitTakers::Monitor()
{
    // Null without a sensor board; the limit setters then answer false and the getters NaN.
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getEMM() : nullptr;
}

cVacuumSensor* cHeadMgrLimitTakers::VacuumSensor()
{
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getVacuumSensor() : nullptr;
}

std::array<std::array<double, cHeadMgr::DEFAULT_PARAMETER_COUNT>, 2> cHeadMgr::FixedDefaultLimits()
{
    // Pa, °C, % RH, °C, %FS, s, bar.
    return {{{1000.0, 2.0, 20.0, 2.0, 0.005, 3.0, 0.00005}, {1000.0, 4.0, 50.0, 4.0, 0.01, 1.0, 0.0001}}};
}

// Draws on three sources: the fixed table for precision and industrial, the custom keys for
// custom, and the active keys for anything else. Asking for DEFAULT_LIMITS_NONE therefore gives
// the values now in force.
double cHeadMgr::GetDefaultValue(eDefaultLimits set, eDefaultParameters parameter)
{
    if (parameter >= DEFAULT_PARAMETER_COUNT)
        return 0.0;
    // The set's own number is the row index, so these two enumerators must agree with the order of
    // the table's rows.
    if (set == DEFAULT_LIMITS_PRECISION || set == DEFAULT_LIMITS_INDUSTRIAL)
        return defaultLimitTable[set][parameter];
    const sParameterKeys& keys = PARAMETER_KEYS[parameter];
    double value = NaN;
    powerOn.Restore(set == DEFAULT_LIMITS_CUSTOM ? keys.custom : keys.active, &value);
    return parameter == DEFAULT_PARAM_AMBIENT_PRESSURE ? BarToPa(value) : value;
}

bool cHeadMgr::SetDefaults()
{
    // Copied first so that all seven values come from one set, even if a setter changes
    // defaultLimits on the way.
    const eDefaultLimits set = defaultLimits;
    const auto value = [&](eDefaultParameters p) { return GetDefaultValue(set, p); };
    // Holds back the match check while values are mixed. Going from industrial to precision, the
    // ambient temperature limit is still 4 after the first setter has run, against the 2 wanted,
    // and the check would drop the new set to none.
    applyingDefaults = true;
    bool ok = setAmbientPressStableLimit(Pressure(value(DEFAULT_PARAM_AMBIENT_PRESSURE), PA, BAROMETER));
    // The call stands before ok so that it runs even after an earlier refusal; the result is true
    // only if all seven limits were accepted.
    ok = setAmbientTempStableLimit(Temperature(value(DEFAULT_PARAM_AMBIENT_TEMPERATURE), DEG_C)) && ok;
    ok = setRelativeHumidityStableLimit(value(DEFAULT_PARAM_HUMIDITY)) && ok;
    ok = setHeadTemperatureStableLimit(Temperature(value(DEFAULT_PARAM_HEAD_TEMPERATURE), DEG_C)) && ok;
    ok = setPressureStableLimit(Pressure(value(DEFAULT_PARAM_PRESSURE_WINDOW), PFS, DIFFERENTIAL)) && ok;
    ok = setPressureStableDelay(value(DEFAULT_PARAM_PRESSURE_DELAY)) && ok;
    ok = setVacuumStableLimit(Pressure(value(DEFAULT_PARAM_VACUUM), BAR, DIFFERENTIAL)) && ok;
    Refresh();
    // Cleared only after Refresh, so a limit change made during it would still count as part of
    // applying the set.
    applyingDefaults = false;
    return ok;
}

bool cHeadMgr::SetDefaultSet(eDefaultLimits set)
{
    // Must come before SetDefaults, which takes the set from this member.
    defaultLimits = set;
    const bool ok = SetDefaults();
    // Put back in case a setter changed it. The choice is then stored even when a limit was
    // refused, so false means partly applied, not undone.
    defaultLimits = set;
    powerOn.Store(ePowerOn::DEFAULT_LIMITS, static_cast<unsigned>(set));
    return ok;
}

void cHeadMgr::ApplyStoredDefaultLimits()
{
    // Precision is what gets applied if Restore leaves this value untouched.
    unsigned stored = DEFAULT_LIMITS_PRECISION;
    powerOn.Restore(ePowerOn::DEFAULT_LIMITS, &stored);
    switch (stored)
    {
    case DEFAULT_LIMITS_INDUSTRIAL: SetIndustrialDefault(); break;
    case DEFAULT_LIMITS_PRECISION: SetPrecisionDefault(); break;
    case DEFAULT_LIMITS_CUSTOM: SetCustomDefault(); break;
    // A number outside the enumeration ends up here as well, so it cannot select a named set.
    default: SetNoneDefault(); break;
    }
}

// ---- The setters: the taker first, then the keys ---------------------------------------------

void cHeadMgr::StoreLimit(eDefaultParameters parameter, double value)
{
    const sParameterKeys& keys = PARAMETER_KEYS[parameter];
    // The active key must be written first: updateDefaultLimitOnParameterChange reads it back, and
    // would otherwise compare the old value.
    powerOn.Store(keys.active, value);
    if (defaultLimits == DEFAULT_LIMITS_CUSTOM)
        powerOn.Store(keys.custom, value);
    else if (!applyingDefaults)
        updateDefaultLimitOnParameterChange();
}

bool cHeadMgr::setAmbientPressStableLimit(const Pressure& limit)
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    // A missing monitor and a refusal both end here, before anything is stored, so the keys do not
    // run ahead of the monitor.
    if (monitor == nullptr || !monitor->setAmbientPressStableLimit(limit))
        return false;
    // Read back from the monitor and stored in bar: an accepted 1000 Pa goes to the key as 0.01.
    StoreLimit(DEFAULT_PARAM_AMBIENT_PRESSURE, monitor->getAmbientPressStableLimit().get_double(BAR));
    return true;
}

bool cHeadMgr::setAmbientTempStableLimit(const Temperature& limit)
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    if (monitor == nullptr || !monitor->setAmbientTempStableLimit(limit))
        return false;
    // A limit is a span of temperature, hence the relative reading.
    StoreLimit(DEFAULT_PARAM_AMBIENT_TEMPERATURE, monitor->getAmbientTempStableLimit().get_rel_double(DEG_C));
    return true;
}

bool cHeadMgr::setRelativeHumidityStableLimit(double limit)
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    if (monitor == nullptr || !monitor->setRelativeHumidityStableLimit(limit))
        return false;
    StoreLimit(DEFAULT_PARAM_HUMIDITY, monitor->getRelativeHumidityStableLimit());
    return true;
}

bool cHeadMgr::setHeadTemperatureStableLimit(const Temperature& limit)
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    if (monitor == nullptr || !monitor->setHeadTemperatureStableLimit(limit))
        return false;
    StoreLimit(DEFAULT_PARAM_HEAD_TEMPERATURE, monitor->getHeadTemperatureStableLimit().get_rel_double(DEG_C));
    return true;
}

bool cHeadMgr::setVacuumStableLimit(const Pressure& limit)
{
    cVacuumSensor* vacuum = cHeadMgrLimitTakers::Get().VacuumSensor();
    // This limit goes to the vacuum sensor, so it can be refused while the monitor's four are
    // accepted.
    if (vacuum == nullptr || !vacuum->setVacuumStableLimit(limit))
        return false;
    StoreLimit(DEFAULT_PARAM_VACUUM, vacuum->getVacuumStableLimit().get_double(BAR));
    return true;
}

Pressure cHeadMgr::getAmbientPressStableLimit()
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    // NaN rather than zero, which could be taken for a real limit.
    return monitor != nullptr ? monitor->getAmbientPressStableLimit() : Pressure(NaN, BAR, BAROMETER);
}

Temperature cHeadMgr::getAmbientTempStableLimit()
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    return monitor != nullptr ? monitor->getAmbientTempStableLimit() : Temperature(NaN, DEG_C);
}

double cHeadMgr::getRelativeHumidityStableLimit()
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    return monitor != nullptr ? monitor->getRelativeHumidityStableLimit() : NaN;
}

Temperature cHeadMgr::getHeadTemperatureStableLimit()
{
    cEnvironmentalMonitor* monitor = cHeadMgrLimitTakers::Get().Monitor();
    return monitor != nullptr ? monitor->getHeadTemperatureStableLimit() : Temperature(NaN, DEG_C);
}

Pressure cHeadMgr::getVacuumStableLimit()
{
    cVacuumSensor* vacuum = cHeadMgrLimitTakers::Get().VacuumSensor();
    return vacuum != nullptr ? vacuum->getVacuumStableLimit() : Pressure(NaN, BAR, DIFFERENTIAL);
}

// ---- Which set is in force ----------------------------------------------------------------------

bool cHeadMgr::isParametersMatchDefault(eDefaultLimits set)
{
    // Custom and none have no fixed values to compare with, so they do not match.
    if (set != DEFAULT_LIMITS_PRECISION && set != DEFAULT_LIMITS_INDUSTRIAL)
        return false;
    for (unsigned p = 0; p < DEFAULT_PARAMETER_COUNT; ++p)
    {
        const eDefaultParameters parameter = static_cast<eDefaultParameters>(p);
        const double stored = GetDefaultValue(DEFAULT_LIMITS_NONE, parameter);
        // Written as a negated "within tolerance" so that a NaN counts as a mismatch; a plain
        // "greater than" would let it through. Against a humidity limit of 20, a stored 20.005
        // matches and 20.02 does not.
        if (!(std::fabs(stored - GetDefaultValue(set, parameter)) <= PARAMETER_KEYS[p].tolerance))
            return false;
    }
    return true;
}

void cHeadMgr::updateDefaultLimitOnParameterChange()
{
    // Works one way only. Under precision, raising the humidity limit from 20 to 25 puts none in
    // force and stores that; setting it back to 20 does not bring precision back, as none is no
    // longer checked. The custom set is left alone.
    if ((defaultLimits == DEFAULT_LIMITS_PRECISION || defaultLimits == DEFAULT_LIMITS_INDUSTRIAL) &&
        !isParametersMatchDefault(defaultLimits))
    {
        defaultLimits = DEFAULT_LIMITS_NONE;
        powerOn.Store(ePowerOn::DEFAULT_LIMITS, static_cast<unsigned>(DEFAULT_LIMITS_NONE));
    }
}
