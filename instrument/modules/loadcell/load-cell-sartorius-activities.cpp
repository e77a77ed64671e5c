// The Sartorius driver's activities: zero, span with the internal weight, cal test, exercise and
// tare, each stepped once per Update; going on- and offline; the temperature drift check.
#include "instrument/modules/loadcell/load-cell-sartorius.h"

#include <cmath>

namespace
{
// StatusCheck() gives its verdict at the first call after this much time on its watch, so a
// temporary error that shows up shortly after an activity is still caught.
constexpr double CHECK_MS = 200.0;
// An outcome state is held this long, 0.5 s, before the activity moves on to its done state, so
// that it can be seen from outside.
constexpr double HOLD_US = 500000.0;
constexpr double ZERO_TIMEOUT_S = 45.0;
constexpr double SPAN_TIMEOUT_S = 60.0;
constexpr double CAL_TEST_TIMEOUT_S = 120.0;
constexpr double EXERCISE_TIMEOUT_S = 60.0;
constexpr double TARE_TIMEOUT_S = 60.0;
constexpr unsigned EXERCISE_LOAD_TRIES = 10; // refusals before the 11th ends the exercise
const char* const ADJUST_INTERNAL = "120";
const char* const LAST_RESULT = "1";

// Platform status byte 5: where the internal weight is.
constexpr unsigned char WEIGHT_RESTING = 0x10;
// Neither resting nor on: abortExercise() treats a weight in this position as one that has to be
// taken off.
constexpr unsigned char WEIGHT_INTERMEDIATE = 0x20;
constexpr unsigned char WEIGHT_ON = 0x40;
// The low four bits of byte 6.
constexpr int ADJUSTMENT_FINISHED = 0;
// The low four bits can hold other values too. Those match neither constant, so a wait for running
// or finished goes on until its timeout.
constexpr int ADJUSTMENT_RUNNING = 1;
} // namespace

bool cLoadCellSartorius::zero()
{
    if (!BeginZero())
        return false;
    // UpdateZero() starts this timer again when the command goes out, so the 45 s limit counts
    // from the sending and not from this request.
    operationTimer.Start();
    return true;
}

bool cLoadCellSartorius::span()
{
    if (!BeginSpan())
        return false;
    // SPAN_START measures its 60 s wait for a first reading from here. With an old timer value
    // still running, the first step without a reading could already time out.
    operationTimer.Start();
    return true;
}

bool cLoadCellSartorius::tare(bool set)
{
    if (!BeginTare(set))
        return false;
    // Both start states of the tare measure their wait for a reading from here, through
    // StartTimedOut().
    operationTimer.Start();
    return true;
}

bool cLoadCellSartorius::cal_test()
{
    if (!BeginCalTest())
        return false;
    operationTimer.Start();
    return true;
}

bool cLoadCellSartorius::exercise()
{
    if (!BeginExercise())
        return false;
    // EXERCISE_START counts its 60 s limit on operationTimer. exerciseTimer is for the dwell and
    // starts again when the weight is on the platform.
    operationTimer.Start();
    exerciseTimer.Start();
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Exercise Started");
    return true;
}

bool cLoadCellSartorius::setOnline(bool online)
{
    // Tested before anything else, so that a request refused during an activity leaves the attempt
    // count alone.
    if (isBusy())
        return SwitchOnline(online); // refused, and logged there
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "LoadCell set online:%d\r\n", online ? 1 : 0);
    if (online)
        xbpiAttempts = 0;
    return SwitchOnline(online);
}

// Compares the present temperature with the one stored by setCalibrated(). With a limit of 2
// degrees and a reference of 21.0, 22.5 gives a drift of 1.5 and passes, while 23.0 gives exactly
// 2.0 and does not. A type other than span is measured against the zero reference.
bool cLoadCellSartorius::isWithinTolerance(eLoadCellCalType type)
{
    const Temperature& reference = type == LOADCELL_CAL_SPAN ? spanCalTemperature : zeroCalTemperature;
    // Both readings are absolute and taken in Celsius. The limit is a temperature difference,
    // hence its relative getter in the comparison.
    const double drift = loadCellTemperature.get_double(DEG_C) - reference.get_double(DEG_C);
    return std::fabs(drift) < calibratedLimit.get_rel_double(DEG_C);
}

