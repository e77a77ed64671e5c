/*
 * Gives X tests the places to click and the means to judge a screenshot. Places come from building
 * the wizard and its panels in a styled window once and keeping their rectangles and centres. As
 * the drawn table can lie elsewhere than in that layout, ButtonBox starts from such a point and
 * looks for the real borders in the screenshot. Texts are not read but compared: the expected
 * panel is drawn the same way, and both pictures are reduced to the widths of their lines of text.
 */
#include "tests/application/support/calibrate-x.h"

#include "application/dialogs/input-calibration-choices.h"
#include "application/panels/input-information.h"
#include "application/panels/input-nag.h"
#include "application/screens/app-calibrate-form.h"
#include "application/screens/app-calibrate.h"
#include "tests/application/support/keypad-geometry.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/styled-window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
// The panel column below its title.
const QRect PANEL_BODY(528, 48, 272, 432);
const QColor BLACK(0, 0, 0);

QPoint CentreIn(const QWidget& window, const QWidget& widget)
{
    return widget.mapTo(&window, widget.rect().center());
}

// All three channels must be bright, so a strong colour such as (255, 0, 0) does not count as
// text, nor do the darker edge pixels of a letter.
bool Light(QColor c)
{
    return c.red() > 160 && c.green() > 160 && c.blue() > 160;
}

// The widths of the lines of light text in the area, top to bottom: rows holding light pixels,
// a line ending at a row without any.
std::vector<int> LineWidths(const QImage& image, const QRect& area)
{
    std::vector<int> widths;
    int left = -1;
    int right = -1;
    // The loop runs one row past the area. No pixel is read there, so that row counts as empty and
    // closes a line that touches the bottom edge.
    for (int y = area.top(); y <= area.bottom() + 1; ++y)
    {
        bool any = false;
        for (int x = area.left(); y <= area.bottom() && x <= area.right(); ++x)
            if (Light(image.pixelColor(x, y)))
            {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
                any = true;
            }
        if (!any && left >= 0)
        {
            // Both end columns belong to the line: light pixels from 10 to 19 give 10.
            widths.push_back(right - left + 1);
            left = right = -1;
        }
    }
    return widths;
}
} // namespace

const sCalibrateGeometry& CalibrateGeometry()
{
    static const sCalibrateGeometry geometry = [] {
        sCalibrateGeometry g;
        AppCalibrate* screen = nullptr;
        InputNag* nag = nullptr;
        InputAsFoundLive* choice = nullptr;
        InputDirection* direction = nullptr;
        InStyledWindow(
            [&](QWidget& window) {
                // The window is the parent and so owns the screen and the panels; these pointers
                // are used only by the second callback, while it still exists.
                screen = new AppCalibrate(&window);
                nag = new InputNag(&window);
                nag->move(KEYPAD_ORIGIN);
                choice = new InputAsFoundLive(&window);
                choice->move(KEYPAD_ORIGIN);
                // The prompt and both choice panels share one origin, so they are shown one at a
                // time.
                choice->hide();
                direction = new InputDirection(&window);
                direction->move(KEYPAD_ORIGIN);
                direction->hide();
            },
            [&](QWidget& window) {
                const Ui_AppCalibrate& f = *screen->ui;
                for (int i = 0; i < f.frameCalibration->count(); ++i)
                {
                    QWidget* page = f.frameCalibration->widget(i);
                    // A page of the stack has to be current for its buttons to become visible and
                    // be laid out.
                    f.frameCalibration->setCurrentWidget(page);
                    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
                    {
                        // Buttons the page keeps hidden are shown too, and the events are run so
                        // that the layout has placed them before the rectangle is taken.
                        button->setVisible(true);
                        QApplication::processEvents();
                        g.buttons[button->objectName().toStdString()] =
                            QRect(button->mapTo(&window, QPoint(0, 0)), button->size());
                    }
                }
                for (QAbstractButton* arrow : {f.buttonPageBack, f.buttonPageForward})
                    g.buttons[arrow->objectName().toStdString()] =
                        QRect(arrow->mapTo(&window, QPoint(0, 0)), arrow->size());
                const auto answer = [&](NagButtonType type, const QString& caption) {
                    // The prompt is loaded anew for each type and only visible buttons are
                    // compared, so the point found is that of the caption among that type's
                    // buttons.
                    nag->Load_internal(QStringLiteral("?"), type, NAG_PRIORITY_NORMAL, nullptr);
                    QApplication::processEvents();
                    for (QAbstractButton* button : nag->findChildren<QAbstractButton*>())
                        if (button->isVisible() && button->text() == caption)
                            return CentreIn(window, *button);
                    ADD_FAILURE() << "no " << caption.toStdString() << " on the prompt";
                    return QPoint();
                };
                g.nagOk = answer(NAG_OK, QStringLiteral("OK"));
                g.nagCancelOfThree = answer(NAG_OK_CANCEL_DONT_SHOW, QStringLiteral("Cancel"));
                nag->hide();
                choice->show();
                QApplication::processEvents();
                g.asFound = CentreIn(window, *choice->findChild<QAbstractButton*>(QStringLiteral("buttonAsFound")));
                g.live = CentreIn(window, *choice->findChild<QAbstractButton*>(QStringLiteral("buttonLive")));
                choice->hide();
                direction->show();
                QApplication::processEvents();
                g.upscale = CentreIn(window, *direction->findChild<QAbstractButton*>(QStringLiteral("buttonUpscale")));
            });
        return g;
    }();
    return geometry;
}

