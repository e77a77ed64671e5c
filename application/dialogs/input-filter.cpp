/*
 * Sets one filter level on a run of devices and shows the level in force. Each button slot passes
 * its level to SetFilterLevel(), which writes the devices one after another, then asks for the
 * display screen and the menu input. A refresh reads back only the head's level, so a sensor that
 * differs from the head does not show here.
 */
#include "application/dialogs/input-filter.h"

#include "application/dialogs/selector-form.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"

#include <QPushButton>

namespace
{
const sSelectorShape SHAPE{
    "InputFilter",
    QT_TRANSLATE_NOOP("InputFilter", "Select Filter"),
    ChoicesThenSpares({{"buttonHigh", QT_TRANSLATE_NOOP("InputFilter", "High"), -1, nullptr},
                       {"buttonNormal", QT_TRANSLATE_NOOP("InputFilter", "Normal"), -1, nullptr},
                       {"buttonLow", QT_TRANSLATE_NOOP("InputFilter", "Low"), -1, nullptr},
                       {"buttonOff", QT_TRANSLATE_NOOP("InputFilter", "Off"), -1, nullptr}},
                      {"buttonSpare3", "buttonSpare5", "buttonSpare4", "buttonSpare2", "buttonSpare1"}),
    {},
    48,
    0,
    -1,
    QSize(258, 40),
    true};
} // namespace

class Ui_InputFilter : public cSelectorForm
{
public:
    Ui_InputFilter() : cSelectorForm(SHAPE) {}
};

InputFilter::InputFilter(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputFilter)
{
    Adopt(ui);
}

void InputFilter::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_FILTER))
        return;
    const cUpdatesOff off(this);
    // Indexed by the level itself, lowest first, which is the reverse of the order on the panel; a
    // new level needs its name at the matching place.
    const char* names[] = {"buttonOff", "buttonLow", "buttonNormal", "buttonHigh"};
    const int level = cObjects::senMgr->GetFilterLevel(Ui::DEVICE_HEAD);
    // A level outside the table would read past its ends; it is skipped and the mark stays as it
    // was.
    if (level >= FILTER_OFF && level <= FILTER_HIGH)
        ui->Button(names[level])->setChecked(true);
}

void InputFilter::SetFilterLevel(eFilterLevel level)
{
    // Devices that refuse the level keep their own; the display screen shows the head's.
    for (int device = Ui::DEVICE_HEAD; device <= Ui::DEVICE_VACUUM; ++device)
        cObjects::senMgr->SetFilterLevel(static_cast<Ui::eDevice>(device), level);
    emit change_app(Ui::APP_DISPLAY);
    emit change_input(Ui::INPUT_MENU);
}

void InputFilter::on_buttonHigh_clicked()
{
    SetFilterLevel(FILTER_HIGH);
}

void InputFilter::on_buttonNormal_clicked()
{
    SetFilterLevel(FILTER_NORMAL);
}

void InputFilter::on_buttonLow_clicked()
{
    SetFilterLevel(FILTER_LOW);
}

void InputFilter::on_buttonOff_clicked()
{
    SetFilterLevel(FILTER_OFF);
}
