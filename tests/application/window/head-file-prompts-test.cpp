// The head-file prompts' texts over the real head manager and the head the fixture's root holds.
#include "application/window/head-file-prompts.h"
#include "instrument/main/objects.h"
#include "tests/application/support/program-window.h"

#include <gtest/gtest.h>

// Builds the two prompt texts directly and compares them as strings. The delete prompt needs no
// more than a file name and an error code. The sync prompt takes the head manager of a started
// program: the selected head is copied, up to five of its fields are changed, and the text must
// list three differences and count the others.
TEST(HeadFilePrompts, EachProblemHasItsReason)
{
    struct
    {
        eErrorCode code;
        const char* reason;
    } const cases[] = {
        {eErrorCode::ERR_FILE_CHECK, "has an invalid checksum"},
        {eErrorCode::ERR_FILE_CORRUPT, "has invalid contents"},
        {eErrorCode::ERR_HDF_VERSION_UNRECOGNIZED, "has an unrecognized version"},
        {eErrorCode::ERR_LC_OVERRANGE, "doesn't have a problem"},
    };
    // The load cell code stands for a code without a reason of its own and fixes the fallback
    // wording.
    for (const auto& c : cases)
        EXPECT_EQ(HeadToDeletePromptText({"head7.hdf", c.code}),
                  std::string("File: head7.hdf\n") + c.reason + "\n\nWould you like to delete it?");
}

TEST(HeadFilePrompts, ASyncListsTheFirstThreeDifferencesAndCountsTheRest)
{
    cProgramWindow run;
    ASSERT_TRUE(run.AwaitStart());
    cHeadMgr& heads = *cObjects::headMgr;
    // The slot is read from currentHead, so a valid head has to be selected before it is used as
    // an index.
    ASSERT_TRUE(cProgramWindow::WaitFor([&] { return heads.isValidHeadSelected(); }));
    const auto slot = static_cast<cHeadMgr::eHead>(cObjects::currentHead);
    const cHead mine = heads.getHead(slot);

    struct
    {
        const char* name;
        int changed; // fields changed, in the order the differences list them
        const char* tail;
    } const cases[] = {
        {"no difference", 0, "\nWhich copy to keep?\n\n"},
        {"three", 3, "Lambda :\n"},
        {"five", 5, " and 2 more ...\n"},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case, so changes from the case before don't add up.
        cHead other = mine;
        other.setUsbFile(true);
        // The conditions are cumulative: a case with 3 changes both Kn values and lambda and
        // leaves the piston fields equal.
        if (c.changed >= 1)
            other.setKn(ABSOLUTE, mine.getKn(ABSOLUTE) * 1.01);
        if (c.changed >= 2)
            other.setKn(GAUGE, mine.getKn(GAUGE) * 1.01);
        if (c.changed >= 3)
            other.setLambda(mine.getLambda() + 1e-7);
        if (c.changed >= 4)
            other.setPistonMassDensity(mine.getPistonMassDensity() + 10);
        if (c.changed >= 5)
            other.setPistonTC(mine.getPistonTC() + 1e-6);
        const std::string text = HeadSyncPromptText(heads, {slot, other});
        // rfind with position 0 matches at the very start only, so the serial number line must
        // come first.
        EXPECT_EQ(text.rfind("SN:" + heads.GetSerialNumberString(slot) + " head files are out of sync.\n", 0), 0u)
            << c.name << ": " << text;
        EXPECT_NE(text.find("Right is a USB file.\n"), std::string::npos) << c.name;
        EXPECT_EQ(text.find("Left is a smarthead."), std::string::npos) << c.name;
        EXPECT_NE(text.find(c.tail), std::string::npos) << c.name << ": " << text;
        // The piston fields are the fourth and fifth changes, so their name in the text would mean
        // a fourth listed difference.
        EXPECT_EQ(text.find("Piston"), std::string::npos) << c.name << ": only three are listed";
        // With five changes three are listed and 5 - 3 = 2 are counted; with exactly three the
        // counting line must be absent.
        const bool counted = text.find(" more ...") != std::string::npos;
        EXPECT_EQ(counted, c.changed > 3) << c.name;
    }
}
