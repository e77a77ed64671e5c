/*
 * Reads and answers the prompt panel through its visible widgets alone, so a hidden label or
 * button counts as absent. Both functions take the first match among the children, and a caption
 * must match exactly.
 */
#include "tests/application/support/nag-answer.h"

#include "application/panels/input-nag.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

std::string NagMessage(InputNag& nag)
{
    for (QLabel* label : nag.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            return label->text().toStdString();
    return "";
}

bool AnswerNag(InputNag& nag, const std::string& caption)
{
    for (QAbstractButton* button : nag.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().toStdString() == caption)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    return false;
}
