/*
 * Turns function descriptions into request bytes, gathers incoming bytes into frames and splits a
 * reply frame into typed blocks. A request is built from the inside out: BuildRequest wraps
 * function blocks, a function block ends with the data blocks of its three inputs, and a refusal
 * at the innermost level fails the whole request. In the other direction cReceiver yields a frame
 * whose sum is right, and ParseReply then walks it without checking the sum again. ParseReply
 * keeps nothing between calls; the pending function and the last mass unit come in through its
 * arguments.
 */
#include "instrument/communications/protocol-sartorius-frame.h"

#include "instrument/utility/hex-text.h"
#include "instrument/utility/log.h"
#include "instrument/utility/string-cvt.h"

#include <algorithm>
#include <cstring>

namespace xbpi
{
namespace
{
// The position is the mapping: the text of code n stands at index n - 1, so "Internal error(0x09)"
// is the ninth entry. An entry put in the middle would shift the texts after it, and StatusText's
// upper bound of 11 must follow the length of the table.
const char* const statusTexts[] = {
    "Function not ready",
    "Function not active",
    "Value overload / underload",
    "Function number invalid",
    "Data type not supported",
    "Function cannot be called (at this time) (locked)",
    "Wrong data type",
    "Unexpected message end",
    "Internal error(0x09)",
    "Wrong length",
    "Internal error(0x0B)",
};

uint32_t FloatBits(float value)
{
    // The bits are copied because reading a float through an integer pointer is undefined
    // behaviour. 1.0f gives 0x3F800000.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// With n of 0 the result is 0; with more than four bytes the first ones are shifted out and the
// last four remain. The bytes 0x01 0x02 give 258.
uint32_t BigEndian(const uint8_t* data, size_t n)
{
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v = (v << 8) | data[i];
    return v;
}

// Code 4125 is 0x101D, so with two bytes the shifts 8 and 0 append 0x10 and 0x1D. With bytes of 0
// the shift starts at -8 and nothing is appended, which function code 0 relies on.
void AppendBigEndian(std::vector<unsigned char>& out, uint32_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

} // namespace

cXBPIFunction::cXBPIFunction(const std::string& d, int c, DataType t1, DataType t2, DataType t3, DataType r, bool mv,
                             bool two)
    : description(d), code(c), inputType1(t1), inputType2(t2), inputType3(t3), responseType(r), measuredValueReply(mv),
      twoBlockReply(two)
{
}

bool AppendDataBlock(std::vector<unsigned char>& out, DataType type, const std::string& value,
                     const std::vector<unsigned char>& bytes)
{
    cStringCvt cvt;
    cvt = value;
    // The headers follow the classes ParseReply reads: the high half is the class and the low half
    // the number of data bytes, so 0x14 is a signed integer of four bytes and 0x22 an unsigned one
    // of two.
    switch (type)
    {
    case cXBPIFunction::DT_UNSIGNED8:
        out.push_back(0x21);
        out.push_back(static_cast<unsigned char>(cvt.GetUnsigned()));
        return true;
    case cXBPIFunction::DT_UNSIGNED16:
        out.push_back(0x22);
        AppendBigEndian(out, cvt.GetUnsigned(), 2);
        return true;
    case cXBPIFunction::DT_SIGNED:
        out.push_back(0x14);
        AppendBigEndian(out, static_cast<uint32_t>(cvt.GetSignedInt()), 4);
        return true;
    case cXBPIFunction::DT_FLOAT:
        // Five data bytes are announced: the four of the float and the filler below.
        out.push_back(0x35);
        AppendBigEndian(out, FloatBits(static_cast<float>(cvt.GetDouble())), 4);
        out.push_back(0x00); // the module does not read it
        return true;
    case cXBPIFunction::DT_STRING:
        if (value.size() > MAX_TEXT)
            return false;
        // The longest text, 63 bytes, gives 0x7F, the last header of the text class; one byte more
        // would give 0x80, which belongs to no class. An empty text is sent as the header 0x40
        // alone.
        out.push_back(static_cast<unsigned char>(0x40 + value.size()));
        out.insert(out.end(), value.begin(), value.end());
        return true;
    case cXBPIFunction::DT_BYTES:
        if (bytes.size() > MAX_TEXT)
            return false;
        out.push_back(static_cast<unsigned char>(0x40 + bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    case cXBPIFunction::DT_NONE:
    case cXBPIFunction::DT_ACK:
        return true;
    }
    return true;
}

bool AppendFunctionBlock(std::vector<unsigned char>& out, const cXBPIFunction& f)
{
    if (f.code < 0)
        return false;
    // Kept so that a refusal of the second or third input can also take back the header, the code
    // and the inputs already appended.
    const size_t start = out.size();
    int n = 0;
    // Counts the significant bytes of the code: 48 needs one, 4125 needs two. Code 0 needs none,
    // so its block starts with the bare header 0x08.
    for (unsigned rest = static_cast<unsigned>(f.code); rest != 0; rest >>= 8)
        ++n;
    out.push_back(static_cast<unsigned char>(0x08 + n));
    AppendBigEndian(out, static_cast<uint32_t>(f.code), n);
    // The inputs go out in order, and the first refusal stops the rest. The byte vector reaches
    // the third input alone; the first two get an empty one.
    if (!AppendDataBlock(out, f.inputType1, f.input1, {}) || !AppendDataBlock(out, f.inputType2, f.input2, {}) ||
        !AppendDataBlock(out, f.inputType3, f.input3, f.inputBytes))
    {
        out.resize(start);
        return false;
    }
    return true;
}

bool BuildRequest(const std::vector<cXBPIFunction>& functions, std::string& frame)
{
    frame.clear();
    if (functions.empty())
        return false;
    // Used again by every request of the thread: a reading cycle allocates nothing here.
    static thread_local std::vector<unsigned char> body;
    body.clear();
    body.push_back(0); // L, set below
    body.push_back(REQUEST_HEADER);
    for (const cXBPIFunction& f : functions)
        if (!AppendFunctionBlock(body, f))
            return false;
    // L counts the bytes after it, the sum included.
    if (body.size() + 1 > MAX_FRAME)
        return false;
    // The sum is not yet appended, so the size with L equals the count after L with the sum.
    // Function 48 without inputs gives 04 01 09 30 and the sum 3E. The limit above keeps the size
    // at 255 or less, so it fits the byte.
    body[0] = static_cast<unsigned char>(body.size());
    body.push_back(Checksum(body.data(), body.size()));
    // The frame is filled as the last step, so the refusals above leave it empty.
    frame.assign(body.begin(), body.end());
    return true;
}

uint8_t Checksum(const uint8_t* bytes, size_t size)
{
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

const char* StatusText(int code)
{
    return code >= 1 && code <= 11 ? statusTexts[code - 1] : nullptr;
}

int MassUnitOfCode(int unitCode)
{
    switch (unitCode)
    {
    case 2:
        return GRAMS;
    case 3:
        return KILOGRAMS;
    case 5:
        return POUNDS;
    case 6:
        return OUNCES;
    default:
        return MASS_INVALID;
    }
}

bool DecodeMeasuredValue(const uint8_t* d, int previousMassUnit, sMeasuredValue& m)
{
    // d[0] is the byte after the block header.
    m.value = BitsFloat(BigEndian(d, 4));
    // d[4] is passed over. A d[5] of 0x21 gives low 1 and high 2.
    m.valueStatusLow = d[5] & 0x0F;
    m.valueStatusHigh = d[5] >> 4;
    // The low five bits are the unit code, the upper three are separate flags: 0x43 is code 3 with
    // unitFlag6 set.
    m.unitCode = d[6] & 0x1F;
    m.unitFlag5 = (d[6] & 0x20) != 0;
    m.unitFlag6 = (d[6] & 0x40) != 0;
    m.unitFlag7 = (d[6] & 0x80) != 0;
    m.readingType = d[7] & 0x0F;
    m.readingField = (d[7] >> 4) & 0x03;
    m.readingFlag6 = (d[7] & 0x40) != 0;
    m.readingFlag7 = (d[7] & 0x80) != 0;
    const int unit = MassUnitOfCode(m.unitCode);
    m.massUnit = unit == MASS_INVALID ? previousMassUnit : unit;
    return unit != MASS_INVALID;
}

bool cPlatformStatus::Update(const std::list<unsigned char>& block)
{
    if (block.size() != PLATFORM_STATUS_LENGTH)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Invalid Status Size:%zu", block.size());
        return false;
    }
    const std::vector<unsigned char> bytes(block.begin(), block.end());
    return Update(bytes.data(), bytes.size());
}

bool cPlatformStatus::Update(const unsigned char* block, size_t size)
{
    if (size != PLATFORM_STATUS_LENGTH)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Invalid Status Size:%zu", size);
        return false;
    }
    // The last block becomes the previous one and the older list is left in `current` to be
    // overwritten. This must stay behind the size check, or a refused block would disturb the
    // history.
    previous.swap(current);
    previousByte7 = byte7;
    current.assign(block, block + size); // the nodes of the block before the last are used again
    byte0 = block[0];
    byte0Value = byte0;
    std::copy(block + 1, block + 7, bytes1to6.begin());
    byte7 = block[7];
    // The first block is compared with the initial 0, so its increase is byte 7 itself. A fall,
    // such as from 250 to 3, counts as 0.
    byte7Increase = byte7 >= previousByte7 ? byte7 - previousByte7 : 0;
    return true;
}

bool cPlatformStatus::operator==(const cPlatformStatus& other) const
{
    if (current.empty() || other.current.empty())
        return current.empty() == other.current.empty();
    return byte0 == other.byte0 && bytes1to6 == other.bytes1to6;
}

eReply ParseReply(const uint8_t* frame, size_t size, int previousMassUnit, const tHead& head, const tRecord& record)
{
    // The size is tested first because an empty frame has no byte to read. A frame of five bytes
    // must start with 4.
    if (size == 0 || frame[0] != size - 1)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Response Message Wrong Length! %u != %zu",
                    size ? frame[0] : 0u, size ? size - 1 : 0);
        return REPLY_WRONG_LENGTH;
    }
    if (size < 2 || frame[1] != REPLY_HEADER)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                    "Response Header is not for one-time function request [%02x]", size < 2 ? 0u : frame[1]);
        return REPLY_WRONG_HEADER;
    }
    const size_t end = size - 1; // the checksum
    size_t pos = 2;
    // Carried from block to block, so that a measured value without a known unit takes the unit of
    // the one before it in the same frame.
    int massUnit = previousMassUnit;
    while (pos < end)
    {
        const cXBPIFunction* f = head();
        if (f == nullptr)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "No more functions");
            break;
        }
        const uint8_t h = frame[pos];
        const uint8_t* data = frame + pos + 1;
        // Cannot wrap around, since the loop runs while pos is below end.
        const size_t room = end - pos - 1; // bytes before the checksum
        sBlock b;
        size_t length = 0; // data bytes after the header
        if (h == 0x00)
        {
            b.kind = sBlock::BLOCK_ACK;
            b.type = cXBPIFunction::DT_ACK;
        }
        else if (h <= 0x03)
        {
            if (room < 1)
                return REPLY_PAST_CHECKSUM;
            length = 1;
            b.kind = sBlock::BLOCK_STATUS;
            b.type = cXBPIFunction::DT_ACK;
            b.status = data[0];
        }
        else if (h < 0x10)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unknown Data Type [%02x]", h);
            return REPLY_UNKNOWN_BLOCK;
        }
        else if (h < 0x30)
        {
            length = h & 0x0F;
            if (length > room)
                return REPLY_PAST_CHECKSUM;
            const bool isSigned = h < 0x20;
            // Unsigned integers of whatever length count as DT_UNSIGNED8, so that is the type a
            // function must name for such a reply.
            b.type = isSigned ? cXBPIFunction::DT_SIGNED : cXBPIFunction::DT_UNSIGNED8;
            if (length > 0)
            {
                // The value has 32 bits: the signed block 14 FF FF FF FE gives the text "-2".
                const uint32_t v = BigEndian(data, length);
                b.kind = sBlock::BLOCK_VALUE;
                b.text = isSigned ? std::to_string(static_cast<int32_t>(v)) : std::to_string(v);
            }
        }
        else if (h < 0x40)
        {
            // A float block of the wrong length is logged and still recorded as carrying no value;
            // the walk steps over the length it announced.
            length = h & 0x0F;
            b.type = cXBPIFunction::DT_FLOAT;
            if (length != 5)
                log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Float Data Length Incorrect : %zu (should be 5)",
                            length);
            else if (length > room)
                return REPLY_PAST_CHECKSUM;
            else
            {
                cStringCvt cvt;
                cvt = BitsFloat(BigEndian(data, 4));
                b.kind = sBlock::BLOCK_VALUE;
                b.text = cvt.GetString();
            }
        }
        else if (h < 0x80)
        {
            length = h - 0x40u;
            // The type is set even for an empty or overlong text, which is recorded without a
            // value. An overlong one moves pos past the end, and the walk stops with the frame
            // accepted.
            b.type = cXBPIFunction::DT_STRING;
            if (length == 0 || length > room)
            {
                // nothing to record
            }
            else if (length == MEASURED_VALUE_LENGTH && f->measuredValueReply)
            {
                b.kind = sBlock::BLOCK_MEASURED;
                b.unitKnown = DecodeMeasuredValue(data, massUnit, b.measured);
                if (!b.unitKnown)
                    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Undefined Mass Unit : <%02x>",
                                b.measured.unitCode);
                massUnit = b.measured.massUnit;
            }
            else if (f->code == CODE_SERIAL_NUMBER)
            {
                if (length != SERIAL_NUMBER_LENGTH)
                    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                                "Sartorius readSN returned wrong amount of data %zu != 5", length);
                else
                {
                    b.kind = sBlock::BLOCK_VALUE;
                    // The raw bytes are turned into hexadecimal text and textBytes stays false,
                    // which tells the recorder that the text is not the block's own bytes.
                    b.text = HexText(data, length, eHexCase::LOWER);
                    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "SN Hex : %s", b.text.c_str());
                }
            }
            else
            {
                b.kind = sBlock::BLOCK_VALUE;
                b.text.assign(reinterpret_cast<const char*>(data), length);
                b.textBytes = true;
                b.platformStatus = f->code == CODE_PLATFORM_STATUS && length == PLATFORM_STATUS_LENGTH;
            }
        }
        else
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unknown Data Type [%02x]", h);
            // The length of an unknown block is unknown too, so the next block cannot be found.
            // Blocks recorded before this one stay recorded.
            return REPLY_UNKNOWN_BLOCK;
        }
        // Blocks without a value are passed on as well. After this call `f` may point to a
        // function that has left the caller's queue, so it is fetched again for the next block.
        record(b);
        pos += 1 + length;
    }
    return REPLY_ACCEPTED;
}

