/*
 * Recognises panels in a screenshot by colour: fixed areas are tested for being one colour or not,
 * and a prompt's buttons are found as the box of pixels that are not black. The answer tests rest
 * on PromptShown, which itself rules out the menu first. Clicks are placed from the box measured
 * in the given screenshot, so it must still match the screen.
 */
#include "tests/application/support/window-panels-x.h"

#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/x-server.h"

#include <QColor>

const QRect PROMPT_TEXT(528, 50, 271, 301);
const QRect PROMPT_BUTTONS(528 + 40, 390, 181, 51);
const QRect MENU_FIRST_BUTTON(551, 82, 100, 80);
const QRect MENU_GAP(654, 60, 18, 340);

namespace
{
const QColor BLACK(0, 0, 0);
// Two buttons side by side cover more of the button row than one.
constexpr int TWO_BUTTONS_WIDTH = 100;
} // namespace

bool MenuShown(const QImage& image)
{
    return !image.isNull() && AreaOneColour(image, MENU_GAP, BLACK) && AreaNotOneColour(image, MENU_FIRST_BUTTON);
}

bool PromptShown(const QImage& image)
{
    return !image.isNull() && !MenuShown(image) && AreaNotOneColour(image, PROMPT_TEXT);
}

QRect NotBlackBox(const QImage& image, const QRect& area)
{
    // A default QRect is null, so the first pixel found becomes the whole box.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!ColourNear(image.pixelColor(x, y), BLACK, 24))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool TwoAnswers(const QImage& image)
{
    return PromptShown(image) && NotBlackBox(image, PROMPT_BUTTONS).width() >= TWO_BUTTONS_WIDTH;
}

bool OneAnswer(const QImage& image)
{
    const QRect box = NotBlackBox(image, PROMPT_BUTTONS);
    return PromptShown(image) && !box.isEmpty() && box.width() < TWO_BUTTONS_WIDTH;
}

bool Answer(const cXServer& x, const QImage& screen, bool right)
{
    const QRect box = NotBlackBox(screen, PROMPT_BUTTONS);
    if (box.width() < TWO_BUTTONS_WIDTH)
        return false; // one button only
    // A box from x 568 to 748 is clicked at 718 for right and 598 for left.
    return x.Click(right ? box.right() - 30 : box.left() + 30, box.center().y());
}

QImage CancelGravityQuestion(const cXServer& x, int timeoutMs)
{
    // GrabUntil also returns its last screen on a time-out, so the condition is tested again.
    const QImage question = x.GrabUntil(TwoAnswers, timeoutMs);
    if (!TwoAnswers(question) || !Answer(x, question, true))
        return QImage();
    const QImage menu = x.GrabUntil(MenuShown);
    return MenuShown(menu) ? menu : QImage();
}
