// The serial remote panels over the real remote manager: speed, character format and echo, seen
// by a serial client on the RS-232 port's pseudo-terminal.
#include "application/dialogs/input-baud.h"
#include "application/dialogs/input-echo.h"
#include "application/dialogs/input-serial-format.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/string-cvt.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"

#include <QPushButton>
#include <QTest>

#include <random>
#include <string>
#include <termios.h>
#include <vector>

namespace
{
// The position in this table is the baud code itself: GetSerialBaud and the stored value are
// compared with the index, so button2400 stands for code 3. Keep the order, and keep the random
// range in the rate test equal to the ten entries.
const char* const RATES[] = {"button300",  "button600",   "button1200",  "button2400",  "button4800",
                             "button9600", "button19200", "button38400", "button57600", "button115200"};

// Fixture for panels that set the serial port. A test clicks a button, then compares the manager's
// getters, the stored power-on value and the panel's marks, and where replies matter it sends a
// command with Ask through the pseudo-terminal. The port's settings outlast a test, so TearDown
// sets them back through the same text-taking setters that a test may use.
class SerialPort : public DialogTest
{
protected:
    void TearDown() override
    {
        // The port as the next test expects it: 57600, 8N1, no echo.
        cStringCvt text;
        // One converter serves all the setters in turn, so each value must be handed over before
        // the next is assigned.
        text = "57600";
        cObjects::remoteMgr->SetSerialBaud(text);
        text = "8";
        cObjects::remoteMgr->SetSerialDataBits(text);
        text = "1";
        cObjects::remoteMgr->SetSerialStopBits(text);
        text = "NONE";
        cObjects::remoteMgr->SetSerialParity(text);
        text = false;
        cObjects::remoteMgr->SetSerialEcho(text);
        // Drops bytes still waiting at the client's end, so they cannot turn up in a later reply.
        instrument.rs232.Read(0);
        DialogTest::TearDown();
    }

    template <class P>
    void Record(P& panel)
    {
        QObject::connect(&panel, &P::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
    }
    // A command from the serial client, and what came back until its line end (or 3 s).
    std::string Ask(const std::string& command)
    {
        // Empties the line first, so the reply holds nothing left from an earlier command. The
        // wait ends at LF and not at CR, because an echoed command ends in CR: with echo on,
        // "CMDSET?\r" arrives first and the reply follows it. If no LF comes, whatever arrived is
        // returned.
        instrument.rs232.Read(0);
        instrument.rs232.Write(command + "\r");
        std::string reply;
        cDialogInstrument::ServeRemoteUntil([&] {
            reply += instrument.rs232.Read(0);
            return reply.find('\n') != std::string::npos;
        });
        return reply;
    }

    std::vector<std::string> emitted;
};
} // namespace

TEST_F(SerialPort, ExactlyOneRateIsLitTheStoredOne)
{
    InputBaud panel;
    panel.show();
    Record(panel);
    // A fixed seed gives the same clicks on each run, so a failure can be repeated. The same rate
    // may come twice in a row, and that click too must emit the signal and leave one button lit.
    std::mt19937 random(43);
    for (int i = 0; i < 15; ++i)
    {
        const int index = static_cast<int>(random() % 10);
        cObjects::currentInput = Ui::INPUT_BAUD;
        panel.update_text();
        // Emptied each round, so the comparison below sees the signals of this click alone.
        emitted.clear();
        QTest::mouseClick(PanelButton(&panel, RATES[index]), Qt::LeftButton);
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
        EXPECT_EQ(cObjects::remoteMgr->GetSerialBaud(), index);
        EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::SERIAL_BAUD)), index);
        cObjects::currentInput = Ui::INPUT_BAUD;
        panel.update_text();
        EXPECT_EQ(CheckedButtons(&panel), QStringList{RATES[index]});
    }
    // Changed from elsewhere (a remote SBAUD), shown on the next refresh.
    cStringCvt text;
    text = "2400";
    // The setter returns 1 for a value it took. The current input is still INPUT_BAUD from the
    // last round, so the refresh below is allowed to move the mark.
    ASSERT_EQ(cObjects::remoteMgr->SetSerialBaud(text), 1);
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"button2400"});
    // With the echo panel's input current, the mark must stay at 2400 although the manager has
    // gone on to 9600.
    cObjects::currentInput = Ui::INPUT_ECHO;
    text = "9600";
    ASSERT_EQ(cObjects::remoteMgr->SetSerialBaud(text), 1);
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"button2400"}) << "not its turn";
}

