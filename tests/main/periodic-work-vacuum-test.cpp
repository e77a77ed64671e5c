// The 15 ms tick's watch of the vacuum reference, against the real sensor board and the
// simulated vacuum sensor of an absolute base: a reading that crosses 20 Pa asks for the
// environmental monitor's calibration; the first reading after start never does. A silent
// vacuum sensor leaves the residual pressure unknown until it answers again.
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/headmgr-links.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/modules/sensorboard/board-fixture.h"
#include "tests/support/recording-window.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
class VacuumWatch : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        cPeriodicWork::Reset();
        vacuum->SetAbsoluteBase(true);
        vacuum->SetReading("187.5000"); // 25 Pa
        Start();
        ASSERT_TRUE(board->hasAbsoluteBase());
        cObjects::sensorBoard = board.get();
    }
    void TearDown() override
    {
        cObjects::sensorBoard = nullptr;
        cPeriodicWork::Reset();
        BoardTest::TearDown();
    }

    // The next reading through the 15 ms ticks (the sensor filters it: within 1 %);
    // true when it asked for the calibration.
    bool Reading(const char* mtorr)
    {
        cEnvironmentalMonitor& emm = *board->getEMM();
        emm.setCalibrationValues(LOADCELL_CAL_ZERO);
        vacuum->SetReading(mtorr);
        const double wanted = std::strtod(mtorr, nullptr);
        for (int i = 0; i < 400; ++i)
        {
            cPeriodicWork::UpdateEmm();
            if (std::fabs(board->getVacuumSensor()->getPressure().get_double(MTORR) - wanted) < wanted / 100)
                break;
            clock.SleepMicroseconds(15000);
        }
        EXPECT_NEAR(board->getVacuumSensor()->getPressure().get_double(MTORR), wanted, wanted / 100) << mtorr;
        // A few more ticks on the same reading cross nothing.
        for (int i = 0; i < 3; ++i)
        {
            cPeriodicWork::UpdateEmm();
            clock.SleepMicroseconds(15000);
        }
        return emm.getLastZeroCalPType() == cEnvironmentalMonitor::NO_CALIBRATION_PTYPE;
    }
};

// The residual pressures the head was handed.
class cResidualHead : public cHeadMgrLink
{
public:
    void SetResidualPressure(const Pressure& p) override { residual.push_back(p); }
    std::vector<Pressure> residual;
};

TEST_F(VacuumWatch, ASilentVacuumSensorLeavesTheResidualPressureUnknownUntilItAnswers)
{
    cResidualHead head;
    cHeadMgrLink::Install(&head);
    cSensorMgr sensors;
    cObjects::senMgr = &sensors;
    const auto tickUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 400; ++i)
        {
            cPeriodicWork::UpdateEmm();
            if (done())
                return true;
            clock.SleepMicroseconds(15000);
        }
        return false;
    };
    const auto lastKnown = [&] { return !head.residual.empty() && std::isfinite(head.residual.back().get_double(PA)); };
    ASSERT_TRUE(tickUntil(lastKnown));

    sSimFaults silent;
    silent.noReply = true;
    vacuum->SetFaults(silent);
    const int64_t start = clock.NowMicroseconds();
    ASSERT_TRUE(tickUntil([&] { return !lastKnown(); }));
    // Three of its polls, each up to its 200 ms time-out.
    EXPECT_GT(clock.NowMicroseconds() - start, 600000);
    EXPECT_LT(clock.NowMicroseconds() - start, 1500000);
    EXPECT_TRUE(std::isnan(sensors.GetResidualPressure().get_double(PA)));
    EXPECT_TRUE(std::isnan(cHeadMgrBoard::Get().getVacuumPressure().get_double(PA)));

    vacuum->SetFaults(sSimFaults());
    ASSERT_TRUE(tickUntil(lastKnown));
    EXPECT_NEAR(sensors.GetResidualPressure().get_double(PA), 25.0, 0.5);
    cObjects::senMgr = nullptr;
    cHeadMgrLink::Install(nullptr);
}

// Without a head manager gauge stays allowed; the window hears of every 1000 mTorr crossing
// (above it the sensor reads the standard atmosphere).
TEST_F(VacuumWatch, TheWindowHearsTheGaugeAllowanceAndTheUsableVacuumCrossings)
{
    cRecordingWindow window;

    const struct
    {
        const char* mtorr;
        bool usable;
        int crossings;
    } readings[] = {
        {"187.5000", true, 0}, // the first reading
        {"1500.0000", false, 1},
        {"500.0000", true, 1},
        {"600.0000", true, 0},
    };
    for (const auto& r : readings)
    {
        window.calls.clear();
        vacuum->SetReading(r.mtorr);
        const auto usable = [&] { return board->getVacuumSensor()->getPressure().get_double(MTORR) < 1000.0; };
        // Until the filtered reading is on its side, then a few ticks more on it.
        for (int i = 0; i < 400 && (i == 0 || usable() != r.usable); ++i)
        {
            cPeriodicWork::UpdateEmm();
            clock.SleepMicroseconds(15000);
        }
        for (int i = 0; i < 3; ++i)
        {
            cPeriodicWork::UpdateEmm();
            clock.SleepMicroseconds(15000);
        }
        EXPECT_EQ(usable(), r.usable) << r.mtorr;
        EXPECT_EQ(window.Count("vacuum crossed usable"), r.crossings) << r.mtorr;
    }
    ASSERT_FALSE(window.gaugeAllowances.empty());
    for (const auto& a : window.gaugeAllowances)
        EXPECT_EQ(a, std::make_pair(true, false));
}

TEST_F(VacuumWatch, CrossingTwentyPascalsEitherWayAsksForTheCalibration)
{
    const struct
    {
        const char* mtorr;
        bool asks;
    } readings[] = {
        {"187.5000", false}, // 25 Pa, the first reading
        {"112.5000", true},  // 15 Pa: below
        {"105.0000", false}, // 14 Pa: stays below
        {"187.5000", true},  // 25 Pa: above again
        {"151.0000", false}, // 20.1 Pa: still above
    };
    for (const auto& r : readings)
        EXPECT_EQ(Reading(r.mtorr), r.asks) << r.mtorr;
}
} // namespace
