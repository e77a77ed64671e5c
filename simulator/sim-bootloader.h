#pragma once
// The bootloader of a simulated module: it sits in front of the module's application (the
// simulated GPIB interface module, a simulated sensor board, any cSimModule) and takes new
// firmware as Intel HEX records over the module protocol. It reads the records with code of
// its own, never the instrument's reader.
//
// Its dialogue (<a> the module's address; every frame "#<a>" + text + CR):
//   "BOOT"           application: ready; the module restarts into its bootloader.
//                    bootloader: ready; what an earlier upgrade left unfinished is dropped.
//   "BL?"            bootloader: "<a> BL READY".
//   ":llaaaatt...cc" bootloader: one record as it stands in the file. Ready once taken; no
//                    answer at all when refused (bad checksum, unknown type, an address
//                    outside the writable memory, the protected boot block).
//   "BLE?"           bootloader: "<a> BLE <why the last record was refused>", "NONE" if none.
//   ":00000001FF"    the end record: ready when data was taken; the new image replaces the
//                    old one and the module restarts: it answers nothing to the next
//                    restartFrames frames, then the application answers again.
// Anything else while in the bootloader gets no answer. A module whose upgrade broke off
// stays in its bootloader (it cannot run half an image) until an upgrade completes.
#include "simulator/sim-module.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sSimBootFaults
{
    bool ignoreBoot = false;    // "BOOT" is acknowledged but the bootloader never starts
    unsigned refuseRecord = 0;  // the n-th record of every upgrade (1 the first) is refused
    bool neverRestart = false;  // after the end record the module stays silent
    unsigned restartFrames = 3; // frames left unanswered while the module restarts
};

class cSimBootloader : public cSimModule
{
public:
    using tRanges = std::vector<std::pair<uint32_t, uint32_t>>;

    // The writable memory, inclusive ranges; the application keeps its own address.
    cSimBootloader(std::shared_ptr<cSimModule> application, tRanges writable);

    // What the modules' bootloaders write: program memory above their protected boot block
    // (0x000000..0x0007FF), the configuration words and the data EEPROM of their
    // microcontrollers, whose program memory ends at 0x00FFFF (GPIB interface module) or
    // 0x01FFFF (sensor board).
    static tRanges GpibInterfaceMemory();
    static tRanges SensorBoardMemory();

    void SetBootFaults(const sSimBootFaults& f);
    bool InBootloader() const;
    // The memory of the last complete upgrade, by address.
    std::map<uint32_t, uint8_t> GetMemory() const;
    // Records taken, counted over all upgrades.
    unsigned CountRecords() const;
    unsigned CountUpgrades() const;

    // Called (from the bus thread) when the new application starts, e.g. to give it the
    // identity of the new version.
    void SetOnRestart(std::function<void()> callback);

    bool ClaimsGlobal(const std::string& command) override;
    // The application's answers leave as late as the application says (its reply delay, held
    // answers and follow-ups), on top of the bootloader's own switches.
    sSimAnswer Receive(const std::string& command) override;
    // While the application runs, a frame to the global address reaches it as it would
    // without the bootloader (the modules behind it claim theirs).
    sSimAnswer ReceiveGlobal(const std::string& command) override;

protected:
    std::string Answer(const std::string& command) override;

private:
    enum class eMode
    {
        APPLICATION,
        BOOTLOADER,
        RESTARTING,
    };
    void StartUpgrade();
    // The application's answer to a frame; its timing is kept for Receive.
    std::string Forward(const std::string& command);
    std::string TakeRecord(const std::string& record);
    bool Writable(uint32_t first, uint32_t last) const;

    std::shared_ptr<cSimModule> application;
    std::vector<std::pair<uint32_t, uint32_t>> writable;
    sSimBootFaults bootFaults;
    eMode mode = eMode::APPLICATION;
    unsigned silentLeft = 0;
    uint32_t base = 0;
    unsigned recordInUpgrade = 0;
    std::map<uint32_t, uint8_t> pending;
    std::map<uint32_t, uint8_t> memory;
    std::string lastRefusal = "NONE";
    unsigned records = 0;
    unsigned upgrades = 0;
    std::function<void()> onRestart;
    sSimAnswer forwarded; // the timing of the application's last answer
};
