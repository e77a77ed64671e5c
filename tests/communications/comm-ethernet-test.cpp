#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/comm-wifi.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/path-root.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace
{
// An Ethernet port on a free TCP port, with the network stand-in recording what it applies.
struct Ethernet : ::testing::Test
{
    cTempRoot root;
    cRecordingNetworkConfig net;
    cScopedNetworkConfig scopedNet{net};
    unsigned port = FreeTcpPort();
    std::unique_ptr<cCommEthernet> eth;

    void SetUp() override
    {
        cError::Clear();
        ASSERT_NE(port, 0u);
        ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(port) + "\n"));
        eth = std::make_unique<cCommEthernet>();
        ASSERT_TRUE(eth->IsConnected());
        net.calls.clear();
    }

    // Serves the port until done holds (or a second passes).
    bool ServeUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 100 && !done(); ++i)
        {
            eth->Update();
            struct pollfd p = {eth->GetFileDescriptor(), POLLIN, 0};
            ::poll(&p, 1, 10);
        }
        return done();
    }

    bool Accept()
    {
        return ServeUntil([this] { return eth->HasClient(); });
    }

    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        struct pollfd p = {eth->GetFileDescriptor(), POLLIN, 0};
        ::poll(&p, 1, 1000);
        while (eth->Update())
            if (eth->MessageAvailable())
                out.push_back(eth->GetString());
        return out;
    }

    std::vector<std::string> Applied() const
    {
        std::vector<std::string> out;
        for (const auto& c : net.calls)
            out.push_back(c.what + " " + c.value);
        return out;
    }
};
} // namespace

