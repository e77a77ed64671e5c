// The byte formats of the module protocol, from tables.
#include "instrument/communications/protocol-constants.h"
#include "instrument/communications/protocol-tovrak-frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tovrak;

// Checks the text side of the protocol without a port or a clock: commands become framed bytes,
// replies are split into echo and value, and value text becomes numbers. Those functions are
// checked call by call against tables of inputs and expected results. The receiver is the part
// that carries state from byte to byte: a test says what it awaits, feeds it bytes, and reads the
// event that each byte gives. The gathered reply and the stray bytes are read after the last byte
// has gone in.
TEST(TovrakFrame, CommandsAndValuesAreFramedByteForByte)
{
    // Numbers go out with seven decimals and an exponent of at least two digits, so 123456789.0 is
    // rounded to 1.2345679e+08 and 1e100 needs three exponent digits. An empty text still leaves
    // the separating space, which gives "#1DC " before the carriage return.
    struct
    {
        std::string command;
        const char* frame;
    } const cases[] = {
        {"ID?", "#1ID?\r"},
        {WithValue("ZC", 1.5), "#1ZC 1.5000000e+00\r"},
        {WithValue("ZC", 0.0), "#1ZC 0.0000000e+00\r"},
        {WithValue("SC", 1.0), "#1SC 1.0000000e+00\r"},
        {WithValue("ZC", -2.5e-12), "#1ZC -2.5000000e-12\r"},
        {WithValue("ZC", 123456789.0), "#1ZC 1.2345679e+08\r"},
        {WithValue("ZC", 1e100), "#1ZC 1.0000000e+100\r"},
        {WithValue("C", 3, 0.25), "#1C 3 2.5000000e-01\r"},
        {WithValue("C", -1, 1.0), "#1C -1 1.0000000e+00\r"},
        {WithValue("CI", 365u), "#1CI 365\r"},
        {WithValue("CI", 4294967295u), "#1CI 4294967295\r"},
        {WithValue("DKD", std::string("CERT*123")), "#1DKD CERT*123\r"},
        {WithValue("DC", std::string("")), "#1DC \r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildFrame('1', c.command), c.frame);
    EXPECT_EQ(BuildFrame('*', "MET 1"), "#*MET 1\r");
}

TEST(TovrakFrame, OnlyCommandsHoldingAQuestionMarkExpectAReply)
{
    // The question mark may stand anywhere in the command: "C? 3" has its index behind it and
    // still expects a reply.
    EXPECT_TRUE(ExpectsReply("ID?"));
    EXPECT_TRUE(ExpectsReply("?"));
    EXPECT_TRUE(ExpectsReply("C? 3"));
    EXPECT_FALSE(ExpectsReply("SAVE"));
    EXPECT_FALSE(ExpectsReply("ZC 1.0000000e+00"));
}

TEST(TovrakFrame, RepliesLoseAddressAndEchoByTheRules)
{
    // The expected echo is the query without its question mark and outer blanks, so " HW?" expects
    // "HW". It must stand as a whole word after the address and a space: "1STAT 80" and "1 IDX
    // TOVRAK" are refused. A bare "?" has no echo to compare, which is why even an empty reply
    // matches it.
    struct
    {
        const char* query;
        const char* reply;
        bool matches;
        const char* value;
    } const cases[] = {
        {"ID?", "1 ID TOVRAK,VIRTUAL,0000000,0.0\r\n", true, "TOVRAK,VIRTUAL,0000000,0.0"},
        {"?", "1 1013.2500\r\n", true, "1013.2500"},
        {"?", "*    -0.0001\r\n", true, "-0.0001"},
        {"CI?", "1 CI   365\r\n", true, "365"},
        {"DKD?", "1 DKD CERT 12 34\r\n", true, "CERT 12 34"},
        {"ENV?", "1 ENV 45.2,22.1,1.0132,21.9,80,150\r\n", true, "45.2,22.1,1.0132,21.9,80,150"},
        {"ACC?", "1 ACC\r\n", true, ""},
        {" HW?", "1 HW 247\r", true, "247"},
        {"STAT?", "1STAT 80\r\n", false, ""},
        {"ID?", "1 IX TOVRAK\r\n", false, ""},
        {"ID?", "1 IDX TOVRAK\r\n", false, ""},
        {"ID?", "1\r\n", false, ""},
        {"ID?", "", false, ""},
        {"?", "", true, ""},
        {"?", "1", true, ""},
        // Coefficient and linearity blocks come whole, address included, cut at the line end.
        {"C?", "1 C 0000803F,FFFFFFFF\r\nmore", true, "1 C 0000803F,FFFFFFFF"},
        {"LCC?", "1LCC 0 0.0,LCC 1 0.1\r\n", true, "1LCC 0 0.0,LCC 1 0.1"},
        {"LCM?", "1 XY 1\r\n", true, "1 XY 1"},
        {"ID?", "1 LCM 3 2.0\r\n", true, "1 LCM 3 2.0"},
    };
    for (const auto& c : cases)
    {
        const sReplyValue r = ParseReply(c.query, c.reply);
        EXPECT_EQ(r.echoMatches, c.matches) << c.query << " / " << c.reply;
        EXPECT_EQ(r.value, c.value) << c.query << " / " << c.reply;
    }
    // The echo that was found is kept on a mismatch too, so a caller can tell what came instead of
    // "ID".
    EXPECT_EQ(ParseReply("ID?", "1 IX TOVRAK\r\n").echo, "IX");
}

TEST(TovrakFrame, NumbersAreReadFromTheirText)
{
    // Reading stops at the first character that can't belong to the number: with ',' as decimal
    // character "1,5,7" gives 1.5. A point is still accepted when a comma is asked for, and text
    // without a leading number gives 0.
    struct
    {
        const char* text;
        char point;
        double value;
    } const cases[] = {
        {"1013.2500", '.', 1013.25}, {"  -0.5", '.', -0.5},      {"+2e3", '.', 2000.0},   {"1,0132", ',', 1.0132},
        {"1,5,7", ',', 1.5},         {"1.5", ',', 1.5},          {"22.1 C", '.', 22.1},   {"abc", '.', 0.0},
        {"", '.', 0.0},              {"1.0000000e+00\r\n", '.', 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseDouble(c.text, c.point), c.value) << c.text;

    // A minus sign ends the reading at once, so "-1" gives 0 and does not wrap round to a huge
    // unsigned value.
    struct
    {
        const char* text;
        unsigned long value;
    } const unsignedCases[] = {{"80", 80}, {" 365\r\n", 365}, {"12abc", 12}, {"", 0}, {"x1", 0}, {"-1", 0}};
    for (const auto& c : unsignedCases)
        EXPECT_EQ(ParseUnsigned(c.text), c.value) << c.text;
}

TEST(TovrakFrame, HexToCharTakesTheFirstTwoDigits)
{
    // Digits after the second are ignored, so "0000803F" gives 0x00 from its first pair. Fewer
    // than two digits, or a character that is no hex digit, give 0, which can't be told from a
    // real "00".
    struct
    {
        const char* text;
        unsigned char value;
    } const cases[] = {{"3F", 0x3F}, {"0000803F", 0x00}, {"ff", 0xFF}, {"aB12", 0xAB}, {"F", 0}, {"G1", 0}, {"", 0}};
    // Without the cast, 0xFF held in a signed char would compare as -1 and not as 255.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<unsigned char>(HexToChar(c.text)), c.value) << c.text;
}

namespace
{
struct sFeed
{
    std::string events; // one letter per byte: . none, R reply, K ready, E write error, O overflow, s stray
    std::string reply;
    std::string stray;
};

// Records one letter per byte, so the position of a letter in events shows which byte caused it.
// The reply and the strays are fetched after the whole input, and therefore include what came
// after the end of a reply.
sFeed Feed(cReceiver& r, const std::string& bytes)
{
    sFeed out;
    for (char c : bytes)
    {
        switch (r.Take(c))
        {
        case EVENT_NONE: out.events += '.'; break;
        case EVENT_REPLY: out.events += 'R'; break;
        case EVENT_READY: out.events += 'K'; break;
        case EVENT_WRITE_ERROR: out.events += 'E'; break;
        case EVENT_OVERFLOW: out.events += 'O'; break;
        case EVENT_STRAY: out.events += 's'; break;
        }
    }
    out.reply = r.Reply();
    out.stray = r.TakeStray();
    return out;
}
} // namespace

TEST(TovrakReceiver, GathersRepliesReadiesAndStrays)
{
    const std::string K(1, MODULE_READY_CHARACTER);
    // The length given for the leading "\r\n\0" keeps the NUL in the input, which a plain literal
    // would end at. In head mode the letters 'r' and 'e' acknowledge or refuse and '@' ends a
    // reply; outside it they are ordinary bytes. Inner carriage returns stay in a head reply, but
    // the leading one and the '@' are dropped.
    struct
    {
        const char* name;
        bool headMemory;
        eAwait await;
        std::string bytes;
        const char* events;
        std::string reply;
        std::string stray;
    } const cases[] = {
        {"reply", false, AWAIT_REPLY, "1 5\r\n", "....R", "1 5\r\n", ""},
        {"leading line ends, NUL and ready skipped", false, AWAIT_REPLY, std::string("\r\n\0", 3) + K + "1 5\n",
         ".......R", "1 5\n", ""},
        {"ready", false, AWAIT_READY, "x" + K, "sK", "", "x"},
        {"head ready is only a letter outside head mode", false, AWAIT_READY, "re" + K, "ssK", "", "re"},
        {"nothing awaited", false, AWAIT_NOTHING, "ab" + K, "sss", "", "ab" + K},
        {"bytes after the reply are strays", false, AWAIT_REPLY, "1 5\nzz", "...Rss", "1 5\n", "zz"},
        {"head reply ends at @ and keeps line ends", true, AWAIT_REPLY, "\rA:1\rB:2\r@", ".........R", "A:1\rB:2\r", ""},
        {"head ready", true, AWAIT_READY, "xr", "sK", "", "x"},
        {"head write error", true, AWAIT_READY, "e", "E", "", ""},
        {"normal ready is a stray in head mode", true, AWAIT_READY, K + "r", "sK", "", K},
    };
    for (const auto& c : cases)
    {
        cReceiver r;
        r.SetHeadMemoryMode(c.headMemory);
        r.Await(c.await);
        const sFeed f = Feed(r, c.bytes);
        EXPECT_EQ(f.events, c.events) << c.name;
        EXPECT_EQ(f.reply, c.reply) << c.name;
        EXPECT_EQ(f.stray, c.stray) << c.name;
        // A reply, a ready or a write error ends the wait, and the receiver falls back to awaiting
        // nothing. Stray bytes on the way don't end it.
        EXPECT_EQ(r.Awaiting(), c.await == AWAIT_NOTHING || std::string(c.events).find_first_of("RKE") != std::string::npos
                                    ? AWAIT_NOTHING
                                    : c.await)
            << c.name;
    }
}

TEST(TovrakReceiver, AReplyThatNeverEndsIsCutAtTheLimit)
{
    // With a limit of 8 the eighth byte, '7', is still stored and reports the overflow. That ends
    // the wait, so the remaining "89\n" counts as stray.
    cReceiver r(8);
    r.Await(AWAIT_REPLY);
    const sFeed f = Feed(r, "1 23456789\n");
    EXPECT_EQ(f.events, ".......Osss");
    EXPECT_EQ(f.reply, "1 234567");
    EXPECT_EQ(f.stray, "89\n");

    // A new wait starts afresh; strays are kept only up to their own bound.
    r.Await(AWAIT_NOTHING);
    EXPECT_EQ(Feed(r, std::string(1000, 'x')).stray.size(), cReceiver::MAX_STRAY);
}
