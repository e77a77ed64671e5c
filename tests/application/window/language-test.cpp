// Choosing a language: the texts of the panels and of the core in that language (the file found
// through the translator's search), the decimal separator of shown numbers, and the choice
// stored for the next start. A language switch must have re-translated every widget by the time
// it returns, before the window refreshes what it shows.
#include "application/panels/input-information.h"
#include "application/panels/input-language.h"
#include "application/window/core-texts.h"
#include "application/window/language.h"
#include "tests/application/support/stored-instrument.h"

#include "instrument/utility/string-cvt.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{
class SelectLanguage : public ::testing::Test
{
protected:
    void SetUp() override { language.SetTranslator(qApp, &translator); }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        cStringCvt::SetRadix(".");
    }

    // What a user sees: the two panels' titles, a core text and a number as the display
    // formats it.
    std::string LanguageTitle() const { return Title(languagePanel, "labelLanguageSelectorText"); }
    std::string InformationTitle() const { return Title(informationPanel, "labelSelectorText"); }
    static std::string Title(const QWidget& panel, const char* label)
    {
        const auto* title = panel.findChild<QLabel*>(QString::fromLatin1(label));
        return title != nullptr ? title->text().toStdString() : "(no title)";
    }
    static std::string ShownNumber()
    {
        cStringCvt number;
        number = "1.5";
        return number.GetStringRadix();
    }

    cStoredInstrument instrument;
    QTranslator translator;
    cApplicationLanguage language;
    InputLanguage languagePanel;
    InputInformation informationPanel;
};

TEST_F(SelectLanguage, EachLanguageShowsItsTextsAndNumbersAndIsStored)
{
    struct sCase
    {
        Ui::eLanguage language;
        const char* title;
        const char* information;
        const char* complete; // a core text, translated in the window's context
        const char* number;
    };
    // Canadian French finds the French file; Canadian and British English and Korean find no
    // texts and show the English ones.
    const sCase cases[] = {
        {Ui::LANGUAGE_ENGLISH, "Language", "Information", "Complete", "1.5"},
        {Ui::LANGUAGE_ENGLISH_CA, "Language", "Information", "Complete", "1.5"},
        {Ui::LANGUAGE_ENGLISH_UK, "Language", "Information", "Complete", "1.5"},
        {Ui::LANGUAGE_GERMAN, "Sprache", "Information", "Abgeschlossen", "1,5"},
        {Ui::LANGUAGE_FRENCH, "Langue", "Informations", "Terminé", "1,5"},
        {Ui::LANGUAGE_FRENCH_CA, "Langue", "Informations", "Terminé", "1,5"},
        {Ui::LANGUAGE_SPANISH, "Idioma", "Información", "Completado", "1.5"},
        {Ui::LANGUAGE_SPANISH_LA, "Idioma", "Información", "Completado", "1.5"},
        {Ui::LANGUAGE_ITALIAN, "Lingua", "Informazioni", "Completato", "1,5"},
        {Ui::LANGUAGE_PORTUGUESE, "Idioma", "Informações", "Concluído", "1,5"},
        {Ui::LANGUAGE_PORTUGUESE_BR, "Idioma", "Informações", "Concluído", "1,5"},
        {Ui::LANGUAGE_POLISH, "Język", "Informacje", "Zakończono", "1,5"},
        {Ui::LANGUAGE_RUSSIAN, "Язык", "Информация", "Завершено", "1,5"},
        {Ui::LANGUAGE_CHINESE, "语言", "信息", "完成", "1.5"},
        {Ui::LANGUAGE_KOREAN, "Language", "Information", "Complete", "1.5"},
        {Ui::LANGUAGE_JAPANESE, "言語", "情報", "完了", "1.5"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(static_cast<unsigned>(c.language));
        // From a language with texts and ",", or for German from one without either.
        const Ui::eLanguage before = c.language == Ui::LANGUAGE_GERMAN ? Ui::LANGUAGE_KOREAN : Ui::LANGUAGE_GERMAN;
        ASSERT_TRUE(language.Select(before));
        ASSERT_NE(LanguageTitle(), c.title);

        EXPECT_TRUE(language.Select(c.language));
        // Nothing processed in between: the widgets have their texts when Select returns.
        EXPECT_EQ(LanguageTitle(), c.title);
        EXPECT_EQ(InformationTitle(), c.information);
        EXPECT_EQ(TranslateCoreText("Complete"), c.complete);
        EXPECT_EQ(ShownNumber(), c.number);
        EXPECT_EQ(language.Current(), c.language);
        EXPECT_EQ(instrument.Manager().getLanguage(), static_cast<unsigned>(c.language));
        EXPECT_EQ(instrument.Restart().getLanguage(), static_cast<unsigned>(c.language)) << "stored";
    }
}

TEST_F(SelectLanguage, AValueOutsideTheTableChangesNothing)
{
    ASSERT_TRUE(language.Select(Ui::LANGUAGE_GERMAN));
    for (unsigned value : {16u, 99u, 0xffffffffu})
    {
        SCOPED_TRACE(value);
        EXPECT_FALSE(language.Select(static_cast<Ui::eLanguage>(value)));
        EXPECT_EQ(LanguageTitle(), "Sprache");
        EXPECT_EQ(ShownNumber(), "1,5") << "German numbers stay with German texts";
        EXPECT_EQ(instrument.Manager().getLanguage(), static_cast<unsigned>(Ui::LANGUAGE_GERMAN));
        EXPECT_EQ(static_cast<unsigned>(language.Current()), value) << "recorded, so a comparison settles";
    }
    EXPECT_EQ(instrument.Restart().getLanguage(), static_cast<unsigned>(Ui::LANGUAGE_GERMAN));
}

TEST_F(SelectLanguage, NothingHappensBeforeTheWindowHasTheTranslator)
{
    cApplicationLanguage early;
    ASSERT_TRUE(instrument.Manager().setLanguage(Ui::LANGUAGE_ITALIAN));
    EXPECT_FALSE(early.Select(Ui::LANGUAGE_GERMAN));
    EXPECT_EQ(LanguageTitle(), "Language");
    EXPECT_EQ(ShownNumber(), "1.5");
    EXPECT_EQ(instrument.Manager().getLanguage(), static_cast<unsigned>(Ui::LANGUAGE_ITALIAN));
    EXPECT_EQ(early.Current(), Ui::LANGUAGE_ENGLISH);
}

TEST_F(SelectLanguage, EnglishRemovesTheTranslatorAfterAnyLanguage)
{
    for (Ui::eLanguage from : {Ui::LANGUAGE_RUSSIAN, Ui::LANGUAGE_ENGLISH_CA, Ui::LANGUAGE_ENGLISH})
    {
        SCOPED_TRACE(static_cast<unsigned>(from));
        ASSERT_TRUE(language.Select(from));
        ASSERT_TRUE(language.Select(Ui::LANGUAGE_ENGLISH));
        EXPECT_EQ(LanguageTitle(), "Language");
        EXPECT_EQ(TranslateCoreText("Load cell not found"), "Load cell not found");
        EXPECT_EQ(ShownNumber(), "1.5");
    }
}

TEST(LanguageTable, FilesAndSeparatorsOutsideTheTable)
{
    EXPECT_STREQ(LanguageFile(Ui::LANGUAGE_ENGLISH), "");
    EXPECT_STREQ(LanguageFile(static_cast<Ui::eLanguage>(16)), "");
    EXPECT_STREQ(LanguageRadix(static_cast<Ui::eLanguage>(16)), ".");
}
} // namespace
