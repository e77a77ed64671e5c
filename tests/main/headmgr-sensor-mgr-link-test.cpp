// The head manager and the sensor manager started together, each reaching the other only through
// the views they install: the sensor manager's device 0 is the selected head, and the head manager
// takes the barometer from the sensor manager.
#include "tests/main/headmgr-fixture.h"
#include "tests/main/sensor-mgr-fixture.h"

#include <functional>
#include <memory>
#include <string>

namespace
{
using H = cHeadMgr;
constexpr Ui::eDevice HEAD = Ui::DEVICE_HEAD;

class HeadAndSensorMgr : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        cSensorMgrBoard::Install(&sensorBoard);
        cObjects::barometer = &baro;
        cObjects::externalBarometer = &ext;
        ext.Down();
        baro.Down();
        sensors = std::make_unique<cSensorMgr>();
    }
    void TearDown() override
    {
        heads.reset();
        cObjects::headMgr = nullptr;
        sensors.reset();
        cSensorMgr::baroPressure() = Pressure(1.01325, BAR, BAROMETER);
        cSensorMgrBoard::Install(nullptr);
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
        ManagerFixture::TearDown();
    }

    // One 10 bar gauge head, selected, shown in psi, with a reading of 2 kg on the load cell.
    H& Start()
    {
        cell.SetMassKg(2.0);
        files.records = {MakeHead("A1")};
        H& mgr = StartHeads();
        EXPECT_TRUE(mgr.setCurrentHead(static_cast<H::eHead>(1), true, false));
        EXPECT_TRUE(mgr.SetUnits(PSI));
        mgr.Update();
        return mgr;
    }
    static cStringCvt Indexed(unsigned index, const std::string& s)
    {
        cStringCvt t;
        t = s;
        t.SetIndex(index);
        return t;
    }

    cTestBoard sensorBoard;
    cFake<cBarometer> baro{COMM_NONE};
    cFake<cExternalBarometer> ext{COMM_NONE};
    std::unique_ptr<cSensorMgr> sensors;
};

TEST_F(HeadAndSensorMgr, DeviceZeroAnswersFromTheSelectedHead)
{
    H& mgr = Start();
    ASSERT_TRUE(mgr.isValidHeadSelected());
    const double reading = mgr.GetPressureDisplayed();
    ASSERT_GT(reading, 1.0);
    cSensorMgr& s = *sensors;
    const struct
    {
        const char* what;
        std::function<double()> got;
        double expected;
    } cases[] = {
        {"initialised", [&] { return s.IsInitialized(HEAD) ? 1.0 : 0.0; }, 1.0},
        {"reading in psi", [&] { return s.GetSensorReading(HEAD).GetDouble(0); }, reading},
        {"range maximum in psi", [&] { return s.GetRangeMax(HEAD); }, 10.0 * 14.503773773},
        {"native to current", [&] { return s.native_to_current(HEAD, 1.0); }, 14.503773773},
        {"calibration units to current", [&] { return s.calunits_to_current(HEAD, 1.0); }, 14.503773773},
        {"points of the head's table",
         [&] { return s.GetLinearityPoints(HEAD).GetDouble(0); },
         static_cast<double>(mgr.getCurrentHead().getLinearity(GAUGE).getNumPoints())},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got(), c.expected, 1e-4) << c.what;
    EXPECT_EQ(s.GetDeviceSN(HEAD).GetStringTrimmed(), "A1");
    cStringCvt psi;
    psi = PSI;
    EXPECT_EQ(s.GetUnits(HEAD).GetString(), psi.GetString());
}

TEST_F(HeadAndSensorMgr, LinearityEnteredThroughDeviceZeroLandsInTheHeadsTable)
{
    H& mgr = Start();
    cSensorMgr& s = *sensors;
    cStringCvt points = Indexed(0, "5");
    ASSERT_TRUE(s.LinearityPoints(HEAD, points));
    ASSERT_TRUE(s.LinearityDefault(HEAD));
    cLinearity& table = mgr.getCurrentHead().getLinearity(GAUGE);
    EXPECT_EQ(table.getNumPoints(), 5u);

    // The head's table is in its calibration unit (bar); device 0 reads and writes in psi.
    cStringCvt last = Indexed(4, "");
    EXPECT_NEAR(s.GetLinearitySegment(HEAD, last).GetDouble(0), table.getTrueValue(4) * 14.503773773, 1e-4);
    EXPECT_GT(table.getTrueValue(4), 1.0);
    cStringCvt slope = Indexed(1, "1.0002");
    ASSERT_TRUE(s.LinearitySlope(HEAD, slope));
    EXPECT_NEAR(table.getSlope(1), 1.0002, 1e-12);
    cStringCvt truePoint = Indexed(2, "72.5");
    ASSERT_TRUE(s.SetNewTrueValue(HEAD, truePoint));
    EXPECT_NEAR(table.getNewTrueValue(2), 72.5 / 14.503773773, 1e-6);
}

TEST_F(HeadAndSensorMgr, ACertificateSavedThroughDeviceZeroIsInTheHeadFile)
{
    H& mgr = Start();
    cStringCvt text;
    text = "CERT42";
    ASSERT_TRUE(sensors->Certificate(HEAD, text, true));
    EXPECT_EQ(mgr.GetCertificateString(), "CERT42");
    EXPECT_NE(mgr.getFileContents(mgr.getCurrentHead()).find("CERT42"), std::string::npos);
}

TEST_F(HeadAndSensorMgr, HeadManagerTakesTheBarometerFromTheSensorManager)
{
    H& mgr = Start();
    baro.Up(0.0, 1.2, 0.95);
    cSensorMgr::baroPressure() = Pressure(0.95, BAR, BAROMETER);
    mgr.Update();
    EXPECT_NEAR(mgr.GetBaroPressure().get_double(BAR), 0.95, 1e-9);
    // With a barometer present a gauge head may show absolute pressure.
    EXPECT_TRUE(mgr.isValidPressureType(ABSOLUTE, true));
    baro.Down();
    EXPECT_FALSE(mgr.isValidPressureType(ABSOLUTE, true));
}

TEST_F(HeadAndSensorMgr, EachViewIsRemovedWithItsManager)
{
    Start();
    ASSERT_TRUE(sensors->IsInitialized(HEAD));
    heads.reset();
    cObjects::headMgr = nullptr;
    EXPECT_FALSE(sensors->IsInitialized(HEAD));
    baro.Up(0.0, 1.2, 0.95);
    ASSERT_TRUE(cHeadMgrSensors::Get().GetBaroPresent());
    sensors.reset();
    EXPECT_FALSE(cHeadMgrSensors::Get().GetBaroPresent());
}
} // namespace
