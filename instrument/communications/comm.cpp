/*
 * Buffers bytes between a device and its user, cuts input into messages and can tunnel raw bytes
 * between two ports. Update drives it: it reopens a lost device, reads through ReceivePending into
 * AppendInput, which records message ends, and sends queued output; the user then asks
 * MessageAvailable and takes text with GetString. inAdded and inTaken count bytes queued and
 * consumed; their difference is the queue's content, so code that changes the queue must move them
 * too. A lock makes calls such as Update and Write refuse; a tunnel locks its peer and works on it
 * inside a cLockAccess scope.
 */
#include "instrument/communications/comm.h"

#include "instrument/utility/clock.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <poll.h>

// The fourth entry spells CR LF, although IsTerminator lets a CR or a LF alone end a line in its
// default case.
const char* const sInputTermination::text[INPUT_TERM_COUNT] = {"\r\n", "\r", "\n", "\r\n"};
const char* const sOutputTermination::text[OUTPUT_TERM_COUNT] = {"\r\n", "\r", "\n"};

namespace
{
const char* const baudStrings[BAUD_COUNT] = {"300",   "600",   "1200",  "2400",  "4800",
                                             "9600",  "19200", "38400", "57600", "115200"};
const unsigned baudRates[BAUD_COUNT] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Must stay upper case, since StopPrefixAtEnd converts the received text to upper case before
// comparing. sizeof counts the closing NUL, so the length is 12 - 1 = 11.
const char tunnelStop[] = "TUNNEL_STOP";
constexpr size_t tunnelStopLength = sizeof(tunnelStop) - 1;

// Length of the longest suffix of text that is a prefix of "TUNNEL_STOP" (any case).
size_t StopPrefixAtEnd(const std::string& text)
{
    // Tries the longest candidate first: "abTUN" fails at 5 and 4 and matches at 3. After
    // "TUNNEL_STOP" plus another "T" only the last "T" can start the word again, so the result is
    // 1.
    for (size_t k = std::min(text.size(), tunnelStopLength); k > 0; --k)
    {
        bool match = true;
        for (size_t i = 0; i < k && match; ++i)
            match = std::toupper(static_cast<unsigned char>(text[text.size() - k + i])) == tunnelStop[i];
        if (match)
            return k;
    }
    return 0;
}
} // namespace

bool IsRs232Port(int port)
{
    return port >= COMM_RS232_FIRST && port <= COMM_RS232_LAST;
}

bool IsUsbSerialPort(int port)
{
    return port >= COMM_USB_FIRST && port <= COMM_USB_LAST;
}

bool IsSerialPort(int port)
{
    return IsRs232Port(port) || IsUsbSerialPort(port);
}

std::string GetSerialDevicePath(int port)
{
    if (IsRs232Port(port))
        return "/dev/ttyS" + std::to_string(port - COMM_RS232_FIRST);
    if (IsUsbSerialPort(port))
        return "/dev/ttyUSB" + std::to_string(port - COMM_USB_FIRST);
    // The serial OpenDevice takes the empty path as a failure to open.
    return "";
}

unsigned GetBaudRate(int baud)
{
    // 0 marks a value out of range, so a caller that divides by the rate has to guard against it,
    // as DrainDevice does.
    return baud >= 0 && baud < BAUD_COUNT ? baudRates[baud] : 0;
}

const char* GetBaudRateString(int baud)
{
    return baud >= 0 && baud < BAUD_COUNT ? baudStrings[baud] : "?";
}

bool sCommParam::IsValid() const
{
    // These bounds protect table lookups by baud, such as the termios speed table. The protocol
    // and echo members are not checked.
    return baud >= 0 && baud < BAUD_COUNT && data >= 0 && data < DATA_COUNT && stop >= 0 && stop < STOP_COUNT &&
           parity >= 0 && parity < PARITY_COUNT;
}

bool sCommParam::operator==(const sCommParam& other) const
{
    return protocol == other.protocol && baud == other.baud && data == other.data && stop == other.stop &&
           parity == other.parity && echo == other.echo;
}

