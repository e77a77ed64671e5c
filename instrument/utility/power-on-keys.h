#pragma once
// The values of the settings keys, apart from the store's class (power-on.h) so that only the
// files naming a key are rebuilt when one is added.
#include "instrument/utility/power-on.h"

// The settings keys. The numbers are fixed: stored files and callers use them (the option keys
// are 18 plus the option number). Gaps are numbers no key uses.
enum class ePowerOn : unsigned
{
    // rstc_db: identity and lifetime counters, kept by a sanitize
    MODEL = 2,
    SERIAL_NUMBER = 3,
    DOM_MONTH = 4,
    DOM_DAY = 5,
    DOM_YEAR = 6,
    MASTER_PASSWORD = 7,
    TOTAL_TIME = 8,
    TOTAL_MOTOR_TIME = 9,
    LOAD_CELL_OVERRANGE = 10,
    LOAD_CELL_UNDERRANGE = 11,
    LOCAL_GRAVITY_WARNING = 12,
    LOCAL_GRAVITY_WARNING_CAL = 13,
    SALES_SPECIAL = 14,
    DEVIATION = 15,

    // opti_db: the software option flags (18 + eOption)
    OPT_METRIC = 18,
    OPT_BETA = 19,
    OPT_ALWAYS_KEYLOCK = 20,
    OPT_SEPARATE_PARSER = 21,
    OPT_LINEARITY_DEBUG = 22,
    OPT_DISABLE_HEAD_LINEARITY = 23,
    OPT_DISABLE_MOTOR_UNPLUGGED_DETECTION = 24,
    OPT_DISABLE_MOTOR_RUNNING_FOR_CAL = 25,
    OPT_ZUNO = 26,
    OPT_PYX = 27,
    OPT_BOOT_LAST_PRESSURE_TYPE = 28,
    OPT_ZERO_TIMER = 29,
    OPT_EMM_TOLERANCE_ERROR = 30,
    OPT_DISABLE_DENSITY_CORRECTION = 31,
    OPT_LOADCELL_AUTOZERO = 32,
    OPT_REMOTE_INTERPRET_GAU_BIDI = 33,
    OPT_QX_COMPATIBILITY1 = 34,

    // lc_db: the load cell's linearity tables
    LOAD_CELL_LIN_SEG_1 = 37, // .. LOAD_CELL_LIN_SEG_11 = 47: user true values
    LOAD_CELL_LIN_SLP_1 = 48, // .. 57: user slopes
    LOAD_CELL_LIN_INT_1 = 58, // .. 67: user intercepts
    LOAD_CELL_FACTORY_LIN_SEG_1 = 68, // .. 78
    LOAD_CELL_FACTORY_LIN_SLP_1 = 79, // .. 88
    LOAD_CELL_FACTORY_LIN_INT_1 = 89, // .. 98
    LOAD_CELL_REF_0 = 99,             // .. LOAD_CELL_REF_10 = 109: nominal true values

    // inst_db: instrument-wide settings, one row per configuration
    INST_CONFIGURATION = 112, // row key
    LOCALE = 113,
    MEASURE_TYPE = 114,
    CAL_PASSWORD = 115,
    SERVICE_PASSWORD = 116,
    DEFAULT_LIMITS = 117,
    STABLE_LIMIT = 118,
    CUSTOM_STABLE_LIMIT = 119,
    STABLE_DELAY = 120,
    CUSTOM_STABLE_DELAY = 121,
    HEAD_TEMPERATURE_LIMIT = 122,
    CUSTOM_HEAD_TEMPERATURE_LIMIT = 123,
    AMBIENT_PRESS_LIMIT = 124,
    REMOTE_OUTPUT_FORMAT = 125,
    REMOTE_COMMAND_SET = 126,
    REMOTE_QX_UNIT = 127,
    GPIB_ADDRESS = 128,
    SERIAL_BAUD = 129,
    SERIAL_DATA_BITS = 130,
    SERIAL_STOP_BITS = 131,
    SERIAL_PARITY = 132,
    SERIAL_ECHO = 133,
    CUSTOM_AMBIENT_PRESS_LIMIT = 134,
    AMBIENT_TEMPERATURE_LIMIT = 135,
    CUSTOM_AMBIENT_TEMPERATURE_LIMIT = 136,
    AUX_DISPLAY1 = 137,
    AUX_DISPLAY2 = 138,
    AUX_DISPLAY3 = 139,
    RELATIVE_HUMIDITY_LIMIT = 140,
    CUSTOM_RELATIVE_HUMIDITY_LIMIT = 141,
    VACUUM_LIMIT = 142,
    CUSTOM_VACUUM_LIMIT = 143,
    REFERENCE_LEVEL_LOCAL_GRAVITY = 144,
    DISPLAY_BAR_GRAPH = 145,
    DISPLAY_TARE = 146,
    DISPLAY_UPTIME_CLOCK = 147,
    DISPLAY_BRIGHT = 148,
    ASSET_TAG = 149,
    TERM_CHAR = 150,
    RESET_TIME = 151,
    RESET_MOTOR_TIME = 152,
    MOTOR_DIRECTION = 153,
    REFERENCE_LEVEL_HEIGHT = 154,
    REFERENCE_LEVEL_GAS_TEMPERATURE = 155,
    REFERENCE_LEVEL_UNITS = 156,
    REFERENCE_LEVEL_GAS_TYPE = 157,
    RATE_UNITS = 158,
    DISPLAYED_RESOLUTION = 159,
    USER_UNITS_BASE_1 = 160,
    USER_UNITS_SLOPE_1 = 161,
    USER_UNITS_BASE_2 = 162,
    USER_UNITS_SLOPE_2 = 163,
    SECONDARY_UNITS_AUX1 = 164,
    SECONDARY_UNITS_AUX2 = 165,
    SECONDARY_UNITS_AUX3 = 166,
    LOAD_CELL_MASS_UNITS = 170,
    CURRENT_HEAD = 171, // the last of inst_db: a configuration is LOCALE .. CURRENT_HEAD

    // dev_db: per-device settings, one row per configuration and device
    DEV_CONFIGURATION = 172, // row key
    DEV_DEVICE = 173,        // row key
    UNITS = 174,
    BAROMETER_UNITS = 175,
    VACUUM_UNITS = 176,
    TEMPERATURE_UNITS = 177,
    FILTER_TYPE = 178,
    FILTER_LEVEL = 179,
    FILTER_PERCENT = 180,
    FILTER_WINDOW = 181,
    FILTER_FREQ = 182,
    FILTER_LEN = 183,

    // rstc_db again: the service screen's access codes, provisioned per instrument as salted
    // hashes and kept by a sanitize like the identity
    SCREENSHOT_CODE = 184,
    REMOTE_VIEW_CODE = 185,
    SERVICE_ACCESS_CODE = 186,
    CAL_ACCESS_CODE = 187,
    FACTORY_CAL_ACCESS_CODE = 188,

    POWER_ON_END = 189 // one past the last key number
};
