// The head manager following a smart head plugged into the simulated sensor board on a
// pseudo-terminal and pulled out again: the board reads the head's memory on its own steps, the
// manager takes it in its update cycle.
#include "tests/main/smart-board-fixture.h"

namespace
{
const std::string HEADS = "/media/sdcard1/heads/";

TEST_F(SmartBoard, PluggingInMakesSlotZeroCurrentAndPullingOutSelectsItsLocalCopy)
{
    StartUnplugged();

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

TEST_F(SmartBoard, BackupCopyIsWrittenAndRestoredOverTheLiveCopy)
{
    StartUnplugged();
    EXPECT_FALSE(heads->RestoreBackupSmartHeadFile()) << "no smart head";
    EXPECT_EQ(heads->OverwriteBackupSmartHeadFile(), 0);

    head->SetPlugged(true);
    ASSERT_TRUE(CycleUntil([] { return cObjects::currentHead == cHeadMgr::SMART_HEAD; }));
    auto writeIdle = [this] { return WriteIdle(); };
    ASSERT_TRUE(CycleUntil(writeIdle));
    cError::Clear();

    // The current head into the backup area; the live area stays as it was.
    ASSERT_EQ(heads->OverwriteBackupSmartHeadFile(), 1);
    ASSERT_TRUE(CycleUntil([this] { return head->GetArea(2) == memory; }));
    ASSERT_TRUE(CycleUntil(writeIdle));
    EXPECT_EQ(head->GetArea(1), memory);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});

    // An older backup, of the same head under another name, restored: it becomes the live
    // copy in the head's memory, in slot 0 and in the local file.
    cHead older = MakeHead("SH7");
    older.setName("OLDER");
    const std::string backup = cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(older));
    head->SetArea(2, backup);
    ASSERT_TRUE(heads->RestoreBackupSmartHeadFile());
    ASSERT_TRUE(CycleUntil([this] { return heads->GetNameString(cHeadMgr::SMART_HEAD) == "OLDER"; }));
    ASSERT_TRUE(CycleUntil([this, &backup, writeIdle] { return writeIdle() && head->GetArea(1) == backup; }));
    EXPECT_EQ(cObjects::currentHead, static_cast<unsigned>(cHeadMgr::SMART_HEAD));
    EXPECT_TRUE(heads->isSmartHead());
    EXPECT_EQ(root->ReadFile(HEADS + "headSH7.hdf"), backup) << "the local copy follows the restored backup";
    EXPECT_EQ(head->GetArea(2), backup);
    // The write's read-back checked out.
    for (int i = 0; i < 20; ++i)
    {
        board->Update();
        heads->Update();
        clock.SleepMicroseconds(15000);
    }
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
}
} // namespace
