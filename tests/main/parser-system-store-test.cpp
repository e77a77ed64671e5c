// The language, identity, installation and settings-store commands, as a client sees them
// through the remote manager: exact reply bytes, the queued error texts, and what changed.
#include "instrument/utility/power-on-keys.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/main/shared-ports.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/install/installer.h"
#include "instrument/install/signature.h"
#include "instrument/main/permanent-storage.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"
#include "tests/support/remote-cases.h"
#include "tests/support/service-computer.h"
#include "tests/support/signing-key.h"
#include "tests/support/tcp-client.h"

#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <string>
#include <vector>

namespace
{
// Drives the remote manager with client lines over in-memory ports and checks three separate
// results: the reply bytes, the texts left in the error queue, and the state of the instrument or
// its store. Each line goes through Send into a port, the manager serves it, and the reply is
// taken from the same port. A refused setter replies nothing, so its outcome is seen in the error
// queue alone. The derived fixtures keep this set-up and change the network port or add a card and
// a flash.
class SystemCommands : public ManagerFixture
{
protected:
    void SetUp() override
    {
        SharedPorts();
        // The root is set after the shared ports are reached and before the base fixture starts,
        // so that the store and the settings files of this test lie in its own folder.
        cPathRoot::Set(root.Path());
        ManagerFixture::SetUp();
        StartWithOneHead();
        remote = std::make_unique<cRemoteMgr>();
        remote->ConstructData();
        // Read once, here: a fixture that wants the manager's own network port has to clear the
        // flag before this SetUp runs.
        if (overrideNetwork)
            remote->SetSourcePort(SOURCE_TCPIP, &tcp);
        remote->SetSourcePort(SOURCE_RS232, &serial);
        tcp.Connect();
        serial.Connect();
        cObjects::remoteMgr = remote.get();
        remote->setLoadCellReady(true);
        // The stop is recorded instead of carried out, otherwise an INSTALL would end the test
        // program. The handler holds this, so TearDown has to take it away while the fixture still
        // exists.
        cInstaller::SetProgramStop([this](int code) { stops.push_back(code); });
        // Whatever the start queued is dropped: a queued error would change the first reply and
        // count against the first step.
        cError::Clear();
    }
    void TearDown() override
    {
        cInstaller::SetProgramStop(nullptr);
        // The global pointer is cleared before the manager is destroyed, and the manager goes
        // before the base fixture on which it was built.
        cObjects::remoteMgr = nullptr;
        remote.reset();
        ManagerFixture::TearDown();
    }
    // One client line through the manager; what the client received.
    std::string Send(cCommMemory& port, const std::string& line) { return RemoteReply(*remote, port, line); }

    void Run(cCommMemory& port, const std::vector<sRemoteCase>& steps)
    {
        RunRemoteCases(steps, [&](const std::string& line) { return Send(port, line); });
    }

