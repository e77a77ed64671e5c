/*
 * Runs the home screen on the shared instrument with a live simulated load cell. SetUp waits for a
 * reading, creates the prompt panel and the screen, and connects their signals to lists and a
 * counter that the tests inspect. There is no timer behind the screen here: readings advance only
 * when a test calls Tick or TickUntil. The current input and app are global state, which TearDown
 * puts back for the next test.
 */
#include "tests/application/support/home-fixture.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/load-cell.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <thread>

namespace
{
bool Reading()
{
    const cLoadCell* cell = cObjects::loadCell;
    // The null test comes first, so this can be asked before there is a load cell.
    return cell != nullptr && cell->getState() == cLoadCell::LOADCELL_UPDATE && cell->hasCurrentReading();
}

// The simulated balance takes some seconds to start (and a test may have left it restarting).
void StartLoadCell()
{
    // Up to 3000 rounds of 10 ms, so at least 30 s before it gives up, and no wait at all when a
    // reading is there. It reports nothing itself; SetUp checks Reading() afterwards.
    for (int i = 0; i < 3000 && !Reading(); ++i)
    {
        cPeriodicWork::UpdateModules();
        cPeriodicWork::UpdateEmm();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
} // namespace

cJumpClock& HomeTest::Clock()
{
    // Installed once and never taken away: the simulator's threads may read it until the end.
    static cJumpClock* const clock = [] {
        auto* c = new cJumpClock;
        cClock::Install(c);
        return c;
    }();
    return *clock;
}

void HomeTest::SetUp()
{
    DialogTest::SetUp();
    // Called for its side effect: the clock is installed before the load cell is started and stays
    // for the later tests.
    Clock();
    StartLoadCell();
    ASSERT_TRUE(Reading()) << "the simulated load cell did not start";
    cObjects::currentApp = Ui::APP_HOME;
    nag = std::make_unique<InputNag>();
    home = std::make_unique<AppHome>();
    // Stands in for the window's input handling. Each request is recorded, but only values from
    // INPUT_MENU up to just below INPUT_BACK become current; INPUT_BACK returns to the menu, and
    // other values leave the current input alone. The prompt panel is then told the input that
    // really applies.
    const auto select = [this](int input) {
        inputs.push_back(input);
        if (input >= Ui::INPUT_MENU && input < Ui::INPUT_BACK)
            cObjects::currentInput = input;
        else if (input == Ui::INPUT_BACK)
            cObjects::currentInput = Ui::INPUT_MENU;
        nag->input_changed(static_cast<Ui::eInput>(cObjects::currentInput));
    };
    QObject::connect(nag.get(), &InputNag::change_input, home.get(), [select](Ui::eInput input) { select(input); });
    QObject::connect(home.get(), &AppHome::change_input, home.get(), select);
    QObject::connect(home.get(), &AppHome::change_app, home.get(), [this](int app) { apps.push_back(app); });
    QObject::connect(home.get(), &AppHome::change_units_target, home.get(), [this](int t) { targets.push_back(t); });
    QObject::connect(home.get(), &AppHome::change_aux_input, home.get(), [this](int f) { auxInputs.push_back(f); });
    QObject::connect(home.get(), &AppHome::parameter_error, home.get(), [this] { ++parameterErrors; });
    home->update_text();
    home->PullAllExcept(nullptr);
}

void HomeTest::TearDown()
{
    // The screen is the context object of all the connections, so destroying it first cuts them
    // before the prompt panel goes.
    home.reset();
    nag.reset();
    // The priority is static and outlives the panel, so it would otherwise carry over into the
    // next test.
    InputNag::setCurrPriority(NAG_PRIORITY_LOW);
    cObjects::currentApp = Ui::APP_HOME;
    DialogTest::TearDown();
}

void HomeTest::Tick()
{
    cPeriodicWork::UpdateModules();
    cPeriodicWork::UpdateEmm();
    home->update_reading();
}

bool HomeTest::TickUntil(const std::function<bool()>& done, int ms)
{
    // Measured on the steady clock, so a jump of the test's clock does not shorten the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end)
    {
        Tick();
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

void HomeTest::EndHeldZero()
{
    ASSERT_EQ(cDialogInstrument::Control("busyzero 0"), "ok");
    // The result is not used, because a load cell that stays busy is dealt with by jumping the
    // clock below instead of waiting the time out.
    TickUntil([] { return !cObjects::loadCell->isBusy(); }, 3000);
    if (cObjects::loadCell->isBusy())
        Clock().Jump(60000000);
    // Also waits for a reading to return, at most 30 s. A timeout is not reported here, so the
    // caller has to check the state it needs.
    TickUntil([] { return Reading() && !cObjects::loadCell->isBusy(); }, 30000);
}

std::string HomeTest::Prompt() const
{
    // The label can still hold the text of an earlier prompt, so it counts only while the prompt
    // is the current input.
    if (cObjects::currentInput != Ui::INPUT_NAG)
        return "";
    return nag->findChild<QLabel*>(QStringLiteral("labelText"))->text().toStdString();
}

void HomeTest::AnswerLeft()
{
    // A real click on the panel's button, so the answer takes the panel's own path and its
    // change_input signal ends in select.
    QTest::mouseClick(nag->findChild<QPushButton*>(QStringLiteral("pushButton_Left")), Qt::LeftButton);
}

void HomeTest::AnswerRight()
{
    QTest::mouseClick(nag->findChild<QPushButton*>(QStringLiteral("pushButton_Right")), Qt::LeftButton);
}

std::string HomeTest::ReadingText() const
{
    return Find<QLabel>("labelMainReading")->text().toStdString();
}

std::string HomeTest::ReadingStyle() const
{
    // The style is read from the label's Tag property; a label without one gives "".
    return Find<QLabel>("labelMainReading")->property("Tag").toString().toStdString();
}
