// The numeric keypad on a real X server: the panel host's "keypad" panel under a private Xvfb,
// tapped and typed on through xdotool; what the host printed and what the screen shows.
#include "application/panels/input-keyboard.h"
#include "tests/application/support/keypad-geometry.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/style-cases.h"
#include "tests/application/support/style-sheet.h"
#include "tests/application/support/x-server.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace
{
using namespace KeypadLook;

// Puts each line on its own indented row, so that failure messages show what the host printed.
std::string Lines(const std::vector<std::string>& lines)
{
    std::stringstream text;
    for (const std::string& line : lines)
        text << "\n  " << line;
    return text.str();
}

// The glyphs on the edit line: 8-connected groups of pixels far nearer the text colour than the
// background, as bounding boxes from left to right.
std::vector<QRect> Glyphs(const QImage& image, const QRect& area, QColor text)
{
    const QRect inside = Inside(area, 3);
    // A blended edge pixel counts as text when its summed channel distance to the text colour is
    // smaller than that to the background. This keeps thin strokes in one piece.
    auto isText = [&](int x, int y) {
        const QColor p = QColor::fromRgb(image.pixel(x, y));
        const int toText =
            std::abs(p.red() - text.red()) + std::abs(p.green() - text.green()) + std::abs(p.blue() - text.blue());
        const int toBackground = std::abs(p.red() - EDIT_BLUE.red()) + std::abs(p.green() - EDIT_BLUE.green()) +
                                 std::abs(p.blue() - EDIT_BLUE.blue());
        return toText < toBackground;
    };
    // Indexed as [y][x] from the corner of inside, so screen coordinates have its top and left
    // subtracted first.
    std::vector<std::vector<bool>> seen(inside.height(), std::vector<bool>(inside.width(), false));
    std::vector<QRect> glyphs;
    // Columns are the outer loop, so groups are found in the order of their leftmost pixels, which
    // gives the left-to-right result.
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
        {
            if (seen[y - inside.top()][x - inside.left()] || !isText(x, y))
                continue;
            QRect box(x, y, 1, 1);
            std::vector<QPoint> stack{{x, y}};
            // Pixels are marked when pushed, not when popped, so none gets onto the stack twice.
            seen[y - inside.top()][x - inside.left()] = true;
            while (!stack.empty())
            {
                const QPoint at = stack.back();
                stack.pop_back();
                box |= QRect(at, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const QPoint next(at.x() + dx, at.y() + dy);
                        // The bounds check has to come first: next may lie one pixel outside,
                        // where seen has no element.
                        if (!inside.contains(next) || seen[next.y() - inside.top()][next.x() - inside.left()])
                            continue;
                        // Background neighbours are marked too, which lets the outer scan skip
                        // them.
                        seen[next.y() - inside.top()][next.x() - inside.left()] = true;
                        if (isText(next.x(), next.y()))
                            stack.push_back(next);
                    }
            }
            glyphs.push_back(box);
        }
    return glyphs;
}

class KeypadXTest : public ::testing::Test
{
protected:
    // The arguments follow the panel name on the host's command line: the number of the keyboard
    // kind, then options such as "comma" and "reject".
    void Start(const std::vector<std::string>& args, const std::string& logName)
    {
        if (!cXServer::Available())
            GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/packages)";
        KeypadGeometry();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        std::vector<std::string> hostArgs{"keypad"};
        hostArgs.insert(hostArgs.end(), args.begin(), args.end());
        ASSERT_TRUE(host.Start(PanelHostProgram(), hostArgs, server.Environment(), ScreenshotPath(logName + ".log")));
        // Taps sent before the host reports ready could arrive before there is a keypad to receive
        // them.
        ASSERT_TRUE(host.WaitForLine("ready")) << "the host printed:" << Lines(host.Seen());
    }

    void Tap(const std::string& keys)
    {
        for (char c : keys)
        {
            // Understands digits, '.' and '='. Any other character would be turned into a digit
            // key's name, so callers must keep to these.
            const char* name = c == '.' ? "pushButton_radix" : c == '=' ? "pushButton_ok" : nullptr;
            std::string digit = "pushButton_" + std::string(1, c);
            const QPoint at = KeyRect(name != nullptr ? name : digit.c_str()).center();
            ASSERT_TRUE(server.Click(at.x(), at.y())) << c;
        }
    }

    std::string NextLine()
    {
        const std::optional<std::string> line = host.NextLine();
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. The
        // placeholder returned below then makes the caller's comparison fail readably.
        EXPECT_TRUE(line.has_value()) << "the host printed nothing more; before:" << Lines(host.Seen());
        return line.value_or("(nothing)");
    }

    // Declared before host, so it is destroyed after it: the program goes before the display it
    // draws on.
    cXServer server;
    cXProgram host;
};

