#pragma once
// The base of the request/response protocols that talk to a module through a port: the module
// protocol (cProtocolTovrak) and the balance protocol. A protocol never owns its port; one
// protocol object serves every module on its port, each user setting the module address first.
//
// Everything runs on the event-loop thread. A wait blocks the loop for at most its time-out,
// sleeping on the port's descriptor meanwhile (never spinning); under a simulated clock it does
// not block in the kernel at all.
#include "instrument/communications/comm.h"
#include "instrument/utility/micro-second-timer.h"

#include <cstdint>
#include <string>

class cProtocol
{
public:
    explicit cProtocol(cComm& port);
    cProtocol(const cProtocol&) = default;
    cProtocol& operator=(const cProtocol&) = default;
    virtual ~cProtocol();

    // How long a query waits for its reply and a command for the module's ready character,
    // in microseconds. Users change them for a long exchange and restore them afterwards.
    long responseTimeout = 200000;
    long readyTimeout = 2000000;

    // The module address put after "#" in the following frames; no module traffic.
    void SetAddress(char c) { address = c; }
    char GetAddress() const { return address; }
    // A ready character is owed by the module: the next exchange first collects it.
    virtual void SetExpectReady();
    // The protocol's speed on its port.
    bool SetBaud(eBaud baud);

    // Return and clear the class-wide flags, which every protocol object sets.
    static bool AnyTimeoutsOccurred();
    static bool AnyErrorsOccurred();
    // Return and clear this object's own time-out and error flags: a user judges its own
    // exchange on them, whatever the other objects sharing the class-wide flags did.
    bool TimedOut();
    bool ErrorOccurred();
    // Whether this object's time-outs and errors also set the class-wide flags (they do unless
    // switched off). A port that keeps its own module dialogue (the GPIB port's status polls)
    // switches it off, so that its module's silence is not taken for the sensors' by the
    // users of the class-wide flags.
    void SetSharesFlags(bool on) { sharesFlags = on; }

    // Waits for a pending ready character and reads away a pending reply.
    void FlushBuffer();
    cComm& GetDevice() const { return *port; }
    // Clears every flag, text and counter of the exchange state: nothing is awaited after it.
    virtual void Reset();

    // Receives what the module sent; true while a complete reply is held.
    virtual bool Update() = 0;

    virtual bool SendCommand(const std::string& command) = 0;
    virtual bool SendCommand(const std::string& command, const std::string& value) = 0;
    virtual bool SendCommand(const std::string& command, char value) = 0;
    virtual bool SendCommand(const std::string& command, int value) = 0;
    virtual bool SendCommand(const std::string& command, unsigned value) = 0;
    virtual bool SendCommand(const std::string& command, unsigned long value) = 0;
    virtual bool SendCommand(const std::string& command, double value) = 0;
    virtual bool SendCommand(const std::string& command, int index, double value) = 0;
    // Sends without waiting: to the current address, to the global address, or as given.
    virtual bool Write(const std::string& command) = 0;
    virtual bool WriteGlobal(const std::string& command) = 0;
    virtual bool WriteLiteral(const std::string& text) = 0;
    // The completed reply, taken; "NO RESPONSE" when none is complete.
    virtual std::string Read() = 0;
    // The port's Update, then whether it holds received bytes.
    virtual bool DataReceived();
    virtual bool ResponseAvailable() = 0;
    bool WaitForResponse(bool report);
    virtual bool WaitForResponse(long timeoutUs, bool report) = 0;
    bool WaitForReady();
    // A protocol without ready characters has nothing to wait for.
    virtual bool WaitForReady(long timeoutUs);
    virtual bool isReadyForAsyncQuery() = 0;
    // Bytes of the reply gathered so far.
    virtual size_t getResponseLength() = 0;
    // Finishes whatever is awaited, keeping what arrived as discarded text.
    virtual bool SynchronizeCommunication() = 0;

    virtual unsigned GetUnsignedValue(const std::string& query) = 0;
    virtual unsigned long GetUnsignedLongValue(const std::string& query) = 0;
    // The answer read as a number, its first `decimalPoint` taken as the point; 1 when empty.
    virtual double GetDoubleValue(const std::string& query, char decimalPoint = '.');
    // The query with "," and the index appended.
    virtual double GetDoubleValue(const std::string& query, int index);
    virtual double GetDoubleValue(const std::string& query, int index, char decimalPoint);
    virtual char GetCharValue(const std::string& query) = 0;
    virtual std::string GetStringValue(const std::string& query) = 0;

    // The byte value of the first two hexadecimal digits of a text.
    static char hextochar(const std::string& text);

protected:
    // Sleeps until the port has input or the time is up (at most the given time).
    void Idle(int64_t leftUs);
    void MarkTimeout();
    void MarkError()
    {
        errorOccurred = true;
        bAnyErrorsOccurred = bAnyErrorsOccurred || sharesFlags;
    }

    cComm* port;
    char address;
    bool responseAvailable = false;
    bool discardedData = false;
    bool expectResponse = false;
    bool expectReady = false;
    bool timedOut = false;
    bool errorOccurred = false;
    bool sharesFlags = true;
    cMicroSecondTimer sendTimer; // since the frame on the wire was sent
    size_t receivedCount = 0;
    std::string readText;
    std::string discardedText;
    std::string sentText;

    // Constant-initialised, so safe before main.
    static inline bool bAnyTimeoutsOccurred = false;
    static inline bool bAnyErrorsOccurred = false;
};
