// The HVX7000 command set through the real parser: the unit code, the set's own date and clock,
// identity, the error digit and its pop order, the status and the fixed replies.
#include "tests/main/headmgr-fixture.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/communications/network-config.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/utility/option.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/support/error-texts.h"
#include "tests/support/tcp-client.h"

#include <string>
#include <vector>

namespace
{
// Puts one head, A1, a sensor manager and a parser set to this command set on top of
// ManagerFixture, so each test sends text lines and checks the reply together with the queued
// errors. The set's clock, the compatibility option, the error queue and the user multiplier are
// static and outlive a test, which is why they are put back here and not only in the tests that
// change them.
class Hvx7000 : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // The record has to be in the list before StartHeads runs, as that call brings up the head
        // manager with the heads it finds.
        files.records = {MakeHead("A1")};
        StartHeads();
        StartInstrument();
        cObjects::senMgr = &sensorMgr;
        cError::Clear();
        cParser::ResetQxClock();
        cOption::bOptions[eOption::QX_COMPATIBILITY1] = false;
        // Unit code 3 gives each test a known start; the delayed pressure replies further down
        // show "bar" because of it.
        sensorMgr.setQxCurrentUnit(3);
        parser.SetCommandSet(cParser::CMDSET_HVX7000);
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it is cleared before the member is
        // destroyed.
        cObjects::senMgr = nullptr;
        // UUC= changes this static factor; left at 2.5 it would scale user-unit pressures in later
        // tests.
        Pressure::set_user_multiplier1(1.0);
        cOption::bOptions[eOption::QX_COMPATIBILITY1] = false;
        cParser::ResetQxClock();
        cError::Clear();
        ManagerFixture::TearDown();
    }
    // The reply line, or "<none>" when the handler sent nothing.
    std::string Reply(const std::string& line)
    {
        parser.Update(line);
        return parser.ResponseAvailable() && !parser.GetResponse().empty() ? parser.GetResponse() : "<none>";
    }
    // One exchange: the line sent, the exact reply, and the error texts it must leave. An empty
    // list asserts that nothing was queued, so a silent refusal and a reported one are told apart
    // even though both answer "?".
    struct sStep
    {
        const char* line;
        const char* reply;
        std::vector<std::string> errors;
    };
    // Sends the steps in order to the same parser, so a query placed after a setter shows whether
    // the setter took effect. TakeErrorTexts empties the queue after each step, which keeps one
    // step's errors out of the next.
    void Run(const std::vector<sStep>& steps)
    {
        for (const auto& s : steps)
        {
            EXPECT_EQ(Reply(s.line), s.reply) << s.line;
            EXPECT_EQ(TakeErrorTexts(), s.errors) << s.line;
        }
    }

    cSensorMgr sensorMgr;
    cParser parser;
};

TEST_F(Hvx7000, UnitCodeIsRefusedAboveTwelveWithoutAnErrorAndSurvivesInTheStore)
{
    // The refused 13 leaves 5 in place, while the text X is echoed as if accepted and stores 0.
    // Blanks around the keyword are ignored. The closing 12 is the highest code accepted and the
    // value looked for in the store below.
    Run({
        {"PUN=5", "5", {}},
        {"  PUN  ", "PUN = 5", {}},
        {"PUN=13", "?", {}},
        {"PUN", "PUN = 5", {}},
        {"PUN=X", "X", {}},
        {"PUN", "PUN = 0", {}},
        {"PUN=12", "12", {}},
    });
    // A separate store object reads the value back, so the check does not depend on what the
    // sensor manager still holds in memory.
    cPowerOn store;
    unsigned stored = 0;
    ASSERT_TRUE(store.Restore(ePowerOn::REMOTE_QX_UNIT, &stored));
    EXPECT_EQ(stored, 12u);
}

TEST_F(Hvx7000, DateAndTimeSettingsAndTheirRefusals)
{
    // The date is set with spaces, the time with dashes, yet both are reported with spaces;
    // "TIM=12 30 15" is therefore refused although it looks just like the reply. Day and month are
    // checked against the calendar: 31 02 2024 fails, while 29 2 2024 passes because 2024 is a
    // leap year, and comes back padded as 29 02 2024. A refusal keeps the previous value and
    // queues no error.
    Run({
        {"DAT", "DAT = 01 01 1900", {}},
        {"TIM", "TIM = 00 00 00", {}},
        {"DAT=31 12 2024", "31 12 2024", {}},
        {"DAT", "DAT = 31 12 2024", {}},
        {"DAT=31 12", "?", {}},
        {"DAT=31 02 2024", "?", {}},
        {"DAT=0 1 2024", "?", {}},
        {"DAT=1 13 2024", "?", {}},
        {"DAT=X", "?", {}},
        {"DAT", "DAT = 31 12 2024", {}},
        {"DAT=29 2 2024", "29 02 2024", {}},
        {"TIM=12-30-15", "12 30 15", {}},
        {"TIM", "TIM = 12 30 15", {}},
        {"TIM=12 30 15", "?", {}},
        {"TIM=24-00-00", "?", {}},
        {"TIM=23-60-00", "?", {}},
        {"TIM=23-59-60", "?", {}},
        {"TIM=23-59", "?", {}},
        {"TIM", "TIM = 12 30 15", {}},
        {"TIM=0-0-0", "00 00 00", {}},
    });
}

