/*
 * Runs the instrument's side of an install dialogue over one port until the peer reboots it, falls
 * silent or disconnects, and swaps in new program files. Update owns the loop: ReceiveFrame turns
 * port bytes into frames, Serve picks the handler, and Reply stores its answer so that a repeated
 * frame gets the same answer instead of a second execution. ReceiveFile and SendFile run inner
 * loops on the same input buffer. A program passes signature and machine checks before
 * SwapInProgram renames it into place. InstallSoftwareFile reaches the same swap from a USB
 * archive.
 */
#include "instrument/install/installer.h"

#include "instrument/communications/comm.h"
#include "instrument/install/signature.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"
#include "instrument/utility/safe-file.h"
#include "instrument/utility/software-version.h"
#include "instrument/utility/window-seam.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
std::function<void(int)>& ProgramStop()
{
    // A function-local static is built at first use, so SetProgramStop may run before any
    // installer exists. The default does nothing when there is no Qt application to end.
    static std::function<void(int)> stop = [](int code) {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::exit(code);
    };
    return stop;
}

std::string Staging()
{
    return cPathRoot::Resolve(cInstaller::STAGING_FOLDER);
}

// Names inside the staging folder that no received file can have (they begin with a dot).
std::string PartName(const std::string& name)
{
    return "." + name + ".part";
}

// The staging folder, made when missing; refused when it is a link or not a folder.
bool StagingReady(std::string& reason)
{
    const std::string folder = Staging();
    // The comma form used throughout sets the reason and then returns false, so a refusal cannot
    // leave without its text.
    if (cSafeFile::IsLink(folder))
        return reason = "staging folder is a link", false;
    if (!cPathRoot::MakeDirectories(folder))
        return reason = "cannot make the staging folder", false;
    return true;
}

// Bytes held in the staging folder's regular files, but for the names given (about to be replaced).
uint64_t StagedBytes(const std::vector<std::string>& except)
{
    // Hidden part files count too, while "." and ".." drop out as not regular. A folder that
    // cannot be opened counts as 0 bytes.
    uint64_t total = 0;
    const std::string folder = Staging();
    if (DIR* dir = ::opendir(folder.c_str()))
    {
        while (const dirent* entry = ::readdir(dir))
        {
            off_t size = 0;
            if (std::find(except.begin(), except.end(), entry->d_name) == except.end() &&
                cSafeFile::IsRegular(folder + "/" + entry->d_name, &size))
                total += static_cast<uint64_t>(size);
        }
        ::closedir(dir);
    }
    return total;
}

// What an executable is built for: class (32 or 64 bit), byte order and machine of its ELF header.
struct sElfKind
{
    uint8_t elfClass = 0;
    uint8_t byteOrder = 0;
    uint16_t machine = 0;
};

bool ReadElfKind(const std::string& image, sElfKind& kind)
{
    // The machine field ends at byte 19, so 20 bytes are the least that can be judged.
    if (image.size() < 20 || image.compare(0, 4, "\x7f" "ELF") != 0)
        return false;
    kind.elfClass = static_cast<uint8_t>(image[4]);
    kind.byteOrder = static_cast<uint8_t>(image[5]);
    // The machine number is stored in the file's own byte order: bytes 18 and 19 holding 0x3E 0x00
    // give 62 in a little-endian file, and 0x00 0x3E give 62 in a big-endian one.
    const uint8_t low = static_cast<uint8_t>(image[kind.byteOrder == 2 ? 19 : 18]);
    const uint8_t high = static_cast<uint8_t>(image[kind.byteOrder == 2 ? 18 : 19]);
    kind.machine = static_cast<uint16_t>(high << 8 | low);
    return (kind.elfClass == 1 || kind.elfClass == 2) && (kind.byteOrder == 1 || kind.byteOrder == 2);
}

std::string Describe(const sElfKind& kind)
{
    return std::to_string(kind.elfClass == 2 ? 64 : 32) + "-bit " + (kind.byteOrder == 2 ? "big" : "little") +
           "-endian machine " + std::to_string(kind.machine);
}

