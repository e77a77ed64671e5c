// The refresh of the pressure units chooser while it is the current panel, as the main window
// runs it on its 150 ms tick whenever the refresh request is raised: 49 buttons, the two pages
// of the user units relaid, the page and system of the current unit, and the posted relayout
// handled. The main units alternate between a Metric and an Imperial unit, so every refresh
// moves page, system and dots. Offscreen, under the application style sheet, over the program's
// own managers under a fresh path root (no modules: the units are the head manager's).
// Before any Qt header: a core header names a member "slots", which Qt's keyword macro would take.
#include "instrument/main/program-objects.h"

#include "application/dialogs/input-units.h"
#include "instrument/main/objects.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <memory>

namespace
{
void BM_InputUnitsRefresh(benchmark::State& state)
{
    cTempRoot root;
    auto powerOn = std::make_unique<cPowerOn>();
    cPowerOn::SetupDatabase();
    {
        auto objects = std::make_unique<sProgramObjects>();
        QFile sheet(":/stylesheets/hvx7300.qss");
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        InputUnits panel;
        panel.show();
        panel.set_units_target(Ui::UNITS_TARGET_HEAD);
        cObjects::currentInput = Ui::INPUT_UNITS;
        const PressureUnits units[] = {BAR, PSI};
        int turn = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            cObjects::headMgr->getCurrentHead().setUnits(units[turn++ % 2]);
            state.ResumeTiming();
            panel.update_text();
            QCoreApplication::sendPostedEvents();
        }
        cObjects::currentInput = Ui::INPUT_MENU;
        qApp->setStyleSheet(QString());
    }
    cPowerOn::CloseDatabase();
}
BENCHMARK(BM_InputUnitsRefresh)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
} // namespace
