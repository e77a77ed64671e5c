#pragma once
// The reading filter of a sensor or a head: one value in, one filtered value out per reading.
//
// Types:
// - FILTER_EXPONENTIAL: y = p * y' + (1 - p) * x with p = percent / 100 and y' the previous
//   output. A reading further than the window from y' (window above 0) resets the filter to
//   the reading, so that real changes show at once and only the noise is smoothed; a window of
//   0 never resets. Percent 0 passes readings through.
// - FILTER_BUTTERWORTH: a second-order Butterworth low-pass at the cut-off frequency fc for
//   readings taken every dt seconds, made by the bilinear transform with the cut-off prewarped
//   (K = tan(pi * fc * dt)), so that the gain is exactly 1/sqrt(2) at fc and 1 at rest. fc must
//   stay below half the sample rate, 1 / (2 * dt), and at or above a ten-thousandth of it.
// - FILTER_BOXCAR: the mean of the last n readings (n from 1 to 1023).
// The first reading after construction or a pass-through fills the filter's history with
// that reading, as Reset(value) does, so the output starts there; a change of type or of the
// boxcar length carries on from the last output.
//
// Levels: each type has one value per level (percent, cut-off in Hz, number of readings);
// the active type runs with its value of the active level, whichever of SetLevel and SetType
// came last. At FILTER_OFF, and while the filter is disabled, readings pass through unchanged.
//
// Readings that are not finite are passed back as they are and leave the history untouched.
// Setters return true when accepted; a refused setting changes nothing (but a negative
// window, which sets the window to 0).
#include <array>
#include <vector>

// Fixed underlying types: a stored or remote number cast to a type or level is a value the
// setters can refuse.
enum eFilterType : int
{
    FILTER_EXPONENTIAL = 0,
    FILTER_BUTTERWORTH = 1,
    FILTER_BOXCAR = 2,
};

enum eFilterLevel : int
{
    FILTER_OFF = 0,
    FILTER_LOW = 1,
    FILTER_NORMAL = 2,
    FILTER_HIGH = 3,
};

class cFilter
{
public:
    static constexpr unsigned TYPES = 3;
    static constexpr unsigned LEVELS = 4;
    static constexpr unsigned MAX_BOXCAR_LENGTH = 1023;
    static constexpr double MAX_TIME_INTERVAL = 5.0; // seconds, exclusive
    // The Butterworth cut-off as a fraction of the sample rate lies in [this, 0.5).
    static constexpr double MIN_CUTOFF_RATIO = 1e-4;

    cFilter();

    // Filters one reading with the active type and returns the output.
    double Update(double value);
    // Fills the history with a value: the next outputs start from it.
    void Reset(double value);

    // The type and the level; each applies the active type's value of the active level
    // (refused when that value does not suit, e.g. a cut-off beyond the sample interval).
    bool SetType(eFilterType type);
    eFilterType GetType() const { return type; }
    bool SetLevel(eFilterLevel level);
    eFilterLevel GetLevel() const { return level; }
    // Exponential: 0 to below 100 percent; Butterworth: above 0 Hz; boxcar: 1 to 1023 readings.
    // Applied at once when type and level are the active ones.
    bool SetLevelValue(eFilterType type, eFilterLevel level, double value);
    double GetLevelValue(eFilterType type, eFilterLevel level) const; // 0 outside the table

    // The last output; setting it resets the history to it.
    bool SetLastValue(double value);
    double GetLastValue() const { return lastValue; }
    bool SetFilterEnable(bool enable);
    bool GetFilterEnable() const { return enabled; }

    // Exponential: the window in the reading's unit (negative: refused, the window becomes 0;
    // not finite: refused)
    // and the percent (0 to below 100; makes the type exponential and enables the filter).
    bool SetWindow(double window);
    double GetWindow() const { return window; }
    bool SetPercent(double percent);
    double GetPercent() const { return percent; }

    // Butterworth: the cut-off (above 0, below half the sample rate; makes the type
    // Butterworth) and the sample interval (above 0, below 5 s, keeping the cut-off below half
    // the sample rate).
    bool SetButterworthFrequency(double hz);
    double GetButterworthFrequency() const { return cutoff; }
    bool SetButterworthTimeInterval(double seconds);
    double GetButterworthTimeInterval() const { return interval; }

    // Boxcar: 1 to 1023 readings; makes the type boxcar.
    bool SetBoxcarLength(unsigned length);
    unsigned GetBoxcarLength() const { return boxcarLength; }

private:
    struct sButterworth
    {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };

    static bool ValidCutoff(double hz, double seconds);
    static bool ValidLevelValue(eFilterType type, double value);
    // Sets the type's own parameter from the table; false (nothing changed) when it does not suit.
    bool ApplyLevelValue(eFilterType type, eFilterLevel level);
    // Makes the type active, carrying on from the present output.
    void SwitchType(eFilterType type);
    void Design();
    void SetBoxcar(unsigned length);

    eFilterType type = FILTER_EXPONENTIAL;
    eFilterLevel level = FILTER_NORMAL;
    std::array<std::array<double, LEVELS>, TYPES> levelValues{};
    bool enabled = true;
    bool primed = false; // whether the history holds readings
    double lastValue = 0.0;

    double percent = 0.0;
    double window = 0.0;

    double cutoff = 1.0;
    double interval = 0.1;
    sButterworth coefficients;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    unsigned boxcarLength = 1;
    std::vector<double> history; // ring of boxcarLength readings
    unsigned next = 0;           // where the next reading goes
    double sum = 0.0;
};
