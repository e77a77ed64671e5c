#pragma once
// The program-wide objects, reached by every part of the program that needs them. Pointers,
// null until the program's objects are built (before main, in the program's own unit) or a test
// installs its own; the objects themselves live until the process ends.
//
// The GUI state words beside them are plain data, holding their start values from the start.
class cBarometer;
class cCommunicationsMgr;
class cExternalBarometer;
class cHeadMgr;
class cInstrumentMgr;
class cLoadCell;
class cLoadCellMettler;
class cLoadCellSartorius;
class cRemoteMgr;
class cSensorBoard;
class cSensorMgr;
class cUsbMgr;

class cObjects
{
public:
    // In the order they are built.
    static cCommunicationsMgr* commMgr;
    static cUsbMgr* usbMgr;
    // Both weighing modules' drivers (port 17); the sensor board chooses the active one.
    static cLoadCellMettler* loadCellMettler;
    static cLoadCellSartorius* loadCellSartorius;
    // The sensor board (port 18), owner of the environmental monitor and the vacuum sensor.
    static cSensorBoard* sensorBoard;
    // The internal barometer module (port 21) and the external barometer (port 19).
    static cBarometer* barometer;
    static cExternalBarometer* externalBarometer;
    // The head manager holds the 29 head slots.
    static cHeadMgr* headMgr;
    static cSensorMgr* senMgr;
    static cRemoteMgr* remoteMgr;
    static cInstrumentMgr* instrumentMgr;

    // The active load cell: null until the sensor board has identified the weighing module.
    static cLoadCell* loadCell;
    // The screen shown (0 the home screen, 4 the head screen, 10 the calibration screen, 15 the
    // usage screen, 17 the load-cell service screen).
    static int currentApp;
    // The input panel shown (0 the menu).
    static int currentInput;
    // Which value the open keypad or keyboard edits, and the index that goes with it.
    static int keyboardFocus;
    static int keyboardIndex;
    // The current head slot; 28 (the edit slot) until the first head is selected.
    static unsigned currentHead;
};
