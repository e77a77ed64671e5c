// The configuration panel over the real instrument manager and settings store: Load and Save
// locked until a set is selected, a save and a load of set 3 with the manager's texts, a copy the
// store cannot make, Default, and a refresh clearing the selection.
#include "application/dialogs/input-configuration.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/error.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/support/error-texts.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace
{
// Fixture that shows the configuration panel as the current input. Tests touch buttons by object
// name and judge the outcome by tags, checked buttons, stored values and Information().
class Configuration : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Both results are dropped, so that a request pending from before is not taken by
        // Information() for one made by this test.
        cObjects::instrumentMgr->getUpdateInformation();
        cObjects::instrumentMgr->getUpdateInformationText();
        panel.show();
        cObjects::currentInput = Ui::INPUT_CONFIGURATION;
        panel.update_text();
    }
    void TearDown() override
    {
        // The save and error tests end with MINUTES in force, so the rate units go back to SECONDS
        // here, while the fixture is still up.
        cObjects::headMgr->SetRateUnits(Head(), SECONDS);
        DialogTest::TearDown();
    }
    static cHeadMgr::eHead Head() { return static_cast<cHeadMgr::eHead>(cObjects::currentHead); }
    // The Tag property is a list; joined, a button with one entry compares as plain text,
    // "ButtonInput" or "ButtonInputGreyed".
    QString Tag(const char* name) { return PanelButton(&panel, name)->property("Tag").toStringList().join(' '); }
    void Touch(const char* name) { QTest::mouseClick(PanelButton(&panel, name), Qt::LeftButton); }
    // The information the manager asked the window for, and then the panel it returns to.
    std::string Information()
    {
        if (!cObjects::instrumentMgr->getUpdateInformation())
            return "";
        return cObjects::instrumentMgr->getUpdateInformationText() + " -> " +
               std::to_string(cObjects::instrumentMgr->getUpdateInformationPreviousInput());
    }

    InputConfiguration panel;
};

// Another program holding the settings store in a write transaction, as long as it lives.
class cStoreHeldElsewhere
{
public:
    cStoreHeldElsewhere()
    {
        // BEGIN IMMEDIATE takes SQLite's write lock at once rather than at the first write, so
        // other connections cannot write from here on. A failed open skips it through && and
        // leaves held false. This stands in the body because held is declared before db: in an
        // initializer of held, db's own initializer would afterwards reset the handle to null.
        held = sqlite3_open_v2(cPowerOn::GetDbFilePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
               sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~cStoreHeldElsewhere()
    {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    // A copy would close the same connection a second time.
    cStoreHeldElsewhere(const cStoreHeldElsewhere&) = delete;
    cStoreHeldElsewhere& operator=(const cStoreHeldElsewhere&) = delete;

    bool held = false;

private:
    sqlite3* db = nullptr;
};
} // namespace

TEST_F(Configuration, LoadAndSaveAreGreyedAndTakeNoTouchUntilASetIsSelected)
{
    EXPECT_EQ(CheckedButtons(&panel), QStringList{});
    for (const char* name : {"buttonLoad", "buttonSave"})
    {
        EXPECT_EQ(Tag(name), "ButtonInputGreyed") << name;
        Touch(name);
    }
    EXPECT_EQ(Information(), "");
    EXPECT_EQ(cError::size(), 0u) << "the touch never reached the panel";
    EXPECT_EQ(Tag("buttonDefault"), "ButtonInput");

    Touch("buttonConfig2");
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonConfig2"});
    EXPECT_EQ(Tag("buttonLoad"), "ButtonInput");
    EXPECT_EQ(Tag("buttonSave"), "ButtonInput");
    // The window's refresh of the shown panel clears it.
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{});
    EXPECT_EQ(Tag("buttonSave"), "ButtonInputGreyed");
}

TEST_F(Configuration, SaveThreeThenLoadThreeRestoresTheSetting)
{
    // MINUTES differs from the SECONDS set before the load, so the value read at the end can only
    // come from set 3.
    ASSERT_TRUE(cObjects::headMgr->SetRateUnits(Head(), MINUTES));
    Touch("buttonConfig3");
    Touch("buttonSave");
    EXPECT_EQ(Information(), "Configuration 3 saved successfully -> 16");
    EXPECT_EQ(cError::size(), 0u);
    panel.update_text(); // shown again after the text
    EXPECT_EQ(CheckedButtons(&panel), QStringList{});

    ASSERT_TRUE(cObjects::headMgr->SetRateUnits(Head(), SECONDS));
    // Proves that the working value really changed after the save; without it the load could seem
    // to work while doing nothing.
    ASSERT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::RATE_UNITS)), SECONDS);
    Touch("buttonConfig3");
    Touch("buttonLoad");
    EXPECT_EQ(Information(), "Configuration 3 loaded successfully -> 16");
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::RATE_UNITS)), MINUTES);
    EXPECT_EQ(cObjects::headMgr->GetRateUnits(Head()), MINUTES);
}

TEST_F(Configuration, ACopyTheStoreCannotMakeIsAnErrorNamingTheSetAndNoSuccess)
{
    const struct
    {
        const char* touch;
        const char* error;
    } cases[] = {{"buttonSave", "Error saving configuration: CONFIG 3"},
                 {"buttonLoad", "Error loading configuration: CONFIG 3"}};
    ASSERT_TRUE(cObjects::headMgr->SetRateUnits(Head(), MINUTES));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.touch);
        {
            // Lives only to the closing brace, so the lock covers the two touches and is gone
            // before the checks and the next case.
            const cStoreHeldElsewhere other;
            ASSERT_TRUE(other.held);
            Touch("buttonConfig3");
            Touch(c.touch);
        }
        EXPECT_EQ(Information(), "") << "no success text";
        EXPECT_EQ(TakeErrorTexts(), std::vector<std::string>{c.error});
        // A failed copy leaves the working set in use and the rate units as they were, in the
        // manager and in the store.
        EXPECT_EQ(cPowerOn::GetConfigurationIndex(), CONFIGURATION_WORKING);
        EXPECT_EQ(cObjects::headMgr->GetRateUnits(Head()), MINUTES);
        EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::RATE_UNITS)), MINUTES);
        panel.update_text();
        EXPECT_EQ(CheckedButtons(&panel), QStringList{});
    }
}

TEST_F(Configuration, DefaultNeedsNoSelectionAndLeavesNoneSelected)
{
    // The second round selects set 1 first, to show that Default clears a selection and locks Load
    // again.
    for (bool selected : {false, true})
    {
        if (selected)
            Touch("buttonConfig1");
        Touch("buttonDefault");
        EXPECT_EQ(Information(), "Defaults loaded successfully -> 0") << selected;
        EXPECT_EQ(CheckedButtons(&panel), QStringList{});
        EXPECT_EQ(Tag("buttonLoad"), "ButtonInputGreyed");
    }
}

TEST_F(Configuration, ALanguageChangeSetsTheTextsAndKeepsTheLock)
{
    Touch("buttonConfig4");
    // While it lives, it puts "[xx] " before the panel's translated texts, so a text without the
    // mark was not set again. The selection was made before and must survive this.
    const cMarkingTranslator marking("InputConfiguration");
    EXPECT_EQ(PanelButton(&panel, "buttonConfig4")->text(), "[xx] Configuration 4");
    EXPECT_EQ(PanelButton(&panel, "buttonDefault")->text(), "[xx] Default");
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonConfig4"});
    EXPECT_EQ(Tag("buttonSave"), "ButtonInput");
}
