// The command set, reply terminator and DHCP panels over the real remote manager, seen by a TCP
// client on the loopback and through the recording network seam.
#include "application/dialogs/input-command-set.h"
#include "application/dialogs/input-dhcp.h"
#include "application/dialogs/input-termination-char.h"
#include "instrument/communications/comm-ethernet.h"
#include "instrument/main/objects.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/support/tcp-client.h"

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace
{
// Fixture whose tests click a panel button and then look for the effect in up to three places: the
// remote manager's state, the stored power-on value and the bytes a TCP client receives. Record
// collects the panel's signals in emitted, while Connect and Exchange run the client's side. The
// remote manager is reached through cObjects, so what a test changes there must be undone in
// TearDown.
class RemoteChoices : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Cleared after the base SetUp, so calls made during set-up do not count; the DHCP test
        // expects an empty list at first and later compares its size.
        instrument.net.calls.clear();
        instrument.net.refuseDhcp = false;
    }
    void TearDown() override
    {
        // The tests start from these values without setting them: the termination test expects
        // buttonCrLf marked at once, and several compare replies with " TOVRAK\r\n".
        cObjects::remoteMgr->SetCommandsets(cParser::CMDSET_TOVRAK);
        cObjects::remoteMgr->SetOutputTermination(OUTPUT_TERM_CRLF);
        instrument.net.refuseDhcp = false;
        cObjects::remoteMgr->GetEthernet()->SetDHCP(false);
        DialogTest::TearDown();
    }

    template <class P>
    void Record(P& panel)
    {
        // Appends one entry per signal, so a second Record on the same panel would double them.
        // The lambda holds the fixture, which outlives the panels because they are locals of the
        // test bodies.
        QObject::connect(&panel, &P::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
    }
    // Sends the lines and collects the replies until they hold at least that many bytes.
    std::string Exchange(cTcpClient& client, const std::string& lines, size_t bytes)
    {
        // Gathers the reply piecewise inside the serving loop, because the manager must be served
        // for an answer to come. Too few bytes are not reported here: the short string is returned
        // and fails the caller's comparison. The count should be the full length expected, since a
        // smaller one can end the wait in the middle of a reply.
        std::string reply;
        EXPECT_TRUE(client.Send(lines));
        cDialogInstrument::ServeRemoteUntil([&] {
            reply += client.Receive(0);
            return reply.size() >= bytes;
        });
        return reply;
    }
    bool Connect(cTcpClient& client)
    {
        // The port listens again after DHCP changed; a few tries while it comes back.
        for (int i = 0; i < 50; ++i)
        {
            if (client.Connect(instrument.tcpPort))
                return true;
            // The condition is never true, so this call serves the manager for its full waiting
            // time before the next try.
            cDialogInstrument::ServeRemoteUntil([] { return false; });
        }
        return false;
    }

    std::vector<std::string> emitted;
};
} // namespace

TEST_F(RemoteChoices, CommandSetOfEveryParserAndAnyOtherValueShowsTheMakersSet)
{
    InputCommandSet panel;
    panel.show();
    Record(panel);
    cObjects::currentInput = Ui::INPUT_COMMAND_SET;
    // Starts from the other set, so the click on buttonTovrak below has something to change.
    cObjects::remoteMgr->SetCommandsets(cParser::CMDSET_HVX7000);
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonWEQ71"});
    EXPECT_EQ(PanelButton(&panel, "buttonWEQ71")->text(), "HVX7000");

    QTest::mouseClick(PanelButton(&panel, "buttonTovrak"), Qt::LeftButton);
    EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
    // Asks the parser of each source, since a change that reached the TCP parser alone would still
    // pass the client's check below.
    for (int source = 0; source < 10; ++source)
        EXPECT_EQ(cObjects::remoteMgr->GetParser(static_cast<eSource>(source))->GetCommandSet(), cParser::CMDSET_TOVRAK)
            << source;
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::REMOTE_COMMAND_SET)), 0);
    cTcpClient client;
    ASSERT_TRUE(Connect(client));
    // Nine bytes: a space, the six letters of TOVRAK, CR and LF.
    EXPECT_EQ(Exchange(client, "CMDSET?\r\n", 9), " TOVRAK\r\n");

    cObjects::currentInput = Ui::INPUT_COMMAND_SET;
    QTest::mouseClick(PanelButton(&panel, "buttonWEQ71"), Qt::LeftButton);
    EXPECT_EQ(cObjects::remoteMgr->GetParser(SOURCE_SYSTEM)->GetCommandSet(), cParser::CMDSET_HVX7000);
    // With another panel's input current, update_text must leave the marks alone: the manager now
    // holds TOVRAK, yet buttonWEQ71 stays checked.
    cObjects::currentInput = Ui::INPUT_DHCP;
    cObjects::remoteMgr->SetCommandsets(cParser::CMDSET_TOVRAK);
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonWEQ71"}) << "not its turn";
}

