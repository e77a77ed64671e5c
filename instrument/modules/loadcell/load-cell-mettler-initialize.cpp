// The Mettler driver's initialisation (power cycle, start-up line at 19200 or 9600 baud,
// identity, module settings, calibration mode), the Ohaus settings and the autozero command.
#include "instrument/modules/loadcell/load-cell-mettler.h"

#include "instrument/utility/log.h"
#include "instrument/utility/option.h"

#include <algorithm>

#define LOG(level, ...) log_fprintf(stderr, level, __FILE__, __LINE__, __VA_ARGS__)

// A missing switch or an unacknowledged command is only logged. Initialisation goes on, and a
// module left without power shows up later as one that does not answer.
void cLoadCellMettler::Switch(bool on)
{
    cLoadCellPower* power = cLoadCellPower::Get();
    if (!power)
    {
        LOG(PRINT_LOG_WARNING, "load cell power switch not connected");
        return;
    }
    if (!power->setLoadCellOn(on))
        LOG(PRINT_LOG_WARNING, "load cell power %s not acknowledged", on ? "on" : "off");
}

bool cLoadCellMettler::PortParameters(eBaud baud)
{
    sCommParam p;
    p.baud = baud;
    p.data = DATA_8;
    p.stop = STOP_1;
    p.parity = PARITY_NONE;
    if (port->SetParameters(p))
        return true;
    // A port held by a tunnel or an upgrade: the module is then not heard, as a silent one.
    LOG(PRINT_LOG_WARNING, "load cell port %s parameters refused", port->GetDeviceName().c_str());
    return false;
}

// readingUnit must be set before the pattern is built from it, and the last match is dropped
// because the old pattern made it. The interval is taken from the base, not from itself, so a
// repeated initialisation does not stretch it further: a base of 100 with a factor of 3 gives 300
// each time.
void cLoadCellMettler::SetOhausSettings()
{
    isOhaus = true;
    readingUnit = GRAMS;
    pollInterval = basePollInterval * OHAUS_POLL_FACTOR;
    SetReadingPeriodUs(pollInterval);
    weightPattern = std::regex(mettler::WeightPatternText(readingUnit), std::regex::ECMAScript | std::regex::optimize);
    matchedReply.clear();
    matched = false;
}

void cLoadCellMettler::setSerialNumber(std::string& serial)
{
    SetSerialNumberText(serial);
}

// Goes through the message line by line and stops at the first serial found; without one, or with
// an empty message, the serial number stays as it was.
void cLoadCellMettler::ParseLoadCellSn(std::string& message)
{
    // The start-up line is the first line of the message that holds a quoted serial.
    size_t begin = 0;
    while (begin < message.size())
    {
        size_t end = message.find('\n', begin);
        // end points past the line feed; a last line without one ends with the message. Adding 1
        // to npos would wrap to 0, and the loop would never end.
        end = end == std::string::npos ? message.size() : end + 1;
        std::string serial;
        if (end - begin <= mettler::MAX_LINE_BYTES && mettler::SerialNumber(message.substr(begin, end - begin), serial))
        {
            setSerialNumber(serial);
            LOG(PRINT_LOG_INFO, "Load Cell SN:__%s__\r\n", serialNumber.c_str());
            return;
        }
        begin = end;
    }
}

// The result is the base class's; whether the command went out is only logged. UpdateInitialize
// therefore learns of a failure only by the missing reply.
bool cLoadCellMettler::enableAutoZero(bool enable)
{
    const bool result = cLoadCell::enableAutoZero(enable);
    // A reply already awaited keeps its place; this one is then dropped when it comes.
    const bool sent = Send(enable ? CMD_AUTOZERO_ON : CMD_AUTOZERO_OFF, !waitingForReply);
    LOG(PRINT_LOG_INFO, "set autozero enabled:%d result:%d", enable ? 1 : 0, sent ? 1 : 0);
    return result;
}

bool cLoadCellMettler::saveSettings()
{
    return false;
}

void cLoadCellMettler::InitStep(eInitializeState next)
{
    SetLoadCellState(next);
}

void cLoadCellMettler::WaitReply(const char* command)
{
    Send(command);
    stepTimer.Start();
}

// The caller may use status only after true; without a reply it is left untouched.
bool cLoadCellMettler::InitReply(char& status)
{
    std::string line;
    if (!TakeReply(line))
        return false;
    status = mettler::Status(line, awaitedEcho);
    return true;
}

