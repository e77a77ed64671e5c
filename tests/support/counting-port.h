#pragma once
// A module port on a USB serial line that counts the bytes it moves, so that a test can wait
// for the simulated module on the other end, which runs on a thread of its own: Settle returns
// once the module has heard every byte the port wrote and every byte the module has put on the
// line or is due to put there by now has reached the port. An answer the module holds back for
// later is not waited for.
// A busy machine may delay the module's thread and the pseudo-terminal by far more than usual;
// this waits for the event itself, with a deadline well beyond any such delay.
#include "instrument/communications/comm-serial.h"
#include "simulator/sim-serial-device.h"

#include <sys/ioctl.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>

class cCountingUsb : public cCommUsb
{
public:
    cCountingUsb(eCommPort port, const cSimSerialDevice& d) : cCommUsb(port), device(d) { Restart(); }

    size_t CountWritten() const { return written; }

    // False when the deadline passed first; the counts start again from there, so that bytes
    // lost with a closed device cost one deadline, not every one after it.
    bool Settle(int64_t timeoutUs = 5000000)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + std::chrono::microseconds(timeoutUs);
        if (!device.WaitForBytes(heardBase + (written - writtenBase), timeoutUs))
        {
            Restart();
            return false;
        }
        const size_t sent = device.CountSentTotal() - sentBase;
        while (!IsLocked() && read + Waiting() - readBase < sent)
        {
            if (Clock::now() >= end)
            {
                Restart();
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

protected:
    bool OpenDevice() override
    {
        const bool opened = cCommUsb::OpenDevice();
        Restart(); // opening flushes the line
        return opened;
    }
    long WriteDevice(const char* data, size_t size) override
    {
        const long n = cCommUsb::WriteDevice(data, size);
        if (n > 0)
            written += static_cast<size_t>(n);
        return n;
    }
    long ReadDevice(char* buffer, size_t size) override
    {
        const long n = cCommUsb::ReadDevice(buffer, size);
        if (n > 0)
            read += static_cast<size_t>(n);
        return n;
    }
    // The bytes a flush drops count as arrived.
    void FlushDevice() override
    {
        read += Waiting();
        cCommUsb::FlushDevice();
    }

private:
    // Bytes on the line that the port has not read yet.
    size_t Waiting() const
    {
        int n = 0;
        const int fd = GetFileDescriptor();
        if (fd < 0 || ::ioctl(fd, FIONREAD, &n) != 0 || n < 0)
            return 0;
        return static_cast<size_t>(n);
    }
    void Restart()
    {
        heardBase = device.CountReceivedTotal();
        sentBase = device.CountSentTotal();
        writtenBase = written;
        readBase = read + Waiting();
    }

    const cSimSerialDevice& device;
    size_t written = 0;
    size_t read = 0;
    size_t heardBase = 0;
    size_t sentBase = 0;
    size_t writtenBase = 0;
    size_t readBase = 0;
};