// The executable of this process, at most maxBytes of it. The kernel's link is followed: it is
// no name from outside.
bool ReadRunningProgram(size_t maxBytes, std::string& image)
{
    image.clear();
    const int fd = ::open(cPathRoot::Resolve(cInstaller::RUNNING_PROGRAM).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    bool ok = true;
    while (ok && image.size() < maxBytes)
    {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - image.size()));
        // A signal that interrupts the read is no failure; the same piece is asked for again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            // Zero bytes mean the end of the file and success; a negative count is a read error.
            // An image that reaches maxBytes ends the loop with success as well.
            ok = got == 0;
            break;
        }
        image.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ok;
}
} // namespace

void cInstaller::SetProgramStop(std::function<void(int)> stop)
{
    ProgramStop() = std::move(stop);
}

cInstaller::cInstaller(cComm* port) : port(port)
{
    error.SetOwner("installer");
}

void cInstaller::Raise(eErrorCode code, const std::string& reason)
{
    error.SetError(code, reason, true);
    error.Push();
}

int cInstaller::Progress(uint64_t received, uint64_t size)
{
    // Catches size 0 before the division. Below the full size the result is rounded down, so 1000
    // stands for a complete file: 1024 of 4096 bytes give 250, and 1023 of 1024 give 999.
    if (size == 0 || received >= size)
        return 1000;
    return static_cast<int>(received * 1000 / size);
}

bool cInstaller::IsAcceptableName(const std::string& name)
{
    // The leading dot is reserved for the installer's own names, such as part files and the
    // archive copy. Two dots in a row are refused anywhere in the name, so "a..b" fails too.
    // PartName adds six characters, which takes the longest name to 134.
    return cPathRoot::IsPlainFileName(name) && name[0] != '.' && name.find("..") == std::string::npos &&
           name.size() <= 128;
}

void cInstaller::ClearStaging()
{
    const std::string folder = Staging();
    // A link in the folder's place points elsewhere: nothing there is the installer's to remove.
    if (cSafeFile::IsLink(folder))
        return;
    // Names are gathered first and removed after the folder is closed, so the listing is not
    // changed while it is being read.
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str()))
    {
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        ::closedir(dir);
    }
    // unlink removes a file or a link itself, never what a link points to, and no folder.
    for (const std::string& name : names)
        ::unlink((folder + "/" + name).c_str());
    // With "/." appended, the folder containing the path is the staging folder itself and not its
    // parent.
    if (!names.empty())
        cSafeFile::SyncFolderOf(folder + "/.");
}

void cInstaller::Report(int perMille)
{
    cWindowSeam::Call(&sWindowHooks::installerProgress, perMille);
}

// Sends without touching the stored answer, so a request to repeat, or a data block, does not
// replace what AnsweredAgain would send.
void cInstaller::Send(uint8_t kind, uint8_t sequence, const std::string& payload)
{
    port->Write(cInstallerFrame::Encode({kind, sequence, payload}));
    port->Update();
}

void cInstaller::Reply(const sInstallerFrame& to, uint8_t kind, const std::string& payload)
{
    // The whole encoded frame is kept, so a repeat gets identical bytes, sequence number included.
    lastAnswer = cInstallerFrame::Encode({kind, to.sequence, payload});
    lastSequence = to.sequence;
    haveLast = true;
    port->Write(lastAnswer);
    port->Update();
}

void cInstaller::AskAgain()
{
    // Carries the number of the frame expected next. The cast wraps it: after 255 comes 0.
    Send(sInstallerFrame::AGAIN, static_cast<uint8_t>(lastSequence + 1));
}

bool cInstaller::AnsweredAgain(const sInstallerFrame& frame)
{
    // The sequence number alone decides what a repeat is; kind and payload are not compared. Until
    // the first Reply nothing counts as a repeat, whatever number the first frame has.
    if (!haveLast || frame.sequence != lastSequence)
        return false;
    port->Write(lastAnswer);
    return true;
}

