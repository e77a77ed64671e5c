/*
 * Holds the exchange state that request/response protocols share and the small services built on
 * it: default time-outs, number conversion on top of GetStringValue, and flags that reading
 * clears. Sending and parsing are left to derived classes, which set the expect and available
 * booleans that FlushBuffer acts on. Time-outs are recorded twice, per object and class-wide, so a
 * user can judge its own exchange.
 */
#include "instrument/communications/protocol.h"

#include "instrument/communications/protocol-tovrak-frame.h"
#include "instrument/utility/log.h"

cProtocol::cProtocol(cComm& p) : port(&p), address(p.GetAddress())
{
}

cProtocol::~cProtocol() = default;

void cProtocol::SetExpectReady()
{
    // An exchange already under way keeps its start time, so sendTimer still counts from its
    // frame.
    if (!expectResponse && !expectReady)
        sendTimer.Start();
    expectReady = true;
}

bool cProtocol::SetBaud(eBaud baud)
{
    return port->SetBaud(baud);
}

bool cProtocol::AnyTimeoutsOccurred()
{
    const bool was = bAnyTimeoutsOccurred;
    bAnyTimeoutsOccurred = false;
    return was;
}

bool cProtocol::AnyErrorsOccurred()
{
    const bool was = bAnyErrorsOccurred;
    bAnyErrorsOccurred = false;
    return was;
}

bool cProtocol::TimedOut()
{
    const bool was = timedOut;
    timedOut = false;
    return was;
}

bool cProtocol::ErrorOccurred()
{
    const bool was = errorOccurred;
    errorOccurred = false;
    return was;
}

void cProtocol::FlushBuffer()
{
    if (expectReady)
        WaitForReady();
    if (expectResponse)
        WaitForResponse(true);
    if (responseAvailable)
    {
        discardedText = Read();
        discardedData = true;
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "flushed reply: %s", discardedText.c_str());
    }
}

void cProtocol::Reset()
{
    // The address, both time-outs, the sharing switch and the class-wide flags survive a reset.
    responseAvailable = discardedData = expectResponse = expectReady = timedOut = errorOccurred = false;
    receivedCount = 0;
    readText.clear();
    discardedText.clear();
    sentText.clear();
    sendTimer.Start();
}

bool cProtocol::DataReceived()
{
    port->Update();
    return port->DataAvailable();
}

bool cProtocol::WaitForResponse(bool report)
{
    return WaitForResponse(responseTimeout, report);
}

bool cProtocol::WaitForReady()
{
    return WaitForReady(readyTimeout);
}

bool cProtocol::WaitForReady(long)
{
    return true;
}

double cProtocol::GetDoubleValue(const std::string& query, char decimalPoint)
{
    const std::string answer = GetStringValue(query);
    return answer.empty() ? 1.0 : tovrak::ParseDouble(answer, decimalPoint);
}

double cProtocol::GetDoubleValue(const std::string& query, int index)
{
    return GetDoubleValue(query, index, '.');
}

double cProtocol::GetDoubleValue(const std::string& query, int index, char decimalPoint)
{
    // Query "C?" with index 3 is sent as "C?,3".
    return GetDoubleValue(query + "," + std::to_string(index), decimalPoint);
}

char cProtocol::hextochar(const std::string& text)
{
    return tovrak::HexToChar(text);
}

void cProtocol::Idle(int64_t leftUs)
{
    port->IdleForInput(leftUs);
}

void cProtocol::MarkTimeout()
{
    timedOut = true;
    // The "or" keeps a class-wide flag that another object has set, even when this object does not
    // share its own.
    bAnyTimeoutsOccurred = bAnyTimeoutsOccurred || sharesFlags;
}
