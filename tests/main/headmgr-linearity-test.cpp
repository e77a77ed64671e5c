// Head linearity editing through the head manager: the entry limits on a 0 to 100 bar head, the
// direction flags, the calculation's refusal of an invalid slot or type, and the pending copy.
#include "tests/main/headmgr-fixture.h"

namespace
{
using H = cHeadMgr::eHead;

class HeadLinearity : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        for (const char* serial : {"L1", "L2", "L3", "L4", "L5"})
        {
            files.records.push_back(MakeHead(serial));
            files.records.back().setRange(Pressure(100.0, BAR, DIFFERENTIAL));
        }
        StartHeads();
    }
    const H five = static_cast<H>(5);
};

TEST_F(HeadLinearity, EntryLimits)
{
    ASSERT_TRUE(heads->SetLinearityNumberPoints(five, GAUGE, 5));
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
    for (const auto& c : cases)
        EXPECT_EQ(heads->SetNewTrueValue(five, GAUGE, c.point, c.value), c.taken) << c.name;

    // Indicated values around a true value of 50 on a span of 100: 0.5 either side.
    const std::pair<double, bool> indicated[] = {
        {49.5 - margin, true}, {50.5 + margin, true}, {50.6, false}, {49.4, false}};
    for (const auto& c : indicated)
        EXPECT_EQ(heads->SetNewIndicatedValue(five, GAUGE, 2, c.first), c.second) << c.first;
}

TEST_F(HeadLinearity, PointCountAndDirections)
{
    const std::pair<unsigned, bool> counts[] = {{2, false}, {12, false}, {3, true}, {11, true}};
    for (const auto& c : counts)
        EXPECT_EQ(heads->SetLinearityNumberPoints(five, GAUGE, c.first), c.second) << c.first;
    ASSERT_TRUE(heads->SetLinearityNumberPoints(five, GAUGE, 3));
    EXPECT_EQ(heads->GetLinearityNumberPoints(five, GAUGE), 3u);

    EXPECT_TRUE(heads->SetLinearityReferenceBothDirection(five, GAUGE, true));
    EXPECT_TRUE(heads->GetLinearityReadingBothDirection(five, GAUGE));
    EXPECT_TRUE(heads->SetNewTrueValueUpscale(five, GAUGE, 1, 49.8));
    EXPECT_TRUE(heads->SetNewTrueValueDownscale(five, GAUGE, 1, 50.2));
    EXPECT_NEAR(heads->GetNewTrueValue(five, GAUGE, 1), 50.0, 1e-12);
    EXPECT_TRUE(heads->SetLinearityReadingBothDirection(five, GAUGE, false));
    EXPECT_FALSE(heads->GetLinearityReferenceBothDirection(five, GAUGE));
}

TEST_F(HeadLinearity, InvalidSlotOrTypeChangesNothing)
{
    heads->SetLinearitySlope(five, GAUGE, 0, 1.01);
    EXPECT_EQ(heads->LinearityCalculate(five, DIFFERENTIAL), ERR_CAL_INVALID_HEAD);
    EXPECT_EQ(heads->LinearityCalculate(static_cast<H>(9), GAUGE), ERR_CAL_INVALID_HEAD);
    EXPECT_EQ(heads->GetLinearitySlope(five, GAUGE, 0), 1.01);
    EXPECT_EQ(heads->GetLinearityNumberPoints(static_cast<H>(9), GAUGE), 11u);
    EXPECT_TRUE(heads->GetNewLinearityAdjustments(static_cast<H>(9), GAUGE).empty());
    EXPECT_FALSE(heads->SetLinearitySlope(cHeadMgr::NO_HEAD, GAUGE, 0, 1.0));
    EXPECT_FALSE(heads->SetLinearitySlope(five, GAUGE, 10, 1.0));
    EXPECT_EQ(heads->GetLinearityTrueValue(static_cast<H>(9), GAUGE, 1), 0.0);
}

