// The remote manager over in-memory ports on a test clock: line cleaning, reply formatting,
// the history, repeat mode, the start gate, the settings and their stored form.
#include "instrument/main/remmgr.h"

#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/network-config.h"
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/support/error-texts.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The registry's ports live for the whole program, so one path root serves every test.
struct sShared
{
    // The file with a free port number is written before the first manager exists. The managers
    // still construct their real ports, although most tests talk to the memory ports put in their
    // place.
    sShared()
    {
        cNetworkConfig::Install(&net);
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(FreeTcpPort()) + "\n");
    }
    cTempRoot root;
    cRecordingNetworkConfig net;
};

sShared& Shared()
{
    static sShared* shared = new sShared(); // kept: the ports outlive every test
    return *shared;
}

// The settings that SetUp and the stored-settings test put back to their defaults. The store
// outlives a test, so a key missing here would carry its value into the next one.
const ePowerOn REMOTE_KEYS[] = {ePowerOn::REMOTE_OUTPUT_FORMAT, ePowerOn::REMOTE_COMMAND_SET, ePowerOn::GPIB_ADDRESS,
                                ePowerOn::SERIAL_BAUD,          ePowerOn::SERIAL_DATA_BITS,   ePowerOn::SERIAL_STOP_BITS,
                                ePowerOn::SERIAL_PARITY,        ePowerOn::SERIAL_ECHO,        ePowerOn::TERM_CHAR};

struct cRefreshCounter : cDisplayUpdate
{
    // Counts requests to redraw; a call with false leaves the count as it is.
    void setUpdateDisplay(bool update) override { count += update ? 1 : 0; }
    int count = 0;
};

// Reads the store directly, past the manager, so a test can tell a setting that was saved from one
// merely held in memory. If nothing is restored, the text stays empty.
std::string Stored(ePowerOn key)
{
    std::string text;
    cPowerOn::RestoreStoredText(key, &text);
    return text;
}

struct Remote : ::testing::Test
{
    void SetUp() override
    {
        Shared();
        cPowerOn store;
        // The defaults must be in the store before Restart(), because the new manager takes its
        // settings from there.
        for (const ePowerOn key : REMOTE_KEYS)
            store.Store(key, cPowerOn::FindKey(key)->defaultText);
        Restart();
    }
    void TearDown() override { cError::Clear(); }

    // A new manager, as after a power cycle, serving the memory ports.
    void Restart()
    {
        // The new manager is built before the assignment destroys the old one, so for a moment
        // both exist. The clock and the memory ports belong to the fixture and carry on through a
        // restart.
        mgr = std::make_unique<cRemoteMgr>();
        mgr->ConstructData();
        for (auto& p : ports)
        {
            // The manager gets a plain pointer and the fixture keeps ownership. The ports are
            // declared before mgr and therefore outlive it.
            mgr->SetSourcePort(p.source, p.port.get());
            p.port->Connect();
        }
        // Removes the traces of the start. The activity flag is static and would otherwise carry
        // over from an earlier manager; reading it resets it.
        cError::Clear();
        refresh.count = 0;
        cRemoteMgr::GetRemoteActivity();
    }

    // A source that is not in the table gets the first port, RS-232, instead of an error.
    cCommMemory& Port(eSource source)
    {
        for (auto& p : ports)
            if (p.source == source)
                return *p.port;
        return *ports[0].port;
    }

    // Bytes from a client on the source, one tick, and what the instrument sent back.
    std::string Send(eSource source, const std::string& bytes)
    {
        Port(source).Inject(bytes);
        mgr->Update();
        return Port(source).TakeWritten();
    }

    // GetRemoteHistory removes the entry it returns, which ends the loop and leaves the history
    // empty. The entries come out oldest first.
    std::vector<std::string> History()
    {
        std::vector<std::string> lines;
        while (mgr->GetRemoteHistorySize() > 0)
            lines.push_back(mgr->GetRemoteHistory());
        return lines;
    }

    // Declared ahead of the manager, so the test clock and the refresh counter are still in place
    // while the manager is destroyed.
    cTestClock clock;
    cScopedClock scopedClock{clock};
    cRefreshCounter refresh;
    cScopedDisplayUpdate scopedRefresh{refresh};
    struct sPort
    {
        eSource source;
        std::unique_ptr<cCommMemory> port;
    };
    // The numbers 4 and 1 are also the rows of cCommRs232::parameters that the serial settings
    // tests read.
    sPort ports[4] = {{SOURCE_RS232, std::make_unique<cCommMemory>(static_cast<eCommPort>(4), "rs232")},
                      {SOURCE_USB, std::make_unique<cCommMemory>(static_cast<eCommPort>(1), "usb")},
                      {SOURCE_TCPIP, std::make_unique<cCommMemory>(COMM_ETHERNET, "tcp")},
                      {SOURCE_GPIB, std::make_unique<cCommMemory>(static_cast<eCommPort>(3), "gpib")}};
    std::unique_ptr<cRemoteMgr> mgr;
};

