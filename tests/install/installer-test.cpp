/*
 * Drives the installer through scripted sessions and checks its answers, the files it leaves, the
 * recorded errors and the exit code. A scripted service computer queues commands and file
 * transfers, then Start sets the script going and cInstaller::Update runs the session until a
 * reboot command, silence or a lost connection ends it. The first fixture joins both sides through
 * a port in memory, the second through a real TCP connection with the service computer on its own
 * thread. Both work in a temporary root and replace the program stop with a recorder, which has to
 * be taken back before the fixture goes.
 */
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/comm-tcp-server.h"
#include "instrument/install/installer.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"
#include "instrument/utility/safe-file.h"
#include "tests/support/recording-window.h"
#include "tests/support/service-computer.h"
#include "tests/support/signing-key.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <utility>
#include <unistd.h>

namespace
{
using eFault = cServiceComputer::eFault;

// The signed statement names a use as well as the bytes. The same image signed under another text,
// such as "archive hvx7300.gz", is refused as the program.
const std::string kProgram = "program hvx7300";
// The machine of the fixture's running program (ARM).
constexpr uint16_t kMachine = 40;

// Bytes that pass for a program: an ELF header (class, little-endian, machine), then a pattern.
std::string Image(size_t size, char seed, uint16_t machine = kMachine, uint8_t elfClass = 1)
{
    // At least 20 bytes, because the header fields written below reach index 19. A smaller size is
    // raised, so Image(5, 'a') has 20 bytes.
    std::string image(std::max<size_t>(size, 20), '\0');
    // i * 31 repeats after 256 bytes, and i >> 8 shifts each such run by one. Two neighbouring
    // blocks of 1024 bytes therefore differ, and a block written at the wrong offset shows up in a
    // comparison.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(seed + i * 31 + (i >> 8));
    // The header goes in after the pattern, which would otherwise overwrite it. The literal is
    // split because "\x7fE" would be read as one longer hex escape.
    image.replace(0, 4, "\x7f" "ELF");
    image[4] = static_cast<char>(elfClass);
    image[5] = 1;
    // Low byte first, to agree with the little-endian mark at index 5: machine 62 gives the bytes
    // 62 and 0.
    image[18] = static_cast<char>(machine & 0xFF);
    image[19] = static_cast<char>(machine >> 8);
    return image;
}

std::string FileOf(const std::string& path)
{
    // The reason for a failed read is dropped, so a caller has to check that the result is not
    // empty before relying on it.
    std::string content;
    std::string reason;
    cSafeFile::ReadRegular(path, 64u << 20, content, reason);
    return content;
}

bool Exists(const std::string& instrumentPath)
{
    // lstat looks at the name itself, so a link counts as existing even when its target is gone.
    // Tests that expect a link to be removed depend on this.
    struct stat info;
    return ::lstat(cPathRoot::Resolve(instrumentPath).c_str(), &info) == 0;
}

// Two never-installed files that fill most of the staging folder: sparse, large in size,
// nothing written.
void FillStaging(const cTempRoot& root)
{
    for (const char* name : {"/media/sdcard1/staging/first.bin", "/media/sdcard1/staging/second.bin"})
    {
        // truncate needs an existing file, so an empty one is written first. After both rounds 2 *
        // MAX_FILE_BYTES of the staging limit are used, and the tests work out the remaining room
        // from that.
        root.WriteFile(name, "");
        ::truncate(cPathRoot::Resolve(name).c_str(), cInstaller::MAX_FILE_BYTES);
    }
}

// Fixture for sessions in memory on a single thread: what the installer writes reaches the service
// computer through port.onWrite, within the installer's own call. The starting state is an
// installed program that is also the running one, an older backup, and a trusted signing key.
class InstallerTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration, not of this list, so clock has to stay
    // declared before clockScope and port before host.
    InstallerTest() : clockScope(clock), host(port)
    {
        // The end of a session would stop the program, and here that is the test itself. The
        // replacement notes the exit code, so a test can also check that the stop was asked for
        // exactly once.
        cInstaller::SetProgramStop([this](int code) { stops.push_back(code); });
        port.Connect();
        root.WriteFile(cInstaller::PROGRAM_FILE, oldProgram);
        root.WriteFile(std::string(cInstaller::PROGRAM_FILE) + ".bak", oldBackup);
        // The old program is the one that runs now.
        root.WriteFile(cInstaller::RUNNING_PROGRAM, oldProgram);
        // Signatures by maker count as trusted from here on. A second cTestSigningKey that skips
        // this step plays the foreign key.
        maker.Trust(root);
        // Errors are kept globally, so those of an earlier test would otherwise spoil checks on
        // the number of errors.
        cError::Clear();
    }
    // The recorder holds a pointer to this fixture and would outlive it, so it has to be removed
    // here.
    ~InstallerTest() override
    {
        cInstaller::SetProgramStop(nullptr);
    }

    // Runs the installer over the script (REBOOT appended) and returns its exit code.
    int Run(bool reboot = true)
    {
        // Without the closing reboot the script runs dry, and the session ends by silence with
        // exit code 0 instead of 1.
        if (reboot)
            host.Command('B');
        // The script has to be started first, because Update returns only when the session is
        // over.
        host.Start();
        cInstaller installer(&port);
        const int code = installer.Update();
        lastError = installer.GetLastError();
        return code;
    }

    // Read anew from the disk at each call, so a test sees the state at that moment and not a copy
    // from before the session.
    std::string Program() const { return root.ReadFile(cInstaller::PROGRAM_FILE); }
    std::string Backup() const { return root.ReadFile(std::string(cInstaller::PROGRAM_FILE) + ".bak"); }
    std::string LastAnswerText() const { return host.answers.empty() ? "" : host.answers.back().payload; }
    // The answer to the frame before REBOOT.
    const cServiceComputer::sFrame& BeforeReboot() const { return host.answers.at(host.answers.size() - 2); }

    // Signs for the use "program hvx7300". Tests that need a signature for another use call
    // maker.Sign directly.
    std::string Sign(const std::string& image) const { return maker.Sign(kProgram, image); }

    // Runs plant once, as the installer sends its first answer (after the session began).
    void PlantWhenAnswering(std::function<void()> plant)
    {
        // The handler already in place is kept and called after plant. The planted files are
        // therefore there before the service computer sees the first answer and sends its next
        // frame.
        auto answer = port.onWrite;
        // The flag lives in the closure and changes between calls, which is why the lambda is
        // mutable.
        port.onWrite = [answer, plant, planted = false](const std::string& bytes) mutable {
            if (!planted)
                plant();
            planted = true;
            answer(bytes);
        };
    }

    // Three different seeds would be no help if contents were equal, so program and backup differ
    // in both seed and length; a mix-up of the two fails a comparison.
    const std::string oldProgram = Image(300, 'o');
    const std::string oldBackup = Image(200, 'p');
    cTempRoot root;
    cTestSigningKey maker;
    cTestClock clock{100};
    cScopedClock clockScope;
    cCommMemory port;
    cServiceComputer host;
    cRecordingWindow window;
    std::vector<int> stops;
    std::string lastError;
};
} // namespace

