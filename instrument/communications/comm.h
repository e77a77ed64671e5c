#pragma once
// The port base of every communication port: serial lines, the TCP servers, the GPIB module
// and the in-memory port of the tests. A port owns an input queue (bytes received, framed into
// messages by the input termination) and an output queue (bytes written but not yet taken by
// the device, sent by later Update calls, so a write is never cut short). Everything runs on
// the one event-loop thread; nothing here blocks longer than a bounded drain.
#include "instrument/utility/error.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

// Port numbers. 1..16 are the RS-232 lines "/dev/ttyS0" onward, 17..32 the USB serial lines
// "/dev/ttyUSB0" onward.
enum eCommPort
{
    COMM_NONE = 0,
    COMM_RS232_FIRST = 1,
    COMM_RS232_LAST = 16,
    COMM_USB_FIRST = 17,
    COMM_USB_0 = 17,
    COMM_USB_1 = 18,
    COMM_USB_2 = 19,
    COMM_USB_3 = 20,
    COMM_USB_4 = 21,
    COMM_USB_LAST = 32,
    COMM_ETHERNET = 37,
    COMM_WIFI = 41,
    COMM_PORT_LIMIT = 42 // one beyond the highest port number
};

bool IsRs232Port(int port);
bool IsUsbSerialPort(int port);
bool IsSerialPort(int port);
// The instrument path of a serial port ("/dev/ttyS3", "/dev/ttyUSB1"); "" for other numbers.
std::string GetSerialDevicePath(int port);

enum eBaud
{
    BAUD_300 = 0,
    BAUD_600 = 1,
    BAUD_1200 = 2,
    BAUD_2400 = 3,
    BAUD_4800 = 4,
    BAUD_9600 = 5,
    BAUD_19200 = 6,
    BAUD_38400 = 7,
    BAUD_57600 = 8,
    BAUD_115200 = 9,
    BAUD_COUNT = 10
};

enum eData
{
    DATA_7 = 0,
    DATA_8 = 1,
    DATA_COUNT = 2
};

enum eStop
{
    STOP_1 = 0,
    STOP_2 = 1,
    STOP_COUNT = 2
};

enum eParity
{
    PARITY_NONE = 0,
    PARITY_ODD = 1,
    PARITY_EVEN = 2,
    PARITY_COUNT = 3
};

// Bits per second of a speed index; 0 for an index out of range.
unsigned GetBaudRate(int baud);
// "300" ... "115200"; "?" for an index out of range.
const char* GetBaudRateString(int baud);

// Port parameters. All words 0 is 300 baud, 7 data bits, 1 stop bit, no parity.
struct sCommParam
{
    unsigned protocol = 0; // not used by the ports; kept for the callers that set it
    eBaud baud = BAUD_300;
    eData data = DATA_7;
    eStop stop = STOP_1;
    eParity parity = PARITY_NONE;
    bool echo = false; // serial remote ports: received bytes are sent back

    // Every index within its range.
    bool IsValid() const;
    bool operator==(const sCommParam& other) const;
    bool operator!=(const sCommParam& other) const { return !(*this == other); }
};

// What ends a received message. The terminator bytes stay part of the message.
enum eInputTermination
{
    INPUT_TERM_CRLF = 0,     // the pair CR LF
    INPUT_TERM_CR = 1,       // CR
    INPUT_TERM_LF = 2,       // LF
    INPUT_TERM_CR_OR_LF = 3, // either byte alone (a CR LF pair gives a second, empty-looking message)
    INPUT_TERM_COUNT = 4
};

// What ends a reply.
enum eOutputTermination
{
    OUTPUT_TERM_CRLF = 0,
    OUTPUT_TERM_CR = 1,
    OUTPUT_TERM_LF = 2,
    OUTPUT_TERM_COUNT = 3
};

// The texts, indexed by the enumerations above (input: "\r\n", "\r", "\n", and for
// CR or LF both bytes, "\r\n").
struct sInputTermination
{
    static const char* const text[INPUT_TERM_COUNT];
};
struct sOutputTermination
{
    static const char* const text[OUTPUT_TERM_COUNT];
};

class cComm
{
public:
    // The longest message kept; a longer one is dropped whole with ERR_BUFFER_OVERFLOW.
    static constexpr size_t INPUT_BUFFER_SIZE = 4096;
    // Received bytes held at most; beyond it the device keeps them until the queue is read.
    static constexpr size_t INPUT_QUEUE_CAPACITY = 65536;
    // Written bytes held at most; a write that does not fit is refused whole.
    static constexpr size_t OUTPUT_QUEUE_CAPACITY = 1u << 20;
    // Bytes one Update takes from the device into the input queue at most: a peer that floods
    // the port cannot hold the loop.
    static constexpr size_t READ_PER_UPDATE = INPUT_BUFFER_SIZE;
    // Bytes of an overlong line one Update drops at most, and the time it spends on them at most.
    // Dropping costs a read and a scan for the line end, so it goes faster than serving: a peer
    // that floods without line ends is caught up with, and a connection's end queued behind its
    // flood is reached soon.
    static constexpr size_t SKIP_PER_UPDATE = 128 * READ_PER_UPDATE;
    static constexpr int64_t SKIP_TIME_US = 500;
    // How long after a failed open or a lost device the port tries again.
    static constexpr int64_t RECONNECT_INTERVAL_US = 1000000;
    // DrainOutput gives up after this.
    static constexpr int64_t DRAIN_LIMIT_US = 2000000;
    // Time a new tunnel waits before bytes pass.
    static constexpr int64_t TUNNEL_SETTLE_US = 500000;