void cInstaller::Refuse(const sInstallerFrame& to, const std::string& reason)
{
    lastError = reason;
    // A refusal is stored like any other answer, so repeating the refused command brings the same
    // reason again without running its handler.
    Reply(to, sInstallerFrame::NAK, reason);
}

// Returns the next good frame, or why none came, within timeoutUs. Bytes left behind a good frame
// stay in input for the next call, and they are decoded before the port is looked at again.
cInstaller::eReceive cInstaller::ReceiveFrame(sInstallerFrame& frame, int64_t timeoutUs)
{
    cClock& clock = cClock::Get();
    const int64_t deadline = clock.NowMicroseconds() + timeoutUs;
    bool broken = false;
    for (;;)
    {
        for (;;)
        {
            size_t consumed = 0;
            const eFrameDecode result = cInstallerFrame::Decode(input, frame, consumed);
            input.erase(0, consumed);
            // A good frame wins even when stray bytes were dropped just before it: noise followed
            // by a whole frame gives FRAME, while noise followed by half a frame gives BROKEN.
            if (result == eFrameDecode::COMPLETE)
                return eReceive::FRAME;
            if (result == eFrameDecode::INCOMPLETE)
                break;
            broken = true;
        }
        if (broken)
        {
            // What follows a broken frame is of no use: it will be sent again.
            input.clear();
            return eReceive::BROKEN;
        }
        // Tested after decoding, so a frame that arrived together with the disconnect is still
        // delivered.
        if (peerGone)
            return eReceive::GONE;
        const int64_t left = deadline - clock.NowMicroseconds();
        if (left <= 0)
        {
            // Half a frame left from this attempt would otherwise stand in front of the repeated
            // one and spoil it.
            input.clear();
            return eReceive::TIMEOUT;
        }
        // Without a descriptor there is nothing to sleep on, so the loop naps at most 1 ms at a
        // time instead of spinning.
        if (!port->WaitForInput(left) && port->GetFileDescriptor() < 0)
            clock.SleepMicroseconds(std::min<int64_t>(left, 1000));
        port->Update();
        input += port->Read();
        // A port without a remote at the start cannot lose one, so for such a port silence ends in
        // a time-out and not in GONE.
        if (hadPeer && !port->GetRemote())
            peerGone = true;
    }
}

// Serves commands until REBOOT, a lost peer or MAX_ATTEMPTS fruitless rounds in a row, then stops
// the program with the exit code it also returns. The steps before the loop depend on their order:
// staging is emptied before a file can arrive, and raw input is on before the first read.
int cInstaller::Update()
{
    cWindowSeam::Call(&sWindowHooks::showInstaller);
    hadPeer = port->GetRemote();
    ClearStaging();
    // A frame is no text line: no line length rule may cut a legal one.
    port->SetRawInput(true);
    // What is left of the INSTALL command line's end is not part of the first frame.
    input = port->Read();
    // When nothing but line ends was read, the search finds no position and the erase empties the
    // buffer.
    input.erase(0, input.find_first_not_of("\r\n"));
    int exitCode = 0;
    bool done = false;
    int attempts = 0;
    while (!done && attempts < MAX_ATTEMPTS)
    {
        sInstallerFrame frame;
        const eReceive got = ReceiveFrame(frame, ATTEMPT_US);
        if (got == eReceive::GONE)
            break;
        if (got != eReceive::FRAME)
        {
            // Silence and broken frames share this count, and each brings a request to repeat. Any
            // new command sets the count back to 0, even one that is then refused.
            ++attempts;
            AskAgain();
            continue;
        }
        // A repeat of the last command is answered again but is no new command: a peer that
        // only repeats itself ends the loop like one that is silent.
        if (AnsweredAgain(frame))
        {
            ++attempts;
            continue;
        }
        attempts = 0;
        Serve(frame, done, exitCode);
    }
    // Once a program was installed, the session ends with the same code as a REBOOT, also when the
    // peer vanished or fell silent afterwards.
    if (installed)
        exitCode = 1;
    // Drained before the disconnect, or the last reply, such as the ACK of a REBOOT, could be
    // lost.
    port->DrainOutput();
    port->SetRawInput(false);
    port->Disconnect();
    ProgramStop()(exitCode);
    return exitCode;
}

