/*
 * Exercises the error record cError and the two queues it feeds: the remote queue, read with Pop,
 * and the display queue, read with GetTroubleshootRows and PopLocal. The queues, the change flag
 * and the uptime source are static and outlive each test, so the ErrorQueues fixture empties and
 * resets them first. The entry raised before main is checked by the first test defined, which has
 * to run while that entry is still queued. The table tests pin the text of the codes, and the row
 * tests pin the stamp and the line breaks of the troubleshooting screen.
 */
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Raised while static objects are constructed, before main and before any queue was used.
struct sRaisesBeforeMain
{
    // Runs during dynamic initialisation, where the order against static objects of other source
    // files is unspecified. A queue kept as an ordinary static object elsewhere might not be
    // constructed yet when this Push arrives, so the queues must come into being on first use.
    sRaisesBeforeMain()
    {
        cError err;
        err.SetOwner("static");
        err.Push(ERR_LC_INIT);
    }
} const raisesBeforeMain;

// Gives each test empty queues, a lowered change flag, no uptime source and a clock of its own.
// The members are new for each test, but the static state of cError is not, which is why SetUp has
// to undo what earlier tests left.
class ErrorQueues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cError::Clear();
        // PopLocal takes one entry at a time, so the display queue is drained in a loop of its
        // own.
        while (cError::sizeLocal() > 0)
            cError::PopLocal();
        // Reading the flag lowers it. This has to follow the clearing and the pops, since removing
        // an entry raises the flag again.
        cError::Change();
        cError::SetUptimeSource(nullptr);
    }
    // A test may install a source that captures one of its local variables by reference. Dropping
    // the source here keeps cError from calling it after that variable is gone.
    void TearDown() override { cError::SetUptimeSource(nullptr); }

    // The texts of the display queue, oldest first, read the way the troubleshooting
    // screen reads it (the queue is emptied).
    static std::vector<std::string> DrainLocal()
    {
        std::vector<std::string> texts;
        while (cError::sizeLocal() > 0)
        {
            // The wrapped rows are plain cuts of one text with no character dropped, not even the
            // blank at a break, so joining them without a separator gives the stamped text back.
            std::string joined;
            for (const auto& row : cError::GetTroubleshootRows())
                joined += row;
            texts.push_back(joined);
            // Reading the rows leaves the entry in place. Without this pop the loop would read the
            // oldest entry for ever.
            cError::PopLocal();
        }
        return texts;
    }

    // Must stay above scopedClock, which is built from it. Members are constructed in declaration
    // order and destroyed in reverse, so the clock exists for as long as the scope refers to it.
    cTestClock clock;
    cScopedClock scopedClock{clock};
};
} // namespace

// A plain TEST instead of TEST_F, since the fixture's SetUp would throw away the very entry this
// test looks for.
TEST(ErrorBeforeMain, PushDuringStaticConstructionReachesTheQueues)
{
    EXPECT_TRUE(cError::HasErrorCode(ERR_LC_INIT));
    EXPECT_EQ(cError::GetString(), "Load cell: Initialization error");
    // The exact count also demands that no other static object in the test program raises an error
    // before main.
    EXPECT_EQ(cError::sizeLocal(), 1u);
}

