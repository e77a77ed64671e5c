// The bidirectional process, one step per update cycle: vacuum, load-cell span and zero,
// venting and the emulated zero, each waiting step with its time-out; and the range setters,
// which keep the percent-of-full-scale span of the current head in step.
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"

#include <cmath>

namespace
{
// Failure and abort leave this long for their text before the process is idle.
constexpr double FINAL_TEXT_S = 0.25;
constexpr double NEAR_ZERO_BAR = 0.25;

bool LoadCellIn(cLoadCell::eLoadCellState state)
{
    const cLoadCell* cell = cObjects::loadCell;
    return cell != nullptr && cell->getState() == state;
}
} // namespace

const char* cHeadMgr::GetBiDiStateString(eBiDiState state)
{
    switch (state)
    {
    case BIDI_START: return "Initializing BiDirectional process";
    case BIDI_CHECK: return "Current Emulation Zero is valid";
    case BIDI_WAIT_RESIDUAL: return "Pump down vacuum side to between 2 Pa and 20 Pa";
    case BIDI_WAIT_SPAN_START: return "Initiate Load Cell Span when vacuum stable";
    case BIDI_WAIT_SPAN_DONE: return "Waiting for Load Cell Span to complete";
    case BIDI_WAIT_ZERO_START: return "Initiate Load Cell Zero";
    case BIDI_WAIT_ZERO_DONE: return "Waiting for Load Cell Zero to complete";
    case BIDI_WAIT_NEAR_ZERO: return "Vent Pressure side to atmosphere";
    case BIDI_WAIT_EMULATED_ZERO: return "Press Emulation Zero button when pressure stable";
    case BIDI_SUCCESS: return "BiDirectional process success";
    case BIDI_FAILED: return "BiDirectional process failed";
    case BIDI_ABORTED: return "BiDirectional process aborted";
    default: return "";
    }
}

int cHeadMgr::UpdateBiDiProcess()
{
    const auto goTo = [this](eBiDiState state, double timeout) {
        biDiTimeout = timeout;
        biDiTimer.Start();
        biDiState = state;
    };
    const auto timedOut = [this] { return biDiTimer.GetSeconds() > biDiTimeout; };
    const auto checkTimeout = [&] {
        if (timedOut())
            goTo(BIDI_FAILED, FINAL_TEXT_S);
    };
    const auto emulatedZeroSet = [this] { return getCurrentHead().getEmulatedZero().get_double(BAR, DIFFERENTIAL) != 0.0; };
    cHeadMgrBoard& board = cHeadMgrBoard::Get();

    switch (biDiState)
    {
    case BIDI_START:
        if (timedOut())
        {
            goTo(BIDI_CHECK, 1.0);
            ClearEmulatedZero();
        }
        break;
    case BIDI_CHECK:
        if (!board.isZeroCalibrationNecessary() && !board.isSpanCalibrationNecessary() && isResidualPressureOk())
            goTo(BIDI_WAIT_NEAR_ZERO, 120.0);
        else
            goTo(BIDI_WAIT_RESIDUAL, 300.0);
        break;
    case BIDI_WAIT_RESIDUAL:
        if (isResidualPressureOk())
            goTo(BIDI_WAIT_SPAN_START, 60.0);
        checkTimeout();
        break;
    case BIDI_WAIT_SPAN_START:
        if (LoadCellIn(cLoadCell::LOADCELL_SPAN))
            goTo(BIDI_WAIT_SPAN_DONE, 60.0);
        [[fallthrough]];
    case BIDI_WAIT_SPAN_DONE:
        if (!board.isSpanCalibrationNecessary())
            goTo(BIDI_WAIT_ZERO_START, 60.0);
        checkTimeout();
        break;
    case BIDI_WAIT_ZERO_START:
        if (LoadCellIn(cLoadCell::LOADCELL_ZERO))
            goTo(BIDI_WAIT_ZERO_DONE, 60.0);
        [[fallthrough]];
    case BIDI_WAIT_ZERO_DONE:
        if (!board.isZeroCalibrationNecessary())
            goTo(BIDI_WAIT_NEAR_ZERO, 120.0);
        checkTimeout();
        break;
    case BIDI_WAIT_NEAR_ZERO:
    {
        if (emulatedZeroSet())
            ClearEmulatedZero();
        const double bar = GetPressure(BAR);
        if (bar > -NEAR_ZERO_BAR && bar < NEAR_ZERO_BAR)
            goTo(BIDI_WAIT_EMULATED_ZERO, 60.0);
        checkTimeout();
        break;
    }
    case BIDI_WAIT_EMULATED_ZERO:
        if (emulatedZeroSet())
            goTo(BIDI_SUCCESS, FINAL_TEXT_S);
        checkTimeout();
        break;
    case BIDI_FAILED:
    case BIDI_ABORTED:
        // Only a type still bidirectional goes back to absolute: a type the user (or a newly
        // selected head) chose in the meantime stays. The change itself aborts a running
        // process, so a failed one passes through the aborted state.
        if (GetCurrentPressureType() == BI_DIRECTIONAL)
            SetCurrentPressureType(ABSOLUTE);
        [[fallthrough]];
    case BIDI_SUCCESS:
        if (timedOut())
        {
            biDiTimer.Start();
            biDiState = BIDI_IDLE;
        }
        break;
    case BIDI_IDLE:
    default: break;
    }
    return 1;
}

bool cHeadMgr::FinalizeBiDiProcess()
{
    if (biDiState == BIDI_IDLE)
        return false;
    biDiTimeout = 0.0;
    biDiTimer.Start();
    UpdateBiDiProcess();
    return true;
}

// ---- Range -------------------------------------------------------------------------------------

bool cHeadMgr::SetRange(eHead head, const Pressure& range)
{
    if (!isValidHead(head))
        return false;
    // Checked as the pressure it is: in its own unit when that is a Kn unit, else in bar.
    const PressureUnits units = CheckKnUnits(range.get_units()) ? range.get_units() : BAR;
    if (!CheckRangeLimits(range.get_double(units, DIFFERENTIAL), units))
        return false;
    const bool ok = getHead(head).setRange(range) != 0;
    if (ok && head == Current())
        UpdatePFSParam();
    return ok;
}

bool cHeadMgr::SetRange(eHead head, double value, PressureUnits units)
{
    return SetRange(head, Pressure(value, CheckKnUnits(units) ? units : BAR, getHead(head).getNativePressureType()));
}
