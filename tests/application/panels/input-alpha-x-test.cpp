// The alphanumeric keyboard on a real X server: the panel host's "alpha" panel under a private
// Xvfb, its keys clicked through xdotool, what it handed over read from the host, and its
// screenshots checked against the sheet's colours at the keys' places. Those places come from a
// copy of the panel laid out here under the same sheet, found by the faces the keys show.
#include "application/panels/input-alpha.h"
#include "tests/application/support/button-faces.h"
#include "tests/application/support/panel-host-x-test.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/style-sheet.h"
#include "tests/application/support/x-server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

const QColor BUTTON_LIGHT(96, 96, 96);
const QColor BUTTON_DARK(32, 32, 32);
const QColor EDIT_BACKGROUND(64, 128, 208);

// The panel as the host shows it (in an 800x480 "MainWindow" at y 48, with the sheet), here
// offscreen, for the places of its keys on the screen.
class cAlphaLayout
{
public:
    cAlphaLayout(Ui::eAlphaKeyboardType kind, bool shift)
    {
        window.setObjectName(QStringLiteral("MainWindow"));
        window.setFixedSize(800, 480);
        window.setStyleSheet(ReadStyleSheet());
        panel = new InputAlpha(&window);
        panel->move(0, 48);
        InputAlpha::set_type(kind);
        panel->update_text();
        window.show();
        if (shift)
            QTest::mouseClick(VisibleButtonShowing(panel, QStringLiteral("Shift")), Qt::LeftButton);
        // The rows' layouts settle on the posted layout requests.
        QApplication::processEvents();
    }

    // Where the key showing face is on the screen; an empty rectangle when no key shows it.
    QRect Key(const QString& face) const { return Place(VisibleButtonShowing(panel, face)); }
    QRect Named(const char* name) const { return Place(panel->findChild<QWidget*>(QString::fromLatin1(name))); }

private:
    QRect Place(QWidget* widget) const
    {
        return widget == nullptr ? QRect() : QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    }

    QWidget window;
    InputAlpha* panel = nullptr;
};

::testing::AssertionResult ButtonLooks(const QImage& screen, const QRect& key, bool down)
{
    if (key.isEmpty())
        return ::testing::AssertionFailure() << "no such key";
    const QRect inside = Inside(key);
    const QPoint top(inside.center().x(), inside.top());
    const QPoint bottom(inside.center().x(), inside.bottom());
    auto atTop = ColourAt(screen, top, down ? BUTTON_DARK : BUTTON_LIGHT);
    if (!atTop)
        return atTop << " at the top";
    auto atBottom = ColourAt(screen, bottom, down ? BUTTON_LIGHT : BUTTON_DARK);
    if (!atBottom)
        return atBottom << " at the bottom";
    return ::testing::AssertionSuccess();
}

// White face or text pixels in the area (the glyphs' stems are drawn in full white).
bool ShowsWhite(const QImage& screen, const QRect& area)
{
    return CountNear(screen, area, Qt::white) > 0;
}

class InputAlphaXTest : public cPanelHostXTest
{
protected:
    void StartAlpha(Ui::eAlphaKeyboardType kind, unsigned length, const std::string& logName)
    {
        StartHost({"alpha", std::to_string(kind), std::to_string(length)}, logName);
    }

    void Click(const QRect& key)
    {
        ASSERT_FALSE(key.isEmpty());
        ASSERT_TRUE(server.Click(key.center().x(), key.center().y()));
    }

    void ExpectHandedOver(const std::string& text)
    {
        const std::optional<std::string> line = host.NextLine();
        ASSERT_TRUE(line.has_value()) << "nothing printed; before:" << Lines(host.Seen());
        EXPECT_EQ(*line, "new_keyboard_value " + text);
    }
};

