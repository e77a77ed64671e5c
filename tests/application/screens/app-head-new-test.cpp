// The head editor in new-head mode over the real managers: what is missing and what is locked,
// the pending choices of the three choosers as their signals bring them, the nominal Kn, the
// creation with its overwrite question, and creations that must fail.
#include "tests/application/support/head-editor-fixture.h"

#include "simulator/sim-instrument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// Whole prompt texts compared exactly, including the two blanks before "Overwrite?".
const QString CREATED = "Head file created";
const QString CREATE_FAILED = "Error creating file";
const QString OVERWRITE = "A file with that name already exists.  Overwrite?";
} // namespace

// Adds the way into new-head mode to the editor fixture. Create comes first, Fill then enters what
// is missing, and after that Save is enabled and SaveAnswered can be used.
class NewHeadTest : public HeadEditorTest
{
protected:
    // The head chooser's Create.
    void Create()
    {
        head->editMode(true);
        // Selecting the menu also makes the editor draw itself again, so the button tags and texts
        // are current when a test reads them.
        bench.select_input(Ui::INPUT_MENU);
    }
    // Every parameter set as a user sets them, the choosers answering through their signals.
    void Fill(const std::string& serial)
    {
        // Few entries are enough because some bring others along: the model sets the pressure
        // type, the motor type sets limit and speed, and the range, with the units already at bar,
        // gives both Kn their nominal value.
        head->set_pending_model_type(Ui::MODEL_KLT2600G);
        bench.select_input(Ui::INPUT_MENU);
        head->set_pending_motor_type(Ui::MOTOR_BRUSHLESS);
        bench.select_input(Ui::INPUT_MENU);
        Click("buttonSN");
        bench.TypeOnAlpha(serial);
        Click("buttonRange");
        bench.TypeOnKeypad("100");
        bench.select_input(Ui::INPUT_MENU);
    }
};

TEST_F(NewHeadTest, MissingParametersArePendingAndThePairsLockedUntilWhatTheyNeedIsThere)
{
    Create();
    EXPECT_TRUE(SaveShown());
    EXPECT_EQ(Tag("buttonSave"), "ButtonAppGreyed");
    EXPECT_FALSE(Push("buttonSave")->isEnabled());
    // Pending means the user has to supply the value, while the greyed buttons below wait for
    // another entry first: both Kn for the range, and motor limit and speed for the motor type.
    for (const char* missing : {"buttonModel", "buttonSN", "buttonRange", "buttonType", "buttonMotorType"})
    {
        EXPECT_EQ(Tag(missing), "ButtonAppPending") << missing;
        EXPECT_EQ(Right(missing), "") << missing;
    }
    for (const char* locked : {"buttonKnAbsolute", "buttonKnGauge", "buttonMotorLimit", "buttonMotorSpeed"})
        EXPECT_EQ(Tag(locked), "ButtonAppGreyed") << locked;
    // The piston-cylinder serial number has the normal look from the start, as a head can be
    // created without it.
    EXPECT_EQ(Tag("buttonPCSN"), "ButtonApp");
    EXPECT_EQ(Right("buttonKnUnits"), "bar");
    EXPECT_EQ(Right("buttonActiveHead"), "");

    // Locked and greyed Save: touches do nothing.
    bench.TakeMoves();
    for (const char* deaf : {"buttonKnAbsolute", "buttonKnGauge", "buttonMotorLimit", "buttonMotorSpeed", "buttonSave"})
        Click(deaf);
    bench.select_input(Ui::INPUT_MENU);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    // No prompt came up, so the touch on the greyed Save did not ask its question.
    EXPECT_EQ(bench.Prompt(), "");

    // The motor type brings its defaults and unlocks the pair.
    struct sMotor
    {
        Ui::eMotorType type;
        const char* limit;
    } motors[] = {{Ui::MOTOR_BRUSHED, "70 mA"}, {Ui::MOTOR_BRUSHLESS, "325 mA"}};
    for (const sMotor& m : motors)
    {
        head->set_pending_motor_type(m.type);
        bench.select_input(Ui::INPUT_MENU);
        EXPECT_EQ(Right("buttonMotorLimit"), m.limit);
        EXPECT_EQ(Right("buttonMotorSpeed"), "95%");
        EXPECT_EQ(Tag("buttonMotorLimit"), "ButtonApp");
    }
    // Replaces the default of 95%. The check on the created head at the end expects this 90, so
    // the user's value has to survive the choices made in between.
    Enter("buttonMotorSpeed", "90");
    EXPECT_EQ(Right("buttonMotorSpeed"), "90%");

    // The model decides the pressure type.
    head->set_pending_model_type(Ui::MODEL_KLT2600A);
    bench.select_input(Ui::INPUT_MENU);
    EXPECT_EQ(Right("buttonType"), "Absolute");
    head->set_pending_model_type(Ui::MODEL_KLT2600G);
    bench.select_input(Ui::INPUT_MENU);
    EXPECT_EQ(Right("buttonType"), "Gauge");
    EXPECT_EQ(Tag("buttonType"), "ButtonApp");

    // No keypad question for the range; with the Kn units there both Kn take the nominal Kn.
    Click("buttonRange");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
    bench.TypeOnKeypad("200");
    EXPECT_DOUBLE_EQ(Heads().GetKn(EDIT, ABSOLUTE), Heads().GetNominalKn(EDIT));
    EXPECT_DOUBLE_EQ(Heads().GetKn(EDIT, GAUGE), Heads().GetNominalKn(EDIT));
    EXPECT_EQ(Tag("buttonKnGauge"), "ButtonApp");
    EXPECT_EQ(Right("buttonKnGauge").toStdString(), Heads().GetKnString(SOURCE_LOCAL, EDIT, GAUGE));
    EXPECT_FALSE(Push("buttonSave")->isEnabled()) << "the serial number is missing";

    Click("buttonSN");
    bench.TypeOnAlpha("NEW1");
    bench.select_input(Ui::INPUT_MENU);
    EXPECT_EQ(Tag("buttonSave"), "ButtonApp");
    ASSERT_TRUE(Push("buttonSave")->isEnabled());
    QTest::mouseClick(Push("buttonSave"), Qt::LeftButton);
    EXPECT_EQ(bench.Prompt(), "Create new head data file?");
    bench.Answer("OK");
    // Answering the question runs the creation at once, and its result is the next prompt.
    EXPECT_EQ(bench.Prompt(), CREATED);
    EXPECT_NE(cDialogInstrument::HeadFile("NEW1"), "");
    EXPECT_FALSE(Heads().getNewHeadEditMode());
    EXPECT_EQ(Heads().GetSerialNumberString(), "NEW1") << "the new head is current";
    EXPECT_EQ(Heads().GetMotorSpeed(static_cast<cHeadMgr::eHead>(cObjects::currentHead)), 90u);
    bench.Answer("OK");
    EXPECT_EQ(Tag("buttonModel"), "ButtonApp") << "the normal look is back";
    EXPECT_EQ(Right("buttonSN"), "NEW1");
}

