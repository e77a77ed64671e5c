#pragma once
// The text rules of the head-memory transfer, as pure functions so that they are tested from
// tables, fuzzed and measured apart from any port.
#include <cstddef>
#include <string>

// Cleans a smart head's answer in place: the board's own commands that can come back mixed into
// it (the route command framed for the board, "#1LV" and the three characters after it, and the
// status query "#1STAT?" CR) are removed, then every CR becomes LF. Returns the number of
// characters removed.
size_t CleanHeadAnswer(std::string& text);

// Whether a file text can go to the head line by line: no "@" (ends the stored file), no "#"
// (starts a frame), no CR or other control character (ends a frame); LF separates the lines.
// The position of the first byte that cannot is put in *where.
bool IsWritableHeadFile(const std::string& text, size_t* where = nullptr);
