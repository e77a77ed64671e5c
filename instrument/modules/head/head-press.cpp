/*
 * Stores a head's gas column settings; a numeric setter keeps the old value and returns 0 when the
 * new one fails the shared limit test. That test reads its bounds from the table in the header and
 * widens them slightly.
 */
#include "instrument/modules/head/head-press.h"

#include <cmath>

void cHeadPress::Default()
{
    gasType = Ui::GAS_NITROGEN;
    enable = false;
    height = 0.0;
    temperature = 20.0;
}

int cHeadPress::SetEnable(bool on)
{
    enable = on;
    return 1;
}

int cHeadPress::SetGasType(Ui::eReferenceLevelGasType gas)
{
    if (gas != Ui::GAS_NITROGEN && gas != Ui::GAS_DRY_AIR)
        return 0;
    gasType = gas;
    return 1;
}

int cHeadPress::SetHeight(double metres)
{
    if (!isWithinLimits(HEAD_PRESSURE_HEIGHT, metres))
        return 0;
    height = metres;
    // Replaces any earlier SetEnable, so a caller wanting another state must call SetEnable
    // afterwards.
    enable = std::fabs(metres) > MIN_ENABLED_HEIGHT;
    return 1;
}

int cHeadPress::SetTemperature(double celsius)
{
    if (!isWithinLimits(HEAD_PRESSURE_TEMPERATURE, celsius))
        return 0;
    temperature = celsius;
    return 1;
}

int cHeadPress::SetGravity(double metresPerSecond2)
{
    if (!isWithinLimits(HEAD_PRESSURE_GRAVITY, metresPerSecond2))
        return 0;
    fHeadPressureGravity = metresPerSecond2;
    return 1;
}

double cHeadPress::GetLimit(eHeadPressureData index, bool upper)
{
    for (const sHeadLimit& row : HEAD_LIMITS)
        if (row.index == index)
            return upper ? row.upper : row.lower;
    return std::numeric_limits<double>::quiet_NaN();
}

double cHeadPress::GetOverUnder(eHeadPressureData index)
{
    // For height, 60.96 m of span gives 0.00006096 m, so 30.48006 passes and is stored unclamped.
    return (GetUpperLimit(index) - GetLowerLimit(index)) * 1e-6;
}

bool cHeadPress::isWithinLimits(eHeadPressureData index, double value)
{
    const double margin = GetOverUnder(index);
    return value >= GetLowerLimit(index) - margin && value <= GetUpperLimit(index) + margin;
}
