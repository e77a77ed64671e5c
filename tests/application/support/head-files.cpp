/*
 * Turns a short spec into a head record, lets the instrument's own code serialise it with its
 * checksum and puts the file into the head folder. Replace builds on Write: it clears the folder,
 * writes each spec and has the head manager load the result, after which Slot and Text look up one
 * head in memory or on disk. cUnwritableHeadFolder swaps the folder for a plain file and back, so
 * tests must not write or replace heads while it lives.
 */
#include "tests/application/support/head-files.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/head/head.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/safe-file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Folder() ends in '/', which has to go before the suffix is added: ".../x/" becomes
// ".../x.stashed", a sibling of the folder and not an entry in it.
std::string Stashed()
{
    std::string folder = cHeadFiles::Folder();
    folder.pop_back();
    return folder + ".stashed";
}
} // namespace

std::string cHeadFiles::Folder()
{
    return cPathRoot::Resolve(cHeadMgr::HEAD_DATA_DIRECTORY);
}

bool cHeadFiles::Write(const sHeadFileSpec& spec)
{
    cHead head;
    head.setModelType(spec.absolute ? Ui::MODEL_KLT2600A : Ui::MODEL_KLT2600G);
    head.setSerialNumber(spec.serial);
    head.setKnUnits(BAR);
    head.setMotorType(Ui::MOTOR_BRUSHLESS);
    head.setMotorLimit(spec.motorLimit);
    head.setMotorSpeed(80);
    if (!head.setRange(Pressure(100.0, BAR, DIFFERENTIAL)) || !head.setKn(GAUGE, 10.0) || !head.setKn(ABSOLUTE, 10.0))
        return false;
    // Zero leaves the uncertainty out. Otherwise it is set for both pressure types, and a result
    // of 0 from the setter counts as a refusal.
    if (spec.uncertaintyPpm > 0)
        for (PType type : {GAUGE, ABSOLUTE})
            if (head.setNominalUncertainty(type, spec.uncertaintyPpm) == 0)
                return false;
    // Write is also used before the managers exist; the number is then empty, and a matched head
    // cannot be made.
    const std::string instrument = cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getSerialNumber() : "";
    if (spec.matched && instrument.empty())
        return false;
    // An unmatched head gets a number made from its own, so G01 has the base "BG01".
    head.setBaseSerialNumber(spec.matched ? instrument : "B" + spec.serial, instrument);
    std::string why;
    const std::string path = Folder() + cHeadMgr::getFilenameFromSN(spec.serial);
    // Written under a temporary name and then renamed, so a failed write leaves no partial file
    // under the final name. The first step that fails ends the chain.
    return cPathRoot::MakeDirectories(Folder()) &&
           cSafeFile::WriteNew(path + ".tmp", cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(head)), 0644, why) &&
           cSafeFile::Rename(path + ".tmp", path, why);
}

std::vector<sHeadFileSpec> cHeadFiles::Gauge(unsigned count)
{
    std::vector<sHeadFileSpec> heads;
    for (unsigned i = 1; i <= count; ++i)
    {
        char serial[8];
        // Numbers are padded to two digits: 1 gives "G01" and 12 gives "G12". The buffer holds up
        // to six digits and the terminator.
        std::snprintf(serial, sizeof serial, "G%02u", i);
        heads.push_back({serial});
    }
    return heads;
}

bool cHeadFiles::Replace(const std::vector<sHeadFileSpec>& heads)
{
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    for (const sHeadFileSpec& spec : heads)
        if (!Write(spec))
            return false;
    cObjects::headMgr->loadHeadData();
    const std::vector<cHeadMgr::eHead> valid = cObjects::headMgr->getValidHeads();
    cObjects::currentHead = valid.empty() ? cHeadMgr::EDIT_HEAD : valid.front();
    // Two specs with the same serial number share one file, so two specs load as one head and the
    // result is false.
    return valid.size() == heads.size();
}

cHeadMgr::eHead cHeadFiles::Slot(const std::string& serial)
{
    for (cHeadMgr::eHead slot : cObjects::headMgr->getValidHeads())
        if (cObjects::headMgr->GetSerialNumberString(slot) == serial)
            return slot;
    return cHeadMgr::NO_HEAD;
}

std::string cHeadFiles::Text(const std::string& serial)
{
    std::ifstream in(Folder() + cHeadMgr::getFilenameFromSN(serial));
    std::ostringstream text;
    // A file that could not be opened yields no characters, which gives the empty text.
    text << in.rdbuf();
    return text.str();
}

cUnwritableHeadFolder::cUnwritableHeadFolder()
{
    std::string folder = cHeadFiles::Folder();
    folder.pop_back();
    std::filesystem::rename(folder, Stashed());
    std::ofstream(folder) << "not a folder\n";
}

cUnwritableHeadFolder::~cUnwritableHeadFolder()
{
    std::string folder = cHeadFiles::Folder();
    folder.pop_back();
    // The plain file must go first, since a folder cannot be renamed onto a file.
    std::filesystem::remove(folder);
    std::filesystem::rename(Stashed(), folder);
}

std::string cHeadFiles::SmartHeadMemory(const std::string& serial, const std::string& name)
{
    cHead record;
    record.setModelType(Ui::MODEL_KLT2600A);
    record.setSerialNumber(serial);
    record.setName(name);
    record.setKnUnits(BAR);
    record.setMotorType(Ui::MOTOR_BRUSHLESS);
    // Range and Kn differ from the 100 bar and Kn 10 that Write uses, so a test can tell this head
    // from those in the folder.
    record.setRange(Pressure(50.0, BAR, DIFFERENTIAL));
    record.setKn(GAUGE, 5.0);
    record.setKn(ABSOLUTE, 5.0);
    return cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(record));
}
