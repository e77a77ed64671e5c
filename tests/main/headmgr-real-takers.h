#pragma once
// A real environmental monitor and vacuum sensor, with no module behind them, as the takers of
// the head manager's stability limits.
#include "instrument/main/headmgr-limit-takers.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"

struct cRealTakers : cHeadMgrLimitTakers
{
    cEnvironmentalMonitor* Monitor() override { return &monitor; }
    cVacuumSensor* VacuumSensor() override { return &vacuum; }
    cEnvironmentalMonitor monitor{COMM_NONE, '1'};
    cVacuumSensor vacuum{COMM_NONE, '*'};
};

using cScopedTakers = cScopedSeam<cHeadMgrLimitTakers>;
