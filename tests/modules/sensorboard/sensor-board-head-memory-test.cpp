// The head-memory transfers of the sensor board against the simulated board with a simulated
// smart head behind it: reads with their MD5 check, writes line by line with their
// verification, and heads that are silent, slow, refuse a line or are pulled out.
#include "board-fixture.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/utility/file-system.h"
#include "simulator/sim-smart-head.h"

namespace
{
using Lines = std::vector<std::string>;
using File = cSensorBoard::eHeadDataFile;

// A head data file of the given number of data lines, followed by its MD5 line.
std::string HeadFile(unsigned dataLines, const std::string& name = "HEAD A")
{
    // Index 1 of the loop gives the NAME line, the other indexes below 14 take their header entry,
    // and from 14 on numbered filler lines follow. The MD5 line comes on top: HeadFile(200) has
    // 201 lines and HeadFile(215) has 216. The tests rely on these sums for the minimum length and
    // for the position of the end mark.
    static const char* const header[] = {
        "FILE_VERSION: 1.0", "MODEL:KLT2600A", "HSN:1234", "PCSN:PC77", "BASESN:", "TYPE:ABSOLUTE",
        "MOTOR:BRUSHLESS", "MLIMIT:325", "MSPEED:95", "RANGE:1.00000000000000000E+01", "KNU:BAR",
        "KNA:1.23450000000000006E+01", "KNG:1.23450000000000006E+01", "LAMBDA:-4.00000000000000008E-06",
    };
    std::string text;
    for (unsigned i = 0; i < dataLines; ++i)
    {
        if (i == 1)
            text += "NAME:" + name + "\n";
        else if (i < sizeof header / sizeof header[0])
            text += std::string(header[i]) + "\n";
        else
            text += "GAUGE_LSEG" + std::to_string(i) + ":" + std::to_string(i) + ".00000000000000000E+00\n";
    }
    return cFileSystem::getMD5ChecksumString(text);
}

// Counts line feeds, so a last line without one would not be included.
unsigned CountLines(const std::string& text)
{
    return static_cast<unsigned>(std::count(text.begin(), text.end(), '\n'));
}

// The head above the board, counting the promotions of its backup file.
class cRestoringHead : public cRecordingHead
{
public:
    void SetBackupRestored() override { ++restored; }
    int restored = 0;
};

// The simulated head is one static object shared by all tests of this fixture, so it is reset both
// before and after each test; otherwise areas, faults and counters would leak into the next one.
// The recording head is a plain member and starts afresh with each test.
class HeadMemory : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        head->Reset();
        sim->SetSmartHead(head);
        // Installed after the base set-up, so that this head is the one linked when the board runs
        // and its promotions are counted.
        cBoardHeadLink::Install(&restoringHead);
    }
    void TearDown() override
    {
        BoardTest::TearDown();
        head->Reset();
    }

    // The board running with the head plugged in and seen.
    void StartWithHead()
    {
        Start();
        // The tests look at the connection only after an environmental answer, since that is where
        // the board learns whether a head is plugged in. A failed ASSERT here leaves this helper
        // only, not the test that called it.
        ASSERT_TRUE(NextEnvAnswer());
        ASSERT_TRUE(board->getSmartHeadConnected());
    }

    // Steps the 15 ms cycle until no transfer runs; false when one still runs after the time.
    bool RunTransfer(int64_t limitUs = 60000000)
    {
        // The time is the fixture clock's, moved on by the sleep below. The default limit of 60 s
        // lies above the 45 s after which a read gives up, so a transfer that times out properly
        // still ends within it and true is returned. True therefore means ended, not succeeded.
        const int64_t start = clock.NowMicroseconds();
        while (Busy())
        {
            if (clock.NowMicroseconds() - start > limitUs)
                return false;
            board->Update();
            clock.SleepMicroseconds(15000);
        }
        return true;
    }
    // A write with its verification counts as one transfer here: the board goes from the write
    // state to the read state without a pause that would end RunTransfer's loop.
    bool Busy() const
    {
        return board->sensorBoardState == cSensorBoard::SENSOR_BOARD_READ_SH ||
               board->sensorBoardState == cSensorBoard::SENSOR_BOARD_WRITE_SH;
    }

    // The port is as the normal cycle has it.
    void ExpectPortRestored(const char* what)
    {
        // The time-outs are in microseconds, 200 ms for a response and 3 s for ready. Transfers
        // work with other values, so each way of ending one, good or bad, has to put these back
        // and release the device. The state is compared before the next environmental answer is
        // awaited, because waiting moves the board on.
        EXPECT_FALSE(protocol()->IsUsingSmartHead()) << what;
        EXPECT_EQ(protocol()->responseTimeout, 200000) << what;
        EXPECT_EQ(protocol()->readyTimeout, 3000000) << what;
        EXPECT_FALSE(protocol()->GetDevice().IsLocked()) << what;
        EXPECT_EQ(board->sensorBoardState, cSensorBoard::SENSOR_BOARD_ENV) << what;
        EXPECT_TRUE(NextEnvAnswer()) << what << ": the environmental poll goes on";
    }

    // A valid live file read and taken.
    void ReadLive(const std::string& file)
    {
        // Afterwards the file is valid and still waiting. A test that needs the waiting flag down
        // has to fetch the text with getSmartHeadFile, which takes the file.
        head->SetArea(1, file);
        ASSERT_TRUE(board->readFromLiveSmartHead());
        ASSERT_TRUE(RunTransfer());
        ASSERT_TRUE(board->hasValidSmartHeadData(cSensorBoard::HDF_LIVE));
    }

    // Static, so the same head is handed to the simulated board in each SetUp.
    static inline std::shared_ptr<cSimSmartHead> head = std::make_shared<cSimSmartHead>();
    cRestoringHead restoringHead;
};

