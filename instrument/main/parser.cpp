/*
 * Cuts a command line into keyword and parameter, finds the keyword in the table of the command
 * set in use and runs its handler. Update() is the entry: it splits, dispatches to one of the two
 * sets and raises a flag if an answer is left, which ResponseAvailable() reads and clears. Both
 * dispatchers start handlers through Run(), which puts them under the calibration rules. The
 * lookup maps, the chosen sensor and the delayed-response flag are shared by all parsers.
 */
#include "instrument/main/parser.h"

#include "instrument/main/calibration-guard.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/sensor-board.h"

const std::string NO_RESP = "";
const std::string QX_FAILED_RESP = "?";
const std::string NO_BARO_RESP = "NO BAROMETER";
const std::string NO_VACUUM_RESP = "NO VACUUM";
const std::string AUX_NONE = "NONE";
const std::string AUX_UNCERT = "UNCERTAINTY";
const std::string AUX_PEAK = "PEAK";
const std::string AUX_HEADTEMP = "HEADTEMP";
const std::string AUX_AMBTEMP = "AMBTEMP";
const std::string AUX_AMBRH = "AMBRH";
const std::string AUX_AMBPRESS = "AMBPRESS";
const std::string AUX_RESPRESS = "RESPRESS";
const std::string AUX_UNITS = "UNITS";
const std::string AUX_MASS = "MASS";
const std::string AUX_GASDENSITY = "GASDENSITY";
const std::string AUX_CORR_DIST = "CORRDIST";
const std::string AUX_CORR_TEMP = "CORRTEMP";
const std::string AUX_CORR_GRAV = "CORRGRAV";
const std::string AUX_CORR_DENS = "CORRDENS";
const std::string AUX_PISTONCYL = "P/C";
const std::string AUX_RATE = "RATE";
const std::string AUX_EMM = "EMM";
const std::string AUX_LINEARITY_DEBUG = "LINEARITY";

// One flag for all parsers, so the source is kept beside it to tell whose request is waiting.
bool cParser::qxDelayedResponse = false;
eSource cParser::qxDelayedSource = SOURCE_SYSTEM;
// Starts at the head, for which the zero and span commands are refused until another sensor is
// chosen.
Ui::eDevice cParser::activeRemoteDevice = Ui::DEVICE_HEAD;

namespace
{
// Until a weighing module is identified there is no load cell, and none is busy.
bool ActiveLoadCellIsBusy()
{
    return cObjects::loadCell != nullptr && cObjects::loadCell->isBusy();
}
} // namespace

bool cParser::IsDelimiter(char c)
{
    // A plain char may be signed, and 0xFF would then be -1 and match nothing below. The zero byte
    // is not a delimiter.
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x01 && b <= 0x20) || b == '=' || b == 0xFF;
}

// Example: "ZERO= 12.5\r\n" gives the keyword "ZERO" and the parameter "12.5". A line of
// delimiters alone returns false and leaves both outputs untouched; a keyword alone gives an empty
// parameter.
bool cParser::Split(const std::string& line, std::string& keyword, std::string& parameter)
{
    size_t begin = 0;
    while (begin < line.size() && IsDelimiter(line[begin]))
        ++begin;
    if (begin == line.size())
        return false;
    size_t end = begin;
    while (end < line.size() && !IsDelimiter(line[end]))
        ++end;
    keyword.assign(line, begin, end - begin);
    size_t from = end;
    while (from < line.size() && IsDelimiter(line[from]))
        ++from;
    const size_t lineEnd = line.find_first_of("\r\n", from);
    // The parameter runs to the line's end and keeps blanks and '=' inside it. If nothing follows
    // the keyword, from equals the size, which assign() accepts with a length of 0.
    parameter.assign(line, from, (lineEnd == std::string::npos ? line.size() : lineEnd) - from);
    return true;
}

// The address of the rows is the key, so the rows must outlive the maps. Parsers keep pointers to
// the result, which works because a std::map does not move its elements when others are added.
const cParser::tTable& cParser::TableOf(const sCommand* rows, size_t count)
{
    // The tables never change once built, so one map per table serves all parsers.
    static std::map<const sCommand*, tTable> maps;
    tTable& table = maps[rows];
    // An empty table has just been created by the lookup above; a filled one is reused and count
    // is not read again.
    if (table.empty())
        for (size_t i = 0; i < count; ++i)
            table.emplace(rows[i].keyword, &rows[i]);
    return table;
}

const cParser::sCommand* cParser::Find(const tTable& table, const std::string& keyword)
{
    const auto it = table.find(keyword);
    // A row without a handler counts as unknown, so callers may run what they get after a null
    // test alone.
    return it != table.end() && it->second->handler != nullptr ? it->second : nullptr;
}

cParser::cParser() : cParser(TOVRAK_TABLE, TOVRAK_TABLE_SIZE, HVX7000_TABLE, HVX7000_TABLE_SIZE)
{
}

cParser::cParser(const sCommand* tovrak, size_t tovrakSize, const sCommand* hvx7000, size_t hvx7000Size)
    : tovrakTable(&TableOf(tovrak, tovrakSize)), hvx7000Table(&TableOf(hvx7000, hvx7000Size))
{
    response = NO_RESP;
    InitializeLanguageList();
}

