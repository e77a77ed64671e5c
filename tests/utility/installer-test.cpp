/*
 * The tests drive the installer's command loop from a scripted service computer and then check the
 * answers, the files, the error list and the stop codes. Frames are queued on the host first,
 * Start sets the script going, and Update works through it until a 'B' frame or silence ends the
 * loop. The fixture runs this over an in-memory port with files under a temporary root, and the
 * last test repeats it over a real TCP connection with the client in a second thread. Display and
 * program stop are hooks set through static calls, so whoever sets them must take them out again
 * before the objects behind them go.
 */
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/comm-tcp-server.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/installer.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"
#include "tests/support/service-computer.h"
#include "tests/support/signing-key.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
using eFault = cServiceComputer::eFault;

// Keeps the reported values in order, so a test can compare the whole sequence and notice a block
// that was reported twice or left out.
class cRecordingDisplay : public cInstallerDisplay
{
public:
    void ShowInstaller() override { ++shown; }
    void UpdateProgress(int perMille) override { progress.push_back(perMille); }
    int shown = 0;
    std::vector<int> progress;
};

// Bytes that pass for a program: an ELF header's magic, then a pattern.
std::string Image(size_t size, char seed)
{
    std::string image(size, '\0');
    // The i * 31 part repeats after 256 bytes, and i >> 8 shifts each such stretch by one. Bytes
    // 1024 apart therefore differ by 4, and a block written at the wrong offset shows up in a
    // comparison.
    for (size_t i = 0; i < size; ++i)
        image[i] = static_cast<char>(seed + i * 31 + (i >> 8));
    // The magic is cut to the size for images under four bytes, so the length never changes. The
    // literal is in two pieces because E is a hex digit and would otherwise be read as part of the
    // \x escape.
    return image.replace(0, std::min<size_t>(size, 4), std::string("\x7f" "ELF").substr(0, size));
}

class InstallerTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration, not of this list: clock must stay
    // declared before clockScope, and port before host, since each is handed to the other's
    // constructor.
    InstallerTest() : clockScope(clock), host(port)
    {
        cInstallerDisplay::Install(&display);
        cInstaller::SetProgramStop([this](int code) { stops.push_back(code); });
        port.Connect();
        root.WriteFile(cInstaller::PROGRAM_FILE, oldProgram);
        root.WriteFile(std::string(cInstaller::PROGRAM_FILE) + ".bak", oldBackup);
        maker.Trust(root);
        // Drops whatever the setup itself may have reported, so a test that expects an empty error
        // list sees the installer's errors alone.
        cError::Clear();
    }
    ~InstallerTest() override
    {
        // Both hooks point into this fixture, the display by address and the stop function through
        // its captured this, so they are removed while the members still exist.
        cInstallerDisplay::Install(nullptr);
        cInstaller::SetProgramStop(nullptr);
    }

    // Runs the installer over the script (REBOOT appended) and returns its exit code.
    int Run(bool reboot = true)
    {
        // REBOOT goes to the end of the script, so a test must queue its own commands before it
        // calls Run. Without it the loop ends by silence and the exit code is 0 instead of 1.
        if (reboot)
            host.Command('B');
        host.Start();
        cInstaller installer(&port);
        const int code = installer.Update();
        lastError = installer.GetLastError();
        return code;
    }

    std::string Program() const { return root.ReadFile(cInstaller::PROGRAM_FILE); }
    std::string Backup() const { return root.ReadFile(std::string(cInstaller::PROGRAM_FILE) + ".bak"); }
    std::string LastAnswerText() const { return host.answers.empty() ? "" : host.answers.back().payload; }
    // The answer to the frame before REBOOT.
    const cServiceComputer::sFrame& BeforeReboot() const { return host.answers.at(host.answers.size() - 2); }

    const std::string oldProgram = "old program";
    const std::string oldBackup = "older program";
    cTempRoot root;
    cTestSigningKey maker;
    cTestClock clock{100};
    cScopedClock clockScope;
    cCommMemory port;
    cServiceComputer host;
    cRecordingDisplay display;
    std::vector<int> stops;
    std::string lastError;
};
} // namespace

