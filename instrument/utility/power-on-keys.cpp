// The key table of the settings store: number, name (also the column name), table, whether the
// key is kept per configuration, and default text of every key. dev_db keys are per device;
// inst_db keys (LOCALE .. CURRENT_HEAD) and dev_db keys (UNITS .. FILTER_LEN) have one row per
// configuration, the keys of rstc_db, opti_db and lc_db one row.
//
// Defaults worth knowing:
// - STABLE_LIMIT / CUSTOM_STABLE_LIMIT ("0.0001" %FS) and VACUUM_LIMIT / CUSTOM_VACUUM_LIMIT
//   ("2.0" bar) lie outside what their setters take (0.001..0.1 %FS, 0.00001..0.001 bar): a
//   custom set applied before any custom value was stored has those two limits refused, keeps
//   the limits in force and answers false. A fresh instrument starts on the precision set,
//   which stores values in range.
// - The filter percent, window, frequency and length have no default: the right value depends
//   on the device and its range, so a sensor keeps its factory value until one is stored.
// - The passwords' defaults are provisioning values, to be replaced at the factory. The access
//   codes have none: each instrument gets its own (hvx7300-access-codes), until then they match
//   nothing.
#include "instrument/utility/power-on-keys.h"

namespace
{
using T = ePowerOnTable;

// Holds the one list from which the lookup by number, the list of kept keys and the public key
// list are all derived. A new setting therefore needs its row here, with a number below
// POWER_ON_END, and the other functions pick it up without changes of their own. The list is built
// on the first call and stays constant afterwards. Being a function-local static, it is ready even
// when a static constructor in another file asks for a key before main starts, and its
// initialisation runs once even if several threads arrive together.
const std::vector<sPowerOnKey>& KeyTable()
{
    // In each row the first flag marks a row key, a column that identifies a row rather than
    // holding a setting: INST_CONFIGURATION, DEV_CONFIGURATION and DEV_DEVICE. The second flag
    // marks a value kept per configuration. The last field is text even for numbers, and nullptr
    // there means that no default exists, which differs from the empty text given to ASSET_TAG.
    // Numbers 18 to 34 must stay consecutive and in eOption order, because cOption::Key computes
    // them by addition. A name doubles as a column name, so renaming a key changes the column it
    // refers to.
    static const std::vector<sPowerOnKey> keys = {
    {ePowerOn(2), "MODEL", T::RESTRICTED, false, false, "HVX7300"},
    {ePowerOn(3), "SERIAL_NUMBER", T::RESTRICTED, false, false, "41000000"},
    {ePowerOn(4), "DOM_MONTH", T::RESTRICTED, false, false, "UNDEFINED"},
    {ePowerOn(5), "DOM_DAY", T::RESTRICTED, false, false, "UNDEFINED"},
    {ePowerOn(6), "DOM_YEAR", T::RESTRICTED, false, false, "UNDEFINED"},
    {ePowerOn(7), "MASTER_PASSWORD", T::RESTRICTED, false, false, nullptr},
    {ePowerOn(8), "TOTAL_TIME", T::RESTRICTED, false, false, "0"},
    {ePowerOn(9), "TOTAL_MOTOR_TIME", T::RESTRICTED, false, false, "0"},
    {ePowerOn(10), "LOAD_CELL_OVERRANGE", T::RESTRICTED, false, false, "0"},
    {ePowerOn(11), "LOAD_CELL_UNDERRANGE", T::RESTRICTED, false, false, "0"},
    {ePowerOn(12), "LOCAL_GRAVITY_WARNING", T::RESTRICTED, false, false, "1"},
    {ePowerOn(13), "LOCAL_GRAVITY_WARNING_CAL", T::RESTRICTED, false, false, "1"},
    {ePowerOn(14), "SALES_SPECIAL", T::RESTRICTED, false, false, ""},
    {ePowerOn(15), "DEVIATION", T::RESTRICTED, false, false, ""},
    {ePowerOn(18), "OPT_METRIC", T::OPTIONS, false, false, "0"},
    {ePowerOn(19), "OPT_BETA", T::OPTIONS, false, false, "0"},
    {ePowerOn(20), "OPT_ALWAYS_KEYLOCK", T::OPTIONS, false, false, "0"},
    {ePowerOn(21), "OPT_SEPARATE_PARSER", T::OPTIONS, false, false, "0"},
    {ePowerOn(22), "OPT_LINEARITY_DEBUG", T::OPTIONS, false, false, "0"},
    {ePowerOn(23), "OPT_DISABLE_HEAD_LINEARITY", T::OPTIONS, false, false, "0"},
    {ePowerOn(24), "OPT_DISABLE_MOTOR_UNPLUGGED_DETECTION", T::OPTIONS, false, false, "0"},
    {ePowerOn(25), "OPT_DISABLE_MOTOR_RUNNING_FOR_CAL", T::OPTIONS, false, false, "0"},
    {ePowerOn(26), "OPT_ZUNO", T::OPTIONS, false, false, "0"},
    {ePowerOn(27), "OPT_PYX", T::OPTIONS, false, false, "0"},
    {ePowerOn(28), "OPT_BOOT_LAST_PRESSURE_TYPE", T::OPTIONS, false, false, "0"},
    {ePowerOn(29), "OPT_ZERO_TIMER", T::OPTIONS, false, false, "0"},
    {ePowerOn(30), "OPT_EMM_TOLERANCE_ERROR", T::OPTIONS, false, false, "0"},
    {ePowerOn(31), "OPT_DISABLE_DENSITY_CORRECTION", T::OPTIONS, false, false, "0"},
    {ePowerOn(32), "OPT_LOADCELL_AUTOZERO", T::OPTIONS, false, false, "0"},
    {ePowerOn(33), "OPT_REMOTE_INTERPRET_GAU_BIDI", T::OPTIONS, false, false, "0"},
    {ePowerOn(34), "OPT_QX_COMPATIBILITY1", T::OPTIONS, false, false, "0"},
    {ePowerOn(37), "LOAD_CELL_LIN_SEG_1", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(38), "LOAD_CELL_LIN_SEG_2", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(39), "LOAD_CELL_LIN_SEG_3", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(40), "LOAD_CELL_LIN_SEG_4", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(41), "LOAD_CELL_LIN_SEG_5", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(42), "LOAD_CELL_LIN_SEG_6", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(43), "LOAD_CELL_LIN_SEG_7", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(44), "LOAD_CELL_LIN_SEG_8", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(45), "LOAD_CELL_LIN_SEG_9", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(46), "LOAD_CELL_LIN_SEG_10", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(47), "LOAD_CELL_LIN_SEG_11", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(48), "LOAD_CELL_LIN_SLP_1", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(49), "LOAD_CELL_LIN_SLP_2", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(50), "LOAD_CELL_LIN_SLP_3", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(51), "LOAD_CELL_LIN_SLP_4", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(52), "LOAD_CELL_LIN_SLP_5", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(53), "LOAD_CELL_LIN_SLP_6", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(54), "LOAD_CELL_LIN_SLP_7", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(55), "LOAD_CELL_LIN_SLP_8", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(56), "LOAD_CELL_LIN_SLP_9", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(57), "LOAD_CELL_LIN_SLP_10", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(58), "LOAD_CELL_LIN_INT_1", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(59), "LOAD_CELL_LIN_INT_2", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(60), "LOAD_CELL_LIN_INT_3", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(61), "LOAD_CELL_LIN_INT_4", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(62), "LOAD_CELL_LIN_INT_5", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(63), "LOAD_CELL_LIN_INT_6", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(64), "LOAD_CELL_LIN_INT_7", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(65), "LOAD_CELL_LIN_INT_8", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(66), "LOAD_CELL_LIN_INT_9", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(67), "LOAD_CELL_LIN_INT_10", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(68), "LOAD_CELL_FACTORY_LIN_SEG_1", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(69), "LOAD_CELL_FACTORY_LIN_SEG_2", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(70), "LOAD_CELL_FACTORY_LIN_SEG_3", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(71), "LOAD_CELL_FACTORY_LIN_SEG_4", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(72), "LOAD_CELL_FACTORY_LIN_SEG_5", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(73), "LOAD_CELL_FACTORY_LIN_SEG_6", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(74), "LOAD_CELL_FACTORY_LIN_SEG_7", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(75), "LOAD_CELL_FACTORY_LIN_SEG_8", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(76), "LOAD_CELL_FACTORY_LIN_SEG_9", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(77), "LOAD_CELL_FACTORY_LIN_SEG_10", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(78), "LOAD_CELL_FACTORY_LIN_SEG_11", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(79), "LOAD_CELL_FACTORY_LIN_SLP_1", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(80), "LOAD_CELL_FACTORY_LIN_SLP_2", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(81), "LOAD_CELL_FACTORY_LIN_SLP_3", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(82), "LOAD_CELL_FACTORY_LIN_SLP_4", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(83), "LOAD_CELL_FACTORY_LIN_SLP_5", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(84), "LOAD_CELL_FACTORY_LIN_SLP_6", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(85), "LOAD_CELL_FACTORY_LIN_SLP_7", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(86), "LOAD_CELL_FACTORY_LIN_SLP_8", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(87), "LOAD_CELL_FACTORY_LIN_SLP_9", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(88), "LOAD_CELL_FACTORY_LIN_SLP_10", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(89), "LOAD_CELL_FACTORY_LIN_INT_1", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(90), "LOAD_CELL_FACTORY_LIN_INT_2", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(91), "LOAD_CELL_FACTORY_LIN_INT_3", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(92), "LOAD_CELL_FACTORY_LIN_INT_4", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(93), "LOAD_CELL_FACTORY_LIN_INT_5", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(94), "LOAD_CELL_FACTORY_LIN_INT_6", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(95), "LOAD_CELL_FACTORY_LIN_INT_7", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(96), "LOAD_CELL_FACTORY_LIN_INT_8", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(97), "LOAD_CELL_FACTORY_LIN_INT_9", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(98), "LOAD_CELL_FACTORY_LIN_INT_10", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(99), "LOAD_CELL_REF_0", T::LOAD_CELL, false, false, "0.0"},
    {ePowerOn(100), "LOAD_CELL_REF_1", T::LOAD_CELL, false, false, "1.0"},
    {ePowerOn(101), "LOAD_CELL_REF_2", T::LOAD_CELL, false, false, "2.0"},
    {ePowerOn(102), "LOAD_CELL_REF_3", T::LOAD_CELL, false, false, "3.0"},
    {ePowerOn(103), "LOAD_CELL_REF_4", T::LOAD_CELL, false, false, "4.0"},
    {ePowerOn(104), "LOAD_CELL_REF_5", T::LOAD_CELL, false, false, "5.0"},
    {ePowerOn(105), "LOAD_CELL_REF_6", T::LOAD_CELL, false, false, "6.0"},
    {ePowerOn(106), "LOAD_CELL_REF_7", T::LOAD_CELL, false, false, "7.0"},
    {ePowerOn(107), "LOAD_CELL_REF_8", T::LOAD_CELL, false, false, "8.0"},
    {ePowerOn(108), "LOAD_CELL_REF_9", T::LOAD_CELL, false, false, "9.0"},
    {ePowerOn(109), "LOAD_CELL_REF_10", T::LOAD_CELL, false, false, "10.0"},
    {ePowerOn(112), "INST_CONFIGURATION", T::INSTRUMENT, true, false, nullptr},
    {ePowerOn(113), "LOCALE", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(114), "MEASURE_TYPE", T::INSTRUMENT, false, true, "UNDEFINED"},
    {ePowerOn(115), "CAL_PASSWORD", T::INSTRUMENT, false, true, "000000"},
    {ePowerOn(116), "SERVICE_PASSWORD", T::INSTRUMENT, false, true, "000000"},
    {ePowerOn(117), "DEFAULT_LIMITS", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(118), "STABLE_LIMIT", T::INSTRUMENT, false, true, "0.0001"},
    {ePowerOn(119), "CUSTOM_STABLE_LIMIT", T::INSTRUMENT, false, true, "0.0001"},
    {ePowerOn(120), "STABLE_DELAY", T::INSTRUMENT, false, true, "2.0"},
    {ePowerOn(121), "CUSTOM_STABLE_DELAY", T::INSTRUMENT, false, true, "2.0"},
    {ePowerOn(122), "HEAD_TEMPERATURE_LIMIT", T::INSTRUMENT, false, true, "2"},
    {ePowerOn(123), "CUSTOM_HEAD_TEMPERATURE_LIMIT", T::INSTRUMENT, false, true, "2"},
    {ePowerOn(124), "AMBIENT_PRESS_LIMIT", T::INSTRUMENT, false, true, "0.01"},
    {ePowerOn(125), "REMOTE_OUTPUT_FORMAT", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(126), "REMOTE_COMMAND_SET", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(127), "REMOTE_QX_UNIT", T::INSTRUMENT, false, true, "3"},
    {ePowerOn(128), "GPIB_ADDRESS", T::INSTRUMENT, false, true, "1"},
    {ePowerOn(129), "SERIAL_BAUD", T::INSTRUMENT, false, true, "3"},
    {ePowerOn(130), "SERIAL_DATA_BITS", T::INSTRUMENT, false, true, "1"},
    {ePowerOn(131), "SERIAL_STOP_BITS", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(132), "SERIAL_PARITY", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(133), "SERIAL_ECHO", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(134), "CUSTOM_AMBIENT_PRESS_LIMIT", T::INSTRUMENT, false, true, "0.01"},
    {ePowerOn(135), "AMBIENT_TEMPERATURE_LIMIT", T::INSTRUMENT, false, true, "2"},
    {ePowerOn(136), "CUSTOM_AMBIENT_TEMPERATURE_LIMIT", T::INSTRUMENT, false, true, "2"},
    {ePowerOn(137), "AUX_DISPLAY1", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(138), "AUX_DISPLAY2", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(139), "AUX_DISPLAY3", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(140), "RELATIVE_HUMIDITY_LIMIT", T::INSTRUMENT, false, true, "20"},
    {ePowerOn(141), "CUSTOM_RELATIVE_HUMIDITY_LIMIT", T::INSTRUMENT, false, true, "20"},
    {ePowerOn(142), "VACUUM_LIMIT", T::INSTRUMENT, false, true, "2.0"},
    {ePowerOn(143), "CUSTOM_VACUUM_LIMIT", T::INSTRUMENT, false, true, "2.0"},
    {ePowerOn(144), "REFERENCE_LEVEL_LOCAL_GRAVITY", T::INSTRUMENT, false, true, "9.7923088"},
    {ePowerOn(145), "DISPLAY_BAR_GRAPH", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(146), "DISPLAY_TARE", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(147), "DISPLAY_UPTIME_CLOCK", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(148), "DISPLAY_BRIGHT", T::INSTRUMENT, false, true, "100"},
    {ePowerOn(149), "ASSET_TAG", T::INSTRUMENT, false, true, ""},
    {ePowerOn(150), "TERM_CHAR", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(151), "RESET_TIME", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(152), "RESET_MOTOR_TIME", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(153), "MOTOR_DIRECTION", T::INSTRUMENT, false, true, "1"},
    {ePowerOn(154), "REFERENCE_LEVEL_HEIGHT", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(155), "REFERENCE_LEVEL_GAS_TEMPERATURE", T::INSTRUMENT, false, true, "20.0"},
    {ePowerOn(156), "REFERENCE_LEVEL_UNITS", T::INSTRUMENT, false, true, "1"},
    {ePowerOn(157), "REFERENCE_LEVEL_GAS_TYPE", T::INSTRUMENT, false, true, "0"},
    {ePowerOn(158), "RATE_UNITS", T::INSTRUMENT, false, true, "3"},
    {ePowerOn(159), "DISPLAYED_RESOLUTION", T::INSTRUMENT, false, true, "7"},
    {ePowerOn(160), "USER_UNITS_BASE_1", T::INSTRUMENT, false, true, "14"},
    {ePowerOn(161), "USER_UNITS_SLOPE_1", T::INSTRUMENT, false, true, "1.0"},
    {ePowerOn(162), "USER_UNITS_BASE_2", T::INSTRUMENT, false, true, "14"},
    {ePowerOn(163), "USER_UNITS_SLOPE_2", T::INSTRUMENT, false, true, "1.0"},
    {ePowerOn(164), "SECONDARY_UNITS_AUX1", T::INSTRUMENT, false, true, "14"},
    {ePowerOn(165), "SECONDARY_UNITS_AUX2", T::INSTRUMENT, false, true, "14"},
    {ePowerOn(166), "SECONDARY_UNITS_AUX3", T::INSTRUMENT, false, true, "14"},
    {ePowerOn(170), "LOAD_CELL_MASS_UNITS", T::INSTRUMENT, false, true, "1"},
    {ePowerOn(171), "CURRENT_HEAD", T::INSTRUMENT, false, true, ""},
    {ePowerOn(172), "DEV_CONFIGURATION", T::DEVICE, true, false, nullptr},
    {ePowerOn(173), "DEV_DEVICE", T::DEVICE, true, false, nullptr},
    {ePowerOn(174), "UNITS", T::DEVICE, false, true, "14"},
    {ePowerOn(175), "BAROMETER_UNITS", T::DEVICE, false, true, "14"},
    {ePowerOn(176), "VACUUM_UNITS", T::DEVICE, false, true, "14"},
    {ePowerOn(177), "TEMPERATURE_UNITS", T::DEVICE, false, true, "1"},
    {ePowerOn(178), "FILTER_TYPE", T::DEVICE, false, true, "0"},
    {ePowerOn(179), "FILTER_LEVEL", T::DEVICE, false, true, "2"},
    {ePowerOn(180), "FILTER_PERCENT", T::DEVICE, false, true, nullptr},
    {ePowerOn(181), "FILTER_WINDOW", T::DEVICE, false, true, nullptr},
    {ePowerOn(182), "FILTER_FREQ", T::DEVICE, false, true, nullptr},
    {ePowerOn(183), "FILTER_LEN", T::DEVICE, false, true, nullptr},
    {ePowerOn(184), "SCREENSHOT_CODE", T::RESTRICTED, false, false, nullptr},
    {ePowerOn(185), "REMOTE_VIEW_CODE", T::RESTRICTED, false, false, nullptr},
    {ePowerOn(186), "SERVICE_ACCESS_CODE", T::RESTRICTED, false, false, nullptr},
    {ePowerOn(187), "CAL_ACCESS_CODE", T::RESTRICTED, false, false, nullptr},
    {ePowerOn(188), "FACTORY_CAL_ACCESS_CODE", T::RESTRICTED, false, false, nullptr},
    };
    // Returning a reference keeps the addresses of the rows stable for the whole run. FindKey
    // depends on this, since it stores pointers into this vector; returning a copy would leave
    // them pointing at a temporary that is already gone.
    return keys;
}
} // namespace

