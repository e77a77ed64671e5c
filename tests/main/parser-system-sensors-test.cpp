// TEMPS? through the real parser over the sensor manager with sensors of the test's making: the
// two temperatures of the monitor and the load cell's, all in the monitor's temperature unit;
// and LOADTEMP? beside it for a load cell without a temperature.
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/main/parser.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "tests/main/sensor-mgr-fixture.h"
#include "tests/support/bare-load-cell.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class SystemTemperatures : public SensorMgrTest
{
protected:
    void SetUp() override
    {
        SensorMgrTest::SetUp();
        cObjects::senMgr = &mgr;
        cObjects::loadCell = &loadCell;
        AllUp();
        cError::Clear();
    }
    void TearDown() override
    {
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        cObjects::senMgr = nullptr;
        cObjects::loadCell = nullptr;
        SensorMgrTest::TearDown();
    }
    std::string Reply(const std::string& line)
    {
        parser.Update(line);
        return parser.ResponseAvailable() ? parser.GetResponse() : "";
    }

    cParser parser;
    cBareLoadCell loadCell; // 25 degrees C
};
} // namespace

TEST_F(SystemTemperatures, HeadAmbientAndLoadCellInTheMonitorsUnit)
{
    board.probe.Read(20.5);
    board.ambientTemp.Read(21.25);
    EXPECT_EQ(Reply("TEMPS?"), "+2.0500000E+01,+2.1250000E+01,+2.5000000E+01");
    cParser::activeRemoteDevice = Ui::DEVICE_AMB_TEMP;
    ASSERT_EQ(Reply("UNITS K"), "");
    EXPECT_EQ(Reply("TEMPS?"), "+2.9365000E+02,+2.9440000E+02,+2.9815000E+02");
    EXPECT_EQ(cError::size(), 0u);

    cObjects::loadCell = nullptr;
    EXPECT_EQ(Reply("TEMPS?"), "");
    EXPECT_EQ(cError::GetString(), "Load cell offline");
}

// A load cell whose balance never answered has no temperature: both queries are refused as
// without a load cell, never answered with a number that is none.
TEST_F(SystemTemperatures, ALoadCellWithoutABalanceHasNoTemperature)
{
    cCommUsb line(COMM_USB_0); // never opened: no balance on it
    cProtocolSartorius protocol(line);
    cLoadCellSartorius never(protocol);
    cObjects::loadCell = &never;
    for (const char* query : {"TEMPS?", "LOADTEMP?"})
    {
        EXPECT_EQ(Reply(query), "") << query;
        EXPECT_EQ(cError::size(), 1u) << query;
        EXPECT_EQ(cError::GetString(), "Load cell offline") << query;
        cError::Clear();
    }
}
