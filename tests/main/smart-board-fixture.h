#pragma once
// The sensor board simulated on a pseudo-terminal with a smart head behind it, and a head manager
// on the built-in board access, started by the test; the 15 ms cycle runs the board's step and
// then the manager's.
#include "tests/main/headmgr-fixture.h"
#include "tests/modules/sensorboard/board-fixture.h"

#include "instrument/utility/file-system.h"
#include "simulator/sim-smart-head.h"

#include <functional>
#include <memory>
#include <string>

class SmartBoard : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        cPowerOn::CloseDatabase();
        head->Reset();
        sim->SetSmartHead(head);
        cHead record = MakeHead("SH7");
        record.setName("PLUGGED");
        memory = cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(record));
        head->SetArea(1, memory);
        cHeadMgrSensors::Install(&sensors);
        cObjects::currentHead = cHeadMgr::EDIT_HEAD;
    }
    void TearDown() override
    {
        heads.reset();
        cObjects::headMgr = nullptr;
        cObjects::sensorBoard = nullptr;
        cObjects::currentHead = cHeadMgr::EDIT_HEAD;
        cHeadMgrSensors::Install(nullptr);
        BoardTest::TearDown();
        head->Reset();
        cPowerOn::CloseDatabase();
    }

    // The board up with no smart head and the manager started on it, as at a power-on.
    void StartUnplugged()
    {
        head->SetPlugged(false);
        Start();
        cObjects::sensorBoard = board.get();
        ASSERT_TRUE(NextEnvAnswer());
        heads = std::make_unique<cHeadMgr>();
        cObjects::headMgr = heads.get();
        heads->ConstructData();
        ASSERT_FALSE(heads->isValidHead(cHeadMgr::SMART_HEAD));
        cError::Clear();
    }
    // No transfer of the head's memory runs.
    bool WriteIdle() { return !board->isSmartHeadBusy() && board->writeSmartHeadState == cSensorBoard::WRITE_SH_IDLE; }

    // The 15 ms cycle of the instrument: the board's step, then the manager's.
    bool CycleUntil(const std::function<bool()>& done, int64_t limitUs = 60000000)
    {
        for (int64_t spent = 0; spent < limitUs; spent += 15000)
        {
            board->Update();
            heads->Update();
            if (done())
                return true;
            clock.SleepMicroseconds(15000);
        }
        return false;
    }

    static inline std::shared_ptr<cSimSmartHead> head = std::make_shared<cSimSmartHead>();
    cFakeSensors sensors;
    std::unique_ptr<cHeadMgr> heads;
    std::string memory;
};
