// The identity reply, the installer started from the network, and the commands of the settings
// store: its backup, restore and wipe, and the copy of program and settings to the flash.
#include "instrument/main/parser.h"

#include "instrument/install/installer.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/permanent-storage.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/software-version.h"

#include <sys/stat.h>

std::string cParser::getId(std::string parameter)
{
    work = parameter;
    const std::string serial = cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : "";
    return "TOVRAK,HVX7300," + serial + "," + sSoftwareVersion::Text();
}

std::string cParser::installSoftware(std::string parameter)
{
    work = parameter;
    // Only the network connection can carry the installer's frames; from any other source the
    // command is ignored.
    if (source != SOURCE_TCPIP || !ScreensIdle())
        return NO_RESP;
    cRemoteMgr* mgr = remoteMgr != nullptr ? remoteMgr : cObjects::remoteMgr;
    // The port the command came on: the Ethernet port, unless a test serves the source with
    // a port of its own.
    cComm* port = mgr != nullptr ? mgr->GetSource(SOURCE_TCPIP) : nullptr;
    if (port == nullptr)
        return NO_RESP;
    // Takes the connection over until its session ends, which stops the program.
    cInstaller installer(port);
    installer.Update();
    return NO_RESP;
}

std::string cParser::StoreOperation(const std::string& parameter, bool (cInstrumentMgr::*operation)(),
                                    eErrorCode failure)
{
    work = parameter;
    // The manager tells the outcome; without one the operation cannot run.
    if (cObjects::instrumentMgr != nullptr)
        (cObjects::instrumentMgr->*operation)();
    else
        error.Push(failure);
    return NO_RESP;
}

std::string cParser::backupNonVolatile(std::string parameter)
{
    return StoreOperation(parameter, &cInstrumentMgr::backupNonVolatile, ERR_NVMEM_BACKUP);
}

std::string cParser::restoreNonVolatile(std::string parameter)
{
    return StoreOperation(parameter, &cInstrumentMgr::restoreNonVolatile, ERR_NVMEM_RESTORE);
}

std::string cParser::sanitize(std::string parameter)
{
    return StoreOperation(parameter, &cInstrumentMgr::sanitize, ERR_NVMEM_SANITIZE);
}

std::string cParser::saveSettingsAndExecutable(std::string parameter)
{
    work = parameter;
    struct stat card;
    if (::stat(cPathRoot::Resolve(cFileSystem::getSdPath() + "/").c_str(), &card) != 0 || !cFileSystem::sdCardMounted())
    {
        error.Push(ERR_NO_SD_CARD);
        return NO_RESP;
    }
    std::string failedStep;
    if (!cPermanentStorage::Save(failedStep))
    {
        error.SetError(ERR_FAILED_COMMAND, failedStep, true);
        error.Push();
        return NO_RESP;
    }
    return "DONE";
}
