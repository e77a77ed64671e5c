/*
 * Checks the text of a head data file against a fixed list of 215 keys and value forms, then
 * recomputes the MD5 line that closes it. CheckStoredFile() splits the text with Lines(), walks it
 * beside ExpectedKeys() and gathers its faults in one string, so one run reports several. Signed()
 * is the counterpart that closes a body with the checksum line the check accepts.
 * HeadFolderNames() stands apart and lists the folder in a stable order.
 */
#pragma once
// A checker of the stored head data file form, written from the format's description and not
// from the writer: key order, number forms, upper case, LF lines, and the MD5 line computed with
// libcrypto.
#include "instrument/utility/file-system.h"

#include <openssl/evp.h>

#include <algorithm>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace headfile
{
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; begin = end + 1, end = text.find('\n', begin))
        lines.push_back(text.substr(begin, end - begin));
    // An unterminated last line is marked so that it cannot pass for a complete one: "a\nb" gives
    // "a" and "b<no LF>". Text that ends in LF gives no extra empty line, and empty text gives no
    // lines.
    if (begin < text.size())
        lines.push_back(text.substr(begin) + "<no LF>");
    return lines;
}

inline std::string Md5Lower(const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i)
    {
        // High half first, so the byte 0xAF becomes "af". The 16 bytes of an MD5 give 32
        // characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The body must bring its own final LF: the digest is appended directly and covers that LF too.
inline std::string Signed(const std::string& body)
{
    return body + Md5Lower(body) + "\n";
}

// The keys in the order a stored file holds them, and the form of each value.
enum eForm
{
    // In the FIXED forms the first number is the least width, leading spaces included, and the
    // second the count of decimals.
    TEXT,
    SCI17,
    INTEGER,
    FIXED_4_1,
    FIXED_3_1,
    FIXED_4_2
};

inline std::vector<std::pair<std::string, eForm>> ExpectedKeys()
{
    std::vector<std::pair<std::string, eForm>> keys = {
        {"FILE_VERSION", FIXED_4_1}, {"NAME", TEXT},     {"MODEL", TEXT},   {"HSN", TEXT},
        {"PCSN", TEXT},              {"BASESN", TEXT},   {"TYPE", TEXT},    {"MOTOR", TEXT},
        {"MLIMIT", INTEGER},         {"MSPEED", INTEGER}, {"RANGE", SCI17}, {"KNU", TEXT},
        {"KNA", SCI17},              {"KNG", SCI17},     {"LAMBDA", SCI17}, {"TC", SCI17},
        {"DENSITY", SCI17}};
    const char* types[] = {"GAUGE", "ABSOLUTE", "BIDIRECTIONAL"};
    for (const char* t : types)
    {
        keys.push_back({std::string(t) + "_UNC", FIXED_3_1});
        keys.push_back({std::string(t) + "_UNC_CUTOFF", FIXED_4_2});
        keys.push_back({std::string(t) + "_CERT", TEXT});
        keys.push_back({std::string(t) + "_DOC", TEXT});
    }
    for (const char* t : types)
        for (const char* set : {"_L", "_FL"})
        {
            // Each set holds 11 + 10 + 10 = 31 keys. Six sets give 186, and with the 17 general
            // keys and 3 * 4 keys per type the list comes to 215.
            for (int i = 1; i <= 11; ++i)
                keys.push_back({std::string(t) + set + "SEG" + std::to_string(i), SCI17});
            for (int i = 1; i <= 10; ++i)
                keys.push_back({std::string(t) + set + "SLP" + std::to_string(i), SCI17});
            for (int i = 1; i <= 10; ++i)
                keys.push_back({std::string(t) + set + "INT" + std::to_string(i), SCI17});
        }
    return keys;
}

// Every rule of the stored form; empty when the text keeps them all.
inline std::string CheckStoredFile(const std::string& text)
{
    std::ostringstream faults;
    if (text.empty() || text.back() != '\n')
        faults << "no final LF; ";
    if (text.find('\r') != std::string::npos)
        faults << "CR in the file; ";
    const std::vector<std::string> lines = Lines(text);
    const auto keys = ExpectedKeys();
    // Guards the checker itself: the line count and the checksum index below are fixed numbers
    // that rest on this size.
    if (keys.size() != 215)
        return "checker: key list is not 215";
    if (lines.size() != 216)
        faults << lines.size() << " lines; ";
    static const std::regex sci(R"(-?[0-9]\.[0-9]{17}E[+-][0-9]{2,3})");
    static const std::regex integer(R"(0|[1-9][0-9]*)");
    static const std::regex f41(R"( *-?[0-9]+\.[0-9])");
    static const std::regex f42(R"( *-?[0-9]+\.[0-9]{2})");
    // Lines are matched by position, so one missing line shifts those after it and each shifted
    // key is reported. The checksum line lies past the last key, which keeps its lower-case hex
    // out of the upper-case rule.
    for (size_t i = 0; i < keys.size() && i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        const size_t colon = line.find(':');
        const std::string key = line.substr(0, colon);
        // Only the first colon separates, so a text value may hold more. Without a colon the whole
        // line is the key and the value is empty.
        const std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
        if (key != keys[i].first)
            faults << "line " << i + 1 << " key " << key << " not " << keys[i].first << "; ";
        for (const char c : line)
            if (c >= 'a' && c <= 'z')
            {
                faults << "line " << i + 1 << " has lower case; ";
                break;
            }
        bool ok = true;
        switch (keys[i].second)
        {
        case TEXT: ok = true; break;
        case SCI17: ok = std::regex_match(value, sci); break;
        case INTEGER: ok = std::regex_match(value, integer); break;
        case FIXED_4_1: ok = value.size() >= 4 && std::regex_match(value, f41); break;
        // Shares the pattern of FIXED_4_1 and differs in width alone: "0.5" passes here, while
        // FIXED_4_1 needs " 0.5".
        case FIXED_3_1: ok = value.size() >= 3 && std::regex_match(value, f41); break;
        case FIXED_4_2: ok = value.size() >= 4 && std::regex_match(value, f42); break;
        }
        if (!ok)
            faults << "line " << i + 1 << " value '" << value << "' has the wrong form; ";
    }
    if (lines.size() == 216)
    {
        // The last 33 characters are 32 hex digits and the LF. With 216 lines the text holds at
        // least 215 LFs, so the subtraction cannot wrap.
        const std::string body = text.substr(0, text.size() - 33);
        if (lines[215] != Md5Lower(body))
            faults << "checksum line " << lines[215] << " is not " << Md5Lower(body) << "; ";
    }
    return faults.str();
}

// The entries of the heads folder, sorted, without "." and "..".
inline std::vector<std::string> HeadFolderNames()
{
    std::vector<std::string> names;
    for (const std::string& n : cFileSystem::getFileNames("/media/sdcard1/heads/", "", ""))
        if (n != "." && n != "..")
            names.push_back(n);
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace headfile
