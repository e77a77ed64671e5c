/*
 * Runs the request and reply exchange with a balance over a cComm port and keeps the decoded
 * answers by function code, beside an interface for text commands. SendCommand queues functions in
 * `pending` and writes one frame; Update reads the port, and complete frames pass through Accept
 * and ProcessFrame to RecordBlock, which matches blocks to the front of the queue and files
 * responses in the bank. The flags expectReady, expectResponse and responseAvailable carry the
 * state of the exchange. An unread response makes later frames wait in heldFrames until Read
 * releases it. An exchange without an answer ends in ExchangeTimedOut or in WaitForResponse.
 */
#include "instrument/communications/protocol-sartorius.h"

#include "instrument/communications/protocol-tovrak-frame.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/string-cvt.h"

#include <algorithm>
#include <sstream>

using xbpi::sBlock;

namespace
{
using F = xbpi::cXBPIFunction;
// Short names for the table in Initialize. A row there gives the description, the code, the three
// input types, the reply type, whether the reply is a measured value and whether it has two
// blocks.
constexpr F::DataType NONE = F::DT_NONE;
constexpr F::DataType ACK = F::DT_ACK;
constexpr F::DataType SIGNED = F::DT_SIGNED;
constexpr F::DataType U8 = F::DT_UNSIGNED8;
constexpr F::DataType U16 = F::DT_UNSIGNED16;
constexpr F::DataType FLOAT = F::DT_FLOAT;
constexpr F::DataType STRING = F::DT_STRING;
constexpr F::DataType BYTES = F::DT_BYTES;

// Lines that go to the log as one line each: control bytes as <hh>.
std::string Printable(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text)
    {
        // 0x7f and the bytes above it are escaped too, so UTF-8 text appears as its bytes. "A"
        // followed by a carriage return becomes "A<0d>".
        if (c >= 0x20 && c < 0x7f)
            out += static_cast<char>(c);
        else
        {
            out += '<';
            // The character is unsigned, so 0xE2 gives the indexes 14 and 2. A signed one could
            // index before the table.
            out += digits[c >> 4];
            out += digits[c & 15];
            out += '>';
        }
    }
    return out;
}

// The bytes of the log's time-out lines: the first few are enough to see what came.
constexpr size_t DUMPED_BYTES = 64;
// 256 bytes of 11 bits at 9600 baud, the speed the balance starts at.
constexpr int64_t LONGEST_FRAME_US = 300000;
} // namespace

// Leaves `status` as it is; ClearAssembly sets that to 0 itself.
void cProtocolSartorius::cFuncResponse::Clear()
{
    strings.clear();
    bytes.clear();
    count = 0;
    // Assigns through the base class, which resets the measured value alone; its mass unit goes
    // back to MASS_INVALID.
    static_cast<xbpi::sMeasuredValue&>(*this) = xbpi::sMeasuredValue();
    hasData = false;
    isNew = false;
}

std::string cProtocolSartorius::cFuncResponse::GetString(unsigned i) const
{
    // An index past the end is logged and answered with an empty text. The index counts the value
    // blocks of the reply, so the second block of a two-block reply is at 1.
    if (i >= strings.size())
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "u:%u > respVec:%zu", i, strings.size());
        return std::string();
    }
    return strings[i];
}

void cProtocolSartorius::cResponseBank::Update(const cXBPIFunction& function, const cFuncResponse& response)
{
    // Assigned into the entry, whose storage is used again.
    cFuncResponse& entry = responses[function.code];
    entry = response;
    // Set after the assignment, which has just copied the false flag of the response being
    // assembled.
    entry.isNew = true;
}

cProtocolSartorius::cFuncResponse cProtocolSartorius::cResponseBank::GetResponse(const cXBPIFunction& function)
{
    const auto it = responses.find(function.code);
    if (it == responses.end())
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "No Response Recorded : %s", function.description.c_str());
        return cFuncResponse();
    }
    // Copied before the mark is cleared: the caller still sees whether the response was new, while
    // HasNewResponse answers false from now on. The data stays in the bank and can be fetched
    // again.
    cFuncResponse copy = it->second;
    it->second.isNew = false;
    return copy;
}

bool cProtocolSartorius::cResponseBank::HasNewResponse(const cXBPIFunction& function) const
{
    // Uses find, because the index operator would create an entry for a function that was never
    // answered.
    const auto it = responses.find(function.code);
    return it != responses.end() && it->second.isNew;
}

void cProtocolSartorius::cResponseBank::Clear(const cXBPIFunction& function)
{
    const auto it = responses.find(function.code);
    // The entry is emptied but not removed. GetResponse then returns a response without data and
    // does not log a missing one.
    if (it != responses.end())
        it->second.Clear();
}

cProtocolSartorius::cProtocolSartorius(cComm& p) : cProtocol(p)
{
    // A silent balance must not fail the sensors' exchanges on their port.
    SetSharesFlags(false);
    log.SetOwner("protocol-sartorius");
    log.SetDevice(LOG_DEVICE_NONE, "rnb4020.log");
    log.SetString("cProtocolSartorius constructor...");
    log.SetString("Construct cProtocolSartorius object COM:" + std::to_string(static_cast<int>(p.GetDeviceNumber())) +
                  " Address:" + std::string(1, p.GetAddress()));
    error.SetOwner("protocol-sartorius");
    Initialize();
    // Both limits are in microseconds: 50 ms for a reply with data and 200 ms for an
    // acknowledgement.
    responseTimeout = 50000;
    readyTimeout = 200000;
}

cProtocolSartorius::~cProtocolSartorius() = default;

