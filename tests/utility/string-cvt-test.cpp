/*
 * Pins down how a cStringCvt holds values as text and turns that text back into numbers, booleans,
 * dates, fields and display strings. Most tests are tables: Text() makes an object from a row's
 * string, a loop calls the methods on it, and the row's text is streamed so that a failure names
 * its row. An index travels beside the text in each object, while the radix is static and shared
 * by all of them, so tests that change it rely on the fixture to put the point back.
 */
#include "instrument/utility/string-cvt.h"
#include "tests/support/comma-locale.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{
// Goes through operator= and not a constructor, so the object keeps the index of a new one, which
// is 0.
cStringCvt Text(const std::string& s)
{
    cStringCvt c;
    c = s;
    return c;
}

// Every test starts and ends with the point as radix, as the instrument starts.
class StringCvt : public testing::Test
{
protected:
    // The radix is static and outlives a test. Setting it on entry as well as on exit makes a test
    // independent of the order of the run and of what tests outside this fixture left behind.
    void SetUp() override { cStringCvt::SetRadix("."); }
    void TearDown() override { cStringCvt::SetRadix("."); }
};
} // namespace

TEST_F(StringCvt, AssignmentGivesTheHeldText)
{
    const struct
    {
        const char* what;
        // A function and not a value, since each row must pick its own overload by the type it
        // assigns. Values kept in one column would all be converted to one type first.
        std::function<void(cStringCvt&)> assign;
        const char* text;
    } cases[] = {
        {"double", [](cStringCvt& c) { c = 1.0; }, "1.00000000e+00"},
        {"negative double", [](cStringCvt& c) { c = -0.000123456789; }, "-1.23456789e-04"},
        {"float", [](cStringCvt& c) { c = 0.5f; }, "5.00000000e-01"},
        {"int", [](cStringCvt& c) { c = -42; }, "-42"},
        {"unsigned", [](cStringCvt& c) { c = 4294967295u; }, "4294967295"},
        {"unsigned short", [](cStringCvt& c) { c = static_cast<unsigned short>(8); }, "8"},
        {"long", [](cStringCvt& c) { c = 12345678901L; }, "12345678901"},
        {"true", [](cStringCvt& c) { c = true; }, "On"},
        {"false", [](cStringCvt& c) { c = false; }, "Off"},
        {"pressure unit", [](cStringCvt& c) { c = BAR; }, "14"},
        {"temperature unit", [](cStringCvt& c) { c = DEG_F; }, "2"},
        {"char text", [](cStringCvt& c) { c = "abc"; }, "abc"},
        {"null text", [](cStringCvt& c) { c = static_cast<const char*>(nullptr); }, ""},
        {"std::string", [](cStringCvt& c) { c = std::string("x,y"); }, "x,y"},
        {"append", [](cStringCvt& c) { c = "ab"; c += "cd"; c += std::string("e"); }, "abcde"},
        {"two numbers", [](cStringCvt& c) { c.SetString(1.5, -2.0); }, "1.50000000e+00,-2.00000000e+00"},
        {"four numbers",
         [](cStringCvt& c) { c.SetString(0, 1, 2, 3); },
         "0.00000000e+00,1.00000000e+00,2.00000000e+00,3.00000000e+00"},
    };
    // A double is held in exponent form with eight decimals, so -0.000123456789 becomes
    // -1.23456789e-04. A bool is held as On or Off, a unit as the number of its enumerator, and a
    // null pointer as empty text.
    for (const auto& c : cases)
    {
        cStringCvt cvt;
        c.assign(cvt);
        EXPECT_EQ(cvt.GetString(), c.text) << c.what;
    }
}

TEST_F(StringCvt, ADoubleReadsBackToNineSignificantDigits)
{
    for (double v : {1.0, 3.14159265358979, -6894.757293168361, 1.23456789e-30, 9.87654321e+30})
    {
        cStringCvt c;
        c = v;
        // Eight decimals leave the mantissa off by at most 5e-9. The mantissa is at least 1, so
        // the relative error stays within 5e-9 too, whatever the exponent.
        EXPECT_NEAR(c.GetDouble(0), v, std::fabs(v) * 5e-9) << c.GetString();
    }
}

