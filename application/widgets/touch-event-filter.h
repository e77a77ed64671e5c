#pragma once
// An event filter that makes the widgets it watches deaf to the touch screen: mouse presses,
// releases and double clicks and the touch events. Everything else (moves, keys, paint, focus)
// passes, so a filtered button still takes a key press.
//
// The main window's filter (swallow flag clear) swallows only while the key lock is on or all
// touches are disabled; both are read at every event, so a change acts on the next touch. A
// screen's own filter (flag set) swallows always, for as long as the screen keeps it installed.
#include <QObject>

class QEvent;

class QTouchEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit QTouchEventFilter(bool swallow, QObject* parent = nullptr);

    // True when the event is swallowed; it is then also marked as not accepted.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool swallow;
};