TEST_F(InstallerTest, InstallsASignedImageBesideTheOldProgramAndReboots)
{
    // 2500 bytes travel as blocks of 1024, 1024 and 452. The progress values are therefore 0, then
    // 1024 * 1000 / 2500 = 409, 2048 * 1000 / 2500 = 819, and 1000 at the end.
    const std::string image = Image(2500, 'a');
    host.Command('V');
    // The signature goes ahead of the image, under the image's name plus ".sig". The last block of
    // a transfer to the program target starts the check, and by then the signature has to lie in
    // staging.
    host.SendFile("hvx7300.sig", Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);

    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Program(), image);
    // The program that was running becomes the backup and replaces the older one, so oldBackup is
    // gone after a good install.
    EXPECT_EQ(Backup(), oldProgram);
    // The signature is kept beside the program because the execute command verifies the installed
    // program again.
    EXPECT_EQ(root.ReadFile(std::string(cInstaller::PROGRAM_FILE) + ".sig"), Sign(image));
    struct stat info;
    ASSERT_EQ(::stat(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str(), &info), 0);
    // The owner needs the execute bit to start the program; group and others get no access.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Staging is emptied and nothing half-written is left beside the program.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/hvx7300"), "");
    EXPECT_NE(::access(cPathRoot::Resolve("/media/sdcard1/hvx7300.new").c_str(), F_OK), 0);

    EXPECT_TRUE(host.Of('N').empty());
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_EQ(host.answers.front().payload, "HVX7300 1.8.0, installer protocol 1");
    EXPECT_EQ(window.Count("show installer"), 1);
    // Signature (64 bytes), then the image in blocks of 1024 bytes.
    EXPECT_EQ(window.installerProgress, (std::vector<int>{0, 1000, 0, 409, 819, 1000}));
    EXPECT_EQ(stops, std::vector<int>{1});
    EXPECT_FALSE(port.IsConnected());
}

TEST_F(InstallerTest, RefusedImagesLeaveTheOldProgramAndItsBackup)
{
    const std::string image = Image(1500, 'b');
    std::string changed = image;
    // One flipped bit leaves the length and the header as they were, so nothing but the signature
    // can tell the two images apart.
    changed[700] ^= 0x04;
    // This key is never made trusted, so its signatures are well formed but foreign.
    cTestSigningKey stranger;
    const std::string refused = "image refused: not signed for program hvx7300 by a trusted key";
    const std::string otherMachine = Image(1500, 'b', 62);
    const std::string wide = Image(1500, 'b', kMachine, 2);
    // The cases fall into two groups: those with a wrong signature stop at "image refused", while
    // those with a good signature get past it and stop at "not installed", the check of what the
    // bytes are.
    struct
    {
        const char* what;
        std::string signature; // empty: none sent
        std::string sent;
        std::string reason;
    } const cases[] = {
        {"one byte changed", Sign(image), changed, refused},
        {"foreign signature", stranger.Sign(kProgram, image), image, refused},
        {"no signature", "", image, "image refused: no signature: cannot open"},
        {"signature cut short", Sign(image).substr(0, 40), image, "image refused: signature is 40 bytes, not 64"},
        // Signed by the maker, but for another use.
        {"signed as firmware", maker.Sign("firmware 18280_2.14", image), image, refused},
        {"signed as the archive", maker.Sign("archive hvx7300.gz", image), image, refused},
        {"the bare bytes signed", maker.SignRaw(image), image, refused},
        // Signed as the program, but it would leave nothing that starts.
        {"not a program", Sign(":00000001FF\r\n"), ":00000001FF\r\n", "not installed: not an executable program"},
        {"another machine", Sign(otherMachine), otherMachine,
         "not installed: a program for a 32-bit little-endian machine 62, this is a 32-bit little-endian machine 40"},
        {"64-bit build", Sign(wide), wide,
         "not installed: a program for a 64-bit little-endian machine 40, this is a 32-bit little-endian machine 40"},
    };
    for (const auto& c : cases)
    {
        // Each case gets its own port and service computer, since a script is used up by its
        // session. The root is shared, so a case that changed the program would also make the
        // later ones fail.
        cCommMemory casePort;
        cServiceComputer caseHost(casePort);
        casePort.Connect();
        ::unlink(cPathRoot::Resolve("/media/sdcard1/staging/hvx7300.sig").c_str());
        // With no signature sent, staging has none for the image, which is what the "no signature"
        // case needs.
        if (!c.signature.empty())
            caseHost.SendFile("hvx7300.sig", c.signature, cInstaller::TARGET_STAGING);
        caseHost.SendFile("hvx7300", c.sent, cInstaller::TARGET_PROGRAM);
        caseHost.Command('B');
        caseHost.Start();
        cInstaller installer(&casePort);
        // A refusal does not end the session: the reboot that follows is still obeyed and gives
        // exit code 1.
        EXPECT_EQ(installer.Update(), 1) << c.what;

        ASSERT_EQ(caseHost.Of('N').size(), 1u) << c.what;
        // Only the beginning is compared, as some reasons go on with further text, such as the one
        // that ends here in "cannot open".
        EXPECT_EQ(caseHost.Of('N')[0].payload.substr(0, c.reason.size()), c.reason) << c.what;
        EXPECT_EQ(Program(), oldProgram) << c.what;
        EXPECT_EQ(Backup(), oldBackup) << c.what;
        EXPECT_TRUE(cError::HasErrorCode(ERR_FILE_CHECK)) << c.what;
        // Without this the error of one case would satisfy the check in the next.
        cError::Clear();
        // The refused image does not stay behind in staging either.
        EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/hvx7300"), "") << c.what;
    }
}

TEST_F(InstallerTest, NamesOutsideTheStagingFolderAreRefusedBeforeAnyData)
{
    // The rule is stricter than staying in the folder: "a..b" would stay inside it and is refused
    // as well. A leading dot is refused too; names of that form are used for unfinished transfers,
    // as in ".part.bin.part".
    const char* const names[] = {"../hvx7300", "..", "a..b", "sub/file", "/etc/passwd", ".profile", ""};
    for (const char* name : names)
        host.SendFile(name, "data", cInstaller::TARGET_STAGING);
    Run();
    // One refusal for each name shows that the announcement itself was refused, and that no data
    // block drew a second refusal.
    ASSERT_EQ(host.Of('N').size(), std::size(names));
    for (const auto& refusal : host.Of('N'))
        EXPECT_EQ(refusal.payload, "unacceptable file name");
    EXPECT_EQ(Program(), oldProgram);
    // This is where "../hvx7300" would have landed from the staging folder.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/hvx7300"), oldProgram);
    EXPECT_EQ(root.ReadFile("/media/sdcard1/b"), "");
}

TEST_F(InstallerTest, ALinkInStagingIsNeverWrittenThrough)
{
    // Planted while the session runs (the session's start would remove it).
    PlantWhenAnswering([this] {
        // Writing this file makes sure that the staging folder exists, as symlink does not create
        // it.
        root.WriteFile("/media/sdcard1/staging/keep", "");
        ::symlink(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str(),
                  cPathRoot::Resolve("/media/sdcard1/staging/notes.txt").c_str());
    });
    // A command ahead of the transfer is needed: its answer sets off the planting, so the link is
    // there before notes.txt is announced.
    host.Command('V');
    host.SendFile("notes.txt", "overwritten", cInstaller::TARGET_STAGING);
    Run();
    // The announcement is refused, so the content never gets as far as being written through the
    // link into the program.
    ASSERT_EQ(host.Of('N').size(), 1u);
    EXPECT_EQ(host.Of('N')[0].payload, "a link of that name is in the way");
    EXPECT_EQ(Program(), oldProgram);
}

