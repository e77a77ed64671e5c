// A technician calibrates the Mettler weighing module at the program's window on an X server of
// the test's own, in real time: the calibration unlock by its access code, Mass Cal, Start, the
// upscale answer, Initialize, the initialisation, the span and the zero with its countdown, the
// references typed on the keypad, eleven points while the masses on the simulated balance
// change, Save, Initialize and "Mass calibration complete". The stored table is what the remote
// queries read, also after a restart. Under the factory code Save writes the factory table too;
// leaving the screen before Save (the way to relock) writes nothing.
#include "application/panels/input-information.h"
#include "application/screens/app-mass-cal.h"
#include "tests/application/support/keypad-geometry.h"
#include "tests/application/support/menu-x.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/styled-window.h"
#include "tests/application/support/window-panels-x.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QFont>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace MenuX;

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int POINTS = Ui_AppMassCal::POINTS;
const char CALIBRATION_CODE[] = "0815";
const char FACTORY_CODE[] = "55021";
// The information panel's texts, in the panel column.
const QRect INFORMATION(528, 48, 272, 432);
// Its second line at its foot, where the countdowns run.
const QRect COUNTDOWN(528, 410, 272, 70);
// The mass calibration's menu cell on the third page.
const QPoint MASS_CAL_CELL = ButtonCentre(1, 1);
// The status bar's menu button.
const QPoint MENU_BUTTON(554, 24);

// Where the screen's buttons lie in the window, laid out offscreen with the style sheet.
struct sMassCalGeometry
{
    QRect wizard; // the six wizard buttons share one place
    QRect reference[POINTS];
    QRect upscale[POINTS];
    QRect factoryLabel;
};
const sMassCalGeometry& MassCalGeometry()
{
    static const sMassCalGeometry geometry = [] {
        sMassCalGeometry g;
        AppMassCal* screen = nullptr;
        InStyledWindow([&](QWidget& window) { screen = new AppMassCal(&window); },
                       [&](QWidget& window) {
                           const auto rect = [&](const QWidget* w) {
                               return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
                           };
                           g.wizard = rect(screen->findChild<QPushButton*>("buttonStart"));
                           for (int i = 0; i < POINTS; ++i)
                           {
                               const QString n = QString::number(i);
                               g.reference[i] = rect(screen->findChild<QWidget*>("buttonReference" + n));
                               g.upscale[i] = rect(screen->findChild<QWidget*>("buttonUpscale" + n));
                           }
                           g.factoryLabel = rect(screen->findChild<QLabel*>("labelFactoryCal"));
                       });
        return g;
    }();
    return geometry;
}

// A point button's look in a screenshot: text in the look's colour (the button's small text
// holds few pixels of the pure colour, so nearby ones count), and its face grey or not left of
// the text (the sheet's gradient on a button this low is not sampled exactly).
::testing::AssertionResult PointLooks(const QImage& image, const QRect& button, const char* look)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "no screen";
    for (const sStyleCase& c : StyleCases())
        if (std::string(c.name) == look)
        {
            const int text = CountNear(image, Inside(button), c.text, 40);
            if (text < 20)
                return ::testing::AssertionFailure() << look << ": " << text << " pixels of its text colour";
            const QColor face = image.pixelColor(button.left() + 4, button.center().y());
            const bool grey = std::abs(face.red() - face.blue()) < 12 && face.red() > 64;
            if (grey == (std::string(look) == "ButtonAppGreyed"))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << look << ": face " << face.name().toStdString();
        }
    return ::testing::AssertionFailure() << "no style case " << look;
}

std::string Kilograms(double kg, int decimals = 5)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, kg);
    return text;
}

