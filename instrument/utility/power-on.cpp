#include "instrument/utility/power-on.h"

#include "instrument/utility/error.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/safe-file.h"

#include <QCryptographicHash>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The schema, built from the key table (every setting is a TEXT column named after its key;
// NULL means "never stored", which reads as the key's default):
//
//   rstc_db (id INTEGER PRIMARY KEY CHECK (id = 0), "MODEL" TEXT, ... "DEVIATION" TEXT)
//   opti_db (id INTEGER PRIMARY KEY CHECK (id = 0), "OPT_METRIC" TEXT, ...)
//   lc_db   (id INTEGER PRIMARY KEY CHECK (id = 0), "LOAD_CELL_LIN_SEG_1" TEXT, ...)
//   inst_db ("INST_CONFIGURATION" INTEGER PRIMARY KEY CHECK (0..4), "LOCALE" TEXT, ...)
//   dev_db  ("DEV_CONFIGURATION" INTEGER CHECK (0..4), "DEV_DEVICE" INTEGER CHECK (0..6),
//            "UNITS" TEXT, ..., PRIMARY KEY ("DEV_CONFIGURATION", "DEV_DEVICE"))
//
// with one row in each single-row table, five in inst_db and 5 x 7 in dev_db. An older file
// gains the columns and rows it lacks when it is opened.
//
// Durability: the store runs in write-ahead-log mode with synchronous=FULL. In WAL mode FULL
// syncs the log at every commit, so a value is on the medium when Store returns; NORMAL would
// sync only at checkpoints and a power cut could take back the last settings. The log is moved
// into the database by Checkpoint() at quiet moments on the owning thread (and by SQLite's
// automatic checkpoint as a backstop); no other process or thread touches the connection.
//
// Only a file SQLite calls damaged (not a database, corrupt, a failed quick_check) is moved
// aside and replaced by defaults; any other failure to open (no card, an I/O error, no free
// descriptor, busy, locked, another program holding the store) leaves the file as it is and is
// tried again at the next use. On a read-only medium the store is opened read-only: every
// setting reads, every write is refused. One program at a time uses the store: it holds an
// exclusive lock on the store's folder while the connection is open.

namespace
{
const char* const DB_FILE_NAME = "poweron.db";
constexpr int BUSY_TIMEOUT_MS = 50;
// A stored text is bounded, so that no caller can grow the store (and the time to open it)
// without limit.
constexpr size_t MAX_TEXT_BYTES = 64 * 1024;
// A backup larger than this is no store of ours.
constexpr size_t MAX_BACKUP_BYTES = 64 * 1024 * 1024;
// A refused write repeats its error only after this long without one.
constexpr double REPEAT_ERROR_MS = 60000.0;

struct sStoreState
{
    sqlite3* db = nullptr;
    std::string path;
    bool readOnly = false;
    int folderLock = -1;           // descriptor of the store's folder, exclusively locked
    std::string reportedProblem;   // so a missing card is reported once, not on every call
    std::set<std::string> movedAside; // moved aside as damaged and not opened since
    std::set<std::string> columns; // read-only store: "table.column" present in the file
    eConfiguration configuration = CONFIGURATION_WORKING;
    std::vector<sqlite3_stmt*> storeStatements;
    std::vector<sqlite3_stmt*> restoreStatements;
};

// Never destroyed: handles owned by program-wide objects may still be used while the process
// ends, and SQLite recovers an unclosed write-ahead log on the next open.
sStoreState& State()
{
    static sStoreState* state = new sStoreState;
    return *state;
}

// Problems the user must see: no card (ERR_NO_SD_CARD, changes are not kept), a read-only
// card (the same code, its own text), a store that cannot be opened or was damaged and
// replaced by defaults (ERR_NVMEM_RESTORE).
void ReportStoreProblem(eErrorCode code, const std::string& text, bool join = true)
{
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "settings store error %d: %s\n", code,
                text.c_str());
    cError error;
    error.SetOwner("poweron");
    error.SetSource(SOURCE_SYSTEM);
    error.SetError(code, text, join);
    error.Push();
}

// The same problem is raised once until the store opens again.
void ReportStoreProblemOnce(eErrorCode code, const std::string& text, bool join = true)
{
    const std::string problem = std::to_string(code) + ":" + text;
    if (State().reportedProblem == problem)
        return;
    State().reportedProblem = problem;
    ReportStoreProblem(code, text, join);
}

std::string ReadOnlyText()
{
    return "SD card is read-only. Changes will not be saved.";
}

// A write refused on a read-only card: raised again only after a quiet minute.
void ReportReadOnlyWrite(const std::string& what)
{
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "settings store read-only, not saved: %s\n",
                what.c_str());
    cError error;
    error.SetOwner("poweron");
    error.SetSource(SOURCE_SYSTEM);
    error.PushExclusive(REPEAT_ERROR_MS, ERR_NO_SD_CARD, ReadOnlyText());
}

void LogStoreFailure(const std::string& text)
{
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "settings store: %s\n", text.c_str());
}

bool FileExists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Flushes a file written through another handle (SQLite's, a stream) to the medium.
bool SyncFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string Quoted(const char* name)
{
    return std::string("\"") + name + "\"";
}

// The row-key columns of a table ("id" for the single-row tables).
std::vector<std::string> RowKeyColumns(ePowerOnTable table)
{
    std::vector<std::string> columns;
    for (const sPowerOnKey& key : cPowerOn::Keys())
        if (key.table == table && key.rowKey)
            columns.push_back(Quoted(key.name));
    if (columns.empty())
        columns.push_back("id");
    return columns;
}

std::string Join(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : separator) + parts[i];
    return text;
}

std::vector<std::string> SettingColumns(ePowerOnTable table, bool onlyPerConfiguration = false)
{
    std::vector<std::string> columns;
    for (const sPowerOnKey& key : cPowerOn::Keys())
        if (key.table == table && !key.rowKey && (key.perConfiguration || !onlyPerConfiguration))
            columns.push_back(Quoted(key.name));
    return columns;
}

