#include "instrument/main/calibration-guard.h"

#include "instrument/main/instrument-mgr-link.h"

bool cCalibrationGuard::RemoteChangeAllowed(cError& error, bool factory)
{
    cInstrumentMgrLink& instrument = cInstrumentMgrLink::Get();
    // The lock is named first: lifting it remotely is the client's own step. The factory right
    // is granted at the instrument's service screen only, so that text names the right itself.
    if (instrument.getCalDisable())
        error.SetError(ERR_FAILED_COMMAND, "See: CALDISABLE", true);
    else if (factory && !instrument.getFactoryCalEnabled())
        error.SetError(ERR_FAILED_COMMAND, FACTORY_RIGHT_TEXT, true);
    else
        return true;
    error.Push();
    return false;
}

bool cCalibrationGuard::ChangeAllowed(cError& error, bool factory)
{
    return !InRemoteCommand() || RemoteChangeAllowed(error, factory);
}
