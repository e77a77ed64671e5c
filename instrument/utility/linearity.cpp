/*
 * Corrects measured values with a piecewise linear table, and builds that table from the reference
 * and reading pairs of a calibration. New values pass through SetNew, which tests them against
 * Limit and keeps the entered flags; calculateSegments then takes the completed points and
 * replaces the active table, which adjust reads. The active and the new data are separate, so
 * entering points does not disturb the running correction. Set the range, the number of points and
 * the direction modes before entering data, since the last two discard it and the limits depend on
 * the range. Whatever writes trueValue must call CountActiveSegments afterwards.
 */
#include "instrument/utility/linearity.h"

#include "instrument/utility/error.h"
#include "instrument/utility/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr double END_ALLOWANCE = 0.05;     // true values may lie 5 % of the span beyond the range
constexpr double LAST_POINT_LOWER = 0.95;  // the last point lies in the top 5 % of the span
constexpr double MIN_SLOPE = 0.95;
constexpr double MAX_SLOPE = 1.05;
constexpr double MAX_INTERCEPT = 0.05;     // of the span
constexpr double MAX_DISCONTINUITY = 3e-5; // of the span, where two segments meet

bool Finite(double value)
{
    return std::isfinite(value);
}
} // namespace

cLinearity::cLinearity()
{
    // The member initialisers have set range 0 to 1 and 11 points by now, so the true values come
    // out 0.1 apart.
    setDefaultAll();
}

bool cLinearity::operator==(const cLinearity& other) const
{
    // activeSegments is left out because it follows from trueValue; activeSegment and lastInput
    // only record the latest adjust call, so using a table does not make it unequal to its copy.
    return trueValue == other.trueValue && slope == other.slope && intercept == other.intercept &&
           rangeMin == other.rangeMin && rangeMax == other.rangeMax && numPoints == other.numPoints &&
           referenceBoth == other.referenceBoth && readingBoth == other.readingBoth &&
           temperatureDevice == other.temperatureDevice && factoryCal == other.factoryCal &&
           adjustDisabled == other.adjustDisabled && resetOnNewTrueValues == other.resetOnNewTrueValues &&
           trueValues == other.trueValues && indicatedValues == other.indicatedValues && nominal == other.nominal &&
           nominalSet == other.nominalSet;
}

bool cLinearity::setRangeMin(double value)
{
    if (!Finite(value))
        return false;
    // Only the limit is stored here. The active true values and the new data keep the points of
    // the former range until they are reset, so setDefaultAll belongs after both range setters.
    rangeMin = value;
    return true;
}

bool cLinearity::setRangeMax(double value)
{
    if (!Finite(value))
        return false;
    rangeMax = value;
    return true;
}

bool cLinearity::setNumPoints(unsigned points)
{
    if (points < MIN_POINTS || points > MAX_POINTS)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "linearity points refused: %u", points);
        return false;
    }
    numPoints = points;
    // The default true values are spaced by the number of points, so the former ones no longer
    // fit.
    setDefaultNew();
    return true;
}

bool cLinearity::setReferenceBothDirection(bool both)
{
    referenceBoth = both;
    // Together with setReadingBothDirection this keeps one rule: references in both directions
    // never occur without readings in both. The new data is reset because SetNew marked its points
    // complete under the former mode.
    if (both)
        readingBoth = true;
    setDefaultNew();
    return true;
}

bool cLinearity::setReadingBothDirection(bool both)
{
    readingBoth = both;
    if (!both)
        referenceBoth = false;
    setDefaultNew();
    return true;
}

double cLinearity::getLinearityMaxCorrection() const
{
    if (factoryCal)
        return temperatureDevice ? 0.05 : 0.01;
    return temperatureDevice ? 0.01 : 0.005;
}

double cLinearity::getOverUnderMargin() const
{
    return temperatureDevice ? 0.0001 : 0.000001;
}

