// The home screen's connections to the window and the panels.
#include "application/window/main-window.h"
#include "application/window/wire.h"

void MainWindow::WireHome()
{
    Ui_MainWindow& f = *ui;
    using P = cPlaceholderPage;
    const auto refresh = qOverload<>(&P::update_text);
    InputInformation* info = f.frameInputInformation;
    P* home = f.frameAppHome;
    connect(f.frameInputUnits, &InputUnits::update_display, home, refresh);
    connect(f.frameInputMassUnits, &InputMassUnits::update_display, home, refresh);
    connect(f.frameInputTempUnits, &InputTempUnits::update_display, home, refresh);
    connect(f.frameInputRateUnits, &InputRateUnits::update_display, home, refresh);
    connect(f.frameInputHead, &InputHead::update_head, home, refresh);
    connect(f.frameInputPressureType, &InputPressureType::update_display, home, refresh);
    Wire({home}, &P::change_app, this, &MainWindow::select_app);
    Wire({home}, &P::change_input, this, &MainWindow::select_input);
    Wire({home}, &P::change_aux_input, this, &MainWindow::select_aux_input);
    Wire({home}, &P::change_units_target, f.frameInputUnits, &InputUnits::set_units_target);
    Wire({home}, qOverload<std::string>(&P::information), info,
         qOverload<const std::string&>(&InputInformation::set_text));
    Wire({home}, qOverload<std::string, unsigned long, Ui::eInput>(&P::information), info,
         qOverload<const std::string&, unsigned long, Ui::eInput>(&InputInformation::set_text));
    Wire({home}, &P::set_timeout_signal, info, &InputInformation::set_timeout);
    connect(f.frameInputBoolean, &InputBoolean::enable_bar_graph, home, &P::enable_bar_graph);
    connect(f.frameInputBoolean, &InputBoolean::enable_tare, home, &P::enable_tare);
    connect(f.frameInputBoolean, &InputBoolean::enable_uptime_clock, home, &P::enable_uptime_clock);
    connect(f.frameInputAuxiliary, &InputAuxiliary::update_auxiliary, home,
            [home](Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind) { home->update_auxiliary(field, kind); });
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, home, &P::keyboard_execute);
    Wire({home}, &P::parameter_error_signal, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
