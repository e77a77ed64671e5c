// The command parser: splitting, the dispatch rules of both command sets, the handlers of the
// error queue, the repeat mode and the command set, and both keyword tables row by row.
#include "instrument/main/parser.h"
#include "tests/support/error-texts.h"
#include "instrument/main/calibration-guard.h"

#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/loadcell/load-cell.h"

#include "tests/main/busy-parser.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// The keyword tables as the instrument's command reference lists them: keyword, handler.
const char* const TOVRAK_ROWS = R"(
? getRemoteReading
ACQUIRE? getAcquire
ACTIVESCREEN setActiveScreen
ADDRESS? getGpibAddress
ADDRESS setGpibAddress
AMBPRESS? getAmbientPressure
AMBRH? getAmbientRH
AMBTEMP? getAmbientTemperature
ASSET_TAG setAssetTag
ASSET_TAG? getAssetTag
AUXDISP setAuxDisplay
AUXDISP? getAuxDisplay
AUTOZERO setAutoZeroLoadCell
AUTOZERO? getAutoZeroLoadCell
BARO? getBarometricPressure
BAROUNITS setBaroUnits
BAROUNITS? getBaroUnits
BACKUP_NON_VOLATILE backupNonVolatile
CALCULATE_AS_FOUND_LINEARITY calculateAsFoundLinearity
CALDISABLE setCalDisable
CALDISABLE? getCalDisable
CALSPAN setFactorySpan
CALSPAN? getFactorySpan
CALZERO setFactoryZero
CALZERO? getFactoryZero
CERR clearError
CERTIFICATE setSensorCert
CERTIFICATE? getSensorCert
CMDSET setCommandSet
CMDSET? getCommandSet
COUNTS? getCounts
CUSTOM setCustomLimits
CUSTOM? getCustomLimits
DECPT? getFractionalDigits
DEFAULT defaultData
DEVIATION? getDeviation
DEVIATION setDeviation
DHCP setDhcp
DHCP? getDhcp
DOC setDateOfCal
DOC? getDateOfCal
DOM? getDateOfManufacture
ECHO setEcho
ECHO? getEcho
ERROR? getError
EMM_WITHIN_TOLERANCE? getEMMWithinTolerance
FACTORY_LINEARITY_PTS setFactoryLinearityPoints
FACTORY_LINEARITY_PTS? getFactoryLinearityPoints
FACTORY_LINEARITY_SEG setFactoryLinearitySegment
FACTORY_LINEARITY_SEG? getFactoryLinearitySegment
FACTORY_LINEARITY_SLP setFactoryLinearitySlope
FACTORY_LINEARITY_SLP? getFactoryLinearitySlope
FACTORY_LINEARITY_INT setFactoryLinearityIntercept
FACTORY_LINEARITY_INT? getFactoryLinearityIntercept
FILTERTYPE setFilterType
FILTERTYPE? getFilterType
FILTER setFilter
FILTER? getFilter
FILTERLEN setFilterLength
FILTERLEN? getFilterLength
FILTERPCT setFilterPercent
FILTERPCT? getFilterPercent
GASDENSITY setHeadHeightGasDensity
GASDENSITY? getHeadHeightGasDensity
GASTEMP setHeadHeightGasTemp
GASTEMP? getHeadHeightGasTemp
GATEWAY setGateway
GATEWAY? getGateway
HEAD setCurrentHead
HEAD? getCurrentHead
HEADDATA? getHeadData
HEADTEMP? getHeadTemperature
HEIGHT setHeadHeight
HEIGHT? getHeadHeight
ID? getId
INDUSTRIAL setIndustrialLimits
INDUSTRIAL? getIndustrialLimits
INSTALL installSoftware
INSTRUMENT_TIME_ON? getInstrumentTimeOn
INSTRUMENT_TOTAL_TIME_ON? getInstrumentTotalTimeOn
RESET_INSTRUMENT_TIME_ON setResetInstrumentTimeOn
TOVRAK_RESET_INSTRUMENT_TOTAL_TIME_ON setResetInstrumentTotalTimeOn
MOTOR_TIME_ON? getMotorTimeOn
MOTOR_TOTAL_TIME_ON? getMotorTotalTimeOn
RESET_MOTOR_TIME_ON setResetMotorTimeOn
TOVRAK_RESET_MOTOR_TOTAL_TIME_ON setResetMotorTotalTimeOn
TOVRAK_RESET_OVERRANGES setResetLoadCellOverranges
INSTDOM setDateOfManufacture
INSTSN setSerialNumber
IP setIpAddress
IP? getIpAddress
KEYLOCK setKeylock
KEYLOCK? getKeylock
LANGUAGE setLanguage
LANGUAGE? getLanguage
LINEARITY_PTS setLinearityPoints
LINEARITY_PTS? getLinearityPoints
LINEARITY_REF_DIRECTION setLinearityReferenceDirection
LINEARITY_REF_DIRECTION? getLinearityReferenceDirection
LINEARITY_RDG_DIRECTION setLinearityReadingDirection
LINEARITY_RDG_DIRECTION? getLinearityReadingDirection
LINEARITY_REF setLinearityReference
LINEARITY_REF? getLinearityReference
LINEARITY_RDG setLinearityReading
LINEARITY_RDG? getLinearityReading
LINEARITY_REF_UP setLinearityReferenceUp
LINEARITY_REF_UP? getLinearityReferenceUp
LINEARITY_REF_DOWN setLinearityReferenceDown
LINEARITY_REF_DOWN? getLinearityReferenceDown
LINEARITY_RDG_UP setLinearityReadingUp
LINEARITY_RDG_UP? getLinearityReadingUp
LINEARITY_RDG_DOWN setLinearityReadingDown
LINEARITY_RDG_DOWN? getLinearityReadingDown
LINEARITY_SEG setLinearitySegment
LINEARITY_SEG? getLinearitySegment
LINEARITY_SLP setLinearitySlope
LINEARITY_SLP? getLinearitySlope
LINEARITY_INT setLinearityIntercept
LINEARITY_INT? getLinearityIntercept
LINEARITY_SET_DEFAULT setLinearityDefaultValues
LIST? getSensorList
LOADCELL_SN? getLoadCellSerialNumber
LOADCELL_TYPE? getLoadCellType
LOADTEMP? getLoadCellTemp
LOADZERO setLoadCellZero
LOADZERO_STATE? getLoadCellZeroState
LOADSPAN setLoadCellSpan
LOADSPAN_STATE? getLoadCellSpanState
LOADEXERCISE setLoadCellExercise
LOADEXERCISE_STATE? getLoadCellExerciseState
LOADEXERCISE_DWELL setLoadCellExerciseDwell
LOADEXERCISE_DWELL? getLoadCellExerciseDwell
LOADCELL_LINEARITY_SEG setLoadCellLinearitySegment
LOADCELL_LINEARITY_SEG? getLoadCellLinearitySegment
LOADCELL_LINEARITY_SLP setLoadCellLinearitySlope
LOADCELL_LINEARITY_SLP? getLoadCellLinearitySlope
LOADCELL_LINEARITY_INT setLoadCellLinearityIntercept
LOADCELL_LINEARITY_INT? getLoadCellLinearityIntercept
LOADCELL_FACTORY_LINEARITY_SEG setLoadCellFactoryLinearitySegment
LOADCELL_FACTORY_LINEARITY_SEG? getLoadCellFactoryLinearitySegment
LOADCELL_FACTORY_LINEARITY_SLP setLoadCellFactoryLinearitySlope
LOADCELL_FACTORY_LINEARITY_SLP? getLoadCellFactoryLinearitySlope
LOADCELL_FACTORY_LINEARITY_INT setLoadCellFactoryLinearityIntercept
LOADCELL_FACTORY_LINEARITY_INT? getLoadCellFactoryLinearityIntercept
LOADCELL_LINEARITY_SET_DEFAULT setLoadCellLinearityDefaultValues
LOADCELL_SAVE_LINEARITY saveLoadCellCustomerLinearity
LOADCELL_SAVE_FACTORY_LINEARITY saveLoadCellFactoryLinearity
LOCAL_GRAVITY_WARNING? getLocalGravityWarning
LOCALE setLocale
LOCALE? getLocale
LOCALGRAVITY setLocalGravity
LOCALGRAVITY? getLocalGravity
LOCALGRAVITYUNITS setLocalGravityUnits
LOCALGRAVITYUNITS? getLocalGravityUnits
MASS? getMass
MASSUNITS? getMassUnits
MASSUNITS setMassUnits
MOTOR_TYPE setMotorType
MOTOR_TYPE? getMotorType
MOTOR_LIMIT setMotorLimit
MOTOR_LIMIT? getMotorLimit
MOTOR_SPEED setMotorSpeed
MOTOR_SPEED? getMotorSpeed
MOTOR_CURRENT? getMotorCurrent
MOTOR_CURRENT_PEAK? getMotorCurrentPeak
MOTOR_CURRENT_PEAKRESET motorCurrentPeakReset
MOTOR_STATE setMotorState
MOTOR_STATE? getMotorState
NETMASK setNetmask
NETMASK? getNetmask
OPTION_ADD optionAdd
OPTION_REMOVE optionRemove
OPTIONS? getOptions
OUTFORM? getOutputFormat
OUTFORM setOutputFormat
OSVERSION? getOsVersion
PEAKMAX? getPeakMax
PEAKMIN? getPeakMin
PEAKRESET peakReset
PORT setPort
PORT? getPort
PRECISION setPrecision
PRECISION? getPrecision
PTYPE setPressureType
PTYPE? getPressureType
RANGEMAX? getRangeMax
RANGEMIN? getRangeMin
RATE? getRate
RELEASE? getRelease
REPEAT repeat
STOP stop
RUNITS setRateUnits
RUNITS? getRateUnits
RESET_LOCAL_GRAVITY_WARNING resetLocalGravityWarning
RESOLUTION setResolution
RESOLUTION? getResolution
RESTORE_NON_VOLATILE restoreNonVolatile
SANITIZE sanitize
SALES_SPECIAL? getSalesSpecial
SALES_SPECIAL setSalesSpecial
SAVE_CAL saveCustomerCal
SAVE_FACTORY saveFactoryCal
SAVE_LINEARITY saveCustomerLinearity
SAVE_FACTORY_LINEARITY saveFactoryLinearity
SAVE_SETTINGS_AND_EXECUTABLE_TO_PERMANENT_STORAGE saveSettingsAndExecutable
SBAUD setBaud
SBAUD? getBaud
SDATA setDataBits
SDATA? getDataBits
SENSOR setSensor
SENSOR? getSensor
SENSORID? getSensorId
SENSOR.ID? getSensorId
SENSOR.SN? getSensorSn
SENSOR.MANU? getSensorManu
SENSOR.MODEL? getSensorModel
SENSOR.VERSION? getSensorVersion
SENSOR.RANGE.MIN? getSensorRMin
SENSOR.RANGE.MAX? getSensorRMax
SENSOR.PTYPE? getSensorPtype
SENSOR.UNITS? getSensorUnits
SENSOR.COEFF? getSensorCoefficient
SENSOR.OC? getSensorOptionCode
SENSOR.ACC? getSensorAccuracy
SENSOR.ACCURACY? getSensorAccuracy
SENSOR.CERT setSensorCert
SENSOR.CERT? getSensorCert
SENSOR.DOC setSensorDOC
SENSOR.DOC? getSensorDOC
SENSOR.CALINTERVAL? getSensorCalInterval
SENSOR.ZDC? getSensorZeroDriftCompensation
SENSOR.SDC? getSensorSpanDriftCompensation
SENSOR.BDC? getSensorDriftCompensationDate
SENSOR.EDD? getSensorDaysSinceDriftCompensation
SENSOR.DATA.SAVE saveSensor
SENSORBD_VERSION? getSensorBoardVersion
SENSORBD_SN? getSensorBoardSN
SENSORBD_ID? getSensorBoardID
SETCALSPAN setFactorySpanAbsolute
SETCALZERO setFactoryZeroAbsolute
SETSPAN setSpanAbsolute
SETZERO setZeroAbsolute
SPAN setCustomerSpan
SPAN? getCustomerSpan
SPARITY setParity
SPARITY? getParity
SRQMASK setSrqMask
SRQMASK? getSrqMask
SSTOP setStopBits
SSTOP? getStopBits
STABLE? getStable
STABLEDELAY setStableDelay
STABLEDELAY? getStableDelay
STABLEWIN setStableWindow
STABLEWIN? getStableWindow
TARE setTare
TARE? getTare
TEMPS? getAllTemps
TERMCHAR setTerminationChar
TERMCHAR? getTerminationChar
TOUCHCAL setTouchCal
TUNNEL tunnel
TUNNEL_START tunnel
TUNNEL_STOP tunnel
TRANSFER_FACTORY_TO_LINEARITY transferFactoryToLinearity
TRANSFER_LINEARITY_TO_FACTORY transferLinearityToFactory
TRANSFER_LOADCELL_FACTORY_TO_LINEARITY transferLoadCellFactoryToLinearity
TRANSFER_LOADCELL_LINEARITY_TO_FACTORY transferLoadCellLinearityToFactory
TRANSFER_HDF transferHDF
TRANSFER_HDF_TO_SH_BACKUP transferToBackupSmartHead
UNCERTAINTY? getUncertainty
UNCERTAINTY_NOMINAL setNominalUncertainty
UNCERTAINTY_NOMINAL? getNominalUncertainty
UNCERTAINTY_CUTOFF setUncertaintyCutoff
UNCERTAINTY_CUTOFF? getUncertaintyCutoff
UNCERTAINTY_BASESN setMatchedBaseSerialNumber
UNCERTAINTY_BASESN? getMatchedBaseSerialNumber
UNCERTAINTY_MATCHED? getMatchedBase
UNITS setUnits
UNITS? getUnits
UNLOCK unlockAcquire
UPTIME? getUptime
UPTIME_ISO? getUptimeInIsoFormat
VACUUM? getResidualPressure
VALID? getReadingValid
VERSIONS? getVersions
ZERO setCustomerZero
ZERO? getCustomerZero
ZEROTIME? getZeroTime
ZERO_TIME? getZeroTime
ZEROTIME_ISO? getZeroTimeInIsoFormat
ZERO_TIME_ISO? getZeroTimeInIsoFormat
*IDN? getId
#*ID? getId
)";
// Rows are compared by position, so a row added to or moved in the parser's table has to be added
// or moved at the same place here. The text begins and ends with a line break, which leaves an
// empty first line for Rows to skip. A keyword with a trailing = is the setting form of the one
// without it.
const char* const HVX7000_ROWS = R"(
*IDN? getQxId
ABS getQxAbsolute
ATM getQxAmbientPressure
BLC= setQxMeasuringHeadNumber
BLC getQxMeasuringHeadNumber
BRM= setQxExternalBarometerInitialization
BRM getQxExternalBarometerInitialization
CAL setQxCalibration
CMD= setCommandSet
CMD getCommandSet
CMDSET setCommandSet
CMDSET? getCommandSet
COM= setQxBaud
COM getQxBaud
DAT= setQxDate
DAT getQxDate
DIG= setQxDigits
DIG getQxDigits
ERR getQxError
ESC setQxCancel
FIL= setQxFilter
FIL getQxFilter
HUM getQxHumidity
IDN getQxId
INI QxConfigureMeasuringCell
INSTALL installSoftware
LCL setQxLocalMode
MCL= setQxCalibrationMode
MCL getQxCalibrationMode
MPB getQxExternalBarometricPressure
MPI getQxImmediatePressure
MPR getQxRepeatedPressure
MPIR getQxPressure
MPS getQxNextStablePressure
MPV getQxVacuumPressure
MVC getQxCalibratedAirMassDensity
MVL getQxInstantAirMassDensity
NBA= setQxExternalBarometerSerialNumber
NBA getQxExternalBarometerSerialNumber
NBC= setQxHeadSerialNumber
NBC getQxHeadSerialNumber
NPC= setQxPistonCylinderSerialNumber
NPC getQxPistonCylinderSerialNumber
OPI= setQxVacuumOffset
OPI getQxVacuumOffset
PAC getQxDPMPa
PAS= setQxPasswordConfirmation
PAS getQxPasswordConfirmation
PMC getQxDPMPm
PUN= setQxPressureUnits
PUN getQxPressureUnits
RNG getQxHeadRange
RPC= setQxHeadTemperatureProbeResistance
RPC getQxHeadTemperatureProbeResistance
RST QxReset
SAV QxSave
SGL= setQxLocalGravity
SGL getQxLocalGravity
SI getQxMass
SMV= setQxCalMassDensity
SMV getQxCalMassDensity
SPC= setQxKn
SPC getQxKn
SPI= setQxVacuumSpan
SPI getQxVacuumSpan
STS getQxStatus
T setQxLoadCellTare
TAM getQxAmbientTemperature
TAR getQxStandardTare
TIM= setQxTime
TIM getQxTime
TPC getQxHeadTemperature
TST QxTest
UPC= setQxKnUnit
UPC getQxKnUnit
UUC= setQxUser1Multiplier
UUC getQxUser1Multiplier
UUN= setQxUser1Label
UUN getQxUser1Label
WNG QxCalibrationIndication
ZST= setQxStability
ZST getQxStability
#*ID? getId
)";

