// The head file store on a test root: saving under the serial number's name with the read-back,
// renames, the reload's choice of files, duplicates, refused files and failed saves.
#include "tests/main/head-file-checker.h"
#include "tests/main/headmgr-fixture.h"

#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace
{
using namespace headfile;

// Ends in a slash because file names are appended directly. It is the device's path, and
// cPathRoot::Resolve maps it into the test root.
const std::string HEADS = "/media/sdcard1/heads/";

// Tests put files in the folder or records in the fixture's list, start the manager, and then
// compare three things: the slots, the folder's names and the error codes. TakeErrorCodes empties
// the list, so it is called just before the step under test to drop what the start reported.
class HeadStore : public ManagerFixture
{
protected:
    // Files of the given heads, written as the store writes them.
    void WriteHeadFile(const std::string& name, cHead head)
    {
        // The head comes by value, so the caller's copy stays untouched and can be edited for the
        // next file. A failed ASSERT here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(root.WriteFile(HEADS + name, Signed(cHeadMgr::GetHeadData(head))));
    }
    bool Exists(const std::string& name) const
    {
        // Any failure of stat counts as absent, and a folder of that name counts as present.
        struct stat st;
        return ::stat(cPathRoot::Resolve(HEADS + name).c_str(), &st) == 0;
    }
    static std::vector<std::string> Folder() { return HeadFolderNames(); }
    // Sorted, so that a test does not depend on the order in which the reload met the files and
    // filled the slots.
    std::vector<std::string> SerialsInSlots()
    {
        std::vector<std::string> serials;
        for (const cHeadMgr::eHead slot : heads->getValidHeads())
            serials.push_back(heads->getHead(slot).getSerialNumber());
        std::sort(serials.begin(), serials.end());
        return serials;
    }
};

TEST_F(HeadStore, SavingSlotFiveWritesTheFileOfItsSerialNumber)
{
    for (const char* serial : {"H1", "H2", "H3", "H4", "AB12"})
        files.records.push_back(MakeHead(serial));
    // Without a file name the save has to build one from the serial number. The other four records
    // keep theirs.
    files.records.back().setFileName("");
    files.records.back().setName("My head"); // lower case: the file holds it upper-cased
    StartHeads();
    const auto slot = static_cast<cHeadMgr::eHead>(5);
    ASSERT_EQ(heads->getHead(slot).getSerialNumber(), "AB12");
    TakeErrorCodes();

    EXPECT_EQ(heads->saveHeadData(slot), 1);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
    EXPECT_EQ(heads->getHead(slot).getFileName(), "headAB12.hdf");
    const std::string stored = root.ReadFile(HEADS + "headAB12.hdf");
    EXPECT_EQ(CheckStoredFile(stored), "");
    // Also shows that the start wrote nothing for H1 to H4: a record that already names a file is
    // not saved when it is placed.
    EXPECT_EQ(Folder(), std::vector<std::string>{"headAB12.hdf"}) << "no temporary file is left";

    const cHeadMgr::stParseHead& parsed = heads->parseHeadDataFile(stored, false, "headAB12.hdf");
    ASSERT_TRUE(parsed.isValid);
    // The parse result is a reference into the manager, so the head is copied out before it is
    // used further.
    cHead read = parsed.head;
    cHead mine = heads->getHead(slot);
    // Comparing the written text covers whatever the file carries, including the name, which must
    // be upper-cased in memory as well as in the file.
    EXPECT_EQ(cHeadMgr::GetHeadData(read), cHeadMgr::GetHeadData(mine));
}

TEST_F(HeadStore, BlankOrMalformedSerialNumberSavesNothing)
{
    StartHeads();
    TakeErrorCodes();
    // One fault each: empty, lower case, a blank inside, and nine characters where eight are the
    // most.
    for (const char* serial : {"", "ab12", "AB 12", "AB12CD34E"})
    {
        cHead head = MakeHead(serial);
        head.setFileName("");
        // Passing NO_HEAD saves a head that sits in no slot, so nothing but the serial number can
        // supply the file name.
        EXPECT_EQ(heads->saveHeadData(head, cHeadMgr::NO_HEAD), 0) << serial;
    }
    EXPECT_EQ(Folder(), std::vector<std::string>{});
}

TEST_F(HeadStore, ReloadTakesOnlyHeadFileNames)
{
    // Every file here has good contents and a valid serial number, so a file that is left out can
    // only have been left out for its name: lower case, nine characters, a hyphen, or something
    // after the extension.
    WriteHeadFile("headOK1.hdf", MakeHead("OK1"));
    WriteHeadFile("headab12.hdf", MakeHead("AB12"));
    WriteHeadFile("headAB12CD34E.hdf", MakeHead("AB12CD34"));
    WriteHeadFile("headAB-1.hdf", MakeHead("AB1"));
    WriteHeadFile("headOK2.hdf.bak", MakeHead("OK2"));
    StartHeads();
    EXPECT_EQ(SerialsInSlots(), std::vector<std::string>{"OK1"});
    EXPECT_EQ(heads->getHead(static_cast<cHeadMgr::eHead>(1)).getFileName(), "headOK1.hdf");
    EXPECT_FALSE(heads->hasHeadsToDelete()) << "files that are no head files are not offered for deletion";
}

TEST_F(HeadStore, ChangedSerialNumberRenamesTheFile)
{
    WriteHeadFile("headOLD1.hdf", MakeHead("OLD1"));
    StartHeads();
    const auto slot = static_cast<cHeadMgr::eHead>(1);
    // Changed on the record itself, which still names headOLD1.hdf. That mismatch between serial
    // number and file name is what makes the save rename.
    heads->getHead(slot).setSerialNumber("NEW1");
    EXPECT_EQ(heads->saveHeadData(slot), 1);
    // The new file replaces the old one. If both stayed, the next start would meet the head twice.
    EXPECT_EQ(Folder(), std::vector<std::string>{"headNEW1.hdf"});
    EXPECT_EQ(heads->getHead(slot).getFileName(), "headNEW1.hdf");

    // A file of the new name exists: the head stays in its old file, and that file is checked.
    WriteHeadFile("headTAKEN.hdf", MakeHead("TAKEN"));
    // From here the serial number and the file name disagree for good: the head says TAKEN but
    // lives in headNEW1.hdf.
    heads->getHead(slot).setSerialNumber("TAKEN");
    heads->getHead(slot).setName("KEPT IN OLD FILE");
    TakeErrorCodes();
    EXPECT_EQ(heads->saveHeadData(slot), 1);
    // A name already in use is no error to the caller. The save answers 1 and reports nothing, so
    // the file name has to be read to learn where the head went.
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
    EXPECT_EQ(Folder(), (std::vector<std::string>{"headNEW1.hdf", "headTAKEN.hdf"}));
    EXPECT_EQ(heads->getHead(slot).getFileName(), "headNEW1.hdf");
    EXPECT_NE(root.ReadFile(HEADS + "headNEW1.hdf").find("NAME:KEPT IN OLD FILE\n"), std::string::npos);
    // The file of the other head must not receive this head's data, or that head would be lost.
    EXPECT_EQ(root.ReadFile(HEADS + "headTAKEN.hdf").find("KEPT IN OLD FILE"), std::string::npos);
}

TEST_F(HeadStore, ARenameWhoseReadBackFailsKeepsTheOldFile)
{
    WriteHeadFile("headOLD1.hdf", MakeHead("OLD1"));
    StartHeads();
    const std::string before = root.ReadFile(HEADS + "headOLD1.hdf");
    const auto slot = static_cast<cHeadMgr::eHead>(1);
    // A line break in the name splits its line in the file, so the file reads back otherwise.
    heads->getHead(slot).setSerialNumber("NEW1");
    heads->getHead(slot).setName("TWO\nLINES");
    TakeErrorCodes();
    EXPECT_EQ(heads->saveHeadData(slot), 0);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
    // The new file was written before it could be read back, so this also checks that the rejected
    // headNEW1.hdf is removed again.
    EXPECT_EQ(Folder(), std::vector<std::string>{"headOLD1.hdf"});
    EXPECT_EQ(root.ReadFile(HEADS + "headOLD1.hdf"), before);
    // The slot must go on naming the old file, since that is the one that exists.
    EXPECT_EQ(heads->getHead(slot).getFileName(), "headOLD1.hdf");
}

TEST_F(HeadStore, AHeadTheNextStartWouldReadOtherwiseNeverReplacesItsFile)
{
    // Each edit, made on the record past the manager's setters, gives a text that reads back
    // as another head or not at all.
    const struct
    {
        const char* what;
        // Edits the slot's head directly. The manager's own setters could refuse or correct such
        // values before the save sees them.
        std::function<void(cHead&)> edit;
    } cases[] = {
        {"a name of two lines", [](cHead& h) { h.setName("TWO\nLINES"); }},
        {"a cut-off the file rounds to 0.00", [](cHead& h) { h.getUncertainty(GAUGE).setUncertaintyCutoff(0.004); }},
        {"a piston serial with trailing blanks", [](cHead& h) { h.setPistonCylinderSerialNumber("PC12   "); }},
        {"a certificate with trailing blanks", [](cHead& h) { h.setCertificate(GAUGE, "CERT 9  "); }},
        {"a motor limit the reader refuses", [](cHead& h) { h.setMotorLimit(0); }},
    };
    WriteHeadFile("headV1.hdf", MakeHead("V1"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts anew from the file, which drops the edit of the case before. That works
        // only because a refused save leaves the file as it was.
        StartHeads();
        const auto slot = static_cast<cHeadMgr::eHead>(1);
        ASSERT_EQ(heads->getHead(slot).getSerialNumber(), "V1");
        const std::string before = root.ReadFile(HEADS + "headV1.hdf");
        TakeErrorCodes();
        c.edit(heads->getHead(slot));
        // The text is written first and then read back and compared with the head in memory, so a
        // difference is found before the old file is replaced.
        EXPECT_EQ(heads->saveHeadData(slot), 0);
        EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
        EXPECT_EQ(root.ReadFile(HEADS + "headV1.hdf"), before) << "the old file stays";
        EXPECT_EQ(Folder(), std::vector<std::string>{"headV1.hdf"});
    }
    // The old file still gives the head at the next start.
    StartHeads();
    // Had one of the bad texts reached the file, the head would be missing here or its file would
    // be offered for deletion.
    EXPECT_EQ(SerialsInSlots(), std::vector<std::string>{"V1"});
    EXPECT_FALSE(heads->hasHeadsToDelete());
}

TEST_F(HeadStore, AHeadWithoutAMotorTypeSavesWithTheBrushlessDefaults)
{
    // As the step benchmark's head: a model, a serial number and a range, nothing else.
    cHead bare;
    bare.setModelType(Ui::MODEL_KLT2600G);
    bare.setSerialNumber("B1");
    bare.setRange(Pressure(10.0, BAR, DIFFERENTIAL));
    // The record names no file, so the start itself saves it. That save is the one under test.
    files.records.push_back(bare);
    StartHeads();
    const std::vector<eErrorCode> codes = TakeErrorCodes();
    // Counts this one code instead of expecting an empty list, because other codes from the start
    // do not matter here.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ERR_FILE_TRANSFER_INCOMPLETE_SAVE), 0);
    EXPECT_EQ(Folder(), std::vector<std::string>{"headB1.hdf"});
    const auto slot = static_cast<cHeadMgr::eHead>(1);
    const cHead& placed = heads->getHead(slot);
    // The defaults have to be set in the slot's head too, not just in the file. Otherwise the
    // read-back would differ from memory and the save would fail.
    EXPECT_EQ(placed.getMotorType(), Ui::MOTOR_BRUSHLESS);
    EXPECT_EQ(placed.getMotorLimit(), 325u);
    EXPECT_EQ(placed.getMotorSpeed(), 95u);

    // Memory and file agree: the next start reads the same head and saves nothing new.
    files.records.clear();
    const std::string stored = root.ReadFile(HEADS + "headB1.hdf");
    // The reference points into the slots, which the next start fills again, so the head is copied
    // first.
    cHead mine = placed;
    StartHeads();
    cHead read = heads->getHead(slot);
    // The record list is empty by now, so this head can only have come from the file.
    EXPECT_EQ(cHeadMgr::GetHeadData(read), cHeadMgr::GetHeadData(mine));
    EXPECT_EQ(root.ReadFile(HEADS + "headB1.hdf"), stored);
}

TEST_F(HeadStore, DuplicatesAreDeletedOnlyWhenTheirTextIsTheSame)
{
    // Three pairs, each with one serial number in two files: D1 identical, D2 with another name,
    // D3 with another bidirectional slope.
    cHead same = MakeHead("D1");
    WriteHeadFile("headD1.hdf", same);
    WriteHeadFile("headD1COPY.hdf", same);
    cHead other = MakeHead("D2");
    WriteHeadFile("headD2.hdf", other);
    other.setName("CHANGED");
    WriteHeadFile("headD2COPY.hdf", other);
    cHead bidi = MakeHead("D3", Ui::MODEL_KLT2600A);
    WriteHeadFile("headD3.hdf", bidi);
    // The pair differs in nothing but one slope of the bidirectional table. A comparison that left
    // this table out would take the files for equal and delete one.
    bidi.AllowNonNativeLinearity(true);
    bidi.getLinearity(BI_DIRECTIONAL).setSlope(0, 1.001);
    WriteHeadFile("headD3COPY.hdf", bidi);
    StartHeads();

    EXPECT_EQ(SerialsInSlots(), (std::vector<std::string>{"D1", "D2", "D3"}));
    const std::vector<std::string> left = Folder();
    // Which of the two files goes depends on the order of the reload, so both names are counted
    // together.
    EXPECT_EQ(std::count(left.begin(), left.end(), "headD1.hdf") +
                  std::count(left.begin(), left.end(), "headD1COPY.hdf"),
              1)
        << "one of two identical files is removed";
    EXPECT_TRUE(Exists("headD2.hdf") && Exists("headD2COPY.hdf"));
    EXPECT_TRUE(Exists("headD3.hdf") && Exists("headD3COPY.hdf")) << "a bidirectional table differs too";
    std::vector<std::string> queued;
    // getHeadsToSync does not take the entry off the queue; syncHeads does. Without that call the
    // loop would not end.
    while (heads->hasHeadsToSync())
    {
        const cHeadMgr::stHeadToSync entry = heads->getHeadsToSync();
        queued.push_back(entry.second.getSerialNumber());
        heads->syncHeads(entry, true);
    }
    std::sort(queued.begin(), queued.end());
    EXPECT_EQ(queued, (std::vector<std::string>{"D2", "D3"}));
    // With an empty queue the slot is NO_HEAD, which a caller must check before using the entry's
    // head.
    EXPECT_EQ(heads->getHeadsToSync().first, cHeadMgr::NO_HEAD);
    // Six files were written. One went as an identical copy and two more with the syncs, which
    // leaves one for each serial number.
    EXPECT_EQ(Folder().size(), 3u) << "keeping the slot's copy removes the other file";
}

TEST_F(HeadStore, SyncReplacingTakesTheOtherCopyIntoTheSlotAndItsFile)
{
    cHead first = MakeHead("S1");
    WriteHeadFile("headS1.hdf", first);
    cHead second = first;
    second.setName("SECOND");
    WriteHeadFile("headS1B.hdf", second);
    StartHeads();
    ASSERT_TRUE(heads->hasHeadsToSync());
    // Which copy sits in the slot depends on the reload order, so the test takes both names from
    // the manager instead of assuming them.
    const cHeadMgr::stHeadToSync entry = heads->getHeadsToSync();
    const cHeadMgr::eHead slot = entry.first;
    const std::string slotFile = heads->getHead(slot).getFileName();
    const std::string entryName = entry.second.getName();
    // False means that the queued copy wins: it replaces the head in the slot and is saved. True,
    // as in the test above, keeps the slot's head.
    EXPECT_EQ(heads->syncHeads(entry, false), 1);
    EXPECT_EQ(heads->getHead(slot).getName(), entryName);
    // Only the contents change hands. The slot keeps its own file name although the entry came
    // from the other file.
    EXPECT_EQ(heads->getHead(slot).getFileName(), slotFile);
    EXPECT_EQ(Folder(), std::vector<std::string>{slotFile});
    EXPECT_NE(root.ReadFile(HEADS + slotFile).find("NAME:" + entryName + "\n"), std::string::npos);
}

TEST_F(HeadStore, SyncWhoseSaveFailsKeepsBothFilesAndTheSlotsHead)
{
    cHead first = MakeHead("S1");
    WriteHeadFile("headS1.hdf", first);
    cHead second = first;
    second.setName("SECOND");
    WriteHeadFile("headS1B.hdf", second);
    StartHeads();
    ASSERT_TRUE(heads->hasHeadsToSync());
    const cHeadMgr::stHeadToSync entry = heads->getHeadsToSync();
    const cHeadMgr::eHead slot = entry.first;
    const std::string slotFile = heads->getHead(slot).getFileName();
    const std::string slotName = heads->getHead(slot).getName();
    const std::string before = root.ReadFile(HEADS + slotFile);
    // A save first writes to a hidden name, a dot, the file name and .new. A folder of that name
    // makes the write fail.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + "." + slotFile + ".new/x")));
    TakeErrorCodes();

    EXPECT_EQ(heads->syncHeads(entry, false), 0);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
    // The slot must not keep the other copy when its save fails, or memory and file would
    // disagree.
    EXPECT_EQ(heads->getHead(slot).getName(), slotName);
    EXPECT_EQ(root.ReadFile(HEADS + slotFile), before);
    EXPECT_TRUE(Exists("headS1.hdf") && Exists("headS1B.hdf")) << "the other copy is not lost";
}

TEST_F(HeadStore, FirstReloadListsRefusedFilesWithTheirCodes)
{
    cHead head = MakeHead("BAD1");
    std::string text = Signed(cHeadMgr::GetHeadData(head));
    // Flipped after signing, so the text no longer fits its check value and the file is refused
    // before its contents matter.
    text[40] ^= 1;
    ASSERT_TRUE(root.WriteFile(HEADS + "headBAD1.hdf", text));
    std::string body = cHeadMgr::GetHeadData(head);
    // Signed after the change, so the check value fits and the version alone is the reason for
    // refusal.
    body.replace(body.find(" 1.0"), 4, " 2.0");
    ASSERT_TRUE(root.WriteFile(HEADS + "headBAD2.hdf", Signed(body)));
    body = cHeadMgr::GetHeadData(head);
    // Removes the whole line with its line break. The count is the position of the break, plus
    // one, less the start of the line. The file is signed afterwards, so the missing entry is what
    // gets it refused.
    body.erase(body.find("LAMBDA:"), body.find('\n', body.find("LAMBDA:")) + 1 - body.find("LAMBDA:"));
    ASSERT_TRUE(root.WriteFile(HEADS + "headBAD3.hdf", Signed(body)));
    StartHeads();

    std::vector<cHeadMgr::stHeadToDelete> listed;
    while (heads->hasHeadsToDelete())
    {
        listed.push_back(heads->getHeadToDelete());
        // The second argument decides about the file: true deletes it, false only drops the entry
        // from the list. Either way the list gets shorter, which ends the loop.
        heads->DeleteHeadToDelete(listed.back(), listed.back().first == "headBAD1.hdf");
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<cHeadMgr::stHeadToDelete>{
                          {"headBAD1.hdf", ERR_FILE_CHECK},
                          {"headBAD2.hdf", ERR_HDF_VERSION_UNRECOGNIZED},
                          {"headBAD3.hdf", ERR_FILE_CORRUPT}}));
    EXPECT_EQ(Folder(), (std::vector<std::string>{"headBAD2.hdf", "headBAD3.hdf"}));
    EXPECT_EQ(heads->getHeadToDelete(), cHeadMgr::stHeadToDelete("", ERR_NONE));

    // headBAD2.hdf and headBAD3.hdf are still in the folder, so this reload meets refused files
    // again and must keep quiet about them.
    heads->loadHeadData();
    EXPECT_FALSE(heads->hasHeadsToDelete()) << "only the first reload offers files for deletion";
}

TEST_F(HeadStore, FailedSaveAnswersZeroWithError24AndChangesNothing)
{
    WriteHeadFile("headF1.hdf", MakeHead("F1"));
    StartHeads();
    const auto slot = static_cast<cHeadMgr::eHead>(1);
    const std::string before = root.ReadFile(HEADS + "headF1.hdf");

    // The temporary name taken by a folder: the file cannot be written.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + ".headF1.hdf.new/x")));
    // The edit stays in memory even though the save fails. Only the file and its name are checked
    // for being unchanged.
    heads->getHead(slot).setName("NOT SAVED");
    TakeErrorCodes();
    EXPECT_EQ(heads->saveHeadData(slot), 0);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
    EXPECT_EQ(root.ReadFile(HEADS + "headF1.hdf"), before);
    EXPECT_EQ(heads->getHead(slot).getFileName(), "headF1.hdf");

    // A renamed head whose new file cannot be written keeps its old name and file.
    heads->getHead(slot).setSerialNumber("F2");
    // A rename writes under the new serial number's name, so that temporary name has to be blocked
    // as well.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + ".headF2.hdf.new/x")));
    EXPECT_EQ(heads->saveHeadData(slot), 0);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
    EXPECT_EQ(heads->getHead(slot).getFileName(), "headF1.hdf");
    EXPECT_EQ(root.ReadFile(HEADS + "headF1.hdf"), before);
}

TEST_F(HeadStore, NoHeadsFolderMakesTheSaveFail)
{
    StartHeads();
    // rmdir succeeds only on an empty folder, which holds because the start had no records to
    // save.
    ASSERT_EQ(::rmdir(cPathRoot::Resolve("/media/sdcard1/heads").c_str()), 0);
    // An ordinary file in its place keeps the save from simply creating the folder again.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads", "a file where the folder should be"));
    cHead head = MakeHead("NF1");
    TakeErrorCodes();
    EXPECT_EQ(heads->saveHeadData(head, cHeadMgr::NO_HEAD), 0);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
}

TEST_F(HeadStore, ARecordWithoutAFileIsSavedWhenPlaced)
{
    cHead imported = MakeHead("NEW7");
    imported.setFileName("");
    imported.setUsbFile(true);
    files.records.push_back(imported);
    StartHeads();
    EXPECT_EQ(Folder(), std::vector<std::string>{"headNEW7.hdf"});
    const auto slot = static_cast<cHeadMgr::eHead>(1);
    EXPECT_EQ(heads->getHead(slot).getFileName(), "headNEW7.hdf");
    // Once the head has its own file in the heads folder it no longer counts as a USB file.
    EXPECT_FALSE(heads->getHead(slot).isUsbFile());
}

TEST_F(HeadStore, Queries)
{
    for (const char* serial : {"Q1", "Q2"})
        files.records.push_back(MakeHead(serial));
    StartHeads();
    EXPECT_EQ(heads->getValidHeads(), (std::vector<cHeadMgr::eHead>{static_cast<cHeadMgr::eHead>(1),
                                                                      static_cast<cHeadMgr::eHead>(2)}));
    EXPECT_TRUE(heads->CheckSNAlreadyExists("Q2"));
    // Q is the beginning of both serial numbers, so this shows that whole serial numbers are
    // compared.
    EXPECT_FALSE(heads->CheckSNAlreadyExists("Q"));
    EXPECT_TRUE(heads->isExistingSN("Q1"));
    EXPECT_FALSE(heads->DeleteHeadFile(""));
    // A name that is no head file name, here one leading out of the heads folder, is answered with
    // false just like the empty one.
    EXPECT_FALSE(heads->DeleteHeadFile("../nvmem/settings.db"));
    // The bounds are part of the text, with the sign for less or equal between them: a motor limit
    // from 10 to 500, a speed from 0 to 100.
    EXPECT_EQ(cHeadMgr::GetMotorLimitLimitString(), "10 \u2264x\u2264 500");
    EXPECT_EQ(cHeadMgr::GetMotorSpeedLimitString(), "0 \u2264x\u2264 100");
}
} // namespace
