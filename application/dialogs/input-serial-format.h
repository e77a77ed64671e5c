#pragma once
// The serial remote character format panel (input 19): data bits, stop bits and parity for the
// RS-232 and the USB serial remote ports, each applied and stored at once. It stays open, so all
// three can be set in one visit; the remote screen's button that opened it closes it.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

class Ui_InputSerialFormat;

class InputSerialFormat : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputSerialFormat(QWidget* parent = nullptr);

public slots:
    // Marks the setting in force; nothing while another panel is current.
    void update_text();

signals:
    void change_input(Ui::eInput input);

private slots:
    void on_button8DataBits_clicked();
    void on_button7DataBits_clicked();
    void on_button2StopBits_clicked();
    void on_button1StopBit_clicked();
    void on_buttonNoParity_clicked();
    void on_buttonEvenParity_clicked();
    void on_buttonOddParity_clicked();

private:
    Ui_InputSerialFormat* ui; // owned by the base
    // The text handed to the setter.
    cStringCvt value;
};
