#pragma once
// What the sensor manager reaches on the sensor board: the board's start-up, the pressure type
// it is told, the environmental monitor's four sensors with their shared units and stable
// limits, and the vacuum sensor. Get() answers the access to cObjects::sensorBoard once there
// is one (cSensorBoardAccess); without a board, this class itself stands for one whose sensors
// are never connected and which keeps units and limits as given. Tests install their own.
#include "instrument/modules/sensor/emm-sensors.h"
#include "instrument/modules/sensor/temperature-probe.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/utility/seam.h"
#include "instrument/utility/units/pressure.h"
#include "instrument/utility/units/quantities.h"

class cSensorMgrBoard : public cSeam<cSensorMgrBoard, eSeamEmpty::DEFAULT>
{
public:
    cSensorMgrBoard();
    virtual ~cSensorMgrBoard() = default;
    cSensorMgrBoard(const cSensorMgrBoard&) = delete;
    cSensorMgrBoard& operator=(const cSensorMgrBoard&) = delete;

    virtual bool isInitialized() { return false; }
    virtual bool initialize() { return false; }
    virtual bool isEMMConnected() { return false; }
    virtual bool InitializeEMM() { return false; }
    virtual void setPressureType(PType type) { pressureType = type; }

    virtual cTemperatureProbe& getHeadTempProbe() { return headTempProbe; }
    virtual cEMMBaro& getEMMBaro() { return ambientPress; }
    virtual cEMMTemp& getEMMTemp() { return ambientTemp; }
    virtual cEMMHumidity& getEMMRH() { return humidity; }
    virtual cVacuumSensor& getVacuumSensor() { return vacuum; }

    // One pressure unit for the ambient pressure, one temperature unit for both temperatures.
    virtual bool setPressureUnits(PressureUnits u);
    virtual PressureUnits getPressUnits() { return pressureUnits; }
    virtual PressureUnits getCalPressUnits() { return getEMMBaro().getCalUnits(); }
    virtual bool setTemperatureUnits(TemperatureUnits u);
    virtual TemperatureUnits getTempUnits() { return temperatureUnits; }
    virtual TemperatureUnits getCalTempUnits() { return getEMMTemp().getCalUnits(); }

    virtual bool setHeadTemperatureStableLimit(const Temperature& limit)
    {
        return getHeadTempProbe().setCalibratedLimit(limit);
    }
    virtual Temperature getHeadTemperatureStableLimit() { return getHeadTempProbe().getCalibratedLimit(); }
    virtual bool setAmbientPressStableLimit(const Pressure& limit) { return getEMMBaro().setCalibratedLimit(limit); }
    virtual Pressure getAmbientPressStableLimit() { return getEMMBaro().getCalibratedLimit(); }
    virtual bool setAmbientTempStableLimit(const Temperature& limit)
    {
        return getEMMTemp().setCalibratedLimit(limit);
    }
    virtual Temperature getAmbientTempStableLimit() { return getEMMTemp().getCalibratedLimit(); }
    virtual bool setRelativeHumidityStableLimit(double limit) { return getEMMRH().setCalibratedLimit(limit); }
    virtual double getRelativeHumidityStableLimit() { return getEMMRH().getCalibratedLimit(); }

    PType getPressureType() const { return pressureType; }

private:
    cTemperatureProbe headTempProbe;
    cEMMBaro ambientPress;
    cEMMTemp ambientTemp;
    cEMMHumidity humidity;
    cVacuumSensor vacuum;
    PressureUnits pressureUnits = BAR;
    TemperatureUnits temperatureUnits = DEG_C;
    PType pressureType = GAUGE;

    friend class cSeam<cSensorMgrBoard, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the access to the program's sensor board, or without
    // one the built-in form.
    static cSensorMgrBoard& Default();
};