// Fills the catalogue of functions. The code identifies a function in the response bank, so two
// rows with the same code would share one response. The reply type decides which flag SendCommand
// raises: ACK makes it wait for ready, the other types for a response. The descriptions end up in
// log lines and time-out messages.
void cProtocolSartorius::Initialize()
{
    const char* const dash = "\xE2\x80\x93"; // U+2013
    // The first `true` lets the decoder read an 8-byte text block as a measured value; without it
    // the same bytes would be kept as text.
    readNetValue = F("Read measured value - net", 30, NONE, NONE, NONE, STRING, true, false);
    readGrossValue = F(std::string("Read measured value ") + dash + " gross", 32, NONE, NONE, NONE, STRING, true, false);
    readTareValue = F(std::string("Read measured value ") + dash + " tare", 34, NONE, NONE, NONE, STRING, true, false);
    loadInternalWeight = F("Load internal weight", 107, U8, NONE, NONE, ACK, false, false);
    readTemperature = F("Read temperature sensor", 118, U8, NONE, NONE, FLOAT, false, false);
    readMax = F("Read Max", 12, U8, NONE, NONE, FLOAT, false, false);
    productionMode = F("Temporary Production  Mode", 119, NONE, NONE, NONE, ACK, false, false);
    // Two blocks make one response here. RecordBlock does not compare the reply type for such
    // functions; the type still decides that a response, not an acknowledgement, is awaited.
    readMemoryBank = F("Read Memory Bank", 4124, U8, U16, U8, BYTES, false, true);
    // The third input is of type BYTES, so its data is taken from inputBytes and input3 is not
    // sent.
    writeMemoryBank = F("Write Memory Bank", 4125, U8, U16, BYTES, ACK, false, false);
    initiateTare = F("Initiate tare function", 22, NONE, NONE, NONE, ACK, false, false);
    interruptTare = F("Interrupt tare function", 23, NONE, NONE, NONE, ACK, false, false);
    initiateZero = F("Initiate zero function", 24, NONE, NONE, NONE, ACK, false, false);
    interruptZero = F("Interrupt -zero function", 25, NONE, NONE, NONE, ACK, false, false);
    initiateZeroTare = F("Initiate zero/ tare combi function", 20, NONE, NONE, NONE, ACK, false, false);
    interruptZeroTare = F("Interrupt zero/ tare combi function", 21, NONE, NONE, NONE, ACK, false, false);
    deleteTares = F("Delete scale tare and application tares", 19, U8, NONE, NONE, ACK, false, false);
    initiateAppTare = F("Initiate application tare function", 26, U8, NONE, NONE, ACK, false, false);
    interruptAppTare = F("Interrupt application tare function", 27, U8, NONE, NONE, ACK, false, false);
    readAppTare = F("Read application tare values", 28, U8, NONE, NONE, STRING, true, false);
    // A writing function that is answered by a measured value, so it waits for a response and runs
    // under responseTimeout.
    writeAppTare = F("Write application tare values", 29, U8, FLOAT, NONE, STRING, true, false);
    startAdjustment = F("Start adjustment/ calibration functions", 40, U8, NONE, NONE, ACK, false, false);
    interruptAdjustment = F("Interrupt adjustment/ calibration functions", 41, NONE, NONE, NONE, ACK, false, false);
    readAdjustmentResult = F("Read last adjustment/ calibration result", 46, U8, NONE, NONE, STRING, true, true);
    readParameter = F("Read parameter table", 85, U8, NONE, NONE, U8, false, true);
    writeParameter = F("Write parameter table", 86, U8, U8, NONE, ACK, false, false);
    readLockFlags = F("Read lock flag block", 84, U8, NONE, NONE, U8, false, false);
    saveNonVolatile = F("Save current settings in non-volatile memory", 71, NONE, NONE, NONE, ACK, false, false);
    // This reply has 8 bytes, like a measured value. The flag must stay false here, or the block
    // would be decoded as a weight and never reach platformStatus.
    readPlatformStatusBlock = F("Read weighing platform status block", 48, NONE, NONE, NONE, STRING, false, false);
    // U8 as a reply type stands for the whole class of unsigned integers, whatever their length,
    // because ParseReply reports them all as that type.
    readSystemStatus = F("Read system status", 49, NONE, NONE, NONE, U8, false, false);
    readPlatformStatus = F("Read weighing platform status", 50, NONE, NONE, NONE, U8, false, false);
    readAdjustmentStatus = F("Read adjustment/ calibration status", 51, NONE, NONE, NONE, U8, false, false);
    readTimeStamp = F("Read time stamp", 53, NONE, NONE, NONE, U8, false, false);
    initiateRestart = F("Initiate restart", 88, U8, NONE, NONE, ACK, false, false);
    reconfigureSystem = F("Reconfigure system", 64, NONE, NONE, NONE, ACK, false, false);
    readGrossBarGraph = F("Read gross bar graph", 47, NONE, NONE, NONE, SIGNED, false, false);
    resetTemporaryError = F("Reset temporary error", 65, NONE, NONE, NONE, ACK, false, false);
    readModelId = F("Read model ID", 2, NONE, NONE, NONE, STRING, false, false);
    readSerialNumber = F("Read serial number", 1, NONE, NONE, NONE, STRING, false, false);
    readUserId = F("Read user ID", 3, NONE, NONE, NONE, STRING, false, false);
    writeUserId = F("Write user ID", 4, STRING, NONE, NONE, ACK, false, false);
    readManufacturerId = F("Read manufacturer ID", 7, NONE, NONE, NONE, STRING, false, false);
    // Code 0 is a valid function. Its block has no code bytes, only the header.
    readSoftwareVersion = F("Read software version", 0, NONE, NONE, NONE, STRING, false, false);
    readNetValueHighRes = F("Read measured net value with increased resolution", 31, U8, NONE, NONE, STRING, true, false);
    readGrossValueHighRes =
        F("Read measured gross value with increased resolution", 33, U8, NONE, NONE, STRING, true, false);
    readTareValueHighRes =
        F("Read measured tare value with increased resolution", 35, U8, NONE, NONE, STRING, true, false);
    readConfiguration = F("Read current configuration data", 10, NONE, NONE, NONE, STRING, false, false);
    readAdjustmentUnit = F("Read adjustment/ calibration unit", 120, NONE, NONE, NONE, U8, false, false);
    setAdjustmentUnit = F("Set adjustment/ calibration unit", 121, U8, NONE, NONE, ACK, false, false);
    readUserCalWeight = F("Read user calibration weight", 72, NONE, NONE, NONE, STRING, true, false);
    writeUserCalWeight = F("Write user calibration weight", 73, FLOAT, NONE, NONE, ACK, false, false);
    activateLinWeightMode = F("Activate \"Change linearization weights\" mode", 80, U8, NONE, NONE, U8, false, false);
    readLinWeight = F("Read linearization weight", 81, U8, NONE, NONE, STRING, true, false);
    writeLinWeight = F("Write linearization weight", 82, U8, FLOAT, NONE, ACK, false, false);
    endLinWeightMode = F("End \"Change linearization weight\" mode", 83, U8, NONE, NONE, ACK, false, false);
    switchToSbi = F("Switch to SBI protocol", 89, NONE, NONE, NONE, ACK, false, false);
    setXbpi = F("Set xBPI protocol", 90, NONE, NONE, NONE, ACK, false, false);
    setXbpiBaud = F("Set xBPI baud rate", 92, U8, NONE, NONE, ACK, false, false);
    readSbnAddress = F("Read SBN address", 113, NONE, NONE, NONE, U8, false, false);
    writeSbnAddress = F("Write SBN address", 114, U8, NONE, NONE, ACK, false, false);
    setFilterTrigger = F("Set filter trigger", 39, U8, NONE, NONE, ACK, false, false);
    switchAmbient = F("Switch the \"Ambient conditions\" setting", 44, U8, NONE, NONE, ACK, false, false);
    readAmbient = F("Read the \"Ambient conditions\" setting", 38, NONE, NONE, NONE, U8, false, false);
    switchWeighingLevel = F("Switch the weighing level", 45, U8, NONE, NONE, ACK, false, false);
    readWeighingLevel = F("Read the weighing level", 37, NONE, NONE, NONE, U8, false, false);
    readDisplayPeriod = F("Read display update period", 87, NONE, NONE, NONE, U8, false, false);
    setFilterTimeConstant = F("Set time-constant for recursive filter", 125, U8, NONE, NONE, ACK, false, false);
    readFilterTimeConstant = F("Read time-constant for recursive filter", 124, NONE, NONE, NONE, U8, false, false);
}

