// Random bytes as the sensor board's "ENV?" answer: no fault, and an answer is taken only with
// every field a finite number (the status a whole one).
#include "fuzz/fuzz-check.h"
#include "instrument/modules/sensorboard/env-answer.h"

#include <cmath>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool withCounts = (data[0] & 1) != 0;
    const std::string reply(reinterpret_cast<const char*>(data + 1), size - 1);
    sEnvAnswer a;
    a.humidity = -12345.0;
    unsigned bad = 99;
    const eEnvParse result = ParseEnvAnswer(reply, withCounts, a, &bad);
    if (result == ENV_PARSED)
    {
        Check(reply.find("ENV") != std::string::npos);
        Check(std::isfinite(a.humidity) && std::isfinite(a.ambientTemperature) && std::isfinite(a.ambientPressure) &&
              std::isfinite(a.headTemperature));
    }
    else
    {
        Check(a.humidity == -12345.0);
        if (result == ENV_NOT_A_NUMBER)
            Check(bad <= 5);
    }
    sEnvAnswer b;
    (void)ParseEnvFields(reply, withCounts, b, nullptr);
    return 0;
}