cComm::cComm(eCommPort port) : commPort(port)
{
    error.SetOwner("comm");
}

// The device is not closed here: virtual calls no longer reach the derived overrides at this
// point, so the serial and TCP classes close theirs in their own destructors.
cComm::~cComm()
{
    if (tunnelPeer != nullptr)
        EndTunnel();
    if (tunnelOwner != nullptr)
    {
        // The pumping side must not reach a port that is gone.
        tunnelOwner->tunnelPeer = nullptr;
        tunnelOwner = nullptr;
    }
}

void cComm::SetCommPort(eCommPort port)
{
    commPort = port;
}

std::string cComm::GetDeviceName() const
{
    return "port " + std::to_string(static_cast<int>(commPort));
}

bool cComm::Connect()
{
    // Reopening or reconfiguring a locked line would break the tunnel or upgrade that holds it.
    if (IsLocked())
        return false;
    // Set before the attempt, so a failed open still leaves Update trying again.
    wantConnected = true;
    if (DeviceIsOpen())
        CloseDevice();
    // Counts as an attempt: the first retry comes no sooner than RECONNECT_INTERVAL_US after this
    // one.
    lastAttemptUs = cClock::Get().NowMicroseconds();
    if (!OpenDevice())
    {
        // One error per outage; the flag falls again when an open succeeds, here or in
        // TryReconnect.
        if (!lossReported)
            RaiseError(ERR_COMMUNICATION, GetDeviceName() + " cannot be opened");
        lossReported = true;
        return false;
    }
    lossReported = false;
    return true;
}

bool cComm::Connect(const sCommParam& p)
{
    if (IsLocked() || !p.IsValid())
        return false;
    param = p;
    return Connect();
}

void cComm::Disconnect()
{
    // Cleared first so that no later Update reopens the device. The lock is not consulted here,
    // unlike in Connect.
    wantConnected = false;
    if (tunnelPeer != nullptr)
        EndTunnel();
    if (DeviceIsOpen())
        CloseDevice();
    ClearQueues();
}

bool cComm::IsConnected() const
{
    return DeviceIsOpen();
}

bool cComm::SetParameters(const sCommParam& p)
{
    if (IsLocked() || !p.IsValid())
        return false;
    param = p;
    if (DeviceIsOpen())
        return ApplyParameters();
    // A closed device is opened with the new parameters, and because Connect records the wish,
    // Update keeps trying if that fails.
    return Connect();
}

bool cComm::SetBaud(eBaud baud)
{
    if (baud < 0 || baud >= BAUD_COUNT)
        return false;
    // Works on a copy and goes through the virtual SetParameters, so a derived class can refuse
    // the change or record it, as the RS-232 class does in its row.
    sCommParam p = param;
    p.baud = baud;
    return SetParameters(p);
}

void cComm::SetInputTermination(eInputTermination term)
{
    if (term >= 0 && term < INPUT_TERM_COUNT)
        inputTermination = term;
}

void cComm::SetOutputTermination(eOutputTermination term)
{
    if (term >= 0 && term < OUTPUT_TERM_COUNT)
        outputTermination = term;
}

void cComm::TryReconnect()
{
    // Quiet on failure: the loss was reported when the device went away or the first open failed.
    if (!wantConnected || DeviceIsOpen())
        return;
    const int64_t now = cClock::Get().NowMicroseconds();
    if (now - lastAttemptUs < RECONNECT_INTERVAL_US)
        return;
    lastAttemptUs = now;
    if (OpenDevice())
        lossReported = false;
}

