#include "instrument/utility/filter.h"

#include <cmath>

namespace
{
constexpr double PI = 3.14159265358979323846;

// Factory values per level OFF, LOW, NORMAL, HIGH.
constexpr std::array<std::array<double, cFilter::LEVELS>, cFilter::TYPES> DEFAULT_LEVEL_VALUES = {{
    {0, 80, 90, 95},  // exponential percent
    {8, 2, 1, 0.5},   // Butterworth cut-off in Hz
    {1, 10, 25, 50},  // boxcar readings
}};

bool KnownType(eFilterType type)
{
    return type == FILTER_EXPONENTIAL || type == FILTER_BUTTERWORTH || type == FILTER_BOXCAR;
}

bool KnownLevel(eFilterLevel level)
{
    return level >= FILTER_OFF && level <= FILTER_HIGH;
}
} // namespace

cFilter::cFilter() : levelValues(DEFAULT_LEVEL_VALUES)
{
    percent = levelValues[FILTER_EXPONENTIAL][FILTER_NORMAL];
    cutoff = levelValues[FILTER_BUTTERWORTH][FILTER_NORMAL];
    Design();
    SetBoxcar(static_cast<unsigned>(levelValues[FILTER_BOXCAR][FILTER_NORMAL]));
}

double cFilter::Update(double value)
{
    if (!std::isfinite(value))
        return value;
    if (!enabled || level == FILTER_OFF)
    {
        primed = false;
        lastValue = value;
        return value;
    }
    if (!primed)
        Reset(value);

    double out = value;
    switch (type)
    {
    case FILTER_EXPONENTIAL:
        if (window > 0 && std::fabs(value - lastValue) > window)
        {
            Reset(value);
            return value;
        }
        {
            const double p = percent / 100.0;
            out = p * lastValue + (1.0 - p) * value;
        }
        break;
    case FILTER_BUTTERWORTH:
    {
        const sButterworth& c = coefficients;
        out = c.b0 * value + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        x2 = x1;
        x1 = value;
        y2 = y1;
        y1 = out;
        break;
    }
    case FILTER_BOXCAR:
        sum += value - history[next];
        history[next] = value;
        if (++next == boxcarLength)
        {
            // Sum afresh once per round, so that rounding errors do not pile up.
            next = 0;
            sum = 0.0;
            for (double v : history)
                sum += v;
        }
        out = sum / boxcarLength;
        break;
    }
    lastValue = out;
    return out;
}

void cFilter::Reset(double value)
{
    if (!std::isfinite(value))
        return;
    lastValue = value;
    x1 = x2 = y1 = y2 = value;
    history.assign(boxcarLength, value);
    next = 0;
    sum = value * boxcarLength;
    primed = true;
}

bool cFilter::SetType(eFilterType newType)
{
    if (!KnownType(newType))
        return false;
    // The level applies to whichever type is active, so type then level and level then type
    // end in the same state. A level value the new type cannot take refuses the type.
    if (!ApplyLevelValue(newType, level) && level != FILTER_OFF)
        return false;
    SwitchType(newType);
    return true;
}

void cFilter::SwitchType(eFilterType newType)
{
    if (newType == type)
        return;
    type = newType;
    // Carry on from the present output.
    if (primed)
        Reset(lastValue);
}

bool cFilter::SetLevel(eFilterLevel newLevel)
{
    if (!KnownLevel(newLevel))
        return false;
    const double activeValue = levelValues[type][newLevel];
    if (newLevel != FILTER_OFF && type == FILTER_BUTTERWORTH && !ValidCutoff(activeValue, interval))
        return false;
    // Every type takes its value of the level (a cut-off only when it suits the interval), so
    // a later change of type finds its setting already in place.
    for (unsigned t = 0; t < TYPES; ++t)
        ApplyLevelValue(static_cast<eFilterType>(t), newLevel);
    level = newLevel;
    return true;
}

bool cFilter::SetLevelValue(eFilterType valueType, eFilterLevel valueLevel, double value)
{
    if (!KnownType(valueType) || !KnownLevel(valueLevel) || !ValidLevelValue(valueType, value))
        return false;
    const double before = levelValues[valueType][valueLevel];
    levelValues[valueType][valueLevel] = value;
    if (valueLevel == level && !ApplyLevelValue(valueType, level) && valueType == type && level != FILTER_OFF)
    {
        levelValues[valueType][valueLevel] = before;
        return false;
    }
    return true;
}

