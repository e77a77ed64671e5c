/*
 * Adapts a cSensorBoard to the cSensorMgrBoard interface, so that a caller works the same way with
 * or without a real board. Each virtual call of the base is overridden, so the sensors and units
 * the base holds are still constructed but are not reached through these calls. The base's
 * Default() creates the adapter once cObjects::sensorBoard is set.
 */
#pragma once
// The sensor manager's way to the sensor board: the board's own start-up, sensors and
// environmental monitor behind the calls the manager makes.
#include "instrument/main/sensor-mgr-board.h"

class cSensorBoard;

class cSensorBoardAccess : public cSensorMgrBoard
{
public:
    explicit cSensorBoardAccess(cSensorBoard& board) : board(board) {}

    bool isInitialized() override;
    bool initialize() override;
    bool isEMMConnected() override;
    bool InitializeEMM() override;
    void setPressureType(PType type) override;

    cTemperatureProbe& getHeadTempProbe() override;
    cEMMBaro& getEMMBaro() override;
    cEMMTemp& getEMMTemp() override;
    cEMMHumidity& getEMMRH() override;
    cVacuumSensor& getVacuumSensor() override;

    bool setPressureUnits(PressureUnits u) override;
    PressureUnits getPressUnits() override;
    PressureUnits getCalPressUnits() override;
    bool setTemperatureUnits(TemperatureUnits u) override;
    TemperatureUnits getTempUnits() override;
    TemperatureUnits getCalTempUnits() override;

    bool setHeadTemperatureStableLimit(const Temperature& limit) override;
    Temperature getHeadTemperatureStableLimit() override;
    bool setAmbientPressStableLimit(const Pressure& limit) override;
    Pressure getAmbientPressStableLimit() override;
    bool setAmbientTempStableLimit(const Temperature& limit) override;
    Temperature getAmbientTempStableLimit() override;
    bool setRelativeHumidityStableLimit(double limit) override;
    double getRelativeHumidityStableLimit() override;

private:
    // Not owned: the board must outlive this object, and a different board needs a new adapter.
    cSensorBoard& board;
};
