// The head commands that reach the sensor board, through the real parser with the board and a
// smart head simulated on a pseudo-terminal: the motor speed the board runs at, and the smart
// head's memory written by a motor setting and by the backup command.
#include "tests/main/smart-board-fixture.h"

#include "instrument/main/parser.h"
#include "tests/support/remote-cases.h"

namespace
{
class ParserHeadBoard : public SmartBoard
{
protected:
    // With the instrument manager, whose calibration lock the motor settings pass (off here).
    void StartInstrument()
    {
        instrument = std::make_unique<cInstrumentMgr>();
        cObjects::instrumentMgr = instrument.get();
        instrument->ConstructData();
        instrument->LoadNvMem();
        instrument->setCalDisable(false);
    }
    void TearDown() override
    {
        instrument.reset();
        cObjects::instrumentMgr = nullptr;
        SmartBoard::TearDown();
    }
    std::string Reply(const std::string& line) { return ParserReply(parser, line); }
    cParser parser;
    std::unique_ptr<cInstrumentMgr> instrument;
};

TEST_F(ParserHeadBoard, MotorSpeedIsTheBoardsAndTheSmartHeadKeepsItAndItsBackup)
{
    StartUnplugged();
    StartInstrument();
    head->SetPlugged(true);
    ASSERT_TRUE(CycleUntil([] { return cObjects::currentHead == cHeadMgr::SMART_HEAD; }));
    ASSERT_TRUE(CycleUntil([this] { return WriteIdle(); }));
    cError::Clear();

    EXPECT_EQ(Reply("MOTOR_SPEED 40"), "");
    EXPECT_EQ(Reply("MOTOR_SPEED?"), "40");
    EXPECT_EQ(Reply("MOTOR_SPEED 101"), "");
    EXPECT_EQ(Reply("MOTOR_SPEED?"), "40");
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_PARAMETER});

    // The accepted speed was saved: into the smart head's memory as well as its local file.
    ASSERT_TRUE(CycleUntil([this] { return WriteIdle() && head->GetArea(1) != memory; }));
    const std::string live = head->GetArea(1);
    EXPECT_EQ(root->ReadFile("/media/sdcard1/heads/headSH7.hdf"), live);
    const cHeadMgr::stParseHead& parsed = heads->parseHeadDataFile(live, true, "");
    ASSERT_TRUE(parsed.isValid);
    EXPECT_EQ(parsed.head.getMotorSpeed(), 40u);

    EXPECT_EQ(head->GetArea(2), "");
    EXPECT_EQ(Reply("TRANSFER_HDF_TO_SH_BACKUP"), "");
    ASSERT_TRUE(CycleUntil([this, &live] { return WriteIdle() && head->GetArea(2) == live; }));
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
}
} // namespace
