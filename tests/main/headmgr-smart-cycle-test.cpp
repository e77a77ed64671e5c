// The update cycle's handling of a smart head coming and going, its memory arriving and the
// check of what was written into it, with the board behind an in-process double.
#include "tests/main/head-file-checker.h"
#include "tests/main/headmgr-fixture.h"

#include "instrument/utility/file-system.h"

#include <functional>
#include <utility>

namespace
{
using namespace headfile;

const std::string HEADS = "/media/sdcard1/heads/";

// A board whose smart head answers a read on the next cycle, as the real one does later.
struct cCycleBoard : cFakeBoard
{
    bool getSmartHeadConnected() override { return connected; }
    // Returns the flag and clears it in one step, so a connection or disconnection is reported to
    // the first caller and not again.
    bool getSmartHeadConnectedChanged() override { return std::exchange(changed, false); }
    bool hasValidSmartHeadData(int file) override { return file == 0 && !live.empty(); }
    bool hasValidSmartHeadDataWaiting(int file) override { return waiting[file]; }
    std::string getSmartHeadFile(int file) override
    {
        // Taking a text ends its waiting; the tests use this flag to see that the manager picked
        // it up.
        waiting[file] = false;
        return file == 0 ? live : file == 2 ? readBack : "";
    }
    // Replaces live but leaves memory alone, so a later read would bring back the text from before
    // the write.
    bool writeToLiveSmartHead(const std::string& text) override
    {
        calls.push_back("write");
        live = text;
        return true;
    }
    bool getFailedWriteToSH() override { return failedWrite; }
    bool isSmartHeadBusy() override { return false; }
    // Marks the text as waiting instead of handing it over, so the manager has to come back for
    // it.
    bool readFromLiveSmartHead() override
    {
        calls.push_back("read");
        live = memory;
        waiting[0] = true;
        return true;
    }
    // The text is there on return, so unlike the ordinary read nothing is marked as waiting.
    bool blockingReadFromLiveSmartHead() override
    {
        calls.push_back("blocking read");
        live = memory;
        return true;
    }
    // Only keeps the text for comparison; live stays as it is.
    bool resumeUnfinishedWriteToSmartHead(const std::string& text) override
    {
        calls.push_back("resume");
        resumed = text;
        return true;
    }
    void setMotorOn(bool on) override { calls.push_back(on ? "motor on" : "motor off"); }
    // The backup becomes the live data, which then waits to be taken.
    bool transferBackupToLive() override
    {
        // The live text itself does not change; only the waiting flag moves from file 1 to file 0.
        waiting[1] = false;
        waiting[0] = true;
        return true;
    }

    // The head is plugged in (its memory holds the text) or pulled out.
    void Plug(bool in)
    {
        // Plugging in sets flags only. The live text stays empty until one of the reads copies
        // memory into it, so a test that skips the read must fill live itself.
        connected = in;
        changed = true;
        if (!in)
            live.clear();
    }

    bool connected = false;
    bool changed = false;
    bool failedWrite = false;
    // Indexed by file number: 0 is the live text, 1 the backup, 2 the read-back of a write.
    bool waiting[3] = {false, false, false};
    // What the plugged head holds, as opposed to live, which is what the board has read from it or
    // written to it. Pulling out empties live but not this.
    std::string memory;
    std::string live;
    std::string readBack;
    std::string resumed;
    // The board calls in the order they came, for tests where the order matters.
    std::vector<std::string> calls;
};

// Pairs one ordinary head, H1, with a smart head, SH1, that starts unplugged. Tests either plug it
// in while the manager runs or set connected before StartHeads.
class SmartCycle : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // Must come before StartHeads, so that the manager meets this board from its first access.
        cHeadMgrBoard::Install(&smart);
        files.records = {MakeHead("H1")};
        cHead head = MakeHead("SH1");
        head.setName("SMART ONE");
        smart.memory = Signed(cHeadMgr::GetHeadData(head));
    }
    // Cycles until the condition holds, at most a few.
    bool CycleUntil(const std::function<bool()>& done)
    {
        // The cycle runs before the condition is looked at, so at least one update happens even if
        // the condition already holds. The bound turns a head that never arrives into a failure
        // instead of a hang.
        for (int i = 0; i < 5; ++i)
        {
            heads->Update();
            if (done())
                return true;
        }
        return false;
    }
    static unsigned CurrentSlot() { return cObjects::currentHead; }
    cCycleBoard smart;
};

