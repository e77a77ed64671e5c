/*
 * Holds the settings from which the uncertainty of a pressure reading and its number of displayed
 * decimals are worked out. The setters check each value before storing it, so the calculations can
 * rely on finite, non-negative numbers. The range comes first in the order of calls, because
 * readings are clamped to it and barometric readings are checked against it.
 */
#include "instrument/utility/uncertainty.h"

#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/pressure.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double BARO_ALLOWANCE = 0.05; // of the range

// Relies on GAUGE being the first and RATE the last enumerator.
bool KnownType(PType type)
{
    return type >= GAUGE && type <= RATE;
}
} // namespace

bool cUncertainty::operator==(const cUncertainty& other) const
{
    // Doubles are compared exactly; as no setter stores NaN, an object always equals its own copy.
    return nominal == other.nominal && cutoff == other.cutoff && resolution == other.resolution &&
           range == other.range && reading == other.reading && matched == other.matched &&
           nativeType == other.nativeType && currentType == other.currentType && useBaro == other.useBaro &&
           baroDquartz == other.baroDquartz && baroReading == other.baroReading;
}

void cUncertainty::setDefault()
{
    nominal = DEFAULT_NOMINAL_PPM;
    cutoff = DEFAULT_CUTOFF;
    resolution = DEFAULT_RESOLUTION;
}

bool cUncertainty::setReading(double bar)
{
    if (!std::isfinite(bar))
        return false;
    // The range starts at 0, so a reading set before the range is stored as 0.
    reading = std::clamp(bar, 0.0, range);
    return true;
}

bool cUncertainty::setRange(double bar)
{
    if (!std::isfinite(bar) || bar < 0.0)
        return false;
    range = bar;
    // Keeps the reading inside a reduced range. A reading of 20 bar becomes 10 when the range
    // drops to 10, and stays 10 if the range grows again.
    reading = std::clamp(reading, 0.0, range);
    return true;
}

bool cUncertainty::setResolution(unsigned value)
{
    if (value < MIN_RESOLUTION || value > MAX_RESOLUTION)
        return false;
    resolution = value;
    return true;
}

bool cUncertainty::setNominalUncertainty(double ppm)
{
    // An uncertainty is a size: a negative one would shrink the displayed accuracy band.
    if (!std::isfinite(ppm) || ppm < 0.0)
        return false;
    nominal = ppm;
    return true;
}

double cUncertainty::getNominalUncertainty(bool requireMatched) const
{
    // The stored value is left alone, so it applies again as soon as the head is marked as
    // matched.
    return requireMatched && !matched ? DEFAULT_NOMINAL_PPM : nominal;
}

bool cUncertainty::setUncertaintyCutoff(double fraction)
{
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(fraction > 0.0 && fraction <= 1.0))
        return false;
    cutoff = fraction;
    return true;
}

bool cUncertainty::setNativePressureType(PType type)
{
    if (!KnownType(type))
        return false;
    nativeType = type;
    return true;
}

bool cUncertainty::setCurrentPressureType(PType type)
{
    if (!KnownType(type))
        return false;
    currentType = type;
    return true;
}

bool cUncertainty::setUseBaro(bool use)
{
    useBaro = use;
    return true;
}

bool cUncertainty::setBaroDquartz(bool dquartz)
{
    baroDquartz = dquartz;
    return true;
}

bool cUncertainty::setBaroReading(double bar)
{
    // The range starts at 0, so the allowance widens it upwards only.
    if (!std::isfinite(bar) || bar < 0.0 || bar > range + BARO_ALLOWANCE * range)
        return false;
    baroReading = bar;
    return true;
}

double cUncertainty::getCalculatedUncertainty() const
{
    // With a matched head, 50 ppm, cut-off 0.1 and range 100 bar, a reading of 5 bar counts as 10
    // and gives 0.0005 bar; a reading of 40 bar gives 0.002 bar.
    return getNominalUncertainty(true) * 1e-6 * std::max(std::fabs(reading), cutoff * range);
}

unsigned cUncertainty::getFractionalDigits(PressureUnits units) const
{
    // DIFFERENTIAL converts the range as a plain span, without the full-scale offset. An invalid
    // unit, or percent of full scale without a span, gives NaN and so 0 decimals.
    const double inUnits = Pressure(range, BAR, DIFFERENTIAL).get_double(units);
    if (!std::isfinite(inUnits))
        return 0;
    return cStringCvt::RangeDecimals(inUnits, resolution);
}
