// The head manager's head data file names.
#include "instrument/main/headmgr.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace
{
// Without a line end, find_first_of gives npos and substr returns the whole text.
std::string CutAtLineEnd(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to cut from, and substr would throw for npos.
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string text)
{
    // The character passes as unsigned char because toupper is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

std::string cHeadMgr::getFilenameFromSN(const std::string& serialNumber)
{
    std::string kept;
    // Characters outside the kept set are dropped, not replaced: "AB 12/3" gives "headAB123.hdf".
    // The test against 0x80 keeps the result for other bytes independent of the locale.
    for (const char c : serialNumber)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x80 && std::isalnum(u)) || c == '-' || c == '.')
            kept += c;
    }
    return "head" + kept + ".hdf";
}

// Stricter than the names getFilenameFromSN() can build: one to eight capitals or digits.
// "headAB12.hdf" passes; "headab12.hdf" and "headA-1.hdf" do not.
bool cHeadMgr::isValidHeadDataFileName(const std::string& fileName)
{
    static const std::regex pattern("^head([A-Z0-9]{1,8})\\.hdf$", std::regex::ECMAScript);
    return std::regex_match(fileName, pattern);
}

// Tests the serial through the file name pattern, so both obey one rule.
bool cHeadMgr::isValidSerialNumberString(const std::string& serialNumber)
{
    return isValidHeadDataFileName("head" + CutAtLineEnd(serialNumber) + ".hdf");
}

bool cHeadMgr::TakeHeadFileText(const std::string& text, std::string& kept)
{
    static const char* const blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    kept = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // Line breaks at the ends are already trimmed, so one found here lies inside the text:
    // "A1\r\n" is kept as "A1", while "A\nB" is refused. Blank text is accepted as empty. The
    // output is written even on refusal, so callers must test the result first.
    return kept.find_first_of("\r\n") == std::string::npos;
}

std::string cHeadMgr::getFilenameFromHeadEnum(eHead head)
{
    // Built from the serial number now in the slot, not from the file name stored in the head.
    return getFilenameFromSN(getHead(head).getSerialNumber());
}

cHeadMgr::eHead cHeadMgr::getHeadEnumFromFilename(const std::string& fileName)
{
    const std::string wanted = Upper(Trimmed(CutAtLineEnd(fileName)));
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
    {
        const eHead head = static_cast<eHead>(slot);
        if (Upper(Trimmed(getFilenameFromHeadEnum(head))).find(wanted) != std::string::npos)
            return head;
    }
    return NO_HEAD;
}

unsigned cHeadMgr::GetNumberHeadFiles() const
{
    unsigned count = 0;
    // The smart head's slot is counted along with the others when it is valid.
    for (unsigned slot = SMART_HEAD; slot <= LAST_HEAD; ++slot)
        count += isValidHead(static_cast<eHead>(slot)) ? 1u : 0u;
    return count;
}
