/*
 * Lets the operator switch the serial echo on or off. A press converts the choice to text in the
 * value member, passes it to the remote manager and asks for the menu input; a refresh goes the
 * other way and marks the button for the state the manager reports.
 */
#include "application/dialogs/input-echo.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"

#include <QPushButton>

namespace
{
const sSelectorShape SHAPE{"InputEcho", QT_TRANSLATE_NOOP("InputEcho", "Select Echo"),
                           ChoicesThenSpares({{"buttonOn", QT_TRANSLATE_NOOP("InputEcho", "On"), -1, nullptr},
                                              {"buttonOff", QT_TRANSLATE_NOOP("InputEcho", "Off"), -1, nullptr}},
                                             SparesUnderTwo())};
} // namespace

class Ui_InputEcho : public cSelectorForm
{
public:
    Ui_InputEcho() : cSelectorForm(SHAPE) {}
};

InputEcho::InputEcho(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputEcho)
{
    Adopt(ui);
}

void InputEcho::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_ECHO))
        return;
    const cUpdatesOff off(this);
    // Asked of the manager and not taken from value, which holds only the last choice pressed
    // here.
    ui->Button(cObjects::remoteMgr->GetSerialEcho() ? "buttonOn" : "buttonOff")->setChecked(true);
}

void InputEcho::on_buttonOn_clicked()
{
    value = true; // "On"
    cObjects::remoteMgr->SetSerialEcho(value);
    emit change_input(Ui::INPUT_MENU);
}

void InputEcho::on_buttonOff_clicked()
{
    value = false; // "Off"
    cObjects::remoteMgr->SetSerialEcho(value);
    emit change_input(Ui::INPUT_MENU);
}
