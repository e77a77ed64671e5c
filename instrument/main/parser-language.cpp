// The language commands: a language by one of its names or by its locale code, and the two
// queries. The language belongs to the instrument manager, which stores it; the window follows.
#include "instrument/main/parser.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

// Shared by all parser objects and empty until a command first needs it; both users of the table
// fill it through the size test at their start.
std::map<Ui::eLanguage, cParser::languageParserData> cParser::languageParserMap;

void cParser::InitializeLanguageList()
{
    languageParserMap.clear();
    // Each row needs at least one word, and the first is the one the language query answers with:
    // ENGLISH_US selects English, yet the query replies ENGLISH. Entries are in capitals because
    // the lookup compares them with upper-cased input. A language without a row cannot be selected
    // and is reported as English.
    languageParserMap = {
        {Ui::LANGUAGE_ENGLISH, {{"ENGLISH", "ENGLISHUS", "ENGLISH_US"}, "EN_US"}},
        {Ui::LANGUAGE_ENGLISH_CA, {{"ENGLISHCA", "ENGLISH_CA"}, "EN_CA"}},
        {Ui::LANGUAGE_ENGLISH_UK, {{"ENGLISHGB", "ENGLISH_GB", "ENGLISHUK", "ENGLISH_UK"}, "EN_GB"}},
        {Ui::LANGUAGE_GERMAN, {{"GERMAN"}, "DE_DE"}},
        {Ui::LANGUAGE_FRENCH, {{"FRENCH"}, "FR_FR"}},
        {Ui::LANGUAGE_FRENCH_CA, {{"FRENCHCA", "FRENCH_CA"}, "FR_CA"}},
        {Ui::LANGUAGE_SPANISH, {{"SPANISH"}, "ES_ES"}},
        {Ui::LANGUAGE_SPANISH_LA, {{"SPANISHMX", "SPANISH_MX"}, "ES_MX"}},
        {Ui::LANGUAGE_ITALIAN, {{"ITALIAN"}, "IT_IT"}},
        {Ui::LANGUAGE_PORTUGUESE, {{"PORTUGUESE"}, "PT_PT"}},
        {Ui::LANGUAGE_PORTUGUESE_BR, {{"PORTUGUESEBR", "PORTUGUESE_BR"}, "PT_BR"}},
        {Ui::LANGUAGE_POLISH, {{"POLISH"}, "PL_PL"}},
        {Ui::LANGUAGE_RUSSIAN, {{"RUSSIAN"}, "RU_RU"}},
        {Ui::LANGUAGE_CHINESE, {{"CHINESE"}, "CN_CN"}},
        {Ui::LANGUAGE_KOREAN, {{"KOREAN"}, "KR_KR"}},
        {Ui::LANGUAGE_JAPANESE, {{"JAPANESE"}, "JP_JP"}},
    };
}

// Returns NO_RESP whether or not a row matched, so a client learns of an unknown name only from
// the error queue.
std::string cParser::SelectLanguage(const std::string& parameter, bool byLocale)
{
    if (languageParserMap.size() < Ui::LANGUAGE_COUNT)
        InitializeLanguageList();
    work = parameter;
    const std::string wanted = work.GetStringTrimmedUpper();
    for (const auto& [language, entry] : languageParserMap)
    {
        // The two forms never mix, as byLocale also keeps the word loop from running: FR_CA
        // matches only as a locale, FRENCH_CA only as a word.
        bool match = byLocale && entry.locale == wanted;
        for (size_t i = 0; !byLocale && !match && i < entry.words.size(); ++i)
            match = entry.words[i] == wanted;
        if (!match)
            continue;
        if (cObjects::instrumentMgr != nullptr)
            cObjects::instrumentMgr->setLanguage(language);
        UpdateDisplay();
        return NO_RESP;
    }
    // Reports the parameter as received, not the upper-cased copy used for the comparison.
    parameterError(ERR_PARAMETER, parameter);
    return NO_RESP;
}

// The reference points into the shared table, so it must not be kept across a rebuild; both
// queries copy from it at once.
const cParser::languageParserData& cParser::CurrentLanguageEntry()
{
    if (languageParserMap.size() < Ui::LANGUAGE_COUNT)
        InitializeLanguageList();
    const unsigned language = cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getLanguage() : 0;
    // A number no language has (only a caller outside these commands can set one) answers as
    // the language the instrument then starts in.
    const auto it = languageParserMap.find(static_cast<Ui::eLanguage>(language));
    // The at() cannot throw here, since the table built above has an English row.
    return it != languageParserMap.end() ? it->second : languageParserMap.at(Ui::LANGUAGE_ENGLISH);
}

std::string cParser::setLanguage(std::string parameter)
{
    return SelectLanguage(parameter, false);
}

std::string cParser::setLocale(std::string parameter)
{
    return SelectLanguage(parameter, true);
}

std::string cParser::getLanguage(std::string parameter)
{
    work = parameter;
    cStringCvt name;
    name = CurrentLanguageEntry().words.front();
    return name.GetStringTrimmedUpper();
}

std::string cParser::getLocale(std::string parameter)
{
    work = parameter;
    return CurrentLanguageEntry().locale;
}
