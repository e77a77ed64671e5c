// The calibration data screen over the real managers and the simulated instrument: the device
// table, date and certificate entries of a sensor (stored in its module at once) and of the head
// (into the edit slot, stored by Save), Save and its failure, Restore Factory Cal and its
// failure, the calibration opening withdrawn, and the smart head's removal.
#include "application/screens/app-cal-data.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/utility/path-root.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-pressure-module.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/screen-bench.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
const QString SAVED = "Head data saved successfully";
const QString SAVE_FAILED = "Error saving head data";
const QString RESTORE_FAILED = "Error restoring factory calibration";
// The slot of the head in use, which tests put back into cObjects::currentHead after switching.
// Entries go to the edit slot below and reach this one through Save.
constexpr cHeadMgr::eHead LIVE = cHeadMgr::eHead(1);
constexpr cHeadMgr::eHead EDIT = cHeadMgr::EDIT_HEAD;

// Opens the screen on the head with calibration unlocked, for each test anew. The tests press its
// buttons, type through the bench, and compare the screen with the managers, the simulated module
// and the head files behind it.
class CalDataTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        // Some tests save to the head files, and others start from an empty certificate. The heads
        // are therefore put back before the screen is built and reads them.
        cDialogInstrument::RestoreHeads();
        Instrument().setMenuUnlock(Ui::MENU_CALIBRATION);
        cObjects::currentApp = Ui::APP_HOME;
        screen = std::make_unique<AppCalData>();
        screen->show();
        bench.Wire(screen.get());
        bench.SetScreen({Ui::APP_CAL_DATA, [this] { screen->reset(); }, [this] { screen->update_text(); },
                         [this] { screen->PullAllExcept(nullptr); }});
        bench.select_app(Ui::APP_CAL_DATA);
        // Opening the screen has left moves in the record. They are dropped so that a test sees
        // just its own.
        bench.TakeMoves();
    }
    void TearDown() override
    {
        // The simulated module is shared by the tests, so a fault that one of them set would make
        // writes fail in the next.
        cDialogInstrument::Sim().Vacuum()->SetSensorFaults({});
        Instrument().setMenuUnlock(Ui::MENU_LOCKED);
        cObjects::currentApp = Ui::APP_HOME;
        // The screen goes before the base class clears up, so it is not there any more while the
        // fixture beneath it is taken down.
        screen.reset();
        Sensors().SetCalDevice(Ui::DEVICE_HEAD);
        DialogTest::TearDown();
    }

    static cInstrumentMgr& Instrument() { return *cObjects::instrumentMgr; }
    static cHeadMgr& Heads() { return *cObjects::headMgr; }
    static cSensorMgr& Sensors() { return *cObjects::senMgr; }
    // The record of a slot as read from its file (by pressure type: the gauge head's data are
    // its gauge ones).
    static const cHead& Stored(cHeadMgr::eHead slot) { return Heads().getHead(slot); }

    // The device chooser's choice as the window hands it on (its 150 ms check).
    void Choose(Ui::eDevice device)
    {
        // The manager is told first, so it already has the new device when the screen is asked to
        // show it.
        Sensors().SetCalDevice(device);
        screen->select_cal_device(device);
    }
    // A zero other than the factory's, within what the device takes.
    static double ShiftZero(Ui::eDevice device)
    {
        cStringCvt text;
        // Half of the largest adjustment is within the limit and is not zero, so the device takes
        // it and it can be told from the factory's value.
        text = Sensors().GetMaxZeroAdjust(device) / 2;
        // An expectation, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Sensors().SetZeroAbsolute(device, text));
        // Returns what the device holds, not what was asked for, so a later exact comparison is
        // not upset by rounding on the way.
        return Sensors().GetZero(device);
    }
    QPushButton* Push(const char* name) { return screen->findChild<QPushButton*>(name); }
    MDualTextPushButton* Row(const char* name) { return screen->findChild<MDualTextPushButton*>(name); }
    QString Right(const char* name) { return Row(name)->getRightText(); }
    QString Tag(const char* name) { return Push(name)->property("Tag").toStringList().join(' '); }
    bool Shows(const char* name) { return Push(name)->isVisibleTo(screen.get()); }
    void Click(const char* name) { QTest::mouseClick(Push(name), Qt::LeftButton); }
    void EnterDate(const std::string& keys)
    {
        Click("buttonDateOfCal");
        bench.TypeOnKeypad(keys);
    }
    void EnterCertificate(const std::string& text)
    {
        Click("buttonCertificate");
        bench.TypeOnAlpha(text);
    }
    // Presses the button, answers its question and returns the message shown then.
    QString Answered(const char* button, const QString& caption)
    {
        // The click opens the question and the answer closes it, so the prompt read last is the
        // message that followed. An empty string means that none did, which is how a successful
        // restore shows itself.
        Click(button);
        bench.Answer(caption);
        return bench.Prompt();
    }

    cScreenBench bench;
    std::unique_ptr<AppCalData> screen;
};

