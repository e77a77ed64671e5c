/*
 * Gives the pressure, temperature and humidity sensors their command words, fixed ranges, limits
 * and start readings on top of the shared exchange. A reading passes through setReading into the
 * base filter, and the filtered result is kept for display and for comparison with the reference
 * recorded by setCalibrated. Restoring the factory calibration first resets the user zero and
 * span, then runs a save that commits them. The range methods query nothing, yet they run before
 * the zeros are read because they fix the unit of conversion.
 */
#include "instrument/modules/sensor/emm-sensors.h"

#include "instrument/utility/log.h"

#include <cmath>

namespace
{
// The base class copies this struct, and its pointers refer to string literals, so they stay valid
// for the whole run.
const cEnvironmentalSensor::sTraits BARO = {SENSOR_SERIES_AMB_PRESS, "BA", "MSID?", 2, false, "emm baro", "msidstr"};
const cEnvironmentalSensor::sTraits TEMP = {SENSOR_SERIES_AMB_TEMP, "TA", "ID?", 1, false, "emm temp", "idstrf"};
const cEnvironmentalSensor::sTraits HUMIDITY = {SENSOR_SERIES_HUMIDITY, "RH", "ID?", 0, true, "emm rh", "idstrf"};
constexpr unsigned RESOLUTION = 4;
} // namespace

// ---- Ambient pressure ----------------------------------------------------------------------

cEMMBaro::cEMMBaro(eCommPort port, char addr) : cEnvironmentalSensor(port, addr, BARO)
{
    // Starts from the standard atmosphere, so a plausible pressure is available before the first
    // module answer arrives.
    setReading(Pressure(STD_ATM, BAR, BAROMETER));
}

bool cEMMBaro::ReadRange()
{
    // Needed before the zeros are converted. The tables below return to their defaults on each
    // transfer from the sensor, so changes made to them do not outlast it.
    calUnits = BAR;
    SetRangeMin(0.5);
    SetRangeMax(1.2);
    linearity.setDefaultAll();
    factoryLinearity.setDefaultAll();
    return true;
}

bool cEMMBaro::RestoreFactoryCal()
{
    // A reset that was not fully acknowledged stops here, and no commit is sent.
    return ResetUserCalibration() && SaveCal();
}

bool cEMMBaro::setUnits(PressureUnits u)
{
    if (!Pressure::isValidUnit(u))
        return false;
    units = u;
    return true;
}

void cEMMBaro::setReading(const Pressure& p)
{
    pressure = p;
    SetReading(p.get_double(BAR));
    Calculate();
    pressure = Pressure(GetReading(), BAR, BAROMETER);
}

std::string cEMMBaro::getPressureString()
{
    workText = pressure.get_double(units);
    // The 1200 mbar range is expressed in the display unit, 1.2 in bar for example, so the
    // decimals follow the unit and not the present reading.
    return workText.GetFixedPointRangeString(8, Pressure(1200.0, MBAR, BAROMETER).get_double(units), resolution,
                                             SOURCE_LOCAL);
}

bool cEMMBaro::TwoPointCal(double lowReference, double lowReading, double highReference, double highReading)
{
    // Both values carry the type BAROMETER, the same as the stored reading, so just the unit
    // changes.
    auto bar = [this](double v) { return Pressure(v, units, BAROMETER).get_double(BAR); };
    return cSensor::TwoPointCal(bar(lowReference), bar(lowReading), bar(highReference), bar(highReading));
}

bool cEMMBaro::setCalibratedLimit(const Pressure& limit)
{
    const double bar = limit.get_double(BAR);
    // Written as a negated range so that NaN is refused: 0.05 bar is taken, 0.005 bar is not.
    if (!(bar >= 0.01 && bar <= 0.4))
        return false;
    calibratedLimit = limit;
    return true;
}

void cEMMBaro::setCalibrated(eLoadCellCalType type)
{
    setCalibrated(type, pressure);
}

void cEMMBaro::setCalibrated(eLoadCellCalType type, const Pressure& p)
{
    (type == LOADCELL_CAL_ZERO ? zeroCalReading : spanCalReading) = p;
}

