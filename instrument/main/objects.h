#pragma once
// The program-wide objects, reached by every part of the program that needs them.
class cLoadCell;
class cSensorBoard;

class cObjects
{
public:
    // The active load cell: null until the sensor board has identified the weighing module.
    static cLoadCell* loadCell;
    // The sensor board (port 18), owner of the environmental monitor and the vacuum sensor.
    static cSensorBoard* sensorBoard;
};
