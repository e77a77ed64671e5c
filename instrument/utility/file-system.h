#pragma once
// File helpers of the instrument: MD5 check lines of head data files, folder listings, whole-file
// copies, the removable media and the settings database's backup, restore and wipe.
//
// Paths are instrument paths ("/media/sda1/x.hex"); they are taken under the path root.
#include "instrument/utility/power-on.h"

#include <deque>
#include <string>

class cFileSystem
{
public:
    cFileSystem() = default;
    ~cFileSystem() = default;

    // Appends the 32 lower-case hex digits of the file's MD5 and a LF to the file.
    // 1 on success, 0 when the file cannot be read or written.
    static int appendMD5Checksum(const std::string& path);
    // text + its MD5 in hex + LF.
    static std::string getMD5ChecksumString(const std::string& text);
    // True when the last line (before a LF among the last two characters) holds, trimmed and
    // in either case, the MD5 of all the text before it.
    static bool isMD5ChecksumValid(const std::string& text);

    // Byte-for-byte copy, the target created or truncated. False when the source cannot be
    // read (the target is then not touched), the target not written, or both name the same
    // file. With sync the file systems are flushed afterwards, also after a failure.
    static bool copy(const std::string& source, const std::string& target, bool sync);
    // The whole file; "" when it cannot be read.
    static std::string getFileContents(const std::string& path);
    // Names (not paths) of the folder's entries in directory order, "." and ".." included,
    // that contain namePart and end with extension; empty when the folder cannot be opened.
    static std::deque<std::string> getFileNames(const std::string& folder, const std::string& namePart,
                                                const std::string& extension);

    static std::string getSdPath() { return "/media/sdcard1"; }
    static std::string getUsbPath() { return "/media/sda1"; }
    // True while the mount table ("/proc/mounts") has a file system mounted at the USB path.
    static bool usbDriveMounted();
    // True while the mount table has a file system mounted at the SD card path; the settings
    // store is opened only then.
    static bool sdCardMounted();
    // Lazily unmounts the file system at path. On failure prints "umount error:" with the
    // system's reason and answers false.
    static bool eject(const std::string& path);
    // Flushes written data to storage: every file system on the instrument; on a desktop root
    // only the file system that holds the root (never the whole machine). False when the root
    // cannot be opened or the flush fails.
    static bool synchronize();

    // The settings database: a consistent copy to its path + ".bak" (with its checksum in
    // ".bak.sha256"); that copy put back, or nothing changed when it cannot be; the database
    // wiped but for the identity and lifetime counters, or nothing changed when they cannot be
    // read. A restore or a wipe the check refuses changes nothing (cPowerOn::ChangeCheck).
    static bool backupNonVolatile();
    static bool restoreNonVolatileBackup(const cPowerOn::ChangeCheck& allowed = nullptr);
    static bool sanitizeNonVolatile(const cPowerOn::ChangeCheck& allowed = nullptr);
    static std::string backupPath();

    // The 32 lower-case hex digits of the MD5 of text.
    static std::string md5Hex(const std::string& text);
};
