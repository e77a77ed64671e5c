#pragma once
// Names put on the wire must be printable ASCII, never code-page or UTF-8 bytes.

inline bool IsPlainAscii(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || static_cast<unsigned char>(*p) > 0x7e)
            return false;
    return true;
}
