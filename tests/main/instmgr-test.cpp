// The instrument manager: identity and display setters with their refusals, passwords, reading
// validity, the 50 ms load-cell step with the remote gate and the delayed reply, the activity
// starts, the counters and the options.
#include "tests/main/headmgr-fixture.h"

#include "instrument/communications/comm-memory.h"
#include "instrument/communications/network-config.h"
#include "instrument/main/calibration-guard.h"
#include "instrument/main/parser.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/support/fault-vfs.h"
#include "tests/support/tcp-client.h"

namespace
{
// Runs a started instrument manager against the fixture's heads, load cell, board, clock and card,
// and checks both what its methods answer and what reaches the power-on store. Heads are started
// before the instrument, and a restart keeps the card, so values seen afterwards come from the
// store. Much of the state is static or global (option flags, the error queue, the pointers in
// cObjects, the delayed-reply flags), so tests reset or restore what they touch. The remote tests
// add a remote manager on an in-memory port and step the load cell by hand through UpdateLoadCell.
class InstMgr : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        files.records = {MakeHead("A1")};
        StartHeads();
        StartInstrument();
    }
    // The store is closed first, so the new manager has to read its values from the card again. Go
    // on with the returned reference or with the fixture's instrument pointer, not with a
    // reference taken before the call.
    cInstrumentMgr& Restart()
    {
        CloseStore();
        return StartInstrument();
    }
    // Writes keys directly, past the manager's setters, to plant values that a setter would refuse
    // or convert.
    cPowerOn store;
};

// The rows build on each other: a refused text must leave the value that the row before it stored.
// "12A", for instance, is refused and the getter still gives "0042". Inserting or moving a row
// changes what the following ones have to expect.
TEST_F(InstMgr, IdentitySettersRefuseWhatDoesNotFit)
{
    cInstrumentMgr& m = *instrument;
    struct sCase
    {
        const char* what;
        // Setter and getter are member pointers, so one loop can serve four different properties.
        bool (cInstrumentMgr::*set)(const std::string&);
        const std::string& (cInstrumentMgr::*get)() const;
        std::string text;
        bool accepted;
        std::string after;
    };
    // The rows sit on the limits. 2147483648 is one more than a signed 32-bit number holds; 16
    // characters are too many for a deviation but fit an asset tag, which refuses 17. "None"
    // clears the sales number, and a deviation is cleared even when NONE only stands inside the
    // text. A date is padded to two digits, and month 13 is refused.
    const sCase cases[] = {
        {"sales", &cInstrumentMgr::setSalesSpecial, &cInstrumentMgr::getSalesSpecial, "0042", true, "0042"},
        {"sales", &cInstrumentMgr::setSalesSpecial, &cInstrumentMgr::getSalesSpecial, "12A", false, "0042"},
        {"sales", &cInstrumentMgr::setSalesSpecial, &cInstrumentMgr::getSalesSpecial, "2147483648", false, "0042"},
        {"sales", &cInstrumentMgr::setSalesSpecial, &cInstrumentMgr::getSalesSpecial, "None", true, ""},
        {"deviation", &cInstrumentMgr::setDeviation, &cInstrumentMgr::getDeviation, "dev-7", true, "DEV-7"},
        {"deviation", &cInstrumentMgr::setDeviation, &cInstrumentMgr::getDeviation, std::string(16, 'D'), false,
         "DEV-7"},
        {"deviation", &cInstrumentMgr::setDeviation, &cInstrumentMgr::getDeviation, "XNONEX", true, ""},
        {"asset", &cInstrumentMgr::setAssetTag, &cInstrumentMgr::getAssetTag, std::string(16, 'a'), true,
         std::string(16, 'a')},
        {"asset", &cInstrumentMgr::setAssetTag, &cInstrumentMgr::getAssetTag, std::string(17, 'b'), false,
         std::string(16, 'a')},
        {"date", &cInstrumentMgr::setDateOfManufacture, &cInstrumentMgr::getDateOfManufacture, "3/7/2024", true,
         "03/07/2024"},
        {"date", &cInstrumentMgr::setDateOfManufacture, &cInstrumentMgr::getDateOfManufacture, "13/01/2024", false,
         "03/07/2024"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + " " + c.text);
        EXPECT_EQ((m.*c.set)(c.text), c.accepted);
        EXPECT_EQ((m.*c.get)(), c.after);
    }
    // A restart restores what was taken.
    cInstrumentMgr& again = Restart();
    EXPECT_EQ(again.getAssetTag(), std::string(16, 'a'));
    EXPECT_EQ(again.getDateOfManufacture(), "03/07/2024");
    // The deviation was cleared by its last row, so the cleared state has to survive as well, and
    // not the earlier "DEV-7".
    EXPECT_EQ(again.getDeviation(), "");
}

// On a fresh card the date has no stored parts. The getter joins the defaults to a readable text,
// and the keys then hold those same defaults.
TEST_F(InstMgr, UndefinedDateKeysReadAsZeroAndAreStored)
{
    EXPECT_EQ(instrument->getDateOfManufacture(), "00/00/1000");
    EXPECT_EQ(StoredText(ePowerOn::DOM_MONTH), "00");
    EXPECT_EQ(StoredText(ePowerOn::DOM_YEAR), "1000");
}

