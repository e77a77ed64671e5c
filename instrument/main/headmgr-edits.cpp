// Head edits that end in a save of the head data file. A save that fails leaves the old file,
// and the head is put back to what that file holds.
#include "instrument/main/headmgr.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <cmath>

namespace
{
// The file keeps the cut-off with two decimals.
constexpr double CUTOFF_STEPS = 100.0;
} // namespace

bool cHeadMgr::KeepIfSaved(eHead head, const cHead& before)
{
    if (saveHeadData(head) != 0)
        return true;
    heads[head] = before;
    return false;
}

bool cHeadMgr::ChangeCurrentHead(const std::function<bool()>& change, bool save)
{
    const eHead head = Current();
    if (head > LAST_HEAD || !isValidHead(head))
        return false;
    const cHead before = heads[head];
    if (!change())
    {
        heads[head] = before; // a change in two steps may stop after the first
        return false;
    }
    return !save || KeepIfSaved(head, before);
}

bool cHeadMgr::SetNominalUncertainty(eHead head, PType type, double ppm)
{
    if (!isValidHead(head, type) || !CheckNominalUncertaintyLimits(ppm))
        return false;
    const cHead before = heads[head];
    if (getHead(head).setNominalUncertainty(type, ppm) == 0)
        return false;
    if (bulkUpdate || isSmartHead(head))
        return true;
    return KeepIfSaved(head, before);
}

bool cHeadMgr::SetNominalUncertainty(eHead head, double ppm)
{
    if (!isValidHead(head))
        return false;
    const cHead before = heads[head];
    const bool wasBulk = bulkUpdate;
    bulkUpdate = true;
    bool ok = true;
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        ok = SetNominalUncertainty(head, type, ppm) && ok;
    bulkUpdate = wasBulk;
    if (ok && !isSmartHead(head))
        ok = KeepIfSaved(head, before);
    return ok;
}

bool cHeadMgr::SetUncertaintyCutoff(eHead head, PType type, double fraction)
{
    if (!isValidHead(head, type) || !CheckUncertaintyCutoffLimits(fraction))
        return false;
    // Held as the file holds it; what rounds to 0 is no cut-off (the uncertainty refuses it).
    const double kept = std::round(fraction * CUTOFF_STEPS) / CUTOFF_STEPS;
    const cHead before = heads[head];
    if (!(kept > 0.0) || !getHead(head).getUncertainty(type).setUncertaintyCutoff(kept))
        return false;
    return isSmartHead(head) || KeepIfSaved(head, before);
}

bool cHeadMgr::RestoreFactoryLinearity(PType type, eHead head)
{
    if (!isValidHead(head, type))
        return false;
    const cHead before = heads[head];
    return getHead(head).transferLinearity(type, Ui::LINEARITY_CUSTOMER) != 0 && KeepIfSaved(head, before);
}

bool cHeadMgr::SetSerialNumberString(eHead head, const std::string& serial)
{
    std::string kept;
    return isValidHead(head) && TakeHeadFileText(serial, kept) && isValidSerialNumberString(kept) &&
           getHead(head).setSerialNumber(kept) != 0;
}

bool cHeadMgr::SetBaseSerialNumberString(eHead head, const std::string& serial)
{
    if (!isValidHead(head) || !CheckBaseSerialNumberString(serial))
        return false;
    static const std::string none;
    const std::string& instrument = cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : none;
    const cHead before = heads[head];
    if (getHead(head).setBaseSerialNumber(serial.substr(0, serial.find_first_of("\r\n")), instrument) == 0)
        return false;
    // A head being created or edited is saved when it is placed; the smart head's memory is
    // written only when it is re-read.
    if (bulkUpdate || head == EDIT_HEAD || isSmartHead(head))
        return true;
    return KeepIfSaved(head, before);
}
