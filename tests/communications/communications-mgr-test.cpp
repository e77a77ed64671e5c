/*
 * Checks the registry that hands out the program's port objects: which port number a module uses,
 * which class a number gets, and that repeated requests return the same object. The registry is
 * static state shared by every test in the process, so a port made in one test is still there in
 * the next. That is why the test of first use needs COMM_USB_1 not to have been requested before
 * it, and why the GPIB test puts its line back at the end.
 */
#include "instrument/communications/communications-mgr.h"

#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/comm-wifi.h"
#include "instrument/communications/protocol-tovrak.h"
#include "tests/support/pty.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <termios.h>

namespace
{
// A program-wide object of another unit that reaches the registry before main, as the load
// cells and the sensor board do.
struct sEarlyUser
{
    cComm* port = cCommunicationsMgr::GetComm(COMM_NONE);
    eCommPort sensorBoard = cCommunicationsMgr::GetPort(MODULE_SENSOR_BOARD);
};
// Being at namespace scope, it is built before main, when the order of construction between units
// is not fixed; the first test then looks at what it got.
sEarlyUser early;
} // namespace

TEST(CommunicationsMgr, UsableDuringStaticConstruction)
{
    ASSERT_NE(early.port, nullptr);
    EXPECT_EQ(early.port, cCommunicationsMgr::GetComm(COMM_NONE));
    EXPECT_EQ(early.sensorBoard, COMM_USB_1);
}

TEST(CommunicationsMgr, ModuleToPortTable)
{
    // MODULE_COUNT is no module and yields 0, a number without a device.
    struct
    {
        eModule module;
        int port;
    } const cases[] = {
        {MODULE_REMOTE_RS232, 4},   {MODULE_REMOTE_USB, 1},  {MODULE_REMOTE_ETHERNET, 37},
        {MODULE_REMOTE_WIFI, 41},   {MODULE_GPIB_INTERFACE, 3}, {MODULE_REMOTE_AUX, 7},
        {MODULE_LOAD_CELL, 17},     {MODULE_SENSOR_BOARD, 18}, {MODULE_BAROMETER, 21},
        {MODULE_EXTERNAL_BAROMETER, 19}, {MODULE_COUNT, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cCommunicationsMgr::GetPort(c.module), c.port) << c.module;
}

TEST(CommunicationsMgr, OnePortObjectPerNumberOfTheRightClassConnectedOnFirstUse)
{
    // The first GetComm opens the device at once, so links and settings files must be in place
    // before it. COMM_USB_1 is 18, the second USB adapter, hence ttyUSB1; port 4 is ttyS3.
    cTempRoot root;
    cRecordingNetworkConfig net;
    cScopedNetworkConfig scopedNet(net);
    cPty board;
    ASSERT_TRUE(board.LinkAt("/dev/ttyUSB1"));
    cPty remote;
    ASSERT_TRUE(remote.LinkAt("/dev/ttyS3"));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(FreeTcpPort()) + "\n"));
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.iwconfig", "port=" + std::to_string(FreeTcpPort()) + "\n"));

    EXPECT_FALSE(cCommunicationsMgr::Exists(COMM_USB_1));
    cComm* usb = cCommunicationsMgr::GetComm(COMM_USB_1);
    EXPECT_TRUE(cCommunicationsMgr::Exists(COMM_USB_1));
    EXPECT_EQ(usb, cCommunicationsMgr::GetComm(COMM_USB_1));
    EXPECT_NE(dynamic_cast<cCommUsb*>(usb), nullptr);
    EXPECT_TRUE(usb->IsConnected());
    struct termios t;
    // Read back from the pseudo-terminal, which proves the speed reached the line and not just the
    // stored parameters.
    ASSERT_TRUE(board.SlaveSettings(t));
    EXPECT_EQ(::cfgetospeed(&t), B57600);
    EXPECT_EQ(usb->GetParameters().data, DATA_8);

    cComm* rs232 = cCommunicationsMgr::GetComm(static_cast<eCommPort>(4));
    EXPECT_NE(dynamic_cast<cCommRs232*>(rs232), nullptr);
    EXPECT_TRUE(rs232->IsConnected());

    cComm* eth = cCommunicationsMgr::GetComm(COMM_ETHERNET);
    EXPECT_NE(dynamic_cast<cCommEthernet*>(eth), nullptr);
    EXPECT_TRUE(eth->IsConnected());
    cComm* wifi = cCommunicationsMgr::GetComm(COMM_WIFI);
    EXPECT_NE(dynamic_cast<cCommWiFi*>(wifi), nullptr);
    EXPECT_FALSE(wifi->IsConnected());

    // Numbers around the serial range (1 to 32), Ethernet (37) and WiFi (41) all share the
    // COMM_NONE object, which is never null but refuses writes and has no input.
    for (int other : {0, 33, 36, 38, 40, 42, 63})
    {
        cComm* placeholder = cCommunicationsMgr::GetComm(static_cast<eCommPort>(other));
        EXPECT_EQ(placeholder, cCommunicationsMgr::GetComm(COMM_NONE)) << other;
        EXPECT_FALSE(placeholder->Write("x"));
        EXPECT_FALSE(placeholder->Update());
    }
}

TEST(CommunicationsMgr, TheGpibPortTalksThroughTheProtocolOfItsLine)
{
    cTempRoot root;
    cCommGpib* gpib = cCommunicationsMgr::GetGpib();
    ASSERT_NE(gpib, nullptr);
    EXPECT_EQ(cCommunicationsMgr::GetGpib(), gpib) << "one object";
    EXPECT_EQ(gpib->GetDeviceNumber(), cCommunicationsMgr::GetPort(MODULE_GPIB_INTERFACE));
    EXPECT_EQ(gpib->GetProtocolTovrak(), cCommunicationsMgr::GetTovrakProtocol(static_cast<eCommPort>(3)));
    gpib->SetCommPort(static_cast<eCommPort>(5));
    EXPECT_EQ(gpib->GetProtocolTovrak(), cCommunicationsMgr::GetTovrakProtocol(static_cast<eCommPort>(5)))
        << "another line, that line's protocol";
    gpib->SetCommPort(static_cast<eCommPort>(3));
}