const sStyleCase& Look(const char* name)
{
    for (const sStyleCase& look : StyleCases())
        if (std::string(look.name) == name)
            return look;
    // An unknown name fails the test but still has to return a reference to something that exists,
    // so the first case stands in.
    ADD_FAILURE() << "no style case " << name;
    return StyleCases().front();
}
} // namespace

TEST_F(CalDataTest, EachSensorShowsItsValuesAndNoSave)
{
    struct sCase
    {
        Ui::eDevice device;
        const char* name;
        unsigned zeroDecimals;
    };
    const sCase cases[] = {
        {Ui::DEVICE_HEAD_TEMP, "Head Temperature", 2},
        {Ui::DEVICE_AMB_PRESS, "Ambient Pressure", 6},
        {Ui::DEVICE_AMB_TEMP, "Ambient Temperature", 2},
        {Ui::DEVICE_HUMIDITY, "Relative Humidity", 2},
        {Ui::DEVICE_BARO, "Barometer", 6},
        {Ui::DEVICE_VACUUM, "Vacuum Sensor", 6},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Choose(c.device);
        EXPECT_EQ(Right("buttonDeviceSelect"), c.name);
        EXPECT_EQ(Right("buttonSerialNumber").toStdString(), Sensors().GetDeviceSN(c.device).GetStringNoTerm());
        EXPECT_FALSE(Right("buttonSerialNumber").isEmpty());
        const QString zero = Right("buttonZero");
        // The values are padded with blanks to ten characters. In "  0.000000" the point is at
        // index 3, which leaves 10 - 3 - 1 = 6 decimals; in " 1.0000000" it is at index 2, which
        // leaves 7.
        EXPECT_EQ(zero.size(), 10) << zero.toStdString();
        EXPECT_EQ(zero.size() - zero.indexOf('.') - 1, int(c.zeroDecimals)) << zero.toStdString();
        const QString span = Right("buttonSpan");
        EXPECT_EQ(span.size(), 10) << span.toStdString();
        EXPECT_EQ(span.size() - span.indexOf('.') - 1, 7) << span.toStdString();
        // The text has seven decimals, so it may differ from the device's value by rounding in the
        // last one.
        EXPECT_NEAR(span.toDouble(), Sensors().GetSpan(c.device), 1e-7);
        EXPECT_TRUE(Shows("buttonZero") && Shows("buttonSpan"));
        EXPECT_FALSE(Shows("buttonHeadTypeInfo") || Shows("buttonPistonCylinderSerialNumber"));
        EXPECT_FALSE(Shows("buttonSave"));
        EXPECT_EQ(Tag("buttonRestoreCal"), "ButtonApp");
        EXPECT_EQ(Tag("buttonSerialNumber"), "ButtonAppFlatBordered");
    }
}

