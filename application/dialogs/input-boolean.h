#pragma once
// The on/off panel (inputs 23, 24 and 25) of the home screen's three display flags: bar graph,
// tare button and uptime clock. The main window names the flag before it shows the panel and
// hands the flag's state to update_text; the home screen's slots set and store it.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"

class Ui_InputBoolean;

namespace Ui
{
enum eBooleanSignal : int
{
    BOOLEAN_BAR_GRAPH = 0,
    BOOLEAN_TARE = 1,
    BOOLEAN_UPTIME_CLOCK = 2,
};
} // namespace Ui

class InputBoolean : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputBoolean(QWidget* parent = nullptr);

public slots:
    // Which flag the next choice sets (Ui::eBooleanSignal); another number sets none.
    void set_boolean_signal(int kind);
    // Checks On or Off; nothing unless one of the three inputs is current.
    void update_text(bool on);

signals:
    void change_input(Ui::eInput input);
    void enable_bar_graph(bool on);
    void enable_tare(bool on);
    void enable_uptime_clock(bool on);

private slots:
    void on_buttonOn_clicked();
    void on_buttonOff_clicked();

private:
    void Choose(bool on);

    Ui_InputBoolean* ui; // owned by the base
    int kind = Ui::BOOLEAN_BAR_GRAPH;
};
