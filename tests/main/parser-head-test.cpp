// The head commands of the maker's set through the real parser over the head manager and the
// instrument manager as the window starts them, with the heads' data files on the card of a test
// root, a smart head behind an in-process board, and a client on RS-232 through the remote
// manager where the bytes on the wire matter.
#include "instrument/utility/power-on-keys.h"
#include "tests/main/head-file-checker.h"
#include "tests/support/error-texts.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/main/headmgr-real-takers.h"
#include "tests/support/tcp-client.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/communications/comm-tcp-server.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using eHead = cHeadMgr::eHead;
using Errs = std::vector<std::string>;

// The folder is resolved under the test root, so nothing outside it is touched. The closing slash
// matters, because File and the blocked save below append names straight to it.
const std::string HEADS = "/media/sdcard1/heads/";
// Compared as a whole text: a setting refused by the calibration lock queues this, which tells it
// apart from a parameter out of range, whose error repeats the parameter.
const std::string LOCKED = "Failed Command Error: See: CALDISABLE";
// An absolute-native model: without an absolute base such a head is not valid for the type.
const Ui::eModelType ABSOLUTE_MODEL = static_cast<Ui::eModelType>(3);

// A board with a smart head whose memory the test sets.
struct cSmartHeadBoard : cFakeBoard
{
    bool getSmartHeadConnected() override { return connected; }
    // File 0 is the live copy. A connected head with empty text counts as no head, so a test has
    // to fill live as well as set connected, and then start the heads again.
    bool hasValidSmartHeadData(int file) override { return file == 0 && connected && !live.empty(); }
    std::string getSmartHeadFile(int file) override { return file == 0 ? live : ""; }
    // The text is replaced at once and the write succeeds, so a test can look at the result right
    // after the command without running any cycles.
    bool writeToLiveSmartHead(const std::string& text) override
    {
        live = text;
        return true;
    }
    bool writeToBackupSmartHead(const std::string& text) override
    {
        backup = text;
        return true;
    }
    bool connected = false;
    std::string live;
    std::string backup;
};

// A line, the reply sent ("" none) and the errors it queued.
struct sCase
{
    // The three parts are checked in one pass: the line is sent, the reply compared as a whole,
    // then the queued errors compared in their order. An empty errors list therefore demands that
    // nothing was queued.
    std::string line;
    std::string reply;
    Errs errors;
};

// One parser works on the managers the base fixture starts. A test normally calls StartFromCard,
// which leaves heads read from files, the calibration lock off and no errors queued; the layouts
// that need fixed slots set files.records and call StartHeads themselves.
class ParserHead : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // Installed before a test starts the heads, so that the head manager finds this board, and
        // the smart head a test may put behind it, when it starts.
        cHeadMgrBoard::Install(&board);
        // The chosen device is static and outlives a parser. It is set here and again in TearDown,
        // so a test that chose another device cannot change what the next one sees.
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
    }
    void TearDown() override
    {
        // RemoteHead points this at its own member and has no TearDown of its own; clearing it
        // here keeps the global from pointing at a destroyed manager.
        cObjects::remoteMgr = nullptr;
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        ManagerFixture::TearDown();
    }

    // The heads written to the card, then both managers started from it as after a power-on.
    void StartFromCard(const std::vector<cHead>& records)
    {
        // The first start only turns the records into slots so that saveHeadData can write them as
        // real files. The second start, in Restart, is the one the test works on.
        files.records = records;
        StartHeads();
        for (const eHead slot : heads->getValidHeads())
            ASSERT_EQ(heads->saveHeadData(slot), 1);
        // With the records gone, the restart can get its heads only from the files just written,
        // so a fault in saving or loading shows in every test that begins here.
        files.records.clear();
        Restart();
    }
    // The calibration lock is on at a first start; the tests unlock it unless they say so.
    void Restart()
    {
        // The instrument has to exist before its lock can be set. The errors are cleared last, so
        // whatever the start itself queued is not counted against the first command.
        StartHeads();
        StartInstrument();
        instrument->setCalDisable(false);
        cError::Clear();
    }
    // Tests find a head by its serial number because the slot it gets when loaded from the card is
    // not theirs to choose. The result is NO_HEAD if no valid head has that serial.
    eHead SlotOf(const std::string& serial)
    {
        for (const eHead slot : heads->getValidHeads())
            if (heads->getHead(slot).getSerialNumber() == serial)
                return slot;
        return cHeadMgr::NO_HEAD;
    }
    // The file is read anew at each call, so comparing the text from before and after a command
    // shows whether that command saved.
    std::string File(const std::string& serial) { return root.ReadFile(HEADS + "head" + serial + ".hdf"); }

    // A line without a reply gives an empty string, the same as an empty reply would. Errors stay
    // queued until Errors takes them, so a caller that skips that call carries them into its next
    // check.
    std::string Reply(const std::string& line)
    {
        parser.Update(line);
        return parser.ResponseAvailable() ? parser.GetResponse() : "";
    }
    static Errs Errors() { return TakeErrorTexts(); }
    void RunCases(const std::vector<sCase>& cases)
    {
        // The cases share one parser and the same managers, so a case sees the settings left by
        // those before it, and their order is part of the test. A failed check does not stop the
        // run.
        for (const sCase& c : cases)
        {
            EXPECT_EQ(Reply(c.line), c.reply) << c.line;
            EXPECT_EQ(Errors(), c.errors) << c.line;
        }
    }

    cSmartHeadBoard board;
    cParser parser;
};

