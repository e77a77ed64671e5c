/*
 * Holds the four sensors' readings and judges them in two ways: against fixed ranges, and against
 * the limits around the last zero and span calibration. initialize() has to succeed first, because
 * update() judges nothing while the monitor is not connected. The readings are set from outside,
 * then update() refreshes the two tolerance flags and runs both error passes, which compare each
 * result with the one stored in its row and raise an error on a change. setCalibrationValues()
 * makes the present readings the reference and, once neither calibration is outstanding, starts
 * the watches that the tolerance checks share.
 */
#include "instrument/modules/sensorboard/environmental-monitor.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"

namespace
{
// The plausible ranges; both bounds inclusive.
const Temperature HEAD_TEMP_REASONABLE_MIN(-20.0, DEG_C);
const Temperature HEAD_TEMP_REASONABLE_MAX(120.0, DEG_C);
const Pressure AMBIENT_PRESS_REASONABLE_MIN(0.0, BAR, ABSOLUTE);
const Pressure AMBIENT_PRESS_REASONABLE_MAX(1.17211, BAR, ABSOLUTE);
// One percent beyond the physical scale at each end, so a sensor slightly off at dry or saturated
// air still counts as plausible: -0.5 passes here, although it fails the compensated minimum of 0.
constexpr double HUMIDITY_REASONABLE_MIN = -1.0;
constexpr double HUMIDITY_REASONABLE_MAX = 101.0;
const Temperature AMBIENT_TEMP_REASONABLE_MIN(-70.0, DEG_C);
const Temperature AMBIENT_TEMP_REASONABLE_MAX(120.0, DEG_C);

// The ranges within which the corrections are specified; both bounds inclusive.
const Pressure AMBIENT_PRESS_COMPENSATED_MIN(0.69705996, BAR, ABSOLUTE);
const Pressure AMBIENT_PRESS_COMPENSATED_MAX(1.065, BAR, ABSOLUTE);
constexpr double HUMIDITY_COMPENSATED_MIN = 0.0;
constexpr double HUMIDITY_COMPENSATED_MAX = 95.0;
const Temperature AMBIENT_TEMP_COMPENSATED_MIN(15.0, DEG_C);
const Temperature AMBIENT_TEMP_COMPENSATED_MAX(40.0, DEG_C);

constexpr unsigned TEXT_WIDTH = 5;
constexpr unsigned PRESS_TEXT_WIDTH = 7;
constexpr unsigned PRESS_LIMIT_TEXT_WIDTH = 1;

// Bits of the getEMMNotWithin() result, one power of two each so that they combine: 5 means
// pressure and humidity.
constexpr unsigned NOT_WITHIN_PRESS = 1;
constexpr unsigned NOT_WITHIN_TEMP = 2;
constexpr unsigned NOT_WITHIN_HUMIDITY = 4;
constexpr unsigned NOT_WITHIN_HEAD_TEMP = 8;
constexpr unsigned NOT_WITHIN_LOAD_CELL = 16;

// A NaN compares false with both bounds and so counts as outside. All three arguments must have
// the same type, or T cannot be deduced.
template <typename T>
bool Within(const T& value, const T& low, const T& high)
{
    return value >= low && value <= high;
}
} // namespace

