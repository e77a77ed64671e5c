// The head file store: one data file per head in the heads folder, named after its serial
// number; saving, the file side of reloading, settling two files of one head, and deleting.
#include "instrument/main/headmgr.h"

#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/safe-file.h"

#include <algorithm>
#include <cerrno>

namespace
{
// A head file is about 12 kB; anything far larger is no head file.
constexpr size_t MAX_HEAD_FILE_BYTES = 256 * 1024;
// The most texts one reload reads.
constexpr unsigned MAX_HEAD_TEXTS = 100;

// Joins the heads folder and the name, then resolves the result under the path root. It checks
// nothing itself, so callers test the name first with IsPlainFileName or isValidHeadDataFileName.
std::string HeadPath(const std::string& fileName)
{
    return cPathRoot::Resolve(std::string(cHeadMgr::HEAD_DATA_DIRECTORY) + fileName);
}

// The heads folder as a path without a final slash, the form handed to MakeDirectories. One slash
// is cut, so "/x/heads/" becomes "/x/heads"; an empty result is tested first because back() on an
// empty string is undefined.
std::string Folder()
{
    std::string folder = cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY);
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}
} // namespace

// The name test runs first, so only a plain file name is ever joined to the folder. Anything but a
// regular file counts as not there.
bool cHeadMgr::CheckFilenameAlreadyExistsInHeadDirectory(const std::string& fileName)
{
    return cPathRoot::IsPlainFileName(fileName) && cSafeFile::IsRegular(HeadPath(fileName));
}

// Each failure gives an empty text: a bad name, no regular file, or a file the bounded read
// refuses. Callers therefore cannot tell a missing file from an empty one, and
// CopyHeadFileRemotely reports both as not found.
std::string cHeadMgr::getFileContents(const std::string& fileName)
{
    // The bytes as stored: a checksum line without its LF must stay without it.
    std::string text;
    std::string reason;
    if (!cPathRoot::IsPlainFileName(fileName) ||
        !cSafeFile::ReadRegular(HeadPath(fileName), MAX_HEAD_FILE_BYTES, text, reason))
        return "";
    return text;
}

// True only when the file was really removed. The name must pass the head file name test, so this
// method cannot be used to delete other files.
bool cHeadMgr::DeleteHeadFile(const std::string& fileName)
{
    if (fileName.empty())
    {
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Tried to delete filename with length 0\n");
        return false;
    }
    if (!isValidHeadDataFileName(fileName))
        return false;
    const std::string path = HeadPath(fileName);
    if (!cSafeFile::IsRegular(path) || !cSafeFile::Remove(path))
    {
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Error code %d trying to delete %s\n", errno,
                    fileName.c_str());
        return false;
    }
    // Removing a file changes its folder, so the folder is synced as well; otherwise a power cut
    // could bring the entry back.
    cSafeFile::SyncFolderOf(path);
    return true;
}

