/*
 * Takes a button's face from Qt's accessibility interface, not its text property, and searches all
 * visible buttons under a widget for it.
 */
#include "tests/application/support/button-faces.h"

#include <QAbstractButton>
#include <QAccessible>
#include <gtest/gtest.h>

QString ShownFace(QAbstractButton* button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

QAbstractButton* VisibleButtonShowing(QWidget* root, const QString& face)
{
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisible() && ShownFace(button) == face)
        {
            // The search goes on past a match to notice a second, which would then be returned.
            EXPECT_EQ(found, nullptr) << "two buttons show " << face.toStdString();
            found = button;
        }
    return found;
}
