/*
 * Passes each call on to the board given at construction and keeps no copy of the results.
 * Start-up, the pressure type and the vacuum sensor are asked of the board itself, while the other
 * sensors, the units and the stable limits go through its getEMM(). The unit and limit setters
 * return the monitor's own answer, so whether a value is accepted is decided there.
 */
#include "instrument/main/sensor-mgr-board-access.h"

#include "instrument/modules/sensorboard/sensor-board.h"

bool cSensorBoardAccess::isInitialized()
{
    return board.isInitialized();
}

bool cSensorBoardAccess::initialize()
{
    // Every nonzero result counts as success: 1 gives true, 0 gives false.
    return board.initialize() != 0;
}

bool cSensorBoardAccess::isEMMConnected()
{
    return board.getEMM()->isConnected();
}

bool cSensorBoardAccess::InitializeEMM()
{
    return board.InitializeEMM() != 0;
}

void cSensorBoardAccess::setPressureType(PType type)
{
    // Reaches the board alone; the base's pressureType, which getPressureType() returns, stays as
    // it was.
    board.setPressureType(type);
}

cTemperatureProbe& cSensorBoardAccess::getHeadTempProbe()
{
    // The reference is to the object the monitor points to, not to a copy, so a change made
    // through it acts on that probe. Both pointers must be non-null here.
    return *board.getEMM()->getHeadTempProbe();
}

cEMMBaro& cSensorBoardAccess::getEMMBaro()
{
    return *board.getEMM()->getEMMBaro();
}

cEMMTemp& cSensorBoardAccess::getEMMTemp()
{
    return *board.getEMM()->getEMMTemp();
}

cEMMHumidity& cSensorBoardAccess::getEMMRH()
{
    return *board.getEMM()->getEMMRH();
}

cVacuumSensor& cSensorBoardAccess::getVacuumSensor()
{
    return *board.getVacuumSensor();
}

bool cSensorBoardAccess::setPressureUnits(PressureUnits u)
{
    // The base's check for PFS and its stored unit play no part here; the monitor's answer is the
    // result.
    return board.getEMM()->setPressureUnits(u);
}

PressureUnits cSensorBoardAccess::getPressUnits()
{
    return board.getEMM()->getPressUnits();
}

PressureUnits cSensorBoardAccess::getCalPressUnits()
{
    return board.getEMM()->getCalPressUnits();
}

bool cSensorBoardAccess::setTemperatureUnits(TemperatureUnits u)
{
    return board.getEMM()->setTemperatureUnits(u);
}

TemperatureUnits cSensorBoardAccess::getTempUnits()
{
    return board.getEMM()->getTempUnits();
}

TemperatureUnits cSensorBoardAccess::getCalTempUnits()
{
    return board.getEMM()->getCalTempUnits();
}

bool cSensorBoardAccess::setHeadTemperatureStableLimit(const Temperature& limit)
{
    return board.getEMM()->setHeadTemperatureStableLimit(limit);
}

Temperature cSensorBoardAccess::getHeadTemperatureStableLimit()
{
    return board.getEMM()->getHeadTemperatureStableLimit();
}

bool cSensorBoardAccess::setAmbientPressStableLimit(const Pressure& limit)
{
    return board.getEMM()->setAmbientPressStableLimit(limit);
}

Pressure cSensorBoardAccess::getAmbientPressStableLimit()
{
    return board.getEMM()->getAmbientPressStableLimit();
}

bool cSensorBoardAccess::setAmbientTempStableLimit(const Temperature& limit)
{
    return board.getEMM()->setAmbientTempStableLimit(limit);
}

Temperature cSensorBoardAccess::getAmbientTempStableLimit()
{
    return board.getEMM()->getAmbientTempStableLimit();
}

bool cSensorBoardAccess::setRelativeHumidityStableLimit(double limit)
{
    return board.getEMM()->setRelativeHumidityStableLimit(limit);
}

double cSensorBoardAccess::getRelativeHumidityStableLimit()
{
    return board.getEMM()->getRelativeHumidityStableLimit();
}
