// The byte formats of the balance protocol, from tables: requests byte for byte, replies
// through the receiver and the block decoder.
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-sartorius-frame.h"
#include "instrument/communications/protocol-sartorius.h"
#include "tests/support/hex-bytes.h"

#include <gtest/gtest.h>

using namespace xbpi;

namespace
{
// The protocol object holds the function table; its port is never used here.
struct sTable
{
    // The port is declared before the protocol because members are built in declaration order and
    // the protocol's constructor takes the port.
    cCommMemory port;
    cProtocolSartorius sar{port};
};

// The function is taken by value, so the inputs are set on a copy and the table entry keeps its
// own. Numeric inputs are given as decimal text.
cXBPIFunction With(cXBPIFunction f, const std::string& i1, const std::string& i2 = "", const std::string& i3 = "")
{
    f.input1 = i1;
    f.input2 = i2;
    f.input3 = i3;
    return f;
}

std::string Request(const std::vector<cXBPIFunction>& functions)
{
    std::string frame;
    EXPECT_TRUE(BuildRequest(functions, frame));
    return Hex(frame);
}
} // namespace

TEST(XbpiFrame, RequestsAreFramedByteForByte)
{
    sTable t;
    cProtocolSartorius& s = t.sar;
    // A frame is a length byte, the header 01, the function blocks and a sum. The length counts
    // what follows it, the sum included: 04 stands before 01 09 01 0F. The sum is the low byte of
    // all bytes before it, here 4 + 1 + 9 + 1 = 0F. The reading set adds up to 304, which leaves
    // 30 hex, and its three functions share one length and one sum.
    struct
    {
        const char* name;
        std::vector<cXBPIFunction> functions;
        const char* frame;
    } const cases[] = {
        {"serial number", {s.readSerialNumber}, "04 01 09 01 0F"},
        {"software version, code 0", {s.readSoftwareVersion}, "03 01 08 0C"},
        {"restart 1", {With(s.initiateRestart, "1")}, "06 01 09 58 21 01 8A"},
        {"memory bank, two code bytes and a 16-bit input",
         {With(s.readMemoryBank, "0", "16", "8")},
         "0C 01 0A 10 1C 21 00 22 00 10 21 08 BF"},
        {"xBPI", {s.setXbpi}, "04 01 09 5A 68"},
        {"xBPI baud 4", {With(s.setXbpiBaud, "4")}, "06 01 09 5C 21 04 91"},
        // The reading set: net value with "1", temperature with its empty input, status block.
        {"reading set",
         {With(s.readNetValueHighRes, "1"), s.readTemperature, s.readPlatformStatusBlock},
         "0C 01 09 1F 21 01 09 76 21 00 09 30 30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Request(c.functions), c.frame) << c.name;
}

TEST(XbpiFrame, FunctionCodesTakeAsManyBytesAsTheyNeed)
{
    // The low digit of the block header tells how many code bytes follow, high byte first. Code 0
    // needs none and is the bare 08; 255 still fits one byte, and 256 becomes 0A 01 00.
    struct
    {
        int code;
        const char* block;
    } const cases[] = {
        {0, "08"}, {1, "09 01"}, {255, "09 FF"}, {256, "0A 01 00"}, {4125, "0A 10 1D"}, {0x123456, "0B 12 34 56"},
    };
    for (const auto& c : cases)
    {
        std::vector<unsigned char> block;
        const cXBPIFunction f("f", c.code, cXBPIFunction::DT_NONE, cXBPIFunction::DT_NONE, cXBPIFunction::DT_NONE,
                              cXBPIFunction::DT_ACK, false, false);
        EXPECT_TRUE(AppendFunctionBlock(block, f)) << c.code;
        EXPECT_EQ(Hex(block), c.block) << c.code;
    }
}

TEST(XbpiFrame, DataBlocksByType)
{
    // The block header joins a class with a byte count: 22 is unsigned with two bytes, 14 signed
    // with four, and 42 text with two. Numbers go high byte first. A float block counts five
    // bytes, the four of the float and a zero after them. An empty unsigned input is still sent,
    // as 21 00, while the types without data append nothing. DT_BYTES takes the byte vector and
    // ignores the text.
    struct
    {
        DataType type;
        std::string value;
        std::vector<unsigned char> bytes;
        const char* block;
    } const cases[] = {
        {cXBPIFunction::DT_NONE, "5", {}, ""},
        {cXBPIFunction::DT_ACK, "5", {}, ""},
        {cXBPIFunction::DT_UNSIGNED8, "200", {}, "21 C8"},
        {cXBPIFunction::DT_UNSIGNED8, "", {}, "21 00"},
        {cXBPIFunction::DT_UNSIGNED16, "300", {}, "22 01 2C"},
        {cXBPIFunction::DT_SIGNED, "-2", {}, "14 FF FF FF FE"},
        {cXBPIFunction::DT_SIGNED, "258", {}, "14 00 00 01 02"},
        {cXBPIFunction::DT_FLOAT, "1", {}, "35 3F 80 00 00 00"},
        {cXBPIFunction::DT_FLOAT, "-2.5", {}, "35 C0 20 00 00 00"},
        {cXBPIFunction::DT_STRING, "AB", {}, "42 41 42"},
        {cXBPIFunction::DT_STRING, "", {}, "40"},
        {cXBPIFunction::DT_BYTES, "ignored", {0x00, 0xFF}, "42 00 FF"},
    };
    for (const auto& c : cases)
    {
        std::vector<unsigned char> block;
        EXPECT_TRUE(AppendDataBlock(block, c.type, c.value, c.bytes)) << c.type << " " << c.value;
        EXPECT_EQ(Hex(block), c.block) << c.type << " " << c.value;
    }
}

TEST(XbpiFrame, OverlongInputsAndBadFunctionsAreRefusedNotCut)
{
    const std::string longest(MAX_TEXT, 'x');
    std::vector<unsigned char> block;
    EXPECT_TRUE(AppendDataBlock(block, cXBPIFunction::DT_STRING, longest, {}));
    // The 64 bytes are one header and 63 of text. The header is 0x40 + 63 = 0x7F; one more byte of
    // text would carry into the high bit, which replies do not accept as a block class.
    EXPECT_EQ(block.size(), 64u);
    EXPECT_EQ(block[0], 0x7F);
    block.clear();
    EXPECT_FALSE(AppendDataBlock(block, cXBPIFunction::DT_STRING, longest + "x", {}));
    EXPECT_FALSE(AppendDataBlock(block, cXBPIFunction::DT_BYTES, "", std::vector<unsigned char>(64, 1)));
    // A refused block appends nothing, not even its header, so the caller's vector stays as it
    // was.
    EXPECT_TRUE(block.empty());

    sTable t;
    cProtocolSartorius& s = t.sar;
    cXBPIFunction memory = With(t.sar.writeMemoryBank, "0", "16");
    memory.inputBytes.assign(64, 0xAA);
    cXBPIFunction negative = s.setXbpi;
    negative.code = -1;
    // One such function takes 66 bytes: two for the code block, one text header and 63 of text.
    // Five make 330, more than a length byte can hold.
    const std::vector<cXBPIFunction> five(5, With(s.writeUserId, longest));
    struct
    {
        const char* name;
        std::vector<cXBPIFunction> functions;
    } const refused[] = {
        {"empty list", {}},
        {"text over 63", {With(s.writeUserId, longest + "x")}},
        {"bytes over 63", {memory}},
        // A negative code would otherwise go out as function 0.
        {"negative code first", {negative}},
        {"negative code later", {s.setXbpi, negative}},
        {"longer than the length byte says", five},
    };
    for (const auto& c : refused)
    {
        // The frame starts with old content to show that a refusal clears it. A caller that kept
        // the string could not send the remains of an earlier request.
        std::string frame = "left";
        EXPECT_FALSE(BuildRequest(c.functions, frame)) << c.name;
        EXPECT_TRUE(frame.empty()) << c.name;
    }
    std::string frame;
    EXPECT_TRUE(BuildRequest(std::vector<cXBPIFunction>(3, With(s.writeUserId, longest)), frame));
    // Three functions still fit: 3 * 66 = 198 bytes of blocks plus length, header and sum give
    // 201, with 200 in the length byte.
    EXPECT_EQ(frame.size(), 3u + 3 * 66);
}

namespace
{
// The first five take the parser's own numbers, so that Decode can cast its result directly.
// BAD_CHECKSUM has no parser result behind it: the receiver reports that case, and the frame never
// reaches the parser.
enum eOutcome
{
    ACCEPTED = REPLY_ACCEPTED,
    WRONG_LENGTH = REPLY_WRONG_LENGTH,
    WRONG_HEADER = REPLY_WRONG_HEADER,
    UNKNOWN_BLOCK = REPLY_UNKNOWN_BLOCK,
    PAST_CHECKSUM = REPLY_PAST_CHECKSUM,
    BAD_CHECKSUM
};

struct sDecoded
{
    eOutcome outcome = BAD_CHECKSUM;
    std::vector<sBlock> blocks;
};

// The bytes through the receiver; a complete frame (or bytes the receiver cannot complete)
// through the decoder, the functions answering the blocks in order.
sDecoded Decode(const std::string& bytes, const std::vector<cXBPIFunction>& functions, int previousUnit = MASS_INVALID)
{
    sDecoded d;
    cReceiver r;
    std::vector<uint8_t> frame;
    bool checksum = false;
    for (char c : bytes)
    {
        const cReceiver::eEvent e = r.Take(static_cast<uint8_t>(c), 0);
        if (e == cReceiver::EVENT_FRAME)
            frame = r.Frame();
        // The flag stays set once a bad sum was seen, so later bytes cannot turn the outcome into
        // another one.
        checksum = checksum || e == cReceiver::EVENT_CHECKSUM;
    }
    if (checksum)
        return d;
    // Bytes that never became a frame go to the parser as they are, which is how its own length
    // check gets tested. In "05 41 00 46" the length byte promises five bytes and only three
    // follow, so the receiver would wait for more.
    if (frame.empty())
        frame.assign(bytes.begin(), bytes.end());
    // The first callback offers the function that should answer the coming block, and the second
    // moves on once a block is recorded. After the last function it returns null, so a surplus
    // block is not recorded: two acknowledges for one function give one entry.
    size_t next = 0;
    d.outcome = static_cast<eOutcome>(ParseReply(
        frame.data(), frame.size(), previousUnit,
        [&]() { return next < functions.size() ? &functions[next] : nullptr; },
        [&](const sBlock& b) {
            d.blocks.push_back(b);
            ++next;
        }));
    return d;
}

std::string Describe(const sBlock& b)
{
    // The block's kind is the index here, so the words must stay in the order of the kind
    // enumerators.
    static const char* const kinds[] = {"ack", "status", "value", "measured", "nothing"};
    std::string text = std::string(kinds[b.kind]) + " type " + std::to_string(b.type);
    if (b.kind == sBlock::BLOCK_STATUS)
        text += " code " + std::to_string(b.status);
    // Only plain values print their content. Measured values show just their kind, because their
    // fields have a test of their own.
    if (b.kind == sBlock::BLOCK_VALUE)
        text += " \"" + b.text + "\"";
    if (b.platformStatus)
        text += " platform";
    return text;
}
} // namespace

TEST(XbpiFrame, RepliesDecodeByBlockClass)
{
    sTable t;
    cProtocolSartorius& s = t.sar;
    // A number or status code that runs into the checksum refuses the frame: in "04 41 22 FF 66"
    // the header 22 wants two bytes and only FF is left before the sum. Text that runs too far is
    // accepted but recorded as nothing. So are floats of four bytes instead of five and serial
    // numbers of four bytes, since their length does not suit the function. One signed byte FF
    // reads as 255, while four signed bytes FF FF FF FE read as -2.
    struct
    {
        const char* name;
        std::vector<cXBPIFunction> functions;
        const char* bytes;
        eOutcome outcome;
        // The platform status texts are built with an explicit length because they contain zero
        // bytes; a plain literal would end at the first one and the comparison would miss the
        // rest.
        std::vector<std::string> blocks;
    } const cases[] = {
        {"acknowledge", {s.initiateTare}, "03 41 00 44", ACCEPTED, {"ack type 1"}},
        {"status: function number invalid", {s.initiateTare}, "04 41 01 04 4A", ACCEPTED, {"status type 1 code 4"}},
        {"status of no known code", {s.initiateTare}, "04 41 02 0C 53", ACCEPTED, {"status type 1 code 12"}},
        {"unsigned byte", {s.readSystemStatus}, "04 41 21 FF 65", ACCEPTED, {"value type 3 \"255\""}},
        {"signed byte is not sign-extended", {s.readGrossBarGraph}, "04 41 11 FF 55", ACCEPTED, {"value type 2 \"255\""}},
        {"signed word", {s.readGrossBarGraph}, "07 41 14 FF FF FF FE 57", ACCEPTED, {"value type 2 \"-2\""}},
        {"float", {s.readTemperature}, "08 41 35 3F 80 00 00 00 3D", ACCEPTED, {"value type 5 \"1.00000000e+00\""}},
        {"float of four bytes carries nothing", {s.readTemperature}, "07 41 34 3F 80 00 00 3B", ACCEPTED,
         {"nothing type 5"}},
        {"serial number as hex digits", {s.readSerialNumber}, "08 41 45 0A 1B 2C 3D 4E 6A", ACCEPTED,
         {"value type 6 \"0a1b2c3d4e\""}},
        {"serial number of four bytes", {s.readSerialNumber}, "07 41 44 0A 1B 2C 3D 1A", ACCEPTED, {"nothing type 6"}},
        {"text", {s.readModelId}, "06 41 43 41 42 43 50", ACCEPTED, {"value type 6 \"ABC\""}},
        {"platform status", {s.readPlatformStatusBlock}, "0B 41 48 00 01 02 08 04 05 06 07 B5", ACCEPTED,
         {std::string("value type 6 \"") + std::string("\x00\x01\x02\x08\x04\x05\x06\x07", 8) + "\" platform"}},
        {"platform status of seven bytes is only text", {s.readPlatformStatusBlock},
         "0A 41 47 00 01 02 08 04 05 06 AC", ACCEPTED,
         {std::string("value type 6 \"") + std::string("\x00\x01\x02\x08\x04\x05\x06", 7) + "\""}},
        {"bad checksum", {s.initiateTare}, "03 41 00 45", BAD_CHECKSUM, {}},
        {"wrong header", {s.initiateTare}, "03 42 00 45", WRONG_HEADER, {}},
        {"wrong length", {s.initiateTare}, "05 41 00 46", WRONG_LENGTH, {}},
        {"integer past the checksum", {s.readSystemStatus}, "04 41 22 FF 66", PAST_CHECKSUM, {}},
        {"float past the checksum", {s.readTemperature}, "07 41 35 3F 80 00 00 3C", PAST_CHECKSUM, {}},
        {"status code past the checksum", {s.initiateTare}, "03 41 01 45", PAST_CHECKSUM, {}},
        {"text past the checksum records nothing", {s.readModelId}, "05 41 45 41 42 0E", ACCEPTED, {"nothing type 6"}},
        {"unknown block class", {s.initiateTare}, "03 41 05 49", UNKNOWN_BLOCK, {}},
        {"block header with the high bit", {s.initiateTare}, "03 41 80 C4", UNKNOWN_BLOCK, {}},
        {"text longer than the frame", {s.readModelId}, "03 41 44 88", ACCEPTED, {"nothing type 6"}},
        {"nothing after the header", {s.initiateTare}, "02 41 43", ACCEPTED, {}},
        {"more blocks than functions", {s.initiateTare}, "04 41 00 00 45", ACCEPTED, {"ack type 1"}},
        {"reading set in one frame",
         {s.readNetValueHighRes, s.readTemperature, s.readPlatformStatusBlock},
         "1A 41 48 3F C0 00 00 00 00 03 05 35 41 B4 00 00 00 48 00 00 00 08 00 00 00 00 24",
         ACCEPTED,
         {"measured type 6", "value type 5 \"2.25000000e+01\"",
          std::string("value type 6 \"") + std::string("\x00\x00\x00\x08\x00\x00\x00\x00", 8) + "\" platform"}},
    };
    for (const auto& c : cases)
    {
        const sDecoded d = Decode(Bytes(c.bytes), c.functions);
        EXPECT_EQ(d.outcome, c.outcome) << c.name;
        std::vector<std::string> blocks;
        for (const sBlock& b : d.blocks)
            blocks.push_back(Describe(b));
        // Blocks are compared only for accepted frames, so what was recorded before a refusal is
        // left open.
        if (d.outcome == ACCEPTED)
        {
            EXPECT_EQ(blocks, c.blocks) << c.name;
        }
    }
    EXPECT_STREQ(StatusText(4), "Function number invalid");
    EXPECT_STREQ(StatusText(1), "Function not ready");
    EXPECT_STREQ(StatusText(11), "Internal error(0x0B)");
    // Codes without a text give a null pointer, which a caller must test before making a string of
    // it.
    EXPECT_EQ(StatusText(0), nullptr);
    EXPECT_EQ(StatusText(12), nullptr);
}

TEST(XbpiFrame, MeasuredValueFieldsAndUnits)
{
    sTable t;
    // 1.5, value status 0x21, unit byte 0x23 (kilograms, flag 5), reading byte 0x95 (type 5, field 1, flag 7).
    const sDecoded kg = Decode(Bytes("0B 41 48 3F C0 00 00 00 21 23 95 6C"), {t.sar.readNetValueHighRes});
    ASSERT_EQ(kg.blocks.size(), 1u);
    const sMeasuredValue& m = kg.blocks[0].measured;
    EXPECT_EQ(kg.blocks[0].kind, sBlock::BLOCK_MEASURED);
    EXPECT_FLOAT_EQ(m.value, 1.5f);
    // The status byte is split into its two hex digits: 0x21 gives 1 low and 2 high.
    EXPECT_EQ(m.valueStatusLow, 1);
    EXPECT_EQ(m.valueStatusHigh, 2);
    // The unit code is the low five bits and the flags are the three above: 0x23 = 0x20 + 3, so
    // code 3 with flag 5 set.
    EXPECT_EQ(m.unitCode, 3);
    EXPECT_EQ(m.massUnit, KILOGRAMS);
    EXPECT_TRUE(m.unitFlag5);
    EXPECT_FALSE(m.unitFlag6);
    EXPECT_FALSE(m.unitFlag7);
    // 0x95 = 0x80 + 0x10 + 0x05, which gives flag 7, field 1 and type 5.
    EXPECT_EQ(m.readingType, 5);
    EXPECT_EQ(m.readingField, 1);
    EXPECT_FALSE(m.readingFlag6);
    EXPECT_TRUE(m.readingFlag7);

    // Unit code 4 has no mass unit: the previous one stays.
    const sDecoded unknown = Decode(Bytes("0B 41 48 3F C0 00 00 00 21 04 95 4D"), {t.sar.readNetValueHighRes}, GRAMS);
    ASSERT_EQ(unknown.blocks.size(), 1u);
    // unitKnown is what tells a unit kept from an earlier reading from one that this reply really
    // named.
    EXPECT_FALSE(unknown.blocks[0].unitKnown);
    EXPECT_EQ(unknown.blocks[0].measured.massUnit, GRAMS);

    // The same eight bytes for a function without a measured-value reply are text.
    const sDecoded text = Decode(Bytes("0B 41 48 3F C0 00 00 00 21 23 95 6C"), {t.sar.readModelId});
    ASSERT_EQ(text.blocks.size(), 1u);
    EXPECT_EQ(text.blocks[0].kind, sBlock::BLOCK_VALUE);

    // The conversion itself knows no previous unit and gives MASS_INVALID for a code without one;
    // keeping the old unit is left to the reply parser. 31 is the largest code five bits can hold.
    const struct
    {
        int code;
        int unit;
    } units[] = {{2, GRAMS}, {3, KILOGRAMS}, {5, POUNDS}, {6, OUNCES}, {0, MASS_INVALID}, {4, MASS_INVALID}, {31, MASS_INVALID}};
    for (const auto& u : units)
        EXPECT_EQ(MassUnitOfCode(u.code), u.unit) << u.code;
}

TEST(XbpiFrame, ReceiverFindsTheNextGoodFrame)
{
    const std::string ack = Bytes("03 41 00 44");
    struct
    {
        const char* name;
        std::string before; // bytes in front of the good frame
        int64_t pauseUs;    // between them and the good frame
    } const cases[] = {
        {"nothing", "", 0},
        {"zero bytes", Bytes("00 00"), 0},
        {"first bytes that can never complete", Bytes("01 02 FF"), 0},
        {"a frame with a bad sum", Bytes("03 41 00 45"), 0},
        {"a half frame, then a pause", Bytes("10 41 21"), PAUSE_US},
        {"a frame cut short, then a pause", Bytes("1A 41 48 3F C0 00"), PAUSE_US + 5000},
    };
    for (const auto& c : cases)
    {
        cReceiver r;
        int64_t now = 1000;
        for (char b : c.before)
            r.Take(static_cast<uint8_t>(b), now);
        // NoteEmpty is how the receiver learns that the line was silent. The half frame announces
        // 16 bytes after its first and would otherwise swallow the good frame. A silence of
        // exactly PAUSE_US is enough to drop it.
        if (c.pauseUs > 0)
        {
            now += c.pauseUs;
            r.NoteEmpty(now);
        }
        int frames = 0;
        for (char b : ack)
            frames += r.Take(static_cast<uint8_t>(b), now) == cReceiver::EVENT_FRAME;
        EXPECT_EQ(frames, 1) << c.name;
        EXPECT_EQ(Hex(r.Frame()), "03 41 00 44") << c.name;
        // Nothing is gathered any more once a frame is complete, yet Frame still hands out the
        // finished one.
        EXPECT_EQ(r.Gathered(), 0u) << c.name;
    }

    // Without a pause the half frame takes the good one's bytes; a frame split by less than a
    // pause is still one frame.
    cReceiver r;
    r.Take(0x10, 0);
    r.NoteEmpty(PAUSE_US - 1);
    for (char b : ack)
        EXPECT_NE(r.Take(static_cast<uint8_t>(b), PAUSE_US), cReceiver::EVENT_FRAME);
    // One byte of the half frame and four of the good one are held, out of the 17 that the length
    // 0x10 asks for.
    EXPECT_EQ(r.Gathered(), 5u);

    cReceiver split;
    split.Take(0x03, 0);
    split.Take(0x41, 0);
    split.NoteEmpty(PAUSE_US - 1);
    // The late time passed to Take does not split the frame. Only an empty port noted for long
    // enough does, so a program that polls slowly keeps bytes that arrived together.
    split.Take(0x00, PAUSE_US + 20000);
    EXPECT_EQ(split.Take(0x44, PAUSE_US + 20000), cReceiver::EVENT_FRAME);
}

TEST(XbpiFrame, PlatformStatusKeepsTheBlockBefore)
{
    cPlatformStatus none;
    cPlatformStatus a;
    EXPECT_TRUE(a == none);
    // A block that is not eight bytes long is refused and changes nothing.
    EXPECT_FALSE(a.Update({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(a.current.empty());
    EXPECT_TRUE(a.Update({9, 1, 2, 3, 4, 5, 6, 10}));
    EXPECT_TRUE(a != none);
    EXPECT_TRUE(a.Update({8, 1, 2, 3, 4, 5, 6, 14}));
    EXPECT_EQ(a.byte0, 8);
    EXPECT_EQ(a.byte0Value, 8);
    EXPECT_EQ(a.previous, (std::list<unsigned char>{9, 1, 2, 3, 4, 5, 6, 10}));
    EXPECT_EQ(a.bytes1to6, (std::array<unsigned char, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a.byte7, 14);
    EXPECT_EQ(a.previousByte7, 10);
    // The increase is taken against byte 7 of the block before: 14 - 10 = 4.
    EXPECT_EQ(a.byte7Increase, 4);
    EXPECT_TRUE(a.Update({8, 1, 2, 3, 4, 5, 6, 200}));
    EXPECT_EQ(a.byte7Increase, 186); // bytes compared unsigned
    EXPECT_TRUE(a.Update({8, 1, 2, 3, 4, 5, 6, 3}));
    // Falling from 200 to 3 counts as no increase; it is neither negative nor taken as a wrap,
    // which would give 59.
    EXPECT_EQ(a.byte7Increase, 0);

    // Byte 7 is a counter, not part of the status.
    cPlatformStatus b;
    b.Update({8, 1, 2, 3, 4, 5, 6, 99});
    // The first object has seen several blocks and the second only one, so the stored previous
    // block does not count in the comparison either.
    EXPECT_TRUE(a == b);
    b.Update({8, 1, 2, 3, 4, 5, 7, 99});
    EXPECT_TRUE(a != b);
}

TEST(XbpiFrame, HexDigitsOfEitherCase)
{
    EXPECT_EQ(cProtocolSartorius::hextochar("1f"), 31);
    EXPECT_EQ(cProtocolSartorius::hextochar("1F"), 31);
    // A character that is no hex digit counts as zero, so "1g" is 1 * 16 + 0. The result alone
    // cannot tell bad input from a real zero.
    EXPECT_EQ(cProtocolSartorius::hextochar("1g"), 16);
    EXPECT_EQ(cProtocolSartorius::hextochar("ff"), 255);
    EXPECT_EQ(cProtocolSartorius::hextochar(""), 0);
}

TEST(XbpiFrame, TheFunctionTableAsTheModuleKnowsIt)
{
    sTable t;
    cProtocolSartorius& s = t.sar;
    // Descriptions that are easy to get wrong by a byte.
    EXPECT_EQ(s.readGrossValue.description, "Read measured value \xE2\x80\x93 gross");
    EXPECT_EQ(s.readTareValue.description, "Read measured value \xE2\x80\x93 tare");
    EXPECT_EQ(s.readNetValue.description, "Read measured value - net");
    EXPECT_EQ(s.interruptZero.description, "Interrupt -zero function");
    EXPECT_EQ(s.productionMode.description, "Temporary Production  Mode");
    EXPECT_EQ(s.activateLinWeightMode.description, "Activate \"Change linearization weights\" mode");
    EXPECT_EQ(s.endLinWeightMode.description, "End \"Change linearization weight\" mode");
    EXPECT_EQ(s.switchAmbient.description, "Switch the \"Ambient conditions\" setting");
    EXPECT_EQ(s.readAmbient.description, "Read the \"Ambient conditions\" setting");

    // Every member a function of its own, each answering the way its reply is decoded.
    const cXBPIFunction* all[] = {
        &s.readNetValue, &s.readGrossValue, &s.readTareValue, &s.loadInternalWeight, &s.readTemperature, &s.readMax,
        &s.productionMode, &s.readMemoryBank, &s.writeMemoryBank, &s.initiateTare, &s.interruptTare, &s.initiateZero,
        &s.interruptZero, &s.initiateZeroTare, &s.interruptZeroTare, &s.deleteTares, &s.initiateAppTare,
        &s.interruptAppTare, &s.readAppTare, &s.writeAppTare, &s.startAdjustment, &s.interruptAdjustment,
        &s.readAdjustmentResult, &s.readParameter, &s.writeParameter, &s.readLockFlags, &s.saveNonVolatile,
        &s.readPlatformStatusBlock, &s.readSystemStatus, &s.readPlatformStatus, &s.readAdjustmentStatus,
        &s.readTimeStamp, &s.initiateRestart, &s.reconfigureSystem, &s.readGrossBarGraph, &s.resetTemporaryError,
        &s.readModelId, &s.readSerialNumber, &s.readUserId, &s.writeUserId, &s.readManufacturerId,
        &s.readSoftwareVersion, &s.readNetValueHighRes, &s.readGrossValueHighRes, &s.readTareValueHighRes,
        &s.readConfiguration, &s.readAdjustmentUnit, &s.setAdjustmentUnit, &s.readUserCalWeight,
        &s.writeUserCalWeight, &s.activateLinWeightMode, &s.readLinWeight, &s.writeLinWeight, &s.endLinWeightMode,
        &s.switchToSbi, &s.setXbpi, &s.setXbpiBaud, &s.readSbnAddress, &s.writeSbnAddress, &s.setFilterTrigger,
        &s.switchAmbient, &s.readAmbient, &s.switchWeighingLevel, &s.readWeighingLevel, &s.readDisplayPeriod,
        &s.setFilterTimeConstant, &s.readFilterTimeConstant,
    };
    // The loop below uses the same literal 67, so both numbers change when a function joins the
    // list.
    EXPECT_EQ(sizeof all / sizeof all[0], 67u);
    for (size_t i = 0; i < 67; ++i)
    {
        EXPECT_FALSE(all[i]->description.empty()) << i;
        EXPECT_GE(all[i]->code, 0) << all[i]->description;
        // A measured value arrives in a text-class block.
        if (all[i]->measuredValueReply)
        {
            EXPECT_EQ(all[i]->responseType, cXBPIFunction::DT_STRING) << all[i]->description;
        }
        // Each pair is compared once. Codes have to be unique because two functions count as equal
        // by what they are, without regard to their inputs, and a shared code would mix up their
        // replies.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(all[i]->code, all[j]->code) << all[i]->description << " / " << all[j]->description;
        // Every entry must also be sendable with the inputs the table gives it, including those
        // left empty.
        std::string frame;
        EXPECT_TRUE(BuildRequest({*all[i]}, frame)) << all[i]->description;
    }
    // The codes the decoder and the load cell single out.
    EXPECT_EQ(s.readSerialNumber.code, CODE_SERIAL_NUMBER);
    EXPECT_EQ(s.readPlatformStatusBlock.code, CODE_PLATFORM_STATUS);
    EXPECT_EQ(s.writeMemoryBank.code, CODE_WRITE_MEMORY_BANK);
    EXPECT_TRUE(s.readParameter.twoBlockReply);
    EXPECT_TRUE(s.readMemoryBank.twoBlockReply);
    EXPECT_TRUE(s.readAdjustmentResult.twoBlockReply);

    const cXBPIFunction none;
    // A function that was never filled in has the code -1, which BuildRequest refuses, so it
    // cannot go out by accident.
    EXPECT_EQ(none.code, -1);
    EXPECT_TRUE(s.readSerialNumber == With(s.readSerialNumber, "changed"));
    EXPECT_TRUE(s.readSerialNumber != s.readModelId);
}