TEST_F(StringCvt, AssignmentKeepsTheIndexAndCopiesKeepTextAndIndex)
{
    cStringCvt a;
    a.SetIndex(7);
    a = "x";
    a = 2.0;
    cStringCvt b;
    // Assignment from another object carries over only the text: b stays at index 0 although a has
    // 7. The copy constructor below takes both, so exchanging one form for the other changes the
    // index.
    b = a;
    EXPECT_EQ(a.GetIndex(), 7u);
    EXPECT_EQ(b.GetIndex(), 0u);
    EXPECT_EQ(b.GetString(), a.GetString());
    const cStringCvt copy(a);
    EXPECT_EQ(copy.GetIndex(), 7u);
}

TEST_F(StringCvt, TextViews)
{
    const struct
    {
        const char* text;
        const char* noTerm;
        const char* trimmed;
        const char* trimmedUpper;
        const char* upper;
    } cases[] = {
        {"  ab c \r\nrest", "  ab c ", "ab c", "AB C", "  AB C "},
        {"line\nnext\r", "line", "line", "LINE", "LINE"},
        {"\r\nfirst", "", "", "", ""},
        {"\tMix3d\t", "\tMix3d\t", "Mix3d", "MIX3D", "\tMIX3D\t"},
        {"", "", "", "", ""},
    };
    // The views end at the first CR or LF, not just before a trailing one: "line\nnext\r" gives
    // "line", and a text that starts with a line end gives nothing. Trimming comes on top of that
    // cut, so "  ab c \r\nrest" becomes "ab c" with its inner blank kept.
    for (const auto& c : cases)
    {
        const cStringCvt cvt = Text(c.text);
        EXPECT_EQ(cvt.GetStringNoTerm(), c.noTerm) << c.text;
        EXPECT_EQ(cvt.GetStringTrimmed(), c.trimmed) << c.text;
        EXPECT_EQ(cvt.GetStringTrimmedUpper(), c.trimmedUpper) << c.text;
        EXPECT_EQ(cvt.GetStringUpper(), c.upper) << c.text;
        // Compared last, to show that none of the views above changed the held text.
        EXPECT_EQ(cvt.GetString(), c.text);
    }
}

TEST_F(StringCvt, NumericFields)
{
    const struct
    {
        const char* text;
        unsigned n;
        double asDouble;
        unsigned asUnsigned;
        int asInt;
        long asLong;
    } cases[] = {
        {"12.5", 0, 12.5, 12, 12, 12},
        {"1,  -2.5e1,3", 1, -25.0, 4294967294u, -2, -2},
        {"1,2,3", 2, 3.0, 3, 3, 3},
        {"1,2,3", 3, 0.0, 0, 0, 0},         // beyond the last field
        {"1,,3", 1, 0.0, 0, 0, 0},          // empty field
        {"abc", 0, 0.0, 0, 0, 0},           // no number
        {"-1", 0, -1.0, 4294967295u, -1, -1}, // negative comes back as its unsigned value
        {" +7xyz", 0, 7.0, 7, 7, 7},        // reading stops at the first non-number character
        {"1.5e", 0, 1.5, 1, 1, 1},          // an exponent without digits is not read
        {".5", 0, 0.5, 0, 0, 0},
        {"5.", 0, 5.0, 5, 5, 5},
        {"nan", 0, 0.0, 0, 0, 0},           // only decimal notation is a number
        {"INF", 0, 0.0, 0, 0, 0},
        {"0x10", 0, 0.0, 0, 0, 0},
        {"-.e5", 0, 0.0, 0, 0, 0},
        {"3000000000", 0, 3e9, 3000000000u, INT_MAX, 3000000000L},
        {"4294967297", 0, 4294967297.0, UINT_MAX, INT_MAX, 4294967297L}, // saturates, never wraps to 1
        {"-4294967295", 0, -4294967295.0, 2147483648u, INT_MIN, -4294967295L},
        {"99999999999999999999", 0, 1e20, UINT_MAX, INT_MAX, LONG_MAX},
    };
    // The integer readings stop at the point and do not go through the double: field 1 of "1,
    // -2.5e1,3" is -25.0 as a double but -2 as an int. A field that is missing, empty or not a
    // number reads as 0, so the result alone does not tell these from a real zero.
    for (const auto& c : cases)
    {
        const cStringCvt cvt = Text(c.text);
        EXPECT_DOUBLE_EQ(cvt.GetDouble(c.n), c.asDouble) << c.text << " field " << c.n;
        // A positive number may use the full unsigned range, so 3000000000 comes back whole. A
        // negative one is held to the int range first: -4294967295 becomes INT_MIN, which is
        // 2147483648 as unsigned, and not 1 as plain wrapping would give.
        EXPECT_EQ(cvt.GetUnsigned(c.n), c.asUnsigned) << c.text << " field " << c.n;
        EXPECT_EQ(cvt.GetInt(c.n), c.asInt) << c.text << " field " << c.n;
        EXPECT_EQ(cvt.GetSignedInt(c.n), c.asInt) << c.text << " field " << c.n;
        EXPECT_EQ(cvt.GetLong(c.n), c.asLong) << c.text << " field " << c.n;
    }
}

TEST_F(StringCvt, BooleansMatchBySubstringAsTheirPeersExpect)
{
    const struct
    {
        const char* field;
        bool value;
        bool valid;
    } cases[] = {
        {"On", true, true},   {"off", false, true}, {"YES", true, true}, {"no", false, true},
        {"1", true, true},    {"0", false, true},   {"t", true, true},   {"F", false, true},
        {"xyz", false, false}, {"", false, false},  {"NONE", true, true}, // "ON" inside "NONE"
        {"10", true, true},
    };
    // Case does not matter, and the true words win when both kinds occur: "NONE" holds ON and NO,
    // "10" holds 1 and 0, and both read as true. A field with neither reads as false, which only
    // isValidBool() tells from a real "off".
    for (const auto& c : cases)
    {
        // The leading "x," moves the word to field 1, so the reading must split the text before it
        // matches.
        const cStringCvt cvt = Text(std::string("x,") + c.field);
        EXPECT_EQ(cvt.GetBool(1), c.value) << c.field;
        EXPECT_EQ(cvt.isValidBool(1), c.valid) << c.field;
    }
}

TEST_F(StringCvt, CharacterClasses)
{
    const struct
    {
        const char* text;
        bool unsignedNumber;
        bool alphaNumeric;
    } cases[] = {
        {"0123", true, true}, {"", false, true},     {"12a", false, true}, {"-1", false, false},
        {"AB12", false, true}, {"a b", false, false}, {"\xC2\xB5", false, false},
    };
    // Empty text differs between the two: it is no number, yet it passes as alphanumeric. A minus
    // sign, a blank or a byte above 0x7F fails both tests.
    for (const auto& c : cases)
    {
        EXPECT_EQ(Text(c.text).isUnsignedNumber(), c.unsignedNumber) << c.text;
        EXPECT_EQ(Text(c.text).isAlphaNumeric(), c.alphaNumeric) << c.text;
    }
}

TEST_F(StringCvt, FieldsAtADelimiter)
{
    const cStringCvt cvt = Text("a;bc;;d");
    EXPECT_EQ(cvt.Split(0, ';'), "a");
    EXPECT_EQ(cvt.Split(1, ';'), "bc");
    EXPECT_EQ(cvt.Split(2, ';'), "");
    EXPECT_EQ(cvt.Split(3, ';'), "d");
    // An empty field and one past the end both give "", as fields 2 and 4 do here. SplitLength()
    // tells them apart: three delimiters make four fields, empty ones included.
    EXPECT_EQ(cvt.Split(4, ';'), "");
    EXPECT_EQ(cvt.Split(0, ','), "a;bc;;d");
    EXPECT_EQ(cvt.GetChar(1, ';'), 'b');
    EXPECT_EQ(cvt.GetChar(2, ';'), '\0');
    EXPECT_EQ(cvt.GetChar(9, ';'), '\0');
    EXPECT_EQ(cvt.SplitLength(';'), 4u);
    // A delimiter that does not occur leaves one field, the whole text, which is why Split(0, ',')
    // above returns all of it.
    EXPECT_EQ(cvt.SplitLength(','), 1u);
}

TEST_F(StringCvt, ParseIndexTakesTheNumberBeforeTheDelimiter)
{
    cStringCvt cvt = Text("2,HELLO, WORLD");
    // Splits at the first delimiter only: 2 becomes the index, and the later comma stays in the
    // remaining text.
    ASSERT_TRUE(cvt.ParseIndex(0, ','));
    EXPECT_EQ(cvt.GetIndex(), 2u);
    EXPECT_EQ(cvt.GetString(), "HELLO, WORLD");

    cvt = "no delimiter";
    cvt.SetIndex(5);
    // Without a delimiter the call changes nothing, neither the index set just before nor the
    // text.
    EXPECT_FALSE(cvt.ParseIndex(0, ','));
    EXPECT_EQ(cvt.GetIndex(), 5u);
    EXPECT_EQ(cvt.GetString(), "no delimiter");

    cvt = "x,rest"; // not a number: index 0, which the callers' range checks refuse
    EXPECT_TRUE(cvt.ParseIndex(0, ','));
    EXPECT_EQ(cvt.GetIndex(), 0u);
    EXPECT_EQ(cvt.GetString(), "rest");
}

TEST_F(StringCvt, TextEdits)
{
    cStringCvt cvt = Text("a.b.c");
    EXPECT_TRUE(cvt.Contains("b.c"));
    EXPECT_FALSE(cvt.Contains("B"));
    EXPECT_TRUE(cvt.Contains('.'));
    EXPECT_TRUE(cvt.StartsWith("a."));
    EXPECT_FALSE(cvt.StartsWith("a.b.c.d"));
    // The new text contains the text searched for, so the search must go on behind each insertion.
    // Starting again at the same place would find the new point without end.
    cvt.Replace(".", "..");
    EXPECT_EQ(cvt.GetString(), "a..b..c");
    cvt.Replace("", "x"); // nothing to find
    EXPECT_EQ(cvt.GetString(), "a..b..c");
    cvt.Erase('.');
    EXPECT_EQ(cvt.GetString(), "abc");
    cvt.PopBack();
    EXPECT_EQ(cvt.GetString(), "ab");
    cvt = "";
    // On empty text this must do nothing; pop_back() on an empty std::string is undefined.
    cvt.PopBack();
    EXPECT_EQ(cvt.GetString(), "");
}

TEST_F(StringCvt, PaddedText)
{
    const cStringCvt cvt = Text("abc");
    EXPECT_EQ(cvt.GetPaddedString(6, '*', false), "***abc");
    EXPECT_EQ(cvt.GetPaddedString(6, ' ', true), "abc   ");
    // The width is a minimum: "abc" in width 2 is not cut. The last argument puts the fill on the
    // right when true, on the left when false.
    EXPECT_EQ(cvt.GetPaddedString(2, ' ', true), "abc");
    EXPECT_EQ(cvt.GetPaddedString(16, '0', false), "0000000000000abc");
    // 16 is the widest field accepted. One more gives the fixed text "TOO WIDE", not a shorter or
    // unpadded result.
    EXPECT_EQ(cvt.GetPaddedString(17, ' ', false), "TOO WIDE");
}

TEST_F(StringCvt, FixedPointText)
{
    const struct
    {
        const char* text;
        const char* radix;
        unsigned width;
        unsigned decimals;
        eSource source;
        const char* expected;
    } cases[] = {
        {"3.14159", ".", 8, 3, SOURCE_LOCAL, "   3.142"},
        {"3.14159", ",", 8, 3, SOURCE_LOCAL, "   3,142"},
        {"3.14159", ",", 8, 3, SOURCE_GPIB, "   3.142"},
        {"3.14159", "", 1, 2, SOURCE_LOCAL, "3.14"}, // no radix set: the point stays
        {"-2.5,9", ",", 1, 1, SOURCE_LOCAL, "-2,5"},
        {"123456.789", ".", 4, 1, SOURCE_TCPIP, "123456.8"}, // never cut
        {"x", ".", 5, 0, SOURCE_LOCAL, "    0"},
        // A value that is not a number, as operator=(double) holds it, is never shown as 0.
        {"nan", ",", 8, 3, SOURCE_LOCAL, "     nan"},
        {" -inf", ",", 1, 2, SOURCE_LOCAL, "-inf"},
        {"INF", ".", 1, 0, SOURCE_RS232, "inf"},
        {"infinite", ".", 1, 0, SOURCE_RS232, "0"},
        // What rounds to zero prints without a minus, in its width; a digit keeps it.
        {"-0.00004", ".", 10, 4, SOURCE_LOCAL, "    0.0000"},
        {"-0.00004", ",", 1, 4, SOURCE_LOCAL, "0,0000"},
        {"-0", ".", 1, 0, SOURCE_TCPIP, "0"},
        {"-0.4", ".", 3, 0, SOURCE_TCPIP, "  0"},
        {"-0.00005", ".", 1, 4, SOURCE_TCPIP, "-0.0001"},
        {"-10.00001", ".", 1, 3, SOURCE_TCPIP, "-10.000"},
        {"1", ".", 16, 15, SOURCE_LOCAL, "1.000000000000000"},
        {"1", ".", 17, 2, SOURCE_LOCAL, "TOO WIDE"},
        {"1", ".", 8, 16, SOURCE_LOCAL, "TOO WIDE"},
    };
    // Only SOURCE_LOCAL puts the radix in place of the point; the other sources keep the point
    // whatever is set. The limits are width 16 and 15 decimals, and they apply to the arguments,
    // not the result: "1" with 16 and 15 prints 17 characters. Just the exact names nan and inf
    // are passed on, so "infinite" counts as no number and prints 0.
    for (const auto& c : cases)
    {
        cStringCvt::SetRadix(c.radix);
        EXPECT_EQ(Text(c.text).GetFixedPointString(c.width, c.decimals, c.source), c.expected)
            << c.text << " radix '" << c.radix << "' " << c.width << "." << c.decimals;
    }

    // A reading that is not a number keeps showing as such; a setter still reads no number.
    cStringCvt reading;
    reading = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(reading.GetFixedPointString(8, 3, SOURCE_LOCAL), "     nan");
    EXPECT_EQ(reading.GetDouble(0), 0.0);
}

TEST_F(StringCvt, RangeChoosesTheDecimals)
{
    const struct
    {
        double range;
        unsigned resolution;
        unsigned decimals;
    } cases[] = {
        {0.5, 8, 8},      {1.0, 8, 7},       {0.999999995, 8, 7}, // one part in 1e8 tips it over 1
        {0.99999998, 8, 8}, {5.0, 8, 7},  {-5.0, 8, 7},      {1000.0, 8, 4},     {20000.0, 5, 0},
        {20000.0, 6, 1},  {1e8, 8, 0},       {100.0, 9, 5},      {0.5, 0, 0},
        {NAN, 8, 0},
    };
    // The decimals are the resolution less the digits before the point: range 1000 has four, so
    // resolution 8 leaves 4. A range below 1 uses up none. The sign is ignored, the result never
    // goes below 0, and a resolution above 8 counts as 8: range 100 with 9 gives 8 - 3 = 5.
    for (const auto& c : cases)
        EXPECT_EQ(cStringCvt::RangeDecimals(c.range, c.resolution), c.decimals) << c.range << " res " << c.resolution;

    cStringCvt::SetRadix(",");
    // Range 100 uses three of the seven digits and leaves four decimals. 12.345678 rounds to
    // 12,3457, seven characters, and three blanks fill the width of 10.
    EXPECT_EQ(Text("12.345678").GetFixedPointRangeString(10, 100.0, 7, SOURCE_LOCAL), "   12,3457");
    EXPECT_EQ(Text("12.345678").GetFixedPointRangeString(10, 100.0, 7, SOURCE_RS232), "   12.3457");
    EXPECT_EQ(Text("1").GetFixedPointRangeString(20, 100.0, 7, SOURCE_RS232), "TOO WIDE");
}

