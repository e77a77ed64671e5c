// The refusals of the device commands: the code and the exact text each one queues.
#include "instrument/main/parser.h"
#include "tests/main/sensor-mgr-fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Calls the parser's refusal methods directly, without a command line, and reads the result from
// the static queue of cError. The fixture's sensor manager is published in cObjects, where the
// parser looks for the name of a device. Queue and pointer are shared by the whole program, so
// both are put back after each test.
class ParserDeviceErrors : public SensorMgrTest
{
protected:
    void SetUp() override
    {
        SensorMgrTest::SetUp();
        cObjects::senMgr = &mgr;
        cError::Clear();
    }
    void TearDown() override
    {
        cObjects::senMgr = nullptr;
        cError::Clear();
        SensorMgrTest::TearDown();
    }

    cParser parser;
};

// One refusal as a call on the parser, with the code and the complete text it must leave in the
// queue.
struct sCase
{
    const char* name;
    std::function<void(cParser&)> raise;
    eErrorCode code;
    const char* text;
};

TEST_F(ParserDeviceErrors, EachRefusalQueuesItsCodeAndText)
{
    AllUp();
    // Most texts end with the device or parameter concerned. Called without a device, the transfer
    // refusal names the load cell; both transfer texts end with a colon and a blank.
    const sCase cases[] = {
        {"not found", [](cParser& p) { p.deviceNotFoundError(Ui::DEVICE_AMB_TEMP); }, ERR_DEVICE_NOT_FOUND,
         "Device not found: AMBTEMP"},
        {"not supported", [](cParser& p) { p.deviceSupportError(Ui::DEVICE_HEAD); },
         ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE, "Command not supported for device: HEAD"},
        {"barometer by its module", [](cParser& p) { p.deviceSupportError(Ui::DEVICE_BARO); },
         ERR_COMMAND_NOT_SUPPORTED_FOR_DEVICE, "Command not supported for device: BARO"},
        {"bidirectional", [](cParser& p) { p.deviceModeSupportError(); }, ERR_COMMAND_NOT_SUPPORTED_BIDIRECTIONAL,
         "Command not supported in bidirectional mode"},
        {"index replaces the text", [](cParser& p) { p.indexError("24,1"); }, ERR_INDEX_OUT_OF_RANGE,
         "Index Range Error: 24,1"},
        {"reference direction", [](cParser& p) { p.linearityDirectionMismatchError(true); },
         ERR_LIN_REF_DIRECTION_MISMATCH, "Direction mismatch: See LINEARITY_REF_DIRECTION"},
        {"reading direction", [](cParser& p) { p.linearityDirectionMismatchError(false); },
         ERR_LIN_RDG_DIRECTION_MISMATCH, "Direction mismatch: See LINEARITY_RDG_DIRECTION"},
        {"linearity index", [](cParser& p) { p.linearityIndexError(); }, ERR_LIN_INDEX,
         "Linearity index: See LINEARITY_PTS"},
        {"load-cell transfer", [](cParser& p) { p.linearityTransferError(); }, ERR_LIN_TRANSFER,
         "Linearity failed to transfer: LOADCELL: "},
        {"device transfer", [](cParser& p) { p.linearityTransferError(Ui::DEVICE_VACUUM); }, ERR_LIN_TRANSFER,
         "Linearity failed to transfer: VACUUM: "},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the count of one below belongs to this call alone.
        cError::Clear();
        c.raise(parser);
        // Stops the test here if nothing or more than one error was queued, since the text check
        // needs exactly one.
        ASSERT_EQ(cError::size(), 1u);
        EXPECT_TRUE(cError::HasErrorCode(c.code));
        EXPECT_EQ(cError::GetString(), c.text);
    }
}

TEST_F(ParserDeviceErrors, DeviceWithoutKeywordStillQueues)
{
    // No barometer found: the sensor manager names none, the refusal names the barometer.
    parser.deviceNotFoundError(Ui::DEVICE_BARO);
    EXPECT_EQ(cError::GetString(), "Device not found: BARO");
    cError::Clear();
    // Without a sensor manager the refusal is still reported.
    cObjects::senMgr = nullptr;
    cError::Clear();
    parser.deviceSupportError(Ui::DEVICE_HEAD);
    EXPECT_EQ(cError::GetString(), "Command not supported for device: ");
}
} // namespace
