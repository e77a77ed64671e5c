/*
 * Checks the USB and RS-232 serial ports against pseudo-terminals linked under a temporary root at
 * the device names the ports open. A test plays the far end through the pty's master side, while
 * calls to the port's Update move the data between the terminal and the port's queues. Received
 * bytes come out as messages or through Read, and written bytes are collected at the master. Tests
 * of time limits and retries install a test clock, whereas the flood test measures real time.
 * RS-232 settings live in a static table indexed by port number, which the tests compare with what
 * the port reports.
 */
#include "instrument/communications/comm-serial.h"
#include "instrument/utility/clock.h"
#include "tests/support/pty.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace
{
// A USB serial port whose device is a pseudo-terminal under a fresh path root.
struct SerialPort : ::testing::Test
{
    // The order of these members matters: the root exists before the terminal is linked under it,
    // and destruction runs backwards, so the port goes first and the root last.
    cTempRoot root;
    cPty pty;
    cCommUsb port{COMM_USB_1};

    void SetUp() override
    {
        ASSERT_TRUE(pty.IsOpen());
        // The link has to be in place before Connect, which opens the port by its device name.
        ASSERT_TRUE(pty.LinkAt("/dev/ttyUSB1"));
        sCommParam p;
        p.baud = BAUD_9600;
        p.data = DATA_8;
        ASSERT_TRUE(port.Connect(p));
    }

    // Updates the port until the master has received `size` bytes or nothing moves any more.
    std::string Collect(size_t size)
    {
        std::string got;
        // Only fifty empty reads in a row end the loop. Any chunk resets the count, so a slow
        // transfer is not cut short. Update runs in each round because it sends on what Write left
        // queued.
        for (int idle = 0; got.size() < size && idle < 50;)
        {
            port.Update();
            const std::string chunk = pty.Read(10);
            idle = chunk.empty() ? idle + 1 : 0;
            got += chunk;
        }
        return got;
    }

    // Waits up to a second for the first bytes, then goes on as long as Update reports something.
    // Each round takes at most one message, so the second of two lines that arrive together is
    // fetched in a later round.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        struct pollfd p = {port.GetFileDescriptor(), POLLIN, 0};
        ::poll(&p, 1, 1000);
        while (port.Update())
            if (port.MessageAvailable())
                out.push_back(port.GetString());
        return out;
    }
};
} // namespace

TEST_F(SerialPort, TerminalSettingsFollowTheParameters)
{
    // Indexed by the eBaud value, so the order must match the enum. A rate added to the enum needs
    // an entry here, or the loop up to BAUD_COUNT reads past the end.
    const speed_t speeds[] = {B300, B600, B1200, B2400, B4800, B9600, B19200, B38400, B57600, B115200};
    struct
    {
        eData data;
        eStop stop;
        eParity parity;
        tcflag_t size;
        bool twoStops, parityOn, odd;
    } const formats[] = {
        {DATA_8, STOP_1, PARITY_NONE, CS8, false, false, false},
        {DATA_8, STOP_1, PARITY_ODD, CS8, false, true, true},
        {DATA_7, STOP_2, PARITY_EVEN, CS7, true, true, false},
        {DATA_7, STOP_1, PARITY_ODD, CS7, false, true, true},
        {DATA_8, STOP_2, PARITY_NONE, CS8, true, false, false},
    };
    for (int baud = 0; baud < BAUD_COUNT; ++baud)
        for (const auto& f : formats)
        {
            sCommParam p;
            p.baud = static_cast<eBaud>(baud);
            p.data = f.data;
            p.stop = f.stop;
            p.parity = f.parity;
            ASSERT_TRUE(port.SetParameters(p));
            struct termios t;
            ASSERT_TRUE(pty.SlaveSettings(t));
            // The pointer difference gives the row number in formats, so a failure names both the
            // speed and the format.
            SCOPED_TRACE(std::string(GetBaudRateString(baud)) + " format " + std::to_string(&f - formats));
            EXPECT_EQ(::cfgetospeed(&t), speeds[baud]);
            EXPECT_EQ(::cfgetispeed(&t), speeds[baud]);
            // A pseudo-terminal keeps the speed, the stop bits and the parity sense, but always
            // reports 8 bits without parity; MakeTerminalSettings is checked for those below.
            EXPECT_EQ((t.c_cflag & CSTOPB) != 0, f.twoStops);
            EXPECT_EQ((t.c_cflag & PARODD) != 0, f.odd);
            // Starts zeroed, so the flags checked below can only come from MakeTerminalSettings.
            struct termios made = {};
            ASSERT_TRUE(MakeTerminalSettings(p, made));
            EXPECT_EQ(made.c_cflag & CSIZE, f.size);
            EXPECT_EQ((made.c_cflag & CSTOPB) != 0, f.twoStops);
            EXPECT_EQ((made.c_cflag & PARENB) != 0, f.parityOn);
            EXPECT_EQ((made.c_cflag & PARODD) != 0, f.odd);
            EXPECT_EQ((made.c_iflag & INPCK) != 0, f.parityOn);
            EXPECT_EQ(::cfgetospeed(&made), speeds[baud]);
            EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
            // With line editing or echo left on, the terminal would hold back bytes until a line
            // end or send input back to the module.
            EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
        }
}