TEST_F(InstMgr, BrightnessLanguageAndRemoteLock)
{
    cInstrumentMgr& m = *instrument;
    // The file must exist beforehand so that the brightness written by the setter can be read back
    // from it.
    root.WriteFile("/sys/devices/platform/backlight/backlight/backlight/brightness", "");
    EXPECT_EQ(m.getDisplayBrightness(), 10u); // the key's default of 100 %
    EXPECT_TRUE(m.setDisplayBrightness(5u));
    EXPECT_EQ(root.ReadFile("/sys/devices/platform/backlight/backlight/backlight/brightness"), "5");
    // Setting the value already in force answers false, just like a value outside 1 to 10, so
    // false does not always mean a bad value.
    EXPECT_FALSE(m.setDisplayBrightness(5u));
    EXPECT_FALSE(m.setDisplayBrightness(0u));
    EXPECT_FALSE(m.setDisplayBrightness(11u));
    // The literal is a double, unlike the unsigned steps above. It is refused too, and step 5
    // stays.
    EXPECT_FALSE(m.setDisplayBrightness(9.9));
    EXPECT_EQ(m.getDisplayBrightness(), 5u);
    // Stored past the setter, 5.0 does not come back as step 5: the restarted manager stands at
    // 10. From here on the test uses the instrument pointer, because m was taken before the
    // restart.
    store.Store(ePowerOn::DISPLAY_BRIGHT, 5.0);
    EXPECT_EQ(Restart().getDisplayBrightness(), 10u);

    // A stored language number that does not fit ends as language 0 when the language is
    // initialised.
    store.Store(ePowerOn::LOCALE, 16u);
    instrument->initializeLanguage();
    EXPECT_EQ(instrument->getLanguage(), 0u);

    // Each answer gives the outcome and then the holder after the call. B can neither take nor
    // release what A holds, and a name of 16 characters is refused without occupying the free
    // lock.
    EXPECT_EQ(instrument->GetAcquireLock("A"), "YES,A");
    EXPECT_EQ(instrument->GetAcquireLock("B"), "NO,A");
    EXPECT_EQ(instrument->GetReleaseLock("B"), "NO,A");
    EXPECT_EQ(instrument->GetReleaseLock("A"), "YES,AVAILABLE");
    EXPECT_EQ(instrument->GetAcquireLock(std::string(16, 'N')), "NO,AVAILABLE");
}

TEST_F(InstMgr, OsVersionWithoutItsFileIsUnknown)
{
    EXPECT_EQ(instrument->getOsVersion(), "?.?");
    // The file appears only after the first question, so the getter must look again and not keep
    // "?.?". The line end is cut off the text.
    root.WriteFile("/tovrak/.osversion", "4.2\r\n");
    EXPECT_EQ(instrument->getOsVersion(), "4.2");
}

TEST_F(InstMgr, PasswordsAreKeptAsSaltedHashes)
{
    cInstrumentMgr& m = *instrument;
    // Nothing is stored yet, so the default password applies; an empty text must not pass for it.
    EXPECT_TRUE(m.checkCalPassword("000000"));
    EXPECT_FALSE(m.checkCalPassword(""));
    EXPECT_TRUE(m.setCalPassword("s3cret"));
    // Kept as a copy, because it is compared further down with the hash of the same password under
    // the other key.
    const std::string stored = StoredText(ePowerOn::CAL_PASSWORD);
    EXPECT_TRUE(cInstrumentMgr::IsPasswordHash(stored));
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_TRUE(m.checkCalPassword("s3cret"));
    EXPECT_FALSE(m.checkCalPassword("000000"));
    // A password that lacks only its last character must fail, so the comparison covers the whole
    // text.
    EXPECT_FALSE(m.checkCalPassword("s3cre"));
    EXPECT_TRUE(m.checkServicePassword("000000")); // the other key is untouched
    // The same password twice gives two different salts.
    m.setServicePassword("s3cret");
    EXPECT_NE(StoredText(ePowerOn::SERVICE_PASSWORD), stored);
    EXPECT_TRUE(Restart().checkCalPassword("s3cret"));
    // A clear text left by an earlier program is replaced by its hash at start.
    store.Store(ePowerOn::SERVICE_PASSWORD, std::string("old1"));
    EXPECT_TRUE(Restart().checkServicePassword("old1"));
    EXPECT_TRUE(cInstrumentMgr::IsPasswordHash(StoredText(ePowerOn::SERVICE_PASSWORD)));
    // A damaged hash matches nothing.
    EXPECT_FALSE(cInstrumentMgr::CheckPassword("pbkdf2-sha256$100000$zz$00", "x"));
}