// For tests that are not about the start gate: the ready report opens it at once, with no need to
// advance the clock by a minute.
struct OpenRemote : Remote
{
    void SetUp() override
    {
        Remote::SetUp();
        mgr->setLoadCellReady(true);
    }
};
} // namespace

TEST_F(OpenRemote, LinesAreUpperCasedCleanedAndServed)
{
    // A backspace removes the character before it, so CMDSEX, backspace, T? is served as CMDSET?;
    // at the start of a line it does nothing. Leading tabs, blanks and '=' are skipped. Error
    // texts show the cleaned line in the case it was typed. A bare terminator is ignored, but a
    // line of blanks, or one emptied by backspaces, queues two errors. The line with a zero byte
    // needs explicit lengths, since a C string would stop there: 9 bytes sent, and 14 + 7 + 1 = 22
    // in the error text.
    struct
    {
        std::string sent;
        std::string reply;
        std::vector<std::string> errors;
    } const cases[] = {
        {"cmdset?\r\n", " TOVRAK\r\n", {}},
        {"CmDsEt?\n", " TOVRAK\r\n", {}},
        {"CMDSEX\bT?\r", " TOVRAK\r\n", {}},
        {"\bCMDSET?\n", " TOVRAK\r\n", {}},
        {"CMDSET??\b\n", " TOVRAK\r\n", {}},
        {"\t= CMDSET?  \n", " TOVRAK\r\n", {}},
        {"\r\n", "", {}},
        {"\n", "", {}},
        {"CMDSET ?\n", "", {"Parameter Error: ?"}},
        {"noSuch?\n", "", {"Syntax Error: noSuch?"}},
        {"pu\bUN 3\n", "", {"Syntax Error: pUN 3"}},
        {"   \n", "", {"Syntax Error: Only whitespace", "Syntax Error:    "}},
        {"C\b\b\n", "", {"Syntax Error: Only whitespace", "Syntax Error: "}},
        {std::string("CMDSET?\0\n", 9), "", {std::string("Syntax Error: CMDSET?\0", 22)}},
        {"\xE9t\xC3\xA9\xFF\x80\n", "", {"Syntax Error: \xE9t\xC3\xA9\xFF\x80"}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Send(SOURCE_TCPIP, c.sent), c.reply) << c.sent;
        // This also empties the queue. An error left in it would turn the next case's leading
        // blank into an E.
        EXPECT_EQ(TakeErrorTexts(), c.errors) << c.sent;
    }
}

TEST_F(OpenRemote, EveryLineOfOneTickIsServedOnItsOwnPortInOrder)
{
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += i % 2 == 0 ? "CMDSET?\r\n" : "ERROR?\r\n";
    // The ports are all filled before the single tick, 1700 bytes each, so a reply sent to the
    // wrong port or out of order would show in the comparison.
    for (auto& p : ports)
        p.port->Inject(lines);
    mgr->Update();
    std::string expected;
    for (int i = 0; i < 200; ++i)
        expected += i % 2 == 0 ? " TOVRAK\r\n" : " NO ERROR\r\n";
    for (auto& p : ports)
        EXPECT_EQ(p.port->TakeWritten(), expected) << p.port->GetDeviceName();
}

TEST_F(OpenRemote, OverlongLineIsDroppedWholeAndTheNextServed)
{
    // A port takes a bounded share of bytes per tick, so the line after the flood comes a tick later.
    Port(SOURCE_RS232).Inject(std::string(5000, 'A') + "\nCMDSET?\n");
    std::string reply;
    // Stops at the first tick that brings a reply, four at most.
    for (int tick = 0; tick < 4 && reply.empty(); ++tick)
    {
        mgr->Update();
        reply = Port(SOURCE_RS232).TakeWritten();
    }
    EXPECT_EQ(reply, "ETOVRAK\r\n") << "the overflow error is queued, so the reply carries the flag";
    std::vector<std::string> errors = TakeErrorTexts();
    // One error for the whole flood: the 5000 bytes up to the line feed count as a single line,
    // and their tail is not run as a command of its own.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Buffer Overflow"), std::string::npos) << errors[0];
}

