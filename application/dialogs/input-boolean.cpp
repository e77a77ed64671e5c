/*
 * One On/Off pair serves three flags, and the panel keeps only which of them is meant, in kind.
 * That number has to be set before a click, because Choose turns the click into the signal
 * belonging to it. The flag's state comes in through update_text and goes out with the signal.
 */
#include "application/dialogs/input-boolean.h"

#include "application/dialogs/selector-form.h"
#include "instrument/main/objects.h"

#include <QPushButton>

namespace
{
// The shared column's texts, for the translation files of this context.
[[maybe_unused]] const char* const ON_OFF_TEXTS[] = {QT_TRANSLATE_NOOP("InputBoolean", "On"),
                                                     QT_TRANSLATE_NOOP("InputBoolean", "Off")};
const sSelectorShape SHAPE{"InputBoolean", QT_TRANSLATE_NOOP("InputBoolean", "Select"), OnOffColumn()};
} // namespace

class Ui_InputBoolean : public cSelectorForm
{
public:
    Ui_InputBoolean() : cSelectorForm(SHAPE) {}
};

InputBoolean::InputBoolean(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputBoolean)
{
    Adopt(ui);
}

void InputBoolean::set_boolean_signal(int k)
{
    kind = k;
}

void InputBoolean::update_text(bool on)
{
    // A range test: it relies on the three inputs having consecutive numbers, bar graph first and
    // uptime clock last.
    if (cObjects::currentInput < Ui::INPUT_BAR_GRAPH || cObjects::currentInput > Ui::INPUT_UPTIME_CLOCK)
        return;
    const cUpdatesOff off(this);
    ui->Button(on ? "buttonOn" : "buttonOff")->setChecked(true);
}

void InputBoolean::Choose(bool on)
{
    switch (kind)
    {
    case Ui::BOOLEAN_BAR_GRAPH:
        emit enable_bar_graph(on);
        break;
    case Ui::BOOLEAN_TARE:
        emit enable_tare(on);
        break;
    case Ui::BOOLEAN_UPTIME_CLOCK:
        emit enable_uptime_clock(on);
        break;
    // An unknown kind changes no flag, but the menu is still asked for below.
    default:
        break;
    }
    emit change_input(Ui::INPUT_MENU);
}

void InputBoolean::on_buttonOn_clicked()
{
    Choose(true);
}

void InputBoolean::on_buttonOff_clicked()
{
    Choose(false);
}
