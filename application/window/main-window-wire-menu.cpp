// The main menu's connections to the window and the panels.
#include "application/window/main-window.h"
#include "application/window/wire.h"

void MainWindow::WireMenu()
{
    Ui_MainWindow& f = *ui;
    using P = cPlaceholderPage;
    P* menu = f.frameInputMenu;
    Wire({menu}, &P::change_app, this, &MainWindow::select_app);
    // After the window's switch, as the menu's row has it.
    Wire({menu}, &P::change_input, this, &MainWindow::select_input);
    Wire({menu}, &P::change_input, f.frameInputInformation, &InputInformation::select_input);
    connect(f.frameAppService, &AppService::unlock_cal, menu, &P::unlock_cal);
    connect(f.frameAppService, &AppService::unlock_service, menu, &P::unlock_service);
    Wire({menu}, &P::update_pending_mode, f.frameInputModel, &InputModel::pendingModeModel);
    Wire({menu}, &P::update_pending_mode, f.frameInputKnUnits, &InputKnUnits::pendingModeKnUnits);
    Wire({menu}, &P::update_pending_mode, f.frameInputMotorType, &InputMotorType::pendingModeMotorType);
}
