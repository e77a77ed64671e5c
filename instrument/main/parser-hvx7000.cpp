// Handlers of the HVX7000 command set: identity, unit code, the set's own date and clock, the
// error digit, the status, the fixed replies of commands the emulated instrument has and this
// instrument does not, the readings and load-cell operations, the current head's data and
// settings, the vacuum sensor's calibration and the environment.
#include "instrument/main/parser.h"

#include "instrument/main/calibration-guard.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "instrument/modules/sensor/number-text.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/software-version.h"

#include <cstdio>

// These four fields are static, so all parser objects share one clock. The date is kept as three
// numbers and the time as seconds since midnight, which makes the daily wrap a single modulo.
// ResetQxClock writes the same starting values again, so change both places together.
unsigned cParser::qx_date_year = 1900;
unsigned cParser::qx_date_month = 1;
unsigned cParser::qx_date_day = 1;
unsigned cParser::qx_time_secs = 0;

namespace
{
constexpr unsigned SECONDS_PER_DAY = 86400;

std::string Printf3(const char* format, unsigned a, unsigned b, unsigned c)
{
    // The buffer has room for three unsigned numbers at full length: 10 digits each, two
    // separators and the end mark make 33 characters. The widths in the formats are minimums, so a
    // larger number is printed whole, and snprintf would cut a longer format rather than overrun.
    char text[48];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}
} // namespace

// Each call moves the clock on by one second. From 86399, which reads 23 59 59, the next call
// gives 0, and the date stays where it was.
void cParser::IncrementQXSeconds()
{
    // The date never moves by itself; only the time of day wraps.
    qx_time_secs = (qx_time_secs + 1) % SECONDS_PER_DAY;
}

void cParser::ResetQxClock()
{
    qx_date_year = 1900;
    qx_date_month = 1;
    qx_date_day = 1;
    qx_time_secs = 0;
}

std::string cParser::QxDateString()
{
    return Printf3("%02u %02u %04u", qx_date_day, qx_date_month, qx_date_year);
}

std::string cParser::QxTimeString()
{
    // Hours are the whole count over 3600, minutes the whole minutes modulo 60, seconds the rest.
    // 45296 gives 12, 754 modulo 60 = 34, and 56, so the text is "12 34 56". setQxTime expects
    // hyphens instead, as in "12-34-56".
    return Printf3("%02u %02u %02u", qx_time_secs / 3600, qx_time_secs / 60 % 60, qx_time_secs % 60);
}

// Records the bad command and supplies the failure reply in one step, so a handler can return the
// result directly. getQxError maps this error code to digit 1.
std::string cParser::QxRefuse(const std::string& parameter)
{
    parameterError(ERR_REMOTE_BAD_COMMAND, parameter);
    return QX_FAILED_RESP;
}

std::string cParser::getQxId(std::string)
{
    const std::string serial = cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : "";
    return "WEQ71 - Ver " + sSoftwareVersion::Short() + " - " + serial;
}

std::string cParser::getQxPressureUnits(std::string)
{
    return "PUN = " + std::to_string(cSensorMgr::qxCurrentUnit());
}

std::string cParser::setQxPressureUnits(std::string parameter)
{
    work = parameter;
    if (cObjects::senMgr == nullptr || !cObjects::senMgr->setQxCurrentUnit(work.GetUnsigned()))
        return QX_FAILED_RESP;
    return parameter;
}

std::string cParser::getQxDate(std::string)
{
    return "DAT = " + QxDateString();
}

std::string cParser::setQxDate(std::string parameter)
{
    unsigned day = 0;
    unsigned month = 0;
    unsigned year = 0;
    // All three numbers must be read. A shorter text leaves the count below 3 and is refused
    // before the clock is touched.
    if (std::sscanf(parameter.c_str(), "%u %u %u", &day, &month, &year) != 3)
        return QX_FAILED_RESP;
    // The date test reads month, day, year.
    cStringCvt text;
    // The wire order is day first, so the numbers are written out again with the month in front:
    // "31 12 2024" becomes "12 31 2024". Tested as it arrived, 31 would be taken for a month.
    text = Printf3("%02u %02u %04u", month, day, year);
    if (!text.IsDate())
        return QX_FAILED_RESP;
    // The clock fields are written only after the whole date has passed the test, so a refused
    // date never leaves a new day beside an old month.
    const sDate date = text.GetDate();
    qx_date_day = date.day;
    qx_date_month = date.month;
    qx_date_year = date.year;
    UpdateDisplay();
    return QxDateString();
}

