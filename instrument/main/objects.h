#pragma once
// The program-wide objects, reached by every part of the program that needs them. Pointers,
// set by the program's start-up, null until then.
class cHeadMgr;
class cInstrumentMgr;
class cLoadCell;
class cRemoteMgr;
class cSensorBoard;

class cObjects
{
public:
    // The active load cell: null until the sensor board has identified the weighing module.
    static cLoadCell* loadCell;
    static cSensorBoard* sensorBoard;
    static cHeadMgr* headMgr;
    static cRemoteMgr* remoteMgr;
    static cInstrumentMgr* instrumentMgr;

    // The screen shown (4 the head screen, 10 the calibration screen, 15 the usage screen).
    static int currentApp;
    // The current head slot; 28 (the edit slot) until the first head is selected.
    static unsigned currentHead;
};