std::list<unsigned char> cProtocolSartorius::createFunctionBlock(const cXBPIFunction& function)
{
    std::vector<unsigned char> block;
    if (!xbpi::AppendFunctionBlock(block, function))
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Badly formatted Func :%s", function.description.c_str());
    // A refused function gives an empty list, since AppendFunctionBlock takes back what it had
    // appended.
    return std::list<unsigned char>(block.begin(), block.end());
}

std::vector<unsigned char> cProtocolSartorius::createDataBlock(cXBPIFunction::DataType type, const std::string& value,
                                                               const std::vector<unsigned char>& bytes)
{
    // Stays empty for DT_NONE, for DT_ACK and for a refused input alike; the log line is what
    // tells them apart.
    std::vector<unsigned char> block;
    if (type == cXBPIFunction::DT_ACK)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "should not be sending DataType:%u\n",
                    static_cast<unsigned>(type));
    if (!xbpi::AppendDataBlock(block, type, value, bytes))
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "input of %zu bytes refused (at most %zu)",
                    type == cXBPIFunction::DT_BYTES ? bytes.size() : value.size(), xbpi::MAX_TEXT);
    if (type == cXBPIFunction::DT_FLOAT)
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "final float byte length : %zu", block.size());
    return block;
}

std::vector<unsigned char> cProtocolSartorius::createDataBlock(cXBPIFunction::DataType type, const std::string& value)
{
    return createDataBlock(type, value, {});
}

unsigned char cProtocolSartorius::hextochar(const std::string& text)
{
    return xbpi::HexToByte(text);
}

bool cProtocolSartorius::SendCommand(const std::vector<cXBPIFunction>& functions)
{
    if (functions.empty())
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Empty Func output queue");
        return false;
    }
    // The frame is built before anything else changes, so a refused request leaves the queue, the
    // flags and the response bank as they were. The member is filled again for each request.
    std::string& frame = requestFrame;
    if (!xbpi::BuildRequest(functions, frame))
    {
        // A negative code, an input over 63 bytes or a frame too long for its length byte:
        // nothing of it goes out (a negative code would otherwise read as function 0).
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Badly formatted Func :%s",
                    functions.front().description.c_str());
        return false;
    }
    // A request sent while another is open is logged, not refused. Its functions join the queue
    // behind those still pending and are answered after them.
    if (expectResponse)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Already waiting for RESPONSE before sending : %s",
                    functions.front().description.c_str());
    if (expectReady)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Already waiting for READY before sending : %s",
                    functions.front().description.c_str());
    if (responseAvailable)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Previous RESPONSE (%s) not read before sending : %s",
                    awaited.description.c_str(), functions.front().description.c_str());
        // Called for its effect: it drops the unread reply and clears responseAvailable. While
        // that flag is set, Update would hold the frames of the new reply instead of decoding
        // them.
        Read();
    }
    // What arrived before the request is no part of its reply: a half frame left by a fault
    // would otherwise swallow the reply's first bytes.
    if (!port->IsLocked())
    {
        port->Update();
        const std::string stale = port->Read();
        if (!stale.empty())
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "discarded before sending: %s",
                        xbpi::HexDump(stale.substr(0, DUMPED_BYTES)).c_str());
    }
    receiver.Reset();
    // Frames still held answer earlier requests and must not be matched to the functions queued
    // below.
    heldFrames.clear();

    sentText.clear();
    for (const cXBPIFunction& f : functions)
    {
        pending.push_back(f);
        // Empties the stored response, so that HasNewResponse stays false until the answer to this
        // request has come.
        responseBank.Clear(f);
        sentText += f.description;
        sentText += ',';
    }
    if (functions.front().code == xbpi::CODE_WRITE_MEMORY_BANK)
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "%s : %s", writeMemoryBank.input2.c_str(),
                    xbpi::HexDump(frame).c_str());
    if (!port->Write(frame))
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Write failed");
    // Runs over the whole queue, not just the new functions. A request that mixes acknowledged
    // functions with reading ones raises both flags, and `awaited` ends up as the last function
    // queued.
    for (size_t i = 0; i < pending.size(); ++i)
    {
        const cXBPIFunction& f = pending[i];
        if (f.responseType == cXBPIFunction::DT_ACK)
            expectReady = true;
        else
            expectResponse = true;
        awaited = f;
    }
    // The timer is started by the next Update rather than here, so the time until the caller first
    // polls does not count against the reply.
    restartTimer = true;
    return true;
}

