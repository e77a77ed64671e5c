#pragma once
// The mass calibration screen's tests: the screen over the real managers and the real load-cell
// driver with its simulated balance, the prompt panel and the keypad beside it, on a test clock
// that the tests jump through the sequence's long waits.
#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "application/screens/app-mass-cal.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/mass-cal-step.h"
#include "tests/application/support/nag-answer.h"
#include "tests/application/support/paced-clock.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/clock.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using eState = AppMassCal::eState;

class MassCalScreen : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_NE(cObjects::loadCell, nullptr);
        cell = cObjects::loadCell;
        if (cell->getState() == cLoadCell::LOADCELL_OFFLINE)
            cell->setOnline(true);
        ASSERT_TRUE(RunUntil([this] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }, 4000))
            << cell->getState() << " " << cell->getInitializeState();
        savedCustomer = cell->getLinearity();
        savedFactory = cell->getFactoryLinearity();
        cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
        cObjects::instrumentMgr->enableFactoryCal(false);
        Mass(0.0);
        cObjects::currentApp = Ui::APP_MASS_CAL;
        screen = std::make_unique<AppMassCal>();
        QObject::connect(screen.get(), &AppMassCal::change_input,
                         [](Ui::eInput input) { cObjects::currentInput = input; });
        QObject::connect(screen.get(), &AppMassCal::information, [this](std::string text) { shown = text; });
        QObject::connect(screen.get(), &AppMassCal::status, [this](std::string text) { secondary.push_back(text); });
        QObject::connect(&keypad, &InputKeyboard::new_keyboard_value, screen.get(), &AppMassCal::keyboard_execute);
        QObject::connect(screen.get(), &AppMassCal::parameter_error, &keypad, &InputKeyboard::parameter_error);
        screen->show();
        nag.show();
    }
    void TearDown() override
    {
        cObjects::currentApp = Ui::APP_HOME;
        screen.reset();
        Mass(0.0);
        ASSERT_EQ(cDialogInstrument::Control("silent balance off"), "ok");
        if (cell->getState() == cLoadCell::LOADCELL_EXERCISE)
            cell->abortExercise();
        RunUntil([this] { return !cell->isBusy(); }, 4000);
        if (cell->getState() == cLoadCell::LOADCELL_OFFLINE)
            cell->setOnline(true);
        RunUntil([this] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }, 4000);
        cell->getLinearity() = savedCustomer;
        cell->getFactoryLinearity() = savedFactory;
        cell->SaveLinearity(Ui::LINEARITY_CUSTOMER);
        cell->SaveLinearity(Ui::LINEARITY_FACTORY);
        cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_LOCKED);
        cObjects::instrumentMgr->enableFactoryCal(false);
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        DialogTest::TearDown();
    }

    static void Mass(double kg)
    {
        char line[64];
        std::snprintf(line, sizeof line, "mass %.6f", kg);
        ASSERT_EQ(cDialogInstrument::Control(line), "ok");
    }

    // One step of the load cell and one tick of the screen; the test clock follows real time
    // plus the extra given.
    void Tick(int64_t extraUs = 0) { MassCalStep(clock, driveLoadCell ? cell : nullptr, screen.get(), extraUs); }
    bool RunUntil(const std::function<bool()>& done, int ticks, int64_t extraUs = 0)
    {
        for (int i = 0; i < ticks && !done(); ++i)
            Tick(extraUs);
        return done();
    }
    bool RunToState(eState wanted, int ticks = 6000, int64_t extraUs = 0)
    {
        return RunUntil([&] { return screen->getState() == wanted; }, ticks, extraUs);
    }
    // As RunToState, with each state the screen went through on the way, the first included.
    bool RunToState(eState wanted, std::vector<eState>& passed, int ticks, int64_t extraUs = 0)
    {
        return RunUntil(
            [&] {
                if (passed.empty() || passed.back() != screen->getState())
                    passed.push_back(screen->getState());
                return screen->getState() == wanted;
            },
            ticks, extraUs);
    }

    QPushButton* Button(const QString& name) { return screen->findChild<QPushButton*>(name); }
    MDualTextPushButton* Point(const char* column, int i)
    {
        return screen->findChild<MDualTextPushButton*>(QString::fromLatin1(column) + QString::number(i));
    }
    std::string Tags(QWidget* widget) { return widget->property("Tag").toStringList().join(",").toStdString(); }
    void Click(const QString& name)
    {
        QPushButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(button->isVisible()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The wizard buttons a user sees.
    std::vector<std::string> Wizard()
    {
        std::vector<std::string> visible;
        for (const char* name :
             {"buttonInitialize", "buttonGoBack", "buttonZero", "buttonStart", "buttonSave", "buttonNext"})
            if (Button(name)->isVisible())
                visible.push_back(name);
        return visible;
    }

    // Start, the direction answer, Initialize, the initialisation, exercise, span and zero.
    void ToReferences(const std::string& answer)
    {
        ASSERT_NO_FATAL_FAILURE(ToZero(answer));
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EDIT_REFERENCES, 4000));
    }
    // The same up to the zero's start.
    void ToZero(const std::string& answer)
    {
        Click("buttonStart");
        ASSERT_EQ(NagMessage(nag), "Perform upscale calibration only?");
        ASSERT_TRUE(AnswerNag(nag, answer));
        ASSERT_EQ(screen->getState(), AppMassCal::MASS_CAL_READY_TO_INITIALIZE);
        Tick();
        Click("buttonInitialize");
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_LOAD_CYCLE));
        ASSERT_TRUE(RunUntil([&] { return screen->getState() != AppMassCal::MASS_CAL_LOAD_CYCLE; }, 2000));
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EXERCISE_DWELL, 4000));
        // The dwell (two minutes on the load cell's stopwatch), in big steps.
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_WAIT, 6000, 100000));
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_SPAN, 2000, 100000));
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_WAIT, 6000));
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_ZERO, 2000, 100000));
    }

    // Sets the mass and takes the current point once its button is touchable.
    void TakePoint(const char* column, int i, double kg)
    {
        Mass(kg);
        Tick();
        ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_POINT_STABLE, 2000)) << column << i;
        ASSERT_EQ(Tags(Point(column, i)), "ButtonAppStable");
        QTest::mouseClick(Point(column, i), Qt::LeftButton);
        Tick();
    }

    cPacedClock& clock = cPacedClock::Shared();
    cScopedClock scopedClock{clock};
    cLoadCell* cell = nullptr;
    // Clear: the load cell takes no step, as one whose module never answers.
    bool driveLoadCell = true;
    cLinearity savedCustomer;
    cLinearity savedFactory;
    InputNag nag;
    InputKeyboard keypad;
    std::unique_ptr<AppMassCal> screen;
    std::string shown;
    std::vector<std::string> secondary;
};
