/*
 * Paints a rectangle whose width stands for a value from 0 to 1000. setValue and resizeEvent both
 * go through recalculate, which stores the height and the filled width, and paintEvent only reads
 * those stored numbers. A new way to change the value or size therefore has to call recalculate
 * before the next paint.
 */
#include "application/widgets/m-progress-bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdint>

MProgressBar::MProgressBar(QWidget* parent) : QWidget(parent)
{
    recalculate();
}

MProgressBar::MProgressBar(const MProgressBar& other)
    : QWidget(nullptr),
      value(other.value),
      barHeight(other.barHeight),
      barWidth(other.barWidth),
      fill(other.fill),
      brush(other.brush)
{
}

MProgressBar& MProgressBar::operator=(const MProgressBar& other)
{
    value = other.value;
    barHeight = other.barHeight;
    barWidth = other.barWidth;
    fill = other.fill;
    brush = other.brush;
    return *this;
}

void MProgressBar::setValue(int newValue)
{
    newValue = std::clamp(newValue, 0, 1000);
    if (newValue == value)
        return;
    value = newValue;
    recalculate();
    update();
}

void MProgressBar::recalculate()
{
    // The division rounds down: 333 at a width of 200 fills 66 pixels, and only 1000 fills the
    // whole width.
    barHeight = height();
    barWidth = width();
    // In 64 bits: a width of millions of pixels times 1000 does not fit an int.
    fill = static_cast<int>(static_cast<int64_t>(value) * barWidth / 1000);
}

void MProgressBar::resizeEvent(QResizeEvent*)
{
    recalculate();
}

void MProgressBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass shows a style sheet's background only if it draws this primitive
    // itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (fill <= 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRect(0, 0, fill, barHeight);
}
