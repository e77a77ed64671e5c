// The 15 ms tick's watch of the vacuum reference, against the real sensor board and the
// simulated vacuum sensor of an absolute base: a reading that crosses 20 Pa asks for the
// environmental monitor's calibration; the first reading after start never does.
#include "instrument/main/periodic-work.h"
#include "tests/modules/sensorboard/board-fixture.h"

#include <cmath>
#include <cstdlib>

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
