/*
 * Checks the tables that pair port settings with their names, in both directions. ExpectRoundTrip
 * walks one table, turns each value into its name and finds that name again inside padded text.
 * The other tests cover names that contain shorter names, and input that matches nothing.
 */
#include "instrument/communications/port-settings.h"

#include <gtest/gtest.h>

namespace
{
// Every name of a table reads back as its own value, and its value names it.
template <class E, size_t N>
void ExpectRoundTrip(const sSettingName<E> (&table)[N])
{
    // The index is also the expected value, so a table has to list its enumerators in order from 0
    // without gaps.
    for (size_t i = 0; i < N; ++i)
    {
        EXPECT_EQ(static_cast<size_t>(table[i].value), i) << table[i].text;
        EXPECT_STREQ(SettingName(table[i].value), table[i].text);
        E found{};
        ASSERT_TRUE(FindSettingIn(std::string(" ") + table[i].text + "\r\n", found)) << table[i].text;
        EXPECT_EQ(found, table[i].value) << table[i].text;
    }
}
} // namespace

TEST(PortSettings, EveryNameReadsBackAsItsValue)
{
    ExpectRoundTrip(baudNames);
    ExpectRoundTrip(dataBitsNames);
    ExpectRoundTrip(stopBitsNames);
    ExpectRoundTrip(parityNames);
}

TEST(PortSettings, ASpeedWhoseNameHoldsAnotherIsReadWhole)
{
    const struct
    {
        const char* text;
        eBaud baud;
    } cases[] = {{"115200", BAUD_115200}, {"1200", BAUD_1200}, {"9600", BAUD_9600}, {"600", BAUD_600}};
    for (const auto& c : cases)
    {
        // BAUD_300 is none of the expected speeds, so a search that reports success without
        // writing fails.
        eBaud baud = BAUD_300;
        EXPECT_TRUE(FindSettingIn(c.text, baud));
        EXPECT_EQ(baud, c.baud) << c.text;
    }
}

TEST(PortSettings, ATextWithNoNameLeavesTheValueAndOutOfRangeIsAQuestionMark)
{
    eBaud baud = BAUD_9600;
    EXPECT_FALSE(FindSettingIn("fast", baud));
    EXPECT_EQ(baud, BAUD_9600);
    eParity parity = PARITY_ODD;
    EXPECT_FALSE(FindSettingIn("even", parity)); // names are matched as written: upper case
    EXPECT_EQ(parity, PARITY_ODD);
    EXPECT_STREQ(SettingName(BAUD_COUNT), "?");
    EXPECT_STREQ(SettingName(PARITY_COUNT), "?");
}