TEST_F(InstallerTest, BrokenFramesAreAskedAgainAndWrittenOnce)
{
    // 3000 bytes make blocks of 1024, 1024 and 952, which gives the progress values 0, 341, 682
    // and 1000, rounded down.
    const std::string content = Image(3000, 'c');
    // Four frames arrive damaged, two by a flipped bit and two cut short. Each is asked for once
    // more, hence four 'Q' answers and no refusal.
    host.Command('V', "", eFault::BIT_FLIP);
    // The announcement is a target byte, the size as four bytes and the name. The zero byte is
    // built by count, because as part of a literal it would end the string.
    host.Command('R', std::string(1, '\0') + cServiceComputer::U32(3000) + "notes.bin", eFault::TRUNCATED);
    // A data block starts with its offset in the file, by which the installer can tell a repeated
    // block from the next one.
    host.Command('D', cServiceComputer::U32(0) + content.substr(0, 1024), eFault::TRUNCATED);
    host.Command('D', cServiceComputer::U32(1024) + content.substr(1024, 1024), eFault::BIT_FLIP);
    host.Command('D', cServiceComputer::U32(2048) + content.substr(2048), eFault::TWICE);
    Run();
    EXPECT_TRUE(host.Of('N').empty());
    EXPECT_EQ(host.Of('Q').size(), 4u);
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/notes.bin"), content);
    // The repeated last block was answered again, not written again.
    EXPECT_EQ(window.installerProgress, (std::vector<int>{0, 341, 682, 1000}));
}

TEST_F(InstallerTest, ProgressIsDefinedForEverySize)
{
    // Zero of zero counts as complete, 7 of 5 is held at 1000, and 1 of 3 rounds down to 333. In
    // the last case the product is 4000000000000, too large for 32 bits, and the result must stay
    // at 999 until the last byte is there.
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
    // The small file fits in one block and gives 0 and 1000. The empty one has no data to wait for
    // and gives a single 1000.
    EXPECT_EQ(window.installerProgress, (std::vector<int>{0, 1000, 1000}));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/small.bin"), Image(500, 'd'));
}

TEST_F(InstallerTest, TransfersThatGoWrongLeaveNoFile)
{
    // Each case starts with 10 of 20 announced bytes. An offset of 20 then leaves a gap, 20 more
    // bytes from offset 10 would end at 30, and "ab" is shorter than the four bytes of the offset.
    struct
    {
        const char* what;
        std::string second; // payload of the second DATA frame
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
        // The installer is a temporary, so it is gone before the checks below look at the disk.
        cInstaller(&casePort).Update();
        ASSERT_EQ(caseHost.Of('N').size(), 1u) << c.what;
        EXPECT_EQ(caseHost.Of('N')[0].payload, c.reason) << c.what;
        // The text is compared as a whole, so it must hold this case's error and no other. The
        // errors are therefore cleared at the end of each round.
        EXPECT_EQ(cError::GetString(), std::string("File transfer error: ") + c.reason) << c.what;
        cError::Clear();
        EXPECT_NE(::access(cPathRoot::Resolve("/media/sdcard1/staging/part.bin").c_str(), F_OK), 0) << c.what;
        // A transfer is collected under a hidden name made of a dot, the file name and ".part".
        // Neither this name nor the final one may be left after a failure.
        EXPECT_NE(::access(cPathRoot::Resolve("/media/sdcard1/staging/.part.bin.part").c_str(), F_OK), 0) << c.what;
    }
}

TEST_F(InstallerTest, SilenceEndsTheLoopAfterOneHundredAttempts)
{
    // Nothing is sent at all. Each wait that brings no frame is answered with a request to repeat,
    // and the session gives up after the hundredth with exit code 0.
    EXPECT_EQ(Run(false), 0);
    EXPECT_EQ(host.Of('Q').size(), 100u);
    EXPECT_EQ(stops, std::vector<int>{0});
    EXPECT_FALSE(port.IsConnected());
}

TEST_F(InstallerTest, FileListAndSendFileReadOnlyTheirFolders)
{
    // Nine bytes, which is the size expected in the list below.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/head12.hdf", "HEAD DATA"));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/head3.hdf", Image(2100, 'e')));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/.hidden", "x"));
    // The folder, the hidden file and the link are there to be left out of the list.
    ASSERT_EQ(::mkdir(cPathRoot::Resolve("/media/sdcard1/heads/folder").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str(),
                        cPathRoot::Resolve("/media/sdcard1/heads/link.hdf").c_str()),
              0);
    // The first byte of a list or send command chooses the area, and for send the name follows it
    // directly.
    host.Command('L', std::string(1, cInstaller::AREA_HEADS));
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "head3.hdf");
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "link.hdf");
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "../hvx7300");
    host.Command('L', std::string(1, '\x07'));
    Run();
    ASSERT_GE(host.answers.size(), 5u);
    // One line for each file, with name, tab and size. The names are ordered by character, so
    // head12 comes before head3.
    EXPECT_EQ(host.answers[0].payload, "head12.hdf\t9\nhead3.hdf\t2100\n");
    EXPECT_EQ(host.fileReceived, Image(2100, 'e'));
    const auto refusals = host.Of('N');
    // Three of the five commands are refused, in the order sent: the link, the path and the
    // unknown area.
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_NE(refusals[0].payload.find("is a link"), std::string::npos) << refusals[0].payload;
    EXPECT_EQ(refusals[1].payload, "unacceptable file name");
    EXPECT_EQ(refusals[2].payload, "unknown area");
}

TEST_F(InstallerTest, AnAreaFolderThatIsALinkIsNotRead)
{
    // The head folder itself is not created, so that its name is free for the link made next.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/elsewhere/secret", "not for the network"));
    ASSERT_EQ(::symlink(cPathRoot::Resolve("/media/sdcard1/elsewhere").c_str(),
                        cPathRoot::Resolve(cInstaller::HEAD_FOLDER).c_str()),
              0);
    // Both commands that read an area are tried, since each has to check the folder for itself.
    host.Command('L', std::string(1, cInstaller::AREA_HEADS));
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "secret");
    Run();
    const auto refusals = host.Of('N');
    // The file behind the link is a plain one with an acceptable name, so it is the check of the
    // folder that has to stop the request.
    ASSERT_EQ(refusals.size(), 2u);
    for (const auto& refusal : refusals)
        EXPECT_EQ(refusal.payload, "area folder is a link");
    EXPECT_TRUE(host.fileReceived.empty());
}

