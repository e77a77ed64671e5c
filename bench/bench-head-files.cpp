// Reloading every head: 27 head data files from the heads folder and a smart head's text, each
// checked, parsed and placed. Target: median under 50 ms, so that start-up stays short.
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/file-system.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

namespace
{
cHead Head(const std::string& serial)
{
    cHead head;
    head.setModelType(Ui::MODEL_KLT2600A);
    head.setSerialNumber(serial);
    head.setMotorType(Ui::MOTOR_BRUSHLESS);
    head.setRange(Pressure(10.0, BAR, DIFFERENTIAL));
    return head;
}

struct cSmartHeadBoard : cHeadMgrBoard
{
    bool getSmartHeadConnected() override { return true; }
    bool hasValidSmartHeadData(int file) override { return file == 0; }
    std::string getSmartHeadFile(int) override { return text; }
    std::string text;
};

void BM_ReloadAllHeads(benchmark::State& state)
{
    cTempRoot root;
    for (int i = 1; i <= 27; ++i)
    {
        cHead head = Head("B" + std::to_string(i));
        root.WriteFile("/media/sdcard1/heads/headB" + std::to_string(i) + ".hdf",
                       cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(head)));
    }
    cSmartHeadBoard board;
    cHead smart = Head("SH1");
    board.text = cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(smart));
    // Its local copy is there already, as after the first start with it.
    root.WriteFile("/media/sdcard1/heads/headSH1.hdf", board.text);
    cHeadMgrBoard::Install(&board);
    {
        cHeadMgr heads;
        for (auto _ : state)
        {
            heads.loadHeadData();
            benchmark::DoNotOptimize(heads.GetNumberHeadFiles());
        }
        if (heads.GetNumberHeadFiles() != 28)
            state.SkipWithError("not every head was placed");
    }
    cHeadMgrBoard::Install(nullptr);
}
BENCHMARK(BM_ReloadAllHeads)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
