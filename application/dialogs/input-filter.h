#pragma once
// The reading filter panel (input 13): one level for the head and every sensor, then back to
// the display screen, closed.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/filter.h"

class Ui_InputFilter;

class InputFilter : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputFilter(QWidget* parent = nullptr);

public slots:
    // Checks the head's level; nothing while another panel is current.
    void update_text();

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);

private slots:
    void on_buttonHigh_clicked();
    void on_buttonNormal_clicked();
    void on_buttonLow_clicked();
    void on_buttonOff_clicked();

private:
    void SetFilterLevel(eFilterLevel level);

    Ui_InputFilter* ui; // owned by the base
};
