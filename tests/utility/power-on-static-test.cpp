// The settings store and the option flags must work for objects built before main: the
// program-wide objects restore their settings in their constructors.
#include "instrument/utility/option.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

namespace
{
struct sEarlyUser
{
    sEarlyUser()
    {
        cPowerOn store;
        restoredDefault = store.Restore(ePowerOn::REMOTE_QX_UNIT, &qxUnit);
        stored = store.Store(ePowerOn::OPT_PYX, true);
        cOption options;
        pyxAtStart = cOption::bOptions[eOption::PYX];
        cPowerOn::CloseDatabase();
        cPathRoot::Set("");
    }

    // Removed at exit, also when only the test list is asked for and no test runs.
    cTempRoot root;
    unsigned qxUnit = 0;
    bool restoredDefault = false;
    bool stored = false;
    bool pyxAtStart = false;
};

sEarlyUser early;
} // namespace

TEST(PowerOnBeforeMain, StoreAndOptionsWorkInStaticConstructors)
{
    EXPECT_TRUE(early.restoredDefault);
    EXPECT_EQ(early.qxUnit, 3u);
    EXPECT_TRUE(early.stored);
    EXPECT_TRUE(early.pyxAtStart);
    EXPECT_TRUE(cOption::IsLoaded());
}
