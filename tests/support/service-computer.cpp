/*
 * Drives the instrument through a queue of frames, one at a time, and collects its answers. Script
 * calls append to steps; Start sends the first, and from then on Received decides after each
 * complete frame whether to repeat, acknowledge or move on. SendStep keeps the whole frame in
 * lastSent, which both a repeat request and the answer to an 'S' command rely on. Start sends
 * nothing from an empty queue, so the script is queued first.
 */
#include "tests/support/service-computer.h"

#include "instrument/communications/comm-memory.h"

namespace
{
// Bit by bit, as the standard writes it down.
uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
    {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // goes in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
} // namespace

cServiceComputer::cServiceComputer(cCommMemory& port) : transmit([&port](const std::string& bytes) { port.Inject(bytes); })
{
    // The port keeps this object's address, so it must not call onWrite once this object is gone.
    port.onWrite = [this](const std::string& bytes) { Received(bytes); };
}

cServiceComputer::cServiceComputer(std::function<void(const std::string&)> send) : transmit(std::move(send)) {}

std::string cServiceComputer::U32(uint32_t value)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((value >> shift) & 0xFF);
    return text;
}

uint32_t cServiceComputer::GetU32(const std::string& text, size_t offset)
{
    uint32_t value = 0;
    // A short text gives the value of the bytes it has: an empty payload reads as 0.
    for (size_t i = offset; i < offset + 4 && i < text.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(text[i]);
    return value;
}

std::string cServiceComputer::Encode(uint8_t kind, uint8_t sequence, const std::string& payload)
{
    // The length goes high byte first (1028 bytes give 4 and 4) and the CRC covers all before it;
    // an empty payload makes a 10-byte frame.
    std::string frame = "HI";
    frame += static_cast<char>(kind);
    frame += static_cast<char>(sequence);
    frame += static_cast<char>(payload.size() / 256);
    frame += static_cast<char>(payload.size() % 256);
    frame += payload;
    return frame + U32(Crc32(frame));
}

void cServiceComputer::Command(char kind, const std::string& payload, eFault fault)
{
    // Numbered when queued, so a repeat carries the same number; after 255 comes 0.
    steps.push_back({Encode(static_cast<uint8_t>(kind), sequence++, payload), fault});
}

void cServiceComputer::SendFile(const std::string& name, const std::string& content, uint8_t target, size_t blockSize)
{
    Command('R', std::string(1, static_cast<char>(target)) + U32(static_cast<uint32_t>(content.size())) + name);
    // 2500 bytes in blocks of 1024 start at 0, 1024 and 2048, the last holding 452. Empty content
    // queues no data frame; blockSize must be above zero.
    for (size_t offset = 0; offset < content.size(); offset += blockSize)
        Command('D', U32(static_cast<uint32_t>(offset)) + content.substr(offset, blockSize));
}

void cServiceComputer::Raw(const std::string& bytes)
{
    steps.push_back({bytes, eFault::NONE});
}

void cServiceComputer::Start()
{
    Next();
}

std::vector<cServiceComputer::sFrame> cServiceComputer::Of(char kind) const
{
    std::vector<sFrame> found;
    for (const sFrame& frame : answers)
        if (frame.kind == static_cast<uint8_t>(kind))
            found.push_back(frame);
    return found;
}

void cServiceComputer::SendStep(const sStep& step)
{
    // Kept whole even when the sending below is spoiled, so that a repeat goes right.
    lastSent = step.bytes;
    switch (step.fault)
    {
    case eFault::NONE:
        transmit(step.bytes);
        break;
    case eFault::TRUNCATED:
        transmit(step.bytes.substr(0, step.bytes.size() - 3));
        break;
    case eFault::BIT_FLIP:
    {
        std::string spoiled = step.bytes;
        // Index 7 is the second payload byte, or the first CRC byte after a one-byte payload; a
        // frame without payload has its kind changed instead.
        spoiled[spoiled.size() > 10 ? 7 : 2] ^= 0x10;
        transmit(spoiled);
        break;
    }
    case eFault::TWICE:
        transmit(step.bytes);
        // Placed at next, the copy is the following step to go out, and without a fault it is not
        // doubled again.
        steps.insert(steps.begin() + static_cast<long>(next), sStep{step.bytes, eFault::NONE});
        break;
    }
}

void cServiceComputer::Next()
{
    if (next >= steps.size())
        return;
    // A copy, because SendStep may insert into steps and so move its elements.
    const sStep step = steps[next++];
    SendStep(step);
}

void cServiceComputer::Received(const std::string& bytes)
{
    inbox += bytes;
    for (;;)
    {
        const size_t start = inbox.find("HI");
        // Six header bytes and four of CRC are the shortest frame; a partial one stays in inbox
        // for a later call.
        if (start == std::string::npos || inbox.size() - start < 10)
            return;
        const size_t length = static_cast<unsigned char>(inbox[start + 4]) * 256u + static_cast<unsigned char>(inbox[start + 5]);
        if (inbox.size() - start < 10 + length)
            return;
        const std::string body = inbox.substr(start, 6 + length);
        const uint32_t crc = GetU32(inbox, start + 6 + length);
        // Taken out before the CRC is checked, along with any bytes ahead of "HI", so a bad frame
        // is passed over once and gets no answer.
        inbox.erase(0, start + 10 + length);
        if (crc != Crc32(body))
            continue;
        sFrame frame{static_cast<uint8_t>(body[2]), static_cast<uint8_t>(body[3]), body.substr(6)};
        answers.push_back(frame);
        if (frame.kind == 'Q')
            transmit(lastSent);
        else if (frame.kind == 'D' && !answerData)
            continue;
        else if (frame.kind == 'D')
        {
            // The first four payload bytes are not file content. fileReceived and fileAwaited run
            // on across files: after 3000 bytes, a file of 500 is awaited up to 3500, and only
            // then does the script go on.
            fileReceived += frame.payload.substr(4);
            transmit(Encode('A', frame.sequence, ""));
            if (fileReceived.size() >= fileAwaited)
                Next();
        }
        else if (frame.kind == 'A' && lastSent[2] == 'S' && GetU32(frame.payload, 0) > 0)
            fileAwaited = fileReceived.size() + GetU32(frame.payload, 0);
        else if (frame.kind == 'N')
        {
            // A refused transfer: its remaining data is not sent.
            while (next < steps.size() && steps[next].bytes[2] == 'D')
                ++next;
            Next();
        }
        else if (frame.kind == 'A')
            Next();
    }
}
