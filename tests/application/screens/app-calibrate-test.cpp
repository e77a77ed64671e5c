// The calibration wizard over the real managers and the simulated instrument: the device and
// function pages, the page walk with its dots, the restarts, Forward's checks, the local-gravity
// reminder, and one- and two-point calibrations of the simulated ambient-pressure sensor down to
// what the module keeps.
#include "application/screens/app-calibrate-form.h"
#include "application/screens/app-calibrate.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "simulator/sim-environmental.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-sensor-board.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/screen-bench.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

namespace
{
cSensorMgr& Sensors()
{
    return *cObjects::senMgr;
}

cHeadMgr& Heads()
{
    return *cObjects::headMgr;
}

// What the simulated module was told to keep is read here, past the instrument's own managers.
// Tests look at Written() and CountCommits() to see whether a calibration reached the module, and
// use SetSensorFaults() to make it stop acknowledging a command.
cSimEnvironmental& Module()
{
    return *cDialogInstrument::Sim().Board()->GetEnvironmental();
}

// The page dots as one word: '-' blank, 'o' a page, '*' the page shown.
std::string Dots(const Ui_AppCalibrate& f)
{
    // The labels are compared by picture content, since a dot's state exists here as nothing but
    // the pixmap it shows.
    const QImage blank = QPixmap(QStringLiteral(":/icons/blank.png")).toImage();
    const QImage active = QPixmap(QStringLiteral(":/icons/circle_active.png")).toImage();
    std::string word;
    for (const QLabel* dot : {f.iconPage1, f.iconPage2, f.iconPage3, f.iconPage4})
    {
        // ReturnByValue selects the overload that hands back a QPixmap instead of a pointer. A
        // picture that is neither the blank nor the active one falls through to 'o', and so does a
        // label without a pixmap, whose image is null.
        const QImage shown = dot->pixmap(Qt::ReturnByValue).toImage();
        word += shown == blank ? '-' : shown == active ? '*' : 'o';
    }
    return word;
}

// Fixture for the wizard tests. Input goes in as mouse clicks on buttons found by object name and
// as keys on the bench's keypad. Results are read in three places: the widgets, the sensor and
// head managers, and the simulated module. A test starts on the device page with the As Found
// type, ambient pressure in bar, zero 0 and span 1. The managers are reached through global
// pointers, so TearDown() puts back the shared state that tests change.
class Calibrate : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The sheet is set on the whole application before the screen is shown, so the pixel test
        // grabs the screen with its styled colours.
        qApp->setStyleSheet(ReadStyleSheet());
        bench.Wire(&screen);
        // The emitted targets are kept in order. The units test clears the list before a click and
        // looks at the last entry after it.
        QObject::connect(&screen, &AppCalibrate::change_units_target,
                         [this](Ui::eUnitsTarget t) { targets.push_back(t); });
        // With As Found a touch on a reading button opens the keypad, so tests can type readings.
        // With Live the touch takes the sensor's value instead.
        Sensors().SetCalType(Ui::CAL_TYPE_AS_FOUND);
        cStringCvt bar;
        // The cast selects the assignment from an unsigned number. The unit matters because the
        // pressures typed and expected by the tests, such as 0.55 and 1.1, are in bar.
        bar = static_cast<unsigned>(BAR);
        ASSERT_TRUE(Sensors().Units(Ui::DEVICE_AMB_PRESS, bar));
        ResetModule();
        screen.resize(528, 480);
        // isVisible() is true only when the ancestors are shown too, so the visibility checks need
        // the screen itself on show.
        screen.show();
        Enter();
    }
    // Runs even when an assertion ended the test early, so a fault, a Live type or a pending head
    // save set by one test does not reach the next. The base class comes last, after the last use
    // of the managers and the module here.
    void TearDown() override
    {
        Module().SetSensorFaults(sSimSensorFaults());
        Sensors().SetCalType(Ui::CAL_TYPE_AS_FOUND);
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        Heads().SetCurrentPressureType(GAUGE);
        cObjects::currentApp = Ui::APP_HOME;
        cObjects::currentInput = Ui::INPUT_MENU;
        DialogTest::TearDown();
    }

    static cEnvironmentalMonitor* Emm() { return cObjects::sensorBoard->getEMM(); }
    // The ambient-pressure sensor back to zero 0 and span 1, in the instrument and the module.
    static void ResetModule()
    {
        cStringCvt clear;
        // The value "?" is a request to clear, not a number to store.
        clear = "?";
        // A failing ASSERT returns from this helper and not from the test that called it. The same
        // holds for Click(), Type() and the other helpers with assertions.
        ASSERT_TRUE(Sensors().SetZero(Ui::DEVICE_AMB_PRESS, clear));
        ASSERT_TRUE(Sensors().SetSpan(Ui::DEVICE_AMB_PRESS, clear));
    }

    // The wizard entered from another screen, as the window enters it.
    void Enter()
    {
        // The detour over the home screen is needed: choosing the calibration screen while it is
        // already shown keeps the page and its entries.
        bench.select_app(Ui::APP_HOME);
        bench.select_app(Ui::APP_CALIBRATE);
        screen.ResetToStartCalibration();
        // Drops the screen changes recorded on the way in, so that a test sees just those its own
        // clicks cause.
        bench.TakeMoves();
    }

    // Pages are identified by the object name of the stack's current widget, for example
    // "frameOnePoint".
    std::string Page() const { return f.frameCalibration->currentWidget()->objectName().toStdString(); }
    void Click(const char* name)
    {
        // The lookup is by object name, so renaming a button in the form breaks the tests at run
        // time and not when they are built. The printed name tells which one is missing.
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        // A real mouse event is sent, so a button that swallows touches while greyed does so here
        // as well. Calling the slot directly would go round that.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    MDualTextPushButton* Button(const char* name) const
    {
        return screen.findChild<MDualTextPushButton*>(QString::fromLatin1(name));
    }
    // A list is joined with blanks, a plain string comes out as it is, and a widget without the
    // property gives an empty string. Tests use it to tell "ButtonAppGreyed" from "ButtonApp", a
    // difference that isEnabled() does not show.
    static std::string Tag(const QWidget* widget) { return widget->property("Tag").toStringList().join(' ').toStdString(); }
    std::string Prompt() const { return bench.Prompt().toStdString(); }
    // A value typed on the keypad the button opens.
    void Type(const char* button, const std::string& keys)
    {
        Click(button);
        // Checked before typing: a button that swallowed the touch leaves no keypad open, and the
        // keys would then go nowhere useful. The message names the button.
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD) << button;
        bench.TypeOnKeypad(keys);
    }
    // The module's reports and the wizard's 150 ms step, until done() holds (at most 5 s).
    bool TickUntil(const std::function<bool()>& done)
    {
        // The steady clock keeps the limit right when the system time is changed. done() is asked
        // before the first step, so a condition that already holds costs no time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end)
        {
            // The modules and the environmental monitor are updated before the wizard's step, so
            // the wizard works with what they have just reported. Posted events are handled last,
            // before the next look at done().
            cPeriodicWork::UpdateModules();
            cPeriodicWork::UpdateEmm();
            screen.update_changes();
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Asked once more, so a condition that became true in the last round counts even if the
        // time ran out with it. done() must therefore bear being called again after it has
        // returned true.
        return done();
    }
    void OpenPage(const char* device, const char* function)
    {
        Click(device);
        Click(function);
    }
    static double FirstHeadSlope()
    {
        cStringCvt index;
        // The cStringCvt serves here as the carrier of the table index. Index 0 is the first point
        // of the customer linearity table.
        index.SetIndex(0);
        return Sensors()
            .GetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, index)
            .GetDouble();
    }
    // The head's point table with what an entry and Adjust leave behind: a new first slope in
    // force and the entries still to be saved.
    void OpenHeadTableWithChanges()
    {
        // The head has no function page, so one click leads to the setup and Forward leads on to
        // the table.
        Click("buttonHead");
        Click("buttonPageForward");
        ASSERT_EQ(Page(), "frameLinearization");
        cStringCvt adjusted;
        adjusted = "1.001";
        // One object carries both the new slope and the point it belongs to.
        adjusted.SetIndex(0);
        ASSERT_TRUE(
            Sensors().SetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, adjusted));
        // This flag marks the head's changes as not yet saved. Tests watch it together with the
        // first slope: dropping the changes must bring back the old slope and clear the flag.
        cObjects::instrumentMgr->setCurrentHeadSaveRequired(true);
    }

    // The order of these members matters. The bench is built before the screen and outlives it,
    // and f binds to the screen's form, so it has to follow the screen.
    cScreenBench bench;
    AppCalibrate screen;
    const Ui_AppCalibrate& f = *screen.ui;
    std::vector<Ui::eUnitsTarget> targets;
};
} // namespace