TEST_F(SerialPort, SevenDataBitsKeepThePanelOpenAndTheSerialClientStillGetsReplies)
{
    InputSerialFormat panel;
    panel.show();
    Record(panel);
    cObjects::currentInput = Ui::INPUT_SERIAL_FORMAT;
    panel.update_text();
    // The 8N1 start the later checks build on: one button is marked in each of the three groups,
    // and a click should move the mark in its own group only.
    ASSERT_EQ(CheckedButtons(&panel), (QStringList{"button8DataBits", "button1StopBit", "buttonNoParity"}));

    QTest::mouseClick(PanelButton(&panel, "button7DataBits"), Qt::LeftButton);
    EXPECT_TRUE(emitted.empty()) << "the panel stays open";
    // Checked without a refresh in between, so the click itself must have moved the mark.
    EXPECT_EQ(CheckedButtons(&panel), (QStringList{"button7DataBits", "button1StopBit", "buttonNoParity"}));
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::SERIAL_DATA_BITS)), DATA_7);
    EXPECT_EQ(cObjects::remoteMgr->GetSerialDataBits(), DATA_7);
    // A pseudo-terminal has no character format: the port keeps the rest of its settings and
    // the client its replies.
    EXPECT_EQ(Ask("CMDSET?"), " TOVRAK\r\n");
    struct termios rs232;

    // The refresh the setter asked for marks the stored values; parity in the panel's order.
    EXPECT_TRUE(cObjects::instrumentMgr->getUpdateDisplay());
    // The first member names the button to click; the second only labels a failed reply check.
    const std::pair<const char*, const char*> parities[] = {
        {"buttonEvenParity", "EVEN"}, {"buttonOddParity", "ODD"}, {"buttonNoParity", "NONE"}};
    for (const auto& p : parities)
    {
        QTest::mouseClick(PanelButton(&panel, p.first), Qt::LeftButton);
        EXPECT_EQ(cObjects::remoteMgr->GetSerialParity(), p.first == std::string("buttonEvenParity")  ? PARITY_EVEN
                                                          : p.first == std::string("buttonOddParity") ? PARITY_ODD
                                                                                                      : PARITY_NONE);
        // Asked after each parity, because a port that failed to take the setting could stop
        // answering.
        EXPECT_EQ(Ask("CMDSET?"), " TOVRAK\r\n") << p.second;
        panel.update_text();
        // The seven data bits chosen earlier must survive each change of parity.
        EXPECT_EQ(CheckedButtons(&panel), (QStringList{"button7DataBits", "button1StopBit", p.first}));
    }
    QTest::mouseClick(PanelButton(&panel, "button2StopBits"), Qt::LeftButton);
    EXPECT_EQ(cObjects::remoteMgr->GetSerialStopBits(), STOP_2);
    // Reads the settings from the terminal itself, so the check goes beyond what the manager
    // reports. CSTOPB set in c_cflag means two stop bits.
    ASSERT_TRUE(instrument.rs232.SlaveSettings(rs232));
    EXPECT_NE(rs232.c_cflag & CSTOPB, 0u);
    EXPECT_TRUE(emitted.empty());

    // Out of turn again: the manager is told eight data bits, yet the refresh must leave
    // button7DataBits checked.
    cObjects::currentInput = Ui::INPUT_BAUD;
    cStringCvt text;
    text = "8";
    cObjects::remoteMgr->SetSerialDataBits(text);
    panel.update_text();
    EXPECT_TRUE(PanelButton(&panel, "button7DataBits")->isChecked()) << "not its turn";
}

TEST_F(SerialPort, EchoOnSendsTheClientsCharactersBack)
{
    InputEcho panel;
    panel.show();
    Record(panel);
    cObjects::currentInput = Ui::INPUT_ECHO;
    panel.update_text();
    ASSERT_EQ(CheckedButtons(&panel), QStringList{"buttonOff"});

    QTest::mouseClick(PanelButton(&panel, "buttonOn"), Qt::LeftButton);
    EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
    EXPECT_TRUE(cObjects::remoteMgr->GetSerialEcho());
    // The echo comes first and ends in the CR the client sent, with no LF added; then follows the
    // reply with its own CR and LF.
    EXPECT_EQ(Ask("CMDSET?"), "CMDSET?\r TOVRAK\r\n");
    cObjects::currentInput = Ui::INPUT_ECHO;
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonOn"});

    QTest::mouseClick(PanelButton(&panel, "buttonOff"), Qt::LeftButton);
    EXPECT_FALSE(cObjects::remoteMgr->GetSerialEcho());
    cStringCvt stored;
    // The stored value is text, so it goes through the converter to be read as a boolean.
    stored = cDialogInstrument::Stored(ePowerOn::SERIAL_ECHO);
    EXPECT_FALSE(stored.GetBool(0)) << cDialogInstrument::Stored(ePowerOn::SERIAL_ECHO);
    // The same command now brings back the reply alone, which shows that echo is off at the port
    // as well as in the manager.
    EXPECT_EQ(Ask("CMDSET?"), " TOVRAK\r\n");
}

TEST_F(SerialPort, ALanguageChangeSetsEveryTextAgainAndLeavesTheSparesBlank)
{
    InputBaud baud;
    InputSerialFormat format;
    InputEcho echo;
    struct sCase
    {
        QWidget* panel;
        const char* context;
        QString title;
        // The number of buttons with a text: ten rates, seven formats (two for data bits, two for
        // stop bits, three for parity) and two for echo.
        int texts;
    } cases[] = {
        {&baud, "InputBaud", "BAUD Rate", 10},
        {&format, "InputSerialFormat", "Select Serial Format", 7},
        {&echo, "InputEcho", "Select Echo", 2},
    };
    for (const sCase& c : cases)
    {
        // Taken before the translator exists, so the comparison after the change shows that no
        // blank button gained a text and none lost its own.
        const QStringList named = ButtonsWithText(c.panel);
        EXPECT_EQ(named.size(), c.texts) << c.context;
        const cMarkingTranslator marking(c.context);
        EXPECT_EQ(LabelTexts(c.panel), "[xx] " + c.title);
        EXPECT_EQ(ButtonsWithText(c.panel), named);
        for (const QString& name : named)
            EXPECT_TRUE(PanelButton(c.panel, name.toLatin1().constData())->text().startsWith("[xx] "))
                << name.toStdString();
    }
}
