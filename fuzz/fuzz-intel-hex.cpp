// The firmware file reader must refuse or accept any text without a fault, and whatever it
// accepts must keep its promises: every data byte inside the target, an end record last.
#include "instrument/install/intel-hex.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const sHexTarget target{"fuzz target", {{0x000000, 0x00FFFF}, {0x300000, 0x30000F}}};
    const std::string text(reinterpret_cast<const char*>(data), size);
    sHexImage image;
    std::string reason;
    if (!cIntelHex::Parse(text, target, image, reason))
    {
        if (reason.empty() || !image.records.empty())
            std::abort();
        return 0;
    }
    if (image.records.empty() || image.records.back().type != eHexRecordType::END_OF_FILE)
        std::abort();
    size_t bytes = 0;
    for (const sHexRecord& record : image.records)
    {
        if (record.type != eHexRecordType::DATA || record.data.empty())
            continue;
        bytes += record.data.size();
        if (!target.Contains(record.address, record.address + static_cast<uint32_t>(record.data.size()) - 1))
            std::abort();
    }
    if (bytes != image.dataBytes || bytes == 0)
        std::abort();
    return 0;
}
