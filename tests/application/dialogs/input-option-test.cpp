// The software option panel over the real instrument manager: the two inverted options, what a
// switch stores and what it does beyond (the balance's autozero on its wire, the auxiliary fields
// of a switched-off option cleared), and the service unlock it needs, as the remote OPTION_ADD does.
#include "application/dialogs/input-option.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on-keys.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-sartorius.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/support/tcp-client.h"

#include <QPushButton>
#include <QTest>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Fixture that shows the option panel, logs where it goes, and keeps the options as they were
// before the test. The option to switch is given to the panel by the static
// InputOption::set_option(), not through the panel object.
class Option : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        panel.show();
        QObject::connect(&panel, &InputOption::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
        // The copy is taken ahead of any switching by the test, for TearDown() to go by.
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            before[i] = cOption::bOptions[i];
    }
    void TearDown() override
    {
        // The unlock comes first, since switching an option needs the service level; the menu is
        // locked again once the options are back.
        cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
        // These six are the options the tests below switch. A test that switches another one has
        // to add it here, or its value stays for later tests.
        for (eOption o : {eOption::METRIC, eOption::DISABLE_MOTOR_RUNNING_FOR_CAL, eOption::BOOT_LAST_PRESSURE_TYPE,
                          eOption::LOADCELL_AUTOZERO, eOption::LINEARITY_DEBUG, eOption::ZERO_TIMER})
            if (before[o])
                cObjects::instrumentMgr->OptionAddEnum(o);
            else
                cObjects::instrumentMgr->OptionRemoveEnum(o);
        cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_LOCKED);
        DialogTest::TearDown();
    }
    static void SetFlag(eOption option, bool on)
    {
        // The menu stays at service level afterwards. Tests that only touch the panel rely on
        // this; a test of another level must set that level after calling SetFlag().
        cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
        ASSERT_TRUE(on ? cObjects::instrumentMgr->OptionAddEnum(option)
                       : cObjects::instrumentMgr->OptionRemoveEnum(option));
    }
    void Touch(const char* name) { QTest::mouseClick(PanelButton(&panel, name), Qt::LeftButton); }
    // The 50 and 15 ms steps of the window's timers until done() holds, at most about 30 s.
    static bool TickUntil(const std::function<bool()>& done)
    {
        // done() is asked before each step, so a condition that already holds costs no time: 3000
        // steps of 10 ms give the 30 s.
        for (int i = 0; i < 3000 && !done(); ++i)
        {
            cPeriodicWork::UpdateModules();
            cPeriodicWork::UpdateEmm();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, so that a change made by the last step still counts; done() must
        // therefore bear repeated calls.
        return done();
    }
    QStringList Shown()
    {
        cObjects::currentInput = Ui::INPUT_OPTION;
        panel.update_text();
        return CheckedButtons(&panel);
    }

    InputOption panel;
    std::vector<std::string> emitted;
    sOptionFlags before{};
};
} // namespace

// For an inverted option On means a cleared flag: DISABLE_MOTOR_RUNNING_FOR_CAL starts as true and
// shows Off, and touching On makes it false and stores "0". METRIC is the plain case, where On
// stores "1".
TEST_F(Option, InvertedOptionsShowAndSetTheOppositeOfTheirFlags)
{
    struct sCase
    {
        eOption option;
        bool flag;
        const char* shown;
        const char* touch;
        bool flagAfter;
    } cases[] = {
        {eOption::DISABLE_MOTOR_RUNNING_FOR_CAL, true, "buttonOff", "buttonOn", false},
        {eOption::BOOT_LAST_PRESSURE_TYPE, false, "buttonOn", "buttonOff", true},
        {eOption::METRIC, false, "buttonOff", "buttonOn", true},
        {eOption::METRIC, true, "buttonOn", "buttonOn", true}, // the state shown, stored again
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.option)) + " " + c.touch);
        SetFlag(c.option, c.flag);
        InputOption::set_option(c.option);
        EXPECT_EQ(Shown(), QStringList{c.shown});
        // Read and dropped, so that the request checked below comes from the touch and not from
        // SetFlag().
        cObjects::instrumentMgr->getUpdateDisplay();
        emitted.clear();
        QTest::mouseClick(PanelButton(&panel, c.touch), Qt::LeftButton);
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
        EXPECT_EQ(cOption::bOptions[c.option], c.flagAfter);
        EXPECT_EQ(cDialogInstrument::Stored(cOption::Key(c.option)), c.flagAfter ? "1" : "0");
        EXPECT_TRUE(cObjects::instrumentMgr->getUpdateDisplay()) << "the refresh request";
    }
}

