// The calibration data screen on an instrument without the environmental module, the vacuum
// sensor and the internal barometer, its external barometer silent, and with no head selected:
// every device says it is missing, its fields empty and grey, and nothing on them reacts.
#include "application/screens/app-cal-data.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/screen-bench.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Describes the instrument in two places: the returned options and the shared Shape, which it
// changes as a side effect. Being the argument of Configure, it has finished before Configure
// starts, so both parts are in place by then.
sDialogInstrumentOptions Bare()
{
    sDialogInstrumentOptions options;
    options.vacuumSensor = false;
    options.environmental = false;
    cDialogInstrument::Shape().absoluteBase = false;
    cDialogInstrument::Shape().internalBarometer = false;
    return options;
}
// Initialised with the file's other globals, ahead of the tests, because the instrument's make-up
// has to be settled before a fixture uses it. The result is kept for a test to assert, as a
// failure could not be reported here.
const bool configured = cDialogInstrument::Configure(Bare());

// Enters the calibration data screen from the home app with the calibration menu unlocked, so that
// a field which does not react is silent for want of its device and not because of the lock.
class BareCalData : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
        cObjects::currentApp = Ui::APP_HOME;
        screen.show();
        bench.Wire(&screen);
        bench.SetScreen({Ui::APP_CAL_DATA, [this] { screen.reset(); }, [this] { screen.update_text(); },
                         [this] { screen.PullAllExcept(nullptr); }});
        bench.select_app(Ui::APP_CAL_DATA);
    }
    void TearDown() override
    {
        // The lock and the current app are shared by the whole process and outlast the fixture, so
        // they are put back for the next test.
        cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_LOCKED);
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    // The name must be the object name of a push button on the screen: findChild gives null for
    // another, and the callers use the result at once.
    QPushButton* Push(const char* name) { return screen.findChild<QPushButton*>(name); }
    QString Right(const char* name) { return screen.findChild<MDualTextPushButton*>(name)->getRightText(); }
    // The classes are joined with blanks, so a comparison with one word also fails when the button
    // carries a second class.
    QString Tag(const char* name) { return Push(name)->property("Tag").toStringList().join(' '); }
    // What the user sees of a field that should be missing; every touch on it goes nowhere.
    void ExpectMissing(const std::vector<const char*>& fields, const char* greyTag)
    {
        for (const char* field : fields)
        {
            SCOPED_TRACE(field);
            EXPECT_EQ(Right(field), "");
            EXPECT_EQ(Tag(field), greyTag);
            // Empties the record first, so that what is read after the click was caused by the
            // click.
            bench.TakeMoves();
            QTest::mouseClick(Push(field), Qt::LeftButton);
            EXPECT_TRUE(bench.TakeMoves().empty());
            EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
        }
    }

    // Declared before the screen and so destroyed after it, which keeps the bench alive as long as
    // the screen it is wired to.
    cScreenBench bench;
    AppCalData screen;
};
} // namespace

TEST_F(BareCalData, EveryMissingSensorSaysSoWithEmptyGreyFields)
{
    ASSERT_TRUE(configured);
    ASSERT_EQ(cDialogInstrument::Control("silent external on"), "ok");
    // The barometer's silence is not noticed at once. The instrument is served until the sensor
    // manager reports the barometer as gone; the case for it below depends on that.
    ASSERT_TRUE(cDialogInstrument::ServeRemoteUntil([] { return !cObjects::senMgr->GetBaroPresent(); }));
    const struct
    {
        Ui::eDevice device;
        const char* text;
    } cases[] = {
        {Ui::DEVICE_HEAD_TEMP, "No Probe Found"}, {Ui::DEVICE_AMB_PRESS, "No Sensor Found"},
        {Ui::DEVICE_AMB_TEMP, "No Sensor Found"}, {Ui::DEVICE_HUMIDITY, "No Sensor Found"},
        {Ui::DEVICE_BARO, "No Barometer Found"},  {Ui::DEVICE_VACUUM, "No Sensor Found"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text + std::string(" ") + std::to_string(c.device));
        screen.select_cal_device(c.device);
        EXPECT_EQ(Right("buttonDeviceSelect"), c.text);
        ExpectMissing({"buttonSerialNumber", "buttonZero", "buttonSpan"}, "ButtonAppFlatGreyedBordered");
        ExpectMissing({"buttonDateOfCal", "buttonCertificate"}, "ButtonAppGreyed");
        EXPECT_EQ(Tag("buttonRestoreCal"), "ButtonAppGreyed");
        QTest::mouseClick(Push("buttonRestoreCal"), Qt::LeftButton);
        // No prompt means that the greyed button did not even ask its question.
        EXPECT_EQ(bench.Prompt(), "");
        // Asked relative to the screen, so the answer is the button's own state and does not
        // depend on the windows around it. For a sensor Save is hidden, while for a head it is
        // there but grey.
        EXPECT_FALSE(Push("buttonSave")->isVisibleTo(&screen));
    }
    cDialogInstrument::Control("silent external off");
}

TEST_F(BareCalData, WithoutAHeadTheHeadsFieldsAreEmptyAndGrey)
{
    // The current head is shared state, kept here and put back at the end so that later tests find
    // a head again.
    const int current = cObjects::currentHead;
    cObjects::currentHead = 20; // a slot no head file filled
    ASSERT_FALSE(cObjects::headMgr->isValidHeadSelected());
    screen.select_cal_device(Ui::DEVICE_HEAD);
    EXPECT_EQ(Right("buttonDeviceSelect"), "No Head Selected");
    EXPECT_EQ(Right("buttonHeadTypeInfo"), "");
    ExpectMissing({"buttonSerialNumber", "buttonPistonCylinderSerialNumber"}, "ButtonAppFlatGreyedBordered");
    ExpectMissing({"buttonDateOfCal", "buttonCertificate"}, "ButtonAppGreyed");
    EXPECT_EQ(Tag("buttonRestoreCal"), "ButtonAppGreyed");
    EXPECT_EQ(Tag("buttonSave"), "ButtonAppGreyed");
    // An entry that reaches the screen anyway has no head to go to.
    cObjects::keyboardFocus = Ui::FOCUS_CERTIFICATE;
    // The entry goes straight to the screen, past the buttons that would not open a keyboard. The
    // focus set above names the field it is meant for.
    std::string entry = "NOHEAD";
    screen.keyboard_execute(entry);
    EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    cObjects::currentHead = current;
}
