// Head edits that end in a save of the head data file.
#include "instrument/main/headmgr.h"

bool cHeadMgr::SetNominalUncertainty(eHead head, PType type, double ppm)
{
    if (!isValidHead(head, type) || !CheckNominalUncertaintyLimits(ppm))
        return false;
    if (getHead(head).setNominalUncertainty(type, ppm) == 0)
        return false;
    if (bulkUpdate || isSmartHead(head))
        return true;
    return saveHeadData(head) != 0;
}

bool cHeadMgr::SetNominalUncertainty(eHead head, double ppm)
{
    if (!isValidHead(head))
        return false;
    const bool wasBulk = bulkUpdate;
    bulkUpdate = true;
    bool ok = true;
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        ok = SetNominalUncertainty(head, type, ppm) && ok;
    bulkUpdate = wasBulk;
    if (ok && !isSmartHead(head))
        ok = saveHeadData(head) != 0;
    return ok;
}

bool cHeadMgr::SetUncertaintyCutoff(eHead head, PType type, double fraction)
{
    if (!isValidHead(head, type) || !CheckUncertaintyCutoffLimits(fraction))
        return false;
    if (!getHead(head).getUncertainty(type).setUncertaintyCutoff(fraction))
        return false;
    return isSmartHead(head) || saveHeadData(head) != 0;
}

bool cHeadMgr::RestoreFactoryLinearity(PType type, eHead head)
{
    if (!isValidHead(head, type))
        return false;
    return getHead(head).transferFactoryToLinearity(type) != 0 && saveHeadData(head) != 0;
}

bool cHeadMgr::SetSerialNumberString(eHead head, const std::string& serial)
{
    return isValidHead(head) && isValidSerialNumberString(serial) && getHead(head).setSerialNumber(serial) != 0;
}
