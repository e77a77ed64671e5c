// Writes the data file of one gauge head under the path root (HVX7300_ROOT), so that a fresh
// desktop instrument starts with a head to measure with. The file is the instrument's own: its
// head-file writer and checksum line.
//
//   hvx7300-head-file SERIAL KN RANGE     (KN in bar per kg, RANGE in bar)
#include "instrument/main/headmgr.h"
#include "instrument/modules/head/head.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/safe-file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
bool Number(const char* text, double& value)
{
    const std::string s = text;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(value) && value > 0.0;
}
} // namespace

int main(int argc, char** argv)
{
    double kn = 0.0;
    double range = 0.0;
    if (argc != 4 || !cHeadMgr::isValidSerialNumberString(argv[1]) || !Number(argv[2], kn) || !Number(argv[3], range))
    {
        std::fprintf(stderr, "usage: hvx7300-head-file SERIAL KN RANGE (serial 1-8 of A-Z 0-9, Kn bar/kg, range bar)\n");
        return 2;
    }
    cHead head;
    head.setModelType(Ui::MODEL_KLT2600G);
    head.setSerialNumber(argv[1]);
    head.setKnUnits(BAR);
    head.setMotorType(Ui::MOTOR_BRUSHLESS);
    head.setMotorLimit(200);
    head.setMotorSpeed(80);
    if (!head.setRange(Pressure(range, BAR, DIFFERENTIAL)) || !head.setKn(GAUGE, kn) || !head.setKn(ABSOLUTE, kn))
    {
        std::fprintf(stderr, "hvx7300-head-file: the head refuses Kn %s or range %s\n", argv[2], argv[3]);
        return 2;
    }
    const std::string folder = cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY);
    const std::string path = folder + cHeadMgr::getFilenameFromSN(argv[1]);
    std::string why;
    if (!cPathRoot::MakeDirectories(folder) ||
        !cSafeFile::WriteNew(path + ".tmp", cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(head)), 0644, why) ||
        !cSafeFile::Rename(path + ".tmp", path, why))
    {
        std::fprintf(stderr, "hvx7300-head-file: cannot write %s %s\n", path.c_str(), why.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