TEST_F(Ethernet, ClientSendsALineAndReadsTheReply)
{
    cTcpClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(Accept());
    EXPECT_TRUE(eth->GetRemote());
    EXPECT_TRUE(eth->GetRemoteChange());
    EXPECT_FALSE(eth->GetRemoteChange());
    ASSERT_TRUE(client.Send("ID?\r\n"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ID?\r", "\n"}));
    ASSERT_TRUE(eth->Write("HVX7300\r\n"));
    EXPECT_EQ(client.Receive(), "HVX7300\r\n");
}

namespace
{
// A client on its own thread that sends the same bytes as fast as the server takes them, and
// never reads what comes back.
class cFloodingClient
{
public:
    cFloodingClient(unsigned port, const std::string& bytes) : bytes(bytes)
    {
        connected = client.Connect(port);
        if (connected)
            sender = std::thread([this] {
                while (!stop && client.Send(this->bytes))
                    ++sends;
            });
    }
    ~cFloodingClient() { Stop(); }

    // Ends the flood: a send blocked on a full window returns once the socket is shut.
    void Stop()
    {
        stop = true;
        if (connected)
            ::shutdown(client.Descriptor(), SHUT_RDWR);
        if (sender.joinable())
            sender.join();
        client.Close();
    }

    bool connected = false;
    std::atomic<long> sends{0};

private:
    cTcpClient client;
    std::string bytes;
    std::atomic<bool> stop{false};
    std::thread sender;
};

double MicrosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// No single call may hold the event loop this long; the benchmark measures the real figure.
constexpr double HOLD_LIMIT_US = 100000.0;
} // namespace

TEST_F(Ethernet, AFloodWithoutLineEndsHoldsNoUpdateAndTheNextClientIsServed)
{
    cFloodingClient flood(port, std::string(65536, 'x'));
    ASSERT_TRUE(flood.connected);
    ASSERT_TRUE(Accept());
    double longestUs = 0;
    long updates = 0;
    // A second client during the flood waits a moment for the flood's end, then is turned away.
    cTcpClient second;
    const auto secondAt = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end)
    {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(eth->Update());
        longestUs = std::max(longestUs, MicrosecondsSince(start));
        ++updates;
        struct pollfd p = {eth->GetFileDescriptor(), POLLIN, 0};
        ::poll(&p, 1, 1);
        if (second.Descriptor() < 0 && std::chrono::steady_clock::now() >= secondAt)
        {
            ASSERT_TRUE(second.Connect(port));
        }
    }
    EXPECT_TRUE(second.ClosedByPeer(0)) << "the port was taken";
    EXPECT_TRUE(eth->HasClient());
    flood.Stop();
    EXPECT_LT(longestUs, HOLD_LIMIT_US) << updates << " updates";
    EXPECT_GT(flood.sends.load(), 10) << "the flood got through";
    EXPECT_EQ(cError::size(), 1u) << "one overlong line, reported once";
    // The bytes it left in the socket come first, a bounded share per Update, then its end.
    for (int i = 0; i < 100000 && eth->HasClient(); ++i)
    {
        eth->Update();
        struct pollfd p = {eth->GetFileDescriptor(), POLLIN, 0};
        ::poll(&p, 1, 1);
    }
    ASSERT_FALSE(eth->HasClient());

    cTcpClient next;
    ASSERT_TRUE(next.Connect(port));
    ASSERT_TRUE(Accept());
    ASSERT_TRUE(next.Send("ID?\r"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"ID?\r"});
    ASSERT_TRUE(eth->Write("HVX7300\r\n"));
    EXPECT_EQ(next.Receive(), "HVX7300\r\n");
}

TEST_F(Ethernet, ALineFloodFromAClientThatNeverReadsIsServedInBoundedPasses)
{
    std::string lines;
    while (lines.size() < 60000)
        lines += "MEAS?\r";
    cFloodingClient flood(port, lines);
    ASSERT_TRUE(flood.connected);
    ASSERT_TRUE(Accept());
    double longestUs = 0;
    long served = 0, refused = 0;
    // Five seconds of serving, and on a busy machine longer, until the replies have filled the
    // output queue.
    const auto served5s = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto limit = served5s + std::chrono::seconds(55);
    const auto serving = [&] {
        const auto now = std::chrono::steady_clock::now();
        return now < served5s || (refused == 0 && now < limit);
    };
    while (serving())
    {
        // One tick of the remote manager: every message complete at its start, each answered.
        const auto start = std::chrono::steady_clock::now();
        while (eth->Update())
            if (eth->MessageAvailable())
            {
                EXPECT_EQ(eth->GetString(), "MEAS?\r");
                ++served;
                refused += eth->Write("1.0132 BAR\r\n") ? 0 : 1;
            }
        longestUs = std::max(longestUs, MicrosecondsSince(start));
        struct pollfd p = {eth->GetFileDescriptor(), POLLIN, 0};
        ::poll(&p, 1, 1);
    }
    flood.Stop();
    EXPECT_LT(longestUs, HOLD_LIMIT_US) << served << " lines served";
    EXPECT_GT(served, 10000);
    EXPECT_GT(refused, 0) << "the replies filled the output queue";
    EXPECT_EQ(cError::size(), 1u) << "the full output queue, reported once";
    ASSERT_TRUE(ServeUntil([this] { return !eth->HasClient(); }));

    cTcpClient next;
    ASSERT_TRUE(next.Connect(port));
    ASSERT_TRUE(Accept());
    ASSERT_TRUE(next.Send("ID?\r"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"ID?\r"});
    ASSERT_TRUE(eth->Write("HVX7300\r\n"));
    EXPECT_EQ(next.Receive(), "HVX7300\r\n");
}

TEST_F(Ethernet, SecondClientIsRefusedWhileTheFirstStays)
{
    cTcpClient first, second;
    ASSERT_TRUE(first.Connect(port));
    ASSERT_TRUE(Accept());
    ASSERT_TRUE(second.Connect(port)); // the kernel completes it; the server then closes it
    for (int i = 0; i < 20 && !second.ClosedByPeer(10); ++i)
        eth->Update();
    EXPECT_TRUE(second.ClosedByPeer(0));
    ASSERT_TRUE(first.Send("A\r"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"A\r"});
}

TEST_F(Ethernet, ClientLeavingMidLineLeavesTheServerReadyForTheNext)
{
    {
        cTcpClient client;
        ASSERT_TRUE(client.Connect(port));
        ASSERT_TRUE(Accept());
        ASSERT_TRUE(client.Send("PART"));
        EXPECT_TRUE(Messages().empty());
    }
    for (int i = 0; i < 100 && eth->HasClient(); ++i)
        eth->Update();
    EXPECT_FALSE(eth->GetRemote());
    EXPECT_FALSE(eth->Write("nobody\r\n"));
    cTcpClient next;
    ASSERT_TRUE(next.Connect(port));
    ASSERT_TRUE(Accept());
    ASSERT_TRUE(next.Send("X\r"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"X\r"});
}

TEST_F(Ethernet, PortChangesWithinTheRangeMoveTheListener)
{
    cTcpClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(Accept());
    EXPECT_FALSE(eth->SetPort(80));
    EXPECT_FALSE(eth->SetPort(65536));
    EXPECT_TRUE(eth->SetPort(port)); // the present port: nothing changes
    EXPECT_TRUE(eth->HasClient());

    const unsigned moved = FreeTcpPort();
    ASSERT_TRUE(eth->SetPort(moved));
    EXPECT_EQ(eth->GetPortString(), std::to_string(moved));
    EXPECT_FALSE(eth->HasClient());
    cTcpClient old;
    EXPECT_FALSE(old.Connect(port));
    cTcpClient fresh;
    ASSERT_TRUE(fresh.Connect(moved));
    ASSERT_TRUE(Accept());
    EXPECT_NE(root.ReadFile("/media/sdcard1/nvmem/.ifconfig").find("port=" + std::to_string(moved)), std::string::npos);
}

TEST_F(Ethernet, ReconnectsAndPortChangesLeaveNoDescriptorBehind)
{
    const unsigned ports[2] = {FreeTcpPort(), port};
    cTcpClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(Accept());
    const int before = CountOpenDescriptors();
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_TRUE(eth->SetPort(ports[i % 2]));
        ASSERT_TRUE(eth->Connect());
    }
    EXPECT_EQ(CountOpenDescriptors(), before - 1); // the first client went with the first move
    EXPECT_EQ(eth->GetPort(), port);
}

