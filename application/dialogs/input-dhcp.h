#pragma once
// The DHCP panel (input 22): addresses of the Ethernet remote port by DHCP, or the stored ones;
// then closed. The state already in force leaves the port alone.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"

class Ui_InputDhcp;

class InputDhcp : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputDhcp(QWidget* parent = nullptr);

public slots:
    // Marks the setting in force; nothing while another panel is current.
    void update_text();

signals:
    void change_input(Ui::eInput input);

private slots:
    void on_buttonOn_clicked();
    void on_buttonOff_clicked();

private:
    Ui_InputDhcp* ui; // owned by the base
};
