#include "instrument/main/objects.h"

// Constant-initialised, so it reads null before any static constructor runs.
cLoadCell* cObjects::loadCell = nullptr;