std::string cParser::getQxTime(std::string)
{
    return "TIM = " + QxTimeString();
}

std::string cParser::setQxTime(std::string parameter)
{
    unsigned hours = 0;
    unsigned minutes = 0;
    unsigned seconds = 0;
    // The values are unsigned, so upper limits are enough. They keep the clock below
    // SECONDS_PER_DAY: 23-59-59 gives 82800 + 3540 + 59 = 86399, the largest value it holds, and
    // 24-00-00 is refused.
    if (std::sscanf(parameter.c_str(), "%u-%u-%u", &hours, &minutes, &seconds) != 3 || hours > 23 || minutes > 59 ||
        seconds > 59)
        return QX_FAILED_RESP;
    qx_time_secs = hours * 3600 + minutes * 60 + seconds;
    UpdateDisplay();
    return QxTimeString();
}

std::string cParser::getQxBaud(std::string)
{
    return remoteMgr != nullptr ? "COM = " + remoteMgr->GetSerialBaudString() : QX_FAILED_RESP;
}

std::string cParser::setQxBaud(std::string parameter)
{
    work = parameter;
    // SetSerialBaud answers 0 for a rate it does not take. The null test has to stand in front of
    // it, and the reply below is read from the manager instead of echoing the request.
    if (remoteMgr == nullptr || remoteMgr->SetSerialBaud(work) == 0)
        return QxRefuse(parameter);
    return remoteMgr->GetSerialBaudString();
}

std::string cParser::getQxError(std::string)
{
    unsigned digit = 0;
    switch (error.GetCode())
    {
    case ERR_SYNTAX:
    case ERR_PARAMETER:
    case ERR_INDEX_OUT_OF_RANGE:
    case ERR_FAILED_COMMAND:
    case ERR_REMOTE_BAD_COMMAND:
        digit = 1;
        break;
    case ERR_REMOTE_LC_UNSTABLE:
    case ERR_REMOTE_LC_NOT_AT_ZERO:
    case ERR_REMOTE_RESERVED_3:
    case ERR_REMOTE_RESERVED_4:
    case ERR_REMOTE_RESERVED_5:
    case ERR_REMOTE_RESERVED_6:
    case ERR_REMOTE_RESERVED_7:
        // The digit is the distance from ERR_REMOTE_LC_UNSTABLE plus 2, so that code gives 2 and
        // the code one above it gives 3. This rests on the numeric order of the codes: one moved
        // within the enumeration would change the digit a host sees.
        digit = static_cast<unsigned>(error.GetCode()) - ERR_REMOTE_LC_UNSTABLE + 2;
        break;
    default:
        break;
    }
    const std::string reply = "ERR = " + std::to_string(digit);
    // The digit is worked out before the error is removed, and one query removes one error. A code
    // with no digit of its own answers 0 and is removed as well, so it cannot hold back the errors
    // behind it.
    error.Pop();
    return reply;
}

std::string cParser::getQxStatus(std::string)
{
    // No load cell detected is not busy.
    return cObjects::loadCell != nullptr && cObjects::loadCell->isBusy() ? "STS = 1" : "STS = 0";
}

std::string cParser::setQxLocalMode(std::string)
{
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->unlock();
    return "LCL = OK";
}

std::string cParser::QxReset(std::string)
{
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->LoadDefault();
    UpdateDisplay();
    // The reset and the redraw happen either way; the option decides only whether the host gets an
    // acknowledgement.
    return cOption::bOptions[eOption::QX_COMPATIBILITY1] ? "RST = Y" : NO_RESP;
}

