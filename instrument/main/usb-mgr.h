#pragma once
// The table of the instrument's modules on USB serial lines, with the firmware version each
// reported when identified (empty until then). The second program-wide object: it is built from
// the fixed module-to-port table only, so it works during static construction.
#include "instrument/communications/communications-mgr.h"

#include <string>
#include <vector>

struct sUsbModule
{
    eModule module;
    eCommPort port;
    std::string version;
};

class cUsbMgr
{
public:
    cUsbMgr();

    // In module order.
    const std::vector<sUsbModule>& GetModules() const { return modules; }
    // The entry of a module; nullptr for a module that is not on a USB serial line.
    const sUsbModule* Find(eModule module) const;
    // Records a module's version; false for a module that is not in the table.
    bool SetVersion(eModule module, const std::string& version);

private:
    std::vector<sUsbModule> modules;
};
