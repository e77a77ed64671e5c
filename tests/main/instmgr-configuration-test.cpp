// The stored configurations and the settings store's backup, restore and sanitize, through the
// instrument manager with the real head, sensor and remote managers on a fresh store, each
// outcome read again after a restart.
#include "instrument/utility/power-on-keys.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/main/shared-ports.h"

#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Exact matches only. Callers compare the result with 1, so a message pushed twice fails as surely
// as a missing one, while unrelated queued errors do no harm.
size_t Count(const std::vector<std::string>& texts, const std::string& text)
{
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

// Owns the sensor and remote managers on top of what the base fixture holds. Start builds the
// whole set, Restart does it again on a reopened store, and Apply and Current write and read one
// set of values spread over all the managers.
class Configurations : public ManagerFixture
{
protected:
    void SetUp() override
    {
        SharedPorts();
        cPathRoot::Set(root.Path()); // the shared ports' root took its place
        ManagerFixture::SetUp();
        // Two heads, so that the selected head can differ between one configuration and another.
        files.records = {MakeHead("A1"), MakeHead("B2")};
        Start();
    }
    // The global pointers are cleared before their managers are destroyed, so nothing can reach a
    // dead manager through cObjects. The base comes last, once the managers made here are gone.
    void TearDown() override
    {
        cObjects::remoteMgr = nullptr;
        cObjects::senMgr = nullptr;
        remote.reset();
        sensorMgr.reset();
        cSensorMgr::qxCurrentUnit() = 3;
        ManagerFixture::TearDown();
    }
    // Every manager made and started as at power-on.
    void Start()
    {
        // On a restart the previous managers still exist, so they are unhooked and destroyed
        // before the heads and the instrument are started anew.
        cObjects::remoteMgr = nullptr;
        cObjects::senMgr = nullptr;
        remote.reset();
        sensorMgr.reset();
        // This unit is static and outlives the managers. Without the reset, a unit set before a
        // restart would still be there afterwards and pass for one read from the store.
        cSensorMgr::qxCurrentUnit() = 3;
        StartHeads();
        StartInstrument();
        sensorMgr = std::make_unique<cSensorMgr>();
        cObjects::senMgr = sensorMgr.get();
        sensorMgr->LoadNvMem();
        remote = std::make_unique<cRemoteMgr>();
        cObjects::remoteMgr = remote.get();
        remote->ConstructData();
    }
    // Closing the store first makes the new managers read what was really written, not what an
    // open store still holds.
    void Restart()
    {
        CloseStore();
        Start();
    }
    bool Select(const std::string& serial)
    {
        return heads->setCurrentHead(cHeadMgr::getFilenameFromSN(serial), true, false);
    }

    // One set of values across four managers: tare and auxiliary display belong to the instrument,
    // outform and termination to the remote manager, the unit to the sensor manager and the serial
    // number to the heads. A single comparison therefore shows whether each of them has read its
    // settings.
    struct sSettings
    {
        bool tare;
        Ui::eAuxiliaryDisplay aux;
        unsigned outform;
        eOutputTermination term;
        unsigned qxUnit;
        std::string head;
        bool operator==(const sSettings& o) const
        {
            return tare == o.tare && aux == o.aux && outform == o.outform && term == o.term && qxUnit == o.qxUnit &&
                   head == o.head;
        }
    };
    // Returns void because the ASSERT macros need it. A failed one leaves only this function and
    // the calling test goes on, so a test that depends on the values compares Current()
    // afterwards.
    void Apply(const sSettings& s)
    {
        instrument->setDisplayTare(s.tare);
        ASSERT_TRUE(instrument->setAuxiliaryDisplay(0, s.aux));
        ASSERT_EQ(remote->SetOutform(s.outform), 1);
        ASSERT_EQ(remote->SetOutputTermination(s.term), 1);
        ASSERT_TRUE(sensorMgr->setQxCurrentUnit(s.qxUnit));
        ASSERT_TRUE(Select(s.head));
    }
    // Asks the managers, not the store, so it shows what is in memory. The values are listed in
    // the order of the fields of sSettings and must follow any change there.
    sSettings Current()
    {
        return {instrument->getDisplayTare(),
                instrument->getAuxiliaryDisplay(0),
                remote->GetOutform(),
                remote->GetOutputTermination(),
                cSensorMgr::qxCurrentUnit(),
                heads->getCurrentHead().getSerialNumber()};
    }

    // None of the configuration and store errors (others, of ports and head files, may come).
    static void ExpectNoStoreErrors()
    {
        for (eErrorCode code : {ERR_CONFIG_SAVE, ERR_CONFIG_LOAD, ERR_CONFIG_LOAD_SETTING, ERR_NVMEM_BACKUP,
                                ERR_NVMEM_SANITIZE, ERR_NVMEM_RESTORE})
            EXPECT_FALSE(cError::HasErrorCode(code)) << code;
        // Leaves the queue empty for whatever the test does next.
        cError::Clear();
    }

    // cObjects holds only plain pointers to these two; they are owned here.
    std::unique_ptr<cSensorMgr> sensorMgr;
    std::unique_ptr<cRemoteMgr> remote;
};

TEST_F(Configurations, ALoadBringsBackWhatWasSavedAndTheWorkingCopyOutlivesARestart)
{
    // The two sets differ in every field, so a manager that missed the load would show. Neither
    // uses unit 3, which Start sets, so a unit that was never read shows as well.
    const sSettings saved{true, Ui::AUX_DISPLAY_PEAK, 3, OUTPUT_TERM_LF, 6, "B2"};
    const sSettings changed{false, Ui::AUX_DISPLAY_MASS, 5, OUTPUT_TERM_CR, 0, "A1"};
    Apply(saved);
    ASSERT_TRUE(instrument->SaveConfiguration(CONFIGURATION_2));
    EXPECT_TRUE(instrument->getUpdateInformation());
    EXPECT_EQ(instrument->getUpdateInformationText(), "Configuration 2 saved successfully");
    EXPECT_TRUE(instrument->getUpdateInformationHasDelay());
    EXPECT_EQ(instrument->getUpdateInformationPreviousInput(), Ui::INPUT_CONFIGURATION);

    Apply(changed);
    ASSERT_TRUE(Current() == changed);
    // A saved configuration is untouched by later changes of the working one.
    Restart();
    ASSERT_TRUE(Current() == changed);

    ASSERT_TRUE(instrument->LoadConfiguration(CONFIGURATION_2));
    EXPECT_TRUE(Current() == saved) << "every manager reads its settings again";
    EXPECT_EQ(instrument->getUpdateInformationText(), "Configuration 2 loaded successfully");
    EXPECT_EQ(instrument->getUpdateInformationPreviousInput(), Ui::INPUT_CONFIGURATION);
    // Loading copies into the working configuration; it does not switch over to the stored one.
    EXPECT_EQ(cPowerOn::GetConfigurationIndex(), CONFIGURATION_WORKING);
    ExpectNoStoreErrors();

    Restart();
    EXPECT_TRUE(Current() == saved) << "the load changed the working configuration for good";
}

TEST_F(Configurations, ALoadBringsBackTheMainPressureUnitsAfterTheHeadsAreReadAgain)
{
    // Looks up the current head at each call, because a restart replaces the head manager and
    // anything kept from the old one would be stale.
    const auto units = [&] { return heads->getCurrentHead().getUnits(); };
    const auto setUnits = [&](PressureUnits unit) {
        cStringCvt text;
        text = unit;
        return sensorMgr->Units(Ui::DEVICE_HEAD, text);
    };
    ASSERT_TRUE(setUnits(PSI));
    ASSERT_TRUE(instrument->SaveConfiguration(CONFIGURATION_2));
    // Moves away from the saved unit first, so that PSI after the load can only have come from
    // configuration 2.
    ASSERT_TRUE(setUnits(KPA));
    ASSERT_EQ(units(), KPA);

    ASSERT_TRUE(instrument->LoadConfiguration(CONFIGURATION_2));
    EXPECT_EQ(units(), PSI);
    // The unit is visible in two places, the head itself and the sensor manager, and both have to
    // agree after the load.
    EXPECT_EQ(sensorMgr->GetUnits(Ui::DEVICE_HEAD).GetUnsigned(), static_cast<unsigned>(PSI));
    Restart();
    EXPECT_EQ(units(), PSI);
    ExpectNoStoreErrors();
}

TEST_F(Configurations, FailedCopiesNameTheirConfigurationAndLeaveTheWorkingOneSelected)
{
    // The cases without a card must stay last: once the mounts are emptied, nothing in the loop
    // mounts the card again. The number in the text is that of the configuration asked for, so the
    // value 5 gives "CONFIG 5".
    const struct
    {
        bool save;
        eConfiguration configuration;
        bool cardMounted;
        const char* error;
    } cases[] = {
        {true, static_cast<eConfiguration>(5), true, "Error saving configuration: CONFIG 5"},
        {false, static_cast<eConfiguration>(5), true, "Error loading configuration: CONFIG 5"},
        {true, CONFIGURATION_2, false, "Error saving configuration: CONFIG 2"},
        {false, CONFIGURATION_2, false, "Error loading configuration: CONFIG 2"},
    };
    const sSettings before{true, Ui::AUX_DISPLAY_PEAK, 3, OUTPUT_TERM_LF, 6, "B2"};
    Apply(before);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        // The mounts are emptied before the store is closed, so the next operation has to open it
        // again and finds no card.
        if (!c.cardMounted)
        {
            root.WriteFile("/proc/mounts", "");
            CloseStore();
        }
        // Another index is selected beforehand, so finding the working one afterwards proves that
        // the failing call selected it and did not merely leave it alone.
        cPowerOn::SetConfigurationIndex(CONFIGURATION_3);
        cError::Clear();
        // The result is dropped on purpose: reading takes a notice still pending, so the check
        // after the call speaks for this case alone.
        instrument->getUpdateInformation();
        EXPECT_FALSE(c.save ? instrument->SaveConfiguration(c.configuration)
                            : instrument->LoadConfiguration(c.configuration));
        EXPECT_EQ(cPowerOn::GetConfigurationIndex(), CONFIGURATION_WORKING);
        const auto errors = QueuedErrorTexts();
        EXPECT_EQ(Count(errors, c.error), 1u);
        EXPECT_FALSE(instrument->getUpdateInformation()) << "no success shown";
        EXPECT_TRUE(Current() == before) << "a failed load reads nothing again";
    }
}

