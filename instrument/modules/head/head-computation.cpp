// The pressure computation of a head and what follows it: stability, validity, peaks, rate and
// the reading filter.
#include "instrument/modules/head/gas-density.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double STANDARD_ATMOSPHERE_KPA = 101.325;
// Air density (kg/m³) the masses of the conventional system are referred to.
constexpr double CONVENTIONAL_AIR_DENSITY = 1.20479;
constexpr double EXPONENTIAL_PERCENT[4] = {0.0, 75.0, 80.0, 90.0};
constexpr unsigned BOXCAR_LENGTH[4] = {1, 10, 35, 70};
constexpr const char* LEVEL_TEXT[4] = {"Off", "Low", "Normal", "High"};
// The exponential filter's window per bar of range.
constexpr double WINDOW_PER_BAR = 0.00025;
// Cut-offs (Hz) of the rate filters per level: the per-second row, then the per-minute row.
constexpr double RATE_FILTER_HZ[2][4] = {{2.0, 1.0, 0.5, 0.25}, {2.0, 1.0, 0.5, 0.25}};
constexpr double RATE_FILTER_INTERVAL_S = 0.1;

bool KnownLevel(eFilterLevel level)
{
    return level >= FILTER_OFF && level <= FILTER_HIGH;
}

// The level a setting belongs to: the first whose table value it does not exceed (OFF, LOW,
// NORMAL), else HIGH.
template <typename T>
eFilterLevel LevelOf(T value, const T (&table)[4])
{
    for (int level = FILTER_OFF; level < FILTER_HIGH; ++level)
        if (value <= table[level])
            return static_cast<eFilterLevel>(level);
    return FILTER_HIGH;
}

} // namespace

// ---- The computation -------------------------------------------------------------------------------

int cHead::Update()
{
    if (startTimer.GetSeconds() < START_DELAY_S)
        pressure = Pressure(0.0, BAR, nativePressureType);
    else
        pressure = Pressure(Mass() * getKn(currentPressureType) * Cl() * Ct() * Cg() * Cd(), knUnits,
                            nativePressureType);

    const double raw = pressure.get_double(BAR);
    for (cUncertainty& u : uncertainty)
        u.setReading(raw);

    if (holdsAbsolutePressure())
        // An unknown residual pressure stays unknown rather than becoming the cap.
        pressure += residualPressure >= USABLE_VACUUM_PASCALS ? USABLE_VACUUM_PASCALS : residualPressure;

    calculateLinearity();
    calculateReferenceLevel();
    unfilteredPressure = pressure;
    pressure = Pressure(filter.Update(pressure.get_double(BAR)), BAR, nativePressureType);

    if (!absoluteBase && nativePressureType == ABSOLUTE && currentPressureType == ABSOLUTE)
    {
        const Pressure ambient = Pressure::get_ambient();
        pressure += ambient;
        unfilteredPressure += ambient;
    }
    if (hasEmulZeroAllowed())
    {
        pressure += emulatedZero;
        unfilteredPressure += emulatedZero;
    }

    readings.Add(pressure);
    calculatePressureStable();
    checkReadingValidity();
    calculatePeakMinMax();
    calculateRate();
    return 1;
}

double cHead::Mass() const
{
    const cLoadCell* cell = cActiveLoadCell::Current();
    if (cell == nullptr)
        return NaN;
    return cell->getMass().get_double(KILOGRAMS);
}

double cHead::Cl() const
{
    return 1.0 - lambda * Mass() * getKn(currentPressureType);
}

double cHead::Ct() const
{
    return 1.0 - (environmentalMonitor.getHeadTemperature().get_double(DEG_C) - 20.0) * pistonTC;
}

double cHead::Cg() const
{
    return cHeadPress::GetGravity() / cHeadPress::STANDARD_GRAVITY;
}

