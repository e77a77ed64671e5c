#include "instrument/utility/error.h"

#include "instrument/utility/error-codes.h"

#include <cstdio>
#include <deque>
#include <utility>

namespace
{
struct sQueues
{
    std::deque<sErrorEntry> remote;
    std::deque<sErrorEntry> local;
    bool changed = false;
    cError::UptimeSource uptime;
};

// Built on first use and never destroyed, so that objects built before main or destroyed
// after it can still raise errors.
sQueues& Queues()
{
    static sQueues* queues = new sQueues;
    return *queues;
}

void Append(std::deque<sErrorEntry>& queue, const sErrorEntry& entry)
{
    queue.push_back(entry);
    while (queue.size() > cError::QUEUE_DEPTH)
        queue.pop_front();
}

bool RemoveCode(std::deque<sErrorEntry>& queue, eErrorCode code)
{
    const std::size_t before = queue.size();
    for (auto it = queue.begin(); it != queue.end();)
        it = it->code == code ? queue.erase(it) : it + 1;
    return queue.size() != before;
}

const char* const NO_ERROR_TEXT = "No error";
} // namespace

void cError::SetError(eErrorCode code)
{
    record.code = code;
    record.level = GetErrorLevel(code);
    record.text = GetErrorString(code);
}

void cError::SetError(eErrorCode code, const std::string& text, bool join)
{
    record.code = code;
    record.level = GetErrorLevel(code);
    record.text = join ? std::string(GetErrorString(code)) + ": " + text : text;
}

void cError::SetQuotingError(eErrorCode code, const std::string& text)
{
    SetError(code, text, true);
    if (record.text.size() <= QUOTING_TEXT_LIMIT)
        return;
    record.text.resize(QUOTING_TEXT_LIMIT);
    // No character cut in half.
    while (!record.text.empty() && (static_cast<unsigned char>(record.text.back()) & 0x80) != 0)
        record.text.pop_back();
}

void cError::Push()
{
    sQueues& q = Queues();
    record.uptimeSeconds = q.uptime ? q.uptime() : 0;
    record.lastSeen.Start();
    Append(q.remote, record);
    Append(q.local, record);
    q.changed = true;
}

void cError::Push(eErrorCode code)
{
    SetError(code);
    Push();
}

namespace
{
// Whether the queue holds the entry raised no more than windowMs ago; restarts its stopwatch.
bool SeenRecently(std::deque<sErrorEntry>& queue, const sErrorEntry& entry, double windowMs)
{
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
    {
        if (it->code != entry.code || it->text != entry.text)
            continue;
        if (it->lastSeen.GetMilliseconds() > windowMs)
            return false; // the newest identical entry is too old: raise it again
        it->lastSeen.Start();
        return true;
    }
    return false;
}
} // namespace

bool cError::PushExclusive(double windowMs, eErrorCode code, const std::string& text)
{
    if (text.empty())
        SetError(code);
    else
        SetError(code, text, false);

    // Each queue is looked at for itself: a remote client that popped its entry must not let
    // the display queue collect the same one again, nor the other way round.
    sQueues& q = Queues();
    const bool inRemote = SeenRecently(q.remote, record, windowMs);
    const bool inLocal = SeenRecently(q.local, record, windowMs);
    if (inRemote && inLocal)
        return false;
    record.uptimeSeconds = q.uptime ? q.uptime() : 0;
    record.lastSeen.Start();
    if (!inRemote)
        Append(q.remote, record);
    if (!inLocal)
        Append(q.local, record);
    q.changed = true;
    return true;
}

eErrorCode cError::Pop()
{
    sQueues& q = Queues();
    if (q.remote.empty())
    {
        SetError(ERR_NONE);
        return record.code;
    }
    const sErrorEntry& oldest = q.remote.front();
    // The record keeps this object's owner and source, which its own pushes carry.
    record.code = oldest.code;
    record.level = oldest.level;
    record.text = oldest.text;
    record.uptimeSeconds = oldest.uptimeSeconds;
    record.lastSeen = oldest.lastSeen;
    q.remote.pop_front();
    q.changed = true;
    return record.code;
}

bool cError::HasErrorCode(eErrorCode code)
{
    for (const auto& entry : Queues().remote)
        if (entry.code == code)
            return true;
    return false;
}

std::string cError::GetString()
{
    const auto& remote = Queues().remote;
    return remote.empty() ? NO_ERROR_TEXT : remote.front().text;
}

std::size_t cError::size()
{
    return Queues().remote.size();
}

void cError::Clear()
{
    sQueues& q = Queues();
    if (q.remote.empty())
        return;
    q.remote.clear();
    q.changed = true;
}

std::size_t cError::sizeLocal()
{
    return Queues().local.size();
}

void cError::PopLocal()
{
    sQueues& q = Queues();
    if (q.local.empty())
        return;
    q.local.pop_front();
    q.changed = true;
}

std::vector<std::string> cError::GetTroubleshootRows()
{
    const auto& local = Queues().local;
    if (local.empty())
        return {NO_ERROR_TEXT};
    const sErrorEntry& oldest = local.front();
    return WrapRows(FormatUptimeStamp(oldest.uptimeSeconds) + oldest.text, TROUBLESHOOT_ROW_WIDTH);
}

void cError::PopSpecific(eErrorCode code)
{
    sQueues& q = Queues();
    const bool remote = RemoveCode(q.remote, code);
    const bool local = RemoveCode(q.local, code);
    if (remote || local)
        q.changed = true;
}

bool cError::Change()
{
    sQueues& q = Queues();
    return std::exchange(q.changed, false);
}

const char* cError::GetErrorString(eErrorCode code)
{
    const sErrorCodeRow* row = FindErrorCodeRow(code);
    return row ? row->text : "Unknown error";
}

eErrorLevel cError::GetErrorLevel(eErrorCode code)
{
    const sErrorCodeRow* row = FindErrorCodeRow(code);
    return row ? row->level : ERROR_LEVEL_ERROR;
}

void cError::SetUptimeSource(UptimeSource source)
{
    Queues().uptime = std::move(source);
}

std::string cError::FormatUptimeStamp(int64_t seconds)
{
    // The stamp has two digits for the days; from 99:23:59:59 on it is left out.
    constexpr int64_t LAST = ((99 * 24 + 23) * 60 + 59) * 60 + 59;
    if (seconds >= LAST)
        return "";
    if (seconds < 0)
        seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d ", static_cast<int>(seconds / 86400),
                  static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

std::vector<std::string> cError::WrapRows(const std::string& text, std::size_t width)
{
    std::vector<std::string> rows;
    std::string rest = text;
    while (width > 0 && rest.size() > width)
    {
        // End the row before the last blank of the first `width` characters, which then
        // begins the next row; without a blank after some other character, cut hard.
        const std::string head = rest.substr(0, width);
        const std::size_t blank = head.rfind(' ');
        const std::size_t first = head.find_first_not_of(' ');
        const std::size_t cut = (blank != std::string::npos && first != std::string::npos && blank > first) ? blank : width;
        rows.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
    }
    rows.push_back(rest);
    return rows;
}
