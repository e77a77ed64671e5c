// Calibration entry points: the wizard's state, one-point and two-point values, zero and span
// from text, stable limits, certificate, dates, saves and the linearity tables.
#include "instrument/main/calibration-guard.h"
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensorboard/head-memory-text.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/utility/units/quantities.h"

#include <limits>

namespace
{
// The one-point reference may pass the range by this part of the span: a single-precision 0.01.
constexpr double ONE_POINT_MARGIN = static_cast<double>(0.01f);
constexpr double LOW_POINT_BELOW = 0.001;
constexpr double LOW_POINT_ABOVE = 0.2;
constexpr double HIGH_POINT_BELOW = 0.8;
constexpr double HIGH_POINT_ABOVE = 0.001;
constexpr unsigned POINT_LIMIT = cLinearity::MAX_POINTS;
constexpr unsigned SEGMENT_LIMIT = cLinearity::MAX_SEGMENTS;
// Stands for no limit on an index: the checks refuse an index at or above the limit, so with this
// value nothing but the largest unsigned number itself is turned away.
constexpr unsigned ANY_INDEX = std::numeric_limits<unsigned>::max();

// Writes a debug line and nothing else: no error is pushed and no result is set, so each caller
// must still choose what it returns for the head.
void NoHead(const char* what)
{
    // The logged line number is this one for every caller, so the name passed in is what tells the
    // commands apart.
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%s() no head support\n", what);
}
} // namespace

// Both tables are indexed by Ui::eDevice and hold native units, which the getters convert for
// display. A device added to the enum without a number here gets 0, since missing initializers are
// zero, and a change in the enum's order must be made here as well.
const double cSensorMgr::STABLE_LIMIT_MIN[Ui::DEVICE_COUNT] = {0.001, 1, 0.01, 1, 5, 0, 1e-5};
const double cSensorMgr::STABLE_LIMIT_MAX[Ui::DEVICE_COUNT] = {0.1, 25, 0.4, 10, 50, 0, 0.001};

// Gate for the calibration changes below. The guard is handed the shared error object together
// with the level asked for, and callers ask before they touch a sensor, so a refusal leaves the
// calibration as it was.
bool cSensorMgr::Allowed(bool factory)
{
    return cCalibrationGuard::ChangeAllowed(error, factory);
}

// ---- Directions --------------------------------------------------------------------------------

bool cSensorMgr::HeadBothDirections(cLinearity::eNewValue kind)
{
    // The selected head is tested first, so with no valid head the answer is false, which the
    // direction getters turn into upscale only.
    return Head().isValidHeadSelected() && HeadLinearity(Ui::LINEARITY_CUSTOMER).BothDirections(kind);
}

// Sets whether reference values are taken in both directions or upscale only. The table is changed
// first and the member follows only when the table agreed, so a refused change leaves the
// remembered direction alone.
bool cSensorMgr::SetReferenceCalDirection(Ui::eDevice device, Ui::eCalDirection direction)
{
    if (!HasLinearityCorrection(calDevice) ||
        !(device == Ui::DEVICE_HEAD || device == Ui::DEVICE_HEAD_TEMP || device == Ui::DEVICE_BARO) || !Allowed(false))
        return false;
    // Any direction other than upscale counts as both, so the table holds only a yes or no while
    // the member keeps the exact value passed in.
    const bool both = direction != Ui::CAL_DIRECTION_UPSCALE;
    const bool ok = device == Ui::DEVICE_HEAD
                        ? HeadLinearity(Ui::LINEARITY_CUSTOMER).SetBothDirections(cLinearity::NEW_TRUE, both)
                        : GetSensor(device).getLinearity().setReferenceBothDirection(both);
    if (!ok)
        return false;
    referenceDirection = direction;
    RequestRefresh();
    return true;
}

// Reads the direction back from the table and refreshes the member on the way. For a device other
// than the head, the head temperature probe and the barometer there is no table to ask, so the
// last remembered direction is returned.
Ui::eCalDirection cSensorMgr::GetReferenceCalDirection(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        referenceDirection =
            HeadBothDirections(cLinearity::NEW_TRUE) ? Ui::CAL_DIRECTION_UP_DOWN : Ui::CAL_DIRECTION_UPSCALE;
    else if (device == Ui::DEVICE_HEAD_TEMP || device == Ui::DEVICE_BARO)
        referenceDirection = GetSensor(device).getLinearity().getReferenceBothDirection() ? Ui::CAL_DIRECTION_UP_DOWN
                                                                                            : Ui::CAL_DIRECTION_UPSCALE;
    return referenceDirection;
}

// Works as SetReferenceCalDirection does, but for the indicated values. The two directions are
// separate flags in the table, so setting one does not move the other.
bool cSensorMgr::SetReadingCalDirection(Ui::eDevice device, Ui::eCalDirection direction)
{
    if (!HasLinearityCorrection(calDevice) ||
        !(device == Ui::DEVICE_HEAD || device == Ui::DEVICE_HEAD_TEMP || device == Ui::DEVICE_BARO) || !Allowed(false))
        return false;
    const bool both = direction != Ui::CAL_DIRECTION_UPSCALE;
    const bool ok = device == Ui::DEVICE_HEAD
                        ? HeadLinearity(Ui::LINEARITY_CUSTOMER).SetBothDirections(cLinearity::NEW_INDICATED, both)
                        : GetSensor(device).getLinearity().setReadingBothDirection(both);
    if (!ok)
        return false;
    readingDirection = direction;
    RequestRefresh();
    return true;
}

// Counterpart of GetReferenceCalDirection for the indicated values, with the same fallback to the
// remembered direction for other devices.
Ui::eCalDirection cSensorMgr::GetReadingCalDirection(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        readingDirection =
            HeadBothDirections(cLinearity::NEW_INDICATED) ? Ui::CAL_DIRECTION_UP_DOWN : Ui::CAL_DIRECTION_UPSCALE;
    else if (device == Ui::DEVICE_HEAD_TEMP || device == Ui::DEVICE_BARO)
        readingDirection = GetSensor(device).getLinearity().getReadingBothDirection() ? Ui::CAL_DIRECTION_UP_DOWN
                                                                                        : Ui::CAL_DIRECTION_UPSCALE;
    return readingDirection;
}