double cHead::Cd()
{
    if (cOption::bOptions[eOption::DISABLE_DENSITY_CORRECTION])
        return 1.0;
    const sMoistAir air = MoistAirDensity(environmentalMonitor.getAmbientPress().get_double(PA),
                                          environmentalMonitor.getAmbientTemp().get_double(DEG_C),
                                          environmentalMonitor.getRelativeHumidity());
    gasDensity = air.density;
    if (residualPressure.get_double(PA) < VACUUM_RESIDUAL_PA)
        return 1.0;
    return (pistonMassDensity - air.density) / (pistonMassDensity - CONVENTIONAL_AIR_DENSITY);
}

PType cHead::LinearityType() const
{
    if (currentPressureType == ABSOLUTE && !(nativePressureType == ABSOLUTE && absoluteBase))
        return GAUGE;
    if (currentPressureType == BI_DIRECTIONAL && nativePressureType == ABSOLUTE)
        return ABSOLUTE;
    return currentPressureType;
}

void cHead::calculateLinearity()
{
    cLinearity& table = getLinearity(LinearityType());
    pressure = Pressure(table.adjust(pressure.get_double(knUnits)), knUnits, nativePressureType);
}

double cHead::calculateDensity(double kilopascals, double celsius, Ui::eReferenceLevelGasType gas)
{
    if (gas == Ui::GAS_NITROGEN)
        return NitrogenDensity(kilopascals, celsius);
    return DryAirDensity(kilopascals, celsius);
}

double cHead::sDensityMemo::Get(double p, double t, Ui::eReferenceLevelGasType g)
{
    // Unknown inputs fail the comparison and are solved each time, to an unknown density.
    if (!(p == kilopascals && t == celsius && g == gas))
    {
        kilopascals = p;
        celsius = t;
        gas = g;
        density = calculateDensity(p, t, g);
    }
    return density;
}

bool cHead::holdsAbsolutePressure() const
{
    // Only there the residual vacuum is added; every other held value lacks the atmosphere
    // until the readout (a barometer added after the filter, a gauge reading, no absolute base).
    return absoluteBase && nativePressureType == ABSOLUTE &&
           (currentPressureType == ABSOLUTE || currentPressureType == BI_DIRECTIONAL);
}

void cHead::calculateReferenceLevel()
{
    if (!getReferenceLevelEnable())
        return;
    double p = pressure.get_double(KPA);
    const double ambient = Pressure::get_ambient().get_double(KPA);
    const bool absolute = holdsAbsolutePressure();
    if (!absolute)
        p += ambient; // the density needs the absolute line pressure
    const double t = headPress.GetTemperature();
    const Ui::eReferenceLevelGasType gas = headPress.GetGasType();
    const double rho = lineDensity.Get(p, t, gas);
    const double rho0 = referenceDensity.Get(STANDARD_ATMOSPHERE_KPA, t, gas);
    p += (rho - rho0) * headPress.GetHeight() * cHeadPress::GetGravity() / 1000.0;
    if (!absolute)
        p -= ambient;
    pressure = Pressure(p, KPA, nativePressureType);
}

void cHead::ResetFilter()
{
    filter.Reset(pressure.get_double(BAR));
}

bool cHead::inNativeMode() const
{
    switch (currentPressureType)
    {
    case GAUGE: return true;
    case ABSOLUTE: return absoluteBase && nativePressureType == ABSOLUTE;
    default: return false;
    }
}

bool cHead::hasBaroAdded()
{
    baroAdded = currentPressureType == BI_DIRECTIONAL ||
                (currentPressureType == ABSOLUTE && (!absoluteBase || nativePressureType == GAUGE));
    return baroAdded;
}

bool cHead::hasEmulZeroAllowed()
{
    emulZeroAllowed = currentPressureType == BI_DIRECTIONAL;
    return emulZeroAllowed;
}

double cHead::getPressureConverted(const Pressure& p, PressureUnits u) const
{
    return p.get_double(u, getPressureType());
}

double cHead::Tared(const Pressure& p, PressureUnits u) const
{
    // Added in the reported unit and type: a tare is taken there, and a reading converted only
    // after the tare would cancel the ambient pressure to a rounding residue instead of zero.
    const double reading = getPressureConverted(p, u);
    const double offset = tare.get_double(u, DIFFERENTIAL);
    const double sum = reading + offset;
    // What cancels to within the rounding of its terms is zero, not a hair either side of it.
    const double rounding =
        64.0 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(reading), std::fabs(offset));
    return std::fabs(sum) <= rounding ? 0.0 : sum;
}

