/*
 * Drives a module's firmware upgrade as a state machine that advances by one step per call of
 * Upgrade. A restart call locks the module's port; the following calls check the file, start the
 * bootloader, send the records in batches, wait for the restart and read the version. Each step
 * does its work, sets the next step and the progress text, and returns true. Every ending goes
 * through Finish, which releases the port and returns to IDLE. The step, the locked port, the
 * parsed image and the next record index carry the state between calls.
 */
#include "instrument/install/pic-upgrade.h"

#include "instrument/communications/comm.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/install/signature.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"

namespace
{
// Program memory above the bootloader's protected boot block (0x000000..0x0007FF), the
// configuration words and the data EEPROM of the modules' microcontrollers.
const sHexTarget kGpibInterface{"GPIB interface module",
                                {{0x000800, 0x00FFFF}, {0x300000, 0x30000D}, {0xF00000, 0xF000FF}}};
const sHexTarget kSensorBoard{"sensor board", {{0x000800, 0x01FFFF}, {0x300000, 0x30000D}, {0xF00000, 0xF000FF}}};

// Every module number this instrument has firmware files for, to tell a module by its identity.
const char* const kModuleNumbers[] = {"18280", "19316", "18327", "18266"};

// Takes what follows the last comma, so "TOVRAK,19316,2.14" gives "2.14"; an identity without a
// comma is returned whole.
std::string VersionOf(const std::string& identity)
{
    const size_t comma = identity.rfind(',');
    return comma == std::string::npos ? identity : identity.substr(comma + 1);
}

int64_t Now()
{
    return cClock::Get().NowMicroseconds();
}
} // namespace

cPicUpgrade::cPicUpgrade()
{
    error.SetOwner("pic-upgrade");
}

// Destroying the object in the middle of an upgrade must not leave the port locked by an owner
// that no longer exists.
cPicUpgrade::~cPicUpgrade()
{
    Release();
}

// The number may stand anywhere in the name, and 18280 is looked for first, so it wins if both
// occur. On false, target and module are left untouched.
bool cPicUpgrade::TargetForFile(const std::string& fileName, sHexTarget& target, std::string* module)
{
    const char* number = nullptr;
    if (fileName.find("18280") != std::string::npos)
        target = kGpibInterface, number = "18280";
    else if (fileName.find("19316") != std::string::npos)
        target = kSensorBoard, number = "19316";
    else
        return false;
    if (module != nullptr)
        *module = number;
    return true;
}

std::string cPicUpgrade::SignaturePurpose(const std::string& fileName)
{
    sHexTarget ignored;
    std::string number;
    if (!TargetForFile(fileName, ignored, &number))
        return std::string();
    std::string part = fileName.substr(fileName.find(number));
    const std::string hex = ".hex";
    // The comparison is case-sensitive: a name ending in ".HEX" keeps its ending in the purpose,
    // and the signature must then have been made for that text.
    if (part.size() >= hex.size() && part.compare(part.size() - hex.size(), hex.size(), hex) == 0)
        part.erase(part.size() - hex.size());
    return "firmware " + part;
}

std::string cPicUpgrade::getUpdateText()
{
    newText = false;
    return text;
}

// The flag is raised only by a real change and not lowered here, so repeating the same text does
// not hide a change that nobody has read yet.
void cPicUpgrade::SetText(const std::string& t)
{
    if (t != text)
        newText = true;
    text = t;
}

// Can be called repeatedly: clearing the pointer makes a second call do nothing, which Finish, a
// restart and the destructor rely on.
void cPicUpgrade::Release()
{
    if (lockedPort != nullptr)
        lockedPort->Unlock(this);
    lockedPort = nullptr;
}

// Returns false even on success, because false tells the caller of Upgrade that no steps remain;
// the result itself is in succeeded. Steps can thus end with "return Finish(...)". After it, calls
// without restart do nothing, as the step is IDLE.
bool cPicUpgrade::Finish(bool success, const std::string& closing)
{
    Release();
    step = eStep::IDLE;
    succeeded = success;
    image = sHexImage();
    module.clear();
    if (!success)
    {
        error.SetError(ERR_FILE_TRANSFER, closing, true);
        error.Push();
    }
    SetText(closing);
    return false;
}

bool cPicUpgrade::Upgrade(cProtocolTovrak* protocol, std::string& fileName, bool restart, eBoardCapabilitiesFlags)
{
    if (restart)
    {
        // A restart may come while an earlier upgrade is still running, so its port is given back
        // before the new one is locked.
        Release();
        step = eStep::IDLE;
        succeeded = false;
        if (protocol == nullptr)
            return Finish(false, "Upgrade failed: no module");
        if (!protocol->GetDevice().Lock(this))
            return Finish(false, "Upgrade failed: the module's port is in use");
        // Set only once the lock is held, so that a failed attempt does not make Finish unlock a
        // port that somebody else is using.
        lockedPort = &protocol->GetDevice();
        step = eStep::CHECK_FILE;
        SetText("Checking upgrade file validity");
        return true;
    }
    if (step == eStep::IDLE)
        return false;
    // Later steps must talk to the port that was locked at the start. On a mismatch, Finish
    // releases that port, not the one passed in now.
    if (protocol == nullptr || &protocol->GetDevice() != lockedPort)
        return Finish(false, "Upgrade failed: the module changed during the upgrade");
    return Step(*protocol, fileName);
}

