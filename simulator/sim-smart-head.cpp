/*
 * Plays the head's protocol as a small state machine around `writingArea`. Answer sends the two
 * read queries to AnswerRead and other commands to AnswerLine, which collects a write in
 * `writeBuffer` and copies it to the area only at "@". A write cut short by an error, an
 * unplugging or a new start line therefore leaves the stored area as it was. The fault switches
 * are applied at fixed points along these two paths, so their order decides which one wins.
 */
#include "simulator/sim-smart-head.h"

namespace
{
constexpr char READ_LIVE[] = "HD1?";
constexpr char READ_BACKUP[] = "HD2?";
constexpr char END_OF_WRITE[] = "@";

// The area a line starts writing: 0 for "#$HD1 ", 1 for "#$HD2 ", else -1.
int AreaStartedBy(const std::string& command)
{
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (command.rfind("#$HD1 ", 0) == 0)
        return 0;
    if (command.rfind("#$HD2 ", 0) == 0)
        return 1;
    return -1;
}

// Both start prefixes have this length, the blank included.
constexpr size_t PREFIX_LENGTH = 6;
} // namespace

cSimSmartHead::cSimSmartHead() : cSimModule('*')
{
}

void cSimSmartHead::Reset()
{
    SetFaults(sSimFaults());
    ClearReceived();
    std::lock_guard<std::mutex> lock(mutex);
    plugged = true;
    headFaults = sSimHeadFaults();
    areas[0].clear();
    areas[1].clear();
    writingArea = -1;
    writeBuffer.clear();
    writeLine = 0;
    written.clear();
    reads = 0;
}

void cSimSmartHead::SetPlugged(bool p)
{
    std::lock_guard<std::mutex> lock(mutex);
    plugged = p;
    // Pulling the head out abandons a running write, so plugging it in again does not resume it.
    if (!p)
        writingArea = -1;
}

bool cSimSmartHead::IsPlugged() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return plugged;
}

void cSimSmartHead::SetHeadFaults(const sSimHeadFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    headFaults = f;
}

void cSimSmartHead::SetArea(int area, const std::string& text)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Areas are 1 and 2 for callers but 0 and 1 in the array and in `writingArea`.
    if (area == 1 || area == 2)
        areas[area - 1] = text;
}

std::string cSimSmartHead::GetArea(int area) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return area == 1 || area == 2 ? areas[area - 1] : std::string();
}

std::vector<std::string> cSimSmartHead::GetWrittenLines() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return written;
}

unsigned cSimSmartHead::CountReads() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return reads;
}

bool cSimSmartHead::IsWriteLine(const std::string& command) const
{
    // Once a write runs, its lines are claimed whatever their text. The caller holds the mutex.
    return writingArea >= 0 || AreaStartedBy(command) >= 0;
}

bool cSimSmartHead::Takes(const std::string& command)
{
    return command == READ_LIVE || command == READ_BACKUP;
}

bool cSimSmartHead::ClaimsGlobal(const std::string& command)
{
    std::lock_guard<std::mutex> lock(mutex);
    return IsWriteLine(command);
}

std::string cSimSmartHead::AnswerLine(const std::string& command)
{
    const int start = AreaStartedBy(command);
    if (start >= 0)
    {
        writingArea = start;
        writeBuffer.clear();
        writeLine = 0;
    }
    // Recorded before the faults are checked, so a line that fails or unplugs the head is still
    // listed. The start line counts as 1: with `errorAtLine` at 3, two lines get "r" and the third
    // gets "e".
    written.push_back(command);
    ++writeLine;
    if (headFaults.unplugAtLine != 0 && writeLine == headFaults.unplugAtLine)
    {
        plugged = false;
        writingArea = -1;
        return std::string();
    }
    if (headFaults.errorAtLine != 0 && writeLine == headFaults.errorAtLine)
    {
        writingArea = -1;
        return "e";
    }
    // Silence holds back only the acknowledgement: the lines are still stored, and "@" still
    // completes the write.
    const bool silent = headFaults.silentAtLine != 0 && writeLine >= headFaults.silentAtLine;
    if (command == END_OF_WRITE)
    {
        areas[writingArea] = writeBuffer;
        writingArea = -1;
    }
    else
    {
        // "#$HD1 abc" adds "abc" and an LF; later lines are added whole.
        writeBuffer += start >= 0 ? command.substr(PREFIX_LENGTH) : command;
        writeBuffer += '\n';
    }
    return silent ? std::string() : "r";
}

std::string cSimSmartHead::AnswerRead(int area)
{
    // Counted first, so a read that pulls the head out counts too.
    ++reads;
    if (headFaults.unplugOnRead)
    {
        plugged = false;
        return std::string();
    }
    std::string out;
    unsigned line = 0;
    // Each LF becomes a CR: the area "a", LF, "b" is sent as "a", CR, "b", CR, "@".
    for (char c : areas[area])
    {
        if (c != '\n')
        {
            out += c;
            continue;
        }
        out += '\r';
        ++line;
        if (headFaults.boardCommands && line == 1)
            out += "#1LV 1\r";
        if (headFaults.boardCommands && line == 2)
            out += "#1STAT?\r";
    }
    if (!out.empty() && out.back() != '\r')
        out += '\r';
    // Applied before "@" is added, so the end mark cannot be the changed byte; a position past the
    // text changes nothing.
    if (headFaults.corruptByteAt >= 0 && static_cast<size_t>(headFaults.corruptByteAt) < out.size())
    {
        char& c = out[static_cast<size_t>(headFaults.corruptByteAt)];
        // An "X" turns into "Y", so the byte differs whatever it was.
        c = c == 'X' ? 'Y' : 'X';
    }
    // A limit beyond the text still sends all the lines and drops just the "@".
    if (headFaults.cutReadAt >= 0)
        return out.substr(0, static_cast<size_t>(headFaults.cutReadAt));
    return out + END_OF_WRITE;
}

std::string cSimSmartHead::Answer(const std::string& command)
{
    if (!plugged)
        return std::string();
    if (command == READ_LIVE || command == READ_BACKUP)
    {
        // A read query never ends a write: it is answered as it stands.
        return AnswerRead(command == READ_LIVE ? 0 : 1);
    }
    return AnswerLine(command);
}