double cHead::getSecondaryPressure(Ui::eAuxiliaryField field) const
{
    return KnownField(field) ? getPressureDisplayed(secondaryUnits[field]) : NaN;
}

std::string cHead::getPressureString() const
{
    return Fixed(getPressure(), 10, fractionalDigits, SOURCE_LOCAL);
}

std::string cHead::getPressureDisplayedString() const
{
    const cLoadCell* cell = cActiveLoadCell::Current();
    if (cell == nullptr || !cell->isFound())
        return "";
    return Fixed(getPressureDisplayed(), 10, fractionalDigits, SOURCE_LOCAL);
}

std::string cHead::getSecondaryPressureString(Ui::eAuxiliaryField field) const
{
    if (!KnownField(field))
        return "";
    return Fixed(getSecondaryPressure(field), 10, secondaryFractionalDigits[field], SOURCE_LOCAL);
}

void cHead::setTare(bool take)
{
    if (!take || tare != noTare)
    {
        tare = noTare;
        return;
    }
    const double value = pressure.get_double(pressure.get_units(), getPressureType());
    // A tare of an unknown pressure would hide every later reading.
    if (std::isfinite(value))
        tare = Pressure(-value, pressure.get_units(), DIFFERENTIAL);
}

void cHead::setEmulatedZero(const Pressure& target)
{
    const double shift =
        (target - tare).get_double(BAR, DIFFERENTIAL) - pressure.get_double(BAR, currentPressureType);
    // An unknown target or reading would make every later bi-directional reading unknown.
    if (std::isfinite(shift))
        emulatedZero += Pressure(shift, BAR, DIFFERENTIAL);
}

std::string cHead::getTemperatureCorrectionString() const
{
    return Fixed(Ct(), 10, 7, SOURCE_LOCAL);
}

std::string cHead::getDistortionCorrectionString() const
{
    return Fixed(Cl(), 10, 7, SOURCE_LOCAL);
}

std::string cHead::getGravityCorrectionString() const
{
    return Fixed(Cg(), 10, 7, SOURCE_LOCAL);
}

std::string cHead::getDensityCorrectionString()
{
    return Fixed(Cd(), 10, 7, SOURCE_LOCAL);
}

std::string cHead::getGasDensityString() const
{
    return Fixed(gasDensity, 10, 5, SOURCE_LOCAL);
}

// ---- Stability -----------------------------------------------------------------------------------------

int cHead::setPressureStableLimit(const Pressure& limit)
{
    const Pressure lowest(0.001, PFS, DIFFERENTIAL);
    const Pressure highest(0.1, PFS, DIFFERENTIAL);
    // Written so that a limit that is not a number is refused too.
    if (!(limit >= lowest && limit <= highest))
        return 0;
    pressureStableLimit = limit;
    readings.setStableLimit(limit);
    return 1;
}

int cHead::setPressureStableDelay(double seconds)
{
    if (!(seconds >= 0.0 && seconds <= 120.0))
        return 0;
    pressureStableDelay = seconds;
    readings.setStableDelay(static_cast<int>(seconds * 1000.0));
    return 1;
}

std::string cHead::getPressureStableLimitString() const
{
    return Fixed(pressureStableLimit.get_double_wo_offset(PFS, DIFFERENTIAL), 10, 4, SOURCE_LOCAL);
}

std::string cHead::getPressureStableDelayString() const
{
    return Fixed(pressureStableDelay, 7, 1, SOURCE_LOCAL);
}

// ---- Validity ------------------------------------------------------------------------------------------

int cHead::LoadCellRule() const
{
    cLoadCell* cell = cActiveLoadCell::Current();
    if (cell == nullptr)
        return Ui::ZERO_LOAD_CELL_UNSTABLE; // no weighing module: as offline
    if (cell->isBusy())
        return Ui::ZERO_LOAD_CELL_BUSY;
    return cell->isStable() ? Ui::ZERO_OK : Ui::ZERO_LOAD_CELL_UNSTABLE;
}

