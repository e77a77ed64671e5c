// Random answer lines of the external barometer in each of its dialects (the first byte picks
// the dialect, the rest is the line): the quartz answer comes out trimmed without line ends,
// a unit text gives a known unit or none, a reading is finite or is no reading.
#include "fuzz/fuzz-check.h"
#include "instrument/modules/sensor/external-barometer.h"

#include <cmath>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned dialect = data[0] % 3;
    const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
    double value = 0.0;
    if (dialect == 0)
    {
        const std::string answer = cExternalBarometer::ParosAnswer(line);
        Check(answer.find('\r') == std::string::npos && answer.find('\n') == std::string::npos);
        Check(answer.empty() || (answer.front() != ' ' && answer.back() != ' '));
        cStringCvt code;
        code = answer;
        const PressureUnits unit = cExternalBarometer::ParosUnit(code.GetUnsigned(0));
        Check(unit == INVALID || Pressure::isValidUnit(unit));
        if (cExternalBarometer::ReadingFromLine(line, 5, value))
            Check(std::isfinite(value));
    }
    else
    {
        const bool scpi = dialect == 2;
        const std::string text = cExternalBarometer::MakersUnitText(line, scpi);
        Check(text.size() <= line.size());
        const PressureUnits unit = Pressure::get_units(text);
        Check(unit == INVALID || Pressure::isValidUnit(unit));
        if (cExternalBarometer::ReadingFromLine(line, scpi ? 0 : 1, value))
            Check(std::isfinite(value));
    }
    return 0;
}