// ---- Calibration points --------------------------------------------------------------------------

void cSensorMgr::PointWindow(ePoint kind, Ui::eDevice device, double& low, double& high)
{
    // Works out the accepted range for one kind of point in native units. EnterPoint tests against
    // it and the reading-limit getters show it, so a change here moves both together.
    cSensor& s = GetSensor(device);
    const double min = s.GetRangeMin();
    const double max = s.GetRangeMax();
    const double span = s.GetRangeSpan();
    switch (kind)
    {
    case ONE_REFERENCE:
        low = min - ONE_POINT_MARGIN * span;
        high = max + ONE_POINT_MARGIN * span;
        break;
    case ONE_READING:
        // The reading may differ from the reference already entered by no more than the zero
        // adjustment. With a reference of 50 and an adjustment of -2 to 2, readings from 48 to 52
        // pass. The reference must therefore be entered first.
        low = points[ONE_REFERENCE][device] + s.GetMinZeroAdjust();
        high = points[ONE_REFERENCE][device] + s.GetMaxZeroAdjust();
        break;
    case LOW_REFERENCE:
        low = min - LOW_POINT_BELOW * span;
        high = min + LOW_POINT_ABOVE * span;
        break;
    case HIGH_REFERENCE:
        low = min + HIGH_POINT_BELOW * span;
        high = max + HIGH_POINT_ABOVE * span;
        break;
    case LOW_READING:
    case HIGH_READING:
    {
        const double reference = points[kind == LOW_READING ? LOW_REFERENCE : HIGH_REFERENCE][device];
        // A two-point reading may be off by span and zero together, so the reference is scaled by
        // the span limit and then shifted by the zero limit. With a reference of 20, span limits
        // of 0.95 and 1.05 and a zero adjustment of -2 to 2, the window is 17 to 23.
        low = reference * s.GetMinSpanLimit() + s.GetMinZeroAdjust();
        high = reference * s.GetMaxSpanLimit() + s.GetMaxZeroAdjust();
        break;
    }
    default:
        // An unknown kind leaves a window that holds nothing but 0, so the outputs are set on
        // every path.
        low = high = 0.0;
    }
}

// Checks one wizard value and keeps it in native units. Nothing is sent to the sensor here, which
// is why no permission is asked. The head is refused, and the device is checked against the count
// before it indexes points.
bool cSensorMgr::EnterPoint(ePoint kind, Ui::eDevice device, const cStringCvt& text)
{
    if (device == Ui::DEVICE_HEAD || static_cast<unsigned>(device) >= Ui::DEVICE_COUNT || !HasNumber(text))
        return false;
    // Converted before the comparison, because both PointWindow and the points array work in
    // native units.
    const double v = current_to_native(device, text.GetDouble(0));
    double low = 0.0;
    double high = 0.0;
    PointWindow(kind, device, low, high);
    // Written so that a value that is not a number is refused too.
    if (!(v >= low && v <= high))
        return false;
    points[kind][device] = v;
    return true;
}

bool cSensorMgr::OnePointReference(Ui::eDevice device, cStringCvt text)
{
    return EnterPoint(ONE_REFERENCE, device, text);
}

// Needs OnePointReference to have run for the same device, since the window is built around the
// stored reference.
bool cSensorMgr::OnePointReading(Ui::eDevice device, cStringCvt text)
{
    return EnterPoint(ONE_READING, device, text);
}

bool cSensorMgr::LowPointReference(Ui::eDevice device, cStringCvt text)
{
    return EnterPoint(LOW_REFERENCE, device, text);
}

// Needs the low reference first: its window is scaled from that stored value.
bool cSensorMgr::LowPointReading(Ui::eDevice device, cStringCvt text)
{
    return EnterPoint(LOW_READING, device, text);
}

bool cSensorMgr::HighPointReference(Ui::eDevice device, cStringCvt text)
{
    return EnterPoint(HIGH_REFERENCE, device, text);
}

// Needs the high reference first, in the same way as the low reading needs the low one.
bool cSensorMgr::HighPointReading(Ui::eDevice device, cStringCvt text)
{
    return EnterPoint(HIGH_READING, device, text);
}

// Calibrates from the two numbers in its own text and does not look at the points the wizard
// stored, so the caller must pass both values again. Permission is asked last, after the device
// and both numbers have been found good.
bool cSensorMgr::OnePointCal(Ui::eDevice device, cStringCvt& text)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("singlepoint");
        return false;
    }
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT || !HasNumber(text, 0) || !HasNumber(text, 1) ||
        !Allowed(false))
        return false;
    cSensor& s = GetSensor(device);
    if (!s.SinglePointCal(current_to_native(device, text.GetDouble(0)), current_to_native(device, text.GetDouble(1))))
        return false;
    // A calibration the module did not keep is no calibration done.
    return s.SaveCal();
}

// Takes four numbers from the text, independent of the stored wizard points. True means that the
// sensor accepted them and that SaveCal succeeded as well.
bool cSensorMgr::TwoPointCal(Ui::eDevice device, cStringCvt& text)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("twopointcal");
        return false;
    }
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT || !Allowed(false))
        return false;
    // All four numbers are read and converted before the sensor is touched, so a missing third or
    // fourth value cannot leave a calibration half applied.
    double v[4];
    for (unsigned i = 0; i < 4; ++i)
    {
        if (!HasNumber(text, i))
            return false;
        v[i] = current_to_native(device, text.GetDouble(i));
    }
    cSensor& s = GetSensor(device);
    if (!s.TwoPointCal(v[0], v[1], v[2], v[3]))
        return false;
    return s.SaveCal();
}

// Same course as TwoPointCal, but it asks for factory permission and writes the factory zero and
// the factory span, each with its own save, instead of the customer calibration.
bool cSensorMgr::FactoryTwoPointCal(Ui::eDevice device, cStringCvt& text)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("factorytwopointcal");
        return false;
    }
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT || !Allowed(true))
        return false;
    double v[4];
    for (unsigned i = 0; i < 4; ++i)
    {
        if (!HasNumber(text, i))
            return false;
        v[i] = current_to_native(device, text.GetDouble(i));
    }
    cSensor& s = GetSensor(device);
    if (!s.FactoryTwoPointCal(v[0], v[1], v[2], v[3]))
        return false;
    s.SaveFactoryZero();
    s.SaveFactorySpan();
    return true;
}

