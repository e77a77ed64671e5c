// The Mettler driver's construction, the dialogue of one command at a time, the per-tick
// dispatch and the reading loop. The replies are read in protocol-mettler-reply.*.
#include "instrument/modules/loadcell/load-cell-mettler.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/log.h"

#include <algorithm>

#define LOG(level, ...) log_fprintf(stderr, level, __FILE__, __LINE__, __VA_ARGS__)

cLoadCellMettler::cLoadCellMettler() : port(cCommunicationsMgr::GetComm(COMM_USB_0))
{
    Construct();
}

cLoadCellMettler::cLoadCellMettler(cComm* p) : port(p != nullptr ? p : cCommunicationsMgr::GetComm(COMM_NONE))
{
    Construct();
}

void cLoadCellMettler::Construct()
{
    temperatureTimer.Start();
    constexpr auto flags = std::regex::ECMAScript | std::regex::optimize;
    weightPattern = std::regex(mettler::WeightPatternText(readingUnit), flags);
    temperaturePattern = std::regex(mettler::TEMPERATURE_PATTERN, flags);
    temperatureLinePattern = std::regex(mettler::TEMPERATURE_LINE_PATTERN, flags);
    found = false;
    isOhaus = false;
    basePollInterval = BASE_POLL_INTERVAL_US;
    pollInterval = BASE_POLL_INTERVAL_US;
    SetReadingPeriodUs(pollInterval);
    isInternalCalSpan = true;
    clearQueuedStates();
    calibratedLimit = Temperature(2.0, DEG_C);
    temperatureTimer.Start();
}

// The dialogue.

bool cLoadCellMettler::Send(const char* command, bool awaited)
{
    if (awaited)
    {
        // Whatever came before the command is no reply to it.
        port->Update();
        port->Read(0.5f);
        DropLines();
    }
    const bool written = port->Write(command);
    if (!written)
        LOG(PRINT_LOG_WARNING, "load cell command not written on %s", port->GetDeviceName().c_str());
    if (awaited)
    {
        awaitedEcho = mettler::EchoOf(command);
        waitingForReply = true;
    }
    return written;
}

bool cLoadCellMettler::SendCommandWaitResponse(std::string command)
{
    return Send(command.c_str());
}

const std::string& cLoadCellMettler::ReadResponse()
{
    response = port->Read(0.5f);
    for (const char c : response)
    {
        if (skippingLine)
        {
            skippingLine = c != '\n';
            continue;
        }
        partial += c;
        if (c == '\n')
        {
            // Only a reply to the command sent is kept for the steps.
            if (waitingForReply && mettler::HasEcho(partial, awaitedEcho) && lines.size() < MAX_PENDING_LINES)
                lines.push_back(partial);
            else
                LOG(PRINT_LOG_DEBUG, "load cell line dropped: %s", partial.c_str());
            partial.clear();
        }
        else if (partial.size() >= mettler::MAX_LINE_BYTES)
        {
            LOG(PRINT_LOG_WARNING, "load cell line over %zu bytes dropped", mettler::MAX_LINE_BYTES);
            partial.clear();
            skippingLine = true;
        }
    }
    return response;
}

bool cLoadCellMettler::TakeReply(std::string& line)
{
    if (!waitingForReply)
        return false;
    if (lines.empty() && port->MessageAvailable())
        ReadResponse();
    if (lines.empty())
        return false;
    line = lines.front();
    lines.pop_front();
    waitingForReply = false;
    return true;
}

bool cLoadCellMettler::WaitLine(const std::string& echo, std::string& line)
{
    const std::string sent = awaitedEcho;
    const bool waited = waitingForReply;
    awaitedEcho = echo;
    waitingForReply = true;
    const cMicroSecondTimer timer;
    const double limitUs = LINE_WAIT_MS * 1000.0;
    bool taken = false;
    // Each round either reads what has come or sleeps; the wait never grows past its time.
    for (int round = 0; round < 32 && !taken; ++round)
    {
        port->Update();
        if (port->InputSize() > 0)
            ReadResponse();
        if (!lines.empty())
        {
            line = lines.front();
            lines.pop_front();
            taken = true;
            break;
        }
        const double left = limitUs - timer.GetMicroseconds();
        if (left <= 0.0)
            break;
        if (!port->WaitForInput(static_cast<int64_t>(left)))
            cClock::Get().SleepMicroseconds(static_cast<int64_t>(std::min(left, 1000.0)));
    }
    awaitedEcho = sent;
    waitingForReply = waited;
    return taken;
}

void cLoadCellMettler::ClearExistingResponse()
{
    if (waitingForReply)
    {
        if (port->MessageAvailable())
            ReadResponse();
        if (updateState == UPDATE_TEMPERATURE)
        {
            // The second temperature line may still be on its way.
            std::string rest;
            WaitLine("M28", rest);
            SetLoadCellState(UPDATE_READING);
        }
    }
    waitingForReply = false;
    ReadingRequestDropped();
    DropLines();
}