const ePowerOnTable ALL_TABLES[] = {ePowerOnTable::RESTRICTED, ePowerOnTable::OPTIONS, ePowerOnTable::LOAD_CELL,
                                    ePowerOnTable::INSTRUMENT, ePowerOnTable::DEVICE};

std::string CreateTableSql(ePowerOnTable table)
{
    std::vector<std::string> columns;
    switch (table)
    {
    case ePowerOnTable::INSTRUMENT:
        columns.push_back(Quoted("INST_CONFIGURATION") + " INTEGER PRIMARY KEY CHECK (" + Quoted("INST_CONFIGURATION") +
                          " BETWEEN 0 AND 4)");
        break;
    case ePowerOnTable::DEVICE:
        columns.push_back(Quoted("DEV_CONFIGURATION") + " INTEGER NOT NULL CHECK (" + Quoted("DEV_CONFIGURATION") +
                          " BETWEEN 0 AND 4)");
        columns.push_back(Quoted("DEV_DEVICE") + " INTEGER NOT NULL CHECK (" + Quoted("DEV_DEVICE") +
                          " BETWEEN 0 AND 6)");
        break;
    default:
        columns.push_back("id INTEGER PRIMARY KEY CHECK (id = 0)");
        break;
    }
    for (const std::string& column : SettingColumns(table))
        columns.push_back(column + " TEXT");
    if (table == ePowerOnTable::DEVICE)
        columns.push_back("PRIMARY KEY (" + Join(RowKeyColumns(table), ", ") + ")");
    return std::string("CREATE TABLE IF NOT EXISTS ") + cPowerOn::TableName(table) + " (" + Join(columns, ", ") + ")";
}

class cStatement
{
public:
    cStatement(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
    }
    ~cStatement() { sqlite3_finalize(statement); }
    cStatement(const cStatement&) = delete;
    cStatement& operator=(const cStatement&) = delete;

    sqlite3_stmt* get() const { return statement; }
    bool Bind(int index, int value) { return statement && sqlite3_bind_int(statement, index, value) == SQLITE_OK; }
    bool Bind(int index, const std::string& value)
    {
        return statement && sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                              SQLITE_TRANSIENT) == SQLITE_OK;
    }
    int Step() { return statement ? sqlite3_step(statement) : SQLITE_ERROR; }
    bool Run() { return Step() == SQLITE_DONE; }

private:
    sqlite3_stmt* statement = nullptr;
};

bool Execute(sqlite3* db, const std::string& sql)
{
    cStatement statement(db, sql);
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW)
    {
    }
    return rc == SQLITE_DONE;
}

// A pragma or query with a one-text answer.
bool QueryText(sqlite3* db, const std::string& sql, std::string* answer)
{
    cStatement statement(db, sql);
    if (statement.Step() != SQLITE_ROW)
        return false;
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    *answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    return true;
}

// Every table, column and row of the key table, in the transaction the caller holds. An older
// file gains what it lacks.
bool BuildSchemaSteps(sqlite3* db)
{
    bool ok = true;
    for (ePowerOnTable table : ALL_TABLES)
    {
        ok = ok && Execute(db, CreateTableSql(table));
        if (!ok)
            break;
        // Columns a file from an older program lacks.
        std::set<std::string> present;
        {
            cStatement info(db, "SELECT name FROM pragma_table_info(?1)");
            ok = info.Bind(1, std::string(cPowerOn::TableName(table)));
            while (ok && info.Step() == SQLITE_ROW)
                present.insert(Quoted(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0))));
        }
        for (const std::string& column : SettingColumns(table))
            if (ok && present.count(column) == 0)
                ok = Execute(db, std::string("ALTER TABLE ") + cPowerOn::TableName(table) + " ADD COLUMN " + column +
                                     " TEXT");
        const std::vector<std::string> rowKeys = RowKeyColumns(table);
        std::string insert = std::string("INSERT OR IGNORE INTO ") + cPowerOn::TableName(table) + " (" +
                             Join(rowKeys, ", ") + ") VALUES (" + (rowKeys.size() == 2 ? "?1, ?2" : "?1") + ")";
        cStatement row(db, insert);
        const unsigned configurations = table == ePowerOnTable::INSTRUMENT || table == ePowerOnTable::DEVICE
                                            ? CONFIGURATION_COUNT
                                            : 1;
        const unsigned devices = table == ePowerOnTable::DEVICE ? Ui::DEVICE_COUNT : 1;
        for (unsigned c = 0; ok && c < configurations; ++c)
            for (unsigned d = 0; ok && d < devices; ++d)
            {
                sqlite3_reset(row.get());
                ok = row.Bind(1, static_cast<int>(c)) && (devices == 1 || row.Bind(2, static_cast<int>(d))) &&
                     row.Run();
            }
    }
    return ok;
}

bool BuildSchema(sqlite3* db)
{
    if (!Execute(db, "BEGIN IMMEDIATE"))
        return false;
    if (BuildSchemaSteps(db) && Execute(db, "COMMIT"))
        return true;
    Execute(db, "ROLLBACK");
    return false;
}

// SQLite's reason with the system's, when there is one ("disk I/O error: Input/output error").
std::string Reason(sqlite3* db, int rc)
{
    std::string why = db != nullptr && sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (system != 0)
        why += std::string(": ") + std::strerror(system);
    return why;
}

enum class eOpenResult
{
    OPENED,
    DAMAGED, // SQLite says the file is no database or corrupt: moved aside, defaults built
    FAILED   // anything else: the file is left as it is and tried again at the next use
};