// The expected texts are written out in full, so a change of one character shows, even of the
// double blank in the motor current text. Three entries are given by number, 133 to 135, which
// ties their texts to the numeric values of the enumeration. The leading "0, ", "1, " and "2, " of
// the remote texts are part of the strings.
TEST(ErrorTable, QuotedTextsAreByteExact)
{
    struct
    {
        eErrorCode code;
        const char* text;
    } const cases[] = {
        {ERR_NONE, "No error"},
        {ERR_SYNTAX, "Syntax Error"},
        {eErrorCode::ERR_PARAMETER, "Parameter Error"},
        {ERR_FAILED_COMMAND, "Failed Command Error"},
        {ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE, "Command not supported for device"},
        {ERR_DEVICE_NOT_FOUND, "Device not found"},
        {ERR_COMMAND_NOT_SUPPORTED_BIDIRECTIONAL, "Command not supported in bidirectional mode"},
        {ERR_FILE_CHECK, "File Check Error"},
        {ERR_HDF_VERSION_UNRECOGNIZED, "Unrecognized Head File Version"},
        {ERR_HDF_SAVED_NOT_FOUND, "Saved HDF not found. Set to next available"},
        {ERR_HDF_NONE_FOUND, "No HDF found. Create new or copy from USB"},
        {ERR_SMART_HEAD_DISCONNECTED, "Smart Head Disconnected"},
        {ERR_SMART_HEAD_NOT_FOUND, "Smart Head not found"},
        {ERR_SMART_HEAD_NOT_ACTIVE, "Smart Head must be active head"},
        {ERR_FILE_TRANSFER, "File transfer error"},
        {ERR_FILE_TRANSFER_INCOMPLETE_SAVE, "File transfer error - incomplete save"},
        {ERR_FILE_CORRUPT, "File corrupt"},
        {ERR_FILE_CORRUPT_NO_TRANSFER, "File corrupt - unable to transfer"},
        {ERR_FILE_NOT_FOUND, "File not found"},
        {ERR_MOTOR_FAULT, "Motor fault detected"},
        {ERR_MOTOR_CURRENT_LIMIT,
         "Motor Fault: Motor exceeded current limit.  Please clean piston/cylinder or increase current limit"},
        {ERR_MOTOR_STATUS, "Motor Status Error"},
        {ERR_MOTOR_NOT_CONNECTED, "Motor Fault: Check motor cable"},
        {ERR_LC_OFFLINE, "Load cell offline"},
        {ERR_LC_BUSY, "Load cell busy"},
        {ERR_LC_INIT, "Load cell: Initialization error"},
        {ERR_LC_INIT_ID, "Load cell: Unable to initialize id"},
        {ERR_LC_INIT_BAD_ID, "Load cell: Initialization bad id"},
        {ERR_LC_INIT_MODE, "Load cell: Unable to initialize mode"},
        {ERR_LC_INIT_BAD_MODE, "Load cell: Initialization bad mode"},
        {ERR_LC_INIT_AUTOZERO, "Load cell: Unable to initialize autozero"},
        {ERR_LC_INIT_BAD_AUTOZERO, "Load cell: Initialization bad autozero"},
        {ERR_LC_INIT_UNITS, "Load cell: Unable to initialize units"},
        {ERR_LC_INIT_BAD_UNITS, "Load cell: Initialization bad units"},
        {ERR_LC_INIT_CAL, "Load cell: Unable to initialize calibration"},
        {ERR_LC_INIT_BAD_CAL, "Load cell: Initialization bad calibration"},
        {ERR_LC_INIT_MODE_TIMEOUT, "Load cell: Initialization mode setting timeout"},
        {ERR_LC_INIT_AUTOZERO_TIMEOUT, "Load cell: Initialization autozero setting timeout"},
        {ERR_LC_INIT_UNITS_TIMEOUT, "Load cell: Initialization unit setting timeout"},
        {ERR_LC_INIT_CAL_TIMEOUT, "Load cell: Initialization cal setting timeout"},
        {ERR_LC_INIT_BAUD_9600, "Load cell: Initialization baud rate 9600"},
        {ERR_LC_CAL_TEST_TIMEOUT, "Load cell: Cal Test process timed out"},
        {ERR_LC_CAL_TEST_ABORTED, "Load cell: Cal Test aborted"},
        {ERR_LC_CAL_TEST_NOT_POSSIBLE, "Load cell: Cal Test not possible"},
        {ERR_LC_CAL_TEST_NOT_PERFORMED, "Load cell: Cal Test not performed"},
        {ERR_LC_TARE_TIMEOUT, "Load cell: Tare process timed out"},
        {ERR_LC_TARE_DISABLE_NOT_PERFORMED, "Load cell: Tare disable not performed"},
        {ERR_LC_TARE_NOT_PERFORMED, "Load cell: Tare not performed"},
        {ERR_LC_TARE_LOWER_LIMIT, "Load cell: Tare lower limit exceeded"},
        {ERR_LC_TARE_UPPER_LIMIT, "Load cell: Tare upper limit exceeded"},
        {ERR_LC_ZERO_CAL_TIMEOUT, "Load cell: Zero calibration process timed out"},
        {ERR_LC_ZERO_CAL_NOT_STARTED, "Load cell: Zero calibration process not started"},
        {ERR_LC_ZERO_CAL_NOT_PERFORMED, "Load cell: Zero calibration not performed"},
        {ERR_LC_ZERO_LOWER_LIMIT, "Load cell: Zero lower limit exceeded"},
        {ERR_LC_ZERO_UPPER_LIMIT, "Load cell: Zero upper limit exceeded"},
        {ERR_LC_SPAN_CAL_PROCESS, "Load cell: Span calibration process error"},
        {ERR_LC_SPAN_CAL_NOT_STARTED, "Load cell: Span calibration process not started"},
        {ERR_LC_SPAN_ABORTED, "Load cell: Span process aborted"},
        {ERR_LC_SPAN_FIRST_TIMEOUT, "Load cell: Span first process timed out"},
        {ERR_LC_SPAN_SECOND_TIMEOUT, "Load cell: Span second process timed out"},
        {ERR_LC_EXERCISE_CAL_NOT_STARTED, "Load cell: Exercise calibration process not started"},
        {ERR_LC_EXERCISE_FIRST_TIMEOUT, "Load cell: Exercise first process timed out"},
        {ERR_LC_EXERCISE_SECOND_TIMEOUT, "Load cell: Exercise second process timed out"},
        {ERR_NO_SD_CARD, "No SD card found. Changes will not be saved."},
        {ERR_CONFIG_SAVE, "Error saving configuration"},
        {ERR_CONFIG_LOAD, "Error loading configuration"},
        {ERR_CONFIG_LOAD_SETTING, "Error loading configuration setting"},
        {ERR_CONFIG_NOT_SELECTED, "Select configuration before saving or loading"},
        {ERR_NVMEM_BACKUP, "Failed to backup nonvolatile"},
        {ERR_NVMEM_SANITIZE, "Failed to sanitize nonvolatile"},
        {ERR_NVMEM_RESTORE, "Failed to restore nonvolatile"},
        {ERR_LC_OVERRANGE, "The load cell was overranged"},
        {ERR_EMM_NOT_FOUND, "Environmental monitor module not found"},
        {ERR_HEAD_TEMP_NOT_FOUND, "Head Temp probe not found"},
        {ERR_AMBIENT_PRESS_UNREASONABLE, "Ambient pressure is an unreasonable value"},
        {ERR_AMBIENT_PRESS_OUT_OF_RANGE, "Ambient pressure out of compensated range"},
        {ERR_HUMIDITY_UNREASONABLE, "Relative humidity is an unreasonable value"},
        {ERR_HUMIDITY_OUT_OF_RANGE, "Relative humidity out of compensated range"},
        {ERR_AMBIENT_TEMP_UNREASONABLE, "Ambient temperature is an unreasonable value"},
        {ERR_AMBIENT_TEMP_OUT_OF_RANGE, "Ambient temperature out of compensated range"},
        {ERR_AMBIENT_PRESS_TOLERANCE, "Ambient pressure changed more than set amount, please re-zero or re-span"},
        {ERR_HUMIDITY_TOLERANCE, "Relative humidity changed more than set amount, please re-zero or re-span"},
        {ERR_HEAD_TEMP_TOLERANCE, "Head temperature changed more than set amount, please re-zero or re-span"},
        {ERR_AMBIENT_TEMP_TOLERANCE, "Ambient temperature changed more than set amount, please re-zero or re-span"},
        {ERR_AMBIENT_PRESS_IN_TOLERANCE, "Ambient pressure in tolerance"},
        {ERR_HUMIDITY_IN_TOLERANCE, "Relative humidity in tolerance"},
        {ERR_HEAD_TEMP_IN_TOLERANCE, "Head temperature in tolerance"},
        {ERR_AMBIENT_TEMP_IN_TOLERANCE, "Ambient temperature in tolerance"},
        {ERR_HEAD_TEMP_LINEARITY_TOLERANCE,
         "Head Temperature probe linearity coefficients out of tolerance, please re-linearize."},
        {ERR_BARO_LINEARITY_TOLERANCE, "Barometer linearity coefficients out of tolerance, please re-linearize."},
        {ERR_HEAD_LINEARITY_TOLERANCE, "Head linearity coefficients out of tolerance, please re-linearize."},
        {ERR_CAL_SPAN_BELOW_50, "Cal Error: Unable to set span below 50%"},
        {ERR_CAL_INVALID_HEAD, "Cal Error: Invalid head selected"},
        {static_cast<eErrorCode>(133), "Cal Error: Data entry incomplete"},
        {static_cast<eErrorCode>(134), "Cal Error: Unable to adjust. Check input data"},
        {static_cast<eErrorCode>(135), "Cal Error: Segment discontinuity"},
        {ERR_CAL_SAVE_LINEARITY, "Cal Error: Unable to save linearity"},
        {ERR_LIN_REF_DIRECTION_MISMATCH, "Direction mismatch: See LINEARITY_REF_DIRECTION"},
        {ERR_LIN_RDG_DIRECTION_MISMATCH, "Direction mismatch: See LINEARITY_RDG_DIRECTION"},
        {ERR_LIN_INDEX, "Linearity index: See LINEARITY_PTS"},
        {ERR_LIN_TRANSFER, "Linearity failed to transfer"},
        {eErrorCode::ERR_REMOTE_BAD_COMMAND, "0, Communication Error - Bad Command"},
        {ERR_REMOTE_LC_UNSTABLE, "1, Load Cell Unstable - Unable to tare or cal"},
        {ERR_REMOTE_LC_NOT_AT_ZERO, "2, Load Cell Not at Zero - Unable to cal"},
    };
    // EXPECT_STREQ compares the characters. EXPECT_EQ on two char pointers would compare addresses
    // and could fail for equal texts.
    for (const auto& c : cases)
        EXPECT_STREQ(cError::GetErrorString(c.code), c.text) << "code " << c.code;
}