void cInstaller::Serve(const sInstallerFrame& frame, bool& done, int& exitCode)
{
    switch (frame.kind)
    {
    case sInstallerFrame::REBOOT:
        Reply(frame, sInstallerFrame::ACK);
        exitCode = 1;
        done = true;
        break;
    case sInstallerFrame::VERSION:
        Reply(frame, sInstallerFrame::ACK, "HVX7300 " + sSoftwareVersion::Text() + ", installer protocol 1");
        break;
    case sInstallerFrame::FILE_LIST:
        FileList(frame);
        break;
    case sInstallerFrame::SEND_FILE:
        SendFile(frame);
        break;
    case sInstallerFrame::RECEIVE_FILE:
        ReceiveFile(frame);
        break;
    case sInstallerFrame::EXECUTE:
        Execute(frame);
        break;
    // Data blocks of a running transfer are taken by ReceiveFile's own loop; one that gets here
    // belongs to none.
    case sInstallerFrame::DATA:
        Refuse(frame, "no file transfer under way");
        break;
    // Reply kinds such as a late ACK end up here too.
    default:
        Refuse(frame, "unknown command");
        break;
    }
}

// The first payload byte picks the folder; what follows it, such as a file name, is left to the
// caller. The folder need not exist for this to succeed.
bool cInstaller::AreaFolder(const std::string& payload, std::string& folder, std::string& reason) const
{
    if (payload.empty())
        return reason = "no area given", false;
    switch (static_cast<uint8_t>(payload[0]))
    {
    case AREA_STAGING:
        folder = Staging();
        break;
    case AREA_HEADS:
        folder = cPathRoot::Resolve(HEAD_FOLDER);
        break;
    default:
        return reason = "unknown area", false;
    }
    // Read only the folders themselves, never what a link in their place points to.
    if (cSafeFile::IsLink(folder))
        return reason = "area folder is a link", false;
    return true;
}

void cInstaller::FileList(const sInstallerFrame& request)
{
    std::string folder;
    std::string reason;
    if (!AreaFolder(request.payload, folder, reason))
        return Refuse(request, reason);
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str()))
    {
        // Dot names are left out, so the installer's part files do not show up. A folder that
        // cannot be opened gives an empty list and still an ACK.
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        ::closedir(dir);
    }
    // Folder order is arbitrary; sorting makes the list repeatable and settles which names are
    // left out when it grows too long.
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names)
    {
        off_t size = 0;
        std::string path;
        if (!cPathRoot::Join(folder, name, path) || !cSafeFile::IsRegular(path, &size))
            continue;
        const std::string line = name + "\t" + std::to_string(size) + "\n";
        // The list ends before the first line that would not fit, so no line is cut. For "a.bin"
        // of 12 bytes the line takes 9 bytes.
        if (list.size() + line.size() > cInstallerFrame::MAX_PAYLOAD)
            break;
        list += line;
    }
    Reply(request, sInstallerFrame::ACK, list);
}