bool cProtocolSartorius::SendCommand(const cXBPIFunction& function, const std::string& i1, const std::string& i2,
                                     const std::string& i3)
{
    // A copy takes the inputs, so the function in the catalogue keeps its own.
    cXBPIFunction f = function;
    f.input1 = i1;
    f.input2 = i2;
    f.input3 = i3;
    return SendCommand(std::vector<cXBPIFunction>{f});
}

bool cProtocolSartorius::SendCommandAndWait(const cXBPIFunction& function, const std::string& i1,
                                            const std::string& i2, const std::string& i3)
{
    // This decides nothing but the extra log lines; the command is sent the same way for other
    // inputs.
    const bool autoZero = i1 == "6";
    if (autoZero)
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__,
                    "send cmd and wait auto zero i1:__%s__ i2:__%s__ i3:__%s__ devLocked:%d", i1.c_str(), i2.c_str(),
                    i3.c_str(), port->IsLocked());
    // Tested before sending, so that nothing is queued for a port that cannot be used.
    if (port->IsLocked())
        return false;
    // With three empty texts the function goes out with the inputs it already carries. If one text
    // is given, all three inputs are replaced, the empty ones included.
    const bool sent = i1.empty() && i2.empty() && i3.empty() ? SendCommand(std::vector<cXBPIFunction>{function})
                                                             : SendCommand(function, i1, i2, i3);
    // A refused send has nothing to wait for, and is no success.
    if (!sent)
        return false;
    // readyTimeout limits the wait for either kind of reply. A reply with data usually ends
    // sooner, because Update closes the exchange after responseTimeout, 50 ms against 200 ms as
    // constructed.
    const bool ok = WaitForResponse(readyTimeout, true);
    if (autoZero)
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__,
                    "send cmd and wait auto zero i1:__%s__ i2:__%s__ i3:__%s__ devLocked:%d timeout:%lu waitRespSuccess:%d",
                    i1.c_str(), i2.c_str(), i3.c_str(), port->IsLocked(), static_cast<unsigned long>(readyTimeout), ok);
    return ok;
}

cProtocolSartorius::cFuncResponse cProtocolSartorius::GetResponse(const cXBPIFunction& function)
{
    // Releases the reply that is waiting, so that the next frame can be decoded. The text it
    // returns is not needed: the response bank holds the decoded answer.
    Read();
    return responseBank.GetResponse(function);
}

bool cProtocolSartorius::HasNewResponse(const cXBPIFunction& function) const
{
    return responseBank.HasNewResponse(function);
}

bool cProtocolSartorius::Update()
{
    // Through a locked port nothing is read and no time-out is judged, and the answer is false
    // even when a response waits to be read.
    if (port->IsLocked())
        return false;
    port->Update();
    // Must come before the elapsed time is read below, or a new request would be judged by the age
    // of the last one.
    if (restartTimer)
    {
        restartTimer = false;
        sendTimer.Start();
    }
    // One time serves all bytes of this call, so bytes that were read together cannot seem to have
    // a pause between them.
    const int64_t now = cClock::Get().NowMicroseconds();
    const int64_t elapsed = static_cast<int64_t>(sendTimer.GetMicroseconds());
    // Every byte is taken at once, whatever is held: the port's line rule is for text lines.
    const std::string bytes = port->Read();
    if (!bytes.empty())
        TakeBytes(bytes, now, elapsed);
    else
        receiver.NoteEmpty(now);

    // A time-out waits for a frame on its way, but no longer than the longest frame takes at
    // the slowest speed: bytes that never make a reply must not hold the exchange open.
    if (heldFrames.empty())
    {
        // Bytes that came in this call extend the limit: with responseTimeout at 50000 the
        // exchange ends after 350000 microseconds instead of 50000. A call without bytes applies
        // the plain limit. Held frames put off both checks, since one of them may be the answer.
        const int64_t grace = bytes.empty() ? 0 : LONGEST_FRAME_US;
        if (expectResponse && elapsed > responseTimeout + grace)
            ExchangeTimedOut(true, elapsed);
        if (expectReady && elapsed > readyTimeout + grace)
            ExchangeTimedOut(false, elapsed);
    }
    // Decodes held frames in the order they came, until one gives a response. A refused frame
    // leaves responseAvailable false, and the next one gets its turn.
    while (!responseAvailable && !heldFrames.empty())
    {
        const std::vector<uint8_t> frame = std::move(heldFrames.front());
        // The frame has been moved out, so its empty place leaves the queue before the frame is
        // decoded.
        heldFrames.pop_front();
        Accept(frame);
    }
    if (pendingText.size() >= xbpi::MAX_PENDING && !overflowReported)
    {
        // Reports the overflow once; the mark is cleared when the gathered text is dropped or
        // read.
        overflowReported = true;
        const std::string text = "Receive buffer overflow device:" + std::to_string(static_cast<int>(port->GetDeviceNumber())) +
                                 " Received " + std::to_string(receivedCount) + " characters" +
                                 " uS:" + std::to_string(elapsed) + "\r\n";
        error.SetError(ERR_BUFFER_OVERFLOW, text, true);
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "overflow:%s ", text.c_str());
        // Counts as a response, so that a waiting caller returns. The Read that follows empties
        // pendingText and makes room again.
        responseAvailable = true;
        expectResponse = false;
    }
    return responseAvailable;
}

void cProtocolSartorius::TakeBytes(const std::string& bytes, int64_t nowUs, int64_t sinceSendUs)
{
    for (const char c : bytes)
    {
        // The text stops growing at MAX_PENDING, but the receiver below still gets each byte and
        // the count goes on, so a full text does not cost a frame.
        if (pendingText.size() < xbpi::MAX_PENDING)
            pendingText += c;
        // Records when a byte came, in microseconds since the request; bytes beyond the size of
        // the array are counted without a time.
        if (receivedCount < arrivalUs.size())
            arrivalUs[receivedCount] = sinceSendUs;
        ++receivedCount;
        switch (receiver.Take(static_cast<uint8_t>(c), nowUs))
        {
        case xbpi::cReceiver::EVENT_FRAME:
            // Decoded at once only when no response is unread and no frame is held. Without the
            // second condition a new frame could overtake an older one.
            if (!responseAvailable && heldFrames.empty())
                Accept(receiver.Frame());
            else if (heldFrames.size() < MAX_HELD_FRAMES)
                heldFrames.push_back(receiver.Frame());
            else
                log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "frame dropped: %zu unread", heldFrames.size());
            break;
        case xbpi::cReceiver::EVENT_CHECKSUM:
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Sartorius checksum failed!");
            break;
        case xbpi::cReceiver::EVENT_NONE:
        // An unfinished frame or a skipped byte needs no action; the receiver has already dealt
        // with it.
        case xbpi::cReceiver::EVENT_SKIPPED:
            break;
        }
    }
}