bool cLinearity::setDefaultAll()
{
    numPoints = std::max(numPoints, MIN_POINTS);
    setDefaultExisting();
    setDefaultNew();
    return rangeMin < rangeMax;
}

void cLinearity::setDefaultExisting()
{
    const double span = getRangeSpan();
    // The fixed step for a tiny, zero or negative span keeps the true values rising, so that all
    // ten segments count as active. A range of 0 to 1000 gives steps of 100.
    const double step = span < 0.001 ? 0.0001 : span / MAX_SEGMENTS;
    for (unsigned i = 0; i < MAX_POINTS; ++i)
        trueValue[i] = rangeMin + step * i;
    slope.fill(1.0);
    intercept.fill(0.0);
    activeSegment = 0;
    CountActiveSegments();
}

double cLinearity::DefaultNewTrueValue(unsigned point) const
{
    if (point >= numPoints)
        return 0.0;
    if (!resetOnNewTrueValues && nominalSet[point])
        return nominal[point];
    // numPoints is at least 3, so the divisor is not zero. With 5 points over 0 to 100, point 2
    // gives 100 * 2 / 4 = 50.
    return rangeMin + getRangeSpan() * point / (numPoints - 1);
}

// True and indicated values start out equal, which means no correction at any point. All 11 places
// are written, with 0 beyond numPoints, so no values of a longer calibration remain.
void cLinearity::setDefaultNew()
{
    for (unsigned i = 0; i < MAX_POINTS; ++i)
    {
        const double value = DefaultNewTrueValue(i);
        for (unsigned d = 0; d < DIRECTIONS; ++d)
        {
            trueValues.value[d][i] = value;
            indicatedValues.value[d][i] = value;
            trueValues.entered[d][i] = false;
            indicatedValues.entered[d][i] = false;
        }
    }
}

bool cLinearity::checkExistingData() const
{
    for (unsigned i = 0; i < MAX_POINTS; ++i)
        if (!Finite(trueValue[i]))
            return false;
    for (unsigned s = 0; s < MAX_SEGMENTS; ++s)
        if (!Finite(slope[s]) || !Finite(intercept[s]))
            return false;
    for (unsigned i = 1; i < MAX_POINTS; ++i)
    {
        const bool rising = trueValue[i] > trueValue[i - 1];
        // Points 1 and 2 must rise strictly, which assures two segments. Later points may repeat
        // the one before, as they do in a table that calculateSegments filled from fewer than 11
        // points.
        if (i < MIN_POINTS ? !rising : trueValue[i] < trueValue[i - 1])
            return false;
    }
    return true;
}

double cLinearity::getTrueValue(unsigned point) const
{
    return point < MAX_POINTS ? trueValue[point] : 0.0;
}

double cLinearity::getSlope(unsigned segment) const
{
    return segment < MAX_SEGMENTS ? slope[segment] : 1.0;
}

double cLinearity::getIntercept(unsigned segment) const
{
    return segment < MAX_SEGMENTS ? intercept[segment] : 0.0;
}

bool cLinearity::setTrueValue(unsigned point, double value)
{
    // For a range of 0 to 100 this allows about -5 to 105. The neighbouring points are not
    // compared: a value that does not rise above the point before it is stored, and
    // CountActiveSegments then ends the table there.
    const double allowance = END_ALLOWANCE * getRangeSpan() + getOverUnderMargin();
    if (point >= MAX_POINTS || !Finite(value) || value < rangeMin - allowance || value > rangeMax + allowance)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "linearity true value refused: %u %g", point,
                    value);
        return false;
    }
    trueValue[point] = value;
    CountActiveSegments();
    return true;
}

// Any finite slope is taken, and setIntercept does likewise. A caller that wants the bounds of a
// calculation tests isSlopeReasonable or isInterceptReasonable first, as cLinearityTarget can.
bool cLinearity::setSlope(unsigned segment, double value)
{
    if (segment >= MAX_SEGMENTS || !Finite(value))
        return false;
    slope[segment] = value;
    return true;
}