// False means a blank line or a keyword unknown to the Tovrak set. The HVX7000 set returns true
// even for a bad keyword, because it has answered that itself.
bool cParser::Update(const std::string& text)
{
    const std::string line = text;
    std::string keyword;
    std::string parameter;
    if (!Split(line, keyword, parameter))
    {
        error.SetError(ERR_SYNTAX, "Only whitespace", true);
        error.Push();
        log.SetString(cError::GetString(), LOG_LEVEL_WARNING);
        return false;
    }
    response.clear();
    // The set is read before the handler runs, so a command that changes it takes effect with the
    // next line.
    if (commandSet == CMDSET_HVX7000)
        DispatchHvx7000(line, keyword, parameter);
    else if (!DispatchTovrak(keyword, parameter))
        return false;
    if (!response.empty())
        responseAvailable = true;
    return true;
}

bool cParser::DispatchTovrak(const std::string& keyword, const std::string& parameter)
{
    const sCommand* row = Find(*tovrakTable, keyword);
    // No error is pushed here, and the last command and the repeat flag stay as they were.
    if (row == nullptr)
        return false;
    found = row;
    lastCommand = keyword;
    if (keyword.find('?') != std::string::npos)
        lastQuery = keyword;
    // Cleared before the handler runs: repeat() sets it, and clearing it afterwards would undo
    // that.
    repeatFlag = false;
    response = Run(row, parameter);
    return true;
}

void cParser::DispatchHvx7000(const std::string& line, std::string keyword, const std::string& parameter)
{
    // Split() drops the '=', but in this set it is part of the keyword: "RATE = 5" is looked up as
    // "RATE=", apart from plain "RATE".
    if (line.find('=') != std::string::npos)
        keyword += '=';
    const sCommand* row = Find(*hvx7000Table, keyword);
    if (row == nullptr)
    {
        error.SetError(ERR_REMOTE_BAD_COMMAND);
        error.Push();
        response = line + " ?";
        return;
    }
    found = row;
    lastCommand = keyword;
    repeatFlag = false;
    // The command-set keywords stay served while the load cell works, so a client can
    // always leave this set.
    if (ActiveLoadCellIsBusy() && keyword.find("CMD") == std::string::npos)
        response = "STS = 1";
    else
        response = Run(row, parameter);
}

std::string cParser::Run(const sCommand* row, const std::string& parameter)
{
    // Whatever a handler reaches while it runs for a remote client is held to the calibration
    // lock and the factory-calibration right, however it gets there.
    cCalibrationGuard::cRemoteCommand remote;
    // The guard above is a named object so that it lasts until the handler has returned; a
    // temporary would be gone before the call.
    return (this->*row->handler)(parameter);
}

bool cParser::ResponseAvailable()
{
    const bool was = responseAvailable;
    responseAvailable = false;
    return was;
}

std::string cParser::GetCommandSetString() const
{
    return commandSet == CMDSET_HVX7000 ? "HVX7000" : "Tovrak";
}

void cParser::setParserSource(const eSource& s)
{
    // A value out of range is ignored and the former source stays.
    if (s >= SOURCE_SYSTEM && s < SOURCE_COUNT)
        source = s;
}

void cParser::parameterError(eErrorCode code, const std::string& text)
{
    error.SetError(code, "Parameter Error: " + text, false);
    error.Push();
}

void cParser::UpdateDisplay()
{
    cDisplayUpdate::Request(true);
}

void cParser::ReleaseMotorHold()
{
    if (cObjects::sensorBoard != nullptr)
        cObjects::sensorBoard->ResetMotorState();
}

void cParser::enableQxDelayedResponse()
{
    qxDelayedResponse = true;
    qxDelayedSource = source;
}

bool cParser::getQxDelayedResponse()
{
    const bool was = qxDelayedResponse;
    qxDelayedResponse = false;
    return was;
}

std::string cParser::getError(std::string)
{
    // The text is fetched before Pop() removes the error.
    const std::string text = cError::GetString();
    error.Pop();
    // The motor hold ends with the last error: with two waiting, the first query leaves one and
    // the hold stays, and the second releases it.
    if (cError::size() == 0)
        ReleaseMotorHold();
    return text;
}

std::string cParser::clearError(std::string)
{
    cError::Clear();
    ReleaseMotorHold();
    return NO_RESP;
}

std::string cParser::repeat(std::string)
{
    repeatFlag = true;
    return NO_RESP;
}

std::string cParser::stop(std::string)
{
    repeatFlag = false;
    return NO_RESP;
}

std::string cParser::setCommandSet(std::string parameter)
{
    work = parameter;
    // Part of the name is enough, and TOV is tested first, so a text with both chooses Tovrak.
    if (work.Contains("TOV"))
        SetCommandSets(CMDSET_TOVRAK);
    else if (work.Contains("HVX"))
        SetCommandSets(CMDSET_HVX7000);
    else
        parameterError(ERR_PARAMETER, parameter);
    UpdateDisplay();
    return NO_RESP;
}

void cParser::SetCommandSets(eCommandSet set)
{
    // With a manager the change goes through it; a parser without one changes just itself.
    if (remoteMgr != nullptr)
        remoteMgr->SetCommandsets(set);
    else
        SetCommandSet(set);
}

std::string cParser::getCommandSet(std::string)
{
    return commandSet == CMDSET_HVX7000 ? "HVX7000" : "TOVRAK";
}