TEST_F(CalDataTest, TheHeadShowsItsEditCopyWithSaveGreyedUntilAnEntry)
{
    // No device is chosen first: the screen opens on the head.
    EXPECT_EQ(Right("buttonDeviceSelect").toStdString(), Heads().GetShortHeadString());
    EXPECT_EQ(Right("buttonSerialNumber"), cDialogInstrument::HEAD_SERIAL);
    EXPECT_TRUE(Shows("buttonHeadTypeInfo") && Shows("buttonPistonCylinderSerialNumber"));
    EXPECT_FALSE(Shows("buttonZero") || Shows("buttonSpan"));
    // A gauge head measures gauge only: its type is a plain field that does not react.
    EXPECT_EQ(Right("buttonHeadTypeInfo"), "Gauge");
    EXPECT_EQ(Tag("buttonHeadTypeInfo"), "ButtonAppFlatBordered");
    Click("buttonHeadTypeInfo");
    EXPECT_TRUE(bench.TakeMoves().empty());
    EXPECT_FALSE(Row("buttonHeadTypeInfo")->isChecked());
    ASSERT_TRUE(Shows("buttonSave"));
    EXPECT_EQ(Tag("buttonSave"), "ButtonAppGreyed");
    // The greyed Save still receives the click, so this checks that the screen ignores it, not
    // merely that it looks idle.
    Click("buttonSave");
    EXPECT_EQ(bench.Prompt(), "") << "nothing to save";
}

TEST_F(CalDataTest, DatesAreTakenOnlyAsDates)
{
    struct sCase
    {
        Ui::eDevice device;
        const char* keys;
        bool taken;
    };
    // The refused dates fail in different ways: 13 is no month, 02/30 has the right form but no
    // such day, "1224" is cut short, and the empty entry has nothing in it.
    const sCase cases[] = {
        {Ui::DEVICE_HEAD, "12/24/2026", true},   {Ui::DEVICE_HEAD, "13/24/2026", false},
        {Ui::DEVICE_HEAD, "02/30/2026", false},  {Ui::DEVICE_HEAD, "", false},
        {Ui::DEVICE_VACUUM, "12/24/2026", true}, {Ui::DEVICE_VACUUM, "1224", false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.keys) + " device " + std::to_string(c.device));
        Choose(c.device);
        // Drops the edit that a case before this one made in the head's slot, so that the
        // save-required flag below speaks for this entry alone.
        screen->reset();
        const QString before = Right("buttonDateOfCal");
        // Read for the head's cases as well, because a refused entry must leave the module
        // untouched whichever device is chosen.
        const std::string stored = cDialogInstrument::Sim().Vacuum()->GetCommitted("DC");
        QSignalSpy refused(screen.get(), &AppCalData::parameter_error);
        Click("buttonDateOfCal");
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
        EXPECT_EQ(cObjects::keyboardFocus, Ui::FOCUS_DATE_OF_CAL);
        bench.TypeOnKeypad(c.keys);
        EXPECT_EQ(refused.count(), c.taken ? 0 : 1);
        // A taken date closes the keypad; a refused one leaves it open with its error, so that the
        // user can correct the entry.
        EXPECT_EQ(cObjects::currentInput, c.taken ? Ui::INPUT_MENU : Ui::INPUT_KEYBOARD);
        EXPECT_EQ(bench.KeypadShowsError(), !c.taken);
        const bool head = c.device == Ui::DEVICE_HEAD;
        EXPECT_EQ(Instrument().getCurrentHeadSaveRequired(), c.taken && head) << "a sensor leaves nothing to save";
        if (!c.taken)
        {
            EXPECT_EQ(Right("buttonDateOfCal"), before);
            EXPECT_EQ(cDialogInstrument::Sim().Vacuum()->GetCommitted("DC"), stored);
            // The refusal left the keypad open, and the next case has to start from the menu.
            bench.select_input(Ui::INPUT_MENU);
            continue;
        }
        if (head)
        {
            EXPECT_EQ(Right("buttonDateOfCal"), c.keys);
            EXPECT_EQ(Heads().GetDateOfCalString(EDIT), c.keys);
            // The date is in the edit slot alone at this point. If the live head had it too,
            // leaving the screen without saving could not discard it.
            EXPECT_NE(Heads().GetDateOfCalString(LIVE), c.keys) << "the live head waits for Save";
            EXPECT_EQ(Tag("buttonSave"), "ButtonApp");
        }
        else
        {
            // The module keeps month, day and a two-digit year without separators, so 12/24/2026
            // is stored as 122426.
            EXPECT_EQ(cDialogInstrument::Sim().Vacuum()->GetCommitted("DC"), "122426") << "in the module at once";
            EXPECT_FALSE(Shows("buttonSave"));
        }
    }
}

