/*
 * Carries a port's byte stream over a query-and-reply protocol. ServiceDevice sends a status query
 * in one call and collects the reply in a later one; TakeStatus unpacks it into inbox, the talk
 * flags and the remote state, and ReadDevice empties inbox. Writes and address changes share that
 * line, so they call FinishPoll first to take a reply still under way. The protocol object is
 * borrowed from protocolSource and never deleted here.
 */
#include "instrument/communications/comm-gpib.h"

#include "instrument/communications/protocol-tovrak-frame.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/hex-text.h"
#include "instrument/utility/log.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace
{
// False (out untouched) unless the text is whole pairs of hexadecimal digits.
bool FromHex(const std::string& hex, std::string& out)
{
    // The whole text is checked before the first append, so a bad message adds nothing to out. The
    // cast matters because isxdigit is undefined for negative values.
    if (hex.size() % 2 != 0 ||
        !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
        return false;
    for (size_t i = 0; i < hex.size(); i += 2)
        out += cProtocol::hextochar(hex.substr(i, 2));
    return true;
}
} // namespace

cCommGpib::cCommGpib(tProtocolSource source, eCommPort port) : cComm(port), protocolSource(std::move(source))
{
    if (port != COMM_NONE)
        SetCommPort(port);
}

void cCommGpib::SetCommPort(eCommPort port)
{
    cComm::SetCommPort(port);
    // The protocol is looked up by commPort, so this follows the base call. A poll begun on the
    // former protocol is abandoned.
    TakeProtocol();
    polling = false;
}

void cCommGpib::TakeProtocol()
{
    protocol = protocolSource ? protocolSource(commPort) : nullptr;
    // The status polls run all the time: a silent interface module would otherwise keep
    // raising the class-wide time-out flag that the sensors' and head transfers' users read.
    if (protocol != nullptr)
        protocol->SetSharesFlags(false);
}

std::string cCommGpib::GetDeviceName() const
{
    return "GPIB on " + (protocol != nullptr ? protocol->GetDevice().GetDeviceName() : std::string("no port"));
}

cProtocolTovrak& cCommGpib::Module()
{
    protocol->SetAddress(MODULE_ADDRESS);
    return *protocol;
}

std::string cCommGpib::Command(const char* keyword) const
{
    return keyword + std::to_string(logical);
}

bool cCommGpib::SetLogicalAddress(unsigned l)
{
    if (l >= LOGICAL_DEVICES)
        return false;
    if (l != logical)
    {
        // The pending reply is taken while logical still names the old device: TakeStatus builds
        // the expected query from it, and a "GS0?" echo would be refused once logical is 1.
        FinishPoll();
        logical = l;
    }
    return true;
}

bool cCommGpib::SetPrimaryAddress(unsigned address)
{
    if (address < MIN_PRIMARY_ADDRESS || address > MAX_PRIMARY_ADDRESS || protocol == nullptr)
        return false;
    FinishPoll();
    cProtocolTovrak& module = Module();
    if (!module.SendCommand(Command("PA"), address) || module.GetUnsignedValue(Command("PA") + "?") != address)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "GPIB address %u not taken", address);
        return false;
    }
    primary[logical] = address;
    return true;
}

std::string cCommGpib::GetPrimaryAddressString() const
{
    return std::to_string(GetPrimaryAddress());
}

bool cCommGpib::Initialize()
{
    if (protocol == nullptr)
        return false;
    cProtocolTovrak& module = Module();
    module.Reset();
    polling = false;
    inbox.clear();
    Connect();
    const std::string id = module.GetStringValue("ID?");
    if (!id.empty())
    {
        // "A,B,C,1.2" gives "1.2"; an identity without a comma is kept whole, and an empty reply
        // leaves the former version.
        const size_t comma = id.rfind(',');
        version = comma == std::string::npos ? id : id.substr(comma + 1);
    }
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "GPIB id:%s version:%s", id.c_str(), version.c_str());
    return IsConnected();
}

bool cCommGpib::Update()
{
    // The base update comes first because a status taken during it can set talkEdge. Clearing the
    // edge here leaves talkRequested standing until DataRequested is called.
    const bool message = cComm::Update();
    const bool talk = talkEdge;
    talkEdge = false;
    return message || talk;
}

bool cCommGpib::DataRequested()
{
    const bool was = talkRequested;
    talkRequested = false;
    return was;
}

bool cCommGpib::OpenDevice()
{
    if (protocol == nullptr)
        return false;
    // The line is opened afresh: the interface module may have been plugged in again.
    open = protocol->GetDevice().Connect();
    return open;
}

long cCommGpib::ReadDevice(char* buffer, size_t size)
{
    const size_t n = std::min(size, inbox.size());
    std::copy(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(n), buffer);
    inbox.erase(0, n);
    return static_cast<long>(n);
}

long cCommGpib::WriteDevice(const char* data, size_t size)
{
    FinishPoll();
    // The count returned is of raw bytes, not hexadecimal digits: 300 bytes need three calls,
    // taking 128, 128 and 44.
    const size_t n = std::min(size, WRITE_CHUNK);
    if (!Module().SendCommand(Command("GW"), HexText(data, n, eHexCase::UPPER)))
        return -1; // the module is gone: the port reports it once and drops the output
    return static_cast<long>(n);
}

void cCommGpib::ServiceDevice()
{
    // A locked device is left alone; a poll already sent stays pending until a later call.
    if (!open || protocol == nullptr || protocol->GetDevice().IsLocked())
        return;
    cProtocolTovrak& module = Module();
    if (polling)
    {
        module.Update();
        if (module.ResponseAvailable())
        {
            polling = false;
            TakeStatus(module.Read());
        }
        else if (module.isReadyForAsyncQuery())
            polling = false; // timed out or refused; the next poll asks again
    }
    if (!polling && inbox.size() < INBOX_LIMIT && pollTimer.GetMicroseconds() >= static_cast<double>(POLL_INTERVAL_US) &&
        module.isReadyForAsyncQuery())
    {
        // Restarted before the write, so a query that Write refuses is tried again after the
        // interval and not on every call.
        pollTimer.Start();
        polling = module.Write(Command("GS") + "?");
    }
}

void cCommGpib::FinishPoll()
{
    if (!polling || protocol == nullptr)
        return;
    // Cleared before the wait, so the poll is over even if no reply comes.
    polling = false;
    cProtocolTovrak& module = Module();
    if (module.WaitForResponse(true) && module.ResponseAvailable())
        TakeStatus(module.Read());
}

void cCommGpib::TakeStatus(const std::string& reply)
{
    const std::string query = Command("GS") + "?";
    const tovrak::sReplyValue status = tovrak::ParseReply(query, reply);
    if (!status.echoMatches)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "GPIB status refused: %s", reply.c_str());
        return;
    }
    // For "3 4142" the flags are 3: bytes 0x41 and 0x42 join inbox, a talk request is noted, and
    // the remote state goes off because bit 4 is clear.
    const unsigned long flags = tovrak::ParseUnsigned(status.value);
    if (flags & 1u)
    {
        const size_t blank = status.value.find(' ');
        if (blank == std::string::npos || !FromHex(status.value.substr(blank + 1), inbox))
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "GPIB message unreadable: %s", reply.c_str());
    }
    if (flags & 2u)
        talkRequested = talkEdge = true;
    SetRemoteState((flags & 4u) != 0);
}
