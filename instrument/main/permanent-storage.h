#pragma once
// The copy of the program and the settings from the SD card to the internal flash, which the
// instrument can start from without the card.
//
// The program goes over only when it verifies with its signature (exactly the verified bytes
// are written, the signature beside them); the settings store as a consistent snapshot (a
// plain copy of the open store can be torn); the other settings files as they are, never
// through a link. Every file lands whole under its name or not at all. The flash is mounted
// for writing only for the copy and read-only again in every outcome; the remounts run as
// child programs by argument list.
#include <cstdint>
#include <string>

class cPermanentStorage
{
public:
    static constexpr const char* FLASH = "/mnt/nand";
    static constexpr const char* FLASH_PROGRAM = "/mnt/nand/tovrak/hvx7300";
    static constexpr const char* FLASH_SETTINGS = "/mnt/nand/tovrak/nvmem";
    // The one hidden settings file that goes over with the others.
    static constexpr const char* NETWORK_SETTINGS = ".ifconfig";
    static constexpr int64_t MOUNT_LIMIT_MS = 10000;
    static constexpr size_t MAX_SETTINGS_FILE_BYTES = 16u << 20;

    // Every step in order, stopping at the first that fails. True when all succeeded; else
    // false with the step that failed and why.
    static bool Save(std::string& failedStep);

private:
    static bool Remount(const char* mode, std::string& why);
    static bool CopyProgram(std::string& failedStep);
    static bool CopySettings(std::string& failedStep);
};
