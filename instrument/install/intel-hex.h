#pragma once
// Intel HEX firmware files, read strictly before a byte goes to a module: every record is
// checked on its own (start code, hex digits, length, checksum, type), every data byte must
// land inside the target's memory, and the file must close with an end record. A file that
// fails any check is refused as a whole, with the line and the reason.
#include <cstdint>
#include <string>
#include <vector>

enum class eHexRecordType : uint8_t
{
    DATA = 0x00,
    END_OF_FILE = 0x01,
    EXTENDED_SEGMENT_ADDRESS = 0x02,
    START_SEGMENT_ADDRESS = 0x03,
    EXTENDED_LINEAR_ADDRESS = 0x04,
    START_LINEAR_ADDRESS = 0x05,
};

// One inclusive range of the target's memory that firmware may write.
struct sHexRegion
{
    uint32_t first;
    uint32_t last;
};

// The memory a module's firmware may occupy; a data byte outside every region is refused.
struct sHexTarget
{
    std::string name;
    std::vector<sHexRegion> regions;

    bool Contains(uint32_t first, uint32_t last) const;
};

struct sHexRecord
{
    eHexRecordType type = eHexRecordType::DATA;
    uint16_t offset = 0;          // the record's 16-bit address field
    uint32_t address = 0;         // data records: the absolute address of the first byte
    std::vector<uint8_t> data;
    std::string text;             // the line as it stands in the file, without its line end
    unsigned lineNumber = 0;      // 1 for the first line of the file
};

struct sHexImage
{
    std::vector<sHexRecord> records; // every record in file order, the end record last
    size_t dataBytes = 0;
    size_t dataRecords = 0;
    bool hasStartAddress = false;
    uint32_t startAddress = 0;     // from a type 03 (CS:IP as CS*16+IP) or type 05 record
};

class cIntelHex
{
public:
    // Longest text accepted as one file (a module's flash is far smaller).
    static constexpr size_t MAX_FILE_BYTES = 8u << 20;

    // Parses one record line (no line end). False with a reason when it is malformed;
    // the address is left for Parse to fill in.
    static bool ParseRecord(const std::string& line, sHexRecord& out, std::string& reason);

    // Parses a whole file and checks it against the target. Blank lines are skipped;
    // lines may end in LF or CR LF. False with a reason ("line 7: ...") and an empty image
    // when refused.
    static bool Parse(const std::string& text, const sHexTarget& target, sHexImage& out,
                      std::string& reason);
};