// True tells the caller that messages wait for MessageAvailable. With two lines received, Update
// answers true, MessageAvailable answers true twice, the next Update answers false and reads
// nothing, and the one after it reads again.
bool cComm::Update()
{
    if (IsLocked())
        return false;
    TryReconnect();
    ServiceDevice();
    if (tunnelPeer != nullptr)
    {
        // Tunnel traffic is never announced as messages, hence the false.
        PumpTunnel();
        return false;
    }
    if (unreported == 0)
    {
        // The Update after the last message of a pass was reported ends the pass; the next
        // one takes new bytes again.
        if (passOpen)
            passOpen = false;
        else
            ReceivePending();
    }
    SendPending();
    // Evaluated after SendPending, because a failed write there loses the device and clears the
    // messages just counted.
    passOpen = unreported > 0;
    return passOpen;
}

void cComm::ReceivePending()
{
    char chunk[4096];
    // Every byte read either goes into the queue or is dropped as part of an overlong line; no
    // read asks for more than may still be queued, so the queue's share stays bounded.
    size_t queued = 0;
    size_t read = 0;
    cClock& clock = cClock::Get();
    const int64_t start = clock.NowMicroseconds();
    while (DeviceIsOpen() && queued < READ_PER_UPDATE && read < SKIP_PER_UPDATE + READ_PER_UPDATE &&
           InputSize() < INPUT_QUEUE_CAPACITY)
    {
        // The smallest of three limits: the chunk, the free space in the queue and what is left of
        // this Update's share.
        const size_t room = std::min({sizeof chunk, INPUT_QUEUE_CAPACITY - InputSize(), READ_PER_UPDATE - queued});
        const long n = ReadDevice(chunk, room);
        if (n < 0)
        {
            DeviceLost("device lost");
            return;
        }
        if (n == 0)
            return;
        read += static_cast<size_t>(n);
        // Called before the bytes are queued, so an echo enters the output queue ahead of any
        // reply to them.
        OnReceived(chunk, static_cast<size_t>(n));
        const size_t before = InputSize();
        AppendInput(chunk, static_cast<size_t>(n));
        // Dropping an overlong tail can shrink the queue below its former size; the comparison
        // keeps the unsigned difference from wrapping.
        queued += InputSize() > before ? InputSize() - before : 0;
        // Only bytes dropped as part of an overlong line are read beyond the queue's share.
        if (read >= READ_PER_UPDATE && (!skipping || clock.NowMicroseconds() - start >= SKIP_TIME_US))
            return;
    }
}

void cComm::OnReceived(const char*, size_t) {}

bool cComm::IsTerminator(char c) const
{
    switch (inputTermination)
    {
    case INPUT_TERM_CRLF:
        // previous outlives a call, so a CR at the end of one read still pairs with the LF that
        // starts the next.
        return c == '\n' && previous == '\r';
    case INPUT_TERM_CR:
        return c == '\r';
    case INPUT_TERM_LF:
        return c == '\n';
    default:
        return c == '\r' || c == '\n';
    }
}