bool IsDamage(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "file:" URI of a path, for the read-only options.
std::string FileUri(const std::string& path)
{
    std::string uri = "file:";
    for (unsigned char c : path)
    {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f)
        {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
        else
            uri += static_cast<char>(c);
    }
    return uri;
}

// The columns a read-only file holds: a key whose column is missing was never stored.
std::set<std::string> PresentColumns(sqlite3* db)
{
    std::set<std::string> columns;
    for (ePowerOnTable table : ALL_TABLES)
    {
        cStatement info(db, "SELECT name FROM pragma_table_info(?1)");
        const std::string name = cPowerOn::TableName(table);
        if (!info.Bind(1, name))
            continue;
        while (info.Step() == SQLITE_ROW)
            columns.insert(name + "." + reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
    }
    return columns;
}

// A store on a read-only medium. A cleanly closed store has no log and no shared-memory file,
// which SQLite cannot create there: such a file is read as immutable. A store with a log is
// read with it.
eOpenResult TryOpenReadOnly(const std::string& path, sqlite3** out, std::string* why)
{
    off_t logSize = 0;
    const bool hasLog = cSafeFile::IsRegular(path + "-wal", &logSize) && logSize > 0;
    const std::string uri = FileUri(path) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::string answer;
    bool ok = rc == SQLITE_OK;
    if (ok)
    {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        ok = QueryText(db, "PRAGMA quick_check", &answer) && answer == "ok";
        if (!ok)
            rc = sqlite3_extended_errcode(db);
    }
    if (ok)
    {
        *out = db;
        return eOpenResult::OPENED;
    }
    // Nothing can be moved aside on a read-only medium: a damaged file only fails.
    *why = Reason(db, rc) + (answer.empty() || answer == "ok" ? "" : " (" + answer + ")") + " (read-only medium)";
    sqlite3_close_v2(db);
    return eOpenResult::FAILED;
}

eOpenResult TryOpen(const std::string& path, sqlite3** out, bool* readOnly, std::string* why)
{
    *readOnly = false;
    off_t size = 0;
    const bool existed = FileExists(path);
    // A power cut on a FAT card can leave the file empty; SQLite would take it for a new store.
    if (existed && cSafeFile::IsRegular(path, &size) && size == 0)
    {
        *why = "the file is empty";
        return eOpenResult::DAMAGED;
    }
    const bool logExisted = FileExists(path + "-wal");
    const bool sharedExisted = FileExists(path + "-shm");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK && existed && sqlite3_db_readonly(db, "main") == 1)
    {
        sqlite3_close_v2(db);
        *readOnly = true;
        return TryOpenReadOnly(path, out, why);
    }
    std::string answer;
    bool checkFailed = false; // quick_check ran and found faults
    bool ok = rc == SQLITE_OK;
    if (ok)
    {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        ok = QueryText(db, "PRAGMA journal_mode=WAL", &answer) && answer == "wal" &&
             Execute(db, "PRAGMA synchronous=FULL");
        if (ok)
        {
            ok = QueryText(db, "PRAGMA quick_check", &answer);
            checkFailed = ok && answer != "ok";
            ok = ok && !checkFailed && BuildSchema(db);
        }
        if (!ok)
            rc = sqlite3_extended_errcode(db);
    }
    if (ok)
    {
        *out = db;
        return eOpenResult::OPENED;
    }
    *why = checkFailed ? "quick_check: " + answer : Reason(db, rc);
    if (!checkFailed && rc == SQLITE_OK && !answer.empty())
        *why = "journal mode " + answer; // the log could not be switched on
    sqlite3_close_v2(db);
    if (existed && (checkFailed || IsDamage(rc)))
        return eOpenResult::DAMAGED;
    // A store this open began and could not finish (a full card) holds nothing: left behind,
    // the next use would take it for a damaged one and move it aside, on every use.
    if (!existed && cSafeFile::IsRegular(path))
    {
        cSafeFile::Remove(path);
        if (!logExisted)
            cSafeFile::Remove(path + "-wal");
        if (!sharedExisted)
            cSafeFile::Remove(path + "-shm");
        cSafeFile::SyncFolderOf(path);
    }
    return eOpenResult::FAILED;
}

// Moves a damaged store with its log files (or log files left without their database) aside
// under the first free "poweron.db.damaged-<n>" name, so nothing in them is lost.
bool MoveAside(const std::string& path, std::string* newPath)
{
    const char* const suffixes[] = {"", "-wal", "-shm"};
    for (unsigned n = 1; n < 1000; ++n)
    {
        const std::string candidate = path + ".damaged-" + std::to_string(n);
        bool taken = false;
        for (const char* suffix : suffixes)
            taken = taken || FileExists(candidate + suffix);
        if (taken)
            continue;
        bool moved = false;
        for (const char* suffix : suffixes)
        {
            if (!FileExists(path + suffix))
                continue;
            if (::rename((path + suffix).c_str(), (candidate + suffix).c_str()) != 0)
                return false;
            moved = true;
        }
        cSafeFile::SyncFolderOf(path);
        *newPath = candidate;
        return moved;
    }
    return false;
}

void FinalizeStatements(sStoreState& state)
{
    for (auto* list : {&state.storeStatements, &state.restoreStatements})
    {
        for (sqlite3_stmt*& statement : *list)
        {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
    }
}

void ReleaseFolderLock(sStoreState& state)
{
    if (state.folderLock < 0)
        return;
    ::close(state.folderLock); // closing the descriptor drops the lock
    state.folderLock = -1;
}

void CloseConnection(sStoreState& state)
{
    if (state.db != nullptr)
    {
        FinalizeStatements(state);
        // Closing the last connection checkpoints the log and deletes it.
        sqlite3_close_v2(state.db);
        state.db = nullptr;
    }
    state.path.clear();
    state.readOnly = false;
    state.columns.clear();
    ReleaseFolderLock(state);
}

// One program per store: a second one would see its writes vanish when the first restores
// or sanitizes. The lock is on the folder, so no file is left behind.
bool LockFolder(sStoreState& state, const std::string& folder, std::string* why)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
    {
        *why = "cannot open " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(fd);
        *why = error == EWOULDBLOCK ? "the settings store in " + folder + " is in use by another program"
                                    : "cannot lock " + folder + ": " + std::strerror(error);
        return false;
    }
    state.folderLock = fd;
    return true;
}

bool OpenConnection(sStoreState& state, const std::string& path)
{
    // Without the card its mount point is a folder of the root file system: a store built
    // there would vanish under the card when it is mounted.
    if (!cFileSystem::sdCardMounted())
    {
        ReportStoreProblemOnce(ERR_NO_SD_CARD, cFileSystem::getSdPath() + " is not mounted");
        return false;
    }
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string why;
    if (slash != std::string::npos && slash > 0 && !cPathRoot::MakeDirectories(folder))
        why = "cannot create " + folder + ": " + std::strerror(errno);
    else
        LockFolder(state, folder, &why);
    if (state.folderLock < 0)
    {
        ReportStoreProblemOnce(ERR_NVMEM_RESTORE, "settings store not opened (" + why +
                                                      "); settings not read, changes will not be saved");
        return false;
    }
    bool readOnly = false;
    eOpenResult result = TryOpen(path, &state.db, &readOnly, &why);
    // A damaged store is moved aside once: one found again before a store has opened is left
    // as it is for service to look at, not moved aside on every use.
    if (result == eOpenResult::DAMAGED && state.movedAside.count(path) != 0)
    {
        why += "; a damaged store was already moved aside since the start";
        result = eOpenResult::FAILED;
    }
    if (result == eOpenResult::DAMAGED)
    {
        std::string movedTo;
        if (MoveAside(path, &movedTo))
        {
            state.movedAside.insert(path);
            ReportStoreProblemOnce(ERR_NVMEM_RESTORE,
                                   "settings store unreadable (" + why + "), moved to " + movedTo + "; defaults in use");
            result = TryOpen(path, &state.db, &readOnly, &why);
        }
        else
        {
            why += "; it could not be moved aside: " + std::string(std::strerror(errno));
            result = eOpenResult::FAILED;
        }
    }
    if (result != eOpenResult::OPENED)
    {
        state.db = nullptr;
        ReleaseFolderLock(state);
        ReportStoreProblemOnce(ERR_NVMEM_RESTORE, path + " not opened (" + why +
                                                      "); settings not read, changes will not be saved");
        return false;
    }
    state.path = path;
    state.readOnly = readOnly;
    state.reportedProblem.clear();
    state.movedAside.erase(path);
    if (readOnly)
    {
        state.columns = PresentColumns(state.db);
        ReportReadOnlyWrite(path + " opened read-only");
    }
    const size_t count = static_cast<size_t>(ePowerOn::POWER_ON_END);
    state.storeStatements.assign(count, nullptr);
    state.restoreStatements.assign(count, nullptr);
    return true;
}

// The open connection for the current path root, opening it when needed.
sqlite3* Connection()
{
    sStoreState& state = State();
    const std::string path = cPowerOn::GetDbFilePath();
    if (state.db != nullptr && state.path == path)
        return state.db;
    CloseConnection(state);
    return OpenConnection(state, path) ? state.db : nullptr;
}

// The place of a key's value: its row-key columns with their bound values.
std::string RowCondition(ePowerOnTable table)
{
    std::vector<std::string> parts;
    int index = 2; // ?2 configuration, ?3 device, as for the store statement
    for (const std::string& column : RowKeyColumns(table))
    {
        if (column == "id")
            parts.push_back("id = 0");
        else
            parts.push_back(column + " = ?" + std::to_string(index++));
    }
    return Join(parts, " AND ");
}

sqlite3_stmt* PreparedFor(sqlite3* db, std::vector<sqlite3_stmt*>& cache, const sPowerOnKey& key, bool forStore)
{
    sqlite3_stmt*& statement = cache[static_cast<unsigned>(key.key)];
    if (statement != nullptr)
        return statement;
    const std::string table = cPowerOn::TableName(key.table);
    const std::string column = Quoted(key.name);
    const std::vector<std::string> rowKeys = RowKeyColumns(key.table);
    std::string sql;
    if (forStore)
    {
        // ?1 value, ?2 configuration, ?3 device; an upsert, so a missing row is no failure.
        std::vector<std::string> values;
        for (size_t i = 0; i < rowKeys.size(); ++i)
            values.push_back(rowKeys[i] == "id" ? "0" : "?" + std::to_string(i + 2));
        sql = "INSERT INTO " + table + " (" + Join(rowKeys, ", ") + ", " + column + ") VALUES (" +
              Join(values, ", ") + ", ?1) ON CONFLICT (" + Join(rowKeys, ", ") + ") DO UPDATE SET " + column +
              " = excluded." + column;
    }
    else
        sql = "SELECT " + column + " FROM " + table + " WHERE " + RowCondition(key.table);
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return statement;
}

// Binds configuration (?2) and device (?3) as the key's table needs them.
bool BindRow(sqlite3_stmt* statement, const sPowerOnKey& key, Ui::eDevice device)
{
    const int configuration = key.perConfiguration ? static_cast<int>(State().configuration) : 0;
    if (key.table == ePowerOnTable::INSTRUMENT)
        return sqlite3_bind_int(statement, 2, configuration) == SQLITE_OK;
    if (key.table == ePowerOnTable::DEVICE)
        return sqlite3_bind_int(statement, 2, configuration) == SQLITE_OK &&
               sqlite3_bind_int(statement, 3, static_cast<int>(device)) == SQLITE_OK;
    return true;
}

const sPowerOnKey* SettingKey(ePowerOn key, Ui::eDevice device)
{
    const sPowerOnKey* entry = cPowerOn::FindKey(key);
    if (entry == nullptr || entry->rowKey)
        return nullptr;
    if (entry->table == ePowerOnTable::DEVICE && static_cast<unsigned>(device) >= Ui::DEVICE_COUNT)
        return nullptr;
    return entry;
}

enum class eRead
{
    STORED,
    NEVER_STORED,
    FAILED
};

eRead ReadStored(const sPowerOnKey& key, Ui::eDevice device, std::string* text)
{
    sqlite3* db = Connection();
    if (db == nullptr)
        return eRead::FAILED;
    // A read-only file from an older program may lack the column: never stored.
    if (State().readOnly && State().columns.count(std::string(cPowerOn::TableName(key.table)) + "." + key.name) == 0)
        return eRead::NEVER_STORED;
    sqlite3_stmt* statement = PreparedFor(db, State().restoreStatements, key, false);
    if (statement == nullptr)
        return eRead::FAILED;
    sqlite3_reset(statement);
    eRead result = eRead::FAILED;
    if (BindRow(statement, key, device))
    {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        {
            const char* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            text->assign(data != nullptr ? data : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
            result = eRead::STORED;
        }
        else if (rc == SQLITE_ROW || rc == SQLITE_DONE)
            result = eRead::NEVER_STORED;
    }
    sqlite3_reset(statement);
    return result;
}

std::string TrimSpaces(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

template <typename T> bool ParseDefault(ePowerOn key, T* value, bool (*parse)(const std::string&, T*))
{
    const sPowerOnKey* entry = cPowerOn::FindKey(key);
    if (entry == nullptr || entry->defaultText == nullptr)
        return false;
    return parse(entry->defaultText, value);
}

template <typename T> bool RestoreAs(ePowerOn key, T* value, Ui::eDevice device, bool (*parse)(const std::string&, T*))
{
    const sPowerOnKey* entry = SettingKey(key, device);
    if (entry == nullptr || value == nullptr)
        return false;
    std::string text;
    const eRead read = ReadStored(*entry, device, &text);
    if (read == eRead::STORED)
        return parse(text, value);
    if (entry->defaultText == nullptr)
        return false;
    return parse(entry->defaultText, value) && read == eRead::NEVER_STORED;
}
} // namespace

std::string PowerOnDoubleText(double value)
{
    // 17 significant digits, locale-independent (a Qt application sets LC_NUMERIC from the
    // system, and printf would then write a decimal comma).
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16);
    return std::string(buffer, result.ptr);
}

bool PowerOnParseDouble(const std::string& text, double* value)
{
    std::string trimmed = TrimSpaces(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    if (begin != end && *begin == '+')
        ++begin;
    double parsed = 0.0;
    const auto result = std::from_chars(begin, end, parsed);
    if (begin == end || result.ec != std::errc() || result.ptr != end)
        return false;
    *value = parsed;
    return true;
}

bool PowerOnParseUnsigned(const std::string& text, unsigned int* value)
{
    const std::string trimmed = TrimSpaces(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    unsigned long long whole = 0;
    const auto result = std::from_chars(begin, end, whole);
    if (begin != end && result.ec == std::errc() && result.ptr == end)
    {
        if (whole > UINT_MAX)
            return false;
        *value = static_cast<unsigned int>(whole);
        return true;
    }
    // A number stored as a double ("1.0000000000000000e+00") still reads as an unsigned.
    double number = 0.0;
    if (!PowerOnParseDouble(trimmed, &number) || !(number >= 0.0) || number > UINT_MAX || std::floor(number) != number)
        return false;
    *value = static_cast<unsigned int>(number);
    return true;
}

bool PowerOnParseBool(const std::string& text, bool* value)
{
    double number = 0.0;
    if (!PowerOnParseDouble(text, &number) || std::isnan(number))
        return false;
    *value = number != 0.0;
    return true;
}

namespace
{
bool ParseText(const std::string& text, std::string* value)
{
    *value = text;
    return true;
}
} // namespace

bool cPowerOn::Store(ePowerOn key, bool value, Ui::eDevice device)
{
    return StoreText(key, value ? "1" : "0", device);
}

bool cPowerOn::Store(ePowerOn key, unsigned int value, Ui::eDevice device)
{
    return StoreText(key, std::to_string(value), device);
}

bool cPowerOn::Store(ePowerOn key, int value, Ui::eDevice device)
{
    return StoreText(key, std::to_string(value), device);
}

bool cPowerOn::Store(ePowerOn key, double value, Ui::eDevice device)
{
    return StoreText(key, PowerOnDoubleText(value), device);
}

bool cPowerOn::Store(ePowerOn key, const std::string& value, Ui::eDevice device)
{
    return StoreText(key, value, device);
}

bool cPowerOn::Store(ePowerOn key, const char* value, Ui::eDevice device)
{
    return value != nullptr && StoreText(key, value, device);
}

bool cPowerOn::Restore(ePowerOn key, bool* value, Ui::eDevice device)
{
    return RestoreAs(key, value, device, PowerOnParseBool);
}

bool cPowerOn::Restore(ePowerOn key, unsigned int* value, Ui::eDevice device)
{
    return RestoreAs(key, value, device, PowerOnParseUnsigned);
}

bool cPowerOn::Restore(ePowerOn key, double* value, Ui::eDevice device)
{
    return RestoreAs(key, value, device, PowerOnParseDouble);
}

bool cPowerOn::Restore(ePowerOn key, std::string* value, Ui::eDevice device)
{
    return RestoreAs(key, value, device, ParseText);
}

bool cPowerOn::RestoreStoredText(ePowerOn key, std::string* value, Ui::eDevice device)
{
    const sPowerOnKey* entry = SettingKey(key, device);
    return entry != nullptr && value != nullptr && ReadStored(*entry, device, value) == eRead::STORED;
}

bool cPowerOn::GetDefaultValue(ePowerOn key, bool* value)
{
    return ParseDefault(key, value, PowerOnParseBool);
}

bool cPowerOn::GetDefaultValue(ePowerOn key, unsigned int* value)
{
    return ParseDefault(key, value, PowerOnParseUnsigned);
}

bool cPowerOn::GetDefaultValue(ePowerOn key, double* value)
{
    return ParseDefault(key, value, PowerOnParseDouble);
}

bool cPowerOn::StoreText(ePowerOn key, const std::string& text, Ui::eDevice device)
{
    const sPowerOnKey* entry = SettingKey(key, device);
    if (entry == nullptr)
        return false;
    if (text.size() > MAX_TEXT_BYTES)
    {
        ReportStoreProblem(ERR_PARAMETER, std::string("the text for ") + entry->name + " is " +
                                              std::to_string(text.size()) + " bytes long, at most " +
                                              std::to_string(MAX_TEXT_BYTES) + " are stored; not saved");
        return false;
    }
    sqlite3* db = Connection();
    if (db == nullptr)
        return false;
    if (State().readOnly)
    {
        ReportReadOnlyWrite(entry->name);
        return false;
    }
    sqlite3_stmt* statement = PreparedFor(db, State().storeStatements, *entry, true);
    if (statement == nullptr)
        return false;
    sqlite3_reset(statement);
    const bool ok = sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
                        SQLITE_OK &&
                    BindRow(statement, *entry, device) && sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool cPowerOn::SetConfigurationIndex(eConfiguration configuration)
{
    if (static_cast<unsigned>(configuration) >= CONFIGURATION_COUNT)
        return false;
    State().configuration = configuration;
    return true;
}

eConfiguration cPowerOn::GetConfigurationIndex()
{
    return State().configuration;
}

bool cPowerOn::CopyConfig(eConfiguration from, eConfiguration to)
{
    if (static_cast<unsigned>(from) >= CONFIGURATION_COUNT || static_cast<unsigned>(to) >= CONFIGURATION_COUNT)
        return false;
    if (from == to)
        return true;
    sqlite3* db = Connection();
    if (db == nullptr)
        return false;
    if (State().readOnly)
    {
        ReportReadOnlyWrite("configuration copy");
        return false;
    }
    const std::string inst = Join(SettingColumns(ePowerOnTable::INSTRUMENT, true), ", ");
    const std::string dev = Join(SettingColumns(ePowerOnTable::DEVICE, true), ", ");
    const std::string instKey = Quoted("INST_CONFIGURATION");
    const std::string devConfiguration = Quoted("DEV_CONFIGURATION");
    const std::string devDevice = Quoted("DEV_DEVICE");
    const std::string copyInst = "UPDATE inst_db SET (" + inst + ") = (SELECT " + inst +
                                 " FROM inst_db AS source WHERE source." + instKey + " = ?1) WHERE " + instKey +
                                 " = ?2";
    const std::string copyDev = "UPDATE dev_db SET (" + dev + ") = (SELECT " + dev + " FROM dev_db AS source WHERE source." +
                                devConfiguration + " = ?1 AND source." + devDevice + " = dev_db." + devDevice +
                                ") WHERE " + devConfiguration + " = ?2";
    if (!Execute(db, "BEGIN IMMEDIATE"))
        return false;
    struct
    {
        const std::string& sql;
        int rows; // every target row must be written
    } const copies[] = {{copyInst, 1}, {copyDev, static_cast<int>(Ui::DEVICE_COUNT)}};
    bool ok = true;
    for (const auto& step : copies)
    {
        cStatement copy(db, step.sql);
        ok = ok && copy.Bind(1, static_cast<int>(from)) && copy.Bind(2, static_cast<int>(to)) && copy.Run() &&
             sqlite3_changes(db) == step.rows;
    }
    if (ok && Execute(db, "COMMIT"))
        return true;
    Execute(db, "ROLLBACK");
    return false;
}

std::string cPowerOn::GetDbFilePath()
{
    return cPathRoot::SettingsDirectory() + "/" + DB_FILE_NAME;
}

bool cPowerOn::SetupDatabase()
{
    return Connection() != nullptr;
}

void cPowerOn::CloseDatabase()
{
    CloseConnection(State());
}

bool cPowerOn::IsOpen()
{
    return State().db != nullptr;
}

bool cPowerOn::Checkpoint()
{
    sqlite3* db = State().db;
    if (db == nullptr || State().readOnly)
        return false;
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

namespace
{
std::string Sha256Hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string QuotedIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The file beside a backup that holds the SHA-256 of its bytes, so a changed byte is caught.
std::string ChecksumPath(const std::string& backupPath)
{
    return backupPath + ".sha256";
}

// Closes a connection on every path out.
struct sConnection
{
    sqlite3* db = nullptr;
    ~sConnection() { sqlite3_close_v2(db); }
};

// A key's value in each of its rows, in row order: its stored text, or its default where none
// is stored. False when the store cannot be read.
bool RowValues(sqlite3* db, const sPowerOnKey& key, std::vector<std::string>* values)
{
    const std::string defaultText = key.defaultText != nullptr ? key.defaultText : "";
    cStatement read(db, "SELECT " + Quoted(key.name) + " FROM " + cPowerOn::TableName(key.table) + " ORDER BY " +
                            Join(RowKeyColumns(key.table), ", "));
    values->clear();
    int rc;
    while ((rc = read.Step()) == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(read.get(), 0);
        values->push_back(text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                                        static_cast<size_t>(sqlite3_column_bytes(read.get(), 0)))
                                          : defaultText);
    }
    return rc == SQLITE_DONE;
}

// Two values of a key read alike: the same text, or the same number ("2.0" and "2.0000e+00").
bool SameValue(const std::string& a, const std::string& b)
{
    double x = 0.0;
    double y = 0.0;
    return a == b || (PowerOnParseDouble(a, &x) && PowerOnParseDouble(b, &y) && x == y);
}

bool SameValues(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameValue(a[i], b[i]))
            return false;
    return true;
}

// The keys whose values the store `to` would read otherwise than `from` does (to == nullptr:
// a store with nothing stored, every key on its default), the keys in `except` left out.
bool ChangedKeys(sqlite3* from, sqlite3* to, const std::vector<ePowerOn>& except, std::vector<ePowerOn>* changed,
                 std::string* why)
{
    changed->clear();
    for (const sPowerOnKey& key : cPowerOn::Keys())
    {
        if (key.rowKey || std::find(except.begin(), except.end(), key.key) != except.end())
            continue;
        std::vector<std::string> now;
        std::vector<std::string> then;
        if (!RowValues(from, key, &now) || (to != nullptr && !RowValues(to, key, &then)))
            return *why = std::string("cannot read ") + key.name + ": " + Reason(to != nullptr ? to : from, SQLITE_ERROR),
                   false;
        if (to == nullptr)
            then.assign(now.size(), key.defaultText != nullptr ? key.defaultText : "");
        if (!SameValues(now, then))
            changed->push_back(key.key);
    }
    return true;
}

// Asks the caller's check, when there is one, about the keys a whole-store change would change.
bool ChangeAllowed(const cPowerOn::ChangeCheck& allowed, sqlite3* from, sqlite3* to,
                   const std::vector<ePowerOn>& except, std::string* why)
{
    if (!allowed)
        return true;
    std::vector<ePowerOn> changed;
    if (!ChangedKeys(from, to, except, &changed, why))
        return false;
    if (allowed(changed))
        return true;
    *why = "refused";
    return false;
}
} // namespace

bool cPowerOn::Backup(const std::string& targetPath)
{
    sqlite3* source = Connection();
    if (source == nullptr || targetPath.empty())
        return false;
    // Built beside the target and renamed over it, so a crash leaves the old backup whole.
    const std::string temporary = targetPath + ".tmp";
    const std::string checksum = ChecksumPath(targetPath);
    cSafeFile::Remove(temporary);
    cSafeFile::Remove(temporary + "-journal");
    bool ok;
    {
        sConnection target;
        ok = sqlite3_open_v2(temporary.c_str(), &target.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
             SQLITE_OK;
        if (ok)
        {
            sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source, "main");
            ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
            // A plain single-file database: the copy carries the source's WAL flag otherwise.
            std::string mode;
            ok = ok && QueryText(target.db, "PRAGMA journal_mode=DELETE", &mode) && mode == "delete";
        }
        ok = sqlite3_close_v2(target.db) == SQLITE_OK && ok;
        target.db = nullptr;
    }
    std::string bytes;
    std::string reason;
    ok = ok && SyncFile(temporary) && cSafeFile::ReadRegular(temporary, MAX_BACKUP_BYTES, bytes, reason) &&
         cSafeFile::WriteNew(checksum + ".tmp", Sha256Hex(bytes) + "\n", 0644, reason);
    // The backup and then its checksum: a crash between the two renames leaves a pair that
    // does not match, which a restore refuses.
    ok = ok && ::rename(temporary.c_str(), targetPath.c_str()) == 0 &&
         ::rename((checksum + ".tmp").c_str(), checksum.c_str()) == 0;
    if (!ok)
    {
        LogStoreFailure("backup to " + targetPath + " failed" + (reason.empty() ? "" : ": " + reason));
        cSafeFile::Remove(temporary);
        cSafeFile::Remove(checksum + ".tmp");
        return false;
    }
    cSafeFile::SyncFolderOf(targetPath);
    return true;
}

namespace
{
// A copy of a backup, checked and brought up to the current tables and columns, open in
// *copy. False with the reason when the backup cannot be used.
bool PrepareRestore(const std::string& backupPath, const std::string& copyPath, sqlite3* store, sConnection* copy,
                    std::string* why)
{
    std::string bytes;
    if (!cSafeFile::ReadRegular(backupPath, MAX_BACKUP_BYTES, bytes, *why))
        return false;
    std::string sum;
    std::string sumReason;
    if (cSafeFile::ReadRegular(ChecksumPath(backupPath), 1024, sum, sumReason))
    {
        const std::string expected = sum.substr(0, sum.find_first_of(" \r\n"));
        if (expected != Sha256Hex(bytes))
            return *why = backupPath + " does not match its checksum", false;
    }
    else if (FileExists(ChecksumPath(backupPath)))
        return *why = sumReason, false;
    else // a backup written before checksums were kept: its own check must do
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "settings backup %s has no checksum\n",
                    backupPath.c_str());
    cSafeFile::Remove(copyPath + "-journal");
    if (!cSafeFile::WriteNew(copyPath, bytes, 0644, *why))
        return false;
    if (sqlite3_open_v2(copyPath.c_str(), &copy->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return *why = Reason(copy->db, SQLITE_CANTOPEN), false;
    sqlite3_extended_result_codes(copy->db, 1);
    std::string answer;
    if (!QueryText(copy->db, "PRAGMA journal_mode=DELETE", &answer) || !QueryText(copy->db, "PRAGMA quick_check", &answer) ||
        answer != "ok")
        return *why = backupPath + " is damaged (" + (answer.empty() ? Reason(copy->db, SQLITE_ERROR) : answer) + ")",
               false;
    if (!QueryText(copy->db, "SELECT count(*) FROM sqlite_schema WHERE name = 'inst_db'", &answer) || answer != "1")
        return *why = backupPath + " is no settings store", false;
    // The store has tables only: a trigger or view in a file from the card would act on every
    // later write.
    std::vector<std::string> extras;
    {
        cStatement list(copy->db, "SELECT type, name FROM sqlite_schema WHERE type IN ('trigger', 'view')");
        while (list.Step() == SQLITE_ROW)
            extras.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0))) == "view"
                                 ? "DROP VIEW " + QuotedIdentifier(reinterpret_cast<const char*>(
                                                      sqlite3_column_text(list.get(), 1)))
                                 : "DROP TRIGGER " + QuotedIdentifier(reinterpret_cast<const char*>(
                                                         sqlite3_column_text(list.get(), 1))));
    }
    for (const std::string& drop : extras)
        if (!Execute(copy->db, drop))
            return *why = "cannot remove what " + backupPath + " holds besides its tables: " + Reason(copy->db, SQLITE_ERROR), false;
    if (!BuildSchema(copy->db))
        return *why = "cannot bring " + backupPath + " up to date: " + Reason(copy->db, SQLITE_ERROR), false;
    // The page copy needs the store's page size.
    std::string storePageSize;
    if (!QueryText(store, "PRAGMA page_size", &storePageSize) || !QueryText(copy->db, "PRAGMA page_size", &answer))
        return *why = Reason(copy->db, SQLITE_ERROR), false;
    if (answer != storePageSize && (!Execute(copy->db, "PRAGMA page_size=" + std::to_string(std::stoi(storePageSize))) ||
                                    !Execute(copy->db, "VACUUM")))
        return *why = "cannot convert the page size of " + backupPath + ": " + Reason(copy->db, SQLITE_ERROR), false;
    return true;
}

// Copies every page of one database over another in one transaction of the target.
bool CopyPages(sqlite3* from, sqlite3* to, std::string* why)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr)
        return *why = Reason(to, SQLITE_ERROR), false;
    const int rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE && finished == SQLITE_OK)
        return true;
    *why = sqlite3_errstr(rc == SQLITE_DONE ? finished : rc);
    return false;
}
} // namespace

