#pragma once
// The balance's xBPI protocol over one port (the Sartorius weighing module on the load cell's
// line). Byte formats are in protocol-sartorius-frame.h; this is the engine around them.
//
// SendCommand puts one or more functions into one request frame and queues them as pending,
// without waiting. Update drives the receiver: every byte the port holds is taken on every
// call (so the port's line rule never meets this binary stream), complete frames are decoded
// block by block against the pending functions, oldest first, and each function's reply is
// kept in the response bank. An exchange that awaits data ends after the response time-out
// without data (50 ms), one answered by an acknowledge after the ready time-out (200 ms);
// SendCommandAndWait waits up to the ready time-out, sleeping on the port meanwhile.
//
// The balance's time-outs and errors stay its own: it never sets nor clears the class-wide
// flags of cProtocol, which the sensors on the other ports rely on.
#include "instrument/communications/protocol-sartorius-frame.h"
#include "instrument/communications/protocol.h"
#include "instrument/utility/error.h"
#include "instrument/utility/log.h"

#include <algorithm>
#include <array>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

class cProtocolSartorius : public cProtocol
{
public:
    using cXBPIFunction = xbpi::cXBPIFunction;
    using cPlatformStatus = xbpi::cPlatformStatus;

    // The recorded reply of one function.
    class cFuncResponse : public xbpi::sMeasuredValue
    {
    public:
        // Empties the texts and bytes and zeroes everything but `status`.
        void Clear();
        // The i-th text; "" beyond the last.
        std::string GetString(unsigned i) const;

        std::vector<std::string> strings; // one per recorded data block
        std::list<unsigned char> bytes;   // of the recorded text blocks, in order
        unsigned count = 0;               // blocks recorded
        int status = 0;                   // 0 after an acknowledge, else the device status code
        bool hasData = false;             // the last block carried data (an acknowledge does)
        bool isNew = false;               // stored and not yet taken with GetResponse
    };

    // The latest response of every function, by code.
    class cResponseBank
    {
    public:
        // Stores a copy marked new.
        void Update(const cXBPIFunction& function, const cFuncResponse& response);
        // A copy of the entry, whose new mark is then cleared; an empty response when none.
        cFuncResponse GetResponse(const cXBPIFunction& function);
        bool HasNewResponse(const cXBPIFunction& function) const;
        // Empties the entry as cFuncResponse::Clear does (a send makes its reply not new).
        void Clear(const cXBPIFunction& function);

    private:
        std::map<int, cFuncResponse> responses;
    };

    explicit cProtocolSartorius(cComm& port);
    ~cProtocolSartorius() override;
    // Never copied: a copy would be a second receiver on the same line.
    cProtocolSartorius(const cProtocolSartorius&) = delete;
    cProtocolSartorius& operator=(const cProtocolSartorius&) = delete;

    using cProtocol::WaitForReady;
    using cProtocol::WaitForResponse;
    using cProtocol::GetDoubleValue;

    // Fills the function table.
    void Initialize();

    // The blocks of a request, as byte lists. A refused input (text or bytes over 63) gives
    // an empty block, and a function with it an empty list.
    std::list<unsigned char> createFunctionBlock(const cXBPIFunction& function);
    std::vector<unsigned char> createDataBlock(cXBPIFunction::DataType type, const std::string& value,
                                               const std::vector<unsigned char>& bytes);
    std::vector<unsigned char> createDataBlock(cXBPIFunction::DataType type, const std::string& value);
    // The byte value of the first two hexadecimal digits ("1g" counts the g as 0: 16).
    static unsigned char hextochar(const std::string& text);

    // Sends the functions in one request frame and queues them as pending; never waits.
    // False, and nothing is sent, for an empty list, a negative code, an input over 63 bytes
    // or a frame longer than its length byte can say.
    bool SendCommand(const std::vector<cXBPIFunction>& functions);
    // The function alone, with these three inputs.
    bool SendCommand(const cXBPIFunction& function, const std::string& i1, const std::string& i2,
                     const std::string& i3);
    // Sends (with the function's own inputs when all three are empty) and waits up to the
    // ready time-out for the reply frame. False at once for a locked port or a refused send.
    bool SendCommandAndWait(const cXBPIFunction& function, const std::string& i1 = "", const std::string& i2 = "",
                            const std::string& i3 = "");
    // Read(), then the bank's entry for the function.
    cFuncResponse GetResponse(const cXBPIFunction& function);
    bool HasNewResponse(const cXBPIFunction& function) const;
    cPlatformStatus getStatus() const { return platformStatus; }

    // A reply frame, checksum included: decoded against the pending functions. True when it was
    // accepted (the response-available flag takes the result when the receiver calls it).
    bool ProcessResponse(const std::list<unsigned char>& frame);

    bool Update() override;
    // Consumes the response-available flag; the text of the last data block, or "NO RESPONSE".
    std::string Read() override;
    // Read(), then the bytes of the last text block.
    std::list<unsigned char> ReadByte();
    // The text SynchronizeCommunication read away, once; "NO RESPONSE" when there is none.
    std::string ReadDiscardData();
    bool ResponseAvailable() override { return responseAvailable; }
    bool isReadyForAsyncQuery() override;
    bool SynchronizeCommunication() override;
    size_t getResponseLength() override { return pendingText.size(); }
    bool WaitForResponse(long timeoutUs, bool report) override;
    bool SetExecuteQueue(bool on);
    void printIncomingChar(unsigned char c);
    void Reset() override;

    // The text command interface of cProtocol. The balance speaks no text; it is kept so that
    // the object stands wherever a protocol does.
    bool SendCommand(const std::string& command) override;
    bool SendCommand(const std::string& command, const std::string& value) override;
    bool SendCommand(const std::string& command, char value) override;
    bool SendCommand(const std::string& command, int value) override;
    bool SendCommand(const std::string& command, unsigned value) override;
    bool SendCommand(const std::string& command, unsigned long value) override;
    bool SendCommand(const std::string& command, double value) override;
    bool SendCommand(const std::string& command, int index, double value) override;
    bool SendCommand(const std::string& command, const std::string& a, float x, const std::string& b);
    bool SendCommand(const std::string& command, unsigned a, unsigned b);
    bool SendIndexedCommand(const std::string& command, int index, double value);
    bool SendIndexedCommand(const std::string& command, int index, unsigned value);
    bool SendIndexedCommand(const std::string& command, int index, int value);
    bool SendIndexedCommand(const std::string& command, int index, unsigned long value);
    bool Write(const std::string& command) override;
    bool WriteGlobal(const std::string& command) override;
    bool WriteLiteral(const std::string& text) override;
    std::string GetStringValue(const std::string& query) override;
    unsigned GetUnsignedValue(const std::string& query) override;
    unsigned long GetUnsignedLongValue(const std::string& query) override;
    char GetCharValue(const std::string& query) override;
    unsigned GetUnsignedIndexedValue(const std::string& query, int index);
    double GetDoubleIndexedValue(const std::string& query, int index);
    double GetIntIndexedValue(const std::string& query, int index);
    double GetUnsignedIntIndexedValue(const std::string& query, int index);
    bool GetBoolIndexedValue(const std::string& query, int index);
    double GetDoubleIndexedAfterValue(const std::string& query, int index);
    std::string GetStringIndexedValue(const std::string& query, int index);

    // Functions waiting for their reply, oldest first.
    size_t CountPending() const { return pending.size(); }

