/*
 * Checks the network settings code from text to process: parsing of addresses, netmasks, the
 * kernel's route table and MAC addresses, storing of settings, and start and stop of the DHCP
 * client. Parsers are fed strings directly, while the Linux class reads files that a temporary
 * root puts in place of the real /sys and /proc. Programs go to a recording runner, so no DHCP
 * client is started; only the stop test signals a real process, a child it forks itself. Root and
 * runner must be set up before the calls that use them.
 */
#include "instrument/communications/network-config.h"
#include "instrument/utility/program-runner.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

TEST(DottedQuad, OnlyStrictFourGroupAddressesPass)
{
    struct
    {
        const char* text;
        const char* canonical; // nullptr: refused
    } const cases[] = {
        {"192.168.1.10", "192.168.1.10"},
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"192.168.1.300", nullptr},
        {"1.2.3.4 x", nullptr},
        {" 1.2.3.4", nullptr},
        {"1.2.3.4\n", nullptr},
        {"1.2.3", nullptr},
        {"1.2.3.4.5", nullptr},
        {"1..2.3", nullptr},
        {"0x1.2.3.4", nullptr},
        {"01.2.3.4", nullptr},
        {"1.2.3.-4", nullptr},
        {"", nullptr},
        {"1.2.3.4;reboot", nullptr},
    };
    for (const auto& c : cases)
    {
        // The marker shows that a refused address leaves the caller's string as it was.
        std::string canonical = "untouched";
        EXPECT_EQ(ParseDottedQuad(c.text, canonical), c.canonical != nullptr) << c.text;
        EXPECT_EQ(canonical, c.canonical != nullptr ? c.canonical : "untouched") << c.text;
    }
    // Eight characters: the seven of the address and a NUL. Code that stopped at the NUL, as C
    // string functions do, would accept it.
    std::string out;
    EXPECT_FALSE(ParseDottedQuad(std::string("1.2.3.4\0", 8), out));
}