TEST_F(InstallerTest, InstallsASignedImageBesideTheOldProgramAndReboots)
{
    const std::string image = Image(2500, 'a');
    host.Command('V');
    // The signature goes first, because the image is checked against the staged signature when its
    // transfer to the program target completes.
    host.SendFile("hvx7300.sig", maker.Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);

    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Program(), image);
    // The program that was running becomes the backup, and the older backup is given up.
    EXPECT_EQ(Backup(), oldProgram);
    EXPECT_EQ(root.ReadFile(std::string(cInstaller::PROGRAM_FILE) + ".sig"), maker.Sign(image));
    struct stat info;
    ASSERT_EQ(::stat(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Staging is emptied and nothing half-written is left beside the program.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/hvx7300"), "");
    EXPECT_NE(::access(cPathRoot::Resolve("/media/sdcard1/hvx7300.new").c_str(), F_OK), 0);

    EXPECT_TRUE(host.Of('N').empty());
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_EQ(host.answers.front().payload, "HVX7300 1.8.0, installer protocol 1");
    EXPECT_EQ(display.shown, 1);
    // Signature (64 bytes), then the image in blocks of 1024 bytes.
    EXPECT_EQ(display.progress, (std::vector<int>{0, 1000, 0, 409, 819, 1000}));
    // The stop function is called once, with the same code that Update returned.
    EXPECT_EQ(stops, std::vector<int>{1});
    EXPECT_FALSE(port.IsConnected());
}

TEST_F(InstallerTest, RefusedImagesLeaveTheOldProgramAndItsBackup)
{
    const std::string image = Image(1500, 'b');
    std::string changed = image;
    // Flips a single bit and keeps the length, so nothing but the signature check can tell the two
    // images apart.
    changed[700] ^= 0x04;
    // This key gets no Trust call, so its signatures are well formed but match no key that the
    // installer accepts.
    cTestSigningKey stranger;
    struct
    {
        const char* what;
        std::string signature; // empty: none sent
        std::string sent;
        std::string reason;
    } const cases[] = {
        {"one byte changed", maker.Sign(image), changed, "image refused: signature does not match any trusted key"},
        {"foreign signature", stranger.Sign(image), image, "image refused: signature does not match any trusted key"},
        {"no signature", "", image, "image refused: no signature: cannot open"},
        {"signature cut short", maker.Sign(image).substr(0, 40), image, "image refused: signature is 40 bytes, not 64"},
        // Signed, but firmware or an archive would leave nothing that starts.
        {"not a program", maker.Sign(":00000001FF\r\n"), ":00000001FF\r\n", "not installed: not an executable program"},
    };
    for (const auto& c : cases)
    {
        // Each case needs a fresh port and host, because Update closes the connection when it ends
        // and the script of the case before is used up.
        cCommMemory casePort;
        cServiceComputer caseHost(casePort);
        casePort.Connect();
        ::unlink(cPathRoot::Resolve("/media/sdcard1/staging/hvx7300.sig").c_str());
        // The staged signature was removed just above. One left by an earlier case would otherwise
        // serve the case that is meant to have none.
        if (!c.signature.empty())
            caseHost.SendFile("hvx7300.sig", c.signature, cInstaller::TARGET_STAGING);
        caseHost.SendFile("hvx7300", c.sent, cInstaller::TARGET_PROGRAM);
        caseHost.Command('B');
        caseHost.Start();
        cInstaller installer(&casePort);
        // The exit code is 1 although the image was refused: it tells that REBOOT ended the loop,
        // not that an install succeeded.
        EXPECT_EQ(installer.Update(), 1) << c.what;

        ASSERT_EQ(caseHost.Of('N').size(), 1u) << c.what;
        // Only the beginning is compared, since a reason such as "no signature: cannot open" may
        // go on with details that depend on the temporary root.
        EXPECT_EQ(caseHost.Of('N')[0].payload.substr(0, c.reason.size()), c.reason) << c.what;
        EXPECT_EQ(Program(), oldProgram) << c.what;
        EXPECT_EQ(Backup(), oldBackup) << c.what;
        EXPECT_TRUE(cError::HasErrorCode(ERR_FILE_CHECK)) << c.what;
        // Without this, the error code found in one case would satisfy the check in the next.
        cError::Clear();
        // The refused image does not stay behind in staging either.
        EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/hvx7300"), "") << c.what;
    }
}

TEST_F(InstallerTest, NamesOutsideTheStagingFolderAreRefusedBeforeAnyData)
{
    // "a..b" would stay inside the folder but is refused as well, as two dots are not accepted
    // anywhere in a name. The empty name and one with a leading dot are refused too.
    const char* const names[] = {"../hvx7300", "..", "a..b", "sub/file", "/etc/passwd", ".profile", ""};
    for (const char* name : names)
        host.SendFile(name, "data", cInstaller::TARGET_STAGING);
    Run();
    // One refusal for each name means that no data block of a refused file drew a second one.
    ASSERT_EQ(host.Of('N').size(), std::size(names));
    for (const auto& refusal : host.Of('N'))
        EXPECT_EQ(refusal.payload, "unacceptable file name");
    EXPECT_EQ(Program(), oldProgram);
    // This is where "../hvx7300" would have landed, counted from the staging folder.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/hvx7300"), oldProgram);
    EXPECT_EQ(root.ReadFile("/media/sdcard1/b"), "");
}

TEST_F(InstallerTest, ALinkInStagingIsNeverWrittenThrough)
{
    // Writing a file first makes the staging folder exist, which symlink needs because it does not
    // create parent folders.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/staging/keep", ""));
    const std::string link = cPathRoot::Resolve("/media/sdcard1/staging/notes.txt");
    // The link points at the installed program, so a write that followed it would replace the
    // program without any signature check.
    ASSERT_EQ(::symlink(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str(), link.c_str()), 0);
    host.SendFile("notes.txt", "overwritten", cInstaller::TARGET_STAGING);
    Run();
    ASSERT_EQ(host.Of('N').size(), 1u);
    EXPECT_EQ(host.Of('N')[0].payload, "a link of that name is in the way");
    EXPECT_EQ(Program(), oldProgram);
}

TEST_F(InstallerTest, BrokenFramesAreAskedAgainAndWrittenOnce)
{
    const std::string content = Image(3000, 'c');
    host.Command('V', "", eFault::BIT_FLIP);
    // The announcement is built by hand to spoil this one frame: a zero byte for the staging
    // target, the total size, then the name. The data frames below carry their offset before the
    // content.
    host.Command('R', std::string(1, '\0') + cServiceComputer::U32(3000) + "notes.bin", eFault::TRUNCATED);
    host.Command('D', cServiceComputer::U32(0) + content.substr(0, 1024), eFault::TRUNCATED);
    host.Command('D', cServiceComputer::U32(1024) + content.substr(1024, 1024), eFault::BIT_FLIP);
    host.Command('D', cServiceComputer::U32(2048) + content.substr(2048), eFault::TWICE);
    Run();
    EXPECT_TRUE(host.Of('N').empty());
    // Four frames arrive spoiled, and each is asked for once. The frame sent twice is intact both
    // times and needs no request.
    EXPECT_EQ(host.Of('Q').size(), 4u);
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/notes.bin"), content);
    // The repeated last block was answered again, not written again.
    EXPECT_EQ(display.progress, (std::vector<int>{0, 341, 682, 1000}));
}

TEST_F(InstallerTest, ProgressIsDefinedForEverySize)
{
    struct
    {
        uint64_t received, size;
        int perMille;
    } const cases[] = {
        {0, 0, 1000},     {0, 500, 0},  {250, 500, 500}, {500, 500, 1000}, {1, 3, 333},
        {999, 1000, 999}, {7, 5, 1000}, {4000000000u, 4000000001u, 999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cInstaller::Progress(c.received, c.size), c.perMille) << c.received << "/" << c.size;

    host.SendFile("small.bin", Image(500, 'd'), cInstaller::TARGET_STAGING);
    host.SendFile("empty.bin", "", cInstaller::TARGET_STAGING);
    Run();
    EXPECT_TRUE(host.Of('N').empty());
    // The small file fits one block and reports 0 and 1000. The empty one is complete as soon as
    // it is announced and reports a single 1000.
    EXPECT_EQ(display.progress, (std::vector<int>{0, 1000, 1000}));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/small.bin"), Image(500, 'd'));
}

TEST_F(InstallerTest, TransfersThatGoWrongLeaveNoFile)
{
    struct
    {
        const char* what;
        std::string second; // payload of the second DATA frame
        // The file is announced with 20 bytes, and the first block brings 10, so the next offset
        // must be 10. Offset 20 leaves a gap, 20 more bytes make 30, and "ab" is too short to hold
        // an offset.
        std::string reason;
    } const cases[] = {
        {"gap", cServiceComputer::U32(20) + "xx", "data block out of order"},
        {"too much", cServiceComputer::U32(10) + std::string(20, 'x'), "more data than announced"},
        {"no offset", "ab", "malformed data block"},
    };
    for (const auto& c : cases)
    {
        cCommMemory casePort;
        cServiceComputer caseHost(casePort);
        casePort.Connect();
        caseHost.Command('R', std::string(1, '\0') + cServiceComputer::U32(20) + "part.bin");
        caseHost.Command('D', cServiceComputer::U32(0) + std::string(10, 'y'));
        caseHost.Command('D', c.second);
        caseHost.Command('B');
        caseHost.Start();
        cInstaller(&casePort).Update();
        // One refusal for the whole script shows that the bad block was answered once and that the
        // REBOOT after it was still accepted.
        ASSERT_EQ(caseHost.Of('N').size(), 1u) << c.what;
        EXPECT_EQ(caseHost.Of('N')[0].payload, c.reason) << c.what;
        EXPECT_EQ(cError::GetString(), std::string("File transfer error: ") + c.reason) << c.what;
        cError::Clear();
        EXPECT_NE(::access(cPathRoot::Resolve("/media/sdcard1/staging/part.bin").c_str(), F_OK), 0) << c.what;
        // Data is collected under a hidden name with .part at the end, so an aborted transfer must
        // remove that file too and not merely withhold the final name.
        EXPECT_NE(::access(cPathRoot::Resolve("/media/sdcard1/staging/.part.bin.part").c_str(), F_OK), 0) << c.what;
    }
}

TEST_F(InstallerTest, SilenceEndsTheLoopAfterOneHundredAttempts)
{
    // Nothing is queued, so the installer hears no frame at all. It sends one 'Q' for each attempt
    // and then ends by itself with code 0, still stopping the program and closing the port.
    EXPECT_EQ(Run(false), 0);
    EXPECT_EQ(host.Of('Q').size(), 100u);
    EXPECT_EQ(stops, std::vector<int>{0});
    EXPECT_FALSE(port.IsConnected());
}

TEST_F(InstallerTest, FileListAndSendFileReadOnlyTheirFolders)
{
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/head12.hdf", "HEAD DATA"));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/head3.hdf", Image(2100, 'e')));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/.hidden", "x"));
    // The hidden file, the folder and the link are there to be left out of the list, which names
    // regular files only.
    ASSERT_EQ(::mkdir(cPathRoot::Resolve("/media/sdcard1/heads/folder").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str(),
                        cPathRoot::Resolve("/media/sdcard1/heads/link.hdf").c_str()),
              0);
    host.Command('L', std::string(1, cInstaller::AREA_HEADS));
    // The payload is one byte for the area followed directly by the name. This first request is
    // the valid one, and the next two try to leave the folder by a link and by a path.
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "head3.hdf");
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "link.hdf");
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "../hvx7300");
    host.Command('L', std::string(1, '\x07'));
    Run();
    ASSERT_GE(host.answers.size(), 5u);
    // Each entry is name, tab, size and newline. Names are in text order, so head12 comes before
    // head3.
    EXPECT_EQ(host.answers[0].payload, "head12.hdf\t9\nhead3.hdf\t2100\n");
    // Just the one permitted file arrived. Content sent for the link or the path would have
    // changed what was received.
    EXPECT_EQ(host.fileReceived, Image(2100, 'e'));
    const auto refusals = host.Of('N');
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_NE(refusals[0].payload.find("is a link"), std::string::npos) << refusals[0].payload;
    EXPECT_EQ(refusals[1].payload, "unacceptable file name");
    EXPECT_EQ(refusals[2].payload, "unknown area");
}

