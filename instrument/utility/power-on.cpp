#include "instrument/utility/power-on.h"

#include "instrument/utility/error.h"
#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/safe-file.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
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

namespace
{
const char* const DB_FILE_NAME = "poweron.db";
constexpr int BUSY_TIMEOUT_MS = 50;

struct sStoreState
{
    sqlite3* db = nullptr;
    std::string path;
    std::string reportedFailurePath; // so a missing card is reported once, not on every call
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

// Problems the user must see: a store that cannot be opened (ERR_NO_SD_CARD, changes are
// not kept) and one that was damaged and replaced by defaults (ERR_NVMEM_RESTORE).
void ReportStoreProblem(eErrorCode code, const std::string& text)
{
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "settings store error %d: %s\n", code,
                text.c_str());
    cError error;
    error.SetOwner("poweron");
    error.SetSource(SOURCE_SYSTEM);
    error.SetError(code, text, true);
    error.Push();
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

bool BuildSchema(sqlite3* db)
{
    if (!Execute(db, "BEGIN IMMEDIATE"))
        return false;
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
    if (ok)
        return Execute(db, "COMMIT");
    Execute(db, "ROLLBACK");
    return false;
}

enum class eOpenResult
{
    OPENED,
    DAMAGED, // the file is there but cannot be used as a settings store
    FAILED   // nothing usable and nothing to move aside (no medium, full, locked, ...)
};

bool IsEnvironmentalFailure(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_FULL;
}

eOpenResult TryOpen(const std::string& path, sqlite3** out, std::string* why)
{
    const bool existed = FileExists(path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string answer;
    bool ok = rc == SQLITE_OK;
    if (ok)
    {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        ok = QueryText(db, "PRAGMA journal_mode=WAL", &answer) && answer == "wal" &&
             Execute(db, "PRAGMA synchronous=FULL") && QueryText(db, "PRAGMA quick_check", &answer) &&
             answer == "ok" && BuildSchema(db);
        if (!ok)
            rc = sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errcode(db) : SQLITE_CORRUPT;
    }
    if (ok)
    {
        *out = db;
        return eOpenResult::OPENED;
    }
    *why = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (!answer.empty() && answer != "ok" && answer != "wal")
        *why += " (" + answer + ")";
    sqlite3_close_v2(db);
    if (!existed || IsEnvironmentalFailure(rc))
        return eOpenResult::FAILED;
    return eOpenResult::DAMAGED;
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

void CloseConnection(sStoreState& state)
{
    if (state.db == nullptr)
        return;
    FinalizeStatements(state);
    // Closing the last connection checkpoints the log and deletes it.
    sqlite3_close_v2(state.db);
    state.db = nullptr;
    state.path.clear();
}

bool OpenConnection(sStoreState& state, const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0)
        cPathRoot::MakeDirectories(path.substr(0, slash));
    std::string why;
    eOpenResult result = TryOpen(path, &state.db, &why);
    if (result == eOpenResult::DAMAGED)
    {
        std::string movedTo;
        if (MoveAside(path, &movedTo))
        {
            ReportStoreProblem(ERR_NVMEM_RESTORE,
                               "settings store unreadable (" + why + "), moved to " + movedTo + "; defaults in use");
            result = TryOpen(path, &state.db, &why);
        }
    }
    if (result != eOpenResult::OPENED)
    {
        state.db = nullptr;
        if (state.reportedFailurePath != path)
        {
            state.reportedFailurePath = path;
            ReportStoreProblem(ERR_NO_SD_CARD, path + ": " + why);
        }
        return false;
    }
    state.path = path;
    state.reportedFailurePath.clear();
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
    sqlite3* db = Connection();
    if (db == nullptr)
        return false;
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
    if (db == nullptr)
        return true;
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

bool cPowerOn::Backup(const std::string& targetPath)
{
    sqlite3* source = Connection();
    if (source == nullptr || targetPath.empty())
        return false;
    // Built beside the target and renamed over it, so a crash leaves the old backup whole.
    const std::string temporary = targetPath + ".tmp";
    cSafeFile::Remove(temporary);
    cSafeFile::Remove(temporary + "-journal");
    sqlite3* target = nullptr;
    bool ok = sqlite3_open_v2(temporary.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    if (ok)
    {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        // A plain single-file database: the copy carries the source's WAL flag otherwise.
        std::string mode;
        ok = ok && QueryText(target, "PRAGMA journal_mode=DELETE", &mode) && mode == "delete";
    }
    ok = sqlite3_close_v2(target) == SQLITE_OK && ok;
    ok = ok && SyncFile(temporary);
    ok = ok && ::rename(temporary.c_str(), targetPath.c_str()) == 0;
    if (!ok)
    {
        cSafeFile::Remove(temporary);
        return false;
    }
    cSafeFile::SyncFolderOf(targetPath);
    return true;
}

namespace
{
bool IsUsableBackup(const std::string& path)
{
    if (!FileExists(path))
        return false;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    std::string answer;
    ok = ok && QueryText(db, "PRAGMA quick_check", &answer) && answer == "ok" &&
         QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'inst_db'", &answer) && answer == "1";
    sqlite3_close_v2(db);
    return ok;
}

bool CopyFileDurably(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    {
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
        out.flush();
        if (!out || in.bad())
            return false;
    }
    return SyncFile(to);
}
} // namespace

bool cPowerOn::RestoreBackup(const std::string& backupPath)
{
    if (!IsUsableBackup(backupPath))
        return false;
    const std::string path = GetDbFilePath();
    const std::string incoming = path + ".restore";
    if (!CopyFileDurably(backupPath, incoming))
    {
        cSafeFile::Remove(incoming);
        return false;
    }
    // Every connection closed (the log checkpointed and gone) before the file is replaced;
    // a log left over from the old file must never be replayed into the restored one.
    CloseDatabase();
    if (!cSafeFile::Remove(path + "-wal") || !cSafeFile::Remove(path + "-shm") ||
        ::rename(incoming.c_str(), path.c_str()) != 0)
    {
        cSafeFile::Remove(incoming);
        return false;
    }
    cSafeFile::SyncFolderOf(path);
    return SetupDatabase();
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

bool cPowerOn::Sanitize()
{
    std::vector<std::pair<ePowerOn, std::string>> kept;
    for (ePowerOn key : SanitizeKeptKeys())
    {
        std::string text;
        if (RestoreStoredText(key, &text))
            kept.emplace_back(key, text);
    }
    if (!RemoveDatabase())
        return false;
    SetConfigurationIndex(CONFIGURATION_WORKING);
    bool ok = SetupDatabase();
    for (const auto& [key, text] : kept)
        ok = StoreText(key, text, Ui::DEVICE_HEAD) && ok;
    return ok;
}