// Stores the present temperature as the new reference, so the drift seen by isWithinTolerance()
// starts again from 0. The reference of the other calibration type is left alone.
void cLoadCellSartorius::setCalibrated(eLoadCellCalType type)
{
    if (type == LOADCELL_CAL_SPAN)
        spanCalTemperature = loadCellTemperature;
    else
        zeroCalTemperature = loadCellTemperature;
}

// To be called, along with a fresh start of the watch timer, before a state that polls
// StatusCheck(). Flags left from an earlier check could let a late first call pass on an old
// answer.
void cLoadCellSartorius::BeginStatusCheck()
{
    statusAsked = false;
    statusAnswered = false;
}

// Called once per step until it returns something other than CHECK_RUNNING. Polls at 0, 80 and 160
// ms each ask the module; the next call, at 240 ms, asks nothing and passes if one of them was
// answered. A temporary error ends the check at once, without waiting for the 200 ms.
cLoadCellSartorius::eCheck cLoadCellSartorius::StatusCheck(const cMicroSecondTimer& watch)
{
    // At least one request is made, however late the first call comes; only a module that
    // answered without a temporary error has done what it was asked.
    if (statusAsked && watch.GetMilliseconds() > CHECK_MS)
    {
        // One answered request is enough: a later one that fails does not clear the flag.
        if (statusAnswered)
            return CHECK_PASSED;
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Status check unanswered");
        return CHECK_UNANSWERED;
    }
    // Set before the request is sent, so that a module that never answers still ends in
    // CHECK_UNANSWERED and not in endless polling.
    statusAsked = true;
    if (!Send(sar->readPlatformStatusBlock))
        return CHECK_RUNNING; // the status held is an older one
    statusAnswered = true;
    // Taken from the block just received, before CheckStatus() runs. A byte of 0x05 has the 0x04
    // bit set and fails the check; 0x03 does not.
    const bool temporary = (StatusByte(1) & 0x04) != 0;
    CheckStatus();
    return temporary ? CHECK_FAILED : CHECK_RUNNING;
}

// Records a timeout in both places, the pushed error and the load cell error, and restarts
// operationTimer so that the hold of a fail state can count from here. The state itself is left to
// the caller.
void cLoadCellSartorius::TimeOut(eErrorCode code, int loadCellError)
{
    err.SetError(code);
    err.Push();
    error = loadCellError;
    operationTimer.Start();
}

// For start states that wait for a first reading. True means the error is already raised and the
// caller has only to enter its own fail state; exactly limitS seconds is not yet too long. Relies
// on operationTimer having been started by the public method that began the activity.
bool cLoadCellSartorius::StartTimedOut(double limitS, eErrorCode code, int loadCellError)
{
    if (operationTimer.GetSeconds() <= limitS)
        return false;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "No reading to start on");
    TimeOut(code, loadCellError);
    return true;
}

