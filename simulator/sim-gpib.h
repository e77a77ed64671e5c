#pragma once
// The simulated GPIB interface module: the module between the instrument's serial port and the
// GPIB bus. It serves two logical devices (0 and 1), each with a primary address, and stands in
// for the bus controller through its test operations.
//
// Its commands (module protocol, <n> the logical device 0 or 1):
//   "ID?"           -> identity "maker,model,serial,version"
//   "PA<n> <a>"     -> primary address a (0..30); ready; another address is ignored
//   "PA<n>?"        -> the primary address
//   "GS<n>?"        -> status "<flags>" or "<flags> <hex>": flag 1 a message from the controller
//                      follows as hexadecimal bytes (taken from the queue), flag 2 the controller
//                      addressed the device to talk (cleared when reported), flag 4 remote
//   "GW<n> <hex>"   -> the bytes, in hexadecimal, go out to the controller; ready
#include "simulator/sim-module.h"

#include <cstddef>
#include <deque>
#include <string>

class cSimGpibInterface : public cSimModule
{
public:
    explicit cSimGpibInterface(char address = '1');

    void SetIdentity(const std::string& id);
    std::string GetIdentity() const;
    unsigned GetPrimaryAddress(unsigned logical) const;

    // The controller's side.
    void ControllerSend(unsigned logical, const std::string& message);
    void ControllerAddressToTalk(unsigned logical);
    void SetRemote(unsigned logical, bool on);
    // What the instrument sent to the controller so far; taken.
    std::string ControllerReceive(unsigned logical);
    // Messages from the controller the instrument has not fetched yet.
    size_t CountToInstrument(unsigned logical) const;

protected:
    std::string Answer(const std::string& command) override;

private:
    struct sDevice
    {
        unsigned primary = 1;
        std::deque<std::string> toInstrument;
        std::string toController;
        bool talk = false;
        bool remote = false;
    };
    static bool ParseLogical(const std::string& command, size_t at, unsigned& logical);

    std::string identity = "TOVRAK,GPIB488,0000001,2.13";
    sDevice device[2];
};