unsigned cSensorMgr::GetLastTwoPointFailure(Ui::eDevice device)
{
    return GetSensor(device).GetLastTwoPointFailure();
}

// Turns a stored native value into text in the unit now chosen, so a point entered in one unit
// reads back correctly after the unit is changed.
cStringCvt cSensorMgr::PointText(double nativeValue, Ui::eDevice device, bool differential)
{
    return Number(native_to_current(device, nativeValue, differential));
}

// This and the next five getters return a stored wizard point. The head gives 0 because EnterPoint
// never stores one for it, and the remainder keeps the index inside the array for a device number
// that is too large.
cStringCvt cSensorMgr::GetOnePointReference(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(points[ONE_REFERENCE][device % Ui::DEVICE_COUNT], device);
}

cStringCvt cSensorMgr::GetOnePointReading(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(points[ONE_READING][device % Ui::DEVICE_COUNT], device);
}

cStringCvt cSensorMgr::GetLowPointReference(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(points[LOW_REFERENCE][device % Ui::DEVICE_COUNT], device);
}

cStringCvt cSensorMgr::GetLowPointReading(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(points[LOW_READING][device % Ui::DEVICE_COUNT], device);
}

cStringCvt cSensorMgr::GetHighPointReference(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(points[HIGH_REFERENCE][device % Ui::DEVICE_COUNT], device);
}

cStringCvt cSensorMgr::GetHighPointReading(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(points[HIGH_READING][device % Ui::DEVICE_COUNT], device);
}

// Shows the plain end of the range, without the margin of about 1% of the span that PointWindow
// adds when it accepts a value. For 0 to 100 the limits shown are 0 and 100, while about -1 to 101
// is accepted.
cStringCvt cSensorMgr::GetMinOnePointReference(Ui::eDevice device)
{
    return PointText(GetSensor(device).GetRangeMin(), device, device == Ui::DEVICE_HEAD);
}

cStringCvt cSensorMgr::GetMaxOnePointReference(Ui::eDevice device)
{
    return PointText(GetSensor(device).GetRangeMax(), device, device == Ui::DEVICE_HEAD);
}

// The reading limits follow the stored reference, so they must be fetched again after
// OnePointReference. With a reference of 50 and a lowest zero adjustment of -2 this shows 48; with
// a reference of 60 it shows 58.
cStringCvt cSensorMgr::GetMinOnePointReading(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        NoHead("getminonepointrd");
    double low = 0.0;
    double high = 0.0;
    PointWindow(ONE_READING, device, low, high);
    return PointText(low, device);
}

cStringCvt cSensorMgr::GetMaxOnePointReading(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        NoHead("getmaxoneptrd");
    double low = 0.0;
    double high = 0.0;
    PointWindow(ONE_READING, device, low, high);
    return PointText(high, device);
}

cStringCvt cSensorMgr::GetMinLowPointReference(Ui::eDevice device)
{
    return PointText(GetSensor(device).GetRangeMin(), device);
}

// Uses the same constant as PointWindow, so the limit shown is the limit enforced: 20 for a range
// of 0 to 100.
cStringCvt cSensorMgr::GetMaxLowPointReference(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        return Number(0.0);
    cSensor& s = GetSensor(device);
    return PointText(s.GetRangeMin() + LOW_POINT_ABOVE * s.GetRangeSpan(), device);
}

// Lower end of the high reference window, 80 for a range of 0 to 100, again from the constant
// PointWindow uses.
cStringCvt cSensorMgr::GetMinHighPointReference(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        return Number(0.0);
    cSensor& s = GetSensor(device);
    return PointText(s.GetRangeMin() + HIGH_POINT_BELOW * s.GetRangeSpan(), device);
}

// Shows the end of the range itself; PointWindow accepts a further 0.1% of the span above it,
// which is 100.1 for a range of 0 to 100.
cStringCvt cSensorMgr::GetMaxHighPointReference(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        return Number(0.0);
    return PointText(GetSensor(device).GetRangeMax(), device);
}

// The four reading limits from here on depend on the stored low or high reference and have to be
// read again once that changes.
cStringCvt cSensorMgr::GetMinLowPointReading(Ui::eDevice device)
{
    double low = 0.0;
    double high = 0.0;
    PointWindow(LOW_READING, device, low, high);
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(low, device);
}

cStringCvt cSensorMgr::GetMaxLowPointReading(Ui::eDevice device)
{
    double low = 0.0;
    double high = 0.0;
    PointWindow(LOW_READING, device, low, high);
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(high, device);
}

cStringCvt cSensorMgr::GetMinHighPointReading(Ui::eDevice device)
{
    double low = 0.0;
    double high = 0.0;
    PointWindow(HIGH_READING, device, low, high);
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(low, device);
}

cStringCvt cSensorMgr::GetMaxHighPointReading(Ui::eDevice device)
{
    double low = 0.0;
    double high = 0.0;
    PointWindow(HIGH_READING, device, low, high);
    return device == Ui::DEVICE_HEAD ? Number(0.0) : PointText(high, device);
}

// ---- Zero and span --------------------------------------------------------------------------------

