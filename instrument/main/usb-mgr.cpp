/*
 * Fills the table once, in the constructor, from the fixed module-to-port mapping; lookups and
 * version updates then search it linearly.
 */
#include "instrument/main/usb-mgr.h"

cUsbMgr::cUsbMgr()
{
    for (int m = 0; m < MODULE_COUNT; ++m)
    {
        const eCommPort port = cCommunicationsMgr::GetPort(static_cast<eModule>(m));
        if (IsUsbSerialPort(port))
            modules.push_back({static_cast<eModule>(m), port, std::string()});
    }
}

// The vector does not grow after construction, so the returned pointer stays usable and shows
// versions set later.
const sUsbModule* cUsbMgr::Find(eModule module) const
{
    for (const sUsbModule& m : modules)
        if (m.module == module)
            return &m;
    return nullptr;
}

bool cUsbMgr::SetVersion(eModule module, const std::string& version)
{
    for (sUsbModule& m : modules)
        if (m.module == module)
        {
            m.version = version;
            return true;
        }
    return false;
}
