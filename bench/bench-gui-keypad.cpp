// A key press on the numeric keypad until the panel has been painted again, with the
// application's style sheet, offscreen (target ≤ 50 ms).
#include "application/panels/input-keyboard.h"

#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/paint-counter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace
{
// A tap on the key as the touch screen gives it: press and release at its centre.
void Tap(QPushButton* key)
{
    const QPointF centre = QRectF(key->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, QPointF(key->mapToGlobal(centre.toPoint())), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, QPointF(key->mapToGlobal(centre.toPoint())), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(key, &press);
    QApplication::sendEvent(key, &release);
}

// Alternately a digit and backspace, so that every press changes the edit line.
void KeyPressToRepaint(benchmark::State& state)
{
    QFile sheet(QStringLiteral(":/stylesheets/hvx7300.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    InputKeyboard keypad;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_limit("-3048.00 ≤x≤ 3048.00");
    keypad.show();
    QElapsedTimer shown;
    shown.start();
    while (!(keypad.windowHandle() != nullptr && keypad.windowHandle()->isExposed()) && shown.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    keypad.update_text();
    QApplication::processEvents();
    cPaintCounter counter;
    keypad.installEventFilter(&counter);
    QPushButton* keys[2] = {keypad.findChild<QPushButton*>(QStringLiteral("pushButton_7")),
                            keypad.findChild<QPushButton*>(QStringLiteral("pushButton_ce"))};
    double longest = 0;
    unsigned long presses = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        const int before = counter.paints;
        Tap(keys[presses % 2]);
        // Bounded: a panel that never repaints ends the run as an error.
        while (counter.paints == before && timer.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (counter.paints == before)
        {
            state.SkipWithError("no repaint within 1 s of a key press");
            break;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        ++presses;
    }
    state.counters["longest_ms"] = longest * 1e3;
    cObjects::currentInput = Ui::INPUT_MENU;
}
BENCHMARK(KeyPressToRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