// Sends the zero command once the protocol is free, waits up to 45 s for its reply, then lets
// StatusCheck() decide between success and failure. ZERO_DONE only logs: no step here leaves it.
int cLoadCellSartorius::UpdateZero()
{
    switch (zeroState)
    {
    case ZERO_START:
        error = cLoadCell::ERR_LC_NONE;
        if (sar->isReadyForAsyncQuery())
        {
            PrintAdjState();
            sar->SendCommandAndWait(sar->initiateZero);
            PrintAdjState();
            operationTimer.Start();
            // Stays at the start value while the zero runs and takes the outcome only when the
            // hold ends.
            remoteZeroState = ZERO_START;
            SetLoadCellState(ZERO_WAIT_REPLY);
        }
        else
            UpdateLoadCell();
        break;
    case ZERO_WAIT_REPLY:
        PrintAdjState();
        if (sar->HasNewResponse(sar->initiateZero))
        {
            // The content of the reply is not looked at. It only shows that the command was
            // handled; whether the zero worked is decided by the status check.
            sar->GetResponse(sar->initiateZero);
            PrintAdjState();
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Zero Read Resp");
            sar->Read();
            // From here the timer is the watch of StatusCheck(). If the reply took 12 s and the
            // timer ran on, the 200 ms window would be over right after the first request.
            operationTimer.Start();
            BeginStatusCheck();
            SetLoadCellState(ZERO_CHECK_STATUS);
            break;
        }
        sar->Update();
        if (operationTimer.GetSeconds() > ZERO_TIMEOUT_S)
        {
            TimeOut(ERR_LC_ZERO_CAL_TIMEOUT, cLoadCell::ERR_LC_ZERO_PROCESS_TIMEOUT);
            SetLoadCellState(ZERO_FAIL);
        }
        break;
    case ZERO_CHECK_STATUS:
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Checking Status");
        switch (StatusCheck(operationTimer))
        {
        case CHECK_FAILED:
            error = cLoadCell::ERR_LC_ZERO_FAILED;
            SetLoadCellState(ZERO_FAIL);
            break;
        case CHECK_UNANSWERED:
            TimeOut(ERR_LC_ZERO_CAL_TIMEOUT, cLoadCell::ERR_LC_ZERO_PROCESS_TIMEOUT);
            // The hold in ZERO_FAIL is measured on stepTimer, while TimeOut() restarts only
            // operationTimer.
            stepTimer.Start();
            SetLoadCellState(ZERO_FAIL);
            break;
        case CHECK_PASSED:
            stepTimer.Start();
            SetLoadCellState(ZERO_SUCCESS);
            break;
        case CHECK_RUNNING:
            break;
        }
        break;
    case ZERO_SUCCESS:
    case ZERO_FAIL:
        if (stepTimer.GetMicroseconds() > HOLD_US)
        {
            // Copied before the switch to ZERO_DONE, which would overwrite the success or failure.
            remoteZeroState = zeroState;
            SetLoadCellState(ZERO_DONE);
        }
        break;
    case ZERO_DONE:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Zero Complete");
        break;
    }
    return 0;
}

