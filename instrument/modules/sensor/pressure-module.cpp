#include "instrument/modules/sensor/pressure-module.h"

#include "instrument/communications/protocol.h"

#include <cmath>

cPressureModule::cPressureModule(eCommPort port, char moduleAddress, PType type)
    : cSensor(port), pressure(STD_ATM, BAR, type), pressureType(type)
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

bool cPressureModule::SendModuleData(PType rangeType, PType zeroType)
{
    // The first unacknowledged command ends it (see cSensor::transferDataToSensor).
    return cSensor::transferDataToSensor() && Command("R+", ToCal(rangeMax, rangeType)) &&
           Command("R-", ToCal(rangeMin, rangeType)) && Command("ZC", ToCal(zero, zeroType)) &&
           Command("ZI", ToCal(factoryZero, zeroType)) && Command("SC", span) && Command("SI", factorySpan) &&
           Save();
}

bool cPressureModule::LoadAll()
{
    return transferDataFromSensor(false);
}

bool cPressureModule::SaveAll()
{
    return transferDataToSensor();
}

// ---- Saves --------------------------------------------------------------------------------

bool cPressureModule::SaveZero()
{
    return SendZero() && Save();
}

bool cPressureModule::SaveFactoryZero()
{
    return SendFactoryZero() && Save();
}

bool cPressureModule::SaveSpan()
{
    return SendSpan() && Save();
}

bool cPressureModule::SaveFactorySpan()
{
    return SendFactorySpan() && Save();
}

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
    cSensor::RestoreFactoryCal();
    const bool zeroed = SetZeroAbsolute(0.0);
    return zeroed && SetSpanAbsolute(1.0);
}

// ---- Zero and span: the base arithmetic, then the module command -------------------------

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

bool cPressureModule::SetZero(double value)
{
    return cSensor::SetZero(value) && SendZero();
}

bool cPressureModule::SetZeroAbsolute(double value)
{
    return cSensor::SetZeroAbsolute(value) && SendZero();
}

bool cPressureModule::ClearZero()
{
    return SetZeroAbsolute(0.0);
}

bool cPressureModule::SetFactoryZero(double value)
{
    return cSensor::SetFactoryZero(value) && SendFactoryZero();
}

bool cPressureModule::SetFactoryZeroAbsolute(double value)
{
    return cSensor::SetFactoryZeroAbsolute(value) && SendFactoryZero();
}

bool cPressureModule::ClearFactoryZero()
{
    return SetFactoryZeroAbsolute(0.0);
}

bool cPressureModule::SetSpan(double value)
{
    return cSensor::SetSpan(value) && SendSpan();
}

bool cPressureModule::SetSpanAbsolute(double value)
{
    return cSensor::SetSpanAbsolute(value) && SendSpan();
}

bool cPressureModule::ClearSpan()
{
    return SetSpanAbsolute(1.0);
}

bool cPressureModule::SetFactorySpan(double value)
{
    return cSensor::SetFactorySpan(value) && SendFactorySpan();
}

bool cPressureModule::SetFactorySpanAbsolute(double value)
{
    return cSensor::SetFactorySpanAbsolute(value) && SendFactorySpan();
}

bool cPressureModule::ClearFactorySpan()
{
    return SetFactorySpanAbsolute(1.0);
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
    const auto bar = [this](double v) { return Pressure(v, units, DIFFERENTIAL).get_double(BAR); };
    return cSensor::TwoPointCal(bar(a), bar(b), bar(c), bar(d));
}