// Ends are stored as inAdded values, not as indexes into inBuf, so they stay valid when TakeInput
// compacts the buffer.
void cComm::AppendInput(const char* data, size_t size)
{
    for (size_t i = 0; i < size; ++i)
    {
        if (skipping && i + 1 < size)
        {
            // Straight to the next CR or LF: nothing before it is kept.
            const size_t left = size - i;
            const void* cr = std::memchr(data + i, '\r', left);
            // Searched only up to the CR, so that whichever of the two comes first wins.
            const void* lf = std::memchr(data + i, '\n', cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - (data + i)) : left);
            const char* next = static_cast<const char*>(lf != nullptr ? lf : cr);
            // Without a line end the jump stops at the last byte, which takes the normal path
            // below. For "abc\ndef" it stops at 3, and the LF there is tested like any other byte.
            const size_t stop = next != nullptr ? static_cast<size_t>(next - data) : size - 1;
            if (stop > i)
            {
                // IsTerminator needs the byte just before the landing place, although the bytes
                // jumped over are not kept.
                previous = data[stop - 1];
                crTaken = false;
                i = stop;
            }
        }
        const char c = data[i];
        // The LF of a line whose CR a reader already took ends no message of its own.
        const bool end = IsTerminator(c) && !(crTaken && tunnelPeer == nullptr);
        crTaken = false;
        // Updated only after IsTerminator has looked at the byte before this one.
        previous = c;
        if (skipping)
        {
            skipping = !end;
            // The terminator of a dropped line is not queued and makes no message; the next line
            // is measured from here.
            if (end)
                lastEnd = inAdded;
            continue;
        }
        inBuf.push_back(c);
        ++inAdded;
        if (end)
        {
            // A line end alone (the LF of a CR LF pair) is no sign that the peer sends sound
            // lines again.
            if (inAdded - std::max(lastEnd, inTaken) > 1)
                overlongReported = false;
            lastEnd = inAdded;
            messageEnds.push_back(inAdded);
            ++unreported;
            continue;
        }
        // An unterminated tail longer than a message may be is dropped whole, up to its end.
        const uint64_t tailStart = std::max(lastEnd, inTaken);
        // A tunnel and raw input carry data that need not have line ends, so the length limit does
        // not apply to them.
        if (tunnelPeer == nullptr && !rawInput && inAdded - tailStart > INPUT_BUFFER_SIZE)
        {
            const size_t tail = static_cast<size_t>(inAdded - tailStart);
            // Removes the tail alone: complete messages ahead of it stay. inAdded goes back by the
            // same amount, so the recorded ends still fit.
            inBuf.resize(inBuf.size() - tail);
            inAdded -= tail;
            skipping = true;
            RaiseOnce(overlongReported, ERR_BUFFER_OVERFLOW,
                      GetDeviceName() + ": line longer than " + std::to_string(INPUT_BUFFER_SIZE) + " bytes dropped");
        }
    }
}

void cComm::TakeInput(size_t count)
{
    count = std::min(count, InputSize());
    inPos += count;
    inTaken += count;
    // A message taken only in part keeps its end, so GetString later returns the remainder.
    while (!messageEnds.empty() && messageEnds.front() <= inTaken)
        messageEnds.pop_front();
    // A CR LF line taken up to its CR (GetChar, Read): its LF, here or still to come, stays a
    // byte for byte readers but is not a message by itself.
    if (count > 0 && tunnelPeer == nullptr && inputTermination == INPUT_TERM_CRLF && inBuf[inPos - 1] == '\r')
    {
        if (inPos == inBuf.size())
            crTaken = true;
        else if (inBuf[inPos] == '\n' && !messageEnds.empty() && messageEnds.front() == inTaken + 1)
            messageEnds.pop_front();
    }
    ClampReports();
    if (inPos == inBuf.size())
    {
        inBuf.clear();
        inPos = 0;
    }
    else if (inPos > 4096 && inPos * 2 > inBuf.size())
    {
        inBuf.erase(0, inPos);
        inPos = 0;
    }
}

void cComm::ClampReports()
{
    // Text can be taken before it was announced; without this, MessageAvailable would promise
    // messages that are gone.
    unreported = std::min(unreported, messageEnds.size());
}

bool cComm::DataAvailable() const
{
    return !IsLocked() && InputSize() > 0;
}

char cComm::GetChar()
{
    // The LF returned for an empty or locked port looks like a received one; DataAvailable tells
    // them apart.
    if (IsLocked() || InputSize() == 0)
        return '\n';
    const char c = inBuf[inPos];
    TakeInput(1);
    return c;
}

bool cComm::MessageAvailable()
{
    if (IsLocked() || unreported == 0)
        return false;
    // Only the announcement is used up. The text stays queued until GetString or another reader
    // takes it.
    --unreported;
    return true;
}

std::string cComm::Read(float)
{
    if (IsLocked())
        return "";
    // Takes the whole queue, an unfinished line included, and does not wait: the argument is
    // unused.
    std::string text = inBuf.substr(inPos);
    TakeInput(text.size());
    unreported = 0;
    passOpen = false; // everything is taken: nothing of a pass is left to serve
    return text;
}