// The number counts valid heads and is not the slot. With valid heads in slots 2, 5 and 9, the
// current slot 5 reads as 2 and HEAD 3 selects slot 9. HEAD 4 is past the end of the list and is
// refused. HEAD 1,3 uses the first value alone and selects slot 2.
TEST_F(ParserHead, HeadNumbersArePositionsInTheListOfHeadsValidForThePressureType)
{
    // One line selects, and then the current slot is this (0: refused, the slot stays).
    struct sSelect
    {
        const char* line;
        unsigned slot;
    };
    struct
    {
        const char* name;
        std::vector<bool> gauge; // slots 1 on: a gauge head, or one not valid for the type
        unsigned current;
        // The reply is -1 when the current head is not in the list, which also covers an empty
        // list.
        const char* query;
        std::vector<sSelect> selects;
    } const layouts[] = {
        {"gauge heads in slots 2, 5 and 9",
         {false, true, false, false, true, false, false, false, true},
         5,
         "2",
         {{"HEAD 3", 9}, {"HEAD 4", 0}, {"HEAD 0", 0}, {"HEAD 29", 0}, {"HEAD TWO", 0}, {"HEAD 1,3", 2}, {"HEAD SMART", 0}}},
        {"three gauge heads", {true, true, true}, 3, "3", {{"HEAD 2", 2}, {"HEAD 28", 0}, {"HEAD", 0}}},
        {"the current head not valid for the type", {true, false}, 2, "-1", {{"HEAD 2", 0}, {"HEAD 1", 1}}},
        {"no head valid for the type", {false, false}, 1, "-1", {{"HEAD 1", 0}, {"HEAD SH", 0}}},
    };
    for (const auto& layout : layouts)
    {
        SCOPED_TRACE(layout.name);
        files.records.clear();
        for (size_t i = 0; i < layout.gauge.size(); ++i)
            files.records.push_back(MakeHead("S" + std::to_string(i + 1), layout.gauge[i] ? Ui::MODEL_KLT2600G : ABSOLUTE_MODEL));
        StartHeads();
        // A head not valid for the type can be made current only from the head screen.
        cObjects::currentApp = 4;
        ASSERT_TRUE(heads->setCurrentHead(static_cast<eHead>(layout.current), true, false));
        // Put back before the commands run, so that they are tried without the exception the head
        // screen gets.
        cObjects::currentApp = 0;
        cError::Clear();
        EXPECT_EQ(Reply("HEAD?"), layout.query);
        for (const sSelect& s : layout.selects)
        {
            // Taken anew for each line, since an accepted line moves the slot: in the first layout
            // the refusals after HEAD 3 have to leave slot 9, not the slot 5 it began with.
            const unsigned before = cObjects::currentHead;
            EXPECT_EQ(Reply(s.line), "") << s.line;
            // "HEAD" is four characters and a blank follows, so the parameter starts at index 5:
            // "HEAD TWO" gives "TWO". The bare command gives an empty parameter, and calling
            // substr(5) on it would throw.
            const std::string parameter = std::string(s.line).size() > 4 ? std::string(s.line).substr(5) : "";
            EXPECT_EQ(Errors(), s.slot == 0 ? Errs{"Parameter Error: " + parameter} : Errs{}) << s.line;
            EXPECT_EQ(cObjects::currentHead, s.slot == 0 ? before : s.slot) << s.line;
        }
    }
}

// The first half runs with nothing connected, the second with a smart head. The backup copy needs
// both a smart head and that head being the current one, and each missing condition has its own
// error text.
TEST_F(ParserHead, SmartHeadIsHeadZeroAndTakesTheBackupCopy)
{
    files.records = {MakeHead("S1"), MakeHead("S2")};
    StartHeads();
    cError::Clear();
    // Slot 0 carries the smart-head mark after every reload, but holds no head.
    RunCases({
        {"HEAD SH", "", {"Parameter Error: SH"}},
        {"TRANSFER_HDF_TO_SH_BACKUP", "", {"Smart Head not found"}},
    });

    cHead smart = MakeHead("SH1");
    smart.setName("SMART ONE");
    // The memory gets a head's text with its signature, in the form in which a head file is kept.
    // Both this and the connected mark have to be set before the start that follows, because that
    // is when the smart head is picked up.
    board.live = headfile::Signed(cHeadMgr::GetHeadData(smart));
    board.connected = true;
    StartHeads();
    ASSERT_EQ(cObjects::currentHead, static_cast<unsigned>(cHeadMgr::SMART_HEAD)) << "a smart head wins at start";
    cError::Clear();
    RunCases({
        {"HEAD?", "0", {}},
        // Position 2 of the list is slot 1, after the smart head.
        {"HEAD 2", "", {}},
        {"HEAD?", "2", {}},
        {"TRANSFER_HDF_TO_SH_BACKUP", "", {"Smart Head must be active head"}},
        {"HEAD SMART", "", {}},
        {"HEAD?", "0", {}},
        {"HEAD 2", "", {}},
        {"HEAD SH", "", {}},
    });
    // Checked before the accepted transfer: the two refused ones must have written nothing.
    EXPECT_EQ(board.backup, "");
    // The reply is first held to the manager's own text and then searched for the smart head's
    // serial number. The equality alone would also hold if another head were current.
    EXPECT_EQ(Reply("HEADDATA?"), heads->GetFullHeadString());
    EXPECT_NE(Reply("HEADDATA?").find("SH1"), std::string::npos);
    RunCases({{"TRANSFER_HDF_TO_SH_BACKUP", "", {}}});
    EXPECT_EQ(board.backup, board.live) << "the current head's text, as the memory holds it";
}