TEST_F(CalDataTest, CertificatesPassTheRulesOfWhereTheyAreKept)
{
    struct sCase
    {
        Ui::eDevice device;
        const char* text;
        bool taken;
        const char* kept; // the value shown afterwards
    };
    // The order matters for the vacuum sensor: its second entry is refused and must leave the "VAC
    // 7" of the first. The head's refused entries show an empty field instead, since the reset in
    // the loop discards "CAL-42", which was not saved. That entry also shows that outer blanks are
    // cut off.
    const sCase cases[] = {
        {Ui::DEVICE_HEAD, "  CAL-42 ", true, "CAL-42"}, {Ui::DEVICE_HEAD, "A@B", false, ""},
        {Ui::DEVICE_HEAD, "A\tB", false, ""},           {Ui::DEVICE_HEAD, "A#B", false, ""},
        {Ui::DEVICE_VACUUM, "VAC 7", true, "VAC 7"},    {Ui::DEVICE_VACUUM, "A#B", false, "VAC 7"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " device " + std::to_string(c.device));
        Choose(c.device);
        screen->reset();
        QSignalSpy refused(screen.get(), &AppCalData::parameter_error);
        Click("buttonCertificate");
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_ALPHA);
        ASSERT_EQ(cObjects::keyboardFocus, Ui::FOCUS_CERTIFICATE);
        // Takes away the move that opened the keyboard, so the list compared below holds what the
        // entry itself caused.
        bench.TakeMoves();
        std::string entry = c.text; // as the keyboard's Enter hands it on
        screen->keyboard_execute(entry);
        EXPECT_EQ(refused.count(), c.taken ? 0 : 1);
        EXPECT_EQ(Right("buttonCertificate"), c.kept);
        // The moves are compared as a whole, so an extra one, a missing one or another order
        // fails.
        if (c.taken)
            EXPECT_EQ(bench.TakeMoves(), (std::vector<std::string>{"app 13", "input 0", "app 13"}));
        else
            EXPECT_EQ(cObjects::currentInput, Ui::INPUT_ALPHA);
        EXPECT_EQ(Instrument().getCurrentHeadSaveRequired(), c.taken && c.device == Ui::DEVICE_HEAD);
        bench.select_input(Ui::INPUT_MENU);
    }
    // The module holds the blank as an asterisk, and the screen turns it back: "VAC 7" is shown
    // while "VAC*7" is stored.
    EXPECT_EQ(cDialogInstrument::Sim().Vacuum()->GetCommitted("DKD"), "VAC*7");
}

TEST_F(CalDataTest, SaveStoresTheHeadsCertificateAndReentryDiscardsAnEdit)
{
    EnterCertificate("CERT-9");
    ASSERT_EQ(Right("buttonCertificate"), "CERT-9");
    // Cancel keeps the edit.
    Click("buttonSave");
    EXPECT_EQ(bench.Prompt(), "Save head data?");
    ASSERT_TRUE(bench.Answer("Cancel"));
    EXPECT_EQ(Tag("buttonSave"), "ButtonApp");
    // Cancel must keep the edit without storing it, so the live head still has its empty
    // certificate.
    EXPECT_EQ(Heads().GetCertificateString(LIVE), "");

    EXPECT_EQ(Answered("buttonSave", "OK"), SAVED);
    bench.Answer("OK");
    EXPECT_EQ(Tag("buttonSave"), "ButtonAppGreyed");
    EXPECT_EQ(Right("buttonCertificate"), "CERT-9");
    // Fills the slots from the files again, so the next check proves what was written and not what
    // was still in memory.
    Heads().loadHeadData(); // as after a restart
    EXPECT_EQ(Stored(LIVE).getCertificate(GAUGE), "CERT-9");

    EnterDate("01/15/2027");
    ASSERT_EQ(Tag("buttonSave"), "ButtonApp");
    // Leaving the screen and coming back copies the live head into the edit slot again. The
    // unsaved date is lost and Save turns grey.
    bench.select_app(Ui::APP_HOME);
    bench.select_app(Ui::APP_CAL_DATA);
    EXPECT_EQ(Tag("buttonSave"), "ButtonAppGreyed");
    EXPECT_NE(Right("buttonDateOfCal"), "01/15/2027");
    EXPECT_NE(Heads().GetDateOfCalString(LIVE), "01/15/2027");
}

