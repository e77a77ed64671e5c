// The home screen over the real managers and the simulated instrument: what the reading shows,
// what the buttons refuse and start, the prompts and their answers, the auxiliary fields.
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/error.h"
#include "instrument/utility/power-on-keys.h"
#include "application/panels/keyboard-types.h"
#include "tests/application/support/home-fixture.h"
#include "tests/support/jump-clock.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <regex>

namespace
{
cHeadMgr& Heads()
{
    return *cObjects::headMgr;
}
cInstrumentMgr& Instrument()
{
    return *cObjects::instrumentMgr;
}
cLoadCell& Cell()
{
    return *cObjects::loadCell;
}
// Needs all three at once: a cell that is no longer busy may still be without a current reading,
// and the label tests look at that reading right after waiting on this.
bool Idle()
{
    return !Cell().isBusy() && Cell().getState() == cLoadCell::LOADCELL_UPDATE && Cell().hasCurrentReading();
}

// The fixture's gauge head made an absolute one for a test, as a head of that model would be.
class cAbsoluteHead
{
public:
    // The member initializer runs before the body, so the native type is saved before it is
    // overwritten.
    cAbsoluteHead() : native(Heads().getCurrentHead().getNativePressureType())
    {
        Heads().getCurrentHead().setNativePressureType(ABSOLUTE);
    }
    // Runs also when a failed ASSERT leaves the test early, so the head shared by all tests does
    // not stay absolute. The displayed type is put to gauge while the head is still natively
    // absolute, and only then does the native type go back.
    ~cAbsoluteHead()
    {
        Heads().SetCurrentPressureType(GAUGE);
        Heads().getCurrentHead().setNativePressureType(native);
    }

private:
    PType native;
};

// Settled, without load, the motor stopped: a zero asks about the motor first.
bool ZeroAsksForTheMotor()
{
    // Evaluated left to right: the head manager is asked only once the cell is idle and stable. A
    // test that waits for this starts where the motor warning is the answer to a zero, not a busy
    // or unstable refusal.
    return Idle() && Cell().isStable() && Heads().isOkToZero() == Ui::ZERO_MOTOR_OFF;
}
} // namespace

// ---- Without the instrument ----------------------------------------------------------------------

