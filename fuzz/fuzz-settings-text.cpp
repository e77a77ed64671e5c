// The texts the settings store reads back (any text a file or a remote client put there) and
// the check line of head data files, on arbitrary bytes. Checks the round trips callers
// rely on.
#include "fuzz/fuzz-check.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/power-on.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    double number = 0.0;
    if (PowerOnParseDouble(text, &number))
    {
        double again = 1.0;
        Check(PowerOnParseDouble(PowerOnDoubleText(number), &again));
        Check(std::memcmp(&number, &again, sizeof number) == 0 || (std::isnan(number) && std::isnan(again)));
    }
    unsigned whole = 0;
    if (PowerOnParseUnsigned(text, &whole))
    {
        unsigned again = whole + 1;
        Check(PowerOnParseUnsigned(std::to_string(whole), &again) && again == whole);
    }
    bool flag = false;
    PowerOnParseBool(text, &flag);

    cFileSystem::isMD5ChecksumValid(text);
    // A text made of whole lines with its check line appended always passes.
    if (!text.empty() && text.back() == '\n')
        Check(cFileSystem::isMD5ChecksumValid(cFileSystem::getMD5ChecksumString(text)));
    return 0;
}