bool cSensorMgr::ZeroSpan(eZeroSpanOp op, Ui::eDevice device, const cStringCvt& text)
{
    // Indexed by the operation, so the order must match eZeroSpanOp. One shared body serves all
    // eight commands: it refuses the head, asks permission, then clears or sets the value and
    // finally saves it.
    static const char* const names[] = {"setzero",        "setzeroabs", "setfactoryzero",    "setfactoryzeroabs",
                                        "setspan",        "setspanabs", "setfactoryspan",    "setfactoryspanabs"};
    if (device == Ui::DEVICE_HEAD)
    {
        // For the head an ordinary span command reports an error to the user, while the other
        // operations leave only a debug line. Both return false.
        if (op == OP_SPAN)
            error.Push(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE);
        else
            NoHead(names[op]);
        return false;
    }
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return false;
    // The four factory operations need factory permission. An operation left out of this list
    // would be let through with the customer permission.
    const bool factory = op == OP_FACTORY_ZERO || op == OP_FACTORY_ZERO_ABSOLUTE || op == OP_FACTORY_SPAN ||
                         op == OP_FACTORY_SPAN_ABSOLUTE;
    if (!Allowed(factory))
        return false;
    cSensor& s = GetSensor(device);
    // Relies on the enum order: the four zero operations must come before the span operations.
    const bool isZero = op <= OP_FACTORY_ZERO_ABSOLUTE;
    // A question mark anywhere in the text asks for the value to be cleared. It is tested before
    // HasNumber, which would otherwise have to accept it, and this path skips the half-range test
    // below.
    if (text.Contains('?'))
    {
        // The plain and the absolute form of an operation clear the same stored value, so eight
        // operations come down to four clear calls.
        const bool cleared = op == OP_ZERO || op == OP_ZERO_ABSOLUTE               ? s.ClearZero()
                             : op == OP_FACTORY_ZERO || op == OP_FACTORY_ZERO_ABSOLUTE ? s.ClearFactoryZero()
                             : op == OP_SPAN || op == OP_SPAN_ABSOLUTE               ? s.ClearSpan()
                                                                                     : s.ClearFactorySpan();
        if (!cleared)
            return false;
    }
    else
    {
        if (!HasNumber(text))
            return false;
        // Span is a scale factor, so a small reading would magnify any error in it. On a range of
        // 0 to 200 the command is refused while the sensor reads below 100. The absolute and the
        // factory forms are not held to this.
        if (op == OP_SPAN && s.GetReading() < s.GetRangeMin() + 0.5 * s.GetRangeSpan())
        {
            error.Push(ERR_CAL_SPAN_BELOW_50);
            return false;
        }
        const double raw = text.GetDouble(0);
        double v = raw;
        // A temperature zero is a difference, not a temperature, so the offset between scales must
        // stay out of it: 1.8 degrees Fahrenheit becomes 1 degree Celsius, not -16.8. Other
        // devices use the ordinary conversion.
        if (isZero)
            v = IsTemperatureDev(device) ? current_to_rel_native(device, raw) : current_to_native(device, raw);
        else if (op == OP_SPAN || op == OP_FACTORY_SPAN)
            v = current_to_native(device, raw);
        bool set = false;
        switch (op)
        {
        case OP_ZERO:
            set = s.SetZero(v);
            break;
        case OP_ZERO_ABSOLUTE:
            set = s.SetZeroAbsolute(v);
            break;
        case OP_FACTORY_ZERO:
            set = s.SetFactoryZero(v);
            break;
        case OP_FACTORY_ZERO_ABSOLUTE:
            set = s.SetFactoryZeroAbsolute(v);
            break;
        case OP_SPAN:
            set = s.SetSpan(v);
            break;
        case OP_SPAN_ABSOLUTE:
            set = s.SetSpanAbsolute(v);
            break;
        case OP_FACTORY_SPAN:
            set = s.SetFactorySpan(v);
            break;
        case OP_FACTORY_SPAN_ABSOLUTE:
            set = s.SetFactorySpanAbsolute(v);
            break;
        }
        if (!set)
            return false;
    }
    // Clearing and setting both end here, so a cleared value is stored in the same way as a new
    // one. The cases pick the save that belongs to the value changed: customer or factory, zero or
    // span.
    switch (op)
    {
    case OP_ZERO:
    case OP_ZERO_ABSOLUTE:
        return s.SaveZero();
    case OP_FACTORY_ZERO:
        return s.SaveFactoryZero();
    case OP_FACTORY_ZERO_ABSOLUTE:
        s.SaveFactoryZero();
        return true;
    case OP_SPAN:
    case OP_SPAN_ABSOLUTE:
        return s.SaveSpan();
    case OP_FACTORY_SPAN:
        return s.SaveFactorySpan();
    default:
        s.SaveFactorySpan();
        return true;
    }
}

bool cSensorMgr::SetZero(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_ZERO, device, text);
}

bool cSensorMgr::SetZeroAbsolute(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_ZERO_ABSOLUTE, device, text);
}

bool cSensorMgr::SetFactoryZero(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_FACTORY_ZERO, device, text);
}

bool cSensorMgr::SetFactoryZeroAbsolute(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_FACTORY_ZERO_ABSOLUTE, device, text);
}

bool cSensorMgr::SetSpan(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_SPAN, device, text);
}

bool cSensorMgr::SetSpanAbsolute(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_SPAN_ABSOLUTE, device, text);
}

bool cSensorMgr::SetFactorySpan(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_FACTORY_SPAN, device, text);
}

bool cSensorMgr::SetFactorySpanAbsolute(Ui::eDevice device, cStringCvt text)
{
    return ZeroSpan(OP_FACTORY_SPAN_ABSOLUTE, device, text);
}

// Passes two gates: the remote permission here and the ordinary one inside ZeroSpan. The head is
// refused before either and, unlike in SetZero, with an error pushed.
bool cSensorMgr::RemoteZero(Ui::eDevice device, cStringCvt text)
{
    if (device == Ui::DEVICE_HEAD)
    {
        error.Push(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE);
        return false;
    }
    if (!cCalibrationGuard::RemoteChangeAllowed(error, false))
        return false;
    return SetZero(device, text);
}

// Same two gates as RemoteZero. The half-range test in ZeroSpan applies to remote commands too,
// since this goes through SetSpan.
bool cSensorMgr::RemoteSpan(Ui::eDevice device, cStringCvt text)
{
    if (device == Ui::DEVICE_HEAD)
    {
        error.Push(ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE);
        return false;
    }
    if (!cCalibrationGuard::RemoteChangeAllowed(error, false))
        return false;
    return SetSpan(device, text);
}

// Returns the zero in the current unit. Temperatures go through the relative conversion, the
// reverse of what ZeroSpan does, so a value that was set reads back unchanged. The two adjustment
// limits and the factory zero follow the same rule.
double cSensorMgr::GetZero(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        NoHead("getzero");
    const double v = GetSensor(device).GetZero();
    return IsTemperatureDev(device) ? native_to_rel_current(device, v) : native_to_current(device, v, false);
}

