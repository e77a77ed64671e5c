// The head manager's filter, resolution, decimals and stability texts of a head, the three
// filter settings it stores itself, and the instrument's defaults.
#include "instrument/main/headmgr.h"
#include "instrument/utility/power-on-keys.h"

#include <limits>

std::string cHeadMgr::GetFilterString(eHead head)
{
    return isValidHead(head) ? getHead(head).getFilterString() : std::string();
}

// The filter setters below share this order: the head takes the value first, and what it then
// reports is stored for the next power-on. A refused value therefore leaves the stored setting
// alone. The stored setting has one key for the instrument, not one for each head, so the last
// head set decides it.
bool cHeadMgr::SetFilterLength(eHead head, unsigned length)
{
    if (!isValidHead(head) || !getHead(head).setFilterLength(length))
        return false;
    powerOn.Store(ePowerOn::FILTER_LEN, getHead(head).getFilterLength());
    return true;
}

bool cHeadMgr::SetFilterPercent(eHead head, double percent)
{
    if (!isValidHead(head) || !getHead(head).setFilterPercent(percent))
        return false;
    powerOn.Store(ePowerOn::FILTER_PERCENT, getHead(head).getFilterPercent());
    return true;
}

bool cHeadMgr::SetFilterWindow(eHead head, double window)
{
    if (!isValidHead(head) || !getHead(head).setFilterWindow(window))
        return false;
    powerOn.Store(ePowerOn::FILTER_WINDOW, getHead(head).getFilterWindow());
    return true;
}

std::string cHeadMgr::GetResolutionString(eHead head)
{
    return isValidHead(head) ? getHead(head).getResolutionString() : std::string();
}

bool cHeadMgr::SetFractionalDigits(eHead head, unsigned digits)
{
    return isValidHead(head) && getHead(head).setFractionalDigits(digits) != 0;
}

// Calculated for the units asked for, which need not be those of the head. Without a valid current
// head the answer is 0 digits.
unsigned cHeadMgr::GetFractionalDigits(PressureUnits units)
{
    return isValidHead(Current()) ? getCurrentHead().GetCalculatedFractionalDigits(units) : 0u;
}

std::string cHeadMgr::GetFractionalDigitsString(eHead head)
{
    return isValidHead(head) ? getHead(head).getFractionalDigitsString() : std::string();
}

Pressure cHeadMgr::GetPressureStableLimit(eHead head)
{
    // Shared by calls for any head: an invalid slot gets the limit of the last valid head asked
    // about, and NaN before there was one. Comparisons with NaN are false, so a caller's "within
    // the limit" test fails until a head has been read.
    static Pressure lastValid(std::numeric_limits<double>::quiet_NaN(), PSI, DIFFERENTIAL);
    if (isValidHead(head))
        lastValid = getHead(head).getPressureStableLimit();
    return lastValid;
}

std::string cHeadMgr::GetPressureStableLimitString(eHead head)
{
    return isValidHead(head) ? getHead(head).getPressureStableLimitString() : std::string();
}

std::string cHeadMgr::GetPressureStableDelayString(eHead head)
{
    return isValidHead(head) ? getHead(head).getPressureStableDelayString() : std::string();
}

bool cHeadMgr::LoadDefault()
{
    bool ok = SetPrecisionDefault();
    // The call stands left of && so that it runs even after an earlier step failed. All five
    // defaults are attempted, and the result is true if each of them succeeded.
    ok = SetDefault_Resolution() && ok;
    ok = SetDefault_FilterType() && ok;
    ok = SetDefault_FilterLevel() && ok;
    ok = ResetPeak() && ok;
    return ok;
}