void cInstaller::SendFile(const sInstallerFrame& request)
{
    std::string folder;
    std::string reason;
    std::string path;
    std::string content;
    if (!AreaFolder(request.payload, folder, reason))
        return Refuse(request, reason);
    const std::string name = request.payload.substr(1);
    if (!IsAcceptableName(name) || !cPathRoot::Join(folder, name, path))
        return Refuse(request, "unacceptable file name");
    // The whole file is in memory before its size is announced, so size and blocks agree even if
    // the file changes during the transfer.
    if (!cSafeFile::ReadRegular(path, MAX_FILE_BYTES, content, reason, true))
        return Refuse(request, reason);
    Reply(request, sInstallerFrame::ACK, cInstallerFrame::PutU32(static_cast<uint32_t>(content.size())));

    size_t offset = 0;
    uint8_t block = 0;
    // A file of 2500 bytes goes out as blocks 0, 1 and 2 at offsets 0, 1024 and 2048, the last
    // with 452 bytes. An empty file sends no block: the ACK with size 0 is the whole transfer.
    while (offset < content.size())
    {
        const size_t size = std::min(cInstallerFrame::MAX_DATA, content.size() - offset);
        const std::string payload = cInstallerFrame::PutU32(static_cast<uint32_t>(offset)) + content.substr(offset, size);
        bool acknowledged = false;
        for (int attempt = 0; attempt < MAX_BLOCK_ATTEMPTS && !acknowledged; ++attempt)
        {
            Send(sInstallerFrame::DATA, block, payload);
            sInstallerFrame answer;
            const eReceive got = ReceiveFrame(answer, ATTEMPT_US);
            if (got == eReceive::GONE)
                return;
            // Silence, a broken answer and AGAIN each use up one attempt and send the same block
            // again under the same number.
            if (got != eReceive::FRAME || answer.kind == sInstallerFrame::AGAIN)
                continue;
            if (answer.kind != sInstallerFrame::ACK || answer.sequence != block)
            {
                lastError = "file transfer ended by the service computer";
                return;
            }
            acknowledged = true;
        }
        if (!acknowledged)
        {
            Raise(ERR_FILE_TRANSFER, "file transfer gave up: no answer");
            // Answers the original request a second time. This also replaces the stored ACK, so a
            // repeated SEND_FILE now gets the refusal.
            return Refuse(request, "file transfer gave up: no answer");
        }
        offset += size;
        // The number wraps from 255 to 0, so long files reuse numbers; the offset in the payload
        // tells the blocks apart.
        ++block;
    }
}