    bool overrideNetwork = true;
    cCommMemory tcp{COMM_ETHERNET};
    cCommMemory serial{static_cast<eCommPort>(4)};
    std::unique_ptr<cRemoteMgr> remote;
    // The codes handed to the stop handler, in order; an empty list means that no stop was asked
    // for.
    std::vector<int> stops;
};

// The steps run on one instrument and build on each other: the language column is the state after
// each line, so the refused lines at the end must leave the Japanese set before them. Several
// words may select one language while the query gives a single one: ENGLISH_UK is accepted, but
// the answer is ENGLISHGB. Case and surrounding spaces do not matter.
TEST_F(SystemCommands, LanguageByNameOrLocaleAndTheQueries)
{
    const struct
    {
        const char* line;
        const char* reply;
        std::vector<std::string> errors;
        unsigned language;
    } steps[] = {
        {"LANGUAGE GERMAN", "", {}, Ui::LANGUAGE_GERMAN},
        {"LANGUAGE?", " GERMAN\r\n", {}, Ui::LANGUAGE_GERMAN},
        {"LOCALE?", " DE_DE\r\n", {}, Ui::LANGUAGE_GERMAN},
        {"language english_uk  ", "", {}, Ui::LANGUAGE_ENGLISH_UK},
        {"LANGUAGE?", " ENGLISHGB\r\n", {}, Ui::LANGUAGE_ENGLISH_UK},
        {"LANGUAGE ENGLISH", "", {}, Ui::LANGUAGE_ENGLISH},
        {"LANGUAGE ENGLISHGB", "", {}, Ui::LANGUAGE_ENGLISH_UK},
        {"LANGUAGE SPANISHMX", "", {}, Ui::LANGUAGE_SPANISH_LA},
        {"LOCALE?", " ES_MX\r\n", {}, Ui::LANGUAGE_SPANISH_LA},
        {"LOCALE FR_CA", "", {}, Ui::LANGUAGE_FRENCH_CA},
        {"LANGUAGE?", " FRENCHCA\r\n", {}, Ui::LANGUAGE_FRENCH_CA},
        {"LOCALE   jp_jp", "", {}, Ui::LANGUAGE_JAPANESE},
        {"LANGUAGE?", " JAPANESE\r\n", {}, Ui::LANGUAGE_JAPANESE},
        // Refused: only whole words and whole codes, each in its own command.
        {"LOCALE JP", "", {"Parameter Error: JP"}, Ui::LANGUAGE_JAPANESE},
        {"LANGUAGE JP_JP", "", {"Parameter Error: JP_JP"}, Ui::LANGUAGE_JAPANESE},
        {"LOCALE GERMAN", "", {"Parameter Error: GERMAN"}, Ui::LANGUAGE_JAPANESE},
        {"LANGUAGE KLINGON", "", {"Parameter Error: KLINGON"}, Ui::LANGUAGE_JAPANESE},
        {"LANGUAGE GERMAN,FRENCH", "", {"Parameter Error: GERMAN,FRENCH"}, Ui::LANGUAGE_JAPANESE},
        {"LANGUAGE", "", {"Parameter Error: "}, Ui::LANGUAGE_JAPANESE},
        {"LOCALE", "", {"Parameter Error: "}, Ui::LANGUAGE_JAPANESE},
    };
    for (const auto& s : steps)
    {
        // Reading the flag also resets it, so a request left by the step before cannot satisfy the
        // check below.
        instrument->getUpdateDisplay();
        EXPECT_EQ(Send(tcp, s.line), s.reply) << s.line;
        // Taking the texts empties the queue. If one stayed, the next step would find it among its
        // own and a following query would not begin with a space.
        const auto errors = QueuedErrorTexts();
        EXPECT_EQ(errors, s.errors) << s.line;
        EXPECT_EQ(instrument->getLanguage(), s.language) << s.line;
        // Just the accepted setters must ask for a redraw; for queries and refused lines the flag
        // is not checked.
        if (std::string(s.line).find('?') == std::string::npos && errors.empty())
        {
            EXPECT_TRUE(instrument->getUpdateDisplay()) << s.line;
        }
    }
    // The error flag of the maker's set stands in front of a reply while an error is queued.
    Send(tcp, "LOCALE XX");
    // The flag takes the place of the leading space: " JP_JP" becomes "EJP_JP". The refused XX has
    // left the language alone, so the code is still the Japanese one.
    EXPECT_EQ(Send(tcp, "LOCALE?"), "EJP_JP\r\n");
    cError::Clear();

    // Stored: the next start comes up in it.
    CloseStore();
    // The store is closed and a new start made, so the language has to come from what was stored
    // and not from the memory of the instrument that took the command.
    StartInstrument().initializeLanguage();
    EXPECT_EQ(instrument->getLanguage(), Ui::LANGUAGE_JAPANESE);
}

TEST_F(SystemCommands, EveryLanguageAnswersWithItsFirstWordAndItsCode)
{
    // The count is fixed because the last step uses 16 as a number without an entry; a longer
    // table would need another number there.
    ASSERT_EQ(cParser::languageParserMap.size(), 16u);
    for (const auto& [language, entry] : cParser::languageParserMap)
    {
        ASSERT_TRUE(instrument->setLanguage(language));
        // The order of an entry's words matters: the first is the answer to the query, the others
        // are accepted as input.
        EXPECT_EQ(Send(tcp, "LANGUAGE?"), " " + entry.words.front() + "\r\n");
        EXPECT_EQ(Send(tcp, "LOCALE?"), " " + entry.locale + "\r\n");
        // Each of its words and its code selects it again.
        for (const std::string& word : entry.words)
        {
            // Another language is set first, so that a command without effect would be noticed.
            // Korean serves for all entries but its own, which starts from English.
            ASSERT_TRUE(instrument->setLanguage(Ui::LANGUAGE_KOREAN == language ? Ui::LANGUAGE_ENGLISH : Ui::LANGUAGE_KOREAN));
            EXPECT_EQ(Send(tcp, "LANGUAGE " + word), "");
            EXPECT_EQ(instrument->getLanguage(), language) << word;
        }
        ASSERT_TRUE(instrument->setLanguage(Ui::LANGUAGE_KOREAN == language ? Ui::LANGUAGE_ENGLISH : Ui::LANGUAGE_KOREAN));
        EXPECT_EQ(Send(tcp, "LOCALE " + entry.locale), "");
        EXPECT_EQ(instrument->getLanguage(), language) << entry.locale;
    }
    // One check after the loop is enough, since a refusal of any word or code would still be
    // queued here.
    EXPECT_EQ(QueuedErrorTexts(), std::vector<std::string>{});
    // A language number outside the table (only the store can hold one) answers as the first.
    ASSERT_TRUE(instrument->setLanguage(16));
    // The setter took 16 and returned true, so the query itself has to cope with a number that the
    // map does not hold.
    EXPECT_EQ(Send(tcp, "LANGUAGE?"), " ENGLISH\r\n");
}

// The serial number set first must appear as the third field. Lower case and text behind the query
// make no difference to the reply.
TEST_F(SystemCommands, IdentityInBothCommandSets)
{
    ASSERT_TRUE(instrument->setSerialNumber("41000123"));
    Run(tcp, {
                 {"ID?", " TOVRAK,HVX7300,41000123,1.8.0\r\n", {}},
                 {"*IDN?", " TOVRAK,HVX7300,41000123,1.8.0\r\n", {}},
                 {"#*ID?", " TOVRAK,HVX7300,41000123,1.8.0\r\n", {}},
                 {"id? ignored", " TOVRAK,HVX7300,41000123,1.8.0\r\n", {}},
             });
    // The same #*ID? now comes without the leading space, and *IDN? takes another form with the
    // version cut from 1.8.0 to 1.8.
    remote->SetCommandsets(cParser::CMDSET_HVX7000);
    Run(tcp, {
                 {"#*ID?", "TOVRAK,HVX7300,41000123,1.8.0\r\n", {}},
                 {"*IDN?", "WEQ71 - Ver 1.8 - 41000123\r\n", {}},
             });
}

TEST_F(SystemCommands, InstallFromAnySourceButTheNetworkIsIgnored)
{
    for (const auto set : {cParser::CMDSET_TOVRAK, cParser::CMDSET_HVX7000})
    {
        remote->SetCommandsets(set);
        EXPECT_EQ(Send(serial, "INSTALL"), "");
        EXPECT_EQ(QueuedErrorTexts(), std::vector<std::string>{});
        EXPECT_EQ(stops, std::vector<int>{});
        // The network client must see nothing of an INSTALL that came over the serial port.
        EXPECT_EQ(tcp.TakeWritten(), "");
        // The source goes on being served.
        EXPECT_EQ(Send(serial, "#*ID?").substr(0, 8), set == cParser::CMDSET_TOVRAK ? " TOVRAK," : "TOVRAK,H");
    }
}

TEST_F(SystemCommands, InstallWhileTheScreensUpgradeIsRefused)
{
    // Disabled touches are the sign by which the command knows that an upgrade from the screen is
    // running. Unlike the ignored serial INSTALL, this one is refused with an error.
    instrument->DisableAllTouches(true);
    EXPECT_EQ(Send(tcp, "INSTALL"), "");
    instrument->DisableAllTouches(false);
    EXPECT_EQ(QueuedErrorTexts(), std::vector<std::string>{"Failed Command Error: Upgrade in progress"});
    EXPECT_EQ(stops, std::vector<int>{});
    EXPECT_EQ(tcp.TakeWritten(), "");
}

// The order of the lines carries the test: the first restore fails because no backup exists yet,
// and the same command succeeds once one was made. As the replies are empty, success is read from
// the information text.
TEST_F(SystemCommands, StoreCommandsReplyNothingAndTellTheirOutcome)
{
    Run(tcp, {
                 {"CALDISABLE 0", "", {}},
                 {"RESTORE_NON_VOLATILE", "", {"Failed to restore nonvolatile"}},
                 {"BACKUP_NON_VOLATILE", "", {}},
             });
    EXPECT_EQ(instrument->getUpdateInformationText(), "Nonvolatile backup success");
    Run(tcp, {{"RESTORE_NON_VOLATILE", "", {}}});
    EXPECT_EQ(instrument->getUpdateInformationText(), "Nonvolatile restore success");
    ASSERT_TRUE(instrument->setSerialNumber("41000123"));
    instrument->enableFactoryCal(true); // the wipe resets the load cell's factory table
    Run(tcp, {{"SANITIZE", "", {}}});
    EXPECT_EQ(instrument->getUpdateInformationText(), "Sanitize success. Please reboot the instrument");
    // The wipe spares the serial number, so the instrument keeps its identity. It is read from the
    // store, not from the instrument's memory.
    EXPECT_EQ(StoredText(ePowerOn::SERIAL_NUMBER), "41000123");
    // The command takes no parameter; one given changes nothing.
    Run(tcp, {{"BACKUP_NON_VOLATILE NOW", "", {}}});
    // The text was the one of the wipe before, so its change back shows that the backup ran in
    // spite of the extra word.
    EXPECT_EQ(instrument->getUpdateInformationText(), "Nonvolatile backup success");
}

// A restore and a wipe change calibration data: the lock must be off, and the factory right is
// needed when the load cell's factory table would change. Refused, the store is untouched.
TEST_F(SystemCommands, RestoreAndSanitizeFollowTheCalibrationRights)
{
    const ePowerOn gravity = ePowerOn::REFERENCE_LEVEL_LOCAL_GRAVITY;
    // Both slope keys lie two past the first of their table, so they name the same place in the
    // load cell's table and in its factory table. This relies on the keys of a table following one
    // another.
    const ePowerOn slope = ePowerOn::LOAD_CELL_LIN_SLP_1 + 2;
    const ePowerOn factory = ePowerOn::LOAD_CELL_FACTORY_LIN_SLP_1 + 2;
    // Writes straight to the store, past the commands and their checks of rights, so any mixture
    // of values can be set up.
    cPowerOn store;
    // A failed ASSERT_TRUE in here leaves the lambda only; the test itself goes on.
    const auto set = [&](double g, double s, double f) {
        ASSERT_TRUE(store.Store(gravity, g));
        ASSERT_TRUE(store.Store(slope, s));
        ASSERT_TRUE(store.Store(factory, f));
    };
    // One text for all three values, so a single comparison also catches a change to just one of
    // them.
    const auto values = [] {
        return StoredText(gravity) + " " + StoredText(slope) + " " + StoredText(factory);
    };
    const std::string LOCKED = "Failed Command Error: See: CALDISABLE";
    const std::string NO_FACTORY_RIGHT = "Failed Command Error: Factory calibration not enabled";

    set(9.7, 1.01, 1.02);
    ASSERT_TRUE(cFileSystem::backupNonVolatile());
    // The text expected after a restore. The backup holds 9.7, 1.01 and 1.02; against 9.8, 1.03
    // and 1.02 in the store, a restore changes gravity and slope but not the factory value.
    const std::string backedUp = values();
    set(9.8, 1.03, 1.02); // the factory table as in the backup
    const std::string now = values();
    // The locked cases have the factory right, so their refusal can come from the lock alone; the
    // unlocked ones lack it. There SANITIZE would reset the factory value 1.02 and is refused,
    // while RESTORE_NON_VOLATILE writes 1.02 over 1.02 and passes.
    struct sCase
    {
        const char* what;
        bool unlocked;
        bool factoryRight;
        const char* command;
        std::vector<std::string> errors;
        bool changes;
    } const cases[] = {
        {"locked restore", false, true, "RESTORE_NON_VOLATILE", {LOCKED}, false},
        {"locked sanitize", false, true, "SANITIZE", {LOCKED}, false},
        {"sanitize resets the factory table", true, false, "SANITIZE", {NO_FACTORY_RIGHT}, false},
        {"restore keeps the factory table", true, false, "RESTORE_NON_VOLATILE", {}, true},
    };
    for (const sCase& c : cases)
    {
        set(9.8, 1.03, 1.02);
        instrument->setCalDisable(!c.unlocked);
        instrument->enableFactoryCal(c.factoryRight);
        Run(tcp, {{c.command, "", c.errors}});
        // A refusal has to come before the first write: each of the three values must be as it
        // was.
        EXPECT_EQ(values(), c.changes ? backedUp : now) << c.what;
    }
    // A factory table other than the backup's: only with the factory right.
    instrument->setCalDisable(false);
    set(9.8, 1.03, 1.04);
    instrument->enableFactoryCal(false);
    Run(tcp, {{"RESTORE_NON_VOLATILE", "", {NO_FACTORY_RIGHT}}});
    // Written out because the text kept above has 1.02 as its factory value. With 17 significant
    // digits 9.8 shows as 9.8000000000000007, the nearest double.
    EXPECT_EQ(values(), "9.8000000000000007e+00 1.0300000000000000e+00 1.0400000000000000e+00");
    instrument->enableFactoryCal(true);
    Run(tcp, {{"RESTORE_NON_VOLATILE", "", {}}});
    EXPECT_EQ(values(), backedUp);
    Run(tcp, {{"SANITIZE", "", {}}});
    // The wipe removes the entries instead of writing defaults into them.
    EXPECT_EQ(values(), "<never stored> <never stored> <never stored>");
    // A factory table on its defaults is no change of factory data.
    instrument->enableFactoryCal(false);
    set(9.8, 1.03, 1.0);
    // With the factory value at its default of 1.0 the wipe needs no factory right, whereas 1.02
    // was refused above. The other two values are wiped all the same.
    Run(tcp, {{"SANITIZE", "", {}}});
    EXPECT_EQ(values(), "<never stored> <never stored> <never stored>");
}

// INSTALL over a real connection to the network port: the installer takes the connection over
// inside the command and speaks with the service computer until it is told to reboot.
class InstallOverTcp : public SystemCommands
{
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which reads the flag; the manager then keeps its real
        // network port.
        overrideNetwork = false;
        SystemCommands::SetUp();
    }
};

