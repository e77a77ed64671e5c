// The head manager's access to the readings of a head: texts of the pressure, the auxiliary
// fields, the rate and the correction factors, the tare, the emulated zero with its limits and
// the peaks. Text getters of an invalid slot answer "".
#include "instrument/main/headmgr.h"
#include "instrument/modules/sensor/sensor.h"
#include "instrument/utility/log.h"

namespace
{
// The emulated zero may move the displayed reading by this share of the head's range.
constexpr double EMULATED_ZERO_SPAN = 0.05;
} // namespace

// A caller may pass any head here: an invalid slot is answered before getHead() is reached. The
// other text getters below that take a head follow the same pattern.
std::string cHeadMgr::GetPressureDisplayedString(eHead head)
{
    return isValidHead(head) ? getHead(head).getPressureDisplayedString() : std::string();
}

// Takes no head and reads the current one, so its text follows a change of the current head.
std::string cHeadMgr::GetPressureString()
{
    return isValidHead(Current()) ? getCurrentHead().getPressureString() : std::string();
}

std::string cHeadMgr::GetSecondaryPressureString(eHead head, Ui::eAuxiliaryField field)
{
    return isValidHead(head) ? getHead(head).getSecondaryPressureString(field) : std::string();
}

std::string cHeadMgr::GetPressureRateString(eHead head)
{
    return isValidHead(head) ? getHead(head).getPressureRateString() : std::string();
}

std::string cHeadMgr::GetSecondaryPressureRateString(eHead head, Ui::eAuxiliaryField field)
{
    return isValidHead(head) ? getHead(head).getSecondaryPressureRateString(field) : std::string();
}

std::string cHeadMgr::GetGasDensityString(eHead head)
{
    return isValidHead(head) ? getHead(head).getGasDensityString() : std::string();
}

std::string cHeadMgr::GetTemperatureCorrectionString(eHead head)
{
    return isValidHead(head) ? getHead(head).getTemperatureCorrectionString() : std::string();
}

std::string cHeadMgr::GetDistortionCorrectionString(eHead head)
{
    return isValidHead(head) ? getHead(head).getDistortionCorrectionString() : std::string();
}

std::string cHeadMgr::GetGravityCorrectionString(eHead head)
{
    return isValidHead(head) ? getHead(head).getGravityCorrectionString() : std::string();
}

std::string cHeadMgr::GetDensityCorrectionString(eHead head)
{
    return isValidHead(head) ? getHead(head).getDensityCorrectionString() : std::string();
}

std::string cHeadMgr::GetPistonCylinderString(eHead head)
{
    return isValidHead(head) ? getHead(head).getPistonCylinderString() : std::string();
}

// Returns a reference, so both constants are held in statics that outlive the call. The METRIC
// option is read at each call; a caller that keeps the reference stays with the constant chosen
// then and must ask again after the option changes.
const double& cHeadMgr::GetStandardAtmosphere()
{
    static const double metric = cSensor::STD_ATM_METRIC;
    static const double standard = cSensor::STD_ATM;
    return cOption::bOptions[eOption::METRIC] ? metric : standard;
}

// ---- Emulated zero -------------------------------------------------------------------------------

double cHeadMgr::GetMinEmulatedZeroLimit(PressureUnits units)
{
    // The limits are centred on the displayed pressure, not on zero, and so move with the reading.
    // With a displayed 2 bar and a range of 100 bar, the span is 0.05 * 100 = 5 bar and the limits
    // are -3 and 7 bar. The current head is read without a validity check, so a caller needs a
    // current head first.
    return GetPressureDisplayed(units) - EMULATED_ZERO_SPAN * getCurrentHead().getRange().get_double(units, DIFFERENTIAL);
}

double cHeadMgr::GetMaxEmulatedZeroLimit(PressureUnits units)
{
    return GetPressureDisplayed(units) + EMULATED_ZERO_SPAN * getCurrentHead().getRange().get_double(units, DIFFERENTIAL);
}

// Target and units belong together: the limits are computed in the same units as the target, and
// the zero is stored as a differential pressure in them. A target equal to a limit is accepted. A
// refusal leaves the former emulated zero in place.
bool cHeadMgr::SetEmulatedZero(double target, PressureUnits units)
{
    // Both limits are taken once, so the check and the log line use the same numbers even if the
    // reading moves on.
    const double lower = GetMinEmulatedZeroLimit(units);
    const double upper = GetMaxEmulatedZeroLimit(units);
    const bool pass = target >= lower && target <= upper;
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Set emul zero ll:%f ul:%f val:%f pass:%d\r\n", lower,
                upper, target, pass ? 1 : 0);
    // Written so that NaN (a value or a limit) is refused too.
    if (!pass)
        return false;
    getCurrentHead().setEmulatedZero(Pressure(target, units, DIFFERENTIAL));
    return true;
}

// ---- Peaks ---------------------------------------------------------------------------------------

std::string cHeadMgr::GetPeakMin(eHead head)
{
    return isValidHead(head) ? getHead(head).getPeakMin() : std::string();
}

std::string cHeadMgr::GetPeakMax(eHead head)
{
    return isValidHead(head) ? getHead(head).getPeakMax() : std::string();
}

std::string cHeadMgr::GetPeakString(eHead head)
{
    return isValidHead(head) ? getHead(head).getPeakString() : std::string();
}

// The answer tells whether there was a head to reset; it says nothing about the peaks themselves.
bool cHeadMgr::ResetPeak(eHead head)
{
    if (!isValidHead(head))
        return false;
    getHead(head).peakReset();
    return true;
}
