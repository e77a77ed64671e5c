// A run-through with the real sensor board against the simulated board on its pseudo-terminal
// and the Sartorius driver against the simulated balance it powers: a head selection reaches the
// board's motor, a reading becomes the head's pressure, and a zero started for a screen records
// the environment of the board's monitor.
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-serial-device.h"
#include "tests/modules/sensorboard/board-fixture.h"

namespace
{
// Microseconds of test clock per tick, shared out over the three board steps in Tick().
constexpr int64_t TICK_US = 50000;

// Supplies a single head from memory, so the run needs no head files. Its motor limit of 200 and
// speed of 80 are the values the first test expects back from the board.
struct cBrushlessHead : cHeadFileSource
{
    void LoadRecords(std::vector<cHead>& out) override
    {
        cHead head;
        head.setModelType(Ui::MODEL_KLT2600G);
        head.setSerialNumber("BRD1");
        head.setFileName("headBRD1.hdf");
        head.setRange(Pressure(10.0, BAR, DIFFERENTIAL));
        head.setMotorType(Ui::MOTOR_BRUSHLESS);
        head.setMotorLimit(200);
        head.setMotorSpeed(80);
        out.push_back(head);
    }
};

class BoardRunThrough : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // The balance runs on the test clock, so its timing follows the ticks and not the speed of
        // the machine.
        balance->SetTimeSource([this] { return clock.NowMicroseconds(); });
        sSimSartoriusState s = balance->GetState();
        s.load = 1.0f;
        balance->SetState(s);
        // The balance starts unpowered and gets its power through the simulated board's switch, so
        // a reading also proves the power path. The switch callback holds its own shared pointer
        // to the balance until TearDown() replaces it.
        balance->SetPowered(false);
        sim->SetPowerSwitch(SIM_POWER_SARTORIUS, [b = balance](bool on) { b->SetPowered(on); });
        device.Attach(balance);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        sim->SetIdentity("TOVRAK,SARTORIUS,1,V2.01");
        Start();
        // The global pointers, the power control and the head source are in place before the
        // managers construct their data.
        cObjects::sensorBoard = board.get();
        cell.setLoadCellType(LOADCELL_SARTORIUS);
        cObjects::loadCell = &cell;
        power = std::make_unique<cSensorBoardLoadCellPower>(*board);
        cLoadCellPower::Install(power.get());
        cHeadFileSource::Install(&files);
        heads = std::make_unique<cHeadMgr>(*board->getEMM());
        cObjects::headMgr = heads.get();
        instrument = std::make_unique<cInstrumentMgr>();
        cObjects::instrumentMgr = instrument.get();
        instrument->ConstructData();
        // Drops what the board received during start-up, so the lines the first test searches were
        // sent from the head manager's ConstructData() onwards.
        sim->ClearReceived();
        heads->ConstructData();
    }
    void TearDown() override
    {
        // Each global pointer to a manager is cleared before its object is destroyed, and the
        // instrument manager goes before the head manager, the reverse of SetUp(). The current
        // head is global as well and is put back so that the next test does not inherit this
        // selection.
        cObjects::instrumentMgr = nullptr;
        instrument.reset();
        cObjects::headMgr = nullptr;
        heads.reset();
        cHeadFileSource::Install(nullptr);
        cLoadCellPower::Install(nullptr);
        sim->SetPowerSwitch(SIM_POWER_SARTORIUS, nullptr);
        cObjects::sensorBoard = nullptr;
        cObjects::loadCell = nullptr;
        cObjects::currentHead = cHeadMgr::EDIT_HEAD;
        device.Close();
        BoardTest::TearDown();
    }

    // One 50 ms tick: the load-cell step, the board's 15 ms steps, the balance's real time.
    void Tick()
    {
        instrument->UpdateLoadCell();
        // Waits in real time for a reply, at most 20 * 500 microseconds = 10 ms, and ends early
        // once nothing is pending or data has come. These sleeps do not move the test clock.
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
        for (int i = 0; i < 3; ++i)
        {
            // The division truncates to 16666, so the three steps add up to 49998 microseconds.
            board->Update();
            clock.SleepMicroseconds(TICK_US / 3);
        }
    }
    // The condition is tested before each tick and once more for the result, so it must bear
    // repeated calls. If it already holds, no tick runs. The default limit is about 50 seconds of
    // test time.
    bool TickUntil(const std::function<bool()>& done, int limit = 1000)
    {
        for (int i = 0; i < limit && !done(); ++i)
            Tick();
        return done();
    }

    std::shared_ptr<cSimSartorius> balance = std::make_shared<cSimSartorius>();
    cSimSerialDevice device;
    // Declaration order matters: the protocol is built on the port and the cell on the protocol,
    // and destruction runs the other way.
    cCommUsb port{COMM_USB_0};
    cProtocolSartorius sar{port};
    cLoadCellSartorius cell{sar};
    std::unique_ptr<cSensorBoardLoadCellPower> power;
    cBrushlessHead files;
    std::unique_ptr<cHeadMgr> heads;
    std::unique_ptr<cInstrumentMgr> instrument;
};

