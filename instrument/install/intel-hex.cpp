/*
 * Turns the text of an Intel HEX file into a list of checked records, or refuses it with a reason.
 * Parse hands the text to ParseInto, which cuts it into lines, lets ParseRecord decode each one
 * alone, and then places its data using the base address set by the latest extended address
 * record. The order of records therefore matters. Each kept record holds both its decoded bytes
 * and its original line, so a caller can send the line on unchanged.
 */
#include "instrument/install/intel-hex.h"

#include <cstdio>

namespace
{
// Gives -1 for anything that is not a hex digit, so callers must test the sign before they shift
// the result. Both letter cases count: 'b' gives 1 + 10 = 11.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The digits argument is a minimum width, padded with zeros: 0x800 with 6 digits becomes
// "0x000800", and a longer value is not cut.
std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// Data bytes that each non-data record type must carry.
int RequiredCount(eHexRecordType type)
{
    switch (type)
    {
    case eHexRecordType::END_OF_FILE:
        return 0;
    case eHexRecordType::EXTENDED_SEGMENT_ADDRESS:
    case eHexRecordType::EXTENDED_LINEAR_ADDRESS:
        return 2;
    case eHexRecordType::START_SEGMENT_ADDRESS:
    case eHexRecordType::START_LINEAR_ADDRESS:
        return 4;
    case eHexRecordType::DATA:
        break;
    }
    // -1 means that no fixed count applies; ParseRecord then accepts whatever length the record
    // declares.
    return -1;
}

// The first byte ends up highest: 12 34 gives 0x1234. RequiredCount holds the records decoded here
// to two or four bytes, so nothing is shifted out of the 32 bits.
uint32_t BigEndian(const std::vector<uint8_t>& data)
{
    uint32_t value = 0;
    for (uint8_t byte : data)
        value = (value << 8) | byte;
    return value;
}
} // namespace

// The whole range must fit in a single region. One that starts in one region and ends in another
// is refused, even if the two regions touch.
bool sHexTarget::Contains(uint32_t firstAddress, uint32_t lastAddress) const
{
    for (const sHexRegion& region : regions)
        if (firstAddress >= region.first && lastAddress <= region.last)
            return true;
    return false;
}

