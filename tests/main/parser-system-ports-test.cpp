// The instrument and system commands against the instrument's own ports and simulated modules:
// a TCP client of the test's own on the loopback and a terminal on the RS-232 port, the GPIB
// interface module on its line, and the sensor board with its environmental module on port 18
// under the real sensor board object. The network is the recording stand-in.
#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/network-config.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/power-on-keys.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-gpib.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-sensor-board.h"
#include "tests/support/jump-clock.h"
#include "tests/support/pty.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>

namespace
{
// The devices behind the registry's ports, which live for the whole program.
struct sDevices
{
    sDevices()
    {
        cNetworkConfig::Install(&net);
        tcpPort = FreeTcpPort();
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(tcpPort) + "\n");
        rs232.LinkAt("/dev/ttyS3");
        usb.LinkAt("/dev/ttyS0");
        gpibBus.Add(gpib);
        gpibBus.Open("/dev/ttyS2");
        boardBus.Add(board);
        boardBus.Add(vacuum);
        boardBus.Open("/dev/ttyUSB1");
    }
    cTempRoot root;
    cRecordingNetworkConfig net;
    unsigned tcpPort = 0;
    cPty rs232;
    cPty usb;
    std::shared_ptr<cSimGpibInterface> gpib = std::make_shared<cSimGpibInterface>('1');
    cSimBus gpibBus;
    std::shared_ptr<cSimSensorBoard> board = std::make_shared<cSimSensorBoard>();
    std::shared_ptr<cSimVacuumSensor> vacuum = std::make_shared<cSimVacuumSensor>();
    cSimBus boardBus;
};

sDevices& Devices()
{
    static sDevices* devices = new sDevices(); // kept: the ports outlive every test
    return *devices;
}


struct SystemPorts : ::testing::Test
{
    void SetUp() override
    {
        sDevices& d = Devices();
        d.board->Reset();
        d.board->SetTimeSource([this] { return clock.NowMicroseconds(); });
        d.vacuum->Reset();
        d.vacuum->SetAbsoluteBase(false); // a gauge base
        d.net.calls.clear();
        d.net.refuseDhcp = false;
        instrument = std::make_unique<cInstrumentMgr>();
        cObjects::instrumentMgr = instrument.get();
        instrument->ConstructData();
        board = std::make_unique<cSensorBoard>(COMM_USB_1);
        cObjects::sensorBoard = board.get();
        remote = std::make_unique<cRemoteMgr>();
        cObjects::remoteMgr = remote.get();
        remote->ConstructData();
        remote->setLoadCellReady(true);
        ASSERT_TRUE(tcp.Connect(remote->GetEthernet()->GetPort()));
        Serve(20);
        cError::Clear();
    }
    void TearDown() override
    {
        tcp.Close();
        remote->GetEthernet()->SetTunnelPort(nullptr);
        // The next test finds the port where the program put it.
        remote->GetEthernet()->SetPort(Devices().tcpPort);
        Serve(20);
        Devices().rs232.Read(0);
        cObjects::remoteMgr = nullptr;
        remote.reset();
        cObjects::sensorBoard = nullptr;
        board.reset();
        Devices().board->Reset();
        cObjects::instrumentMgr = nullptr;
        instrument.reset();
        cError::Clear();
    }