double cFilter::GetLevelValue(eFilterType valueType, eFilterLevel valueLevel) const
{
    if (!KnownType(valueType) || !KnownLevel(valueLevel))
        return 0.0;
    return levelValues[valueType][valueLevel];
}

bool cFilter::ValidLevelValue(eFilterType valueType, double value)
{
    switch (valueType)
    {
    case FILTER_EXPONENTIAL: return value >= 0.0 && value < 100.0;
    case FILTER_BUTTERWORTH: return value > 0.0 && std::isfinite(value);
    case FILTER_BOXCAR: return value >= 1.0 && value <= MAX_BOXCAR_LENGTH && value == std::floor(value);
    }
    return false;
}

bool cFilter::ApplyLevelValue(eFilterType valueType, eFilterLevel valueLevel)
{
    const double value = levelValues[valueType][valueLevel];
    switch (valueType)
    {
    case FILTER_EXPONENTIAL:
        percent = value;
        return true;
    case FILTER_BUTTERWORTH:
        if (!ValidCutoff(value, interval))
            return false;
        cutoff = value;
        Design();
        return true;
    case FILTER_BOXCAR:
        SetBoxcar(static_cast<unsigned>(value));
        return true;
    }
    return false;
}

bool cFilter::SetLastValue(double value)
{
    if (!std::isfinite(value))
        return false;
    Reset(value);
    return true;
}

bool cFilter::SetFilterEnable(bool enable)
{
    enabled = enable;
    return true;
}

bool cFilter::SetWindow(double newWindow)
{
    // An infinite window would never reset the filter, whatever the reading did.
    if (!std::isfinite(newWindow))
        return false;
    if (newWindow < 0.0)
    {
        window = 0.0;
        return false;
    }
    window = newWindow;
    return true;
}

bool cFilter::SetPercent(double newPercent)
{
    if (!ValidLevelValue(FILTER_EXPONENTIAL, newPercent))
        return false;
    SwitchType(FILTER_EXPONENTIAL);
    percent = newPercent;
    enabled = true;
    return true;
}

bool cFilter::ValidCutoff(double hz, double seconds)
{
    // Below the lower bound the coefficients round towards zero and the output stops moving.
    return seconds > 0.0 && seconds < MAX_TIME_INTERVAL && hz * seconds >= MIN_CUTOFF_RATIO && hz * seconds < 0.5;
}

bool cFilter::SetButterworthFrequency(double hz)
{
    if (!ValidCutoff(hz, interval))
        return false;
    SwitchType(FILTER_BUTTERWORTH);
    cutoff = hz;
    Design();
    return true;
}

bool cFilter::SetButterworthTimeInterval(double seconds)
{
    if (!ValidCutoff(cutoff, seconds))
        return false;
    interval = seconds;
    Design();
    return true;
}

void cFilter::Design()
{
    const double k = std::tan(PI * cutoff * interval);
    const double k2 = k * k;
    const double norm = 1.0 / (1.0 + std::sqrt(2.0) * k + k2);
    coefficients.b0 = k2 * norm;
    coefficients.b1 = 2.0 * coefficients.b0;
    coefficients.b2 = coefficients.b0;
    coefficients.a1 = 2.0 * (k2 - 1.0) * norm;
    coefficients.a2 = (1.0 - std::sqrt(2.0) * k + k2) * norm;
}

bool cFilter::SetBoxcarLength(unsigned length)
{
    if (length < 1 || length > MAX_BOXCAR_LENGTH)
        return false;
    SwitchType(FILTER_BOXCAR);
    SetBoxcar(length);
    return true;
}

void cFilter::SetBoxcar(unsigned length)
{
    boxcarLength = length;
    // Another active type keeps its history; a switch to the boxcar resets it.
    if (primed && type == FILTER_BOXCAR)
        Reset(lastValue);
    else if (!primed)
        history.assign(boxcarLength, 0.0);
}
