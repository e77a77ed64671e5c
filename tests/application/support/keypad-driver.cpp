/*
 * Works the numeric keypad with mouse clicks on its buttons, found by object name, and reads its
 * labels back. A character that has no button is skipped without a failure, so a mistyped key
 * shows up only in the value entered.
 */
#include "tests/application/support/keypad-driver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVariant>

cKeypadDriver::cKeypadDriver()
{
    keypad.resize(272, 480);
}

void cKeypadDriver::Type(const std::string& keys, bool ok)
{
    for (char key : keys)
    {
        const QString name = key == '.'   ? QString("pushButton_radix")
                             : key == '-' ? QString("pushButton_sign")
                                          : QString("pushButton_") + key;
        if (auto* button = keypad.findChild<QAbstractButton*>(name))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    if (ok)
        QTest::mouseClick(keypad.findChild<QAbstractButton*>("pushButton_ok"), Qt::LeftButton);
}

std::string cKeypadDriver::Limit() const
{
    // isVisible() also needs the keypad itself shown; until then the result is "" whatever the
    // label holds.
    auto* limit = keypad.findChild<QLabel*>("labelKeyboardLimit");
    return limit != nullptr && limit->isVisible() ? limit->text().toStdString() : "";
}

bool cKeypadDriver::ShowsError() const
{
    auto* edit = keypad.findChild<QLabel*>("labelKeyboardEdit");
    return edit != nullptr && edit->property("Tag").toStringList().contains("LabelKeyboardError");
}