TEST_F(InstMgr, PasswordsKeptInClearInAnyConfigurationAreHashedAtStart)
{
    // What an earlier program left: clear texts in stored configurations, one of them empty,
    // and one configuration never given a password.
    struct sKept
    {
        // A row names the configuration, the key and the clear text planted there. The same table
        // serves for planting before the restart and for checking after it.
        eConfiguration configuration;
        ePowerOn key;
        const char* text;
    } const kept[] = {
        {CONFIGURATION_1, ePowerOn::CAL_PASSWORD, "cal-one"},
        {CONFIGURATION_1, ePowerOn::SERVICE_PASSWORD, "svc-one"},
        {CONFIGURATION_2, ePowerOn::CAL_PASSWORD, ""},
        {CONFIGURATION_4, ePowerOn::SERVICE_PASSWORD, "svc-four"},
    };
    for (const sKept& k : kept)
    {
        // The index is static and decides which configuration the store reads and writes, so it
        // has to be switched before each access.
        ASSERT_TRUE(cPowerOn::SetConfigurationIndex(k.configuration));
        ASSERT_TRUE(store.Store(k.key, std::string(k.text)));
    }
    // Back to the working configuration before the start. The start has to visit the others to
    // hash their passwords, and the next check demands that it puts the index back.
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    cInstrumentMgr& m = Restart();
    EXPECT_EQ(cPowerOn::GetConfigurationIndex(), CONFIGURATION_WORKING);
    for (const sKept& k : kept)
    {
        cPowerOn::SetConfigurationIndex(k.configuration);
        const std::string stored = StoredText(k.key);
        if (*k.text == '\0')
            EXPECT_EQ(stored, "") << "an empty text matches nothing and stays so";
        else
        {
            EXPECT_TRUE(cInstrumentMgr::IsPasswordHash(stored)) << k.configuration << " " << stored;
            // The form alone would not show that the right text was hashed, so the planted
            // password is checked against the stored hash too.
            EXPECT_TRUE(cInstrumentMgr::CheckPassword(stored, k.text)) << k.configuration;
        }
    }
    // Closed before the raw files are read, so that the check sees what the database leaves on the
    // card.
    cPowerOn::CloseDatabase();
    // The write-ahead log is searched with the database, since SQLite can keep recent pages there.
    // Replacing a value is not enough in itself: its old bytes can remain in freed space, where a
    // query would not show them.
    const std::string card =
        root.ReadFile("/media/sdcard1/nvmem/poweron.db") + root.ReadFile("/media/sdcard1/nvmem/poweron.db-wal");
    for (const char* clear : {"cal-one", "svc-one", "svc-four"})
        EXPECT_EQ(card.find(clear), std::string::npos) << clear << " still on the card";
    // Hashing at start must not create passwords: a configuration without one, the working one
    // included, still has nothing stored.
    cPowerOn::SetConfigurationIndex(CONFIGURATION_3);
    EXPECT_EQ(StoredText(ePowerOn::CAL_PASSWORD), "<never stored>");
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    EXPECT_EQ(StoredText(ePowerOn::CAL_PASSWORD), "<never stored>");
    // The working configuration is on its defaults; a loaded one brings a hash, no clear text.
    EXPECT_TRUE(m.checkCalPassword("000000"));
    // Loading brings the stored keys into the working configuration. The restart below then
    // accepts the service password that was planted in configuration 1.
    ASSERT_TRUE(m.LoadConfiguration(CONFIGURATION_1));
    EXPECT_TRUE(cInstrumentMgr::IsPasswordHash(StoredText(ePowerOn::SERVICE_PASSWORD)));
    EXPECT_TRUE(Restart().checkServicePassword("svc-one"));
}

