// The Sartorius driver's initialisation, the module settings it writes and its diagnostic dumps.
#include "instrument/modules/loadcell/load-cell-sartorius.h"

#include "instrument/utility/option.h"

namespace
{
constexpr double POWER_OFF_MS = 1000.0;
constexpr double ATTEMPT_PERIOD_MS = 1000.0;
constexpr double NOT_FOUND_SHOWN_MS = 3000.0;
constexpr double VALID_READING_WAIT_MS = 30000.0;
constexpr double COMPLETE_SHOWN_MS = 500.0;
const char* const XBPI_BAUD_57600 = "4";
} // namespace

// Rebuilds params from scratch, so a 57600 rate set by InitialStep4 on an earlier run is dropped
// and each switch attempt talks at 9600, 8 data bits, odd parity, 1 stop bit.
void cLoadCellSartorius::ConfigurePort()
{
    params = sCommParam();
    params.protocol = 0;
    params.baud = BAUD_9600;
    params.data = DATA_8;
    params.stop = STOP_1;
    params.parity = PARITY_ODD;
}

// Runs at most one step per tick. The normal path is power cycle, switch to xBPI, restart, switch
// again with the higher baud rate, identification, parameters, first valid reading. The return
// value is found, which Update() turns into its result.
bool cLoadCellSartorius::UpdateInitialize()
{
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "UPDATE INITIALIZE state:%u",
                static_cast<unsigned>(initializeState));
    switch (initializeState)
    {
    case INIT_START:
        error = cLoadCell::ERR_LC_NONE;
        // Cleared so that this run can raise the not-found error again; RaiseNotFound() pushes it
        // once until then.
        notFoundRaised = false;
        SetLoadCellState(INIT_POWER_OFF);
        break;
    case INIT_POWER_OFF:
        if (cLoadCellPower* power = cLoadCellPower::Get())
            power->setLoadCellOn(false);
        // Starts even when there is no power object, so the one-second wait still runs and the
        // sequence moves on.
        initTimer.Start();
        SetLoadCellState(INIT_POWER_ON);
        break;
    case INIT_POWER_ON:
        if (initTimer.GetMilliseconds() > POWER_OFF_MS)
        {
            if (cLoadCellPower* power = cLoadCellPower::Get())
                power->setLoadCellOn(true);
            operationTimer.Start();
            // Used for the log of how long the first real reading took; the steps are paced by
            // operationTimer and stepTimer.
            powerOnTimer.Start();
            SetLoadCellState(INIT_CONFIGURE_PORT);
        }
        break;
    // The result of InitialStep3() is not needed here: it changes the state itself, or restarts
    // operationTimer so that the next attempt comes a second later.
    case INIT_CONFIGURE_PORT:
        if (operationTimer.GetMilliseconds() > ATTEMPT_PERIOD_MS)
            InitialStep3();
        break;
    // InitialStep3() leaves operationTimer running when it succeeds, so the first InitialStep4()
    // comes on the next tick. Only a failed one restarts the timer and waits the full second.
    case INIT_SETTLE:
        if (operationTimer.GetMilliseconds() > ATTEMPT_PERIOD_MS)
            InitialStep4();
        break;
    case INIT_SEND_ID:
        InitialStep7();
        return found;
    case INIT_NOT_FOUND:
        // By the time this state ends stepTimer is past 3000 ms and is not restarted, so
        // INIT_COMPLETE's 500 ms are already over and the next tick finishes.
        found = false;
        if (stepTimer.GetMilliseconds() > NOT_FOUND_SHOWN_MS)
            SetLoadCellState(INIT_COMPLETE);
        break;
    case INIT_SET_UNITS:
        // Module parameter 7 to 3; without it the module is not taken into use.
        SetLoadCellState(Send(sar->writeParameter, "7", "3") ? INIT_WRITE_PARAMETERS : INIT_COMPLETE);
        break;
    case INIT_WRITE_PARAMETERS:
        SetLoadCellState(INIT_CONFIGURE_CAL);
        break;
    case INIT_CONFIGURE_CAL:
        // Has to run before the state moves on, because enableAutoZero() accepts a call during
        // initialisation in INIT_CONFIGURE_CAL alone. A refusal by the module does not stop the
        // sequence.
        enableAutoZero(cOption::bOptions[eOption::LOADCELL_AUTOZERO]);
        // The flag itself: the setter refuses while the load cell is busy, which it is here.
        isInternalCalSpan = false;
        // Set before a reading has arrived, so a module that times out in INIT_WAIT_CAL still ends
        // in LOADCELL_UPDATE rather than offline.
        found = true;
        stepTimer.Start();
        SetLoadCellState(INIT_WAIT_CAL);
        break;
    case INIT_WAIT_CAL:
    {
        cFuncResponse reply;
        Send(sar->readNetValueHighRes, reply);
        lastMeasuredValue = reply;
        // The same range as IsValidReading() in the driver's other source; change both together. A
        // type of 3 or 8 keeps the wait going until the 30 second limit.
        if (lastMeasuredValue.readingType >= 4 && lastMeasuredValue.readingType <= 7)
        {
            log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Real reading took :%f ms status:%u",
                        powerOnTimer.GetMilliseconds(), static_cast<unsigned>(lastMeasuredValue.readingType));
            // Restarted so that INIT_COMPLETE counts its 500 ms from here and not from the start
            // of the wait.
            stepTimer.Start();
            SetLoadCellState(INIT_COMPLETE);
        }
        else if (stepTimer.GetMilliseconds() > VALID_READING_WAIT_MS)
        {
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Timeout Waiting Valid Reading");
            stepTimer.Start();
            SetLoadCellState(INIT_COMPLETE);
        }
        break;
    }
    case INIT_COMPLETE:
        if (stepTimer.GetMilliseconds() > COMPLETE_SHOWN_MS)
            FinishInitialize();
        break;
    default:
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unused Init State : %u",
                    static_cast<unsigned>(initializeState));
        FinishInitialize();
        break;
    }
    return found;
}

