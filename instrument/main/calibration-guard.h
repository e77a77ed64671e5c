#pragma once
// The one gate every calibration change reached by a remote command passes: refused while the
// calibration lock is on (CALDISABLE), and a change of factory data also without the factory-
// calibration right. The remote parser holds a cRemoteCommand while it serves a command; the
// screens, which keep their own gates (the calibration password), pass unasked.
#include "instrument/utility/error.h"

class cCalibrationGuard
{
public:
    // Marks the calls made while it lives as a remote command's. Nests.
    class cRemoteCommand
    {
    public:
        cRemoteCommand() { ++depth; }
        ~cRemoteCommand() { --depth; }
        cRemoteCommand(const cRemoteCommand&) = delete;
        cRemoteCommand& operator=(const cRemoteCommand&) = delete;
    };

    static bool InRemoteCommand() { return depth > 0; }

    // The extra text of error 11 when factory data would change without the factory right.
    static constexpr const char* FACTORY_RIGHT_TEXT = "Factory calibration not enabled";

    // Whether a remote command may change calibration data now (factory: factory data). When
    // it may not, error 11 is set on the error object and pushed, with "See: CALDISABLE" while
    // the lock is on, else with FACTORY_RIGHT_TEXT.
    static bool RemoteChangeAllowed(cError& error, bool factory);
    // The same for every caller while a remote command is served, true for the others.
    static bool ChangeAllowed(cError& error, bool factory);

private:
    inline static int depth = 0;
};