// Waits for a reading, starts the internal adjustment, then follows the module's adjustment state
// from running to finished before the status check decides. UpdateLoadCell() is called throughout
// because AdjustmentState() can only change with a new reading.
int cLoadCellSartorius::UpdateSpan()
{
    switch (spanState)
    {
    case SPAN_START:
        error = cLoadCell::ERR_LC_NONE;
        remoteSpanState = SPAN_START;
        if (UpdateLoadCell() == 1)
            SetLoadCellState(SPAN_SEND);
        else if (StartTimedOut(SPAN_TIMEOUT_S, ERR_LC_SPAN_FIRST_TIMEOUT, cLoadCell::ERR_LC_SPAN_PROCESS_TIMEOUT))
            SetLoadCellState(SPAN_FAIL);
        break;
    case SPAN_SEND:
        if (sar->isReadyForAsyncQuery())
        {
            PrintAdjState();
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Loading internal mass");
            sar->SendCommandAndWait(sar->startAdjustment, ADJUST_INTERNAL);
            sar->Read();
            operationTimer.Start();
            SetLoadCellState(SPAN_WAIT_START);
        }
        else
            UpdateLoadCell(); // a reply left unread would keep the protocol busy for ever
        break;
    case SPAN_WAIT_START:
        if (UpdateLoadCell() == 1)
        {
            PrintAdjState();
            // Running has to be seen before finished is accepted. Finished is the value 0, so a
            // status taken before the module has begun would otherwise pass for a completed span.
            if (AdjustmentState() == ADJUSTMENT_RUNNING)
            {
                log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Span in Process");
                SetLoadCellState(SPAN_IN_PROGRESS);
                // Leaves before the timeout test, so a start seen on the very step where the limit
                // runs out still counts.
                break;
            }
        }
        if (operationTimer.GetSeconds() > SPAN_TIMEOUT_S)
        {
            TimeOut(ERR_LC_SPAN_FIRST_TIMEOUT, cLoadCell::ERR_LC_SPAN_PROCESS_TIMEOUT);
            SetLoadCellState(SPAN_FAIL);
        }
        break;
    case SPAN_IN_PROGRESS:
        error = cLoadCell::ERR_LC_NONE;
        if (UpdateLoadCell() == 1)
        {
            PrintAdjState();
            if (AdjustmentState() == ADJUSTMENT_FINISHED)
            {
                Delay(25);
                // The result is only logged here. Unlike the cal test, the span is not judged by
                // the size of the difference but by the status check that follows.
                sar->SendCommandAndWait(sar->readAdjustmentResult, LAST_RESULT);
                if (sar->HasNewResponse(sar->readAdjustmentResult))
                    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Last Cal Delta Val : %f",
                                static_cast<double>(sar->GetResponse(sar->readAdjustmentResult).value));
                sar->GetResponse(sar->readAdjustmentResult);
                // Two clocks start together: stepTimer times the 200 ms status check and
                // operationTimer the 0.5 s hold. A span that passes after a little over 200 ms
                // therefore shows its success for roughly the remaining 300 ms.
                operationTimer.Start();
                stepTimer.Start();
                BeginStatusCheck();
                SetLoadCellState(SPAN_CHECK_STATUS);
                break;
            }
        }
        if (operationTimer.GetSeconds() > SPAN_TIMEOUT_S)
        {
            TimeOut(ERR_LC_SPAN_SECOND_TIMEOUT, cLoadCell::ERR_LC_SPAN_PROCESS_TIMEOUT);
            SetLoadCellState(SPAN_FAIL);
        }
        break;
    case SPAN_STACK_WEIGHT:
        break;
    case SPAN_CHECK_STATUS:
        PrintAdjState();
        switch (StatusCheck(stepTimer))
        {
        case CHECK_FAILED:
            error = cLoadCell::ERR_LC_SPAN_FAILED;
            SetLoadCellState(SPAN_FAIL);
            break;
        case CHECK_UNANSWERED:
            TimeOut(ERR_LC_SPAN_SECOND_TIMEOUT, cLoadCell::ERR_LC_SPAN_PROCESS_TIMEOUT);
            SetLoadCellState(SPAN_FAIL);
            break;
        case CHECK_PASSED:
            SetLoadCellState(SPAN_SUCCESS);
            break;
        case CHECK_RUNNING:
            break;
        }
        break;
    case SPAN_SUCCESS:
    case SPAN_FAIL:
        if (operationTimer.GetMicroseconds() > HOLD_US)
        {
            // The outcome is kept here for readers of the remote state, since the next line
            // replaces it with SPAN_DONE.
            remoteSpanState = spanState;
            SetLoadCellState(SPAN_DONE);
        }
        else if (UpdateLoadCell() == 1)
        {
            PrintAdjState();
            // A failed span may leave the module adjusting: it is stopped.
            if (AdjustmentState() == ADJUSTMENT_RUNNING)
            {
                log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Canceling Internal Span");
                // Sent again at each new reading for as long as the hold lasts and the module
                // still reports that it is adjusting.
                sar->SendCommandAndWait(sar->interruptAdjustment);
                sar->GetResponse(sar->interruptAdjustment);
            }
        }
        break;
    case SPAN_DONE:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Span complete");
        break;
    }
    return 0;
}