TEST_F(Calibrate, EachDeviceOffersItsFunctionsAndBecomesTheSensorManagersDevice)
{
    // One row per device button. An empty units text leaves the text of the units button
    // unchecked. Relative humidity is the one device whose units button must be disabled.
    struct
    {
        const char* button;
        Ui::eDevice device;
        bool onePoint, linearization, levels;
        const char* label; // on the function page
        const char* units; // on the one-point page; "" for the head, which has none
        bool unitsUsable;
    } const cases[] = {
        {"buttonHeadTempProbe", Ui::DEVICE_HEAD_TEMP, true, true, false, "Head Temperature", "", true},
        {"buttonAmbientPressure", Ui::DEVICE_AMB_PRESS, true, false, true, "Ambient Pressure", "bar", true},
        {"buttonAmbientTemperature", Ui::DEVICE_AMB_TEMP, true, false, false, "Ambient Temperature", "", true},
        {"buttonRelativeHumidity", Ui::DEVICE_HUMIDITY, true, false, false, "Relative Humidity", "%RH", false},
        {"buttonBarometer", Ui::DEVICE_BARO, true, true, true, "Barometer", "", true},
        {"buttonVacuumSensor", Ui::DEVICE_VACUUM, true, false, true, "Vacuum Sensor", "", true},
        {"buttonHead", Ui::DEVICE_HEAD, false, true, false, "", "", true},
    };
    for (const auto& c : cases)
    {
        Enter();
        ASSERT_TRUE(screen.findChild<QWidget*>(QString::fromLatin1(c.button))->isVisible()) << c.button;
        Click(c.button);
        EXPECT_EQ(Sensors().GetCalDevice(), c.device) << c.button;
        // The head goes straight to the linearity setup, with no function page and no one-point
        // page. The checks below do not apply to it, so its row ends here.
        if (c.device == Ui::DEVICE_HEAD)
        {
            EXPECT_EQ(Page(), "frameSetupLinearity");
            EXPECT_EQ(f.labelWizardState->text().toStdString(),
                      Heads().GetShortHeadString() + "\nLinearization (Gauge)");
            continue;
        }
        ASSERT_EQ(Page(), "frameCalFunctionSelect") << c.button;
        EXPECT_EQ(f.labelWizardState->text().toStdString(), c.label);
        EXPECT_EQ(f.buttonOnePoint->isVisible(), c.onePoint) << c.button;
        // The two-point button shares the onePoint column, because the devices with a function
        // page offer both calibrations or neither.
        EXPECT_EQ(f.buttonTwoPoint->isVisible(), c.onePoint) << c.button;
        EXPECT_EQ(f.buttonLinearization->isVisible(), c.linearization) << c.button;
        Click("buttonOnePoint");
        ASSERT_EQ(Page(), "frameOnePoint");
        EXPECT_EQ(f.iconLevelOnePoint->isVisible(), c.levels) << c.button;
        EXPECT_EQ(f.labelWizardState->text().toStdString(), std::string(c.label) + ": One Point");
        // The texts left open in the table depend on units that this fixture does not set.
        if (*c.units != '\0')
        {
            EXPECT_EQ(f.buttonOnePointUnits->text().toStdString(), c.units) << c.button;
        }
        EXPECT_EQ(f.buttonOnePointUnits->isEnabled(), c.unitsUsable) << c.button;
        EXPECT_FALSE(f.labelOnePointLive->text().isEmpty()) << c.button;
    }
}

