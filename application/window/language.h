#pragma once
// The application's language: the translation file each language asks for, the decimal
// separator its numbers are shown with, and the swap of the one application translator that the
// start-up code owns. The main window applies a language through cApplicationLanguage::Select
// (its select_language) and records what it applied here.
#include "instrument/main/language.h"

class QCoreApplication;
class QTranslator;

// The file a language asks for in ":/translations" (QTranslator's search then shortens it at its
// last "_" until a file is found); "" for English, which loads none, and for a value outside
// the table.
const char* LanguageFile(Ui::eLanguage language);
// The decimal separator numbers are shown and typed with in the language: "," or "."; "." for a
// value outside the table.
const char* LanguageRadix(Ui::eLanguage language);

class cApplicationLanguage
{
public:
    static constexpr const char* TRANSLATIONS_FOLDER = ":/translations";

    // Neither is owned. Until both are given, Select does nothing.
    void SetTranslator(QCoreApplication* application, QTranslator* translator);

    // Applies a language of the table: English removes the translator; any other reloads it
    // with the language's file (a file not found leaves it empty, so the English texts show) and
    // installs it again; every widget has had its language-change event when this returns. Then
    // cStringCvt's radix follows the language, the language is recorded and the instrument
    // manager keeps and stores it. A value outside the table changes nothing (no texts, no radix,
    // nothing stored) and is only recorded, so a caller comparing with the manager settles.
    // False when nothing was applied: no translator yet or a value outside the table.
    bool Select(Ui::eLanguage language);

    // The value last given to Select once the translator was there; English before.
    Ui::eLanguage Current() const { return current; }

private:
    QCoreApplication* application = nullptr;
    QTranslator* translator = nullptr;
    Ui::eLanguage current = Ui::LANGUAGE_ENGLISH;
};
