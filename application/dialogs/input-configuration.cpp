/*
 * Four buttons select a stored configuration, and three more act. Selecting and acting are
 * separate: Load and Save go through WithSelection, which finds the checked button and calls the
 * instrument manager with its configuration, while Default works without a selection. Clearing the
 * selection also locks Load and Save, so the two states change together in UncheckAll.
 */
#include "application/dialogs/input-configuration.h"

#include "application/widgets/touch-event-filter.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace
{
const sSelectorShape SHAPE{"InputConfiguration",
                           QT_TRANSLATE_NOOP("InputConfiguration", "Configuration"),
                           {{"buttonConfig1", QT_TRANSLATE_NOOP("InputConfiguration", "Configuration 1"), 0, nullptr},
                            {"buttonConfig2", QT_TRANSLATE_NOOP("InputConfiguration", "Configuration 2"), 0, nullptr},
                            {"buttonConfig3", QT_TRANSLATE_NOOP("InputConfiguration", "Configuration 3"), 0, nullptr},
                            {"buttonConfig4", QT_TRANSLATE_NOOP("InputConfiguration", "Configuration 4"), 0, nullptr},
                            {"buttonSpare2", nullptr, -1, nullptr},
                            {"buttonSpare1", nullptr, -1, nullptr},
                            {"buttonLoad", QT_TRANSLATE_NOOP("InputConfiguration", "Load"), 1, nullptr},
                            {"buttonSave", QT_TRANSLATE_NOOP("InputConfiguration", "Save"), 1, nullptr},
                            {"buttonDefault", QT_TRANSLATE_NOOP("InputConfiguration", "Default"), 1, nullptr}},
                           {"buttonGroup", "buttonGroup_2"}};

// The order matters: the index is added to CONFIGURATION_1 to get the configuration.
const char* const CONFIG_BUTTONS[] = {"buttonConfig1", "buttonConfig2", "buttonConfig3", "buttonConfig4"};
} // namespace

class Ui_InputConfiguration : public cSelectorForm
{
public:
    Ui_InputConfiguration() : cSelectorForm(SHAPE) {}
};

InputConfiguration::InputConfiguration(QWidget* parent)
    : cSelectorPanel(parent), ui(new Ui_InputConfiguration), blocker(new QTouchEventFilter(true))
{
    Adopt(ui);
    // These three act at once and hold no state, so a press must not leave them checked.
    for (const char* name : {"buttonLoad", "buttonSave", "buttonDefault"})
        ui->Button(name)->setCheckable(false);
    // Comes after Adopt, and brings the panel up with nothing selected and Load and Save locked.
    UncheckAll();
}

InputConfiguration::~InputConfiguration() = default;

std::pair<eConfiguration, bool> InputConfiguration::checkInputConfigurationIndex() const
{
    // Index 2 is buttonConfig3 and gives CONFIGURATION_1 + 2, which relies on the four
    // configurations being numbered in a row.
    for (int i = 0; i < 4; ++i)
        if (ui->Button(CONFIG_BUTTONS[i])->isChecked())
            return {static_cast<eConfiguration>(CONFIGURATION_1 + i), true};
    // The false is what tells the caller that nothing is selected; the configuration beside it is
    // not to be used then.
    return {CONFIGURATION_WORKING, false};
}

void InputConfiguration::SetLoadSaveButtonsLocked(bool locked)
{
    for (const char* name : {"buttonLoad", "buttonSave"})
    {
        QPushButton* button = ui->Button(name);
        // One word: the style sheet matches it as the form tags.
        button->setProperty("Tag", QString::fromLatin1(locked ? "ButtonInputGreyed" : "ButtonInput"));
        // Locking twice does no harm: Qt keeps a filter object once per target, so a single
        // removal unlocks the button. Removing a filter that is not installed is ignored.
        if (locked)
            button->installEventFilter(blocker.get());
        else
            button->removeEventFilter(blocker.get());
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void InputConfiguration::UncheckAll()
{
    QButtonGroup* group = ui->buttonGroups[0];
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // the four are cleared.
    group->setExclusive(false);
    for (const char* name : CONFIG_BUTTONS)
        ui->Button(name)->setChecked(false);
    group->setExclusive(true);
    SetLoadSaveButtonsLocked(true);
}

// Takes the manager's method as a parameter, so Load and Save share one test of the selection.
void InputConfiguration::WithSelection(bool (cInstrumentMgr::*action)(eConfiguration))
{
    const std::pair<eConfiguration, bool> selected = checkInputConfigurationIndex();
    // Without a selection the error is pushed and the manager is not called.
    if (!selected.second)
    {
        error.SetError(ERR_CONFIG_NOT_SELECTED);
        error.Push();
        return;
    }
    // The manager shows the outcome: its text for 2 s, then this panel again, or its error.
    (cObjects::instrumentMgr->*action)(selected.first);
}

void InputConfiguration::on_buttonLoad_clicked()
{
    WithSelection(&cInstrumentMgr::LoadConfiguration);
}

void InputConfiguration::on_buttonSave_clicked()
{
    WithSelection(&cInstrumentMgr::SaveConfiguration);
}

void InputConfiguration::on_buttonDefault_clicked()
{
    cObjects::instrumentMgr->LoadDefault();
    // Clears any selection left from before, which also locks Load and Save again.
    UncheckAll();
}