TEST_F(SerialPort, BytesPassBothWaysAndLinesBecomeMessages)
{
    EXPECT_EQ(port.GetDeviceName(), "/dev/ttyUSB1");
    // The length is given because the text contains a zero byte: six characters up to the carriage
    // return, then 0x00 and 0xff. Without it the string would end after six.
    ASSERT_TRUE(port.Write(std::string("#1ID?\r\x00\xff", 8)));
    EXPECT_EQ(Collect(8), std::string("#1ID?\r\x00\xff", 8));

    port.SetInputTermination(INPUT_TERM_CRLF);
    ASSERT_TRUE(pty.Write("A\r\nB\r\n"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"A\r\n", "B\r\n"}));

    // Bytes without a line end do not make up a message, but Read still hands them over.
    ASSERT_TRUE(pty.Write("tail"));
    ASSERT_TRUE(port.WaitForInput(1000000));
    port.Update();
    EXPECT_EQ(port.Read(0.5f), "tail");
}

TEST_F(SerialPort, FlushAndDrainReachTheLine)
{
    ASSERT_TRUE(pty.Write("stale reply\r"));
    // The bytes must have arrived before the flush. Otherwise it would find nothing to discard and
    // the stale reply would turn up afterwards.
    ASSERT_TRUE(port.WaitForInput(1000000));
    EXPECT_TRUE(port.FlushInput());
    EXPECT_FALSE(port.Update());
    EXPECT_EQ(port.Read(), "");
    ASSERT_TRUE(port.Write("Z\r"));
    // No Update runs between Write and the master's read, so the drain alone has to get both bytes
    // out.
    EXPECT_TRUE(port.DrainOutput());
    EXPECT_EQ(pty.Read(1000), "Z\r");
}

TEST_F(SerialPort, BreakIsRefusedWhereItCannotReachALine)
{
    // A pseudo-terminal takes a break without a trace, so only the refusals can be seen here.
    const int holder = 0;
    // The address of holder serves as the lock's key, and Unlock is given the same one.
    ASSERT_TRUE(port.Lock(&holder));
    EXPECT_FALSE(port.SendBreak()) << "locked";
    ASSERT_TRUE(port.Unlock(&holder));
    port.Disconnect();
    EXPECT_FALSE(port.SendBreak()) << "closed";
    cCommUsb absent{COMM_USB_4};
    EXPECT_FALSE(absent.SendBreak()) << "never opened";
}

namespace
{
// A line whose transmitter has stopped: the driver never empties its queue.
class cStuckLine : public cCommUsb
{
public:
    using cCommUsb::cCommUsb;

protected:
    // The count stays at 64 however long the drain waits, so only the time limit can end it.
    long BytesInDeviceOutput() const override { return 64; }
};
} // namespace

TEST_F(SerialPort, DrainOfALineThatStoppedEndsAtItsLimit)
{
    cTestClock clock(10);
    cScopedClock scoped(clock);
    // Frees the device first, since the stuck port opens the same one.
    port.Disconnect();
    cStuckLine stuck{COMM_USB_1};
    sCommParam p;
    p.baud = BAUD_9600;
    p.data = DATA_8;
    ASSERT_TRUE(stuck.Connect(p));
    ASSERT_TRUE(stuck.Write("Z\r"));
    const int64_t start = clock.Peek();
    EXPECT_FALSE(stuck.DrainOutput());
    // Time is read from the test clock. The drain may miss its limit by one slice either way,
    // because it waits in slices.
    EXPECT_LE(clock.Peek() - start, cComm::DRAIN_LIMIT_US + cCommSerial::DRAIN_SLICE_US);
    EXPECT_GE(clock.Peek() - start, cComm::DRAIN_LIMIT_US - cCommSerial::DRAIN_SLICE_US);
}

