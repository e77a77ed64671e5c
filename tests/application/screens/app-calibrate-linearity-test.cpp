// The linearity pages of the calibration wizard over the real sensor and head managers and the
// simulated instrument: the head SIM1 (0 to 100 bar, resolution 7) walked from the device page
// to the point table by its buttons, values typed on the keypad, Adjust and Save on the results
// page, and what the head file and the managers hold afterwards; the head temperature probe's
// and the barometer's tables saved into their simulated modules and read back from them.
#include "application/panels/input-keyboard.h"
#include "application/screens/app-calibrate-form.h"
#include "application/screens/app-calibrate.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/m-line-graph.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/path-root.h"
#include "simulator/sim-environmental.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-sensor-board.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/keypad-driver.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/prompt-watch.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// Dereferences cObjects::senMgr on each call without a check, so it may be used only while the
// instrument's managers exist, which for these tests means between the base fixture's SetUp and
// TearDown.
cSensorMgr& Sensors()
{
    return *cObjects::senMgr;
}

cHeadMgr& Heads()
{
    return *cObjects::headMgr;
}

std::string Trim(const QString& text)
{
    return text.trimmed().toStdString();
}

// The table button of a column (1 to 4) and a point.
std::string Cell(int column, unsigned point)
{
    // Columns count from 1 and points from 0, the point padded to two digits: column 1 and point 5
    // give buttonCol1_05. The name has to match the object name in the form exactly, because
    // findChild looks it up as text.
    char name[32];
    std::snprintf(name, sizeof name, "buttonCol%d_%02u", column, point);
    return name;
}

// Which of the two kinds of new data are entered in both directions.
struct sDirections
{
    // Asking for both directions on the references also brings the readings to both directions, so
    // a true here with a false reading cannot be reached.
    bool reference;
    bool reading;
};

// Without the external barometer the barometer device is the internal module, which keeps a
// linearity table as the head temperature probe's module does.
sDialogInstrumentOptions WithoutExternalBarometer()
{
    sDialogInstrumentOptions options;
    options.externalBarometer = false;
    return options;
}
// The initialiser is there for its call: at namespace scope it normally runs before main, so the
// options are in place before the first test sets up the instrument.
const bool configured = cDialogInstrument::Configure(WithoutExternalBarometer());

