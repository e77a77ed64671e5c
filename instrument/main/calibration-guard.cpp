#include "instrument/main/calibration-guard.h"

#include "instrument/main/instrument-mgr-link.h"

bool cCalibrationGuard::RemoteChangeAllowed(cError& error, bool factory)
{
    cInstrumentMgrLink& instrument = cInstrumentMgrLink::Get();
    // The factory right is granted only together with a calibration unlock, so the same
    // reference tells the remote client what to do.
    if (!instrument.getCalDisable() && (!factory || instrument.getFactoryCalEnabled()))
        return true;
    error.SetError(ERR_FAILED_COMMAND, "See: CALDISABLE", true);
    error.Push();
    return false;
}

bool cCalibrationGuard::ChangeAllowed(cError& error, bool factory)
{
    return !InRemoteCommand() || RemoteChangeAllowed(error, factory);
}
