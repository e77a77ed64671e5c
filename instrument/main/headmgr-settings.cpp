// The head manager's settings of the current head: the stability window and delay, the zero and
// span permissions, the residual-pressure check, the tare, and the display and filter settings
// with their defaults.
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/power-on-keys.h"

#include <cmath>

namespace
{
// The fallback must itself lie within MIN_RESOLUTION and MAX_RESOLUTION, since DefaultResolution
// returns it unchecked.
constexpr unsigned DEFAULT_RESOLUTION = 7;
constexpr unsigned MIN_RESOLUTION = 5;
constexpr unsigned MAX_RESOLUTION = 8;
// A load above this many grams counts as a load on the piston.
constexpr double LOAD_PRESENT_G = 1.0;
constexpr double RESIDUAL_LOW_PA = 2.0;
constexpr double RESIDUAL_HIGH_PA = 20.0;

// With no load cell there is no load, so zero and span are not held back by it. The absolute value
// makes -1.5 g count just as 1.5 g does, while exactly 1 g does not count.
bool LoadPresent()
{
    const cLoadCell* cell = cObjects::loadCell;
    return cell != nullptr && std::fabs(cell->getMass().get_double(GRAMS)) > LOAD_PRESENT_G;
}

bool MotorIgnored()
{
    // The option lets zero and span go ahead without a running motor; either condition alone is
    // enough.
    return cHeadMgrBoard::Get().getMotorState() == Ui::MOTOR_ON ||
           cOption::bOptions[eOption::DISABLE_MOTOR_RUNNING_FOR_CAL];
}
} // namespace

// ---- Stability window and delay ------------------------------------------------------------------

bool cHeadMgr::setPressureStableLimit(const Pressure& limit)
{
    cHead& head = getCurrentHead();
    if (!head.setPressureStableLimit(limit))
        return false;
    // Read back from the head, so the keys hold the limit the head took rather than the one asked
    // for, in the same unit the limit sets use.
    const double inForce = head.getPressureStableLimit().get_double_wo_offset(PFS, DIFFERENTIAL);
    // The active key is written under any set, the custom key only under the custom set, so custom
    // values outlast a switch to another set. Otherwise a single change may end the named set,
    // except while SetDefaults is still applying one and the values are half old, half new.
    powerOn.Store(ePowerOn::STABLE_LIMIT, inForce);
    if (defaultLimits == DEFAULT_LIMITS_CUSTOM)
        powerOn.Store(ePowerOn::CUSTOM_STABLE_LIMIT, inForce);
    else if (!applyingDefaults)
        updateDefaultLimitOnParameterChange();
    return true;
}

bool cHeadMgr::setPressureStableDelay(double seconds)
{
    if (!getCurrentHead().setPressureStableDelay(seconds))
        return false;
    // The delay is stored as given, without reading it back from the head as the window is.
    powerOn.Store(ePowerOn::STABLE_DELAY, seconds);
    if (defaultLimits == DEFAULT_LIMITS_CUSTOM)
        powerOn.Store(ePowerOn::CUSTOM_STABLE_DELAY, seconds);
    else if (!applyingDefaults)
        updateDefaultLimitOnParameterChange();
    return true;
}

// ---- Zero, span, residual pressure, tare ---------------------------------------------------------

int cHeadMgr::isOkToZero()
{
    // The head's own refusal comes first; motor and load are looked at only when the head has no
    // objection.
    const int head = getCurrentHead().okToZero();
    if (head != Ui::ZERO_OK)
        return head;
    // Both conditions are reported together: a 3 g load gives ZERO_MOTOR_OFF_LOAD_PRESENT when the
    // motor check fails and ZERO_LOAD_PRESENT when it passes.
    const bool load = LoadPresent();
    if (!MotorIgnored())
        return load ? Ui::ZERO_MOTOR_OFF_LOAD_PRESENT : Ui::ZERO_MOTOR_OFF;
    return load ? Ui::ZERO_LOAD_PRESENT : Ui::ZERO_OK;
}

int cHeadMgr::isOkToSpan()
{
    // The same ladder as in isOkToZero with the span codes; a change to the order of checks in one
    // belongs in the other too.
    const int head = getCurrentHead().okToSpan();
    if (head != Ui::SPAN_OK)
        return head;
    const bool load = LoadPresent();
    if (!MotorIgnored())
        return load ? Ui::SPAN_MOTOR_OFF_LOAD_PRESENT : Ui::SPAN_MOTOR_OFF;
    return load ? Ui::SPAN_LOAD_PRESENT : Ui::SPAN_OK;
}

