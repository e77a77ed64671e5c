#pragma once
// Module firmware upgrade from an Intel HEX file in the USB drive's top folder, one step per
// call of Upgrade, so that the screen can show every progress text between the steps.
//
// Steps: check the file (a plain name, the signature "<file>.sig" beside it made for this
// module's firmware of this version, every record of the HEX file, every address inside the
// module's memory; a file that fails is refused before the module is touched), check the
// module's identity where it names its module number, enter the bootloader, send the
// records, wait for the restart, ask the version. From the first call to the last the module's port stays locked, so the
// module's regular users (the sensor board's 15 ms update, the GPIB polling) keep off it; it
// is released whatever the outcome, also when the object goes away.
//
// The bootloader dialogue, in module protocol frames to the module's address:
//   "ID?"             asked first: an application whose identity names another module's
//                     number (e.g. "TOVRAK,19316,...") is not upgraded with this file; no
//                     answer (a module left in its bootloader) or no module number goes on;
//   "BOOT"            the application acknowledges with the ready character and restarts
//                     into its bootloader; a bootloader acknowledges it too and starts over;
//   "BL?"             the bootloader answers "BL READY" once it runs (asked until it does,
//                     up to BOOT_LIMIT_US);
//   ":llaaaatt...cc"  every record as it stands in the file, end record included; the
//                     bootloader acknowledges each with the ready character once written and
//                     stays silent when it refuses one;
//   "BLE?"            after a refusal: "BLE <reason>";
//   after the end record the module checks the image and restarts into it; "ID?" is asked
//   until the application answers (up to RESTART_LIMIT_US), then once more for the version
//   (the text after the identity's last comma).
// A module whose upgrade broke off stays in its bootloader, which can always take the next.
#include "instrument/install/intel-hex.h"
#include "instrument/utility/error.h"

#include <cstdint>
#include <string>

class cComm;
class cProtocolTovrak;

class cPicUpgrade
{
public:
    enum eBoardCapabilitiesFlags
    {
        BOARD_CAP_NONE = 0, // the records go to the module as they stand in the file
    };

    static constexpr int64_t BOOT_LIMIT_US = 5000000;
    static constexpr int64_t RESTART_LIMIT_US = 15000000;
    // Records sent per call, so that the text changes often and the event loop breathes.
    static constexpr size_t RECORDS_PER_STEP = 16;

    cPicUpgrade();
    ~cPicUpgrade();
    cPicUpgrade(const cPicUpgrade&) = delete;
    cPicUpgrade& operator=(const cPicUpgrade&) = delete;

    // One step. restart true begins a new upgrade of the module behind protocol with the file
    // of that name. True while steps remain (the port stays locked), false once the upgrade
    // has ended, successfully or not (port released; the text names the result).
    bool Upgrade(cProtocolTovrak* protocol, std::string& fileName, bool restart, eBoardCapabilitiesFlags capabilities);

    // The current progress text; clears the new-text flag.
    std::string getUpdateText();
    bool isNewUpdateTextAvailable() const { return newText; }

    // Whether the last upgrade ended well.
    bool Succeeded() const { return succeeded; }

    // The memory a module's firmware may occupy, known from the module's number in the file
    // name ("18280" the GPIB interface module, "19316" the sensor board); module the number.
    static bool TargetForFile(const std::string& fileName, sHexTarget& target, std::string* module = nullptr);

    // What the signature of a firmware file is for: "firmware " and the file name from the
    // module number on, without ".hex" ("18280_2.14.hex" and "gpib-18280_2.14.hex" give
    // "firmware 18280_2.14"), so that it binds the module and the version; "" for a name that
    // names no module this instrument upgrades.
    static std::string SignaturePurpose(const std::string& fileName);

private:
    enum class eStep
    {
        IDLE,
        CHECK_FILE,
        ENTER_BOOTLOADER,
        WAIT_BOOTLOADER,
        SEND_RECORDS,
        WAIT_RESTART,
        ASK_VERSION,
    };

    bool Step(cProtocolTovrak& protocol, const std::string& fileName);
    bool CheckFile(const std::string& fileName);
    bool EnterBootloader(cProtocolTovrak& protocol);
    bool SendRecords(cProtocolTovrak& protocol);
    void SetText(const std::string& text);
    // Ends the upgrade: releases the port, leaves the closing text; always false.
    bool Finish(bool success, const std::string& text);
    void Release();

    eStep step = eStep::IDLE;
    cComm* lockedPort = nullptr;
    sHexImage image;
    sHexTarget target;
    std::string module;
    size_t nextRecord = 0;
    int64_t waitStartUs = 0;
    std::string text;
    bool newText = false;
    bool succeeded = false;
    cError error;
};
