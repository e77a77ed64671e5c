#pragma once
// The home screen's three auxiliary fields and what one shows. The kinds are stored with the
// settings and the remote commands name both, so a number never changes meaning.
namespace Ui
{
// Top to bottom.
enum eAuxiliaryField : int
{
    AUX_FIELD_1 = 0,
    AUX_FIELD_2 = 1,
    AUX_FIELD_3 = 2
};

enum eAuxiliaryDisplay : int
{
    AUX_DISPLAY_NONE = 0,
    AUX_DISPLAY_UNCERTAINTY = 1,
    AUX_DISPLAY_PEAK = 2,
    AUX_DISPLAY_HEAD_TEMPERATURE = 3,
    AUX_DISPLAY_AMBIENT_TEMPERATURE = 4,
    AUX_DISPLAY_HUMIDITY = 5,
    AUX_DISPLAY_AMBIENT_PRESSURE = 6,
    AUX_DISPLAY_RESIDUAL_PRESSURE = 7,
    AUX_DISPLAY_UNITS = 8,
    AUX_DISPLAY_MASS = 9,
    AUX_DISPLAY_GAS_DENSITY = 10,
    AUX_DISPLAY_CORRECTION_DISTORTION = 11,
    AUX_DISPLAY_CORRECTION_TEMPERATURE = 12,
    AUX_DISPLAY_CORRECTION_GRAVITY = 13,
    AUX_DISPLAY_CORRECTION_DENSITY = 14,
    AUX_DISPLAY_PISTON_CYLINDER = 15,
    AUX_DISPLAY_RATE = 16,
    AUX_DISPLAY_EMM = 17,
    AUX_DISPLAY_LINEARITY_DEBUG = 18,
    AUX_DISPLAY_TIME_SINCE_ZERO = 19
};
constexpr int LAST_AUX_DISPLAY = AUX_DISPLAY_TIME_SINCE_ZERO;
} // namespace Ui
