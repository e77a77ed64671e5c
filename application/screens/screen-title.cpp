/*
 * Builds the 528 x 48 bar at the top of a screen: a group box holding the icon and, to its right,
 * a label that is still empty. Both labels are children of the box, which belongs to the screen,
 * so the returned pointers own nothing.
 */
#include "application/screens/screen-title.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

sScreenTitle BuildScreenTitle(QWidget* screen, const char* frameName, const char* iconPath)
{
    sScreenTitle title;
    title.frame = new QGroupBox(screen);
    title.frame->setObjectName(frameName);
    title.frame->setGeometry(0, 0, 528, 48);
    title.frame->setProperty("Tag", "FieldTitle");
    title.text = new QLabel(title.frame);
    title.text->setObjectName("textApp");
    title.text->setGeometry(50, 15, 226, 24);
    QFont titleFont(QStringLiteral("DejaVu Sans"), 16);
    titleFont.setBold(false);
    title.text->setFont(titleFont);
    title.icon = new QLabel(title.frame);
    title.icon->setObjectName("iconApp");
    title.icon->setGeometry(10, 10, 28, 26);
    title.icon->setPixmap(QPixmap(QString::fromLatin1(iconPath)));
    // Scales the picture to the 28 x 26 label, whatever its own size.
    title.icon->setScaledContents(true);
    title.icon->setAlignment(Qt::AlignCenter);
    return title;
}
