/*
 * Turns clicks on the keys into edits of one UTF-8 entry. A character key types the face it shows
 * at that moment, so load_keys decides both what the user sees and what is entered. Typing and
 * Backspace change the entry and then call update_text, which trims it, relabels and hides keys,
 * places the rows and shows the text. The static setters touch no widget: what they set becomes
 * visible at the next update_text.
 */
#include "application/panels/input-alpha.h"

#include "application/panels/input-alpha-form.h"
#include "instrument/utility/log.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstring>

// The constructor sets all three again, so a value set before the keyboard is built is lost.
Ui::eAlphaKeyboardType InputAlpha::type = Ui::ALPHA_FULL;
unsigned InputAlpha::editLength = 32;
std::string InputAlpha::editString;

namespace
{

// Row positions per kind (x, y of each row's box): the rows of the smaller kinds move right so
// that the remaining keys stand roughly centred.
constexpr int ROW_X[3][4] = {{0, 0, 50, 84}, {73, 73, 120, 150}, {0, 73, 120, 150}};
constexpr int ROW_Y[4] = {70, 140, 210, 280};

// The keys that only the full kind offers, and those the restricted kind hides as well.
bool OnlyOnFullKind(const char* name)
{
    static const char* const NAMES[] = {"buttonLeftSquare",  "buttonRightSquare", "buttonSemiColon",
                                        "buttonSingleQuote", "buttonComma",       "buttonPeriod",
                                        "buttonForwardSlash"};
    for (const char* candidate : NAMES)
        if (std::strcmp(candidate, name) == 0)
            return true;
    return false;
}

bool OnlyOnUnrestrictedKinds(const char* name)
{
    return std::strcmp(name, "buttonDash") == 0 || std::strcmp(name, "buttonEqual") == 0;
}

// In UTF-8 every byte of a character after its first has the bits 10 on top. For C3 A9, one
// accented letter, C3 masks to C0 and A9 to 80, so only the second byte is a continuation and the
// letter counts once.
bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Characters, not bytes: the entry is UTF-8 and a limit in bytes would cut a character in two.
size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    for (char byte : text)
        if (!IsContinuationByte(byte))
            ++count;
    return count;
}

// Takes off the trailing continuation bytes and then the lead byte, so C3 A9 goes as a whole. An
// empty text stays empty.
void RemoveLastCharacter(std::string& text)
{
    while (!text.empty() && IsContinuationByte(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

// Decoding puts a replacement character in place of invalid bytes, so such text comes back from
// the round trip different from what went in.
bool IsUtf8(const std::string& text)
{
    return QString::fromStdString(text).toStdString() == text;
}

// A button shows "&&" as one "&" and takes a single "&" as the mark of a shortcut, not as text.
QString ShownText(const QString& face)
{
    // For "&&" the first ampersand is skipped and the second appended, which gives "&". An
    // ampersand at the very end has nothing to skip to and is kept.
    QString shown;
    for (int i = 0; i < face.size(); ++i)
    {
        if (face[i] == QLatin1Char('&') && i + 1 < face.size())
            ++i;
        shown += face[i];
    }
    return shown;
}

} // namespace

// letterKeys is filled by the plain face, "a" going to slot 0 and "z" to slot 25. The table must
// hold all 26 letters, since set_letter_keys uses every slot without a null check.
InputAlpha::InputAlpha(QWidget* parent) : QWidget(parent), ui(new Ui_InputAlpha)
{
    ui->setupUi(this);
    editLength = 32;
    editString.clear();
    type = Ui::ALPHA_FULL;

    for (size_t i = 0; i < ALPHA_KEYS.size(); ++i)
    {
        const sAlphaKey& key = ALPHA_KEYS[i];
        QPushButton* button = ui->keys[i];
        if (key.plain[0] >= 'a' && key.plain[0] <= 'z' && key.plain[1] == '\0')
            letterKeys[static_cast<size_t>(key.plain[0] - 'a')] = button;
        connect(button, &QPushButton::clicked, this, [this, button]() { TypeFace(button); });
    }
    // The slot names fit the pattern of connectSlotsByName, which is not called for this form;
    // with both, each click would run its slot twice.
    connect(ui->buttonShift, &QPushButton::clicked, this, &InputAlpha::on_buttonShift_clicked);
    connect(ui->buttonEnter, &QPushButton::clicked, this, &InputAlpha::on_buttonEnter_clicked);
    connect(ui->buttonBackspace, &QPushButton::clicked, this, &InputAlpha::on_buttonBackspace_clicked);
    connect(ui->buttonSpace, &QPushButton::clicked, this, &InputAlpha::on_buttonSpace_clicked);
}

// Defined here because unique_ptr needs the full type of Ui_InputAlpha to delete it. The widgets
// themselves go with their Qt parent.
InputAlpha::~InputAlpha() = default;

void InputAlpha::clear()
{
    editString.clear();
}

// The kind later indexes ROW_X, so the range check also keeps that lookup inside its three lines.
bool InputAlpha::set_type(Ui::eAlphaKeyboardType kind)
{
    if (kind < Ui::ALPHA_FULL || kind > Ui::LAST_ALPHA_KEYBOARD_TYPE)
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "no alpha keyboard type %d\n", static_cast<int>(kind));
        return false;
    }
    type = kind;
    return true;
}

