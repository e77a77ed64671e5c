/*
 * Walks a panel's child widgets and reports them as names and texts, so that a test can compare
 * whole lists in one expectation. The PrintTo overloads let googletest print those values in its
 * failures. The translator installs itself when constructed and removes itself when destroyed, so
 * a scoped object switches the texts there and back.
 */
#include "tests/application/support/choice-panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "{" << texts.join(", ").toStdString() << "}";
}

QStringList CheckedButtons(const QWidget* panel)
{
    QStringList names;
    for (const QPushButton* button : panel->findChildren<QPushButton*>())
        if (button->isChecked())
            names << button->objectName();
    return names;
}

QStringList ButtonsWithText(const QWidget* panel)
{
    QStringList names;
    for (const QPushButton* button : panel->findChildren<QPushButton*>())
        if (!button->text().isEmpty())
            names << button->objectName();
    return names;
}

QPushButton* PanelButton(const QWidget* panel, const char* name)
{
    auto* button = panel->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << "no button " << name;
    return button;
}

QString LabelTexts(const QWidget* panel)
{
    QStringList texts;
    for (const QLabel* label : panel->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join('|');
}

cMarkingTranslator::cMarkingTranslator(const char* context) : context(QString::fromLatin1(context))
{
    QCoreApplication::installTranslator(this);
    // The application posts the change to its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

cMarkingTranslator::~cMarkingTranslator()
{
    // Delivering the posted change here means the widgets have handled it before the destructor
    // returns, not at some later turn of the event loop.
    QCoreApplication::removeTranslator(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString cMarkingTranslator::translate(const char* c, const char* sourceText, const char*, int) const
{
    // A null string tells Qt that this translator has nothing, so the lookup goes on to other
    // translators or the source text.
    if (context != QLatin1String(c) || sourceText == nullptr || *sourceText == '\0')
        return QString();
    return QStringLiteral("[xx] ") + QString::fromUtf8(sourceText);
}