// Follows a file through its flags: after the transfer it is valid and waiting, fetching it
// returns the exact text and lowers only the waiting flag. Both areas hold different names, so a
// read of the wrong area would fail the text comparison.
TEST_F(HeadMemory, AFileReadFromEitherAreaPassesItsCheckAndWaits)
{
    const std::string live = HeadFile(215, "LIVE");
    const std::string backup = HeadFile(215, "BACKUP");
    struct
    {
        const char* what;
        int (cSensorBoard::*start)();
        File file;
        // A reference to the strings above, which outlive the table.
        const std::string& text;
    } const cases[] = {
        {"live", &cSensorBoard::readFromLiveSmartHead, cSensorBoard::HDF_LIVE, live},
        {"backup", &cSensorBoard::readFromBackupSmartHead, cSensorBoard::HDF_BACKUP, backup},
    };
    for (const auto& c : cases)
    {
        head->SetArea(1, live);
        head->SetArea(2, backup);
        StartWithHead();
        // The operator ->* needs the raw pointer, hence get(). The device must be locked as soon
        // as the start returns, before any Update has run.
        ASSERT_TRUE((board.get()->*c.start)()) << c.what;
        EXPECT_TRUE(protocol()->GetDevice().IsLocked()) << c.what << ": others wait outside";
        ASSERT_TRUE(RunTransfer()) << c.what;
        EXPECT_EQ(board->readSmartHeadState, cSensorBoard::READ_SH_IDLE) << c.what;
        EXPECT_EQ(board->getTransferPercent(), 100u) << c.what;
        EXPECT_TRUE(board->hasValidSmartHeadData(c.file)) << c.what;
        EXPECT_TRUE(board->hasValidSmartHeadData()) << c.what;
        EXPECT_TRUE(board->hasValidSmartHeadDataWaiting(c.file)) << c.what;
        EXPECT_EQ(board->getSmartHeadFile(c.file), c.text) << c.what;
        EXPECT_FALSE(board->hasValidSmartHeadDataWaiting(c.file)) << c.what << ": taken";
        ExpectPortRestored(c.what);
    }
    // The same file can be read again after it was taken, this time with the call that runs the
    // whole transfer itself.
    EXPECT_TRUE(board->blockingReadFromLiveSmartHead());
    EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_LIVE), live);
}

