// The simulated bootloader checked frame by frame, so that the upgrade tests can trust it.
#include "instrument/communications/protocol-constants.h"
#include "simulator/sim-bootloader.h"
#include "simulator/sim-gpib.h"
#include "simulator/sim-sensor-board.h"
#include "simulator/sim-smart-head.h"
#include "tests/support/hex-record.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A one-character string rather than a char, so that it compares directly with the complete bytes
// of an answer.
const std::string READY(1, MODULE_READY_CHARACTER);

// Each test gets a new bootloader around a new GPIB module. gpib has to be declared before boot,
// because members are initialised in the order of their declaration and boot takes the pointer.
class SimBootloader : public ::testing::Test
{
protected:
    std::shared_ptr<cSimGpibInterface> gpib = std::make_shared<cSimGpibInterface>('1');
    cSimBootloader boot{gpib, cSimBootloader::GpibInterfaceMemory()};

    // Keeps the answer's bytes and drops its delay, hold and follow-up. A test that is about those
    // calls Receive itself.
    std::string Send(const std::string& command) { return boot.Receive(command).bytes; }
};
} // namespace

TEST_F(SimBootloader, TakesAnImageAndRestartsIntoIt)
{
    EXPECT_EQ(Send("ID?"), "1 ID TOVRAK,GPIB488,0000001,2.13\r\n");
    EXPECT_EQ(Send("BOOT"), READY);
    EXPECT_TRUE(boot.InBootloader());
    // The same query as above now gets nothing, which shows that the application is cut off while
    // BL? is still served.
    EXPECT_EQ(Send("ID?"), "");
    EXPECT_EQ(Send("BL?"), "1 BL READY\r\n");
    // Count 04, address 0800, type 00, four data bytes, checksum EA. The bytes before the checksum
    // add up to 0x16, and 0x100 - 0x16 = 0xEA.
    EXPECT_EQ(Send(":0408000001020304EA"), READY);
    EXPECT_EQ(Send(":00000001FF"), READY);
    EXPECT_EQ(boot.GetMemory(), (std::map<uint32_t, uint8_t>{{0x800, 1}, {0x801, 2}, {0x802, 3}, {0x803, 4}}));
    // Registered after the end record was taken and before the restart is over. The new version in
    // the fourth answer below is the proof that the callback ran.
    boot.SetOnRestart([this] { gpib->SetIdentity("TOVRAK,GPIB488,0000001,2.14"); });
    // Restarting: three frames go unanswered, then the new application answers.
    EXPECT_EQ(Send("ID?"), "");
    EXPECT_EQ(Send("ID?"), "");
    EXPECT_EQ(Send("ID?"), "");
    EXPECT_EQ(Send("ID?"), "1 ID TOVRAK,GPIB488,0000001,2.14\r\n");
    EXPECT_EQ(boot.CountUpgrades(), 1u);
}

TEST_F(SimBootloader, RefusesBadRecordsSilentlyAndTellsWhy)
{
    ASSERT_EQ(Send("BOOT"), READY);
    // Apart from the checksum case, the complete records carry a correct checksum, so the reason
    // named is the one meant: with type 06 the sum is 0x1C and the checksum E4. The record without
    // its checksum is one byte too short for its count. The end record comes last and is refused
    // as EMPTY because none of the records before it was taken.
    struct
    {
        const char* record;
        const char* reason;
    } const cases[] = {
        {":0408000001020304EB", "CHECKSUM"},
        {":0400000001020304F2", "ADDRESS"}, // the protected boot block
        {":0408000001020304", "FORMAT"},
        {":0408000601020304E4", "TYPE"},
        {":00000001FF", "EMPTY"},
    };
    for (const auto& c : cases)
    {
        // A refusal is plain silence on the line, so the reason has to be asked for separately,
        // before the next record.
        EXPECT_EQ(Send(c.record), "") << c.record;
        EXPECT_EQ(Send("BLE?"), std::string("1 BLE ") + c.reason + "\r\n") << c.record;
    }
    EXPECT_TRUE(boot.InBootloader());
    EXPECT_TRUE(boot.GetMemory().empty());
}

