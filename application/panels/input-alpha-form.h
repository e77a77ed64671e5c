#pragma once
// The form of the alphanumeric keyboard, built in code: an edit line with Backspace, four rows of
// character keys and the bottom line (Shift, space bar, Enter). The keys carry the faces of the
// full keyboard without Shift; the keyboard sets the faces of its kind on every redraw.
#include <QString>

#include <array>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// One character key: its object name, its face on the full keyboard without and with Shift, and
// its row (0 to 3). A letter key has its letter as faces.
struct sAlphaKey
{
    const char* name;
    const char* plain;
    const char* shifted;
    int row;
};

// The 45 character keys, row by row, left to right. The ampersand face is "&&": a push button
// shows one "&" for it.
extern const std::array<sAlphaKey, 45> ALPHA_KEYS;

class Ui_InputAlpha
{
public:
    QGroupBox* groupBox = nullptr;
    QLabel* labelEdit = nullptr;
    QPushButton* buttonBackspace = nullptr;
    std::array<QGroupBox*, 4> rows{};
    std::array<QHBoxLayout*, 4> rowLayouts{};
    // In the order of ALPHA_KEYS.
    std::array<QPushButton*, 45> keys{};
    QPushButton* buttonShift = nullptr;
    QPushButton* buttonSpace = nullptr;
    QPushButton* buttonEnter = nullptr;

    // Builds the widgets as children of the form (800 by 432).
    void setupUi(QWidget* form);
};
