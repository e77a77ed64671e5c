// The busy rule of the HVX7000 set against the Mettler load cell as the program has it: the
// active load cell (cObjects::loadCell) on the load cell's port, a pseudo-terminal with the
// simulated balance answering on its own thread. While the cell initialises, zeroes or spans,
// every keyword but the command-set ones is answered "STS = 1"; in the reading loop the
// handlers run.
#include "instrument/main/parser.h"

#include "instrument/main/communications-mgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell-mettler.h"
#include "instrument/utility/error.h"
#include "instrument/utility/power-on.h"
#include "simulator/sim-mettler.h"
#include "simulator/sim-serial-device.h"
#include "tests/main/busy-parser.h"
#include "tests/support/jump-clock.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using LC = cLoadCell;

// The board's load-cell output, switching the simulated balance.
class cBalancePower : public cLoadCellPower
{
public:
    explicit cBalancePower(std::shared_ptr<cSimMettler>* b) : balance(b) {}
    int setLoadCellOn(bool on) override
    {
        (*balance)->Power(on);
        return 1;
    }

private:
    std::shared_ptr<cSimMettler>* balance;
};

class BusyMettler : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        device = new cSimSerialDevice;
        ASSERT_TRUE(device->Open("/dev/ttyUSB0"));
    }
    static void TearDownTestSuite()
    {
        delete device;
        delete root;
    }

    void SetUp() override
    {
        cPowerOn::CloseDatabase();
        cError::Clear();
        sSimMettlerState s;
        s.startupDelayUs = 300000;
        s.load = 0.05;
        s.spanTimeUs = 1000000; // the span runs for a while
        balance = std::make_shared<cSimMettler>();
        balance->SetTimeSource([this] { return clock.NowMicroseconds(); });
        balance->SetState(s);
        balance->SetDevice(device);
        device->Attach(balance);
        lc = std::make_unique<cLoadCellMettler>();
        cLoadCellPower::Install(&power);
        cObjects::loadCell = lc.get();
    }
    void TearDown() override
    {
        cObjects::loadCell = nullptr;
        lc.reset();
        cLoadCellPower::Install(nullptr);
        balance->SetDevice(nullptr);
        device->Attach(nullptr);
        cPowerOn::CloseDatabase();
        cError::Clear();
    }

    // One 50 ms tick of the load-cell update, the screens reading the activity's progress (a
    // finished activity ends when its result has been read), and time for the balance.
    void Tick()
    {
        lc->Update();
        lc->getZeroState();
        lc->getSpanState();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        clock.Jump(50000);
    }

    // The replies to a keyword without "CMD" and to "CMD", with the cell's state then, once
    // per tick until done() holds (at most the simulated seconds).
    struct sSeen
    {
        LC::eLoadCellState state;
        std::string plain;
        std::string commandSet;
    };
    std::vector<sSeen> TickUntil(const std::function<bool()>& done, double seconds)
    {
        std::vector<sSeen> seen;
        const int64_t end = clock.NowMicroseconds() + static_cast<int64_t>(seconds * 1e6);
        while (!done() && clock.NowMicroseconds() < end)
        {
            Tick();
            seen.push_back({lc->getState(), Reply("PUN 1"), Reply("CMD")});
        }
        return seen;
    }

    std::string Reply(const std::string& line)
    {
        EXPECT_TRUE(parser.Update(line)) << line;
        return parser.ResponseAvailable() ? parser.GetResponse() : std::string();
    }

    static size_t Count(const std::vector<sSeen>& seen, LC::eLoadCellState state, const char* plain)
    {
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [&](const sSeen& s) {
            return s.state == state && s.plain == plain && s.commandSet == "HVX7000";
        }));
    }

    static inline cTempRoot* root = nullptr;
    static inline cSimSerialDevice* device = nullptr;
    cJumpClock clock;
    cScopedClock scoped{clock};
    std::shared_ptr<cSimMettler> balance;
    cBalancePower power{&balance};
    std::unique_ptr<cLoadCellMettler> lc;
    cBusyParser parser;
};
} // namespace

TEST_F(BusyMettler, BusyWhileInitialisingAndInAZeroOrASpanNotInTheReadingLoop)
{
    ASSERT_EQ(lc->getState(), LC::LOADCELL_INITIALIZE);
    EXPECT_EQ(Reply("PUN 1"), "STS = 1");
    const std::vector<sSeen> init = TickUntil([&] { return lc->getState() != LC::LOADCELL_INITIALIZE; }, 20.0);
    ASSERT_EQ(lc->getState(), LC::LOADCELL_UPDATE) << cError::GetString();
    EXPECT_GT(Count(init, LC::LOADCELL_INITIALIZE, "STS = 1"), 10u);

    struct
    {
        const char* name;
        std::function<bool()> start;
        LC::eLoadCellState state;
        const char* command; // what the balance hears
        std::function<bool()> succeeded;
    } const activities[] = {
        {"zero", [&] { return lc->zero(); }, LC::LOADCELL_ZERO, "Z",
         [&] { return lc->getRemoteZeroState() == LC::ZERO_SUCCESS; }},
        {"span", [&] { return lc->span(); }, LC::LOADCELL_SPAN, "C3",
         [&] { return lc->getRemoteSpanState() == LC::SPAN_SUCCESS; }},
    };
    for (const auto& a : activities)
    {
        // The reading loop: the handler runs.
        const std::vector<sSeen> reading = TickUntil([] { return false; }, 0.5);
        EXPECT_EQ(Count(reading, LC::LOADCELL_UPDATE, "ECHO 1"), reading.size()) << a.name;

        balance->ClearReceived();
        ASSERT_TRUE(a.start()) << a.name;
        EXPECT_EQ(Reply("PUN 1"), "STS = 1") << a.name;
        EXPECT_EQ(Reply("CMD"), "HVX7000") << a.name;
        const std::vector<sSeen> busy = TickUntil([&] { return lc->getState() == LC::LOADCELL_UPDATE; }, 10.0);
        ASSERT_EQ(lc->getState(), LC::LOADCELL_UPDATE) << a.name;
        const auto heard = balance->GetReceived();
        EXPECT_NE(std::find(heard.begin(), heard.end(), a.command), heard.end()) << a.name;
        EXPECT_TRUE(a.succeeded()) << a.name << ": " << cError::GetString();
        // Every tick of the activity refused the plain keyword and served "CMD"; the tick that
        // ended it ran the handler again.
        ASSERT_FALSE(busy.empty()) << a.name;
        EXPECT_EQ(Count(busy, a.state, "STS = 1"), busy.size() - 1) << a.name;
        EXPECT_GT(busy.size(), 10u) << a.name;
        EXPECT_EQ(Count({busy.back()}, LC::LOADCELL_UPDATE, "ECHO 1"), 1u) << a.name;
    }
    EXPECT_EQ(cError::size(), 0u) << cError::GetString();
}