// Common form of a row from either source, the listings above or the parser's own tables, so that
// both can be compared as text.
struct sRow
{
    std::string keyword;
    std::string handler;
};

// Cuts a line at its last blank: "CMD= setCommandSet" gives the keyword CMD= and the handler
// setCommandSet. For a line with no blank rfind gives npos, and since npos + 1 is 0 the whole line
// would land in both fields and show up as a mismatch.
std::vector<sRow> Rows(const char* listing)
{
    std::vector<sRow> rows;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty())
            continue;
        const size_t blank = line.rfind(' ');
        rows.push_back({line.substr(0, blank), line.substr(blank + 1)});
    }
    return rows;
}

// Uses the handler's name and not its pointer, so a row whose handler is null still appears and is
// still compared.
std::vector<sRow> Rows(const cParser::sCommand* table, size_t size)
{
    std::vector<sRow> rows;
    for (size_t i = 0; i < size; ++i)
        rows.push_back({table[i].keyword, table[i].handlerName});
    return rows;
}

// The parser's option object reads the settings store: keep it out of the real one.
const cTempRoot& Root()
{
    static cTempRoot root;
    return root;
}

// A test gets its own parser, but the error queue is shared by the program. It is cleared before a
// test against what others left, and after it so that nothing is passed on.
struct Parser : ::testing::Test
{
    void SetUp() override
    {
        Root();
        cError::Clear();
    }
    void TearDown() override { cError::Clear(); }