double cSensorMgr::GetMinZeroAdjust(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        NoHead("getminzeroadj");
    const double v = GetSensor(device).GetMinZeroAdjust();
    return IsTemperatureDev(device) ? native_to_rel_current(device, v) : native_to_current(device, v, false);
}

double cSensorMgr::GetMaxZeroAdjust(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        NoHead("getmaxzeroadj");
    const double v = GetSensor(device).GetMaxZeroAdjust();
    return IsTemperatureDev(device) ? native_to_rel_current(device, v) : native_to_current(device, v, false);
}

// The head gets 0, the zero that corrects nothing.
double cSensorMgr::GetFactoryZero(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("getfactoryzero");
        return 0.0;
    }
    const double v = GetSensor(device).GetFactoryZero();
    return IsTemperatureDev(device) ? native_to_rel_current(device, v) : native_to_current(device, v, false);
}

// This is a reading and not a correction, so even a temperature uses the full conversion: 0
// degrees Celsius shows as 32 Fahrenheit, where a zero correction of 0 would show as 0.
double cSensorMgr::GetMinZeroReading(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        NoHead("getminzerord");
    return native_to_current(device, GetSensor(device).GetMinZeroReading(), false);
}

double cSensorMgr::GetMaxZeroReading(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        NoHead("getmaxzerord");
    return native_to_current(device, GetSensor(device).GetMaxZeroReading(), false);
}

// Span is a factor without a unit, so it is returned unconverted. The head gets 1, the factor that
// changes nothing; the span limits and the factory span do the same.
double cSensorMgr::GetSpan(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("getspan");
        return 1.0;
    }
    return GetSensor(device).GetSpan();
}

double cSensorMgr::GetMinSpanAdjust(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("getminspanadj");
        return 1.0;
    }
    return GetSensor(device).GetMinSpanLimit();
}

double cSensorMgr::GetMaxSpanAdjust(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("getmaxspanadj");
        return 1.0;
    }
    return GetSensor(device).GetMaxSpanLimit();
}

double cSensorMgr::GetFactorySpan(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
    {
        NoHead("getfactoryspan");
        return 1.0;
    }
    return GetSensor(device).GetFactorySpan();
}

// ---- Stable limits ---------------------------------------------------------------------------------

bool cSensorMgr::SetStableLimit(Ui::eDevice device, cStringCvt text)
{
    if (!HasNumber(text))
        return false;
    // Each device has its own unit rule in the switch below. The head's limit is taken as percent
    // of full scale whatever unit is chosen, humidity is taken as typed, ambient pressure is
    // converted to bar, and the temperatures are converted as differences.
    const double v = text.GetDouble(0);
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        return Head().setPressureStableLimit(Pressure(v, PFS, DIFFERENTIAL));
    case Ui::DEVICE_HEAD_TEMP:
        return Board().setHeadTemperatureStableLimit(Temperature(current_to_rel_native(device, v), DEG_C));
    case Ui::DEVICE_AMB_PRESS:
        return Board().setAmbientPressStableLimit(Pressure(current_to_native(device, v), BAR, DIFFERENTIAL));
    case Ui::DEVICE_AMB_TEMP:
        return Board().setAmbientTempStableLimit(Temperature(current_to_rel_native(device, v), DEG_C));
    case Ui::DEVICE_HUMIDITY:
        return Board().setRelativeHumidityStableLimit(v);
    // A device without a stable limit that can be set ends here and is refused.
    default:
        return false;
    }
}

// Mirrors SetStableLimit case by case. A unit rule changed in one must be changed in the other, or
// a limit would not read back as it was entered.
cStringCvt cSensorMgr::GetStableLimit(Ui::eDevice device)
{
    switch (device)
    {
    case Ui::DEVICE_HEAD:
        return Number(Head().GetPressureStableLimit().get_double(PFS));
    case Ui::DEVICE_HEAD_TEMP:
        return Number(native_to_rel_current(device, Board().getHeadTemperatureStableLimit().get_double(DEG_C)));
    case Ui::DEVICE_AMB_PRESS:
        return Number(native_to_current(device, Board().getAmbientPressStableLimit().get_double(BAR), false));
    case Ui::DEVICE_AMB_TEMP:
        return Number(native_to_rel_current(device, Board().getAmbientTempStableLimit().get_double(DEG_C)));
    case Ui::DEVICE_HUMIDITY:
        return Number(Board().getRelativeHumidityStableLimit());
    default:
        return Number(0.0);
    }
}

// Looks up the native limit and converts it as GetStableLimit does: temperatures as differences,
// ambient pressure and vacuum by unit, the rest as stored. The bound is checked first because the
// device is the array index.
cStringCvt cSensorMgr::GetStableLimitMin(Ui::eDevice device)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return Number(0.0);
    const double v = STABLE_LIMIT_MIN[device];
    if (IsTemperatureDev(device))
        return Number(native_to_rel_current(device, v));
    if (device == Ui::DEVICE_AMB_PRESS || device == Ui::DEVICE_VACUUM)
        return Number(native_to_current(device, v, false));
    return Number(v);
}

cStringCvt cSensorMgr::GetStableLimitMax(Ui::eDevice device)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return Number(0.0);
    const double v = STABLE_LIMIT_MAX[device];
    if (IsTemperatureDev(device))
        return Number(native_to_rel_current(device, v));
    if (device == Ui::DEVICE_AMB_PRESS || device == Ui::DEVICE_VACUUM)
        return Number(native_to_current(device, v, false));
    return Number(v);
}

// ---- Certificate, date, interval, saves ----------------------------------------------------------

bool cSensorMgr::IsHeadCertificate(const std::string& text)
{
    // Head text must pass both tests: the one for text sent to a sensor module and the one for
    // text that can be written to a head file.
    return cSensor::IsModuleText(text) && IsWritableHeadFile(text);
}

