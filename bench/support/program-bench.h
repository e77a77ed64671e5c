#pragma once
// The whole program in the benchmark's process (the GUI tests' program window: the real
// managers, the simulated instrument on its pseudo-terminals, the main window offscreen), built
// once with its head and left a few seconds for the load cell to come up; and the thread's
// processor time.
#include "bench/support/thread-cpu.h"
#include "tests/application/support/program-window.h"

#include <memory>

inline cProgramWindow& BenchProgram()
{
    static std::unique_ptr<cProgramWindow> run;
    if (!run)
    {
        run = std::make_unique<cProgramWindow>();
        cProgramWindow::WaitFor([] { return false; }, 3000);
    }
    return *run;
}
