#pragma once
// A flat bar that fills from the left in proportion to a value in per mille (the home screen's
// pressure bar graph, the installer's progress). The background is the style sheet's.
#include <QBrush>
#include <QWidget>

class MProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit MProgressBar(QWidget* parent = nullptr);
    // A copy is a bar without parent with the value, the sizes, the fill and the colour.
    MProgressBar(const MProgressBar& other);
    MProgressBar& operator=(const MProgressBar& other);
    ~MProgressBar() override = default;

    // Clamped to 0..1000; the stored value again changes nothing and repaints nothing.
    void setValue(int value);
    // The filled width from the widget's current size.
    void recalculate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int value = 0;
    int barHeight = 0;
    int barWidth = 0;
    int fill = 0;
    QBrush brush{QColor("#6090C0")};
};
