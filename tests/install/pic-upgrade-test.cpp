/*
 * Drives cPicUpgrade through firmware upgrades against simulated modules and compares the texts
 * shown, the port lock and the memory written. A test usually puts a hex file under a temporary
 * root and lets RunUpgrade start the upgrade and step it to its end. In the memory tests
 * cMemoryBus answers within the port's write, while the last test goes through a serial port and
 * the simulator's bus. A cSimBootloader wraps the application module and collects the written
 * bytes, which must equal the map filled while the file was built.
 */
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/install/pic-upgrade.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/path-root.h"
#include "simulator/sim-bootloader.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-gpib.h"
#include "simulator/sim-sensor-board.h"
#include "tests/support/hex-record.h"
#include "tests/support/signing-key.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace
{
// Callers add the line end themselves, "\r\n" or "\n".
std::string Record(unsigned count, unsigned offset, unsigned type, const std::vector<uint8_t>& data)
{
    return HexRecord(count, offset, type, data);
}

// A firmware file: `records` data records of 16 bytes from 0x0800, then the end record.
std::string Firmware(unsigned records, std::map<uint32_t, uint8_t>* memory = nullptr)
{
    // No address record is written, so offsets must fit 16 bits: at most 3968 records, as the next
    // one would start at 0x10000.
    std::string file;
    for (unsigned r = 0; r < records; ++r)
    {
        std::vector<uint8_t> data;
        for (unsigned i = 0; i < 16; ++i)
        {
            // Neighbouring bytes and records differ, so misplaced data shows up: r = 1, i = 2
            // gives 16 + 14 = 30, expected at 0x0812.
            data.push_back(static_cast<uint8_t>(r * 16 + i * 7));
            if (memory != nullptr)
                (*memory)[0x0800 + r * 16 + i] = data.back();
        }
        file += Record(16, 0x0800 + r * 16, 0, data) + "\r\n";
    }
    return file + ":00000001FF\r\n";
}

// Firmware with a data record per block (address, byte count), extended linear address records
// where the upper 16 address bits change.
std::string FirmwareAt(const std::vector<std::pair<uint32_t, unsigned>>& blocks, std::map<uint32_t, uint8_t>& memory)
{
    std::string file;
    // A hex file starts with upper address bits 0, so leading blocks below 0x10000 need no address
    // record.
    uint32_t upper = 0;
    for (const auto& [address, count] : blocks)
    {
        if (address >> 16 != upper)
        {
            upper = address >> 16;
            // For 0x300000 upper is 0x30, written high byte first as 00 30. It holds for the
            // following blocks until the upper bits change again.
            file += Record(2, 0, 4, {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)}) + "\r\n";
        }
        std::vector<uint8_t> data;
        for (unsigned i = 0; i < count; ++i)
        {
            // Cut to the low byte: the block at 0x000810 starts with 0x30 and counts up from
            // there.
            data.push_back(static_cast<uint8_t>(address * 3 + i));
            memory[address + i] = data.back();
        }
        // The record takes just the low 16 bits, 0xF000F0 becoming 0x00F0, so a block must not
        // cross a 64 KiB boundary.
        file += Record(count, address & 0xFFFF, 0, data) + "\r\n";
    }
    return file + ":00000001FF\r\n";
}

// Cuts what the port writes into module frames and lets the module answer at once, so that
// the whole dialogue runs on the test's thread under the test clock.
class cMemoryBus
{
public:
    cMemoryBus(cCommMemory& port, std::shared_ptr<cSimModule> module) : port(port), module(std::move(module))
    {
        // The callback holds a pointer to this object, so the bus must stay where it is, and the
        // port must not write once the bus is gone.
        port.onWrite = [this](const std::string& bytes) { Take(bytes); };
    }

private:
    void Take(const std::string& bytes)
    {
        // frame survives between calls, so one frame may arrive in several writes.
        for (char c : bytes)
        {
            // A '#' drops an unfinished frame and begins a new one, which brings the reader back
            // into step.
            if (c == '#')
                frame = "#";
            else if (c == '\r' && frame.size() >= 2)
            {
                // Index 1 is the address and the rest the command: "#1ID?" and '\r' hand "ID?" to
                // module '1'. A frame for another address is dropped without an answer. The size
                // check above keeps this index valid.
                if (frame[1] == module->GetAddress())
                    port.Inject(module->Receive(frame.substr(2)).bytes);
                frame.clear();
            }
            else if (!frame.empty())
                frame += c;
        }
    }

