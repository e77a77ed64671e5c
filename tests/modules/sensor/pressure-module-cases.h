#pragma once
// What the barometer's and the vacuum sensor's tests ask of a simulated pressure module alike.
#include "simulator/sim-pressure-module.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The module's own faults: those the change switches on, every other one off.
inline void SetSensorFault(cSimPressureModule& module, const std::function<void(sSimSensorFaults&)>& change)
{
    sSimSensorFaults f;
    change(f);
    module.SetSensorFaults(f);
}

// A query and the field its answer sets.
template <typename Sensor>
struct sUnansweredQuery
{
    const char* query;
    const char* keyword;
    const char* newValue;
    std::function<double(Sensor&)> field;
};

// Each query unanswered leaves its field as the last transfer set it and fails the transfer;
// answered again, the field takes the module's new value.
template <typename Sensor>
void ExpectUnansweredQueriesKeepTheirFields(cSimPressureModule& module, Sensor& sensor,
                                            const std::vector<sUnansweredQuery<Sensor>>& cases)
{
    for (const auto& c : cases)
    {
        module.SetValue(c.keyword, "1.5");
        ASSERT_TRUE(sensor.LoadAll()) << c.query;
        const double before = c.field(sensor);
        module.SetValue(c.keyword, c.newValue);
        SetSensorFault(module, [&](sSimSensorFaults& f) { f.unansweredQuery = c.query; });
        EXPECT_FALSE(sensor.LoadAll()) << c.query;
        EXPECT_DOUBLE_EQ(c.field(sensor), before) << c.query;
        SetSensorFault(module, [](sSimSensorFaults&) {});
        EXPECT_TRUE(sensor.LoadAll()) << c.query;
        EXPECT_NE(c.field(sensor), before) << c.query;
    }
}