// One complete switch attempt at 9600 baud: open the port, clear old traffic, send a break, switch
// to xBPI, then restart the module. Success leads to INIT_SETTLE; a failure stays in
// INIT_CONFIGURE_PORT or gives up.
bool cLoadCellSartorius::InitialStep3()
{
    ++xbpiAttempts;
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Attempt:%u", xbpiAttempts);
    ConfigurePort();
    cComm& port = sar->GetDevice();
    // A port locked by a tunnel or an upgrade refuses both: the attempt fails like a silent module.
    port.SetParameters(params);
    const bool portReady = port.Connect(params);
    port.FlushInput();
    port.DrainOutput();
    sar->Reset();
    port.SendBreak();
    Delay(25);
    // The port is tested first, so no command is sent through one that refused to connect.
    if (portReady && Send(sar->setXbpi))
    {
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "XBPI : %f", operationTimer.GetMilliseconds());
        Delay(100);
        sar->readyTimeout = RESTART_READY_TIMEOUT_US;
        if (Send(sar->initiateRestart, "1"))
        {
            sar->readyTimeout = READY_TIMEOUT_US;
            SetLoadCellState(INIT_SETTLE);
            return true;
        }
        operationTimer.Start();
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Restart Failed");
        return false;
    }
    // The counter went up at the top, so with a limit of 5, failures 1 to 5 rearm the timer and
    // the sixth gives up.
    if (xbpiAttempts <= MAX_XBPI_ATTEMPTS)
    {
        operationTimer.Start();
        return false;
    }
    GiveUpSwitch();
    return false;
}

void cLoadCellSartorius::GiveUpSwitch()
{
    found = false;
    RaiseNotFound();
    SetLoadCellState(INIT_NOT_FOUND);
    // Times how long INIT_NOT_FOUND is held.
    stepTimer.Start();
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "XBPI switch failed %u times", xbpiAttempts);
}

// Reached from GiveUpSwitch() and again from FinishInitialize() on the same run; the flag keeps
// that to one pushed error.
void cLoadCellSartorius::RaiseNotFound()
{
    if (notFoundRaised)
        return;
    notFoundRaised = true;
    err.SetError(ERR_LC_INIT);
    err.Push();
}

// Repeats the xBPI switch after the restart, still at 9600, and then tries to raise the baud rate.
// A refused rate is no failure: identification goes on at 9600.
void cLoadCellSartorius::InitialStep4()
{
    cComm& port = sar->GetDevice();
    Delay(250);
    port.SendBreak();
    Delay(25);
    if (!Send(sar->setXbpi))
    {
        // Still restarting (a module may restart more than once): asked again a second later,
        // within the same attempts as the switch.
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "XBPI Switch Failed");
        // Continues the count begun in InitialStep3(), so both steps share one limit.
        ++xbpiAttempts;
        if (xbpiAttempts > MAX_XBPI_ATTEMPTS)
            GiveUpSwitch();
        else
            operationTimer.Start();
        return;
    }
    Delay(100);
    // The module is told at the old rate and the port follows only once it has accepted. Changing
    // the port first would send the command at a rate the module does not use yet.
    if (Send(sar->setXbpiBaud, XBPI_BAUD_57600))
    {
        params.baud = BAUD_57600;
        port.SetParameters(params);
        Delay(25);
    }
    else
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Baud Failed, still 9600");
    SetLoadCellState(INIT_SEND_ID);
}

