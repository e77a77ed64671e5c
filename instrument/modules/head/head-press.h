#pragma once
// The fluid-head settings of a head: the gas in the column between the head and the reference
// level, the column's height and temperature, and the local gravity, which is one value for the
// whole program.
#include <array>
#include <limits>

namespace Ui
{
enum eReferenceLevelGasType : int
{
    GAS_NITROGEN = 0,
    GAS_DRY_AIR = 1
};
} // namespace Ui

// The limited quantities of the fluid-head settings.
enum eHeadPressureData : int
{
    HEAD_PRESSURE_HEIGHT = 0,      // m
    HEAD_PRESSURE_TEMPERATURE = 1, // °C
    HEAD_PRESSURE_GRAVITY = 2      // m/s²
};

struct sHeadLimit
{
    eHeadPressureData index;
    double lower;
    double upper;
};

inline constexpr std::array<sHeadLimit, 3> HEAD_LIMITS = {{
    {HEAD_PRESSURE_HEIGHT, -30.48, 30.48},
    {HEAD_PRESSURE_TEMPERATURE, 0.0, 100.0},
    {HEAD_PRESSURE_GRAVITY, 9.6, 10.0},
}};

struct sHeadPressureGas
{
    Ui::eReferenceLevelGasType gas;
    const char* name;
};

inline constexpr std::array<sHeadPressureGas, 2> HEAD_PRESSURE_MEDIUM_GAS = {{
    {Ui::GAS_NITROGEN, "NITROGEN"},
    {Ui::GAS_DRY_AIR, "DRY AIR"},
}};

class cHeadPress
{
public:
    static constexpr double STANDARD_GRAVITY = 9.80665;
    // Below this absolute height (m) the correction is off.
    static constexpr double MIN_ENABLED_HEIGHT = 1e-6;

    cHeadPress() { Default(); }
    virtual ~cHeadPress() = default;
    cHeadPress(const cHeadPress&) = default;
    cHeadPress& operator=(const cHeadPress&) = default;

    // Nitrogen, off, 0 m, 20 °C; the gravity is not touched.
    void Default();

    int SetEnable(bool on);
    bool GetEnable() const { return enable; }
    int SetGasType(Ui::eReferenceLevelGasType gas); // 0 and 1 only
    Ui::eReferenceLevelGasType GetGasType() const { return gasType; }
    // Within the limits; switches the correction on above MIN_ENABLED_HEIGHT, off below.
    int SetHeight(double metres);
    double GetHeight() const { return height; }
    int SetTemperature(double celsius);
    double GetTemperature() const { return temperature; }
    // The shared gravity of every head.
    static int SetGravity(double metresPerSecond2);
    static double GetGravity() { return fHeadPressureGravity; }

    // NaN for an index outside the table.
    static double GetLimit(eHeadPressureData index, bool upper);
    static double GetLowerLimit(eHeadPressureData index) { return GetLimit(index, false); }
    static double GetUpperLimit(eHeadPressureData index) { return GetLimit(index, true); }
    // (upper - lower) x 1e-6: the limits are widened by it.
    static double GetOverUnder(eHeadPressureData index);
    // NaN is outside.
    static bool isWithinLimits(eHeadPressureData index, double value);

    inline static double fHeadPressureGravity = STANDARD_GRAVITY;

private:
    Ui::eReferenceLevelGasType gasType = Ui::GAS_NITROGEN;
    bool enable = false;
    double height = 0.0;
    double temperature = 20.0;
};
