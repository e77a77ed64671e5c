// The "alpha" panel: the alphanumeric keyboard where the window puts its overlay (below the
// 48-pixel title strip), opened as a screen opens it. Arguments: the kind (0 to 2) and the edit
// length, 0 and 32 unless given. Prints "new_keyboard_value TEXT" on Enter and
// "change_input N" should the keyboard ever ask for a panel.
#include "application/panels/input-alpha.h"
#include "tests/application/host/host-panels.h"

QWidget* BuildAlphaPanel(QWidget* window, const QStringList& args)
{
    if (args.size() > 2)
        return nullptr;
    bool kindOk = true;
    bool lengthOk = true;
    const int kind = args.size() > 0 ? args[0].toInt(&kindOk) : 0;
    const unsigned length = args.size() > 1 ? args[1].toUInt(&lengthOk) : 32;
    if (!kindOk || !lengthOk || kind < 0 || kind > Ui::LAST_ALPHA_KEYBOARD_TYPE)
        return nullptr;

    auto* panel = new InputAlpha(window);
    panel->move(0, 48);
    InputAlpha::clear();
    InputAlpha::set_type(static_cast<Ui::eAlphaKeyboardType>(kind));
    InputAlpha::set_edit_length(length);
    QObject::connect(panel, &InputAlpha::new_keyboard_value,
                     [](std::string& text) { Print("new_keyboard_value " + text); });
    QObject::connect(panel, &InputAlpha::change_input,
                     [](Ui::eInput input) { Print("change_input " + std::to_string(static_cast<int>(input))); });
    panel->update_text();
    return panel;
}
