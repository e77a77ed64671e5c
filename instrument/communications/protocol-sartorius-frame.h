#pragma once
// The byte formats of the balance's xBPI protocol, as pure functions and a byte-fed receiver,
// so that they are tested from tables and fuzzed apart from any port.
//
// A request is L, the header 0x01, one function block per function and S: L counts the bytes
// after it (S included), S is the 8-bit sum of every byte before it. A function block is
// 0x08 + n, the function code in n bytes (most significant first, as few as it needs) and the
// data blocks of its inputs. A reply is L, 0x41, blocks, S; each block's header byte says its
// class (acknowledge, status, integer, float, text) and its length.
#include "instrument/utility/units/unit-enums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace xbpi
{
constexpr uint8_t REQUEST_HEADER = 0x01;
constexpr uint8_t REPLY_HEADER = 0x41;
// A text or byte input is at most this long: the block header has six length bits.
constexpr size_t MAX_TEXT = 63;
// L is one byte: a request longer than this cannot be described.
constexpr size_t MAX_FRAME = 256;
// The reply text gathered since the last read is at most this long.
constexpr size_t MAX_PENDING = 65536;
// Bytes of a frame separated by more than this belong to different frames: a module sends a
// frame in one piece, a USB serial adapter may hold it back up to 16 ms.
constexpr int64_t PAUSE_US = 25000;
// Bytes of the measured-value block after its header.
constexpr size_t MEASURED_VALUE_LENGTH = 8;
// Bytes of the weighing-platform status block.
constexpr size_t PLATFORM_STATUS_LENGTH = 8;
// The function codes the decoder treats apart.
constexpr int CODE_SERIAL_NUMBER = 1;
constexpr int CODE_PLATFORM_STATUS = 48;
constexpr int CODE_WRITE_MEMORY_BANK = 4125;
constexpr size_t SERIAL_NUMBER_LENGTH = 5;

// One xBPI function and, in a copy, one call of it.
class cXBPIFunction
{
public:
    enum DataType : int
    {
        DT_NONE = 0,
        DT_ACK = 1,
        DT_SIGNED = 2,
        DT_UNSIGNED8 = 3,
        DT_UNSIGNED16 = 4,
        DT_FLOAT = 5,
        DT_STRING = 6,
        DT_BYTES = 7
    };

    cXBPIFunction() = default;
    cXBPIFunction(const std::string& description, int code, DataType inputType1, DataType inputType2,
                  DataType inputType3, DataType responseType, bool measuredValueReply, bool twoBlockReply);

    // Functions are the same when their codes are.
    bool operator==(const cXBPIFunction& other) const { return code == other.code; }
    bool operator!=(const cXBPIFunction& other) const { return code != other.code; }

    std::string description; // for log lines only
    int code = -1;
    DataType inputType1 = DT_NONE;
    std::string input1; // decimal or plain text
    DataType inputType2 = DT_NONE;
    std::string input2;
    DataType inputType3 = DT_NONE;
    std::string input3;
    std::vector<unsigned char> inputBytes; // sent when the third input is DT_BYTES
    DataType responseType = DT_NONE;       // DT_ACK: answered by an acknowledge only
    bool measuredValueReply = false;       // the reply is an 8-byte measured-value block
    bool twoBlockReply = false;            // the reply is two data blocks, recorded together
};

using DataType = cXBPIFunction::DataType;

// The data block of one input: nothing for DT_NONE and DT_ACK. False, with nothing appended,
// for a text or byte input longer than MAX_TEXT (it is refused, never cut).
bool AppendDataBlock(std::vector<unsigned char>& out, DataType type, const std::string& value,
                     const std::vector<unsigned char>& bytes);
// The function block: header, code bytes, the data blocks of its three inputs. False, with
// nothing appended, for a negative code or a refused input.
bool AppendFunctionBlock(std::vector<unsigned char>& out, const cXBPIFunction& function);
// The whole request for the functions in order. False, with `frame` empty, for an empty list,
// a refused function or a frame longer than MAX_FRAME.
bool BuildRequest(const std::vector<cXBPIFunction>& functions, std::string& frame);

// The 8-bit sum of the bytes.
uint8_t Checksum(const uint8_t* bytes, size_t size);

// The text of a device status code (1 to 11); nullptr for any other.
const char* StatusText(int code);

// The decoded 8-byte measured-value block.
struct sMeasuredValue
{
    float value = 0.0f;
    int valueStatusLow = 0;
    int valueStatusHigh = 0;
    int unitCode = 0;
    int massUnit = MASS_INVALID; // MassUnits
    bool unitFlag5 = false;
    bool unitFlag6 = false;
    bool unitFlag7 = false;
    int readingType = 0;
    int readingField = 0;
    bool readingFlag6 = false;
    bool readingFlag7 = false;
};

// The mass unit of an xBPI unit code; MASS_INVALID for a code without one.
int MassUnitOfCode(int unitCode);
// Decodes the 8 bytes after the block header. A unit code without a mass unit leaves massUnit
// as `previousMassUnit` and answers false.
bool DecodeMeasuredValue(const uint8_t* data, int previousMassUnit, sMeasuredValue& out);

// The weighing-platform status: the current 8-byte block and the one before it.
class cPlatformStatus
{
public:
    // False, and nothing changes, for a block of another size.
    bool Update(const std::list<unsigned char>& block);
    bool Update(const unsigned char* block, size_t size);

    // Equal when both hold a block whose bytes 0 to 6 agree, or when neither holds one.
    bool operator==(const cPlatformStatus& other) const;
    bool operator!=(const cPlatformStatus& other) const { return !(*this == other); }

    unsigned char byte0 = 0;
    int byte0Value = 0;
    std::list<unsigned char> current;
    std::list<unsigned char> previous;
    std::array<unsigned char, 6> bytes1to6{};
    unsigned char byte7 = 0;
    unsigned char previousByte7 = 0;
    int byte7Increase = 0; // byte7 - previousByte7 when it did not fall, else 0
};

// One decoded reply block.
struct sBlock
{
    enum eKind
    {
        BLOCK_ACK,      // acknowledge
        BLOCK_STATUS,   // device status code in `status`
        BLOCK_VALUE,    // integer, float, text or serial number in `text`
        BLOCK_MEASURED, // measured value in `measured`
        BLOCK_NO_VALUE  // a block that carries nothing to record
    };
    eKind kind = BLOCK_NO_VALUE;
    DataType type = cXBPIFunction::DT_NONE; // the type the block counts as
    int status = 0;
    std::string text;
    // A text block whose bytes are the text (not a serial number): they are the block's bytes.
    bool textBytes = false;
    // The text block answers "Read weighing platform status block" with its 8 bytes.
    bool platformStatus = false;
    sMeasuredValue measured;
    bool unitKnown = true; // measured: the unit code has a mass unit
};

enum eReply
{
    REPLY_ACCEPTED,
    REPLY_WRONG_LENGTH,   // the first byte is not the length minus one
    REPLY_WRONG_HEADER,   // not a reply to a one-time function request
    REPLY_UNKNOWN_BLOCK,  // a block header of no class
    REPLY_PAST_CHECKSUM   // a status, integer or float block runs into the checksum
};

// Walks the blocks of a complete reply frame (checksum included, not checked here). Before each
// block `head` names the function it answers (nullptr: none is left, the walk ends and the
// frame is accepted); each decoded block goes to `record`, which may move to the next function.
// `previousMassUnit` gives the unit a measured value keeps when its code has none.
using tHead = std::function<const cXBPIFunction*()>;
using tRecord = std::function<void(const sBlock&)>;
eReply ParseReply(const uint8_t* frame, size_t size, int previousMassUnit, const tHead& head, const tRecord& record);

// Gathers reply frames from the bytes the module sends. A frame is complete when it holds more
// than three bytes and as many as its first byte says plus one; a complete frame whose sum is
// wrong is dropped. So that a valid frame is always found again: a first byte that can never
// complete a frame (below 3, or 0xFF) is dropped, and a pause of PAUSE_US between two bytes
// drops what was gathered before it.
class cReceiver
{
public:
    enum eEvent
    {
        EVENT_NONE,
        EVENT_FRAME,    // Frame() is complete and its sum is right
        EVENT_CHECKSUM, // a complete frame with a wrong sum was dropped
        EVENT_SKIPPED   // a byte that cannot start a frame was dropped
    };

    // One byte, received at `nowUs`.
    eEvent Take(uint8_t byte, int64_t nowUs);
    // The port was seen without data at `nowUs`: the time a pause is measured from.
    void NoteEmpty(int64_t nowUs);
    // Drops what was gathered.
    void Reset() { gathered.clear(); }

    // Bytes of the unfinished frame.
    size_t Gathered() const { return gathered.size(); }
    // The complete frame (after EVENT_FRAME, until the next Take).
    const std::vector<uint8_t>& Frame() const { return frame; }
    // Gathered bytes dropped after a pause (for the log).
    size_t CountPauses() const { return pauses; }

private:
    std::vector<uint8_t> gathered;
    std::vector<uint8_t> frame;
    int64_t lastByteUs = 0;
    int64_t lastEmptyUs = 0;
    size_t pauses = 0;
};

// The byte value of the first two characters read as hexadecimal digits of either case; a
// character that is no hexadecimal digit counts as 0 ("1g" gives 16).
unsigned char HexToByte(const std::string& text);
} // namespace xbpi