// Joins the wizard screen and a keypad by signals, as a running application would. A touched
// button makes the screen emit change_input, which shows the keypad; the typed value returns
// through keyboard_execute, and a refusal comes back as parameter_error, which marks the keypad
// and raises the error count. Messages to the user are collected in informed. Tests drive the
// screen by button name, then check its texts and the managers' data, which outlive a single step
// and therefore have to be put back.
class CalibrateLinearity : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        // Kept for TearDown, since the head manager is shared with other tests. It must be read
        // before the next line changes it.
        resolution = Heads().GetResolution();
        ASSERT_TRUE(Heads().SetResolution(7));
        // As-found calibration lets the readings be typed on the keypad. The live test switches
        // the type itself once its pressures are ready.
        Sensors().SetCalType(Ui::CAL_TYPE_AS_FOUND);
        // The pending-save flag belongs to the shared instrument manager, so one left by an
        // earlier test would make the later checks of it meaningless.
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        cObjects::currentApp = Ui::APP_CALIBRATE;
        screen.resize(528, 480);
        // The screen has to be shown, because isVisible answers false for every child of a hidden
        // window and the checks on shown columns and rows would fail.
        screen.show();
        QObject::connect(&typing.keypad, &InputKeyboard::new_keyboard_value, &screen, &AppCalibrate::keyboard_execute);
        QObject::connect(&screen, &AppCalibrate::parameter_error, &typing.keypad, &InputKeyboard::parameter_error);
        // Counts refusals beside the keypad's own error style. Sender and receiver live in the
        // same thread, so the count is already up to date when the typing call returns.
        QObject::connect(&screen, &AppCalibrate::parameter_error, [this]() { ++errors; });
        QObject::connect(&screen, &AppCalibrate::information,
                         [this](const std::string& text) { informed.push_back(text); });
        // Does the application's part in switching inputs: it records the requested input where
        // the tests read it, and shows the keypad for keyboard input and hides it for any other.
        QObject::connect(&screen, &AppCalibrate::change_input, [this](int input) {
            cObjects::currentInput = input;
            typing.keypad.setVisible(input == Ui::INPUT_KEYBOARD);
            typing.keypad.update_text();
        });
        // Comes after the connections, so that a signal sent during the reset already reaches the
        // keypad and the recorders.
        screen.ResetToStartCalibration();
    }
    void TearDown() override
    {
        // What Adjust made active lives in memory only; the head's file is back with its table.
        Sensors().LinearityDefault(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER);
        // The live test leaves another calibration type in the shared sensor manager.
        Sensors().SetCalType(Ui::CAL_TYPE_AS_FOUND);
        // The simulated instrument as delivered: no load, the base pumped down.
        cDialogInstrument::Control("pressure 0");
        // The live test vents the reference to 760000, so the vacuum has to be pulled down again
        // for whatever runs next.
        cDialogInstrument::Control("vacuum 0.5");
        Heads().SetResolution(resolution);
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        cObjects::currentApp = Ui::APP_HOME;
        // The base class goes last, because the steps before it still use the managers and the
        // simulated instrument.
        DialogTest::TearDown();
    }

    QAbstractButton* ButtonNamed(const std::string& name)
    {
        // Gives null for a name the form doesn't have. Touch tests for that, while Shown and Tag
        // use the result at once and so need an existing name.
        return screen.findChild<QAbstractButton*>(QString::fromStdString(name));
    }
    // The assertion ends this helper alone, not the test that called it; a wrong name is recorded
    // as a failure and the caller carries on with its next line.
    void Touch(const std::string& name)
    {
        QAbstractButton* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The value half of a two-text button, without the padding that lines up numbers of different
    // width. The name must belong to such a button.
    std::string Right(const std::string& name)
    {
        return Trim(screen.findChild<MDualTextPushButton*>(QString::fromStdString(name))->getRightText());
    }
    // Left untrimmed, unlike Right, so a comparison sees the padding too: a slope of one reads as
    // a space followed by 1.0000000.
    std::string Text(const char* label) { return screen.findChild<QLabel*>(label)->text().toStdString(); }
    bool Shown(const std::string& name) { return ButtonNamed(name)->isVisible(); }
    // The property may hold several style names; joined by spaces they compare as one text, and a
    // single name such as ButtonAppGreyed comes out unchanged.
    QString Tag(const std::string& name) { return ButtonNamed(name)->property("Tag").toStringList().join(' '); }

    // Device page, the device (the head, or a sensor and its Linearization), its setup page with
    // the directions and the number of points, Forward: the point table.
    void OpenHeadTable(sDirections d = {true, true}, unsigned points = 11) { OpenTable({"buttonHead"}, d, points); }
    void OpenTable(const std::vector<std::string>& path, sDirections d, unsigned points)
    {
        // Starting again from the device page makes the walk independent of the page the previous
        // case ended on.
        screen.ResetToStartCalibration();
        for (const std::string& button : path)
            Touch(button);
        ASSERT_TRUE(screen.isCurrentPage(screen.ui->frameSetupLinearity));
        // Read after the path has been touched, as those buttons are what selects the device.
        // Taken earlier it would name the previous one, and the directions would be set on the
        // wrong table.
        const Ui::eDevice device = screen.calDevice;
        // Readings one way take the references along; references both ways the readings.
        ASSERT_TRUE(Sensors().SetReadingCalDirection(device, Ui::CAL_DIRECTION_UPSCALE));
        // The upscale call above has brought both kinds back to one direction, so these two steps
        // only widen. With {false, true} the readings alone go both ways; with {true, true} the
        // references follow them.
        if (d.reading)
        {
            ASSERT_TRUE(Sensors().SetReadingCalDirection(device, Ui::CAL_DIRECTION_UP_DOWN));
        }
        if (d.reference)
        {
            ASSERT_TRUE(Sensors().SetReferenceCalDirection(device, Ui::CAL_DIRECTION_UP_DOWN));
        }
        // Nothing is typed for 11, so the table must already have that many points. A case that
        // used 3 has to put the default table back before a later one asks for 11.
        if (points != 11)
        {
            ASSERT_TRUE(Type("buttonNumPoints", std::to_string(points)));
        }
        Touch("buttonPageForward");
        ASSERT_TRUE(screen.isCurrentPage(screen.ui->frameLinearization));
    }
    // Touches the button and types the keys on the keypad it opened; the keypad's error style
    // after.
    bool Type(const std::string& button, const std::string& keys)
    {
        screen.PullAllExcept(nullptr);
        cObjects::currentInput = Ui::INPUT_MENU;
        Touch(button);
        // Taken after the touch and before the keys, so the answer is about the typed entry alone.
        // The count is never reset, which is why a difference is compared and not the count
        // itself.
        const int before = errors;
        typing.Type(keys);
        return errors == before;
    }
    // The device's table (the head's by default) upscale only, with the points typed: references
    // in column 1, readings in column 2.
    void EnterPoints(const std::vector<std::string>& references, const std::vector<std::string>& readings,
                     const std::vector<std::string>& path = {"buttonHead"})
    {
        // The number of references sets the number of points, while the list of readings may be
        // shorter or empty: two readings for three references make an incomplete table, and none
        // at all leaves them to be taken live.
        OpenTable(path, {false, false}, static_cast<unsigned>(references.size()));
        // References go in before readings because the window for a reading lies around its
        // reference. With the reference 0.2 entered, a reading of -0.3 is just acceptable on a 100
        // bar head; around the default 50 of that point it would be refused.
        for (unsigned i = 0; i < references.size(); ++i)
            ASSERT_TRUE(Type(Cell(1, i), references[i])) << "reference " << i;
        for (unsigned i = 0; i < readings.size(); ++i)
            ASSERT_TRUE(Type(Cell(2, i), readings[i])) << "reading " << i;
    }
    // Forward to the results page and Adjust; the report.
    std::string Adjust()
    {
        Touch("buttonPageForward");
        // Cleared after paging forward, so a message raised by the page change cannot be mistaken
        // for the report of the adjustment.
        informed.clear();
        Touch("buttonAdjustLinearity");
        return informed.empty() ? "" : informed.back();
    }
    // Runs the modules' step about every 20 ms until done() holds, at most 5 s.
    static bool TickUntil(const std::function<bool()>& done)
    {
        // The steady clock keeps the limit at five seconds even if the system time is changed
        // during the wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end)
        {
            cPeriodicWork::UpdateModules();
            cPeriodicWork::UpdateEmm();
            // Delivers queued signals and timer events between steps; this loop holds the thread,
            // so they would otherwise wait until it ends.
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Asked once more after the loop, so a condition met in the last step still counts and a
        // timeout gives false.
        return done();
    }
    // Evenly spread whole numbers over 0 to 100: 11 points give 0, 10 up to 100, and 3 give 0, 50,
    // 100. The division is in integers, so 4 points would give 33 and 66; at least two points are
    // needed, as one would divide by zero.
    static std::vector<std::string> Identity(unsigned points = 11)
    {
        std::vector<std::string> values;
        for (unsigned i = 0; i < points; ++i)
            values.push_back(std::to_string(100 * i / (points - 1)));
        return values;
    }

    // A starting value only: SetUp replaces it with the head manager's resolution, and TearDown
    // hands that back.
    unsigned resolution = 8;
    cKeypadDriver typing;
    cPromptWatch prompts;
    AppCalibrate screen;
    // In order of arrival, so the last element is the newest message. Tests clear it just before
    // the touch they are interested in.
    std::vector<std::string> informed;
    int errors = 0;
};
} // namespace

