/*
 * Passes each operation to the chosen cLinearity table, or gives a fixed answer when there is
 * none, so callers need no null test of their own. The table is held by pointer and not owned: it
 * must outlive the target, and copies of a target work on the same table. That is also why the
 * changing methods can be const, as they alter the table and not the target.
 */
#include "instrument/utility/linearity-target.h"

#include "instrument/utility/error.h"

double cLinearityTarget::Entry(cLinearity::eEntry entry, unsigned index) const
{
    return table != nullptr ? table->getEntry(entry, index) : 0.0;
}

bool cLinearityTarget::SetEntry(cLinearity::eEntry entry, unsigned index, double value) const
{
    if (table == nullptr)
        return false;
    // Only slopes and intercepts get this extra test; a true value goes straight on to the limits
    // of setEntry. With REASONABLE_SEGMENTS a slope of 1.06 is refused here, while ANY_SEGMENTS
    // lets it through.
    if (segments == REASONABLE_SEGMENTS &&
        ((entry == cLinearity::ENTRY_SLOPE && !cLinearity::isSlopeReasonable(value)) ||
         (entry == cLinearity::ENTRY_INTERCEPT && !table->isInterceptReasonable(value))))
        return false;
    return table->setEntry(entry, index, value);
}

double cLinearityTarget::NewValue(cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point) const
{
    return table != nullptr ? table->getNewValue(kind, direction, point) : 0.0;
}

bool cLinearityTarget::SetNewValue(cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point,
                                   double value) const
{
    return table != nullptr && table->setNewValue(kind, direction, point, value);
}

bool cLinearityTarget::NewValueEntered(cLinearity::eNewValue kind, cLinearity::eDirection direction,
                                       unsigned point) const
{
    return table != nullptr && table->isNewValueEntered(kind, direction, point);
}

bool cLinearityTarget::ClearNewValue(cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point) const
{
    return table != nullptr && table->clearNewValue(kind, direction, point);
}

bool cLinearityTarget::CheckNewIndicatedValue(unsigned point, double value, cLinearity::eDirection direction) const
{
    return table != nullptr && table->checkNewIndicatedValueLimits(point, value, direction);
}

double cLinearityTarget::Limit(cLinearity::eLimit limit, cLinearity::eDirection direction, unsigned point) const
{
    return table != nullptr ? table->getLimit(limit, direction, point) : 0.0;
}

unsigned cLinearityTarget::Points() const
{
    // Without a table the count is still 11, so a loop over the points runs and reads 0 for each.
    return table != nullptr ? table->getNumPoints() : cLinearity::MAX_POINTS;
}

bool cLinearityTarget::SetPoints(unsigned points) const
{
    return table != nullptr && table->setNumPoints(points);
}

bool cLinearityTarget::BothDirections(cLinearity::eNewValue kind) const
{
    return table != nullptr && table->getBothDirection(kind);
}

bool cLinearityTarget::SetBothDirections(cLinearity::eNewValue kind, bool both) const
{
    return table != nullptr && table->setBothDirection(kind, both);
}

bool cLinearityTarget::Default() const
{
    // False has two causes: no table, or a range whose minimum is not below its maximum. In the
    // second case the table has been reset all the same.
    return table != nullptr && table->setDefaultAll();
}

bool cLinearityTarget::DefaultNew() const
{
    if (table == nullptr)
        return false;
    // setDefaultNew has no result to pass on, so true here means only that a table was there.
    table->setDefaultNew();
    return true;
}

int cLinearityTarget::Calculate() const
{
    return table != nullptr ? table->calculateSegments() : static_cast<int>(ERR_CAL_INVALID_HEAD);
}

double cLinearityTarget::Adjust(double value) const
{
    return table != nullptr ? table->adjust(value) : 0.0;
}

std::vector<double> cLinearityTarget::Adjustments() const
{
    return table != nullptr ? table->getNewAdjustments() : std::vector<double>();
}
