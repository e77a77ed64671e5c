// The vacuum sensor on the sensor board's port (a pseudo-terminal), sharing the port's
// protocol object with the board, both simulated on the bus thread.
#include "instrument/modules/sensor/vacuum-sensor.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/error.h"
#include "instrument/utility/option.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-pressure-module.h"
#include "tests/modules/sensor/pressure-module-cases.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Commands = std::vector<std::string>;
constexpr double MTORR_IN_BAR = 101325.0 / 760.0 / 1000.0 / 1e5;

class VacuumSensor : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        bus = new cSimBus;
        module = std::make_shared<cSimVacuumSensor>();
        board = std::make_shared<cSimTableModule>('1');
        bus->Add(board);
        bus->Add(module);
        ASSERT_TRUE(bus->Open("/dev/ttyUSB1"));
    }
    static void TearDownTestSuite()
    {
        delete bus;
        delete root;
        module.reset();
        board.reset();
    }

    void SetUp() override
    {
        module->Reset();
        module->SetAbsoluteBase(true);
        board->SetFaults({});
        board->SetReply("STAT?", "80");
        cError::Clear();
        vacuum = std::make_unique<cVacuumSensor>(COMM_USB_1, '*');
        protocol = cCommunicationsMgr::GetTovrakProtocol(COMM_USB_1);
        protocol->Reset();
    }

    bool Start() { return vacuum->connect() && vacuum->initialize(); }

    // The commands the module received for the action; those written without waiting may
    // still be on their way, so it waits (bounded) for `atLeast` of them.
    Commands Sent(const std::function<void()>& action, size_t atLeast = 0)
    {
        module->ClearReceived();
        action();
        for (int i = 0; i < 2000 && module->CountReceived() < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return module->GetReceived();
    }

    // Steps the sensor like the board's 15 ms step until the condition holds (real time, bounded).
    bool StepUntil(const std::function<bool()>& condition, int64_t timeoutUs = 2000000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(timeoutUs);
        while (std::chrono::steady_clock::now() < end)
        {
            vacuum->update();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Steps until a reading was asked for and has ended.
    bool OneReading()
    {
        return StepUntil([&] { return vacuum->IsReading(); }) && StepUntil([&] { return !vacuum->IsReading(); });
    }

    void SetSensorFault(const std::function<void(sSimSensorFaults&)>& change) { ::SetSensorFault(*module, change); }

    static cTempRoot* root;
    static cSimBus* bus;
    static std::shared_ptr<cSimVacuumSensor> module;
    static std::shared_ptr<cSimTableModule> board;
    std::unique_ptr<cVacuumSensor> vacuum;
    cProtocolTovrak* protocol = nullptr;
};

cTempRoot* VacuumSensor::root = nullptr;
cSimBus* VacuumSensor::bus = nullptr;
std::shared_ptr<cSimVacuumSensor> VacuumSensor::module;
std::shared_ptr<cSimTableModule> VacuumSensor::board;
} // namespace

TEST_F(VacuumSensor, InitialisationReadsTheModuleData)
{
    const Commands sent = Sent([&] { ASSERT_TRUE(Start()); });
    EXPECT_TRUE(vacuum->isInitialized());
    EXPECT_EQ(vacuum->getModel(), "VACUUM");
    EXPECT_EQ(vacuum->getCalUnits(), MTORR);
    EXPECT_EQ(vacuum->GetPressureType(), ABSOLUTE);
    EXPECT_NEAR(vacuum->GetRangeMax(), 2000 * MTORR_IN_BAR, 1e-15);
    EXPECT_EQ(vacuum->getCalibrationInterval(), 180u);
    EXPECT_EQ(vacuum->GetDacOffsetTemperature(), 14u);
    EXPECT_DOUBLE_EQ(vacuum->GetRangeCalibrationLimit(), 0.05);
    for (const char* q : {"SPD?", "LMXC?", "LCC?", "ZDC?"})
        EXPECT_EQ(std::count(sent.begin(), sent.end(), q), 0) << q;
    const cFilter& service = vacuum->GetServiceFilter();
    EXPECT_DOUBLE_EQ(service.GetLevelValue(FILTER_BOXCAR, FILTER_HIGH), 50.0);
    EXPECT_DOUBLE_EQ(service.GetLevelValue(FILTER_EXPONENTIAL, FILTER_NORMAL), 90.0);
    EXPECT_NEAR(service.GetWindow(), vacuum->GetRangeSpan() * 2.5e-4, 1e-18);
    EXPECT_EQ(service.GetLevel(), FILTER_NORMAL);
    EXPECT_NEAR(vacuum->getServicePressure().get_double(MTORR), 0.5, 1e-9);
}

TEST_F(VacuumSensor, OnlyAPumpedDownVacuumGivesTheMainReading)
{
    ASSERT_TRUE(Start());
    vacuum->SetFilterLevel(FILTER_OFF);
    const bool metric = cOption::bOptions[eOption::METRIC];
    const struct
    {
        const char* reading; // mTorr
        bool metricOption;
        double mainBar;
        double serviceMtorr;
    } cases[] = {
        {"1000.0000", false, 1000 * MTORR_IN_BAR, 1000.0},
        {"1001.0000", false, 1.01325, 1001.0},
        {"1001.0000", true, 1.0, 1001.0},
        {"0.0100", false, 0.01 * MTORR_IN_BAR, 0.01},
    };
    for (const auto& c : cases)
    {
        cOption::bOptions[eOption::METRIC] = c.metricOption;
        module->SetReading(c.reading);
        // The service filter smooths: step until it has settled on the new value.
        int readings = 0;
        do
            ASSERT_TRUE(OneReading()) << c.reading;
        while (++readings < 100 && std::fabs(vacuum->getServicePressure().get_double(MTORR) - c.serviceMtorr) > 1e-6);
        EXPECT_NEAR(vacuum->getPressure().get_double(BAR), c.mainBar, 1e-12) << c.reading << " " << c.metricOption;
        EXPECT_NEAR(vacuum->getServicePressure().get_double(MTORR), c.serviceMtorr, 1e-6) << c.reading;
    }
    cOption::bOptions[eOption::METRIC] = metric;
}

TEST_F(VacuumSensor, AnAnswerOffThePatternEndsTheReadingInProgress)
{
    ASSERT_TRUE(Start());
    // A reading still on its way from the start was answered before the switch.
    ASSERT_TRUE(StepUntil([&] { return !vacuum->IsReading(); }));
    const double before = vacuum->getServicePressure().get_double(MTORR);
    SetSensorFault([](sSimSensorFaults& f) { f.nonMatchingReading = true; });
    module->SetReading("700.0000");
    ASSERT_TRUE(StepUntil([&] { return vacuum->IsReading(); }));
    // Its answer comes at once; the reading is over long before a time-out would end it.
    EXPECT_TRUE(StepUntil([&] { return !vacuum->IsReading(); }, 100000));
    EXPECT_DOUBLE_EQ(vacuum->getServicePressure().get_double(MTORR), before);
}

TEST_F(VacuumSensor, OnlyTheProtocolObjectOfThePortEndsTheReadingByTimeOut)
{
    ASSERT_TRUE(Start());
    // Another port's protocol object times out: the class-wide flag is set, but that says
    // nothing about this sensor's reading.
    cTestClock otherClock(1000);
    cCommMemory otherPort(COMM_USB_4);
    otherPort.Connect(sCommParam());
    cProtocolTovrak other(otherPort);
    sSimFaults held;
    held.holdReplies = true;
    module->SetFaults(held);
    ASSERT_TRUE(StepUntil([&] { return vacuum->IsReading(); }));
    {
        cScopedClock scoped(otherClock);
        EXPECT_EQ(other.GetStringValue("ID?"), "");
    }
    vacuum->update();
    EXPECT_TRUE(vacuum->IsReading());
    EXPECT_TRUE(cProtocol::AnyTimeoutsOccurred());
    for (int i = 0; i < 1000 && bus->CountHeld() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    bus->ReleaseHeld();
    EXPECT_TRUE(StepUntil([&] { return !vacuum->IsReading(); }, 150000));
    EXPECT_FALSE(protocol->TimedOut());

    // The sensor's own module silent: its time-out ends the reading.
    sSimFaults silent;
    silent.noReply = true;
    module->SetFaults(silent);
    ASSERT_TRUE(StepUntil([&] { return vacuum->IsReading(); }));
    EXPECT_TRUE(StepUntil([&] { return !vacuum->IsReading(); }, 1000000));
    module->SetFaults({});
}

TEST_F(VacuumSensor, AnEarlierExchangesTimeOutDoesNotEndTheNextReading)
{
    // A query of the initialisation went unanswered, and nothing asked the protocol about it
    // since: that time-out is over before the first "?" goes out and must not end its reading
    // (the answer would then stay unread and no "?" be asked again).
    SetSensorFault([](sSimSensorFaults& f) { f.unansweredQuery = "CI?"; });
    ASSERT_TRUE(vacuum->connect());
    vacuum->initialize();
    module->SetSensorFaults({});
    vacuum->SetFilterLevel(FILTER_OFF);
    module->SetReading("500.0000");
    EXPECT_TRUE(StepUntil([&] { return std::fabs(vacuum->getServicePressure().get_double(MTORR) - 500.0) < 1e-6; }));
}

TEST_F(VacuumSensor, TheBoardsRepliesAreNotTaken)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return protocol->isReadyForAsyncQuery(); }));
    // The board asks on the shared protocol and collects its answer later.
    protocol->SetAddress('1');
    const size_t frames = bus->CountFrames();
    ASSERT_TRUE(protocol->Write("STAT?"));
    for (int i = 0; i < 100; ++i)
    {
        vacuum->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(vacuum->IsReading());
    ASSERT_TRUE(protocol->ResponseAvailable());
    EXPECT_EQ(protocol->Read(), "1 STAT 80\r\n");
    EXPECT_EQ(bus->CountFrames(), frames + 1); // no "?" while the board's answer was held
}

