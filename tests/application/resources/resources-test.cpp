// The resources as the screens meet them: the style sheet parses and its classes look as they
// should on grabbed widgets, every icon the screens name is there, the DejaVu faces register and
// CJK text finds a Noto Sans CJK face through fontconfig.
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/style-cases.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Qt's warnings while a test runs, so a sheet Qt cannot parse is seen.
QStringList warnings;

// Qt takes a plain function as its message handler, so the messages go to the list at file level
// and not into the fixture. Debug and info messages are dropped; the others are kept but not
// passed on, so they are not printed.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

// Sets the application's sheet around each test and collects what Qt says about it. A test builds
// its widgets, calls Polish to make the sheet take effect, and then looks at the widgets or at the
// warnings.
class StyleSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list outlives the fixture, so what an earlier test left in it must go before the new
        // handler starts to fill it.
        warnings.clear();
        previous = qInstallMessageHandler(KeepWarning);
        qApp->setStyleSheet(ReadStyleSheet());
    }

    void TearDown() override
    {
        // The handler and the sheet belong to the whole process. Both are put back so that the
        // tests that follow neither lose their messages nor inherit this look.
        qInstallMessageHandler(previous);
        qApp->setStyleSheet(QString());
    }

    // The sheet is parsed when the first widget is polished after it was set.
    static void Polish(QWidget& widget)
    {
        // Applies the sheet without showing the widget. The events that this posts are then
        // handled, so that sizes and fonts are settled when the test reads them.
        widget.ensurePolished();
        QApplication::processEvents();
    }

    QtMessageHandler previous = nullptr;
};

