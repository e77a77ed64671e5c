// The store with a smart head behind an in-process board double, and the remote transfer of a
// head file to the client of the last command.
#include "tests/main/head-file-checker.h"
#include "tests/main/headmgr-fixture.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/file-system.h"

#include <algorithm>

namespace
{
using namespace headfile;

const std::string HEADS = "/media/sdcard1/heads/";

// A board with its smart head connected from the start and writes that take effect at once. It can
// be made busy to refuse them, and it notes which area was written, in order.
struct cSmartBoard : cFakeBoard
{
    bool getSmartHeadConnected() override { return connected; }
    bool hasValidSmartHeadData(int file) override { return file == 0 && !live.empty(); }
    std::string getSmartHeadFile(int file) override { return file == 0 ? live : ""; }
    bool writeToLiveSmartHead(const std::string& text) override
    {
        // A refusal changes neither the text nor the list, so a test can tell a refused write from
        // one that went through.
        if (busy)
            return false;
        writes.push_back("live");
        live = text;
        return true;
    }
    bool writeToBackupSmartHead(const std::string& text) override
    {
        if (busy)
            return false;
        writes.push_back("backup");
        backup = text;
        return true;
    }
    bool connected = true;
    bool busy = false;
    std::string live;
    std::string backup;
    std::vector<std::string> writes;
};

// The smart head's text is in place before the manager starts, so StartHeads finds a readable
// head, SH1, without any read step.
class SmartStore : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        cHeadMgrBoard::Install(&smart);
        cHead head = MakeHead("SH1");
        head.setName("SMART ONE");
        smart.live = Signed(cHeadMgr::GetHeadData(head));
    }
    static std::vector<std::string> Folder() { return HeadFolderNames(); }
    cSmartBoard smart;
};

TEST_F(SmartStore, ConnectedSmartHeadTakesSlotZeroAndGetsItsLocalCopyOnce)
{
    StartHeads();
    EXPECT_TRUE(heads->isValidHead(cHeadMgr::SMART_HEAD));
    EXPECT_TRUE(heads->getHead(cHeadMgr::SMART_HEAD).isSmartHead());
    EXPECT_EQ(cObjects::currentHead, static_cast<unsigned>(cHeadMgr::SMART_HEAD));
    // The whole folder is compared, so a second copy under another name would show as well.
    EXPECT_EQ(Folder(), std::vector<std::string>{"headSH1.hdf"});
    EXPECT_EQ(root.ReadFile(HEADS + "headSH1.hdf"), smart.live) << "the local copy holds the smart head's text";
    EXPECT_EQ(smart.writes, std::vector<std::string>{}) << "making the local copy writes nothing into the head";

    // The next reload finds the copy: it is neither deleted nor placed a second time.
    heads->loadHeadData();
    EXPECT_EQ(Folder(), std::vector<std::string>{"headSH1.hdf"});
    // The reloaded slot 0 stays tied to the existing local file, and that file is counted once.
    EXPECT_EQ(heads->getHead(cHeadMgr::SMART_HEAD).getFileName(), "headSH1.hdf");
    EXPECT_EQ(heads->GetNumberHeadFiles(), 1u);
}

TEST_F(SmartStore, SavingTheSmartHeadWritesItsMemoryAndTheLocalFile)
{
    StartHeads();
    heads->getHead(cHeadMgr::SMART_HEAD).setName("Renamed");
    TakeErrorCodes();
    EXPECT_EQ(heads->saveHeadData(cHeadMgr::SMART_HEAD), 1);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
    EXPECT_EQ(smart.writes, std::vector<std::string>{"live"});
    EXPECT_EQ(CheckStoredFile(smart.live), "");
    // The name was set as "Renamed" and is stored in capitals. The line end in the search text
    // makes sure nothing follows the name.
    EXPECT_NE(smart.live.find("NAME:RENAMED\n"), std::string::npos);
    EXPECT_EQ(root.ReadFile(HEADS + "headSH1.hdf"), smart.live);

    // The backup copy, then a board that is busy.
    EXPECT_EQ(heads->OverwriteBackupSmartHeadFile(), 1);
    EXPECT_EQ(smart.writes, (std::vector<std::string>{"live", "backup"}));
    EXPECT_EQ(smart.backup, smart.live);
    smart.busy = true;
    heads->getHead(cHeadMgr::SMART_HEAD).setName("NOT WRITTEN");
    EXPECT_EQ(heads->saveHeadData(cHeadMgr::SMART_HEAD), 0);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER});
    // The local file must not run ahead of the head: when the board refuses the text, the file
    // keeps the old one too.
    EXPECT_EQ(root.ReadFile(HEADS + "headSH1.hdf").find("NOT WRITTEN"), std::string::npos);
}

TEST_F(SmartStore, ASmartHeadThatWouldNotReadBackIsWrittenNowhere)
{
    StartHeads();
    // Both texts are kept, so that after the refused save each place can be compared with its
    // state before it.
    const std::string live = smart.live;
    const std::string local = root.ReadFile(HEADS + "headSH1.hdf");
    // The file keeps two decimals: 0.004 is 0.00, which no uncertainty takes back.
    heads->getHead(cHeadMgr::SMART_HEAD).getUncertainty(GAUGE).setUncertaintyCutoff(0.004);
    TakeErrorCodes();
    EXPECT_EQ(heads->saveHeadData(cHeadMgr::SMART_HEAD), 0);
    // A different error from the busy board's ERR_FILE_TRANSFER: here the text itself fails the
    // check, and no write is even tried.
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
    EXPECT_EQ(smart.writes, std::vector<std::string>{}) << "the head's memory keeps its text";
    EXPECT_EQ(smart.live, live);
    EXPECT_EQ(root.ReadFile(HEADS + "headSH1.hdf"), local);
}