TEST_F(Hvx7000, ClockAdvancesEachSecondAndWrapsAtMidnightWithoutMovingTheDate)
{
    Reply("DAT=31 12 2024");
    Reply("TIM=12-30-15");
    cParser::IncrementQXSeconds();
    EXPECT_EQ(Reply("TIM"), "TIM = 12 30 16");
    // Two seconds before midnight: the first tick gives 23 59 59, the second rolls all three
    // fields over to zero. The date, still 31 12 2024 afterwards, shows that the wrap carries
    // nothing into the day.
    Reply("TIM=23-59-58");
    cParser::IncrementQXSeconds();
    EXPECT_EQ(Reply("TIM"), "TIM = 23 59 59");
    cParser::IncrementQXSeconds();
    EXPECT_EQ(Reply("TIM"), "TIM = 00 00 00");
    EXPECT_EQ(Reply("DAT"), "DAT = 31 12 2024");

    // Shared by every source.
    cParser other;
    // A second parser that was never given a time reports the same clock, since the clock is
    // static and not part of a parser.
    other.SetCommandSet(cParser::CMDSET_HVX7000);
    other.Update("TIM");
    ASSERT_TRUE(other.ResponseAvailable());
    EXPECT_EQ(other.GetResponse(), "TIM = 00 00 00");

    cParser::ResetQxClock();
    EXPECT_EQ(Reply("DAT"), "DAT = 01 01 1900");
    EXPECT_EQ(Reply("TIM"), "TIM = 00 00 00");
}

TEST_F(Hvx7000, IdentityAndFixedReplies)
{
    // The identity reply ends in the instrument's serial number, so it needs a known one before
    // the steps run.
    ASSERT_TRUE(instrument->setSerialNumber("41000000"));
    // Several setters here only echo: NBA=XY12 answers XY12 and RPC=99.5 answers 99.5, but the
    // query that follows still gives the fixed value. PAS=1234 answers in the query's form
    // instead, and BRM=1 sends no reply at all.
    Run({
        {"IDN", "WEQ71 - Ver 1.8 - 41000000", {}},
        {"*IDN?", "WEQ71 - Ver 1.8 - 41000000", {}},
        {"UUN", "UUN = USER 1", {}},
        {"UUN=ABC", "USER 1", {}},
        {"NBA", "NBA = NONE", {}},
        {"NBA=XY12", "XY12", {}},
        {"NBA", "NBA = NONE", {}},
        {"PAS", "PAS = 0", {}},
        {"PAS=1234", "PAS = 0", {}},
        {"RPC", "RPC = 100.00", {}},
        {"RPC=99.5", "99.5", {}},
        {"RPC", "RPC = 100.00", {}},
        {"BRM", "BRM = 0", {}},
        {"BRM=1", "<none>", {}},
        {"INI", "ERR = 0", {}},
        {"ESC", "ESC = Y", {}},
        {"SAV", "SAV = Y", {}},
        {"PAC", "0.000000", {}},
        {"PMC", "1.000000", {}},
        {"LCL", "LCL = OK", {}},
    });
}

TEST_F(Hvx7000, ResetRepliesOnlyUnderTheCompatibilityOption)
{
    EXPECT_EQ(Reply("RST"), "<none>");
    cOption::bOptions[eOption::QX_COMPATIBILITY1] = true;
    EXPECT_EQ(Reply("RST"), "RST = Y");
}

TEST_F(Hvx7000, ErrorDigitTableAndPopOrder)
{
    // Five codes share digit 1, the remote codes spread over 2 to 8, and a code outside this
    // mapping, such as ERR_LC_OFFLINE, reads as 0, the same as no error.
    const struct
    {
        eErrorCode code;
        const char* reply;
    } digits[] = {
        {ERR_NONE, "ERR = 0"},
        {ERR_SYNTAX, "ERR = 1"},
        {ERR_PARAMETER, "ERR = 1"},
        {ERR_INDEX_OUT_OF_RANGE, "ERR = 1"},
        {ERR_FAILED_COMMAND, "ERR = 1"},
        {ERR_REMOTE_BAD_COMMAND, "ERR = 1"},
        {ERR_REMOTE_LC_UNSTABLE, "ERR = 2"},
        {ERR_REMOTE_LC_NOT_AT_ZERO, "ERR = 3"},
        {ERR_REMOTE_RESERVED_3, "ERR = 4"},
        {ERR_REMOTE_RESERVED_4, "ERR = 5"},
        {ERR_REMOTE_RESERVED_5, "ERR = 6"},
        {ERR_REMOTE_RESERVED_6, "ERR = 7"},
        {ERR_REMOTE_RESERVED_7, "ERR = 8"},
        {ERR_LC_OFFLINE, "ERR = 0"},
    };
    for (const auto& d : digits)
    {
        // Errors live in two places, the shared queue and the parser's own record of the latest
        // one. Both are emptied before each row, otherwise the digit of the row before could be
        // the one reported.
        cError::Clear();
        parser.Update("ERR"); // empties the parser's own record
        parser.parameterError(d.code, "X");
        EXPECT_EQ(Reply("ERR"), d.reply) << d.code;
    }

    // One error: reported from the record, again from the queue, then gone.
    cError::Clear();
    Reply("ERR");
    EXPECT_EQ(Reply("UNKNOWN"), "UNKNOWN ?");
    EXPECT_EQ(Reply("ERR"), "ERR = 1");
    EXPECT_EQ(Reply("ERR"), "ERR = 1");
    EXPECT_EQ(Reply("ERR"), "ERR = 0");

    // Several: the most recent first, then the queue from the oldest on.
    parser.parameterError(ERR_REMOTE_LC_UNSTABLE, "A");
    parser.parameterError(ERR_REMOTE_RESERVED_3, "B");
    parser.parameterError(ERR_REMOTE_LC_NOT_AT_ZERO, "C");
    for (const char* reply : {"ERR = 3", "ERR = 2", "ERR = 4", "ERR = 3", "ERR = 0"})
        EXPECT_EQ(Reply("ERR"), reply);
}

