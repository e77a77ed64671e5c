// The simulated balance's control words as the instrument meets them: a start held at its last
// step while the balance warms up, and each activity ending as the balance is told to end it.
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "tests/application/support/home-fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
cLoadCell& Cell()
{
    return *cObjects::loadCell;
}
bool Idle()
{
    return !Cell().isBusy() && Cell().getState() == cLoadCell::LOADCELL_UPDATE && Cell().hasCurrentReading();
}

class BalanceWords : public HomeTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(cDialogInstrument::Control("outcome success"), "ok");
        EXPECT_EQ(cDialogInstrument::Control("warmup 0"), "ok");
        Cell().setExerciseSeconds(cLoadCell::DEFAULT_EXERCISE_SECONDS);
        TickUntil(Idle, 60000);
        HomeTest::TearDown();
    }
};
} // namespace

TEST_F(BalanceWords, AWarmingBalanceHoldsTheStartAtItsLastStepUntilWarm)
{
    ASSERT_EQ(cDialogInstrument::Control("warmup 600"), "ok");
    ASSERT_TRUE(Cell().setOnline(true));
    ASSERT_TRUE(TickUntil([] { return Cell().getInitializeState() == cLoadCell::INIT_WAIT_CAL; }, 30000));
    EXPECT_FALSE(TickUntil([] { return Cell().getInitializeState() != cLoadCell::INIT_WAIT_CAL; }, 1500))
        << "held while the balance reads as warming up";
    ASSERT_EQ(cDialogInstrument::Control("warmup 0"), "ok");
    EXPECT_TRUE(TickUntil(Idle, 30000)) << "warm, it starts";
    EXPECT_TRUE(Cell().isFound());
}

TEST_F(BalanceWords, EachActivityEndsAsTheBalanceIsToldWithItsErrorCode)
{
    Cell().setExerciseSeconds(1);
    const std::function<bool()> zero = [] { return Cell().zero(); };
    const std::function<bool()> tare = [] { return Cell().tare(true); };
    const std::function<bool()> calTest = [] { return Cell().cal_test(); };
    const std::function<bool()> exercise = [] { return Cell().exercise(); };
    const struct
    {
        const char* name;
        const std::function<bool()>& start;
        const char* outcome;
        int error;
    } cases[] = {
        {"zero", zero, "success", cLoadCell::ERR_LC_NONE},
        {"zero", zero, "failure", cLoadCell::ERR_LC_ZERO_FAILED},
        {"tare", tare, "success", cLoadCell::ERR_LC_NONE},
        {"cal test", calTest, "failure", cLoadCell::ERR_LC_CAL_TEST_FAILED},
        {"exercise", exercise, "failure", cLoadCell::ERR_LC_EXERCISE_FAILED},
        {"exercise", exercise, "success", cLoadCell::ERR_LC_NONE},
        // Last: the reply it holds back leaves the module's exchange behind for a while.
        {"zero", zero, "unanswered", cLoadCell::ERR_LC_ZERO_PROCESS_TIMEOUT},
    };
    for (const auto& c : cases)
    {
        const std::string name = std::string(c.name) + ", outcome " + c.outcome;
        ASSERT_TRUE(TickUntil(Idle, 30000)) << name;
        ASSERT_EQ(cDialogInstrument::Control(std::string("outcome ") + c.outcome), "ok") << name;
        ASSERT_TRUE(c.start()) << name;
        // A status the balance never gives is waited for by the load cell's own clock. The
        // exercise ends when its end is read, as the window's messages read it.
        ASSERT_TRUE(TickUntil(
            [&] {
                if (Cell().getState() == cLoadCell::LOADCELL_EXERCISE)
                    Cell().getExerciseState();
                if (Cell().isBusy())
                    Clock().Jump(200000);
                return !Cell().isBusy();
            },
            60000))
            << name;
        EXPECT_EQ(Cell().getError(), c.error) << name;
        ASSERT_EQ(cDialogInstrument::Control("outcome success"), "ok");
    }
}