TEST(ErrorTable, EveryCodeHasATextAndOutsideCodesAreUnknown)
{
    // Walks each value from 0 to ERROR_CODE_COUNT - 1, so the codes must be contiguous, and a code
    // added without a text fails here with its number.
    for (int code = 0; code < ERROR_CODE_COUNT; ++code)
        EXPECT_STRNE(cError::GetErrorString(static_cast<eErrorCode>(code)), "") << code;
    // The count itself is the first value past the end and -1 the first below the start, so a
    // lookup that tests one bound only fails one of these two checks.
    EXPECT_STREQ(cError::GetErrorString(static_cast<eErrorCode>(ERROR_CODE_COUNT)), "Unknown error");
    EXPECT_STREQ(cError::GetErrorString(static_cast<eErrorCode>(-1)), "Unknown error");
    // One code is sampled for each level. A message that a reading is back in tolerance travels as
    // an error code too, but ranks as information.
    EXPECT_EQ(cError::GetErrorLevel(ERR_NONE), ERROR_LEVEL_NONE);
    EXPECT_EQ(cError::GetErrorLevel(ERR_AMBIENT_PRESS_IN_TOLERANCE), ERROR_LEVEL_INFO);
    EXPECT_EQ(cError::GetErrorLevel(ERR_SYNTAX), ERROR_LEVEL_ERROR);
}