void cProtocolSartorius::ExchangeTimedOut(bool response, int64_t elapsedUs)
{
    // Taken now, because DropReceived sets the counter to 0 before this function ends.
    const std::string count = std::to_string(receivedCount);
    std::string text;
    if (response)
        text = "Receive timeout device:" + port->GetDeviceName() + "\r\n Sent __" + sentText + "\r\n__ Received " + count +
               " characters\r\n uS:" + std::to_string(elapsedUs) + " " + std::to_string(responseTimeout) + "\r\n";
    else
        text = "Ready timeout device:" + port->GetDeviceName() + "\r\n Sent __" + sentText + "__ Received " + count +
               " characters uS:" + std::to_string(elapsedUs) + " " + std::to_string(readyTimeout) + "\r\n";
    error.SetError(ERR_COMMUNICATION, text, true);
    log.SetString(text, LOG_LEVEL_ERROR);
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s :%s\r\n", response ? "receive timeout" : "ready timeout",
                text.c_str());
    if (response && !pendingText.empty())
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "RX %s",
                    xbpi::HexDump(pendingText.substr(0, DUMPED_BYTES)).c_str());
    // Also drops a half-gathered frame, so that its bytes do not become the start of the next
    // reply. It must stay behind the dump above, which reads pendingText.
    DropReceived();
    if (response)
        expectResponse = false;
    else
        expectReady = false;
    MarkTimeout();
    // The whole queue is given up, not just the function that was late, so a reply that still
    // comes is not matched to a function nobody waits for.
    pending.clear();
    ClearAssembly();
    // If the other flag is still set, its limit counts from here as of the next Update.
    sendTimer.Start();
}

void cProtocolSartorius::ClearAssembly()
{
    assembling.Clear();
    // Set apart because Clear does not touch the status. Without this line the code of a failed
    // function would show in the next response.
    assembling.status = 0;
}

// Forgets the bytes and the unfinished frame. Held frames and decoded text stay; Reset clears
// those itself.
void cProtocolSartorius::DropReceived()
{
    pendingText.clear();
    overflowReported = false;
    receivedCount = 0;
    receiver.Reset();
}

void cProtocolSartorius::Accept(const std::vector<uint8_t>& frame)
{
    // A refused frame leaves expectResponse set, and the exchange goes on until a good frame or
    // the time-out. An accepted frame counts as a response even if it holds nothing but an
    // acknowledgement.
    if (ProcessFrame(frame.data(), frame.size()))
    {
        responseAvailable = true;
        expectResponse = false;
    }
}

bool cProtocolSartorius::ProcessResponse(const std::list<unsigned char>& frame)
{
    // ParseReply needs the bytes in one piece, which a list does not give. Unlike Accept, this
    // path leaves responseAvailable alone.
    const std::vector<uint8_t> bytes(frame.begin(), frame.end());
    return ProcessFrame(bytes.data(), bytes.size());
}

bool cProtocolSartorius::ProcessFrame(const uint8_t* frame, size_t size)
{
    // A response is put together from one frame's blocks only.
    ClearAssembly();
    // The two callbacks tie the walk to the queue: the first shows the function at the front, and
    // the second records the block and may remove that function, so the next block meets the next
    // one. The mass unit of the last measured value is the fallback for a value whose unit code is
    // unknown.
    const xbpi::eReply result = xbpi::ParseReply(
        frame, size, measuredRecord.massUnit, [this]() { return pending.empty() ? nullptr : &pending.front(); },
        [this](const sBlock& block) { RecordBlock(block); });
    // Functions answered before the fault have left the queue and keep their responses; the others
    // stay pending.
    if (result != xbpi::REPLY_ACCEPTED)
        return false;
    // A frame answers what is pending or loses it.
    for (size_t i = 0; i < pending.size(); ++i)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "(%s) not processed", pending[i].description.c_str());
    pending.clear();
    ClearAssembly();
    return true;
}