TEST_F(Calibrate, EveryPathWalksForwardAndBackWithItsDotsAndPageButtons)
{
    // Forward: "off" disabled, "grey" deaf (a click does nothing), "on" usable.
    struct sStep
    {
        const char* click;
        const char* page;
        // Four characters, one per dot from left to right. "o*oo" is the second of four pages. The
        // one-point and two-point paths use the middle dots alone: "-o*-" has the outer two blank
        // and the third one active.
        const char* dots;
        bool back;
        const char* forward;
    };
    // A row's steps run in order on one wizard, and each starts from the page the step before it
    // left. A repeated click on a grey Forward with the same page expected proves that the click
    // does nothing.
    struct
    {
        const char* path;
        std::vector<sStep> steps;
    } const cases[] = {
        {"head",
         {{"buttonHead", "frameSetupLinearity", "*ooo", true, "on"},
          {"buttonPageForward", "frameLinearization", "o*oo", true, "on"},
          {"buttonPageForward", "frameLinearityResults", "oo*o", true, "on"},
          {"buttonPageForward", "frameLinearityCoefficients", "ooo*", true, "grey"},
          {"buttonPageForward", "frameLinearityCoefficients", "ooo*", true, "grey"},
          {"buttonPageBack", "frameLinearityResults", "oo*o", true, "on"},
          {"buttonPageBack", "frameLinearization", "o*oo", true, "on"},
          {"buttonPageBack", "frameSetupLinearity", "*ooo", true, "on"},
          {"buttonPageBack", "frameCalDeviceSelect", "----", false, "off"}}},
        {"barometer linearization",
         {{"buttonBarometer", "frameCalFunctionSelect", "----", true, "grey"},
          {"buttonPageForward", "frameCalFunctionSelect", "----", true, "grey"},
          {"buttonLinearization", "frameSetupLinearity", "*ooo", true, "on"},
          {"buttonPageBack", "frameCalFunctionSelect", "----", true, "grey"},
          {"buttonPageBack", "frameCalDeviceSelect", "----", false, "off"}}},
        {"one point",
         {{"buttonAmbientPressure", "frameCalFunctionSelect", "----", true, "grey"},
          {"buttonOnePoint", "frameOnePoint", "-o*-", true, "grey"},
          {"buttonPageForward", "frameOnePoint", "-o*-", true, "grey"},
          {"buttonPageBack", "frameCalFunctionSelect", "----", true, "grey"}}},
        {"two points",
         {{"buttonVacuumSensor", "frameCalFunctionSelect", "----", true, "grey"},
          {"buttonTwoPoint", "frameTwoPoint", "-o*-", true, "grey"},
          {"buttonPageBack", "frameCalFunctionSelect", "----", true, "grey"},
          {"buttonPageBack", "frameCalDeviceSelect", "----", false, "off"}}},
    };
    for (const auto& c : cases)
    {
        Enter();
        ASSERT_EQ(Page(), "frameCalDeviceSelect") << c.path;
        EXPECT_EQ(Dots(f), "----") << c.path;
        EXPECT_EQ(f.labelWizardState->text().toStdString(), "Select Device");
        for (const sStep& s : c.steps)
        {
            const std::string where = std::string(c.path) + ", " + s.click + " -> " + s.page;
            Click(s.click);
            // Fatal, because the later steps click buttons of the page expected here.
            ASSERT_EQ(Page(), s.page) << where;
            EXPECT_EQ(Dots(f), s.dots) << where;
            EXPECT_EQ(f.buttonPageBack->isEnabled(), s.back) << where;
            // Enabled is asked before the tag, since "grey" describes a button that still takes
            // mouse events but ignores them. An unknown tag is passed on as it is and shows up in
            // the failure text.
            const std::string forward = !f.buttonPageForward->isEnabled()               ? "off"
                                        : Tag(f.buttonPageForward) == "ButtonAppGreyed" ? "grey"
                                        : Tag(f.buttonPageForward) == "ButtonApp"       ? "on"
                                                                                        : Tag(f.buttonPageForward);
            EXPECT_EQ(forward, s.forward) << where;
        }
    }
}

TEST_F(Calibrate, EntryRestartsOnTheDevicePageAndAReselectionKeepsThePage)
{
    OpenPage("buttonAmbientPressure", "buttonOnePoint");
    // A value that is accepted disables its button. That is how this and later tests recognise an
    // entered value.
    Type("buttonOnePointReference", "1");
    ASSERT_FALSE(f.buttonOnePointReference->isEnabled()) << "entered";

    // Chosen again while it is the screen shown: the page and the entry stay.
    bench.select_app(Ui::APP_CALIBRATE);
    EXPECT_EQ(Page(), "frameOnePoint");
    EXPECT_FALSE(f.buttonOnePointReference->isEnabled());

    Enter();
    EXPECT_EQ(Page(), "frameCalDeviceSelect");
    EXPECT_FALSE(f.buttonPageBack->isEnabled());
    EXPECT_FALSE(f.buttonPageForward->isEnabled());
    Click("buttonAmbientPressure");
    Click("buttonOnePoint");
    // Both signs of an entry have to go: the button is usable again and its value text is empty.
    EXPECT_TRUE(f.buttonOnePointReference->isEnabled()) << "the entry was reset";
    EXPECT_TRUE(f.buttonOnePointReference->getRightText().isEmpty());
}

