/*
 * Turns version text into a number: V2.01 has its V replaced by a blank before cStringCvt converts
 * it.
 */
#include "instrument/utility/version-number.h"

#include "instrument/utility/string-cvt.h"

#include <algorithm>

double VersionNumber(const std::string& version)
{
    cStringCvt text;
    text = version;
    std::string v = text.GetStringTrimmedUpper();
    if (v.empty())
        return 0.0;
    std::replace(v.begin(), v.end(), 'V', ' ');
    text = v;
    return text.GetDouble(0);
}