// Sets the certificate text of the head or of a sensor. The save flag steers only the head; a
// sensor is written at once whatever the flag says.
bool cSensorMgr::Certificate(Ui::eDevice device, cStringCvt text, bool save)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT || !Allowed(false))
        return false;
    const std::string certificate = text.GetStringNoTerm();
    if (device == Ui::DEVICE_HEAD)
    {
        // Only a head from a file takes it, and a save that fails puts the head back.
        return IsHeadCertificate(certificate) &&
               Head().ChangeCurrentHead([&] { return Head().SetCertificateString(certificate); }, save);
    }
    cSensor& s = GetSensor(device);
    // Kept before the change so that a failed save can be undone. The tests in the condition below
    // run in order, and setCertificateWithAsterisk comes last so that nothing is altered when a
    // test fails.
    const std::string before = s.GetCertificate();
    if (!s.HasFeature(FEATURE_CERTIFICATE) || !cSensor::CheckCertificate(certificate) ||
        !s.setCertificateWithAsterisk(certificate))
        return false;
    // What the module did not store is not shown as the sensor's.
    if (s.SaveCal())
        return true;
    // The old text goes back through the plain setter, as it already has the form that
    // GetCertificate returned.
    s.setCertificate(before);
    return false;
}

// Loads the text into the scratch member, which does the conversion to cStringCvt, and returns it
// by value. A sensor without the certificate feature gives an empty text.
cStringCvt cSensorMgr::GetCertificate(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        scratch = Head().GetCertificateString();
    else
        scratch = HasFeature(device, FEATURE_CERTIFICATE) ? GetSensor(device).GetCertificate() : "";
    return scratch;
}

// Follows Certificate: a change on the head is wrapped in ChangeCurrentHead, a sensor is set,
// saved and put back if the save fails. Text that is not a date is refused before permission is
// asked.
bool cSensorMgr::DateOfCal(Ui::eDevice device, cStringCvt text, bool save)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT || !text.IsDate() || !Allowed(false))
        return false;
    if (device == Ui::DEVICE_HEAD)
    {
        // The head takes the long form of the date and the sensors the short one, so the two texts
        // are not interchangeable.
        const std::string date = text.GetDateLong();
        return Head().ChangeCurrentHead([&] { return Head().SetDateOfCalString(date); }, save);
    }
    cSensor& s = GetSensor(device);
    const std::string before = s.getDateOfCal();
    if (!s.HasFeature(FEATURE_DATE_OF_CAL) || !s.setDateOfCal(text.GetDateShort()))
        return false;
    if (s.SaveCal())
        return true;
    s.RestoreDateOfCal(before);
    return false;
}

cStringCvt cSensorMgr::GetDateOfCal(Ui::eDevice device)
{
    if (device == Ui::DEVICE_HEAD)
        scratch = Head().GetDateOfCalString();
    else if (HasFeature(device, FEATURE_DATE_OF_CAL))
    {
        // Text that does not parse as a date is logged but still returned, so a caller must not
        // assume a valid date.
        scratch = GetSensor(device).getDateOfCal();
        if (!scratch.IsDate())
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "no doc : %s\n", scratch.GetString().c_str());
    }
    else
        scratch = "";
    return scratch;
}

// The head has no interval of its own here and is refused. The number is read as unsigned, and the
// sensor's setter decides whether it is acceptable.
bool cSensorMgr::CalInterval(Ui::eDevice device, cStringCvt text)
{
    if (device == Ui::DEVICE_HEAD || !HasFeature(device, FEATURE_CAL_INTERVAL) || !HasNumber(text) ||
        !Allowed(false))
        return false;
    cSensor& s = GetSensor(device);
    if (!s.setCalibrationInterval(text.GetUnsigned(0)))
        return false;
    s.SaveCal();
    return true;
}

cStringCvt cSensorMgr::GetCalInterval(Ui::eDevice device)
{
    if (device != Ui::DEVICE_HEAD && HasFeature(device, FEATURE_CAL_INTERVAL))
        scratch = GetSensor(device).getCalibrationInterval();
    else
        scratch = "";
    return scratch;
}

// Puts the factory calibration back in the place of the customer's and stores it, which is why
// customer permission is enough.
bool cSensorMgr::RestoreFactoryCal(Ui::eDevice device)
{
    if (static_cast<unsigned>(device) >= Ui::DEVICE_COUNT || !Allowed(false))
        return false;
    if (device == Ui::DEVICE_HEAD)
    {
        // The emulated zero is cleared before the tables are restored, and this happens even if
        // the restore then fails.
        Head().ClearEmulatedZero();
        return Head().RestoreFactoryLinearity() && Head().SaveLinearity();
    }
    cSensor& s = GetSensor(device);
    if (!s.RestoreFactoryCal())
        return false;
    return s.SaveCal();
}

bool cSensorMgr::SaveCal(Ui::eDevice device)
{
    if (!Allowed(false))
        return false;
    if (device == Ui::DEVICE_HEAD)
        Head().saveHeadData();
    else
        GetSensor(device).SaveCal();
    return true;
}

// Differs from SaveCal for the head only in the permission asked, as both store it through the
// same call. A sensor has a separate save for its factory data.
bool cSensorMgr::SaveFactoryCal(Ui::eDevice device)
{
    if (!Allowed(true))
        return false;
    if (device == Ui::DEVICE_HEAD)
        Head().saveHeadData();
    else
        GetSensor(device).SaveFactory();
    return true;
}

// ---- Linearity ---------------------------------------------------------------------------------------

cLinearityTarget cSensorMgr::HeadLinearity(Ui::eLinearityTable table)
{
    // The head has tables for each pressure type, and the current type picks which are reached. A
    // change of type therefore makes the calls below work on other tables.
    return Head().Linearity(Head().GetCurrentPressureType(), table);
}

// Gives one handle for the tables of the head and of the sensors, so callers need not tell them
// apart. A device without correction gets an empty handle, which is why the callers test
// HasLinearityCorrection before using it.
cLinearityTarget cSensorMgr::Linearity(Ui::eDevice device, Ui::eLinearityTable table)
{
    if (!HasLinearityCorrection(device))
        return {};
    if (device == Ui::DEVICE_HEAD)
        return HeadLinearity(table);
    cSensor& s = GetSensor(device);
    return cLinearityTarget(table == Ui::LINEARITY_FACTORY ? s.getFactoryLinearity() : s.getLinearity());
}

