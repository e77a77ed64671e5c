// The texts the core hands the window in English: the hand-kept list lupdate reads holds
// exactly what the core sends (the load cell's start-up steps, the instrument manager's
// information texts), and every language with texts translates each of them.
#include "application/window/core-texts.h"
#include "application/window/language.h"
#include "tests/application/support/stored-instrument.h"
#include "tests/support/bare-load-cell.h"

#include "instrument/utility/power-on.h"

#include <QString>
#include <QTranslator>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
// Gathers the listed texts and the texts the core really produces into two sets and compares them
// in both directions, so a text missing on either side fails by name. The list is then the input
// of the translation check, which loads one language file after another and looks each listed text
// up in the window's context. That check sees a core text only through the list, so it covers what
// the core sends only while the comparison passes. The last test turns to names that must not lead
// to a file.
std::set<std::string> ListedTexts()
{
    std::set<std::string> listed;
    for (const char* text : CoreTexts())
        EXPECT_TRUE(listed.insert(text).second) << "listed twice: " << text;
    return listed;
}

// Every text the core can send, produced by the core itself.
std::set<std::string> SentTexts()
{
    // A set, because several steps or operations may give the same text and only its presence
    // counts.
    std::set<std::string> sent;
    cBareLoadCell cell;
    // Walks the steps by number, so a step added between INIT_START and INIT_COMPLETE is picked up
    // without a change here.
    for (int step = cLoadCell::INIT_START; step <= cLoadCell::INIT_COMPLETE; ++step)
    {
        cell.SetLoadCellState(static_cast<cLoadCell::eInitializeState>(step));
        sent.insert(cell.getInitializeStateString());
    }

    cStoredInstrument instrument;
    cInstrumentMgr& manager = instrument.Manager();
    // The operation runs while the arguments are evaluated, so its flag and text are read right
    // after it, before the next operation can replace them.
    const auto take = [&](bool succeeded, const char* what) {
        EXPECT_TRUE(succeeded) << what;
        EXPECT_TRUE(manager.getUpdateInformation()) << what;
        sent.insert(manager.getUpdateInformationText());
    };
    take(manager.LoadDefault(), "defaults");
    // Each configuration is saved first, so the load that follows has something stored to read.
    for (eConfiguration configuration : {CONFIGURATION_1, CONFIGURATION_2, CONFIGURATION_3, CONFIGURATION_4})
    {
        take(manager.SaveConfiguration(configuration), "save");
        take(manager.LoadConfiguration(configuration), "load");
    }
    take(manager.backupNonVolatile(), "backup");
    take(manager.restoreNonVolatile(), "restore");
    take(manager.sanitize(), "sanitize");
    return sent;
}

TEST(CoreTexts, TheListHoldsExactlyWhatTheCoreSends)
{
    const std::set<std::string> listed = ListedTexts();
    const std::set<std::string> sent = SentTexts();
    for (const std::string& text : sent)
        EXPECT_EQ(listed.count(text), 1u) << "sent, not listed: \"" << text << "\"";
    for (const std::string& text : listed)
        EXPECT_EQ(sent.count(text), 1u) << "listed, never sent: \"" << text << "\"";
}

TEST(CoreTexts, EveryLanguageWithTextsTranslatesEachOfThem)
{
    const char* const files[] = {"hvx7300_de", "hvx7300_fr", "hvx7300_it",    "hvx7300_pl",   "hvx7300_pt_BR",
                                 "hvx7300_ru", "hvx7300_ja", "hvx7300_zh_CN", "hvx7300_es_MX"};
    for (const char* file : files)
    {
        SCOPED_TRACE(file);
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(QString::fromLatin1(file), QString::fromLatin1(cApplicationLanguage::TRANSLATIONS_FOLDER)));
        // translate() gives an empty string for a text the file doesn't hold, which is how a gap
        // shows.
        for (const char* text : CoreTexts())
            EXPECT_FALSE(translator.translate("MainWindow", text).isEmpty()) << "untranslated: " << text;
    }
}

TEST(CoreTexts, OnlyTheLanguagesOfTheTableHaveFilesAndKoreanHasNoTexts)
{
    QTranslator translator;
    // The search would end at a bare "hvx7300.qm" for every language without a file.
    EXPECT_FALSE(
        translator.load(QStringLiteral("hvx7300"), QString::fromLatin1(cApplicationLanguage::TRANSLATIONS_FOLDER)));
    // A failed load cuts the name at its last underscore and tries again: hvx7300_en_CA,
    // hvx7300_en, then hvx7300. A file with that last name would answer here.
    EXPECT_FALSE(translator.load(QStringLiteral("hvx7300_en_CA"),
                                 QString::fromLatin1(cApplicationLanguage::TRANSLATIONS_FOLDER)));
    // The result of the load is left open on purpose: with or without a file, the lookups below
    // must come back empty.
    translator.load(QStringLiteral("hvx7300_ko"), QString::fromLatin1(cApplicationLanguage::TRANSLATIONS_FOLDER));
    EXPECT_TRUE(translator.translate("MainWindow", "Complete").isEmpty());
    EXPECT_TRUE(translator.translate("InputLanguage", "Language").isEmpty());
}
} // namespace
