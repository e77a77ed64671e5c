#pragma once
// cStringCvt: a text holder through which numbers, booleans, unit numbers and dates are
// formatted and parsed. Fields are split at commas unless a delimiter is given.
//
// Parsing and printing never depend on the C locale (which QCoreApplication sets from the
// environment): numbers are always read and written with '.', and only the formatters for the
// local display put the class-wide radix in its place.
#include "instrument/utility/source.h"
#include "instrument/utility/units/unit-enums.h"

#include <string>
#include <type_traits>

// Formats of GetString(eSource, eNumericFormat). NUMERIC_FIXED_n is "%8.nf". Any int is a
// valid value (numbers come from settings and callers); those outside the table print as SCI_7.
enum eNumericFormat : int
{
    NUMERIC_FIXED_0 = 0,
    NUMERIC_FIXED_1 = 1,
    NUMERIC_FIXED_2 = 2,
    NUMERIC_FIXED_3 = 3,
    NUMERIC_FIXED_4 = 4,
    NUMERIC_FIXED_5 = 5,
    NUMERIC_FIXED_6 = 6,
    NUMERIC_FIXED_7 = 7,
    NUMERIC_FIXED_8 = 8,
    NUMERIC_SCI_7 = 9 // "%+14.7E"; also used for a format number outside the table
};

struct sDate
{
    unsigned year = 1990;
    unsigned month = 1;
    unsigned day = 1;
};

class cStringCvt
{
public:
    // Widths and decimals above this give "TOO WIDE".
    static constexpr unsigned MAX_WIDTH = 16;

    cStringCvt() = default;
    cStringCvt(const cStringCvt&) = default;
    cStringCvt& operator=(const cStringCvt& other);
    ~cStringCvt() = default;

    // Assignment replaces the text only; the index travels on.
    cStringCvt& operator=(const std::string& value);
    cStringCvt& operator=(const char* value); // nullptr gives an empty text
    // Integers of every width as decimal text (8 gives "8"). A char is refused at compile time:
    // it is not clear whether the character or its code is meant.
    template <typename T, std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value &&
                                               !std::is_same<T, char>::value,
                                           int> = 0>
    cStringCvt& operator=(T value)
    {
        text = std::to_string(value);
        return *this;
    }
    cStringCvt& operator=(float value);
    cStringCvt& operator=(double value); // "%.8e": reads back to 9 significant digits
    cStringCvt& operator=(bool value);   // "On" / "Off"
    cStringCvt& operator=(PressureUnits value);
    cStringCvt& operator=(TemperatureUnits value);
    cStringCvt& operator+=(const std::string& value);
    cStringCvt& operator+=(const char* value);

    // The two or four numbers in the form of operator=(double), joined by commas.
    void SetString(double first, double second);
    void SetString(double first, double second, double third, double fourth);

    // The held text; the reference stays valid until the text changes.
    const std::string& GetString() const { return text; }
    std::string GetStringNoTerm() const;        // cut at the first CR or LF
    std::string GetStringTrimmed() const;       // NoTerm without leading and trailing white space
    std::string GetStringTrimmedUpper() const;  // Trimmed, upper-cased
    std::string GetStringUpper() const;         // NoTerm, upper-cased
    std::string GetStringRadix() const;         // every '.' replaced by the radix

    // Field n (from 0) at commas read as a number; blanks before it are skipped, reading stops
    // at the first character that cannot continue the number, and a field without one reads 0.
    // Only plain decimal notation is a number ("nan", "inf" and "0x.." read up to where it ends).
    double GetDouble(unsigned n = 0) const;
    // strtol base 10. A negative number comes back as its unsigned value (-1 gives 4294967295);
    // a number beyond the type saturates instead of wrapping round to a small value.
    unsigned GetUnsigned(unsigned n = 0) const;
    int GetInt(unsigned n = 0) const;
    int GetSignedInt(unsigned n = 0) const { return GetInt(n); }
    long GetLong(unsigned n = 0) const;

