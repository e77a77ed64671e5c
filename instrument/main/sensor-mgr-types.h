#pragma once
// The vocabulary of the sensor manager's callers: the calibration wizard's state and the
// targets of the units dialog (the auxiliary fields are the head's). The numbers are fixed: the
// screens and the remote commands pass them.
#include "instrument/modules/head/head-types.h"

namespace Ui
{
constexpr unsigned AUXILIARY_FIELD_COUNT = 3;

enum eUnitsTarget
{
    UNITS_TARGET_HEAD = 0,
    UNITS_TARGET_AUX1 = 1,
    UNITS_TARGET_AUX2 = 2,
    UNITS_TARGET_AUX3 = 3,
    UNITS_TARGET_BARO = 4,
    UNITS_TARGET_VACUUM = 5,
    UNITS_TARGET_USER1_BASE = 6,
    UNITS_TARGET_USER2_BASE = 7,
    UNITS_TARGET_HEAD_TEMP = 8,
    UNITS_TARGET_AMB_TEMP = 9
};

enum eCalType
{
    CAL_TYPE_AS_FOUND = 0,
    CAL_TYPE_LIVE = 1
};

enum eCalDirection
{
    CAL_DIRECTION_UPSCALE = 0,
    CAL_DIRECTION_UP_DOWN = 1
};

enum eCalDirectionType
{
    CAL_DIRECTION_REFERENCE = 0,
    CAL_DIRECTION_READING = 1
};
} // namespace Ui