// Runs the same internal adjustment as the span, but judges it by the difference the module
// reports as well as by its status. When it ends, it returns the load cell to normal reading by
// itself.
int cLoadCellSartorius::UpdateCalTest()
{
    switch (calTestState)
    {
    case CALTEST_START:
        error = cLoadCell::ERR_LC_NONE;
        if (sar->isReadyForAsyncQuery())
        {
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Cal Test Start");
            sar->SendCommandAndWait(sar->startAdjustment, ADJUST_INTERNAL);
            sar->Read();
            operationTimer.Start();
            SetLoadCellState(CALTEST_WAIT_FIRST);
        }
        else
        {
            UpdateLoadCell();
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Cal Test Can't Start Yet");
            // Text still waiting after the update is read and thrown away, so that it does not
            // stand in the way of the start.
            if (sar->ResponseAvailable())
                log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Clearing Resp:%s", sar->Read().c_str());
        }
        break;
    case CALTEST_WAIT_FIRST:
    // The two waits share their code and their 120 s limit: the first looks for running, the
    // second for finished, so an idle module cannot be taken for a completed test.
    case CALTEST_WAIT_SECOND:
        if (calTestState == CALTEST_WAIT_SECOND)
            error = cLoadCell::ERR_LC_NONE;
        if (UpdateLoadCell() == 1)
        {
            PrintAdjState();
            if (calTestState == CALTEST_WAIT_FIRST && AdjustmentState() == ADJUSTMENT_RUNNING)
            {
                log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Cal Test Waiting Second Response");
                SetLoadCellState(CALTEST_WAIT_SECOND);
                break;
            }
            if (calTestState == CALTEST_WAIT_SECOND && AdjustmentState() == ADJUSTMENT_FINISHED)
            {
                Delay(25);
                sar->SendCommandAndWait(sar->readAdjustmentResult, LAST_RESULT);
                // Stays true when no result reply came, in which case the status check alone
                // decides.
                bool withinLimit = true;
                if (sar->HasNewResponse(sar->readAdjustmentResult))
                {
                    const cFuncResponse reply = sar->GetResponse(sar->readAdjustmentResult);
                    // The module reports the value in a unit of its own, so it is stored with that
                    // unit and converted for the comparison. With the 0.02 kg limit, a difference
                    // of 15 g is accepted and one of 25 g, in either direction, is not.
                    calTestMass = Mass(reply.value, static_cast<MassUnits>(reply.massUnit));
                    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Cal Test Delta Val:%fg AdjV:%f AdjU:%u",
                                calTestMass.get_double(GRAMS), static_cast<double>(reply.value),
                                static_cast<unsigned>(reply.massUnit));
                    // The same limit as the other weighing module's test.
                    withinLimit = !(std::fabs(calTestMass.get_double(KILOGRAMS)) > CAL_TEST_LIMIT_KG);
                }
                operationTimer.Start();
                BeginStatusCheck();
                // A difference over the limit fails the test directly; the status check is made
                // only for one within it.
                SetLoadCellState(withinLimit ? CALTEST_CHECK_STATUS : CALTEST_FAIL);
                break;
            }
        }
        if (operationTimer.GetSeconds() > CAL_TEST_TIMEOUT_S)
        {
            TimeOut(ERR_LC_CAL_TEST_TIMEOUT, cLoadCell::ERR_LC_CAL_TEST_PROCESS_TIMEOUT);
            SetLoadCellState(CALTEST_FAIL);
        }
        break;
    case CALTEST_CHECK_STATUS:
        switch (StatusCheck(operationTimer))
        {
        case CHECK_FAILED:
            error = cLoadCell::ERR_LC_CAL_TEST_FAILED;
            // Gives a failure the full 0.5 s hold. A pass does not restart the timer, so its hold
            // counts from the moment the result was read.
            operationTimer.Start();
            SetLoadCellState(CALTEST_FAIL);
            break;
        case CHECK_UNANSWERED:
            TimeOut(ERR_LC_CAL_TEST_TIMEOUT, cLoadCell::ERR_LC_CAL_TEST_PROCESS_TIMEOUT);
            SetLoadCellState(CALTEST_FAIL);
            break;
        case CHECK_PASSED:
            SetLoadCellState(CALTEST_PASS);
            break;
        case CHECK_RUNNING:
            break;
        }
        break;
    case CALTEST_PASS:
    case CALTEST_FAIL:
        if (operationTimer.GetMicroseconds() > HOLD_US)
            SetLoadCellState(CALTEST_DONE);
        break;
    case CALTEST_DONE:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Unloading internal mass");
        // The argument's type selects which state is set: first the test's own state goes back to
        // its start, then the load cell as a whole returns to reading.
        SetLoadCellState(CALTEST_START);
        SetLoadCellState(LOADCELL_UPDATE);
        break;
    }
    return 0;
}

