// A whole installation from the scripted service computer with the real overlay in the window's
// hooks: the bar as painted at every report of the installer, and no event handled anywhere
// inside the installer's loop (a timer, a queued call), so nothing re-enters it.
#include "application/screens/app-installer-progress.h"
#include "application/screens/installer-display.h"
#include "tests/application/support/overlay-probes.h"
#include "tests/application/support/paint-counter.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/install/installer.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "tests/support/service-computer.h"
#include "tests/support/signing-key.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

namespace
{
// Bytes that pass for a program of the fixture's machine (ARM, 32 bits, little-endian).
std::string Image(size_t size)
{
    std::string image(size, '\0');
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>('a' + i * 31 + (i >> 8));
    image.replace(0, 4,
                  "\x7f"
                  "ELF");
    image[4] = 1;
    image[5] = 1;
    image[18] = 40;
    image[19] = 0;
    return image;
}

TEST(InstallerOverlayInstall, TheBarFollowsEachBlockAndNoEventRunsInsideTheInstaller)
{
    cTempRoot root;
    cTestClock clock{100};
    cScopedClock clockScope(clock);
    cTestSigningKey maker;
    ASSERT_TRUE(maker.Trust(root));
    const std::string image = Image(2048);
    root.WriteFile(cInstaller::PROGRAM_FILE, Image(300));
    root.WriteFile(cInstaller::RUNNING_PROGRAM, Image(300));
    std::vector<int> stops;
    cInstaller::SetProgramStop([&](int code) { stops.push_back(code); });
    cError::Clear();

    AppInstallerProgress overlay;
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    QCoreApplication::processEvents();
    cPaintCounter barPaints;
    overlay.findChild<QWidget*>("progress")->installEventFilter(&barPaints);

    std::vector<int> switched;
    const cInstallerDisplay display([&](int app) {
        switched.push_back(app);
        overlay.Show();
    });
    struct sReport
    {
        int perMille;
        int filled;
        bool painted;
    };
    std::vector<sReport> reports;
    sWindowHooks hooks;
    display.Fill(hooks);
    const auto progress = hooks.installerProgress;
    hooks.installerProgress = [&](int perMille) {
        const int before = barPaints.paints;
        progress(perMille);
        reports.push_back({perMille, InstallerBarFilledColumns(overlay), barPaints.paints > before});
    };
    const cWindowSeam::cScoped installed(hooks);

    const cEventLoopProbe probe;

    cCommMemory port;
    port.Connect();
    cServiceComputer host(port);
    host.SendFile("hvx7300.sig", maker.Sign("program hvx7300", image), cInstaller::TARGET_STAGING);
    host.SendFile("hvx7300", image, cInstaller::TARGET_PROGRAM);
    host.Command('B');
    host.Start();
    {
        cInstaller installer(&port);
        EXPECT_EQ(installer.Update(), 1) << installer.GetLastError();
    }
    cInstaller::SetProgramStop(nullptr);

    EXPECT_EQ(root.ReadFile(cInstaller::PROGRAM_FILE), image);
    EXPECT_EQ(switched, std::vector<int>{20});
    // The signature in one block, then the program in two of 1024 bytes.
    const std::vector<int> perMille = {0, 1000, 0, 500, 1000};
    ASSERT_EQ(reports.size(), perMille.size());
    const int filled[] = {0, 600, 0, 300, 600};
    for (std::size_t i = 0; i < reports.size(); ++i)
    {
        EXPECT_EQ(reports[i].perMille, perMille[i]) << i;
        EXPECT_EQ(reports[i].filled, filled[i]) << i;
        // A report that changes the bar paints it before it returns.
        if (i > 0 && perMille[i] != perMille[i - 1])
        {
            EXPECT_TRUE(reports[i].painted) << i;
        }
    }
    EXPECT_EQ(probe.timerTicks(), 0) << "a timer slot ran inside the installer";
    EXPECT_EQ(probe.queuedCalls(), 0) << "a queued call ran inside the installer";
    EXPECT_EQ(stops, std::vector<int>{1});
}
} // namespace