void cLoadCellSartorius::InitialStep7()
{
    // The serial number must stay last: reply is reused for each query, and the code after the
    // loop reads what the last one left.
    struct
    {
        const cXBPIFunction& function;
        const char* format;
    } const items[] = {
        {sar->readModelId, "Sartorius Model ID: %s (success:%c)"},
        {sar->readUserId, "Sartorius User ID: %s (success:%c)"},
        {sar->readManufacturerId, "Sartorius Manuf ID: %s (success:%c)"},
        {sar->readSerialNumber, "Sartorius SN: %s (success:%c)"},
    };
    cFuncResponse reply;
    for (const auto& item : items)
    {
        Send(item.function, reply);
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, item.format, reply.GetString(0).c_str(),
                    reply.hasData ? 'Y' : 'N');
    }
    // The last reply is the serial number's. A module that stayed silent after the switch holds
    // no number and is not taken for found.
    if (!reply.hasData)
    {
        found = false;
        SetLoadCellState(INIT_COMPLETE);
        return;
    }
    SetSerialNumberText(reply.GetString(0));
    SetLoadCellState(INIT_SET_UNITS);
}

// Turns found into the final state: LOADCELL_UPDATE starts the reading cycle, while
// LOADCELL_OFFLINE makes Update() return at once.
void cLoadCellSartorius::FinishInitialize()
{
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Load Cell init complete : found:%d\n", found ? 1 : 0);
    // Whatever step gave up, a load cell not found is never left unsaid.
    if (!found)
        RaiseNotFound();
    // Also after refused restarts, which leave the restart's longer wait in place.
    sar->readyTimeout = READY_TIMEOUT_US;
    SetLoadCellState(INIT_DONE);
    SetLoadCellState(found ? LOADCELL_UPDATE : LOADCELL_OFFLINE);
}

bool cLoadCellSartorius::enableAutoZero(bool on)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "enable autozero:%d", on ? 1 : 0);
    // While reading, SynchronizeCommunication() must succeed before the blocking write, as a
    // reading set may be outstanding. In any other state the call is refused without sending.
    const bool allowed = (state == LOADCELL_INITIALIZE && initializeState == INIT_CONFIGURE_CAL) ||
                         (state == LOADCELL_UPDATE && sar->SynchronizeCommunication());
    if (!allowed)
        return false;
    // Off is written as "2", not "0".
    const bool ok = Send(sar->writeParameter, "6", on ? "1" : "2");
    if (ok)
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "AutoZero %s", on ? "ON" : "OFF");
        // The base class learns the setting only after the module took it, so a failed write
        // leaves the former one in place.
        cLoadCell::enableAutoZero(on);
    }
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "enable autozero:%d result:%d", on ? 1 : 0, ok ? 1 : 0);
    // Reads the parameter back for the log, also after a failed write; the result returned is that
    // of the write.
    PrintParamSpecific(6);
    return ok;
}

// A separate step: enableAutoZero() writes its parameter without calling this.
bool cLoadCellSartorius::saveSettings()
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "saving load cell settings to non-volatile");
    const bool ok = Send(sar->saveNonVolatile);
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "save settings success:%d", ok ? 1 : 0);
    return ok;
}

void cLoadCellSartorius::PrintAdjState()
{
    const cProtocolSartorius::cPlatformStatus status = sar->getStatus();
    // adjDumped lets the first dump through even if the status equals the initial lastAdjStatus;
    // later calls print only on a change.
    if (adjDumped && status == lastAdjStatus)
        return;
    static const char* const BYTE5_LINES[] = {
        "Diff Disp Active",
        "Adj Weight Too Low",
        "Adj Weight Too High",
        "Servo In Motion",
        "Adj Weight Resting",
        "Adj Weight In Intermediate Position",
        "Adj Weight Is ON Platform",
        "Waiting For Confirm Adj Wt",
    };
    const unsigned char byte5 = StatusByte(5);
    for (unsigned bit = 0; bit < 8; ++bit)
        if ((byte5 & (1u << bit)) != 0)
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "%s", BYTE5_LINES[bit]);
    const unsigned char byte6 = StatusByte(6);
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Adj Type : <%02x>", byte6 & 0x0Fu);
    // The high half is masked but not shifted: a byte of 0x35 prints type <05> and status number
    // <30>.
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Adj Status Num : <%02x>", byte6 & 0xF0u);
    lastAdjStatus = status;
    adjDumped = true;
}

void cLoadCellSartorius::PrintParamSpecific(unsigned int number)
{
    cFuncResponse reply;
    if (Send(sar->readParameter, reply, std::to_string(number)))
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%u = %s", number, reply.GetString(0).c_str());
    else
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Couldn't read param : %u", number);
}

// Each parameter is a query that waits for its reply, so one call costs sixteen exchanges on the
// line.
void cLoadCellSartorius::PrintParamTable()
{
    for (unsigned int n = 1; n <= 16; ++n)
        PrintParamSpecific(n);
}
