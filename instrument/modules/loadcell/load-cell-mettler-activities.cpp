// The Mettler driver's activities: zero, span with the internal or an external weight, tare
// and its clearing, and the cal test, each stepped once per Update; going on- and offline; the
// temperature drift check.
#include "instrument/modules/loadcell/load-cell-mettler.h"

#include "instrument/utility/log.h"

#include <cmath>

#define LOG(level, ...) log_fprintf(stderr, level, __FILE__, __LINE__, __VA_ARGS__)

bool cLoadCellMettler::setOnline(bool online)
{
    if (!SwitchOnline(online))
        return false;
    LOG(PRINT_LOG_INFO, "LoadCell set online:%d\r\n", online ? 1 : 0);
    return true;
}

// Only opens the activity; UpdateZero does the work in later calls. stepTimer is shared by zero,
// span, tare and cal test, so it is started only after BeginZero has agreed: a refused start must
// not lengthen a wait already being timed.
bool cLoadCellMettler::zero()
{
    if (!BeginZero())
        return false;
    stepTimer.Start();
    return true;
}

// The timer started here runs through the whole span: both of UpdateSpan's timeouts count from
// this call, since neither the start reply nor a weight request starts it again.
bool cLoadCellMettler::span()
{
    if (!BeginSpan())
        return false;
    stepTimer.Start();
    return true;
}

bool cLoadCellMettler::tare(bool set)
{
    if (!BeginTare(set))
        return false;
    stepTimer.Start();
    return true;
}

bool cLoadCellMettler::cal_test()
{
    if (!BeginCalTest())
        return false;
    stepTimer.Start();
    return true;
}

bool cLoadCellMettler::exercise()
{
    return false;
}

bool cLoadCellMettler::abortExercise()
{
    return false;
}

// Compares the two present temperatures with those setCalibrated stored for the same type; any
// type but the span uses the zero pair. Both differences must be strictly below the limit: with a
// limit of 2 degrees, drifts of 1.9 and 2.0 give false, and so do -2.5 and 0, as the sign is
// dropped.
bool cLoadCellMettler::isWithinTolerance(eLoadCellCalType type)
{
    const Temperature& ref1 = type == LOADCELL_CAL_SPAN ? spanTemperature1 : zeroTemperature1;
    const Temperature& ref2 = type == LOADCELL_CAL_SPAN ? spanTemperature2 : zeroTemperature2;
    const double limit = calibratedLimit.get_rel_double(DEG_C);
    const double d1 = std::fabs((temperature1 - ref1).get_rel_double(DEG_C));
    const double d2 = std::fabs((temperature2 - ref2).get_rel_double(DEG_C));
    // Not a number (no reading, no calibration) is never within.
    return d1 < limit && d2 < limit;
}

// Makes the present temperatures the reference for later isWithinTolerance calls. The other type's
// pair stays, so zero and span drift are judged apart.
void cLoadCellMettler::setCalibrated(eLoadCellCalType type)
{
    if (type == LOADCELL_CAL_SPAN)
    {
        spanTemperature1 = temperature1;
        spanTemperature2 = temperature2;
    }
    else
    {
        zeroTemperature1 = temperature1;
        zeroTemperature2 = temperature2;
    }
}

void cLoadCellMettler::setRequestedMass(const std::string& mass)
{
    SetRequestedMassText(mass);
}

// The activities. Each ends in its success or failure value, held RESULT_HOLD_S for the
// screens, then its done value.