TEST_F(StringCvt, NumericFormats)
{
    const struct
    {
        const char* text;
        eSource source;
        eNumericFormat format;
        const char* expected;
    } cases[] = {
        {"1234.5678", SOURCE_LOCAL, NUMERIC_FIXED_0, "    1235"},
        {"1234.5678", SOURCE_LOCAL, NUMERIC_FIXED_4, "1234,5678"},
        {"0.5", SOURCE_TCPIP, NUMERIC_FIXED_7, "0.5000000"},
        {"0.5", SOURCE_LOCAL, NUMERIC_FIXED_7, "0,5000000"},
        {"30", SOURCE_LOCAL, NUMERIC_SCI_7, "+3.0000000E+01"}, // never the radix
        {"-1.5e-300", SOURCE_GPIB, NUMERIC_SCI_7, "-1.5000000E-300"},
        {"2,3", SOURCE_GPIB, static_cast<eNumericFormat>(42), "+2.0000000E+00"},
        {"nan", SOURCE_GPIB, NUMERIC_SCI_7, "          +NAN"},
        {"-inf", SOURCE_LOCAL, NUMERIC_FIXED_4, "    -inf"},
        // A negative zero is zero; a value a hair below it is still a number.
        {"-0.0", SOURCE_GPIB, NUMERIC_SCI_7, "+0.0000000E+00"},
        {"-5.8207661E-16", SOURCE_GPIB, NUMERIC_SCI_7, "-5.8207661E-16"},
        {"-0.00004", SOURCE_LOCAL, NUMERIC_FIXED_4, "  0,0000"},
        {"-0.00004", SOURCE_TCPIP, NUMERIC_FIXED_0, "       0"},
        {"-nan", SOURCE_GPIB, NUMERIC_SCI_7, "          -NAN"},
    };
    // One comma radix for the whole table: it may show up only in the local rows with a fixed
    // format.
    cStringCvt::SetRadix(",");
    // The fixed formats pad to 8 characters and the exponent format to 14, which is why +NAN has
    // ten blanks before it. Longer results are not cut. The unknown format 42 prints like
    // NUMERIC_SCI_7, and as the comma also separates fields, "2,3" prints its first field, 2.
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.text).GetString(c.source, c.format), c.expected) << c.text << " format " << c.format;
}

TEST_F(StringCvt, RadixRoundTrip)
{
    cStringCvt::SetRadix(",");
    EXPECT_EQ(cStringCvt::GetRadix(), ",");
    cStringCvt cvt = Text("1.5 2.5");
    EXPECT_EQ(cvt.GetStringRadix(), "1,5 2,5");
    cvt = "1,5";
    // This changes the held text and does not just return a copy. The next line depends on it:
    // "1,5" as it stood would be two fields and read as 1.
    EXPECT_EQ(cvt.ToPointRadix(), "1.5");
    EXPECT_DOUBLE_EQ(cvt.GetDouble(0), 1.5);
    cvt = "01/02/2024";
    // Text without the radix in it must come through unchanged, so a date can safely pass this
    // call.
    EXPECT_EQ(cvt.ToPointRadix(), "01/02/2024");

    cStringCvt::SetRadix("");
    cvt = "1,5";
    EXPECT_EQ(cvt.ToPointRadix(), "1,5");
    EXPECT_EQ(Text("1.5").GetStringRadix(), "1.5");
}

