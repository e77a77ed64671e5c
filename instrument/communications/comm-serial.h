#pragma once
// Serial lines over termios: opened read-write and non-blocking, raw bytes, no flow control.
// Port n of 1..16 is "/dev/ttyS<n-1>", port 17+k is "/dev/ttyUSB<k>", both resolved under the
// path root, so tests can put a pseudo-terminal there.
#include "instrument/communications/comm.h"

#include <termios.h>

// Raw terminal settings for the parameters (speed, data bits, stop bits, parity; no flow
// control, no echo, no line editing). False for parameters out of range.
bool MakeTerminalSettings(const sCommParam& param, struct termios& t);

class cCommSerial : public cComm
{
public:
    // The longest sleep of a drain between two looks at the driver's queue.
    static constexpr int64_t DRAIN_SLICE_US = 10000;

    explicit cCommSerial(eCommPort port = COMM_NONE);
    ~cCommSerial() override;

    std::string GetDeviceName() const override;
    int GetFileDescriptor() const override { return fd; }

protected:
    bool OpenDevice() override;
    void CloseDevice() override;
    bool DeviceIsOpen() const override { return fd >= 0; }
    long ReadDevice(char* buffer, size_t size) override;
    long WriteDevice(const char* data, size_t size) override;
    bool ApplyParameters() override;
    bool DrainDevice(int64_t leftUs) override;
    // Bytes the driver still holds for the line; negative when it cannot say.
    virtual long BytesInDeviceOutput() const;
    void FlushDevice() override;
    bool BreakDevice() override;

private:
    int fd = -1;
};

// The module ports on the USB serial lines (17..32).
class cCommUsb : public cCommSerial
{
public:
    explicit cCommUsb(eCommPort port = COMM_NONE) : cCommSerial(port) {}
};

// The serial remote ports. Both of them use this class, the RS-232 one and the one the remote
// interface calls "USB" (a serial line in the RS-232 numbering). Their settings live in one
// class-wide row per port number, which the remote settings read back.
class cCommRs232 : public cCommSerial
{
public:
    // Row per port number; constant-initialised, so it can be read during static construction.
    static sCommParam parameters[COMM_PORT_LIMIT];

    explicit cCommRs232(eCommPort port = COMM_NONE);

    void SetCommPort(eCommPort port) override;
    bool SetParameters(const sCommParam& param) override;
    bool Connect(const sCommParam& param) override;
    using cComm::Connect;

    // Store the value in the port's row and apply it.
    bool SetData(eData data);
    bool SetStop(eStop stop);
    bool SetParity(eParity parity);
    // The row only: echo needs no reconnect.
    void SetEcho(bool on);
    bool GetEcho() const;

    // "300" ... "115200"; "7" or "8"; "1" or "2"; "?" for a value out of range.
    std::string GetBaudString() const;
    std::string GetDataString() const;
    std::string GetStopString() const;

protected:
    void OnReceived(const char* data, size_t size) override;

private:
    sCommParam& Row();
    const sCommParam& Row() const;
};
