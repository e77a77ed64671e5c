// A prompt raised to the prompt panel repainted with the application style sheet, offscreen
// (target 50 ms): the text, the buttons of its type and the re-polished tick button, laid out
// and painted.
#include "application/panels/input-nag.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace
{
void BM_PromptToRepaintedPanel(benchmark::State& state)
{
    QFile sheet(":/stylesheets/hvx7300.qss");
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QWidget window;
    window.setObjectName("MainWindow");
    window.resize(800, 480);
    InputNag nag(&window);
    nag.move(528, 0);
    window.show();
    QCoreApplication::processEvents();
    const QString texts[] = {"Restart the load cell?",
                             "Local gravity is set to 9.80665 m/s2.\nCheck it for this site before you calibrate.",
                             "Head SIM1 was changed. Save the changes?"};
    int i = 0;
    for (auto _ : state)
    {
        ShowNag(texts[i % 3], static_cast<NagButtonType>(i % 8));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        nag.repaint();
        ++i;
    }
}
BENCHMARK(BM_PromptToRepaintedPanel)->Unit(benchmark::kMillisecond);
} // namespace