// The current head's data and settings, with its data file as the head manager writes it.
class Hvx7000Head : public Hvx7000
{
protected:
    // Saving first gives A1 a file on the card, so later checks can compare it before and after a
    // command. The lock is opened because most setters of head data refuse while it is on.
    void SetUp() override
    {
        Hvx7000::SetUp();
        ASSERT_TRUE(heads->isValidHeadSelected());
        ASSERT_EQ(heads->saveHeadData(), 1);
        instrument->setCalDisable(false);
    }
    // A head without a file gives an empty text, which is how the tests check that a file has gone
    // or was never made.
    std::string FileText(const std::string& serial)
    {
        return heads->getFileContents(cHeadMgr::getFilenameFromSN(serial));
    }
    // The record the head's file gives back.
    cHead FileHead(const std::string& serial)
    {
        // The file is found by serial number and parsed afresh, so the result shows what was saved
        // and not what the head manager has in memory. The head is returned as a copy. EXPECT is
        // used because an ASSERT cannot return from a function with a result.
        const std::string name = cHeadMgr::getFilenameFromSN(serial);
        const cHeadMgr::stParseHead& parsed = heads->parseHeadDataFile(heads->getFileContents(name), false, name);
        EXPECT_TRUE(parsed.isValid) << name;
        return parsed.head;
    }
    static std::vector<std::string> Refused(const std::string& parameter) { return {"Parameter Error: " + parameter}; }
    const std::vector<std::string> locked{"Failed Command Error: See: CALDISABLE"};
};

TEST_F(Hvx7000Head, HeadQuestionsInTheirOwnKeyWords)
{
    // The query's reply does not always repeat its keyword: SMV answers with MV, and RNG with the
    // bare value and unit.
    Run({
        {"NBC", "NBC = A1", {}},
        {"NPC", "NPC = ", {}},
        {"SPC", "SPC = 0.099997", {}},
        {"SMV", "MV = 7920", {}},
        {"RNG", "10.00 bar", {}},
    });
    // RNG follows the unit chosen with UPC: 10 bar times 14.5038 is 145.04 psi.
    ASSERT_EQ(Reply("UPC=1"), "1");
    EXPECT_EQ(Reply("RNG"), "145.04 psi");
}

TEST_F(Hvx7000Head, SettersSaveTheHeadFileOrRefuseWithoutChange)
{
    // The upper limit is taken from the head manager, and a value 1 % above it must be refused, so
    // the step stays right if the limit depends on the head.
    const double knLimit = heads->GetKnUpperLimit();
    // The line built with c_str() points into a temporary string. It lives until the end of this
    // whole statement, so the pointer is good during Run; steps kept in a variable for later use
    // would need strings that outlive them.
    Run({
        {"SPC=0.15", "0.15", {}},
        {"SPC", "SPC = 0.150000", {}},
        {"SPC=-0.1", "?", Refused("-0.1")},
        {("SPC=" + std::to_string(knLimit * 1.01)).c_str(), "?", Refused(std::to_string(knLimit * 1.01))},
        {"NPC=PC-77", "PC-77", {}},
        {"NPC=123456789", "?", Refused("123456789")},
        {"NPC", "NPC = PC-77", {}},
        {"UPC=2", "?", Refused("2")},
        {"UPC=-1", "?", Refused("-1")},
        {"UPC", "UPC = 0", {}},
        // The density changes the reading at once; the file keeps the value it had.
        {"SMV=7800.5", "7800.5", {}},
        {"SMV", "MV = 7800", {}},
        {"SMV=100001", "?", Refused("100001")},
    });
    // Read before the serial number is changed below, because the name of the file is derived from
    // that number.
    cHead saved = FileHead("A1");
    EXPECT_DOUBLE_EQ(saved.getKn(GAUGE), 0.15);
    EXPECT_EQ(saved.getPistonCylinderSerialNumber(), "PC-77");
    EXPECT_DOUBLE_EQ(saved.getPistonMassDensity(), 7920.0);
    EXPECT_DOUBLE_EQ(heads->GetPistonMassDensity(), 7800.5);

    // A new serial number gives the file a new name.
    Run({
        {"NBC=B-2", "?", Refused("B-2")},
        {"NBC=", "?", Refused("")},
        {"NBC=B2", "B2", {}},
        {"NBC", "NBC = B2", {}},
    });
    // The rename leaves no file under the old number, and the new one carries on the data set
    // earlier, PC-77 included.
    EXPECT_EQ(FileText("A1"), "");
    EXPECT_EQ(FileHead("B2").getSerialNumber(), "B2");
    EXPECT_EQ(FileHead("B2").getPistonCylinderSerialNumber(), "PC-77");
}

TEST_F(Hvx7000Head, KnAndDensityNeedANumberAboveZero)
{
    // Taken before the loop, so that twelve refusals (six values for two commands) must leave both
    // numbers and the whole text of the file exactly as they were.
    const std::string file = FileText("A1");
    const double kn = heads->GetKn();
    const double density = heads->GetPistonMassDensity();
    // A text without a number reads 0, and a Kn or a piston density of 0 is no head.
    for (const char* value : {"", "NAN", "ABC", "0", "-0", "1E300"})
    {
        for (const std::string command : {"SPC=", "SMV="})
        {
            const std::string line = command + value;
            EXPECT_EQ(Reply(line), "?") << line;
            EXPECT_EQ(TakeErrorTexts(), Refused(value)) << line;
        }
    }
    EXPECT_EQ(heads->GetKn(), kn);
    EXPECT_EQ(heads->GetPistonMassDensity(), density);
    EXPECT_EQ(FileText("A1"), file);
    // Ordinary small values still pass after the refusals, so the rule rejects zero and not merely
    // everything near it.
    EXPECT_EQ(Reply("SPC=0.11"), "0.11");
    EXPECT_EQ(Reply("SMV=0.5"), "0.5");
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});
}