// Writes the announced file to a part file, renames it when complete and, for the program target,
// installs it. True means that the last frame was answered with ACK. Refusals before the part file
// is created leave the staging folder's files as they were, except that an old part file of that
// name may be gone.
bool cInstaller::ReceiveFile(const sInstallerFrame& request)
{
    uint32_t size = 0;
    std::string reason;
    // One byte of target and four of size come first, so the name starts at 5.
    if (request.payload.size() < 5 || !cInstallerFrame::GetU32(request.payload, 1, size))
        return Refuse(request, "malformed file announcement"), false;
    const uint8_t target = static_cast<uint8_t>(request.payload[0]);
    const std::string name = request.payload.substr(5);
    std::string path;
    if (target != TARGET_STAGING && target != TARGET_PROGRAM)
        return Refuse(request, "unknown target"), false;
    if (!IsAcceptableName(name))
        return Refuse(request, "unacceptable file name"), false;
    if (size > MAX_FILE_BYTES)
        return Refuse(request, "file larger than " + std::to_string(MAX_FILE_BYTES) + " bytes"), false;
    if (!StagingReady(reason))
        return Refuse(request, reason), false;
    cPathRoot::Join(Staging(), name, path);
    if (cSafeFile::IsLink(path))
        return Refuse(request, "a link of that name is in the way"), false;
    const std::string part = Staging() + "/" + PartName(name);
    // The old file of this name and its part file do not count, since this transfer replaces them.
    // The sum is 64 bits wide and cannot wrap with a 32-bit size.
    if (StagedBytes({name, PartName(name)}) + size > MAX_STAGING_BYTES)
        return Refuse(request, "staging folder full: at most " + std::to_string(MAX_STAGING_BYTES) + " bytes"), false;
    cSafeFile::Remove(part);
    // The exclusive flag makes the open fail if anything has this name, so a leftover or a link is
    // not written through. That is why the old part file is removed just before.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Refuse(request, "cannot create the file"), false;

    uint64_t received = 0;
    bool ok = true;
    // Every frame but the last is answered at once; the last one after the file is complete,
    // so that its answer tells the outcome.
    sInstallerFrame last = request;
    // For an empty file the announcement is itself the last frame, so its one answer waits until
    // the rename, and for a program the installation, is done.
    if (size > 0)
    {
        Reply(request, sInstallerFrame::ACK);
        Report(0);
    }
    int failures = 0;
    while (ok && received < size)
    {
        sInstallerFrame frame;
        const eReceive got = ReceiveFrame(frame, ATTEMPT_US);
        if (got == eReceive::GONE)
        {
            ok = false, reason = "connection lost";
            break;
        }
        if (got != eReceive::FRAME)
        {
            // The limit counts failures in a row; a block that passes the repeat checks below sets
            // it back to 0.
            if (++failures >= MAX_BLOCK_ATTEMPTS)
            {
                ok = false, reason = "file transfer gave up: no data";
                break;
            }
            AskAgain();
            continue;
        }
        // A repeat of the last frame is no progress either: it counts against the limit.
        if (AnsweredAgain(frame))
        {
            if (++failures >= MAX_BLOCK_ATTEMPTS)
            {
                ok = false, reason = "file transfer gave up: no data";
                break;
            }
            continue;
        }
        uint32_t offset = 0;
        // Set before the checks below, so a refusal carries the number of the frame that caused
        // it.
        last = frame;
        if (frame.kind != sInstallerFrame::DATA)
        {
            ok = false, reason = "file transfer ended by another command";
            break;
        }
        // GetU32 fails on fewer than 4 bytes and is tested first, so the subtraction cannot wrap
        // below zero.
        if (!cInstallerFrame::GetU32(frame.payload, 0, offset) || frame.payload.size() - 4 > cInstallerFrame::MAX_DATA)
        {
            ok = false, reason = "malformed data block";
            break;
        }
        const size_t length = frame.payload.size() - 4;
        // This catches a repeat under a new sequence number, which AnsweredAgain does not see.
        // With 2048 bytes received, a block at 1024 of 1024 bytes is answered with 2048 and not
        // written again.
        if (offset + static_cast<uint64_t>(length) <= received && offset < received)
        {
            // A block already written whose answer was lost.
            Reply(frame, sInstallerFrame::ACK, cInstallerFrame::PutU32(static_cast<uint32_t>(received)));
            if (++failures >= MAX_BLOCK_ATTEMPTS)
            {
                ok = false, reason = "file transfer gave up: no data";
                break;
            }
            continue;
        }
        failures = 0;
        // Blocks must join exactly: a gap, or a block that overlaps the end of what was written,
        // ends the transfer.
        if (offset != received)
        {
            ok = false, reason = "data block out of order";
            break;
        }
        if (received + length > size)
        {
            ok = false, reason = "more data than announced";
            break;
        }
        if (!cSafeFile::WriteAll(fd, frame.payload.data() + 4, length))
        {
            ok = false, reason = "cannot write the file";
            break;
        }
        received += length;
        Report(Progress(received, size));
        if (received < size)
            Reply(frame, sInstallerFrame::ACK, cInstallerFrame::PutU32(static_cast<uint32_t>(received)));
    }
    // The content is forced to disk before the rename, so the final name does not come to stand
    // for data that a power cut could still lose.
    if (ok && ::fsync(fd) != 0)
        ok = false, reason = "cannot write the file";
    ::close(fd);
    if (ok)
        ok = cSafeFile::Rename(part, path, reason);
    if (!ok)
    {
        // After a failed rename the part file is still there under its own name; a file already
        // present under the final name is not removed here.
        cSafeFile::Remove(part);
        Raise(ERR_FILE_TRANSFER, reason);
        Refuse(last, reason);
        return false;
    }
    // The loop did not run for an empty file, so the full 1000 is reported here.
    if (size == 0)
        Report(Progress(0, 0));
    if (target == TARGET_PROGRAM && !InstallProgram(name, reason))
    {
        Raise(ERR_FILE_CHECK, reason);
        Refuse(last, reason);
        return false;
    }
    Reply(last, sInstallerFrame::ACK, cInstallerFrame::PutU32(static_cast<uint32_t>(received)));
    return true;
}