// Adds one block to the response being assembled for the function at the front of the queue, files
// the response when it is complete and then removes the function. ParseReply calls this while the
// queue is not empty, which the access to the front relies on.
void cProtocolSartorius::RecordBlock(const sBlock& b)
{
    const cXBPIFunction& f = pending.front(); // valid until it leaves the queue, last below
    bool store = false;
    switch (b.kind)
    {
    case sBlock::BLOCK_ACK:
    case sBlock::BLOCK_STATUS:
        if (!expectReady)
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                        "Status/Ready received, but we're not waiting for Ready.. Failed cmd/qry? (%s)",
                        f.description.c_str());
        expectReady = false;
        if (b.kind == sBlock::BLOCK_STATUS)
            RaiseStatus(b.status, f);
        assembling.status = b.kind == sBlock::BLOCK_STATUS ? b.status : 0;
        // An acknowledgement counts as data and a status code does not, so a caller can tell
        // success from refusal by hasData. The test for two-block functions below uses the same
        // difference.
        assembling.hasData = b.kind == sBlock::BLOCK_ACK;
        ++assembling.count;
        // Filed at once, so `store` stays false for these two kinds.
        responseBank.Update(f, assembling);
        if (b.kind == sBlock::BLOCK_STATUS)
            log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Status funcResp Count :%u", assembling.count);
        break;
    case sBlock::BLOCK_VALUE:
        // One text is added per block. A two-block reply such as that of readParameter ends with
        // two entries.
        assembling.strings.push_back(b.text);
        if (b.textBytes)
        {
            // The response collects the bytes of all its text blocks, while blockBytes keeps the
            // last block alone, which is what ReadByte returns.
            assembling.bytes.insert(assembling.bytes.end(), b.text.begin(), b.text.end());
            blockBytes.assign(b.text.begin(), b.text.end());
            if (b.platformStatus)
                platformStatus.Update(reinterpret_cast<const unsigned char*>(b.text.data()), b.text.size());
        }
        // A serial number is kept in the response only.
        dataText = b.type == cXBPIFunction::DT_STRING && !b.textBytes ? std::string() : b.text;
        ++assembling.count;
        assembling.hasData = true;
        store = true;
        break;
    case sBlock::BLOCK_MEASURED:
        // Kept beyond this response, because ProcessFrame hands its mass unit to the next walk.
        measuredRecord = b.measured;
        // Assigns the measured part alone; the count and the texts of the response are untouched.
        static_cast<xbpi::sMeasuredValue&>(assembling) = measuredRecord;
        ++assembling.count;
        assembling.hasData = true;
        store = true;
        break;
    // The count is not raised, so the function stays at the front and the next block is matched to
    // it.
    case sBlock::BLOCK_NO_VALUE:
        break;
    }
    if (store)
    {
        // The first of two blocks waits in `assembling`. For readParameter the count goes to 1 and
        // nothing is filed; with the second block it is 2, and both texts are stored as one
        // response.
        if (f.twoBlockReply && assembling.count < 2)
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "More Resp Expected : %s", f.description.c_str());
        else
            responseBank.Update(f, assembling);
    }

    // The function leaves the queue once its reply is complete.
    bool done = false;
    // A status code in place of the first block also ends a two-block function: the count is 1 and
    // there is no data, so no second block is expected.
    if (f.twoBlockReply)
        done = assembling.count >= 2 || (assembling.count == 1 && !assembling.hasData);
    else if (assembling.count == 1)
    {
        // A wrong type is logged and the function is still done. This also happens when a reading
        // function is answered by a status code, which comes as DT_ACK.
        if (b.type != f.responseType)
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Wrong Data Type: %u != %u (%s)",
                        static_cast<unsigned>(b.type), static_cast<unsigned>(f.responseType), f.description.c_str());
        done = true;
    }
    else
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "No Response : %u != %u (%s)",
                    static_cast<unsigned>(b.type), static_cast<unsigned>(f.responseType), f.description.c_str());
    if (done)
    {
        // Ends the life of the function that `f` refers to, so nothing after this line may use it.
        pending.pop_front();
        // Each function's response starts afresh: no status of the one before carries over.
        ClearAssembly();
    }
}

void cProtocolSartorius::RaiseStatus(int code, const cXBPIFunction& f)
{
    const char* text = xbpi::StatusText(code);
    if (text != nullptr)
        error.SetError(ERR_COMMUNICATION, text, true);
    else
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unknown Status Error : [%02x]", code);
        // Name the code rather than pushing whatever the record held before.
        static const char digits[] = "0123456789ABCDEF";
        // The code comes from a single byte, so two digits are enough: 0x2C gives "Unknown status
        // (0x2C)".
        error.SetError(ERR_COMMUNICATION,
                       std::string("Unknown status (0x") + digits[(code >> 4) & 15] + digits[code & 15] + ")", true);
    }
    // Follows both branches, so a known and an unknown code are pushed alike once their text is
    // set.
    error.Push();
    if (text != nullptr)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Status Error : [%02x] = [%s] (%s inp1:%s inp2:%s)", code,
                    cError::GetString().c_str(), f.description.c_str(), f.input1.c_str(), f.input2.c_str());
}

std::string cProtocolSartorius::Read()
{
    if (!responseAvailable)
    {
        // The marker is a text like a reply, not an empty string, so a caller that tests for
        // emptiness takes it for content.
        readText = "NO RESPONSE";
        return readText;
    }
    responseAvailable = false;
    expectResponse = false;
    // The swap hands the old storage back to dataText for the next reply. Measured values and
    // acknowledgements put nothing into dataText; those answers are fetched with GetResponse.
    readText.swap(dataText);
    dataText.clear();
    // A frame on its way stays gathered: only what was counted of this reply goes.
    pendingText.clear();
    overflowReported = false;
    receivedCount = 0;
    return readText;
}

std::list<unsigned char> cProtocolSartorius::ReadByte()
{
    // Called to release the reply. The bytes come from the last text block recorded, which Read
    // does not clear, so a reply without one leaves the earlier bytes in place.
    Read();
    return blockBytes;
}

std::string cProtocolSartorius::ReadDiscardData()
{
    if (!discardedData)
        return "NO RESPONSE";
    // The text is given out once; the next call answers "NO RESPONSE" until
    // SynchronizeCommunication discards something again.
    discardedData = false;
    return discardedText;
}

bool cProtocolSartorius::isReadyForAsyncQuery()
{
    // An unread response also blocks a new query, since SendCommand would throw it away.
    return !expectResponse && !expectReady && !responseAvailable;
}

bool cProtocolSartorius::WaitForResponse(long timeoutUs, bool report)
{
    waitTimer.Start();
    // With nothing awaited there is nothing that could time out, so the call returns true at once
    // instead of sleeping for the whole limit.
    if (!expectResponse && !expectReady)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "We should be waiting for something..");
        return true;
    }
    for (;;)
    {
        if (Update())
            return true;
        // The exchange ended by its own time-out in Update: nothing can answer it any more.
        if (!expectResponse && !expectReady)
            return false;
        // Nothing moves through a locked port; its descriptor may stay readable, so waiting on
        // it would spin.
        if (port->IsLocked())
            break;
        // Measured after Update, so the time spent on reading and decoding counts towards the
        // wait.
        const int64_t waited = static_cast<int64_t>(waitTimer.GetMicroseconds());
        if (waited > timeoutUs)
            break;
        // Sleep on the port, waking for the end of the wait, the exchange's own time-out, and,
        // while a frame is half gathered, often enough to see a pause in it.
        int64_t left = timeoutUs - waited + 1;
        const int64_t sinceSend = static_cast<int64_t>(sendTimer.GetMicroseconds());
        const long own = expectResponse ? responseTimeout : readyTimeout;
        // The added 1 steps past the limits, which are tested with "greater than". With a wait of
        // 200000 and an own limit of 50000, both 10000 old, the sleeps are 190001 and 40001, and
        // the shorter is taken. Once the own limit has passed the difference is negative, and the
        // lower bound of 1 keeps the sleep positive.
        left = std::min<int64_t>(left, std::max<int64_t>(own - sinceSend + 1, 1));
        // Half a pause is 12500 microseconds. The receiver sees a pause only if the port is found
        // empty late enough, and a longer sleep could miss that moment.
        if (receiver.Gathered() > 0)
            left = std::min<int64_t>(left, xbpi::PAUSE_US / 2);
        Idle(left);
    }
    const int64_t waited = static_cast<int64_t>(waitTimer.GetMicroseconds());
    if (report)
    {
        const std::string sent = sentText + PendingDescriptions();
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Timeout: dev:%s %ld %ld sent:%s",
                    port->GetDeviceName().c_str(), timeoutUs, static_cast<long>(waited), sent.c_str());
        const std::string text = "Wait timeout device:" + std::to_string(static_cast<int>(port->GetDeviceNumber())) +
                                 " Received " + std::to_string(receivedCount) + " characters uS:" +
                                 std::to_string(waited) + "\r\n";
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "%s", text.c_str());
        log.SetString(text, LOG_LEVEL_ERROR);
    }
    expectResponse = false;
    expectReady = false;
    // Reached when the wait ran out or the port was locked. An exchange that ended by its own
    // time-out returned earlier and was marked in ExchangeTimedOut.
    MarkTimeout();
    return false;
}

