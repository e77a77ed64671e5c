/*
 * Turns commands into the bytes sent to a module, and the bytes that come back into replies and
 * values. On the way out, WithValue appends a value as text and BuildFrame wraps the result. On
 * the way back, cReceiver::Take is fed one byte at a time and reports what it completed;
 * ParseReply then splits the echoed keyword from the value. The free functions keep no state,
 * while the receiver must be told by Await what to expect before the answer's bytes are fed, or
 * they count as strays.
 */
#include "instrument/communications/protocol-tovrak-frame.h"

#include "instrument/communications/protocol-constants.h"
#include "instrument/utility/hex-text.h"

#include <charconv>
#include <algorithm>

namespace tovrak
{
std::string BuildFrame(char address, const std::string& command)
{
    std::string frame;
    frame.reserve(command.size() + 3);
    frame += FRAME_START;
    frame += address;
    frame += command;
    frame += FRAME_END;
    return frame;
}

std::string FormatDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 7);
    // to_chars writes no terminating NUL, so the string is built from the pointer range. The
    // longest text, such as "-1.5000000e-300", fits the buffer easily.
    return std::string(buffer, result.ptr);
}

std::string WithValue(const std::string& command, double value)
{
    return command + " " + FormatDouble(value);
}

std::string WithValue(const std::string& command, int index, double value)
{
    return command + " " + std::to_string(index) + " " + FormatDouble(value);
}

std::string WithValue(const std::string& command, unsigned value)
{
    return command + " " + std::to_string(value);
}

std::string WithValue(const std::string& command, unsigned long value)
{
    return command + " " + std::to_string(value);
}

std::string WithValue(const std::string& command, int value)
{
    return command + " " + std::to_string(value);
}

std::string WithValue(const std::string& command, char value)
{
    return command + " " + value;
}

std::string WithValue(const std::string& command, const std::string& value)
{
    return command + " " + value;
}

bool ExpectsReply(const std::string& command)
{
    // The "?" counts anywhere, even inside a value, and decides whether cProtocolTovrak::Write
    // awaits a reply or a ready.
    return command.find('?') != std::string::npos;
}

std::string QueryKeyword(const std::string& query)
{
    const size_t start = query.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::string();
    const size_t end = query.find_first_of("? ", start);
    // "AB? 1" gives "AB"; the bare "?" gives an empty keyword.
    return query.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool IsWholeReply(const std::string& query, const std::string& reply)
{
    return query == "C?" || query == "LCC?" || query == "LCM?" || reply.find("LCC") != std::string::npos ||
           reply.find("LCM") != std::string::npos;
}

std::string CutAtLineEnd(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

namespace
{
size_t SkipBlanks(const std::string& text, size_t at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}
} // namespace

sReplyValue ParseReply(const std::string& query, const std::string& reply)
{
    sReplyValue result;
    // Must come first: a whole reply may carry no address or echo, and the steps below would cut
    // into its text.
    if (IsWholeReply(query, reply))
    {
        result.value = CutAtLineEnd(reply);
        return result;
    }
    // For "A KW 12\r\n" the keyword starts at 2 and ends at 4, and the value starts at 5. A reply
    // of two characters or fewer starts at its own end, which keeps substr in range.
    size_t at = SkipBlanks(reply, reply.size() > 2 ? 2 : reply.size());
    if (query != "?")
    {
        const size_t end = std::min(reply.find_first_of(" \r\n", at), reply.size());
        result.echo = reply.substr(at, end - at);
        if (result.echo != QueryKeyword(query))
        {
            result.echoMatches = false;
            return result;
        }
        at = SkipBlanks(reply, end);
    }
    result.value = CutAtLineEnd(reply.substr(at));
    return result;
}

double ParseDouble(const std::string& text, char decimalPoint)
{
    std::string t = text;
    if (decimalPoint != '.')
    {
        const size_t p = t.find(decimalPoint);
        if (p != std::string::npos)
            t[p] = '.';
    }
    size_t at = t.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0.0;
    // from_chars rejects a leading plus sign, so it is stepped over here.
    if (t[at] == '+')
        ++at;
    double value = 0.0;
    const auto result = std::from_chars(t.data() + at, t.data() + t.size(), value);
    // A number out of double's range also gives 0.
    return result.ec == std::errc() ? value : 0.0;
}

unsigned long ParseUnsigned(const std::string& text)
{
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    if (text[at] == '+')
        ++at;
    unsigned long value = 0;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // A minus sign or an overflow gives 0 as well, since from_chars reports an error for both.
    return result.ec == std::errc() ? value : 0;
}

char HexToChar(const std::string& text)
{
    if (text.size() < 2)
        return 0;
    const int hi = HexDigitValue(text[0]);
    const int lo = HexDigitValue(text[1]);
    return hi < 0 || lo < 0 ? 0 : static_cast<char>(hi * 16 + lo);
}

void cReceiver::Await(eAwait what)
{
    awaiting = what;
    // This also empties a completed reply, so CompleteReply copies it before EndExchange calls
    // here. Strays are kept.
    reply.clear();
}

std::string cReceiver::TakeStray()
{
    std::string taken;
    taken.swap(stray);
    return taken;
}

void cReceiver::KeepStray(char c)
{
    if (stray.size() < MAX_STRAY)
        stray += c;
}

eEvent cReceiver::Take(char c)
{
    switch (awaiting)
    {
    case AWAIT_REPLY:
        // Leftovers of an earlier exchange must not become the first byte, which CompleteReply
        // checks against the address. In head-memory mode the module's ready character is kept as
        // reply text.
        if (reply.empty() && (c == '\r' || c == '\n' || c == '\0' || (!headMemory && c == MODULE_READY_CHARACTER)))
            return EVENT_NONE;
        if (headMemory && c == HEAD_REPLY_END)
        {
            awaiting = AWAIT_NOTHING;
            return EVENT_REPLY;
        }
        reply += c;
        if (!headMemory && c == REPLY_END)
        {
            awaiting = AWAIT_NOTHING;
            return EVENT_REPLY;
        }
        // Checked after the end character: with a limit of 4, "abc\n" is a complete reply, while
        // "abcd" overflows.
        if (reply.size() >= limit)
        {
            awaiting = AWAIT_NOTHING;
            return EVENT_OVERFLOW;
        }
        return EVENT_NONE;
    case AWAIT_READY:
        if (headMemory ? c == HEAD_READY : c == MODULE_READY_CHARACTER)
        {
            awaiting = AWAIT_NOTHING;
            return EVENT_READY;
        }
        if (headMemory && c == HEAD_WRITE_ERROR)
        {
            awaiting = AWAIT_NOTHING;
            return EVENT_WRITE_ERROR;
        }
        // The wait for the ready goes on after a stray.
        KeepStray(c);
        return EVENT_STRAY;
    case AWAIT_NOTHING:
        break;
    }
    KeepStray(c);
    return EVENT_STRAY;
}
} // namespace tovrak
