/*
 * Holds the menu's and the service screen's layout as window coordinates and steps through them on
 * an X server. A step clicks, then grabs the screen until an area that should change differs from
 * an earlier grab, so the wait follows the drawing and not a fixed delay.
 */
#include "tests/application/support/menu-x.h"

#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/x-server.h"

#include <Qt>

namespace MenuX
{
namespace
{
constexpr int GRID_X = MENU_X + 10;
constexpr int GRID_Y = 60;
} // namespace

QRect Cell(int row, int column)
{
    // A cell is smaller than the grid's pitch, which leaves gaps of 9 px across and 10 px down.
    // Cell(2, 1) starts at (668, 300).
    return QRect(GRID_X + column * 130, GRID_Y + row * 120, 121, 110);
}

QPoint ButtonCentre(int row, int column)
{
    return Cell(row, column).center();
}

const QPoint PAGE_FORWARD(MENU_X + 236, 456);
const QPoint PASSWORD_BUTTON(264, 158);
const QPoint CAL_PASSWORD_BUTTON(264, 209);
const QRect KEYPAD_ENTRY(MENU_X + 15, 48, 241, 36);
const QRect APP_TITLE(0, 0, 295, 48);
const QRect INPUT_TITLE(584, 0, 216, 48);

bool Drawn(const QImage& image)
{
    return !image.isNull() && image.width() == 800 && AreaNotOneColour(image, QRect(0, 48, 528, 432));
}

bool SameLockableButtons(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return false;
    for (const QRect& area : {Cell(0, 1), Cell(1, 0).united(Cell(2, 1))})
        if (a.copy(area) != b.copy(area))
            return false;
    return true;
}

int InkWidth(const QImage& image)
{
    int left = -1, right = -1;
    // Measures from the first to the last column with a near-white pixel, gaps between digits
    // included: ink in columns 560 to 589 gives 30.
    for (int x = KEYPAD_ENTRY.left(); x <= KEYPAD_ENTRY.right(); ++x)
        for (int y = KEYPAD_ENTRY.top(); y <= KEYPAD_ENTRY.bottom(); ++y)
            if (ColourNear(image.pixelColor(x, y), Qt::white, 60))
            {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
    return left < 0 ? 0 : right - left + 1;
}

QImage TurnToPage3(const cXServer& x, const QImage& before)
{
    EXPECT_TRUE(x.Click(PAGE_FORWARD.x(), PAGE_FORWARD.y()));
    // The second touch waits until the first has shown. The next wait compares with page2, since
    // compared with before it would end at once.
    const QImage page2 = x.GrabUntil([&](const QImage& i) { return i.copy(Cell(0, 0)) != before.copy(Cell(0, 0)); });
    EXPECT_TRUE(x.Click(PAGE_FORWARD.x(), PAGE_FORWARD.y()));
    return x.GrabUntil([&](const QImage& i) { return i.copy(Cell(0, 0)) != page2.copy(Cell(0, 0)); });
}

QImage OpenKeypad(const cXServer& x, QPoint button)
{
    // Grabbed before the click, or the change waited for could already be in it.
    const QImage before = x.Grab();
    EXPECT_TRUE(x.Click(button.x(), button.y()));
    return x.GrabUntil([&](const QImage& i) { return i.copy(KEYPAD_ENTRY) != before.copy(KEYPAD_ENTRY); });
}

bool Enter(const cXServer& x, const std::string& digits)
{
    return x.Type(digits) && x.Key("Return");
}
} // namespace MenuX