TEST(DottedQuad, NetmasksAreContiguousAndNeitherEmptyNorFull)
{
    // A valid mask is a run of ones followed by zeros, with at least one of each. 240 is 11110000
    // and passes; 253 is 11111101, with a one after a zero, and fails.
    struct
    {
        const char* mask;
        bool valid;
    } const cases[] = {
        {"255.255.255.0", true},  {"255.255.255.254", true}, {"128.0.0.0", true},   {"255.255.240.0", true},
        {"255.0.255.0", false},   {"0.0.0.0", false},        {"255.255.255.255", false},
        {"255.255.255.1", false}, {"0.255.255.255", false},  {"255.255.253.0", false}, {"nonsense", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNetmask(c.mask), c.valid) << c.mask;
}

TEST(RouteTable, DefaultGatewayOfTheNamedInterfaces)
{
    // The kernel prints addresses in hex with the bytes reversed on a little-endian machine:
    // 0101A8C0 is C0 A8 01 01 read backwards, 192.168.1.1. The first eth0 row has a destination
    // other than zero, so it is no default route and is passed over; the padded gateway in the
    // second must still be read.
    const std::string table =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
        "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "eth0\t00000000\t FE01A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    EXPECT_EQ(ParseDefaultGateway(table, "eth"), "192.168.1.254");
    EXPECT_EQ(ParseDefaultGateway(table, "wlan"), "192.168.1.1");
    EXPECT_EQ(ParseDefaultGateway(table, "usb"), "");
    EXPECT_EQ(ParseDefaultGateway("", "eth"), "");
    EXPECT_EQ(ParseDefaultGateway("h\neth0\t00000000\tZZZZZZZZ\t3\t0\t0\t0\t00000000\n", "eth"), "");
}

TEST(MacAddress, FormattedAsSixGroupsOrZeros)
{
    EXPECT_EQ(FormatMacAddress("00:1a:2b:3c:4d:5e\n"), "00-1A-2B-3C-4D-5E");
    // Too few groups, wrong separator, a digit that is not hex, and too many groups: each gives
    // the zero address instead of a partial one.
    for (const char* bad : {"", "00:1a:2b:3c:4d", "00-1a-2b-3c-4d-5e", "00:1a:2b:3c:4d:5g", "00:1a:2b:3c:4d:5e:6f"})
        EXPECT_EQ(FormatMacAddress(bad), "00-00-00-00-00-00") << bad;
}

TEST(NetworkSettings, StoredTextRoundTripsAndBadValuesKeepDefaults)
{
    cTempRoot root;
    sNetworkSettings s;
    s.address = "10.1.2.3";
    s.netmask = "255.255.0.0";
    s.gateway = "10.1.0.1";
    s.dhcp = true;
    s.port = 50000;
    ASSERT_TRUE(s.Save(".ifconfig"));
    sNetworkSettings back;
    ASSERT_TRUE(back.Load(".ifconfig"));
    EXPECT_EQ(back.Format(), s.Format());

    sNetworkSettings bad;
    // Each line is refused by itself, so the result equals a fresh object. Both port values are
    // out of the accepted range, one too low and one above 65535.
    bad.Parse("address=1.2.3.999\nnetmask=255.0.255.0\ngateway=x\ndhcp=yes\nport=80\nport=99999\nnoise\n");
    EXPECT_EQ(bad.Format(), sNetworkSettings().Format());

    sNetworkSettings missing;
    EXPECT_FALSE(missing.Load(".iwconfig"));
    // A name that climbs out of the settings directory is refused.
    EXPECT_FALSE(missing.Save("../escape"));
}

TEST(LinuxNetworkConfig, ReadsRouteAndMacUnderTheRootAndRunsTheDhcpClientByArguments)
{
    cTempRoot root;
    ASSERT_TRUE(root.WriteFile("/sys/class/net/eth0/address", "02:42:ac:11:00:02\n"));
    ASSERT_TRUE(root.WriteFile("/proc/net/route", "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n"
                                                  "eth0\t00000000\t0100000A\t0003\t0\t0\t0\t00000000\n"));
    cLinuxNetworkConfig net;
    EXPECT_EQ(net.GetMacAddress("eth0"), "02-42-AC-11-00-02");
    EXPECT_EQ(net.GetMacAddress("../eth0"), "00-00-00-00-00-00");
    EXPECT_EQ(net.GetDefaultGateway("eth"), "10.0.0.1");

    // Installed before the start call, so the command is only recorded.
    cRecordingProgramRunner runner;
    cScopedProgramRunner scoped(runner);
    EXPECT_TRUE(net.StartDhcpClient("eth0"));
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].program, cLinuxNetworkConfig::DHCP_CLIENT);
    EXPECT_EQ(runner.calls[0].args.at(0), "-i");
    EXPECT_EQ(runner.calls[0].args.at(1), "eth0");
    EXPECT_LE(runner.calls[0].timeoutMs, 10000);
    // Refused before the runner is reached, so the count of calls stays at one.
    EXPECT_FALSE(net.StartDhcpClient("eth0; rm -rf /"));
    EXPECT_EQ(runner.calls.size(), 1u);
}

TEST(LinuxNetworkConfig, StopsOnlyADhcpClient)
{
    cTempRoot root;
    // A live process to aim at: the child sleeps until a signal ends it. It leaves by _exit so
    // that it never runs the test program's exit handlers.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::pause();
        ::_exit(0);
    }
    const std::string pid = std::to_string(child);
    ASSERT_TRUE(root.WriteFile(cLinuxNetworkConfig::DhcpPidFile("eth0"), pid + "\n"));
    // The pid file alone is not enough, since a pid can be reused by another program; the name
    // under /proc decides whether it is signalled.
    ASSERT_TRUE(root.WriteFile("/proc/" + pid + "/comm", "sleep\n"));
    cLinuxNetworkConfig net;
    net.StopDhcpClient("eth0");
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0); // not a DHCP client: left alone

    ASSERT_TRUE(root.WriteFile("/proc/" + pid + "/comm", "udhcpc\n"));
    net.StopDhcpClient("eth0");
    // Waits without WNOHANG because the signal may take a moment to act; this also reaps the
    // child.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

TEST(NetworkConfigSeam, DesktopAndTestsGetTheStandIn)
{
    cTempRoot root;
    EXPECT_NE(dynamic_cast<cRecordingNetworkConfig*>(&cNetworkConfig::Get()), nullptr);
    cRecordingNetworkConfig mine;
    cScopedNetworkConfig scoped(mine);
    EXPECT_EQ(&cNetworkConfig::Get(), &mine);
}