TEST_F(VacuumSensor, PollsEveryFiftyMilliseconds)
{
    cTestClock clock;
    cScopedClock scoped(clock);
    cVacuumSensor v(COMM_USB_1, '*');
    const size_t before = bus->CountFrames();
    clock.Advance(50000);
    v.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(bus->CountFrames(), before);
    EXPECT_FALSE(v.IsReading());
    clock.Advance(1);
    // A quick module may have answered within this very update: the reading is then over.
    const bool finished = v.update();
    EXPECT_TRUE(v.IsReading() || finished);
    EXPECT_TRUE(bus->WaitForFrames(before + 1, 2000000));
    EXPECT_EQ(module->GetReceived().back(), "?");
}

TEST_F(VacuumSensor, ASaveIsDoneOnlyOnceTheModuleAcknowledgedItsCommit)
{
    ASSERT_TRUE(Start());
    // A slow module: the save waits for its ready and owes nothing to the next exchange.
    sSimFaults late;
    late.replyDelayUs = 300000;
    module->SetFaults(late);
    EXPECT_TRUE(vacuum->Save());
    EXPECT_TRUE(protocol->isReadyForAsyncQuery());
    EXPECT_EQ(module->CountSaves(), 1u);
    EXPECT_TRUE(vacuum->SaveSpan());
    EXPECT_EQ(module->CountSaves(), 2u);
    module->SetFaults({});

    // A commit the module never acknowledged is no save, alone or at the end of a calibration's.
    SetSensorFault([](sSimSensorFaults& f) { f.unacknowledgedCommand = "SAVE"; });
    EXPECT_FALSE(vacuum->Save());
    EXPECT_FALSE(vacuum->SaveCal());
}

