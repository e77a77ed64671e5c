#pragma once
// The sensor board as the instrument has it: on port 18 (a pseudo-terminal) with the simulated
// board, its environmental module and the vacuum sensor of the base answering on the bus
// thread, recording stand-ins for the load cells and the head above it, and a simulated clock.
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/main/active-load-cell.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/option.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-sensor-board.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/paced-clock.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The two weighing modules the board chooses between.
class cRecordingLoadCells : public cLoadCellDrivers
{
public:
    cLoadCell* GetMettler() override { return &mettler; }
    cLoadCell* GetSartorius() override { return &sartorius; }

    cBareLoadCell mettler;
    cBareLoadCell sartorius;
};

// The current head as the board reaches it.
class cRecordingHead : public cBoardHeadLink
{
public:
    void SetAbsoluteBase(bool absolute) override { absoluteBase.push_back(absolute); }
    Ui::eMotorType GetMotorType() override { return type; }
    bool SetMotorType(Ui::eMotorType t, bool apply) override
    {
        setTypes.push_back({t, apply});
        if (!validHead)
            return false;
        type = t;
        return true;
    }

    std::vector<bool> absoluteBase;
    std::vector<std::pair<Ui::eMotorType, bool>> setTypes;
    Ui::eMotorType type = Ui::MOTOR_BRUSHED;
    bool validHead = true;
};

class BoardTest : public ::testing::Test
{
protected:
    // cObjects::loadCell, which the tests set, as the modules see it.
    cObjectsActiveLoadCell activeLoadCell;
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        bus = new cSimBus;
        sim = std::make_shared<cSimSensorBoard>();
        vacuum = std::make_shared<cSimVacuumSensor>();
        bus->Add(sim);
        bus->Add(vacuum);
        ASSERT_TRUE(bus->Open("/dev/ttyUSB1"));
        cOption option; // loads the flags once, from the fresh store
    }
    static void TearDownTestSuite()
    {
        delete bus;
        sim.reset();
        vacuum.reset();
        delete root;
    }

    BoardTest() : clockScope(clock) { clock.Watch(protocol()); }

    void SetUp() override
    {
        sim->Reset();
        sim->SetTimeSource([this] { return clock.NowMicroseconds(); });
        vacuum->Reset();
        vacuum->SetAbsoluteBase(false);
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            cOption::bOptions[i] = false;
        protocol()->Reset();
        cError::Clear();
        cObjects::loadCell = nullptr;
        cLoadCellDrivers::Install(&loadCells);
        cBoardHeadLink::Install(&head);
        sim->ClearReceived();
        env()->ClearReceived();
    }
    void TearDown() override
    {
        sim->SetFaults(sSimFaults());
        protocol()->readyTimeout = 3000000;
        board.reset();
        // The simulated board outlives the test: it must no longer read this test's clock nor
        // call its switches from the bus thread.
        sim->Reset();
        cLoadCellDrivers::Install(nullptr);
        cBoardHeadLink::Install(nullptr);
        cObjects::loadCell = nullptr;
    }

    static cProtocolTovrak* protocol() { return cCommunicationsMgr::GetTovrakProtocol(COMM_USB_1); }
    static std::shared_ptr<cSimEnvironmental> env() { return sim->GetEnvironmental(); }

    // The board built on port 18, as the program builds it.
    cSensorBoard& Build()
    {
        board.reset();
        board = std::make_unique<cSensorBoard>(COMM_USB_1);
        return *board;
    }

    // The board with its monitor initialised, as after the sensor manager's start-up: the
    // sensors found first, then the monitor through the board.
    cSensorBoard& Start()
    {
        Build();
        cEnvironmentalMonitor* emm = board->getEMM();
        for (cSensor* s : {static_cast<cSensor*>(emm->getHeadTempProbe()), static_cast<cSensor*>(emm->getEMMBaro()),
                           static_cast<cSensor*>(emm->getEMMTemp()), static_cast<cSensor*>(emm->getEMMRH())})
            s->connect();
        EXPECT_TRUE(board->InitializeEMM());
        return *board;
    }

    // The 15 ms tick: Update() steps until done(result, state before the step) says so, for
    // at most about 6 s of simulated time.
    bool StepUntil(const std::function<bool(int, cSensorBoard::eSensorBoardState)>& done, int64_t tickUs = 15000)
    {
        for (int i = 0; i < 400; ++i)
        {
            const cSensorBoard::eSensorBoardState before = board->sensorBoardState;
            if (done(board->Update(), before))
                return true;
            clock.SleepMicroseconds(tickUs);
        }
        return false;
    }
    bool StepUntil(const std::function<bool()>& done, int64_t tickUs = 15000)
    {
        return StepUntil([&](int, cSensorBoard::eSensorBoardState) { return done(); }, tickUs);
    }
    // Steps until a good environmental answer has been taken.
    bool NextEnvAnswer()
    {
        return StepUntil([](int taken, cSensorBoard::eSensorBoardState before) {
            return taken && before == cSensorBoard::SENSOR_BOARD_ENV;
        });
    }

    // The commands the simulated board received while the action ran. A request of an earlier
    // step may still be on its way to the board's thread (a busy machine delays it): it is let
    // in first, or it would land in this record. Its answer arriving shows it was heard.
    std::vector<std::string> Wire(const std::function<void()>& action)
    {
        AwaitAnswerOnItsWay();
        sim->ClearReceived();
        action();
        return sim->GetReceived();
    }

    // Waits (real time, bounded) while the protocol awaits an answer that has not arrived.
    static void AwaitAnswerOnItsWay()
    {
        cProtocolTovrak* p = protocol();
        const cComm& port = p->GetDevice();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!p->isReadyForAsyncQuery() && !p->ResponseAvailable() && port.InputSize() == 0 &&
               port.GetFileDescriptor() >= 0 && std::chrono::steady_clock::now() < end)
        {
            struct pollfd fd = {port.GetFileDescriptor(), POLLIN, 0};
            if (::poll(&fd, 1, 10) > 0)
                break;
        }
    }

    cPacedClock clock;
    cScopedClock clockScope;
    cRecordingLoadCells loadCells;
    cRecordingHead head;
    std::unique_ptr<cSensorBoard> board;

    static inline cTempRoot* root = nullptr;
    static inline cSimBus* bus = nullptr;
    static inline std::shared_ptr<cSimSensorBoard> sim;
    static inline std::shared_ptr<cSimVacuumSensor> vacuum;
};