TEST_F(InstallerTest, AnAreaFolderThatIsALinkIsNotRead)
{
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/elsewhere/secret", "not for the network"));
    // Here the area folder itself is the link, while the file behind it is a regular one with an
    // acceptable name. A check of the file alone would let it through, so both listing and sending
    // must look at the folder.
    ASSERT_EQ(::symlink(cPathRoot::Resolve("/media/sdcard1/elsewhere").c_str(),
                        cPathRoot::Resolve(cInstaller::HEAD_FOLDER).c_str()),
              0);
    host.Command('L', std::string(1, cInstaller::AREA_HEADS));
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "secret");
    Run();
    const auto refusals = host.Of('N');
    ASSERT_EQ(refusals.size(), 2u);
    for (const auto& refusal : refusals)
        EXPECT_EQ(refusal.payload, "area folder is a link");
    EXPECT_TRUE(host.fileReceived.empty());
}

TEST_F(InstallerTest, ExecuteRunsOnlyTheVerifiedInstalledProgram)
{
    // The recording runner stands in for real execution, since the image is a byte pattern with an
    // ELF magic and could not run.
    cRecordingProgramRunner runner;
    runner.defaultResult = cRecordingProgramRunner::MakeSuccess("ran");
    cScopedProgramRunner runnerScope(runner);

    // Before the install the old program has no signature: nothing runs.
    host.Command('X', std::string("--check\0second", 14));
    const std::string image = Image(100, 'f');
    host.SendFile("hvx7300.sig", maker.Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);
    host.Command('X', std::string("--check\0second", 14), eFault::TWICE);
    Run();

    const auto refusals = host.Of('N');
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].payload.rfind("installed program refused: no signature", 0), 0u) << refusals[0].payload;
    // Run once, although the command came twice.
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].program, cPathRoot::Resolve(cInstaller::PROGRAM_FILE));
    EXPECT_EQ(runner.calls[0].args, (std::vector<std::string>{"--check", "second"}));
    const auto& answer = BeforeReboot();
    EXPECT_EQ(answer.kind, 'A');
    // The answer holds the program's exit code as a number, 0 here, followed by its output.
    EXPECT_EQ(answer.payload, cServiceComputer::U32(0) + "ran");
}

