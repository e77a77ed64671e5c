#pragma once
// Diagnostic lines and per-object logs.
//
// log_fprintf writes one printf-style line to a stream. Lines addressed to stderr are dropped:
// nearly every diagnostic of the program goes there, and on the instrument nobody reads it.
// On any other stream the line is the formatted text alone (level, file and line are not
// printed), followed by '\n' when the text does not already end with one; it is written with
// one fwrite, so lines from different callers never interleave inside a line.
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>

// The level of a diagnostic line (0 to 3).
enum ePrintLogLevel
{
    PRINT_LOG_DEBUG = 0,
    PRINT_LOG_INFO = 1,
    PRINT_LOG_WARNING = 2,
    PRINT_LOG_ERROR = 3
};

void log_fprintf(FILE* stream, int level, const char* file, int line, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));

// vsnprintf into a string of whatever length the text needs ("" on a format error).
std::string FormatText(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

// Where a cLog writes. The numbers are the ones callers pass as int.
enum eLogDevice
{
    LOG_DEVICE_NONE = 0,   // texts go nowhere
    LOG_DEVICE_FILE = 1,   // appended to the file named with the device
    LOG_DEVICE_STDERR = 2, // written to the standard error stream
    LOG_DEVICE_MEMORY = 3  // kept in a bounded queue in the object
};

enum eLogLevel
{
    LOG_LEVEL_DEBUG = 0,
    LOG_LEVEL_INFO = 1,
    LOG_LEVEL_WARNING = 2,
    LOG_LEVEL_ERROR = 3
};

// A log with an owner, a device and a file name. Each SetString writes one line
// "<owner>:<level>: <text>" (the text cut at its first line end) to the device; with
// LOG_DEVICE_NONE, the device of a new log, nothing is written.
class cLog
{
public:
    // Lines kept by LOG_DEVICE_MEMORY; the oldest go first.
    static constexpr size_t MEMORY_LINES = 100;

    void SetOwner(const std::string& owner) { this->owner = owner; }
    // An unknown device number means LOG_DEVICE_NONE. The file name is used by LOG_DEVICE_FILE;
    // an absolute name is resolved under the path root.
    void SetDevice(int device, const std::string& file);
    void SetString(const std::string& text, eLogLevel level = LOG_LEVEL_INFO);

    const std::string& GetOwner() const { return owner; }
    eLogDevice GetDevice() const { return device; }
    const std::string& GetFileName() const { return fileName; }
    const std::deque<std::string>& GetMemoryLines() const { return memory; }

private:
    std::string owner;
    eLogDevice device = LOG_DEVICE_NONE;
    std::string fileName;
    std::deque<std::string> memory;
};
