// A remote linearity calibration of the head temperature probe: the real parser, the sensor
// manager and the probe on its port, with the simulated environmental module answering on a
// pseudo-terminal. What the commands send is read off the wire, and what the module committed
// is what a probe started again reads.
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/main/parser.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-environmental.h"
#include "tests/main/sensor-mgr-fixture.h"
#include "tests/support/error-texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using tWire = std::vector<std::string>;

// The sensor board with the probe on the environmental module's port; its other sensors are
// never found.
class cProbeBoard : public cSensorMgrBoard
{
public:
    cTemperatureProbe& getHeadTempProbe() override { return probe; }
    bool isInitialized() override { return true; }
    bool isEMMConnected() override { return true; }
    cTemperatureProbe probe{COMM_USB_1, '1'};
};

class ParserLinearityProbe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        module = std::make_shared<cSimEnvironmental>('1');
        bus.Add(module);
        ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));
        protocol()->Reset();
        protocol()->responseTimeout = 200000;
        // Short, so that a command the module leaves unacknowledged costs little.
        protocol()->readyTimeout = 300000;
        cError::Clear();
        cHeadMgrLink::Install(&head);
        instrument.factory = true;
        cInstrumentMgrLink::Install(&instrument);
        Start();
    }
    void TearDown() override
    {
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        cObjects::senMgr = nullptr;
        sensors.reset();
        board.reset();
        cSensorMgrBoard::Install(nullptr);
        cHeadMgrLink::Install(nullptr);
        cInstrumentMgrLink::Install(nullptr);
        bus.Close();
        cError::Clear();
    }

    // The board and the sensor manager started, the probe read from the module.
    void Start()
    {
        cObjects::senMgr = nullptr;
        sensors.reset();
        board = std::make_unique<cProbeBoard>();
        cSensorMgrBoard::Install(board.get());
        sensors = std::make_unique<cSensorMgr>();
        sensors->FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
        cObjects::senMgr = sensors.get();
        ASSERT_TRUE(sensors->IsInitialized(Ui::DEVICE_HEAD_TEMP));
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        parser.Update("SENSOR HEADTEMP");
        ASSERT_EQ(cParser::activeRemoteDevice, Ui::DEVICE_HEAD_TEMP);
        cError::Clear();
    }
    // The module switched off and on (it keeps what it committed) and the program started again.
    void Restart()
    {
        module->SetMemory(module->Committed());
        Start();
    }

    static cProtocolTovrak* protocol() { return cCommunicationsMgr::GetTovrakProtocol(COMM_USB_1); }

    // The reply to one line and what the module received meanwhile.
    std::string Reply(const std::string& line, tWire& wire)
    {
        module->ClearReceived();
        parser.Update(line);
        protocol()->FlushBuffer();
        wire = module->GetReceived();
        return parser.ResponseAvailable() ? parser.GetResponse() : "";
    }
    // Lines that must send nothing and queue nothing.
    void Quietly(const std::vector<std::string>& lines)
    {
        tWire wire;
        for (const std::string& line : lines)
        {
            EXPECT_EQ(Reply(line, wire), "") << line;
            EXPECT_EQ(wire, tWire()) << line;
            EXPECT_EQ(cError::size(), 0u) << line << ": " << cError::GetString();
        }
    }
    static std::vector<std::string> Errors() { return TakeErrorTexts(); }
    cLinearity& Table() { return board->probe.getLinearity(); }

    cTempRoot root;
    cSimBus bus;
    std::shared_ptr<cSimEnvironmental> module;
    cRecordingHead head;
    cRecordingInstrument instrument;
    std::unique_ptr<cProbeBoard> board;
    std::unique_ptr<cSensorMgr> sensors;
    cParser parser;
};

// Three points on the probe's 0 to 50 degrees, each reading 0.1 degree high, calculated.
const std::vector<std::string> CALIBRATION = {
    "LINEARITY_PTS 3",   "LINEARITY_REF_DIRECTION NO", "LINEARITY_RDG_DIRECTION NO",
    "LINEARITY_REF 0,0", "LINEARITY_RDG 0,0.1",        "LINEARITY_REF 1,25",
    "LINEARITY_RDG 1,25.1", "LINEARITY_REF 2,50",      "LINEARITY_RDG 2,50.1",
    "CALCULATE_AS_FOUND_LINEARITY",
};
} // namespace

