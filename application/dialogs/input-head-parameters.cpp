/*
 * Shows and changes a head's model, Kn unit and motor type in three panels that share one pattern.
 * A refresh reads the value from the head picked by ShownHead() and marks its button, or clears
 * the marks when no button fits. A press goes to buttonClicked(), which either emits the value for
 * the editor in pending mode or, if HeadEditUnlocked() agrees, writes it to the head manager. The
 * pending flag therefore has to be set before a panel is refreshed or pressed.
 */
#include "application/dialogs/input-head-parameters.h"

#include "application/dialogs/unit-list-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QPushButton>

namespace
{
// Row order matters: InputModel::update_text() uses the model's number as the index of the button,
// so a row moved or inserted among the six models would put the mark on the wrong one.
const sUnitListShape MODEL_SHAPE{"InputModel",
                                 QT_TRANSLATE_NOOP("InputModel", "Select Model"),
                                 "inputModelField",
                                 {{"button720", QT_TRANSLATE_NOOP("InputModel", "Legacy 720")},
                                  {"button721", QT_TRANSLATE_NOOP("InputModel", "Legacy 721")},
                                  {"button740", QT_TRANSLATE_NOOP("InputModel", "Legacy 740")},
                                  {"button760", QT_TRANSLATE_NOOP("InputModel", "Legacy 760")},
                                  {"buttonKLT2600G", QT_TRANSLATE_NOOP("InputModel", "KLT2600G")},
                                  {"buttonKLT2600A", QT_TRANSLATE_NOOP("InputModel", "KLT2600A")},
                                  {"buttonSpare7", nullptr},
                                  {"buttonSpare8", nullptr}},
                                 true,
                                 false};

const sUnitListShape KN_SHAPE{"InputKnUnits",
                              QT_TRANSLATE_NOOP("InputKnUnits", "Select Units"),
                              "inputUnitsField",
                              {{"buttonBar", QT_TRANSLATE_NOOP("InputKnUnits", "bar")},
                               {"buttonPsi", QT_TRANSLATE_NOOP("InputKnUnits", "psi")},
                               {"buttonSpare8", nullptr},
                               {"buttonSpare3", nullptr},
                               {"buttonSpare4", nullptr},
                               {"buttonSpare5", nullptr},
                               {"buttonSpare6", nullptr},
                               {"buttonSpare7", nullptr}},
                              true,
                              false};

const sSelectorShape MOTOR_SHAPE{
    "InputMotorType", QT_TRANSLATE_NOOP("InputMotorType", "Select Motor Type"),
    ChoicesThenSpares({{"buttonBrushed", QT_TRANSLATE_NOOP("InputMotorType", "Brushed"), -1, nullptr},
                       {"buttonBrushless", QT_TRANSLATE_NOOP("InputMotorType", "Brushless"), -1, nullptr}},
                      SparesUnderTwo())};

// The head the panel shows: the one under edit in pending mode, else the current one.
cHeadMgr::eHead ShownHead(bool pending)
{
    return pending ? cHeadMgr::EDIT_HEAD : static_cast<cHeadMgr::eHead>(cObjects::currentHead);
}
} // namespace

bool HeadEditUnlocked()
{
    // An equality and not a minimum: any other unlock state counts as locked. Without an
    // instrument manager the answer is false, so nothing is written.
    return cObjects::instrumentMgr != nullptr &&
           cObjects::instrumentMgr->getMenuUnlock() == Ui::ScreenUnlockNeeded(Ui::APP_HEAD);
}

class Ui_InputMotorType : public cSelectorForm
{
public:
    Ui_InputMotorType() : cSelectorForm(MOTOR_SHAPE) {}
};

InputModel::InputModel(QWidget* parent) : cUnitListPanel(parent, MODEL_SHAPE, false)
{
    ui->setupUi(this);
}

void InputModel::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_MODEL))
        return;
    const cUpdatesOff off(this);
    const int model = cObjects::headMgr->GetModelType(ShownHead(pending));
    if (model >= Ui::MODEL_LEGACY_720 && model <= Ui::MODEL_KLT2600A)
        ui->buttons[static_cast<size_t>(model)]->setChecked(true);
    else
        UncheckAllExclusiveButtons(ui->appSettingsField->children());
}

// Three outcomes: pending sends the model out by signal, unlocked writes it, and locked drops it.
// The panel asks for the menu in each case, so a press that was dropped closes it just the same.
void InputModel::buttonClicked(Ui::eModelType model)
{
    if (pending)
        emit update_pending_model_type(model);
    else if (HeadEditUnlocked())
        cObjects::headMgr->SetModelType(model);
    emit update_display();
    emit change_input(Ui::INPUT_MENU);
}

InputKnUnits::InputKnUnits(QWidget* parent) : cUnitListPanel(parent, KN_SHAPE, false)
{
    ui->setupUi(this);
}

void InputKnUnits::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_KN_UNITS))
        return;
    const cUpdatesOff off(this);
    const PressureUnits units = cObjects::headMgr->GetKnUnits(ShownHead(pending));
    if (units == BAR || units == PSI)
    {
        ui->Button(units == BAR ? "buttonBar" : "buttonPsi")->setChecked(true);
        return;
    }
    // A checked auto-exclusive button cannot be unchecked otherwise.
    for (const char* name : {"buttonBar", "buttonPsi"})
    {
        QPushButton* button = ui->Button(name);
        button->setAutoExclusive(false);
        button->setChecked(false);
        // Switched back on so that the next press again clears the other button.
        button->setAutoExclusive(true);
    }
}

void InputKnUnits::buttonClicked(PressureUnits units)
{
    if (pending)
        emit update_pending_kn_units(units);
    else if (HeadEditUnlocked())
    {
        // Taken before the setter runs, since the old unit is lost afterwards and the conversion
        // needs it. With bar in force, pressing psi converts the tables once, a 2 in bar being
        // about 29 in psi; pressing bar again leaves them alone because the unit is unchanged, and
        // so does a setter that returns false.
        const PressureUnits previous = cObjects::headMgr->GetKnUnits();
        // The linearity tables hold plain numbers in the Kn unit: converted with it, as the
        // remote command does.
        if (cObjects::headMgr->SetKnUnits(units) && previous != units)
            cObjects::headMgr->updateLinearityValuesForNewKnUnit(ShownHead(false), previous);
    }
    emit update_display();
    emit change_input(Ui::INPUT_MENU);
}

InputMotorType::InputMotorType(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputMotorType)
{
    Adopt(ui);
}

void InputMotorType::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_MOTOR_TYPE))
        return;
    const cUpdatesOff off(this);
    // Cleared first, so a type that is neither of the two leaves both buttons unmarked.
    UncheckAllExclusiveButtons(ui->groupBox->children());
    const int type = cObjects::headMgr->GetMotorType(ShownHead(pending));
    if (type == Ui::MOTOR_BRUSHED || type == Ui::MOTOR_BRUSHLESS)
        ui->Button(type == Ui::MOTOR_BRUSHED ? "buttonBrushed" : "buttonBrushless")->setChecked(true);
}

void InputMotorType::buttonClicked(Ui::eMotorType type)
{
    // Tested before the unlock: a pending choice is only signalled and writes no head in this
    // method, so it needs no right.
    if (pending)
        emit update_pending_motor_type(type);
    else if (HeadEditUnlocked())
        // A limit or speed the board refuses leaves the type in the record (the refresh shows
        // it); nothing here saves the head.
        cObjects::headMgr->SetMotorType(type, true);
    emit change_input(Ui::INPUT_MENU);
    emit redraw();
}
