// The settings store and the option flags must work for objects built before main: the
// program-wide objects restore their settings in their constructors.
#include "instrument/utility/option.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ftw.h>
#include <stdexcept>
#include <string>

namespace
{
struct sEarlyUser
{
    sEarlyUser()
    {
        char pattern[] = "/tmp/hvx7300-static-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        root = pattern;
        cPathRoot::Set(root);
        cPowerOn store;
        restoredDefault = store.Restore(ePowerOn::REMOTE_QX_UNIT, &qxUnit);
        stored = store.Store(ePowerOn::OPT_PYX, true);
        cOption options;
        pyxAtStart = cOption::bOptions[eOption::PYX];
        cPowerOn::CloseDatabase();
        cPathRoot::Set("");
    }

    std::string root;
    unsigned qxUnit = 0;
    bool restoredDefault = false;
    bool stored = false;
    bool pyxAtStart = false;
};

sEarlyUser early;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}
} // namespace

TEST(PowerOnBeforeMain, StoreAndOptionsWorkInStaticConstructors)
{
    EXPECT_TRUE(early.restoredDefault);
    EXPECT_EQ(early.qxUnit, 3u);
    EXPECT_TRUE(early.stored);
    EXPECT_TRUE(early.pyxAtStart);
    EXPECT_TRUE(cOption::IsLoaded());
    ::nftw(early.root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}
