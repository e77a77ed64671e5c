#pragma once
// Rules a screenshot or a grabbed widget must meet, in place of golden images: colours at the
// form's geometry, taken 2 px inside borders, within 4 per channel.
#include "tests/application/support/style-cases.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <gtest/gtest.h>
#include <string>

constexpr int COLOUR_TOLERANCE = 4;
constexpr int BORDER_INSET = 2;

bool ColourNear(QColor seen, QColor expected, int tolerance = COLOUR_TOLERANCE);
// rect shrunk by inset on every side.
QRect Inside(const QRect& rect, int inset = BORDER_INSET);

::testing::AssertionResult ColourAt(const QImage& image, QPoint at, QColor expected, int tolerance = COLOUR_TOLERANCE);
// Every pixel of the area within tolerance of expected (a plain background, an empty icon box).
::testing::AssertionResult AreaOneColour(const QImage& image, const QRect& area, QColor expected,
                                         int tolerance = COLOUR_TOLERANCE);
// Some pixel of the area further than tolerance from the area's first pixel (an icon drawn).
::testing::AssertionResult AreaNotOneColour(const QImage& image, const QRect& area, int tolerance = COLOUR_TOLERANCE);
// How many pixels of the area are within tolerance of colour.
int CountNear(const QImage& image, const QRect& area, QColor colour, int tolerance = COLOUR_TOLERANCE);
// The centre of the white pixels (each channel above 200) of the area, (-1, -1) without any;
// the whole image when the area is empty.
QPointF WhiteCentre(const QImage& image, const QRect& area = QRect());

// The look a style case asks for, checked at where the widget is in the image: the background
// 2 px inside the top and bottom border in the middle column, text pixels of the text colour and
// where they sit.
::testing::AssertionResult StyleCaseHolds(const QImage& image, const QRect& where, const sStyleCase& styleCase);

// <build>/tests/application/screenshots/<fileName>, the folder made: where the X tests keep
// their screenshots and the standard error of the programs they ran.
std::string ScreenshotPath(const std::string& fileName);
// Saves the image as <build>/tests/application/screenshots/<name>.png for people to look at;
// the path, "" when it could not be written.
std::string SaveScreenshot(const QImage& image, const std::string& name);