    // The reply of one line, "" when none became available.
    std::string Reply(const std::string& line)
    {
        // The return value of Update is dropped, so "" may stand for a refused line as well as for
        // a command without a reply. Tests that need to tell them apart call Update themselves.
        // GetResponse may still hold an older reply, which is why ResponseAvailable is asked
        // first.
        parser.Update(line);
        return parser.ResponseAvailable() ? parser.GetResponse() : std::string();
    }

    // The remote queue's texts, oldest first; the queue is emptied.
    static std::vector<std::string> TakeErrors() { return TakeErrorTexts(); }

    // Takes the place of the display and counts the refreshes asked for. A call with false adds
    // nothing.
    struct cRefreshCounter : cDisplayUpdate
    {
        void setUpdateDisplay(bool update) override { count += update ? 1 : 0; }
        int count = 0;
    } refreshes;
    // Built from refreshes, so it has to be declared after it: members are destroyed in reverse
    // order, and the counter must still exist while this object does.
    cScopedDisplayUpdate scopedRefresh{refreshes};
    cParser parser;
};
} // namespace

TEST(ParserSplit, DelimitersAreControlBytesBlankEqualsAndFF)
{
    std::string delimiters;
    // An int counter is needed: a char could not reach 256 and the loop would not end. The
    // expected 34 are the 31 control bytes 0x01 to 0x1F, the blank, the equals sign and 0xFF. NUL
    // is left out, and so is 0x7F, although it too is a control byte.
    for (int b = 0; b < 256; ++b)
        if (cParser::IsDelimiter(static_cast<char>(b)))
            delimiters += static_cast<char>(b);
    EXPECT_EQ(delimiters.size(), 34u);
    EXPECT_FALSE(cParser::IsDelimiter('\0'));
    EXPECT_TRUE(cParser::IsDelimiter('\x01'));
    EXPECT_TRUE(cParser::IsDelimiter('\x1F'));
    EXPECT_TRUE(cParser::IsDelimiter(' '));
    EXPECT_TRUE(cParser::IsDelimiter('='));
    EXPECT_TRUE(cParser::IsDelimiter('\xFF'));
    EXPECT_FALSE(cParser::IsDelimiter('\x7F'));
    EXPECT_FALSE(cParser::IsDelimiter('\xFE'));
    EXPECT_FALSE(cParser::IsDelimiter(','));
}