std::string cComm::GetString()
{
    if (IsLocked() || messageEnds.empty())
        return "";
    // The terminator is part of the result: "ABC\r\n" at the start of the count gives 5 - 0 = 5.
    // Had GetChar taken the "A", it would be 5 - 1 = 4.
    const size_t length = static_cast<size_t>(messageEnds.front() - inTaken);
    std::string text = inBuf.substr(inPos, length);
    TakeInput(length);
    return text;
}

bool cComm::QueueOutput(const char* data, size_t size)
{
    // All or nothing: a text that does not fit is refused whole, never cut.
    if (OutputPending() + size > OUTPUT_QUEUE_CAPACITY)
    {
        RaiseOnce(outputFullReported, ERR_BUFFER_OVERFLOW,
                  GetDeviceName() + ": output queue full, " + std::to_string(size) + " bytes refused");
        return false;
    }
    if (outPos == outBuf.size())
    {
        outBuf.clear();
        outPos = 0;
    }
    outBuf.append(data, size);
    return true;
}

void cComm::SendPending()
{
    while (OutputPending() > 0 && DeviceIsOpen())
    {
        const long n = WriteDevice(outBuf.data() + outPos, OutputPending());
        if (n < 0)
        {
            DeviceLost("write failed");
            return;
        }
        // The device takes no more for now, or the TCP client was dropped and the queues cleared
        // during the call; either way outPos must not move. What is still queued goes with a later
        // call.
        if (n == 0)
            return;
        outPos += static_cast<size_t>(n);
    }
    if (outPos == outBuf.size())
    {
        outBuf.clear();
        outPos = 0;
        // The next overflow is reported again only after the queue has emptied completely.
        outputFullReported = false;
    }
    else if (outPos > 65536 && outPos * 2 > outBuf.size())
    {
        outBuf.erase(0, outPos);
        outPos = 0;
    }
}

bool cComm::Write(const std::string& text)
{
    if (IsLocked() || !HasPeer())
        return false;
    if (!QueueOutput(text.data(), text.size()))
        return false;
    // True from Write means queued. Bytes the device did not accept at once leave with later
    // Updates.
    SendPending();
    return true;
}

bool cComm::PutChar(char c)
{
    return Write(std::string(1, c));
}

// Empties the port's own queue first and then waits for the device's, both within one
// DRAIN_LIMIT_US.
bool cComm::DrainOutput()
{
    if (IsLocked() || !HasPeer())
        return false;
    cClock& clock = cClock::Get();
    const int64_t start = clock.NowMicroseconds();
    SendPending();
    while (OutputPending() > 0 && DeviceIsOpen())
    {
        const int64_t left = DRAIN_LIMIT_US - (clock.NowMicroseconds() - start);
        if (left <= 0)
            return false;
        const int fd = GetFileDescriptor();
        if (fd >= 0 && !clock.IsSimulated())
        {
            // Waits until the device is writable. Adding 1 rounds up, so 2500 us gives 3 ms and
            // less than 1 ms never becomes a busy 0; the cap of 100 ms brings the loop back to
            // check its limit.
            struct pollfd p = {fd, POLLOUT, 0};
            ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left / 1000 + 1, 100)));
        }
        SendPending();
    }
    // A device lost in SendPending also leaves an empty queue, and that must not pass for a
    // completed drain.
    return DeviceIsOpen() && DrainDevice(DRAIN_LIMIT_US - (clock.NowMicroseconds() - start));
}

bool cComm::FlushInput()
{
    if (IsLocked())
        return false;
    FlushDevice();
    DropInput();
    return true;
}

bool cComm::SendBreak()
{
    if (IsLocked() || !HasPeer())
        return false;
    return BreakDevice();
}

void cComm::DropInput()
{
    // Runs before the resets below, since taking a final CR can itself set crTaken.
    TakeInput(InputSize());
    messageEnds.clear();
    unreported = 0;
    passOpen = false;
    // If an overlong line was being skipped, whatever still arrives of it is now read as a new
    // line.
    skipping = false;
    overlongReported = false;
    previous = 0; // a discarded CR is no half of a CR LF pair with what comes next
    crTaken = false;
    lastEnd = inAdded;
}

