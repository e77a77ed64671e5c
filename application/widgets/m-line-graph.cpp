/*
 * Paints a list of values as dots joined by lines, scaled to the widget's size at each paint. The
 * setters store the range, the values and the orientation that paintEvent reads; a caller that
 * changes range or values has to trigger the repaint itself. paintEvent draws the frame, zero line
 * and labels first, so they appear even when the values cannot be scaled, and the values on top.
 */
#include "application/widgets/m-line-graph.h"

#include "instrument/utility/string-cvt.h"

#include <QPainter>
#include <QPen>
#include <QPoint>

#include <cmath>
#include <cstdint>

namespace
{
// Farther out than this a point is off the widget anyway; holding it there keeps the conversion
// to int defined and moves the visible part of its segment by far less than a pixel.
constexpr double FAR_OUT = 1e6;

int Pixel(double coordinate)
{
    // fmin and fmax pass over a NaN and return their other argument, so even a NaN ends up as a
    // defined int. trunc cuts toward zero: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<int>(std::trunc(std::fmax(-FAR_OUT, std::fmin(FAR_OUT, coordinate))));
}

QString Label(double number, double range)
{
    cStringCvt text;
    text = number;
    return QString::fromStdString(text.GetFixedPointRangeString(5, range, 3, SOURCE_LOCAL));
}
} // namespace

MLineGraph::MLineGraph(QWidget* parent) : QWidget(parent)
{
}

MLineGraph::MLineGraph(const MLineGraph& other)
    : QWidget(nullptr), minimum(other.minimum), maximum(other.maximum), data(other.data), horizontal(other.horizontal)
{
}

MLineGraph& MLineGraph::operator=(const MLineGraph& other)
{
    minimum = other.minimum;
    maximum = other.maximum;
    data = other.data;
    horizontal = other.horizontal;
    return *this;
}

void MLineGraph::setMinMax(double x)
{
    maximum = x;
    minimum = -x;
}

void MLineGraph::setHorizontal(bool on)
{
    horizontal = on;
    update();
}

void MLineGraph::setData(std::vector<double> values)
{
    data = std::move(values);
}

void MLineGraph::paintEvent(QPaintEvent*)
{
    // Coordinates of the last column and row, so that the right and bottom lines stay inside: a
    // widget 200 wide has w = 199.
    const int w = width() - 1;
    const int h = height() - 1;
    QPainter painter(this);
    const QPen axisPen(QColor(0, 200, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen dataPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    painter.setPen(axisPen);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
    if (horizontal)
        painter.drawLine(0, h / 2, w, h / 2);
    else
        painter.drawLine(w / 2, 0, w / 2, h);

    const QString maxText = "+" + Label(maximum, maximum);
    const QString minText = Label(minimum, minimum);
    if (horizontal)
    {
        painter.drawText(QRect(1, 0, 80, 20), Qt::AlignLeft | Qt::AlignTop, maxText);
        painter.drawText(QRect(1, h / 2, 80, 20), Qt::AlignLeft | Qt::AlignTop, Label(0.0, maximum));
        painter.drawText(QRect(1, h - 19, 80, 20), Qt::AlignLeft | Qt::AlignTop, minText);
    }
    else
    {
        painter.drawText(QRect(1, 0, 80, 20), Qt::AlignLeft | Qt::AlignTop, minText);
        painter.drawText(QRect(w - 81, 0, 80, 20), Qt::AlignRight | Qt::AlignTop, maxText);
    }

    const double span = maximum - minimum;
    const size_t n = data.size();
    // The scaling below divides by span and by n - 1; a single value would make the latter 0, and
    // an empty list would wrap it around.
    if (n < 2 || !std::isfinite(span) || span == 0.0)
        return;
    painter.setPen(dataPen);
    // In 64 bits, so that index times width does not overflow an int with a long list.
    const auto last = static_cast<int64_t>(n - 1);
    // Runs of finite values, each drawn as one line; a non-finite value ends a run.
    QVector<QPoint> run;
    // A run of one value gets no line and shows as its dot alone.
    auto drawRun = [&]() {
        if (run.size() > 1)
            painter.drawPolyline(run.constData(), run.size());
        run.clear();
    };
    for (size_t k = 0; k < n; ++k)
    {
        const double v = data[k];
        if (!std::isfinite(v))
        {
            drawRun();
            continue;
        }
        const auto index = static_cast<int64_t>(k);
        QPoint point;
        // Values are measured from the middle. With h = 100 and a range of -0.01 to 0.01, v =
        // 0.005 lands at about 50 - 100 * 0.005 / 0.02 = 25, above the middle because y grows
        // downward. Along the other axis, index 2 of five values lands at 2 * w / 4, halfway.
        if (horizontal)
            point = QPoint(static_cast<int>(index * w / last), Pixel(h / 2 - h * v / span));
        else
            point = QPoint(Pixel(w / 2 + w * v / span), static_cast<int>(index * h / last));
        // QRect includes both corners, so the outline is 4 wide and 6 high around the point.
        painter.drawEllipse(QRect(QPoint(point.x() - 2, point.y() - 3), QPoint(point.x() + 1, point.y() + 2)));
        run.push_back(point);
    }
    // The last run has no non-finite value behind it to end it.
    drawRun();
}