// The rows share one running board, so each must also undo what the row before left. The corrupted
// answer follows a valid one: both flags must then be down, which shows that a failed check does
// not leave the earlier result standing.
TEST_F(HeadMemory, TheAnswerIsCleanedCheckedAndTakenOnlyWhenSound)
{
    const std::string file = HeadFile(215);
    struct
    {
        const char* what;
        sSimHeadFaults headFaults;
        int64_t delayUs;
        // The delay of 400 ms is twice the normal response time-out of 200 ms, so this row passes
        // only if the read waits longer than the normal cycle does.
        bool valid;
    } cases[4] = {{"board commands mixed in", {}, 0, true},
                  {"a corrupted byte", {}, 0, false},
                  {"a slow head", {}, 400000, true},
                  {"a plain answer", {}, 0, true}};
    cases[0].headFaults.boardCommands = true;
    // The file is several thousand characters long, so byte 1000 lies well inside it and the MD5
    // check has to notice the change.
    cases[1].headFaults.corruptByteAt = 1000;
    StartWithHead();
    for (const auto& c : cases)
    {
        head->SetArea(1, file);
        head->SetHeadFaults(c.headFaults);
        sSimFaults slow;
        slow.replyDelayUs = c.delayUs;
        // Set for every row, so a delay of 0 also removes the delay of the row before.
        head->SetFaults(slow);
        ASSERT_TRUE(board->readFromLiveSmartHead()) << c.what;
        ASSERT_TRUE(RunTransfer()) << c.what;
        EXPECT_EQ(board->hasValidSmartHeadData(cSensorBoard::HDF_LIVE), c.valid) << c.what;
        EXPECT_EQ(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE), c.valid) << c.what;
        if (c.valid)
        {
            EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_LIVE), file) << c.what;
        }
        ExpectPortRestored(c.what);
    }
}

// The limit holds for a head that sends nothing as well as for one that stops after 500
// characters, and for the blocking call as well as for the stepped one. A cut of -1 stands for no
// cut.
TEST_F(HeadMemory, AHeadThatNeverEndsItsAnswerTimesOutAt45SecondsAndThePortReturns)
{
    struct
    {
        const char* what;
        bool silent;
        long cut;
        bool blocking;
    } const cases[] = {{"silent, blocking read", true, -1, true}, {"answer cut before its end", false, 500, false}};
    for (const auto& c : cases)
    {
        head->SetArea(1, HeadFile(215));
        StartWithHead();
        sSimFaults silent;
        silent.noReply = c.silent;
        head->SetFaults(silent);
        sSimHeadFaults cut;
        cut.cutReadAt = c.cut;
        head->SetHeadFaults(cut);
        const int64_t start = clock.NowMicroseconds();
        if (c.blocking)
            EXPECT_FALSE(board->blockingReadFromLiveSmartHead()) << c.what;
        else
        {
            ASSERT_TRUE(board->readFromLiveSmartHead()) << c.what;
            ASSERT_TRUE(RunTransfer()) << c.what;
        }
        const int64_t took = clock.NowMicroseconds() - start;
        // The lower bound guards against giving up early, the upper one allows a second for the
        // steps around the wait.
        EXPECT_GE(took, 45000000) << c.what;
        EXPECT_LT(took, 46000000) << c.what;
        EXPECT_FALSE(board->hasValidSmartHeadData(cSensorBoard::HDF_LIVE)) << c.what;
        EXPECT_FALSE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE)) << c.what;
        head->SetFaults(sSimFaults());
        // A timed-out read must leave the normal time-outs and an unlocked device behind, or the
        // environmental poll would not go on.
        ExpectPortRestored(c.what);
    }
}

TEST_F(HeadMemory, TheBlockingReadWaitsAsLongAsTheReadMachineDoes)
{
    // An answer that comes after 30 s of the program's time, well within the read's 45 s: the
    // blocking read must not have given up on a read that then still finishes.
    const std::string file = HeadFile(215);
    head->SetArea(1, file);
    StartWithHead();
    sSimFaults held;
    held.holdReplies = true;
    head->SetFaults(held);
    const int64_t start = clock.NowMicroseconds();
    // The blocking read occupies the test's thread, so the held answer has to be released from a
    // second one. It looks at the simulated clock every 200 us of real time and releases at 35 s,
    // between the start and the 45 s limit. The lambda refers to local variables, so the thread is
    // joined before they go.
    std::thread release([&] {
        while (clock.NowMicroseconds() - start < 35000000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        bus->ReleaseHeld();
    });
    EXPECT_TRUE(board->blockingReadFromLiveSmartHead());
    release.join();
    const int64_t took = clock.NowMicroseconds() - start;
    EXPECT_GT(took, 35000000);
    EXPECT_LT(took, 45000000);
    EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_LIVE), file);
    head->SetFaults(sSimFaults());
    ExpectPortRestored("after the slow read");
}

