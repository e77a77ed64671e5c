#pragma once
// Frames of the installer protocol, the binary dialogue in which a service computer installs
// instrument software over a port (after the remote command INSTALL on the Ethernet port).
// Building and parsing are pure functions over bytes.
//
// A frame:
//
//   offset  size  field
//   0       2     start mark 0x48 0x49 ("HI")
//   2       1     kind (sInstallerFrame::eKind)
//   3       1     sequence number: the service computer numbers its frames 0, 1, ... 255, 0, ...;
//                 a reply carries the number of the frame it answers. The file data that the
//                 instrument sends (SEND_FILE) is numbered 0, 1, ... of its own.
//   4       2     payload length n, big-endian, 0 to MAX_PAYLOAD
//   6       n     payload
//   6+n     4     CRC-32 (IEEE 802.3, the CRC of zlib and Ethernet) over bytes 0 .. 5+n, big-endian
//
// A frame whose CRC does not match, or whose length field is out of range, is broken: the
// receiver drops it (never acts on it), asks for it again and looks for the next start mark.
// Numbers inside payloads are big-endian; texts are plain bytes without a terminator.
// A frame is binary and may be longer than a port's longest text line (cComm::INPUT_BUFFER_SIZE,
// 4096 bytes): the largest is HEADER_BYTES + MAX_PAYLOAD + CRC_BYTES = 4106 bytes, and it may
// hold no line end at all. The installer therefore reads its port raw while it owns it
// (cComm::SetRawInput).
#include <cstddef>
#include <cstdint>
#include <string>

struct sInstallerFrame
{
    enum eKind : uint8_t
    {
        // Commands of the service computer.
        REBOOT = 'B',       // no payload. Reply ACK; the installer ends and the program stops (code 1).
        SEND_FILE = 'S',    // area (1) + name. Reply ACK with size (4), then DATA frames from the
                            // instrument, each answered by ACK (next) or AGAIN (repeat).
        RECEIVE_FILE = 'R', // target (1) + size (4) + name. Reply ACK, or NAK with the reason.
        DATA = 'D',         // offset (4) + up to MAX_DATA bytes of the file.
                            // Reply ACK with the bytes received so far (4), AGAIN or NAK.
        FILE_LIST = 'L',    // area (1). Reply ACK with "name\tsize\n" per regular file.
        VERSION = 'V',      // no payload. Reply ACK with the version text.
        EXECUTE = 'X',      // arguments separated by NUL bytes. Reply ACK with exit code (4) +
                            // output, or NAK with the reason.
        // Replies.
        ACK = 'A',          // done; payload as the command describes
        NAK = 'N',          // refused; payload: the reason as text
        AGAIN = 'Q',        // the last frame arrived broken or not at all: send it again
    };

    uint8_t kind = 0;
    uint8_t sequence = 0;
    std::string payload;
};

enum class eFrameDecode
{
    INCOMPLETE, // more bytes are needed; nothing consumed
    COMPLETE,   // a good frame was taken from the front
    BROKEN,     // bytes at the front do not form a good frame; skip what was consumed
};

class cInstallerFrame
{
public:
    static constexpr uint8_t START_0 = 0x48;
    static constexpr uint8_t START_1 = 0x49;
    static constexpr size_t HEADER_BYTES = 6;
    static constexpr size_t CRC_BYTES = 4;
    static constexpr size_t MAX_PAYLOAD = 4096;
    // File data per DATA frame.
    static constexpr size_t MAX_DATA = 1024;

    static uint32_t Crc32(const void* data, size_t size);

    // The frame's bytes; "" when the payload is longer than MAX_PAYLOAD.
    static std::string Encode(const sInstallerFrame& frame);

    // Looks at the front of buffer. COMPLETE: out holds the frame, consumed its length.
    // BROKEN: consumed is the number of bytes to drop (up to the next possible start mark);
    // bytes before a start mark are broken too. INCOMPLETE: more bytes needed, consumed 0.
    static eFrameDecode Decode(const std::string& buffer, sInstallerFrame& out, size_t& consumed);

    // Big-endian numbers inside payloads.
    static std::string PutU32(uint32_t value);
    static bool GetU32(const std::string& text, size_t offset, uint32_t& value);
};
