// The balance protocol engine: on an in-memory port under the test clock (time-outs, queueing,
// recording, resynchronisation, bounds), and over a pseudo-terminal with the simulated
// Sartorius module answering on its own thread.
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>
#include <thread>

namespace
{
std::string Bytes(const char* hex)
{
    std::string out;
    std::istringstream in(hex);
    unsigned v;
    while (in >> std::hex >> v)
        out += static_cast<char>(v);
    return out;
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char b[4];
    for (unsigned char c : bytes)
    {
        std::snprintf(b, sizeof b, out.empty() ? "%02X" : " %02X", c);
        out += b;
    }
    return out;
}

using cXBPIFunction = cProtocolSartorius::cXBPIFunction;

const char* const ACK = "03 41 00 44";
const char* const FLOAT_ONE = "08 41 35 3F 80 00 00 00 3D";           // 1.0
const char* const STATUS_NOT_READY = "04 41 01 01 47";                // code 1
const char* const UNSIGNED_255 = "04 41 21 FF 65";

class XbpiEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cError::Clear();
        cProtocol::AnyTimeoutsOccurred();
        cProtocol::AnyErrorsOccurred();
        ASSERT_TRUE(port.Connect());
    }

    void Reply(const char* hex) { port.Inject(Bytes(hex)); }
    std::string Sent() { return Hex(port.TakeWritten()); }

    // Runs Update once after moving the clock on.
    bool UpdateAfter(int64_t us)
    {
        clock.Advance(us);
        return sar.Update();
    }

    // The module answers every request at once with these bytes.
    void AnswerWith(const char* hex)
    {
        const std::string bytes = Bytes(hex);
        port.onWrite = [this, bytes](const std::string&) { port.Inject(bytes); };
    }

    // A function that answers with data and one that answers with an acknowledgement, each
    // with its own time-out.
    struct sTimeOutCase
    {
        const char* name;
        cXBPIFunction function;
        int64_t timeoutUs;
    };
    std::vector<sTimeOutCase> TimeOutCases() const
    {
        return {{"data", sar.readTemperature, 50000}, {"acknowledge", sar.setXbpi, 200000}};
    }

    cTestClock clock;
    cScopedClock scoped{clock};
    cCommMemory port{COMM_USB_0, "balance"};
    cProtocolSartorius sar{port};
};
} // namespace

TEST_F(XbpiEngine, DataAndAcknowledgeExchangesTimeOutAfterTheirOwnTimes)
{
    EXPECT_EQ(sar.responseTimeout, 50000);
    EXPECT_EQ(sar.readyTimeout, 200000);
    const std::vector<sTimeOutCase> cases = TimeOutCases();
    for (const auto& c : cases)
    {
        ASSERT_TRUE(sar.SendCommand({c.function})) << c.name;
        EXPECT_FALSE(sar.isReadyForAsyncQuery()) << c.name;
        sar.Update(); // the time-out counts from here
        UpdateAfter(c.timeoutUs);
        EXPECT_FALSE(sar.isReadyForAsyncQuery()) << c.name;
        EXPECT_FALSE(sar.TimedOut()) << c.name;
        UpdateAfter(1);
        EXPECT_TRUE(sar.isReadyForAsyncQuery()) << c.name;
        EXPECT_TRUE(sar.TimedOut()) << c.name;
        EXPECT_EQ(sar.CountPending(), 0u) << c.name;
        // A late reply then answers nothing.
        Reply(FLOAT_ONE);
        sar.Update();
        EXPECT_FALSE(sar.HasNewResponse(c.function)) << c.name;
        sar.Read();
    }
    // The balance's time-outs are its own: not pushed, not the sensors' class-wide flag.
    EXPECT_EQ(cError::size(), 0u);
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());
}