// The same commands as a client on RS-232 sees them.
class RemoteHead : public ParserHead
{
protected:
    void SetUp() override
    {
        ParserHead::SetUp();
        remote.SetSourcePort(SOURCE_RS232, &port);
        port.Connect();
        remote.setLoadCellReady(true);
        cObjects::remoteMgr = &remote;
    }
    // One update is enough for one line. What comes back is the raw output since the last call: a
    // mark, the reply and the line end, or nothing for a setting or a refusal.
    std::string Send(const std::string& line)
    {
        port.Inject(line + "\r\n");
        remote.Update();
        return port.TakeWritten();
    }

    // Declared before the manager that is given its address, so it is destroyed after it.
    cCommMemory port{static_cast<eCommPort>(4), "rs232"};
    cRemoteMgr remote;
};

TEST_F(RemoteHead, TransferSendsTheStoredFileThenItsClosingLine)
{
    StartFromCard({MakeHead("T1"), MakeHead("T2")});
    const eHead t2 = SlotOf("T2");
    ASSERT_NE(t2, cHeadMgr::NO_HEAD);
    // Which of the two heads is current after the start is not fixed here, so its serial number is
    // asked for; a transfer without a number sends that head's file.
    const std::string current = heads->getCurrentHead().getSerialNumber();
    const std::string closing = "Transfer complete\r\n";
    ASSERT_FALSE(File("T2").empty());

    // The number is the slot plus one.
    EXPECT_EQ(Send("TRANSFER_HDF " + std::to_string(t2 + 1)), File("T2") + closing);
    EXPECT_EQ(Send("TRANSFER_HDF"), File(current) + closing);
    EXPECT_TRUE(Errors().empty());

    // A command sent right behind the transfer is served after it, not dropped.
    port.Inject("TRANSFER_HDF\r\nHEAD?\r\n");
    remote.Update();
    remote.Update();
    // The file goes out as it is stored, without the leading mark an ordinary reply has. The blank
    // before the 1 belongs to the HEAD? reply.
    EXPECT_EQ(port.TakeWritten(), File(current) + closing + " 1\r\n");

    // Since the number is the slot plus one, 9 asks for slot 8, which is empty, and 0 would lie
    // before the first slot. A word and a number far too large end in the same error.
    for (const char* empty : {"TRANSFER_HDF 9", "TRANSFER_HDF 0", "TRANSFER_HDF SH", "TRANSFER_HDF 29"})
    {
        // Not even the closing line is sent, so a client waiting for it gets no sign until it
        // sends another command and sees the E mark.
        EXPECT_EQ(Send(empty), "") << empty;
        EXPECT_EQ(Send("HEAD?").substr(0, 1), "E") << "the refusal marks the next reply";
        EXPECT_EQ(Errors(), Errs{"File not found"}) << empty;
    }
}

