// Program-wide state must work from the constructor of a static object, before main and in
// any order of translation units: the instrument's managers are built that way.
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/log.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
struct sEarlyUser
{
    sEarlyUser()
    {
        cStringCvt::SetRadix(",");
        radix = cStringCvt::GetRadix();
        cStringCvt value;
        value = "2.5";
        localText = value.GetFixedPointString(4, 1, SOURCE_LOCAL);
        cStringCvt::SetRadix(".");

        log.SetOwner("early");
        log.SetDevice(LOG_DEVICE_MEMORY, "");
        log.SetString("constructed before main");
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "dropped %d\n", 1);

        cError errors;
        errors.SetOwner("early");
        errors.Push(ERR_COMMUNICATION);

        // The settings store and the option flags, in the root of this test's own.
        cPowerOn store;
        stored = store.Store(ePowerOn::LOAD_CELL_OVERRANGE, 7u);
        restored = store.Restore(ePowerOn::LOAD_CELL_OVERRANGE, &overrange);
        const cOption option;
        optionsLoaded = cOption::IsLoaded();

        // The stopwatch runs before main: it sees a sleep of 2 ms as 2 ms, not as 0 or as the
        // whole uptime of the clock.
        timer.Start();
        cClock::Get().SleepMicroseconds(2000);
        sleptBeforeMain = timer.GetMicroseconds();
    }

    // The root goes after this, also when only the test list is asked for and no test runs.
    ~sEarlyUser() { cPowerOn::CloseDatabase(); }

    std::string radix;
    std::string localText;
    cLog log;
    cTempRoot root;
    bool stored = false;
    bool restored = false;
    unsigned overrange = 0;
    bool optionsLoaded = false;
    cMicroSecondTimer timer;
    double sleptBeforeMain = 0.0;
};

sEarlyUser early;
} // namespace

TEST(StaticInitialisation, ProgramWideStateWorksBeforeMain)
{
    EXPECT_EQ(early.radix, ",");
    EXPECT_EQ(early.localText, " 2,5");
    EXPECT_EQ(cStringCvt::GetRadix(), ".");
    ASSERT_EQ(early.log.GetMemoryLines().size(), 1u);
    EXPECT_EQ(early.log.GetMemoryLines().front(), "early:1: constructed before main");
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMUNICATION));
    EXPECT_EQ(cError::sizeLocal(), 1u);
    EXPECT_GE(early.sleptBeforeMain, 2000.0);
    EXPECT_LT(early.sleptBeforeMain, 1000000.0);
    const cMicroSecondTimer later;
    EXPECT_GT(early.timer.GetMicroseconds(), later.GetMicroseconds()) << "started before main, so it reads more";

    ASSERT_FALSE(early.root.Path().empty());
    EXPECT_TRUE(early.stored);
    EXPECT_TRUE(early.restored);
    EXPECT_EQ(early.overrange, 7u);
    EXPECT_TRUE(early.optionsLoaded);
    unsigned again = 0;
    cPowerOn store;
    EXPECT_TRUE(store.Restore(ePowerOn::LOAD_CELL_OVERRANGE, &again));
    EXPECT_EQ(again, 7u);
}