bool cLinearity::setIntercept(unsigned segment, double value)
{
    if (segment >= MAX_SEGMENTS || !Finite(value))
        return false;
    intercept[segment] = value;
    return true;
}

// Counts the strictly rising points from the start: 0, 50, 100, 100 stops at three points and
// gives two segments. At least one segment remains even if point 1 does not rise, so adjust has
// one to use. activeSegment is pulled back into the new count because getActiveLinearityString
// uses it as an index.
void cLinearity::CountActiveSegments()
{
    unsigned points = 1;
    while (points < MAX_POINTS && trueValue[points] > trueValue[points - 1])
        ++points;
    activeSegments = std::max(points - 1, 1u);
    activeSegment = std::min(activeSegment, activeSegments - 1);
}

double cLinearity::adjust(double value)
{
    // The input is remembered even while the correction is off; activeSegment then keeps the
    // segment of the last corrected value.
    lastInput = value;
    if (adjustDisabled)
        return value;
    unsigned s = 0;
    // The uncorrected input is compared with the true values. With true values 0, 50 and 100, an
    // input of 50 already belongs to segment 1, one below 0 uses segment 0 and one above 100 stays
    // in segment 1.
    while (s + 1 < activeSegments && value >= trueValue[s + 1])
        ++s;
    activeSegment = s;
    return intercept[s] + value * slope[s];
}

std::string cLinearity::getActiveLinearityString() const
{
    char text[128];
    std::snprintf(text, sizeof text, "%u,%.7g,%.7g,%.7g,%.7g", activeSegment, trueValue[activeSegment],
                  slope[activeSegment], intercept[activeSegment], lastInput);
    return text;
}

bool cLinearity::isSlopeReasonable(double value)
{
    return value >= MIN_SLOPE && value <= MAX_SLOPE;
}

bool cLinearity::isInterceptReasonable(double value) const
{
    // The bound scales with the range: a span of 200 takes intercepts from -10 to 10.
    return std::fabs(value) <= MAX_INTERCEPT * getRangeSpan();
}

bool cLinearity::isActiveSlopeIntReasonable() const
{
    // Segments past the active count are skipped, since adjust does not reach them.
    for (unsigned s = 0; s < activeSegments; ++s)
        if (!isSlopeReasonable(slope[s]) || !isInterceptReasonable(intercept[s]))
            return false;
    return true;
}

