// Head linearity editing through the head manager: the entry limits on a 0 to 100 bar head, the
// direction flags, the calculation's refusal of an invalid slot or type, and the pending copy.
#include "tests/main/headmgr-fixture.h"

namespace
{
using H = cHeadMgr::eHead;

// Five heads fill slots 1 to 5, which leaves slot 9 empty for the tests that need an invalid one.
// gtest builds a new fixture for each test, so counts, flags and entries set in one test do not
// reach the next.
class HeadLinearity : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        for (const char* serial : {"L1", "L2", "L3", "L4", "L5"})
        {
            files.records.push_back(MakeHead(serial));
            // A range of 100 bar lets percentages be read as bar: the 5 % by which true values may
            // overreach the ends is 5 bar, and the 0.5 % window around an indicated value is 0.5
            // bar.
            files.records.back().setRange(Pressure(100.0, BAR, DIFFERENTIAL));
        }
        // Comes last because the records have to be in the file source before the manager starts.
        StartHeads();
    }
    const H five = static_cast<H>(5);
};

TEST_F(HeadLinearity, EntryLimits)
{
    // Five points are numbered 0 to 4, so point 4 is the last one and point 5 is already beyond
    // the count.
    ASSERT_TRUE(heads->Linearity(five, GAUGE).SetPoints(5));
    // The limits are compared with a small tolerance, and the rows bracket it: one margin past a
    // limit (-5.000001) is taken, ten margins past it (-5.00001) is refused.
    const double margin = 0.000001;
    struct
    {
        const char* name;
        unsigned point;
        double value;
        bool taken;
    } const cases[] = {
        {"lowest at point 0", 0, -5.0 - margin, true},
        {"below the lowest", 0, -5.0 - 10 * margin, false},
        {"highest at the last point", 4, 105.0 + margin, true},
        {"above the highest", 4, 105.0 + 10 * margin, false},
        {"a point beyond the count", 5, 50.0, false},
        {"a middle point between its neighbours", 2, 50.0, true},
    };
    // The rows run in order on the same table. The last one leaves 50.0 as the true value of point
    // 2, and the indicated values below are measured against it, so that row has to stay and be
    // taken.
    for (const auto& c : cases)
        EXPECT_EQ(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_TRUE, cLinearity::PLAIN, c.point, c.value),
                  c.taken)
            << c.name;

    // Indicated values around a true value of 50 on a span of 100: 0.5 either side.
    const std::pair<double, bool> indicated[] = {
        {49.5 - margin, true}, {50.5 + margin, true}, {50.6, false}, {49.4, false}};
    for (const auto& c : indicated)
        EXPECT_EQ(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_INDICATED, cLinearity::PLAIN, 2, c.first),
                  c.second)
            << c.first;
}

TEST_F(HeadLinearity, PointCountAndDirections)
{
    // Refusal of 2 and 12 with acceptance of 3 and 11 pins the permitted count to 3 through 11.
    const std::pair<unsigned, bool> counts[] = {{2, false}, {12, false}, {3, true}, {11, true}};
    for (const auto& c : counts)
        EXPECT_EQ(heads->Linearity(five, GAUGE).SetPoints(c.first), c.second) << c.first;
    // With three points, point 1 is the middle of the range, at 50 bar, so the 49.8 and 50.2
    // entered below are well inside its limits.
    ASSERT_TRUE(heads->Linearity(five, GAUGE).SetPoints(3));
    EXPECT_EQ(heads->Linearity(five, GAUGE).Points(), 3u);

    // The flag is set through the true values and read through the indicated ones, then cleared
    // the other way round: both kinds of value share one both-directions state.
    EXPECT_TRUE(heads->Linearity(five, GAUGE).SetBothDirections(cLinearity::NEW_TRUE, true));
    EXPECT_TRUE(heads->Linearity(five, GAUGE).BothDirections(cLinearity::NEW_INDICATED));
    EXPECT_TRUE(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_TRUE, cLinearity::UP, 1, 49.8));
    EXPECT_TRUE(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_TRUE, cLinearity::DOWN, 1, 50.2));
    // With both directions on, the PLAIN value is the mean of the two entries: (49.8 + 50.2) / 2 =
    // 50.0. The tolerance covers floating-point rounding.
    EXPECT_NEAR(heads->Linearity(five, GAUGE).NewValue(cLinearity::NEW_TRUE, cLinearity::PLAIN, 1), 50.0, 1e-12);
    EXPECT_TRUE(heads->Linearity(five, GAUGE).SetBothDirections(cLinearity::NEW_INDICATED, false));
    EXPECT_FALSE(heads->Linearity(five, GAUGE).BothDirections(cLinearity::NEW_TRUE));
}

