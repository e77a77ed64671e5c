#include "instrument/main/objects.h"

// Constant-initialised, so they read as set here before any static constructor runs.
cLoadCell* cObjects::loadCell = nullptr;
cSensorBoard* cObjects::sensorBoard = nullptr;
cBarometer* cObjects::barometer = nullptr;
cExternalBarometer* cObjects::externalBarometer = nullptr;
cSensorMgr* cObjects::senMgr = nullptr;
cHeadMgr* cObjects::headMgr = nullptr;
cRemoteMgr* cObjects::remoteMgr = nullptr;
cInstrumentMgr* cObjects::instrumentMgr = nullptr;
int cObjects::currentApp = 0;
unsigned cObjects::currentHead = 28;
