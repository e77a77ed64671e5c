/*
 * Turns hand-written hex into bytes and bytes into spaced hex, the vector form going through the
 * string form.
 */
#include "tests/support/hex-bytes.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

std::string Bytes(const char* hex)
{
    std::string out;
    const char* p = hex;
    while (*p != '\0')
    {
        // Whatever is not a hex digit is skipped, not just white space.
        if (std::isxdigit(static_cast<unsigned char>(*p)) == 0)
        {
            ++p;
            continue;
        }
        // At the end p[1] is the terminator, so "4 01F" gives 04, 01, 0F.
        const size_t digits = std::isxdigit(static_cast<unsigned char>(p[1])) != 0 ? 2 : 1;
        out += static_cast<char>(std::strtoul(std::string(p, digits).c_str(), nullptr, 16));
        p += digits;
    }
    return out;
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char b[4];
    for (unsigned char c : bytes)
    {
        std::snprintf(b, sizeof b, out.empty() ? "%02X" : " %02X", c);
        out += b;
    }
    return out;
}

std::string Hex(const std::vector<unsigned char>& bytes)
{
    return Hex(std::string(bytes.begin(), bytes.end()));
}