TEST_F(HeadLinearity, TransfersBetweenTheTwoTables)
{
    ASSERT_TRUE(heads->SetLinearitySlope(five, GAUGE, 3, 1.002));
    EXPECT_TRUE(heads->TransferLinearityToFactory(five, GAUGE));
    EXPECT_EQ(heads->GetFactoryLinearitySlope(five, GAUGE, 3), 1.002);
    ASSERT_TRUE(heads->SetFactoryLinearityIntercept(five, GAUGE, 2, 0.01));
    EXPECT_TRUE(heads->TransferFactoryToLinearity(five, GAUGE));
    EXPECT_EQ(heads->GetLinearityIntercept(five, GAUGE, 2), 0.01);
    EXPECT_TRUE(heads->SetLinearityDefault(five, GAUGE));
    EXPECT_EQ(heads->GetLinearitySlope(five, GAUGE, 3), 1.0);
    EXPECT_EQ(heads->GetFactoryLinearitySlope(five, GAUGE, 3), 1.002);
}

TEST_F(HeadLinearity, PendingCopyGoesBackOnlyIntoItsOwnTable)
{
    ASSERT_TRUE(heads->setCurrentHead(five, true, false));
    const PType type = heads->GetCurrentPressureType();
    ASSERT_TRUE(heads->SetLinearitySlope(five, type, 0, 1.003));
    EXPECT_TRUE(heads->SavePendingLinearity());
    ASSERT_TRUE(heads->SetLinearitySlope(five, type, 0, 1.04));
    EXPECT_TRUE(heads->RevertToPendingLinearity());
    EXPECT_EQ(heads->GetLinearitySlope(five, type, 0), 1.003);

    // Another head selected in between: its table is not touched.
    ASSERT_TRUE(heads->SavePendingLinearity());
    const H four = static_cast<H>(4);
    ASSERT_TRUE(heads->setCurrentHead(four, true, false));
    EXPECT_FALSE(heads->RevertToPendingLinearity());
    EXPECT_EQ(heads->GetLinearitySlope(four, heads->GetCurrentPressureType(), 0), 1.0);
}

TEST_F(HeadLinearity, EachDirectionHasItsOwnEntryLimits)
{
    ASSERT_TRUE(heads->SetLinearityNumberPoints(five, GAUGE, 5));
    ASSERT_TRUE(heads->SetLinearityReferenceBothDirection(five, GAUGE, true));
    ASSERT_TRUE(heads->SetNewTrueValueUpscale(five, GAUGE, 1, 20.0));
    ASSERT_TRUE(heads->SetNewTrueValueDownscale(five, GAUGE, 1, 30.0));
    struct
    {
        const char* name;
        double (cHeadMgr::*limit)(H, PType, unsigned);
        unsigned point;
        double expected;
    } const cases[] = {
        // The next point up starts at point 1's value of the same direction (the mean for both).
        {"true lower, both", &cHeadMgr::GetTrueValueLowerLimit, 2, 25.0},
        {"true lower, upscale", &cHeadMgr::GetTrueValueLowerLimitUpscale, 2, 20.0},
        {"true lower, downscale", &cHeadMgr::GetTrueValueLowerLimitDownscale, 2, 30.0},
        // Point 0 reaches up to 5 % of the span, below point 1's value.
        {"true upper of point 0, upscale", &cHeadMgr::GetTrueValueUpperLimitUpscale, 0, 5.0},
        {"true upper of point 0, downscale", &cHeadMgr::GetTrueValueUpperLimitDownscale, 0, 5.0},
        {"true lower of point 0, downscale", &cHeadMgr::GetTrueValueLowerLimitDownscale, 0, -5.0},
        {"true upper of the last point, upscale", &cHeadMgr::GetTrueValueUpperLimitUpscale, 4, 105.0},
        {"indicated lower, upscale", &cHeadMgr::GetIndicatedValueLowerLimitUpscale, 1, 19.5},
        {"indicated upper, upscale", &cHeadMgr::GetIndicatedValueUpperLimitUpscale, 1, 20.5},
        {"indicated lower, downscale", &cHeadMgr::GetIndicatedValueLowerLimitDownscale, 1, 29.5},
        {"indicated upper, downscale", &cHeadMgr::GetIndicatedValueUpperLimitDownscale, 1, 30.5},
        {"indicated upper, both", &cHeadMgr::GetIndicatedValueUpperLimit, 1, 25.5},
        {"a point beyond the count", &cHeadMgr::GetIndicatedValueUpperLimitDownscale, 5, 0.0},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR((heads.get()->*c.limit)(five, GAUGE, c.point), c.expected, 1e-9) << c.name;
        EXPECT_EQ((heads.get()->*c.limit)(static_cast<H>(9), GAUGE, c.point), 0.0) << c.name << " of an empty slot";
    }
    // The downscale reading of point 1 is held to the downscale value, not the upscale one.
    EXPECT_FALSE(heads->SetNewIndicatedValueDownscale(five, GAUGE, 1, 20.2));
    EXPECT_TRUE(heads->SetNewIndicatedValueDownscale(five, GAUGE, 1, 30.2));
}

TEST_F(HeadLinearity, ShorterFormsTakeTheCurrentSlotAndItsType)
{
    ASSERT_TRUE(heads->setCurrentHead(five, true, false));
    const PType type = heads->GetCurrentPressureType();
    const H two = static_cast<H>(2);

    EXPECT_TRUE(heads->SetLinearityNumberPoints(5));
    EXPECT_TRUE(heads->SetLinearityNumberPoints(two, 4));
    EXPECT_TRUE(heads->SetFactoryLinearityNumberPoints(type, 6));
    EXPECT_EQ(heads->GetLinearityNumberPoints(five, type), 5u);
    EXPECT_EQ(heads->GetLinearityNumberPoints(two, heads->GetCurrentPressureType(two)), 4u);
    EXPECT_EQ(heads->GetLinearityNumberPoints(static_cast<H>(3), type), 11u) << "another slot untouched";
    EXPECT_EQ(heads->GetFactoryLinearityNumberPoints(), 6u);
    EXPECT_EQ(heads->GetLinearityNumberPoints(two), 4u);

    EXPECT_TRUE(heads->SetNewTrueValue(2, 50.0));
    EXPECT_EQ(heads->GetNewTrueValue(five, type, 2), 50.0);
    EXPECT_NEAR(heads->GetIndicatedValueUpperLimit(2), 50.5, 1e-9);
    EXPECT_TRUE(heads->CheckNewIndicatedValueLimits(type, 2, 50.4));
    EXPECT_FALSE(heads->CheckNewIndicatedValueLimits(2, 50.6));
    EXPECT_FALSE(heads->SetNewTrueValue(two, 4, 50.0)) << "a point beyond slot 2's four";

    EXPECT_TRUE(heads->SetLinearitySlope(type, 0, 1.01));
    EXPECT_TRUE(heads->SetFactoryLinearityIntercept(1, 0.02));
    EXPECT_EQ(heads->GetLinearitySlope(five, type, 0), 1.01);
    EXPECT_EQ(heads->GetFactoryLinearityIntercept(five, type, 1), 0.02);
    EXPECT_EQ(heads->GetLinearitySlope(two, type, 0), 1.0);
    EXPECT_TRUE(heads->TransferFactoryToLinearity());
    EXPECT_EQ(heads->GetLinearityIntercept(1), 0.02);
    EXPECT_TRUE(heads->LinearityDefault(type));
    EXPECT_EQ(heads->GetLinearitySlope(0), 1.0);

    EXPECT_TRUE(heads->SetLinearityReferenceBothDirection(true));
    EXPECT_TRUE(heads->GetLinearityReadingBothDirection(five));
    EXPECT_FALSE(heads->GetLinearityReadingBothDirection(two));
    EXPECT_EQ(heads->LinearityCalculate(DIFFERENTIAL), ERR_CAL_INVALID_HEAD);
    EXPECT_EQ(heads->LinearityCalculate(static_cast<H>(9)), ERR_CAL_INVALID_HEAD);
    EXPECT_TRUE(heads->GetNewLinearityAdjustments(DIFFERENTIAL).empty());
}
} // namespace
