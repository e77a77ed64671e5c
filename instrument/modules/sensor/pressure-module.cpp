/*
 * Keeps pressure calibration values in bar and converts them at the edge: ToCal on the way to the
 * module, FromCal on the way back, both through calUnits. Replies reach the fields through the
 * query helpers of cSensor, and a failed query leaves its field alone. The saves send first and
 * commit with Save only when all of it was acknowledged. connect must succeed before
 * ReadForInitialization reads anything.
 */
#include "instrument/modules/sensor/pressure-module.h"

#include "instrument/communications/protocol.h"

#include <cmath>

cPressureModule::cPressureModule(eCommPort port, char moduleAddress, PType type)
    : cModuleSensor(port), pressure(STD_ATM, BAR, type), pressureType(type)
{
    setAddress(moduleAddress);
    setRegexpr(READING_PATTERN);
    SetReading(STD_ATM);
}

double cPressureModule::ToCal(double bar, PType type) const
{
    return Pressure(bar, BAR, type).get_double(calUnits);
}

double cPressureModule::FromCal(double value, PType type) const
{
    return Pressure(value, calUnits, type).get_double(BAR);
}

bool cPressureModule::connect()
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

// ---- Module data --------------------------------------------------------------------------

bool cPressureModule::ReadForInitialization(const sSensorFeatures& firstFeatures)
{
    if (cProtocol* p = getProtocol())
        p->SetAddress(address);
    const bool wasInitialized = initialized;
    initialized = false;
    if (!connected)
        return false;
    // Features are set before the read because transferDataFromSensor chooses its queries by them.
    // A sensor that was already initialised keeps the features it has.
    if (!wasInitialized)
        setFeatures(firstFeatures);
    transferDataFromSensor(true);
    return true;
}

bool cPressureModule::QueryCal(const char* query, PType type, double& field)
{
    double value = 0.0;
    if (!QueryDouble(query, value))
        return false;
    // calUnits starts as INVALID, so the module's unit must be stored before this conversion gives
    // a usable value.
    const double bar = FromCal(value, type);
    if (!std::isfinite(bar))
        return false;
    field = bar;
    return true;
}

bool cPressureModule::QueryPressureType()
{
    char type = 0;
    if (!QueryChar("T?", type))
        return false;
    pressureType = Pressure::charToPType(type);
    return true;
}

bool cPressureModule::QueryZerosAndSpans()
{
    // Each query stands before "&& ok", so one failure does not stop the queries after it; the
    // result only remembers that one failed.
    bool ok = QueryCal("ZI?", DIFFERENTIAL, factoryZero);
    ok = QueryDouble("SI?", factorySpan) && ok;
    ok = QueryCal("ZC?", DIFFERENTIAL, zero) && ok;
    return QueryDouble("SC?", span) && ok;
}

bool cPressureModule::QueryDacs()
{
    bool ok = QueryUnsigned("GP?", dacGainPressure);
    ok = QueryUnsigned("GT?", dacGainTemperature) && ok;
    ok = QueryUnsigned("DP?", dacOffsetPressure) && ok;
    ok = QueryUnsigned("DT?", dacOffsetTemperature) && ok;
    return QueryUnsigned("OP?", padRatio) && ok;
}

// The base transfer has already called Save once for its own data; the Save at the end commits the
// range, zeros and spans sent after it.
bool cPressureModule::SendModuleData(PType rangeType, PType zeroType)
{
    // The first unacknowledged command ends it (see cSensor::transferDataToSensor).
    return cSensor::transferDataToSensor() && Command("R+", ToCal(rangeMax, rangeType)) &&
           Command("R-", ToCal(rangeMin, rangeType)) && Command("ZC", ToCal(zero, zeroType)) &&
           Command("ZI", ToCal(factoryZero, zeroType)) && Command("SC", span) && Command("SI", factorySpan) && Save();
}

// ---- Saves --------------------------------------------------------------------------------

bool cPressureModule::SaveDOC()
{
    return SendDateOfCal() && Save();
}

bool cPressureModule::SaveCal()
{
    return SendCalibration(ToCal(zero, BAROMETER)) && Save();
}

bool cPressureModule::SaveFactory()
{
    return SendFactoryCalibration(ToCal(factoryZero, BAROMETER)) && Save();
}

bool cPressureModule::RestoreUserCalibration()
{
    // The base call already reaches the sending overrides but drops their results. The repeated
    // setters supply the acknowledgements, and the span is repeated only when the zero was
    // acknowledged.
    cSensor::RestoreFactoryCal();
    const bool zeroed = SetZeroAbsolute(0.0);
    return zeroed && SetSpanAbsolute(1.0);
}

// ---- One value to the module ----------------------------------------------------------------

bool cPressureModule::SendZero()
{
    return Command("ZC", ToCal(zero, DIFFERENTIAL));
}

bool cPressureModule::SendFactoryZero()
{
    return Command("ZI", ToCal(factoryZero, DIFFERENTIAL));
}

bool cPressureModule::SendSpan()
{
    return Command("SC", span);
}

bool cPressureModule::SendFactorySpan()
{
    return Command("SI", factorySpan);
}

// ---- Units and range ----------------------------------------------------------------------

bool cPressureModule::setUnits(PressureUnits u)
{
    if (!Pressure::isValidUnit(u))
        return false;
    units = u;
    return true;
}

Pressure cPressureModule::GetRangeMinPressure() const
{
    return Pressure(rangeMin, BAR, pressureType);
}

Pressure cPressureModule::GetRangeMaxPressure() const
{
    return Pressure(rangeMax, BAR, pressureType);
}

Pressure cPressureModule::GetRangeSpanPressure() const
{
    return Pressure(rangeMax - rangeMin, BAR, pressureType);
}

bool cPressureModule::TwoPointCal(double a, double b, double c, double d)
{
    // The base compares with limits held in bar, so the four values are converted first. Its least
    // difference of 1e-4 between the two readings is then 0.1 mbar in every display unit.
    const auto bar = [this](double v) { return Pressure(v, units, DIFFERENTIAL).get_double(BAR); };
    return cSensor::TwoPointCal(bar(a), bar(b), bar(c), bar(d));
}