// Two threads are needed: the installer holds the connection inside remote->Update() until the
// reboot command, so the service computer must speak from a thread of its own.
TEST_F(InstallOverTcp, TheInstallerAnswersWithTheSoftwareVersionAndStopsTheProgram)
{
    // The installer waits on real time for the service computer.
    cMonotonicClock real;
    cClock::Install(&real);
    cTcpClient client;
    cServiceComputer host([&](const std::string& bytes) { client.Send(bytes); });
    // Both commands are queued before the start: V is answered with the version, B ends the
    // installer. That makes the two acknowledgements the test waits for.
    host.Command('V');
    host.Command('B');
    bool connected = false;
    std::thread serviceComputer([&] {
        // The result of Connect is kept for the check after the join; without a connection nothing
        // is sent and the thread ends.
        if (!(connected = client.Connect(SharedPorts().tcpPort)) || !client.Send("INSTALL\r\n"))
            return;
        // The command line is served before the first frame comes.
        ::usleep(100000);
        host.Start();
        for (int waits = 0; waits < 1500; ++waits)
        {
            host.Received(client.Receive(20));
            // Leaving as soon as the host has finished could close the connection before the
            // acknowledgement of the reboot was read.
            if (host.Finished() && host.Of('A').size() == 2)
                break;
        }
        client.ClosedByPeer(2000);
        client.Close();
    });
    // One of these updates contains the whole installer dialogue. The limit, 2000 pauses of 5 ms
    // or about 10 s, bounds the wait for the command line to arrive.
    for (int ticks = 0; ticks < 2000 && stops.empty(); ++ticks)
    {
        remote->Update();
        ::usleep(5000);
    }
    // Joined before any check that can leave the test: a thread still joinable at its destruction
    // ends the program. After it, host and connected can be read without a race.
    serviceComputer.join();
    // The fixture's clock goes back in before the checks, because real is a local and must not
    // stay installed when the test returns.
    cClock::Install(&clock);
    ASSERT_TRUE(connected);
    const auto acks = host.Of('A');
    ASSERT_GE(acks.size(), 1u);
    EXPECT_EQ(acks.front().payload, "HVX7300 1.8.0, installer protocol 1");
    EXPECT_EQ(acks.size(), 2u) << "the reboot was acknowledged";
    EXPECT_EQ(stops, std::vector<int>{1});
}

