/*
 * Compares unit names byte by byte, skipping blanks in the name as Normalise does in the text, so
 * the text must be normalised first.
 */
#include "instrument/utility/units/unit-text.h"

namespace
{
bool Ignored(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

std::string cUnitText::Normalise(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!Ignored(c))
            out += Upper(c);
    return out;
}

bool cUnitText::SameName(const std::string& normalised, const char* name)
{
    if (name == nullptr)
        return false;
    std::size_t i = 0;
    for (; *name != '\0'; ++name)
    {
        if (Ignored(*name))
            continue;
        // The length test comes first, so the index never passes the end of the text.
        if (i == normalised.size() || normalised[i] != Upper(*name))
            return false;
        ++i;
    }
    // Text left over means no match: PSIA is not psi.
    return i == normalised.size();
}

long cUnitText::LeadingNumber(const std::string& normalised)
{
    if (normalised.empty() || normalised[0] < '0' || normalised[0] > '9')
        return -1;
    constexpr long LIMIT = 1000000;
    long number = 0;
    // 9999999 is returned as it is; an eighth digit gives 1000000, still beyond any unit table.
    for (std::size_t i = 0; i < normalised.size() && normalised[i] >= '0' && normalised[i] <= '9'; ++i)
        number = number >= LIMIT ? LIMIT : number * 10 + (normalised[i] - '0');
    return number;
}
