// The GPIB port against the simulated GPIB interface module on a pseudo-terminal.
#include "instrument/communications/comm-gpib.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/communications/protocol.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-gpib.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The registry's protocol of a line, as the communications manager hands it to its GPIB port.
cProtocolTovrak* RegistryProtocol(eCommPort port)
{
    return cCommunicationsMgr::GetTovrakProtocol(port);
}

class GpibPort : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus.Add(module);
        ASSERT_TRUE(bus.Open("/dev/ttyS2"));
        gpib.SetCommPort(static_cast<eCommPort>(3));
        ASSERT_TRUE(gpib.Connect());
    }

    // Updates the port until the condition holds (real time, bounded).
    bool UpdateUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 2000; ++i)
        {
            gpib.Update();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return false;
    }

    cTempRoot root;
    std::shared_ptr<cSimGpibInterface> module = std::make_shared<cSimGpibInterface>('1');
    cSimBus bus;
    cCommGpib gpib{RegistryProtocol};
};
} // namespace

TEST_F(GpibPort, InitializeKeepsTheVersionAfterTheLastComma)
{
    EXPECT_TRUE(gpib.Initialize());
    EXPECT_EQ(gpib.GetVersion(), "2.13");
    module->SetIdentity("GPIB-1.7");
    EXPECT_TRUE(gpib.Initialize());
    EXPECT_EQ(gpib.GetVersion(), "GPIB-1.7");
    EXPECT_NE(gpib.GetProtocolTovrak(), nullptr);
}

TEST_F(GpibPort, AddressesAreCheckedAndTakenByTheModule)
{
    struct
    {
        unsigned address;
        bool accepted;
    } const cases[] = {{0, false}, {1, true}, {15, true}, {30, true}, {31, false}, {32, false}, {99, false}};
    for (const auto& c : cases)
    {
        const unsigned before = gpib.GetPrimaryAddress();
        EXPECT_EQ(gpib.SetPrimaryAddress(c.address), c.accepted) << c.address;
        EXPECT_EQ(gpib.GetPrimaryAddress(), c.accepted ? c.address : before) << c.address;
        EXPECT_EQ(module->GetPrimaryAddress(0), gpib.GetPrimaryAddress()) << c.address;
    }
    EXPECT_EQ(gpib.GetPrimaryAddressString(), "30");

    EXPECT_FALSE(gpib.SetLogicalAddress(2));
    EXPECT_EQ(gpib.GetLogicalAddress(), 0u);
    ASSERT_TRUE(gpib.SetLogicalAddress(1));
    EXPECT_TRUE(gpib.SetPrimaryAddress(7));
    EXPECT_EQ(module->GetPrimaryAddress(1), 7u);
    EXPECT_EQ(module->GetPrimaryAddress(0), 30u);
    ASSERT_TRUE(gpib.SetLogicalAddress(0));
    EXPECT_EQ(gpib.GetPrimaryAddress(), 30u);

    sSimFaults silent;
    silent.noReply = true;
    module->SetFaults(silent);
    gpib.GetProtocolTovrak()->readyTimeout = 20000;
    gpib.GetProtocolTovrak()->responseTimeout = 20000;
    EXPECT_FALSE(gpib.SetPrimaryAddress(5));
    EXPECT_EQ(gpib.GetPrimaryAddress(), 30u);
}

TEST_F(GpibPort, ControllerMessagesArriveAsPortMessages)
{
    module->ControllerSend(0, "*IDN?\n");
    module->ControllerSend(0, "PRES?\r\n");
    module->SetRemote(0, true);
    std::vector<std::string> messages;
    ASSERT_TRUE(UpdateUntil([&] {
        while (gpib.MessageAvailable())
            messages.push_back(gpib.GetString());
        return messages.size() >= 3;
    }));
    EXPECT_EQ(messages, (std::vector<std::string>{"*IDN?\n", "PRES?\r", "\n"}));
    EXPECT_TRUE(gpib.GetRemote());
    EXPECT_TRUE(gpib.GetRemoteChange());
    EXPECT_FALSE(gpib.GetRemoteChange());
    module->SetRemote(0, false);
    ASSERT_TRUE(UpdateUntil([&] { return !gpib.GetRemote(); }));
}

