// The head editor's model, Kn units and motor type panels and the rate and temperature unit
// panels over the real managers: pending mode hands the choice on and writes nothing, direct mode
// writes the current head only behind the calibration unlock, and what a slot without a valid
// head, a unit without a button and the inert buttons show and do.
#include "application/dialogs/input-env-units.h"
#include "application/dialogs/input-head-parameters.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Each test starts from the current head's own model, Kn units and motor type, with a copy of that
// head as the one under edit. The three values and the slot are kept for TearDown and also serve
// as the expected values where nothing may be written.
class HeadParameters : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        head = static_cast<cHeadMgr::eHead>(cObjects::currentHead);
        ASSERT_TRUE(cObjects::headMgr->isValidHead(head));
        model = cObjects::headMgr->GetModelType(head);
        kn = cObjects::headMgr->GetKnUnits(head);
        motor = cObjects::headMgr->GetMotorType(head);
        // Makes the head under edit equal to the live one. The pending mode test compares it with
        // the same saved values, which would fail on whatever an earlier edit had left there.
        ASSERT_TRUE(cObjects::headMgr->CopyLiveHeadToTemp(head));
    }
    // Runs also when an assertion has ended the test early, so the slot, the lock and the head's
    // values come back in that case too. The slot is restored because one test points it at an
    // empty one.
    void TearDown() override
    {
        cObjects::currentHead = head;
        cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_LOCKED);
        cObjects::headMgr->SetModelType(head, model);
        cObjects::headMgr->SetKnUnits(head, kn);
        cObjects::headMgr->SetMotorType(head, motor, false);
        DialogTest::TearDown();
    }

    // One list takes the signals of all recorded panels, so the order between panels can be
    // checked as well.
    template <class P>
    void Record(P& panel)
    {
        QObject::connect(&panel, &P::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
    }
    // Each panel's refresh while it is the current one.
    static void Refresh(InputModel& model, InputKnUnits& kn, InputMotorType& motor)
    {
        // A panel ignores the refresh while another input is current, so the input is switched
        // before each call. The motor type remains the current input afterwards.
        cObjects::currentInput = Ui::INPUT_MODEL;
        model.update_text();
        cObjects::currentInput = Ui::INPUT_KN_UNITS;
        kn.update_text();
        cObjects::currentInput = Ui::INPUT_MOTOR_TYPE;
        motor.update_text();
    }
    // A slot that holds no head.
    static unsigned EmptySlot()
    {
        // Starts at 1 and includes LAST_HEAD; the first slot without a valid head wins.
        for (unsigned slot = 1; slot <= cHeadMgr::LAST_HEAD; ++slot)
            if (!cObjects::headMgr->isValidHead(static_cast<cHeadMgr::eHead>(slot)))
                return slot;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the last slot is returned to let the caller go on.
        ADD_FAILURE() << "every slot holds a head";
        return cHeadMgr::LAST_HEAD;
    }

    cHeadMgr::eHead head = cHeadMgr::SMART_HEAD;
    Ui::eModelType model = Ui::MODEL_NONE;
    PressureUnits kn = INVALID;
    Ui::eMotorType motor = Ui::MOTOR_BRUSHLESS;
    std::vector<std::string> emitted;
};

// Pending mode is run with the menu locked, so the choice is handed on without any unlock. The
// three direct modes differ in the unlock alone.
enum eMode
{
    PENDING,
    DIRECT_CALIBRATION_UNLOCK,
    DIRECT_SERVICE_UNLOCK,
    DIRECT_LOCKED
};
} // namespace