TEST_F(Ethernet, MalformedAddressesAreRefusedAndNothingIsApplied)
{
    for (const char* text : {"192.168.1.300", "1.2.3.4 x", "1.2.3", "", "a.b.c.d", "1.2.3.4;reboot"})
    {
        EXPECT_FALSE(eth->SetIpAddress(text)) << text;
        EXPECT_FALSE(eth->SetGateway(text)) << text;
        EXPECT_FALSE(eth->SetNetmask(text)) << text;
    }
    EXPECT_FALSE(eth->SetIpAddress(nullptr));
    for (const char* mask : {"255.0.255.0", "0.0.0.0", "255.255.255.255", "255.255.255.1"})
        EXPECT_FALSE(eth->SetNetmask(mask)) << mask;
    EXPECT_TRUE(net.calls.empty());
    EXPECT_EQ(eth->GetIpAddress(), "192.168.1.100");
}

TEST_F(Ethernet, AcceptedAddressesAreAppliedInOrderAndStored)
{
    ASSERT_TRUE(eth->SetIpAddress("10.0.0.5"));
    ASSERT_TRUE(eth->SetNetmask("255.255.0.0"));
    ASSERT_TRUE(eth->SetGateway("10.0.0.1"));
    // A new address takes the netmask and the routes of the interface with it: both come back.
    EXPECT_EQ(Applied(), (std::vector<std::string>{"address 10.0.0.5", "netmask 255.255.255.0", "gateway 0.0.0.0",
                                                   "netmask 255.255.0.0", "gateway 0.0.0.0", "gateway 10.0.0.1"}));
    EXPECT_EQ(eth->GetIpAddress(), "10.0.0.5");
    EXPECT_EQ(eth->GetNetmask(), "255.255.0.0");
    EXPECT_EQ(eth->GetGateway(), "10.0.0.1");

    eth.reset();
    cCommEthernet again;
    EXPECT_EQ(again.GetIpAddress(), "10.0.0.5");
    EXPECT_EQ(again.GetNetmask(), "255.255.0.0");
    EXPECT_EQ(again.GetGateway(), "10.0.0.1");
    EXPECT_EQ(again.GetPort(), port);
}

