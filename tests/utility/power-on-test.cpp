/*
 * Runs the settings store on real SQLite files under a temporary root and checks what survives
 * closing, copying, backup, restore, sanitizing, damage and a missing or read-only card. The open
 * database and the selected configuration belong to the class, not to a store object, so the
 * fixture resets both around every test. Values are read back as converted values with defaults,
 * as the bare stored text, or through a second SQLite connection. The store's file is replaced or
 * compared only while the store is closed, since recent writes may still be in the log beside it;
 * the next Store or Restore opens it again.
 */
#include "instrument/utility/error.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/safe-file.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <fcntl.h>
#include <sched.h>
#include <set>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Any failure of stat counts as absent, and a symbolic link is followed to its target.
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// A second, independent look at the file: what another process would read.
class cRawDb
{
public:
    // A failed open is not reported here. The handle it leaves makes the prepare in Text fail, so
    // the caller sees "<error>".
    explicit cRawDb(const std::string& path) { sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr); }
    ~cRawDb() { sqlite3_close_v2(db); }
    std::string Text(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        std::string answer = "<error>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW)
            {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                // The length is asked for after the text, as SQLite requires, and is passed on so
                // that a text with a NUL byte inside is not cut short.
                answer = text == nullptr ? "<null>" : std::string(text, sqlite3_column_bytes(statement, 0));
            }
            else if (rc == SQLITE_DONE)
                answer = "<none>";
        }
        // Finalizing is a no-op on the null statement left by a failed prepare.
        sqlite3_finalize(statement);
        return answer;
    }

private:
    sqlite3* db = nullptr;
};

// Gives each test an empty root and a closed store on the working configuration. Nothing is opened
// here, so a test can plant its own files before the first access.
class PowerOn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cPowerOn::CloseDatabase();
        cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    }
    void TearDown() override
    {
        // Tests may fail or return while another configuration is selected, so it is set back here
        // too.
        cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
        cPowerOn::CloseDatabase();
    }

    // Shows whether a value was really stored. On a fresh store LOCALE gives "<never stored>" here
    // but its default "0" through Text.
    std::string Stored(ePowerOn key, Ui::eDevice device = Ui::DEVICE_HEAD)
    {
        std::string text;
        return cPowerOn::RestoreStoredText(key, &text, device) ? text : "<never stored>";
    }
    std::string Text(ePowerOn key, Ui::eDevice device = Ui::DEVICE_HEAD)
    {
        std::string text;
        return store.Restore(key, &text, device) ? text : "<none>";
    }

    cTempRoot root;
    cPowerOn store;
};
} // namespace

// Walks the whole key table once and checks the rules that lookups by number and by name depend
// on.
TEST_F(PowerOn, KeyTableIsConsistent)
{
    // Starting at 0 and demanding strict growth proves the order, rules out duplicates and
    // excludes 0 as a key, all in one check.
    unsigned previous = 0;
    std::set<std::string> names;
    for (const sPowerOnKey& key : cPowerOn::Keys())
    {
        EXPECT_GT(static_cast<unsigned>(key.key), previous) << key.name;
        previous = static_cast<unsigned>(key.key);
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        // Compares addresses, so FindKey has to return the table's own entry and not an equal
        // copy.
        EXPECT_EQ(cPowerOn::FindKey(key.key), &key);
        // Only the instrument and device tables have configurations.
        EXPECT_TRUE(!key.perConfiguration || key.table == ePowerOnTable::INSTRUMENT ||
                    key.table == ePowerOnTable::DEVICE)
            << key.name;
        EXPECT_LT(previous, static_cast<unsigned>(ePowerOn::POWER_ON_END));
    }
    EXPECT_EQ(cPowerOn::FindKey(ePowerOn(0)), nullptr);
    EXPECT_EQ(cPowerOn::FindKey(ePowerOn::POWER_ON_END), nullptr);
    // Gaps in the numbering must not shift the lookup: 47 is the eleventh segment, and
    // LOAD_CELL_REF_0 is 99, so adding 10 gives 109, LOAD_CELL_REF_10.
    EXPECT_EQ(std::string(cPowerOn::FindKey(ePowerOn(47))->name), "LOAD_CELL_LIN_SEG_11");
    EXPECT_EQ(std::string(cPowerOn::FindKey(ePowerOn::LOAD_CELL_REF_0 + 10)->name), "LOAD_CELL_REF_10");
}

// Reading from a store with nothing in it must succeed with the default, converted to the type the
// caller asks for.
TEST_F(PowerOn, FreshStoreReadsDefaultsAsTheirTypes)
{
    struct
    {
        ePowerOn key;
        unsigned asUnsigned;
    } const unsignedKeys[] = {
        {ePowerOn::REMOTE_QX_UNIT, 3}, {ePowerOn::SERIAL_BAUD, 3}, {ePowerOn::DISPLAYED_RESOLUTION, 7},
        {ePowerOn::FILTER_LEVEL, 2},   {ePowerOn::GPIB_ADDRESS, 1}, {ePowerOn::TERM_CHAR, 0},
    };
    for (const auto& c : unsignedKeys)
    {
        // 99 is none of the expected defaults, so a Restore that answers true without writing is
        // noticed.
        unsigned u = 99;
        EXPECT_TRUE(store.Restore(c.key, &u)) << cPowerOn::FindKey(c.key)->name;
        EXPECT_EQ(u, c.asUnsigned) << cPowerOn::FindKey(c.key)->name;
    }
    double d = -1;
    EXPECT_TRUE(store.Restore(ePowerOn::REFERENCE_LEVEL_LOCAL_GRAVITY, &d));
    // Exact comparison works because the default text and this literal convert to the same double.
    EXPECT_EQ(d, 9.7923088);
    d = -1;
    EXPECT_TRUE(store.Restore(ePowerOn::LOAD_CELL_REF_0, &d));
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(store.Restore(ePowerOn::LOAD_CELL_REF_0 + 10, &d));
    EXPECT_EQ(d, 10.0);
    bool b = false;
    EXPECT_TRUE(store.Restore(ePowerOn::LOCAL_GRAVITY_WARNING, &b));
    EXPECT_TRUE(b);

    // A key without a default reads nothing and leaves the variable alone.
    d = 42.0;
    EXPECT_FALSE(store.Restore(ePowerOn::FILTER_WINDOW, &d, Ui::DEVICE_BARO));
    EXPECT_EQ(d, 42.0);
    // GetDefaultValue also refuses the key that only names a row, INST_CONFIGURATION, since it is
    // no setting.
    EXPECT_FALSE(cPowerOn::GetDefaultValue(ePowerOn::FILTER_WINDOW, &d));
    EXPECT_FALSE(cPowerOn::GetDefaultValue(ePowerOn::INST_CONFIGURATION, &b));
}

