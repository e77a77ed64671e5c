#pragma once
// File operations for code that handles images from outside (installer, firmware upgrade):
// a symbolic link is never followed, only regular files are read, sizes are bounded, and a
// file that replaces another is written completely and flushed before one rename swaps it in.
// Paths here are real (already resolved under the path root).
#include <string>
#include <sys/types.h>

class cSafeFile
{
public:
    // Reads a whole regular file of at most maxBytes. False with a reason (missing, a link,
    // not a regular file, too large, unreadable, and with singleLink a file with more than one
    // hard link, which may be a file of another folder under a second name); out is left
    // empty then.
    static bool ReadRegular(const std::string& path, size_t maxBytes, std::string& out, std::string& reason,
                            bool singleLink = false);

    // Creates path anew (an existing file or link of that name is removed first, never
    // followed), writes data, flushes it to storage. False with a reason; nothing left behind.
    static bool WriteNew(const std::string& path, const std::string& data, mode_t mode, std::string& reason);

    // Opens path for appending without following a link; -1 with a reason on failure.
    static int CreateForAppend(const std::string& path, mode_t mode, std::string& reason);

    // Writes all of data to an open descriptor.
    static bool WriteAll(int fd, const char* data, size_t size);

    // rename(2) followed by a flush of the folder, so the swap itself survives a power cut.
    static bool Rename(const std::string& from, const std::string& to, std::string& reason);

    // Flushes the folder that holds path, so that a rename or a removal in it survives a power cut.
    static bool SyncFolderOf(const std::string& path);

    // True when the name exists and is a symbolic link.
    static bool IsLink(const std::string& path);

    // True when the name exists as a regular file (not through a link).
    static bool IsRegular(const std::string& path, off_t* size = nullptr);

    // Removes a file or link; true also when it was not there.
    static bool Remove(const std::string& path);
};
