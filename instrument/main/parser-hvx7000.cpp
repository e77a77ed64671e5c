// Handlers of the HVX7000 command set: identity, unit code, the set's own date and clock, the
// error digit, the status and the fixed replies of commands the emulated instrument has and this
// instrument does not.
#include "instrument/main/parser.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/software-version.h"

#include <cstdio>

unsigned cParser::qx_date_year = 1900;
unsigned cParser::qx_date_month = 1;
unsigned cParser::qx_date_day = 1;
unsigned cParser::qx_time_secs = 0;

namespace
{
constexpr unsigned SECONDS_PER_DAY = 86400;

std::string Printf3(const char* format, unsigned a, unsigned b, unsigned c)
{
    char text[48];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}
} // namespace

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
    return Printf3("%02u %02u %02u", qx_time_secs / 3600, qx_time_secs / 60 % 60, qx_time_secs % 60);
}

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
    if (std::sscanf(parameter.c_str(), "%u %u %u", &day, &month, &year) != 3)
        return QX_FAILED_RESP;
    // The date test reads month, day, year.
    cStringCvt text;
    text = Printf3("%02u %02u %04u", month, day, year);
    if (!text.IsDate())
        return QX_FAILED_RESP;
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
        digit = static_cast<unsigned>(error.GetCode()) - ERR_REMOTE_LC_UNSTABLE + 2;
        break;
    default:
        break;
    }
    const std::string reply = "ERR = " + std::to_string(digit);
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
std::string cParser::getQxDPMPa(std::string)
{
    cStringCvt text;
    text = 0.0;
    return text.GetFixedPointString(1, 6, source);
}
std::string cParser::getQxDPMPm(std::string)
{
    cStringCvt text;
    text = 1.0;
    return text.GetFixedPointString(1, 6, source);
}

cLoadCell* cParser::QxLoadCell()
{
    // No load cell detected: the caller answers with its own refusal.
    if (cObjects::loadCell == nullptr)
        error.Push(ERR_LC_OFFLINE);
    return cObjects::loadCell;
}

std::string cParser::QxReading()
{
    cSensorMgr& sensors = *cObjects::senMgr;
    cStringCvt text;
    text = sensors.GetQxHeadReadingInQxUnits();
    return text.GetFixedPointString(1, sensors.GetQxDecpt(), source);
}

std::string cParser::RightAligned(const std::string& text, size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

bool cParser::QxReadingNeedsLoadCell() const
{
    return cSensorMgr::qxCurrentUnit() == cSensorMgr::QX_UNIT_COUNTS;
}

std::string cParser::getQxPressure(std::string)
{
    if (cObjects::senMgr == nullptr || (QxReadingNeedsLoadCell() && QxLoadCell() == nullptr))
        return QX_FAILED_RESP;
    return QxReading();
}

std::string cParser::getQxRepeatedPressure(std::string parameter)
{
    const std::string reply = getQxPressure(parameter);
    repeatFlag = true;
    return reply;
}

std::string cParser::getQxImmediatePressure(std::string)
{
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr || cObjects::senMgr == nullptr)
        return QX_FAILED_RESP;
    return std::string(cell->isStable() ? "S " : "I ") + QxReading() + " " +
           RightAligned(cObjects::senMgr->GetQxUnitString(), 5);
}

std::string cParser::getQxMass(std::string)
{
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr)
        return QX_FAILED_RESP;
    char number[32];
    std::snprintf(number, sizeof number, "%9g", cell->getMass().get_double(COUNTS));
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
    enableQxDelayedResponse();
    return "MPS : " + RightAligned(sensors.GetQxUnitString(), 5);
}

std::string cParser::setQxCalibration(std::string)
{
    cLoadCell* cell = QxLoadCell();
    if (cell == nullptr)
        return "CAL = N";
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
    if (cObjects::instrumentMgr == nullptr || cObjects::instrumentMgr->StartSpan(true) != 0)
        return "CAL = N";
    enableQxDelayedResponse();
    cell->insertQueuedState(cLoadCell::LOADCELL_CAL_TEST);
    UpdateDisplay();
    return "CAL = S";
}

std::string cParser::QxTest(std::string)
{
    cLoadCell* cell = QxLoadCell();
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
    return "BLC = " + std::to_string(cObjects::currentHead + 1);
}

std::string cParser::getQxKnUnit(std::string)
{
    return cObjects::headMgr != nullptr && cObjects::headMgr->getCurrentHead().getCalUnits() == PSI ? "UPC = 1"
                                                                                                   : "UPC = 0";
}

std::string cParser::getQxInstantAirMassDensity(std::string)
{
    if (cObjects::headMgr == nullptr)
        return QX_FAILED_RESP;
    cStringCvt text;
    text = cObjects::headMgr->GetGasDensity();
    return text.GetFixedPointString(1, 2, source) + " kg/m3";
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
