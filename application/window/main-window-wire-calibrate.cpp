// The calibration wizard's connections to the window and the panels.
#include "application/window/main-window.h"
#include "application/window/wire.h"

#include <QTimer>

void MainWindow::WireCalibrate()
{
    Ui_MainWindow& f = *ui;
    using P = cPlaceholderPage;
    const auto refreshFlag = qOverload<bool>(&P::update_text);
    P* calibrate = f.frameAppCalibrate;
    connect(changesTimer, &QTimer::timeout, calibrate, &P::update_changes);
    connect(this, &MainWindow::smarthead_state, calibrate, &P::update_smarthead);
    connect(this, &MainWindow::select_cal_device, calibrate, &P::select_cal_device);
    connect(f.frameInputDevice, &InputDevice::select_cal_device, calibrate, &P::select_cal_device);
    connect(f.frameInputUnits, &InputUnits::update_display, calibrate, qOverload<>(&P::update_text));
    connect(f.frameInputPressureType, &InputPressureType::update_display, calibrate, refreshFlag);
    connect(f.frameInputAsFoundLive, &InputAsFoundLive::update_display, calibrate, refreshFlag);
    connect(f.frameInputCalDirection, &InputDirection::update_display, calibrate, refreshFlag);
    Wire({calibrate}, &P::change_app, this, &MainWindow::select_app);
    Wire({calibrate}, &P::change_input, this, &MainWindow::select_input);
    Wire({calibrate}, &P::change_units_target, f.frameInputUnits, &InputUnits::set_units_target);
    Wire({calibrate}, qOverload<std::string>(&P::information), f.frameInputInformation,
         qOverload<const std::string&>(&InputInformation::set_text));
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, calibrate, &P::keyboard_execute);
    Wire({calibrate}, &P::parameter_error_signal, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
