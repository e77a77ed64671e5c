// One 50 ms period of the instrument's sensor work against the simulated modules on
// pseudo-terminals: three 15 ms steps of the sensor board (the environmental poll, one vacuum
// reading between two polls) and one barometer reading. The figure is the processor time of
// the instrument's thread in one period (target under 0.3 ms); the longest single step is
// reported beside it (a whole tick may take 1 ms). The time between the steps is slept, so the
// modules answer as they would between ticks, and is not counted.
#include "instrument/main/active-load-cell.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-sensor-board.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <thread>

namespace
{
constexpr auto TICK = std::chrono::milliseconds(15);

class cLoadCells : public cLoadCellDrivers
{
public:
    cLoadCell* GetMettler() override { return &mettler; }
    cLoadCell* GetSartorius() override { return &sartorius; }
    cBareLoadCell mettler;
    cBareLoadCell sartorius;
};

double ThreadCpuSeconds()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The modules of port 18 (board with its environmental module, the vacuum sensor of an absolute
// base) and port 21 (the barometer), and the instrument's objects on them, started as the
// program starts them.
class cBench
{
public:
    cBench()
    {
        vacuum->SetAbsoluteBase(true);
        board->SetIdentity("TOVRAK,SENSOR BOARD,2000456,V1.09");
        boardBus.Add(board);
        boardBus.Add(vacuum);
        baroBus.Add(barometerModule);
        if (!boardBus.Open("/dev/ttyUSB1") || !baroBus.Open("/dev/ttyUSB4"))
            throw std::runtime_error("no pseudo-terminal");
        cLoadCellDrivers::Install(&loadCells);
        sensorBoard = std::make_unique<cSensorBoard>(COMM_USB_1);
        cEnvironmentalMonitor* emm = sensorBoard->getEMM();
        for (cSensor* s : {static_cast<cSensor*>(emm->getHeadTempProbe()), static_cast<cSensor*>(emm->getEMMBaro()),
                           static_cast<cSensor*>(emm->getEMMTemp()), static_cast<cSensor*>(emm->getEMMRH())})
            s->connect();
        if (!sensorBoard->InitializeEMM() || !sensorBoard->hasAbsoluteBase())
            throw std::runtime_error("the sensor board did not start");
        barometer = std::make_unique<cBarometer>();
        if (!barometer->connect() || !barometer->initialize())
            throw std::runtime_error("the barometer did not start");
    }
    ~cBench()
    {
        sensorBoard.reset();
        cLoadCellDrivers::Install(nullptr);
        cObjects::loadCell = nullptr;
    }

    cTempRoot root; // first made, last removed
    // The load cell the board chooses (cObjects::loadCell), as the modules see it.
    cObjectsActiveLoadCell activeLoadCell;
    std::shared_ptr<cSimSensorBoard> board = std::make_shared<cSimSensorBoard>();
    std::shared_ptr<cSimVacuumSensor> vacuum = std::make_shared<cSimVacuumSensor>();
    std::shared_ptr<cSimBarometer> barometerModule = std::make_shared<cSimBarometer>();
    cSimBus boardBus;
    cSimBus baroBus;
    cLoadCells loadCells;
    std::unique_ptr<cSensorBoard> sensorBoard;
    std::unique_ptr<cBarometer> barometer;
};

void BM_SensorPeriod(benchmark::State& state)
{
    cBench bench;
    double longestStepUs = 0.0;
    double longestBoardUs = 0.0;
    double longestStepCpuUs = 0.0;
    double boardCpu = 0.0;
    double baroCpu = 0.0;
    unsigned envAnswers = 0;
    unsigned vacuumReadings = 0;
    for (auto _ : state)
    {
        double cpu = 0.0;
        for (int step = 0; step < 4; ++step)
        {
            std::this_thread::sleep_for(TICK);
            const cSensorBoard::eSensorBoardState before = bench.sensorBoard->sensorBoardState;
            const auto wallStart = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuSeconds();
            bool done = false;
            if (step < 3)
                done = bench.sensorBoard->Update();
            else
                bench.barometer->update();
            const double used = ThreadCpuSeconds() - cpuStart;
            cpu += used;
            (step < 3 ? boardCpu : baroCpu) += used;
            const double wallUs =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
            if (wallUs > longestStepUs)
                longestStepCpuUs = used * 1e6;
            longestStepUs = std::max(longestStepUs, wallUs);
            if (step < 3)
                longestBoardUs = std::max(longestBoardUs, wallUs);
            if (done)
                ++(before == cSensorBoard::SENSOR_BOARD_VACUUM ? vacuumReadings : envAnswers);
        }
        state.SetIterationTime(cpu);
    }
    state.counters["longest_step_us"] = longestStepUs;
    state.counters["longest_board_step_us"] = longestBoardUs;
    state.counters["longest_step_cpu_us"] = longestStepCpuUs;
    state.counters["board_cpu_us"] = boardCpu * 1e6 / static_cast<double>(state.iterations());
    state.counters["baro_cpu_us"] = baroCpu * 1e6 / static_cast<double>(state.iterations());
    state.counters["env_answers"] = envAnswers;
    state.counters["vacuum_readings"] = vacuumReadings;
}
BENCHMARK(BM_SensorPeriod)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
} // namespace
