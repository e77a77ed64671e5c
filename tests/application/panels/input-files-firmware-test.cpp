// Module firmware from the stick through the file list, over the real managers and the
// simulated GPIB interface module and sensor board behind their bootloaders on pseudo-terminals:
// a signed file is written and the module restarts with the new version, which the upgrade
// screen then shows; a file refused for its signature or its records never enters the
// bootloader; the balance is power-cycled once the board runs again.
#include "application/panels/input-files.h"
#include "application/screens/app-upgrade.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/program-objects.h"
#include "instrument/main/periodic-work.h"
#include "simulator/sim-bootloader.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-sensor-board.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/support/hex-record.h"
#include "tests/support/signing-key.h"
#include "tests/support/temp-root.h"

#include <QAbstractButton>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
const bool configured = [] {
    sDialogInstrumentOptions options;
    options.gpibInterface = true;
    options.boardBootloader = true;
    return cDialogInstrument::Configure(options);
}();

const std::string STICK = "/media/sda1/";

// Forty data records of 16 bytes from 0x0800, then the end record; the bytes they write.
std::string Firmware(std::map<uint32_t, uint8_t>& memory, unsigned seed)
{
    std::string file;
    for (unsigned r = 0; r < 40; ++r)
    {
        std::vector<uint8_t> data;
        for (unsigned i = 0; i < 16; ++i)
        {
            data.push_back(static_cast<uint8_t>(seed + r * 16 + i * 5));
            memory[0x0800 + r * 16 + i] = data.back();
        }
        file += HexRecord(16, 0x0800 + r * 16, 0, data) + "\r\n";
    }
    return file + ":00000001FF\r\n";
}

struct sModule
{
    const char* what;
    Ui::eFileType kind;
    const char* simName; // in the simulator's "firmware" control word
    const char* number;  // the module number of its files
    const char* copying;
};
const sModule GPIB = {"GPIB interface", Ui::FILE_GPIB_FIRMWARE, "gpib", "18280", "Copying GPIB firmware."};
const sModule BOARD = {"sensor board", Ui::FILE_SENSOR_BOARD_FIRMWARE, "board", "19316",
                       "Copying sensor/motor board firmware."};

class FirmwareTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_TRUE(configured);
        ASSERT_TRUE(maker.Trust(cDialogInstrument::Root()));
        cObjects::currentApp = Ui::APP_UPGRADE;
        QObject::connect(&panel, &InputFiles::information, [this](const std::string& text) {
            texts.push_back(text);
            touchesOff.push_back(cObjects::instrumentMgr->getAllTouchesDisabled());
        });
        QObject::connect(&panel, &InputFiles::change_input, [](Ui::eInput input) { cObjects::currentInput = input; });
        QObject::connect(&panel, &InputFiles::change_app, [this](Ui::eApp app) {
            apps.push_back(app);
            screen.update_text();
        });
        // The balance at rest, as on a running instrument: a busy one is not power-cycled.
        for (int i = 0; i < 1000 && cObjects::loadCell->isBusy(); ++i)
        {
            cPeriodicWork::UpdateModules();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(cObjects::loadCell->isBusy());
        for (cSimBootloader* boot : {Boot(GPIB), Boot(BOARD)})
        {
            sSimBootFaults quick;
            quick.restartFrames = 1;
            boot->SetBootFaults(quick);
        }
    }
    void TearDown() override
    {
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    static cSimBootloader* Boot(const sModule& m)
    {
        return (m.kind == Ui::FILE_GPIB_FIRMWARE ? cDialogInstrument::Sim().GpibBootloader()
                                                 : cDialogInstrument::Sim().BoardBootloader())
            .get();
    }
    void OnStick(const std::string& name, const std::string& content, const std::string& signedFor = "")
    {
        ASSERT_TRUE(cDialogInstrument::Root().WriteFile(STICK + name, content));
        if (!signedFor.empty())
        {
            ASSERT_TRUE(maker.SignFile(cDialogInstrument::Root(), STICK + name, "firmware " + signedFor));
        }
    }
    // Opens the list of that kind and presses the button of the name; false when not listed.
    bool Choose(const sModule& m, const std::string& name)
    {
        panel.set_file_type(m.kind);
        cObjects::currentInput = Ui::INPUT_FILES;
        panel.update_text();
        for (QAbstractButton* button : panel.findChildren<QAbstractButton*>())
            if (button->isEnabled() && button->text().toStdString() == name)
            {
                texts.clear();
                touchesOff.clear();
                panel.process_file(button->objectName().right(2).toUInt());
                return true;
            }
        return false;
    }
    std::string VersionShown(const sModule& m)
    {
        auto* button = screen.findChild<MDualTextPushButton*>(m.kind == Ui::FILE_GPIB_FIRMWARE ? "buttonGPIB"
                                                                                                  : "buttonSensorBoard");
        return button != nullptr ? button->getRightText().toStdString() : "(no button)";
    }

    cTestSigningKey maker;
    AppUpgrade screen;
    InputFiles panel;
    std::vector<std::string> texts;
    std::vector<bool> touchesOff;
    std::vector<Ui::eApp> apps;
};