// The copy of program and settings to the flash, under a temporary root.
class cMountRunner : public cRecordingProgramRunner
{
public:
    sProgramResult Run(const std::string& program, const std::vector<std::string>& args, int64_t timeoutMs,
                       size_t maxOutputBytes) override
    {
        // Called for the entry it makes in calls; its result is dropped and the one built below is
        // returned.
        cRecordingProgramRunner::Run(program, args, timeoutMs, maxOutputBytes);
        sProgramResult result = MakeSuccess("");
        if (args.size() > 1 && args[1] == failing)
            result.exitCode = 32;
        return result;
    }
    std::string failing; // the mount option that fails
};

// Adds to the manager a card with a signed program and settings, and a flash folder under the
// temporary root. The mount calls are recorded and not carried out, so the flash is an ordinary
// folder and its mode is known from the calls alone.
class SaveToFlash : public SystemCommands
{
protected:
    void SetUp() override
    {
        SystemCommands::SetUp();
        maker.Trust(root);
        ASSERT_TRUE(root.WriteFile("/tovrak/.osversion", "4.1\n"));
        ASSERT_TRUE(root.WriteFile(cInstaller::PROGRAM_FILE, program));
        // The signature covers the purpose together with the bytes, so the same program signed for
        // something else does not pass.
        ASSERT_TRUE(root.WriteFile(std::string(cInstaller::PROGRAM_FILE) + cSignature::SUFFIX,
                                   maker.Sign(cInstaller::PROGRAM_PURPOSE, program)));
        // Three files for three rules of the copy: .ifconfig goes along although it is hidden,
        // .iwconfig stays behind, and notes is an ordinary file that is copied.
        ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=49405\n"));
        ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.iwconfig", "ssid=x\n"));
        ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/notes", "kept\n"));
        ASSERT_TRUE(instrument->setSerialNumber("41000123"));
    }
    std::string Flash(const std::string& name) const { return root.ReadFile("/mnt/nand/tovrak/" + name); }
    bool FlashHas(const std::string& name) const
    {
        struct stat st;
        // lstat does not follow links, so even a link that leads nowhere counts as present.
        return ::lstat(cPathRoot::Resolve("/mnt/nand/tovrak/" + name).c_str(), &st) == 0;
    }
    // Puts program and arguments into one list per call, to compare with Mount(). Calls of other
    // programs are included, so an unexpected one fails the comparison.
    std::vector<std::vector<std::string>> Mounts() const
    {
        std::vector<std::vector<std::string>> calls;
        for (const auto& c : runner.calls)
        {
            std::vector<std::string> call{c.program};
            call.insert(call.end(), c.args.begin(), c.args.end());
            calls.push_back(call);
        }
        return calls;
    }
    std::vector<std::string> Mount(const char* mode) const
    {
        return {"mount", "-o", std::string("remount,") + mode, cPathRoot::Resolve("/mnt/nand")};
    }

