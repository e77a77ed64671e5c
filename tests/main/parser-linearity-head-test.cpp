// The linearity commands on the head, through the real parser, the sensor manager and the head
// manager with its heads stored on the SD card: a whole remote calibration that a restart reads
// back, the tables of each pressure type, the bidirectional type, the lock and a failed save.
#include "instrument/main/parser.h"
#include "tests/support/error-texts.h"
#include "tests/support/remote-cases.h"
#include "instrument/utility/path-root.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/main/sensor-mgr-fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using H = cHeadMgr;
// Prefix for the head files; File adds "head", the serial number and ".hdf", so G1 is kept in
// /media/sdcard1/heads/headG1.hdf.
const std::string HEADS = "/media/sdcard1/heads/";

// Fixture with two heads on the card and a parser aimed at the head device. The managers are
// reached through the static pointers in cObjects, which point at members of this object, so SetUp
// has to fill them and TearDown has to clear them again for each test.
class ParserLinearityHead : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // The board and both barometers are put in place before the sensor manager is built and
        // searches for sensors; the external barometer is down, which leaves the internal one as
        // the barometer that is up.
        cSensorMgrBoard::Install(&sensorBoard);
        cObjects::barometer = &baro;
        cObjects::externalBarometer = &ext;
        ext.Down();
        // A 10 bar gauge head and an absolute head on an absolute base with a barometer, so
        // that the second can measure bi-directionally.
        baro.Up(0.0, 1.2, 1.01325);
        sensorMgr = std::make_unique<cSensorMgr>();
        sensorMgr->FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
        cObjects::senMgr = sensorMgr.get();
        board.absoluteBase = true;
        board.hardwareVersion = 1;
        files.records = {MakeHead("G1"), MakeHead("A2", Ui::MODEL_KLT2600A)};
        StartHeads();
        // Each head is written to its own file once, so that a restart reads the card.
        files.records.clear();
        // With the records cleared, the card is the source that a later start can read, so both
        // saves must succeed here. saveHeadData returns non-zero on success.
        ASSERT_NE(heads->saveHeadData(static_cast<H::eHead>(1)), 0);
        ASSERT_NE(heads->saveHeadData(static_cast<H::eHead>(2)), 0);
        StartInstrument();
        // Both rights are granted at the start, so that a refusal in a test comes from what that
        // test sets up. The lock test takes them away one at a time.
        instrument->setCalDisable(false);
        instrument->enableFactoryCal(true);
        Select("G1");
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        // Errors left over from the start-up would otherwise be counted against the first command
        // of a test.
        cError::Clear();
    }
    // Takes things down in the reverse sense of SetUp: the heads go while the sensor manager still
    // exists, and the sensor manager goes while its board is still installed. The cObjects
    // pointers are cleared so that none outlives the fixture members.
    void TearDown() override
    {
        heads.reset();
        cObjects::headMgr = nullptr;
        cObjects::senMgr = nullptr;
        sensorMgr.reset();
        // The barometric pressure is reached by reference through a static call, so it outlives
        // the sensor manager and is put back to 1.01325 bar for the next test.
        cSensorMgr::baroPressure() = Pressure(1.01325, BAR, BAROMETER);
        cSensorMgrBoard::Install(nullptr);
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
        ManagerFixture::TearDown();
    }

    // The head of that serial number selected, in whatever slot the card put it.
    void Select(const std::string& serial)
    {
        // The search starts at slot 1 and stops before EDIT_HEAD, so neither slot 0 nor the edit
        // slot can be selected by serial number.
        for (unsigned slot = 1; slot < H::EDIT_HEAD; ++slot)
            if (heads->GetSerialNumberString(static_cast<H::eHead>(slot)) == serial)
            {
                // A failed ASSERT leaves only this helper, not the test that called it; the test
                // is still marked as failed.
                ASSERT_TRUE(heads->setCurrentHead(static_cast<H::eHead>(slot), true, false));
                return;
            }
        FAIL() << "no head " << serial;
    }
    static H::eHead Slot() { return static_cast<H::eHead>(cObjects::currentHead); }
    // The program started again: the heads from the card, the same head selected.
    void Restart()
    {
        // The serial number is copied before the heads are started again, because the slot number
        // need not mean the same head afterwards. Only the heads are restarted: the instrument,
        // its rights and the parser stay as they were.
        const std::string serial = heads->GetSerialNumberString();
        StartHeads();
        Select(serial);
    }
    std::string File(const std::string& serial) { return root.ReadFile(HEADS + "head" + serial + ".hdf"); }

    std::string Reply(const std::string& line) { return ParserReply(parser, line); }
    static std::vector<std::string> Errors() { return TakeErrorTexts(); }
    using sCase = sRemoteCase;
    void RunCases(const std::vector<sCase>& cases)
    {
        // Every line goes to the same parser member, so what one case sets is still there for the
        // next case and for the next RunCases call in the same test.
        RunRemoteCases(cases, [this](const std::string& line) { return Reply(line); });
    }

    cTestBoard sensorBoard;
    cFake<cBarometer> baro{COMM_NONE};
    cFake<cExternalBarometer> ext{COMM_NONE};
    std::unique_ptr<cSensorMgr> sensorMgr;
    cParser parser;
};
} // namespace

