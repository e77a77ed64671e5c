#pragma once
// The table of codes behind cError::GetErrorString and cError::GetErrorLevel; constant-
// initialised, so usable before main.
#include "instrument/utility/error.h"

struct sErrorCodeRow
{
    eErrorCode code;
    eErrorLevel level;
    const char* text;
};

// The row of a code; nullptr outside 0 .. ERROR_CODE_COUNT - 1.
const sErrorCodeRow* FindErrorCodeRow(int code);
