// The main menu's connections to the window and the panels.
#include "application/window/main-window.h"

void MainWindow::WireMenu()
{
    Ui_MainWindow& f = *ui;
    InputMenu* menu = f.frameInputMenu;
    connect(menu, &InputMenu::change_app, this, &MainWindow::select_app);
    // After the window's switch, as the menu's row has it: the information panel's timed
    // return is cancelled by the panel the menu chose.
    connect(menu, &InputMenu::change_input, this, &MainWindow::select_input);
    connect(menu, &InputMenu::change_input, f.frameInputInformation, &InputInformation::select_input);
    connect(f.frameAppService, &AppService::unlock_cal, menu, &InputMenu::unlock_cal);
    connect(f.frameAppService, &AppService::unlock_service, menu, &InputMenu::unlock_service);
    connect(menu, &InputMenu::update_model_pending_mode, f.frameInputModel, &InputModel::pendingModeModel);
    connect(menu, &InputMenu::update_kn_units_pending_mode, f.frameInputKnUnits, &InputKnUnits::pendingModeKnUnits);
    connect(menu, &InputMenu::update_motor_type_pending_mode, f.frameInputMotorType,
            &InputMotorType::pendingModeMotorType);
}