void cComm::ClearQueues()
{
    DropInput();
    outBuf.clear();
    outPos = 0;
    outputFullReported = false;
    stopHeld.clear();
}

void cComm::DeviceLost(const std::string& why)
{
    if (!lossReported)
        RaiseError(ERR_COMMUNICATION, GetDeviceName() + ": " + why);
    lossReported = true;
    // The tunnel ends before the queues go, which frees the peer for its own users. wantConnected
    // stays as it is, so Update reopens the device after the retry interval.
    if (tunnelPeer != nullptr)
        EndTunnel();
    CloseDevice();
    ClearQueues();
    lastAttemptUs = cClock::Get().NowMicroseconds();
}

// For a device that outlives its peer, like a listening TCP server: the tunnel and the queues go,
// the device stays open.
void cComm::PeerGone()
{
    if (tunnelPeer != nullptr)
        EndTunnel();
    ClearQueues();
}

void cComm::SetRemoteState(bool state)
{
    // Latched until GetRemoteChange reads it, so switching on and off between two reads still
    // shows as a change.
    if (state != remote)
        remoteChange = true;
    remote = state;
}

bool cComm::GetRemoteChange()
{
    const bool changed = remoteChange;
    remoteChange = false;
    return changed;
}

void cComm::RaiseError(eErrorCode code, const std::string& text)
{
    error.SetError(code, text, true);
    error.Push();
}

void cComm::RaiseOnce(bool& raised, eErrorCode code, const std::string& text)
{
    // The caller owns the flag and clears it when the condition is over, which arms the report
    // again.
    if (raised)
        return;
    raised = true;
    RaiseError(code, text);
}

bool cComm::Lock(const void* holder)
{
    // The present holder may lock again and gets true, but locks are not counted: one Unlock
    // releases the port.
    if (holder == nullptr || (lockHolder != nullptr && lockHolder != holder))
        return false;
    lockHolder = holder;
    return true;
}

bool cComm::Unlock(const void* holder)
{
    if (holder == nullptr || lockHolder != holder)
        return false;
    lockHolder = nullptr;
    // Scopes still open lose their entry with the lock, which is why the cLockAccess destructor
    // checks the depth before lowering it.
    accessDepth = 0;
    return true;
}

// Entries are counted, so an inner scope that ends leaves the outer one in force. For anyone but
// the holder the scope changes nothing.
cComm::cLockAccess::cLockAccess(cComm& p, const void* holder) : port(p), entered(p.IsLockedBy(holder))
{
    if (entered)
        ++port.accessDepth;
}

cComm::cLockAccess::~cLockAccess()
{
    if (entered && port.accessDepth > 0)
        --port.accessDepth;
}

bool cComm::WaitForInput(int64_t timeoutUs)
{
    if (DataAvailable())
        return true;
    const int fd = GetFileDescriptor();
    if (fd < 0 || timeoutUs <= 0 || cClock::Get().IsSimulated())
        return false;
    struct pollfd p = {fd, POLLIN, 0};
    // Rounds up, so 1500 us waits 2 ms, and caps the wait at 60000 ms; a longer time-out then ends
    // early with false.
    const int ms = static_cast<int>(std::min<int64_t>((timeoutUs + 999) / 1000, 60000));
    // True here means the descriptor is readable, not that bytes are queued: an Update has to
    // fetch them. For a TCP server without a client it is the listening socket that is watched.
    return ::poll(&p, 1, ms) > 0 && (p.revents & POLLIN) != 0;
}

// Tunnel.

