#include "instrument/communications/protocol-tovrak.h"

#include "instrument/communications/protocol-constants.h"
#include "instrument/utility/log.h"

#include <algorithm>
#include <cstdint>

using namespace tovrak;

namespace
{
// Frames waiting behind the exchange on the wire; a user writing faster than a silent module
// times out is refused beyond this.
constexpr size_t MAX_QUEUED = 64;
// A log line quotes no more of an improper reply: a flooded line would fill the log.
constexpr size_t MAX_LOGGED_REPLY = 512;

// A text for a log line or an error text: line ends and other control bytes as <hh>.
std::string Printable(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text)
    {
        if (c >= 0x20 && c < 0x7f)
            out += static_cast<char>(c);
        else
        {
            out += '<';
            out += digits[c >> 4];
            out += digits[c & 15];
            out += '>';
        }
    }
    return out;
}
} // namespace

cProtocolTovrak::cProtocolTovrak(cComm& p) : cProtocol(p)
{
    error.SetOwner("protocol-tovrak");
}

void cProtocolTovrak::Expect(eAwait what)
{
    receiver.Await(what);
    expectResponse = what == AWAIT_REPLY;
    expectReady = what == AWAIT_READY;
}

bool cProtocolTovrak::Update()
{
    if (port->IsLocked())
    {
        // Nothing moves through a locked port, but what is awaited still ends at its time-out:
        // an asynchronous user waiting for its answer or a time-out must not wait for ever.
        CheckTimeout();
        return responseAvailable;
    }
    port->Update();
    const std::string bytes = port->Read();
    for (char c : bytes)
    {
        const bool behindReady = afterReady;
        afterReady = false;
        switch (receiver.Take(c))
        {
        case EVENT_REPLY:
            CompleteReply(false);
            break;
        case EVENT_OVERFLOW:
            CompleteReply(true);
            break;
        case EVENT_READY:
            ProperExchange();
            EndExchange(OUTCOME_READY);
            afterReady = true;
            break;
        case EVENT_WRITE_ERROR:
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "head memory write error after %s",
                        Printable(sentText).c_str());
            MarkError();
            EndExchange(OUTCOME_WRITE_ERROR);
            break;
        case EVENT_STRAY:
            if (behindReady && c == MODULE_READY_CHARACTER && !receiver.IsHeadMemoryMode() && !Busy())
            {
                readyHeld = true;
                if (receiver.Stray() == std::string(1, MODULE_READY_CHARACTER))
                    receiver.TakeStray();
            }
            else
                readyHeld = false;
            break;
        case EVENT_NONE:
            break;
        }
    }
    LogStrays();
    CheckDevice();
    CheckTimeout();
    if (!expectResponse && !expectReady && !queue.empty())
    {
        const sFrame next = queue.front();
        queue.pop_front();
        Transmit(next);
    }
    return responseAvailable;
}

void cProtocolTovrak::CompleteReply(bool cut)
{
    const std::string& r = receiver.Reply();
    receivedCount = r.size();
    if (cut)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "reply cut at %zu bytes", r.size());
    if (!receiver.IsHeadMemoryMode() && sentAddress != GLOBAL_ADDRESS && !IsWholeReply(sentCommand, r) &&
        (r.empty() || r[0] != sentAddress))
    {
        Improper(std::string("wrong address rsp:") + (r.empty() ? std::string() : Printable(r.substr(0, 1))) +
                 " Sent:" + Printable(sentText) + " Recv:" + Printable(r));
        EndExchange(OUTCOME_IMPROPER);
        return;
    }
    if (responseAvailable)
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "unread reply replaced: %s", Printable(reply).c_str());
    reply = r;
    responseAvailable = true;
    if (!echoPending)
        ProperExchange();
    EndExchange(OUTCOME_REPLY);
}

void cProtocolTovrak::EndExchange(eOutcome result)
{
    Expect(AWAIT_NOTHING);
    outcome = result;
}

