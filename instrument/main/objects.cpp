/*
 * Gives storage and start values to the program-wide pointers and GUI state words; a pointer stays
 * null until other code assigns it, so code that may run earlier tests it first.
 */
#include "instrument/main/objects.h"

// Constant-initialised, so they read as set here before any static constructor runs.
cCommunicationsMgr* cObjects::commMgr = nullptr;
cUsbMgr* cObjects::usbMgr = nullptr;
cLoadCellMettler* cObjects::loadCellMettler = nullptr;
cLoadCellSartorius* cObjects::loadCellSartorius = nullptr;
cSensorBoard* cObjects::sensorBoard = nullptr;
cBarometer* cObjects::barometer = nullptr;
cExternalBarometer* cObjects::externalBarometer = nullptr;
cHeadMgr* cObjects::headMgr = nullptr;
cSensorMgr* cObjects::senMgr = nullptr;
cRemoteMgr* cObjects::remoteMgr = nullptr;
cInstrumentMgr* cObjects::instrumentMgr = nullptr;
cLoadCell* cObjects::loadCell = nullptr;
int cObjects::currentApp = 0;
int cObjects::currentInput = 0;
int cObjects::keyboardFocus = 0;
int cObjects::keyboardIndex = 0;
// 28 is the last index of the 29 head slots.
unsigned cObjects::currentHead = 28;