bool cEMMBaro::isWithinTolerance(eLoadCellCalType type) const
{
    // Until a calibration is recorded the reference is 0 bar, so a normal pressure near 1 bar lies
    // outside even the largest limit of 0.4 bar.
    const Pressure& reference = type == LOADCELL_CAL_ZERO ? zeroCalReading : spanCalReading;
    const double moved = std::fabs((pressure - reference).get_double(units));
    return moved <= calibratedLimit.get_double(units); // false for NaN
}

double cEMMBaro::ZeroToModule(double native) const
{
    // DIFFERENTIAL marks the zero as an offset, so no atmospheric pressure enters the conversion:
    // 0.002 bar is 2 mbar.
    return Pressure(native, BAR, DIFFERENTIAL).get_double(calUnits);
}

double cEMMBaro::ZeroFromModule(double calibrated) const
{
    return Pressure(calibrated, calUnits, DIFFERENTIAL).get_double(BAR);
}

// ---- Ambient temperature -------------------------------------------------------------------

cEMMTemp::cEMMTemp(eCommPort port, char addr) : cEnvironmentalTemperature(port, addr, TEMP, 10.0, 0.0)
{
    // The base constructor received 10 °C as largest limit and 0 °C for both references, so this
    // start value is out of tolerance until setCalibrated is called.
    setReading(Temperature(25.0, DEG_C));
    // Assigned directly because SetResolution refuses any change.
    resolution = RESOLUTION;
}

bool cEMMTemp::ReadRange()
{
    calUnits = DEG_C;
    SetRangeMin(0.0);
    SetRangeMax(50.0);
    return true;
}

bool cEMMTemp::RestoreFactoryCal()
{
    // The reset has already sent the user values; SaveFactory adds the factory zero and span, date
    // and certificate, and its commit covers them all.
    return ResetUserCalibration() && SaveFactory();
}

bool cEMMTemp::SetResolution(unsigned)
{
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                "Tried to set resolution on ambient temperature sensor, not possible!");
    return false;
}

// ---- Humidity ------------------------------------------------------------------------------

cEMMHumidity::cEMMHumidity(eCommPort port, char addr) : cEnvironmentalSensor(port, addr, HUMIDITY)
{
    setReading(50.0);
    resolution = RESOLUTION;
}

bool cEMMHumidity::ReadRange()
{
    // No calibration unit is set: humidity uses the base conversions, which pass a zero through
    // unchanged.
    SetRangeMin(0.0);
    SetRangeMax(100.0);
    return true;
}

bool cEMMHumidity::RestoreFactoryCal()
{
    return ResetUserCalibration() && SaveCal();
}

bool cEMMHumidity::SetResolution(unsigned)
{
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Tried to set resolution on humidity sensor, not possible!");
    return false;
}

void cEMMHumidity::setReading(double percent)
{
    // Percent is the filter's own unit here, so nothing is converted before or after Calculate.
    SetReading(percent);
    Calculate();
    humidity = GetReading();
}

std::string cEMMHumidity::getHumidityString()
{
    workText = humidity;
    return workText.GetFixedPointString(8, GetDecimalPoint(), SOURCE_LOCAL);
}

bool cEMMHumidity::setCalibratedLimit(double limit)
{
    // Both bounds are allowed, and NaN fails the comparisons and is refused.
    if (!(limit >= 5.0 && limit <= 50.0))
        return false;
    calibratedLimit = limit;
    return true;
}

void cEMMHumidity::setCalibrated(eLoadCellCalType type)
{
    setCalibrated(type, GetReading());
}

void cEMMHumidity::setCalibrated(eLoadCellCalType type, double percent)
{
    (type == LOADCELL_CAL_ZERO ? zeroCalReading : spanCalReading) = percent;
}

bool cEMMHumidity::isWithinTolerance(eLoadCellCalType type) const
{
    const double reference = type == LOADCELL_CAL_ZERO ? zeroCalReading : spanCalReading;
    // The limit itself still passes: from a reference of 40, 45 is within a limit of 5 and 46 is
    // not.
    return std::fabs(humidity - reference) <= calibratedLimit; // false for NaN
}