TEST_F(SmartCycle, PluggingInMakesSlotZeroCurrentAndPullingOutFallsBackToTheLocalCopy)
{
    StartHeads();
    ASSERT_EQ(heads->GetSerialNumberString(), "H1");
    // Drops the errors of the start, so the later check covers the connection alone.
    TakeErrorCodes();

    smart.Plug(true);
    ASSERT_TRUE(CycleUntil([] { return CurrentSlot() == cHeadMgr::SMART_HEAD; }));
    // Only the first two calls are fixed: the motor has to be off before the memory is read.
    // Whatever follows is left open.
    EXPECT_EQ((std::vector<std::string>(smart.calls.begin(), smart.calls.begin() + 2)),
              (std::vector<std::string>{"motor off", "read"}));
    EXPECT_TRUE(heads->getSmartHeadConnectChanged());
    EXPECT_FALSE(heads->getSmartHeadConnectChanged()) << "read once";
    EXPECT_TRUE(heads->isSmartHead());
    EXPECT_EQ(root.ReadFile(HEADS + "headSH1.hdf"), smart.memory) << "the first connection makes the local copy";
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});

    smart.Plug(false);
    heads->Update();
    // The error is raised because the pulled head was the one in use; the next test shows the
    // quiet case.
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_SMART_HEAD_DISCONNECTED});
    EXPECT_TRUE(heads->getSmartHeadConnectChanged());
    EXPECT_NE(CurrentSlot(), static_cast<unsigned>(cHeadMgr::SMART_HEAD));
    EXPECT_EQ(heads->GetSerialNumberString(), "SH1") << "the local copy of the pulled head is current";
    EXPECT_FALSE(heads->isSmartHead());
    EXPECT_FALSE(heads->isSmartHead(cHeadMgr::SMART_HEAD));
}

TEST_F(SmartCycle, PullingOutAHeadThatIsNotCurrentRaisesNothing)
{
    StartHeads();
    smart.Plug(true);
    ASSERT_TRUE(CycleUntil([] { return CurrentSlot() == cHeadMgr::SMART_HEAD; }));
    // The ordinary head is chosen by its file name, so the test does not depend on the slot it was
    // given. The smart head is still plugged in at this point.
    ASSERT_TRUE(heads->setCurrentHead(heads->getHeadEnumFromFilename("headH1.hdf"), false, false));
    TakeErrorCodes();
    smart.Plug(false);
    heads->Update();
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
    EXPECT_EQ(heads->GetSerialNumberString(), "H1");
}

TEST_F(SmartCycle, InterruptedWriteIsResumedFromTheSavedRecordAtTheNextConnection)
{
    // Connected without a reported change and with live already filled: the manager starts as if
    // the head had been read before.
    smart.connected = true;
    smart.live = smart.memory;
    StartHeads();
    ASSERT_EQ(CurrentSlot(), static_cast<unsigned>(cHeadMgr::SMART_HEAD));
    heads->getHead(cHeadMgr::SMART_HEAD).setName("Edited");
    ASSERT_EQ(heads->saveHeadData(cHeadMgr::SMART_HEAD), 1);
    // Saved here because pulling the head out empties live.
    const std::string written = smart.live;

    smart.Plug(false);
    heads->Update();
    // Set before the head is plugged in again, since the manager must learn of the broken write in
    // the same cycle that sees the connection.
    smart.failedWrite = true;
    smart.Plug(true);
    smart.calls.clear();
    heads->Update();
    EXPECT_EQ(smart.calls, (std::vector<std::string>{"motor off", "resume"})) << "no read of the half-written memory";
    // Live was emptied in between, so the resumed text must come from the record that was saved,
    // not from the board.
    EXPECT_EQ(smart.resumed, written);
    EXPECT_EQ(CheckStoredFile(smart.resumed), "");
}

