/*
 * Chooses what ends a remote reply. Each click slot names its eOutputTermination value, and Choose
 * hands it to the remote manager and then asks for the menu input. In the other direction
 * update_text turns the value in force back into a button through a table.
 */
#include "application/dialogs/input-termination-char.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"

#include <QPushButton>

namespace
{
// All nine in the one group, spares too.
const sSelectorShape SHAPE{"InputTerminationChar",
                           QT_TRANSLATE_NOOP("InputTerminationChar", "Select Termination"),
                           {{"buttonCrLf", QT_TRANSLATE_NOOP("InputTerminationChar", "<cr><lf>"), 0, nullptr},
                            {"buttonCr", QT_TRANSLATE_NOOP("InputTerminationChar", "<cr>"), 0, nullptr},
                            {"buttonLf", QT_TRANSLATE_NOOP("InputTerminationChar", "<lf>"), 0, nullptr},
                            {"buttonSpare1", nullptr, 0, "ButtonInput"},
                            {"buttonSpare2", nullptr, 0, "ButtonInput"},
                            {"buttonSpare4", nullptr, 0, "ButtonInput"},
                            {"buttonSpare3", nullptr, 0, nullptr},
                            {"buttonSpare5", nullptr, 0, nullptr},
                            {"buttonSpare6", nullptr, 0, nullptr}},
                           {"buttonGroup"}};
// The position is the termination number: a value of 1 picks buttonCr. The entries must therefore
// keep the order of eOutputTermination, and a larger OUTPUT_TERM_COUNT needs a name added here,
// since missing entries would be null.
const char* const BY_TERMINATION[OUTPUT_TERM_COUNT] = {"buttonCrLf", "buttonCr", "buttonLf"};
} // namespace

class Ui_InputTerminationChar : public cSelectorForm
{
public:
    Ui_InputTerminationChar() : cSelectorForm(SHAPE) {}
};

InputTerminationChar::InputTerminationChar(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputTerminationChar)
{
    Adopt(ui);
}

void InputTerminationChar::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_TERMINATION_CHAR))
        return;
    const cUpdatesOff off(this);
    const int termination = cObjects::remoteMgr->GetOutputTermination();
    // Held as an int and tested at both ends before it indexes the table; a value out of range
    // leaves the marks as they were.
    if (termination >= 0 && termination < OUTPUT_TERM_COUNT)
        ui->Button(BY_TERMINATION[termination])->setChecked(true);
}

void InputTerminationChar::Choose(eOutputTermination termination)
{
    // Stored before the signal, so whatever follows the change of input runs after the setter.
    cObjects::remoteMgr->SetOutputTermination(termination);
    emit change_input(Ui::INPUT_MENU);
}

void InputTerminationChar::on_buttonCrLf_clicked()
{
    Choose(OUTPUT_TERM_CRLF);
}

void InputTerminationChar::on_buttonCr_clicked()
{
    Choose(OUTPUT_TERM_CR);
}

void InputTerminationChar::on_buttonLf_clicked()
{
    Choose(OUTPUT_TERM_LF);
}