class MassCalX : public cWindowX
{
protected:
    void Measure() override
    {
        MassCalGeometry();
        KeypadGeometry();
    }
    // The codes a technician is given, stored before the program starts.
    void Prepare() override
    {
        cChildProcess codes;
        ASSERT_TRUE(codes.Start(HVX7300_ACCESS_CODES_PROGRAM, {"calibration", "factory-calibration"},
                                run.root.Path(), run.root.Path() + "/codes.out", true));
        codes.Write(std::string(CALIBRATION_CODE) + "\n" + FACTORY_CODE + "\n");
        ASSERT_EQ(codes.Wait(20000), 0) << run.root.ReadFile("/codes.out");
    }
    std::vector<std::string> SimulatorOptions() const override { return {"--mettler"}; }
    // The screen once it satisfies done, saved under name.
    bool WaitFor(const std::function<bool(const QImage&)>& done, const char* name, int timeoutMs = 10000)
    {
        shown = x.GrabUntil(done, timeoutMs);
        SaveScreenshot(shown, name);
        return done(shown);
    }
    bool Click(QPoint at) const { return x.Click(at.x(), at.y()); }
    // The third page's service screen, its lock button and the code on the hidden keypad; true
    // once the page shows the calibration pictures.
    bool Unlock(const char* code)
    {
        lockedPage = TurnToPage3(x, shown);
        return Click(ButtonCentre(0, 0)) &&
               WaitFor([&](const QImage& i) { return !SameArea(i, APP_TITLE, lockedPage); }, "mass-cal-service") &&
               EnterCode(code);
    }
    // On the service screen, locked: the code on the hidden keypad.
    bool EnterCode(const char* code)
    {
        OpenKeypad(x, PASSWORD_BUTTON);
        return Enter(x, code) && WaitFor(
                                     [&](const QImage& i) {
                                         return MenuShown(i) && !SameLockableButtons(i, lockedPage);
                                     },
                                     "mass-cal-unlocked");
    }
    bool OpenMassCal()
    {
        const QImage before = shown;
        return Click(MASS_CAL_CELL) &&
               WaitFor([&](const QImage& i) { return !SameArea(i, APP_TITLE, before); }, "mass-cal-opened");
    }
    ::testing::AssertionResult PointLooks(const QImage& image, int point, const char* look)
    {
        return ::PointLooks(image, MassCalGeometry().upscale[point], look);
    }
    void Mass(double kg) { ASSERT_TRUE(run.Control("mass " + Kilograms(kg))); }
    // One entry of a stored table through the remote port, e.g. "LOADCELL_LINEARITY_SLP? 3".
    double Entry(const std::string& query, int index) { return ReplyNumber(run.Ask(query + " " + std::to_string(index))); }