// Every row starts with last = true, so a first reading that is already bad counts as a change and
// raises its error. The compensated rows name the matching reasonable check as prerequisite, which
// keeps an implausible reading from raising two errors. The head temperature has no compensated
// range and so only one range row.
cEnvironmentalMonitor::cEnvironmentalMonitor(eCommPort port, char addr)
    : protocol(cCommunicationsMgr::GetTovrakProtocol(port)), address(addr), headTempProbe(port, addr),
      ambientPress(port, addr), ambientTemp(port, addr), humidity(port, addr),
      rangeRows{
          {&cEnvironmentalMonitor::HeadTemperatureReasonable, nullptr, true, ERR_HEAD_TEMP_NOT_FOUND},
          {&cEnvironmentalMonitor::AmbientPressReasonable, nullptr, true, ERR_AMBIENT_PRESS_UNREASONABLE},
          {&cEnvironmentalMonitor::AmbientPressWithinCompensatedRange, &cEnvironmentalMonitor::AmbientPressReasonable,
           true, ERR_AMBIENT_PRESS_OUT_OF_RANGE},
          {&cEnvironmentalMonitor::RelativeHumidityReasonable, nullptr, true, ERR_HUMIDITY_UNREASONABLE},
          {&cEnvironmentalMonitor::RelativeHumidityWithinCompensatedRange,
           &cEnvironmentalMonitor::RelativeHumidityReasonable, true, ERR_HUMIDITY_OUT_OF_RANGE},
          {&cEnvironmentalMonitor::AmbientTempReasonable, nullptr, true, ERR_AMBIENT_TEMP_UNREASONABLE},
          {&cEnvironmentalMonitor::AmbientTempWithinCompensatedRange, &cEnvironmentalMonitor::AmbientTempReasonable,
           true, ERR_AMBIENT_TEMP_OUT_OF_RANGE},
      },
      toleranceRows{
          {&cEnvironmentalMonitor::AmbientPressInTolerance, true, ERR_AMBIENT_PRESS_IN_TOLERANCE,
           ERR_AMBIENT_PRESS_TOLERANCE},
          {&cEnvironmentalMonitor::RelativeHumidityInTolerance, true, ERR_HUMIDITY_IN_TOLERANCE, ERR_HUMIDITY_TOLERANCE},
          {&cEnvironmentalMonitor::HeadTemperatureInTolerance, true, ERR_HEAD_TEMP_IN_TOLERANCE, ERR_HEAD_TEMP_TOLERANCE},
          {&cEnvironmentalMonitor::AmbientTempInTolerance, true, ERR_AMBIENT_TEMP_IN_TOLERANCE,
           ERR_AMBIENT_TEMP_TOLERANCE},
      }
{
    error.SetOwner("environmental-monitor");
}

cProtocolTovrak* cEnvironmentalMonitor::getProtocol() const
{
    // Set at each call because the protocol object belongs to the port, not to this monitor, and
    // because setAddress() may have changed the address since. Take the pointer from here for each
    // exchange rather than keeping it.
    protocol->SetAddress(address);
    return protocol;
}

bool cEnvironmentalMonitor::initialize()
{
    cProtocolTovrak* p = getProtocol();
    // A locked port (a firmware upgrade of the board, a tunnel) carries nothing: its silence says
    // nothing about the module.
    if (p->GetDevice().IsLocked())
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Emm init skipped, port locked\n");
        return false;
    }
    // The result is dropped here; the call after the query is the one that decides whether the
    // module answered.
    p->TimedOut();
    id = p->GetStringValue("MSID?");
    if (p->TimedOut())
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Emm timeout during init\n");
        error.SetError(ERR_EMM_NOT_FOUND);
        error.Push();
        return false;
    }
    cvt = id;
    if (!id.empty())
    {
        // The order is that of the fields in the answer, which differs from the order of the
        // members in the class. Fields past the fourth are ignored, and with fewer than four the
        // remaining strings keep what they held.
        std::string* const fields[] = {&manufacturer, &model, &serialNumber, &version};
        const unsigned count = cvt.SplitLength();
        for (unsigned n = 0; n < 4 && n < count; ++n)
            *fields[n] = cvt.Split(n);
    }
    // This overwrites the converter, so the identity must have been split completely before.
    cvt = serialNumber;
    if (cvt.GetStringTrimmed().empty())
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Emm sn not found during init:__%s__\r\n", id.c_str());
    else
    {
        connected = true;
        // Sensors that are already initialised are left alone, so calling initialize() again only
        // retries those that failed.
        if (!headTempProbe.isInitialized())
        {
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Head Temp Initializing\n");
            headTempProbe.initialize();
            // A probe that is not there has no coefficients to judge.
            if (!headTempProbe.isInitialized())
                Raise(ERR_HEAD_TEMP_NOT_FOUND);
            else if (!headTempProbe.hasValidLinearityCoeffs())
            {
                error.SetError(ERR_HEAD_TEMP_LINEARITY_TOLERANCE);
                error.Push();
            }
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "End Head Temp Coeff Check\n");
        }
        // The casts give the braced list one element type; three different pointer types would not
        // compile in this loop.
        for (cSensor* s : {static_cast<cSensor*>(&ambientTemp), static_cast<cSensor*>(&ambientPress),
                           static_cast<cSensor*>(&humidity)})
            if (!s->isInitialized())
                s->initialize();
    }
    // Checked also when the serial number came back blank: sensors initialised by an earlier call
    // are enough to count as connected.
    if (ambientTemp.isInitialized() && ambientPress.isInitialized() && humidity.isInitialized())
    {
        connected = true;
        if (cError::HasErrorCode(ERR_EMM_NOT_FOUND))
            cError::PopSpecific(ERR_EMM_NOT_FOUND);
    }
    else
        Raise(ERR_EMM_NOT_FOUND);
    gasDensityCalibrated = 0.0;
    return connected;
}

