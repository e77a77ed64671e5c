// The head-memory transfer's own work:
// - cleaning a 20 kB answer of the smart head and checking its MD5 line (target under 1 ms);
// - one step of a write, one line to the simulated smart head on a pseudo-terminal, in
//   processor time of the instrument's thread, the head's wait for its 'r' not counted (target
//   under 50 us).
#include "instrument/main/active-load-cell.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/head-memory-text.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/file-system.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-sensor-board.h"
#include "simulator/sim-smart-head.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{
// A head data file of about 20 kB: the 215 data lines of a real one, with its MD5 line.
std::string HeadFile(unsigned lines)
{
    std::string text;
    for (unsigned i = 0; i < lines; ++i)
        text += "ABSOLUTE_FLSEG" + std::to_string(i) + ":-1.23450000000000006E+01\n";
    return cFileSystem::getMD5ChecksumString(text);
}

double ThreadCpuSeconds()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void BM_CleanAndCheckAnswer(benchmark::State& state)
{
    std::string answer = HeadFile(560);
    for (char& c : answer)
        if (c == '\n')
            c = '\r';
    answer.insert(answer.find('\r') + 1, "#1LV 1\r");
    answer.insert(answer.find('\r', 200) + 1, "#1STAT?\r");
    bool valid = false;
    for (auto _ : state)
    {
        std::string text = answer;
        CleanHeadAnswer(text);
        valid = cFileSystem::isMD5ChecksumValid(text);
        benchmark::DoNotOptimize(valid);
    }
    if (!valid)
        state.SkipWithError("the cleaned answer failed its check");
    state.counters["answer_bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(BM_CleanAndCheckAnswer)->Unit(benchmark::kMicrosecond);

class cLoadCells : public cLoadCellDrivers
{
public:
    cLoadCell* GetMettler() override { return &mettler; }
    cLoadCell* GetSartorius() override { return &sartorius; }
    cBareLoadCell mettler;
    cBareLoadCell sartorius;
};

// The board on port 18 with a smart head plugged in behind it, started as the program starts it.
class cBench
{
public:
    cBench()
    {
        vacuum->SetAbsoluteBase(false);
        board->SetSmartHead(head);
        bus.Add(board);
        bus.Add(vacuum);
        if (!bus.Open("/dev/ttyUSB1"))
            throw std::runtime_error("no pseudo-terminal");
        cLoadCellDrivers::Install(&loadCells);
        sensorBoard = std::make_unique<cSensorBoard>(COMM_USB_1);
        cEnvironmentalMonitor* emm = sensorBoard->getEMM();
        for (cSensor* s : {static_cast<cSensor*>(emm->getHeadTempProbe()), static_cast<cSensor*>(emm->getEMMBaro()),
                           static_cast<cSensor*>(emm->getEMMTemp()), static_cast<cSensor*>(emm->getEMMRH())})
            s->connect();
        if (!sensorBoard->InitializeEMM())
            throw std::runtime_error("the sensor board did not start");
        for (int i = 0; i < 200 && !sensorBoard->getSmartHeadConnected(); ++i)
        {
            sensorBoard->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!sensorBoard->getSmartHeadConnected())
            throw std::runtime_error("the smart head was not seen");
    }
    ~cBench()
    {
        sensorBoard.reset();
        cLoadCellDrivers::Install(nullptr);
        cObjects::loadCell = nullptr;
    }

    // Starts a write and steps it to its first line.
    void StartWrite()
    {
        while (sensorBoard->sensorBoardState == cSensorBoard::SENSOR_BOARD_READ_SH ||
               sensorBoard->sensorBoardState == cSensorBoard::SENSOR_BOARD_WRITE_SH)
            sensorBoard->Update();
        if (!sensorBoard->writeToLiveSmartHead(file))
            throw std::runtime_error("the write did not start");
        while (sensorBoard->writeSmartHeadState != cSensorBoard::WRITE_SH_SEND_LINES)
            sensorBoard->Update();
    }

    cTempRoot root; // first made, last removed
    // The load cell the board chooses (cObjects::loadCell), as the modules see it.
    cObjectsActiveLoadCell activeLoadCell;
    std::shared_ptr<cSimSensorBoard> board = std::make_shared<cSimSensorBoard>();
    std::shared_ptr<cSimSmartHead> head = std::make_shared<cSimSmartHead>();
    std::shared_ptr<cSimVacuumSensor> vacuum = std::make_shared<cSimVacuumSensor>();
    cSimBus bus;
    cLoadCells loadCells;
    std::unique_ptr<cSensorBoard> sensorBoard;
    const std::string file = HeadFile(2000);
};

void BM_WriteStep(benchmark::State& state)
{
    cBench bench;
    bench.StartWrite();
    double longestCpuUs = 0.0;
    double longestWallUs = 0.0;
    for (auto _ : state)
    {
        if (bench.sensorBoard->writeSmartHeadState != cSensorBoard::WRITE_SH_SEND_LINES)
            bench.StartWrite();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        bench.sensorBoard->Update();
        const double used = ThreadCpuSeconds() - cpuStart;
        const double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
        longestCpuUs = std::max(longestCpuUs, used * 1e6);
        longestWallUs = std::max(longestWallUs, wallUs);
        state.SetIterationTime(used);
    }
    if (bench.sensorBoard->getFailedWriteToSH())
        state.SkipWithError("a line was not acknowledged");
    state.counters["longest_step_cpu_us"] = longestCpuUs;
    state.counters["longest_step_wall_us"] = longestWallUs;
}
BENCHMARK(BM_WriteStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace
