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
} // namespace