TEST_F(ParserLinearityHead, WholeCalibrationIsSavedToTheHeadFileAndReadBackAfterARestart)
{
    // The whole text of the file is kept, so the comparisons below notice any change in it, not
    // just one in the linearity entries.
    const std::string before = File("G1");
    // Three points over the range in both directions, every reading 0.02 bar high.
    RunCases({
        {"LINEARITY_PTS 3", "", {}},
        {"LINEARITY_REF_DIRECTION ON", "", {}},
        {"LINEARITY_RDG_DIRECTION ON", "", {}},
        {"LINEARITY_REF_UP 0,0", "", {}},
        {"LINEARITY_REF_DOWN 0,0", "", {}},
        {"LINEARITY_RDG_UP 0,0.02", "", {}},
        {"LINEARITY_RDG_DOWN 0,0.02", "", {}},
        {"LINEARITY_REF_UP 1,4.99", "", {}},
        {"LINEARITY_REF_DOWN 1,5.01", "", {}},
        {"LINEARITY_RDG_UP 1,5.01", "", {}},
        {"LINEARITY_RDG_DOWN 1,5.03", "", {}},
        {"LINEARITY_REF_UP 2,10", "", {}},
        {"LINEARITY_REF_DOWN 2,10", "", {}},
        {"LINEARITY_RDG_UP 2,10.02", "", {}},
        {"LINEARITY_RDG_DOWN 2,10.02", "", {}},
        {"CALCULATE_AS_FOUND_LINEARITY", "", {}},
        {"LINEARITY_SEG? 1", "+5.0000000E+00", {}},
        {"LINEARITY_SLP? 0", "+1.0000000E+00", {}},
        {"LINEARITY_INT? 1", "-2.0000000E-02", {}},
    });
    EXPECT_EQ(File("G1"), before) << "the calculation saves nothing";
    // The commands sent so far have also made the head the device under calibration in the sensor
    // manager.
    EXPECT_EQ(sensorMgr->GetCalDevice(), Ui::DEVICE_HEAD);

    RunCases({{"SAVE_LINEARITY", "", {}}});
    EXPECT_NE(File("G1"), before);
    Restart();
    // The file keeps the segments (not the points being entered nor the directions).
    RunCases({
        {"LINEARITY_INT? 1", "-2.0000000E-02", {}},
        {"LINEARITY_SEG? 2", "+1.0000000E+01", {}},
    });
    // The middle point averages its two directions: the reference is (4.99 + 5.01) / 2 = 5.00 and
    // the reading (5.01 + 5.03) / 2 = 5.02. With slope 1 and intercept -0.02 a reading of 5.02 is
    // therefore adjusted to 5.00.
    EXPECT_NEAR(heads->Linearity(Slot(), GAUGE).Adjust(5.02), 5.0, 1e-9);

    // The defaults are saved at once; the factory table goes to the same file.
    RunCases({{"TRANSFER_LINEARITY_TO_FACTORY", "", {}}, {"SAVE_FACTORY_LINEARITY", "", {}}});
    RunCases({{"LINEARITY_SET_DEFAULT", "", {}}});
    // No save command is sent before this restart, so the zero intercept read back shows that the
    // defaults command wrote the file itself. The factory intercept of -0.02 shows that it left
    // the factory table alone.
    Restart();
    RunCases({
        {"LINEARITY_INT? 1", "+0.0000000E+00", {}},
        {"FACTORY_LINEARITY_INT? 1", "-2.0000000E-02", {}},
    });
}