TEST_F(Configurations, ARestoreBringsBackTheBackupAfterARestart)
{
    ASSERT_TRUE(instrument->setSerialNumber("41000123"));
    Apply({true, Ui::AUX_DISPLAY_PEAK, 3, OUTPUT_TERM_LF, 6, "B2"});
    ASSERT_TRUE(instrument->backupNonVolatile());
    EXPECT_EQ(instrument->getUpdateInformationText(), "Nonvolatile backup success");
    EXPECT_FALSE(instrument->getUpdateInformationHasDelay());

    ASSERT_TRUE(instrument->setSerialNumber("41000999"));
    Apply({false, Ui::AUX_DISPLAY_MASS, 5, OUTPUT_TERM_CR, 0, "A1"});
    ASSERT_TRUE(instrument->restoreNonVolatile());
    EXPECT_EQ(instrument->getUpdateInformationText(), "Nonvolatile restore success");
    // The store already holds 41000123 here while memory still has 41000999; the restart below
    // brings the two together.
    EXPECT_EQ(instrument->getSerialNumber(), "41000999") << "nothing is read again until the managers read";

    Restart();
    EXPECT_EQ(instrument->getSerialNumber(), "41000123");
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_TRUE(Current() == (sSettings{true, Ui::AUX_DISPLAY_PEAK, 3, OUTPUT_TERM_LF, 6, "B2"}));
    ExpectNoStoreErrors();
}

