// The line graph as painted: where its values land, what a zero range or a value that is no
// number draws (the frame, zero line and labels only, nothing undefined), and when it repaints.
#include "application/widgets/m-line-graph.h"
#include "tests/application/support/paint-counter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INFINITE = std::numeric_limits<double>::infinity();

bool IsWhite(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// Darker greens such as (0, 128, 0) count too; white fails on its red and blue.
bool IsGreen(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) > 120 && qBlue(pixel) < 60;
}

// On black, so that every white pixel is a value's and every green one the frame's or a label's.
class cGraph
{
public:
    cGraph(int width, int height)
    {
        QPalette black;
        black.setColor(QPalette::Window, Qt::black);
        graph.setPalette(black);
        graph.setAutoFillBackground(true);
        graph.resize(width, height);
    }
    QImage Paint() { return graph.grab().toImage(); }
    static int WhitePixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += IsWhite(image.pixel(x, y)) ? 1 : 0;
        return count;
    }
    // Any white pixel within one pixel of (x, y).
    static bool WhiteNear(const QImage& image, int x, int y)
    {
        // The 3 x 3 block absorbs rounding and line smoothing. The rectangle check keeps the reads
        // inside the image for points on its edge, such as (75, 0).
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(x + dx, y + dy) && IsWhite(image.pixel(x + dx, y + dy)))
                    return true;
        return false;
    }

    MLineGraph graph;
};

TEST(LineGraph, TwoValuesAcrossTheRangeJoinTheCorners)
{
    cGraph g(101, 51);
    // No range is set, so the corners rest on the graph's default reaching from -0.01 to 0.01. The
    // values then land on (0, 0) and (100, 50), and the segment passes y = x / 2: at x 30 it is at
    // y 15.
    g.graph.setData({-0.01, 0.01});
    const QImage image = g.Paint();
    for (int x : {10, 30, 50, 70, 90})
        EXPECT_TRUE(cGraph::WhiteNear(image, x, x / 2)) << "on the segment at x " << x;
    // At x 50 the segment is at y 25 and at x 30 at y 15, both well away from these points.
    EXPECT_FALSE(cGraph::WhiteNear(image, 50, 10));
    EXPECT_FALSE(cGraph::WhiteNear(image, 30, 40));
    // The dot at (100, 50) reaches 3 pixels above its point, where the segment does not.
    EXPECT_TRUE(IsWhite(image.pixel(99, 47)) || IsWhite(image.pixel(100, 47)));
    EXPECT_FALSE(cGraph::WhiteNear(image, 95, 43)) << "nothing between the segment and the dot";
}

TEST(LineGraph, HorizontalPutsTheMaximumAtTheTopAsItsLabel)
{
    cGraph g(101, 51);
    g.graph.setHorizontal(true);
    g.graph.setData({-0.01, 0.01});
    const QImage image = g.Paint();
    // Values now run left to right with the maximum up, so the segment climbs from (0, 50) to
    // (100, 0): at x 30 it is at y 35.
    for (int x : {10, 30, 50, 70, 90})
        EXPECT_TRUE(cGraph::WhiteNear(image, x, 50 - x / 2)) << "on the segment at x " << x;
    EXPECT_FALSE(cGraph::WhiteNear(image, 20, 20));
    // Read at x 60 because the segment crosses the zero line at x 50 and would cover it there; at
    // x 60 it is already up at y 20.
    EXPECT_TRUE(IsGreen(image.pixel(60, 25))) << "the zero line at mid-height";
}

struct sNoValuesCase
{
    const char* what;
    double range;
    std::vector<double> values;
};

class NothingButTheFrame : public ::testing::TestWithParam<sNoValuesCase>
{
};

TEST_P(NothingButTheFrame, DrawsFrameZeroLineAndLabels)
{
    for (bool horizontal : {false, true})
    {
        cGraph g(201, 101);
        g.graph.setHorizontal(horizontal);
        g.graph.setMinMax(GetParam().range);
        g.graph.setData(GetParam().values);
        const QImage image = g.Paint();
        // Not a single white pixel, so a lone value must not leave a dot either.
        EXPECT_EQ(cGraph::WhitePixels(image), 0) << GetParam().what;
        // The bottom edge may fall on either of the last two rows, depending on how the pen is
        // placed.
        EXPECT_TRUE(IsGreen(image.pixel(150, 100)) || IsGreen(image.pixel(150, 99))) << "the frame";
        if (horizontal)
            EXPECT_TRUE(IsGreen(image.pixel(150, 50))) << "the zero line";
        else
            EXPECT_TRUE(IsGreen(image.pixel(100, 75))) << "the zero line";
    }
}

