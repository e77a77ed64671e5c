// Head linearity editing: a slot's customer and factory tables by pressure type, point by point.
#include "instrument/main/headmgr.h"

#include "instrument/utility/log.h"

cLinearity* cHeadMgr::LinearityOf(eHead head, PType type, bool factory)
{
    if (head > EDIT_HEAD || !isValidHead(head, type))
        return nullptr;
    cHead& record = heads[head];
    return factory ? &record.getFactoryLinearity(type) : &record.getLinearity(type);
}

namespace
{
// A segment whose slope or intercept lies beyond what a calibration may compute is refused: the
// head would measure through it until the next start refused the table (error 129).
bool SlopeTaken(const cLinearity&, double value)
{
    return cLinearity::isSlopeReasonable(value);
}

bool InterceptTaken(const cLinearity& table, double value)
{
    return table.isInterceptReasonable(value);
}

bool AnyTaken(const cLinearity&, double)
{
    return true;
}
} // namespace

#define HVX_LINEARITY_SET(name, factory, call, taken)                                                          \
    bool cHeadMgr::name(eHead head, PType type, unsigned index, double value)                                   \
    {                                                                                                           \
        cLinearity* table = LinearityOf(head, type, factory);                                                   \
        return table != nullptr && taken(*table, value) && table->call(index, value);                           \
    }
#define HVX_LINEARITY_GET(name, factory, call)                                                                 \
    double cHeadMgr::name(eHead head, PType type, unsigned index)                                               \
    {                                                                                                           \
        cLinearity* table = LinearityOf(head, type, factory);                                                   \
        return table != nullptr ? table->call(index) : 0.0;                                                     \
    }

HVX_LINEARITY_SET(SetLinearityTrueValue, false, setTrueValue, AnyTaken)
HVX_LINEARITY_GET(GetLinearityTrueValue, false, getTrueValue)
HVX_LINEARITY_SET(SetFactoryLinearityTrueValue, true, setTrueValue, AnyTaken)
HVX_LINEARITY_GET(GetFactoryLinearityTrueValue, true, getTrueValue)
HVX_LINEARITY_SET(SetLinearitySlope, false, setSlope, SlopeTaken)
HVX_LINEARITY_GET(GetLinearitySlope, false, getSlope)
HVX_LINEARITY_SET(SetFactoryLinearitySlope, true, setSlope, SlopeTaken)
HVX_LINEARITY_GET(GetFactoryLinearitySlope, true, getSlope)
HVX_LINEARITY_SET(SetLinearityIntercept, false, setIntercept, InterceptTaken)
HVX_LINEARITY_GET(GetLinearityIntercept, false, getIntercept)
HVX_LINEARITY_SET(SetFactoryLinearityIntercept, true, setIntercept, InterceptTaken)
HVX_LINEARITY_GET(GetFactoryLinearityIntercept, true, getIntercept)
HVX_LINEARITY_SET(SetNewTrueValue, false, setNewTrueValue, AnyTaken)
HVX_LINEARITY_GET(GetNewTrueValue, false, getNewTrueValue)
HVX_LINEARITY_SET(SetNewTrueValueUpscale, false, setNewTrueValueUpscale, AnyTaken)
HVX_LINEARITY_GET(GetNewTrueValueUpscale, false, getNewTrueValueUpscale)
HVX_LINEARITY_SET(SetNewTrueValueDownscale, false, setNewTrueValueDownscale, AnyTaken)
HVX_LINEARITY_GET(GetNewTrueValueDownscale, false, getNewTrueValueDownscale)
HVX_LINEARITY_SET(SetNewIndicatedValue, false, setNewIndicatedValue, AnyTaken)
HVX_LINEARITY_GET(GetNewIndicatedValue, false, getNewIndicatedValue)
HVX_LINEARITY_SET(SetNewIndicatedValueUpscale, false, setNewIndicatedValueUpscale, AnyTaken)
HVX_LINEARITY_GET(GetNewIndicatedValueUpscale, false, getNewIndicatedValueUpscale)
HVX_LINEARITY_SET(SetNewIndicatedValueDownscale, false, setNewIndicatedValueDownscale, AnyTaken)
HVX_LINEARITY_GET(GetNewIndicatedValueDownscale, false, getNewIndicatedValueDownscale)
HVX_LINEARITY_GET(GetTrueValueLowerLimit, false, getTrueValueLowerLimit)
HVX_LINEARITY_GET(GetTrueValueUpperLimit, false, getTrueValueUpperLimit)
HVX_LINEARITY_GET(GetIndicatedValueLowerLimit, false, getIndicatedValueLowerLimit)
HVX_LINEARITY_GET(GetIndicatedValueUpperLimit, false, getIndicatedValueUpperLimit)
HVX_LINEARITY_GET(GetTrueValueLowerLimitUpscale, false, getTrueValueLowerLimitUpscale)
HVX_LINEARITY_GET(GetTrueValueUpperLimitUpscale, false, getTrueValueUpperLimitUpscale)
HVX_LINEARITY_GET(GetTrueValueLowerLimitDownscale, false, getTrueValueLowerLimitDownscale)
HVX_LINEARITY_GET(GetTrueValueUpperLimitDownscale, false, getTrueValueUpperLimitDownscale)
HVX_LINEARITY_GET(GetIndicatedValueLowerLimitUpscale, false, getIndicatedValueLowerLimitUpscale)
HVX_LINEARITY_GET(GetIndicatedValueUpperLimitUpscale, false, getIndicatedValueUpperLimitUpscale)
HVX_LINEARITY_GET(GetIndicatedValueLowerLimitDownscale, false, getIndicatedValueLowerLimitDownscale)
HVX_LINEARITY_GET(GetIndicatedValueUpperLimitDownscale, false, getIndicatedValueUpperLimitDownscale)
#undef HVX_LINEARITY_SET
#undef HVX_LINEARITY_GET