bool cIntelHex::ParseRecord(const std::string& line, sHexRecord& out, std::string& reason)
{
    if (line.empty() || line[0] != ':')
        return reason = "no start code ':'", false;
    const size_t digits = line.size() - 1;
    // An even count guarantees that line[i + 1] exists for every pair read below.
    if (digits % 2 != 0)
        return reason = "odd number of hex digits", false;
    std::vector<uint8_t> bytes;
    bytes.reserve(digits / 2);
    for (size_t i = 1; i < line.size(); i += 2)
    {
        const int high = HexDigit(line[i]);
        const int low = HexDigit(line[i + 1]);
        // Columns count from 1 with the colon as column 1, so the digit at index 1 is reported as
        // column 2.
        if (high < 0 || low < 0)
            return reason = "character that is not a hex digit at column " + std::to_string(high < 0 ? i + 1 : i + 2), false;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    // The five are the length byte, two address bytes, the type and the checksum. With them
    // present, the fixed indexes used below exist.
    if (bytes.size() < 5)
        return reason = "record shorter than its fixed fields", false;
    const size_t count = bytes[0];
    if (bytes.size() != count + 5)
        return reason = "length field says " + std::to_string(count) + " data bytes, the record holds " +
                        std::to_string(bytes.size() - 5),
               false;
    unsigned sum = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        sum += bytes[i];
    // The checksum makes all bytes of the record add up to 0 modulo 256. For ":00000001FF" the sum
    // is 0x01 and 0x100 - 0x01 = 0xFF. The outer mask turns 0x100 into 0 when the low byte of the
    // sum is already 0.
    const unsigned expected = (0x100 - (sum & 0xFF)) & 0xFF;
    if (bytes.back() != expected)
        return reason = "record checksum is " + Hex(bytes.back(), 2) + ", expected " + Hex(expected, 2), false;
    const unsigned type = bytes[3];
    // Checked before the cast, so that the enum holds one of its named values in the switches that
    // follow.
    if (type > static_cast<unsigned>(eHexRecordType::START_LINEAR_ADDRESS))
        return reason = "unknown record type " + Hex(type, 2), false;
    out.type = static_cast<eHexRecordType>(type);
    const int required = RequiredCount(out.type);
    if (required >= 0 && count != static_cast<size_t>(required))
        return reason = "record type " + Hex(type, 2) + " must carry " + std::to_string(required) + " data bytes, not " +
                        std::to_string(count),
               false;
    out.offset = static_cast<uint16_t>(bytes[1] << 8 | bytes[2]);
    // Provisional: a single line does not know its base address, which ParseInto adds for data
    // records.
    out.address = out.offset;
    out.data.assign(bytes.begin() + 4, bytes.end() - 1);
    out.text = line;
    return true;
}

namespace
{
bool ParseInto(const std::string& text, const sHexTarget& target, sHexImage& out, std::string& reason)
{
    if (text.size() > cIntelHex::MAX_FILE_BYTES)
        return reason = "file larger than " + std::to_string(cIntelHex::MAX_FILE_BYTES) + " bytes", false;
    uint32_t base = 0;
    bool ended = false;
    unsigned lineNumber = 0;
    size_t position = 0;
    while (position < text.size())
    {
        size_t end = text.find('\n', position);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(position, end - position);
        // When the last line has no line end, this moves past the end of the text and stops the
        // loop.
        position = end + 1;
        // Counted before blank lines are skipped, so the reported number matches the line's place
        // in the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        // Blank lines were skipped above, so they may still follow the end record.
        if (ended)
            return reason = where + "text after the end record", false;
        sHexRecord record;
        std::string why;
        if (!cIntelHex::ParseRecord(line, record, why))
            return reason = where + why, false;
        record.lineNumber = lineNumber;
        switch (record.type)
        {
        case eHexRecordType::DATA:
            // An empty data record is kept in the list but neither placed nor counted; with no
            // bytes, the last address would come out one below the first.
            if (!record.data.empty())
            {
                // A record may fill its 64 KiB block to the end but not wrap: offset 0xFFF0 with
                // 16 bytes gives exactly 0x10000 and passes, 17 bytes do not.
                if (record.offset + record.data.size() > 0x10000)
                    return reason = where + "data record crosses a 64 KiB boundary", false;
                record.address = base + record.offset;
                const uint32_t last = record.address + static_cast<uint32_t>(record.data.size()) - 1;
                if (!target.Contains(record.address, last))
                    return reason = where + "data at " + Hex(record.address, 6) + ".." + Hex(last, 6) +
                                    " lies outside the memory of the " + target.name,
                           false;
                out.dataBytes += record.data.size();
                ++out.dataRecords;
            }
            break;
        case eHexRecordType::END_OF_FILE:
            ended = true;
            break;
        case eHexRecordType::EXTENDED_SEGMENT_ADDRESS:
            // Each extended address record replaces the base and does not add to it. Segment
            // 0x1000 gives 0x10000 here; in the linear case below, 0x0030 gives 0x300000.
            base = BigEndian(record.data) << 4;
            break;
        case eHexRecordType::EXTENDED_LINEAR_ADDRESS:
            base = BigEndian(record.data) << 16;
            break;
        case eHexRecordType::START_SEGMENT_ADDRESS:
            out.hasStartAddress = true;
            // The upper half is the segment and the lower half the offset: 12 34 00 10 gives
            // 0x12340 + 0x10 = 0x12350. If several start records occur, the last one wins.
            out.startAddress = (BigEndian(record.data) >> 16 << 4) + (BigEndian(record.data) & 0xFFFF);
            break;
        case eHexRecordType::START_LINEAR_ADDRESS:
            out.hasStartAddress = true;
            out.startAddress = BigEndian(record.data);
            break;
        }
        out.records.push_back(std::move(record));
    }
    if (!ended)
        return reason = "no end record (type 01)", false;
    if (out.dataBytes == 0)
        return reason = "no data to write", false;
    return true;
}
} // namespace

bool cIntelHex::Parse(const std::string& text, const sHexTarget& target, sHexImage& out, std::string& reason)
{
    out = sHexImage();
    if (ParseInto(text, target, out, reason))
        return true;
    // ParseInto fills the image as it goes, so a refusal midway would otherwise leave the records
    // read so far with the caller.
    out = sHexImage();
    return false;
}
