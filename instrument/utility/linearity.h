#pragma once
// Multi-point linearity correction of a sensor, a head or a load cell.
//
// The active table has 11 true values (points 0 to 10) and 10 segments (slope and intercept,
// 0 to 9). adjust(x) picks the segment among the active true values: segment i covers the
// values below true value i + 1, the last segment everything above; the table ends at the
// first true value that does not rise above the one before it. The result is
// intercept + x * slope of that segment.
//
// Beside it the table holds the new data being entered for a calibration: per point a true
// (reference) and an indicated (reading) value, each plain, upscale and downscale, with a flag
// per value once it was entered. calculateSegments() turns the entered points into segments
// and makes them active only when they pass every check. Each setter checks its limits and
// refuses (false, nothing changed) a point out of range, a value outside its limits and any
// value that is not finite.
#include <array>
#include <string>
#include <vector>

namespace Ui
{
// A point and a segment of a linearity table, as the calibration screens and the remote
// commands name them. Plain enumerations over unsigned, so they pass wherever cLinearity takes
// an index; a number beyond the last one is an index that cLinearity refuses.
enum eLinearityPoint : unsigned
{
    LINEARITY_POINT_0 = 0,
    LINEARITY_POINT_1,
    LINEARITY_POINT_2,
    LINEARITY_POINT_3,
    LINEARITY_POINT_4,
    LINEARITY_POINT_5,
    LINEARITY_POINT_6,
    LINEARITY_POINT_7,
    LINEARITY_POINT_8,
    LINEARITY_POINT_9,
    LINEARITY_POINT_10,
    LINEARITY_POINT_COUNT
};

enum eLinearitySegment : unsigned
{
    LINEARITY_SEGMENT_0 = 0,
    LINEARITY_SEGMENT_1,
    LINEARITY_SEGMENT_2,
    LINEARITY_SEGMENT_3,
    LINEARITY_SEGMENT_4,
    LINEARITY_SEGMENT_5,
    LINEARITY_SEGMENT_6,
    LINEARITY_SEGMENT_7,
    LINEARITY_SEGMENT_8,
    LINEARITY_SEGMENT_9,
    LINEARITY_SEGMENT_COUNT
};
// The two tables a sensor, a head (per pressure type) and the load cell keep.
enum eLinearityTable
{
    LINEARITY_CUSTOMER,
    LINEARITY_FACTORY
};
} // namespace Ui

class cLinearity
{
public:
    // What the calibration screens and the remote commands name in a table: a value of the
    // active table; a point's new value (true or indicated) in a direction, both directions'
    // mean being the plain one; and the limits of a new value.
    enum eEntry
    {
        ENTRY_TRUE_VALUE, // at points 0 to 10
        ENTRY_SLOPE,      // at segments 0 to 9
        ENTRY_INTERCEPT
    };
    enum eNewValue
    {
        NEW_TRUE,
        NEW_INDICATED
    };
    enum eDirection
    {
        PLAIN = 0,
        UP = 1,
        DOWN = 2,
        DIRECTIONS = 3
    };
    enum eLimit
    {
        TRUE_LOWER,
        TRUE_UPPER,
        INDICATED_LOWER,
        INDICATED_UPPER
    };

    static constexpr unsigned MAX_POINTS = 11;
    static constexpr unsigned MAX_SEGMENTS = MAX_POINTS - 1;
    static constexpr unsigned MIN_POINTS = 3;
    static_assert(Ui::LINEARITY_POINT_COUNT == MAX_POINTS && Ui::LINEARITY_SEGMENT_COUNT == MAX_SEGMENTS,
                  "the named points and segments are the table's");

    cLinearity();

    bool operator==(const cLinearity& other) const;
    bool operator!=(const cLinearity& other) const { return !(*this == other); }

    // Range. Values that are not finite are refused; minimum above maximum is taken (the two
    // are set one after the other) and makes setDefaultAll() answer false.
    bool setRangeMin(double value);
    bool setRangeMax(double value);
    double getRangeMin() const { return rangeMin; }
    double getRangeMax() const { return rangeMax; }
    double getRangeSpan() const { return rangeMax - rangeMin; }

    // Number of points of a calibration: 3 to 11. Resets the new data.
    bool setNumPoints(unsigned points);
    unsigned getNumPoints() const { return numPoints; }

    // Reference values in both directions (true also sets readings in both directions) and
    // readings in both directions (false also clears reference values in both directions).
    // Both reset the new data and are always taken (true).
    bool setReferenceBothDirection(bool both);
    bool setReadingBothDirection(bool both);
    bool getReferenceBothDirection() const { return referenceBoth; }
    bool getReadingBothDirection() const { return readingBoth; }