TEST_F(SmartStore, UnreadableSmartHeadIsListedOnceAndNotPlaced)
{
    // One flipped bit under an unchanged signature makes the text fail its check, which is the
    // reason listed below.
    smart.live[10] ^= 1;
    StartHeads();
    EXPECT_FALSE(heads->isValidHead(cHeadMgr::SMART_HEAD));
    ASSERT_TRUE(heads->hasHeadsToDelete());
    EXPECT_EQ(heads->getHeadToDelete(), cHeadMgr::stHeadToDelete("SMART HEAD", ERR_FILE_CHECK));
    // Slot 0 becomes valid although its text is as unreadable as before.
    heads->EnableCorruptSmartHead(true);
    EXPECT_TRUE(heads->isValidHead(cHeadMgr::SMART_HEAD)) << "new data may be written into an unreadable head";
}

TEST_F(SmartStore, RestoredBackupRewritesTheLocalFile)
{
    StartHeads();
    // The same serial number as the connected head, so the restored text belongs to the same local
    // file, headSH1.hdf.
    cHead restored = MakeHead("SH1");
    restored.setName("FROM BACKUP");
    smart.live = Signed(cHeadMgr::GetHeadData(restored));
    // Set before the reload, which then lets the head's text replace the differing local file.
    // Otherwise the two would disagree on the name.
    heads->SetBackupRestored();
    heads->loadHeadData();
    EXPECT_EQ(heads->getHead(cHeadMgr::SMART_HEAD).getName(), "FROM BACKUP");
    EXPECT_NE(root.ReadFile(HEADS + "headSH1.hdf").find("NAME:FROM BACKUP\n"), std::string::npos);
    EXPECT_FALSE(heads->hasHeadsToSync()) << "the rewritten local copy matches the head";
}

// Adds a remote manager whose command source is a client in memory, so the bytes sent to the last
// client can be read back and compared.
class Transfer : public SmartStore
{
protected:
    void SetUp() override
    {
        SmartStore::SetUp();
        remote = std::make_unique<cRemoteMgr>();
        remote->ConstructData();
        remote->SetSourcePort(SOURCE_GPIB, &client);
        client.Connect();
        // Made known last, once the manager has its data and its source port.
        cObjects::remoteMgr = remote.get();
    }
    void TearDown() override
    {
        // Cleared while the remote manager still exists, so the global pointer never outlives the
        // object it points to.
        cObjects::remoteMgr = nullptr;
        SmartStore::TearDown();
    }
    // Declared before remote, so it is destroyed after it: the remote manager was given a pointer
    // to this client.
    cCommMemory client{COMM_USB_1};
    std::unique_ptr<cRemoteMgr> remote;
};

TEST_F(Transfer, StoredBytesLineByLineThenTheClosingLine)
{
    files.records.push_back(MakeHead("T1"));
    files.records.back().setFileName("");
    StartHeads();
    // The smart head holds slot 0, so the ordinary head comes in slot 1; the serial number
    // confirms it.
    const auto slot = static_cast<cHeadMgr::eHead>(1);
    ASSERT_EQ(heads->getHead(slot).getSerialNumber(), "T1");
    TakeErrorCodes();
    client.TakeWritten();

    EXPECT_EQ(heads->CopyHeadFileRemotely(slot), 0);
    // The file arrives byte for byte, followed by the closing line with its own line end.
    EXPECT_EQ(client.TakeWritten(), root.ReadFile(HEADS + "headT1.hdf") + "Transfer complete\r\n");
    // For slot 0 the bytes come from the smart head's memory rather than from the local file.
    EXPECT_EQ(heads->CopyHeadFileRemotely(cHeadMgr::SMART_HEAD), 0);
    EXPECT_EQ(client.TakeWritten(), smart.live + "Transfer complete\r\n");
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});

    // The return value is 0 here as well as for a good transfer, so the outcome has to be read
    // from the error codes. With no head there is no closing line either.
    EXPECT_EQ(heads->CopyHeadFileRemotely(static_cast<cHeadMgr::eHead>(7)), 0);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_NOT_FOUND});
    EXPECT_EQ(client.TakeWritten(), "");

    // A text without a line end cannot be sent line by line, so it is reported as corrupt.
    ASSERT_TRUE(root.WriteFile(HEADS + "headT1.hdf", "no line end"));
    heads->CopyHeadFileRemotely(slot);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_CORRUPT_NO_TRANSFER});

    // A source that cannot take lines: one error, the closing line still tried.
    smart.live = "LINE 1\nLINE 2\n";
    // With no remote manager, both lines and the closing line have nowhere to go, yet a single
    // error is reported for the whole transfer.
    cObjects::remoteMgr = nullptr;
    heads->CopyHeadFileRemotely(cHeadMgr::SMART_HEAD);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER});
}
} // namespace
