// The sensor manager over the real sensor board, its environmental monitor and the vacuum
// sensor of an absolute base, with the simulated board answering on port 18.
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/modules/sensorboard/board-fixture.h"

namespace
{
class cBaseHead : public cHeadMgrLink
{
public:
    void SetAbsoluteBase(bool b) override { absoluteBase = b; }
    bool absoluteBase = false;
};

class SensorMgrOnTheBoard : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        cHeadMgrLink::Install(&mgrHead);
    }
    void TearDown() override
    {
        cHeadMgrLink::Install(nullptr);
        cObjects::sensorBoard = nullptr;
        BoardTest::TearDown();
    }
    cBaseHead mgrHead;
};
} // namespace

TEST_F(SensorMgrOnTheBoard, StartUpFindsTheMonitorsSensorsAndTheBase)
{
    vacuum->SetAbsoluteBase(true);
    Build();
    cObjects::sensorBoard = board.get();
    cSensorMgr mgr;
    mgr.ConstructData();
    EXPECT_TRUE(board->isInitialized());
    EXPECT_TRUE(mgr.GetEMMPresent());
    for (Ui::eDevice d : {Ui::DEVICE_HEAD_TEMP, Ui::DEVICE_AMB_PRESS, Ui::DEVICE_AMB_TEMP, Ui::DEVICE_HUMIDITY})
        EXPECT_TRUE(mgr.IsInitialized(d)) << d;
    EXPECT_EQ(&mgr.GetSensor(Ui::DEVICE_AMB_PRESS), board->getEMM()->getEMMBaro());
    EXPECT_TRUE(mgr.GetVacuumSensorFound());
    EXPECT_TRUE(mgrHead.absoluteBase);
    // No barometer on this instrument.
    EXPECT_FALSE(mgr.IsInitialized(Ui::DEVICE_BARO));
    EXPECT_EQ(mgr.GetSensorReadingString(Ui::DEVICE_BARO).GetString(), ".0.0");

    // Units and limits reach the monitor.
    cStringCvt text;
    text = "15";
    ASSERT_TRUE(mgr.Units(Ui::DEVICE_AMB_PRESS, text));
    EXPECT_EQ(board->getEMM()->getPressUnits(), MBAR);
    text = "20";
    EXPECT_TRUE(mgr.SetStableLimit(Ui::DEVICE_AMB_PRESS, text));
    EXPECT_NEAR(board->getEMM()->getAmbientPressStableLimit().get_double(BAR), 0.02, 1e-12);
    text = "33";
    EXPECT_FALSE(mgr.Units(Ui::DEVICE_AMB_PRESS, text));

    // The board's readings, shown through the manager in the display unit.
    sSimEnvReadings r;
    r.ambientPressure = 0.98;
    env()->SetReadings(r);
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_NEAR(mgr.GetSensorReading(Ui::DEVICE_AMB_PRESS).GetDouble(0), 980.0, 0.5);
}