TEST_F(XbpiEngine, SendCommandAndWaitWaitsOnTheTestClock)
{
    struct
    {
        const char* name;
        cXBPIFunction function;
        const char* answer; // nullptr: silence
        bool ok;
        int64_t waitedAtLeastUs;
        int64_t waitedAtMostUs;
    } const cases[] = {
        {"acknowledged", sar.setXbpi, ACK, true, 0, 2000},
        {"data", sar.readTemperature, FLOAT_ONE, true, 0, 2000},
        // A silent module: the data exchange ends by its own 50 ms, the acknowledge by 200 ms.
        {"silent, data", sar.readTemperature, nullptr, false, 50000, 53000},
        {"silent, acknowledge", sar.setXbpi, nullptr, false, 200000, 203000},
    };
    for (const auto& c : cases)
    {
        if (c.answer != nullptr)
            AnswerWith(c.answer);
        else
            port.onWrite = nullptr;
        const int64_t start = clock.Peek();
        EXPECT_EQ(sar.SendCommandAndWait(c.function), c.ok) << c.name;
        const int64_t waited = clock.Peek() - start;
        EXPECT_GE(waited, c.waitedAtLeastUs) << c.name;
        EXPECT_LE(waited, c.waitedAtMostUs) << c.name;
        const cProtocolSartorius::cFuncResponse r = sar.GetResponse(c.function);
        EXPECT_EQ(r.hasData, c.ok) << c.name;
        EXPECT_TRUE(sar.isReadyForAsyncQuery()) << c.name;
        sar.TimedOut();
    }
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());
}

TEST_F(XbpiEngine, RepliesAreRecordedAgainstThePendingFunctions)
{
    // Two functions, one block: the first is answered, the second dropped.
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature, sar.readSystemStatus}));
    Reply(FLOAT_ONE);
    EXPECT_TRUE(sar.Update());
    EXPECT_EQ(sar.CountPending(), 0u);
    EXPECT_TRUE(sar.HasNewResponse(sar.readTemperature));
    EXPECT_FALSE(sar.HasNewResponse(sar.readSystemStatus));
    cProtocolSartorius::cFuncResponse t = sar.GetResponse(sar.readTemperature);
    EXPECT_EQ(t.strings, std::vector<std::string>{"1.00000000e+00"});
    EXPECT_EQ(t.count, 1u);
    EXPECT_TRUE(t.hasData);
    EXPECT_FALSE(sar.HasNewResponse(sar.readTemperature)); // taken once
    EXPECT_EQ(t.GetString(2), "");

    // Sending again makes the old reply not new and empty until answered.
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
    t = sar.GetResponse(sar.readTemperature);
    EXPECT_FALSE(t.isNew);
    EXPECT_FALSE(t.hasData);
    EXPECT_TRUE(t.strings.empty());
    sar.Reset();

    // A two-block function is stored only with both blocks.
    ASSERT_TRUE(sar.SendCommand(sar.readParameter, "3", "", ""));
    Reply(UNSIGNED_255);
    EXPECT_TRUE(sar.Update());
    EXPECT_FALSE(sar.HasNewResponse(sar.readParameter));
    sar.Read();
    ASSERT_TRUE(sar.SendCommand(sar.readParameter, "3", "", ""));
    Reply("06 41 21 03 21 FF 8B");
    EXPECT_TRUE(sar.Update());
    const cProtocolSartorius::cFuncResponse p = sar.GetResponse(sar.readParameter);
    EXPECT_EQ(p.strings, (std::vector<std::string>{"3", "255"}));
    EXPECT_EQ(p.count, 2u);

    // A status ends a two-block function at once and is kept without data.
    AnswerWith(STATUS_NOT_READY);
    EXPECT_TRUE(sar.SendCommandAndWait(sar.readParameter, "3"));
    const cProtocolSartorius::cFuncResponse s = sar.GetResponse(sar.readParameter);
    EXPECT_EQ(s.status, 1);
    EXPECT_FALSE(s.hasData);
    EXPECT_EQ(sar.CountPending(), 0u);
}

