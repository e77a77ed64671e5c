/*
 * Fills two unit lists and writes the chosen unit, one for the current head's rate and one for the
 * temperature. Each panel builds its buttons from a static shape; a refresh reads the unit from
 * the instrument and checks its button, and a button slot hands a unit to Choose(). Choose() sets
 * the unit first and signals afterwards, so that a display redrawn on the signal finds the new
 * unit.
 */
#include "application/dialogs/input-env-units.h"

#include "application/dialogs/selector-form.h"
#include "application/dialogs/unit-list-form.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensorboard/sensor-board.h"

#include <QPushButton>

namespace
{
// Rows with a null text are spares; four named units and four spares make eight rows.
const sUnitListShape RATE_SHAPE{"InputRateUnits",
                                QT_TRANSLATE_NOOP("InputRateUnits", "Select Units"),
                                "inputUnitsField",
                                {{"buttonSeconds", QT_TRANSLATE_NOOP("InputRateUnits", "Seconds")},
                                 {"buttonMinutes", QT_TRANSLATE_NOOP("InputRateUnits", "Minutes")},
                                 {"buttonHours", QT_TRANSLATE_NOOP("InputRateUnits", "Hours")},
                                 {"buttonThreeHours", QT_TRANSLATE_NOOP("InputRateUnits", "3 Hours")},
                                 {"buttonSpare0", nullptr},
                                 {"buttonSpare1", nullptr},
                                 {"buttonSpare2", nullptr},
                                 {"buttonSpare3", nullptr}},
                                false,
                                true};

const sUnitListShape TEMP_SHAPE{"InputTempUnits",
                                QT_TRANSLATE_NOOP("InputTempUnits", "Select Units"),
                                "inputUnitsField",
                                {{"buttonF", QT_TRANSLATE_NOOP("InputTempUnits", "°F")},
                                 {"buttonC", QT_TRANSLATE_NOOP("InputTempUnits", "°C")},
                                 {"buttonK", QT_TRANSLATE_NOOP("InputTempUnits", "K")},
                                 {"buttonR", QT_TRANSLATE_NOOP("InputTempUnits", "°R")},
                                 {"buttonSpare0", nullptr},
                                 {"buttonSpare1", nullptr},
                                 {"buttonSpare2", nullptr},
                                 {"buttonSpare3", nullptr}},
                                false,
                                true};
} // namespace

InputRateUnits::InputRateUnits(QWidget* parent) : cUnitListPanel(parent, RATE_SHAPE, true)
{
    // Has to come before the loop, which looks up buttons by name.
    ui->setupUi(this);
    // Hours and three hours are shown but cannot be chosen: enabled, never checked, inert.
    for (const char* name : {"buttonHours", "buttonThreeHours"})
    {
        QPushButton* button = ui->Button(name);
        // Left checkable, either button would take the mark on a press, although no slot here sets
        // its unit.
        button->setCheckable(false);
        SetFormTag(button, "Disabled");
    }
}

void InputRateUnits::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_RATE_UNITS))
        return;
    const cUpdatesOff off(this);
    // The current head is looked up at each refresh, so the mark follows a change of head.
    const TimeUnits units = cObjects::headMgr->GetRateUnits(static_cast<cHeadMgr::eHead>(cObjects::currentHead));
    if (units == SECONDS || units == MINUTES)
        ui->Button(units == SECONDS ? "buttonSeconds" : "buttonMinutes")->setChecked(true);
}

void InputRateUnits::Choose(TimeUnits units)
{
    cObjects::headMgr->SetRateUnits(units);
    emit update_display();
    emit change_input(Ui::INPUT_BACK);
}

void InputRateUnits::on_buttonSeconds_clicked()
{
    Choose(SECONDS);
}

void InputRateUnits::on_buttonMinutes_clicked()
{
    Choose(MINUTES);
}

InputTempUnits::InputTempUnits(QWidget* parent) : cUnitListPanel(parent, TEMP_SHAPE, true)
{
    ui->setupUi(this);
}

void InputTempUnits::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_TEMP_UNITS))
        return;
    const cUpdatesOff off(this);
    // Indexed by the unit's number, so the order follows the enumeration and not the rows of
    // TEMP_SHAPE: 1 gives buttonC and 2 gives buttonF, while the panel lists °F first. Entry 0
    // only shifts the rest into place.
    const char* names[] = {nullptr, "buttonC", "buttonF", "buttonK", "buttonR"};
    const int units = cObjects::sensorBoard->getEMM()->getTempUnits();
    // Guards the index; a number outside the range leaves the earlier mark standing.
    if (units >= DEG_C && units <= DEG_R)
        ui->Button(names[units])->setChecked(true);
}

void InputTempUnits::Choose(TemperatureUnits units)
{
    value = units;
    cObjects::senMgr->Units(Ui::UNITS_TARGET_AMB_TEMP, value);
    emit update_display();
    emit change_input(Ui::INPUT_BACK);
}

void InputTempUnits::on_buttonF_clicked()
{
    Choose(DEG_F);
}

void InputTempUnits::on_buttonC_clicked()
{
    Choose(DEG_C);
}

void InputTempUnits::on_buttonK_clicked()
{
    Choose(KELVIN);
}

void InputTempUnits::on_buttonR_clicked()
{
    Choose(DEG_R);
}
