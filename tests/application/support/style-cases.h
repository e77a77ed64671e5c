#pragma once
// Widgets carrying style classes and what the style sheet must make of them, as a user sees it:
// the background 2 px inside the top and bottom border, the colour of the text, where the text
// sits. The offscreen tests grab each widget alone; the panel host's "style" panel places them
// all on one screen for the X tests.
#include <QColor>
#include <QRect>
#include <QStringList>
#include <vector>

class QWidget;

enum class eStyleWidget
{
    BUTTON,
    LABEL,
    FRAME,
};

enum class eTextPlace
{
    ANY,
    CENTRE,
    LEFT,
};

struct sStyleCase
{
    const char* name;
    QStringList tags;
    eStyleWidget widget;
    bool checked;
    bool enabled;
    // Invalid colours are not checked.
    QColor top;
    QColor bottom;
    QColor text;
    eTextPlace place;
};

const std::vector<sStyleCase>& StyleCases();

// The text every case shows: bold and large, so its strokes hold pixels of the pure text colour.
const char* StyleCaseText();
// A widget as the case describes it, without a parent; the caller owns it.
QWidget* BuildStyleCaseWidget(const sStyleCase& styleCase);
// Where the "style" panel puts case number index on the 800x480 screen.
QRect StyleCaseGeometry(size_t index);