TEST_F(OpenRemote, ReplyFormatPerCommandSet)
{
    // Set 0 upper-cases the reply and gives it a status character: a blank, or E while an error is
    // queued. A leading blank in the reply is used for it, not added to: "12.5" becomes "E12.5",
    // but " 12" becomes "E12" and "  2" becomes "E 2". The bytes 91 and B2 hex turn into 2 and B5
    // into U, also when B2 or B5 comes as UTF-8. Set 1 replaces such characters too, but adds no
    // status and keeps the case.
    struct
    {
        unsigned set;
        std::string reply;
        bool errorQueued;
        std::string sent;
    } const cases[] = {
        {0, "TOVRAK", false, " TOVRAK"},
        {0, "12.5", false, " 12.5"},
        {0, "12.5", true, "E12.5"},
        {0, " 12", false, " 12"},
        {0, " 12", true, "E12"},
        {0, "  2", true, "E 2"},
        {0, "No error", false, " NO ERROR"},
        {0, "", false, " "},
        {0, "\x91H\xB2O \xB5Hg", false, " 2H2O UHG"},
        {0, "\xC2\xB5Hg \xC2\xB2", false, " UHG 2"},       // the same characters in UTF-8
        {0, "\xE2\x82\x82 \xC3\xA9 \xCE\xBC", false, " \xE2\x82\x82 \xC3\xA9 \xCE\xBC"}, // other characters kept whole
        {0, "\xE2\x80\x91\xC2", false, " \xE2\x80\x91" "\xC2"},
        {1, "STS = 1", true, "STS = 1"},
        {1, " abc", false, " abc"},
        {1, "12", true, "12"},
        {1, "mH\x91O", false, "mH2O"},
        {1, "inH\xC2\xB2O", false, "inH2O"},
        {1, "", false, ""},
    };
    for (const auto& c : cases)
    {
        mgr->SetCommandsets(static_cast<cParser::eCommandSet>(c.set));
        // The flag must depend on this case alone, so the queue is emptied before an error is
        // pushed on request.
        cError::Clear();
        if (c.errorQueued)
            cError().Push(ERR_PARAMETER);
        // Formatting is called directly, without a port. The CR LF comes from the default
        // terminator that SetUp stored.
        EXPECT_EQ(mgr->ProcessResponse(c.reply, SOURCE_USB), c.sent + "\r\n") << c.reply;
    }
}

TEST_F(OpenRemote, OutputTerminationOfEveryReply)
{
    struct
    {
        eOutputTermination term;
        const char* text;
        const char* name;
    } const cases[] = {{OUTPUT_TERM_CR, "\r", "<cr>"}, {OUTPUT_TERM_LF, "\n", "<lf>"}, {OUTPUT_TERM_CRLF, "\r\n", "<cr><lf>"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(mgr->SetOutputTermination(c.term), 1);
        EXPECT_EQ(mgr->GetOutputTerminationString(), c.name);
        EXPECT_EQ(Send(SOURCE_GPIB, "CMDSET?\n"), std::string(" TOVRAK") + c.text);
        // The store holds the number of the enumerator, not the text sent.
        EXPECT_EQ(Stored(ePowerOn::TERM_CHAR), std::to_string(c.term));
    }
    // Unlike the serial settings, a new terminator asks for no display refresh.
    EXPECT_EQ(refresh.count, 0);
    mgr->SetOutputTermination(OUTPUT_TERM_LF);
    Restart();
    // The new manager starts with its gate closed, so without this report the command would get no
    // answer.
    mgr->setLoadCellReady(true);
    EXPECT_EQ(Send(SOURCE_GPIB, "CMDSET?\n"), " TOVRAK\n") << "kept over a restart";
}

TEST_F(OpenRemote, UnknownKeywordsInBothSets)
{
    // In set 0 an unknown keyword is silent on the line and leaves only the queued error.
    EXPECT_EQ(Send(SOURCE_TCPIP, "PUN\n"), "");
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{"Syntax Error: PUN"});
    EXPECT_EQ(Send(SOURCE_TCPIP, "CMDSET HVX7000\n"), "");
    // In the other set the line itself comes back, upper-cased and followed by " ?", and an error
    // with a different text is queued as well.
    EXPECT_EQ(Send(SOURCE_TCPIP, "units?\n"), "UNITS? ?\r\n");
    EXPECT_EQ(Send(SOURCE_TCPIP, "Cmd\n"), "HVX7000\r\n") << "no blank and no flag while an error is queued";
    EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{"0, Communication Error - Bad Command"});
    // A line of blanks is treated alike in both sets: no reply and two errors.
    EXPECT_EQ(Send(SOURCE_TCPIP, "  \n"), "");
    EXPECT_EQ(TakeErrorTexts(), (std::vector<std::string>{"Syntax Error: Only whitespace", "Syntax Error:   "}));
    // The set was changed over TCP/IP and is changed back over RS-232, with '=' accepted between
    // keyword and value.
    EXPECT_EQ(Send(SOURCE_RS232, "CMD=TOVRAK\n"), "");
    EXPECT_EQ(Send(SOURCE_RS232, "CMDSET?\n"), " TOVRAK\r\n") << "one set for every source";
}

TEST_F(OpenRemote, HistoryLabelsNewestFirstAtMostThirty)
{
    Send(SOURCE_USB, "*IDN?\n");
    // Keeps the status character of the replies below a blank, whatever the first query left in
    // the queue.
    cError::Clear();
    Send(SOURCE_TCPIP, "CMDSET?\r\n");
    // The history keeps the line as received, backspaces included. For the parser the two
    // backspaces remove d and m, which leaves cMDSET? and so a valid query.
    Send(SOURCE_GPIB, "cmd\b\bMDSET?\n");
    EXPECT_EQ(History(), (std::vector<std::string>{
                             "USB In    : *IDN?",
                             "USB Out   :  TOVRAK,HVX7300,,1.8.0",
                             "TCP/IP In : CMDSET?",
                             "TCP/IP Out:  TOVRAK",
                             "GPIB In   : cmd\b\bMDSET?",
                             "GPIB Out  :  TOVRAK",
                         }));
    EXPECT_EQ(mgr->GetRemoteHistory(), "");

    // Unknown commands get no reply, so each line makes one entry. With 31 entries and room for
    // 30, L1 is gone and L2 is the oldest.
    for (int i = 1; i <= 31; ++i)
        Send(SOURCE_RS232, "L" + std::to_string(i) + "\n");
    EXPECT_EQ(mgr->GetRemoteHistorySize(), 30u);
    EXPECT_EQ(mgr->GetRemoteHistory(), "RS232 In  : L2") << "the 31st line pushed the first out";
}

