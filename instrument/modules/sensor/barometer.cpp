/*
 * Drives a pressure module over a serial protocol, keeps its calibration tables in step and turns
 * its answers into the barometric and the ambient pressure. connect() settles the clock feature
 * from the firmware version, initialize() reads the module's data and polls for a first while, and
 * from then on update() has to be called again and again. An answer passes a format check, unit
 * conversion and a plausibility check before it reaches the filters. Pressure::ambient_pressure is
 * shared state outside this class, so an accepted reading here affects other pressure calculations
 * too.
 */
#include "instrument/modules/sensor/barometer.h"

#include "instrument/communications/protocol.h"
#include "instrument/utility/log.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr unsigned QUERY_PERIOD_US = 90000;
constexpr unsigned SILENCE_PERIODS = 3;
constexpr unsigned REQUIRED_SPEED = 12;
constexpr unsigned SAVED_TABLE_SIZE = 9;
constexpr double RTCC_VERSION = 1.07;
constexpr double DISPLAY_RANGE_MBAR = 1200.0;
} // namespace

cBarometer::cBarometer(eCommPort port) : cPressureModule(port, '*', BAROMETER)
{
    if (cProtocol* p = getProtocol())
    {
        p->SetBaud(BAUD_57600);
        p->responseTimeout = 200000;
        p->readyTimeout = 2000000;
    }
    setUpdateMicroseconds(QUERY_PERIOD_US);
    // Both limits come to 3 * 90000 = 270000 microseconds, so they follow along when the query
    // period changes.
    silence.SetLimits(SILENCE_PERIODS * QUERY_PERIOD_US, SILENCE_PERIODS * QUERY_PERIOD_US);
    ambientFilter.SetType(FILTER_EXPONENTIAL);
    ambientFilter.SetLevel(FILTER_NORMAL);
}

bool cBarometer::connect()
{
    if (connected)
        return true;
    if (!cPressureModule::connect())
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "NO BAROMETER");
        return false;
    }
    const bool rtcc = getVersionDouble() >= RTCC_VERSION;
    if (HasFeature(FEATURE_RTCC) != rtcc)
        SetFeature(FEATURE_RTCC, rtcc);
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "barometer idstr:%s rtcc:%d", id.c_str(), rtcc ? 1 : 0);
    return connected;
}

bool cBarometer::initialize()
{
    sSensorFeatures first;
    for (unsigned i : {FEATURE_MODULE_PROTOCOL, FEATURE_DATE_OF_CAL, FEATURE_LINEARITY, FEATURE_ACCURACY,
                       FEATURE_FULL_SCALE, FEATURE_CERTIFICATE, FEATURE_CAL_INTERVAL, FEATURE_COEFFICIENTS,
                       FEATURE_SPEED})
        first.flag[i] = true;
    first.flag[FEATURE_RTCC] = getVersionDouble() >= RTCC_VERSION;
    if (!ReadForInitialization(first))
        return false;
    // Without a pressure unit every reading would be converted into nothing.
    if (!Pressure::isValidUnit(calUnits))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "barometer unit invalid, not initialised");
        return false;
    }
    // The timed update returns true whether or not a reading arrived, so a quiet module doesn't
    // make initialize() fail here.
    const bool polled = update(INITIAL_POLL_US);
    initialized = true;
    return polled;
}

bool cBarometer::transferDataFromSensor(bool skipIdentity)
{
    bool ok = cSensor::transferDataFromSensor(skipIdentity);
    if (!connected)
        return false;
    unsigned moduleSpeed = 0;
    if (QueryUnsigned("SPD?", moduleSpeed))
    {
        speed = moduleSpeed;
        // A module answering 10, for example, is sent "SPD" with 12 and then "SAVE". The command
        // stands left of && so that it is sent even when an earlier step has already cleared ok;
        // the queries further down use the same order.
        if (speed != REQUIRED_SPEED)
        {
            speed = REQUIRED_SPEED;
            ok = Command("SPD", REQUIRED_SPEED) && ok;
            ok = Save() && ok;
        }
    }
    else
        ok = false;

    std::string unitText;
    if (QueryText("U?", unitText))
    {
        // An unknown unit leaves calUnits as it was, and initialize() tests calUnits afterwards.
        const PressureUnits u = Pressure::get_units(unitText);
        if (Pressure::isValidUnit(u))
            calUnits = u;
        else
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "barometer unit unknown: %s", unitText.c_str());
            ok = false;
        }
    }
    else
        ok = false;
    // The order matters from here: the range queries are passed pressureType, and the tables below
    // need both range ends for their limits.
    ok = QueryPressureType() && ok;
    ok = QueryCal("R-?", pressureType, rangeMin) && ok;
    ok = QueryCal("R+?", pressureType, rangeMax) && ok;
    ok = QueryZerosAndSpans() && ok;
    ok = LoadCoefficients() && ok;
    for (cLinearity* table : {&linearity, &factoryLinearity})
    {
        table->setReferenceBothDirection(true);
        table->setReadingBothDirection(true);
        // The tables hold their limits in the module's calibration unit, so calUnits must be
        // settled before this conversion.
        table->setRangeMin(ToCal(rangeMin, pressureType));
        table->setRangeMax(ToCal(rangeMax, pressureType));
    }
    ok = LoadLinearity() && ok;
    ok = QueryDacs() && ok;
    return ok;
}