TEST(HomeBar, PerMilleOfFullScaleTruncatedAndNeverFromANonNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Ten times the percentage, cut and not rounded: 99.99 gives 999.9 and so 999, 100.09 gives
    // 1000.9 and so 1000. A finite value past an end is expected one step outside the bar, -1 or
    // 1001, however far off it is: -5 percent gives -1 and not -50. Without that limit 1e300 would
    // be converted to an int that cannot hold it, which C++ leaves undefined. Infinities and NaN
    // give 0.
    const struct
    {
        double percent;
        int value; // what the screen hands the bar, which shows 0..1000
    } cases[] = {
        {50.0, 500},   {100.09, 1000}, {99.99, 999}, {0.0, 0},  {-5.0, -1},
        {1e300, 1001}, {-1e300, -1},   {inf, 0},     {-inf, 0}, {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppHome::BarValue(c.percent), c.value) << c.percent;
}

TEST(HomeUptime, HoursMinutesSecondsWithTwoDigitsAtLeast)
{
    // 3725 is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. 359999 is the last second that fits two hour
    // digits; one more makes the hours field three digits wide and does not wrap it or turn it
    // into days.
    const struct
    {
        unsigned seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {359999, "99:59:59"}, {360000, "100:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(AppHome::UptimeText(c.seconds).toStdString(), c.text);
}

// ---- Reading ------------------------------------------------------------------------------------------

TEST_F(HomeTest, TheReadingShowsThePressureAndItsTroublesInTheirStyles)
{
    ASSERT_EQ(cDialogInstrument::Control("mass 1"), "ok");
    // The mass arrives through the simulated balance, so the test waits until the cell reads
    // within 10 g of the kilogram asked for and does not expect it at once.
    ASSERT_TRUE(TickUntil([] { return std::fabs(Cell().getMass().get_double(KILOGRAMS) - 1.0) < 0.01; }));
    // The wait looked at the load cell only; this tick lets the screen take the reading over
    // before its label is compared.
    Tick();
    const std::string shown = cObjects::senMgr->GetSensorReadingString(Ui::DEVICE_HEAD).GetStringTrimmed();
    // The blank in front depends on the resolution the head happens to have, so the expected text
    // is built from it: more than 7 digits brings the blank, fewer do not.
    EXPECT_EQ(ReadingText(), (Heads().GetResolution() > 7 ? " " : "") + shown);
    // The motor is off: the instrument does not vouch for the reading.
    EXPECT_FALSE(Instrument().getReadingIsValid());
    EXPECT_EQ(ReadingStyle(), "LabelProblem");

    // Eight significant digits: a positive reading gets one leading blank, a negative none.
    const unsigned resolution = Heads().GetResolution();
    // The resolution belongs to the shared head manager; the value read before is set again at the
    // end of the test.
    ASSERT_TRUE(Heads().SetResolution(8));
    Tick();
    EXPECT_EQ(ReadingText().rfind(" ", 0), 0u) << ReadingText();
    ASSERT_EQ(cDialogInstrument::Control("mass -0.2"), "ok");
    // -0.2 kg is still inside the range, so it shows as a number with its own sign, and the sign
    // takes the place of the blank.
    ASSERT_TRUE(TickUntil([] { return Cell().getMass().get_double(KILOGRAMS) < -0.1; }));
    Tick();
    EXPECT_EQ(ReadingText().rfind("-", 0), 0u) << ReadingText();

    // Below the range: minus signs, never a blank in front.
    ASSERT_EQ(cDialogInstrument::Control("mass -2"), "ok");
    // Past the range the stability state is what tells, not the mass, so the wait is on the
    // underload state.
    ASSERT_TRUE(TickUntil([] { return Cell().getStable() == cLoadCell::STABILITY_UNDERLOAD; }));
    Tick();
    // Compared whole: the resolution is still 8 here, yet no blank may precede the signs.
    EXPECT_EQ(ReadingText(), "---------");
    EXPECT_EQ(ReadingStyle(), "LabelProblem");
    ASSERT_TRUE(Heads().SetResolution(resolution));
    ASSERT_EQ(cDialogInstrument::Control("mass 0"), "ok");
    // Leaves only when the underload is gone, so the next test does not begin with an out-of-range
    // cell.
    ASSERT_TRUE(TickUntil([] { return Cell().getStable() != cLoadCell::STABILITY_UNDERLOAD; }));
}

TEST_F(HomeTest, AnOverloadReadsPlusSignsAndAfterTwoSecondsTheOverrangeStyleWithError109)
{
    cJumpClock& clock = Clock();
    // An overrange error left by earlier work would make the check before the two seconds fail and
    // the one after them pass for the wrong reason.
    cError::Clear();
    ASSERT_EQ(cDialogInstrument::Control("mass 12"), "ok");
    ASSERT_TRUE(TickUntil([] { return Cell().getStable() == cLoadCell::STABILITY_OVERLOAD; }));
    Tick();
    // The first run of ten plus signs must start exactly ten characters before the end, so the
    // text ends in ten of them; with eleven the search would hit one place earlier and the
    // comparison would fail.
    EXPECT_EQ(ReadingText().find("++++++++++"), ReadingText().size() - 10) << ReadingText();
    EXPECT_EQ(ReadingStyle(), "LabelProblem") << "not yet 2 s";
    EXPECT_FALSE(cError::HasErrorCode(ERR_LC_OVERRANGE));

    // 2.1 seconds in microseconds, just past the two-second limit. The clock is moved instead of
    // waiting, so the tick before it surely falls inside the limit and the one after it outside.
    clock.Jump(2100000);
    Tick();
    EXPECT_EQ(ReadingStyle(), "LabelOverrange");
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_OVERRANGE));

    ASSERT_EQ(cDialogInstrument::Control("mass 0"), "ok");
    ASSERT_TRUE(TickUntil([] { return Cell().getStable() != cLoadCell::STABILITY_OVERLOAD; }));
    Tick();
    // Only the overrange style is excluded: with the motor off the reading may still carry the
    // problem style.
    EXPECT_NE(ReadingStyle(), "LabelOverrange");
    EXPECT_EQ(ReadingText().find('+'), std::string::npos);
    cError::Clear();
}

TEST_F(HomeTest, WhileTheLoadCellIsBusyTheReadingIsBlankAndTheStopwatchShows)
{
    // The zero below is accepted only from an idle, settled cell, so the test first waits for that
    // state.
    ASSERT_TRUE(TickUntil(ZeroAsksForTheMotor, 15000));
    // Slows the balance's answer to the zero, so the busy state lasts long enough to be looked at;
    // EndHeldZero ends it further down.
    ASSERT_EQ(cDialogInstrument::Control("busyzero 1.5"), "ok");
    // 0 means the zero was accepted; passing true goes past the warning about the stopped motor.
    ASSERT_EQ(Instrument().StartZero(true), 0);
    Tick();
    ASSERT_TRUE(Cell().isBusy());
    EXPECT_EQ(ReadingText(), "");
    EXPECT_FALSE(Find<QLabel>("iconReadingNotify1")->pixmap(Qt::ReturnByValue).isNull());
    EndHeldZero();
    ASSERT_TRUE(TickUntil(Idle, 30000));
    Tick();
    EXPECT_NE(ReadingText(), "");
    // The icon is told by its pixmap: a null one means that nothing is drawn, so the label itself
    // can stay in place.
    EXPECT_TRUE(Find<QLabel>("iconReadingNotify1")->pixmap(Qt::ReturnByValue).isNull());
}

// ---- Head, units and type ------------------------------------------------------------------------------

TEST_F(HomeTest, WithoutAHeadTheUnitsAndTypeButtonsReadInvalidGreyedAndDeaf)
{
    QPushButton* units = Find<QPushButton>("buttonUnits");
    QPushButton* type = Find<QPushButton>("buttonType");
    const unsigned head = cObjects::currentHead;
    ASSERT_TRUE(units->isEnabled());
    // The current head is a global index that the screen reads on refresh. The old index is kept
    // above and put back below, and each change needs its own update_text before the buttons
    // follow.
    cObjects::currentHead = cHeadMgr::EDIT_HEAD; // a slot without a head
    home->update_text();
    EXPECT_EQ(Find<QLabel>("labelCurrentHeadRange")->text().toStdString(), "NO HEAD SELECTED");
    for (QPushButton* b : {units, type})
    {
        EXPECT_EQ(b->text().toStdString(), "INVALID");
        EXPECT_FALSE(b->isEnabled());
        // Greyed is the style of a button without a meaning; a button that is valid but cannot be
        // changed gets the flat style, as the barometer test shows.
        EXPECT_EQ(AppHome::GetButtonStyle(b), "ButtonAppGreyed");
        b->setEnabled(true); // even enabled, the screen's filter keeps it deaf
        QTest::mouseClick(b, Qt::LeftButton);
        b->setEnabled(false);
    }
    // No panel request came from either button, although both were enabled when clicked.
    EXPECT_TRUE(inputs.empty());

    cObjects::currentHead = head;
    home->update_text();
    EXPECT_EQ(Find<QLabel>("labelCurrentHeadRange")->text().toStdString(), Heads().GetShortHeadString());
    EXPECT_EQ(units->text().toStdString(), Pressure::get_local_units_string(Heads().GetUnits()));
    EXPECT_TRUE(units->isEnabled());
    EXPECT_TRUE(type->isEnabled());
    QTest::mouseClick(units, Qt::LeftButton);
    // The units panel is shared by several fields, so the screen must say which one it is for as
    // well as ask for the panel.
    EXPECT_EQ(targets, std::vector<int>{Ui::UNITS_TARGET_HEAD});
    EXPECT_EQ(inputs, std::vector<int>{Ui::INPUT_UNITS});
    QTest::mouseClick(units, Qt::LeftButton);
    EXPECT_EQ(inputs.back(), Ui::INPUT_BACK) << "touched again: back to the remembered panel";
}

TEST_F(HomeTest, AGaugeBaseWithoutBarometerKeepsAnAbsoluteHeadAbsoluteWithAFlatTypeButton)
{
    // Declared first and so destroyed last, after the base has been set back further down.
    const cAbsoluteHead absolute;
    cHead& head = Heads().getCurrentHead();
    // The gauge base and the missing barometer together make the case: with either one undone the
    // atmosphere would again be accounted for, and the type would not be forced.
    head.setAbsoluteBase(false);
    ASSERT_EQ(cDialogInstrument::Control("silent barometer on"), "ok");
    ASSERT_EQ(cDialogInstrument::Control("silent external on"), "ok");
    // Silence becomes an absence only after some time, so the test waits for the sensor manager to
    // report it before the screen is refreshed.
    ASSERT_TRUE(TickUntil([] { return !cObjects::senMgr->GetBaroPresent(); }, 15000));
    home->update_text();
    QPushButton* type = Find<QPushButton>("buttonType");
    // Gauge pressure is absolute pressure less the atmosphere. Without a barometer that difference
    // cannot be formed for an absolute head, so the type has to stay absolute.
    EXPECT_EQ(Heads().GetCurrentPressureType(), ABSOLUTE) << "forced on the first refresh";
    EXPECT_FALSE(type->isEnabled());
    // Disabled like the button without a head, but the text is a valid type, so the style is flat
    // and not greyed.
    EXPECT_EQ(AppHome::GetButtonStyle(type), "ButtonAppFlat");
    EXPECT_EQ(type->text().toStdString(), "Absolute");

    ASSERT_EQ(cDialogInstrument::Control("silent barometer off"), "ok");
    ASSERT_EQ(cDialogInstrument::Control("silent external off"), "ok");
    head.setAbsoluteBase(true);
    // The barometer needs time to be seen again; waiting here keeps its absence out of the
    // following tests.
    EXPECT_TRUE(TickUntil([] { return cObjects::senMgr->GetBaroPresent(); }, 15000));
}

// ---- Zero and span ----------------------------------------------------------------------------------

TEST_F(HomeTest, EveryRefusalHasItsExactText)
{
    // Beside the refusals the table holds the states that must stay silent: all well, the motor
    // state, which is asked as a question elsewhere, and codes no one defined (42 and -1), which
    // must not bring up a prompt with an empty or wrong reason.
    const struct
    {
        bool zero;
        int state;
        const char* text; // "" shows nothing
    } cases[] = {
        {true, Ui::ZERO_OK, ""},
        {true, Ui::ZERO_LOAD_CELL_BUSY, "Unable to zero\nLoad cell busy"},
        {true, Ui::ZERO_LOAD_CELL_UNSTABLE, "Unable to zero\nLoad cell unstable"},
        {true, Ui::ZERO_RESIDUAL_PRESSURE_TOO_HIGH, "Unable to zero\nResidual pressure too high"},
        {true, Ui::ZERO_MOTOR_OFF, ""},
        {true, 42, ""},
        {false, Ui::SPAN_LOAD_CELL_BUSY, "Unable to span\nLoad cell busy"},
        {false, Ui::SPAN_LOAD_CELL_UNSTABLE, "Unable to span\nLoad cell unstable"},
        {false, Ui::SPAN_MOTOR_OFF, ""},
        {false, -1, ""},
    };
    for (const auto& c : cases)
    {
        // Each case starts from the menu, so a prompt of the case before cannot pass for this
        // one's.
        cObjects::currentInput = Ui::INPUT_MENU;
        if (c.zero)
            home->DisplayZeroNotOkInfo(c.state);
        else
            home->DisplaySpanNotOkInfo(c.state);
        EXPECT_EQ(Prompt(), c.text) << (c.zero ? "zero " : "span ") << c.state;
        if (*c.text != '\0')
        {
            EXPECT_FALSE(nag->findChild<QPushButton*>(QStringLiteral("pushButton_Right"))->isVisibleTo(nag.get()))
                << "OK only";
            AnswerLeft();
            EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU) << "no callback: back to the menu";
        }
    }

    // The pressure limit: right-aligned in ten characters with the head's decimals, the unit, a
    // blank and "Absolute".
    home->DisplayZeroNotOkInfo(Ui::ZERO_PRESSURE_TOO_HIGH);
    const std::string text = Prompt();
    const std::string head = "Unable to zero\nPressure must be below:\n";
    // An ASSERT and not an EXPECT: the cuts below start at the length of this prefix, and substr
    // throws when its start lies beyond the end of the text.
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    const std::string limit = text.substr(head.size(), 10);
    const std::string units = Pressure::get_local_units_string(Heads().GetUnits());
    // The ten columns may hold blanks in front, then only one number: a limit of six characters
    // has four blanks before it. A match also ensures that stod further down finds a number.
    EXPECT_TRUE(std::regex_match(limit, std::regex(" *-?[0-9]+([.][0-9]+)?"))) << "[" << limit << "]";
    EXPECT_EQ(text.substr(head.size() + 10), units + " Absolute");
    const double expected = Heads().GetMaxAbsZeroPressure().get_double(Heads().GetUnits());
    // The printed limit is rounded to the head's decimals, so a thousandth of its value is
    // allowed; the fixed 1e-9 keeps the tolerance above zero if the limit itself is 0.
    EXPECT_NEAR(std::stod(limit), expected, std::fabs(expected) * 1e-3 + 1e-9);
}