// Each row spoils one condition of a state that was valid just before, so a false answer can be
// put down to that row.
TEST_F(InstMgr, ReadingIsValidOnlyWhenEveryConditionHolds)
{
    cInstrumentMgr& m = *instrument;
    ASSERT_TRUE(m.getReadingIsValid());
    const struct
    {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"load cell busy", [&] { cell.SetLoadCellState(cLoadCell::LOADCELL_ZERO); }},
        {"over load", [&] { cell.SetStable(cLoadCell::STABILITY_OVERLOAD); }},
        {"under load", [&] { cell.SetStable(cLoadCell::STABILITY_UNDERLOAD); }},
        {"board not initialised", [&] { board.initialized = false; }},
        {"zero calibration necessary", [&] { board.zeroNecessary = true; }},
        {"span calibration necessary", [&] { board.spanNecessary = true; }},
        {"residual pressure", [&] {
             heads->SetAbsoluteBase(true);
             heads->getCurrentHead().setModelType(Ui::MODEL_KLT2600A);
             heads->getCurrentHead().setCurrentPressureType(ABSOLUTE);
             heads->SetResidualPressure(Pressure(50.0, PA, ABSOLUTE));
         }},
        {"bidirectional process", [&] {
             heads->SetAbsoluteBase(true);
             heads->getCurrentHead().setModelType(Ui::MODEL_KLT2600A);
             heads->getCurrentHead().setCurrentPressureType(BI_DIRECTIONAL);
             heads->SetResidualPressure(Pressure(5.0, PA, ABSOLUTE));
             heads->StartBiDiProcess();
         }},
        {"environment", [&] { board.environmentUsable = false; }},
        {"motor off", [&] { board.motor = Ui::MOTOR_SPIN_UP; }},
        {"no load cell", [&] { cObjects::loadCell = nullptr; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The rows change the head, the board, the load cell and even its global pointer, so all
        // of them are renewed on each pass. The instrument manager stays the same one and has to
        // find the newly started heads.
        files.records = {MakeHead("A1")};
        board = cFakeBoard();
        cObjects::loadCell = &cell;
        cell.Reading();
        StartHeads();
        // Confirms that the renewal worked; without it a row could pass because of what the row
        // before left behind.
        ASSERT_TRUE(m.getReadingIsValid());
        c.spoil();
        EXPECT_FALSE(m.getReadingIsValid());
    }
}

// An answer of 0 means started. 61, 66 and 71 are the refusals of zero, span and exercise; 32 (no
// load cell online) and 33 (load cell busy) are common to all three. Force overrides a stopped
// motor and a load but not an unstable reading, and exercise starts with a stopped motor or a load
// even without force.
TEST_F(InstMgr, StartOperationsAnswerCodes)
{
    cInstrumentMgr& m = *instrument;
    struct sCase
    {
        const char* what;
        std::function<void()> prepare;
        bool force;
        int zero;
        int span;
        int exercise;
    };
    const sCase cases[] = {
        {"allowed", [] {}, false, 0, 0, 0},
        {"unstable",
         [&] {
             cell.SetStable(cLoadCell::STABILITY_DYNAMIC);
             // The head keeps the result of its last check, so the unstable state has to be
             // checked in before the start operation asks for it.
             heads->getCurrentHead().checkReadingValidity();
         },
         true, 61, 66, 71},
        {"motor off", [&] { board.motor = Ui::MOTOR_OFF; }, false, 61, 66, 0},
        {"motor off forced", [&] { board.motor = Ui::MOTOR_OFF; }, true, 0, 0, 0},
        {"load forced", [&] { cell.SetMassKg(0.002); }, true, 0, 0, 0},
        {"load", [&] { cell.SetMassKg(0.002); }, false, 61, 66, 0},
        {"offline", [&] { cell.setOnline(false); }, false, 32, 32, 32},
        {"busy after the check", [&] { cell.SetLoadCellState(cLoadCell::LOADCELL_TARE); }, false, 33, 33, 33},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The state is built anew for each of the three operations, so that a start which succeeds
        // cannot influence the next one.
        for (int op = 0; op < 3; ++op)
        {
            board = cFakeBoard();
            cell.Reading();
            cell.SetMassKg(0.0);
            // Validity is taken from the good state and prepare comes after it. That is how the
            // last row gets a load cell that turns busy after a check that passed; in the other
            // order it would test something else.
            heads->getCurrentHead().checkReadingValidity();
            c.prepare();
            const int answer = op == 0 ? m.StartZero(c.force) : op == 1 ? m.StartSpan(c.force) : m.StartExercise(c.force);
            EXPECT_EQ(answer, op == 0 ? c.zero : op == 1 ? c.span : c.exercise) << "operation " << op;
        }
    }
    cObjects::loadCell = nullptr;
    // A missing load cell gives the same code as one that is offline, and force does not help. A
    // tare has no code, only false.
    EXPECT_EQ(m.StartZero(true), 32);
    EXPECT_FALSE(m.StartTare(true));
    cObjects::loadCell = &cell;
    cell.Reading();
    EXPECT_TRUE(m.StartTare(true));
    // Reading the request also clears it, so the second call answers false.
    EXPECT_TRUE(m.getStartTare());
    EXPECT_FALSE(m.getStartTare());
}

TEST_F(InstMgr, CountersCountMinutesAndRestoreThem)
{
    cInstrumentMgr& m = *instrument;
    // This text stands for no zero made yet. It does not move with the uptime, as the same check
    // after 60 s shows.
    EXPECT_EQ(m.getCurrentTimeSinceZeroInIsoFormat(), "99:23:59:59");
    // 59 single seconds stay below a full minute, so both counters remain at 0 until the next
    // call.
    for (int i = 0; i < 59; ++i)
        m.incrementUptime(1);
    EXPECT_EQ(m.getTotalInstrumentTimeOnInMin(), 0u);
    EXPECT_EQ(m.getTotalMotorTimeOnInMin(), 0u);
    m.incrementUptime(1);
    EXPECT_EQ(m.getTotalInstrumentTimeOnInMin(), 1u);
    EXPECT_EQ(StoredText(ePowerOn::TOTAL_TIME), "1");
    EXPECT_EQ(StoredText(ePowerOn::RESET_TIME), "1");
    EXPECT_EQ(m.getTotalMotorTimeOnInMin(), 1u); // the motor was on for those 60 s
    EXPECT_EQ(m.getCurrentTimeSinceZeroInIsoFormat(), "99:23:59:59");

    // The motor's seconds are collected across a stop: 30 before it and 29 after it make 59, and
    // one more completes the second minute. The 45 s with the motor off do not count.
    for (int i = 0; i < 30; ++i)
        m.incrementUptime(1);
    board.motor = Ui::MOTOR_OFF;
    for (int i = 0; i < 45; ++i)
        m.incrementUptime(1);
    board.motor = Ui::MOTOR_ON;
    for (int i = 0; i < 29; ++i)
        m.incrementUptime(1);
    EXPECT_EQ(m.getTotalMotorTimeOnInMin(), 1u);
    m.incrementUptime(1);
    EXPECT_EQ(m.getTotalMotorTimeOnInMin(), 2u);

    m.resetCurrentTimeSinceZero();
    // One call may bring more than a minute: 61 s after the reset read as one minute and one
    // second.
    m.incrementUptime(61);
    EXPECT_EQ(m.getCurrentTimeSinceZeroInIsoFormat(), "00:00:01:01");
    EXPECT_EQ(cInstrumentMgr::getIsoFormat(100 * 86400), "100:00:00:00");
    EXPECT_EQ(cInstrumentMgr::getIsoFormat(90061), "01:01:01:01");

    // Read before the reset to show that only the resettable time goes to 0 while the total keeps
    // its value.
    const std::string total = StoredText(ePowerOn::TOTAL_TIME);
    EXPECT_TRUE(m.resetCurrentInstrumenTimeOn());
    EXPECT_EQ(StoredText(ePowerOn::RESET_TIME), "0");
    EXPECT_EQ(StoredText(ePowerOn::TOTAL_TIME), total);
    cInstrumentMgr& again = Restart();
    EXPECT_EQ(again.getTotalInstrumentTimeOnInMin(), std::stoul(total));
    EXPECT_EQ(again.getCurrentInstrumentTimeOnInMin(), 0u);
    EXPECT_EQ(again.getTotalMotorTimeOnInMin(), 2u);
    EXPECT_EQ(again.getCurrentUptimeInSec(), 0u);
}

TEST_F(InstMgr, ErrorsAreStampedWithTheUptime)
{
    // Earlier entries are removed so that the front row is the one pushed below.
    while (cError::sizeLocal() > 0)
        cError::PopLocal();
    instrument->incrementUptime(42);
    cError e;
    e.Push(ERR_SYNTAX);
    // The stamp takes 11 characters and a blank follows, so the first 12 hold the uptime of 42 s
    // and nothing of the error's own text.
    EXPECT_EQ(cError::GetTroubleshootRows().front().substr(0, 12), "00:00:00:42 ");
}

// The guard a remote calibration change passes asks the started instrument manager for the
// lock and the factory right; once the manager is gone it counts as locked again.
TEST_F(InstMgr, RemoteCalibrationFollowsTheLockAndTheFactoryRight)
{
    struct sCase
    {
        bool calDisable;
        bool factoryRight;
        bool calibration;
        bool factory;
    };
    // All four combinations: while the lock is set the factory right opens nothing, and without
    // the lock it decides only about factory changes.
    const sCase cases[] = {
        {true, false, false, false}, {true, true, false, false}, {false, false, true, false}, {false, true, true, true}};
    cError e;
    // Lives until the end of the test, so each question to the guard below is asked under it.
    cCalibrationGuard::cRemoteCommand remote;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "lock " << c.calDisable << " factory right " << c.factoryRight);
        instrument->setCalDisable(c.calDisable);
        instrument->enableFactoryCal(c.factoryRight);
        EXPECT_EQ(cCalibrationGuard::ChangeAllowed(e, false), c.calibration);
        EXPECT_EQ(cCalibrationGuard::ChangeAllowed(e, true), c.factory);
    }
    instrument.reset();
    // The global pointer is cleared together with the object, since the guard would otherwise be
    // left with the address of a deleted manager.
    cObjects::instrumentMgr = nullptr;
    EXPECT_FALSE(cCalibrationGuard::ChangeAllowed(e, false));
    // The queue is static and outlives the test, so entries left by refusals are dropped here.
    cError::Clear();
}