// Code that computes or hard-codes key numbers breaks silently when a key is inserted in the
// middle of the enum, so the numbers are pinned to their names here.
TEST_F(PowerOn, KeysCallersUseByNumberHaveTheirNumbers)
{
    struct
    {
        unsigned number;
        const char* name;
    } const fixed[] = {
        {2, "MODEL"}, {3, "SERIAL_NUMBER"}, {4, "DOM_MONTH"}, {5, "DOM_DAY"}, {6, "DOM_YEAR"},
        {7, "MASTER_PASSWORD"}, {8, "TOTAL_TIME"}, {9, "TOTAL_MOTOR_TIME"}, {10, "LOAD_CELL_OVERRANGE"},
        {11, "LOAD_CELL_UNDERRANGE"}, {12, "LOCAL_GRAVITY_WARNING"}, {13, "LOCAL_GRAVITY_WARNING_CAL"},
        {14, "SALES_SPECIAL"}, {15, "DEVIATION"}, {18, "OPT_METRIC"}, {32, "OPT_LOADCELL_AUTOZERO"},
        {34, "OPT_QX_COMPATIBILITY1"}, {37, "LOAD_CELL_LIN_SEG_1"}, {47, "LOAD_CELL_LIN_SEG_11"},
        {48, "LOAD_CELL_LIN_SLP_1"}, {57, "LOAD_CELL_LIN_SLP_10"}, {58, "LOAD_CELL_LIN_INT_1"},
        {67, "LOAD_CELL_LIN_INT_10"}, {68, "LOAD_CELL_FACTORY_LIN_SEG_1"}, {78, "LOAD_CELL_FACTORY_LIN_SEG_11"},
        {79, "LOAD_CELL_FACTORY_LIN_SLP_1"}, {88, "LOAD_CELL_FACTORY_LIN_SLP_10"},
        {89, "LOAD_CELL_FACTORY_LIN_INT_1"}, {98, "LOAD_CELL_FACTORY_LIN_INT_10"}, {99, "LOAD_CELL_REF_0"},
        {109, "LOAD_CELL_REF_10"}, {113, "LOCALE"}, {115, "CAL_PASSWORD"}, {116, "SERVICE_PASSWORD"},
        {125, "REMOTE_OUTPUT_FORMAT"}, {126, "REMOTE_COMMAND_SET"}, {127, "REMOTE_QX_UNIT"},
        {128, "GPIB_ADDRESS"}, {129, "SERIAL_BAUD"}, {130, "SERIAL_DATA_BITS"}, {131, "SERIAL_STOP_BITS"},
        {132, "SERIAL_PARITY"}, {133, "SERIAL_ECHO"}, {137, "AUX_DISPLAY1"}, {139, "AUX_DISPLAY3"},
        {145, "DISPLAY_BAR_GRAPH"}, {146, "DISPLAY_TARE"}, {147, "DISPLAY_UPTIME_CLOCK"}, {148, "DISPLAY_BRIGHT"},
        {149, "ASSET_TAG"}, {150, "TERM_CHAR"}, {151, "RESET_TIME"}, {152, "RESET_MOTOR_TIME"},
        {153, "MOTOR_DIRECTION"}, {170, "LOAD_CELL_MASS_UNITS"}, {184, "SCREENSHOT_CODE"}, {185, "REMOTE_VIEW_CODE"},
        {186, "SERVICE_ACCESS_CODE"}, {187, "CAL_ACCESS_CODE"}, {188, "FACTORY_CAL_ACCESS_CODE"},
    };
    for (const auto& key : fixed)
    {
        const sPowerOnKey* entry = cPowerOn::FindKey(ePowerOn(key.number));
        // Has to stop the test when the key is missing, because the next line dereferences the
        // entry.
        ASSERT_NE(entry, nullptr) << key.number;
        EXPECT_STREQ(entry->name, key.name) << key.number;
    }

    // A configuration is every setting of inst_db (LOCALE .. CURRENT_HEAD) and of dev_db
    // (UNITS .. FILTER_LEN); nothing else has one.
    for (const sPowerOnKey& key : cPowerOn::Keys())
    {
        const unsigned n = static_cast<unsigned>(key.key);
        // Both ends belong to the range. This relies on the enum keeping each table's settings
        // next to each other.
        const bool inInstrumentRange = n >= static_cast<unsigned>(ePowerOn::LOCALE) &&
                                       n <= static_cast<unsigned>(ePowerOn::CURRENT_HEAD);
        const bool inDeviceRange = n >= static_cast<unsigned>(ePowerOn::UNITS) &&
                                   n <= static_cast<unsigned>(ePowerOn::FILTER_LEN);
        // Equality checks both directions: a setting inside the range must be in this table, and
        // one outside must not be. The row key is left out because it selects the row instead of
        // holding a value.
        EXPECT_EQ(key.table == ePowerOnTable::INSTRUMENT && !key.rowKey, inInstrumentRange) << key.name;
        EXPECT_EQ(key.table == ePowerOnTable::DEVICE && !key.rowKey, inDeviceRange) << key.name;
        EXPECT_EQ(key.perConfiguration, inInstrumentRange || inDeviceRange) << key.name;
    }
}