TEST_F(ParserLinearityProbe, CalibrationIsWrittenToTheModuleOnlyBySaveAndSurvivesARestart)
{
    const sSimEnvMemory delivered = module->Committed();
    Quietly(CALIBRATION);
    EXPECT_NEAR(Table().adjust(25.1), 25.0, 1e-9);

    tWire wire;
    EXPECT_EQ(Reply("SAVE_LINEARITY", wire), "");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_EQ(wire.size(), 33u);
    EXPECT_EQ(wire.front(), "LMXC 9");
    EXPECT_EQ(wire[2], "LCC 1 2.5000000e+01");
    EXPECT_EQ(wire[22], "LCC 21 -1.0000000e-01");
    EXPECT_EQ(wire.back(), "MSSAVE");
    const sSimEnvMemory committed = module->Committed();
    EXPECT_EQ(committed.factoryTable, delivered.factoryTable) << "the factory table is not sent";
    EXPECT_DOUBLE_EQ(committed.userTable[11], 1.0);
    EXPECT_DOUBLE_EQ(committed.userTable[22], -0.1);

    Restart();
    tWire none;
    EXPECT_EQ(Reply("LINEARITY_INT? 1", none), "-1.0000000E-01");
    EXPECT_EQ(Reply("LINEARITY_SEG? 2", none), "+5.0000000E+01");
    EXPECT_NEAR(Table().adjust(40.1), 40.0, 1e-9);

    // The factory table: copied in memory, sent by its own save.
    Quietly({"TRANSFER_LINEARITY_TO_FACTORY"});
    EXPECT_EQ(Reply("SAVE_FACTORY_LINEARITY", wire), "");
    ASSERT_EQ(wire.size(), 33u);
    EXPECT_EQ(wire.front(), "LMX 9");
    EXPECT_EQ(wire[22], "LCM 21 -1.0000000e-01");
    EXPECT_DOUBLE_EQ(module->Committed().factoryTable[22], -0.1);

    // The defaults are saved at once.
    EXPECT_EQ(Reply("LINEARITY_SET_DEFAULT", wire), "");
    EXPECT_EQ(wire.front(), "LMXC 9");
    EXPECT_DOUBLE_EQ(module->Committed().userTable[22], 0.0);
}

TEST_F(ParserLinearityProbe, LockedOrWithoutTheFactoryRightNothingIsSent)
{
    const sSimEnvMemory delivered = module->Committed();
    instrument.calDisable = true;
    tWire wire;
    for (const char* line : {"LINEARITY_PTS 3", "LINEARITY_SLP 1,1.001", "SAVE_LINEARITY", "LINEARITY_SET_DEFAULT",
                             "FACTORY_LINEARITY_SLP 1,1.001", "SAVE_FACTORY_LINEARITY", "TRANSFER_FACTORY_TO_LINEARITY"})
    {
        EXPECT_EQ(Reply(line, wire), "") << line;
        EXPECT_EQ(wire, tWire()) << line;
        EXPECT_EQ(Errors(), std::vector<std::string>{"Failed Command Error: See: CALDISABLE"}) << line;
    }
    instrument.calDisable = false;
    instrument.factory = false;
    EXPECT_EQ(Reply("SAVE_FACTORY_LINEARITY", wire), "");
    EXPECT_EQ(wire, tWire());
    EXPECT_EQ(cError::size(), 1u);
    EXPECT_TRUE(cError::HasErrorCode(ERR_FAILED_COMMAND));
    cError::Clear();
    EXPECT_EQ(module->Committed().userTable, delivered.userTable);
    EXPECT_EQ(module->Committed().factoryTable, delivered.factoryTable);
    EXPECT_EQ(module->CountCommits(), 0u);

    // With the factory right the same save goes out.
    instrument.factory = true;
    EXPECT_EQ(Reply("SAVE_FACTORY_LINEARITY", wire), "");
    EXPECT_EQ(wire.back(), "MSSAVE");
}

TEST_F(ParserLinearityProbe, SaveTheModuleDoesNotTakeIsReported)
{
    Quietly(CALIBRATION);
    const sSimEnvMemory delivered = module->Committed();
    sSimSensorFaults fault;
    fault.unacknowledgedCommand = "LCC";
    module->SetSensorFaults(fault);
    tWire wire;
    EXPECT_EQ(Reply("SAVE_LINEARITY", wire), "");
    EXPECT_EQ(wire, (tWire{"LMXC 9", "LCC 0 0.0000000e+00"})) << "the save stops at the first refusal";
    EXPECT_EQ(Errors(), std::vector<std::string>{"Cal Error: Unable to save linearity"});
    EXPECT_EQ(module->Committed().userTable, delivered.userTable);
}
