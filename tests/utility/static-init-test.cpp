// Program-wide state must work from the constructor of a static object, before main and in
// any order of translation units: the instrument's managers are built that way.
#include "instrument/utility/error.h"
#include "instrument/utility/log.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/string-cvt.h"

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

        cError error;
        error.SetOwner("early");
        error.Push(ERR_COMMUNICATION);

        timer.Start();
        startedBeforeMain = timer.GetMicroseconds() >= 0.0;
    }

    std::string radix;
    std::string localText;
    cLog log;
    cMicroSecondTimer timer;
    bool startedBeforeMain = false;
};

sEarlyUser early;
} // namespace

TEST(StaticInitialisation, RadixLogErrorsAndStopwatchWorkBeforeMain)
{
    EXPECT_EQ(early.radix, ",");
    EXPECT_EQ(early.localText, " 2,5");
    EXPECT_EQ(cStringCvt::GetRadix(), ".");
    ASSERT_EQ(early.log.GetMemoryLines().size(), 1u);
    EXPECT_EQ(early.log.GetMemoryLines().front(), "early:1: constructed before main");
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMUNICATION));
    EXPECT_EQ(cError::sizeLocal(), 1u);
    EXPECT_TRUE(early.startedBeforeMain);
    EXPECT_GE(early.timer.GetMicroseconds(), 0.0);
}