TEST_F(InstallerTest, ExecuteRunsOnlyTheVerifiedInstalledProgramWithoutArguments)
{
    // Declared before its scope, so that the runner still exists when the scope puts the previous
    // one back.
    cRecordingProgramRunner runner;
    runner.defaultResult = cRecordingProgramRunner::MakeSuccess("ran");
    cScopedProgramRunner runnerScope(runner);

    // Before the install the old program has no signature: nothing runs.
    host.Command('X');
    const std::string image = Image(100, 'f');
    host.SendFile("hvx7300.sig", Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);
    // Options of the peer's would let the program load code of the peer's from staging.
    host.Command('X', std::string("-platformpluginpath\0/media/sdcard1/staging\0-platform\0x", 54));
    // The same frame arrives twice, as it would if its answer had been lost. The second is
    // answered again but must not start the program again.
    host.Command('X', "", eFault::TWICE);
    Run();

    const auto refusals = host.Of('N');
    ASSERT_EQ(refusals.size(), 2u);
    // Compares the beginning only: rfind with position 0 can match nowhere but at the start.
    EXPECT_EQ(refusals[0].payload.rfind("installed program refused: no signature", 0), 0u) << refusals[0].payload;
    EXPECT_EQ(refusals[1].payload, "execute takes no arguments");
    // Run once, although the command came twice: the verified bytes, without arguments.
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].program, cPathRoot::Resolve(cInstaller::PROGRAM_FILE));
    // The runner is handed the bytes that were verified, so a change of the file after the check
    // has no effect on what runs.
    EXPECT_EQ(runner.calls[0].image, image);
    EXPECT_TRUE(runner.calls[0].args.empty());
    const auto& answer = BeforeReboot();
    EXPECT_EQ(answer.kind, 'A');
    // The answer is the exit code as four bytes, here 0, followed by what the program printed.
    EXPECT_EQ(answer.payload, cServiceComputer::U32(0) + "ran");
}

TEST_F(InstallerTest, SoftwareFromTheUsbStickIsInstalledOnlyWhenSigned)
{
    // A real runner, because the test needs gzip to make true archives.
    cPosixProgramRunner real;
    // Compresses through a scratch file on the stick and removes it again. A failed gzip gives an
    // empty string, which the assertion below catches before the cases run.
    auto Gzip = [&](const std::string& content) {
        root.WriteFile("/media/sda1/plain", content);
        const sProgramResult packed = real.Run("gzip", {"-c", cPathRoot::Resolve("/media/sda1/plain")}, 10000);
        ::unlink(cPathRoot::Resolve("/media/sda1/plain").c_str());
        return packed.Succeeded() ? packed.output : std::string();
    };
    const std::string program = Image(3000, 'k');
    const std::string packed = Gzip(program);
    const std::string packedText = Gzip("plain text");
    ASSERT_FALSE(packed.empty());
    std::string changed = packed;
    // The flip is in the middle, away from the archive's header. The archive is then refused for
    // its signature, before anything is said about its contents.
    changed[changed.size() / 2] ^= 0x01;
    std::string otherProgram = program;
    otherProgram[100] ^= 0x01;
    // The archive and the program inside it are signed separately, for different uses. The version
    // in the file's name is not part of either statement.
    const std::string archive = "archive hvx7300.gz";
    // The order of the checks can be read from the reasons: the archive's signature,
    // decompression, the program's signature, then whether it is a program. Each failing case
    // passes the checks ahead of its own. The successful case has to be last, as it changes both
    // the program and the backup.
    struct
    {
        const char* what;
        std::string content;
        std::string signature;        // of the archive; empty: none
        std::string programSignature; // empty: none
        std::string result;
    } const cases[] = {
        {"not gzip", "plain text", maker.Sign(archive, "plain text"), Sign(program), "unable to decompress the image"},
        {"one byte changed", changed, maker.Sign(archive, packed), Sign(program),
         "image refused: not signed for archive hvx7300.gz by a trusted key"},
        {"no signature", packed, "", Sign(program), "image refused: no signature"},
        {"archive signed as the program", packed, Sign(packed), Sign(program),
         "image refused: not signed for archive hvx7300.gz by a trusted key"},
        {"no program signature", packed, maker.Sign(archive, packed), "", "program refused: no signature"},
        {"program signature of another program", packed, maker.Sign(archive, packed), Sign(otherProgram),
         "program refused: not signed for program hvx7300 by a trusted key"},
        {"program signature made for the archive", packed, maker.Sign(archive, packed), maker.Sign(archive, program),
         "program refused: not signed for program hvx7300 by a trusted key"},
        {"no program inside", packedText, maker.Sign(archive, packedText), Sign("plain text"),
         "not installed: not an executable program"},
        {"signed archive and program", packed, maker.Sign(archive, packed), Sign(program), "installed"},
    };
    for (const auto& c : cases)
    {
        // The archive's signature is looked for under the full name plus ".sig". The program's is
        // looked for with ".gz" taken off first, as hvx7300_1.8.1.sig.
        root.WriteFile("/media/sda1/hvx7300_1.8.1.gz", c.content);
        ::unlink(cPathRoot::Resolve("/media/sda1/hvx7300_1.8.1.gz.sig").c_str());
        ::unlink(cPathRoot::Resolve("/media/sda1/hvx7300_1.8.1.sig").c_str());
        if (!c.signature.empty())
            root.WriteFile("/media/sda1/hvx7300_1.8.1.gz.sig", c.signature);
        if (!c.programSignature.empty())
            root.WriteFile("/media/sda1/hvx7300_1.8.1.sig", c.programSignature);
        std::string reason;
        const bool ok = cInstaller::InstallSoftwareFile("hvx7300_1.8.1.gz", reason);
        // Success is turned into the text "installed", so that one comparison covers both
        // outcomes. The full reason is printed if it fails.
        EXPECT_EQ(ok ? std::string("installed") : reason.substr(0, c.result.size()), c.result) << c.what << ": " << reason;
        EXPECT_EQ(Program(), ok ? program : oldProgram) << c.what;
        EXPECT_EQ(Backup(), ok ? oldProgram : oldBackup) << c.what;
    }
    // The program keeps its signature, so "execute" accepts it.
    EXPECT_EQ(root.ReadFile("/media/sdcard1/hvx7300.sig"), Sign(program));

    // The name is a name in the drive's top folder, never a path.
    std::string reason;
    // This path leads back to the very archive that was just installed, so it can be refused for
    // nothing but the form of its name.
    EXPECT_FALSE(cInstaller::InstallSoftwareFile("../sda1/hvx7300_1.8.1.gz", reason));
    EXPECT_EQ(reason, "not a file name: ../sda1/hvx7300_1.8.1.gz");
}

TEST_F(InstallerTest, ADecompressedProgramAboveTheBoundIsRefused)
{
    // A sparse file: large in size, nothing written; compressed it is small.
    ASSERT_TRUE(root.WriteFile("/media/sda1/plain", ""));
    // One byte above the bound, the smallest size that has to be refused.
    ASSERT_EQ(::truncate(cPathRoot::Resolve("/media/sda1/plain").c_str(), cInstaller::MAX_FILE_BYTES + 1), 0);
    const sProgramResult packed =
        cPosixProgramRunner().Run("gzip", {"-c", cPathRoot::Resolve("/media/sda1/plain")}, 60000, 4u << 20);
    ASSERT_TRUE(packed.Succeeded());
    root.WriteFile("/media/sda1/hvx7300_9.gz", packed.output);
    // The archive's signature is good, so the installer gets as far as decompressing.
    root.WriteFile("/media/sda1/hvx7300_9.gz.sig", maker.Sign("archive hvx7300.gz", packed.output));
    // This signature does not fit the program. That the reason names the size and not the
    // signature shows that the bound is applied first.
    root.WriteFile("/media/sda1/hvx7300_9.sig", Sign("anything"));
    std::string reason;
    EXPECT_FALSE(cInstaller::InstallSoftwareFile("hvx7300_9.gz", reason));
    EXPECT_EQ(reason, "program larger than " + std::to_string(cInstaller::MAX_FILE_BYTES) + " bytes");
    EXPECT_EQ(Program(), oldProgram);
    EXPECT_EQ(Backup(), oldBackup);
}