    // A temperature device has wider correction limits and a wider comparison margin.
    void setTemperatureDevice(bool temperature) { temperatureDevice = temperature; }
    bool getTemperatureDevice() const { return temperatureDevice; }
    void setFactoryCal(bool factory) { factoryCal = factory; }
    bool getFactoryCal() const { return factoryCal; }
    // Switches the correction off without touching the table.
    void setAdjustDisabled(bool disabled) { adjustDisabled = disabled; }
    bool getAdjustDisabled() const { return adjustDisabled; }
    // Whether resetting the new data takes the computed default true values (true, the
    // default) or the nominal true values set with setNewTrueNominalValue (false).
    void setResetOnNewTrueValues(bool reset) { resetOnNewTrueValues = reset; }
    bool getResetOnNewTrueValues() const { return resetOnNewTrueValues; }

    // The largest correction allowed, as a fraction of the span: 0.005, 0.01 for a factory
    // table; 0.01 and 0.05 for a temperature device.
    double getLinearityMaxCorrection() const;
    // The margin every limit comparison is widened by: 0.000001, 0.0001 for a temperature device.
    double getOverUnderMargin() const;

    // Defaults. setDefaultAll: the active table to identity with true values a tenth of the span
    // apart from the minimum (0.0001 apart for a span below 0.001), at least 3 points, and the
    // new data reset; false when the minimum is not below the maximum (reset all the same).
    bool setDefaultAll();
    void setDefaultExisting(); // the active table alone
    void setDefaultNew();      // the new data alone: true values min + span * i / (points - 1)
    // Whether the active table can be used: every value finite, true values within the limits
    // of setTrueValue, rising over the first three points and not falling after them.
    bool checkExistingData() const;

    // The active table. Beyond point 10 a true value reads 0, beyond segment 9 a slope 1 and an
    // intercept 0. setTrueValue takes values within min - 5 % span to max + 5 % span (widened
    // by the margin).
    double getTrueValue(unsigned point) const;
    double getSlope(unsigned segment) const;
    double getIntercept(unsigned segment) const;
    bool setTrueValue(unsigned point, double value);
    bool setSlope(unsigned segment, double value);
    bool setIntercept(unsigned segment, double value);

    // The corrected value (the value itself while disabled); remembers the segment and the input.
    double adjust(double value);
    unsigned getActiveSegment() const { return activeSegment; }
    // "segment,true value at its start,slope,intercept,last input".
    std::string getActiveLinearityString() const;
    // Every active slope within 0.95 to 1.05 and every intercept within 5 % of the span.
    bool isActiveSlopeIntReasonable() const;
    // The same test for one slope and for one intercept of this table.
    static bool isSlopeReasonable(double value);
    bool isInterceptReasonable(double value) const;

    // 0 when new segments were computed from the entered points, passed and were made active;
    // else the error code, the active table unchanged: 133 fewer than three points entered,
    // 134 segments cannot be set (readings or references not rising), 135 the corrections of
    // two neighbouring segments differ by more than 0.003 % of the span where they meet,
    // 129 a slope or an intercept not reasonable.
    int calculateSegments();
    // The correction (true - indicated) at the lower point of each segment of the entered
    // points; empty with fewer than three.
    std::vector<double> getNewAdjustments() const;

    // New data. Points at or beyond getNumPoints() are refused and read 0.
    bool setNewTrueNominalValue(unsigned point, double value); // any point 0 to 10
    bool setNewTrueValue(unsigned point, double value);        // also both directions
    bool setNewTrueValueUpscale(unsigned point, double value);
    bool setNewTrueValueDownscale(unsigned point, double value);
    bool setNewIndicatedValue(unsigned point, double value); // also both directions
    bool setNewIndicatedValueUpscale(unsigned point, double value);
    bool setNewIndicatedValueDownscale(unsigned point, double value);
    // Against the window around the point's reference of that direction.
    bool checkNewIndicatedValueLimits(unsigned point, double value, eDirection direction = PLAIN) const;

    double getNewTrueNominalValue(unsigned point) const;
    double getNewTrueValue(unsigned point) const { return NewValue(trueValues, PLAIN, point); }
    double getNewTrueValueUpscale(unsigned point) const { return NewValue(trueValues, UP, point); }
    double getNewTrueValueDownscale(unsigned point) const { return NewValue(trueValues, DOWN, point); }
    double getNewIndicatedValue(unsigned point) const { return NewValue(indicatedValues, PLAIN, point); }
    double getNewIndicatedValueUpscale(unsigned point) const { return NewValue(indicatedValues, UP, point); }
    double getNewIndicatedValueDownscale(unsigned point) const { return NewValue(indicatedValues, DOWN, point); }
    bool isNewPointEntered(unsigned point) const;