TEST_F(SerialPort, AFloodWithoutLineEndsNeverHoldsAnUpdate)
{
    // A module that streams bytes without a line end, as fast as the terminal takes them.
    std::atomic<bool> stop{false}, stopped{false};
    std::thread peer([&] {
        const std::string chunk(4096, 'x');
        while (!stop)
            pty.Write(chunk);
        stopped = true;
    });
    // Cleared so that the count at the end covers this flood alone.
    cError::Clear();
    double longestUs = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end)
    {
        const auto before = std::chrono::steady_clock::now();
        port.Update();
        longestUs = std::max(longestUs, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count());
        // Waits outside the timed section, so only the duration of Update itself counts towards
        // the longest time.
        port.WaitForInput(1000);
    }
    stop = true;
    // Joining straight away could hang: the peer may be blocked in a write that finishes only when
    // this side reads.
    while (!stopped) // the peer's last write waits for room on the terminal
    {
        port.Update();
        port.WaitForInput(1000);
    }
    peer.join();
    // The limit is 100 ms of real time for the slowest single Update.
    EXPECT_LT(longestUs, 100000.0);
    EXPECT_EQ(cError::size(), 1u) << "one overlong line, reported once";
}

TEST_F(SerialPort, LargeWriteArrivesWhole)
{
    std::string block(64 * 1024, '\0');
    // The pattern shifts by one every 256 bytes: byte 0 is 0, while byte 256 is 1792 + 1, which
    // truncates to 1. A lost, repeated or swapped block of 256 bytes therefore shows up in the
    // comparison.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7 + i / 256);
    ASSERT_TRUE(port.Write(block));
    EXPECT_GT(port.OutputPending(), 0u); // more than the terminal takes at once
    const std::string got = Collect(block.size());
    EXPECT_EQ(got.size(), block.size());
    // Compared as a plain condition so that a failure does not print 64 KB of binary data.
    EXPECT_TRUE(got == block);
    EXPECT_EQ(port.OutputPending(), 0u);
}

TEST_F(SerialPort, ReconnectsLeaveNoDescriptorBehind)
{
    cCommRs232 remote{COMM_RS232_FIRST};
    cPty line;
    ASSERT_TRUE(line.LinkAt("/dev/ttyS0"));
    ASSERT_TRUE(remote.Connect());
    // Counted with both ports already open. Each later Connect must therefore replace a descriptor
    // rather than add one.
    const int before = CountOpenDescriptors();
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_TRUE(port.Connect());
        ASSERT_TRUE(port.SetBaud(i % 2 ? BAUD_19200 : BAUD_57600));
        ASSERT_TRUE(remote.SetParity(static_cast<eParity>(i % 3)));
        ASSERT_TRUE(remote.SetData(i % 2 ? DATA_7 : DATA_8));
        ASSERT_TRUE(remote.Connect());
    }
    EXPECT_EQ(CountOpenDescriptors(), before);
    EXPECT_EQ(cCommRs232::parameters[COMM_RS232_FIRST].parity, PARITY_ODD); // 19 % 3
}

TEST_F(SerialPort, VanishedTerminalIsReportedAndReopenedLater)
{
    cTestClock clock;
    cScopedClock scoped(clock);
    cError::Clear();
    pty.Close();
    // Five updates on the dead line must leave a single error, so the loss is reported once and
    // not on every call.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(port.Update());
    EXPECT_FALSE(port.IsConnected());
    EXPECT_EQ(cError::size(), 1u);
    EXPECT_TRUE(cError::HasErrorCode(ERR_COMMUNICATION));

    // A new terminal under the old name stands for a device that has been plugged in again.
    cPty again;
    ASSERT_TRUE(again.LinkAt("/dev/ttyUSB1"));
    port.Update();
    EXPECT_FALSE(port.IsConnected()); // not before the retry interval
    // The test clock moves only the retry time forward, so the test need not wait for it.
    clock.Advance(cComm::RECONNECT_INTERVAL_US);
    port.Update();
    ASSERT_TRUE(port.IsConnected());
    ASSERT_TRUE(port.Write("ok\r"));
    EXPECT_EQ(again.Read(1000), "ok\r");
}

TEST_F(SerialPort, MissingOrNonTerminalDeviceIsRefused)
{
    cCommUsb absent{COMM_USB_4};
    EXPECT_FALSE(absent.Connect());
    EXPECT_FALSE(absent.Write("x"));
    // An ordinary file can be opened, so the refusal has to come from its not being a terminal.
    // The descriptor of -1 below shows that the port does not keep it open.
    ASSERT_TRUE(root.WriteFile("/dev/ttyUSB3", "not a terminal"));
    cCommUsb file{COMM_USB_3};
    EXPECT_FALSE(file.Connect());
    EXPECT_EQ(file.GetFileDescriptor(), -1);
}