bool cHeadMgr::isResidualPressureOk()
{
    cHead& head = getCurrentHead();
    // The residual matters only with an absolute base and no gauge type involved; in other cases
    // the check passes without reading it.
    if (!head.hasAbsoluteBase() || head.getNativePressureType() == GAUGE || head.getCurrentPressureType() == GAUGE)
        return true;
    const double pa = head.getResidualPressure().get_double(PA);
    // Both bounds are exclusive: 12 Pa passes, exactly 2 or 20 Pa fails, and so does NaN, as
    // comparisons with it are false.
    return pa > RESIDUAL_LOW_PA && pa < RESIDUAL_HIGH_PA;
}

bool cHeadMgr::SetTare(eHead head, bool take)
{
    if (!isValidHead(head))
        return false;
    getHead(head).setTare(take);
    return true;
}

bool cHeadMgr::SetTare(bool take)
{
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    // The tare display is switched on before the tare is taken; clearing a tare leaves the display
    // setting alone.
    if (take && instrument != nullptr && !instrument->getDisplayTare())
        instrument->setDisplayTare(true);
    return SetTare(Current(), take);
}

// ---- Display and filter --------------------------------------------------------------------------

bool cHeadMgr::SetSecondaryUnits(eHead head, Ui::eAuxiliaryField field, PressureUnits units)
{
    if (!isValidHead(head) || !getHead(head).setSecondaryUnits(field, units))
        return false;
    // The named head decides whether the units are accepted; after that they are copied to every
    // slot, valid or not, so a later head change keeps the same secondary units.
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
        heads[slot].setSecondaryUnits(field, units);
    return true;
}

PressureUnits cHeadMgr::GetSecondaryUnits(eHead head, Ui::eAuxiliaryField field)
{
    return isValidHead(head) ? getHead(head).getSecondaryUnits(field) : BAR;
}

bool cHeadMgr::SetRateUnits(eHead head, TimeUnits units)
{
    if (!isValidHead(head))
        return false;
    cHead& record = getHead(head);
    if (!record.setRateUnits(units))
        return false;
    // Stores what the record reports after the change, then asks for a display update. A refused
    // change has returned before this and leaves both alone.
    powerOn.Store(ePowerOn::RATE_UNITS, static_cast<unsigned>(record.getRateUnits()));
    cDisplayUpdate::Request(true);
    return true;
}

bool cHeadMgr::SetResolution(eHead head, unsigned resolution)
{
    // The validity test comes first so that getHead is not asked for a slot that is not valid. The
    // head's setter answers with a number, and 0 means refused.
    return isValidHead(head) && getHead(head).setResolution(resolution) != 0;
}

unsigned cHeadMgr::DefaultResolution(bool found, unsigned value)
{
    // A stored 5 or 8 is kept, while 4 or 9 gives 7; when nothing was found the value is ignored
    // and 7 is used.
    return found && value >= MIN_RESOLUTION && value <= MAX_RESOLUTION ? value : DEFAULT_RESOLUTION;
}

eFilterType cHeadMgr::DefaultFilterType(bool found, unsigned value)
{
    // The bound keeps the cast within the known types. A type numbered above FILTER_BOXCAR would
    // be read as FILTER_EXPONENTIAL until the bound is moved.
    return found && value <= FILTER_BOXCAR ? static_cast<eFilterType>(value) : FILTER_EXPONENTIAL;
}

eFilterLevel cHeadMgr::DefaultFilterLevel(bool found, unsigned value)
{
    // Bounded by FILTER_HIGH in the same way, with FILTER_NORMAL as the fallback.
    return found && value <= FILTER_HIGH ? static_cast<eFilterLevel>(value) : FILTER_NORMAL;
}

bool cHeadMgr::SetDefault_Resolution()
{
    unsigned value = 0;
    const bool found = cPowerOn::GetDefaultValue(ePowerOn::DISPLAYED_RESOLUTION, &value);
    return SetResolution(DefaultResolution(found, value));
}

bool cHeadMgr::SetDefault_FilterType()
{
    unsigned value = 0;
    const bool found = cPowerOn::GetDefaultValue(ePowerOn::FILTER_TYPE, &value);
    // The stored number is checked first, then handed to the sensor link, whose answer is
    // returned; the resolution default goes to the manager's own setter instead.
    return cHeadMgrSensors::Get().SetFilterType(DefaultFilterType(found, value));
}

bool cHeadMgr::SetDefault_FilterLevel()
{
    unsigned value = 0;
    const bool found = cPowerOn::GetDefaultValue(ePowerOn::FILTER_LEVEL, &value);
    return cHeadMgrSensors::Get().SetFilterLevel(DefaultFilterLevel(found, value));
}
