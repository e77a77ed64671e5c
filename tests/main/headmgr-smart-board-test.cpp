// The head manager following a smart head plugged into the simulated sensor board on a
// pseudo-terminal and pulled out again: the board reads the head's memory on its own steps, the
// manager takes it in its update cycle.
#include "tests/main/headmgr-fixture.h"
#include "tests/modules/sensorboard/board-fixture.h"

#include "instrument/utility/file-system.h"
#include "simulator/sim-smart-head.h"

namespace
{
const std::string HEADS = "/media/sdcard1/heads/";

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

TEST_F(SmartBoard, PluggingInMakesSlotZeroCurrentAndPullingOutSelectsItsLocalCopy)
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

    head->SetPlugged(true);
    ASSERT_TRUE(CycleUntil([] { return cObjects::currentHead == cHeadMgr::SMART_HEAD; }));
    EXPECT_TRUE(heads->getSmartHeadConnectChanged());
    EXPECT_EQ(heads->GetSerialNumberString(), "SH7");
    EXPECT_TRUE(heads->isSmartHead());
    EXPECT_EQ(root->ReadFile(HEADS + "headSH7.hdf"), memory) << "the first connection makes the local copy";
    EXPECT_EQ(head->CountReads(), 1u);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});

    head->SetPlugged(false);
    ASSERT_TRUE(CycleUntil([this] { return !board->getSmartHeadConnected(); }));
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_SMART_HEAD_DISCONNECTED});
    EXPECT_NE(cObjects::currentHead, static_cast<unsigned>(cHeadMgr::SMART_HEAD));
    EXPECT_EQ(heads->GetSerialNumberString(), "SH7") << "the local copy is current";
    EXPECT_FALSE(heads->isSmartHead());
    EXPECT_EQ(heads->GetNumberHeadFiles(), 1u);
}
} // namespace
