#pragma once
// One non-blocking read or write call on a descriptor, repeated when a signal interrupted it.
// The byte count (0 from a read is the end of the stream), IO_WOULD_BLOCK, or IO_FAILED.
#include <cerrno>
#include <sys/types.h>

constexpr long IO_FAILED = -1;
constexpr long IO_WOULD_BLOCK = -2;

template <typename Call>
long NonBlockingIo(Call call)
{
    for (;;)
    {
        const ssize_t n = call();
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? IO_WOULD_BLOCK : IO_FAILED;
    }
}