TEST_F(HeadLinearity, InvalidSlotOrTypeChangesNothing)
{
    // This slope is the witness: it has to read 1.01 again after the two refused calculations.
    heads->Linearity(five, GAUGE).SetEntry(cLinearity::ENTRY_SLOPE, 0, 1.01);
    // The head has a table for GAUGE but not for DIFFERENTIAL, although its range was given as
    // DIFFERENTIAL. A wrong type and an empty slot give the same error code.
    EXPECT_EQ(heads->Linearity(five, DIFFERENTIAL).Calculate(), ERR_CAL_INVALID_HEAD);
    EXPECT_EQ(heads->Linearity(static_cast<H>(9), GAUGE).Calculate(), ERR_CAL_INVALID_HEAD);
    EXPECT_EQ(heads->Linearity(five, GAUGE).Entry(cLinearity::ENTRY_SLOPE, 0), 1.01);
    // An empty slot reports the full count of 11 rather than 0, so a caller cannot use the count
    // to tell whether a head is there.
    EXPECT_EQ(heads->Linearity(static_cast<H>(9), GAUGE).Points(), 11u);
    EXPECT_TRUE(heads->Linearity(static_cast<H>(9), GAUGE).Adjustments().empty());
    EXPECT_FALSE(heads->Linearity(cHeadMgr::NO_HEAD, GAUGE).SetEntry(cLinearity::ENTRY_SLOPE, 0, 1.0));
    // Slopes belong to the segments between points: eleven points make ten segments, numbered 0 to
    // 9, so index 10 is one too far.
    EXPECT_FALSE(heads->Linearity(five, GAUGE).SetEntry(cLinearity::ENTRY_SLOPE, 10, 1.0));
    EXPECT_EQ(heads->Linearity(static_cast<H>(9), GAUGE).Entry(cLinearity::ENTRY_TRUE_VALUE, 1), 0.0);
}

TEST_F(HeadLinearity, TransfersBetweenTheTwoTables)
{
    ASSERT_TRUE(heads->Linearity(five, GAUGE).SetEntry(cLinearity::ENTRY_SLOPE, 3, 1.002));
    // The table argument names the destination: LINEARITY_FACTORY copies customer to factory,
    // LINEARITY_CUSTOMER copies factory to customer.
    EXPECT_TRUE(heads->TransferLinearity(five, GAUGE, Ui::LINEARITY_FACTORY));
    EXPECT_EQ(heads->Linearity(five, GAUGE, Ui::LINEARITY_FACTORY).Entry(cLinearity::ENTRY_SLOPE, 3), 1.002);
    // Written to the factory table alone, so finding 0.01 in the customer table afterwards proves
    // which way the copy went.
    ASSERT_TRUE(heads->Linearity(five, GAUGE, Ui::LINEARITY_FACTORY).SetEntry(cLinearity::ENTRY_INTERCEPT, 2, 0.01));
    EXPECT_TRUE(heads->TransferLinearity(five, GAUGE, Ui::LINEARITY_CUSTOMER));
    EXPECT_EQ(heads->Linearity(five, GAUGE).Entry(cLinearity::ENTRY_INTERCEPT, 2), 0.01);
    // Resets the customer table alone; the factory table keeps the 1.002 it received earlier.
    EXPECT_TRUE(heads->Linearity(five, GAUGE).Default());
    EXPECT_EQ(heads->Linearity(five, GAUGE).Entry(cLinearity::ENTRY_SLOPE, 3), 1.0);
    EXPECT_EQ(heads->Linearity(five, GAUGE, Ui::LINEARITY_FACTORY).Entry(cLinearity::ENTRY_SLOPE, 3), 1.002);
}