// Compares the texts and not the numbers, so "2" and "2.0" count as different defaults even though
// they convert to the same value.
TEST_F(PowerOn, DefaultsCallersRelyOnAreTheirTextsByteForByte)
{
    struct
    {
        ePowerOn key;
        const char* text;
    } const defaults[] = {
        {ePowerOn::REFERENCE_LEVEL_LOCAL_GRAVITY, "9.7923088"},
        {ePowerOn::DEFAULT_LIMITS, "0"},
        {ePowerOn::RELATIVE_HUMIDITY_LIMIT, "20"},
        {ePowerOn::CUSTOM_RELATIVE_HUMIDITY_LIMIT, "20"},
        {ePowerOn::AMBIENT_PRESS_LIMIT, "0.01"},
        {ePowerOn::CUSTOM_AMBIENT_PRESS_LIMIT, "0.01"},
        {ePowerOn::AMBIENT_TEMPERATURE_LIMIT, "2"},
        {ePowerOn::CUSTOM_AMBIENT_TEMPERATURE_LIMIT, "2"},
        {ePowerOn::HEAD_TEMPERATURE_LIMIT, "2"},
        {ePowerOn::CUSTOM_HEAD_TEMPERATURE_LIMIT, "2"},
        // Outside the window and vacuum setters' ranges on purpose: a custom set applied before
        // any custom value was stored has these two refused.
        {ePowerOn::STABLE_LIMIT, "0.0001"},
        {ePowerOn::CUSTOM_STABLE_LIMIT, "0.0001"},
        {ePowerOn::VACUUM_LIMIT, "2.0"},
        {ePowerOn::CUSTOM_VACUUM_LIMIT, "2.0"},
        {ePowerOn::STABLE_DELAY, "2.0"},
        {ePowerOn::CUSTOM_STABLE_DELAY, "2.0"},
        {ePowerOn::DISPLAYED_RESOLUTION, "7"},
        {ePowerOn::FILTER_TYPE, "0"},
        {ePowerOn::FILTER_LEVEL, "2"},
        {ePowerOn::RATE_UNITS, "3"},
        {ePowerOn::MEASURE_TYPE, "UNDEFINED"},
        {ePowerOn::CURRENT_HEAD, ""},
        {ePowerOn::REFERENCE_LEVEL_HEIGHT, "0"},
        {ePowerOn::REFERENCE_LEVEL_GAS_TEMPERATURE, "20.0"},
        {ePowerOn::REFERENCE_LEVEL_UNITS, "1"},
        {ePowerOn::REFERENCE_LEVEL_GAS_TYPE, "0"},
        {ePowerOn::REMOTE_OUTPUT_FORMAT, "0"},
        {ePowerOn::REMOTE_COMMAND_SET, "0"},
        {ePowerOn::REMOTE_QX_UNIT, "3"},
        {ePowerOn::GPIB_ADDRESS, "1"},
        {ePowerOn::SERIAL_BAUD, "3"},
        {ePowerOn::SERIAL_DATA_BITS, "1"},
        {ePowerOn::SERIAL_STOP_BITS, "0"},
        {ePowerOn::SERIAL_PARITY, "0"},
        {ePowerOn::SERIAL_ECHO, "0"},
        {ePowerOn::TERM_CHAR, "0"},
        {ePowerOn::LOAD_CELL_OVERRANGE, "0"},
        {ePowerOn::LOAD_CELL_UNDERRANGE, "0"},
        {ePowerOn::LOAD_CELL_LIN_SEG_1 + 10, "0.0"},
        {ePowerOn::LOAD_CELL_LIN_SLP_1 + 9, "1.0"},
        {ePowerOn::LOAD_CELL_FACTORY_LIN_SLP_1, "1.0"},
        {ePowerOn::LOAD_CELL_FACTORY_LIN_INT_1 + 9, "0.0"},
        {ePowerOn::LOAD_CELL_REF_0 + 3, "3.0"},
        {ePowerOn::LOAD_CELL_REF_0 + 10, "10.0"},
        {ePowerOn::LOAD_CELL_MASS_UNITS, "1"},
        {ePowerOn::OPT_QX_COMPATIBILITY1, "0"},
    };
    // Read through a fresh store as every caller meets them, in every device row.
    for (const auto& d : defaults)
    {
        const sPowerOnKey* entry = cPowerOn::FindKey(d.key);
        ASSERT_NE(entry, nullptr);
        // Two devices are tried to show that a default does not depend on the row. For keys
        // without device rows, the device makes no difference.
        for (Ui::eDevice device : {Ui::DEVICE_HEAD, Ui::DEVICE_VACUUM})
        {
            // Preset to a text that is no default, so that the empty default of CURRENT_HEAD is
            // seen to be written.
            std::string text = "untouched";
            EXPECT_TRUE(store.Restore(d.key, &text, device)) << entry->name;
            EXPECT_EQ(text, d.text) << entry->name;
        }
        // Reading a default must not store it; otherwise a later change of the default would never
        // reach this instrument.
        EXPECT_EQ(Stored(d.key), "<never stored>") << entry->name;
    }
    // Restored at start and replaced by its default when outside 10..100: the default must lie inside.
    double bright = 0;
    // Must stop the test on failure, as the range check below needs a value that was really
    // delivered.
    ASSERT_TRUE(cPowerOn::GetDefaultValue(ePowerOn::DISPLAY_BRIGHT, &bright));
    EXPECT_GE(bright, 10.0);
    EXPECT_LE(bright, 100.0);
}

// Pins the text format on the card as well as the value. Doubles are written with 17 significant
// digits, enough to get the same double back: 0.1 becomes 1.0000000000000001e-01.
TEST_F(PowerOn, EveryTypeSurvivesCloseAndReopenAsItsText)
{
    struct
    {
        const char* what;
        ePowerOn key;
        std::function<bool(cPowerOn&)> store;
        std::function<bool(cPowerOn&)> readBack;
        const char* text;
    } const cases[] = {
        {"bool true", ePowerOn::DISPLAY_TARE, [](cPowerOn& p) { return p.Store(ePowerOn::DISPLAY_TARE, true); },
         [](cPowerOn& p) { bool v = false; return p.Restore(ePowerOn::DISPLAY_TARE, &v) && v; }, "1"},
        {"bool false", ePowerOn::LOCAL_GRAVITY_WARNING,
         [](cPowerOn& p) { return p.Store(ePowerOn::LOCAL_GRAVITY_WARNING, false); },
         [](cPowerOn& p) { bool v = true; return p.Restore(ePowerOn::LOCAL_GRAVITY_WARNING, &v) && !v; }, "0"},
        {"unsigned", ePowerOn::TOTAL_TIME, [](cPowerOn& p) { return p.Store(ePowerOn::TOTAL_TIME, 4294967295u); },
         [](cPowerOn& p) { unsigned v = 0; return p.Restore(ePowerOn::TOTAL_TIME, &v) && v == 4294967295u; },
         "4294967295"},
        {"int", ePowerOn::AUX_DISPLAY2, [](cPowerOn& p) { return p.Store(ePowerOn::AUX_DISPLAY2, -7); },
         [](cPowerOn& p) { double v = 0; return p.Restore(ePowerOn::AUX_DISPLAY2, &v) && v == -7; }, "-7"},
        {"double", ePowerOn::USER_UNITS_SLOPE_1, [](cPowerOn& p) { return p.Store(ePowerOn::USER_UNITS_SLOPE_1, 0.1); },
         [](cPowerOn& p) { double v = 0; return p.Restore(ePowerOn::USER_UNITS_SLOPE_1, &v) && v == 0.1; },
         "1.0000000000000001e-01"},
        {"double, exact in 17 digits", ePowerOn::REFERENCE_LEVEL_HEIGHT,
         [](cPowerOn& p) { return p.Store(ePowerOn::REFERENCE_LEVEL_HEIGHT, -1234.5678901234567); },
         [](cPowerOn& p) {
             // Compared without a tolerance, since the stored text has to give back exactly the
             // same double.
             double v = 0;
             return p.Restore(ePowerOn::REFERENCE_LEVEL_HEIGHT, &v) && v == -1234.5678901234567;
         },
         "-1.2345678901234567e+03"},
        {"text", ePowerOn::CURRENT_HEAD, [](cPowerOn& p) { return p.Store(ePowerOn::CURRENT_HEAD, "head123.hdf"); },
         [](cPowerOn& p) { std::string v; return p.Restore(ePowerOn::CURRENT_HEAD, &v) && v == "head123.hdf"; },
         "head123.hdf"},
    };
    // Every value is stored before the single close, so the second loop can only be served from
    // the files.
    for (const auto& c : cases)
        EXPECT_TRUE(c.store(store)) << c.what;
    cPowerOn::CloseDatabase();
    for (const auto& c : cases)
    {
        EXPECT_TRUE(c.readBack(store)) << c.what;
        // Checks the stored text itself; the read above would also succeed with another spelling
        // of the same number.
        EXPECT_EQ(Stored(c.key), c.text) << c.what;
    }
}

