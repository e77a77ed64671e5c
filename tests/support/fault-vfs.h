#pragma once
// A SQLite VFS for tests, registered as the default over the system's own while an object of
// it lives, so that the code under test uses it without knowing: it counts syncs, tracks
// writes not yet synced, fails chosen operations on chosen files and can play a read-only
// medium. One at a time; not thread-safe.
#include <sqlite3.h>

#include <string>
#include <vector>

class cFaultVfs
{
public:
    enum class eOperation
    {
        OPEN,
        READ,
        WRITE,
        SYNC,
        LOCK,
        SHM_LOCK // the log's shared-memory locks, taken at the start of every transaction
    };

    struct sFault
    {
        eOperation operation;
        std::string fileEnding; // the fault hits files whose name ends so ("poweron.db", "-wal")
        int result;             // the SQLite code answered (SQLITE_IOERR_READ, SQLITE_CANTOPEN, ...)
        int systemError = 0;    // errno reported with it (EIO, EACCES, EMFILE, ...)
        unsigned after = 0;     // operations that succeed before the first failure
        int times = -1;         // failures before it heals; -1: until cleared
    };

    cFaultVfs();
    ~cFaultVfs();
    cFaultVfs(const cFaultVfs&) = delete;
    cFaultVfs& operator=(const cFaultVfs&) = delete;

    void Add(const sFault& fault);
    void Clear();
    // Files open for writing are opened read-only, new files cannot be made, none removed.
    void SetReadOnlyMedium(bool readOnly);

    // Syncs of files whose name ends so, since the object was made or ResetCounts.
    unsigned Syncs(const std::string& fileEnding) const;
    // Names of open files written to since their last sync.
    std::vector<std::string> Unsynced() const;
    // How often a fault has hit.
    unsigned Failures() const;
    void ResetCounts();
};