// Differs from a read that fails after its query: since nothing was asked of the head, the file
// held before stays valid and is offered as waiting again.
TEST_F(HeadMemory, AQueryNotPossibleFor5SecondsEndsTheReadWithTheFileAsItWas)
{
    const std::string file = HeadFile(215);
    StartWithHead();
    ReadLive(file);
    // Taking the file lowers its waiting flag, so the raised flag expected at the end must come
    // from the read that ended without a query.
    board->getSmartHeadFile(cSensorBoard::HDF_LIVE);
    const unsigned reads = head->CountReads();
    ASSERT_TRUE(board->readFromLiveSmartHead());
    // The start only sets the machine going. The port has to be taken exactly when the read is
    // about to send its query, or the wait for a free port would not be what is tested.
    ASSERT_TRUE(StepUntil([&] { return board->readSmartHeadState == cSensorBoard::READ_SH_QUERY_LIVE; }));
    {
        // The port is taken by an exchange that outlasts the query's wait.
        const cComm::cLockAccess access(protocol()->GetDevice(), board.get());
        // 5.5 s is longer than the 5 s the query may wait. The block ends the access right after
        // the write, but the exchange stays open until this time runs out, and that keeps the
        // query from going out. The changed time-out must be back at 200 ms in the final port
        // check.
        protocol()->responseTimeout = 5500000;
        protocol()->SetAddress('7');
        ASSERT_TRUE(protocol()->Write("X?"));
    }
    ASSERT_TRUE(RunTransfer());
    // Compared with the count taken before, since the first read has already been counted.
    EXPECT_EQ(head->CountReads(), reads) << "no query went out";
    EXPECT_TRUE(board->hasValidSmartHeadData(cSensorBoard::HDF_LIVE)) << "the earlier file stays";
    EXPECT_TRUE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE));
    ExpectPortRestored("after the query wait");
}

// On the wire each line is sent as "#*", the text and a CR; the first line also carries the area
// mark "#$HD1 ". After the last line an "@" closes the file, and the board then reads the area
// back to compare. 201 lines plus the end mark give the 202 entries expected.
TEST_F(HeadMemory, A201LineFileIsWrittenLineByLineEndedAndVerified)
{
    const std::string file = HeadFile(200);
    ASSERT_EQ(CountLines(file), 201u);
    StartWithHead();
    // Drops the bytes of the start-up, so the searches below see only the transfer.
    bus->ClearReceivedBytes();
    ASSERT_TRUE(board->writeToLiveSmartHead(file));
    ASSERT_TRUE(RunTransfer());
    const Lines written = head->GetWrittenLines();
    ASSERT_EQ(written.size(), 202u);
    EXPECT_EQ(written.front(), "#$HD1 FILE_VERSION: 1.0");
    EXPECT_EQ(written[1], "NAME:HEAD A");
    EXPECT_EQ(written.back(), "@");
    const std::string wire = bus->GetReceivedBytes();
    EXPECT_NE(wire.find("#*#$HD1 FILE_VERSION: 1.0\r#*NAME:HEAD A\r"), std::string::npos);
    const size_t end = wire.find("\r#*@\r");
    ASSERT_NE(end, std::string::npos);
    // Searching from the end mark onward proves the order: a query sent before the file was closed
    // would not be found.
    EXPECT_NE(wire.find("#1HD1?\r", end), std::string::npos) << "ended, then read back";
    EXPECT_EQ(head->GetArea(1), file);
    EXPECT_FALSE(board->getFailedWriteToSH());
    // The flag tells that the last read belonged to a write. It stays up after the transfer has
    // ended, and with it the file becomes valid without being announced as waiting.
    EXPECT_TRUE(board->isVerifyingData());
    EXPECT_EQ(board->writeSmartHeadState, cSensorBoard::WRITE_SH_IDLE);
    EXPECT_TRUE(board->hasValidSmartHeadData(cSensorBoard::HDF_LIVE));
    EXPECT_FALSE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE)) << "a verification is not a new file";
    EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_LIVE), file);
    ExpectPortRestored("after the write");

    // 200 lines are too few to be a head data file.
    EXPECT_FALSE(board->writeToLiveSmartHead(HeadFile(199)));
    EXPECT_EQ(head->GetWrittenLines().size(), 202u);
    EXPECT_EQ(board->sensorBoardState, cSensorBoard::SENSOR_BOARD_ENV);
}