TEST_F(Ethernet, InterfaceRefusalRestoresTheStoredAddress)
{
    net.refuseAddress = true;
    EXPECT_FALSE(eth->SetIpAddress("10.9.9.9"));
    net.refuseAddress = false;
    EXPECT_EQ(eth->GetIpAddress(), "192.168.1.100");
    net.refuseNetmask = true;
    EXPECT_FALSE(eth->SetNetmask("255.255.0.0"));
    EXPECT_EQ(eth->GetNetmask(), "255.255.255.0");
    net.refuseGateway = true;
    EXPECT_FALSE(eth->SetGateway("192.168.1.1"));
    EXPECT_EQ(eth->GetGateway(), "0.0.0.0");
}

TEST_F(Ethernet, UnreachableGatewayPutsTheOldRouteBack)
{
    ASSERT_TRUE(eth->SetGateway("192.168.1.1"));
    net.calls.clear();
    net.unreachableGateways = {"10.9.9.1"};
    EXPECT_FALSE(eth->SetGateway("10.9.9.1"));
    EXPECT_EQ(Applied(), std::vector<std::string>{"gateway 192.168.1.1"});
    EXPECT_EQ(net.gateway, "192.168.1.1");
    EXPECT_EQ(eth->GetGateway(), "192.168.1.1");
}

TEST_F(Ethernet, LinesSentBeforeTheClientClosesAreStillServed)
{
    cTcpClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(Accept());
    // A scripted client sends its command and shuts its sending side, then waits for the reply.
    ASSERT_TRUE(client.Send("PORT?\rPART"));
    ASSERT_EQ(::shutdown(client.Descriptor(), SHUT_WR), 0);
    // Waits until the line and the end of the stream are both there for one read.
    struct pollfd p = {eth->GetFileDescriptor(), POLLRDHUP, 0};
    ASSERT_EQ(::poll(&p, 1, 1000), 1);
    std::vector<std::string> served;
    while (eth->Update())
        if (eth->MessageAvailable())
        {
            served.push_back(eth->GetString());
            EXPECT_TRUE(eth->Write("49405\r\n"));
        }
    EXPECT_EQ(served, std::vector<std::string>{"PORT?\r"});
    EXPECT_EQ(client.Receive(), "49405\r\n");
    EXPECT_FALSE(eth->HasClient()); // then it goes, its unfinished line with it
    EXPECT_TRUE(client.ClosedByPeer());

    cTcpClient next;
    ASSERT_TRUE(next.Connect(port));
    ASSERT_TRUE(Accept());
    ASSERT_TRUE(next.Send("X\r"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"X\r"});
}

