// Cost of the widget helpers on a screen refresh, which re-sends the same texts and classes every
// 100 to 150 ms: a repeated text must not be measured again, a repeated class not re-polished.
// Beside them, for scale, what a changed text or class costs.
#include "application/widgets/qt-helper.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace
{
// A window with the look of a screen: the sheet selects by class, as the application's does.
struct sScreen
{
    sScreen()
    {
        window.setStyleSheet("QPushButton[Tag~=\"ButtonApp\"] { color: white; border: 1px solid black; "
                             "border-radius: 7px; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                             "stop: 0 rgb(96, 96, 160), stop: 1 rgb(32, 32, 96)); }"
                             "QPushButton[Tag~=\"ButtonAppGreyed\"] { color: white; border: 1px solid black; "
                             "border-radius: 7px; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                             "stop: 0 rgb(160, 160, 160), stop: 1 rgb(96, 96, 96)); }");
        label.setGeometry(0, 0, 300, 60);
        label.setFont(QFont("DejaVu Sans", 24));
        button.setGeometry(0, 100, 200, 60);
        button.setFont(QFont("DejaVu Sans", 18));
        window.resize(800, 480);
        window.show();
    }

    QWidget window;
    QLabel label{&window};
    QPushButton button{&window};
};

void BM_RepeatedLabelText(benchmark::State& state)
{
    sScreen screen;
    const QString text = "1234.5678 bar";
    SetLabelTextAutoShrink(&screen.label, text);
    for (auto _ : state)
        SetLabelTextAutoShrink(&screen.label, text);
}
BENCHMARK(BM_RepeatedLabelText);

void BM_RepeatedButtonText(benchmark::State& state)
{
    sScreen screen;
    const QString text = "Zero";
    SetButtonTextAutoShrink(&screen.button, text);
    for (auto _ : state)
        SetButtonTextAutoShrink(&screen.button, text);
}
BENCHMARK(BM_RepeatedButtonText);

void BM_RepeatedStyleClass(benchmark::State& state)
{
    sScreen screen;
    SetButtonStyleIfNotAlreadySet(&screen.button, "ButtonApp");
    for (auto _ : state)
        SetButtonStyleIfNotAlreadySet(&screen.button, "ButtonApp");
}
BENCHMARK(BM_RepeatedStyleClass);

// For scale: each call a new text, fitted from 24 points down.
void BM_ChangedLabelText(benchmark::State& state)
{
    sScreen screen;
    const QString texts[2] = {"1234.5678 bar", "1234.5679 bar gauge"};
    int i = 0;
    for (auto _ : state)
        SetLabelTextAutoShrink(&screen.label, texts[i ^= 1]);
}
BENCHMARK(BM_ChangedLabelText);

// For scale: each call another class, re-polished under the sheet.
void BM_ChangedStyleClass(benchmark::State& state)
{
    sScreen screen;
    const std::string classes[2] = {"ButtonApp", "ButtonAppGreyed"};
    int i = 0;
    for (auto _ : state)
        SetButtonStyleIfNotAlreadySet(&screen.button, classes[i ^= 1]);
}
BENCHMARK(BM_ChangedStyleClass);
} // namespace