// The store keeps texts, and the conversion happens on reading. A text that does not fit the
// requested type is refused, and the caller's variable stays as it was.
TEST_F(PowerOn, StoredTextsConvertOnRestoreOrAreRefused)
{
    // Unsigned and bool follow different rules: "2.5", "-1" and "4294967296", which is one more
    // than 32 bits can hold, are no unsigned values but still count as true because they are
    // numbers other than zero.
    struct
    {
        const char* text;
        bool unsignedOk;
        unsigned asUnsigned;
        bool boolOk;
        bool asBool;
    } const cases[] = {
        {"3", true, 3, true, true},
        {" 12 ", true, 12, true, true},
        {"0", true, 0, true, false},
        {"1.0000000000000000e+00", true, 1, true, true},
        {"2.5", false, 0, true, true},
        {"-1", false, 0, true, true},
        {"4294967296", false, 0, true, true},
        {"UNDEFINED", false, 0, false, false},
        {"", false, 0, false, false},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(store.Store(ePowerOn::MEASURE_TYPE, std::string(c.text)));
        unsigned u = 99;
        EXPECT_EQ(store.Restore(ePowerOn::MEASURE_TYPE, &u), c.unsignedOk) << c.text;
        // A refused conversion must leave the 99 in place instead of half a result such as the 2
        // of "2.5".
        EXPECT_EQ(u, c.unsignedOk ? c.asUnsigned : 99u) << c.text;
        bool b = false;
        EXPECT_EQ(store.Restore(ePowerOn::MEASURE_TYPE, &b), c.boolOk) << c.text;
        // The value is compared only when the conversion succeeded; for a refused text, only the
        // answer counts.
        if (c.boolOk)
        {
            EXPECT_EQ(b, c.asBool) << c.text;
        }
    }
    // The default "UNDEFINED" of the pressure type is no number either.
    cPowerOn::RemoveDatabase();
    // Here the default exists but is no number, so the answer is false even though the store
    // opened.
    unsigned type = 99;
    EXPECT_FALSE(store.Restore(ePowerOn::MEASURE_TYPE, &type));
    EXPECT_EQ(type, 99u);
}

TEST_F(PowerOn, HostileTextRoundTripsByteForByteAndEveryTableRemains)
{
    // Holds both kinds of quote, statement ends, comment marks and a two-byte UTF-8 character. The
    // NUL is appended as a separate string because a literal would end at it.
    const std::string hostile = std::string("O'Brien\"; DROP TABLE inst_db;--\n'); DELETE FROM dev_db; --\xC3\xA9") +
                                std::string(1, '\0') + "end";
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, hostile));
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, hostile));
    ASSERT_TRUE(store.Store(ePowerOn::UNITS, hostile, Ui::DEVICE_BARO));
    cPowerOn::CloseDatabase();
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), hostile);
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), hostile);
    EXPECT_EQ(Text(ePowerOn::UNITS, Ui::DEVICE_BARO), hostile);
    // The neighbouring device row still gives its default, so the write touched only the row it
    // named.
    EXPECT_EQ(Text(ePowerOn::UNITS, Ui::DEVICE_VACUUM), "14");
    cRawDb raw(cPowerOn::GetDbFilePath());
    EXPECT_EQ(raw.Text("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                       "('rstc_db', 'opti_db', 'lc_db', 'inst_db', 'dev_db')"),
              "5");
    // One row for each pair of configuration and device: 5 configurations times 7 devices make 35.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM dev_db"), "35");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM inst_db"), "5");
}

// The device argument picks the row for keys of the device table and is ignored for the others.
TEST_F(PowerOn, DeviceKeysUseTheDeviceRowAndOthersRowZero)
{
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_TYPE, 2u, Ui::DEVICE_BARO));
    // 9 is neither the stored 2 nor the default 0, so each read has to deliver its own value.
    unsigned type = 9;
    EXPECT_TRUE(store.Restore(ePowerOn::FILTER_TYPE, &type, Ui::DEVICE_BARO));
    EXPECT_EQ(type, 2u);
    EXPECT_TRUE(store.Restore(ePowerOn::FILTER_TYPE, &type, Ui::DEVICE_VACUUM));
    EXPECT_EQ(type, 0u);

    // An instrument-wide key has one row whatever device is named.
    ASSERT_TRUE(store.Store(ePowerOn::GPIB_ADDRESS, 7u, Ui::DEVICE_VACUUM));
    EXPECT_EQ(Stored(ePowerOn::GPIB_ADDRESS, Ui::DEVICE_HEAD), "7");

    // The devices are numbered 0 to 6, so 7 has no row. The lines below try the two row keys and
    // key 0, none of which may be written.
    EXPECT_FALSE(store.Store(ePowerOn::FILTER_TYPE, 1u, static_cast<Ui::eDevice>(7)));
    EXPECT_FALSE(store.Store(ePowerOn::DEV_DEVICE, 1u));
    EXPECT_FALSE(store.Store(ePowerOn::INST_CONFIGURATION, 1u));
    EXPECT_FALSE(store.Store(ePowerOn(0), 1u));
    cRawDb raw(cPowerOn::GetDbFilePath());
    // The refused calls must not have created rows on the way; there is still one for each of the
    // 5 configurations.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM inst_db"), "5");
}

// Saves the working configuration, changes it, and copies it back. Values in both configuration
// tables return, while the serial number keeps its newer text.
TEST_F(PowerOn, ConfigurationsAreSeparateAndCopyBackRestoresThem)
{
    ASSERT_TRUE(store.Store(ePowerOn::LOCALE, 4u));
    ASSERT_TRUE(store.Store(ePowerOn::CURRENT_HEAD, "head42.hdf"));
    // Two different devices are used, so a copy that handled only one device row would be noticed.
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEVEL, 3u, Ui::DEVICE_AMB_TEMP));
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEN, 25u, Ui::DEVICE_VACUUM));
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000123"));
    ASSERT_TRUE(store.Store(ePowerOn::CAL_PASSWORD, "old"));

    ASSERT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_WORKING, CONFIGURATION_2));
    // Each value set above is changed after the copy, so the reads further down can tell a
    // restored value from one that was never touched.
    ASSERT_TRUE(store.Store(ePowerOn::LOCALE, 9u));
    ASSERT_TRUE(store.Store(ePowerOn::CURRENT_HEAD, ""));
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEVEL, 0u, Ui::DEVICE_AMB_TEMP));
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEN, 50u, Ui::DEVICE_VACUUM));
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000999"));
    ASSERT_TRUE(store.Store(ePowerOn::CAL_PASSWORD, "new"));

    // Configuration 3 was never written: its rows read the defaults.
    ASSERT_TRUE(cPowerOn::SetConfigurationIndex(CONFIGURATION_3));
    EXPECT_EQ(Text(ePowerOn::LOCALE), "0");
    EXPECT_EQ(Text(ePowerOn::CAL_PASSWORD), "000000");
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000999"); // not per configuration
    ASSERT_TRUE(cPowerOn::SetConfigurationIndex(CONFIGURATION_2));
    // The change to the working LOCALE after the copy did not reach configuration 2.
    EXPECT_EQ(Text(ePowerOn::LOCALE), "4");
    ASSERT_TRUE(cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING));

    ASSERT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_2, CONFIGURATION_WORKING));
    EXPECT_EQ(Text(ePowerOn::LOCALE), "4");
    EXPECT_EQ(Text(ePowerOn::CURRENT_HEAD), "head42.hdf");
    EXPECT_EQ(Text(ePowerOn::FILTER_LEVEL, Ui::DEVICE_AMB_TEMP), "3");
    EXPECT_EQ(Text(ePowerOn::FILTER_LEN, Ui::DEVICE_VACUUM), "25");
    EXPECT_EQ(Text(ePowerOn::FILTER_LEVEL, Ui::DEVICE_BARO), "2");
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000999");
    EXPECT_EQ(Text(ePowerOn::CAL_PASSWORD), "old"); // part of the configuration

    // Copying a never-written configuration brings back "never stored", i.e. the defaults.
    ASSERT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_4, CONFIGURATION_WORKING));
    // The copy carries over the absence of a value too. If it skipped empty columns, the old "4"
    // would still be here.
    EXPECT_EQ(Stored(ePowerOn::LOCALE), "<never stored>");
    EXPECT_EQ(Text(ePowerOn::FILTER_LEVEL, Ui::DEVICE_AMB_TEMP), "2");
}