TEST_F(Hvx7000Head, EditsAgreeInMemoryFileAndQueryAcrossARestartWithTheSameHeadSelected)
{
    // A second head on the card, which a start that lost the choice of head could select.
    ASSERT_EQ(heads->saveHeadData(MakeHead("Z9"), cHeadMgr::NO_HEAD), 1);
    // Emptied so that the second StartHeads works from the files the commands wrote and does not
    // bring the original A1 back.
    files.records.clear();
    // The part number is echoed with its trailing blanks but kept without them, and memory, file
    // and restart must agree on the trimmed PC12.
    Run({
        {"NPC=PC12   ", "PC12   ", {}},
        {"NPC", "NPC = PC12", {}},
        {"NBC=B2", "B2", {}},
        {"SPC=0.125", "0.125", {}},
    });
    EXPECT_EQ(FileHead("B2").getPistonCylinderSerialNumber(), "PC12");
    EXPECT_EQ(FileText("A1"), "");
    // Discards whatever is queued so far, so the check after the restart sees only errors raised
    // by the start itself.
    TakeErrorTexts();

    StartHeads();
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{}) << "the chosen head was found";
    Run({
        {"NBC", "NBC = B2", {}},
        {"NPC", "NPC = PC12", {}},
        {"SPC", "SPC = 0.125000", {}},
    });
}

TEST_F(Hvx7000Head, LocalGravityInMetresPerSecondSquared)
{
    // The warning is raised first so that its absence at the end proves that an accepted SGL=
    // cleared it.
    instrument->SetLocalGravityWarning(true);
    // The value 9.6 is accepted while 9.59 and 10.01 are refused, and the last query shows the
    // last accepted value. The query answers with GL, not SGL.
    Run({
        {"SGL=9.80665", "9.806650", {}},
        {"SGL=9.59", "?", Refused("9.59")},
        {"SGL=10.01", "?", Refused("10.01")},
        {"SGL=9.6", "9.600000", {}},
        {"SGL", "GL = 9.600000", {}},
    });
    EXPECT_FALSE(instrument->GetLocalGravityWarning());
}

TEST_F(Hvx7000Head, DigitsFilterAndStabilityWindow)
{
    // A 10 bar head shows 3 to 6 decimals (resolution 5 to 8).
    Run({
        {"DIG=4", "4", {}},
        {"DIG", "DIG = 4", {}},
        {"DIG=2", "?", Refused("2")},
        {"DIG=7", "?", Refused("7")},
        {"DIG=8", "?", Refused("8")},
        {"DIG", "DIG = 4", {}},
        {"FIL=3", "3", {}},
        {"FIL", "FIL = 3", {}},
        {"FIL=12", "12", {}},
        {"FIL", "FIL = 1", {}},
        {"FIL=HIGH", "HIGH", Refused("HIGH")},
        {"FIL", "FIL = 1", {}},
        {"ZST=0.005", "0.00500000", {}},
        {"ZST", "ZST = 0.0050", {}},
        {"ZST=5", "?", Refused("5")},
        {"ZST=X", "?", Refused("X")},
        {"ZST", "ZST = 0.0050", {}},
    });
    // The stored level is the 1 that was really applied, not the 12 that was echoed.
    EXPECT_EQ(StoredText(ePowerOn::FILTER_LEVEL), "1");
}

TEST_F(Hvx7000Head, GuardedSettersRefuseUnderTheCalibrationLockWithTheFileUntouched)
{
    instrument->setCalDisable(true);
    // Text, record and gravity are captured while the lock is on, before the first attempt, and
    // compared exactly afterwards: a refused setter may not touch even one of them.
    const std::string file = FileText("A1");
    const cHead record = heads->getCurrentHead();
    const double gravity = heads->GetLocalGravity().get_double(M_PER_S2);
    for (const char* line : {"SPC=0.12", "UPC=1", "SMV=7000", "NBC=C3", "NPC=P9", "OPI=0", "SPI=1"})
    {
        EXPECT_EQ(Reply(line), "?") << line;
        EXPECT_EQ(TakeErrorTexts(), locked) << line;
    }
    // SGL= sends no reply under the lock, where the other guarded setters answer "?"; the queued
    // error is the same.
    Run({{"SGL=9.7", "<none>", locked}});
    EXPECT_EQ(FileText("A1"), file);
    EXPECT_EQ(FileText("C3"), "");
    EXPECT_TRUE(heads->getCurrentHead() == record);
    EXPECT_EQ(heads->GetLocalGravity().get_double(M_PER_S2), gravity);

    // The client reads the refusal as a bad command and leaves the lock through the maker's set.
    parser.parameterError(ERR_NONE, "");
    cError::Clear();
    Reply("SPC=0.12");
    EXPECT_EQ(Reply("ERR"), "ERR = 1");
    instrument->setCalDisable(false);
    EXPECT_EQ(Reply("SPC=0.12"), "0.12");
}

