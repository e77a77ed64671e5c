// A run-through of the 50 ms road: the Sartorius driver against the simulated balance on a
// pseudo-terminal, the head manager computing the pressure, and the remote manager serving a TCP
// client of the test's own on the loopback. The clock is paced: every tick is 50 ms on it while
// the balance answers on its own thread in real time.
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/network-config.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/main/active-load-cell.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "instrument/utility/clock.h"
#include "tests/support/paced-clock.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace
{
constexpr int64_t TICK_US = 50000;

class cBalancePower : public cLoadCellPower
{
public:
    explicit cBalancePower(std::shared_ptr<cSimSartorius> b) : balance(std::move(b)) {}
    int setLoadCellOn(bool on) override
    {
        balance->SetPowered(on);
        return 1;
    }

private:
    std::shared_ptr<cSimSartorius> balance;
};

struct cOneHead : cHeadFileSource
{
    void LoadRecords(std::vector<cHead>& out) override
    {
        cHead head;
        head.setModelType(Ui::MODEL_KLT2600G);
        head.setSerialNumber("RUN1");
        head.setFileName("headRUN1.hdf");
        head.setRange(Pressure(10.0, BAR, DIFFERENTIAL));
        out.push_back(head);
    }
};

// The registry's ports live for the whole program: one root and one TCP port for every test.
struct sShared
{
    sShared()
    {
        cNetworkConfig::Install(&net);
        tcpPort = FreeTcpPort();
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(tcpPort) + "\n");
    }
    cTempRoot root;
    cRecordingNetworkConfig net;
    unsigned tcpPort = 0;
};

sShared& Shared()
{
    static sShared* shared = new sShared(); // kept: the ports outlive every test
    return *shared;
}

class RunThrough : public ::testing::Test
{
protected:
    // cObjects::loadCell, which the tests set, as the modules see it.
    cObjectsActiveLoadCell activeLoadCell;
    RunThrough() : clockScope(clock) {}

    void SetUp() override
    {
        Shared();
        cError::Clear();
        cParser::qxDelayedResponse = false;
        balance->SetTimeSource([this] { return clock.NowMicroseconds(); });
        sSimSartoriusState s = balance->GetState();
        s.load = 1.0f;
        balance->SetState(s);
        balance->SetPowered(false);
        device.Attach(balance);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        cLoadCellPower::Install(&power);
        cHeadFileSource::Install(&files);
        cell = std::make_unique<cLoadCellSartorius>(sar);
        cObjects::loadCell = cell.get();
        heads = std::make_unique<cHeadMgr>();
        cObjects::headMgr = heads.get();
        instrument = std::make_unique<cInstrumentMgr>();
        cObjects::instrumentMgr = instrument.get();
        remote = std::make_unique<cRemoteMgr>();
        cObjects::remoteMgr = remote.get();
        instrument->ConstructData();
        heads->ConstructData();
        remote->ConstructData();
        ASSERT_TRUE(client.Connect(Shared().tcpPort));
        startUs = clock.NowMicroseconds();
    }
    void TearDown() override
    {
        client.Close();
        cObjects::remoteMgr = nullptr;
        remote.reset();
        cObjects::instrumentMgr = nullptr;
        instrument.reset();
        cObjects::headMgr = nullptr;
        heads.reset();
        cObjects::loadCell = nullptr;
        cell.reset();
        cHeadFileSource::Install(nullptr);
        cLoadCellPower::Install(nullptr);
        device.Close();
        cParser::qxDelayedResponse = false;
    }

    // One 50 ms tick of the window: the load-cell step, then the remote ports (every 5 ms on the
    // instrument, once here).
    void Tick()
    {
        instrument->UpdateLoadCell();
        // The balance answers in real time what it was asked on this tick.
        for (int i = 0; i < 20 && sar.CountPending() > 0 && !port.DataAvailable(); ++i)
        {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            port.Update();
        }
        if (port.DataAvailable())
        {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            port.Update();
        }
        remote->Update();
        clock.SleepMicroseconds(TICK_US);
    }
    bool TickUntil(const std::function<bool()>& done, int limit = 1000)
    {
        for (int i = 0; i < limit && !done(); ++i)
            Tick();
        return done();
    }
    // Ticks until the client has a line (at most limit ticks).
    std::string ReceiveWhileTicking(int limit = 200)
    {
        std::string got;
        for (int i = 0; i < limit && got.find('\n') == std::string::npos; ++i)
        {
            Tick();
            got += client.Receive(1);
        }
        return got;
    }
    void Online()
    {
        ASSERT_TRUE(TickUntil([&] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }));
        for (int i = 0; i < 80; ++i) // past the precision set's 3 s stability delay, readings current
            Tick();
    }

    cPacedClock clock;
    cScopedClock clockScope;
    std::shared_ptr<cSimSartorius> balance = std::make_shared<cSimSartorius>();
    cBalancePower power{balance};
    cSimSerialDevice device;
    cCommUsb port{COMM_USB_0};
    cProtocolSartorius sar{port};
    cOneHead files;
    std::unique_ptr<cLoadCellSartorius> cell;
    std::unique_ptr<cHeadMgr> heads;
    std::unique_ptr<cInstrumentMgr> instrument;
    std::unique_ptr<cRemoteMgr> remote;
    cTcpClient client;
    int64_t startUs = 0;
};

TEST_F(RunThrough, AReadingBecomesThePressureAndTheGateOpensWhenTheBalanceIsReady)
{
    ASSERT_TRUE(client.Send("CMDSET?\r\n"));
    ASSERT_TRUE(TickUntil([&] { return remote->IsGateOpen(); }));
    EXPECT_LT(clock.NowMicroseconds() - startUs, cRemoteMgr::START_GATE_US);
    EXPECT_EQ(client.Receive(50), ""); // the line sent during initialisation was discarded
    Online();
    // 1 kg on a head of 0.0999973 bar/kg, corrected for local gravity and air buoyancy.
    EXPECT_NEAR(heads->GetPressureDisplayed(BAR), 0.0999973 * 9.7923088 / 9.80665, 2e-4);
    ASSERT_TRUE(client.Send("CMDSET?\r\n"));
    EXPECT_NE(ReceiveWhileTicking(), "");
}

TEST_F(RunThrough, AnArmedDelayedReplyReachesTheClientAtTheNextStableReading)
{
    Online();
    ASSERT_TRUE(heads->isPressureStable());
    client.Receive(10);
    cParser::qxDelayedResponse = true;
    cParser::qxDelayedSource = SOURCE_TCPIP;
    ASSERT_TRUE(cell->wait_next_stable());
    const std::string reply = ReceiveWhileTicking();
    ASSERT_NE(reply, "");
    EXPECT_NEAR(std::strtod(reply.c_str() + 1, nullptr), heads->GetPressureDisplayed(BAR), 1e-3) << reply;
    EXPECT_FALSE(cParser::getQxDelayedResponse());
}

TEST_F(RunThrough, ACalibrationTestRepliesWithItsMass)
{
    Online();
    sSimSartoriusState s = balance->GetState();
    s.adjustmentDeviation = 0.01f; // kg
    balance->SetState(s);
    client.Receive(10);
    cParser::qxDelayedResponse = true;
    cParser::qxDelayedSource = SOURCE_TCPIP;
    ASSERT_TRUE(instrument->StartCalTest());
    const std::string reply = ReceiveWhileTicking(2000);
    EXPECT_NE(reply.find("TST =       10"), std::string::npos) << reply;
    EXPECT_EQ(instrument->getScratchText().rfind("TST = ", 0), 0u);
}
} // namespace