bool cHeadMgr::CheckNewIndicatedValueLimits(eHead head, PType type, unsigned point, double value)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr && table->checkNewIndicatedValueLimits(point, value);
}

bool cHeadMgr::SetLinearityNumberPoints(eHead head, PType type, unsigned points)
{
    cLinearity* table = LinearityOf(head, type, false);
    if (table == nullptr || !table->setNumPoints(points))
        return false;
    table->setDefaultNew();
    return true;
}

unsigned cHeadMgr::GetLinearityNumberPoints(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr ? table->getNumPoints() : 11u;
}

bool cHeadMgr::SetFactoryLinearityNumberPoints(eHead head, PType type, unsigned points)
{
    cLinearity* table = LinearityOf(head, type, true);
    if (table == nullptr || !table->setNumPoints(points))
        return false;
    table->setDefaultNew();
    return true;
}

unsigned cHeadMgr::GetFactoryLinearityNumberPoints(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, true);
    return table != nullptr ? table->getNumPoints() : 11u;
}

bool cHeadMgr::SetLinearityReferenceBothDirection(eHead head, PType type, bool both)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr && table->setReferenceBothDirection(both);
}

bool cHeadMgr::GetLinearityReferenceBothDirection(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr && table->getReferenceBothDirection();
}

bool cHeadMgr::SetLinearityReadingBothDirection(eHead head, PType type, bool both)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr && table->setReadingBothDirection(both);
}

bool cHeadMgr::GetLinearityReadingBothDirection(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr && table->getReadingBothDirection();
}

bool cHeadMgr::SetLinearityDefault(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr && table->setDefaultAll();
}

bool cHeadMgr::SetFactoryLinearityDefault(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, true);
    return table != nullptr && table->setDefaultAll();
}

bool cHeadMgr::SetLinearityDefaultNew(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, false);
    if (table == nullptr)
        return false;
    table->setDefaultNew();
    return true;
}

bool cHeadMgr::TransferFactoryToLinearity(eHead head, PType type)
{
    return head <= EDIT_HEAD && isValidHead(head, type) && heads[head].transferFactoryToLinearity(type) != 0;
}

bool cHeadMgr::TransferLinearityToFactory(eHead head, PType type)
{
    return head <= EDIT_HEAD && isValidHead(head, type) && heads[head].transferLinearityToFactory(type) != 0;
}

int cHeadMgr::LinearityCalculate(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr ? table->calculateSegments() : static_cast<int>(ERR_CAL_INVALID_HEAD);
}

double cHeadMgr::LinearityAdjust(eHead head, PType type, double value)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr ? table->adjust(value) : 0.0;
}

std::vector<double> cHeadMgr::GetNewLinearityAdjustments(eHead head, PType type)
{
    cLinearity* table = LinearityOf(head, type, false);
    return table != nullptr ? table->getNewAdjustments() : std::vector<double>();
}

std::string cHeadMgr::GetActiveLinearityString()
{
    cLinearity* table = LinearityOf(Current(), GetCurrentPressureType(), false);
    if (table == nullptr)
        return "";
    cStringCvt text;
    text = table->getActiveLinearityString();
    return text.GetStringTrimmed();
}

bool cHeadMgr::SavePendingLinearity()
{
    cLinearity* table = LinearityOf(Current(), GetCurrentPressureType(), false);
    if (table == nullptr)
        return false;
    pendingLinearity = *table;
    pendingSaved = true;
    pendingHead = Current();
    pendingType = GetCurrentPressureType();
    pendingSerialNumber = heads[pendingHead].getSerialNumber();
    return true;
}

bool cHeadMgr::RevertToPendingLinearity()
{
    // Another head or type since the copy was taken would receive a table that is not its own.
    if (!pendingSaved || Current() != pendingHead || GetCurrentPressureType() != pendingType ||
        heads[pendingHead].getSerialNumber() != pendingSerialNumber)
    {
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "pending linearity is not this head's\n");
        return false;
    }
    cLinearity* table = LinearityOf(pendingHead, pendingType, false);
    if (table == nullptr)
        return false;
    *table = pendingLinearity;
    return true;
}