// Saves one head and returns 1, or 0 on failure. The steps run from checks to the read-back test,
// the smart head's memory, a temporary file, the rename, and last the old name. The record is a
// private copy, so what changes here must be copied back to the slot near the end; NO_HEAD saves a
// record that sits in no slot.
int cHeadMgr::saveHeadData(cHead record, eHead head)
{
    const std::string serial = record.getSerialNumber();
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "saving head:%s\n", serial.c_str());
    if (serial.empty())
    {
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "WARNING: tried to save head file with blank sn.\n");
        return 0;
    }
    // A name that the reload would not take back is never written.
    if (!isValidSerialNumberString(serial) || serial.find_first_of("\r\n") != std::string::npos)
        return 0;
    // The reader takes no head without a motor; one never set gets the manager's default type.
    const bool motorDefaulted = record.getMotorType() != Ui::MOTOR_BRUSHED && record.getMotorType() != Ui::MOTOR_BRUSHLESS;
    if (motorDefaulted)
        record.setMotorType(Ui::MOTOR_BRUSHLESS);

    // Built once, after the motor default is in place. The read-back test, the smart head and the
    // card all get this same text.
    const std::string stored = cFileSystem::getMD5ChecksumString(GetHeadData(record));
    // Logs and raises the error, then gives 0, so that a failing step can leave with a single
    // return.
    auto fail = [this](const std::string& name, const std::string& why) {
        log_fprintf(stdout, PRINT_LOG_ERROR, __FILE__, __LINE__, "failed to save file:__%s__ %s\r\n", name.c_str(),
                    why.c_str());
        error.SetError(ERR_FILE_TRANSFER_INCOMPLETE_SAVE, name, true);
        error.Push();
        return 0;
    };

    // The name follows the serial number unless a file of the new name is already there.
    const std::string computed = getFilenameFromSN(serial);
    std::string name = record.getFileName();
    std::string oldName;
    // Say the record's name is A and its serial number gives B. If B is free, A becomes oldName
    // and the text goes to B, with A deleted at the end. If B is taken, the text stays in A and
    // the file B is left alone. An unusable name is replaced by B with nothing to delete.
    if (!isValidHeadDataFileName(name))
        name = computed;
    else if (name != computed && !CheckFilenameAlreadyExistsInHeadDirectory(computed))
    {
        oldName = name;
        name = computed;
    }

    // The text must read back as the record before it replaces anything: a head that the next
    // start would refuse, or read otherwise, is never written, to the card nor to the smart head.
    {
        const stParseHead& parsed = parseHeadDataFile(stored, record.isSmartHead(), name);
        cHead readBack = parsed.head;
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Validating Save Local Roundtrip\n");
        // The comparison is between texts and not records, so only what a head file holds counts;
        // fields such as the file name do not matter unless they are part of that text.
        const bool same = parsed.isValid && GetHeadData(readBack) == GetHeadData(record);
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "%s %s %s\n", serial.c_str(), same ? "==" : "!=",
                    readBack.getSerialNumber().c_str());
        if (!same)
            return fail(name, "read back differs");
    }

    if (record.isSmartHead())
    {
        // The board writes the head's memory on its own steps; the update cycle checks it.
        cHeadMgrBoard& board = cHeadMgrBoard::Get();
        const bool started = writeToBackup ? board.writeToBackupSmartHead(stored) : board.writeToLiveSmartHead(stored);
        // The backup choice holds for one write. It is cleared whether or not the write started,
        // so that the next save goes to the live memory again.
        writeToBackup = false;
        if (!started)
        {
            log_fprintf(stdout, PRINT_LOG_ERROR, __FILE__, __LINE__, "smart head refused the write of %s\r\n",
                        serial.c_str());
            error.SetError(ERR_FILE_TRANSFER, "SMART HEAD", true);
            error.Push();
            return 0;
        }
        // Kept only once the board has accepted the write; a refused write leaves the earlier copy
        // in place. The method then goes on to store the local file too.
        smartHeadCopy = record;
    }

    if (!cPathRoot::MakeDirectories(Folder()))
        return fail(HEAD_DATA_DIRECTORY, "folder");

    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "writing file : %s\n", name.c_str());
    const std::string path = HeadPath(name);
    // For head1.hdf this gives .head1.hdf.new. It lies in the same folder as its target, so a
    // rename can put it in place, and it neither starts with "head" nor ends in ".hdf", the
    // pattern a reload searches for.
    const std::string temporary = HeadPath("." + name + ".new");
    std::string reason;
    if (!cSafeFile::WriteNew(temporary, stored, 0644, reason))
        return fail(name, reason);
    // The card must hold the checked text before the old file goes.
    std::string written;
    if (!cSafeFile::ReadRegular(temporary, MAX_HEAD_FILE_BYTES, written, reason) || written != stored)
    {
        cSafeFile::Remove(temporary);
        // The read leaves a reason when it fails; without one, the read worked and the bytes were
        // not those written.
        return fail(name, reason.empty() ? "written file differs" : reason);
    }
    if (!cSafeFile::Rename(temporary, path, reason))
    {
        cSafeFile::Remove(temporary);
        return fail(name, reason);
    }

    // Deleted only after the new file is in place, so the head has a file at each moment. A failed
    // delete is logged but the save still counts, and the next reload then meets two files of one
    // head.
    if (!oldName.empty())
    {
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "DELETING FILE:%s NEW FILENAME:%s\n", oldName.c_str(),
                    name.c_str());
        const bool removed = DeleteHeadFile(oldName);
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "rm result :%d\n", removed ? 0 : 1);
    }
    // The record was a copy, so the slot is told of the new name and of a defaulted motor here.
    // Without this, its next save would start from the old name.
    if (head < NO_HEAD)
    {
        heads[head].setFileName(name);
        if (motorDefaulted)
            heads[head].setMotorType(Ui::MOTOR_BRUSHLESS);
    }
    // The choice of head kept for the next start follows a rename of the current head.
    if (!bulkUpdate && head <= LAST_HEAD && head == Current())
    {
        // Read first, so that the key is written only when the name really changes.
        std::string chosen;
        powerOn.Restore(ePowerOn::CURRENT_HEAD, &chosen);
        if (chosen != computed)
            powerOn.Store(ePowerOn::CURRENT_HEAD, computed);
    }
    return 1;
}

