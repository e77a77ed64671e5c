#pragma once
// The simulated sensor board (address '1'): the module in the instrument's base that drives the
// piston motor, switches the weighing module's power and carries the environmental monitoring
// module, which it holds (a cSimEnvironmental) and to which it hands every command that is not
// its own.
//
// Its own commands (module protocol):
//   "ID?"              -> its identity, "maker,model,serial,version"; the number in the fourth
//                         field is the firmware version
//   "HW?", "HW <n>"    -> the hardware setting; "SAVE" commits it
//   "ENV?"             -> the environmental module's readings with the board's status byte and,
//                         from firmware 1.09, the motor current in converter counts
//   "STAT?"            -> the status byte: 0x10 motor on, 0x20 motor fault, 0x40 no smart head,
//                         0x80 the hardware flag
//   "MOT 0|1|2"        -> motor off, clockwise, counter-clockwise
//   "DAC <n>", "MSP <n>" -> current limit and speed in converter values
//   "LV 1|2", "SV3 1|2", "SV4 1|2" -> the lubrication valves (see the valves below)
//   "MET 1|0", "SV1 01|00" (to the global address, which the board claims) -> the power outputs
//                         of the Mettler and the Sartorius weighing modules
// A motor comes up to speed and stops in the spin time; its current follows in that time from
// the baseline to the running counts and back. An unplugged motor draws the baseline only.
//
// The lubrication valves: the left one shows in status bit 0x04, the right one in 0x08. "LV 1"
// routes to the head (left set, right clear), "LV 2" to atmosphere (left clear, right set);
// "SV3 1" sets the left valve and "SV3 2" clears it, "SV4 2" sets the right one and "SV4 1"
// clears it. Each is acknowledged with the ready character at once and again once the valves
// have moved, after the travel time; the bits follow then.
//
// A smart head set behind the board (cSimSmartHead) answers the head-memory traffic; while one
// is set, its plug decides status bit 0x40 (else sSimBoardState::smartHead does).
//
// Time runs on steady_clock unless a time source is given (a test clock, read on the bus
// thread: it must be safe to read from there).
#include "simulator/sim-environmental.h"
#include "simulator/sim-module.h"
#include "simulator/sim-smart-head.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sSimBoardState
{
    bool motorPlugged = true;
    unsigned baselineCounts = 3;  // a stopped or unplugged motor
    unsigned runningCounts = 150; // a motor at speed
    int64_t spinTimeUs = 1000000;
    bool smartHead = false;    // a smart head is connected (status bit 0x40 clear)
    bool hardwareFlag = false; // status bit 0x80
    // The valves: where they are, and how long they take to move (real time for the second
    // acknowledgement, the board's time for the bits).
    bool leftValve = false;
    bool rightValve = false;
    int64_t valveTravelUs = 100000;
};

// Faults of the board, beside those of sSimFaults.
struct sSimBoardFaults
{
    bool motorFault = false;    // the fault bit 0x20 is set
    bool noCurrent = false;     // the current reads 0 whatever the motor does
    bool motorBitStuck = false; // the motor-on bit keeps the value it had when this was switched on
    int nonNumericField = -1;   // this field of the "ENV?" answer is sent as text
    bool noEnv = false;         // "ENV?" is answered without its keyword
    bool leftValveStuck = false;  // the left valve stays where it is (both acknowledgements come)
    bool rightValveStuck = false; // likewise the right one
    bool noValves = false;        // no valves fitted: one acknowledgement, both bits clear
    bool noLimitAck = false;      // "DAC" (the motor's current limit) carried out, never acknowledged
    bool noSpeedAck = false;      // likewise "MSP" (its speed)
};

enum eSimPowerOutput
{
    SIM_POWER_METTLER = 0,   // "MET"
    SIM_POWER_SARTORIUS = 1, // "SV1"
    SIM_POWER_OUTPUTS = 2
};

class cSimSensorBoard : public cSimModule
{
public:
    explicit cSimSensorBoard(std::shared_ptr<cSimEnvironmental> environmental = nullptr);

    std::shared_ptr<cSimEnvironmental> GetEnvironmental() const { return environmental; }

    // Back to the board as delivered, the environmental module with it: every switch off, the
    // motor stopped, the outputs off without a switch attached, steady_clock time, the records
    // cleared.
    void Reset();

    void SetIdentity(const std::string& id);
    std::string GetIdentity() const;
    void SetState(const sSimBoardState& s);
    sSimBoardState GetState() const;
    void SetBoardFaults(const sSimBoardFaults& f);
    sSimBoardFaults GetBoardFaults() const;
    void SetTimeSource(std::function<int64_t()> microseconds);

    // The hardware setting as written, and as committed by "SAVE".
    void SetHardwareSetting(unsigned setting);
    unsigned GetHardwareSetting() const;
    unsigned GetSavedHardwareSetting() const;
    unsigned CountSaves() const;

    // 0 off, 1 clockwise, 2 counter-clockwise.
    int GetMotorCommand() const;
    unsigned GetLimit() const;
    unsigned GetSpeed() const;
    // The status byte and the counts as "ENV?" would answer them now.
    unsigned GetStatus() const;
    unsigned GetCounts() const;

    // Called (on the bus thread) when an output is switched; the balance simulators hang here.
    void SetPowerSwitch(eSimPowerOutput output, std::function<void(bool)> onSwitch);
    bool IsPowered(eSimPowerOutput output) const;

    bool ClaimsGlobal(const std::string& command) override;

    // The smart head behind the board (nullptr: none); Reset takes it away.
    void SetSmartHead(std::shared_ptr<cSimSmartHead> head);
    // The valve commands received ("LV 1", "SV3 2", ...), oldest first.
    std::vector<std::string> GetValveCommands() const;

protected:
    std::string Answer(const std::string& command) override;

private:
    int64_t Now() const;
    unsigned Status() const;
    unsigned Counts() const;
    double Firmware() const;
    void SwitchMotor(int command);
    std::string EnvAnswer();
    bool Command(const std::string& keyword, const std::string& value);
    void Power(eSimPowerOutput output, bool on);
    bool ValveCommand(const std::string& keyword, const std::string& value);
    // The valves' bits now: a valve in travel still shows where it was.
    unsigned ValveBits() const;

    std::shared_ptr<cSimEnvironmental> environmental;
    std::string identity;
    sSimBoardState state;
    sSimBoardFaults boardFaults;
    std::function<int64_t()> timeSource;
    unsigned hardwareSetting = 0;
    unsigned savedHardwareSetting = 0;
    unsigned saves = 0;
    int motorCommand = 0;
    bool stuckBit = false;
    int64_t switchedAtUs = 0;
    double countsAtSwitch = 0.0;
    unsigned limit = 0;
    unsigned speed = 0;
    bool powered[SIM_POWER_OUTPUTS] = {};
    std::function<void(bool)> powerSwitch[SIM_POWER_OUTPUTS];
    std::shared_ptr<cSimSmartHead> smartHead;
    bool valveFrom[2] = {};      // left, right before the last command
    int64_t valveMovedAtUs = 0;  // when the last command's travel ends
    std::vector<std::string> valveCommands;
};
