#pragma once
// The serial remote speed panel (input 18): one rate for the RS-232 and the USB serial remote
// ports, then closed.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/string-cvt.h"

class Ui_InputBaud;

class InputBaud : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputBaud(QWidget* parent = nullptr);

public slots:
    // Marks the setting in force; nothing while another panel is current.
    void update_text();

signals:
    void change_input(Ui::eInput input);

private slots:
    void on_button115200_clicked();
    void on_button57600_clicked();
    void on_button38400_clicked();
    void on_button19200_clicked();
    void on_button9600_clicked();
    void on_button4800_clicked();
    void on_button2400_clicked();
    void on_button1200_clicked();
    void on_button600_clicked();
    void on_button300_clicked();

private:
    void Choose(const char* rate);

    Ui_InputBaud* ui; // owned by the base
    // The text handed to the setter.
    cStringCvt value;
};
