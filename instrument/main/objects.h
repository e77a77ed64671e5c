#pragma once
// The program-wide objects, reached by every part of the program that needs them. Pointers,
// set by the program's start-up, null until then.
class cBarometer;
class cExternalBarometer;
class cHeadMgr;
class cInstrumentMgr;
class cLoadCell;
class cRemoteMgr;
class cSensorBoard;
class cSensorMgr;

class cObjects
{
public:
    // The active load cell: null until the sensor board has identified the weighing module.
    static cLoadCell* loadCell;
    // The sensor board (port 18), owner of the environmental monitor and the vacuum sensor.
    static cSensorBoard* sensorBoard;
    // The internal barometer module (port 21) and the external barometer (port 19).
    static cBarometer* barometer;
    static cExternalBarometer* externalBarometer;
    static cSensorMgr* senMgr;
    static cHeadMgr* headMgr;
    static cRemoteMgr* remoteMgr;
    static cInstrumentMgr* instrumentMgr;

    // The screen shown (4 the head screen, 10 the calibration screen, 15 the usage screen).
    static int currentApp;
    // The current head slot; 28 (the edit slot) until the first head is selected.
    static unsigned currentHead;
};