TEST_F(HomeTest, ZeroWithTheMotorOffAsksAndStartsOnlyOnYes)
{
    ASSERT_TRUE(TickUntil(ZeroAsksForTheMotor, 15000)) << "no load, the motor stopped: " << Heads().isOkToZero();
    QPushButton* zero = Find<QPushButton>("buttonZero");
    Tick();
    // The look of the button separates a warning from a refusal: with only the motor off the
    // button must still invite a touch.
    EXPECT_EQ(AppHome::GetButtonStyle(zero).find("Greyed"), std::string::npos) << "a warning state is no refusal";

    QTest::mouseClick(zero, Qt::LeftButton);
    EXPECT_EQ(Prompt(), "Warning! Motor not running.\nContinue?");
    AnswerRight(); // No
    EXPECT_EQ(inputs.back(), Ui::INPUT_MENU);
    EXPECT_FALSE(Cell().isBusy()) << "No starts nothing";

    // A span warning asked, then a zero warning: the answer starts the last one asked.
    QTest::mouseClick(Find<QPushButton>("buttonSpanCorrection"), Qt::LeftButton);
    EXPECT_EQ(Prompt(), "Warning! Motor not running.\nContinue?");
    // The span question is still open here. Its prompt has the same text as the zero's, so only
    // the state of the cell after Yes can show which of the two was started.
    QTest::mouseClick(zero, Qt::LeftButton);
    AnswerLeft(); // Yes
    EXPECT_EQ(inputs.back(), Ui::INPUT_INFORMATION) << "started: the load-cell messages follow there";
    EXPECT_EQ(Cell().getState(), cLoadCell::LOADCELL_ZERO);
    // The zero runs to its end before the test leaves; a cell still at work would refuse whatever
    // the next test starts.
    ASSERT_TRUE(TickUntil(Idle, 30000)) << Cell().getState() << " zero " << Cell().getZeroState() << " error "
                                        << Cell().getError();
}

