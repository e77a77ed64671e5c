#pragma once
// The module protocol over one port, shared by every module on that port (each user sets its
// module address before an exchange). Frames, replies and ready characters are described in
// protocol-tovrak-frame.h.
//
// One exchange is on the wire at a time. A frame written while the module still owes a reply
// or a ready character waits in the command queue and goes out from Update once the module is
// done (or its time-out has passed). Each exchange ends at its own time-out: the response
// time-out for a reply, the ready time-out for a ready character. A wait with a time-out of
// its own never lasts longer: it gives the caller's exchange that time, and what is still
// queued when it ends is dropped. A query already waiting in the queue is not queued twice.
// A wait on a device that is lost ends at once as a time-out.
//
// A reply that starts with another address than the frame was sent to, or echoes another
// keyword than the query's, is logged ("Improper response: ..."), raises error 4 and gives
// the empty text. Error 4 is raised once per episode of such replies (a garbled or flooded
// line would otherwise fill the queues); the next proper exchange ends the episode. Its text
// quotes at most the first bytes of the reply. The coefficient and linearity blocks are handed over whole and carry no
// address to check (their text starts with their first field).
#include "instrument/communications/protocol-tovrak-frame.h"
#include "instrument/communications/protocol.h"
#include "instrument/utility/error.h"

#include <deque>
#include <string>

class cProtocolTovrak : public cProtocol
{
public:
    // How long SendCommandAndWaitReady waits for the command queue to drain.
    static constexpr long QUEUE_DRAIN_TIMEOUT_US = 10000000;

    explicit cProtocolTovrak(cComm& port);

    using cProtocol::WaitForReady;
    using cProtocol::WaitForResponse;

    bool Update() override;

    // Write, then WaitForReady: true when the ready character came in time. The typed forms
    // send the command, one blank and the value (a double as "1.5000000e+00").
    bool SendCommand(const std::string& command) override;
    bool SendCommand(const std::string& command, const std::string& value) override;
    bool SendCommand(const std::string& command, char value) override;
    bool SendCommand(const std::string& command, int value) override;
    bool SendCommand(const std::string& command, unsigned value) override;
    bool SendCommand(const std::string& command, unsigned long value) override;
    bool SendCommand(const std::string& command, double value) override;
    bool SendCommand(const std::string& command, int index, double value) override;
    // Waits up to 10 s for the command queue to drain, sends the command to the global address
    // and waits for the ready character.
    bool SendCommandAndWaitReady(const std::string& command);

    // Frames the command for the current address and sends it (or queues it) without waiting;
    // a reply is then awaited when it holds "?", else a ready character. False when the port
    // (locked, lost) or the full queue refuses it: the exchange then counts as timed out.
    bool Write(const std::string& command) override;
    bool WriteGlobal(const std::string& command) override;
    // Sends the bytes as they stand once what is awaited is finished; nothing is then awaited.
    bool WriteLiteral(const std::string& text) override;

    std::string Read() override;
    bool ResponseAvailable() override { return responseAvailable; }
    bool WaitForResponse(long timeoutUs, bool report) override;
    bool WaitForReady(long timeoutUs) override;
    // No reply held, nothing awaited, nothing queued.
    bool isReadyForAsyncQuery() override;
    size_t getResponseLength() override { return receiver.Gathered(); }
    // Waits at most the longer of the two time-outs for what is awaited and queued; what is
    // still queued then is dropped (false, a time-out). A held reply is read away.
    bool SynchronizeCommunication() override;

    // Finishes what is awaited, reads away a pending reply, sends the query to the current
    // address and returns the value text of its reply (see tovrak::ParseReply); "" when none
    // came in the response time-out, or when it was improper. The response time-out bounds
    // the whole call, the waits for what was ahead of the query included.
    std::string GetStringValue(const std::string& query) override;
    unsigned GetUnsignedValue(const std::string& query) override;
    unsigned long GetUnsignedLongValue(const std::string& query) override;
    char GetCharValue(const std::string& query) override;

    // Head-memory mode: the ready character is "r", a reply ends with "@", and "e" reports a
    // failed write (class-wide error flag).
    void SetUsingSmartHead(bool on);
    bool IsUsingSmartHead() const { return receiver.IsHeadMemoryMode(); }
    // Appends a CR when the line has none, sends it to the global address and waits up to the
    // ready time-out for the ready character.
    bool SendSmartHeadLine(const std::string& line);

    // Nothing owed yet: the module's next ready is awaited. A ready that came right behind the
    // one that ended the last exchange (a module answering a command with two) is taken as
    // the owed one, so the wait for it does not run out.
    void SetExpectReady() override;
    void Reset() override;

    size_t QueuedCommands() const { return queue.size(); }

private:
    enum eOutcome
    {
        OUTCOME_NONE,
        OUTCOME_READY,
        OUTCOME_REPLY,
        OUTCOME_IMPROPER,
        OUTCOME_TIMEOUT,
        OUTCOME_WRITE_ERROR
    };
    struct sFrame
    {
        std::string bytes;
        tovrak::eAwait await;
        char address;
    };

    bool Send(const sFrame& frame);
    bool Transmit(const sFrame& frame);
    void Expect(tovrak::eAwait what);
    bool Busy() const { return expectResponse || expectReady || !queue.empty(); }
    // Runs Update until nothing is awaited or queued, for at most the given time (negative:
    // each exchange its own time-out). The last exchange gets the rest of the wait; what is
    // still queued when the wait ends is dropped. False when the last exchange did not end as
    // awaited.
    bool WaitIdle(long timeoutUs);
    void DropQueue();
    void CompleteReply(bool cut);
    void EndExchange(eOutcome outcome);
    void CheckDevice();
    void CheckTimeout();
    void ExchangeTimedOut();
    void DropStale();
    void LogStrays();
    void Improper(const std::string& why);
    void ProperExchange();

    tovrak::cReceiver receiver;
    std::deque<sFrame> queue;
    std::string reply;           // the completed reply, held until Read
    char sentAddress = '*';      // the address of the frame on the wire
    std::string sentCommand;     // and its command
    long exchangeTimeoutUs = 0;  // of the exchange on the wire
    eOutcome outcome = OUTCOME_NONE;
    bool afterReady = false; // the last byte received was the ready that ended an exchange
    bool readyHeld = false;  // a second ready came right behind it
    bool improperEpisode = false; // error 4 raised for an improper reply, no proper one since
    bool echoPending = false;     // the reply on the wire is checked for its echo once taken
    cError error;
};
