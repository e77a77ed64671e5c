// Random text as a smart head's answer and as a head data file to be written: the cleaning
// leaves no CR and reports what it removed, the split into lines gives back the text, and the
// writable rule finds the byte it refuses.
#include "fuzz/fuzz-check.h"
#include "instrument/modules/sensorboard/head-memory-text.h"
#include "instrument/modules/sensorboard/sensor-board.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
bool Refused(unsigned char c)
{
    return c != '\n' && (c == '@' || c == '#' || c < 0x20 || c == 0x7f);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool live = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string answer = text;
    const size_t removed = CleanHeadAnswer(answer);
    Check(answer.size() + removed == text.size());
    Check(answer.find('\r') == std::string::npos);

    size_t at = 0;
    if (IsWritableHeadFile(text, &at))
        Check(std::none_of(text.begin(), text.end(), [](char c) { return Refused(static_cast<unsigned char>(c)); }));
    else
        Check(at < text.size() && Refused(static_cast<unsigned char>(text[at])) &&
              std::none_of(text.begin(), text.begin() + static_cast<long>(at),
                           [](char c) { return Refused(static_cast<unsigned char>(c)); }));

    cSensorBoard::HeadDataFile file;
    const int many = cSensorBoard::parseHeadDataFileStructure(live, file, text);
    Check((many != 0) == (file.lines.size() > cSensorBoard::MIN_HEAD_FILE_LINES));
    const std::string prefix = live ? cSensorBoard::CMD_LIVE_HDF : cSensorBoard::CMD_BACKUP_HDF;
    std::string joined;
    for (size_t i = 0; i < file.lines.size(); ++i)
    {
        const std::string& line = file.lines[i];
        Check(line.find('\n') == std::string::npos);
        if (i == 0)
        {
            Check(line.compare(0, prefix.size(), prefix) == 0);
            joined += line.substr(prefix.size());
        }
        else
            joined += line;
        joined += '\n';
    }
    const std::string expected = text.empty() || text.back() == '\n' ? text : text + '\n';
    Check(joined == expected);
    return 0;
}