TEST_F(HomeTest, AConfirmedWarningWhoseStateChangedMeanwhileIsRefused)
{
    ASSERT_TRUE(TickUntil(ZeroAsksForTheMotor, 15000));
    QTest::mouseClick(Find<QPushButton>("buttonZero"), Qt::LeftButton);
    ASSERT_EQ(Prompt(), "Warning! Motor not running.\nContinue?");
    // Meanwhile a remote client starts a zero, which the balance is slow to answer: the load cell
    // refuses the second.
    ASSERT_EQ(cDialogInstrument::Control("busyzero 1"), "ok");
    ASSERT_EQ(Instrument().StartZero(true), 0);
    // Yes confirms the motor warning and nothing more: the start is tried against the present
    // state of the cell, so the zero begun in between turns it into a refusal.
    AnswerLeft();
    EXPECT_EQ(Prompt(), "Unable to zero\nLoad cell busy");
    EndHeldZero();

    // Without the warning confirmed, the instrument's own check refuses.
    ASSERT_TRUE(TickUntil(ZeroAsksForTheMotor, 15000));
    // The motor is still off and nobody has confirmed it, so the start is refused. The caller did
    // not go through the question here, hence the general text and not one of the specific
    // reasons.
    home->performZero(false);
    EXPECT_EQ(Prompt(), "Unable to zero\nCheck load cell");
    home->performSpan(false);
    EXPECT_EQ(Prompt(), "Unable to span\nCheck load cell");
}

// ---- Tare --------------------------------------------------------------------------------------------

TEST_F(HomeTest, ARemoteTareRequestSetsTheTareOnAndNeverOff)
{
    // The tare button is an option of the instrument; it is switched on for this test and off
    // again at its end.
    Instrument().setDisplayTare(true);
    // A tare of exactly nothing would be no tare.
    ASSERT_EQ(cDialogInstrument::Control("mass 1"), "ok");
    ASSERT_TRUE(TickUntil([] { return Cell().getMass().get_double(KILOGRAMS) > 0.9; }));
    ASSERT_TRUE(Heads().SetTare(false));
    QPushButton* tare = Find<QPushButton>("buttonTare");
    // The second pass is the telling one: with the tare already on, a request handled as a toggle
    // would switch it off.
    for (const bool before : {false, true})
    {
        if (Heads().GetTare() != before)
        {
            ASSERT_TRUE(Heads().SetTare(before));
        }
        home->update_text();
        ASSERT_EQ(tare->isChecked(), before);
        // The request is a flag in the instrument, raised here as a remote client would; the
        // screen picks it up when it refreshes its reading.
        Instrument().setStartTare(true);
        home->update_reading();
        // Keeps the event loop running for longer than the 100 ms between press and release of a
        // Qt animated click, so a click set off by the request would have changed the tare before
        // the checks.
        QTest::qWait(150); // an animated click would land now
        EXPECT_TRUE(Heads().GetTare()) << "tare " << before << " before the request";
        EXPECT_TRUE(tare->isChecked());
    }
    QTest::mouseClick(tare, Qt::LeftButton);
    EXPECT_FALSE(Heads().GetTare()) << "a touch toggles";
    // The touch changes the head; the button is brought in line with it by the refresh.
    home->update_text();
    EXPECT_FALSE(tare->isChecked()) << "the button follows the head";
    Instrument().setDisplayTare(false);
    ASSERT_EQ(cDialogInstrument::Control("mass 0"), "ok");
}

// ---- Keypad entries ---------------------------------------------------------------------------------

TEST_F(HomeTest, AnEmptyOrNonNumericEntryIsRefusedNeverReadAsZero)
{
    // The focus tells the screen which value a keypad entry is meant for.
    cObjects::keyboardFocus = Ui::FOCUS_EMULATED_ZERO;
    const double before = Heads().GetEmulatedZero();
    // Texts that a lenient conversion would accept in part or as something else: atof makes 0 of
    // an empty text or "abc" and 1.2 of "1.2.3", while "nan" parses as a double that is no number
    // and 1e999 is beyond the range of a double.
    for (const char* text : {"", "abc", "1.2.3", "nan", "1e999", " "})
    {
        std::string entry = text;
        inputs.clear();
        parameterErrors = 0;
        home->keyboard_execute(entry);
        EXPECT_EQ(parameterErrors, 1) << "[" << text << "]";
        // No panel change is asked for, so the keypad stays open for another try.
        EXPECT_TRUE(inputs.empty()) << "[" << text << "]";
        // Compared exactly on purpose: the stored zero must not have been written at all, not even
        // with nearly the same value.
        EXPECT_EQ(Heads().GetEmulatedZero(), before);
    }
    // Another screen shown: not this screen's entry.
    cObjects::currentApp = Ui::APP_HEAD;
    std::string entry = "1";
    parameterErrors = 0;
    home->keyboard_execute(entry);
    EXPECT_EQ(parameterErrors, 0);
}