TEST_F(RemoteHead, RepliesOnTheWire)
{
    StartFromCard({MakeHead("W1")});
    // The first character is the mark: a blank, or E while an error is queued. Asking twice after
    // HEAD 7 gives E both times, because a query does not take the error away. ERROR? does, and
    // its own reply already has the blank. The error text goes out in capitals, unlike the text in
    // the queue.
    const std::pair<const char*, const char*> cases[] = {
        {"HEAD?", " 1\r\n"},
        {"MOTOR_TYPE?", " BRUSHLESS\r\n"},
        {"LOCALGRAVITYUNITS?", " M/S2\r\n"},
        {"UNCERTAINTY_CUTOFF 0.5", ""},
        {"UNCERTAINTY_CUTOFF?", " +5.0000000E-01\r\n"},
        {"HEIGHT -2.5", ""},
        {"HEIGHT?", " -2.5000000E+00\r\n"},
        {"UNCERTAINTY_MATCHED?", " NO\r\n"},
        // A refusal sends nothing and marks the next reply.
        {"HEAD 7", ""},
        {"UNCERTAINTY_BASESN?", "ENONE\r\n"},
        {"UNCERTAINTY_BASESN?", "ENONE\r\n"},
        {"ERROR?", " PARAMETER ERROR: 7\r\n"},
        {"UNCERTAINTY_BASESN?", " NONE\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Send(c.first), c.second) << c.first;
}

TEST_F(RemoteHead, TransferToATcpClientKeepsWhatItSendsMeanwhile)
{
    StartFromCard({MakeHead("T1")});
    const unsigned tcpPort = FreeTcpPort();
    cCommTcpServer server(COMM_ETHERNET, ".tcpconfig", tcpPort);
    ASSERT_TRUE(server.Connect());
    remote.SetSourcePort(SOURCE_TCPIP, &server);
    cTcpClient client;
    ASSERT_TRUE(client.Connect(tcpPort));

    // The transfer and two commands in one write; the client reads only at the end.
    ASSERT_TRUE(client.Send("TRANSFER_HDF\r\nHEAD?\r\nUNCERTAINTY_BASESN?\r\n"));
    // The replies must come in the order of the commands, with none of their bytes inside the
    // file's text.
    const std::string expected = File("T1") + "Transfer complete\r\n" + " 1\r\n NONE\r\n";
    std::string got;
    // Each round gives the manager one update and the client one short read. The loop ends once
    // enough bytes have arrived, and the limit turns a lost reply into a failed comparison instead
    // of an endless wait.
    for (int i = 0; i < 2000 && got.size() < expected.size(); ++i)
    {
        remote.Update();
        got += client.Receive(1);
    }
    // Compared through EXPECT_TRUE so that a failure prints the last 40 characters at most and not
    // the whole head file twice. The tail is where missing or misplaced replies show.
    EXPECT_TRUE(got == expected) << got.substr(got.size() > 40 ? got.size() - 40 : 0);
    EXPECT_EQ(Errors(), Errs{});
}

TEST_F(ParserHead, LocalGravityWithItsUnitAndWarnings)
{
    StartFromCard({MakeHead("G1")});
    // A value is read and answered in the unit in force, and changing the unit converts what is
    // stored: 9.81 M/S2 divided by 0.3048 is 32.185039 FT/S2. In "32.2,9" the first value alone
    // counts. A refused unit leaves the old one in force.
    const std::vector<sCase> cases = {
        {"LOCALGRAVITYUNITS?", "M/S2", {}},
        {"RESET_LOCAL_GRAVITY_WARNING", "", {}},
        {"LOCAL_GRAVITY_WARNING?", "YES", {}},
        {"LOCALGRAVITY 9.81", "", {}},
        // Only the home screen's warning is cleared.
        {"LOCAL_GRAVITY_WARNING?", "NO", {}},
        {"LOCALGRAVITY?", "+9.8100000E+00", {}},
        {"LOCALGRAVITY 10.5", "", {"Parameter Error: 10.5"}},
        {"LOCALGRAVITY HEAVY", "", {"Parameter Error: HEAVY"}},
        {"LOCALGRAVITYUNITS FT/S2", "", {}},
        {"LOCALGRAVITYUNITS?", "FT/S2", {}},
        {"LOCALGRAVITY?", "+3.2185039E+01", {}},
        {"LOCALGRAVITY 32.2,9", "", {}},
        {"LOCALGRAVITYUNITS FURLONGS", "", {"Parameter Error: FURLONGS"}},
        {"LOCALGRAVITYUNITS?", "FT/S2", {}},
    };
    RunCases(cases);
    EXPECT_TRUE(instrument->GetLocalGravityWarningCal());
    EXPECT_FALSE(instrument->GetLocalGravityWarning());

    // With the lock on, the setting is refused while the query still answers with the earlier
    // 32.2.
    instrument->setCalDisable(true);
    RunCases({
        {"LOCALGRAVITY 32.1", "", {LOCKED}},
        {"LOCALGRAVITY?", "+3.2200000E+01", {}},
    });
    // The store is closed before the managers are made again, so the unit and the gravity below
    // come from what was saved and not from the old objects.
    CloseStore();
    Restart();
    RunCases({
        {"LOCALGRAVITYUNITS?", "FT/S2", {}},
        {"LOCALGRAVITY?", "+3.2200000E+01", {}},
    });
}

TEST_F(ParserHead, MotorSettingsAreSavedInTheHeadFile)
{
    StartFromCard({MakeHead("M1")});
    // Both refused limits, 9 and 501, follow an accepted 250, and 101 follows an accepted 40, so
    // the checks below can tell whether a refused value got through anywhere.
    const std::vector<sCase> cases = {
        {"MOTOR_TYPE?", "BRUSHLESS", {}},
        {"MOTOR_TYPE BRUSHED", "", {}},
        {"MOTOR_TYPE?", "BRUSHED", {}},
        // The word holds no "BRUSHED".
        {"MOTOR_TYPE BRUSHLESS DC", "", {}},
        {"MOTOR_TYPE?", "BRUSHLESS", {}},
        {"MOTOR_TYPE STEPPER", "", {"Parameter Error: STEPPER"}},
        {"MOTOR_LIMIT 250", "", {}},
        {"MOTOR_LIMIT?", "+2.5000000E+02", {}},
        {"MOTOR_LIMIT 9", "", {"Parameter Error: 9"}},
        {"MOTOR_LIMIT 501", "", {"Parameter Error: 501"}},
        {"MOTOR_SPEED 40", "", {}},
        {"MOTOR_SPEED 101", "", {"Parameter Error: 101"}},
    };
    RunCases(cases);
    // An accepted setting goes to the board as well as into the head file. These are the last
    // accepted values, so the refused ones did not reach the board.
    EXPECT_EQ(board.motorSpeed, 40u);
    EXPECT_EQ(board.motorLimit, 250u);

    // No records are left to load from, so the three settings are read back from the head file
    // alone.
    Restart();
    EXPECT_EQ(heads->GetMotorLimit(), 250u);
    EXPECT_EQ(heads->GetMotorSpeed(), 40u);
    EXPECT_EQ(heads->GetMotorType(), Ui::MOTOR_BRUSHLESS);

    // A save that fails is reported by the head manager, not as a refused parameter.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + ".headM1.hdf.new/x")));
    // The directory just made occupies the name .headM1.hdf.new, which the save needs for its new
    // file, and the entry inside keeps it from being empty. The save therefore fails while the old
    // head file is still whole.
    const std::string before = File("M1");
    EXPECT_EQ(Reply("MOTOR_LIMIT 300"), "");
    const Errs errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning is compared, as more text may follow it.
    EXPECT_EQ(errors[0].rfind("File transfer error - incomplete save", 0), 0u) << errors[0];
    EXPECT_EQ(File("M1"), before);
}

TEST_F(ParserHead, HeadFileSettingsWithoutAHeadAreRefused)
{
    // No head on the card: nothing measures, and there is no head file to keep a setting in.
    StartFromCard({});
    // Values that differ from those in the commands, so a setting that reached the board in spite
    // of its refusal would show.
    board.motorLimit = 77;
    board.motorSpeed = 33;
    // The motor settings name the refused parameter, while the base serial number reports a failed
    // command without one.
    RunCases({
        {"MOTOR_TYPE BRUSHED", "", {"Parameter Error: BRUSHED"}},
        {"MOTOR_LIMIT 250", "", {"Parameter Error: 250"}},
        {"MOTOR_SPEED 40", "", {"Parameter Error: 40"}},
        {"UNCERTAINTY_BASESN B7", "", {"Failed Command Error"}},
    });
    EXPECT_EQ(board.motorLimit, 77u);
    EXPECT_EQ(board.motorSpeed, 33u);
}

TEST_F(ParserHead, HeadFileSettingsAndGravityAreHeldToTheCalibrationLock)
{
    StartFromCard({MakeHead("L1")});
    // UNCERTAINTY_BASESN ACTIVE stores this number. Without it the line would be refused with the
    // lock off too, and the second half of the loop would fail.
    instrument->setSerialNumber("INST42");
    // Every line has to change something stored when it is accepted, or the last check of the loop
    // fails. A line added here needs a value different from the one in force.
    const char* const lines[] = {"MOTOR_TYPE BRUSHED",     "MOTOR_LIMIT 300",          "MOTOR_SPEED 60",
                                 "UNCERTAINTY_NOMINAL 30", "UNCERTAINTY_CUTOFF 0.5",   "UNCERTAINTY_BASESN ACTIVE",
                                 "LOCALGRAVITY 9.79"};
    for (const char* line : lines)
    {
        // Taken again for each line, because the accepted line before it has changed the file or
        // the gravity.
        const std::string file = File("L1");
        const double gravity = heads->GetLocalGravity().get_double(M_PER_S2);
        instrument->setCalDisable(true);
        EXPECT_EQ(Reply(line), "") << line;
        EXPECT_EQ(Errors(), Errs{LOCKED}) << line;
        EXPECT_EQ(File("L1"), file) << line;
        EXPECT_EQ(heads->GetLocalGravity().get_double(M_PER_S2), gravity) << line;
        // The queries stay open.
        EXPECT_EQ(Reply("MOTOR_LIMIT?").size(), 14u);

        // The very same line is now accepted, which shows that the lock alone was the reason for
        // the refusal.
        instrument->setCalDisable(false);
        EXPECT_EQ(Reply(line), "") << line;
        EXPECT_EQ(Errors(), Errs{}) << line;
        // Local gravity is not part of the head file, so a change in either place counts as the
        // line having worked.
        EXPECT_TRUE(File("L1") != file || heads->GetLocalGravity().get_double(M_PER_S2) != gravity) << line;
    }
}

TEST_F(ParserHead, UncertaintyCutOffAndMatchedBase)
{
    StartFromCard({MakeHead("U1")});
    instrument->setSerialNumber("INST42");
    // The base is matched when its serial number is the instrument's own, here INST42. A number
    // with a hyphen and one of nine characters are refused, and the stored one stays. For the
    // cut-off, 0.25 fits in two decimals, while 0.004 would be left as 0.00.
    RunCases({
        {"UNCERTAINTY_BASESN?", "NONE", {}},
        {"UNCERTAINTY_MATCHED?", "NO", {}},
        {"UNCERTAINTY_BASESN ACTIVE", "", {}},
        {"UNCERTAINTY_BASESN?", "INST42", {}},
        {"UNCERTAINTY_MATCHED?", "YES", {}},
        {"UNCERTAINTY_NOMINAL 20", "", {}},
        {"UNCERTAINTY_NOMINAL?", "+2.0000000E+01", {}},
        {"UNCERTAINTY_NOMINAL 60", "", {"Parameter Error: 60"}},
        {"UNCERTAINTY_CUTOFF 0.25", "", {}},
        {"UNCERTAINTY_CUTOFF?", "+2.5000000E-01", {}},
        {"UNCERTAINTY_CUTOFF 1.5", "", {"Parameter Error: 1.5"}},
        // The head file keeps two decimals.
        {"UNCERTAINTY_CUTOFF 0.004", "", {"Parameter Error: 0.004"}},
        {"UNCERTAINTY_CUTOFF 0.001", "", {"Parameter Error: 0.001"}},
        {"UNCERTAINTY_CUTOFF NAN", "", {"Parameter Error: NAN"}},
        {"UNCERTAINTY_CUTOFF?", "+2.5000000E-01", {}},
        {"UNCERTAINTY_BASESN AB-12", "", {"Failed Command Error"}},
        {"UNCERTAINTY_BASESN ABCDEFGH9", "", {"Failed Command Error"}},
        {"UNCERTAINTY_BASESN?", "INST42", {}},
    });
    // What the head file keeps is read back after a restart.
    Restart();
    // NONE empties the base, and the match goes with it. B7 is then stored though it is not this
    // instrument's number, so the next restart has to find B7 and not the earlier NONE.
    RunCases({
        {"UNCERTAINTY_BASESN?", "INST42", {}},
        {"UNCERTAINTY_CUTOFF?", "+2.5000000E-01", {}},
        {"UNCERTAINTY_BASESN NONE", "", {}},
        {"UNCERTAINTY_BASESN?", "NONE", {}},
        {"UNCERTAINTY_MATCHED?", "NO", {}},
        {"UNCERTAINTY_BASESN B7", "", {}},
    });
    Restart();
    EXPECT_EQ(Reply("UNCERTAINTY_BASESN?"), "B7");
    const std::string uncertainty = Reply("UNCERTAINTY?");
    // The value is not checked, just its form: a sign, one digit, the point, seven decimals and a
    // four-character exponent, as in +2.0000000E+01, make 14 characters.
    EXPECT_EQ(uncertainty.size(), 14u) << uncertainty;

    // An instrument without a serial number has nothing to match: the stored base stays.
    instrument->setSerialNumber("");
    const std::string file = File("U1");
    RunCases({
        {"UNCERTAINTY_BASESN ACTIVE", "", {"Failed Command Error"}},
        {"UNCERTAINTY_BASESN?", "B7", {}},
    });
    EXPECT_TRUE(File("U1") == file) << "the head file was written again";
}

TEST_F(ParserHead, AcceptedChangesAskTheScreensToRefreshRefusedOnesDoNot)
{
    StartFromCard({MakeHead("F1")});
    struct cCounter : cDisplayUpdate
    {
        // Calls that pass false are not counted, so a change is credited with a refresh only if it
        // asked for one.
        void setUpdateDisplay(bool update) override { requests += update ? 1 : 0; }
        int requests = 0;
    } counter;
    // Declared after the counter, so it ends before the counter it refers to.
    cScopedDisplayUpdate scoped(counter);
    instrument->setSerialNumber("INST42");
    const struct
    {
        const char* line;
        bool refresh;
    } cases[] = {
        {"MOTOR_TYPE BRUSHED", true},        {"MOTOR_LIMIT 300", true},     {"MOTOR_SPEED 50", true},
        {"UNCERTAINTY_NOMINAL 30", true},    {"UNCERTAINTY_CUTOFF 0.3", true}, {"UNCERTAINTY_BASESN ACTIVE", true},
        {"LOCALGRAVITY 9.8", true},          {"LOCALGRAVITYUNITS FT/S2", true}, {"PRECISION", true},
        {"STABLEDELAY 10", true},            {"GASDENSITY DRY AIR", true},  {"GASTEMP 70", true},
        {"MOTOR_LIMIT 5", false},            {"MOTOR_SPEED 200", false},    {"UNCERTAINTY_NOMINAL 5", false},
        {"UNCERTAINTY_BASESN A-B", false},   {"LOCALGRAVITY 20", false},    {"GASDENSITY ARGON", false},
        {"STABLEDELAY -1", false},           {"GASTEMP 500", false},        {"LOCALGRAVITYUNITS FURLONGS", false},
    };
    for (const auto& c : cases)
    {
        // Counted from zero for each line, so a request made by an accepted line cannot hide a
        // missing one later. The check asks for more than zero because one change may ask several
        // times.
        counter.requests = 0;
        Reply(c.line);
        // Called to empty the queue; which error a refused line leaves is not of interest here.
        Errors();
        EXPECT_EQ(counter.requests > 0, c.refresh) << c.line;
    }
}

TEST_F(ParserHead, HostileParametersChangeNothing)
{
    StartFromCard({MakeHead("X1"), MakeHead("X2")});
    const unsigned current = cObjects::currentHead;
    const std::string file = File("X1") + File("X2");
    const std::string huge(5000, '9');
    // Numbers that would turn into good ones if cut to 32 bits: 4294967297 is 2^32 + 1 and would
    // select head 1, and 4294967336 is 2^32 + 40 and would set speed 40. Others overflow a double,
    // as 1E400 does, are not numbers, or have text behind them. The height -1E308 still fits in a
    // double but is far out of range.
    const std::vector<std::string> lines = {
        "HEAD -1", "HEAD 4294967297", "HEAD " + huge, "MOTOR_LIMIT -250", "MOTOR_LIMIT 1E400",
        "MOTOR_SPEED 4294967336", "UNCERTAINTY_NOMINAL NAN", "UNCERTAINTY_NOMINAL INF", "UNCERTAINTY_CUTOFF 1E-400X",
        "LOCALGRAVITY 9.8E999", "HEIGHT -1E308", "GASTEMP 1E309", "STABLEDELAY 1E309",
        "UNCERTAINTY_CUTOFF -0.0001"};
    for (const std::string& line : lines)
    {
        // Read again for each line, so a value that does change is reported for the line that
        // changed it and not for all the lines after it.
        const double gravity = heads->GetLocalGravity().get_double(M_PER_S2);
        const double height = heads->GetReferenceLevelHeight().get_double(INCHES);
        const double delay = heads->GetPressureStableDelay();
        EXPECT_EQ(Reply(line), "") << line;
        const Errs errors = Errors();
        // Exactly one error is expected, and the test stops here if there is none, because the
        // next check reads the first entry.
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_EQ(errors[0].rfind("Parameter Error: ", 0), 0u) << line << ": " << errors[0];
        EXPECT_EQ(cObjects::currentHead, current) << line;
        EXPECT_EQ(File("X1") + File("X2"), file) << line;
        EXPECT_EQ(heads->GetLocalGravity().get_double(M_PER_S2), gravity) << line;
        EXPECT_EQ(heads->GetReferenceLevelHeight().get_double(INCHES), height) << line;
        EXPECT_EQ(heads->GetPressureStableDelay(), delay) << line;
    }
    // Kept apart from the loop above because the transfer answers a number it cannot use with a
    // missing file and not with a parameter error.
    for (const char* line : {"TRANSFER_HDF -1", "TRANSFER_HDF 4294967297"})
    {
        EXPECT_EQ(Reply(line), "");
        EXPECT_EQ(Errors(), Errs{"File not found"}) << line;
    }
}

TEST_F(ParserHead, LimitSetsAndStableDelay)
{
    StartFromCard({MakeHead("D1")});
    // The three named sets exclude one another, and PRECISION is in force after a first start. The
    // last line puts the delay back to 37 after LONG made it 0, so the restart below has a value
    // to find that is not zero.
    const std::vector<sCase> cases = {
        {"PRECISION?", "YES", {}},
        {"INDUSTRIAL", "", {}},
        {"INDUSTRIAL?", "YES", {}},
        {"PRECISION?", "NO", {}},
        {"CUSTOM", "", {}},
        {"CUSTOM?", "YES", {}},
        {"PRECISION", "", {}},
        {"PRECISION?", "YES", {}},
        // A limit changed by hand leaves no named set in force.
        {"STABLEDELAY 37", "", {}},
        {"PRECISION?", "NO", {}},
        {"INDUSTRIAL?", "NO", {}},
        {"CUSTOM?", "NO", {}},
        {"STABLEDELAY?", "+3.7000000E+01", {}},
        {"STABLEDELAY -5", "", {"Parameter Error: -5"}},
        {"STABLEDELAY?", "+3.7000000E+01", {}},
        // A word reads as 0, which the delay takes.
        {"STABLEDELAY LONG", "", {}},
        {"STABLEDELAY?", "+0.0000000E+00", {}},
        {"STABLEDELAY 37", "", {}},
    };
    RunCases(cases);
    CloseStore();
    Restart();
    // After the restart the delay set by hand is still there, and no named set has taken its
    // place.
    RunCases({{"STABLEDELAY?", "+3.7000000E+01", {}}, {"PRECISION?", "NO", {}}, {"CUSTOM?", "NO", {}}});
}

TEST_F(ParserHead, ReferenceLevelInInchesPoundsPerCubicFootAndFahrenheit)
{
    StartFromCard({MakeHead("R1")});
    // The screens show metric units; the commands keep their own.
    heads->SetReferenceLevelUnits(true);
    // GASDENSITY takes the name of a gas and answers in pounds per cubic foot: 0.080669 for dry
    // air is about 1.292 kg per cubic metre. An unknown gas leaves the density of the last one.
    const std::vector<sCase> cases = {
        {"HEIGHT 12", "", {}},
        {"HEIGHT?", "+1.2000000E+01", {}},
        {"HEIGHT 1300", "", {"Parameter Error: 1300"}},
        {"GASDENSITY DRY AIR", "", {}},
        {"GASDENSITY?", "+8.0669411E-02", {}},
        {"GASDENSITY NITROGEN", "", {}},
        {"GASDENSITY?", "+7.8072407E-02", {}},
        {"GASDENSITY HELIUM", "", {"Parameter Error: HELIUM"}},
        {"GASDENSITY?", "+7.8072407E-02", {}},
        {"GASTEMP 68", "", {}},
        {"GASTEMP?", "+6.8000000E+01", {}},
        {"GASTEMP 250", "", {"Parameter Error: 250"}},
    };
    RunCases(cases);
    // The inches and degrees of the commands are checked in other units: 12 times 2.54 is 30.48
    // cm, and (68 - 32) times 5/9 is 20 degrees Celsius.
    EXPECT_NEAR(heads->GetReferenceLevelHeight().get_double(CM), 30.48, 1e-9);
    EXPECT_NEAR(heads->GetReferenceLevelGasTemperature().get_double(DEG_C), 20.0, 1e-9);
    CloseStore();
    Restart();
    RunCases({{"HEIGHT?", "+1.2000000E+01", {}}, {"GASTEMP?", "+6.8000000E+01", {}}});
}

// With the sensor manager, which the stability window also goes through, and the monitor and
// vacuum sensor that keep the windows.
class ParserStableWindow : public ParserHead
{
protected:
    void SetUp() override
    {
        ParserHead::SetUp();
        StartFromCard({MakeHead("W1")});
        sensorMgr = std::make_unique<cSensorMgr>();
        cObjects::senMgr = sensorMgr.get();
        // The windows are given in the monitor's units, as its screens show them; the sensor
        // manager's side of the board shows the same.
        takers.monitor.setTemperatureUnits(DEG_F);
        // Both sides have to use the same units, since a window set through one would otherwise be
        // read back as another number through the other.
        takers.monitor.setPressureUnits(MBAR);
        ASSERT_TRUE(cSensorMgrBoard::Get().setTemperatureUnits(DEG_F));
        ASSERT_TRUE(cSensorMgrBoard::Get().setPressureUnits(MBAR));
    }
    void TearDown() override
    {
        // The global is cleared before the manager it points at is destroyed.
        cObjects::senMgr = nullptr;
        sensorMgr.reset();
        // The board's units and the pressure offset are shared by the whole process. They are put
        // back here and not at the end of a test, so a test that stops at a failed assertion
        // leaves nothing behind.
        cSensorMgrBoard::Get().setTemperatureUnits(DEG_C);
        cSensorMgrBoard::Get().setPressureUnits(BAR);
        Pressure::set_pfs_offset(0.0);
        ParserHead::TearDown();
    }
    void RunOnDevice(const std::vector<std::pair<Ui::eDevice, sCase>>& cases)
    {
        for (const auto& c : cases)
        {
            // The device is set directly and not through SENSOR, which makes it possible to try a
            // value that no keyword selects.
            cParser::activeRemoteDevice = c.first;
            EXPECT_EQ(Reply(c.second.line), c.second.reply) << c.second.line << " on device " << c.first;
            EXPECT_EQ(Errors(), c.second.errors) << c.second.line << " on device " << c.first;
        }
    }

    // The takers come first because the scoped object refers to them and has to be destroyed
    // before them.
    cRealTakers takers;
    cScopedTakers scopedTakers{takers};
    std::unique_ptr<cSensorMgr> sensorMgr;
};

TEST_F(ParserStableWindow, EachDeviceHasItsWindow)
{
    const Ui::eDevice beyond = static_cast<Ui::eDevice>(7);
    // The windows are set on one device after another and kept apart, so a value written to the
    // wrong device shows at its query. A head temperature window of 0.5 F, about 0.28 C, is
    // refused, and so is every window on the barometer, whose query still answers with zero.
    RunOnDevice({
        {Ui::DEVICE_HEAD, {"STABLEWIN 0.01", "", {}}},
        {Ui::DEVICE_HEAD, {"STABLEWIN?", "+1.0000000E-02", {}}},
        // Temperature windows are differences: 9 F is 5 C, not -12.8 C.
        {Ui::DEVICE_HEAD_TEMP, {"STABLEWIN 9", "", {}}},
        {Ui::DEVICE_HEAD_TEMP, {"STABLEWIN?", "+9.0000000E+00", {}}},
        {Ui::DEVICE_HEAD_TEMP, {"STABLEWIN 0.5", "", {"Parameter Error: 0.5"}}},
        {Ui::DEVICE_AMB_TEMP, {"STABLEWIN 3.6", "", {}}},
        {Ui::DEVICE_AMB_TEMP, {"STABLEWIN?", "+3.6000000E+00", {}}},
        {Ui::DEVICE_AMB_PRESS, {"STABLEWIN 20", "", {}}},
        {Ui::DEVICE_AMB_PRESS, {"STABLEWIN?", "+2.0000000E+01", {}}},
        {Ui::DEVICE_HUMIDITY, {"STABLEWIN 12.5", "", {}}},
        {Ui::DEVICE_HUMIDITY, {"STABLEWIN?", "+1.2500000E+01", {}}},
        // The barometer has no window.
        {Ui::DEVICE_BARO, {"STABLEWIN?", "+0.0000000E+00", {}}},
        {Ui::DEVICE_BARO, {"STABLEWIN 1", "", {"Parameter Error: 1"}}},
        // The vacuum window is kept by the head manager alone: stored, the change is made.
        {Ui::DEVICE_VACUUM, {"STABLEWIN 0.0002", "", {}}},
        {Ui::DEVICE_VACUUM, {"STABLEWIN?", "+2.0000000E-04", {}}},
        {beyond, {"STABLEWIN 1", "", {"Parameter Error: 1"}}},
    });
    // The other devices kept their windows.
    cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
    EXPECT_EQ(Reply("STABLEWIN?"), "+1.0000000E-02");
    // Read as a difference, without taking off the 32 degrees: 9 times 5/9 is 5.
    EXPECT_NEAR(takers.monitor.getHeadTemperatureStableLimit().get_rel_double(DEG_C), 5.0, 1e-9);
    cParser::activeRemoteDevice = beyond;
    // For this device the query queues the error about the device, whereas the setting above was
    // refused as a parameter.
    EXPECT_EQ(Reply("STABLEWIN?"), "");
    const Errs errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Command not supported for device", 0), 0u) << errors[0];
}

TEST_F(ParserStableWindow, HeadWindowIsADifferenceOfFullScale)
{
    // An absolute reading in percent of full scale carries an offset of one atmosphere; a
    // window does not.
    Pressure::set_pfs_offset(14.6959);
    cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
    EXPECT_EQ(Reply("STABLEWIN 0.02"), "");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Reply("STABLEWIN?"), "+2.0000000E-02");
    // Starts at zero, so the comparison with 0.02 cannot pass unless the store really delivered
    // the value.
    double stored = 0.0;
    cPowerOn store;
    ASSERT_TRUE(store.Restore(ePowerOn::STABLE_LIMIT, &stored));
    // The store keeps the percentage itself, so the offset must not have been added to it on the
    // way.
    EXPECT_NEAR(stored, 0.02, 1e-12);
    const double psi = heads->GetPressureStableLimit().get_double(PSI, DIFFERENTIAL);
    // 0.02 percent is the factor 0.0002: a range of 1000 psi would give a window of 0.2 psi. If
    // the offset had been counted in, the result would be wrong by about 14.7 psi, far more than
    // the window.
    EXPECT_NEAR(psi, heads->GetRange().get_double(PSI, DIFFERENTIAL) * 0.0002, 1e-9);
}
} // namespace
