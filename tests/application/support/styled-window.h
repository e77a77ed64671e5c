#pragma once
// Widgets laid out offscreen as the program's window shows them, for the X tests that must know
// where a button lies before they touch it: an 800 x 480 window with the application style
// sheet in force (fonts and padding move layouts), shown and settled.
#include <functional>

class QWidget;

// build adds the widgets to the window, measure reads them once it is shown; the sheet in force
// before comes back after.
void InStyledWindow(const std::function<void(QWidget& window)>& build,
                    const std::function<void(QWidget& window)>& measure);
