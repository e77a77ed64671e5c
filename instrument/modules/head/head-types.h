#pragma once
// Numbers of the head record that the head manager, the screens and the remote commands share.
// They are stored in head data files and reported remotely, so a number never changes meaning.
#include "instrument/utility/auxiliary-fields.h"

namespace Ui
{
enum eModelType : int
{
    MODEL_LEGACY_720 = 0,
    MODEL_LEGACY_721 = 1,
    MODEL_LEGACY_740 = 2,
    MODEL_LEGACY_760 = 3,
    MODEL_KLT2600G = 4,
    MODEL_KLT2600A = 5,
    MODEL_NONE = 6
};

// The head gives 0 to 4; the head manager adds the motor and load answers.
enum eZeroOkState : int
{
    ZERO_OK = 0,
    ZERO_LOAD_CELL_BUSY = 1,
    ZERO_LOAD_CELL_UNSTABLE = 2,
    ZERO_RESIDUAL_PRESSURE_TOO_HIGH = 3,
    ZERO_PRESSURE_TOO_HIGH = 4,
    ZERO_MOTOR_OFF_LOAD_PRESENT = 5,
    ZERO_MOTOR_OFF = 6,
    ZERO_LOAD_PRESENT = 7
};

enum eSpanOkState : int
{
    SPAN_OK = 0,
    SPAN_LOAD_CELL_BUSY = 1,
    SPAN_LOAD_CELL_UNSTABLE = 2,
    SPAN_MOTOR_OFF_LOAD_PRESENT = 3,
    SPAN_MOTOR_OFF = 4,
    SPAN_LOAD_PRESENT = 5
};
} // namespace Ui