TEST_F(CalibrateLinearity, HeadersAndColumnsFollowTheDirections)
{
    // The fourth pair, references both ways with readings one way, cannot be set: references in
    // both directions take the readings along.
    const struct
    {
        sDirections directions;
        // The third column changes its meaning: with readings alone in both directions it holds
        // the downscale reading, with references in both directions the downscale reference, and
        // the downscale reading moves to the fourth.
        const char* headers[4];
        bool shown[4]; // the columns of point 0
    } cases[] = {
        {{false, false}, {"Reference", "Reading", "", ""}, {true, true, false, false}},
        {{false, true}, {"Reference", "\u2191Reading", "\u2193Reading", ""}, {true, true, true, false}},
        {{true, true},
         {"\u2191Reference", "\u2191Reading", "\u2193Reference", "\u2193Reading"},
         {true, true, true, true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.headers[0]) + " " + c.headers[1]);
        OpenHeadTable(c.directions);
        const char* labels[4] = {"labelColumn1", "labelColumn2", "labelColumn3", "labelColumn4"};
        // Text, enabled header and visible button are checked for all four columns, so a column
        // that should be absent is tested as well as those that should appear.
        for (int column = 0; column < 4; ++column)
        {
            QLabel* header = screen.findChild<QLabel*>(labels[column]);
            EXPECT_EQ(header->text().toStdString(), c.headers[column]) << column + 1;
            EXPECT_EQ(header->isEnabled(), c.shown[column]) << column + 1;
            EXPECT_EQ(Shown(Cell(column + 1, 0)), c.shown[column]) << column + 1;
        }
    }
}

// The limits follow from the 0 to 100 range. The first reference may lie 5 to either side of 0, an
// inner one between its entered neighbours or else the range ends, and a reading 0.5 to either
// side of its reference: 9.5 to 10.5 around 10, and 11.5 to 12.5 once that reference is 12.
TEST_F(CalibrateLinearity, KeypadLimitLinesOfTheHead)
{
    const struct
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> before; // button, keys
        std::string button;
        const char* limit;
    } cases[] = {
        {"number of points", {}, "buttonNumPoints", "3 \u2264x\u2264 11"},
        {"first reference", {}, Cell(1, 0), "-5.0000 \u2264x\u2264 5.0000"},
        {"reference between none entered", {}, Cell(1, 5), " 0.0000 \u2264x\u2264 100.0000"},
        {"reference between entered neighbours",
         {{Cell(1, 4), "40"}, {Cell(1, 6), "60"}},
         Cell(1, 5),
         "40.0000 \u2264x\u2264 60.0000"},
        {"reading of point 1", {}, Cell(2, 1), " 9.5000 \u2264x\u2264 10.5000"},
        {"reading follows its reference", {{Cell(1, 1), "12"}}, Cell(2, 1), "11.5000 \u2264x\u2264 12.5000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case opens the table afresh, so the neighbours 40 and 60 entered for one case do
        // not narrow the limits of the next.
        OpenHeadTable({false, false});
        for (const auto& [button, keys] : c.before)
            ASSERT_TRUE(Type(button, keys));
        screen.PullAllExcept(nullptr);
        Touch(c.button);
        // Compared with its padding, which is why the shorter lower limits in the table of cases
        // begin with a space.
        EXPECT_EQ(typing.Limit(), c.limit);
        typing.Type("", false);
    }
}

// A refused value must change nothing: the button returns to the point's default, 50.0000 or
// 10.0000, and no save becomes pending. The refused numbers lie just past a limit, 100.5 above the
// range end and 10.6 above the window 9.5 to 10.5.
TEST_F(CalibrateLinearity, EntriesTakenOrRefusedAndThePendingSave)
{
    const struct
    {
        const char* what;
        std::string button;
        std::string keys;
        bool taken;
        std::string shown; // the button's value afterwards
    } cases[] = {
        {"reference inside", Cell(1, 5), "50.2", true, "50.2000"},
        {"reference above the last point", Cell(1, 5), "100.5", false, "50.0000"},
        {"negative first reference", Cell(1, 0), "-4", true, "-4.0000"},
        {"reading inside its window", Cell(2, 1), "10.4", true, "10.4000"},
        {"reading outside its window", Cell(2, 1), "10.6", false, "10.0000"},
        {"nothing typed", Cell(2, 1), "", false, "10.0000"},
        {"a lone radix", Cell(2, 1), ".", false, "10.0000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        OpenHeadTable({false, false});
        // Cleared after the table is opened, so that the flag checked below can have been raised
        // only by the typed entry.
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        EXPECT_EQ(Type(c.button, c.keys), c.taken);
        EXPECT_EQ(typing.ShowsError(), !c.taken);
        EXPECT_EQ(cObjects::instrumentMgr->getCurrentHeadSaveRequired(), c.taken);
        // Redraws the buttons before they are read, so the comparison is with the value held for
        // the point and not with a text from before the entry.
        screen.update_text(false);
        EXPECT_EQ(Right(c.button), c.shown);
    }

    // A refused entry leaves an earlier pending save in place.
    ASSERT_TRUE(Type(Cell(2, 1), "10.1"));
    // 11 is outside the window 9.5 to 10.5 around the reference 10.
    EXPECT_FALSE(Type(Cell(2, 1), "11"));
    EXPECT_TRUE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
}

// With one direction the downscale buttons are hidden and cannot be touched, so the test sets the
// focus and the point index itself and passes the text straight to the screen's keyboard slot.
TEST_F(CalibrateLinearity, DownscaleEntriesWithoutBothDirectionsAreRefused)
{
    const struct
    {
        int focus;
        cLinearity::eNewValue kind;
    } cases[] = {{Ui::FOCUS_LINEARITY_TRUE_DOWN, cLinearity::NEW_TRUE},
                 {Ui::FOCUS_LINEARITY_INDICATED_DOWN, cLinearity::NEW_INDICATED}};
    OpenHeadTable({false, false});
    cStringCvt point3;
    point3.SetIndex(3);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.focus);
        cObjects::keyboardFocus = c.focus;
        cObjects::keyboardIndex = 3;
        // 30.1 would fit both the range and the 0.5 window around point 3, so the missing
        // direction is the reason left for refusing it.
        std::string entry = "30.1";
        const int before = errors;
        screen.keyboard_execute(entry);
        EXPECT_EQ(errors, before + 1);
        EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
        // Point 3 of 11 has the default 100 * 3 / 10 = 30, so an exact 30.0 shows that the refused
        // 30.1 was not stored behind the hidden column.
        EXPECT_EQ(Sensors().GetNewLinearityValue(Ui::DEVICE_HEAD, c.kind, cLinearity::DOWN, point3).GetDouble(0), 30.0);
    }
}