    explicit cComm(eCommPort port = COMM_NONE);
    virtual ~cComm();
    cComm(const cComm&) = delete;
    cComm& operator=(const cComm&) = delete;

    // Identity.
    virtual void SetCommPort(eCommPort port);
    virtual eCommPort GetDeviceNumber() const { return commPort; }
    // The instrument path of the device ("/dev/ttyUSB0"), or a description for other ports.
    virtual std::string GetDeviceName() const;
    // The address character the module protocol puts after "#".
    virtual char GetAddress() const { return address; }
    virtual void SetAddress(char c) { address = c; }

    // Opening. Connect() opens with the stored parameters (closing an open device first, so no
    // descriptor is left behind); a device that cannot be opened is tried again from Update.
    virtual bool Connect();
    virtual bool Connect(const sCommParam& param);
    virtual void Disconnect();
    virtual bool IsConnected() const;
    // Stores the parameters and applies them (an open device keeps its descriptor).
    virtual bool SetParameters(const sCommParam& param);
    virtual const sCommParam& GetParameters() const { return param; }
    virtual bool SetBaud(eBaud baud);
    virtual eBaud GetBaud() const { return param.baud; }

    virtual void SetInputTermination(eInputTermination term);
    eInputTermination GetInputTermination() const { return inputTermination; }
    virtual void SetOutputTermination(eOutputTermination term);
    eOutputTermination GetOutputTermination() const { return outputTermination; }
    const char* GetOutputTerminationText() const { return sOutputTermination::text[outputTermination]; }

    // Moves received bytes into the input queue (at most READ_PER_UPDATE of them, and drops at
    // most SKIP_PER_UPDATE bytes of an overlong line within SKIP_TIME_US), sends
    // pending output, reconnects a lost device when its time has come. True while a complete
    // message is waiting that MessageAvailable has not reported yet. Does nothing while locked.
    // New bytes are taken only once every complete message is reported, and not by the Update
    // right after the last of them was: so "while Update(): if MessageAvailable(): GetString()"
    // ends after the messages that were complete when it began, however fast a peer sends.
    virtual bool Update();

    // Receiving.
    virtual bool DataAvailable() const;
    // The next received byte; LF when the queue is empty.
    virtual char GetChar();
    // True once for every complete message received.
    virtual bool MessageAvailable();
    // All text received so far, line ends included, taken from the queue (the argument is
    // kept for callers that pass a wait; it is not used).
    virtual std::string Read(float unused = 0.0f);
    // The oldest complete message, its line end included; "" when none is complete.
    virtual std::string GetString();
    size_t InputSize() const { return inBuf.size() - inPos; }
    // Raw input: received bytes are queued without the line length rule, for a reader of
    // binary frames (the installer) that takes them with Read. An overlong line being dropped
    // ends there.
    void SetRawInput(bool raw)
    {
        rawInput = raw;
        skipping = skipping && !raw;
    }

    // Sending. Write queues the bytes as given (no terminator added) and sends what the device
    // takes now; the rest follows from Update. False when locked, not connected, or when the
    // output queue cannot take the whole text.
    virtual bool Write(const std::string& text);
    virtual bool PutChar(char c);
    size_t OutputPending() const { return outBuf.size() - outPos; }

    // Sends the output queue and waits until the device has transmitted it (bounded).
    virtual bool DrainOutput();
    // Discards input pending in the device and in the input queue.
    virtual bool FlushInput();
    virtual bool SendBreak();

    // The lock: while held, IsLocked() is true and the port refuses Update, Write, PutChar,
    // reading, flush, drain, break, Connect and parameter changes for everyone but the holder
    // inside a cLockAccess scope.
    bool Lock(const void* holder);
    bool Unlock(const void* holder);
    bool IsLocked() const { return lockHolder != nullptr && accessDepth == 0; }
    bool IsLockedBy(const void* holder) const { return holder != nullptr && lockHolder == holder; }

    class cLockAccess
    {
    public:
        cLockAccess(cComm& port, const void* holder);
        ~cLockAccess();
        cLockAccess(const cLockAccess&) = delete;
        cLockAccess& operator=(const cLockAccess&) = delete;

    private:
        cComm& port;
        bool entered;
    };