TEST_F(HeadParameters, PendingModeHandsTheChoiceOnAndDirectModeWritesOnlyBehindTheCalibrationUnlock)
{
    struct sMode
    {
        eMode mode;
        const char* name;
        bool written;
    } modes[] = {
        {PENDING, "pending", false},
        {DIRECT_CALIBRATION_UNLOCK, "calibration unlock", true},
        {DIRECT_SERVICE_UNLOCK, "service unlock", false},
        {DIRECT_LOCKED, "locked", false},
    };
    for (const sMode& m : modes)
    {
        SCOPED_TRACE(m.name);
        // New panels for each mode, so no connection and no mark carries over. The fixture's list
        // outlives them and is cleared by hand.
        InputModel modelPanel;
        InputKnUnits knPanel;
        InputMotorType motorPanel;
        std::vector<std::string> pending;
        QObject::connect(&modelPanel, &InputModel::update_pending_model_type,
                         [&](Ui::eModelType v) { pending.push_back("model " + std::to_string(v)); });
        QObject::connect(&knPanel, &InputKnUnits::update_pending_kn_units,
                         [&](PressureUnits v) { pending.push_back("kn " + std::to_string(v)); });
        QObject::connect(&motorPanel, &InputMotorType::update_pending_motor_type,
                         [&](Ui::eMotorType v) { pending.push_back("motor " + std::to_string(v)); });
        emitted.clear();
        Record(modelPanel);
        Record(knPanel);
        Record(motorPanel);
        QObject::connect(&modelPanel, &InputModel::update_display, [this] { emitted.push_back("update_display()"); });
        QObject::connect(&knPanel, &InputKnUnits::update_display, [this] { emitted.push_back("update_display()"); });
        QObject::connect(&motorPanel, &InputMotorType::redraw, [this] { emitted.push_back("redraw()"); });
        modelPanel.pendingModeModel(m.mode == PENDING);
        knPanel.pendingModeKnUnits(m.mode == PENDING);
        motorPanel.pendingModeMotorType(m.mode == PENDING);
        // The service unlock is not a substitute for the calibration unlock: in that mode the head
        // must stay as it was, just as when locked.
        cObjects::instrumentMgr->setMenuUnlock(m.mode == DIRECT_CALIBRATION_UNLOCK ? cInstrumentMgr::MENU_CALIBRATION
                                               : m.mode == DIRECT_SERVICE_UNLOCK   ? cInstrumentMgr::MENU_SERVICE
                                                                                   : cInstrumentMgr::MENU_LOCKED);
        modelPanel.show();
        knPanel.show();
        motorPanel.show();

        // The three buttons differ from what the head holds at the start (KLT2600G, bar,
        // brushless), so a write can be told from no write.
        QTest::mouseClick(PanelButton(&modelPanel, "button740"), Qt::LeftButton);
        QTest::mouseClick(PanelButton(&knPanel, "buttonPsi"), Qt::LeftButton);
        QTest::mouseClick(PanelButton(&motorPanel, "buttonBrushed"), Qt::LeftButton);

        // The signals are the same in all four modes, so a refused write cannot be recognised by
        // them. The model and Kn panels update the display before they close, while the motor
        // panel closes first and then asks for the redraw.
        EXPECT_EQ(emitted, (std::vector<std::string>{"update_display()", "change_input(0)", "update_display()",
                                                     "change_input(0)", "change_input(0)", "redraw()"}));
        // The enum values behind the three clicks: button740 is model 2, psi is unit 1 and brushed
        // is motor 0. The direct modes must hand on nothing, even when they refuse to write.
        const std::vector<std::string> handed{"model 2", "kn 1", "motor 0"};
        EXPECT_EQ(pending, m.mode == PENDING ? handed : std::vector<std::string>());
        EXPECT_EQ(cObjects::headMgr->GetModelType(head), m.written ? Ui::MODEL_LEGACY_740 : model);
        EXPECT_EQ(cObjects::headMgr->GetKnUnits(head), m.written ? PSI : kn);
        EXPECT_EQ(cObjects::headMgr->GetMotorType(head), m.written ? Ui::MOTOR_BRUSHED : motor);
        // The head under edit takes a pending value only through the head editor.
        EXPECT_EQ(cObjects::headMgr->GetModelType(cHeadMgr::EDIT_HEAD), model);
        EXPECT_EQ(cObjects::headMgr->GetKnUnits(cHeadMgr::EDIT_HEAD), kn);
        EXPECT_EQ(cObjects::headMgr->GetMotorType(cHeadMgr::EDIT_HEAD), motor);

        // What the refresh then shows: the head the mode reads.
        Refresh(modelPanel, knPanel, motorPanel);
        EXPECT_EQ(CheckedButtons(&modelPanel), QStringList{m.written ? "button740" : "buttonKLT2600G"});
        EXPECT_EQ(CheckedButtons(&knPanel), QStringList{m.written ? "buttonPsi" : "buttonBar"});
        EXPECT_EQ(CheckedButtons(&motorPanel), QStringList{m.written ? "buttonBrushed" : "buttonBrushless"});
        // Restored within the loop as well, since the next mode needs the starting values and
        // TearDown comes after the last one.
        cObjects::headMgr->SetModelType(head, model);
        cObjects::headMgr->SetKnUnits(head, kn);
        cObjects::headMgr->SetMotorType(head, motor, false);
    }
}

