// The instrument and system commands of the maker's set as a client on RS-232 sees them, through
// the remote manager and the real instrument manager on a fresh settings store: exact reply
// bytes and the errors each line queued.
#include "instrument/utility/power-on-keys.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/support/error-texts.h"
#include "tests/support/recording-window.h"
#include "tests/support/remote-cases.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/communications/communications-mgr.h"
#include "instrument/main/calibration-guard.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"

#include <string>
#include <vector>

namespace
{
using Errs = std::vector<std::string>;

// A line, the bytes sent back ("" none) and the errors it queued.
using sCase = sRemoteCase;

// One instrument, one remote manager and one in-memory port serve a whole test. Whatever a line
// changes stays for the lines after it, so the rows of a case table depend on their order. Replies
// come back from Send, while errors wait in the queue until they are taken.
class SystemCommands : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        StartHeads();
        StartInstrument();
        remote.SetSourcePort(SOURCE_RS232, &port);
        port.Connect();
        remote.setLoadCellReady(true);
        cObjects::remoteMgr = &remote;
        // Cleared last, so that errors queued by the start-up steps above are not counted against
        // the first line a test sends.
        cError::Clear();
    }
    void TearDown() override
    {
        // The tunnel test ties this port to a module port. The tie is cut here as well, so a test
        // that stops halfway leaves no such pointer behind for the steps below.
        port.SetTunnelPort(nullptr);
        // The global pointer leads into this fixture, whose members are destroyed after TearDown,
        // so it is taken back before the base class dismantles the rest.
        cObjects::remoteMgr = nullptr;
        ManagerFixture::TearDown();
    }

    std::string Send(const std::string& line) { return RemoteReply(remote, port, line); }
    static Errs Errors() { return TakeErrorTexts(); }
    void Run(const std::vector<sCase>& cases)
    {
        RunRemoteCases(cases, [this](const std::string& line) { return Send(line); });
    }

    cCommMemory port{static_cast<eCommPort>(4), "rs232"};
    cRemoteMgr remote;
    cRecordingWindow window;
    std::vector<int>& shown = window.shownScreens;
};

const std::string PE = "Parameter Error: ";
} // namespace

// Setters answer nothing, so a value is proved by the query after it, and a refusal by the old
// value still being there. The date is read month first: 3/7/2024 comes back as 03/07/2024, while
// 13/01/2024 is refused. A tag of 17 characters fails and one of 16 is kept, but a deviation of 16
// is already too long. NONE inside a longer word, as in XNONEX, clears the deviation.
TEST_F(SystemCommands, IdentityRepliesAndRefusals)
{
    // Sales specials are kept as digit text: 0042 keeps its leading zeros and 12A is refused. The
    // text reported for the unset state is itself accepted as a parameter and puts that state
    // back.
    Run({
        {"DOM?", " NO DATE\r\n", {}}, // 00/00/1000 is no date
        {"INSTDOM 3/7/2024", "", {}},
        {"DOM?", " 03/07/2024\r\n", {}},
        {"INSTDOM 13/01/2024", "", {PE + "13/01/2024"}},
        {"INSTDOM SOON", "", {PE + "SOON"}},
        {"DOM?", " 03/07/2024\r\n", {}},
        {"ASSET_TAG?", " NO_ASSET_TAG\r\n", {}},
        {"ASSET_TAG " + std::string(17, 'B'), "", {PE + std::string(17, 'B')}},
        {"ASSET_TAG " + std::string(16, 'A'), "", {}},
        {"ASSET_TAG?", " " + std::string(16, 'A') + "\r\n", {}},
        {"SALES_SPECIAL?", " NOT A SALES SPECIAL\r\n", {}},
        {"SALES_SPECIAL 0042", "", {}},
        {"SALES_SPECIAL?", " 0042\r\n", {}},
        {"SALES_SPECIAL 12A", "", {PE + "12A"}},
        {"SALES_SPECIAL?", " 0042\r\n", {}},
        {"SALES_SPECIAL NOT A SALES SPECIAL", "", {}},
        {"SALES_SPECIAL?", " NOT A SALES SPECIAL\r\n", {}},
        {"DEVIATION?", " NOT A DEVIATION\r\n", {}},
        {"DEVIATION DEV-7", "", {}},
        {"DEVIATION " + std::string(16, 'D'), "", {PE + std::string(16, 'D')}},
        {"DEVIATION?", " DEV-7\r\n", {}},
        {"DEVIATION XNONEX", "", {}},
        {"DEVIATION?", " NOT A DEVIATION\r\n", {}},
        {"INSTSN 41000777", "", {}},
        {"OSVERSION?", " ?.?\r\n", {}},
        // Without the GPIB interface module its version is empty.
        {"VERSIONS?", " INST:1.8.0;GPIB:\r\n", {}},
        // No sensor board: nothing to tell.
        {"SENSORBD_VERSION?", "", {}},
    });
    EXPECT_EQ(instrument->getSerialNumber(), "41000777");
    EXPECT_EQ(StoredText(ePowerOn::SERIAL_NUMBER), "41000777");
    // The file is written after the first query, which answered ?.?, so the version is looked up
    // when asked and not kept from start-up. The line end inside the file is not doubled in the
    // reply.
    ASSERT_TRUE(root.WriteFile("/tovrak/.osversion", "3.1.4\r\n"));
    EXPECT_EQ(Send("OSVERSION?"), " 3.1.4\r\n");
}

