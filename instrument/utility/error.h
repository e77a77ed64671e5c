#pragma once
// The error register. Every cError object raises numbered errors on two process-wide
// queues: the remote queue, read by the remote error queries, and the display queue, read
// by the troubleshooting screen. Each queue keeps its 14 newest entries; a push beyond that
// drops the oldest. The queues live in function-local storage, so objects constructed before
// main may raise errors.
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/source.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Plain enumeration on purpose: both ERR_SYNTAX and eErrorCode::ERR_SYNTAX name a code. The
// underlying type is fixed, so any number cast to a code is a value (GetErrorString answers
// "Unknown error" for it). The numbers are fixed (remote clients and stored logs know them);
// the texts are in error-codes.cpp, one row per code.
enum eErrorCode : int
{
    ERR_NONE = 0,
    ERR_RESERVED_1 = 1,
    ERR_RESERVED_2 = 2,
    ERR_RESERVED_3 = 3,
    ERR_COMMUNICATION = 4,
    ERR_BUFFER_OVERFLOW = 5,
    ERR_RESERVED_6 = 6,
    ERR_SYNTAX = 7,
    ERR_PARAMETER = 8,
    ERR_INDEX_OUT_OF_RANGE = 9,
    ERR_RESERVED_10 = 10,
    ERR_FAILED_COMMAND = 11,
    ERR_MAX_FILES = 12,
    ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE = 13,
    ERR_DEVICE_NOT_FOUND = 14,
    ERR_COMMAND_NOT_SUPPORTED_BIDIRECTIONAL = 15,
    ERR_FILE_CHECK = 16,
    ERR_HDF_VERSION_UNRECOGNIZED = 17,
    ERR_HDF_SAVED_NOT_FOUND = 18,
    ERR_HDF_NONE_FOUND = 19,
    ERR_SMART_HEAD_DISCONNECTED = 20,
    ERR_SMART_HEAD_NOT_FOUND = 21,
    ERR_SMART_HEAD_NOT_ACTIVE = 22,
    ERR_FILE_TRANSFER = 23,
    ERR_FILE_TRANSFER_INCOMPLETE_SAVE = 24,
    ERR_FILE_CORRUPT = 25,
    ERR_FILE_CORRUPT_NO_TRANSFER = 26,
    ERR_FILE_NOT_FOUND = 27,
    ERR_MOTOR_FAULT = 28,
    ERR_MOTOR_CURRENT_LIMIT = 29,
    ERR_MOTOR_STATUS = 30,
    ERR_MOTOR_NOT_CONNECTED = 31,
    ERR_LC_OFFLINE = 32,
    ERR_LC_BUSY = 33,
    ERR_LC_INIT = 34,
    ERR_LC_INIT_ID = 35,
    ERR_LC_INIT_BAD_ID = 36,
    ERR_LC_INIT_MODE = 37,
    ERR_LC_INIT_BAD_MODE = 38,
    ERR_LC_INIT_AUTOZERO = 39,
    ERR_LC_INIT_BAD_AUTOZERO = 40,
    ERR_LC_INIT_UNITS = 41,
    ERR_LC_INIT_BAD_UNITS = 42,
    ERR_LC_INIT_CAL = 43,
    ERR_LC_INIT_BAD_CAL = 44,
    ERR_LC_INIT_MODE_TIMEOUT = 45,
    ERR_LC_INIT_AUTOZERO_TIMEOUT = 46,
    ERR_LC_INIT_UNITS_TIMEOUT = 47,
    ERR_LC_INIT_CAL_TIMEOUT = 48,
    ERR_LC_INIT_BAUD_9600 = 49,
    ERR_LC_CAL_TEST_TIMEOUT = 50,
    ERR_LC_CAL_TEST_ABORTED = 51,
    ERR_LC_CAL_TEST_NOT_POSSIBLE = 52,
    ERR_LC_CAL_TEST_NOT_PERFORMED = 53,
    ERR_LC_TARE_TIMEOUT = 54,
    ERR_LC_TARE_DISABLE_NOT_PERFORMED = 55,
    ERR_LC_TARE_NOT_PERFORMED = 56,
    ERR_LC_TARE_LOWER_LIMIT = 57,
    ERR_LC_TARE_UPPER_LIMIT = 58,
    ERR_LC_ZERO_CAL_PROCESS = 59,
    ERR_LC_ZERO_CAL_TIMEOUT = 60,
    ERR_LC_ZERO_CAL_NOT_STARTED = 61,
    ERR_LC_ZERO_CAL_NOT_PERFORMED = 62,
    ERR_LC_ZERO_LOWER_LIMIT = 63,
    ERR_LC_ZERO_UPPER_LIMIT = 64,
    ERR_LC_SPAN_CAL_PROCESS = 65,
    ERR_LC_SPAN_CAL_NOT_STARTED = 66,
    ERR_LC_SPAN_ABORTED = 67,
    ERR_LC_SPAN_FIRST_TIMEOUT = 68,
    ERR_LC_SPAN_SECOND_TIMEOUT = 69,
    ERR_LC_EXERCISE_CAL_PROCESS = 70,
    ERR_LC_EXERCISE_CAL_NOT_STARTED = 71,
    ERR_LC_EXERCISE_ABORTED = 72,
    ERR_LC_EXERCISE_FIRST_TIMEOUT = 73,
    ERR_LC_EXERCISE_SECOND_TIMEOUT = 74,
    ERR_LC_INTERNAL = 75,
    ERR_RESERVED_76 = 76,
    ERR_RESERVED_77 = 77,
    ERR_RESERVED_78 = 78,
    ERR_RESERVED_79 = 79,
    ERR_RESERVED_80 = 80,
    ERR_RESERVED_81 = 81,
    ERR_RESERVED_82 = 82,
    ERR_RESERVED_83 = 83,
    ERR_RESERVED_84 = 84,
    ERR_RESERVED_85 = 85,
    ERR_RESERVED_86 = 86,
    ERR_RESERVED_87 = 87,
    ERR_RESERVED_88 = 88,
    ERR_RESERVED_89 = 89,
    ERR_RESERVED_90 = 90,
    ERR_NO_SD_CARD = 91,
    ERR_RESERVED_92 = 92,
    ERR_RESERVED_93 = 93,
    ERR_RESERVED_94 = 94,
    ERR_RESERVED_95 = 95,
    ERR_RESERVED_96 = 96,
    ERR_RESERVED_97 = 97,
    ERR_RESERVED_98 = 98,
    ERR_RESERVED_99 = 99,
    ERR_RESERVED_100 = 100,
    ERR_CONFIG_SAVE = 101,
    ERR_CONFIG_LOAD = 102,
    ERR_CONFIG_LOAD_SETTING = 103,
    ERR_CONFIG_NOT_SELECTED = 104,
    ERR_NVMEM_BACKUP = 105,
    ERR_NVMEM_SANITIZE = 106,
    ERR_NVMEM_RESTORE = 107,
    ERR_RESERVED_108 = 108,
    ERR_LC_OVERRANGE = 109,
    ERR_EMM_NOT_FOUND = 110,
    ERR_HEAD_TEMP_NOT_FOUND = 111,
    ERR_HEAD_TEMP_UNREASONABLE = 112,
    ERR_AMBIENT_PRESS_UNREASONABLE = 113,
    ERR_AMBIENT_PRESS_OUT_OF_RANGE = 114,
    ERR_HUMIDITY_UNREASONABLE = 115,
    ERR_HUMIDITY_OUT_OF_RANGE = 116,
    ERR_AMBIENT_TEMP_UNREASONABLE = 117,
    ERR_AMBIENT_TEMP_OUT_OF_RANGE = 118,
    ERR_AMBIENT_PRESS_TOLERANCE = 119,
    ERR_HUMIDITY_TOLERANCE = 120,
    ERR_HEAD_TEMP_TOLERANCE = 121,
    ERR_AMBIENT_TEMP_TOLERANCE = 122,
    ERR_AMBIENT_PRESS_IN_TOLERANCE = 123,
    ERR_HUMIDITY_IN_TOLERANCE = 124,
    ERR_HEAD_TEMP_IN_TOLERANCE = 125,
    ERR_AMBIENT_TEMP_IN_TOLERANCE = 126,
    ERR_HEAD_TEMP_LINEARITY_TOLERANCE = 127,
    ERR_BARO_LINEARITY_TOLERANCE = 128,
    ERR_HEAD_LINEARITY_TOLERANCE = 129,
    ERR_RESERVED_130 = 130,
    ERR_CAL_SPAN_BELOW_50 = 131,
    ERR_CAL_INVALID_HEAD = 132,
    ERR_CAL_DATA_INCOMPLETE = 133,
    ERR_CAL_UNABLE_TO_ADJUST = 134,
    ERR_CAL_SEGMENT_DISCONTINUITY = 135,
    ERR_CAL_SAVE_LINEARITY = 136,
    ERR_LIN_REF_DIRECTION_MISMATCH = 137,
    ERR_LIN_RDG_DIRECTION_MISMATCH = 138,
    ERR_LIN_INDEX = 139,
    ERR_CAL_TRUE_VALUE_LIMIT = 140,
    ERR_CAL_DOWNSCALE_LIMIT = 141,
    ERR_CAL_UPSCALE_LIMIT = 142,
    ERR_LIN_TRANSFER = 143,
    ERR_REMOTE_BAD_COMMAND = 144,
    ERR_REMOTE_LC_UNSTABLE = 145,
    ERR_REMOTE_LC_NOT_AT_ZERO = 146,
    ERR_REMOTE_RESERVED_3 = 147,
    ERR_REMOTE_RESERVED_4 = 148,
    ERR_REMOTE_RESERVED_5 = 149,
    ERR_REMOTE_RESERVED_6 = 150,
    ERR_REMOTE_RESERVED_7 = 151,
    ERR_RESERVED_152 = 152,
};