bool cPowerOn::RestoreBackup(const std::string& backupPath, const ChangeCheck& allowed)
{
    sStoreState& state = State();
    sqlite3* db = Connection();
    std::string why;
    if (db == nullptr)
        why = "the store is not open";
    else if (state.readOnly)
        why = "the store is read-only";
    const std::string copyPath = GetDbFilePath() + ".restore";
    sConnection copy;
    bool ok = why.empty() && PrepareRestore(backupPath, copyPath, db, &copy, &why) &&
              ChangeAllowed(allowed, db, copy.db, {}, &why);
    if (ok)
    {
        // The current store stays in a copy in memory until the restored one has opened.
        sConnection previous;
        ok = sqlite3_open(":memory:", &previous.db) == SQLITE_OK && CopyPages(db, previous.db, &why);
        FinalizeStatements(state);
        // One write transaction of the store: a crash leaves the old store or the restored one.
        ok = ok && CopyPages(copy.db, db, &why);
        std::string answer;
        if (ok && !(QueryText(db, "PRAGMA quick_check", &answer) && answer == "ok" && BuildSchema(db)))
        {
            why = "the restored store does not open (" + (answer.empty() ? Reason(db, SQLITE_ERROR) : answer) + ")";
            std::string back;
            if (!CopyPages(previous.db, db, &back))
                why += "; the previous store could not be put back: " + back;
            ok = false;
        }
    }
    sqlite3_close_v2(copy.db);
    copy.db = nullptr;
    cSafeFile::Remove(copyPath);
    cSafeFile::Remove(copyPath + "-journal");
    if (!ok)
        LogStoreFailure("restore from " + backupPath + " did not take: " + why);
    return ok;
}