TEST_F(StyleSheet, TheResourceIsReadAndParsesWhereABrokenSheetWouldBeReported)
{
    // An empty sheet would parse without a warning, so the check below would pass even if the
    // resource could not be read.
    ASSERT_FALSE(ReadStyleSheet().isEmpty());
    struct sCase
    {
        const char* what;
        QString sheet;
        bool parses;
    };
    const sCase cases[] = {
        {"the application sheet", ReadStyleSheet(), true},
        // The same check sees a sheet Qt refuses.
        {"a rule cut short", QStringLiteral("*[Tag~=\"ButtonInput\"] { color: white; } } {"), false},
    };
    for (const sCase& c : cases)
    {
        // Drops the messages of the case before, which would otherwise be counted against this
        // sheet.
        warnings.clear();
        qApp->setStyleSheet(c.sheet);
        QPushButton button;
        // The property is a string list, and the sheet's ~= selector matches one word of it. A
        // widget can so carry several classes at once.
        button.setProperty("Tag", QStringList{QStringLiteral("ButtonInput")});
        Polish(button);
        // The list's contains compares whole messages, so the text must be exactly the one Qt
        // reports. The expectation works both ways: the good sheet must not produce it and the
        // broken one must.
        EXPECT_EQ(warnings.contains(QStringLiteral("Could not parse application stylesheet")), !c.parses)
            << c.what << ": " << warnings.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(StyleSheet, EveryStyleCaseLooksAsTheSheetSays)
{
    const std::vector<sStyleCase>& cases = StyleCases();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        std::unique_ptr<QWidget> widget(BuildStyleCaseWidget(cases[i]));
        // The widget gets the size of its cell in the style panel, so that the same rules hold
        // here and on the X server.
        widget->resize(StyleCaseGeometry(i).size());
        Polish(*widget);
        const QImage image = widget->grab().toImage();
        // The widget is grabbed alone, so the area to check is the whole image and not the case's
        // place on the panel.
        const ::testing::AssertionResult holds = StyleCaseHolds(image, image.rect(), cases[i]);
        EXPECT_TRUE(holds);
        if (!holds)
            SaveScreenshot(image, std::string("offscreen-") + cases[i].name);
    }
    // Looked at once after the loop, so it covers the messages from polishing and drawing all the
    // cases.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StyleSheet, SizeClassesFixTheirWidgetsSize)
{
    struct sCase
    {
        const char* word;
        QSize size;
    };
    const sCase cases[] = {
        {"ScrollButton", {60, 40}},
        {"ButtonMenu", {100, 80}},
        {"ButtonKeyboard", {68, 50}},
        {"ButtonAlphaKeyboard", {56, 56}},
    };
    for (const sCase& c : cases)
    {
        // Together with a look, as the forms give them. The sizes are those of the contents, so
        // the look's 1 px border comes around them.
        QPushButton button(QStringLiteral("a text far too long for any of these sizes"));
        button.setProperty("Tag", QStringList{QStringLiteral("ButtonInput"), QString::fromLatin1(c.word)});
        Polish(button);
        // Minimum and maximum must both be the class's size plus one pixel of border on each side,
        // so "ScrollButton" gives 62x42. With the two equal, the long text cannot stretch the
        // button.
        EXPECT_EQ(button.minimumSize(), c.size + QSize(2, 2)) << c.word;
        EXPECT_EQ(button.maximumSize(), c.size + QSize(2, 2)) << c.word;
    }
}

TEST_F(StyleSheet, TheMainWindowAsksForTheDejaVuFamily)
{
    QWidget window;
    // The name has to be set before Polish, as the sheet's rules are matched against the widget at
    // that moment.
    window.setObjectName(QStringLiteral("MainWindow"));
    Polish(window);
    // This is the family the font asks for, not the face the font database finds for it. The test
    // so checks the sheet's wording and not which fonts are installed.
    EXPECT_EQ(window.font().family(), QStringLiteral("DejaVuSans"));
}

TEST(Fonts, TheFourDejaVuFacesOfTheStartUpRegisterFromTheResources)
{
    struct sCase
    {
        const char* path;
        const char* family;
        bool bold;
    };
    const sCase cases[] = {
        {":/fonts/DejaVuSans.ttf", "DejaVu Sans", false},
        {":/fonts/DejaVuSans-Bold.ttf", "DejaVu Sans", true},
        {":/fonts/DejaVuSansMono.ttf", "DejaVu Sans Mono", false},
        {":/fonts/DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono", true},
    };
    for (const sCase& c : cases)
    {
        const QString path = QString::fromLatin1(c.path);
        // Gives -1 when the file is missing or is no font, which the assertion below catches
        // before the id is used.
        const int id = QFontDatabase::addApplicationFont(path);
        ASSERT_GE(id, 0) << c.path;
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QString::fromLatin1(c.family)}) << c.path;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.path;
        // The face is built from the file's own bytes, so its weight is that of this file and not
        // of another face the font database might match. The pixel size of 12 has no bearing on
        // it.
        const QRawFont face(file.readAll(), 12);
        // Compares two truth values, so a regular face that turns out bold fails just as a bold
        // one that is not.
        EXPECT_EQ(face.weight() >= QFont::Bold, c.bold) << c.path << " weight " << face.weight();
    }
    // The CJK face of the start-up's list is not compiled in: fontconfig supplies it.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/fonts/NotoSansCJKsc-Regular.otf")));
}

TEST(Fonts, ChineseJapaneseAndKoreanTextIsDrawnWithANotoSansCjkFace)
{
    // Registered here as well, so that the test does not depend on the one above having run.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    for (const char* text : {"中文", "日本語", "한국어"})
    {
        QTextLayout layout(QString::fromUtf8(text), QFont(QStringLiteral("DejaVu Sans"), 16));
        // A layout has no glyph runs until a line was made between beginLayout and endLayout. One
        // line is enough for these short texts.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_FALSE(runs.isEmpty()) << text;
        // One text can be split into several runs with different faces, so each run is checked and
        // not just the first.
        for (const QGlyphRun& run : runs)
            EXPECT_TRUE(run.rawFont().familyName().startsWith(QStringLiteral("Noto Sans CJK")))
                << text << " drawn with " << run.rawFont().familyName().toStdString();
    }
}

