/*
 * Turns installer frames into bytes and back, with a CRC-32 guarding header and payload. Decode
 * judges just the front of the buffer and reports how much to drop, so a caller erases the
 * consumed bytes and calls again until it gets INCOMPLETE. No state is kept between calls apart
 * from the CRC table, built at first use.
 */
#include "instrument/install/installer-frame.h"

#include <array>

namespace
{
const std::array<uint32_t, 256>& CrcTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

uint8_t Byte(const std::string& text, size_t index)
{
    // Without the cast to unsigned, a byte of 0x80 or more could be negative and spoil the shifted
    // lengths and numbers.
    return static_cast<uint8_t>(text[index]);
}

// The first place at or after from where a frame could start.
size_t NextStart(const std::string& buffer, size_t from)
{
    // A lone 0x48 at the very end counts as a start, since its partner may still be on the way:
    // "xxH" gives 2.
    for (size_t i = from; i < buffer.size(); ++i)
        if (Byte(buffer, i) == cInstallerFrame::START_0 &&
            (i + 1 == buffer.size() || Byte(buffer, i + 1) == cInstallerFrame::START_1))
            return i;
    return buffer.size();
}
} // namespace

uint32_t cInstallerFrame::Crc32(const void* data, size_t size)
{
    const auto& table = CrcTable();
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string cInstallerFrame::PutU32(uint32_t value)
{
    std::string text(4, '\0');
    for (int i = 0; i < 4; ++i)
        text[i] = static_cast<char>(value >> (24 - 8 * i));
    return text;
}

bool cInstallerFrame::GetU32(const std::string& text, size_t offset, uint32_t& value)
{
    // Subtracting after the first test keeps a large offset from wrapping round, as offset + 4
    // could.
    if (offset > text.size() || text.size() - offset < 4)
        return false;
    value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | Byte(text, offset + i);
    return true;
}

std::string cInstallerFrame::Encode(const sInstallerFrame& frame)
{
    if (frame.payload.size() > MAX_PAYLOAD)
        return std::string();
    std::string bytes;
    bytes.reserve(HEADER_BYTES + frame.payload.size() + CRC_BYTES);
    bytes += static_cast<char>(START_0);
    bytes += static_cast<char>(START_1);
    bytes += static_cast<char>(frame.kind);
    bytes += static_cast<char>(frame.sequence);
    bytes += static_cast<char>(frame.payload.size() >> 8);
    bytes += static_cast<char>(frame.payload.size() & 0xFF);
    bytes += frame.payload;
    bytes += PutU32(Crc32(bytes.data(), bytes.size()));
    return bytes;
}

eFrameDecode cInstallerFrame::Decode(const std::string& buffer, sInstallerFrame& out, size_t& consumed)
{
    consumed = 0;
    const size_t start = NextStart(buffer, 0);
    if (start > 0)
    {
        consumed = start;
        return eFrameDecode::BROKEN;
    }
    if (buffer.size() < HEADER_BYTES)
        return eFrameDecode::INCOMPLETE;
    const size_t length = static_cast<size_t>(Byte(buffer, 4)) << 8 | Byte(buffer, 5);
    // Checked before waiting for the rest: a damaged length of 65535 would otherwise hold the
    // receiver until 65545 bytes had come.
    if (length > MAX_PAYLOAD)
    {
        // Searching from 1 drops at least one byte, so a caller's loop moves on.
        consumed = NextStart(buffer, 1);
        return eFrameDecode::BROKEN;
    }
    const size_t total = HEADER_BYTES + length + CRC_BYTES;
    if (buffer.size() < total)
        return eFrameDecode::INCOMPLETE;
    uint32_t crc = 0;
    GetU32(buffer, HEADER_BYTES + length, crc);
    if (crc != Crc32(buffer.data(), HEADER_BYTES + length))
    {
        consumed = NextStart(buffer, 1);
        return eFrameDecode::BROKEN;
    }
    out.kind = Byte(buffer, 2);
    out.sequence = Byte(buffer, 3);
    out.payload = buffer.substr(HEADER_BYTES, length);
    consumed = total;
    return eFrameDecode::COMPLETE;
}
