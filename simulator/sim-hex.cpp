/*
 * Converts between bytes and hexadecimal text, two digits to a byte with the high half first.
 */
#include "simulator/sim-hex.h"

#include <cctype>

std::string SimHexText(const void* bytes, size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto* b = static_cast<const unsigned char*>(bytes);
    std::string hex;
    hex.reserve(size * 2);
    for (size_t i = 0; i < size; ++i)
    {
        hex += digits[b[i] >> 4];
        hex += digits[b[i] & 15];
    }
    return hex;
}

std::string SimHexText(const std::string& bytes)
{
    return SimHexText(bytes.data(), bytes.size());
}

bool SimHexBytes(const std::string& hex, std::string& bytes)
{
    if (hex.size() % 2 != 0)
        return false;
    // Built aside so that a bad digit in a later pair leaves bytes as it was.
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        int pair = 0;
        for (size_t k = i; k < i + 2; ++k)
        {
            // isxdigit needs a non-negative value, and char may be signed.
            const auto c = static_cast<unsigned char>(hex[k]);
            if (!std::isxdigit(c))
                return false;
            // "4f" gives 4 * 16 + 15 = 79; toupper lets both cases share one formula.
            pair = pair * 16 + (std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10);
        }
        out += static_cast<char>(pair);
    }
    bytes = out;
    return true;
}