TEST_F(Ethernet, DhcpSwitchDropsTheClientAndShowsLiveValues)
{
    cTcpClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(Accept());
    EXPECT_TRUE(eth->SetDHCP(false)); // unchanged: nothing happens
    EXPECT_TRUE(eth->HasClient());

    net.address.clear();
    ASSERT_TRUE(eth->SetDHCP(true));
    EXPECT_FALSE(eth->HasClient());
    EXPECT_TRUE(client.ClosedByPeer());
    EXPECT_EQ(Applied(), std::vector<std::string>{"dhcp start "});
    EXPECT_EQ(eth->GetDHCPString(), "On");
    EXPECT_TRUE(eth->IsWaitingForDhcpServer());
    EXPECT_EQ(eth->GetIpAddress(), "");
    net.address = "172.16.0.9";
    EXPECT_FALSE(eth->IsWaitingForDhcpServer());
    EXPECT_EQ(eth->GetIpAddress(), "172.16.0.9");
    cTcpClient after;
    EXPECT_TRUE(after.Connect(port)); // listening again

    net.calls.clear();
    ASSERT_TRUE(eth->SetDHCP(false));
    EXPECT_EQ(Applied(), (std::vector<std::string>{"dhcp stop ", "address 192.168.1.100", "netmask 255.255.255.0",
                                                   "gateway 0.0.0.0"}));
    EXPECT_EQ(eth->GetIpAddress(), "192.168.1.100");
    EXPECT_NE(root.ReadFile("/media/sdcard1/nvmem/.ifconfig").find("dhcp=0"), std::string::npos);
    EXPECT_EQ(eth->GetMacAddress(), "02-00-00-00-00-01");
}

TEST_F(Ethernet, TunnelToAModulePortEndsWhenTheClientGoes)
{
    cTestClock clock;
    cScopedClock scopedClock(clock);
    cCommMemory module{COMM_USB_1};
    ASSERT_TRUE(module.Connect());
    auto client = std::make_unique<cTcpClient>();
    ASSERT_TRUE(client->Connect(port));
    ASSERT_TRUE(Accept());
    ASSERT_TRUE(eth->SetTunnelPort(&module));
    clock.Advance(cComm::TUNNEL_SETTLE_US);
    ASSERT_TRUE(client->Send("#1ID?\r"));
    ServeUntil([&] { return !module.Written().empty(); });
    EXPECT_EQ(module.TakeWritten(), "#1ID?\r");
    module.Inject("1ID X\n");
    eth->Update();
    EXPECT_EQ(client->Receive(), "1ID X\n");
    EXPECT_TRUE(module.IsLocked());

    client.reset();
    ServeUntil([&] { return !module.IsLocked(); });
    EXPECT_FALSE(module.IsLocked());
    EXPECT_EQ(eth->GetTunnelPort(), nullptr);
}

TEST(WiFi, ListensOnlyOnceConnected)
{
    cTempRoot root;
    const unsigned port = FreeTcpPort();
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.iwconfig", "port=" + std::to_string(port) + "\n"));
    cCommWiFi wifi;
    EXPECT_EQ(wifi.GetPort(), port);
    wifi.Update();
    cTcpClient early;
    EXPECT_FALSE(early.Connect(port));
    ASSERT_TRUE(wifi.Connect());
    cTcpClient client;
    EXPECT_TRUE(client.Connect(port));
}

namespace
{
// One tick of the remote manager's 5 ms timer: every message complete at its start is taken,
// then the server waits for its socket up to the tick's length.
constexpr int TICK_MS = 5;

void Tick(cCommEthernet& eth, std::vector<std::string>& served)
{
    for (int guard = 0; guard < 10000 && eth.Update();)
        if (eth.MessageAvailable())
        {
            served.push_back(eth.GetString());
            ++guard;
        }
    struct pollfd p = {eth.GetFileDescriptor(), POLLIN, 0};
    ::poll(&p, 1, TICK_MS);
}

// A client on an address of the machine's loopback other than 127.0.0.1.
bool ConnectsOn(const char* address, unsigned port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, address, &a.sin_addr);
    const bool connected = ::connect(fd, reinterpret_cast<struct sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return connected;
}
} // namespace

