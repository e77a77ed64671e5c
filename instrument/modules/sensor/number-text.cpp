/*
 * Scans the first few characters to tell whether a text begins with a number: "-.5" passes, while
 * "-" and "." fail.
 */
#include "instrument/modules/sensor/number-text.h"

#include <cctype>

bool StartsWithNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && text[i] == '.')
        ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}
