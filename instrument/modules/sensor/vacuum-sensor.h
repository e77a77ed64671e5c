#pragma once
// The vacuum (reference) sensor of the absolute base: a module behind the sensor board on the
// board's port, sharing the board's protocol object. It gives a main reading, which shows the
// standard atmosphere while the vacuum is not pumped down (above 1000 mTorr), and a separately
// filtered service reading that always shows the measured value.
//
// The "?" is written only when the shared protocol is free for it, and IsReading() stays true
// until its answer, a non-matching answer, an error or a time-out of the protocol object ends
// it, so the board keeps its own exchanges off the port meanwhile. Its "SAVE" is waited for as
// its other commands are: a commit the module did not acknowledge is no save.
#include "instrument/modules/sensor/pressure-module.h"

class cVacuumSensor : public cPressureModule
{
public:
    cVacuumSensor(eCommPort port = COMM_USB_1, char moduleAddress = '*');

    bool initialize() override;
    bool transferDataFromSensor(bool skipIdentity) override;
    bool transferDataToSensor() override;
    // "SAVE"; true once the module acknowledged the commit (within the ready time-out).
    bool Save() override;
    bool RestoreFactoryCal() override;

    // True when a reading was taken or the reading in progress ended.
    bool update();
    bool update(unsigned long microseconds);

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

    const cFilter& GetServiceFilter() const { return serviceFilter; }

private:
    // The readings of the module value (bar) through both filters.
    void TakeReading(const Pressure& main, const Pressure& service);

    Pressure servicePressure{STD_ATM, BAR, ABSOLUTE};
    Pressure vacuumStableLimit{1e-5, BAR, DIFFERENTIAL};
    double rawServiceReading = 0.0;
    double serviceReading = 0.0;
    cFilter serviceFilter;
    bool readingInProgress = false;
};
