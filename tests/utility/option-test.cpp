/*
 * Checks option flags that are static, shared by the whole process, and loaded from the settings
 * store by the first cOption constructed. Later changes go through Add and Remove, which update
 * the flag and store "1" or "0" under key 18 plus the option number. The steps form one sequence:
 * nothing may construct a cOption before the values to be loaded are stored.
 */
#include "instrument/utility/option.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <unistd.h>

// One test: the first construction in the process is what it is about.
TEST(Option, LoadsOnceAndStoresOneOrZeroUnderEighteenPlusItsNumber)
{
    cTempRoot root;
    cPowerOn store;
    for (unsigned n = 0; n < OPTION_COUNT; ++n)
        EXPECT_FALSE(cOption::bOptions[n]) << n;
    EXPECT_FALSE(cOption::IsLoaded());

    ASSERT_TRUE(store.Store(ePowerOn::OPT_ZUNO, true));
    // One option is stored as a bool and one as text, and loading must understand both.
    ASSERT_TRUE(store.Store(ePowerOn::OPT_LOADCELL_AUTOZERO, std::string("1")));
    {
        // The object ends at once; the flags it loaded are static and outlive it.
        cOption first;
    }
    EXPECT_TRUE(cOption::IsLoaded());
    EXPECT_TRUE(cOption::bOptions[eOption::ZUNO]);
    EXPECT_TRUE(cOption::bOptions[eOption::LOADCELL_AUTOZERO]);
    EXPECT_FALSE(cOption::bOptions[eOption::PYX]);

    // Later constructions load nothing.
    ASSERT_TRUE(store.Store(ePowerOn::OPT_PYX, true));
    cOption options;
    // The store now says true, but the flag keeps its old value, which shows that this
    // construction did not read the store.
    EXPECT_FALSE(cOption::bOptions[eOption::PYX]);

    EXPECT_EQ(cOption::Key(eOption::METRIC), ePowerOn::OPT_METRIC);
    EXPECT_EQ(cOption::Key(eOption::LOADCELL_AUTOZERO), ePowerOn::OPT_LOADCELL_AUTOZERO);
    EXPECT_EQ(cOption::Key(eOption::QX_COMPATIBILITY1), ePowerOn::OPT_QX_COMPATIBILITY1);
    std::string text;
    for (unsigned n = 0; n < OPTION_COUNT; ++n)
    {
        const eOption option = static_cast<eOption>(n);
        EXPECT_FALSE(cOption::GetDefaultValue(option)) << n;
        EXPECT_TRUE(options.Add(option)) << n;
        EXPECT_TRUE(cOption::bOptions[option]) << n;
        // The stored text is read directly rather than through the flag, so that a change made in
        // memory alone would fail here.
        ASSERT_TRUE(cPowerOn::RestoreStoredText(static_cast<ePowerOn>(18 + n), &text)) << n;
        EXPECT_EQ(text, "1") << n;
        EXPECT_TRUE(options.Remove(option)) << n;
        EXPECT_FALSE(cOption::bOptions[option]) << n;
        ASSERT_TRUE(cPowerOn::RestoreStoredText(static_cast<ePowerOn>(18 + n), &text)) << n;
        EXPECT_EQ(text, "0") << n;
    }
    EXPECT_FALSE(options.Add(static_cast<eOption>(OPTION_COUNT)));

    // A store that cannot be written: the answer is false, the flag in memory changes anyway.
    ASSERT_TRUE(cPowerOn::RemoveDatabase());
    // rmdir succeeds on an empty folder only, so this also checks that removing the database left
    // no files behind. A plain file then takes the folder's place and keeps the store from being
    // created again.
    ASSERT_EQ(::rmdir(cPathRoot::SettingsDirectory().c_str()), 0);
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem", "a file where the folder should be"));
    EXPECT_FALSE(options.Add(eOption::ZERO_TIMER));
    EXPECT_TRUE(cOption::bOptions[eOption::ZERO_TIMER]);
    cPowerOn::CloseDatabase();
}
