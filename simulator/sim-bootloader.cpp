/*
 * Puts a bootloader in front of a simulated module. Commands pass to the wrapped application until
 * BOOT switches the mode; hex records then gather in pending, and the end record commits them to
 * memory and begins a restart. During the restart a set number of commands go unanswered before
 * the application replies again. Forward keeps the application's full answer in forwarded, and
 * Receive merges its timing into the reply.
 */
#include "simulator/sim-bootloader.h"

#include "simulator/sim-hex.h"

// The base class is initialised first, so app is still set when its address is read and is moved
// from only afterwards.
cSimBootloader::cSimBootloader(std::shared_ptr<cSimModule> app, tRanges memoryRanges)
    : cSimModule(app->GetAddress()), application(std::move(app)), writable(std::move(memoryRanges))
{
}

cSimBootloader::tRanges cSimBootloader::GpibInterfaceMemory()
{
    // Both ends of a range are inclusive, as Writable tests them.
    return {{0x000800, 0x00FFFF}, {0x300000, 0x30000D}, {0xF00000, 0xF000FF}};
}

cSimBootloader::tRanges cSimBootloader::SensorBoardMemory()
{
    return {{0x000800, 0x01FFFF}, {0x300000, 0x30000D}, {0xF00000, 0xF000FF}};
}

void cSimBootloader::SetBootFaults(const sSimBootFaults& f)
{
    std::lock_guard<std::mutex> lock(mutex);
    bootFaults = f;
}

bool cSimBootloader::InBootloader() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return mode == eMode::BOOTLOADER;
}

std::map<uint32_t, uint8_t> cSimBootloader::GetMemory() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // Returns a copy of the last committed image; records of an unfinished upgrade are only in
    // pending.
    return memory;
}

unsigned cSimBootloader::CountRecords() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return records;
}

unsigned cSimBootloader::CountUpgrades() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return upgrades;
}

void cSimBootloader::SetOnRestart(std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(mutex);
    onRestart = std::move(callback);
}

bool cSimBootloader::ClaimsGlobal(const std::string& command)
{
    return application->ClaimsGlobal(command);
}

sSimAnswer cSimBootloader::Receive(const std::string& command)
{
    sSimAnswer answer = cSimModule::Receive(command);
    std::lock_guard<std::mutex> lock(mutex);
    // Delays add up and a hold on either side stands, but the application's follow-up is taken
    // only when there is none already.
    answer.delayUs += forwarded.delayUs;
    answer.hold = answer.hold || forwarded.hold;
    if (answer.followUp.empty() && !forwarded.followUp.empty())
    {
        answer.followUp.swap(forwarded.followUp);
        answer.followUpDelayUs = forwarded.followUpDelayUs;
        answer.followUpWhen.swap(forwarded.followUpWhen);
    }
    // Cleared so that a later command the bootloader answers itself does not inherit this delay or
    // follow-up.
    forwarded = sSimAnswer();
    return answer;
}

sSimAnswer cSimBootloader::ReceiveGlobal(const std::string& command)
{
    // The mode is read in a scope of its own because Receive locks the same non-recursive mutex;
    // holding it across the call would deadlock.
    bool applicationRuns = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        applicationRuns = mode == eMode::APPLICATION && command != "BOOT";
    }
    return applicationRuns ? application->ReceiveGlobal(command) : Receive(command);
}

std::string cSimBootloader::Forward(const std::string& command)
{
    forwarded = application->Receive(command);
    return forwarded.bytes;
}

bool cSimBootloader::Writable(uint32_t first, uint32_t last) const
{
    // The whole span must lie within a single range.
    for (const auto& range : writable)
        if (first >= range.first && last <= range.second)
            return true;
    return false;
}

std::string cSimBootloader::TakeRecord(const std::string& record)
{
    std::string text;
    if (!SimHexBytes(record.substr(1), text))
        return "FORMAT";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    // Five bytes are the least: length, two of offset, type and checksum. The record
    // :02080000AA55F7 has 2 + 5 = 7 bytes, sums to 0x200 and, with base 0, puts AA 55 at 0x0800.
    if (bytes.size() < 5 || bytes.size() != bytes[0] + 5u)
        return "FORMAT";
    unsigned sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    if ((sum & 0xFF) != 0)
        return "CHECKSUM";
    const uint32_t offset = static_cast<uint32_t>(bytes[1]) << 8 | bytes[2];
    const std::vector<uint8_t> data(bytes.begin() + 4, bytes.end() - 1);
    switch (bytes[3])
    {
    case 0x00:
        // The empty test keeps size - 1 from wrapping; a data record without data is accepted and
        // writes nothing.
        if (!data.empty() && !Writable(base + offset, base + offset + static_cast<uint32_t>(data.size()) - 1))
            return "ADDRESS";
        for (size_t i = 0; i < data.size(); ++i)
            pending[base + offset + static_cast<uint32_t>(i)] = data[i];
        return "";
    case 0x01:
        if (pending.empty())
            return "EMPTY";
        // The new image replaces the old one whole, so an upgrade broken off earlier leaves memory
        // as it was.
        memory = pending;
        pending.clear();
        ++upgrades;
        mode = eMode::RESTARTING;
        silentLeft = bootFaults.restartFrames;
        return "";
    case 0x02:
    case 0x04:
        if (data.size() != 2)
            return "FORMAT";
        // Data 00 30 gives base 0x300 from type 02 and 0x300000 from type 04.
        base = (static_cast<uint32_t>(data[0]) << 8 | data[1]) << (bytes[3] == 0x02 ? 4 : 16);
        return "";
    case 0x03:
    case 0x05:
        return data.size() == 4 ? "" : "FORMAT";
    default:
        return "TYPE";
    }
}

void cSimBootloader::StartUpgrade()
{
    mode = eMode::BOOTLOADER;
    base = 0;
    recordInUpgrade = 0;
    pending.clear();
    lastRefusal = "NONE";
}

std::string cSimBootloader::Answer(const std::string& command)
{
    switch (mode)
    {
    case eMode::APPLICATION:
        if (command == "BOOT")
        {
            // With this fault set the reply is still ready, but the application keeps running.
            if (!bootFaults.ignoreBoot)
                StartUpgrade();
            return Ready();
        }
        return Forward(command);
    case eMode::RESTARTING:
        if (bootFaults.neverRestart)
            return "";
        // With restartFrames at 2, two commands get silence and the third is answered by the
        // application.
        if (silentLeft > 0)
        {
            --silentLeft;
            return "";
        }
        mode = eMode::APPLICATION;
        if (onRestart)
            onRestart();
        return Forward(command);
    case eMode::BOOTLOADER:
        break;
    }
    // A module left in its bootloader by a broken-off upgrade starts the next one afresh.
    if (command == "BOOT")
    {
        StartUpgrade();
        return Ready();
    }
    if (command == "BL?")
        return ReplyLine("BL", "READY");
    if (command == "BLE?")
        return ReplyLine("BLE", lastRefusal);
    if (command.empty() || command[0] != ':')
        return "";
    // Refused records count too, so a retry of the refused record has the next number and is not
    // refused by this fault again.
    ++recordInUpgrade;
    const std::string refusal = recordInUpgrade == bootFaults.refuseRecord ? "REFUSED" : TakeRecord(command);
    if (!refusal.empty())
    {
        // A refusal is silent; its reason stays readable through BLE? until another refusal or a
        // new upgrade.
        lastRefusal = refusal;
        return "";
    }
    ++records;
    return Ready();
}
