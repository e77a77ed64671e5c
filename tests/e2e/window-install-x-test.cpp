// New instrument software reaching the running program on an X server of the test's own: over
// TCP from the scripted service computer, the overlay's bar seen at each step while the service
// computer holds its next frame back; and from a USB stick through the upgrade screen and its
// file list, clicked as a technician clicks, to "Rebooting, please wait." and the exit with 1, an
// unsigned archive refused with the program kept running.
#include "instrument/install/installer.h"
#include "instrument/utility/program-runner.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"
#include "tests/e2e/window-x-fixture.h"
#include "tests/support/service-computer.h"
#include "tests/support/signing-key.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <chrono>
#include <deque>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

// Bytes that pass for a program of this machine (64 bits, little-endian, x86-64), as the root's
// "/proc/self/exe" claims the running one is.
std::string Program(size_t size, char seed)
{
    std::string image(size, '\0');
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(seed + i * 31 + (i >> 8));
    image.replace(0, 4,
                  "\x7f"
                  "ELF");
    image[4] = 2;
    image[5] = 1;
    image[18] = 62;
    image[19] = 0;
    return image;
}

// The overlay's bar: 600 columns from x 100, its middle row at y 240.
const QRect BAR(100, 227, 600, 26);
const QColor BAR_FILL(0x60, 0x90, 0xC0);

int FilledColumns(const QImage& image)
{
    int filled = 0;
    while (filled < BAR.width() && ColourNear(image.pixelColor(BAR.left() + filled, BAR.center().y()), BAR_FILL, 24))
        ++filled;
    return filled;
}

// The overlay covers the window: the status box and the screens' blue are gone.
bool OverlayShown(const QImage& image)
{
    return !image.isNull() && image.width() == 800 && !ColourNear(image.pixelColor(20, 300), QColor(16, 16, 80), 8) &&
           ColourNear(image.pixelColor(20, 300), image.pixelColor(780, 100), 8);
}

bool Drawn(const QImage& image)
{
    return !image.isNull() && image.width() == 800 && AreaNotOneColour(image, QRect(0, 48, 528, 432));
}

// A root that trusts the test's key and names a program of this machine as the running one.
class WindowInstallXTest : public cWindowX
{
protected:
    void Prepare() override
    {
        ASSERT_TRUE(maker.Trust(run.root) && run.root.WriteFile(cInstaller::RUNNING_PROGRAM, Program(400, 'r')))
            << "cannot write the root";
    }

    cTestSigningKey maker;
};
} // namespace

