#pragma once
// The installer of instrument software over a port (the Ethernet connection that sent the
// remote command INSTALL). It takes the connection over and serves the service computer's
// commands in the frames of installer-frame.h until told to reboot, or until 100 attempts in
// a row brought no command; then it disconnects the port and stops the program.
//
// The dialogue. The service computer sends one frame and waits for the answer before it sends
// the next (after INSTALL it sends VERSION until it is answered). A frame that arrives broken,
// or not in full within ATTEMPT_US, is answered with AGAIN and never acted on; the service
// computer then sends the same frame again. A command that arrives twice (its answer was lost)
// is answered again without being done twice.
//
//   REBOOT        ACK; the loop ends and the program stops with exit code 1.
//   VERSION       ACK "HVX7300 <software version>, installer protocol 1".
//   FILE_LIST     area (0 staging, 1 head files): ACK "name\tsize\n" per regular file.
//   SEND_FILE     area + name: ACK size, then the file in DATA frames numbered 0, 1, ...;
//                 the service computer answers each with ACK (next) or AGAIN (repeat).
//   RECEIVE_FILE  target (0 keep in staging, 1 install as the instrument program) + size +
//                 name: ACK, then DATA frames "offset + bytes" in order, each answered with
//                 ACK "bytes so far". The answer to the last one tells the outcome: for
//                 target 1 the image is verified against "<name>.sig" (received before it)
//                 as the program "hvx7300" and installed. Any other command in the middle
//                 ends the transfer.
//   EXECUTE       no payload: verifies the installed program against its signature and runs
//                 exactly the bytes it verified, without arguments (bounded): ACK exit code +
//                 output. A payload is refused, so that no option of the peer's can make the
//                 program load anything of the peer's.
//
// Safety. Files arrive only in the staging folder, under plain names (no "/", no "..", no
// leading dot, never through a link), complete or not at all, and never more than
// MAX_STAGING_BYTES there together. Each session starts with an empty staging folder: what an
// earlier one left (files never installed, parts of a cut transfer) is removed, and installed
// files are removed at once. "send file" and the file list read only the staging folder and
// the head-file folder, and send no file with a second hard link. An image is installed only
// with a valid signature for the program, and only when it is an executable for the machine
// of the running program: it is written beside the program, then swapped in with one rename.
// The old program becomes "<program>.bak" only when it is the program that runs now, so a
// program that never started never replaces the known-good backup. Any failure leaves the
// old program and its backup as they were. An older signed version may be installed too.
// While the installer owns its port, the port reads raw bytes (a frame is no text line).
//
// A refused image raises ERR_FILE_CHECK and a failed transfer ERR_FILE_TRANSFER, each with
// the reason, beside the NAK the service computer gets. The window shows its progress overlay
// and bar through cWindowSeam (showInstaller, installerProgress).
#include "instrument/install/installer-frame.h"
#include "instrument/utility/error.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cComm;

class cInstaller
{
public:
    static constexpr int MAX_ATTEMPTS = 100;
    // How long one attempt waits for a whole frame.
    static constexpr int64_t ATTEMPT_US = 3000000;
    // Attempts per block within a file transfer before it is given up.
    static constexpr int MAX_BLOCK_ATTEMPTS = 10;
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;
    // All files in staging together, so that no peer can fill the SD card (and with it the
    // settings store): room for an image, its signature and a second image.
    static constexpr uint64_t MAX_STAGING_BYTES = 2 * uint64_t(MAX_FILE_BYTES) + (1u << 20);
    static constexpr int64_t EXECUTE_LIMIT_MS = 30000;

    static constexpr const char* STAGING_FOLDER = "/media/sdcard1/staging";
    static constexpr const char* HEAD_FOLDER = "/media/sdcard1/heads";
    static constexpr const char* PROGRAM_FILE = "/media/sdcard1/hvx7300";
    // The executable of this process, whose machine a new program must match.
    static constexpr const char* RUNNING_PROGRAM = "/proc/self/exe";
    // What the signatures of the program and of its archive from the USB drive are for.
    static constexpr const char* PROGRAM_PURPOSE = "program hvx7300";
    static constexpr const char* ARCHIVE_PURPOSE = "archive hvx7300.gz";
    static constexpr const char* BACKUP_SUFFIX = ".bak";