TEST_F(HeadParameters, KnUnitsConvertTheLinearityTablesAsTheRemoteCommandDoes)
{
    // A new panel works in direct mode, so the calibration unlock is all that the click needs in
    // order to write.
    cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_CALIBRATION);
    // A reference and not a copy, so the later reads see the table as the unit change left it.
    cLinearity& table = cObjects::headMgr->getHead(head).getLinearity(GAUGE);
    const double top = table.getRangeMax();
    // A top of zero would convert to zero and make the tolerance zero, and the test would then
    // prove nothing about the conversion.
    ASSERT_GT(top, 0.0);
    InputKnUnits panel;
    panel.show();
    QTest::mouseClick(PanelButton(&panel, "buttonPsi"), Qt::LeftButton);
    ASSERT_EQ(cObjects::headMgr->GetKnUnits(head), PSI);
    // The top was read in bar and must now be the same pressure in psi: 10 bar would become about
    // 145.04, with a tolerance of 0.00001. The way back to bar must give the first number again.
    EXPECT_NEAR(table.getRangeMax(), Pressure(top, BAR, DIFFERENTIAL).get_double(PSI, DIFFERENTIAL), top * 1e-6);
    QTest::mouseClick(PanelButton(&panel, "buttonBar"), Qt::LeftButton);
    EXPECT_NEAR(table.getRangeMax(), top, top * 1e-6);
}

TEST_F(HeadParameters, ASlotWithoutAValidHeadChecksNoModelNoKnUnitsAndBrushless)
{
    InputModel modelPanel;
    InputKnUnits knPanel;
    InputMotorType motorPanel;
    modelPanel.show();
    knPanel.show();
    motorPanel.show();
    const auto refresh = [&] { Refresh(modelPanel, knPanel, motorPanel); };
    refresh();
    ASSERT_EQ(CheckedButtons(&modelPanel), QStringList{"buttonKLT2600G"});
    ASSERT_EQ(CheckedButtons(&knPanel), QStringList{"buttonBar"});
    // The head starts out brushless, which is also what an empty slot shows. With brushed set and
    // marked first, the change to brushless can be seen.
    cObjects::headMgr->SetMotorType(head, Ui::MOTOR_BRUSHED, false);
    refresh();
    ASSERT_EQ(CheckedButtons(&motorPanel), QStringList{"buttonBrushed"});

    cObjects::currentHead = EmptySlot();
    refresh();
    EXPECT_EQ(CheckedButtons(&modelPanel), QStringList{}) << "also when one was checked before";
    EXPECT_EQ(CheckedButtons(&knPanel), QStringList{});
    EXPECT_EQ(CheckedButtons(&motorPanel), QStringList{"buttonBrushless"});

    // Another panel current: nothing changes.
    cObjects::currentHead = head;
    cObjects::currentInput = Ui::INPUT_MENU;
    modelPanel.update_text();
    knPanel.update_text();
    motorPanel.update_text();
    EXPECT_EQ(CheckedButtons(&modelPanel), QStringList{});
    EXPECT_EQ(CheckedButtons(&knPanel), QStringList{});
    EXPECT_EQ(CheckedButtons(&motorPanel), QStringList{"buttonBrushless"});
}

TEST_F(HeadParameters, AMotorTypeTheBoardRefusesStaysInTheRecordShownAndUnsaved)
{
    InputMotorType panel;
    panel.show();
    Record(panel);
    panel.pendingModeMotorType(false);
    cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_CALIBRATION);
    // The head file's content before any click. Both rounds compare with this one text, so the
    // restore at the end of each round must leave the file equal to it.
    const std::string file = cDialogInstrument::HeadFile(cDialogInstrument::HEAD_SERIAL);
    ASSERT_FALSE(file.empty());
    // Each round switches off one of the board's two acknowledgements, so either of them missing
    // is tested by itself.
    for (const char* which : {"limit", "speed"})
    {
        SCOPED_TRACE(which);
        ASSERT_EQ(cDialogInstrument::Control(std::string("motorack ") + which + " off"), "ok");
        emitted.clear();
        QTest::mouseClick(PanelButton(&panel, "buttonBrushed"), Qt::LeftButton);
        // Switched on again before the checks and the restore, so the original motor type is set
        // on a board that answers.
        cDialogInstrument::Control(std::string("motorack ") + which + " on");
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
        EXPECT_EQ(cObjects::headMgr->GetMotorType(head), Ui::MOTOR_BRUSHED);
        cObjects::currentInput = Ui::INPUT_MOTOR_TYPE;
        panel.update_text();
        EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonBrushed"}) << "what the record holds";
        EXPECT_EQ(cDialogInstrument::HeadFile(cDialogInstrument::HEAD_SERIAL), file) << "saved unasked";
        cObjects::headMgr->SetMotorType(head, motor, true);
    }
}