// Valid indices are 0 to 4. A refused index changes neither the data nor the selection.
TEST_F(PowerOn, ConfigurationIndicesAboveFourAreRefused)
{
    ASSERT_TRUE(store.Store(ePowerOn::LOCALE, 4u));
    EXPECT_FALSE(cPowerOn::CopyConfig(CONFIGURATION_WORKING, static_cast<eConfiguration>(5)));
    EXPECT_FALSE(cPowerOn::CopyConfig(static_cast<eConfiguration>(5), CONFIGURATION_WORKING));
    EXPECT_FALSE(cPowerOn::SetConfigurationIndex(static_cast<eConfiguration>(5)));
    EXPECT_EQ(cPowerOn::GetConfigurationIndex(), CONFIGURATION_WORKING);
    EXPECT_EQ(Text(ePowerOn::LOCALE), "4");
    // Copying a configuration onto itself counts as success.
    EXPECT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_1, CONFIGURATION_1));
}

TEST_F(PowerOn, BackupRightAfterAWriteHoldsItAndRestoreBringsItBack)
{
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "before"));
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEN, 10u, Ui::DEVICE_BARO));
    // Still in the write-ahead log: a copy of the main file alone would miss it.
    ASSERT_TRUE(cFileSystem::backupNonVolatile());
    {
        // The backup is opened on its own, and the block ends the connection before the restore
        // below uses the file.
        cRawDb backup(cFileSystem::backupPath());
        EXPECT_EQ(backup.Text("SELECT \"ASSET_TAG\" FROM inst_db WHERE \"INST_CONFIGURATION\" = 0"), "before");
    }
    // The backup has to be complete in one file; a log beside it would be lost when only the .bak
    // is kept or copied.
    EXPECT_FALSE(Exists(cFileSystem::backupPath() + "-wal"));

    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "after"));
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEN, 20u, Ui::DEVICE_BARO));
    // The restore replaces the database under a store that is in use, and the reads below go
    // through the same object without any reopening by the caller.
    ASSERT_TRUE(cFileSystem::restoreNonVolatileBackup());
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), "before");
    EXPECT_EQ(Text(ePowerOn::FILTER_LEN, Ui::DEVICE_BARO), "10");
    // The restored store is a working store.
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "again"));
    // Closing and reading again shows that the write after the restore went to the restored file
    // and not to a replaced one.
    cPowerOn::CloseDatabase();
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), "again");
}

// Covers a backup that does not exist and one that is not a database; both must be refused before
// the current store is touched.
TEST_F(PowerOn, RestoreWithoutUsableBackupFailsAndLeavesTheStore)
{
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "kept"));
    EXPECT_FALSE(cFileSystem::restoreNonVolatileBackup());
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), "kept");

    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db.bak", "not a database at all, just text"));
    EXPECT_FALSE(cFileSystem::restoreNonVolatileBackup());
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), "kept");
}

// Sanitizing clears each setting in each configuration except the kept keys, and a kept key that
// was never stored must come back as never stored, not as its default.
TEST_F(PowerOn, SanitizeKeepsExactlyTheRestrictedKeys)
{
    // Every restricted key stored, but one left at "never stored".
    for (ePowerOn key : cPowerOn::SanitizeKeptKeys())
    {
        if (key != ePowerOn::DEVIATION)
        {
            // The text contains the key's name, so values swapped between kept columns would be
            // noticed.
            ASSERT_TRUE(store.Store(key, std::string("kept-") + cPowerOn::FindKey(key)->name));
        }
    }
    ASSERT_TRUE(store.Store(ePowerOn::LOCALE, 5u));
    ASSERT_TRUE(store.Store(ePowerOn::OPT_ZUNO, true));
    ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_LIN_SLP_1, 1.5));
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_TYPE, 2u, Ui::DEVICE_BARO));
    // Fills a second configuration as well, since a wipe of the working one alone would leave
    // these copies behind.
    ASSERT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_WORKING, CONFIGURATION_1));
    // Another configuration is selected on purpose: Sanitize has to return the selection to the
    // working one.
    ASSERT_TRUE(cPowerOn::SetConfigurationIndex(CONFIGURATION_3));

    ASSERT_TRUE(cPowerOn::Sanitize());
    EXPECT_EQ(cPowerOn::GetConfigurationIndex(), CONFIGURATION_WORKING);
    for (const sPowerOnKey& key : cPowerOn::Keys())
    {
        if (key.rowKey)
            continue;
        const bool kept = key.table == ePowerOnTable::RESTRICTED && key.key != ePowerOn::DEVIATION;
        // Restricted keys are not per configuration, so the same kept text is expected under each
        // index, while other keys must be empty under each.
        for (unsigned configuration = 0; configuration < CONFIGURATION_COUNT; ++configuration)
        {
            cPowerOn::SetConfigurationIndex(static_cast<eConfiguration>(configuration));
            EXPECT_EQ(Stored(key.key, Ui::DEVICE_BARO), kept ? std::string("kept-") + key.name : "<never stored>")
                << key.name << " in configuration " << configuration;
        }
    }
    // Pins the number of kept keys, so that adding one to the list is a deliberate step.
    EXPECT_EQ(cPowerOn::SanitizeKeptKeys().size(), 19u);
}

// SQLite can leave deleted text in unused parts of its file. The test therefore searches the raw
// bytes, where a query would already report the value as gone.
TEST_F(PowerOn, SanitizeOfTheFileSystemKeepsIdentityAndWipesTheRestFromTheFile)
{
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000777"));
    ASSERT_TRUE(store.Store(ePowerOn::TOTAL_TIME, 123456u));
    // A long, unusual text, so that finding it in the file cannot be chance.
    const std::string secret = "asset tag that must leave the card";
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, secret));
    ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_LIN_SLP_1, 1.25));
    ASSERT_TRUE(cFileSystem::sanitizeNonVolatile());
    EXPECT_EQ(Stored(ePowerOn::SERIAL_NUMBER), "41000777");
    EXPECT_EQ(Stored(ePowerOn::TOTAL_TIME), "123456");
    EXPECT_EQ(Stored(ePowerOn::ASSET_TAG), "<never stored>");
    EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_LIN_SLP_1), "<never stored>");
    // The store goes on as a working store, and the wiped text is gone from the medium.
    ASSERT_TRUE(store.Store(ePowerOn::LOCALE, 3u));
    cPowerOn::CloseDatabase();
    // The log is searched along with the main file, since an old page there could still hold the
    // text.
    for (const char* suffix : {"", "-wal"})
        EXPECT_EQ(root.ReadFile("/media/sdcard1/nvmem/poweron.db" + std::string(suffix)).find(secret),
                  std::string::npos)
            << suffix;
    EXPECT_EQ(Text(ePowerOn::LOCALE), "3");
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000777");
}