// Leading delimiters are dropped, the keyword runs to the next delimiter, and the whole run of
// delimiters after it counts as one separator. From there the parameter is kept as it stands,
// blanks and = included, but it ends at a line break: PSI, a line end and KPA give just PSI. A
// carriage return between keyword and parameter is a plain separator and cuts nothing off.
TEST(ParserSplit, KeywordAndParameter)
{
    // The row with the embedded NUL is built with its length, 5, because a plain literal would
    // stop at the NUL. NUL is no delimiter, so it stays inside the keyword; the bytes of the UTF-8
    // letters stay together for the same reason.
    struct
    {
        std::string line;
        std::string keyword;
        std::string parameter;
    } const cases[] = {
        {"UNITS PSI", "UNITS", "PSI"},
        {"UNITS=PSI", "UNITS", "PSI"},
        {"UNITS    PSI", "UNITS", "PSI"},
        {"UNITS = PSI", "UNITS", "PSI"},
        {"UNITS\tPSI", "UNITS", "PSI"},
        {"UNITS PSI KPA", "UNITS", "PSI KPA"},
        {"UNITS PSI=KPA  X\t", "UNITS", "PSI=KPA  X\t"},
        {"=UNITS PSI", "UNITS", "PSI"},
        {"   UNITS PSI", "UNITS", "PSI"},
        {"UNITS", "UNITS", ""},
        {"UNITS  = \t", "UNITS", ""},
        {"\xFFUNITS\xFFPSI", "UNITS", "PSI"},
        {"UNITS PSI\r\nKPA", "UNITS", "PSI"},
        {"UNITS\rPSI", "UNITS", "PSI"},
        {std::string("A\0B C", 5), std::string("A\0B", 3), "C"},
        {"UNITS\x7F" "PSI", "UNITS\x7F" "PSI", ""},
        {"\xC3\xA9T\xC3\xA9 \xE2\x82\x82", "\xC3\xA9T\xC3\xA9", "\xE2\x82\x82"},
    };
    for (const auto& c : cases)
    {
        // Both strings start with old text to show that Split overwrites them. For the line UNITS
        // the parameter has to become empty and must not keep the old word.
        std::string keyword = "old";
        std::string parameter = "old";
        ASSERT_TRUE(cParser::Split(c.line, keyword, parameter)) << c.line;
        EXPECT_EQ(keyword, c.keyword) << c.line;
        EXPECT_EQ(parameter, c.parameter) << c.line;
    }
    std::string keyword;
    std::string parameter;
    // A line made up of delimiters, or of nothing, has no keyword, and Split reports that as
    // failure.
    for (const std::string line : {"", " ", "=", "\t\x01\x1F\xFF = "})
        EXPECT_FALSE(cParser::Split(line, keyword, parameter)) << line;
}

