// The calibration wizard's connections to the window and the panels.
#include "application/window/main-window.h"

#include <QTimer>

void MainWindow::WireCalibrate()
{
    Ui_MainWindow& f = *ui;
    AppCalibrate* calibrate = f.frameAppCalibrate;
    // update_text is overloaded, so the form has to be named. A slot cannot take more than its
    // signal sends, so signals joined to this one must carry something convertible to bool.
    const auto refreshFlag = qOverload<bool>(&AppCalibrate::update_text);
    // changesTimer has to be created before this runs, as Qt refuses a connection with a null
    // sender.
    connect(changesTimer, &QTimer::timeout, calibrate, &AppCalibrate::update_changes);
    connect(this, &MainWindow::smarthead_state, calibrate, &AppCalibrate::update_smarthead);
    // The window's check passes the sensor manager's device as a number.
    connect(this, &MainWindow::select_cal_device, calibrate,
            [calibrate](int device) { calibrate->select_cal_device(static_cast<Ui::eDevice>(device)); });
    connect(f.frameInputDevice, &InputDevice::select_cal_device, calibrate, &AppCalibrate::select_cal_device);
    // The units panel uses the form without a flag, unlike the three panels after it.
    connect(f.frameInputUnits, &InputUnits::update_display, calibrate, qOverload<>(&AppCalibrate::update_text));
    connect(f.frameInputPressureType, &InputPressureType::update_display, calibrate, refreshFlag);
    connect(f.frameInputAsFoundLive, &InputAsFoundLive::update_display, calibrate, refreshFlag);
    connect(f.frameInputCalDirection, &InputDirection::update_display, calibrate, refreshFlag);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, calibrate, &AppCalibrate::keyboard_execute);
    connect(calibrate, &AppCalibrate::change_app, this, &MainWindow::select_app);
    connect(calibrate, &AppCalibrate::change_input, this, &MainWindow::select_input);
    // The units panel is shared with the home screen, so each screen tells it through this signal
    // what the next choice applies to.
    connect(calibrate, &AppCalibrate::change_units_target, f.frameInputUnits, &InputUnits::set_units_target);
    // set_text has a second form with a time and a following panel; the wizard uses the one with
    // text alone.
    connect(calibrate, &AppCalibrate::information, f.frameInputInformation,
            qOverload<const std::string&>(&InputInformation::set_text));
    // The way back for a value the wizard does not accept: the error goes to the keyboard panel
    // that delivered it.
    connect(calibrate, &AppCalibrate::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
