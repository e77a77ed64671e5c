/*
 * Creates the keypad's widgets in code, lays the keys out in a grid and wires them to the panel's
 * slots. Small helpers give the keys their shared look and focus behaviour, while setupUi places
 * everything and then fills in the texts. The wiring comes last because it searches the finished
 * widget tree by object name. The object names are therefore part of the interface: changing one
 * without its slot cuts that key off.
 */
#include "application/panels/input-keyboard-form.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QStringList>
#include <QVariant>

namespace
{

// Works on a copy because a widget's font can only be replaced as a whole. Bold is set either way,
// so leaving the argument out also clears a bold weight the widget had before.
void SetPointSize(QWidget* widget, int points, bool bold = false)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

QPushButton* MakeKey(QWidget* parent, const char* objectName)
{
    auto* key = new QPushButton(parent);
    key->setObjectName(QString::fromLatin1(objectName));
    key->setMinimumHeight(52);
    // A tap must not move the keyboard focus to the key, or the keys of an attached keyboard would
    // go to the button instead of the widget that had the focus.
    key->setFocusPolicy(Qt::NoFocus);
    key->setProperty("Tag", QStringList{QStringLiteral("ButtonInput"), QStringLiteral("ButtonKeyboard")});
    return key;
}

QPushButton* MakeIconKey(QWidget* parent, const char* objectName, const char* icon)
{
    QPushButton* key = MakeKey(parent, objectName);
    key->setIcon(QIcon(QString::fromLatin1(icon)));
    return key;
}

} // namespace

