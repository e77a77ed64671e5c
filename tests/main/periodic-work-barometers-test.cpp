// The 50 ms tick's barometers against the simulated ones on pseudo-terminals, through the real
// sensor manager: the external barometer serves while it answers and hands the barometric and
// the ambient pressure to the internal one while it is silent; a reading outside what is taken
// moves neither; with every barometer silent they are the standard atmosphere, as without one.
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/main/head-mgr-link.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/external-barometer.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-external-barometer.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

// What the head was told of the barometer.
class cBaroHead : public cHeadMgrLink
{
public:
    void SetBaroPresent(bool on) override { present = on; }
    bool present = false;
};

class Barometers : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        internalBus = new cSimBus;
        internalModule = std::make_shared<cSimBarometer>();
        internalBus->Add(internalModule);
        ASSERT_TRUE(internalBus->Open("/dev/ttyUSB4"));
        externalDevice = new cSimSerialDevice;
        externalModule = std::make_shared<cSimExternalBarometer>();
        externalDevice->Attach(externalModule);
        ASSERT_TRUE(externalDevice->Open("/dev/ttyUSB2"));
    }
    static void TearDownTestSuite()
    {
        delete externalDevice;
        delete internalBus;
        delete root;
        internalModule.reset();
        externalModule.reset();
    }

    void SetUp() override
    {
        Pressure::ambient_pressure = Pressure(1.01325, BAR, BAROMETER);
        cPeriodicWork::Reset();
        cCommunicationsMgr::GetTovrakProtocol(COMM_USB_4)->Reset();
        internalModule->Reset();
        internalModule->SetReading("950.0000"); // mbar
        sSimBaroState s;
        s.value = 1000.0; // mbar
        externalModule->SetState(s);
        externalModule->SetFaults(sSimBaroFaults());
        cHeadMgrLink::Install(&head);
        cObjects::senMgr = &sensors;
    }
    void TearDown() override
    {
        cObjects::senMgr = nullptr;
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
        cHeadMgrLink::Install(nullptr);
        cPeriodicWork::Reset();
    }

    // The barometers found as at start: the external one serves when it answers, the internal
    // one stands by. (A test without the external barometer comes first: nothing of an earlier
    // exchange waits on its line then.)
    void Start(bool withExternal)
    {
        if (!withExternal)
        {
            sSimBaroFaults silent;
            silent.silent = true;
            externalModule->SetFaults(silent);
        }
        internal = std::make_unique<cBarometer>();
        external = std::make_unique<cExternalBarometer>(COMM_USB_2);
        cObjects::barometer = internal.get();
        cObjects::externalBarometer = external.get();
        sensors.GetSensor(COMM_USB_4, Ui::DEVICE_BARO);
        ASSERT_TRUE(internal->isInitialized());
        ASSERT_EQ(external->isInitialized(), withExternal);
        internal->SetFilterLevel(FILTER_OFF);
        external->SetFilterLevel(FILTER_OFF);
    }

    // The 50 ms tick until done holds (real time, bounded); whether it came.
    static bool TickUntil(const std::function<bool()>& done, int64_t timeoutMs = 10000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < end)
        {
            cPeriodicWork::UpdateModules();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool Reads(double mbar) const
    {
        return std::fabs(sensors.GetBaroPressure().get_double(MBAR) - mbar) < 0.01 &&
               std::fabs(Pressure::ambient_pressure.get_double(MBAR) - mbar) < 0.5;
    }
    // What a gauge pressure of 1 bar reads absolute: the computation's use of the ambient.
    static double OneBarAbsolute() { return Pressure(1.0, BAR, GAUGE).get_double(MBAR, ABSOLUTE); }

    static inline cTempRoot* root = nullptr;
    static inline cSimBus* internalBus = nullptr;
    static inline std::shared_ptr<cSimBarometer> internalModule;
    static inline cSimSerialDevice* externalDevice = nullptr;
    static inline std::shared_ptr<cSimExternalBarometer> externalModule;
    cBaroHead head;
    cSensorMgr sensors;
    std::unique_ptr<cBarometer> internal;
    std::unique_ptr<cExternalBarometer> external;
};

TEST_F(Barometers, AReadingOutsideWhatIsTakenMovesNeitherTheBarometricNorTheComputedPressure)
{
    Start(false);
    ASSERT_TRUE(TickUntil([&] { return Reads(950.0); }));
    // In mbar, the module's unit: 0, 3 bar, 17.1 psi, a negative value.
    for (const char* refused : {"0.0000", "3000.0000", "1179.0000", "-5.0000"})
    {
        SCOPED_TRACE(refused);
        internalModule->SetReading(refused);
        // Until the refusals have lasted three periods nothing moves; then the barometer is
        // absent and both are the standard atmosphere, the head told there is none.
        ASSERT_TRUE(TickUntil([&] {
            if (!internal->IsSilent())
            {
                EXPECT_NEAR(sensors.GetBaroPressure().get_double(MBAR), 950.0, 0.01);
                EXPECT_NEAR(OneBarAbsolute(), 1950.0, 0.5);
                return false;
            }
            return true;
        }));
        cPeriodicWork::UpdateModules();
        EXPECT_NEAR(sensors.GetBaroPressure().get_double(MBAR), 1013.25, 1e-6);
        EXPECT_NEAR(OneBarAbsolute(), 2013.25, 1e-6);
        EXPECT_FALSE(head.present);
        EXPECT_FALSE(sensors.GetBaroPresent());

        internalModule->SetReading("950.0000");
        ASSERT_TRUE(TickUntil([&] { return Reads(950.0); }));
        EXPECT_TRUE(head.present);
    }
}

TEST_F(Barometers, ASilentExternalBarometerHandsOverToTheInternalOneUntilItAnswers)
{
    Start(true);
    ASSERT_TRUE(TickUntil([&] { return Reads(1000.0); }));
    EXPECT_TRUE(head.present);

    sSimBaroFaults silent;
    silent.silent = true;
    externalModule->SetFaults(silent);
    ASSERT_TRUE(TickUntil([&] { return Reads(950.0); }));
    EXPECT_TRUE(external->IsSilent());
    EXPECT_TRUE(sensors.GetBaroPresent());
    EXPECT_NEAR(OneBarAbsolute(), 1950.0, 0.5);

    externalModule->SetFaults(sSimBaroFaults());
    ASSERT_TRUE(TickUntil([&] { return Reads(1000.0); }));
    EXPECT_FALSE(external->IsSilent());
}
} // namespace