// Checks the staged file's signature and swaps the program in. A refusal removes the staged image
// but leaves the signature file beside it; success removes both. The reason is set on failure,
// while a mere warning goes to lastError.
bool cInstaller::InstallProgram(const std::string& stagedName, std::string& reason)
{
    std::string staged;
    std::string image;
    std::string signature;
    std::string why;
    if (!IsAcceptableName(stagedName) || !cPathRoot::Join(Staging(), stagedName, staged))
        return reason = "unacceptable file name", false;
    // From here on the verified bytes in memory are used; the staged file is not read again.
    if (!cSignature::VerifyFile(staged, PROGRAM_PURPOSE, MAX_FILE_BYTES, image, why, &signature))
    {
        cSafeFile::Remove(staged);
        return reason = "image refused: " + why, false;
    }
    std::string warning;
    if (!SwapInProgram(image, signature, warning))
    {
        cSafeFile::Remove(staged);
        return reason = warning, false;
    }
    installed = true;
    if (!warning.empty())
        lastError = warning;
    cSafeFile::Remove(staged);
    cSafeFile::Remove(staged + cSignature::SUFFIX);
    return true;
}

// Replaces the program file with an image the caller has already verified. False means that the
// old program is still in place and reason says why; true with a reason that is not empty is a
// warning about the signature file.
bool cInstaller::SwapInProgram(const std::string& image, const std::string& signature, std::string& reason)
{
    // A signed file of another kind (an archive, firmware), or a program for another machine,
    // would leave no program that starts.
    sElfKind kind;
    sElfKind running;
    std::string current;
    if (!ReadElfKind(image, kind))
        return reason = "not installed: not an executable program", false;
    // The running image serves twice: its header gives the machine to match, and its bytes decide
    // below whether the file on disk may become the backup.
    if (!ReadRunningProgram(MAX_FILE_BYTES, current) || !ReadElfKind(current, running))
        return reason = "not installed: the running program cannot be read", false;
    if (kind.elfClass != running.elfClass || kind.byteOrder != running.byteOrder || kind.machine != running.machine)
        return reason = "not installed: a program for a " + Describe(kind) + ", this is a " + Describe(running), false;
    std::string why;
    const std::string program = cPathRoot::Resolve(PROGRAM_FILE);
    // The new files lie in the program's own folder, since a rename replaces a file in one step
    // just within one file system.
    const std::string fresh = program + ".new";
    const std::string freshSignature = program + cSignature::SUFFIX + ".new";
    const std::string backup = program + BACKUP_SUFFIX;
    // Both files are complete before anything existing is touched. The program must be executable,
    // hence 0700; the signature is just read.
    bool ok = cSafeFile::WriteNew(fresh, image, 0700, why) &&
              (signature.empty() || cSafeFile::WriteNew(freshSignature, signature, 0600, why));
    if (ok && cSafeFile::IsRegular(program))
    {
        // The backup is replaced only by a complete copy of the program that runs now: one
        // installed since then has never started, and the backup stays the known-good one.
        std::string old;
        ok = cSafeFile::ReadRegular(program, MAX_FILE_BYTES, old, why);
        // If A is running and B and then C are installed, the first swap backs up A. At the second
        // the file holds B, which differs from A, so the backup stays A.
        if (ok && old == current)
            ok = cSafeFile::WriteNew(backup + ".new", old, 0700, why) && cSafeFile::Rename(backup + ".new", backup, why);
        cSafeFile::Remove(backup + ".new");
    }
    // The one rename that swaps the new program in.
    ok = ok && cSafeFile::Rename(fresh, program, why);
    if (!ok)
    {
        cSafeFile::Remove(fresh);
        cSafeFile::Remove(freshSignature);
        return reason = "not installed: " + why, false;
    }
    reason.clear();
    // Without its signature the new program still runs at the next start; only "execute"
    // refuses it.
    if (signature.empty())
        cSafeFile::Remove(program + cSignature::SUFFIX);
    else if (!cSafeFile::Rename(freshSignature, program + cSignature::SUFFIX, why))
        reason = "installed, but its signature was not kept: " + why;
    return true;
}

