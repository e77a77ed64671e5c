// A prompt raised to the prompt panel repainted with the style sheet, offscreen (target 50 ms):
// the text, the buttons of its type and the re-polished tick button, laid out and painted.
#include "application/panels/input-nag.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace
{

void MakeApplication()
{
    static int argc = 1;
    static char name[] = "bench-input-nag";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    QFile sheet(":/stylesheets/hvx7300.qss");
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void BM_PromptToRepaintedPanel(benchmark::State& state)
{
    MakeApplication();
    InputNag nag;
    nag.show();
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