// Another connection holds the write lock, so the wipe cannot be done and must not be done in
// part.
TEST_F(PowerOn, SanitizeOfALockedStoreChangesNothing)
{
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000888"));
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "still here"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(cPowerOn::GetDbFilePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without a write; a plain BEGIN would lock
    // nothing yet.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(cPowerOn::Sanitize());
    EXPECT_FALSE(cFileSystem::sanitizeNonVolatile());
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(Stored(ePowerOn::ASSET_TAG), "still here");
    EXPECT_EQ(Stored(ePowerOn::SERIAL_NUMBER), "41000888");
    // Once the lock is released the same call succeeds, so the refusal left no lasting state
    // behind.
    ASSERT_TRUE(cPowerOn::Sanitize());
    EXPECT_EQ(Stored(ePowerOn::ASSET_TAG), "<never stored>");
    EXPECT_EQ(Stored(ePowerOn::SERIAL_NUMBER), "41000888");
}

TEST_F(PowerOn, RestoreBringsAnOlderBackupUpToDate)
{
    // Both values differ from the backup. The serial number has to be replaced, and the filter
    // length has to disappear because the backup has no device table.
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "current"));
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEN, 9u, Ui::DEVICE_BARO));
    // A backup of an older program: fewer tables, columns and rows, another page size, no
    // checksum beside it, and a trigger that would wipe the serial number at every write.
    sqlite3* old = nullptr;
    // Built with SQLite directly, since the store itself would create its current tables.
    ASSERT_EQ(sqlite3_open(cFileSystem::backupPath().c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old,
                           "PRAGMA page_size=1024;"
                           "CREATE TABLE rstc_db (id INTEGER PRIMARY KEY, \"SERIAL_NUMBER\" TEXT);"
                           "INSERT INTO rstc_db VALUES (0, '41000321');"
                           "CREATE TABLE inst_db (\"INST_CONFIGURATION\" INTEGER PRIMARY KEY, \"LOCALE\" TEXT);"
                           "INSERT INTO inst_db VALUES (0, '6');"
                           "CREATE TRIGGER wipe AFTER UPDATE ON inst_db BEGIN "
                           "UPDATE rstc_db SET \"SERIAL_NUMBER\" = NULL; END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);

    ASSERT_TRUE(cFileSystem::restoreNonVolatileBackup());
    // The serial number would read as its default if the trigger had run while the missing parts
    // were added.
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000321");
    EXPECT_EQ(Text(ePowerOn::LOCALE), "6");
    EXPECT_EQ(Stored(ePowerOn::FILTER_LEN, Ui::DEVICE_BARO), "<never stored>");
    EXPECT_EQ(Text(ePowerOn::FILTER_LEVEL, Ui::DEVICE_BARO), "2");
    // A whole, writable store in write-ahead-log mode, also after it is opened again.
    ASSERT_TRUE(store.Store(ePowerOn::FILTER_LEN, 4u, Ui::DEVICE_AMB_TEMP));
    // Writes to inst_db once more, which would set off the trigger if it had survived; the last
    // line of the test checks the serial number again for that reason.
    ASSERT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_WORKING, CONFIGURATION_4));
    // The log exists only while the store is open in this mode, so it is looked for before the
    // close.
    EXPECT_TRUE(Exists(cPowerOn::GetDbFilePath() + "-wal"));
    cPowerOn::CloseDatabase();
    EXPECT_EQ(Text(ePowerOn::FILTER_LEN, Ui::DEVICE_AMB_TEMP), "4");
    cRawDb raw(cPowerOn::GetDbFilePath());
    // The backup had no dev_db at all, so the table and its 35 rows were created by the restore or
    // the opening after it.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM dev_db"), "35");
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"), "0");
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000321");
}

// A changed byte can leave a database that SQLite considers sound, so the restore has to depend on
// the checksum stored beside the backup.
TEST_F(PowerOn, RestoreRefusesABackupWithAChangedByte)
{
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000555"));
    ASSERT_TRUE(cFileSystem::backupNonVolatile());
    // 65 bytes hold the 64 hexadecimal digits of a SHA-256 digest and one byte more.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/nvmem/poweron.db.bak.sha256").size(), 65u);
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000666"));

    // One digit of a stored value changed: a sound database, a wrong serial number.
    std::string backup = root.ReadFile("/media/sdcard1/nvmem/poweron.db.bak");
    const size_t at = backup.find("41000555");
    ASSERT_NE(at, std::string::npos);
    // Changes the last of the eight digits, so 41000555 becomes 41000559 at the same length and
    // the database structure stays intact.
    backup[at + 7] = '9';
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db.bak", backup));
    {
        cRawDb check(cFileSystem::backupPath());
        // Confirms that SQLite's own check accepts the changed file; otherwise the refusal below
        // could come from that check.
        ASSERT_EQ(check.Text("PRAGMA quick_check"), "ok");
    }
    EXPECT_FALSE(cFileSystem::restoreNonVolatileBackup());
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000666");
    // A refused restore must not leave its working copy beside the store.
    EXPECT_FALSE(Exists(cPowerOn::GetDbFilePath() + ".restore"));

    // A fresh backup restores.
    ASSERT_TRUE(cFileSystem::backupNonVolatile());
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000777"));
    ASSERT_TRUE(cFileSystem::restoreNonVolatileBackup());
    // The second backup was taken when the value was 41000666, so that is what returns, and its
    // checksum has replaced the older one.
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000666");
}

TEST_F(PowerOn, AnotherHolderOfTheStoreIsRefusedUntilItLetsGo)
{
    ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000111"));
    // The store has to be closed first, because the test takes the exclusive lock on its folder
    // itself.
    cPowerOn::CloseDatabase();
    // What a second program holds while it runs.
    const int folder = ::open(cPathRoot::SettingsDirectory().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // A flock lock belongs to the open file description, so this separate open of the folder
    // counts as another holder even within one process.
    ASSERT_EQ(::flock(folder, LOCK_EX | LOCK_NB), 0);
    cError::Clear();
    std::string serial = "untouched";
    EXPECT_FALSE(store.Restore(ePowerOn::SERIAL_NUMBER, &serial));
    EXPECT_FALSE(store.Store(ePowerOn::SERIAL_NUMBER, "41000222"));
    EXPECT_TRUE(cError::HasErrorCode(ERR_NVMEM_RESTORE));
    EXPECT_NE(cError::GetString().find("in use by another program"), std::string::npos) << cError::GetString();
    // The second refused call adds no further error.
    EXPECT_EQ(cError::size(), 1u);
    ::close(folder);
    // Closing the descriptor released the lock, so the same object opens the store again and finds
    // the value from before, not the refused 41000222.
    EXPECT_EQ(Text(ePowerOn::SERIAL_NUMBER), "41000111");
}

// The limit itself is allowed: 65536 bytes are stored, 65537 are refused with an error that names
// the key, and the earlier text stays.
TEST_F(PowerOn, TextsAreBoundedAt64KiB)
{
    const std::string longest(64 * 1024, 'x');
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, longest));
    cError::Clear();
    EXPECT_FALSE(store.Store(ePowerOn::ASSET_TAG, longest + "y"));
    EXPECT_TRUE(cError::HasErrorCode(ERR_PARAMETER));
    EXPECT_NE(cError::GetString().find("ASSET_TAG"), std::string::npos);
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), longest);
}

