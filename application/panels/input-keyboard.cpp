/*
 * Collects a typed entry in a text buffer and hands it out when OK is pressed. Screen keys and an
 * attached keyboard lead to the same editing functions, which change the buffer and then redraw
 * through update_text. The flags chosen by set_type decide which keys show and what several of
 * them may do. It also empties both buffers, so a limit has to be set after the kind. A receiver
 * that rejects a value calls parameter_error, and the next redraw then cuts the entry to its last
 * character, unless backspace has ended the error state first.
 */
#include "application/panels/input-keyboard.h"

#include "application/panels/input-keyboard-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/log.h"

#include <QEvent>
#include <QKeyEvent>

// The entry and its settings are static, so all instances share them. Constructing another keypad
// empties the entry and resets the length, but leaves the kind flags as they are.
bool InputKeyboard::allowSign = false;
bool InputKeyboard::allowDecpt = false;
bool InputKeyboard::allowMultipleDecpt = false;
bool InputKeyboard::allowDateSeparator = false;
bool InputKeyboard::allowHiddenEdit = false;
bool InputKeyboard::allowLimitWindow = false;
std::string InputKeyboard::editBuffer;
std::string InputKeyboard::limitBuffer;
unsigned InputKeyboard::editLength = InputKeyboard::DEFAULT_EDIT_LENGTH;
std::string InputKeyboard::kb_radix;
bool InputKeyboard::textIsFailColor = false;

namespace
{

// Where the last character of a UTF-8 text begins (a translated separator may take several
// bytes, which are removed or kept together).
size_t LastCharacterStart(const std::string& text)
{
    // Steps back over UTF-8 continuation bytes, which have the form 10xxxxxx. For "12é", four
    // bytes long, it passes byte 3 and stops at byte 2, where the é begins. An empty text gives 0.
    size_t start = text.size();
    while (start > 0)
    {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80)
            break;
    }
    return start;
}

