/*
 * Makes and verifies MD5 check lines, copies and lists files, looks up mounted media, and backs
 * up, restores or wipes the settings database. Instrument paths pass through cPathRoot::Resolve
 * just before the file is touched, and no state is kept here between calls. One digest helper
 * serves both the code that writes a check line and the code that verifies it. The database
 * functions leave the work to cPowerOn, flush storage whether or not it succeeded, and return
 * cPowerOn's result rather than that of the flush.
 */
#include "instrument/utility/file-system.h"

#include "instrument/utility/log.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/unmount.h"

#include <QCryptographicHash>

#include <cctype>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The caller's string is assigned on the success path alone, which is why getFileContents can
// ignore the result and still return "". An empty file counts as read: the insertion then sets
// failbit on text, not on in.
bool ReadWholeFile(const std::string& path, std::string* content)
{
    std::ifstream in(cPathRoot::Resolve(path), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return false;
    *content = text.str();
    return true;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // above 127 may have.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A mount-table field with its octal escapes ("\040" for a blank) decoded.
std::string DecodeMountField(const std::string& field)
{
    std::string decoded;
    for (size_t i = 0; i < field.size(); ++i)
    {
        // An escape needs three characters after the backslash; a shorter or non-octal sequence is
        // kept literally. For "a\040b" the digits "040" give 32, a blank, and i += 3 with the
        // loop's own step passes all four characters.
        if (field[i] == '\\' && i + 3 < field.size())
        {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos)
            {
                decoded += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        decoded += field[i];
    }
    return decoded;
}
} // namespace

std::string cFileSystem::md5Hex(const std::string& text)
{
    // fromRawData wraps the bytes without copying them, so text must outlive the QByteArray; it
    // does, as the hash is finished within this statement.
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromRawData(text.data(), static_cast<int>(text.size())),
                                                       QCryptographicHash::Md5);
    return digest.toHex().toStdString();
}

int cFileSystem::appendMD5Checksum(const std::string& path)
{
    std::string content;
    if (!ReadWholeFile(path, &content))
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "failed to open file while appending MD5:__%s__\r\n",
                    path.c_str());
        return 0;
    }
    std::ofstream out(cPathRoot::Resolve(path), std::ios::binary | std::ios::app);
    if (!out)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "failed to open file while appending MD5:__%s__\r\n",
                    path.c_str());
        return 0;
    }
    // The digits start right where the file ended, so the content must end with a LF for
    // isMD5ChecksumValid to find them on a line of their own. A second call adds another line,
    // whose MD5 also covers the first.
    out << md5Hex(content) << '\n';
    // Buffered bytes may fail only when written out, so the flush must come before the stream is
    // tested.
    out.flush();
    return out ? 1 : 0;
}

std::string cFileSystem::getMD5ChecksumString(const std::string& text)
{
    return text + md5Hex(text) + "\n";
}

bool cFileSystem::isMD5ChecksumValid(const std::string& text)
{
    // 32 digits and a LF make 33 characters, so a check line with no text before it is refused.
    if (text.size() <= 33)
        return false;
    const size_t lastLf = text.rfind('\n');
    if (lastLf == std::string::npos || lastLf + 2 < text.size())
        return false;
    // The hashed text runs up to and including the LF before the check line. For "A\n", 32 digits
    // and a LF, lastLf is 34, previousLf 1 and lineStart 2, so "A\n" is hashed.
    const size_t previousLf = lastLf == 0 ? std::string::npos : text.rfind('\n', lastLf - 1);
    const size_t lineStart = previousLf == std::string::npos ? 0 : previousLf + 1;
    // Trimming drops the CR of a CR LF line end, which would otherwise spoil the comparison.
    const std::string stored = QByteArray::fromStdString(text.substr(lineStart, lastLf - lineStart)).trimmed().toStdString();
    const std::string computed = md5Hex(text.substr(0, lineStart));
    if (EqualIgnoringCase(stored, computed))
        return true;
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Bad MD5 stored:__%s__ test:__%s__", stored.c_str(),
                computed.c_str());
    return false;
}

