// The configuration panel over the real instrument manager and settings store: Load and Save
// locked until a set is selected, a save and a load of set 3 with the manager's texts, Default,
// and a refresh clearing the selection.
#include "application/dialogs/input-configuration.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/error.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <string>

namespace
{
class Configuration : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        cObjects::instrumentMgr->getUpdateInformation();
        cObjects::instrumentMgr->getUpdateInformationText();
        panel.show();
        cObjects::currentInput = Ui::INPUT_CONFIGURATION;
        panel.update_text();
    }
    void TearDown() override
    {
        cObjects::headMgr->SetRateUnits(Head(), SECONDS);
        DialogTest::TearDown();
    }
    static cHeadMgr::eHead Head() { return static_cast<cHeadMgr::eHead>(cObjects::currentHead); }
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
    ASSERT_TRUE(cObjects::headMgr->SetRateUnits(Head(), MINUTES));
    Touch("buttonConfig3");
    Touch("buttonSave");
    EXPECT_EQ(Information(), "Configuration 3 saved successfully -> 16");
    EXPECT_EQ(cError::size(), 0u);
    panel.update_text(); // shown again after the text
    EXPECT_EQ(CheckedButtons(&panel), QStringList{});

    ASSERT_TRUE(cObjects::headMgr->SetRateUnits(Head(), SECONDS));
    ASSERT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::RATE_UNITS)), SECONDS);
    Touch("buttonConfig3");
    Touch("buttonLoad");
    EXPECT_EQ(Information(), "Configuration 3 loaded successfully -> 16");
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::RATE_UNITS)), MINUTES);
    EXPECT_EQ(cObjects::headMgr->GetRateUnits(Head()), MINUTES);
}

TEST_F(Configuration, DefaultNeedsNoSelectionAndLeavesNoneSelected)
{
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
    const cMarkingTranslator marking("InputConfiguration");
    EXPECT_EQ(PanelButton(&panel, "buttonConfig4")->text(), "[xx] Configuration 4");
    EXPECT_EQ(PanelButton(&panel, "buttonDefault")->text(), "[xx] Default");
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonConfig4"});
    EXPECT_EQ(Tag("buttonSave"), "ButtonInput");
}
