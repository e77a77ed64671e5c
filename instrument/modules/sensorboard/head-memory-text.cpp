/*
 * Strips echoed command text out of an answer read from the head, turns its carriage returns into
 * line feeds, and checks whether a text may be written to a head file. The check refuses carriage
 * returns, so a text that contains them passes only after cleaning.
 */
#include "instrument/modules/sensorboard/head-memory-text.h"

#include <algorithm>

namespace
{
constexpr char ROUTE_COMMAND[] = "#1LV";
constexpr size_t ROUTE_COMMAND_LENGTH = 4;
constexpr size_t ROUTE_VALUE_LENGTH = 3; // " 1" or " 2" and CR
constexpr char STATUS_QUERY[] = "#1STAT?\r";
constexpr size_t STATUS_QUERY_LENGTH = 8;

// Removes every occurrence of the mark with `extra` characters after it (fewer at the end).
void RemoveAll(std::string& text, const char* mark, size_t markLength, size_t extra)
{
    size_t found = text.find(mark, 0, markLength);
    if (found == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    while (found != std::string::npos)
    {
        out.append(text, from, found - from);
        // With "ab#1LV 1\rcd" the mark is found at 2 and copying resumes at 2 + 4 + 3 = 9, leaving
        // "abcd". The limit matters when the text ends inside the value.
        from = std::min(text.size(), found + markLength + extra);
        found = text.find(mark, from, markLength);
    }
    out.append(text, from, std::string::npos);
    text.swap(out);
}
} // namespace

size_t CleanHeadAnswer(std::string& text)
{
    const size_t before = text.size();
    RemoveAll(text, ROUTE_COMMAND, ROUTE_COMMAND_LENGTH, ROUTE_VALUE_LENGTH);
    // Must run before the carriage returns are replaced, because the query text ends in one and
    // would no longer match.
    RemoveAll(text, STATUS_QUERY, STATUS_QUERY_LENGTH, 0);
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    return before - text.size();
}

bool IsWritableHeadFile(const std::string& text, size_t* where)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Where char is signed, bytes from 0x80 up would be negative and refused as control
        // characters; unsigned, they are accepted.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            continue;
        if (c == '@' || c == '#' || c < 0x20 || c == 0x7f)
        {
            if (where != nullptr)
                *where = i;
            return false;
        }
    }
    return true;
}