TEST_F(Parser, WhitespaceOnlyQueuesOneSyntaxErrorAndTouchesNothing)
{
    // A query and then REPEAT set up state that a blank line could spoil: the last query, the last
    // command and the repeat flag. The loop then has to find the same values after three such
    // lines.
    EXPECT_EQ(Reply("CMDSET?"), "TOVRAK");
    EXPECT_FALSE(Reply("REPEAT").size());
    ASSERT_TRUE(parser.GetRepeatFlag());
    for (const std::string line : {"", "    ", " = \t"})
    {
        EXPECT_FALSE(parser.Update(line));
        EXPECT_FALSE(parser.ResponseAvailable());
        EXPECT_EQ(parser.GetResponse(), "") << "the last reply stays as REPEAT left it";
        EXPECT_EQ(parser.getLastCommand(), "REPEAT");
        EXPECT_EQ(parser.getLastQuery(), "CMDSET?");
        EXPECT_TRUE(parser.GetRepeatFlag());
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Syntax Error: Only whitespace"});
    }
}

TEST_F(Parser, MakersSetLastCommandQueryAndUnknownKeywords)
{
    EXPECT_EQ(Reply("CMDSET?"), "TOVRAK");
    EXPECT_EQ(parser.getLastCommand(), "CMDSET?");
    EXPECT_EQ(parser.getLastQuery(), "CMDSET?");
    // A command moves the last command but not the last query, a query moves both. After this line
    // the pair is CMDSET and CMDSET?, and the refused lines below must leave it so.
    EXPECT_EQ(Reply("CMDSET TOVRAK"), "");
    EXPECT_EQ(parser.getLastCommand(), "CMDSET");
    EXPECT_EQ(parser.getLastQuery(), "CMDSET?");

    // Keywords of the other set, unknown ones, lower case, and keywords whose handler is not
    // there: refused without a reply and without an error of the parser's own (the manager
    // queues the syntax error).
    // A row whose handler is not built yet, whichever that is now.
    std::vector<std::string> lines = {"PUN", "CMD", "NOSUCH?", "cmdset?", "CMDSET?X"};
    // Searches the real table for a row with a null handler. If there is none, the loop adds
    // nothing and the fixed lines are tested alone.
    for (size_t i = 0; i < cParser::TOVRAK_TABLE_SIZE; ++i)
        if (cParser::TOVRAK_TABLE[i].handler == nullptr)
        {
            // The blank added is a delimiter and drops out when the line is split, so the keyword
            // still matches its row and the refusal comes from the missing handler.
            lines.push_back(std::string(cParser::TOVRAK_TABLE[i].keyword) + " ");
            break;
        }
    for (const std::string& line : lines)
    {
        EXPECT_FALSE(parser.Update(line)) << line;
        EXPECT_FALSE(parser.ResponseAvailable()) << line;
        EXPECT_EQ(parser.getLastCommand(), "CMDSET") << line;
        EXPECT_EQ(parser.getLastQuery(), "CMDSET?") << line;
    }
    EXPECT_EQ(cError::size(), 0u);
}

// Unlike the maker's set, this one takes an unknown line as handled: Update returns true, the line
// comes back with " ?" added and one error is queued. The last command stays as it was, CMD= in
// the rows here, since the line was not dispatched.
TEST_F(Parser, Hvx7000SetEqualsRuleUnknownKeywordsAndLastCommand)
{
    parser.SetCommandSet(cParser::CMDSET_HVX7000);
    EXPECT_EQ(parser.GetCommandSetString(), "HVX7000");
    // "CMDSET=TOVRAK" fails because the = turns the keyword into CMDSET=, which has no row,
    // whereas "CMD HVX=1" works because CMD= has one. CMDSET therefore needs a blank before its
    // parameter, as in the last row.
    struct
    {
        std::string line;
        std::string reply;
        unsigned set; // command set afterwards
        std::string lastCommand;
        size_t errors; // error 144 queued
    } const cases[] = {
        {"CMD", "HVX7000", 1, "CMD", 0},
        {"CMDSET?", "HVX7000", 1, "CMDSET?", 0},
        {"CMD=HVX", "", 1, "CMD=", 0},
        {"CMD = HVX7000", "", 1, "CMD=", 0},
        // "=" anywhere, also in the parameter, adds "=" to the keyword.
        {"CMD HVX=1", "", 1, "CMD=", 0},
        {"CMDSET=TOVRAK", "CMDSET=TOVRAK ?", 1, "CMD=", 1},
        {"UNITS?", "UNITS? ?", 1, "CMD=", 1},
        {"?", "? ?", 1, "CMD=", 1},
        {"  NOSUCH  ", "  NOSUCH   ?", 1, "CMD=", 1}, // the line as it came, blanks included
        {"CMDSET TOVRAK", "", 0, "CMDSET", 0},
    };
    // The rows run on one parser and in this order: the last command of a row is what an unknown
    // line after it must leave alone. The row that leaves the HVX7000 set has to be last.
    for (const auto& c : cases)
    {
        cError::Clear();
        EXPECT_TRUE(parser.Update(c.line)) << c.line;
        EXPECT_EQ(parser.ResponseAvailable(), !c.reply.empty()) << c.line;
        EXPECT_EQ(parser.GetResponse(), c.reply) << c.line;
        EXPECT_EQ(parser.GetCommandSet(), c.set) << c.line;
        EXPECT_EQ(parser.getLastCommand(), c.lastCommand) << c.line;
        EXPECT_EQ(parser.getLastQuery(), "") << "the HVX7000 set keeps no last query: " << c.line;
        ASSERT_EQ(cError::size(), c.errors) << c.line;
        if (c.errors > 0)
        {
            EXPECT_EQ(cError::GetString(), "0, Communication Error - Bad Command") << c.line;
        }
    }
}