TEST_F(VacuumSensor, TransferToTheModuleInOrder)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return protocol->isReadyForAsyncQuery(); }));
    const Commands sent = Sent([&] { EXPECT_TRUE(vacuum->transferDataToSensor()); }, 14);
    const Commands expected = {"DC 030917",        "CI 180",           "DKD VAC*CERT",     "ACC 0.050%",
                               "SN VAC-0007",      "SPD 0",            "SAVE",             "R+ 2.0000000e+03",
                               "R- 0.0000000e+00", "ZC 0.0000000e+00", "ZI 0.0000000e+00", "SC 1.0000000e+00",
                               "SI 1.0000000e+00", "SAVE"};
    EXPECT_EQ(sent, expected);
}

TEST_F(VacuumSensor, WithoutAnAbsoluteBaseThereIsNoVacuumSensor)
{
    module->SetAbsoluteBase(false);
    EXPECT_FALSE(vacuum->connect());
    EXPECT_FALSE(vacuum->initialize());
    EXPECT_FALSE(vacuum->isInitialized());
}

TEST_F(VacuumSensor, StableLimitUnitsAndTheVirtualVacuum)
{
    const struct
    {
        double bar;
        bool ok;
    } limits[] = {{1e-5, true}, {0.001, true}, {0.0011, false}, {9e-6, false}};
    for (const auto& c : limits)
        EXPECT_EQ(vacuum->setVacuumStableLimit(Pressure(c.bar, BAR, DIFFERENTIAL)), c.ok) << c.bar;
    EXPECT_DOUBLE_EQ(vacuum->getVacuumStableLimit().get_double(BAR), 0.001);
    EXPECT_TRUE(vacuum->setUnits(PFS));
    EXPECT_FALSE(vacuum->setUnits(INVALID));

    vacuum->SetFilterLevel(FILTER_OFF);
    EXPECT_TRUE(vacuum->updateVirtualVacuum());
    EXPECT_DOUBLE_EQ(vacuum->getPressure().get_double(BAR), 0.0);
    EXPECT_DOUBLE_EQ(vacuum->GetReading(), 0.0);
    EXPECT_FALSE(vacuum->IsReading());
}

