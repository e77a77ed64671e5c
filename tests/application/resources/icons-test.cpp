// The icon drawings and their size list: the build renders every SVG of the folder at the size
// the list gives, so a drawing the SVG renderer cannot read, or one missing from the list or
// listed without a drawing, would leave a screen without its icon.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
const QString iconDir = QStringLiteral(HVX_ICON_DIR);

struct sSize
{
    int width;
    int height;
};

// name -> size; a malformed or repeated line fails the test where it is read.
std::map<std::string, sSize> ReadSizes()
{
    std::map<std::string, sSize> sizes;
    QFile file(iconDir + "/icon-sizes.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << "no icon-sizes.txt";
    QTextStream in(&file);
    int lineNo = 0;
    while (!in.atEnd())
    {
        const QString line = in.readLine();
        ++lineNo;
        const QStringList fields = line.split(' ');
        bool okW = false;
        bool okH = false;
        const int w = fields.value(1).toInt(&okW);
        const int h = fields.value(2).toInt(&okH);
        if (fields.size() != 3 || fields[0].isEmpty() || !okW || !okH)
        {
            ADD_FAILURE() << "line " << lineNo << " is not \"name width height\": " << line.toStdString();
            continue;
        }
        EXPECT_TRUE(sizes.emplace(fields[0].toStdString(), sSize{w, h}).second)
            << fields[0].toStdString() << " listed twice";
    }
    return sizes;
}

std::set<std::string> Drawings()
{
    std::set<std::string> names;
    for (const QString& file : QDir(iconDir).entryList({"*.svg"}, QDir::Files))
        names.insert(file.chopped(4).toStdString());
    return names;
}

// What the SVG renderer draws as written: shapes, groups and gradients with presentation
// attributes. It skips filters and masks without a word and takes text from whatever fonts
// the machine has, so a drawing using them would look different on the instrument.
std::string UnrenderedParts(const QString& path)
{
    static const QSet<QString> elements = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line",
                                           "polyline", "polygon", "linearGradient", "stop"};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    QXmlStreamReader xml(&file);
    QStringList found;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!elements.contains(xml.name().toString()))
            found << "<" + xml.name().toString() + ">";
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.name() == QLatin1String("style") || attribute.name() == QLatin1String("class"))
                found << attribute.name().toString() + "=";
    }
    if (xml.hasError())
        found << xml.errorString();
    return found.join(' ').toStdString();
}

int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}
} // namespace

TEST(IconsTest, EveryDrawingIsListedWithASizeOnTheScreenAndRendersAsDrawn)
{
    const std::map<std::string, sSize> sizes = ReadSizes();
    const std::set<std::string> drawings = Drawings();
    ASSERT_FALSE(drawings.empty()) << "no SVG in " << iconDir.toStdString();

    for (const std::string& name : drawings)
        EXPECT_EQ(sizes.count(name), 1u) << name << ".svg has no line in icon-sizes.txt";
    for (const auto& [name, size] : sizes)
    {
        EXPECT_EQ(drawings.count(name), 1u) << name << " is listed but has no drawing";
        EXPECT_TRUE(size.width > 0 && size.height > 0 && size.width <= 800 && size.height <= 480)
            << name << " " << size.width << " x " << size.height << " does not fit the 800 x 480 screen";
    }

    for (const std::string& name : drawings)
    {
        SCOPED_TRACE(name);
        const QString path = iconDir + "/" + QString::fromStdString(name) + ".svg";
        EXPECT_EQ(UnrenderedParts(path), "");
        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid());

        // At its listed size a drawing shows something, and "blank" shows nothing at all.
        const auto size = sizes.find(name);
        if (!renderer.isValid() || size == sizes.end() || size->second.width <= 0 || size->second.height <= 0)
            continue;
        QImage image(size->second.width, size->second.height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        if (name == "blank")
            EXPECT_EQ(OpaquePixels(image), 0);
        else
            EXPECT_GT(OpaquePixels(image), image.width() * image.height() / 20) << "hardly anything drawn";
    }
}
