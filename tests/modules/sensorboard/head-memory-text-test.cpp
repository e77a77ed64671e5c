// The text rules of the head-memory transfer: cleaning the head's answer of the board's own
// commands, and which file texts may go to the head.
#include "instrument/modules/sensorboard/head-memory-text.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The returned count covers only the board's own commands, not the change of CR to LF. In the
// first case "#1LV 1\r" has 7 characters and "#1STAT?\r" has 8, which gives 15. A route command
// goes even when cut short at the end of the text; a status query goes only with its CR.
TEST(HeadAnswer, TheBoardsOwnCommandsAreRemovedAndLineEndsBecomeLineFeeds)
{
    struct
    {
        const char* what;
        std::string answer;
        std::string cleaned;
        size_t removed;
    } const cases[] = {
        {"both mixed in", "A:1\r#1LV 1\rB:2\r#1STAT?\rC:3\r", "A:1\nB:2\nC:3\n", 15},
        {"clean", "A:1\rB:2\r", "A:1\nB:2\n", 0},
        {"route command cut at the end", "A:1\r#1LV 2", "A:1\n", 6},
        {"route command with fewer than three after it", "A:1\r#1LV", "A:1\n", 4},
        {"two of each", "#1LV 1\r#1LV 2\rA\r#1STAT?\r#1STAT?\r", "A\n", 30},
        {"a status query without its CR stays", "A#1STAT?B\r", "A#1STAT?B\n", 0},
        {"another address stays", "#2LV 1\r", "#2LV 1\n", 0},
        {"empty", "", "", 0},
    };
    for (const auto& c : cases)
    {
        // CleanHeadAnswer works in place, so each case needs its own copy of the constant table's
        // text.
        std::string text = c.answer;
        EXPECT_EQ(CleanHeadAnswer(text), c.removed) << c.what;
        EXPECT_EQ(text, c.cleaned) << c.what;
    }
}

// Bytes above 0x7f pass, while control characters, DEL, '@' and '#' do not.
TEST(HeadAnswer, OnlyPrintableLinesSeparatedByLineFeedsMayBeWritten)
{
    struct
    {
        std::string text;
        bool writable;
        size_t at;
    } const cases[] = {
        {"FILE_VERSION: 1.0\nNAME:A B-C_D.E/F\nabc0123456789abcdef\n", true, 0},
        {"", true, 0},
        {"NAME:A@B\n", false, 6},
        {"NAME:#1MOT 1\n", false, 5},
        {"NAME:A\r\nB\n", false, 6},
        {"NAME:\tA\n", false, 5},
        {std::string("NAME:A\0B\n", 9), false, 6},
        {"NAME:A\x7f\n", false, 6},
        {"NAME:\xc4\xd6\n", true, 0},
    };
    for (const auto& c : cases)
    {
        // No case expects 99, so a position that was never set shows up as a failure.
        size_t at = 99;
        EXPECT_EQ(IsWritableHeadFile(c.text, &at), c.writable) << c.text;
        if (!c.writable)
        {
            EXPECT_EQ(at, c.at) << c.text;
        }
    }
}
} // namespace