// The number of codes: 0 to ERROR_CODE_COUNT - 1.
constexpr int ERROR_CODE_COUNT = 153;

// How serious a code is; fixed per code in the table.
enum eErrorLevel : int
{
    ERROR_LEVEL_NONE = 0,    // code 0
    ERROR_LEVEL_INFO = 1,    // a report that something is back to normal
    ERROR_LEVEL_WARNING = 2, // the instrument works, the user should act
    ERROR_LEVEL_ERROR = 3,
};

// One raised error as the queues keep it.
struct sErrorEntry
{
    eErrorCode code = ERR_NONE;
    eErrorLevel level = ERROR_LEVEL_NONE;
    std::string text;
    std::string owner;
    eSource source = SOURCE_SYSTEM;
    int64_t uptimeSeconds = 0;  // uptime when pushed
    cMicroSecondTimer lastSeen; // PushExclusive: time since the entry was last raised
};

class cError
{
public:
    // Uptime in whole seconds, for the stamp of each push. The instrument manager installs
    // its own; until then (and with nullptr) every stamp is 0.
    using UptimeSource = std::function<int64_t()>;

    static constexpr std::size_t QUEUE_DEPTH = 14;
    static constexpr std::size_t TROUBLESHOOT_ROW_WIDTH = 48;