TEST_F(GpibPort, ATalkRequestIsReportedOnce)
{
    module->ControllerAddressToTalk(0);
    ASSERT_TRUE(UpdateUntil([&] { return gpib.DataRequested(); }));
    EXPECT_FALSE(gpib.DataRequested());
    // A loop that runs while Update reports something and takes only messages ends, though
    // nobody asks for the talk request.
    module->ControllerAddressToTalk(0);
    bool reported = false;
    for (int i = 0; i < 2000 && !reported; ++i)
    {
        reported = gpib.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_TRUE(reported);
    int rounds = 0;
    while (gpib.Update() && rounds < 100)
    {
        if (gpib.MessageAvailable())
            gpib.GetString();
        ++rounds;
    }
    EXPECT_EQ(rounds, 0);
    EXPECT_TRUE(gpib.DataRequested());
}

TEST_F(GpibPort, RepliesGoToTheControllerByteForByte)
{
    ASSERT_TRUE(gpib.Write("1.0132 BAR\r\n"));
    std::string reply;
    for (int i = 0; i < 300; ++i)
        reply += static_cast<char>('A' + i % 26);
    reply += "\r\n";
    ASSERT_TRUE(gpib.Write(reply));
    std::string got;
    ASSERT_TRUE(UpdateUntil([&] {
        got += module->ControllerReceive(0);
        return got.size() >= 12 + reply.size();
    }));
    EXPECT_EQ(got, "1.0132 BAR\r\n" + reply);
}

TEST_F(GpibPort, AReaderThatDoesNotReadLeavesTheFloodWithTheModule)
{
    cError::Clear();
    // 40 messages of 400 bytes, 16 KB in all, while the port is updated and nothing is read.
    constexpr size_t COUNT = 40;
    std::vector<std::string> sent;
    for (size_t i = 0; i < COUNT; ++i)
    {
        std::string m = "M" + std::to_string(i) + " ";
        m += std::string(399 - m.size(), static_cast<char>('a' + i % 26)) + "\n";
        sent.push_back(m);
        module->ControllerSend(0, m);
    }
    // Time for more polls than there are messages.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until)
    {
        gpib.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const size_t fetched = COUNT - module->CountToInstrument(0);
    // What the input queue took in one read, and the held bytes up to the limit and one message.
    EXPECT_LE(fetched * 400, cComm::READ_PER_UPDATE + cCommGpib::INBOX_LIMIT + 400);
    EXPECT_GE(fetched, 2u);

    // Read as the remote manager reads: everything comes, once, in order, byte for byte.
    std::vector<std::string> got;
    ASSERT_TRUE(UpdateUntil([&] {
        while (gpib.MessageAvailable())
            got.push_back(gpib.GetString());
        return got.size() >= COUNT;
    }));
    EXPECT_TRUE(got == sent);
    EXPECT_EQ(module->CountToInstrument(0), 0u);
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();
}

TEST_F(GpibPort, OverlongControllerLinesAreDroppedWholeWithOneErrorPerEpisode)
{
    cError::Clear();
    // A line of 5000 bytes in ten messages, its line end in a message of its own.
    const auto overlong = [&] {
        for (int i = 0; i < 10; ++i)
            module->ControllerSend(0, std::string(500, static_cast<char>('A' + i)));
        module->ControllerSend(0, "\n");
    };
    overlong();
    overlong(); // the same episode: no second error
    module->ControllerSend(0, "GOOD\n");
    overlong(); // after a sound line, a new episode
    module->ControllerSend(0, "END\n");
    std::vector<std::string> got;
    ASSERT_TRUE(UpdateUntil([&] {
        while (gpib.MessageAvailable())
            got.push_back(gpib.GetString());
        return module->CountToInstrument(0) == 0 && !got.empty() && got.back() == "END\n";
    }));
    EXPECT_EQ(got, (std::vector<std::string>{"GOOD\n", "END\n"}));
    std::vector<std::string> errors;
    for (cError reader; cError::size() > 0; reader.Pop())
        errors.push_back(cError::GetString());
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& e : errors)
        EXPECT_NE(e.find("line longer than 4096 bytes dropped"), std::string::npos) << e;
}

TEST(GpibPortWithSilentModule, LeavesTheClassWideFlagsToTheSensors)
{
    cTempRoot root;
    cTestClock clock(100);
    cScopedClock scoped(clock);
    auto module = std::make_shared<cSimGpibInterface>('1');
    sSimFaults silent;
    silent.noReply = true;
    module->SetFaults(silent);
    cSimBus bus;
    bus.Add(module);
    ASSERT_TRUE(bus.Open("/dev/ttyS2"));
    cCommGpib gpib(RegistryProtocol, static_cast<eCommPort>(3));
    ASSERT_TRUE(gpib.Connect());
    cProtocol::AnyTimeoutsOccurred();
    // Status polls for a second of 5 ms remote ticks, each poll timing out.
    for (int tick = 0; tick < 200; ++tick)
    {
        gpib.Update();
        clock.Advance(5000);
    }
    EXPECT_TRUE(bus.WaitForFrames(4, 2000000)); // the polls went out
    EXPECT_TRUE(gpib.GetProtocolTovrak()->TimedOut());
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());
    EXPECT_FALSE(cProtocol::AnyErrorsOccurred());
}

