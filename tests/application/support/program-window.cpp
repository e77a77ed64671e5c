/*
 * Brings up the program and its simulated instrument for a test and takes both down again. The
 * constructor fills the path root, starts the simulator in it and builds the database, program
 * objects, translator and window in that order; the destructor goes the other way and stops the
 * simulator last. Tests then turn the event loop through WaitFor, on which Control and AwaitStart
 * are built. The simulator's output file, sim.out in the root, carries its readiness and its
 * answers.
 */
#include "tests/application/support/program-window.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "tests/application/support/nag-answer.h"
#include "instrument/main/periodic-work.h"
#include "instrument/utility/error.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QThread>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace
{
// An empty QStackedWidget has no current widget, so null gives "".
std::string Title(QWidget* page)
{
    return page != nullptr ? page->metaObject()->className() : "";
}
} // namespace

cProgramWindow::cProgramWindow(const sOptions& options)
{
    if (!options.ifconfig.empty())
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", options.ifconfig);
    if (options.withHead)
    {
        cChildProcess head;
        head.Start(HVX7300_HEAD_FILE_PROGRAM, {"SIM1", "10", "100"}, root.Path(), root.Path() + "/head-file.out", false);
        head.Wait(10000);
    }
    if (options.prepare)
        options.prepare(root);
    simulator.Start(HVX7300_SIM_PROGRAM, options.simulatorOptions, root.Path(), root.Path() + "/sim.out", true);
    // Polls for the word "ready" for at most 500 x 10 ms, about five seconds.
    for (int i = 0; i < 500 && root.ReadFile("/sim.out").find("ready") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // These are program-wide, so values left by an earlier window in this process are overwritten
    // before anything reads them.
    cObjects::currentApp = 0;
    cObjects::currentInput = 0;
    cObjects::currentHead = 28;
    cPeriodicWork::Reset();
    powerOn = std::make_unique<cPowerOn>();
    cPowerOn::SetupDatabase();
    objects = std::make_unique<sProgramObjects>();
    translator = std::make_unique<QTranslator>();
    window = std::make_unique<MainWindow>();
    // As the program's start-up: the stored language applied.
    window->set_translator(qobject_cast<QApplication*>(QCoreApplication::instance()), translator.get());
    window->show();
}

cProgramWindow::~cProgramWindow()
{
    window.reset();
    translator.reset();
    objects.reset();
    powerOn.reset();
    cPowerOn::CloseDatabase();
    cError::Clear();
    while (cError::sizeLocal() > 0)
        cError::PopLocal();
    simulator.Signal(SIGTERM);
    simulator.Wait(5000);
}

bool cProgramWindow::Control(const std::string& line)
{
    // The size is taken before the line is written, so even an immediate answer counts as growth.
    const std::string before = root.ReadFile("/sim.out");
    simulator.Write(line + "\n");
    return WaitFor([&] { return root.ReadFile("/sim.out").size() > before.size(); });
}

bool cProgramWindow::WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // done() is asked before the clock, so a condition that already holds succeeds even with a
    // timeout of 0. It runs once per turn and must bear repeated calls.
    while (!done())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

bool cProgramWindow::AwaitStart()
{
    const auto started = [] {
        // Read anew on each poll, as the pointer may still be null early on.
        cLoadCell* cell = cObjects::loadCell;
        return cell != nullptr && !cell->isBusy() && !cObjects::instrumentMgr->getKeyLockEnabled();
    };
    if (!WaitFor(started, 60000))
        return false;
    if (cObjects::currentInput == Ui::INPUT_NAG &&
        NagMessage(*Form().frameInputNag) == "Please set local gravity before using.  Set value now?")
        AnswerNag(*Form().frameInputNag, "Cancel");
    return WaitFor([] { return cObjects::currentInput == Ui::INPUT_MENU; }, 8000);
}

std::string cProgramWindow::ShownApp()
{
    const Ui_MainWindow& f = Form();
    // These two frames are not pages of frameApp, which keeps a current page regardless, so they
    // are asked first.
    if (f.frameAppTouchscreenCalibration->isVisible())
        return Title(f.frameAppTouchscreenCalibration);
    if (f.frameAppInstallerProgress->isVisible())
        return Title(f.frameAppInstallerProgress);
    return Title(f.frameApp->currentWidget());
}

std::string cProgramWindow::ShownInput()
{
    const Ui_MainWindow& f = Form();
    if (f.frameInputAlpha->isVisible())
        return Title(f.frameInputAlpha);
    return Title(f.frameInput->currentWidget());
}
