#pragma once
// What the sensor manager reaches, as the tests make it: the board, its five sensors members of
// the board on one port (the real classes, tPlain, or the tests' fakes), and the instrument
// manager's side.
#include "instrument/main/instrument-mgr-link.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/modules/sensor/emm-sensors.h"
#include "instrument/modules/sensor/temperature-probe.h"
#include "instrument/modules/sensor/vacuum-sensor.h"

template <typename T>
using tPlain = T;

template <template <typename> class tSensor, eCommPort PORT>
class tBoardSensors : public cSensorMgrBoard
{
public:
    cTemperatureProbe& getHeadTempProbe() override { return probe; }
    cEMMBaro& getEMMBaro() override { return ambientPress; }
    cEMMTemp& getEMMTemp() override { return ambientTemp; }
    cEMMHumidity& getEMMRH() override { return humidity; }
    cVacuumSensor& getVacuumSensor() override { return vacuum; }

    tSensor<cTemperatureProbe> probe{PORT, '1'};
    tSensor<cEMMBaro> ambientPress{PORT, '1'};
    tSensor<cEMMTemp> ambientTemp{PORT, '1'};
    tSensor<cEMMHumidity> humidity{PORT, '1'};
    tSensor<cVacuumSensor> vacuum{PORT, '*'};
};

// The calibration lock and the factory right as the test sets them, and the display refreshes
// asked for.
class cRecordingInstrument : public cInstrumentMgrLink
{
public:
    bool getCalDisable() override { return calDisable; }
    bool getFactoryCalEnabled() override { return factory; }
    void setUpdateDisplay(bool) override { ++refreshes; }

    bool calDisable = false;
    bool factory = false;
    int refreshes = 0;
};