TEST_F(CalDataTest, ASaveThatCannotWriteSaysSoAndKeepsTheLiveHeadAndTheEdit)
{
    EnterCertificate("CERT-X");
    // A folder where the store writes its temporary file.
    const std::string folder = cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY);
    // Opening that name for writing fails while a folder has it. The assertion makes sure that the
    // folder was really made, as otherwise the save would succeed and the test would prove
    // nothing.
    ASSERT_TRUE(std::filesystem::create_directory(folder + ".headSIM1.hdf.new"));
    const std::string before = cDialogInstrument::HeadFile("SIM1");

    EXPECT_EQ(Answered("buttonSave", "OK"), SAVE_FAILED);
    // The file is compared as a whole, so a save that failed halfway and left part of its text
    // would show.
    EXPECT_EQ(cDialogInstrument::HeadFile("SIM1"), before);
    EXPECT_EQ(Heads().GetCertificateString(LIVE), "") << "the live head is not what its file lacks";
    bench.Answer("OK");
    EXPECT_EQ(Tag("buttonSave"), "ButtonApp") << "the edit stays for another try";
    EXPECT_EQ(Right("buttonCertificate"), "CERT-X");
}

TEST_F(CalDataTest, SaveGivesTheEditToNoOtherHeadAndLeavesWhatChangedMeanwhile)
{
    EnterCertificate("CERT-Y");
    // Meanwhile (a remote command) the live head's piston/cylinder serial number changed.
    ASSERT_TRUE(
        Heads().ChangeCurrentHead([] { return Heads().SetPistonCylinderSerialNumberString(LIVE, "77"); }, true));
    // The edit slot was filled before the serial number changed and still has the old one. Save
    // must therefore carry over what was entered and not the whole slot, or the 77 would be lost.
    EXPECT_EQ(Answered("buttonSave", "OK"), SAVED);
    bench.Answer("OK");
    Heads().loadHeadData();
    EXPECT_EQ(Stored(LIVE).getCertificate(GAUGE), "CERT-Y");
    EXPECT_EQ(Heads().GetPistonCylinderSerialNumberString(LIVE), "77");

    // The edit of one head is no other head's.
    EnterCertificate("CERT-Z");
    cDialogInstrument::AddHeadFile("OTHER1");
    Heads().loadHeadData();
    // The slot is looked up by file name, because loading decides where the second head ends up.
    const cHeadMgr::eHead other = Heads().getHeadEnumFromFilename(cHeadMgr::getFilenameFromSN("OTHER1"));
    ASSERT_NE(other, cHeadMgr::NO_HEAD);
    // Switches heads while the edit still belongs to the first one. Save has to notice this, or
    // CERT-Z would be written to a head it was not entered for.
    cObjects::currentHead = other;
    EXPECT_EQ(Answered("buttonSave", "OK"), SAVE_FAILED);
    EXPECT_EQ(Heads().GetCertificateString(other), "");
    EXPECT_EQ(cDialogInstrument::HeadFile("OTHER1").find("CERT-Z"), std::string::npos);
    cObjects::currentHead = LIVE;
}

TEST_F(CalDataTest, RestoreFactoryCalPutsTheFactoryValuesBackAndSaysWhenItCannot)
{
    Choose(Ui::DEVICE_VACUUM);
    ShiftZero(Ui::DEVICE_VACUUM);
    // The zero was shifted in the device behind the screen's back, so the screen has to be told to
    // read it again.
    screen->update_text();
    // The factory zero as the screen shows it, with its two leading blanks. Without them the
    // comparison would hold for whatever value is shown.
    ASSERT_NE(Right("buttonZero"), "  0.000000");

    // Cancel restores nothing.
    Click("buttonRestoreCal");
    EXPECT_EQ(bench.Prompt(), "Restore factory calibration?");
    bench.Answer("Cancel");
    EXPECT_NE(Right("buttonZero"), "  0.000000");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);

    EXPECT_EQ(Answered("buttonRestoreCal", "OK"), "");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_EQ(Right("buttonZero"), "  0.000000");
    EXPECT_EQ(Right("buttonSpan"), " 1.0000000");

    // The module leaves the zero's write unacknowledged: the restore is not reported done.
    ShiftZero(Ui::DEVICE_VACUUM);
    // The fault is set after the shift, since ShiftZero writes a zero itself and would fail under
    // it.
    sSimSensorFaults faults;
    faults.unacknowledgedCommand = "ZC";
    cDialogInstrument::Sim().Vacuum()->SetSensorFaults(faults);
    EXPECT_EQ(Answered("buttonRestoreCal", "OK"), RESTORE_FAILED);
    bench.Answer("OK");
}

