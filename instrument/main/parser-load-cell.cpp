// Load-cell commands of the maker's set: the zero, span and exercise starts with their results,
// the exercise dwell, identity and temperature, autozero, the over-range counters and the
// customer and factory linearity tables. The activities run later in the load cell's own steps;
// these commands only start them and report.
#include "instrument/main/calibration-guard.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/sensor-mgr-board.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/number-text.h"

#include <cmath>

namespace
{
// The reply to a result query. A success or failure is answered once (reading it moves the
// load cell's copy on to its done value). Whether the activity runs is taken from the load
// cell's state: one driver leaves the copy at its old value until the result is there, and an
// aborted exercise leaves a value that is no result, neither of which may read as the other.
std::string ActivityText(int remote, int success, int failure, bool running)
{
    if (remote == success)
        return "SUCCESS";
    if (remote == failure)
        return "FAIL";
    return running ? "RUNNING" : "IDLE";
}

// True values are kept at the points, slopes and intercepts at the segments between them.
unsigned LastIndex(bool trueValue)
{
    return trueValue ? cLinearity::MAX_POINTS - 1 : cLinearity::MAX_SEGMENTS - 1;
}

int Start(int (cInstrumentMgr::*start)(bool), bool force)
{
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    return instrument != nullptr ? (instrument->*start)(force) : ERR_LC_OFFLINE;
}
} // namespace

void cParser::QueueStartRefusal(int code)
{
    if (code != 0)
        error.Push(static_cast<eErrorCode>(code));
}

void cParser::QueueSaveFailure(bool saved)
{
    if (!saved)
        error.Push(ERR_CAL_SAVE_LINEARITY);
}

// ---- Zero, span and exercise ---------------------------------------------------------------------

std::string cParser::setLoadCellZero(std::string parameter)
{
    work = parameter;
    if (!LoadCellOnline())
        return NO_RESP;
    // The head's own refusals (busy, unstable, residual or pressure too high); its warnings
    // (motor off, load present) are the client's to weigh and are taken.
    const int ok = cObjects::headMgr != nullptr ? cObjects::headMgr->isOkToZero() : Ui::ZERO_LOAD_CELL_BUSY;
    if (ok != Ui::ZERO_OK && !(ok >= Ui::ZERO_MOTOR_OFF_LOAD_PRESENT && ok <= Ui::ZERO_LOAD_PRESENT))
    {
        error.SetError(ERR_LC_ZERO_CAL_PROCESS, "Unable to zero.", false);
        error.Push();
        return NO_RESP;
    }
    const int started = Start(&cInstrumentMgr::StartZero, true);
    // A result of an earlier zero nobody asked for is no result of this one.
    if (started == 0)
        cObjects::loadCell->getRemoteZeroState();
    QueueStartRefusal(started);
    return NO_RESP;
}

std::string cParser::getLoadCellZeroState(std::string)
{
    if (!LoadCellOnline())
        return NO_RESP;
    cLoadCell& cell = *cObjects::loadCell;
    return ActivityText(cell.getRemoteZeroState(), cLoadCell::ZERO_SUCCESS, cLoadCell::ZERO_FAIL,
                        cell.getState() == cLoadCell::LOADCELL_ZERO);
}

std::string cParser::setLoadCellSpan(std::string parameter)
{
    work = parameter;
    if (!LoadCellOnline())
        return NO_RESP;
    const int started = Start(&cInstrumentMgr::StartSpan, true);
    if (started == 0)
        cObjects::loadCell->getRemoteSpanState();
    QueueStartRefusal(started);
    return NO_RESP;
}

std::string cParser::getLoadCellSpanState(std::string)
{
    if (!LoadCellOnline())
        return NO_RESP;
    cLoadCell& cell = *cObjects::loadCell;
    return ActivityText(cell.getRemoteSpanState(), cLoadCell::SPAN_SUCCESS, cLoadCell::SPAN_FAIL,
                        cell.getState() == cLoadCell::LOADCELL_SPAN);
}