    cTestSigningKey maker;
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x7f escape.
    const std::string program = "\x7f" "ELF program 1.8.0";
    cMountRunner runner;
    // Declared after runner, so it is destroyed first and the runner is no longer installed when
    // it goes.
    cScopedProgramRunner scopedRunner{runner};
};

TEST_F(SaveToFlash, ASignedProgramLandsBesideASnapshotOfTheSettings)
{
    Run(tcp, {{"SAVE_SETTINGS_AND_EXECUTABLE_TO_PERMANENT_STORAGE", " DONE\r\n", {}}});
    // Exactly two calls, in this order: writable for the copy, read-only after it.
    EXPECT_EQ(Mounts(), (std::vector<std::vector<std::string>>{Mount("rw"), Mount("ro")}));
    EXPECT_EQ(Flash("hvx7300"), program);
    // Signs afresh for the comparison, which relies on the same key, purpose and bytes giving the
    // same signature.
    EXPECT_EQ(Flash("hvx7300.sig"), maker.Sign(cInstaller::PROGRAM_PURPOSE, program));
    EXPECT_EQ(Flash("nvmem/.ifconfig"), "port=49405\n");
    EXPECT_EQ(Flash("nvmem/notes"), "kept\n");
    EXPECT_FALSE(FlashHas("nvmem/.iwconfig")) << "hidden files stay, but for the network settings";
    // In SQLite's write-ahead mode recent changes may lie in the -wal file, so the database file
    // on the flash has to be complete without one.
    EXPECT_FALSE(FlashHas("nvmem/poweron.db-wal")) << "the snapshot stands for the live store";

    // The snapshot is a whole database holding what was set.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(cPathRoot::Resolve("/mnt/nand/tovrak/nvmem/poweron.db").c_str(), &db,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    std::string check;
    std::string serial;
    // A query that fails leaves the text empty, and the comparison with "ok" below then fails too.
    // A NULL column is also turned into an empty text.
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    // The number was set through the live store in SetUp, so finding it here shows that the
    // snapshot includes late changes.
    sqlite3_exec(
        db, "SELECT SERIAL_NUMBER FROM rstc_db",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &serial, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(check, "ok");
    EXPECT_EQ(serial, "41000123");
}

// Each case starts from a good card and an older program on the flash, spoils one thing and sends
// the command. The reply must be empty, one error must name the step, and the last call must ask
// for read-only.
TEST_F(SaveToFlash, AnyFailedStepGivesNoDoneAndLeavesTheFlashReadOnly)
{
    const std::string oldProgram = "\x7f" "ELF old";
    const struct
    {
        const char* name;
        std::function<void()> spoil;
        const char* failedStep; // the start of the error text after "Failed Command Error: "
        // False for the two late failures: the program is copied before the settings, and the
        // read-only remount comes last, so the new program is already in place by then.
        bool programStays = true; // the old program is still on the flash
    } cases[] = {
        {"no signature", [] { ::unlink(cPathRoot::Resolve("/media/sdcard1/hvx7300.sig").c_str()); },
         "verify /media/sdcard1/hvx7300: "},
        {"altered program",
         [this] { root.WriteFile(cInstaller::PROGRAM_FILE, program + "x"); },
         "verify /media/sdcard1/hvx7300: "},
        {"program signed for another purpose",
         [this] {
             // Right key and right bytes, with just the purpose differing, so the refusal can come
             // from the purpose alone.
             root.WriteFile("/media/sdcard1/hvx7300.sig", maker.Sign("archive hvx7300.gz", program));
         },
         "verify /media/sdcard1/hvx7300: "},
        {"no program", [] { ::unlink(cPathRoot::Resolve(cInstaller::PROGRAM_FILE).c_str()); },
         "verify /media/sdcard1/hvx7300: "},
        {"flash not writable", [this] { runner.failing = "remount,rw"; },
         "remount /mnt/nand read-write: exit 32"},
        {"program target blocked",
         [] { cPathRoot::MakeDirectories(cPathRoot::Resolve("/mnt/nand/tovrak/hvx7300.new/x")); },
         "write /mnt/nand/tovrak/hvx7300: "},
        // The new program must not land beside a signature that is not its own.
        {"signature target blocked",
         [] { cPathRoot::MakeDirectories(cPathRoot::Resolve("/mnt/nand/tovrak/hvx7300.sig.new/x")); },
         "write /mnt/nand/tovrak/hvx7300: "},
        {"settings target blocked",
         [this] { root.WriteFile("/mnt/nand/tovrak/nvmem", "a file in the folder's place"); },
         "create /mnt/nand/tovrak/nvmem", false},
        {"read-only remount fails", [this] { runner.failing = "remount,ro"; },
         "remount /mnt/nand read-only: exit 32", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The card as in SetUp, and a flash that holds an older program.
        ASSERT_TRUE(root.WriteFile(cInstaller::PROGRAM_FILE, program));
        ASSERT_TRUE(root.WriteFile(std::string(cInstaller::PROGRAM_FILE) + cSignature::SUFFIX,
                                   maker.Sign(cInstaller::PROGRAM_PURPOSE, program)));
        // Removes what earlier cases left, such as the folder hvx7300.new, which would block the
        // program's copy in the cases after it.
        std::filesystem::remove_all(cPathRoot::Resolve("/mnt/nand"));
        ASSERT_TRUE(root.WriteFile("/mnt/nand/tovrak/hvx7300", oldProgram));
        runner.failing.clear();
        // Runs after the restoring lines, which would otherwise undo it, and after failing was
        // cleared, since some cases set it.
        c.spoil();
        runner.calls.clear();
        EXPECT_EQ(Send(tcp, "SAVE_SETTINGS_AND_EXECUTABLE_TO_PERMANENT_STORAGE"), "");
        const auto errors = QueuedErrorTexts();
        ASSERT_EQ(errors.size(), 1u);
        // rfind from position 0 tests for the beginning only; the rest of the text may vary.
        EXPECT_EQ(errors[0].rfind(std::string("Failed Command Error: ") + c.failedStep, 0), 0u) << errors[0];
        ASSERT_FALSE(runner.calls.empty());
        // This holds even where the signature check or the writable remount failed. In the last
        // case it shows the attempt alone, as that remount returns 32.
        EXPECT_EQ(Mounts().back(), Mount("ro")) << "read-only again";
        EXPECT_EQ(Flash("hvx7300"), c.programStays ? oldProgram : program);
    }
}

TEST_F(SaveToFlash, WithoutTheCardNothingRuns)
{
    // With an empty mount table the card counts as absent.
    root.WriteFile("/proc/mounts", "");
    CloseStore();
    Run(tcp, {{"SAVE_SETTINGS_AND_EXECUTABLE_TO_PERMANENT_STORAGE", "", {"No SD card found. Changes will not be saved."}}});
    // Without a card not even the read-only remount is tried, unlike in the failures above.
    EXPECT_EQ(runner.calls.size(), 0u);
    EXPECT_FALSE(FlashHas("hvx7300"));
}
} // namespace
