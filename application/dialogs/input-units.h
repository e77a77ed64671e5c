#pragma once
// The pressure units chooser (input 5): 44 units on seven pages, four Metric and three Imperial,
// for one of the unit targets a screen names first (the main display, the auxiliary fields'
// secondary units, the barometer, the vacuum sensor, the user units' bases). A choice applies
// the unit, asks the screens to refresh and goes back to the panel shown before.
#include "instrument/main/sensor-mgr-types.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/units/unit-enums.h"

#include <QWidget>

class QEvent;
class QVBoxLayout;
class Ui_InputUnits;

class InputUnits : public QWidget
{
    Q_OBJECT

public:
    explicit InputUnits(QWidget* parent = nullptr);
    ~InputUnits() override;

signals:
    void update_display();
    void change_input(Ui::eInput input);

public slots:
    // Offers the target's units, checks its current unit and shows that unit's page and system;
    // nothing while another panel is current.
    void update_text();
    void changeEvent(QEvent* event) override;
    // Which unit the next choice sets (Ui::eUnitsTarget).
    void set_units_target(int target);
    void on_buttonPageBack_clicked();
    void on_buttonPageForward_clicked();
    void on_button_bar_clicked();
    void on_button_mbar_clicked();
    void on_button_pascal_clicked();
    void on_button_hpa_clicked();
    void on_button_kpa_clicked();
    void on_button_Mpa_clicked();
    void on_button_mmh2o4c_clicked();
    void on_button_cmh2o4c_clicked();
    void on_button_mh204c_clicked();
    void on_button_mmh2o20c_clicked();
    void on_button_cmh2o20c_clicked();
    void on_button_mh2o20c_clicked();
    void on_button_msw_clicked();
    void on_button_mmhg0c_clicked();
    void on_button_cmhg0c_clicked();
    void on_button_mhg0c_clicked();
    void on_button_torr_clicked();
    void on_button_mtorr_clicked();
    void on_button_dycm2_clicked();
    void on_button_gmcm2_clicked();
    void on_button_kgcm2_clicked();
    void on_button_kgm2_clicked();
    void on_button_uhg0c_clicked();
    void on_button_user1_clicked();
    void on_button_user2_clicked();
    void on_button_psi_clicked();
    void on_button_inhg0c_clicked();
    void on_button_inHg60f_clicked();
    void on_button_inh2o4c_clicked();
    void on_button_inh2o20c_clicked();
    void on_button_inh2o60f_clicked();
    void on_button_fth2o4c_clicked();
    void on_button_fth2o20c_clicked();
    void on_button_fth2o60f_clicked();
    void on_button_insw_clicked();
    void on_button_osi_clicked();
    void on_button_psf_clicked();
    void on_button_tsi_clicked();
    void on_button_tsf_clicked();
    void on_button_atm_clicked();
    void on_button_ftsw_clicked();
    void on_button_pfs_clicked();
    void on_button_user1_2_clicked();
    void on_button_user2_2_clicked();
    void on_buttonImperial_clicked();
    void on_buttonMetric_clicked();

private:
    void change_units(PressureUnits unit);
    // Hides the page's disabled buttons and closes the gaps they leave.
    void PopulatePage(QWidget* page, QVBoxLayout* layout);
    void update_page_icons();
    void ShowPage(int page);
    PressureUnits TargetUnits() const;

    Ui_InputUnits* ui;
    Ui::eUnitsTarget units_target = Ui::UNITS_TARGET_HEAD;
    int current_page = 0;
    bool metric_system = true;
};