TEST_F(Hvx7000Head, AFailedSaveAnswersTheRefusalAndKeepsTheHead)
{
    // A folder in the way of the temporary file makes the save fail.
    const std::string name = cHeadMgr::getFilenameFromSN("A1");
    // The nested x makes the folder non-empty, so a plain remove of that name cannot clear the way
    // for the temporary file.
    ASSERT_TRUE(cPathRoot::MakeDirectories(
        cPathRoot::Resolve(std::string(cHeadMgr::HEAD_DATA_DIRECTORY) + "." + name + ".new/x")));
    const double kn = heads->GetKn();
    const std::string file = FileText("A1");
    EXPECT_EQ(Reply("SPC=0.12"), "?");
    // The save reports its failure first, then the setter reports the parameter it could not
    // store. The head in memory must not keep 0.12 either, or it would differ from its file.
    EXPECT_EQ(TakeErrorTexts(),
              (std::vector<std::string>{"File transfer error - incomplete save: " + name, "Parameter Error: 0.12"}));
    EXPECT_EQ(heads->GetKn(), kn);
    EXPECT_EQ(FileText("A1"), file);
}

TEST_F(Hvx7000Head, WhileTheLoadCellIsBusyOnlyTheCommandSetKeywordsRun)
{
    cell.SetLoadCellState(cLoadCell::LOADCELL_ZERO);
    ASSERT_TRUE(cell.isBusy());
    const std::string file = FileText("A1");
    const cHead record = heads->getCurrentHead();
    // Walks the real table, so a keyword added later is held to the busy rule without a change
    // here. Rows without a handler and the command-set keywords are left out, the latter because
    // they must still work while busy.
    for (size_t i = 0; i < cParser::HVX7000_TABLE_SIZE; ++i)
    {
        const cParser::sCommand& row = cParser::HVX7000_TABLE[i];
        const std::string keyword = row.keyword;
        if (row.handler == nullptr || keyword.find("CMD") != std::string::npos)
            continue;
        // A keyword ending in "=" is a setter and gets a parameter that many would accept: "PUN="
        // is sent as "PUN=1". The other keywords are sent as they stand.
        const std::string line = keyword.back() == '=' ? keyword + "1" : keyword;
        EXPECT_EQ(Reply(line), "STS = 1") << line;
    }
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});
    EXPECT_EQ(FileText("A1"), file);
    EXPECT_TRUE(heads->getCurrentHead() == record);
    // The table also holds commands that start load-cell operations, such as TAR; an unchanged
    // state shows that none of them reached the cell.
    EXPECT_EQ(cell.getState(), cLoadCell::LOADCELL_ZERO);
    EXPECT_EQ(Reply("CMD"), "HVX7000");
}

// Every linearity table of the head with a correction that matters on a 10 bar head.
void FillLinearity(cHead& head)
{
    // Fills six tables, the user's and the factory's for three pressure types, with the same
    // values. Entry 5, for example, has true value 5.0, slope 1.001 and intercept 0.006. No
    // intercept is zero, so a unit change that skipped one would show. The defaults are set before
    // the points, which they would otherwise overwrite.
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        for (const bool factory : {false, true})
        {
            head.AllowNonNativeLinearity(true);
            cLinearity& t = factory ? head.getFactoryLinearity(type) : head.getLinearity(type);
            t.setRangeMin(0.0);
            t.setRangeMax(10.0);
            t.setDefaultAll();
            for (unsigned i = 0; i < Ui::LINEARITY_POINT_COUNT; ++i)
                ASSERT_TRUE(t.setTrueValue(i, 1.0 * i));
            for (unsigned i = 0; i < Ui::LINEARITY_SEGMENT_COUNT; ++i)
            {
                ASSERT_TRUE(t.setSlope(i, 1.0 + 0.0002 * i));
                ASSERT_TRUE(t.setIntercept(i, 0.001 * (i + 1)));
            }
        }
}

// Mass straight in counts, the unit of this set's load-cell replies.
class cCountsCell : public cStepLoadCell
{
public:
    void SetCounts(double counts) { mass = Mass(counts, COUNTS); }
    // Asked for a reading, as a driver asks its module; the module never answers.
    void AskUnanswered() { ReadingRequested(); }
};

class Hvx7000Cell : public Hvx7000
{
protected:
    // Swaps the base fixture's cell for one that takes counts directly and puts it in its reading
    // state, as a busy cell would answer STS = 1 to everything. The flag for a delayed reply is
    // static, so it is cleared before and after each test.
    void SetUp() override
    {
        Hvx7000::SetUp();
        counts.Reading();
        cObjects::loadCell = &counts;
        cParser::qxDelayedResponse = false;
    }
    void TearDown() override
    {
        cParser::qxDelayedResponse = false;
        Hvx7000::TearDown();
    }
    cCountsCell counts;
};

TEST_F(Hvx7000Cell, MassAndCountReadingsRightAligned)
{
    // SI prints the number in a field nine wide with six significant digits: 150000 fits, while
    // 2000000 turns into 2e+06. MPI rounds to whole counts instead, so 12.6 becomes 13 and 2000000
    // stays readable. The leading letters tell a stable reading from a moving one.
    const struct
    {
        double counts;
        int stable;
        const char* si;
        const char* mpi;
    } cases[] = {
        {150000, cLoadCell::STABILITY_STABLE, "S *   150000", "S 150000  Cnts"},
        {2000000, cLoadCell::STABILITY_STABLE, "S *    2e+06", "S 2000000  Cnts"},
        {12.6, cLoadCell::STABILITY_DYNAMIC, "SD*     12.6", "I 13  Cnts"},
        {-3, cLoadCell::STABILITY_DYNAMIC, "SD*       -3", "I -3  Cnts"},
    };
    ASSERT_EQ(Reply("PUN=11"), "11");
    for (const auto& c : cases)
    {
        counts.SetCounts(c.counts);
        counts.SetStable(c.stable);
        EXPECT_EQ(Reply("SI"), c.si) << c.counts;
        EXPECT_EQ(Reply("MPI"), c.mpi) << c.counts;
    }
    counts.SetCounts(150000);
    EXPECT_EQ(Reply("MPIR"), "150000");
    // MPR answers like MPIR but also sets the repeat flag; the next command, here STS, clears it
    // again.
    EXPECT_EQ(Reply("MPR"), "150000");
    EXPECT_TRUE(parser.GetRepeatFlag());
    EXPECT_EQ(Reply("STS"), "STS = 0");
    EXPECT_FALSE(parser.GetRepeatFlag());
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{});
}

