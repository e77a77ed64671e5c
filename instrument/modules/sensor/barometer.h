#pragma once
// The internal barometer: a module alone on its own USB serial port at the global address.
// Its filtered reading is the instrument's barometric pressure; every valid reading also
// becomes the program-wide ambient pressure, through a second, separately filtered path.
//
// Its saves commit with "SAVE" and wait for the module's ready; it keeps both linearity tables
// in the module. Polling never blocks: update() writes "?" every 90 ms and takes the answer on
// a later call.
#include "instrument/modules/sensor/pressure-module.h"

class cBarometer : public cPressureModule
{
public:
    explicit cBarometer(eCommPort port = COMM_USB_4);

    // Logs "NO BAROMETER" without an identity; sets the clock feature by the firmware version.
    bool connect() override;
    // False when not connected, or when the module's unit is not a pressure unit.
    bool initialize() override;
    bool transferDataFromSensor(bool skipIdentity) override;
    bool transferDataToSensor() override;
    bool SaveLinearity(Ui::eLinearityTable table) override;
    // "SAVE", waited for.
    bool Save() override;
    bool RestoreFactoryCal() override;
    // The reading filter takes the level; the ambient path at least normal.
    bool SetFilterLevel(eFilterLevel level) override;

    // True when a new valid reading was taken.
    bool update();
    bool update(unsigned long microseconds);

    bool setUnits(PressureUnits u); // a valid unit, not percent of full scale
    std::string getPressureString();

private:
    bool SendTable(const std::string& sizeCommand, const std::string& entryCommand, const cLinearity& table);

    cFilter ambientFilter;
};