// Zero and span changes at L = 0.05 over 0 to 2000 mTorr (zero band +/-100 mTorr), sent in
// mTorr, the module's unit; nothing goes out for a refused change.
TEST_F(VacuumSensor, ZeroSpanAndTwoPointChangesOnTheWire)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return protocol->isReadyForAsyncQuery(); }));
    constexpr double MT = MTORR_IN_BAR;
    const struct
    {
        const char* name;
        double reading; // mTorr, before the change
        std::function<bool(cVacuumSensor&)> change;
        bool ok;
        Commands wire;
    } cases[] = {
        {"zero", 1000, [](cVacuumSensor& v) { return v.SetZeroAbsolute(10 * MT); }, true, {"ZC 1.0000000e+01"}},
        {"zero beyond the band", 1000, [](cVacuumSensor& v) { return v.SetZeroAbsolute(101 * MT); }, false, {}},
        {"zero from the reading", 1000, [](cVacuumSensor& v) { return v.SetZero(1020 * MT); }, true,
         {"ZC 2.0000000e+01", "ZC 2.0000000e+01"}},
        {"clear zero", 1000, [](cVacuumSensor& v) { return v.ClearZero(); }, true, {"ZC 0.0000000e+00"}},
        {"span", 1000, [](cVacuumSensor& v) { return v.SetSpanAbsolute(1.04); }, true, {"SC 1.0400000e+00"}},
        {"span beyond", 1000, [](cVacuumSensor& v) { return v.SetSpanAbsolute(1.06); }, false, {}},
        {"span from the reading", 1000, [](cVacuumSensor& v) { return v.SetSpan(1010 * MT); }, true,
         {"SC 1.0100000e+00"}},
        {"clear span", 1000, [](cVacuumSensor& v) { return v.ClearSpan(); }, true, {"SC 1.0000000e+00"}},
        {"factory zero", 1000, [](cVacuumSensor& v) { return v.SetFactoryZero(1030 * MT); }, true,
         {"ZI 3.0000000e+01"}},
        {"factory zero absolute", 1000, [](cVacuumSensor& v) { return v.SetFactoryZeroAbsolute(-25 * MT); }, true,
         {"ZI -2.5000000e+01"}},
        {"clear factory zero", 1000, [](cVacuumSensor& v) { return v.ClearFactoryZero(); }, true, {"ZI 0.0000000e+00"}},
        {"factory span", 1000, [](cVacuumSensor& v) { return v.SetFactorySpanAbsolute(0.98); }, true,
         {"SI 9.8000000e-01"}},
        {"factory span from no reading", 0, [](cVacuumSensor& v) { return v.SetFactorySpan(1010 * MT); }, false, {}},
        {"clear factory span", 1000, [](cVacuumSensor& v) { return v.ClearFactorySpan(); }, true,
         {"SI 1.0000000e+00"}},
        {"two points in mTorr", 1000,
         [](cVacuumSensor& v) { return v.setUnits(MTORR) && v.TwoPointCal(100, 99, 1900, 1899); }, true,
         {"ZC 1.0000000e+00", "SC 1.0000000e+00"}},
    };
    for (const auto& c : cases)
    {
        module->Reset();
        ASSERT_TRUE(vacuum->LoadAll()) << c.name; // zero 0, span 1 again
        vacuum->SetFilterLevel(FILTER_OFF);
        vacuum->SetReading(c.reading * MT);
        vacuum->Calculate();
        bool ok = false;
        const Commands wire = Sent([&] { ok = c.change(*vacuum); });
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(wire, c.wire) << c.name;
    }
}

