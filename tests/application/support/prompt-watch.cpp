/*
 * Keeps one InputNag visible exactly while its last change_input asked for INPUT_NAG, so
 * visibility tells whether a prompt is up. Message and Click read its child widgets; Clear hides
 * it between prompts.
 */
#include "tests/application/support/prompt-watch.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

cPromptWatch::cPromptWatch()
{
    nag.resize(272, 480);
    nag.hide();
    QObject::connect(&nag, &InputNag::change_input, &nag, [this](Ui::eInput input) {
        nag.setVisible(input == Ui::INPUT_NAG);
    });
}

cPromptWatch::~cPromptWatch()
{
    // The priority belongs to the class, not to this nag, and would otherwise carry over into the
    // next test.
    InputNag::setCurrPriority(NAG_PRIORITY_LOW);
}

std::string cPromptWatch::Message() const
{
    if (!nag.isVisible())
        return "";
    for (QLabel* label : nag.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            return label->text().toStdString();
    return "";
}

bool cPromptWatch::Click(const std::string& caption)
{
    // Pending layout is applied first, because mouseClick aims at the button's centre.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QAbstractButton* button : nag.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->text().toStdString() == caption)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    return false;
}

void cPromptWatch::Clear()
{
    nag.hide();
    InputNag::setCurrPriority(NAG_PRIORITY_LOW);
}
