// The instrument program: start-up, the main window with its five timers on the event loop, and
// the way down.
#include "application/end-signals.h"
#include "application/window/main-window.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/program-objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/software-version.h"
#include "instrument/utility/system-call.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QSocketNotifier>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <unistd.h>

namespace
{
constexpr const char* VERSION_SUFFIX = "";
constexpr int VERSION_BUILD = 11;
constexpr const char* QT_LIBRARY_VERSION = "5.6.1";
// Signals taken from the self-pipe in one go at most.
constexpr int SIGNALS_PER_WAKE = 16;

constexpr const char* STYLE_SHEET = ":/stylesheets/hvx7300.qss";
constexpr const char* FONTS[] = {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSansMono.ttf",
                                 ":/fonts/DejaVuSansMono-Bold.ttf", ":/fonts/NotoSansCJKsc-Regular.otf"};

int signalPipe[2] = {-1, -1};

// Runs on any thread at any moment: it only writes the signal's number into the pipe, which the
// event loop reads on its next turn.
void OnSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    (void)!::write(signalPipe[1], &number, 1);
    errno = saved;
}

// Installs the handler for each signal, then lets the signals through (they are held from the
// start of the program on).
bool CatchUnixSignals(std::initializer_list<int> caught)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Every signal of the list is blocked while the handler runs, so it never interrupts itself.
    for (int signal : caught)
        sigaddset(&action.sa_mask, signal);
    // Restarted system calls: no exchange with a module fails because a signal came.
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int signal : caught)
        ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
    sigprocmask(SIG_UNBLOCK, &action.sa_mask, nullptr);
    return ok;
}

// The start and the end go to the standard output, the program's log on a desktop run.
void LogVersion(const char* prefix)
{
    log_fprintf(stdout, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%s**Version : %u.%u.%u%s(%d)**\r\n", prefix,
                sSoftwareVersion::MAJOR, sSoftwareVersion::MINOR, sSoftwareVersion::PATCH, VERSION_SUFFIX, VERSION_BUILD);
}

// The style sheet up to its first NUL byte; without the sheet the program runs unstyled.
void ApplyStyleSheet(QApplication& app)
{
    QFile sheet(STYLE_SHEET);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray text = sheet.readAll();
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    app.setStyleSheet(QString::fromLatin1(text));
}

} // namespace

int main(int argc, char** argv)
{
    log_fprintf(stdout, PRINT_LOG_DEBUG, __FILE__, __LINE__, "\r\n");
    log_fprintf(stdout, PRINT_LOG_DEBUG, __FILE__, __LINE__, "**QTLIBVER: %s**\r\n", QT_LIBRARY_VERSION);
    LogVersion("");
    log_fprintf(stdout, PRINT_LOG_DEBUG, __FILE__, __LINE__, "\r\n");

    // A client or reader that goes away must not end the instrument.
    std::signal(SIGPIPE, SIG_IGN);

    auto systemCall = std::make_unique<cSystemCall>();
    auto powerOn = std::make_unique<cPowerOn>();
    cPowerOn::SetupDatabase();
    int exitCode = 0;
    {
        QApplication app(argc, argv);

        // Installed before the long start-up steps: a signal during them is kept in the pipe and
        // ends the program as soon as the event loop runs.
        if (!CatchUnixSignals({END_SIGNALS[0], END_SIGNALS[1], END_SIGNALS[2], END_SIGNALS[3], END_SIGNALS[4]}))
            log_fprintf(stdout, PRINT_LOG_ERROR, __FILE__, __LINE__, "signal handlers not installed\n");
        QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(&signalNotifier, &QSocketNotifier::activated, [&app] {
            unsigned char number = 0;
            for (int n = 0; n < SIGNALS_PER_WAKE && ::read(signalPipe[0], &number, 1) == 1; ++n)
                log_fprintf(stdout, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Exiting HVX7300 from signal (%d).\n",
                            static_cast<int>(number));
            app.exit(0);
        });

        // A font that is not there is skipped.
        for (const char* font : FONTS)
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
        QApplication::setOverrideCursor(Qt::BlankCursor);
        ApplyStyleSheet(app);
        QTranslator qtTranslator;
        (void)qtTranslator.load("qt_" + QLocale::system().name(), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        app.installTranslator(&qtTranslator);
        QTranslator applicationTranslator;

        exitCode = [&] {
            // The window builds the managers' data and starts the timers.
            MainWindow window;
            window.set_translator(&app, &applicationTranslator);

            // Tells whatever watches that the instrument software is up; a failure changes nothing.
            cSystemCall::Execute("touch",
                                 QStringList{QString::fromStdString(cPathRoot::Resolve("/dev/boot_complete"))});

            window.show();
            const int code = app.exec();
            LogVersion("Exiting ");
            return code;
        }();
    }
    powerOn.reset();
    cPowerOn::CloseDatabase();
    systemCall.reset();
    return exitCode;
}