TEST_F(Hvx7000Cell, CalibrationModeNeedsIOrE)
{
    // The first letter decides: INT is taken and answered as I. X is echoed too, but queues an
    // error and leaves the mode at I.
    Run({
        {"MCL=E", "E", {}},
        {"MCL", "MCL = E", {}},
        {"MCL=INT", "I", {}},
        {"MCL", "MCL = I", {}},
        {"MCL=X", "X", {"Parameter Error: X"}},
        {"MCL", "MCL = I", {}},
    });
}

TEST_F(Hvx7000Cell, LoadCellOperationsStartRefuseAndQueueTheirErrors)
{
    EXPECT_EQ(Reply("TAR"), "TAR = S");
    EXPECT_TRUE(counts.isBusy());
    EXPECT_EQ(Reply("T"), "STS = 1") << "the busy rule answers before the handler";
    // Returns the cell to reading; without it the next command would again meet the busy rule and
    // never reach its handler.
    counts.Reading();
    EXPECT_EQ(Reply("T"), "TA");
    counts.Reading();

    // Loaded: neither a span nor a cal test; not at rest: no span.
    counts.SetMassKg(0.5);
    Run({
        {"CAL", "CAL = N", {"2, Load Cell Not at Zero - Unable to cal"}},
        {"TST", "TST = N", {"2, Load Cell Not at Zero - Unable to cal"}},
    });
    counts.SetMassKg(0.0);
    counts.SetStable(cLoadCell::STABILITY_DYNAMIC);
    Run({{"CAL", "CAL = N", {"1, Load Cell Unstable - Unable to tare or cal"}}});
    // A refused CAL or TST must not leave a reply pending, or a client would later receive a
    // result it was never promised.
    EXPECT_FALSE(cParser::qxDelayedResponse);

    counts.Reading();
    // The source is noted when the operation starts, since the result comes later and has to go
    // back to whoever asked.
    parser.setParserSource(SOURCE_TCPIP);
    EXPECT_EQ(Reply("TST"), "TST = S");
    EXPECT_TRUE(cParser::qxDelayedResponse);
    EXPECT_EQ(cParser::getQxDelayedSource(), SOURCE_TCPIP);
    EXPECT_EQ(counts.getState(), cLoadCell::LOADCELL_CAL_TEST);
}

TEST_F(Hvx7000Cell, NoLoadCellGivesEachCommandItsOwnRefusal)
{
    ASSERT_EQ(Reply("PUN=11"), "11");
    cObjects::loadCell = nullptr;
    const std::vector<std::string> offline{"Load cell offline"};
    // The refusals differ by command and some use another keyword: TAR answers TST = 1 and T
    // answers TL. STS alone still answers normally and queues nothing.
    Run({
        {"STS", "STS = 0", {}},
        {"MPS", "STS = 1", offline},
        {"CAL", "CAL = N", offline},
        {"TST", "TST = N", offline},
        {"TAR", "TST = 1", offline},
        {"T", "TL", offline},
        {"SI", "?", offline},
        {"MPI", "?", offline},
        {"MPIR", "?", offline},
        {"MCL", "?", offline},
        {"MCL=I", "?", offline},
    });
    EXPECT_FALSE(cParser::qxDelayedResponse);
}

// A load cell whose module has gone silent has no reading for this set either.
TEST_F(Hvx7000Cell, AStaleReadingIsRefusedLikeNoLoadCell)
{
    ASSERT_EQ(Reply("PUN=11"), "11");
    counts.SetCounts(150000);
    // The request stays open while the clock moves on by 2,000,000 microseconds, two seconds,
    // after which the reading no longer counts as current. The 150000 is still held by the cell,
    // so a number in a reply would mean that its age was ignored.
    counts.AskUnanswered();
    clock.Advance(2000000);
    ASSERT_FALSE(counts.hasCurrentReading());
    const std::vector<std::string> offline{"Load cell offline"};
    Run({
        {"SI", "?", offline},
        {"MPI", "?", offline},
        {"MPIR", "?", offline},
    });
}

TEST_F(Hvx7000Cell, NextStablePressureWaitsOrUnderTheOptionAnswersAtOnce)
{
    ASSERT_EQ(Reply("PUN=11"), "11");
    counts.SetCounts(150000);
    parser.setParserSource(SOURCE_RS232);
    // The immediate answer has the unit but no value; the value follows once the reading is
    // stable, sent to the source recorded here.
    EXPECT_EQ(Reply("MPS"), "MPS :  Cnts");
    EXPECT_TRUE(counts.getUpdateNextStable());
    EXPECT_TRUE(cParser::qxDelayedResponse);
    EXPECT_EQ(cParser::getQxDelayedSource(), SOURCE_RS232);

    // Both marks of the waiting form are cleared, so finding them still clear after the second MPS
    // shows that the option avoids the wait altogether.
    counts.resetUpdateNextStable();
    cParser::qxDelayedResponse = false;
    cOption::bOptions[eOption::QX_COMPATIBILITY1] = true;
    const std::string kn = heads->getCurrentHead().getCalUnits() == PSI ? "  psi" : "  bar";
    EXPECT_EQ(Reply("MPS"), "S 150000  Cnts " + kn);
    EXPECT_FALSE(counts.getUpdateNextStable());
    EXPECT_FALSE(cParser::qxDelayedResponse);
}

