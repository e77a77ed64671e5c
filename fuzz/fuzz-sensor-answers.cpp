// Random module answers to a sensor's identity, data, coefficient, linearity, date and reading
// queries, through the module protocol on an in-memory port: no fault, the identity fields
// within their lengths, dates six digits, the tables finite, a refused block changing nothing.
// The input is cut at NUL bytes; each query the sensor asks takes the next piece as the
// module's answer, each command gets a ready.
#include "fuzz/fuzz-check.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-constants.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/utility/clock.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// A sensor with every feature of the base, connected, whose fields the checks read.
class cFuzzSensor : public cSensor
{
public:
    cFuzzSensor()
    {
        connected = true;
        for (bool& f : features.flag)
            f = true;
        features.flag[FEATURE_COEFFICIENT_BY_INDEX] = false;
    }
    void CheckFields() const
    {
        Check(manufacturer.size() <= 9);
        Check(model.size() <= 15);
        Check(serialNumber.size() <= 12);
        Check(dateOfCal.size() == 6);
        for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
            Check(std::isfinite(linearity.getTrueValue(i)) && std::isfinite(factoryLinearity.getTrueValue(i)));
        for (unsigned i = 0; i < cLinearity::MAX_SEGMENTS; ++i)
            Check(std::isfinite(linearity.getSlope(i)) && std::isfinite(linearity.getIntercept(i)));
        Check(std::isfinite(zdc) && std::isfinite(sdc));
    }
};

// The module: answers each query with the next piece, each command with a ready.
struct sModule
{
    std::vector<std::string> answers;
    size_t next = 0;
    cCommMemory* port = nullptr;

    void Frame(const std::string& bytes)
    {
        if (bytes.find('?') == std::string::npos)
            port->Inject(std::string(1, MODULE_READY_CHARACTER));
        else if (next < answers.size())
            port->Inject(answers[next++]);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    cTestClock clock(2000);
    cScopedClock scoped(clock);
    cCommMemory port(COMM_USB_1);
    port.Connect(sCommParam());
    cProtocolTovrak protocol(port);
    protocol.responseTimeout = 20000;
    protocol.readyTimeout = 20000;

    sModule module;
    module.port = &port;
    size_t begin = 0;
    while (begin <= input.size() && module.answers.size() < 256)
    {
        size_t end = input.find('\0', begin);
        if (end == std::string::npos)
            end = input.size();
        module.answers.push_back(input.substr(begin, end - begin));
        begin = end + 1;
    }
    port.onWrite = [&](const std::string& bytes) { module.Frame(bytes); };

    cFuzzSensor sensor;
    sensor.setProtocol(&protocol);
    sensor.transferDataFromSensor(false);
    sensor.CheckFields();

    // A refused coefficient block leaves every coefficient.
    for (unsigned i = 0; i < cSensor::COEFFICIENT_COUNT; ++i)
        sensor.SetCoefficient(i, -7.0);
    if (!sensor.LoadCoefficients())
        for (unsigned i = 0; i < cSensor::COEFFICIENT_COUNT; ++i)
            Check(sensor.GetCoefficient(i) == -7.0);
    sensor.LoadLinearity();
    sensor.CheckFields();

    // Each piece also as an identity, a date and a reading answer.
    sensor.setRegexpr(cSensor::READING_PATTERN);
    for (const std::string& piece : module.answers)
    {
        sensor.loadIdData(piece);
        sensor.setDateOfCal(piece);
        sensor.isValidResponse(piece);
        sensor.CheckFields();
    }

    // The barometer's own data and its polling over what is left.
    cBarometer baro(COMM_NONE);
    baro.setProtocol(&protocol);
    baro.SetFeature(FEATURE_COEFFICIENTS, true);
    baro.connect();
    baro.transferDataFromSensor(true);
    for (int i = 0; i < 8; ++i)
    {
        clock.Advance(100000);
        baro.update();
        Check(std::isfinite(Pressure::ambient_pressure.get_double(BAR)));
    }
    port.onWrite = nullptr;
    return 0;
}