bool cEnvironmentalMonitor::saveData()
{
    getProtocol()->SendCommand("MSSAVE");
    return true;
}

bool cEnvironmentalMonitor::LoadCellWithinTolerance(eLoadCellCalType type) const
{
    cLoadCell* cell = cActiveLoadCell::Current();
    return cell == nullptr || cell->isWithinTolerance(type);
}

bool cEnvironmentalMonitor::update()
{
    if (!connected)
        return false;
    // Every sensor is asked, also after one has answered false.
    const auto within = [this](eLoadCellCalType type) {
        // Each sensor call stands to the left of && because the operator skips its right side once
        // the left is false.
        bool all = humidity.isWithinTolerance(type);
        all = ambientTemp.isWithinTolerance(type) && all;
        all = ambientPress.isWithinTolerance(type) && all;
        all = headTempProbe.isWithinTolerance(type) && all;
        return LoadCellWithinTolerance(type) && all;
    };
    // These flags follow the latest readings without any hold-off, unlike InTolerance(). If only
    // the humidity leaves its zero limit, withinZeroTolerance turns false and
    // isZeroCalibrationNecessary() answers true, whatever zeroCalRequired says, while the span
    // flag stays true.
    withinZeroTolerance = within(LOADCELL_CAL_ZERO);
    withinSpanTolerance = within(LOADCELL_CAL_SPAN);
    UpdateReasonableAndCompensatedErrors();
    UpdateToleranceErrors();
    return true;
}

void cEnvironmentalMonitor::Raise(eErrorCode code)
{
    // A change that finds its code still queued is not kept for later: the error passes store the
    // new state either way.
    if (cError::HasErrorCode(code))
        return;
    error.SetError(code);
    error.Push();
}

void cEnvironmentalMonitor::UpdateReasonableAndCompensatedErrors()
{
    for (sRangeRow& row : rangeRows)
    {
        const bool ok = (this->*row.check)();
        // Humidity going from 50 to 97 is plausible but above 95, so only the out-of-range error
        // is raised. Going from 50 to 150 fails the prerequisite of the compensated row, so only
        // the unreasonable error is raised. While the value stays bad, last is false and the row
        // is silent.
        if (!ok && row.last && (row.prerequisite == nullptr || (this->*row.prerequisite)()))
            Raise(row.code);
        row.last = ok;
    }
}

void cEnvironmentalMonitor::UpdateToleranceErrors()
{
    // A calibration restarts the sensor watches, which makes every InTolerance() check false for 2
    // s. Waiting for holdOffWatch keeps that restart from being taken for a departure from
    // tolerance.
    if (!cOption::bOptions[eOption::EMM_TOLERANCE_ERROR] || !firstCalibrationPerformed ||
        !(holdOffWatch.GetSeconds() > TOLERANCE_HOLD_OFF_S))
        return;
    // The first pass only records where each quantity stands, since there is no earlier state to
    // compare with. It happens once in the life of the monitor; later calibrations do not repeat
    // it.
    if (toleranceFirstPass)
    {
        for (sToleranceRow& row : toleranceRows)
            row.last = (this->*row.check)();
        toleranceFirstPass = false;
        return;
    }
    for (sToleranceRow& row : toleranceRows)
    {
        const bool ok = (this->*row.check)();
        if (ok && !row.last)
            Raise(row.backInTolerance);
        else if (!ok && row.last)
            Raise(row.outOfTolerance);
        row.last = ok;
    }
}

