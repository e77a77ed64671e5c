/*
 * Feeds hex texts to cIntelHex::Parse and compares the image or the refusal with exact expected
 * values. Accepted texts are checked for addresses, counts and start address. Refused texts go
 * through Refusal, which turns the outcome into one string, so a table row needs just a text and
 * its reason. The memory limits come from kTarget, and the rows at the edges of memory depend on
 * its two ranges.
 */
#include "instrument/install/intel-hex.h"

#include <gtest/gtest.h>

namespace
{
// A well-known small program at 0x0100..0x013F.
const char* const kProgram = ":10010000214601360121470136007EFE09D2190140\n"
                             ":100110002146017E17C20001FF5F16002148011928\n"
                             ":10012000194E79234623965778239EDA3F01B2CAA7\n"
                             ":100130003F0156702B5E712B722B732146013421C7\n"
                             ":00000001FF\n";

// Both ends of a range belong to it: 0x01FFFF and 0x30000F may be written, 0x020000 and 0x300010
// may not. The name appears word for word in the refusals of data outside the memory.
const sHexTarget kTarget{"test board", {{0x000000, 0x01FFFF}, {0x300000, 0x30000F}}};

std::string Refusal(const std::string& text, const sHexTarget& target = kTarget)
{
    sHexImage image;
    std::string reason;
    // "accepted" equals none of the expected reasons, so a text that Parse takes makes the
    // comparison fail.
    if (cIntelHex::Parse(text, target, image, reason))
        return "accepted";
    EXPECT_TRUE(image.records.empty()) << "a refused file leaves no records";
    return reason;
}
} // namespace

TEST(IntelHex, ReadsAValidFileWithItsAbsoluteAddressesAndLines)
{
    sHexImage image;
    std::string reason;
    ASSERT_TRUE(cIntelHex::Parse(kProgram, kTarget, image, reason)) << reason;
    ASSERT_EQ(image.records.size(), 5u);
    EXPECT_EQ(image.dataRecords, 4u);
    EXPECT_EQ(image.dataBytes, 64u);
    EXPECT_EQ(image.records[1].address, 0x0110u);
    EXPECT_EQ(image.records[1].data.front(), 0x21);
    EXPECT_EQ(image.records[1].text, ":100110002146017E17C20001FF5F16002148011928");
    EXPECT_EQ(image.records[1].lineNumber, 2u);
    EXPECT_EQ(image.records.back().type, eHexRecordType::END_OF_FILE);
    EXPECT_FALSE(image.hasStartAddress);
}

TEST(IntelHex, ExtendedAddressesAndStartRecordsPlaceTheData)
{
    struct
    {
        const char* text;
        uint32_t firstDataAddress;
        bool hasStart;
        uint32_t start;
    } const cases[] = {
        // Extended linear address 0x0030 puts the data at 0x300000 (configuration words).
        {":020000040030CA\n:0400000001020304F2\n:00000001FF\n", 0x300000, false, 0},
        // Extended segment address 0x1000 gives base 0x10000; lower-case digits and CR LF.
        {":020000021000ec\r\n:0400100001020304e2\r\n:00000001ff\r\n", 0x10010, false, 0},
        // A start linear address record is recognised and kept.
        {":0400000001020304F2\n:0400000500000100F6\n:00000001FF\n", 0x0, true, 0x100},
        // A start segment address CS:IP = 0x0001:0x0002 is 0x12.
        {":0400000001020304F2\n:0400000300010002F6\n:00000001FF\n", 0x0, true, 0x12},
        // Blank lines are skipped, also after the end record.
        {"\n:0400000001020304F2\n\n:00000001FF\n\n", 0x0, false, 0},
    };
    for (const auto& c : cases)
    {
        sHexImage image;
        std::string reason;
        ASSERT_TRUE(cIntelHex::Parse(c.text, kTarget, image, reason)) << c.text << reason;
        // An address record can stand before the data, so the first DATA record is searched by
        // type instead of taking the first element.
        const sHexRecord* data = nullptr;
        for (const sHexRecord& r : image.records)
            if (r.type == eHexRecordType::DATA && data == nullptr)
                data = &r;
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->address, c.firstDataAddress) << c.text;
        EXPECT_EQ(image.hasStartAddress, c.hasStart) << c.text;
        EXPECT_EQ(image.startAddress, c.start) << c.text;
    }
}

TEST(IntelHex, RefusesEveryMalformedFileWithTheLineAndReason)
{
    // Where a row breaks two rules it also fixes the order of the checks: ":05000000010203040A"
    // would need checksum 0xF1, yet its length is reported. Columns count from 1 at the colon,
    // which puts the G at 16. Four bytes from offset 0xFFFE would end at 0x10001, hence the 64 KiB
    // refusal.
    struct
    {
        const char* text;
        const char* reason;
    } const cases[] = {
        {":0400000001020304F3\n:00000001FF\n", "line 1: record checksum is 0xF3, expected 0xF2"},
        {"0400000001020304F2\n:00000001FF\n", "line 1: no start code ':'"},
        {":04000000010203G4F2\n:00000001FF\n", "line 1: character that is not a hex digit at column 16"},
        {":0400000001020304F\n:00000001FF\n", "line 1: odd number of hex digits"},
        {":05000000010203040A\n:00000001FF\n", "line 1: length field says 5 data bytes, the record holds 4"},
        {":00000001\n", "line 1: record shorter than its fixed fields"},
        {":0400000601020304EC\n:00000001FF\n", "line 1: unknown record type 0x06"},
        {":0100000400FB\n:00000001FF\n", "line 1: record type 0x04 must carry 2 data bytes, not 1"},
        {":0400000001020304F2\n", "no end record (type 01)"},
        {":0400000001020304F2\n:00000001FF\n:0400000001020304F2\n", "line 3: text after the end record"},
        {":00000001FF\n", "no data to write"},
        {"", "no end record (type 01)"},
        {" :0400000001020304F2\n:00000001FF\n", "line 1: no start code ':'"},
        // 0x020000 lies past the 128 KiB program memory.
        {":020000040002F8\n:0400000001020304F2\n:00000001FF\n",
         "line 2: data at 0x020000..0x020003 lies outside the memory of the test board"},
        // Last byte one past the end of the configuration region.
        {":020000040030CA\n:04000D0001020304E5\n:00000001FF\n",
         "line 2: data at 0x30000D..0x300010 lies outside the memory of the test board"},
        {":04FFFE0001020304F5\n:00000001FF\n", "line 1: data record crosses a 64 KiB boundary"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.text), c.reason) << c.text;
}

TEST(IntelHex, RefusesAFileLargerThanAnyModuleFlash)
{
    // One byte over 8 MiB, made of blank lines. Without the size check this text would still be
    // refused, but for its missing end record, so the exact reason shows which check stopped it.
    std::string huge(cIntelHex::MAX_FILE_BYTES + 1, '\n');
    EXPECT_EQ(Refusal(huge), "file larger than 8388608 bytes");
}