TEST_F(SimBootloader, BootInTheBootloaderDropsTheUnfinishedUpgrade)
{
    ASSERT_EQ(Send("BOOT"), READY);
    ASSERT_EQ(Send(":0408000001020304EA"), READY);
    EXPECT_EQ(Send("BOOT"), READY);
    EXPECT_TRUE(boot.InBootloader());
    // The record sent before the second BOOT would have made this end record acceptable. EMPTY
    // therefore proves that its data were dropped.
    EXPECT_EQ(Send(":00000001FF"), "");
    EXPECT_EQ(Send("BLE?"), "1 BLE EMPTY\r\n");
}

TEST_F(SimBootloader, TheApplicationsAnswersLeaveAsLateAsTheApplicationSays)
{
    auto board = std::make_shared<cSimSensorBoard>();
    cSimBootloader wrapped(board, {{0x0800, 0xFFFF}});
    sSimFaults late;
    // The delay comes back as a number in the answer. Nothing waits here, so the comparison below
    // can be exact.
    late.replyDelayUs = 40000;
    board->SetFaults(late);
    const sSimAnswer id = wrapped.Receive("ID?");
    EXPECT_EQ(id.bytes, "1 ID TOVRAK,SENSOR BOARD,2000456,V2.01\r\n");
    EXPECT_EQ(id.delayUs, 40000);
    // Cleared first, so that holding is tested without the delay.
    late.replyDelayUs = 0;
    late.holdReplies = true;
    board->SetFaults(late);
    EXPECT_TRUE(wrapped.Receive("STAT?").hold);

    // The bootloader's own answers and its own switches are its own.
    board->SetFaults(sSimFaults());
    // The board's switches are off again, so the 1000 below can come from the wrapper alone. It
    // applies to the application's answer to ID? as well as to the bootloader's own to BOOT.
    sSimFaults ownDelay;
    ownDelay.replyDelayUs = 1000;
    wrapped.SetFaults(ownDelay);
    EXPECT_EQ(wrapped.Receive("ID?").delayUs, 1000);
    const sSimAnswer boot = wrapped.Receive("BOOT");
    EXPECT_EQ(boot.bytes, READY);
    EXPECT_EQ(boot.delayUs, 1000);
    EXPECT_FALSE(boot.hold);
}

// Wrapped in its bootloader the board answers as without it: a valve command's second ready
// character once the valves have moved, and the smart head's write lines sent to the global
// address reach the head behind the board.
TEST_F(SimBootloader, TheApplicationRunsAsWithoutItsBootloader)
{
    auto board = std::make_shared<cSimSensorBoard>();
    auto head = std::make_shared<cSimSmartHead>();
    board->SetSmartHead(head);
    cSimBootloader wrapped(board, cSimBootloader::SensorBoardMemory());
    const sSimAnswer valve = wrapped.Receive("LV 1");
    EXPECT_EQ(valve.bytes, READY);
    EXPECT_EQ(valve.followUp, READY);
    // Only the presence of a condition is checked; the test does not evaluate it.
    EXPECT_TRUE(valve.followUpWhen);

    ASSERT_TRUE(wrapped.ClaimsGlobal("#$HD1 first line"));
    wrapped.ReceiveGlobal("#$HD1 first line");
    // The head counts the global line while the board's count stays at the valve command, so a
    // line passed on is not counted as the board's own.
    EXPECT_EQ(head->CountReceived(), 1u);
    EXPECT_EQ(board->CountReceived(), 1u); // the valve command only

    // In the bootloader nothing reaches the application.
    ASSERT_EQ(wrapped.Receive("BOOT").bytes, READY);
    EXPECT_EQ(wrapped.ReceiveGlobal("#$HD1 first line").bytes, "");
    EXPECT_EQ(head->CountReceived(), 1u);
}

