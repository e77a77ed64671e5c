// The instrument manager's load-cell side: the 50 ms step and the activity starts.
#include "instrument/main/headmgr.h"
#include "instrument/main/headmgr-links.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"

namespace
{
// Sends the delayed reply of the compatible command set when one waits (reading the mark
// clears it).
void SendDelayedReply(const std::string& text)
{
    if (!cParser::getQxDelayedResponse())
        return;
    if (cObjects::remoteMgr != nullptr)
        cObjects::remoteMgr->WriteToSource(cParser::getQxDelayedSource(), text);
}

// Code of a start the load cell would not take.
int NotStarted(cLoadCell& cell)
{
    return cell.getState() == cLoadCell::LOADCELL_OFFLINE ? ERR_LC_OFFLINE : ERR_LC_BUSY;
}
} // namespace

bool cInstrumentMgr::UpdateLoadCell()
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return false;
    cHeadMgr* heads = cObjects::headMgr;
    const bool newReading = cell->Update() != 0;
    if (newReading && heads != nullptr)
        heads->Update();

    const bool changed = cell->getStateChange();
    // A steady stable reading changes no state: the wait for the next stable reading is looked
    // at on every new reading too, or a waiting client would never be answered.
    if (cell->getState() == cLoadCell::LOADCELL_UPDATE && (changed || newReading))
    {
        if (cell->getUpdateNextStable() && heads != nullptr && heads->isPressureStable())
        {
            if (cParser::getQxDelayedResponse())
            {
                scratch = cHeadMgrSensors::Get().GetQxHeadReadingStringInQxUnits();
                if (cObjects::remoteMgr != nullptr)
                    cObjects::remoteMgr->WriteToSource(cParser::getQxDelayedSource(), scratch.GetString());
            }
            cell->resetUpdateNextStable();
        }
    }
    if (!changed)
        return false;

    switch (cell->getState())
    {
    case cLoadCell::LOADCELL_INITIALIZE:
        if (cell->getInitializeState() == cLoadCell::INIT_COMPLETE && cObjects::remoteMgr != nullptr)
        {
            cObjects::remoteMgr->setLoadCellReady(true);
            log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "load cell ready");
        }
        break;
    case cLoadCell::LOADCELL_ZERO:
        if (cell->getZeroState() == cLoadCell::ZERO_SUCCESS)
            cHeadMgrBoard::Get().setCalibrationValues(LOADCELL_CAL_ZERO);
        break;
    case cLoadCell::LOADCELL_SPAN:
        if (cell->getSpanState() == cLoadCell::SPAN_SUCCESS)
        {
            cHeadMgrBoard::Get().setCalibrationValues(LOADCELL_CAL_SPAN);
            if (heads != nullptr)
                cHeadMgrBoard::Get().setGasDensityCalibrated(heads->GetGasDensity());
        }
        break;
    case cLoadCell::LOADCELL_TARE:
        cell->getTareState();
        break;
    case cLoadCell::LOADCELL_EXERCISE:
        // Read here, not only by the home screen's messages: an exercise that ends while another
        // screen is shown would keep the load cell busy for good.
        cell->getExerciseState();
        break;
    case cLoadCell::LOADCELL_CAL_TEST:
    {
        const cLoadCell::eLoadCellCalTestState s = cell->getCalTestState();
        if (s == cLoadCell::CALTEST_PASS)
        {
            scratch = "TST = " + cell->getCalTestMassString();
            SendDelayedReply(scratch.GetString());
        }
        else if (s == cLoadCell::CALTEST_FAIL)
        {
            scratch = "TST = N";
            SendDelayedReply(scratch.GetString());
        }
        break;
    }
    default:
        break;
    }
    return true;
}

int cInstrumentMgr::StartZero(bool force)
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return ERR_LC_OFFLINE;
    const int s = cObjects::headMgr != nullptr ? cObjects::headMgr->isOkToZero() : Ui::ZERO_LOAD_CELL_BUSY;
    if (s != Ui::ZERO_OK && !(force && s >= Ui::ZERO_MOTOR_OFF_LOAD_PRESENT && s <= Ui::ZERO_LOAD_PRESENT))
        return ERR_LC_ZERO_CAL_NOT_STARTED;
    return cell->zero() ? 0 : NotStarted(*cell);
}

int cInstrumentMgr::StartSpan(bool force)
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return ERR_LC_OFFLINE;
    const int s = cObjects::headMgr != nullptr ? cObjects::headMgr->isOkToSpan() : Ui::SPAN_LOAD_CELL_BUSY;
    if (s != Ui::SPAN_OK && !(force && s >= Ui::SPAN_MOTOR_OFF_LOAD_PRESENT && s <= Ui::SPAN_LOAD_PRESENT))
        return ERR_LC_SPAN_CAL_NOT_STARTED;
    return cell->span() ? 0 : NotStarted(*cell);
}

int cInstrumentMgr::StartExercise(bool)
{
    cLoadCell* cell = cObjects::loadCell;
    if (cell == nullptr)
        return ERR_LC_OFFLINE;
    const int s = cObjects::headMgr != nullptr ? cObjects::headMgr->isOkToExercise() : 1;
    if (s != 0)
        return ERR_LC_EXERCISE_CAL_NOT_STARTED;
    return cell->exercise() ? 0 : NotStarted(*cell);
}

bool cInstrumentMgr::StartTare(bool set)
{
    cLoadCell* cell = cObjects::loadCell;
    const bool started = cell != nullptr && cell->tare(set);
    if (started)
        startTare = true;
    return started;
}

bool cInstrumentMgr::StartCalTest()
{
    cLoadCell* cell = cObjects::loadCell;
    const bool started = cell != nullptr && cell->cal_test();
    if (started)
        startCalTest = true;
    return started;
}
