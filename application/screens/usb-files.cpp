/*
 * Looks up the USB drive in the mount table, moves head files between drive and instrument, and
 * turns touches off during long work. File names go through cPathRoot::Join, which can refuse
 * them, and the joined paths through cPathRoot::Resolve before a file is opened. Failures are
 * reported as false, with a log line once a name has been accepted. cLongOperation works by scope:
 * its objects share one static count without a lock.
 */
#include "application/screens/usb-files.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/safe-file.h"

#include <fstream>
#include <sys/stat.h>

namespace
{
// A mount table is a few dozen lines; a bound, so that a strange one cannot hold the screen.
constexpr int MAX_MOUNT_LINES = 4096;

// Splits off the text up to the next blank.
std::string Field(const std::string& line, size_t& at)
{
    // Without a further blank the field runs to the end and at becomes line.size(), which substr
    // still accepts, so a further call yields an empty field instead of throwing.
    const size_t end = line.find(' ', at);
    std::string field = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? line.size() : end + 1;
    return field;
}

// The table writes a blank in a path as "\040".
std::string Decode(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i)
    {
        // For a backslash at the very end, i + 1 equals the size; compare allows that and finds no
        // match.
        if (field[i] == '\\' && field.compare(i + 1, 3, "040") == 0)
        {
            out += ' ';
            // Together with the loop's own step this passes all four characters, so "a\040b"
            // becomes "a b".
            i += 3;
        }
        else
            out += field[i];
    }
    return out;
}
} // namespace

namespace UsbFiles
{
sMount FindUsbMount()
{
    sMount mount;
    std::ifstream table(cPathRoot::Resolve("/proc/mounts"));
    std::string line;
    for (int n = 0; n < MAX_MOUNT_LINES && std::getline(table, line); ++n)
    {
        size_t at = 0;
        const std::string device = Field(line, at);
        const std::string point = Field(line, at);
        // Decoded for the comparison only: the stored mountPoint keeps the table's own spelling.
        if (Decode(point) != cFileSystem::getUsbPath())
            continue;
        mount.found = true;
        mount.device = device;
        mount.mountPoint = point;
        mount.type = Field(line, at);
        // What is left after three fields: "/dev/x /mnt/x vfat rw 0 0" leaves "rw 0 0".
        mount.rest = line.substr(at);
        break;
    }
    return mount;
}

bool ReadHeadFile(const std::string& name, std::string& text)
{
    // Cleared first, because a refused name returns before anything is read.
    text.clear();
    std::string path;
    if (!cPathRoot::Join(cFileSystem::getUsbPath(), name, path))
        return false;
    std::string reason;
    if (cSafeFile::ReadRegular(cPathRoot::Resolve(path), MAX_HEAD_FILE_BYTES, text, reason))
        return true;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "USB head file %s refused: %s\n", name.c_str(),
                reason.c_str());
    return false;
}

bool CopyHeadFileToUsb(const std::string& name)
{
    std::string source;
    std::string target;
    std::string temporary;
    if (!cPathRoot::Join(cFileSystem::getSdPath() + "/heads", name, source) ||
        !cPathRoot::Join(cFileSystem::getUsbPath(), name, target) ||
        !cPathRoot::Join(cFileSystem::getUsbPath(), ".hvx7300-copy-" + name, temporary))
        return false;
    std::string data;
    std::string reason;
    const std::string realTarget = cPathRoot::Resolve(target);
    const std::string realTemporary = cPathRoot::Resolve(temporary);
    // Filled only when lstat succeeds. lstat describes a link itself and not its target; a name it
    // cannot look up counts as free.
    struct stat info;
    // Something else than a regular file under that name (a link, a folder, a FIFO) stays.
    const bool targetFree = ::lstat(realTarget.c_str(), &info) != 0 || S_ISREG(info.st_mode);
    // The chain stops at the first failure: the source is read whole before the drive is written
    // to, and the rename runs only after the temporary file was written successfully.
    bool ok = targetFree &&
              cSafeFile::ReadRegular(cPathRoot::Resolve(source), MAX_HEAD_FILE_BYTES, data, reason) &&
              cSafeFile::WriteNew(realTemporary, data, 0644, reason) &&
              cSafeFile::Rename(realTemporary, realTarget, reason);
    if (!ok)
    {
        // Runs on every failure of the chain, even one that came before the temporary file was
        // written.
        cSafeFile::Remove(realTemporary);
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "head file %s not copied to USB: %s\n",
                    name.c_str(), targetFree ? reason.c_str() : "not a regular file there");
    }
    return ok;
}

int cLongOperation::depth = 0;

cLongOperation::cLongOperation()
{
    // Only the outermost object switches touches: two nested ones take depth from 0 to 2 and back,
    // with touches off at the first step and on at the last. The count moves even without an
    // instrumentMgr.
    if (depth++ == 0 && cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->DisableAllTouches(true);
}

cLongOperation::~cLongOperation()
{
    if (--depth == 0 && cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->DisableAllTouches(false);
}

bool HeadImportAllowed()
{
    return cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->getMenuUnlock() == Ui::MENU_CALIBRATION;
}
} // namespace UsbFiles