// Installs from the USB folder with two signatures: one covers the compressed archive, the other
// the program inside it. For "prog.gz" the program's signature is looked up beside it under "prog"
// with the signature suffix.
bool cInstaller::InstallSoftwareFile(const std::string& fileName, std::string& reason)
{
    std::string path;
    if (!cPathRoot::Join(cPathRoot::Resolve(cFileSystem::getUsbPath()), fileName, path))
        return reason = "not a file name: " + fileName, false;
    const std::string gz = ".gz";
    if (path.size() <= gz.size() || path.compare(path.size() - gz.size(), gz.size(), gz) != 0)
        return reason = "not a compressed program", false;
    std::string archive;
    std::string signature;
    std::string why;
    if (!cSignature::VerifyFile(path, ARCHIVE_PURPOSE, MAX_FILE_BYTES, archive, why))
        return reason = "image refused: " + why, false;
    // The program's own signature, so that it can be checked again once installed.
    const std::string programSignature = path.substr(0, path.size() - gz.size()) + cSignature::SUFFIX;
    if (!cSafeFile::ReadRegular(programSignature, 4096, signature, why))
        return reason = "program refused: no signature: " + why, false;
    // Exactly the verified bytes are decompressed: they are written to staging first.
    const std::string copy = Staging() + "/.image.gz";
    // The copy's name begins with a dot, so it cannot meet a received file's name.
    if (!StagingReady(why) || !cSafeFile::WriteNew(copy, archive, 0600, why))
        return reason = "not installed: " + why, false;
    // One byte above the limit is allowed so that an oversized program can be told from one of
    // exactly MAX_FILE_BYTES.
    const sProgramResult unpacked =
        cProgramRunner::Get().Run("gunzip", {"-c", copy}, EXECUTE_LIMIT_MS, MAX_FILE_BYTES + 1);
    // Removed before the result is judged, so no outcome of the unpacking leaves it behind.
    cSafeFile::Remove(copy);
    if (!unpacked.Succeeded() || unpacked.output.empty())
        return reason = "unable to decompress the image", false;
    if (unpacked.output.size() > MAX_FILE_BYTES)
        return reason = "program larger than " + std::to_string(MAX_FILE_BYTES) + " bytes", false;
    // The archive's signature says nothing about the unpacked bytes on their own. This second one
    // does, and it is kept beside the program for Execute to check later.
    if (!cSignature::Verify(unpacked.output, PROGRAM_PURPOSE, signature, why))
        return reason = "program refused: " + why, false;
    return SwapInProgram(unpacked.output, signature, reason);
}

// Verifies the installed program against its stored signature, runs it and replies with exit code
// and output. No other frame is served until the run ends or its time limit passes.
void cInstaller::Execute(const sInstallerFrame& request)
{
    // The program is a Qt application: options such as "-platformpluginpath" would make it load
    // libraries of the peer's from staging. It gets none.
    if (!request.payload.empty())
        return Refuse(request, "execute takes no arguments");
    const std::string program = cPathRoot::Resolve(PROGRAM_FILE);
    std::string image;
    std::string reason;
    if (!cSignature::VerifyFile(program, PROGRAM_PURPOSE, MAX_FILE_BYTES, image, reason))
        return Refuse(request, "installed program refused: " + reason);
    // Four bytes of the payload go to the exit code, which leaves 4092 for output. Encode returns
    // no bytes at all for a longer payload, so the output is cut to this size.
    const size_t room = cInstallerFrame::MAX_PAYLOAD - 4;
    // Exactly the verified bytes run: a file swapped in after the check changes nothing.
    const sProgramResult result = cProgramRunner::Get().RunImage(image, program, {}, EXECUTE_LIMIT_MS, room);
    if (!result.started)
        return Refuse(request, "cannot start the program: " + result.errors);
    if (result.timedOut)
        return Refuse(request, "the program did not end in time");
    // A program ended by a signal has no exit code of its own; -1 travels as 0xFFFFFFFF.
    const int code = result.signalled ? -1 : result.exitCode;
    Reply(request, sInstallerFrame::ACK,
          cInstallerFrame::PutU32(static_cast<uint32_t>(code)) + result.output.substr(0, room));
}