TEST_F(Parser, RepeatFlagSetByRepeatClearedByStopAndEveryDispatchedLine)
{
    // REPEAT sets the flag, and the other lines here that reach a handler clear it, queries
    // included. NOSUCH and the blank line reach none, so a running repeat goes on through them.
    struct
    {
        std::string line;
        bool flag;
    } const steps[] = {
        {"REPEAT", true}, {"STOP", false},   {"REPEAT", true}, {"NOSUCH", true}, {"   ", true},
        {"CMDSET?", false}, {"REPEAT", true}, {"ERROR?", false},
    };
    for (const auto& s : steps)
    {
        parser.Update(s.line);
        EXPECT_EQ(parser.GetRepeatFlag(), s.flag) << s.line;
    }
    parser.Update("REPEAT");
    // Changing the set in code leaves the flag alone, so it is still up when the unknown line
    // arrives.
    parser.SetCommandSet(cParser::CMDSET_HVX7000);
    parser.Update("NOSUCH");
    EXPECT_TRUE(parser.GetRepeatFlag()) << "an unknown line is answered but not dispatched";
    parser.Update("CMD");
    EXPECT_FALSE(parser.GetRepeatFlag());
}

// With a sensor board the same commands also release its motor hold
// (parser-sensor-board-test); here there is none, and nothing breaks.
TEST_F(Parser, ErrorQueryTakesTheOldestAndCerrEmptiesTheQueue)
{
    ASSERT_EQ(cObjects::sensorBoard, nullptr);
    EXPECT_EQ(Reply("ERROR?"), "No error");

    // Queued directly, so that the order is known without relying on another command to fail. A
    // query takes one entry, so two queries empty a queue of two.
    parser.parameterError(ERR_PARAMETER, "FIRST");
    parser.parameterError(ERR_PARAMETER, "SECOND");
    EXPECT_EQ(Reply("ERROR?"), "Parameter Error: FIRST");
    EXPECT_EQ(Reply("ERROR?"), "Parameter Error: SECOND");
    EXPECT_EQ(cError::size(), 0u);

    parser.parameterError(ERR_PARAMETER, "A");
    parser.parameterError(ERR_PARAMETER, "B");
    EXPECT_EQ(Reply("CERR"), "");
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_EQ(Reply("ERROR?"), "No error");
    EXPECT_EQ(Reply("CERR"), "");
}

// The code given is kept, but the text starts the same way with both codes tried:
// ERR_REMOTE_BAD_COMMAND with "Empty data" still reads "Parameter Error: Empty data".
TEST_F(Parser, ParameterErrorQueuesExactlyItsText)
{
    parser.parameterError(ERR_PARAMETER, "12 X");
    parser.parameterError(ERR_REMOTE_BAD_COMMAND, "Empty data");
    cError reader;
    // Pop moves the oldest entry into reader and returns its code; GetText then speaks of that
    // entry, so the calls have to come in this order.
    ASSERT_EQ(reader.Pop(), ERR_PARAMETER);
    EXPECT_EQ(reader.GetText(), "Parameter Error: 12 X");
    ASSERT_EQ(reader.Pop(), ERR_REMOTE_BAD_COMMAND);
    EXPECT_EQ(reader.GetText(), "Parameter Error: Empty data");
}

TEST_F(Parser, CommandSetParameter)
{
    // 0 is the TOVRAK set and 1 the HVX7000 set. The parameter is searched for TOV and then for
    // HVX, so XTOVX is enough to pick TOVRAK. Neither 1 nor 7000 contains one of them: the set
    // stays as it was and the parameter comes back in the error.
    struct
    {
        unsigned from;
        std::string line;
        unsigned to;
        std::vector<std::string> errors;
    } const cases[] = {
        {0, "CMDSET HVX7000", 1, {}},
        {0, "CMDSET 1", 0, {"Parameter Error: 1"}},
        {0, "CMDSET", 0, {"Parameter Error: "}},
        {1, "CMDSET TOVRAK", 0, {}},
        {1, "CMD=HVX", 1, {}},
        {1, "CMD= XTOVX", 0, {}},
        {1, "CMD=HVX TOV", 0, {}}, // "TOV" is looked for first
        {1, "CMD=7000", 1, {"Parameter Error: 7000"}},
    };
    for (const auto& c : cases)
    {
        parser.SetCommandSet(static_cast<cParser::eCommandSet>(c.from));
        // Read after SetCommandSet, so that just the refreshes asked for by the line itself are
        // counted. The counter is not reset between rows, hence the comparison with before + 1.
        const int before = refreshes.count;
        EXPECT_TRUE(parser.Update(c.line)) << c.line;
        EXPECT_FALSE(parser.ResponseAvailable()) << c.line;
        EXPECT_EQ(parser.GetCommandSet(), c.to) << c.line;
        EXPECT_EQ(TakeErrors(), c.errors) << c.line;
        EXPECT_EQ(refreshes.count, before + 1) << "refresh in every case: " << c.line;
    }
}

TEST_F(Parser, SourceAndDelayedReplyMark)
{
    cParser other;
    // The numbers 10, 12 and 15 are replaced by SOURCE_SYSTEM, while 9 below is kept as given.
    for (const int s : {10, 12, 15})
    {
        parser.setParserSource(static_cast<eSource>(s));
        EXPECT_EQ(parser.getParserSource(), SOURCE_SYSTEM) << s;
    }
    parser.setParserSource(SOURCE_USB);
    other.setParserSource(static_cast<eSource>(9));
    EXPECT_EQ(other.getParserSource(), 9);

    // The mark and its source are static and thus shared by the parsers: other overwrites what
    // parser set. Reading the source leaves the mark up, but getQxDelayedResponse clears it as it
    // returns it, so a caller has to keep the answer if it is needed twice.
    EXPECT_FALSE(cParser::getQxDelayedResponse());
    parser.enableQxDelayedResponse();
    EXPECT_EQ(cParser::getQxDelayedSource(), SOURCE_USB);
    other.enableQxDelayedResponse();
    EXPECT_EQ(cParser::getQxDelayedSource(), 9) << "a newer request moves the mark";
    EXPECT_TRUE(cParser::getQxDelayedResponse());
    EXPECT_FALSE(cParser::getQxDelayedResponse()) << "reading clears it";
}