int cLoadCellMettler::UpdateZero()
{
    // Becomes 1 only in the call that takes the accepting reply; waiting, failure and the hold
    // give 0, so a caller sees a success once.
    int result = 0;
    // One state is handled per call, so a reply is looked for at the earliest in the call after
    // the one that sent the command.
    switch (zeroState)
    {
    case ZERO_START:
        error = ERR_LC_NONE;
        // Old input has to go before the command is sent; afterwards it could be taken for the
        // answer, or the answer itself be lost.
        ClearExistingResponse();
        Send(CMD_ZERO);
        SetLoadCellState(ZERO_WAIT_REPLY);
        break;
    case ZERO_WAIT_REPLY:
    {
        std::string line;
        if (TakeReply(line))
        {
            // From here the timer no longer measures the wait but how long the result is held.
            stepTimer.Start();
            switch (mettler::Status(line, "Z"))
            {
            case mettler::STATUS_ACCEPTED:
                SetLoadCellState(ZERO_SUCCESS);
                result = 1;
                break;
            case mettler::STATUS_ABOVE:
                Fail(ERR_LC_ZERO_UPPER_LIMIT, ERR_LC_ZERO_UPPER_EXCEEDED);
                SetLoadCellState(ZERO_FAIL);
                break;
            case mettler::STATUS_BELOW:
                Fail(ERR_LC_ZERO_LOWER_LIMIT, ERR_LC_ZERO_LOWER_EXCEEDED);
                SetLoadCellState(ZERO_FAIL);
                break;
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_ZERO_CAL_NOT_PERFORMED, ERR_LC_ZERO_NOT_PERFORMED);
                SetLoadCellState(ZERO_FAIL);
                break;
            // Any other status ends the zero as well, where UpdateSpan would go on waiting.
            default:
                SetLoadCellState(ZERO_FAIL);
                break;
            }
        }
        // Looked at after the reply, so an answer that arrives at the last moment still counts;
        // the state test keeps a finished zero from being failed here.
        if (zeroState == ZERO_WAIT_REPLY && stepTimer.GetSeconds() > ZERO_TIMEOUT_S)
        {
            // The failure gets its own full hold time, and the reply is no longer awaited.
            stepTimer.Start();
            waitingForReply = false;
            Fail(ERR_LC_ZERO_CAL_TIMEOUT, ERR_LC_ZERO_PROCESS_TIMEOUT);
            SetLoadCellState(ZERO_FAIL);
        }
        break;
    }
    case ZERO_SUCCESS:
    case ZERO_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
        {
            // The outcome is copied first, because ZERO_DONE replaces it and no longer tells
            // success from failure.
            remoteZeroState = zeroState;
            SetLoadCellState(ZERO_DONE);
        }
        break;
    default:
        break;
    }
    return result;
}

// Normally runs from SPAN_START through SPAN_SEND and SPAN_WAIT_START to SPAN_IN_PROGRESS, where
// lines are taken until one accepts or refuses. With an external weight each mass request makes a
// detour through SPAN_STACK_WEIGHT and back. Returns 1 once, in the call that takes the accepting
// line.
int cLoadCellMettler::UpdateSpan()
{
    int result = 0;
    // The reply is matched to the command by this echo, and the command is chosen by the same flag
    // in SPAN_SEND; the flag must therefore stay as it is until the span ends.
    const char* const echo = isInternalCalSpan ? "C3" : "C2";
    switch (spanState)
    {
    case SPAN_START:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        SetLoadCellState(SPAN_SEND);
        break;
    case SPAN_SEND:
        error = ERR_LC_NONE;
        // Cleared a second time, as input may have come in since SPAN_START, one call earlier.
        ClearExistingResponse();
        Send(isInternalCalSpan ? CMD_SPAN_INTERNAL : CMD_SPAN_EXTERNAL);
        SetLoadCellState(SPAN_WAIT_START);
        break;
    case SPAN_WAIT_START:
    {
        std::string line;
        if (TakeReply(line))
        {
            switch (mettler::Status(line, echo))
            {
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_SPAN_CAL_NOT_STARTED, ERR_LC_SPAN_NOT_STARTED);
                SetLoadCellState(SPAN_FAIL);
                break;
            case mettler::STATUS_BAD:
                Fail(ERR_LC_SPAN_CAL_PROCESS, ERR_LC_SPAN_PROCESS_ERROR);
                SetLoadCellState(SPAN_FAIL);
                break;
            case mettler::STATUS_STARTED:
                SetLoadCellState(SPAN_IN_PROGRESS);
                waitingForReply = true; // more replies follow
                break;
            // A line that is no answer to the start is passed over, and the wait goes on until the
            // timeout.
            default:
                waitingForReply = true;
                break;
            }
        }
        if (spanState == SPAN_WAIT_START && stepTimer.GetSeconds() > SPAN_FIRST_TIMEOUT_S)
        {
            waitingForReply = false;
            Fail(ERR_LC_SPAN_FIRST_TIMEOUT, ERR_LC_SPAN_PROCESS_TIMEOUT);
            SetLoadCellState(SPAN_FAIL);
            stepTimer.Start();
        }
        break;
    }
    case SPAN_IN_PROGRESS:
    {
        std::string line;
        if (TakeReply(line))
        {
            const char status = mettler::Status(line, echo);
            std::string mass;
            // Only an external span asks for a weight. The same status in an internal span falls
            // to the last branch, which logs it and waits on.
            if (!isInternalCalSpan && status == mettler::STATUS_STARTED)
            {
                if (mettler::RequestedMass(line, mass))
                {
                    LOG(PRINT_LOG_INFO, "requesting ext weight\n");
                    setRequestedMass(mass);
                    SetLoadCellState(SPAN_STACK_WEIGHT);
                }
                else
                    waitingForReply = true;
            }
            else if (status == mettler::STATUS_ACCEPTED)
            {
                LOG(PRINT_LOG_INFO, "span complete : %s\n", line.c_str());
                stepTimer.Start();
                SetLoadCellState(SPAN_SUCCESS);
                result = 1;
            }
            else if (status == mettler::STATUS_REFUSED)
            {
                stepTimer.Start();
                Fail(ERR_LC_SPAN_ABORTED, ERR_LC_SPAN_PROCESS_ABORTED);
                SetLoadCellState(SPAN_FAIL);
            }
            else
            {
                LOG(PRINT_LOG_WARNING, "unknown char : %c\n", status != 0 ? status : '?');
                waitingForReply = true;
            }
        }
        // The time the user needs to stack the weights counts as well, because SPAN_STACK_WEIGHT
        // leaves the timer alone.
        if (spanState == SPAN_IN_PROGRESS && stepTimer.GetSeconds() > SPAN_SECOND_TIMEOUT_S)
        {
            waitingForReply = false;
            Fail(ERR_LC_SPAN_SECOND_TIMEOUT, ERR_LC_SPAN_PROCESS_TIMEOUT);
            stepTimer.Start();
            SetLoadCellState(SPAN_FAIL);
        }
        break;
    }
    case SPAN_STACK_WEIGHT:
        // The user stacks the requested mass meanwhile; the module ends the span when it has it.
        SetLoadCellState(SPAN_IN_PROGRESS);
        // The request ended the wait when it was taken, so the wait is opened again for the next
        // request or the final line.
        waitingForReply = true;
        break;
    case SPAN_SUCCESS:
    case SPAN_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
        {
            remoteSpanState = spanState;
            SetLoadCellState(SPAN_DONE);
        }
        break;
    default:
        break;
    }
    return result;
}

