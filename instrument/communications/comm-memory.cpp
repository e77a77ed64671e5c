/*
 * Plays a port's device with two in-memory strings, one for each direction. Reads and writes move
 * bytes up to the set limits and fail while the device is absent. Counters record the other calls,
 * even those that fail.
 */
#include "instrument/communications/comm-memory.h"

#include <algorithm>
#include <cstring>

cCommMemory::cCommMemory(eCommPort port, const std::string& deviceName) : cComm(port), name(deviceName) {}

std::string cCommMemory::TakeWritten()
{
    std::string taken;
    taken.swap(portToDevice);
    return taken;
}

bool cCommMemory::OpenDevice()
{
    if (!present)
        return false;
    open = true;
    ++opens;
    return true;
}

long cCommMemory::ReadDevice(char* buffer, size_t size)
{
    if (!present)
        return -1;
    const size_t n = std::min({size, readLimit, deviceToPort.size()});
    std::memcpy(buffer, deviceToPort.data(), n);
    deviceToPort.erase(0, n);
    return static_cast<long>(n);
}

long cCommMemory::WriteDevice(const char* data, size_t size)
{
    if (!present)
        return -1;
    const size_t n = std::min(size, writeRoom);
    if (n == 0)
        return 0;
    // The maximum value means unlimited room and is not counted down. With room 10, a 16-byte
    // write takes 10 and the next returns 0.
    if (writeRoom != std::numeric_limits<size_t>::max())
        writeRoom -= n;
    portToDevice.append(data, n);
    // Runs after the append, so the callback already finds these bytes in Written.
    if (onWrite)
        onWrite(std::string(data, n));
    return static_cast<long>(n);
}

bool cCommMemory::ApplyParameters()
{
    ++parameterChanges;
    return present;
}

bool cCommMemory::DrainDevice(int64_t)
{
    ++drains;
    return present;
}

void cCommMemory::FlushDevice()
{
    ++deviceFlushes;
    deviceToPort.clear();
}

bool cCommMemory::BreakDevice()
{
    ++breaks;
    return present;
}