TEST_F(NewHeadTest, PageArrowsTellWhetherTheOtherPageIsComplete)
{
    Create();
    EXPECT_EQ(Tag("buttonPageForward"), "ButtonAppPending");
    head->set_pending_motor_type(Ui::MOTOR_BRUSHED);
    bench.select_input(Ui::INPUT_MENU);
    bench.select_input(Ui::INPUT_MENU); // the pass after the one that drew them
    // The arrows speak for the other page only. Model, serial number and range are still missing
    // on the page shown, yet the arrow is normal once the motor type is there.
    EXPECT_EQ(Tag("buttonPageForward"), "ButtonApp");
    EXPECT_EQ(Tag("buttonPageBack"), "ButtonApp");

    QTest::mouseClick(Push("buttonPageForward"), Qt::LeftButton);
    EXPECT_EQ(Tag("buttonPageForward"), "ButtonAppPending") << "the range is missing on page 1";
    QTest::mouseClick(Push("buttonPageForward"), Qt::LeftButton);
    auto* pages = head->findChild<QStackedWidget*>("frameAppField");
    EXPECT_EQ(pages->currentIndex(), 0) << "forward from the last page wraps";
    QTest::mouseClick(Push("buttonPageBack"), Qt::LeftButton);
    // Back from the first page wraps to the last one, index 1.
    EXPECT_EQ(pages->currentIndex(), 1);
}

TEST_F(NewHeadTest, KnUnitsBeforeTheRangeLeaveTheRangeToBeEntered)
{
    Create();
    head->set_pending_kn_unit(PSI);
    bench.select_input(Ui::INPUT_MENU);
    EXPECT_EQ(Right("buttonKnUnits"), "psi");
    EXPECT_EQ(Tag("buttonRange"), "ButtonAppPending") << "a range of 0 nobody entered is not set";
    EXPECT_EQ(Tag("buttonKnAbsolute"), "ButtonAppGreyed");

    // Once there, a change of units that fits gives both Kn the nominal Kn in the new units.
    Click("buttonRange");
    bench.TypeOnKeypad("1000");
    head->set_pending_kn_unit(BAR);
    bench.select_input(Ui::INPUT_MENU);
    // 1000 was typed with psi as the unit, and 1000 x 0.0689476 is 68.9476 bar. Changing the units
    // to bar must leave the pressure itself as it was.
    EXPECT_NEAR(Heads().GetRange(EDIT).get_double(BAR), 68.9476, 1e-3);
    EXPECT_DOUBLE_EQ(Heads().GetKn(EDIT, GAUGE), Heads().GetNominalKn(EDIT));
    EXPECT_EQ(Tag("buttonKnGauge"), "ButtonApp");
    // Units other than psi and bar are refused.
    head->set_pending_kn_unit(PressureUnits(3));
    EXPECT_EQ(Heads().GetKnUnits(EDIT), BAR);
}