// ---- Prompts after the start ------------------------------------------------------------------------

TEST_F(HomeTest, TheLocalGravityQuestionOnceAndItsAnswers)
{
    // The two answers are independent: the tick box alone decides whether the warning is kept for
    // later, Yes or No alone whether the service screen opens. A tick counts also with No, as the
    // third case shows.
    const struct
    {
        bool tick;
        bool ok;
        bool warningAfter;
        std::vector<int> apps;
    } cases[] = {
        {false, false, true, {}},
        {false, true, true, {Ui::APP_SERVICE}},
        {true, false, false, {}},
        {true, true, false, {Ui::APP_SERVICE}},
    };
    for (const auto& c : cases)
    {
        // The ticked cases clear the stored warning, so it is raised anew for each case.
        ASSERT_TRUE(Instrument().SetLocalGravityWarning(true));
        // The question comes once in the life of a screen object, so each case needs a fresh one;
        // the fixture's own screen could serve a single case at most.
        AppHome screen;
        QObject::connect(&screen, &AppHome::change_app, home.get(), [this](int app) { apps.push_back(app); });
        // Signals of this extra screen are only recorded here, not acted upon, which is why the
        // current input is switched to the prompt by hand once the question has been raised.
        QObject::connect(&screen, &AppHome::change_input, home.get(), [this](int input) { inputs.push_back(input); });
        apps.clear();
        inputs.clear();
        ASSERT_TRUE(screen.CheckLocalGravityWarning());
        cObjects::currentInput = Ui::INPUT_NAG;
        EXPECT_EQ(Prompt(), "Please set local gravity before using.  Set value now?");
        if (c.tick)
            QTest::mouseClick(nag->findChild<QPushButton*>(QStringLiteral("buttonDontShowAgain")), Qt::LeftButton);
        if (c.ok)
            AnswerLeft();
        else
            AnswerRight();
        EXPECT_EQ(Instrument().GetLocalGravityWarning(), c.warningAfter) << c.tick << c.ok;
        // Something is stored under the key whether the warning stays or goes; a cleared warning
        // is a stored value too, not a missing one.
        EXPECT_EQ(cDialogInstrument::Stored(ePowerOn::LOCAL_GRAVITY_WARNING).empty(), false);
        EXPECT_EQ(apps, c.apps) << c.tick << c.ok;
        EXPECT_EQ(inputs.back(), Ui::INPUT_MENU);
        EXPECT_FALSE(screen.CheckLocalGravityWarning()) << "once per run";
    }
    ASSERT_TRUE(Instrument().SetLocalGravityWarning(false));
    AppHome screen;
    // A fresh screen has not asked yet, so here it is the stored setting that keeps it silent and
    // not the limit of once per screen.
    EXPECT_FALSE(screen.CheckLocalGravityWarning()) << "cleared: not asked";
}

// ---- Auxiliary fields ---------------------------------------------------------------------------------

