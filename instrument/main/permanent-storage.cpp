/*
 * Save runs a fixed sequence: make the mount folder, remount it writable, copy the program with
 * its signature, copy the settings, flush, remount read-only. The helpers return false and put the
 * failed step into failedStep, which reaches the caller as it is. A failure skips the remaining
 * copies but not the flush or the last remount. Paths pass through cPathRoot, so callers name the
 * plain locations.
 */
#include "instrument/main/permanent-storage.h"

#include "instrument/install/installer.h"
#include "instrument/install/signature.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/program-runner.h"
#include "instrument/utility/safe-file.h"

#include <algorithm>
#include <dirent.h>
#include <vector>

namespace
{
// Tests run from the earliest failure to the latest, because the exit code means something only
// for a program that started and ended by itself.
std::string Describe(const sProgramResult& result)
{
    if (!result.started)
        return "not started" + (result.errors.empty() ? std::string() : " (" + result.errors + ")");
    if (result.timedOut)
        return "timed out";
    if (result.signalled)
        return "ended by a signal";
    return "exit " + std::to_string(result.exitCode);
}

// Written beside the target and renamed over it.
bool WriteWhole(const std::string& target, const std::string& data, mode_t mode, std::string& why)
{
    // In the same folder as the target, since a rename replaces a file in one step only within one
    // file system.
    const std::string fresh = target + ".new";
    if (cSafeFile::WriteNew(fresh, data, mode, why) && cSafeFile::Rename(fresh, target, why))
        return true;
    cSafeFile::Remove(fresh);
    return false;
}

// "/a/nvmem/x.db" gives "x.db"; a path without a slash comes back whole.
std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

// The mode is "rw" or "ro" and becomes the single option "remount,rw" or "remount,ro". On success
// why is left untouched.
bool cPermanentStorage::Remount(const char* mode, std::string& why)
{
    const sProgramResult result = cProgramRunner::Get().Run(
        "mount", {"-o", std::string("remount,") + mode, cPathRoot::Resolve(FLASH)}, MOUNT_LIMIT_MS, 4096);
    if (result.Succeeded())
        return true;
    why = Describe(result);
    return false;
}

bool cPermanentStorage::CopyProgram(std::string& failedStep)
{
    std::string image;
    std::string signature;
    std::string why;
    // The verification hands back the bytes it checked, and those are written below. Reading the
    // file again could pick up different ones.
    if (!cSignature::VerifyFile(cPathRoot::Resolve(cInstaller::PROGRAM_FILE), cInstaller::PROGRAM_PURPOSE,
                                cInstaller::MAX_FILE_BYTES, image, why, &signature))
    {
        failedStep = std::string("verify ") + cInstaller::PROGRAM_FILE + ": " + why;
        return false;
    }
    const std::string program = cPathRoot::Resolve(FLASH_PROGRAM);
    const std::string folder = program.substr(0, program.rfind('/'));
    if (!cPathRoot::MakeDirectories(folder))
    {
        failedStep = "create the folder of " + std::string(FLASH_PROGRAM);
        return false;
    }
    // The pair is checked together before it runs: both are written whole beside their targets
    // before either replaces the old one, so a failed write leaves the old pair as it was.
    const std::string signatureFile = program + cSignature::SUFFIX;
    const std::string freshProgram = program + ".new";
    const std::string freshSignature = signatureFile + ".new";
    // The chain stops at the first failure, so why holds the reason of that step. 0700 lets the
    // owner run the image; the signature is only read and written.
    if (!cSafeFile::WriteNew(freshProgram, image, 0700, why) ||
        !cSafeFile::WriteNew(freshSignature, signature, 0600, why) ||
        !cSafeFile::Rename(freshProgram, program, why) || !cSafeFile::Rename(freshSignature, signatureFile, why))
    {
        // Clears whatever is left under the temporary names; a file already renamed no longer has
        // one.
        cSafeFile::Remove(freshProgram);
        cSafeFile::Remove(freshSignature);
        failedStep = std::string("write ") + FLASH_PROGRAM + ": " + why;
        return false;
    }
    return true;
}

bool cPermanentStorage::CopySettings(std::string& failedStep)
{
    const std::string target = cPathRoot::Resolve(FLASH_SETTINGS);
    if (!cPathRoot::MakeDirectories(target))
    {
        failedStep = std::string("create ") + FLASH_SETTINGS;
        return false;
    }
    // Serves twice: as the name of the snapshot in flash and to recognise the live store in the
    // listing below.
    const std::string database = BaseName(cPowerOn::GetDbFilePath());
    if (!cPowerOn::Backup(target + "/" + database))
    {
        failedStep = "snapshot of the settings store";
        return false;
    }
    // The other files of the settings folder: the network settings and every file that is not
    // hidden, but not the live store, whose snapshot went over instead.
    const std::string source = cPathRoot::SettingsDirectory();
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(source.c_str()))
    {
        while (const dirent* entry = ::readdir(dir))
        {
            const std::string name = entry->d_name;
            const bool hidden = name.empty() || name[0] == '.';
            // SQLite keeps its write-ahead log, shared memory and rollback journal under these
            // suffixes. They belong to the live store and would not match the snapshot.
            const bool store = name == database || name == database + "-wal" || name == database + "-shm" ||
                               name == database + "-journal";
            // The test for hidden names also drops "." and "..".
            if ((hidden && name != NETWORK_SETTINGS) || store)
                continue;
            names.push_back(name);
        }
        ::closedir(dir);
    }
    else
    {
        failedStep = "read " + source;
        return false;
    }
    // readdir promises no order; sorted, the copy runs the same way each time and a failure names
    // the same file.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        const std::string from = source + "/" + name;
        if (!cSafeFile::IsRegular(from))
        {
            // Folders and links stay behind: nothing is copied through a link.
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "not copied to flash: %s\n", from.c_str());
            continue;
        }
        std::string data;
        std::string why;
        // The limit is 16 << 20, or 16,777,216 bytes. The first failure ends the copy, and files
        // handled before it stay replaced.
        if (!cSafeFile::ReadRegular(from, MAX_SETTINGS_FILE_BYTES, data, why) ||
            !WriteWhole(target + "/" + name, data, 0644, why))
        {
            failedStep = "copy " + cFileSystem::getSdPath() + "/nvmem/" + name + ": " + why;
            return false;
        }
    }
    return true;
}

bool cPermanentStorage::Save(std::string& failedStep)
{
    failedStep.clear();
    std::string why;
    bool ok = cPathRoot::MakeDirectories(cPathRoot::Resolve(FLASH));
    if (!ok)
        failedStep = std::string("create ") + FLASH;
    // The assignment inside the condition updates ok for the steps below; why is read only when
    // the remount failed.
    if (ok && !(ok = Remount("rw", why)))
        failedStep = std::string("remount ") + FLASH + " read-write: " + why;
    ok = ok && CopyProgram(failedStep) && CopySettings(failedStep);
    // Done even after a failure, and before the flash turns read-only, so that what was written
    // gets out.
    cFileSystem::synchronize();
    // Read-only again whatever happened above.
    if (!Remount("ro", why) && ok)
    {
        // Only for a run that was good so far: an earlier failure keeps its own text.
        failedStep = std::string("remount ") + FLASH + " read-only: " + why;
        ok = false;
    }
    return ok;
}
