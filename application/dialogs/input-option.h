#pragma once
// The on/off panel of one software option (input 34), named by the options screen through
// set_option before it opens the panel. Two options are shown and set inverted, as the options
// screen lists them. A switch is taken only behind the menu's service unlock, the options
// screen's own right, as the remote OPTION_ADD and OPTION_REMOVE are.
#include "application/dialogs/selector-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/option.h"

class Ui_InputOption;

class InputOption : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputOption(QWidget* parent = nullptr);

    static void set_option(eOption option) { selectedOption = option; }
    // "Warn motor not running for Cal" (7) and "Autodetect pressure type upon boot up" (10)
    // state the opposite of their flags.
    static bool isReversedLogic(eOption option);

signals:
    void change_input(Ui::eInput input);

public slots:
    // The selected option's state as the options screen names it.
    void update_text();

private slots:
    void on_buttonOn_clicked() { Switch(true); }
    void on_buttonOff_clicked() { Switch(false); }

private:
    void Switch(bool shownOn);

    cOption options;    // loads the flags before the form shows them
    Ui_InputOption* ui; // owned by the base
    static eOption selectedOption;
};