void Ui_InputKeyboard::setupUi(QWidget* panel)
{
    // A name the caller has already given the panel is kept.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("InputKeyboard"));
    panel->resize(272, 480);
    panel->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});
    // A plain widget draws the sheet's background only when asked to; the title leaves its left
    // 52 pixels to the panel's own black.
    panel->setAttribute(Qt::WA_StyledBackground, true);

    groupBoxKeyboardTitle = new QGroupBox(panel);
    groupBoxKeyboardTitle->setObjectName(QStringLiteral("groupBoxKeyboardTitle"));
    groupBoxKeyboardTitle->setGeometry(52, 0, 220, 48);
    groupBoxKeyboardTitle->setProperty("Tag", QStringList{QStringLiteral("FieldTitle")});
    labelInputKeyboardText = new QLabel(groupBoxKeyboardTitle);
    labelInputKeyboardText->setObjectName(QStringLiteral("labelInputKeyboardText"));
    labelInputKeyboardText->setGeometry(4, 0, 216, 48);
    SetPointSize(labelInputKeyboardText, 14);

    groupBoxKeyboard = new QGroupBox(panel);
    groupBoxKeyboard->setObjectName(QStringLiteral("groupBoxKeyboard"));
    groupBoxKeyboard->setGeometry(0, 48, 272, 432);
    groupBoxKeyboard->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});

    // Both lines show typed digits and screen-made limits: plain text, never rich text.
    labelKeyboardEdit = new QLabel(groupBoxKeyboard);
    labelKeyboardEdit->setObjectName(QStringLiteral("labelKeyboardEdit"));
    labelKeyboardEdit->setGeometry(15, 0, 241, 36);
    labelKeyboardEdit->setTextFormat(Qt::PlainText);
    labelKeyboardEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelKeyboardEdit->setProperty("Tag", QStringList{QStringLiteral("LabelKeyboardEdit")});
    SetPointSize(labelKeyboardEdit, 16);
    labelKeyboardLimit = new QLabel(groupBoxKeyboard);
    labelKeyboardLimit->setObjectName(QStringLiteral("labelKeyboardLimit"));
    labelKeyboardLimit->setGeometry(15, 36, 241, 36);
    labelKeyboardLimit->setTextFormat(Qt::PlainText);
    labelKeyboardLimit->setAlignment(Qt::AlignCenter);
    SetPointSize(labelKeyboardLimit, 12);

    gridLayoutWidget = new QWidget(groupBoxKeyboard);
    gridLayoutWidget->setObjectName(QStringLiteral("gridLayoutWidget"));
    gridLayoutWidget->setGeometry(6, 81, 261, 351);
    gridLayoutKeyboard = new QGridLayout(gridLayoutWidget);
    gridLayoutKeyboard->setObjectName(QStringLiteral("gridLayoutKeyboard"));
    gridLayoutKeyboard->setSpacing(0);
    gridLayoutKeyboard->setContentsMargins(0, 0, 0, 0);

    // Qt matches pushButton_7 with the slot on_pushButton_7_clicked when the program runs. A
    // misspelt name still compiles, but its key then does nothing.
    static const char* const digitNames[10] = {"pushButton_0", "pushButton_1", "pushButton_2", "pushButton_3",
                                               "pushButton_4", "pushButton_5", "pushButton_6", "pushButton_7",
                                               "pushButton_8", "pushButton_9"};
    for (int digit = 0; digit < 10; ++digit)
    {
        pushButtonDigits[digit] = MakeKey(gridLayoutWidget, digitNames[digit]);
        // Digits are the same in each language, so they are set once here and not in
        // retranslateUi.
        pushButtonDigits[digit]->setText(QString::number(digit));
    }
    pushButton_sign = MakeKey(gridLayoutWidget, "pushButton_sign");
    pushButton_sign->setText(QStringLiteral("+/-"));
    pushButton_radix = MakeKey(gridLayoutWidget, "pushButton_radix");
    SetPointSize(pushButton_radix, 12, true);
    pushButton_ok = MakeIconKey(gridLayoutWidget, "pushButton_ok", ":/icons/accept.png");
    // The two erasing keys differ: pushButton_ce takes away the last character, while
    // pushButton_cancel empties the entry and leaves the keypad open.
    pushButton_ce = MakeIconKey(gridLayoutWidget, "pushButton_ce", ":/icons/backspace.png");
    pushButton_cancel = MakeIconKey(gridLayoutWidget, "pushButton_cancel", ":/icons/cancel.png");

    // 1 2 3 / 4 5 6 / 7 8 9 / sign 0 radix / OK backspace clear
    for (int digit = 1; digit <= 9; ++digit)
        gridLayoutKeyboard->addWidget(pushButtonDigits[digit], (digit - 1) / 3, (digit - 1) % 3);
    // The loop puts 6 at row 5 / 3 = 1, column 5 % 3 = 2, and 9 ends row 2, so the remaining keys
    // start at row 3. The keypad hides the sign and radix keys for some kinds; the rows above
    // still hold their columns open, so 0 stays in the middle.
    gridLayoutKeyboard->addWidget(pushButton_sign, 3, 0);
    gridLayoutKeyboard->addWidget(pushButtonDigits[0], 3, 1);
    gridLayoutKeyboard->addWidget(pushButton_radix, 3, 2);
    gridLayoutKeyboard->addWidget(pushButton_ok, 4, 0);
    gridLayoutKeyboard->addWidget(pushButton_ce, 4, 1);
    gridLayoutKeyboard->addWidget(pushButton_cancel, 4, 2);

    // Needs all the labels and keys to exist, since it writes to them without a check.
    retranslateUi(panel);
    // Call setupUi once per panel: a second pass would connect the slots again.
    QMetaObject::connectSlotsByName(panel);
}

void Ui_InputKeyboard::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(QString());
    groupBoxKeyboardTitle->setTitle(QString());
    labelInputKeyboardText->setText(QCoreApplication::translate("InputKeyboard", "Enter Value"));
    groupBoxKeyboard->setTitle(QString());
    labelKeyboardEdit->setText(QString());
    labelKeyboardLimit->setText(QString());
    // Only a placeholder: the keypad's redraw replaces it with the radix in use. The typed entry
    // is not lost when the lines above are emptied, because the keypad keeps it in its own buffer.
    pushButton_radix->setText(QCoreApplication::translate("InputKeyboard", "."));
    pushButton_ok->setText(QString());
    pushButton_ce->setText(QString());
    pushButton_cancel->setText(QString());
}