TEST_F(OpenRemote, LastInputActivityAndLastSource)
{
    // Before a line has come in, GPIB counts as the last source.
    EXPECT_EQ(mgr->GetLastSource(), SOURCE_GPIB);
    EXPECT_FALSE(cRemoteMgr::GetRemoteActivity());
    Send(SOURCE_USB, "\r\n");
    EXPECT_FALSE(cRemoteMgr::GetRemoteActivity()) << "an empty message is no activity";
    // GetLastInput returns these bytes with the backspace still in them, without the terminator.
    // Reading the activity flag clears it, hence true once and then false.
    Send(SOURCE_USB, "ab\bc\r\n");
    EXPECT_TRUE(cRemoteMgr::GetRemoteActivity());
    EXPECT_FALSE(cRemoteMgr::GetRemoteActivity());
    EXPECT_EQ(mgr->GetLastSource(), SOURCE_USB);
    EXPECT_EQ(mgr->GetLastInput(SOURCE_USB), "ab\bc");
}

TEST_F(OpenRemote, RepeatModeResendsTheLastQueryUntilTheNextDispatchedLine)
{
    // Nothing to repeat before a query: no reply and no error, however long it runs.
    EXPECT_EQ(Send(SOURCE_TCPIP, "REPEAT\n"), "");
    // 40 ticks of 5 ms, or 200 ms, which is several repeat intervals.
    for (int i = 0; i < 40; ++i)
    {
        clock.Advance(5000);
        mgr->Update();
    }
    EXPECT_EQ(Port(SOURCE_TCPIP).TakeWritten(), "");
    EXPECT_EQ(cError::size(), 0u);

    EXPECT_EQ(Send(SOURCE_TCPIP, "CMDSET?\n"), " TOVRAK\r\n");
    EXPECT_EQ(Send(SOURCE_TCPIP, "REPEAT\n"), "");
    EXPECT_TRUE(mgr->GetRepeat(SOURCE_TCPIP));
    // Taken after REPEAT itself was recorded, so growth from here on could come only from the
    // repeated replies.
    const size_t historyBefore = mgr->GetRemoteHistorySize();
    std::vector<int64_t> times;
    for (int i = 0; i < 100; ++i) // half a second of 5 ms ticks
    {
        clock.Advance(5000);
        mgr->Update();
        const std::string out = Port(SOURCE_TCPIP).TakeWritten();
        if (!out.empty())
        {
            EXPECT_EQ(out, " TOVRAK\r\n");
            times.push_back(clock.Peek());
        }
    }
    // The interval has to exceed 50 ms. With 5 ms ticks that first holds at 55 ms, so half a
    // second has room for 9 replies; one more or less is allowed for where the count begins.
    ASSERT_GE(times.size(), 8u);
    EXPECT_LE(times.size(), 10u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i] - times[i - 1], 50000) << i;
    EXPECT_EQ(mgr->GetRemoteHistorySize(), historyBefore) << "repeated replies are not recorded";
    EXPECT_EQ(Port(SOURCE_RS232).TakeWritten(), "") << "other sources are not repeated to";

    // A refused line keeps the mode.
    EXPECT_EQ(Send(SOURCE_TCPIP, "NOSUCH\n"), "");
    EXPECT_TRUE(mgr->GetRepeat(SOURCE_TCPIP));
    // The refused line queued an error, and ERROR? below must find the queue empty to answer NO
    // ERROR.
    cError::Clear();

    // A line arriving at a repeat tick is served after that tick's repeated reply, and ends it.
    clock.Advance(60000);
    EXPECT_EQ(Send(SOURCE_TCPIP, "ERROR?\n"), " TOVRAK\r\n NO ERROR\r\n");
    EXPECT_FALSE(mgr->GetRepeat(SOURCE_TCPIP));
    // 150 ms, enough for two more repeats had the mode stayed on.
    for (int i = 0; i < 30; ++i)
    {
        clock.Advance(5000);
        mgr->Update();
    }
    EXPECT_EQ(Port(SOURCE_TCPIP).TakeWritten(), "");
}

TEST_F(OpenRemote, StopEndsRepeatMode)
{
    Send(SOURCE_USB, "ERROR?\n");
    Send(SOURCE_USB, "REPEAT\n");
    clock.Advance(60000);
    // The output is the repeated reply that was due in this tick; STOP itself answers nothing.
    EXPECT_EQ(Send(SOURCE_USB, "STOP\n"), " NO ERROR\r\n");
    EXPECT_FALSE(mgr->GetRepeat(SOURCE_USB));
    clock.Advance(60000);
    EXPECT_EQ(Send(SOURCE_USB, ""), "");
}

