// The file list's rebuild while it is the current panel, as the main window runs it on every
// display refresh: a USB stick holding 1000 entries, of which 30 are head files (24 shown, the
// count of the rest reported once), sorted by head number and laid out on three pages. Target:
// at most 10 ms per rebuild. Offscreen, under a fresh path root.
#include "application/panels/input-files.h"
#include "instrument/main/objects.h"
#include "instrument/utility/path-root.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>

namespace
{
void BM_InputFilesRebuild(benchmark::State& state)
{
    cTempRoot root;
    for (int i = 0; i < 1000; ++i)
    {
        const std::string name = i % 33 == 0 ? "head" + std::to_string(i) + ".hdf" : "file" + std::to_string(i) + ".txt";
        root.WriteFile("/media/sda1/" + name, "x");
    }
    InputFiles panel;
    panel.show();
    panel.set_file_type(Ui::FILE_USB_TO_HEAD);
    cObjects::currentInput = Ui::INPUT_FILES;
    for (auto _ : state)
    {
        panel.update_text();
        QCoreApplication::sendPostedEvents();
    }
    cObjects::currentInput = Ui::INPUT_MENU;
}
BENCHMARK(BM_InputFilesRebuild)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
} // namespace