// The cases are named by index, because their descriptions hold spaces, which a test name may not.
// In the zero range case, plain division would make 0.5 / 0 infinite and 0.0 / 0 no number, so
// both kinds of bad coordinate are covered.
INSTANTIATE_TEST_SUITE_P(
    LineGraph, NothingButTheFrame,
    ::testing::Values(sNoValuesCase{"no value", 0.01, {}}, sNoValuesCase{"one value", 0.01, {0.0}},
                      sNoValuesCase{"a zero range", 0.0, {0.5, -0.5, 0.0, 0.1}},
                      sNoValuesCase{"a range that is no number", NOT_A_NUMBER, {0.5, -0.5, 0.0}},
                      sNoValuesCase{"an infinite range", INFINITE, {0.5, -0.5, 0.0}},
                      sNoValuesCase{"values that are no numbers", 0.01, {NOT_A_NUMBER, INFINITE, -INFINITE}}),
    [](const ::testing::TestParamInfo<sNoValuesCase>& info) { return std::to_string(info.index); });

TEST(LineGraph, AValueThatIsNoNumberIsLeftOutWithItsSegments)
{
    cGraph g(101, 51);
    // Points: (0, 0), none, (100, 25), none, (50, 50).
    g.graph.setData({-0.01, NOT_A_NUMBER, 0.01, INFINITE, 0.0});
    // Five values over rows 0 to 50 lie 12.5 rows apart, so index 2 falls on row 25 and index 4 on
    // row 50. The left-out values keep their rows; the others do not move up.
    const QImage image = g.Paint();
    EXPECT_TRUE(cGraph::WhiteNear(image, 1, 1));
    EXPECT_TRUE(cGraph::WhiteNear(image, 99, 25));
    EXPECT_TRUE(cGraph::WhiteNear(image, 50, 48));
    // (50, 12) is halfway from (0, 0) to (100, 25), and (75, 37) halfway from there to (50, 50): a
    // line joining the neighbours of a left-out value would pass through them.
    EXPECT_FALSE(cGraph::WhiteNear(image, 50, 12)) << "no segment across the left-out value";
    EXPECT_FALSE(cGraph::WhiteNear(image, 75, 37));
    EXPECT_FALSE(cGraph::WhiteNear(image, 50, 24)) << "no segment from a point far off the widget";
}

TEST(LineGraph, AValueFarBeyondTheRangeRunsOffTheWidget)
{
    cGraph g(101, 51);
    // (50, 0) to a point a long way right of the widget: the visible part runs along the top.
    g.graph.setData({0.0, 1e300});
    // Divided by a range of 0.01 the value is still finite as a double but far too large for an
    // int, so a careless conversion would send the line elsewhere. The true slope is so small that
    // the line stays on row 0 across the visible columns.
    const QImage image = g.Paint();
    EXPECT_TRUE(cGraph::WhiteNear(image, 75, 0));
    EXPECT_FALSE(cGraph::WhiteNear(image, 75, 10));
}

TEST(LineGraph, TheLabelsSitInTheirCorners)
{
    auto greenIn = [](const QImage& image, const QRect& box) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (IsGreen(image.pixel(x, y)))
                    return true;
        return false;
    };
    // No data is set: the labels do not depend on values.
    cGraph vertical(301, 101);
    QImage image = vertical.Paint();
    // The boxes start 3 pixels in, so the green of the frame at the edge does not pass for a
    // label.
    EXPECT_TRUE(greenIn(image, QRect(3, 3, 30, 14))) << "the minimum at the left";
    EXPECT_TRUE(greenIn(image, QRect(260, 3, 30, 14))) << "the maximum at the right";
    EXPECT_FALSE(greenIn(image, QRect(3, 53, 30, 14))) << "no zero label";

    cGraph horizontal(301, 101);
    horizontal.graph.setHorizontal(true);
    image = horizontal.Paint();
    EXPECT_TRUE(greenIn(image, QRect(3, 3, 30, 14))) << "the maximum at the top";
    // The zero line runs at row 50, so a box from row 53 down sees only the label below it.
    EXPECT_TRUE(greenIn(image, QRect(3, 53, 30, 14))) << "zero at mid-height";
    EXPECT_TRUE(greenIn(image, QRect(3, 83, 30, 14))) << "the minimum at the bottom";
    EXPECT_FALSE(greenIn(image, QRect(260, 3, 30, 14)));
}

TEST(LineGraph, OnlyTheOrientationRepaintsNewValuesWaitForTheCaller)
{
    cGraph g(101, 51);
    g.graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.graph));
    // Paints left over from showing the graph are flushed before counting starts.
    QCoreApplication::processEvents();
    cPaintCounter counter;
    g.graph.installEventFilter(&counter);
    g.graph.setData({-0.01, 0.01});
    g.graph.setMinMax(0.02);
    // Queued repaints are delivered before the check, so a count of 0 shows that neither setter
    // asked for one.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    g.graph.setHorizontal(true);
    // The orientation's repaint may be queued, so events are processed before it is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

TEST(LineGraph, ACopyDrawsTheSameValues)
{
    cGraph g(101, 51);
    g.graph.setData({-0.01, 0.01});
    MLineGraph copy(g.graph);
    EXPECT_EQ(copy.parent(), nullptr);
    // Palette, background fill and size are set to match by hand, so what the copied graph itself
    // holds is left to make a difference.
    copy.setPalette(g.graph.palette());
    copy.setAutoFillBackground(true);
    copy.resize(101, 51);
    // QImage compares size and pixels, so one differing pixel fails the test.
    EXPECT_TRUE(copy.grab().toImage() == g.Paint());
}
} // namespace
