/*
 * Draws a second text and an icon over a finished QPushButton. The setters store their value and
 * repaint a visible button before they return. paintEvent derives both positions from the current
 * width and font, so a resize needs no extra handling.
 */
#include "application/widgets/m-dual-text-push-button.h"

#include <QPainter>

MDualTextPushButton::MDualTextPushButton(QWidget* parent) : QPushButton(parent)
{
}

MDualTextPushButton::MDualTextPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
}

MDualTextPushButton::MDualTextPushButton(const MDualTextPushButton& other)
    : QPushButton(nullptr), rightText(other.rightText)
{
}

MDualTextPushButton& MDualTextPushButton::operator=(const MDualTextPushButton& other)
{
    rightText = other.rightText;
    return *this;
}

void MDualTextPushButton::setRightText(const QString& text)
{
    rightText = text;
    repaint();
}

void MDualTextPushButton::setRightIcon(const QIcon& icon)
{
    rightIcon = icon;
    repaint();
}

void MDualTextPushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The 12 is the 8-pixel edge plus the 4-pixel gap: at width 200 a 40-pixel text spans 152 to
    // 192 and the icon ends at 148.
    const int textRoom = fontMetrics().horizontalAdvance(rightText) + 12;
    const QRect iconArea(0, 0, textRoom < w ? w - textRoom : w, h);
    rightIcon.paint(&painter, iconArea, Qt::AlignRight | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
    const QRect textArea = w > 8 ? QRect(0, 0, w - 8, h) : iconArea;
    painter.drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, rightText);
}