// The watch runs from the moment the sensor was last seen out, or from the last calibration. Seen
// out at 10.0 s, a sensor back within both limits still gives false at 11.5 s and true from 12.0 s
// on, whereas a single reading outside gives false at once. The check restarts the watch itself,
// so it is not const, and the error pass and getEMMNotWithin() influence each other through it.
template <typename Sensor>
bool cEnvironmentalMonitor::InTolerance(const Sensor& sensor, cMicroSecondTimer& watch)
{
    if (!firstCalibrationPerformed)
        return false;
    if (sensor.isWithinTolerance(LOADCELL_CAL_ZERO) && sensor.isWithinTolerance(LOADCELL_CAL_SPAN))
        return watch.GetSeconds() >= TOLERANCE_HOLD_OFF_S;
    watch.Start();
    return false;
}

// ---- Head temperature ---------------------------------------------------------------------

bool cEnvironmentalMonitor::setHeadTemperature(const Temperature& t)
{
    // Stored without a range check, as in the other reading setters; a bad value is judged in the
    // next update().
    headTempProbe.setReading(t);
    return true;
}

bool cEnvironmentalMonitor::HeadTemperatureReasonable() const
{
    return Within(getHeadTemperature(), HEAD_TEMP_REASONABLE_MIN, HEAD_TEMP_REASONABLE_MAX);
}

bool cEnvironmentalMonitor::HeadTemperatureInTolerance()
{
    return InTolerance(headTempProbe, headTempWatch);
}

bool cEnvironmentalMonitor::setHeadTemperatureStableLimit(const Temperature& limit)
{
    // A refused limit must not reach the load cell, or the probe and the cell would work with
    // different limits.
    if (!headTempProbe.setCalibratedLimit(limit))
        return false;
    if (cLoadCell* cell = cActiveLoadCell::Current())
        cell->setCalibratedLimit(limit);
    return true;
}

std::string cEnvironmentalMonitor::getHeadTemperatureString()
{
    cvt = getHeadTemperature().get_double(temperatureUnits);
    return cvt.GetFixedPointString(TEXT_WIDTH, headTempProbe.GetDecimalPoint(), SOURCE_LOCAL);
}

std::string cEnvironmentalMonitor::getHeadTemperatureStableLimitString()
{
    // A limit is a temperature difference, so it is converted without the offset of the scale: 5
    // degrees C becomes 9 degrees F, not 41.
    cvt = getHeadTemperatureStableLimit().get_rel_double(temperatureUnits);
    return cvt.GetFixedPointString(TEXT_WIDTH, headTempProbe.GetDecimalPoint(), SOURCE_LOCAL);
}

// ---- Ambient pressure -----------------------------------------------------------------------

bool cEnvironmentalMonitor::setAmbientPress(const Pressure& p)
{
    ambientPress.setReading(p);
    return true;
}

bool cEnvironmentalMonitor::AmbientPressReasonable() const
{
    return Within(getAmbientPress(), AMBIENT_PRESS_REASONABLE_MIN, AMBIENT_PRESS_REASONABLE_MAX);
}

bool cEnvironmentalMonitor::AmbientPressWithinCompensatedRange() const
{
    return Within(getAmbientPress(), AMBIENT_PRESS_COMPENSATED_MIN, AMBIENT_PRESS_COMPENSATED_MAX);
}

bool cEnvironmentalMonitor::AmbientPressInTolerance()
{
    return InTolerance(ambientPress, ambientPressWatch);
}

bool cEnvironmentalMonitor::setAmbientPressStableLimit(const Pressure& limit)
{
    return ambientPress.setCalibratedLimit(limit);
}

