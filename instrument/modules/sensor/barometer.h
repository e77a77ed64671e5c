#pragma once
// The internal barometer: a module alone on its own USB serial port at the global address.
// Its filtered reading is the instrument's barometric pressure; every valid reading also
// becomes the program-wide ambient pressure, through a second, separately filtered path.
//
// Every accepted change of zero or span goes to the module at once ("ZC", "ZI", "SC", "SI",
// zeros in the module's own unit); the Save operations send the stored values and commit them
// with "SAVE". Polling never blocks: update() writes "?" every 90 ms and takes the answer on a
// later call.
#include "instrument/modules/sensor/sensor.h"

class cBarometer : public cSensor
{
public:
    explicit cBarometer(eCommPort port = COMM_USB_4);

    bool connect() override;
    // False when not connected, or when the module's unit is not a pressure unit.
    bool initialize() override;
    bool transferDataFromSensor(bool skipIdentity) override;
    bool transferDataToSensor() override;
    bool LoadAll() override;
    bool SaveAll() override;
    bool SaveFactoryZero() override;
    bool SaveFactorySpan() override;
    bool SaveZero() override;
    bool SaveSpan() override;
    bool SaveDOC() override;
    bool SaveFactory() override;
    bool SaveCal() override;
    bool SaveLinearity() override;
    bool SaveFactoryLinearity() override;
    bool Save() override;
    bool RestoreFactoryCal() override;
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
    // The reading filter takes the level; the ambient path at least normal.
    bool SetFilterLevel(eFilterLevel level) override;

    // True when a new valid reading was taken.
    bool update();
    bool update(unsigned long microseconds);

    bool setUnits(PressureUnits u); // a valid unit, not percent of full scale
    PressureUnits getUnits() const { return units; }
    PressureUnits getCalUnits() const { return calUnits; }
    Pressure getPressure() const { return pressure; }
    std::string getPressureString();
    Pressure GetRangeMinPressure();
    Pressure GetRangeMaxPressure();
    Pressure GetRangeSpanPressure();
    // The four values in the display unit, as differences.
    bool TwoPointCal(double lowReference, double lowReading, double highReference, double highReading);

    unsigned GetDacGainPressure() const { return dacGainPressure; }
    unsigned GetDacGainTemperature() const { return dacGainTemperature; }
    unsigned GetDacOffsetPressure() const { return dacOffsetPressure; }
    unsigned GetDacOffsetTemperature() const { return dacOffsetTemperature; }
    unsigned GetPadRatio() const { return padRatio; }
    PType GetPressureType() const { return pressureType; }

private:
    // A bar value in the module's unit, and back.
    double ToCal(double bar, PType type) const;
    double FromCal(double value, PType type) const;
    bool SendTable(const std::string& sizeCommand, const std::string& entryCommand, const cLinearity& table);

    Pressure pressure{STD_ATM, BAR, BAROMETER};
    PressureUnits units = BAR;
    PressureUnits calUnits = INVALID;
    PType pressureType = BAROMETER;
    unsigned dacGainPressure = 0;
    unsigned dacGainTemperature = 0;
    unsigned dacOffsetPressure = 0;
    unsigned dacOffsetTemperature = 0;
    unsigned padRatio = 0;
    cFilter ambientFilter;

    static Pressure pressConverter;
};
