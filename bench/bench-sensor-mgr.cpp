// The external barometer's update with its answer line already waiting at the port (target
// under 20 us), a unit conversion of the sensor manager (under 100 ns) and a sensor's reading
// text (under 2 us). The barometer talks to an in-memory port that answers every query at
// once, so the figure is the instrument's own work.
#include "instrument/communications/comm-memory.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace
{
// The quartz transducer's side: identity, unit and range, and a reading for every query.
std::string QuartzAnswer(const std::string& text)
{
    if (text == "*0100SN\r\n")
        return "*0001SN=120345\r\n";
    if (text == "*0100UN\r\n")
        return "*0001UN=2\r\n";
    if (text == "*0100MN\r\n")
        return "*0001MN=XB-2000\r\n";
    if (text == "*0100VR\r\n")
        return "*0001VR=1.04\r\n";
    if (text == "*0100PF\r\n")
        return "*0001PF=1300.000\r\n";
    if (text == "*0100P3\r\n")
        return "*00011013.2500\r\n";
    return "";
}

void BM_ExternalBarometerUpdateWithALineWaiting(benchmark::State& state)
{
    cCommMemory port(COMM_USB_2);
    port.Connect(sCommParam());
    port.onWrite = [&](const std::string& text) { port.Inject(QuartzAnswer(text)); };
    cExternalBarometer baro(COMM_NONE, port);
    if (!baro.isInitialized() || baro.getCalUnits() != MBAR)
        throw std::runtime_error("not connected");
    baro.setUpdateMicroseconds(3600000000u); // the benchmark brings the lines, not the stopwatch
    int64_t lines = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        port.Inject("*00011013.2500\r\n");
        port.Update();
        state.ResumeTiming();
        lines += baro.update() ? 1 : 0;
    }
    if (lines != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("a call took no line");
    benchmark::DoNotOptimize(baro.getPressure());
}
BENCHMARK(BM_ExternalBarometerUpdateWithALineWaiting)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An internal barometer that reads, without its module.
class cReadingBarometer : public cBarometer
{
public:
    cReadingBarometer() : cBarometer(COMM_NONE)
    {
        connected = initialized = true;
        rangeMin = 0.0;
        rangeMax = 1.2;
        reading = 1.01325;
    }
};

struct sManager
{
    sManager()
    {
        cObjects::barometer = &baro;
        mgr.FindSensors(COMM_NONE, COMM_NONE, COMM_NONE);
        cStringCvt unit;
        unit = "15";
        mgr.Units(Ui::DEVICE_BARO, unit);
        mgr.CalculateDecimalPoint();
    }
    ~sManager() { cObjects::barometer = nullptr; }
    cReadingBarometer baro;
    cSensorMgr mgr;
};

void BM_ConversionCurrentToNative(benchmark::State& state)
{
    sManager m;
    double v = 1013.25;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(m.mgr.current_to_native(Ui::DEVICE_BARO, v));
    }
}
BENCHMARK(BM_ConversionCurrentToNative)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetSensorReadingString(benchmark::State& state)
{
    sManager m;
    if (m.mgr.GetSensorReadingString(Ui::DEVICE_BARO).GetString().empty())
        throw std::runtime_error("no text");
    for (auto _ : state)
        benchmark::DoNotOptimize(m.mgr.GetSensorReadingString(Ui::DEVICE_BARO).GetString().data());
}
BENCHMARK(BM_GetSensorReadingString)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