TEST(ParserTables, BothTablesRowByRow)
{
    const std::vector<sRow> tables[][2] = {
        {Rows(cParser::TOVRAK_TABLE, cParser::TOVRAK_TABLE_SIZE), Rows(TOVRAK_ROWS)},
        {Rows(cParser::HVX7000_TABLE, cParser::HVX7000_TABLE_SIZE), Rows(HVX7000_ROWS)},
    };
    for (const auto& t : tables)
    {
        const std::vector<sRow>& actual = t[0];
        const std::vector<sRow>& expected = t[1];
        // ASSERT, as the loop indexes both lists with one counter and would run past the end of a
        // shorter one.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
        {
            EXPECT_EQ(actual[i].keyword, expected[i].keyword) << "row " << i;
            EXPECT_EQ(actual[i].handler, expected[i].handler) << "row " << i << " " << expected[i].keyword;
        }
    }
}

TEST(ParserTables, CountsSharedHandlersAndAliases)
{
    const auto tovrak = Rows(cParser::TOVRAK_TABLE, cParser::TOVRAK_TABLE_SIZE);
    const auto hvx = Rows(cParser::HVX7000_TABLE, cParser::HVX7000_TABLE_SIZE);
    // Turns the rows around, from a handler to the keywords that lead to it. The keywords keep
    // table order, so the alias lists below fix that order too.
    auto byHandler = [](const std::vector<sRow>& rows) {
        std::map<std::string, std::vector<std::string>> map;
        for (const auto& r : rows)
            map[r.handler].push_back(r.keyword);
        return map;
    };
    const auto tovrakHandlers = byHandler(tovrak);
    const auto hvxHandlers = byHandler(hvx);
    // The differences match the aliases listed further down. 294 - 284 = 10: two extra keywords
    // each for getId and tunnel, one each for the other six handlers. 83 - 80 = 3: one extra for
    // each of three handlers.
    EXPECT_EQ(tovrak.size(), 294u);
    EXPECT_EQ(tovrakHandlers.size(), 284u);
    EXPECT_EQ(hvx.size(), 83u);
    EXPECT_EQ(hvxHandlers.size(), 80u);

    // Handlers that can be reached from both sets. The command set pair has to be among them, or a
    // client could enter a set and find no way back.
    std::set<std::string> shared;
    for (const auto& h : tovrakHandlers)
        if (hvxHandlers.count(h.first) > 0)
            shared.insert(h.first);
    EXPECT_EQ(shared, (std::set<std::string>{"getId", "installSoftware", "getCommandSet", "setCommandSet"}));

    using tAliases = std::map<std::string, std::vector<std::string>>;
    tAliases tovrakAliases;
    for (const auto& h : tovrakHandlers)
        if (h.second.size() > 1)
            tovrakAliases.insert(h);
    EXPECT_EQ(tovrakAliases, (tAliases{
                                 {"getId", {"ID?", "*IDN?", "#*ID?"}},
                                 {"getSensorId", {"SENSORID?", "SENSOR.ID?"}},
                                 {"getSensorAccuracy", {"SENSOR.ACC?", "SENSOR.ACCURACY?"}},
                                 {"setSensorCert", {"CERTIFICATE", "SENSOR.CERT"}},
                                 {"getSensorCert", {"CERTIFICATE?", "SENSOR.CERT?"}},
                                 {"tunnel", {"TUNNEL", "TUNNEL_START", "TUNNEL_STOP"}},
                                 {"getZeroTime", {"ZEROTIME?", "ZERO_TIME?"}},
                                 {"getZeroTimeInIsoFormat", {"ZEROTIME_ISO?", "ZERO_TIME_ISO?"}},
                             }));
    tAliases hvxAliases;
    for (const auto& h : hvxHandlers)
        if (h.second.size() > 1)
            hvxAliases.insert(h);
    EXPECT_EQ(hvxAliases, (tAliases{
                              {"getQxId", {"*IDN?", "IDN"}},
                              {"setCommandSet", {"CMD=", "CMDSET"}},
                              {"getCommandSet", {"CMD", "CMDSET?"}},
                          }));
    // Here getId has a single keyword and so does not show up among the aliases; *IDN? goes to
    // getQxId in this set.
    EXPECT_EQ(hvxHandlers.at("getId"), std::vector<std::string>{"#*ID?"});

    // A keyword may have one row in a set. Lower-case letters are ruled out because the parser
    // compares keywords with their case, as the refused cmdset? shows.
    for (const auto* rows : {&tovrak, &hvx})
    {
        std::set<std::string> keys;
        for (const auto& r : *rows)
        {
            EXPECT_TRUE(keys.insert(r.keyword).second) << "entered twice: " << r.keyword;
            for (const char c : r.keyword)
                EXPECT_FALSE(c >= 'a' && c <= 'z') << r.keyword;
        }
    }
}

namespace
{
// A load cell whose state the test sets; busy by the base class's own rule.
class cTestLoadCell final : public cLoadCell
{
public:
    // Sets the base class's state member directly, so a test can pick a state without running the
    // operation that leads to it.
    void SetState(eLoadCellState s) { state = s; }

    int Update() override { return 0; }
    bool setOnline(bool) override { return true; }
    bool isStable() override { return true; }
    bool zero() override { return true; }
    bool span() override { return true; }
    bool tare(bool) override { return true; }
    bool cal_test() override { return true; }
    bool exercise() override { return true; }
    bool abortExercise() override { return true; }
    // Asks the base class's rule about the current state, so the tests follow the real choice of
    // busy states instead of a copy. The other overrides are stubs with fixed results.
    bool isBusy() override { return BusyState(); }
    bool saveSettings() override { return true; }
    Temperature getLoadCellTemperature() override { return Temperature(); }
    bool isWithinTolerance(eLoadCellCalType) override { return true; }
    void setCalibrated(eLoadCellCalType) override {}
};

// Adds a load cell to the parser fixture without putting it into cObjects; the tests do that.
// TearDown takes it out again because the global would otherwise point to a destroyed member.
struct BusyRule : Parser
{
    void TearDown() override
    {
        cObjects::loadCell = nullptr;
        Parser::TearDown();
    }
    cTestLoadCell loadCell;
    cBusyParser busyParser;
};
} // namespace

