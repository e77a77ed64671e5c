/*
 * Converts bytes to hexadecimal digit pairs, a single digit back to its value, and arbitrary text
 * to one printable line. The functions share no state; both text makers index the same 16-digit
 * tables.
 */
#include "instrument/utility/hex-text.h"

namespace
{
const char* Digits(eHexCase letters)
{
    return letters == eHexCase::UPPER ? "0123456789ABCDEF" : "0123456789abcdef";
}
} // namespace

std::string HexText(const void* bytes, size_t size, eHexCase letters, char after)
{
    const char* digits = Digits(letters);
    // Through unsigned char a byte of 0x80 or more shifts to 8 to 15, never to a negative index.
    const auto* b = static_cast<const unsigned char*>(bytes);
    std::string out;
    out.reserve(size * (after != '\0' ? 3 : 2));
    for (size_t i = 0; i < size; ++i)
    {
        // High half first: 0x4f gives indexes 4 and 15, so "4f" in lower case.
        out += digits[b[i] >> 4];
        out += digits[b[i] & 15];
        if (after != '\0')
            out += after;
    }
    return out;
}

std::string HexText(const std::string& bytes, eHexCase letters, char after)
{
    return HexText(bytes.data(), bytes.size(), letters, after);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string PrintableText(const std::string& text)
{
    const char* digits = Digits(eHexCase::LOWER);
    std::string out;
    for (unsigned char c : text)
    {
        if (c >= 0x20 && c < 0x7f)
            out += static_cast<char>(c);
        else
        {
            out += '<';
            out += digits[c >> 4];
            out += digits[c & 15];
            out += '>';
        }
    }
    return out;
}
