// The display settings panels over the real managers: filter, resolution, the on/off panel of
// the home screen's flags and the backlight slider.
#include "application/dialogs/input-boolean.h"
#include "application/dialogs/input-brightness.h"
#include "application/dialogs/input-filter.h"
#include "application/dialogs/input-resolution.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// What the panels emitted, in order, as "signal(value)".
struct sEmitted
{
    std::vector<std::string> list;
    // A bool passed as value becomes 1 or 0, so enable_tare(false) is listed as "enable_tare(0)".
    void Add(const std::string& what, int value) { list.push_back(what + "(" + std::to_string(value) + ")"); }
};

// Keeps a reference to the caller's list, which must live for as long as the panel can emit. Both
// signals go into one list so that their order can be compared, change_app before change_input.
template <class P>
void RecordMoves(P& panel, sEmitted& emitted)
{
    QObject::connect(&panel, &P::change_input, [&emitted](Ui::eInput i) { emitted.Add("change_input", i); });
    QObject::connect(&panel, &P::change_app, [&emitted](Ui::eApp a) { emitted.Add("change_app", a); });
}

// The sheet is set on the application and not on a panel, so the panels under test are shown with
// the style they have in use.
class DisplaySettings : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
    }
};
} // namespace

TEST_F(DisplaySettings, FilterShowsTheHeadsLevelAndSetsEveryDevice)
{
    InputFilter panel;
    panel.show();
    struct sCase
    {
        eFilterLevel level;
        const char* checked;
    } cases[] = {{FILTER_HIGH, "buttonHigh"},
                 {FILTER_NORMAL, "buttonNormal"},
                 {FILTER_LOW, "buttonLow"},
                 {FILTER_OFF, "buttonOff"}};
    for (const sCase& c : cases)
    {
        // The level is set through the manager and not by a click, so the new mark can come from
        // the refresh alone. The last row leaves buttonOff checked, which the next step needs.
        ASSERT_TRUE(cObjects::senMgr->SetFilterLevel(Ui::DEVICE_HEAD, c.level));
        cObjects::currentInput = Ui::INPUT_FILTER;
        panel.update_text();
        EXPECT_EQ(CheckedButtons(&panel), QStringList{c.checked}) << c.level;
    }

    // Shown while another panel is current, the refresh leaves the mark.
    cObjects::currentInput = Ui::INPUT_RESOLUTION;
    // The manager now holds high while the panel still marks off, so a refresh that ignored the
    // current input would move the mark to buttonHigh.
    ASSERT_TRUE(cObjects::senMgr->SetFilterLevel(Ui::DEVICE_HEAD, FILTER_HIGH));
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonOff"});

    cObjects::currentInput = Ui::INPUT_FILTER;
    sEmitted emitted;
    RecordMoves(panel, emitted);
    QTest::mouseClick(PanelButton(&panel, "buttonLow"), Qt::LeftButton);
    EXPECT_EQ(emitted.list, (std::vector<std::string>{"change_app(3)", "change_input(0)"}));
    // Walks the enum by number, so it counts on the devices from head to vacuum having consecutive
    // values. The click on one button must reach each of them, while the store is checked for the
    // head.
    for (int device = Ui::DEVICE_HEAD; device <= Ui::DEVICE_VACUUM; ++device)
        EXPECT_EQ(cObjects::senMgr->GetFilterLevel(static_cast<Ui::eDevice>(device)), FILTER_LOW) << device;
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::FILTER_LEVEL, Ui::DEVICE_HEAD)), FILTER_LOW);
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonLow"});
}

