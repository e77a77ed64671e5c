#pragma once
// InputKeyboard: the numeric keypad, input panel 1. Screens prepare it without an object through
// the class-wide operations (clear, set_type, set_edit_length, set_limit), then ask for panel 1;
// Enter hands the entry, with '.' for the language's radix, to every connected keyboard_execute.
// The keypad never judges a value and never closes itself: the current screen either closes it
// or calls parameter_error, which shows the entry in the error style until the next key.
//
// Configuration and entry are class-wide (one set for the program): they stay as the last screen
// left them. GUI thread only.
#include "application/panels/keyboard-types.h"
#include "instrument/utility/string-cvt.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string>

class QEvent;
class QKeyEvent;
class Ui_InputKeyboard;

class InputKeyboard : public QWidget
{
    Q_OBJECT

public:
    // The entry may grow to this many characters unless a screen says otherwise.
    static constexpr unsigned DEFAULT_EDIT_LENGTH = 14;
    static constexpr unsigned ADDRESS_EDIT_LENGTH = 15;

    explicit InputKeyboard(QWidget* parent = nullptr);
    ~InputKeyboard() override;

    // Empties the entry and the limit text; kind, edit length and error style stay.
    static void clear();
    // Every permission off, those of the kind on (the address kind also gets 15 characters),
    // then clear(). A value outside the kinds leaves digits, backspace, clear and Enter.
    static void set_type(Ui::eKeyboardType type);
    static bool set_edit_length(unsigned length);
    // The limit line's text (UTF-8), shown as given; only kinds with a limit line show it.
    static bool set_limit(std::string limit);

    // Typing; each ends with a redraw. Keys that would pass the edit length or the radix rules
    // type nothing. The radix is taken on every kind (a physical keyboard has the key even where
    // the panel hides it).
    void AddNewCharacter(char c);
    void AddRadixChar();
    void AddSignChar();
    void AddDateSeparator();
    void RemoveChar();
    void EnterKey();
    // "." on the address kind, else the language's decimal separator.
    const std::string& GetKbRadix();

    // A physical key while the keypad is the shown panel (the window's key handler passes it on):
    // digits, "." and ",", the sign keys (blank to '-', "+" included), "/", Backspace,
    // Return and Enter. False when the key is not one of them or the keypad is not shown. Key
    // codes are written to the diagnostic stream, except while a hidden entry is typed.
    bool HandleKey(int key, const QString& text);

signals:
    // The entry with '.' as its radix; receivers may keep or change the text.
    void new_keyboard_value(std::string& value);
    // Declared as on every panel; the keypad itself never asks for another panel.
    void change_input(int input);

public slots:
    // Redraws the panel; nothing unless the keypad is the shown panel.
    void update_text();
    // The current screen rejected the entry.
    void parameter_error();
    void EnableErrorColor(bool enable);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_pushButton_0_clicked();
    void on_pushButton_1_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_9_clicked();
    void on_pushButton_radix_clicked();
    void on_pushButton_sign_clicked();
    void on_pushButton_ce_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_ok_clicked();

private:
    QString DateSeparator() const;

    static bool allowSign;
    static bool allowDecpt;
    static bool allowMultipleDecpt;
    static bool allowDateSeparator;
    static bool allowHiddenEdit;
    static bool allowLimitWindow;
    // 8-bit characters, the radix as the language writes it; the date separator in UTF-8.
    static std::string editBuffer;
    static std::string limitBuffer;
    static unsigned editLength;
    static std::string kb_radix;
    static bool textIsFailColor;

    std::unique_ptr<Ui_InputKeyboard> ui;
    cStringCvt cvt;
};