// One state is handled per call and the result is always 0; progress shows in initializeState.
// initTimer times the power cycle and the start-up line, stepTimer the replies and the pauses
// between identity attempts.
int cLoadCellMettler::UpdateInitialize()
{
    struct sSetting
    {
        eInitializeState wait;
        eErrorCode refused, bad, timeout;
        eInitializeState next;
    };
    // One row for each state that waits for a setting's reply: the errors to raise and the state
    // that follows acceptance. next chains the rows, so their order here does not matter. A state
    // added to the shared case below needs a row too, as the search there relies on finding one.
    static const sSetting SETTINGS[] = {
        {INIT_READ_MODE, ERR_LC_INIT_MODE, ERR_LC_INIT_BAD_MODE, ERR_LC_INIT_MODE_TIMEOUT, INIT_SET_ZERO},
        {INIT_WAIT_ZERO, ERR_LC_INIT_AUTOZERO, ERR_LC_INIT_BAD_AUTOZERO, ERR_LC_INIT_AUTOZERO_TIMEOUT, INIT_SET_UNITS},
        {INIT_READ_UNITS, ERR_LC_INIT_UNITS, ERR_LC_INIT_BAD_UNITS, ERR_LC_INIT_UNITS_TIMEOUT, INIT_CONFIGURE_CAL},
        {INIT_WAIT_CAL_RESPONSE, ERR_LC_INIT_CAL, ERR_LC_INIT_BAD_CAL, ERR_LC_INIT_CAL_TIMEOUT, INIT_COMPLETE},
    };

    switch (initializeState)
    {
    case INIT_START:
        InitStep(INIT_POWER_OFF);
        initTimer.Start();
        break;
    case INIT_POWER_OFF:
        port->DrainOutput();
        Switch(false);
        InitStep(INIT_POWER_ON);
        initTimer.Start();
        break;
    case INIT_POWER_ON:
        if (initTimer.GetMilliseconds() > POWER_OFF_MS)
        {
            // Whatever came in before the power cut is dropped while the module is still off, so
            // that its start-up line is the first thing read.
            port->FlushInput();
            port->MessageAvailable();
            waitingForReply = false;
            DropLines();
            Switch(true);
            InitStep(INIT_CONFIGURE_PORT);
            initTimer.Start();
        }
        break;
    case INIT_CONFIGURE_PORT:
        error = ERR_LC_NONE;
        baudTries = 0;
        idRetries = 0;
        initTimer.Start();
        PortParameters(BAUD_19200);
        port->SetOutputTermination(OUTPUT_TERM_CRLF);
        port->SetInputTermination(INPUT_TERM_CRLF);
        InitStep(INIT_SETTLE);
        break;
    case INIT_SETTLE:
        if (initTimer.GetSeconds() > SETTLE_S)
        {
            InitStep(INIT_WAIT_RESPONSE);
            initTimer.Start();
        }
        break;
    case INIT_WAIT_RESPONSE:
    case INIT_WAIT_RESPONSE_RETRY:
        if (port->MessageAvailable())
        {
            const bool at9600 = initializeState == INIT_WAIT_RESPONSE_RETRY;
            if (at9600)
                Raise(ERR_LC_INIT_BAUD_9600);
            std::string text = ReadResponse();
            // The serial is taken from text; lines left over from the start-up must not pass for
            // the identity reply.
            DropLines();
            LOG(PRINT_LOG_INFO, at9600 ? "LOADCELLINIT B9600 elapsed:%f ms __%s__\r\n"
                                       : "LOADCELLINIT B19200 elapsed:%f ms __%s__\r\n",
                initTimer.GetMilliseconds(), text.c_str());
            ParseLoadCellSn(text);
            InitStep(INIT_SEND_ID);
        }
        else if (initTimer.GetSeconds() > STARTUP_WAIT_S)
        {
            // Each wait that ends in silence comes here. The first goes on to 9600 baud; the one
            // at 9600 returns to 19200 without counting. Two more at 19200 only raise baudTries to
            // 2 and 3; the next makes it 4 and gives up. That is five waits of STARTUP_WAIT_S, one
            // of them at 9600.
            if (initializeState == INIT_WAIT_RESPONSE_RETRY)
            {
                PortParameters(BAUD_19200);
                InitStep(INIT_WAIT_RESPONSE);
            }
            else if (++baudTries == 1)
            {
                // A 9600-baud module is only heard with the port at its speed.
                if (!port->SetBaud(BAUD_9600))
                    LOG(PRINT_LOG_WARNING, "load cell port %s speed refused", port->GetDeviceName().c_str());
                InitStep(INIT_WAIT_RESPONSE_RETRY);
            }
            else if (baudTries > 3)
            {
                Raise(ERR_LC_INIT);
                LOG(PRINT_LOG_ERROR, "LOADCELLINIT:%s timeout %f ms\r\n", port->GetDeviceName().c_str(),
                    initTimer.GetMilliseconds());
                // The identity is asked for all the same, since a module whose start-up line was
                // missed may still answer.
                InitStep(INIT_SEND_ID);
            }
            initTimer.Start();
        }
        break;
    case INIT_SEND_ID:
        WaitReply(CMD_IDENTITY);
        InitStep(INIT_WAIT_ID);
        break;
    case INIT_WAIT_ID:
    {
        std::string line;
        if (TakeReply(line))
        {
            switch (mettler::Status(line, "I2"))
            {
            case mettler::STATUS_REFUSED:
                Raise(ERR_LC_INIT_ID);
                stepTimer.Start();
                InitStep(INIT_NOT_FOUND);
                break;
            case mettler::STATUS_BAD:
                Raise(ERR_LC_INIT_BAD_ID);
                stepTimer.Start();
                InitStep(INIT_NOT_FOUND);
                break;
            case mettler::STATUS_ACCEPTED:
                if (line.find("EX") != std::string::npos)
                    SetOhausSettings();
                InitStep(INIT_SET_MODE);
                break;
            default:
                waitingForReply = true; // not an answer to the question: the wait goes on
                break;
            }
        }
        if (initializeState == INIT_WAIT_ID && stepTimer.GetSeconds() > INIT_REPLY_S)
        {
            LOG(PRINT_LOG_WARNING, "load cell id error, retry#%u\n", idRetries);
            waitingForReply = false;
            // idRetries counts finished attempts, so 2 means that the third and last one has
            // failed; earlier timeouts just pause and ask again.
            if (idRetries == 2)
            {
                found = false;
                Raise(ERR_LC_INIT_BAD_ID);
            }
            stepTimer.Start();
            InitStep(INIT_NOT_FOUND);
        }
        break;
    }
    case INIT_NOT_FOUND:
        if (stepTimer.GetSeconds() > ID_PAUSE_S)
        {
            ++idRetries;
            LOG(PRINT_LOG_WARNING, "load cell id error, retry#%u", idRetries);
            stepTimer.Start();
            // Values 1 and 2 ask again, 3 gives up: the identity is requested at most three times.
            InitStep(idRetries > 2 ? INIT_COMPLETE : INIT_SEND_ID);
        }
        break;
    case INIT_SET_MODE:
        WaitReply(CMD_MODE);
        InitStep(INIT_READ_MODE);
        break;
    case INIT_SET_ZERO:
        // enableAutoZero awaits its reply only when no other is awaited, so the flag is cleared
        // first; otherwise INIT_WAIT_ZERO would wait for an answer that is dropped.
        waitingForReply = false;
        enableAutoZero(cOption::bOptions[eOption::LOADCELL_AUTOZERO]);
        stepTimer.Start();
        InitStep(INIT_WAIT_ZERO);
        break;
    case INIT_SET_UNITS:
        WaitReply(CMD_UNITS);
        InitStep(INIT_READ_UNITS);
        break;
    case INIT_CONFIGURE_CAL:
        port->FlushInput();
        DropLines();
        WaitReply(CMD_CALIBRATION);
        InitStep(INIT_WAIT_CAL_RESPONSE);
        break;
    case INIT_READ_MODE:
    case INIT_WAIT_ZERO:
    case INIT_READ_UNITS:
    case INIT_WAIT_CAL_RESPONSE:
    {
        const sSetting* s = std::find_if(std::begin(SETTINGS), std::end(SETTINGS),
                                         [&](const sSetting& x) { return x.wait == initializeState; });
        char status = 0;
        if (InitReply(status))
        {
            if (status == mettler::STATUS_REFUSED)
            {
                Raise(s->refused);
                InitStep(INIT_COMPLETE);
            }
            else if (status == mettler::STATUS_BAD)
            {
                Raise(s->bad);
                InitStep(INIT_COMPLETE);
            }
            else if (status == mettler::STATUS_ACCEPTED)
            {
                // Only acceptance of the last setting marks the module as found; a refusal, bad
                // reply or timeout before it goes straight to INIT_COMPLETE.
                if (s->next == INIT_COMPLETE)
                    found = true;
                InitStep(s->next);
            }
            else
                waitingForReply = true;
        }
        // s still describes the state this call began in; once a reply has moved the state on, the
        // timeout no longer applies.
        if (initializeState == s->wait && stepTimer.GetSeconds() > INIT_REPLY_S)
        {
            waitingForReply = false;
            Raise(s->timeout);
            InitStep(INIT_COMPLETE);
        }
        break;
    }
    case INIT_COMPLETE:
        LOG(PRINT_LOG_INFO, "load cell init complete; found:%d\n", found ? 1 : 0);
        InitStep(INIT_DONE);
        SetLoadCellState(found ? LOADCELL_UPDATE : LOADCELL_OFFLINE);
        break;
    default:
        break;
    }
    return 0;
}
