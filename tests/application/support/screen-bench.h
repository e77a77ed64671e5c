#pragma once
// A screen between the panels it opens, wired as the window wires them, for tests over the real
// managers (dialog-fixture.h): the keypad's and the alphanumeric keyboard's entries reach the
// screen's keyboard_execute, its parameter_error the keypad, and every change_app and
// change_input of the screen and the panels is followed as select_app and select_input follow
// it: the state words set, the menu re-selecting the shown screen, the prompt panel told.
// What a user sees of the panels (the prompt, the keypad's entry) is read from their widgets.
#include "application/panels/input-alpha.h"
#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "instrument/main/ui-ids.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

class cScreenBench
{
public:
    // What the window does when it shows the screen (coming from another one: reset) and when it
    // leaves it; the screen's refresh; its PullAllExcept.
    struct sScreen
    {
        Ui::eApp app = Ui::APP_HOME;
        std::function<void()> reset;
        std::function<void()> refresh;
        std::function<void()> release;
    };

    cScreenBench();
    ~cScreenBench();

    void SetScreen(const sScreen& screen) { shown = screen; }
    // Connects a screen's signals as the window does.
    template <class S>
    void Wire(S* screen)
    {
        QObject::connect(screen, &S::change_app, [this](Ui::eApp app) { select_app(app); });
        QObject::connect(screen, &S::change_input, [this](Ui::eInput input) { select_input(input); });
        QObject::connect(screen, &S::parameter_error, &keypad, &InputKeyboard::parameter_error);
        QObject::connect(&keypad, &InputKeyboard::new_keyboard_value, screen, &S::keyboard_execute);
        QObject::connect(&alpha, &InputAlpha::new_keyboard_value, screen, &S::keyboard_execute);
    }

    void select_app(Ui::eApp app);
    void select_input(Ui::eInput input);

    // The user types on the keypad (digits, '.', '-') and presses OK.
    void TypeOnKeypad(const std::string& keys);
    // The user types on the alphanumeric keyboard and presses Enter.
    void TypeOnAlpha(const std::string& text);
    // The prompt on the panel, "" while the prompt panel is not the shown one.
    QString Prompt() const;
    // The prompt's buttons that are shown, as their captions.
    std::vector<QString> PromptButtons() const;
    // Presses the prompt's button of that caption; false when none shows it.
    bool Answer(const QString& caption);
    // The prompt panel's progress bar: its value, -1 while hidden.
    int Progress() const;
    // The keypad shows its entry as refused.
    bool KeypadShowsError() const;
    // The panels and screens asked for, as "app 4" and "input 1", since the last call.
    std::vector<std::string> TakeMoves();

    InputNag nag;
    InputKeyboard keypad;
    InputAlpha alpha;

private:
    sScreen shown;
    bool selectingApp = false;
    std::vector<std::string> moves;
};
