/*
 * Turns the umount2 call into an errno-style result and holds the one real unmounter, built on
 * first use.
 */
#include "instrument/utility/unmount.h"

#include "instrument/utility/path-root.h"

#include <cerrno>
#include <sys/mount.h>

int cLinuxUnmounter::Detach(const std::string& path)
{
    if (!cPathRoot::IsInstrument())
        return EPERM;
    return ::umount2(path.c_str(), MNT_DETACH) == 0 ? 0 : errno;
}

cUnmounter& cUnmounter::Default()
{
    static cLinuxUnmounter real;
    return real;
}