TEST_F(Ethernet, AClientThatFloodsAndClosesLetsTheNextInWithinTwentyTicks)
{
    // Three seconds of bytes without a line end fill the kernel's buffers on both sides; the
    // end of the connection comes behind them.
    auto flood = std::make_unique<cFloodingClient>(port, std::string(65536, 'x'));
    ASSERT_TRUE(flood->connected);
    ASSERT_TRUE(Accept());
    std::vector<std::string> served;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end)
        Tick(*eth, served);
    flood.reset();

    cTcpClient next;
    ASSERT_TRUE(next.Connect(port));
    ASSERT_TRUE(next.Send("ID?\r"));
    int ticks = 0;
    for (; ticks < 200 && served.empty(); ++ticks)
        Tick(*eth, served);
    EXPECT_LE(ticks, 20) << "100 ms of the remote manager's timer";
    EXPECT_EQ(served, std::vector<std::string>{"ID?\r"});
    ASSERT_TRUE(eth->Write("HVX7300\r\n"));
    EXPECT_EQ(next.Receive(), "HVX7300\r\n");
}

TEST_F(Ethernet, AClientComingJustAfterTheServerCaughtUpWithAFloodWaitsForItsEnd)
{
    // The server has read all of a burst (its last read a short one) while the sender's end is
    // still on its way: the next client must wait for that end, not be turned away.
    cTcpClient first;
    ASSERT_TRUE(first.Connect(port));
    ASSERT_TRUE(Accept());
    ASSERT_TRUE(first.Send(std::string(3 * cComm::READ_PER_UPDATE + 100, 'x')));
    std::vector<std::string> served;
    for (int i = 0; i < 20; ++i)
        Tick(*eth, served);
    cTcpClient next;
    ASSERT_TRUE(next.Connect(port));
    for (int i = 0; i < 20; ++i)
        Tick(*eth, served);
    EXPECT_FALSE(next.ClosedByPeer(0)) << "turned away behind a client whose end was on its way";
    first.Close();
    ASSERT_TRUE(next.Send("ID?\r"));
    for (int ticks = 0; ticks < 200 && served.empty(); ++ticks)
        Tick(*eth, served);
    EXPECT_EQ(served, std::vector<std::string>{"ID?\r"});
    ASSERT_TRUE(eth->Write("HVX7300\r\n"));
    EXPECT_EQ(next.Receive(), "HVX7300\r\n");
}

TEST_F(Ethernet, OneLineClientsInQuickPairsAreEachServed)
{
    // Scripted clients: each connects, sends one command and closes; the second of a pair
    // comes 0 to 5 ms after the first, while the server runs.
    constexpr int PAIRS = 20;
    const int gapsUs[] = {0, 1000, 2000, 5000};
    std::vector<std::string> sent;
    std::atomic<size_t> sentCount{0};
    std::atomic<bool> done{false};
    std::thread clients([&] {
        for (int pair = 0; pair < PAIRS; ++pair)
        {
            for (int second = 0; second < 2; ++second)
            {
                cTcpClient client;
                const std::string line = "ASSET_TAG P" + std::to_string(pair) + (second ? "B" : "A") + "\r";
                if (client.Connect(port) && client.Send(line))
                {
                    sent.push_back(line);
                    ++sentCount;
                }
                client.Close();
                if (second == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(gapsUs[pair % 4]));
            }
            // The next pair once this one is through, as a test system waits for its commands.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        done = true;
    });
    std::vector<std::string> served;
    for (int ticks = 0; ticks < 4000 && !(done && served.size() >= sentCount); ++ticks)
        Tick(*eth, served);
    clients.join();
    EXPECT_EQ(sent.size(), 2u * PAIRS);
    EXPECT_EQ(served, sent);
}

TEST_F(Ethernet, ADesktopRunListensOnTheLoopbackAddressOnly)
{
    EXPECT_TRUE(ConnectsOn("127.0.0.1", port));
    EXPECT_FALSE(ConnectsOn("127.0.0.2", port)) << "reachable on another address of the machine";

    // On the instrument it listens on every interface.
    cPathRoot::Set("");
    ASSERT_TRUE(cPathRoot::IsInstrument());
    const bool listening = eth->Connect();
    cPathRoot::Set(root.Path());
    ASSERT_TRUE(listening);
    EXPECT_TRUE(ConnectsOn("127.0.0.2", port));
    EXPECT_TRUE(ConnectsOn("127.0.0.1", port));
}