// Commands of the emulated instrument with no counterpart here: constants, and settings that
// change nothing.
std::string cParser::getQxUser1Label(std::string) { return "UUN = USER 1"; }
std::string cParser::setQxUser1Label(std::string) { return "USER 1"; }
std::string cParser::getQxExternalBarometerSerialNumber(std::string) { return "NBA = NONE"; }
std::string cParser::setQxExternalBarometerSerialNumber(std::string parameter)
{
    UpdateDisplay();
    return parameter;
}
std::string cParser::getQxPasswordConfirmation(std::string) { return "PAS = 0"; }
std::string cParser::setQxPasswordConfirmation(std::string) { return "PAS = 0"; }
std::string cParser::getQxHeadTemperatureProbeResistance(std::string) { return "RPC = 100.00"; }
std::string cParser::setQxHeadTemperatureProbeResistance(std::string parameter) { return parameter; }
std::string cParser::getQxExternalBarometerInitialization(std::string) { return "BRM = 0"; }
std::string cParser::setQxExternalBarometerInitialization(std::string) { return NO_RESP; }
std::string cParser::QxConfigureMeasuringCell(std::string) { return "ERR = 0"; }
std::string cParser::setQxCancel(std::string) { return "ESC = Y"; }
std::string cParser::QxSave(std::string) { return "SAV = Y"; }
std::string cParser::getQxDPMPa(std::string) { return QxFixed(0.0, 6); }
std::string cParser::getQxDPMPm(std::string) { return QxFixed(1.0, 6); }

// A call without a load cell adds an error to the queue, so a handler calls this once and keeps
// the pointer. getQxStatus reads the object directly instead, because asking for the status must
// not raise an error.
cLoadCell* cParser::QxLoadCell()
{
    // No load cell detected: the caller answers with its own refusal.
    if (cObjects::loadCell == nullptr)
        error.Push(ERR_LC_OFFLINE);
    return cObjects::loadCell;
}

std::string cParser::QxFixed(double value, unsigned decimals) const
{
    cStringCvt text;
    text = value;
    return text.GetFixedPointString(1, decimals, source);
}

std::string cParser::QxReading()
{
    // The sensor manager is used without a test, so each caller must have checked it first. The
    // reading and the number of decimals both come from it and belong to the same unit.
    cSensorMgr& sensors = *cObjects::senMgr;
    return QxFixed(sensors.GetQxHeadReadingInQxUnits(), sensors.GetQxDecpt());
}

std::string cParser::RightAligned(const std::string& text, size_t width)
{
    // The length test is needed because width - text.size() is unsigned and would wrap for a
    // longer text; such a text comes back whole, not cut. At width 5, "bar" gets two blanks in
    // front.
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

bool cParser::QxReadingNeedsLoadCell() const
{
    // Among the units of this set, only counts make the load cell a condition for a pressure
    // reply. In the others, getQxPressure does not raise the offline error when no cell is
    // present.
    return cSensorMgr::qxCurrentUnit() == cSensorMgr::QX_UNIT_COUNTS;
}

std::string cParser::getQxPressure(std::string)
{
    // The order limits the side effects: without a sensor manager nothing else is asked, and
    // QxLoadCell, which records an error when it finds no cell, is called only for a reading in
    // counts. A stale reading fails in every unit.
    if (cObjects::senMgr == nullptr || (QxReadingNeedsLoadCell() && QxLoadCell() == nullptr) ||
        LoadCellReadingStale())
        return QX_FAILED_RESP;
    return QxReading();
}

std::string cParser::getQxRepeatedPressure(std::string parameter)
{
    const std::string reply = getQxPressure(parameter);
    // The flag is set whatever the reply was, so a failed first reading does not cancel the
    // repetition.
    repeatFlag = true;
    return reply;
}

std::string cParser::getQxImmediatePressure(std::string)
{
    // The load cell is needed here in every unit, since the reply opens with its stability mark.
    // The rest is the reading and the unit name, padded to five characters so that short and long
    // names end in the same column.
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr || cObjects::senMgr == nullptr || LoadCellReadingStale())
        return QX_FAILED_RESP;
    return std::string(cell->isStable() ? "S " : "I ") + QxReading() + " " +
           RightAligned(cObjects::senMgr->GetQxUnitString(), 5);
}

std::string cParser::getQxMass(std::string)
{
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr)
        return QX_FAILED_RESP;
    if (LoadCellReadingStale())
        return QX_FAILED_RESP;
    char number[32];
    std::snprintf(number, sizeof number, "%9g", cell->getMass().get_double(COUNTS));
    // Both marks are three characters long, "S *" when stable and "SD*" when not, so the number
    // starts in the same place. It is right-aligned to at least nine characters: 123.456 is sent
    // with two blanks in front.
    return std::string("S") + (cell->isStable() ? " *" : "D*") + number;
}