void cProtocolTovrak::CheckTimeout()
{
    if ((expectResponse || expectReady) && sendTimer.GetMicroseconds() > static_cast<double>(exchangeTimeoutUs))
        ExchangeTimedOut();
}

void cProtocolTovrak::CheckDevice()
{
    // A device that is gone answers nothing: what is awaited ends now, not at its time-out,
    // and what is queued is not sent to a device that may be another one when it comes back.
    if (!Busy() || port->IsConnected())
        return;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "device %s lost while awaited",
                port->GetDeviceName().c_str());
    if (expectResponse || expectReady)
        ExchangeTimedOut();
    else
        MarkTimeout();
    DropQueue();
}

void cProtocolTovrak::ExchangeTimedOut()
{
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s timeout device:%s Sent __%s__ Received %zu characters uS:%ld",
                expectResponse ? "Receive" : "Ready", port->GetDeviceName().c_str(), Printable(sentText).c_str(),
                receiver.Gathered(), exchangeTimeoutUs);
    MarkTimeout();
    EndExchange(OUTCOME_TIMEOUT);
}

void cProtocolTovrak::Improper(const std::string& why)
{
    const std::string text = "Improper response:" + std::to_string(port->GetDeviceNumber()) + " " + why;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%.*s", static_cast<int>(MAX_LOGGED_REPLY), text.c_str());
    MarkError();
    if (improperEpisode)
        return;
    improperEpisode = true;
    error.SetQuotingError(ERR_COMMUNICATION, text);
    error.Push();
}

void cProtocolTovrak::ProperExchange()
{
    if (improperEpisode)
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "proper replies again on device %d",
                    static_cast<int>(port->GetDeviceNumber()));
    improperEpisode = false;
}

void cProtocolTovrak::LogStrays()
{
    if (receiver.Stray().empty())
        return;
    discardedText = receiver.TakeStray();
    discardedData = true;
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "discarded:%s", Printable(discardedText).c_str());
}

void cProtocolTovrak::DropStale()
{
    port->Update();
    const std::string stale = port->Read();
    if (stale.empty())
        return;
    discardedText = stale;
    discardedData = true;
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "discarded before sending:%s", Printable(stale).c_str());
}

bool cProtocolTovrak::Send(const sFrame& frame)
{
    // A frame that cannot go out ends its exchange at once as timed out, so that a user who
    // waits for an answer or a time-out sees the end of it.
    if (port->IsLocked())
    {
        MarkTimeout();
        return false;
    }
    if (!Busy())
        return Transmit(frame);
    // A query already waiting in the queue is asked once: its one reply serves both writes, and
    // a user polling faster than the module answers cannot build a backlog of stale replies.
    if (frame.await == AWAIT_REPLY &&
        std::any_of(queue.begin(), queue.end(), [&](const sFrame& q) { return q.bytes == frame.bytes; }))
        return true;
    if (queue.size() >= MAX_QUEUED)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "command queue full, dropped %s",
                    Printable(frame.bytes).c_str());
        MarkTimeout();
        return false;
    }
    queue.push_back(frame);
    return true;
}

bool cProtocolTovrak::Transmit(const sFrame& frame)
{
    DropStale();
    if (responseAvailable)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "reply not read before sending: %s",
                    Printable(reply).c_str());
        discardedText = Read();
        discardedData = true;
    }
    afterReady = readyHeld = false;
    sentText = frame.bytes;
    sentAddress = frame.address;
    sentCommand = frame.bytes.size() > 3 ? frame.bytes.substr(2, frame.bytes.size() - 3) : std::string();
    outcome = OUTCOME_NONE;
    exchangeTimeoutUs = frame.await == AWAIT_REPLY ? responseTimeout : readyTimeout;
    Expect(frame.await);
    sendTimer.Start();
    if (!port->Write(frame.bytes))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "write failed on %s", port->GetDeviceName().c_str());
        ExchangeTimedOut();
        return false;
    }
    return true;
}