TEST_F(BusyRule, OnlyCommandSetKeywordsRunWhileTheLoadCellIsBusy)
{
    // Two expected replies per line, for an idle and a busy cell. PUN is held back with STS = 1,
    // whereas a keyword containing CMD goes through. NOSUCH gets the same answer in both columns:
    // an unknown line is answered as such whatever the cell is doing.
    struct
    {
        std::string line;
        std::string idle;
        std::string busy;
    } const cases[] = {
        {"PUN", "ECHO ", "STS = 1"},
        {"PUN = 3", "ECHO 3", "STS = 1"},
        {"XCMDX 1", "ECHO 1", "ECHO 1"}, // "CMD" anywhere in the keyword
        {"CMD", "HVX7000", "HVX7000"},
        {"RNG", "RNG ?", "RNG ?"},       // no handler: answered as unknown, busy or not
        {"NOSUCH", "NOSUCH ?", "NOSUCH ?"},
    };
    // The first row pairs a null cell with a state that is busy further down in the table: without
    // a cell the state has no say.
    struct
    {
        const char* what;
        cLoadCell* cell;
        cLoadCell::eLoadCellState state;
        bool busy;
    } const conditions[] = {
        {"no load cell", nullptr, cLoadCell::LOADCELL_ZERO, false},
        {"reading", &loadCell, cLoadCell::LOADCELL_UPDATE, false},
        {"offline", &loadCell, cLoadCell::LOADCELL_OFFLINE, false},
        {"initialising", &loadCell, cLoadCell::LOADCELL_INITIALIZE, true},
        {"in a zero", &loadCell, cLoadCell::LOADCELL_ZERO, true},
        {"in a span", &loadCell, cLoadCell::LOADCELL_SPAN, true},
    };
    for (const auto& condition : conditions)
    {
        loadCell.SetState(condition.state);
        cObjects::loadCell = condition.cell;
        for (const auto& c : cases)
        {
            cError::Clear();
            EXPECT_TRUE(busyParser.Update(c.line)) << condition.what << ": " << c.line;
            ASSERT_TRUE(busyParser.ResponseAvailable()) << condition.what << ": " << c.line;
            EXPECT_EQ(busyParser.GetResponse(), condition.busy ? c.busy : c.idle) << condition.what << ": " << c.line;
            // A trailing ? marks a line answered as unknown, which queues one error. The busy
            // answer STS = 1 ends otherwise and must queue none, and the same goes for an ECHO.
            EXPECT_EQ(cError::size(), busyParser.GetResponse().back() == '?' ? 1u : 0u) << c.line;
        }
        // Leaving the set works while busy.
        EXPECT_TRUE(busyParser.Update("CMD=TOVRAK")) << condition.what;
        EXPECT_EQ(busyParser.GetCommandSet(), 0u) << condition.what;
        // CMD=TOVRAK has just left the HVX7000 set, which the next condition needs again.
        busyParser.SetCommandSet(cParser::CMDSET_HVX7000);
    }
}

// Repeats the check on the parser's own tables, with the cell in a zero from start to end. UNITS?
// belongs to the other set, so it is answered as unknown and not as busy.
TEST_F(BusyRule, RealTablesServeTheCommandSetKeywordsWhileBusy)
{
    loadCell.SetState(cLoadCell::LOADCELL_ZERO);
    cObjects::loadCell = &loadCell;
    parser.SetCommandSet(cParser::CMDSET_HVX7000);
    EXPECT_EQ(Reply("CMD"), "HVX7000");
    EXPECT_EQ(Reply("CMDSET?"), "HVX7000");
    EXPECT_EQ(Reply("UNITS?"), "UNITS? ?");
    EXPECT_EQ(Reply("CMDSET TOVRAK"), "");
    EXPECT_EQ(parser.GetCommandSet(), 0u);
    // The maker's set knows no busy rule.
    EXPECT_EQ(Reply("CMDSET?"), "TOVRAK");
}

namespace
{
// A parser whose handlers in both sets ask the calibration guard whether they may change
// calibration data, as every calibration entry does.
class cGuardedParser : public cParser
{
public:
    // One table serves both sets, so the same ZERO line can be tried in either.
    cGuardedParser() : cParser(TABLE, TABLE_SIZE, TABLE, TABLE_SIZE) {}

    // Changes no calibration data itself; it turns the guard's answer into a reply the test can
    // read. The parameter has no name because nothing here uses it.
    std::string Change(std::string)
    {
        cError refusal;
        return cCalibrationGuard::ChangeAllowed(refusal, false) ? "CHANGED" : "REFUSED";
    }

    static const sCommand TABLE[];
    static const size_t TABLE_SIZE;
};

// Calling the handler through the base class's pointer type is valid as long as the table is used
// with objects of this class.
const cParser::sCommand cGuardedParser::TABLE[] = {
    {"ZERO", "change", static_cast<cParser::tHandler>(&cGuardedParser::Change)},
};
const size_t cGuardedParser::TABLE_SIZE = sizeof(TABLE) / sizeof(TABLE[0]);
} // namespace

TEST_F(Parser, EveryHandlerRunsAsARemoteCommandForTheCalibrationGuard)
{
    cGuardedParser guarded;
    // No instrument manager has unlocked calibration: a remote change is refused in both sets,
    // whichever handler reaches the guarded entry, while the same call outside a command is not.
    for (const unsigned set : {0u, 1u})
    {
        guarded.SetCommandSet(static_cast<cParser::eCommandSet>(set));
        cError::Clear();
        EXPECT_TRUE(guarded.Update("ZERO"));
        ASSERT_TRUE(guarded.ResponseAvailable());
        EXPECT_EQ(guarded.GetResponse(), "REFUSED") << set;
    }
    // The mark that a remote command is running must be gone once Update has returned. If it
    // stayed set, the direct call below would be refused as well, although it comes from no
    // client.
    EXPECT_FALSE(cCalibrationGuard::InRemoteCommand());
    EXPECT_EQ(guarded.Change(""), "CHANGED");
}
