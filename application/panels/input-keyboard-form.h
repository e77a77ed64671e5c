#pragma once
// The numeric keypad's form: a 272 by 480 panel with a title, the edit and limit lines and five
// rows of three keys. Built in code with the object names the keypad's slots connect by.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

class Ui_InputKeyboard
{
public:
    QGroupBox* groupBoxKeyboardTitle = nullptr;
    QLabel* labelInputKeyboardText = nullptr;
    QGroupBox* groupBoxKeyboard = nullptr;
    QLabel* labelKeyboardEdit = nullptr;
    QLabel* labelKeyboardLimit = nullptr;
    QWidget* gridLayoutWidget = nullptr;
    QGridLayout* gridLayoutKeyboard = nullptr;
    std::array<QPushButton*, 10> pushButtonDigits{}; // pushButton_0 .. pushButton_9
    QPushButton* pushButton_sign = nullptr;
    QPushButton* pushButton_radix = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_ce = nullptr;
    QPushButton* pushButton_cancel = nullptr;

    // Builds the children of the panel; the panel owns them. Slots are connected by name.
    void setupUi(QWidget* panel);
    // The texts of the form in the current language (context "InputKeyboard"); the texts the
    // keypad fills itself become empty until its next redraw.
    void retranslateUi(QWidget* panel);
};