// Gives callers the complete table in ascending key order, row keys included. A caller that wants
// only settings has to skip the rows with rowKey set, as SanitizeKeptKeys does. The reference is
// to the shared static vector, so nothing is copied and the caller owns nothing.
const std::vector<sPowerOnKey>& cPowerOn::Keys()
{
    return KeyTable();
}

// Turns a key number into its table row without searching. The first call builds an array with one
// slot for each number below POWER_ON_END, and later calls only index it. The result is nullptr
// for a number that has no row, such as 16, 17, 35 or 168, and for a number at or beyond
// POWER_ON_END, so callers must test it before use. For key 19 the result is the OPT_BETA row,
// whose table is OPTIONS and whose default is "0". The pointer refers to the shared table and must
// not be deleted.
const sPowerOnKey* cPowerOn::FindKey(ePowerOn key)
{
    // Direct index by number; the table is short and sorted, the gaps are few.
    static const std::vector<const sPowerOnKey*> byNumber = [] {
        // All slots start as nullptr, and that is what marks the gaps in the numbering: a slot
        // that the loop below never fills keeps reporting an unknown key. The size comes from
        // POWER_ON_END rather than from the number of rows, because the slots are addressed by key
        // number and the gaps need slots too.
        std::vector<const sPowerOnKey*> index(static_cast<unsigned>(ePowerOn::POWER_ON_END), nullptr);
        // Iterating by reference matters here, because the address of each row is stored; a loop
        // variable held by value would leave every slot pointing at a dead copy. The write has no
        // range check, so each row's number must be below POWER_ON_END. Numbers must also be
        // unique: with two rows for one number, the later row would take the slot while Keys would
        // still list both.
        for (const sPowerOnKey& entry : KeyTable())
            index[static_cast<unsigned>(entry.key)] = &entry;
        // KeyTable's vector is completed while this lambda runs, hence before byNumber itself.
        // Statics are destroyed in reverse order, so the rows outlive the pointers to them at
        // program exit.
        return index;
    }();
    const unsigned number = static_cast<unsigned>(key);
    // The size test must come before the indexing, since operator[] does no bounds check. Both
    // kinds of unknown number end in the same answer: one past the end takes the nullptr branch,
    // and one in a gap reads a nullptr slot.
    return number < byNumber.size() ? byNumber[number] : nullptr;
}

