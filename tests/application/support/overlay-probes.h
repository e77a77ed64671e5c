#pragma once
// What the installer overlay's tests look at: the bar's filled columns as painted, and whether
// the event loop ran at all while the code under test had control.
#include <QObject>
#include <QTimer>

class QWidget;

// The filled columns of the overlay's bar (600 wide at x 100, y 227) in a grab of the overlay.
int InstallerBarFilledColumns(QWidget& overlay);

// From its construction: a 0 ms timer and a queued call, both pending. Either having run means
// events were processed since.
class cEventLoopProbe : public QObject
{
public:
    cEventLoopProbe();
    int timerTicks() const { return ticks; }
    int queuedCalls() const { return queued; }

private:
    QTimer timer;
    int ticks = 0;
    int queued = 0;
};