TEST_F(SmartCycle, ReadBackOfAWriteIsComparedWithTheSavedRecord)
{
    smart.connected = true;
    smart.live = smart.memory;
    StartHeads();
    heads->getHead(cHeadMgr::SMART_HEAD).setName("Edited");
    ASSERT_EQ(heads->saveHeadData(cHeadMgr::SMART_HEAD), 1);
    TakeErrorCodes();

    struct Case
    {
        const char* what;
        bool corrupt;
        std::vector<eErrorCode> errors;
    };
    // The cases share one manager and one saved record, so a failed comparison must not spoil the
    // next one.
    for (const Case& c : {Case{"identical", false, {}}, Case{"one name differs", true, {ERR_FILE_TRANSFER_INCOMPLETE_SAVE}},
                          Case{"unreadable", false, {ERR_FILE_TRANSFER_INCOMPLETE_SAVE}}})
    {
        SCOPED_TRACE(c.what);
        smart.readBack = smart.live;
        // Two kinds of bad read-back. The first is properly signed and differs only in the name,
        // so just a comparison of contents can find it; the second has one bit flipped under the
        // old signature and cannot be read at all.
        if (c.corrupt)
        {
            cHead other = heads->getHead(cHeadMgr::SMART_HEAD);
            other.setName("ELSE");
            smart.readBack = Signed(cHeadMgr::GetHeadData(other));
        }
        else if (std::string(c.what) == "unreadable")
            smart.readBack[20] ^= 1;
        // The double does not raise this after a write, so the test announces the read-back
        // itself.
        smart.waiting[2] = true;
        heads->Update();
        EXPECT_FALSE(smart.waiting[2]) << "the read-back is taken";
        EXPECT_EQ(TakeErrorCodes(), c.errors);
    }
}

TEST_F(SmartCycle, AReloadLeavesTheHeadInUseWithTheInstrumentsSettings)
{
    // Every reload resets the records; the head in use must come back gauge (its native type on
    // a fresh store) and with the reference level height the instrument holds.
    struct Case
    {
        const char* what;
        const char* current; // serial number of the head in use
        int file;            // the board's transfer that triggers the reload
    };
    // The first two cases reload while the smart head is in use; the third starts from H1 and has
    // to end on SH1 with the same settings.
    for (const Case& c : {Case{"smart head, its memory read again", "SH1", 0},
                          Case{"smart head, its backup restored", "SH1", 1},
                          Case{"ordinary head, the smart head's memory read again", "H1", 0}})
    {
        SCOPED_TRACE(c.what);
        smart.connected = true;
        smart.live = smart.memory;
        StartHeads();
        if (std::string(c.current) == "H1")
        {
            ASSERT_TRUE(heads->setCurrentHead(heads->getHeadEnumFromFilename("headH1.hdf"), false, false));
        }
        ASSERT_EQ(heads->GetSerialNumberString(), c.current);
        ASSERT_EQ(heads->GetCurrentPressureType(), GAUGE);
        // Set before the reload, so that a height of 0.5 m afterwards shows that the settings were
        // put back into the fresh records.
        ASSERT_TRUE(heads->SetReferenceLevelHeight(Length(0.5, METERS)));

        // For file 1 the board moves the flag on to file 0 when the manager asks for the transfer;
        // for file 0 the text is ready at once.
        smart.waiting[c.file] = true;
        heads->Update();

        EXPECT_EQ(heads->GetSerialNumberString(), "SH1") << "the smart head's memory arriving makes it current";
        EXPECT_EQ(heads->GetCurrentPressureType(), GAUGE);
        // The current slot is looked up again, because in the third case the reload has changed
        // it.
        EXPECT_NEAR(heads->getHead(static_cast<cHeadMgr::eHead>(CurrentSlot())).getReferenceLevelHeight().get_double(METERS), 0.5, 1e-9);
    }
}

TEST_F(SmartCycle, HeadPluggedInBeforeStartIsReadBeforeTheHeadsAreLoaded)
{
    smart.connected = true;
    // Live is left empty, so the head's text can only get there through a read during the start.
    smart.changed = true;
    StartHeads();
    // The first call has to be the blocking read: the ordinary one would deliver its text only to
    // a later update cycle, after the heads are loaded.
    EXPECT_EQ(smart.calls.front(), "blocking read");
    EXPECT_EQ(CurrentSlot(), static_cast<unsigned>(cHeadMgr::SMART_HEAD));
    EXPECT_EQ(heads->GetSerialNumberString(), "SH1");
}
} // namespace
