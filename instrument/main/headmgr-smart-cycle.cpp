// The smart head's side of start-up and of the update cycle: its connection coming and going,
// the board's transfers of its memory arriving, and the check of what was written into it.
#include "instrument/main/headmgr.h"

#include "instrument/main/headmgr-links.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"

namespace
{
constexpr int FILE_LIVE = 0;
constexpr int FILE_BACKUP = 1;
constexpr int FILE_READ_BACK = 2;
} // namespace

void cHeadMgr::ReadSmartHeadAtStart()
{
    cHeadMgrBoard& board = cHeadMgrBoard::Get();
    if (board.getSmartHeadConnected() && board.getSmartHeadConnectedChanged())
        board.blockingReadFromLiveSmartHead();
}

bool cHeadMgr::RestoreBackupSmartHeadFile()
{
    cHeadMgrBoard& board = cHeadMgrBoard::Get();
    return board.getSmartHeadConnected() && board.readFromBackupSmartHead();
}

std::string cHeadMgr::CurrentSerialNumber()
{
    return Current() <= LAST_HEAD && isValidHead(Current()) ? getHead(Current()).getSerialNumber() : std::string();
}

// A reload resets every record, the one in use too: it is selected again, found by its serial
// number as the reload may have moved it, so that it takes the instrument's settings (pressure
// type, stability limits, reference level) once more. Forced, as it is most often the current
// slot already.
bool cHeadMgr::SelectAfterReload(const std::string& serial, bool smartFirst)
{
    if (smartFirst && getHead(SMART_HEAD).isSmartHead())
        return setCurrentHead(SMART_HEAD, true, false);
    if (serial.empty())
        return false;
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
    {
        const eHead head = static_cast<eHead>(slot);
        if (isValidHead(head) && getHead(head).getSerialNumber() == serial)
            return setCurrentHead(head, true, false);
    }
    return false;
}

void cHeadMgr::UpdateSmartHead()
{
    cHeadMgrBoard& board = cHeadMgrBoard::Get();

    if (board.getSmartHeadConnectedChanged())
    {
        board.setMotorOn(false);
        smartHeadConnectChanged = true;
        if (board.getSmartHeadConnected())
        {
            // A write cut short by the last disconnection is finished from the kept copy.
            if (board.getFailedWriteToSH())
                board.resumeUnfinishedWriteToSmartHead(cFileSystem::getMD5ChecksumString(GetHeadData(smartHeadCopy)));
            else
                board.readFromLiveSmartHead();
        }
        else if (Current() == SMART_HEAD)
        {
            const std::string serial = getHead(SMART_HEAD).getSerialNumber();
            RaiseError(ERR_SMART_HEAD_DISCONNECTED);
            loadHeadData();
            const bool selected = SelectAfterReload(serial, false);
            if (!selected)
                findNextAvailableValidHeadDataFile(true);
            log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "SH disconnected tried to change to SN: %s Success: %u\n",
                        serial.c_str(), selected ? 1u : 0u);
        }
        if (!board.getSmartHeadConnected())
            heads[SMART_HEAD].setSmartHead(false);
    }

    if (board.hasValidSmartHeadDataWaiting(FILE_BACKUP) && !board.isSmartHeadBusy())
    {
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "writing backup to live\n");
        board.transferBackupToLive();
        const std::string serial = CurrentSerialNumber();
        loadHeadData();
        saveHeadData(SMART_HEAD);
        SelectAfterReload(serial, false);
    }

    if (board.hasValidSmartHeadDataWaiting(FILE_LIVE) && !board.isSmartHeadBusy())
    {
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "loading hdf live\n");
        if (board.isSmartHeadWriteIdle())
        {
            const std::string serial = CurrentSerialNumber();
            loadHeadData();
            SelectAfterReload(serial, true);
        }
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "done loading hdf live\n");
    }

    if (board.hasValidSmartHeadDataWaiting(FILE_READ_BACK))
    {
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Validating SH Roundtrip\n");
        const cHead written = parseHeadDataFile(board.getSmartHeadFile(FILE_READ_BACK), true, "").head;
        // The memory holds texts upper-cased: the saved record is compared as its text reads back.
        cHead saved = smartHeadCopy;
        const cHead expected = parseHeadDataFile(cFileSystem::getMD5ChecksumString(GetHeadData(saved)), true, "").head;
        if (isIdenticalHead(written, expected) && !isValidHead(SMART_HEAD))
        {
            log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Reloading all due to smart head not valid\n");
            const std::string serial = CurrentSerialNumber();
            loadHeadData();
            SelectAfterReload(serial, true);
        }
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "Done Validating SH Roundtrip\n");
    }
}
