#pragma once
// The head temperature probe: a resistance thermometer at the piston-cylinder whose electronics
// sit on the environmental monitoring module. Its readings (field 3 of the sensor board's
// "ENV?" answer) are handed to setReading; its own module traffic is identification, the
// calibration data, and the user and factory linearity tables it keeps in the module.
#include "instrument/modules/sensor/emm-sensor.h"

class cTemperatureProbe : public cEnvironmentalTemperature
{
public:
    cTemperatureProbe(eCommPort port, char address);

    // "LMXC" (or "LMX" for the factory table) with 9, the 31 entries with "LCC" ("LCM"), then
    // "MSSAVE"; false at the first entry not acknowledged.
    bool SaveLinearity(Ui::eLinearityTable table) override;
    // User zero 0 and span 1, the factory table copied over the user table and sent.
    bool RestoreFactoryCal() override;
    // The probe's display resolution is fixed.
    bool SetResolution(unsigned digits) override;

protected:
    bool IsPresent(double field) const override { return field != 0.0; }
    sSensorFeatures FirstFeatures() const override;
    // "TR-?" and "TR+?".
    bool ReadRange() override;
    // The coefficients, then both linearity tables as a temperature device's.
    bool ReadTables() override;
    // "TR+" and "TR-".
    bool WriteRange() override;

private:
    bool SendTable(const char* size, const char* entry, cLinearity& table);
};
