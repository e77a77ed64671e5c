/*
 * Lets the user pick how many digits are displayed. Each click slot passes its count to
 * SetResolution, which hands it to the sensor manager and then emits the two navigation signals;
 * update_text reads the count back from the head manager and checks the matching button.
 */
#include "application/dialogs/input-resolution.h"

#include "application/dialogs/selector-form.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"

#include <QPushButton>

namespace
{
const sSelectorShape SHAPE{
    "InputResolution", QT_TRANSLATE_NOOP("InputResolution", "Select Resolution"),
    ChoicesThenSpares({{"button8", QT_TRANSLATE_NOOP("InputResolution", "8 Digits"), -1, nullptr},
                       {"button7", QT_TRANSLATE_NOOP("InputResolution", "7 Digits"), -1, nullptr},
                       {"button6", QT_TRANSLATE_NOOP("InputResolution", "6 Digits"), -1, nullptr},
                       {"button5", QT_TRANSLATE_NOOP("InputResolution", "5 Digits"), -1, nullptr}},
                      {"buttonSpare1", "buttonSpare2", "buttonSpare3", "buttonSpare4", "buttonSpare5"})};
} // namespace

class Ui_InputResolution : public cSelectorForm
{
public:
    Ui_InputResolution() : cSelectorForm(SHAPE) {}
};

InputResolution::InputResolution(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputResolution)
{
    Adopt(ui);
}

void InputResolution::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_RESOLUTION))
        return;
    const cUpdatesOff off(this);
    // Ascending by digits, so the count minus 5 is the index: 7 digits gives names[2], button7.
    const char* names[] = {"button5", "button6", "button7", "button8"};
    const unsigned digits = cObjects::headMgr->GetResolution();
    // Any other count would index outside the array, so it leaves the marks alone.
    if (digits >= 5 && digits <= 8)
        ui->Button(names[digits - 5])->setChecked(true);
}

void InputResolution::SetResolution(unsigned digits)
{
    // The setter runs before the signals, so the screen they lead to is shown with the new count
    // already handed over.
    cObjects::senMgr->Resolution(digits);
    emit change_app(Ui::APP_DISPLAY);
    emit change_input(Ui::INPUT_MENU);
}

void InputResolution::on_button8_clicked()
{
    SetResolution(8);
}

void InputResolution::on_button7_clicked()
{
    SetResolution(7);
}

void InputResolution::on_button6_clicked()
{
    SetResolution(6);
}

void InputResolution::on_button5_clicked()
{
    SetResolution(5);
}