void cHead::checkReadingValidity()
{
    const int rule = LoadCellRule();
    zeroOkState = rule;
    if (absoluteBase && nativePressureType == ABSOLUTE && currentPressureType != GAUGE)
    {
        // An unknown residual (silent vacuum sensor) is no proof of a vacuum: refused as too high.
        const double residualPa = residualPressure.get_double(PA);
        if (!(residualPa <= ZERO_RESIDUAL_PA))
            zeroOkState = Ui::ZERO_RESIDUAL_PRESSURE_TOO_HIGH;
        else if (pressure.get_double(knUnits) >= maxAbsZeroPressure.get_double(knUnits))
            zeroOkState = Ui::ZERO_PRESSURE_TOO_HIGH;
    }
    spanOkState = rule;
    exerciseOkState = rule;
}

// ---- Peaks ---------------------------------------------------------------------------------------------

void cHead::calculatePeakMinMax()
{
    const PType type = getPressureType();
    const double v = pressure.get_double(units, type);
    if (v > peakMaxDisplayed.get_double(units, type))
    {
        peakMax = pressure;
        peakMaxDisplayed = Pressure(v, units, type);
    }
    if (v < peakMinDisplayed.get_double(units, type))
    {
        peakMin = pressure;
        peakMinDisplayed = Pressure(v, units, type);
    }
}

void cHead::peakReset()
{
    const PType type = getPressureType();
    const double v = pressure.get_double(units, type);
    if (!std::isfinite(v))
    {
        // No number to start from: the next reading sets both, as after initialize.
        peakMin = peakMinDisplayed = Pressure(2000.0, BAR, ABSOLUTE);
        peakMax = peakMaxDisplayed = Pressure(-2000.0, BAR, ABSOLUTE);
        return;
    }
    peakMin = peakMax = pressure;
    peakMinDisplayed = peakMaxDisplayed = Pressure(v, units, type);
}

std::string cHead::getPeakMin() const
{
    textBuffer = Tared(peakMinDisplayed, units);
    return textBuffer.GetStringNoTerm();
}

std::string cHead::getPeakMax() const
{
    textBuffer = Tared(peakMaxDisplayed, units);
    return textBuffer.GetStringNoTerm();
}

std::string cHead::getPeakString() const
{
    cStringCvt low;
    low = getPeakMin();
    cStringCvt high;
    high = getPeakMax();
    return low.GetFixedPointString(10, fractionalDigits, SOURCE_LOCAL) + " \u2264x\u2264" +
           high.GetFixedPointString(10, fractionalDigits, SOURCE_LOCAL);
}

// ---- Rate ----------------------------------------------------------------------------------------------

void cHead::calculateRate()
{
    const double dt = rateTimer.GetSeconds();
    const PressureUnits u = pressure.get_units();
    const double raw =
        dt > 0.0 ? (unfilteredPressure.get_double(u) - previousUnfilteredPressure.get_double(u)) / dt : 0.0;
    rawPressureRate = Pressure(raw, u, RATE);
    rateTimer.Start();
    previousUnfilteredPressure = unfilteredPressure;
    // Set up as Butterworth filters by ApplyRateFilters; a type set again would take the cut-off
    // of the filter's own level table.
    if (rateFilter.GetType() != FILTER_BUTTERWORTH)
        rateFilter.SetType(FILTER_BUTTERWORTH);
    pressureRate = Pressure(rateFilter.Update(raw), u, RATE);
    rawPressureRatePerMinute = Pressure(raw * 60.0, u, RATE);
    if (rateFilterPerMinute.GetType() != FILTER_BUTTERWORTH)
        rateFilterPerMinute.SetType(FILTER_BUTTERWORTH);
    pressureRatePerMinute = Pressure(rateFilterPerMinute.Update(raw * 60.0), u, RATE);
}

