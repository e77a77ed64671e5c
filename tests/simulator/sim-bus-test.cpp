// The simulated modules checked from the outside, with a plain terminal client of the test's
// own, so that the protocol tests can trust what the simulator puts on the wire.
#include "instrument/communications/protocol-constants.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-gpib.h"
#include "simulator/sim-module.h"
#include "simulator/sim-smart-head.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// A raw client on the linked device path.
class cClient
{
public:
    explicit cClient(const std::string& path)
    {
        // Non-blocking, so that waiting is left to poll with its time limit. A failure shows in
        // IsOpen, since the constructor reports nothing.
        fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        struct termios tio;
        // Without raw mode the terminal layer could echo the answers back to the simulator and
        // turn CR into LF, and the byte comparisons would fail.
        if (fd >= 0 && ::tcgetattr(fd, &tio) == 0)
        {
            ::cfmakeraw(&tio);
            ::tcsetattr(fd, TCSANOW, &tio);
        }
    }
    ~cClient()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool IsOpen() const { return fd >= 0; }
    // A short write counts as a failure. The ASSERT leaves only this function, so the calling test
    // goes on.
    void Send(const std::string& bytes) { ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

    // Reads until `count` bytes arrived or the time is up.
    std::string Receive(size_t count, int timeoutMs = 2000)
    {
        std::string got;
        // One deadline for the whole call: bytes that trickle in do not extend it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (got.size() < count)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                break;
            struct pollfd p = {fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0)
                break;
            // Checked before reading, so bytes still waiting when the device hangs up are not
            // returned.
            if (p.revents & (POLLHUP | POLLERR))
            {
                hungUp = true;
                break;
            }
            char buffer[512];
            // Asks for no more than is missing. Surplus bytes stay on the line, where a following
            // Silent or Receive finds them.
            const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, count - got.size()));
            if (n <= 0)
                break;
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }
    // Takes just as many bytes as expected, so anything sent after them goes unnoticed here.
    std::string ReceiveLike(const std::string& expected) { return Receive(expected.size()); }
    // Nothing arrives within a short while.
    bool Silent(int ms = 30) { return Receive(1, ms).empty(); }

    // Set by Receive when poll reports a hang-up or an error, and not cleared again.
    bool hungUp = false;

private:
    int fd = -1;
};

const std::string READY(1, MODULE_READY_CHARACTER);

class SimBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        module->SetReply("ID?", "TOVRAK,VIRTUAL,0000000,0.0");
        module->SetReply("?", "1013.2500");
        bus.Add(module);
        // The client can open the path only once the bus has linked it, hence this order.
        ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));
        client = std::make_unique<cClient>(root.Path() + "/dev/ttyUSB1");
        ASSERT_TRUE(client->IsOpen());
    }

    // The order matters: the temporary root exists before the bus opens its link there and
    // outlives it, and the client, declared last, is closed first. The test keeps its own pointer
    // to the module to switch it while the bus uses it.
    cTempRoot root;
    std::shared_ptr<cSimTableModule> module = std::make_shared<cSimTableModule>('1');
    cSimBus bus;
    std::unique_ptr<cClient> client;
};
} // namespace

TEST_F(SimBus, LinksTheDeviceUnderThePathRoot)
{
    EXPECT_EQ(bus.GetLinkPath(), root.Path() + "/dev/ttyUSB1");
    bus.Close();
    // Close has to take the link away too, not just stop answering.
    EXPECT_NE(::access((root.Path() + "/dev/ttyUSB1").c_str(), F_OK), 0);
}

TEST_F(SimBus, AnswersFromTheTable)
{
    // Queries are answered with address, keyword and value, the bare ? without a keyword, and
    // commands with the ready character alone. What stands before the # is skipped.
    struct
    {
        const char* frame;
        std::string answer;
    } const cases[] = {
        {"#1ID?\r", "1 ID TOVRAK,VIRTUAL,0000000,0.0\r\n"},
        {"#1?\r", "1 1013.2500\r\n"},
        {"#1ZC 1.5000000e+00\r", READY},
        {"noise#1SAVE\r", READY},
    };
    for (const auto& c : cases)
    {
        client->Send(c.frame);
        EXPECT_EQ(client->Receive(c.answer.size()), c.answer) << c.frame;
    }
    // The module is handed the text between address and CR. The bus records the raw bytes, noise
    // included.
    EXPECT_EQ(module->GetReceived(), (std::vector<std::string>{"ID?", "?", "ZC 1.5000000e+00", "SAVE"}));
    EXPECT_EQ(bus.GetReceivedBytes(), "#1ID?\r#1?\r#1ZC 1.5000000e+00\rnoise#1SAVE\r");
}