// Every length is accepted. With 0 the next redraw empties the entry and no key adds to it.
bool InputAlpha::set_edit_length(unsigned length)
{
    editLength = length;
    return true;
}

// Shift counts only on the full kind, so a Shift left down there does not turn the digits of
// another kind into signs. On the underscore kind the "=" key gets the face "_" and therefore
// types it.
void InputAlpha::load_keys()
{
    const bool shifted = type == Ui::ALPHA_FULL && ui->buttonShift->isChecked();
    for (size_t i = 0; i < ALPHA_KEYS.size(); ++i)
    {
        const sAlphaKey& key = ALPHA_KEYS[i];
        const char* face = shifted ? key.shifted : key.plain;
        if (!shifted && type == Ui::ALPHA_UNDERSCORE && std::strcmp(key.name, "buttonEqual") == 0)
            face = "_";
        // Letters follow set_letter_keys below.
        if (key.plain[0] < 'a' || key.plain[0] > 'z')
            ui->keys[i]->setText(QString::fromLatin1(face));
    }
    set_letter_keys(shifted || type != Ui::ALPHA_FULL);
}

void InputAlpha::set_letter_keys(bool capitals)
{
    const char first = capitals ? 'A' : 'a';
    for (size_t i = 0; i < letterKeys.size(); ++i)
        letterKeys[i]->setText(QString(QLatin1Char(static_cast<char>(first + static_cast<char>(i)))));
}

// All or nothing: with a limit of 8 and 7 characters entered, a text of one character fits and a
// text of two is dropped whole, not cut.
void InputAlpha::AppendToEditString(const std::string& text)
{
    if (IsUtf8(text) && CharacterCount(editString) + CharacterCount(text) <= editLength)
        editString += text;
    update_text();
}

// Trimming comes first and works from the end, so after the limit is lowered the start of the
// entry survives and the edit line shows what Enter will send.
void InputAlpha::update_text()
{
    while (CharacterCount(editString) > editLength)
        RemoveLastCharacter(editString);
    load_keys();

    const bool full = type == Ui::ALPHA_FULL;
    const bool restricted = type == Ui::ALPHA_RESTRICTED;
    for (size_t i = 0; i < ALPHA_KEYS.size(); ++i)
    {
        const char* name = ALPHA_KEYS[i].name;
        const bool hidden = (!full && OnlyOnFullKind(name)) || (restricted && OnlyOnUnrestrictedKinds(name));
        ui->keys[i]->setHidden(hidden);
    }
    // Hiding Shift does not release it: it is still down when the full kind returns.
    ui->buttonShift->setHidden(!full);
    ui->buttonSpace->setHidden(restricted);

    // The kind's number picks the line of ROW_X, so a new kind needs a line there. The underscore
    // kind, 2, puts its second row at x 73.
    for (int row = 0; row < 4; ++row)
        ui->rows[row]->move(ROW_X[type][row], ROW_Y[row]);

    ui->labelEdit->setText(QString::fromStdString(editString));
}

void InputAlpha::on_buttonShift_clicked()
{
    // The key has toggled already; only the full kind shows it.
    load_keys();
}

void InputAlpha::on_buttonEnter_clicked()
{
    // The receivers get the entry itself; the edit line keeps showing it until the next redraw.
    emit new_keyboard_value(editString);
    // The signal passes a reference to the class-wide string, so emptying it before the emit would
    // deliver an empty text. Whatever a directly connected receiver leaves in it is wiped here as
    // well.
    editString.clear();
}

void InputAlpha::on_buttonBackspace_clicked()
{
    RemoveLastCharacter(editString);
    update_text();
}

void InputAlpha::on_buttonSpace_clicked()
{
    AppendToEditString(" ");
}

// Reads the face at the time of the click, which is why Shift and the kind need no handling here.
// The face "&&" adds a single "&".
void InputAlpha::TypeFace(const QPushButton* key)
{
    AppendToEditString(ShownText(key->text()).toStdString());
}