// Shared checks for the setters that take an index and a number. Permission is asked last, so a
// malformed request is refused before the guard sees it. The value is written only once all tests
// have passed.
bool cSensorMgr::LinearityInput(Ui::eDevice device, const cStringCvt& text, unsigned limit, bool factory, bool convert,
                                double& value)
{
    if (!HasLinearityCorrection(device) || text.GetIndex() >= limit || !HasNumber(text) || !Allowed(factory))
        return false;
    value = text.GetDouble(0);
    // Table values are kept in calibration units; slopes are bare factors, and their caller turns
    // the conversion off.
    if (convert)
        value = current_to_calunits(device, value);
    return true;
}

// Shared body of the linearity getters. The caller passes a small function that picks the value
// from the table, so the device and index checks stand in one place.
template <typename Read>
cStringCvt cSensorMgr::LinearityOutput(Ui::eDevice device, Ui::eLinearityTable table, const cStringCvt& text,
                                       unsigned limit, bool convert, double fallback, double noHead, Read read)
{
    // The fallback goes out without conversion, while the value for a missing head, set below,
    // passes through the unit conversion like a real one.
    if (!HasLinearityCorrection(device) || text.GetIndex() >= limit)
        return Number(fallback);
    double v = noHead;
    // The head is asked only when a valid one is selected; otherwise v keeps the value given for
    // no head.
    if (device != Ui::DEVICE_HEAD)
        v = read(Linearity(device, table), text.GetIndex());
    else if (Head().isValidHeadSelected())
        v = read(HeadLinearity(table), text.GetIndex());
    return Number(convert ? calunits_to_current(device, v) : v);
}

namespace
{
// True values are kept at the points, slopes and intercepts at the segments between them.
unsigned EntryLimit(cLinearity::eEntry entry)
{
    return entry == cLinearity::ENTRY_TRUE_VALUE ? POINT_LIMIT : SEGMENT_LIMIT;
}
} // namespace

bool cSensorMgr::SetLinearityEntry(Ui::eDevice device, Ui::eLinearityTable table, cLinearity::eEntry entry,
                                   const cStringCvt& text)
{
    const bool factory = table == Ui::LINEARITY_FACTORY;
    // The factory table judges the index of a true value itself.
    const unsigned limit = factory && entry == cLinearity::ENTRY_TRUE_VALUE ? ANY_INDEX : EntryLimit(entry);
    double v = 0.0;
    // LinearityInput has to run first: it fills v, and when it fails the table is not touched.
    return LinearityInput(device, text, limit, factory, entry != cLinearity::ENTRY_SLOPE, v) &&
           Linearity(device, table).SetEntry(entry, text.GetIndex(), v);
}

cStringCvt cSensorMgr::GetLinearityEntry(Ui::eDevice device, Ui::eLinearityTable table, cLinearity::eEntry entry,
                                         const cStringCvt& text)
{
    // A slope is unconverted and reads 1 without a head, meaning no correction, while the other
    // entries read 0. For a device or index that is refused, an intercept gives 0 and the others
    // give 1.
    const bool slope = entry == cLinearity::ENTRY_SLOPE;
    return LinearityOutput(device, table, text, EntryLimit(entry), !slope,
                           entry == cLinearity::ENTRY_INTERCEPT ? 0.0 : 1.0, slope ? 1.0 : 0.0,
                           [entry](const cLinearityTarget& t, unsigned i) { return t.Entry(entry, i); });
}

// New values are the points gathered for the next calculation and always belong to the customer
// table, so customer permission is enough.
bool cSensorMgr::SetNewLinearityValue(Ui::eDevice device, cLinearity::eNewValue kind, cLinearity::eDirection direction,
                                      const cStringCvt& text)
{
    double v = 0.0;
    return LinearityInput(device, text, POINT_LIMIT, false, true, v) &&
           Linearity(device, Ui::LINEARITY_CUSTOMER).SetNewValue(kind, direction, text.GetIndex(), v);
}

cStringCvt cSensorMgr::GetNewLinearityValue(Ui::eDevice device, cLinearity::eNewValue kind,
                                            cLinearity::eDirection direction, const cStringCvt& text)
{
    return LinearityOutput(device, Ui::LINEARITY_CUSTOMER, text, POINT_LIMIT, true, 0.0, 0.0,
                           [=](const cLinearityTarget& t, unsigned i) { return t.NewValue(kind, direction, i); });
}

cStringCvt cSensorMgr::GetNewLinearityLimit(Ui::eDevice device, cLinearity::eLimit limit,
                                            cLinearity::eDirection direction, const cStringCvt& text)
{
    return LinearityOutput(device, Ui::LINEARITY_CUSTOMER, text, POINT_LIMIT, true, 0.0, 0.0,
                           [=](const cLinearityTarget& t, unsigned i) { return t.Limit(limit, direction, i); });
}

// GetNewLinearityValue gives 0 for a refused index as well as for an entered zero in the native
// scale; this call is how to tell whether a value was entered.
bool cSensorMgr::IsNewLinearityValueEntered(Ui::eDevice device, cLinearity::eNewValue kind,
                                            cLinearity::eDirection direction, const cStringCvt& text)
{
    return HasLinearityCorrection(device) && text.GetIndex() < POINT_LIMIT &&
           Linearity(device, Ui::LINEARITY_CUSTOMER).NewValueEntered(kind, direction, text.GetIndex());
}

bool cSensorMgr::ClearNewLinearityValue(Ui::eDevice device, cLinearity::eNewValue kind,
                                        cLinearity::eDirection direction, const cStringCvt& text)
{
    if (!HasLinearityCorrection(device) || text.GetIndex() >= POINT_LIMIT || !Allowed(false))
        return false;
    return Linearity(device, Ui::LINEARITY_CUSTOMER).ClearNewValue(kind, direction, text.GetIndex());
}

// Tests a value against the limits for its point. No permission is asked, unlike in the setters,
// so a value can be tried out before the calibration is unlocked.
bool cSensorMgr::CheckNewIndicatedValueLimits(Ui::eDevice device, const cStringCvt& text,
                                              cLinearity::eDirection direction)
{
    if (!HasLinearityCorrection(device) || text.GetIndex() >= POINT_LIMIT || !HasNumber(text))
        return false;
    return Linearity(device, Ui::LINEARITY_CUSTOMER)
        .CheckNewIndicatedValue(text.GetIndex(), current_to_calunits(device, text.GetDouble(0)), direction);
}

