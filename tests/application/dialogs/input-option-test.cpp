// The software option panel over the real instrument manager: the two inverted options, what a
// switch stores, and the service unlock it needs, as the remote OPTION_ADD does.
#include "application/dialogs/input-option.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/option.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/support/tcp-client.h"

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace
{
class Option : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        panel.show();
        QObject::connect(&panel, &InputOption::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
        for (unsigned i = 0; i < OPTION_COUNT; ++i)
            before[i] = cOption::bOptions[i];
    }
    void TearDown() override
    {
        cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
        for (eOption o : {eOption::METRIC, eOption::DISABLE_MOTOR_RUNNING_FOR_CAL, eOption::BOOT_LAST_PRESSURE_TYPE})
            if (before[o])
                cObjects::instrumentMgr->OptionAddEnum(o);
            else
                cObjects::instrumentMgr->OptionRemoveEnum(o);
        cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_LOCKED);
        DialogTest::TearDown();
    }
    static void SetFlag(eOption option, bool on)
    {
        cObjects::instrumentMgr->setMenuUnlock(cInstrumentMgr::MENU_SERVICE);
        ASSERT_TRUE(on ? cObjects::instrumentMgr->OptionAddEnum(option)
                       : cObjects::instrumentMgr->OptionRemoveEnum(option));
    }
    QStringList Shown()
    {
        cObjects::currentInput = Ui::INPUT_OPTION;
        panel.update_text();
        return CheckedButtons(&panel);
    }

    InputOption panel;
    std::vector<std::string> emitted;
    sOptionFlags before{};
};
} // namespace

TEST_F(Option, InvertedOptionsShowAndSetTheOppositeOfTheirFlags)
{
    struct sCase
    {
        eOption option;
        bool flag;
        const char* shown;
        const char* touch;
        bool flagAfter;
    } cases[] = {
        {eOption::DISABLE_MOTOR_RUNNING_FOR_CAL, true, "buttonOff", "buttonOn", false},
        {eOption::BOOT_LAST_PRESSURE_TYPE, false, "buttonOn", "buttonOff", true},
        {eOption::METRIC, false, "buttonOff", "buttonOn", true},
        {eOption::METRIC, true, "buttonOn", "buttonOn", true}, // the state shown, stored again
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.option)) + " " + c.touch);
        SetFlag(c.option, c.flag);
        InputOption::set_option(c.option);
        EXPECT_EQ(Shown(), QStringList{c.shown});
        cObjects::instrumentMgr->getUpdateDisplay();
        emitted.clear();
        QTest::mouseClick(PanelButton(&panel, c.touch), Qt::LeftButton);
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
        EXPECT_EQ(cOption::bOptions[c.option], c.flagAfter);
        EXPECT_EQ(cDialogInstrument::Stored(cOption::Key(c.option)), c.flagAfter ? "1" : "0");
        EXPECT_TRUE(cObjects::instrumentMgr->getUpdateDisplay()) << "the refresh request";
    }
}

TEST_F(Option, ASwitchNeedsTheServiceUnlockAsTheRemoteCommandDoes)
{
    SetFlag(eOption::METRIC, false);
    InputOption::set_option(eOption::METRIC);
    const struct
    {
        Ui::eMenuUnlock unlock;
        bool taken;
    } cases[] = {{cInstrumentMgr::MENU_LOCKED, false},
                 {cInstrumentMgr::MENU_CALIBRATION, false},
                 {cInstrumentMgr::MENU_SERVICE, true}};
    cTcpClient client;
    ASSERT_TRUE(client.Connect(instrument.tcpPort));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.unlock);
        cObjects::instrumentMgr->setMenuUnlock(c.unlock);
        emitted.clear();
        QTest::mouseClick(PanelButton(&panel, "buttonOn"), Qt::LeftButton);
        EXPECT_EQ(emitted, std::vector<std::string>{"change_input(0)"});
        EXPECT_EQ(cOption::bOptions[eOption::METRIC], c.taken);
        EXPECT_EQ(cDialogInstrument::Stored(cOption::Key(eOption::METRIC)), c.taken ? "1" : "0");

        // The remote road under the same unlock agrees with the panel.
        SetFlag(eOption::METRIC, false);
        cObjects::instrumentMgr->setMenuUnlock(c.unlock);
        ASSERT_TRUE(client.Send("OPTION_ADD METRIC\r\n"));
        cDialogInstrument::ServeRemoteUntil([&] { return cOption::bOptions[eOption::METRIC]; });
        EXPECT_EQ(cOption::bOptions[eOption::METRIC], c.taken);
        EXPECT_EQ(Shown(), QStringList{c.taken ? "buttonOn" : "buttonOff"});
        SetFlag(eOption::METRIC, false);
    }
}
