#include "instrument/main/sensor-mgr-board.h"

namespace
{
cSensorMgrBoard* installed = nullptr;
} // namespace

cSensorMgrBoard::cSensorMgrBoard()
    : headTempProbe(COMM_NONE, '1'), ambientPress(COMM_NONE, '1'), ambientTemp(COMM_NONE, '1'),
      humidity(COMM_NONE, '1'), vacuum(COMM_NONE, '*')
{
}

cSensorMgrBoard& cSensorMgrBoard::Get()
{
    if (installed != nullptr)
        return *installed;
    // Built on first use: the sensors need the port registry.
    static cSensorMgrBoard noBoard;
    return noBoard;
}

void cSensorMgrBoard::Install(cSensorMgrBoard* board)
{
    installed = board;
}

bool cSensorMgrBoard::setPressureUnits(PressureUnits u)
{
    if (!Pressure::isValidUnit(u) || u == PFS || !getEMMBaro().setUnits(u))
        return false;
    pressureUnits = u;
    return true;
}

bool cSensorMgrBoard::setTemperatureUnits(TemperatureUnits u)
{
    if (!Temperature::isValidUnit(u) || !getHeadTempProbe().setUnits(u) || !getEMMTemp().setUnits(u))
        return false;
    temperatureUnits = u;
    return true;
}