std::string cParser::getQxCalibrationMode(std::string)
{
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr)
        return QX_FAILED_RESP;
    return cell->getIsInternalCalSpan() ? "MCL = I" : "MCL = E";
}

std::string cParser::setQxCalibrationMode(std::string parameter)
{
    work = parameter;
    const bool internal = work.Contains('I');
    if (!internal && !work.Contains('E'))
    {
        parameterError(ERR_REMOTE_BAD_COMMAND, parameter);
        return parameter;
    }
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr)
        return QX_FAILED_RESP;
    cell->setIsInternalCalSpan(internal);
    UpdateDisplay();
    return internal ? "I" : "E";
}

std::string cParser::getQxStandardTare(std::string)
{
    cLoadCell* cell = QxLoadCell();
    // The tare is tried only when there is a cell. A missing cell and a refused tare give the same
    // reply; the missing cell also leaves its error in the queue.
    return cell != nullptr && cell->tare(true) ? "TAR = S" : "TST = 1";
}

std::string cParser::setQxLoadCellTare(std::string)
{
    cLoadCell* cell = QxLoadCell();
    const bool started = cell != nullptr && cell->zero();
    UpdateDisplay();
    return started ? "TA" : "TL";
}

std::string cParser::getQxNextStablePressure(std::string)
{
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr || cObjects::senMgr == nullptr)
        return "STS = 1";
    cSensorMgr& sensors = *cObjects::senMgr;
    // With this option the reply is complete at once: stability mark, reading, its unit and the Kn
    // unit. Without it the handler only starts a wait for the next stable reading, and the answer
    // itself is left to the delayed response.
    if (cOption::bOptions[eOption::QX_COMPATIBILITY1])
    {
        const PressureUnits knUnit =
            cObjects::headMgr != nullptr ? cObjects::headMgr->getCurrentHead().getCalUnits() : BAR;
        return std::string(cell->isStable() ? "S " : "I ") + QxReading() + " " +
               RightAligned(sensors.GetQxUnitString(), 5) + " " +
               RightAligned(Pressure::get_qx_units_string(knUnit), 5);
    }
    if (!cell->wait_next_stable())
        return "STS = 1";
    // The delayed response is switched on only after the wait has been accepted. Switched on
    // earlier, a refused wait would leave the parser set for an answer nothing had started.
    enableQxDelayedResponse();
    return "MPS : " + RightAligned(sensors.GetQxUnitString(), 5);
}

std::string cParser::setQxCalibration(std::string)
{
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr)
        return "CAL = N";
    // The zero limit is tested before stability, so a loaded and moving cell reports only that it
    // is not at zero. Each refusal records its own error, which getQxError turns into its digit.
    if (cell->isAboveCalZeroLimit())
    {
        error.Push(ERR_REMOTE_LC_NOT_AT_ZERO);
        return "CAL = N";
    }
    if (!cell->isStable())
    {
        error.Push(ERR_REMOTE_LC_UNSTABLE);
        return "CAL = N";
    }
    // StartSpan reports success with 0, the opposite sense to StartCalTest in QxTest, which
    // returns true. Keep the comparison when changing this line.
    if (cObjects::instrumentMgr == nullptr || cObjects::instrumentMgr->StartSpan(true) != 0)
        return "CAL = N";
    enableQxDelayedResponse();
    // The test state is queued only once the span has started, so a refused span leaves nothing
    // behind in the load cell's queue.
    cell->insertQueuedState(cLoadCell::LOADCELL_CAL_TEST);
    UpdateDisplay();
    return "CAL = S";
}

std::string cParser::QxTest(std::string)
{
    cLoadCell* cell = QxLoadCell();
    // The reply begins as a refusal and changes only when the test has really started. No cell, a
    // loaded cell and a refused start thus all end in "TST = N", and the display is redrawn in
    // each case. Stability is not asked for here, unlike in setQxCalibration.
    std::string reply = "TST = N";
    if (cell != nullptr)
    {
        if (cell->isAboveCalZeroLimit())
            error.Push(ERR_REMOTE_LC_NOT_AT_ZERO);
        else if (cObjects::instrumentMgr != nullptr && cObjects::instrumentMgr->StartCalTest())
        {
            enableQxDelayedResponse();
            reply = "TST = S";
        }
    }
    UpdateDisplay();
    return reply;
}

