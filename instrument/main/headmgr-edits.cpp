// Head edits that end in a save of the head data file.
#include "instrument/main/headmgr.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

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

bool cHeadMgr::SetBaseSerialNumberString(eHead head, const std::string& serial)
{
    if (!isValidHead(head) || !CheckBaseSerialNumberString(serial))
        return false;
    static const std::string none;
    const std::string& instrument = cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : none;
    if (getHead(head).setBaseSerialNumber(serial.substr(0, serial.find_first_of("\r\n")), instrument) == 0)
        return false;
    // A head being created or edited is saved when it is placed; the smart head's memory is
    // written only when it is re-read.
    if (bulkUpdate || head == EDIT_HEAD || isSmartHead(head))
        return true;
    return saveHeadData(head) != 0;
}
