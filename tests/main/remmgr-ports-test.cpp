// The remote manager on its real ports: TCP on the loopback, the RS-232 and USB lines on
// pseudo-terminals, GPIB through the simulated interface module. Clients written here, apart
// from the instrument's code.
#include "instrument/main/remmgr.h"

#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/network-config.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/power-on-keys.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-gpib.h"
#include "tests/support/jump-clock.h"
#include "tests/support/pty.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace
{
// The devices behind the registry's ports, which live for the whole program.
struct sDevices
{
    // Everything a manager will look up by path is put in place here: the network settings file
    // with a port number found free at run time, the two pseudo-terminals under the serial device
    // names, and the bus with its GPIB module. SetUp calls Devices() before it builds a manager,
    // so the ports find these when they open.
    sDevices()
    {
        cNetworkConfig::Install(&net);
        tcpPort = FreeTcpPort();
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(tcpPort) + "\n");
        rs232.LinkAt("/dev/ttyS3");
        usb.LinkAt("/dev/ttyS0");
        bus.Add(gpib);
        bus.Open("/dev/ttyS2");
    }
    cTempRoot root;
    cRecordingNetworkConfig net;
    unsigned tcpPort = 0;
    cPty rs232;
    cPty usb;
    std::shared_ptr<cSimGpibInterface> gpib = std::make_shared<cSimGpibInterface>('1');
    cSimBus bus;
};

sDevices& Devices()
{
    static sDevices* devices = new sDevices(); // kept: the ports outlive every test
    return *devices;
}

struct RemotePorts : ::testing::Test
{
    void SetUp() override
    {
        Devices();
        cPowerOn store;
        // Command set 0 and terminator 0 give the replies the tests compare with: a leading blank
        // and CR LF at the end. They are stored before ConstructData, which takes its settings
        // from the store.
        store.Store(ePowerOn::REMOTE_COMMAND_SET, "0");
        store.Store(ePowerOn::TERM_CHAR, "0");
        mgr = std::make_unique<cRemoteMgr>();
        mgr->ConstructData();
        ASSERT_TRUE(tcp.Connect(Devices().tcpPort));
        // Drops errors queued while the ports were opened, since some tests expect cError::size()
        // to be exactly zero.
        cError::Clear();
    }
    void TearDown() override
    {
        tcp.Close();
        // Whatever a test left behind goes before the next one starts.
        mgr->setLoadCellReady(true);
        Serve(50);
        Devices().rs232.Read(0);
        Devices().usb.Read(0);
        Devices().gpib->ControllerReceive(0);
        cError::Clear();
    }

