// Head linearity: a slot's customer and factory tables by pressure type, the transfers between
// them and the pending copy of the current one.
#include "instrument/main/headmgr.h"

#include "instrument/utility/log.h"

cLinearityTarget cHeadMgr::Linearity(eHead head, PType type, Ui::eLinearityTable table)
{
    if (head > EDIT_HEAD || !isValidHead(head, type))
        return {};
    cHead& record = heads[head];
    // A segment whose slope or intercept lies beyond what a calibration may compute is refused:
    // the head would measure through it until the next start refused the table (error 129).
    return cLinearityTarget(table == Ui::LINEARITY_FACTORY ? record.getFactoryLinearity(type)
                                                           : record.getLinearity(type),
                            cLinearityTarget::REASONABLE_SEGMENTS);
}

bool cHeadMgr::TransferLinearity(eHead head, PType type, Ui::eLinearityTable to)
{
    if (head > EDIT_HEAD || !isValidHead(head, type))
        return false;
    return heads[head].transferLinearity(type, to) != 0;
}

std::string cHeadMgr::GetActiveLinearityString()
{
    cLinearity* table = Linearity().Table();
    if (table == nullptr)
        return "";
    cStringCvt text;
    text = table->getActiveLinearityString();
    return text.GetStringTrimmed();
}

bool cHeadMgr::SavePendingLinearity()
{
    cLinearity* table = Linearity().Table();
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
    cLinearity* table = Linearity(pendingHead, pendingType).Table();
    if (table == nullptr)
        return false;
    *table = pendingLinearity;
    return true;
}