TEST_F(InstallerTest, StagingHoldsABoundedAmountOfData)
{
    // Sparse files, large in size, nothing written, staged in this session: they appear once it
    // has emptied the folder and answers its first command.
    PlantWhenAnswering([this] { FillStaging(root); });
    // The answer to this command makes the two large files appear, ahead of the first
    // announcement.
    host.Command('V');
    // One byte more than the room that the two planted files leave. The next file takes exactly
    // that room and has to be accepted, so the limit itself is still allowed.
    host.SendFile("third.bin", std::string(cInstaller::MAX_STAGING_BYTES - 2 * cInstaller::MAX_FILE_BYTES + 1, 'x'),
                  cInstaller::TARGET_STAGING);
    host.SendFile("fits.bin", std::string(cInstaller::MAX_STAGING_BYTES - 2 * cInstaller::MAX_FILE_BYTES, 'x'),
                  cInstaller::TARGET_STAGING);
    // A file that replaces one of the same name counts without the old one.
    host.SendFile("first.bin", "small", cInstaller::TARGET_STAGING);
    Run();
    // Staging is exactly full when the small first.bin arrives. If the old first.bin were counted
    // too, its five bytes would exceed the limit and give a second refusal.
    ASSERT_EQ(host.Of('N').size(), 1u);
    EXPECT_EQ(host.Of('N')[0].payload, "staging folder full: at most " + std::to_string(cInstaller::MAX_STAGING_BYTES) + " bytes");
    EXPECT_FALSE(Exists("/media/sdcard1/staging/third.bin"));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/first.bin"), "small");
}

TEST_F(InstallerTest, StagingIsEmptyWhenASessionBegins)
{
    // Left by earlier sessions: files never installed (enough to fill the folder), a part of a
    // transfer cut by a power loss, a link to the program.
    FillStaging(root);
    // A hidden name, as an unfinished transfer has, so emptying the folder must include names that
    // start with a dot.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/staging/.notes.bin.part", "half"));
    ASSERT_EQ(::symlink(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str(),
                        cPathRoot::Resolve("/media/sdcard1/staging/program").c_str()),
              0);
    // Refused while those files were there.
    const std::string file(cInstaller::MAX_STAGING_BYTES - 2 * cInstaller::MAX_FILE_BYTES + 1, 'x');
    // The list comes first, so its empty answer shows the folder before this session has put
    // anything in it.
    host.Command('L', std::string(1, cInstaller::AREA_STAGING));
    host.SendFile("big.bin", file, cInstaller::TARGET_STAGING);
    Run();
    EXPECT_TRUE(host.Of('N').empty());
    ASSERT_FALSE(host.answers.empty());
    EXPECT_EQ(host.answers[0].payload, "");
    // The check looks at the names themselves, so a link left in place would be found here.
    for (const char* name : {"first.bin", "second.bin", ".notes.bin.part", "program"})
        EXPECT_FALSE(Exists(std::string("/media/sdcard1/staging/") + name)) << name;
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/big.bin").size(), file.size());
    // The link went, not what it pointed to.
    EXPECT_EQ(Program(), oldProgram);
}

TEST_F(InstallerTest, AStagingFolderThatIsALinkIsNeitherWrittenNorEmptied)
{
    // A file that would be lost if emptying the folder followed the link.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/elsewhere/keep", "not the installer's"));
    ASSERT_EQ(::symlink(cPathRoot::Resolve("/media/sdcard1/elsewhere").c_str(),
                        cPathRoot::Resolve(cInstaller::STAGING_FOLDER).c_str()),
              0);
    // Writing and listing are refused by separate checks with different texts, so both are tried.
    host.SendFile("notes.bin", "data", cInstaller::TARGET_STAGING);
    host.Command('L', std::string(1, cInstaller::AREA_STAGING));
    Run();
    const auto refusals = host.Of('N');
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].payload, "staging folder is a link");
    EXPECT_EQ(refusals[1].payload, "area folder is a link");
    EXPECT_EQ(root.ReadFile("/media/sdcard1/elsewhere/keep"), "not the installer's");
    EXPECT_FALSE(Exists("/media/sdcard1/elsewhere/notes.bin"));
}

TEST_F(InstallerTest, BadCommandsAreRefusedWithTheReasonAndChangeNothing)
{
    // The reasons are matched to the cases by position. Each command must therefore give exactly
    // one refusal, and a new case must not be one that succeeds.
    struct
    {
        const char* what;
        char kind;
        std::string payload;
        std::string reason;
    } const cases[] = {
        // First: after a refusal the service computer drops the data frames that follow.
        {"stray data", 'D', cServiceComputer::U32(0) + "abcd", "no file transfer under way"},
        {"announced file above the bound", 'R',
         std::string(1, '\0') + cServiceComputer::U32(cInstaller::MAX_FILE_BYTES + 1) + "big.bin",
         "file larger than " + std::to_string(cInstaller::MAX_FILE_BYTES) + " bytes"},
        {"unknown target", 'R', std::string(1, '\x02') + cServiceComputer::U32(4) + "x.bin", "unknown target"},
        {"announcement cut short", 'R', std::string("\0\0\0", 3), "malformed file announcement"},
        {"announcement without a name", 'R', std::string(1, '\0') + cServiceComputer::U32(4), "unacceptable file name"},
        {"unknown command", 'Z', "", "unknown command"},
        {"a reply sent as a command", 'A', "", "unknown command"},
        {"file list of no area", 'L', "", "no area given"},
        {"send file of no area", 'S', "", "no area given"},
    };
    // All go into one session, which shows that a bad command leaves the installer ready for the
    // next one.
    for (const auto& c : cases)
        host.Command(c.kind, c.payload);
    Run();
    const auto refusals = host.Of('N');
    // Has to stop the test on a mismatch, as the loop below uses the position in one list as the
    // position in the other.
    ASSERT_EQ(refusals.size(), std::size(cases));
    for (size_t i = 0; i < refusals.size(); ++i)
        EXPECT_EQ(refusals[i].payload, cases[i].reason) << cases[i].what;
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/x.bin"), "");
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/big.bin"), "");
    EXPECT_EQ(Program(), oldProgram);
    EXPECT_EQ(Backup(), oldBackup);
}