TEST_F(ParserLinearityHead, EachPressureTypeHasItsOwnTables)
{
    Select("A2");
    ASSERT_TRUE(heads->SetCurrentPressureType(GAUGE));
    RunCases({{"LINEARITY_SLP 0,1.001", "", {}}, {"FACTORY_LINEARITY_INT 0,0.003", "", {}}});
    ASSERT_TRUE(heads->SetCurrentPressureType(ABSOLUTE));
    // The gauge tables now hold slope 1.001 and factory intercept 0.003, while the absolute ones
    // must still answer 1 and 0. A different slope is then written here, so that a shared table
    // would show up in the gauge queries that follow.
    RunCases({
        {"LINEARITY_SLP? 0", "+1.0000000E+00", {}},
        {"FACTORY_LINEARITY_INT? 0", "+0.0000000E+00", {}},
        {"LINEARITY_SLP 0,0.999", "", {}},
    });
    ASSERT_TRUE(heads->SetCurrentPressureType(GAUGE));
    RunCases({{"LINEARITY_SLP? 0", "+1.0010000E+00", {}}, {"FACTORY_LINEARITY_INT? 0", "+3.0000000E-03", {}}});
    // The absolute table is read by naming its type while gauge is the current one, so it keeps
    // its 0.999 without being selected.
    EXPECT_DOUBLE_EQ(heads->Linearity(Slot(), ABSOLUTE).Entry(cLinearity::ENTRY_SLOPE, 0), 0.999);
}

TEST_F(ParserLinearityHead, BidirectionalTypeRefusesTheCalibrationButNotTheTables)
{
    Select("A2");
    ASSERT_TRUE(heads->SetCurrentPressureType(BI_DIRECTIONAL));
    const std::string mode = "Command not supported in bidirectional mode";
    // The later queries also prove that the refused commands changed nothing: the direction is
    // still NO and the points are still 11, not 5. Eleven points give the indexes 0 to 10, which
    // makes 11 the first one out of range.
    RunCases({
        {"LINEARITY_PTS 5", "", {mode}},
        {"LINEARITY_REF 1,5", "", {mode}},
        {"LINEARITY_RDG_UP 1,5", "", {mode}},
        // The mode comes before the parameter's fields.
        {"LINEARITY_REF 1", "", {mode}},
        {"LINEARITY_REF_DIRECTION YES", "", {mode}},
        {"CALCULATE_AS_FOUND_LINEARITY", "", {mode}},
        // Queries, table entries and saves are still served.
        {"LINEARITY_REF_DIRECTION?", "NO", {}},
        {"LINEARITY_SLP? 0", "+1.0000000E+00", {}},
        {"LINEARITY_PTS?", "11", {}},
        {"LINEARITY_SEG? 11", "", {"Index Range Error: 11"}},
        {"LINEARITY_SLP 0,1.001", "", {}},
        {"SAVE_LINEARITY", "", {}},
    });
}

