// The calibration panels over the real managers: the device list, the pressure type by opener
// and head, the gauge allowance, the linearity data source, the calibration direction and the
// motor direction.
#include "application/dialogs/input-calibration-choices.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <string>
#include <vector>

namespace
{
// The tests change state that is reached through static managers and static panel flags, so it
// would carry over into the next test. SetUp takes the values as they stand and TearDown puts them
// back; a new test that changes anything else must restore it itself, as the last test here does
// with the direction column.
class CalibrationChoices : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        head = &cObjects::headMgr->getCurrentHead();
        absoluteBase = head->hasAbsoluteBase();
        native = head->getNativePressureType();
        type = cObjects::headMgr->GetCurrentPressureType();
    }
    // The head's base and native type go back before MeasureType, so the manager takes the old
    // type on the head as it was. The two allowances belong to the panel class, not to one panel,
    // and return to gauge allowed, bi-directional refused. The base class is torn down last
    // because the managers are still used here.
    void TearDown() override
    {
        head->setAbsoluteBase(absoluteBase);
        head->setNativePressureType(native);
        cObjects::senMgr->MeasureType(type);
        cObjects::senMgr->SetCalDevice(Ui::DEVICE_HEAD);
        InputPressureType::set_allow_gauge(true);
        InputPressureType::set_allow_bidrectional(false);
        DialogTest::TearDown();
    }
    // Connects with a lambda that holds the fixture, and each call adds one more connection.
    // Recording the same panel twice therefore yields every entry twice unless the signal is
    // disconnected in between.
    template <class P>
    void Record(P& panel)
    {
        QObject::connect(&panel, &P::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
    }
    // Needs a shown panel, since a button counts as visible in Qt just when its ancestors are
    // shown too. Buttons without text are left out. The names come in child order, so a comparison
    // with a list also checks the order.
    static QStringList VisibleButtons(const QWidget* panel)
    {
        QStringList names;
        for (const QPushButton* button : panel->findChildren<QPushButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                names << button->objectName();
        return names;
    }

    cHead* head = nullptr;
    bool absoluteBase = false;
    PType native = GAUGE;
    PType type = GAUGE;
    std::vector<std::string> emitted;
};

// Open tells HOME from the rest; the other three take the same branch there. The numbers are used
// in the trace text.
enum eOpener
{
    HOME,
    HEAD_EDITOR,
    WIZARD,
    CAL_DATA
};

// What each opener sets just before it opens the panel.
void Open(eOpener opener, InputPressureType& panel)
{
    // HOME with HasAbsoluteBase() false takes neither branch and leaves the flag as the opener
    // before it set it. The panel must therefore refuse the choice for a reason of its own even
    // when the flag is still on.
    if (opener != HOME)
        InputPressureType::set_allow_bidrectional(false);
    else if (cObjects::headMgr->HasAbsoluteBase())
        InputPressureType::set_allow_bidrectional(true);
    cObjects::currentInput = Ui::INPUT_PRESSURE_TYPE;
    panel.update_text();
}
} // namespace

TEST_F(CalibrationChoices, DeviceListOffersEveryInitialisedDeviceAndHandsTheChoiceToTheSensorManager)
{
    InputDevice panel;
    panel.show();
    Record(panel);
    cObjects::currentInput = Ui::INPUT_DEVICE;
    panel.update_text();
    // The position in this list is also the device number that the click must set: index 0 is the
    // head and index 5 the barometer. A new device has to be inserted at its enum position.
    const QStringList all{"buttonHead",     "buttonPt100",     "buttonAmbPress",    "buttonAmbTemp",
                          "buttonHumidity", "buttonBarometer", "buttonVacuumSensor"};
    EXPECT_EQ(VisibleButtons(&panel), all);
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonHead"});
    // Runs from 6 down to 0, so that every click changes the device, the head included, which was
    // the device at the start. It also leaves buttonHead as the last one touched, which the check
    // after the loop relies on.
    for (int device = all.size() - 1; device >= 0; --device)
    {
        emitted.clear();
        QTest::mouseClick(PanelButton(&panel, all[device].toLatin1().constData()), Qt::LeftButton);
        EXPECT_EQ(cObjects::senMgr->GetCalDevice(), device);
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
    }
    // A device set elsewhere: the panel keeps the button last touched.
    cObjects::senMgr->SetCalDevice(Ui::DEVICE_BARO);
    cObjects::currentInput = Ui::INPUT_DEVICE;
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonHead"});
    EXPECT_EQ(cObjects::senMgr->GetCalDevice(), Ui::DEVICE_BARO) << "an initialised device stays";
}

