// The gate of the menu's third page as a client on the network port meets it: every screen the
// page offers, in every unlock state of the menu, asked for with ACTIVESCREEN, and OPTION_ADD,
// over a real TCP connection through the remote manager.
#include "tests/main/headmgr-fixture.h"
#include "tests/main/shared-ports.h"

#include "instrument/main/remmgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/option.h"
#include "instrument/utility/path-root.h"
#include "tests/support/tcp-client.h"

#include <memory>
#include <string>

namespace
{
class ScreenGate : public ManagerFixture
{
protected:
    void SetUp() override
    {
        SharedPorts();
        cPathRoot::Set(root.Path());
        ManagerFixture::SetUp();
        StartWithOneHead();
        remote = std::make_unique<cRemoteMgr>();
        remote->ConstructData();
        remote->setLoadCellReady(true);
        cObjects::remoteMgr = remote.get();
        ASSERT_TRUE(client.Connect(SharedPorts().tcpPort));
        cError::Clear();
    }
    void TearDown() override
    {
        client.Close();
        cObjects::remoteMgr = nullptr;
        remote.reset();
        ManagerFixture::TearDown();
    }

    // Sends the line and then "ERROR?", serving the port until the query's reply line came: the
    // reply to the query, the first error the line queued.
    std::string SendAndTakeError(const std::string& line)
    {
        client.Send(line + "\r\nERROR?\r\n");
        std::string reply;
        for (int ticks = 0; ticks < 400 && reply.find('\n') == std::string::npos; ++ticks)
        {
            remote->Update();
            reply += client.Receive(5);
        }
        EXPECT_NE(reply.find('\n'), std::string::npos) << line << ": no reply";
        cError::Clear();
        return reply.substr(0, reply.find_first_of("\r\n"));
    }

    std::unique_ptr<cRemoteMgr> remote;
    cTcpClient client;
};

TEST_F(ScreenGate, ActiveScreenShowsAThirdPageScreenOnlyWithItsUnlock)
{
    using U = cInstrumentMgr;
    // Written out, not taken from the table under test.
    struct
    {
        int screen;
        U::eMenuUnlock needs;
    } const screens[] = {
        {4, U::MENU_CALIBRATION},  {8, U::MENU_LOCKED},       {10, U::MENU_CALIBRATION}, {11, U::MENU_CALIBRATION},
        {12, U::MENU_CALIBRATION}, {13, U::MENU_CALIBRATION}, {14, U::MENU_SERVICE},     {15, U::MENU_SERVICE},
        {16, U::MENU_SERVICE},     {17, U::MENU_SERVICE},     {19, U::MENU_LOCKED},
    };
    for (U::eMenuUnlock state : {U::MENU_LOCKED, U::MENU_CALIBRATION, U::MENU_SERVICE})
    {
        for (const auto& s : screens)
        {
            instrument->setMenuUnlock(state);
            const std::string line = "ACTIVESCREEN " + std::to_string(s.screen);
            const std::string what = line + " in unlock state " + std::to_string(state);
            const bool shown = s.needs == U::MENU_LOCKED || s.needs == state;
            const std::string error = SendAndTakeError(line);
            EXPECT_EQ(instrument->getChangeScreen(), shown) << what;
            // Error 11, the failed command, names the page that is locked.
            const std::string refusal = s.needs == U::MENU_SERVICE ? " FAILED COMMAND ERROR: SERVICE SCREEN LOCKED"
                                                                   : " FAILED COMMAND ERROR: CALIBRATION SCREEN LOCKED";
            EXPECT_EQ(error, shown ? " NO ERROR" : refusal) << what;
            if (shown)
            {
                EXPECT_EQ(instrument->getNewScreen(), s.screen) << what;
            }
            EXPECT_EQ(Ui::ScreenUnlockNeeded(s.screen), s.needs) << s.screen;
        }
    }
}

TEST_F(ScreenGate, OptionAddOnlyWithTheServiceUnlock)
{
    cOption options;
    for (cInstrumentMgr::eMenuUnlock state : {cInstrumentMgr::MENU_LOCKED, cInstrumentMgr::MENU_CALIBRATION})
    {
        instrument->setMenuUnlock(state);
        EXPECT_EQ(SendAndTakeError("OPTION_ADD ZERO_TIMER"), " FAILED COMMAND ERROR: SERVICE SCREEN LOCKED") << state;
        EXPECT_FALSE(cOption::bOptions[static_cast<unsigned>(eOption::ZERO_TIMER)]) << state;
    }
    instrument->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
    EXPECT_EQ(SendAndTakeError("OPTION_ADD ZERO_TIMER"), " NO ERROR");
    EXPECT_TRUE(cOption::bOptions[static_cast<unsigned>(eOption::ZERO_TIMER)]);
}

TEST(ScreenUnlockTable, NumbersThatAreNoScreenNeedNothing)
{
    for (int screen : {-1, 21, 1000})
        EXPECT_EQ(Ui::ScreenUnlockNeeded(screen), Ui::MENU_LOCKED) << screen;
}
} // namespace