// Goes through each unlock level twice, by touch and by remote command, starting each time from
// METRIC off. A refused touch still leaves the panel but changes neither the flag nor the store.
TEST_F(Option, ASwitchNeedsTheServiceUnlockAsTheRemoteCommandDoes)
{
    SetFlag(eOption::METRIC, false);
    InputOption::set_option(eOption::METRIC);
    const struct
    {
        Ui::eMenuUnlock unlock;
        bool taken;
    } cases[] = {{cInstrumentMgr::MENU_LOCKED, false},
                 {cInstrumentMgr::MENU_CALIBRATION, false},
                 {cInstrumentMgr::MENU_SERVICE, true}};
    cTcpClient client;
    ASSERT_TRUE(client.Connect(instrument.tcpPort));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.unlock);
        cObjects::instrumentMgr->setMenuUnlock(c.unlock);
        emitted.clear();
        QTest::mouseClick(PanelButton(&panel, "buttonOn"), Qt::LeftButton);
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
        EXPECT_EQ(cOption::bOptions[eOption::METRIC], c.taken);
        EXPECT_EQ(cDialogInstrument::Stored(cOption::Key(eOption::METRIC)), c.taken ? "1" : "0");

        // The remote road under the same unlock agrees with the panel.
        SetFlag(eOption::METRIC, false);
        // SetFlag() has just raised the level to service, so the level under test is set again.
        cObjects::instrumentMgr->setMenuUnlock(c.unlock);
        ASSERT_TRUE(client.Send("OPTION_ADD METRIC\r\n"));
        // The result is not asserted, because at the two refused levels the flag never comes on
        // and the wait ends without it.
        cDialogInstrument::ServeRemoteUntil([&] { return cOption::bOptions[eOption::METRIC]; });
        EXPECT_EQ(cOption::bOptions[eOption::METRIC], c.taken);
        EXPECT_EQ(Shown(), QStringList{c.taken ? "buttonOn" : "buttonOff"});
        SetFlag(eOption::METRIC, false);
    }
}

TEST_F(Option, LoadCellAutozeroGoesOnTheBalancesWire)
{
    const auto balance = cDialogInstrument::Sim().Sartorius();
    ASSERT_NE(balance, nullptr);
    // The load cell must have reached its update state before commands are looked for on the wire.
    ASSERT_TRUE(TickUntil([] { return cObjects::loadCell->getState() == cLoadCell::LOADCELL_UPDATE; }))
        << "the simulated balance did not start";
    SetFlag(eOption::LOADCELL_AUTOZERO, false);
    // Waits for off to arrive, so that the first case, On, has a value to change: from 2 to 1.
    ASSERT_TRUE(TickUntil([&] { return balance->GetParameter(6) == 2u; }));
    InputOption::set_option(eOption::LOADCELL_AUTOZERO);
    // The balance's parameter 6: 1 autozero on, 2 off.
    const struct
    {
        const char* touch;
        unsigned parameter;
    } cases[] = {{"buttonOn", 1u}, {"buttonOff", 2u}, {"buttonOn", 1u}};
    // Each touch asks for the other value than the one held, so a command that was not sent cannot
    // pass unnoticed.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.touch);
        Touch(c.touch);
        EXPECT_TRUE(TickUntil([&] { return balance->GetParameter(6) == c.parameter; }))
            << "the balance holds " << balance->GetParameter(6);
        EXPECT_EQ(cDialogInstrument::Stored(ePowerOn::OPT_LOADCELL_AUTOZERO), c.parameter == 1u ? "1" : "0");
    }
}

TEST_F(Option, SwitchingAnOptionOffClearsTheAuxiliaryFieldsThatShowedIt)
{
    const struct
    {
        eOption option;
        Ui::eAuxiliaryDisplay kind;
    } cases[] = {{eOption::LINEARITY_DEBUG, Ui::AUX_DISPLAY_LINEARITY_DEBUG},
                 {eOption::ZERO_TIMER, Ui::AUX_DISPLAY_TIME_SINCE_ZERO}};
    const ePowerOn keys[] = {ePowerOn::AUX_DISPLAY1, ePowerOn::AUX_DISPLAY2, ePowerOn::AUX_DISPLAY3};
    std::array<Ui::eAuxiliaryDisplay, 3> fieldsBefore{};
    for (unsigned field = 0; field < 3; ++field)
        fieldsBefore[field] = cObjects::instrumentMgr->getAuxiliaryDisplay(field);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<unsigned>(c.option));
        SetFlag(c.option, true);
        // The option's display stands in fields 0 and 2 with mass between them, so the check
        // covers clearing more than one field and sparing an unrelated one.
        const std::array<Ui::eAuxiliaryDisplay, 3> shown{c.kind, Ui::AUX_DISPLAY_MASS, c.kind};
        for (unsigned field = 0; field < 3; ++field)
            ASSERT_TRUE(cObjects::instrumentMgr->setAuxiliaryDisplay(field, shown[field]));
        InputOption::set_option(c.option);
        Touch("buttonOff");
        EXPECT_FALSE(cOption::bOptions[c.option]);
        const std::array<Ui::eAuxiliaryDisplay, 3> left{Ui::AUX_DISPLAY_NONE, Ui::AUX_DISPLAY_MASS, Ui::AUX_DISPLAY_NONE};
        for (unsigned field = 0; field < 3; ++field)
        {
            EXPECT_EQ(cObjects::instrumentMgr->getAuxiliaryDisplay(field), left[field]) << field;
            EXPECT_EQ(cDialogInstrument::Stored(keys[field]), std::to_string(left[field])) << field;
        }
    }
    // TearDown() restores options but not the auxiliary fields, so the test puts these back
    // itself.
    for (unsigned field = 0; field < 3; ++field)
        cObjects::instrumentMgr->setAuxiliaryDisplay(field, fieldsBefore[field]);
}
