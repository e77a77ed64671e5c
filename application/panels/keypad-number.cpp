/*
 * Parses an entry strictly with strtod, leaving value untouched on failure.
 */
#include "application/panels/keypad-number.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool ReadKeypadNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    // strtod never clears errno, so a stale error would reject good input.
    errno = 0;
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}