std::string cParser::getQxAbsolute(std::string)
{
    return cObjects::headMgr != nullptr && cObjects::headMgr->GetCurrentPressureType() == ABSOLUTE ? "ABS = ON"
                                                                                                  : "ABS = OFF";
}

std::string cParser::getQxMeasuringHeadNumber(std::string)
{
    // This is the slot plus one, so slot 0 reads 1, and setQxMeasuringHeadNumber takes the one off
    // again. It is not the position in the list of valid heads that getCurrentHead reports, so the
    // two sets can give different numbers for the same head.
    return "BLC = " + std::to_string(cObjects::currentHead + 1);
}

std::string cParser::getQxKnUnit(std::string)
{
    // Only PSI gives 1. Any other unit, and a missing head manager, gives 0, the code that
    // setQxKnUnit reads as BAR.
    return cObjects::headMgr != nullptr && cObjects::headMgr->getCurrentHead().getCalUnits() == PSI ? "UPC = 1"
                                                                                                   : "UPC = 0";
}

std::string cParser::getQxInstantAirMassDensity(std::string)
{
    if (cObjects::headMgr == nullptr)
        return QX_FAILED_RESP;
    return QxFixed(cObjects::headMgr->GetGasDensity(), 2) + " kg/m3";
}

std::string cParser::setQxMeasuringHeadNumber(std::string parameter)
{
    work = parameter;
    const unsigned n = work.GetUnsigned();
    // Slots count from 1 on the wire; 0 names no slot.
    if (n == 0 || cObjects::headMgr == nullptr ||
        !cObjects::headMgr->setCurrentHead(static_cast<cHeadMgr::eHead>(n - 1), false, false))
        return QxRefuse(parameter);
    UpdateDisplay();
    return parameter;
}

std::string cParser::getQxUser1Multiplier(std::string)
{
    cStringCvt text;
    text = cSensorMgr::GetUser1Scale();
    return text.GetString(source, NUMERIC_FIXED_7);
}

std::string cParser::setQxUser1Multiplier(std::string parameter)
{
    work = parameter;
    if (cObjects::senMgr == nullptr || !cObjects::senMgr->User1Scale(work.GetDouble()))
        return QxRefuse(parameter);
    return parameter;
}

// ---- Head data -------------------------------------------------------------------------------

std::string cParser::QxChangeHead(const std::string& parameter, bool save, const std::function<bool(cHeadMgr&)>& set)
{
    // The panel edits these only behind the calibration password.
    if (!cCalibrationGuard::RemoteChangeAllowed(error, false))
        return QX_FAILED_RESP;
    // The setter is passed on as a callback instead of being called here, so ChangeCurrentHead
    // decides when it runs and whether the result is saved. The pointer is tested first because
    // the callback dereferences it. A false from the setter comes back as a refusal, and only an
    // accepted change redraws the display and echoes the parameter.
    cHeadMgr* heads = cObjects::headMgr;
    if (heads == nullptr || !heads->ChangeCurrentHead([&] { return set(*heads); }, save))
        return QxRefuse(parameter);
    UpdateDisplay();
    return parameter;
}

std::string cParser::getQxHeadSerialNumber(std::string)
{
    return cObjects::headMgr != nullptr ? "NBC = " + cObjects::headMgr->GetSerialNumberString() : QX_FAILED_RESP;
}

std::string cParser::setQxHeadSerialNumber(std::string parameter)
{
    return QxChangeHead(parameter, true, [&](cHeadMgr& heads) { return heads.SetSerialNumberString(parameter); });
}

std::string cParser::getQxPistonCylinderSerialNumber(std::string)
{
    return cObjects::headMgr != nullptr ? "NPC = " + cObjects::headMgr->GetPistonCylinderSerialNumberString()
                                        : QX_FAILED_RESP;
}

std::string cParser::setQxPistonCylinderSerialNumber(std::string parameter)
{
    return QxChangeHead(parameter, true,
                        [&](cHeadMgr& heads) { return heads.SetPistonCylinderSerialNumberString(parameter); });
}

std::string cParser::getQxKnString()
{
    // The text is cut to eight characters, the point included, and not rounded: "12.3456789"
    // becomes "12.34567". The head manager is used without a test, so the caller must check it
    // first, as getQxKn does.
    return cObjects::headMgr->GetKnString(source).substr(0, 8);
}