TEST_F(Hvx7000, UserMultiplierAndHeadSlot)
{
    // A multiplier of 0 is refused and 2.5 stays. Slots are counted from 1 in this set and from 0
    // inside, so slot 0 is refused and the query adds one to the current index.
    Run({
        {"UUC=2.5", "2.5", {}},
        {"UUC", "2.5000000", {}},
        {"UUC=0", "?", {"Parameter Error: 0"}},
        {"UUC", "2.5000000", {}},
        {"BLC=0", "?", {"Parameter Error: 0"}},
        {"BLC=99", "?", {"Parameter Error: 99"}},
    });
    EXPECT_EQ(Reply("BLC"), "BLC = " + std::to_string(cObjects::currentHead + 1));
}

TEST_F(Hvx7000Cell, HeadQuestions)
{
    EXPECT_EQ(Reply("BLC"), "BLC = " + std::to_string(cObjects::currentHead + 1));
    EXPECT_EQ(Reply("ABS"), heads->GetCurrentPressureType() == ABSOLUTE ? "ABS = ON" : "ABS = OFF");
    EXPECT_EQ(Reply("UPC"), heads->getCurrentHead().getCalUnits() == PSI ? "UPC = 1" : "UPC = 0");
}

// Two clients of the remote manager; the instrument manager's 50 ms step sends the delayed reply.
struct sRemoteShared
{
    // The network configuration and the port file are in place before the first remote manager is
    // built. A free port is written so that the listener does not collide with one already in use.
    sRemoteShared()
    {
        cNetworkConfig::Install(&net);
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(FreeTcpPort()) + "\n");
    }
    cTempRoot root;
    cRecordingNetworkConfig net;
};

class Hvx7000Remote : public Hvx7000Cell
{
protected:
    void SetUp() override
    {
        static sRemoteShared* shared = new sRemoteShared(); // the registry's ports outlive every test
        (void)shared;
        Hvx7000Cell::SetUp();
        remote = std::make_unique<cRemoteMgr>();
        remote->ConstructData();
        remote->SetSourcePort(SOURCE_TCPIP, &tcp);
        remote->SetSourcePort(SOURCE_RS232, &serial);
        tcp.Connect();
        serial.Connect();
        cObjects::remoteMgr = remote.get();
        remote->setLoadCellReady(true);
        remote->SetCommandsets(cParser::CMDSET_HVX7000);
        // With no delay required, a new reading and 60 steps of 50 ms, three seconds of simulated
        // time, bring the pressure to stable. The MPS tests count on this: their delayed reply is
        // due at the very next step.
        heads->setPressureStableDelay(0.0);
        counts.newReading = 1;
        Step(60);
        ASSERT_TRUE(heads->isPressureStable());
    }
    void TearDown() override
    {
        // The global is cleared before the manager is destroyed, and the manager goes before the
        // base fixture takes down what it works with.
        cObjects::remoteMgr = nullptr;
        remote.reset();
        Hvx7000Cell::TearDown();
    }
    // One client line through the manager; what the client received.
    std::string Send(cCommMemory& port, const std::string& line)
    {
        // Only the manager is updated here, not the load cell, so the text returned is the direct
        // answer; delayed replies need Step. Taking the text also empties the port, which lets a
        // later check for "" prove silence.
        port.Inject(line + "\r\n");
        remote->Update();
        return port.TakeWritten();
    }
    // n steps of the 50 ms load-cell update.
    void Step(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            // Time moves first, so the load-cell update sees a full 50 ms gone by; the manager
            // runs last and handles what that update produced.
            clock.Advance(50000);
            instrument->UpdateLoadCell();
            remote->Update();
        }
    }
    cCommMemory tcp;
    cCommMemory serial;
    std::unique_ptr<cRemoteMgr> remote;
};

TEST_F(Hvx7000Remote, NextStablePressureReachesTheLastAskingSourceWhileTheReadingStaysStable)
{
    sensors.reading = "2.5000";
    EXPECT_EQ(Send(tcp, "MPS"), "MPS :   bar\r\n");
    EXPECT_EQ(Send(serial, "MPS"), "MPS :   bar\r\n");
    Step(1);
    EXPECT_EQ(tcp.TakeWritten(), "") << "the later request took the reply over";
    EXPECT_EQ(serial.TakeWritten(), "2.5000\r\n");
    Step(3);
    EXPECT_EQ(serial.TakeWritten(), "") << "one delayed reply per request";

    // Under the option the answer comes at once and nothing follows.
    cOption::bOptions[eOption::QX_COMPATIBILITY1] = true;
    const std::string reply = Send(tcp, "MPS");
    // Only the start is compared, as the pressure in the rest depends on the head and the load.
    EXPECT_EQ(reply.substr(0, 2), "S ");
    Step(2);
    EXPECT_EQ(tcp.TakeWritten(), "");
}