bool cBarometer::transferDataToSensor()
{
    return SendModuleData(pressureType, BAROMETER);
}

// Sends the table under one running index: true values from 0, slopes from MAX_POINTS, intercepts
// from MAX_POINTS + MAX_SEGMENTS. The first failed command ends the transfer before Save(), so a
// partly sent table isn't committed from here.
bool cBarometer::SendTable(const std::string& sizeCommand, const std::string& entryCommand, const cLinearity& table)
{
    if (!Command(sizeCommand, SAVED_TABLE_SIZE))
        return false;
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
        if (!Command(entryCommand, static_cast<int>(i), table.getTrueValue(i)))
            return false;
    for (unsigned i = 0; i < cLinearity::MAX_SEGMENTS; ++i)
        if (!Command(entryCommand, static_cast<int>(cLinearity::MAX_POINTS + i), table.getSlope(i)))
            return false;
    for (unsigned i = 0; i < cLinearity::MAX_SEGMENTS; ++i)
        if (!Command(entryCommand, static_cast<int>(cLinearity::MAX_POINTS + cLinearity::MAX_SEGMENTS + i),
                     table.getIntercept(i)))
            return false;
    return Save();
}

bool cBarometer::SaveLinearity(Ui::eLinearityTable table)
{
    if (table == Ui::LINEARITY_FACTORY)
        return SendTable("LMX", "LCM", factoryLinearity);
    return SendTable("LMXC", "LCC", linearity);
}

bool cBarometer::Save()
{
    return Command("SAVE");
}

bool cBarometer::RestoreFactoryCal()
{
    // The customer table is written back only after the restore succeeded.
    return RestoreUserCalibration() && SaveLinearity(Ui::LINEARITY_CUSTOMER);
}

bool cBarometer::SetFilterLevel(eFilterLevel level)
{
    cSensor::SetFilterLevel(level);
    // std::max compares the enumerator values, so this depends on stronger levels having higher
    // values.
    ambientFilter.SetLevel(std::max(level, FILTER_NORMAL));
    return true;
}

// ---- Polling ----------------------------------------------------------------------------

bool cBarometer::update()
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    // The timer restarts with the query, not with the answer, so a missing answer doesn't hold up
    // the next query.
    if (updateTimer.GetMicroseconds() > static_cast<double>(updateMicroseconds))
    {
        updateTimer.Start();
        p->Write("?");
        silence.Queried();
    }
    p->Update();
    // False is the ordinary result while an answer is still on its way.
    if (!p->ResponseAvailable())
        return false;
    const std::string answer = p->Read();
    if (!isValidResponse(answer))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "not baro qry resp : '%.64s'\n", answer.c_str());
        return false;
    }
    // substr(2) throws on a text shorter than two characters, so the validity check has to come
    // first.
    workText = answer.substr(2);
    const double bar = FromCal(workText.GetDouble(0), BAROMETER);
    // A reading that converts into no number (an unknown unit) reaches neither the reading
    // nor the ambient pressure.
    if (!std::isfinite(bar))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "barometer reading not convertible: '%.64s'\n",
                    answer.c_str());
        return false;
    }
    // Outside what the instrument takes as a barometric pressure it reaches no filter: the last
    // accepted reading stays, for the ambient pressure as for the barometric one.
    if (!IsAcceptedBarometricPressure(Pressure(bar, BAR, BAROMETER)))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "barometer reading refused: '%.64s'\n",
                    answer.c_str());
        return false;
    }
    // Reached only by accepted readings: garbled, unconvertible or refused answers don't count as
    // a sign of life.
    silence.Answered();
    pressure = Pressure(bar, BAR, BAROMETER);
    SetReading(bar);
    Calculate();
    // Replaces the raw value set above with the filtered one that Calculate() has left in the
    // reading.
    pressure = Pressure(GetReading(), BAR, BAROMETER);
    // Takes the unfiltered reading, so the reading filter's level has no influence on the ambient
    // pressure.
    const Pressure ambient(ambientFilter.Update(GetUnfilteredReading()), BAR, BAROMETER);
    if (IsAcceptedBarometricPressure(ambient))
        Pressure::ambient_pressure = ambient;
    // Judges the filtered value, so the result can be false although the ambient pressure was just
    // renewed.
    return IsAcceptedBarometricPressure(pressure);
}

bool cBarometer::update(unsigned long microseconds)
{
    PollFor(microseconds, [this] { update(); });
    return true;
}

// ---- Units and texts ----------------------------------------------------------------------

bool cBarometer::setUnits(PressureUnits u)
{
    return u != PFS && cPressureModule::setUnits(u);
}

std::string cBarometer::getPressureString()
{
    workText = pressure.get_double(units);
    // The fixed range of 1200 mbar is converted to the display unit, giving 1.2 in bar or 120 in
    // kPa, so the format follows the unit and not the current reading. workText is also
    // overwritten by update().
    const double range = Pressure(DISPLAY_RANGE_MBAR, MBAR, BAROMETER).get_double(units);
    return workText.GetFixedPointRangeString(8, range, resolution, SOURCE_LOCAL);
}