TEST_F(SimBus, UnknownQueriesAndOtherAddressesGetNothing)
{
    client->Send("#1XYZ?\r#2ID?\r");
    // The frame for address 2 counts as well, though no module has that address. Waiting first
    // makes the silence mean that both frames were handled and not that they are still under way.
    ASSERT_TRUE(bus.WaitForFrames(2, 2000000));
    EXPECT_TRUE(client->Silent());
}

TEST_F(SimBus, FaultSwitchesChangeTheAnswers)
{
    struct
    {
        const char* name;
        std::function<void(sSimFaults&)> fault; // the one switch turned on
        const char* frame;
        std::string answer; // "" for silence
    } const cases[] = {
        {"no reply", [](sSimFaults& f) { f.noReply = true; }, "#1ID?\r", ""},
        {"wrong echo", [](sSimFaults& f) { f.wrongEcho = true; }, "#1ID?\r", "1 XXID TOVRAK,VIRTUAL,0000000,0.0\r\n"},
        {"wrong address", [](sSimFaults& f) { f.wrongAddress = true; }, "#1?\r", "9 1013.2500\r\n"},
        {"garbage", [](sSimFaults& f) { f.garbage = "\xff\x01z"; }, "#1?\r", "\xff\x01z1 1013.2500\r\n"},
        {"missing ready", [](sSimFaults& f) { f.missingReady = true; }, "#1SAVE\r", ""},
        {"no terminator", [](sSimFaults& f) { f.noTerminator = true; }, "#1?\r", "1 1013.2500"},
    };
    // WaitForFrames counts from the opening of the bus, so the number grows over the cases: the
    // third case waits for frame 3.
    size_t frames = 0;
    for (const auto& c : cases)
    {
        // Starts from clean switches, so that the previous case's fault is off again.
        sSimFaults faults;
        c.fault(faults);
        module->SetFaults(faults);
        client->Send(c.frame);
        ASSERT_TRUE(bus.WaitForFrames(++frames, 2000000));
        if (c.answer.empty())
            EXPECT_TRUE(client->Silent()) << c.name;
        else
            EXPECT_EQ(client->Receive(c.answer.size()), c.answer) << c.name;
        // Catches surplus bytes, such as a CR LF that still follows in the no terminator case.
        EXPECT_TRUE(client->Silent(5)) << c.name;
    }
}

TEST_F(SimBus, LateAndHeldAnswersKeepTheirOrder)
{
    sSimFaults late;
    late.replyDelayUs = 40000;
    module->SetFaults(late);
    const auto start = std::chrono::steady_clock::now();
    client->Send("#1?\r");
    // The first frame must have been handled before the delay is switched off, or it might be
    // answered at once. The ready character of SAVE has no delay and must still come second.
    ASSERT_TRUE(bus.WaitForFrames(1, 2000000));
    module->SetFaults({});
    client->Send("#1SAVE\r");
    EXPECT_EQ(client->ReceiveLike("1 1013.2500\r\n" + READY), "1 1013.2500\r\n" + READY);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));

    sSimFaults hold;
    hold.holdReplies = true;
    module->SetFaults(hold);
    client->Send("#1?\r");
    // The two frames of the first half are counted too, so this is the third.
    ASSERT_TRUE(bus.WaitForFrames(3, 2000000));
    EXPECT_TRUE(client->Silent());
    EXPECT_EQ(bus.CountHeld(), 1u);
    bus.ReleaseHeld();
    EXPECT_EQ(client->ReceiveLike("1 1013.2500\r\n"), "1 1013.2500\r\n");
}

TEST_F(SimBus, AVanishedDeviceHangsUpAndComesBack)
{
    bus.Vanish();
    EXPECT_FALSE(bus.IsOpen());
    // The bytes do not matter; the call lets poll notice the hang-up.
    client->Receive(1, 500);
    EXPECT_TRUE(client->hungUp);
    ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));
    // The first client still holds the vanished device, so a new one has to open the path. The
    // module itself stayed on the bus.
    cClient again(root.Path() + "/dev/ttyUSB1");
    again.Send("#1?\r");
    EXPECT_EQ(again.ReceiveLike("1 1013.2500\r\n"), "1 1013.2500\r\n");
}

TEST_F(SimBus, InjectedBytesGoOutAsTheyStand)
{
    // The length is given because the text begins with a NUL, at which a plain C string would end.
    bus.Inject(std::string("\0\x06junk\n", 7));
    EXPECT_EQ(client->ReceiveLike(std::string("\0\x06junk\n", 7)), std::string("\0\x06junk\n", 7));
}