// Lists the settings that belong to the restricted table, in table order. With the present rows
// these are the 19 keys 2 to 15 and 184 to 188, from MODEL to FACTORY_CAL_ACCESS_CODE. The list
// holds key numbers only, not values, and it includes keys without a default, such as
// MASTER_PASSWORD. It is computed on the first call and shared afterwards. Moving a row to another
// table also changes its membership here, so the table field decides more than where a value is
// stored.
const std::vector<ePowerOn>& cPowerOn::SanitizeKeptKeys()
{
    // Every key of the restricted table, so that a key added there is kept without a second list.
    static const std::vector<ePowerOn> kept = [] {
        std::vector<ePowerOn> keys;
        // The test uses the table field instead of a number range because the restricted keys are
        // not contiguous: the access codes sit at 184 to 188, after the device keys. The rowKey
        // test removes nothing at present, as the three row keys belong to the instrument and
        // device tables; it keeps an identifying column out of the list should the restricted
        // table ever gain one.
        for (const sPowerOnKey& entry : KeyTable())
            if (entry.table == T::RESTRICTED && !entry.rowKey)
                keys.push_back(entry.key);
        return keys;
    }();
    return kept;
}

// Translates the table field of a row into the table name used by the store. For example, FindKey
// for key 174 yields the UNITS row with table DEVICE, which becomes "dev_db" here. The results are
// string literals, so they stay valid for the whole run and must not be freed or modified.
// Changing one of these names makes the same keys refer to a different table, so existing stored
// values would no longer be found under the new name.
const char* cPowerOn::TableName(ePowerOnTable table)
{
    // There is no default branch, so a compiler with switch warnings enabled can point out an
    // enumerator added to ePowerOnTable without a name here.
    switch (table)
    {
    case T::RESTRICTED:
        return "rstc_db";
    case T::OPTIONS:
        return "opti_db";
    case T::LOAD_CELL:
        return "lc_db";
    case T::INSTRUMENT:
        return "inst_db";
    case T::DEVICE:
        return "dev_db";
    }
    // Reached only by a value outside the five cases, for instance one cast from a number. The
    // caller then gets an empty text instead of nullptr, so it can still be handled as a string,
    // but it names no table.
    return "";
}

