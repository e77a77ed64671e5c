// The module protocol's owed ready (SetExpectReady) and each object's own error flag, on an
// in-memory port under a test clock: the module's bytes are injected as it would send them.
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-constants.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
const std::string READY(1, MODULE_READY_CHARACTER);

class OwedReady : public ::testing::Test
{
protected:
    void SetUp() override
    {
        port.Connect(sCommParam());
        protocol.SetAddress('*');
        protocol.readyTimeout = 2000000;
        protocol.responseTimeout = 200000;
    }

    cTestClock clock{10};
    cScopedClock scoped{clock};
    cCommMemory port{COMM_USB_1};
    cProtocolTovrak protocol{port};
};
} // namespace

// A module that answers ":{" with two readies: the second may already sit behind the first
// when SetExpectReady is called, or come after it. Either way the owed ready is collected,
// and a held one is used at once, not waited for until the time-out.
TEST_F(OwedReady, TheSecondReadyIsCollectedWhetherItCameEarlyOrLate)
{
    struct
    {
        const char* name;
        std::string answer;      // what the module sends for the command
        std::string afterExpect; // what it sends after SetExpectReady
        bool collected;
        long maxWaitUs;
    } const cases[] = {
        {"both at once", READY + READY, "", true, 1000},
        {"second after the owed ready was announced", READY, READY, true, 1000},
        {"second never comes", READY, "", false, 2100000},
        {"another byte between the two", READY + "x" + READY, "", false, 2100000},
    };
    for (const auto& c : cases)
    {
        protocol.Reset();
        port.TakeWritten();
        port.onWrite = [&](const std::string&) { port.Inject(c.answer); };
        ASSERT_TRUE(protocol.SendCommand(":{")) << c.name;
        protocol.SetExpectReady();
        port.Inject(c.afterExpect);
        const int64_t start = clock.Peek();
        EXPECT_EQ(protocol.WaitForReady(), c.collected) << c.name;
        EXPECT_LE(clock.Peek() - start, c.maxWaitUs) << c.name;
        port.onWrite = nullptr;
    }
}

TEST_F(OwedReady, AHeldReadyBelongsOnlyToTheExchangeItFollowed)
{
    port.onWrite = [&](const std::string&) { port.Inject(READY + READY); };
    ASSERT_TRUE(protocol.SendCommand(":{"));
    // A new command ends the old exchange for good: its own single ready is all it gets.
    port.onWrite = [&](const std::string&) { port.Inject(READY); };
    ASSERT_TRUE(protocol.SendCommand("SAVE"));
    port.onWrite = nullptr;
    protocol.SetExpectReady();
    EXPECT_FALSE(protocol.WaitForReady());
    EXPECT_TRUE(protocol.TimedOut());
}

TEST_F(OwedReady, ErrorsAndTimeOutsAreKeptPerObjectBesideTheClassWideFlags)
{
    cCommMemory otherPort{COMM_USB_4};
    otherPort.Connect(sCommParam());
    cProtocolTovrak other{otherPort};
    other.SetAddress('1');
    protocol.SetAddress('1');
    cError::Clear();
    cProtocol::AnyErrorsOccurred();
    cProtocol::AnyTimeoutsOccurred();

    // An improper reply on one object (another module's address).
    port.onWrite = [&](const std::string&) { port.Inject("2 ID X\r\n"); };
    EXPECT_EQ(protocol.GetStringValue("ID?"), "");
    EXPECT_FALSE(other.ErrorOccurred());
    EXPECT_TRUE(protocol.ErrorOccurred());
    EXPECT_FALSE(protocol.ErrorOccurred()); // read and cleared
    EXPECT_TRUE(cProtocol::AnyErrorsOccurred());

    // A silent module on the other object.
    EXPECT_EQ(other.GetStringValue("ID?"), "");
    EXPECT_FALSE(protocol.TimedOut());
    EXPECT_TRUE(other.TimedOut());
    EXPECT_FALSE(other.ErrorOccurred());
    EXPECT_TRUE(cProtocol::AnyTimeoutsOccurred());

    // Reset clears the object's own flags.
    port.onWrite = [&](const std::string&) { port.Inject("2 ID X\r\n"); };
    protocol.GetStringValue("ID?");
    protocol.Reset();
    EXPECT_FALSE(protocol.ErrorOccurred());
    port.onWrite = nullptr;
}