// Each module's bootloader writes what that module has: program memory above the boot block up
// to its end, the configuration words and the EEPROM, reached with extended linear addresses.
TEST(SimBootloaderMemory, WritesExactlyTheModulesMemory)
{
    const std::string ready(1, MODULE_READY_CHARACTER);
    // A type 04 record with two data bytes, the upper half of the address for the records after
    // it. Upper(0x30) makes offset 0x0000 mean address 0x300000.
    auto Upper = [](unsigned high) { return HexRecord(2, 0, 4, {0, static_cast<uint8_t>(high)}); };
    // The cases sit on both sides of a limit. Fourteen configuration bytes end at 0x30000D and are
    // taken; two bytes from 0x30000D reach 0x30000E and are refused. A record from 0x07FF is
    // refused whole, although its second byte at 0x0800 would be allowed.
    struct
    {
        const char* what;
        cSimBootloader::tRanges memory;
        unsigned upper; // address bits 16..23 of the record
        unsigned offset;
        unsigned count;
        bool taken;
    } const cases[] = {
        {"GPIB: last program word", cSimBootloader::GpibInterfaceMemory(), 0x00, 0xFFFE, 2, true},
        {"GPIB: above its program memory", cSimBootloader::GpibInterfaceMemory(), 0x01, 0x0000, 2, false},
        {"board: above 64 KiB", cSimBootloader::SensorBoardMemory(), 0x01, 0x0000, 16, true},
        {"board: last program word", cSimBootloader::SensorBoardMemory(), 0x01, 0xFFFE, 2, true},
        {"board: above its program memory", cSimBootloader::SensorBoardMemory(), 0x02, 0x0000, 2, false},
        {"board: boot block", cSimBootloader::SensorBoardMemory(), 0x00, 0x07FE, 2, false},
        {"board: across the boot block's end", cSimBootloader::SensorBoardMemory(), 0x00, 0x07FF, 2, false},
        {"configuration words", cSimBootloader::SensorBoardMemory(), 0x30, 0x0000, 14, true},
        {"past the configuration words", cSimBootloader::SensorBoardMemory(), 0x30, 0x000D, 2, false},
        {"EEPROM", cSimBootloader::SensorBoardMemory(), 0xF0, 0x00F0, 16, true},
        {"past the EEPROM", cSimBootloader::SensorBoardMemory(), 0xF0, 0x00FF, 2, false},
    };
    for (const auto& c : cases)
    {
        // The application is the GPIB module even for the board's cases. What may be written
        // follows from the ranges handed to the constructor.
        auto app = std::make_shared<cSimGpibInterface>('1');
        cSimBootloader boot(app, c.memory);
        ASSERT_EQ(boot.Receive("BOOT").bytes, ready);
        // The address record is acknowledged even when the data record after it points outside the
        // memory.
        ASSERT_EQ(boot.Receive(Upper(c.upper)).bytes, ready) << c.what;
        std::vector<uint8_t> data(c.count, 0x5A);
        EXPECT_EQ(boot.Receive(HexRecord(c.count, c.offset, 0, data)).bytes, c.taken ? ready : "") << c.what;
        if (!c.taken)
        {
            EXPECT_EQ(boot.Receive("BLE?").bytes, "1 BLE ADDRESS\r\n") << c.what;
            continue;
        }
        ASSERT_EQ(boot.Receive(":00000001FF").bytes, ready) << c.what;
        const auto memory = boot.GetMemory();
        // Equal sizes mean that nothing beyond the record was written. The first key is the full
        // address, for example 0xF0 << 16 | 0x00F0 = 0xF000F0.
        ASSERT_EQ(memory.size(), c.count) << c.what;
        EXPECT_EQ(memory.begin()->first, c.upper << 16 | c.offset) << c.what;
    }
}