TEST_F(XbpiEngine, DeviceStatusIsPushedAndBelongsToItsFunctionOnly)
{
    struct
    {
        const char* name;
        const char* frame;
        int status;
        const char* errorText;
    } const cases[] = {
        {"known", "04 41 01 04 4A", 4, "Function number invalid"},
        // A code without text is named rather than pushing the record left from before.
        {"unknown", "04 41 02 0C 53", 12, "0x0C"},
    };
    for (const auto& c : cases)
    {
        cError::Clear();
        ASSERT_TRUE(sar.SendCommand({sar.initiateTare}));
        Reply(c.frame);
        EXPECT_TRUE(sar.Update()) << c.name;
        const cProtocolSartorius::cFuncResponse r = sar.GetResponse(sar.initiateTare);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_FALSE(r.hasData) << c.name;
        EXPECT_EQ(cError::size(), 1u) << c.name;
        EXPECT_TRUE(cError::HasErrorCode(ERR_COMMUNICATION)) << c.name;
        EXPECT_NE(cError::GetString().find(c.errorText), std::string::npos) << cError::GetString();
    }

    // A status for the first function of a frame is not carried into the second's reply.
    ASSERT_TRUE(sar.SendCommand({sar.initiateTare, sar.readTemperature}));
    Reply("0A 41 01 01 35 3F 80 00 00 00 41");
    EXPECT_TRUE(sar.Update());
    EXPECT_EQ(sar.GetResponse(sar.initiateTare).status, 1);
    const cProtocolSartorius::cFuncResponse t = sar.GetResponse(sar.readTemperature);
    EXPECT_EQ(t.status, 0);
    EXPECT_TRUE(t.hasData);
}

TEST_F(XbpiEngine, RefusedRequestsSendNothing)
{
    cXBPIFunction negative = sar.setXbpi;
    negative.code = -3;
    const std::string longest(63, 'u');
    struct
    {
        const char* name;
        std::function<bool()> send;
    } const cases[] = {
        {"empty list", [&] { return sar.SendCommand(std::vector<cXBPIFunction>{}); }},
        {"negative code", [&] { return sar.SendCommand({negative}); }},
        {"negative code second", [&] { return sar.SendCommand({sar.setXbpi, negative}); }},
        {"text over 63 bytes", [&] { return sar.SendCommand(sar.writeUserId, longest + "u", "", ""); }},
        // Nothing was sent, so there is nothing to wait for: that is no success.
        {"waited, text over 63 bytes", [&] { return sar.SendCommandAndWait(sar.writeUserId, longest + "u"); }},
        {"waited, negative code", [&] { return sar.SendCommandAndWait(negative); }},
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE(c.send()) << c.name;
        EXPECT_EQ(Sent(), "") << c.name;
        EXPECT_EQ(sar.CountPending(), 0u) << c.name;
        EXPECT_TRUE(sar.isReadyForAsyncQuery()) << c.name;
    }
    EXPECT_TRUE(sar.SendCommand(sar.writeUserId, longest, "", ""));
    EXPECT_EQ(port.TakeWritten().size(), 2u + 2 + 1 + 63 + 1); // L, header, code, text header, text, sum
    sar.Reset();

    // A locked port: nothing is sent, and an exchange under way ends its wait at once.
    int holder = 0;
    ASSERT_TRUE(port.Lock(&holder));
    EXPECT_FALSE(sar.SendCommandAndWait(sar.setXbpi));
    ASSERT_TRUE(port.Unlock(&holder));
    EXPECT_EQ(Sent(), "");
    ASSERT_TRUE(sar.SendCommand({sar.setXbpi}));
    ASSERT_TRUE(port.Lock(&holder));
    const int64_t before = clock.Peek();
    EXPECT_FALSE(sar.WaitForResponse(sar.readyTimeout, true));
    EXPECT_EQ(clock.Peek(), before);
    EXPECT_TRUE(sar.isReadyForAsyncQuery());
    ASSERT_TRUE(port.Unlock(&holder));
}