TEST_F(InstallerTest, AReceiveWithoutProgressGivesUpAtTheBlockLimit)
{
    // The first of three blocks, then only repeats of it, asked for again and again.
    host.Command('R', std::string(1, '\0') + cServiceComputer::U32(3000) + "notes.bin");
    // 3000 bytes need three blocks and just the first is scripted, so each request to repeat
    // brings this block back. It is valid but adds nothing, and must not count as progress.
    host.Command('D', cServiceComputer::U32(0) + std::string(1024, 'n'));
    EXPECT_EQ(Run(false), 0);
    // Its repeats after that get the same answer again, until the loop ends too.
    ASSERT_FALSE(host.Of('N').empty());
    // There can be several refusals, because the repeated block keeps arriving after the transfer
    // was given up.
    for (const auto& refusal : host.Of('N'))
        EXPECT_EQ(refusal.payload, "file transfer gave up: no data");
    EXPECT_EQ(stops, std::vector<int>{0});
    EXPECT_TRUE(cError::HasErrorCode(ERR_FILE_TRANSFER));
    // Giving up removes the first 1024 bytes too, under the final name as well as the hidden one.
    EXPECT_FALSE(Exists("/media/sdcard1/staging/notes.bin"));
    EXPECT_FALSE(Exists("/media/sdcard1/staging/.notes.bin.part"));
}

TEST_F(InstallerTest, ASendNobodyAnswersGivesUpAtTheBlockLimit)
{
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/head3.hdf", Image(3000, 'e')));
    // The service computer stays silent on data blocks, so the installer has no answer to go on
    // with and sends the first block again.
    host.answerData = false;
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "head3.hdf");
    // The failed transfer ends, not the session: the reboot is still carried out and gives 1.
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(host.Of('D').size(), static_cast<size_t>(cInstaller::MAX_BLOCK_ATTEMPTS));
    ASSERT_EQ(host.Of('N').size(), 1u);
    EXPECT_EQ(host.Of('N')[0].payload, "file transfer gave up: no answer");
    EXPECT_TRUE(cError::HasErrorCode(ERR_FILE_TRANSFER));
}

TEST_F(InstallerTest, SendFileRefusesAFileWithASecondLink)
{
    // A second name in the head folder for a file that lives elsewhere.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/settings.db", "the settings store"));
    // Creates the head folder, which link needs to exist.
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/heads/.keep", ""));
    // A hard link is a regular file in every respect but its link count, so the checks for
    // symbolic links would let it pass.
    ASSERT_EQ(::link(cPathRoot::Resolve("/media/sdcard1/nvmem/settings.db").c_str(),
                     cPathRoot::Resolve("/media/sdcard1/heads/head9.hdf").c_str()),
              0);
    host.Command('S', std::string(1, cInstaller::AREA_HEADS) + "head9.hdf");
    Run();
    ASSERT_EQ(host.Of('N').size(), 1u);
    EXPECT_EQ(host.Of('N')[0].payload, cPathRoot::Resolve("/media/sdcard1/heads/head9.hdf") + " has more than one link");
    EXPECT_TRUE(host.fileReceived.empty());
}