TEST_F(Configurations, ARestoredBackupKeepsNoPasswordInClear)
{
    // A backup of an earlier program, with a password in clear in a stored configuration.
    cPowerOn store;
    // Store writes to whichever configuration is selected, and that selection is shared by all
    // users of the store. It is therefore set back to the working one before the backup. Writing
    // through the store itself bypasses the manager, so the password stays in clear.
    ASSERT_TRUE(cPowerOn::SetConfigurationIndex(CONFIGURATION_3));
    ASSERT_TRUE(store.Store(ePowerOn::CAL_PASSWORD, std::string("old-cal")));
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    ASSERT_TRUE(instrument->backupNonVolatile());
    // The backup was taken before this start, so it holds the clear text whatever the start does
    // to the store.
    Restart();
    ASSERT_TRUE(instrument->restoreNonVolatile());
    EXPECT_EQ(cPowerOn::GetConfigurationIndex(), CONFIGURATION_WORKING);
    cPowerOn::SetConfigurationIndex(CONFIGURATION_3);
    // Read without another start after the restore, so the hashing cannot have been left to the
    // next one.
    const std::string stored = StoredText(ePowerOn::CAL_PASSWORD);
    cPowerOn::SetConfigurationIndex(CONFIGURATION_WORKING);
    EXPECT_TRUE(cInstrumentMgr::IsPasswordHash(stored)) << stored;
    // The form alone would not do: the hash must still accept the old password, or the restore
    // would have locked its user out.
    EXPECT_TRUE(cInstrumentMgr::CheckPassword(stored, "old-cal"));
}

