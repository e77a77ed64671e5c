#pragma once
// The main menu and the service screen of the real program as a user meets them on an X server
// of the test's own: where the menu's cells, its page arrow, the service screen's password
// buttons and the keypad's entry line lie in the 800 x 480 window, and the steps a technician
// takes there (the third page, the hidden password keypad).
#include <QImage>
#include <QPoint>
#include <QRect>

#include <string>

class cXServer;

namespace MenuX
{
// The menu in the panel column at the right, its grid of 3 rows by 2 columns of cells from
// (538, 60), rows 120 px and columns 130 px apart, each with its 100 x 80 button in the middle.
constexpr int MENU_X = 528;
QRect Cell(int row, int column);
QPoint ButtonCentre(int row, int column);
extern const QPoint PAGE_FORWARD;
// The service screen's lock button and its calibration password button.
extern const QPoint PASSWORD_BUTTON;
extern const QPoint CAL_PASSWORD_BUTTON;
// The keypad's entry line in the panel column.
extern const QRect KEYPAD_ENTRY;
extern const QRect APP_TITLE;
extern const QRect INPUT_TITLE;

// The window drawn: full size, its screen area not one colour.
bool Drawn(const QImage& image);
// The five buttons the locks switch: all of the third page but its first cell (the service
// button, ticked or not by the screen shown).
bool SameLockableButtons(const QImage& a, const QImage& b);
// The columns of the entry line that hold its white text: how wide the shown entry is.
int InkWidth(const QImage& image);

// Two touches on the page arrow from the first page shown in before; the third page.
QImage TurnToPage3(const cXServer& x, const QImage& before);
// A touch on a button that opens the keypad; the screen once its entry line changed.
QImage OpenKeypad(const cXServer& x, QPoint button);
// Typed on the open keypad, then Return; false when xdotool failed.
bool Enter(const cXServer& x, const std::string& digits);
} // namespace MenuX
