#pragma once
// What a user sees of a choice panel, and a translator that marks every text of one context, to
// see a panel set its texts again on a language change.
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <ostream>

class QPushButton;
class QWidget;

// Readable failures.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

// Object names of the panel's checked push buttons, in creation order.
QStringList CheckedButtons(const QWidget* panel);
// Object names of the push buttons that show a non-empty text.
QStringList ButtonsWithText(const QWidget* panel);
// The panel's button of that object name (a test failure when there is none: nullptr).
QPushButton* PanelButton(const QWidget* panel, const char* name);
// Texts of the panel's visible labels, joined by "|".
QString LabelTexts(const QWidget* panel);

// Translates every text of the context as "[xx] <text>" (empty texts stay empty); installed for
// its life, so the application sends every widget a language change when it comes and goes.
class cMarkingTranslator : public QTranslator
{
public:
    explicit cMarkingTranslator(const char* context);
    ~cMarkingTranslator() override;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QString context;
};
