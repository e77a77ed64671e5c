#pragma once
// One linearity table as a caller chose it (by device, pressure type and customer or factory
// table), or none where the choice names no table: an empty head slot, a type the head does not
// measure, a device without linearity. The calibration screens and the remote commands work on
// a target through these operations alone; without a table every change is refused and a read
// answers as an untouched slot does (0, 11 points, no adjustments, the invalid-head code).
#include "instrument/utility/linearity.h"

#include <vector>

class cLinearityTarget
{
public:
    // Which slopes and intercepts a table takes: any finite one, or only those a calculation
    // could make active (a head's, which refuses a table with others at its start).
    enum eSegments
    {
        ANY_SEGMENTS,
        REASONABLE_SEGMENTS
    };

    cLinearityTarget() = default;
    explicit cLinearityTarget(cLinearity& table, eSegments segments = ANY_SEGMENTS) : table(&table), segments(segments)
    {
    }

    bool Exists() const { return table != nullptr; }
    cLinearity* Table() const { return table; }

    double Entry(cLinearity::eEntry entry, unsigned index) const;
    bool SetEntry(cLinearity::eEntry entry, unsigned index, double value) const;
    double NewValue(cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point) const;
    bool SetNewValue(cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point, double value) const;
    bool NewValueEntered(cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point) const;
    bool ClearNewValue(cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point) const;
    bool CheckNewIndicatedValue(unsigned point, double value,
                                cLinearity::eDirection direction = cLinearity::PLAIN) const;
    double Limit(cLinearity::eLimit limit, cLinearity::eDirection direction, unsigned point) const;
    // 3 to 11; resets the new data.
    unsigned Points() const;
    bool SetPoints(unsigned points) const;
    bool BothDirections(cLinearity::eNewValue kind) const;
    bool SetBothDirections(cLinearity::eNewValue kind, bool both) const;
    // The whole table to identity, or the new data alone.
    bool Default() const;
    bool DefaultNew() const;
    // 0 when the entered points became the active segments, else the table's code.
    int Calculate() const;
    double Adjust(double value) const;
    std::vector<double> Adjustments() const;

private:
    cLinearity* table = nullptr;
    eSegments segments = ANY_SEGMENTS;
};
