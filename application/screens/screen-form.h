#pragma once
// Form pieces shared by the menu's list screens: the title bar (screen-title.h) and the column of
// name/value buttons.
#include "application/screens/screen-title.h"

#include <QString>

class MDualTextPushButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

// The plain "FieldApp" frame below the title and the column inside it (5 pixels from the left, 10
// from the top, 514 wide, the given height) whose layout gets the buttons.
QVBoxLayout* BuildScreenColumn(QWidget* screen, const char* frameName, const char* fieldName, int fieldHeight);

// One checkable name/value button of the column, 512 x 40 at least, in the group.
MDualTextPushButton* AddColumnButton(QVBoxLayout* column, QButtonGroup* group, const char* name);

class QPushButton;

// The paging row of a screen with two pages: back button, the two page dots, forward button.
struct sPageRow
{
    QPushButton* back = nullptr;
    QLabel* dot1 = nullptr;
    QLabel* dot2 = nullptr;
    QPushButton* forward = nullptr;
};
struct sPageRowNames
{
    const char* layout;
    const char* inner;
    const char* back;
    const char* dot1;
    const char* dot2;
    const char* forward;
};
// In a 238 x 42 widget at x, y of the box; the dots are 16 x 16 (fixed, or at most).
sPageRow BuildPageRow(QWidget* box, int x, int y, const sPageRowNames& names, bool fixedDots);
// The active dot on the page shown (0 or 1), the plain one elsewhere.
void ShowPageDots(const sPageRow& row, int page);