std::string cParser::getQxKn(std::string)
{
    return cObjects::headMgr != nullptr ? "SPC = " + getQxKnString() : QX_FAILED_RESP;
}

std::string cParser::setQxKn(std::string parameter)
{
    work = parameter;
    // A text without a number reads 0, and a Kn of 0 is no head.
    const bool number = StartsWithNumber(work.Split(0));
    const double kn = work.GetDouble();
    // number is tested inside the callback and not before it, so the calibration lock answers
    // first and a text without a number is refused only when changes are allowed.
    return QxChangeHead(parameter, true, [number, kn](cHeadMgr& heads) { return number && heads.SetKn(kn); });
}

std::string cParser::setQxKnUnit(std::string parameter)
{
    work = parameter;
    const double code = work.GetDouble();
    // The code is compared as a double, so 0.5 is refused; read as a whole number it could pass
    // for 0. This check comes before the lock, so a bad code is refused as a bad command even
    // while the lock is on.
    if (code != 0.0 && code != 1.0)
        return QxRefuse(parameter);
    const PressureUnits units = code == 1.0 ? PSI : BAR;
    return QxChangeHead(parameter, true, [units](cHeadMgr& heads) {
        // The old unit has to be read before SetKnUnits replaces it, since the tables are
        // converted from it afterwards. Setting the unit already in use skips the conversion, and
        // a conversion that fails makes the whole change count as refused.
        const PressureUnits previous = heads.GetCalUnits();
        if (!heads.SetKnUnits(units))
            return false;
        // The linearity tables hold plain numbers in the Kn unit: left alone they would be
        // read in the new unit.
        return previous == units ||
               heads.updateLinearityValuesForNewKnUnit(static_cast<cHeadMgr::eHead>(cObjects::currentHead), previous);
    });
}

std::string cParser::getQxCalMassDensity(std::string)
{
    // Four decimals are written and the text is then cut to four characters, so the reply keeps
    // its width: 7.92 is written "7.9200" and sent as "7.92". The cut does not round, so 7.9678 is
    // sent as "7.96".
    return cObjects::headMgr != nullptr ? "MV = " + QxFixed(cObjects::headMgr->GetPistonMassDensity(), 4).substr(0, 4)
                                        : QX_FAILED_RESP;
}

std::string cParser::setQxCalMassDensity(std::string parameter)
{
    work = parameter;
    const bool number = StartsWithNumber(work.Split(0));
    const double density = work.GetDouble();
    return QxChangeHead(parameter, false,
                        [number, density](cHeadMgr& heads) { return number && heads.SetPistonMassDensity(density); });
}

std::string cParser::getQxHeadRange(std::string)
{
    cHeadMgr* heads = cObjects::headMgr;
    if (heads == nullptr)
        return QX_FAILED_RESP;
    const PressureUnits knUnit = heads->GetCalUnits();
    return QxFixed(heads->GetRange().get_double(knUnit), 2) + " " + Pressure::get_qx_units_string(knUnit);
}

std::string cParser::getQxDigits(std::string)
{
    return cObjects::headMgr != nullptr ? "DIG = " + cObjects::headMgr->GetFractionalDigitsString() : QX_FAILED_RESP;
}

std::string cParser::setQxDigits(std::string parameter)
{
    work = parameter;
    const unsigned digits = work.GetUnsigned();
    cHeadMgr* heads = cObjects::headMgr;
    // Eight or more digits are refused before the head is touched, so the restoring step below is
    // needed only for a number within range that no resolution can give.
    if (digits >= 8 || heads == nullptr)
        return QxRefuse(parameter);
    // The head moves its resolution on the way even when no resolution gives the number;
    // a refusal here changes nothing.
    const unsigned resolution = heads->GetResolution();
    if (!heads->SetFractionalDigits(digits))
    {
        heads->SetResolution(resolution);
        return QxRefuse(parameter);
    }
    UpdateDisplay();
    // The reply is read back from the head, so it shows the digits now in force and not the text
    // that was sent.
    return heads->GetFractionalDigitsString();
}

std::string cParser::getQxFilter(std::string)
{
    if (cObjects::senMgr == nullptr)
        return QX_FAILED_RESP;
    return "FIL = " + std::to_string(static_cast<int>(cObjects::senMgr->GetFilterLevel(Ui::DEVICE_HEAD)));
}