// Setting and clearing begin in different states and wait for different echoes, T and TAC, but
// share the timeout, the hold and TARE_DONE. tareMass changes only on success, so a failed tare
// leaves the previous value standing. Returns 1 once, on success.
int cLoadCellMettler::UpdateTare()
{
    int result = 0;
    switch (tareState)
    {
    case TARE_START_ON:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(CMD_TARE);
        SetLoadCellState(TARE_WAIT_SET);
        break;
    case TARE_START_OFF:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(CMD_TARE_CLEAR);
        SetLoadCellState(TARE_WAIT_CLEAR);
        break;
    case TARE_WAIT_SET:
    {
        std::string line;
        if (TakeReply(line))
        {
            stepTimer.Start();
            double value = 0.0;
            switch (mettler::Status(line, "T"))
            {
            // Here the good answer is STATUS_STABLE, not STATUS_ACCEPTED, and the line brings the
            // tared mass with it, read in readingUnit.
            case mettler::STATUS_STABLE:
                if (mettler::MassValue(line, readingUnit, value))
                {
                    tareMass = Mass(value, readingUnit);
                    SetLoadCellState(TARE_SUCCESS);
                    result = 1;
                }
                else
                {
                    // Tared, but to a value nobody can tell.
                    LOG(PRINT_LOG_WARNING, "tare value unreadable: %s", line.c_str());
                    error = ERR_LC_TARE_FAILED;
                    SetLoadCellState(TARE_FAIL);
                }
                break;
            case mettler::STATUS_ABOVE:
                Fail(ERR_LC_TARE_UPPER_LIMIT, ERR_LC_TARE_UPPER_EXCEEDED);
                SetLoadCellState(TARE_FAIL);
                break;
            case mettler::STATUS_BELOW:
                Fail(ERR_LC_TARE_LOWER_LIMIT, ERR_LC_TARE_LOWER_EXCEEDED);
                SetLoadCellState(TARE_FAIL);
                break;
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_TARE_NOT_PERFORMED, ERR_LC_TARE_NOT_EXECUTED);
                SetLoadCellState(TARE_FAIL);
                break;
            // Unlike in the clearing below, an unexpected status ends the tare at once.
            default:
                SetLoadCellState(TARE_FAIL);
                break;
            }
        }
        break;
    }
    case TARE_WAIT_CLEAR:
    {
        std::string line;
        if (TakeReply(line))
        {
            LOG(PRINT_LOG_DEBUG, "tare resp:%s", line.c_str());
            // Started again for every line, also one that is passed over, so the timeout counts
            // from the last line received.
            stepTimer.Start();
            switch (mettler::Status(line, "TAC"))
            {
            case mettler::STATUS_ACCEPTED:
                tareMass = Mass(0.0, readingUnit);
                SetLoadCellState(TARE_SUCCESS);
                result = 1;
                break;
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_TARE_DISABLE_NOT_PERFORMED, ERR_LC_TARE_NOT_EXECUTED);
                SetLoadCellState(TARE_FAIL);
                break;
            default:
                waitingForReply = true;
                break;
            }
        }
        break;
    }
    case TARE_SUCCESS:
    case TARE_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
            SetLoadCellState(TARE_DONE);
        break;
    default:
        break;
    }
    // One check serves both waits. It stands after the switch, where a reply that settled the tare
    // in this call has already moved the state on and can no longer time out.
    if ((tareState == TARE_WAIT_SET || tareState == TARE_WAIT_CLEAR) && stepTimer.GetSeconds() > TARE_TIMEOUT_S)
    {
        stepTimer.Start();
        waitingForReply = false;
        Fail(ERR_LC_TARE_TIMEOUT, ERR_LC_TARE_PROCESS_TIMEOUT);
        SetLoadCellState(TARE_FAIL);
    }
    return result;
}

