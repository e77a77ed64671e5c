/*
 * A choice between two remote command sets, kept by the remote manager and not by the panel.
 * update_text reads the set from the system source's parser and marks its button; a click sets the
 * manager's command sets and then asks for the menu.
 */
#include "application/dialogs/input-command-set.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/parser.h"

#include <QPushButton>

namespace
{
// The second button's object name differs from its text. Its slot and update_text go by the name,
// so a change of the text does not affect them.
const sSelectorShape SHAPE{
    "InputCommandSet", QT_TRANSLATE_NOOP("InputCommandSet", "Select Command Set"),
    ChoicesThenSpares({{"buttonTovrak", QT_TRANSLATE_NOOP("InputCommandSet", "Tovrak"), -1, nullptr},
                       {"buttonWEQ71", QT_TRANSLATE_NOOP("InputCommandSet", "HVX7000"), -1, nullptr}},
                      SparesUnderTwo())};
} // namespace

class Ui_InputCommandSet : public cSelectorForm
{
public:
    Ui_InputCommandSet() : cSelectorForm(SHAPE) {}
};

InputCommandSet::InputCommandSet(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputCommandSet)
{
    Adopt(ui);
}

void InputCommandSet::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_COMMAND_SET))
        return;
    const cUpdatesOff off(this);
    // Any set other than HVX7000 marks the first button, so one of the two is checked in every
    // case.
    const bool second = cObjects::remoteMgr->GetParser(SOURCE_SYSTEM)->GetCommandSet() == cParser::CMDSET_HVX7000;
    ui->Button(second ? "buttonWEQ71" : "buttonTovrak")->setChecked(true);
}

void InputCommandSet::on_buttonTovrak_clicked()
{
    cObjects::remoteMgr->SetCommandsets(cParser::CMDSET_TOVRAK);
    emit change_input(Ui::INPUT_MENU);
}

void InputCommandSet::on_buttonWEQ71_clicked()
{
    cObjects::remoteMgr->SetCommandsets(cParser::CMDSET_HVX7000);
    emit change_input(Ui::INPUT_MENU);
}