    bool WizardShows(const QImage& image, const QImage& look) const
    {
        return SameArea(image, MassCalGeometry().wizard, look);
    }
    // Start, the upscale answer, Initialize: the initialisation, the span, the zero's countdown
    // and the zero, in real time, up to the references.
    void ToReferences(const std::string& prefix)
    {
        startLook = shown;
        ASSERT_TRUE(Click(MassCalGeometry().wizard.center()));
        ASSERT_TRUE(WaitFor(TwoAnswers, (prefix + "-direction").c_str()));
        ASSERT_TRUE(Answer(x, shown, false)) << "Yes: upscale only";
        // Initialize in Start's place, the pedestal asked for on the information panel.
        ASSERT_TRUE(WaitFor(
            [&](const QImage& i) {
                return !WizardShows(i, startLook) && !TwoAnswers(i) && !MenuShown(i) &&
                       AreaNotOneColour(i, INFORMATION);
            },
            (prefix + "-ready").c_str()));
        initializeLook = shown;
        ASSERT_TRUE(Click(MassCalGeometry().wizard.center()));
        ASSERT_TRUE(WaitFor([&](const QImage& i) { return !WizardShows(i, initializeLook); },
                            (prefix + "-initializing").c_str()));
        const QImage busy = shown;
        // The Mettler module has no exercise: from the initialisation to the span, then the
        // zero's wait, counted down once a second on the panel's second line, then the zero.
        ASSERT_TRUE(WaitFor([&](const QImage& i) { return AreaNotOneColour(i, COUNTDOWN); },
                            (prefix + "-countdown").c_str(), 60000))
            << "the countdown after the span";
        const Clock::time_point countdown = Clock::now();
        int changes = 0;
        QImage last = shown;
        while (WizardShows(last, busy) && Clock::now() - countdown < std::chrono::seconds(45))
        {
            const QImage now = x.Grab();
            if (now.isNull())
                continue;
            if (!SameArea(now, COUNTDOWN, last))
                ++changes;
            if (changes == 15)
                SaveScreenshot(now, prefix + "-countdown-half");
            last = now;
        }
        shown = last;
        SaveScreenshot(shown, prefix + "-zeroed");
        const auto waited = Clock::now() - countdown;
        ASSERT_FALSE(WizardShows(shown, busy)) << "Next after the zero";
        EXPECT_GT(waited, std::chrono::milliseconds(29500));
        EXPECT_LT(waited, std::chrono::seconds(40));
        // 29 to 0, and the line cleared by the zero's text.
        EXPECT_GE(changes, 28);
        EXPECT_LE(changes, 34);
        nextLook = shown;
    }
    // Next, then each point in turn: its button greyed while the mass on the balance is another
    // point's, in the stable look once it is this point's, taken with a touch.
    void TakePoints(const std::string& prefix, const std::vector<double>& masses)
    {
        ASSERT_TRUE(Click(MassCalGeometry().wizard.center()));
        ASSERT_TRUE(WaitFor([&](const QImage& i) { return !WizardShows(i, nextLook); }, (prefix + "-next").c_str()))
            << "GoBack in Next's place";
        const QImage goBack = shown;
        for (int i = 0; i < POINTS; ++i)
        {
            const std::string n = std::to_string(i);
            if (i > 0)
            {
                ASSERT_TRUE(WaitFor([&](const QImage& s) { return bool(PointLooks(s, i, "ButtonAppGreyed")); },
                                    (prefix + "-point-" + n + "-outside").c_str()))
                    << "point " << i << " while the mass is the last point's: "
                    << PointLooks(shown, i, "ButtonAppGreyed").message();
            }
            // Point 0's window holds the empty platform too: its reading must change first.
            const QImage before = x.Grab();
            ASSERT_NO_FATAL_FAILURE(Mass(masses[i]));
            const QRect button = MassCalGeometry().upscale[i];
            ASSERT_TRUE(WaitFor(
                [&](const QImage& s) {
                    return !SameArea(s, button, before) && bool(PointLooks(s, i, "ButtonAppStable"));
                },
                                (prefix + "-point-" + n + "-stable").c_str()))
                << "point " << i << ": " << PointLooks(shown, i, "ButtonAppStable").message();
            ASSERT_TRUE(Click(MassCalGeometry().upscale[i].center()));
            ASSERT_TRUE(WaitFor([&](const QImage& s) { return bool(PointLooks(s, i, "ButtonAppAccepted")); },
                                (prefix + "-point-" + n + "-taken").c_str()))
                << "point " << i << ": " << PointLooks(shown, i, "ButtonAppAccepted").message();
        }
        ASSERT_TRUE(WaitFor([&](const QImage& i) { return !WizardShows(i, goBack); },
                            (prefix + "-data-complete").c_str()))
            << "Save in GoBack's place";
    }
    // Save, the weights off, Initialize: the re-initialisation with the new table, then Start.
    void SaveAndInitialize(const std::string& prefix)
    {
        ASSERT_TRUE(Click(MassCalGeometry().wizard.center()));
        ASSERT_TRUE(WaitFor([&](const QImage& i) { return WizardShows(i, initializeLook); },
                            (prefix + "-saved").c_str()))
            << "Initialize again once saved";
        ASSERT_NO_FATAL_FAILURE(Mass(0.0));
        ASSERT_TRUE(Click(MassCalGeometry().wizard.center()));
        ASSERT_TRUE(WaitFor([&](const QImage& i) { return !WizardShows(i, initializeLook); },
                            (prefix + "-reinitializing").c_str()));
        ASSERT_TRUE(WaitFor([&](const QImage& i) { return WizardShows(i, startLook); },
                            (prefix + "-complete").c_str(), 60000))
            << "Start again once complete";
    }

    // The wizard button as it looked at Start, at Initialize and at Next.
    QImage startLook, initializeLook, nextLook;
    // The third page while locked.
    QImage lockedPage;
};