TEST_F(CalibrateLinearity, TheNumberOfPointsShapesTheTable)
{
    const struct
    {
        const char* keys;
        bool taken;
        // The order of the cases matters: the first two are refused and leave the 11 points from
        // the start, and the later ones each set a new count.
        unsigned points; // what the head has afterwards
    } cases[] = {{"2", false, 11}, {"12", false, 11}, {"3", true, 3}, {"11", true, 11}, {"5", true, 5}};
    const char* const indexNames[] = {"labelIndex_00", "labelIndex_01", "labelIndex_02", "labelIndex_03",
                                      "labelIndex_04", "labelIndex_05", "labelIndex_06", "labelIndex_07",
                                      "labelIndex_08", "labelIndex_09", "labelIndex_10"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        // The walk is done by hand here, because OpenTable asserts that the typed number is
        // accepted, and two of these are meant to be refused.
        screen.ResetToStartCalibration();
        Touch("buttonHead");
        EXPECT_EQ(Type("buttonNumPoints", c.keys), c.taken);
        EXPECT_EQ(Sensors().GetLinearityPoints(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER).GetUnsigned(0), c.points);
        Touch("buttonPageForward");
        // Runs over all eleven rows and not just those in use, so rows that should have gone are
        // checked to be hidden and empty.
        for (unsigned i = 0; i < 11; ++i)
        {
            const bool used = i < c.points;
            EXPECT_EQ(screen.findChild<QLabel*>(indexNames[i])->isVisible(), used) << i;
            EXPECT_EQ(Shown(Cell(1, i)), used) << i;
            EXPECT_EQ(Shown(Cell(2, i)), used) << i;
            // New points start evenly spread over the range, from its minimum to its maximum.
            char value[16];
            // Five points give 0, 25, 50, 75 and 100. For an unused row the formula runs past the
            // range, to 500.0000 for row 10 of 3 points, which still fits the buffer and is not
            // compared.
            std::snprintf(value, sizeof value, "%.4f", 100.0 * i / (c.points - 1));
            EXPECT_EQ(Right(Cell(1, i)), used ? value : "") << i;
            EXPECT_EQ(Text(indexNames[i]), used ? std::to_string(i) : "") << i;
        }
    }
}

TEST_F(CalibrateLinearity, ANewReferenceMovesAReadingLeftOutsideItsWindow)
{
    const struct
    {
        const char* reference;
        // The reading 50.4 stays while it is within 0.5 of the new reference, edge included: 50.1
        // allows up to 50.6 and 50.9 starts at 50.4. For 49.5 the window ends at 50.0 and for 51
        // it starts at 50.5, so there the reading is set to the reference itself.
        const char* reading; // what the point's reading is afterwards
    } cases[] = {{"50.1", "50.4000"}, {"49.5", "49.5000"}, {"50.9", "50.4000"}, {"51", "51.0000"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reference);
        OpenHeadTable({false, false});
        ASSERT_TRUE(Type(Cell(2, 5), "50.4"));
        ASSERT_TRUE(Type(Cell(1, 5), c.reference));
        screen.update_text(false);
        EXPECT_EQ(Right(Cell(2, 5)), c.reading);
    }

    // Both ways, the downscale reading keeps to the window of the downscale reference, not to
    // the one around the mean of the two references.
    const struct
    {
        const char* up;
        const char* down;
        const char* reading;
        const char* newDown;
        // In the first case 55.2 fits 54.6 to 55.6 around 55.1, though the mean is near 50. In the
        // second, 50.4 is outside 49.3 to 50.3 around 49.8 but still on the edge of 49.4 to 50.4
        // around the mean 49.9, so only the downscale window explains the move.
        const char* after;
    } both[] = {
        {"45", "55", "55.2", "55.1", "55.2000"}, // inside its own window, far from the mean
        {"50", "50", "50.4", "49.8", "49.8000"}, // outside its own window, inside the mean's
    };
    for (const auto& c : both)
    {
        SCOPED_TRACE(std::string(c.up) + "/" + c.down + " then " + c.newDown);
        OpenHeadTable({true, true});
        ASSERT_TRUE(Type(Cell(1, 5), c.up));
        ASSERT_TRUE(Type(Cell(3, 5), c.down));
        ASSERT_TRUE(Type(Cell(4, 5), c.reading));
        ASSERT_TRUE(Type(Cell(3, 5), c.newDown));
        screen.update_text(false);
        EXPECT_EQ(Right(Cell(4, 5)), c.after);
    }
}