TEST_F(ParserLinearityHead, LockedCalibrationLeavesTheHeadFileAlone)
{
    // The slope is set directly in the head manager, past the parser, so that memory differs from
    // the file. Without this difference a save that slipped through the lock could leave the file
    // unchanged and go unnoticed.
    ASSERT_TRUE(heads->Linearity(Slot(), GAUGE).SetEntry(cLinearity::ENTRY_SLOPE, 2, 1.004));
    instrument->setCalDisable(true);
    const std::string before = File("G1");
    const std::vector<std::string> locked = {"Failed Command Error: See: CALDISABLE"};
    // The slope must still be 1.004 at the end: the direct write would have made it 1.002, and the
    // defaults or the factory table would have made it 1.0.
    RunCases({
        {"LINEARITY_SLP 2,1.002", "", locked},
        {"LINEARITY_PTS 3", "", locked},
        {"LINEARITY_REF 1,5", "", locked},
        {"LINEARITY_SET_DEFAULT", "", locked},
        {"TRANSFER_FACTORY_TO_LINEARITY", "", locked},
        {"SAVE_LINEARITY", "", locked},
        {"LINEARITY_SLP? 2", "+1.0040000E+00", {}},
        {"LINEARITY_PTS?", "11", {}},
    });
    EXPECT_EQ(File("G1"), before);

    // Unlocked, but without the factory right.
    instrument->setCalDisable(false);
    // The two rights are separate: with the factory right gone the factory commands fail, yet the
    // ordinary SAVE_LINEARITY further down works.
    instrument->enableFactoryCal(false);
    for (const char* line : {"TRANSFER_LINEARITY_TO_FACTORY", "SAVE_FACTORY_LINEARITY"})
    {
        EXPECT_EQ(Reply(line), "") << line;
        EXPECT_EQ(TakeErrorCodes(), std::vector<eErrorCode>{ERR_FAILED_COMMAND}) << line;
    }
    // Had the transfer gone through, the factory slope would be 1.004 like the customer one.
    EXPECT_DOUBLE_EQ(heads->Linearity(Slot(), GAUGE, Ui::LINEARITY_FACTORY).Entry(cLinearity::ENTRY_SLOPE, 2), 1.0);
    EXPECT_EQ(File("G1"), before);
    RunCases({{"SAVE_LINEARITY", "", {}}});
    Restart();
    // The value set at the start reaches the card only with the last save, the same command that
    // the lock refused before.
    EXPECT_DOUBLE_EQ(heads->Linearity(Slot(), GAUGE).Entry(cLinearity::ENTRY_SLOPE, 2), 1.004);
}

TEST_F(ParserLinearityHead, SaveThatCannotBeWrittenIsReported)
{
    // A folder where the new file would be written makes every save of the head fail.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + ".headG1.hdf.new/x")));
    const std::string unsaved = "Cal Error: Unable to save linearity";
    // The first text comes from the error table with the file name added, so the test follows the
    // table's wording. Each failed save reports two errors in this order: the file that could not
    // be completed, then the linearity that was not saved.
    const std::string incomplete = std::string(cError::GetErrorString(ERR_FILE_TRANSFER_INCOMPLETE_SAVE)) + ": headG1.hdf";
    RunCases({
        {"SAVE_LINEARITY", "", {incomplete, unsaved}},
        {"SAVE_FACTORY_LINEARITY", "", {incomplete, unsaved}},
        // The defaults are taken, and the client learns that they are not stored.
        {"LINEARITY_SET_DEFAULT", "", {incomplete, unsaved}},
    });
}

