#include "instrument/communications/comm-memory.h"
#include "instrument/utility/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A connected in-memory port on a test clock.
struct MemoryPort : ::testing::Test
{
    cTestClock clock;
    cScopedClock scoped{clock};
    cCommMemory port{COMM_USB_1};

    void SetUp() override
    {
        cError::Clear();
        ASSERT_TRUE(port.Connect());
    }

    // Drain passes, as the remote manager runs one per tick, until the device has nothing left
    // (an Update takes a bounded number of bytes, so a long input needs several).
    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        for (int pass = 0; pass < 1000; ++pass)
        {
            const bool last = port.PendingInDevice() == 0;
            while (port.Update())
                if (port.MessageAvailable())
                    out.push_back(port.GetString());
            if (last)
                break;
        }
        return out;
    }
};
} // namespace

TEST_F(MemoryPort, TerminationsFrameMessages)
{
    struct
    {
        eInputTermination term;
        const char* input;
        std::vector<std::string> messages;
    } const cases[] = {
        {INPUT_TERM_CR_OR_LF, "A\r\nB\r\n", {"A\r", "\n", "B\r", "\n"}},
        {INPUT_TERM_CR_OR_LF, "ID?\nX", {"ID?\n"}},
        {INPUT_TERM_CRLF, "A\r\nB\rC\r\n", {"A\r\n", "B\rC\r\n"}},
        {INPUT_TERM_CR, "A\r\nB\r", {"A\r", "\nB\r"}},
        {INPUT_TERM_LF, "A\rB\n\n", {"A\rB\n", "\n"}},
    };
    for (const auto& c : cases)
    {
        port.FlushInput();
        port.SetInputTermination(c.term);
        port.Inject(c.input);
        EXPECT_EQ(Messages(), c.messages) << c.input;
    }
}