    // Limits of the new values (inclusive, before the margin); 0 for a point at or beyond the
    // number of points. True values: point 0 from min - 5 % span to the lesser of min + 5 % span
    // and the nearest entered point above; the last point from the greater of min + 95 % span
    // and the nearest entered point below to max + 5 % span; a point between from the nearest
    // entered point below (else point 0) to the nearest entered point above (else the last).
    // Indicated values: the point's new true value -/+ the maximum correction times the span.
    double getTrueValueLowerLimit(unsigned point) const { return Limit(TRUE_LOWER, PLAIN, point); }
    double getTrueValueUpperLimit(unsigned point) const { return Limit(TRUE_UPPER, PLAIN, point); }
    double getTrueValueLowerLimitUpscale(unsigned point) const { return Limit(TRUE_LOWER, UP, point); }
    double getTrueValueUpperLimitUpscale(unsigned point) const { return Limit(TRUE_UPPER, UP, point); }
    double getTrueValueLowerLimitDownscale(unsigned point) const { return Limit(TRUE_LOWER, DOWN, point); }
    double getTrueValueUpperLimitDownscale(unsigned point) const { return Limit(TRUE_UPPER, DOWN, point); }
    double getIndicatedValueLowerLimit(unsigned point) const { return Limit(INDICATED_LOWER, PLAIN, point); }
    double getIndicatedValueUpperLimit(unsigned point) const { return Limit(INDICATED_UPPER, PLAIN, point); }
    double getIndicatedValueLowerLimitUpscale(unsigned point) const { return Limit(INDICATED_LOWER, UP, point); }
    double getIndicatedValueUpperLimitUpscale(unsigned point) const { return Limit(INDICATED_UPPER, UP, point); }
    double getIndicatedValueLowerLimitDownscale(unsigned point) const { return Limit(INDICATED_LOWER, DOWN, point); }
    double getIndicatedValueUpperLimitDownscale(unsigned point) const { return Limit(INDICATED_UPPER, DOWN, point); }

    // The same by kind: the active table's entries, new values and their limits, and whether
    // the new values of a kind are entered in both directions.
    double getEntry(eEntry entry, unsigned index) const;
    bool setEntry(eEntry entry, unsigned index, double value);
    double getNewValue(eNewValue kind, eDirection direction, unsigned point) const
    {
        return direction < DIRECTIONS ? NewValue(kind == NEW_TRUE ? trueValues : indicatedValues, direction, point)
                                      : 0.0;
    }
    bool setNewValue(eNewValue kind, eDirection direction, unsigned point, double value);
    // A new value of a point taken back (plain: all three directions): it reads its default
    // again and the point no longer counts as entered until it is set anew.
    bool clearNewValue(eNewValue kind, eDirection direction, unsigned point);
    // Whether a new value of a point was set (plain: the point's kind is complete).
    bool isNewValueEntered(eNewValue kind, eDirection direction, unsigned point) const;
    double getLimit(eLimit limit, eDirection direction, unsigned point) const
    {
        return direction < DIRECTIONS ? Limit(limit, direction, point) : 0.0;
    }
    bool getBothDirection(eNewValue kind) const { return kind == NEW_TRUE ? referenceBoth : readingBoth; }
    bool setBothDirection(eNewValue kind, bool both)
    {
        return kind == NEW_TRUE ? setReferenceBothDirection(both) : setReadingBothDirection(both);
    }

private:
    // One kind of new value (true or indicated) in the three directions.
    struct sNewValues
    {
        std::array<std::array<double, MAX_POINTS>, DIRECTIONS> value{};
        std::array<std::array<bool, MAX_POINTS>, DIRECTIONS> entered{};
        bool operator==(const sNewValues& other) const
        {
            return value == other.value && entered == other.entered;
        }
    };

    double NewValue(const sNewValues& values, eDirection direction, unsigned point) const;
    double Limit(eLimit limit, eDirection direction, unsigned point) const;
    bool WithinLimits(eLimit lower, eDirection direction, unsigned point, double value) const;
    bool SetNew(sNewValues& values, eLimit lower, eDirection direction, unsigned point, double value,
                bool bothDirections);
    double DefaultNewTrueValue(unsigned point) const;
    void CountActiveSegments();

    std::array<double, MAX_POINTS> trueValue{};
    std::array<double, MAX_SEGMENTS> slope{};
    std::array<double, MAX_SEGMENTS> intercept{};
    unsigned activeSegments = MAX_SEGMENTS; // segments in use by adjust
    unsigned activeSegment = 0;
    double lastInput = 0.0;

    double rangeMin = 0.0;
    double rangeMax = 1.0;
    unsigned numPoints = MAX_POINTS;
    bool referenceBoth = false;
    bool readingBoth = false;
    bool temperatureDevice = false;
    bool factoryCal = false;
    bool adjustDisabled = false;
    bool resetOnNewTrueValues = true;

    sNewValues trueValues;
    sNewValues indicatedValues;
    std::array<double, MAX_POINTS> nominal{};
    std::array<bool, MAX_POINTS> nominalSet{};
};