TEST_F(StringCvt, Dates)
{
    const struct
    {
        const char* text;
        bool isDate;
        unsigned year, month, day;
        const char* shortForm;
    } cases[] = {
        {"03/15/2024", true, 2024, 3, 15, "031524"},
        {"3-5-1999", true, 1999, 3, 5, "030599"},
        {"12.31.89", true, 2089, 12, 31, "123189"},
        {"12 31 90", true, 1990, 12, 31, "123190"},
        {" 02/29/2024\r\n", true, 2024, 2, 29, "022924"},
        {"02/29/2023", false, 1990, 1, 1, "No Date"},
        {"02/29/2000", true, 2000, 2, 29, "022900"},
        {"02/29/1900", false, 1990, 1, 1, "No Date"},
        {"13/01/2024", false, 1990, 1, 1, "No Date"},
        {"00/10/2024", false, 1990, 1, 1, "No Date"},
        {"04/31/2024", false, 1990, 1, 1, "No Date"},
        {"1/2/345", false, 1990, 1, 1, "No Date"},
        {"1/2/12345", false, 1990, 1, 1, "No Date"},
        {"01//2024", false, 1990, 1, 1, "No Date"},
        {"01/02/2024x", false, 1990, 1, 1, "No Date"},
        {"01,02,2024", false, 1990, 1, 1, "No Date"},
        {"031524", true, 2024, 3, 15, "031524"}, // the short form reads back
        {"030917", true, 2017, 3, 9, "030917"},
        {"133124", false, 1990, 1, 1, "No Date"},
        {"03152", false, 1990, 1, 1, "No Date"},
        {"0315245", false, 1990, 1, 1, "No Date"},
        {"03152024", false, 1990, 1, 1, "No Date"},
        {"", false, 1990, 1, 1, "No Date"},
    };
    // Dates are month, day, year, either as three fields or as six digits without separators. A
    // two-digit year from 90 up belongs to the 1900s and one below to the 2000s: 89 gives 2089, 90
    // gives 1990. February 29 follows the century rule, so 2000 has one and 1900 does not.
    for (const auto& c : cases)
    {
        cStringCvt cvt = Text(c.text);
        EXPECT_EQ(cvt.IsDate(), c.isDate) << c.text;
        // Text that is no date still yields a usable value, January 1, 1990. A caller has to ask
        // IsDate() to tell it from that day actually being entered.
        const sDate d = cvt.GetDate();
        EXPECT_EQ(d.year, c.year) << c.text;
        EXPECT_EQ(d.month, c.month) << c.text;
        EXPECT_EQ(d.day, c.day) << c.text;
        EXPECT_EQ(cvt.GetDateShort(), c.shortForm) << c.text;
        // The long form is the held text itself, not a rebuilt date: " 02/29/2024\r\n" keeps its
        // blank and its line end.
        EXPECT_EQ(cvt.GetDateLong(), c.isDate ? std::string(c.text) : std::string("No Date")) << c.text;
    }
}

TEST_F(StringCvt, NumbersIgnoreTheProgramLocale)
{
    // Qt sets the C locale from the environment; a locale with a decimal comma must not leak in.
    cTempRoot scratch;
    const char* chosen = UseDecimalCommaLocale(scratch);
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma available";
    // Makes sure the comma is really in force; otherwise the checks below would pass without
    // testing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    cStringCvt cvt;
    cvt = 1.5;
    const std::string printed = cvt.GetString();
    const double read = Text("2.25").GetDouble(0);
    // The radix is the point here and GPIB would keep the point anyway, so a comma in this text
    // could come only from the C locale.
    const std::string fixed = Text("2.25").GetFixedPointString(4, 2, SOURCE_GPIB);
    // The locale belongs to the whole process, so it goes back before the test ends. The three
    // results were taken while the comma was active, and that is what the checks need.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(printed, "1.50000000e+00") << chosen;
    EXPECT_DOUBLE_EQ(read, 2.25) << chosen;
    EXPECT_EQ(fixed, "2.25") << chosen;
}
