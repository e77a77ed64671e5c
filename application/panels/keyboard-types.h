#pragma once
// The kinds of the numeric keypad and the values an open keypad or keyboard edits. The focus is
// one value space for every screen: cObjects::keyboardFocus holds it while the panel is open and
// the screen's keyboard_execute dispatches on it, so a number never moves to another value.

namespace Ui {

// What InputKeyboard::set_type allows; any other value allows digits, backspace, clear and Enter.
enum eKeyboardType : int {
    KEYBOARD_SIGNED_DECIMAL_LIMIT = 0,
    KEYBOARD_SIGNED_DECIMAL = 1,
    KEYBOARD_UNSIGNED_DECIMAL_LIMIT = 2,
    KEYBOARD_SIGNED_INTEGER_LIMIT = 3,
    KEYBOARD_UNSIGNED_INTEGER_LIMIT = 4,
    KEYBOARD_ADDRESS = 5, // several '.', 15 characters
    KEYBOARD_DATE_LIMIT = 6,
    KEYBOARD_DATE = 7,
    KEYBOARD_HIDDEN = 8, // one '*' per character on the panel
};
constexpr int LAST_KEYBOARD_TYPE = KEYBOARD_HIDDEN;

// 30 to 35 are not used.
enum eKeyboardFocus : int {
    FOCUS_KN_ABSOLUTE = 0,
    FOCUS_KN_GAUGE = 1,
    FOCUS_LAMBDA = 2,
    FOCUS_PISTON_DENSITY = 3,
    FOCUS_PISTON_TC = 4,
    FOCUS_HEAD_SN = 5, // alphanumeric keyboard
    FOCUS_PISTON_CYLINDER_SN = 6,
    FOCUS_RANGE = 7,
    FOCUS_REFERENCE_HEIGHT = 8,
    FOCUS_LOCAL_GRAVITY = 9,
    FOCUS_GAS_TEMPERATURE = 10,
    FOCUS_PASSWORD = 11,
    FOCUS_CAL_PASSWORD = 12,
    FOCUS_SERVICE_PASSWORD = 13,
    FOCUS_USER1_MULTIPLIER = 14,
    FOCUS_USER2_MULTIPLIER = 15,
    FOCUS_LIMIT_AMBIENT_PRESSURE = 16,
    FOCUS_LIMIT_AMBIENT_TEMPERATURE = 17,
    FOCUS_LIMIT_HUMIDITY = 18,
    FOCUS_LIMIT_HEAD_TEMPERATURE = 19,
    FOCUS_LIMIT_STABLE_WINDOW = 20,
    FOCUS_STABLE_DELAY = 21,
    FOCUS_LIMIT_VACUUM = 22,
    FOCUS_GPIB_ADDRESS = 23,
    FOCUS_IP_ADDRESS = 24,
    FOCUS_NETMASK = 25,
    FOCUS_GATEWAY = 26,
    FOCUS_PORT = 27,
    FOCUS_MOTOR_LIMIT = 28,
    FOCUS_MOTOR_SPEED = 29,
    FOCUS_ONE_POINT_REFERENCE = 36,
    FOCUS_ONE_POINT_READING = 37,
    FOCUS_HIGH_POINT_REFERENCE = 38,
    FOCUS_HIGH_POINT_READING = 39,
    FOCUS_LOW_POINT_REFERENCE = 40,
    FOCUS_LOW_POINT_READING = 41,
    FOCUS_NUM_POINTS = 42,
    // The point of the table is in cObjects::keyboardIndex.
    FOCUS_LINEARITY_TRUE_UP = 43,
    FOCUS_LINEARITY_TRUE_DOWN = 44,
    FOCUS_LINEARITY_INDICATED_UP = 45,
    FOCUS_LINEARITY_INDICATED_DOWN = 46,
    FOCUS_MASS_CAL_POINT = 47,
    FOCUS_CERTIFICATE = 48, // alphanumeric keyboard
    FOCUS_DATE_OF_CAL = 49,
    FOCUS_EMULATED_ZERO = 50,
};

} // namespace Ui
