/*
 * Puts a module command behind each accepted calibration change. A setter first runs the cSensor
 * arithmetic and limit check, and the short-circuit && sends only a value the base accepted. The
 * single-value saves send the stored value again and call Save only after its acknowledgement. A
 * false result from a setter therefore means either a refused value, with the sensor unchanged, or
 * a missing acknowledgement, with the new value already stored.
 */
#include "instrument/modules/sensor/module-sensor.h"

bool cModuleSensor::LoadAll()
{
    return transferDataFromSensor(false);
}

bool cModuleSensor::SaveAll()
{
    return transferDataToSensor();
}

bool cModuleSensor::SaveZero()
{
    return SendZero() && Save();
}

bool cModuleSensor::SaveFactoryZero()
{
    return SendFactoryZero() && Save();
}

bool cModuleSensor::SaveSpan()
{
    return SendSpan() && Save();
}

bool cModuleSensor::SaveFactorySpan()
{
    return SendFactorySpan() && Save();
}

// The base's SetZero reaches the overridden SetZeroAbsolute, which sends already: the zero
// then goes out a second time.
bool cModuleSensor::SetZero(double value)
{
    return cSensor::SetZero(value) && SendZero();
}

bool cModuleSensor::SetZeroAbsolute(double value)
{
    return cSensor::SetZeroAbsolute(value) && SendZero();
}

bool cModuleSensor::ClearZero()
{
    return SetZeroAbsolute(0.0);
}

bool cModuleSensor::SetFactoryZero(double value)
{
    return cSensor::SetFactoryZero(value) && SendFactoryZero();
}

bool cModuleSensor::SetFactoryZeroAbsolute(double value)
{
    return cSensor::SetFactoryZeroAbsolute(value) && SendFactoryZero();
}

bool cModuleSensor::ClearFactoryZero()
{
    return SetFactoryZeroAbsolute(0.0);
}

bool cModuleSensor::SetSpan(double value)
{
    // Unlike SetZero, the base's SetSpan stores the factor itself, so the span goes out once.
    return cSensor::SetSpan(value) && SendSpan();
}

bool cModuleSensor::SetSpanAbsolute(double value)
{
    return cSensor::SetSpanAbsolute(value) && SendSpan();
}

bool cModuleSensor::ClearSpan()
{
    return SetSpanAbsolute(1.0);
}

bool cModuleSensor::SetFactorySpan(double value)
{
    return cSensor::SetFactorySpan(value) && SendFactorySpan();
}

bool cModuleSensor::SetFactorySpanAbsolute(double value)
{
    return cSensor::SetFactorySpanAbsolute(value) && SendFactorySpan();
}

bool cModuleSensor::ClearFactorySpan()
{
    return SetFactorySpanAbsolute(1.0);
}