    cCommMemory& port;
    std::shared_ptr<cSimModule> module;
    // Empty while no frame is open; characters other than '#' that arrive then are dropped.
    std::string frame;
};

// Holds what the upgrade tests share: a temporary root in which the maker's key is trusted, and
// one cPicUpgrade that can serve several runs within a test.
class PicUpgradeTest : public ::testing::Test
{
protected:
    PicUpgradeTest()
    {
        maker.Trust(root);
        // The error list belongs to no object, so entries of an earlier test could satisfy a check
        // in this one.
        cError::Clear();
    }

    // Signed as the maker signs firmware: for the module number and version of its name.
    void PutFile(const std::string& name, const std::string& content, bool sign = true)
    {
        root.WriteFile(std::string("/media/sda1/") + name, content);
        // Cuts the four characters of ".hex", so 18280_2.14.hex is signed as "firmware
        // 18280_2.14". A name passed here must end in an extension of that length.
        if (sign)
            maker.SignFile(root, std::string("/media/sda1/") + name, "firmware " + name.substr(0, name.size() - 4));
    }

    // Runs the upgrade to its end; the texts shown, each once.
    std::vector<std::string> RunUpgrade(cProtocolTovrak& protocol, std::string name, bool* lockedBetweenSteps = nullptr)
    {
        std::vector<std::string> texts;
        // true starts a new upgrade, false carries the started one a step further. Either returns
        // false once the upgrade has ended, in success or in failure.
        bool more = upgrade.Upgrade(&protocol, name, true, cPicUpgrade::BOARD_CAP_NONE);
        texts.push_back(upgrade.getUpdateText());
        // The limit turns an upgrade that does not end into a failed comparison instead of a hang.
        for (int calls = 0; more && calls < 10000; ++calls)
        {
            // Looked at only while steps remain, so the release at the end does not count. The
            // caller presets the flag to true; once false it stays false.
            if (lockedBetweenSteps != nullptr)
                *lockedBetweenSteps = *lockedBetweenSteps && protocol.GetDevice().IsLocked();
            more = upgrade.Upgrade(&protocol, name, false, cPicUpgrade::BOARD_CAP_NONE);
            if (upgrade.isNewUpdateTextAvailable())
                texts.push_back(upgrade.getUpdateText());
            // Fetching a text must clear the mark for a new one, or the next step would list the
            // same text again.
            EXPECT_FALSE(upgrade.isNewUpdateTextAvailable());
        }
        return texts;
    }

    cTempRoot root;
    cTestSigningKey maker;
    cPicUpgrade upgrade;
};

// Adds a GPIB interface module behind its bootloader, reached through a port in memory under a
// test clock.
class PicUpgradeMemoryTest : public PicUpgradeTest
{
protected:
    PicUpgradeMemoryTest() : clockScope(clock)
    {
        port.Connect();
        // Must match the '1' of the simulated module, or cMemoryBus drops the frames.
        protocol.SetAddress('1');
    }

    // Members are built in the order declared, and the order counts: clockScope needs clock, boot
    // needs gpib, bus needs port and boot, protocol needs port.
    cTestClock clock{50};
    cScopedClock clockScope;
    // boot wraps this same object, so a test can change the application's identity while the
    // upgrade talks to boot.
    std::shared_ptr<cSimGpibInterface> gpib = std::make_shared<cSimGpibInterface>('1');
    std::shared_ptr<cSimBootloader> boot =
        std::make_shared<cSimBootloader>(gpib, cSimBootloader::GpibInterfaceMemory());
    cCommMemory port;
    cMemoryBus bus{port, boot};
    cProtocolTovrak protocol{port};
};
} // namespace

