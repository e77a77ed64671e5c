#pragma once
// The software option flags. Each flag is kept in the settings store under key 18 plus its
// number ("1" on, "0" off); the program-wide array is loaded from there once, on the first
// construction of a cOption in the process, and read directly by everyone.
#include "instrument/utility/power-on.h"

enum class eOption : unsigned
{
    METRIC = 0,
    BETA = 1,
    ALWAYS_KEYLOCK = 2,
    SEPARATE_PARSER = 3,
    LINEARITY_DEBUG = 4,
    DISABLE_HEAD_LINEARITY = 5,
    DISABLE_MOTOR_UNPLUGGED_DETECTION = 6,
    DISABLE_MOTOR_RUNNING_FOR_CAL = 7,
    ZUNO = 8,
    PYX = 9,
    BOOT_LAST_PRESSURE_TYPE = 10,
    ZERO_TIMER = 11,
    EMM_TOLERANCE_ERROR = 12,
    DISABLE_DENSITY_CORRECTION = 13,
    LOADCELL_AUTOZERO = 14,
    REMOTE_INTERPRET_GAU_BIDI = 15,
    QX_COMPATIBILITY1 = 16
};
constexpr unsigned OPTION_COUNT = 17;

// The flags, indexed by eOption (or by its number). A literal type with no constructor code,
// so it is zero before any static constructor runs.
struct sOptionFlags
{
    bool flag[OPTION_COUNT];

    bool& operator[](eOption option) { return flag[static_cast<unsigned>(option)]; }
    bool operator[](eOption option) const { return flag[static_cast<unsigned>(option)]; }
    bool& operator[](unsigned index) { return flag[index]; }
    bool operator[](unsigned index) const { return flag[index]; }
};

class cOption
{
public:
    // The first construction in the process clears every flag and loads it from the store.
    cOption();
    ~cOption() = default;

    static sOptionFlags bOptions;

    // Sets the flag, stores "1" under its key and answers whether the store reads back on.
    // A failed store answers false; the flag in memory keeps its new value all the same.
    bool Add(eOption option);
    // Clears the flag, stores "0" and answers whether the store reads back off.
    bool Remove(eOption option);
    // The default of the option's key as a flag.
    static bool GetDefaultValue(eOption option);

    // The option's settings key: 18 + its number.
    static ePowerOn Key(eOption option);
    static bool IsLoaded() { return loaded; }

private:
    bool Set(eOption option, bool on);

    static bool loaded;
    cPowerOn powerOn;
};