TEST(GpibPortWithSilentModule, InitializeAnswersWhetherThePortIsConnected)
{
    // The module stays silent: the port is connected all the same, and the missing identity
    // shows as an empty version.
    cTempRoot root;
    cTestClock clock(100);
    cScopedClock scoped(clock);
    auto module = std::make_shared<cSimGpibInterface>('1');
    sSimFaults silent;
    silent.noReply = true;
    module->SetFaults(silent);
    cSimBus bus;
    bus.Add(module);
    ASSERT_TRUE(bus.Open("/dev/ttyS2"));
    cCommGpib gpib(RegistryProtocol, static_cast<eCommPort>(3));
    EXPECT_TRUE(gpib.Initialize());
    EXPECT_TRUE(gpib.IsConnected());
    EXPECT_EQ(gpib.GetVersion(), "");
}

TEST(GpibPortWithoutProtocol, NeverConnects)
{
    // A port built without saying which protocol serves its line has no module to talk to.
    cTempRoot root;
    cSimBus bus;
    bus.Add(std::make_shared<cSimGpibInterface>('1'));
    ASSERT_TRUE(bus.Open("/dev/ttyS2"));
    cCommGpib gpib(nullptr, static_cast<eCommPort>(3));
    EXPECT_EQ(gpib.GetProtocolTovrak(), nullptr);
    EXPECT_FALSE(gpib.Initialize());
    EXPECT_FALSE(gpib.Connect());
    EXPECT_FALSE(gpib.SetPrimaryAddress(5));
    EXPECT_FALSE(gpib.Update());
    EXPECT_EQ(bus.CountFrames(), 0u);
}

TEST(GpibPortWithoutModule, GivesUpWithinItsTimeOuts)
{
    cTempRoot root;
    cTestClock clock(100);
    cScopedClock scoped(clock);
    cCommGpib gpib(RegistryProtocol, static_cast<eCommPort>(3));
    EXPECT_FALSE(gpib.Initialize());
    EXPECT_EQ(gpib.GetVersion(), "");
    EXPECT_FALSE(gpib.SetPrimaryAddress(5));
    EXPECT_EQ(gpib.GetPrimaryAddress(), 1u);
    EXPECT_FALSE(gpib.Write("X\n"));
    EXPECT_FALSE(gpib.Update());
}
