// The screen grab of the X tests: the whole screen of DISPLAY as a PNG file, run under the same
// X server as the program under test.
//
//   hvx7300-screen-grab FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: hvx7300-screen-grab FILE.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        std::fprintf(stderr, "no screen grabbed\n");
        return 1;
    }
    return 0;
}