    enum eArea : uint8_t
    {
        AREA_STAGING = 0,
        AREA_HEADS = 1,
    };
    enum eTarget : uint8_t
    {
        TARGET_STAGING = 0,
        TARGET_PROGRAM = 1,
    };

    explicit cInstaller(cComm* port);

    // The command loop. Returns the exit code with which it stopped the program.
    int Update();

    // Receives the file that a RECEIVE_FILE frame announces and answers every frame of the
    // transfer. True when the file is complete (and, for the program target, installed).
    bool ReceiveFile(const sInstallerFrame& request);

    // Verifies a staged image with its staged signature and installs it as the program.
    bool InstallProgram(const std::string& stagedName, std::string& reason);

    // Installs image bytes that were verified with signature (cSignature::VerifyFile gives
    // both) as the program, when they are an executable (ELF) of the running program's class,
    // byte order and machine: written beside it, the old program copied to the backup when it
    // is the one that runs now, then swapped in with one rename. False with the reason, old
    // program and backup untouched; true with reason empty, or holding a warning when the
    // signature could not be kept. An empty signature removes the old program's signature:
    // "execute" then refuses it.
    static bool SwapInProgram(const std::string& image, const std::string& signature, std::string& reason);

    // Installs instrument software from the file of that name in the USB drive's top folder
    // ("hvx7300_1.8.0.gz"): verifies the archive with "<name>.gz.sig" (ARCHIVE_PURPOSE),
    // decompresses exactly the verified bytes (gunzip, no shell), verifies the program with the
    // signature beside the archive under the program's name ("hvx7300_1.8.0.sig",
    // PROGRAM_PURPOSE; tools/sign-image writes both)
    // and swaps it in with that signature, so that "execute" accepts it. False with the
    // reason; the old program and its backup then stay.
    static bool InstallSoftwareFile(const std::string& fileName, std::string& reason);

    // Bytes received x 1000 / announced size, 0 to 1000; an empty file is complete at once.
    static int Progress(uint64_t received, uint64_t size);

    // A name a received file may have.
    static bool IsAcceptableName(const std::string& name);

    // Removes every file of the staging folder (never through a link in its place).
    static void ClearStaging();

    // What stops the program (default: the Qt event loop ends with the code, when there is one).
    static void SetProgramStop(std::function<void(int)> stop);

    const std::string& GetLastError() const { return lastError; }

private:
    enum class eReceive
    {
        FRAME,
        BROKEN,
        TIMEOUT,
        GONE,
    };

    eReceive ReceiveFrame(sInstallerFrame& frame, int64_t timeoutUs);
    void Send(uint8_t kind, uint8_t sequence, const std::string& payload = std::string());
    void Reply(const sInstallerFrame& to, uint8_t kind, const std::string& payload = std::string());
    void Refuse(const sInstallerFrame& to, const std::string& reason);
    // Asks for the frame after the last one answered, which arrived broken or not at all.
    void AskAgain();
    // A frame with the number of the last one answered is that one again (its answer was
    // lost): the answer goes out again, and true.
    bool AnsweredAgain(const sInstallerFrame& frame);
    void Serve(const sInstallerFrame& frame, bool& done, int& exitCode);
    void SendFile(const sInstallerFrame& request);
    void FileList(const sInstallerFrame& request);
    void Execute(const sInstallerFrame& request);
    bool AreaFolder(const std::string& payload, std::string& folder, std::string& reason) const;
    void Report(int perMille);
    void Raise(eErrorCode code, const std::string& reason);

    cComm* port;
    cError error;
    std::string input;      // received bytes not yet decoded
    bool hadPeer = false;   // a connection-type port had its client when the loop started
    bool peerGone = false;
    bool installed = false;
    bool haveLast = false;  // the last command answered, to answer a repeat again
    uint8_t lastSequence = 0;
    std::string lastAnswer;
    std::string lastError;
};
