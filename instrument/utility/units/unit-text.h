#pragma once
// Unit names as remote clients, stored settings and the screens give them: blanks and line
// ends do not count and ASCII letters compare without case; other bytes (the UTF-8 of the
// display names) compare as they are.

#include <cstddef>
#include <string>

class cUnitText
{
public:
    // The text without blanks and line ends, ASCII letters upper-cased.
    static std::string Normalise(const std::string& text);
    // Whether a normalised text names `name` (compared the same way); false for a null name.
    static bool SameName(const std::string& normalised, const char* name);
    // The number a normalised text starts with, or -1 when it does not start with a digit.
    // Long digit runs saturate instead of overflowing.
    static long LeadingNumber(const std::string& normalised);
    // The unit a text names: a remote or display name of a row for which valid(i) holds, else
    // a leading unit number when valid(number) holds, else 0 (the invalid unit of every table).
    template <typename Row, std::size_t N, typename Valid>
    static int Find(const std::string& text, const Row (&rows)[N], Valid valid);

    static constexpr const char* BAD_UNIT = "bad unit, no string";
};

template <typename Row, std::size_t N, typename Valid>
int cUnitText::Find(const std::string& text, const Row (&rows)[N], Valid valid)
{
    const std::string name = Normalise(text);
    if (name.empty())
        return 0;
    for (std::size_t i = 1; i < N; ++i)
        if (valid(static_cast<int>(i)) && (SameName(name, rows[i].remote) || SameName(name, rows[i].local)))
            return static_cast<int>(i);
    const long number = LeadingNumber(name);
    if (number > 0 && number < static_cast<long>(N) && valid(static_cast<int>(number)))
        return static_cast<int>(number);
    return 0;
}
