// Heads created from the edit slot and deleted with their file.
#include "tests/main/headmgr-fixture.h"

#include "instrument/utility/path-root.h"

#include <cstdio>

namespace
{
// The path as the program sees it. root.ReadFile takes it as it is, while plain file calls such as
// std::remove need it passed through cPathRoot::Resolve first.
const std::string HEADS = "/media/sdcard1/heads/";

class HeadCreate : public ManagerFixture
{
protected:
    // The head screen's new head in the edit slot, then saved.
    bool Create(const std::string& serial)
    {
        // MakeHead also fills in a file name made from the serial number. A new head has no file
        // yet, so the name is cleared before createNewHeadData.
        heads->getHead(cHeadMgr::EDIT_HEAD) = MakeHead(serial);
        heads->getHead(cHeadMgr::EDIT_HEAD).setFileName("");
        return heads->createNewHeadData();
    }
};

TEST_F(HeadCreate, CreatedHeadsAreSavedSelectedAndSurviveARestart)
{
    StartHeads();
    // Whatever the start itself queued is dropped, so that the check after the two creations sees
    // only their codes.
    TakeErrorCodes();
    ASSERT_TRUE(Create("N1"));
    EXPECT_EQ(cObjects::currentHead, 1u);
    EXPECT_EQ(heads->GetSerialNumberString(), "N1");
    ASSERT_TRUE(Create("N2"));
    EXPECT_EQ(cObjects::currentHead, 2u);
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{});

    StartHeads();
    EXPECT_EQ(heads->GetNumberHeadFiles(), 2u);
    EXPECT_EQ(heads->GetSerialNumberString(), "N2") << "the last created head is the stored one";
}

TEST_F(HeadCreate, DeletingTheCurrentHeadRemovesItsFileAndSelectsAnother)
{
    StartHeads();
    ASSERT_TRUE(Create("N1"));
    ASSERT_TRUE(Create("N2"));
    // Read before the deletion, because deleteHeadData moves cObjects::currentHead to another head
    // and the emptied slot could no longer be named.
    const auto current = static_cast<cHeadMgr::eHead>(cObjects::currentHead);
    EXPECT_TRUE(heads->deleteHeadData());
    EXPECT_EQ(root.ReadFile(HEADS + "headN2.hdf"), "");
    EXPECT_FALSE(heads->isValidHead(current));
    EXPECT_EQ(heads->GetSerialNumberString(), "N1");
    StartHeads();
    EXPECT_EQ(heads->GetNumberHeadFiles(), 1u);
    EXPECT_EQ(heads->GetSerialNumberString(), "N1");

    // A slot whose file is already gone stays as it is.
    ASSERT_EQ(std::remove(cPathRoot::Resolve(HEADS + "headN1.hdf").c_str()), 0);
    EXPECT_FALSE(heads->deleteHeadData());
    EXPECT_TRUE(heads->isValidHead(static_cast<cHeadMgr::eHead>(cObjects::currentHead)));
    EXPECT_FALSE(heads->deleteHeadData(cHeadMgr::EDIT_HEAD));
}

TEST_F(HeadCreate, AHeadWhoseFileCannotBeWrittenIsNotCreated)
{
    StartHeads();
    ASSERT_TRUE(Create("N1"));
    // A directory now sits at the name the save wants for its new file, so the write of headN2.hdf
    // fails while N1 keeps its file.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + ".headN2.hdf.new/x")));
    TakeErrorCodes();
    EXPECT_FALSE(Create("N2"));
    EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FILE_TRANSFER_INCOMPLETE_SAVE});
    EXPECT_FALSE(heads->isValidHead(static_cast<cHeadMgr::eHead>(2))) << "no head without its file";
    EXPECT_EQ(heads->GetSerialNumberString(), "N1");
}
} // namespace