int cHeadMgr::saveHeadData(eHead head)
{
    if (head > EDIT_HEAD)
        return 0;
    return saveHeadData(heads[head], head);
}

// Fills records in the order in which loadHeadData gives them slots: the smart head, then the
// records of the file source, then the files of the folder. Afterwards it makes sure that the
// smart head has a local file and knows its name.
void cHeadMgr::ReadHeadFiles(std::vector<cHead>& records)
{
    cHeadFileSource::Get().LoadRecords(records);

    const std::string folder = std::string(HEAD_DATA_DIRECTORY);
    if (!cPathRoot::MakeDirectories(Folder()))
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "cannot make %s\n", folder.c_str());
    std::vector<std::string> names;
    for (const std::string& name : cFileSystem::getFileNames(folder, "head", ".hdf"))
        if (isValidHeadDataFileName(name))
            names.push_back(name);
    cHeadMgrBoard& board = cHeadMgrBoard::Get();
    const bool smartHead = board.getSmartHeadConnected() && board.hasValidSmartHeadData(0);
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "LoadHeadData files:%d smartHead:%d\r\n",
                static_cast<int>(names.size()), smartHead ? 1 : 0);

    if (smartHead)
    {
        const stParseHead& parsed = parseHeadDataFile(board.getSmartHeadFile(0), true, "");
        if (parsed.isValid)
        {
            // Put at the front so that it claims its slot before its local copy is looked at; the
            // copy is then compared with it in addHeadToVector.
            records.insert(records.begin(), parsed.head);
            records.front().setFileName("");
            records.front().setSmartHead(true);
        }
        else if (firstLoad)
            headsToDelete.emplace_back("SMART HEAD", parsed.errorCode);
    }

    // Records already in the list count towards the limit. With 3 of them, at most 97 files are
    // read, since the count runs from 3 to 99. Files that turn out invalid use up a place too.
    unsigned texts = static_cast<unsigned>(records.size());
    for (const std::string& name : names)
    {
        if (texts++ >= MAX_HEAD_TEXTS)
            break;
        const stParseHead& parsed = parseHeadDataFile(getFileContents(name), false, name);
        if (!parsed.isValid)
        {
            // Bad files are listed for deletion on the first load only, so later reloads do not
            // ask about the same files again; they just pass over them.
            if (firstLoad)
                headsToDelete.emplace_back(name, parsed.errorCode);
            continue;
        }
        records.push_back(parsed.head);
        records.back().setFileName(name);
        records.back().setSmartHead(false);
    }
    firstLoad = false;

    // The smart head's local file: the copy named after its serial number, else the first
    // copy, else one made now.
    auto smart = std::find_if(records.begin(), records.end(), [](const cHead& r) { return r.isSmartHead(); });
    if (smart == records.end())
        return;
    const std::string computed = getFilenameFromSN(smart->getSerialNumber());
    std::string local;
    // The first local copy with the same serial number is taken, and a later one replaces it only
    // if it bears the computed name. With files A and B, where B is the computed name, A is chosen
    // first and B ends up in local.
    for (const cHead& r : records)
        if (!r.isSmartHead() && r.getSerialNumber() == smart->getSerialNumber() && (local.empty() || r.getFileName() == computed))
            local = r.getFileName();
    if (local.empty())
    {
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Creating local copy of smart head for first time\n");
        smart->setFileName(computed);
        cHead copy = *smart;
        // Without the smart flag the save writes only the card; with it, the text would go back to
        // the smart head it just came from. NO_HEAD is passed because the records have no slots
        // yet.
        copy.setSmartHead(false);
        saveHeadData(copy, NO_HEAD);
        return;
    }
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Assigning SMART HEAD local filename to %s\n", local.c_str());
    smart->setFileName(local);
    if (backupRestored)
    {
        // Cleared before the search, so one restore causes at most one overwrite.
        backupRestored = false;
        auto copy = std::find_if(records.begin(), records.end(),
                                 [&](const cHead& r) { return !r.isSmartHead() && r.getFileName() == local; });
        if (copy == records.end())
            return;
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Overwriting local file: %s because backup was restored\n",
                    local.c_str());
        *copy = *smart;
        // The smart head was given the local name above, so the copy keeps its own file. Dropping
        // the flag again keeps this save away from the smart head's memory.
        copy->setSmartHead(false);
        saveHeadData(*copy, NO_HEAD);
    }
}

