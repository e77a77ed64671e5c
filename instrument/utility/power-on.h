#pragma once
// The settings store "poweron.db": every setting of the instrument as text under its key,
// stored the moment it is set. One SQLite connection serves every cPowerOn handle of the
// process; it opens on first use (also during static construction) and stays open until
// CloseDatabase() or the end of the process. It opens only while the SD card is mounted, and
// only in one program at a time (a lock on its folder).
//
// Values are kept as text: doubles with 17 significant digits, "%.16e" (0.1 ->
// "1.0000000000000001e-01"), booleans "1"/"0", integers in decimal. A key that was never stored reads as its default from the key table.
#include "instrument/utility/device.h"

#include <functional>
#include <string>
#include <vector>

// The settings keys, declared opaque so that adding a key rebuilds only the files that name one:
// their values are in power-on-keys.h.
enum class ePowerOn : unsigned;

// 0 is the working configuration the instrument runs with; 1 to 4 are stored copies of it.
enum eConfiguration
{
    CONFIGURATION_WORKING = 0,
    CONFIGURATION_1 = 1,
    CONFIGURATION_2 = 2,
    CONFIGURATION_3 = 3,
    CONFIGURATION_4 = 4
};
constexpr unsigned CONFIGURATION_COUNT = 5;

// The five tables of the store.
enum class ePowerOnTable
{
    RESTRICTED, // rstc_db: one row
    OPTIONS,    // opti_db: one row
    LOAD_CELL,  // lc_db: one row
    INSTRUMENT, // inst_db: one row per configuration
    DEVICE      // dev_db: one row per configuration and device
};

// One row of the key table. DEVICE keys have a row per device; a per-configuration key has a
// row per configuration (the others are read and written in configuration 0 whatever is
// selected, and are not copied with a configuration).
struct sPowerOnKey
{
    ePowerOn key;
    const char* name;        // also the column name; only these names ever reach SQL
    ePowerOnTable table;
    bool rowKey;             // a column that numbers the rows; not a setting
    bool perConfiguration;
    const char* defaultText; // nullptr: the key has no default
};

// Keys numbered in runs (the load cell's linearity points): LOAD_CELL_LIN_SEG_1 + i.
constexpr ePowerOn operator+(ePowerOn key, unsigned offset)
{
    return static_cast<ePowerOn>(static_cast<unsigned>(key) + offset);
}

class cPowerOn
{
public:
    cPowerOn() = default;

    // Every write is durable when it returns true (committed to the write-ahead log and
    // flushed to the medium). The device matters only for device keys; instrument-wide keys
    // use row 0 whatever device is given. A text longer than 64 KiB is refused, and so is every
    // write to a store on a read-only medium.
    bool Store(ePowerOn key, bool value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Store(ePowerOn key, unsigned int value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Store(ePowerOn key, int value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Store(ePowerOn key, double value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Store(ePowerOn key, const std::string& value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Store(ePowerOn key, const char* value, Ui::eDevice device = Ui::DEVICE_HEAD);

    // Reads the stored text, or the key's default when it was never stored, into *value.
    // True when the store was read and the text converted. The variable is written only when a
    // text (stored or default) converts; when the store cannot be read the default is given
    // and the answer is false. Booleans read any non-zero number as true; an unsigned reads a
    // decimal integer or an integral double.
    bool Restore(ePowerOn key, bool* value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Restore(ePowerOn key, unsigned int* value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Restore(ePowerOn key, double* value, Ui::eDevice device = Ui::DEVICE_HEAD);
    bool Restore(ePowerOn key, std::string* value, Ui::eDevice device = Ui::DEVICE_HEAD);

    // The key's default from the key table; false (variable untouched) when it has none or the
    // default does not convert.
    static bool GetDefaultValue(ePowerOn key, bool* value);
    static bool GetDefaultValue(ePowerOn key, unsigned int* value);
    static bool GetDefaultValue(ePowerOn key, double* value);

    // Selects the configuration whose rows the later reads and writes of per-configuration
    // keys use, for every handle. False (selection unchanged) above 4.
    static bool SetConfigurationIndex(eConfiguration configuration);
    static eConfiguration GetConfigurationIndex();

    // Copies every per-configuration setting (of the instrument row and the seven device rows)
    // from one configuration to another in one transaction. False when either index is above 4
    // or the copy failed.
    static bool CopyConfig(eConfiguration from, eConfiguration to);

    static std::string GetDbFilePath();
    // Opens the store (creating the folder, the file, every table, column and row as needed).
    static bool SetupDatabase();
    // Checkpoints and closes the connection; the next use opens it again.
    static void CloseDatabase();
    static bool IsOpen();

    // Moves the write-ahead log into the database file. Cheap when there is nothing to move;
    // meant for quiet moments of the event loop. False when the store is closed, failed to open
    // or read-only.
    static bool Checkpoint();

    // Asked before a whole-store change with the keys it would give another value (in any
    // row; a key never stored reads as its default); false refuses it, nothing changed.
    using ChangeCheck = std::function<bool(const std::vector<ePowerOn>& changed)>;

    // A consistent copy of the whole store in a file of its own, replaced atomically, with the
    // SHA-256 of its bytes in targetPath + ".sha256".
    static bool Backup(const std::string& targetPath);
    // Replaces the store's content with a copy made by Backup. The copy is checked (checksum,
    // quick_check) and brought up to the current tables and columns in a file of its own, then
    // copied into the open store in one transaction; the previous content is put back when the
    // result does not open. False, with the store as it was, when the backup is missing,
    // damaged, changed or cannot be used.
    static bool RestoreBackup(const std::string& backupPath, const ChangeCheck& allowed = nullptr);
    // Checkpoints, closes and deletes the database with its -wal and -shm files. True when
    // none of them remains. The next use builds a fresh store.
    static bool RemoveDatabase();
    // Wipes the store, keeping only the restricted keys (identity and lifetime counters,
    // SanitizeKeptKeys()), in one transaction. False, with nothing changed, when a kept key
    // cannot be read or the store cannot be written.
    static bool Sanitize(const ChangeCheck& allowed = nullptr);
    static const std::vector<ePowerOn>& SanitizeKeptKeys();

    // The key table: one entry per key, in key order.
    static const std::vector<sPowerOnKey>& Keys();
    static const sPowerOnKey* FindKey(ePowerOn key);
    static const char* TableName(ePowerOnTable table);

    // The stored text of a key without falling back to the default: false when never stored.
    static bool RestoreStoredText(ePowerOn key, std::string* value, Ui::eDevice device = Ui::DEVICE_HEAD);

private:
    static bool StoreText(ePowerOn key, const std::string& text, Ui::eDevice device);
    static bool RestoreText(ePowerOn key, std::string* text, Ui::eDevice device);
};

// Text forms of stored values, shared with whatever else needs the store's exact format.
std::string PowerOnDoubleText(double value);
bool PowerOnParseDouble(const std::string& text, double* value);
bool PowerOnParseUnsigned(const std::string& text, unsigned int* value);
bool PowerOnParseBool(const std::string& text, bool* value);
