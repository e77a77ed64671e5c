// Heads made from the edit slot by the head screens, and heads deleted with their file.
#include "instrument/main/headmgr.h"

#include "instrument/main/headmgr-links.h"
#include "instrument/utility/log.h"
#include "instrument/utility/power-on-keys.h"

bool cHeadMgr::createNewHeadData()
{
    // The edit slot gets its file name from the serial number entered, before the slot is copied.
    heads[EDIT_HEAD].setFileName(getFilenameFromHeadEnum(EDIT_HEAD));
    const auto [free, slot] = findNextAvailableHeadEnum(false);
    if (!free)
        return false;
    // Counted before the transfer, which marks the new slot as found and would add it to the
    // count. A count of 0 tells setCurrentHead() that this is the first head.
    const unsigned before = GetNumberHeadFiles();
    if (!transferPendingHeadParametersToActual(slot))
        return false;
    return setCurrentHead(slot, true, before == 0);
}

int cHeadMgr::transferPendingHeadParametersToActual(eHead head)
{
    log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "transferPendingToActual :%u\n", static_cast<unsigned>(head));
    if (head > LAST_HEAD)
        return 0;
    // Marked first, because setters called below, such as SetBaseSerialNumberString(), refuse an
    // invalid head. While bulkUpdate is set that setter does not save, so the file is written
    // once, after the head is complete.
    found[head] = true;
    bulkUpdate = true;
    heads[head].initialize();
    CopyTempToLiveHead(head);
    SetBaseSerialNumberString(head, "");
    SetAbsoluteBase(head, cHeadMgrBoard::Get().hasAbsoluteBase());
    bulkUpdate = false;
    const int saved = saveHeadData(head);
    if (!saved)
    {
        // A head without its file would vanish at the next reload: it is not kept half made.
        found[head] = false;
        heads[head].initialize();
    }
    return saved;
}

bool cHeadMgr::deleteHeadData(eHead head)
{
    if (head > LAST_HEAD || !isValidHead(head))
        return false;
    if (!DeleteHeadFile(getHead(head).getFileName()))
    {
        log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Delete \"%s%s\" failed\n", HEAD_DATA_DIRECTORY,
                    getHead(head).getFileName().c_str());
        return false;
    }
    // The slot is given up once its file is gone; a failed delete above leaves the head usable.
    found[head] = false;
    if (head == Current())
    {
        // The stored choice is emptied before a successor is sought, so the deleted head is not
        // left as the remembered one.
        powerOn.Store(ePowerOn::CURRENT_HEAD, std::string());
        findNextAvailableValidHeadDataFile(false);
    }
    return true;
}