// Each row fails at another place: an error answer, silence in the middle, and silence at the very
// end. In all three the failure flag goes up and the head is not queried, because there is no
// finished file to compare.
TEST_F(HeadMemory, ALineOrEndMarkNotAcknowledgedFailsTheWriteWithoutVerification)
{
    const std::string file = HeadFile(215);
    struct
    {
        const char* what;
        sSimHeadFaults faults;
    } cases[3];
    cases[0].what = "'e' at line 5";
    cases[0].faults.errorAtLine = 5;
    cases[1].what = "no 'r' from line 40";
    cases[1].faults.silentAtLine = 40;
    cases[2].what = "no 'r' for the end mark";
    // HeadFile(215) has 216 lines with its MD5 line, so the end mark is the 217th thing sent.
    cases[2].faults.silentAtLine = 217;
    StartWithHead();
    for (const auto& c : cases)
    {
        // The reset also empties the area and the read counter, so the checks below speak of this
        // row alone.
        head->Reset();
        head->SetHeadFaults(c.faults);
        ASSERT_TRUE(board->writeToLiveSmartHead(file)) << c.what;
        ASSERT_TRUE(RunTransfer()) << c.what;
        EXPECT_TRUE(board->getFailedWriteToSH()) << c.what;
        EXPECT_EQ(head->CountReads(), 0u) << c.what << ": no verification";
        // The simulated head stores the file when the end mark arrives, even if it does not
        // acknowledge it. The area is therefore filled in the last row and empty in the others,
        // yet the write counts as failed in all of them.
        EXPECT_EQ(head->GetArea(1), c.faults.silentAtLine == 217 ? file : std::string()) << c.what;
        ExpectPortRestored(c.what);
    }
    // The next write that ends well clears the failure.
    head->Reset();
    ASSERT_TRUE(board->writeToLiveSmartHead(file));
    ASSERT_TRUE(RunTransfer());
    EXPECT_FALSE(board->getFailedWriteToSH());
}

// A resumed write has no argument for the area: it goes to the one used last. Before any transfer
// there is none, so the call is refused; the read of the backup then makes area 2 the active one.
TEST_F(HeadMemory, AResumedWriteOfTheBackupUsesItsAreaAndVerifiesIt)
{
    StartWithHead();
    EXPECT_FALSE(board->resumeUnfinishedWriteToSmartHead(HeadFile(215))) << "no file active yet";
    head->SetArea(2, HeadFile(215, "OLD"));
    ASSERT_TRUE(board->readFromBackupSmartHead());
    ASSERT_TRUE(RunTransfer());
    const std::string file = HeadFile(215, "NEW");
    ASSERT_TRUE(board->resumeUnfinishedWriteToSmartHead(file));
    ASSERT_TRUE(RunTransfer());
    const Lines written = head->GetWrittenLines();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), "#$HD2 FILE_VERSION: 1.0");
    EXPECT_EQ(head->GetArea(2), file);
    // The live area must stay empty, which shows that the resumed write did not fall back to it.
    EXPECT_EQ(head->GetArea(1), "");
    const std::vector<std::string> received = head->GetReceived();
    EXPECT_EQ(received.back(), "HD2?") << "the backup area is read back";
    EXPECT_TRUE(board->hasValidSmartHeadData(cSensorBoard::HDF_BACKUP));
    EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_BACKUP), file);
}