TEST_F(DisplaySettings, ResolutionShowsTheHeadsDigitsAndStoresTheChoice)
{
    InputResolution panel;
    panel.show();
    cObjects::currentInput = Ui::INPUT_RESOLUTION;
    // Ends at 8, so the click on button6 further down is a real change. The button name is built
    // from the digits: 5 gives "button5".
    for (unsigned digits : {5u, 6u, 7u, 8u})
    {
        ASSERT_TRUE(cObjects::senMgr->Resolution(digits));
        panel.update_text();
        EXPECT_EQ(CheckedButtons(&panel), QStringList{QString("button%1").arg(digits)});
    }

    sEmitted emitted;
    RecordMoves(panel, emitted);
    QTest::mouseClick(PanelButton(&panel, "button6"), Qt::LeftButton);
    EXPECT_EQ(emitted.list, (std::vector<std::string>{"change_app(3)", "change_input(0)"}));
    EXPECT_EQ(cObjects::headMgr->GetResolution(), 6u);
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::DISPLAYED_RESOLUTION)), 6);

    cObjects::currentInput = Ui::INPUT_FILTER;
    // Sets the manager to 8 while the panel shows 6. With the filter as the current input the
    // refresh must not pick up the 8.
    ASSERT_TRUE(cObjects::senMgr->Resolution(8));
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"button6"}) << "the click checked it; the refresh was not its turn";
}

TEST_F(DisplaySettings, BooleanPanelEmitsTheNamedFlagOnlyThenCloses)
{
    InputBoolean panel;
    panel.show();
    struct sCase
    {
        // An int and not the enum, so that the last row can pass 7, which stands for none of the
        // three flags: the panel then closes without a flag signal.
        int kind;
        Ui::eInput input;
        const char* button;
        std::vector<std::string> emitted;
    } cases[] = {
        {Ui::BOOLEAN_BAR_GRAPH, Ui::INPUT_BAR_GRAPH, "buttonOn", {"enable_bar_graph(1)", "change_input(0)"}},
        {Ui::BOOLEAN_TARE, Ui::INPUT_TARE, "buttonOff", {"enable_tare(0)", "change_input(0)"}},
        {Ui::BOOLEAN_UPTIME_CLOCK, Ui::INPUT_UPTIME_CLOCK, "buttonOn", {"enable_uptime_clock(1)", "change_input(0)"}},
        {7, Ui::INPUT_TARE, "buttonOff", {"change_input(0)"}},
    };
    sEmitted emitted;
    // All the flag signals are connected for every row, so a signal for the wrong flag would show
    // up as an extra entry.
    QObject::connect(&panel, &InputBoolean::change_input, [&](Ui::eInput i) { emitted.Add("change_input", i); });
    QObject::connect(&panel, &InputBoolean::enable_bar_graph, [&](bool on) { emitted.Add("enable_bar_graph", on); });
    QObject::connect(&panel, &InputBoolean::enable_tare, [&](bool on) { emitted.Add("enable_tare", on); });
    QObject::connect(&panel, &InputBoolean::enable_uptime_clock,
                     [&](bool on) { emitted.Add("enable_uptime_clock", on); });
    for (const sCase& c : cases)
    {
        emitted.list.clear();
        cObjects::currentInput = c.input;
        // Neither the refresh nor the click says which flag is meant; the panel keeps the kind
        // from this call, so it has to come before the click.
        panel.set_boolean_signal(c.kind);
        panel.update_text(std::string(c.button) == "buttonOff"); // the other button shown first
        QTest::mouseClick(PanelButton(&panel, c.button), Qt::LeftButton);
        EXPECT_EQ(emitted.list, c.emitted) << c.kind;
        EXPECT_EQ(CheckedButtons(&panel), QStringList{c.button});
    }

    // The last row left buttonOff checked. Asking for on must change nothing while the menu is
    // current, and must check buttonOn as soon as one of the panel's own inputs is.
    cObjects::currentInput = Ui::INPUT_MENU;
    panel.update_text(true);
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonOff"}) << "not its turn";
    cObjects::currentInput = Ui::INPUT_UPTIME_CLOCK;
    panel.update_text(true);
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonOn"});
}