TEST_F(InstMgr, OptionsWithTheirSideEffects)
{
    cInstrumentMgr& m = *instrument;
    EXPECT_EQ(m.GetOptionsString().GetString(), "NO OPTIONS");
    EXPECT_TRUE(m.OptionAddEnum(eOption::ZUNO));
    // The two options exclude each other: adding the second switches the first off, in its flag
    // and in the stored key.
    EXPECT_TRUE(m.OptionAddEnum(eOption::PYX));
    EXPECT_FALSE(cOption::bOptions[eOption::ZUNO]);
    EXPECT_EQ(StoredText(ePowerOn::OPT_ZUNO), "0");

    cStringCvt text;
    text = "LOADCELL_AUTOZERO";
    EXPECT_TRUE(m.OptionAdd(text));
    EXPECT_TRUE(cOption::bOptions[eOption::LOADCELL_AUTOZERO]);
    // The option reaches the load cell at once, on adding and on removing, without a restart.
    EXPECT_TRUE(cell.isEnAutoZero());
    EXPECT_TRUE(m.OptionRemove(text));
    EXPECT_FALSE(cell.isEnAutoZero());
    text = "NOTHING HERE";
    EXPECT_FALSE(m.OptionAdd(text));
    text = "DISABLE_HEAD_LINEARITY";
    EXPECT_TRUE(m.OptionAdd(text));
    // PYX was added first but comes last, so the text does not follow the order of adding.
    EXPECT_EQ(m.GetOptionsString().GetString(), "DISABLE_HEAD_LINEARITY,PYX");

    // Fields count from 0 and the stored keys from 1, so field 2 is kept under AUX_DISPLAY3.
    // Removing the timer option empties the field that shows the time since zero and leaves the
    // peak field alone.
    ASSERT_TRUE(m.setAuxiliaryDisplay(2, Ui::AUX_DISPLAY_TIME_SINCE_ZERO));
    ASSERT_TRUE(m.setAuxiliaryDisplay(0, Ui::AUX_DISPLAY_PEAK));
    m.OptionAddEnum(eOption::ZERO_TIMER);
    EXPECT_TRUE(m.OptionRemoveEnum(eOption::ZERO_TIMER));
    EXPECT_EQ(m.getAuxiliaryDisplay(2), Ui::AUX_DISPLAY_NONE);
    EXPECT_EQ(StoredText(ePowerOn::AUX_DISPLAY3), "0");
    EXPECT_EQ(m.getAuxiliaryDisplay(0), Ui::AUX_DISPLAY_PEAK);

    // Without a load cell the autozero option only keeps its flag.
    cObjects::loadCell = nullptr;
    EXPECT_TRUE(m.OptionAddEnum(eOption::LOADCELL_AUTOZERO));
    cObjects::loadCell = &cell;

    // Not all options outlive a restart: the two DISABLE options come back switched off, while PYX
    // is restored.
    m.OptionAddEnum(eOption::DISABLE_MOTOR_RUNNING_FOR_CAL);
    Restart();
    EXPECT_FALSE(cOption::bOptions[eOption::DISABLE_HEAD_LINEARITY]);
    EXPECT_FALSE(cOption::bOptions[eOption::DISABLE_MOTOR_RUNNING_FOR_CAL]);
    EXPECT_TRUE(cOption::bOptions[eOption::PYX]);
}

