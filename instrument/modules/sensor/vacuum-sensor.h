#pragma once
// The vacuum (reference) sensor of the absolute base: a module behind the sensor board on the
// board's port, sharing the board's protocol object. It gives a main reading, which shows the
// standard atmosphere while the vacuum is not pumped down (above 1000 mTorr), and a separately
// filtered service reading that always shows the measured value.
//
// The "?" is written only when the shared protocol is free for it, and IsReading() stays true
// until its answer, a non-matching answer, an error or a time-out of the protocol object ends
// it, so the board keeps its own exchanges off the port meanwhile. Its "SAVE" is not waited
// for: the next exchange collects the ready.
#include "instrument/modules/sensor/sensor.h"

class cVacuumSensor : public cSensor
{
public:
    cVacuumSensor(eCommPort port = COMM_USB_1, char moduleAddress = '*');

    bool connect() override;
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

    // True when a reading was taken or the reading in progress ended.
    bool update();
    bool update(unsigned long microseconds);

    bool setUnits(PressureUnits u);
    PressureUnits getUnits() const { return units; }
    PressureUnits getCalUnits() const { return calUnits; }
    Pressure getPressure() const { return pressure; }
    std::string getPressureString();
    Pressure getServicePressure() const { return servicePressure; }
    std::string getServicePressureString();
    double GetServiceReading() const { return serviceReading; }
    bool SetServiceReading(double value);
    bool CalculateService();
    bool IsReading() const { return readingInProgress; }
    // 1e-5 to 0.001 bar.
    bool setVacuumStableLimit(const Pressure& limit);
    Pressure getVacuumStableLimit() const { return vacuumStableLimit; }
    std::string getVacuumStableLimitString();
    // A module reading of 0 bar, through the filters and peaks.
    bool updateVirtualVacuum();

    Pressure GetRangeMinPressure();
    Pressure GetRangeMaxPressure();
    Pressure GetRangeSpanPressure();
    bool TwoPointCal(double lowReference, double lowReading, double highReference, double highReading);

    unsigned GetDacGainPressure() const { return dacGainPressure; }
    unsigned GetDacGainTemperature() const { return dacGainTemperature; }
    unsigned GetDacOffsetPressure() const { return dacOffsetPressure; }
    unsigned GetDacOffsetTemperature() const { return dacOffsetTemperature; }
    unsigned GetPadRatio() const { return padRatio; }
    PType GetPressureType() const { return pressureType; }
    const cFilter& GetServiceFilter() const { return serviceFilter; }

private:
    double ToCal(double bar, PType type) const;
    double FromCal(double value, PType type) const;
    // The readings of the module value (bar) through both filters.
    void TakeReading(const Pressure& main, const Pressure& service);

    Pressure pressure{STD_ATM, BAR, ABSOLUTE};
    Pressure servicePressure{STD_ATM, BAR, ABSOLUTE};
    PressureUnits units = BAR;
    PressureUnits calUnits = INVALID;
    PType pressureType = ABSOLUTE;
    Pressure vacuumStableLimit{1e-5, BAR, DIFFERENTIAL};
    double rawServiceReading = 0.0;
    double serviceReading = 0.0;
    cFilter serviceFilter;
    unsigned dacGainPressure = 0;
    unsigned dacGainTemperature = 0;
    unsigned dacOffsetPressure = 0;
    unsigned dacOffsetTemperature = 0;
    unsigned padRatio = 0;
    bool readingInProgress = false;

    static Pressure pressConverter;
};