TEST_F(DisplaySettings, TouchesUnderTheKeyLockAndOnSparesDoNothing)
{
    InputFilter panel;
    panel.show();
    cObjects::currentInput = Ui::INPUT_FILTER;
    ASSERT_TRUE(cObjects::senMgr->SetFilterLevel(Ui::DEVICE_HEAD, FILTER_NORMAL));
    // The window's filter on every button of its input stack.
    QTouchEventFilter filter(false);
    // A mouse event goes to the button itself, so a filter on the panel would not see it first;
    // each button needs its own installation.
    for (QPushButton* button : panel.findChildren<QPushButton*>())
        button->installEventFilter(&filter);
    sEmitted emitted;
    RecordMoves(panel, emitted);

    // Each block is lifted before the next begins, so every refusal has one cause: the key lock
    // for high, the disabled touches for off. The spares are clicked with both lifted and must be
    // inert by themselves.
    cObjects::instrumentMgr->setKeyLockEnabled(true);
    QTest::mouseClick(PanelButton(&panel, "buttonHigh"), Qt::LeftButton);
    cObjects::instrumentMgr->setKeyLockEnabled(false);
    cObjects::instrumentMgr->DisableAllTouches(true);
    QTest::mouseClick(PanelButton(&panel, "buttonOff"), Qt::LeftButton);
    cObjects::instrumentMgr->DisableAllTouches(false);
    for (const char* spare : {"buttonSpare1", "buttonSpare2", "buttonSpare3", "buttonSpare4", "buttonSpare5"})
        QTest::mouseClick(PanelButton(&panel, spare), Qt::LeftButton);
    EXPECT_TRUE(emitted.list.empty());
    EXPECT_EQ(cObjects::senMgr->GetFilterLevel(Ui::DEVICE_HEAD), FILTER_NORMAL);
    // The panel was not refreshed in this test, so it began without a mark; an empty list shows
    // that no refused touch checked its button either.
    EXPECT_TRUE(CheckedButtons(&panel).isEmpty());
}

TEST_F(DisplaySettings, ALanguageChangeSetsEveryTextAgainAndLeavesTheSparesBlank)
{
    InputFilter filter;
    InputResolution resolution;
    InputBoolean boolean;
    InputBrightness brightness;
    struct sCase
    {
        QWidget* panel;
        const char* context;
        QString title;
        // Object names of the buttons that carry a text, not the texts themselves. A spare that
        // gained a text under the translator would appear as an additional name.
        QStringList texts;
    } cases[] = {
        {&filter, "InputFilter", "Select Filter", {"buttonHigh", "buttonNormal", "buttonLow", "buttonOff"}},
        {&resolution, "InputResolution", "Select Resolution", {"button8", "button7", "button6", "button5"}},
        {&boolean, "InputBoolean", "Select", {"buttonOn", "buttonOff"}},
        {&brightness, "InputBrightness", "Brightness", {}},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(LabelTexts(c.panel), c.title);
        EXPECT_EQ(ButtonsWithText(c.panel), c.texts) << c.context;
        {
            // The translator works for one context and for the length of this block. Leaving the
            // block is what brings back the source texts checked after it.
            const cMarkingTranslator marking(c.context);
            EXPECT_EQ(LabelTexts(c.panel), "[xx] " + c.title);
            EXPECT_EQ(ButtonsWithText(c.panel), c.texts) << c.context << ": spares stay blank";
            for (const QString& name : c.texts)
                EXPECT_TRUE(PanelButton(c.panel, name.toLatin1().constData())->text().startsWith("[xx] "))
                    << name.toStdString();
        }
        EXPECT_EQ(LabelTexts(c.panel), c.title) << "back to the source texts";
    }
    // The slider's Tag goes through translation as well, so it gets the mark like a visible text.
    const cMarkingTranslator marking("InputBrightness");
    EXPECT_EQ(brightness.findChild<QSlider*>("brightnessSlider")->property("Tag").toStringList(),
              QStringList{"[xx] QSlider"});
}