// Both files are left untaken on purpose, so that all four flags are up before the head goes and
// each one has to be cleared by the answer that reports it missing.
TEST_F(HeadMemory, UnpluggingClearsValidAndWaiting)
{
    const std::string file = HeadFile(215);
    StartWithHead();
    ReadLive(file);
    head->SetArea(2, file);
    ASSERT_TRUE(board->readFromBackupSmartHead());
    ASSERT_TRUE(RunTransfer());
    ASSERT_TRUE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE));
    ASSERT_TRUE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_BACKUP));
    head->SetPlugged(false);
    ASSERT_TRUE(NextEnvAnswer());
    EXPECT_FALSE(board->getSmartHeadConnected());
    for (File f : {cSensorBoard::HDF_LIVE, cSensorBoard::HDF_BACKUP})
    {
        EXPECT_FALSE(board->hasValidSmartHeadData(f)) << f;
        EXPECT_FALSE(board->hasValidSmartHeadDataWaiting(f)) << f;
    }
    // Without a head neither a read nor a write may leave the environmental state, or the board
    // would run into a transfer nobody answers.
    EXPECT_FALSE(board->readFromLiveSmartHead());
    EXPECT_FALSE(board->writeToLiveSmartHead(file));
    EXPECT_EQ(board->sensorBoardState, cSensorBoard::SENSOR_BOARD_ENV);
}

TEST_F(HeadMemory, AHeadPulledOutDuringAWriteFailsItAndIsSeenGone)
{
    StartWithHead();
    sSimHeadFaults pulled;
    pulled.unplugAtLine = 30;
    head->SetHeadFaults(pulled);
    ASSERT_TRUE(board->writeToBackupSmartHead(HeadFile(215)));
    const int64_t start = clock.NowMicroseconds();
    ASSERT_TRUE(RunTransfer());
    // The limit equals the 3 s ready time-out of the normal cycle. The whole write, including the
    // lines sent before the head went, must be over before one such wait would run out.
    EXPECT_LT(clock.NowMicroseconds() - start, 3000000) << "the write ends at its line's ready wait";
    EXPECT_TRUE(board->getFailedWriteToSH());
    EXPECT_EQ(head->GetArea(2), "");
    ExpectPortRestored("after the pulled write");
    // Checked after ExpectPortRestored, which has waited for an environmental answer and with it
    // for the new plug state.
    EXPECT_FALSE(board->getSmartHeadConnected());
}

// A refused start must leave no trace: not another area, not another file and not the verification
// flag. The write already running must finish in area 1 and verify that area.
TEST_F(HeadMemory, StartsWhileATransferRunsAreRefusedAndTheWriteGoesOnWithItsOwnFile)
{
    const std::string file = HeadFile(215);
    StartWithHead();
    head->SetArea(2, HeadFile(215, "OTHER"));
    ASSERT_TRUE(board->writeToLiveSmartHead(file));
    // Two cycles bring the write under way, so the calls below meet a running transfer and not
    // just a requested one.
    board->Update();
    board->Update();
    EXPECT_FALSE(board->readFromBackupSmartHead());
    EXPECT_FALSE(board->readBackupForVerification());
    EXPECT_FALSE(board->readFromSmartHead());
    EXPECT_FALSE(board->writeToBackupSmartHead(file));
    EXPECT_FALSE(board->writeToSmartHead());
    EXPECT_FALSE(board->resumeUnfinishedWriteToSmartHead(file));
    // readBackupForVerification was refused above, so it must not have raised the flag for the
    // write that is still sending.
    EXPECT_FALSE(board->isVerifyingData());
    ASSERT_TRUE(RunTransfer());
    EXPECT_EQ(head->GetArea(1), file);
    EXPECT_EQ(head->GetReceived().back(), "HD1?");
    EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_LIVE), file);
    EXPECT_FALSE(board->hasValidSmartHeadData(cSensorBoard::HDF_BACKUP));
}

