#include "instrument/main/objects.h"

// Constant-initialised, so they read null before any static constructor runs.
cLoadCell* cObjects::loadCell = nullptr;
cSensorBoard* cObjects::sensorBoard = nullptr;