TEST_F(XbpiEngine, TheReceiverFindsTheNextGoodFrame)
{
    struct
    {
        const char* name;
        std::function<void()> between; // after the half frame, before the good one
    } const cases[] = {
        {"a pause", [&] { UpdateAfter(30000); }},
        {"a reset", [&] { sar.Reset(); }},
        {"a time-out",
         [&] {
             UpdateAfter(50001);
             EXPECT_TRUE(sar.TimedOut());
         }},
        {"a new request", [&] { sar.SendCommand({sar.readTemperature}); }},
    };
    for (const auto& c : cases)
    {
        sar.Reset();
        ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
        sar.Update();
        Reply("05 41 21"); // would take the good frame's first bytes
        sar.Update();
        c.between();
        // A reply that answers nothing pending is still accepted; what matters is that it is found.
        Reply(FLOAT_ONE);
        EXPECT_TRUE(sar.Update()) << c.name;
        sar.Read();
    }
    // Bytes that can never start a frame go, and the frame after them is taken.
    sar.Reset();
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
    Reply("00 01 02 FF");
    Reply(FLOAT_ONE);
    EXPECT_TRUE(sar.Update());
    EXPECT_TRUE(sar.HasNewResponse(sar.readTemperature));
}

TEST_F(XbpiEngine, BinaryFloodsStayWithinTheBounds)
{
    // Far more than a port's 4096-byte line, without a line end: taken every tick, so the
    // port never drops a line; then a pause and a good frame.
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
    const std::string noise(1000, '\x55');
    for (int i = 0; i < 20; ++i)
    {
        port.Inject(noise);
        sar.Update();
    }
    EXPECT_FALSE(cError::HasErrorCode(ERR_BUFFER_OVERFLOW));
    EXPECT_EQ(sar.getResponseLength(), 20000u);
    UpdateAfter(30000);
    sar.Reset();
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
    Reply(FLOAT_ONE);
    EXPECT_TRUE(sar.Update());
    EXPECT_TRUE(sar.HasNewResponse(sar.readTemperature));
    sar.Read();

    // Nothing past 64 KiB is kept: the overflow ends the exchange.
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
    for (int i = 0; i < 70; ++i)
    {
        port.Inject(noise);
        sar.Update();
        EXPECT_LE(sar.getResponseLength(), 65536u);
    }
    EXPECT_TRUE(sar.ResponseAvailable());
    sar.Read();
    EXPECT_EQ(sar.getResponseLength(), 0u);
    UpdateAfter(30000);
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
    Reply(FLOAT_ONE);
    EXPECT_TRUE(sar.Update());
    EXPECT_TRUE(sar.HasNewResponse(sar.readTemperature));
}

TEST_F(XbpiEngine, AnExchangeEndsWhileBytesKeepTrickling)
{
    // A module that keeps sending something that is never a reply (another protocol, a wrong
    // speed) must not hold the exchange open: the time-out waits only for a frame on its way.
    const std::vector<sTimeOutCase> cases = TimeOutCases();
    for (const auto& c : cases)
    {
        sar.Reset();
        ASSERT_TRUE(sar.SendCommand({c.function})) << c.name;
        sar.Update();
        int64_t waited = 0;
        while (!sar.isReadyForAsyncQuery() && waited < 5000000)
        {
            port.Inject("\x55");
            waited += 10000;
            UpdateAfter(10000);
        }
        EXPECT_TRUE(sar.isReadyForAsyncQuery()) << c.name;
        EXPECT_TRUE(sar.TimedOut()) << c.name;
        EXPECT_LE(waited, c.timeoutUs + 400000) << c.name;
        EXPECT_EQ(sar.CountPending(), 0u) << c.name;
    }
    // The next exchange is answered.
    UpdateAfter(30000);
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature}));
    Reply(FLOAT_ONE);
    EXPECT_TRUE(sar.Update());
    EXPECT_TRUE(sar.HasNewResponse(sar.readTemperature));
}