TEST_F(CalDataTest, ASensorCertificateTheModuleDidNotSaveIsRefused)
{
    Choose(Ui::DEVICE_VACUUM);
    const QString before = Right("buttonCertificate");
    sSimSensorFaults faults;
    faults.unacknowledgedCommand = "DKD";
    cDialogInstrument::Sim().Vacuum()->SetSensorFaults(faults);
    QSignalSpy refused(screen.get(), &AppCalData::parameter_error);
    EnterCertificate("NEW 1");
    // The refusal is reported once, and the keyboard checked below stays open, so the entry can be
    // tried again although its text broke no rule.
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_ALPHA);
    EXPECT_EQ(Right("buttonCertificate"), before);
}

TEST_F(CalDataTest, WithTheCalibrationOpeningWithdrawnNothingChanges)
{
    const std::string file = cDialogInstrument::HeadFile("SIM1");
    // A relock while the question waits: the answer writes nothing.
    EnterCertificate("LOCKED-1");
    Click("buttonSave");
    // The lock comes after the question has opened, so a check made when the button was pressed
    // would be too early. The answer has to check again before it writes.
    Instrument().setMenuUnlock(Ui::MENU_LOCKED);
    bench.Answer("OK");
    EXPECT_EQ(bench.Prompt(), SAVE_FAILED);
    bench.Answer("OK");
    EXPECT_EQ(cDialogInstrument::HeadFile("SIM1"), file);

    Instrument().setMenuUnlock(Ui::MENU_CALIBRATION);
    Choose(Ui::DEVICE_VACUUM);
    const double shifted = ShiftZero(Ui::DEVICE_VACUUM);
    Click("buttonRestoreCal");
    Instrument().setMenuUnlock(Ui::MENU_LOCKED);
    bench.Answer("OK");
    EXPECT_EQ(bench.Prompt(), RESTORE_FAILED);
    bench.Answer("OK");
    // The comparison is exact, since the value was read back from the device after the shift. A
    // restore that wrote anything would change it.
    EXPECT_EQ(Sensors().GetZero(Ui::DEVICE_VACUUM), shifted);

    // Locked, the entries do not open and an entry that arrives changes nothing.
    for (const char* button : {"buttonDateOfCal", "buttonCertificate", "buttonRestoreCal"})
    {
        // Each button starts with an empty record. The checks then ask that neither keyboard
        // opened and that no question was put.
        bench.TakeMoves();
        Click(button);
        EXPECT_NE(cObjects::currentInput, Ui::INPUT_KEYBOARD) << button;
        EXPECT_NE(cObjects::currentInput, Ui::INPUT_ALPHA) << button;
        EXPECT_EQ(bench.Prompt(), "") << button;
    }
    QSignalSpy refused(screen.get(), &AppCalData::parameter_error);
    cObjects::keyboardFocus = Ui::FOCUS_CERTIFICATE;
    std::string entry = "LATE 2";
    screen->keyboard_execute(entry);
    EXPECT_EQ(refused.count(), 1);
    // Compared in the module's own form, with the asterisk for the blank. Written with a blank,
    // the check would pass even if the entry had been stored.
    EXPECT_NE(cDialogInstrument::Sim().Vacuum()->GetCommitted("DKD"), "LATE*2");
}

