/*
 * Reads and works an InputAuxiliary panel through its child widgets, found by object name, while
 * the constructor's connections record its two signals in order of arrival. Reading a page turns
 * the panel to it and back, so a test can look at either one without changing what is shown.
 */
#include "tests/application/support/aux-chooser.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QVariant>

#include <algorithm>

cAuxChooser::cAuxChooser()
{
    // isVisible is false for each child of a hidden panel, so it is shown before anything is read.
    panel.resize(272, 480);
    panel.show();
    QObject::connect(&panel, &InputAuxiliary::change_input, [this](int input) { inputs.push_back(input); });
    QObject::connect(&panel, &InputAuxiliary::update_auxiliary, [this](Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind) {
        relabelled.emplace_back(field, kind);
    });
}

std::vector<std::string> cAuxChooser::Page(int page)
{
    auto* stack = panel.findChild<QStackedWidget*>("inputAuxiliaryField");
    const int shown = stack->currentIndex();
    // The stack hides the buttons of a page that is not current.
    stack->setCurrentIndex(page);
    // Only pending layout requests are delivered, which settles the positions the sort below
    // needs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : stack->widget(page)->findChildren<QAbstractButton*>())
        if (button->isVisible())
            buttons.push_back(button);
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    std::vector<std::string> texts;
    for (QAbstractButton* button : buttons)
        texts.push_back(button->text().toStdString() +
                        (button->property("Tag").toStringList().contains("ButtonInputGreyed") ? " (greyed)" : ""));
    stack->setCurrentIndex(shown);
    return texts;
}

int cAuxChooser::ShownPage() const
{
    return panel.findChild<QStackedWidget*>("inputAuxiliaryField")->currentIndex();
}

int cAuxChooser::ActiveDot() const
{
    // Dots are told apart by their pixels: iconPage2 showing this picture gives 1.
    const QImage active = QPixmap(":/icons/circle_active.png").toImage();
    for (int i = 0; i < 2; ++i)
    {
        auto* dot = panel.findChild<QLabel*>(QString("iconPage%1").arg(i + 1));
        if (dot->isVisible() && dot->pixmap(Qt::ReturnByValue).toImage() == active)
            return i;
    }
    return -1;
}

void cAuxChooser::Touch(const char* name)
{
    QTest::mouseClick(panel.findChild<QAbstractButton*>(name), Qt::LeftButton);
}
