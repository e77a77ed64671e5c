/*
 * Takes status characters, serial numbers, masses and temperatures out of reply text, keeping no
 * state. Weight and temperature replies have a fixed shape and are matched by a regex that the
 * caller builds from the pattern texts here; the rest is scanned by hand. A text that does not
 * match leaves the outputs untouched.
 */
#include "instrument/communications/protocol-mettler-reply.h"

#include "instrument/utility/string-cvt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace
{
// The module writes its numbers with a point whatever the program's locale (which Qt takes from
// the environment), so they are not read through the C library's locale.
double Number(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a minus sign but not a plus. A text without a number, or one out of
    // range, gives 0.0, so callers check the shape first.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0.0;
    return value;
}
} // namespace

namespace mettler
{
const char* const TEMPERATURE_PATTERN =
    "^(?:M28)\\s[B]\\s[1]\\s([\\d]+[.][\\d]+)\\r\\n(?:M28)\\s[A]\\s[2]\\s([\\d]+[.][\\d]+)\\r\\n$";
// The first half of the pattern above, for recognising that line by itself.
const char* const TEMPERATURE_LINE_PATTERN = "^(?:M28)\\s[B]\\s[1]\\s([\\d]+[.][\\d]+)\\r\\n$";

const char* UnitText(MassUnits unit)
{
    switch (unit)
    {
    case KILOGRAMS:
        return "kg";
    case GRAMS:
        return "g";
    default:
        return "";
    }
}

std::string WeightPatternText(MassUnits unit)
{
    // "S S   12.345 g" with its CR LF gives status S and the value; "S I" matches too, with the
    // second group unset.
    return std::string("^[S]\\s([-+SDI])(?:\\s+([-]?[\\d]+[.][\\d]+)\\s") + UnitText(unit) + ")?\\r\\n$";
}

std::string EchoOf(const std::string& command)
{
    const std::string word = command.substr(0, command.find_first_of(" \r\n"));
    return word == "SI" ? "S" : word;
}

bool HasEcho(const std::string& line, const std::string& echo)
{
    // The blank is required so that the echo "S" does not accept a line starting with a longer
    // word.
    return !echo.empty() && line.size() > echo.size() && line.compare(0, echo.size(), echo) == 0 &&
           line[echo.size()] == ' ';
}

char Status(const std::string& line, const std::string& echo)
{
    if (!HasEcho(line, echo) || line.size() <= echo.size() + 1)
        return 0;
    // In "C2 B" the echo has two characters, so the status is at index 3.
    const char c = line[echo.size() + 1];
    return c == '\r' || c == '\n' ? 0 : c;
}

bool SerialNumber(const std::string& line, std::string& serial)
{
    const size_t open = line.find('"');
    if (open == std::string::npos)
        return false;
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos)
        return false;
    cStringCvt text;
    text = line.substr(open + 1, close - open - 1);
    serial = text.GetStringTrimmedUpper();
    return true;
}

bool Weight(const std::regex& pattern, const std::string& line, sWeight& weight)
{
    std::smatch m;
    // Length is tested first to bound the work of the regex. The pattern must come from
    // WeightPatternText, as the group numbers below depend on it.
    if (line.size() > MAX_LINE_BYTES || !std::regex_match(line, m, pattern))
        return false;
    weight.status = m.str(1)[0];
    weight.hasValue = m[2].matched;
    weight.value = weight.hasValue ? Number(m.str(2)) : 0.0;
    return true;
}

bool Temperatures(const std::regex& pattern, const std::string& text, double& first, double& second)
{
    std::smatch m;
    if (text.size() > 2 * MAX_LINE_BYTES || !std::regex_match(text, m, pattern))
        return false;
    first = Number(m.str(1));
    second = Number(m.str(2));
    return true;
}

bool MassValue(const std::string& text, MassUnits unit, double& value)
{
    const std::string unitText = UnitText(unit);
    if (unitText.empty())
        return false;
    const size_t n = std::min(text.size(), MAX_LINE_BYTES);
    // False from n onwards, so the digit loops below stop at the end without a test of their own.
    auto digit = [&](size_t i) { return i < n && std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
    // For C2 B "12.5 kg" in kilograms, the 2 of the echo fails for want of a point; the start at 1
    // then reads 12.5, and the closing quote may follow the unit.
    for (size_t start = 0; start < n; ++start)
    {
        // A number starts at a sign or a digit that does not continue one before it.
        if (start > 0 && (digit(start - 1) || text[start - 1] == '.' || text[start - 1] == '-' ||
                          text[start - 1] == '+'))
            continue;
        size_t i = start;
        if (text[i] == '-' || text[i] == '+')
            ++i;
        const size_t intStart = i;
        while (digit(i))
            ++i;
        if (i == intStart || i >= n || text[i] != '.')
            continue;
        ++i;
        const size_t fracStart = i;
        while (digit(i))
            ++i;
        if (i == fracStart)
            continue;
        const size_t numberEnd = i;
        size_t u = i;
        while (u < n && text[u] == ' ')
            ++u;
        // At least one blank must separate number and unit, so "12.5kg" is passed over.
        if (u == i || text.compare(u, unitText.size(), unitText) != 0)
            continue;
        const size_t after = u + unitText.size();
        // The unit is a word of its own: "g" is not the start of "gr" nor the end of "kg".
        if (after < n && std::isalnum(static_cast<unsigned char>(text[after])) != 0)
            continue;
        value = Number(text.substr(start, numberEnd - start));
        return std::isfinite(value);
    }
    return false;
}

bool RequestedMass(const std::string& line, std::string& text)
{
    const std::string echo = "C2";
    if (Status(line, echo) != STATUS_STARTED)
        return false;
    // Skips the echo, the blank and the status: four characters for "C2 B".
    std::string rest = line.substr(std::min(line.size(), echo.size() + 2));
    rest.erase(std::remove(rest.begin(), rest.end(), '"'), rest.end());
    const size_t end = rest.find_first_of("\r\n");
    if (end != std::string::npos)
        rest.erase(end);
    const size_t first = rest.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    rest = rest.substr(first, rest.find_last_not_of(' ') - first + 1);
    // "5.0 g" has five characters and becomes "*****5.0 g"; a text of ten or more stays whole.
    text = rest.size() < 10 ? std::string(10 - rest.size(), '*') + rest : rest;
    return true;
}
} // namespace mettler
