/*
 * Holds one text and converts it to and from numbers, booleans and dates. Numeric assignments
 * store plain text, and the readers cut out a comma field through FieldBounds and parse it afresh
 * on each call, so no parsed number is cached. The display formatters read field 0 with
 * ReadDisplayDouble, print through Format, clean up the sign of a zero and put the radix in last.
 * The date getters start with IsDate, which refreshes the stored date from the text. The radix is
 * one string shared by all objects.
 */
#include "instrument/utility/string-cvt.h"

#include "instrument/utility/log.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace
{
const char* const TOO_WIDE = "TOO WIDE";
const char* const NO_DATE = "No Date";

// Created once and kept for the life of the program. It is null if newlocale fails, and both users
// then fall back to the current locale.
locale_t CLocale()
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// printf in the C locale, whatever the program's locale, so that a number always has '.'.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...)
{
    const locale_t c = CLocale();
    // uselocale switches the calling thread only, so other threads keep their locale. The handle
    // it returns must be put back after formatting, or the caller would go on in the C locale.
    const locale_t previous = c != static_cast<locale_t>(nullptr) ? ::uselocale(c) : static_cast<locale_t>(nullptr);
    va_list args;
    va_start(args, fmt);
    std::string out = FormatText(fmt, args);
    va_end(args);
    if (previous != static_cast<locale_t>(nullptr))
        ::uselocale(previous);
    return out;
}

// A number whose printed digits are all zero prints as zero, never "-0.0000": a reading a hair
// below zero (a tare's rounding, noise) or a negative zero would read as a negative value. The
// minus becomes the plus of a signed format, else it goes and the text keeps its width.
void DropMinusOfZero(std::string& out, size_t width, bool plusSign)
{
    // In "+1.0E-05" the minus found is the exponent's; the 5 after it counts as a nonzero digit,
    // so the text is left alone.
    const size_t minus = out.find('-');
    if (minus == std::string::npos)
        return;
    // The search stops at the exponent, so only the mantissa's digits decide whether the number is
    // zero.
    const size_t end = std::min(out.find_first_of("eE", minus), out.size());
    // "-nan" and "-inf" have no digit and stay as they are.
    if (out.find_first_of("0123456789", minus) >= end || out.find_first_of("123456789", minus) < end)
        return;
    if (plusSign)
    {
        out[minus] = '+';
        return;
    }
    out.erase(minus, 1);
    // Puts back the column lost with the minus: at width 8, "   -0.00" becomes "    0.00".
    if (out.size() < width)
        out.insert(0, width - out.size(), ' ');
}

std::string Scientific(double value)
{
    return Format("%.8e", value);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Without leading and trailing white space.
std::string Trim(const std::string& s)
{
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && IsBlank(s[begin]))
        ++begin;
    while (end > begin && IsBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again and the loop ends.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The length of the decimal number at the start of s (after blanks): sign, digits, an optional
// fraction and an optional exponent that has digits. 0 when there is no digit.
size_t NumberLength(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.')
    {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." are numbers while "-." is not.
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        // The exponent is scanned with a second index and taken only if a digit follows: "2e+5"
        // has length 4, but "2e+" has length 1 and reads as 2.
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(s[j]))
        {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

double StrtodC(const std::string& number)
{
    const locale_t c = CLocale();
    if (c == static_cast<locale_t>(nullptr))
        return std::strtod(number.c_str(), nullptr);
    return ::strtod_l(number.c_str(), nullptr, c);
}

double ReadDouble(const std::string& field)
{
    const size_t length = NumberLength(field);
    if (length == 0)
        return 0.0;
    // Only the measured part reaches strtod, which would otherwise also accept hexadecimal and
    // "inf": "0x10" is cut to "0" and reads as 0.
    return StrtodC(field.substr(0, length));
}

// The held number as the formatters print it: as ReadDouble, and also the "nan" and "inf"
// (any case, signed or not) that operator=(double) writes for a value that is not finite, so
// that a reading that is not a number is never shown as a plausible 0.
double ReadDisplayDouble(const std::string& field)
{
    if (NumberLength(field) > 0)
        return ReadDouble(field);
    std::string word = Upper(Trim(field));
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
        word.erase(0, 1);
    if (word == "NAN")
        return negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    if (word == "INF")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return 0.0;
}

// 64 bits on every target, so that the unsigned and int readers saturate the same way on
// the 32-bit instrument as on a desktop.
long long ReadLongLong(const std::string& field)
{
    return std::strtoll(field.c_str(), nullptr, 10); // saturates at LLONG_MIN / LLONG_MAX
}

// The upper-cased field holds one of the words.
bool ContainsAny(const std::string& field, std::initializer_list<const char*> words)
{
    // Only the field is upper-cased, so the words passed in must already be in capitals.
    const std::string upper = Upper(field);
    for (const char* word : words)
        if (upper.find(word) != std::string::npos)
            return true;
    return false;
}

// The month must be 1 to 12, as it indexes the table unchecked; ParseDate tests it before calling.
// By the century rule February has 29 days in 2000 but 28 in 1900.
unsigned DaysInMonth(unsigned year, unsigned month)
{
    static const unsigned days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return days[month - 1];
}

std::string& Radix()
{
    // A local static is built at its first use, so it is ready even when another static object's
    // constructor asks for it.
    static std::string radix = ".";
    return radix;
}

// Every '.' becomes the radix; with no radix set the point stays.
void PutRadix(std::string& s)
{
    if (!Radix().empty())
        ReplaceAll(s, ".", Radix());
}
} // namespace

cStringCvt& cStringCvt::operator=(const cStringCvt& other)
{
    // The target keeps its own index and date here, whereas the defaulted copy constructor takes
    // over all three members.
    text = other.text;
    return *this;
}

cStringCvt& cStringCvt::operator=(const std::string& value)
{
    text = value;
    return *this;
}

cStringCvt& cStringCvt::operator=(const char* value)
{
    text = value != nullptr ? value : "";
    return *this;
}

cStringCvt& cStringCvt::operator=(float value)
{
    // Widening to double shows the float's real value: 0.1f is stored as "1.00000001e-01".
    text = Scientific(static_cast<double>(value));
    return *this;
}

cStringCvt& cStringCvt::operator=(double value)
{
    text = Scientific(value);
    return *this;
}

cStringCvt& cStringCvt::operator=(bool value)
{
    // GetBool reads both words back correctly: "On" contains "ON", and "Off" contains none of its
    // true words.
    text = value ? "On" : "Off";
    return *this;
}

cStringCvt& cStringCvt::operator=(PressureUnits value)
{
    // The enumerator's number is stored, not a unit name, so GetInt reads it back.
    text = std::to_string(static_cast<int>(value));
    return *this;
}

cStringCvt& cStringCvt::operator=(TemperatureUnits value)
{
    text = std::to_string(static_cast<int>(value));
    return *this;
}

cStringCvt& cStringCvt::operator+=(const std::string& value)
{
    text += value;
    return *this;
}

cStringCvt& cStringCvt::operator+=(const char* value)
{
    // A null pointer adds nothing here, while assigning one empties the text.
    if (value != nullptr)
        text += value;
    return *this;
}

void cStringCvt::SetString(double first, double second)
{
    text = Scientific(first) + "," + Scientific(second);
}

void cStringCvt::SetString(double first, double second, double third, double fourth)
{
    text = Scientific(first) + "," + Scientific(second) + "," + Scientific(third) + "," + Scientific(fourth);
}

std::string cStringCvt::GetStringNoTerm() const
{
    // Without a terminator find_first_of gives npos, and substr then returns the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string cStringCvt::GetStringTrimmed() const
{
    return Trim(GetStringNoTerm());
}

std::string cStringCvt::GetStringTrimmedUpper() const
{
    return Upper(GetStringTrimmed());
}

std::string cStringCvt::GetStringUpper() const
{
    return Upper(GetStringNoTerm());
}

std::string cStringCvt::GetStringRadix() const
{
    std::string out = text;
    PutRadix(out);
    return out;
}

// Steps over n delimiters, then measures up to the next one or the end. In "a,bc,d" field 1 gives
// begin 2 and length 2.
void cStringCvt::FieldBounds(unsigned n, char delimiter, size_t& begin, size_t& length) const
{
    begin = 0;
    for (unsigned i = 0; i < n; ++i)
    {
        const size_t at = text.find(delimiter, begin);
        if (at == std::string::npos)
        {
            // begin is set to the text's size, which substr still accepts, so Split returns an
            // empty string for a missing field instead of throwing.
            begin = text.size();
            length = 0;
            return;
        }
        begin = at + 1;
    }
    const size_t end = text.find(delimiter, begin);
    length = (end == std::string::npos ? text.size() : end) - begin;
}

std::string cStringCvt::Split(unsigned n, char delimiter) const
{
    size_t begin, length;
    FieldBounds(n, delimiter, begin, length);
    return text.substr(begin, length);
}

char cStringCvt::GetChar(unsigned n, char delimiter) const
{
    size_t begin, length;
    FieldBounds(n, delimiter, begin, length);
    // The length must be tested first: for an empty field begin stands on the next delimiter or at
    // the end of the text, not on a character of the field.
    return length > 0 ? text[begin] : '\0';
}

unsigned cStringCvt::SplitLength(char delimiter) const
{
    // An empty text still counts as one field.
    return static_cast<unsigned>(std::count(text.begin(), text.end(), delimiter)) + 1;
}

double cStringCvt::GetDouble(unsigned n) const
{
    return ReadDouble(Field(n));
}

unsigned cStringCvt::GetUnsigned(unsigned n) const
{
    const long long value = ReadLongLong(Field(n));
    // The wider type lets an oversized number be seen before it is narrowed: 5000000000 gives
    // 4294967295, not the wrapped 705032704.
    if (value > static_cast<long long>(UINT_MAX))
        return UINT_MAX;
    if (value >= 0)
        return static_cast<unsigned>(value);
    // A negative number keeps its two's-complement value, which range checks refuse.
    return static_cast<unsigned>(static_cast<int>(std::max<long long>(value, INT_MIN)));
}

int cStringCvt::GetInt(unsigned n) const
{
    const long long value = ReadLongLong(Field(n));
    return static_cast<int>(std::min<long long>(std::max<long long>(value, INT_MIN), INT_MAX));
}

long cStringCvt::GetLong(unsigned n) const
{
    // Saturates at the limits of long, whose width depends on the platform, unlike the int and
    // unsigned readers.
    return std::strtol(Field(n).c_str(), nullptr, 10);
}

bool cStringCvt::GetBool(unsigned n) const
{
    // False covers both "OFF" and text that is no boolean at all; isValidBool tells the two apart.
    return ContainsAny(Field(n), {"ON", "YES", "1", "T"});
}

bool cStringCvt::isValidBool(unsigned n) const
{
    return ContainsAny(Field(n), {"ON", "OFF", "YES", "NO", "1", "0", "T", "F"});
}

bool cStringCvt::isUnsignedNumber() const
{
    // Blanks and signs fail the test and the size of the number is not checked, so a long row of
    // digits passes and GetUnsigned then saturates.
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool cStringCvt::isAlphaNumeric() const
{
    // all_of is true for an empty range, so an empty text passes here although isUnsignedNumber
    // refuses it.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool cStringCvt::ParseIndex(unsigned n, char delimiter)
{
    if (n != 0)
        return false;
    const size_t at = text.find(delimiter);
    if (at == std::string::npos)
        return false;
    // A temporary object lends its GetUnsigned to the part before the delimiter: "3,1.5" sets the
    // index to 3 and leaves "1.5". An empty part gives index 0.
    cStringCvt head;
    head.text = text.substr(0, at);
    index = head.GetUnsigned(0);
    text.erase(0, at + 1);
    return true;
}

void cStringCvt::Replace(const std::string& from, const std::string& to)
{
    ReplaceAll(text, from, to);
}

void cStringCvt::Erase(char c)
{
    // remove only moves the kept characters forward; erase then cuts off the leftover tail.
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

void cStringCvt::PopBack()
{
    if (!text.empty())
        text.pop_back();
}

std::string cStringCvt::GetPaddedString(unsigned width, char fill, bool leftJustify) const
{
    // The width is tested before the length, so a width of 17 gives "TOO WIDE" even for a text
    // that needs no padding.
    if (width > MAX_WIDTH)
        return TOO_WIDE;
    if (text.size() >= width)
        return text;
    const std::string padding(width - text.size(), fill);
    return leftJustify ? text + padding : padding + text;
}

std::string cStringCvt::GetFixedPointString(unsigned width, unsigned decimals, eSource source) const
{
    // The limits differ: a width of 16 is allowed, but 16 decimals are not. The width is a
    // minimum, so a longer number is printed whole.
    if (width > MAX_WIDTH || decimals >= MAX_WIDTH)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unsupported width: %u MAX_WIDTH: %u dec: %u\n",
                    width, MAX_WIDTH, decimals);
        return TOO_WIDE;
    }
    std::string out =
        Format("%*.*f", static_cast<int>(width), static_cast<int>(decimals), ReadDisplayDouble(Field(0)));
    DropMinusOfZero(out, width, false);
    // The radix goes in after the width has been restored, because a radix of several bytes would
    // upset that count.
    if (source == SOURCE_LOCAL)
        PutRadix(out);
    return out;
}

unsigned cStringCvt::RangeDecimals(double range, unsigned resolution)
{
    // The enlargement makes a range a hair under a power of ten count as that power: 9.99999999 is
    // treated like 10.
    const double enlarged = (range < 0 ? -range : range) * 1.00000001;
    int decimals = 0;
    double power = 1.0;
    // Counts the powers 1 to 10^7 above the range. For 10 these are 100 to 10^7, so 6 decimals; a
    // resolution of 6 takes off 2 and leaves 4. A range below 1 gets the full 8.
    for (int k = 0; k <= 7; ++k, power *= 10.0)
        if (enlarged < power)
            ++decimals;
    if (resolution < 8)
        decimals -= static_cast<int>(8 - resolution);
    // The count is signed so that the subtraction can pass below zero and be stopped here.
    return decimals > 0 ? static_cast<unsigned>(decimals) : 0;
}

std::string cStringCvt::GetFixedPointRangeString(unsigned width, double range, unsigned resolution,
                                                 eSource source) const
{
    // RangeDecimals gives at most 8, so only the width can lead to "TOO WIDE".
    return GetFixedPointString(width, RangeDecimals(range, resolution), source);
}

std::string cStringCvt::GetString(eSource source, eNumericFormat format) const
{
    const double value = ReadDisplayDouble(Field(0));
    // The enumerator's value is itself the number of decimals, so these values must stay 0 to 8 in
    // order.
    if (format >= NUMERIC_FIXED_0 && format <= NUMERIC_FIXED_8)
    {
        std::string out = Format("%8.*f", static_cast<int>(format), value);
        DropMinusOfZero(out, 8, false);
        if (source == SOURCE_LOCAL)
            PutRadix(out);
        return out;
    }
    // Sign, eight digits, point and a two-digit exponent fill exactly 14 places, as in
    // "+1.2345678E+03".
    std::string out = Format("%+14.7E", value);
    DropMinusOfZero(out, 14, true);
    return out;
}

// Reads the month, day and year as digit runs, then checks their lengths and the calendar. The
// result is written only on success, so a failed parse leaves the caller's date as it was.
bool cStringCvt::ParseDate(const std::string& s, sDate& out)
{
    unsigned parts[3] = {0, 0, 0};
    size_t digits[3] = {0, 0, 0};
    size_t i = 0;
    // This form has no separators, so it must be recognised before the general loop, which demands
    // them: "070494" gives 7, 4 and 94, that is 4 July 1994.
    if (s.size() == 6 && std::all_of(s.begin(), s.end(), IsDigit))
    {
        // The short form "MMDDYY" that the sensors keep.
        for (int p = 0; p < 3; ++p)
        {
            parts[p] = static_cast<unsigned>((s[2 * p] - '0') * 10 + (s[2 * p + 1] - '0'));
            digits[p] = 2;
        }
        i = s.size();
    }
    else
        for (int p = 0; p < 3; ++p)
        {
            if (p > 0)
            {
                // Exactly one separator is taken; a second one leaves the next part without
                // digits, and the length check refuses it.
                if (i >= s.size() || (s[i] != ' ' && s[i] != '.' && s[i] != '/' && s[i] != '-'))
                    return false;
                ++i;
            }
            // Stopping at five digits keeps the number small, yet still lets the length check see
            // that a year is too long.
            while (i < s.size() && IsDigit(s[i]) && digits[p] < 5)
            {
                parts[p] = parts[p] * 10 + static_cast<unsigned>(s[i] - '0');
                ++i, ++digits[p];
            }
        }
    // Anything left behind the year, such as a time of day, makes the text no date.
    if (i != s.size())
        return false;
    if (digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || (digits[2] != 2 && digits[2] != 4))
        return false;
    unsigned year = parts[2];
    if (digits[2] == 2)
        year += year >= 90 ? 1900 : 2000;
    const unsigned month = parts[0];
    const unsigned day = parts[1];
    // The order matters: the month is known to be 1 to 12 before DaysInMonth uses it as an index.
    if (year == 0 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    out.year = year;
    out.month = month;
    out.day = day;
    return true;
}

bool cStringCvt::IsDate()
{
    return ParseDate(GetStringTrimmed(), date);
}

sDate cStringCvt::GetDate()
{
    if (IsDate())
        return date;
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "not a date: %s\n", text.c_str());
    // Returns a fresh default, not the date kept from an earlier successful parse.
    return sDate();
}

std::string cStringCvt::GetDateShort()
{
    if (!IsDate())
        return NO_DATE;
    // IsDate has just filled in the date, so "7/4/2024" gives "070424". Years 1990 to 2089 survive
    // the way back through ParseDate.
    return Format("%02u%02u%02u", date.month, date.day, date.year % 100);
}

std::string cStringCvt::GetDateLong()
{
    return IsDate() ? text : NO_DATE;
}

const std::string& cStringCvt::GetRadix()
{
    // The reference is to the shared string itself, so a later SetRadix shows through it.
    return Radix();
}

void cStringCvt::SetRadix(const std::string& value)
{
    Radix() = value;
}

const std::string& cStringCvt::ToPointRadix()
{
    const std::string& radix = Radix();
    if (!radix.empty())
        std::replace(text.begin(), text.end(), radix[0], '.');
    return text;
}