TEST_F(Remote, StartGateOpensAfterSixtySecondsDiscardingWhatCameBefore)
{
    EXPECT_FALSE(mgr->IsGateOpen());
    for (auto& p : ports)
        p.port->Inject("CMDSET?\n");
    // 100 steps of 590000 microseconds make 59 s, one second short of the limit.
    for (int i = 0; i < 100; ++i)
    {
        clock.Advance(590000); // 59 s in all
        mgr->Update();
    }
    for (auto& p : ports)
    {
        EXPECT_EQ(p.port->TakeWritten(), "") << p.port->GetDeviceName();
        EXPECT_EQ(p.port->InputSize(), 0u) << "nothing read while closed: " << p.port->GetDeviceName();
        // A second line joins the first, so the opening has to discard more than one waiting line
        // per port.
        p.port->Inject("ERROR?\n");
    }
    EXPECT_EQ(mgr->GetRemoteHistorySize(), 0u);
    EXPECT_FALSE(cRemoteMgr::GetRemoteActivity());

    // Brings the total to 60.000001 s, just over the limit.
    clock.Advance(1000001);
    mgr->Update();
    EXPECT_TRUE(mgr->IsGateOpen());
    // Opening by time also sets the ready state, as a report from the load cell would.
    EXPECT_TRUE(mgr->getLoadCellReady());
    for (auto& p : ports)
    {
        EXPECT_EQ(p.port->TakeWritten(), "") << "lines from before the gate are dropped: " << p.port->GetDeviceName();
        EXPECT_EQ(Send(p.source, "CMDSET?\n"), " TOVRAK\r\n") << p.port->GetDeviceName();
    }
    // Four ports with one line in and one out each. The discarded lines left no entry.
    EXPECT_EQ(mgr->GetRemoteHistorySize(), 8u);
}

TEST_F(Remote, LoadCellReadyOpensTheGateOnceALaterReportDropsNothing)
{
    for (auto& p : ports)
        p.port->Inject("CMDSET?\n");
    // One second is far from the limit, so what opens the gate next is the report, and it does so
    // at once, without waiting for a tick.
    clock.Advance(1000000);
    mgr->Update();
    mgr->setLoadCellReady(true);
    EXPECT_TRUE(mgr->IsGateOpen());
    mgr->Update();
    for (auto& p : ports)
        EXPECT_EQ(p.port->TakeWritten(), "") << p.port->GetDeviceName();

    // The load cell restarts and reports ready again: lines waiting then are answered.
    for (auto& p : ports)
        p.port->Inject("CMDSET?\n");
    // Withdrawing the state and reporting it again must not discard input a second time; that
    // belongs to the first opening.
    mgr->setLoadCellReady(false);
    mgr->setLoadCellReady(true);
    mgr->Update();
    for (auto& p : ports)
        EXPECT_EQ(p.port->TakeWritten(), " TOVRAK\r\n") << p.port->GetDeviceName();
    mgr->setLoadCellReady(false);
    EXPECT_EQ(Send(SOURCE_USB, "CMDSET?\n"), " TOVRAK\r\n") << "the gate never closes again";
}