TEST_F(HeadMemory, AFileThatWouldEndEarlyOrReachTheBoardAsACommandIsRefusedBeforeAnyLine)
{
    const std::string good = HeadFile(215);
    // Position of the name's first character. Every case changes a single place near it and keeps
    // the 216 lines, so none of them is refused for being too short. Position name + 6 is the line
    // feed right after "HEAD A".
    const size_t name = good.find("HEAD A");
    struct
    {
        const char* what;
        std::string text;
    } const cases[] = {
        {"@ in a value", std::string(good).replace(name, 1, "@")},
        {"# in a value", std::string(good).replace(name, 1, "#")},
        {"CR LF line ends", std::string(good).replace(name + 6, 1, "\r\n")},
        {"a tab", std::string(good).replace(name, 1, "\t")},
        {"a NUL", std::string(good).replace(name, 1, std::string(1, '\0'))},
        {"DEL", std::string(good).replace(name, 1, "\x7f")},
    };
    StartWithHead();
    // This read makes the live area the active one. Without it the resumed write would be refused
    // for having no active file, whatever the text contained.
    ReadLive(good);
    for (const auto& c : cases)
    {
        EXPECT_FALSE(board->writeToLiveSmartHead(c.text)) << c.what;
        EXPECT_FALSE(board->writeToBackupSmartHead(c.text)) << c.what;
        EXPECT_FALSE(board->resumeUnfinishedWriteToSmartHead(c.text)) << c.what;
        EXPECT_EQ(board->sensorBoardState, cSensorBoard::SENSOR_BOARD_ENV) << c.what;
    }
    EXPECT_TRUE(head->GetWrittenLines().empty());
    EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_LIVE), good) << "the held file is untouched";
}

// While the head's answer is pending, a query on the same port could take part of it. Other users
// therefore get an empty string or false at once, and the valve calls send nothing.
TEST_F(HeadMemory, OtherExchangesOnThePortAreRefusedAtOnceWhileATransferRuns)
{
    const std::string file = HeadFile(215);
    StartWithHead();
    // Kept to show at the end that the same question is answered again once the transfer is over.
    const std::string id = board->getEMM()->getEMMBaro()->getProtocol()->GetStringValue("ID?");
    ASSERT_FALSE(id.empty());
    head->SetArea(1, file);
    sSimFaults slow;
    slow.replyDelayUs = 300000;
    head->SetFaults(slow);
    ASSERT_TRUE(board->readFromLiveSmartHead());
    // From here the query is out and its answer is still 300 ms away, which leaves time for the
    // refused calls.
    ASSERT_TRUE(StepUntil([&] { return board->readSmartHeadState == cSensorBoard::READ_SH_RECEIVE; }));
    const int64_t before = clock.NowMicroseconds();
    EXPECT_EQ(board->getEMM()->getEMMBaro()->getProtocol()->GetStringValue("ID?"), "");
    EXPECT_FALSE(board->getEMM()->getEMMRH()->getProtocol()->SendCommand("MSSAVE"));
    board->lubricationLeftValve();
    board->toggleLubrication();
    // 5 ms is far below the 300 ms the head needs, so a call that waited for the port would be
    // noticed.
    EXPECT_LT(clock.NowMicroseconds() - before, 5000) << "refused, not queued behind the head";
    EXPECT_TRUE(sim->GetValveCommands().empty());
    ASSERT_TRUE(RunTransfer());
    EXPECT_TRUE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE)) << "the head's answer is the read's";
    EXPECT_EQ(board->getEMM()->getEMMBaro()->getProtocol()->GetStringValue("ID?"), id);
}

// A time-out must count only for the port it happened on. The second port has no partner, so its
// query runs out after 1 ms while the write is sending lines.
TEST_F(HeadMemory, AnotherPortsTimeOutDoesNotEndATransfer)
{
    cCommMemory otherPort;
    ASSERT_TRUE(otherPort.Connect());
    cProtocolTovrak other(otherPort);
    other.responseTimeout = 1000;
    const std::string file = HeadFile(215);
    StartWithHead();
    ASSERT_TRUE(board->writeToLiveSmartHead(file));
    // Enough cycles to reach the sending of lines; the state is asserted in case the start takes
    // longer one day.
    for (int i = 0; i < 20; ++i)
        board->Update();
    ASSERT_EQ(board->writeSmartHeadState, cSensorBoard::WRITE_SH_SEND_LINES);
    EXPECT_EQ(other.GetStringValue("?"), "");
    ASSERT_TRUE(RunTransfer());
    EXPECT_FALSE(board->getFailedWriteToSH());
    EXPECT_EQ(head->GetArea(1), file);
    EXPECT_TRUE(board->hasValidSmartHeadData(cSensorBoard::HDF_LIVE));
}

