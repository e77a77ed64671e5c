/*
 * Shows one software option as On or Off and writes the user's choice back. The option sits in a
 * static field, so it is picked before the panel opens; update_text turns its flag into a checked
 * button and Switch turns a click into a flag. Both go through isReversedLogic, which keeps
 * reading and writing consistent.
 */
#include "application/dialogs/input-option.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QPushButton>

namespace
{
const sSelectorShape SHAPE{"InputOption", QT_TRANSLATE_NOOP("InputOption", "Select"),
                           ChoicesThenSpares({{"buttonOn", QT_TRANSLATE_NOOP("InputOption", "On"), -1, nullptr},
                                              {"buttonOff", QT_TRANSLATE_NOOP("InputOption", "Off"), -1, nullptr}},
                                             {"buttonSpare1", "buttonSpare2", "buttonSpare3", "buttonSpare4",
                                              "buttonSpare5", "buttonSpare6", "buttonSpare7"})};
} // namespace

eOption InputOption::selectedOption = eOption::METRIC;

class Ui_InputOption : public cSelectorForm
{
public:
    Ui_InputOption() : cSelectorForm(SHAPE) {}
};

InputOption::InputOption(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputOption)
{
    Adopt(ui);
}

bool InputOption::isReversedLogic(eOption option)
{
    return option == eOption::DISABLE_MOTOR_RUNNING_FOR_CAL || option == eOption::BOOT_LAST_PRESSURE_TYPE;
}

void InputOption::update_text()
{
    const cUpdatesOff off(this);
    // The inequality flips the flag only for a reversed option: with BOOT_LAST_PRESSURE_TYPE set,
    // true != true gives false and Off is checked.
    const bool on = cOption::bOptions[selectedOption] != isReversedLogic(selectedOption);
    ui->Button(on ? "buttonOn" : "buttonOff")->setChecked(true);
}

void InputOption::Switch(bool shownOn)
{
    // What the menu offers and the remote commands take changes only behind the service unlock,
    // checked at the moment of the switch.
    if (cObjects::instrumentMgr->getMenuUnlock() == Ui::ScreenUnlockNeeded(Ui::APP_OPTIONS))
    {
        // The same test undoes the inversion: On for a reversed option gives true != true, so its
        // flag is removed.
        if (shownOn != isReversedLogic(selectedOption))
            cObjects::instrumentMgr->OptionAddEnum(selectedOption);
        else
            cObjects::instrumentMgr->OptionRemoveEnum(selectedOption);
        cObjects::instrumentMgr->setUpdateDisplay(true);
    }
    // Sent even when the unlock check refuses the switch.
    emit change_input(Ui::INPUT_MENU);
}