TEST_F(CalibrationChoices, BiDirectionalOnlyFromHomeWithAnAbsoluteBaseAndANativelyAbsoluteHead)
{
    ASSERT_TRUE(cObjects::senMgr->GetBaroPresent());
    // The rows share one panel and run in order. Row three follows two HOME rows with a base, so
    // the allowance may still be on, and row seven repeats row one to show that a hidden button
    // comes back.
    struct sCase
    {
        eOpener opener;
        bool absoluteBase;
        PType native;
        bool offered;
    } cases[] = {
        {HOME, true, ABSOLUTE, true},         {HOME, true, GAUGE, false},      {HOME, false, ABSOLUTE, false},
        {HEAD_EDITOR, true, ABSOLUTE, false}, {WIZARD, true, ABSOLUTE, false}, {CAL_DATA, true, ABSOLUTE, false},
        {HOME, true, ABSOLUTE, true},         {HOME, false, GAUGE, false},     {CAL_DATA, false, GAUGE, false},
    };
    InputPressureType panel;
    panel.show();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.opener) + " base " + std::to_string(c.absoluteBase) + " native " +
                     std::to_string(c.native));
        // The head is shaped before Open, because Open asks the head manager for the absolute base
        // and then refreshes the panel from the result.
        head->setAbsoluteBase(c.absoluteBase);
        head->setNativePressureType(c.native);
        Open(c.opener, panel);
        QStringList shown{"buttonAbsolute", "buttonGauge"};
        if (c.offered)
            shown << "buttonBiDirectional";
        EXPECT_EQ(VisibleButtons(&panel), shown);
        emitted.clear();
        Record(panel);
        QTest::mouseClick(PanelButton(&panel, "buttonBiDirectional"), Qt::LeftButton);
        // Offered, the choice goes to the sensor manager and the panel goes back; else the
        // touch does nothing.
        EXPECT_EQ(emitted, c.offered ? std::vector<std::string>{"change_input(35)"} : std::vector<std::string>());
        // Null receiver and method drop every connection of this signal. Without it the seventh
        // row, which is offered, would be recorded by seven connections and give seven entries
        // instead of one.
        QObject::disconnect(&panel, &InputPressureType::change_input, nullptr, nullptr);
    }
}

TEST_F(CalibrationChoices, GaugeIsGreyAndInertWhileRefusedAndNormalAgainWhenAllowed)
{
    InputPressureType panel;
    panel.show();
    Record(panel);
    QObject::connect(&panel, &InputPressureType::update_display,
                     [this](bool on) { emitted.push_back("update_display(" + std::to_string(on) + ")"); });
    // Starts from absolute so that a refused touch on gauge can be told from an accepted one: the
    // type must still be ABSOLUTE after the first click and GAUGE after the second.
    ASSERT_TRUE(cObjects::senMgr->MeasureType(ABSOLUTE));
    Open(HOME, panel);
    // Reads the property anew at each call. The grey look is judged by this tag, not by pixels or
    // by the enabled state.
    const auto tag = [&] { return PanelButton(&panel, "buttonGauge")->property("Tag").toStringList(); };
    EXPECT_EQ(tag(), QStringList{"ButtonInput"});
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonAbsolute"});

    // The window's 15 ms step under a vacuum on the home screen: the allowance, then the refresh.
    InputPressureType::set_allow_gauge(false);
    panel.update_text();
    EXPECT_FALSE(InputPressureType::GaugeAllowed());
    EXPECT_EQ(tag(), QStringList{"ButtonInputGreyed"});
    QTest::mouseClick(PanelButton(&panel, "buttonGauge"), Qt::LeftButton);
    EXPECT_TRUE(emitted.empty()) << "no signal, the panel stays open";
    EXPECT_EQ(cObjects::headMgr->GetCurrentPressureType(), ABSOLUTE);

    // The wizard's step allows it again.
    InputPressureType::set_allow_gauge(true);
    panel.update_text();
    EXPECT_EQ(tag(), QStringList{"ButtonInput"});
    QTest::mouseClick(PanelButton(&panel, "buttonGauge"), Qt::LeftButton);
    // The order counts: the display is told to update before the panel asks to go back.
    EXPECT_EQ(emitted, (std::vector<std::string>{"update_display(1)", "change_input(35)"}));
    EXPECT_EQ(cObjects::headMgr->GetCurrentPressureType(), GAUGE);
}

