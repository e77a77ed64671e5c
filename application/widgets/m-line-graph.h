#pragma once
// A line graph of values within a symmetric range (the calibration screens' linearity
// corrections): a green frame with its zero line and range labels, the values as white dots
// joined in order. Vertical: values run across, the index runs down. Horizontal: the index runs
// across, larger values higher up, as the labels say.
//
// A zero or non-finite range draws no values (frame, zero line and labels only); a non-finite
// value is left out with the two segments that would join it.
#include <QWidget>

#include <vector>

class MLineGraph : public QWidget
{
    Q_OBJECT
public:
    explicit MLineGraph(QWidget* parent = nullptr);
    // A copy is a graph without parent with the range, the values and the orientation.
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph& other);
    ~MLineGraph() override = default;

    // The range -x .. x. Repaints nothing: the caller does, once everything is set.
    void setMinMax(double x);
    // Repaints.
    void setHorizontal(bool horizontal);
    // Repaints nothing.
    void setData(std::vector<double> values);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double minimum = -0.01;
    double maximum = 0.01;
    std::vector<double> data;
    bool horizontal = false;
};