namespace
{
// Each test starts with step 10 saved, which is stored as 100 percent, and with the slider already
// showing it. The panel is a member and so is built before SetUp runs; the saved step reaches it
// through update_text.
class Brightness : public DisplaySettings
{
protected:
    void SetUp() override
    {
        DisplaySettings::SetUp();
        cObjects::instrumentMgr->setDisplayBrightness(10u);
        cObjects::instrumentMgr->saveDisplayBrightness();
        panel.show();
        panel.update_text();
        slider = panel.findChild<QSlider*>("brightnessSlider");
        ASSERT_NE(slider, nullptr);
        // Drops what the setup wrote to the backlight, so the first value a test takes is its own.
        // The signal is connected after the first refresh for the same reason.
        cDialogInstrument::TakeBacklight();
        QObject::connect(&panel, &InputBrightness::change_app, [this](Ui::eApp a) { emitted.Add("change_app", a); });
        cObjects::currentInput = Ui::INPUT_BRIGHTNESS;
    }
    static double StoredPercent() { return std::stod(cDialogInstrument::Stored(ePowerOn::DISPLAY_BRIGHT)); }
    // A move has no button of its own and reports the held one in the buttons argument; press and
    // release name the left button. sendEvent delivers at once, so the slider's value can be read
    // on the next line.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    }

    InputBrightness panel;
    QSlider* slider = nullptr;
    sEmitted emitted;
};
} // namespace

TEST_F(Brightness, ADragWritesTheBacklightAtEachStepAndStoresOnceOnRelease)
{
    ASSERT_EQ(slider->value(), 10);
    // The handle sits at the top for step 10.
    QPoint at(slider->width() / 2, 20);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    ASSERT_TRUE(slider->isSliderDown()) << "the press did not take the handle";
    std::vector<std::string> written;
    // Moves one pixel at a time, because a larger jump could skip a step. The slider's height
    // bounds the loop, so a handle that does not follow ends in the assertion below and not in an
    // endless loop.
    for (int i = 0; i < slider->height() && slider->value() > 3; ++i)
    {
        at.ry() += 1;
        const int before = slider->value();
        Mouse(QEvent::MouseMove, at, Qt::LeftButton);
        // Several pixels can fall within one step; the backlight is taken just when the step
        // changes. Going from 10 to 3 gives seven writes and seven change_app signals.
        if (slider->value() != before)
        {
            written.push_back(cDialogInstrument::TakeBacklight());
            EXPECT_EQ(StoredPercent(), 100.0) << "nothing stored while dragging";
        }
    }
    ASSERT_EQ(slider->value(), 3);
    EXPECT_EQ(written, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3"}));
    EXPECT_EQ(emitted.list, std::vector<std::string>(7, "change_app(1)"));
    // The release is what stores: 100 percent up to here, then step 3 as 30 percent.
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(StoredPercent(), 30.0);
    EXPECT_EQ(cObjects::instrumentMgr->getDisplayBrightness(), 3u);
}

TEST_F(Brightness, AStepOnTheGrooveIsStoredAtOnce)
{
    // Below the handle: one page step down.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, slider->height() - 20));
    EXPECT_EQ(slider->value(), 9);
    EXPECT_EQ(cDialogInstrument::TakeBacklight(), "9");
    // A click on the groove does not hold the handle, so there is no release to wait for: step 9
    // is stored as 90 percent straight away.
    EXPECT_EQ(StoredPercent(), 90.0);
    EXPECT_EQ(emitted.list, std::vector<std::string>{"change_app(1)"});
}

TEST_F(Brightness, ShowingTheStoredStepStoresNothing)
{
    cObjects::instrumentMgr->setDisplayBrightness(7u);
    cObjects::instrumentMgr->saveDisplayBrightness();
    cDialogInstrument::TakeBacklight();
    // A stand-in value, so that any store shows.
    cPowerOn().Store(ePowerOn::DISPLAY_BRIGHT, 55.0);
    // The saved step 7 would be stored as 70 percent. The slider does move from 10 to 7 here, but
    // by the refresh and not by a touch, so the 55 must survive and neither a backlight write nor
    // a signal may follow.
    panel.update_text();
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(StoredPercent(), 55.0);
    EXPECT_EQ(cDialogInstrument::TakeBacklight(), "");
    EXPECT_TRUE(emitted.list.empty());
}