TEST_F(CalibrateLinearity, AdjustReportsEveryResultOfTheCalculation)
{
    const std::string failure = "Linearity calculation failure:\n\n";
    std::vector<std::string> lowFirst = Identity();
    // 0.49 is just inside the 0.5 window of point 0, so the keypad takes it and the calculation
    // has to refuse it: the first segment's slope becomes 10 / 9.51, about 1.051.
    lowFirst[0] = "0.49";
    const struct
    {
        const char* what;
        std::vector<std::string> references;
        std::vector<std::string> readings;
        // The kink passes the keypad as well, 49.6 being within 0.5 of 50, but gives slopes of 50
        // / 49.6 = 1.008 and 50 / 50.4 = 0.992 on either side of the middle point. In the case
        // before it the readings fall from 0.5 to -0.3 while the references rise.
        std::string report;
    } cases[] = {
        {"identity", Identity(), Identity(), "Linearity calculation succeeded.\nPress save"},
        {"point 0 read 0.49", Identity(), lowFirst,
         failure + "Head linearity coefficients out of tolerance, please re-linearize."},
        {"two readings of three", {"0", "50", "100"}, {"0", "50"}, failure + "Cal Error: Data entry incomplete"},
        {"readings not rising",
         {"0", "0.2", "100"},
         {"0.5", "-0.3", "100"},
         failure + "Cal Error: Unable to adjust. Check input data"},
        {"a kink", {"0", "50", "100"}, {"0", "49.6", "100"}, failure + "Cal Error: Segment discontinuity"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The first case succeeds; without this reset its result could keep the save button
        // enabled in the failing cases that follow.
        screen.linearityAdjusted = false;
        EnterPoints(c.references, c.readings);
        EXPECT_EQ(Adjust(), c.report);
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION);
        // True when the report does not begin with the failure heading; searching from position 0
        // only makes this a test of the beginning.
        const bool adjusted = c.report.rfind(failure, 0) != 0;
        EXPECT_EQ(ButtonNamed("buttonSaveLinearity")->isEnabled(), adjusted);
        EXPECT_EQ(Tag("buttonSaveLinearity"), adjusted ? "ButtonApp" : "ButtonAppGreyed");
        // Of the failing cases just one has eleven points, so the picture is taken once and shows
        // a full table.
        if (!adjusted && c.references.size() == 11)
            SaveScreenshot(screen.grab().toImage(), "calibrate-linearity-save-greyed");
        // Takes an adjusted table out of force, so the next case is calculated from the default
        // and not on top of the previous result.
        Sensors().LinearityDefault(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER);
    }
}

TEST_F(CalibrateLinearity, ADeviceWithoutLinearityIsToldSo)
{
    // Device and page are set directly, without the walk through the buttons, so that Adjust meets
    // a device that has no linearity table.
    screen.select_cal_device(Ui::DEVICE_AMB_PRESS);
    screen.SetPage(screen.ui->frameLinearityResults);
    Touch("buttonAdjustLinearity");
    // Asserted and not just expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(informed.empty());
    EXPECT_EQ(informed.back(), "This device does not support linearity");
}

TEST_F(CalibrateLinearity, AnIdentityResultShowsUnitSlopesAndAFlatGraph)
{
    EnterPoints(Identity(), Identity());
    ASSERT_EQ(Adjust(), "Linearity calculation succeeded.\nPress save");

    // The graph as the user sees it: eleven zero corrections within the least range, 0.001.
    MLineGraph* graph = screen.ui->linearityGraph;
    // Grabbed before a comparison graph exists, since those are laid over the same place on the
    // page.
    const QImage shown = graph->grab().toImage();
    const auto drawn = [graph](double range, std::vector<double> values) {
        // Beside it on the same page, so the same style reaches both.
        MLineGraph expected(*graph);
        // Changing the parent hides a widget in Qt, so the geometry and the call to show have to
        // follow it.
        expected.setParent(graph->parentWidget());
        expected.setGeometry(graph->geometry());
        expected.show();
        expected.setMinMax(range);
        expected.setData(std::move(values));
        expected.setHorizontal(true);
        return expected.grab().toImage();
    };
    EXPECT_EQ(shown, drawn(0.001, std::vector<double>(11, 0.0)));
    EXPECT_NE(shown, drawn(0.01, std::vector<double>(11, 0.0))) << "the comparison sees the range";
    SaveScreenshot(screen.grab().toImage(), "calibrate-linearity-results");

    Touch("buttonPageForward");
    ASSERT_TRUE(screen.isCurrentPage(screen.ui->frameLinearityCoefficients));
    SaveScreenshot(screen.grab().toImage(), "calibrate-linearity-coefficients");
    // Eleven points bound ten segments. Labels count from 1, and the segment column has one more
    // entry than the slopes, its last being the upper end, 100.
    for (int i = 1; i <= 10; ++i)
    {
        SCOPED_TRACE(i);
        const std::string index = std::to_string(i);
        EXPECT_EQ(Text(("labelColumnSlope_" + index).c_str()), " 1.0000000");
        EXPECT_EQ(Trim(QString::fromStdString(Text(("labelColumnIntercept_" + index).c_str()))), "0.0000");
    }
    EXPECT_EQ(Trim(QString::fromStdString(Text("labelColumnSegment_1"))), "0.0000");
    EXPECT_EQ(Trim(QString::fromStdString(Text("labelColumnSegment_11"))), "100.0000");
}