namespace
{
// A line that can be told to refuse the next settings, as a real UART refuses a speed.
class cRefusingRs232 : public cCommRs232
{
public:
    using cCommRs232::cCommRs232;
    bool refuse = false;

protected:
    // While refuse is set, the base class is not called, so the terminal keeps its earlier
    // settings.
    bool ApplyParameters() override { return !refuse && cCommRs232::ApplyParameters(); }
};
} // namespace

TEST(Rs232, ARefusedChangeLeavesTheRowAsItWas)
{
    cTempRoot root;
    cPty pty;
    ASSERT_TRUE(pty.LinkAt("/dev/ttyS5"));
    // Port numbers run one ahead of the device names here: port 6 is ttyS5, and port 4 further
    // down is ttyS3.
    cRefusingRs232 port{static_cast<eCommPort>(6)};
    sCommParam p;
    p.baud = BAUD_19200;
    p.data = DATA_8;
    ASSERT_TRUE(port.Connect(p));
    // Set only after Connect, so that p is already in force as the state each refused change must
    // fall back to.
    port.refuse = true;
    const std::function<bool()> changes[] = {
        [&] { return port.SetBaud(BAUD_115200); },
        [&] { return port.SetData(DATA_7); },
        [&] { return port.SetStop(STOP_2); },
        [&] { return port.SetParity(PARITY_EVEN); },
    };
    // The row is compared after every change, so a value left behind by one setter is not hidden
    // by the next.
    for (const auto& change : changes)
    {
        EXPECT_FALSE(change());
        EXPECT_TRUE(cCommRs232::parameters[6] == p) << "the row still says what the line runs with";
        EXPECT_TRUE(port.GetParameters() == p);
        EXPECT_EQ(port.GetBaudString(), "19200");
    }
    port.refuse = false;
    ASSERT_TRUE(port.SetParity(PARITY_EVEN));
    EXPECT_EQ(cCommRs232::parameters[6].parity, PARITY_EVEN);
    // Once changes are accepted again, setting the parity must leave the other fields alone. A
    // baud rate of 115200 here would be left over from the refused change.
    EXPECT_EQ(cCommRs232::parameters[6].baud, BAUD_19200);
}

TEST(Rs232, RowTextsAndEcho)
{
    cTempRoot root;
    cPty pty;
    ASSERT_TRUE(pty.LinkAt("/dev/ttyS3"));
    cCommRs232 port{static_cast<eCommPort>(4)};
    ASSERT_TRUE(port.Connect());
    struct
    {
        eBaud baud;
        eData data;
        eStop stop;
        const char *baudText, *dataText, *stopText;
    } const cases[] = {
        {BAUD_300, DATA_7, STOP_1, "300", "7", "1"},
        {BAUD_57600, DATA_8, STOP_2, "57600", "8", "2"},
        {BAUD_115200, DATA_8, STOP_1, "115200", "8", "1"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(port.SetBaud(c.baud));
        ASSERT_TRUE(port.SetData(c.data));
        ASSERT_TRUE(port.SetStop(c.stop));
        EXPECT_EQ(port.GetBaudString(), c.baudText);
        EXPECT_EQ(port.GetDataString(), c.dataText);
        EXPECT_EQ(port.GetStopString(), c.stopText);
        EXPECT_EQ(cCommRs232::parameters[4].baud, c.baud);
    }
    // The casts produce numbers beyond the settings used above, and each setter must reject them
    // itself.
    EXPECT_FALSE(port.SetData(static_cast<eData>(2)));
    EXPECT_FALSE(port.SetStop(static_cast<eStop>(2)));
    EXPECT_FALSE(port.SetParity(static_cast<eParity>(3)));

    port.SetEcho(true);
    EXPECT_TRUE(cCommRs232::parameters[4].echo);
    ASSERT_TRUE(pty.Write("ab\r"));
    ASSERT_TRUE(port.WaitForInput(1000000));
    // With echo on, Update sends the received bytes back, and no message has to be fetched first.
    EXPECT_TRUE(port.Update());
    EXPECT_EQ(pty.Read(1000), "ab\r");
    port.SetEcho(false);
    ASSERT_TRUE(pty.Write("c\r"));
    ASSERT_TRUE(port.WaitForInput(1000000));
    port.Update();
    // The master waits only briefly here because nothing is expected to come back.
    EXPECT_EQ(pty.Read(50), "");
}
