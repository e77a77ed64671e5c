#include "application/window/language.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/string-cvt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTranslator>

namespace
{
struct sLanguageRow
{
    const char* file;
    const char* radix;
};

// By Ui::eLanguage. Both Spanish and both Portuguese languages share one file; "hvx7300_fr_CA"
// ends at the French file, while "hvx7300_en_CA" and "hvx7300_en_UK" find none (there is no
// "hvx7300.qm" for the search to end at) and so show the English texts.
const sLanguageRow LANGUAGES[Ui::LANGUAGE_COUNT] = {
    {"", "."},              // English
    {"hvx7300_en_CA", "."}, // English, Canada
    {"hvx7300_en_UK", "."}, // English, United Kingdom
    {"hvx7300_de", ","},    // German
    {"hvx7300_fr", ","},    // French
    {"hvx7300_fr_CA", ","}, // French, Canada
    {"hvx7300_es_MX", "."}, // Spanish
    {"hvx7300_es_MX", "."}, // Spanish, Latin America
    {"hvx7300_it", ","},    // Italian
    {"hvx7300_pt_BR", ","}, // Portuguese
    {"hvx7300_pt_BR", ","}, // Portuguese, Brazil
    {"hvx7300_pl", ","},    // Polish
    {"hvx7300_ru", ","},    // Russian
    {"hvx7300_zh_CN", "."}, // Chinese
    {"hvx7300_ko", "."},    // Korean: its file holds no texts
    {"hvx7300_ja", "."},    // Japanese
};

bool InTable(Ui::eLanguage language)
{
    return static_cast<unsigned>(language) < Ui::LANGUAGE_COUNT;
}
} // namespace

const char* LanguageFile(Ui::eLanguage language)
{
    return InTable(language) ? LANGUAGES[language].file : "";
}

const char* LanguageRadix(Ui::eLanguage language)
{
    return InTable(language) ? LANGUAGES[language].radix : ".";
}

void cApplicationLanguage::SetTranslator(QCoreApplication* app, QTranslator* appTranslator)
{
    application = app;
    translator = appTranslator;
}

bool cApplicationLanguage::Select(Ui::eLanguage language)
{
    if (application == nullptr || translator == nullptr)
        return false;
    current = language;
    if (!InTable(language))
        return false;

    QCoreApplication::removeTranslator(translator);
    if (language != Ui::LANGUAGE_ENGLISH)
    {
        // A load that finds no file empties the translator; that is the English of en_CA.
        translator->load(QString::fromLatin1(LANGUAGES[language].file), QString::fromLatin1(TRANSLATIONS_FOLDER));
        QCoreApplication::installTranslator(translator);
    }
    // Qt posts the language change to the windows; delivered here, every screen and panel has
    // its new texts when this returns, before the caller refreshes what is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    cStringCvt::SetRadix(LANGUAGES[language].radix);
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setLanguage(language);
    return true;
}