cReceiver::eEvent cReceiver::Take(uint8_t byte, int64_t nowUs)
{
    // The pause runs from the last byte to the last time the port was seen empty, not to this
    // byte, so bytes that were merely read late stay together. A byte at 1000000 and an empty port
    // at 1030000 make a pause of 30000; an empty port noted before the last byte gives a negative
    // difference and no pause.
    if (!gathered.empty() && lastEmptyUs - lastByteUs >= PAUSE_US)
    {
        ++pauses;
        gathered.clear();
    }
    lastByteUs = nowUs;
    // A first byte below 3 can never be more than three bytes long, 0xFF never reaches its
    // length modulo 256: neither starts a frame.
    if (gathered.empty() && (byte < 3 || byte == 0xFF))
        return EVENT_SKIPPED;
    gathered.push_back(byte);
    // A first byte of 3 completes at four bytes, the shortest frame taken; a first byte of 4
    // completes at five.
    if (gathered.size() <= 3 || gathered.size() != static_cast<size_t>(gathered[0]) + 1)
        return EVENT_NONE;
    const bool good = Checksum(gathered.data(), gathered.size() - 1) == gathered.back();
    if (good)
        frame.swap(gathered);
    // Needed after a good frame too: the swap has left the bytes of the frame before it in
    // `gathered`.
    gathered.clear();
    return good ? EVENT_FRAME : EVENT_CHECKSUM;
}

void cReceiver::NoteEmpty(int64_t nowUs)
{
    lastEmptyUs = nowUs;
}

unsigned char HexToByte(const std::string& text)
{
    // A character that is no digit counts as 0.
    const int hi = text.size() > 0 ? std::max(0, HexDigitValue(text[0])) : 0;
    // A single character fills the high half, so "5" gives 80; an empty text gives 0.
    const int lo = text.size() > 1 ? std::max(0, HexDigitValue(text[1])) : 0;
    return static_cast<unsigned char>(hi * 16 + lo);
}
} // namespace xbpi
