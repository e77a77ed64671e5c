/*
 * Writes a reported error to stderr as one line.
 */
#include "instrument/communications/comm-errors.h"

#include <cstdio>

void ReportCommError(int code, const std::string& text)
{
    std::fprintf(stderr, "comm error %d: %s\n", code, text.c_str());
}
