/*
 * Chooses the board used while none is installed, an adapter over the program's board or else a
 * built-in object, and sets the units of that built-in object.
 */
#include "instrument/main/sensor-mgr-board.h"

#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr-board-access.h"

#include <memory>

cSensorMgrBoard::cSensorMgrBoard()
    : headTempProbe(COMM_NONE, '1'), ambientPress(COMM_NONE, '1'), ambientTemp(COMM_NONE, '1'),
      humidity(COMM_NONE, '1'), vacuum(COMM_NONE, '*')
{
}

cSensorMgrBoard& cSensorMgrBoard::Default()
{
    // The program's sensor board, once there is one.
    static std::unique_ptr<cSensorBoardAccess> access;
    static cSensorBoard* accessed = nullptr;
    if (cObjects::sensorBoard != nullptr)
    {
        // Rebuilt only when the board pointer changes, because the adapter's reference cannot be
        // rebound. The old adapter is destroyed then, so references to it must not be kept.
        if (accessed != cObjects::sensorBoard)
        {
            access = std::make_unique<cSensorBoardAccess>(*cObjects::sensorBoard);
            accessed = cObjects::sensorBoard;
        }
        return *access;
    }
    // Built on first use: the sensors need the port registry.
    static cSensorMgrBoard noBoard;
    return noBoard;
}

bool cSensorMgrBoard::setPressureUnits(PressureUnits u)
{
    // PFS is refused even where isValidUnit accepts it, and the unit is stored only after the
    // barometer takes it.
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
