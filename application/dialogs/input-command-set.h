#pragma once
// The remote command set panel (input 17): the maker's set or the HVX7000 set, for every remote
// command parser; then closed.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"

class Ui_InputCommandSet;

class InputCommandSet : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputCommandSet(QWidget* parent = nullptr);

public slots:
    // Marks the setting in force; nothing while another panel is current.
    void update_text();

signals:
    void change_input(Ui::eInput input);

private slots:
    void on_buttonTovrak_clicked();
    void on_buttonWEQ71_clicked();

private:
    Ui_InputCommandSet* ui; // owned by the base
};