TEST_F(CalDataTest, ForeignFocusValuesAreRefused)
{
    for (int focus : {0, 12, 47, 50})
    {
        cObjects::keyboardFocus = focus;
        QSignalSpy refused(screen.get(), &AppCalData::parameter_error);
        // A date that the screen takes when the focus is on its own date field, so the refusal
        // here is due to the focus value and not to the text.
        std::string entry = "12/24/2026";
        screen->keyboard_execute(entry);
        EXPECT_EQ(refused.count(), 1) << focus;
        EXPECT_FALSE(Instrument().getCurrentHeadSaveRequired()) << focus;
    }
}

TEST_F(CalDataTest, TheSmartHeadsRemovalDropsTheHeadEdit)
{
    EnterCertificate("SH-EDIT");
    screen->update_smarthead(true);
    EXPECT_EQ(Right("buttonCertificate"), "SH-EDIT") << "a connection changes nothing";
    // The removal reads the edit slot anew from the head, so the unsaved certificate goes and with
    // it the need to save.
    screen->update_smarthead(false);
    EXPECT_EQ(Right("buttonCertificate"), "");
    EXPECT_EQ(Tag("buttonSave"), "ButtonAppGreyed");
    EXPECT_FALSE(Instrument().getCurrentHeadSaveRequired());
}

TEST_F(CalDataTest, SaveLooksGreyUntilAnEntryAndAMissingFieldLooksEmpty)
{
    // The grabbed image is that of the whole screen, while a button's position is relative to its
    // parent. The corner is mapped to the screen so that the area matches the image.
    const auto where = [this](const char* name) {
        QPushButton* button = Push(name);
        return QRect(button->mapTo(screen.get(), QPoint(0, 0)), button->size());
    };
    QImage seen = screen->grab().toImage();
    SaveScreenshot(seen, "cal-data-head");
    EXPECT_TRUE(StyleCaseHolds(seen, where("buttonSave"), Look("ButtonAppGreyed")));
    EnterCertificate("LOOK-1");
    // An image is a copy of the moment it was taken, so the screen has to be grabbed again to show
    // the entry.
    seen = screen->grab().toImage();
    SaveScreenshot(seen, "cal-data-head-edited");
    EXPECT_TRUE(StyleCaseHolds(seen, where("buttonSave"), Look("ButtonApp")));

    Choose(Ui::DEVICE_VACUUM);
    seen = screen->grab().toImage();
    SaveScreenshot(seen, "cal-data-vacuum");
    // Looks at the inside of the field, as its border alone would already give the area a second
    // colour.
    EXPECT_TRUE(AreaNotOneColour(seen, Inside(where("buttonZero"), 4))) << "the zero's digits";
    EXPECT_TRUE(StyleCaseHolds(seen, where("buttonRestoreCal"), Look("ButtonApp")));
}

TEST_F(CalDataTest, TheHeadsRestoredFactoryCalSurvivesALaterSaveOfItsCertificate)
{
    // A reference into the live head's record, so setting the slope below changes the head itself
    // and not a copy.
    cLinearity& customer = Heads().getHead(LIVE).getLinearity(GAUGE);
    const double factorySlope = Heads().getHead(LIVE).getFactoryLinearity(GAUGE).getSlope(1);
    ASSERT_TRUE(customer.setSlope(1, factorySlope + 0.001));
    // A result of 0 would mean that the head was not stored.
    ASSERT_NE(Heads().saveHeadData(LIVE), 0);
    screen->reset(); // the edit slot a copy of the head with its own table

    EXPECT_EQ(Answered("buttonRestoreCal", "OK"), "");
    // The restore acts on the live head at once, without Save, while the edit slot was copied when
    // the table still had the changed slope.
    EXPECT_EQ(Heads().getHead(LIVE).getLinearity(GAUGE).getSlope(1), factorySlope);
    EnterCertificate("AFTER-1");
    EXPECT_EQ(Answered("buttonSave", "OK"), SAVED);
    bench.Answer("OK");
    // Reads the files again, so the two checks below show that the new certificate and the factory
    // slope were both stored.
    Heads().loadHeadData();
    EXPECT_EQ(Stored(LIVE).getCertificate(GAUGE), "AFTER-1");
    EXPECT_EQ(Heads().getHead(LIVE).getLinearity(GAUGE).getSlope(1), factorySlope) << "the save put the old table back";
}
