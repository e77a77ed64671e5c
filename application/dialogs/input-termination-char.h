#pragma once
// The remote reply terminator panel (input 21): CR LF, CR or LF at the end of every reply; then
// closed.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/communications/comm.h"

class Ui_InputTerminationChar;

class InputTerminationChar : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputTerminationChar(QWidget* parent = nullptr);

public slots:
    // Marks the setting in force; nothing while another panel is current.
    void update_text();

signals:
    void change_input(Ui::eInput input);

private slots:
    void on_buttonCrLf_clicked();
    void on_buttonCr_clicked();
    void on_buttonLf_clicked();

private:
    void Choose(eOutputTermination termination);

    Ui_InputTerminationChar* ui; // owned by the base
};