TEST_F(Calibrate, ADeviceChangedFromOutsideRestartsTheWizardAndItsOwnChoiceComesBackAsNoChange)
{
    // The window reports the sensor manager's device whenever it changed.
    const auto outside = [this](Ui::eDevice device) {
        // The manager changes first and the screen is told afterwards, so the screen finds the new
        // device already in place when it reacts.
        Sensors().SetCalDevice(device);
        screen.select_cal_device(device);
    };
    struct
    {
        const char* what;
        Ui::eDevice device;
        const char* page;
    } const cases[] = {
        {"another device", Ui::DEVICE_BARO, "frameCalDeviceSelect"},
        {"the device shown", Ui::DEVICE_AMB_PRESS, "frameOnePoint"},
    };
    // With ambient pressure open, a report of the barometer leads back to the device page, while a
    // report of ambient pressure itself leaves the one-point page alone.
    for (const auto& c : cases)
    {
        Enter();
        OpenPage("buttonAmbientPressure", "buttonOnePoint");
        outside(c.device);
        EXPECT_EQ(Page(), c.page) << c.what;
    }

    // The head chosen here: the window's report of it resets nothing the user set since.
    Enter();
    Click("buttonHead");
    cStringCvt five;
    five = "5";
    // The number of points is set after the head was chosen, so it serves as a marker: a restart
    // caused by the late report would show in the page or in this number.
    ASSERT_TRUE(Sensors().LinearityPoints(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, five));
    // SetCalDevice() is not called again, because the click on the head has already set it. This
    // is the echo of the wizard's own choice.
    screen.select_cal_device(Ui::DEVICE_HEAD);
    EXPECT_EQ(Sensors().GetLinearityPoints(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER).GetUnsigned(), 5u);
    EXPECT_EQ(Page(), "frameSetupLinearity");
    // A later choice of the same device from outside is one again.
    outside(Ui::DEVICE_BARO);
    EXPECT_EQ(Page(), "frameCalDeviceSelect");
}

TEST_F(Calibrate, ForwardFromTheSetupLooksAtTheVacuumOnlyLiveAndRefusesTheWrongReference)
{
    // The cases switch this head between gauge and absolute. The head outlives the test, so its
    // native type is remembered and put back at the end.
    const PType native = Heads().getCurrentHead().getNativePressureType();
    Heads().getCurrentHead().setNativePressureType(ABSOLUTE);
    // The pairs sit on both sides of the limit. Below 1000 mTorr the reference counts as pumped
    // down, from 1000 on as vented. Live gauge work therefore refuses 999 and accepts 1000, and
    // live absolute work does the opposite. The As Found rows use the two refused combinations and
    // must pass.
    struct
    {
        Ui::eCalType type;
        double vacuumMTorr;
        PType pressureType;
        const char* prompt; // "" when the table is shown
    } const cases[] = {
        {Ui::CAL_TYPE_LIVE, 999, GAUGE, "Reference should be vented for gauge linearization"},
        {Ui::CAL_TYPE_LIVE, 1000, GAUGE, ""},
        {Ui::CAL_TYPE_LIVE, 1000, ABSOLUTE, "Reference should be pumped down for absolute linearization"},
        {Ui::CAL_TYPE_LIVE, 999, ABSOLUTE, ""},
        {Ui::CAL_TYPE_AS_FOUND, 999, GAUGE, ""},
        {Ui::CAL_TYPE_AS_FOUND, 1000, ABSOLUTE, ""},
    };
    for (const auto& c : cases)
    {
        const std::string what = std::to_string(c.vacuumMTorr) + " mTorr, type " + std::to_string(c.pressureType) +
                                 (c.type == Ui::CAL_TYPE_LIVE ? " live" : " as found");
        // The type set while the reference is pumped down, then the vacuum of the case.
        ASSERT_EQ(cDialogInstrument::Control("vacuum 75"), "ok");
        // SetCurrentPressureType() below is to succeed, so the wait lasts until the head manager
        // accepts the residual pressure. The command alone is not enough, as the new vacuum has to
        // be reported first.
        ASSERT_TRUE(TickUntil([] { return Heads().isResidualPressureOk(); })) << what;
        Enter();
        Click("buttonHead");
        ASSERT_TRUE(Heads().SetCurrentPressureType(c.pressureType)) << what;
        ASSERT_EQ(cDialogInstrument::Control("vacuum " + std::to_string(c.vacuumMTorr)), "ok");
        const Pressure wanted(c.vacuumMTorr, MTORR, ABSOLUTE);
        // Forward judges the sensor's reading and not the simulator's setting, so the reading must
        // have arrived. The tolerance of 0.5 mTorr is half the distance between 999 and 1000,
        // which keeps the two apart.
        ASSERT_TRUE(TickUntil([&] {
            const Pressure read = cObjects::sensorBoard->getVacuumSensor()->getPressure();
            return std::fabs(read.get_double(MTORR, ABSOLUTE) - c.vacuumMTorr) < 0.5;
        })) << what;
        Sensors().SetCalType(c.type);
        bench.TakeMoves();
        Click("buttonPageForward");
        EXPECT_EQ(Prompt(), c.prompt) << what;
        // A refusal leaves the wizard on the setup page. Otherwise the point table opens.
        EXPECT_EQ(Page(), *c.prompt != '\0' ? "frameSetupLinearity" : "frameLinearization") << what;
        // The message is closed, so that it cannot pass for the next case's prompt.
        if (*c.prompt != '\0')
            bench.Answer("OK");
    }
    Heads().getCurrentHead().setNativePressureType(native);
    ASSERT_EQ(cDialogInstrument::Control("vacuum 75"), "ok");
}

TEST_F(Calibrate, TheLocalGravityReminderAppearsOnTheFirstEntryOnly)
{
    // The flag is set by hand, as the reminder depends on it.
    ASSERT_TRUE(cObjects::instrumentMgr->SetLocalGravityWarningCal(true));
    screen.CheckLocalGravityWarning();
    EXPECT_EQ(Prompt(), "Please set local gravity before calibrating.  Set value now?");
    ASSERT_TRUE(bench.Answer("OK"));
    // Screen changes are recorded as text, here "app" followed by the number of the screen.
    const auto moves = bench.TakeMoves();
    EXPECT_NE(std::find(moves.begin(), moves.end(), "app 12"), moves.end()) << "the reference level screen";

    Enter();
    screen.CheckLocalGravityWarning();
    EXPECT_EQ(Prompt(), "") << "once per run, though the flag is still set";
    // The flag survives the reminder, so it cannot be what keeps the second one away. The wizard
    // has to remember by itself that it has already asked.
    EXPECT_TRUE(cObjects::instrumentMgr->GetLocalGravityWarningCal());
}