int cLinearity::calculateSegments()
{
    std::array<double, MAX_POINTS> t{};
    std::array<double, MAX_POINTS> x{};
    unsigned points = 0;
    // Packs the complete points together, so gaps are allowed: with only points 0, 5 and 10
    // entered, the result is two segments, each spanning five places.
    for (unsigned i = 0; i < numPoints; ++i)
        if (isNewPointEntered(i))
        {
            t[points] = trueValues.value[PLAIN][i];
            x[points] = indicatedValues.value[PLAIN][i];
            ++points;
        }
    if (points < MIN_POINTS)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "linearity: %u points entered", points);
        return ERR_CAL_DATA_INCOMPLETE;
    }

    // Results stay in local arrays until every check has passed, so an early return leaves the
    // active table in use as it was.
    const double span = getRangeSpan();
    std::array<double, MAX_SEGMENTS> s{};
    std::array<double, MAX_SEGMENTS> b{};
    const unsigned segments = points - 1;
    for (unsigned j = 0; j < segments; ++j)
    {
        // Strictly rising readings keep the divisor above zero, and strictly rising references
        // keep CountActiveSegments from ending the table early. The negated comparisons also fail
        // on NaN.
        if (!(x[j + 1] > x[j]) || !(t[j + 1] > t[j]) || !(span > 0.0))
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "linearity: segment %u cannot be set", j);
            return ERR_CAL_UNABLE_TO_ADJUST;
        }
        // The line runs through both points, so a reading equal to x[j] is corrected to exactly
        // t[j], apart from rounding. References 0 and 50 with readings 0 and 49.5 give slope
        // 1.0101 and intercept 0.
        s[j] = (t[j + 1] - t[j]) / (x[j + 1] - x[j]);
        b[j] = t[j] - s[j] * x[j];
        if (!Finite(s[j]) || !Finite(b[j]))
            return ERR_CAL_UNABLE_TO_ADJUST;
    }

    // adjust() changes segment at the true value of a point; there both segments must agree.
    for (unsigned j = 1; j < segments; ++j)
    {
        const double below = b[j - 1] + s[j - 1] * t[j];
        const double above = b[j] + s[j] * t[j];
        // Both lines meet at the reading x[j], not at t[j], so a large correction with a change of
        // slope leaves a step. Over 0 to 100 with exact ends, a reading of 49.5 for 50 gives
        // slopes 1.0101 and 0.9901 and a step of about 0.01, above the 0.003 allowed.
        if (std::fabs(below - above) > MAX_DISCONTINUITY * span)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "linearity: discontinuity at point %u: %g", j,
                        below - above);
            return ERR_CAL_SEGMENT_DISCONTINUITY;
        }
    }

    // This test comes last, so a table that fails both here and on continuity reports the
    // discontinuity.
    for (unsigned j = 0; j < segments; ++j)
        if (!isSlopeReasonable(s[j]) || !isInterceptReasonable(b[j]))
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "linearity: segment %u slope %g intercept %g", j,
                        s[j], b[j]);
            return ERR_HEAD_LINEARITY_TOLERANCE;
        }

    // Points and segments beyond the entered ones repeat the last, so that the table ends there.
    for (unsigned i = 0; i < MAX_POINTS; ++i)
        trueValue[i] = t[std::min(i, points - 1)];
    for (unsigned j = 0; j < MAX_SEGMENTS; ++j)
    {
        slope[j] = s[std::min(j, segments - 1)];
        intercept[j] = b[std::min(j, segments - 1)];
    }
    activeSegment = 0;
    // The repeated true values do not rise, so the count stops at the entered points: three of
    // them give two active segments.
    CountActiveSegments();
    return 0;
}

std::vector<double> cLinearity::getNewAdjustments() const
{
    std::vector<double> corrections;
    // Points are taken by the same rule as in calculateSegments, so the corrections match its
    // segments in order. Pairs 0/0, 50/49.5 and 100/100 give 0 and 0.5, the last one being
    // dropped.
    for (unsigned i = 0; i < numPoints; ++i)
        if (isNewPointEntered(i))
            corrections.push_back(trueValues.value[PLAIN][i] - indicatedValues.value[PLAIN][i]);
    if (corrections.size() < MIN_POINTS)
        return {};
    corrections.pop_back(); // one per segment, at its lower point
    return corrections;
}

bool cLinearity::isNewPointEntered(unsigned point) const
{
    // The plain flags decide. SetNew raises them only once a value is complete, so in a mode with
    // both directions one direction alone does not make the point count.
    return point < numPoints && trueValues.entered[PLAIN][point] && indicatedValues.entered[PLAIN][point];
}

bool cLinearity::setNewTrueNominalValue(unsigned point, double value)
{
    if (point >= MAX_POINTS || !Finite(value))
        return false;
    // The nominal value is kept apart from the new data and shows there only after the next reset
    // or clearing of the point, and only while resetOnNewTrueValues is false. The reset methods
    // leave it in place.
    nominal[point] = value;
    nominalSet[point] = true;
    return true;
}

double cLinearity::getNewTrueNominalValue(unsigned point) const
{
    if (point >= MAX_POINTS)
        return 0.0;
    return nominalSet[point] ? nominal[point] : DefaultNewTrueValue(point);
}

double cLinearity::NewValue(const sNewValues& values, eDirection direction, unsigned point) const
{
    return point < numPoints ? values.value[direction][point] : 0.0;
}

