#include "instrument/modules/sensorboard/env-answer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace
{
constexpr unsigned STATUS_FIELD = 4;
constexpr unsigned COUNTS_FIELD = 5;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Field n at commas, blanks and line ends around it removed; false when there is no field n.
bool Field(const std::string& text, unsigned n, const char*& first, const char*& last)
{
    size_t begin = 0;
    for (unsigned i = 0; i < n; ++i)
    {
        begin = text.find(',', begin);
        if (begin == std::string::npos)
            return false;
        ++begin;
    }
    size_t end = text.find(',', begin);
    if (end == std::string::npos)
        end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    first = text.data() + begin;
    last = text.data() + end;
    return true;
}

// A decimal number as the whole field: an optional sign, digits with an optional point, an
// optional exponent. No "nan", "inf" or hexadecimal.
bool ReadNumber(const char* first, const char* last, double& value)
{
    if (first != last && *first == '+')
        ++first;
    if (first == last || !(*first == '-' || *first == '.' || (*first >= '0' && *first <= '9')))
        return false;
    double v = 0.0;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Digits only, within an unsigned.
bool ReadUnsigned(const char* first, const char* last, unsigned& value)
{
    if (first == last)
        return false;
    unsigned v = 0;
    const auto r = std::from_chars(first, last, v, 10);
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    value = v;
    return true;
}

// The count is sent as a number and taken as a whole count: a fraction is cut off; a count
// below 0 or beyond an unsigned is no count.
bool ReadCount(const char* first, const char* last, unsigned& value)
{
    double v = 0.0;
    if (!ReadNumber(first, last, v) || v < 0.0 || v >= 4294967296.0)
        return false;
    value = static_cast<unsigned>(v);
    return true;
}
} // namespace

eEnvParse ParseEnvFields(const std::string& fields, bool withCounts, sEnvAnswer& answer, unsigned* badField)
{
    sEnvAnswer a;
    double* const numbers[] = {&a.humidity, &a.ambientTemperature, &a.ambientPressure, &a.headTemperature};
    const char* first = nullptr;
    const char* last = nullptr;
    const auto refuse = [badField](unsigned n) {
        if (badField != nullptr)
            *badField = n;
        return ENV_NOT_A_NUMBER;
    };
    for (unsigned n = 0; n < STATUS_FIELD; ++n)
        if (!Field(fields, n, first, last) || !ReadNumber(first, last, *numbers[n]))
            return refuse(n);
    if (!Field(fields, STATUS_FIELD, first, last) || !ReadUnsigned(first, last, a.status))
        return refuse(STATUS_FIELD);
    if (withCounts && (!Field(fields, COUNTS_FIELD, first, last) || !ReadCount(first, last, a.motorCounts)))
        return refuse(COUNTS_FIELD);
    answer = a;
    return ENV_PARSED;
}

eEnvParse ParseEnvAnswer(const std::string& reply, bool withCounts, sEnvAnswer& answer, unsigned* badField)
{
    const size_t p = reply.find("ENV");
    if (p == std::string::npos)
        return ENV_WRONG;
    if (p + 4 >= reply.size())
        return ENV_BAD;
    return ParseEnvFields(reply.substr(p + 4), withCounts, answer, badField);
}