TEST_F(Calibrate, TwoPointCalibrationOfTheAmbientPressureSensorAsTheModuleKeepsIt)
{
    // The span factor k is the difference of the references over the difference of the readings.
    // The first row gives 0.55 / 0.50 = 1.1, which is 10 % off and refused. In the second k is 1,
    // but the zero 0.55 - 0.61 = -0.06 exceeds 0.035. In the third k is 1 and the zero -0.01, so
    // both fit.
    struct
    {
        const char* lowReading;
        const char* highReading;
        const char* prompt;
        bool kept;
    } const cases[] = {
        // The sensor reads 0.5 to 1.2 bar, zero within 5 % of that span (0.035 bar), the span
        // factor within 5 %; the references are 0.55 and 1.1 bar.
        {"0.60", "1.10", "Span adjustment out of range", false}, // k = 0.55 / 0.5
        {"0.61", "1.16", "Zero adjustment out of range", false}, // k = 1, zero -0.06
        {"0.56", "1.11", "Two point calibration successful", true},
    };
    for (const auto& c : cases)
    {
        // Without this a refused case could not be told from one that left an older calibration in
        // place, since it expects exactly zero 0 and span 1.
        ResetModule();
        // Counted after the reset, whose own writes would otherwise satisfy the comparison further
        // down.
        const unsigned commits = Module().CountCommits();
        Enter();
        OpenPage("buttonAmbientPressure", "buttonTwoPoint");
        // The reference goes in before its reading, because a reading button ignores the touch
        // until its reference is there.
        Type("buttonLowPointReference", "0.55");
        Type("buttonLowPointReading", c.lowReading);
        Type("buttonHighPointReference", "1.1");
        EXPECT_TRUE(f.buttonTwoPointSave->isHidden()) << "a reading still missing";
        Type("buttonHighPointReading", c.highReading);
        ASSERT_TRUE(f.buttonTwoPointSave->isVisible()) << c.prompt;
        Click("buttonTwoPointSave");
        EXPECT_EQ(Prompt(), c.prompt);
        const sSimEnvCalibration written = Module().Written().sensor[SIM_ENV_PRESSURE];
        if (c.kept)
        {
            // k = 0.55 / 0.55, zero 0.55 - 0.56.
            EXPECT_NEAR(written.userZero, -0.01, 1e-6);
            EXPECT_NEAR(written.userSpan, 1.0, 1e-6);
            // A new user zero in the module is not enough. The module must also have been told to
            // commit it.
            EXPECT_GT(Module().CountCommits(), commits);
            EXPECT_FALSE(f.buttonLowPointReading->isEnabled()) << "the entries stay";
        }
        else
        {
            // The tolerance is much tighter than in the kept case, as nothing may have been
            // written since the reset.
            EXPECT_NEAR(written.userZero, 0.0, 1e-9);
            EXPECT_NEAR(written.userSpan, 1.0, 1e-9);
            // The page was reset.
            EXPECT_TRUE(f.buttonLowPointReference->isEnabled());
            EXPECT_TRUE(f.buttonLowPointReference->getRightText().isEmpty());
            // With its reference gone, the reading button is greyed again.
            EXPECT_EQ(Tag(f.buttonHighPointReading), "ButtonAppGreyed");
        }
        bench.Answer("OK");
    }
}

TEST_F(Calibrate, OnePointCalibrationSetsTheZeroAndKeepsTheEntries)
{
    OpenPage("buttonAmbientPressure", "buttonOnePoint");
    // A reading before its reference: the touch is swallowed.
    Click("buttonOnePointReading");
    // The keypad did not open. A swallowed touch leaves the input panel as it was.
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    Type("buttonOnePointReference", "1.0");
    // Just the beginning is compared, so that further digits or a unit behind the number do not
    // matter.
    EXPECT_TRUE(f.buttonOnePointReference->getRightText().startsWith("1.0"))
        << f.buttonOnePointReference->getRightText().toStdString();
    Type("buttonOnePointReading", "1.02");
    ASSERT_TRUE(f.buttonOnePointSave->isVisible());
    Click("buttonOnePointSave");
    EXPECT_EQ(Prompt(), "One point cal successful");
    // The zero is the reference minus the reading: 1.0 - 1.02 = -0.02.
    EXPECT_NEAR(Module().Written().sensor[SIM_ENV_PRESSURE].userZero, -0.02, 1e-6);
    // Saving hides the button again although both entries are still shown, so the same pair is not
    // offered for saving twice.
    EXPECT_TRUE(f.buttonOnePointSave->isHidden());
    EXPECT_TRUE(f.buttonOnePointReading->getRightText().startsWith("1.02")) << "the entries stay";
}

TEST_F(Calibrate, TypedValuesOutsideTheirWindowsAreRefusedAndNothingIsEntered)
{
    OpenPage("buttonAmbientPressure", "buttonTwoPoint");
    // With a span of 0.7 bar the low reference may reach 0.5 + 0.2 * 0.7 = 0.64, and 0.0007 below
    // the range is tolerated, so 0.65 and 0.49 both miss. The high reference starts at 0.5 + 0.8 *
    // 0.7 = 1.06, which 1.05 misses, and 2 lies above the range.
    struct
    {
        const char* button;
        const char* keys;
    } const cases[] = {
        // The sensor reads 0.5 to 1.2 bar.
        {"buttonLowPointReference", "0.65"}, // above 0.2 of the span
        {"buttonLowPointReference", "0.49"}, // below the range by more than 0.1 % of the span
        {"buttonHighPointReference", "1.05"}, // below 0.8 of the span
        {"buttonHighPointReference", "2"},
    };
    for (const auto& c : cases)
    {
        Type(c.button, c.keys);
        EXPECT_TRUE(bench.KeypadShowsError()) << c.button << " " << c.keys;
        // The keypad stays open after a refusal, so the user can correct the value.
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
        EXPECT_TRUE(Button(c.button)->isEnabled()) << "not entered";
        // A second touch of the button closes the keypad.
        Click(c.button);
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    }
    // A save of an incomplete page says so instead of an earlier result.
    f.buttonTwoPointSave->show();
    Click("buttonTwoPointSave");
    EXPECT_EQ(Prompt(), "Cal Error: Data entry incomplete");
}

