// The simulated raw serial device: bytes both ways as they are, answers with their delays, the
// line settings the instrument applied, and a device that vanishes and comes back.
#include "instrument/communications/comm-serial.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

// Answers every chunk with the chunks it is given, and keeps what it heard.
class cScriptedPeer : public cSimSerialPeer
{
public:
    std::vector<sSimChunk> Receive(const std::string& bytes, const sSimLine& line) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        heard += bytes;
        lastLine = line;
        return answer;
    }

    std::mutex mutex;
    std::vector<sSimChunk> answer;
    std::string heard;
    sSimLine lastLine;
};

class SimSerialDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device.Attach(peer);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        sCommParam p;
        p.baud = BAUD_9600;
        p.data = DATA_8;
        p.parity = PARITY_ODD;
        ASSERT_TRUE(port.Connect(p));
    }

    // Reads from the port until `count` bytes came (real time, bounded); each byte's arrival.
    std::vector<Clock::time_point> Arrivals(size_t count, std::string& got)
    {
        std::vector<Clock::time_point> at;
        const auto end = Clock::now() + std::chrono::seconds(2);
        while (got.size() < count && Clock::now() < end)
        {
            port.WaitForInput(10000);
            port.Update();
            const std::string bytes = port.Read();
            for (size_t i = 0; i < bytes.size(); ++i)
                at.push_back(Clock::now());
            got += bytes;
        }
        return at;
    }

    cTempRoot root;
    std::shared_ptr<cScriptedPeer> peer = std::make_shared<cScriptedPeer>();
    cSimSerialDevice device;
    cCommUsb port{COMM_USB_0};
};
} // namespace

TEST_F(SimSerialDevice, RawBytesBothWaysWithTheirDelays)
{
    peer->answer = {{std::string("\x03\x41", 2), 0}, {std::string("\x00\x44", 2), 80000}};
    // Bytes that a line protocol would take for line ends and frame marks pass as they are.
    const std::string bytes("\x0d\x0a#\x00\xff", 5);
    ASSERT_TRUE(port.Write(bytes));
    ASSERT_TRUE(device.WaitForBytes(bytes.size(), 2000000));
    EXPECT_EQ(device.GetReceivedBytes(), bytes);
    std::string got;
    const std::vector<Clock::time_point> at = Arrivals(4, got);
    EXPECT_EQ(got, std::string("\x03\x41\x00\x44", 4));
    ASSERT_EQ(at.size(), 4u);
    // The second chunk leaves the given time after the first.
    EXPECT_GE(at[2] - at[1], std::chrono::milliseconds(60));
    std::lock_guard<std::mutex> lock(peer->mutex);
    EXPECT_EQ(peer->heard, bytes);
}

TEST_F(SimSerialDevice, TheLineIsAsTheInstrumentSetIt)
{
    struct
    {
        eBaud baud;
        eParity parity;
        unsigned bitsPerSecond;
        bool odd;
    } const cases[] = {
        {BAUD_9600, PARITY_ODD, 9600, true},
        {BAUD_57600, PARITY_NONE, 57600, false},
        {BAUD_19200, PARITY_ODD, 19200, true},
    };
    for (const auto& c : cases)
    {
        sCommParam p;
        p.baud = c.baud;
        p.data = DATA_8;
        p.parity = c.parity;
        ASSERT_TRUE(port.SetParameters(p));
        const sSimLine line = device.GetLine();
        EXPECT_EQ(line.baud, c.bitsPerSecond) << c.bitsPerSecond;
        EXPECT_EQ(line.oddParity, c.odd) << c.bitsPerSecond;
    }
    // The peer hears the line with every chunk.
    ASSERT_TRUE(port.Write("x"));
    ASSERT_TRUE(device.WaitForBytes(1, 2000000));
    std::lock_guard<std::mutex> lock(peer->mutex);
    EXPECT_EQ(peer->lastLine.baud, 19200u);
    EXPECT_TRUE(peer->lastLine.oddParity);
}

TEST_F(SimSerialDevice, AVanishedDeviceIsLostAndFoundAgain)
{
    device.Vanish();
    EXPECT_FALSE(device.IsOpen());
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (port.IsConnected() && Clock::now() < end)
    {
        port.WaitForInput(10000);
        port.Update();
    }
    EXPECT_FALSE(port.IsConnected());

    ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
    const auto again = Clock::now() + std::chrono::seconds(3);
    while (!port.IsConnected() && Clock::now() < again)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        port.Update();
    }
    ASSERT_TRUE(port.IsConnected());
    peer->answer = {{"ok", 0}};
    ASSERT_TRUE(port.Write("?"));
    std::string got;
    Arrivals(2, got);
    EXPECT_EQ(got, "ok");
}