TEST_F(InstMgr, AuxiliaryFieldsNeedTheirSensors)
{
    cInstrumentMgr& m = *instrument;
    // Asking for the change flag clears it. The flags raised so far are used up here, so later
    // answers come from this test's own calls.
    for (unsigned field = 0; field < 3; ++field)
        m.getAuxDispChanged(field);
    sensors.vacuum = false;
    EXPECT_FALSE(m.setAuxiliaryDisplay(1, Ui::AUX_DISPLAY_RESIDUAL_PRESSURE));
    EXPECT_EQ(m.getAuxiliaryDisplay(1), Ui::AUX_DISPLAY_NONE);
    // A refused setting must not raise the flag, or the field would be redrawn for nothing.
    EXPECT_FALSE(m.getAuxDispChanged(1));
    sensors.environment = false;
    EXPECT_FALSE(m.setAuxiliaryDisplay(1, Ui::AUX_DISPLAY_EMM));
    EXPECT_TRUE(m.setAuxiliaryDisplay(1, Ui::AUX_DISPLAY_RATE));
    EXPECT_TRUE(m.getAuxDispChanged(1));
    EXPECT_FALSE(m.getAuxDispChanged(1));
    // The answer is true although 20 is none of the display kinds used here, so a true answer
    // alone does not prove that the field changed.
    EXPECT_TRUE(m.setAuxiliaryDisplay(1, static_cast<Ui::eAuxiliaryDisplay>(20))); // nothing stored
    EXPECT_EQ(m.getAuxiliaryDisplay(1), Ui::AUX_DISPLAY_RATE);
}

TEST_F(InstMgr, InformationTextReturnsAfterItsDelay)
{
    cInstrumentMgr& m = *instrument;
    m.setUpdateInformationText("Hello", 2000, 16);
    EXPECT_TRUE(m.getUpdateInformation());
    EXPECT_EQ(m.getUpdateInformationText(), "Hello");
    EXPECT_TRUE(m.getUpdateInformationHasDelay());
    // The delay counts from this call, not from setting the text.
    m.updateInformationDelayStart();
    // The clock advances in microseconds, so this is exactly the 2000 ms set above. The delay ends
    // only beyond it, one microsecond later, and that end is reported once.
    clock.Advance(2000000);
    EXPECT_FALSE(m.getUpdateInformationDelayEnd());
    clock.Advance(1);
    EXPECT_TRUE(m.getUpdateInformationDelayEnd());
    EXPECT_FALSE(m.getUpdateInformationDelayEnd());
    EXPECT_EQ(m.getUpdateInformationPreviousInput(), 16);
    m.setUpdateInformationText("Stays", 0, 16);
    // Without a delay there is nothing to return to, so the previous input is 0 and not the 16
    // passed in.
    EXPECT_EQ(m.getUpdateInformationPreviousInput(), 0);
    m.setChangeScreen(3);
    // Asking does not clear this flag, unlike others of the manager; fetching the new screen does.
    EXPECT_TRUE(m.getChangeScreen());
    EXPECT_TRUE(m.getChangeScreen());
    EXPECT_EQ(m.getNewScreen(), 3);
    EXPECT_FALSE(m.getChangeScreen());
}