TEST_F(ErrorQueues, SettingTextsAndReadingTheRemoteQueue)
{
    // Joining puts ": " between the standard text and the given one: "Failed Command Error" and
    // "See: CALDISABLE" become "Failed Command Error: See: CALDISABLE". An empty given text is not
    // the same as none, so "Syntax Error: " keeps its separator. Without joining, the given text
    // stands alone and the code's own text is not used.
    struct
    {
        const char* what;
        eErrorCode code;
        const char* given; // nullptr: SetError(code) alone
        bool join;
        const char* queued;
    } const cases[] = {
        {"standard text", ERR_SYNTAX, nullptr, false, "Syntax Error"},
        {"joined", ERR_FAILED_COMMAND, "See: CALDISABLE", true, "Failed Command Error: See: CALDISABLE"},
        {"joined empty", ERR_SYNTAX, "", true, "Syntax Error: "},
        {"given alone", ERR_PARAMETER, "Parameter Error: 12X", false, "Parameter Error: 12X"},
        {"files", ERR_MAX_FILES, "30 files found", true, "Maximum number of files reached: 30 files found"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // With nothing queued, GetString answers the text of ERR_NONE. This also proves that the
        // round before left nothing behind.
        EXPECT_EQ(cError::GetString(), "No error");
        cError err;
        if (c.given)
            err.SetError(c.code, c.given, c.join);
        else
            err.SetError(c.code);
        EXPECT_EQ(cError::size(), 0u) << "SetError must not push";
        EXPECT_EQ(err.GetText(), c.queued);
        err.Push();
        EXPECT_EQ(cError::GetString(), c.queued);
        EXPECT_EQ(err.GetCode(), c.code) << "the record stays set after Push";
        // GetString shows the oldest entry, so an entry left here would hide the one the next
        // round pushes.
        cError::Clear();
    }
}

// Each queue holds 14 entries. The fifteenth push drops the oldest entry instead of refusing the
// new one.
TEST_F(ErrorQueues, FifteenPushesKeepTheFourteenNewestInBothQueues)
{
    cError err;
    const eErrorCode first = ERR_LC_INIT; // 34 .. 48
    // Fifteen different codes make each entry recognisable. Codes 34 to 48 go in, 34 falls out
    // when 48 arrives, and 35 is then the oldest in both queues.
    for (int i = 0; i < 15; ++i)
        err.Push(static_cast<eErrorCode>(first + i));
    EXPECT_EQ(cError::size(), 14u);
    EXPECT_EQ(cError::sizeLocal(), 14u);
    EXPECT_FALSE(cError::HasErrorCode(first));
    EXPECT_EQ(cError::GetString(), cError::GetErrorString(static_cast<eErrorCode>(first + 1)));

    const auto local = DrainLocal();
    ASSERT_EQ(local.size(), 14u);
    // The fixture removed the uptime source, and without one the stamp reads as zero uptime.
    EXPECT_EQ(local.front(), std::string("00:00:00:00 ") + cError::GetErrorString(static_cast<eErrorCode>(first + 1)));
    EXPECT_EQ(local.back(), std::string("00:00:00:00 ") + cError::GetErrorString(static_cast<eErrorCode>(first + 14)));
    EXPECT_EQ(cError::size(), 14u) << "the remote queue is read apart from the display queue";
}

TEST_F(ErrorQueues, PopMovesTheOldestIntoTheRecordAndClearsOnEmpty)
{
    cError raiser;
    raiser.Push(ERR_SYNTAX);
    raiser.Push(ERR_PARAMETER);

    // Owner and source are set before the first Pop, and the raiser has neither set. A Pop that
    // copied them from the entry, or cleared them on an empty queue, would lose "parser" or
    // SOURCE_TCPIP.
    cError reader;
    reader.SetOwner("parser");
    reader.SetSource(SOURCE_TCPIP);
    EXPECT_EQ(reader.Pop(), ERR_SYNTAX);
    EXPECT_EQ(reader.GetText(), "Syntax Error");
    EXPECT_EQ(reader.Pop(), ERR_PARAMETER);
    // The third Pop meets an empty queue. It answers ERR_NONE and also resets the record, so a
    // reader that loops until ERR_NONE does not keep the last error as a leftover.
    EXPECT_EQ(reader.Pop(), ERR_NONE);
    EXPECT_EQ(reader.GetCode(), ERR_NONE);
    EXPECT_EQ(reader.GetOwner(), "parser");
    EXPECT_EQ(reader.GetSource(), SOURCE_TCPIP);
    EXPECT_EQ(cError::sizeLocal(), 2u) << "Pop reads the remote queue only";
}

TEST_F(ErrorQueues, PopSpecificRemovesTheCodeFromBothQueues)
{
    cError err;
    err.Push(ERR_SMART_HEAD_DISCONNECTED);
    err.Push(ERR_LC_BUSY);
    // The same code is queued twice with another one between, so the removal has to go on past its
    // first match and leave the entry in the middle alone.
    err.Push(ERR_SMART_HEAD_DISCONNECTED);
    // Lowers the flag the pushes raised, so a raised flag below can come from PopSpecific alone.
    cError::Change();

    cError::PopSpecific(ERR_SMART_HEAD_DISCONNECTED);
    EXPECT_TRUE(cError::Change());
    EXPECT_FALSE(cError::HasErrorCode(ERR_SMART_HEAD_DISCONNECTED));
    EXPECT_EQ(cError::size(), 1u);
    EXPECT_EQ(DrainLocal(), std::vector<std::string>{"00:00:00:00 Load cell busy"});

    // DrainLocal has just popped an entry and raised the flag again, so it is lowered once more
    // before the call that should find nothing.
    cError::Change();
    cError::PopSpecific(ERR_SMART_HEAD_DISCONNECTED);
    EXPECT_FALSE(cError::Change()) << "nothing removed, nothing changed";
}

// PushExclusive answers whether it pushed. It holds an entry back while the same code and text is
// queued and was last seen within the window, and each refused call starts that time anew.
TEST_F(ErrorQueues, PushExclusiveWithinAndPastItsWindow)
{
    const std::string fatal = "Fatal loadcell error. Please contact manufacturer.";
    cError err;
    EXPECT_TRUE(err.PushExclusive(500, ERR_LC_INTERNAL, fatal));
    EXPECT_EQ(cError::GetString(), fatal) << "the given text replaces the standard text";

    // The clock counts microseconds and the window milliseconds, so this step is 400 ms of the 500
    // allowed.
    clock.Advance(400000);
    EXPECT_FALSE(err.PushExclusive(500, ERR_LC_INTERNAL, fatal)) << "within the window";
    clock.Advance(400000); // 800 ms after the push, but 400 ms after it was last seen
    EXPECT_FALSE(err.PushExclusive(500, ERR_LC_INTERNAL, fatal)) << "the stopwatch restarted";
    EXPECT_EQ(cError::size(), 1u);

    EXPECT_TRUE(err.PushExclusive(500, ERR_LC_INTERNAL, "Preload error")) << "another text is another entry";
    // Counted from the refused call, which restarted the time, this is one microsecond more than
    // the 500 ms window. The text is pushed again although its first entry is still queued, which
    // makes three entries: the fatal text, the preload text and the fatal text once more.
    clock.Advance(500001);
    EXPECT_TRUE(err.PushExclusive(500, ERR_LC_INTERNAL, fatal)) << "past the window";
    EXPECT_EQ(cError::size(), 3u);

    // The next two calls come without a clock step between them. The second is refused because an
    // empty text stands for the code's standard text in the comparison as well.
    EXPECT_TRUE(err.PushExclusive(500, ERR_LC_BUSY, ""));
    EXPECT_FALSE(err.PushExclusive(500, ERR_LC_BUSY, "")) << "empty text: the standard text, same entry";

    // No time passes before the next call, so only the missing entry, and not its age, can explain
    // why it pushes.
    cError::Clear();
    EXPECT_TRUE(err.PushExclusive(500, ERR_LC_INTERNAL, fatal)) << "gone from the remote queue";
}

TEST_F(ErrorQueues, PushExclusiveLooksAtEachQueueItFills)
{
    // A remote client pops its queue while the display queue still shows the entry: raising
    // it again fills the remote queue only, and the other way round.
    const std::string text = "Head temperature out of tolerance";
    cError err;
    ASSERT_TRUE(err.PushExclusive(500, ERR_HEAD_TEMP_TOLERANCE, text));
    // A second record pops what the first one pushed, since the queues belong to the class and not
    // to a record.
    cError remoteClient;
    ASSERT_EQ(remoteClient.Pop(), ERR_HEAD_TEMP_TOLERANCE);
    // True means that at least one queue took the entry. Here the remote queue goes from 0 to 1
    // while the display queue stays at 1. The clock is not advanced in this test, so presence
    // alone decides.
    EXPECT_TRUE(err.PushExclusive(500, ERR_HEAD_TEMP_TOLERANCE, text));
    EXPECT_EQ(cError::size(), 1u);
    EXPECT_EQ(cError::sizeLocal(), 1u) << "no duplicate on the display";

    // The sides are now swapped: the display queue is empty and the remote queue still holds the
    // entry.
    cError::PopLocal();
    EXPECT_TRUE(err.PushExclusive(500, ERR_HEAD_TEMP_TOLERANCE, text));
    EXPECT_EQ(cError::size(), 1u) << "no duplicate for the remote client";
    EXPECT_EQ(cError::sizeLocal(), 1u);
    EXPECT_FALSE(err.PushExclusive(500, ERR_HEAD_TEMP_TOLERANCE, text)) << "both hold it";
    EXPECT_EQ(cError::size(), 1u);
    EXPECT_EQ(cError::sizeLocal(), 1u);
}

TEST_F(ErrorQueues, ChangeIsSetByEveryQueueChangeAndClearedByReading)
{
    EXPECT_FALSE(cError::Change());
    cError err;
    err.Push(ERR_SYNTAX);
    // The first read reports the push and lowers the flag, so the second read, with nothing in
    // between, answers false.
    EXPECT_TRUE(cError::Change());
    EXPECT_FALSE(cError::Change());
    cError::PopLocal();
    EXPECT_TRUE(cError::Change());
    cError::Clear();
    EXPECT_TRUE(cError::Change());
    // The calls above already emptied both queues, so this pair removes nothing and must leave the
    // flag down.
    cError::Clear();
    cError::PopLocal();
    EXPECT_FALSE(cError::Change()) << "emptying empty queues changes nothing";
}

TEST_F(ErrorQueues, TroubleshootRowsCarryTheUptimeStampAndWrapAt48)
{
    // An empty display queue still gives one row to show, without a stamp.
    EXPECT_EQ(cError::GetTroubleshootRows(), std::vector<std::string>{"No error"});

    // 1 day, 2 hours, 3 minutes and 4 seconds in seconds, 93784, which the stamp shows as
    // 01:02:03:04.
    int64_t uptime = ((1 * 24 + 2) * 60 + 3) * 60 + 4;
    // Captured by reference, so assigning uptime later moves the time the source reports.
    cError::SetUptimeSource([&uptime] { return uptime; });
    cError err;
    err.Push(ERR_MOTOR_CURRENT_LIMIT);
    // 99 days, 23:59:59 is 8639999 seconds, the first value that gets no stamp. The rows of the
    // first entry are read after this change and still show 01:02:03:04, so the stamp is taken at
    // the push and not when it is displayed.
    uptime = ((99 * 24 + 23) * 60 + 59) * 60 + 59;
    err.Push(ERR_LC_BUSY);

    // The stamp's 12 characters count towards the 48. The first row ends after 47 because the next
    // blank is the last one within reach, and the second after 40 because " increase" would bring
    // it to 49. Each break keeps its blank at the start of the next row.
    const std::vector<std::string> motor = {
        "01:02:03:04 Motor Fault: Motor exceeded current",
        " limit.  Please clean piston/cylinder or",
        " increase current limit",
    };
    EXPECT_EQ(cError::GetTroubleshootRows(), motor);
    EXPECT_EQ(cError::sizeLocal(), 2u) << "the entry stays queued";
    cError::PopLocal();
    EXPECT_EQ(cError::GetTroubleshootRows(), std::vector<std::string>{"Load cell busy"}) << "no stamp from 99 days on";
}

// Both functions work on their arguments alone, so this test needs neither the fixture nor a
// queued entry.
TEST(ErrorRows, UptimeStampAndRowWrapping)
{
    EXPECT_EQ(cError::FormatUptimeStamp(0), "00:00:00:00 ");
    // 99 days are 8553600 seconds and 23:59:58 adds 86398, which makes this the last uptime with a
    // stamp. The blank after the stamp belongs to it, so an empty stamp leaves no gap before the
    // text.
    EXPECT_EQ(cError::FormatUptimeStamp(8639998), "99:23:59:58 ");
    EXPECT_EQ(cError::FormatUptimeStamp(8639999), "");

    const std::string a48(48, 'a');
    // A row breaks before its last blank, unless only blanks stand before that point, since such a
    // cut would give an empty or blank row. One blank and 48 letters therefore split after 48
    // characters, into the blank with 47 letters and a row with the last letter.
    struct
    {
        const char* what;
        std::string text;
        std::vector<std::string> rows;
    } const cases[] = {
        {"short", "abc def", {"abc def"}},
        {"exactly 48", a48, {a48}},
        {"no blank: hard cut", a48 + "bc", {a48, "bc"}},
        {"blank at 0 only: hard cut", " " + a48, {" " + a48.substr(0, 47), "a"}},
        {"leading blanks only: hard cut", "  " + a48, {"  " + a48.substr(0, 46), "aa"}},
        {"cut before the last blank", std::string(40, 'x') + " yy zz " + "tail", {std::string(40, 'x') + " yy zz", " tail"}},
        {"blank at 48 is beyond the row", a48 + " b", {a48, " b"}},
    };
    // In the "yy zz" case the blanks stand at 40, 43 and 46, so the first row takes 46 characters
    // and the rest is " tail". A blank at index 48 is the first character beyond the row and
    // cannot be chosen, so that text is cut at 48 and the blank opens the next row.
    for (const auto& c : cases)
        EXPECT_EQ(cError::WrapRows(c.text, 48), c.rows) << c.what;
}
