/*
 * Checks the module table twice: as built before main, where order, ports and empty versions are
 * fixed, and after versions are reported. The second test writes only to its own table, so the
 * shared one keeps its initial state.
 */
#include "instrument/main/usb-mgr.h"

#include <gtest/gtest.h>

namespace
{
// Built before main, as the program-wide table is.
cUsbMgr early;
} // namespace

TEST(UsbMgr, ListsTheModulesOnUsbSerialLinesBeforeMain)
{
    struct
    {
        eModule module;
        int port;
    } const expected[] = {
        {MODULE_LOAD_CELL, 17}, {MODULE_SENSOR_BOARD, 18}, {MODULE_EXTERNAL_BAROMETER, 19},
        {MODULE_BAROMETER, 21}, {MODULE_VACUUM_SENSOR, 18},
    };
    // Stops the test on a size mismatch, as the loop would otherwise index past the end.
    ASSERT_EQ(early.GetModules().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(early.GetModules()[i].module, expected[i].module);
        EXPECT_EQ(early.GetModules()[i].port, expected[i].port);
        EXPECT_EQ(early.GetModules()[i].version, "");
    }
    EXPECT_EQ(early.Find(MODULE_GPIB_INTERFACE), nullptr);
}

TEST(UsbMgr, KeepsTheVersionsReported)
{
    cUsbMgr table;
    EXPECT_TRUE(table.SetVersion(MODULE_SENSOR_BOARD, "2.01"));
    EXPECT_EQ(table.Find(MODULE_SENSOR_BOARD)->version, "2.01");
    EXPECT_FALSE(table.SetVersion(MODULE_REMOTE_ETHERNET, "1.0"));
    EXPECT_FALSE(table.SetVersion(MODULE_COUNT, "1.0"));
}
