#pragma once
// The program's panel column as an X test sees it in a screenshot: the main menu told from
// another panel, a prompt's buttons, and the local-gravity question the home screen asks at the
// end of a start while the store says it was never answered.
#include <QImage>
#include <QRect>

class cXServer;

// The prompt panel's message and its buttons, in the panel column.
extern const QRect PROMPT_TEXT;
extern const QRect PROMPT_BUTTONS;
// The menu's first button, and its black body between the two columns of buttons: another
// panel's message, in the middle of the column, leaves the first button's place black or, when
// it is tall, crosses the gap.
extern const QRect MENU_FIRST_BUTTON;
extern const QRect MENU_GAP;

bool MenuShown(const QImage& image);
// Another panel than the menu shows a message where the menu's buttons are.
bool PromptShown(const QImage& image);
// The bounding box of the pixels in area that are not black: a button drawn on the panel.
QRect NotBlackBox(const QImage& image, const QRect& area);
// A prompt of two answers (Yes/No, OK/Cancel) or of one (OK) is up.
bool TwoAnswers(const QImage& image);
bool OneAnswer(const QImage& image);
// Taps the right (No, Cancel) or left (Yes, OK) one of a prompt's two buttons as drawn.
bool Answer(const cXServer& x, const QImage& screen, bool right);

// Waits for the start's local-gravity question, answers it Cancel and waits for the menu; the
// screen with the menu, or a null image when the question or the menu did not come.
QImage CancelGravityQuestion(const cXServer& x, int timeoutMs = 30000);
