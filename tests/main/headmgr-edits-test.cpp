// Head edits that end in a save: what a restart reads back, what a refused value leaves, and a
// save that cannot be written.
#include "tests/main/headmgr-fixture.h"

#include "instrument/main/head-mgr-link.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"

#include <cmath>
#include <functional>

namespace
{
const std::string HEADS = "/media/sdcard1/heads/";
using eHead = cHeadMgr::eHead;

// Each test starts with one head, N1, which is current and already has its file headN1.hdf, and
// with an empty error queue.
class HeadEdits : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        files.records.push_back(MakeHead("N1"));
        StartHeads();
        // The head is written to its own file once, so that a restart reads the card.
        files.records.clear();
        ASSERT_NE(heads->saveHeadData(), 0);
        TakeErrorCodes();
    }
    std::string File(const std::string& serial) { return root.ReadFile(HEADS + "head" + serial + ".hdf"); }
    // The manager started again from the card.
    cHeadMgr& Restart() { return StartHeads(); }
};

TEST_F(HeadEdits, UncertaintySettersSaveTheHeadAndRefuseValuesOutsideTheirLimits)
{
    // One edit and the way to read it back. Both take the manager as an argument because the loop
    // replaces it. In the refused rows expected is not used, so their -1.0 is only a filler.
    struct sCase
    {
        const char* name;
        std::function<bool(cHeadMgr&)> set;
        std::function<double(cHeadMgr&)> read;
        bool accepted;
        double expected; // what a restart reads
    };
    const double nan = std::nan("");
    // For the nominal uncertainty 10.0 is taken while 9.99 and 50.01 are refused; a cut-off above
    // 1 or below 0 is refused. Rounded to two decimals 0.126 becomes 0.13, while 0.004 and 0.001
    // become 0.00. The rows run in order on the same file, so an accepted value stays for the rows
    // after it.
    const sCase cases[] = {
        {"nominal of one type", [](cHeadMgr& m) { return m.SetNominalUncertainty(ABSOLUTE, 20.0); },
         [](cHeadMgr& m) { return m.GetNominalUncertainty(ABSOLUTE, false); }, true, 20.0},
        {"nominal of all types", [](cHeadMgr& m) { return m.SetNominalUncertainty(33.0); },
         [](cHeadMgr& m) { return m.GetNominalUncertainty(BI_DIRECTIONAL, false); }, true, 33.0},
        {"nominal at its lower limit", [](cHeadMgr& m) { return m.SetNominalUncertainty(GAUGE, 10.0); },
         [](cHeadMgr& m) { return m.GetNominalUncertainty(GAUGE, false); }, true, 10.0},
        {"nominal below its limit", [](cHeadMgr& m) { return m.SetNominalUncertainty(GAUGE, 9.99); },
         [](cHeadMgr& m) { return m.GetNominalUncertainty(GAUGE, false); }, false, -1.0},
        {"nominal above its limit", [](cHeadMgr& m) { return m.SetNominalUncertainty(50.01); },
         [](cHeadMgr& m) { return m.GetNominalUncertainty(GAUGE, false); }, false, -1.0},
        {"nominal not a number", [nan](cHeadMgr& m) { return m.SetNominalUncertainty(GAUGE, nan); },
         [](cHeadMgr& m) { return m.GetNominalUncertainty(GAUGE, false); }, false, -1.0},
        {"nominal of no type", [](cHeadMgr& m) { return m.SetNominalUncertainty(static_cast<PType>(7), 20.0); },
         [](cHeadMgr& m) { return m.GetNominalUncertainty(GAUGE, false); }, false, -1.0},
        {"cut-off", [](cHeadMgr& m) { return m.SetUncertaintyCutoff(GAUGE, 0.25); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(GAUGE); }, true, 0.25},
        {"cut-off above one", [](cHeadMgr& m) { return m.SetUncertaintyCutoff(1.5); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(GAUGE); }, false, -1.0},
        {"cut-off negative", [](cHeadMgr& m) { return m.SetUncertaintyCutoff(-0.1); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(GAUGE); }, false, -1.0},
        // The file keeps two decimals: the cut-off is held as it will read back, and one that
        // rounds to 0 is no cut-off.
        {"cut-off 0.126", [](cHeadMgr& m) { return m.SetUncertaintyCutoff(ABSOLUTE, 0.126); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(ABSOLUTE); }, true, 0.13},
        {"cut-off 0.004", [](cHeadMgr& m) { return m.SetUncertaintyCutoff(GAUGE, 0.004); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(GAUGE); }, false, -1.0},
        {"cut-off 0.001", [](cHeadMgr& m) { return m.SetUncertaintyCutoff(0.001); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(GAUGE); }, false, -1.0},
        {"cut-off 1E300", [](cHeadMgr& m) { return m.SetUncertaintyCutoff(1e300); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(GAUGE); }, false, -1.0},
        {"cut-off not a number", [nan](cHeadMgr& m) { return m.SetUncertaintyCutoff(nan); },
         [](cHeadMgr& m) { return m.GetUncertaintyCutoff(GAUGE); }, false, -1.0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The restart brings back what earlier rows saved, not the first state. After the row that
        // sets GAUGE to 10.0, the row with 9.99 must still read 10.0.
        cHeadMgr& mgr = Restart();
        const std::string before = File("N1");
        // Read from the manager instead of written in the table, since the value a refused row
        // must leave behind depends on the rows before it.
        const double old = c.read(mgr);
        EXPECT_EQ(c.set(mgr), c.accepted);
        if (c.accepted)
        {
            // This holds only if an accepted row changes something. A new row that sets the value
            // already stored would fail here.
            EXPECT_NE(File("N1"), before);
            EXPECT_DOUBLE_EQ(c.read(mgr), c.expected) << "memory holds what the file holds";
            // Restart destroys the manager that mgr refers to, so this has to be the last use of
            // the manager in the row.
            EXPECT_DOUBLE_EQ(c.read(Restart()), c.expected);
        }
        else
        {
            EXPECT_EQ(File("N1"), before);
            EXPECT_DOUBLE_EQ(c.read(mgr), old);
        }
        // A refused value is told by the return value alone and queues no error. Taking the codes
        // also leaves the queue empty for the next row.
        EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
    }
}

TEST_F(HeadEdits, AnEditWhoseSaveFailsIsReportedAsFailedAndPutBack)
{
    const eHead head = static_cast<eHead>(cObjects::currentHead);
    // The factory table gets its own slope and is saved while saving still works, so that the
    // later restore has something to copy and would show in the head if it were not put back.
    ASSERT_TRUE(heads->Linearity(head, GAUGE, Ui::LINEARITY_FACTORY).SetEntry(cLinearity::ENTRY_SLOPE, 0, 1.0002));
    ASSERT_TRUE(heads->SaveLinearity());
    // From here on each save of N1 fails, because a directory stands where the save puts its new
    // file. The old headN1.hdf is not touched by this.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + ".headN1.hdf.new/x")));
    const std::string before = File("N1");
    // The head is compared as the text GetHeadData makes of it, taken from a copy, so a change in
    // what that text covers shows up whichever of the six calls caused it.
    cHead record = heads->getCurrentHead();
    const std::string held = cHeadMgr::GetHeadData(record);
    EXPECT_FALSE(heads->SetNominalUncertainty(GAUGE, 20.0));
    EXPECT_FALSE(heads->SetNominalUncertainty(20.0));
    EXPECT_FALSE(heads->SetUncertaintyCutoff(0.3));
    EXPECT_FALSE(heads->SaveLinearity());
    EXPECT_FALSE(heads->RestoreFactoryLinearity(GAUGE));
    EXPECT_FALSE(heads->SetBaseSerialNumberString("B9"));
    // Six calls were refused, so six codes are expected: each failed save reports itself once. The
    // round brackets matter here, as they build six equal elements.
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>(6, ERR_FILE_TRANSFER_INCOMPLETE_SAVE));
    EXPECT_EQ(File("N1"), before) << "the old file stays whole";
    record = heads->getCurrentHead();
    EXPECT_EQ(cHeadMgr::GetHeadData(record), held) << "the head is what its file holds";
}