// The saves send the stored values in the module's unit, then commit them with "SAVE"; the
// vacuum sensor keeps no linearity table, so its table saves send nothing.
TEST_F(VacuumSensor, SavesSendTheStoredValuesThenCommit)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return protocol->isReadyForAsyncQuery(); }));
    vacuum->SetFilterLevel(FILTER_OFF);
    ASSERT_TRUE(vacuum->SetZeroAbsolute(10 * MTORR_IN_BAR));
    ASSERT_TRUE(vacuum->SetFactorySpanAbsolute(0.98));
    vacuum->setCertificate("VAC 0816");
    vacuum->setCalibrationInterval(90);
    const struct
    {
        const char* name;
        std::function<bool(cVacuumSensor&)> save;
        bool ok;
        Commands wire;
    } cases[] = {
        {"zero", [](cVacuumSensor& v) { return v.SaveZero(); }, true, {"ZC 1.0000000e+01", "SAVE"}},
        {"factory zero", [](cVacuumSensor& v) { return v.SaveFactoryZero(); }, true, {"ZI 0.0000000e+00", "SAVE"}},
        {"span", [](cVacuumSensor& v) { return v.SaveSpan(); }, true, {"SC 1.0000000e+00", "SAVE"}},
        {"factory span", [](cVacuumSensor& v) { return v.SaveFactorySpan(); }, true, {"SI 9.8000000e-01", "SAVE"}},
        {"date", [](cVacuumSensor& v) { return v.SaveDOC(); }, true, {"DC 030917", "SAVE"}},
        {"calibration", [](cVacuumSensor& v) { return v.SaveCal(); }, true,
         {"ZC 1.0000000e+01", "SC 1.0000000e+00", "DKD VAC*0816", "DC 030917", "CI 90", "SAVE"}},
        {"factory", [](cVacuumSensor& v) { return v.SaveFactory(); }, true,
         {"ZI 0.0000000e+00", "SI 9.8000000e-01", "DC 030917", "CI 90", "DKD VAC*0816", "SAVE"}},
        {"linearity", [](cVacuumSensor& v) { return v.SaveLinearity(Ui::LINEARITY_CUSTOMER); }, false, {}},
        {"factory linearity", [](cVacuumSensor& v) { return v.SaveLinearity(Ui::LINEARITY_FACTORY); }, false, {}},
        // Zero and span back to 0 and 1 twice (the base's restore, then its own), then the
        // user calibration saved.
        {"restore", [](cVacuumSensor& v) { return v.RestoreFactoryCal(); }, true,
         {"ZC 0.0000000e+00", "SC 1.0000000e+00", "ZC 0.0000000e+00", "SC 1.0000000e+00", "ZC 0.0000000e+00",
          "SC 1.0000000e+00", "DKD VAC*0816", "DC 030917", "CI 90", "SAVE"}},
    };
    for (const auto& c : cases)
    {
        bool ok = false;
        EXPECT_EQ(Sent([&] { ok = c.save(*vacuum); }, c.wire.size()), c.wire) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
    }
    for (int i = 0; i < 2000 && module->GetCommitted("CI") != "90"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(module->GetCommitted("CI"), "90");
    EXPECT_EQ(module->GetCommitted("SI"), "9.8000000e-01");
}

