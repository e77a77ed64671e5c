/*
 * Formats printf-style text and sends it to a stream, or builds labelled lines and routes them to
 * the device chosen for a log object. FormatText does the expansion for log_fprintf, while
 * SetString writes finished text without treating it as a format. SetDevice must choose a device
 * before SetString has any effect.
 */
#include "instrument/utility/log.h"

#include "instrument/utility/path-root.h"

#include <cstdarg>
#include <vector>

std::string FormatText(const char* fmt, va_list args)
{
    char small[256];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    const int needed = std::vsnprintf(small, sizeof small, fmt, args);
    std::string text;
    if (needed > 0 && static_cast<size_t>(needed) < sizeof small)
        text.assign(small, static_cast<size_t>(needed));
    else if (needed > 0)
    {
        // The count excludes the terminating NUL: 255 characters still fit in small, while 256
        // need a buffer of 257.
        std::vector<char> big(static_cast<size_t>(needed) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, again);
        text.assign(big.data(), static_cast<size_t>(needed));
    }
    va_end(again);
    return text;
}

void log_fprintf(FILE* stream, int level, const char* file, int line, const char* fmt, ...)
{
    (void)level;
    (void)file;
    (void)line;
    if (stream == nullptr || stream == stderr || fmt == nullptr)
        return;

    va_list args;
    va_start(args, fmt);
    std::string text = FormatText(fmt, args);
    va_end(args);
    if (text.empty() || text.back() != '\n')
        text += '\n';
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void cLog::SetDevice(int device, const std::string& file)
{
    switch (device)
    {
    case LOG_DEVICE_FILE:
    case LOG_DEVICE_STDERR:
    case LOG_DEVICE_MEMORY:
        this->device = static_cast<eLogDevice>(device);
        break;
    default:
        this->device = LOG_DEVICE_NONE;
        break;
    }
    fileName = file;
}

void cLog::SetString(const std::string& text, eLogLevel level)
{
    if (device == LOG_DEVICE_NONE)
        return;
    // With owner "pump", level 1 and text "a\nb" this gives "pump:1: a"; without a line end, npos
    // makes substr take the whole text.
    std::string line = owner + ":" + std::to_string(static_cast<int>(level)) + ": " +
                       text.substr(0, text.find_first_of("\r\n"));
    switch (device)
    {
    case LOG_DEVICE_FILE:
    {
        if (fileName.empty())
            return;
        FILE* out = std::fopen(cPathRoot::Resolve(fileName).c_str(), "ae");
        if (out == nullptr)
            return;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
        break;
    }
    case LOG_DEVICE_STDERR:
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
        break;
    case LOG_DEVICE_MEMORY:
        // Stored without '\n', unlike the file and stderr lines.
        memory.push_back(line);
        while (memory.size() > MEMORY_LINES)
            memory.pop_front();
        break;
    case LOG_DEVICE_NONE:
        break;
    }
}