TEST_F(NewHeadTest, AnExistingFileIsOverwrittenOnlyWhenNoLoadedHeadReadsIt)
{
    // A file the reload refused belongs to no slot: it may be written over.
    cDialogInstrument::AddFile("headOLD1.hdf", "FILE_VERSION:1.0\nnot a head\n");
    // A loaded head that reads another serial number's file.
    cDialogInstrument::AddHeadFile("OTHER1", "headFILEA.hdf");
    Heads().loadHeadData();
    const std::string kept = cDialogInstrument::HeadFileNamed("headFILEA.hdf");
    // Without this check a missing file would read as empty both before and after, and the
    // comparison at the end would pass for nothing.
    ASSERT_NE(kept, "");

    Create();
    Fill("OLD1");
    EXPECT_EQ(SaveAnswered("OK"), OVERWRITE);
    bench.Answer("No");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_TRUE(Heads().getNewHeadEditMode()) << "the entries stay";
    // The entries outlast the No, so the same head can be saved again without another Fill.
    EXPECT_EQ(SaveAnswered("OK"), OVERWRITE);
    bench.Answer("Yes");
    EXPECT_EQ(bench.Prompt(), CREATED);
    EXPECT_NE(cDialogInstrument::HeadFile("OLD1").find("OLD1"), std::string::npos);
    bench.Answer("OK");

    Create();
    Fill("FILEA");
    EXPECT_EQ(SaveAnswered("OK"), OVERWRITE);
    const unsigned before = Heads().GetNumberHeadFiles();
    // Both files bring up the same question. Only the Yes separates them: the unused file is
    // replaced, the one a loaded head reads is refused.
    bench.Answer("Yes");
    EXPECT_EQ(bench.Prompt(), CREATE_FAILED);
    EXPECT_EQ(cDialogInstrument::HeadFileNamed("headFILEA.hdf"), kept);
    EXPECT_EQ(Heads().GetNumberHeadFiles(), before);
    EXPECT_TRUE(Heads().getNewHeadEditMode());
}

TEST_F(NewHeadTest, TwentySevenHeadsLeaveNoSlotForAnother)
{
    // Starts at 2 because the fixture's own head is the first one: 26 files are added, which makes
    // 27.
    for (int i = 2; i <= 27; ++i)
        cDialogInstrument::AddHeadFile("H" + std::to_string(i));
    Heads().loadHeadData();
    ASSERT_EQ(Heads().GetNumberHeadFiles(), 27u);
    Create();
    Fill("H28");
    // The failure follows directly on the create question, and new-head mode stays on with the
    // entries kept.
    EXPECT_EQ(SaveAnswered("OK"), CREATE_FAILED);
    EXPECT_EQ(cDialogInstrument::HeadFile("H28"), "");
    EXPECT_TRUE(Heads().getNewHeadEditMode());
}

TEST_F(NewHeadTest, MotorDefaultsTheBoardDoesNotTakeStayToBeEntered)
{
    Create();
    // Only the limit goes unacknowledged. The speed default is still taken, which shows that the
    // two are handled separately.
    ASSERT_EQ(cDialogInstrument::Sim().Control("motorack limit off"), "ok");
    head->set_pending_motor_type(Ui::MOTOR_BRUSHED);
    bench.select_input(Ui::INPUT_MENU);
    EXPECT_EQ(Right("buttonMotorType"), "Brushed") << "the record keeps the type";
    EXPECT_EQ(Tag("buttonMotorLimit"), "ButtonAppPending");
    EXPECT_EQ(Right("buttonMotorLimit"), "") << "no limit the board did not take is shown as set";
    EXPECT_EQ(Right("buttonMotorSpeed"), "95%");
    ASSERT_EQ(cDialogInstrument::Sim().Control("motorack limit on"), "ok");
    // With the acknowledgement back, entering a limit by hand fills the gap the refused default
    // left.
    Enter("buttonMotorLimit", "80");
    EXPECT_EQ(Right("buttonMotorLimit"), "80 mA");
}
