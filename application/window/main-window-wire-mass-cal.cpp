// The mass calibration's connections to the window and the panels.
#include "application/window/main-window.h"

#include <QTimer>

// Sends keypad values to the mass calibration and its parameter errors back to the keypad, its
// texts to the information panel and its panel requests to the window; the changes timer, which
// the constructor starts after this wiring, calls its update_changes.
void MainWindow::WireMassCal()
{
    Ui_MainWindow& f = *ui;
    AppMassCal* massCal = f.frameAppMassCal;
    connect(changesTimer, &QTimer::timeout, massCal, &AppMassCal::update_changes);
    connect(massCal, &AppMassCal::change_input, this, &MainWindow::select_input);
    connect(massCal, &AppMassCal::information, f.frameInputInformation,
            qOverload<const std::string&>(&InputInformation::set_text));
    connect(massCal, &AppMassCal::status, f.frameInputInformation, &InputInformation::set_secondary_text);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, massCal, &AppMassCal::keyboard_execute);
    connect(massCal, &AppMassCal::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