TEST_F(InstallerTest, TheBackupStaysAProgramThatHasRun)
{
    // The backup changes only if the installed program is also the running one. At the first
    // install both are oldProgram, which is saved. At the second the installed one is first while
    // oldProgram still runs, so the backup stays.
    const std::string first = Image(400, 'q');
    const std::string second = Image(500, 'r');
    // Two installs in one session: the first never ran, so it never becomes the backup.
    host.SendFile("hvx7300.sig", Sign(first), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", first, cInstaller::TARGET_PROGRAM);
    host.SendFile("hvx7300.sig", Sign(second), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", second, cInstaller::TARGET_PROGRAM);
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(host.Of('N').empty());
    EXPECT_EQ(Program(), second);
    EXPECT_EQ(Backup(), oldProgram);

    // Nor does a program put in place by other means that is not the one running: the
    // instrument started from its backup, say.
    root.WriteFile(cInstaller::RUNNING_PROGRAM, oldBackup);
    const std::string third = Image(600, 's');
    std::string reason;
    // Installs directly, without a session. The installed program is second and the running one
    // oldBackup, so they differ and the backup is kept once more.
    ASSERT_TRUE(cInstaller::SwapInProgram(third, Sign(third), reason)) << reason;
    EXPECT_EQ(Program(), third);
    EXPECT_EQ(Backup(), oldProgram);
}

TEST_F(InstallerTest, AFailedWriteBesideTheProgramInstallsNothing)
{
    // A folder where a file is written beside the program: the new program, or the copy of the
    // old one that becomes the backup.
    for (const char* blocked : {"/media/sdcard1/hvx7300.new", "/media/sdcard1/hvx7300.bak.new"})
    {
        ASSERT_EQ(::mkdir(cPathRoot::Resolve(blocked).c_str(), 0700), 0);
        // A file inside keeps the folder from being removed or replaced as an empty one could be.
        ASSERT_TRUE(root.WriteFile(std::string(blocked) + "/x", ""));
        cCommMemory casePort;
        cServiceComputer caseHost(casePort);
        casePort.Connect();
        const std::string image = Image(300, 'g');
        caseHost.SendFile("hvx7300.sig", Sign(image), cInstaller::TARGET_STAGING);
        caseHost.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);
        caseHost.Command('B');
        caseHost.Start();
        EXPECT_EQ(cInstaller(&casePort).Update(), 1);
        ASSERT_EQ(caseHost.Of('N').size(), 1u) << blocked;
        EXPECT_EQ(caseHost.Of('N')[0].payload.rfind("not installed: cannot replace", 0), 0u) << caseHost.Of('N')[0].payload;
        // Program and backup have to be unchanged in both rounds, including the one where the
        // backup's copy fails and the new program's name is free.
        EXPECT_EQ(Program(), oldProgram) << blocked;
        EXPECT_EQ(Backup(), oldBackup) << blocked;
        // Matters in the second round, where hvx7300.new can be written: a new program that was
        // not put in place must not be left there.
        EXPECT_FALSE(cSafeFile::IsRegular(cPathRoot::Resolve("/media/sdcard1/hvx7300.new"))) << blocked;
        ::unlink(cPathRoot::Resolve(std::string(blocked) + "/x").c_str());
        ::rmdir(cPathRoot::Resolve(blocked).c_str());
    }
}

namespace
{
// One installer session over a real connection: the service computer connects on 127.0.0.1,
// sends INSTALL as a remote command line, and the installer takes the connection over, as the
// remote manager hands it over.
class cTcpSession
{
public:
    // The port number is chosen first because server is built with it. The function given to host
    // sends through client, and is called only once the script starts.
    cTcpSession()
        : tcpPort(FreeTcpPort()), server(COMM_ETHERNET, ".tcpconfig", tcpPort),
          host([this](const std::string& bytes) {
              // At the start of the script there are no answers yet, so the first send passes by.
              // With one answer in, the hook runs before the second frame goes out. It is cleared
              // as it is called and so runs once.
              if (afterFirstAnswer && host.answers.size() == 1)
                  std::exchange(afterFirstAnswer, nullptr)();
              client.Send(bytes);
          })
    {
    }

    // The installer's exit code; -1 when INSTALL never arrived. With cutAfterAnswers the
    // service computer drops the connection once that many answers came.
    int Run(size_t cutAfterAnswers = 0)
    {
        // Returns before the thread exists, so there is nothing to join on this path.
        if (!server.Connect())
            return -1;
        // The service computer needs its own thread, because the installer keeps the calling one
        // busy until the session ends.
        std::thread serviceComputer([&] {
            if (!client.Connect(tcpPort) || !client.Send("INSTALL\r\n"))
                return;
            host.Start();
            // The number of rounds is bounded, so a session that hangs fails the test instead of
            // blocking it.
            for (int waits = 0; waits < 1500 && !closed; ++waits)
            {
                host.Received(client.Receive(20));
                // Closing in the middle of the script stands for a lost connection. closed stays
                // false in this case.
                if (cutAfterAnswers > 0 && host.answers.size() >= cutAfterAnswers)
                    return client.Close();
                // Counts as closed when the script is done, the last answer is a good one and the
                // other side has hung up. A connection dropped earlier does not set it.
                closed = host.Finished() && !host.answers.empty() && host.answers.back().kind == 'A' &&
                         client.ClosedByPeer(20);
            }
            // A service computer that gave up goes away, and with it the installer.
            client.Close();
        });
        std::string line;
        // Reads as the remote manager would until a line has come. If the client failed to
        // connect, the line stays empty and the result is -1.
        for (int polls = 0; polls < 2000 && line.empty(); ++polls)
        {
            server.WaitForInput(10000);
            if (server.Update())
                line = server.GetString();
        }
        int code = -1;
        // The line end is cut off before the comparison; without one the whole line is taken.
        if (line.substr(0, line.find_first_of("\r\n")) == "INSTALL")
        {
            cInstaller installer(&server);
            code = installer.Update();
        }
        // The thread uses this object and the parameter by reference, so it has to end before Run
        // returns. After the join the test can read host and closed without a lock.
        serviceComputer.join();
        return code;
    }

    // Has to stay declared before server, which is built with this number.
    unsigned tcpPort;
    cCommTcpServer server;
    cTcpClient client;
    cServiceComputer host;
    bool closed = false;
    // Runs on the service computer's side once the first answer came, before it sends on.
    std::function<void()> afterFirstAnswer;
};

// The second writer: when the installer starts the program it checked, it has just put another
// program in that one's place.
class cSwappingRunner : public cProgramRunner
{
public:
    // Runs whatever lies at the path after the swap, so an installer that started the program by
    // its name would run the replacement.
    sProgramResult Run(const std::string& program, const std::vector<std::string>& args, int64_t timeoutMs,
                       size_t maxOutputBytes) override
    {
        Swap();
        return real.Run(program, args, timeoutMs, maxOutputBytes);
    }
    // The swap changes the file but not the bytes passed in, so the verified program still runs.
    sProgramResult RunImage(const std::string& image, const std::string& name, const std::vector<std::string>& args,
                            int64_t timeoutMs, size_t maxOutputBytes) override
    {
        Swap();
        return real.RunImage(image, name, args, timeoutMs, maxOutputBytes);
    }

    std::string replacement;
    int starts = 0;

private:
    void Swap()
    {
        // Counted for both ways of starting, so the test can tell that exactly one start took
        // place.
        ++starts;
        const std::string program = cPathRoot::Resolve(cInstaller::PROGRAM_FILE);
        std::string why;
        // The replacement is written under another name and renamed over the program, so the path
        // holds either the old or the new program and never a part. If the write fails, the rename
        // is skipped and swapped is false.
        swapped = cSafeFile::WriteNew(program + ".other", replacement, 0700, why) &&
                  cSafeFile::Rename(program + ".other", program, why);
    }

    cPosixProgramRunner real;

public:
    bool swapped = false;
};

// Fixture for sessions over TCP. It sets no test clock and owns no port: each test creates a
// cTcpSession, which brings its own connection.
class InstallerOverTcp : public ::testing::Test
{
protected:
    // No backup is written here, so one that is found after a session was made by that session.
    InstallerOverTcp()
    {
        maker.Trust(root);
        root.WriteFile(cInstaller::PROGRAM_FILE, oldProgram);
        root.WriteFile(cInstaller::RUNNING_PROGRAM, oldProgram);
        cInstaller::SetProgramStop([this](int code) { stops.push_back(code); });
        cError::Clear();
    }
    ~InstallerOverTcp() override { cInstaller::SetProgramStop(nullptr); }

    std::string Sign(const std::string& image) const { return maker.Sign(kProgram, image); }

    cTempRoot root;
    cTestSigningKey maker;
    const std::string oldProgram = Image(300, 'o');
    std::vector<int> stops;
};
} // namespace

TEST_F(InstallerOverTcp, ReceivesVerifiesAndInstallsAnImage)
{
    // Several blocks long, so that the transfer spans a number of frames on the connection.
    const std::string image = Image(5000, 'h');
    cTcpSession session;
    cServiceComputer& host = session.host;
    // Refusals first: a path, a frame spoiled on the way, an image under a foreign key, signed
    // firmware and a signed file that is no program sent as the program.
    cTestSigningKey stranger;
    const std::string firmware = ":0408000001020304EA\r\n:00000001FF\r\n";
    host.SendFile("../hvx7300", image, cInstaller::TARGET_STAGING);
    host.Command('V', "", cServiceComputer::eFault::BIT_FLIP);
    // The signature file itself is accepted, as its content is not checked on arrival. The refusal
    // follows when the image is complete.
    host.SendFile("hvx7300.sig", stranger.Sign(kProgram, image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM, 700);
    // Signed by the trusted key, but as firmware. The target decides which use is required, not
    // the file's name, so it is refused as not signed for the program.
    host.SendFile("18280_2.14.hex.sig", maker.Sign("firmware 18280_2.14", firmware), cInstaller::TARGET_STAGING);
    host.SendFile("18280_2.14.hex", firmware, cInstaller::TARGET_PROGRAM);
    // Properly signed as the program and looked up under its own name, notes.txt. It passes the
    // signature check and is stopped because its bytes are no program.
    host.SendFile("notes.txt.sig", Sign("notes"), cInstaller::TARGET_STAGING);
    host.SendFile("notes.txt", "notes", cInstaller::TARGET_PROGRAM);
    // Replaces the foreign signature sent earlier under the same name, after which the same image
    // is accepted.
    host.SendFile("hvx7300.sig", Sign(image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM, 700);
    host.Command('B');
    EXPECT_EQ(session.Run(), 1);

    EXPECT_TRUE(session.closed) << "the installer ends by closing the connection";
    const auto refusals = host.Of('N');
    // Of the refused transfers just the path and the three images count; the signature files sent
    // with them were taken.
    ASSERT_EQ(refusals.size(), 4u);
    EXPECT_EQ(refusals[0].payload, "unacceptable file name");
    EXPECT_EQ(refusals[1].payload, "image refused: not signed for program hvx7300 by a trusted key");
    EXPECT_EQ(refusals[2].payload, "image refused: not signed for program hvx7300 by a trusted key");
    EXPECT_EQ(refusals[3].payload, "not installed: not an executable program");
    // The spoiled frame only: the rest of the command line's end is no broken frame.
    EXPECT_EQ(host.Of('Q').size(), 1u);
    EXPECT_EQ(root.ReadFile(cInstaller::PROGRAM_FILE), image);
    EXPECT_EQ(root.ReadFile(std::string(cInstaller::PROGRAM_FILE) + ".bak"), oldProgram);
    EXPECT_EQ(stops, std::vector<int>{1});
}

TEST_F(InstallerOverTcp, TheLargestFramesAreAnswered)
{
    // Payloads of the largest size a frame allows, without a line end in them.
    cTcpSession session;
    cServiceComputer& host = session.host;
    // One byte shorter than the limit, because the area byte in front fills the payload to exactly
    // MAX_PAYLOAD.
    const std::string longest(cInstallerFrame::MAX_PAYLOAD - 1, 'a');
    // A frame adds 10 bytes to its payload. This confirms that the commands below really reach the
    // largest size.
    ASSERT_EQ(cServiceComputer::Encode('S', 0, std::string(1, '\0') + longest).size(),
              cInstallerFrame::MAX_PAYLOAD + 10);
    // VERSION first, answered once the installer owns the port, as the service computer does.
    host.Command('V');
    host.Command('S', std::string(1, cInstaller::AREA_STAGING) + longest);
    // The list command uses the area byte and pays no heed to the rest, so it gives the list of an
    // empty folder instead of a refusal.
    host.Command('L', std::string(1, cInstaller::AREA_STAGING) + longest);
    host.Command('V', "", cServiceComputer::eFault::TWICE);
    host.Command('B');
    EXPECT_EQ(session.Run(), 1);
    // One answer each for the first version command, send, list and reboot, and two for the
    // version command that comes twice: 1 + 1 + 1 + 2 + 1 = 6.
    ASSERT_EQ(host.answers.size(), 6u);
    EXPECT_EQ(host.answers[1].kind, 'N');
    EXPECT_EQ(host.answers[1].payload, "unacceptable file name");
    EXPECT_EQ(host.answers[2].kind, 'A');
    EXPECT_EQ(host.answers[2].payload, "");
    EXPECT_TRUE(host.Of('Q').empty());
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();
}

TEST_F(InstallerOverTcp, ExecuteRunsTheVerifiedBytesWithoutArguments)
{
    // Real programs: the signed one ends with 0, the one the second writer puts in its place with 1.
    const std::string good = FileOf("/usr/bin/true");
    ASSERT_FALSE(good.empty());
    // A program has to match the class and machine of the running one. Programs of the test
    // computer would not match the fixture's own image, so the running program is replaced by a
    // real one.
    root.WriteFile(cInstaller::RUNNING_PROGRAM, good);
    cSwappingRunner writer;
    writer.replacement = FileOf("/usr/bin/false");
    ASSERT_FALSE(writer.replacement.empty());
    // From here on the installer starts programs through the writer, which has to outlive this
    // scope.
    cScopedProgramRunner runnerScope(writer);

    cTcpSession session;
    cServiceComputer& host = session.host;
    host.SendFile("hvx7300.sig", Sign(good), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", good, cInstaller::TARGET_PROGRAM);
    // The length is given because the text holds zero bytes: 19 + 1 + 22 + 1 + 9 + 1 + 1 = 54.
    // Without it the string would end after the first 19 characters.
    host.Command('X', std::string("-platformpluginpath\0/media/sdcard1/staging\0-platform\0x", 54));
    host.Command('X');
    host.Command('B');
    EXPECT_EQ(session.Run(), 1);

    const auto refusals = host.Of('N');
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].payload, "execute takes no arguments");
    // The refused command with arguments must not have started anything, so one start remains.
    ASSERT_EQ(writer.starts, 1);
    ASSERT_TRUE(writer.swapped);
    // The file is now the other program, but what ran is what was verified.
    EXPECT_EQ(root.ReadFile(cInstaller::PROGRAM_FILE), writer.replacement);
    // Guards the index below, which would wrap around with fewer than two answers.
    ASSERT_GE(host.answers.size(), 2u);
    const auto& answer = host.answers[host.answers.size() - 2];
    EXPECT_EQ(answer.kind, 'A');
    // Exit code 0 and no output. The program put in its place ends with 1, so this value tells
    // which of the two ran.
    EXPECT_EQ(answer.payload, cServiceComputer::U32(0));
}

TEST_F(InstallerOverTcp, AConnectionLostMidTransferLeavesNoFile)
{
    cTcpSession session;
    const std::string image = Image(3000, 'c');
    // Target 1 is the program. The transfer is cut before its end, so neither the signature check
    // nor the install is reached.
    session.host.Command('R', std::string(1, '\1') + cServiceComputer::U32(3000) + "hvx7300");
    session.host.Command('D', cServiceComputer::U32(0) + image.substr(0, 1024));
    // The connection drops after the answers to the announcement and the first block. The
    // installer sees it as an end without a reboot and returns 0.
    EXPECT_EQ(session.Run(2), 0);
    EXPECT_EQ(session.host.answers.size(), 2u);
    EXPECT_TRUE(cError::HasErrorCode(ERR_FILE_TRANSFER));
    EXPECT_FALSE(Exists("/media/sdcard1/staging/hvx7300"));
    // The 1024 bytes already received were under this hidden name and have to be gone as well.
    EXPECT_FALSE(Exists("/media/sdcard1/staging/.hvx7300.part"));
    EXPECT_EQ(root.ReadFile(cInstaller::PROGRAM_FILE), oldProgram);
    EXPECT_EQ(stops, std::vector<int>{0});
}

TEST_F(InstallerOverTcp, StagingLeftFullByOneSessionIsEmptyWhenTheNextBegins)
{
    // One byte more than two files of the largest size leave free, so it fits only if those two
    // are gone.
    const std::string rest(cInstaller::MAX_STAGING_BYTES - 2 * cInstaller::MAX_FILE_BYTES + 1, 'r');
    {
        // The first session finds staging filled by files that were never installed.
        cTcpSession first;
        // The files are planted after the session has emptied the folder; put there earlier, they
        // would be removed at its start.
        first.afterFirstAnswer = [this] { FillStaging(root); };
        first.host.Command('V');
        first.host.SendFile("rest.bin", rest, cInstaller::TARGET_STAGING);
        first.host.Command('B');
        EXPECT_EQ(first.Run(), 1);
        ASSERT_EQ(first.host.Of('N').size(), 1u);
        EXPECT_EQ(first.host.Of('N')[0].payload.rfind("staging folder full", 0), 0u);
    }
    // The end of a session leaves staging as it is. Emptying belongs to the start of the next one,
    // which also covers a session that never ended properly.
    ASSERT_TRUE(Exists("/media/sdcard1/staging/first.bin"));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/staging/.cut.bin.part", "power lost here"));

    cTcpSession second;
    second.host.Command('L', std::string(1, cInstaller::AREA_STAGING));
    second.host.SendFile("rest.bin", rest, cInstaller::TARGET_STAGING);
    second.host.Command('B');
    EXPECT_EQ(second.Run(), 1);
    EXPECT_TRUE(second.host.Of('N').empty());
    ASSERT_FALSE(second.host.answers.empty());
    // The list is the first command, so the folder was already empty before anything was sent to
    // it.
    EXPECT_EQ(second.host.answers[0].payload, "");
    EXPECT_FALSE(Exists("/media/sdcard1/staging/first.bin"));
    EXPECT_FALSE(Exists("/media/sdcard1/staging/.cut.bin.part"));
    EXPECT_EQ(root.ReadFile("/media/sdcard1/staging/rest.bin"), rest);
}
