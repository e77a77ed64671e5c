#pragma once
// The serial remote echo panel (input 20): received characters sent back on the RS-232 and the
// USB serial remote ports, or not; then closed.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

class Ui_InputEcho;

class InputEcho : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputEcho(QWidget* parent = nullptr);

public slots:
    // Marks the setting in force; nothing while another panel is current.
    void update_text();

signals:
    void change_input(Ui::eInput input);

private slots:
    void on_buttonOn_clicked();
    void on_buttonOff_clicked();

private:
    Ui_InputEcho* ui; // owned by the base
    // The text handed to the setter.
    cStringCvt value;
};