TEST_F(HomeTest, EveryKindHasItsCaptionUnitsButtonAndValue)
{
    const std::string headUnits = Pressure::get_local_units_string(Heads().GetUnits());
    const struct
    {
        Ui::eAuxiliaryDisplay kind;
        const char* caption;
        std::string units; // "*": some unit text, not checked here
        bool enabled;
    } cases[] = {
        {Ui::AUX_DISPLAY_NONE, "+", "", false},
        {Ui::AUX_DISPLAY_UNCERTAINTY, "Uncertainty", headUnits, false},
        {Ui::AUX_DISPLAY_PEAK, "Peak", "Reset", true},
        {Ui::AUX_DISPLAY_HEAD_TEMPERATURE, "Head Temp", "*", true},
        {Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE, "Ambient Temp", "*", true},
        {Ui::AUX_DISPLAY_HUMIDITY, "Ambient Humidity", "%RH", false},
        {Ui::AUX_DISPLAY_AMBIENT_PRESSURE, "Ambient Press", "*", true},
        {Ui::AUX_DISPLAY_RESIDUAL_PRESSURE, "Residual Press", "*", true},
        {Ui::AUX_DISPLAY_UNITS, "Alt Units", "*", true},
        {Ui::AUX_DISPLAY_MASS, "Mass", Cell().getUnitsString(), true},
        {Ui::AUX_DISPLAY_GAS_DENSITY, "Gas Density", "kg/m3", false},
        {Ui::AUX_DISPLAY_CORRECTION_DISTORTION, "Lambda", "", false},
        {Ui::AUX_DISPLAY_CORRECTION_TEMPERATURE, "Temp Corr", "", false},
        {Ui::AUX_DISPLAY_CORRECTION_GRAVITY, "Gravity Corr", "", false},
        {Ui::AUX_DISPLAY_CORRECTION_DENSITY, "Density Corr", "", false},
        {Ui::AUX_DISPLAY_PISTON_CYLINDER, "P/C param", "", false},
        {Ui::AUX_DISPLAY_RATE, "Rate", "*", true},
        {Ui::AUX_DISPLAY_EMM, "EMM", "", false},
        {Ui::AUX_DISPLAY_LINEARITY_DEBUG, "Head Linearity", "", false},
        {Ui::AUX_DISPLAY_TIME_SINCE_ZERO, "Time since zero", "", false},
    };
    QPushButton* data = Find<QPushButton>("buttonAux1Data");
    auto* units = Find<MDualTextPushButton>("buttonAux1Units");
    QLabel* value = Find<QLabel>("labelAux1Value");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caption);
        // Caption and units are set by one call and the value by another, so both are needed for
        // each kind.
        home->update_auxiliary(Ui::AUX_FIELD_1, c.kind);
        home->update_auxiliary_value(Ui::AUX_FIELD_1, c.kind);
        EXPECT_EQ(data->text().toStdString(), c.caption);
        if (c.units == "*")
            EXPECT_FALSE(units->text().isEmpty());
        else
            EXPECT_EQ(units->text().toStdString(), c.units);
        EXPECT_EQ(units->isEnabled(), c.enabled);
        // The units button of a peak acts at once and opens no panel, so it has no pressed state
        // to hold; on the other kinds it is a toggle.
        EXPECT_EQ(units->isCheckable(), c.kind != Ui::AUX_DISPLAY_PEAK);
        // These two kinds have no units beside the value and fill the field with text of their
        // own, hence the centred alignment.
        const bool centred = c.kind == Ui::AUX_DISPLAY_EMM || c.kind == Ui::AUX_DISPLAY_TIME_SINCE_ZERO;
        EXPECT_EQ((value->alignment() & Qt::AlignHCenter) != 0, centred);
        EXPECT_EQ(value->text().isEmpty(), c.kind == Ui::AUX_DISPLAY_NONE) << value->text().toStdString();
    }
    home->update_auxiliary_value(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_TIME_SINCE_ZERO);
    EXPECT_EQ(value->text().toStdString(), Instrument().getCurrentTimeSinceZeroInIsoFormat());
    home->update_auxiliary_value(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_UNCERTAINTY);
    // Searching backwards from position 0 can match only at the very start, so the sign and its
    // blank must come first.
    EXPECT_EQ(value->text().toStdString().rfind("\u00b1 ", 0), 0u);

    // A kind outside 0..19 keeps caption and units and empties the value.
    home->update_auxiliary(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_MASS);
    home->update_auxiliary_value(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_MASS);
    // A value must be there first, or its absence after the bad kinds would prove nothing.
    ASSERT_FALSE(value->text().isEmpty());
    // 20 is the first number past the last kind and -1 lies just below the first, so both ends of
    // the range are tried.
    for (const int bad : {20, 42, -1})
    {
        home->update_auxiliary(Ui::AUX_FIELD_1, static_cast<Ui::eAuxiliaryDisplay>(bad));
        home->update_auxiliary_value(Ui::AUX_FIELD_1, static_cast<Ui::eAuxiliaryDisplay>(bad));
        EXPECT_EQ(data->text().toStdString(), "Mass") << bad;
        EXPECT_EQ(units->text().toStdString(), Cell().getUnitsString()) << bad;
        EXPECT_TRUE(value->text().isEmpty()) << bad;
    }
    // A field outside 0..2 is no field.
    home->update_auxiliary(static_cast<Ui::eAuxiliaryField>(3), Ui::AUX_DISPLAY_PEAK);
    // No expectation follows: with a number that belongs to no field the two calls merely have to
    // return.
    home->update_auxiliary_value(static_cast<Ui::eAuxiliaryField>(-1), Ui::AUX_DISPLAY_PEAK);
}

TEST_F(HomeTest, TheEmmFieldShowsTemperatureAndHumidityInColumnsAndThePressureBelow)
{
    ASSERT_EQ(cDialogInstrument::Control("temperature 23.1"), "ok");
    ASSERT_EQ(cDialogInstrument::Control("humidity 45.2"), "ok");
    ASSERT_EQ(cDialogInstrument::Control("ambient 1.01325"), "ok");
    QLabel* value = Find<QLabel>("labelAux2Value");
    home->update_auxiliary(Ui::AUX_FIELD_2, Ui::AUX_DISPLAY_EMM);
    // The condition refreshes the field itself on each pass, because the text changes only when it
    // is asked to, while the new temperature and humidity reach the sensors at their own times.
    ASSERT_TRUE(TickUntil(
        [&] {
            home->update_auxiliary_value(Ui::AUX_FIELD_2, Ui::AUX_DISPLAY_EMM);
            return value->text().contains(QStringLiteral("23.1")) && value->text().contains(QStringLiteral("45.2"));
        },
        20000))
        << value->text().toStdString();
    const QStringList lines = value->text().split('\n');
    ASSERT_EQ(lines.size(), 2) << value->text().toStdString();
    const std::string first = lines[0].toStdString();
    // Any number of zeros may follow the set digits, so the check does not depend on the decimals
    // shown: 23.1 and 23.10 both pass. The temperature unit may be any word, the humidity is
    // always %RH.
    EXPECT_TRUE(std::regex_match(first, std::regex(" *23[.]10* \\S+ *45[.]20* %RH"))) << "[" << first << "]";
    // Counted on the QString, in which a degree sign is one character; in the UTF-8 text used for
    // the pattern it would take two bytes and spoil the count.
    EXPECT_EQ(lines[0].size(), 24) << "two columns of 12";
    EXPECT_EQ(lines[0].indexOf(QStringLiteral("23.1")) < 12, true);
    const std::string second = lines[1].toStdString();
    // The second line is not padded; it is the ambient reading with the unit the sensor manager
    // holds for that device at the moment.
    EXPECT_EQ(second, cObjects::senMgr->GetSensorReadingString(Ui::DEVICE_AMB_PRESS).GetStringTrimmed() + " " +
                          Pressure::get_local_units_string(static_cast<PressureUnits>(
                              cObjects::senMgr->GetUnits(Ui::DEVICE_AMB_PRESS).GetUnsigned())));
    EXPECT_TRUE((value->alignment() & Qt::AlignHCenter) != 0);
    // The units stand within the value text, so the button beside it has nothing to say.
    EXPECT_TRUE(Find<MDualTextPushButton>("buttonAux2Units")->text().isEmpty());
}

