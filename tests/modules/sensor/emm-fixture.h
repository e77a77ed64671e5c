#pragma once
// The environmental module on the sensor board's port, simulated on a pseudo-terminal, for the
// tests of the head temperature probe and the ambient sensors.
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-environmental.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using tWire = std::vector<std::string>;

class EnvironmentalModule : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        root = new cTempRoot;
        bus = new cSimBus;
        module = std::make_shared<cSimEnvironmental>('1');
        bus->Add(module);
        ASSERT_TRUE(bus->Open("/dev/ttyUSB1"));
    }
    static void TearDownTestSuite()
    {
        delete bus;
        module.reset();
        delete root;
    }

    void SetUp() override
    {
        module->Reset();
        protocol()->Reset();
        protocol()->responseTimeout = 200000;
        // Short, so that a command the module leaves unacknowledged costs little.
        protocol()->readyTimeout = 300000;
        module->ClearReceived();
    }

    static cProtocolTovrak* protocol() { return cCommunicationsMgr::GetTovrakProtocol(COMM_USB_1); }

    // The commands the module received while the action ran, once an unawaited ready is in.
    static tWire Wire(const std::function<void()>& action)
    {
        module->ClearReceived();
        action();
        protocol()->FlushBuffer();
        return module->GetReceived();
    }

    static void SetSensorFault(const std::function<void(sSimSensorFaults&)>& change)
    {
        sSimSensorFaults f;
        change(f);
        module->SetSensorFaults(f);
    }

    static inline cTempRoot* root = nullptr;
    static inline cSimBus* bus = nullptr;
    static inline std::shared_ptr<cSimEnvironmental> module;
};
