#pragma once
// The numeric keypad as the main window shows it on an X server, for tests that tap it through
// xdotool: where its keys and its edit line lie, laid out here offscreen with the application
// style sheet (the keys have fixed sizes, so fonts do not move them), and how its looks are
// drawn.
#include "tests/application/support/style-cases.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <map>
#include <string>

// Where the window puts the keypad: its input stack, right of the screens.
extern const QPoint KEYPAD_ORIGIN;

namespace KeypadLook
{
extern const QColor WHITE;
extern const QColor ERROR_RED;
extern const QColor EDIT_BLUE;

// A key as the sheet draws it: "ButtonInput" grey from top to bottom (its face is not checked).
extern const sStyleCase KEY_LOOK;
// The edit line while an entry is typed, and once the screen refused it.
extern const sStyleCase EDIT_LOOK;
extern const sStyleCase ERROR_LOOK;
} // namespace KeypadLook

// The fifteen keys by object name.
extern const char* const KEY_NAMES[15];

struct sKeypadGeometry
{
    std::map<std::string, QRect> keys;
    QRect edit;
};
// Laid out once, on first use.
const sKeypadGeometry& KeypadGeometry();
QRect KeyRect(const char* name);

class cXServer;
// Taps the keys of the keypad the window shows ('.' the radix key, '-' the sign), then OK; false
// when a click failed.
bool TapKeys(const cXServer& x, const std::string& keys);