TEST_F(KeypadXTest, TapsOn123AndOkPrint123)
{
    Start({"4"}, "keypad-123");
    Tap("123=");
    EXPECT_EQ(NextLine(), "123");
    // The printed line does not prove that the screen is painted yet, so pictures are taken until
    // three glyphs are there. The count is checked again below, so the test does not rest on how
    // the waiting ended.
    const QImage screen =
        server.GrabUntil([](const QImage& image) { return Glyphs(image, KeypadGeometry().edit, WHITE).size() == 3; });
    ASSERT_FALSE(screen.isNull());
    SaveScreenshot(screen, "keypad-123");
    EXPECT_EQ(Glyphs(screen, KeypadGeometry().edit, WHITE).size(), 3u);
    EXPECT_TRUE(StyleCaseHolds(screen, KeypadGeometry().edit, EDIT_LOOK));
    // The panel's "FieldInput" black beside its title and below the edit line.
    EXPECT_TRUE(AreaOneColour(screen, Inside({KEYPAD_ORIGIN, QSize(52, 48)}), Qt::black));
    // The rectangle given to Inside() covers y 120 to 128 of the screen, from 48 + 72 and the
    // height of 9.
    EXPECT_TRUE(AreaOneColour(screen, Inside({KEYPAD_ORIGIN.x(), 48 + 72, 272, 9}), Qt::black));
    // The integer kind shows neither the sign nor the radix key: black body where they sit.
    for (const char* name : KEY_NAMES)
    {
        const bool hidden = std::string(name) == "pushButton_sign" || std::string(name) == "pushButton_radix";
        if (hidden)
            EXPECT_TRUE(AreaOneColour(screen, KeyRect(name), Qt::black)) << name;
        else
            EXPECT_TRUE(StyleCaseHolds(screen, KeyRect(name), KEY_LOOK)) << name;
    }
}

TEST_F(KeypadXTest, OkBackspaceAndClearShowTheirIcons)
{
    // Looked up before the server is started, and in the resources of this test program.
    for (const char* icon : {":/icons/accept.png", ":/icons/backspace.png", ":/icons/cancel.png"})
        if (!QFile::exists(QString::fromLatin1(icon)))
            GTEST_SKIP() << icon << " is not in the resources yet";
    Start({"4"}, "keypad-icons");
    // A row through the key's middle is one grey without the icon: the gradient runs downwards.
    auto iconsDrawn = [](const QImage& image) {
        for (const char* name : {"pushButton_ok", "pushButton_ce", "pushButton_cancel"})
        {
            const QPoint middle = KeyRect(name).center();
            // The strip is 32 pixels wide and one high, centred on the key. A single colour there
            // means that no icon has been drawn yet.
            if (!AreaNotOneColour(image, {middle.x() - 16, middle.y(), 32, 1}))
                return false;
        }
        return true;
    };
    const QImage screen = server.GrabUntil(iconsDrawn);
    ASSERT_FALSE(screen.isNull());
    SaveScreenshot(screen, "keypad-icons");
    EXPECT_TRUE(iconsDrawn(screen));
}