TEST_F(HeadEdits, TextsAreHeldAsTheFileGivesThemBack)
{
    ASSERT_TRUE(heads->SetNameString("  GAUGE HEAD 7  "));
    ASSERT_TRUE(heads->SetPistonCylinderSerialNumberString("PC12    "));
    ASSERT_TRUE(heads->SetCertificateString(GAUGE, "CERT 0815\t "));
    // The manager is a parameter so that the same three reads serve the running manager and the
    // one started after the save.
    const auto texts = [](cHeadMgr& m) {
        return std::vector<std::string>{m.GetNameString(), m.GetPistonCylinderSerialNumberString(),
                                        m.GetCertificateString(GAUGE)};
    };
    const std::vector<std::string> expected{"GAUGE HEAD 7", "PC12", "CERT 0815"};
    // Checked before the save as well: blanks and tabs at the ends are already gone in memory, so
    // "PC12    " reads PC12 at once and does not change at the next start.
    EXPECT_EQ(texts(*heads), expected);
    ASSERT_EQ(heads->saveHeadData(), 1);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
    EXPECT_EQ(texts(Restart()), expected);
    // A line break inside the text is refused instead of being cut away, and the text held before
    // stays.
    EXPECT_FALSE(heads->SetPistonCylinderSerialNumberString("PC\n12"));
    EXPECT_EQ(heads->GetPistonCylinderSerialNumberString(), "PC12");
}

