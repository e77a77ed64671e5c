#pragma once
// The calibration wizard as an X test meets it in the program's window: where the wizard's
// buttons, the prompt's answers and the As Found / Live choice lie, laid out here offscreen with
// the application's style sheet, and what a screenshot shows of a button or of the information
// panel.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <map>
#include <string>

struct sCalibrateGeometry
{
    // Every button of every page of the wizard, by object name, in the window.
    std::map<std::string, QRect> buttons;
    QPoint nagOk;
    // Cancel of the question with "Do not show this again".
    QPoint nagCancelOfThree;
    QPoint asFound;
    QPoint live;
    // The direction panel's one-way choice.
    QPoint upscale;
};
// Laid out once, on first use.
const sCalibrateGeometry& CalibrateGeometry();
// The centre of the wizard's button of that name; a test failure and (0, 0) when there is none.
QPoint CalibrateButton(const std::string& name);
// The name of the point table's button of a column (1 to 4) and a point (0 to 10).
std::string TableCell(int column, unsigned point);

// The button drawn at or next to at (within 20 px above or below): from inside it to its 1 px
// black border in each direction, as the page moves the table with the calibration type and a
// cell is found where it is drawn. Its outer edge, as a widget's rectangle; empty when none.
QRect ButtonBox(const QImage& image, QPoint at);

// The information panel shows text: its body in the screenshot holds as many lines of text as
// the panel, laid out here with that text, draws, of the same widths one to another within an
// eighth (the X server's resolution scales them all, and font sizes round apart).
bool InformationShows(const QImage& image, const QString& text);
// The same for a prompt of text with OK, whose caption is one of the lines: a one-line text is
// told only from texts of another width.
bool PromptSays(const QImage& image, const QString& text);