// The module answers twice: first that the test has started, then with the difference found.
// Returns 1 for each of these, and for the second also when the difference is too large or
// unreadable; calTestState, not the return value, tells pass from fail.
int cLoadCellMettler::UpdateCalTest()
{
    int result = 0;
    switch (calTestState)
    {
    case CALTEST_START:
        error = ERR_LC_NONE;
        ClearExistingResponse();
        Send(CMD_CAL_TEST);
        SetLoadCellState(CALTEST_WAIT_FIRST);
        break;
    case CALTEST_WAIT_FIRST:
    {
        std::string line;
        if (TakeReply(line))
        {
            LOG(PRINT_LOG_DEBUG, "first response:%s", line.c_str());
            stepTimer.Start();
            const char status = mettler::Status(line, "TST3");
            LOG(PRINT_LOG_DEBUG, "char : %c\n", status != 0 ? status : '?');
            switch (status)
            {
            case mettler::STATUS_REFUSED:
                Fail(ERR_LC_CAL_TEST_NOT_PERFORMED, ERR_LC_CAL_TEST_NOT_EXECUTED);
                SetLoadCellState(CALTEST_FAIL);
                break;
            case mettler::STATUS_BAD:
                Fail(ERR_LC_CAL_TEST_NOT_POSSIBLE, ERR_LC_CAL_TEST_IMPOSSIBLE);
                SetLoadCellState(CALTEST_FAIL);
                break;
            case mettler::STATUS_STARTED:
                SetLoadCellState(CALTEST_WAIT_SECOND);
                waitingForReply = true;
                result = 1;
                break;
            default:
                waitingForReply = true;
                break;
            }
        }
        break;
    }
    case CALTEST_WAIT_SECOND:
    {
        std::string line;
        if (TakeReply(line))
        {
            LOG(PRINT_LOG_DEBUG, "second response:%s", line.c_str());
            stepTimer.Start();
            const char status = mettler::Status(line, "TST3");
            double difference = 0.0;
            if (status == mettler::STATUS_ACCEPTED)
            {
                if (mettler::MassValue(line, readingUnit, difference))
                {
                    calTestMass = Mass(difference, readingUnit);
                    LOG(PRINT_LOG_INFO, "difference : s:%s f:%f\n", line.c_str(), difference);
                    // A deviation either way fails; exactly the limit passes.
                    const double kg = std::fabs(calTestMass.get_double(KILOGRAMS));
                    // The tiny margin absorbs rounding in the conversion to kilograms. Were the
                    // limit 0.001 kg, a difference of 1 g converted to 0.0010000000000000002 would
                    // still pass, while 1.1 g or -1.1 g would fail.
                    SetLoadCellState(kg > CAL_TEST_LIMIT_KG + 1e-12 ? CALTEST_FAIL : CALTEST_PASS);
                }
                else
                {
                    LOG(PRINT_LOG_WARNING, "cal test difference unreadable: %s", line.c_str());
                    error = ERR_LC_CAL_TEST_FAILED;
                    SetLoadCellState(CALTEST_FAIL);
                }
                result = 1;
            }
            else if (status == mettler::STATUS_REFUSED)
            {
                Fail(ERR_LC_CAL_TEST_ABORTED, ERR_LC_CAL_TEST_CANCELLED);
                SetLoadCellState(CALTEST_FAIL);
            }
            else
            {
                LOG(PRINT_LOG_WARNING, "Error in Cal Test Second Response : s:%s c:%c\n", line.c_str(),
                    status != 0 ? status : '?');
                waitingForReply = true;
            }
        }
        break;
    }
    case CALTEST_PASS:
    case CALTEST_FAIL:
        if (stepTimer.GetSeconds() > RESULT_HOLD_S)
            SetLoadCellState(CALTEST_DONE);
        break;
    default:
        break;
    }
    // The timeout covers each wait separately: the first reply starts the timer anew, so the test
    // itself gets the full CAL_TEST_TIMEOUT_S.
    if ((calTestState == CALTEST_WAIT_FIRST || calTestState == CALTEST_WAIT_SECOND) &&
        stepTimer.GetSeconds() > CAL_TEST_TIMEOUT_S)
    {
        stepTimer.Start();
        waitingForReply = false;
        Fail(ERR_LC_CAL_TEST_TIMEOUT, ERR_LC_CAL_TEST_PROCESS_TIMEOUT);
        SetLoadCellState(CALTEST_FAIL);
    }
    return result;
}