std::string cParser::setQxFilter(std::string parameter)
{
    work = parameter;
    // The digits in this order: "12" is level 1.
    for (const char digit : {'0', '1', '2', '3'})
        if (work.Contains(digit))
        {
            // Subtracting '0' turns the character into the level: '3' gives 3. Both ways out of
            // this block return, so the first digit found decides and the later ones are not
            // looked at.
            if (cObjects::senMgr == nullptr ||
                !cObjects::senMgr->SetFilterLevel(Ui::DEVICE_HEAD, static_cast<eFilterLevel>(digit - '0')))
            {
                parameterError(ERR_REMOTE_BAD_COMMAND, parameter);
                return NO_RESP;
            }
            UpdateDisplay();
            return parameter;
        }
    // This point is reached only when the text holds none of the four digits. The text is echoed,
    // and the recorded error is what tells the host that the filter did not change.
    parameterError(ERR_REMOTE_BAD_COMMAND, parameter);
    return parameter;
}

std::string cParser::getQxStability(std::string)
{
    cSensorMgr* sensors = cObjects::senMgr;
    if (sensors == nullptr)
        return QX_FAILED_RESP;
    return "ZST = " +
           QxFixed(sensors->GetStableLimit(Ui::DEVICE_HEAD).GetDouble(), sensors->GetDecimalPoint(Ui::DEVICE_HEAD));
}

std::string cParser::setQxStability(std::string parameter)
{
    work = parameter;
    if (cObjects::senMgr == nullptr || !cObjects::senMgr->SetStableLimit(Ui::DEVICE_HEAD, work))
        return QxRefuse(parameter);
    return QxFixed(work.GetDouble(), 8);
}

std::string cParser::getQxLocalGravity(std::string)
{
    return cObjects::headMgr != nullptr ? "GL = " + QxFixed(cObjects::headMgr->GetLocalGravity().get_double(M_PER_S2), 6)
                                        : QX_FAILED_RESP;
}

std::string cParser::setQxLocalGravity(std::string parameter)
{
    if (!cCalibrationGuard::RemoteChangeAllowed(error, false))
        return NO_RESP;
    work = parameter;
    cHeadMgr* heads = cObjects::headMgr;
    // In m/s², whatever unit the maker's set and the screens use.
    if (heads == nullptr || !heads->SetLocalGravity(Acceleration(work.GetDouble(), M_PER_S2)))
        return QxRefuse(parameter);
    // The warning is the one setLocalGravity of the maker's set clears, so a value accepted
    // through either set settles it. A refused value has already left above and keeps the warning.
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->SetLocalGravityWarning(false);
    UpdateDisplay();
    // The value is read back from the manager in m/s² with six decimals, so the host sees what is
    // now stored rather than its own text.
    return QxFixed(heads->GetLocalGravity().get_double(M_PER_S2), 6);
}

// ---- Vacuum sensor calibration -------------------------------------------------------------------

std::string cParser::getQxVacuumOffset(std::string)
{
    return cObjects::senMgr != nullptr ? QxFixed(cObjects::senMgr->GetZero(Ui::DEVICE_VACUUM), 2) : QX_FAILED_RESP;
}

std::string cParser::setQxVacuumOffset(std::string parameter)
{
    return QxVacuumCalibration(parameter, &cSensorMgr::SetZero, false);
}

std::string cParser::getQxVacuumSpan(std::string)
{
    return cObjects::senMgr != nullptr ? QxFixed(cObjects::senMgr->GetSpan(Ui::DEVICE_VACUUM), 6) : QX_FAILED_RESP;
}

std::string cParser::setQxVacuumSpan(std::string parameter)
{
    return QxVacuumCalibration(parameter, &cSensorMgr::SetSpan, true);
}

// The offset and the span share this path. The caller passes the manager's member function, which
// is run for the vacuum sensor through the manager pointer, so the null test must come before it.
// refresh is true for the span alone, so a new offset does not ask for a redraw from here.
std::string cParser::QxVacuumCalibration(const std::string& parameter,
                                         bool (cSensorMgr::*set)(Ui::eDevice, cStringCvt), bool refresh)
{
    // The lock's own error is the answer; the sensor manager would refuse as well.
    if (!cCalibrationGuard::RemoteChangeAllowed(error, false))
        return QX_FAILED_RESP;
    work = parameter;
    if (cObjects::senMgr == nullptr || !(cObjects::senMgr->*set)(Ui::DEVICE_VACUUM, work))
        return QxRefuse(parameter);
    if (refresh)
        UpdateDisplay();
    return parameter;
}