TEST_F(SystemCommands, CountersAndTheirResets)
{
    // 125 s, the motor running all the while: two minutes of each.
    for (int i = 0; i < 125; ++i)
        instrument->incrementUptime(1);
    // UPTIME? counts seconds, the four time-on queries whole minutes: 125 / 60 gives 2 and the 5 s
    // left over are cut off. The ISO form splits the same 125 s into days, hours, minutes and
    // seconds, hence 02:05 at its end.
    Run({
        {"UPTIME?", " 125\r\n", {}},
        {"UPTIME_ISO?", " 00:00:02:05\r\n", {}},
        {"INSTRUMENT_TIME_ON?", " 2\r\n", {}},
        {"INSTRUMENT_TOTAL_TIME_ON?", " 2\r\n", {}},
        {"MOTOR_TIME_ON?", " 2\r\n", {}},
        {"MOTOR_TOTAL_TIME_ON?", " 2\r\n", {}},
    });
    // The result is dropped on purpose. A refresh request still pending from earlier steps is
    // taken here, so the first reset has to raise its own.
    instrument->getUpdateDisplay();
    struct
    {
        const char* line;
        ePowerOn key;
        const char* query;
    } const resets[] = {
        {"RESET_INSTRUMENT_TIME_ON", ePowerOn::RESET_TIME, "INSTRUMENT_TIME_ON?"},
        {"TOVRAK_RESET_INSTRUMENT_TOTAL_TIME_ON", ePowerOn::TOTAL_TIME, "INSTRUMENT_TOTAL_TIME_ON?"},
        {"RESET_MOTOR_TIME_ON", ePowerOn::RESET_MOTOR_TIME, "MOTOR_TIME_ON?"},
        {"TOVRAK_RESET_MOTOR_TOTAL_TIME_ON", ePowerOn::TOTAL_MOTOR_TIME, "MOTOR_TOTAL_TIME_ON?"},
    };
    // The word IGNORED shows that a reset pays no heed to its parameter. A reset must reach three
    // places: the counter the query reads, the stored text under its key, and the display, which
    // has to be asked to refresh.
    for (const auto& r : resets)
    {
        EXPECT_EQ(Send(std::string(r.line) + " IGNORED"), "") << r.line;
        EXPECT_EQ(Send(r.query), " 0\r\n") << r.line;
        EXPECT_EQ(StoredText(r.key), "0") << r.line;
        EXPECT_TRUE(instrument->getUpdateDisplay()) << r.line;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SystemCommands, OptionsNeedTheServiceScreenOpen)
{
    const std::string locked = "Failed Command Error: Service screen locked";
    Run({
        {"OPTION_ADD METRIC", "", {locked}},
        {"OPTION_REMOVE METRIC", "", {locked}},
        {"OPTIONS?", " NO OPTIONS\r\n", {}},
    });
    // The calibration password opens the page for the calibration screens, not the options.
    instrument->setMenuUnlock(cInstrumentMgr::MENU_CALIBRATION);
    Run({{"OPTION_ADD METRIC", "", {locked}}});
    EXPECT_FALSE(cOption::bOptions[eOption::METRIC]);

    instrument->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
    // The parameter name and the reported name differ for one option: it is added as
    // LOADCELL_AUTOZERO and listed as AUTOZERO. NOTHING matches no option and leaves the list as
    // it was.
    Run({
        {"OPTION_ADD METRIC", "", {}},
        {"OPTION_ADD ZERO_TIMER", "", {}},
        {"OPTIONS?", " METRIC,ZERO_TIMER\r\n", {}},
        {"OPTION_ADD NOTHING", "", {PE + "NOTHING"}},
        {"OPTION_REMOVE NOTHING", "", {PE + "NOTHING"}},
        {"OPTION_REMOVE METRIC", "", {}},
        {"OPTIONS?", " ZERO_TIMER\r\n", {}},
        // The load cell's autozero goes with its option.
        {"OPTION_ADD LOADCELL_AUTOZERO", "", {}},
        {"OPTIONS?", " ZERO_TIMER,AUTOZERO\r\n", {}},
    });
    // This option has its state in the load cell, so the cell is asked as well as the store. It is
    // then removed by its short, reported name.
    EXPECT_TRUE(cell.isEnAutoZero());
    EXPECT_EQ(StoredText(ePowerOn::OPT_LOADCELL_AUTOZERO), "1");
    Run({{"OPTION_REMOVE AUTOZERO", "", {}}, {"OPTIONS?", " ZERO_TIMER\r\n", {}}});
    EXPECT_FALSE(cell.isEnAutoZero());
}

namespace
{
// A parser whose AUTOZERO row records what it is given, as the load-cell command would take it.
class cAutoZeroParser : public cParser
{
public:
    cAutoZeroParser() : cParser(TABLE, TABLE_SIZE, nullptr, 0) {}
    std::string Record(std::string parameter)
    {
        given.push_back(parameter);
        return NO_RESP;
    }
    // Static, and so shared by the objects of this class and kept from one test to another; a test
    // has to clear it before it looks.
    static inline std::vector<std::string> given;
    static inline const sCommand TABLE[] = {
        {"AUTOZERO", "setAutoZeroLoadCell", static_cast<cParser::tHandler>(&cAutoZeroParser::Record)},
        {"OPTION_ADD", "optionAdd", &cParser::optionAdd},
        {"OPTION_REMOVE", "optionRemove", &cParser::optionRemove},
    };
    static constexpr size_t TABLE_SIZE = sizeof(TABLE) / sizeof(TABLE[0]);
};
} // namespace

// optionAdd and optionRemove turn this option into a call of the AUTOZERO row, with "1" to switch
// on and "0" to switch off. The word is found inside a longer parameter too, as X_AUTOZERO_Y
// shows.
TEST_F(SystemCommands, AutoZeroOptionGoesToTheAutoZeroCommand)
{
    instrument->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
    cAutoZeroParser parser;
    cAutoZeroParser::given.clear();
    parser.Update("OPTION_ADD LOADCELL_AUTOZERO");
    parser.Update("OPTION_REMOVE X_AUTOZERO_Y");
    EXPECT_EQ(cAutoZeroParser::given, (std::vector<std::string>{"1", "0"}));
    EXPECT_FALSE(cOption::bOptions[eOption::LOADCELL_AUTOZERO]) << "the command does it, not the option list";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SystemCommands, LocksAndFlags)
{
    // The lock has one holder at a time, and a refusal names it: B asks while A holds and gets
    // NO,A, and B cannot release it either. UNLOCK frees the lock without a name. KEYLOCK keeps
    // its value when the parameter is wrong, CALDISABLE when it is missing; a missing one queues
    // the error with nothing after its prefix.
    Run({
        {"ACQUIRE? A", " YES,A\r\n", {}},
        {"ACQUIRE? B", " NO,A\r\n", {}},
        {"RELEASE? B", " NO,A\r\n", {}},
        {"ACQUIRE? " + std::string(16, 'C'), " NO,A\r\n", {}},
        {"UNLOCK", "", {}},
        {"ACQUIRE? B", " YES,B\r\n", {}},
        {"RELEASE? B", " YES,AVAILABLE\r\n", {}},
        {"KEYLOCK?", " NO\r\n", {}},
        {"KEYLOCK ON", "", {}},
        {"KEYLOCK?", " YES\r\n", {}},
        {"KEYLOCK MAYBE", "", {PE + "MAYBE"}},
        {"KEYLOCK?", " YES\r\n", {}},
        {"CALDISABLE?", " YES\r\n", {}},
        {"CALDISABLE 0", "", {}},
        {"CALDISABLE?", " NO\r\n", {}},
        {"CALDISABLE", "", {PE}},
        {"CALDISABLE?", " NO\r\n", {}},
    });
    EXPECT_TRUE(instrument->getKeyLockEnabled());
}

TEST_F(SystemCommands, ActiveScreenAndTouchCalibration)
{
    const std::string calLocked = "Failed Command Error: Calibration screen locked";
    const std::string serviceLocked = "Failed Command Error: Service screen locked";
    // Screen numbers run from 0, which HOME also means, to 20; 21 and -1 are refused as
    // parameters. The two unlocks do not include each other: the service unlock does not open
    // screen 4, and the calibration unlock does not open screen 15.
    struct
    {
        cInstrumentMgr::eMenuUnlock menu;
        const char* line;
        int screen; // -1: no change asked
        Errs errors;
    } const cases[] = {
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN 3", 3, {}},
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN HOME", 0, {}},
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN 20", 20, {}},
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN 21", -1, {PE + "21"}},
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN -1", -1, {PE + "-1"}},
        // The service screen itself and the touch-screen calibration are always open.
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN 8", 8, {}},
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN 19", 19, {}},
        // The third page's screens need the password that shows them in the menu.
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN 10", -1, {calLocked}},
        {cInstrumentMgr::MENU_SERVICE, "ACTIVESCREEN 4", -1, {calLocked}},
        {cInstrumentMgr::MENU_CALIBRATION, "ACTIVESCREEN 13", 13, {}},
        {cInstrumentMgr::MENU_LOCKED, "ACTIVESCREEN 16", -1, {serviceLocked}},
        {cInstrumentMgr::MENU_CALIBRATION, "ACTIVESCREEN 15", -1, {serviceLocked}},
        {cInstrumentMgr::MENU_SERVICE, "ACTIVESCREEN 17", 17, {}},
    };
    for (const auto& c : cases)
    {
        instrument->setMenuUnlock(c.menu);
        EXPECT_EQ(Send(c.line), "") << c.line;
        EXPECT_EQ(Errors(), c.errors) << c.line;
        EXPECT_EQ(instrument->getChangeScreen(), c.screen >= 0) << c.line;
        if (instrument->getChangeScreen())
        {
            EXPECT_EQ(instrument->getNewScreen(), c.screen) << c.line;
        }
    }
    instrument->setMenuUnlock(cInstrumentMgr::MENU_LOCKED);
    EXPECT_EQ(Send("TOUCHCAL"), "");
    EXPECT_EQ(shown, std::vector<int>{19}) << "shown at once, lock or not";
    EXPECT_FALSE(instrument->getChangeScreen());
    // Not while an upgrade runs with the touches off.
    instrument->DisableAllTouches(true);
    EXPECT_EQ(Send("TOUCHCAL"), "");
    instrument->DisableAllTouches(false);
    EXPECT_EQ(shown, std::vector<int>{19});
    EXPECT_EQ(Errors(), Errs{"Failed Command Error: Upgrade in progress"});

    // A restart locks the page again.
    instrument->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
    instrument->ConstructData();
    EXPECT_EQ(instrument->getMenuUnlock(), cInstrumentMgr::MENU_LOCKED);
}

TEST_F(SystemCommands, DefaultsAreLoadedAndTold)
{
    // Moved away from its default first, since finding NONE after DEFAULT would otherwise prove
    // nothing.
    ASSERT_TRUE(instrument->setAuxiliaryDisplay(0, Ui::AUX_DISPLAY_MASS));
    EXPECT_EQ(Send("DEFAULT"), "");
    EXPECT_EQ(instrument->getAuxiliaryDisplay(0), Ui::AUX_DISPLAY_NONE);
    EXPECT_EQ(instrument->getUpdateInformationText(), "Defaults loaded successfully");
    EXPECT_TRUE(instrument->getUpdateDisplay());
}

TEST_F(SystemCommands, ReplyFormatTerminatorAndServiceRequests)
{
    // A new terminator already ends the next reply: after TERMCHAR CR the query answers with a
    // bare carriage return. SRQMASK replaces the whole mask, so STABLE after ERROR,STABLE leaves
    // STABLE alone. OUTFORM takes 6 and refuses 0 and 7.
    Run({
        {"TERMCHAR CR", "", {}},
        {"TERMCHAR?", " CR\r", {}},
        {"TERMCHAR LF", "", {}},
        {"TERMCHAR?", " LF\n", {}},
        {"TERMCHAR XX", "", {PE + "XX"}},
        {"TERMCHAR?", " LF\n", {}},
        // CRLF is looked for first: it contains both of the others.
        {"TERMCHAR CRLF", "", {}},
        {"TERMCHAR?", " CRLF\r\n", {}},
        {"SRQMASK?", " NONE\r\n", {}},
        {"SRQMASK ERROR,STABLE", "", {}},
        {"SRQMASK?", " ERROR,STABLE\r\n", {}},
        {"SRQMASK FOO", "", {PE + "FOO"}},
        {"SRQMASK?", " ERROR,STABLE\r\n", {}},
        {"SRQMASK STABLE", "", {}},
        {"SRQMASK?", " STABLE\r\n", {}},
        {"SRQMASK NONE", "", {}},
        {"SRQMASK?", " NONE\r\n", {}},
        {"OUTFORM?", " 1\r\n", {}},
        {"OUTFORM 7", "", {PE + "7"}},
        {"OUTFORM 0", "", {PE + "0"}},
        {"OUTFORM 6", "", {}},
        {"OUTFORM?", " 6\r\n", {}},
    });
    EXPECT_EQ(StoredText(ePowerOn::TERM_CHAR), "0");
    EXPECT_EQ(StoredText(ePowerOn::REMOTE_OUTPUT_FORMAT), "6");
}

TEST_F(SystemCommands, CountsNeedALoadCell)
{
    // 1.5 kg reads as 150000 counts here, that is 100000 counts per kilogram.
    cell.SetMassKg(1.5);
    EXPECT_EQ(Send("COUNTS?"), " +1.5000000E+05\r\n");
    cObjects::loadCell = nullptr;
    Run({{"COUNTS?", "", {"Load cell offline"}}});
}

TEST_F(SystemCommands, TunnelNamesTheModulePortExactlyAndNeedsTheFactoryRight)
{
    const std::string lockRefusal = "Failed Command Error: See: CALDISABLE";
    const std::string rightRefusal = std::string("Failed Command Error: ") + cCalibrationGuard::FACTORY_RIGHT_TEXT;
    // The order of the checks shows in the errors. A wrong name is refused as a parameter while
    // calibration is still locked, and the lock is reported before the missing factory right,
    // which comes up once the lock is off. Names must match in full, so SENSOR and SENSOR_BOARD X
    // both fail.
    Run({
        {"TUNNEL", "", {PE}},
        {"TUNNEL_STOP", "", {PE}}, // no tunnel running: the line is a command
        {"TUNNEL SENSOR", "", {PE + "SENSOR"}},
        {"TUNNEL SENSOR_BOARD X", "", {PE + "SENSOR_BOARD X"}},
        {"TUNNEL EMM", "", {lockRefusal}}, // calibration locked
        {"CALDISABLE OFF", "", {}},
        {"TUNNEL EMM", "", {rightRefusal}}, // no factory right
    });
    EXPECT_EQ(port.GetTunnelPort(), nullptr);

    instrument->enableFactoryCal(true);
    for (const eCommPort p : {COMM_USB_0, COMM_USB_1, COMM_USB_2, COMM_USB_4})
        cCommunicationsMgr::GetComm(p); // no devices here: the ports tell so once, when made
    cError::Clear();
    struct
    {
        const char* name;
        eCommPort port;
    } const names[] = {{"sensor_board", COMM_USB_1}, {"EMM", COMM_USB_1},          {"VACUUM_SENSOR", COMM_USB_1},
                       {"LOAD_CELL", COMM_USB_0},    {"BAROMETER", COMM_USB_4}, {"EXTERNAL_BAROMETER", COMM_USB_2}};
    // Several names lead to one port: sensor_board, EMM and VACUUM_SENSOR share COMM_USB_1. The
    // lower-case entry shows that case does not matter. TUNNEL and TUNNEL_START must do the same.
    for (const auto& n : names)
    {
        for (const char* keyword : {"TUNNEL ", "TUNNEL_START "})
        {
            EXPECT_EQ(Send(keyword + std::string(n.name)), "") << n.name;
            EXPECT_EQ(Errors(), Errs{}) << n.name;
            EXPECT_EQ(port.GetTunnelPort(), cCommunicationsMgr::GetComm(n.port)) << keyword << n.name;
            // The client ends it, in any case; the line after is a command again.
            clock.Advance(cComm::TUNNEL_SETTLE_US);
            EXPECT_EQ(Send("tunnel_stop"), "") << n.name;
            EXPECT_EQ(port.GetTunnelPort(), nullptr) << n.name;
            EXPECT_EQ(Send("KEYLOCK?"), " NO\r\n") << n.name;
        }
    }
}
