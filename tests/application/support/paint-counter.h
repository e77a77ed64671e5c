#pragma once
// Counts the paint events that reach the widgets it is installed on: whether a change repaints
// at once, on the next pass of the event loop, or not at all.
#include <QEvent>
#include <QObject>

class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int paints = 0;
};