// Puts the internal weight on, leaves it for exerciseSeconds, takes it off and checks the status.
// Its position is followed in byte 5 of the platform status, and failures after the load command
// go through abortExercise() so that the weight is not left on.
int cLoadCellSartorius::UpdateExercise()
{
    // Logs a state once when it is entered, not at every step.
    if (exerciseState != exerciseLastState)
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Exercise State: old:%d \tnew:%d", exerciseLastState,
                    static_cast<int>(exerciseState));
        exerciseLastState = exerciseState;
    }
    switch (exerciseState)
    {
    case EXERCISE_START:
        error = cLoadCell::ERR_LC_NONE;
        exerciseAttempts = 0;
        remoteExerciseState = EXERCISE_START;
        exerciseTimer.Start();
        if (UpdateLoadCell() == 1)
            SetLoadCellState(EXERCISE_LOAD_WEIGHT);
        // Nothing was sent yet: there is no weight to take off.
        else if (StartTimedOut(EXERCISE_TIMEOUT_S, ERR_LC_EXERCISE_FIRST_TIMEOUT,
                               cLoadCell::ERR_LC_EXERCISE_PROCESS_TIMEOUT))
            SetLoadCellState(EXERCISE_FAIL);
        break;
    case EXERCISE_LOAD_WEIGHT:
        if (!sar->isReadyForAsyncQuery())
        {
            UpdateLoadCell(); // a reply left unread would keep the protocol busy for ever
            break;
        }
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Loading internal mass");
        if (Send(sar->loadInternalWeight, "1"))
            SetLoadCellState(EXERCISE_WAIT_ON);
        else if (exerciseAttempts >= EXERCISE_LOAD_TRIES)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Internal weight NOT loaded");
            err.SetError(ERR_LC_EXERCISE_CAL_NOT_STARTED);
            err.Push();
            // Must come before the next line: abortExercise() sets state 6, which EXERCISE_FAIL
            // then replaces.
            abortExercise();
            SetLoadCellState(EXERCISE_FAIL);
        }
        else
        {
            Delay(500);
            ++exerciseAttempts;
        }
        // Restarted at every try, so the 60 s for the weight to arrive count from the load command
        // that was accepted. After the last refusal it times the hold instead.
        operationTimer.Start();
        break;
    case EXERCISE_WAIT_ON:
        if (UpdateLoadCell() == 1)
        {
            PrintAdjState();
            if ((StatusByte(5) & WEIGHT_ON) != 0)
            {
                log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Weight ON Platform");
                // The dwell counts from here.
                exerciseTimer.Start();
                SetLoadCellState(EXERCISE_DWELL);
                break;
            }
        }
        if (operationTimer.GetSeconds() > EXERCISE_TIMEOUT_S)
        {
            err.SetError(ERR_LC_EXERCISE_FIRST_TIMEOUT);
            err.Push();
            abortExercise();
            // Set after abortExercise(), whose own exchange with the module comes first, so that
            // the timeout is the error left standing.
            error = cLoadCell::ERR_LC_EXERCISE_PROCESS_TIMEOUT;
            operationTimer.Start();
            SetLoadCellState(EXERCISE_FAIL);
        }
        break;
    case EXERCISE_DWELL:
    // Both states end in the same timeout handling below. Each branch breaks out while its time is
    // not up, so only an expired limit reaches it.
    case EXERCISE_REMOVE_WEIGHT:
    {
        if (exerciseState == EXERCISE_DWELL)
        {
            error = cLoadCell::ERR_LC_NONE;
            if (UpdateLoadCell() == 1)
            {
                PrintAdjState();
                stateChanged = true;
                if (exerciseTimer.GetSeconds() > static_cast<double>(exerciseSeconds))
                {
                    // A refusal is only logged. The weight then does not come to rest, the next
                    // state runs into its 60 s limit, and abortExercise() tries to remove it
                    // again.
                    if (Send(sar->loadInternalWeight, "0"))
                        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Removing Internal Weight");
                    else
                        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Internal Weight not being removed");
                    operationTimer.Start();
                    stepTimer.Start();
                    SetLoadCellState(EXERCISE_REMOVE_WEIGHT);
                    break;
                }
                const unsigned whole = static_cast<unsigned>(exerciseTimer.GetSeconds());
                // Logs at whole multiples of five seconds: 15.2 s is cut to 15 and logged, 12.7 s
                // to 12 and not. Several readings within the same second each log.
                if (whole % 5 == 0)
                    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "ON Platform Time:%.0f",
                                static_cast<double>(whole));
            }
            // operationTimer has run since the load command, not since the weight arrived. With
            // exerciseSeconds at 30 the limit is 90 s, which covers up to 60 s of loading plus the
            // dwell.
            if (operationTimer.GetSeconds() <= static_cast<double>(exerciseSeconds) + EXERCISE_TIMEOUT_S)
                break;
        }
        else
        {
            if (UpdateLoadCell() == 1)
            {
                PrintAdjState();
                if ((StatusByte(5) & WEIGHT_RESTING) != 0)
                {
                    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Weight is OFF Platform");
                    operationTimer.Start();
                    stepTimer.Start();
                    BeginStatusCheck();
                    SetLoadCellState(EXERCISE_CHECK_STATUS);
                    break;
                }
            }
            if (operationTimer.GetSeconds() <= EXERCISE_TIMEOUT_S)
                break;
        }
        err.SetError(ERR_LC_EXERCISE_SECOND_TIMEOUT);
        err.Push();
        // Called while the exercise is still the active state, as abortExercise() refuses
        // otherwise; the fail state is set afterwards because the abort sets its own.
        abortExercise();
        error = cLoadCell::ERR_LC_EXERCISE_PROCESS_TIMEOUT;
        operationTimer.Start();
        SetLoadCellState(EXERCISE_FAIL);
        break;
    }
    case EXERCISE_CHECK_STATUS:
        switch (StatusCheck(stepTimer))
        {
        case CHECK_FAILED:
            error = cLoadCell::ERR_LC_EXERCISE_FAILED;
            SetLoadCellState(EXERCISE_FAIL);
            break;
        case CHECK_UNANSWERED:
            TimeOut(ERR_LC_EXERCISE_SECOND_TIMEOUT, cLoadCell::ERR_LC_EXERCISE_PROCESS_TIMEOUT);
            SetLoadCellState(EXERCISE_FAIL);
            break;
        case CHECK_PASSED:
            SetLoadCellState(EXERCISE_SUCCESS);
            break;
        case CHECK_RUNNING:
            break;
        }
        break;
    case EXERCISE_SUCCESS:
    case EXERCISE_FAIL:
    default: // 6, set by abortExercise
        if (exerciseState == EXERCISE_DONE)
        {
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Exercise Complete");
            break;
        }
        if (operationTimer.GetMicroseconds() > HOLD_US)
        {
            // After an abort this takes the value 6, so the remote state tells an aborted exercise
            // from one that succeeded or failed.
            remoteExerciseState = exerciseState;
            SetLoadCellState(EXERCISE_DONE);
        }
        else
            UpdateLoadCell();
        break;
    }
    return 0;
}

