#pragma once
// A port whose device is a pair of byte queues in memory: what the port writes is collected
// for the test (or a simulated module) to take, and what the device "sends" is injected.
// The device can refuse bytes, vanish and come back, so the queueing and reconnect paths of
// the port base run without a terminal.
#include "instrument/communications/comm.h"

#include <functional>
#include <limits>
#include <string>

class cCommMemory : public cComm
{
public:
    explicit cCommMemory(eCommPort port = COMM_NONE, const std::string& name = "memory");

    std::string GetDeviceName() const override { return name; }

    // Device side.
    void Inject(const std::string& bytes) { deviceToPort += bytes; }
    std::string TakeWritten();
    const std::string& Written() const { return portToDevice; }
    size_t PendingInDevice() const { return deviceToPort.size(); }

    // Bytes the device takes from now on until given more room (0: it takes nothing).
    void SetWriteRoom(size_t room) { writeRoom = room; }
    // Bytes the device hands over per read call.
    void SetReadLimit(size_t limit) { readLimit = limit; }
    // A vanished device fails every read, write and open until it is back.
    void Vanish() { present = false; }
    void Reappear() { present = true; }

    // Called with every chunk the port writes (a simulated module answers from here).
    std::function<void(const std::string&)> onWrite;

    int opens = 0;
    int breaks = 0;
    int drains = 0;
    int deviceFlushes = 0;
    int parameterChanges = 0;

protected:
    bool OpenDevice() override;
    void CloseDevice() override { open = false; }
    bool DeviceIsOpen() const override { return open; }
    long ReadDevice(char* buffer, size_t size) override;
    long WriteDevice(const char* data, size_t size) override;
    bool ApplyParameters() override;
    bool DrainDevice(int64_t leftUs) override;
    void FlushDevice() override;
    bool BreakDevice() override;

private:
    std::string name;
    std::string deviceToPort;
    std::string portToDevice;
    size_t writeRoom = std::numeric_limits<size_t>::max();
    size_t readLimit = std::numeric_limits<size_t>::max();
    bool present = true;
    bool open = false;
};