TEST_F(BoardRunThrough, SelectionReachesTheBoardAndAReadingBecomesThePressure)
{
    ASSERT_EQ(cObjects::currentHead, 1u);
    // The type's defaults first, then the head's own limit and speed, each taken by the module.
    EXPECT_EQ(board->getMotorLimit(), 200u);
    EXPECT_EQ(board->getMotorSpeed(), 80);
    bool limitSent = false;
    bool speedSent = false;
    for (const std::string& line : sim->GetReceived())
    {
        // rfind() from position 0 can match only at the start of the line, so this is a prefix
        // test. The flags accumulate because other lines may come between.
        limitSent = limitSent || line.rfind("DAC", 0) == 0;
        speedSent = speedSent || line.rfind("MSP", 0) == 0;
    }
    EXPECT_TRUE(limitSent);
    EXPECT_TRUE(speedSent);
    EXPECT_EQ(board->getPressureType(), GAUGE);

    ASSERT_TRUE(TickUntil([&] { return cell.getState() == cLoadCell::LOADCELL_UPDATE; }));
    for (int i = 0; i < 60; ++i)
        Tick();
    // For the load of 1.0 set in SetUp() the product is about 0.09985 bar. 9.80665 is standard
    // gravity, so the quotient scales the value by about 0.99854.
    EXPECT_NEAR(heads->GetPressureDisplayed(BAR), 0.0999973 * 9.7923088 / 9.80665, 2e-4);
    // The motor is off: not a valid reading.
    EXPECT_FALSE(instrument->getReadingIsValid());
}

TEST_F(BoardRunThrough, AZeroRecordsTheEnvironmentOfTheBoardsMonitor)
{
    ASSERT_TRUE(TickUntil([&] { return cell.getState() == cLoadCell::LOADCELL_UPDATE; }));
    for (int i = 0; i < 60; ++i)
        Tick();
    // The state is read, changed and written back so that the balance's other settings stay as
    // they were. The ten ticks after it, about half a second of test time, let the empty load come
    // through before the zero.
    sSimSartoriusState s = balance->GetState();
    s.load = 0.0f;
    balance->SetState(s);
    for (int i = 0; i < 10; ++i)
        Tick();
    // Nothing is recorded yet, so the GAUGE found at the end must come from this zero.
    ASSERT_EQ(board->getEMM()->getLastZeroCalPType(), cEnvironmentalMonitor::NO_CALIBRATION_PTYPE);
    // The motor is off: only a forced zero starts.
    EXPECT_EQ(instrument->StartZero(false), ERR_LC_ZERO_CAL_NOT_STARTED);
    ASSERT_EQ(instrument->StartZero(true), 0);
    ASSERT_TRUE(TickUntil([&] { return cell.getState() == cLoadCell::LOADCELL_UPDATE; }));
    EXPECT_EQ(board->getEMM()->getLastZeroCalPType(), GAUGE);
}
} // namespace
