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
constexpr unsigned long INITIAL_POLL_US = 250000;
} // namespace

Pressure cBarometer::pressConverter;

cBarometer::cBarometer(eCommPort port) : cSensor(port)
{
    if (cProtocol* p = getProtocol())
    {
        p->SetBaud(BAUD_57600);
        p->responseTimeout = 200000;
        p->readyTimeout = 2000000;
    }
    setRegexpr(READING_PATTERN);
    setUpdateMicroseconds(QUERY_PERIOD_US);
    silence.SetLimits(SILENCE_PERIODS * QUERY_PERIOD_US, SILENCE_PERIODS * QUERY_PERIOD_US);
    ambientFilter.SetType(FILTER_EXPONENTIAL);
    ambientFilter.SetLevel(FILTER_NORMAL);
    SetReading(STD_ATM);
}

double cBarometer::ToCal(double bar, PType type) const
{
    pressConverter = Pressure(bar, BAR, type);
    return pressConverter.get_double(calUnits);
}

double cBarometer::FromCal(double value, PType type) const
{
    pressConverter = Pressure(value, calUnits, type);
    return pressConverter.get_double(BAR);
}

bool cBarometer::connect()
{
    if (connected)
        return true;
    std::string answer;
    if (!QueryText("ID?", answer))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "NO BAROMETER");
        return false;
    }
    loadIdData(answer);
    connected = true;
    const bool rtcc = getVersionDouble() >= RTCC_VERSION;
    if (HasFeature(FEATURE_RTCC) != rtcc)
        SetFeature(FEATURE_RTCC, rtcc);
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "barometer idstr:%s rtcc:%d", id.c_str(), rtcc ? 1 : 0);
    return connected;
}

bool cBarometer::initialize()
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
        for (unsigned i : {FEATURE_MODULE_PROTOCOL, FEATURE_DATE_OF_CAL, FEATURE_LINEARITY, FEATURE_ACCURACY,
                           FEATURE_FULL_SCALE, FEATURE_CERTIFICATE, FEATURE_CAL_INTERVAL, FEATURE_COEFFICIENTS,
                           FEATURE_SPEED})
            f.flag[i] = true;
        f.flag[FEATURE_RTCC] = getVersionDouble() >= RTCC_VERSION;
        setFeatures(f);
    }
    transferDataFromSensor(true);
    // Without a pressure unit every reading would be converted into nothing.
    if (!Pressure::isValidUnit(calUnits))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "barometer unit invalid, not initialised");
        return false;
    }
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
    char type = 0;
    if (QueryChar("T?", type))
        pressureType = Pressure::charToPType(type);
    else
        ok = false;

    // A value in the module's unit, held in bar; unanswered or not convertible, it stays.
    const auto calQuery = [this](const char* query, PType type, double& field) {
        double value = 0.0;
        if (!QueryDouble(query, value))
            return false;
        const double bar = FromCal(value, type);
        if (!std::isfinite(bar))
            return false;
        field = bar;
        return true;
    };
    ok = calQuery("R-?", pressureType, rangeMin) && ok;
    ok = calQuery("R+?", pressureType, rangeMax) && ok;
    ok = calQuery("ZI?", DIFFERENTIAL, factoryZero) && ok;
    ok = QueryDouble("SI?", factorySpan) && ok;
    ok = calQuery("ZC?", DIFFERENTIAL, zero) && ok;
    ok = QueryDouble("SC?", span) && ok;
    ok = LoadCoefficients() && ok;
    for (cLinearity* table : {&linearity, &factoryLinearity})
    {
        table->setReferenceBothDirection(true);
        table->setReadingBothDirection(true);
        table->setRangeMin(ToCal(rangeMin, pressureType));
        table->setRangeMax(ToCal(rangeMax, pressureType));
    }
    ok = LoadLinearity() && ok;
    ok = QueryUnsigned("GP?", dacGainPressure) && ok;
    ok = QueryUnsigned("GT?", dacGainTemperature) && ok;
    ok = QueryUnsigned("DP?", dacOffsetPressure) && ok;
    ok = QueryUnsigned("DT?", dacOffsetTemperature) && ok;
    ok = QueryUnsigned("OP?", padRatio) && ok;
    return ok;
}

bool cBarometer::transferDataToSensor()
{
    // The first unacknowledged command ends it (see cSensor::transferDataToSensor).
    return cSensor::transferDataToSensor() && Command("R+", ToCal(rangeMax, pressureType)) &&
           Command("R-", ToCal(rangeMin, pressureType)) && Command("ZC", ToCal(zero, BAROMETER)) &&
           Command("ZI", ToCal(factoryZero, BAROMETER)) && Command("SC", span) && Command("SI", factorySpan) &&
           Save();
}

bool cBarometer::LoadAll()
{
    return transferDataFromSensor(false);
}

bool cBarometer::SaveAll()
{
    return transferDataToSensor();
}

bool cBarometer::SaveZero()
{
    return Command("ZC", ToCal(zero, DIFFERENTIAL)) && Save();
}

bool cBarometer::SaveFactoryZero()
{
    return Command("ZI", ToCal(factoryZero, DIFFERENTIAL)) && Save();
}

bool cBarometer::SaveSpan()
{
    return Command("SC", span) && Save();
}