TEST_F(PicUpgradeMemoryTest, StepsThroughTheUpgradeWithChangingTexts)
{
    std::map<uint32_t, uint8_t> expected;
    PutFile("18280_2.14.hex", Firmware(40, &expected));
    // The new version comes from this callback at the restart, not from the bytes written.
    boot->SetOnRestart([this] { gpib->SetIdentity("TOVRAK,GPIB488,0000001,2.14"); });
    bool locked = true;
    const auto texts = RunUpgrade(protocol, "18280_2.14.hex", &locked);

    // 40 data records and the end record make 41 lines. Progress is shown every 16 lines, so 0, 16
    // and 32 appear and 48 would lie past the end. Comparing the whole list also catches repeated
    // or reordered texts.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Checking upgrade file validity",
                         "Entering bootloader",
                         "Waiting for the bootloader",
                         "Writing firmware: 0 of 41 lines",
                         "Writing firmware: 16 of 41 lines",
                         "Writing firmware: 32 of 41 lines",
                         "Waiting for the module to restart",
                         "Reading firmware version",
                         "Upgrade successful: firmware version 2.14",
                     }));
    EXPECT_TRUE(upgrade.Succeeded());
    EXPECT_TRUE(locked);
    EXPECT_FALSE(port.IsLocked());
    // Comparing whole maps also fails on bytes written where the file has none.
    EXPECT_EQ(boot->GetMemory(), expected);
    EXPECT_EQ(cError::size(), 0u);
    std::string name = "18280_2.14.hex";
    EXPECT_FALSE(upgrade.Upgrade(&protocol, name, false, cPicUpgrade::BOARD_CAP_NONE)) << "nothing left to do";
}

TEST_F(PicUpgradeMemoryTest, AFileThatFailsAnyCheckNeverReachesTheModule)
{
    cTestSigningKey stranger;
    std::string badChecksum = Firmware(4);
    // Steps over the first line end to find the second, so secondEnd - 1 is the last digit of
    // record 2. Its bytes add up to 1136 = 0x470, which gives checksum 0x90; flipping the lowest
    // bit makes it 0x91. That is still a hex digit, so the checksum check has to refuse it, not
    // the digit check.
    const size_t secondEnd = badChecksum.find("\r\n", badChecksum.find("\r\n") + 2);
    badChecksum[secondEnd - 1] ^= 0x01; // the last checksum digit of the second record
    std::string outside = Record(2, 0x0400, 0, {1, 2}) + "\n" + Firmware(1); // the boot block
    struct
    {
        const char* name;
        std::string content;
        bool sign;
        std::string text;
    } const cases[] = {
        {"18280_a.hex", badChecksum, true, "Upgrade failed: invalid firmware file: line 2: record checksum is 0x"},
        {"18280_b.hex", outside, true,
         "Upgrade failed: invalid firmware file: line 1: data at 0x000400..0x000401 lies outside the memory of the GPIB "
         "interface module"},
        {"18280_c.hex", Firmware(2), false, "Upgrade failed: file refused: no signature"},
        {"18266_d.hex", Firmware(2), true, "Upgrade failed: not firmware of a module this instrument upgrades"},
        {"../18280_e.hex", Firmware(2), false, "Upgrade failed: not a file name"},
        {"18280_missing.hex", "", false, "Upgrade failed: file refused: cannot open"},
    };
    for (const auto& c : cases)
    {
        // The row starting with ".." and the row without content get no file, so the first must
        // fail on its name and the second on opening.
        if (!c.content.empty() && c.name[0] != '.')
            PutFile(c.name, c.content, c.sign);
        const auto texts = RunUpgrade(protocol, c.name);
        // One text for the check and one for the failure; an assertion, because texts[1] is read
        // below.
        ASSERT_EQ(texts.size(), 2u) << c.name;
        EXPECT_EQ(texts[0], "Checking upgrade file validity");
        // Compares the beginning only, as a row may give just the first part of the reason.
        EXPECT_EQ(texts[1].substr(0, c.text.size()), c.text) << texts[1];
        EXPECT_FALSE(upgrade.Succeeded());
        EXPECT_FALSE(port.IsLocked()) << c.name;
        EXPECT_TRUE(cError::HasErrorCode(ERR_FILE_TRANSFER)) << c.name;
        // Cleared so that the next row has to report an error of its own.
        cError::Clear();
    }
    // Counts what arrived over all rows. Even a question for the identity would show, so the file
    // must be checked before the module is addressed.
    EXPECT_EQ(boot->CountReceived(), 0u) << "the module was touched";

    // Signed with a key the instrument does not trust.
    root.WriteFile("/media/sda1/18280_f.hex", Firmware(2));
    // The purpose and the content are right and just the key differs, so the refusal must come
    // from the key.
    root.WriteFile("/media/sda1/18280_f.hex.sig", stranger.Sign("firmware 18280_f", Firmware(2)));
    EXPECT_EQ(RunUpgrade(protocol, "18280_f.hex").back(),
              "Upgrade failed: file refused: not signed for firmware 18280_f by a trusted key");
    EXPECT_EQ(boot->CountReceived(), 0u);
}

