// The main of the GUI tests: one QApplication for the whole program, offscreen unless the
// environment names a platform (the X-server tests run their own Xvfb and set DISPLAY).
#include "tests/application/support/runtime-dir.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const cPrivateRuntimeDir runtimeDir;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