TEST_F(Calibrate, AModuleThatDoesNotKeepTheCalibrationIsToldAsAFailure)
{
    sSimSensorFaults faults;
    // The zero or span command itself is still acknowledged. The calibration must count as failed
    // all the same when a command that belongs to it gets no answer.
    faults.unacknowledgedCommand = "BADC"; // the date that goes with every calibration
    Module().SetSensorFaults(faults);

    OpenPage("buttonAmbientPressure", "buttonOnePoint");
    Type("buttonOnePointReference", "1.0");
    Type("buttonOnePointReading", "1.02");
    Click("buttonOnePointSave");
    EXPECT_EQ(Prompt(), "One point cal failed");
    bench.Answer("OK");

    // The failed attempt may have left its zero of -0.02 behind. The two-point part starts from
    // zero 0 and span 1 again.
    ResetModule();
    Module().SetSensorFaults(faults);
    Enter();
    OpenPage("buttonAmbientPressure", "buttonTwoPoint");
    Type("buttonLowPointReference", "0.55");
    Type("buttonLowPointReading", "0.56");
    Type("buttonHighPointReference", "1.1");
    Type("buttonHighPointReading", "1.11");
    Click("buttonTwoPointSave");
    EXPECT_EQ(Prompt(), "Two point calibration could not be saved");
    bench.Answer("OK");
}

TEST_F(Calibrate, RestoringTheFactoryCalibrationAsksAndTellsAFailure)
{
    // Zero and span are restored by separate commands. In the last row the one for the span is
    // lost, so the zero is already back at 0 although the user is told of an error. In the row
    // before, the lost command is the one for the zero, which stays at 0.02.
    struct
    {
        const char* button;
        const char* question;
        const char* answer;
        const char* lostCommand; // "" for a module that answers
        double zeroAfter;
        const char* prompt; // after the answer
    } const cases[] = {
        {"buttonOnePointRestoreFactory", "Restore factory zero?", "Cancel", "", 0.02, ""},
        {"buttonOnePointRestoreFactory", "Restore factory zero?", "OK", "", 0.0, ""},
        {"buttonOnePointRestoreFactory", "Restore factory zero?", "OK", "BAZC", 0.02,
         "Error restoring\nfactory calibration"},
        {"buttonTwoPointRestoreFactory", "Restore factory zero and span?", "OK", "BASC", 0.0,
         "Error restoring\nfactory calibration"},
    };
    for (const auto& c : cases)
    {
        // The fault of the previous case is lifted first, or preparing the zero of 0.02 could fail
        // on it. The new fault is set after that.
        Module().SetSensorFaults(sSimSensorFaults());
        cStringCvt zero;
        zero = "0.02";
        ASSERT_TRUE(Sensors().SetZeroAbsolute(Ui::DEVICE_AMB_PRESS, zero));
        sSimSensorFaults faults;
        faults.unacknowledgedCommand = c.lostCommand;
        Module().SetSensorFaults(faults);
        Enter();
        // Index 6 is the first letter after "button": 'O' in the one-point names, 'T' in the
        // two-point names. Both restore buttons are named after the page they sit on.
        OpenPage("buttonAmbientPressure", c.button[6] == 'O' ? "buttonOnePoint" : "buttonTwoPoint");
        Click(c.button);
        EXPECT_EQ(Prompt(), c.question);
        ASSERT_TRUE(bench.Answer(c.answer)) << c.button;
        // Success is silent. An empty prompt means that the question was closed and no message
        // followed.
        EXPECT_EQ(Prompt(), c.prompt) << c.button << " " << c.lostCommand;
        EXPECT_NEAR(Module().Written().sensor[SIM_ENV_PRESSURE].userZero, c.zeroAfter, 1e-6)
            << c.button << " " << c.lostCommand;
        if (*c.prompt != '\0')
            bench.Answer("OK");
    }
}