QPoint CalibrateButton(const std::string& name)
{
    const auto found = CalibrateGeometry().buttons.find(name);
    EXPECT_NE(found, CalibrateGeometry().buttons.end()) << name;
    // The expectation above does not end the function, so the missing name is tested again before
    // the iterator is used.
    return found == CalibrateGeometry().buttons.end() ? QPoint() : found->second.center();
}

std::string TableCell(int column, unsigned point)
{
    char name[32];
    // Column 2 and point 7 give buttonCol2_07.
    std::snprintf(name, sizeof name, "buttonCol%d_%02u", column, point);
    return name;
}

QRect ButtonBox(const QImage& image, QPoint at)
{
    const auto black = [&](QPoint p) { return ColourNear(image.pixelColor(p), BLACK, 12); };
    // Walks from a point in one direction to the first black pixel. Leaving the image, or 300
    // steps without black, gives (-1, -1), which no pixel inside the image can be.
    const auto edge = [&](QPoint from, QPoint step) {
        for (int n = 0; n < 300; ++n, from += step)
        {
            if (!image.rect().contains(from))
                return QPoint(-1, -1);
            if (black(from))
                return from;
        }
        return QPoint(-1, -1);
    };
    // From the point, or the nearest one above or below it that lies inside a button rather than
    // on a border or in the gap between two buttons.
    for (int d = 0; d <= 20; d = d > 0 ? -d : -d + 1)
    {
        // d runs 0, 1, -1, 2, -2 and so on to 20, -20, so the nearest row that gives a box wins.
        const QPoint start = at + QPoint(0, d);
        // On a black pixel all four walks would end at once where they began.
        if (!image.rect().contains(start) || black(start))
            continue;
        const QPoint top = edge(start, {0, -1}), bottom = edge(start, {0, 1});
        const QPoint left = edge(start, {-1, 0}), right = edge(start, {1, 0});
        if (top.y() < 0 || bottom.y() < 0 || left.x() < 0 || right.x() < 0)
            continue;
        // A rectangle made from two corners includes both, so the border is part of it: left 10
        // and right 59 give a width of 50.
        const QRect box(QPoint(left.x(), top.y()), QPoint(right.x(), bottom.y()));
        // Rejects a gap between buttons: 4 px between two borders make a box only 6 high.
        if (box.height() >= 12 && box.width() >= 12)
            return box;
    }
    return QRect();
}

namespace
{
// The panel column as the window draws it, with the panel build adds: the main window's black
// behind the panel's own transparent body, and the column's font as the window sets it.
QImage PanelColumn(const std::function<void(QWidget& window)>& build)
{
    QImage drawn;
    InStyledWindow(
        [&](QWidget& window) {
            QPalette black = window.palette();
            black.setColor(QPalette::Window, Qt::black);
            window.setPalette(black);
            window.setAutoFillBackground(true);
            QFont font(QStringLiteral("DejaVuSans"));
            font.setPointSize(8);
            window.setFont(font);
            build(window);
        },
        [&](QWidget& window) { drawn = window.grab().toImage(); });
    // The picture is taken while the window exists and handed out as a QImage, which does not
    // depend on it.
    return drawn;
}

// The X server's resolution scales the text, and font sizes round apart: the number of lines and
// their widths one to another, within an eighth, tell the texts apart.
bool SameLines(const QImage& seenImage, const QImage& drawnImage, const QRect& area)
{
    const std::vector<int> seen = LineWidths(seenImage, area);
    const std::vector<int> drawn = LineWidths(drawnImage, area);
    // Besides telling texts apart, this guards the divisions below: both lists have a first line,
    // and a width is at least 1.
    if (seen.empty() || seen.size() != drawn.size())
        return false;
    for (size_t i = 1; i < seen.size(); ++i)
        if (std::abs(double(seen[i]) / seen[0] / (double(drawn[i]) / drawn[0]) - 1) > 0.125)
            return false;
    return true;
}
} // namespace

bool InformationShows(const QImage& image, const QString& text)
{
    // The panel must lie where the program puts it, as the same area is cut from both pictures.
    const QImage drawn = PanelColumn([&](QWidget& window) {
        InputInformation* panel = new InputInformation(&window);
        panel->move(KEYPAD_ORIGIN);
        panel->set_text(text.toStdString());
    });
    return SameLines(image, drawn, PANEL_BODY);
}

bool PromptSays(const QImage& image, const QString& text)
{
    const QImage drawn = PanelColumn([&](QWidget& window) {
        InputNag* nag = new InputNag(&window);
        nag->move(KEYPAD_ORIGIN);
        // The type has to be the one with OK alone, since each caption adds to the lines compared;
        // a one-line text is then judged by its width against that caption.
        nag->Load_internal(text, NAG_OK, NAG_PRIORITY_NORMAL, nullptr);
    });
    return SameLines(image, drawn, PANEL_BODY);
}
