#pragma once
// The alphanumeric keyboard: the on-screen QWERTY keyboard on which the user types a text the
// instrument asks for (a head's serial number, a calibration certificate). The window builds it
// once as the overlay of panel 30 over the screen below the title strip and shows it on
// change_input(30), after update_text.
//
// Kind, edit length and entry are class-wide: the screen that asks for a text sets them with
// clear(), set_type() and set_edit_length() before it asks for the panel. Enter hands the entry
// over with new_keyboard_value (UTF-8) and empties it; checking the text is the receiving
// screen's task, the keyboard shows no error. GUI thread only.
#include "instrument/main/ui-ids.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QPushButton;
class Ui_InputAlpha;

namespace Ui
{

// The kinds of the alphanumeric keyboard.
enum eAlphaKeyboardType : int
{
    ALPHA_FULL = 0,       // every key, with Shift; small letters, capitals while Shift is down
    ALPHA_RESTRICTED = 1, // digits and capital letters only (a head's serial number)
    ALPHA_UNDERSCORE = 2, // digits, "-", "_", capital letters and the space bar (a certificate)
};
constexpr int LAST_ALPHA_KEYBOARD_TYPE = ALPHA_UNDERSCORE;

} // namespace Ui

class InputAlpha : public QWidget
{
    Q_OBJECT

public:
    // Sets the class-wide state to the full kind, an empty entry and the edit length 32.
    explicit InputAlpha(QWidget* parent = nullptr);
    ~InputAlpha() override;

    // Empties the entry.
    static void clear();
    // Sets the kind, seen at the next redraw. A value that is no kind leaves the kind as it was
    // and returns false.
    static bool set_type(Ui::eAlphaKeyboardType kind);
    // The most characters (not bytes) the entry may hold; a longer entry is cut at the next
    // redraw. Returns true.
    static bool set_edit_length(unsigned length);

    // Sets the faces of the character keys for the kind and the Shift key.
    void load_keys();
    // The 26 letter faces: capitals (true) or small letters.
    void set_letter_keys(bool capitals);
    // Appends UTF-8 text when the entry then holds at most the edit length in characters, else
    // (and for text that is no valid UTF-8) leaves the entry alone; redraws either way.
    void AppendToEditString(const std::string& text);

public slots:
    // Redraws for the kind: cuts the entry to the edit length, sets faces, hides the keys the
    // kind does not offer, places the rows and shows the entry. No guard: runs whenever called.
    void update_text();

signals:
    // The entry, on Enter; emptied once the receivers have returned.
    void new_keyboard_value(std::string& text);
    // Declared as on every panel; the keyboard never emits it.
    void change_input(Ui::eInput input);

private slots:
    void on_buttonShift_clicked();
    void on_buttonEnter_clicked();
    void on_buttonBackspace_clicked();
    void on_buttonSpace_clicked();

private:
    // What a character key types: its face as the user sees it.
    void TypeFace(const QPushButton* key);

    static Ui::eAlphaKeyboardType type;
    static unsigned editLength;
    static std::string editString;

    std::unique_ptr<Ui_InputAlpha> ui;
    // buttonA to buttonZ in alphabetical order.
    std::array<QPushButton*, 26> letterKeys{};
};