// Every icon the screens and panels name. The SVGs come with the icons' own change: until
// resources/icons holds one, this test skips.
const char* const ICON_NAMES[] = {
    "accept",
    "arrowleft",
    "arrowright",
    "back",
    "backspace",
    "blank",
    "brazil",
    "cal_button_icon",
    "caldata",
    "calibrate",
    "canada",
    "cancel",
    "cboxn",
    "cboxy",
    "china",
    "circle",
    "circle_active",
    "cloud",
    "display",
    "emm_cal",
    "forward",
    "france",
    "germany",
    "head",
    "head_height",
    "home",
    "info",
    "italy",
    "japan",
    "korea",
    "level",
    "linearity",
    "locked",
    "menu",
    "mexico",
    "motor",
    "motor-issue",
    "motor_green",
    "options",
    "poland",
    "portugal",
    "remote_connection",
    "remote_connection_activity",
    "russia",
    "service",
    "settings",
    "smarthead",
    "spain",
    "stopwatch",
    "target_white",
    "timer",
    "uk",
    "unlocked",
    "unstable",
    "upgrade",
    "usa",
    "warning",
    "warning_grey",
    "zero-atmosphere",
    "zero_button_icon",
};

// Compares the icon sources in the source tree with the PNGs compiled into the resources. A skip
// in SetUp keeps the test's body from running.
class Icons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (folder.entryList({QStringLiteral("*.svg")}, QDir::Files).isEmpty())
            GTEST_SKIP() << "application/resources/icons holds no SVG yet (the icons come with their own change)";
    }

    const QDir folder{QStringLiteral(HVX_SOURCE_DIR "/application/resources/icons")};
};

TEST_F(Icons, EveryIconTheScreensNameIsInTheResources)
{
    // Pins the length of the list, so adding or removing a name means changing this number too.
    EXPECT_EQ(std::size(ICON_NAMES), 60U);
    for (const char* name : ICON_NAMES)
    {
        const QString path = QStringLiteral(":/icons/%1.png").arg(QString::fromLatin1(name));
        // The image is null when the resource is missing and also when it cannot be decoded as an
        // image.
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString() << " is missing";
    }
}

TEST_F(Icons, EverySvgIsRenderedAtTheSizeItsManifestLineGives)
{
    std::map<QString, QSize> sizes;
    QFile manifest(folder.filePath(QStringLiteral("icon-sizes.txt")));
    // If the manifest cannot be opened, the map stays empty and 48x48 is expected of each icon.
    if (manifest.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        QTextStream in(&manifest);
        while (!in.atEnd())
        {
            const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A line counts when it has exactly three fields, so "blank 64 64" is entered while an
            // empty line or one that opens with # is passed over.
            if (fields.size() == 3 && !fields[0].startsWith(QLatin1Char('#')))
                sizes[fields[0]] = QSize(fields[1].toInt(), fields[2].toInt());
        }
    }
    for (const QString& svg : folder.entryList({QStringLiteral("*.svg")}, QDir::Files))
    {
        // Takes off the four characters of ".svg", so "back.svg" gives "back", the key in the
        // manifest and the name of the PNG.
        const QString name = svg.left(svg.size() - 4);
        const QImage icon(QStringLiteral(":/icons/%1.png").arg(name));
        ASSERT_FALSE(icon.isNull()) << name.toStdString() << " was not rendered";
        const auto size = sizes.find(name);
        EXPECT_EQ(icon.size(), size != sizes.end() ? size->second : QSize(48, 48)) << name.toStdString();
        // Each is drawn, except "blank", which is transparent throughout.
        const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
        // Despite its name this counts pixels with an alpha above 0, so half transparent ones are
        // included. For "blank" that makes the check strict: even a faint pixel fails it.
        int opaque = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                opaque += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
        if (name == QLatin1String("blank"))
            EXPECT_EQ(opaque, 0) << "blank is not transparent";
        else
            EXPECT_GT(opaque, 0) << name.toStdString() << " is empty";
    }
}
} // namespace
