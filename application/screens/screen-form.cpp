/*
 * Builds the fixed-size pieces of a list screen: a framed column, the buttons in it and a row for
 * paging. BuildScreenColumn has to run before AddColumnButton, which takes the returned layout and
 * makes the widget under it the button's parent. Widgets are created with a Qt parent that deletes
 * them, so the returned pointers own nothing. BuildPageRow finishes by calling ShowPageDots, which
 * is called again with the same row when the page changes.
 */
#include "application/screens/screen-form.h"

#include "application/widgets/m-dual-text-push-button.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

QVBoxLayout* BuildScreenColumn(QWidget* screen, const char* frameName, const char* fieldName, int fieldHeight)
{
    auto* frame = new QWidget(screen);
    frame->setObjectName(frameName);
    // Begins right under the 48-pixel title bar and ends at 48 + 432 = 480.
    frame->setGeometry(0, 48, 528, 432);
    frame->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    auto* field = new QWidget(frame);
    field->setObjectName(fieldName);
    field->setGeometry(5, 10, 514, fieldHeight);
    auto* column = new QVBoxLayout(field);
    column->setObjectName("verticalLayout");
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

MDualTextPushButton* AddColumnButton(QVBoxLayout* column, QButtonGroup* group, const char* name)
{
    auto* button = new MDualTextPushButton(column->parentWidget());
    button->setObjectName(name);
    button->setMinimumSize(512, 40);
    // Fixed keeps the layout from stretching the button: it stays at its size hint, or at 512 x 40
    // where the hint is smaller.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont font = button->font();
    font.setPointSize(16);
    button->setFont(font);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setProperty("Tag", QStringList{QStringLiteral("ButtonApp")});
    column->addWidget(button);
    group->addButton(button);
    return button;
}

namespace
{
const char* const DOT = ":/icons/circle.png";
const char* const DOT_ACTIVE = ":/icons/circle_active.png";

QPushButton* PageButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(60, 40);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setProperty("Tag", QStringList{QStringLiteral("ButtonApp"), QStringLiteral("ScrollButton")});
    return button;
}

QLabel* PageDot(QWidget* parent, const char* name, bool fixed)
{
    auto* dot = new QLabel(parent);
    dot->setObjectName(name);
    // A fixed dot stays 16 x 16 whatever the layout does; otherwise 16 is only the upper limit and
    // the layout may make the label smaller.
    if (fixed)
        dot->setFixedSize(16, 16);
    else
        dot->setMaximumSize(16, 16);
    dot->setScaledContents(true);
    dot->setAlignment(Qt::AlignCenter);
    return dot;
}
} // namespace

sPageRow BuildPageRow(QWidget* box, int x, int y, const sPageRowNames& names, bool fixedDots)
{
    auto* holder = new QWidget(box);
    holder->setObjectName("horizontalLayoutWidget");
    holder->setGeometry(x, y, 238, 42);
    auto* layout = new QHBoxLayout(holder);
    layout->setObjectName(names.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    sPageRow row;
    row.back = PageButton(holder, names.back, ":/icons/back.png");
    layout->addWidget(row.back);
    auto* dots = new QHBoxLayout();
    dots->setObjectName(names.inner);
    dots->setSpacing(12);
    // With two 16-pixel dots this part takes 30 + 16 + 12 + 16 + 30 = 104 pixels.
    dots->setContentsMargins(30, 0, 30, 0);
    row.dot1 = PageDot(holder, names.dot1, fixedDots);
    row.dot2 = PageDot(holder, names.dot2, fixedDots);
    dots->addWidget(row.dot1);
    dots->addWidget(row.dot2);
    layout->addLayout(dots);
    row.forward = PageButton(holder, names.forward, ":/icons/forward.png");
    layout->addWidget(row.forward);
    ShowPageDots(row, 0);
    return row;
}

void ShowPageDots(const sPageRow& row, int page)
{
    const QPixmap dot(QString::fromLatin1(DOT));
    const QPixmap active(QString::fromLatin1(DOT_ACTIVE));
    // A page other than 0 or 1 leaves both dots plain.
    row.dot1->setPixmap(page == 0 ? active : dot);
    row.dot2->setPixmap(page == 1 ? active : dot);
}