TEST_F(Hvx7000Remote, KnUnitToPsiAndBackKeepsTheCorrectedPressureAndSavesConvertedTables)
{
    instrument->setCalDisable(false);
    FillLinearity(heads->getCurrentHead());
    counts.SetMassKg(40.0);
    Step(2);
    const double before = heads->GetPressureDisplayed(BAR);
    // The comparisons below are relative to this pressure, so it has to be clearly above zero to
    // mean anything.
    ASSERT_GT(before, 1.0);
    cHead& head = heads->getCurrentHead();
    // Copied as plain numbers before the unit changes, because the tables are converted in place.
    // The gauge values also serve for the absolute tables below, since FillLinearity gave every
    // table the same ones.
    const double trueValue = head.getLinearity(GAUGE).getTrueValue(5);
    const double intercept = head.getLinearity(GAUGE).getIntercept(5);

    EXPECT_EQ(Send(tcp, "UPC=1"), "1\r\n");
    EXPECT_EQ(Send(tcp, "UPC"), "UPC = 1\r\n");
    Step(2);
    EXPECT_NEAR(heads->GetPressureDisplayed(BAR), before, 1e-9 * before);
    const std::string name = cHeadMgr::getFilenameFromSN("A1");
    cHead saved = heads->parseHeadDataFile(heads->getFileContents(name), false, name).head;
    EXPECT_EQ(saved.getKnUnits(), PSI);
    for (const bool factory : {false, true})
    {
        saved.AllowNonNativeLinearity(true);
        const cLinearity& t = factory ? saved.getFactoryLinearity(ABSOLUTE) : saved.getLinearity(ABSOLUTE);
        // By number: the true value 5.0 becomes 72.518869, the intercept 0.006 becomes 0.087023
        // and the range end 10 becomes 145.037738. Slopes are ratios and need no conversion.
        EXPECT_NEAR(t.getTrueValue(5), trueValue * 14.503773773, 1e-6) << factory;
        EXPECT_NEAR(t.getIntercept(5), intercept * 14.503773773, 1e-9) << factory;
        EXPECT_NEAR(t.getRangeMax(), 10.0 * 14.503773773, 1e-6) << factory;
    }

    // The same unit again converts nothing.
    EXPECT_EQ(Send(tcp, "UPC=1"), "1\r\n");
    EXPECT_EQ(Send(tcp, "UPC=0"), "0\r\n");
    Step(2);
    EXPECT_NEAR(heads->GetPressureDisplayed(BAR), before, 1e-9 * before);
    EXPECT_NEAR(heads->getCurrentHead().getLinearity(GAUGE).getTrueValue(5), trueValue, 1e-9);
}

TEST_F(Hvx7000Remote, SerialBaudRateThroughTheManager)
{
    // The refused 12 answers "?", leaves 115200 in force and is reported by ERR as digit 1.
    EXPECT_EQ(Send(tcp, "COM=19200"), "19200\r\n");
    EXPECT_EQ(Send(tcp, "COM"), "COM = 19200\r\n");
    EXPECT_EQ(Send(tcp, "COM=115200"), "115200\r\n");
    EXPECT_EQ(Send(tcp, "COM=12"), "?\r\n");
    EXPECT_EQ(Send(tcp, "COM"), "COM = 115200\r\n");
    EXPECT_EQ(Send(tcp, "ERR"), "ERR = 1\r\n");
}

TEST_F(Hvx7000Remote, CalTestAnswersTheWaitingSourceWithOrWithoutAResult)
{
    const struct
    {
        cLoadCell::eLoadCellCalTestState state;
        std::string delayed;
    } cases[] = {
        {cLoadCell::CALTEST_PASS, "TST =      500\r\n"},
        {cLoadCell::CALTEST_FAIL, "TST = N\r\n"},
    };
    for (const auto& c : cases)
    {
        // Ends the previous case's test state, so that TST meets an idle cell each time round.
        counts.Reading();
        counts.SetCalTestMassKg(0.5);
        EXPECT_EQ(Send(tcp, "TST"), "TST = S\r\n");
        EXPECT_EQ(Send(serial, "STS"), "STS = 1\r\n") << "busy in the test";
        // Stands in for the driver finishing its test. The next step sends the outcome: 0.5 kg
        // appears as 500, right-aligned in nine places, or N for a failure. It goes to the port
        // that sent TST, although the other one asked STS in between.
        counts.SetLoadCellState(c.state);
        Step(1);
        EXPECT_EQ(tcp.TakeWritten(), c.delayed);
        EXPECT_EQ(serial.TakeWritten(), "");
    }
}

TEST_F(Hvx7000Remote, SpanQueuesTheCalTestWhoseResultComesToTheCaller)
{
    counts.SetCalTestMassKg(0.5);
    ASSERT_EQ(Send(serial, "CAL"), "CAL = S\r\n");
    EXPECT_TRUE(cParser::qxDelayedResponse);
    // A successful span alone sends nothing. The caller's reply stays pending while the queued cal
    // test runs, and only that test's outcome, here a failure answered with N, reaches the port
    // that sent CAL.
    counts.SetLoadCellState(cLoadCell::SPAN_SUCCESS);
    Step(2);
    counts.Reading(); // the driver back in its reading loop starts what waits behind the span
    ASSERT_TRUE(counts.nextQueuedState());
    EXPECT_EQ(counts.getState(), cLoadCell::LOADCELL_CAL_TEST);
    EXPECT_EQ(serial.TakeWritten(), "");
    counts.SetLoadCellState(cLoadCell::CALTEST_FAIL);
    Step(1);
    EXPECT_EQ(serial.TakeWritten(), "TST = N\r\n");
    EXPECT_EQ(tcp.TakeWritten(), "");
}
} // namespace
