#include "tests/application/support/keypad-geometry.h"

#include "application/panels/input-keyboard.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

const QPoint KEYPAD_ORIGIN(528, 0);

namespace KeypadLook
{
const QColor WHITE(255, 255, 255);
const QColor ERROR_RED(0xC0, 0x20, 0x00);
const QColor EDIT_BLUE(64, 128, 208);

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
    static const sKeypadGeometry geometry = [] {
        sKeypadGeometry g;
        const QString previousSheet = qApp->styleSheet();
        qApp->setStyleSheet(ReadStyleSheet());
        {
            QWidget window;
            window.resize(800, 480);
            auto* keypad = new InputKeyboard(&window);
            keypad->move(KEYPAD_ORIGIN);
            // Every key shown, so the layout places all fifteen.
            for (QPushButton* key : keypad->findChildren<QPushButton*>())
                key->setVisible(true);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                ADD_FAILURE() << "the keypad laid out here was never shown";
            QApplication::processEvents();
            for (const char* name : KEY_NAMES)
            {
                const QWidget* key = keypad->findChild<QPushButton*>(QString::fromLatin1(name));
                g.keys[name] = QRect(key->mapTo(&window, QPoint(0, 0)), key->size());
            }
            const QWidget* edit = keypad->findChild<QLabel*>(QStringLiteral("labelKeyboardEdit"));
            g.edit = QRect(edit->mapTo(&window, QPoint(0, 0)), edit->size());
        }
        qApp->setStyleSheet(previousSheet);
        return g;
    }();
    return geometry;
}

QRect KeyRect(const char* name)
{
    return KeypadGeometry().keys.at(name);
}