    // Remote state: a TCP server is remote while a client is connected.
    virtual bool GetRemote() const { return remote; }
    // Whether the remote state changed since last asked; asking clears it.
    virtual bool GetRemoteChange();
    // GPIB only: the controller addressed the instrument to talk (asking clears it).
    virtual bool DataRequested() { return false; }
    virtual unsigned GetPrimaryAddress() const { return 0; }

    // Joins this port and another into a character tunnel, or ends it with nullptr. The other
    // port is locked for the tunnel's life, so its own users skip it; this port's Update then
    // pumps both ways. "TUNNEL_STOP" (any case) followed by CR or LF ends it.
    virtual bool SetTunnelPort(cComm* other);
    cComm* GetTunnelPort() const { return tunnelPeer; }

    // The descriptor to poll() on (-1 when there is none, as for the in-memory port).
    virtual int GetFileDescriptor() const { return -1; }
    // Waits up to the given time for received bytes (returns at once under a simulated clock or
    // without a descriptor). True when bytes are queued or the device has some.
    virtual bool WaitForInput(int64_t timeoutUs);

protected:
    // The device under the port. ReadDevice and WriteDevice answer the byte count, 0 when the
    // device has nothing or takes nothing now, a negative value when the device is gone.
    virtual bool OpenDevice() = 0;
    virtual void CloseDevice() = 0;
    virtual bool DeviceIsOpen() const = 0;
    // Whether written bytes have somewhere to go (a server: a client is connected).
    virtual bool HasPeer() const { return DeviceIsOpen(); }
    virtual long ReadDevice(char* buffer, size_t size) = 0;
    virtual long WriteDevice(const char* data, size_t size) = 0;
    // Applies the stored parameters to the open device.
    virtual bool ApplyParameters() { return true; }
    // Waits at most the given time for the device to transmit what it holds.
    virtual bool DrainDevice(int64_t leftUs)
    {
        (void)leftUs;
        return true;
    }
    virtual void FlushDevice() {}
    virtual bool BreakDevice() { return true; }
    // Called on every Update before any bytes move (a server accepts clients here).
    virtual void ServiceDevice() {}
    // Every received chunk before it is queued (the serial echo).
    virtual void OnReceived(const char* data, size_t size);

    // The device vanished: reported once, closed, tried again later.
    void DeviceLost(const std::string& why);
    // The peer of a connection-type device went away: its half-received line and unsent
    // output are dropped and a tunnel through it ends.
    void PeerGone();
    void SetRemoteState(bool state);
    // Drops both queues.
    void ClearQueues();
    // A complete message is queued that no reader has been told of yet.
    bool HasUnreportedMessage() const { return unreported > 0; }
    void RaiseError(eErrorCode code, const std::string& text);
    // Raises the error once per episode: again only after the flag was cleared.
    void RaiseOnce(bool& raised, eErrorCode code, const std::string& text);

    // Queues bytes for output without the lock and connection checks (echo, tunnel).
    bool QueueOutput(const char* data, size_t size);
    void SendPending();
    void ReceivePending();

    sCommParam param;
    eCommPort commPort;

private:
    void TryReconnect();
    void DropInput();
    void AppendInput(const char* data, size_t size);
    void TakeInput(size_t count);
    bool IsTerminator(char c) const;
    void ClampReports();
    void PumpTunnel();
    void EndTunnel();
    void ForwardFromClient(const std::string& bytes);

    cError error;
    char address = '1';
    eInputTermination inputTermination = INPUT_TERM_CR_OR_LF;
    eOutputTermination outputTermination = OUTPUT_TERM_CRLF;

    bool wantConnected = false;
    bool lossReported = false;
    int64_t lastAttemptUs = 0;

    // Input queue: bytes [inPos, inBuf.size()); message ends as absolute stream offsets.
    std::string inBuf;
    size_t inPos = 0;
    uint64_t inTaken = 0;   // bytes ever taken from the front
    uint64_t inAdded = 0;   // bytes ever appended
    uint64_t lastEnd = 0;   // offset just after the last terminator
    std::deque<uint64_t> messageEnds; // ends of the complete messages still queued
    size_t unreported = 0;
    bool skipping = false; // dropping an overlong line up to its terminator
    bool rawInput = false;
    char previous = 0;
    bool crTaken = false; // a reader took a CR LF line's CR before its LF arrived
    bool passOpen = false; // the last Update reported messages: the next takes no new bytes
    // The port keeps failing for one reason: reported once until it works again (a line of
    // normal length, an emptied output queue, a new peer).
    bool overlongReported = false;
    bool outputFullReported = false;

    std::string outBuf;
    size_t outPos = 0;

    bool remote = false;
    bool remoteChange = false;

    const void* lockHolder = nullptr;
    int accessDepth = 0;

    cComm* tunnelPeer = nullptr;  // on the port that pumps
    cComm* tunnelOwner = nullptr; // on the port that is locked by a tunnel
    int64_t tunnelStartUs = 0;
    bool tunnelSettled = false;
    std::string stopHeld; // bytes held back that may begin "TUNNEL_STOP"
};