std::string cParser::setLoadCellExercise(std::string parameter)
{
    work = parameter;
    if (!LoadCellOnline())
        return NO_RESP;
    cLoadCell& cell = *cObjects::loadCell;
    if (work.Contains("STOP"))
    {
        cell.abortExercise();
        return NO_RESP;
    }
    const int started = Start(&cInstrumentMgr::StartExercise, false);
    if (started == 0)
        cell.getRemoteExerciseState();
    else
    {
        error.SetError(ERR_LC_EXERCISE_CAL_PROCESS, "Unable to exercise.", false);
        error.Push();
    }
    return NO_RESP;
}

std::string cParser::getLoadCellExerciseState(std::string)
{
    if (!LoadCellOnline())
        return NO_RESP;
    cLoadCell& cell = *cObjects::loadCell;
    return ActivityText(cell.getRemoteExerciseState(), cLoadCell::EXERCISE_SUCCESS, cLoadCell::EXERCISE_FAIL,
                        cell.getState() == cLoadCell::LOADCELL_EXERCISE);
}

std::string cParser::setLoadCellExerciseDwell(std::string parameter)
{
    work = parameter;
    if (!LoadCellOnline())
        return NO_RESP;
    if (!work.isUnsignedNumber())
        return Refused(parameter);
    cObjects::loadCell->setExerciseSeconds(work.GetUnsigned());
    return NO_RESP;
}

std::string cParser::getLoadCellExerciseDwell(std::string)
{
    if (!LoadCellOnline())
        return NO_RESP;
    return Sci(static_cast<double>(cObjects::loadCell->getExerciseSeconds()));
}

// ---- Identity, temperature, autozero, over-ranges ------------------------------------------------

bool cParser::LoadCellTemperature(double& value)
{
    if (!LoadCellOnline())
        return false;
    value = cObjects::loadCell->getLoadCellTemperature().get_double(cSensorMgrBoard::Get().getTempUnits());
    if (std::isfinite(value))
        return true;
    // No balance has reported one: refused as without a load cell, never a "NAN".
    error.SetError(ERR_LC_OFFLINE);
    error.Push();
    return false;
}

std::string cParser::getLoadCellTemp(std::string)
{
    double value = 0.0;
    return LoadCellTemperature(value) ? Sci(value) : NO_RESP;
}

std::string cParser::getLoadCellSerialNumber(std::string)
{
    if (!LoadCellOnline())
        return NO_RESP;
    return cObjects::loadCell->getSerialNumber();
}

std::string cParser::getLoadCellType(std::string)
{
    return cObjects::loadCell != nullptr ? cObjects::loadCell->getTypeString() : "NOT PRESENT";
}

std::string cParser::setAutoZeroLoadCell(std::string parameter)
{
    if (!LoadCellOnline())
        return NO_RESP;
    if (parameter.empty())
    {
        parameterError(ERR_PARAMETER, "Empty data");
        return NO_RESP;
    }
    work = parameter;
    const bool wanted = work.GetBool(0);
    cLoadCell& cell = *cObjects::loadCell;
    if (cell.isEnAutoZero() == wanted)
    {
        if (cOption::bOptions[eOption::LOADCELL_AUTOZERO] != wanted)
            wanted ? option.Add(eOption::LOADCELL_AUTOZERO) : option.Remove(eOption::LOADCELL_AUTOZERO);
        return NO_RESP;
    }
    // Only the reading loop takes a setting: in any other state the module is busy with an
    // activity of its own (or gone), and a setting sent then is lost.
    if (cell.getState() != cLoadCell::LOADCELL_UPDATE || !cell.enableAutoZero(wanted))
    {
        error.SetError(ERR_COMMUNICATION, "Load cell busy. Unable to set param", false);
        error.Push();
        return NO_RESP;
    }
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    if (instrument != nullptr && (wanted ? instrument->OptionAddEnum(eOption::LOADCELL_AUTOZERO)
                                         : instrument->OptionRemoveEnum(eOption::LOADCELL_AUTOZERO)))
        UpdateDisplay();
    return NO_RESP;
}

