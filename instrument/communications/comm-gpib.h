#pragma once
// The GPIB remote port, realised by the GPIB interface module on a serial line and spoken to
// with the module protocol. The port does not reach for that protocol itself: whoever builds it
// (the communications manager) says which protocol object serves a serial line.
//
// The module serves two logical devices, 0 and 1, each with its own primary address; the port
// object speaks for the one selected. Its dialogue (n the logical device):
//   "ID?"         identity "maker,model,serial,version"
//   "PA<n> <a>"   sets the primary address; "PA<n>?" reads it back
//   "GS<n>?"      status "<flags>[ <hex>]": 1 a message from the controller follows in
//                 hexadecimal, 2 the controller addressed the device to talk, 4 remote
//   "GW<n> <hex>" bytes for the controller, in hexadecimal
// The status is polled without waiting from Update; messages from the controller enter the
// port's input queue, replies leave through "GW" (each waiting for the module's ready). While
// the port holds INBOX_LIMIT bytes or more that its input queue has not taken, the module is not
// polled: it keeps the controller's messages, as a serial device keeps bytes the queue has no
// room for, so a reader that does not read never makes the port grow.
#include "instrument/communications/comm.h"
#include "instrument/utility/micro-second-timer.h"

#include <functional>
#include <string>

class cProtocolTovrak;

class cCommGpib : public cComm
{
public:
    // IEEE 488 primary addresses; 31 is not one (it is the untalk/unlisten code).
    static constexpr unsigned MIN_PRIMARY_ADDRESS = 1;
    static constexpr unsigned MAX_PRIMARY_ADDRESS = 30;
    static constexpr unsigned LOGICAL_DEVICES = 2;
    // The interface module's address on its serial line.
    static constexpr char MODULE_ADDRESS = '1';
    // At most one status poll per this time.
    static constexpr int64_t POLL_INTERVAL_US = 10000;
    // Bytes for the controller per "GW" frame.
    static constexpr size_t WRITE_CHUNK = 128;
    // Controller bytes held beside the input queue at most before polling pauses (one message
    // more may come with a poll already under way).
    static constexpr size_t INBOX_LIMIT = READ_PER_UPDATE;

    // The module protocol that serves a serial line (nullptr: none).
    using tProtocolSource = std::function<cProtocolTovrak*(eCommPort)>;

    // Without a protocol source the port has no module to talk to and never connects.
    explicit cCommGpib(tProtocolSource source = nullptr, eCommPort port = COMM_NONE);

    // Takes the module protocol of the serial line the interface module is on.
    void SetCommPort(eCommPort port) override;
    std::string GetDeviceName() const override;

    // 0 or 1; other values are refused.
    bool SetLogicalAddress(unsigned logical);
    unsigned GetLogicalAddress() const { return logical; }
    // 1..30, and only when the module takes it (read back); the address is kept only then.
    bool SetPrimaryAddress(unsigned address);
    unsigned GetPrimaryAddress() const override { return primary[logical]; }
    std::string GetPrimaryAddressString() const;

    // Resets the module protocol, connects and asks the module for its identity, keeping the
    // version text (after the identity's last comma). True when the port is connected, whether
    // or not the module answered the identity query (GetVersion tells that apart).
    bool Initialize();
    const std::string& GetVersion() const { return version; }
    // The module protocol object (for the module's firmware upgrade).
    cProtocolTovrak* GetProtocolTovrak() const { return protocol; }

    // True while a received message waits unreported, and once for every new talk request, so
    // that a loop that runs while Update is true and takes only messages still ends.
    bool Update() override;
    // Whether the controller addressed the device to talk since last asked (asking clears it).
    bool DataRequested() override;

protected:
    bool OpenDevice() override;
    void CloseDevice() override { open = false; }
    bool DeviceIsOpen() const override { return open; }
    long ReadDevice(char* buffer, size_t size) override;
    long WriteDevice(const char* data, size_t size) override;
    void ServiceDevice() override;

private:
    void TakeProtocol();
    // Only called while a protocol is held.
    cProtocolTovrak& Module();
    std::string Command(const char* keyword) const; // "GS0" etc. for the selected device
    void TakeStatus(const std::string& reply);
    void FinishPoll();

    tProtocolSource protocolSource;
    cProtocolTovrak* protocol = nullptr;
    bool open = false;
    unsigned logical = 0;
    unsigned primary[LOGICAL_DEVICES] = {1, 1};
    std::string version;
    std::string inbox; // controller bytes not yet taken by the port
    bool polling = false;
    cMicroSecondTimer pollTimer;
    bool talkRequested = false;
    bool talkEdge = false;
};
