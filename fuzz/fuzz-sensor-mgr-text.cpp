// Random texts handed to the sensor manager's text entries, as the screens and the remote
// commands hand them on: the first byte picks the device, the second the entry and the index;
// the rest is the text. Nothing crashes, a refused text changes nothing that could not be a
// number, and whatever is taken stays finite and within the sensor's rules.
#include "fuzz/fuzz-check.h"
#include "instrument/main/sensor-mgr.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// One manager serves the whole process, so settings taken from one input are still there for the
// next. The checks at the end must therefore hold from whatever state earlier inputs left, and a
// failure may need those inputs to show again. The search for sensors runs once, without any port.
cSensorMgr& Manager()
{
    static cSensorMgr mgr;
    static bool found = mgr.FindSensors(COMM_NONE, COMM_NONE, COMM_NONE);
    (void)found;
    return mgr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both selector bytes must be present; exactly two bytes give an empty text, which is a case
    // worth running.
    if (size < 2)
        return 0;
    cSensorMgr& mgr = Manager();
    const Ui::eDevice device = static_cast<Ui::eDevice>(data[0] % 8);
    // The second byte carries two choices: its remainder by 24 is the entry, its quotient the
    // index. For example 77 gives entry 5 (RemoteZero) with index 3. The quotient reaches 10 only
    // for bytes 240 to 255, so index 10 goes with entries 0 to 15 alone.
    const unsigned entry = data[1] % 24;
    cStringCvt text;
    text = std::string(reinterpret_cast<const char*>(data + 2), size - 2);
    text.SetIndex(data[1] / 24);
    switch (entry)
    {
    case 0:
        mgr.Units(device, text);
        break;
    case 1:
        mgr.Units(static_cast<Ui::eUnitsTarget>(data[0] % 11), text);
        break;
    case 2:
        mgr.SetZero(device, text);
        break;
    case 3:
        mgr.SetSpan(device, text);
        break;
    case 4:
        mgr.SetFactorySpanAbsolute(device, text);
        break;
    case 5:
        mgr.RemoteZero(device, text);
        break;
    case 6:
        mgr.SetFilterType(device, text.GetString());
        break;
    case 7:
        mgr.SetFilterLevel(device, text.GetString());
        break;
    case 8:
        // The stored certificate is checked only after the manager took the text; a refusal makes
        // no claim about it.
        if (mgr.Certificate(device, text, false) && device != Ui::DEVICE_HEAD)
            Check(cSensor::CheckCertificate(mgr.GetSensor(device).GetCertificate()));
        break;
    case 9:
        mgr.DateOfCal(device, text, false);
        break;
    case 10:
        mgr.OnePointReference(device, text);
        break;
    case 11:
        mgr.LowPointReading(device, text);
        break;
    case 12:
        mgr.OnePointCal(device, text);
        break;
    case 13:
        mgr.TwoPointCal(device, text);
        break;
    case 14:
        mgr.SetLinearityEntry(device, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, text);
        break;
    case 15:
        mgr.SetLinearityEntry(device, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_TRUE_VALUE, text);
        break;
    case 16:
        mgr.SetStableLimit(device, text);
        break;
    case 17:
        mgr.CalInterval(device, text);
        break;
    case 18:
        mgr.LinearityPoints(device, Ui::LINEARITY_CUSTOMER, text);
        break;
    case 19:
        mgr.SetNewLinearityValue(device, cLinearity::NEW_INDICATED, cLinearity::PLAIN, text);
        break;
    case 20:
        mgr.Resolution(text.GetUnsigned(0));
        break;
    case 21:
        mgr.GetCoefficient(device, text);
        break;
    case 22:
        // The unit comes from the same byte as the device, reduced to 0 to 44, while the number is
        // read from the text.
        mgr.SetBaroPressure(Pressure(text.GetDouble(0), static_cast<PressureUnits>(data[0] % 45), BAROMETER));
        break;
    // Only entry 23 arrives here, because the remainder by 24 leaves no other value without a
    // case.
    default:
        mgr.SetResidualPressure(Pressure(text.GetDouble(0), static_cast<PressureUnits>(data[0] % 45), ABSOLUTE));
        break;
    }
    // Goes through the devices from 1 up, not just the one addressed, so a setter that spoils
    // another sensor's values is noticed as well.
    for (unsigned d = 1; d < Ui::DEVICE_COUNT; ++d)
    {
        const cSensor& s = mgr.GetSensor(static_cast<Ui::eDevice>(d));
        Check(std::isfinite(s.GetZero()) && std::isfinite(s.GetSpan()));
        Check(mgr.GetFilterLevel(static_cast<Ui::eDevice>(d)) >= FILTER_OFF &&
              mgr.GetFilterLevel(static_cast<Ui::eDevice>(d)) <= FILTER_HIGH);
    }
    const double baro = mgr.GetBaroPressure().get_double(BAR);
    Check(std::isfinite(baro) && baro >= 0.0);
    // A NaN fails this too, since comparing it with zero is false.
    Check(mgr.GetResidualPressure().get_double(PA) >= 0.0);
    return 0;
}
