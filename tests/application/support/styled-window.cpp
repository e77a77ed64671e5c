/*
 * Lends the application the program's style sheet for the life of one 800 x 480 window, which
 * build fills and measure reads once it is exposed.
 */
#include "tests/application/support/styled-window.h"

#include "tests/application/support/offscreen-application.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

void InStyledWindow(const std::function<void(QWidget& window)>& build,
                    const std::function<void(QWidget& window)>& measure)
{
    OffscreenApplication();
    const QString previousSheet = qApp->styleSheet();
    qApp->setStyleSheet(ReadStyleSheet());
    {
        // This block destroys the window before the previous sheet returns, so it is not styled
        // again.
        QWidget window;
        window.resize(800, 480);
        build(window);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            ADD_FAILURE() << "the window laid out here was never shown";
        QApplication::processEvents();
        measure(window);
    }
    qApp->setStyleSheet(previousSheet);
}
