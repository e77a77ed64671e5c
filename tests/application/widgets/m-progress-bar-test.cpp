// The progress bar as painted: how many columns a value fills, clamping, resizing, repainting,
// and the style sheet's background beside the fill.
#include "application/widgets/m-progress-bar.h"
#include "tests/application/support/paint-counter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QVariant>

namespace
{
// The comparisons mask both sides with 0xFFFFFF, so the alpha byte never decides whether a pixel
// counts as filled.
const QRgb BAR = qRgb(0x60, 0x90, 0xC0);

// The filled columns of the middle row; the fill must be one run from the left.
int FilledColumns(MProgressBar& bar)
{
    // grab() renders the widget without it being shown, so callers need only set a size and a
    // value.
    const QImage image = bar.grab().toImage();
    const int y = image.height() / 2;
    int filled = 0;
    while (filled < image.width() && (image.pixel(filled, y) & 0xFFFFFF) == (BAR & 0xFFFFFF))
        ++filled;
    // The first loop stops at the first other colour; this one fails for a bar-coloured pixel
    // further right, so a gap cannot pass as a shorter fill.
    for (int x = filled; x < image.width(); ++x)
        EXPECT_NE(image.pixel(x, y) & 0xFFFFFF, BAR & 0xFFFFFF) << "column " << x;
    return filled;
}

struct sFillCase
{
    int width;
    int value;
    // Expected width * value / 1000, rounded down, with the value held to 0..1000: 599 * 500 /
    // 1000 = 299.5 gives 299, and 999 * 1 / 1000 gives 0.
    int filled;
};

void PrintTo(const sFillCase& fill, std::ostream* out)
{
    *out << fill.width << " wide at " << fill.value;
}

class ProgressBarFill : public ::testing::TestWithParam<sFillCase>
{
};

TEST_P(ProgressBarFill, FillsValueTimesWidthInPerMille)
{
    MProgressBar bar;
    bar.resize(GetParam().width, 20);
    bar.setValue(GetParam().value);
    EXPECT_EQ(FilledColumns(bar), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(ProgressBar, ProgressBarFill,
                         ::testing::Values(sFillCase{599, 500, 299}, sFillCase{600, 500, 300},
                                           sFillCase{600, 1000, 600}, sFillCase{599, 1500, 599}, sFillCase{599, -5, 0},
                                           sFillCase{599, 0, 0}, sFillCase{999, 1, 0}, sFillCase{1000, 1, 1},
                                           sFillCase{1000, 999, 999}));

TEST(ProgressBar, AResizeRefillsAtTheNewWidth)
{
    MProgressBar bar;
    bar.resize(599, 20);
    bar.setValue(500);
    ASSERT_EQ(FilledColumns(bar), 299);
    // No new setValue here: the fill must follow the width alone, 200 * 500 / 1000 = 100.
    bar.resize(200, 20);
    EXPECT_EQ(FilledColumns(bar), 100);
    // A value below the range must not spoil the next one: 250 at 200 wide gives 50.
    bar.setValue(-5);
    bar.setValue(250);
    EXPECT_EQ(FilledColumns(bar), 50);
}

TEST(ProgressBar, TheFillTakesTheFullHeight)
{
    MProgressBar bar;
    bar.resize(100, 30);
    bar.setValue(1000);
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixel(50, 0) & 0xFFFFFF, BAR & 0xFFFFFF);
    EXPECT_EQ(image.pixel(50, 29) & 0xFFFFFF, BAR & 0xFFFFFF);
}

TEST(ProgressBar, TheSheetsBackgroundShowsBesideTheFill)
{
    QWidget overlay;
    overlay.setStyleSheet("*[Tag~=\"Bargraph\"] { background: white; }");
    MProgressBar bar(&overlay);
    bar.setProperty("Tag", QStringList{"Bargraph"});
    bar.resize(400, 20);
    // 400 * 250 / 1000 fills 100 columns, so column 50 lies in the fill and column 300 beside it.
    bar.setValue(250);
    overlay.show();
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixel(50, 10) & 0xFFFFFF, BAR & 0xFFFFFF);
    EXPECT_EQ(image.pixel(300, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ProgressBar, TheStoredValueAgainRepaintsNothing)
{
    MProgressBar bar;
    bar.resize(200, 20);
    bar.setValue(300);
    bar.show();
    // The paints caused by showing the window must be over before the counter is installed, or
    // they would be counted for the first value.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();
    cPaintCounter counter;
    bar.installEventFilter(&counter);
    // 300 is already stored, and 1200 and 2000 clamp to the 1000 stored just before, so only the
    // step to 1000 paints.
    for (int value : {300, 300, 1000, 1200, 2000})
    {
        const int before = counter.paints;
        bar.setValue(value);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints - before, value == 1000 ? 1 : 0) << value;
    }
}

TEST(ProgressBar, ACopyFillsAsTheOriginal)
{
    MProgressBar bar;
    bar.resize(599, 20);
    bar.setValue(500);
    // The copy takes over the value but no parent; the test gives it its size separately.
    MProgressBar copy(bar);
    EXPECT_EQ(copy.parent(), nullptr);
    copy.resize(599, 20);
    EXPECT_EQ(FilledColumns(copy), 299);
}
} // namespace
