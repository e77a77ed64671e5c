/*
 * Turns short text records from a device node into points inside the shown area. Poll drives it: a
 * call that finds no descriptor spends itself on TryOpen, and later calls each read once without
 * waiting and hand the bytes to Parse. The descriptor is the only state, and once open it is kept
 * until destruction.
 */
#include "application/window/live-view.h"

#include "instrument/utility/path-root.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A decimal number at text; the end of it in end. False without digits or out of int's range.
bool ReadNumber(const char* text, const char** end, int& value)
{
    // strtol would skip leading white space; this test refuses it, so "3, 4" fails at its second
    // number.
    if (*text != '-' && *text != '+' && (*text < '0' || *text > '9'))
        return false;
    char* stop = nullptr;
    // strtol reports an overflow through errno but never clears it, so an old ERANGE would reject
    // a good number.
    errno = 0;
    const long number = std::strtol(text, &stop, 10);
    if (stop == text || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    *end = stop;
    value = static_cast<int>(number);
    return true;
}
} // namespace

cLiveView::~cLiveView()
{
    if (fd >= 0)
        ::close(fd);
}

void cLiveView::TryOpen()
{
    const std::string path = cPathRoot::Resolve(DEVICE);
    struct stat seen;
    if (::stat(path.c_str(), &seen) != 0)
        return;
    // O_NONBLOCK lets a FIFO open without a writer and keeps the later reads from waiting.
    const int opened = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return;
    // The checks use the opened descriptor, since the path may name another file by now than it
    // did at stat.
    struct stat opens;
    const bool trusted = ::fstat(opened, &opens) == 0 && (S_ISFIFO(opens.st_mode) || S_ISCHR(opens.st_mode)) &&
                         (opens.st_uid == ::geteuid() || opens.st_uid == 0) &&
                         (opens.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (!trusted)
    {
        ::close(opened);
        return;
    }
    fd = opened;
}

std::optional<QPoint> cLiveView::Poll(int width, int height)
{
    if (fd < 0)
    {
        TryOpen();
        return std::nullopt;
    }
    // The extra byte leaves room for the terminator after a full read.
    char record[RECORD_BYTES + 1];
    ssize_t got;
    do
        got = ::read(fd, record, RECORD_BYTES);
    while (got < 0 && errno == EINTR);
    // Zero (a FIFO without a writer) and an error such as EAGAIN both leave the descriptor open,
    // so a later writer is still heard.
    if (got <= 0)
        return std::nullopt;
    record[got] = '\0';
    return Parse(record, width, height);
}

std::optional<QPoint> cLiveView::Parse(const char* text, int width, int height)
{
    int x = 0;
    int y = 0;
    const char* at = text;
    if (!ReadNumber(at, &at, x) || *at != ',')
        return std::nullopt;
    ++at;
    if (!ReadNumber(at, &at, y))
        return std::nullopt;
    // With 800 by 480, "799,479" gives a point and "800,0" gives none.
    if (x < 0 || x >= width || y < 0 || y >= height)
        return std::nullopt;
    return QPoint(x, y);
}