// Checkpoint does not open the store by itself. It answers false before the first opening and
// again after an opening that failed.
TEST_F(PowerOn, CheckpointAnswersFalseWithoutAnOpenStore)
{
    EXPECT_FALSE(cPowerOn::IsOpen());
    EXPECT_FALSE(cPowerOn::Checkpoint());
    ASSERT_TRUE(cPowerOn::SetupDatabase());
    EXPECT_TRUE(cPowerOn::Checkpoint());
    // An empty mount table means that no card is present. The store is closed afterwards so that
    // the next setup has to look at the table again.
    ASSERT_TRUE(root.WriteFile("/proc/mounts", ""));
    cPowerOn::CloseDatabase();
    EXPECT_FALSE(cPowerOn::SetupDatabase());
    EXPECT_FALSE(cPowerOn::Checkpoint());
}

// A file that is no database is renamed, not deleted, and the caller's read already succeeds on
// the new store.
TEST_F(PowerOn, DamagedDatabaseIsMovedAsideAndAFreshStoreBuilt)
{
    const std::string garbage(8192, 'x');
    // The second round finds damaged-1 taken and has to use damaged-2, so an earlier damaged file
    // is never overwritten.
    for (int round = 1; round <= 2; ++round)
    {
        cPowerOn::CloseDatabase();
        cError::Clear();
        ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db", garbage));
        unsigned baud = 0;
        EXPECT_TRUE(store.Restore(ePowerOn::SERIAL_BAUD, &baud));
        EXPECT_EQ(baud, 3u);
        EXPECT_EQ(root.ReadFile("/media/sdcard1/nvmem/poweron.db.damaged-" + std::to_string(round)), garbage);
        EXPECT_TRUE(cError::HasErrorCode(ERR_NVMEM_RESTORE));
        EXPECT_NE(cError::GetString().find("poweron.db.damaged-" + std::to_string(round)), std::string::npos);
        // The new store must accept writes; the next round then puts garbage over it.
        EXPECT_TRUE(store.Store(ePowerOn::SERIAL_BAUD, 5u));
    }
}

TEST_F(PowerOn, LogLeftWithoutItsDatabaseIsNotReplayedIntoANewOne)
{
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "from the deleted store"));
    // Read while the store is open, since closing it removes the log.
    const std::string log = root.ReadFile("/media/sdcard1/nvmem/poweron.db-wal");
    ASSERT_FALSE(log.empty());
    cPowerOn::CloseDatabase();
    ASSERT_EQ(::unlink(cPowerOn::GetDbFilePath().c_str()), 0);
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db-wal", log));
    // The empty default shows that the new database started without the old log. A replay would
    // bring back the text of the deleted store.
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), "");
}

TEST_F(PowerOn, TruncatedDatabaseIsMovedAside)
{
    ASSERT_TRUE(store.Store(ePowerOn::ASSET_TAG, "x"));
    cPowerOn::CloseDatabase();
    const std::string whole = root.ReadFile("/media/sdcard1/nvmem/poweron.db");
    // More than 4096 bytes, so that half of the file still holds the SQLite header. The damage is
    // then missing content and not an unknown file type.
    ASSERT_GT(whole.size(), 4096u);
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db", whole.substr(0, whole.size() / 2)));
    EXPECT_EQ(Text(ePowerOn::ASSET_TAG), "");
    // The cut file is kept under a new name, while the read above already came from a fresh store.
    EXPECT_TRUE(Exists(cPowerOn::GetDbFilePath() + ".damaged-1"));
}

// The folder of an absent card is an ordinary folder on the root file system. Writing there would
// put settings in the wrong place and hide them once the card is mounted.
TEST_F(PowerOn, MissingCardIsSeenBeforeAnyFolderIsMade)
{
    // The mount point has to match as a whole: neither /media/sdcard10, which only begins with the
    // same text, nor a folder below the card counts as the card.
    struct
    {
        const char* what;
        const char* mounts;
    } const cases[] = {
        {"empty mount table", ""},
        {"only the USB drive", "/dev/sda1 /media/sda1 vfat rw 0 0\n"},
        {"a longer mount point", "/dev/mmcblk0p1 /media/sdcard10 vfat rw 0 0\n"},
        {"a folder below it", "/dev/mmcblk0p1 /media/sdcard1/x vfat rw 0 0\n"},
    };
    cError::Clear();
    for (const auto& c : cases)
    {
        cPowerOn::CloseDatabase();
        ASSERT_TRUE(root.WriteFile("/proc/mounts", c.mounts));
        // The mount point is there as an empty folder of the root file system.
        ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve("/media/sdcard1")));
        EXPECT_FALSE(store.Store(ePowerOn::LOCALE, 1u)) << c.what;
        unsigned locale = 99;
        EXPECT_FALSE(store.Restore(ePowerOn::LOCALE, &locale)) << c.what;
        EXPECT_EQ(locale, 0u) << c.what; // the default is given all the same
        EXPECT_FALSE(cPowerOn::CopyConfig(CONFIGURATION_WORKING, CONFIGURATION_1)) << c.what;
        EXPECT_FALSE(cFileSystem::backupNonVolatile()) << c.what;
        EXPECT_FALSE(cPowerOn::Checkpoint()) << c.what;
        // None of the five calls above may create the settings folder, not even the ones that
        // would have to write into it.
        EXPECT_FALSE(Exists(cPathRoot::SettingsDirectory())) << c.what;
    }
    EXPECT_EQ(cError::size(), 1u); // raised once, not at every call
    EXPECT_TRUE(cError::HasErrorCode(ERR_NO_SD_CARD));
    // The card comes: the next call opens the store.
    ASSERT_TRUE(root.WriteFile("/proc/mounts", "/dev/mmcblk0p1 /media/sdcard1 vfat rw 0 0\n"));
    // The mount table is looked at again on the next call, so no restart or explicit setup is
    // needed once the card is there.
    EXPECT_TRUE(store.Store(ePowerOn::LOCALE, 2u));
    EXPECT_EQ(Text(ePowerOn::LOCALE), "2");
}

// SQLite takes an empty file for a new database and would open it without complaint, so the loss
// of all settings would go unnoticed unless the store checks the size itself.
TEST_F(PowerOn, EmptyFileIsMovedAsideWithAnError)
{
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/poweron.db", ""));
    cError::Clear();
    unsigned baud = 0;
    EXPECT_TRUE(store.Restore(ePowerOn::SERIAL_BAUD, &baud));
    EXPECT_EQ(baud, 3u);
    // -1 is no possible size, so the 0 below must come from the file.
    off_t size = -1;
    EXPECT_TRUE(cSafeFile::IsRegular(cPowerOn::GetDbFilePath() + ".damaged-1", &size));
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(cError::HasErrorCode(ERR_NVMEM_RESTORE));
    EXPECT_NE(cError::GetString().find("empty"), std::string::npos) << cError::GetString();
    EXPECT_TRUE(store.Store(ePowerOn::SERIAL_BAUD, 5u));
}

