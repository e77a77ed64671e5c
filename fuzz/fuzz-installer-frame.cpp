// The installer reads frames from a network peer: any byte stream must decode without a
// fault, every decode must make progress or wait for more, and a good frame must re-encode
// to exactly the bytes it came from.
#include "instrument/install/installer-frame.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string buffer(reinterpret_cast<const char*>(data), size);
    while (!buffer.empty())
    {
        sInstallerFrame frame;
        size_t consumed = 0;
        const eFrameDecode result = cInstallerFrame::Decode(buffer, frame, consumed);
        if (result == eFrameDecode::INCOMPLETE)
        {
            if (consumed != 0)
                std::abort();
            break;
        }
        if (consumed == 0 || consumed > buffer.size())
            std::abort();
        if (result == eFrameDecode::COMPLETE &&
            cInstallerFrame::Encode(frame) != buffer.substr(0, consumed))
            std::abort();
        buffer.erase(0, consumed);
    }
    return 0;
}