TEST_F(CalibrationChoices, ARefusedPressureTypeStaysAndThePanelStillGoesBack)
{
    head->setAbsoluteBase(false);
    head->setNativePressureType(GAUGE);
    ASSERT_TRUE(cObjects::senMgr->MeasureType(GAUGE));
    InputPressureType panel;
    panel.show();
    Record(panel);
    Open(HEAD_EDITOR, panel);
    QTest::mouseClick(PanelButton(&panel, "buttonAbsolute"), Qt::LeftButton);
    EXPECT_EQ(emitted, std::vector<std::string>{"change_input(35)"});
    // With the barometer an absolute reading is computed; the type is what the manager took.
    cObjects::currentInput = Ui::INPUT_PRESSURE_TYPE;
    panel.update_text();
    // The expected button is derived from what the manager holds, so the test passes whether it
    // took absolute or kept gauge. What it pins down is that the mark follows the manager and not
    // the click.
    const PType now = cObjects::headMgr->GetCurrentPressureType();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{now == ABSOLUTE ? "buttonAbsolute" : "buttonGauge"});
}

TEST_F(CalibrationChoices, DataSourceDirectionAndMotorDirection)
{
    InputAsFoundLive source;
    InputDirection direction;
    InputMotorDirection motor;
    for (QWidget* panel : std::vector<QWidget*>{&source, &direction, &motor})
        panel->show();
    Record(source);
    Record(direction);
    Record(motor);

    QTest::mouseClick(PanelButton(&source, "buttonLive"), Qt::LeftButton);
    EXPECT_EQ(cObjects::senMgr->GetCalType(), Ui::CAL_TYPE_LIVE);
    QTest::mouseClick(PanelButton(&source, "buttonAsFound"), Qt::LeftButton);
    EXPECT_EQ(cObjects::senMgr->GetCalType(), Ui::CAL_TYPE_AS_FOUND);
    cObjects::currentInput = Ui::INPUT_AS_FOUND_LIVE;
    source.update_text();
    EXPECT_EQ(CheckedButtons(&source), QStringList{"buttonAsFound"});

    // One panel serves two stored directions, and the column set beforehand decides which of them
    // a click writes. Each button is tried on both columns, and the getter is picked by the same
    // column.
    struct sCase
    {
        Ui::eCalDirectionType column;
        const char* button;
        Ui::eCalDirection expected;
    } cases[] = {
        {Ui::CAL_DIRECTION_REFERENCE, "buttonUpDown", Ui::CAL_DIRECTION_UP_DOWN},
        {Ui::CAL_DIRECTION_READING, "buttonUpDown", Ui::CAL_DIRECTION_UP_DOWN},
        {Ui::CAL_DIRECTION_REFERENCE, "buttonUpscale", Ui::CAL_DIRECTION_UPSCALE},
        {Ui::CAL_DIRECTION_READING, "buttonUpscale", Ui::CAL_DIRECTION_UPSCALE},
    };
    cObjects::senMgr->SetCalDevice(Ui::DEVICE_HEAD);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.button);
        cObjects::senMgr->SetCalDirectionType(c.column);
        QTest::mouseClick(PanelButton(&direction, c.button), Qt::LeftButton);
        EXPECT_EQ(c.column == Ui::CAL_DIRECTION_REFERENCE ? cObjects::senMgr->GetReferenceCalDirection()
                                                          : cObjects::senMgr->GetReadingCalDirection(),
                  c.expected);
        cObjects::currentInput = Ui::INPUT_DIRECTION;
        direction.update_text();
        EXPECT_EQ(CheckedButtons(&direction), QStringList{c.button});
    }
    // TearDown does not restore the column, so it is set to the reference here.
    cObjects::senMgr->SetCalDirectionType(Ui::CAL_DIRECTION_REFERENCE);

    // The test works from either starting direction: it clicks the opposite one, checks it, then
    // clicks back, so the motor direction ends as it began.
    const bool clockwise = cObjects::sensorBoard->getMotorDirection();
    QTest::mouseClick(PanelButton(&motor, clockwise ? "buttonCounterclockwise" : "buttonClockwise"), Qt::LeftButton);
    EXPECT_EQ(cObjects::sensorBoard->getMotorDirection(), !clockwise);
    cObjects::currentInput = Ui::INPUT_MOTOR_DIRECTION;
    motor.update_text();
    EXPECT_EQ(CheckedButtons(&motor), QStringList{clockwise ? "buttonCounterclockwise" : "buttonClockwise"});
    QTest::mouseClick(PanelButton(&motor, clockwise ? "buttonClockwise" : "buttonCounterclockwise"), Qt::LeftButton);
    // Two clicks on the source, four on the direction and two on the motor make eight, each with a
    // single change_input.
    EXPECT_EQ(emitted.size(), 8u) << "each closes to the menu";
}