double cLinearity::Limit(eLimit limit, eDirection direction, unsigned point) const
{
    if (point >= numPoints)
        return 0.0;
    const double span = getRangeSpan();
    const unsigned last = numPoints - 1;
    const auto& newTrue = trueValues.value[direction];
    // Values come from the asked direction but the flags from the plain one, so a neighbour with
    // only one of two required directions in is passed over as a bound.
    const auto& entered = trueValues.entered[PLAIN];

    switch (limit)
    {
    case TRUE_LOWER:
    {
        if (point == 0)
            return rangeMin - END_ALLOWANCE * span;
        unsigned below = point - 1;
        // Stops at point 0 even if that was not entered; its default then serves as the bound.
        // With only point 3 entered, at 31, point 5 of 11 over 0 to 100 may lie from 31 to 100.
        while (below > 0 && !entered[below])
            --below;
        if (point == last)
            return std::max(rangeMin + LAST_POINT_LOWER * span, newTrue[below]);
        return newTrue[below];
    }
    case TRUE_UPPER:
    {
        if (point == last)
            return rangeMax + END_ALLOWANCE * span;
        unsigned above = point + 1;
        while (above < last && !entered[above])
            ++above;
        if (point == 0)
            return std::min(rangeMin + END_ALLOWANCE * span, newTrue[above]);
        return newTrue[above];
    }
    case INDICATED_LOWER:
        // The window follows the point's new true value, which is the default until a reference is
        // entered. A customer table over 0 to 100 allows 0.5 either way, so reference 50 takes
        // readings from 49.5 to 50.5.
        return newTrue[point] - getLinearityMaxCorrection() * span;
    case INDICATED_UPPER:
        return newTrue[point] + getLinearityMaxCorrection() * span;
    }
    return 0.0;
}

bool cLinearity::WithinLimits(eLimit lower, eDirection direction, unsigned point, double value) const
{
    const double margin = getOverUnderMargin();
    // The lower limit passed in also selects the kind, so lower must be TRUE_LOWER or
    // INDICATED_LOWER. Callers check the point first, because Limit answers 0 for both ends beyond
    // numPoints.
    const eLimit upper = lower == TRUE_LOWER ? TRUE_UPPER : INDICATED_UPPER;
    return value >= Limit(lower, direction, point) - margin && value <= Limit(upper, direction, point) + margin;
}

bool cLinearity::SetNew(sNewValues& values, eLimit lower, eDirection direction, unsigned point, double value,
                        bool bothDirections)
{
    if (point >= numPoints || !Finite(value) || !WithinLimits(lower, direction, point, value))
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "linearity new value refused: point %u %g", point,
                    value);
        return false;
    }
    // A plain value stands for both directions, so all three are filled and the point is complete
    // at once, whatever the mode.
    if (direction == PLAIN)
    {
        for (unsigned d = 0; d < DIRECTIONS; ++d)
        {
            values.value[d][point] = value;
            values.entered[d][point] = true;
        }
        return true;
    }
    values.value[direction][point] = value;
    values.entered[direction][point] = true;
    // In both directions the point is complete once both are in, with their mean.
    const eDirection other = direction == UP ? DOWN : UP;
    // With 50.1 upscale and 49.9 downscale the plain value becomes 50. Until the second one
    // arrives, the plain value shows the single entry but is not flagged; entering a direction
    // again forms the mean anew.
    if (bothDirections && values.entered[other][point])
        values.value[PLAIN][point] = (values.value[UP][point] + values.value[DOWN][point]) / 2.0;
    else
        values.value[PLAIN][point] = value;
    values.entered[PLAIN][point] = !bothDirections || values.entered[other][point];
    return true;
}

// The named setters share SetNew and must pass a matching set: the array, the lower limit of the
// same kind and that kind's both-directions mode.
bool cLinearity::setNewTrueValue(unsigned point, double value)
{
    return SetNew(trueValues, TRUE_LOWER, PLAIN, point, value, referenceBoth);
}