std::string cProtocolSartorius::PendingDescriptions() const
{
    std::string text;
    for (size_t i = 0; i < pending.size(); ++i)
        text += pending[i].description + ",";
    return text;
}

// Ends whatever exchange is open and keeps its text for ReadDiscardData. Ready is waited for
// first; if a response is still awaited afterwards, its text replaces the first one. The result is
// true even when a wait timed out.
bool cProtocolSartorius::SynchronizeCommunication()
{
    if (expectReady)
    {
        WaitForReady(readyTimeout);
        discardedText = Read();
        // Read gives "NO RESPONSE" when nothing came, and that marker counts as discarded text
        // here.
        discardedData = !discardedText.empty();
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Waiting Ready Discarded: %s",
                    Printable(discardedText).c_str());
    }
    if (expectResponse)
    {
        WaitForResponse(responseTimeout, true);
        discardedText = Read();
        discardedData = !discardedText.empty();
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Waiting Response Discarded: %s",
                    Printable(discardedText).c_str());
    }
    // The class-wide flags are the sensors': they are neither read nor cleared here.
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Sync comm...");
    return true;
}

bool cProtocolSartorius::SetExecuteQueue(bool on)
{
    executeQueue = on;
    return true;
}

void cProtocolSartorius::printIncomingChar(unsigned char c)
{
    // Writes a log line and nothing else; the character is not sent from here.
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Sartorius send <%02x>", c);
}

void cProtocolSartorius::Reset()
{
    cProtocol::Reset();
    pending.clear();
    // DropReceived does not cover the held frames, and one left here would be decoded by the next
    // Update.
    heldFrames.clear();
    DropReceived();
    dataText.clear();
    ClearAssembly();
    // The next Update starts the timer anew, so time from before the reset is not held against a
    // later exchange.
    restartTimer = true;
}

// Text interface.

bool cProtocolSartorius::Write(const std::string& command)
{
    return WriteLiteral(tovrak::BuildFrame(address, command));
}

bool cProtocolSartorius::WriteGlobal(const std::string& command)
{
    return WriteLiteral(tovrak::BuildFrame(tovrak::GLOBAL_ADDRESS, command));
}

// Finishes the binary exchange first, ready before response, so that its reply is not mixed with
// the answer to the text. The text functions above all send through here.
bool cProtocolSartorius::WriteLiteral(const std::string& text)
{
    if (expectReady)
    {
        WaitForReady(readyTimeout);
        // The result is ignored; the call clears responseAvailable and the gathered text.
        Read();
    }
    if (expectResponse)
    {
        WaitForResponse(responseTimeout, true);
        Read();
    }
    if (port->IsLocked())
        return false;
    // Kept so that a time-out message names the text that was sent. Set after the lock test, so a
    // refused text is not reported as sent.
    sentText = text;
    return port->Write(text);
}

bool cProtocolSartorius::SendCommand(const std::string& command)
{
    commandText = command;
    // A text that could not be written is not waited for.
    return Write(command) && WaitForReady();
}

bool cProtocolSartorius::SendCommand(const std::string& command, const std::string& value)
{
    // The typed forms below work the same way: they make one text of the command and the value and
    // pass it to the form with a single string, which does the sending and waiting.
    return SendCommand(tovrak::WithValue(command, value));
}

bool cProtocolSartorius::SendCommand(const std::string& command, char value)
{
    // The marker in the log shows which overload was chosen, which the sent text alone does not
    // tell.
    log.SetString("cmd char");
    return SendCommand(tovrak::WithValue(command, value));
}

bool cProtocolSartorius::SendCommand(const std::string& command, int value)
{
    log.SetString("cmd int");
    return SendCommand(tovrak::WithValue(command, value));
}

bool cProtocolSartorius::SendCommand(const std::string& command, unsigned value)
{
    log.SetString("cmd uns");
    return SendCommand(tovrak::WithValue(command, value));
}

bool cProtocolSartorius::SendCommand(const std::string& command, unsigned long value)
{
    log.SetString("cmd lng");
    return SendCommand(tovrak::WithValue(command, value));
}

bool cProtocolSartorius::SendCommand(const std::string& command, double value)
{
    log.SetString("cmd dbl");
    return SendCommand(tovrak::WithValue(command, value));
}

bool cProtocolSartorius::SendCommand(const std::string& command, int index, double value)
{
    log.SetString("cmd i,dbl");
    return SendCommand(tovrak::WithValue(command, index, value));
}

bool cProtocolSartorius::SendCommand(const std::string& command, const std::string& a, float x, const std::string& b)
{
    log.SetString("cmd i,dbl");
    std::ostringstream text;
    // Keeps the decimal point a point, whatever global locale the program has set.
    text.imbue(std::locale::classic());
    // No blank stands between the number and `b`, so "C", "A", 1.5 and "g" give "C A 1.5g". The
    // stream writes six significant digits by default.
    text << command << " " << a << " " << x << b;
    return SendCommand(text.str());
}

