// The language panel as a user works it: turning the pages, touching a flag button (the language
// is applied and stored through the instrument manager, then the menu comes back), and opening
// the panel on the page of the current language.
#include "application/panels/input-language.h"
#include "application/window/language.h"
#include "tests/application/support/stored-instrument.h"

#include "instrument/utility/string-cvt.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// An image as its pixels, whatever format it was loaded or drawn in.
QImage Pixels(const QImage& image)
{
    // QImage equality also compares the pixel format, so both sides of a comparison are brought to
    // ARGB32 first. A null image is handed back as it is and equals only another null image.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// Stands in for the main window around one real panel: the panel's signals are written to emitted,
// and a chosen language is passed on to language. The instrument is declared first, so it is built
// before the panel that reads the current language and is destroyed after it.
class LanguagePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The translator is handed over before any flag can be touched, because the handler below
        // calls Select at once.
        language.SetTranslator(qApp, &translator);
        // As the main window connects it.
        QObject::connect(&panel, &InputLanguage::change_language, [this](Ui::eLanguage chosen) {
            // Recorded before Select runs, so anything emitted while the language is being applied
            // would land behind this entry.
            emitted.push_back("language " + std::to_string(chosen));
            language.Select(chosen);
        });
        QObject::connect(&panel, &InputLanguage::change_input,
                         [this](Ui::eInput input) { emitted.push_back("input " + std::to_string(input)); });
        QObject::connect(&panel, &InputLanguage::change_app,
                         [this](Ui::eApp app) { emitted.push_back("app " + std::to_string(app)); });
        panel.show();
        // VisibleNames relies on isVisible, so the window has to be up before a test starts. A
        // fatal failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    void TearDown() override
    {
        // The application outlives the fixture, so the translator is taken out of it before the
        // member is destroyed.
        QCoreApplication::removeTranslator(&translator);
        // A null receiver means every object: language changes still queued are delivered now,
        // while the panel is alive, and do not run into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The radix is static and follows the language, so a test that ended on German would leave
        // "," behind for the next one.
        cStringCvt::SetRadix(".");
    }

    // Null when the panel has no such child. Click turns that into a failure carrying the button's
    // name.
    QPushButton* Button(const char* name) { return panel.findChild<QPushButton*>(QString::fromLatin1(name)); }
    void Click(const char* name)
    {
        QPushButton* button = Button(name);
        // The assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The names on the buttons a user sees now, top to bottom.
    std::vector<std::string> VisibleNames()
    {
        // Each name is paired with its height in panel coordinates, which makes buttons in
        // different containers comparable. Sorting goes by height first, because findChildren does
        // not promise the order on the screen; two buttons at the same height would come out by
        // name. Buttons without text are left out.
        std::vector<std::pair<int, std::string>> shown;
        for (QPushButton* button : panel.findChildren<QPushButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                shown.emplace_back(button->mapTo(&panel, QPoint(0, 0)).y(), button->text().toStdString());
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> names;
        for (const auto& entry : shown)
            names.push_back(entry.second);
        return names;
    }
    // Which page dot is lit: 1 or 2, 0 when neither shows the active image. Without the icons
    // in the resources there is nothing to tell apart: -1.
    int ActiveDot()
    {
        const QImage active = Pixels(QImage(QStringLiteral(":/icons/circle_active.png")));
        if (active.isNull())
            return -1;
        // The first match wins, so two lit dots would be reported as 1.
        for (int dot : {1, 2})
        {
            const auto* label = panel.findChild<QLabel*>(QStringLiteral("iconPage%1").arg(dot));
            if (label != nullptr && Pixels(label->pixmap(Qt::ReturnByValue).toImage()) == active)
                return dot;
        }
        return 0;
    }
    // The names shown and the dot lit (1 or 2).
    void ExpectPage(const std::vector<std::string>& shown, int dot)
    {
        EXPECT_EQ(VisibleNames(), shown);
        // Only -1, for missing icons, skips the check. A 0 is still compared and fails, since the
        // expected dot is 1 or 2.
        const int lit = ActiveDot();
        if (lit >= 0)
        {
            EXPECT_EQ(lit, dot);
        }
    }
    // Looks at hidden buttons too, so a tick left on the other page is noticed. Object names are
    // used because texts repeat: "English" stands on three buttons.
    std::vector<std::string> CheckedNames()
    {
        std::vector<std::string> checked;
        for (QPushButton* button : panel.findChildren<QPushButton*>())
            if (button->isChecked())
                checked.push_back(button->objectName().toStdString());
        return checked;
    }

    cStoredInstrument instrument;
    QTranslator translator;
    cApplicationLanguage language;
    InputLanguage panel;
    std::vector<std::string> emitted;
};

// Both lists run from top to bottom. The two pages share names, and both begin with "English", so
// a page is recognised only by its whole list.
const std::vector<std::string> FIRST_PAGE = {"English",  "Deutsch", "Français", "Español",
                                             "Italiano", "日本語",  "中文",     "한국어"};
const std::vector<std::string> SECOND_PAGE = {"English",   "Français",  "English", "Español",
                                              "Português", "Português", "Polskie", "Русский"};

TEST_F(LanguagePanel, TheArrowsTurnThePagesRoundAndTheDotFollows)
{
    struct sStep
    {
        const char* arrow;
        const std::vector<std::string>& shown;
        int dot;
    };
    // Both arrows wrap round. Forward twice goes 2, 1; back then goes from 1 to 2, to 1 and to 2
    // again.
    const sStep steps[] = {
        {"buttonPageForward", SECOND_PAGE, 2}, {"buttonPageForward", FIRST_PAGE, 1}, {"buttonPageBack", SECOND_PAGE, 2},
        {"buttonPageBack", FIRST_PAGE, 1},     {"buttonPageBack", SECOND_PAGE, 2},
    };
    EXPECT_EQ(VisibleNames(), FIRST_PAGE);
    int step = 0;
    for (const sStep& s : steps)
    {
        // The step number tells apart steps that use the same arrow, such as "0 buttonPageForward"
        // and "1 buttonPageForward".
        SCOPED_TRACE(std::to_string(step++) + " " + s.arrow);
        Click(s.arrow);
        ExpectPage(s.shown, s.dot);
    }
    EXPECT_TRUE(emitted.empty()) << "turning pages asks for nothing";
}

TEST_F(LanguagePanel, ATouchAppliesAndStoresTheLanguageThenTheMenuReturns)
{
    struct sCase
    {
        const char* button;
        bool secondPage;
        Ui::eLanguage language;
        const char* title;
        const char* number;
    };
    // The cases form a chain: the language chosen in one is the current language when the next one
    // opens the panel. The number column is "1.5" as written with the language's radix.
    const sCase cases[] = {
        {"buttonLanguageGerman", false, Ui::LANGUAGE_GERMAN, "Sprache", "1,5"},
        {"buttonLanguageFrenchCA", true, Ui::LANGUAGE_FRENCH_CA, "Langue", "1,5"},
        {"buttonLanguageEnglishCA", true, Ui::LANGUAGE_ENGLISH_CA, "Language", "1.5"},
        {"buttonLanguageEnglishUK", true, Ui::LANGUAGE_ENGLISH_UK, "Language", "1.5"},
        {"buttonLanguageKorean", false, Ui::LANGUAGE_KOREAN, "Language", "1.5"},
        {"buttonLanguageJapanese", false, Ui::LANGUAGE_JAPANESE, "言語", "1.5"},
        {"buttonLanguageChinese", false, Ui::LANGUAGE_CHINESE, "语言", "1.5"},
        {"buttonLanguageItalian", false, Ui::LANGUAGE_ITALIAN, "Lingua", "1,5"},
        {"buttonLanguageSpanish", false, Ui::LANGUAGE_SPANISH, "Idioma", "1.5"},
        {"buttonLanguageFrench", false, Ui::LANGUAGE_FRENCH, "Langue", "1,5"},
        {"buttonLanguageSpanishLA", true, Ui::LANGUAGE_SPANISH_LA, "Idioma", "1.5"},
        {"buttonLanguagePortugueseBR", true, Ui::LANGUAGE_PORTUGUESE_BR, "Idioma", "1,5"},
        {"buttonLanguagePortuguese", true, Ui::LANGUAGE_PORTUGUESE, "Idioma", "1,5"},
        {"buttonLanguagePolish", true, Ui::LANGUAGE_POLISH, "Język", "1,5"},
        {"buttonLanguageRussian", true, Ui::LANGUAGE_RUSSIAN, "Язык", "1,5"},
        {"buttonLanguageEnglish", false, Ui::LANGUAGE_ENGLISH, "Language", "1.5"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        // The window selects the panel, which opens on the current language's page.
        panel.update_text();
        // With two pages that wrap, one turn reaches the other page. After English UK the panel
        // opens on the second page, so Korean needs the click; Spanish after Italian does not.
        if (VisibleNames() != (c.secondPage ? SECOND_PAGE : FIRST_PAGE))
            Click("buttonPageForward");
        // Fatal, because a click on a button of the hidden page would make the checks below
        // meaningless.
        ASSERT_EQ(VisibleNames(), c.secondPage ? SECOND_PAGE : FIRST_PAGE);
        emitted.clear();

        Click(c.button);
        // Exactly two signals in this order: the language is out, and applied by the handler,
        // before the panel asks for the menu.
        EXPECT_EQ(emitted, (std::vector<std::string>{"language " + std::to_string(c.language), "input 0"}));
        const auto* title = panel.findChild<QLabel*>(QStringLiteral("labelLanguageSelectorText"));
        ASSERT_NE(title, nullptr);
        // Read without another update_text, so the touch itself must have translated the title.
        EXPECT_EQ(title->text().toStdString(), c.title);
        cStringCvt number;
        // Assigned with a point whatever the language; GetStringRadix puts the current radix in,
        // giving "1,5" after German.
        number = "1.5";
        EXPECT_EQ(number.GetStringRadix(), c.number);
        // Asked of what Restart returns rather than of the running Manager.
        EXPECT_EQ(instrument.Restart().getLanguage(), static_cast<unsigned>(c.language)) << "stored";
    }
}

TEST_F(LanguagePanel, OpeningShowsTheCurrentLanguageOnItsPage)
{
    struct sCase
    {
        unsigned language;
        const std::vector<std::string>& shown;
        std::vector<std::string> checked;
        int dot;
    };
    // The order matters for the last case: English CA leaves the second page showing, and 16 must
    // keep that page while clearing the tick. English to Korean moves the tick within one page.
    const sCase cases[] = {
        {Ui::LANGUAGE_POLISH, SECOND_PAGE, {"buttonLanguagePolish"}, 2},
        {Ui::LANGUAGE_ENGLISH, FIRST_PAGE, {"buttonLanguageEnglish"}, 1},
        {Ui::LANGUAGE_KOREAN, FIRST_PAGE, {"buttonLanguageKorean"}, 1},
        {Ui::LANGUAGE_ENGLISH_CA, SECOND_PAGE, {"buttonLanguageEnglishCA"}, 2},
        // No button for a value outside the table; the page stays.
        {16, SECOND_PAGE, {}, 2},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.language);
        // Set behind the panel's back, so the panel learns of it only through update_text. The
        // manager accepts 16 as well.
        ASSERT_TRUE(instrument.Manager().setLanguage(c.language));
        panel.update_text();
        ExpectPage(c.shown, c.dot);
        EXPECT_EQ(CheckedNames(), c.checked);
    }
    EXPECT_TRUE(emitted.empty()) << "opening asks for nothing";
}

TEST_F(LanguagePanel, TheSettingsScreenGetsTheCurrentNameAndFlag)
{
    struct sCase
    {
        unsigned language;
        const char* name;
        const char* flag; // "" for no image
    };
    const sCase cases[] = {
        {Ui::LANGUAGE_KOREAN, "한국어", ":/icons/korea.png"},
        {Ui::LANGUAGE_FRENCH_CA, "Français", ":/icons/canada.png"},
        {Ui::LANGUAGE_PORTUGUESE, "Português", ":/icons/portugal.png"},
        {Ui::LANGUAGE_ENGLISH_UK, "English", ":/icons/uk.png"},
        {16, "Unknown", ""},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(instrument.Manager().setLanguage(c.language));
        // Called on the class with no update_text before it, so the answer must come from the
        // current language and not from what the panel last showed.
        EXPECT_EQ(InputLanguage::get_language_string(), c.name);
        // A missing icon gives an empty image, as for a value outside the table.
        const QImage expected = *c.flag != '\0' ? QImage(QString::fromLatin1(c.flag)) : QImage();
        EXPECT_EQ(Pixels(InputLanguage::get_flag().toImage()), Pixels(expected));
        if (*c.flag == '\0')
        {
            EXPECT_TRUE(InputLanguage::get_flag().isNull());
        }
    }
}
} // namespace