TEST_F(XbpiEngine, ReadsHandOutTheLastBlock)
{
    AnswerWith("06 41 43 41 42 43 50"); // "ABC"
    ASSERT_TRUE(sar.SendCommandAndWait(sar.readModelId));
    EXPECT_EQ(sar.Read(), "ABC");
    EXPECT_EQ(sar.Read(), "NO RESPONSE");
    ASSERT_TRUE(sar.SendCommandAndWait(sar.readModelId));
    EXPECT_EQ(sar.ReadByte(), (std::list<unsigned char>{'A', 'B', 'C'}));
    EXPECT_EQ(sar.GetResponse(sar.readModelId).bytes, (std::list<unsigned char>{'A', 'B', 'C'}));

    // What a synchronisation finds is kept once as discarded data.
    port.onWrite = nullptr;
    ASSERT_TRUE(sar.SendCommand({sar.readModelId}));
    Reply("06 41 43 41 42 43 50");
    EXPECT_TRUE(sar.SynchronizeCommunication());
    EXPECT_EQ(sar.ReadDiscardData(), "ABC");
    EXPECT_EQ(sar.ReadDiscardData(), "NO RESPONSE");
    EXPECT_TRUE(sar.isReadyForAsyncQuery());

    // Reading a response keeps the frame that is already on its way behind it.
    ASSERT_TRUE(sar.SendCommand({sar.readTemperature, sar.readSystemStatus}));
    Reply(FLOAT_ONE);
    Reply("04 41");
    EXPECT_TRUE(sar.Update());
    EXPECT_EQ(sar.Read(), "1.00000000e+00");
    Reply("21 FF 65");
    EXPECT_TRUE(sar.Update());
    sar.Read();

    // Nothing awaited: the wait is over at once.
    const int64_t before = clock.Peek();
    EXPECT_TRUE(sar.WaitForResponse(200000, true));
    EXPECT_EQ(clock.Peek(), before);
}

TEST_F(XbpiEngine, ClassWideFlagsAreLeftToTheSensors)
{
    // A sensor time-out on another port sets the class-wide flag.
    cCommMemory sensorPort(COMM_USB_1, "sensors");
    ASSERT_TRUE(sensorPort.Connect());
    cProtocolTovrak sensors(sensorPort);
    sensors.responseTimeout = 1000;
    EXPECT_EQ(sensors.GetStringValue("ID?"), "");

    // Neither a new balance protocol, nor its synchronisation, nor its time-outs touch it.
    cProtocolSartorius other(port);
    ASSERT_TRUE(other.SendCommand({other.readTemperature}));
    EXPECT_TRUE(other.SynchronizeCommunication());
    EXPECT_FALSE(other.SendCommandAndWait(other.setXbpi));
    EXPECT_TRUE(cProtocol::AnyTimeoutsOccurred());
    EXPECT_FALSE(cProtocol::AnyTimeoutsOccurred());
}

TEST_F(XbpiEngine, TheTextInterfaceSendsFramesAndReadsNothing)
{
    sar.SetAddress('1');
    struct
    {
        const char* name;
        std::function<bool()> send;
        const char* wire;
    } const cases[] = {
        {"plain", [&] { return sar.SendCommand("SAVE"); }, "#1SAVE\r"},
        {"text", [&] { return sar.SendCommand("DKD", std::string("A*1")); }, "#1DKD A*1\r"},
        {"char", [&] { return sar.SendCommand("T", 'A'); }, "#1T A\r"},
        {"int", [&] { return sar.SendCommand("OFS", -3); }, "#1OFS -3\r"},
        {"unsigned", [&] { return sar.SendCommand("CI", 11u); }, "#1CI 11\r"},
        {"unsigned long", [&] { return sar.SendCommand("OP", 4000000000ul); }, "#1OP 4000000000\r"},
        {"double", [&] { return sar.SendCommand("ZC", 1.5); }, "#1ZC 1.5000000e+00\r"},
        {"index and double", [&] { return sar.SendCommand("C", 3, -0.25); }, "#1C 3 -2.5000000e-01\r"},
        {"indexed double", [&] { return sar.SendIndexedCommand("C", 2, 0.5); }, "#1C 2 5.0000000e-01\r"},
        {"indexed unsigned", [&] { return sar.SendIndexedCommand("L", 2, 7u); }, "#1L 2 7\r"},
        {"indexed int", [&] { return sar.SendIndexedCommand("L", 2, -7); }, "#1L 2 -7\r"},
        {"indexed unsigned long", [&] { return sar.SendIndexedCommand("L", 2, 7ul); }, "#1L 2 7\r"},
        {"text, float, text", [&] { return sar.SendCommand("K", std::string("a"), 0.5f, std::string("b")); },
         "#1K a 0.5b\r"},
        {"two unsigned", [&] { return sar.SendCommand("P", 1u, 2u); }, "#1P1 2\r"},
        {"global", [&] { return sar.WriteGlobal("MET 1"); }, "#*MET 1\r"},
        {"literal", [&] { return sar.WriteLiteral("raw"); }, "raw"},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(c.send()) << c.name;
        EXPECT_EQ(port.TakeWritten(), c.wire) << c.name;
    }
    EXPECT_EQ(sar.GetAddress(), '1');
    // The balance answers no text: every query gives its empty answer.
    EXPECT_EQ(sar.GetStringValue("ID?"), "");
    EXPECT_EQ(port.TakeWritten(), "#*ID?\r");
    EXPECT_DOUBLE_EQ(sar.GetDoubleValue("ZC?"), 1.0);
    EXPECT_EQ(sar.GetUnsignedValue("CI?"), 0u);
    EXPECT_EQ(sar.GetCharValue("T?"), '\0');
    EXPECT_DOUBLE_EQ(sar.GetDoubleIndexedValue("C", 1), 1.0);
    EXPECT_FALSE(sar.GetBoolIndexedValue("B", 1));
    EXPECT_EQ(sar.GetStringIndexedValue("S", 1), "");
    EXPECT_EQ(cError::size(), 0u);
}