TEST_F(WindowInstallXTest, OverTcpTheBarShowsEachBlockAsItArrivesAndTheProgramEndsWithOne)
{
    ASSERT_TRUE(Drawn(x.GrabUntil(Drawn)));

    // The service computer's frames wait here until the test lets them go, so the installer
    // holds at each step (well inside its 3 s wait for a frame) while the screen is looked at.
    std::deque<std::string> outbox;
    cServiceComputer host([&](const std::string& bytes) { outbox.push_back(bytes); });
    const std::string image = Program(2048, 'n');
    host.SendFile("hvx7300.sig", maker.Sign(cInstaller::PROGRAM_PURPOSE, image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);
    host.Command('B');
    ASSERT_TRUE(run.client.Send("INSTALL\r\n"));
    host.Start();
    // Sends what waits until the answers reach count (the frames the host makes on the way
    // included); the frame made on the last answer waits. False when they did not in 5 s.
    const auto release = [&](size_t count) {
        const Clock::time_point start = Clock::now();
        while (host.answers.size() < count && Clock::now() - start < std::chrono::seconds(5))
        {
            for (; !outbox.empty(); outbox.pop_front())
                if (!run.client.Send(outbox.front()))
                    return false;
            host.Received(run.client.Receive(20));
        }
        return host.answers.size() >= count;
    };

    // The signature: announced, then its one block, after which the bar is full.
    ASSERT_TRUE(release(2));
    const QImage signature = x.GrabUntil([](const QImage& i) { return OverlayShown(i) && FilledColumns(i) == 600; }, 2000);
    SaveScreenshot(signature, "install-tcp-signature");
    ASSERT_TRUE(OverlayShown(signature));
    EXPECT_EQ(FilledColumns(signature), 600);

    struct
    {
        const char* name;
        int perMille;
        int filled;
    } const steps[] = {{"install-tcp-0", 0, 0}, {"install-tcp-500", 500, 300}, {"install-tcp-1000", 1000, 600}};
    size_t answers = 2;
    for (const auto& step : steps)
    {
        ASSERT_TRUE(release(++answers)) << step.perMille;
        EXPECT_EQ(host.answers.back().kind, 'A') << step.perMille << ": " << host.answers.back().payload;
        const QImage screen = x.GrabUntil([&](const QImage& i) { return FilledColumns(i) == step.filled; }, 2000);
        SaveScreenshot(screen, step.name);
        EXPECT_TRUE(OverlayShown(screen)) << step.perMille;
        EXPECT_EQ(FilledColumns(screen), step.filled) << step.perMille;
    }
    // Only what the service computer asked for was answered: no second pass of the remote step
    // read its frames as commands, no AGAIN came while the test held the next frame back.
    EXPECT_TRUE(host.Of('Q').empty());
    EXPECT_TRUE(host.Of('N').empty());

    ASSERT_TRUE(release(++answers));
    EXPECT_EQ(run.instrument.Wait(20000), 1);
    EXPECT_EQ(run.root.ReadFile(cInstaller::PROGRAM_FILE), image);
}

namespace
{
// The status box's upgrade icon, the upgrade screen's first button (the instrument software),
// the file list's first button in the panel column.
const QPoint UPGRADE_ICON(295 + 23, 24);
const QPoint INSTRUMENT_BUTTON(262, 78);
const QPoint FIRST_FILE(528 + 4 + 1 + 128, 50 + 1 + 20);
const QRect APP_TITLE(0, 0, 295, 48);
const QRect PANEL(528, 48, 272, 432);
const std::string ARCHIVE = "hvx7300_1.8.1.gz";

std::string Gzip(const cTempRoot& root, const std::string& content)
{
    root.WriteFile("/work/plain", content);
    const sProgramResult packed = cPosixProgramRunner().Run("gzip", {"-c", root.Path() + "/work/plain"}, 10000);
    return packed.Succeeded() ? packed.output : std::string();
}

// Up to the file list: the upgrade icon, the upgrade screen, its instrument button; the panel as
// it shows the list.
QImage OpenSoftwareList(const cXServer& x, const QImage& home)
{
    if (!x.Click(UPGRADE_ICON.x(), UPGRADE_ICON.y()))
        return QImage();
    const QImage upgrade = x.GrabUntil([&](const QImage& i) { return i.copy(APP_TITLE) != home.copy(APP_TITLE); });
    SaveScreenshot(upgrade, "install-usb-upgrade-screen");
    if (!x.Click(INSTRUMENT_BUTTON.x(), INSTRUMENT_BUTTON.y()))
        return QImage();
    const QImage list = x.GrabUntil([&](const QImage& i) { return i.copy(PANEL) != upgrade.copy(PANEL); });
    SaveScreenshot(list, "install-usb-file-list");
    return list;
}

// Waits for the panel to show something other than before; the screen then.
QImage NextMessage(const cXServer& x, const QImage& before, const std::string& name, int timeoutMs = 6000)
{
    const QImage screen = x.GrabUntil([&](const QImage& i) { return i.copy(PANEL) != before.copy(PANEL); }, timeoutMs);
    SaveScreenshot(screen, name);
    return screen;
}
} // namespace

// A USB stick mounted at the start with the archive on it, signed or not.
class WindowInstallUsbXTest : public WindowInstallXTest
{
protected:
    virtual bool Signed() const { return false; }
    void Prepare() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowInstallXTest::Prepare());
        ASSERT_TRUE(run.root.WriteFile("/media/sda1/.keep", ""));
        packed = Gzip(run.root, program);
        ASSERT_FALSE(packed.empty());
        ASSERT_TRUE(run.root.WriteFile("/media/sda1/" + ARCHIVE, packed));
        if (Signed())
        {
            ASSERT_TRUE(run.root.WriteFile("/media/sda1/" + ARCHIVE + ".sig", maker.Sign(cInstaller::ARCHIVE_PURPOSE, packed)));
            ASSERT_TRUE(run.root.WriteFile("/media/sda1/hvx7300_1.8.1.sig", maker.Sign(cInstaller::PROGRAM_PURPOSE, program)));
        }
        const std::string mounts = run.root.ReadFile("/proc/mounts");
        ASSERT_TRUE(run.root.WriteFile("/proc/mounts", mounts + "/dev/sda1 /media/sda1 vfat rw 0 0\n"));
    }

    const std::string program = Program(4000, 'n');
    std::string packed;
};

class WindowInstallSignedUsbXTest : public WindowInstallUsbXTest
{
protected:
    bool Signed() const override { return true; }
};

TEST_F(WindowInstallSignedUsbXTest, ASignedArchiveFromTheListIsInstalledAndTheProgramEndsWithOne)
{
    const QImage home = x.GrabUntil(Drawn);
    ASSERT_TRUE(Drawn(home));
    const QImage list = OpenSoftwareList(x, home);
    ASSERT_FALSE(list.isNull());
    ASSERT_TRUE(x.Click(FIRST_FILE.x(), FIRST_FILE.y()));
    // Copying, decompressing, rebooting: three messages, each in place of the one before.
    QImage before = list;
    for (const char* name : {"install-usb-copying", "install-usb-decompressing", "install-usb-rebooting"})
    {
        before = NextMessage(x, before, name);
        EXPECT_NE(before.copy(PANEL), list.copy(PANEL)) << name;
    }
    EXPECT_EQ(run.instrument.Wait(20000), 1);
    EXPECT_EQ(run.root.ReadFile(cInstaller::PROGRAM_FILE), program);
}

TEST_F(WindowInstallUsbXTest, AnUnsignedArchiveIsRefusedWithItsReasonAndTheProgramRunsOn)
{
    const QImage home = x.GrabUntil(Drawn);
    ASSERT_TRUE(Drawn(home));
    const QImage list = OpenSoftwareList(x, home);
    ASSERT_FALSE(list.isNull());
    ASSERT_TRUE(x.Click(FIRST_FILE.x(), FIRST_FILE.y()));
    const QImage copying = NextMessage(x, list, "install-usb-unsigned-copying");
    const QImage decompressing = NextMessage(x, copying, "install-usb-unsigned-decompressing");
    const QImage refused = NextMessage(x, decompressing, "install-usb-unsigned-refused");
    EXPECT_NE(refused.copy(PANEL), decompressing.copy(PANEL)) << "the refusal replaces the last message";
    EXPECT_TRUE(AreaNotOneColour(refused, PANEL)) << "its text is shown";
    // Still running: its remote port answers, nothing was installed.
    EXPECT_FALSE(run.Ask("CMDSET?").empty());
    EXPECT_EQ(run.root.ReadFile(cInstaller::PROGRAM_FILE), "");
}