bool cLinearity::setNewTrueValueUpscale(unsigned point, double value)
{
    return SetNew(trueValues, TRUE_LOWER, UP, point, value, referenceBoth);
}

bool cLinearity::setNewTrueValueDownscale(unsigned point, double value)
{
    return SetNew(trueValues, TRUE_LOWER, DOWN, point, value, referenceBoth);
}

bool cLinearity::setNewIndicatedValue(unsigned point, double value)
{
    return SetNew(indicatedValues, INDICATED_LOWER, PLAIN, point, value, readingBoth);
}

bool cLinearity::setNewIndicatedValueUpscale(unsigned point, double value)
{
    return SetNew(indicatedValues, INDICATED_LOWER, UP, point, value, readingBoth);
}

bool cLinearity::setNewIndicatedValueDownscale(unsigned point, double value)
{
    return SetNew(indicatedValues, INDICATED_LOWER, DOWN, point, value, readingBoth);
}

double cLinearity::getEntry(eEntry entry, unsigned index) const
{
    switch (entry)
    {
    case ENTRY_SLOPE:
        return getSlope(index);
    case ENTRY_INTERCEPT:
        return getIntercept(index);
    case ENTRY_TRUE_VALUE:
        break;
    }
    return getTrueValue(index);
}

bool cLinearity::setEntry(eEntry entry, unsigned index, double value)
{
    switch (entry)
    {
    case ENTRY_SLOPE:
        return setSlope(index, value);
    case ENTRY_INTERCEPT:
        return setIntercept(index, value);
    case ENTRY_TRUE_VALUE:
        break;
    }
    // Unlike a slope or an intercept, a true value can change how many segments are active.
    return setTrueValue(index, value);
}

bool cLinearity::setNewValue(eNewValue kind, eDirection direction, unsigned point, double value)
{
    // The direction is used as an array index further down, so DIRECTIONS itself must be stopped
    // here.
    if (direction >= DIRECTIONS)
        return false;
    return kind == NEW_TRUE ? SetNew(trueValues, TRUE_LOWER, direction, point, value, referenceBoth)
                            : SetNew(indicatedValues, INDICATED_LOWER, direction, point, value, readingBoth);
}

bool cLinearity::clearNewValue(eNewValue kind, eDirection direction, unsigned point)
{
    if (direction >= DIRECTIONS || point >= numPoints)
        return false;
    sNewValues& values = kind == NEW_TRUE ? trueValues : indicatedValues;
    // A cleared reading also gets the default true value, the same start that setDefaultNew gives
    // it.
    const double value = DefaultNewTrueValue(point);
    if (direction == PLAIN)
    {
        for (unsigned d = 0; d < DIRECTIONS; ++d)
        {
            values.value[d][point] = value;
            values.entered[d][point] = false;
        }
        return true;
    }
    values.value[direction][point] = value;
    values.entered[direction][point] = false;
    // Without this direction the point is incomplete; the other one, if in, is all it holds.
    const eDirection other = direction == UP ? DOWN : UP;
    // After 50.1 upscale and 49.9 downscale, clearing upscale leaves 49.9 as the plain value, no
    // longer the mean of 50.
    values.value[PLAIN][point] = values.entered[other][point] ? values.value[other][point] : value;
    values.entered[PLAIN][point] = false;
    return true;
}

bool cLinearity::isNewValueEntered(eNewValue kind, eDirection direction, unsigned point) const
{
    const sNewValues& values = kind == NEW_TRUE ? trueValues : indicatedValues;
    // The two range tests come first because they guard the array access.
    return direction < DIRECTIONS && point < numPoints && values.entered[direction][point];
}

bool cLinearity::checkNewIndicatedValueLimits(unsigned point, double value, eDirection direction) const
{
    // Applies the same tests as storing a reading does, but changes and logs nothing, so a value
    // can be tried beforehand.
    return point < numPoints && Finite(value) && WithinLimits(INDICATED_LOWER, direction, point, value);
}