bool cProtocolTovrak::WaitIdle(long timeoutUs)
{
    const bool bounded = timeoutUs >= 0;
    const cMicroSecondTimer waited;
    const auto left = [&] { return bounded ? timeoutUs - static_cast<int64_t>(waited.GetMicroseconds()) : INT64_MAX; };
    for (;;)
    {
        // The last exchange is the waiting caller's: it ends with the wait. Those queued ahead
        // of it keep their own time-outs, but none runs past the end of the wait.
        if (bounded && queue.empty() && (expectResponse || expectReady))
            exchangeTimeoutUs = static_cast<long>(static_cast<int64_t>(sendTimer.GetMicroseconds()) + left());
        if (port->IsLocked() && (expectResponse || expectReady))
        {
            // Nothing moves through a locked port: do not wait for it, nor send later what the
            // caller is now told has failed.
            ExchangeTimedOut();
            DropQueue();
            return false;
        }
        Update();
        if (!Busy())
            return outcome == OUTCOME_READY || outcome == OUTCOME_REPLY;
        if (!expectResponse && !expectReady)
            return false; // the queue could not be sent (the port refused it)
        const int64_t rest = left();
        if (rest <= 0)
        {
            ExchangeTimedOut();
            DropQueue();
            return false;
        }
        Idle(std::min(rest, exchangeTimeoutUs - static_cast<int64_t>(sendTimer.GetMicroseconds()) + 1));
    }
}

void cProtocolTovrak::DropQueue()
{
    if (queue.empty())
        return;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "wait ended, %zu queued frames dropped, first %s",
                queue.size(), Printable(queue.front().bytes).c_str());
    queue.clear();
}

bool cProtocolTovrak::WaitForResponse(long timeoutUs, bool)
{
    if (!Busy())
        return true;
    WaitIdle(timeoutUs);
    return responseAvailable;
}

bool cProtocolTovrak::WaitForReady(long timeoutUs)
{
    if (!Busy())
        return true;
    return WaitIdle(timeoutUs) && outcome == OUTCOME_READY;
}

bool cProtocolTovrak::SynchronizeCommunication()
{
    // One deadline, the longest single exchange: a module that answers gets through a full
    // queue well within it, a silent one does not hold the caller for every queued frame.
    const bool finished = !Busy() || WaitIdle(std::max(responseTimeout, readyTimeout));
    if (responseAvailable)
    {
        discardedText = Read();
        discardedData = true;
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "reply read away: %s", Printable(discardedText).c_str());
    }
    return finished;
}

bool cProtocolTovrak::SendCommand(const std::string& command)
{
    return Write(command) && WaitForReady();
}

bool cProtocolTovrak::SendCommand(const std::string& command, const std::string& value)
{
    return SendCommand(WithValue(command, value));
}

bool cProtocolTovrak::SendCommand(const std::string& command, char value)
{
    return SendCommand(WithValue(command, value));
}

bool cProtocolTovrak::SendCommand(const std::string& command, int value)
{
    return SendCommand(WithValue(command, value));
}

bool cProtocolTovrak::SendCommand(const std::string& command, unsigned value)
{
    return SendCommand(WithValue(command, value));
}

bool cProtocolTovrak::SendCommand(const std::string& command, unsigned long value)
{
    return SendCommand(WithValue(command, value));
}

bool cProtocolTovrak::SendCommand(const std::string& command, double value)
{
    return SendCommand(WithValue(command, value));
}

bool cProtocolTovrak::SendCommand(const std::string& command, int index, double value)
{
    return SendCommand(WithValue(command, index, value));
}

bool cProtocolTovrak::SendCommandAndWaitReady(const std::string& command)
{
    if (port->IsLocked())
    {
        MarkTimeout();
        return false;
    }
    cMicroSecondTimer drain;
    while (!queue.empty())
    {
        Update();
        const int64_t left = QUEUE_DRAIN_TIMEOUT_US - static_cast<int64_t>(drain.GetMicroseconds());
        if (queue.empty() || left <= 0)
            break;
        if (!expectResponse && !expectReady)
            return false;
        Idle(std::min<int64_t>(left, exchangeTimeoutUs - static_cast<int64_t>(sendTimer.GetMicroseconds()) + 1));
    }
    return WriteGlobal(command) && WaitForReady();
}

