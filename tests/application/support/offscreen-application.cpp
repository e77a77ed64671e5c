/*
 * Creates a QApplication unless one exists; its arguments are static because Qt needs argc and
 * argv for the application's whole life.
 */
#include "tests/application/support/offscreen-application.h"

#include <QApplication>

void OffscreenApplication()
{
    static int argc = 3;
    static char name[] = "hvx7300-test";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    if (QApplication::instance() == nullptr)
        static QApplication application(argc, argv);
}
