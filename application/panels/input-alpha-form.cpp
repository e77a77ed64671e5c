/*
 * Builds the keyboard's widgets at fixed pixel positions and holds the table that says which
 * character keys exist and in which row each one stands. setupUi makes one group box for
 * everything, then the edit line and Backspace, then four row boxes with a layout each, and only
 * then walks ALPHA_KEYS, because every key becomes a child of its row box. The bottom line comes
 * last and has no layout. Entry i of keys belongs to entry i of ALPHA_KEYS, and the keyboard class
 * counts on that when it relabels or hides keys. Clicks are not connected here.
 */
#include "application/panels/input-alpha-form.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVariant>

// clang-format off
const std::array<sAlphaKey, 45> ALPHA_KEYS = {{
    {"button1", "1", "!", 0}, {"button2", "2", "@", 0}, {"button3", "3", "#", 0}, {"button4", "4", "$", 0},
    {"button5", "5", "%", 0}, {"button6", "6", "^", 0}, {"button7", "7", "&&", 0}, {"button8", "8", "*", 0},
    {"button9", "9", "(", 0}, {"button0", "0", ")", 0}, {"buttonDash", "-", "_", 0}, {"buttonEqual", "=", "+", 0},
    {"buttonQ", "q", "Q", 1}, {"buttonW", "w", "W", 1}, {"buttonE", "e", "E", 1}, {"buttonR", "r", "R", 1},
    {"buttonT", "t", "T", 1}, {"buttonY", "y", "Y", 1}, {"buttonU", "u", "U", 1}, {"buttonI", "i", "I", 1},
    {"buttonO", "o", "O", 1}, {"buttonP", "p", "P", 1}, {"buttonLeftSquare", "[", "{", 1},
    {"buttonRightSquare", "]", "}", 1},
    {"buttonA", "a", "A", 2}, {"buttonS", "s", "S", 2}, {"buttonD", "d", "D", 2}, {"buttonF", "f", "F", 2},
    {"buttonG", "g", "G", 2}, {"buttonH", "h", "H", 2}, {"buttonJ", "j", "J", 2}, {"buttonK", "k", "K", 2},
    {"buttonL", "l", "L", 2}, {"buttonSemiColon", ";", ":", 2}, {"buttonSingleQuote", "'", "\"", 2},
    {"buttonZ", "z", "Z", 3}, {"buttonX", "x", "X", 3}, {"buttonC", "c", "C", 3}, {"buttonV", "v", "V", 3},
    {"buttonB", "b", "B", 3}, {"buttonN", "n", "N", 3}, {"buttonM", "m", "M", 3}, {"buttonComma", ",", "<", 3},
    {"buttonPeriod", ".", ">", 3}, {"buttonForwardSlash", "/", "?", 3},
}};
// clang-format on

namespace
{

// The classes go into one dynamic property as a string list, so a widget can carry several, as a
// character key does with ButtonInput and ButtonAlphaKeyboard. A second call replaces the list, it
// does not add to it.
void SetTag(QWidget* widget, const QStringList& classes)
{
    widget->setProperty("Tag", classes);
}

// Starts from a copy of the widget's own font, so that only the size changes and the family and
// weight stay.
void SetPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// The parent owns the new button and deletes it. The face goes to setText as it is, so an
// ampersand in it must already be doubled.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& face, int points, const QStringList& classes)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(face);
    // A touched key keeps no keyboard focus: a physical Space would click it again.
    button->setFocusPolicy(Qt::NoFocus);
    SetPointSize(button, points);
    SetTag(button, classes);
    return button;
}

} // namespace