TEST_F(OpenRemote, SerialSettersTextRulesBothPortsAndStore)
{
    // The setter looks for a known rate inside the text: "12000" contains 1200 and "9600 BAUD"
    // contains 9600. Text without one is refused and keeps the old rate, so FAST and the empty
    // text still show the 300 set just before. The order of the rows matters for that reason.
    struct
    {
        const char* text;
        int result;
        eBaud baud;
    } const bauds[] = {
        {"115200", 1, BAUD_115200}, {"12000", 1, BAUD_1200}, {"57600", 1, BAUD_57600}, {"9600 BAUD", 1, BAUD_9600},
        {"300", 1, BAUD_300},       {"FAST", 0, BAUD_300},   {"", 0, BAUD_300},        {"38400", 1, BAUD_38400},
    };
    for (const auto& c : bauds)
    {
        cStringCvt text;
        text = c.text;
        const int before = refresh.count;
        EXPECT_EQ(mgr->SetSerialBaud(text), c.result) << c.text;
        EXPECT_EQ(mgr->GetSerialBaud(), c.baud) << c.text;
        EXPECT_EQ(cCommRs232::parameters[1].baud, c.baud) << "the USB port too: " << c.text;
        EXPECT_EQ(Stored(ePowerOn::SERIAL_BAUD), std::to_string(c.baud)) << c.text;
        // The result doubles as the expected number of refreshes: an accepted text asks for one, a
        // refused text for none.
        EXPECT_EQ(refresh.count, before + c.result) << c.text;
    }
    EXPECT_EQ(mgr->GetSerialBaudString(), "38400");

    // Where a text holds several known values, a fixed order of search decides, not the position
    // in the text. "78" gives 7 data bits and "21" gives 1 stop bit; for parity NONE goes before
    // ODD and ODD before EVEN. Echo refuses nothing: text containing ON switches it on and other
    // text switches it off, so X returns 1 and gives 0. Refused rows expect the value left by the
    // row before.
    struct
    {
        int (cRemoteMgr::*set)(cStringCvt&);
        const char* text;
        int result;
        ePowerOn key;
        unsigned value; // in the table and in the store afterwards
    } const cases[] = {
        {&cRemoteMgr::SetSerialDataBits, "78", 1, ePowerOn::SERIAL_DATA_BITS, DATA_7},
        {&cRemoteMgr::SetSerialDataBits, "8", 1, ePowerOn::SERIAL_DATA_BITS, DATA_8},
        {&cRemoteMgr::SetSerialDataBits, "9", 0, ePowerOn::SERIAL_DATA_BITS, DATA_8},
        {&cRemoteMgr::SetSerialStopBits, "2", 1, ePowerOn::SERIAL_STOP_BITS, STOP_2},
        {&cRemoteMgr::SetSerialStopBits, "21", 1, ePowerOn::SERIAL_STOP_BITS, STOP_1},
        {&cRemoteMgr::SetSerialStopBits, "3", 0, ePowerOn::SERIAL_STOP_BITS, STOP_1},
        {&cRemoteMgr::SetSerialParity, "EVEN", 1, ePowerOn::SERIAL_PARITY, PARITY_EVEN},
        {&cRemoteMgr::SetSerialParity, "EVEN ODD", 1, ePowerOn::SERIAL_PARITY, PARITY_ODD},
        {&cRemoteMgr::SetSerialParity, "NONE,ODD", 1, ePowerOn::SERIAL_PARITY, PARITY_NONE},
        {&cRemoteMgr::SetSerialParity, "MARK", 0, ePowerOn::SERIAL_PARITY, PARITY_NONE},
        {&cRemoteMgr::SetSerialEcho, "ON", 1, ePowerOn::SERIAL_ECHO, 1},
        {&cRemoteMgr::SetSerialEcho, "OFF", 1, ePowerOn::SERIAL_ECHO, 0},
        {&cRemoteMgr::SetSerialEcho, "NONE", 1, ePowerOn::SERIAL_ECHO, 1}, // contains "ON"
        {&cRemoteMgr::SetSerialEcho, "X", 1, ePowerOn::SERIAL_ECHO, 0},
    };
    for (const auto& c : cases)
    {
        cStringCvt text;
        text = c.text;
        const int before = refresh.count;
        // The raw pointer is needed because unique_ptr has no ->* operator.
        EXPECT_EQ((mgr.get()->*c.set)(text), c.result) << c.text;
        EXPECT_EQ(refresh.count, before + c.result) << c.text;
        unsigned inTable = 0;
        // The two serial lines share one setting, so both rows must change together.
        for (const int port : {4, 1})
        {
            const sCommParam& row = cCommRs232::parameters[port];
            inTable = c.key == ePowerOn::SERIAL_DATA_BITS   ? unsigned(row.data)
                      : c.key == ePowerOn::SERIAL_STOP_BITS ? unsigned(row.stop)
                      : c.key == ePowerOn::SERIAL_PARITY    ? unsigned(row.parity)
                                                            : unsigned(row.echo);
            EXPECT_EQ(inTable, c.value) << c.text << " port " << port;
        }
        EXPECT_EQ(Stored(c.key), std::to_string(c.value)) << c.text;
    }
    EXPECT_EQ(mgr->GetSerialDataString(), "8");
    EXPECT_EQ(mgr->GetSerialStopString(), "1");
}

TEST_F(OpenRemote, OutformSrqMaskAndCommandSet)
{
    // The accepted formats run from 1 to 6. A refused number leaves the default 1 in place.
    for (const unsigned f : {0u, 7u, 100u})
    {
        EXPECT_EQ(mgr->SetOutform(f), 0) << f;
        EXPECT_EQ(mgr->GetOutform(), 1u);
    }
    EXPECT_EQ(mgr->SetOutform(6), 1);
    EXPECT_EQ(mgr->GetOutform(), 6u);
    EXPECT_EQ(Stored(ePowerOn::REMOTE_OUTPUT_FORMAT), "6");
    EXPECT_EQ(refresh.count, 0);

    // ERROR is bit 1 and STABLE bit 2, so together they make 3, and they read back in that order
    // however they were given. NONE clears the mask only if no other name is present: "ERROR NONE"
    // gives 1. Names must be in capitals. A refused text keeps the mask, which is why FOO still
    // shows 3.
    struct
    {
        std::string text;
        int result;
        unsigned mask;
        const char* reads;
    } const masks[] = {
        {"ERROR,STABLE", 1, 3, "ERROR,STABLE"}, {"FOO", 0, 3, "ERROR,STABLE"}, {"NONE", 1, 0, "NONE"},
        {"STABLE", 1, 2, "STABLE"},             {"", 0, 2, "STABLE"},          {"STABLE ERROR", 1, 3, "ERROR,STABLE"},
        {"ERROR NONE", 1, 1, "ERROR"},          {"error", 0, 1, "ERROR"},
    };
    // Copied, because the table is const and the copy gives the setter a string it may modify.
    for (auto c : masks)
    {
        EXPECT_EQ(mgr->SetSRQMask(c.text), c.result) << c.text;
        EXPECT_EQ(cRemoteMgr::GetSRQMask(), c.mask) << c.text;
        EXPECT_EQ(mgr->GetSRQMaskString(), c.reads) << c.text;
    }

    mgr->SetCommandsets(cParser::CMDSET_HVX7000);
    // The first refresh in this test: neither the output format nor the mask asked for one.
    EXPECT_EQ(refresh.count, 1);
    EXPECT_EQ(Stored(ePowerOn::REMOTE_COMMAND_SET), "1");
    // The set reaches the parsers of all 12 sources, including those without a port of their own.
    for (int s = 0; s < 12; ++s)
        EXPECT_EQ(mgr->GetParser(static_cast<eSource>(s))->GetCommandSet(), 1u) << s;
}