// ---- Environment -----------------------------------------------------------------------------

cEnvironmentalMonitor* cParser::QxMonitor()
{
    // A null result covers both a missing sensor board and a board that gives no monitor, so
    // callers need a single test before they read the environment.
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getEMM() : nullptr;
}

std::string cParser::replace_degree_with_qxequivalent(std::string reply)
{
    // In UTF-8 the degree sign is the byte pair C2 B0. Both bytes are replaced by one, since
    // replacing only the second would leave a stray C2 in the reply. The first sign alone is
    // changed, and a text without one passes through as it is.
    const size_t at = reply.find("\xC2\xB0");
    if (at != std::string::npos)
        reply.replace(at, 2, "\xF8");
    return reply;
}

std::string cParser::QxCalibrationIndication(std::string)
{
    cEnvironmentalMonitor* monitor = QxMonitor();
    if (monitor == nullptr)
        return QX_FAILED_RESP;
    return monitor->isZeroCalibrationNecessary() || monitor->isSpanCalibrationNecessary() ? "WNG = 1" : "WNG = 0";
}

std::string cParser::getQxAmbientPressure(std::string)
{
    cEnvironmentalMonitor* monitor = QxMonitor();
    return monitor != nullptr ? QxFixed(monitor->getAmbientPress().get_double(HPA), 0) + " hPa" : QX_FAILED_RESP;
}

std::string cParser::getQxExternalBarometricPressure(std::string)
{
    // Neither barometer: the number 0 keeps the reply's form.
    double pa = 0.0;
    // The first barometer has precedence. The external one is read only when the first is missing
    // or not yet initialised, so the two are never mixed. Both are converted to pascals before the
    // common reply.
    if (cObjects::barometer != nullptr && cObjects::barometer->isInitialized())
        pa = cObjects::barometer->getPressure().get_double(PA);
    else if (cObjects::externalBarometer != nullptr && cObjects::externalBarometer->isInitialized())
        pa = cObjects::externalBarometer->getPressure().get_double(PA);
    return QxFixed(pa, 0) + " Pa";
}

std::string cParser::getQxVacuumPressure(std::string)
{
    if (cObjects::sensorBoard == nullptr)
        return QX_FAILED_RESP;
    return QxFixed(cObjects::sensorBoard->getVacuumSensor()->getPressure().get_double(PA), 2) + " Pa";
}

std::string cParser::getQxAmbientTemperature(std::string)
{
    cEnvironmentalMonitor* monitor = QxMonitor();
    if (monitor == nullptr)
        return QX_FAILED_RESP;
    return replace_degree_with_qxequivalent(QxFixed(monitor->getAmbientTemp().get_double(DEG_C), 2) + " " +
                                            Temperature::GetUnitsString(DEG_C));
}

std::string cParser::getQxHeadTemperature(std::string)
{
    cEnvironmentalMonitor* monitor = QxMonitor();
    if (monitor == nullptr)
        return QX_FAILED_RESP;
    // The monitor writes its text for the display, with the language's radix.
    cStringCvt text;
    text = monitor->getHeadTemperatureString();
    // This has to come before GetDouble. A display text such as "23,45" becomes "23.45", so the
    // decimals are read as part of the number.
    text.ToPointRadix();
    // The unit name is the monitor's own temperature unit, because the number is taken from its
    // display text without conversion. getQxAmbientTemperature differs: it converts the value and
    // always reports degrees Celsius.
    return replace_degree_with_qxequivalent(QxFixed(text.GetDouble(), 2) + " " +
                                            Temperature::GetUnitsString(monitor->getTempUnits()));
}

std::string cParser::getQxHumidity(std::string)
{
    cEnvironmentalMonitor* monitor = QxMonitor();
    return monitor != nullptr ? QxFixed(monitor->getRelativeHumidity(), 1) + " %" : QX_FAILED_RESP;
}

std::string cParser::getQxCalibratedAirMassDensity(std::string)
{
    cEnvironmentalMonitor* monitor = QxMonitor();
    return monitor != nullptr ? QxFixed(monitor->getGasDensityCalibrated(), 3) + " kg/m3" : QX_FAILED_RESP;
}
