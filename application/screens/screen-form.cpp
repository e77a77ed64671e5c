#include "application/screens/screen-form.h"

#include "application/widgets/m-dual-text-push-button.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

sScreenTitle BuildScreenTitle(QWidget* screen, const char* boxName, const char* iconPath)
{
    sScreenTitle title;
    title.box = new QGroupBox(screen);
    title.box->setObjectName(boxName);
    title.box->setGeometry(0, 0, 528, 48);
    title.box->setProperty("Tag", QStringList{QStringLiteral("FieldTitle")});
    title.text = new QLabel(title.box);
    title.text->setObjectName("textApp");
    title.text->setGeometry(50, 15, 226, 24);
    QFont font(QStringLiteral("DejaVu Sans"), 16);
    font.setBold(false);
    title.text->setFont(font);
    title.icon = new QLabel(title.box);
    title.icon->setObjectName("iconApp");
    title.icon->setGeometry(10, 10, 28, 26);
    title.icon->setPixmap(QPixmap(QString::fromLatin1(iconPath)));
    title.icon->setScaledContents(true);
    title.icon->setAlignment(Qt::AlignCenter);
    return title;
}

QVBoxLayout* BuildScreenColumn(QWidget* screen, const char* frameName, const char* fieldName, int fieldHeight)
{
    auto* frame = new QWidget(screen);
    frame->setObjectName(frameName);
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