// ---- The 50 ms step with the remote side ------------------------------------------------------------

struct sRemoteShared
{
    sRemoteShared()
    {
        // The members are already built when this body runs. The settings and a free port have to
        // be in place before a remote manager is constructed.
        cNetworkConfig::Install(&net);
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(FreeTcpPort()) + "\n");
    }
    cTempRoot root;
    cRecordingNetworkConfig net;
};

class InstMgrRemote : public InstMgr
{
protected:
    void SetUp() override
    {
        // Made once and deliberately never deleted.
        static sRemoteShared* shared = new sRemoteShared(); // the registry's ports outlive every test
        (void)shared;
        InstMgr::SetUp();
        remote = std::make_unique<cRemoteMgr>();
        remote->ConstructData();
        // The port is attached before it connects, and the manager is published only when both are
        // done.
        remote->SetSourcePort(SOURCE_TCPIP, &port);
        port.Connect();
        cObjects::remoteMgr = remote.get();
        cParser::qxDelayedResponse = false;
    }
    void TearDown() override
    {
        // The global pointer goes first, so nothing can reach the remote manager while it is being
        // destroyed. The parser's static flag is lowered so that a reply still waiting does not
        // carry over into the next test.
        cObjects::remoteMgr = nullptr;
        remote.reset();
        cParser::qxDelayedResponse = false;
        InstMgr::TearDown();
    }
    // A remote client arms the delayed reply.
    void Arm()
    {
        cParser::qxDelayedResponse = true;
        // The source names the port that the delayed reply goes to; the flag alone would not say
        // where.
        cParser::qxDelayedSource = SOURCE_TCPIP;
    }
    cCommMemory port;
    std::unique_ptr<cRemoteMgr> remote;
};

TEST_F(InstMgrRemote, GateOpensWhenInitialisationEndsAndDrainsOnlyThen)
{
    cell.SetLoadCellState(cLoadCell::LOADCELL_INITIALIZE);
    cell.SetLoadCellState(cLoadCell::INIT_WAIT_ID);
    // This line arrives while the gate is still closed and the load cell is initialising.
    port.Inject("*IDN?\r\n");
    EXPECT_TRUE(instrument->UpdateLoadCell());
    EXPECT_FALSE(remote->IsGateOpen());
    cell.SetLoadCellState(cLoadCell::INIT_COMPLETE);
    EXPECT_TRUE(instrument->UpdateLoadCell());
    EXPECT_TRUE(remote->IsGateOpen());
    // Only now are lines processed. An empty output shows that the early line was not merely held
    // back.
    remote->Update();
    EXPECT_EQ(port.TakeWritten(), ""); // the early line was discarded
    // A later restart of the load cell discards nothing.
    port.Inject("CMDSET?\r\n");
    // Runs the same two states again with a line already waiting. The gate was opened before, so
    // this time the line survives and is answered.
    cell.SetLoadCellState(cLoadCell::INIT_WAIT_ID);
    instrument->UpdateLoadCell();
    cell.SetLoadCellState(cLoadCell::INIT_COMPLETE);
    instrument->UpdateLoadCell();
    remote->Update();
    EXPECT_NE(port.TakeWritten(), "");
}

TEST_F(InstMgrRemote, DelayedReplyAtTheNextStableReading)
{
    remote->setLoadCellReady(true);
    files.records = {MakeHead("A1")};
    StartHeads();
    // With no delay for the pressure, the few steps below are enough to make it stable.
    heads->setPressureStableDelay(0.0);
    cell.SetMassKg(1.0);
    cell.newReading = 1;
    clock.Advance(3000000);
    // Five steps of 50 ms let the reading settle before the reply is armed; armed earlier, one of
    // these steps could already send it.
    for (int i = 0; i < 5; ++i)
    {
        clock.Advance(50000);
        instrument->UpdateLoadCell();
    }
    ASSERT_TRUE(heads->isPressureStable());
    Arm();
    ASSERT_TRUE(cell.wait_next_stable());
    // A steady stable reading changes no load-cell state; the new reading answers all the same.
    clock.Advance(50000);
    EXPECT_FALSE(instrument->UpdateLoadCell());
    EXPECT_NE(port.TakeWritten().find("1.234"), std::string::npos);
    // Sending ends both halves of the wait, the load cell's and the parser's, so one request gets
    // one reply.
    EXPECT_FALSE(cell.getUpdateNextStable());
    EXPECT_FALSE(cParser::getQxDelayedResponse());

    // Without a new reading and without a change nothing is sent.
    Arm();
    cell.wait_next_stable();
    // Without the new-reading mark the step has nothing to answer with, and the request stays
    // armed for a later reading.
    cell.newReading = 0;
    instrument->UpdateLoadCell();
    EXPECT_EQ(port.TakeWritten(), "");
    EXPECT_TRUE(cell.getUpdateNextStable());
}

