// The prompt panel on a real X server: the panel host's "nag" panel under a private Xvfb,
// answered with xdotool clicks, its screenshots checked by rules at the form's geometry.
#include "application/panels/input-nag.h"
#include "tests/application/support/panel-host-x-test.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <algorithm>

namespace
{
const QColor BLACK(0, 0, 0);
const QColor WHITE(255, 255, 255);
const QColor BUTTON_TOP(96, 96, 96);
const QColor BUTTON_BOTTOM(32, 32, 32);
constexpr int PANEL_X = 528; // where the window's input stack starts
constexpr int ICON_SIZE = 20;
// The panel's 8 point text is thin: its strokes hold near-white pixels, few pure white ones.
constexpr int TEXT_TOLERANCE = 80;

// Where the form puts the panel's widgets on the screen for a prompt of one type: the panel
// laid out here (offscreen, with the same sheet) at the window's place.
class cNagGeometry
{
public:
    explicit cNagGeometry(NagButtonType type)
    {
        qApp->setStyleSheet(ReadStyleSheet());
        nag.setGeometry(0, 0, 272, 480);
        ShowNag("Geometry", type);
        nag.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    QRect Of(const char* objectName) const
    {
        const QWidget* widget = nag.findChild<QWidget*>(QString::fromLatin1(objectName));
        if (widget == nullptr)
            return {};
        return {widget->mapTo(&nag, QPoint(0, 0)) + QPoint(PANEL_X, 0), widget->size()};
    }

    // The tick box of "Do not show this again": after the 8 px padding of "JustifyLeft",
    // centred in the button's height.
    QRect IconBox() const
    {
        const QRect button = Of("buttonDontShowAgain");
        return {button.left() + 8, button.top() + (button.height() - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE};
    }

private:
    InputNag nag;
};

// A "ButtonInput" answer button: the gradient 2 px inside its top and bottom border in the middle
// column, and white text.
::testing::AssertionResult AnswerButtonHolds(const QImage& screen, const QRect& button)
{
    const QRect inside = Inside(button);
    const int middle = inside.center().x();
    if (auto top = ColourAt(screen, {middle, inside.top()}, BUTTON_TOP); !top)
        return top << " (top of the button)";
    if (auto bottom = ColourAt(screen, {middle, inside.bottom()}, BUTTON_BOTTOM); !bottom)
        return bottom << " (bottom of the button)";
    if (CountNear(screen, inside, WHITE, TEXT_TOLERANCE) < 5)
        return ::testing::AssertionFailure() << "no white caption on the button";
    return ::testing::AssertionSuccess();
}

// The icon, drawn on the black of its button, is on the screen at the box or within 3 px of it.
::testing::AssertionResult IconIn(const QImage& screen, const QRect& box, const char* path)
{
    const QPixmap pixmap = QIcon(QString::fromLatin1(path)).pixmap(box.size());
    if (pixmap.isNull())
        return ::testing::AssertionFailure() << path << " is not in the resources";
    QImage icon(box.size(), QImage::Format_RGB32);
    icon.fill(Qt::black);
    QPainter painter(&icon);
    painter.drawPixmap(0, 0, pixmap);
    painter.end();
    constexpr int SLACK = 3;
    for (int dy = -SLACK; dy <= SLACK; ++dy)
        for (int dx = -SLACK; dx <= SLACK; ++dx)
        {
            bool same = true;
            for (int y = 0; same && y < icon.height(); ++y)
                for (int x = 0; same && x < icon.width(); ++x)
                {
                    const QPoint at(box.left() + dx + x, box.top() + dy + y);
                    same = screen.rect().contains(at) &&
                           ColourNear(QColor::fromRgb(screen.pixel(at)), QColor::fromRgb(icon.pixel(x, y)));
                }
            if (same)
                return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure() << path << " is not drawn in its box at (" << box.left() << ", " << box.top()
                                         << ")";
}

class InputNagXTest : public cPanelHostXTest
{
protected:
    // The "nag" panel with its prompt raised (the host asked for the panel before it painted).
    void StartNag(const std::vector<std::string>& args, const std::string& name)
    {
        std::vector<std::string> all = {"nag"};
        all.insert(all.end(), args.begin(), args.end());
        StartHost(all, name);
        if (HasFatalFailure())
            return;
        const std::vector<std::string>& seen = host.Seen();
        ASSERT_NE(std::find(seen.begin(), seen.end(), "change_input 31"), seen.end())
            << "the host printed:" << Lines(seen);
    }

    bool Click(const QRect& rect) const { return server.Click(rect.center().x(), rect.center().y()); }

    // Clicks a button and returns the next line the host printed ("" when none came).
    std::string LineAfterClick(const QRect& button)
    {
        if (!Click(button))
            return "";
        return host.NextLine().value_or("");
    }
};

TEST_F(InputNagXTest, ATypeThreePromptWithTheTickTickedAnswersFive)
{
    const cNagGeometry form(NAG_OK_CANCEL_DONT_SHOW);
    ASSERT_NO_FATAL_FAILURE(
        StartNag({"3", "Local gravity is set to 9.80665 m/s2. Check it for this site."}, "input-nag-type3"));
    const QRect ok = form.Of("pushButton_Left");
    const QRect cancel = form.Of("pushButton_Right");
    const QRect dontShow = form.Of("buttonDontShowAgain");
    const QRect icon = form.IconBox();

    const QImage unticked = server.GrabUntil(
        [&](const QImage& screen) { return AnswerButtonHolds(screen, ok) && AnswerButtonHolds(screen, cancel); });
    ASSERT_FALSE(unticked.isNull()) << "no screen grabbed";
    SaveScreenshot(unticked, "input-nag-type3-unticked");
    EXPECT_TRUE(AnswerButtonHolds(unticked, ok));
    EXPECT_TRUE(AnswerButtonHolds(unticked, cancel));
    // "FieldTitle": the empty title box is black.
    EXPECT_TRUE(AreaOneColour(unticked, Inside(form.Of("groupBoxSelectorTitle")), BLACK));
    // The message in white on the black desktop, left after the 8 px padding.
    const QRect message = Inside(form.Of("labelText"));
    EXPECT_GE(CountNear(unticked, message, WHITE, TEXT_TOLERANCE), 20);
    EXPECT_TRUE(AreaOneColour(unticked, {message.left(), message.top(), 8, message.height()}, BLACK));
    // "ButtonAppFlatBlackBackground": black behind the tick box and the white text; the box drawn.
    EXPECT_TRUE(AreaOneColour(unticked, {dontShow.left() + 2, dontShow.top() + 2, 6, dontShow.height() - 4}, BLACK));
    EXPECT_TRUE(AreaOneColour(unticked, {dontShow.right() - 20, dontShow.top() + 2, 18, dontShow.height() - 4}, BLACK));
    EXPECT_GE(CountNear(unticked,
                        {icon.right() + 1, dontShow.top(), dontShow.right() - icon.right(), dontShow.height()}, WHITE),
              20);
    // The tick box: empty, then ticked after the click.
    EXPECT_TRUE(IconIn(unticked, icon, ":/icons/cboxn.png"));
    ASSERT_TRUE(Click(dontShow));
    const QImage ticked =
        server.GrabUntil([&](const QImage& screen) { return IconIn(screen, icon, ":/icons/cboxy.png"); });
    SaveScreenshot(ticked, "input-nag-type3-ticked");
    EXPECT_TRUE(IconIn(ticked, icon, ":/icons/cboxy.png"));

    EXPECT_EQ(LineAfterClick(ok), "answer 5") << "before:" << Lines(host.Seen());
}

TEST_F(InputNagXTest, AnOkCancelPromptShowsNoTickBoxAndCancelAnswersThree)
{
    const cNagGeometry form(NAG_OK_CANCEL);
    ASSERT_NO_FATAL_FAILURE(StartNag({"1", "Leave the screen without saving?"}, "input-nag-type1"));
    const QRect ok = form.Of("pushButton_Left");
    const QRect cancel = form.Of("pushButton_Right");

    const QImage screen = server.GrabUntil([&](const QImage& image) { return AnswerButtonHolds(image, cancel); });
    ASSERT_FALSE(screen.isNull()) << "no screen grabbed";
    SaveScreenshot(screen, "input-nag-type1");
    EXPECT_TRUE(AnswerButtonHolds(screen, ok));
    EXPECT_TRUE(AnswerButtonHolds(screen, cancel));
    // No tick box and no progress bar: the area under the message is bare desktop.
    EXPECT_TRUE(AreaOneColour(screen, form.Of("secondaryWidgets"), BLACK));

    EXPECT_EQ(LineAfterClick(cancel), "answer 3") << "before:" << Lines(host.Seen());
}

TEST_F(InputNagXTest, ABusyPromptShowsItsProgressAndNoButtons)
{
    const cNagGeometry form(NAG_BUSY);
    ASSERT_NO_FATAL_FAILURE(StartNag({"4", "Reading Smart Head", "150"}, "input-nag-type4"));
    // The bar is wider than its area, which cuts it at the right.
    const QRect bar = form.Of("progressBar") & form.Of("secondaryWidgets");
    const QImage screen = server.GrabUntil([&](const QImage& image) { return AreaNotOneColour(image, bar); });
    ASSERT_FALSE(screen.isNull()) << "no screen grabbed";
    SaveScreenshot(screen, "input-nag-type4");
    // 150 shows as full: the filled part reaches the right end of what is seen of the bar.
    const int middle = bar.center().y();
    const QColor filled = QColor::fromRgb(screen.pixel(bar.left() + 4, middle));
    EXPECT_FALSE(ColourNear(filled, BLACK));
    EXPECT_TRUE(ColourAt(screen, {bar.right() - 3, middle}, filled));
    EXPECT_TRUE(AreaOneColour(screen, form.Of("horizontalLayoutWidget"), BLACK));
}
} // namespace