    // 5 ms ticks of the real loop for about this long.
    void Serve(int ms)
    {
        for (int i = 0; i < ms / 5; ++i)
        {
            remote->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Serves until the text received ends with a line end (or 3 s pass); the text.
    static std::string Until(const std::function<std::string()>& receive, const std::function<void()>& serve)
    {
        std::string got;
        for (int i = 0; i < 600; ++i)
        {
            serve();
            got += receive();
            if (!got.empty() && got.back() == '\n')
                return got;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
    // A line and what comes back: its reply, or for a line that sends none the answer of the
    // ERROR? sent right behind it (" NO ERROR" when it queued nothing).
    std::string Tcp(const std::string& line)
    {
        tcp.Send(WithErrorQuery(line));
        return Until([this] { return tcp.Receive(0); }, [this] { remote->Update(); });
    }
    std::string Serial(const std::string& line)
    {
        Devices().rs232.Write(WithErrorQuery(line));
        return Until([] { return Devices().rs232.Read(0); }, [this] { remote->Update(); });
    }
    // The board as after the sensor manager's start-up: its monitor's sensors found, then the
    // monitor through the board, so that it polls the environment.
    void StartMonitor()
    {
        cEnvironmentalMonitor* emm = board->getEMM();
        for (cSensor* s : {static_cast<cSensor*>(emm->getHeadTempProbe()), static_cast<cSensor*>(emm->getEMMBaro()),
                           static_cast<cSensor*>(emm->getEMMTemp()), static_cast<cSensor*>(emm->getEMMRH())})
            s->connect();
        ASSERT_TRUE(board->InitializeEMM());
    }
    // Board steps, each after this much time. What the board asked is answered before time
    // moves on (up to half a second of real time each), so that a busy machine does not make
    // the module late.
    void Step(int steps, int64_t us)
    {
        cProtocolTovrak* p = board->getProtocol();
        const cComm& port = p->GetDevice();
        for (int i = 0; i < steps; ++i)
        {
            clock.Jump(us);
            board->Update();
            if (!p->isReadyForAsyncQuery() && !p->ResponseAvailable() && port.InputSize() == 0)
            {
                struct pollfd fd = {port.GetFileDescriptor(), POLLIN, 0};
                ::poll(&fd, 1, 500);
            }
        }
    }
    static std::string WithErrorQuery(const std::string& line)
    {
        return line.find('?') == std::string::npos ? line + "\r\nERROR?\r\n" : line + "\r\n";
    }

    cJumpClock clock;
    cScopedClock scoped{clock};
    std::unique_ptr<cInstrumentMgr> instrument;
    std::unique_ptr<cSensorBoard> board;
    std::unique_ptr<cRemoteMgr> remote;
    cTcpClient tcp;
};

struct sCase
{
    std::string line;
    std::string reply;
};
} // namespace

TEST_F(SystemPorts, VersionsAndTheSensorBoardsIdentity)
{
    EXPECT_EQ(Tcp("VERSIONS?"), " INST:1.8.0;GPIB:2.13\r\n");
    EXPECT_EQ(Tcp("SENSORBD_ID?"), " TOVRAK,SENSOR BOARD,2000456,V2.01\r\n");
    EXPECT_EQ(Tcp("SENSORBD_SN?"), " 2000456\r\n");
    EXPECT_EQ(Tcp("SENSORBD_VERSION?"), " 2.01\r\n");
}


TEST_F(SystemPorts, SerialSettingsApplyToBothSerialPorts)
{
    const std::string pe = " PARAMETER ERROR: ";
    const sCase cases[] = {
        {"SBAUD 9600", " NO ERROR\r\n"}, {"SBAUD?", " 9600\r\n"},      {"SBAUD 1234", pe + "1234\r\n"},
        {"SBAUD?", " 9600\r\n"},         {"SDATA 8", " NO ERROR\r\n"}, {"SDATA?", " 8\r\n"},
        {"SDATA 9", pe + "9\r\n"},       {"SSTOP 2", " NO ERROR\r\n"}, {"SSTOP?", " 2\r\n"},
        {"SSTOP 3", pe + "3\r\n"},       {"SSTOP?", " 2\r\n"},         {"SPARITY EVEN", " NO ERROR\r\n"},
        {"SPARITY?", " EVEN\r\n"},       {"SPARITY MARK", pe + "MARK\r\n"}, {"SPARITY?", " EVEN\r\n"},
        {"SPARITY NONE", " NO ERROR\r\n"}, {"SPARITY?", " NONE\r\n"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Serial(c.line), c.reply) << c.line;
    // The USB remote port follows, and the settings are stored.
    const sCommParam& usb = cCommRs232::parameters[remote->GetUsb()->GetDeviceNumber()];
    EXPECT_EQ(usb.baud, BAUD_9600);
    EXPECT_EQ(usb.stop, STOP_2);
    cPowerOn store;
    unsigned baud = 0;
    ASSERT_TRUE(store.Restore(ePowerOn::SERIAL_BAUD, &baud));
    EXPECT_EQ(baud, static_cast<unsigned>(BAUD_9600));
}

TEST_F(SystemPorts, EchoTakesOnlyABoolean)
{
    EXPECT_EQ(Tcp("ECHO ON"), " NO ERROR\r\n");
    EXPECT_EQ(Tcp("ECHO?"), " ON\r\n");
    EXPECT_EQ(Serial("KEYLOCK?"), "KEYLOCK?\r\n NO\r\n") << "the terminal sees what it typed";
    // Any text reads as a boolean for the port; one that is none leaves the echo as it is.
    EXPECT_EQ(Tcp("ECHO BANANA"), " PARAMETER ERROR: BANANA\r\n");
    EXPECT_EQ(Tcp("ECHO?"), " ON\r\n");
    EXPECT_EQ(Tcp("ECHO OFF"), " NO ERROR\r\n");
    EXPECT_EQ(Serial("KEYLOCK?"), " NO\r\n");
}

TEST_F(SystemPorts, GpibAddressGoesToTheInterfaceModule)
{
    EXPECT_EQ(Tcp("ADDRESS 7"), " NO ERROR\r\n");
    EXPECT_EQ(Devices().gpib->GetPrimaryAddress(0), 7u);
    EXPECT_EQ(Tcp("ADDRESS?"), " 7\r\n");
    EXPECT_EQ(Tcp("ADDRESS 31"), " PARAMETER ERROR: 31\r\n");
    EXPECT_EQ(Tcp("ADDRESS?"), " 7\r\n");
    // No number reads as 0, which is no primary address.
    EXPECT_EQ(Tcp("ADDRESS TEN"), " PARAMETER ERROR: TEN\r\n");
    EXPECT_EQ(Devices().gpib->GetPrimaryAddress(0), 7u);
}

TEST_F(SystemPorts, NetworkSettersOverTheSerialPort)
{
    cRecordingNetworkConfig& net = Devices().net;
    const std::string pe = " PARAMETER ERROR: ";
    const sCase cases[] = {
        {"IP?", " 192.168.1.100\r\n"},
        {"IP 10.0.0.5", " NO ERROR\r\n"},
        {"IP?", " 10.0.0.5\r\n"},
        // Neither takes the instrument off the network.
        {"IP 0.0.0.0", pe + "0.0.0.0\r\n"},
        {"IP 255.255.255.255", pe + "255.255.255.255\r\n"},
        {"IP 10.0.0.256", pe + "10.0.0.256\r\n"},
        {"IP?", " 10.0.0.5\r\n"},
        {"NETMASK 255.255.0.0", " NO ERROR\r\n"},
        {"NETMASK?", " 255.255.0.0\r\n"},
        {"NETMASK 255.0.255.0", pe + "255.0.255.0\r\n"},
        {"NETMASK?", " 255.255.0.0\r\n"},
        {"GATEWAY 10.0.0.1  ", " NO ERROR\r\n"}, // trimmed
        {"GATEWAY?", " 10.0.0.1\r\n"},
        {"GATEWAY 10.0", pe + "10.0\r\n"},
        {"DHCP?", " NO\r\n"},
        {"DHCP BANANA", pe + "BANANA\r\n"},
        {"DHCP?", " NO\r\n"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Serial(c.line), c.reply) << c.line;
    EXPECT_NE(Devices().root.ReadFile("/media/sdcard1/nvmem/.ifconfig").find("netmask=255.255.0.0"), std::string::npos);
    // A network setting taken asks the screen to show it; one refused does not.
    instrument->getUpdateDisplay();
    EXPECT_EQ(Serial("NETMASK 255.255.255.0"), " NO ERROR\r\n");
    EXPECT_TRUE(instrument->getUpdateDisplay());
    EXPECT_EQ(Serial("NETMASK 255.255.255.255"), pe + "255.255.255.255\r\n");
    EXPECT_FALSE(instrument->getUpdateDisplay());

    // No DHCP client: refused, the stored addresses stay applied and DHCP stays off.
    net.refuseDhcp = true;
    net.calls.clear();
    EXPECT_EQ(Serial("DHCP ON"), pe + "ON\r\n");
    EXPECT_EQ(Serial("DHCP?"), " NO\r\n");
    EXPECT_EQ(Serial("IP?"), " 10.0.0.5\r\n");
    ASSERT_FALSE(net.calls.empty());
    EXPECT_EQ(net.calls.back().what + " " + net.calls.back().value, "gateway 10.0.0.1");
    EXPECT_NE(Devices().root.ReadFile("/media/sdcard1/nvmem/.ifconfig").find("dhcp=0"), std::string::npos);

    net.refuseDhcp = false;
    net.address = "172.16.0.9";
    EXPECT_EQ(Serial("DHCP ON"), " NO ERROR\r\n");
    EXPECT_EQ(Serial("DHCP?"), " YES\r\n");
    EXPECT_EQ(Serial("IP?"), " 172.16.0.9\r\n") << "the lease's address";
    EXPECT_EQ(Serial("DHCP OFF"), " NO ERROR\r\n");
}

TEST_F(SystemPorts, PortMovesTheServerOnlyWhereItCanListen)
{
    const unsigned before = remote->GetEthernet()->GetPort();
    EXPECT_EQ(Tcp("PORT?"), " " + std::to_string(before) + "\r\n");
    EXPECT_EQ(Tcp("PORT 80"), " PARAMETER ERROR: 80\r\n");

    // A port another program listens on: refused, the server stays where it was (the client
    // that asked goes with the attempt and finds the answer when it comes back).
    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(other, 0);
    const unsigned taken = FreeTcpPort();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(taken));
    ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(other, 1), 0);
    tcp.Send("PORT " + std::to_string(taken) + "\r\n");
    Serve(50);
    tcp.Close();
    ::close(other);
    ASSERT_TRUE(tcp.Connect(before));
    Serve(50);
    const std::string errors = Tcp("ERROR?") + Tcp("ERROR?");
    EXPECT_NE(errors.find("PARAMETER ERROR: " + std::to_string(taken)), std::string::npos) << errors;
    EXPECT_EQ(Tcp("PORT?"), " " + std::to_string(before) + "\r\n");
    EXPECT_EQ(Devices().root.ReadFile("/media/sdcard1/nvmem/.ifconfig").find("port=" + std::to_string(taken)),
              std::string::npos);

    // A free port: taken and stored; the client comes back there.
    const unsigned moved = FreeTcpPort();
    tcp.Send("PORT " + std::to_string(moved) + "\r\n");
    Serve(50);
    tcp.Close();
    ASSERT_TRUE(tcp.Connect(moved));
    Serve(50);
    EXPECT_EQ(Tcp("PORT?"), " " + std::to_string(moved) + "\r\n");
    EXPECT_NE(Devices().root.ReadFile("/media/sdcard1/nvmem/.ifconfig").find("port=" + std::to_string(moved)),
              std::string::npos);
}

TEST_F(SystemPorts, MotorStateAndCurrent)
{
    const std::regex sci(R"( [+-]\d\.\d{7}E[+-]\d{2}\r\n)");
    StartMonitor();
    EXPECT_EQ(Tcp("MOTOR_STATE?"), " OFF\r\n");
    EXPECT_EQ(Tcp("MOTOR_STATE MAYBE"), " PARAMETER ERROR: MAYBE\r\n");
    Devices().board->ClearReceived();
    EXPECT_EQ(Tcp("MOTOR_STATE ON"), " NO ERROR\r\n");
    const auto received = Devices().board->GetReceived();
    EXPECT_NE(std::find_if(received.begin(), received.end(),
                           [](const std::string& c) { return c.rfind("MOT ", 0) == 0 && c != "MOT 0"; }),
              received.end());
    // The motor comes up to speed in the board's spin time.
    for (int i = 0; i < 200 && board->getMotorState() != Ui::MOTOR_ON; ++i)
        Step(1, 50000);
    EXPECT_EQ(Tcp("MOTOR_STATE?"), " ON\r\n");
    const std::string current = Tcp("MOTOR_CURRENT?");
    EXPECT_TRUE(std::regex_match(current, sci)) << current;
    EXPECT_TRUE(std::regex_match(Tcp("MOTOR_CURRENT_PEAK?"), sci));
    EXPECT_EQ(Tcp("MOTOR_CURRENT_PEAKRESET"), " NO ERROR\r\n");
    EXPECT_EQ(Tcp("MOTOR_CURRENT_PEAK?"), Tcp("MOTOR_CURRENT?"));
    EXPECT_EQ(Tcp("MOTOR_STATE OFF"), " NO ERROR\r\n");
}

TEST_F(SystemPorts, EnvironmentWithinToleranceOnlyAfterBothCalibrationsAndTheHoldOff)
{
    StartMonitor();
    cEnvironmentalMonitor* emm = board->getEMM();
    auto poll = [this] { Step(20, 15000); };
    poll();
    EXPECT_EQ(Tcp("EMM_WITHIN_TOLERANCE?"), " NO\r\n") << "never calibrated";
    emm->setCalibrationValues(LOADCELL_CAL_ZERO);
    emm->setCalibrationValues(LOADCELL_CAL_SPAN);
    EXPECT_EQ(Tcp("EMM_WITHIN_TOLERANCE?"), " NO\r\n") << "within the hold-off";
    clock.Jump(3000000);
    poll();
    // No load cell here, which the monitor counts as out of tolerance: that is not asked.
    EXPECT_EQ(Tcp("EMM_WITHIN_TOLERANCE?"), " YES\r\n");

    sSimEnvReadings r = Devices().board->GetEnvironmental()->GetReadings();
    r.ambientTemp += 10.0;
    Devices().board->GetEnvironmental()->SetReadings(r);
    // The monitor's filter follows in a while; 2 degrees is twice the limit.
    const double calibrated = emm->getAmbientTemp().get_double(DEG_C);
    for (int i = 0; i < 400 && emm->getAmbientTemp().get_double(DEG_C) < calibrated + 2.0; ++i)
        Step(1, 15000);
    EXPECT_EQ(Tcp("EMM_WITHIN_TOLERANCE?"), " NO\r\n");
}

TEST_F(SystemPorts, TunnelPassesBytesToTheSensorBoardUntilTheClientStopsIt)
{
    instrument->setCalDisable(false);
    EXPECT_EQ(Tcp("TUNNEL SENSOR_BOARD"), " FAILED COMMAND ERROR: FACTORY CALIBRATION NOT ENABLED\r\n")
        << "no factory right";
    instrument->enableFactoryCal(true);
    tcp.Send("tunnel sensor_board\r\n");
    Serve(20);
    cComm* boardPort = cCommunicationsMgr::GetComm(COMM_USB_1);
    ASSERT_EQ(remote->GetEthernet()->GetTunnelPort(), boardPort);
    // The board's own cycle keeps off the line meanwhile.
    Devices().board->ClearReceived();
    board->Update();
    clock.Jump(cComm::TUNNEL_SETTLE_US);
    Serve(20);

    tcp.Send("#1ID?\r");
    const std::string answer = Until([this] { return tcp.Receive(0); }, [this] { remote->Update(); });
    EXPECT_EQ(answer, "1 ID TOVRAK,SENSOR BOARD,2000456,V2.01\r\n");
    EXPECT_EQ(Devices().board->GetReceived(), std::vector<std::string>{"ID?"}) << "only the client's frame";

    EXPECT_EQ(Tcp("Tunnel_Stop\r\nKEYLOCK?"), " NO\r\n");
    EXPECT_EQ(remote->GetEthernet()->GetTunnelPort(), nullptr);
    EXPECT_FALSE(boardPort->IsLocked()) << "the board has its line back";
}
