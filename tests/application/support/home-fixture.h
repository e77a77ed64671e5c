#pragma once
// The home screen over the real managers and the simulated instrument of the dialog fixture
// (absolute base, external barometer, the gauge head "SIM1"), with the prompt panel it raises its
// prompts on. The window is not here: what the screen asks of it (screens, panels, units
// targets, keypad errors) is recorded, and a panel it asks for becomes cObjects::currentInput as
// the window would make it.
#include "application/panels/input-nag.h"
#include "application/screens/app-home.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/support/jump-clock.h"

#include <functional>
#include <string>
#include <vector>

class HomeTest : public DialogTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's clock from the first test on, for good: a jump never goes back, so no
    // stopwatch of the instrument sees time run backwards.
    static cJumpClock& Clock();

    // The core's 50 ms and 15 ms steps, then the screen's reading cycle.
    void Tick();
    // Ticks about every 20 ms until done() holds, at most ms; done() at the end.
    bool TickUntil(const std::function<bool()>& done, int ms = 5000);

    // Ends a zero whose reply the balance holds (busyzero): the held reply is let through, and
    // the load cell's own time-out, should it still wait, is jumped over.
    void EndHeldZero();

    // The prompt on the panel, "" while the prompt panel is not the shown one.
    std::string Prompt() const;
    // The prompt's left (Yes, OK, ABORT) or right (No, Cancel) button.
    void AnswerLeft();
    void AnswerRight();

    std::string ReadingText() const;
    std::string ReadingStyle() const;
    template <class T>
    T* Find(const char* name) const
    {
        return home->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<InputNag> nag;
    std::unique_ptr<AppHome> home;
    std::vector<int> inputs;  // change_input, in order
    std::vector<int> apps;    // change_app
    std::vector<int> targets; // change_units_target
    std::vector<int> auxInputs;
    int parameterErrors = 0;
};
