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
constexpr unsigned long INITIAL_POLL_US = 250000;

// The service filter's value per type and level (off, low, normal, high).
constexpr double SERVICE_LEVELS[cFilter::TYPES][cFilter::LEVELS] = {
    {0, 80, 90, 95}, // exponential, percent
    {8, 2, 1, 0.5},  // Butterworth, cut-off in Hz
    {1, 10, 25, 50}, // boxcar, readings
};
} // namespace

Pressure cVacuumSensor::pressConverter;

cVacuumSensor::cVacuumSensor(eCommPort port, char moduleAddress) : cSensor(port)
{
    setAddress(moduleAddress);
    if (cProtocol* p = getProtocol())
    {
        p->responseTimeout = RESPONSE_TIMEOUT_US;
        p->readyTimeout = 3000000;
    }
    setRegexpr(READING_PATTERN);
    setUpdateMicroseconds(QUERY_PERIOD_US);
    silence.SetLimits(SILENCE_US, SILENCE_US);
    SetReading(STD_ATM);
    setUnits(BAR);
}

double cVacuumSensor::ToCal(double bar, PType type) const
{
    pressConverter = Pressure(bar, BAR, type);
    return pressConverter.get_double(calUnits);
}

double cVacuumSensor::FromCal(double value, PType type) const
{
    pressConverter = Pressure(value, calUnits, type);
    return pressConverter.get_double(BAR);
}

bool cVacuumSensor::connect()
{
    if (connected)
        return true;
    std::string answer;
    if (!QueryText("ID?", answer))
        return false;
    loadIdData(answer);
    connected = true;
    return connected;
}

bool cVacuumSensor::initialize()
{
    if (cProtocol* p = getProtocol())
        p->SetAddress(address);
    const bool wasInitialized = initialized;
    initialized = false;
    if (!connected)
        return false;
    if (!wasInitialized)
    {
        sSensorFeatures f;
        for (unsigned i : {FEATURE_MODULE_PROTOCOL, FEATURE_DATE_OF_CAL, FEATURE_ACCURACY, FEATURE_FULL_SCALE,
                           FEATURE_CERTIFICATE, FEATURE_CAL_INTERVAL, FEATURE_COEFFICIENTS})
            f.flag[i] = true;
        setFeatures(f);
    }
    transferDataFromSensor(true);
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
    char type = 0;
    if (QueryChar("T?", type))
        pressureType = Pressure::charToPType(type);
    else
        ok = false;
    const auto calQuery = [this](const char* query, PType t, double& field) {
        double value = 0.0;
        if (!QueryDouble(query, value))
            return false;
        const double bar = FromCal(value, t);
        if (!std::isfinite(bar))
            return false;
        field = bar;
        return true;
    };
    ok = calQuery("R+?", pressureType, rangeMax) && ok;
    ok = calQuery("R-?", pressureType, rangeMin) && ok;
    ok = calQuery("ZI?", DIFFERENTIAL, factoryZero) && ok;
    ok = QueryDouble("SI?", factorySpan) && ok;
    ok = calQuery("ZC?", DIFFERENTIAL, zero) && ok;
    ok = QueryDouble("SC?", span) && ok;
    ok = LoadCoefficients() && ok;
    ok = QueryUnsigned("GP?", dacGainPressure) && ok;
    ok = QueryUnsigned("GT?", dacGainTemperature) && ok;
    ok = QueryUnsigned("DP?", dacOffsetPressure) && ok;
    ok = QueryUnsigned("DT?", dacOffsetTemperature) && ok;
    ok = QueryUnsigned("OP?", padRatio) && ok;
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
    return cSensor::transferDataToSensor() && Command("R+", ToCal(rangeMax, ABSOLUTE)) &&
           Command("R-", ToCal(rangeMin, ABSOLUTE)) && Command("ZC", ToCal(zero, ABSOLUTE)) &&
           Command("ZI", ToCal(factoryZero, ABSOLUTE)) && Command("SC", span) && Command("SI", factorySpan) && Save();
}

bool cVacuumSensor::LoadAll()
{
    return transferDataFromSensor(false);
}

bool cVacuumSensor::SaveAll()
{
    return transferDataToSensor();
}