TEST_F(HomeTest, TheFieldsButtonsOpenTheirPanelsAndPeakResetsWithoutOne)
{
    // The instrument counts the fields from 0, the widgets from 1: index 0 is the field of
    // buttonAux1Units.
    ASSERT_TRUE(Instrument().setAuxiliaryDisplay(0, Ui::AUX_DISPLAY_PEAK));
    ASSERT_TRUE(Instrument().setAuxiliaryDisplay(1, Ui::AUX_DISPLAY_MASS));
    ASSERT_TRUE(Instrument().setAuxiliaryDisplay(2, Ui::AUX_DISPLAY_UNITS));
    home->update_text();
    auto* peak = Find<MDualTextPushButton>("buttonAux1Units");
    auto* mass = Find<MDualTextPushButton>("buttonAux2Units");
    auto* alternate = Find<MDualTextPushButton>("buttonAux3Units");
    QPushButton* data = Find<QPushButton>("buttonAux2Data");

    QTest::mouseClick(data, Qt::LeftButton);
    EXPECT_EQ(auxInputs, std::vector<int>{Ui::AUX_FIELD_2});
    ASSERT_TRUE(data->isChecked());
    // Clears what earlier tests left, so the peak noted below comes from the 2 kg load.
    Heads().ResetPeak();
    ASSERT_EQ(cDialogInstrument::Control("mass 2"), "ok");
    ASSERT_TRUE(TickUntil([] { return Cell().getMass().get_double(KILOGRAMS) > 1.9; }));
    const std::string peaked = Heads().GetPeakString();
    // Emptied so that the silence checked next belongs to the peak button alone.
    inputs.clear();
    QTest::mouseClick(peak, Qt::LeftButton);
    EXPECT_TRUE(inputs.empty()) << "no panel";
    EXPECT_TRUE(data->isChecked()) << "the other buttons stay";
    EXPECT_NE(Heads().GetPeakString(), peaked) << "reset";

    QTest::mouseClick(alternate, Qt::LeftButton);
    EXPECT_EQ(targets, std::vector<int>{Ui::UNITS_TARGET_AUX3});
    EXPECT_EQ(inputs, std::vector<int>{Ui::INPUT_UNITS});
    // Opening another panel releases the button of the one before; the peak button opens none and
    // so left it pressed.
    EXPECT_FALSE(data->isChecked()) << "released";
    QTest::mouseClick(mass, Qt::LeftButton);
    EXPECT_EQ(inputs.back(), Ui::INPUT_MASS_UNITS);
    QTest::mouseClick(mass, Qt::LeftButton);
    EXPECT_EQ(inputs.back(), Ui::INPUT_BACK);
    QTest::mouseClick(data, Qt::LeftButton);
    QTest::mouseClick(data, Qt::LeftButton);
    EXPECT_EQ(inputs.back(), Ui::INPUT_BACK) << "a chooser's data button touched again closes it";

    ASSERT_EQ(cDialogInstrument::Control("mass 0"), "ok");
    // The choice of fields is a setting of the shared instrument and would otherwise show up in
    // later tests.
    for (unsigned f = 0; f < 3; ++f)
        Instrument().setAuxiliaryDisplay(f, Ui::AUX_DISPLAY_NONE);
}

// ---- The bidirectional process ---------------------------------------------------------------------

TEST_F(HomeTest, TheBidirectionalStepsAreShownAndAbortGoesBackToAbsolute)
{
    // The tare button must be offered for its greyed style to mean something.
    Instrument().setDisplayTare(true);
    home->update_text();
    QPushButton* tare = Find<QPushButton>("buttonTare");
    QPushButton* emulated = Find<QPushButton>("buttonEmulZero");
    const cAbsoluteHead absolute;
    const PType before = Heads().GetCurrentPressureType();
    // Choosing the type is what starts the process; there is no separate start.
    ASSERT_TRUE(Heads().SetCurrentPressureType(BI_DIRECTIONAL));
    ASSERT_EQ(Heads().getBiDiState(), cHeadMgr::BIDI_START);
    Tick();
    EXPECT_EQ(inputs.back(), Ui::INPUT_MENU) << "the chooser closes";
    EXPECT_EQ(AppHome::GetButtonStyle(tare), "ButtonAppGreyed");
    EXPECT_EQ(AppHome::GetButtonStyle(emulated), "ButtonAppGreyed");
    // In Qt a widget counts as visible only when its parents are shown as well, so with the screen
    // itself hidden the check has to let that pass.
    EXPECT_TRUE(emulated->isVisible() || !home->isVisible());
    ASSERT_TRUE(TickUntil([] { return Heads().getBiDiState() != cHeadMgr::BIDI_START; }));
    Tick();
    const unsigned step = Heads().getBiDiState();
    // Which step the process has reached depends on the instrument's condition, so the test
    // accepts the steps up to this one and compares the prompt with the text of the step it finds.
    ASSERT_LE(step, unsigned(cHeadMgr::BIDI_WAIT_EMULATED_ZERO));
    EXPECT_EQ(Prompt(), cHeadMgr::GetBiDiStateString(static_cast<cHeadMgr::eBiDiState>(step)));
    // The low priority is what lets an ordinary question take the place of a step prompt and keep
    // it.
    EXPECT_EQ(InputNag::getCurrPriority(), NAG_PRIORITY_LOW);

    // A normal prompt is not covered by a step prompt.
    ShowNag(QStringLiteral("Another question"), NAG_OK);
    Tick();
    EXPECT_EQ(Prompt(), "Another question");
    AnswerLeft();
    // While the keypad is open no step prompt comes.
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    inputs.clear();
    Tick();
    // Two ticks, so a step prompt held back only once would still be noticed.
    Tick();
    EXPECT_TRUE(std::find(inputs.begin(), inputs.end(), Ui::INPUT_NAG) == inputs.end());
    cObjects::currentInput = Ui::INPUT_MENU;
    Tick();
    // The steps go on behind the keypad; once it is closed a single tick brings their prompt back.
    ASSERT_EQ(cObjects::currentInput, Ui::INPUT_NAG);

    AnswerLeft(); // ABORT
    // The answer itself aborts the process; the tick after it brings the closing prompt and the
    // buttons' normal styles.
    EXPECT_EQ(Heads().getBiDiState(), cHeadMgr::BIDI_ABORTED);
    Tick();
    EXPECT_EQ(Prompt(), "BiDirectional process aborted");
    EXPECT_EQ(Heads().GetCurrentPressureType(), ABSOLUTE);
    EXPECT_EQ(AppHome::GetButtonStyle(tare), "ButtonApp");
    EXPECT_EQ(AppHome::GetButtonStyle(emulated), "ButtonApp");
    AnswerLeft();
    // The aborted state lasts until the process has gone back to idle; the earlier type is set
    // only then, so that it does not fall into a process still winding up.
    ASSERT_TRUE(TickUntil([] { return Heads().getBiDiState() == cHeadMgr::BIDI_IDLE; }));
    Heads().SetCurrentPressureType(before);
    Instrument().setDisplayTare(false);
}

