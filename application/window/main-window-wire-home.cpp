// The home screen's connections to the window and the panels.
#include "application/screens/app-home.h"
#include "application/window/main-window.h"

// Needs the form's pages in place. Choices flow from the panels to the home screen, and its
// requests for other pages, messages and timeouts flow back.
void MainWindow::WireHome()
{
    Ui_MainWindow& f = *ui;
    AppHome* home = f.frameAppHome;
    InputInformation* info = f.frameInputInformation;
    // Every chooser whose choice shows on the home screen redraws it.
    connect(f.frameInputUnits, &InputUnits::update_display, home, &AppHome::update_text);
    connect(f.frameInputMassUnits, &InputMassUnits::update_display, home, &AppHome::update_text);
    connect(f.frameInputTempUnits, &InputTempUnits::update_display, home, &AppHome::update_text);
    connect(f.frameInputRateUnits, &InputRateUnits::update_display, home, &AppHome::update_text);
    connect(f.frameInputHead, &InputHead::update_head, home, &AppHome::update_text);
    connect(f.frameInputPressureType, &InputPressureType::update_display, home, &AppHome::update_text);

    // The screen names screens and panels by number; a number no page has is ignored there.
    connect(home, &AppHome::change_app, this, [this](int app) { select_app(static_cast<Ui::eApp>(app)); });
    connect(home, &AppHome::change_input, this, [this](int input) { select_input(static_cast<Ui::eInput>(input)); });
    // Has a window method of its own, apart from the plain panel change above.
    connect(home, &AppHome::change_aux_input, this, &MainWindow::select_aux_input);
    connect(home, &AppHome::change_units_target, f.frameInputUnits, &InputUnits::set_units_target);
    // Both ends are overloaded, so each needs qOverload. The signal's string by value fits the
    // slot's const reference.
    connect(home, qOverload<std::string>(&AppHome::information), info,
            qOverload<const std::string&>(&InputInformation::set_text));
    // The next panel travels as an int and set_text wants an eInput, hence the lambda with a cast.
    // Passing info as the receiver also ends the connection when that panel is destroyed.
    connect(home, qOverload<std::string, unsigned long, int>(&AppHome::information), info,
            [info](const std::string& text, unsigned long ms, int next) {
                info->set_text(text, ms, static_cast<Ui::eInput>(next));
            });
    // Sets only the time and the following panel; the text on the panel is not passed.
    connect(home, &AppHome::set_timeout, info,
            [info](unsigned long ms, int next) { info->set_timeout(ms, static_cast<Ui::eInput>(next)); });

    // One yes/no panel serves several settings, and a separate signal for each keeps an answer
    // from reaching the wrong one.
    connect(f.frameInputBoolean, &InputBoolean::enable_bar_graph, home, &AppHome::enable_bar_graph);
    connect(f.frameInputBoolean, &InputBoolean::enable_tare, home, &AppHome::enable_tare);
    connect(f.frameInputBoolean, &InputBoolean::enable_uptime_clock, home, &AppHome::enable_uptime_clock);
    connect(f.frameInputAuxiliary, &InputAuxiliary::update_auxiliary, home, &AppHome::update_auxiliary);
    // The same signal is also wired to the calibration wizard and the calibration data screen.
    // Each value typed therefore calls all three slots, whichever screen is in view, and a new
    // screen wired this way will get the others' values too.
    connect(f.frameInputKeyboard, &InputKeyboard::new_keyboard_value, home, &AppHome::keyboard_execute);
    connect(home, &AppHome::parameter_error, f.frameInputKeyboard, &InputKeyboard::parameter_error);
}
