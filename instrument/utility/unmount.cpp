#include "instrument/utility/unmount.h"

#include "instrument/utility/path-root.h"

#include <cerrno>
#include <sys/mount.h>

namespace
{
cUnmounter*& Installed()
{
    static cUnmounter* installed = nullptr;
    return installed;
}
} // namespace

int cLinuxUnmounter::Detach(const std::string& path)
{
    if (!cPathRoot::IsInstrument())
        return EPERM;
    return ::umount2(path.c_str(), MNT_DETACH) == 0 ? 0 : errno;
}

cUnmounter& cUnmounter::Get()
{
    static cLinuxUnmounter real;
    cUnmounter* installed = Installed();
    return installed != nullptr ? *installed : real;
}

void cUnmounter::Install(cUnmounter* unmounter)
{
    Installed() = unmounter;
}