TEST_F(ParserLinearityHead, EveryDirectionAndBothTablesOfTheCurrentType)
{
    Select("A2");
    ASSERT_TRUE(heads->SetCurrentPressureType(GAUGE));
    // Setting the reference direction alone makes the reading direction answer YES, so the two
    // commands share one setting. The factory table accepts index 10 although the customer table
    // was cut to five points, because each table has its own count.
    RunCases({
        {"LINEARITY_PTS 5", "", {}},
        {"LINEARITY_PTS?", "5", {}},
        {"LINEARITY_REF 1,2.5", "", {}},
        {"LINEARITY_RDG 1,2.51", "", {}},
        {"LINEARITY_REF? 1", "+2.5000000E+00", {}},
        {"LINEARITY_RDG? 1", "+2.5100000E+00", {}},
        // Beyond the head's five points the table refuses.
        {"LINEARITY_REF 6,9", "", {"Parameter Error: 6,9"}},
        {"LINEARITY_REF_DIRECTION YES", "", {}},
        {"LINEARITY_RDG_DIRECTION?", "YES", {}},
        {"LINEARITY_REF_UP 2,4.9", "", {}},
        {"LINEARITY_REF_DOWN 2,5.1", "", {}},
        {"LINEARITY_RDG_UP 2,4.92", "", {}},
        {"LINEARITY_RDG_DOWN 2,5.12", "", {}},
        {"LINEARITY_REF_UP? 2", "+4.9000000E+00", {}},
        {"LINEARITY_REF_DOWN? 2", "+5.1000000E+00", {}},
        {"LINEARITY_RDG_UP? 2", "+4.9200000E+00", {}},
        {"LINEARITY_RDG_DOWN? 2", "+5.1200000E+00", {}},
        {"FACTORY_LINEARITY_SEG 10,10", "", {}},
        {"FACTORY_LINEARITY_SLP 1,1.002", "", {}},
        {"FACTORY_LINEARITY_INT 2,0.004", "", {}},
        {"FACTORY_LINEARITY_SLP? 1", "+1.0020000E+00", {}},
        {"FACTORY_LINEARITY_SEG? 10", "+1.0000000E+01", {}},
        {"LINEARITY_SLP? 1", "+1.0000000E+00", {}},
    });
    // Checks below the parser that the directions and the two kinds of value are not swapped: REF
    // lands in the true values and RDG in the indicated ones.
    const cLinearity& customer = heads->getCurrentHead().getLinearity(GAUGE);
    EXPECT_NEAR(customer.getNewTrueValueDownscale(2), 5.1, 1e-12);
    EXPECT_NEAR(customer.getNewIndicatedValueUpscale(2), 4.92, 1e-12);
    EXPECT_EQ(customer.getNumPoints(), 5u);
    EXPECT_EQ(heads->getCurrentHead().getFactoryLinearity(GAUGE).getNumPoints(), 11u);
    // A transfer copies the whole table, the points being entered with it.
    RunCases({
        {"TRANSFER_FACTORY_TO_LINEARITY", "", {}},
        {"LINEARITY_PTS?", "11", {}},
        {"LINEARITY_SLP? 1", "+1.0020000E+00", {}},
        {"LINEARITY_INT? 2", "+4.0000000E-03", {}},
        {"LINEARITY_INT 3,-0.001", "", {}},
        {"TRANSFER_LINEARITY_TO_FACTORY", "", {}},
        {"FACTORY_LINEARITY_INT? 3", "-1.0000000E-03", {}},
    });
    // The absolute type's tables are untouched.
    EXPECT_EQ(heads->getCurrentHead().getFactoryLinearity(ABSOLUTE).getSlope(1), 1.0);
    // Both transfers ran with gauge as the current type, so the absolute customer table must still
    // have slope 1 and 11 points.
    ASSERT_TRUE(heads->SetCurrentPressureType(ABSOLUTE));
    RunCases({{"LINEARITY_SLP? 1", "+1.0000000E+00", {}}, {"LINEARITY_PTS?", "11", {}}});
}

TEST_F(ParserLinearityHead, WithoutAHeadInTheSelectedSlotQueriesAnswerTheirDefaults)
{
    // The slot is written straight into the global, since Select can only reach a head that was
    // loaded. The next SetUp selects G1 again.
    cObjects::currentHead = 6; // a slot the card left empty
    ASSERT_FALSE(heads->isValidHeadSelected());
    const std::vector<std::string> refused = {"Command not supported for device: HEAD"};
    // The default slope 1 and intercept 0 would leave a reading as it is, and the count is 0 where
    // a real head answers 11. Writes are refused with their parameter echoed as it was sent, while
    // the calculation, the defaults and the transfers each have their own wording.
    RunCases({
        {"LINEARITY_SLP? 0", "+1.0000000E+00", {}},
        {"FACTORY_LINEARITY_SLP? 0", "+1.0000000E+00", {}},
        {"LINEARITY_SEG? 1", "+0.0000000E+00", {}},
        {"LINEARITY_INT? 1", "+0.0000000E+00", {}},
        {"LINEARITY_PTS?", "0", {}},
        {"LINEARITY_REF? 1", "+0.0000000E+00", {}},
        {"LINEARITY_RDG? 1", "+0.0000000E+00", {}},
        {"LINEARITY_REF_DIRECTION?", "NO", {}},
        {"LINEARITY_SLP 0,1.001", "", {"Parameter Error: 0,1.001"}},
        {"FACTORY_LINEARITY_INT 0,0.1", "", {"Parameter Error: 0,0.1"}},
        {"LINEARITY_REF 1,5", "", {"Parameter Error: 1,5"}},
        {"LINEARITY_PTS 5", "", {"Parameter Error: 5"}},
        {"LINEARITY_REF_DIRECTION YES", "", {"Parameter Error: YES"}},
        {"CALCULATE_AS_FOUND_LINEARITY", "", {"Cal Error: Invalid head selected"}},
        {"LINEARITY_SET_DEFAULT", "", refused},
        {"TRANSFER_FACTORY_TO_LINEARITY", "", {"Linearity failed to transfer: HEAD: "}},
        {"TRANSFER_LINEARITY_TO_FACTORY", "", {"Linearity failed to transfer: HEAD: "}},
    });
}
