// The panel host of the GUI tests (not part of the instrument program): one panel, picked by name
// from the arguments, in an 800x480 window at the screen's origin with the application style
// sheet, printing what the panel emits one line each. It prints "ready" once the window painted.
//
//   hvx7300-panel-host PANEL [ARGUMENTS...]
#include "tests/application/host/host-panels.h"
#include "tests/application/support/runtime-dir.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace
{
// Prints "ready" after the window's first paint, once the event loop has flushed it.
class cReadyOnPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !told)
        {
            told = true;
            QTimer::singleShot(0, [] { Print("ready"); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool told = false;
};

int Usage()
{
    std::fprintf(stderr, "usage: hvx7300-panel-host PANEL [ARGUMENTS...]\npanels:");
    for (const sHostPanel& panel : HostPanels())
        std::fprintf(stderr, " %s", panel.name);
    std::fprintf(stderr, "\n");
    return 2;
}
} // namespace

void Print(const std::string& line)
{
    std::string escaped;
    for (const char c : line)
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    escaped += '\n';
    std::fwrite(escaped.data(), 1, escaped.size(), stdout);
    std::fflush(stdout);
}

int main(int argc, char** argv)
{
    const cPrivateRuntimeDir runtimeDir;
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    const sHostPanel* chosen = nullptr;
    for (const sHostPanel& panel : HostPanels())
        if (!args.isEmpty() && args.front() == QLatin1String(panel.name))
            chosen = &panel;
    if (chosen == nullptr)
        return Usage();

    // The faces the program registers at its start, and its style sheet.
    for (const char* font : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSansMono.ttf",
                             ":/fonts/DejaVuSansMono-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    app.setStyleSheet(ReadStyleSheet());

    QWidget window;
    window.setObjectName(QStringLiteral("MainWindow"));
    window.setFixedSize(800, 480);
    window.move(0, 0);
    if (chosen->build(&window, args.mid(1)) == nullptr)
    {
        std::fprintf(stderr, "panel %s takes other arguments\n", chosen->name);
        return 2;
    }
    cReadyOnPaint ready;
    window.installEventFilter(&ready);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