void cLoadCellMettler::DropLines()
{
    lines.clear();
    partial.clear();
    skippingLine = false;
}

void cLoadCellMettler::Raise(eErrorCode code)
{
    err.SetError(code);
    err.Push();
}

void cLoadCellMettler::Fail(eErrorCode code, int loadCellCode)
{
    Raise(code);
    error = loadCellCode;
}

// The contract.

int cLoadCellMettler::Update()
{
    if (state == LOADCELL_OFFLINE)
        return 0;
    port->Update();
    int result = 0;
    switch (state)
    {
    case LOADCELL_INITIALIZE:
        result = UpdateInitialize();
        break;
    case LOADCELL_UPDATE:
        result = UpdateLoadCell();
        break;
    case LOADCELL_ZERO:
        result = UpdateZero();
        break;
    case LOADCELL_SPAN:
        result = UpdateSpan();
        break;
    case LOADCELL_TARE:
        result = UpdateTare();
        break;
    case LOADCELL_CAL_TEST:
        result = UpdateCalTest();
        break;
    default:
        break;
    }
    return WatchReadingAge() != 0 ? 1 : result;
}

Temperature cLoadCellMettler::getLoadCellTemperature()
{
    return temperature1;
}

// The reading loop.

int cLoadCellMettler::UpdateLoadCell()
{
    if (nextQueuedState())
        return 1;
    if (!waitingForReply && stepTimer.GetMicroseconds() > static_cast<double>(pollInterval))
    {
        if (temperatureTimer.GetSeconds() >= TEMPERATURE_PERIOD_S && updateState == UPDATE_READING)
        {
            SetLoadCellState(UPDATE_TEMPERATURE);
            Send(CMD_TEMPERATURE);
            temperatureTimer.Start();
        }
        else
            Send(CMD_WEIGHT);
        // Both queries are readings: one unanswered holds up the others behind it.
        ReadingRequested();
        stepTimer.Start();
    }
    port->Update();
    std::string reply;
    if (TakeReply(reply))
    {
        if (updateState == UPDATE_TEMPERATURE)
        {
            std::string second;
            if (std::regex_match(reply, temperatureLinePattern) && WaitLine("M28", second))
                reply += second;
            if (isValidUpdateResponse(reply))
            {
                ReadingAnswered();
                SetLoadCellTemp(reply);
            }
            SetLoadCellState(UPDATE_READING);
        }
        else if (isValidUpdateResponse(reply))
        {
            // Over- and underloads are readings too, though they carry no mass.
            ReadingAnswered();
            CheckLoadCellStable(reply);
            CheckLoadCellOverrange();
            SetLoadCellMass(reply);
            CheckUpdateState();
        }
        return 1;
    }
    if (waitingForReply && stepTimer.GetSeconds() > WEIGHT_REPLY_S)
    {
        LOG(PRINT_LOG_WARNING, "Load cell timeout!");
        waitingForReply = false;
        if (updateState == UPDATE_TEMPERATURE)
            SetLoadCellState(UPDATE_READING);
    }
    return 0;
}

bool cLoadCellMettler::isValidUpdateResponse(std::string reply)
{
    if (updateState == UPDATE_TEMPERATURE)
    {
        double a = 0.0;
        double b = 0.0;
        return mettler::Temperatures(temperaturePattern, reply, a, b);
    }
    return MatchWeight(reply) != nullptr;
}

const mettler::sWeight* cLoadCellMettler::MatchWeight(const std::string& reply)
{
    // The three handlers of one reply look at the same text: it is matched once.
    if (reply != matchedReply)
    {
        matchedReply = reply;
        matched = mettler::Weight(weightPattern, reply, matchedWeight);
    }
    return matched ? &matchedWeight : nullptr;
}

void cLoadCellMettler::CheckLoadCellStable(std::string reply)
{
    const mettler::sWeight* w = MatchWeight(reply);
    if (w == nullptr)
        return;
    switch (w->status)
    {
    case mettler::STATUS_ABOVE:
        stable = STABILITY_OVERLOAD;
        break;
    case mettler::STATUS_BELOW:
        stable = STABILITY_UNDERLOAD;
        break;
    case mettler::STATUS_DYNAMIC:
        stable = STABILITY_DYNAMIC;
        break;
    case mettler::STATUS_STABLE:
        stable = STABILITY_STABLE;
        break;
    default:
        break;
    }
}

void cLoadCellMettler::SetLoadCellMass(std::string reply)
{
    const mettler::sWeight* w = MatchWeight(reply);
    if (w == nullptr || !w->hasValue)
        return;
    if (w->status == mettler::STATUS_STABLE || w->status == mettler::STATUS_DYNAMIC)
        cLoadCell::SetLoadCellMass(w->value);
}

void cLoadCellMettler::SetLoadCellTemp(std::string reply)
{
    double first = 0.0;
    double second = 0.0;
    if (!mettler::Temperatures(temperaturePattern, reply, first, second))
        return;
    temperature1 = Temperature(first, DEG_C);
    temperature2 = Temperature(second, DEG_C);
}