std::string cParser::getAutoZeroLoadCell(std::string)
{
    if (!LoadCellOnline())
        return NO_RESP;
    return cObjects::loadCell->isEnAutoZero() ? "YES" : "NO";
}

std::string cParser::setResetLoadCellOverranges(std::string)
{
    if (!LoadCellOnline())
        return NO_RESP;
    cObjects::loadCell->resetOverranges();
    return Changed();
}

// ---- Linearity tables ----------------------------------------------------------------------------

std::string cParser::SetLoadCellTableValue(const std::string& parameter, Ui::eLinearityTable table,
                                           cLinearity::eEntry entry)
{
    const bool factory = table == Ui::LINEARITY_FACTORY;
    if (!LoadCellOnline() || !cCalibrationGuard::RemoteChangeAllowed(error, factory))
        return NO_RESP;
    work = parameter;
    if (!work.Contains(',') || work.SplitLength(',') != 2)
        return Refused(parameter);
    const unsigned index = work.GetUnsigned(0);
    if (index > LastIndex(entry == cLinearity::ENTRY_TRUE_VALUE))
    {
        indexError(parameter);
        return NO_RESP;
    }
    // A value field without a number would read 0 (a slope of 0 weighs nothing): refused, as
    // the other linearity tables refuse it.
    if (!StartsWithNumber(work.Split(1)))
        return Refused(parameter);
    work = work.GetDouble(1);
    const double value = work.GetDouble();
    cLoadCell& cell = *cObjects::loadCell;
    if (!cell.Linearity(table).SetEntry(entry, index, value))
        return Refused(parameter);
    QueueSaveFailure(cell.SaveLinearity(table));
    return factory ? NO_RESP : Changed();
}

std::string cParser::GetLoadCellTableValue(const std::string& parameter, Ui::eLinearityTable table,
                                           cLinearity::eEntry entry)
{
    if (!LoadCellOnline())
        return NO_RESP;
    work = parameter;
    const unsigned index = work.GetUnsigned(0);
    if (index > LastIndex(entry == cLinearity::ENTRY_TRUE_VALUE))
    {
        indexError(parameter);
        return NO_RESP;
    }
    return Sci(cObjects::loadCell->Linearity(table).Entry(entry, index));
}

std::string cParser::setLoadCellLinearityDefaultValues(std::string)
{
    if (!LoadCellOnline() || !cCalibrationGuard::RemoteChangeAllowed(error, false))
        return NO_RESP;
    cLoadCell& cell = *cObjects::loadCell;
    cell.Linearity(Ui::LINEARITY_CUSTOMER).Default();
    QueueSaveFailure(cell.SaveLinearity(Ui::LINEARITY_CUSTOMER));
    return Changed();
}

std::string cParser::SaveLoadCellLinearity(Ui::eLinearityTable table)
{
    const bool factory = table == Ui::LINEARITY_FACTORY;
    if (!LoadCellOnline() || !cCalibrationGuard::RemoteChangeAllowed(error, factory))
        return NO_RESP;
    QueueSaveFailure(cObjects::loadCell->SaveLinearity(table));
    return NO_RESP;
}

// The transfers copy in memory, which cannot fail; they persist with the matching save.
std::string cParser::TransferLoadCellLinearity(Ui::eLinearityTable to)
{
    const bool toFactory = to == Ui::LINEARITY_FACTORY;
    if (!LoadCellOnline() || !cCalibrationGuard::RemoteChangeAllowed(error, toFactory))
        return NO_RESP;
    cObjects::loadCell->TransferLinearity(to);
    return toFactory ? NO_RESP : Changed();
}