TEST_F(Calibrate, LiveReadingsAreTakenInsideTheirWindowAndDroppedWithTheLiveType)
{
    // The simulated ambient pressure gives the live reading a known value, which the later checks
    // look for.
    ASSERT_EQ(cDialogInstrument::Control("ambient 0.98"), "ok");
    OpenPage("buttonAmbientPressure", "buttonOnePoint");
    // The button switches between As Found and Live, and its own text names the type in force.
    Click("buttonOnePointLive");
    EXPECT_EQ(Sensors().GetCalType(), Ui::CAL_TYPE_LIVE);
    EXPECT_EQ(f.buttonOnePointLive->text().toStdString(), "Live");
    // Greyed until its reference is there, whatever the live value.
    ASSERT_TRUE(TickUntil([this] { return f.buttonOnePointReading->getRightText().startsWith("0.98"); }));
    EXPECT_EQ(Tag(f.buttonOnePointReading), "ButtonAppGreyed");
    Type("buttonOnePointReference", "1.0");
    // The tag changes in the wizard's periodic step and not with the reference entry itself, so
    // this needs the wait.
    ASSERT_TRUE(TickUntil([this] { return Tag(f.buttonOnePointReading) == "ButtonApp"; }));

    // The reference moved under the shown reading: the capture is refused and nothing entered.
    cStringCvt moved;
    moved = "0.5";
    // Set in the manager, past the page, and with no wizard step before the click. The button
    // therefore still looks usable, and the refusal has to come from a check made at the moment of
    // the touch: 0.98 is far from a reference of 0.5.
    ASSERT_TRUE(Sensors().OnePointReference(Ui::DEVICE_AMB_PRESS, moved));
    Click("buttonOnePointReading");
    EXPECT_TRUE(f.buttonOnePointReading->isEnabled());
    EXPECT_TRUE(f.buttonOnePointSave->isHidden());
    moved = "1.0";
    ASSERT_TRUE(Sensors().OnePointReference(Ui::DEVICE_AMB_PRESS, moved));

    // With the Live type the touch opens no keypad. It takes the sensor's value as the entry.
    Click("buttonOnePointReading");
    EXPECT_FALSE(f.buttonOnePointReading->isEnabled()) << "taken";
    EXPECT_TRUE(f.buttonOnePointSave->isVisible());
    EXPECT_NEAR(Sensors().GetOnePointReading(Ui::DEVICE_AMB_PRESS).GetDouble(), 0.98, 1e-6);

    // Back to As Found: the live reading is no entry any more.
    Click("buttonOnePointLive");
    EXPECT_EQ(Sensors().GetCalType(), Ui::CAL_TYPE_AS_FOUND);
    EXPECT_EQ(f.buttonOnePointLive->text().toStdString(), "As Found");
    EXPECT_TRUE(f.buttonOnePointReading->isEnabled());
    EXPECT_TRUE(f.buttonOnePointReading->getRightText().isEmpty());
    // Saving needs both entries, and the reading has just been dropped.
    EXPECT_TRUE(f.buttonOnePointSave->isHidden());
    EXPECT_FALSE(f.buttonOnePointReference->isEnabled()) << "the reference stays";
}

TEST_F(Calibrate, TheUnitsButtonsOpenTheChooserOfTheDevice)
{
    // Pressure devices share one units panel and need a target to say whose units are being
    // chosen. Temperatures have a panel of their own and announce no target. Relative humidity is
    // left out because its units button is disabled.
    struct
    {
        const char* device;
        Ui::eInput panel;
        int target; // -1 for none
    } const cases[] = {
        {"buttonAmbientPressure", Ui::INPUT_UNITS, Ui::UNITS_TARGET_BARO},
        {"buttonBarometer", Ui::INPUT_UNITS, Ui::UNITS_TARGET_BARO},
        {"buttonVacuumSensor", Ui::INPUT_UNITS, Ui::UNITS_TARGET_VACUUM},
        {"buttonAmbientTemperature", Ui::INPUT_TEMP_UNITS, -1},
        {"buttonHeadTempProbe", Ui::INPUT_TEMP_UNITS, -1},
    };
    for (const auto& c : cases)
    {
        Enter();
        OpenPage(c.device, "buttonTwoPoint");
        // Emptied before the click, so a target from an earlier row cannot stand in for a missing
        // one.
        targets.clear();
        bench.TakeMoves();
        Click("buttonTwoPointUnits");
        EXPECT_EQ(cObjects::currentInput, c.panel) << c.device;
        EXPECT_EQ(targets.empty() ? -1 : static_cast<int>(targets.back()), c.target) << c.device;
        // The panel is closed, so the next row starts from the menu and its own click has to open
        // the chooser.
        bench.select_input(Ui::INPUT_MENU);
    }
}

TEST_F(Calibrate, ThePageButtonsShowNoArrowWhileDisabledAndAGreyedForwardLooksApart)
{
    // Where a scroll button sits in the grabbed screen, its icon's middle part.
    const auto iconArea = [this](const QPushButton* button) {
        // The button's place is translated into the screen's coordinates, as the grabbed picture
        // covers the whole screen. The 20 by 16 pixels around the centre leave out the border.
        const QRect r(button->mapTo(&screen, QPoint(0, 0)), button->size());
        return QRect(r.center().x() - 10, r.center().y() - 8, 20, 16);
    };
    const auto background = [this](const QPushButton* button) {
        // A point just inside the border shows the button's background without touching the icon.
        return QPoint(button->mapTo(&screen, QPoint(BORDER_INSET + 1, BORDER_INSET + 1)));
    };

    QImage devicePage = screen.grab().toImage();
    SaveScreenshot(devicePage, "calibrate-device-page");
    // The area is compared with its own corner pixel, so no particular background colour is
    // required. One single colour means that no arrow is drawn.
    EXPECT_TRUE(AreaOneColour(devicePage, iconArea(f.buttonPageBack), devicePage.pixelColor(iconArea(f.buttonPageBack).topLeft())));
    EXPECT_TRUE(AreaOneColour(devicePage, iconArea(f.buttonPageForward), devicePage.pixelColor(iconArea(f.buttonPageForward).topLeft())));

    Click("buttonBarometer");
    const QImage functionPage = screen.grab().toImage();
    SaveScreenshot(functionPage, "calibrate-function-page");
    EXPECT_TRUE(AreaNotOneColour(functionPage, iconArea(f.buttonPageBack))) << "the back arrow";
    Click("buttonLinearization");
    const QImage setupPage = screen.grab().toImage();
    SaveScreenshot(setupPage, "calibrate-setup-page");
    EXPECT_TRUE(AreaNotOneColour(setupPage, iconArea(f.buttonPageForward))) << "the forward arrow";
    // The same button is compared on two pages: for the barometer, Forward is greyed on the
    // function page and usable on the linearity setup.
    EXPECT_FALSE(ColourNear(functionPage.pixelColor(background(f.buttonPageForward)),
                            setupPage.pixelColor(background(f.buttonPageForward))))
        << "greyed and usable Forward look the same";

    // This last page is recorded as a picture, with one value entered, and nothing about its look
    // is checked.
    Enter();
    OpenPage("buttonAmbientPressure", "buttonTwoPoint");
    Type("buttonLowPointReference", "0.55");
    SaveScreenshot(screen.grab().toImage(), "calibrate-two-point-page");
}