// Changes the number of points. The factory table takes the count and is done; the customer table
// also has its new values set to defaults, since those gathered for another count no longer fit.
bool cSensorMgr::LinearityPoints(Ui::eDevice device, Ui::eLinearityTable table, const cStringCvt& text)
{
    const bool factory = table == Ui::LINEARITY_FACTORY;
    if (!HasLinearityCorrection(device) || !HasNumber(text) || !Allowed(factory))
        return false;
    const unsigned count = text.GetUnsigned(0);
    if (factory)
        return Linearity(device, device == Ui::DEVICE_HEAD ? Ui::LINEARITY_CUSTOMER : table).SetPoints(count);
    const cLinearityTarget t = Linearity(device, table);
    // The defaults are set only if the count was accepted, so a refused count keeps the new values
    // already entered.
    const bool ok = t.SetPoints(count) && t.DefaultNew();
    RequestRefresh();
    return ok;
}

// Without a valid head, or for a device without correction, the count is 0, so a loop over the
// points does nothing.
cStringCvt cSensorMgr::GetLinearityPoints(Ui::eDevice device, Ui::eLinearityTable table)
{
    unsigned n = 0;
    if (device != Ui::DEVICE_HEAD)
        n = HasLinearityCorrection(device) ? Linearity(device, table).Points() : 0u;
    else if (Head().isValidHeadSelected())
        n = HeadLinearity(Ui::LINEARITY_CUSTOMER).Points();
    scratch = n;
    return scratch;
}

// Resets the chosen table itself, while LinearityDefaultNew resets only the values gathered for
// the next calculation. A refresh is asked for only after a customer table has changed.
bool cSensorMgr::LinearityDefault(Ui::eDevice device, Ui::eLinearityTable table)
{
    const bool customer = table == Ui::LINEARITY_CUSTOMER;
    if (!HasLinearityCorrection(device) || !Allowed(!customer))
        return false;
    const bool ok = Linearity(device, table).Default();
    if (ok && customer)
        RequestRefresh();
    return ok;
}

bool cSensorMgr::LinearityDefaultNew(Ui::eDevice device)
{
    if (!HasLinearityCorrection(device) || !Allowed(false))
        return false;
    const bool ok = Linearity(device, Ui::LINEARITY_CUSTOMER).DefaultNew();
    if (ok)
        RequestRefresh();
    return ok;
}

// Only the head temperature probe and the internal barometer keep tables of their own.
static bool KeepsTables(Ui::eDevice device)
{
    return device == Ui::DEVICE_HEAD_TEMP || device == Ui::DEVICE_BARO;
}

// Returns a code instead of true or false: an unsupported device and a refused permission have
// codes of their own, and otherwise the result of the calculation is passed on. It does not save;
// SaveLinearity does that.
int cSensorMgr::CalculateLinearity(Ui::eDevice device)
{
    if (!HasLinearityCorrection(device))
        return ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE;
    if (!Allowed(false))
        return ERR_FAILED_COMMAND;
    if (device == Ui::DEVICE_HEAD)
        return Head().LinearityCalculate();
    if (!KeepsTables(device))
        return ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE;
    return Linearity(device, Ui::LINEARITY_CUSTOMER).Calculate();
}

bool cSensorMgr::SaveLinearity(Ui::eDevice device, Ui::eLinearityTable table)
{
    // The table decides the permission asked. A device that passes the correction test but keeps
    // no tables leaves ok false, so nothing is saved and no refresh is asked for.
    const bool factory = table == Ui::LINEARITY_FACTORY;
    if (!HasLinearityCorrection(device) || !Allowed(factory))
        return false;
    // The head keeps both tables in its one file.
    bool ok = false;
    if (device == Ui::DEVICE_HEAD)
        ok = Head().SaveLinearity();
    else if (KeepsTables(device))
        ok = GetSensor(device).SaveLinearity(table);
    if (ok)
        RequestRefresh();
    return ok;
}

// Takes a copy of the customer table so that later edits can be undone by
// RevertToPendingLinearity. It changes no calibration, so no permission is asked.
bool cSensorMgr::SavePendingLinearity(Ui::eDevice device)
{
    if (!HasLinearityCorrection(device))
        return false;
    if (device == Ui::DEVICE_HEAD)
        return Head().SavePendingLinearity();
    if (!KeepsTables(device))
        return false;
    // Table() is dereferenced, so this line must be reached only by devices that keep tables of
    // their own. The probe and the barometer share this one copy, and each save replaces the one
    // before; save and revert must be paired for the same device.
    pendingLinearity = *Linearity(device, Ui::LINEARITY_CUSTOMER).Table();
    return true;
}

// Puts the copy back over the customer table and therefore needs permission, unlike taking it. For
// a sensor this changes only the table in memory; storing it takes a SaveLinearity call.
bool cSensorMgr::RevertToPendingLinearity(Ui::eDevice device)
{
    if (!HasLinearityCorrection(device) || !Allowed(false))
        return false;
    if (device == Ui::DEVICE_HEAD)
        return Head().RevertToPendingLinearity();
    if (!KeepsTables(device))
        return false;
    *Linearity(device, Ui::LINEARITY_CUSTOMER).Table() = pendingLinearity;
    return true;
}

// The argument names the destination, and permission follows it: copying over the factory table
// needs factory permission, copying over the customer table only the customer's. The refresh is
// likewise for the customer table only.
bool cSensorMgr::TransferLinearity(Ui::eDevice device, Ui::eLinearityTable to)
{
    const bool toFactory = to == Ui::LINEARITY_FACTORY;
    if (!HasLinearityCorrection(device) || !Allowed(toFactory))
        return false;
    const bool ok = device == Ui::DEVICE_HEAD ? Head().TransferLinearity(to) : GetSensor(device).TransferLinearity(to);
    if (ok && !toFactory)
        RequestRefresh();
    return ok;
}