std::string cEnvironmentalMonitor::getAmbientPressString()
{
    cvt = getAmbientPress().get_double(pressureUnits);
    // The range maximum is taken as bar and converted to the display unit, so that the value and
    // the range given to the formatter are in the same unit.
    const double range = Pressure(ambientPress.GetRangeMax(), BAR, BAROMETER).get_double(pressureUnits);
    return cvt.GetFixedPointRangeString(PRESS_TEXT_WIDTH, range, ambientPress.GetDecimalPoint(), SOURCE_LOCAL);
}

std::string cEnvironmentalMonitor::getAmbientPressStableLimitString()
{
    cvt = getAmbientPressStableLimit().get_double(pressureUnits);
    return cvt.GetFixedPointString(PRESS_LIMIT_TEXT_WIDTH, ambientPress.GetDecimalPoint(), SOURCE_LOCAL);
}

// ---- Ambient temperature ------------------------------------------------------------------

bool cEnvironmentalMonitor::setAmbientTemp(const Temperature& t)
{
    ambientTemp.setReading(t);
    return true;
}

bool cEnvironmentalMonitor::AmbientTempReasonable() const
{
    return Within(getAmbientTemp(), AMBIENT_TEMP_REASONABLE_MIN, AMBIENT_TEMP_REASONABLE_MAX);
}

bool cEnvironmentalMonitor::AmbientTempWithinCompensatedRange() const
{
    // Narrower than the plausible range: 40.0 still passes, while 45 is a believable reading for
    // which the corrections are not specified.
    return Within(getAmbientTemp(), AMBIENT_TEMP_COMPENSATED_MIN, AMBIENT_TEMP_COMPENSATED_MAX);
}

bool cEnvironmentalMonitor::AmbientTempInTolerance()
{
    return InTolerance(ambientTemp, ambientTempWatch);
}

bool cEnvironmentalMonitor::setAmbientTempStableLimit(const Temperature& limit)
{
    return ambientTemp.setCalibratedLimit(limit);
}

std::string cEnvironmentalMonitor::getAmbientTempString()
{
    cvt = getAmbientTemp().get_double(temperatureUnits);
    return cvt.GetFixedPointString(TEXT_WIDTH, ambientTemp.GetDecimalPoint(), SOURCE_LOCAL);
}

std::string cEnvironmentalMonitor::getAmbientTempStableLimitString()
{
    cvt = getAmbientTempStableLimit().get_rel_double(temperatureUnits);
    return cvt.GetFixedPointString(TEXT_WIDTH, ambientTemp.GetDecimalPoint(), SOURCE_LOCAL);
}

// ---- Relative humidity ----------------------------------------------------------------------

bool cEnvironmentalMonitor::setRelativeHumidity(double percent)
{
    humidity.setReading(percent);
    return true;
}

bool cEnvironmentalMonitor::RelativeHumidityReasonable() const
{
    return Within(getRelativeHumidity(), HUMIDITY_REASONABLE_MIN, HUMIDITY_REASONABLE_MAX);
}

bool cEnvironmentalMonitor::RelativeHumidityWithinCompensatedRange() const
{
    return Within(getRelativeHumidity(), HUMIDITY_COMPENSATED_MIN, HUMIDITY_COMPENSATED_MAX);
}

bool cEnvironmentalMonitor::RelativeHumidityInTolerance()
{
    return InTolerance(humidity, humidityWatch);
}

bool cEnvironmentalMonitor::setRelativeHumidityStableLimit(double limit)
{
    return humidity.setCalibratedLimit(limit);
}

std::string cEnvironmentalMonitor::getRelativeHumidityString()
{
    cvt = getRelativeHumidity();
    return cvt.GetFixedPointString(TEXT_WIDTH, humidity.GetDecimalPoint(), SOURCE_LOCAL);
}

std::string cEnvironmentalMonitor::getRelativeHumidityStableLimitString()
{
    cvt = getRelativeHumidityStableLimit();
    return cvt.GetFixedPointString(TEXT_WIDTH, humidity.GetDecimalPoint(), SOURCE_LOCAL);
}

// ---- Units ---------------------------------------------------------------------------------