TEST_F(HeadMemory, TheBackupIsPromotedOnlyWhenValid)
{
    const std::string live = HeadFile(215, "LIVE");
    StartWithHead();
    ReadLive(live);
    board->getSmartHeadFile(cSensorBoard::HDF_LIVE);
    // No backup has been read, so the promotion is refused, the head above is not told and the
    // live file is not offered again.
    EXPECT_FALSE(board->transferBackupToLive());
    EXPECT_EQ(restoringHead.restored, 0);
    EXPECT_FALSE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE));

    const std::string backup = HeadFile(215, "BACKUP");
    head->SetArea(2, backup);
    ASSERT_TRUE(board->readFromBackupSmartHead());
    ASSERT_TRUE(RunTransfer());
    EXPECT_TRUE(board->transferBackupToLive());
    EXPECT_EQ(restoringHead.restored, 1);
    // The promotion moves the waiting flag from the backup to the live file, whose text is now the
    // backup's. The head above was told exactly once.
    EXPECT_FALSE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_BACKUP));
    EXPECT_TRUE(board->hasValidSmartHeadDataWaiting(cSensorBoard::HDF_LIVE));
    EXPECT_EQ(board->getSmartHeadFile(cSensorBoard::HDF_LIVE), backup);
}

// Values outside the two files, below as well as above them, get an empty text or false.
TEST_F(HeadMemory, QuestionsAboutNoFileAnswerNothing)
{
    Start();
    EXPECT_FALSE(board->hasValidSmartHeadData());
    EXPECT_EQ(board->getSmartHeadFile(static_cast<File>(7)), "");
    EXPECT_FALSE(board->hasValidSmartHeadData(static_cast<File>(-1)));
    EXPECT_FALSE(board->hasValidSmartHeadDataWaiting(static_cast<File>(3)));
    EXPECT_EQ(board->writeSmartHeadState, cSensorBoard::WRITE_SH_IDLE);
}

// The lines are split and marked even when the result is false, which here only says that there
// are too few. A last line without a line feed still counts, an empty text gives no line, and a
// single line feed gives one empty line that carries the mark.
TEST(HeadDataFileLines, TheTextIsSplitAtLineFeedsAndTheFirstLineMarked)
{
    struct
    {
        bool live;
        std::string text;
        Lines lines;
    } const cases[] = {
        {true, "A:1\nB:2\n", {"#$HD1 A:1", "B:2"}},
        {false, "A:1\nB:2", {"#$HD2 A:1", "B:2"}},
        {true, "A:1\n\nB:2\n", {"#$HD1 A:1", "", "B:2"}},
        {true, "", {}},
        {false, "\n", {"#$HD2 "}},
    };
    for (const auto& c : cases)
    {
        cSensorBoard::HeadDataFile file;
        // Old lines must be replaced and not added to, while the text of the file is left alone.
        file.lines = {"left over"};
        file.text = "kept";
        EXPECT_FALSE(cSensorBoard::parseHeadDataFileStructure(c.live, file, c.text));
        EXPECT_EQ(Lines(file.lines.begin(), file.lines.end()), c.lines) << c.text;
        EXPECT_EQ(file.text, "kept");
    }
    cSensorBoard::HeadDataFile file;
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "K:" + std::to_string(i) + "\n";
    // 200 lines are refused and 201 accepted, the last one without a line feed. The size of 201
    // also shows that the second call dropped the 200 lines of the first.
    EXPECT_FALSE(cSensorBoard::parseHeadDataFileStructure(true, file, lines));
    EXPECT_TRUE(cSensorBoard::parseHeadDataFileStructure(true, file, lines + "K:200"));
    EXPECT_EQ(file.lines.size(), 201u);
}
} // namespace