TEST(XbpiRegistry, OneProtocolPerPortKept)
{
    cProtocolSartorius* a = cCommunicationsMgr::GetSartoriusProtocol(COMM_NONE);
    EXPECT_EQ(cCommunicationsMgr::GetSartoriusProtocol(COMM_NONE), a);
    EXPECT_EQ(cCommunicationsMgr::GetSartoriusProtocol(static_cast<eCommPort>(99)), a);
    EXPECT_EQ(&a->GetDevice(), cCommunicationsMgr::GetComm(COMM_NONE));
    EXPECT_EQ(a->responseTimeout, 50000);
}

namespace
{
// The module on a pseudo-terminal at the load cell's port; real time, generous time-outs so
// that a loaded machine does not turn an answer into a time-out.
class XbpiOnTheLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cError::Clear();
        device.Attach(balance);
        ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
        sCommParam p;
        p.baud = BAUD_57600;
        p.data = DATA_8;
        ASSERT_TRUE(port.Connect(p));
        sar.responseTimeout = 300000;
        sar.readyTimeout = 600000;
    }

    void SetFaults(const std::function<void(sSimSartoriusFaults&)>& change)
    {
        sSimSartoriusFaults f;
        change(f);
        balance->SetFaults(f);
    }

    // Lets whatever the module still has on its way arrive, and reads it away.
    void Settle()
    {
        for (int i = 0; i < 400 && device.CountQueued() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        sar.Update();
        sar.Read();
        sar.TimedOut();
    }

    cTempRoot root;
    std::shared_ptr<cSimSartorius> balance = std::make_shared<cSimSartorius>();
    cSimSerialDevice device;
    cCommUsb port{COMM_USB_0};
    cProtocolSartorius sar{port};
};
} // namespace

TEST_F(XbpiOnTheLine, SetXbpiIsAcknowledged)
{
    EXPECT_TRUE(sar.SendCommandAndWait(sar.setXbpi));
    const cProtocolSartorius::cFuncResponse r = sar.GetResponse(sar.setXbpi);
    EXPECT_TRUE(r.hasData);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Hex(device.GetReceivedBytes()), "04 01 09 5A 68");
    EXPECT_EQ(balance->GetReceivedCodes(), std::vector<int>{90});
}

