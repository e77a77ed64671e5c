/*
 * These table-driven tests pin the two ways of writing bytes as text, plain hex digits and
 * printable text with the other bytes as <xx>, and the reverse step from one digit to its value.
 */
#include "instrument/utility/hex-text.h"

#include <gtest/gtest.h>

#include <string>

TEST(HexText, TwoDigitsPerByteInEitherCaseWithAnOptionalFollower)
{
    // The length is given because the first byte is zero, and a string built from the bare pointer
    // would end there and be empty.
    const std::string bytes("\x00\x0f\xa5\xff", 4);
    const struct
    {
        eHexCase letters;
        char after;
        const char* text;
    } cases[] = {
        {eHexCase::LOWER, '\0', "000fa5ff"},
        {eHexCase::UPPER, '\0', "000FA5FF"},
        // A log dump: every byte is followed, the last one too.
        {eHexCase::UPPER, ' ', "00 0F A5 FF "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexText(bytes, c.letters, c.after), c.text) << c.text;
    EXPECT_EQ(HexText(bytes.data() + 2, 1, eHexCase::UPPER), "A5");
    EXPECT_EQ(HexText(std::string(), eHexCase::UPPER, ' '), "");
}

TEST(HexText, PrintableTextKeepsAsciiAndWritesEveryOtherByteAsDigits)
{
    const struct
    {
        std::string in;
        const char* out;
    } cases[] = {
        {"W 12.5 g", "W 12.5 g"},
        {"OK\r\n", "OK<0d><0a>"},
        {std::string("a\0b", 3), "a<00>b"},
        {"\x7f\x80\xff~ ", "<7f><80><ff>~ "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableText(c.in), c.out) << c.out;
}

TEST(HexText, ADigitOfEitherCaseHasItsValueAndAnythingElseIsMinusOne)
{
    const struct
    {
        char c;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'a', 10},  {'F', 15}, {'f', 15}, {'g', -1},
                 {'G', -1}, {' ', -1}, {'\0', -1}, {'/', -1}, {':', -1}};
    // '/' and ':' stand directly before '0' and after '9' in ASCII, so they catch a range check
    // that is off by one, as 'g' and 'G' do for letters.
    for (const auto& c : cases)
        EXPECT_EQ(HexDigitValue(c.c), c.value) << c.c;
}