TEST_F(PicUpgradeMemoryTest, ASignatureHoldsOnlyForTheModuleAndVersionItWasMadeFor)
{
    // Each file is signed by the maker, but for another name than the one it has now.
    struct
    {
        const char* name;
        std::string signedFor;
    } const cases[] = {
        {"18280_1.08.hex", "firmware 19316_1.08"}, // sensor board firmware renamed for the GPIB module
        {"18280_2.15.hex", "firmware 18280_2.14"}, // an older version renamed as a newer one
        {"18280_2.14.hex", "program hvx7300"},     // a signed file of another kind
        {"18280_2.14.hex", "firmware 18280_2.14.hex"},
    };
    for (const auto& c : cases)
    {
        root.WriteFile(std::string("/media/sda1/") + c.name, Firmware(2));
        // The signed content is the file's own in each row; only the purpose differs from the one
        // its name gives. The refusals thus show that the purpose is part of what is signed.
        root.WriteFile(std::string("/media/sda1/") + c.name + ".sig", maker.Sign(c.signedFor, Firmware(2)));
        const std::string name = c.name;
        EXPECT_EQ(RunUpgrade(protocol, c.name).back(), "Upgrade failed: file refused: not signed for firmware " +
                                                           name.substr(0, name.size() - 4) + " by a trusted key")
            << c.signedFor;
    }
    EXPECT_EQ(boot->CountReceived(), 0u) << "the module was touched";
}

TEST_F(PicUpgradeMemoryTest, AModuleWhoseIdentityNamesAnotherModuleIsNotWritten)
{
    // GPIB interface module firmware, but on the port the sensor board answers.
    auto board = std::make_shared<cSimTableModule>('1');
    // The second field, 19316, gives the mismatch away, and the refusal quotes it together with
    // the whole identity.
    board->SetReply("ID?", "TOVRAK,19316,0000002,1.07");
    auto boardBoot = std::make_shared<cSimBootloader>(board, cSimBootloader::SensorBoardMemory());
    cCommMemory boardPort;
    boardPort.Connect();
    cMemoryBus boardBus(boardPort, boardBoot);
    cProtocolTovrak boardProtocol(boardPort);
    boardProtocol.SetAddress('1');
    PutFile("18280_2.14.hex", Firmware(4));

    EXPECT_EQ(RunUpgrade(boardProtocol, "18280_2.14.hex").back(),
              "Upgrade failed: the module is a 19316 (TOVRAK,19316,0000002,1.07), the file is for the GPIB interface "
              "module");
    // The identity must be compared before the bootloader is entered: the application is still
    // running and no record has arrived.
    EXPECT_FALSE(boardBoot->InBootloader());
    EXPECT_EQ(boardBoot->CountRecords(), 0u);
    EXPECT_FALSE(boardPort.IsLocked());
    EXPECT_FALSE(upgrade.Succeeded());
}