TEST_F(Calibrate, LeavingTheTableBackwardsWithChangesAsksAndOkPutsThePendingCopyBack)
{
    // Read before the table is changed, since this is the value that OK has to bring back.
    const double before = FirstHeadSlope();
    OpenHeadTableWithChanges();

    Click("buttonPageBack");
    EXPECT_EQ(Prompt(), "Warning! Linearity changes will be lost.\n\nContinue?");
    ASSERT_TRUE(bench.Answer("Cancel"));
    EXPECT_EQ(Page(), "frameLinearization");
    // Cancel keeps both the page and the changed slope, so the user can still save it.
    EXPECT_DOUBLE_EQ(FirstHeadSlope(), 1.001);

    Click("buttonPageBack");
    ASSERT_TRUE(bench.Answer("OK"));
    EXPECT_EQ(Page(), "frameSetupLinearity");
    EXPECT_DOUBLE_EQ(FirstHeadSlope(), before);
    // With the old table back there is nothing left to save. A flag still set would ask about
    // changes that no longer exist.
    EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
}

TEST_F(Calibrate, ARestartLeavesAnOpenQuestionToItsAnswerForTheDeviceAskedAbout)
{
    // Plays the window's part: the manager's device changes, then the wizard is told.
    const auto fromOutside = [this] {
        Sensors().SetCalDevice(Ui::DEVICE_HUMIDITY);
        screen.select_cal_device(Ui::DEVICE_HUMIDITY);
    };
    const auto humidityZero = [] { return Module().Written().sensor[SIM_ENV_HUMIDITY].userZero; };
    // The restart comes while the question is still open. The rows differ in the page that asks
    // and in what restarts the wizard.
    struct
    {
        const char* what;
        const char* function;
        const char* button;
        const char* question;
        std::function<void()> restart;
    } const cases[] = {
        {"two points, the humidity sensor chosen from outside", "buttonTwoPoint", "buttonTwoPointRestoreFactory",
         "Restore factory zero and span?", fromOutside},
        {"one point, the humidity sensor chosen from outside", "buttonOnePoint", "buttonOnePointRestoreFactory",
         "Restore factory zero?", fromOutside},
        {"two points, the wizard entered again", "buttonTwoPoint", "buttonTwoPointRestoreFactory",
         "Restore factory zero and span?", [this] { Enter(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        cStringCvt zero;
        zero = "0.02";
        ASSERT_TRUE(Sensors().SetZeroAbsolute(Ui::DEVICE_AMB_PRESS, zero));
        // Both sensors start with a zero of 0.02, which shows whom the answer reached. If OK acted
        // on the current device, humidity would go to 0 and the pressure would stay at 0.02.
        ASSERT_TRUE(Sensors().SetZeroAbsolute(Ui::DEVICE_HUMIDITY, zero));
        Enter();
        OpenPage("buttonAmbientPressure", c.function);
        Click(c.button);
        ASSERT_EQ(Prompt(), c.question);
        c.restart();
        EXPECT_EQ(Page(), "frameCalDeviceSelect");
        // Neither kind of restart may close or answer the question for the user.
        EXPECT_EQ(Prompt(), c.question) << "the restart closed the question";
        ASSERT_TRUE(bench.Answer("OK"));
        EXPECT_NEAR(Module().Written().sensor[SIM_ENV_PRESSURE].userZero, 0.0, 1e-9) << "the device asked about";
        EXPECT_NEAR(humidityZero(), 0.02, 1e-9) << "not the device chosen since";
        // The late answer restores the calibration but must not move the restarted wizard to
        // another page.
        EXPECT_EQ(Page(), "frameCalDeviceSelect");
    }

    // Leaving the head's table with changes, a smart head removed meanwhile: OK still drops them
    // and stays on the device page.
    const double before = FirstHeadSlope();
    Enter();
    OpenHeadTableWithChanges();
    Click("buttonPageBack");
    ASSERT_EQ(Prompt(), "Warning! Linearity changes will be lost.\n\nContinue?");
    // Removing the smart head also restarts the wizard, here with the question about the lost
    // changes still open.
    screen.update_smarthead(false);
    EXPECT_EQ(Page(), "frameCalDeviceSelect");
    EXPECT_EQ(Prompt(), "Warning! Linearity changes will be lost.\n\nContinue?");
    ASSERT_TRUE(bench.Answer("OK"));
    EXPECT_DOUBLE_EQ(FirstHeadSlope(), before);
    EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    // Normally OK goes one page back from the table. After the restart that step has to be left
    // out, while the changes are still dropped.
    EXPECT_EQ(Page(), "frameCalDeviceSelect") << "no page of the restarted wizard skipped";
}

TEST_F(Calibrate, ARestartPastTheTableDropsALinearityThatWasNotSaved)
{
    // Two ways of restarting the wizard from outside, neither of which lets the user answer a
    // question first.
    struct
    {
        const char* what;
        std::function<void()> restart;
    } const cases[] = {
        {"a device chosen from outside",
         [this] {
             Sensors().SetCalDevice(Ui::DEVICE_HUMIDITY);
             screen.select_cal_device(Ui::DEVICE_HUMIDITY);
         }},
        {"the smart head removed", [this] { screen.update_smarthead(false); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Read in each round before the table is changed. The second round also relies on the
        // first one having put the old slope back.
        const double before = FirstHeadSlope();
        Enter();
        OpenHeadTableWithChanges();
        // Forward moves past the table with the changes still unsaved. The question belongs to
        // leaving the table backwards, so from the results page the restart itself has to undo
        // them.
        Click("buttonPageForward");
        ASSERT_EQ(Page(), "frameLinearityResults");
        c.restart();
        EXPECT_EQ(Page(), "frameCalDeviceSelect");
        EXPECT_DOUBLE_EQ(FirstHeadSlope(), before);
        // The flag must go along with the slope, or the head would still count as changed although
        // its old table is in force.
        EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    }
}