TEST_F(InstMgrRemote, CalibrationTestRepliesAndZeroAndSpanRecordTheEnvironment)
{
    remote->setLoadCellReady(true);
    struct sCase
    {
        cLoadCell::eLoadCellCalTestState state;
        const char* reply;
    };
    for (const sCase& c : {sCase{cLoadCell::CALTEST_PASS, "TST = "}, sCase{cLoadCell::CALTEST_FAIL, "TST = N"}})
    {
        // The error mark is the first character of the reply, and the check below expects the text
        // right behind it, at position 1.
        cError::Clear(); // a waiting error would mark the reply
        Arm();
        cell.Reading();
        cell.SetCalTestMassKg(0.5);
        ASSERT_TRUE(instrument->StartCalTest());
        EXPECT_TRUE(instrument->getStartCalTest());
        cell.SetLoadCellState(c.state);
        EXPECT_TRUE(instrument->UpdateLoadCell());
        const std::string sent = port.TakeWritten();
        // The maker's set leads a reply with its error mark (a blank: no error waits).
        EXPECT_EQ(sent.find(c.reply), 1u) << sent;
        // The text kept for the display is the reply without that mark, so here it starts at
        // position 0.
        EXPECT_EQ(instrument->getScratchText().rfind(c.reply, 0), 0u);
        EXPECT_FALSE(cParser::getQxDelayedResponse());
    }
    cell.Reading();
    cell.zero();
    cell.SetLoadCellState(cLoadCell::ZERO_SUCCESS);
    instrument->UpdateLoadCell();
    cell.Reading();
    cell.span();
    cell.SetLoadCellState(cLoadCell::SPAN_SUCCESS);
    instrument->UpdateLoadCell();
    // The board is not reset after the two calibration tests above, so a list of exactly these two
    // entries also shows that a calibration test records nothing.
    EXPECT_EQ(board.calibrations, (std::vector<eLoadCellCalType>{LOADCELL_CAL_ZERO, LOADCELL_CAL_SPAN}));
    EXPECT_DOUBLE_EQ(board.gasDensity, heads->GetGasDensity());
}

// With no load cell the step, the validity and the test start must each answer false and not
// follow the null pointer.
TEST_F(InstMgrRemote, WithoutALoadCellNothingHappens)
{
    cObjects::loadCell = nullptr;
    EXPECT_FALSE(instrument->UpdateLoadCell());
    EXPECT_FALSE(instrument->getReadingIsValid());
    EXPECT_FALSE(instrument->StartCalTest());
}
} // namespace

namespace
{
TEST_F(InstMgr, DefaultsRefreshesKeyLockAndTare)
{
    cInstrumentMgr& m = *instrument;
    // Reading the flag clears it, so the true answer below can only come from the change of units.
    m.getUpdateDisplay();
    // The head manager's requests reach the window's flag through the installed receiver.
    EXPECT_TRUE(heads->SetRateUnits(MINUTES));
    EXPECT_TRUE(m.getUpdateDisplay());
    EXPECT_FALSE(m.getUpdateDisplay());

    // Two settings are moved off their defaults first, otherwise loading the defaults would have
    // nothing visible to undo.
    ASSERT_TRUE(m.setAuxiliaryDisplay(0, Ui::AUX_DISPLAY_PEAK));
    m.setDisplayBarGraph(true);
    EXPECT_TRUE(m.LoadDefault());
    EXPECT_EQ(m.getAuxiliaryDisplay(0), Ui::AUX_DISPLAY_NONE);
    EXPECT_FALSE(m.getDisplayBarGraph());
    EXPECT_TRUE(m.getUpdateInformation());
    EXPECT_EQ(m.getUpdateInformationText(), "Defaults loaded successfully");

    // The first call after start takes its value; later ones only a change.
    m.getUpdateDisplay();
    m.setKeyLockEnabled(false);
    EXPECT_TRUE(m.getUpdateDisplay());
    m.setKeyLockEnabled(false);
    EXPECT_FALSE(m.getUpdateDisplay());
    m.setKeyLockEnabled(true);
    EXPECT_TRUE(m.getKeyLockEnabled());

    // Taking a tare shows the tare button; hiding the button drops the tare.
    m.setDisplayTare(false);
    cell.SetMassKg(1.0);
    // Lets three seconds pass under the new mass and has the heads take it over before the tare is
    // asked for.
    clock.Advance(3000000);
    heads->Update();
    EXPECT_TRUE(heads->SetTare(true));
    EXPECT_TRUE(m.getDisplayTare());
    EXPECT_TRUE(heads->GetTare());
    m.setDisplayTare(false);
    EXPECT_FALSE(heads->GetTare());
}
} // namespace

namespace
{
TEST_F(InstMgr, AnOptionThatCannotBeStoredIsNotReportedAsSwitched)
{
    // Closed so that the next access opens the database again, this time through the file layer
    // that refuses to write.
    CloseStore();
    cFaultVfs vfs;
    vfs.SetReadOnlyMedium(true);
    cStringCvt text;
    text = "BETA";
    EXPECT_FALSE(instrument->OptionAdd(text));
    text = "PYX";
    EXPECT_FALSE(instrument->OptionAdd(text));
    // Closed while that file layer still exists; it is destroyed at the end of this test and must
    // not leave an open database behind.
    CloseStore();
}
} // namespace
