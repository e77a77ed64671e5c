#pragma once
// The head editor's three parameter panels: model (input 9), Kn units (10) and motor type (27).
// In pending mode, which the head editor switches on before it opens one, a choice only goes to
// the editor by the update_pending_* signal; otherwise it is written to the current head, and
// only while the menu's calibration unlock is in force (the head editor's own right).
#include "application/dialogs/selector-form.h"
#include "application/dialogs/unit-list-form.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/head/head-types.h"
#include "instrument/modules/sensorboard/motor-types.h"
#include "instrument/utility/units/unit-enums.h"

class InputModel : public cUnitListPanel
{
    Q_OBJECT

public:
    explicit InputModel(QWidget* parent = nullptr);

    void buttonClicked(Ui::eModelType model);

signals:
    void update_display();
    void change_input(Ui::eInput input);
    void update_pending_model_type(Ui::eModelType model);

public slots:
    // The edit head's model in pending mode, else the current head's; a slot without a valid
    // head checks nothing.
    void update_text();
    void pendingModeModel(bool on) { pending = on; }

private slots:
    void on_button720_clicked() { buttonClicked(Ui::MODEL_LEGACY_720); }
    void on_button721_clicked() { buttonClicked(Ui::MODEL_LEGACY_721); }
    void on_button740_clicked() { buttonClicked(Ui::MODEL_LEGACY_740); }
    void on_button760_clicked() { buttonClicked(Ui::MODEL_LEGACY_760); }
    void on_buttonKLT2600G_clicked() { buttonClicked(Ui::MODEL_KLT2600G); }
    void on_buttonKLT2600A_clicked() { buttonClicked(Ui::MODEL_KLT2600A); }

private:
    bool pending = false;
};

class InputKnUnits : public cUnitListPanel
{
    Q_OBJECT

public:
    explicit InputKnUnits(QWidget* parent = nullptr);

    void buttonClicked(PressureUnits units);

signals:
    void update_display();
    void change_input(Ui::eInput input);
    void update_pending_kn_units(PressureUnits units);

public slots:
    void update_text();
    void pendingModeKnUnits(bool on) { pending = on; }

private slots:
    void on_buttonBar_clicked() { buttonClicked(BAR); }
    void on_buttonPsi_clicked() { buttonClicked(PSI); }

private:
    bool pending = false;
};

class Ui_InputMotorType;

class InputMotorType : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputMotorType(QWidget* parent = nullptr);

    void buttonClicked(Ui::eMotorType type);

signals:
    void change_input(Ui::eInput input);
    void redraw();
    void update_pending_motor_type(Ui::eMotorType type);

public slots:
    // What the record holds, also a type the board refused.
    void update_text();
    void pendingModeMotorType(bool on) { pending = on; }

private slots:
    void on_buttonBrushed_clicked() { buttonClicked(Ui::MOTOR_BRUSHED); }
    void on_buttonBrushless_clicked() { buttonClicked(Ui::MOTOR_BRUSHLESS); }

private:
    Ui_InputMotorType* ui; // owned by the base
    bool pending = false;
};

// The head editor's right, whoever writes the current head's parameters from a panel.
bool HeadEditUnlocked();
