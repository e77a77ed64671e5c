/*
 * Measures the painted bar by its colour, and counts timer ticks and a queued call that can run
 * only when events are processed.
 */
#include "tests/application/support/overlay-probes.h"

#include <QImage>
#include <QWidget>

int InstallerBarFilledColumns(QWidget& overlay)
{
    const QRgb bar = qRgb(0x60, 0x90, 0xC0);
    const QImage image = overlay.grab().toImage();
    const int y = 227 + 13;
    // Counting stops at the first pixel of another colour, so a gap ends the bar.
    int filled = 0;
    while (100 + filled < image.width() && (image.pixel(100 + filled, y) & 0xFFFFFF) == (bar & 0xFFFFFF))
        ++filled;
    return filled;
}

cEventLoopProbe::cEventLoopProbe()
{
    connect(&timer, &QTimer::timeout, this, [this] { ++ticks; });
    timer.start(0);
    QMetaObject::invokeMethod(
        this, [this] { ++queued; }, Qt::QueuedConnection);
}
