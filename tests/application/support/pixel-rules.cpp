/*
 * Judges screenshots by the colours of their pixels and stores them for a person to look at. The
 * checks rest on ColourNear() and return an assertion result that tells what was seen and where.
 * Checks of a point or an area fail when it reaches outside the image, while CountNear() and
 * WhiteCentre() clip the area to the image instead.
 */
#include "tests/application/support/pixel-rules.h"

#include <QDir>
#include <cstdlib>

namespace
{
std::string Describe(QColor colour)
{
    return "(" + std::to_string(colour.red()) + ", " + std::to_string(colour.green()) + ", " +
           std::to_string(colour.blue()) + ")";
}

std::string Describe(QPoint at)
{
    return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

QColor Pixel(const QImage& image, int x, int y)
{
    return QColor::fromRgb(image.pixel(x, y));
}
} // namespace

bool ColourNear(QColor seen, QColor expected, int tolerance)
{
    // Each channel is compared by itself and the limit is included: white with a tolerance of 60
    // accepts channels from 195 up.
    return std::abs(seen.red() - expected.red()) <= tolerance &&
           std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance;
}

QRect Inside(const QRect& rect, int inset)
{
    // Takes the inset off all four sides, so a 100 x 80 rectangle with an inset of 2 becomes 96 x
    // 76.
    return rect.adjusted(inset, inset, -inset, -inset);
}

::testing::AssertionResult ColourAt(const QImage& image, QPoint at, QColor expected, int tolerance)
{
    // Checked first, because QImage::pixel() has no valid result for a point outside the image.
    if (!image.rect().contains(at))
        return ::testing::AssertionFailure() << "point " << Describe(at) << " outside the image";
    const QColor seen = Pixel(image, at.x(), at.y());
    if (ColourNear(seen, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << Describe(at) << " " << Describe(seen) << ", expected "
                                         << Describe(expected) << " within " << tolerance;
}

::testing::AssertionResult AreaOneColour(const QImage& image, const QRect& area, QColor expected, int tolerance)
{
    // The intersection differs from the area as soon as a part of it lies outside; a null image
    // fails here too.
    const QRect inImage = area & image.rect();
    if (inImage != area || area.isEmpty())
        return ::testing::AssertionFailure() << "area outside the image";
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!ColourNear(Pixel(image, x, y), expected, tolerance))
                return ::testing::AssertionFailure()
                       << "at " << Describe(QPoint(x, y)) << " " << Describe(Pixel(image, x, y))
                       << ", expected the whole area " << Describe(expected);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AreaNotOneColour(const QImage& image, const QRect& area, int tolerance)
{
    const QRect inImage = area & image.rect();
    if (inImage != area || area.isEmpty())
        return ::testing::AssertionFailure() << "area outside the image";
    // Every pixel is compared with this first one and not with its neighbour, so a slow gradient
    // is noticed once it has drifted beyond the tolerance.
    const QColor first = Pixel(image, area.left(), area.top());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!ColourNear(Pixel(image, x, y), first, tolerance))
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the whole area is " << Describe(first);
}

int CountNear(const QImage& image, const QRect& area, QColor colour, int tolerance)
{
    int count = 0;
    // An area wholly outside the image leaves an empty intersection, the loops do not run and the
    // count is 0.
    const QRect inImage = area & image.rect();
    for (int y = inImage.top(); y <= inImage.bottom(); ++y)
        for (int x = inImage.left(); x <= inImage.right(); ++x)
            count += ColourNear(Pixel(image, x, y), colour, tolerance) ? 1 : 0;
    return count;
}

::testing::AssertionResult StyleCaseHolds(const QImage& image, const QRect& where, const sStyleCase& styleCase)
{
    // The colours are sampled on the middle column, at the first and last row inside the inset, to
    // keep off the widget's edge. An invalid colour in the case leaves out its check.
    const QRect inside = Inside(where);
    const int middle = inside.center().x();
    if (styleCase.top.isValid())
        if (auto top = ColourAt(image, {middle, inside.top()}, styleCase.top); !top)
            return top << " (" << styleCase.name << ", top)";
    if (styleCase.bottom.isValid())
        if (auto bottom = ColourAt(image, {middle, inside.bottom()}, styleCase.bottom); !bottom)
            return bottom << " (" << styleCase.name << ", bottom)";
    if (!styleCase.text.isValid())
        return ::testing::AssertionSuccess();

    // The strokes of the bold text hold pixels of its pure colour; antialiased edges do not count,
    // nor the rows of the rounded corners (radius 7), where the border blends into what is behind.
    const QRect textArea = inside.adjusted(0, 5, 0, -5);
    // The limits start crossed, just beyond the opposite edges, so the first matching pixel sets
    // both.
    int left = textArea.right() + 1;
    int right = textArea.left() - 1;
    int count = 0;
    for (int y = textArea.top(); y <= textArea.bottom(); ++y)
        for (int x = textArea.left(); x <= textArea.right(); ++x)
            if (ColourNear(Pixel(image, x, y), styleCase.text, COLOUR_TOLERANCE))
            {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // A few stray pixels of the colour do not count as text. Returning here also keeps the crossed
    // limits of an empty search out of the placement checks below.
    if (count < 20)
        return ::testing::AssertionFailure() << styleCase.name << ": " << count << " text pixels of "
                                             << Describe(styleCase.text) << ", expected the text in that colour";
    // Text from x 40 to 101 has its centre at 70, which passes for a widget centred on 72, as up
    // to 4 px either way is allowed.
    const int textCentre = (left + right) / 2;
    if (styleCase.place == eTextPlace::CENTRE && std::abs(textCentre - where.center().x()) > 4)
        return ::testing::AssertionFailure() << styleCase.name << ": text from x " << left << " to " << right
                                             << ", expected it centred on " << where.center().x();
    // Left aligned: 8 px padding inside the 1 px border, and the glyph's own bearing.
    if (styleCase.place == eTextPlace::LEFT && (left < where.left() + 8 || left > where.left() + 14))
        return ::testing::AssertionFailure() << styleCase.name << ": text starts at x " << left - where.left()
                                             << " of the widget, expected it left after 8 px padding";
    return ::testing::AssertionSuccess();
}

std::string ScreenshotPath(const std::string& fileName)
{
    const QString folder = QStringLiteral(HVX_SCREENSHOT_DIR);
    // mkpath() creates missing parent folders as well and succeeds when the folder exists. Its
    // result is not looked at, so a folder that can't be made shows only when a file is written.
    QDir().mkpath(folder);
    return (folder + QLatin1Char('/') + QString::fromStdString(fileName)).toStdString();
}

std::string SaveScreenshot(const QImage& image, const std::string& name)
{
    const std::string path = ScreenshotPath(name + ".png");
    // The empty string tells the caller that the image was not written.
    return image.save(QString::fromStdString(path), "PNG") ? path : "";
}

QPointF WhiteCentre(const QImage& image, const QRect& area)
{
    // An empty area stands for the whole image. One that lies outside the image ends with no
    // pixels and gives (-1, -1), a point no real centre can have.
    const QRect within = area.isEmpty() ? image.rect() : area & image.rect();
    double sumX = 0;
    double sumY = 0;
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
            {
                sumX += x;
                sumY += y;
                ++n;
            }
        }
    // The mean keeps its fraction: white pixels at x 10 and 13 give 11.5. With none found, the
    // early answer also avoids a division by zero.
    return n == 0 ? QPointF(-1, -1) : QPointF(sumX / n, sumY / n);
}