// Counts the bytes that begin a character, so "1é" is 2 although it takes three bytes.
int CharacterCount(const std::string& text)
{
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

InputKeyboard::InputKeyboard(QWidget* parent) : QWidget(parent), ui(new Ui_InputKeyboard)
{
    ui->setupUi(this);
    editLength = DEFAULT_EDIT_LENGTH;
    editBuffer.clear();
    limitBuffer.clear();
    // Needs the edit label, so it comes after setupUi.
    EnableErrorColor(false);
}

InputKeyboard::~InputKeyboard() = default;

void InputKeyboard::clear()
{
    editBuffer.clear();
    limitBuffer.clear();
}

void InputKeyboard::set_type(Ui::eKeyboardType type)
{
    // Cleared first so that nothing carries over from the previous kind. A kind that sets no flag
    // below would accept plain digits.
    allowSign = false;
    allowDecpt = false;
    allowMultipleDecpt = false;
    allowDateSeparator = false;
    allowHiddenEdit = false;
    allowLimitWindow = false;
    switch (type)
    {
    case Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT:   allowSign = allowDecpt = allowLimitWindow = true; break;
    case Ui::KEYBOARD_SIGNED_DECIMAL:         allowSign = allowDecpt = true; break;
    case Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT: allowDecpt = allowLimitWindow = true; break;
    case Ui::KEYBOARD_SIGNED_INTEGER_LIMIT:   allowSign = allowLimitWindow = true; break;
    case Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT: allowLimitWindow = true; break;
    case Ui::KEYBOARD_ADDRESS:
        allowDecpt = allowMultipleDecpt = true;
        // For an address, a different length has to be set after set_type, or this line overwrites
        // it.
        editLength = ADDRESS_EDIT_LENGTH;
        break;
    case Ui::KEYBOARD_DATE_LIMIT: allowDateSeparator = allowLimitWindow = true; break;
    case Ui::KEYBOARD_DATE:       allowDateSeparator = true; break;
    case Ui::KEYBOARD_HIDDEN:     allowHiddenEdit = true; break;
    }
    clear();
}

bool InputKeyboard::set_edit_length(unsigned length)
{
    // Applies to later keys only; an entry that is already longer is not shortened.
    editLength = length;
    return true;
}

bool InputKeyboard::set_limit(std::string limit)
{
    limitBuffer = std::move(limit);
    return true;
}

void InputKeyboard::AddNewCharacter(char c)
{
    // The limit is in bytes. A digit that no longer fits is dropped without a message.
    if (editBuffer.size() < editLength)
        editBuffer += c;
    update_text();
}

const std::string& InputKeyboard::GetKbRadix()
{
    // Addresses use a point whatever the radix setting. The text is fetched again on each call, so
    // a changed setting shows at the next redraw.
    kb_radix = allowMultipleDecpt ? std::string(".") : cStringCvt::GetRadix();
    return kb_radix;
}

void InputKeyboard::AddRadixChar()
{
    const std::string& radix = GetKbRadix();
    const bool full = editBuffer.size() >= editLength;
    // On the address kind "192." refuses another radix but "192.1" takes one; on the other kinds
    // "1.5" takes no second. An empty entry may start with one.
    const bool second = !allowMultipleDecpt && editBuffer.find(radix) != std::string::npos;
    // Two radix characters never stand side by side, on the address kind either.
    const bool besideRadix = !editBuffer.empty() && !radix.empty() && editBuffer.back() == radix[0];
    if (!radix.empty() && !full && !second && !besideRadix)
        editBuffer += radix;
    update_text();
}

void InputKeyboard::AddSignChar()
{
    // Returns without a redraw, which lets the shared sign key go on to the date separator.
    if (!allowSign)
        return;
    // The sign alternates and is never removed.
    if (!editBuffer.empty() && editBuffer[0] == '-')
        editBuffer[0] = '+';
    else if (!editBuffer.empty() && editBuffer[0] == '+')
        editBuffer[0] = '-';
    else if (editBuffer.size() < editLength)
        editBuffer.insert(editBuffer.begin(), '-');
    update_text();
}

QString InputKeyboard::DateSeparator() const
{
    return tr("/");
}

void InputKeyboard::AddDateSeparator()
{
    if (!allowDateSeparator)
        return;
    // Separators are not counted against the edit length.
    editBuffer += DateSeparator().toStdString();
    update_text();
}

void InputKeyboard::RemoveChar()
{
    // Removes a whole character, so a separator of several bytes never leaves a broken rest
    // behind.
    if (!editBuffer.empty())
        editBuffer.erase(LastCharacterStart(editBuffer));
    // Switched off before the redraw so that the rest of the rejected entry stays to be corrected.
    if (textIsFailColor)
        EnableErrorColor(false);
    update_text();
}

void InputKeyboard::EnterKey()
{
    // Lives until the program ends: receivers get it by reference.
    static std::string okBuffer;
    // The conversion works on a copy, so the entry stays as typed and can be corrected after a
    // rejection. Nothing is checked here, not even for an empty entry: judging the value is left
    // to the receiver. The next OK overwrites the text sent, so a receiver that needs it longer
    // has to copy it.
    cvt = editBuffer;
    cvt.ToPointRadix();
    okBuffer = cvt.GetString();
    emit new_keyboard_value(okBuffer);
}

bool InputKeyboard::HandleKey(int key, const QString& text)
{
    if (cObjects::currentInput != Ui::INPUT_KEYBOARD)
        return false;
    bool handled = true;
    // The order of these tests matters. The range from Key_Space to Key_Minus also contains
    // Key_Comma, so the radix test has to come first or a comma would change the sign. The other
    // keys in that range, such as plus and space, all act as the sign key.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
    {
        // A layout may give a digit key another character: only digits are typed.
        if (!text.isEmpty() && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
            AddNewCharacter(text.at(0).toLatin1());
    }
    else if (key == Qt::Key_Comma || key == Qt::Key_Period)
        AddRadixChar();
    else if (key >= Qt::Key_Space && key <= Qt::Key_Minus)
        AddSignChar();
    else if (key == Qt::Key_Slash)
        AddDateSeparator();
    else if (key == Qt::Key_Backspace)
        RemoveChar();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        EnterKey();
    else
        handled = false;
    // The key codes of a password would spell it out.
    if (!allowHiddenEdit)
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "key:%u\n", static_cast<unsigned>(key));
    return handled;
}

void InputKeyboard::keyPressEvent(QKeyEvent* event)
{
    // The base class ignores the event, which passes an unused key on to the parent widget.
    if (HandleKey(event->key(), event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void InputKeyboard::update_text()
{
    if (cObjects::currentInput != Ui::INPUT_KEYBOARD)
        return;
    // Up to five widgets change: one repaint for all of them.
    setUpdatesEnabled(false);
    // After a rejected "250", typing 7 makes "2507", which is cut to "7" here. The error state
    // ends in the same step, or each further key would cut the entry down again.
    if (textIsFailColor)
    {
        // Every key types before it redraws, so what it typed starts the new entry.
        if (!editBuffer.empty())
            editBuffer.erase(0, LastCharacterStart(editBuffer));
        EnableErrorColor(false);
    }
    // Only the display is masked; the buffer and the value sent on OK hold the real characters.
    if (allowHiddenEdit)
        ui->labelKeyboardEdit->setText(QString(CharacterCount(editBuffer), QLatin1Char('*')));
    else
        ui->labelKeyboardEdit->setText(QString::fromStdString(editBuffer));
    ui->labelKeyboardLimit->setText(QString::fromStdString(limitBuffer));
    ui->labelKeyboardLimit->setVisible(allowLimitWindow);
    ui->pushButton_sign->setVisible(allowSign || allowDateSeparator);
    ui->pushButton_sign->setText(allowDateSeparator ? DateSeparator() : QStringLiteral("+/-"));
    ui->pushButton_radix->setVisible(allowDecpt);
    ui->pushButton_radix->setText(QString::fromStdString(GetKbRadix()));
    // Each path past the first check has to reach this line, or the panel would stay frozen.
    setUpdatesEnabled(true);
}

void InputKeyboard::parameter_error()
{
    // No redraw here: update_text would cut the rejected entry and take the colour away before the
    // user saw it.
    EnableErrorColor(true);
}

void InputKeyboard::EnableErrorColor(bool enable)
{
    SetButtonStyleIfNotAlreadySet(ui->labelKeyboardEdit, enable ? "LabelKeyboardError" : "LabelKeyboardEdit");
    textIsFailColor = enable;
}

void InputKeyboard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void InputKeyboard::on_pushButton_0_clicked() { AddNewCharacter('0'); }
void InputKeyboard::on_pushButton_1_clicked() { AddNewCharacter('1'); }
void InputKeyboard::on_pushButton_2_clicked() { AddNewCharacter('2'); }
void InputKeyboard::on_pushButton_3_clicked() { AddNewCharacter('3'); }
void InputKeyboard::on_pushButton_4_clicked() { AddNewCharacter('4'); }
void InputKeyboard::on_pushButton_5_clicked() { AddNewCharacter('5'); }
void InputKeyboard::on_pushButton_6_clicked() { AddNewCharacter('6'); }
void InputKeyboard::on_pushButton_7_clicked() { AddNewCharacter('7'); }
void InputKeyboard::on_pushButton_8_clicked() { AddNewCharacter('8'); }
void InputKeyboard::on_pushButton_9_clicked() { AddNewCharacter('9'); }
void InputKeyboard::on_pushButton_radix_clicked() { AddRadixChar(); }

// The one key serves the sign and, on date kinds, the separator; each does nothing elsewhere.
void InputKeyboard::on_pushButton_sign_clicked()
{
    // At most one of these acts, because no kind allows both a sign and a date separator.
    AddSignChar();
    AddDateSeparator();
}

void InputKeyboard::on_pushButton_ce_clicked() { RemoveChar(); }

void InputKeyboard::on_pushButton_cancel_clicked()
{
    // The limit and the kind stay. The redraw also ends an error state, with nothing left to cut.
    editBuffer.clear();
    update_text();
}

void InputKeyboard::on_pushButton_ok_clicked() { EnterKey(); }