TEST_F(InputAlphaXTest, WithShiftDownTheAmpersandKeyTypesOneAmpersand)
{
    ASSERT_NO_FATAL_FAILURE(StartAlpha(Ui::ALPHA_FULL, 32, "input-alpha-shift-ampersand"));
    const cAlphaLayout plain(Ui::ALPHA_FULL, false);
    const cAlphaLayout shifted(Ui::ALPHA_FULL, true);
    const QRect shift = plain.Key(QStringLiteral("Shift"));
    const QRect ampersand = shifted.Key(QStringLiteral("&"));
    // The ampersand sits on the "7" key.
    ASSERT_EQ(ampersand, plain.Key(QStringLiteral("7")));

    Click(shift);
    Click(ampersand);
    Click(plain.Key(QStringLiteral("Enter")));
    ExpectHandedOver("&");

    // The edit line keeps the handed-over "&" until the next key: white text on its blue.
    const QRect edit = plain.Named("labelEdit");
    const QRect editText(edit.left() + 2, edit.top() + 2, 40, edit.height() - 4);
    const QImage screen = server.GrabUntil([&](const QImage& image) { return ShowsWhite(image, editText); });
    ASSERT_FALSE(screen.isNull()) << "no screen grabbed";
    SaveScreenshot(screen, "input-alpha-shift-ampersand");
    EXPECT_TRUE(ShowsWhite(screen, editText));
    const QRect inside = Inside(edit);
    EXPECT_TRUE(AreaOneColour(screen, {inside.right() - 200, inside.top(), 200, inside.height()}, EDIT_BACKGROUND));
    // Shift stays down (its gradient turned over), the keys are up with their faces drawn.
    EXPECT_TRUE(ButtonLooks(screen, shift, true));
    for (const char* face : {"&", "!", "Q", "?", "Enter"})
    {
        SCOPED_TRACE(face);
        const QRect key = shifted.Key(QString::fromLatin1(face));
        EXPECT_TRUE(ButtonLooks(screen, key, false));
        EXPECT_TRUE(ShowsWhite(screen, Inside(key, 8)));
    }
    EXPECT_TRUE(ButtonLooks(screen, plain.Named("buttonSpace"), false));
    // The "FieldInput" body is black between the keys of the bottom line.
    EXPECT_TRUE(AreaOneColour(screen, QRect(QPoint(shift.right() + 4, shift.top()), QPoint(210, 475)), Qt::black));
}

TEST_F(InputAlphaXTest, TheSerialNumberKeyboardTakesEightDigitsOrCapitalsAndShowsNoMoreKeys)
{
    ASSERT_NO_FATAL_FAILURE(StartAlpha(Ui::ALPHA_RESTRICTED, 8, "input-alpha-restricted"));
    const cAlphaLayout full(Ui::ALPHA_FULL, false);
    const cAlphaLayout restricted(Ui::ALPHA_RESTRICTED, false);
    for (const char* face : {"H", "V", "1", "2", "3", "4", "5", "6", "7", "8"})
        Click(restricted.Key(QString::fromLatin1(face)));
    Click(restricted.Key(QStringLiteral("Enter")));
    ExpectHandedOver("HV123456");

    const QRect zero = restricted.Key(QStringLiteral("0"));
    const QRect m = restricted.Key(QStringLiteral("M"));
    const QImage screen = server.GrabUntil([&](const QImage& image) { return ButtonLooks(image, zero, false); });
    ASSERT_FALSE(screen.isNull()) << "no screen grabbed";
    SaveScreenshot(screen, "input-alpha-restricted");
    EXPECT_TRUE(ButtonLooks(screen, zero, false));
    EXPECT_TRUE(ButtonLooks(screen, m, false));
    // Where the full keyboard has Shift, the space bar, "-", "=" and "," the body is black.
    for (const char* place : {"buttonShift", "buttonSpace"})
        EXPECT_TRUE(AreaOneColour(screen, full.Named(place), Qt::black)) << place;
    EXPECT_TRUE(
        AreaOneColour(screen, QRect(QPoint(zero.right() + 4, zero.top()), QPoint(799, zero.bottom())), Qt::black));
    EXPECT_TRUE(AreaOneColour(screen, QRect(QPoint(m.right() + 4, m.top()), QPoint(799, m.bottom())), Qt::black));
}

} // namespace
