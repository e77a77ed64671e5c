/*
 * Lays the keypad out once in a styled window of its own and uses the measured places to tap the
 * same keypad on an X server. KeypadGeometry() caches the rectangles in window coordinates,
 * KeyRect() looks one up and TapKeys() clicks the centres. The taps land only while the real
 * window puts the keypad at KEYPAD_ORIGIN.
 */
#include "tests/application/support/keypad-geometry.h"

#include "application/panels/input-keyboard.h"
#include "tests/application/support/styled-window.h"
#include "tests/application/support/x-server.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

const QPoint KEYPAD_ORIGIN(528, 0);

namespace KeypadLook
{
const QColor WHITE(255, 255, 255);
const QColor ERROR_RED(0xC0, 0x20, 0x00);
const QColor EDIT_BLUE(64, 128, 208);

// The invalid QColor() given as the text colour makes StyleCaseHolds() stop after the top and
// bottom colours.
const sStyleCase KEY_LOOK{"ButtonKeyboard",
                          {"ButtonInput", "ButtonKeyboard"},
                          eStyleWidget::BUTTON,
                          false,
                          true,
                          QColor(96, 96, 96),
                          QColor(32, 32, 32),
                          QColor(),
                          eTextPlace::ANY};
const sStyleCase EDIT_LOOK{
    "LabelKeyboardEdit", {"LabelKeyboardEdit"}, eStyleWidget::LABEL, false, true, EDIT_BLUE, EDIT_BLUE, WHITE,
    eTextPlace::ANY};
const sStyleCase ERROR_LOOK{
    "LabelKeyboardError", {"LabelKeyboardError"}, eStyleWidget::LABEL, false, true, EDIT_BLUE, EDIT_BLUE, ERROR_RED,
    eTextPlace::ANY};
} // namespace KeypadLook

const char* const KEY_NAMES[15] = {"pushButton_0",  "pushButton_1",  "pushButton_2",     "pushButton_3",
                                   "pushButton_4",  "pushButton_5",  "pushButton_6",     "pushButton_7",
                                   "pushButton_8",  "pushButton_9",  "pushButton_sign",  "pushButton_radix",
                                   "pushButton_ok", "pushButton_ce", "pushButton_cancel"};

const sKeypadGeometry& KeypadGeometry()
{
    // The lambda runs on the first call only. The keypad is built in the first callback and
    // measured in the second, because its rectangles mean nothing until the layout has placed the
    // keys.
    static const sKeypadGeometry geometry = [] {
        sKeypadGeometry g;
        InputKeyboard* keypad = nullptr;
        InStyledWindow(
            [&](QWidget& window) {
                // The window is the parent and owns the keypad, so the pointer must not be used
                // once InStyledWindow() has returned.
                keypad = new InputKeyboard(&window);
                keypad->move(KEYPAD_ORIGIN);
                // Every key shown, so the layout places all fifteen.
                for (QPushButton* key : keypad->findChildren<QPushButton*>())
                    key->setVisible(true);
            },
            [&](QWidget& window) {
                for (const char* name : KEY_NAMES)
                {
                    const QWidget* key = keypad->findChild<QPushButton*>(QString::fromLatin1(name));
                    // mapTo() adds the keypad's own offset: a key at (10, 60) in the keypad is
                    // stored at (538, 60).
                    g.keys[name] = QRect(key->mapTo(&window, QPoint(0, 0)), key->size());
                }
                const QWidget* edit = keypad->findChild<QLabel*>(QStringLiteral("labelKeyboardEdit"));
                g.edit = QRect(edit->mapTo(&window, QPoint(0, 0)), edit->size());
            });
        return g;
    }();
    return geometry;
}

QRect KeyRect(const char* name)
{
    // at() throws std::out_of_range for a name that is not in KEY_NAMES.
    return KeypadGeometry().keys.at(name);
}

bool TapKeys(const cXServer& x, const std::string& keys)
{
    for (char key : keys)
    {
        const std::string name = key == '.'   ? "pushButton_radix"
                                 : key == '-' ? "pushButton_sign"
                                              : "pushButton_" + std::string(1, key);
        const QPoint at = KeyRect(name.c_str()).center();
        // The first failed click ends the entry without OK; the keys tapped before it stay typed.
        if (!x.Click(at.x(), at.y()))
            return false;
    }
    const QPoint ok = KeyRect("pushButton_ok").center();
    return x.Click(ok.x(), ok.y());
}
