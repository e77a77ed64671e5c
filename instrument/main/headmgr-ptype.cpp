// The head manager's pressure types: which the current head may use, the appropriate one, the
// change of a slot's type, the percent-of-full-scale parameters and the bidirectional process's
// start and abort.
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/utility/log.h"
#include "instrument/utility/power-on-keys.h"

namespace
{
// One standard atmosphere in bar, about 14.696 psi; UpdatePFSParam uses it as the
// percent-of-full-scale offset.
constexpr double STD_ATM_BAR = 1.01325;
} // namespace

bool cHeadMgr::SetAbsoluteBase(eHead head, bool absolute)
{
    if (!isValidHead(head))
        return false;
    getHead(head).setAbsoluteBase(absolute);
    return true;
}

bool cHeadMgr::isValidPressureType(PType type, bool withBaro)
{
    // A barometer counts only if the caller allows it and the sensor manager reports one. The
    // built-in sensor manager reports none, which rules out BI_DIRECTIONAL.
    const bool baro = withBaro && cHeadMgrSensors::Get().GetBaroPresent();
    cHead& head = getCurrentHead();
    const bool absolute = head.hasAbsoluteBase() && head.getNativePressureType() == ABSOLUTE;
    switch (type)
    {
    case GAUGE:
        return true;
    case ABSOLUTE:
        // Either source is enough for ABSOLUTE, while BI_DIRECTIONAL below needs both the absolute
        // head and the barometer.
        return absolute || baro;
    case BI_DIRECTIONAL:
        return absolute && baro;
    default:
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "unknown ptype : %u\n",
                    static_cast<unsigned>(type));
        return false;
    }
}

bool cHeadMgr::isValidHeadAndPType(eHead head)
{
    if (!isValidHead(head))
        return false;
    const cHead& record = getHead(head);
    // Any one condition suffices. A head that is not natively gauge and has no absolute base
    // therefore depends on the hardware version, and fails when that is 0.
    return record.hasAbsoluteBase() || record.getNativePressureType() == GAUGE ||
           cHeadMgrBoard::Get().getHardwareVersion() > 0;
}

PType cHeadMgr::GetAppropriatePressureType()
{
    cHead& head = getCurrentHead();
    if (head.hasAbsoluteBase() && head.getNativePressureType() == ABSOLUTE &&
        cHeadMgrBoard::Get().getVacuumPressure() < USABLE_VACUUM_PASCALS)
        return ABSOLUTE;
    return GAUGE;
}

bool cHeadMgr::SetCurrentPressureType(eHead head, PType type)
{
    if (!isValidHead(head))
        return false;
    bool withBaro = true;
    if (cObjects::currentApp == Ui::APP_CALIBRATE)
    {
        cHead& current = getCurrentHead();
        const bool absoluteNative = current.hasAbsoluteBase() && current.getNativePressureType() == ABSOLUTE;
        // While calibrating, a natively absolute head with an absolute base may take GAUGE or
        // ABSOLUTE whatever the vacuum is. Other heads get just the appropriate type, GAUGE, and
        // BI_DIRECTIONAL is refused for all.
        if (type != GetAppropriatePressureType() && !(absoluteNative && (type == GAUGE || type == ABSOLUTE)))
            return false;
        // Keeps a barometer from making ABSOLUTE valid during calibration.
        withBaro = false;
    }
    cHead& record = getHead(head);
    // Must be read before the record changes, since the bidirectional start or abort below depends
    // on the transition.
    const PType old = record.getCurrentPressureType();
    if (!isValidPressureType(type, withBaro))
        return false;
    // A record without an absolute base or a barometer answers no and keeps its native type:
    // asked for that very type, it has done what was asked.
    if (!record.setCurrentPressureType(type) && record.getCurrentPressureType() != type)
        return false;
    if (head != Current())
        // MEASURE_TYPE is the current head's: it is read back at every selection.
        return true;
    if (old == BI_DIRECTIONAL && type != BI_DIRECTIONAL)
        AbortBiDiProcess();
    else if (old != BI_DIRECTIONAL && type == BI_DIRECTIONAL)
        StartBiDiProcess();
    cDisplayUpdate::Request(true);
    // Has to follow the type change, because the offset is worked out from the head's current
    // type.
    UpdatePFSParam();
    // Stores the type the record now reports. If the store fails the call returns false although
    // the new type is already in force.
    return powerOn.Store(ePowerOn::MEASURE_TYPE, static_cast<unsigned>(record.getCurrentPressureType()));
}

void cHeadMgr::UpdatePFSParam()
{
    cHead& head = getCurrentHead();
    Pressure::set_pfs_span(head.getRange().get_double(PSI, DIFFERENTIAL));
    // The offset applies to a head without an absolute base whose native and current types are
    // both ABSOLUTE: it gets about 14.696 psi, every other combination 0.
    const bool atmosphere = !head.hasAbsoluteBase() && head.getCurrentPressureType() == ABSOLUTE &&
                            head.getNativePressureType() == ABSOLUTE;
    Pressure::set_pfs_offset(atmosphere ? Pressure(STD_ATM_BAR, BAR, DIFFERENTIAL).get_double(PSI) : 0.0);
}

bool cHeadMgr::StartBiDiProcess()
{
    // A running or aborted process is not restarted; the state must be back at BIDI_IDLE first.
    if (biDiState != BIDI_IDLE)
        return false;
    biDiTimeout = 0.5;
    biDiTimer.Start();
    biDiState = BIDI_START;
    return true;
}

bool cHeadMgr::AbortBiDiProcess()
{
    if (biDiState == BIDI_IDLE)
        return false;
    biDiTimeout = 0.5;
    biDiTimer.Start();
    // Ends in BIDI_ABORTED and not in BIDI_IDLE, so StartBiDiProcess keeps refusing until the
    // state is idle again. A repeated abort restarts the timer.
    biDiState = BIDI_ABORTED;
    return true;
}