TEST_F(HeadEdits, RestoringTheFactoryLinearityCopiesItAndSaves)
{
    // A slot number and not a reference, so it can be used again after each restart, as long as
    // the only head on the card lands in the same slot.
    const eHead head = static_cast<eHead>(cObjects::currentHead);
    const PType type = heads->GetCurrentPressureType();
    // The two tables get different slopes, 1.0002 and 0.9990. With equal ones a restore that
    // copied nothing would pass unnoticed.
    ASSERT_TRUE(heads->Linearity(head, type, Ui::LINEARITY_FACTORY).SetEntry(cLinearity::ENTRY_SLOPE, 0, 1.0002));
    ASSERT_TRUE(heads->Linearity(head, type).SetEntry(cLinearity::ENTRY_SLOPE, 0, 0.9990));
    ASSERT_TRUE(heads->SaveLinearity());
    // This shows that the customer value reached the file, so the 1.0002 read after the next
    // restart can only come from the restore.
    ASSERT_DOUBLE_EQ(Restart().Linearity(head, type).Entry(cLinearity::ENTRY_SLOPE, 0), 0.9990);

    // Through the sensor manager's view of the head, as the device commands reach it.
    EXPECT_TRUE(cHeadMgrLink::Get().RestoreFactoryLinearity());
    // First the running manager, then a fresh one: the restore has to change the head in memory
    // and also save it, with no separate save call.
    EXPECT_DOUBLE_EQ(heads->Linearity(head, type).Entry(cLinearity::ENTRY_SLOPE, 0), 1.0002);
    EXPECT_DOUBLE_EQ(Restart().Linearity(head, type).Entry(cLinearity::ENTRY_SLOPE, 0), 1.0002);

    EXPECT_FALSE(heads->RestoreFactoryLinearity(static_cast<PType>(3)));
    EXPECT_FALSE(heads->RestoreFactoryLinearity(GAUGE, static_cast<eHead>(9))) << "an empty slot";
    // A third value, unlike the factory 1.0002 and the earlier 0.9990, so that reading it back
    // proves this save and not an older one.
    ASSERT_TRUE(heads->Linearity(head, type).SetEntry(cLinearity::ENTRY_SLOPE, 0, 0.9980));
    EXPECT_TRUE(cHeadMgrLink::Get().SaveLinearity());
    EXPECT_DOUBLE_EQ(Restart().Linearity(head, type).Entry(cLinearity::ENTRY_SLOPE, 0), 0.9980);
}

TEST_F(HeadEdits, ANewSerialNumberTakesItsFileNameAtTheNextSave)
{
    EXPECT_FALSE(heads->SetSerialNumberString("N 2")) << "not a serial number";
    EXPECT_FALSE(heads->SetSerialNumberString(static_cast<eHead>(9), "N2")) << "an empty slot";
    EXPECT_EQ(heads->GetSerialNumberString(), "N1");

    // Only the head in memory changes here. The file keeps its old name and content until a save.
    ASSERT_TRUE(heads->SetSerialNumberString("N2"));
    EXPECT_EQ(heads->GetSerialNumberString(), "N2");
    EXPECT_NE(File("N1"), "") << "nothing saved yet";
    EXPECT_EQ(File("N2"), "");

    // A save made for another reason carries the new name too: headN2.hdf is written and
    // headN1.hdf is gone afterwards, so the card never ends up with the same head twice.
    ASSERT_TRUE(heads->SaveLinearity());
    EXPECT_NE(File("N2"), "");
    EXPECT_EQ(File("N1"), "");
    // The renamed head stays the chosen one: the next start selects it, not another one found
    // by a search.
    EXPECT_EQ(StoredText(ePowerOn::CURRENT_HEAD), "headN2.hdf");
    // M1 is written to the card without being given a slot. The next start then finds two heads,
    // and N2 is current only if the stored name is followed.
    ASSERT_EQ(heads->saveHeadData(MakeHead("M1"), cHeadMgr::NO_HEAD), 1);
    EXPECT_EQ(Restart().GetSerialNumberString(), "N2");
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
}

TEST_F(HeadEdits, TheBaseSerialNumberIsSavedButNotTheEditCopys)
{
    EXPECT_FALSE(heads->SetBaseSerialNumberString("B-1")) << "not letters and digits";
    ASSERT_TRUE(heads->SetBaseSerialNumberString("B1"));
    // No save is called in between, so the value read after the restart shows that the setter
    // wrote the file itself.
    EXPECT_EQ(Restart().GetBaseSerialNumberString(), "B1");

    // The head being edited is saved when it is placed, not while it is edited.
    const std::string before = File("N1");
    // The edit slot now holds a copy of N1, with its serial number. A save of that copy would
    // therefore go to the same headN1.hdf, which the file comparison below would show.
    ASSERT_TRUE(heads->CopyLiveHeadToTemp(static_cast<eHead>(cObjects::currentHead)));
    EXPECT_TRUE(heads->SetBaseSerialNumberString(cHeadMgr::EDIT_HEAD, "B2"));
    EXPECT_EQ(File("N1"), before);
    // The live head keeps B1 as well, so the edit copy shares nothing with the slot it was taken
    // from.
    EXPECT_EQ(heads->GetBaseSerialNumberString(), "B1");
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});
}
} // namespace