TEST_F(InstallerTest, AFailedSwapKeepsTheOldProgram)
{
    // A folder where the new program would be written beside the old one: the write fails.
    ASSERT_EQ(::mkdir(cPathRoot::Resolve("/media/sdcard1/hvx7300.new").c_str(), 0700), 0);
    // The file inside keeps the folder from being cleared away, because neither rmdir nor rename
    // can remove or replace a folder that is not empty.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/hvx7300.new/x", ""));
    const std::string image = Image(300, 'g');
    host.SendFile("hvx7300.sig", maker.Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(host.Of('N').size(), 1u);
    EXPECT_EQ(host.Of('N')[0].payload.rfind("not installed: cannot replace", 0), 0u) << host.Of('N')[0].payload;
    // The failure comes before either file is touched: the program is still the old one, and the
    // backup has not been overwritten with it.
    EXPECT_EQ(Program(), oldProgram);
    EXPECT_EQ(Backup(), oldBackup);
}

TEST_F(InstallerTest, SoftwareFromTheUsbStickIsInstalledOnlyWhenSigned)
{
    cPosixProgramRunner real;
    const std::string program = Image(3000, 'k');
    ASSERT_TRUE(root.WriteFile("/media/sda1/plain", program));
    // The real gzip is used so that the installer has a true archive to unpack. With -c it writes
    // to standard output and leaves the source file in place.
    const sProgramResult packed = real.Run("gzip", {"-c", cPathRoot::Resolve("/media/sda1/plain")}, 10000);
    ASSERT_TRUE(packed.Succeeded());
    std::string changed = packed.output;
    changed[changed.size() / 2] ^= 0x01;
    std::string otherProgram = program;
    otherProgram[100] ^= 0x01;
    struct
    {
        const char* what;
        std::string content;
        std::string signature;        // of the archive; empty: none
        std::string programSignature; // empty: none
        // The archive and the unpacked program are signed separately, and both signatures must
        // match. The first case carries a valid archive signature so that it gets as far as
        // unpacking.
        std::string result;
    } const cases[] = {
        {"not gzip", "plain text", maker.Sign("plain text"), maker.Sign(program), "unable to decompress the image"},
        {"one byte changed", changed, maker.Sign(packed.output), maker.Sign(program),
         "image refused: signature does not match any trusted key"},
        {"no signature", packed.output, "", maker.Sign(program), "image refused: no signature"},
        {"no program signature", packed.output, maker.Sign(packed.output), "", "program refused: no signature"},
        {"program signature of another program", packed.output, maker.Sign(packed.output), maker.Sign(otherProgram),
         "program refused: signature does not match any trusted key"},
        {"signed archive and program", packed.output, maker.Sign(packed.output), maker.Sign(program), "installed"},
    };
    for (const auto& c : cases)
    {
        root.WriteFile("/media/sda1/hvx7300_1.8.1.gz", c.content);
        ::unlink(cPathRoot::Resolve("/media/sda1/hvx7300_1.8.1.gz.sig").c_str());
        ::unlink(cPathRoot::Resolve("/media/sda1/hvx7300_1.8.1.sig").c_str());
        if (!c.signature.empty())
            root.WriteFile("/media/sda1/hvx7300_1.8.1.gz.sig", c.signature);
        // The program's signature takes the archive's name without .gz. Like the archive's own, it
        // was deleted above so that no case inherits one.
        if (!c.programSignature.empty())
            root.WriteFile("/media/sda1/hvx7300_1.8.1.sig", c.programSignature);
        std::string reason;
        const bool ok = cInstaller::InstallSoftwareFile("hvx7300_1.8.1.gz", reason);
        EXPECT_EQ(ok ? std::string("installed") : reason.substr(0, c.result.size()), c.result) << c.what << ": " << reason;
        EXPECT_EQ(Program(), ok ? program : oldProgram) << c.what;
        EXPECT_EQ(Backup(), ok ? oldProgram : oldBackup) << c.what;
    }
    // The program keeps its signature, so "execute" accepts it.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/hvx7300.sig"), maker.Sign(program));

    // The name is a name in the drive's top folder, never a path.
    std::string reason;
    // The path leads back to the archive that was just installed, so the file exists and is
    // properly signed, and the form of the name is the only ground for refusing it.
    EXPECT_FALSE(cInstaller::InstallSoftwareFile("../sda1/hvx7300_1.8.1.gz", reason));
    EXPECT_EQ(reason, "not a file name: ../sda1/hvx7300_1.8.1.gz");
}

TEST_F(InstallerTest, StagingHoldsABoundedAmountOfData)
{
    // Sparse files: large in size, nothing written.
    for (const char* name : {"/media/sdcard1/staging/first.bin", "/media/sdcard1/staging/second.bin"})
    {
        ASSERT_TRUE(root.WriteFile(name, ""));
        // Two files of the largest size are in place, which leaves MAX_STAGING_BYTES - 2 *
        // MAX_FILE_BYTES. The first transfer is one byte over that and is refused, and the second
        // fills it exactly and is accepted.
        ASSERT_EQ(::truncate(cPathRoot::Resolve(name).c_str(), cInstaller::MAX_FILE_BYTES), 0);
    }
    host.SendFile("third.bin", std::string(cInstaller::MAX_STAGING_BYTES - 2 * cInstaller::MAX_FILE_BYTES + 1, 'x'),
                  cInstaller::TARGET_STAGING);
    host.SendFile("fits.bin", std::string(cInstaller::MAX_STAGING_BYTES - 2 * cInstaller::MAX_FILE_BYTES, 'x'),
                  cInstaller::TARGET_STAGING);
    // A file that replaces one of the same name counts without the old one.
    host.SendFile("first.bin", "small", cInstaller::TARGET_STAGING);
    Run();
    ASSERT_EQ(host.Of('N').size(), 1u);
    EXPECT_EQ(host.Of('N')[0].payload, "staging folder full: at most " + std::to_string(cInstaller::MAX_STAGING_BYTES) + " bytes");
    EXPECT_EQ(::access(cPathRoot::Resolve("/media/sdcard1/staging/third.bin").c_str(), F_OK), -1);
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/first.bin"), "small");
}

// The whole road over a real connection: the service computer connects on 127.0.0.1, sends
// INSTALL as a remote command line, and the installer takes the connection over.
TEST(InstallerOverTcp, ReceivesVerifiesAndInstallsAnImage)
{
    cTempRoot root;
    cTestSigningKey maker;
    maker.Trust(root);
    root.WriteFile(cInstaller::PROGRAM_FILE, "old program");
    std::vector<int> stops;
    cInstaller::SetProgramStop([&stops](int code) { stops.push_back(code); });

    const unsigned tcpPort = FreeTcpPort();
    cCommTcpServer server(COMM_ETHERNET, ".tcpconfig", tcpPort);
    ASSERT_TRUE(server.Connect());
    const std::string image = Image(5000, 'h');

    cTcpClient client;
    // The same scripted host as in the fixture, but its frames go out through the TCP client
    // instead of a memory port.
    cServiceComputer host([&client](const std::string& bytes) { client.Send(bytes); });
    // Refusals first: a path, a frame spoiled on the way, an image under a foreign key.
    cTestSigningKey stranger;
    host.SendFile("../hvx7300", image, cInstaller::TARGET_STAGING);
    host.Command('V', "", cServiceComputer::eFault::BIT_FLIP);
    host.SendFile("hvx7300.sig", stranger.Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM, 700);
    // Replaces the foreign signature under the same name, so the same image that was refused a
    // moment ago is now accepted.
    host.SendFile("hvx7300.sig", maker.Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM, 700);
    host.Command('B');
    bool closed = false;
    // The client needs its own thread because Update blocks until the script is done. The script
    // is complete before the thread starts, and closed and the answers are checked only after
    // join, so they need no lock.
    std::thread serviceComputer([&] {
        if (!client.Connect(tcpPort) || !client.Send("INSTALL\r\n"))
            return;
        host.Start();
        for (int waits = 0; waits < 500 && !closed; ++waits)
        {
            // Received hands the incoming bytes to the host, which drives the script on. The loop
            // ends once the script is finished, the last answer is an 'A' and the peer has closed,
            // or after 500 rounds, so a hanging installer cannot block join.
            host.Received(client.Receive(20));
            closed = host.Finished() && !host.answers.empty() && host.answers.back().kind == 'A' &&
                     client.ClosedByPeer(20);
        }
    });

    // What the remote manager does: the line arrives, INSTALL hands the connection over.
    std::string line;
    // The number of polls is limited, so a command line that never arrives ends in a failed
    // comparison instead of an endless loop.
    for (int polls = 0; polls < 2000 && line.empty(); ++polls)
    {
        server.WaitForInput(10000);
        if (server.Update())
            line = server.GetString();
    }
    EXPECT_EQ(line.substr(0, line.find_first_of("\r\n")), "INSTALL");
    cInstaller installer(&server);
    EXPECT_EQ(installer.Update(), 1);
    serviceComputer.join();
    // The stop function refers to the local vector stops, so it is taken out before the test
    // returns.
    cInstaller::SetProgramStop(nullptr);

    EXPECT_TRUE(closed) << "the installer ends by closing the connection";
    const auto refusals = host.Of('N');
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].payload, "unacceptable file name");
    EXPECT_EQ(refusals[1].payload, "image refused: signature does not match any trusted key");
    // The spoiled frame only: the rest of the command line's end is no broken frame.
    EXPECT_EQ(host.Of('Q').size(), 1u);
    EXPECT_EQ(root.ReadFile(cInstaller::PROGRAM_FILE), image);
    EXPECT_EQ(root.ReadFile(std::string(cInstaller::PROGRAM_FILE) + ".bak"), "old program");
    EXPECT_EQ(stops, std::vector<int>{1});
}