int cHeadMgr::OverwriteBackupSmartHeadFile()
{
    if (!cHeadMgrBoard::Get().getSmartHeadConnected() || !isValidHead(Current()))
        return 0;
    writeToBackup = true;
    const int saved = saveHeadData();
    // saveHeadData clears the flag only if it gets as far as the board. An early return would
    // leave it set and send the next save to the backup, so it is cleared here as well.
    writeToBackup = false;
    return saved;
}

int cHeadMgr::CopyHeadFileRemotely(eHead head)
{
    std::string text;
    cHeadMgrBoard& board = cHeadMgrBoard::Get();
    if (head == SMART_HEAD)
    {
        // The smart head is read from the board, as its memory is the source; the other heads are
        // read from their files.
        if (board.getSmartHeadConnected() && board.hasValidSmartHeadData(0))
            text = board.getSmartHeadFile(0);
    }
    else if (head <= LAST_HEAD && isValidHead(head))
        text = getFileContents(heads[head].getFileName());
    if (text.empty())
    {
        RaiseError(ERR_FILE_NOT_FOUND);
        return 0;
    }
    if (text.find('\n') == std::string::npos)
    {
        RaiseError(ERR_FILE_CORRUPT_NO_TRANSFER);
        return 0;
    }
    cRemoteMgr* remote = cObjects::remoteMgr;
    // A missing remote manager counts as a failed send, so the first line then raises the transfer
    // error.
    auto send = [remote](const std::string& line) { return remote != nullptr && remote->RemoteSendFileLine(line) != 0; };
    size_t begin = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; begin = end + 1, end = text.find('\n', begin))
        if (!send(text.substr(begin, end - begin)))
        {
            RaiseError(ERR_FILE_TRANSFER);
            break;
        }
    send("Transfer complete\r");
    return 0;
}

// Gives a record read from a file or the smart head its slot. It returns 0 when the record is
// placed or is a plain duplicate, 1 when it differs from a head with the same serial number and
// waits in headsToSync, and 2 when no fitting slot is free.
int cHeadMgr::addHeadToVector(const cHead& record)
{
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
    {
        const eHead head = static_cast<eHead>(slot);
        if (!isValidHead(head) || heads[slot].getSerialNumber() != record.getSerialNumber())
            continue;
        // Two files of one head: the same only when they would store the same text.
        cHead mine = heads[slot];
        cHead theirs = record;
        if (GetHeadData(mine) != GetHeadData(theirs))
        {
            headsToSync.emplace_back(head, record);
            return 1;
        }
        const std::string& name = record.getFileName();
        // The smart head's local file is an expected duplicate and must stay; other spare files
        // with the same text are deleted.
        const bool smartCopy = isValidHead(SMART_HEAD) && heads[SMART_HEAD].getFileName() == name;
        if (!name.empty() && name != heads[slot].getFileName() && !smartCopy)
            DeleteHeadFile(name);
        return 0;
    }
    const std::pair<bool, eHead> free = findNextAvailableHeadEnum(record.isSmartHead());
    // The search for a smart head also looks at the ordinary slots. If its own slot is taken it
    // may offer slot 1, which is refused here, so a smart head never lands in an ordinary slot.
    if (!free.first || record.isSmartHead() != (free.second == SMART_HEAD))
        return 2;
    heads[free.second] = record;
    heads[free.second].setUsbFile(false);
    found[free.second] = true;
    // A record that came without a file gets one now, so that it is there at the next start.
    if (record.getFileName().empty() && !record.isSmartHead())
        saveHeadData(free.second);
    return 0;
}

// Gives the newest open pair, or NO_HEAD with the blank head when the list is empty. The entry
// stays listed until syncHeads settles it.
cHeadMgr::stHeadToSync cHeadMgr::getHeadsToSync()
{
    if (headsToSync.empty())
        return {NO_HEAD, getHead(NO_HEAD)};
    return headsToSync.back();
}

