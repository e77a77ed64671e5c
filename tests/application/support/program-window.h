#pragma once
// The whole program in this process, as a GUI test meets it: a fresh path root with a gauge
// head file (unless asked without), the simulated instrument on its pseudo-terminals, the
// program-wide objects as the program builds them and the main window, offscreen. One at a time
// per process (the objects are the program's own).
#include "application/window/main-window.h"
#include "instrument/main/program-objects.h"
#include "instrument/utility/power-on.h"
#include "tests/support/child-process.h"
#include "tests/support/temp-root.h"

#include <QTranslator>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cProgramWindow
{
public:
    struct sOptions
    {
        bool withHead = true;
        // The remote settings file (".ifconfig"), e.g. the TCP port; none when empty.
        std::string ifconfig;
        std::vector<std::string> simulatorOptions;
        // Called with the root once its head file is there, before anything starts.
        std::function<void(cTempRoot&)> prepare;
    };
    cProgramWindow() : cProgramWindow(sOptions()) {}
    explicit cProgramWindow(const sOptions& options);
    ~cProgramWindow();
    cProgramWindow(const cProgramWindow&) = delete;
    cProgramWindow& operator=(const cProgramWindow&) = delete;

    // One control line to the simulator; true once it answered "ok".
    bool Control(const std::string& line);
    // Runs the event loop until done() holds or the time is up; done()'s last answer.
    static bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000);

    // Waits for the load cell's start to end and its follow-up on the home screen to be done: the
    // local-gravity question answered Cancel, or the completion text's five seconds over, so the
    // menu is the panel again and the key lock off. False when that does not come.
    bool AwaitStart();

    MainWindow& Window() { return *window; }
    const Ui_MainWindow& Form() { return window->form(); }
    // The class names of the screen and of the panel on show.
    std::string ShownApp();
    std::string ShownInput();

    cTempRoot root;
    cChildProcess simulator;

private:
    std::unique_ptr<cPowerOn> powerOn;
    std::unique_ptr<sProgramObjects> objects;
    // The application translator, which the program's start-up owns.
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<MainWindow> window;
};