TEST_F(Configurations, ARestoreWithoutABackupFailsOnceAndLeavesTheStore)
{
    ASSERT_TRUE(instrument->setSerialNumber("41000123"));
    cError::Clear();
    EXPECT_FALSE(instrument->restoreNonVolatile());
    // The whole queue is compared here, not just counted, so any second error fails the test. That
    // is why it is cleared just before the call.
    EXPECT_EQ(QueuedErrorTexts(), std::vector<std::string>{"Failed to restore nonvolatile"});
    EXPECT_FALSE(instrument->getUpdateInformation());
    Restart();
    EXPECT_EQ(instrument->getSerialNumber(), "41000123");
}

TEST_F(Configurations, SanitizeKeepsTheIdentityAndCountersAndResetsTheRest)
{
    // Every kept key with a text of its own; the rest of the store changed too.
    std::vector<std::string> keptTexts;
    cPowerOn store;
    for (ePowerOn key : cPowerOn::SanitizeKeptKeys())
    {
        // The text is derived from the key, so a key of value 7 holds "107" and a value that ended
        // up under another key would be noticed.
        keptTexts.push_back(std::to_string(100 + static_cast<unsigned>(key)));
        ASSERT_TRUE(store.Store(key, keptTexts.back()));
    }
    // Pins the size of the kept list, so adding or removing a key fails here until the number is
    // changed deliberately.
    ASSERT_EQ(keptTexts.size(), 19u);
    ASSERT_TRUE(instrument->setLanguage(Ui::LANGUAGE_GERMAN));
    Apply({true, Ui::AUX_DISPLAY_PEAK, 3, OUTPUT_TERM_LF, 6, "B2"});
    ASSERT_TRUE(instrument->SaveConfiguration(CONFIGURATION_2));

    ASSERT_TRUE(instrument->sanitize());
    EXPECT_EQ(instrument->getUpdateInformationText(), "Sanitize success. Please reboot the instrument");
    EXPECT_EQ(instrument->getLanguage(), Ui::LANGUAGE_GERMAN) << "memory keeps its values until the restart";

    Restart();
    cError::Clear(); // the selected head is forgotten too
    size_t i = 0;
    // Relies on the list coming in the same order as when the texts were stored, since the index
    // alone pairs them.
    for (ePowerOn key : cPowerOn::SanitizeKeptKeys())
        EXPECT_EQ(StoredText(key), keptTexts[i++]) << static_cast<unsigned>(key);
    // A start stores some settings again as it reads them; what was set is gone.
    EXPECT_EQ(StoredText(ePowerOn::LOCALE), "<never stored>");
    EXPECT_EQ(StoredText(ePowerOn::REMOTE_QX_UNIT), "<never stored>");
    // Each value differs from what was applied: outform went from 3 to 1, the unit from 6 to 3,
    // the head from B2 to A1.
    EXPECT_TRUE(Current() == (sSettings{false, Ui::AUX_DISPLAY_NONE, 1, OUTPUT_TERM_CRLF, 3, "A1"}));
    // The stored configurations are gone with the rest.
    ASSERT_TRUE(instrument->LoadConfiguration(CONFIGURATION_2));
    // Configuration 2 was saved with tare on and outform 3. Loading it still succeeds after the
    // sanitize, but yields the defaults.
    EXPECT_FALSE(instrument->getDisplayTare());
    EXPECT_EQ(remote->GetOutform(), 1u);
    ExpectNoStoreErrors();
}

TEST_F(Configurations, EachStoreOperationWithoutACardPushesItsOwnErrorOnce)
{
    const struct
    {
        // The three operations share one signature, so a member pointer lets a single loop run
        // them all.
        bool (cInstrumentMgr::*operation)();
        const char* error;
    } cases[] = {
        {&cInstrumentMgr::backupNonVolatile, "Failed to backup nonvolatile"},
        {&cInstrumentMgr::restoreNonVolatile, "Failed to restore nonvolatile"},
        {&cInstrumentMgr::sanitize, "Failed to sanitize nonvolatile"},
    };
    root.WriteFile("/proc/mounts", "");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        // Repeated for each case, so that no operation can work on a store left open by the one
        // before.
        CloseStore();
        cError::Clear();
        instrument->getUpdateInformation();
        EXPECT_FALSE(((*instrument).*c.operation)());
        EXPECT_EQ(Count(QueuedErrorTexts(), c.error), 1u);
        EXPECT_FALSE(instrument->getUpdateInformation());
    }
}
} // namespace