double cHead::getPressureRate(PressureUnits u) const
{
    if (rateUnits == MINUTES)
        return pressureRatePerMinute.get_double(u);
    // Other time units scale the per-second rate.
    return pressureRate.get_double(u) * Time(1.0, rateUnits).get_double(SECONDS);
}

std::string cHead::getPressureRateString() const
{
    const unsigned decimals = fractionalDigits > 6 ? fractionalDigits - 2 : (fractionalDigits > 0 ? fractionalDigits - 1 : 0);
    return Fixed(getPressureRate(), 10, decimals, SOURCE_LOCAL);
}

double cHead::getSecondaryPressureRate(Ui::eAuxiliaryField field) const
{
    return KnownField(field) ? pressureRate.get_double(secondaryUnits[field]) : NaN;
}

std::string cHead::getSecondaryPressureRateString(Ui::eAuxiliaryField field) const
{
    if (!KnownField(field))
        return "";
    return Fixed(getSecondaryPressureRate(field), 10, secondaryFractionalDigits[field], SOURCE_LOCAL);
}

int cHead::setRateUnits(TimeUnits u)
{
    if (!Time::isValidUnit(u))
        return 0;
    rateUnits = u;
    return 1;
}

// ---- Reading filter ------------------------------------------------------------------------------------

void cHead::ApplyRateFilters(eFilterLevel level)
{
    cFilter* filters[2] = {&rateFilter, &rateFilterPerMinute};
    for (unsigned row = 0; row < 2; ++row)
    {
        cFilter& f = *filters[row];
        const double hz = RATE_FILTER_HZ[row][level];
        // The head's cut-off also goes into the filter's table at the filter's own level (never
        // OFF, which would pass the rate through), so that setting the type again keeps it.
        f.SetButterworthTimeInterval(RATE_FILTER_INTERVAL_S);
        f.SetLevelValue(FILTER_BUTTERWORTH, f.GetLevel(), hz);
        f.SetType(FILTER_BUTTERWORTH);
        f.SetButterworthFrequency(hz);
    }
}

int cHead::setFilterLevel(eFilterLevel level)
{
    if (!KnownLevel(level))
        return 0;
    bool ok = false;
    switch (filter.GetType())
    {
    case FILTER_EXPONENTIAL:
        ok = setFilterPercent(EXPONENTIAL_PERCENT[level]) != 0;
        ok = setFilterWindow(range.get_double(BAR, DIFFERENTIAL) * WINDOW_PER_BAR) != 0 && ok;
        break;
    case FILTER_BOXCAR: ok = setFilterLength(BOXCAR_LENGTH[level]) != 0; break;
    default: return 0;
    }
    if (!ok)
        return 0;
    filterLevel = level;
    ApplyRateFilters(level);
    return 1;
}

int cHead::setFilterType(eFilterType type)
{
    if (type == filter.GetType() || (type != FILTER_EXPONENTIAL && type != FILTER_BOXCAR))
        return 0;
    const int answer = filter.SetType(type) ? 1 : 0;
    setFilterLevel(filterLevel);
    return answer;
}

int cHead::setFilterPercent(double percent)
{
    if (!filter.SetPercent(percent))
        return 0;
    filterLevel = LevelOf(percent, EXPONENTIAL_PERCENT);
    filter.SetFilterEnable(filterLevel != FILTER_OFF);
    return 1;
}

int cHead::setFilterLength(unsigned length)
{
    if (!filter.SetBoxcarLength(length))
        return 0;
    // An exponential filter switched off leaves the filter disabled; a boxcar length is a
    // filter again.
    filter.SetFilterEnable(true);
    filterLevel = LevelOf(length, BOXCAR_LENGTH);
    return 1;
}

int cHead::setFilterWindow(double window)
{
    return filter.SetWindow(window) ? 1 : 0;
}

std::string cHead::getFilterString() const
{
    const unsigned length = filter.GetBoxcarLength();
    for (unsigned level = 0; level < 4; ++level)
        if (BOXCAR_LENGTH[level] == length)
            return LEVEL_TEXT[level];
    return std::to_string(length);
}