// Returns false when no exercise is running. The weight is ordered off only if it is on or in
// between, and the method does not wait for it to come to rest.
bool cLoadCellSartorius::abortExercise()
{
    if (state != LOADCELL_EXERCISE)
        return false;
    // Asks for the present position first. The result is not tested: without an answer the
    // decision rests on the status bytes already held.
    Send(sar->readPlatformStatusBlock);
    // The combined mask is 0x60. A resting weight, 0x10, gives 0 and no command is sent; 0x20 or
    // 0x40 gets it removed.
    if ((StatusByte(5) & (WEIGHT_ON | WEIGHT_INTERMEDIATE)) != 0)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Exercise Aborted : Removing Weight");
        Send(sar->loadInternalWeight, "0");
    }
    // 6 has no named enumerator here. The default branch of UpdateExercise() holds it like a
    // success or failure and then goes to EXERCISE_DONE.
    SetLoadCellState(static_cast<eLoadCellExerciseState>(6));
    return true;
}

// Returns 1 only on the step where the tare reply with data is taken, otherwise 0. Clearing is
// settled within one step, while setting a tare waits for the reply and then for the status check.
int cLoadCellSartorius::UpdateTare()
{
    int result = 0;
    switch (tareState)
    {
    case TARE_START_ON:
    case TARE_START_OFF:
    {
        error = cLoadCell::ERR_LC_NONE;
        if (UpdateLoadCell() != 1)
        {
            if (StartTimedOut(TARE_TIMEOUT_S, ERR_LC_TARE_TIMEOUT, cLoadCell::ERR_LC_TARE_PROCESS_TIMEOUT))
                SetLoadCellState(TARE_FAIL);
            break;
        }
        // Both clear the tares held in the module; setting one then tares the load on it.
        bool deleted = Send(sar->deleteTares, "2");
        // Send() stands before deleted on purpose: the other way round, a first refusal would
        // short-circuit the expression and the remaining deletions would not be sent.
        deleted = Send(sar->deleteTares, "1") && deleted;
        deleted = Send(sar->deleteTares, "0") && deleted;
        // Starts the 60 s wait for the tare reply or, when only clearing, the 0.5 s hold of the
        // outcome.
        operationTimer.Start();
        if (tareState == TARE_START_OFF)
        {
            SetLoadCellState(deleted ? TARE_SUCCESS : TARE_FAIL);
            break;
        }
        // Sent without waiting, unlike the deletions; the reply is picked up in TARE_WAIT_SET on a
        // later step.
        sar->SendCommand(sar->initiateTare, "0", "", "");
        waitingForReply = true;
        SetLoadCellState(TARE_WAIT_SET);
        break;
    }
    case TARE_WAIT_SET:
        if (waitingForReply && sar->HasNewResponse(sar->initiateTare))
        {
            waitingForReply = false;
            const cFuncResponse reply = sar->GetResponse(sar->initiateTare);
            // A reply without data means the tare was not carried out, and the activity fails with
            // its own error code.
            if (reply.hasData)
            {
                sar->SendCommandAndWait(sar->readTareValueHighRes);
                // If the value cannot be read, tareMass keeps its previous content and the tare
                // still goes on to the status check.
                if (sar->HasNewResponse(sar->readTareValueHighRes))
                {
                    const cFuncResponse value = sar->GetResponse(sar->readTareValueHighRes);
                    lastMeasuredValue = value;
                    tareMass = Mass(value.value, static_cast<MassUnits>(value.massUnit));
                    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "TareMass : %fg | %fkg",
                                tareMass.get_double(GRAMS), static_cast<double>(value.value));
                }
                // Serves as the watch of the status check and, if that passes, runs on as the hold
                // of the success state.
                operationTimer.Start();
                BeginStatusCheck();
                SetLoadCellState(TARE_CHECK_STATUS);
                result = 1;
                break;
            }
            error = cLoadCell::ERR_LC_TARE_NOT_EXECUTED;
            SetLoadCellState(TARE_FAIL);
        }
        if (operationTimer.GetSeconds() > TARE_TIMEOUT_S)
        {
            operationTimer.Start();
            err.SetError(ERR_LC_TARE_TIMEOUT);
            err.Push();
            error = cLoadCell::ERR_LC_TARE_PROCESS_TIMEOUT;
            SetLoadCellState(TARE_FAIL);
        }
        break;
    case TARE_WAIT_CLEAR:
        break;
    case TARE_CHECK_STATUS:
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Checking Status");
        switch (StatusCheck(operationTimer))
        {
        case CHECK_FAILED:
            error = cLoadCell::ERR_LC_TARE_FAILED;
            SetLoadCellState(TARE_FAIL);
            break;
        case CHECK_UNANSWERED:
            TimeOut(ERR_LC_TARE_TIMEOUT, cLoadCell::ERR_LC_TARE_PROCESS_TIMEOUT);
            SetLoadCellState(TARE_FAIL);
            break;
        case CHECK_PASSED:
            stepTimer.Start();
            SetLoadCellState(TARE_SUCCESS);
            break;
        case CHECK_RUNNING:
            break;
        }
        break;
    case TARE_SUCCESS:
    case TARE_FAIL:
        if (operationTimer.GetMicroseconds() > HOLD_US)
        {
            // Saved first, since the next line overwrites it. The second switch then returns the
            // load cell to reading, so a tare ends without a further step in TARE_DONE.
            remoteTareState = tareState;
            SetLoadCellState(TARE_DONE);
            SetLoadCellState(LOADCELL_UPDATE);
        }
        break;
    case TARE_DONE:
        break;
    }
    return result;
}