bool cBarometer::SaveFactorySpan()
{
    return Command("SI", factorySpan) && Save();
}

bool cBarometer::SaveDOC()
{
    return SendDateOfCal() && Save();
}

bool cBarometer::SaveCal()
{
    return SendCalibration(ToCal(zero, BAROMETER)) && Save();
}

bool cBarometer::SaveFactory()
{
    return SendFactoryCalibration(ToCal(factoryZero, BAROMETER)) && Save();
}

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

bool cBarometer::SaveLinearity()
{
    return SendTable("LMXC", "LCC", linearity);
}

bool cBarometer::SaveFactoryLinearity()
{
    return SendTable("LMX", "LCM", factoryLinearity);
}

bool cBarometer::Save()
{
    return Command("SAVE");
}

bool cBarometer::RestoreFactoryCal()
{
    cSensor::RestoreFactoryCal();
    const bool zeroed = SetZeroAbsolute(0.0);
    const bool spanned = zeroed && SetSpanAbsolute(1.0);
    return spanned && SaveLinearity();
}

// ---- Zero and span: the base arithmetic, then the module command -------------------------

bool cBarometer::SetZero(double value)
{
    return cSensor::SetZero(value) && Command("ZC", ToCal(zero, DIFFERENTIAL));
}

bool cBarometer::SetZeroAbsolute(double value)
{
    return cSensor::SetZeroAbsolute(value) && Command("ZC", ToCal(zero, DIFFERENTIAL));
}

bool cBarometer::ClearZero()
{
    return SetZeroAbsolute(0.0);
}

bool cBarometer::SetFactoryZero(double value)
{
    return cSensor::SetFactoryZero(value) && Command("ZI", ToCal(factoryZero, DIFFERENTIAL));
}

bool cBarometer::SetFactoryZeroAbsolute(double value)
{
    return cSensor::SetFactoryZeroAbsolute(value) && Command("ZI", ToCal(factoryZero, DIFFERENTIAL));
}

bool cBarometer::ClearFactoryZero()
{
    return SetFactoryZeroAbsolute(0.0);
}

bool cBarometer::SetSpan(double value)
{
    return cSensor::SetSpan(value) && Command("SC", span);
}

bool cBarometer::SetSpanAbsolute(double value)
{
    return cSensor::SetSpanAbsolute(value) && Command("SC", value);
}

bool cBarometer::ClearSpan()
{
    return SetSpanAbsolute(1.0);
}

bool cBarometer::SetFactorySpan(double value)
{
    return cSensor::SetFactorySpan(value) && Command("SI", factorySpan);
}

bool cBarometer::SetFactorySpanAbsolute(double value)
{
    return cSensor::SetFactorySpanAbsolute(value) && Command("SI", factorySpan);
}

bool cBarometer::ClearFactorySpan()
{
    return SetFactorySpanAbsolute(1.0);
}

bool cBarometer::SetFilterLevel(eFilterLevel level)
{
    cSensor::SetFilterLevel(level);
    ambientFilter.SetLevel(std::max(level, FILTER_NORMAL));
    return true;
}

// ---- Polling ----------------------------------------------------------------------------

bool cBarometer::update()
{
    cProtocol* p = getProtocol();
    if (p == nullptr)
        return false;
    if (updateTimer.GetMicroseconds() > static_cast<double>(updateMicroseconds))
    {
        updateTimer.Start();
        p->Write("?");
        silence.Queried();
    }
    p->Update();
    if (!p->ResponseAvailable())
        return false;
    const std::string answer = p->Read();
    if (!isValidResponse(answer))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "not baro qry resp : '%.64s'\n", answer.c_str());
        return false;
    }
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
    silence.Answered();
    pressure = Pressure(bar, BAR, BAROMETER);
    SetReading(bar);
    Calculate();
    pressure = Pressure(GetReading(), BAR, BAROMETER);
    const Pressure ambient(ambientFilter.Update(GetUnfilteredReading()), BAR, BAROMETER);
    if (IsAcceptedBarometricPressure(ambient))
        Pressure::ambient_pressure = ambient;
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
    if (!Pressure::isValidUnit(u) || u == PFS)
        return false;
    units = u;
    return true;
}

std::string cBarometer::getPressureString()
{
    workText = pressure.get_double(units);
    const double range = Pressure(DISPLAY_RANGE_MBAR, MBAR, BAROMETER).get_double(units);
    return workText.GetFixedPointRangeString(8, range, resolution, SOURCE_LOCAL);
}

Pressure cBarometer::GetRangeMinPressure()
{
    pressConverter = Pressure(rangeMin, BAR, pressureType);
    return pressConverter;
}

Pressure cBarometer::GetRangeMaxPressure()
{
    pressConverter = Pressure(rangeMax, BAR, pressureType);
    return pressConverter;
}

Pressure cBarometer::GetRangeSpanPressure()
{
    pressConverter = Pressure(rangeMax - rangeMin, BAR, pressureType);
    return pressConverter;
}

bool cBarometer::TwoPointCal(double a, double b, double c, double d)
{
    const auto bar = [this](double v) { return Pressure(v, units, DIFFERENTIAL).get_double(BAR); };
    return cSensor::TwoPointCal(bar(a), bar(b), bar(c), bar(d));
}