bool cPowerOn::RemoveDatabase()
{
    sStoreState& state = State();
    if (state.db != nullptr)
        sqlite3_wal_checkpoint_v2(state.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    CloseDatabase();
    const std::string path = GetDbFilePath();
    bool ok = true;
    for (const char* suffix : {"", "-wal", "-shm"})
        ok = cSafeFile::Remove(path + suffix) && ok;
    cSafeFile::SyncFolderOf(path);
    return ok && !FileExists(path) && !FileExists(path + "-wal");
}

namespace
{
// Every table dropped, the schema built anew and the kept texts written back, in one
// transaction: a power cut leaves the old store or the sanitized one.
bool WipeKeeping(sqlite3* db, const std::vector<std::pair<const sPowerOnKey*, std::string>>& kept, std::string* why)
{
    if (!Execute(db, "BEGIN IMMEDIATE"))
        return *why = Reason(db, SQLITE_ERROR), false;
    std::vector<std::string> tables;
    {
        cStatement list(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        int rc;
        while ((rc = list.Step()) == SQLITE_ROW)
            tables.push_back(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0)));
        if (rc != SQLITE_DONE)
            tables.clear(), *why = Reason(db, rc);
    }
    bool ok = why->empty();
    for (const std::string& table : tables)
        ok = ok && Execute(db, "DROP TABLE " + QuotedIdentifier(table));
    ok = ok && BuildSchemaSteps(db);
    for (const auto& [key, text] : kept)
    {
        if (!ok)
            break;
        cStatement write(db, std::string("UPDATE ") + cPowerOn::TableName(key->table) + " SET " + Quoted(key->name) +
                                 " = ?1 WHERE id = 0");
        ok = write.Bind(1, text) && write.Run() && sqlite3_changes(db) == 1;
    }
    if (ok && Execute(db, "COMMIT"))
        return true;
    if (why->empty())
        *why = Reason(db, SQLITE_ERROR);
    Execute(db, "ROLLBACK");
    return false;
}
} // namespace

