// The registry's module protocol objects: one per port, shared by every user of the port.
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/communications/communications-mgr.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-module.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A program-wide object of another unit that takes its protocol before main, as the sensors do.
struct sEarlyUser
{
    cProtocolTovrak* protocol = cCommunicationsMgr::GetTovrakProtocol(COMM_NONE);
};
sEarlyUser early;

// A sensor-like user: it addresses the shared object before each exchange.
struct sUser
{
    char address;
    cProtocolTovrak* protocol;
    std::string Reading()
    {
        protocol->SetAddress(address);
        return protocol->GetStringValue("?");
    }
};
} // namespace

TEST(TovrakProtocolRegistry, ThePlaceholderProtocolServesEveryNumberWithoutAPort)
{
    ASSERT_NE(early.protocol, nullptr);
    EXPECT_EQ(early.protocol, cCommunicationsMgr::GetTovrakProtocol(COMM_NONE));
    EXPECT_EQ(cCommunicationsMgr::GetTovrakProtocol(static_cast<eCommPort>(33)), early.protocol);
    EXPECT_EQ(&early.protocol->GetDevice(), cCommunicationsMgr::GetComm(COMM_NONE));
    early.protocol->responseTimeout = 1000;
    EXPECT_EQ(early.protocol->GetStringValue("ID?"), "");
}

TEST(TovrakProtocolRegistry, UsersOfOnePortShareItsProtocol)
{
    cTempRoot root;
    auto board = std::make_shared<cSimTableModule>('1');
    board->SetReply("?", "21.5");
    auto vacuum = std::make_shared<cSimTableModule>('*');
    vacuum->SetReply("?", "0.0001");
    cSimBus bus;
    bus.Add(board);
    bus.Add(vacuum);
    ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));

    sUser boardUser{'1', cCommunicationsMgr::GetTovrakProtocol(COMM_USB_1)};
    sUser vacuumUser{'*', cCommunicationsMgr::GetTovrakProtocol(COMM_USB_1)};
    ASSERT_EQ(boardUser.protocol, vacuumUser.protocol);
    EXPECT_EQ(&boardUser.protocol->GetDevice(), cCommunicationsMgr::GetComm(COMM_USB_1));
    EXPECT_NE(cCommunicationsMgr::GetTovrakProtocol(COMM_USB_4), boardUser.protocol);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(boardUser.Reading(), "21.5");
        EXPECT_EQ(vacuumUser.Reading(), "0.0001");
    }
}