TEST(PicUpgradePurpose, TheSignatureNamesTheModuleAndVersionOfTheFileName)
{
    // Text before the module number and the extension are left out, and the version may be
    // missing. An empty purpose marks a name that fits no module the instrument upgrades.
    struct
    {
        const char* name;
        const char* purpose;
    } const cases[] = {
        {"18280_2.14.hex", "firmware 18280_2.14"},
        {"gpib-18280_2.14.hex", "firmware 18280_2.14"},
        {"19316_1.08.hex", "firmware 19316_1.08"},
        {"19316.hex", "firmware 19316"},
        {"18327_1.0.hex", ""}, // a module this instrument does not upgrade
        {"firmware.hex", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cPicUpgrade::SignaturePurpose(c.name), c.purpose) << c.name;
}

TEST_F(PicUpgradeMemoryTest, TheModuleFailingMidwayEndsTheUpgradeAndReleasesThePort)
{
    PutFile("18280_2.14.hex", Firmware(20));
    struct
    {
        const char* what;
        sSimBootFaults faults;
        bool silentModule;
        std::string closing;
    } const cases[] = {
        {"record refused", {false, 5, false, 3}, false, "Upgrade failed: the module refused line 5 (REFUSED)"},
        {"bootloader never starts", {true, 0, false, 3}, false, "Upgrade failed: the bootloader did not start"},
        {"never restarts", {false, 0, true, 3}, false, "Upgrade failed: the module did not restart"},
        {"module silent", {}, true, "Upgrade failed: the module did not answer"},
    };
    for (const auto& c : cases)
    {
        // Every case starts from the application.
        auto app = std::make_shared<cSimGpibInterface>('1');
        // Built anew for each row, because a refused record leaves the module in its bootloader
        // and would change how the next row begins.
        auto module = std::make_shared<cSimBootloader>(app, cSimBootloader::GpibInterfaceMemory());
        module->SetBootFaults(c.faults);
        sSimFaults silent;
        // Silence is a fault of modules in general, so it is set through SetFaults and not with
        // the boot faults.
        silent.noReply = c.silentModule;
        module->SetFaults(silent);
        cCommMemory casePort;
        casePort.Connect();
        cMemoryBus caseBus(casePort, module);
        cProtocolTovrak caseProtocol(casePort);
        caseProtocol.SetAddress('1');
        const auto texts = RunUpgrade(caseProtocol, "18280_2.14.hex");
        EXPECT_EQ(texts.back(), c.closing) << c.what;
        EXPECT_FALSE(casePort.IsLocked()) << c.what;
        EXPECT_FALSE(upgrade.Succeeded()) << c.what;
    }
}

TEST_F(PicUpgradeMemoryTest, AModuleLeftInItsBootloaderTakesTheNextUpgrade)
{
    std::map<uint32_t, uint8_t> expected;
    PutFile("18280_2.14.hex", Firmware(20, &expected));
    sSimBootFaults refuseFifth;
    refuseFifth.refuseRecord = 5;
    boot->SetBootFaults(refuseFifth);
    EXPECT_EQ(RunUpgrade(protocol, "18280_2.14.hex").back(), "Upgrade failed: the module refused line 5 (REFUSED)");
    // The second run proves something only if the first one really stopped inside the bootloader.
    ASSERT_TRUE(boot->InBootloader());

    // Lifts the refusal of record 5, which would stop the second run at the same line.
    boot->SetBootFaults(sSimBootFaults());
    boot->SetOnRestart([this] { gpib->SetIdentity("TOVRAK,GPIB488,0000001,2.14"); });
    EXPECT_EQ(RunUpgrade(protocol, "18280_2.14.hex").back(), "Upgrade successful: firmware version 2.14");
    EXPECT_EQ(boot->GetMemory(), expected);
    EXPECT_FALSE(port.IsLocked());
}

TEST_F(PicUpgradeMemoryTest, AnAbandonedUpgradeReleasesThePortWhenRestartedOrDestroyed)
{
    PutFile("18280_2.14.hex", Firmware(2));
    std::string name = "18280_2.14.hex";
    {
        cPicUpgrade first;
        ASSERT_TRUE(first.Upgrade(&protocol, name, true, cPicUpgrade::BOARD_CAP_NONE));
        EXPECT_TRUE(port.IsLocked());
        // Someone else holds the port meanwhile: the second upgrader cannot start.
        cPicUpgrade second;
        // The starting call itself fails here, with no checking step before it, because the lock
        // is wanted from the first call on.
        EXPECT_FALSE(second.Upgrade(&protocol, name, true, cPicUpgrade::BOARD_CAP_NONE));
        EXPECT_EQ(second.getUpdateText(), "Upgrade failed: the module's port is in use");
        // A restart must give up the lock of the abandoned run before taking it again, or first
        // would be refused by its own lock just as second was.
        ASSERT_TRUE(first.Upgrade(&protocol, name, true, cPicUpgrade::BOARD_CAP_NONE));
    }
    // Both upgraders went out of scope at the brace above with first still midway, so its
    // destructor has to release the port.
    EXPECT_FALSE(port.IsLocked());
}

// The same dialogue through a pseudo-terminal, with the bus thread of the simulator answering,
// for both modules the file list upgrades, with files that reach every kind of their memory:
// program memory at both ends (above 64 KiB for the sensor board), configuration words, EEPROM.
TEST_F(PicUpgradeTest, UpgradesTheSimulatedGpibInterfaceAndSensorBoard)
{
    auto gpib = std::make_shared<cSimGpibInterface>('1');
    auto board = std::make_shared<cSimSensorBoard>();
    board->SetIdentity("TOVRAK,19316,0000002,1.07");
    // device and port must stand for the same line, as the simulator opens the one and cCommSerial
    // the other. onRestart changes the same application object that the row hands to the
    // bootloader.
    struct
    {
        const char* device;
        eCommPort port;
        std::shared_ptr<cSimModule> application;
        const char* file;
        cSimBootloader::tRanges memory;
        std::vector<std::pair<uint32_t, unsigned>> blocks;
        std::function<void()> onRestart;
        const char* closing;
    } const cases[] = {
        {"/dev/ttyS2", static_cast<eCommPort>(3), gpib, "18280_2.14.hex", cSimBootloader::GpibInterfaceMemory(),
         {{0x000800, 16}, {0x000810, 16}, {0x00FFF0, 16}, {0x300000, 14}, {0xF00000, 16}, {0xF000F0, 16}},
         [gpib] { gpib->SetIdentity("TOVRAK,GPIB488,0000001,2.14"); }, "Upgrade successful: firmware version 2.14"},
        {"/dev/ttyUSB1", COMM_USB_1, board, "19316_1.08.hex", cSimBootloader::SensorBoardMemory(),
         {{0x000800, 16}, {0x00FFF0, 16}, {0x010000, 16}, {0x01FFF0, 16}, {0x300000, 14}, {0xF00000, 16}, {0xF000F0, 16}},
         [board] { board->SetIdentity("TOVRAK,19316,0000002,1.08"); }, "Upgrade successful: firmware version 1.08"},
    };
    for (const auto& c : cases)
    {
        std::map<uint32_t, uint8_t> expected;
        PutFile(c.file, FirmwareAt(c.blocks, expected));
        // What boot needs is set before the bus opens, because from then on the bus thread may use
        // it.
        auto boot = std::make_shared<cSimBootloader>(c.application, c.memory);
        boot->SetOnRestart(c.onRestart);
        sSimBootFaults quickRestart;
        // This fixture has no test clock, so waiting takes real time; a single frame keeps the
        // restart short.
        quickRestart.restartFrames = 1;
        boot->SetBootFaults(quickRestart);
        cSimBus bus;
        bus.Add(boot);
        // The simulator's end has to be open before the serial port connects to it.
        ASSERT_TRUE(bus.Open(c.device));
        cCommSerial serial(c.port);
        ASSERT_TRUE(serial.Connect());
        cProtocolTovrak protocol(serial);
        protocol.SetAddress('1');

        const auto texts = RunUpgrade(protocol, c.file);
        EXPECT_EQ(texts.back(), c.closing) << c.file;
        // The files have 9 lines (6 blocks, 2 address records, the end) and 11 lines (7, 3 and the
        // end). Both stay below 16, so one progress text is enough, and the steps from checking to
        // success give seven texts.
        EXPECT_GE(texts.size(), 7u);
        EXPECT_EQ(boot->GetMemory(), expected) << c.file;
        EXPECT_FALSE(serial.IsLocked());
        bus.Close();
    }
}