bool cComm::SetTunnelPort(cComm* other)
{
    if (other == nullptr)
    {
        if (tunnelPeer != nullptr)
            EndTunnel();
        return true;
    }
    // Neither side may already be part of a tunnel, so tunnels do not chain. Locking comes last in
    // the condition, so a refusal leaves no lock behind.
    if (other == this || tunnelPeer != nullptr || tunnelOwner != nullptr || other->tunnelPeer != nullptr ||
        other->tunnelOwner != nullptr || !other->Lock(this))
        return false;
    tunnelPeer = other;
    other->tunnelOwner = this;
    tunnelStartUs = cClock::Get().NowMicroseconds();
    tunnelSettled = false;
    stopHeld.clear();
    // The line end that followed the command that started the tunnel is not tunnel traffic.
    while (InputSize() > 0 && (inBuf[inPos] == '\r' || inBuf[inPos] == '\n'))
        TakeInput(1);
    return true;
}

void cComm::EndTunnel()
{
    cComm* peer = tunnelPeer;
    // Cleared before anything else, so a nested call finds no tunnel and returns.
    tunnelPeer = nullptr;
    stopHeld.clear();
    if (peer == nullptr)
        return;
    peer->tunnelOwner = nullptr;
    // Must precede FlushInput, which refuses on a locked port.
    peer->Unlock(this);
    // Whatever the module sent for the tunnel is no answer to its own users.
    peer->FlushInput();
}

void cComm::PumpTunnel()
{
    cComm* peer = tunnelPeer;
    if (!tunnelSettled)
    {
        // During the settling time only output already queued is sent. Client bytes stay unread in
        // the device, and what the module sent meanwhile is flushed once the time is over.
        if (cClock::Get().NowMicroseconds() - tunnelStartUs < TUNNEL_SETTLE_US)
        {
            SendPending();
            return;
        }
        tunnelSettled = true;
        cLockAccess access(*peer, this);
        peer->FlushInput();
    }
    ReceivePending();
    if (tunnelPeer == nullptr)
        return; // the device went away while reading
    const std::string bytes = cComm::Read();
    if (!bytes.empty())
    {
        ForwardFromClient(bytes);
        // The stop line was among the bytes: the peer is unlocked and no longer belongs to this
        // port.
        if (tunnelPeer == nullptr)
            return;
    }
    {
        cLockAccess access(*peer, this);
        // Reads the module's bytes and also sends what an earlier write left in its queue.
        peer->Update();
        // Takes unfinished lines too, so they are relayed without delay, and closes the peer's
        // pass, so its next Update reads again at once.
        const std::string fromModule = peer->Read();
        if (!fromModule.empty())
            QueueOutput(fromModule.data(), fromModule.size());
    }
    SendPending();
}

void cComm::ForwardFromClient(const std::string& bytes)
{
    cComm* peer = tunnelPeer;
    std::string pass;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const char c = bytes[i];
        // Only the complete word followed by a line end stops the tunnel; "TUNNEL_STOPX" is passed
        // on. The word need not start a line: of "ABTUNNEL_STOP\r" the "AB" goes to the module
        // first.
        if (stopHeld.size() == tunnelStopLength && (c == '\r' || c == '\n'))
        {
            stopHeld.clear();
            {
                // The scope closes before EndTunnel, since the write needs the lock that EndTunnel
                // gives up.
                cLockAccess access(*peer, this);
                peer->Write(pass);
            }
            EndTunnel();
            // What follows the stop line is a command again.
            size_t rest = i + 1;
            if (c == '\r' && rest < bytes.size() && bytes[rest] == '\n')
                ++rest;
            previous = 0; // the stop line's end is no half of a CR LF pair for the queue
            // With the tunnel gone, line ends count as messages again. This Update still answers
            // false; the next one announces them.
            AppendInput(bytes.data() + rest, bytes.size() - rest);
            return;
        }
        stopHeld.push_back(c);
        const size_t keep = StopPrefixAtEnd(stopHeld);
        // Holds back just the part that may begin the stop word, across calls if need be. After
        // "TUN" three bytes are held; an "X" then makes keep 0 and releases "TUNX" in its original
        // case.
        pass.append(stopHeld, 0, stopHeld.size() - keep);
        stopHeld.erase(0, stopHeld.size() - keep);
    }
    cLockAccess access(*peer, this);
    if (!pass.empty())
        peer->Write(pass);
}