TEST_F(CalibrateLinearity, SaveStoresTheTableInTheHeadFileOrSaysItFailed)
{
    std::vector<std::string> readings;
    // Readings 0.2 percent high: 10.02, 20.04 up to 100.2. The largest difference, 0.2, stays
    // within the 0.5 window, and every segment gets the slope 1 / 1.002, about 0.998004, which is
    // easy to tell from the default of 1.
    for (unsigned i = 0; i <= 10; ++i)
        readings.push_back(std::to_string(10.0 * i * 1.002));
    const std::string file =
        cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY) + cHeadMgr::getFilenameFromSN(cDialogInstrument::HEAD_SERIAL);
    const struct
    {
        const char* what;
        bool fileWritable;
        const char* report;
        bool pendingAfter;
    } cases[] = {
        {"the file cannot be written", false, "Linearity save failure:\r\nSee error log", true},
        {"written", true, "Linearity adjustment saved", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EnterPoints(Identity(), readings);
        ASSERT_EQ(Adjust(), "Linearity calculation succeeded.\nPress save");
        // The overloads that take an error code do not throw, so a file that is already absent
        // does not end the test.
        std::error_code ignored;
        if (!c.fileWritable)
        {
            // A folder where the file would go: no write reaches it.
            std::filesystem::remove(file, ignored);
            // The file has to be removed first, because a directory cannot be created under a name
            // that a file still holds.
            std::filesystem::create_directory(file, ignored);
        }
        informed.clear();
        Touch("buttonSaveLinearity");
        ASSERT_FALSE(informed.empty());
        EXPECT_EQ(informed.back(), c.report);
        // A failed save has to keep the change pending, so the user can still be asked about it; a
        // successful one clears it.
        EXPECT_EQ(cObjects::instrumentMgr->getCurrentHeadSaveRequired(), c.pendingAfter);
        if (!c.fileWritable)
        {
            // The folder must be gone before the next case, which saves to the same path and
            // expects to succeed.
            cDialogInstrument::RestoreHeads();
            continue;
        }
        // What the head file holds, read back as at a start.
        Heads().loadHeadData();
        cObjects::currentApp = Ui::APP_HOME;
        Heads().setCurrentHead(cHeadMgr::getFilenameFromSN(cDialogInstrument::HEAD_SERIAL), true, false);
        cObjects::currentApp = Ui::APP_CALIBRATE;
        cStringCvt segment;
        segment.SetIndex(0);
        // The tolerance of 1e-6 is far below the 0.002 between this slope and 1, so a head loaded
        // with the default table would fail here.
        EXPECT_NEAR(Sensors()
                        .GetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, segment)
                        .GetDouble(0),
                    1 / 1.002, 1e-6);
        cDialogInstrument::RestoreHeads();
    }
}

TEST_F(CalibrateLinearity, AnAdjustmentLeftUnsavedAfterASaveGoesBackToTheSavedTable)
{
    std::vector<std::string> readings;
    for (unsigned i = 0; i <= 10; ++i)
        readings.push_back(std::to_string(10.0 * i * 1.002));
    EnterPoints(Identity(), readings);
    ASSERT_EQ(Adjust(), "Linearity calculation succeeded.\nPress save");
    informed.clear();
    Touch("buttonSaveLinearity");
    // The whole list is compared, so a second message beside the confirmation would fail too.
    ASSERT_EQ(informed, std::vector<std::string>{"Linearity adjustment saved"});
    // Asks the sensor manager anew at each call, so the same lambda shows the table before and
    // after the screen is left.
    const auto slope = [](unsigned segment) {
        cStringCvt index;
        index.SetIndex(segment);
        return Sensors()
            .GetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, index)
            .GetDouble(0);
    };
    // Back to the table, one reading changed, adjusted again and the screen left unsaved.
    Touch("buttonPageBack");
    ASSERT_TRUE(screen.isCurrentPage(screen.ui->frameLinearization));
    ASSERT_TRUE(Type(Cell(2, 5), "50.12"));
    ASSERT_EQ(Adjust(), "Linearity calculation succeeded.\nPress save");
    ASSERT_TRUE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    // Segment 4 runs from 40.08 to the changed 50.12, so its slope is 10 / 10.04 = 0.99602 and
    // differs from the saved one by about 0.002. This proves that the second adjustment was in
    // force before leaving undoes it.
    ASSERT_GT(std::fabs(slope(4) - 1 / 1.002), 1e-4);
    screen.LeaveScreen();
    // In force is what the head file holds, not the table from before the first save.
    for (unsigned segment : {0u, 4u, 9u})
        EXPECT_NEAR(slope(segment), 1 / 1.002, 1e-6) << segment;
    EXPECT_FALSE(cObjects::instrumentMgr->getCurrentHeadSaveRequired());
    // The first save did write the head's file, so the delivered one has to be put back for other
    // tests.
    cDialogInstrument::RestoreHeads();
}

