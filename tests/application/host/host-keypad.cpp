// The "keypad" panel: the numeric keypad where the main window's input stack shows it (x 528),
// opened the way a screen opens it, with the language's radix ".", and taking the physical keys.
//
//   keypad KIND [comma] [reject]
//
// KIND is the keypad kind (any number; above 8 none of the kinds). "comma" makes "," the
// language's radix; "reject" refuses every entry as a screen refuses a bad value. Every entry
// handed over is printed as a line of its own, exactly as handed over.
#include "application/panels/input-keyboard.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"
#include "tests/application/host/host-panels.h"

#include <QTimer>

QWidget* BuildKeypadPanel(QWidget* window, const QStringList& args)
{
    if (args.isEmpty())
        return nullptr;
    bool isNumber = false;
    const int kind = args.front().toInt(&isNumber);
    bool reject = false;
    cStringCvt::SetRadix(".");
    for (const QString& word : args.mid(1))
        if (word == QLatin1String("comma"))
            cStringCvt::SetRadix(",");
        else if (word == QLatin1String("reject"))
            reject = true;
        else
            return nullptr;
    if (!isNumber)
        return nullptr;

    auto* keypad = new InputKeyboard(window);
    keypad->move(528, 0);
    QObject::connect(keypad, &InputKeyboard::new_keyboard_value, [keypad, reject](std::string& value) {
        Print(value);
        if (reject)
            keypad->parameter_error();
    });
    QObject::connect(keypad, &InputKeyboard::change_input,
                     [](int input) { Print("change_input " + std::to_string(input)); });
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    InputKeyboard::clear();
    InputKeyboard::set_type(static_cast<Ui::eKeyboardType>(kind));
    keypad->update_text();
    // The window has no key handler of its own here: the keypad takes the keys once shown.
    keypad->setFocusPolicy(Qt::StrongFocus);
    QTimer::singleShot(0, keypad, [keypad] { keypad->setFocus(); });
    return keypad;
}
