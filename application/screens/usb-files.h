#pragma once
// What the upgrade screen and the file list do with the USB drive. The stick is outside text:
// a name from it never adds a folder, a read takes a regular file only (no link, no FIFO that
// would hang, nothing huge that would exhaust memory), and a write goes to a temporary file in
// the stick's folder that one rename puts in place, never through a link or onto a folder.
#include <string>
#include <vector>

namespace UsbFiles
{
// The most a head data file may hold (a real one is a few kB).
constexpr size_t MAX_HEAD_FILE_BYTES = 1u << 20;
// Heads the instrument holds at most (slots 0 to 27).
constexpr unsigned MAX_HEADS = 28;

// The first line of the mount table for the drive's mount path.
struct sMount
{
    bool found = false;
    std::string device;
    std::string mountPoint;
    std::string type;
    std::string rest; // the mount options and the two numbers
};
sMount FindUsbMount();

// The head file of that plain name on the drive, at most MAX_HEAD_FILE_BYTES; false (text
// empty) for a bad name, a link, no regular file, a huge or unreadable one.
bool ReadHeadFile(const std::string& name, std::string& text);
// The instrument's head file of that plain name to the drive under the same name.
bool CopyHeadFileToUsb(const std::string& name);

// One long operation of the upgrade screen or the file list (waits included): touches off from
// the first to the end of the last, and while one runs no other starts (the two share the flag).
class cLongOperation
{
public:
    cLongOperation();
    ~cLongOperation();
    cLongOperation(const cLongOperation&) = delete;
    cLongOperation& operator=(const cLongOperation&) = delete;
    static bool Running() { return depth > 0; }

private:
    static int depth;
};

// True while the menu is open for calibration: importing head files replaces what the head
// editor guards behind the calibration password.
bool HeadImportAllowed();
} // namespace UsbFiles
