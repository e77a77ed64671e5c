// The upgrade screen and the file list over the real head and instrument managers, with a USB
// stick as a folder under the path root and its line in the root's mount table: the drive
// check, copying all head files both ways (the limit of 28, the calibration unlock, links and
// odd files on the stick), the listing rules, installing signed and refused software, and the
// touches off for the whole of every long operation.
#include "application/panels/input-files.h"
#include "application/panels/input-nag.h"
#include "application/screens/app-upgrade.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/support/signing-key.h"

#include "instrument/install/installer.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
using M = cInstrumentMgr;

const std::string STICK = "/media/sda1";
const std::string HEADS = "/media/sdcard1/heads";
const std::string MOUNTED = "/dev/sda1 /media/sda1 vfat rw,relatime,fmask=0022 0 0\n";

std::string HeadFileText(const std::string& serial)
{
    cHead head = MakeHead(serial);
    return cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(head));
}

class UpgradeTest : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // Every reading of the clock moves it on, so the screens' waits end at once.
        clock.SetStepPerReading(20000);
        files.records = {MakeHead("A1")};
        StartHeads();
        StartInstrument();
        ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(STICK)));
        ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS)));
        Mount(MOUNTED);
        cObjects::currentApp = Ui::APP_UPGRADE;
        cObjects::currentInput = Ui::INPUT_MENU;
        screen = std::make_unique<AppUpgrade>();
        panel = std::make_unique<InputFiles>();
        Wire(screen.get(), &AppUpgrade::information, &AppUpgrade::change_input);
        Wire(panel.get(), &InputFiles::information, &InputFiles::change_input);
        QObject::connect(screen.get(), &AppUpgrade::set_file_type, panel.get(), &InputFiles::set_file_type);
        QObject::connect(&nag, &InputNag::change_input, [this](Ui::eInput input) { Select(input); });
        screen->show();
    }
    void TearDown() override
    {
        panel.reset();
        screen.reset();
        cObjects::currentInput = Ui::INPUT_MENU;
        ManagerFixture::TearDown();
    }

    template <class X>
    void Wire(X* sender, void (X::*informSignal)(std::string), void (X::*inputSignal)(Ui::eInput))
    {
        QObject::connect(sender, informSignal, [this](const std::string& text) {
            texts.push_back(text);
            touchesOffAtEachText.push_back(instrument->getAllTouchesDisabled());
        });
        QObject::connect(sender, inputSignal, [this](Ui::eInput input) { Select(input); });
    }
    void Select(Ui::eInput input)
    {
        inputs.push_back(input);
        cObjects::currentInput = input;
        if (input == Ui::INPUT_FILES)
            panel->update_text();
    }

    // The card's line stays: the settings store opens only with it.
    void Mount(const std::string& table)
    {
        ASSERT_TRUE(root.WriteFile("/proc/mounts", "/dev/mmcblk0p1 /media/sdcard1 vfat rw,relatime 0 0\n" + table));
    }
    void OnStick(const std::string& name, const std::string& content)
    {
        ASSERT_TRUE(root.WriteFile(STICK + "/" + name, content));
    }
    std::string Stick(const std::string& name) const { return root.ReadFile(STICK + "/" + name); }
    std::string Real(const std::string& path) const { return cPathRoot::Resolve(path); }

    // The prompt shown now, "" for none.
    std::string Prompt() const
    {
        if (cObjects::currentInput != Ui::INPUT_NAG)
            return "";
        for (QLabel* label : nag.findChildren<QLabel*>())
            if (!label->isHidden() && !label->text().isEmpty())
                return label->text().toStdString();
        return "";
    }
    // Answers the prompt with the button of that caption.
    bool Answer(const std::string& caption)
    {
        for (QAbstractButton* button : nag.findChildren<QAbstractButton*>())
            if (!button->isHidden() && button->text().toStdString() == caption)
            {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        return false;
    }
    QAbstractButton* ScreenButton(const char* name) const { return screen->findChild<QAbstractButton*>(name); }
    QAbstractButton* FileButton(unsigned n) const
    {
        return panel->findChild<QAbstractButton*>(QStringLiteral("buttonFile%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    // The names on the file buttons that can be pressed, in button order.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (unsigned n = 1; n <= InputFiles::MAX_FILES; ++n)
            if (FileButton(n)->isEnabled())
                names.push_back(FileButton(n)->text().toStdString());
        return names;
    }
    void OpenList(Ui::eFileType kind)
    {
        panel->set_file_type(kind);
        Select(Ui::INPUT_FILES);
    }
    // Presses the file button with that name.
    bool Choose(const std::string& name)
    {
        for (unsigned n = 1; n <= InputFiles::MAX_FILES; ++n)
            if (FileButton(n)->isEnabled() && FileButton(n)->text().toStdString() == name)
            {
                panel->process_file(n);
                return true;
            }
        return false;
    }
    std::string LastText() const { return texts.empty() ? "" : texts.back(); }

    InputNag nag;
    std::unique_ptr<AppUpgrade> screen;
    std::unique_ptr<InputFiles> panel;
    std::vector<std::string> texts;
    std::vector<bool> touchesOffAtEachText;
    std::vector<Ui::eInput> inputs;
};

// ---- The drive check ---------------------------------------------------------------------------

struct sMountCase
{
    const char* what;
    std::string table;
    bool headToUsbShown;
    std::string prompt;
};

class DriveCheck : public UpgradeTest, public ::testing::WithParamInterface<sMountCase>
{
};

TEST_P(DriveCheck, ShowsTheCopyToTheStickOnlyOnAWritableDriveThatIsNoNtfs)
{
    const sMountCase& c = GetParam();
    Mount(c.table);
    screen->update_text();
    screen->PullAllExcept(nullptr);
    screen->Show();
    EXPECT_EQ(ScreenButton("buttonHeadToUsb")->isVisible(), c.headToUsbShown) << c.what;
    EXPECT_EQ(Prompt(), c.prompt) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Mounts, DriveCheck,
    ::testing::Values(
        sMountCase{"rw and more options", "/dev/sda1 /media/sda1 vfat rw,relatime 0 0\n", true, ""},
        sMountCase{"rw alone", "/dev/sda1 /media/sda1 vfat rw 0 0\n", true, ""},
        sMountCase{"read-only", "/dev/sda1 /media/sda1 vfat ro,relatime 0 0\n", false, "Cannot write to USB drive"},
        sMountCase{"NTFS in upper case", "/dev/sda1 /media/sda1 NTFS rw,relatime 0 0\n", false,
                   "Writing to NTFS drives is not supported"},
        sMountCase{"fuseblk ntfs-3g", "/dev/sda1 /media/sda1 ntfs3 rw,relatime 0 0\n", false,
                   "Writing to NTFS drives is not supported"},
        sMountCase{"no line for the stick", "/dev/mmcblk0p1 /media/sdcard1 vfat rw 0 0\n", true, ""},
        sMountCase{"another mount point that begins the same", "/dev/sdb1 /media/sda10 vfat ro 0 0\n", true, ""},
        sMountCase{"two lines: the first counts",
                   "/dev/sda1 /media/sda1 vfat ro 0 0\n/dev/sda1 /media/sda1 vfat rw,relatime 0 0\n", false,
                   "Cannot write to USB drive"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(UpgradeTest, UpgradeButtonsOpenTheListWithTheirKindAndAgainCloseIt)
{
    std::vector<Ui::eFileType> kinds;
    QObject::connect(screen.get(), &AppUpgrade::set_file_type, [&](Ui::eFileType kind) { kinds.push_back(kind); });
    const std::pair<const char*, Ui::eFileType> buttons[] = {{"buttonInstrument", Ui::FILE_INSTRUMENT_SOFTWARE},
                                                             {"buttonGPIB", Ui::FILE_GPIB_FIRMWARE},
                                                             {"buttonSensorBoard", Ui::FILE_SENSOR_BOARD_FIRMWARE}};
    for (const auto& button : buttons)
    {
        inputs.clear();
        QTest::mouseClick(ScreenButton(button.first), Qt::LeftButton);
        ASSERT_FALSE(kinds.empty()) << button.first;
        EXPECT_EQ(kinds.back(), button.second) << button.first;
        kinds.clear();
        EXPECT_EQ(inputs, std::vector<Ui::eInput>{Ui::INPUT_FILES}) << button.first;
    }
    // Pressed again, the checked button closes the list.
    inputs.clear();
    QTest::mouseClick(ScreenButton("buttonSensorBoard"), Qt::LeftButton);
    EXPECT_EQ(inputs, std::vector<Ui::eInput>{Ui::INPUT_MENU});
    // The empty places start nothing.
    for (const char* name : {"buttonBarometer", "buttonVacuumSensor", "buttonSpare1"})
    {
        QTest::mouseClick(ScreenButton(name), Qt::LeftButton);
        EXPECT_FALSE(ScreenButton(name)->isEnabled()) << name;
        EXPECT_TRUE(ScreenButton(name)->text().isEmpty()) << name;
    }
    EXPECT_TRUE(kinds.empty());
    screen->update_text();
    EXPECT_EQ(static_cast<MDualTextPushButton*>(ScreenButton("buttonInstrument"))->getRightText(), "1.8.0");
}

// ---- Copying all head files --------------------------------------------------------------------

class CopyAllFromUsb : public UpgradeTest
{
protected:
    void StoreHeads(unsigned count)
    {
        files.records.clear();
        for (unsigned i = 0; i < count; ++i)
            files.records.push_back(MakeHead("S" + std::to_string(i + 1)));
        StartHeads();
        StartInstrument();
    }
    void PutNewHeads(unsigned count)
    {
        for (unsigned i = 0; i < count; ++i)
        {
            const std::string serial = "N" + std::to_string(i + 1);
            OnStick("head" + serial + ".hdf", HeadFileText(serial));
        }
    }
    void CopyAll()
    {
        QTest::mouseClick(ScreenButton("buttonUsbToHead"), Qt::LeftButton);
        ASSERT_EQ(Prompt(), "Copy all files from USB?");
        ASSERT_TRUE(Answer("Yes"));
    }
};

TEST_F(CopyAllFromUsb, TwentyHeadsAndNineNewFilesWouldPassTheLimitEightPass)
{
    StoreHeads(20);
    instrument->setMenuUnlock(M::MENU_CALIBRATION);
    PutNewHeads(9);
    CopyAll();
    EXPECT_EQ(LastText(), "Unable to copy head files from USB.  Maximum allowed is 28");
    EXPECT_EQ(heads->GetNumberHeadFiles(), 20u);

    ::unlink(Real(STICK + "/headN9.hdf").c_str());
    // A file whose name the instrument's head folder already holds is not new.
    ASSERT_TRUE(root.WriteFile(HEADS + "/headN8.hdf", HeadFileText("N8")));
    OnStick("headN10.hdf", HeadFileText("N10"));
    texts.clear();
    CopyAll();
    // Slot 0 is the smart head's: 27 slots take files, and the eighth finds none free.
    EXPECT_EQ(heads->GetNumberHeadFiles(), 27u);
    EXPECT_EQ(Prompt(), "No free head slot: copied 7 file(s)");
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
}

struct sUnlockCase
{
    M::eMenuUnlock unlock;
    bool taken;
};

class ImportUnlock : public CopyAllFromUsb, public ::testing::WithParamInterface<sUnlockCase>
{
};

TEST_P(ImportUnlock, HeadFilesComeFromTheStickOnlyWithTheCalibrationUnlock)
{
    const sUnlockCase& c = GetParam();
    PutNewHeads(2);
    // Checked when the import starts, not when the screen was entered.
    instrument->setMenuUnlock(M::MENU_CALIBRATION);
    QTest::mouseClick(ScreenButton("buttonUsbToHead"), Qt::LeftButton);
    instrument->setMenuUnlock(c.unlock);
    ASSERT_TRUE(Answer("Yes"));
    EXPECT_EQ(heads->GetNumberHeadFiles(), c.taken ? 3u : 1u);
    if (!c.taken)
    {
        EXPECT_EQ(LastText(), "Unlock calibration to copy head files from USB");
    }

    // One file through the file list.
    OnStick("headN7.hdf", HeadFileText("N7"));
    OpenList(Ui::FILE_USB_TO_HEAD);
    ASSERT_TRUE(Choose("headN7.hdf"));
    EXPECT_EQ(heads->GetNumberHeadFiles(), c.taken ? 4u : 1u);
    EXPECT_EQ(LastText(), c.taken ? "Successfully copied one file from USB"
                                  : "Unlock calibration to copy head files from USB");
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
}

INSTANTIATE_TEST_SUITE_P(Unlocks, ImportUnlock,
                         ::testing::Values(sUnlockCase{M::MENU_LOCKED, false}, sUnlockCase{M::MENU_SERVICE, false},
                                           sUnlockCase{M::MENU_CALIBRATION, true}));

TEST_F(CopyAllFromUsb, LinksFifosAndHugeFilesOnTheStickAreNotRead)
{
    instrument->setMenuUnlock(M::MENU_CALIBRATION);
    // A valid head file elsewhere, reached through a link on the stick.
    ASSERT_TRUE(root.WriteFile("/outside/headL1.hdf", HeadFileText("L1")));
    ASSERT_EQ(::symlink(Real("/outside/headL1.hdf").c_str(), Real(STICK + "/headL1.hdf").c_str()), 0);
    ASSERT_EQ(::mkfifo(Real(STICK + "/headF1.hdf").c_str(), 0600), 0);
    std::string huge = HeadFileText("H1");
    huge.insert(0, std::string(2u << 20, '\n'));
    OnStick("headH1.hdf", huge);
    CopyAll();
    EXPECT_EQ(heads->GetNumberHeadFiles(), 1u);
    EXPECT_EQ(Prompt(), "No valid head data files found");

    for (const char* name : {"headL1.hdf", "headF1.hdf", "headH1.hdf"})
    {
        OpenList(Ui::FILE_USB_TO_HEAD);
        ASSERT_TRUE(Choose(name)) << name;
        EXPECT_EQ(LastText(), "Error: invalid file selected. File not copied from USB") << name;
    }
    EXPECT_EQ(heads->GetNumberHeadFiles(), 1u);
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
}

TEST_F(CopyAllFromUsb, ADamagedOrUnknownVersionFileIsRefusedWithItsText)
{
    instrument->setMenuUnlock(M::MENU_CALIBRATION);
    std::string damaged = HeadFileText("D1");
    damaged[20] = damaged[20] == '1' ? '2' : '1';
    OnStick("headD1.hdf", damaged);
    std::string version2 = HeadFileText("V1");
    version2.replace(version2.find("1.0"), 3, "2.0");
    OnStick("headV1.hdf", cFileSystem::getMD5ChecksumString(version2.substr(0, version2.rfind('\n', version2.size() - 2) + 1)));
    const std::pair<const char*, const char*> cases[] = {
        {"headD1.hdf", "Error: invalid file selected. File not copied from USB"},
        {"headV1.hdf", "Error: head file version not recognized. File not copied"}};
    for (const auto& c : cases)
    {
        OpenList(Ui::FILE_USB_TO_HEAD);
        ASSERT_TRUE(Choose(c.first)) << c.first;
        EXPECT_EQ(LastText(), c.second) << c.first;
    }
    EXPECT_EQ(heads->GetNumberHeadFiles(), 1u);
}

TEST_F(UpgradeTest, CopyAllToTheStickWritesNoLinkAndReportsWhatFailed)
{
    ASSERT_TRUE(root.WriteFile(HEADS + "/headA1.hdf", HeadFileText("A1")));
    ASSERT_TRUE(root.WriteFile(HEADS + "/headB2.hdf", HeadFileText("B2")));
    ASSERT_TRUE(root.WriteFile(HEADS + "/headC3.hdf", HeadFileText("C3")));
    // An old copy on the stick is replaced; a link there is not followed; a folder stays.
    OnStick("headA1.hdf", "old");
    ASSERT_TRUE(root.WriteFile("/outside/victim", "keep"));
    ASSERT_EQ(::symlink(Real("/outside/victim").c_str(), Real(STICK + "/headB2.hdf").c_str()), 0);
    ASSERT_TRUE(cPathRoot::MakeDirectories(Real(STICK + "/headC3.hdf")));

    QTest::mouseClick(ScreenButton("buttonHeadToUsb"), Qt::LeftButton);
    ASSERT_EQ(Prompt(), "Copy all files to USB?");
    ASSERT_TRUE(Answer("Yes"));
    EXPECT_EQ(Prompt(), "Copied 1 file(s), 2 failed");
    EXPECT_EQ(Stick("headA1.hdf"), HeadFileText("A1"));
    EXPECT_EQ(root.ReadFile("/outside/victim"), "keep");
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
    // No temporary file left behind.
    for (const std::string& name : cFileSystem::getFileNames(STICK, "", ""))
        EXPECT_EQ(name.find(".hvx7300-copy-"), std::string::npos) << name;

    // A stick pulled since the screen was entered: nothing lands in the empty mount folder.
    Mount("");
    ::unlink(Real(STICK + "/headA1.hdf").c_str());
    QTest::mouseClick(ScreenButton("buttonHeadToUsb"), Qt::LeftButton);
    ASSERT_TRUE(Answer("Yes"));
    EXPECT_EQ(LastText(), "No USB drive found");
    EXPECT_EQ(Stick("headA1.hdf"), "");

    // One file through the list: the same rules.
    OpenList(Ui::FILE_HEAD_TO_USB);
    ASSERT_TRUE(Choose("headA1.hdf"));
    EXPECT_EQ(LastText(), "Error: unable to copy file to USB");
    Mount(MOUNTED);
    OpenList(Ui::FILE_HEAD_TO_USB);
    ASSERT_TRUE(Choose("headB2.hdf"));
    EXPECT_EQ(LastText(), "Error: unable to copy file to USB");
    EXPECT_EQ(root.ReadFile("/outside/victim"), "keep");
    ASSERT_TRUE(Choose("headA1.hdf"));
    EXPECT_EQ(LastText(), "Successfully copied one file to USB");
    EXPECT_EQ(Stick("headA1.hdf"), HeadFileText("A1"));
}

TEST_F(UpgradeTest, AnEjectOnADesktopRootShowsTheRefusalAndChangesNothing)
{
    QSignalSpy apps(screen.get(), &AppUpgrade::change_app);
    OnStick("keep.txt", "x");
    QTest::mouseClick(ScreenButton("buttonUnmount"), Qt::LeftButton);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Ejecting USB drive");
    EXPECT_EQ(LastText(), "Unable to eject USB drive");
    EXPECT_EQ(inputs.back(), Ui::INPUT_INFORMATION);
    EXPECT_TRUE(apps.isEmpty());
    EXPECT_EQ(Stick("keep.txt"), "x");
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
}

// ---- The file list -----------------------------------------------------------------------------

struct sListCase
{
    const char* what;
    Ui::eFileType kind;
    std::vector<std::string> files;
    std::vector<std::string> shown;
};

class FileList : public UpgradeTest, public ::testing::WithParamInterface<sListCase>
{
};

TEST_P(FileList, OffersTheKindsFilesInItsOrder)
{
    const sListCase& c = GetParam();
    const std::string folder = c.kind == Ui::FILE_HEAD_TO_USB ? HEADS : STICK;
    for (const std::string& name : c.files)
        ASSERT_TRUE(root.WriteFile(folder + "/" + name, "x")) << name;
    OpenList(c.kind);
    std::vector<std::string> shown = Listed();
    if (c.kind < Ui::FILE_HEAD_TO_USB)
    {
        // Shown in the reverse of the folder's order, which the test does not know: compare sets.
        std::sort(shown.begin(), shown.end());
    }
    EXPECT_EQ(shown, c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileList,
    ::testing::Values(
        sListCase{"heads by number", Ui::FILE_USB_TO_HEAD, {"head12.hdf", "head3.hdf", "xhead7.hdf"},
                  {"head3.hdf", "xhead7.hdf", "head12.hdf"}},
        sListCase{"numbers and names that are no head files",
                  Ui::FILE_USB_TO_HEAD,
                  {"head.hdf", "head-5.hdf", "head5.rev.hdf", "head12.HDF", "HEAD12.hdf", "head12.hdf.bak", "head12",
                   "my.head12.hdf"},
                  {"head-5.hdf", "head.hdf", "head5.rev.hdf"}},
        sListCase{"instrument software", Ui::FILE_INSTRUMENT_SOFTWARE,
                  {"hvx7300_1.8.0.gz", "HVX7300.gz", "hvx7300.tar", "hvx7300_1.8.0.gz.sig"}, {"hvx7300_1.8.0.gz"}},
        sListCase{"firmware of each module", Ui::FILE_GPIB_FIRMWARE,
                  {"18280_2.1.hex", "19316_3.0.hex", "18280_2.1.hex.sig"}, {"18280_2.1.hex"}},
        sListCase{"the card's heads even without a stick", Ui::FILE_HEAD_TO_USB, {"head10.hdf", "head2.hdf"},
                  {"head2.hdf", "head10.hdf"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct sCountCase
{
    unsigned files;
    unsigned shown;
    bool paging;
    bool thirdDot;
};

class FileCount : public UpgradeTest, public ::testing::WithParamInterface<sCountCase>
{
};

TEST_P(FileCount, PagesHoldEightFilesAndMoreThan24AreReportedOnce)
{
    const sCountCase& c = GetParam();
    for (unsigned i = 0; i < c.files; ++i)
        OnStick("head" + std::to_string(100 + i) + ".hdf", "x");
    cError::Clear();
    panel->show();
    OpenList(Ui::FILE_USB_TO_HEAD);
    panel->update_text();
    EXPECT_EQ(Listed().size(), c.shown);
    auto* forward = panel->findChild<QAbstractButton*>("buttonPageForward");
    auto* back = panel->findChild<QAbstractButton*>("buttonPageBack");
    auto* stack = panel->findChild<QStackedWidget*>("inputFileField");
    EXPECT_EQ(forward->isVisible(), c.paging);
    EXPECT_EQ(panel->findChild<QLabel*>("iconPage3")->isVisible(), c.thirdDot);
    const std::vector<eErrorCode> codes = TakeErrorCodes();
    if (c.files > 24)
    {
        EXPECT_EQ(codes, std::vector<eErrorCode>{ERR_MAX_FILES});
    }
    else
        EXPECT_TRUE(codes.empty());
    if (c.paging)
    {
        const int pages = c.thirdDot ? 3 : 2;
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(stack->currentIndex(), pages - 1);
        QTest::mouseClick(forward, Qt::LeftButton);
        EXPECT_EQ(stack->currentIndex(), 0);
    }
    if (c.files == 17)
    {
        EXPECT_EQ(FileButton(17)->text().toStdString(), "head116.hdf");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, FileCount,
                         ::testing::Values(sCountCase{0, 0, false, false}, sCountCase{8, 8, false, false},
                                           sCountCase{9, 9, true, false}, sCountCase{17, 17, true, true},
                                           sCountCase{24, 24, true, true}, sCountCase{30, 24, true, true}));

TEST_F(UpgradeTest, TheCountOfFilesLeftOutNamesAllFound)
{
    for (unsigned i = 0; i < 30; ++i)
        OnStick("head" + std::to_string(i) + ".hdf", "x");
    cError::Clear();
    OpenList(Ui::FILE_USB_TO_HEAD);
    const std::vector<std::string> errors = QueuedErrorTexts();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Maximum number of files reached: 30 files found"), std::string::npos) << errors[0];
}

// ---- Installing the instrument software ----------------------------------------------------------

constexpr uint16_t MACHINE = 40;

std::string Program(size_t size, char seed)
{
    std::string image(size, '\0');
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(seed + i * 31 + (i >> 8));
    image.replace(0, 4, "\x7f" "ELF");
    image[4] = 1;
    image[5] = 1;
    image[18] = static_cast<char>(MACHINE & 0xFF);
    image[19] = static_cast<char>(MACHINE >> 8);
    return image;
}

class InstallTest : public UpgradeTest
{
protected:
    void SetUp() override
    {
        UpgradeTest::SetUp();
        ASSERT_TRUE(root.WriteFile(cInstaller::PROGRAM_FILE, oldProgram));
        ASSERT_TRUE(root.WriteFile(std::string(cInstaller::PROGRAM_FILE) + ".bak", oldBackup));
        ASSERT_TRUE(root.WriteFile(cInstaller::RUNNING_PROGRAM, oldProgram));
        ASSERT_TRUE(maker.Trust(root));
    }
    std::string Gzip(const std::string& content)
    {
        root.WriteFile("/work/plain", content);
        const sProgramResult packed = cPosixProgramRunner().Run("gzip", {"-c", Real("/work/plain")}, 10000);
        return packed.Succeeded() ? packed.output : std::string();
    }
    // The archive and both signatures on the stick as the maker's tool writes them.
    void PutArchive(const std::string& name, const std::string& archive, const std::string& archiveSigned,
                    const std::string& program)
    {
        const std::string stem = name.substr(0, name.size() - 3);
        OnStick(name, archive);
        OnStick(name + ".sig", maker.Sign(cInstaller::ARCHIVE_PURPOSE, archiveSigned));
        OnStick(stem + ".sig", maker.Sign(cInstaller::PROGRAM_PURPOSE, program));
    }
    std::string Installed() const { return root.ReadFile(cInstaller::PROGRAM_FILE); }
    std::string Backup() const { return root.ReadFile(std::string(cInstaller::PROGRAM_FILE) + ".bak"); }

    cTestSigningKey maker;
    const std::string oldProgram = Program(300, 'o');
    const std::string oldBackup = Program(200, 'p');
};

TEST_F(InstallTest, ASignedArchiveIsInstalledAndRestartsTheProgram)
{
    const std::string program = Program(4000, 'n');
    const std::string packed = Gzip(program);
    ASSERT_FALSE(packed.empty());
    PutArchive("hvx7300_1.8.1.gz", packed, packed, program);
    QSignalSpy reboots(panel.get(), &InputFiles::reboot);
    OpenList(Ui::FILE_INSTRUMENT_SOFTWARE);
    ASSERT_TRUE(Choose("hvx7300_1.8.1.gz"));
    EXPECT_EQ(texts, (std::vector<std::string>{"Copying instrument software.", "Decompressing instrument software.",
                                                "Rebooting, please wait."}));
    EXPECT_EQ(touchesOffAtEachText, std::vector<bool>(3, true));
    EXPECT_EQ(reboots.size(), 1);
    EXPECT_EQ(Installed(), program);
    // The program that ran before is the backup now.
    EXPECT_EQ(Backup(), oldProgram);
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
}

TEST_F(InstallTest, AnUnsignedTamperedRenamedOrNonGzipArchiveChangesNoByte)
{
    const std::string program = Program(4000, 'n');
    const std::string packed = Gzip(program);
    std::string tampered = packed;
    tampered[tampered.size() / 2] ^= 0x01;
    struct
    {
        const char* what;
        std::string name;
        std::string content;
        std::string signedContent; // empty: no signatures at all
        std::string signedAs;      // the name the signatures were made under
    } const cases[] = {
        {"unsigned", "hvx7300_a.gz", packed, "", "hvx7300_a.gz"},
        {"tampered", "hvx7300_b.gz", tampered, packed, "hvx7300_b.gz"},
        {"not gzip", "hvx7300_c.gz", "plain text", "plain text", "hvx7300_c.gz"},
        {"renamed", "hvx7300_e.gz", packed, packed, "hvx7300_d.gz"},
    };
    QSignalSpy reboots(panel.get(), &InputFiles::reboot);
    for (const auto& c : cases)
    {
        OnStick(c.name, c.content);
        if (!c.signedContent.empty())
            PutArchive(c.signedAs, c.content, c.signedContent, program);
        if (c.signedAs != c.name)
        {
            // The signatures of another archive, copied beside this one under its name.
            OnStick(c.name + ".sig", Stick(c.signedAs + ".sig"));
        }
        texts.clear();
        OpenList(Ui::FILE_INSTRUMENT_SOFTWARE);
        ASSERT_TRUE(Choose(c.name)) << c.what;
        ASSERT_FALSE(texts.empty()) << c.what;
        EXPECT_EQ(LastText().rfind("Error: ", 0), 0u) << c.what << ": " << LastText();
        EXPECT_EQ(Installed(), oldProgram) << c.what;
        EXPECT_EQ(Backup(), oldBackup) << c.what;
        EXPECT_FALSE(instrument->getAllTouchesDisabled()) << c.what;
    }
    EXPECT_TRUE(reboots.isEmpty());
}

TEST_F(InstallTest, DuringTheWaitsTouchesAreOffAndASecondStartIsIgnored)
{
    const std::string program = Program(4000, 'n');
    const std::string packed = Gzip(program);
    PutArchive("hvx7300_1.8.1.gz", packed, packed, program);
    OpenList(Ui::FILE_INSTRUMENT_SOFTWARE);
    std::vector<bool> touchesOff;
    QSignalSpy reboots(panel.get(), &InputFiles::reboot);
    // Served inside the first wait, as a tap or a timer would be.
    QTimer::singleShot(0, [&] {
        touchesOff.push_back(instrument->getAllTouchesDisabled());
        panel->process_file(1);
        screen->on_buttonUnmount_clicked();
        panel->update_text();
        touchesOff.push_back(instrument->getAllTouchesDisabled());
    });
    ASSERT_TRUE(Choose("hvx7300_1.8.1.gz"));
    EXPECT_EQ(touchesOff, (std::vector<bool>{true, true}));
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(reboots.size(), 1);
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
}

TEST_F(UpgradeTest, ANameThatLeavesTheFolderIsNeitherListedNorTaken)
{
    instrument->setMenuUnlock(M::MENU_CALIBRATION);
    ASSERT_TRUE(root.WriteFile("/media/headX1.hdf", HeadFileText("X1")));
    OpenList(Ui::FILE_USB_TO_HEAD);
    FileButton(1)->setText("../headX1.hdf");
    FileButton(1)->setEnabled(true);
    texts.clear();
    panel->process_file(1);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(heads->GetNumberHeadFiles(), 1u);
    EXPECT_FALSE(instrument->getAllTouchesDisabled());
}
} // namespace

namespace
{
TEST_F(UpgradeTest, ALanguageChangeRenamesTheButtonsAndKeepsTheVersions)
{
    screen->update_text();
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/translations/hvx7300_de.qm")));
    QCoreApplication::installTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString instrumentText = ScreenButton("buttonInstrument")->text();
    const QString eject = ScreenButton("buttonUnmount")->text();
    const QString version = static_cast<MDualTextPushButton*>(ScreenButton("buttonInstrument"))->getRightText();
    const QString title = panel->findChild<QLabel*>("labelSelectorText")->text();
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(instrumentText.toStdString(), "Gerät");
    EXPECT_EQ(eject.toStdString(), "USB-Laufwerk auswerfen");
    EXPECT_EQ(version.toStdString(), "1.8.0");
    EXPECT_EQ(title.toStdString(), "Datei wählen");
    EXPECT_EQ(ScreenButton("buttonInstrument")->text().toStdString(), "Instrument");
}
} // namespace
