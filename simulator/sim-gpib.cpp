/*
 * Answers the interface module's commands on one side and plays the bus controller on the other.
 * Messages queued by ControllerSend wait per logical device until a "GS" query takes them one at a
 * time, and bytes written with "GW" pile up until ControllerReceive takes them. Both sides meet in
 * the device array, where the controller-side methods lock the mutex. A logical number of 2 or
 * more is ignored by those methods or yields 0 or an empty result.
 */
#include "simulator/sim-gpib.h"

#include "simulator/sim-hex.h"

#include <cstdlib>

cSimGpibInterface::cSimGpibInterface(char address) : cSimModule(address)
{
}

void cSimGpibInterface::SetIdentity(const std::string& id)
{
    std::lock_guard<std::mutex> lock(mutex);
    identity = id;
}

std::string cSimGpibInterface::GetIdentity() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return identity;
}

unsigned cSimGpibInterface::GetPrimaryAddress(unsigned logical) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return logical < 2 ? device[logical].primary : 0;
}

void cSimGpibInterface::ControllerSend(unsigned logical, const std::string& message)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (logical < 2)
        device[logical].toInstrument.push_back(message);
}

void cSimGpibInterface::ControllerAddressToTalk(unsigned logical)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (logical < 2)
        device[logical].talk = true;
}

void cSimGpibInterface::SetRemote(unsigned logical, bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (logical < 2)
        device[logical].remote = on;
}

std::string cSimGpibInterface::ControllerReceive(unsigned logical)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (logical >= 2)
        return std::string();
    // The swap leaves the buffer empty, so no byte is handed out twice. Separate "GW" writes
    // arrive joined, without a boundary.
    std::string text;
    text.swap(device[logical].toController);
    return text;
}

size_t cSimGpibInterface::CountToInstrument(unsigned logical) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return logical < 2 ? device[logical].toInstrument.size() : 0;
}

bool cSimGpibInterface::ParseLogical(const std::string& command, size_t at, unsigned& logical)
{
    // The size is tested before the index; on false, logical keeps its old value.
    if (command.size() <= at || (command[at] != '0' && command[at] != '1'))
        return false;
    logical = static_cast<unsigned>(command[at] - '0');
    return true;
}

std::string cSimGpibInterface::Answer(const std::string& command)
{
    unsigned logical = 0;
    if (command == "ID?")
        return ReplyLine("ID", identity);
    if (command.rfind("PA", 0) == 0 && ParseLogical(command, 2, logical))
    {
        const std::string keyword = command.substr(0, 3);
        if (command.size() == 4 && command[3] == '?')
            return ReplyLine(keyword, std::to_string(device[logical].primary));
        if (command.size() > 4 && command[3] == ' ')
        {
            char* end = nullptr;
            // "PA0 5" sets 5. A value with no digits, with trailing characters or above 30 changes
            // nothing, yet the reply is still ready.
            const unsigned long a = std::strtoul(command.c_str() + 4, &end, 10);
            if (end != command.c_str() + 4 && *end == '\0' && a <= 30)
                device[logical].primary = static_cast<unsigned>(a);
            return Ready();
        }
    }
    if (command.rfind("GS", 0) == 0 && ParseLogical(command, 2, logical) && command.size() == 4 && command[3] == '?')
    {
        // With "AB" waiting and talk set, device 0 reports "3 4142": 1 for the message plus 2 for
        // talk. Remote stays set, while talk is cleared below.
        sDevice& d = device[logical];
        unsigned flags = (d.talk ? 2u : 0u) | (d.remote ? 4u : 0u);
        std::string value;
        if (!d.toInstrument.empty())
        {
            flags |= 1u;
            value = " " + SimHexText(d.toInstrument.front());
            d.toInstrument.pop_front();
        }
        d.talk = false;
        return ReplyLine(command.substr(0, 3), std::to_string(flags) + value);
    }
    if (command.rfind("GW", 0) == 0 && ParseLogical(command, 2, logical) && command.size() >= 4 && command[3] == ' ')
    {
        std::string bytes;
        // Malformed hexadecimal adds nothing, and the reply is ready all the same.
        if (SimHexBytes(command.substr(4), bytes))
            device[logical].toController += bytes;
        return Ready();
    }
    return IsQuery(command) ? std::string() : Ready();
}
