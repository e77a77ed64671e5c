// The firmware file reader must refuse or accept any text without a fault, and whatever it
// accepts must keep its promises: every data byte inside the target, an end record last.
#include "fuzz/fuzz-check.h"
#include "instrument/install/intel-hex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const sHexTarget target{"fuzz target", {{0x000000, 0x00FFFF}, {0x300000, 0x30000F}}};
    const std::string text(reinterpret_cast<const char*>(data), size);
    sHexImage image;
    std::string reason;
    if (!cIntelHex::Parse(text, target, image, reason))
    {
        Check(!reason.empty() && image.records.empty());
        return 0;
    }
    Check(!image.records.empty() && image.records.back().type == eHexRecordType::END_OF_FILE);
    size_t bytes = 0;
    for (const sHexRecord& record : image.records)
    {
        if (record.type != eHexRecordType::DATA || record.data.empty())
            continue;
        bytes += record.data.size();
        Check(target.Contains(record.address, record.address + static_cast<uint32_t>(record.data.size()) - 1));
    }
    Check(bytes == image.dataBytes && bytes != 0);
    return 0;
}