TEST_F(FirmwareTest, ASignedFileIsWrittenAndTheUpgradeScreenShowsTheNewVersion)
{
    struct
    {
        const sModule& module;
        const char* version;
    } const cases[] = {{GPIB, "2.14"}, {BOARD, "1.08"}};
    for (const auto& c : cases)
    {
        const std::string stem = std::string(c.module.number) + "_" + c.version;
        std::map<uint32_t, uint8_t> expected;
        OnStick(stem + ".hex", Firmware(expected, c.version[3]), stem);
        ASSERT_EQ(cDialogInstrument::Control(std::string("firmware ") + c.module.simName + " " + c.version), "ok");
        cSimBootloader* boot = Boot(c.module);
        const unsigned upgradesBefore = boot->CountUpgrades();
        apps.clear();

        ASSERT_TRUE(Choose(c.module, stem + ".hex")) << c.module.what;
        ASSERT_GE(texts.size(), 4u) << c.module.what;
        EXPECT_EQ(texts.front(), c.module.copying);
        EXPECT_EQ(texts[1], "Checking upgrade file validity") << c.module.what;
        // Sixteen records a step, each step's count shown.
        for (const char* progress : {"Writing firmware: 0 of 41 lines", "Writing firmware: 16 of 41 lines",
                                     "Writing firmware: 32 of 41 lines", "Waiting for the module to restart",
                                     "Reading firmware version"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), progress), texts.end()) << c.module.what << ": " << progress;
        EXPECT_EQ(texts.back(), std::string("Upgrade successful: firmware version ") + c.version);
        // Every text reached the information panel with the touches off; on again at the end.
        EXPECT_EQ(touchesOff, std::vector<bool>(texts.size(), true)) << c.module.what;
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION);
        EXPECT_FALSE(cObjects::instrumentMgr->getAllTouchesDisabled());

        EXPECT_EQ(boot->CountUpgrades(), upgradesBefore + 1) << c.module.what;
        EXPECT_EQ(boot->GetMemory(), expected) << c.module.what;
        EXPECT_FALSE(boot->InBootloader());
        EXPECT_EQ(apps, std::vector<Ui::eApp>{Ui::APP_UPGRADE}) << c.module.what;
        EXPECT_EQ(VersionShown(c.module), c.version) << c.module.what;
    }
}

// After the board's upgrade the balance on the board's supply is switched off and on again,
// once the board runs its new firmware.
TEST_F(FirmwareTest, TheBalanceIsPowerCycledAfterTheBoard)
{
    std::map<uint32_t, uint8_t> image;
    OnStick("19316_1.09.hex", Firmware(image, 9), "19316_1.09");
    cSimSensorBoard& board = *cDialogInstrument::Sim().Board();
    board.ClearReceived();
    ASSERT_TRUE(Choose(BOARD, "19316_1.09.hex"));
    ASSERT_EQ(texts.back().rfind("Upgrade successful", 0), 0u) << texts.back();
    const auto received = [&board](const std::string& command) {
        const std::vector<std::string> all = board.GetReceived();
        return std::find(all.begin(), all.end(), command) - all.begin();
    };
    // The load cell's start-up runs on the modules' period.
    for (int i = 0; i < 200 && received("SV1 01") == static_cast<long>(board.CountReceived()); ++i)
    {
        cPeriodicWork::UpdateModules();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const long restartedAt = received("ID?");
    const long off = received("SV1 00");
    const long on = received("SV1 01");
    const long end = static_cast<long>(board.CountReceived());
    ASSERT_LT(restartedAt, end) << "the board was never asked for its identity again";
    ASSERT_LT(off, end) << "the balance was never switched off";
    ASSERT_LT(on, end) << "the balance was never switched on again";
    EXPECT_LT(restartedAt, off);
    EXPECT_LT(off, on);
}

// A file that fails its signature or its records is refused before the module hears of an
// upgrade: the module keeps its application and its version, and the touches come back on.
TEST_F(FirmwareTest, ARefusedFileNeverEntersTheBootloader)
{
    std::map<uint32_t, uint8_t> image;
    const std::string good = Firmware(image, 3);
    std::string badChecksum = good;
    badChecksum[good.find("\r\n") - 1] ^= 0x01;
    struct
    {
        const char* what;
        const sModule& module;
        std::string name;
        std::string content;
        std::string signedFor; // "" unsigned
    } const cases[] = {
        {"unsigned", GPIB, "18280_3.00.hex", good, ""},
        {"signed for another version", GPIB, "18280_3.01.hex", good, "18280_3.00"},
        {"bad record checksum", BOARD, "19316_3.02.hex", badChecksum, "19316_3.02"},
        {"board firmware named for the GPIB module", GPIB, "18280_3.03.hex", good, "19316_3.03"},
    };
    for (const auto& c : cases)
    {
        OnStick(c.name, c.content, c.signedFor);
        cSimBootloader* boot = Boot(c.module);
        screen.update_text();
        const std::string versionBefore = VersionShown(c.module);
        boot->ClearReceived();
        const unsigned records = boot->CountRecords();
        ASSERT_TRUE(Choose(c.module, c.name)) << c.what;
        ASSERT_FALSE(texts.empty()) << c.what;
        EXPECT_EQ(texts.back().rfind("Upgrade failed: ", 0), 0u) << c.what << ": " << texts.back();
        const std::vector<std::string> heard = boot->GetReceived();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "BOOT"), 0) << c.what;
        EXPECT_EQ(boot->CountRecords(), records) << c.what;
        EXPECT_FALSE(boot->InBootloader()) << c.what;
        EXPECT_EQ(VersionShown(c.module), versionBefore) << c.what;
        EXPECT_FALSE(cObjects::instrumentMgr->getAllTouchesDisabled()) << c.what;
    }
}
} // namespace