// Repeats the operations that close and replace the database, where a forgotten descriptor or a
// lost value would add up.
TEST_F(PowerOn, CheckpointAndReopenKeepEverythingAndLeakNoDescriptors)
{
    ASSERT_TRUE(store.Store(ePowerOn::TOTAL_TIME, 1u));
    // Counted after the first write, so the descriptors of the open store are part of the
    // baseline.
    const int descriptors = CountOpenDescriptors();
    for (unsigned i = 2; i < 6; ++i)
    {
        ASSERT_TRUE(store.Store(ePowerOn::TOTAL_TIME, i));
        EXPECT_TRUE(cPowerOn::Checkpoint());
        ASSERT_TRUE(cFileSystem::backupNonVolatile());
        ASSERT_TRUE(cFileSystem::restoreNonVolatileBackup());
    }
    EXPECT_EQ(CountOpenDescriptors(), descriptors);
    cPowerOn::CloseDatabase();
    EXPECT_FALSE(Exists(cPowerOn::GetDbFilePath() + "-wal"));
    // The last round stores 5 and backs it up before restoring, so the restore has to bring back
    // the 5 and not a value of an earlier round.
    EXPECT_EQ(Text(ePowerOn::TOTAL_TIME), "5");
}

// An older file is extended in place: existing values stay, missing columns read as defaults, and
// missing rows become writable.
TEST_F(PowerOn, OlderFileGainsMissingColumnsAndRows)
{
    cPowerOn::CloseDatabase();
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::SettingsDirectory()));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(cPowerOn::GetDbFilePath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE inst_db (\"INST_CONFIGURATION\" INTEGER PRIMARY KEY, \"LOCALE\" TEXT);"
                           "INSERT INTO inst_db VALUES (0, '7');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(Text(ePowerOn::LOCALE), "7");
    EXPECT_EQ(Text(ePowerOn::CURRENT_HEAD), "");
    // Writes into a column that the older file did not have.
    ASSERT_TRUE(store.Store(ePowerOn::CURRENT_HEAD, "head1.hdf"));
    // The older file has only row 0, so this write depends on the row for configuration 4 having
    // been added.
    ASSERT_TRUE(cPowerOn::SetConfigurationIndex(CONFIGURATION_4));
    ASSERT_TRUE(store.Store(ePowerOn::LOCALE, 2u));
    EXPECT_TRUE(cPowerOn::CopyConfig(CONFIGURATION_4, CONFIGURATION_WORKING));
}

namespace
{
// Runs check in a child process that sees the settings folder through a read-only bind mount.
// 77: the system allows no mount namespace here.
int InReadOnlyMount(const std::string& folder, const std::function<int()>& check)
{
    // The mounts are made in a child, so the test process keeps its own writable view of the
    // folder. The child's result comes back as its exit status.
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // The order matters. The namespace is separated and made private first, so nothing spreads
        // to the rest of the system; the folder is then bound onto itself, and only a remount can
        // turn that bind read-only.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        ::_exit(check());
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal gives -1, which differs from both
    // the skip code and the failure bits.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    // An exit status has 8 bits. The failure bits used by the test add up to at most 31, so they
    // cannot be confused with 77.
    return WEXITSTATUS(status);
}
} // namespace

// On a read-only card the store must read values from the main file and also those still in a log,
// which it can neither fold in nor delete.
TEST_F(PowerOn, ReadOnlyCardIsReadWithOrWithoutALog)
{
    struct
    {
        const char* what;
        bool cleanEnd; // closed (no log left) or ended without closing (log and shared memory left)
    } const cases[] = {{"closed store", true}, {"store of a program that ended without closing", false}};
    for (const auto& c : cases)
    {
        cPowerOn::CloseDatabase();
        cPowerOn::RemoveDatabase();
        ASSERT_TRUE(store.Store(ePowerOn::SERIAL_NUMBER, "41000444"));
        // An SQLite connection must not be carried across a fork, so the store is closed before
        // the child is started.
        cPowerOn::CloseDatabase();
        const pid_t writer = ::fork();
        // _exit runs no exit handlers and no destructors of the test's objects, so the child does
        // not remove the root folder that the parent still uses.
        if (writer == 0)
            ::_exit(cPowerOn().Store(ePowerOn::TOTAL_TIME, 5555u) ? 0 : 1); // no close when cleanEnd is false
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (c.cleanEnd)
        {
            // Opening and closing once folds the log of the ended child into the main file and
            // removes it, which turns the state into that of a closed store.
            ASSERT_TRUE(cPowerOn::SetupDatabase());
            cPowerOn::CloseDatabase();
            ASSERT_FALSE(Exists(cPowerOn::GetDbFilePath() + "-wal")) << c.what;
        }
        else
            ASSERT_TRUE(Exists(cPowerOn::GetDbFilePath() + "-wal")) << c.what;
        const std::string before = root.ReadFile("/media/sdcard1/nvmem/poweron.db");

        // The function runs in the child, where failed gtest checks would not reach the parent, so
        // each failure sets a bit of its own and one exit status can report several.
        const int result = InReadOnlyMount(cPathRoot::SettingsDirectory(), [] {
            cPowerOn p;
            cError::Clear();
            std::string serial;
            unsigned total = 0;
            unsigned baud = 0;
            int failed = 0;
            if (!p.Restore(ePowerOn::SERIAL_NUMBER, &serial) || serial != "41000444")
                failed |= 1;
            // The child's TOTAL_TIME may exist only in the log, so in the second case this read
            // fails when the log is ignored.
            if (!p.Restore(ePowerOn::TOTAL_TIME, &total) || total != 5555u)
                failed |= 2;
            if (!p.Restore(ePowerOn::SERIAL_BAUD, &baud) || baud != 3u)
                failed |= 4;
            // Either write being accepted counts as a failure. When the store takes the first one,
            // Sanitize is not called any more.
            if (p.Store(ePowerOn::TOTAL_TIME, 1u) || cPowerOn::Sanitize())
                failed |= 8;
            if (!cError::HasErrorCode(ERR_NO_SD_CARD) || cError::GetString().find("read-only") == std::string::npos)
                failed |= 16;
            return failed;
        });
        // Without mount rights the result says nothing about the store, so the test is skipped
        // instead of failed.
        if (result == 77)
            GTEST_SKIP() << "no mount namespace on this system; the fault VFS plays a read-only medium instead";
        EXPECT_EQ(result, 0) << c.what << " (1 serial, 2 counter, 4 default, 8 a write taken, 16 no error)";
        // Read from the parent's side of the mount, to show that the child's attempts did not
        // change the file on the medium.
        EXPECT_EQ(root.ReadFile("/media/sdcard1/nvmem/poweron.db"), before) << c.what;
        EXPECT_FALSE(Exists(cPowerOn::GetDbFilePath() + ".damaged-1")) << c.what;
    }
}
