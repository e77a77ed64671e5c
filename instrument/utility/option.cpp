/*
 * Mirrors the option flags between a static array and the settings store. The first constructor
 * fills the array, and Add and Remove both go through Set, which updates memory first and then the
 * store.
 */
#include "instrument/utility/option.h"
#include "instrument/utility/power-on-keys.h"

// Zero-initialised before any dynamic initialisation, so a cOption built by a static
// constructor of another file finds them ready.
sOptionFlags cOption::bOptions = {};
bool cOption::loaded = false;

cOption::cOption()
{
    if (loaded)
        return;
    loaded = true;
    for (unsigned n = 0; n < OPTION_COUNT; ++n)
    {
        bool on = false;
        powerOn.Restore(Key(static_cast<eOption>(n)), &on);
        bOptions[n] = on;
    }
}

ePowerOn cOption::Key(eOption option)
{
    // Needs consecutive keys in eOption order: BETA (1) gives 19, QX_COMPATIBILITY1 (16) gives 34.
    return static_cast<ePowerOn>(static_cast<unsigned>(ePowerOn::OPT_METRIC) + static_cast<unsigned>(option));
}

bool cOption::Set(eOption option, bool on)
{
    if (static_cast<unsigned>(option) >= OPTION_COUNT)
        return false;
    bOptions[option] = on;
    // Starts as the opposite value, so an untouched result cannot pass as a match.
    bool stored = !on;
    return powerOn.Store(Key(option), on) && powerOn.Restore(Key(option), &stored) && stored == on;
}

bool cOption::Add(eOption option)
{
    return Set(option, true);
}

bool cOption::Remove(eOption option)
{
    return Set(option, false);
}

bool cOption::GetDefaultValue(eOption option)
{
    bool on = false;
    return static_cast<unsigned>(option) < OPTION_COUNT && cPowerOn::GetDefaultValue(Key(option), &on) && on;
}