TEST_F(Remote, StoredSettingsComeBackAndBadOnesTakeTheirFallback)
{
    // Text that is not a number and numbers out of range both lead to the fallback. For
    // terminator, output format and command set that is 0, 1 and 0. For the serial settings the
    // fallback agrees with the values already in the port rows, so a stored baud of 10 ends as
    // 57600.
    struct
    {
        ePowerOn key;
        std::string stored;
        unsigned expected;
    } const cases[] = {
        {ePowerOn::TERM_CHAR, "2", 2},           {ePowerOn::TERM_CHAR, "3", 0},
        {ePowerOn::TERM_CHAR, "LF", 0},          {ePowerOn::TERM_CHAR, "-1", 0},
        {ePowerOn::REMOTE_OUTPUT_FORMAT, "0", 1}, {ePowerOn::REMOTE_OUTPUT_FORMAT, "7", 1},
        {ePowerOn::REMOTE_OUTPUT_FORMAT, "5", 5}, {ePowerOn::REMOTE_OUTPUT_FORMAT, "x5", 1},
        {ePowerOn::REMOTE_COMMAND_SET, "1", 1},  {ePowerOn::REMOTE_COMMAND_SET, "2", 0},
        {ePowerOn::REMOTE_COMMAND_SET, "HVX", 0}, {ePowerOn::SERIAL_BAUD, "5", BAUD_9600},
        {ePowerOn::SERIAL_BAUD, "10", BAUD_57600}, {ePowerOn::SERIAL_BAUD, "fast", BAUD_57600},
        {ePowerOn::SERIAL_PARITY, "2", PARITY_EVEN}, {ePowerOn::SERIAL_PARITY, "3", PARITY_NONE},
        {ePowerOn::SERIAL_DATA_BITS, "0", DATA_7}, {ePowerOn::SERIAL_DATA_BITS, "2", DATA_8},
        {ePowerOn::SERIAL_STOP_BITS, "1", STOP_2}, {ePowerOn::SERIAL_STOP_BITS, "7", STOP_1},
        {ePowerOn::SERIAL_ECHO, "1", 1},         {ePowerOn::SERIAL_ECHO, "no", 0},
    };
    cPowerOn store;
    for (const auto& c : cases)
    {
        for (const ePowerOn key : REMOTE_KEYS)
            store.Store(key, cPowerOn::FindKey(key)->defaultText);
        // The port rows as after a start whose stored settings were 57600 8N1 without echo.
        sCommParam plain;
        plain.baud = BAUD_57600;
        plain.data = DATA_8;
        // The rows are static and outlive the manager. Without this reset a value from the
        // previous case could pass for this one's.
        mgr->GetSerial()->SetParameters(plain);
        mgr->GetUsb()->SetParameters(plain);
        // Stored before the case's own value, so that a baud case overwrites it.
        store.Store(ePowerOn::SERIAL_BAUD, "8");
        store.Store(c.key, c.stored);
        Restart();
        unsigned actual = 0;
        // Some values are read from the USB row of the table and others through the manager's
        // getters, so both ways to a restored setting are covered. Echo is the one key left for
        // the default branch.
        switch (c.key)
        {
        case ePowerOn::TERM_CHAR:
            actual = mgr->GetOutputTermination();
            break;
        case ePowerOn::REMOTE_OUTPUT_FORMAT:
            actual = mgr->GetOutform();
            break;
        case ePowerOn::REMOTE_COMMAND_SET:
            actual = mgr->GetParser(SOURCE_USB)->GetCommandSet();
            break;
        case ePowerOn::SERIAL_BAUD:
            actual = cCommRs232::parameters[1].baud;
            break;
        case ePowerOn::SERIAL_PARITY:
            actual = mgr->GetSerialParity();
            break;
        case ePowerOn::SERIAL_DATA_BITS:
            actual = cCommRs232::parameters[1].data;
            break;
        case ePowerOn::SERIAL_STOP_BITS:
            actual = mgr->GetSerialStopBits();
            break;
        default:
            actual = mgr->GetSerialEcho();
            break;
        }
        EXPECT_EQ(actual, c.expected) << cPowerOn::FindKey(c.key)->name << " stored as " << c.stored;
    }
}