bool cPowerOn::Sanitize(const ChangeCheck& allowed)
{
    sStoreState& state = State();
    sqlite3* db = Connection();
    std::string why;
    if (db == nullptr)
        why = "the store is not open";
    else if (state.readOnly)
        why = "the store is read-only";
    // Every kept key read first: one that cannot be read stops the wipe before it begins.
    std::vector<std::pair<const sPowerOnKey*, std::string>> kept;
    for (ePowerOn key : SanitizeKeptKeys())
    {
        if (!why.empty())
            break;
        const sPowerOnKey* entry = FindKey(key);
        std::string text;
        const eRead read = ReadStored(*entry, Ui::DEVICE_HEAD, &text);
        if (read == eRead::FAILED)
            why = std::string("cannot read ") + entry->name + ": " + Reason(db, SQLITE_ERROR);
        else if (read == eRead::STORED)
            kept.emplace_back(entry, text);
    }
    bool ok = why.empty() && ChangeAllowed(allowed, db, nullptr, SanitizeKeptKeys(), &why);
    if (ok)
    {
        FinalizeStatements(state);
        // The wiped values are overwritten in the file, not only unlinked from it.
        std::string secureDelete = "0";
        QueryText(db, "PRAGMA secure_delete", &secureDelete);
        Execute(db, "PRAGMA secure_delete=ON");
        ok = WipeKeeping(db, kept, &why);
        Execute(db, "PRAGMA secure_delete=" + std::to_string(std::atoi(secureDelete.c_str())));
        if (ok)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    if (ok)
        SetConfigurationIndex(CONFIGURATION_WORKING);
    else
        LogStoreFailure("sanitize did not take, nothing changed: " + why);
    return ok;
}