bool cProtocolSartorius::SendCommand(const std::string& command, unsigned a, unsigned b)
{
    log.SetString("cmd i,uint");
    // There is no blank between the command and the first number: "C", 3 and 4 give "C3 4", where
    // SendIndexedCommand gives "C 3 4".
    return SendCommand(command + std::to_string(a) + " " + std::to_string(b));
}

bool cProtocolSartorius::SendIndexedCommand(const std::string& command, int index, double value)
{
    log.SetString("cmd i,dbl");
    // Numbers with a fraction go through the shared formatting, while the integer forms below
    // build their text here.
    return SendCommand(tovrak::WithValue(command, index, value));
}

bool cProtocolSartorius::SendIndexedCommand(const std::string& command, int index, unsigned value)
{
    log.SetString("cmd i,uint");
    return SendCommand(command + " " + std::to_string(index) + " " + std::to_string(value));
}

bool cProtocolSartorius::SendIndexedCommand(const std::string& command, int index, int value)
{
    log.SetString("cmd i,int");
    return SendCommand(command + " " + std::to_string(index) + " " + std::to_string(value));
}

bool cProtocolSartorius::SendIndexedCommand(const std::string& command, int index, unsigned long value)
{
    log.SetString("cmd i,ulint");
    return SendCommand(command + " " + std::to_string(index) + " " + std::to_string(value));
}

std::string cProtocolSartorius::GetStringValue(const std::string& query)
{
    // Lets an open exchange finish first, with the limit that belongs to what it waits for.
    if (expectReady || expectResponse)
        WaitForResponse(expectReady ? readyTimeout : responseTimeout, true);
    // An unread reply would otherwise be taken for the answer to this query.
    if (responseAvailable)
        Read();
    commandText = query;
    WriteGlobal(query);
    // A text without a question mark is a command: it has been sent, but no answer is awaited and
    // the result is empty.
    if (query.find('?') == std::string::npos)
        return std::string();
    if (!WaitForResponse(responseTimeout, true))
        return std::string();
    const std::string reply = Read();
    log.SetString(reply);
    const tovrak::sReplyValue parsed = tovrak::ParseReply(query, reply);
    // The value counts only if the reply repeats the query it answers, so a late reply to another
    // query is refused. That case, a time-out and an empty value all give an empty text.
    if (parsed.echoMatches)
        return parsed.value;
    // The received parts go through Printable, because control bytes in them would break the
    // message into several lines.
    const std::string text = "Improper response:" + std::to_string(static_cast<int>(port->GetDeviceNumber())) +
                             " cmd:" + tovrak::QueryKeyword(query) + " rsp:" + Printable(parsed.echo) +
                             " Sent:" + query + " Recv:" + Printable(reply);
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "%s\n\n", text.c_str());
    error.SetQuotingError(ERR_COMMUNICATION, text);
    log.SetString(text);
    return std::string();
}

unsigned cProtocolSartorius::GetUnsignedValue(const std::string& query)
{
    return static_cast<unsigned>(tovrak::ParseUnsigned(GetStringValue(query)));
}

unsigned long cProtocolSartorius::GetUnsignedLongValue(const std::string& query)
{
    return tovrak::ParseUnsigned(GetStringValue(query));
}

char cProtocolSartorius::GetCharValue(const std::string& query)
{
    const std::string answer = GetStringValue(query);
    // The test protects the access to the first character; a failed query gives the null
    // character.
    return answer.empty() ? '\0' : answer[0];
}

// Cuts off what stands before the first blank: "3 12.5" gives "12.5". An answer without a blank is
// returned whole, and one that ends with its only blank gives an empty text.
std::string cProtocolSartorius::AnswerAfterBlank(const std::string& query)
{
    const std::string answer = GetStringValue(query);
    const size_t blank = answer.find(' ');
    return blank == std::string::npos ? answer : answer.substr(blank + 1);
}

unsigned cProtocolSartorius::GetUnsignedIndexedValue(const std::string& query, int index)
{
    // The query must bring its own question mark, or GetStringValue returns before an answer is
    // read. The functions below that append "? " take the query without one: "Q" and 2 give "Q?
    // 2".
    return static_cast<unsigned>(tovrak::ParseUnsigned(AnswerAfterBlank(query + " " + std::to_string(index))));
}

double cProtocolSartorius::GetDoubleIndexedValue(const std::string& query, int index)
{
    const std::string answer = AnswerAfterBlank(query + "? " + std::to_string(index));
    // No answer gives 1.0, not 0. The caller cannot tell this from a balance that answered 1.
    return answer.empty() ? 1.0 : tovrak::ParseDouble(answer);
}

double cProtocolSartorius::GetIntIndexedValue(const std::string& query, int index)
{
    cStringCvt cvt;
    cvt = AnswerAfterBlank(query + "? " + std::to_string(index));
    // The number is read as an integer and returned as a double, with the same 1.0 for an empty
    // answer.
    return cvt.GetString().empty() ? 1.0 : static_cast<double>(cvt.GetInt());
}

double cProtocolSartorius::GetUnsignedIntIndexedValue(const std::string& query, int index)
{
    cStringCvt cvt;
    cvt = AnswerAfterBlank(query + "? " + std::to_string(index));
    return cvt.GetString().empty() ? 1.0 : static_cast<double>(cvt.GetUnsigned());
}

bool cProtocolSartorius::GetBoolIndexedValue(const std::string& query, int index)
{
    // Looks for the word in capitals anywhere after the first blank. A failed query gives an empty
    // text and therefore false.
    return AnswerAfterBlank(query + "? " + std::to_string(index)).find("TRUE") != std::string::npos;
}

double cProtocolSartorius::GetDoubleIndexedAfterValue(const std::string& query, int index)
{
    // Differs from GetDoubleIndexedValue in the query alone: no question mark is added here, so
    // the caller's text must contain it.
    const std::string answer = AnswerAfterBlank(query + " " + std::to_string(index));
    return answer.empty() ? 1.0 : tovrak::ParseDouble(answer);
}

std::string cProtocolSartorius::GetStringIndexedValue(const std::string& query, int index)
{
    // Returns the answer whole; unlike the numeric forms it does not cut at the first blank.
    return GetStringValue(query + " " + std::to_string(index));
}