    cError() = default;

    void SetOwner(const std::string& owner) { record.owner = owner; }
    const std::string& GetOwner() const { return record.owner; }
    void SetSource(eSource source) { record.source = source; }
    eSource GetSource() const { return record.source; }

    // Makes the code with its standard text the current record; pushes nothing.
    void SetError(eErrorCode code);
    // Makes the code the current record with a text: with join set "standard text: text",
    // else the text alone. Pushes nothing.
    void SetError(eErrorCode code, const std::string& text, bool join);

    // A text that quotes a peer's bytes: with the standard text joined, cut to this many
    // characters, so that a peer that floods a port cannot fill the queues and the answers.
    static constexpr std::size_t QUOTING_TEXT_LIMIT = 64;
    // SetError(code, text, true), cut to QUOTING_TEXT_LIMIT characters.
    void SetQuotingError(eErrorCode code, const std::string& text);

    // Stamps the current record with the uptime and queues it on both queues; the record
    // stays set.
    void Push();
    // SetError(code) and Push().
    void Push(eErrorCode code);
    // Sets the code with the text (an empty text takes the standard text) and pushes it onto
    // each queue that does not hold an entry with the same code and text last raised no more
    // than windowMs ago; in a queue that does, only that entry's stopwatch restarts. True when
    // pushed onto either queue.
    bool PushExclusive(double windowMs, eErrorCode code, const std::string& text);

    // The current record.
    eErrorCode GetCode() const { return record.code; }
    eErrorLevel GetLevel() const { return record.level; }
    const std::string& GetText() const { return record.text; }

    // Moves the oldest remote entry into the current record and removes it; an empty queue
    // clears the current record to code 0 (owner and source stay). Returns the new code.
    eErrorCode Pop();

    // The remote queue.
    static bool HasErrorCode(eErrorCode code);
    static std::string GetString(); // text of the oldest entry, "No error" when empty
    static std::size_t size();
    static void Clear();

    // The display queue.
    static std::size_t sizeLocal();
    static void PopLocal();
    // The rows of the oldest display entry, which stays queued: "DD:HH:MM:SS " and the text,
    // cut into rows of at most 48 characters at blanks; {"No error"} when empty.
    static std::vector<std::string> GetTroubleshootRows();

    // Both queues.
    static void PopSpecific(eErrorCode code);
    // Whether a queue changed since the last call; clears the flag.
    static bool Change();

    // The table.
    static const char* GetErrorString(eErrorCode code); // "Unknown error" outside the table
    static eErrorLevel GetErrorLevel(eErrorCode code);

    static void SetUptimeSource(UptimeSource source);

    // Helpers of GetTroubleshootRows, public for their tests.
    static std::string FormatUptimeStamp(int64_t seconds);
    static std::vector<std::string> WrapRows(const std::string& text, std::size_t width);

private:
    sErrorEntry record;
};
