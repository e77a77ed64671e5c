// The build's icon tool, run as the build runs it: an SVG and the size manifest in, a PNG out.
#include "tests/application/support/x-server.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace
{
// A 10x10 drawing, red all over.
const char* const RED_SQUARE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";
// The root element holds no shape, so a PNG that is transparent throughout is the right result
// here and not a sign that the tool failed.
const char* const NOTHING_DRAWN = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 48 48">
</svg>)";
// Text needs the tool's font machinery (without it Qt crashes while laying it out).
const char* const TEXT = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
<text x="2" y="30" font-size="28" fill="#00ff00">Hi</text></svg>)";

class RenderIcon : public ::testing::Test
{
protected:
    // The temporary folder's full path to a file, as a std::string because the tool's arguments
    // are passed as such.
    std::string Path(const QString& name) const { return folder.filePath(name).toStdString(); }

    // Writes NAME.svg (and the manifest when given), runs the tool; its exit code.
    int Render(const QString& name, const char* svg, const std::optional<QString>& manifest)
    {
        Write(name + QStringLiteral(".svg"), svg);
        std::vector<std::string> args{Path(name + QStringLiteral(".svg")), Path(name + QStringLiteral(".png"))};
        // An empty optional leaves the third argument out, while an empty QString still writes a
        // manifest of no bytes and passes its path. The two are different calls of the tool.
        if (manifest)
        {
            Write(QStringLiteral("icon-sizes.txt"), manifest->toUtf8());
            args.push_back(Path(QStringLiteral("icon-sizes.txt")));
        }
        return RunProgram(HVX_RENDER_ICON, args, {}, 30000);
    }

    QImage Png(const QString& name) const
    {
        // A missing or unreadable file gives a null image, which stays null through the conversion
        // and so fails the size checks. ARGB32 is not premultiplied, so pixels can be compared
        // with qRgba values directly.
        return QImage(folder.filePath(name + QStringLiteral(".png"))).convertToFormat(QImage::Format_ARGB32);
    }

    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        // The assertion returns from this helper alone: the test is marked failed, but Render goes
        // on to start the tool.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Removed with its contents when the fixture is destroyed. GoogleTest builds a new fixture for
    // each test, so files pass between the cases of one test but not between tests.
    QTemporaryDir folder;
};

TEST_F(RenderIcon, TakesTheSizeOfItsManifestLineElse48By48)
{
    struct sCase
    {
        const char* what;
        std::optional<QString> manifest;
        QSize size;
    };
    // The sizes are chosen to tell the outcomes apart: 30 and 24 come from the line for "red", 20
    // would be the other icon's, and 48 is the default.
    const sCase cases[] = {
        {"its line", QStringLiteral("other 20 20\nred 30 30\n"), {30, 30}},
        {"its line among comments, blank lines and spaces",
         QStringLiteral("# name width height\n\n  red   24  24  # shown in the title\n"),
         {24, 24}},
        {"no line for it", QStringLiteral("other 20 20\n"), {48, 48}},
        {"an empty manifest", QString(), {48, 48}},
        {"no manifest", std::nullopt, {48, 48}},
    };
    for (const sCase& c : cases)
    {
        ASSERT_EQ(Render(QStringLiteral("red"), RED_SQUARE, c.manifest), 0) << c.what;
        const QImage png = Png(QStringLiteral("red"));
        EXPECT_EQ(png.size(), c.size) << c.what;
        // The middle pixel, (15, 15) for 30x30, lies far from the edges, where smoothing could
        // blend the red.
        EXPECT_EQ(png.pixel(c.size.width() / 2, c.size.height() / 2), qRgba(255, 0, 0, 255)) << c.what;
    }
}

TEST_F(RenderIcon, KeepsTheDrawingsAspectCentredOnATransparentGround)
{
    // The 10x10 drawing fits 40x20 at the smaller of the factors 4 and 2, so it becomes 20x20 and
    // covers x from 10 to 29. Columns 4 and 35, tested below, lie on either side of it.
    ASSERT_EQ(Render(QStringLiteral("red"), RED_SQUARE, QStringLiteral("red 40 20\n")), 0);
    const QImage png = Png(QStringLiteral("red"));
    ASSERT_EQ(png.size(), QSize(40, 20));
    // The square fills the middle 20x20, the sides stay clear.
    EXPECT_EQ(png.pixel(20, 10), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(png.pixel(4, 10)), 0);
    EXPECT_EQ(qAlpha(png.pixel(35, 10)), 0);
}

TEST_F(RenderIcon, AnEmptyDrawingGivesATransparentIcon)
{
    ASSERT_EQ(Render(QStringLiteral("blank"), NOTHING_DRAWN, QStringLiteral("blank 64 64\n")), 0);
    const QImage png = Png(QStringLiteral("blank"));
    ASSERT_EQ(png.size(), QSize(64, 64));
    // An assertion and not an expectation, so that a wrong icon stops at its first bad pixel
    // instead of reporting up to 4096 of them.
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            ASSERT_EQ(qAlpha(png.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(RenderIcon, DrawsText)
{
    ASSERT_EQ(Render(QStringLiteral("text"), TEXT, std::nullopt), 0);
    const QImage png = Png(QStringLiteral("text"));
    int green = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            green += png.pixel(x, y) == qRgba(0, 255, 0, 255) ? 1 : 0;
    // Smoothed glyph edges are partly transparent and are not counted, so the bound is low: it
    // asks that glyphs were drawn, not for their exact shape.
    EXPECT_GT(green, 10);
}

TEST_F(RenderIcon, RefusesABadDrawingOrManifestAndLeavesNoPng)
{
    struct sCase
    {
        const char* what;
        const char* svg;
        QString manifest;
    };
    // The first two cases pass an empty manifest, which is accepted elsewhere, so the drawing
    // alone can cause the refusal. In "a bad line for another icon" the line for "red" is good,
    // which shows that the whole manifest is checked.
    const sCase cases[] = {
        {"no SVG", "this is no drawing", QString()},
        {"a cut SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect)", QString()},
        {"a size missing", RED_SQUARE, QStringLiteral("red 30\n")},
        {"a size that is no number", RED_SQUARE, QStringLiteral("red 30 high\n")},
        {"a zero size", RED_SQUARE, QStringLiteral("red 0 30\n")},
        {"a size beyond the display", RED_SQUARE, QStringLiteral("red 4000 30\n")},
        {"a bad line for another icon", RED_SQUARE, QStringLiteral("red 30 30\nother 30\n")},
        {"two lines for it", RED_SQUARE, QStringLiteral("red 30 30\nred 20 20\n")},
    };
    for (const sCase& c : cases)
    {
        // Clears the output before the run, so that a PNG found afterwards can only come from this
        // case. That there is nothing to remove in the first case does not matter.
        QFile::remove(folder.filePath(QStringLiteral("red.png")));
        EXPECT_NE(Render(QStringLiteral("red"), c.svg, c.manifest), 0) << c.what;
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("red.png")))) << c.what;
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("red.png.part")))) << c.what;
    }
}
} // namespace
