// The calibration data screen's connections to the window and the panels.
#include "application/window/main-window.h"

// Needs the pages to exist already, since each connection takes its sender and receiver from the
// form.
void MainWindow::WireCalData()
{
    Ui_MainWindow& f = *ui;
    AppCalData* calData = f.frameAppCalData;
    // The short name works because this update_text needs no overload choice, unlike the wizard's.
    const auto refresh = &AppCalData::update_text;
    connect(this, &MainWindow::smarthead_state, calData, &AppCalData::update_smarthead);
    // The window's signal carries an int, which C++ does not turn into an enum by itself, so the
    // lambda casts it. The panel's signal below connects without one.
    connect(this, &MainWindow::select_cal_device, calData,
            [calData](int device) { calData->select_cal_device(static_cast<Ui::eDevice>(device)); });
    connect(f.frameInputDevice, &InputDevice::select_cal_device, calData, &AppCalData::select_cal_device);
    connect(f.frameInputDevice, &InputDevice::redraw, calData, refresh);
    connect(f.frameInputPressureType, &InputPressureType::update_display, calData, refresh);
    connect(calData, &AppCalData::change_app, this, &MainWindow::select_app);
    connect(calData, &AppCalData::change_input, this, &MainWindow::select_input);
    // Values from both keyboards end in the same slot.
    connect(f.frameInputAlpha, &InputAlpha::new_keyboard_value, calData, &AppCalData::keyboard_execute);
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, calData, &AppCalData::keyboard_execute);
    connect(calData, &AppCalData::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