TEST_F(HeadParameters, RateUnitsTakeSecondsAndMinutesAndHoursChangeNothing)
{
    InputRateUnits panel;
    panel.show();
    Record(panel);
    QObject::connect(&panel, &InputRateUnits::update_display, [this] { emitted.push_back("update_display()"); });
    // The rows build on each other: the hour buttons follow minutes and must leave minutes in
    // place, without any signal. The second click on seconds shows that choosing the present unit
    // still updates and closes.
    struct sCase
    {
        const char* button;
        TimeUnits stored;
        std::vector<std::string> emitted;
    } cases[] = {
        {"buttonMinutes", MINUTES, {"update_display()", "change_input(35)"}},
        {"buttonHours", MINUTES, {}},
        {"buttonThreeHours", MINUTES, {}},
        {"buttonSeconds", SECONDS, {"update_display()", "change_input(35)"}},
        {"buttonSeconds", SECONDS, {"update_display()", "change_input(35)"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        emitted.clear();
        cObjects::currentInput = Ui::INPUT_RATE_UNITS;
        QTest::mouseClick(PanelButton(&panel, c.button), Qt::LeftButton);
        EXPECT_EQ(emitted, c.emitted);
        EXPECT_EQ(cObjects::headMgr->GetRateUnits(head), c.stored);
        // The store holds the enum's number as text. It is compared after the hour buttons too, so
        // a refused unit must not reach the store either.
        EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::RATE_UNITS)), c.stored);
        panel.update_text();
        // After a touch on an hour button the mark must be on minutes, whatever the click itself
        // did to the buttons.
        EXPECT_EQ(CheckedButtons(&panel), QStringList{c.stored == SECONDS ? "buttonSeconds" : "buttonMinutes"});
    }
    // Hours set by other means: the mark shown before stays.
    ASSERT_TRUE(cObjects::headMgr->SetRateUnits(head, HOURS));
    cObjects::currentInput = Ui::INPUT_RATE_UNITS;
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonSeconds"});
    // TearDown does not cover the rate units, so they are put back to seconds here.
    ASSERT_TRUE(cObjects::headMgr->SetRateUnits(head, SECONDS));
}

TEST_F(HeadParameters, TemperatureUnitGoesToTheEnvironmentalMonitorAndIsStored)
{
    InputTempUnits panel;
    panel.show();
    Record(panel);
    const TemperatureUnits before = cObjects::sensorBoard->getEMM()->getTempUnits();
    struct sCase
    {
        const char* button;
        TemperatureUnits units;
    } cases[] = {{"buttonF", DEG_F}, {"buttonK", KELVIN}, {"buttonR", DEG_R}, {"buttonC", DEG_C}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        emitted.clear();
        cObjects::currentInput = Ui::INPUT_TEMP_UNITS;
        QTest::mouseClick(PanelButton(&panel, c.button), Qt::LeftButton);
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(35)"});
        // The unit is read from the monitor on the sensor board and not from the panel, so the
        // click is shown to have arrived there.
        EXPECT_EQ(cObjects::sensorBoard->getEMM()->getTempUnits(), c.units);
        cObjects::currentInput = Ui::INPUT_TEMP_UNITS;
        panel.update_text();
        EXPECT_EQ(CheckedButtons(&panel), QStringList{c.button});
    }
    // The spares take no touch.
    emitted.clear();
    QTest::mouseClick(PanelButton(&panel, "buttonSpare1"), Qt::LeftButton);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonC"});
    cObjects::currentInput = Ui::INPUT_TEMP_UNITS;
    QTest::mouseClick(PanelButton(&panel, before == DEG_F ? "buttonF" : "buttonC"), Qt::LeftButton);
}

TEST_F(HeadParameters, ALanguageChangeRetranslatesMotorRateAndTemperatureButNotModelAndKn)
{
    InputModel modelPanel;
    InputKnUnits knPanel;
    InputMotorType motorPanel;
    InputRateUnits ratePanel;
    InputTempUnits tempPanel;
    struct sCase
    {
        QWidget* panel;
        const char* context;
        const char* button;
        // Whether the panel sets its texts again on a language change. The model and Kn panels are
        // expected to keep the text they were built with, so false is a required result and not a
        // gap in the table.
        bool follows;
    } cases[] = {
        {&modelPanel, "InputModel", "button720", false},        {&knPanel, "InputKnUnits", "buttonBar", false},
        {&motorPanel, "InputMotorType", "buttonBrushed", true}, {&ratePanel, "InputRateUnits", "buttonHours", true},
        {&tempPanel, "InputTempUnits", "buttonK", true},
    };
    for (const sCase& c : cases)
    {
        // Taken before the translator exists, so it is the source text. The translator ends with
        // each row, so the next panel's text is again read unmarked.
        const QString before = PanelButton(c.panel, c.button)->text();
        const cMarkingTranslator marking(c.context);
        EXPECT_EQ(PanelButton(c.panel, c.button)->text(), c.follows ? "[xx] " + before : before) << c.context;
    }
}
