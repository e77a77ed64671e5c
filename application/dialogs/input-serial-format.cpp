/*
 * Offers data bits, stop bits and parity as three independent choices. The refresh reads the three
 * settings from the remote manager and checks one button for each; a click slot puts its choice
 * into the shared member value and passes it to the matching setter straight away. None of the
 * slots emits change_input, so a click does not leave the panel.
 */
#include "application/dialogs/input-serial-format.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"

#include <QPushButton>

namespace
{
// The values follow the order of the group names that close SHAPE: GROUP_STOP is 1, and name 1
// there is buttonGroupStop. Change both together.
enum eGroup
{
    GROUP_DATA = 0,
    GROUP_STOP = 1,
    GROUP_PARITY = 2,
};

// The spares carry -1, which is none of the group numbers, and no text.
const sSelectorShape SHAPE{
    "InputSerialFormat",
    QT_TRANSLATE_NOOP("InputSerialFormat", "Select Serial Format"),
    {{"button8DataBits", QT_TRANSLATE_NOOP("InputSerialFormat", "8 Data Bits"), GROUP_DATA, nullptr},
     {"button7DataBits", QT_TRANSLATE_NOOP("InputSerialFormat", "7 Data Bits"), GROUP_DATA, nullptr},
     {"buttonSpare1", nullptr, -1, nullptr},
     {"button2StopBits", QT_TRANSLATE_NOOP("InputSerialFormat", "2 Stop Bits"), GROUP_STOP, nullptr},
     {"button1StopBit", QT_TRANSLATE_NOOP("InputSerialFormat", "1 Stop Bit"), GROUP_STOP, nullptr},
     {"buttonSpare2", nullptr, -1, nullptr},
     {"buttonNoParity", QT_TRANSLATE_NOOP("InputSerialFormat", "No Parity"), GROUP_PARITY, nullptr},
     {"buttonEvenParity", QT_TRANSLATE_NOOP("InputSerialFormat", "Even Parity"), GROUP_PARITY, nullptr},
     {"buttonOddParity", QT_TRANSLATE_NOOP("InputSerialFormat", "Odd Parity"), GROUP_PARITY, nullptr}},
    {"buttonGroupData", "buttonGroupStop", "buttonGroupParity"}};
} // namespace

class Ui_InputSerialFormat : public cSelectorForm
{
public:
    Ui_InputSerialFormat() : cSelectorForm(SHAPE) {}
};

InputSerialFormat::InputSerialFormat(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputSerialFormat)
{
    Adopt(ui);
}

void InputSerialFormat::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_SERIAL_FORMAT))
        return;
    const cUpdatesOff off(this);
    // A value out of range leaves its group's mark as it was.
    switch (cObjects::remoteMgr->GetSerialDataBits())
    {
    case DATA_7:
        ui->Button("button7DataBits")->setChecked(true);
        break;
    case DATA_8:
        ui->Button("button8DataBits")->setChecked(true);
        break;
    default:
        break;
    }
    // Each setting has its own switch, so an unknown stop bit value does not keep the parity below
    // from being marked.
    switch (cObjects::remoteMgr->GetSerialStopBits())
    {
    case STOP_1:
        ui->Button("button1StopBit")->setChecked(true);
        break;
    case STOP_2:
        ui->Button("button2StopBits")->setChecked(true);
        break;
    default:
        break;
    }
    switch (cObjects::remoteMgr->GetSerialParity())
    {
    case PARITY_NONE:
        ui->Button("buttonNoParity")->setChecked(true);
        break;
    case PARITY_ODD:
        ui->Button("buttonOddParity")->setChecked(true);
        break;
    case PARITY_EVEN:
        ui->Button("buttonEvenParity")->setChecked(true);
        break;
    default:
        break;
    }
}

void InputSerialFormat::on_button8DataBits_clicked()
{
    // All the slots share value, so each assigns it before calling its setter; otherwise the text
    // of the previous click would go out. The setter gets the bit count itself, while the refresh
    // compares the getter's answer with enumerators such as DATA_8.
    value = 8;
    cObjects::remoteMgr->SetSerialDataBits(value);
}

void InputSerialFormat::on_button7DataBits_clicked()
{
    value = 7;
    cObjects::remoteMgr->SetSerialDataBits(value);
}

void InputSerialFormat::on_button2StopBits_clicked()
{
    value = 2;
    cObjects::remoteMgr->SetSerialStopBits(value);
}

void InputSerialFormat::on_button1StopBit_clicked()
{
    value = 1;
    cObjects::remoteMgr->SetSerialStopBits(value);
}

void InputSerialFormat::on_buttonNoParity_clicked()
{
    // Parity is sent as a word, not as the PARITY_NONE that the refresh tests for.
    value = "NONE";
    cObjects::remoteMgr->SetSerialParity(value);
}

void InputSerialFormat::on_buttonEvenParity_clicked()
{
    value = "EVEN";
    cObjects::remoteMgr->SetSerialParity(value);
}

void InputSerialFormat::on_buttonOddParity_clicked()
{
    value = "ODD";
    cObjects::remoteMgr->SetSerialParity(value);
}