TEST_F(HomeTest, TheEmulatedZeroInBidirectionalModeIsTakenNearZeroAndRefusedAtTenPercent)
{
    const cAbsoluteHead absolute;
    // The vacuum side pumped down to 10 Pa.
    ASSERT_EQ(cDialogInstrument::Control("vacuum 75"), "ok");
    // The bidirectional process starts from a pumped-down vacuum side, so the residual pressure
    // has to be accepted before the type is chosen.
    ASSERT_TRUE(TickUntil([] { return Heads().isResidualPressureOk(); }));
    const PType before = Heads().GetCurrentPressureType();
    ASSERT_TRUE(Heads().SetCurrentPressureType(BI_DIRECTIONAL));
    // Visibility in Qt needs the parents shown too, so the screen really has to be shown here; it
    // is hidden again at the end.
    home->show();
    QPushButton* emulated = Find<QPushButton>("buttonEmulZero");
    Tick();
    ASSERT_TRUE(emulated->isVisible()) << "shown while the type is bidirectional";
    cObjects::currentInput = Ui::INPUT_KEYBOARD; // no step prompts in between

    // Ten percent of the range applied: refused, the zero stays as it was.
    const double range = Heads().getCurrentHead().getRange().get_double(BAR, DIFFERENTIAL);
    // The head is absolute: the atmosphere is its zero in bidirectional mode.
    const double vented = Heads().GetBaroPressure().get_double(BAR);
    // The barometer value goes into the control word as text; one that is not finite would make
    // that word meaningless and each comparison below fail without a clear cause.
    ASSERT_TRUE(std::isfinite(vented));
    // The simulated pressure is absolute, so the tenth of the range goes on top of the atmosphere:
    // with a range of 10 bar and 1 bar outside, 2 bar are set and the head reads 1.
    ASSERT_EQ(cDialogInstrument::Control("pressure " + std::to_string(vented + range / 10.0)), "ok");
    // Half of the pressure applied: above it the new load has clearly arrived, without asking for
    // an exact value.
    ASSERT_TRUE(TickUntil([&] { return Heads().GetPressure(BAR) > range / 20.0; }));
    const double zeroBefore = Heads().GetEmulatedZero();
    QTest::mouseClick(emulated, Qt::LeftButton);
    EXPECT_EQ(Prompt(), "Zero against the barometer?");
    AnswerLeft();
    EXPECT_EQ(Prompt(), "Check head is vented to atmosphere");
    // Exact equality, since a refused zero must leave the stored one untouched.
    EXPECT_EQ(Heads().GetEmulatedZero(), zeroBefore);
    AnswerLeft();
    // Answering left the keypad state set earlier, so it is set again before the tick, or a step
    // prompt would come up here.
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    Tick();
    EXPECT_EQ(emulated->isChecked(), zeroBefore != 0.0) << "the button follows the head";

    // Vented: the present reading reads 0 (the process waits for the load-cell span here and
    // leaves the emulated zero alone).
    ASSERT_EQ(cDialogInstrument::Control("pressure " + std::to_string(vented)), "ok");
    // Both are needed: a pressure within one percent of the range of zero, so the request is not
    // refused, and a process standing at a step that does not change the emulated zero itself.
    ASSERT_TRUE(TickUntil([&] {
        return std::fabs(Heads().GetPressure(BAR)) < range / 100.0 &&
               Heads().getBiDiState() == cHeadMgr::BIDI_WAIT_SPAN_START;
    }));
    QTest::mouseClick(emulated, Qt::LeftButton);
    ASSERT_EQ(Prompt(), "Zero against the barometer?");
    AnswerLeft();
    // Back at the menu without another prompt: the zero was taken.
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    Tick();
    EXPECT_NEAR(Heads().GetPressureDisplayed(), 0.0, range * 1e-3)
        << "in " << Pressure::get_local_units_string(Heads().GetUnits());

    ASSERT_EQ(cDialogInstrument::Control("mass 0"), "ok");
    // Cleared while the type is still bidirectional, since the zero taken against the atmosphere
    // means nothing to the type set next.
    Heads().ClearEmulatedZero();
    Heads().SetCurrentPressureType(before);
    ASSERT_TRUE(TickUntil([] { return Heads().getBiDiState() == cHeadMgr::BIDI_IDLE; }));
    home->hide();
}

// Last: the load cell takes long to come back.
TEST_F(HomeTest, ZLastALoadCellOfflineRefusesZeroAndSpan)
{
    // From this state only the motor warning stands in the way of a zero, so the refusals below
    // come from the cell being offline.
    ASSERT_TRUE(TickUntil(ZeroAsksForTheMotor, 15000));
    ASSERT_TRUE(Cell().setOnline(false));
    // True confirms the motor warning, and the refusal comes all the same: a confirmation does not
    // stand in for a missing load cell.
    home->performZero(true);
    EXPECT_EQ(Prompt(), "Unable to zero\nLoad cell offline");
    home->performSpan(true);
    EXPECT_EQ(Prompt(), "Unable to span\nLoad cell offline");
    ASSERT_TRUE(Cell().setOnline(true));
}