TEST_F(HeadLinearity, PendingCopyGoesBackOnlyIntoItsOwnTable)
{
    // Saving and reverting take no slot argument: they work on the selected head, so one has to be
    // selected first.
    ASSERT_TRUE(heads->setCurrentHead(five, true, false));
    const PType type = heads->GetCurrentPressureType();
    ASSERT_TRUE(heads->Linearity(five, type).SetEntry(cLinearity::ENTRY_SLOPE, 0, 1.003));
    EXPECT_TRUE(heads->SavePendingLinearity());
    // Changed after the save, so a pending copy that merely referred to the live table would give
    // back 1.04 instead of 1.003.
    ASSERT_TRUE(heads->Linearity(five, type).SetEntry(cLinearity::ENTRY_SLOPE, 0, 1.04));
    EXPECT_TRUE(heads->RevertToPendingLinearity());
    EXPECT_EQ(heads->Linearity(five, type).Entry(cLinearity::ENTRY_SLOPE, 0), 1.003);

    // Another head selected in between: its table is not touched.
    ASSERT_TRUE(heads->SavePendingLinearity());
    const H four = static_cast<H>(4);
    ASSERT_TRUE(heads->setCurrentHead(four, true, false));
    // The copy was saved from slot 5 while slot 4 is now selected, so the revert is refused.
    // Without that check slot 4 would take over slot 5's slope of 1.003.
    EXPECT_FALSE(heads->RevertToPendingLinearity());
    EXPECT_EQ(heads->Linearity(four, heads->GetCurrentPressureType()).Entry(cLinearity::ENTRY_SLOPE, 0), 1.0);
}

TEST_F(HeadLinearity, EachDirectionHasItsOwnEntryLimits)
{
    ASSERT_TRUE(heads->Linearity(five, GAUGE).SetPoints(5));
    // Comes before the UP and DOWN entries, so that point 1 holds 20 upscale and 30 downscale,
    // with a mean of 25 for PLAIN.
    ASSERT_TRUE(heads->Linearity(five, GAUGE).SetBothDirections(cLinearity::NEW_TRUE, true));
    ASSERT_TRUE(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_TRUE, cLinearity::UP, 1, 20.0));
    ASSERT_TRUE(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_TRUE, cLinearity::DOWN, 1, 30.0));
    // The indicated limits lie 0.5 bar either side of the true value of the same direction: 19.5
    // to 20.5 upscale, 29.5 to 30.5 downscale, and up to 25.5 around the mean.
    struct
    {
        const char* name;
        cLinearity::eLimit limit;
        cLinearity::eDirection direction;
        unsigned point;
        double expected;
    } const cases[] = {
        // The next point up starts at point 1's value of the same direction (the mean for both).
        {"true lower, both", cLinearity::TRUE_LOWER, cLinearity::PLAIN, 2, 25.0},
        {"true lower, upscale", cLinearity::TRUE_LOWER, cLinearity::UP, 2, 20.0},
        {"true lower, downscale", cLinearity::TRUE_LOWER, cLinearity::DOWN, 2, 30.0},
        // Point 0 reaches up to 5 % of the span, below point 1's value.
        {"true upper of point 0, upscale", cLinearity::TRUE_UPPER, cLinearity::UP, 0, 5.0},
        {"true upper of point 0, downscale", cLinearity::TRUE_UPPER, cLinearity::DOWN, 0, 5.0},
        {"true lower of point 0, downscale", cLinearity::TRUE_LOWER, cLinearity::DOWN, 0, -5.0},
        {"true upper of the last point, upscale", cLinearity::TRUE_UPPER, cLinearity::UP, 4, 105.0},
        {"indicated lower, upscale", cLinearity::INDICATED_LOWER, cLinearity::UP, 1, 19.5},
        {"indicated upper, upscale", cLinearity::INDICATED_UPPER, cLinearity::UP, 1, 20.5},
        {"indicated lower, downscale", cLinearity::INDICATED_LOWER, cLinearity::DOWN, 1, 29.5},
        {"indicated upper, downscale", cLinearity::INDICATED_UPPER, cLinearity::DOWN, 1, 30.5},
        {"indicated upper, both", cLinearity::INDICATED_UPPER, cLinearity::PLAIN, 1, 25.5},
        {"a point beyond the count", cLinearity::INDICATED_UPPER, cLinearity::DOWN, 5, 0.0},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(heads->Linearity(five, GAUGE).Limit(c.limit, c.direction, c.point), c.expected, 1e-9) << c.name;
        // Neither an empty slot nor a point beyond the count has limits; both answer exactly 0.0,
        // which is also a possible pressure.
        EXPECT_EQ(heads->Linearity(static_cast<H>(9), GAUGE).Limit(c.limit, c.direction, c.point), 0.0)
            << c.name << " of an empty slot";
    }
    // The downscale reading of point 1 is held to the downscale value, not the upscale one.
    EXPECT_FALSE(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_INDICATED, cLinearity::DOWN, 1, 20.2));
    // The window is 29.5 to 30.5, so 30.2 fits. The refused 20.2 would have fitted the upscale
    // window of 19.5 to 20.5.
    EXPECT_TRUE(heads->Linearity(five, GAUGE).SetNewValue(cLinearity::NEW_INDICATED, cLinearity::DOWN, 1, 30.2));
}