bool cVacuumSensor::SaveZero()
{
    return Command("ZC", ToCal(zero, DIFFERENTIAL)) && Save();
}

bool cVacuumSensor::SaveFactoryZero()
{
    return Command("ZI", ToCal(factoryZero, DIFFERENTIAL)) && Save();
}

bool cVacuumSensor::SaveSpan()
{
    return Command("SC", span) && Save();
}

bool cVacuumSensor::SaveFactorySpan()
{
    return Command("SI", factorySpan) && Save();
}

bool cVacuumSensor::SaveDOC()
{
    return SendDateOfCal() && Save();
}

bool cVacuumSensor::SaveCal()
{
    return SendCalibration(ToCal(zero, BAROMETER)) && Save();
}

bool cVacuumSensor::SaveFactory()
{
    return SendFactoryCalibration(ToCal(factoryZero, BAROMETER)) && Save();
}

bool cVacuumSensor::Save()
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    const bool written = p->Write("SAVE");
    p->SetExpectReady();
    return written;
}

bool cVacuumSensor::RestoreFactoryCal()
{
    cSensor::RestoreFactoryCal();
    const bool zeroed = SetZeroAbsolute(0.0);
    const bool spanned = zeroed && SetSpanAbsolute(1.0);
    return spanned && SaveCal();
}

bool cVacuumSensor::SetZero(double value)
{
    return cSensor::SetZero(value) && Command("ZC", ToCal(zero, DIFFERENTIAL));
}

bool cVacuumSensor::SetZeroAbsolute(double value)
{
    return cSensor::SetZeroAbsolute(value) && Command("ZC", ToCal(zero, DIFFERENTIAL));
}

bool cVacuumSensor::ClearZero()
{
    return SetZeroAbsolute(0.0);
}

bool cVacuumSensor::SetFactoryZero(double value)
{
    return cSensor::SetFactoryZero(value) && Command("ZI", ToCal(factoryZero, DIFFERENTIAL));
}

bool cVacuumSensor::SetFactoryZeroAbsolute(double value)
{
    return cSensor::SetFactoryZeroAbsolute(value) && Command("ZI", ToCal(factoryZero, DIFFERENTIAL));
}

bool cVacuumSensor::ClearFactoryZero()
{
    return SetFactoryZeroAbsolute(0.0);
}

bool cVacuumSensor::SetSpan(double value)
{
    return cSensor::SetSpan(value) && Command("SC", span);
}

bool cVacuumSensor::SetSpanAbsolute(double value)
{
    return cSensor::SetSpanAbsolute(value) && Command("SC", value);
}

bool cVacuumSensor::ClearSpan()
{
    return SetSpanAbsolute(1.0);
}

bool cVacuumSensor::SetFactorySpan(double value)
{
    return cSensor::SetFactorySpan(value) && Command("SI", factorySpan);
}

bool cVacuumSensor::SetFactorySpanAbsolute(double value)
{
    return cSensor::SetFactorySpanAbsolute(value) && Command("SI", factorySpan);
}

bool cVacuumSensor::ClearFactorySpan()
{
    return SetFactorySpanAbsolute(1.0);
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

bool cVacuumSensor::setUnits(PressureUnits u)
{
    if (!Pressure::isValidUnit(u))
        return false;
    units = u;
    return true;
}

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

Pressure cVacuumSensor::GetRangeMinPressure()
{
    pressConverter = Pressure(rangeMin, BAR, pressureType);
    return pressConverter;
}

Pressure cVacuumSensor::GetRangeMaxPressure()
{
    pressConverter = Pressure(rangeMax, BAR, pressureType);
    return pressConverter;
}

Pressure cVacuumSensor::GetRangeSpanPressure()
{
    pressConverter = Pressure(rangeMax - rangeMin, BAR, pressureType);
    return pressConverter;
}

bool cVacuumSensor::TwoPointCal(double a, double b, double c, double d)
{
    const auto bar = [this](double v) { return Pressure(v, units, DIFFERENTIAL).get_double(BAR); };
    return cSensor::TwoPointCal(bar(a), bar(b), bar(c), bar(d));
}
