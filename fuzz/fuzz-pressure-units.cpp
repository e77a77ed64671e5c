// Unit texts from remote clients, stored settings and barometers: any bytes must give a valid
// unit or INVALID, and a unit found must name itself.
#include "fuzz/fuzz-check.h"
#include "instrument/utility/units/pressure.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PressureUnits unit = Pressure::get_units(text);
    if (unit != INVALID)
    {
        Check(Pressure::isValidUnit(unit));
        Check(Pressure::get_units(Pressure::get_remote_units_string(unit)) == unit);
        Check(Pressure::get_units(Pressure::get_local_units_string(unit)) == unit);
    }
    return 0;
}