    // The function table.
    cXBPIFunction readNetValue;
    cXBPIFunction readGrossValue;
    cXBPIFunction readTareValue;
    cXBPIFunction loadInternalWeight;
    cXBPIFunction readTemperature;
    cXBPIFunction readMax;
    cXBPIFunction productionMode;
    cXBPIFunction readMemoryBank;
    cXBPIFunction writeMemoryBank;
    cXBPIFunction initiateTare;
    cXBPIFunction interruptTare;
    cXBPIFunction initiateZero;
    cXBPIFunction interruptZero;
    cXBPIFunction initiateZeroTare;
    cXBPIFunction interruptZeroTare;
    cXBPIFunction deleteTares;
    cXBPIFunction initiateAppTare;
    cXBPIFunction interruptAppTare;
    cXBPIFunction readAppTare;
    cXBPIFunction writeAppTare;
    cXBPIFunction startAdjustment;
    cXBPIFunction interruptAdjustment;
    cXBPIFunction readAdjustmentResult;
    cXBPIFunction readParameter;
    cXBPIFunction writeParameter;
    cXBPIFunction readLockFlags;
    cXBPIFunction saveNonVolatile;
    cXBPIFunction readPlatformStatusBlock;
    cXBPIFunction readSystemStatus;
    cXBPIFunction readPlatformStatus;
    cXBPIFunction readAdjustmentStatus;
    cXBPIFunction readTimeStamp;
    cXBPIFunction initiateRestart;
    cXBPIFunction reconfigureSystem;
    cXBPIFunction readGrossBarGraph;
    cXBPIFunction resetTemporaryError;
    cXBPIFunction readModelId;
    cXBPIFunction readSerialNumber;
    cXBPIFunction readUserId;
    cXBPIFunction writeUserId;
    cXBPIFunction readManufacturerId;
    cXBPIFunction readSoftwareVersion;
    cXBPIFunction readNetValueHighRes;
    cXBPIFunction readGrossValueHighRes;
    cXBPIFunction readTareValueHighRes;
    cXBPIFunction readConfiguration;
    cXBPIFunction readAdjustmentUnit;
    cXBPIFunction setAdjustmentUnit;
    cXBPIFunction readUserCalWeight;
    cXBPIFunction writeUserCalWeight;
    cXBPIFunction activateLinWeightMode;
    cXBPIFunction readLinWeight;
    cXBPIFunction writeLinWeight;
    cXBPIFunction endLinWeightMode;
    cXBPIFunction switchToSbi;
    cXBPIFunction setXbpi;
    cXBPIFunction setXbpiBaud;
    cXBPIFunction readSbnAddress;
    cXBPIFunction writeSbnAddress;
    cXBPIFunction setFilterTrigger;
    cXBPIFunction switchAmbient;
    cXBPIFunction readAmbient;
    cXBPIFunction switchWeighingLevel;
    cXBPIFunction readWeighingLevel;
    cXBPIFunction readDisplayPeriod;
    cXBPIFunction setFilterTimeConstant;
    cXBPIFunction readFilterTimeConstant;

private:
    // The functions sent and not yet answered, oldest first. Slots are assigned again rather
    // than made anew, so a reading cycle allocates nothing for them.
    class cPendingQueue
    {
    public:
        void push_back(const cXBPIFunction& f)
        {
            if (count == ring.size())
            {
                std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(head), ring.end());
                head = 0;
                ring.push_back(f);
            }
            else
                ring[(head + count) % ring.size()] = f;
            ++count;
        }
        const cXBPIFunction& front() const { return ring[head]; }
        void pop_front()
        {
            head = --count == 0 ? 0 : (head + 1) % ring.size();
        }
        const cXBPIFunction& operator[](size_t i) const { return ring[(head + i) % ring.size()]; }
        void clear() { head = count = 0; }
        bool empty() const { return count == 0; }
        size_t size() const { return count; }

    private:
        std::vector<cXBPIFunction> ring;
        size_t head = 0;
        size_t count = 0;
    };

    // Frames waiting for the engine while a response is unread; beyond this the newest go.
    static constexpr size_t MAX_HELD_FRAMES = 256;

    bool ProcessFrame(const uint8_t* frame, size_t size);
    void RecordBlock(const xbpi::sBlock& block);
    void RaiseStatus(int code, const cXBPIFunction& function);
    void TakeBytes(const std::string& bytes, int64_t nowUs, int64_t sinceSendUs);
    void ExchangeTimedOut(bool response, int64_t elapsedUs);
    void DropReceived();
    void ClearAssembly();
    // Decodes a complete frame; an accepted one is the available response.
    void Accept(const std::vector<uint8_t>& frame);
    std::string PendingDescriptions() const;
    // The answer of a text query after its first blank (all of it without one).
    std::string AnswerAfterBlank(const std::string& query);

    cPendingQueue pending;
    std::string requestFrame;
    bool executeQueue = false;
    bool restartTimer = true;
    bool overflowReported = false;
    xbpi::cReceiver receiver;
    std::deque<std::vector<uint8_t>> heldFrames; // complete, waiting until the response is read
    std::string pendingText;                      // reply bytes since the last read (at most 64 KiB)
    std::string dataText;                         // of the last decoded data block
    std::list<unsigned char> blockBytes;          // of the last text block
    std::string commandText;
    std::array<int64_t, 16> arrivalUs{};          // since the send, of the first 16 bytes
    xbpi::sMeasuredValue measuredRecord;
    cResponseBank responseBank;
    cFuncResponse assembling; // the response being put together from a frame's blocks
    cXBPIFunction awaited;
    cPlatformStatus platformStatus;
    cMicroSecondTimer waitTimer;
    cLog log;
    cError error;
};
