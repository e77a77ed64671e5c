// Random ranges, point sets and readings through cLinearity: no crash, no NaN out of adjust
// for a finite reading, a refused setting or calculation leaves the table as it was, an
// accepted calculation leaves a reasonable, usable table.
#include "fuzz/fuzz-check.h"
#include "instrument/utility/linearity.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>

namespace
{
// Mostly values near the range, sometimes any bit pattern (NaN and infinities included).
double Value(FuzzedDataProvider& in, double min, double span)
{
    if (in.ConsumeBool())
        return in.ConsumeFloatingPoint<double>();
    return min + span * in.ConsumeFloatingPointInRange<double>(-0.2, 1.2);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    cLinearity lin;
    const double min = in.ConsumeFloatingPointInRange<double>(-1e6, 1e6);
    const double span = in.ConsumeFloatingPointInRange<double>(-1.0, 1e6);
    lin.setRangeMin(min);
    lin.setRangeMax(min + span);
    lin.setFactoryCal(in.ConsumeBool());
    lin.setTemperatureDevice(in.ConsumeBool());
    lin.setReadingBothDirection(in.ConsumeBool());
    lin.setReferenceBothDirection(in.ConsumeBool());
    lin.setDefaultAll();
    lin.setNumPoints(in.ConsumeIntegralInRange<unsigned>(0, 12));

    // A calibration: each point near its default true value, its reading near the true value
    // (sometimes beyond the allowed correction), in both directions when asked for.
    const unsigned points = lin.getNumPoints();
    for (unsigned i = 0; i < points && in.remaining_bytes() > 0; ++i)
    {
        const double nominal = min + span * i / (points - 1);
        const double reference = nominal + span * in.ConsumeFloatingPointInRange<double>(-0.02, 0.02);
        const double deviation =
            span * lin.getLinearityMaxCorrection() * in.ConsumeFloatingPointInRange<double>(-1.2, 1.2);
        lin.setNewTrueValue(i, reference);
        lin.setNewIndicatedValueUpscale(i, reference + deviation);
        lin.setNewIndicatedValueDownscale(i, reference + deviation * in.ConsumeFloatingPointInRange<double>(0.5, 1.5));
    }

    // Then any of the setters with any value.
    const unsigned steps = in.ConsumeIntegralInRange<unsigned>(0, 20);
    for (unsigned i = 0; i < steps && in.remaining_bytes() > 0; ++i)
    {
        const unsigned point = in.ConsumeIntegralInRange<unsigned>(0, 12);
        const double value = Value(in, min, span);
        const cLinearity unchanged = lin;
        bool taken = false;
        switch (in.ConsumeIntegralInRange<int>(0, 9))
        {
        case 0: taken = lin.setNewTrueValue(point, value); break;
        case 1: taken = lin.setNewTrueValueUpscale(point, value); break;
        case 2: taken = lin.setNewTrueValueDownscale(point, value); break;
        case 3: taken = lin.setNewIndicatedValue(point, value); break;
        case 4: taken = lin.setNewIndicatedValueUpscale(point, value); break;
        case 5: taken = lin.setNewIndicatedValueDownscale(point, value); break;
        case 6: taken = lin.setTrueValue(point, value); break;
        case 7: taken = lin.setSlope(point, value); break;
        case 8: taken = lin.setIntercept(point, value); break;
        default: taken = lin.setNewTrueNominalValue(point, value); break;
        }
        // A refused value changes nothing.
        if (!taken)
            Check(lin == unchanged);
    }

    const cLinearity before = lin;
    const int result = lin.calculateSegments();
    if (result != 0)
        Check(lin == before);
    else
        Check(lin.isActiveSlopeIntReasonable() && lin.checkExistingData());

    while (in.remaining_bytes() > 0)
    {
        const double reading = in.ConsumeFloatingPoint<double>();
        const double corrected = lin.adjust(reading);
        if (std::isfinite(reading))
            Check(!std::isnan(corrected));
        Check(lin.getActiveSegment() < cLinearity::MAX_SEGMENTS);
    }
    (void)lin.getActiveLinearityString();
    (void)lin.getNewAdjustments();
    return 0;
}
