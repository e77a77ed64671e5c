/*
 * Gives the head tests one known starting state and a way to step time. A test changes an input
 * through the cell, the monitor or the head, then calls Tick, which advances the clock and
 * recomputes the pressure. Load cell pointer, gravity, ambient pressure and options are static and
 * outlive a test, so TearDown puts them back.
 */
#pragma once
// A head on a load cell of settable mass, state and stability and on an environmental monitor
// without a module, whose sensors are set directly; the program clock is a test clock.
#include "instrument/main/active-load-cell.h"
#include "instrument/main/objects.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/utility/clock.h"
#include "tests/support/bare-load-cell.h"

#include <gtest/gtest.h>

#include <memory>

class cTestLoadCell : public cBareLoadCell
{
public:
    cTestLoadCell()
    {
        SetLoadCellState(LOADCELL_UPDATE);
        found = true;
        stable = STABILITY_STABLE;
    }
    void SetFound(bool f) { found = f; }
    void SetKilograms(double kg) { SetLoadCellMass(kg); }
};

class HeadFixture : public ::testing::Test
{
protected:
    // cObjects::loadCell, which the tests set, as the modules see it.
    cObjectsActiveLoadCell activeLoadCell;
    static constexpr int64_t TICK_US = 50000;

    void SetUp() override
    {
        // With filtering off, a value set on a sensor is not blended with earlier ones.
        for (auto* sensor : {static_cast<cSensor*>(monitor.getHeadTempProbe()), static_cast<cSensor*>(monitor.getEMMBaro()),
                             static_cast<cSensor*>(monitor.getEMMTemp()), static_cast<cSensor*>(monitor.getEMMRH())})
            sensor->SetFilterLevel(FILTER_OFF);
        SetAir(101325.0, 20.0, 50.0);
        monitor.setHeadTemperature(Temperature(20.0, DEG_C));
        cObjects::loadCell = &cell;
        // With the head's Kn of about 0.1 bar per kilogram, 10 kg reads close to 1 bar.
        cell.SetKilograms(10.0);
        cHeadPress::SetGravity(cHeadPress::STANDARD_GRAVITY);
        Pressure::ambient_pressure = Pressure(1.01325, BAR, BAROMETER);
        Pressure::set_pfs_span(0.0);
        Pressure::set_pfs_offset(0.0);
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            cOption::bOptions[i] = false;
        head = std::make_unique<cHead>(monitor);
        head->setFilterPercent(0.0);
        // A head still reads zero 1.9 s after initialize and measures at 2.1 s, so 2.5 s leaves a
        // margin.
        clock.Advance(2500000); // past the start delay
    }

    void TearDown() override
    {
        cObjects::loadCell = nullptr;
        Pressure::ambient_pressure = Pressure(1.01325, BAR, BAROMETER);
        Pressure::set_pfs_span(0.0);
        Pressure::set_pfs_offset(0.0);
        cHeadPress::SetGravity(cHeadPress::STANDARD_GRAVITY);
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            cOption::bOptions[i] = false;
    }

    void SetAir(double pascals, double celsius, double humidity)
    {
        monitor.setAmbientPress(Pressure(pascals, PA, BAROMETER));
        monitor.setAmbientTemp(Temperature(celsius, DEG_C));
        monitor.setRelativeHumidity(humidity);
    }

    // One computation per 50 ms reading.
    void Tick()
    {
        clock.Advance(TICK_US);
        head->Update();
    }

    // Declaration order matters: the clock must exist before the scope that refers to it, and the
    // head, declared last, is destroyed before the monitor it was built on.
    cTestClock clock;
    cScopedClock scoped{clock};
    cTestLoadCell cell;
    cEnvironmentalMonitor monitor{static_cast<eCommPort>(0), '*'};
    std::unique_ptr<cHead> head;
};