TEST_F(CalibrateLinearity, ClearingALiveReadingTakesItOutOfTheCalculation)
{
    // Live on the setup page, the reference vented, as a gauge linearity asks.
    ASSERT_EQ(cDialogInstrument::Control("vacuum 760000"), "ok");
    // The command changes the simulation, while the sensor's own reading follows as the modules
    // are stepped, so the test waits for the measured pressure.
    ASSERT_TRUE(
        TickUntil([] { return cObjects::sensorBoard->getVacuumSensor()->getPressure() >= USABLE_VACUUM_PASCALS; }));
    Sensors().SetCalType(Ui::CAL_TYPE_LIVE);
    // No readings are passed: the references 0, 50 and 100 are typed and the second column is
    // filled from the live pressure below.
    EnterPoints({"0", "50", "100"}, {});
    // Each point's reading taken live at its pressure.
    for (unsigned i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(cDialogInstrument::Control("pressure " + std::to_string(50 * i)), "ok");
        const double wanted = 50.0 * i;
        // Waits until the head is within 0.2 of the target, well inside the 0.5 allowed between a
        // reading and its reference.
        ASSERT_TRUE(TickUntil([wanted] { return std::fabs(Heads().GetPressure() - wanted) < 0.2; }));
        screen.update_changes();
        ASSERT_TRUE(Shown(Cell(2, i)));
        // The tag shows the point's state: stable while the live value is waiting to be taken, and
        // the plain button style once the touch has taken it.
        EXPECT_EQ(Tag(Cell(2, i)), "ButtonAppStable");
        if (i == 1)
            SaveScreenshot(screen.grab().toImage(), "calibrate-linearity-live-table");
        Touch(Cell(2, i));
        EXPECT_EQ(Tag(Cell(2, i)), "ButtonApp");
    }

    // Point 1 cleared: its reading no longer counts, so two points are left.
    Touch(Cell(2, 1));
    // A touch on a point already taken asks before clearing, where the first touch took the
    // reading without a question.
    EXPECT_EQ(prompts.Message(), "Would you like to clear this point?");
    ASSERT_TRUE(prompts.Click("Yes"));
    EXPECT_EQ(Right(Cell(2, 1)), "");
    // The same report as for a table with a reading never entered, so the cleared value is treated
    // as missing and not as zero.
    EXPECT_EQ(Adjust(), "Linearity calculation failure:\n\nCal Error: Data entry incomplete");
}

TEST_F(CalibrateLinearity, ClearAndRestoreReportWhetherTheTableWasStored)
{
    const std::string file =
        cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY) + cHeadMgr::getFilenameFromSN(cDialogInstrument::HEAD_SERIAL);
    const struct
    {
        const char* button;
        const char* question;
        bool fileWritable;
        const char* told;
    } cases[] = {
        {"buttonLinearityClearExisting", "Clear existing\nlinearity correction?", true,
         "Default values\nloaded successfully"},
        {"buttonLinearityClearExisting", "Clear existing\nlinearity correction?", false,
         "Error clearing\nexisting linearity"},
        {"buttonLinearityRestoreFactory", "Restore factory calibration?", true, "Restored factory linearity"},
        {"buttonLinearityRestoreFactory", "Restore factory calibration?", false, "Error restoring\nfactory linearity"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + (c.fileWritable ? "" : ", file not writable"));
        // A user table the answer replaces: slope 0.998 in its first segment.
        cStringCvt slope;
        slope = 0.998;
        slope.SetIndex(0);
        // Gives the table a slope that is not 1, so the check at the end can tell a replaced table
        // from one nobody touched.
        ASSERT_TRUE(
            Sensors().SetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, slope));
        screen.ResetToStartCalibration();
        Touch("buttonHead");
        std::error_code ignored;
        if (!c.fileWritable)
        {
            std::filesystem::remove(file, ignored);
            std::filesystem::create_directory(file, ignored);
        }
        // Forgets the prompts of earlier cases, so the question read next belongs to this touch.
        // After OK the same call returns the message about the outcome.
        prompts.Clear();
        Touch(c.button);
        EXPECT_EQ(prompts.Message(), c.question);
        ASSERT_TRUE(prompts.Click("OK"));
        EXPECT_EQ(prompts.Message(), c.told);
        cStringCvt first;
        first.SetIndex(0);
        // Holds for the unwritable file as well: the table in memory is replaced even when storing
        // it fails, and the message alone tells the two apart.
        EXPECT_EQ(Sensors()
                      .GetLinearityEntry(Ui::DEVICE_HEAD, Ui::LINEARITY_CUSTOMER, cLinearity::ENTRY_SLOPE, first)
                      .GetDouble(0),
                  1.0)
            << "the default and the factory table are the identity";
        if (!c.fileWritable)
            cDialogInstrument::RestoreHeads();
    }
}