// The segments a table of these references and readings has: slope and intercept of each.
struct sSegments
{
    std::vector<double> slope, intercept;
};
sSegments Segments(const std::vector<double>& reference, const std::vector<double>& reading)
{
    sSegments s;
    for (size_t j = 0; j + 1 < reference.size(); ++j)
    {
        s.slope.push_back((reference[j + 1] - reference[j]) / (reading[j + 1] - reading[j]));
        s.intercept.push_back(reference[j] - s.slope.back() * reading[j]);
    }
    return s;
}
} // namespace

TEST_F(MassCalX, UpscaleCalibrationWithTypedReferencesStoresTheCustomerTableTheRemoteQueriesRead)
{
    ASSERT_TRUE(Unlock(CALIBRATION_CODE));
    ASSERT_TRUE(OpenMassCal());
    EXPECT_TRUE(AreaOneColour(shown, Inside(MassCalGeometry().factoryLabel), shown.pixelColor(MassCalGeometry().factoryLabel.topLeft())))
        << "no factory mark under the calibration code";
    ASSERT_NO_FATAL_FAILURE(ToReferences("customer"));

    // References 2 g above the nominal masses, typed on the keypad; one outside its point's
    // limits first, refused in the keypad's error look.
    std::vector<double> reference, reading;
    for (int i = 0; i < POINTS; ++i)
    {
        reference.push_back(i + 0.002);
        // The balance reads 0.1 % high.
        reading.push_back(std::round(reference.back() * 1.001 * 1e5) / 1e5);
    }
    for (int i = 0; i < POINTS; ++i)
    {
        const std::string n = std::to_string(i);
        const QImage before = shown;
        ASSERT_TRUE(Click(MassCalGeometry().reference[i].center()));
        ASSERT_TRUE(WaitFor([&](const QImage& s) { return !SameArea(s, INPUT_TITLE, before); },
                            ("customer-reference-" + n + "-keypad").c_str()));
        if (i == 0)
        {
            ASSERT_TRUE(Tap("0.6"));
            ASSERT_TRUE(WaitFor(
                [](const QImage& s) {
                    return bool(StyleCaseHolds(s, KeypadGeometry().edit, KeypadLook::ERROR_LOOK));
                },
                "customer-reference-refused"))
                << "0.6 is outside point 0's limits";
            for (int key = 0; key < 3; ++key)
                ASSERT_TRUE(Click(KeyRect("pushButton_ce").center())) << "backspace";
        }
        ASSERT_TRUE(Tap(Kilograms(reference[i], 3)));
        ASSERT_TRUE(WaitFor([&](const QImage& s) { return !SameArea(s, MassCalGeometry().reference[i], before); },
                            ("customer-reference-" + n).c_str()))
            << "reference " << i << " shown";
    }

    const double factorySlope = Entry("LOADCELL_FACTORY_LINEARITY_SLP?", 4);
    ASSERT_NO_FATAL_FAILURE(TakePoints("customer", reading));
    ASSERT_NO_FATAL_FAILURE(SaveAndInitialize("customer"));

    // The table: the typed references and the segments through the readings, in the program
    // and after a restart from its store; the factory table as it was.
    const sSegments expected = Segments(reference, reading);
    const auto checkTables = [&](const char* when) {
        for (int i = 0; i < POINTS; ++i)
            EXPECT_NEAR(Entry("LOADCELL_LINEARITY_SEG?", i), reference[i], 1e-6) << when << " point " << i;
        for (int j = 0; j + 1 < POINTS; ++j)
        {
            EXPECT_NEAR(Entry("LOADCELL_LINEARITY_SLP?", j), expected.slope[j], 1e-6) << when << " segment " << j;
            EXPECT_NEAR(Entry("LOADCELL_LINEARITY_INT?", j), expected.intercept[j], 1e-6) << when << " segment " << j;
        }
        EXPECT_EQ(Entry("LOADCELL_FACTORY_LINEARITY_SLP?", 4), factorySlope) << when;
    };
    checkTables("saved");
    ASSERT_TRUE(Restart());
    checkTables("after a restart");
}

