#pragma once
// The displayed resolution panel (input 14): 5 to 8 digits for the head and the barometers, then
// back to the display screen, closed.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"

class Ui_InputResolution;

class InputResolution : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputResolution(QWidget* parent = nullptr);

public slots:
    // Checks the head's resolution; nothing while another panel is current.
    void update_text();

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);

private slots:
    void on_button8_clicked();
    void on_button7_clicked();
    void on_button6_clicked();
    void on_button5_clicked();

private:
    void SetResolution(unsigned digits);

    Ui_InputResolution* ui; // owned by the base
};
