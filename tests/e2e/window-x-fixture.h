#pragma once
// The real program and the simulated instrument under an X server of the test's own, as the
// window's X tests start them: the display, the simulator, the program up to its open gate and
// the start's local-gravity question answered; the menu's title kept to tell the menu from
// another panel in a screenshot.
#include "tests/application/support/keypad-geometry.h"
#include "tests/application/support/menu-x.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/window-panels-x.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

class cWindowX : public ::testing::Test
{
protected:
    // The offscreen layouts the test touches by, measured before the X server starts.
    virtual void Measure() {}
    // What the root needs before the simulator and the program start.
    virtual void Prepare() {}
    virtual std::vector<std::string> SimulatorOptions() const { return {}; }

    void SetUp() override
    {
        if (!cXServer::Available())
            GTEST_SKIP() << "no Xvfb or xdotool";
        Measure();
        std::string error;
        ASSERT_TRUE(x.Start(error)) << error;
        for (const auto& [name, value] : x.Environment())
            ::setenv(name.c_str(), value.c_str(), 1);
        ASSERT_NO_FATAL_FAILURE(Prepare());
        ASSERT_TRUE(run.StartSimulator(SimulatorOptions()));
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        if (run.instrument.Running())
        {
            run.instrument.Signal(SIGTERM);
            EXPECT_EQ(run.instrument.Wait(20000), 0);
        }
    }
    bool Start()
    {
        if (!run.StartInstrument() || !run.WaitForGate())
            return false;
        run.DrainErrors();
        // A fresh store asks for the local gravity at every start; Cancel leaves it asking.
        shown = CancelGravityQuestion(x);
        menu = shown;
        return !shown.isNull() && MenuX::Drawn(shown);
    }
    // The program ended with the signal a user's shutdown sends, and started again on its root.
    bool Restart()
    {
        run.client.Close();
        run.instrument.Signal(SIGTERM);
        return run.instrument.Wait(20000) == 0 && Start();
    }
    static bool SameArea(const QImage& a, const QRect& area, const QImage& b)
    {
        return !a.isNull() && !b.isNull() && a.copy(area) == b.copy(area);
    }
    bool MenuShown(const QImage& image) const { return SameArea(image, MenuX::INPUT_TITLE, menu); }
    // Taps the keys of the open keypad, then OK.
    bool Tap(const std::string& keys) { return TapKeys(x, keys); }
    // The open keypad refused its entry: the entry in its error style.
    static bool Refused(const QImage& image)
    {
        return bool(StyleCaseHolds(image, KeypadGeometry().edit, KeypadLook::ERROR_LOOK));
    }

    cXServer x;
    cInstrumentRun run;
    // The screen last grabbed, and the one with the menu after the start.
    QImage shown;
    QImage menu;
};
