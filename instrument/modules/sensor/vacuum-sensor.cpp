#include "instrument/modules/sensor/vacuum-sensor.h"

#include "instrument/communications/protocol.h"
#include "instrument/utility/log.h"

#include <cmath>

namespace
{
constexpr unsigned QUERY_PERIOD_US = 50000;
constexpr unsigned RESPONSE_TIMEOUT_US = 200000;
// Silent after three polls without a reading, each of which may take the response time-out.
constexpr unsigned SILENCE_US = 3 * RESPONSE_TIMEOUT_US;
constexpr double PUMPED_DOWN_MTORR = 1000.0;
constexpr double MIN_STABLE_LIMIT_BAR = 1e-5;
constexpr double MAX_STABLE_LIMIT_BAR = 0.001;
constexpr double SERVICE_WINDOW = 2.5e-4; // of the range span

// The service filter's value per type and level (off, low, normal, high).
constexpr double SERVICE_LEVELS[cFilter::TYPES][cFilter::LEVELS] = {
    {0, 80, 90, 95}, // exponential, percent
    {8, 2, 1, 0.5},  // Butterworth, cut-off in Hz
    {1, 10, 25, 50}, // boxcar, readings
};
} // namespace

cVacuumSensor::cVacuumSensor(eCommPort port, char moduleAddress) : cPressureModule(port, moduleAddress, ABSOLUTE)
{
    if (cProtocol* p = getProtocol())
    {
        p->responseTimeout = RESPONSE_TIMEOUT_US;
        p->readyTimeout = 3000000;
    }
    setUpdateMicroseconds(QUERY_PERIOD_US);
    silence.SetLimits(SILENCE_US, SILENCE_US);
    setUnits(BAR);
}

bool cVacuumSensor::initialize()
{
    sSensorFeatures first;
    for (unsigned i : {FEATURE_MODULE_PROTOCOL, FEATURE_DATE_OF_CAL, FEATURE_ACCURACY, FEATURE_FULL_SCALE,
                       FEATURE_CERTIFICATE, FEATURE_CAL_INTERVAL, FEATURE_COEFFICIENTS})
        first.flag[i] = true;
    if (!ReadForInitialization(first))
        return false;
    initialized = true;
    return update(INITIAL_POLL_US);
}

bool cVacuumSensor::transferDataFromSensor(bool skipIdentity)
{
    bool ok = cSensor::transferDataFromSensor(skipIdentity);
    if (!connected)
        return false;
    if (HasFeature(FEATURE_SPEED))
        ok = QueryUnsigned("SPD?", speed) && ok;
    else
        speed = 0;
    std::string unitText;
    if (QueryText("U?", unitText) && Pressure::isValidUnit(Pressure::get_units(unitText)))
        calUnits = Pressure::get_units(unitText);
    else
        ok = false;
    ok = QueryPressureType() && ok;
    ok = QueryCal("R+?", pressureType, rangeMax) && ok;
    ok = QueryCal("R-?", pressureType, rangeMin) && ok;
    ok = QueryZerosAndSpans() && ok;
    ok = LoadCoefficients() && ok;
    ok = QueryDacs() && ok;
    for (unsigned t = 0; t < cFilter::TYPES; ++t)
        for (unsigned l = 0; l < cFilter::LEVELS; ++l)
            serviceFilter.SetLevelValue(static_cast<eFilterType>(t), static_cast<eFilterLevel>(l), SERVICE_LEVELS[t][l]);
    serviceFilter.SetWindow(GetRangeSpan() * SERVICE_WINDOW);
    serviceFilter.SetType(FILTER_EXPONENTIAL);
    serviceFilter.SetLevel(FILTER_NORMAL);
    return ok;
}

bool cVacuumSensor::transferDataToSensor()
{
    return SendModuleData(ABSOLUTE, ABSOLUTE);
}

bool cVacuumSensor::Save()
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    if (!p->Write("SAVE"))
        return false;
    p->SetExpectReady();
    // What the module did not acknowledge committing is not reported as saved.
    return p->WaitForReady();
}