TEST_F(MassCalX, UnderTheFactoryCodeSaveWritesBothTablesAndLeavingToRelockBeforeSaveWritesNone)
{
    const double customerSlope = Entry("LOADCELL_LINEARITY_SLP?", 4);
    const double factorySlope = Entry("LOADCELL_FACTORY_LINEARITY_SLP?", 4);
    ASSERT_TRUE(Unlock(FACTORY_CODE));
    ASSERT_TRUE(OpenMassCal());
    const QImage opened = shown;
    EXPECT_GT(CountNear(shown, MassCalGeometry().factoryLabel, QColor(255, 0, 0), 40), 20) << "the factory mark";

    // The balance reads 1 g and 0.05 % high; the references stay the nominal masses.
    std::vector<double> reference, reading;
    for (int i = 0; i < POINTS; ++i)
    {
        reference.push_back(i);
        reading.push_back(std::round((i * 1.0005 + 0.001) * 1e5) / 1e5);
    }

    // A first run, one point taken: the way to the relock leaves the screen, the menu warns, and
    // the points are gone with nothing written.
    ASSERT_NO_FATAL_FAILURE(ToReferences("factory-left"));
    ASSERT_TRUE(Click(MassCalGeometry().wizard.center()));
    ASSERT_TRUE(WaitFor([&](const QImage& i) { return !WizardShows(i, nextLook); }, "factory-left-next"));
    ASSERT_NO_FATAL_FAILURE(Mass(reading[0]));
    ASSERT_TRUE(WaitFor([&](const QImage& s) { return bool(PointLooks(s, 0, "ButtonAppStable")); },
                        "factory-left-point-0-stable"));
    ASSERT_TRUE(Click(MassCalGeometry().upscale[0].center()));
    ASSERT_TRUE(WaitFor([&](const QImage& s) { return bool(PointLooks(s, 0, "ButtonAppAccepted")); },
                        "factory-left-point-0-taken"));
    ASSERT_TRUE(Click(MENU_BUTTON));
    ASSERT_TRUE(WaitFor([&](const QImage& i) { return MenuShown(i); }, "factory-left-menu"));
    ASSERT_TRUE(Click(ButtonCentre(0, 0)));
    ASSERT_TRUE(WaitFor(TwoAnswers, "factory-left-warning")) << "the points would be lost";
    ASSERT_TRUE(Answer(x, shown, false)) << "OK: leave";
    ASSERT_TRUE(WaitFor([&](const QImage& i) { return !SameArea(i, APP_TITLE, opened) && MenuShown(i); },
                        "factory-left-service"));
    ASSERT_TRUE(Click(PASSWORD_BUTTON));
    ASSERT_TRUE(WaitFor([&](const QImage& i) { return MenuShown(i) && SameLockableButtons(i, lockedPage); },
                        "factory-relocked"));
    EXPECT_EQ(Entry("LOADCELL_LINEARITY_SLP?", 4), customerSlope);
    EXPECT_EQ(Entry("LOADCELL_FACTORY_LINEARITY_SLP?", 4), factorySlope);
    ASSERT_TRUE(EnterCode(FACTORY_CODE));
    ASSERT_TRUE(OpenMassCal());
    EXPECT_TRUE(WizardShows(shown, opened)) << "Start again";
    EXPECT_TRUE(SameArea(shown, MassCalGeometry().upscale[0], opened)) << "the point taken is gone";

    // A whole run from the empty platform: Save writes the factory table and the customer table
    // alike.
    ASSERT_NO_FATAL_FAILURE(Mass(0.0));
    ASSERT_NO_FATAL_FAILURE(ToReferences("factory"));
    ASSERT_NO_FATAL_FAILURE(TakePoints("factory", reading));
    ASSERT_TRUE(Click(MassCalGeometry().wizard.center()));
    ASSERT_TRUE(WaitFor([&](const QImage& i) { return WizardShows(i, initializeLook); }, "factory-saved"))
        << "Initialize again once saved";
    const sSegments expected = Segments(reference, reading);
    for (const char* table : {"LOADCELL_FACTORY_LINEARITY_", "LOADCELL_LINEARITY_"})
        for (int j = 0; j + 1 < POINTS; ++j)
        {
            EXPECT_NEAR(Entry(std::string(table) + "SLP?", j), expected.slope[j], 1e-6) << table << j;
            EXPECT_NEAR(Entry(std::string(table) + "INT?", j), expected.intercept[j], 1e-6) << table << j;
        }
}
