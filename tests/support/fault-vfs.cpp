/*
 * SQLite's calls land in the free functions below, which look up the one sShared record, answer
 * with a fault if one applies, and otherwise pass the call to the system's VFS. Each open file is
 * an sFile wrapper with the system's own file object right behind it in the same memory block. The
 * constructor finds the system's VFS before registering this one as default, and the destructor
 * puts it back. The public methods only edit or read sShared, so changes to faults or to the
 * medium take effect from the next call SQLite makes.
 */
#include "tests/support/fault-vfs.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

namespace
{
// SQLite allocates this block and treats it as an sqlite3_file, so base must stay the first
// member. real() is the memory just after the struct, which szOsFile in the constructor reserves.
struct sFile
{
    sqlite3_file base;
    std::string* name; // owned; nullptr for a file without a name
    // Set by a write or truncate that reaches the system's VFS, cleared only by a sync that
    // succeeds.
    bool dirty;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// State shared by the callbacks and the cFaultVfs object. SQLite keeps pointers to vfs and
// methods, so the record must stay at one address while the VFS is registered or a file is open.
struct sShared
{
    sqlite3_vfs vfs;
    sqlite3_vfs* real = nullptr;
    sqlite3_io_methods methods;
    std::vector<cFaultVfs::sFault> faults;
    // Runs parallel to faults by index; Add and Clear must change both together.
    std::vector<unsigned> seen; // per fault: matching operations so far
    bool readOnly = false;
    int lastSystemError = 0;
    unsigned failures = 0;
    // Successful syncs by full file name; entries outlive the closing of the file.
    std::map<std::string, unsigned> syncs;
    // Keys point into memory that SQLite owns, so Close must erase its entry before SQLite frees
    // the block.
    std::map<sFile*, bool> open;
};

// Null while no cFaultVfs lives; the callbacks use it without a check.
sShared* shared = nullptr;

bool EndsWith(const std::string& name, const std::string& ending)
{
    return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// The code to answer for this operation on this file, or SQLITE_OK.
int Injected(cFaultVfs::eOperation operation, const char* name)
{
    // A file without a name cannot match an ending, so faults never hit it.
    if (name == nullptr)
        return SQLITE_OK;
    for (size_t i = 0; i < shared->faults.size(); ++i)
    {
        cFaultVfs::sFault& fault = shared->faults[i];
        // A fault with times at 0 is used up: it neither fires nor counts further operations.
        if (fault.operation != operation || !EndsWith(name, fault.fileEnding) || fault.times == 0)
            continue;
        // With after = 2 and times = 1, the first two matches see 0 and 1 and pass, the third sees
        // 2 and fails, and the fourth finds times at 0 and succeeds.
        if (shared->seen[i]++ < fault.after)
            continue;
        // A negative times is never counted down, so that fault lasts until Clear.
        if (fault.times > 0)
            --fault.times;
        ++shared->failures;
        shared->lastSystemError = fault.systemError;
        errno = fault.systemError;
        // The first fault that fires ends the search, so faults added later do not count this
        // operation.
        return fault.result;
    }
    return SQLITE_OK;
}

sFile* Of(sqlite3_file* file)
{
    return reinterpret_cast<sFile*>(file);
}

const char* NameOf(sqlite3_file* file)
{
    return Of(file)->name != nullptr ? Of(file)->name->c_str() : nullptr;
}

// SQLite frees the block itself, but the name was allocated in Open and has to be deleted here. A
// file closed while dirty drops out of Unsynced.
int Close(sqlite3_file* file)
{
    sFile* f = Of(file);
    const int rc = f->real()->pMethods != nullptr ? f->real()->pMethods->xClose(f->real()) : SQLITE_OK;
    shared->open.erase(f);
    delete f->name;
    f->name = nullptr;
    return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    const int rc = Injected(cFaultVfs::eOperation::READ, NameOf(file));
    if (rc != SQLITE_OK)
        return rc;
    return Of(file)->real()->pMethods->xRead(Of(file)->real(), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    const int rc = Injected(cFaultVfs::eOperation::WRITE, NameOf(file));
    if (rc != SQLITE_OK)
        return rc;
    // Marked before the real write, so a write that fails there still counts as unsynced; an
    // injected failure returns earlier and leaves the mark as it was.
    Of(file)->dirty = true;
    return Of(file)->real()->pMethods->xWrite(Of(file)->real(), buffer, amount, offset);
}

// Has no fault of its own, but changes the file and so needs a sync like a write.
int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    Of(file)->dirty = true;
    return Of(file)->real()->pMethods->xTruncate(Of(file)->real(), size);
}

int Sync(sqlite3_file* file, int flags)
{
    int rc = Injected(cFaultVfs::eOperation::SYNC, NameOf(file));
    if (rc != SQLITE_OK)
        return rc;
    rc = Of(file)->real()->pMethods->xSync(Of(file)->real(), flags);
    // A failed sync, injected or real, leaves the file dirty and uncounted.
    if (rc == SQLITE_OK)
    {
        Of(file)->dirty = false;
        if (NameOf(file) != nullptr)
            ++shared->syncs[NameOf(file)];
    }
    return rc;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Of(file)->real()->pMethods->xFileSize(Of(file)->real(), size);
}

int Lock(sqlite3_file* file, int level)
{
    const int rc = Injected(cFaultVfs::eOperation::LOCK, NameOf(file));
    if (rc != SQLITE_OK)
        return rc;
    return Of(file)->real()->pMethods->xLock(Of(file)->real(), level);
}

int Unlock(sqlite3_file* file, int level)
{
    return Of(file)->real()->pMethods->xUnlock(Of(file)->real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* out)
{
    return Of(file)->real()->pMethods->xCheckReservedLock(Of(file)->real(), out);
}

int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Of(file)->real()->pMethods->xFileControl(Of(file)->real(), op, arg);
}

int SectorSize(sqlite3_file* file)
{
    return Of(file)->real()->pMethods->xSectorSize(Of(file)->real());
}

int DeviceCharacteristics(sqlite3_file* file)
{
    return Of(file)->real()->pMethods->xDeviceCharacteristics(Of(file)->real());
}

int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    return Of(file)->real()->pMethods->xShmMap(Of(file)->real(), page, size, extend, out);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    // Only taking a lock fails; releasing always works, as SQLite expects.
    if ((flags & SQLITE_SHM_LOCK) != 0)
    {
        const int rc = Injected(cFaultVfs::eOperation::SHM_LOCK, NameOf(file));
        if (rc != SQLITE_OK)
            return rc;
    }
    return Of(file)->real()->pMethods->xShmLock(Of(file)->real(), offset, n, flags);
}

void ShmBarrier(sqlite3_file* file)
{
    Of(file)->real()->pMethods->xShmBarrier(Of(file)->real());
}

int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return Of(file)->real()->pMethods->xShmUnmap(Of(file)->real(), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return Of(file)->real()->pMethods->xFetch(Of(file)->real(), offset, amount, out);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer)
{
    return Of(file)->real()->pMethods->xUnfetch(Of(file)->real(), offset, pointer);
}

// Asks the system's VFS directly, so neither faults nor the read-only medium affect the answer.
bool Exists(const char* name)
{
    int found = 0;
    return shared->real->xAccess(shared->real, name, SQLITE_ACCESS_EXISTS, &found) == SQLITE_OK && found != 0;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sFile* f = Of(file);
    // SQLite calls xClose only when pMethods is set, so it stays null until the real open has
    // supplied methods. An injected failure therefore leaves nothing to close.
    f->base.pMethods = nullptr;
    f->name = nullptr;
    f->dirty = false;
    int rc = Injected(cFaultVfs::eOperation::OPEN, name);
    if (rc != SQLITE_OK)
        return rc;
    // Checked only at opening: a file already open for writing stays writable when the medium
    // turns read-only.
    if (shared->readOnly && name != nullptr && (flags & SQLITE_OPEN_READWRITE) != 0)
    {
        // As the system's VFS does when the medium refuses writing: read-only, or nothing.
        if (!Exists(name))
        {
            shared->lastSystemError = errno = EROFS;
            return SQLITE_CANTOPEN;
        }
        // CREATE has to go together with READWRITE, as SQLite does not combine it with READONLY.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    rc = shared->real->xOpen(shared->real, name, f->real(), flags, outFlags);
    // The test is on the methods, not on rc: if the real open set them and still failed, SQLite
    // will call xClose, which must reach the real file through this wrapper.
    if (f->real()->pMethods == nullptr)
        return rc;
    f->base.pMethods = &shared->methods;
    if (name != nullptr)
        f->name = new std::string(name);
    shared->open[f] = true;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory)
{
    if (shared->readOnly)
    {
        shared->lastSystemError = errno = EROFS;
        return SQLITE_IOERR_DELETE;
    }
    return shared->real->xDelete(shared->real, name, syncDirectory);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out)
{
    const int rc = shared->real->xAccess(shared->real, name, flags, out);
    // Only the question whether the file is writable is overruled; existence is answered
    // truthfully.
    if (rc == SQLITE_OK && shared->readOnly && flags == SQLITE_ACCESS_READWRITE)
        *out = 0;
    return rc;
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return shared->real->xFullPathname(shared->real, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name)
{
    return shared->real->xDlOpen(shared->real, name);
}

void DlError(sqlite3_vfs*, int size, char* out)
{
    shared->real->xDlError(shared->real, size, out);
}

void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return shared->real->xDlSym(shared->real, handle, symbol);
}

void DlClose(sqlite3_vfs*, void* handle)
{
    shared->real->xDlClose(shared->real, handle);
}

int Randomness(sqlite3_vfs*, int size, char* out)
{
    return shared->real->xRandomness(shared->real, size, out);
}

int Sleep(sqlite3_vfs*, int microseconds)
{
    return shared->real->xSleep(shared->real, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* out)
{
    return shared->real->xCurrentTime(shared->real, out);
}

int GetLastError(sqlite3_vfs*, int size, char* out)
{
    // The errno of an injected failure is reported once and then cleared, so that later questions
    // reach the system's VFS again. A fault with systemError 0 goes there at once. With no buffer
    // given, only the number is returned.
    if (shared->lastSystemError != 0)
    {
        if (size > 0 && out != nullptr)
            std::snprintf(out, static_cast<size_t>(size), "%s", std::strerror(shared->lastSystemError));
        const int error = shared->lastSystemError;
        shared->lastSystemError = 0;
        return error;
    }
    return shared->real->xGetLastError(shared->real, size, out);
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return shared->real->xCurrentTimeInt64(shared->real, out);
}
} // namespace

cFaultVfs::cFaultVfs()
{
    if (shared != nullptr)
        throw std::logic_error("one cFaultVfs at a time");
    sqlite3_initialize();
    shared = new sShared;
    // Must come before the registration below; afterwards the default would be this VFS, and every
    // forwarded call would call itself.
    shared->real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& v = shared->vfs;
    std::memset(&v, 0, sizeof v);
    v.iVersion = 2;
    // Room for the wrapper plus the system's file object that sFile::real() points to.
    v.szOsFile = static_cast<int>(sizeof(sFile)) + shared->real->szOsFile;
    v.mxPathname = shared->real->mxPathname;
    v.zName = "hvx-fault";
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPathname;
    v.xDlOpen = DlOpen;
    v.xDlError = DlError;
    v.xDlSym = DlSym;
    v.xDlClose = DlClose;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = GetLastError;
    v.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_io_methods& m = shared->methods;
    std::memset(&m, 0, sizeof m);
    m.iVersion = 3;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    m.xShmMap = ShmMap;
    m.xShmLock = ShmLock;
    m.xShmBarrier = ShmBarrier;
    m.xShmUnmap = ShmUnmap;
    m.xFetch = Fetch;
    m.xUnfetch = Unfetch;
    sqlite3_vfs_register(&v, 1);
}

cFaultVfs::~cFaultVfs()
{
    // Connections opened through this VFS must be closed before it goes.
    sqlite3_vfs_unregister(&shared->vfs);
    // Registering it again makes the system's VFS the default, whichever one SQLite picked when
    // this one was removed.
    sqlite3_vfs_register(shared->real, 1);
    delete shared;
    shared = nullptr;
}

void cFaultVfs::Add(const sFault& fault)
{
    shared->faults.push_back(fault);
    shared->seen.push_back(0);
}

// Drops the faults and the read-only medium, but keeps the sync and failure counts, which
// ResetCounts clears.
void cFaultVfs::Clear()
{
    shared->faults.clear();
    shared->seen.clear();
    shared->readOnly = false;
}

void cFaultVfs::SetReadOnlyMedium(bool readOnly)
{
    shared->readOnly = readOnly;
}

// Adds up all matching names: "a.db" matches "/x/a.db" but not "/x/a.db-wal".
unsigned cFaultVfs::Syncs(const std::string& fileEnding) const
{
    unsigned count = 0;
    for (const auto& [name, n] : shared->syncs)
        if (EndsWith(name, fileEnding))
            count += n;
    return count;
}

// The order follows the addresses of the file blocks, not the names, and a file opened twice can
// appear twice.
std::vector<std::string> cFaultVfs::Unsynced() const
{
    std::vector<std::string> names;
    for (const auto& entry : shared->open)
        if (entry.first->dirty && entry.first->name != nullptr)
            names.push_back(*entry.first->name);
    return names;
}

unsigned cFaultVfs::Failures() const
{
    return shared->failures;
}

void cFaultVfs::ResetCounts()
{
    shared->syncs.clear();
    shared->failures = 0;
}
