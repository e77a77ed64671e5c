// The Mettler reply readers from tables: status characters, the start-up line's serial, masses
// and the mass an external span asks for. Weights and temperatures through the driver's patterns
// are in the driver's tests.
#include "instrument/communications/protocol-mettler-reply.h"

#include <gtest/gtest.h>

#include <string>

TEST(MettlerReplies, StatusSerialAndMassFieldsAreReadByPattern)
{
    // A status letter counts only after the whole echo and a space: "ZA A" gives 0 for the echo
    // "Z", although it starts with that letter. A reply without a letter gives 0 too.
    struct
    {
        const char* line;
        const char* echo;
        char status;
    } const statuses[] = {
        {"Z A\r\n", "Z", 'A'},      {"C3 B\r\n", "C3", 'B'},    {"M01 I\r\n", "M01", 'I'},
        {"TST3 L\r\n", "TST3", 'L'}, {"TAC A\r\n", "TAC", 'A'},  {"Z\r\n", "Z", 0},
        {"Z \r\n", "Z", 0},          {"ZA A\r\n", "Z", 0},       {"T S 1.0 kg\r\n", "TAC", 0},
        {"", "Z", 0},                {"C2 B \"1.0 kg\"\r\n", "C2", 'B'},
    };
    for (const auto& c : statuses)
        EXPECT_EQ(mettler::Status(c.line, c.echo), c.status) << c.line;

    // The serial must stand between two quotes. Blanks around it are dropped and letters are
    // raised to upper case, so "b123456789" becomes "B123456789". Empty quotes still count as
    // found, while a missing quote leaves the caller's string empty.
    struct
    {
        const char* line;
        bool found;
        const char* serial;
    } const serials[] = {
        {"I4 A \"b123456789\"\r\n", true, "B123456789"},
        {"I4 A \" 42 \"\r\n", true, "42"},
        {"I4 A \"\"\r\n", true, ""},
        {"I4 A \"cut\r\n", false, ""},
        {"I4 A 123\r\n", false, ""},
    };
    for (const auto& c : serials)
    {
        std::string serial;
        EXPECT_EQ(mettler::SerialNumber(c.line, serial), c.found) << c.line;
        EXPECT_EQ(serial, c.serial) << c.line;
    }

    // The unit must match the one asked for and nothing is converted: 1234.50 g read as kilograms
    // is not found, rather than 1.2345. The number needs digits on both sides of its point, then a
    // space, and "kgs" does not pass for "kg".
    struct
    {
        const char* text;
        MassUnits unit;
        bool found;
        double value;
    } const masses[] = {
        {"T S     2.50000 kg\r\n", KILOGRAMS, true, 2.5},
        {"T S -0.25 kg\r\n", KILOGRAMS, true, -0.25},
        {"TST3 A \"-0.00012 kg\"\r\n", KILOGRAMS, true, -0.00012},
        {"TST3 A +0.02000 kg\r\n", KILOGRAMS, true, 0.02},
        {"T S    1234.50 g\r\n", GRAMS, true, 1234.5},
        {"T S    1234.50 g\r\n", KILOGRAMS, false, 0},
        {"T S     2.50000 kg\r\n", GRAMS, false, 0},
        {"T S\r\n", KILOGRAMS, false, 0},
        {"T S  \r\n", KILOGRAMS, false, 0},
        {"T S 2.5", KILOGRAMS, false, 0},
        {"T S 2. kg\r\n", KILOGRAMS, false, 0},
        {"T S .5 kg\r\n", KILOGRAMS, false, 0},
        {"T S 12", KILOGRAMS, false, 0},
        {"T S 1.5kg\r\n", KILOGRAMS, false, 0},
        {"T S 1.5 kgs\r\n", KILOGRAMS, false, 0},
    };
    for (const auto& c : masses)
    {
        double value = 0.0;
        EXPECT_EQ(mettler::MassValue(c.text, c.unit, value), c.found) << c.text;
        // The value is compared only after a success, so the table fixes nothing about its content
        // after a failed read.
        if (c.found)
        {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }

    // Quoted text comes back bare, while an unquoted mass gets four asterisks in front. A C2 line
    // without a mass, or another echo such as C3, leaves the text empty.
    struct
    {
        const char* line;
        bool found;
        const char* text;
    } const requests[] = {
        {"C2 B \"10.00000 kg\"\r\n", true, "10.00000 kg"},
        {"C2 B 5.0 kg\r\n", true, "****5.0 kg"},
        {"C2 B\r\n", false, ""},
        {"C2 A\r\n", false, ""},
        {"C3 B 5.0 kg\r\n", false, ""},
    };
    for (const auto& c : requests)
    {
        std::string text;
        EXPECT_EQ(mettler::RequestedMass(c.line, text), c.found) << c.line;
        EXPECT_EQ(text, c.text) << c.line;
    }
}