bool cEnvironmentalMonitor::setPressureUnits(PressureUnits u)
{
    // Refused before anything is stored, so the monitor and its sensor keep the same unit.
    if (!Pressure::isValidUnit(u) || u == PFS)
        return false;
    pressureUnits = u;
    ambientPress.setUnits(u);
    return true;
}

bool cEnvironmentalMonitor::setTemperatureUnits(TemperatureUnits u)
{
    if (!Temperature::isValidUnit(u))
        return false;
    temperatureUnits = u;
    // Both temperature sensors follow the one display unit; the humidity is in percent and has
    // none.
    headTempProbe.setUnits(u);
    ambientTemp.setUnits(u);
    return true;
}

// ---- Calibration state ----------------------------------------------------------------------

void cEnvironmentalMonitor::setCalibrationValues(eLoadCellCalType type)
{
    ambientPress.setCalibrated(type);
    ambientTemp.setCalibrated(type);
    humidity.setCalibrated(type);
    headTempProbe.setCalibrated(type);
    if (cLoadCell* cell = cActiveLoadCell::Current())
        cell->setCalibrated(type);
    // Calling an empty std::function would throw, so gauge is used until a source has been set.
    const int base = basePressureType ? static_cast<int>(basePressureType()) : static_cast<int>(GAUGE);
    if (type == LOADCELL_CAL_ZERO)
    {
        zeroCalRequired = false;
        lastZeroCalPType = base;
    }
    else
    {
        spanCalRequired = false;
        lastSpanCalPType = base;
    }
    // Zero and span may come in either order: after the first of them the other is still required
    // and the method ends here. Once neither is outstanding, repeating just one of them also goes
    // on and restarts the watches.
    if (zeroCalRequired || spanCalRequired)
        return;
    firstCalibrationPerformed = true;
    for (cMicroSecondTimer* watch :
         {&holdOffWatch, &humidityWatch, &ambientTempWatch, &ambientPressWatch, &headTempWatch, &loadCellWatch})
        watch->Start();
}

void cEnvironmentalMonitor::setCalRequired()
{
    // The stored references and firstCalibrationPerformed stay as they are, so the tolerance
    // checks go on against the previous calibration until a new one is done.
    zeroCalRequired = spanCalRequired = true;
    lastZeroCalPType = lastSpanCalPType = NO_CALIBRATION_PTYPE;
}

bool cEnvironmentalMonitor::isEMMCloseToLastCalibrated() const
{
    // Without a calibration there is no reference to have moved away from. The flags alone would
    // say false, as they start that way.
    if (!firstCalibrationPerformed)
        return true;
    return withinZeroTolerance && withinSpanTolerance;
}

unsigned cEnvironmentalMonitor::getEMMNotWithin()
{
    // InTolerance() is false for every sensor before the first calibration, so without this return
    // four bits would be set.
    if (!firstCalibrationPerformed)
        return 0;
    unsigned bits = 0;
    // Within 2 s of a calibration the four sensor checks are still false even with all readings
    // inside their limits, which gives 1 + 2 + 4 + 8 = 15.
    if (!AmbientPressInTolerance())
        bits |= NOT_WITHIN_PRESS;
    if (!AmbientTempInTolerance())
        bits |= NOT_WITHIN_TEMP;
    if (!RelativeHumidityInTolerance())
        bits |= NOT_WITHIN_HUMIDITY;
    if (!HeadTemperatureInTolerance())
        bits |= NOT_WITHIN_HEAD_TEMP;
    // The load cell is held off the other way round: its watch restarts while the cell is within
    // tolerance, so the bit appears only after more than 2 s outside, and goes at the first check
    // within.
    if (LoadCellWithinTolerance(LOADCELL_CAL_ZERO) && LoadCellWithinTolerance(LOADCELL_CAL_SPAN))
        loadCellWatch.Start();
    else if (loadCellWatch.GetSeconds() > TOLERANCE_HOLD_OFF_S)
        bits |= NOT_WITHIN_LOAD_CELL;
    return bits;
}

bool cEnvironmentalMonitor::SetFirstCalibrationPerformed(bool performed)
{
    // Changes the flag alone; the watches, the references and the required flags are not touched.
    firstCalibrationPerformed = performed;
    return true;
}
