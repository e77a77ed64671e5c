#pragma once
// The calibration pattern of the sensors in the maker's modules (the barometer, the vacuum
// sensor and the four of the environmental module): every accepted change of zero or span goes
// to the module at once, and a save sends the stored value and then commits it with Save. How
// a value goes out (its command word, its unit) and how Save commits are each kind's own.
#include "instrument/modules/sensor/sensor.h"

class cModuleSensor : public cSensor
{
public:
    bool LoadAll() override; // the module data, identity included
    bool SaveAll() override;
    bool SaveFactoryZero() override;
    bool SaveFactorySpan() override;
    bool SaveZero() override;
    bool SaveSpan() override;
    // Each setter applies the base arithmetic and, when accepted, sends the new value; the
    // result is the module's acknowledgement (the value stays set in the sensor either way).
    bool SetZero(double value) override;
    bool SetZeroAbsolute(double value) override;
    bool ClearZero() override;
    bool SetFactoryZero(double value) override;
    bool SetFactoryZeroAbsolute(double value) override;
    bool ClearFactoryZero() override;
    bool SetSpan(double value) override;
    bool SetSpanAbsolute(double value) override;
    bool ClearSpan() override;
    bool SetFactorySpan(double value) override;
    bool SetFactorySpanAbsolute(double value) override;
    bool ClearFactorySpan() override;

protected:
    explicit cModuleSensor(eCommPort port) : cSensor(port) {}

    // One stored value to the module; true when acknowledged.
    virtual bool SendZero() = 0;
    virtual bool SendFactoryZero() = 0;
    virtual bool SendSpan() = 0;
    virtual bool SendFactorySpan() = 0;
};
