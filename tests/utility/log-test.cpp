/*
 * Checks the two ways of writing log lines. log_fprintf formats a text and writes it to the stream
 * it is given, while cLog puts owner and level in front of a text and sends it to the one device
 * selected at that moment. The tests read back what arrived through a temporary stream, captured
 * stderr, a file under a temporary root or the lines kept in memory.
 */
#include "instrument/utility/log.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// Everything written so far to a temporary stream.
std::string Contents(FILE* stream)
{
    std::fflush(stream);
    // Rewinding makes each call return the whole stream and leaves the position at its end.
    std::rewind(stream);
    std::string text;
    char buffer[256];
    size_t n;
    // The last block is usually short, so n bytes are appended rather than the whole buffer; zero
    // ends the loop.
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        text.append(buffer, n);
    return text;
}
} // namespace

TEST(LogFprintf, WritesOneLineOfTheFormattedTextOnly)
{
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    log_fprintf(stream, PRINT_LOG_ERROR, __FILE__, __LINE__, "invalid dev requested : %d\n", 9);
    log_fprintf(stream, PRINT_LOG_DEBUG, "inputnag", 7, "Cal: %s", "1 2 3");
    log_fprintf(stream, PRINT_LOG_INFO, "x", 1, "%s", "");
    // Each call ends in exactly one newline: the one in the first format is not doubled, the
    // second text gets one added, and an empty text becomes an empty line. Level, file name and
    // line number do not appear.
    EXPECT_EQ(Contents(stream), "invalid dev requested : 9\nCal: 1 2 3\n\n");
    std::fclose(stream);
}

TEST(LogFprintf, LongLinesAreWrittenWhole)
{
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    // Long enough to outgrow a line buffer of ordinary size; the closing bracket shows that the
    // end of the text arrived too.
    const std::string big(5000, 'x');
    log_fprintf(stream, PRINT_LOG_WARNING, "f", 2, "<%s>", big.c_str());
    EXPECT_EQ(Contents(stream), "<" + big + ">\n");
    std::fclose(stream);
}

TEST(LogFprintf, LinesForStderrOrNoStreamAreDropped)
{
    // Capturing has to start before the calls, otherwise the text would go to the real stderr
    // unnoticed.
    testing::internal::CaptureStderr();
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "must not appear %d\n", 1);
    log_fprintf(nullptr, PRINT_LOG_ERROR, __FILE__, __LINE__, "nowhere\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Log, DeviceNoneWritesNothing)
{
    cTempRoot root;
    cLog log;
    log.SetOwner("senmgr");
    // A file name is passed although the device is none, to show that the device number decides
    // and not the name.
    log.SetDevice(LOG_DEVICE_NONE, "/log/rnb4020.log");
    testing::internal::CaptureStderr();
    log.SetString("hello", LOG_LEVEL_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(root.ReadFile("/log/rnb4020.log"), "");
    EXPECT_TRUE(log.GetMemoryLines().empty());
}

TEST(Log, EachDeviceGetsOneLineWithOwnerAndLevel)
{
    cTempRoot root;
    ASSERT_TRUE(root.WriteFile("/log/rnb4020.log", ""));
    cLog log;
    log.SetOwner("remmgr");

    log.SetDevice(LOG_DEVICE_FILE, "/log/rnb4020.log");
    // The text is cut at the first line break, so one call cannot produce two lines in the log.
    log.SetString("first\r\nignored", LOG_LEVEL_WARNING);
    // Without a level the line is written with level 1, as the expected text shows.
    log.SetString("second");
    EXPECT_EQ(root.ReadFile("/log/rnb4020.log"), "remmgr:2: first\nremmgr:1: second\n");

    log.SetDevice(LOG_DEVICE_STDERR, "");
    testing::internal::CaptureStderr();
    log.SetString("to stderr", LOG_LEVEL_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "remmgr:3: to stderr\n");

    log.SetDevice(LOG_DEVICE_MEMORY, "");
    // Five lines more than memory holds push out the oldest five, 0 to 4, so the first line kept
    // is 5 and the last is MEMORY_LINES + 4.
    for (size_t i = 0; i < cLog::MEMORY_LINES + 5; ++i)
        log.SetString(std::to_string(i), LOG_LEVEL_DEBUG);
    ASSERT_EQ(log.GetMemoryLines().size(), cLog::MEMORY_LINES);
    EXPECT_EQ(log.GetMemoryLines().front(), "remmgr:0: 5");
    EXPECT_EQ(log.GetMemoryLines().back(), "remmgr:0: " + std::to_string(cLog::MEMORY_LINES + 4));
}

TEST(Log, UnknownDeviceNumberMeansNone)
{
    cLog log;
    // Numbers above and below the known devices are both tried, since the argument is a plain
    // number.
    log.SetDevice(7, "x.log");
    EXPECT_EQ(log.GetDevice(), LOG_DEVICE_NONE);
    log.SetDevice(-1, "x.log");
    EXPECT_EQ(log.GetDevice(), LOG_DEVICE_NONE);
}
