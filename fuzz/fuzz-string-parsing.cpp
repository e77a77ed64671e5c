// Number, boolean, date and field parsing of cStringCvt on arbitrary text, with the
// formatters driven by the first bytes. Checks the promises callers rely on.
#include "fuzz/fuzz-check.h"
#include "instrument/utility/string-cvt.h"

#include <cstdint>
#include <string>

namespace
{
bool IsSixDigits(const std::string& s)
{
    if (s.size() != 6)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    // data[0] drives both the width and the radix: 0x85 gives 133 % 20 = 13 and, its top bit being
    // set, a decimal comma.
    const unsigned width = data[0] % 20;
    const unsigned decimals = data[1] % 20;
    const eSource source = static_cast<eSource>(data[2] % SOURCE_COUNT);
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    // The radix is shared by the whole class, so each run sets it before parsing; otherwise a
    // result would depend on the input before.
    cStringCvt::SetRadix((data[0] & 0x80) != 0 ? "," : ".");
    cStringCvt cvt;
    cvt = text;
    for (unsigned n = 0; n < 4; ++n)
    {
        (void)cvt.GetDouble(n);
        (void)cvt.GetUnsigned(n);
        (void)cvt.GetInt(n);
        (void)cvt.GetLong(n);
        const bool value = cvt.GetBool(n);
        // One way only: a true value must come from a valid field, while false may also mean an
        // invalid one.
        Check(!value || cvt.isValidBool(n));
        (void)cvt.GetChar(n, static_cast<char>(data[1]));
        Check(cvt.Split(n).size() <= text.size());
    }
    (void)cvt.isUnsignedNumber();
    (void)cvt.isAlphaNumeric();

    const std::string fixed = cvt.GetFixedPointString(width, decimals, source);
    // The limits differ by one: a width equal to MAX_WIDTH still fits, decimals equal to it do
    // not.
    const bool tooWide = width > cStringCvt::MAX_WIDTH || decimals >= cStringCvt::MAX_WIDTH;
    Check((fixed == "TOO WIDE") == tooWide);
    Check(tooWide || fixed.size() >= width);
    (void)cvt.GetFixedPointRangeString(width, cvt.GetDouble(1), decimals, source);
    (void)cvt.GetString(source, static_cast<eNumericFormat>(decimals));
    const std::string padded = cvt.GetPaddedString(width, '0', decimals & 1);
    if (width > cStringCvt::MAX_WIDTH)
        Check(padded == "TOO WIDE");
    else
        Check(padded.size() >= width && padded.find(text) != std::string::npos);

    const bool isDate = cvt.IsDate();
    const std::string shortForm = cvt.GetDateShort();
    Check(isDate ? IsSixDigits(shortForm) : shortForm == "No Date");
    Check(cvt.GetDateLong() == (isDate ? text : std::string("No Date")));
    const sDate date = cvt.GetDate();
    // Holds even when isDate is false, so text that is no date must still give an in-range month
    // and day.
    Check(date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31);

    cStringCvt copy = cvt;
    copy.ToPointRadix();
    // A taken index must shorten the text, or a caller looping on ParseIndex would never end.
    if (copy.ParseIndex(0, ','))
        Check(copy.GetString().size() < text.size());
    return 0;
}
