/*
 * Prints one record while adding up its bytes, then appends the checksum; count is printed as
 * given, not checked against data.
 */
#include "tests/support/hex-record.h"

#include <cstdio>

std::string HexRecord(unsigned count, unsigned offset, unsigned type, const std::vector<uint8_t>& data)
{
    unsigned sum = count + (offset >> 8) + (offset & 0xFF) + type;
    char text[16];
    std::snprintf(text, sizeof text, ":%02X%04X%02X", count & 0xFF, offset & 0xFFFF, type & 0xFF);
    std::string line = text;
    for (uint8_t b : data)
    {
        std::snprintf(text, sizeof text, "%02X", b);
        line += text;
        sum += b;
    }
    // Makes all bytes add up to 0 modulo 256: a sum of 01 gives FF, and the outer mask turns 0x100
    // into 00.
    std::snprintf(text, sizeof text, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return line + text;
}