bool cProtocolTovrak::Write(const std::string& command)
{
    return Send({BuildFrame(address, command), ExpectsReply(command) ? AWAIT_REPLY : AWAIT_READY, address});
}

bool cProtocolTovrak::WriteGlobal(const std::string& command)
{
    return Send({BuildFrame(GLOBAL_ADDRESS, command), ExpectsReply(command) ? AWAIT_REPLY : AWAIT_READY, GLOBAL_ADDRESS});
}

bool cProtocolTovrak::WriteLiteral(const std::string& text)
{
    SynchronizeCommunication();
    if (port->IsLocked())
        return false;
    DropStale();
    sentText = text;
    return port->Write(text);
}

std::string cProtocolTovrak::Read()
{
    if (!responseAvailable)
    {
        readText = "NO RESPONSE";
        return readText;
    }
    responseAvailable = false;
    readText.swap(reply);
    reply.clear();
    return readText;
}

bool cProtocolTovrak::isReadyForAsyncQuery()
{
    return !responseAvailable && !Busy();
}

std::string cProtocolTovrak::GetStringValue(const std::string& query)
{
    // The query goes behind what is awaited and queued, and the whole call has the response
    // time-out: what is ahead of the query is finished within it or dropped at its end. A
    // reply held or completed meanwhile is read away before the query is sent.
    if (!Send({BuildFrame(address, query), AWAIT_REPLY, address}))
        return std::string();
    echoPending = true;
    const bool replied = WaitIdle(responseTimeout) && responseAvailable;
    echoPending = false;
    if (!replied)
        return std::string();
    const std::string r = Read();
    const sReplyValue parsed = ParseReply(query, r);
    if (!parsed.echoMatches)
    {
        Improper("cmd:" + Printable(QueryKeyword(query)) + " rsp:" + Printable(parsed.echo) + " Sent:" +
                 Printable(query) + " Recv:" + Printable(r));
        return std::string();
    }
    ProperExchange();
    return parsed.value;
}

unsigned cProtocolTovrak::GetUnsignedValue(const std::string& query)
{
    return static_cast<unsigned>(ParseUnsigned(GetStringValue(query)));
}

unsigned long cProtocolTovrak::GetUnsignedLongValue(const std::string& query)
{
    return ParseUnsigned(GetStringValue(query));
}

char cProtocolTovrak::GetCharValue(const std::string& query)
{
    const std::string value = GetStringValue(query);
    return value.empty() ? '\0' : value[0];
}

void cProtocolTovrak::SetUsingSmartHead(bool on)
{
    receiver.SetHeadMemoryMode(on);
    sendTimer.Start();
}

bool cProtocolTovrak::SendSmartHeadLine(const std::string& line)
{
    std::string text = line;
    if (!text.empty() && text.back() == FRAME_END)
        text.pop_back();
    return Send({BuildFrame(GLOBAL_ADDRESS, text), AWAIT_READY, GLOBAL_ADDRESS}) && WaitForReady();
}

void cProtocolTovrak::SetExpectReady()
{
    if (Busy())
        return; // what is on the wire or queued already ends with the module's answer
    if (readyHeld)
    {
        readyHeld = false;
        outcome = OUTCOME_READY;
        return;
    }
    sentAddress = address;
    sentCommand.clear();
    outcome = OUTCOME_NONE;
    exchangeTimeoutUs = readyTimeout;
    Expect(AWAIT_READY);
    sendTimer.Start();
}

void cProtocolTovrak::Reset()
{
    cProtocol::Reset();
    queue.clear();
    reply.clear();
    receiver.TakeStray();
    Expect(AWAIT_NOTHING);
    outcome = OUTCOME_NONE;
    afterReady = readyHeld = false;
}