TEST_F(KeypadXTest, HiddenKindShowsOneStarPerDigitAndHandsOverTheDigits)
{
    Start({"8"}, "keypad-hidden");
    Tap("4711");
    const QImage screen =
        server.GrabUntil([](const QImage& image) { return Glyphs(image, KeypadGeometry().edit, WHITE).size() == 4; });
    ASSERT_FALSE(screen.isNull());
    SaveScreenshot(screen, "keypad-hidden");
    const std::vector<QRect> glyphs = Glyphs(screen, KeypadGeometry().edit, WHITE);
    ASSERT_EQ(glyphs.size(), 4u);
    // Four of one shape, each about as wide as high (a "1" or a "7" is far higher than wide).
    for (const QRect& glyph : glyphs)
    {
        // Equal sizes show that one character was repeated; the digits 4, 7 and 1 would differ.
        EXPECT_EQ(glyph.size(), glyphs.front().size());
        // Allows a height of about 1.3 times the width plus one pixel for rounding: a glyph 10
        // wide may be 14 high.
        EXPECT_LE(glyph.height(), glyph.width() * 13 / 10 + 1) << "not an asterisk";
    }
    // OK comes after the picture, so the stars are seen on a finished entry, and the printed line
    // shows that the digits were kept behind them.
    Tap("=");
    EXPECT_EQ(NextLine(), "4711");
}

TEST_F(KeypadXTest, RejectedEntryIsRedUntilTheNextKey)
{
    Start({"2", "comma", "reject"}, "keypad-error");
    Tap("1.5=");
    EXPECT_EQ(NextLine(), "1.5");
    // The host prints the value before the red style can be relied on to be on screen, so the
    // picture is awaited separately.
    const QImage rejected = server.GrabUntil(
        [](const QImage& image) { return bool(StyleCaseHolds(image, KeypadGeometry().edit, ERROR_LOOK)); });
    ASSERT_FALSE(rejected.isNull());
    SaveScreenshot(rejected, "keypad-error");
    EXPECT_TRUE(StyleCaseHolds(rejected, KeypadGeometry().edit, ERROR_LOOK));
    EXPECT_EQ(CountNear(rejected, Inside(KeypadGeometry().edit), WHITE), 0);
    // The three groups are "1", the comma and "5": the edit line shows the comma although "1.5"
    // was printed.
    EXPECT_EQ(Glyphs(rejected, KeypadGeometry().edit, ERROR_RED).size(), 3u) << "1,5 stays to be seen";

    Tap("7");
    const QImage next = server.GrabUntil(
        [](const QImage& image) { return bool(StyleCaseHolds(image, KeypadGeometry().edit, EDIT_LOOK)); });
    SaveScreenshot(next, "keypad-after-error");
    EXPECT_TRUE(StyleCaseHolds(next, KeypadGeometry().edit, EDIT_LOOK));
    EXPECT_EQ(CountNear(next, Inside(KeypadGeometry().edit), ERROR_RED), 0);
    // Appended to the rejected entry, the 7 would have made "1,57" with four glyphs.
    EXPECT_EQ(Glyphs(next, KeypadGeometry().edit, WHITE).size(), 1u) << "7 starts a new entry";
}

TEST_F(KeypadXTest, TypedKeysReachTheKeypad)
{
    Start({"1", "comma"}, "keypad-typed");
    const QPoint edit = KeypadGeometry().edit.center();
    // The pointer over the panel, as after a tap, so the host's window has the keys.
    ASSERT_TRUE(server.Click(edit.x(), edit.y()));
    // The minus is typed last yet ends up in front, and the typed point serves as the radix
    // although the host runs with a comma.
    ASSERT_TRUE(server.Type("2.5-"));
    ASSERT_TRUE(server.Key("Return"));
    EXPECT_EQ(NextLine(), "-2.5");
}
} // namespace