TEST_F(CalibrateLinearity, SaveStoresTheTableOfAProbeOrBarometerInItsModuleForTheNextStart)
{
    cSimInstrument& sim = cDialogInstrument::Sim();
    struct sModuleDevice
    {
        const char* button;
        std::vector<std::string> references;
        std::vector<std::string> readings; // low by the factor
        // Reading divided by reference: 24.95 / 25 = 0.998 for the probe and 0.999 / 1 for the
        // barometer. The table must therefore come out with the slope 1 / factor, about 1.002004
        // and 1.001001.
        double factor;
        // The two simulated modules offer their tables and faults through different calls; wrapped
        // in functions, both devices can go through the same steps below.
        std::function<double(unsigned)> committed; // the module's user table as saved
        std::function<void(const sSimSensorFaults&)> faults;
        cSensor* sensor;
    };
    const sModuleDevice probe = {
        "buttonHeadTempProbe",
        {"0", "25", "50"},
        {"0", "24.95", "49.9"},
        0.998,
        [&sim](unsigned i) { return sim.Board()->GetEnvironmental()->Committed().userTable[i]; },
        [&sim](const sSimSensorFaults& f) { sim.Board()->GetEnvironmental()->SetSensorFaults(f); },
        &Sensors().GetSensor(Ui::DEVICE_HEAD_TEMP)};
    const sModuleDevice barometer = {
        "buttonBarometer",
        {"0.8", "1", "1.2"},
        {"0.7992", "0.999", "1.1988"},
        0.999,
        [&sim](unsigned i) { return sim.Barometer()->GetCommittedTableEntry(0, i); },
        [&sim](const sSimSensorFaults& f) { sim.Barometer()->SetSensorFaults(f); },
        &Sensors().GetSensor(Ui::DEVICE_BARO)};
    const struct
    {
        // Refers to the two descriptions above, which outlive this array, so the cases share them
        // without copying.
        const sModuleDevice& device;
        const char* lostCommand; // "" for a module that answers
    } cases[] = {
        {probe, ""}, {barometer, ""}, {probe, "LCC"}, {probe, "MSSAVE"}, {barometer, "LCC"}, {barometer, "SAVE"},
    };
    for (const auto& c : cases)
    {
        const sModuleDevice& d = c.device;
        SCOPED_TRACE(std::string(d.button) + " " + c.lostCommand);
        const bool kept = *c.lostCommand == '\0';
        // Entry 12 is the slope of the second segment. It is read before anything changes, as a
        // save that fails must leave this value in the module.
        const double slopeBefore = d.committed(12);
        EnterPoints(d.references, d.readings, {d.button, "buttonLinearization"});
        const Ui::eDevice device = screen.calDevice;
        ASSERT_EQ(Adjust(), "Linearity calculation succeeded.\nPress save");
        sSimSensorFaults faults;
        // Set after Adjust has succeeded and taken back right after the touch, so the save is the
        // only step that meets the silent command.
        faults.unacknowledgedCommand = c.lostCommand;
        d.faults(faults);
        informed.clear();
        Touch("buttonSaveLinearity");
        d.faults(sSimSensorFaults());
        ASSERT_FALSE(informed.empty());
        EXPECT_EQ(informed.back(), kept ? "Linearity adjustment saved" : "Linearity save failure:\r\nSee error log");
        // Though the table belongs to another module, a failed save is kept pending by the same
        // flag as for the head.
        EXPECT_EQ(cObjects::instrumentMgr->getCurrentHeadSaveRequired(), !kept);

        // The module's table: true values at 0..10, slopes at 11..20, intercepts at 21..30. Its
        // commit is acknowledged after the last entry.
        const double wanted = kept ? 1 / d.factor : slopeBefore;
        // The module commits while it is being stepped, after the screen has already reported, so
        // the test waits for the value instead of reading it at once.
        EXPECT_TRUE(TickUntil([&] { return std::fabs(d.committed(12) - wanted) < 1e-6; })) << d.committed(12);
        if (!kept)
        {
            // The failure left the flag raised and the adjusted table in memory; both are undone
            // here, as the next case starts from a clear flag and the default table.
            cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
            Sensors().LinearityDefault(device, Ui::LINEARITY_CUSTOMER);
            continue;
        }
        const auto entry = [device](cLinearity::eEntry kind, unsigned index) {
            cStringCvt at;
            at.SetIndex(index);
            return Sensors().GetLinearityEntry(device, Ui::LINEARITY_CUSTOMER, kind, at).GetDouble(0);
        };
        // Three points make two segments, at entries 11 and 12 for the slopes and 21 and 22 for
        // the intercepts. The readings are proportional to the references, so the intercepts are
        // zero.
        for (unsigned segment = 0; segment < 2; ++segment)
        {
            EXPECT_NEAR(d.committed(11 + segment), 1 / d.factor, 1e-6) << "slope " << segment;
            EXPECT_NEAR(d.committed(21 + segment), 0.0, 1e-6) << "intercept " << segment;
        }
        // What the saved table makes of values across the range, inside and above the points.
        cLinearity& table = d.sensor->getLinearity();
        const double parts[] = {0.1, 0.4, 0.75, 0.95};
        std::vector<double> corrected;
        for (double part : parts)
            corrected.push_back(table.adjust(table.getRangeMin() + part * table.getRangeSpan()));

        // Read back as at a start, over a table in memory that differs.
        ASSERT_TRUE(Sensors().LinearityDefault(device, Ui::LINEARITY_CUSTOMER));
        // Shows that memory holds the identity again; without this step the slopes checked after
        // initialize could be left over from the adjustment.
        ASSERT_DOUBLE_EQ(entry(cLinearity::ENTRY_SLOPE, 0), 1.0);
        ASSERT_TRUE(d.sensor->initialize());
        EXPECT_NEAR(entry(cLinearity::ENTRY_SLOPE, 0), 1 / d.factor, 1e-6);
        EXPECT_NEAR(entry(cLinearity::ENTRY_SLOPE, 1), 1 / d.factor, 1e-6);
        // Compares the corrected values and not just the stored entries, so a table that was read
        // back but not put to use would show. The tolerance scales with the range, as the two
        // devices work in very different numbers.
        for (unsigned i = 0; i < corrected.size(); ++i)
            EXPECT_NEAR(table.adjust(table.getRangeMin() + parts[i] * table.getRangeSpan()), corrected[i],
                        1e-6 * table.getRangeSpan())
                << "at " << parts[i] << " of the range";
        // The module's table back to the identity for the next case.
        ASSERT_TRUE(Sensors().LinearityDefault(device, Ui::LINEARITY_CUSTOMER));
        ASSERT_TRUE(Sensors().SaveLinearity(device, Ui::LINEARITY_CUSTOMER));
        // Waits for the commit, because the next case reads this entry at its start and would
        // otherwise see the old slope.
        ASSERT_TRUE(TickUntil([&] { return std::fabs(d.committed(12) - 1.0) < 1e-6; }));
    }
}
