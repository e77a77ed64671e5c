// The stored configurations and the settings store's backup, restore and wipe. The store does
// the copying safely (one transaction, a consistent snapshot, a checked backup); this side
// tells the outcome: an information text on success, its own error on failure, pushed once.
#include "instrument/main/instmgr.h"

#include "instrument/main/calibration-guard.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/power-on-keys.h"

#include <algorithm>

namespace
{
// The load cell's factory linearity table: changed only with the factory right.
bool IsFactoryCalibration(ePowerOn key)
{
    const unsigned n = static_cast<unsigned>(key);
    return n >= static_cast<unsigned>(ePowerOn::LOAD_CELL_FACTORY_LIN_SEG_1) &&
           n < static_cast<unsigned>(ePowerOn::LOAD_CELL_REF_0);
}

// A restore or a wipe of the whole store changes calibration data (the linearity tables, the
// gravity): asked for by a remote command it needs the calibration lock off, and the factory
// right when the factory table would change. *refused tells a refusal (error 11 pushed, nothing
// changed) from a failure of the store.
cPowerOn::ChangeCheck CalibrationRights(cError& error, bool* refused)
{
    return [&error, refused](const std::vector<ePowerOn>& changed) {
        const bool factory = std::any_of(changed.begin(), changed.end(), IsFactoryCalibration);
        *refused = !cCalibrationGuard::ChangeAllowed(error, factory);
        return !*refused;
    };
}
} // namespace

bool cInstrumentMgr::ReportConfiguration(bool succeeded, eConfiguration configuration, eErrorCode failure,
                                         const char* success)
{
    const std::string number = std::to_string(static_cast<unsigned>(configuration));
    if (!succeeded)
    {
        error.SetError(failure, "CONFIG " + number, true);
        error.Push();
        return false;
    }
    setUpdateInformationText("Configuration " + number + " " + success, CONFIGURATION_MESSAGE_MS, Ui::INPUT_CONFIGURATION);
    setUpdateInformation(true);
    return true;
}

bool cInstrumentMgr::SaveConfiguration(eConfiguration configuration)
{
    const bool copied = cPowerOn::CopyConfig(CONFIGURATION_WORKING, configuration);
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    return ReportConfiguration(copied, configuration, ERR_CONFIG_SAVE, "saved successfully");
}

bool cInstrumentMgr::LoadConfiguration(eConfiguration configuration)
{
    const bool copied = cPowerOn::CopyConfig(configuration, CONFIGURATION_WORKING);
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    if (!copied)
        return ReportConfiguration(false, configuration, ERR_CONFIG_LOAD, "");
    // All four, whatever one of them answers, in the order of the start: the head manager reads
    // the heads again, which takes back each head's units, before the sensor manager sets the
    // stored ones. A manager the program has not made has nothing to read again.
    bool reloaded = true;
    if (cObjects::headMgr != nullptr)
        reloaded = cObjects::headMgr->LoadNvMem(false) != 0 && reloaded;
    if (cObjects::senMgr != nullptr)
        reloaded = cObjects::senMgr->LoadNvMem() && reloaded;
    if (cObjects::remoteMgr != nullptr)
        reloaded = cObjects::remoteMgr->LoadNvMem() != 0 && reloaded;
    reloaded = LoadNvMem() && reloaded;
    return ReportConfiguration(reloaded, configuration, ERR_CONFIG_LOAD_SETTING, "loaded successfully");
}

bool cInstrumentMgr::ReportStoreOperation(bool succeeded, eErrorCode failure, const char* success)
{
    if (!succeeded)
    {
        error.Push(failure);
        return false;
    }
    setUpdateInformationText(success, 0, 0);
    return true;
}

bool cInstrumentMgr::backupNonVolatile()
{
    return ReportStoreOperation(cFileSystem::backupNonVolatile(), ERR_NVMEM_BACKUP, "Nonvolatile backup success");
}

bool cInstrumentMgr::ChangeWholeStore(bool (*change)(const cPowerOn::ChangeCheck&), eErrorCode failure,
                                      const char* success)
{
    if (!cCalibrationGuard::ChangeAllowed(error, false))
        return false;
    bool refused = false;
    const bool changed = change(CalibrationRights(error, &refused));
    if (refused)
        return false;
    // A backup from an earlier program may hold passwords in clear.
    if (changed)
        HashStoredPasswords();
    return ReportStoreOperation(changed, failure, success);
}

bool cInstrumentMgr::restoreNonVolatile()
{
    return ChangeWholeStore(cFileSystem::restoreNonVolatileBackup, ERR_NVMEM_RESTORE, "Nonvolatile restore success");
}

bool cInstrumentMgr::sanitize()
{
    // The store keeps the identity and lifetime counters itself, in the same transaction that
    // wipes the rest, so a power cut cannot lose them.
    return ChangeWholeStore(cFileSystem::sanitizeNonVolatile, ERR_NVMEM_SANITIZE,
                            "Sanitize success. Please reboot the instrument");
}