TEST_F(SimBus, HeadMemoryIsWrittenLineByLineAndReadBack)
{
    auto head = std::make_shared<cSimSmartHead>();
    module->SetBehind(head);
    // The first # and the * address the frame, the second # belongs to the head's command. It
    // opens area 1 and brings the first line along; each line is acknowledged with an r.
    client->Send("#*#$HD1 SN:123\r");
    EXPECT_EQ(client->ReceiveLike("r"), "r");
    // While the write is open this is a line of text, in spite of its question mark.
    client->Send("#*MODEL:KLT?\r");
    EXPECT_EQ(client->ReceiveLike("r"), "r");
    client->Send("#*@\r");
    EXPECT_EQ(client->ReceiveLike("r"), "r");
    // The area is filled once @ has ended the write. Lines are kept with LF but read back with CR
    // and a closing @, without the module's address.
    EXPECT_EQ(head->GetArea(1), "SN:123\nMODEL:KLT?\n");
    client->Send("#1HD1?\r");
    EXPECT_EQ(client->ReceiveLike("SN:123\rMODEL:KLT?\r@"), "SN:123\rMODEL:KLT?\r@");

    sSimHeadFaults failing;
    failing.errorAtLine = 2;
    head->SetHeadFaults(failing);
    client->Send("#*#$HD1 A:1\r#*B:2\r");
    EXPECT_EQ(client->ReceiveLike("re"), "re");
    client->Send("#*MET 1\r"); // the write was abandoned: an ordinary global command again
    EXPECT_EQ(client->ReceiveLike(READY), READY);
    EXPECT_EQ(head->GetArea(1), "SN:123\nMODEL:KLT?\n");
}

TEST_F(SimBus, GlobalFramesGoToTheModuleAtStarFirst)
{
    auto vacuum = std::make_shared<cSimTableModule>('*');
    vacuum->SetReply("?", "0.0001200");
    bus.Add(vacuum);
    client->Send("#*?\r");
    EXPECT_EQ(client->ReceiveLike("* 0.0001200\r\n"), "* 0.0001200\r\n");
    // The module at address 1 must not see the global query as well, or two answers would meet on
    // the line.
    EXPECT_EQ(module->CountReceived(), 0u);
}

TEST(SimGpib, ServesTheControllerThroughItsCommands)
{
    cTempRoot root;
    auto gpib = std::make_shared<cSimGpibInterface>('1');
    cSimBus bus;
    bus.Add(gpib);
    ASSERT_TRUE(bus.Open("/dev/ttyS2"));
    cClient client(root.Path() + "/dev/ttyS2");

    client.Send("#1ID?\r");
    EXPECT_EQ(client.ReceiveLike("1 ID TOVRAK,GPIB488,0000001,2.13\r\n"), "1 ID TOVRAK,GPIB488,0000001,2.13\r\n");

    // GPIB primary addresses end at 30. The 31 is acknowledged like the 12, but the query shows
    // that 12 was kept.
    client.Send("#1PA0 12\r#1PA0 31\r#1PA0?\r");
    EXPECT_EQ(client.ReceiveLike(READY + READY + "1 PA0 12\r\n"), READY + READY + "1 PA0 12\r\n");
    EXPECT_EQ(gpib->GetPrimaryAddress(0), 12u);

    gpib->ControllerSend(0, "*IDN?\n");
    gpib->ControllerAddressToTalk(0);
    gpib->SetRemote(0, true);
    client.Send("#1GS0?\r");
    // The 7 is not a length: the hex text holds six bytes, *IDN? and LF. Asking hands the text out
    // once, so the next answer has none and its number has dropped to 4. GS1 shows that the other
    // port is unaffected.
    EXPECT_EQ(client.ReceiveLike("1 GS0 7 2A49444E3F0A\r\n"), "1 GS0 7 2A49444E3F0A\r\n");
    client.Send("#1GS0?\r#1GS1?\r");
    EXPECT_EQ(client.ReceiveLike("1 GS0 4\r\n1 GS1 0\r\n"), "1 GS0 4\r\n1 GS1 0\r\n");

    // Hex again in this direction: 31 0D 0A reaches the controller as 1, CR, LF.
    client.Send("#1GW0 310D0A\r");
    EXPECT_EQ(client.ReceiveLike(READY), READY);
    EXPECT_EQ(gpib->ControllerReceive(0), "1\r\n");
}