TEST_F(RemoteChoices, CarriageReturnEndsTheNextReplyAlone)
{
    InputTerminationChar panel;
    panel.show();
    Record(panel);
    cObjects::currentInput = Ui::INPUT_TERMINATION_CHAR;
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonCrLf"});
    // Connected before the terminator changes, so the replies below show that an open connection
    // takes the new setting.
    cTcpClient client;
    ASSERT_TRUE(Connect(client));

    QTest::mouseClick(PanelButton(&panel, "buttonCr"), Qt::LeftButton);
    EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::TERM_CHAR)), OUTPUT_TERM_CR);
    // Two commands in one go, each answered by eight bytes: a space, six letters and CR. The
    // second reply proves that no LF trails the first; after a single reply, a late LF could be
    // missed because the wait ends at the eighth byte.
    EXPECT_EQ(Exchange(client, "CMDSET?\r\nCMDSET?\r\n", 16), " TOVRAK\r TOVRAK\r");

    cObjects::currentInput = Ui::INPUT_TERMINATION_CHAR;
    QTest::mouseClick(PanelButton(&panel, "buttonLf"), Qt::LeftButton);
    EXPECT_EQ(Exchange(client, "CMDSET?\r\n", 8), " TOVRAK\n");
    cObjects::currentInput = Ui::INPUT_TERMINATION_CHAR;
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonLf"});
    // The spares take no touch.
    emitted.clear();
    for (const char* spare : {"buttonSpare1", "buttonSpare2", "buttonSpare3", "buttonSpare4", "buttonSpare5"})
        QTest::mouseClick(PanelButton(&panel, spare), Qt::LeftButton);
    // The current input is still this panel's own, so the silence comes from the spare buttons and
    // not from the panel being out of turn.
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonLf"});
}

TEST_F(RemoteChoices, DhcpInForceLeavesThePortAloneAndAClientThatCannotStartLeavesItOff)
{
    InputDhcp panel;
    panel.show();
    Record(panel);
    // The click on buttonOff below must meet DHCP already off, or it would not test the case where
    // nothing changes.
    ASSERT_FALSE(cObjects::remoteMgr->GetEthernet()->GetDHCP());
    cObjects::currentInput = Ui::INPUT_DHCP;
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonOff"});
    cTcpClient client;
    ASSERT_TRUE(Connect(client));

    QTest::mouseClick(PanelButton(&panel, "buttonOff"), Qt::LeftButton);
    EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
    // The message reads calls[0], which is sound because the streamed part is evaluated only when
    // the check fails, that is when the list has an entry.
    EXPECT_TRUE(instrument.net.calls.empty())
        << instrument.net.calls.size() << " calls, first " << instrument.net.calls[0].what;
    EXPECT_EQ(Exchange(client, "CMDSET?\r\n", 9), " TOVRAK\r\n") << "the client kept its connection";

    // The start of DHCP now fails, so the manager must still report it off, and the refreshed
    // panel must mark buttonOff although buttonOn was the one clicked.
    instrument.net.refuseDhcp = true;
    cObjects::currentInput = Ui::INPUT_DHCP;
    QTest::mouseClick(PanelButton(&panel, "buttonOn"), Qt::LeftButton);
    EXPECT_FALSE(cObjects::remoteMgr->GetEthernet()->GetDHCP());
    cObjects::currentInput = Ui::INPUT_DHCP;
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonOff"}) << "what the port holds";

    instrument.net.refuseDhcp = false;
    QTest::mouseClick(PanelButton(&panel, "buttonOn"), Qt::LeftButton);
    EXPECT_TRUE(cObjects::remoteMgr->GetEthernet()->GetDHCP());
    ASSERT_FALSE(instrument.net.calls.empty());
    EXPECT_EQ(instrument.net.calls.back().what, "dhcp start");
    // The count after the successful start; the second click on buttonOn must leave it as it is.
    const size_t calls = instrument.net.calls.size();
    // A new client, since the port listens again after the change. It connects before the second
    // click, so its reply at the end shows that the click did not drop the connection.
    cTcpClient again;
    ASSERT_TRUE(Connect(again));
    cObjects::currentInput = Ui::INPUT_DHCP;
    panel.update_text();
    QTest::mouseClick(PanelButton(&panel, "buttonOn"), Qt::LeftButton);
    EXPECT_EQ(instrument.net.calls.size(), calls) << "DHCP in force: no call";
    EXPECT_EQ(Exchange(again, "CMDSET?\r\n", 9), " TOVRAK\r\n");
}

TEST_F(RemoteChoices, ALanguageChangeSetsEveryTextAgainAndLeavesTheSparesBlank)
{
    InputCommandSet commandSet;
    InputTerminationChar termination;
    InputDhcp dhcp;
    struct sCase
    {
        QWidget* panel;
        const char* context;
        QString title;
        // Compared as a list, so the names must stand in the order ButtonsWithText returns them.
        QStringList texts;
    } cases[] = {
        {&commandSet, "InputCommandSet", "Select Command Set", {"buttonTovrak", "buttonWEQ71"}},
        {&termination, "InputTerminationChar", "Select Termination", {"buttonCrLf", "buttonCr", "buttonLf"}},
        {&dhcp, "InputDhcp", "Select DHCP", {"buttonOn", "buttonOff"}},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(ButtonsWithText(c.panel), c.texts) << c.context;
        // Lives for one turn of the loop and marks the texts of one context. Nothing here calls
        // update_text, so the "[xx] " prefix can appear only if the panel sets its texts again by
        // itself.
        const cMarkingTranslator marking(c.context);
        EXPECT_EQ(LabelTexts(c.panel), "[xx] " + c.title);
        // The same buttons as before the change: a spare that gained a text would lengthen the
        // list.
        EXPECT_EQ(ButtonsWithText(c.panel), c.texts);
        for (const QString& name : c.texts)
            EXPECT_TRUE(PanelButton(c.panel, name.toLatin1().constData())->text().startsWith("[xx] "))
                << name.toStdString();
    }
}