bool cVacuumSensor::RestoreFactoryCal()
{
    return RestoreUserCalibration() && SaveCal();
}

// ---- Polling ----------------------------------------------------------------------------

void cVacuumSensor::TakeReading(const Pressure& main, const Pressure& service)
{
    SetReading(main.get_double(BAR));
    SetServiceReading(service.get_double(BAR));
    Calculate();
    CalculateService();
    pressure = Pressure(GetReading(), BAR, ABSOLUTE);
    servicePressure = Pressure(GetServiceReading(), BAR, ABSOLUTE);
    readingInProgress = false;
}

bool cVacuumSensor::update()
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    if (updateTimer.GetMicroseconds() > static_cast<double>(updateMicroseconds) && p->isReadyForAsyncQuery())
    {
        readingInProgress = true;
        updateTimer.Start();
        // Only this reading's own time-out or error may end it, not one left from before.
        StartExchange();
        p->Write("?");
        silence.Queried();
    }
    p->Update();
    // Only the answer to our own "?" is ours to take: the board's replies on the shared
    // protocol are the board's.
    if (!readingInProgress)
        return false;
    if (p->ResponseAvailable())
    {
        const std::string answer = p->Read();
        if (isValidResponse(answer))
        {
            workText = answer.substr(2);
            // Compared in the module's own unit, so that 1000 mTorr from a module in mTorr is
            // exactly the limit.
            const Pressure converted(workText.GetDouble(0), calUnits, ABSOLUTE);
            if (std::isfinite(converted.get_double(BAR)))
            {
                silence.Answered();
                const bool pumpedDown = converted.get_double(MTORR) <= PUMPED_DOWN_MTORR;
                TakeReading(pumpedDown ? converted : Pressure(GetStandardAtmosphere(), BAR, ABSOLUTE), converted);
                return true;
            }
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "vacuum reading not convertible: '%.64s'\n",
                        answer.c_str());
        }
        else
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "not vac qry resp : '%.64s'\n", answer.c_str());
        // The answer to the "?" came and was not a reading: that reading is over (the last
        // one stays), or the board would wait for an answer that is not coming.
        readingInProgress = false;
        return true;
    }
    const bool timedOut = p->TimedOut();
    const bool error = p->ErrorOccurred();
    if (timedOut || error)
    {
        readingInProgress = false;
        return true;
    }
    return false;
}

bool cVacuumSensor::update(unsigned long microseconds)
{
    PollFor(microseconds, [this] { update(); });
    return true;
}

bool cVacuumSensor::updateVirtualVacuum()
{
    const Pressure none(0.0, BAR, ABSOLUTE);
    pressure = servicePressure = none;
    TakeReading(none, none);
    return true;
}

bool cVacuumSensor::SetServiceReading(double value)
{
    rawServiceReading = value;
    return true;
}

bool cVacuumSensor::CalculateService()
{
    serviceReading = serviceFilter.Update(rawServiceReading);
    return true;
}

// ---- Units and texts ----------------------------------------------------------------------

std::string cVacuumSensor::getPressureString()
{
    workText = pressure.get_double(units);
    return workText.GetFixedPointString(8, decimalPoint, SOURCE_LOCAL);
}

std::string cVacuumSensor::getServicePressureString()
{
    workText = servicePressure.get_double(units);
    return workText.GetFixedPointString(8, decimalPoint, SOURCE_LOCAL);
}

bool cVacuumSensor::setVacuumStableLimit(const Pressure& limit)
{
    const double bar = limit.get_double(BAR);
    if (!(bar >= MIN_STABLE_LIMIT_BAR && bar <= MAX_STABLE_LIMIT_BAR))
        return false;
    vacuumStableLimit = limit;
    return true;
}

std::string cVacuumSensor::getVacuumStableLimitString()
{
    workText = vacuumStableLimit.get_double(units);
    return workText.GetFixedPointString(10, decimalPoint, SOURCE_LOCAL);
}