TEST_F(HeadLinearity, ShorterFormsTakeTheCurrentSlotAndItsType)
{
    ASSERT_TRUE(heads->setCurrentHead(five, true, false));
    const PType type = heads->GetCurrentPressureType();
    const H two = static_cast<H>(2);
    // Slot 2 is not selected, so its type is asked for by slot.
    const PType typeOfTwo = heads->GetCurrentPressureType(two);

    EXPECT_TRUE(heads->Linearity().SetPoints(5));
    EXPECT_TRUE(heads->Linearity(two, typeOfTwo).SetPoints(4));
    // Each table keeps its own count at this level: the customer table of slot 5 still has five
    // points after the factory table is given six.
    EXPECT_TRUE(heads->Linearity(Ui::LINEARITY_FACTORY).SetPoints(6));
    EXPECT_EQ(heads->Linearity(five, type).Points(), 5u);
    EXPECT_EQ(heads->Linearity(two, heads->GetCurrentPressureType(two)).Points(), 4u);
    EXPECT_EQ(heads->Linearity(static_cast<H>(3), type).Points(), 11u) << "another slot untouched";
    EXPECT_EQ(heads->Linearity(Ui::LINEARITY_FACTORY).Points(), 6u);
    EXPECT_EQ(heads->Linearity(two, typeOfTwo).Points(), 4u);

    EXPECT_TRUE(heads->Linearity().SetNewValue(cLinearity::NEW_TRUE, cLinearity::PLAIN, 2, 50.0));
    EXPECT_EQ(heads->Linearity(five, type).NewValue(cLinearity::NEW_TRUE, cLinearity::PLAIN, 2), 50.0);
    EXPECT_NEAR(heads->Linearity().Limit(cLinearity::INDICATED_UPPER, cLinearity::PLAIN, 2), 50.5, 1e-9);
    EXPECT_TRUE(heads->Linearity().CheckNewIndicatedValue(2, 50.4));
    EXPECT_FALSE(heads->Linearity().CheckNewIndicatedValue(2, 50.6));
    // Point 4 exists on the selected slot 5, which has five points, so the refusal shows that the
    // count comes from the slot named in the call.
    EXPECT_FALSE(heads->Linearity(two, typeOfTwo).SetNewValue(cLinearity::NEW_TRUE, cLinearity::PLAIN, 4, 50.0))
        << "a point beyond slot 2's four";

    EXPECT_TRUE(heads->Linearity().SetEntry(cLinearity::ENTRY_SLOPE, 0, 1.01));
    EXPECT_TRUE(heads->Linearity(Ui::LINEARITY_FACTORY).SetEntry(cLinearity::ENTRY_INTERCEPT, 1, 0.02));
    EXPECT_EQ(heads->Linearity(five, type).Entry(cLinearity::ENTRY_SLOPE, 0), 1.01);
    EXPECT_EQ(heads->Linearity(five, type, Ui::LINEARITY_FACTORY).Entry(cLinearity::ENTRY_INTERCEPT, 1), 0.02);
    EXPECT_EQ(heads->Linearity(two, type).Entry(cLinearity::ENTRY_SLOPE, 0), 1.0);
    // Brings the factory intercept of 0.02 into the customer table, which the form without
    // arguments reads.
    EXPECT_TRUE(heads->TransferLinearity(five, type, Ui::LINEARITY_CUSTOMER));
    EXPECT_EQ(heads->Linearity().Entry(cLinearity::ENTRY_INTERCEPT, 1), 0.02);
    EXPECT_TRUE(heads->Linearity().Default());
    EXPECT_EQ(heads->Linearity().Entry(cLinearity::ENTRY_SLOPE, 0), 1.0);

    // Set through the short form and read through the explicit one; slot 2 staying false shows
    // that the flag belongs to a single head's table.
    EXPECT_TRUE(heads->Linearity().SetBothDirections(cLinearity::NEW_TRUE, true));
    EXPECT_TRUE(heads->Linearity(five, type).BothDirections(cLinearity::NEW_INDICATED));
    EXPECT_FALSE(heads->Linearity(two, typeOfTwo).BothDirections(cLinearity::NEW_INDICATED));
    EXPECT_EQ(heads->Linearity(five, DIFFERENTIAL).Calculate(), ERR_CAL_INVALID_HEAD);
    EXPECT_EQ(heads->Linearity(static_cast<H>(9), type).Calculate(), ERR_CAL_INVALID_HEAD);
    EXPECT_TRUE(heads->Linearity(five, DIFFERENTIAL).Adjustments().empty());
}
} // namespace
