// The mass calibration's connections to the window and the panels.
#include "application/window/main-window.h"
#include "application/window/wire.h"

#include <QTimer>

void MainWindow::WireMassCal()
{
    Ui_MainWindow& f = *ui;
    using P = cPlaceholderPage;
    P* massCal = f.frameAppMassCal;
    connect(changesTimer, &QTimer::timeout, massCal, &P::update_changes);
    Wire({massCal}, &P::change_input, this, &MainWindow::select_input);
    Wire({massCal}, qOverload<std::string>(&P::information), f.frameInputInformation,
         qOverload<const std::string&>(&InputInformation::set_text));
    Wire({massCal}, &P::status, f.frameInputInformation, &InputInformation::set_secondary_text);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, massCal, &P::keyboard_execute);
    Wire({massCal}, &P::parameter_error_signal, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
