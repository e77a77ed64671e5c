/*
 * Puts together the texts of two prompts from translated fixed parts and untranslated names,
 * serials and values. The delete prompt turns an error code into a reason; the sync prompt has the
 * head manager compare the head in a slot with the entry's copy and lists what differs. Both leave
 * the entry as it was.
 */
#include "application/window/head-file-prompts.h"

#include <QCoreApplication>

#include <vector>

namespace
{
// With 5 differences the prompt lists 3 and ends in " and 2 more ..."; with exactly 3 that last
// line is left out.
constexpr std::size_t DIFFERENCES_LISTED = 3;

// The fixed parts of the window's prompts and messages, as lupdate finds them.
[[maybe_unused]] const char* const WINDOW_TEXTS[] = {
    QT_TRANSLATE_NOOP("MainWindow", "File: "),
    QT_TRANSLATE_NOOP("MainWindow", "has an invalid checksum"),
    QT_TRANSLATE_NOOP("MainWindow", "has invalid contents"),
    QT_TRANSLATE_NOOP("MainWindow", "has an unrecognized version"),
    QT_TRANSLATE_NOOP("MainWindow", "doesn't have a problem"),
    QT_TRANSLATE_NOOP("MainWindow", "Would you like to delete it?"),
    QT_TRANSLATE_NOOP("MainWindow", " head files are out of sync.\n"),
    QT_TRANSLATE_NOOP("MainWindow", "Left is a smarthead.\n"),
    QT_TRANSLATE_NOOP("MainWindow", "Right is a smarthead.\n"),
    QT_TRANSLATE_NOOP("MainWindow", "Right is a USB file.\n"),
    QT_TRANSLATE_NOOP("MainWindow", "\nWhich copy to keep?\n\n"),
    QT_TRANSLATE_NOOP("MainWindow", " and "),
    QT_TRANSLATE_NOOP("MainWindow", " more ...\n"),
    QT_TRANSLATE_NOOP("MainWindow", "Sync successful\n"),
    QT_TRANSLATE_NOOP("MainWindow", "Sync failed\n"),
};

// Takes a plain pointer, so lupdate does not see the literals passed to it; a new text needs an
// entry in WINDOW_TEXTS as well.
std::string Tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text).toStdString();
}

// Returns the English source text, which the caller still has to pass through Tr.
const char* DeleteReason(eErrorCode code)
{
    switch (code)
    {
    case eErrorCode::ERR_FILE_CHECK:
        return "has an invalid checksum";
    case eErrorCode::ERR_FILE_CORRUPT:
        return "has invalid contents";
    case eErrorCode::ERR_HDF_VERSION_UNRECOGNIZED:
        return "has an unrecognized version";
    default:
        return "doesn't have a problem";
    }
}
} // namespace

std::string HeadToDeletePromptText(const cHeadMgr::stHeadToDelete& entry)
{
    return Tr("File: ") + entry.first + "\n" + Tr(DeleteReason(entry.second)) + "\n\n" +
           Tr("Would you like to delete it?");
}

std::string HeadSyncPromptText(cHeadMgr& heads, const cHeadMgr::stHeadToSync& entry)
{
    const cHeadMgr::eHead slot = entry.first;
    std::string text = "SN:" + heads.GetSerialNumberString(slot) + Tr(" head files are out of sync.\n");
    // Left is the copy in the manager's slot, right the one in the entry. A right copy that is
    // both a smarthead and a USB file is announced as a smarthead only.
    if (heads.isSmartHead(slot))
        text += Tr("Left is a smarthead.\n");
    if (entry.second.isSmartHead())
        text += Tr("Right is a smarthead.\n");
    else if (entry.second.isUsbFile())
        text += Tr("Right is a USB file.\n");
    text += Tr("\nWhich copy to keep?\n\n");
    // Where the right copy came from is no difference.
    cHead right = entry.second;
    // Only this copy loses the flag; the entry is const and keeps it.
    right.setUsbFile(false);
    const std::vector<cHead::sDifference> differences = heads.GetDifferences(slot, right);
    for (std::size_t i = 0; i < differences.size() && i < DIFFERENCES_LISTED; ++i)
    {
        const cHead::sDifference& difference = differences[i];
        text += difference.name;
        // With both values empty the name stands alone; one empty side still gives a line such as
        // "12 != ".
        if (!difference.mine.empty() || !difference.theirs.empty())
            text += " :\n" + difference.mine + " != " + difference.theirs;
        text += "\n";
    }
    // The test also keeps the unsigned subtraction from wrapping round.
    if (differences.size() > DIFFERENCES_LISTED)
        text += Tr(" and ") + std::to_string(differences.size() - DIFFERENCES_LISTED) + Tr(" more ...\n");
    return text;
}
