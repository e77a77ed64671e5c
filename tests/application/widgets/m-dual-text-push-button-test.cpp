// The button with a second text at its right edge, as painted: where the right text ends, where
// its icon goes, and that a change shows at once.
#include "application/widgets/m-dual-text-push-button.h"
#include "tests/application/support/paint-counter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace
{
constexpr int WIDTH = 200;
constexpr int HEIGHT = 40;

// White fails here on its green and blue, so text is not taken for the icon.
bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The low limit lets in the grey edges of smoothed white strokes; pure red fails on green and
// blue.
bool IsText(QRgb pixel)
{
    return qRed(pixel) > 100 && qGreen(pixel) > 100 && qBlue(pixel) > 100;
}

QIcon RedIcon()
{
    QPixmap square(16, 16);
    square.fill(Qt::red);
    return QIcon(square);
}

// A flat black button with white text, so that text and icon pixels stand out.
class DualTextButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setStyleSheet("QPushButton { background: black; border: none; color: white; }");
        // The window is the parent and deletes the button. The button also takes its style from
        // the window's sheet.
        button = new MDualTextPushButton(&window);
        button->setGeometry(0, 0, WIDTH, HEIGHT);
        window.resize(WIDTH, HEIGHT);
    }
    QImage Paint() { return button->grab().toImage(); }
    // The columns that hold a pixel of the kind, -1 for none.
    template <typename Test>
    static std::pair<int, int> Columns(const QImage& image, Test test)
    {
        int first = -1;
        int last = -1;
        // Columns run from left to right and one hit settles a column, so first keeps the lowest
        // and last ends at the highest.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (test(image.pixel(x, y)))
                {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        return {first, last};
    }
    int TextWidth(const QString& text) const { return button->fontMetrics().horizontalAdvance(text); }

    QWidget window;
    MDualTextPushButton* button = nullptr;
};

TEST_F(DualTextButton, TheRightTextEndsEightPixelsFromTheEdge)
{
    button->setRightText("1234");
    const auto text = Columns(Paint(), IsText);
    // The columns are 0 to 199. Eight free ones at the right leave 191 as the last for text, and
    // 188 allows for the blank margin of the last glyph.
    EXPECT_LE(text.second, WIDTH - 9);
    EXPECT_GE(text.second, WIDTH - 12);
    EXPECT_NEAR(text.first, WIDTH - 8 - TextWidth("1234"), 3);
}

struct sIconCase
{
    const char* rightText;
    int iconEnd; // the icon's last column; 0: just left of the text
};

class DualTextButtonIcon : public DualTextButton, public ::testing::WithParamInterface<sIconCase>
{
};

TEST_P(DualTextButtonIcon, TheIconEndsFourPixelsBeforeTheRightText)
{
    const QString rightText = GetParam().rightText;
    button->setRightIcon(RedIcon());
    button->setRightText(rightText);
    // The text starts at 200 - 8 - its width, with four free columns before it. For a width of 30
    // it starts at 162, columns 158 to 161 are free and the icon ends at 157, which is 200 - 30 -
    // 13.
    const int expectedEnd = GetParam().iconEnd != 0 ? GetParam().iconEnd : WIDTH - TextWidth(rightText) - 13;
    const QImage image = Paint();
    const auto icon = Columns(image, IsRed);
    EXPECT_EQ(icon.second, expectedEnd);
    // Sixteen columns, so last less first is 15.
    EXPECT_EQ(icon.second - icon.first, 15) << "the icon in its own size";
    // A 16-pixel icon centred in 40 rows covers rows 12 to 27: row 20 is red and row 5 is not.
    EXPECT_TRUE(IsRed(image.pixel(icon.second, HEIGHT / 2)));
    EXPECT_FALSE(IsRed(image.pixel(icon.second, 5))) << "centred vertically";
}

INSTANTIATE_TEST_SUITE_P(DualTextButton, DualTextButtonIcon,
                         ::testing::Values(sIconCase{"", WIDTH - 13}, sIconCase{"1234", 0}, sIconCase{"12.5 bar", 0},
                                           // wider than the button less 12 pixels: the icon goes to the right edge
                                           sIconCase{"A right text far too wide for this button", WIDTH - 1}));

TEST_F(DualTextButton, AChangeRepaintsAtOnce)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Paints still queued from showing the window are delivered before the counter is installed,
    // so they are not counted.
    QCoreApplication::processEvents();
    cPaintCounter counter;
    button->installEventFilter(&counter);
    button->setRightText("1");
    // No events are processed between the change and this check, so a repaint that was merely
    // queued would fail it.
    EXPECT_EQ(counter.paints, 1);
    button->setRightIcon(RedIcon());
    EXPECT_EQ(counter.paints, 2);
    EXPECT_EQ(button->getRightText(), "1");
}

TEST_F(DualTextButton, ACopyHasTheRightTextButNoIconAndNoParent)
{
    button->setRightText("1234");
    button->setRightIcon(RedIcon());
    MDualTextPushButton copy(*button);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.getRightText(), "1234");
    // Without a parent the copy gets nothing from the window's sheet, so the sheet and the size
    // are given to it directly.
    copy.setStyleSheet(window.styleSheet());
    copy.resize(WIDTH, HEIGHT);
    const QImage image = copy.grab().toImage();
    // Columns gives -1 when no pixel matches: the icon was not copied.
    EXPECT_EQ(Columns(image, IsRed).second, -1);
    EXPECT_GE(Columns(image, IsText).second, WIDTH - 12);

    MDualTextPushButton assigned;
    assigned = *button;
    EXPECT_EQ(assigned.getRightText(), "1234");
}

TEST(DualTextButtonType, IsKnownToTheMetaTypeSystemByItsName)
{
    qRegisterMetaType<MDualTextPushButton>("MDualTextPushButton");
    const int type = QMetaType::type("MDualTextPushButton");
    ASSERT_NE(type, QMetaType::UnknownType);
    MDualTextPushButton original;
    original.setRightText("5.000");
    // create copy-constructs the button from original through the registered type. The test owns
    // the result and must hand it to destroy with the same type, as it is only a void pointer
    // here.
    void* made = QMetaType::create(type, &original);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<MDualTextPushButton*>(made)->getRightText(), "5.000");
    QMetaType::destroy(type, made);
}
} // namespace