TEST_F(XbpiOnTheLine, TheReadingSetIsAnsweredInOneFrame)
{
    sSimSartoriusState s;
    s.load = 1.25f;
    s.temperature = 22.5f;
    s.stability = sSimSartoriusState::STABLE;
    s.status[0] = 7;
    balance->SetState(s);
    cXBPIFunction net = sar.readNetValueHighRes;
    net.input1 = "1";
    ASSERT_TRUE(sar.SendCommand({net, sar.readTemperature, sar.readPlatformStatusBlock}));
    ASSERT_TRUE(sar.WaitForResponse(sar.readyTimeout, true));
    EXPECT_EQ(balance->CountRequests(), 1u);
    ASSERT_TRUE(sar.HasNewResponse(net));
    const cProtocolSartorius::cFuncResponse m = sar.GetResponse(net);
    EXPECT_FLOAT_EQ(m.value, 1.25f);
    EXPECT_EQ(m.massUnit, KILOGRAMS);
    EXPECT_EQ(m.readingType, 5);
    ASSERT_TRUE(sar.HasNewResponse(sar.readTemperature));
    EXPECT_DOUBLE_EQ(std::stod(sar.GetResponse(sar.readTemperature).GetString(0)), 22.5);
    ASSERT_TRUE(sar.HasNewResponse(sar.readPlatformStatusBlock));
    const cProtocolSartorius::cPlatformStatus status = sar.getStatus();
    EXPECT_EQ(status.byte0, 7);
    EXPECT_EQ(status.bytes1to6[2], 0x08); // byte 3: stable
}

TEST_F(XbpiOnTheLine, EachFaultGivesItsOutcomeAndTheNextGoodFrameDecodes)
{
    struct
    {
        const char* name;
        std::function<void(sSimSartoriusFaults&)> fault;
        bool answered; // the wait ends with a frame
        bool hasData;
    } const cases[] = {
        {"silence", [](sSimSartoriusFaults& f) { f.silent = true; }, false, false},
        // Later than the exchange's own time-out: the wait ends with it.
        {"late answer", [](sSimSartoriusFaults& f) { f.replyDelayUs = 450000; }, false, false},
        {"bad checksum", [](sSimSartoriusFaults& f) { f.badChecksum = true; }, false, false},
        {"wrong header", [](sSimSartoriusFaults& f) { f.wrongHeader = true; }, false, false},
        {"garbage in front", [](sSimSartoriusFaults& f) { f.garbage = "\x05\x41"; }, false, false},
        {"garbage, then a pause",
         [](sSimSartoriusFaults& f) {
             f.garbage = "\x10\x41\x21";
             f.garbagePauseUs = 100000;
         },
         true, true},
        {"frame cut short", [](sSimSartoriusFaults& f) { f.cutShort = 2; }, false, false},
        {"frame split by a pause", [](sSimSartoriusFaults& f) { f.splitPauseUs = 100000; }, false, false},
        {"status block", [](sSimSartoriusFaults& f) {
             f.statusFunction = 118;
             f.statusCode = 1;
         },
         true, false},
    };
    sSimSartoriusState s;
    s.temperature = 21.5f;
    balance->SetState(s);
    for (const auto& c : cases)
    {
        SetFaults(c.fault);
        EXPECT_EQ(sar.SendCommandAndWait(sar.readTemperature), c.answered) << c.name;
        const cProtocolSartorius::cFuncResponse r = sar.GetResponse(sar.readTemperature);
        EXPECT_EQ(r.hasData, c.hasData) << c.name;
        EXPECT_TRUE(sar.isReadyForAsyncQuery()) << c.name;
        SetFaults([](sSimSartoriusFaults&) {});
        Settle();

        EXPECT_TRUE(sar.SendCommandAndWait(sar.readTemperature)) << c.name;
        const cProtocolSartorius::cFuncResponse good = sar.GetResponse(sar.readTemperature);
        ASSERT_TRUE(good.hasData) << c.name;
        EXPECT_DOUBLE_EQ(std::stod(good.GetString(0)), 21.5) << c.name;
    }
    // Only the status block is an error the user sees.
    EXPECT_EQ(cError::size(), 1u);
    EXPECT_NE(cError::GetString().find("Function not ready"), std::string::npos) << cError::GetString();
}

TEST_F(XbpiOnTheLine, AVanishedModuleEndsTheWaitAndIsFoundAgain)
{
    device.Vanish();
    EXPECT_FALSE(sar.SendCommandAndWait(sar.setXbpi));
    EXPECT_TRUE(sar.isReadyForAsyncQuery());
    ASSERT_TRUE(device.Open("/dev/ttyUSB0"));
    bool found = false;
    for (int i = 0; i < 10 && !found; ++i)
        found = sar.SendCommandAndWait(sar.setXbpi) && sar.GetResponse(sar.setXbpi).hasData;
    EXPECT_TRUE(found);
}
