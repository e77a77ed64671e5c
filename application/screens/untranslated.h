#pragma once
// The translator for the screens whose texts the translation files hold none for: the texts still
// go through the translator in the screen's context (a language that adds them later shows them),
// but through a call the translation tool does not collect, so no entry waits to be translated.
#include <QCoreApplication>
#include <QString>

inline QString UntranslatedText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}