// The base's queries, then the module's own: the upper end of the range before the lower, no
// speed, no clock and no linearity tables.
TEST_F(VacuumSensor, TheModuleDataAreReadInOrder)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return protocol->isReadyForAsyncQuery(); }));
    const Commands sent = Sent([&] { EXPECT_TRUE(vacuum->LoadAll()); });
    const Commands expected = {":{", "ID?", "ACC?", "DC?", "DKD?", "CI?", "OC?", "U?", "T?", "R+?", "R-?", "ZI?",
        "SI?", "ZC?", "SC?", "C?", "GP?", "GT?", "DP?", "DT?", "OP?"};
    EXPECT_EQ(sent, expected);
}

// As the barometer's, and a unit the instrument does not know leaves the unit as it was.
TEST_F(VacuumSensor, AnUnansweredQueryKeepsTheValueAndFailsTheTransfer)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return protocol->isReadyForAsyncQuery(); }));
    const std::vector<sUnansweredQuery<cVacuumSensor>> cases = {
        {"R-?", "R-", "100", [](cVacuumSensor& v) { return v.GetRangeMin(); }},
        {"ZI?", "ZI", "5", [](cVacuumSensor& v) { return v.GetFactoryZero(); }},
        {"SC?", "SC", "1.01", [](cVacuumSensor& v) { return v.GetSpan(); }},
        {"OP?", "OP", "16", [](cVacuumSensor& v) { return v.GetPadRatio(); }},
        {"T?", "T", "G", [](cVacuumSensor& v) { return v.GetPressureType(); }},
    };
    ExpectUnansweredQueriesKeepTheirFields(*module, *vacuum, cases);
    for (const char* unit : {"FURLONGS", ""})
    {
        module->SetValue("U", unit);
        EXPECT_FALSE(vacuum->LoadAll()) << unit;
        EXPECT_EQ(vacuum->getCalUnits(), MTORR) << unit;
    }
}

TEST_F(VacuumSensor, RangeAndReadingTextsInTheDisplayUnit)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(vacuum->setUnits(MTORR));
    EXPECT_EQ(vacuum->GetRangeMaxPressure().get_type(), ABSOLUTE);
    EXPECT_NEAR(vacuum->GetRangeMaxPressure().get_double(MTORR), 2000.0, 1e-9);
    EXPECT_NEAR(vacuum->GetRangeMinPressure().get_double(MTORR), 0.0, 1e-9);
    EXPECT_NEAR(vacuum->GetRangeSpanPressure().get_double(MTORR), 2000.0, 1e-9);
    vacuum->SetDecimalPoint(3);
    EXPECT_EQ(vacuum->getPressureString(), "   0.500");
    EXPECT_EQ(vacuum->getServicePressureString(), "   0.500");
}