// Meant for one call per form: a second would build another set of children over the first and
// overwrite the pointers. Qt's parent chain owns the widgets, the members only point at them.
void Ui_InputAlpha::setupUi(QWidget* form)
{
    form->resize(800, 432);
    SetTag(form, {"FieldInput"});

    groupBox = new QGroupBox(form);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(0, 0, 800, 432);
    SetTag(groupBox, {"FieldInput"});

    labelEdit = new QLabel(groupBox);
    labelEdit->setObjectName(QStringLiteral("labelEdit"));
    labelEdit->setGeometry(4, 8, 697, 56);
    SetPointSize(labelEdit, 14);
    SetTag(labelEdit, {"LabelKeyboardEdit"});
    // The entry is what the user typed, "<" and "&" included: never read as rich text.
    labelEdit->setTextFormat(Qt::PlainText);

    // The arrow is outside Latin-1, so this face is decoded from UTF-8, while the faces in the key
    // table can use fromLatin1.
    buttonBackspace =
        MakeButton(groupBox, "buttonBackspace", QString::fromUtf8("\u2190"), 32, {"ButtonInput", "ButtonKeyboard"});
    buttonBackspace->setGeometry(710, 8, 64, 56);

    static const char* const ROW_NAMES[4] = {"groupBoxRow1", "groupBoxRow2", "groupBoxRow3", "groupBoxRow4"};
    static const char* const LAYOUT_NAMES[4] = {"horizontalLayout", "horizontalLayout_3", "horizontalLayout_4",
                                                "horizontalLayout_5"};
    // Each entry is x, y, width, height. The widths leave room for the keys of the row: twelve
    // keys of 56 with eleven gaps of 8 need 760 of the 772, and the ten keys of the last row need
    // exactly 632.
    static const QRect ROW_GEOMETRY[4] = {{2, 70, 772, 64}, {26, 140, 772, 64}, {50, 210, 702, 64}, {84, 280, 632, 64}};
    for (int row = 0; row < 4; ++row)
    {
        QGroupBox* box = new QGroupBox(groupBox);
        box->setObjectName(QString::fromLatin1(ROW_NAMES[row]));
        box->setGeometry(ROW_GEOMETRY[row]);
        box->setMaximumSize(772, 64);
        SetTag(box, {"FieldInput"});
        auto* layout = new QHBoxLayout(box);
        layout->setObjectName(QString::fromLatin1(LAYOUT_NAMES[row]));
        layout->setContentsMargins(0, 0, 0, 0);
        // The same gap on every style, so that the rows keep their stagger.
        layout->setSpacing(8);
        // The box follows its keys: a hidden key takes no room.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        rows[row] = box;
        rowLayouts[row] = layout;
    }

    // Keys join their row in table order, so the order in ALPHA_KEYS is the order on the screen,
    // left to right.
    for (size_t i = 0; i < ALPHA_KEYS.size(); ++i)
    {
        const sAlphaKey& key = ALPHA_KEYS[i];
        QPushButton* button = MakeButton(rows[key.row], key.name, QString::fromLatin1(key.plain), 24,
                                         {"ButtonInput", "ButtonAlphaKeyboard"});
        // Equal minimum and maximum sizes pin the key at 56 by 56: when a neighbour is hidden the
        // others close up but do not stretch.
        button->setMinimumSize(56, 56);
        button->setMaximumSize(56, 56);
        rowLayouts[key.row]->addWidget(button);
        keys[i] = button;
    }

    buttonShift = MakeButton(groupBox, "buttonShift", QStringLiteral("Shift"), 14, {"ButtonInput"});
    buttonShift->setGeometry(6, 376, 92, 56);
    // Shift latches: one click puts it down and the next releases it. The keyboard reads the state
    // with isChecked().
    buttonShift->setCheckable(true);

    // The space bar has no face, so it cannot be typed through its text as the character keys are
    // and needs a handler of its own.
    buttonSpace = MakeButton(groupBox, "buttonSpace", QString(), 14, {"ButtonInput"});
    buttonSpace->setGeometry(216, 376, 382, 56);
    buttonSpace->setMinimumWidth(382);

    buttonEnter = MakeButton(groupBox, "buttonEnter", QStringLiteral("Enter"), 14, {"ButtonInput"});
    buttonEnter->setGeometry(702, 376, 92, 56);
}
