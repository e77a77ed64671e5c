// Mutated head data files into the reader. The first byte chooses whether the checksum line is
// made good again, so that mutations reach the key matching and not only the checksum. The
// answer must be one of the reader's codes, and a text it accepts must survive being written
// and read again.
#include "fuzz/fuzz-check.h"
#include "instrument/main/headmgr.h"
#include "instrument/utility/error.h"
#include "instrument/utility/file-system.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    static cHeadMgr heads;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) != 0)
    {
        // Drop a checksum line if there is one, then sign what is left.
        const size_t last = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
        if (text.size() > 33 && last != std::string::npos && text.size() - last == 34)
            text.resize(last + 1);
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        text = cFileSystem::getMD5ChecksumString(text);
    }
    const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(text, (data[0] & 2) != 0, "fuzz");
    const eErrorCode code = parsed.errorCode;
    Check(code == ERR_NONE || code == ERR_FILE_CHECK || code == ERR_HDF_VERSION_UNRECOGNIZED ||
          code == ERR_FILE_CORRUPT);
    Check(parsed.isValid == (code == ERR_NONE));
    if (parsed.isValid)
    {
        cHead head = parsed.head;
        const std::string again = cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(head));
        const cHeadMgr::stParseHead& reread = heads.parseHeadDataFile(again, head.isSmartHead(), "again");
        Check(reread.isValid);
    }
    cError::Clear();
    return 0;
}