    // Booleans by substring of the upper-cased field, as the remote peers have always been
    // answered: true when it contains "ON", "YES", "1" or "T" (so "NONE" and "10" read true).
    bool GetBool(unsigned n = 0) const;
    // Whether it contains one of "ON", "OFF", "YES", "NO", "1", "0", "T", "F".
    bool isValidBool(unsigned n = 0) const;

    bool isUnsignedNumber() const; // not empty, digits only
    bool isAlphaNumeric() const;   // ASCII letters and digits only

    // Field n at the delimiter ("" beyond the last) and its first character ('\0' when empty).
    std::string Split(unsigned n, char delimiter = ',') const;
    char GetChar(unsigned n, char delimiter = ',') const;
    unsigned SplitLength(char delimiter = ',') const; // occurrences of the character plus 1

    // With n 0 and the delimiter in the text: the text before it becomes the index (read as
    // GetUnsigned does), only the text after it is kept, true. Otherwise false, nothing changes.
    bool ParseIndex(unsigned n = 0, char delimiter = ',');
    void SetIndex(unsigned value) { index = value; }
    unsigned GetIndex() const { return index; }

    bool Contains(const std::string& part) const { return text.find(part) != std::string::npos; }
    bool Contains(char c) const { return text.find(c) != std::string::npos; }
    bool StartsWith(const std::string& part) const { return text.compare(0, part.size(), part) == 0; }
    void Replace(const std::string& from, const std::string& to); // every occurrence
    void Erase(char c);                                           // every occurrence
    void PopBack();                                               // the last character, if any

    // The text padded to width with fill (right-aligned unless leftJustify); a longer text is
    // returned whole; a width above MAX_WIDTH gives "TOO WIDE".
    std::string GetPaddedString(unsigned width, char fill = ' ', bool leftJustify = false) const;

    // Field 0 as a number printed with "%*.*f". For SOURCE_LOCAL every '.' becomes the radix.
    // A width above MAX_WIDTH or MAX_WIDTH decimals or more give "TOO WIDE". The formatters
    // also read the "nan" and "inf" of operator=(double), so such a value prints as itself.
    std::string GetFixedPointString(unsigned width, unsigned decimals, eSource source) const;
    // As GetFixedPointString, with decimals = the number of 10^0 .. 10^7 that |range| (enlarged
    // by one part in 10^8) lies below, less (8 - resolution) when resolution is below 8, not
    // below 0.
    std::string GetFixedPointRangeString(unsigned width, double range, unsigned resolution, eSource source) const;
    static unsigned RangeDecimals(double range, unsigned resolution);
    // Field 0 as a number in one of the numeric formats; the radix only for SOURCE_LOCAL and
    // fixed formats.
    std::string GetString(eSource source, eNumericFormat format) const;

    // Dates: month, day and year with one of ' ', '.', '/' or '-' between them (the text
    // trimmed); month and day of one or two digits, the year of four, or of two (90..99 are
    // 19xx, 00..89 are 20xx); or the six digits "MMDDYY" of GetDateShort, the form the sensors
    // keep. The day must exist in that month. A date found is kept.
    bool IsDate();
    sDate GetDate(); // 1 January 1990 and a diagnostic line when the text is no date
    std::string GetDateShort(); // "MMDDYY", or "No Date"
    std::string GetDateLong();  // the text unchanged when it is a date, or "No Date"

    // The decimal separator of the display language, class-wide; "." until set. Safe to use
    // from any static constructor.
    static const std::string& GetRadix();
    static void SetRadix(const std::string& value);
    // Every occurrence of the radix's first character becomes '.'; an empty radix changes nothing.
    const std::string& ToPointRadix();

private:
    // Field n of the text at the delimiter, as a view into the text (length 0 beyond the last).
    void FieldBounds(unsigned n, char delimiter, size_t& begin, size_t& length) const;
    std::string Field(unsigned n) const { return Split(n, ','); }
    static bool ParseDate(const std::string& text, sDate& date);

    std::string text;
    unsigned index = 0;
    sDate date;
};
