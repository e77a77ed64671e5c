#pragma once
// The whole program (window, managers, simulated instrument) in a benchmark's process: made on
// first use with the options of that call and kept to the end, the load cell up so the ticks do
// their reading work.
#include "tests/application/support/program-window.h"

#include <memory>

inline cProgramWindow& WindowRun(const cProgramWindow::sOptions& options = cProgramWindow::sOptions())
{
    static std::unique_ptr<cProgramWindow> run;
    if (!run)
    {
        run = std::make_unique<cProgramWindow>(options);
        cProgramWindow::WaitFor([] { return false; }, 3000);
    }
    return *run;
}