// Settles two versions of one head. With keep the slot's head stays and the other file goes;
// without it the other record takes over the slot, and the result is that of the save.
int cHeadMgr::syncHeads(const stHeadToSync& entry, bool keep)
{
    const stHeadToSync settled = entry; // the entry may live in the list
    headsToSync.erase(std::remove_if(headsToSync.begin(), headsToSync.end(),
                                     [&](const stHeadToSync& e) { return e.first == settled.first && e.second == settled.second; }),
                      headsToSync.end());
    const eHead head = settled.first;
    const std::string& name = settled.second.getFileName();
    if (keep)
    {
        if (head <= EDIT_HEAD && heads[head].isSmartHead())
        {
            // With the flag off, the save overwrites only the local copy with the smart head's
            // data. The flag must be set again afterwards, or the slot would pass for an ordinary
            // head.
            heads[head].setSmartHead(false);
            saveHeadData(head);
            heads[head].setSmartHead(true);
        }
        else if (!name.empty() && (head > LAST_HEAD || name != heads[head].getFileName()))
            DeleteHeadFile(name);
        return 1;
    }
    if (head > LAST_HEAD)
        return 0;
    const cHead previous = heads[head];
    heads[head] = settled.second;
    // The slot keeps its kind and its file name; only the head's data comes from the other record.
    // If the slot uses file A and the record came from B, the data is saved from A's name and B is
    // deleted once the save has worked.
    heads[head].setSmartHead(previous.isSmartHead());
    heads[head].setFileName(previous.getFileName());
    const int saved = saveHeadData(head);
    if (saved == 0)
    {
        heads[head] = previous; // a failed save leaves the slot's head as it was
        return 0;
    }
    found[head] = true;
    const bool smartCopy = isValidHead(SMART_HEAD) && heads[SMART_HEAD].getFileName() == name;
    if (!name.empty() && name != heads[head].getFileName() && !smartCopy)
        DeleteHeadFile(name);
    return saved;
}

std::vector<cHead::sDifference> cHeadMgr::GetDifferences(eHead head, cHead& record)
{
    return getHead(head).getDifferences(record);
}

// Gives the oldest entry, or an empty name with ERR_NONE when nothing waits.
cHeadMgr::stHeadToDelete cHeadMgr::getHeadToDelete() const
{
    if (headsToDelete.empty())
        return {std::string(), ERR_NONE};
    return headsToDelete.front();
}

void cHeadMgr::DeleteHeadToDelete(const stHeadToDelete& entry, bool remove)
{
    // Copied first, since the entry may be a reference into the list that is erased below. The
    // file is deleted only when the entry is the one at the front; with remove false it is just
    // taken off the list.
    const stHeadToDelete settled = entry;
    if (remove && !headsToDelete.empty() && headsToDelete.front() == settled)
        DeleteHeadFile(settled.first);
    headsToDelete.erase(std::remove(headsToDelete.begin(), headsToDelete.end(), settled), headsToDelete.end());
}

std::vector<cHeadMgr::eHead> cHeadMgr::getValidHeads() const
{
    std::vector<eHead> valid;
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
        if (isValidHead(static_cast<eHead>(slot)))
            valid.push_back(static_cast<eHead>(slot));
    return valid;
}

// Stricter than getValidHeads: the head must also pass isValidHeadAndPType.
std::vector<cHeadMgr::eHead> cHeadMgr::getValidHeadsByPtype()
{
    std::vector<eHead> valid;
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
        if (isValidHeadAndPType(static_cast<eHead>(slot)))
            valid.push_back(static_cast<eHead>(slot));
    return valid;
}

bool cHeadMgr::CheckSNAlreadyExists(const std::string& serialNumber) const
{
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
        if (isValidHead(static_cast<eHead>(slot)) && heads[slot].getSerialNumber() == serialNumber)
            return true;
    return false;
}

// Unlike CheckSNAlreadyExists this starts after the smart head's slot, so a smart head's own
// serial number is not a match unless an ordinary slot holds it too.
bool cHeadMgr::isExistingSN(const std::string& serialNumber) const
{
    for (unsigned slot = SMART_HEAD + 1; slot <= LAST_HEAD; ++slot)
        if (isValidHead(static_cast<eHead>(slot)) && heads[slot].getSerialNumber() == serialNumber)
        {
            log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "sn exists.. testSN:%s tempSN:%s\n",
                        serialNumber.c_str(), heads[slot].getSerialNumber().c_str());
            return true;
        }
    return false;
}

std::string cHeadMgr::GetMotorLimitLimitString()
{
    return std::to_string(GetMotorLimitLowerLimit()) + " \u2264x\u2264 " + std::to_string(GetMotorLimitUpperLimit());
}

std::string cHeadMgr::GetMotorSpeedLimitString()
{
    return std::to_string(GetMotorSpeedLowerLimit()) + " \u2264x\u2264 " + std::to_string(GetMotorSpeedUpperLimit());
}