    // 5 ms ticks of the real loop for about this long.
    void Serve(int ms)
    {
        // The integer division sets the number of ticks: Serve(50) gives 10, Serve(20) gives 4,
        // and less than 5 ms gives none.
        for (int i = 0; i < ms / 5; ++i)
        {
            mgr->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Serves until every client has at least the bytes of its expectation (or 3 s pass).
    bool ServeUntil(const std::function<bool()>& done)
    {
        // The condition is tested before each tick, so one that already holds costs no tick. It
        // usually calls Collect(), which appends, so evaluating it once more for the return value
        // loses nothing.
        for (int i = 0; i < 600 && !done(); ++i)
        {
            mgr->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    // Members are destroyed in reverse order: the manager goes before the scoped clock, and that
    // before the clock it refers to.
    cJumpClock clock;
    cScopedClock scoped{clock};
    std::unique_ptr<cRemoteMgr> mgr;
    cTcpClient tcp;
    std::string fromTcp, fromRs232, fromUsb, fromGpib;

    // Appends instead of replacing, because a reply may cross a real port in pieces over several
    // ticks. A test that wants a fresh comparison empties the strings itself.
    void Collect()
    {
        fromTcp += tcp.Receive(0);
        fromRs232 += Devices().rs232.Read(0);
        fromUsb += Devices().usb.Read(0);
        fromGpib += Devices().gpib->ControllerReceive(0);
    }

    void SendAll(const std::string& line)
    {
        // The terminators differ by client: CR LF on TCP, CR on RS-232, LF on USB and GPIB. One
        // call thus also checks that each form ends a line.
        tcp.Send(line + "\r\n");
        Devices().rs232.Write(line + "\r");
        Devices().usb.Write(line + "\n");
        Devices().gpib->ControllerSend(0, line + "\n");
    }
};
} // namespace

TEST_F(RemotePorts, GateDiscardsWhatCameBeforeAndALaterReadyReportDropsNothing)
{
    SendAll("CMDSET?");
    // The clock counts microseconds, so 40 jumps of 1000000 make 40 s, short of the 60 s at which
    // the gate opens. The real sleep gives the bytes time to cross the sockets and terminals.
    for (int i = 0; i < 40; ++i)
    {
        mgr->Update();
        clock.Jump(1000000); // 40 s
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Collect();
    }
    SendAll("ERROR?");
    Serve(100);
    Collect();
    EXPECT_EQ(fromTcp + fromRs232 + fromUsb + fromGpib, "") << "nothing answered while the gate is closed";
    EXPECT_EQ(mgr->GetSerial()->InputSize() + mgr->GetUsb()->InputSize() + mgr->GetEthernet()->InputSize() +
                  mgr->GetGpib(0)->InputSize(),
              0u)
        << "nothing read while closed";
    EXPECT_EQ(Devices().gpib->CountToInstrument(0), 2u) << "the GPIB module keeps what came while closed";
    EXPECT_FALSE(mgr->IsGateOpen());

    // Adds 20 s to the 40 s already jumped, which reaches the 60 s limit. The single tick after it
    // must both open the gate and empty the GPIB module of its two waiting lines.
    clock.Jump(20000000);
    mgr->Update();
    EXPECT_TRUE(mgr->IsGateOpen());
    EXPECT_EQ(Devices().gpib->CountToInstrument(0), 0u);
    Serve(100);
    Collect();
    EXPECT_EQ(fromTcp + fromRs232 + fromUsb + fromGpib, "") << "lines from before the gate are dropped";

    SendAll("CMDSET?");
    // A blank, TOVRAK and CR LF make 9 bytes. Waiting for at least that many lets the exact
    // comparison below catch a surplus.
    EXPECT_TRUE(ServeUntil([&] {
        Collect();
        return fromGpib.size() >= 9 && fromTcp.size() >= 9 && fromRs232.size() >= 9 && fromUsb.size() >= 9;
    }));
    for (const std::string* got : {&fromTcp, &fromRs232, &fromUsb, &fromGpib})
        EXPECT_EQ(*got, " TOVRAK\r\n");

    // The load cell restarts and reports ready again while lines wait.
    fromTcp = fromRs232 = fromUsb = fromGpib = "";
    SendAll("ERROR?");
    // No tick runs during this sleep, so the lines are already waiting at the ports when the
    // second report comes. The awaited answer has 11 bytes: a blank, NO ERROR and CR LF.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    mgr->setLoadCellReady(true);
    EXPECT_TRUE(ServeUntil([&] {
        Collect();
        return fromGpib.size() >= 11 && fromTcp.size() >= 11 && fromRs232.size() >= 11 && fromUsb.size() >= 11;
    }));
    for (const std::string* got : {&fromTcp, &fromRs232, &fromUsb, &fromGpib})
        EXPECT_EQ(*got, " NO ERROR\r\n");
}

TEST_F(RemotePorts, ReadyReportOpensTheGateBeforeSixtySeconds)
{
    SendAll("CMDSET?");
    Serve(50);
    // The clock is not jumped in this test, so the report alone opens the gate. The first CMDSET?
    // came before it and must stay unanswered.
    mgr->setLoadCellReady(true);
    Serve(100);
    Collect();
    EXPECT_EQ(fromTcp + fromRs232 + fromUsb + fromGpib, "");
    SendAll("CMDSET?");
    EXPECT_TRUE(ServeUntil([&] {
        Collect();
        return fromGpib.size() >= 9 && fromTcp.size() >= 9 && fromRs232.size() >= 9 && fromUsb.size() >= 9;
    }));
    EXPECT_EQ(fromTcp + fromRs232 + fromUsb + fromGpib, " TOVRAK\r\n TOVRAK\r\n TOVRAK\r\n TOVRAK\r\n");
}

TEST_F(RemotePorts, RemoteStateFollowsTheTcpClient)
{
    mgr->setLoadCellReady(true);
    Serve(50);
    // Reading the change flag clears it, as the last two checks show; this call discards what the
    // start left in it.
    mgr->GetRemoteChange();
    EXPECT_TRUE(ServeUntil([&] { return mgr->GetRemoteState(); }));
    tcp.Close();
    EXPECT_TRUE(ServeUntil([&] { return !mgr->GetRemoteState(); }));
    EXPECT_TRUE(mgr->GetRemoteChange());
    EXPECT_FALSE(mgr->GetRemoteChange());
}

TEST_F(RemotePorts, AClientThatVanishesMidLineLeavesACleanPort)
{
    mgr->setLoadCellReady(true);
    // No terminator follows. Were these bytes kept for the next client, its line would read
    // CMDSCMDSET? and end as a syntax error instead of a reply.
    tcp.Send("CMDS");
    Serve(50);
    tcp.Close();
    Serve(50);
    ASSERT_TRUE(tcp.Connect(Devices().tcpPort));
    Serve(20);
    tcp.Send("CMDSET?\n");
    EXPECT_TRUE(ServeUntil([&] {
        Collect();
        return fromTcp.size() >= 9;
    }));
    EXPECT_EQ(fromTcp, " TOVRAK\r\n");
    EXPECT_EQ(cError::size(), 0u);
}

TEST_F(RemotePorts, GpibTalkRequestWithoutACommand)
{
    mgr->setLoadCellReady(true);
    Serve(30);
    // In the maker's set the request is answered as the reading query "?" (no head: 0).
    Devices().gpib->ControllerAddressToTalk(0);
    // The reading takes 17 bytes: a blank, the 14 characters of the number and CR LF.
    EXPECT_TRUE(ServeUntil([&] {
        Collect();
        return fromGpib.size() >= 17;
    }));
    EXPECT_EQ(fromGpib, " +0.0000000E+00\r\n");
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_EQ(mgr->GetRemoteHistorySize(), 1u) << "only the reply is recorded";
    // Takes the one entry out, so the later history check sees what the second request recorded.
    mgr->GetRemoteHistory();
    fromGpib.clear();

    mgr->SetCommandsets(cParser::CMDSET_HVX7000);
    Devices().gpib->ControllerAddressToTalk(0);
    EXPECT_TRUE(ServeUntil([&] {
        Collect();
        return fromGpib.size() >= 5;
    }));
    EXPECT_EQ(fromGpib, "? ?\r\n");
    EXPECT_EQ(cError::GetString(), "0, Communication Error - Bad Command");
    EXPECT_EQ(mgr->GetRemoteHistory(), "GPIB Out  : ? ?") << "the request itself is not recorded";
    EXPECT_EQ(mgr->GetLastSource(), SOURCE_GPIB);
    mgr->SetCommandsets(cParser::CMDSET_TOVRAK);
}

TEST_F(RemotePorts, FourClientsTenThousandCommandsEachRepliesOnceInOrder)
{
    // In the HVX7000 set an unknown line comes back with " ?": every reply is distinct.
    mgr->SetCommandsets(cParser::CMDSET_HVX7000);
    mgr->setLoadCellReady(true);
    Serve(30);
    constexpr int COUNT = 10000;
    constexpr int BATCH = 50;
    struct sClient
    {
        const char* name;
        std::function<void(const std::string&)> send;
        std::string* received;
        const char* end;
        int sent = 0;
        std::string expected;
    };
    std::vector<sClient> clients = {
        {"T", [&](const std::string& b) { tcp.Send(b); }, &fromTcp, "\r\n", 0, ""},
        {"R", [&](const std::string& b) { Devices().rs232.Write(b); }, &fromRs232, "\r", 0, ""},
        {"U", [&](const std::string& b) { Devices().usb.Write(b); }, &fromUsb, "\n", 0, ""},
        {"G", [&](const std::string& b) { Devices().gpib->ControllerSend(0, b); }, &fromGpib, "\n", 0, ""},
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < deadline)
    {
        done = true;
        for (auto& c : clients)
        {
            // A new batch once the previous one is answered.
            if (c.sent < COUNT && c.received->size() == c.expected.size())
            {
                std::string batch;
                for (int i = 0; i < BATCH && c.sent < COUNT; ++i, ++c.sent)
                {
                    // The letter and the running number make the line unique across ports: T7 must
                    // come back as "T7 ?", so a lost, doubled, swapped or misdirected reply shows.
                    const std::string line = std::string(c.name) + std::to_string(c.sent);
                    batch += line + c.end;
                    c.expected += line + " ?\r\n";
                }
                c.send(batch);
            }
            done = done && c.sent == COUNT && c.received->size() >= c.expected.size();
        }
        mgr->Update();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        Collect();
    }
    // Further ticks after the last expected byte, so that a doubled reply still arrives and upsets
    // the size check.
    Serve(50);
    Collect();
    for (const auto& c : clients)
    {
        EXPECT_EQ(c.sent, COUNT) << c.name;
        EXPECT_EQ(c.received->size(), c.expected.size()) << c.name;
        // Compared inside EXPECT_TRUE, so a failure does not print two strings of 88890 bytes.
        EXPECT_TRUE(*c.received == c.expected) << c.name << ": replies differ";
    }
    mgr->SetCommandsets(cParser::CMDSET_TOVRAK);
}