bool cFileSystem::copy(const std::string& source, const std::string& target, bool sync)
{
    bool ok = false;
    // A file copied onto itself would be truncated before it is read.
    struct stat from;
    struct stat to;
    // Device and inode together identify a file, so links and different spellings of one path are
    // caught too. A target that does not exist yet fails its stat and counts as different.
    const bool sameFile = ::stat(cPathRoot::Resolve(source).c_str(), &from) == 0 &&
                          ::stat(cPathRoot::Resolve(target).c_str(), &to) == 0 && from.st_dev == to.st_dev &&
                          from.st_ino == to.st_ino;
    if (!sameFile)
    {
        std::ifstream in(cPathRoot::Resolve(source), std::ios::binary);
        // The first block is read before the target is opened: a source that opens but
        // cannot be read (a folder, a failing medium) must not cost the target its contents.
        char buffer[1 << 16];
        in.read(buffer, sizeof buffer);
        // A source shorter than the buffer sets both eofbit and failbit, so eof must be accepted
        // here as well.
        if (!in.bad() && (in || in.eof()))
        {
            std::ofstream out(cPathRoot::Resolve(target), std::ios::binary | std::ios::trunc);
            if (out)
            {
                // Block by block: an empty source leaves failbit on the output of operator<<.
                do
                {
                    // gcount is the size of the latest block, which may be short. A source of
                    // 100000 bytes is written as 65536 and then 34464; the second read ends the
                    // stream, and the loop stops after writing it. An empty source writes 0 bytes
                    // and leaves an empty target.
                    out.write(buffer, in.gcount());
                    if (!out)
                        break;
                } while (in && (in.read(buffer, sizeof buffer) || in.gcount() > 0));
                out.flush();
                // A read error midway gives false, but the target then already holds the blocks
                // written so far.
                ok = !in.bad() && static_cast<bool>(out);
            }
        }
    }
    if (sync)
        synchronize();
    return ok;
}

std::string cFileSystem::getFileContents(const std::string& path)
{
    std::string content;
    ReadWholeFile(path, &content);
    return content;
}

std::deque<std::string> cFileSystem::getFileNames(const std::string& folder, const std::string& namePart,
                                                  const std::string& extension)
{
    std::deque<std::string> names;
    DIR* dir = ::opendir(cPathRoot::Resolve(folder).c_str());
    if (dir == nullptr)
        return names;
    while (struct dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        // The size test must come first: without it the subtraction would wrap for a short name
        // and compare would throw. Matching is case-sensitive, and an empty namePart or extension
        // matches every name.
        if (name.size() >= extension.size() && name.find(namePart) != std::string::npos &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

namespace
{
// True when the mount table names a file system mounted at the instrument path.
bool IsMountPoint(const std::string& instrumentPath)
{
    std::ifstream mounts(cPathRoot::Resolve("/proc/mounts"));
    std::string line;
    while (std::getline(mounts, line))
    {
        std::istringstream fields(line);
        std::string device;
        std::string mountPoint;
        // Blanks inside a mount point are escaped in the table, so >> reads the field whole and
        // decoding comes after the split. The match is exact: a folder below the mount point does
        // not count.
        if (fields >> device >> mountPoint && DecodeMountField(mountPoint) == instrumentPath)
            return true;
    }
    return false;
}
} // namespace

bool cFileSystem::usbDriveMounted()
{
    return IsMountPoint(getUsbPath());
}

bool cFileSystem::sdCardMounted()
{
    return IsMountPoint(getSdPath());
}

bool cFileSystem::eject(const std::string& path)
{
    // Detach answers 0 or an error number that strerror can put into words.
    const int error = cUnmounter::Get().Detach(cPathRoot::Resolve(path));
    if (error == 0)
        return true;
    log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "umount error:%s\n", std::strerror(error));
    return false;
}

bool cFileSystem::synchronize()
{
    if (cPathRoot::IsInstrument())
    {
        ::sync();
        return true;
    }
    // syncfs needs an open descriptor on the file system it flushes; a read-only one on the root
    // folder is enough.
    const int fd = ::open(cPathRoot::Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

std::string cFileSystem::backupPath()
{
    return cPowerOn::GetDbFilePath() + ".bak";
}

bool cFileSystem::backupNonVolatile()
{
    const bool ok = cPowerOn::Backup(backupPath());
    synchronize();
    return ok;
}

bool cFileSystem::restoreNonVolatileBackup(const cPowerOn::ChangeCheck& allowed)
{
    const bool ok = cPowerOn::RestoreBackup(backupPath(), allowed);
    synchronize();
    return ok;
}

bool cFileSystem::sanitizeNonVolatile(const cPowerOn::ChangeCheck& allowed)
{
    // Wiped in place in one transaction, keeping the identity and lifetime counters: removing
    // the file first would lose them to a power cut before they are written back.
    const bool ok = cPowerOn::Sanitize(allowed);
    synchronize();
    log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "sanitize file:%s success:%d\r\n",
                cPowerOn::GetDbFilePath().c_str(), ok ? 1 : 0);
    return ok;
}
