/*
 * Offers DHCP on or off as a two-button panel and ties both buttons to the Ethernet port of the
 * remote manager. A refresh asks the port and marks the matching button; a press writes the port
 * and then asks for the menu input. No copy of the setting is kept here, so the mark can only come
 * from the port.
 */
#include "application/dialogs/input-dhcp.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/communications/comm-ethernet.h"

#include <QPushButton>

namespace
{
const sSelectorShape SHAPE{"InputDhcp", QT_TRANSLATE_NOOP("InputDhcp", "Select DHCP"),
                           ChoicesThenSpares({{"buttonOn", QT_TRANSLATE_NOOP("InputDhcp", "On"), -1, nullptr},
                                              {"buttonOff", QT_TRANSLATE_NOOP("InputDhcp", "Off"), -1, nullptr}},
                                             SparesUnderTwo())};
} // namespace

class Ui_InputDhcp : public cSelectorForm
{
public:
    Ui_InputDhcp() : cSelectorForm(SHAPE) {}
};

InputDhcp::InputDhcp(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputDhcp)
{
    Adopt(ui);
}

void InputDhcp::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_DHCP))
        return;
    const cUpdatesOff off(this);
    // setChecked() does not emit clicked(), so showing the state does not run the slots that write
    // it.
    ui->Button(cObjects::remoteMgr->GetEthernet()->GetDHCP() ? "buttonOn" : "buttonOff")->setChecked(true);
}

void InputDhcp::on_buttonOn_clicked()
{
    // A client that cannot start leaves DHCP off; the remote screen shows what the port holds.
    cObjects::remoteMgr->GetEthernet()->SetDHCP(true);
    emit change_input(Ui::INPUT_MENU);
}

void InputDhcp::on_buttonOff_clicked()
{
    cObjects::remoteMgr->GetEthernet()->SetDHCP(false);
    emit change_input(Ui::INPUT_MENU);
}
