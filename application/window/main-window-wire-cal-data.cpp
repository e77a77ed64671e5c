// The calibration data screen's connections to the window and the panels.
#include "application/window/main-window.h"
#include "application/window/wire.h"

void MainWindow::WireCalData()
{
    Ui_MainWindow& f = *ui;
    using P = cPlaceholderPage;
    const auto refresh = qOverload<>(&P::update_text);
    P* calData = f.frameAppCalData;
    connect(this, &MainWindow::smarthead_state, calData, &P::update_smarthead);
    connect(this, &MainWindow::select_cal_device, calData, &P::select_cal_device);
    connect(f.frameInputDevice, &InputDevice::select_cal_device, calData, &P::select_cal_device);
    connect(f.frameInputDevice, &InputDevice::redraw, calData, refresh);
    connect(f.frameInputPressureType, &InputPressureType::update_display, calData, refresh);
    Wire({calData}, &P::change_app, this, &MainWindow::select_app);
    Wire({calData}, &P::change_input, this, &MainWindow::select_input);
    connect(f.frameInputAlpha, &InputAlpha::new_keyboard_value, calData, &P::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, calData, &P::keyboard_execute);
    Wire({calData}, &P::parameter_error_signal, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
