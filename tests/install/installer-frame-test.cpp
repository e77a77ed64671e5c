/*
 * Checks the installer's frame codec from both sides: encoding is compared with byte strings fixed
 * by hand, and decoding is run over whole, partial and damaged buffers. Both fixed frames serve
 * the encode and the decode tests, so an error made alike in encoder and decoder still shows. A
 * last test sends payloads through both, up to the size limit.
 */
#include "instrument/install/installer-frame.h"

#include <gtest/gtest.h>

namespace
{
std::string Bytes(const char* hex)
{
    // Digits are taken in pairs, so an odd last digit is dropped; testing p[0] first keeps p[1]
    // from being read past the terminator.
    std::string out;
    for (const char* p = hex; p[0] != '\0' && p[1] != '\0'; p += 2)
        out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    return out;
}

// Frames written down independently of the encoder (CRC-32 as zlib computes it).
const std::string kVersion = Bytes("484956000000e94c43e4");
// Mark, kind and sequence take four bytes, the big-endian length two: 000c is 12, for 1 + 4 + 7
// payload bytes. The CRC's four bytes make 22.
const std::string kReceive = Bytes("48495207000c01000001f468767837333030514433ac");
} // namespace

TEST(InstallerFrame, CrcIsTheStandardCrc32)
{
    EXPECT_EQ(cInstallerFrame::Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(cInstallerFrame::Crc32("", 0), 0u);
}

TEST(InstallerFrame, EncodesTheDocumentedLayout)
{
    EXPECT_EQ(cInstallerFrame::Encode({sInstallerFrame::VERSION, 0, ""}), kVersion);
    const std::string payload = std::string("\x01", 1) + cInstallerFrame::PutU32(500) + "hvx7300";
    EXPECT_EQ(cInstallerFrame::Encode({sInstallerFrame::RECEIVE_FILE, 7, payload}), kReceive);
    // One byte over the limit gives an empty string, not a truncated frame.
    EXPECT_EQ(cInstallerFrame::Encode({sInstallerFrame::DATA, 0, std::string(cInstallerFrame::MAX_PAYLOAD + 1, 'x')}),
              "");
}

TEST(InstallerFrame, DecodesGoodFramesAndDropsBrokenOnes)
{
    std::string flipped = kReceive;
    // Index 10 is the last byte of the size field, f4 becoming d4; the length stays intact, so the
    // whole frame can be dropped.
    flipped[10] ^= 0x20;
    std::string badLength = kVersion;
    // The length's high byte: 0x7f00 is 32512.
    badLength[4] = '\x7f';
    struct
    {
        const char* what;
        std::string buffer;
        eFrameDecode result;
        // INCOMPLETE consumes nothing, so the bytes stay for more input to complete them; BROKEN
        // counts the bytes to discard.
        size_t consumed;
    } const cases[] = {
        {"a whole frame", kVersion, eFrameDecode::COMPLETE, kVersion.size()},
        {"two frames: the first only", kVersion + kReceive, eFrameDecode::COMPLETE, kVersion.size()},
        {"empty", "", eFrameDecode::INCOMPLETE, 0},
        {"start mark alone", "HI", eFrameDecode::INCOMPLETE, 0},
        {"first byte of a start mark", "H", eFrameDecode::INCOMPLETE, 0},
        {"truncated payload", kReceive.substr(0, 12), eFrameDecode::INCOMPLETE, 0},
        {"truncated CRC", kReceive.substr(0, kReceive.size() - 1), eFrameDecode::INCOMPLETE, 0},
        {"one payload bit changed", flipped, eFrameDecode::BROKEN, flipped.size()},
        {"length past the limit", badLength, eFrameDecode::BROKEN, badLength.size()},
        {"noise before a frame", "xyH" + kVersion, eFrameDecode::BROKEN, 3},
        {"noise only", "noise", eFrameDecode::BROKEN, 5},
        {"broken frame then a good one", flipped + kVersion, eFrameDecode::BROKEN, flipped.size()},
    };
    for (const auto& c : cases)
    {
        sInstallerFrame frame;
        // No case expects 99, so a Decode that leaves consumed unset fails.
        size_t consumed = 99;
        EXPECT_EQ(cInstallerFrame::Decode(c.buffer, frame, consumed), c.result) << c.what;
        EXPECT_EQ(consumed, c.consumed) << c.what;
    }

    sInstallerFrame frame;
    size_t consumed = 0;
    ASSERT_EQ(cInstallerFrame::Decode(kReceive, frame, consumed), eFrameDecode::COMPLETE);
    EXPECT_EQ(frame.kind, sInstallerFrame::RECEIVE_FILE);
    EXPECT_EQ(frame.sequence, 7);
    uint32_t size = 0;
    ASSERT_TRUE(cInstallerFrame::GetU32(frame.payload, 1, size));
    EXPECT_EQ(size, 500u);
    EXPECT_EQ(frame.payload.substr(5), "hvx7300");
    // Three bytes remain at this offset, one too few.
    EXPECT_FALSE(cInstallerFrame::GetU32(frame.payload, frame.payload.size() - 3, size));
}

TEST(InstallerFrame, EveryPayloadSizeRoundTrips)
{
    // 255 and 256 straddle the carry into the length's high byte.
    for (size_t size : {size_t(0), size_t(1), size_t(255), size_t(256), cInstallerFrame::MAX_PAYLOAD})
    {
        std::string payload(size, '\0');
        for (size_t i = 0; i < size; ++i)
            payload[i] = static_cast<char>(i * 7 + 3);
        const std::string bytes = cInstallerFrame::Encode({sInstallerFrame::DATA, 200, payload});
        sInstallerFrame frame;
        size_t consumed = 0;
        ASSERT_EQ(cInstallerFrame::Decode(bytes, frame, consumed), eFrameDecode::COMPLETE) << size;
        EXPECT_EQ(consumed, bytes.size());
        EXPECT_EQ(frame.payload, payload);
        EXPECT_EQ(frame.sequence, 200);
    }
}