TEST_F(MemoryPort, CrLfSplitAcrossReadsIsOneTerminator)
{
    port.SetInputTermination(INPUT_TERM_CRLF);
    port.Inject("OK\r");
    EXPECT_FALSE(port.Update());
    port.Inject("\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"OK\r\n"});
}

TEST_F(MemoryPort, FlushedCrIsNoHalfOfTheNextTerminator)
{
    port.SetInputTermination(INPUT_TERM_CRLF);
    port.Inject("OLD\r");
    port.Update();
    port.FlushInput();
    port.Inject("\nNEW\r\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"\nNEW\r\n"});
}

TEST_F(MemoryPort, LfOfALineTakenUpToItsCrIsNoMessage)
{
    // A reader that took a CR LF line up to its CR (Read, GetChar) has taken the line; its LF,
    // whether still to come or already here, stays a byte but is no message of its own.
    port.SetInputTermination(INPUT_TERM_CRLF);
    port.Inject("OLD\r");
    port.Update();
    EXPECT_EQ(port.Read(0.5f), "OLD\r");
    port.Inject("\nNEW\r\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"\nNEW\r\n"});

    port.Inject("X\r\nY\r\n");
    port.Update();
    EXPECT_EQ(port.GetChar(), 'X');
    EXPECT_EQ(port.GetChar(), '\r');
    EXPECT_EQ(Messages(), std::vector<std::string>{"\nY\r\n"});
}

TEST_F(MemoryPort, MessageReportedOnceAndReadTakesEverything)
{
    port.Inject("S S 1.0 g\r\nS D");
    EXPECT_TRUE(port.Update());
    EXPECT_TRUE(port.MessageAvailable());
    EXPECT_TRUE(port.MessageAvailable()); // CR and LF each end a message here
    EXPECT_FALSE(port.MessageAvailable());
    EXPECT_FALSE(port.Update()); // nothing new
    EXPECT_EQ(port.Read(0.5f), "S S 1.0 g\r\nS D");
    EXPECT_FALSE(port.DataAvailable());
    EXPECT_EQ(port.GetChar(), '\n'); // empty queue
    EXPECT_EQ(port.GetString(), "");
}

TEST_F(MemoryPort, GetCharConsumesAcrossMessageEnds)
{
    port.Inject("ab\rc\r");
    port.Update();
    EXPECT_EQ(port.GetChar(), 'a');
    EXPECT_EQ(port.GetChar(), 'b');
    EXPECT_EQ(port.GetChar(), '\r');
    EXPECT_EQ(port.GetString(), "c\r");
    EXPECT_FALSE(port.MessageAvailable()); // both messages were taken, so neither is reported
}

TEST_F(MemoryPort, OverlongLineIsDroppedAndTheNextReadCleanly)
{
    port.Inject(std::string(cComm::INPUT_BUFFER_SIZE + 10, 'x'));
    port.Inject("\rNEXT\r");
    EXPECT_EQ(Messages(), std::vector<std::string>{"NEXT\r"});
    EXPECT_EQ(cError::size(), 1u);
    EXPECT_TRUE(cError::HasErrorCode(ERR_BUFFER_OVERFLOW));
}

TEST_F(MemoryPort, LineOfExactlyTheBufferSizeIsKept)
{
    const std::string line(cComm::INPUT_BUFFER_SIZE, 'y');
    port.Inject(line + "\r");
    EXPECT_EQ(Messages(), std::vector<std::string>{line + "\r"});
    EXPECT_EQ(cError::size(), 0u);
}

TEST_F(MemoryPort, InputQueueIsBoundedAndTheDeviceKeepsTheRest)
{
    std::string flood;
    while (flood.size() < 3 * cComm::INPUT_QUEUE_CAPACITY)
        flood += "LINE\r";
    port.Inject(flood);
    size_t received = 0;
    for (size_t i = 0; i < 2 * flood.size() / cComm::READ_PER_UPDATE + 2 && received < flood.size(); ++i)
    {
        port.Update();
        EXPECT_LE(port.InputSize(), cComm::READ_PER_UPDATE) << "one Update takes a bounded share";
        received += port.Read().size();
    }
    EXPECT_EQ(received, flood.size());
    EXPECT_EQ(port.PendingInDevice(), 0u);
}

TEST_F(MemoryPort, AFloodWithoutLineEndsIsTakenABoundedShareAtATime)
{
    // A peer that sends and sends without ever ending its line: every Update takes a bounded
    // share, a larger one of the overlong line it drops than of what it queues, and the drop
    // is reported once.
    const size_t flood = 4 * cComm::SKIP_PER_UPDATE;
    port.Inject(std::string(flood, 'x'));
    size_t updates = 0;
    while (port.PendingInDevice() > 0 && updates < 2 * flood)
    {
        const size_t before = port.PendingInDevice();
        EXPECT_FALSE(port.Update());
        ASSERT_LE(before - port.PendingInDevice(), cComm::SKIP_PER_UPDATE + cComm::READ_PER_UPDATE) << "update " << updates;
        ASSERT_LE(port.InputSize(), cComm::READ_PER_UPDATE);
        ++updates;
    }
    EXPECT_LE(updates, flood / cComm::SKIP_PER_UPDATE + 1);
    EXPECT_EQ(cError::size(), 1u);
    // The line end after the flood ends the drop; the lines behind it in the same read are
    // queued, within the share.
    std::string next = "x\rNEXT\r";
    for (int i = 0; i < 2000; ++i)
        next += "LINE\r";
    port.Inject(std::string(3 * cComm::READ_PER_UPDATE, 'x') + next);
    EXPECT_TRUE(port.Update());
    EXPECT_LE(port.InputSize(), cComm::READ_PER_UPDATE);
    EXPECT_TRUE(port.MessageAvailable());
    EXPECT_EQ(port.GetString(), "NEXT\r");
    EXPECT_EQ(cError::size(), 1u);
}

TEST_F(MemoryPort, ADrainPassEndsAfterTheMessagesCompleteWhenItBegan)
{
    // The remote manager's drain, against a peer that sends a new line for every one taken:
    // the pass serves what the first Update took in and then ends, however fast lines come.
    port.SetReadLimit(5 * 10); // ten lines per read of the device
    for (int i = 0; i < 10; ++i)
        port.Inject("LINE\r");
    std::vector<size_t> passes;
    for (int pass = 0; pass < 3; ++pass)
    {
        size_t served = 0;
        for (int guard = 0; guard < 1000 && port.Update(); ++guard)
            if (port.MessageAvailable())
            {
                EXPECT_EQ(port.GetString(), "LINE\r");
                ++served;
                port.Inject("LINE\r");
            }
        passes.push_back(served);
    }
    EXPECT_EQ(passes, (std::vector<size_t>{10, 10, 10}));
}

TEST_F(MemoryPort, APortFailingForOneReasonReportsItOncePerEpisode)
{
    // A stream of overlong lines is one episode; a sound line ends it (a line end alone, the
    // LF of a CR LF, does not).
    const std::string overlong(cComm::INPUT_BUFFER_SIZE + 1, 'x');
    for (int i = 0; i < 5; ++i)
        port.Inject(overlong + "\r\n");
    Messages();
    EXPECT_EQ(cError::size(), 1u);
    port.Inject("OK\r\n" + overlong + "\r\n");
    Messages();
    EXPECT_EQ(cError::size(), 2u);

    // A peer that never takes its replies: the refused writes are one episode, until the
    // queue has emptied.
    cError::Clear();
    port.SetWriteRoom(0);
    ASSERT_TRUE(port.Write(std::string(cComm::OUTPUT_QUEUE_CAPACITY, 'r')));
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(port.Write("reply\r\n"));
    EXPECT_EQ(cError::size(), 1u);
    port.SetWriteRoom(cComm::OUTPUT_QUEUE_CAPACITY);
    port.Update();
    ASSERT_EQ(port.OutputPending(), 0u);
    port.SetWriteRoom(0);
    ASSERT_TRUE(port.Write(std::string(cComm::OUTPUT_QUEUE_CAPACITY, 'r')));
    EXPECT_FALSE(port.Write("reply\r\n"));
    EXPECT_EQ(cError::size(), 2u);
}

TEST_F(MemoryPort, WriteTheDeviceCannotTakeIsFinishedLater)
{
    port.SetWriteRoom(3);
    EXPECT_TRUE(port.Write("#1ID?\r"));
    EXPECT_EQ(port.Written(), "#1I");
    EXPECT_EQ(port.OutputPending(), 3u);
    port.Update();
    EXPECT_EQ(port.OutputPending(), 3u);
    port.SetWriteRoom(100);
    port.Update();
    EXPECT_EQ(port.TakeWritten(), "#1ID?\r");
    EXPECT_EQ(port.OutputPending(), 0u);
}

TEST_F(MemoryPort, WriteBeyondTheOutputQueueIsRefusedWhole)
{
    port.SetWriteRoom(0);
    EXPECT_TRUE(port.Write(std::string(cComm::OUTPUT_QUEUE_CAPACITY - 1, 'a')));
    EXPECT_FALSE(port.Write("bc"));
    EXPECT_EQ(port.OutputPending(), cComm::OUTPUT_QUEUE_CAPACITY - 1);
}

TEST_F(MemoryPort, DrainSendsTheQueueOrGivesUpInBoundedTime)
{
    port.Write("abcdef");
    EXPECT_TRUE(port.DrainOutput());
    EXPECT_EQ(port.TakeWritten(), "abcdef");
    EXPECT_EQ(port.drains, 1);

    clock.SetStepPerReading(100000);
    port.SetWriteRoom(0);
    port.Write("x");
    EXPECT_FALSE(port.DrainOutput());
    EXPECT_EQ(port.OutputPending(), 1u);
}

TEST_F(MemoryPort, FlushDropsDeviceAndQueuedInput)
{
    port.Inject("old\r");
    port.Update();
    port.Inject("pending");
    EXPECT_TRUE(port.FlushInput());
    EXPECT_FALSE(port.Update());
    EXPECT_FALSE(port.MessageAvailable());
    EXPECT_EQ(port.Read(), "");
}

TEST_F(MemoryPort, LockedPortIsSkippedExceptByTheHolder)
{
    int holder = 0, other = 0;
    port.Inject("R\r");
    ASSERT_TRUE(port.Lock(&holder));
    EXPECT_FALSE(port.Lock(&other));
    EXPECT_TRUE(port.IsLocked());
    EXPECT_FALSE(port.Update());
    EXPECT_FALSE(port.Write("x"));
    EXPECT_FALSE(port.Unlock(&other));
    {
        cComm::cLockAccess access(port, &holder);
        EXPECT_FALSE(port.IsLocked());
        EXPECT_TRUE(port.Update());
        EXPECT_TRUE(port.Write("y"));
    }
    {
        cComm::cLockAccess access(port, &other);
        EXPECT_TRUE(port.IsLocked());
    }
    EXPECT_TRUE(port.Unlock(&holder));
    EXPECT_FALSE(port.IsLocked());
    EXPECT_EQ(port.TakeWritten(), "y");
}

TEST_F(MemoryPort, LockedLineIsNeitherReopenedNorReconfiguredButByTheHolder)
{
    int holder = 0;
    ASSERT_TRUE(port.Lock(&holder));
    const int opens = port.opens;
    const int changes = port.parameterChanges;
    sCommParam p;
    p.baud = BAUD_9600;
    EXPECT_FALSE(port.SetBaud(BAUD_9600));
    EXPECT_FALSE(port.SetParameters(p));
    EXPECT_FALSE(port.Connect(p));
    EXPECT_FALSE(port.Connect());
    EXPECT_EQ(port.opens, opens);
    EXPECT_EQ(port.parameterChanges, changes);
    EXPECT_EQ(port.GetBaud(), BAUD_300);
    {
        cComm::cLockAccess access(port, &holder);
        EXPECT_TRUE(port.SetBaud(BAUD_9600));
    }
    EXPECT_EQ(port.GetBaud(), BAUD_9600);
}

TEST_F(MemoryPort, VanishedDeviceIsReopenedAfterTheIntervalNotBefore)
{
    port.Vanish();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(port.Update());
    EXPECT_FALSE(port.IsConnected());
    EXPECT_EQ(cError::size(), 1u); // reported once, not on every retry
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMUNICATION));
    port.Reappear();
    const int opens = port.opens;
    clock.Advance(cComm::RECONNECT_INTERVAL_US / 2);
    port.Update();
    EXPECT_EQ(port.opens, opens);
    clock.Advance(cComm::RECONNECT_INTERVAL_US);
    port.Update();
    EXPECT_EQ(port.opens, opens + 1);
    EXPECT_TRUE(port.IsConnected());
}

TEST_F(MemoryPort, ParametersAreCheckedAndAppliedWithoutReopening)
{
    sCommParam p;
    p.baud = BAUD_57600;
    p.data = DATA_8;
    EXPECT_TRUE(port.SetParameters(p));
    EXPECT_EQ(port.opens, 1);
    EXPECT_EQ(port.GetBaud(), BAUD_57600);
    EXPECT_FALSE(port.SetBaud(static_cast<eBaud>(10)));
    p.parity = static_cast<eParity>(3);
    EXPECT_FALSE(port.SetParameters(p));
    EXPECT_EQ(port.GetParameters().parity, PARITY_NONE);
}

TEST(CommTables, PortNumbersAndTexts)
{
    EXPECT_EQ(GetSerialDevicePath(1), "/dev/ttyS0");
    EXPECT_EQ(GetSerialDevicePath(16), "/dev/ttyS15");
    EXPECT_EQ(GetSerialDevicePath(17), "/dev/ttyUSB0");
    EXPECT_EQ(GetSerialDevicePath(21), "/dev/ttyUSB4");
    EXPECT_EQ(GetSerialDevicePath(32), "/dev/ttyUSB15");
    for (int port : {0, 33, 37, 41, -1})
        EXPECT_EQ(GetSerialDevicePath(port), "") << port;
    EXPECT_STREQ(GetBaudRateString(BAUD_300), "300");
    EXPECT_STREQ(GetBaudRateString(BAUD_115200), "115200");
    EXPECT_STREQ(GetBaudRateString(10), "?");
    EXPECT_STREQ(sOutputTermination::text[OUTPUT_TERM_CR], "\r");
}

namespace
{
// A remote port tunnelled to a module port, both in memory.
struct Tunnel : ::testing::Test
{
    cTestClock clock;
    cScopedClock scoped{clock};
    cCommMemory remote{COMM_ETHERNET, "remote"};
    cCommMemory module{COMM_USB_1, "module"};

    void SetUp() override
    {
        ASSERT_TRUE(remote.Connect());
        ASSERT_TRUE(module.Connect());
        ASSERT_TRUE(remote.SetTunnelPort(&module));
    }

    void Settle()
    {
        clock.Advance(cComm::TUNNEL_SETTLE_US);
        remote.Update();
    }
};
} // namespace

TEST_F(Tunnel, ModulePortIsLockedAndBytesWaitForTheSettle)
{
    EXPECT_TRUE(module.IsLocked());
    EXPECT_FALSE(module.Write("#1LV\r"));
    module.Inject("stale\r");
    remote.Inject("#1ID?\r");
    EXPECT_FALSE(remote.Update());
    EXPECT_EQ(module.Written(), "");
    Settle();
    EXPECT_EQ(module.TakeWritten(), "#1ID?\r");
    EXPECT_EQ(remote.TakeWritten(), ""); // the module's stale input was flushed
    module.Inject("1ID HVX\n");
    remote.Update();
    EXPECT_EQ(remote.TakeWritten(), "1ID HVX\n");
}

TEST_F(Tunnel, StopLineInAnyCaseEndsItAndIsNotForwarded)
{
    Settle();
    remote.Inject("#1A\rTunnel_Stop\r\nID?\r");
    EXPECT_FALSE(remote.Update());
    EXPECT_EQ(module.TakeWritten(), "#1A\r");
    EXPECT_FALSE(module.IsLocked());
    EXPECT_EQ(remote.GetTunnelPort(), nullptr);
    // What followed the stop line reaches the command interpreter again.
    EXPECT_TRUE(remote.Update());
    EXPECT_TRUE(remote.MessageAvailable());
    EXPECT_EQ(remote.GetString(), "ID?\r");
}

TEST_F(Tunnel, TextThatOnlyBeginsLikeTheStopWordPasses)
{
    Settle();
    remote.Inject("TUNNEL_S");
    remote.Update();
    EXPECT_EQ(module.Written(), ""); // held back: it may still become the stop word
    remote.Inject("X\rTUNNEL_STOPPED\r");
    remote.Update();
    EXPECT_EQ(module.TakeWritten(), "TUNNEL_SX\rTUNNEL_STOPPED\r");
    EXPECT_TRUE(module.IsLocked());
}

TEST_F(Tunnel, EndsWhenTheRemoteDeviceGoesAndOnRequest)
{
    Settle();
    remote.Vanish();
    remote.Update();
    EXPECT_FALSE(module.IsLocked());
    remote.Reappear();
    clock.Advance(cComm::RECONNECT_INTERVAL_US);
    remote.Update();
    ASSERT_TRUE(remote.SetTunnelPort(&module));
    EXPECT_TRUE(remote.SetTunnelPort(nullptr));
    EXPECT_FALSE(module.IsLocked());
}

TEST_F(Tunnel, RefusesSecondTunnelAndItself)
{
    cCommMemory other{COMM_RS232_FIRST, "other"};
    other.Connect();
    EXPECT_FALSE(other.SetTunnelPort(&module));
    EXPECT_FALSE(module.SetTunnelPort(&other));
    EXPECT_FALSE(other.SetTunnelPort(&other));
}