TEST_F(OpenRemote, SettingsSurviveARestart)
{
    cStringCvt text;
    text = "19200";
    mgr->SetSerialBaud(text);
    text = "7";
    mgr->SetSerialDataBits(text);
    text = "2";
    mgr->SetSerialStopBits(text);
    text = "ODD";
    mgr->SetSerialParity(text);
    text = "ON";
    mgr->SetSerialEcho(text);
    mgr->SetOutform(4);
    mgr->SetOutputTermination(OUTPUT_TERM_CR);
    mgr->SetCommandsets(cParser::CMDSET_HVX7000);
    // The rows would otherwise still hold the values set above, and the checks would pass even if
    // nothing had been stored.
    mgr->GetSerial()->SetParameters(sCommParam());
    mgr->GetUsb()->SetParameters(sCommParam());
    cPowerOn::CloseDatabase(); // read back from the file
    Restart();
    EXPECT_EQ(mgr->GetSerialBaud(), BAUD_19200);
    EXPECT_EQ(mgr->GetSerialDataBits(), DATA_7);
    EXPECT_EQ(mgr->GetSerialStopBits(), STOP_2);
    EXPECT_EQ(mgr->GetSerialParity(), PARITY_ODD);
    EXPECT_TRUE(mgr->GetSerialEcho());
    EXPECT_EQ(cCommRs232::parameters[1].parity, PARITY_ODD);
    EXPECT_EQ(mgr->GetOutform(), 4u);
    EXPECT_EQ(mgr->GetOutputTermination(), OUTPUT_TERM_CR);
    EXPECT_EQ(mgr->GetParser(SOURCE_GPIB)->GetCommandSet(), 1u);
    EXPECT_EQ(mgr->GetSRQMask(), 0u) << "the mask is not kept";
}

TEST_F(OpenRemote, SourcesParsersAndTheirNames)
{
    // Sources without a port of their own reach the Ethernet port.
    for (auto& p : ports)
        mgr->SetSourcePort(p.source, nullptr);
    cComm* ethernet = mgr->GetEthernet();
    // The list mixes known sources with numbers beyond the last one; an unknown number also ends
    // at the Ethernet port and not at null.
    for (const int s : {0, 1, 6, 8, 9, 10, 15})
        EXPECT_EQ(mgr->GetSource(static_cast<eSource>(s)), ethernet) << s;
    EXPECT_EQ(mgr->GetSource(SOURCE_RS232), mgr->GetSerial());
    EXPECT_EQ(mgr->GetSource(SOURCE_USB), mgr->GetUsb());
    EXPECT_NE(mgr->GetSerial(), mgr->GetUsb());
    EXPECT_EQ(mgr->GetSource(SOURCE_GPIB), mgr->GetSource(SOURCE_GPIB2)) << "one GPIB port object";
    // Parsers exist for the sources 0 to 11. A number past them gets the system parser.
    EXPECT_EQ(mgr->GetParser(static_cast<eSource>(12)), mgr->GetParser(SOURCE_SYSTEM));
    EXPECT_NE(mgr->GetParser(SOURCE_USB), mgr->GetParser(SOURCE_RS232));
    EXPECT_EQ(mgr->GetParser(SOURCE_USB)->getParserSource(), SOURCE_USB);

    // The position in the list is the number of the source. Larger numbers, such as 15 below, read
    // UNKNOWN as well.
    const char* names[] = {"SYSTEM", "LOCAL", "GPIB", "GPIB2", "RS232", "USB", "TCP/IP", "WIFI", "BT", "UNKNOWN"};
    for (int s = 0; s < 10; ++s)
        EXPECT_STREQ(cRemoteMgr::GetRemoteSourceString(static_cast<eSource>(s)), names[s]);
    EXPECT_STREQ(cRemoteMgr::GetRemoteSourceString(static_cast<eSource>(15)), "UNKNOWN");
}

TEST_F(OpenRemote, FileLinesGoToTheLastSourceAndLeaveItsInputQueued)
{
    EXPECT_EQ(mgr->RemoteSendFileLine("first"), 1);
    // The line ends in a single LF although the terminator setting is CR LF, and it has no status
    // character.
    EXPECT_EQ(Port(SOURCE_GPIB).TakeWritten(), "first\n") << "GPIB is the last source after set-up";

    EXPECT_EQ(Send(SOURCE_USB, "CMDSET?\n"), " TOVRAK\r\n");
    const size_t history = mgr->GetRemoteHistorySize();
    Port(SOURCE_USB).Inject("ERROR?\n");
    // Updates the port alone, so the query sits in its input queue before the manager has seen it.
    // Sending the file line must neither read nor drop it; the manager's next tick then answers
    // it.
    Port(SOURCE_USB).Update();
    EXPECT_EQ(mgr->RemoteSendFileLine("[HEAD] x"), 1);
    EXPECT_EQ(Port(SOURCE_USB).TakeWritten(), "[HEAD] x\n") << "unformatted";
    EXPECT_EQ(mgr->GetRemoteHistorySize(), history) << "not recorded";
    mgr->Update();
    EXPECT_EQ(Port(SOURCE_USB).TakeWritten(), " NO ERROR\r\n") << "the line sent during the transfer is served after it";
}