bool cPicUpgrade::CheckFile(const std::string& fileName)
{
    std::string path;
    std::string content;
    std::string reason;
    if (!cPathRoot::Join(cPathRoot::Resolve(cFileSystem::getUsbPath()), fileName, path))
        return Finish(false, "Upgrade failed: not a file name: " + fileName);
    if (!TargetForFile(fileName, target, &module))
        return Finish(false, "Upgrade failed: not firmware of a module this instrument upgrades");
    // The parser below works on the content returned here, not on a second read of the file, so
    // the bytes that were verified are the bytes that get sent.
    if (!cSignature::VerifyFile(path, SignaturePurpose(fileName), cIntelHex::MAX_FILE_BYTES, content, reason))
        return Finish(false, "Upgrade failed: file refused: " + reason);
    if (!cIntelHex::Parse(content, target, image, reason))
        return Finish(false, "Upgrade failed: invalid firmware file: " + reason);
    nextRecord = 0;
    step = eStep::ENTER_BOOTLOADER;
    SetText("Entering bootloader");
    return true;
}

bool cPicUpgrade::EnterBootloader(cProtocolTovrak& protocol)
{
    // The module's own word on what it is, where its identity carries its module number: the
    // file was chosen by its name, the port by the screen.
    const std::string identity = protocol.GetStringValue("ID?");
    // Only a known number of another module stops the upgrade. With a file for 18280,
    // "TOVRAK,19316,2.14" is refused, while an empty identity or one without a listed number goes
    // on.
    if (identity.find(module) == std::string::npos)
        for (const char* other : kModuleNumbers)
            if (identity.find(other) != std::string::npos)
                return Finish(false, "Upgrade failed: the module is a " + std::string(other) + " (" + identity +
                                         "), the file is for the " + target.name);
    if (!protocol.SendCommand("BOOT"))
        return Finish(false, "Upgrade failed: the module did not answer");
    step = eStep::WAIT_BOOTLOADER;
    // The time limit runs from the acknowledged BOOT command, not from the start of the upgrade.
    waitStartUs = Now();
    SetText("Waiting for the bootloader");
    return true;
}

bool cPicUpgrade::SendRecords(cProtocolTovrak& protocol)
{
    const size_t total = image.records.size();
    // nextRecord keeps its place between calls. With 40 records, the calls send 16, 16 and 8, and
    // the last one also moves on to the restart wait.
    for (size_t sent = 0; sent < RECORDS_PER_STEP && nextRecord < total; ++sent, ++nextRecord)
    {
        const sHexRecord& record = image.records[nextRecord];
        if (!protocol.SendCommand(record.text))
        {
            // Asked before Finish, which releases the port.
            const std::string why = protocol.GetStringValue("BLE?");
            return Finish(false, "Upgrade failed: the module refused line " + std::to_string(record.lineNumber) +
                                     (why.empty() ? std::string(" (no answer)") : " (" + why + ")"));
        }
    }
    if (nextRecord < total)
    {
        SetText("Writing firmware: " + std::to_string(nextRecord) + " of " + std::to_string(total) + " lines");
        return true;
    }
    step = eStep::WAIT_RESTART;
    waitStartUs = Now();
    SetText("Waiting for the module to restart");
    return true;
}

bool cPicUpgrade::Step(cProtocolTovrak& protocol, const std::string& fileName)
{
    // Upgrade has already checked that lockedPort is the device of this protocol, so it is not
    // null here. The access object lives until the step returns and so covers all its commands.
    cComm::cLockAccess access(*lockedPort, this);
    switch (step)
    {
    case eStep::CHECK_FILE:
        return CheckFile(fileName);
    case eStep::ENTER_BOOTLOADER:
        return EnterBootloader(protocol);
    case eStep::WAIT_BOOTLOADER:
        // Any other answer, also an empty one, means not yet: the step stays the same and the next
        // call asks again.
        if (protocol.GetStringValue("BL?") == "READY")
        {
            step = eStep::SEND_RECORDS;
            SetText("Writing firmware: 0 of " + std::to_string(image.records.size()) + " lines");
            return true;
        }
        // Looked at only after an unsuccessful question, so a bootloader that answers late is
        // still accepted.
        if (Now() - waitStartUs > BOOT_LIMIT_US)
            return Finish(false, "Upgrade failed: the bootloader did not start");
        return true;
    case eStep::SEND_RECORDS:
        return SendRecords(protocol);
    case eStep::WAIT_RESTART:
        // Any non-empty identity ends the wait; its content is read by the next step, which asks
        // again.
        if (!protocol.GetStringValue("ID?").empty())
        {
            step = eStep::ASK_VERSION;
            SetText("Reading firmware version");
            return true;
        }
        if (Now() - waitStartUs > RESTART_LIMIT_US)
            return Finish(false, "Upgrade failed: the module did not restart");
        return true;
    case eStep::ASK_VERSION:
    {
        const std::string identity = protocol.GetStringValue("ID?");
        if (identity.empty())
            return Finish(false, "Upgrade failed: the module did not tell its version");
        return Finish(true, "Upgrade successful: firmware version " + VersionOf(identity));
    }
    case eStep::IDLE:
        break;
    }
    return false;
}
